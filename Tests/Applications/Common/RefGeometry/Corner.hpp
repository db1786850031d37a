#pragma once

#include "QPX_Reference.hpp"

namespace QPX::TEST {

/// North from (0, 0) by 100, then east by 100 (or another length), from chainage 0: a right turn of 90°. With side
/// −1 its mirror image, west: a left turn.
inline QpxReference2DC MakeCorner(double dSide = 1.0, double dForward = 100)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oNorth({0, 0}, {0, 100});
    const GMP::LineC oEast({0, 100}, {dForward * dSide, 100});
    oReference.AddSegment(&oNorth);
    oReference.AddSegment(&oEast);
    oReference.CreateExtensions();
    return oReference;
}

} // namespace QPX::TEST
