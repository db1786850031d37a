/*
 * Finds a reference's key points at a working offset: its vertices, the angle and bisected points
 * at kinks, and the centres and middles of arcs. ComputeKeyPoints walks the vertices by chainage
 * and asks the reference for a design point at each. ProcessAnglePoint then reclassifies a kinked
 * vertex and adds its companion points ahead of it, and AddArcPoints adds an arc's points behind
 * it. The helpers work in plan with bearings clockwise from the Y axis, so a direction is (sin,
 * cos), and with offsets positive to the right. Unwanted types are dropped last, just before the
 * vertical points are computed.
 */
#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "QPX_DesignPointsManager.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

// Null answers false here and in IsLine. A true answer is what permits the static_cast to
// CircularArcC in the functions below.
bool IsArc(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment;
}

bool IsLine(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == GeometryBaseC::GT_LineSegment;
}

/// A tangent line in bearings: a point and the bearing it runs in.
struct TangentC {
    double dX = 0.0;
    double dY = 0.0;
    double dBearing = 0.0;
    double dLength = 0.0;
};

/// The back element's end tangent, ending at its end, or the forward element's start tangent.
TangentC MakeTangent(const GMP::SegmentC& oSegment, bool bBack)
{
    const double dBearing = MAT::ConvertAngle(bBack ? oSegment.GetEndDirection() : oSegment.GetStartDirection());
    // An arc's tangent has no length of its own, so 1 stands in. Any positive value would do,
    // since the back tangent's start and PlaceOnTangent use the same one and it cancels out.
    const double dLength = IsLine(&oSegment) ? oSegment.GetLength() : 1.0;
    if (!bBack)
        return {oSegment.GetFromPoint().GetX(), oSegment.GetFromPoint().GetY(), dBearing, dLength};
    // The back tangent is described from its start, dLength before the vertex, so that both
    // tangents run in the direction of rising chainage.
    const GMP::Point3DC& oEnd = oSegment.GetToPoint();
    return {oEnd.GetX() - dLength * std::sin(dBearing), oEnd.GetY() - dLength * std::cos(dBearing), dBearing, dLength};
}

/// The tangent moved sideways, positive to the right.
TangentC Shift(TangentC oTangent, double dOffset)
{
    // A quarter turn clockwise from the bearing points to the right. With bearing 0 and an offset
    // of 5, X grows by 5 and Y stays.
    oTangent.dX += dOffset * std::sin(oTangent.dBearing + MAT::HALF_PI);
    oTangent.dY += dOffset * std::cos(oTangent.dBearing + MAT::HALF_PI);
    return oTangent;
}

std::optional<GMP::Point3DC> Intersect(const TangentC& oFirst, const TangentC& oSecond)
{
    const double dX1 = std::sin(oFirst.dBearing);
    const double dY1 = std::cos(oFirst.dBearing);
    const double dX2 = std::sin(oSecond.dBearing);
    const double dY2 = std::cos(oSecond.dBearing);
    // The cross product of two unit directions, the sine of the angle between them. Near zero the
    // lines are parallel or opposed and have no single crossing.
    const double dDenominator = dX1 * dY2 - dY1 * dX2;
    if (std::abs(dDenominator) < 1e-12)
        return std::nullopt;
    // The lines are endless here: dAlong may be negative or exceed the tangent's length, as it
    // does where the offset lines must be extended to meet.
    const double dAlong = ((oSecond.dX - oFirst.dX) * dY2 - (oSecond.dY - oFirst.dY) * dX2) / dDenominator;
    return GMP::Point3DC(oFirst.dX + dAlong * dX1, oFirst.dY + dAlong * dY1);
}

struct CircleC {
    double dX = 0.0;
    double dY = 0.0;
    double dRadius = 0.0;
};

/// The circle that an offset traces along an arc.
CircleC MakeOffsetCircle(const GMP::CircularArcC& oArc, double dOffset)
{
    const GMP::Point3DC oCentre = oArc.GetCentre();
    const double dRadius = std::abs(oArc.GetRadius());
    // A clockwise arc has its centre on the right, so a positive offset moves towards it. Radius
    // 100 with offset 5 gives 95 clockwise and 105 anticlockwise.
    return {oCentre.GetX(), oCentre.GetY(), oArc.IsClockwise() ? dRadius - dOffset : dRadius + dOffset};
}

