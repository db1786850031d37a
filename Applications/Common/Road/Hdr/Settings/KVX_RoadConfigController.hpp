#pragma once

#include "Config/KVX_RoadConfigModel.hpp"
#include "Settings/QAF_AppConfigController.hpp"

namespace KVX {

/// The settings screen. Edits act at once and are announced on the model's subject; OK keeps them, and any other way
/// out brings the stored values back, which is announced too.
class RoadConfigControllerC : public QAF::AppConfigControllerC {
public:
    RoadConfigControllerC();

    RoadConfigModelC* GetRoadConfigModel() const;
    bool LoadConfigData() override;
    void OnF5Pressed() override;

protected:
    // What tunnel and rail replace or extend
    virtual int GetModelId() const;
    /// Only asked if the model manager has none under that id.
    virtual RoadConfigModelC* CreateModel() const { return new RoadConfigModelC; }
    virtual void CreatePages();
    /// Null leaves the page out.
    virtual std::unique_ptr<GUI::DialogC> CreateDlg(int nPageId);
    virtual void WriteToArchive(CPI::ConfigSetArchiveC& oArchive) { GetRoadConfigModel()->WriteConfigData(oArchive); }
    /// Shows the lines that apply with the present values, and hides the others.
    virtual void UpdatePageControls();
    void StoreItemValue(int nEvent, int nCtrlId) override;

    void ShowCtrl(int nId, bool bShown);

    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnDialogRefresh(GUI::DialogC& oDialog) override;
    void WriteConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC& oArchive) override { WriteToArchive(oArchive); }

private:
    /// Runs the change, then announces each item that has another value for it.
    void Announcing(const std::function<void()>& fnChange);
    void UpdateOrientationControls();
    std::pair<bool, StringC> GetMaskChoice() const;

    std::pair<bool, StringC> m_oMaskChoiceAtStart;
};

} // namespace KVX
