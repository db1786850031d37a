#pragma once

#include "TRI_Primitives.hpp"

#include <span>
#include <vector>

namespace TRI {

/// The order in which a Delaunay triangulation takes nodes up fastest: rounds that double in size, the first few
/// spread over the whole area, each round along a Hilbert curve, so that every node lands near the one before and
/// the triangles that it changes are still in the caches. Which round a node joins depends on its position alone, and
/// nodes at the same position keep their order, so that the first of them is placed whatever the order of the input.
std::vector<std::uint32_t> OrderForInsertion(std::span<const NodeC> oNodes, std::span<const std::uint32_t> oIndexes);

} // namespace TRI
