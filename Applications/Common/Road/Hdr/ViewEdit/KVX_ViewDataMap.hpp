#pragma once

#include "Map/KVX_RoadBaseMapController.hpp"
#include "ViewEdit/KVX_ViewDataModel.hpp"

namespace KVX {

class ViewDataTabbedControllerC;

/// The plot page of viewing, on which the line and the chainage can be chosen too. Its chainage line holds stored
/// values, without the scale factor.
class ViewDataMapControllerC : public RoadBaseMapControllerC {
public:
    explicit ViewDataMapControllerC(ViewDataTabbedControllerC& oOwner);

    /// Does nothing unless the page is on show.
    void UpdateView(bool bCentre);

protected:
    ElementIdentityC GetStringlineIdentity() const override { return {m_oView.GetSelectedStringline(), SD_RoadJob}; }
    ChainageC GetChainage() const override { return m_oView.GetChainage(); }
    RoadLayerPtrC GetLayer() const override { return m_oView.GetData().GetSelectedLayer(); }
    std::size_t GetCurrentLayerIndex() const override { return m_oView.GetData().GetSelectedLayerIndex(); }
    GMP::Point3DC GetCentrePoint() const override;

    void CreateInfoCtrls() override;
    void UpdateInfoCtrls() override;
    void UpdatePlotView() override;
    void OnMapEvent(int nEvent, int nValue) override;
    void OnConfigModelEvent(int nEvent, int nValue) override;
    void OnScopeSelected(const ChainageC& oChainage) override;

private:
    void OnChainageEntered();
    void OnLinePicked();

    ViewDataTabbedControllerC& m_oOwner;
    ViewDataModelC& m_oView;
};

} // namespace KVX
