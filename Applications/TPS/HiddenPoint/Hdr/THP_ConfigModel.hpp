#pragma once

#include "Settings/QAF_AppConfigController.hpp"
#include "THP_Rod.hpp"

namespace THP {

struct SettingsC : RodC {
    bool bDelAuxPt = true;      ///< The reflectors leave the job once the hidden point is stored.
    bool bAutoPosition = false; ///< The telescope turns to R3 by itself.
};

/// The settings of the hidden point survey, and its version.
class ConfigModelC : public QAF::AppConfigModelC {
public:
    ConfigModelC();

    SettingsC& GetSettings() { return m_oSettings; }
    static bool GetCanAutoPosition();

private:
    SettingsC m_oSettings;
};

/// Loads the settings when it is made, and stores them on request. It is never shown.
class ConfigReadControllerC : public QAF::AppConfigControllerC {
public:
    explicit ConfigReadControllerC(ConfigModelC& oConfig);

protected:
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    /// Entries once stored without a version have the same layout.
    bool IsVersionAccepted(std::uint32_t ulEntryVersion) const override { return ulEntryVersion == 0; }
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;

private:
    ConfigModelC& m_oConfig;
};

} // namespace THP
