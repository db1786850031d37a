#pragma once

#include "Model/CNV_LayerElm.hpp"

namespace KVI {

/// The rules for choosing the lines of one layer and their roles. Every choice goes into the layer at once.
///
/// A road layer keeps or drops its own lines, and always keeps its centreline. A rail layer picks its four roles from
/// all lines of the design: one line is at most one of track, left rail and right rail, and any may give the chainage.
class LayerHandler {
public:
    using LineT = CNV::AlignmentPtrC;

    /// Both outlive the handler.
    LayerHandler(CNV::LayerElmC& oLayer, const CNV::AlignmentCollectionT& aspAlignments)
        : m_oLayer(oLayer), m_aspAlignments(aspAlignments)
    {
    }

    CNV::LayerElmC& GetLayer() const { return m_oLayer; }
    bool IsRail() const { return m_oLayer.IsRailLayer(); }
    /// The lines to choose from.
    const CNV::AlignmentCollectionT& GetLines() const { return IsRail() ? m_aspAlignments : m_oLayer.GetAlignments(); }
    const CNV::AlignmentCollectionT& GetAllAlignments() const { return m_aspAlignments; }

    /// Of the road or of the track.
    void SetCenterline(const LineT& spLine);
    void SetChainageCenterline(const LineT& spLine) { m_oLayer.SetChainageCenterline(spLine); }
    // Choosing a rail again clears it.
    void SetRailLeft(const LineT& spLine);
    void SetRailRight(const LineT& spLine);

    void SetUsed(const LineT& spLine, bool bUsed);
    void ToggleUsed(const LineT& spLine) { SetUsed(spLine, !m_oLayer.IsAlignmentActive(spLine)); }
    void SetAllUsed(bool bUsed);

private:
    void TakeOffTrack(const LineT& spLine);

    CNV::LayerElmC& m_oLayer;
    const CNV::AlignmentCollectionT& m_aspAlignments;
};

} // namespace KVI
