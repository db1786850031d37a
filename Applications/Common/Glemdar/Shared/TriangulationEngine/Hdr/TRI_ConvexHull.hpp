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
    /// The rest, with repeated points and points on hull edges, in the order in which the scan set them aside.
    /// Triangulations insert them in this order, which decides between equally good diagonals and so affects volumes.
    std::vector<std::uint32_t> oInner;
};

/// Only the Graham scan takes more than two nodes; the other methods raise EK_NotImplemented.
ConvexHullC ComputeConvexHull(std::span<const NodeC> oNodes, HullMethod eMethod = HM_GrahamScan);

} // namespace TRI
