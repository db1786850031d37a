#pragma once

#include "SOA_Config.hpp"
#include "Settings/QAF_AppConfigController.hpp"

#include <functional>

namespace SOA {

/// Loads, shows and stores the settings of the sets of angles: measuring order, tolerances, the run's messages and
/// the log.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    /// With `fnSetsExist`, what changes the meaning of measured sets is locked once one exists.
    explicit ConfigControllerC(ConfigModelC& oConfig, std::function<bool()> fnSetsExist = {});

    /// Values that could not be used and took their defaults count as a change, so that OK stores the sound ones.
    bool LoadConfigData() override;

protected:
    void OnInitialize() override;
    /// OK with face I only tells what that leaves in the results.
    void OnLeave(int nExitCode) override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;
    /// Older entries lack only what came later, which keeps its value.
    bool IsVersionAccepted(std::uint32_t ulEntryVersion) const override { return ulEntryVersion >= 1; }

private:
    ConfigModelC& m_oConfig;
    std::function<bool()> m_fnSetsExist;
};

/// The measuring orders, as the screens offer them.
std::vector<GUI::ChoiceC> GetMethodChoices();
/// How long the run's messages wait.
std::vector<GUI::ChoiceC> GetTimeOutChoices();

} // namespace SOA
