#include "REF_Stepper.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Parabola2.hpp"
#include "MAT_Angle.hpp"
#include "REF_Computations.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Utilities.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF {
namespace {

constexpr double ANGLE_TOLERANCE = 0.01 / 2000;
constexpr double NO_RADIUS = 1000000.0;
enum KindE { KIND_None = 0, KIND_Straight = 8, KIND_Arc = 9 };

KSN::StringlinePtrC LoadStepLine(const RefLineModelC& oModel)
{
    if (!VERIFY(oModel.GetDataJob().IsOpen()))
        return {};
    const auto ulLineId = static_cast<std::uint32_t>(oModel.GetItem(RefLineModelC::MI_LINE_INDEX).GetOr(0));
    if (!VERIFY(ulLineId != 0))
        return {};
    KSN::StringlinePtrC spLine = ReflineLoaderC().LoadStringline(oModel.GetDataJob(), ulLineId);
    if (spLine)
        spLine->SetExtensionsUsed(true);
    return spLine;
}

int GetKind(const GMP::SegmentC& oSegment, int eKindBefore)
{
    switch (oSegment.GetGeometryType()) {
    case 2:
    case GMP::GeometryBaseC::GT_LineSegment:
    case 13: return KIND_Straight;
    case GMP::GeometryBaseC::GT_CircularArcSegment: return KIND_Arc;
    default: return eKindBefore;
    }
}

/// The element types at a station of the whole line, in its own direction.
void GetTypesAtStation(const KSN::StringlinePtrC& spLine, double dStation, bool bWithProfileKinds,
                       std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius)
{
    ulType = DPT_NO_TYPE;
    ulVType = DPT_NO_TYPE;
    const KSN::ProjectionPtrC spResult = spLine->Evaluate(dStation);
    if (!spResult)
        return;
    switch (spResult->GetElementType(KSN::ALN_Horizontal)) {
    case KSN::ET_Straight: ulType = DPT_ON_STRAIGHT; break;
    case KSN::ET_Arc:
        ulType = DPT_ON_ARC;
        dRadius = spResult->GetRadius(KSN::ALN_Horizontal).GetOr(NO_RADIUS);
        break;
    default: break;
    }
    switch (spResult->GetElementType(KSN::ALN_Vertical)) {
    case KSN::ET_Straight: ulVType = DPT_ON_STRAIGHT; break;
    case KSN::ET_Arc: ulVType = DPT_ON_ARC; break;
    case KSN::ET_Parabola:
        if (bWithProfileKinds)
            ulVType = DPT_ON_PARABOLA;
        break;
    default: break;
    }
}

void GetElementTypesOn(const RefLineModelC& oModel, const KSN::StringlinePtrC& spLine, double dDistAlong,
                       std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius)
{
    dRadius = NO_RADIUS;
    if (!VERIFY(spLine))
        return;
    const bool bReversed = oModel.IsLineReversed();
    const double dLength = oModel.GetItem(RefLineModelC::MI_LINE_LENGTH).GetOr(0.0);
    if (IsSegmentTask(oModel.GetTask())) {
        // The surveyor's distance, mirrored once onto the stored line.
        double dStation = oModel.GetItem(RefLineModelC::MI_SEGMENT_START_DIST).GetOr(0.0) + dDistAlong;
        if (bReversed)
            dStation = dLength - dStation;
        ulType = DPT_NO_TYPE;
        ulVType = DPT_NO_TYPE;
        if (dDistAlong >= 0.0 && dDistAlong <= oModel.GetItem(RefLineModelC::MI_SEGMENT_LENGTH).GetOr(0.0))
            GetTypesAtStation(spLine, dStation, false, ulType, ulVType, dRadius);
        return;
    }
    GetTypesAtStation(spLine, bReversed ? dLength - dDistAlong : dDistAlong, true, ulType, ulVType, dRadius);
}

/// Forward 1 to 4, backward 4 to 1; false past the last.
bool NextCornerState(int& nState, bool bBackward)
{
    if (nState < 0 || nState > 4)
        return false;
    if (!bBackward) {
        if (nState == 4)
            return false;
        ++nState;
        return true;
    }
    if (nState == 1)
        return false;
    nState = nState == 0 ? 4 : nState - 1;
    return true;
}

/// Whether the line turns towards the side of the offset, where the two normals' places would cross.
bool IsTurningToOffset(double dDirectionIn, double dDirectionOut, double dOffset)
{
    const double dDelta = MAT::AngleDifference(dDirectionOut, dDirectionIn);
    if (std::abs(dDelta) < ANGLE_TOLERANCE)
        return false;
    return (dOffset > 0) == (dDelta < 0);
}

/// The places round a corner at an offset, in the directions of the line's geometry, where the right-hand normal is
/// the direction minus π/2.
GMP::Point3DC ComputeCornerPoint(const GMP::Point3DC& oVertex, double dOffset, int nState, double dIn, double dOut,
                                 bool bReversed)
{
    const double dNormalIn = bReversed ? dOut + MAT::HALF_PI : dIn - MAT::HALF_PI;
    const double dNormalOut = bReversed ? dIn + MAT::HALF_PI : dOut - MAT::HALF_PI;
    const double dHalf = MAT::AngleDifference(dNormalOut, dNormalIn) / 2;
    const double dMean = dNormalIn + dHalf;
    const auto fnPolar = [&](double dDirection, double dDistance) {
        return GMP::Point3DC(oVertex.GetX() + dDistance * std::cos(dDirection),
                             oVertex.GetY() + dDistance * std::sin(dDirection), oVertex.GetZ());
    };
    switch (nState) {
    case 1: return fnPolar(dNormalIn, dOffset);
    case 2: return std::cos(dHalf) == 0.0 ? GMP::Point3DC() : fnPolar(dMean, dOffset / std::cos(dHalf));
    case 3: return fnPolar(dMean, dOffset);
    case 4: return fnPolar(dNormalOut, dOffset);
    default: return {};
    }
}

/// The distance of a profile element's high or low point from its start; false where it has none inside.
bool FindVerticalExtremum(const GMP::SegmentC& oElement, double& dX, bool& bHigh)
{
    const double dStart = oElement.GetFromPoint().GetX();
    const double dEnd = oElement.GetToPoint().GetX();
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oElement)) {
        const double dCentre = poArc->GetCentre().GetX();
        if (!IsBetween(dCentre, dStart, dEnd) || IsEqual(dCentre, dStart) || IsEqual(dCentre, dEnd))
            return false;
        dX = dCentre - dStart;
        bHigh = poArc->IsClockwise();
        return true;
    }
    if (const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(&oElement)) {
        // The arctangents of the grades, as the points have always been found.
        const double dA = std::atan(poParabola->GetStartGrade());
        const double dB = std::atan(poParabola->GetEndGrade());
        if ((dA > 0) == (dB > 0))
            return false;
        dX = -dA * (dEnd - dStart) / (dB - dA);
        bHigh = dA > dB;
        return true;
    }
    return false;
}

