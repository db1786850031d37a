/*
 * Derives differences, products, lengths and directions from coordinate triples; where a direction
 * has no meaning, the result is undefined.
 */
#include "GMP_Vector3D.hpp"

#include "GMP_Geometry.hpp"
#include "MAT_Angle.hpp"

#include <cmath>

namespace GMP {

Vector3DC Vector3DC::Between(const Point3DC& oFrom, const Point3DC& oTo)
{
    return Between(oFrom.GetCoord(), oTo.GetCoord());
}

Vector3DC Vector3DC::Between(const CoordC& oFrom, const CoordC& oTo)
{
    return {oTo.dX - oFrom.dX, oTo.dY - oFrom.dY, oTo.dZ - oFrom.dZ};
}

Vector3DC Vector3DC::Cross(const Vector3DC& oOther) const
{
    return {dY * oOther.dZ - dZ * oOther.dY, dZ * oOther.dX - dX * oOther.dZ, dX * oOther.dY - dY * oOther.dX};
}

double Vector3DC::GetLength() const
{
    return std::hypot(dX, dY, dZ);
}

Vector3DC Vector3DC::Normalised() const
{
    const double dLength = GetLength();
    // The negated comparison also catches a NaN length, which a plain test for zero would let
    // through.
    if (!(dLength > 0.0) || !IsFinite(dLength))
        return {UNDEFINED, UNDEFINED, UNDEFINED};
    return *this * (1.0 / dLength);
}

double Vector3DC::GetAzimuth() const
{
    if (!IsDefined() || (dX == 0.0 && dY == 0.0))
        return UNDEFINED;
    // With dX as first argument the angle counts from the dY axis towards dX: (1, 0) gives π/2.
    return MAT::WrapAngle(std::atan2(dX, dY));
}

double Vector3DC::GetZenithAngle() const
{
    if (!IsDefined() || (dX == 0.0 && dY == 0.0 && dZ == 0.0))
        return UNDEFINED;
    return std::atan2(std::hypot(dX, dY), dZ);
}

} // namespace GMP
