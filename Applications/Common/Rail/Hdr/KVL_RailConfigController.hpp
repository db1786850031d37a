#pragma once

#include "Settings/KVX_RoadConfigController.hpp"
#include "Settings/KVX_RoadConfigDialogs.hpp"

namespace KVL {

class RailConfigModelC;

/// The page of the track: gauge, superelevation base and mode, centre-line height, the two chainage switches and the
/// pole.
class RailConfigRailDesignDialogC : public KVX::BaseConfigDialogC {
public:
    RailConfigRailDesignDialogC();

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override;
};

/// The road's settings screen with a shorter design page and the page of the track. It notes which rail settings
/// were changed, so that the definition and measuring can follow them.
class RailConfigControllerC : public KVX::RoadConfigControllerC {
public:
    RailConfigControllerC();

    RailConfigModelC* GetRailConfigModel() const;

protected:
    int GetModelId() const override;
    void CreatePages() override;
    std::unique_ptr<GUI::DialogC> CreateDlg(int nPageId) override;
    void WriteToArchive(CPI::ConfigSetArchiveC& oArchive) override;
    void StoreItemValue(int nEvent, int nCtrlId) override;
};

} // namespace KVL
