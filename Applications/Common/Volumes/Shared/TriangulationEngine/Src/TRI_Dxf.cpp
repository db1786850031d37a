/*
 * Writes the triangles as DXF text, one 3DFACE each, handing every fragment to the callback in
 * file order, so the whole text is never held here.
 */
#include "TRI_Dxf.hpp"

#include "TRI_Triangulation.hpp"

#include <fmt/format.h>

namespace TRI {

void WriteDxf(const TriangulationC& oTriangulation, const std::function<void(std::string_view)>& Write,
              const DxfScaleC& oScale)
{
    Write("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n");
    for (const char* szEmptySection : {"CLASSES", "TABLES", "BLOCKS"})
        Write(fmt::format("  0\nSECTION\n  2\n{}\n  0\nENDSEC\n", szEmptySection));
    Write("  0\nSECTION\n  2\nENTITIES\n");
    for (const TrigC& oTrig : oTriangulation.GetTrigs()) {
        Write("  0\n3DFACE\n  8\nTriangulation\n");
        // A face has four corners; a triangle repeats its third.
        for (int nCorner = 0; nCorner < 4; ++nCorner) {
            const NodeC& oNode = oTriangulation.GetNodes()[oTrig.oNodes[std::min(nCorner, 2)]];
            // Corner 0 uses the group codes 10, 20 and 30, corner 3 uses 13, 23 and 33. Heights
            // take the common scale but neither axis factor: 2.5 at scale 1000 becomes
            // 2500.000000.
            Write(fmt::format(" 1{0}\n{1:.6f}\n 2{0}\n{2:.6f}\n 3{0}\n{3:.6f}\n", nCorner,
                              oNode.GetX() * oScale.dScale * oScale.dFactorX,
                              oNode.GetY() * oScale.dScale * oScale.dFactorY, oNode.GetZ() * oScale.dScale));
        }
    }
    Write("  0\nENDSEC\n  0\nEOF\n");
}

} // namespace TRI