/// A vertex of the plan, where one element ends and the next begins, at a distance along the line.
struct VertexC {
    GMP::Point3DC oPoint;
    double dStart;
    double dDirectionIn;
    double dDirectionOut;
    int eKindIn;
    int eKindOut;
};

/// One step of the defined point. All its distances run in the line's own direction; the best place found so far
/// is the nearest beyond the current one, with its kinds in plan and profile.
class StepC {
public:
    StepC(RefLineModelC& oModel, bool bForward) : m_oModel(oModel), m_bForward(bForward) {}

    /// Reads the place, its base, the line and the increments; false where no step can be taken.
    bool Begin();
    /// With the finer grid: its first place beyond the current one on an arc tighter than the radius limit, where
    /// it comes before the next increment.
    void TakeFinerGrid();
    /// The next increment, or the line's start where that comes first.
    void TakeLineStart();
    /// The vertices, corners, arcs' middles and centres that the settings ask for; false without a line.
    bool TakeHorizontalPoints();
    void TakeLineEnd();
    /// The profile's changes of element and its high and low points, as the settings ask; false without a line.
    bool TakeVerticalPoints();
    /// The kinds of the place where no point gave them, then the place, its chainage, the base and the kinds.
    void Finish();

private:
    using M = RefLineModelC;

    bool ReadIncrements();
    void ReadOffset();
    void TypesAt(double dPlace, std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius) const;
    /// Whether a place lies beyond the current one and not beyond the given best.
    bool IsBeyond(double dPlace, double dBest) const
    {
        return IsBetween(dPlace, m_dCurrent, dBest) && !IsEqual(dPlace, m_dCurrent);
    }
    bool IsBeyond(double dPlace) const { return IsBeyond(dPlace, m_dBest); }

