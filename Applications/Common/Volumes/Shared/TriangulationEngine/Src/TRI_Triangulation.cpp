/*
 * Builds and extends a triangulation node by node. Triangulate makes a fan from the convex hull
 * and then places the inner nodes; InsertNodes places more nodes in an existing mesh. Both go
 * through InsertNode, which locates the node, splits a triangle or an edge there and flips edges
 * that fail the circle test. Triangles awaiting that test are queued in m_oSuspects, which the
 * legalising step empties again. When KeepsDelaunay holds, flipping goes on until nothing fails;
 * otherwise a suspect gets at most one flip. DelaunayC restricts this to the Delaunay case and
 * refuses constraints.
 */
#include "TRI_Triangulation.hpp"

#include "TRI_ConvexHull.hpp"
#include "TRI_Error.hpp"
#include "TRI_Exact.hpp"
#include "TRI_InsertionOrder.hpp"

#include <algorithm>
#include <numeric>

namespace TRI {

namespace {

std::vector<NodeC> Pick(std::span<const NodeC> oNodes, const std::vector<std::uint32_t>& oIndexes)
{
    std::vector<NodeC> oPicked;
    oPicked.reserve(oIndexes.size());
    for (const std::uint32_t ulIndex : oIndexes)
        oPicked.push_back(oNodes[ulIndex]);
    return oPicked;
}

// The list must not be empty. Among equally distant nodes the first one wins.
const NodeC& GetFarthest(std::span<const NodeC> oNodes, const NodeC& oFrom)
{
    return *std::ranges::max_element(oNodes, {}, [&](const NodeC& oNode) { return Distance2D(oFrom, oNode); });
}

bool SpansArea(std::span<const NodeC> oHull)
{
    if (oHull.size() < 3)
        return false;
    // Going to the farthest node and from there to the farthest again gives a long base line.
    // Measured against it, a hull that is a mere strip is recognised, which a base of two close
    // neighbours could miss.
    const NodeC& oEnd = GetFarthest(oHull, oHull.front());
    const NodeC& oOtherEnd = GetFarthest(oHull, oEnd);
    return std::ranges::any_of(
        oHull, [&](const NodeC& oNode) { return std::fabs(SignedDistance2D(oEnd, oOtherEnd, oNode)) >= EPSILON_1D; });
}

/// How far from a node the farthest of the others lies, leaving out those at the given indexes; 0 for none. One pass
/// in the order of memory, which a large list needs.
double GetReach(const NodeC& oFrom, std::span<const NodeC> oNodes, std::span<const std::uint32_t> oLeftOut = {})
{
    // The flags stay empty when nothing is left out, which saves the memory and the marking.
    std::vector<bool> oSkipped(oLeftOut.empty() ? 0 : oNodes.size());
    for (const std::uint32_t ulIndex : oLeftOut)
        oSkipped[ulIndex] = true;
    double dReach = 0.0;
    for (std::size_t ulAt = 0; ulAt < oNodes.size(); ++ulAt) {
        if (oSkipped.empty() || !oSkipped[ulAt])
            dReach = std::max(dReach, Distance2D(oFrom, oNodes[ulAt]));
    }
    return dReach;
}

/// Remembers the node placed last at each distance from the pivot. Inner nodes arrive like the sweep of a clock's
/// hand round the pivot, so that node is a close neighbour of the next one at the same distance.
class SweepHintsC {
public:
    /// For so many nodes, none farther from the pivot than the reach.
    SweepHintsC(const NodeC& oPivot, std::size_t ulCount, double dReach)
        : m_oPivot(oPivot), m_oLastNodes(1 + static_cast<std::size_t>(std::sqrt(ulCount)), NO_INDEX),
          m_dRingsPerMetre(static_cast<double>(m_oLastNodes.size() - 1) / (dReach + EPSILON_1D))
    {
    }

