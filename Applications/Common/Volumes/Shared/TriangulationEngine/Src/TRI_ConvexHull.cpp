#include "TRI_ConvexHull.hpp"

#include "TRI_Error.hpp"
#include "TRI_Exact.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace TRI {

namespace {

using IndexListT = std::vector<std::uint32_t>;

/// The way from the pivot to a node. It never points down, nor due east.
struct RayC {
    /// Grows clockwise, from -1 (west) towards 1 (east). One correctly rounded division of exact numbers, so two rays
    /// whose keys differ are in that order.
    double dDirection;
    std::uint32_t ulNode;
};

std::uint32_t FindPivot(std::span<const NodeC> oNodes)
{
    const auto itPivot = std::ranges::min_element(oNodes, [](const NodeC& oA, const NodeC& oB) {
        return oA.GetStepsY() != oB.GetStepsY() ? oA.GetStepsY() < oB.GetStepsY() : oA.GetStepsX() > oB.GetStepsX();
    });
    return static_cast<std::uint32_t>(itPivot - oNodes.begin());
}

double GetReach(const NodeC& oPivot, const NodeC& oNode)
{
    return std::fabs(oNode.GetStepsX() - oPivot.GetStepsX()) + (oNode.GetStepsY() - oPivot.GetStepsY());
}

/// All other nodes in a total order: copies of the pivot, then by direction, distance and input position.
IndexListT SortAroundPivot(std::span<const NodeC> oNodes, std::uint32_t ulPivot)
{
    constexpr double BEFORE_ALL = -2.0;
    const NodeC& oPivot = oNodes[ulPivot];
    std::vector<RayC> oRays;
    oRays.reserve(oNodes.size());
    for (std::uint32_t ulNode = 0; ulNode < oNodes.size(); ++ulNode) {
        const NodeC& oNode = oNodes[ulNode];
        const double dEast = oNode.GetStepsX() - oPivot.GetStepsX();
        if (ulNode != ulPivot)
            oRays.push_back({oNode == oPivot ? BEFORE_ALL : dEast / GetReach(oPivot, oNode), ulNode});
    }
    std::sort(oRays.begin(), oRays.end(), [&](const RayC& oA, const RayC& oB) {
        if (oA.dDirection != oB.dDirection)
            return oA.dDirection < oB.dDirection;
        if (const int nTurn = TurnSign(oPivot, oNodes[oA.ulNode], oNodes[oB.ulNode]))
            return nTurn < 0;
        return std::pair(GetReach(oPivot, oNodes[oA.ulNode]), oA.ulNode) <
               std::pair(GetReach(oPivot, oNodes[oB.ulNode]), oB.ulNode);
    });
    IndexListT oSorted;
    oSorted.reserve(oRays.size());
    for (const RayC& oRay : oRays)
        oSorted.push_back(oRay.ulNode);
    return oSorted;
}

/// The farthest node of each direction; the others are set aside.
IndexListT KeepFarthest(std::span<const NodeC> oNodes, std::uint32_t ulPivot, IndexListT& oInner)
{
    IndexListT oKept;
    oKept.reserve(oNodes.size());
    oInner.reserve(oNodes.size());
    const IndexListT oSorted = SortAroundPivot(oNodes, ulPivot);
    const PickedNodesC oInOrder(oNodes, oSorted);
    for (std::size_t ulAt = 0; ulAt < oSorted.size(); ++ulAt) {
        const NodeC& oNode = oInOrder[ulAt];
        if (oNode == oNodes[ulPivot] || (!oKept.empty() && oNode == oNodes[oKept.back()])) {
            oInner.push_back(oSorted[ulAt]);
            continue;
        }
        if (!oKept.empty() && TurnSign(oNodes[ulPivot], oNodes[oKept.back()], oNode) == 0) {
            oInner.push_back(oKept.back());
            oKept.pop_back();
        }
        oKept.push_back(oSorted[ulAt]);
    }
    return oKept;
}

/// The nodes that lie farthest in eight directions, counter-clockwise from south; the first of equals in each.
std::vector<std::uint32_t> FindExtremes(std::span<const NodeC> oNodes)
{
    // Sums of two whole numbers of steps below 2^51 are exact.
    constexpr std::array<std::pair<int, int>, 8> aDirections{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    std::array<std::uint32_t, 8> aExtremes{};
    std::array<double, 8> adReach;
    adReach.fill(-std::numeric_limits<double>::infinity());
    for (std::uint32_t ulNode = 0; ulNode < oNodes.size(); ++ulNode) {
        for (std::size_t ulDirection = 0; ulDirection < aDirections.size(); ++ulDirection) {
            const auto [nEast, nNorth] = aDirections[ulDirection];
            const double dReach = nEast * oNodes[ulNode].GetStepsX() + nNorth * oNodes[ulNode].GetStepsY();
            if (dReach > adReach[ulDirection]) {
                adReach[ulDirection] = dReach;
                aExtremes[ulDirection] = ulNode;
            }
        }
    }
    std::vector<std::uint32_t> oPolygon;
    for (const std::uint32_t ulNode : aExtremes) {
        if (oPolygon.empty() || !(oNodes[oPolygon.back()] == oNodes[ulNode]))
            oPolygon.push_back(ulNode);
    }
    while (oPolygon.size() > 1 && oNodes[oPolygon.back()] == oNodes[oPolygon.front()])
        oPolygon.pop_back();
    return oPolygon;
}

} // namespace

ConvexHullC ComputeConvexHullOfMany(std::span<const NodeC> oNodes)
{
    if (oNodes.empty())
        return {};
    // The polygon closed, so that each side runs from one corner to the next.
    std::vector<NodeC> oPolygon;
    for (const std::uint32_t ulCorner : FindExtremes(oNodes))
        oPolygon.push_back(oNodes[ulCorner]);
    oPolygon.push_back(oPolygon.front());
    const auto IsStrictlyInside = [&](const NodeC& oNode) {
        for (std::size_t ulSide = 0; ulSide + 1 < oPolygon.size(); ++ulSide) {
            if (TurnSign(oPolygon[ulSide], oPolygon[ulSide + 1], oNode) <= 0)
                return false;
        }
        return true;
    };

    // The candidates keep the order of the input, so that of equal nodes the scan takes the same one.
    ConvexHullC oResult;
    IndexListT oCandidates;
    std::vector<NodeC> oCandidateNodes;
    oResult.oInner.reserve(oNodes.size());
    const bool bHasInside = oPolygon.size() > 3;
    for (std::uint32_t ulNode = 0; ulNode < oNodes.size(); ++ulNode) {
        if (bHasInside && IsStrictlyInside(oNodes[ulNode])) {
            oResult.oInner.push_back(ulNode);
        } else {
            oCandidates.push_back(ulNode);
            oCandidateNodes.push_back(oNodes[ulNode]);
        }
    }
    const ConvexHullC oScan = ComputeConvexHull(oCandidateNodes);
    for (const std::uint32_t ulAt : oScan.oHull)
        oResult.oHull.push_back(oCandidates[ulAt]);
    for (const std::uint32_t ulAt : oScan.oInner)
        oResult.oInner.push_back(oCandidates[ulAt]);
    return oResult;
}

ConvexHullC ComputeConvexHull(std::span<const NodeC> oNodes, HullMethod eMethod)
{
    if (eMethod == HM_Reserved || (eMethod == HM_Trivial && oNodes.size() > 2))
        throw LogicalErrorC(EK_NotImplemented);
    ConvexHullC oResult;
    if (oNodes.empty())
        return oResult;

    IndexListT& oHull = oResult.oHull;
    oHull.push_back(oNodes.size() > 2 ? FindPivot(oNodes) : 0);
    const IndexListT oKept = KeepFarthest(oNodes, oHull.front(), oResult.oInner);
    const PickedNodesC oCandidates(oNodes, oKept);
    for (std::size_t ulAt = 0; ulAt < oKept.size(); ++ulAt) {
        const std::uint32_t ulNode = oKept[ulAt];
        const NodeC& oNode = oCandidates[ulAt];
        while (oHull.size() > 1 && TurnSign(oNodes[oHull[oHull.size() - 2]], oNodes[oHull.back()], oNode) >= 0) {
            oResult.oInner.push_back(oHull.back());
            oHull.pop_back();
        }
        oHull.push_back(ulNode);
    }
    return oResult;
}

} // namespace TRI