    void TakeVertex(const VertexC& oVertex);
    /// The next of the places round a corner at an offset that the settings allow, past the one staked last; -1 for
    /// none.
    int FindCornerState(const VertexC& oVertex, int nSaved, bool bTurning, GMP::Point3DC& oCorner) const;
    void TakeCorner(const VertexC& oVertex, int nState, GMP::Point3DC oCorner);
    /// The vertex itself, without an offset: where straights meet, or an arc begins or ends.
    void TakeElementChange(const VertexC& oVertex);
    void TakeArcPoints(const GMP::SegmentC& oSegment, double dStart);
    void TakeProfileElement(const GMP::SegmentC& oSegment, double dStart, double dElementLength);

    RefLineModelC& m_oModel;
    const bool m_bForward;
    GMP::Point3DC m_oCurrentDesign;
    int m_nSavedState = 0;
    bool m_bReversed = false;
    double m_dCurrent = 0.0;
    double m_dBase = 0.0;
    double m_dLength = 0.0;
    ConfigModelC::DesignPointsC m_oFlags;
    double m_dIncrement = 0.0;
    double m_dCurveIncrement = 0.0;
    double m_dRadiusLimit = 0.0;
    bool m_bDifferent = false;
    KSN::StringlinePtrC m_spLine;
    double m_dGrid = 0.0;
    double m_dBest = 0.0;
    std::uint32_t m_ulType = DPT_REGULAR;
    std::uint32_t m_ulVType = DPT_REGULAR;
    double m_dOffset = 0.0;
    bool m_bOffset = false;
    bool m_bSegmentTask = false;
};

bool StepC::Begin()
{
    m_oCurrentDesign = m_oModel.GetDesignPoint();
    m_oModel.ClearDesignPoint();
    m_nSavedState = std::exchange(m_oModel.m_nStepperState, 0);
    if (!VERIFY(m_oModel.GetItemBool(M::MI_USE_INCREMENTS)))
        return false;
    m_bReversed = m_oModel.IsLineReversed();
    m_dCurrent = m_oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE).GetOr(0.0);
    const GUI::ItemValueC oBase = m_oModel.GetItem(M::MI_BASE_DIST_ALONG_LINE);
    VERIFY(!oBase.IsEmpty());
    m_dBase = oBase.GetOr(0.0);
    const GUI::ItemValueC oLength = m_oModel.GetItem(M::MI_LINE_LENGTH);
    if (!VERIFY(!oLength.IsEmpty()))
        return false;
    m_dLength = oLength.GetOr(0.0);
    if (m_bReversed) {
        m_dCurrent = m_dLength - m_dCurrent;
        m_dBase = m_dLength - m_dBase;
    }
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_oModel.GetConfigModel());
    m_oFlags = poConfig != nullptr ? poConfig->GetDesignPoints() : ConfigModelC::DesignPointsC{};
    if (!ReadIncrements())
        return false;
    m_spLine = LoadStepLine(m_oModel);
    m_dGrid = m_dBase + m_dIncrement;
    // So far out that the increment no longer moves the place, no step can end: there is none to take.
    if (m_dGrid == m_dBase || (m_bDifferent && m_dBase + m_dCurveIncrement == m_dBase))
        return false;
    if (!IsBetween(m_dCurrent, m_dBase, m_dGrid))
        m_dGrid = m_dBase;
    return true;
}

bool StepC::ReadIncrements()
{
    m_dIncrement = m_oModel.GetItem(M::MI_INCREMENT_VALUE).GetOr(0.0);
    if (!VERIFY(m_dIncrement > 0.0) || !std::isfinite(m_dIncrement))
        return false;
    m_dCurveIncrement = m_dIncrement;
    if (m_oModel.GetItemBool(M::MI_USE_DIFFERENT_INCREMENTS)) {
        m_dRadiusLimit = m_oModel.GetItem(M::MI_RADIUS_LIMIT).GetOr(0.0);
        VERIFY(m_dRadiusLimit > 0.0);
        m_dCurveIncrement = m_oModel.GetItem(M::MI_CURVE_INCREMENT_VALUE).GetOr(0.0);
        // Without a curve increment above 0 the finer grid would never end.
        m_bDifferent = VERIFY(m_dCurveIncrement > 0.0) && m_dCurveIncrement <= m_dIncrement && m_dRadiusLimit > 0.0;
    }
    if (m_bForward == m_bReversed) {
        m_dIncrement = -m_dIncrement;
        m_dCurveIncrement = -m_dCurveIncrement;
    }
    return true;
}

