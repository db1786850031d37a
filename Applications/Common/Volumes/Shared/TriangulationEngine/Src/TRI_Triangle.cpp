/*
 * Measures one triangle in plan and in space: position of a point, area, sides, angles, normal,
 * slope and volume against a horizontal plane. The constructor refuses clockwise nodes, and the
 * signs of Classify, Area2D and the volumes rest on that order. Side numbers follow the opposite
 * node, so side 0 runs from the second node to the third. Plan measures come from step counts, and
 * the spatial ones add heights to them.
 */
#include "TRI_Triangle.hpp"

#include "TRI_Error.hpp"
#include "TRI_Exact.hpp"

#include <algorithm>
#include <cmath>

namespace TRI {

namespace {

using TripleT = TriangleC::TripleT;

// A height weight of 0 flattens the vector into the plan, which lets Angles serve both the 2D and
// the 3D case.
TripleT Between(const NodeC& oFrom, const NodeC& oTo, double dHeightWeight = 1.0)
{
    return {(oTo.GetStepsX() - oFrom.GetStepsX()) * EPSILON_1D, (oTo.GetStepsY() - oFrom.GetStepsY()) * EPSILON_1D,
            (oTo.GetZ() - oFrom.GetZ()) * dHeightWeight};
}

TripleT Cross(const TripleT& oU, const TripleT& oV)
{
    return {oU[1] * oV[2] - oU[2] * oV[1], oU[2] * oV[0] - oU[0] * oV[2], oU[0] * oV[1] - oU[1] * oV[0]};
}

double Dot(const TripleT& oU, const TripleT& oV)
{
    return oU[0] * oV[0] + oU[1] * oV[1] + oU[2] * oV[2];
}

double Length(const TripleT& oVector)
{
    return std::sqrt(Dot(oVector, oVector));
}

NodeC CutSide(const NodeC& oFrom, const NodeC& oTo, double dHeight)
{
    // The callers pass a height between those of the two nodes, so a missing cut is an internal
    // error.
    const std::optional<NodeC> oCut = LineC(oFrom, oTo).IntersectHorizontalPlane(dHeight);
    if (!oCut)
        throw RuntimeErrorC(EK_Internal);
    return *oCut;
}

} // namespace

TriangleC::TriangleC(const NodeC& oN1, const NodeC& oN2, const NodeC& oN3) : m_oNodes{oN1, oN2, oN3}
{
    if (TurnSign(oN1, oN2, oN3) < 0)
        throw RuntimeErrorC(EK_InvalidFeature);
}

TriangleC::PointPosition TriangleC::Classify(const NodeC& oPoint) const
{
    for (int nSide = 0; nSide < 3; ++nSide) {
        const int nStart = (nSide + 1) % 3;
        const int nEnd = (nSide + 2) % 3;
        switch (LineC(m_oNodes[nStart], m_oNodes[nEnd]).Side2D(oPoint)) {
        case LineC::LRP_Left: break;
        // The sums here need the enumerators for the three edges, and those for the three nodes,
        // to be consecutive.
        case LineC::LRP_On: return static_cast<PointPosition>(TP_OnEdge1 + nSide);
        case LineC::LRP_OnStart: return static_cast<PointPosition>(TP_OnN1 + nStart);
        case LineC::LRP_OnEnd: return static_cast<PointPosition>(TP_OnN1 + nEnd);
        // Right of a side, or on its carrier beyond the ends, is outside whatever the other sides
        // say.
        default: return TP_Outside;
        }
    }
    return TP_Inside;
}

double TriangleC::Area2D() const
{
    return Orient2D(m_oNodes[0], m_oNodes[1], m_oNodes[2]) / 2.0;
}

double TriangleC::Area3D() const
{
    return Length(Normal()) / 2.0;
}

TripleT TriangleC::SideLengths2D() const
{
    const auto& [oN1, oN2, oN3] = m_oNodes;
    return {Distance2D(oN2, oN3), Distance2D(oN3, oN1), Distance2D(oN1, oN2)};
}

TripleT TriangleC::SideLengths3D() const
{
    const auto& [oN1, oN2, oN3] = m_oNodes;
    return {Distance3D(oN2, oN3), Distance3D(oN3, oN1), Distance3D(oN1, oN2)};
}

TripleT TriangleC::Angles2D() const
{
    return Angles(0.0);
}

TripleT TriangleC::Angles3D() const
{
    return Angles(1.0);
}

TripleT TriangleC::Angles(double dHeightWeight) const
{
    TripleT oAngles;
    for (int nCorner = 0; nCorner < 3; ++nCorner) {
        const TripleT oU = Between(m_oNodes[nCorner], m_oNodes[(nCorner + 1) % 3], dHeightWeight);
        const TripleT oV = Between(m_oNodes[nCorner], m_oNodes[(nCorner + 2) % 3], dHeightWeight);
        // Unlike an arc cosine this keeps its precision on slivers.
        oAngles[nCorner] = std::atan2(Length(Cross(oU, oV)), Dot(oU, oV));
    }
    return oAngles;
}

TripleT TriangleC::Normal() const
{
    TripleT oNormal = Cross(Between(m_oNodes[0], m_oNodes[1]), Between(m_oNodes[0], m_oNodes[2]));
    // The vertical part is replaced by the value from whole step counts, so that it agrees with
    // Area2D. The length of this vector is twice the area in space.
    oNormal[2] = 2.0 * Area2D();
    return oNormal;
}

TripleT TriangleC::UnitNormal() const
{
    const TripleT oNormal = Normal();
    const double dLength = Length(oNormal);
    return {oNormal[0] / dLength, oNormal[1] / dLength, oNormal[2] / dLength};
}

double TriangleC::Slope() const
{
    const auto [dX, dY, dZ] = UnitNormal();
    // The tangent of the angle to the horizontal: a unit normal of (0.6, 0, 0.8) gives 0.75.
    return std::sqrt(dX * dX + dY * dY) / dZ;
}

double TriangleC::PrismVolume(double dHeight) const
{
    const double dLevel = Round(dHeight);
    const auto& [oN1, oN2, oN3] = m_oNodes;
    // Mean height over the level times the plan area, which is sum / 3 times Orient2D / 2. Heights
    // 1, 2, 3 over level 0 with Orient2D 2 give 6 * 2 / 6 = 2. Nodes below the level count as
    // negative.
    return ((oN1.GetZ() - dLevel) + (oN2.GetZ() - dLevel) + (oN3.GetZ() - dLevel)) * Orient2D(oN1, oN2, oN3) / 6.0;
}

SplitVolumeC TriangleC::VolumeAboveBelow(double dHeight) const
{
    const double dLevel = Round(dHeight);
    const double dTotal = PrismVolume(dLevel);
    std::array<NodeC, 3> oByHeight = m_oNodes;
    std::ranges::sort(oByHeight, {}, &NodeC::GetZ);
    const auto& [oLow, oMid, oHigh] = oByHeight;
    // A triangle wholly on one side needs no cut. The volume below is zero or negative, so that
    // above and below add up to the total.
    if (oHigh.GetZ() <= dLevel)
        return {dTotal, 0.0, dTotal};
    if (oLow.GetZ() >= dLevel)
        return {dTotal, dTotal, 0.0};

    // The plane cuts off one corner. Its side is known from the heights, even where its volume rounds to nothing.
    const bool bApexAbove = dLevel >= oMid.GetZ();
    const NodeC& oApex = bApexAbove ? oHigh : oLow;
    // Sorting by height may have reversed the turning direction, hence the absolute value; the
    // sign of the corner comes from the height of its apex.
    const double dTwiceArea = std::fabs(Orient2D(oApex, CutSide(oLow, oHigh, dLevel), CutSide(oMid, oApex, dLevel)));
    const double dCorner = (oApex.GetZ() - dLevel) * dTwiceArea / 6.0;

    // The cut points are rounded, which must not give the rest the wrong sign.
    const double dAbove = std::max({bApexAbove ? dCorner : dTotal - dCorner, dTotal, 0.0});
    return {dTotal, dAbove, dTotal - dAbove};
}

} // namespace TRI
