/*
 * Forces given segments into the triangulation as edges, and can then cut away what lies outside
 * them. A segment is worked off piece by piece: TracePiece collects the edges it crosses up to the
 * next node exactly on it, ClearPiece swaps them away, and the edge that then joins the two nodes
 * is marked as constrained. The triangles touched on the way gather in m_oSuspects for Legalize,
 * which runs once after the last piece. InsertBoundary does this for a closed ring, then lets
 * TrimToConstraints flood inwards from the outlines until constrained edges stop it.
 */
#include "TRI_Error.hpp"
#include "TRI_Exact.hpp"
#include "TRI_Triangulation.hpp"

#include <deque>

namespace TRI {

namespace {

/// An edge by its nodes, which unlike an EdgeC survives swaps nearby.
using NodePairT = std::pair<IndexT, IndexT>;

/// The stretch of a segment from its start to the next node that lies exactly on it.
struct PieceC {
    IndexT ulStart;
    IndexT ulEnd;
    std::deque<NodePairT> oCrossed;
};

PieceC TracePiece(const MeshC& oMesh, IndexT ulFrom, IndexT ulTo)
{
    const std::vector<NodeC>& oNodes = oMesh.GetNodes();
    const auto Side = [&](IndexT ulNode) { return TurnSign(oNodes[ulFrom], oNodes[ulTo], oNodes[ulNode]); };
    // The facing edge must start on the right of the segment or on it, and end on the left or on
    // it. As triangles run counter-clockwise, a node that lies on the line behind ulFrom cannot
    // meet this, so a node with side 0 here lies ahead.
    const std::optional<EdgeC> oAhead = oMesh.FindFacingEdge(
        ulFrom, [&](EdgeC oEdge) { return Side(oMesh.GetStart(oEdge)) <= 0 && Side(oMesh.GetEnd(oEdge)) >= 0; });
    if (!oAhead)
        throw LogicalErrorC(EK_InvalidConstraint);
    for (const IndexT ulNode : {oMesh.GetStart(*oAhead), oMesh.GetEnd(*oAhead)}) {
        if (Side(ulNode) == 0)
            return {ulFrom, ulNode, {}};
    }

    std::deque<NodePairT> oCrossed;
    for (EdgeC oEdge = *oAhead;;) {
        if (oMesh.IsConstrained(oEdge))
            throw LogicalErrorC(EK_CrossesConstraint);
        // GetTwin needs a triangle on the other side, so a segment that would leave the mesh ends
        // here.
        if (oMesh.IsOnOutline(oEdge))
            throw LogicalErrorC(EK_InvalidConstraint);
        oCrossed.emplace_back(oMesh.GetStart(oEdge), oMesh.GetEnd(oEdge));
        oEdge = oMesh.GetTwin(oEdge);
        const int nSide = Side(oMesh.GetApex(oEdge));
        if (nSide == 0)
            return {ulFrom, oMesh.GetApex(oEdge), std::move(oCrossed)};
        // The next crossed edge joins the new apex to the old node on the other side of the
        // segment. Either choice keeps the edge starting on the right and ending on the left, and
        // the target itself has side 0, so the walk stops there at the latest.
        oEdge.nSide = nSide > 0 ? Next(oEdge.nSide) : Previous(oEdge.nSide);
    }
}

EdgeC GetEdge(const MeshC& oMesh, NodePairT oEnds)
{
    const std::optional<EdgeC> oEdge = oMesh.FindEdge(oEnds.first, oEnds.second);
    if (!oEdge)
        throw RuntimeErrorC(EK_Internal);
    return *oEdge;
}

/// Swaps the crossed edges out of the way, and notes every triangle that changes. An edge whose quadrilateral is not
/// convex waits for its turn: one of the others can always be swapped.
void ClearPiece(MeshC& oMesh, PieceC& oPiece, std::vector<IndexT>& oChanged)
{
    const std::vector<NodeC>& oNodes = oMesh.GetNodes();
    const auto Side = [&](IndexT ulNode) {
        return TurnSign(oNodes[oPiece.ulStart], oNodes[oPiece.ulEnd], oNodes[ulNode]);
    };
    std::deque<NodePairT>& oCrossed = oPiece.oCrossed;
    // The front is popped after a continue as well, so pushing a copy to the back moves a refused
    // edge to the end of the queue. The count holds refusals in a row: with three edges left, the
    // fourth one throws, as a full round has then changed nothing.
    for (std::size_t ulWaiting = 0; !oCrossed.empty(); oCrossed.pop_front()) {
        const EdgeC oEdge = GetEdge(oMesh, oCrossed.front());
        if (!oMesh.IsSwappable(oEdge)) {
            if (++ulWaiting > oCrossed.size())
                throw RuntimeErrorC(EK_Internal);
            oCrossed.push_back(oCrossed.front());
            continue;
        }
        ulWaiting = 0;
        // Both the diagonal and the neighbour have to be read before the swap, which gives this
        // side of the triangle another neighbour.
        const NodePairT oDiagonal{oMesh.GetApex(oEdge), oMesh.GetApex(oMesh.GetTwin(oEdge))};
        oChanged.insert(oChanged.end(), {oEdge.ulTrig, oMesh.GetNeighbour(oEdge)});
        oMesh.Swap(oEdge);
        // A diagonal that ends at either end of the piece has a product of 0 and crosses nothing;
        // one with its ends on opposite sides still crosses and queues again.
        if (Side(oDiagonal.first) * Side(oDiagonal.second) < 0)
            oCrossed.push_back(oDiagonal);
    }
}

} // namespace

void TriangulationC::InsertConstraint(IndexT ulFrom, IndexT ulTo)
{
    if (ulFrom == ulTo)
        throw LogicalErrorC(EK_SameNodes);
    m_oStats = {};
    while (ulFrom != ulTo) {
        PieceC oPiece = TracePiece(m_oMesh, ulFrom, ulTo);
        ClearPiece(m_oMesh, oPiece, m_oSuspects);
        // With nothing left to cross, the edge between both ends exists. Once marked, IsSwappable
        // refuses it, so this has to come before Legalize.
        m_oMesh.SetConstrained(GetEdge(m_oMesh, {oPiece.ulStart, oPiece.ulEnd}));
        ulFrom = oPiece.ulEnd;
    }
    Legalize(true);
}

IndexT TriangulationC::ConstrainPositions(const NodeC& oFrom, const NodeC& oTo, IndexT ulStartTrig)
{
    const IndexT ulFrom = FindNode(oFrom, ulStartTrig);
    const IndexT ulTo = ulFrom == NO_INDEX ? NO_INDEX : FindNode(oTo, m_oMesh.FindTrigOfNode(ulFrom));
    if (ulTo == NO_INDEX || ulTo == ulFrom)
        throw LogicalErrorC(EK_InvalidConstraint);
    InsertConstraint(ulFrom, ulTo);
    return ulTo;
}

void TriangulationC::InsertConstraintByPosition(const NodeC& oFrom, const NodeC& oTo)
{
    ConstrainPositions(oFrom, oTo, NO_INDEX);
}

// Starts with the closing edge: A, B, C gives C-A, A-B, B-C. The ring must not be empty, and equal
// neighbours in it, such as a last point that repeats the first, throw EK_InvalidConstraint.
void TriangulationC::ConstrainRing(std::span<const NodeC> oRing)
{
    const NodeC* poFrom = &oRing.back();
    IndexT ulNearTrig = NO_INDEX;
    for (const NodeC& oTo : oRing) {
        Notify(EV_BoundaryEdge);
        ulNearTrig = m_oMesh.FindTrigOfNode(ConstrainPositions(*poFrom, oTo, ulNearTrig));
        poFrom = &oTo;
    }
}

TriangulationC::NodeListT TriangulationC::TrimToConstraints()
{
    std::vector<bool> oOutside(GetNumberOfTrigs());
    std::vector<IndexT> oFront;
    const auto Flood = [&](IndexT ulTrig) {
        // Marked when queued, so a triangle enters the front once at most.
        if (ulTrig != NO_INDEX && !oOutside[ulTrig]) {
            oOutside[ulTrig] = true;
            oFront.push_back(ulTrig);
        }
    };
    for (const std::vector<EdgeC>& oOutline : m_oMesh.GetOutlines()) {
        for (const EdgeC oEdge : oOutline) {
            if (!m_oMesh.IsConstrained(oEdge))
                Flood(oEdge.ulTrig);
        }
    }
    if (oFront.empty())
        return {};

    while (!oFront.empty()) {
        const TrigC& oTrig = GetTrigs()[oFront.back()];
        oFront.pop_back();
        for (int nSide = 0; nSide < 3; ++nSide) {
            if (!oTrig.oConstrained[nSide])
                Flood(oTrig.oNeighbours[nSide]);
        }
    }
    // A kept triangle has no unconstrained side towards a removed one or on the old outline, so
    // the outlines that remain consist of constrained edges.
    m_bTrimmed = true;
    m_oStats = {};
    return m_oMesh.RemoveTrigs(oOutside);
}

TriangulationC::NodeListT TriangulationC::InsertBoundary(std::span<const NodeC> oRing)
{
    if (oRing.size() < 3)
        return {};
    ConstrainRing(oRing);
    Notify(EV_BoundaryInserted);
    NodeListT oRemoved = TrimToConstraints();
    Notify(EV_BoundaryTrimmed);
    return oRemoved;
}

} // namespace TRI
