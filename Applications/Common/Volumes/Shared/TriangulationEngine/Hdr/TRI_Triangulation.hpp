#pragma once

#include "TRI_ConvexHull.hpp"
#include "TRI_Mesh.hpp"
#include "TRI_Statistics.hpp"

namespace TRI {

enum Event : std::uint32_t {
    EV_TriangulationStarted = 0,
    EV_NodePlaced = 1,
    EV_NodesPlaced = 3,
    EV_StoreStarted = 8,
    EV_StoreStep = 9, ///< about one per cent of the triangles
    EV_TrianglesStored = 10,
    EV_StoreFinished = 11,
    EV_BoundaryEdge = 17,
    EV_BoundaryInserted = 18,
    EV_BoundaryTrimmed = 19,
};

/// Follows the progress of the engine, synchronously.
class EventHandlerI {
public:
    virtual ~EventHandlerI() = default;
    virtual void Notify(Event eEvent) = 0;
};

/// How a position is searched. The three walks find the same place, so one walk serves them all.
enum LocationMethod {
    LM_StartTrig, ///< the start triangle must hold the position, else EK_Internal
    LM_Reserved,  ///< raises EK_NotImplemented
    LM_RecursiveWalk,
    LM_Walk,
    LM_CentroidWalk,
};

/// Where a position lies in a triangulation, decided exactly.
struct LocationC {
    enum Kind { LK_Outside, LK_InTrig, LK_OnEdge, LK_OnNode };

    Kind eKind = LK_Outside;
    /// The edge itself, the edge that faces the node, or any side of the triangle.
    EdgeC oEdge{NO_INDEX, 0};
};

/// A triangulated irregular network. It copies the nodes it is given; the same input always gives the same triangles.
/// This plain kind improves the triangles at a new node by one pass of flips only; see DelaunayC.
class TriangulationC {
public:
    using NodeListT = std::vector<NodeC>;

    TriangulationC() = default;
    TriangulationC(const TriangulationC&) = delete;
    TriangulationC& operator=(const TriangulationC&) = delete;
    virtual ~TriangulationC() = default;

    const MeshC& GetMesh() const { return m_oMesh; }
    const NodeListT& GetNodes() const { return m_oMesh.GetNodes(); }
    const std::vector<TrigC>& GetTrigs() const { return m_oMesh.GetTrigs(); }
    bool IsEmpty() const { return GetNodes().empty(); }

    void SetEventHandler(EventHandlerI* poHandler) { m_poEventHandler = poHandler; }
    void Notify(Event eEvent) const;

    void Clear();
    /// Becomes a copy, with the source's event handler but without its constraint marks and measures.
    virtual void Copy(const TriangulationC& oSource);

    /// Starts afresh. Nodes at a position that is taken go to the duplicates, whatever their height.
    /// Raises EK_TooFewNodes when all nodes are within EPSILON_1D of one line.
    void Triangulate(std::span<const NodeC> oNodes, NodeListT* poDuplicates = nullptr,
                     LocationMethod eMethod = LM_Walk);
    /// Raises EK_NodeOutside for a node that no triangle holds. A search that fails with a RuntimeErrorC, as
    /// LM_StartTrig does for a node beyond its start triangle, empties the triangulation.
    void InsertNodes(std::span<const NodeC> oNodes, NodeListT* poDuplicates = nullptr,
                     LocationMethod eMethod = LM_Walk);

    /// Searches from the start triangle, by default the newest. A method that is not one of the five raises
    /// EK_Internal.
    LocationC Locate(const NodeC& oPosition, IndexT ulStartTrig = NO_INDEX, LocationMethod eMethod = LM_Walk) const;
    /// The node at a position, or NO_INDEX.
    IndexT FindNode(const NodeC& oPosition, IndexT ulStartTrig = NO_INDEX) const;

    /// Swaps edges until the segment between two nodes consists of edges, marks those, and restores the Delaunay
    /// property around them. Raises EK_CrossesConstraint, EK_SameNodes, or EK_InvalidConstraint if the segment leaves
    /// the outline.
    virtual void InsertConstraint(IndexT ulFrom, IndexT ulTo);
    /// Raises EK_InvalidConstraint unless the positions are those of two different nodes.
    void InsertConstraintByPosition(const NodeC& oFrom, const NodeC& oTo);
    /// Cuts away whatever can be reached from outside without crossing a constraint; gives the nodes lost with it.
    NodeListT TrimToConstraints();
    /// Constrains a closed ring of positions and trims to it. A ring of fewer than three changes nothing.
    NodeListT InsertBoundary(std::span<const NodeC> oRing);