std::vector<GMP::Point3DC> IntersectLineCircle(const TangentC& oLine, const CircleC& oCircle)
{
    const double dUx = std::sin(oLine.dBearing);
    const double dUy = std::cos(oLine.dBearing);
    const double dFx = oLine.dX - oCircle.dX;
    const double dFy = oLine.dY - oCircle.dY;
    // The direction has unit length, so the distance t along the line solves t² + 2·dB·t + dC = 0,
    // and the roots are -dB ± sqrt(dB² - dC).
    const double dB = dFx * dUx + dFy * dUy;
    const double dC = dFx * dFx + dFy * dFy - oCircle.dRadius * oCircle.dRadius;
    const double dDiscriminant = dB * dB - dC;
    if (dDiscriminant < 0.0)
        return {};
    const double dRoot = std::sqrt(dDiscriminant);
    std::vector<GMP::Point3DC> aoPoints;
    // Exactly two points come back, the one further back along the line first. A line that only
    // touches the circle gives the same point twice.
    for (const double dT : {-dB - dRoot, -dB + dRoot})
        aoPoints.emplace_back(oLine.dX + dT * dUx, oLine.dY + dT * dUy);
    return aoPoints;
}

std::vector<GMP::Point3DC> IntersectCircles(const CircleC& oFirst, const CircleC& oSecond)
{
    const double dDx = oSecond.dX - oFirst.dX;
    const double dDy = oSecond.dY - oFirst.dY;
    const double dDistance = std::hypot(dDx, dDy);
    // No crossing for circles that share a centre, lie too far apart, or lie one within the other.
    // The first test also keeps the divisions by dDistance below from dividing by zero.
    if (dDistance < 1e-12 || dDistance > oFirst.dRadius + oSecond.dRadius ||
        dDistance < std::abs(oFirst.dRadius - oSecond.dRadius))
        return {};
    // dA is the distance from the first centre to the common chord, dH half that chord. Radii 5
    // and 5 with centres 6 apart give dA = 36 / 12 = 3 and dH = sqrt(25 - 9) = 4.
    const double dA = (oFirst.dRadius * oFirst.dRadius - oSecond.dRadius * oSecond.dRadius + dDistance * dDistance) /
                      (2.0 * dDistance);
    // Rounding can make the difference slightly negative when the circles just touch, and the
    // square root would then be NaN.
    const double dH = std::sqrt(std::max(0.0, oFirst.dRadius * oFirst.dRadius - dA * dA));
    const double dMx = oFirst.dX + dA * dDx / dDistance;
    const double dMy = oFirst.dY + dA * dDy / dDistance;
    return {{dMx + dH * dDy / dDistance, dMy - dH * dDx / dDistance},
            {dMx - dH * dDy / dDistance, dMy + dH * dDx / dDistance}};
}

/// Where the offset lines of both elements meet: the corner of their offset tangents, moved onto an offset arc.
std::optional<GMP::Point3DC> FindBisectedPoint(const GMP::SegmentC& oBack, const GMP::SegmentC& oForward,
                                               double dOffset)
{
    const TangentC oBackLine = Shift(MakeTangent(oBack, true), dOffset);
    const TangentC oForwardLine = Shift(MakeTangent(oForward, false), dOffset);
    // The corner is needed even when arcs are involved, because it decides which of two crossings
    // is meant. Parallel tangents therefore give no bisected point for any kind of element.
    const auto oCorner = Intersect(oBackLine, oForwardLine);
    if (!VERIFY(oCorner))
        return std::nullopt;
    std::vector<GMP::Point3DC> aoCandidates;
    if (IsArc(&oBack) && IsArc(&oForward))
        aoCandidates = IntersectCircles(MakeOffsetCircle(static_cast<const GMP::CircularArcC&>(oBack), dOffset),
                                        MakeOffsetCircle(static_cast<const GMP::CircularArcC&>(oForward), dOffset));
    else if (IsArc(&oForward))
        aoCandidates =
            IntersectLineCircle(oBackLine, MakeOffsetCircle(static_cast<const GMP::CircularArcC&>(oForward), dOffset));
    else if (IsArc(&oBack))
        aoCandidates =
            IntersectLineCircle(oForwardLine, MakeOffsetCircle(static_cast<const GMP::CircularArcC&>(oBack), dOffset));
    else
        return oCorner;
    // The offset line or arc of one element may miss the other's circle altogether.
    if (!VERIFY(!aoCandidates.empty()))
        return std::nullopt;
    const auto fnDistance = [&](const GMP::Point3DC& oPoint) { return oPoint.GetClosestDistance(*oCorner); };
    // The crossing nearer the tangents' corner wins. The second must be nearer by more than the
    // tolerance, so that rounding cannot flip the choice between two that are equally near.
    return fnDistance(aoCandidates.back()) < fnDistance(aoCandidates.front()) - CTT::TOLERANCE ? aoCandidates.back()
                                                                                               : aoCandidates.front();
}

