#pragma once

#include <functional>
#include <string_view>

namespace TRI {

class TriangulationC;

/// What the coordinates are multiplied by on their way into a file.
struct DxfScaleC {
    double dScale = 1.0; ///< all three
    double dFactorX = 1.0;
    double dFactorY = 1.0;
};

/// Hands the text of a DXF file of release 12 to `Write`, piece by piece: one 3DFACE for each triangle, on the layer
/// "Triangulation".
void WriteDxf(const TriangulationC& oTriangulation, const std::function<void(std::string_view)>& Write,
              const DxfScaleC& oScale = {});

} // namespace TRI
