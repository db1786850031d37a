#pragma once

#include "GMP_Segment.hpp"

namespace GMP {

/// A segment that starts within this distance of the last one's end continues its path.
inline constexpr double JOIN_TOLERANCE = 0.005;

/// What paths and polycurves share: segments in order. Copies are deep.
class ChainC : public CurveC {
public:
    virtual std::size_t GetSegmentCount() const = 0;
    /// The chain's own segment, not a copy; null if out of range.
    virtual SegmentPtrC GetSegment(std::size_t ulIndex) const = 0;
    virtual std::vector<SegmentPtrC> GetSegments() const = 0;

    bool IsEmpty() const override { return GetSegmentCount() == 0; }
    ExtentC GetExtent() const override;
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;
    /// Gaps add nothing.
    double GetLength() const override;
    const Point3DC& GetFromPoint() const override;
    const Point3DC& GetToPoint() const override;
    double GetStartDirection() const override;
    double GetEndDirection() const override;
    StatusE Validate() const override;

protected:
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;
};

/// A run of segments that belong together. Whoever fills a path directly vouches that they join.
class PathC : public ChainC {
public:
    PathC() = default;
    PathC(const PathC& oOther);
    PathC& operator=(const PathC& oOther);

    /// Appends a copy. Length 0 is accepted, an empty segment is not.
    StatusE AddSegment(const SegmentC& oSegment);

    std::size_t GetSegmentCount() const override { return m_aspSegments.size(); }
    SegmentPtrC GetSegment(std::size_t ulIndex) const override;
    std::vector<SegmentPtrC> GetSegments() const override { return m_aspSegments; }
    GeometryTypeE GetGeometryType() const override { return GT_Path; }
    void SetEmpty() override { m_aspSegments.clear(); }
    GeometryPtrC CloneGeometry() const override;
    std::vector<StrokeT> Flatten(double dTolerance) const override;

private:
    std::vector<SegmentPtrC> m_aspSegments;
};

/// Paths in order, with gaps between them. Segment indexes run through all paths.
class PolycurveC : public ChainC {
public:
    /// An empty polyline or area of the type; null for any other type.
    static RefCountPtrC<PolycurveC> CreateOfType(GeometryTypeE eType);

    /// Appends a copy to the last path, or to a new one if it does not join.
    StatusE AddSegment(const SegmentC& oSegment);
    /// Appends a copy of the path and returns that copy, which stays in place while further paths are added.
    PathC& AddPath(const PathC& oPath = {});
    /// Appends copies of the other's segments.
    StatusE Append(const ChainC& oOther);

    std::size_t GetPathCount() const { return m_aspPaths.size(); }
    /// The polycurve's own path; null if out of range.
    RefCountPtrC<PathC> GetPath(std::size_t ulIndex) const;
    const std::vector<RefCountPtrC<PathC>>& GetPaths() const { return m_aspPaths; }

    std::size_t GetSegmentCount() const override;
    SegmentPtrC GetSegment(std::size_t ulIndex) const override;
    std::vector<SegmentPtrC> GetSegments() const override;
    void SetEmpty() override { m_aspPaths.clear(); }
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;
    std::vector<StrokeT> Flatten(double dTolerance) const override;

protected:
    PolycurveC() = default;
    PolycurveC(const PolycurveC& oOther);
    PolycurveC& operator=(const PolycurveC& oOther);

private:
    std::vector<RefCountPtrC<PathC>> m_aspPaths;
};

/// A line without a profile. Its points keep their heights.
class Polyline2DC : public PolycurveC {
public:
    GeometryTypeE GetGeometryType() const override { return GT_Polyline2D; }
    GeometryPtrC CloneGeometry() const override;
};

/// A line with a profile. IsEmpty and SetEmpty concern the plan alone.
class Polyline3DC : public PolycurveC {
public:
    /// x is the distance from the line's start, y the height. It may be shorter or longer than the plan.
    Polyline2DC& GetVerticalAlignment() { return m_oProfile; }
    const Polyline2DC& GetVerticalAlignment() const { return m_oProfile; }

    GeometryTypeE GetGeometryType() const override { return GT_Polyline3D; }
    GeometryPtrC CloneGeometry() const override;

private:
    Polyline2DC m_oProfile;
};

/// A boundary; a path that is not closed counts as closed by a straight.
class Area2DC : public PolycurveC {
public:
    /// The plan area, never negative; a path that runs the other way round is a hole. Undefined if not valid.
    double GetArea() const;

    GeometryTypeE GetGeometryType() const override { return GT_Area2D; }
    GeometryPtrC CloneGeometry() const override;
};

class Area3DC : public Area2DC {
public:
    GeometryTypeE GetGeometryType() const override { return GT_Area3D; }
    GeometryPtrC CloneGeometry() const override;
};

} // namespace GMP
