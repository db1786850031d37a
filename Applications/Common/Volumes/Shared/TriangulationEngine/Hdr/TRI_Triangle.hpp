#pragma once

#include "TRI_Primitives.hpp"

#include <array>

namespace TRI {

/// A volume between a surface and a level plane. The part below the plane is negative; the total is the sum.
struct SplitVolumeC {
    double dTotal = 0.0;
    double dAbove = 0.0;
    double dBelow = 0.0;
};

/// Three nodes, counter-clockwise in plan or collinear (else EK_InvalidFeature), and their measures.
/// Side i lies opposite node i. Reference heights are rounded to EPSILON_1D.
class TriangleC {
public:
    enum PointPosition { TP_Inside, TP_Outside, TP_OnEdge1, TP_OnEdge2, TP_OnEdge3, TP_OnN1, TP_OnN2, TP_OnN3 };
    using TripleT = std::array<double, 3>;

    TriangleC(const NodeC& oN1, const NodeC& oN2, const NodeC& oN3);

    const std::array<NodeC, 3>& GetNodes() const { return m_oNodes; }

    /// Where a point lies, with the band of LineC::Side2D.
    PointPosition Classify(const NodeC& oPoint) const;

    double Area2D() const;
    double Area3D() const;
    TripleT SideLengths2D() const;
    TripleT SideLengths3D() const;
    TripleT Angles2D() const;
    TripleT Angles3D() const;
    TripleT UnitNormal() const;
    /// The tangent of the inclination.
    double Slope() const;

    /// Plan area times mean height above the plane.
    double PrismVolume(double dHeight) const;
    SplitVolumeC VolumeAboveBelow(double dHeight) const;

private:
    /// Twice the area in length, pointing up.
    TripleT Normal() const;
    TripleT Angles(double dHeightWeight) const;

    std::array<NodeC, 3> m_oNodes;
};

} // namespace TRI
