#pragma once

#include "Data/KVX_ElementIdentity.hpp"
#include "GUI_Drawing.hpp"
#include "KSN_Section.hpp"
#include "KVX_Values.hpp"

namespace KVX {

class RoadStringlineC;

/// How the map draws a node or an edge.
enum DisplayStateT {
    DS_Irregular, ///< The line does not pass through the section, or only its extension does.
    DS_Normal,
    DS_Highlighted,
    DS_Focus, ///< The selected node, or the middle one of the selected crown.
};

class CrossSectionNodeC : public KSN::SectionNodeC {
public:
    CrossSectionNodeC(const RoadStringlineC& oLine, const KSN::IntersectionPtrC& spCrossing);
    /// A free point.
    CrossSectionNodeC(const ValueC& oOffset, const ValueC& oHeight, DisplayStateT eState);

    ElementIdentityC GetIdentity() const { return {GetUniqueId(), m_eSource}; }
    DisplayStateT GetState() const { return m_eState; }
    void SetState(DisplayStateT eState) { m_eState = eState; }

private:
    DisplayStateT m_eState;
    SourceT m_eSource = SD_RoadJob;
};

class CrossSectionEdgeC : public KSN::SectionEdgeC {
public:
    /// With a radius the edge is an arc, which turns clockwise if the radius is positive.
    CrossSectionEdgeC(const KSN::NodePtrC& spLeft, const KSN::NodePtrC& spRight, DisplayStateT eState = DS_Normal,
                      GUI::ColourC oColour = GUI::COLOUR_BLACK, double dRadius = UNDEFINED);
    /// Between two free points (offset, height).
    CrossSectionEdgeC(const GMP::Point3DC& oLeft, const GMP::Point3DC& oRight, DisplayStateT eState,
                      GUI::ColourC oColour, double dRadius = UNDEFINED);

    GMP::SegmentPtrC CreateCurve() const override;

    DisplayStateT GetState() const { return m_eState; }
    void SetState(DisplayStateT eState) { m_eState = eState; }
    GUI::ColourC GetDrawColour() const { return m_oColour; }
    double GetRadius() const { return m_dRadius; }
    /// Whether it is the one selected edge.
    bool IsFocused() const { return m_bFocused; }
    void SetFocused(bool bFocused) { m_bFocused = bFocused; }

private:
    DisplayStateT m_eState;
    GUI::ColourC m_oColour;
    double m_dRadius;
    bool m_bFocused = false;
};

using CrossSectionNodePtrC = GMP::RefCountPtrC<CrossSectionNodeC>;
using CrossSectionEdgePtrC = GMP::RefCountPtrC<CrossSectionEdgeC>;

/// A layer cut at one chainage, with a selection, and with what the methods add to it only to be drawn.
/// Cutting the layer again ends the selection.
class CrossSectionC : public KSN::SectionC {
public:
    /// A crown is two neighbouring edges.
    enum SelectionTypeT { SEL_None, SEL_Node, SEL_Edge, SEL_Crown, SEL_All };

    bool IsEmpty() const override;
    void Clear() override;
    /// Leaves out the nodes beyond the working corridor too.
    void BuildEdges() override;

    std::vector<CrossSectionNodePtrC> GetNodesByIdentity(const ElementIdentityC& oIdentity) const;
    /// Null unless the line has exactly one node.
    CrossSectionNodePtrC FindNode(const ElementIdentityC& oIdentity) const;

    SelectionTypeT GetSelectionType() const { return m_eSelection; }
    /// Of the node, of the edge, or of a crown's left edge.
    std::size_t GetSelectedIndex() const { return m_iSelected; }
    /// Null unless the selection is of that type.
    KSN::NodePtrC GetSelectedNode() const;
    KSN::EdgePtrC GetSelectedEdge() const;
    /// One for an edge, two for a crown, or all.
    KSN::EdgeCollectionC GetSelectedEdges() const;

    // Lines are named from left to right. Without exactly one match these give false and change nothing.
    bool SelectNode(const ElementIdentityC& oIdentity);
    bool SelectEdge(KSN::UniqueIdT ulLeft, KSN::UniqueIdT ulRight);
    bool SelectCrown(KSN::UniqueIdT ulLeft, KSN::UniqueIdT ulMiddle, KSN::UniqueIdT ulRight);
    bool SelectAll();
    void ClearSelection();

    // Nodes beyond the corridor or off their line are passed over; so are those without a height, if asked.
    bool SelectNext(bool bWithHeight) { return Step(+1, bWithHeight); }
    bool SelectPrevious(bool bWithHeight) { return Step(-1, bWithHeight); }
    bool IsFirstItemSelected(bool bWithHeight) const { return !FindNeighbour(-1, bWithHeight); }
    bool IsLastItemSelected(bool bWithHeight) const { return !FindNeighbour(+1, bWithHeight); }

    // Only to be drawn
    void AddSectionNode(const CrossSectionNodePtrC& spNode) { m_aspSectionNodes.push_back(spNode); }
    void AddSectionEdge(const CrossSectionEdgePtrC& spEdge) { m_aspSectionEdges.push_back(spEdge); }
    const std::vector<CrossSectionNodePtrC>& GetSectionNodes() const { return m_aspSectionNodes; }
    const std::vector<CrossSectionEdgePtrC>& GetSectionEdges() const { return m_aspSectionEdges; }
    void ClearSectionNodes() { m_aspSectionNodes.clear(); }
    void ClearSectionEdges() { m_aspSectionEdges.clear(); }

private:
    bool SelectOnlyMatch(SelectionTypeT eType, std::size_t nCount, const std::function<bool(std::size_t)>& fnMatches);
    bool Joins(std::size_t iEdge, KSN::UniqueIdT ulLeft, KSN::UniqueIdT ulRight) const;
    void Select(SelectionTypeT eType, std::size_t iIndex);
    void MarkSelection(bool bSelected);
    std::optional<std::size_t> FindNeighbour(int nDirection, bool bWithHeight) const;
    bool Step(int nDirection, bool bWithHeight);

    std::vector<CrossSectionNodePtrC> m_aspSectionNodes;
    std::vector<CrossSectionEdgePtrC> m_aspSectionEdges;
    SelectionTypeT m_eSelection = SEL_None;
    std::size_t m_iSelected = 0;
};

using CrossSectionPtrC = GMP::RefCountPtrC<CrossSectionC>;
using CrossSectionsT = KSN::CollectionC<CrossSectionPtrC>;

} // namespace KVX
