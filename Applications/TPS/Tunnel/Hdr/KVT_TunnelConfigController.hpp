#pragma once

#include "Settings/KVX_RoadConfigController.hpp"

namespace KVT {

/// The tunnel's settings screen: the road's pages, the profile check on the quality page, and a page of the tunnel's
/// own. A change of the profile type or the jumbo guidance is announced.
class TunnelConfigControllerC : public KVX::RoadConfigControllerC {
public:
    TunnelConfigControllerC();

protected:
    int GetModelId() const override;
    void CreatePages() override;
    std::unique_ptr<GUI::DialogC> CreateDlg(int nPageId) override;
    void WriteToArchive(CPI::ConfigSetArchiveC& oArchive) override;
    void UpdatePageControls() override;
    void StoreItemValue(int nEvent, int nCtrlId) override;
};

} // namespace KVT
