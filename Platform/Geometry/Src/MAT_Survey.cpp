/*
 * Converts between positions and polar values: the inverse between two points, a point from
 * bearing and distance, and a measurement corrected for target offsets. Bearings turn clockwise
 * from north, and vertical angles count from the upward vertical. An undefined height passes
 * through the arithmetic, so plan results survive without it.
 */
#include "MAT_Survey.hpp"

#include <cmath>

namespace MAT {
namespace {

/// Below this plan distance the rounding of the coordinates would decide the bearing.
constexpr double SAME_POSITION = 1e-6;

double OrZero(double dValue)
{
    return IsUndefined(dValue) ? 0.0 : dValue;
}

} // namespace

InverseC ComputeInverse(const PositionC& oFrom, const PositionC& oTo)
{
    const double dNorth = oTo.dNorth - oFrom.dNorth;
    const double dEast = oTo.dEast - oFrom.dEast;
    InverseC oInverse;
    oInverse.dHeightDifference = oTo.dHeight - oFrom.dHeight;
    const bool bHeights = !IsUndefined(oInverse.dHeightDifference);
    if (IsUndefined(dNorth) || IsUndefined(dEast)) {
        oInverse.eResult = bHeights ? MAT_HeightOnly : MAT_Refused;
        return oInverse;
    }

    oInverse.dHorizontalDistance = std::hypot(dNorth, dEast);
    oInverse.dSlopeDistance = std::hypot(oInverse.dHorizontalDistance, oInverse.dHeightDifference);
    // The distances are already set here, so two points on one vertical still report their slope
    // distance but get no bearing.
    if (oInverse.dHorizontalDistance < SAME_POSITION) {
        oInverse.eResult = MAT_SamePosition;
        return oInverse;
    }
    oInverse.eResult = bHeights ? MAT_PlanAndHeight : MAT_PlanOnly;
    oInverse.dBearing = WrapAngle(std::atan2(dEast, dNorth));
    oInverse.dZenithAngle = std::atan2(oInverse.dHorizontalDistance, oInverse.dHeightDifference);
    return oInverse;
}

PositionC ComputePolarPoint(const PositionC& oFrom, double dBearing, double dHorizontalDistance,
                            double dHeightDifference)
{
    return {oFrom.dNorth + dHorizontalDistance * std::cos(dBearing),
            oFrom.dEast + dHorizontalDistance * std::sin(dBearing), oFrom.dHeight + dHeightDifference};
}

ResultE ReduceTargetOffsets(PolarC& oPolar, const TargetOffsetsC& oOffsets)
{
    const PolarC oFaceOne = ToFaceOne(oPolar);
    // Offsets are applied in face one, along and across the plan direction to the target. A level
    // sight of 10 m with 10 m to the right turns the direction by π/4 and gives 14.142 m.
    const double dAhead = oFaceOne.dSlopeDistance * std::sin(oFaceOne.dV) + OrZero(oOffsets.dLength);
    const double dUp = oFaceOne.dSlopeDistance * std::cos(oFaceOne.dV) + OrZero(oOffsets.dUp);
    const double dRight = OrZero(oOffsets.dRight);
    const double dHorizontal = std::hypot(dAhead, dRight);
    const PolarC oReduced{WrapAngle(oFaceOne.dHz + std::atan2(dRight, dAhead)), std::atan2(dHorizontal, dUp),
                          std::hypot(dHorizontal, dUp)};
    // The negated form also refuses undefined distances, and oPolar is still untouched at this
    // point.
    if (!(oPolar.dSlopeDistance > 0.0 && oReduced.dSlopeDistance >= SAME_POSITION) || IsUndefined(oReduced.dHz))
        return MAT_Refused;
    oPolar = oPolar.IsFaceTwo() ? ChangeFace(oReduced) : oReduced;
    return MAT_OK;
}

} // namespace MAT
