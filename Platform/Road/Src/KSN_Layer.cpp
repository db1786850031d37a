/*
 * Keeps the lines of a layer, finds them by id and cuts them into a cross section.
 */
#include "KSN_Layer.hpp"

#include <algorithm>

namespace KSN {

bool LayerC::AddStringline(const StringlinePtrC& spLine)
{
    return spLine && m_aspLines.InsertItem(m_aspLines.size(), spLine);
}

std::size_t LayerC::GetStringlineCount(bool bWithExcluded) const
{
    return bWithExcluded ? m_aspLines.size() : std::ranges::count_if(m_aspLines, &StringlineC::IsInUse);
}

StringlinePtrC LayerC::FindStringline(UniqueIdT ulUniqueId) const
{
    const auto itLine = std::ranges::find(m_aspLines, ulUniqueId, &StringlineC::GetUniqueId);
    // Id 0 means no line, even if a line in the layer carries it.
    return ulUniqueId == 0 || itLine == m_aspLines.end() ? nullptr : *itLine;
}

bool LayerC::SetCentreline(UniqueIdT ulUniqueId)
{
    if (!FindStringline(ulUniqueId))
        return false;
    // Only the id is kept, and GetLayerCentreline looks it up again. The line must therefore be
    // added first.
    m_ulCentrelineId = ulUniqueId;
    return true;
}

StringlinePtrC LayerC::GetLayerCentreline() const
{
    return FindStringline(m_ulCentrelineId);
}

void LayerC::ComputeSection(const GMP::LineC& oCut, const ChainageC&, SectionC& oSection)
{
    oSection.Clear();
    if (!oCut.IsValid())
        return;
    for (const StringlinePtrC& spLine : m_aspLines)
        oSection.AddNode(GMP::MakeCounted<SectionNodeC>(*spLine, spLine->IntersectNearest(oCut)));
    // The nodes come in the order of the lines, so they are sorted across the cut before edges are
    // built between them.
    oSection.SortByOffset();
    oSection.BuildEdges();
}

void LayerC::Clear()
{
    LayerC::operator=({});
}

} // namespace KSN
