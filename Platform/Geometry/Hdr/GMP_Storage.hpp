#pragma once

#include "GMP_TerrainModel.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace GMP {

/// Any geometry as bytes, exact to the last bit and the same on every machine. Of a spatial reference its kind, local
/// flag and dimension are kept, not its projection. Docs/geometry.md gives the layout.
std::string Save(const GeometryC& oGeometry);

/// Null if the bytes are damaged.
GeometryPtrC Load(std::string_view strBytes);

/// Where the triangles of a stored terrain model lie, to be read without loading the whole.
struct StoredTrianglesC {
    static constexpr std::size_t TRIANGLE_SIZE = 84;
    /// Enough of the start to locate them.
    static constexpr std::size_t HEAD_SIZE = 9;

    std::size_t ulOffset = 0;
    std::size_t ulCount = 0;

    /// None unless the bytes begin as a terrain model and are as long as its count of triangles makes it.
    static std::optional<StoredTrianglesC> Locate(std::string_view strHead, std::size_t ulSize);
    /// The triangle that so many bytes hold; none if a coordinate is one that a loaded model would refuse.
    static std::optional<TriangleC> Read(const char* pcBytes);
};

} // namespace GMP
