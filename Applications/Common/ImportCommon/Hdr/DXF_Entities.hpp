#pragma once

#include "GMP_Curves.hpp"
#include "UTL_String.hpp"

namespace DXF {

enum EntityKindE {
    EK_None = 0,
    EK_Vertex = 2,
    EK_Point = 4,
    EK_Line = 8,
    EK_Polyline = 16,
    EK_LwPolyline = 32,
    EK_Face = 64,
    EK_Insert = 128,
    EK_Arc = 256,
    EK_Circle = 512,
    EK_Block = 4096,
    EK_SeqEnd = 8192,
    EK_Layer = 16384
};

struct AttributesC {
    StringC strName; ///< of the block that an insert places
    StringC strLayer;
    int nColourNumber = 0;
    std::uint32_t ulColour = 0; ///< 0x00BBGGRR, the layer's where the entity has none of its own
};

/// The normal of an entity's own coordinate system.
struct ExtrusionC {
    double dX = 0.0;
    double dY = 0.0;
    double dZ = 1.0;

    /// A point without a height is taken at 0, and stays without.
    GMP::Point3DC ObjectToWorld(const GMP::Point3DC& oPoint) const;
};

struct PointC : GMP::Point3DC, AttributesC {
    PointC(const GMP::CoordC& oCoord, const AttributesC& oAttributes, const ExtrusionC& oNormal)
        : Point3DC(oCoord), AttributesC(oAttributes), oExtrusion(oNormal)
    {
    }

    ExtrusionC oExtrusion;

    GMP::Point3DC GetWorldPoint() const { return oExtrusion.ObjectToWorld(*this); }
};

// These three are in world coordinates.
struct LineC : GMP::LineC, AttributesC {
    LineC(const GMP::LineC& oLine, const AttributesC& oAttributes) : GMP::LineC(oLine), AttributesC(oAttributes) {}
};

struct ArcC : GMP::CircularArcC, AttributesC {
    explicit ArcC(const AttributesC& oAttributes) : AttributesC(oAttributes) {}
};

struct PolylineC : GMP::Polyline2DC, AttributesC {
    bool bClosed = false;
};

/// 0x00BBGGRR; black for a number that the table lacks.
std::uint32_t AciToColour(int nColourNumber);

} // namespace DXF
