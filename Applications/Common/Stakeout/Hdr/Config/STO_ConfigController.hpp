#pragma once

#include "Config/STO_ConfigPages.hpp"
#include "Settings/QAF_AppConfigController.hpp"

namespace STO {

/// Loads, stores and edits the settings of one sensor, on five pages.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    ConfigModelC& GetStakeConfig() const { return *GetModelAs<ConfigModelC>(); }

    /// Refuses an orientation that lacks its point or line.
    void OnF1Pressed() override;

protected:
    /// Loads the model unless that has been done.
    explicit ConfigControllerC(ConfigModelC* poModel);

    virtual std::unique_ptr<GeneralPageDialogC> CreateGeneralPage() const;
    virtual std::vector<GUI::ChoiceC> GetOrientations() const = 0;
    /// The choices that both sensors offer: the last point, known points and lines.
    static std::vector<GUI::ChoiceC> GetJobOrientations();

    void OnInitialize() override;
    void ReadConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC* poArchive) override { GetStakeConfig().Read(poArchive); }
    void WriteConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC& oArchive) override { GetStakeConfig().Write(oArchive); }
    bool IsVersionAccepted(std::uint32_t ulEntryVersion) const override { return ulEntryVersion == 0; }

private:
    VisualAudioPageDialogC* m_poVisualAudioPage = nullptr;
};

/// Says that an orientation lacks its point or line.
void ShowOrientationMissing(const SettingsC& oSettings);

/// Copies the shared settings of one sensor into those of the other whenever they change, and stores them there.
class ConfigMergerC {
public:
    /// The target must outlive the merger.
    ConfigMergerC(const ConfigModelC& oSource, ConfigControllerC& oTarget);

private:
    void Merge();

    const ConfigModelC& m_oSource;
    ConfigControllerC& m_oTarget;
    OBS::ObserverC m_oSourceObserver{this, &ConfigMergerC::Merge};
};

} // namespace STO