/// The distance along a tangent line of a point's foot, from the line's start.
double GetAlong(const TangentC& oLine, const GMP::Point3DC& oPoint)
{
    // The dot product with the unit direction; negative for a point that lies before the line's
    // start.
    return (oPoint.GetX() - oLine.dX) * std::sin(oLine.dBearing) +
           (oPoint.GetY() - oLine.dY) * std::cos(oLine.dBearing);
}

/// A kinked vertex between two elements, at a working offset.
struct CornerC {
    const GMP::SegmentC* poBack = nullptr;
    const GMP::SegmentC* poForward = nullptr;
    // Both tangents are kept on the reference itself, not at the offset, because chainages are
    // measured there.
    TangentC oBackLine;
    TangentC oForwardLine;
    std::optional<GMP::Point3DC> oBisected;
    double dChainage = 0.0; ///< of the vertex
    double dOffset = 0.0;
    bool bStart = false; ///< the vertex is a closed reference's start, or end
    bool bEnd = false;
    // Which tangent the bisected point is measured on. It is true at a closed reference's start
    // and false at its end, whatever the manager's setting.
    bool bForwardTangent = false;
};

/// Puts a point at the bisected point, on the forward or the back tangent.
void PlaceOnTangent(const CornerC& oCorner, QpxDesignPointC& oPoint, bool bForward)
{
    // The caller must have checked that oBisected holds a point.
    oPoint.m_oPoint = *oCorner.oBisected;
    if (bForward) {
        oPoint.m_poSegment = oCorner.poForward;
        oPoint.m_dChainage = oCorner.dChainage + GetAlong(oCorner.oForwardLine, *oCorner.oBisected);
    } else {
        oPoint.m_poSegment = oCorner.poBack;
        // The back tangent starts dLength before the vertex, hence the subtraction. Take a right
        // angle to the right at chainage 100, with offset 5 on the inside: the foot lies at 95 on
        // the back tangent and at 105 on the forward one.
        oPoint.m_dChainage =
            oCorner.dChainage + GetAlong(oCorner.oBackLine, *oCorner.oBisected) - oCorner.oBackLine.dLength;
    }
}

/// A vertex that needs no point of its own: on the reference, or where the offset cannot tell the tangents apart.
void ClassifyPlainVertex(QpxDesignPointC& oVertex, const GMP::SegmentC* poBack, double dChainage, bool bStraight,
                         bool bUseForwardTangent)
{
    // A curve's start or end keeps its type where the tangents agree and becomes an angle point
    // where they kink. Types other than these and DPT_AP, such as a closed reference's start and
    // end, pass through unchanged.
    if (oVertex.m_eType == DPT_PC || oVertex.m_eType == DPT_PT) {
        if (!bStraight)
            oVertex.m_eType = DPT_APF;
    } else if (oVertex.m_eType == DPT_AP) {
        if (bUseForwardTangent) {
            oVertex.m_eType = DPT_APF;
        } else {
            oVertex.m_eType = DPT_APB;
            // The record comes in on the forward element. A back angle point belongs to the
            // element before, so index, segment and segment start must change together.
            oVertex.m_nSegmentIndex -= 1;
            oVertex.m_poSegment = poBack;
            oVertex.m_dSegmentStartChainage = dChainage - poBack->GetLength();
        }
    }
}

