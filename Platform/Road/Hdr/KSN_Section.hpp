#pragma once

#include "KSN_Stringline.hpp"

namespace KSN {

/// Where a line passes through a cross section, or a free point in it.
class SectionNodeC : public GMP::RefCountC {
public:
    SectionNodeC() = default;
    /// Without a crossing the node names its line and is otherwise empty.
    SectionNodeC(const StringlineC& oLine, const IntersectionPtrC& spCrossing);
    /// A free point, which belongs to no line and no surface.
    SectionNodeC(ValueC oOffset, ValueC oHeight);

    UniqueIdT GetUniqueId() const { return m_ulUniqueId; }
    const StringC& GetName() const { return m_oCrossing.GetName(); }
    bool IsInLayerSurface() const { return m_bInLayerSurface; }
    bool IsShown() const { return m_bShown; }

    ValueC GetOffset() const { return m_oCrossing.GetCutDistance(); }
    ValueC GetHeight() const { return m_oCrossing.GetBasePt().GetZ(); }
    /// In the section: x offset, y height.
    GMP::Point3DC GetPoint() const { return {GetOffset().GetDbl(), GetHeight().GetDbl()}; }
    /// On the ground.
    const GMP::Point3DC& GetBasePt() const { return m_oCrossing.GetBasePt(); }
    /// Along the node's own line; the same for both alignments.
    ValueC GetDistance2D() const { return m_oCrossing.GetDistance2D(); }
    ExtStatusE GetExtStatus(AlignmentE eAlignment) const { return m_oCrossing.GetExtStatus(eAlignment); }
    /// Tangent, radius, element type and all else that the cut found.
    const Intersect3DResultC& GetCrossing() const { return m_oCrossing; }
    Intersect3DResultC& GetCrossing() { return m_oCrossing; }

private:
    Intersect3DResultC m_oCrossing;
    UniqueIdT m_ulUniqueId = 0;
    bool m_bInLayerSurface = false;
    bool m_bShown = true;
};

using NodePtrC = GMP::RefCountPtrC<SectionNodeC>;
using NodeCollectionC = CollectionC<NodePtrC>;

/// Joins two nodes, which it shares with its section.
class SectionEdgeC : public GMP::RefCountC {
public:
    SectionEdgeC() = default;
    SectionEdgeC(NodePtrC spLeft, NodePtrC spRight) : m_spLeft(std::move(spLeft)), m_spRight(std::move(spRight)) {}

    const NodePtrC& GetLeftNode() const { return m_spLeft; }
    const NodePtrC& GetRightNode() const { return m_spRight; }
    /// In (offset, height): here a straight. Null if a node or a coordinate is missing.
    virtual GMP::SegmentPtrC CreateCurve() const;

private:
    NodePtrC m_spLeft;
    NodePtrC m_spRight;
};

using EdgePtrC = GMP::RefCountPtrC<SectionEdgeC>;
using EdgeCollectionC = CollectionC<EdgePtrC>;

/// The nodes and edges of one cut through a layer, each in the order of adding. Copies share them.
class SectionC : public GMP::RefCountC {
public:
    virtual bool IsEmpty() const;
    virtual void Clear();
    /// Joins neighbours among the nodes that are in the layer's surface and on the design of both alignments.
    virtual void BuildEdges();

    /// These refuse null.
    bool AddNode(const NodePtrC& spNode);
    bool ReplaceNode(std::size_t ulIndex, const NodePtrC& spNode);
    bool AddEdge(const EdgePtrC& spEdge);
    void ClearEdges() { m_aspEdges.clear(); }

    const NodeCollectionC& GetNodes() const { return m_aspNodes; }
    std::size_t GetNodeCount() const { return m_aspNodes.size(); }
    /// Null out of range.
    NodePtrC GetNode(std::size_t ulIndex) const { return m_aspNodes.GetItem(ulIndex); }
    NodeCollectionC FindNodes(UniqueIdT ulLineId) const;
    const EdgeCollectionC& GetEdges() const { return m_aspEdges; }
    std::size_t GetEdgeCount() const { return m_aspEdges.size(); }
    EdgePtrC GetEdge(std::size_t ulIndex) const { return m_aspEdges.GetItem(ulIndex); }

    /// Nodes without an offset come last; equal ones keep their order. Always succeeds.
    bool SortByOffset();

    /// The index of the edge over or under an offset: of several the nearest in height, which may be empty; beyond
    /// the ends the outermost. None without an offset or an edge.
    std::optional<std::size_t> FindEdge(ValueC oOffset, ValueC oHeight) const;
    /// The node or edge nearest to a tap in (offset, height), or null if none is within reach. By default that is a
    /// quarter of the section's width, and at least a metre.
    NodePtrC HitNode(const GMP::Point3DC& oTap, ValueC oReach = {}) const;
    EdgePtrC HitEdge(const GMP::Point3DC& oTap, ValueC oReach = {}) const;

private:
    double GetDefaultReach() const;

    NodeCollectionC m_aspNodes;
    EdgeCollectionC m_aspEdges;
};

} // namespace KSN