void StepC::TypesAt(double dPlace, std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius) const
{
    dRadius = NO_RADIUS;
    if (m_spLine)
        GetElementTypesOn(m_oModel, m_spLine, m_bReversed ? m_dLength - dPlace : dPlace, ulType, ulVType, dRadius);
}

void StepC::TakeFinerGrid()
{
    if (!m_bDifferent)
        return;
    const double dEnd = m_dGrid;
    for (double dPlace = m_dBase; IsBetween(dPlace, m_dBase, dEnd); dPlace += m_dCurveIncrement) {
        if (!IsBeyond(dPlace, m_dGrid))
            continue;
        std::uint32_t ulType = DPT_REGULAR;
        std::uint32_t ulVType = DPT_REGULAR;
        double dRadius = NO_RADIUS;
        TypesAt(dPlace, ulType, ulVType, dRadius);
        if (ulType == DPT_ON_ARC && std::abs(dRadius) < m_dRadiusLimit) {
            m_dGrid = dPlace;
            return;
        }
    }
}

void StepC::TakeLineStart()
{
    m_dBest = m_dGrid;
    if (IsBeyond(0.0)) {
        m_dBest = 0.0;
        m_ulType = m_bReversed ? DPT_LINE_END : DPT_LINE_START;
    }
    ReadOffset();
}

void StepC::ReadOffset()
{
    m_dOffset = m_oModel.GetItem(M::MI_DEFINED_OFFSET).GetOr(0.0);
    if (m_oModel.GetItemBool(M::MI_APPLY_SHIFTS))
        m_dOffset += m_oModel.GetItem(M::MI_LEFTRIGHT_SHIFT).GetOr(0.0);
    m_bOffset = !IsZero(m_dOffset);
    m_bSegmentTask = IsSegmentTask(m_oModel.GetTask());
}

bool StepC::TakeHorizontalPoints()
{
    if (!(m_oFlags.bHorizPoints || m_oFlags.bCurveMidPoints) || m_bSegmentTask)
        return true;
    if (!VERIFY(m_spLine))
        return false;
    double dStart = 0.0;
    bool bFirst = true;
    double dDirectionBefore = 0.0;
    int eKindBefore = KIND_None;
    for (const KSN::ElementC& oElement : m_spLine->GetElements(KSN::ALN_Horizontal)) {
        if (oElement.eStatus != KSN::EXT_None || !oElement.spSegment)
            continue;
        const GMP::SegmentC& oSegment = *oElement.spSegment;
        const int eKind = GetKind(oSegment, eKindBefore);
        if (m_oFlags.bHorizPoints && !bFirst && IsBetween(dStart, m_dCurrent, m_dBest) && !IsEqual(dStart, m_dBest))
            TakeVertex(
                {oSegment.GetFromPoint(), dStart, dDirectionBefore, oSegment.GetStartDirection(), eKindBefore, eKind});
        if (eKind == KIND_Arc)
            TakeArcPoints(oSegment, dStart);
        dStart += oSegment.GetLength();
        dDirectionBefore = oSegment.GetEndDirection();
        eKindBefore = eKind;
        bFirst = false;
    }
    return true;
}

void StepC::TakeVertex(const VertexC& oVertex)
{
    const int nFirstState = m_bForward ? 1 : 4;
    const double dOffsetSeen = m_bReversed ? -m_dOffset : m_dOffset;
    const bool bTurning = IsTurningToOffset(oVertex.dDirectionIn, oVertex.dDirectionOut, dOffsetSeen);
    bool bAtCurrent = IsEqual(oVertex.dStart, m_dCurrent);
    int nSaved = m_nSavedState;
    if (!bAtCurrent && m_bOffset && bTurning) {
        bAtCurrent = true;
        nSaved = nFirstState;
    }
    int nAccepted = -1;
    GMP::Point3DC oCorner;
    if (!bAtCurrent)
        nAccepted = m_bOffset ? nFirstState : 0;
    else if (m_bOffset)
        nAccepted = FindCornerState(oVertex, nSaved, bTurning, oCorner);
    if (nAccepted > 0)
        TakeCorner(oVertex, nAccepted, oCorner);
    else if (nAccepted == 0)
        TakeElementChange(oVertex);
}