/// Inside the corner the offset lines cross: the vertex becomes that bisected point.
void PlaceInsideCorner(const CornerC& oCorner, QpxDesignPointC& oVertex)
{
    // Without a crossing the vertex stays as the reference computed it.
    if (!oCorner.oBisected)
        return;
    PlaceOnTangent(oCorner, oVertex, oCorner.bForwardTangent);
    if (oCorner.bForwardTangent) {
        oVertex.m_eType = oCorner.bStart ? DPT_BBOP : DPT_BPF;
        return;
    }
    // At the end of a closed reference the record is already on the last element, so only an inner
    // vertex steps back by one.
    if (!oCorner.bEnd)
        oVertex.m_nSegmentIndex -= 1;
    oVertex.m_dSegmentStartChainage = oCorner.dChainage - oCorner.poBack->GetLength();
    oVertex.m_eType = oCorner.bEnd ? DPT_BEOP : DPT_BPB;
}

/// Outside the corner, the end of the back element's offset line.
std::unique_ptr<QpxDesignPointC> MakeBackAnglePoint(const CornerC& oCorner, const QpxDesignPointC& oVertex)
{
    auto poBackPoint = std::make_unique<QpxDesignPointC>(oVertex);
    // Shifting the tangent's start and then running its length arrives at the element's end moved
    // sideways, for a line and for an arc alike.
    const TangentC oShifted = Shift(oCorner.oBackLine, oCorner.dOffset);
    poBackPoint->m_eType = DPT_APB;
    poBackPoint->m_dChainage = oCorner.dChainage;
    poBackPoint->m_poSegment = oCorner.poBack;
    poBackPoint->m_nSegmentIndex = oVertex.m_nSegmentIndex - 1;
    // This relies on the vertex's record still being on the forward element, so ProcessAnglePoint
    // calls it before changing the vertex.
    poBackPoint->m_dSegmentStartChainage = oVertex.m_dSegmentStartChainage - oCorner.poBack->GetLength();
    // The copy drops the vertical kind, so that only the vertex itself can carry it.
    poBackPoint->m_eVerticalType = DPT_Undefined;
    poBackPoint->m_oPoint = GMP::Point3DC(oShifted.dX + oShifted.dLength * std::sin(oShifted.dBearing),
                                          oShifted.dY + oShifted.dLength * std::cos(oShifted.dBearing));
    return poBackPoint;
}

/// Outside the corner, where the offset lines meet. At a closed reference's start or end the vertex takes its
/// angle point's kind; at the end the two swap, so that the corner follows the end as the vertex's record.
std::unique_ptr<QpxDesignPointC> MakeOutsideBisectedPoint(const CornerC& oCorner, QpxDesignPointC& oVertex)
{
    auto poBisected = std::make_unique<QpxDesignPointC>(oVertex);
    PlaceOnTangent(oCorner, *poBisected, oCorner.bForwardTangent);
    if (oCorner.bForwardTangent) {
        poBisected->m_eType = DPT_BPF;
    } else {
        if (!oCorner.bEnd) {
            poBisected->m_nSegmentIndex = oVertex.m_nSegmentIndex - 1;
            poBisected->m_dSegmentStartChainage = oVertex.m_dSegmentStartChainage - oCorner.poBack->GetLength();
        }
        poBisected->m_eType = DPT_BPB;
    }
    if (oCorner.bEnd) {
        poBisected->m_eType = DPT_BEOP;
        oVertex.m_eType = DPT_APB;
        // The caller adds the returned point first and the vertex after it. Swapping the contents
        // puts the angle point at the end's chainage ahead of the corner, which lies beyond it on
        // the back tangent.
        std::swap(*poBisected, oVertex);
    } else if (oCorner.bStart) {
        // No swap at the start: the corner's foot lies before the start on the forward tangent, so
        // it already belongs ahead of the vertex.
        poBisected->m_eType = DPT_BBOP;
        oVertex.m_eType = DPT_APF;
    }
    return poBisected;
}

