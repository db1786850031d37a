#pragma once

#include "GMP_Geometry.hpp"

#include <array>
#include <optional>

namespace GMP {

/// One face of a terrain model, counter-clockwise in plan, with a tag for each corner.
struct TriangleC {
    std::array<CoordC, 3> aoCorners;
    std::array<std::uint32_t, 3> aulTags{};

    TriangleC() = default;
    TriangleC(const CoordC& oFirst, const CoordC& oSecond, const CoordC& oThird) : aoCorners{oFirst, oSecond, oThird} {}

    Point3DC GetVertex(std::size_t ulIndex) const { return Point3DC(aoCorners.at(ulIndex)); }
    /// In plan, edges included. A triangle without area contains nothing.
    bool Contains(double dX, double dY) const;
    /// Undefined outside the triangle.
    double GetHeight(double dX, double dY) const;
    /// The direction in which water runs off; undefined on a level face.
    double GetFlowDirection() const;
    /// The fall per metre in that direction, never negative.
    double GetFlowRatio() const;
};

/// Triangles as they were added, unshared and in order, slivers included. The first query after a change builds a
/// search tree.
class TerrainModelC : public GeometryBaseC {
public:
    /// Refuses a triangle with an undefined coordinate.
    StatusE AddTriangle(const TriangleC& oTriangle);
    void Reserve(std::size_t ulCount) { m_aoTriangles.reserve(ulCount); }
    std::size_t GetTriangleCount() const { return m_aoTriangles.size(); }
    const std::vector<TriangleC>& GetTriangles() const { return m_aoTriangles; }

    /// The triangle under a plan position; of several, the one added first.
    std::optional<TriangleC> FindTriangle(double dX, double dY) const;
    /// Undefined off the model.
    double GetHeight(double dX, double dY) const;

    GeometryTypeE GetGeometryType() const override { return GT_TerrainModel; }
    bool IsEmpty() const override { return m_aoTriangles.empty(); }
    void SetEmpty() override;
    ExtentC GetExtent() const override { return m_oExtent; }
    GeometryPtrC CloneGeometry() const override;

private:
    class IndexC;

    std::vector<TriangleC> m_aoTriangles;
    ExtentC m_oExtent;
    mutable std::shared_ptr<const IndexC> m_spIndex;
};

} // namespace GMP