int StepC::FindCornerState(const VertexC& oVertex, int nSaved, bool bTurning, GMP::Point3DC& oCorner) const
{
    int nState = nSaved;
    while (NextCornerState(nState, !m_bForward)) {
        const GMP::Point3DC oPlace = ComputeCornerPoint(oVertex.oPoint, m_dOffset, nState, oVertex.dDirectionIn,
                                                        oVertex.dDirectionOut, m_bReversed);
        const bool bSame =
            !m_oCurrentDesign.IsEmpty() && !oPlace.IsEmpty() &&
            std::hypot(oPlace.GetX() - m_oCurrentDesign.GetX(), oPlace.GetY() - m_oCurrentDesign.GetY()) < 0.01;
        if (bSame || (nState == 2 && !m_oFlags.bOffsetBisectedPoints) ||
            (nState == 3 && !m_oFlags.bOffsetAverageDirection) || ((nState == 1 || nState == 4) && bTurning))
            continue;
        oCorner = oPlace;
        return nState;
    }
    return -1;
}

void StepC::TakeCorner(const VertexC& oVertex, int nState, GMP::Point3DC oCorner)
{
    if (oCorner.IsEmpty())
        oCorner = ComputeCornerPoint(oVertex.oPoint, m_dOffset, nState, oVertex.dDirectionIn, oVertex.dDirectionOut,
                                     m_bReversed);
    static constexpr std::uint32_t CORNER_TYPES[] = {0, DPT_CORNER_IN, DPT_CORNER_BISECTED, DPT_CORNER_AVERAGE,
                                                     DPT_CORNER_OUT};
    m_ulType = CORNER_TYPES[nState];
    m_oModel.m_nStepperState = nState;
    // Where the elements meet without a turn, the place in or out is where the arc starts or ends.
    const bool bTangent = std::abs(MAT::AngleDifference(oVertex.dDirectionOut, oVertex.dDirectionIn)) < ANGLE_TOLERANCE;
    if (bTangent && (m_ulType == DPT_CORNER_IN || m_ulType == DPT_CORNER_OUT)) {
        if (oVertex.eKindOut == KIND_Arc)
            m_ulType = !m_bReversed || oVertex.eKindIn == KIND_Arc ? DPT_CURVE_START : DPT_CURVE_END;
        else if (oVertex.eKindIn == KIND_Arc)
            m_ulType = m_bReversed ? DPT_CURVE_START : DPT_CURVE_END;
    }
    m_oModel.SetDesignPoint(oCorner);
    m_dBest = oVertex.dStart;
}

void StepC::TakeElementChange(const VertexC& oVertex)
{
    if (oVertex.eKindOut == KIND_Arc)
        m_ulType = m_bReversed && oVertex.eKindIn == KIND_Straight ? DPT_CURVE_END : DPT_CURVE_START;
    else if (oVertex.eKindIn == KIND_Straight)
        m_ulType = DPT_STRAIGHTS;
    else
        m_ulType = m_bReversed ? DPT_CURVE_START : DPT_CURVE_END;
    m_oModel.ClearDesignPoint();
    m_dBest = oVertex.dStart;
}

void StepC::TakeArcPoints(const GMP::SegmentC& oSegment, double dStart)
{
    const double dMiddle = dStart + oSegment.GetLength() / 2;
    if (m_oFlags.bCurveMidPoints && IsBeyond(dMiddle)) {
        m_dBest = dMiddle;
        m_ulType = DPT_ARC_MIDDLE;
        m_oModel.ClearDesignPoint();
    }
    // The centre is staked from just short of the middle.
    const double dCentrePlace = dMiddle - 0.001;
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment);
    if (m_oFlags.bCurveRadiusPoints && poArc != nullptr && IsBeyond(dCentrePlace)) {
        m_dBest = dCentrePlace;
        m_ulType = DPT_ARC_CENTRE;
        m_oModel.SetDesignPoint(poArc->GetCentre());
    }
}

void StepC::TakeLineEnd()
{
    if (!IsBeyond(m_dLength))
        return;
    m_dBest = m_dLength;
    m_ulType = m_bReversed ? DPT_LINE_START : DPT_LINE_END;
    m_oModel.ClearDesignPoint();
}