/// Moves a curve's start onto the arc it begins, and says whether the arc gets a middle point; none if the point
/// begins no arc.
std::optional<bool> MoveOntoArc(const QpxReference2DC& oReference, QpxDesignPointC& oPoint)
{
    switch (oPoint.m_eType) {
    case DPT_PCB: {
        const GMP::SegmentC* poArc = oReference.GetSegment(oPoint.m_nSegmentIndex + 1);
        if (!VERIFY(poArc != nullptr))
            return std::nullopt;
        // The record is still on the element before the arc. Its length must be added while
        // m_poSegment still points to that element.
        oPoint.m_dSegmentStartChainage += oPoint.m_poSegment->GetLength();
        oPoint.m_nSegmentIndex += 1;
        oPoint.m_poSegment = poArc;
        return false;
    }
    case DPT_BOP:
    case DPT_BOPX:
        if (IsArc(oPoint.m_poSegment))
            return true;
        // A plain start on something other than an arc begins no curve.
        if (oPoint.m_eType == DPT_BOP)
            return std::nullopt;
        oPoint.m_poSegment = oReference.GetSegment(0);
        if (!VERIFY(oPoint.m_poSegment != nullptr))
            return std::nullopt;
        // The first segment starts at the point's own chainage. Whether that segment is an arc is
        // checked by AddArcPoints.
        oPoint.m_nSegmentIndex = 0;
        oPoint.m_dSegmentStartChainage = oPoint.m_dChainage;
        return false;
    case DPT_PC: return true;
    default: return std::nullopt;
    }
}

/// The middle of an arc at an offset; none where the offset reaches the centre.
std::unique_ptr<QpxDesignPointC> MakeArcMiddle(const QpxDesignPointC& oPoint, const GMP::CircularArcC& oArc,
                                               double dOffset)
{
    double dAtOffset = dOffset;
    bool bInside = false;
    // The side of the offset decides whether it runs towards the centre: right of a clockwise arc,
    // left of an anticlockwise one. Offsets within the tolerance count as zero.
    if (CTT::IsGreaterEqual(dOffset, TOLERANCE))
        bInside = oArc.IsClockwise();
    else if (CTT::IsLessEqual(dOffset, -TOLERANCE))
        bInside = !oArc.IsClockwise();
    else
        dAtOffset = 0.0;
    // Towards the centre some radius must remain. Radius 50 leaves 40 at an inside offset of 10
    // and nothing at 50, where there is no middle point.
    if (bInside && !VERIFY(CTT::IsGreaterEqual(std::abs(oArc.GetRadius()) - std::abs(dAtOffset), TOLERANCE)))
        return nullptr;
    const double dHalf = oArc.GetLength() / 2.0;
    GMP::Point3DC oMiddle;
    if (!VERIFY(oArc.ComputePointAlongCurve(dHalf, dAtOffset, oMiddle) == GMP::GMP_OK))
        return nullptr;
    auto poMiddle = std::make_unique<QpxDesignPointC>(oPoint);
    // Half the length is measured along the reference and not along the offset arc, so oPoint must
    // stand at the arc's start.
    poMiddle->m_dChainage = oPoint.m_dChainage + dHalf;
    poMiddle->m_eType = DPT_MP;
    poMiddle->m_eVerticalType = DPT_Undefined;
    poMiddle->m_oPoint = oMiddle;
    return poMiddle;
}

} // namespace

