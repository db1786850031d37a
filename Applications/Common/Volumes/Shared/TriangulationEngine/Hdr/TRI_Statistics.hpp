#pragma once

#include <cstdint>

namespace TRI {

class MeshC;

/// The groups of StatisticsC, as bits of a mask.
enum StatisticsGroup : unsigned {
    SG_Angles = 0x01,
    SG_Areas = 0x02,
    SG_Counts = 0x04,
    SG_Lengths = 0x08,
    SG_Positions = 0x10,
    SG_Slopes = 0x20,
    SG_VolumeAtZero = 0x40,
    SG_Stockpile = 0x80,
    SG_All = 0xFF,
};

/// A quantity over all triangles, edges or nodes.
struct RangeC {
    double dMax = 0.0;
    double dMean = 0.0;
    double dMin = 0.0;
};

/// The measures of a triangulation. The values of a group that is not available are zero.
struct StatisticsC {
    bool IsAvailable(unsigned uGroups) const { return (uAvailable & uGroups) == uGroups; }
    /// Adds those of the groups that are missing, except the stockpile, which needs a base.
    void Compute(const MeshC& oMesh, unsigned uGroups);

    unsigned uAvailable = 0;

    RangeC oLargestAngle2D, oSmallestAngle2D, oLargestAngle3D, oSmallestAngle3D;

    double dTotalArea2D = 0.0, dTotalArea3D = 0.0;
    RangeC oArea2D, oArea3D;

    std::uint32_t ulTrigs = 0, ulNodes = 0, ulOutlineNodes = 0, ulInnerNodes = 0;
    std::uint32_t ulEdges = 0, ulOutlineEdges = 0, ulInnerEdges = 0;

    double dPerimeter2D = 0.0, dPerimeter3D = 0.0;
    RangeC oSide2D, oSide3D;
    double dMedianSide2D = 0.0; ///< half the edges are no longer

    RangeC oX, oY, oZ;

    RangeC oSlope;

    double dVolumeAtZero = 0.0;

    double dStockpileVolume = 0.0;
};

} // namespace TRI
