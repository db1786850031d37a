#pragma once

#include "Map/KVX_RoadMapMeasController.hpp"

namespace KVX {

/// Names an edge of a cross section by the lines at its ends.
struct EdgeIdC {
    KSN::UniqueIdT ulLeft = 0;
    KSN::UniqueIdT ulRight = 0;

    bool operator==(const EdgeIdC&) const = default;
};

/// A cross section in which the surveyor chooses one edge, by a tap or by stepping.
class EdgeMapControllerC : public RoadMapMeasControllerC {
public:
    const EdgeIdC& GetEdge() const { return m_oEdge; }

protected:
    /// Where the section lacks the first edge, the leftmost takes its place. The second is never offered.
    EdgeMapControllerC(int nPanel, const EdgeIdC& oEdge, const EdgeIdC& oExcluded = {});

    /// Null if the section has no edge to offer.
    KSN::EdgePtrC GetSelectedEdge() const;

    void InitPlotViewTypes() override { SetPlotViewTypes(PV_CrossSection); }
    void UpdatePlotView() override;
    void OnMapEvent(int nEvent, int nValue) override;

private:
    /// From left to right.
    std::vector<EdgeIdC> GetOfferedEdges() const;
    std::optional<EdgeIdC> FindNeighbour(int nDirection) const;
    void Select(const std::optional<EdgeIdC>& oEdge);

    EdgeIdC m_oEdge;
    EdgeIdC m_oExcluded;
};

/// The pole against any edge of the layer: its slope, and the way to it and to both its ends. The edge is remembered
/// for as long as the library is loaded.
class AdditionalLayerInfoMapControllerC : public EdgeMapControllerC {
public:
    AdditionalLayerInfoMapControllerC();

protected:
    void CreateInfoCtrls() override;
    void UpdateInfoCtrls() override;
    void OnLeave(int nExitCode) override;
};

/// Chooses the edge that a reference shift refers to. After OK, its opener takes GetEdge.
class RefShiftMapControllerC : public EdgeMapControllerC {
public:
    /// The sections must outlive it, and get back their selection unless it ends with OK.
    RefShiftMapControllerC(const CrossSectionsT& aspSections, const EdgeIdC& oEdge, const EdgeIdC& oOwnSlope);

protected:
    void CreateInfoCtrls() override;
    void UpdateInfoCtrls() override;
    void OnLeave(int nExitCode) override;

private:
    EdgeIdC m_oOriginal;
};

} // namespace KVX
