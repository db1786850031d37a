#pragma once

#include "Screens/EXP_LxmlModel.hpp"
#include "Settings/QAF_AppConfigController.hpp"

namespace EXP {

/// Loads, shows and stores the settings of the LandXML export: what is exported, and in which form.
class LxmlConfigControllerC : public QAF::AppConfigControllerC {
public:
    explicit LxmlConfigControllerC(LxmlConfigModelC& oConfig);

protected:
    void OnInitialize() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;

private:
    enum ChildT { CTL_Filter = 1 };

    LxmlConfigModelC& m_oConfig;
};

} // namespace EXP
