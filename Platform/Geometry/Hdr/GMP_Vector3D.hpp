#pragma once

#include "GMP_Types.hpp"

namespace GMP {

class Point3DC;

/// A vector in space: x east, y north, z up.
struct Vector3DC {
    double dX = 0.0;
    double dY = 0.0;
    double dZ = 0.0;

    /// From the first point to the second; undefined where a coordinate of either is.
    static Vector3DC Between(const Point3DC& oFrom, const Point3DC& oTo);
    static Vector3DC Between(const CoordC& oFrom, const CoordC& oTo);

    Vector3DC operator+(const Vector3DC& oOther) const { return {dX + oOther.dX, dY + oOther.dY, dZ + oOther.dZ}; }
    Vector3DC operator-(const Vector3DC& oOther) const { return {dX - oOther.dX, dY - oOther.dY, dZ - oOther.dZ}; }
    Vector3DC operator-() const { return {-dX, -dY, -dZ}; }
    Vector3DC operator*(double dFactor) const { return {dX * dFactor, dY * dFactor, dZ * dFactor}; }
    double Dot(const Vector3DC& oOther) const { return dX * oOther.dX + dY * oOther.dY + dZ * oOther.dZ; }
    Vector3DC Cross(const Vector3DC& oOther) const;
    double GetLength() const;
    /// Of unit length; undefined for the zero vector.
    Vector3DC Normalised() const;
    bool IsDefined() const { return !IsUndefined(dX) && !IsUndefined(dY) && !IsUndefined(dZ); }

    /// The bearing of the plan projection, clockwise from +y, in [0, 2π); undefined for a vertical vector.
    double GetAzimuth() const;
    /// The angle from +z, in [0, π]; undefined for the zero vector.
    double GetZenithAngle() const;
};

} // namespace GMP
