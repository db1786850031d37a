#pragma once

#include "Settings/QAF_AppConfigController.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_String.hpp"

namespace QAF {
class DisplayMaskCtrlC;
}

namespace REP {

/// The settings of the application. Every new one becomes the one that the application uses.
class ConfigModelC : public QAF::AppConfigModelC {
public:
    ConfigModelC();

    /// Kept in the stored settings; nothing reads it.
    bool m_bRedLaser = false;
    /// A definition point farther from the fitted plane is out of limit, in metres.
    double m_dPlaneDefDist = 0.0;
    /// A scanned point farther from the plane is rejected, in metres.
    double m_dFaceScanDist = 0.0;
    double m_dReservedDist = 0.3;
    /// Whether a new plane starts with a local plane coordinate system.
    bool m_bUseLocalCoordSys = false;
};

/// The settings that the application uses now; null before it has loaded them.
ConfigModelC* GetLastUsedConfigModel();
void SetLastUsedConfigModel(ConfigModelC* poModel);

/// Loads the settings into a new model when it is made, and shows them on two pages: the parameters and the log.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    ConfigControllerC();

    ConfigModelC* GetModel() const { return GetModelAs<ConfigModelC>(); }

protected:
    void OnInitialize() override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;
    bool IsVersionAccepted(std::uint32_t ulEntryVersion) const override { return ulEntryVersion == 1; }
};

/// The parameters page. The face scan limit is offered only while a total station is present.
class ParamsDialogC : public GUI::DialogC {
public:
    explicit ParamsDialogC(ConfigModelC& oConfig) : m_oConfig(oConfig) {}

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void UpdateModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    ConfigModelC& m_oConfig;
    GUI::CheckBoxCtrlC* m_poUseMask = nullptr;
    QAF::DisplayMaskCtrlC* m_poDisplayMaskCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poPlaneDefCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poFaceScanCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poLocalCoords = nullptr;
};

} // namespace REP
