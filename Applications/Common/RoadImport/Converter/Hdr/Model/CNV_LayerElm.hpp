#pragma once

#include "Model/CNV_AlignmentElm.hpp"

#include <unordered_set>

namespace CNV {

/// One surface of a road, or one track. Layers share their lines and know them by identity, so a line may be renamed.
class LayerElmC : public ElementC {
public:
    /// The count of a layer whose lines arise from cross sections.
    static constexpr int NO_COUNT = -1;

    explicit LayerElmC(StringC strName) : ElementC(std::move(strName)) {}

    void Accept(ElementVisitorI& oVisitor) const override { oVisitor.VisitLayer(*this); }

    const AlignmentCollectionT& GetAlignments() const { return m_aspLines; }
    /// A line is added only once.
    void AddAlignment(const AlignmentPtrC& spLine);
    /// A line that belongs to the layer without being part of its surface.
    void AddExcluded(const AlignmentPtrC& spLine);
    /// By name, unless the design has sorted them.
    void SortAlignments();
    bool IsSorted() const { return m_bSorted; }
    void SetSorted(bool bSorted) { m_bSorted = bSorted; }

    /// Master lines are those that the design proposes as the centreline.
    void AddCenterlineCandidate(const AlignmentPtrC& spLine) { m_aspCandidates.push_back(spLine); }
    bool IsMasterline(const AlignmentPtrC& spLine) const;
    /// The longest master line, or else the longest line; the first of equals; null in an empty layer.
    AlignmentPtrC GetFirstAlignment() const;

    /// In a rail layer, that of the track. A new one joins the layer and becomes active. All four roles may be null.
    const AlignmentPtrC& GetCenterline() const { return m_spCenterline; }
    void SetCenterline(const AlignmentPtrC& spLine);
    const AlignmentPtrC& GetChainageCenterline() const { return m_spChainageCenterline; }
    void SetChainageCenterline(const AlignmentPtrC& spLine) { m_spChainageCenterline = spLine; }
    const AlignmentPtrC& GetRailLeft() const { return m_spRailLeft; }
    void SetRailLeft(const AlignmentPtrC& spLine) { m_spRailLeft = spLine; }
    const AlignmentPtrC& GetRailRight() const { return m_spRailRight; }
    void SetRailRight(const AlignmentPtrC& spLine) { m_spRailRight = spLine; }

    bool IsRailLayer() const { return m_bRail; }
    void SetRailLayer(bool bRail) { m_bRail = bRail; }
    bool IsCrossSectionLayer() const { return m_bCrossSections; }
    void SetCrossSectionLayer(bool bCrossSections) { m_bCrossSections = bCrossSections; }

    /// It belongs to the layer, and the surveyor has not switched it off here.
    bool IsAlignmentActive(const AlignmentPtrC& spLine) const;
    /// Switching the centreline off leaves the layer without one.
    void SetAlignmentActive(const AlignmentPtrC& spLine, bool bActive);
    void SetAllAlignmentsActive(bool bActive);
    /// The active lines; of a rail layer the roles that are given; else NO_COUNT for a cross-section layer.
    int GetStringlineCount() const;

    /// A rail layer states its roles only by these lists: it includes left rail, track, right rail and chainage line,
    /// and excludes track and chainage line.
    std::vector<StringC> GetIncludedNames() const;
    std::vector<StringC> GetExcludedNames() const;

private:
    using LineSetT = std::unordered_set<const AlignmentElmC*>;

    std::vector<StringC> GetActiveNames(const AlignmentCollectionT& aspLines) const;

    AlignmentCollectionT m_aspLines;
    AlignmentCollectionT m_aspExcluded;
    AlignmentCollectionT m_aspCandidates;
    LineSetT m_oLines;
    LineSetT m_oActive;
    LineSetT m_oExcluded;
    AlignmentPtrC m_spCenterline;
    AlignmentPtrC m_spChainageCenterline;
    AlignmentPtrC m_spRailLeft;
    AlignmentPtrC m_spRailRight;
    bool m_bSorted = false;
    bool m_bRail = false;
    bool m_bCrossSections = false;
};

using LayerCollectionT = std::vector<LayerElmC>;

/// The first of that name, or null.
LayerElmC* FindLayer(const StringC& strName, LayerCollectionT& aoLayers);

} // namespace CNV
