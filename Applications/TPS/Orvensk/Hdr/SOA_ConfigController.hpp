#pragma once

#include "SOA_Config.hpp"
#include "Settings/QAF_AppConfigController.hpp"

namespace SOA {

/// Loads, shows and stores the settings of the sets of angles: measuring order, tolerances, the run's messages and
/// the log.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    explicit ConfigControllerC(ConfigModelC& oConfig);

protected:
    void OnInitialize() override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;
    /// Older entries lack only what came later, which keeps its value.
    bool IsVersionAccepted(std::uint32_t ulEntryVersion) const override { return ulEntryVersion >= 1; }

private:
    ConfigModelC& m_oConfig;
};

/// The measuring orders, as the screens offer them.
std::vector<GUI::ChoiceC> GetMethodChoices();

} // namespace SOA
