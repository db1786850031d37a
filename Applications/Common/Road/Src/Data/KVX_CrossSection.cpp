/*
 * Builds one cut across a road as nodes joined by edges, and keeps track of what is selected in
 * it. RoadLayerC adds a node for each line it cuts, sorts them and calls BuildEdges; the Select
 * methods then find an element by id and hand its index to Select. The selection is a kind plus
 * one index into the node or edge list, so it holds only while those lists stay unchanged. The
 * display states sit in the nodes and edges themselves and are rewritten whenever the selection
 * moves.
 */
#include "Data/KVX_CrossSection.hpp"

#include "Data/KVX_Stringline.hpp"
#include "GMP_CircularArc.hpp"
#include "KVX_Routines.hpp"

namespace KVX {
namespace {

// A null pointer or a node of another class is passed over, since dynamic_cast gives null for
// both; MarkSelection relies on this.
void Mark(const KSN::NodePtrC& spNode, DisplayStateT eState)
{
    if (auto* poNode = dynamic_cast<CrossSectionNodeC*>(spNode.get()))
        poNode->SetState(eState);
}

KSN::NodePtrC MakeFreeNode(const GMP::Point3DC& oPoint, DisplayStateT eState)
{
    return GMP::MakeCounted<CrossSectionNodeC>(oPoint.GetX(), oPoint.GetY(), eState);
}

} // namespace

// IsNodeUsable runs inside the initialiser list, so it may use only what the SectionNodeC base has
// already stored.
CrossSectionNodeC::CrossSectionNodeC(const RoadStringlineC& oLine, const KSN::IntersectionPtrC& spCrossing)
    : SectionNodeC(oLine, spCrossing), m_eState(IsNodeUsable(this, true) ? DS_Normal : DS_Irregular),
      m_eSource(oLine.GetSource())
{
}

CrossSectionNodeC::CrossSectionNodeC(const ValueC& oOffset, const ValueC& oHeight, DisplayStateT eState)
    : SectionNodeC(oOffset, oHeight), m_eState(eState)
{
}

CrossSectionEdgeC::CrossSectionEdgeC(const KSN::NodePtrC& spLeft, const KSN::NodePtrC& spRight, DisplayStateT eState,
                                     GUI::ColourC oColour, double dRadius)
    : SectionEdgeC(spLeft, spRight), m_eState(eState), m_oColour(oColour), m_dRadius(dRadius)
{
}

CrossSectionEdgeC::CrossSectionEdgeC(const GMP::Point3DC& oLeft, const GMP::Point3DC& oRight, DisplayStateT eState,
                                     GUI::ColourC oColour, double dRadius)
    : CrossSectionEdgeC(MakeFreeNode(oLeft, eState), MakeFreeNode(oRight, eState), eState, oColour, dRadius)
{
}

// An undefined radius gives the straight chord. Otherwise the sign also travels as the last
// argument of Create: 50 passes true and -50 passes false. If Create fails the result is null, not
// the chord.
GMP::SegmentPtrC CrossSectionEdgeC::CreateCurve() const
{
    const GMP::SegmentPtrC spChord = SectionEdgeC::CreateCurve();
    if (!spChord || IsUndefined(m_dRadius))
        return spChord;
    const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    const GMP::StatusE eStatus =
        spArc->Create(spChord->GetFromPoint(), spChord->GetToPoint(), m_dRadius, m_dRadius > 0.0);
    return eStatus == GMP::GMP_OK ? spArc : nullptr;
}

bool CrossSectionC::IsEmpty() const
{
    return m_aspSectionNodes.empty() && m_aspSectionEdges.empty() && SectionC::IsEmpty();
}

void CrossSectionC::Clear()
{
    ClearSectionNodes();
    ClearSectionEdges();
    // The selection is reset directly instead of through Select, because unmarking would look up
    // nodes and edges that have just been dropped.
    m_eSelection = SEL_None;
    m_iSelected = 0;
    SectionC::Clear();
}

// Needs nodes sorted by offset. A node that is skipped does not break the chain, because spLeft
// keeps the last accepted one: with nodes at -5, 0 and 5 and the middle one unusable, a single
// edge runs from -5 to 5.
void CrossSectionC::BuildEdges()
{
    const double dCorridor = GetWorkingCorridor();
    KSN::NodePtrC spLeft;
    for (const KSN::NodePtrC& spNode : GetNodes()) {
        if (!spNode->IsInLayerSurface() || !IsNodeUsable(spNode.get(), true) || spNode->GetOffset().Abs() > dCorridor)
            continue;
        if (spLeft)
            AddEdge(GMP::MakeCounted<CrossSectionEdgeC>(spLeft, spNode));
        spLeft = spNode;
    }
}

std::vector<CrossSectionNodePtrC> CrossSectionC::GetNodesByIdentity(const ElementIdentityC& oIdentity) const
{
    std::vector<CrossSectionNodePtrC> aspNodes;
    for (const KSN::NodePtrC& spNode : FindNodes(oIdentity.GetUniqueId()))
        if (const auto spOwn = GMP::DynamicCast<CrossSectionNodeC>(spNode); spOwn && spOwn->GetIdentity() == oIdentity)
            aspNodes.push_back(spOwn);
    return aspNodes;
}

// Two nodes with the same identity count as not found, since neither can be preferred.
CrossSectionNodePtrC CrossSectionC::FindNode(const ElementIdentityC& oIdentity) const
{
    const std::vector<CrossSectionNodePtrC> aspNodes = GetNodesByIdentity(oIdentity);
    return oIdentity.IsValid() && aspNodes.size() == 1 ? aspNodes.front() : nullptr;
}

KSN::NodePtrC CrossSectionC::GetSelectedNode() const
{
    return m_eSelection == SEL_Node ? GetNode(m_iSelected) : nullptr;
}

KSN::EdgePtrC CrossSectionC::GetSelectedEdge() const
{
    return m_eSelection == SEL_Edge ? GetEdge(m_iSelected) : nullptr;
}

KSN::EdgeCollectionC CrossSectionC::GetSelectedEdges() const
{
    switch (m_eSelection) {
    case SEL_Edge: return {GetEdge(m_iSelected)};
    // A crown is stored as the index of its left edge; the right one is the next in the list.
    case SEL_Crown: return {GetEdge(m_iSelected), GetEdge(m_iSelected + 1)};
    case SEL_All: return GetEdges();
    default: return {};
    }
}

bool CrossSectionC::SelectNode(const ElementIdentityC& oIdentity)
{
    const KSN::NodePtrC spNode = FindNode(oIdentity);
    return SelectOnlyMatch(SEL_Node, GetNodeCount(), [&](std::size_t i) { return GetNode(i) == spNode; });
}

bool CrossSectionC::SelectEdge(KSN::UniqueIdT ulLeft, KSN::UniqueIdT ulRight)
{
    return SelectOnlyMatch(SEL_Edge, GetEdgeCount(), [&](std::size_t i) { return Joins(i, ulLeft, ulRight); });
}

bool CrossSectionC::SelectCrown(KSN::UniqueIdT ulLeft, KSN::UniqueIdT ulMiddle, KSN::UniqueIdT ulRight)
{
    return SelectOnlyMatch(SEL_Crown, GetEdgeCount(), [&](std::size_t i) {
        // For the last edge, i + 1 lies past the end; Joins tests the edge for null and reports no
        // match.
        return Joins(i, ulLeft, ulMiddle) && Joins(i + 1, ulMiddle, ulRight);
    });
}

bool CrossSectionC::SelectAll()
{
    Select(SectionC::IsEmpty() ? SEL_None : SEL_All, 0);
    return m_eSelection == SEL_All;
}

void CrossSectionC::ClearSelection()
{
    Select(SEL_None, m_iSelected);
}

// Selects only when exactly one index matches. With none or several, the former selection and its
// marks stay as they were.
bool CrossSectionC::SelectOnlyMatch(SelectionTypeT eType, std::size_t nCount,
                                    const std::function<bool(std::size_t)>& fnMatches)
{
    std::vector<std::size_t> aiMatches;
    for (std::size_t i = 0; i < nCount; ++i)
        if (fnMatches(i))
            aiMatches.push_back(i);
    if (aiMatches.size() == 1)
        Select(eType, aiMatches.front());
    return aiMatches.size() == 1;
}

// Direction counts: an edge from 3 to 7 joins (3, 7) but not (7, 3). An id of 0 matches nothing,
// so elements without an id cannot be picked this way.
bool CrossSectionC::Joins(std::size_t iEdge, KSN::UniqueIdT ulLeft, KSN::UniqueIdT ulRight) const
{
    const KSN::EdgePtrC spEdge = GetEdge(iEdge);
    return spEdge && ulLeft != 0 && ulRight != 0 && spEdge->GetLeftNode()->GetUniqueId() == ulLeft &&
           spEdge->GetRightNode()->GetUniqueId() == ulRight;
}

// The old selection must be unmarked before the fields change, because MarkSelection finds its
// elements through them.
void CrossSectionC::Select(SelectionTypeT eType, std::size_t iIndex)
{
    MarkSelection(false);
    m_eSelection = eType;
    m_iSelected = iIndex;
    MarkSelection(true);
}

void CrossSectionC::MarkSelection(bool bSelected)
{
    const DisplayStateT ePart = bSelected ? DS_Highlighted : DS_Normal;
    const DisplayStateT eFocus = bSelected ? DS_Focus : DS_Normal;
    if (m_eSelection == SEL_All)
        for (const KSN::NodePtrC& spNode : GetNodes())
            Mark(spNode, ePart);

    // The stored index must still name existing edges here, so a selection has to be cleared
    // before the edges are.
    for (const KSN::EdgePtrC& spEdge : GetSelectedEdges()) {
        Mark(spEdge->GetLeftNode(), ePart);
        Mark(spEdge->GetRightNode(), ePart);
        if (auto* poEdge = dynamic_cast<CrossSectionEdgeC*>(spEdge.get())) {
            poEdge->SetState(ePart);
            poEdge->SetFocused(bSelected && m_eSelection == SEL_Edge);
        }
    }
    // This comes after the loop because the middle node of a crown belongs to both edges and has
    // just been given the weaker mark. For a selected edge the node is null and nothing happens.
    Mark(m_eSelection == SEL_Crown ? GetEdge(m_iSelected)->GetRightNode() : GetSelectedNode(), eFocus);
}

std::optional<std::size_t> CrossSectionC::FindNeighbour(int nDirection, bool bWithHeight) const
{
    // An index before the first wraps round, and so lies beyond the last.
    std::size_t iNext = m_iSelected + nDirection;
    if (m_eSelection == SEL_Edge || m_eSelection == SEL_Crown)
        return GetEdge(iNext) && (m_eSelection == SEL_Edge || GetEdge(iNext + 1)) ? std::optional(iNext) : std::nullopt;

    // Nodes that are hidden, unusable or outside the corridor are stepped over: from node 2 with
    // node 3 hidden, a step of 1 gives node 4.
    for (; m_eSelection == SEL_Node && iNext < GetNodeCount(); iNext += nDirection) {
        const KSN::NodePtrC spNode = GetNode(iNext);
        if (spNode->IsShown() && IsNodeUsable(spNode.get(), bWithHeight) &&
            spNode->GetOffset().Abs() <= GetWorkingCorridor())
            return iNext;
    }
    return std::nullopt;
}

// At the last possible element the selection stays where it is and the result is false.
bool CrossSectionC::Step(int nDirection, bool bWithHeight)
{
    const std::optional<std::size_t> iNext = FindNeighbour(nDirection, bWithHeight);
    if (iNext)
        Select(m_eSelection, *iNext);
    return iNext.has_value();
}

} // namespace KVX