void QpxDesignPointsManagerC::ComputeKeyPoints()
{
    // The design list holds plain pointers into the lists of points, so it is emptied before the
    // points it refers to are destroyed.
    m_vecDesignPoints.clear();
    m_vecKeyPoints.clear();
    auto* poReference = dynamic_cast<QpxReference2DC*>(m_poReferenceGeometry);
    if (!VERIFY(poReference != nullptr))
        return;
    double dChainage = poReference->GetStartChainage();
    std::uint32_t ePrevious = DPT_Undefined;
    const GMP::SegmentC* poPrevious = nullptr;
    const std::uint16_t usCount = poReference->GetSegmentCount();
    const bool bArea = poReference->GetKind() == RK_Area2D || poReference->GetKind() == RK_Area3D;
    // One step more than there are segments, because the last segment's end is a vertex too.
    for (std::uint32_t nPosition = 0; nPosition <= usCount; ++nPosition) {
        GMP::Point3DC oPoint;
        const int nResult = poReference->ComputePoint(dChainage, m_dOffset, oPoint);
        // The reference keeps only its latest result, so the record is copied before another
        // ComputePoint call replaces it.
        const QpxDesignPointC oComputed = poReference->GetDesignPoint();
        // poForward becomes the element that leaves this vertex. The record names it directly
        // except in these three cases, where its segment is another one.
        const GMP::SegmentC* poForward = oComputed.m_poSegment;
        if (oComputed.m_eType == DPT_PCB)
            poForward = poReference->GetSegment(oComputed.m_nSegmentIndex + 1);
        else if (oComputed.m_eType == DPT_BOPX)
            poForward = poReference->GetSegment(0);
        else if (oComputed.m_eType == DPT_EOPX)
            poForward = poReference->GetSegment(usCount - 1);
        // A vertex that cannot be computed adds no points, yet chainage and previous element still
        // move on, so the later vertices keep their places.
        if (VERIFY(nResult == 0 && oComputed.m_eError == DPE_None)) {
            auto poVertex = std::make_unique<QpxDesignPointC>(oComputed);
            // An arc whose start was not an ordinary one gets its own type of end. With that type
            // it no longer counts as a corner in the test below.
            if (poVertex->m_eType == DPT_PT && poPrevious != nullptr && VERIFY(IsArc(poPrevious)) &&
                (ePrevious == DPT_BOPX || ePrevious == DPT_PCB || ePrevious == DPT_Invalid))
                poVertex->m_eType = DPT_PTF;
            if (poPrevious != nullptr &&
                (poVertex->m_eType == DPT_AP || poVertex->m_eType == DPT_PC || poVertex->m_eType == DPT_PT)) {
                ProcessAnglePoint(poPrevious, poForward, *poVertex, dChainage, m_dOffset);
            } else if (bArea && usCount > 0) {
                // An area closes on itself, so its start and its end are both the corner between
                // the last segment and the first.
                if (poVertex->m_eType == DPT_BOP)
                    ProcessAnglePoint(poReference->GetSegment(usCount - 1), poVertex->m_poSegment, *poVertex, dChainage,
                                      m_dOffset);
                else if (poVertex->m_eType == DPT_EOP)
                    ProcessAnglePoint(poVertex->m_poSegment, poReference->GetSegment(0), *poVertex, dChainage,
                                      m_dOffset);
            }
            m_vecKeyPoints.push_back(std::move(poVertex));
            // Takes the record as computed, because the vertex may have been given another type or
            // another segment by now.
            AddArcPoints(oComputed, m_dOffset);
        }
        if (nPosition < usCount) {
            if (!VERIFY(poForward != nullptr))
                break;
            dChainage += poForward->GetLength();
        }
        ePrevious = oComputed.m_eType;
        poPrevious = poForward;
    }
    // Filtering waits until here because the types are settled only once each corner has been
    // worked out.
    std::erase_if(m_vecKeyPoints, [&](const auto& poPoint) { return !poPoint->HasType(m_uHorizontalTypes); });
    ComputeVerticalPoints();
}

