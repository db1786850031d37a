/*
 * Keeps the alignments of a layer in two lists, included and excluded, and one set that says which
 * of both are active. The lists give order and hold the alignments, while sets of raw pointers
 * keep out duplicates. The name lists for the writers are drawn from the active ones, except in a
 * rail layer, where they come from fixed roles.
 */
#include "Model/CNV_LayerElm.hpp"

namespace CNV {
namespace {

// Roles that are not filled are left out, so a position in the result does not tell the role.
std::vector<StringC> GetRoleNames(std::initializer_list<AlignmentPtrC> aspRoles)
{
    std::vector<StringC> astrNames;
    for (const AlignmentPtrC& spLine : aspRoles) {
        if (spLine)
            astrNames.push_back(spLine->GetName());
    }
    return astrNames;
}

} // namespace

void LayerElmC::AddAlignment(const AlignmentPtrC& spLine)
{
    // An alignment added again keeps its state and is not made active.
    if (!m_oLines.insert(spLine.get()).second)
        return;
    m_aspLines.push_back(spLine);
    m_oActive.insert(spLine.get());
}

void LayerElmC::AddExcluded(const AlignmentPtrC& spLine)
{
    if (!m_oExcluded.insert(spLine.get()).second)
        return;
    m_aspExcluded.push_back(spLine);
    m_oActive.insert(spLine.get());
}

void LayerElmC::SortAlignments()
{
    if (!m_bSorted)
        SortByName(m_aspLines);
}

bool LayerElmC::IsMasterline(const AlignmentPtrC& spLine) const
{
    return std::ranges::find(m_aspCandidates, spLine) != m_aspCandidates.end();
}

AlignmentPtrC LayerElmC::GetFirstAlignment() const
{
    AlignmentPtrC spLongest;
    double dLongest = 0.0;
    // The candidates take precedence over the lines if there are any. Of equal lengths the first
    // wins, and with no alignment at all the result is null.
    for (const AlignmentPtrC& spLine : m_aspCandidates.empty() ? m_aspLines : m_aspCandidates) {
        if (const double dLength = spLine->GetLength(); !spLongest || dLength > dLongest) {
            spLongest = spLine;
            dLongest = dLength;
        }
    }
    return spLongest;
}

void LayerElmC::SetCenterline(const AlignmentPtrC& spLine)
{
    m_spCenterline = spLine;
    if (!spLine)
        return;
    AddAlignment(spLine);
    // AddAlignment leaves a line it already knows inactive, so this is needed as well.
    m_oActive.insert(spLine.get());
}

bool LayerElmC::IsAlignmentActive(const AlignmentPtrC& spLine) const
{
    return m_oActive.contains(spLine.get());
}

void LayerElmC::SetAlignmentActive(const AlignmentPtrC& spLine, bool bActive)
{
    if (!bActive) {
        m_oActive.erase(spLine.get());
        // An inactive line cannot stay the centre line. Activating it again does not bring that
        // role back.
        if (spLine == m_spCenterline)
            m_spCenterline.reset();
    } else if (m_oLines.contains(spLine.get()) || m_oExcluded.contains(spLine.get())) {
        m_oActive.insert(spLine.get());
    }
}

void LayerElmC::SetAllAlignmentsActive(bool bActive)
{
    // The excluded ones become active whatever bActive says, so they stay in the list of excluded
    // names. An alignment in both lists then follows bActive.
    m_oActive.insert(m_oExcluded.begin(), m_oExcluded.end());
    for (const AlignmentPtrC& spLine : m_aspLines)
        SetAlignmentActive(spLine, bActive);
}

int LayerElmC::GetStringlineCount() const
{
    if (m_bRail)
        return static_cast<int>(GetIncludedNames().size());
    // Active excluded alignments count too, and one in both lists counts once.
    return m_bCrossSections ? NO_COUNT : static_cast<int>(m_oActive.size());
}

std::vector<StringC> LayerElmC::GetIncludedNames() const
{
    return m_bRail ? GetRoleNames({m_spRailLeft, m_spCenterline, m_spRailRight, m_spChainageCenterline})
                   : GetActiveNames(m_aspLines);
}

std::vector<StringC> LayerElmC::GetExcludedNames() const
{
    // In a rail layer these two roles are named as included and as excluded.
    return m_bRail ? GetRoleNames({m_spCenterline, m_spChainageCenterline}) : GetActiveNames(m_aspExcluded);
}

std::vector<StringC> LayerElmC::GetActiveNames(const AlignmentCollectionT& aspLines) const
{
    std::vector<StringC> astrNames;
    for (const AlignmentPtrC& spLine : aspLines) {
        if (IsAlignmentActive(spLine))
            astrNames.push_back(spLine->GetName());
    }
    return astrNames;
}

// Gives the first match or null. The pointer may become invalid when the collection changes.
LayerElmC* FindLayer(const StringC& strName, LayerCollectionT& aoLayers)
{
    const auto it = std::ranges::find(aoLayers, strName, &ElementC::GetName);
    return it == aoLayers.end() ? nullptr : &*it;
}

} // namespace CNV
