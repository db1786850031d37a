#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace BEN {

/// A fingerprint of a set of triangles, whatever their order and the order of their corners: the count, and the sum
/// of a well mixed function of each triangle's corners. It needs no copy of the triangles, which would raise the
/// program's peak of memory that CutAndMeasure reports.
struct TriangleSumC {
    std::uint64_t ullCount = 0;
    std::uint64_t ullSum = 0;

    void Add(std::array<std::pair<double, double>, 3> aCorners)
    {
        std::ranges::sort(aCorners);
        std::uint64_t ullHash = 0;
        for (const auto& [dX, dY] : aCorners) {
            for (const double dCoordinate : {dX, dY}) {
                ullHash = (ullHash ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(dCoordinate))) *
                          0x9E3779B97F4A7C15ull;
                ullHash ^= ullHash >> 29;
            }
        }
        ++ullCount;
        ullSum += ullHash;
    }
    bool operator==(const TriangleSumC&) const = default;
};

/// CGAL's Delaunay triangulation with exact predicates, built apart with -O3 -DNDEBUG as its users build it.
class CgalSiteC {
public:
    /// Points as x, y pairs.
    explicit CgalSiteC(const std::vector<std::pair<double, double>>& aoPoints);
    ~CgalSiteC();
    CgalSiteC(const CgalSiteC&) = delete;
    CgalSiteC& operator=(const CgalSiteC&) = delete;

    /// Triangulates the points, and gives the triangulation's dimension.
    int Triangulate() const;
    TriangleSumC GetTriangleSum() const;

private:
    struct PointsC;
    std::unique_ptr<PointsC> m_poPoints;
};

} // namespace BEN
