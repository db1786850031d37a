/*
 * Holds a triangle mesh as flat arrays linked by index, and the operations that change it while
 * keeping the links whole. Side i of a triangle lies opposite corner i and runs from corner
 * Next(i) to corner Previous(i), counter-clockwise; NO_INDEX as neighbour marks the outline. Links
 * and constraint marks are stored on both sides of an inner edge, and m_oTrigOfNode names one
 * triangle at each node as the way in, so each change has to update all of these together. MakeFan
 * starts a mesh, the splits and Swap refine it, and RemoveTrigs compacts it.
 */
#include "TRI_Mesh.hpp"

#include "TRI_Exact.hpp"

#include <algorithm>

#include <sys/mman.h>

namespace TRI {

namespace {

/// Asks the system to back a large array with huge pages. A mesh of a million nodes then takes some fifteen thousand
/// page faults fewer, and its walks far fewer misses of the address cache. Only a hint: a refusal changes nothing.
template <class T>
void AdviseHugePages(const std::vector<T>& oArray)
{
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{1} << 21;
    const auto ulData = reinterpret_cast<std::uintptr_t>(oArray.data());
    // Rounded inwards to whole huge pages, so memory beside the array is not advised: an array
    // from 3 MB to 9 MB gets 4 MB to 8 MB. The capacity counts, not the size, as the reserved room
    // is still to be filled.
    const std::uintptr_t ulBegin = (ulData + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t ulEnd = (ulData + oArray.capacity() * sizeof(T)) & ~(HUGE_PAGE - 1);
    if (ulEnd > ulBegin)
        madvise(reinterpret_cast<void*>(ulBegin), ulEnd - ulBegin, MADV_HUGEPAGE);
}

} // namespace

TriangleC MeshC::GetTriangle(const TrigC& oTrig) const
{
    return {m_oNodes[oTrig.oNodes[0]], m_oNodes[oTrig.oNodes[1]], m_oNodes[oTrig.oNodes[2]]};
}

// Looks through the triangles around the first node for one that also has the second. The edge
// found may run either way, so callers that need a direction must ask for its start.
std::optional<EdgeC> MeshC::FindEdge(IndexT ulFirst, IndexT ulSecond) const
{
    const auto oFacing =
        FindFacingEdge(ulFirst, [&](EdgeC oEdge) { return GetStart(oEdge) == ulSecond || GetEnd(oEdge) == ulSecond; });
    if (!oFacing)
        return std::nullopt;
    const int nCorner = oFacing->nSide;
    // The edge lies opposite the third corner: with the first node at corner 0 and the second at
    // corner 1, it is side 2.
    return EdgeC{oFacing->ulTrig, GetStart(*oFacing) == ulSecond ? Previous(nCorner) : Next(nCorner)};
}

// Turns about the end node of the edge, from triangle to triangle, until it meets the outline
// again. That node must lie on the outline; around an inner node the loop would not end.
EdgeC MeshC::GetNextOutlineEdge(EdgeC oEdge) const
{
    oEdge.nSide = Next(oEdge.nSide);
    while (!IsOnOutline(oEdge)) {
        oEdge = GetTwin(oEdge);
        oEdge.nSide = Next(oEdge.nSide);
    }
    return oEdge;
}

std::vector<std::vector<EdgeC>> MeshC::GetOutlines() const
{
    std::vector<std::vector<EdgeC>> oOutlines;
    std::vector<std::array<bool, 3>> oSeen(m_oTrigs.size());
    for (IndexT ulTrig = 0; ulTrig < m_oTrigs.size(); ++ulTrig) {
        for (int nSide = 0; nSide < 3; ++nSide) {
            if (!IsOnOutline({ulTrig, nSide}) || oSeen[ulTrig][nSide])
                continue;
            std::vector<EdgeC>& oOutline = oOutlines.emplace_back();
            // Each outline edge has one successor and one predecessor, so the walk closes at the
            // edge it began with. A hole gets a list of its own.
            for (EdgeC oEdge{ulTrig, nSide}; !oSeen[oEdge.ulTrig][oEdge.nSide]; oEdge = GetNextOutlineEdge(oEdge)) {
                oSeen[oEdge.ulTrig][oEdge.nSide] = true;
                oOutline.push_back(oEdge);
            }
        }
    }
    return oOutlines;
}

IndexT MeshC::AddNode(const NodeC& oNode)
{
    m_oNodes.push_back(oNode);
    m_oTrigOfNode.push_back(NO_INDEX);
    return static_cast<IndexT>(m_oNodes.size() - 1);
}

IndexT MeshC::AddTrig(const TrigC& oTrig)
{
    const auto ulTrig = static_cast<IndexT>(m_oTrigs.size());
    m_oTrigs.push_back(oTrig);
    for (const IndexT ulNode : oTrig.oNodes)
        m_oTrigOfNode[ulNode] = ulTrig;
    return ulTrig;
}

// Tells a neighbour that another triangle now lies across their shared side. On the outline there
// is nobody to tell.
void MeshC::Relink(IndexT ulTrig, IndexT ulOldNeighbour, IndexT ulNewNeighbour)
{
    if (ulTrig != NO_INDEX)
        m_oTrigs[ulTrig].oNeighbours[m_oTrigs[ulTrig].IndexOfNeighbour(ulOldNeighbour)] = ulNewNeighbour;
}

void MeshC::MakeFan(std::span<const NodeC> oHull, std::size_t ulNodesToCome)
{
    *this = {};
    m_oNodes.reserve(oHull.size() + ulNodesToCome);
    m_oTrigOfNode.reserve(oHull.size() + ulNodesToCome);
    // A hull of n nodes takes n - 2 triangles, and a split adds two at most, so these arrays need
    // not move while the announced nodes arrive. That also keeps the advised memory in use.
    m_oTrigs.reserve(oHull.size() + 2 * ulNodesToCome);
    AdviseHugePages(m_oNodes);
    AdviseHugePages(m_oTrigOfNode);
    AdviseHugePages(m_oTrigs);
    for (const NodeC& oNode : oHull)
        AddNode(oNode);
    IndexT ulPrevious = NO_INDEX;
    for (IndexT ulNode = 2; ulNode < oHull.size(); ++ulNode) {
        // The hull comes clockwise, so its nodes are taken in reverse: four give (0, 2, 1) and (0,
        // 3, 2). Side 1 is shared with the previous triangle, side 2 with the next, which fills it
        // in below.
        const IndexT ulTrig = AddTrig({{0, ulNode, ulNode - 1}, {NO_INDEX, ulPrevious, NO_INDEX}});
        if (ulPrevious != NO_INDEX)
            m_oTrigs[ulPrevious].oNeighbours[2] = ulTrig;
        ulPrevious = ulTrig;
    }
}

void MeshC::SplitTrig(IndexT ulTrig, const NodeC& oNode)
{
    const IndexT ulNode = AddNode(oNode);
    // A copy, because AddTrig may move the array and the slot itself is overwritten below.
    const auto [oNodes, oNeighbours, oMarks] = TrigC(m_oTrigs[ulTrig]);
    const auto ulA = static_cast<IndexT>(m_oTrigs.size());
    const IndexT ulB = ulA + 1;
    AddTrig({{oNodes[0], oNodes[1], ulNode}, {ulB, ulTrig, oNeighbours[2]}, {false, false, oMarks[2]}});
    AddTrig({{oNodes[1], oNodes[2], ulNode}, {ulTrig, ulA, oNeighbours[0]}, {false, false, oMarks[0]}});
    // The old slot keeps side 1 and its neighbour, so only the other two neighbours need
    // relinking. Corner 1 leaves this triangle, but AddTrig has already pointed it to a new one.
    m_oTrigs[ulTrig] = {{oNodes[0], ulNode, oNodes[2]}, {ulB, oNeighbours[1], ulA}, {false, oMarks[1], false}};
    Relink(oNeighbours[2], ulTrig, ulA);
    Relink(oNeighbours[0], ulTrig, ulB);
}

/// The new triangle takes the half at the edge's start. Neither half is linked across the edge yet.
IndexT MeshC::HalveTrig(EdgeC oEdge, IndexT ulNode)
{
    const TrigC oOld = m_oTrigs[oEdge.ulTrig];
    const int nOuter = Previous(oEdge.nSide);
    // The apex comes first, so side 0 of the half is its part of the split edge; SplitEdge relies
    // on that. AddTrig also redirects the start node, which the old triangle loses.
    const IndexT ulHalf = AddTrig({{GetApex(oEdge), GetStart(oEdge), ulNode},
                                   {NO_INDEX, oEdge.ulTrig, oOld.oNeighbours[nOuter]},
                                   {IsConstrained(oEdge), false, oOld.oConstrained[nOuter]}});
    Relink(oOld.oNeighbours[nOuter], oEdge.ulTrig, ulHalf);

    TrigC& oTrig = m_oTrigs[oEdge.ulTrig];
    oTrig.oNodes[Next(oEdge.nSide)] = ulNode;
    oTrig.oNeighbours[nOuter] = ulHalf;
    oTrig.oConstrained[nOuter] = false;
    return ulHalf;
}

void MeshC::SplitEdge(EdgeC oEdge, const NodeC& oNode)
{
    const IndexT ulNode = AddNode(oNode);
    if (IsOnOutline(oEdge)) {
        HalveTrig(oEdge, ulNode);
        return;
    }
    const EdgeC oTwin = GetTwin(oEdge);
    const IndexT ulLeftHalf = HalveTrig(oEdge, ulNode);
    const IndexT ulRightHalf = HalveTrig(oTwin, ulNode);
    // The twin runs the other way, so its new half lies at this edge's end, opposite the part the
    // old triangle keeps. Each old triangle is therefore linked to the new half of the other.
    m_oTrigs[oEdge.ulTrig].oNeighbours[oEdge.nSide] = ulRightHalf;
    m_oTrigs[ulRightHalf].oNeighbours[0] = oEdge.ulTrig;
    m_oTrigs[oTwin.ulTrig].oNeighbours[oTwin.nSide] = ulLeftHalf;
    m_oTrigs[ulLeftHalf].oNeighbours[0] = oTwin.ulTrig;
}

bool MeshC::IsSwappable(EdgeC oEdge) const
{
    if (IsOnOutline(oEdge) || IsConstrained(oEdge))
        return false;
    const NodeC& oLeft = m_oNodes[GetApex(oEdge)];
    const NodeC& oRight = m_oNodes[GetApex(GetTwin(oEdge))];
    // The corners at both apexes are triangle corners and always convex, so just the two ends of
    // the edge are tested. A straight angle is refused too: from (0, 0) to (0, 2) with apexes (-1,
    // 0) and (1, 0), the swap would leave a flat triangle.
    return TurnSign(oLeft, m_oNodes[GetStart(oEdge)], oRight) > 0 &&
           TurnSign(oRight, m_oNodes[GetEnd(oEdge)], oLeft) > 0;
}

void MeshC::Swap(EdgeC oEdge)
{
    // Each triangle keeps its apex and the start of its edge, and takes the other's apex and one outer side.
    const auto TakeFrom = [this](EdgeC oOwn, EdgeC oOther, const TrigC& oOtherTrig) {
        TrigC& oTrig = m_oTrigs[oOwn.ulTrig];
        const int nTaken = Next(oOther.nSide);
        oTrig.oNodes[Previous(oOwn.nSide)] = oOtherTrig.oNodes[oOther.nSide];
        oTrig.oNeighbours[oOwn.nSide] = oOtherTrig.oNeighbours[nTaken];
        oTrig.oConstrained[oOwn.nSide] = oOtherTrig.oConstrained[nTaken];
        oTrig.oNeighbours[Next(oOwn.nSide)] = oOther.ulTrig;
        oTrig.oConstrained[Next(oOwn.nSide)] = false;
        Relink(oOtherTrig.oNeighbours[nTaken], oOther.ulTrig, oOwn.ulTrig);
        // Each triangle loses the end of its edge, which is the start of the twin, so the two
        // calls together give both nodes a triangle that still holds them.
        m_oTrigOfNode[GetStart(oOwn)] = oOwn.ulTrig;
    };
    const EdgeC oTwin = GetTwin(oEdge);
    // Both are copied first, as the second call needs the left triangle as it was. Afterwards the
    // new diagonal is side Next(nSide) of each, no longer nSide.
    const TrigC oLeft = m_oTrigs[oEdge.ulTrig];
    const TrigC oRight = m_oTrigs[oTwin.ulTrig];
    TakeFrom(oEdge, oTwin, oRight);
    TakeFrom(oTwin, oEdge, oLeft);
}

void MeshC::SetConstrained(EdgeC oEdge)
{
    m_oTrigs[oEdge.ulTrig].oConstrained[oEdge.nSide] = true;
    if (IsOnOutline(oEdge))
        return;
    const EdgeC oTwin = GetTwin(oEdge);
    // TrimToConstraints reads the mark from whichever triangle it comes from, so both must carry
    // it.
    m_oTrigs[oTwin.ulTrig].oConstrained[oTwin.nSide] = true;
}

void MeshC::ClearConstraints()
{
    for (TrigC& oTrig : m_oTrigs)
        oTrig.oConstrained = {};
}

// Needs one flag per triangle. Nodes left without a triangle go as well and are returned; all
// indexes held from before are void, since both arrays close up.
std::vector<NodeC> MeshC::RemoveTrigs(const std::vector<bool>& oDoomed)
{
    std::vector<IndexT> oNewTrig(m_oTrigs.size(), NO_INDEX);
    std::vector<bool> oUsed(m_oNodes.size());
    IndexT ulKept = 0;
    for (IndexT ulTrig = 0; ulTrig < m_oTrigs.size(); ++ulTrig) {
        if (oDoomed[ulTrig])
            continue;
        oNewTrig[ulTrig] = ulKept++;
        for (const IndexT ulNode : m_oTrigs[ulTrig].oNodes)
            oUsed[ulNode] = true;
    }

    // What stays moves towards the front, in its order.
    std::vector<NodeC> oRemoved;
    oRemoved.reserve(static_cast<std::size_t>(std::count(oUsed.begin(), oUsed.end(), false)));
    std::vector<IndexT> oNewNode(m_oNodes.size(), NO_INDEX);
    IndexT ulUsed = 0;
    for (IndexT ulNode = 0; ulNode < m_oNodes.size(); ++ulNode) {
        if (oUsed[ulNode]) {
            oNewNode[ulNode] = ulUsed;
            // The target never lies beyond the source, so no unread node is overwritten: with B
            // unused, A, B, C, D become A, C, D, and D goes from 3 to 2.
            m_oNodes[ulUsed++] = m_oNodes[ulNode];
        } else {
            oRemoved.push_back(m_oNodes[ulNode]);
        }
    }
    m_oNodes.erase(m_oNodes.begin() + ulUsed, m_oNodes.end());
    m_oTrigOfNode.resize(ulUsed);

    for (IndexT ulTrig = 0; ulTrig < m_oTrigs.size(); ++ulTrig) {
        if (oDoomed[ulTrig])
            continue;
        TrigC& oTrig = m_oTrigs[oNewTrig[ulTrig]] = m_oTrigs[ulTrig];
        for (IndexT& ulNode : oTrig.oNodes) {
            ulNode = oNewNode[ulNode];
            m_oTrigOfNode[ulNode] = oNewTrig[ulTrig];
        }
        // A removed neighbour maps to NO_INDEX, which turns that side into outline. Sides that
        // were outline before are kept apart, as NO_INDEX cannot index the table.
        for (IndexT& ulNeighbour : oTrig.oNeighbours)
            ulNeighbour = ulNeighbour == NO_INDEX ? NO_INDEX : oNewTrig[ulNeighbour];
    }
    m_oTrigs.resize(ulKept);
    return oRemoved;
}

} // namespace TRI
