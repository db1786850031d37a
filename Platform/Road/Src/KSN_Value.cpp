/*
 * Stateless geometry on points: distance and direction from one to another, and back from a
 * direction and offsets to a point.
 */
#include "KSN_Value.hpp"

#include "MAT_Angle.hpp"

namespace KSN {

ValueC NormaliseAngle(ValueC oAngle)
{
    return MAT::WrapAngle(oAngle.GetDbl());
}

InverseC ComputeInverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    return {oFrom.GetClosestDistance(oTo), oFrom.GetDirectionTo(oTo)};
}

GMP::Point3DC GetPointAt(const GMP::Point3DC& oBase, ValueC oDirection, ValueC oAlong, ValueC oAcross)
{
    const double dCos = std::cos(oDirection.GetDbl());
    const double dSin = std::sin(oDirection.GetDbl());
    // Positive across lies to the right of the direction, with angles counted from x towards y:
    // direction 0, along 3, across 2 gives x + 3, y - 2.
    GMP::Point3DC oPoint(oBase.GetX() + (oAlong * dCos + oAcross * dSin).GetDbl(),
                         oBase.GetY() + (oAlong * dSin - oAcross * dCos).GetDbl(), oBase.GetZ());
    if (!oPoint.HasPlanPosition())
        return {};
    // The constructor was given coordinates only, so the base's reference must be carried over.
    oPoint.SetSpatialReference(oBase.GetSpatialReference());
    return oPoint;
}

} // namespace KSN
