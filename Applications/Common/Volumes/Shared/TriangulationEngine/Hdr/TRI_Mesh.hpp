#pragma once

#include "TRI_Triangle.hpp"

#include <span>
#include <vector>

namespace TRI {

/// A position in a mesh's list of nodes or triangles.
using IndexT = std::uint32_t;
constexpr IndexT NO_INDEX = UINT32_MAX;

/// The corner or side after this one, counter-clockwise, and the one before.
constexpr int Next(int nCorner)
{
    return nCorner == 2 ? 0 : nCorner + 1;
}

constexpr int Previous(int nCorner)
{
    return nCorner == 0 ? 2 : nCorner - 1;
}

/// A triangle of a mesh. Its nodes run counter-clockwise; side i lies opposite node i.
struct TrigC {
    std::array<IndexT, 3> oNodes;
    /// Across each side; NO_INDEX on the outline.
    std::array<IndexT, 3> oNeighbours{NO_INDEX, NO_INDEX, NO_INDEX};
    std::array<bool, 3> oConstrained{};

    int IndexOfNode(IndexT ulNode) const { return oNodes[0] == ulNode ? 0 : oNodes[1] == ulNode ? 1 : 2; }
    int IndexOfNeighbour(IndexT ulTrig) const
    {
        return oNeighbours[0] == ulTrig ? 0 : oNeighbours[1] == ulTrig ? 1 : 2;
    }
};

/// A side of a triangle, directed so that the triangle is on its left. Any change of that triangle outdates it.
struct EdgeC {
    IndexT ulTrig;
    int nSide;

    bool operator==(const EdgeC&) const = default;
};

/// Nodes and linked triangles, with the local operations on them. Links and constraint marks stay symmetric, and
/// every triangle keeps a positive area. New nodes and triangles go to the end of their lists.
class MeshC {
public:
    const std::vector<NodeC>& GetNodes() const { return m_oNodes; }
    const std::vector<TrigC>& GetTrigs() const { return m_oTrigs; }
    TriangleC GetTriangle(const TrigC& oTrig) const;

    IndexT GetStart(EdgeC oEdge) const { return m_oTrigs[oEdge.ulTrig].oNodes[Next(oEdge.nSide)]; }
    IndexT GetEnd(EdgeC oEdge) const { return m_oTrigs[oEdge.ulTrig].oNodes[Previous(oEdge.nSide)]; }
    /// The third node of the edge's triangle.
    IndexT GetApex(EdgeC oEdge) const { return m_oTrigs[oEdge.ulTrig].oNodes[oEdge.nSide]; }
    /// The triangle on the right of the edge.
    IndexT GetNeighbour(EdgeC oEdge) const { return m_oTrigs[oEdge.ulTrig].oNeighbours[oEdge.nSide]; }
    bool IsOnOutline(EdgeC oEdge) const { return GetNeighbour(oEdge) == NO_INDEX; }
    bool IsConstrained(EdgeC oEdge) const { return m_oTrigs[oEdge.ulTrig].oConstrained[oEdge.nSide]; }
    /// An inner edge as its other triangle sees it.
    EdgeC GetTwin(EdgeC oEdge) const
    {
        const IndexT ulNeighbour = GetNeighbour(oEdge);
        return {ulNeighbour, m_oTrigs[ulNeighbour].IndexOfNeighbour(oEdge.ulTrig)};
    }

    /// Some triangle that has the node.
    IndexT FindTrigOfNode(IndexT ulNode) const { return m_oTrigOfNode[ulNode]; }
    /// Of the sides that face a node in the triangles around it, the first that passes the test.
    template <class TestT>
    std::optional<EdgeC> FindFacingEdge(IndexT ulNode, TestT&& Test) const;
    /// The edge between two nodes, in whichever direction is found first.
    std::optional<EdgeC> FindEdge(IndexT ulFirst, IndexT ulSecond) const;
    /// The closed chains of outline edges, each with the mesh on its left, from the first in triangle order.
    std::vector<std::vector<EdgeC>> GetOutlines() const;

    /// Replaces the mesh by a fan from the first of these nodes, which run clockwise round a strictly convex polygon.
    void MakeFan(std::span<const NodeC> oHull, std::size_t ulNodesToCome);
    /// For a node strictly inside the triangle. Adds two triangles.
    void SplitTrig(IndexT ulTrig, const NodeC& oNode);
    /// For a node inside the edge. Adds a triangle on each side that has one.
    void SplitEdge(EdgeC oEdge, const NodeC& oNode);
    /// Whether the edge is the free diagonal of a strictly convex quadrilateral.
    bool IsSwappable(EdgeC oEdge) const;
    /// Replaces such an edge by the other diagonal.
    void Swap(EdgeC oEdge);
    void SetConstrained(EdgeC oEdge);
    void ClearConstraints();
    /// Removes the marked triangles and returns the nodes that this leaves unused. What stays keeps its order.
    std::vector<NodeC> RemoveTrigs(const std::vector<bool>& oDoomed);

private:
    IndexT AddNode(const NodeC& oNode);
    IndexT AddTrig(const TrigC& oTrig);
    IndexT HalveTrig(EdgeC oEdge, IndexT ulNode);
    void Relink(IndexT ulTrig, IndexT ulOldNeighbour, IndexT ulNewNeighbour);
    EdgeC GetNextOutlineEdge(EdgeC oEdge) const;

    std::vector<NodeC> m_oNodes;
    std::vector<TrigC> m_oTrigs;
    std::vector<IndexT> m_oTrigOfNode;
};

template <class TestT>
std::optional<EdgeC> MeshC::FindFacingEdge(IndexT ulNode, TestT&& Test) const
{
    // Counter-clockwise first; if the outline is in the way, the rest lies clockwise of the start.
    const IndexT ulFirst = m_oTrigOfNode[ulNode];
    for (const auto Turn : {Next, Previous}) {
        for (IndexT ulTrig = ulFirst; ulTrig != NO_INDEX;) {
            const EdgeC oFacing{ulTrig, m_oTrigs[ulTrig].IndexOfNode(ulNode)};
            if (Test(oFacing))
                return oFacing;
            ulTrig = m_oTrigs[ulTrig].oNeighbours[Turn(oFacing.nSide)];
            if (ulTrig == ulFirst)
                return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace TRI
