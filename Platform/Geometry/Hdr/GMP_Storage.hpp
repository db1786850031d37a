#pragma once

#include "GMP_Geometry.hpp"

#include <string>
#include <string_view>

namespace GMP {

/// Any geometry as bytes, exact to the last bit and the same on every machine. Of a spatial reference its kind, local
/// flag and dimension are kept, not its projection. Docs/geometry.md gives the layout.
std::string Save(const GeometryC& oGeometry);

/// Null if the bytes are damaged.
GeometryPtrC Load(std::string_view strBytes);

} // namespace GMP
