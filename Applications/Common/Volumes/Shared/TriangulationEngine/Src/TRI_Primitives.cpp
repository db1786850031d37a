/*
 * Plane geometry on a grid: node positions snap to whole multiples of EPSILON_1D, and sides,
 * distances, crossings and circles are worked out from those step counts. NodeC rounds on
 * construction, so the functions here subtract whole numbers and scale to lengths at the end.
 * LineC builds its intersection test on Side2D, asked first about this line's ends and then about
 * the other's. CircC keeps its circle relative to its first node and classifies points against it.
 * One step is the tolerance for both: a point closer than that counts as on the line or circle.
 */
#include "TRI_Primitives.hpp"

#include "TRI_Error.hpp"

#include <cmath>

namespace TRI {

namespace {

// Halves go away from zero on both sides: with a step of 1, 2.5 gives 3 and -2.5 gives -3. The
// step must be positive, because the sign of the result is taken from the value alone.
double CountSteps(double dValue, double dStep)
{
    return std::copysign(std::floor(std::fabs(dValue) / dStep + 0.5), dValue);
}

double CheckCoordinate(double dValue)
{
    // The comparison is negated so that NaN, which fails any comparison, is refused as well.
    if (!(std::fabs(dValue) <= MAX_COORDINATE))
        throw LogicalErrorC(EK_InvalidArgument);
    return dValue;
}

double Length(double dX, double dY)
{
    return std::sqrt(dX * dX + dY * dY);
}

// Twice the signed area in square steps, positive when A, B, C turn left: (0,0), (4,0), (0,3) give
// 12.
double CrossInSteps(const NodeC& oA, const NodeC& oB, const NodeC& oC)
{
    return (oB.GetStepsX() - oA.GetStepsX()) * (oC.GetStepsY() - oA.GetStepsY()) -
           (oB.GetStepsY() - oA.GetStepsY()) * (oC.GetStepsX() - oA.GetStepsX());
}

double DistanceInSteps(const NodeC& oA, const NodeC& oB)
{
    return Length(oB.GetStepsX() - oA.GetStepsX(), oB.GetStepsY() - oA.GetStepsY());
}

bool IsBeside(LineC::RelativePosition eSide)
{
    return eSide == LineC::LRP_Left || eSide == LineC::LRP_Right;
}

/// One end of a line is off the other line's carrier; this end is on it.
LineC::Intersection MeetAtOneEnd(LineC::RelativePosition eEnd)
{
    switch (eEnd) {
    case LineC::LRP_On: return LineC::LLI_TouchesTo;
    case LineC::LRP_OnStart:
    case LineC::LRP_OnEnd: return LineC::LLI_Connected;
    default: return LineC::LLI_NoIntersection;
    }
}

/// Both ends of a line are on the other line's carrier.
LineC::Intersection MeetCollinear(LineC::RelativePosition eFirst, LineC::RelativePosition eSecond)
{
    const auto Are = [&](LineC::RelativePosition eA, LineC::RelativePosition eB) {
        return (eFirst == eA && eSecond == eB) || (eFirst == eB && eSecond == eA);
    };
    if (Are(LineC::LRP_OnBefore, LineC::LRP_OnBefore) || Are(LineC::LRP_OnAfter, LineC::LRP_OnAfter))
        return LineC::LLI_NoIntersection;
    // The lines share just one end here, for example when this line stops where the other starts.
    // Are() ignores the order of the two ends, so the direction of this line does not matter.
    if (Are(LineC::LRP_OnBefore, LineC::LRP_OnStart) || Are(LineC::LRP_OnAfter, LineC::LRP_OnEnd))
        return LineC::LLI_Connected;
    return Are(LineC::LRP_OnStart, LineC::LRP_OnEnd) ? LineC::LLI_Identical : LineC::LLI_MultiIntersection;
}

} // namespace

double Round(double dValue, double dStep)
{
    if (!(dStep > 0.0))
        throw LogicalErrorC(EK_InvalidArgument);
    return dStep * CountSteps(dValue, dStep);
}

NodeC::NodeC(double dX, double dY, double dZ, std::int64_t lTag)
    : m_dStepsX(CountSteps(CheckCoordinate(dX), EPSILON_1D)), m_dStepsY(CountSteps(CheckCoordinate(dY), EPSILON_1D)),
      m_dZ(Round(CheckCoordinate(dZ))), m_lTag(lTag)
{
}

double Orient2D(const NodeC& oA, const NodeC& oB, const NodeC& oC)
{
    return CrossInSteps(oA, oB, oC) * EPSILON_1D * EPSILON_1D;
}

// Twice the area divided by the base is the height of P over the line, positive on the left. A and
// B must differ in plan, or the division is by zero.
double SignedDistance2D(const NodeC& oA, const NodeC& oB, const NodeC& oP)
{
    return CrossInSteps(oA, oB, oP) / DistanceInSteps(oA, oB) * EPSILON_1D;
}

double Distance2D(const NodeC& oA, const NodeC& oB)
{
    return DistanceInSteps(oA, oB) * EPSILON_1D;
}

double Distance3D(const NodeC& oA, const NodeC& oB)
{
    return Length(Distance2D(oA, oB), oB.GetZ() - oA.GetZ());
}

LineC::LineC(const NodeC& oN1, const NodeC& oN2) : m_oN1(oN1), m_oN2(oN2)
{
    if (oN1 == oN2)
        throw RuntimeErrorC(EK_InvalidFeature);
}

LineC::RelativePosition LineC::Side2D(const NodeC& oPoint) const
{
    const double dOffset = SignedDistance2D(m_oN1, m_oN2, oPoint);
    if (std::fabs(dOffset) >= EPSILON_1D)
        return dOffset > 0.0 ? LRP_Left : LRP_Right;
    // The ends come before LRP_On, because they would pass its distance test too.
    if (oPoint == m_oN1)
        return LRP_OnStart;
    if (oPoint == m_oN2)
        return LRP_OnEnd;

    const double dFromStart = Distance2D(m_oN1, oPoint);
    const double dFromEnd = Distance2D(m_oN2, oPoint);
    // Between the ends the two distances add up to the length; beyond an end the sum is too large
    // by twice the overshoot. A point 2 past the end of a line of length 10 gives 12 + 2 - 10 = 4.
    if (std::fabs(dFromStart + dFromEnd - Distance2D(m_oN1, m_oN2)) < EPSILON_1D)
        return LRP_On;
    return dFromStart > dFromEnd ? LRP_OnAfter : LRP_OnBefore;
}

LineC::Intersection LineC::Intersect2D(const LineC& oOther) const
{
    const RelativePosition eStart = oOther.Side2D(m_oN1);
    const RelativePosition eEnd = oOther.Side2D(m_oN2);
    if (!IsBeside(eStart) && !IsBeside(eEnd))
        return MeetCollinear(eStart, eEnd);
    if (!IsBeside(eStart) || !IsBeside(eEnd))
        return MeetAtOneEnd(IsBeside(eStart) ? eEnd : eStart);
    if (eStart == eEnd)
        return LLI_NoIntersection;

    // This line's ends are now known to lie on opposite sides of the other's carrier, but the
    // crossing may still miss the other line itself, so the test is repeated the other way round.
    const RelativePosition eOtherStart = Side2D(oOther.m_oN1);
    const RelativePosition eOtherEnd = Side2D(oOther.m_oN2);
    if (eOtherStart == LRP_On || eOtherEnd == LRP_On)
        return LLI_TouchedBy;
    // In a true crossing the sides swap. If this line runs from the left of the other to its
    // right, the other starts on the right of this one and ends on its left.
    return eOtherStart == eEnd && eOtherEnd == eStart ? LLI_SingleIntersection : LLI_NoIntersection;
}

std::optional<NodeC> LineC::IntersectHorizontalPlane(double dHeight, bool bExtrapolate) const
{
    // A level line has no single crossing point, even when it lies in the plane, and would divide
    // by zero below.
    if (m_oN1.GetZ() == m_oN2.GetZ())
        return std::nullopt;
    const double dLevel = Round(dHeight);
    // Fraction of the way from the first node to the second: heights 10 and 20 cut at 12.5 give
    // 0.25. Values outside 0 to 1 lie beyond the ends.
    const double dAlong = (dLevel - m_oN1.GetZ()) / (m_oN2.GetZ() - m_oN1.GetZ());
    if (!bExtrapolate && (dAlong < 0.0 || dAlong > 1.0))
        return std::nullopt;
    return NodeC(m_oN1.GetX() + dAlong * (m_oN2.GetX() - m_oN1.GetX()),
                 m_oN1.GetY() + dAlong * (m_oN2.GetY() - m_oN1.GetY()), dLevel);
}

CircC::CircC(const NodeC& oA, const NodeC& oB, const NodeC& oC) : m_dOriginX(oA.GetStepsX()), m_dOriginY(oA.GetStepsY())
{
    const double dBx = oB.GetStepsX() - m_dOriginX;
    const double dBy = oB.GetStepsY() - m_dOriginY;
    const double dCx = oC.GetStepsX() - m_dOriginX;
    const double dCy = oC.GetStepsY() - m_dOriginY;
    const double dCross = dBx * dCy - dBy * dCx;
    const double dSquareB = dBx * dBx + dBy * dBy;
    const double dSquareC = dCx * dCx + dCy * dCy;
    // The cross product over the length of AB is the height of C above AB, so less than one step
    // of height gives no circle. The test for zero also catches B equal to A, where both sides of
    // the second comparison are 0.
    if (dCross == 0.0 || dCross * dCross < dSquareB)
        return;
    // CountSteps needs a positive step, so the sign of the cross product is put back afterwards.
    // For B (4,0) and C (0,4) the centre is 64 / 32 = 2 in both directions.
    m_dCentreX = CountSteps(dSquareB * dCy - dSquareC * dBy, 2.0 * std::fabs(dCross)) * std::copysign(1.0, dCross);
    m_dCentreY = CountSteps(dSquareC * dBx - dSquareB * dCx, 2.0 * std::fabs(dCross)) * std::copysign(1.0, dCross);
    m_oRadius = Length(m_dCentreX, m_dCentreY);
}

CircC::PointPosition CircC::Position(const NodeC& oPoint) const
{
    if (!m_oRadius)
        return CP_NoCircle;
    const double dStepsOutside =
        Length(oPoint.GetStepsX() - m_dOriginX - m_dCentreX, oPoint.GetStepsY() - m_dOriginY - m_dCentreY) - *m_oRadius;
    if (dStepsOutside <= -1.0)
        return CP_Inside;
    return dStepsOutside >= 1.0 ? CP_Outside : CP_On;
}

} // namespace TRI
