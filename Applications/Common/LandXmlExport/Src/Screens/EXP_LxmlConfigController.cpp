/*
 * Shows the export settings on two pages and carries them to and from the saved configuration set.
 * Both pages and the archive code work on the one LxmlConfigModelC that the controller is given,
 * so no values have to be passed between them. F4 on the first page opens the point filter in a
 * child controller, and the way in which that closes decides whether the model is marked as
 * changed.
 */
#include "Screens/EXP_LxmlConfigController.hpp"

#include "EXP_Texts.hpp"
#include "Points/QAF_DMFilterController.hpp"
#include "QAF_Texts.hpp"

namespace EXP {
namespace {

/// How the settings hold the folder of the file.
enum StoredFolderT : std::int16_t { STORED_Data = 0, STORED_Job = 1 };

/// The kinds of data. The point filter is offered only where it applies: not with the maker's block.
class LxmlConfigExportDlgC : public GUI::DialogC {
public:
    LxmlConfigExportDlgC(SettingsC& oSettings, GUI::ActionT fnEditFilter) : m_oSettings(oSettings)
    {
        SetKey(FK_F4, QAF::K_FILT_TOK, std::move(fnEditFilter));
    }

protected:
    void CreateCtrls() override
    {
        AddDataKind(P_POINTS, DK_Points);
        AddDataKind(P_LINES, DK_Lines);
        AddDataKind(P_AREAS, DK_Areas);
        AddDataKind(P_IMAGES, DK_Images);
        AddDataKind(P_SETUPS, DK_Setups);
        AddDataKind(P_SURVEY, DK_Survey);
        AddDataKind(P_FEATURE_CODES, DK_FeatureCodes);
        AddDataKind(P_FREE_CODES, DK_FreeCodes);
    }

    void UpdateFromModel() override { ShowKey(FK_F4, !m_oSettings.HasMakerBlock()); }

private:
    // The box is bound through two functions that read and change the bits in m_oSettings. They
    // run after this method has returned, so nKind is captured by value.
    void AddDataKind(const StringC& strLabel, std::uint32_t nKind)
    {
        AddCheckBox(strLabel).Bind([this, nKind] { return GUI::ItemValueC(m_oSettings.HasDataKinds(nKind)); },
                                   [this, nKind](const GUI::ItemValueC& oValue) {
                                       m_oSettings.ChangeDataKinds(nKind, oValue.GetOr(false) ? 0 : nKind);
                                   });
    }

    SettingsC& m_oSettings;
};

class LxmlConfigLandXmlDlgC : public GUI::DialogC {
public:
    explicit LxmlConfigLandXmlDlgC(LxmlConfigModelC& oConfig) : m_oConfig(oConfig) {}

protected:
    void CreateCtrls() override
    {
        SettingsC& oSettings = m_oConfig.oSettings;
        AddChoice(P_COORDINATES, {{V_WITHOUT_HEIGHTS, false}, {V_WITH_HEIGHTS, true}}).Bind(oSettings.bHeights);
        m_poVersion = &AddChoice(P_LANDXML_VERSION, {{"1.0", LV_1_0}, {"1.1", LV_1_1}, {"1.2", LV_1_2}});
        // The version decides whether the box for the maker's data is visible. The new choice is
        // stored before the refresh, because UpdateFromModel reads the version from the model and
        // would otherwise go by the old one.
        m_poVersion->Bind(oSettings.eVersion).OnChange([this] {
            Store();
            Refresh();
        });
        m_poMakerData = &AddCheckBox(P_MAKER_DATA);
    }

    void UpdateFromModel() override
    {
        m_poMakerData->SetChecked(m_oConfig.oSettings.HasMakerBlock());
        m_poMakerData->SetVisible(m_oConfig.oSettings.eVersion == LV_1_2);
        m_poMakerData->SetSwitchedOff(!m_oConfig.bVersionEditable);
        m_poVersion->SetSwitchedOff(!m_oConfig.bVersionEditable);
    }

    void UpdateModel() override
    {
        // The maker's data goes only with version 1.2. With the box ticked, a change from 1.2 to
        // 1.1 stores false here, although the tick itself is still set at that moment.
        m_oConfig.oSettings.bMakerData = m_poMakerData->IsChecked() && m_poVersion->GetSelectedId() == LV_1_2;
    }

private:
    LxmlConfigModelC& m_oConfig;
    GUI::ComboLineCtrlC* m_poVersion = nullptr;
    GUI::CheckBoxCtrlC* m_poMakerData = nullptr;
};

} // namespace

LxmlConfigControllerC::LxmlConfigControllerC(LxmlConfigModelC& oConfig)
    : AppConfigControllerC(&oConfig), m_oConfig(oConfig)
{
    SetTitle(T_SETTINGS);
    LoadOnce();
}

void LxmlConfigControllerC::OnInitialize()
{
    const auto fnEditFilter = [this] {
        RunController(CTL_Filter, std::make_unique<QAF::DMFilterControllerC>(m_oConfig.oSettings.oPointFilter));
    };
    AddPage(std::make_unique<LxmlConfigExportDlgC>(m_oConfig.oSettings, fnEditFilter), TT_EXPORT);
    AddPage(std::make_unique<LxmlConfigLandXmlDlgC>(m_oConfig), TT_LANDXML);
}

// Continue in the filter marks the settings as changed, Quit closes this controller too, and any
// other exit code does nothing.
void LxmlConfigControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    if (nExitCode == EC_KEY_CONT)
        m_oConfig.SetChanged();
    else if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

// Reads the values in the order in which WriteConfigSet writes them. A field added to one method
// must be added to the other at the same place, or all that follow it are read wrongly. Without an
// archive, only the base class does its part.
void LxmlConfigControllerC::ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive)
{
    AppConfigControllerC::ReadConfigSet(nSet, poArchive);
    if (!poArchive)
        return;
    SettingsC& oSettings = m_oConfig.oSettings;
    poArchive->Read(oSettings.nDataKinds);
    oSettings.oPointFilter.Read(*poArchive);
    // Any stored number but 1 gives the data folder.
    m_oConfig.eDirectoryKind = poArchive->ReadShort() == STORED_Job ? QAF::EF_Job : QAF::EF_Data;
    poArchive->Read(m_oConfig.eExportDevice);
    poArchive->Read(oSettings.bHeights);
    // The number is limited before the cast, so a damaged or unknown value cannot give a version
    // below 1.0 or above 1.2.
    oSettings.eVersion = static_cast<LandXmlVersionT>(std::clamp<int>(poArchive->ReadShort(LV_1_2), LV_1_0, LV_1_2));
    poArchive->Read(oSettings.bMakerData);
}

void LxmlConfigControllerC::WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive)
{
    AppConfigControllerC::WriteConfigSet(nSet, oArchive);
    const SettingsC& oSettings = m_oConfig.oSettings;
    oArchive.Write(oSettings.nDataKinds);
    oSettings.oPointFilter.Write(oArchive);
    oArchive.Write(m_oConfig.eDirectoryKind == QAF::EF_Job ? STORED_Job : STORED_Data);
    oArchive.Write(m_oConfig.eExportDevice);
    oArchive.Write(oSettings.bHeights);
    oArchive.Write(oSettings.eVersion);
    oArchive.Write(oSettings.bMakerData);
}

} // namespace EXP
