#pragma once

#include "GUI_Dialog.hpp"
#include "REF_Application.hpp"
#include "Settings/QAF_AppConfigController.hpp"

namespace QAF {
class DisplayMaskCtrlC;
}

namespace REF {

/// The settings of a run on five pages: general, design points, checks, stakeout graphics and the information page.
/// The settings are stored for each sensor; an entry of another layout is not read, and the defaults take its place.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    explicit ConfigControllerC(RefLineConfigC& oConfig);

    RefLineConfigC& GetConfig() const { return m_oConfig; }
    /// Heights come from a terrain model.
    bool IsDtmUsed() const { return m_oConfig.GetHeightMode() == 4; }

protected:
    void OnInitialize() override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;

private:
    RefLineConfigC& m_oConfig;
};

/// The caption of an information line's description; empty for a line that this system does not offer.
StringC GetInfoDescriptionText(const ConfigModelC::InfoDescriptionC& oDescription);

/// A named display mask of sixteen lines, kept for each sensor: set 10 with a total station, 11 with a receiver.
class ConfigMaskC {
public:
    static constexpr std::size_t ITEMS = 16;
    static constexpr std::size_t NAME_LENGTH = 6;

    ConfigMaskC(int nApplication, int nSet, bool bLoad);

    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }
    const StringC& GetName() const { return m_strName; }
    /// Keeps the first six characters.
    void SetName(const StringC& strName);
    std::uint16_t GetItem(std::size_t unIndex) const { return unIndex < ITEMS ? m_ausItems[unIndex] : 0; }
    bool SetItem(std::size_t unIndex, std::uint16_t usItem);

    bool Load();
    bool Store() const;
    /// The lines of the active sensor; false without one.
    bool SetDefaults();

    /// The set of the active sensor.
    static int GetSensorSet();

private:
    int m_nApplication;
    int m_nSet;
    bool m_bActive = false;
    StringC m_strName;
    std::array<std::uint16_t, ITEMS> m_ausItems{};
};

} // namespace REF
