#pragma once

#include "GMP_SpatialReference.hpp"

#include <vector>

namespace GMP {

class GeometryBaseC;
using GeometryC = GeometryBaseC;
using GeometryPtrC = RefCountPtrC<GeometryBaseC>;

/// Base of all geometry. Every geometry starts empty, can be copied, and has a spatial reference.
class GeometryBaseC : public RefCountC {
public:
    /// Stored in jobs.
    enum GeometryTypeE {
        GT_Unknown = 0,
        GT_Point = 1,
        GT_Multipoint = 2,
        GT_Path = 3,
        GT_Polyline2D = 4,
        GT_Polyline3D = 5,
        GT_Area2D = 6,
        GT_Area3D = 7,
        GT_LineSegment = 8,
        GT_CircularArcSegment = 9,
        GT_ClothoidSegment = 10,
        GT_Parabola2Segment = 11,
        GT_Parabola3Segment = 12,
        GT_MultipointCurveSegment = 13,
        GT_TerrainModel = 15,
        GT_BlossSegment = 19,
        GT_Plane = 20 ///< never stored
    };

    virtual GeometryTypeE GetGeometryType() const = 0;
    virtual bool IsEmpty() const = 0;
    /// Keeps the spatial reference.
    virtual void SetEmpty() = 0;
    virtual ExtentC GetExtent() const = 0;
    /// A deep copy.
    virtual GeometryPtrC CloneGeometry() const = 0;

    /// Never null.
    SpatialReferencePtrC GetSpatialReference() const;
    /// Leaves the coordinates as they are. Null means the default.
    virtual StatusE SetSpatialReference(const SpatialReferencePtrC& spReference);
    bool IsGeographic() const { return m_spReference && m_spReference->IsGeographic(); }
    /// Converts the coordinates into another reference; on failure nothing changes. Points, lines, arcs, multipoint
    /// curves and chains of these can be converted; anything can go from one grid to the same.
    StatusE Project(const SpatialReferencePtrC& spTarget);

protected:
    /// Does the work of Project where the coordinates really change; the reference is set afterwards.
    virtual StatusE ConvertTo(const SpatialReferencePtrC& spTarget);

private:
    SpatialReferencePtrC m_spReference;
};

/// A point of which each coordinate may be undefined on its own. Infinite values are taken as undefined.
class Point3DC : public GeometryBaseC {
public:
    Point3DC() = default;
    Point3DC(double dX, double dY, double dZ = GetNullValue()) { Set(dX, dY, dZ); }
    explicit Point3DC(const CoordC& oCoord) { Set(oCoord.dX, oCoord.dY, oCoord.dZ); }

    double GetX() const { return m_oCoord.dX; }
    double GetY() const { return m_oCoord.dY; }
    double GetZ() const { return m_oCoord.dZ; }
    const CoordC& GetCoord() const { return m_oCoord; }
    void SetX(double dX) { Set(dX, GetY(), GetZ()); }
    void SetY(double dY) { Set(GetX(), dY, GetZ()); }
    void SetZ(double dZ) { Set(GetX(), GetY(), dZ); }
    void Set(double dX, double dY, double dZ);

    bool HasPlanPosition() const { return !IsUndefined(GetX()) && !IsUndefined(GetY()); }
    bool HasHeight() const { return !IsUndefined(GetZ()); }

    /// The job point that this one was taken from; 0 for none.
    std::int64_t GetJobPointId() const { return m_lJobPointId; }
    void SetJobPointId(std::int64_t lId) { m_lJobPointId = lId; }

    /// The plan distance; undefined if either point has no plan position.
    double GetClosestDistance(const Point3DC& oOther) const;
    /// The direction towards the other in [0, 2π); undefined if the two coincide in plan.
    double GetDirectionTo(const Point3DC& oOther) const;
    /// The same within POSITION_TOLERANCE. Heights count only where both have one. Two empty points are equal.
    bool operator==(const Point3DC& oOther) const;

    GeometryTypeE GetGeometryType() const override { return GT_Point; }
    /// No coordinate at all is defined.
    bool IsEmpty() const override;
    void SetEmpty() override;
    ExtentC GetExtent() const override;
    GeometryPtrC CloneGeometry() const override;

protected:
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;

private:
    CoordC m_oCoord;
    std::int64_t m_lJobPointId = 0;
};

/// Anything with a start, an end and a length: a segment or a chain of them.
class CurveC : public GeometryBaseC {
public:
    using StrokeT = std::vector<CoordC>;

    /// The plan length: 0 when empty, undefined in geographic coordinates.
    virtual double GetLength() const = 0;
    virtual const Point3DC& GetFromPoint() const = 0;
    virtual const Point3DC& GetToPoint() const = 0;
    /// In [0, 2π); undefined where the curve has none.
    virtual double GetStartDirection() const = 0;
    virtual double GetEndDirection() const = 0;
    /// GMP_OK if the curve is not empty and can be computed with.
    virtual StatusE Validate() const = 0;
    bool IsValid() const { return Validate() == GMP_OK; }

    /// For drawing only: chords that stay within the tolerance of the curve, one stroke for each path.
    virtual std::vector<StrokeT> Flatten(double dTolerance) const = 0;
};

} // namespace GMP
