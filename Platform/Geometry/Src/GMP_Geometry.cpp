/*
 * Gives geometries their spatial reference and points their coordinates, distances and comparison.
 * Project drives a change of reference: it lets the geometry's own ConvertTo recompute the
 * coordinates and then stores the new reference. Coordinates that are not finite become UNDEFINED
 * in Set, which marks them as missing.
 */
#include "GMP_Geometry.hpp"

#include "GMP_Numerics.hpp"
#include "MAT_Angle.hpp"

namespace GMP {
namespace {

constexpr double EARTH_RADIUS = 6378137.0;

double FiniteOrUndefined(double dValue)
{
    return IsFinite(dValue) ? dValue : UNDEFINED;
}

bool Agree(double dFirst, double dSecond, double dTolerance)
{
    return (IsUndefined(dFirst) && IsUndefined(dSecond)) || std::abs(dFirst - dSecond) <= dTolerance;
}

} // namespace

SpatialReferencePtrC GeometryBaseC::GetSpatialReference() const
{
    return m_spReference ? m_spReference : SpatialReferenceC::GetDefault();
}

StatusE GeometryBaseC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    m_spReference = spReference;
    return GMP_OK;
}

StatusE GeometryBaseC::Project(const SpatialReferencePtrC& spTarget)
{
    if (!spTarget)
        return GMP_BadSpatialReference;
    // Empty or already matching coordinates need only the new reference. ConvertTo must run first,
    // while the old reference still says what the coordinates mean; if it fails, the new one is
    // not stored here.
    if (!GetSpatialReference()->HasSameCoordinates(*spTarget) && !IsEmpty())
        if (const StatusE eStatus = ConvertTo(spTarget); eStatus != GMP_OK)
            return eStatus;
    return SetSpatialReference(spTarget);
}

StatusE GeometryBaseC::ConvertTo(const SpatialReferencePtrC&)
{
    return GMP_BadSpatialReference;
}

void Point3DC::Set(double dX, double dY, double dZ)
{
    m_oCoord = {FiniteOrUndefined(dX), FiniteOrUndefined(dY), FiniteOrUndefined(dZ)};
}

double Point3DC::GetClosestDistance(const Point3DC& oOther) const
{
    return VectorC::Between(m_oCoord, oOther.m_oCoord).GetLength();
}

double Point3DC::GetDirectionTo(const Point3DC& oOther) const
{
    const VectorC oStep = VectorC::Between(m_oCoord, oOther.m_oCoord);
    return oStep.GetLength() > POSITION_TOLERANCE ? MAT::WrapAngle(oStep.GetDirection()) : UNDEFINED;
}

bool Point3DC::operator==(const Point3DC& oOther) const
{
    // Geographic coordinates are compared in radians, so the tolerance is divided by the Earth's
    // radius: 1 m becomes 1.57e-7.
    const double dPlanTolerance = IsGeographic() ? POSITION_TOLERANCE / EARTH_RADIUS : POSITION_TOLERANCE;
    // A height missing on either side does not count as a difference.
    return Agree(GetX(), oOther.GetX(), dPlanTolerance) && Agree(GetY(), oOther.GetY(), dPlanTolerance) &&
           (!HasHeight() || !oOther.HasHeight() || Agree(GetZ(), oOther.GetZ(), POSITION_TOLERANCE));
}

bool Point3DC::IsEmpty() const
{
    return IsUndefined(GetX()) && IsUndefined(GetY()) && IsUndefined(GetZ());
}

void Point3DC::SetEmpty()
{
    m_oCoord = {};
    m_lJobPointId = 0;
}

ExtentC Point3DC::GetExtent() const
{
    ExtentC oExtent;
    oExtent.Add(m_oCoord);
    return oExtent;
}

GeometryPtrC Point3DC::CloneGeometry() const
{
    return MakeCounted<Point3DC>(*this);
}

StatusE Point3DC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    // A point with a height alone is not empty, so Project sends it here.
    if (!HasPlanPosition())
        return GMP_InvalidArgument;
    return GetSpatialReference()->Convert(m_oCoord, *spTarget) ? GMP_OK : GMP_BadSpatialReference;
}

} // namespace GMP
