/*
 * Holds a cross-section as nodes, where lines meet the cut, and edges that join neighbouring
 * nodes. Edges are derived from the order of the nodes, so sorting comes before building them, and
 * a later change to the nodes does not reach edges already built. The searches score each node or
 * edge against a tap or an offset and keep the first with the least score.
 */
#include "KSN_Section.hpp"

#include <algorithm>

namespace KSN {
namespace {

// Nodes without an offset go last and are equal among themselves. The negated comparison also puts
// a valid offset before an undefined one, which a plain less-than would not.
bool LiesLeftOf(const NodePtrC& spFirst, const NodePtrC& spSecond)
{
    return spFirst->GetOffset().IsValid() && !(spFirst->GetOffset() >= spSecond->GetOffset());
}

/// The item of least measure, the first of equals; those whose measure is undefined or above the limit do not count.
template <class T, class MeasureT>
std::optional<std::size_t> FindLeast(const CollectionC<T>& aoItems, double dLimit, const MeasureT& fnMeasure)
{
    std::optional<std::size_t> oLeast;
    for (std::size_t i = 0; i < aoItems.size(); ++i) {
        const double dMeasure = fnMeasure(*aoItems[i]);
        // The first hit may lie exactly at the limit, later ones must be strictly nearer. With a
        // limit of 1.0, the measures 1.0, 0.4, 0.4 give the second item.
        if (oLeast ? dMeasure < dLimit : dMeasure <= dLimit) {
            oLeast = i;
            dLimit = dMeasure;
        }
    }
    return oLeast;
}

double GetDistanceTo(const GMP::SegmentC& oCurve, const GMP::Point3DC& oPoint)
{
    const std::optional<GMP::FootC> oFoot = oCurve.ProjectPoint(oPoint);
    // A point past an end may have no foot on the curve, so the ends are measured as well.
    const double dToEnds =
        std::min(oCurve.GetFromPoint().GetClosestDistance(oPoint), oCurve.GetToPoint().GetClosestDistance(oPoint));
    return oFoot ? std::min(dToEnds, std::abs(oFoot->dOffset)) : dToEnds;
}

/// How badly an edge fits an offset and height, the most telling figure first.
std::optional<std::tuple<double, bool, double>> GetMisfit(const SectionEdgeC& oEdge, double dOffset, ValueC oHeight)
{
    const GMP::SegmentPtrC spCurve = oEdge.CreateCurve();
    if (!spCurve)
        return std::nullopt;
    const GMP::ExtentC oBox = spCurve->GetExtent();
    // The clamp gives the gap beside the edge: for an edge from 2 to 5, an offset of 6.5 is 1.5
    // away, and one of 3 is 0 away.
    const double dNearest = std::clamp(dOffset, oBox.oMin.dX, oBox.oMax.dX);
    // As false sorts before true, a sloping edge wins over an upright one at the same gap,
    // whatever their heights.
    const bool bUpright = oBox.oMax.dX - oBox.oMin.dX <= GMP::POSITION_TOLERANCE;
    GMP::Point3DC oPoint;
    spCurve->GetPointAtX(dNearest, oPoint);
    // Without a height the last figure is 0 for each edge and decides nothing.
    return std::tuple(std::abs(dOffset - dNearest), bUpright, (oHeight - oPoint.GetY()).Abs().GetOr(0.0));
}

} // namespace

SectionNodeC::SectionNodeC(const StringlineC& oLine, const IntersectionPtrC& spCrossing)
    : m_ulUniqueId(oLine.GetUniqueId()), m_bInLayerSurface(oLine.IsInLayerSurface()), m_bShown(oLine.IsShown())
{
    if (spCrossing)
        m_oCrossing = *spCrossing;
    m_oCrossing.SetName(oLine.GetName());
}

SectionNodeC::SectionNodeC(ValueC oOffset, ValueC oHeight)
{
    m_oCrossing.SetCutDistance(oOffset);
    m_oCrossing.GetPosition().oBasePt.SetZ(oHeight.GetDbl());
    m_oCrossing.GetValues(ALN_Horizontal).eStatus = oOffset.IsValid() ? EXT_None : EXT_Invalid;
    m_oCrossing.GetValues(ALN_Vertical).eStatus = oHeight.IsValid() ? EXT_None : EXT_Invalid;
}

GMP::SegmentPtrC SectionEdgeC::CreateCurve() const
{
    if (!m_spLeft || !m_spRight)
        return {};
    const auto spLine = GMP::MakeCounted<GMP::LineC>(m_spLeft->GetPoint(), m_spRight->GetPoint());
    // Nodes that coincide give no curve, so callers must expect null even when both nodes are set.
    return spLine->IsEmpty() ? nullptr : spLine;
}

bool SectionC::IsEmpty() const
{
    return m_aspNodes.empty() && m_aspEdges.empty();
}

void SectionC::Clear()
{
    m_aspNodes.clear();
    m_aspEdges.clear();
}

void SectionC::BuildEdges()
{
    ClearEdges();
    NodePtrC spLeft;
    for (const NodePtrC& spNode : m_aspNodes) {
        // A node that is passed over does not break the chain: if the middle one of three lies on
        // an extension, one edge joins the outer two.
        if (!spNode->IsInLayerSurface() || spNode->GetExtStatus(ALN_Horizontal) != EXT_None ||
            spNode->GetExtStatus(ALN_Vertical) != EXT_None)
            continue;
        if (spLeft)
            AddEdge(GMP::MakeCounted<SectionEdgeC>(spLeft, spNode));
        spLeft = spNode;
    }
}

bool SectionC::AddNode(const NodePtrC& spNode)
{
    return spNode && m_aspNodes.InsertItem(GetNodeCount(), spNode);
}

bool SectionC::ReplaceNode(std::size_t ulIndex, const NodePtrC& spNode)
{
    if (!spNode || ulIndex >= GetNodeCount())
        return false;
    // Edges hold their own pointers to nodes and keep the old one until BuildEdges runs again.
    m_aspNodes[ulIndex] = spNode;
    return true;
}

bool SectionC::AddEdge(const EdgePtrC& spEdge)
{
    return spEdge && m_aspEdges.InsertItem(GetEdgeCount(), spEdge);
}

NodeCollectionC SectionC::FindNodes(UniqueIdT ulLineId) const
{
    NodeCollectionC aspFound;
    for (const NodePtrC& spNode : m_aspNodes)
        if (spNode->GetUniqueId() == ulLineId)
            aspFound.AddItem(spNode);
    return aspFound;
}

bool SectionC::SortByOffset()
{
    // The sort is stable, so nodes at equal offsets keep their order, and with it the direction of
    // the edge between them.
    std::ranges::stable_sort(m_aspNodes, LiesLeftOf);
    return true;
}

std::optional<std::size_t> SectionC::FindEdge(ValueC oOffset, ValueC oHeight) const
{
    std::optional<std::size_t> oBest;
    std::tuple<double, bool, double> oLeast;
    // An offset that is not finite ends the loop at once and gives no edge.
    for (std::size_t i = 0; i < m_aspEdges.size() && oOffset.IsFinite(); ++i) {
        const auto oMisfit = GetMisfit(*m_aspEdges[i], oOffset.GetDbl(), oHeight);
        if (oMisfit && (!oBest || *oMisfit < oLeast)) {
            oBest = i;
            oLeast = *oMisfit;
        }
    }
    return oBest;
}

double SectionC::GetDefaultReach() const
{
    GMP::ExtentC oBox;
    for (const NodePtrC& spNode : m_aspNodes)
        if (spNode->GetExtStatus(ALN_Horizontal) == EXT_None)
            oBox.Add(spNode->GetPoint().GetCoord());
    // A quarter of the width, but at least 1: nodes from -6 to 10 give 4, nodes from -1 to 1 give
    // 1. Unlike std::max, std::fmax also gives 1 if the width is NaN.
    return std::fmax(1.0, (oBox.oMax.dX - oBox.oMin.dX) / 4.0);
}

NodePtrC SectionC::HitNode(const GMP::Point3DC& oTap, ValueC oReach) const
{
    const auto oIndex = FindLeast(m_aspNodes, oReach.GetOr(GetDefaultReach()),
                                  [&](const SectionNodeC& oNode) { return oNode.GetPoint().GetClosestDistance(oTap); });
    return oIndex ? GetNode(*oIndex) : nullptr;
}

EdgePtrC SectionC::HitEdge(const GMP::Point3DC& oTap, ValueC oReach) const
{
    const auto oIndex = FindLeast(m_aspEdges, oReach.GetOr(GetDefaultReach()), [&](const SectionEdgeC& oEdge) {
        const GMP::SegmentPtrC spCurve = oEdge.CreateCurve();
        // An edge without a curve gets an undefined measure, which FindLeast passes over.
        return spCurve ? GetDistanceTo(*spCurve, oTap) : UNDEFINED;
    });
    return oIndex ? GetEdge(*oIndex) : nullptr;
}

} // namespace KSN
