#pragma once

#include "MAT_Angle.hpp"
#include "UTL_Undefined.hpp"

namespace MAT {

enum ResultE {
    MAT_OK = 0,
    MAT_Refused = 6,
    MAT_HeightOnly = 9,
    MAT_PlanOnly = 10,
    MAT_PlanAndHeight = 11,
    MAT_SamePosition = 14,
    MAT_Distinct = 15,
    MAT_NotComparable = 16,
    MAT_DifferentSystems = 21 ///< for callers whose positions carry a system: convert them and try again
};

/// A grid position; the height, or the plan position, may be undefined.
struct PositionC {
    double dNorth = GetNullValue();
    double dEast = GetNullValue();
    double dHeight = GetNullValue();

    bool HasPlanPosition() const { return !IsUndefined(dNorth) && !IsUndefined(dEast); }
    bool HasHeight() const { return !IsUndefined(dHeight); }
};

/// What the positions do not give stays undefined.
struct InverseC {
    /// MAT_HeightOnly, MAT_PlanOnly, MAT_PlanAndHeight, MAT_SamePosition (in plan: no bearing) or MAT_Refused.
    ResultE eResult = MAT_Refused;
    double dBearing = GetNullValue();
    double dZenithAngle = GetNullValue();
    double dSlopeDistance = GetNullValue();
    double dHorizontalDistance = GetNullValue();
    double dHeightDifference = GetNullValue();

    bool HasBearing() const { return eResult == MAT_PlanOnly || eResult == MAT_PlanAndHeight; }
};

InverseC ComputeInverse(const PositionC& oFrom, const PositionC& oTo);

/// Without a height difference the point has no height.
PositionC ComputePolarPoint(const PositionC& oFrom, double dBearing, double dHorizontalDistance,
                            double dHeightDifference = GetNullValue());

/// One pointing of a total station.
struct PolarC {
    double dHz = GetNullValue();
    double dV = GetNullValue();
    double dSlopeDistance = GetNullValue();

    bool IsFaceTwo() const { return WrapAngle(dV) > PI; }
};

/// The same pointing in the other face.
inline PolarC ChangeFace(const PolarC& oPolar)
{
    return {WrapAngle(oPolar.dHz + PI), WrapAngle(-oPolar.dV), oPolar.dSlopeDistance};
}

inline PolarC ToFaceOne(const PolarC& oPolar)
{
    return oPolar.IsFaceTwo() ? ChangeFace(oPolar) : oPolar;
}

/// From the reflector to the point that is meant, as seen from the instrument. An undefined offset is 0.
struct TargetOffsetsC {
    double dLength = 0.0; ///< horizontally, away from the instrument
    double dRight = 0.0;
    double dUp = 0.0;
};

/// Turns a pointing at the reflector into one at the offset point, in the same face. MAT_Refused, with the pointing
/// unchanged, if it has no distance or the point is the instrument itself.
ResultE ReduceTargetOffsets(PolarC& oPolar, const TargetOffsetsC& oOffsets);

} // namespace MAT
