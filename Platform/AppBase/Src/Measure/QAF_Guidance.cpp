/*
 * Works out how far and which way to go from the measured position to the design point, and
 * whether the tolerances are met. The setters store the input, and the differences are computed
 * afresh from it at each call. GetReferenceBearing picks the direction the picture faces,
 * GetOrientationBearing turns it for the reverse view, and GetDifferences splits the way to go
 * along it. Bearings are in radians, clockwise from north.
 */
#include "Measure/QAF_Guidance.hpp"

#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Survey.hpp"

namespace QAF {

namespace {

/// The surveyor has walked, and not just moved the pole about, after this many metres.
constexpr double STEP_LENGTH = 0.5;

double GetBearing(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    return MAT::ConvertAngle(oFrom.GetDirectionTo(oTo));
}

} // namespace

bool IsShownNegative(UTL::QuantityT eQuantity, double dValue)
{
    // Compares the printed texts, so a tiny negative value that prints just like zero does not
    // count as negative.
    return dValue < 0.0 && UTL::FormatValue(eQuantity, dValue) != UTL::FormatValue(eQuantity, 0.0);
}

void GuidanceC::SetDesignPoint(const SDI::PositionC& oPoint)
{
    SetDesignPoint(SDI::ToGeoPoint(oPoint));
}

void GuidanceC::SetMeasuredPosition(const GMP::Point3DC& oPoint)
{
    m_oMeasured = oPoint;
    // A position without plan coordinates still replaces the measured one, but leaves the walking
    // bearing and the last step alone.
    if (!oPoint.HasPlanPosition())
        return;
    if (!m_oLastStep.HasPlanPosition())
        m_oLastStep = oPoint;
    // The last step moves on only after a full step, so slow walking adds up. Going north from
    // 0.0, a position at 0.3 m changes nothing, and one at 0.6 m sets the bearing to north and
    // becomes the new last step.
    if (m_oLastStep.GetClosestDistance(oPoint) >= STEP_LENGTH) {
        m_dWalkingBearing = GetBearing(m_oLastStep, oPoint);
        m_oLastStep = oPoint;
    }
}

void GuidanceC::SetMeasuredPosition(const SDI::PositionC& oPoint)
{
    SetMeasuredPosition(SDI::ToGeoPoint(oPoint));
}

void GuidanceC::SetOrientationPoint(const GMP::Point3DC& oPoint, const StringC& strName)
{
    m_oOrientationPoint = oPoint;
    m_strOrientationName = strName;
}

void GuidanceC::SetOrientationPoint(const SDI::PositionC& oPoint, const StringC& strName)
{
    SetOrientationPoint(SDI::ToGeoPoint(oPoint), strName);
}

bool GuidanceC::LacksOrientationPoint() const
{
    return (m_eOrientation == OR_Point || m_eOrientation == OR_LastPoint) && !m_oOrientationPoint.HasPlanPosition();
}

bool GuidanceC::SetAlignment(const GMP::CurveC& oCurve)
{
    // The old alignment goes first, so a curve of another kind leaves none and gives false. The
    // segments are cloned, so the caller's curve need not live on.
    m_aspAlignment.clear();
    if (const auto* poSegment = dynamic_cast<const GMP::SegmentC*>(&oCurve))
        m_aspAlignment.push_back(poSegment->Clone());
    else if (const auto* poChain = dynamic_cast<const GMP::ChainC*>(&oCurve))
        for (const GMP::SegmentPtrC& spSegment : poChain->GetSegments())
            m_aspAlignment.push_back(spSegment->Clone());
    std::erase_if(m_aspAlignment, [](const GMP::SegmentPtrC& spSegment) { return !spSegment->IsValid(); });
    return !m_aspAlignment.empty();
}

void GuidanceC::SetSunPosition(const SDI::PositionC& oPosition)
{
    m_dSunBearing = SDI::ComputeSunBearing(oPosition).value_or(UNDEFINED);
}

void GuidanceC::SetToleranceFigure(ToleranceFigureT eFigure, double dFirst, double dSecond)
{
    m_eFigure = eFigure;
    // A circle has one size, so its first value fills both fields. A box given as -0.05 and 0.02
    // becomes 0.05 along and 0.02 across.
    m_oFigureSize = {std::abs(dFirst), std::abs(eFigure == TF_Box ? dSecond : dFirst)};
}

void GuidanceC::SetHeightLimits(bool bOn, double dUpper, double dLower)
{
    m_bHeightLimits = bOn;
    // The limits may come in either order and keep their signs, since IsInHeightTolerance tests a
    // signed difference.
    m_dHeightUpper = std::max(dUpper, dLower);
    m_dHeightLower = std::min(dUpper, dLower);
}

double GuidanceC::GetBearingFromStation() const
{
    const std::optional<SightC> oSight = GetSight();
    if (!oSight)
        return UNDEFINED;
    // Before anything is measured in plan, the bearing of the sight itself stands in.
    return m_oMeasured.HasPlanPosition() ? GetBearing(oSight->oStation, m_oMeasured) : oSight->dBearing;
}

/// The tangent where the alignment passes nearest to the design point.
double GuidanceC::GetAlignmentBearing() const
{
    const GMP::Point3DC& oPoint = m_oDesign.HasPlanPosition() ? m_oDesign : m_oMeasured;
    double dNearest = std::numeric_limits<double>::infinity();
    double dDirection = UNDEFINED;
    const auto fnOffer = [&](double dDistance, double dTangent) {
        if (dDistance < dNearest && !IsUndefined(dTangent)) {
            dNearest = dDistance;
            dDirection = dTangent;
        }
    };
    // Each segment offers its foot point, if it has one, and both ends, which serve points beyond
    // a segment or at a corner. With the foot 2 m away and the ends 5 m and 9 m, the tangent at
    // the foot wins. On a tie the earlier offer stays.
    for (const GMP::SegmentPtrC& spSegment : m_aspAlignment) {
        if (const std::optional<GMP::FootC> oFoot = spSegment->ProjectPoint(oPoint))
            fnOffer(std::abs(oFoot->dOffset), spSegment->GetPose(oFoot->dDistance).dDirection);
        fnOffer(oPoint.GetClosestDistance(spSegment->GetFromPoint()), spSegment->GetStartDirection());
        fnOffer(oPoint.GetClosestDistance(spSegment->GetToPoint()), spSegment->GetEndDirection());
    }
    return MAT::ConvertAngle(dDirection);
}

double GuidanceC::GetReferenceBearing() const
{
    // Results may exceed a full turn, because GetOrientationBearing wraps them. A missing
    // orientation point falls back to north.
    switch (m_eOrientation) {
    case OR_FromStation:
    case OR_Instrument: return GetBearingFromStation();
    case OR_ToStation: return GetBearingFromStation() + MAT::PI;
    case OR_North: return 0.0;
    case OR_Point:
    case OR_LastPoint: return LacksOrientationPoint() ? 0.0 : GetBearing(m_oMeasured, m_oOrientationPoint);
    case OR_Alignment: return GetAlignmentBearing();
    case OR_Arrow: return m_dWalkingBearing;
    case OR_Sun: return m_dSunBearing;
    }
    return UNDEFINED;
}

double GuidanceC::GetOrientationBearing() const
{
    return MAT::WrapAngle(GetReferenceBearing() + (m_bReverseView ? MAT::PI : 0.0));
}

StakeDifferencesC GuidanceC::GetDifferences() const
{
    StakeDifferencesC oResult;
    oResult.dEast = m_oDesign.GetX() - m_oMeasured.GetX();
    oResult.dNorth = m_oDesign.GetY() - m_oMeasured.GetY();
    oResult.dHeight = m_oDesign.GetZ() - m_oMeasured.GetZ();
    oResult.dPlanDistance = std::hypot(oResult.dEast, oResult.dNorth);
    oResult.dSpatialDistance = std::hypot(oResult.dPlanDistance, oResult.dHeight);

    const double dAhead = GetOrientationBearing();
    // Turns east and north into ahead and right. Facing east with the design point 3 m east and 1
    // m north gives 3 m ahead and -1 m to the right, which is 1 m to the left.
    oResult.dInOut = oResult.dEast * std::sin(dAhead) + oResult.dNorth * std::cos(dAhead);
    oResult.dLeftRight = oResult.dEast * std::cos(dAhead) - oResult.dNorth * std::sin(dAhead);
    if (m_eOrientation == OR_Alignment && m_oAlignmentDifferences && m_oMeasured.HasPlanPosition()) {
        // Differences given along the alignment replace the turned ones. Looking the other way
        // swaps both signs, as adding half a turn does above.
        const double dSign = m_bReverseView ? -1.0 : 1.0;
        oResult.dInOut = dSign * m_oAlignmentDifferences->dAlong;
        oResult.dLeftRight = dSign * m_oAlignmentDifferences->dAcross;
    }

    if (const std::optional<SightC> oSight = GetSight()) {
        const GMP::Point3DC& oStation = oSight->oStation;
        // With a sight, both values are seen from the station: a design point 50 m away and a
        // measured one at 48 m give 2 m. Otherwise they are the turn from the facing direction and
        // the whole plan distance.
        oResult.dDirection = MAT::AngleDifference(GetBearing(oStation, m_oDesign), GetBearingFromStation());
        oResult.dDistance = oStation.GetClosestDistance(m_oDesign) - oStation.GetClosestDistance(m_oMeasured);
    } else {
        oResult.dDirection = MAT::WrapAngle(GetBearing(m_oMeasured, m_oDesign) - dAhead);
        oResult.dDistance = oResult.dPlanDistance;
    }
    return oResult;
}

bool GuidanceC::IsInPlanTolerance() const
{
    const StakeDifferencesC oDifferences = GetDifferences();
    // With no figure set, the result is false. A box takes its own differences where they are
    // given, and both must fit: with 0.05 along and 0.02 across, a difference of 0.04 and 0.03
    // fails.
    if (m_eFigure != TF_Box)
        return m_eFigure == TF_Circle && CTT::IsLessEqual(oDifferences.dPlanDistance, m_oFigureSize.dAlong);
    const AlongAcrossC oTested = m_oBoxDifferences.value_or(AlongAcrossC{oDifferences.dInOut, oDifferences.dLeftRight});
    return m_oMeasured.HasPlanPosition() && CTT::IsLessEqual(std::abs(oTested.dAlong), m_oFigureSize.dAlong) &&
           CTT::IsLessEqual(std::abs(oTested.dAcross), m_oFigureSize.dAcross);
}

bool GuidanceC::IsInHeightTolerance() const
{
    // Positive means the measured point is too low. With limits of -0.02 and 0.01, a point 0.015
    // too high passes and one 0.015 too low does not.
    const double dHeight = m_oDesign.GetZ() - m_oMeasured.GetZ();
    return m_bHeightLimits && CTT::IsGreaterEqual(dHeight, m_dHeightLower) && CTT::IsLessEqual(dHeight, m_dHeightUpper);
}

} // namespace QAF
