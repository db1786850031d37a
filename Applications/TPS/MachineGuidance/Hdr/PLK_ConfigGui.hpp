#pragma once

#include "PLK_Config.hpp"
#include "PLK_SerialPorts.hpp"
#include "PLK_TiepointCheck.hpp"
#include "Settings/QAF_AppConfigController.hpp"
#include "UTL_EventQueue.hpp"

#include <memory>

namespace PLK {

/// The settings of machine guidance on three pages: machine guidance, instrument, extended. It closes by itself, as
/// back does, after 15 s without input. The instrument page checks the tie point with the tolerances that it shows.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    ConfigControllerC(ConfigModelC& oConfig, SerialPortsC& oPorts);

    /// The instrument page's check: its tolerances, messages on.
    void CheckTiepoint();
    /// While a check runs the settings stay open.
    void RenewAutoClose();
    /// Asks first, then measures the machine's configuration.
    void OpenMachineConfig();

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    bool LoadConfigData() override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    /// Default sets the page in front, and only it.
    void OnF5Pressed() override;

private:
    void OnTiepointCheckDone();

    ConfigModelC& m_oConfig;
    SerialPortsC& m_oPorts;
    TiepointCheckC m_oCheck;
    int m_nStateBeforeCheck = 0;
    UTL::TimerC m_oAutoClose{[this] { Close(GUI::EC_KEY_ESC); }};
};

} // namespace PLK
