#pragma once

#include "GMP_Geometry.hpp"
#include "GMP_Vector3D.hpp"

namespace GMP {

class MultipointC;

/// An endless plane: a point in it and a unit normal. It starts empty. The sign of the normal is the caller's: the
/// plane reports it as given. Subclasses may give the distances a sign.
class PlaneC : public GeometryBaseC {
public:
    /// How GetClosestDistance measures.
    enum DistanceModeE {
        eVertical = 0, ///< along the plumb line: the height of the point above or below the plane
        e3D = 2        ///< perpendicular to the plane
    };

    PlaneC() = default;
    PlaneC(const PlaneC&) = default;
    PlaneC& operator=(const PlaneC&) = default;
    ~PlaneC() override;

    /// The plane through the point with the normal, which need not have unit length. The plane takes the point's
    /// spatial reference. Refused, leaving the plane as it was, for a point without all three coordinates or a normal
    /// that is zero or undefined.
    StatusE Create(const Point3DC& oPoint, const Vector3DC& oNormal);

    /// GMP_Empty for an empty plane.
    StatusE QueryNormal(Vector3DC& oNormal) const;
    /// The point through which it was created; empty for an empty plane.
    const Point3DC& GetPlanePoint() const { return m_oPoint; }

    /// The perpendicular foot, which keeps the point's job point id.
    StatusE ProjectPointToPlane(const Point3DC& oPoint, Point3DC& oFoot) const;
    /// Always a magnitude here. The vertical distance of a plane within 1e-12 rad of the plumb line is refused
    /// (GMP_Misfit): the plumb line runs along it.
    virtual StatusE GetClosestDistance(const Point3DC& oPoint, double& dDistance, DistanceModeE eMode) const;
    /// Perpendicular, positive on the side to which the normal points. Here, where a loop over many points sees it.
    StatusE GetSignedDistance(const Point3DC& oPoint, double& dDistance) const
    {
        if (IsEmpty())
            return GMP_Empty;
        if (!oPoint.HasPlanPosition() || !oPoint.HasHeight())
            return GMP_InvalidArgument;
        dDistance = GetSignedDistance(oPoint.GetCoord());
        return GMP_OK;
    }
    /// The same for coordinates that the caller knows to be complete, of a plane that it knows not to be empty.
    double GetSignedDistance(const CoordC& oTo) const
    {
        const CoordC& oFrom = m_oPoint.GetCoord();
        return (oTo.dX - oFrom.dX) * m_oNormal.dX + (oTo.dY - oFrom.dY) * m_oNormal.dY +
               (oTo.dZ - oFrom.dZ) * m_oNormal.dZ;
    }

    GeometryTypeE GetGeometryType() const override { return GT_Plane; }
    bool IsEmpty() const override { return m_oPoint.IsEmpty(); }
    void SetEmpty() override;
    /// That of the plane point: a plane has no bounds.
    ExtentC GetExtent() const override;
    GeometryPtrC CloneGeometry() const override;

private:
    Point3DC m_oPoint;
    Vector3DC m_oNormal;
};

/// The least-squares plane through points: through their centroid, with the normal that minimises the sum of the
/// squared perpendicular distances. The normal is signed so that its largest component is positive. Refused
/// (GMP_InvalidArgument) for fewer than three points or a point without all three coordinates, and (GMP_Misfit)
/// for points that lie on one line within 1e-7 m. Works in differences from the first point, so grid coordinates
/// of 30,000,000 m keep their precision.
StatusE FitPlane(const std::vector<Point3DC>& aoPoints, PlaneC& oPlane);
/// The same through the enabled points of a multipoint, in their order, without copying them.
StatusE FitPlane(const MultipointC& oPoints, PlaneC& oPlane);

} // namespace GMP
