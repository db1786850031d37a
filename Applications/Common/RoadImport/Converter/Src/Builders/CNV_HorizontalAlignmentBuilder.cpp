/*
 * Turns a run of tangent points into lines, arcs and clothoids on an alignment. A point carries
 * the type of the element that begins at it, so that element is built only when the next point
 * arrives: AddFirstTangent sets the start, and AddTangent builds from m_oLast to the new point.
 * Points come in file units and become metres on entry. Append opens a path, with a station at its
 * start, for the first segment and again after a failed element. An arc with a negative radius
 * turns left.
 */
#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"

#include "CNV_LogTexts.hpp"
#include "GMP_Curves.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Log.hpp"

namespace CNV {
namespace {

using GMP::GeometryBaseC;
using GMP::Point3DC;

constexpr double ARC_TOLERANCE = 0.001;

bool IsStraight(double dRadius)
{
    // Zero counts as straight too.
    return std::abs(dRadius) <= STRAIGHT_RADIUS;
}

double ToCurveRadius(double dRadius)
{
    return IsStraight(dRadius) ? UNDEFINED : dRadius;
}

/// Of the arc that turns by length / radius between the points. It fits them even where the radius is rounded.
Point3DC ComputeArcCentre(const Point3DC& oStart, const Point3DC& oEnd, double dRadius, double dLength)
{
    // At a full turn the tangent below would be zero and the centre infinite, so the arc stays
    // ARC_TOLERANCE short of a circle.
    const double dAlmostFull = MAT::TWO_PI - ARC_TOLERANCE / std::abs(dRadius);
    const double dAngle = std::min(dLength / std::abs(dRadius), dAlmostFull);
    // Half the chord times this, laid off square to the chord from its middle, gives the centre.
    // From (0,0) to (10,10) with radius -10 and length 15.708 the angle is 90 degrees, the factor
    // 1 and the centre (0,10). Beyond half a circle the tangent is negative and the centre changes
    // sides.
    const double dToLeft = std::copysign(1.0, -dRadius) / std::tan(dAngle / 2.0);
    return {(oStart.GetX() + oEnd.GetX() - (oEnd.GetY() - oStart.GetY()) * dToLeft) / 2.0,
            (oStart.GetY() + oEnd.GetY() + (oEnd.GetX() - oStart.GetX()) * dToLeft) / 2.0};
}

} // namespace

std::vector<GMP::CircularArcC> SplitArc(const GMP::CircularArcC& oArc, double dLength)
{
    constexpr double LARGEST_ANGLE = MAT::PI * 190.0 / 200.0;
    dLength = std::min(dLength, oArc.GetLength());
    // The limit is 171 degrees: an arc of 270 becomes two pieces of 135.
    const int nPieces = 1 + static_cast<int>(dLength / std::abs(oArc.GetRadius()) / LARGEST_ANGLE);
    if (nPieces == 1 && dLength == oArc.GetLength())
        return {oArc};

    const auto At = [&](double dPieces) {
        const GMP::PoseC oPose = oArc.GetPose(dLength * dPieces / nPieces);
        return Point3DC(oPose.dX, oPose.dY);
    };
    std::vector<GMP::CircularArcC> aoPieces(nPieces);
    for (int i = 0; i < nPieces; ++i)
        aoPieces[i].Create(At(i), At(i + 0.5), At(i + 1));
    return aoPieces;
}

HorizontalAlignmentBuilderC::HorizontalAlignmentBuilderC(AlignmentElmC& oAlignment, UTL::FileLengthUnitT eUnit)
    : m_oAlignment(oAlignment), m_dFactor(LinearUnitFactor(eUnit))
{
}

HzTangent HorizontalAlignmentBuilderC::ToMetres(const HzTangent& oTangent) const
{
    // A straight marker is not scaled, as a factor above 1 could lift it over STRAIGHT_RADIUS and
    // make it a curve.
    return {oTangent.eType,
            {oTangent.oPoint.GetX() * m_dFactor, oTangent.oPoint.GetY() * m_dFactor},
            oTangent.dChainage * m_dFactor,
            IsStraight(oTangent.dRadius) ? oTangent.dRadius : oTangent.dRadius * m_dFactor};
}

void HorizontalAlignmentBuilderC::AddFirstTangent(const HzTangent& oTangent)
{
    m_oLast = ToMetres(oTangent);
    m_poPath = nullptr;
}

bool HorizontalAlignmentBuilderC::AddTangent(const HzTangent& oTangent)
{
    constexpr double SAME_CHAINAGE = 1e-6;
    const HzTangent oEnd = ToMetres(oTangent);
    // No element fits between two points at one chainage, so the later point replaces the earlier
    // and its type holds from there.
    if (std::abs(oEnd.dChainage - m_oLast.dChainage) < SAME_CHAINAGE) {
        UTL::Log::Instance().Error(UTL::Format(LOG_ZERO_STEP, oTangent.dChainage));
        m_oLast = oEnd;
        return true;
    }
    // On this return m_oLast stays, so the next point is tried from the same start.
    if (m_oLast.eType == GeometryBaseC::GT_CircularArcSegment && oEnd.dChainage < m_oLast.dChainage) {
        UTL::Log::Instance().Error(UTL::Format(LOG_BAD_ARC_STEP, m_oLast.dChainage / m_dFactor));
        return false;
    }

    const bool bBuilt = AddElement(oEnd);
    m_oLast = oEnd;
    if (!bBuilt) {
        UTL::Log::Instance().Error(UTL::Format(LOG_SEGMENT_FAILED, oTangent.dChainage));
        // The next segment must not join on across the gap, so it opens a path with a station of
        // its own.
        m_poPath = nullptr;
    }
    return bBuilt;
}

// For formats that tell an element's type only at its end. Call it before the AddTangent that
// closes the element, with the radius in file units; point and chainage stay.
void HorizontalAlignmentBuilderC::ChangeLastTangent(GeometryBaseC::GeometryTypeE eType, double dRadius)
{
    m_oLast.eType = eType;
    m_oLast.dRadius = dRadius * m_dFactor;
}

bool HorizontalAlignmentBuilderC::AddElement(const HzTangent& oEnd)
{
    const double dLength = oEnd.dChainage - m_oLast.dChainage;
    switch (m_oLast.eType) {
    case GeometryBaseC::GT_LineSegment: {
        const GMP::LineC oLine(m_oLast.oPoint, oEnd.oPoint);
        CheckSegmentLength(oLine, dLength);
        return Append(oLine);
    }
    case GeometryBaseC::GT_CircularArcSegment: return AddArc(oEnd, dLength);
    case GeometryBaseC::GT_ClothoidSegment: return AddClothoid(oEnd, dLength);
    default: return false;
    }
}

bool HorizontalAlignmentBuilderC::AddArc(const HzTangent& oEnd, double dLength)
{
    GMP::CircularArcC oArc;
    const Point3DC oCentre = ComputeArcCentre(m_oLast.oPoint, oEnd.oPoint, m_oLast.dRadius, dLength);
    if (oArc.Create(m_oLast.oPoint, oEnd.oPoint, oCentre, m_oLast.dRadius > 0.0, ARC_TOLERANCE) != GMP::GMP_OK) {
        UTL::Log::Instance().Error(
            UTL::Format(M_KVI_LOG_ERR_CANT_READ_DESIGN_AT_CH_TOK, m_oLast.dChainage / m_dFactor));
        return false;
    }
    // Compared before the split, while the arc still has its whole length.
    CheckSegmentLength(oArc, dLength);
    return std::ranges::all_of(SplitArc(oArc, oArc.GetLength()),
                               [this](const GMP::CircularArcC& oPiece) { return Append(oPiece); });
}

bool HorizontalAlignmentBuilderC::AddClothoid(const HzTangent& oEnd, double dLength)
{
    const double dStartRadius = ToCurveRadius(m_oLast.dRadius);
    const double dEndRadius = ToCurveRadius(oEnd.dRadius);
    // Radii of opposite sign mean that the curvature passes through zero on the way, which takes
    // two clothoids.
    if (dStartRadius * dEndRadius < 0.0)
        return AddReverseClothoids(oEnd, dLength);

    GMP::ClothoidC oClothoid;
    oClothoid.Create(m_oLast.oPoint, oEnd.oPoint, dStartRadius, dEndRadius, dLength,
                     dStartRadius > 0.0 || dEndRadius > 0.0);
    return Append(oClothoid);
}

/// Two clothoids of one parameter, which meet at the point of inflection.
bool HorizontalAlignmentBuilderC::AddReverseClothoids(const HzTangent& oEnd, double dLength)
{
    constexpr double KINK = 0.001;
    // The start direction comes from the segment before, so a reverse curve cannot open a path.
    if (!m_poPath)
        return false;
    // With one parameter, length times radius is equal on both sides: radii -100 and 300 over 80 m
    // give 60 m and 20 m, as 60 * 100 = 20 * 300.
    const double dFirstLength = std::abs(dLength * oEnd.dRadius / (oEnd.dRadius - m_oLast.dRadius));
    const double dDirection = m_poPath->GetSegment(m_poPath->GetSegmentCount() - 1)->GetEndDirection();
    GMP::ClothoidC oFirst;
    GMP::ClothoidC oSecond;
    oFirst.Create(m_oLast.oPoint, dDirection, m_oLast.dRadius, UNDEFINED, dFirstLength, m_oLast.dRadius > 0.0);
    oSecond.Create(oFirst.GetToPoint(), oEnd.oPoint, UNDEFINED, oEnd.dRadius, dLength - dFirstLength,
                   oEnd.dRadius > 0.0);
    if (!Append(oFirst) || !Append(oSecond))
        return false;

    // The first clothoid keeps the given direction and the second must reach the end point, so a
    // misfit shows as an angle where they meet. It is reported, but the curve stays.
    if (std::abs(MAT::AngleDifference(oFirst.GetEndDirection(), oSecond.GetStartDirection())) > KINK) {
        UTL::Log::Instance().Warning(UTL::Format("Alignment %s", m_oAlignment.GetName()));
        UTL::Log::Instance().Warning(UTL::Format(" found design errors at chainage %f", m_oLast.dChainage));
    }
    return true;
}

bool HorizontalAlignmentBuilderC::Append(const GMP::SegmentC& oSegment)
{
    // Tested before a path is opened, or a failed segment would leave an empty path behind.
    if (oSegment.IsEmpty())
        return false;
    if (!m_poPath) {
        // The count is the index of the path that AddPath is about to add, so the station has to
        // come first.
        m_oAlignment.AddStation({static_cast<int>(m_oAlignment.GetPathCount()), m_oLast.dChainage});
        m_poPath = &m_oAlignment.AddPath();
    }
    return m_poPath->AddSegment(oSegment) == GMP::GMP_OK;
}

void HorizontalAlignmentBuilderC::CheckSegmentLength(const GMP::SegmentC& oSegment, double dLength) const
{
    constexpr double DESIGN_TOLERANCE = 0.01;
    const double dDifference = std::abs(oSegment.GetLength() - dLength);
    // A difference of more than a centimetre is only logged, in file units; it does not stop the
    // segment.
    if (dDifference > DESIGN_TOLERANCE)
        UTL::Log::Instance().Warning(UTL::Format(LOG_LENGTH_DIFFERS, m_oAlignment.GetName(),
                                                 m_oLast.dChainage / m_dFactor, dDifference / m_dFactor));
}

} // namespace CNV