    // The node must not be farther from the pivot than the reach given to the constructor, or the
    // index may run past the end. For 100 nodes there are 11 entries and the factor is 10 / (reach
    // + EPSILON_1D), so a node at full reach falls just short of 10. The added EPSILON_1D also
    // avoids dividing by zero when the reach is 0.
    IndexT& operator[](const NodeC& oNode)
    {
        return m_oLastNodes[static_cast<std::size_t>(Distance2D(m_oPivot, oNode) * m_dRingsPerMetre)];
    }

private:
    NodeC m_oPivot;
    // Has to stay declared before m_dRingsPerMetre, whose initial value uses the size of this
    // vector.
    std::vector<IndexT> m_oLastNodes;
    double m_dRingsPerMetre;
};

/// The first side of the triangle that should be flipped, or none. The test is exact, and decides between nodes on one
/// circle by a fixed rule, so that flipping ends and the triangles do not depend on the order of insertion.
std::optional<EdgeC> FindIllegalEdge(const MeshC& oMesh, IndexT ulTrig)
{
    const std::vector<NodeC>& oNodes = oMesh.GetNodes();
    const TrigC& oTrig = oMesh.GetTrigs()[ulTrig];
    const NodeC& oN1 = oNodes[oTrig.oNodes[0]];
    const NodeC& oN2 = oNodes[oTrig.oNodes[1]];
    const NodeC& oN3 = oNodes[oTrig.oNodes[2]];
    for (int nSide = 0; nSide < 3; ++nSide) {
        const EdgeC oEdge{ulTrig, nSide};
        if (oMesh.IsOnOutline(oEdge) || oMesh.IsConstrained(oEdge))
            continue;
        // The fourth node is the one across the side, in the neighbouring triangle. Outline sides
        // have none and constrained sides must not move, so both are skipped above.
        if (IsInCircle(oN1, oN2, oN3, oNodes[oMesh.GetApex(oMesh.GetTwin(oEdge))]))
            return oEdge;
    }
    return std::nullopt;
}

/// When the position is outside the triangle, the edge is the first side that it lies beyond.
LocationC LocateInTrig(const MeshC& oMesh, IndexT ulTrig, const NodeC& oPosition)
{
    const std::vector<NodeC>& oNodes = oMesh.GetNodes();
    LocationC oLocation{LocationC::LK_InTrig, {ulTrig, 0}};
    for (const int nSide : {2, 0, 1}) {
        const EdgeC oEdge{ulTrig, nSide};
        const int nTurn = TurnSign(oNodes[oMesh.GetStart(oEdge)], oNodes[oMesh.GetEnd(oEdge)], oPosition);
        if (nTurn < 0)
            return {LocationC::LK_Outside, oEdge};
        // A position on two sides is on the node they share. That node lies opposite the third
        // side, whose number is 3 minus the other two: sides 2 and 0 give side 1, and GetApex of
        // that edge returns the node.
        if (nTurn == 0 && oLocation.eKind == LocationC::LK_OnEdge)
            oLocation = {LocationC::LK_OnNode, {ulTrig, 3 - nSide - oLocation.oEdge.nSide}};
        else if (nTurn == 0)
            oLocation = {LocationC::LK_OnEdge, oEdge};
    }
    return oLocation;
}

// Tests the triangles one after another and so costs time in proportion to the mesh. Locate falls
// back on it when a walk gives no answer.
LocationC LocateByScan(const MeshC& oMesh, const NodeC& oPosition)
{
    for (IndexT ulTrig = 0; ulTrig < oMesh.GetTrigs().size(); ++ulTrig) {
        const LocationC oLocation = LocateInTrig(oMesh, ulTrig, oPosition);
        if (oLocation.eKind != LocationC::LK_Outside)
            return oLocation;
    }
    return {};
}

} // namespace

void TriangulationC::Notify(Event eEvent) const
{
    if (m_poEventHandler)
        m_poEventHandler->Notify(eEvent);
}

// The event handler is kept, so a new triangulation still reports to it.
void TriangulationC::Clear()
{
    m_oMesh = {};
    m_oSuspects.clear();
    m_bTrimmed = false;
    m_oStats = {};
}

void TriangulationC::Copy(const TriangulationC& oSource)
{
    m_oMesh = oSource.m_oMesh;
    // Constraints are not taken over, so edges that were fixed in the source may be flipped in the
    // copy.
    m_oMesh.ClearConstraints();
    m_bTrimmed = oSource.m_bTrimmed;
    m_oStats = {};
    m_poEventHandler = oSource.m_poEventHandler;
}

void TriangulationC::Triangulate(std::span<const NodeC> oNodes, NodeListT* poDuplicates, LocationMethod eMethod)
{
    Notify(EV_TriangulationStarted);
    // The hull is computed and picked before the old mesh is cleared, so an error up to here
    // leaves the old triangulation in place. After Clear, a hull without area leaves the object
    // empty.
    const ConvexHullC oSplit = KeepsDelaunay() ? ComputeConvexHullOfMany(oNodes) : ComputeConvexHull(oNodes);
    const NodeListT oHull = Pick(oNodes, oSplit.oHull);
    Clear();
    if (!SpansArea(oHull))
        throw LogicalErrorC(EK_TooFewNodes);

    m_oMesh.MakeFan(oHull, oSplit.oInner.size());
    for (std::size_t ulPlaced = 0; ulPlaced < oHull.size(); ++ulPlaced)
        Notify(EV_NodePlaced);
    // The fan is made fully Delaunay before inner nodes go in, because LegalizeAround looks only
    // at sides facing the new node and relies on the rest being legal. With five fan triangles,
    // numbers 1 and 3 touch all four diagonals.
    if (KeepsDelaunay()) {
        // Every second triangle covers all diagonals of the fan.
        for (IndexT ulTrig = 1; ulTrig < GetNumberOfTrigs(); ulTrig += 2)
            m_oSuspects.push_back(ulTrig);
        Legalize(true);
        const std::vector<std::uint32_t> oOrder = OrderForInsertion(oNodes, oSplit.oInner);
        PlaceNodesInTurn(PickedNodesC(oNodes, oOrder), poDuplicates, eMethod);
        return;
    }
    const PickedNodesC oInner(oNodes, oSplit.oInner);
    // The first node of the mesh serves as pivot for the hints. Hull nodes are left out of the
    // reach, as they are already placed and would only make the rings coarser.
    PlaceNodes(oInner, GetReach(GetNodes().front(), oNodes, oSplit.oHull), poDuplicates, eMethod);
}

void TriangulationC::InsertNodes(std::span<const NodeC> oNodes, NodeListT* poDuplicates, LocationMethod eMethod)
{
    if (IsEmpty())
        throw LogicalErrorC(EK_EmptyTriangulation);
    if (KeepsDelaunay()) {
        // All nodes are to be inserted, so the index list is simply 0, 1, 2 and so on, for
        // OrderForInsertion to arrange.
        std::vector<std::uint32_t> oAll(oNodes.size());
        std::iota(oAll.begin(), oAll.end(), 0);
        const std::vector<std::uint32_t> oOrder = OrderForInsertion(oNodes, oAll);
        PlaceNodesInTurn(PickedNodesC(oNodes, oOrder), poDuplicates, eMethod);
        return;
    }
    // Without the Delaunay rule the result depends on the order, so the nodes go in as the caller
    // gave them.
    PlaceNodes(oNodes, GetReach(GetNodes().front(), oNodes), poDuplicates, eMethod);
}

template <class NodesT>
void TriangulationC::PlaceNodes(const NodesT& oNodes, double dReach, NodeListT* poDuplicates, LocationMethod eMethod)
{
    // Figures computed earlier no longer fit once nodes are added.
    m_oStats = {};
    SweepHintsC oHints(GetNodes().front(), oNodes.size(), dReach);
    for (std::size_t ulAt = 0; ulAt < oNodes.size(); ++ulAt) {
        const NodeC& oNode = oNodes[ulAt];
        Notify(EV_NodePlaced);
        // A reference into the hints, so the assignment below records this node for the next one
        // in the same ring. The hint is a node and not a triangle, since flips keep changing which
        // triangle lies where.
        IndexT& ulNear = oHints[oNode];
        const bool bHinted = ulNear != NO_INDEX && eMethod != LM_StartTrig;
        // For a duplicate InsertNode returns the node already there, so the hint remains usable.
        ulNear = InsertNode(oNode, poDuplicates, bHinted ? m_oMesh.FindTrigOfNode(ulNear) : NO_INDEX, eMethod);
    }
    Notify(EV_NodesPlaced);
}

// Uses the node placed last as the start for the next search, which pays off when the order keeps
// successive nodes close together.
void TriangulationC::PlaceNodesInTurn(const PickedNodesC& oNodes, NodeListT* poDuplicates, LocationMethod eMethod)
{
    m_oStats = {};
    IndexT ulLast = NO_INDEX;
    for (std::size_t ulAt = 0; ulAt < oNodes.size(); ++ulAt) {
        Notify(EV_NodePlaced);
        const bool bHinted = ulLast != NO_INDEX && eMethod != LM_StartTrig;
        ulLast = InsertNode(oNodes[ulAt], poDuplicates, bHinted ? m_oMesh.FindTrigOfNode(ulLast) : NO_INDEX, eMethod);
    }
    Notify(EV_NodesPlaced);
}

IndexT TriangulationC::InsertNode(const NodeC& oNode, NodeListT* poDuplicates, IndexT ulStartTrig,
                                  LocationMethod eMethod)
{
    LocationC oLocation;
    try {
        oLocation = Locate(oNode, ulStartTrig, eMethod);
    } catch (const RuntimeErrorC&) {
        // A search that went wrong leaves nothing that can be trusted.
        Clear();
        throw;
    }
    const auto [eKind, oEdge] = oLocation;
    // The mesh is still untouched here, so a node outside is refused without harm to the nodes
    // placed before it.
    if (eKind == LocationC::LK_Outside)
        throw LogicalErrorC(EK_NodeOutside);
    if (eKind == LocationC::LK_OnNode) {
        // The existing node stays as it is, with its own height. Without a list the duplicate is
        // dropped silently.
        if (poDuplicates)
            poDuplicates->push_back(oNode);
        return m_oMesh.GetApex(oEdge);
    }

    // A split keeps the old triangle's index and appends the new triangles at the end, so
    // everything from this index on is new and has to be checked.
    const IndexT ulFirstNew = GetNumberOfTrigs();
    m_oSuspects.push_back(oEdge.ulTrig);
    if (eKind == LocationC::LK_InTrig) {
        m_oMesh.SplitTrig(oEdge.ulTrig, oNode);
    } else {
        // The neighbour is split too and must be looked up before SplitEdge changes the adjacency.
        if (!m_oMesh.IsOnOutline(oEdge))
            m_oSuspects.push_back(m_oMesh.GetNeighbour(oEdge));
        m_oMesh.SplitEdge(oEdge, oNode);
    }
    for (IndexT ulTrig = ulFirstNew; ulTrig < GetNumberOfTrigs(); ++ulTrig)
        m_oSuspects.push_back(ulTrig);
    const IndexT ulNode = GetNumberOfNodes() - 1;
    if (KeepsDelaunay())
        LegalizeAround(ulNode);
    else
        Legalize(false);
    return ulNode;
}

void TriangulationC::LegalizeAround(IndexT ulNode)
{
    // Only the sides that face the new node can have become illegal, and a flip replaces one of them by two.
    const std::vector<NodeC>& oNodes = GetNodes();
    const NodeC& oNode = oNodes[ulNode];
    m_oFacing.clear();
    // A side has the number of the node opposite, so the index of the new node within a triangle
    // is also the side facing it. Every suspect must therefore contain the new node.
    for (const IndexT ulTrig : m_oSuspects)
        m_oFacing.push_back({ulTrig, GetTrigs()[ulTrig].IndexOfNode(ulNode)});
    m_oSuspects.clear();
    while (!m_oFacing.empty()) {
        const EdgeC oEdge = m_oFacing.back();
        m_oFacing.pop_back();
        if (m_oMesh.IsOnOutline(oEdge) || m_oMesh.IsConstrained(oEdge))
            continue;
        const EdgeC oTwin = m_oMesh.GetTwin(oEdge);
        // The new node followed by the start and end of the side is the triangle in its own
        // turning order.
        if (!IsInCircle(oNode, oNodes[m_oMesh.GetStart(oEdge)], oNodes[m_oMesh.GetEnd(oEdge)],
                        oNodes[m_oMesh.GetApex(oTwin)]))
            continue;
        m_oMesh.Swap(oEdge);
        // After the flip the new node faces two sides: one keeps the place of the flipped edge,
        // the other is in the twin's triangle just before its old side. This depends on how Swap
        // renumbers the sides.
        m_oFacing.push_back(oEdge);
        m_oFacing.push_back({oTwin.ulTrig, Previous(oTwin.nSide)});
    }
}

// With propagation both triangles of a flipped edge are examined again, until no illegal edge is
// left among them. Without it an entry leads to one flip at most, and edges made illegal by that
// flip stay.
void TriangulationC::Legalize(bool bPropagate)
{
    while (!m_oSuspects.empty()) {
        const IndexT ulTrig = m_oSuspects.back();
        m_oSuspects.pop_back();
        const std::optional<EdgeC> oIllegal = FindIllegalEdge(m_oMesh, ulTrig);
        if (!oIllegal)
            continue;
        if (bPropagate) {
            m_oSuspects.push_back(ulTrig);
            // The neighbour is read before the swap, which changes what lies across the edge.
            m_oSuspects.push_back(m_oMesh.GetNeighbour(*oIllegal));
        }
        m_oMesh.Swap(*oIllegal);
    }
}

LocationC TriangulationC::Locate(const NodeC& oPosition, IndexT ulStartTrig, LocationMethod eMethod) const
{
    if (eMethod == LM_Reserved)
        throw LogicalErrorC(EK_NotImplemented);
    if (eMethod < LM_StartTrig || eMethod > LM_CentroidWalk)
        throw RuntimeErrorC(EK_Internal);
    if (IsEmpty())
        return {};

    // Where triangles are not quite Delaunay a walk can run in a circle; it has by the time it has made this many
    // steps.
    IndexT ulTrig = ulStartTrig == NO_INDEX ? GetNumberOfTrigs() - 1 : ulStartTrig;
    for (IndexT ulStep = 0; ulStep < GetNumberOfTrigs() && ulTrig != NO_INDEX; ++ulStep) {
        const LocationC oLocation = LocateInTrig(m_oMesh, ulTrig, oPosition);
        if (oLocation.eKind != LocationC::LK_Outside)
            return oLocation;
        // This method looks at the start triangle only and does not walk on. InsertNode responds
        // to the error by clearing the mesh.
        if (eMethod == LM_StartTrig)
            throw RuntimeErrorC(EK_Internal);
        ulTrig = m_oMesh.GetNeighbour(oLocation.oEdge);
    }
    // An untrimmed mesh is convex, so a walk that leaves it proves the position is outside. A
    // trimmed one may continue beyond a gap, and a walk that ran out of steps proves nothing, so
    // both need the scan.
    return ulTrig == NO_INDEX && !m_bTrimmed ? LocationC{} : LocateByScan(m_oMesh, oPosition);
}

IndexT TriangulationC::FindNode(const NodeC& oPosition, IndexT ulStartTrig) const
{
    const LocationC oLocation = Locate(oPosition, ulStartTrig);
    return oLocation.eKind == LocationC::LK_OnNode ? m_oMesh.GetApex(oLocation.oEdge) : NO_INDEX;
}

TriangulationC::NodeListT TriangulationC::GetStartNodes(const std::vector<EdgeC>& oEdges) const
{
    NodeListT oNodes;
    for (const EdgeC oEdge : oEdges)
        oNodes.push_back(GetNodes()[m_oMesh.GetStart(oEdge)]);
    return oNodes;
}

TriangulationC::NodeListT TriangulationC::GetBoundaryNodes() const
{
    return IsEmpty() ? NodeListT{} : GetStartNodes(m_oMesh.GetOutlines().front());
}

std::vector<LineC> TriangulationC::GetAllEdges() const
{
    std::vector<LineC> oLines;
    for (IndexT ulTrig = 0; ulTrig < GetNumberOfTrigs(); ++ulTrig) {
        for (int nSide = 0; nSide < 3; ++nSide) {
            const EdgeC oEdge{ulTrig, nSide};
            const NodeC& oStart = GetNodes()[m_oMesh.GetStart(oEdge)];
            const NodeC& oEnd = GetNodes()[m_oMesh.GetEnd(oEdge)];
            // An inner edge is seen once in each direction and is taken where it runs from the
            // lesser node to the greater. An outline edge is seen once and is turned round if
            // needed, so that no edge is lost or listed twice.
            if (oStart < oEnd)
                oLines.emplace_back(oStart, oEnd);
            else if (m_oMesh.IsOnOutline(oEdge))
                oLines.emplace_back(oEnd, oStart);
        }
    }
    // Sorting by first and then second node makes the list independent of how the triangles are
    // numbered.
    std::sort(oLines.begin(), oLines.end(), [](const LineC& oA, const LineC& oB) {
        return oA.GetN1() == oB.GetN1() ? oA.GetN2() < oB.GetN2() : oA.GetN1() < oB.GetN1();
    });
    return oLines;
}

DelaunayC::DelaunayC(std::span<const NodeC> oNodes, NodeListT* poDuplicates, EventHandlerI* poHandler,
                     LocationMethod eMethod, Algorithm eAlgorithm)
{
    if (eAlgorithm != DA_Incremental)
        throw LogicalErrorC(EK_NotImplemented);
    // Set before triangulating, so that the handler also receives EV_TriangulationStarted.
    SetEventHandler(poHandler);
    Triangulate(oNodes, poDuplicates, eMethod);
}

void DelaunayC::Copy(const TriangulationC& oSource)
{
    // Checked before anything is copied, so a refused source leaves this triangulation unchanged.
    if (!dynamic_cast<const DelaunayC*>(&oSource))
        throw LogicalErrorC(EK_NotDelaunay);
    TriangulationC::Copy(oSource);
}

// A forced edge could break the circle rule, so the call is refused whatever the nodes are.
void DelaunayC::InsertConstraint(IndexT, IndexT)
{
    throw LogicalErrorC(EK_EdgeInDelaunay);
}

} // namespace TRI
