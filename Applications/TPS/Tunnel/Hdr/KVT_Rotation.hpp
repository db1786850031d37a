#pragma once

#include "GMP_Geometry.hpp"
#include "KVT_Ids.hpp"
#include "KVX_Values.hpp"

namespace KVT {

class TunnelLayerC;

/// How a profile is turned at a chainage: the layer's rotation records, interpolated by the distance along the axis
/// between the two around it, and the last one's beyond them. None before the first. A positive angle turns clockwise
/// about the centre, which is (offset, height above the axis).
class RotationC {
public:
    RotationC(const ChainageC& oChainage, const TunnelLayerC& oLayer) { Compute(oChainage, oLayer); }

    /// True if a rotation applies.
    bool Compute(const ChainageC& oChainage, const TunnelLayerC& oLayer);
    /// False, leaving the vertex alone, if none applies.
    bool Rotate(const GMP::Point3DC& oVertex, GMP::Point3DC& oRotated) const;

    ValueC GetAngle() const { return m_oAngle; }
    const GMP::Point3DC& GetCentre() const { return m_oCentre; }

private:
    ValueC m_oAngle;
    GMP::Point3DC m_oCentre;
};

} // namespace KVT