bool StepC::TakeVerticalPoints()
{
    if (!m_oFlags.bVertPoints || m_bSegmentTask)
        return true;
    if (!VERIFY(m_spLine))
        return false;
    double dStart = 0.0;
    for (const KSN::ElementC& oElement : m_spLine->GetElements(KSN::ALN_Vertical)) {
        if (oElement.eStatus != KSN::EXT_None || !oElement.spSegment)
            continue;
        const GMP::SegmentC& oSegment = *oElement.spSegment;
        const double dElementLength = std::abs(oSegment.GetToPoint().GetX() - oSegment.GetFromPoint().GetX());
        TakeProfileElement(oSegment, dStart, dElementLength);
        dStart += dElementLength;
    }
    return true;
}

void StepC::TakeProfileElement(const GMP::SegmentC& oSegment, double dStart, double dElementLength)
{
    // Where the plan has already given a place at the element's start, the element gives none.
    const bool bSkip = m_ulType != DPT_REGULAR && IsEqual(dStart, m_dBest);
    const auto fnCandidate = [&](double dPlace, std::uint32_t ulValue) {
        if (bSkip || !IsBeyond(dPlace))
            return;
        m_dBest = dPlace;
        m_ulType = DPT_REGULAR;
        m_ulVType = ulValue;
        m_oModel.ClearDesignPoint();
    };
    const int eType = oSegment.GetGeometryType();
    if (eType == 2 || eType == GMP::GeometryBaseC::GT_LineSegment || eType == 13) {
        fnCandidate(dStart, DPT_STRAIGHTS);
    } else if (eType == GMP::GeometryBaseC::GT_CircularArcSegment || eType == GMP::GeometryBaseC::GT_Parabola2Segment) {
        fnCandidate(dStart, DPT_CURVE_START);
        fnCandidate(dStart + dElementLength, DPT_CURVE_END);
        double dX = 0.0;
        bool bHigh = false;
        if (FindVerticalExtremum(oSegment, dX, bHigh))
            fnCandidate(dStart + dX, bHigh ? DPT_HIGH : DPT_LOW);
    }
}

void StepC::Finish()
{
    if (m_ulType == DPT_REGULAR || m_ulVType == DPT_REGULAR) {
        std::uint32_t ulFoundType = DPT_REGULAR;
        std::uint32_t ulFoundVType = DPT_REGULAR;
        double dRadius = NO_RADIUS;
        TypesAt(m_dBest, ulFoundType, ulFoundVType, dRadius);
        if (m_ulType == DPT_REGULAR)
            m_ulType = ulFoundType;
        if (m_ulVType == DPT_REGULAR)
            m_ulVType = ulFoundVType;
    }
    if (m_bReversed) {
        m_dBest = m_dLength - m_dBest;
        m_dGrid = m_dLength - m_dGrid;
    }
    m_oModel.SetDefinedDistAlong(m_dBest);
    m_oModel.SetDefinedChainage(DistAlongToChainage(m_oModel, m_dBest));
    if (IsEqual(m_dBest, m_dGrid))
        VERIFY(m_oModel.SetItemVal(M::MI_BASE_DIST_ALONG_LINE, m_dGrid));
    VERIFY(m_oModel.SetItemVal(M::MI_DESIGN_PT_TYPE, m_ulType));
    VERIFY(m_oModel.SetItemVal(M::MI_DESIGN_PT_VTYPE, m_ulVType));
}

} // namespace

bool IsBetween(double dX, double dA, double dB)
{
    if (IsEqual(dA, dB))
        return IsEqual(dX, dA);
    return dX >= std::min(dA, dB) - 1e-10 && dX <= std::max(dA, dB) + 1e-10;
}

void StepForward(RefLineModelC& oModel)
{
    StepDesignPoint(oModel, true);
}

void StepBackward(RefLineModelC& oModel)
{
    StepDesignPoint(oModel, false);
}

void GetElementTypesAt(const RefLineModelC& oModel, double dDistAlong, std::uint32_t& ulType, std::uint32_t& ulVType,
                       double& dRadius)
{
    dRadius = NO_RADIUS;
    const KSN::StringlinePtrC spLine = LoadStepLine(oModel);
    if (spLine)
        GetElementTypesOn(oModel, spLine, dDistAlong, ulType, ulVType, dRadius);
}

void StepDesignPoint(RefLineModelC& oModel, bool bForward)
{
    StepC oStep(oModel, bForward);
    if (!oStep.Begin())
        return;
    oStep.TakeFinerGrid();
    oStep.TakeLineStart();
    if (!oStep.TakeHorizontalPoints())
        return;
    oStep.TakeLineEnd();
    if (!oStep.TakeVerticalPoints())
        return;
    oStep.Finish();
}

} // namespace REF