// Works out what a kinked vertex becomes at the offset. Inside the corner a single bisected point
// replaces it. Outside an inner corner up to three points result, in this order: the back angle
// point, the bisected point, and the vertex as forward angle point. The first two are added to the
// key points here, the vertex by the caller afterwards.
void QpxDesignPointsManagerC::ProcessAnglePoint(const GMP::SegmentC* poBack, const GMP::SegmentC* poForward,
                                                QpxDesignPointC& oVertex, double dChainage, double dOffset)
{
    if (!VERIFY(poBack != nullptr && poForward != nullptr))
        return;
    if (!VERIFY((IsLine(poBack) || IsArc(poBack)) && (IsLine(poForward) || IsArc(poForward))))
        return;
    CornerC oCorner{poBack, poForward, MakeTangent(*poBack, true), MakeTangent(*poForward, false)};
    // Positive where the alignment turns right.
    const double dDeflection = MAT::AngleDifference(oCorner.oForwardLine.dBearing, oCorner.oBackLine.dBearing);
    const double dTurn = std::abs(dDeflection);
    const bool bZeroOffset = !CTT::IsGreaterEqual(std::abs(dOffset), TOLERANCE);
    // A turn of t radians parts the two offset ends by about |dOffset|·t. At offset 5 the limit is
    // 0.01 / 5 = 0.002 radians, below which they lie less than 0.01 apart. A zero offset would
    // divide by zero.
    const double dSmall = bZeroOffset ? 0.0 : 0.01 / std::abs(dOffset);
    constexpr double STRAIGHT = 0.01 / 2000.0;
    const bool bSmall = !bZeroOffset && (!CTT::IsGreaterEqual(dTurn, dSmall) ||
                                         !CTT::IsGreaterEqual(std::abs(dTurn - MAT::PI), dSmall));
    const bool bStraight = !CTT::IsGreaterEqual(dTurn, STRAIGHT);
    // A turn by half a circle makes the offset tangents parallel again, so they have no corner to
    // find.
    const bool bReversal = !bStraight && !CTT::IsGreaterEqual(std::abs(dTurn - MAT::PI), STRAIGHT);
    if (bZeroOffset || bSmall || bStraight || bReversal) {
        ClassifyPlainVertex(oVertex, poBack, dChainage, bStraight, m_bUseForwardTangent);
        return;
    }
    // The offset lies outside when it is on the side away from the turn: a deflection of +0.5 with
    // offset -5, or of -0.5 with offset +5.
    const bool bOutside = (CTT::IsGreaterEqual(dDeflection, 0.0) && !CTT::IsGreaterEqual(dOffset, 0.0)) ||
                          (!CTT::IsGreaterEqual(dDeflection, 0.0) && CTT::IsGreaterEqual(dOffset, 0.0));
    oCorner.oBisected = FindBisectedPoint(*poBack, *poForward, dOffset);
    oCorner.dChainage = dChainage;
    oCorner.dOffset = dOffset;
    oCorner.bStart = oVertex.m_eType == DPT_BOP;
    oCorner.bEnd = oVertex.m_eType == DPT_EOP;
    // The start can only be measured along the first element and the end only along the last. The
    // setting decides for the vertices between them.
    oCorner.bForwardTangent = oCorner.bStart || (!oCorner.bEnd && m_bUseForwardTangent);
    if (!bOutside) {
        PlaceInsideCorner(oCorner, oVertex);
        return;
    }
    const bool bInner = !oCorner.bStart && !oCorner.bEnd;
    // At a closed reference's start or end the vertex itself serves as the angle point, so no
    // extra one is made.
    if (bInner)
        m_vecKeyPoints.push_back(MakeBackAnglePoint(oCorner, oVertex));
    if (oCorner.oBisected)
        m_vecKeyPoints.push_back(MakeOutsideBisectedPoint(oCorner, oVertex));
    if (bInner) {
        // Changed only after both companion points have copied the vertex and counted back from
        // its index.
        oVertex.m_eType = DPT_APF;
        oVertex.m_poSegment = poForward;
    }
}

// Takes the point by value, since MoveOntoArc rewrites it to stand on the arc.
void QpxDesignPointsManagerC::AddArcPoints(QpxDesignPointC oPoint, double dOffset)
{
    auto* poReference = dynamic_cast<QpxReference2DC*>(m_poReferenceGeometry);
    if (!VERIFY(oPoint.m_poSegment != nullptr && poReference != nullptr))
        return;
    const std::optional<bool> obMiddle = MoveOntoArc(*poReference, oPoint);
    if (!obMiddle)
        return;
    if (!IsArc(oPoint.m_poSegment)) {
        VERIFY(false);
        return;
    }
    const auto& oArc = static_cast<const GMP::CircularArcC&>(*oPoint.m_poSegment);
    auto poCentre = std::make_unique<QpxDesignPointC>(oPoint);
    // The centre point keeps the chainage and segment of the arc's start. SetCurrentPoint later
    // reads the radius from that segment.
    poCentre->m_eType = DPT_RP;
    poCentre->m_eVerticalType = DPT_Undefined;
    poCentre->m_oPoint = oArc.GetCentre();
    m_vecKeyPoints.push_back(std::move(poCentre));
    if (!*obMiddle)
        return;
    if (auto poMiddle = MakeArcMiddle(oPoint, oArc, dOffset))
        m_vecKeyPoints.push_back(std::move(poMiddle));
}

} // namespace QPX
