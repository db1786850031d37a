#pragma once

#include "TRI_Primitives.hpp"

#include <span>
#include <vector>

namespace TRI {

enum HullMethod { HM_Trivial, HM_GrahamScan, HM_Reserved };

/// A set of nodes split in two; each input position is in exactly one list.
struct ConvexHullC {
    /// Clockwise from the lowest node, of several the rightmost.
    std::vector<std::uint32_t> oHull;
    /// The rest, with repeated points and points on hull edges, in the order in which the scan set them aside. A
    /// triangulation that improves its triangles by one pass of flips inserts them in this order, which then decides
    /// between diagonals and so affects volumes.
    std::vector<std::uint32_t> oInner;
};

/// Nodes taken from a list by their indexes, such as the hull's inner ones. Indexes in the order of a sweep lead all
/// over the list; reading them in turn, this asks early for those a few places ahead, so that a large list is not read
/// at the pace of the memory's latency.
class PickedNodesC {
public:
    PickedNodesC(std::span<const NodeC> oNodes, std::span<const std::uint32_t> oIndexes)
        : m_oNodes(oNodes), m_oIndexes(oIndexes)
    {
    }

    std::size_t size() const { return m_oIndexes.size(); }
    const NodeC& operator[](std::size_t ulAt) const
    {
        if (ulAt + LOOK_AHEAD < m_oIndexes.size())
            __builtin_prefetch(&m_oNodes[m_oIndexes[ulAt + LOOK_AHEAD]]);
        return m_oNodes[m_oIndexes[ulAt]];
    }

private:
    static constexpr std::size_t LOOK_AHEAD = 16;

    std::span<const NodeC> m_oNodes;
    std::span<const std::uint32_t> m_oIndexes;
};

/// Only the Graham scan takes more than two nodes; the other methods raise EK_NotImplemented.
ConvexHullC ComputeConvexHull(std::span<const NodeC> oNodes, HullMethod eMethod = HM_GrahamScan);

/// The same hull as the Graham scan, found faster among many nodes: those strictly inside the polygon of the extreme
/// nodes in eight directions are set aside before the scan. The inner nodes come in no particular order.
ConvexHullC ComputeConvexHullOfMany(std::span<const NodeC> oNodes);

} // namespace TRI
