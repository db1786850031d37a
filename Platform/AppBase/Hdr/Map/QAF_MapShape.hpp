#pragma once

#include "GMP_Geometry.hpp"

namespace QAF {

/// A geometry with the boxes that let a map skip what is out of view. Make it anew when the geometry has changed.
class MapShapeC {
public:
    MapShapeC() = default;
    explicit MapShapeC(GMP::GeometryPtrC spGeometry);

    const GMP::GeometryPtrC& GetGeometry() const { return m_spGeometry; }
    const GMP::ExtentC& GetExtent() const { return m_oExtent; }
    bool IsPoint() const { return Is(GMP::GeometryC::GT_Point); }
    bool IsArea() const { return Is(GMP::GeometryC::GT_Area2D) || Is(GMP::GeometryC::GT_Area3D); }
    bool IsTerrain() const { return Is(GMP::GeometryC::GT_TerrainModel); }

    /// Chords within the tolerance of those segments of a curve that reach into the box; an area's rings are closed.
    std::vector<GMP::CurveC::StrokeT> Flatten(const GMP::ExtentC& oBox, double dTolerance) const;
    /// The point itself, or a place on the curve near its middle.
    GMP::CoordC GetMiddle() const;

private:
    struct PieceC {
        GMP::RefCountPtrC<const GMP::CurveC> spCurve;
        GMP::ExtentC oExtent;
    };

    bool Is(GMP::GeometryC::GeometryTypeE eType) const
    {
        return m_spGeometry && m_spGeometry->GetGeometryType() == eType;
    }

    GMP::GeometryPtrC m_spGeometry;
    GMP::ExtentC m_oExtent;
    /// The segments of a chain.
    std::vector<PieceC> m_aoPieces;
};

/// In plan, edges included. An empty box overlaps nothing.
inline bool Overlap(const GMP::ExtentC& oA, const GMP::ExtentC& oB)
{
    return oA.oMin.dX <= oB.oMax.dX && oB.oMin.dX <= oA.oMax.dX && oA.oMin.dY <= oB.oMax.dY && oB.oMin.dY <= oA.oMax.dY;
}

} // namespace QAF