    /// The outline, counter-clockwise; of several, the one that the first outline triangle lies on.
    NodeListT GetBoundaryNodes() const;
    /// Every edge once, from its smaller node, sorted by first and then second node.
    std::vector<LineC> GetAllEdges() const;

    /// Computes those of the groups that are not known yet. Every change forgets them all.
    const StatisticsC& GetStatistics(unsigned uGroups = SG_All) const;
    std::uint32_t GetNumberOfNodes() const { return static_cast<std::uint32_t>(GetNodes().size()); }
    std::uint32_t GetNumberOfTrigs() const { return static_cast<std::uint32_t>(GetTrigs().size()); }
    double GetTotalArea2D() const { return GetStatistics(SG_Areas).dTotalArea2D; }
    double GetTotalArea3D() const { return GetStatistics(SG_Areas).dTotalArea3D; }

    double SumPrismVolume(double dHeight) const;
    /// A height that is not finite, or beyond MAX_COORDINATE, raises EK_InvalidArgument.
    SplitVolumeC SumVolumeAboveBelow(double dHeight) const;
    /// The volume above a base that is triangulated from the outline nodes and cut to the outline.
    double GetStockpileVolume() const;
    /// The same with an uncut base, which also covers the bays of a concave outline. The two share one place in the
    /// statistics: this one returns what is there already.
    double GetConvexStockpileVolume() const;

protected:
    TriangulationC(TriangulationC&&) = default;
    TriangulationC& operator=(TriangulationC&&) = default;

    /// Whether flips spread until every triangle is Delaunay again.
    virtual bool KeepsDelaunay() const { return false; }

private:
    /// InsertNodes for any indexable list of nodes, none farther than the reach from the first node of the mesh.
    template <class NodesT>
    void PlaceNodes(const NodesT& oNodes, double dReach, NodeListT* poDuplicates, LocationMethod eMethod);
    /// InsertNodes in the order given, each searched from the one before.
    void PlaceNodesInTurn(const PickedNodesC& oNodes, NodeListT* poDuplicates, LocationMethod eMethod);
    /// Gives the node at that position.
    IndexT InsertNode(const NodeC& oNode, NodeListT* poDuplicates, IndexT ulStartTrig, LocationMethod eMethod);
    void Legalize(bool bPropagate);
    /// Legalize of the triangles round a node just placed in a Delaunay triangulation, which they all have.
    void LegalizeAround(IndexT ulNode);
    /// Gives the node at the segment's end.
    IndexT ConstrainPositions(const NodeC& oFrom, const NodeC& oTo, IndexT ulStartTrig);
    void ConstrainRing(std::span<const NodeC> oRing);
    NodeListT GetStartNodes(const std::vector<EdgeC>& oEdges) const;
    double SetStockpileBase(const TriangulationC& oBase) const;

    MeshC m_oMesh;
    /// The triangles that Legalize has still to look at, last first.
    std::vector<IndexT> m_oSuspects;
    /// The sides that LegalizeAround has still to look at.
    std::vector<EdgeC> m_oFacing;
    /// Once cut, the outline may be concave, and a walk that meets it proves nothing.
    bool m_bTrimmed = false;
    mutable StatisticsC m_oStats;
    EventHandlerI* m_poEventHandler = nullptr;
};

/// A triangulation in which no node lies inside the circumcircle of a neighbouring triangle. Of nodes on one circle,
/// no diagonal meets the greatest by X, then Y; so the same nodes give the same triangles in any order. It refuses
/// constraints.
class DelaunayC : public TriangulationC {
public:
    enum Algorithm { DA_Incremental, DA_Reserved1, DA_Reserved2 };

    /// The reserved algorithms raise EK_NotImplemented.
    explicit DelaunayC(std::span<const NodeC> oNodes, NodeListT* poDuplicates = nullptr,
                       EventHandlerI* poHandler = nullptr, LocationMethod eMethod = LM_Walk,
                       Algorithm eAlgorithm = DA_Incremental);

    /// Raises EK_NotDelaunay for any other kind of source.
    void Copy(const TriangulationC& oSource) override;
    /// Raises EK_EdgeInDelaunay.
    void InsertConstraint(IndexT ulFrom, IndexT ulTo) override;

protected:
    bool KeepsDelaunay() const override { return true; }
};

/// A copy of a triangulation that is to take constraints.
class ConstrainedC : public TriangulationC {
public:
    ConstrainedC() = default;
    explicit ConstrainedC(const TriangulationC& oSource) { TriangulationC::Copy(oSource); }
    /// Takes the mesh over, which spares a large one the copy.
    explicit ConstrainedC(DelaunayC&& oSource) : TriangulationC(std::move(oSource)) {}
};

} // namespace TRI
