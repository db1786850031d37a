/*
 * Loads, stores and edits the options that say what a map shows. Three of them live in a versioned
 * set of the platform's settings, while the names option is shared with the general display
 * settings. Edit starts a dialog that works on its own loaded copy and stores it on confirmation;
 * Store then notifies the observers of GetSubject.
 */
#include "Map/QAF_MapSettings.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Application.hpp"
#include "GUI_Config.hpp"
#include "GUI_Texts.hpp"
#include "QAF_MapTexts.hpp"
#include "Settings/QAF_PlatformSets.hpp"
#include "UTL_Verify.hpp"

namespace QAF {

namespace {

// Values are read back by position, so a change to their order or number needs a new version here.
// A set with another version is ignored and the defaults stay.
constexpr std::uint32_t ARCHIVE_VERSION = 1;
constexpr int DLG_Settings = 0;

class MapSettingsControllerC : public GUI::ControllerC {
public:
    MapSettingsControllerC()
    {
        SetHelpId(MapSettingsC::HELP_MAP_SETUP);
        auto& oDialog = MakeDialog(DLG_Settings, MapTexts::TT_SETTINGS);
        oDialog.AddCheckBox(MapTexts::P_SHOW_NAMES).Bind(m_oSettings.bShowNames);
        oDialog.AddCheckBox(MapTexts::P_SHOW_CODES).Bind(m_oSettings.bShowCodes);
        oDialog.AddCheckBox(MapTexts::P_SHOW_HEIGHTS).Bind(m_oSettings.bShowHeights);
        oDialog.AddCheckBox(MapTexts::P_ALL_LAYERS).Bind(m_oSettings.bAllLayers);
        SetKey(FK_F1, GUI::K_OK_TOK);
    }

protected:
    void OnLeave(int nExitCode) override
    {
        // Leaving in any other way discards the copy that the check boxes are bound to.
        if (nExitCode == EC_KEY_CONT)
            m_oSettings.Store();
    }

private:
    MapSettingsC m_oSettings = MapSettingsC::Load();
};

} // namespace

MapSettingsC MapSettingsC::Load()
{
    MapSettingsC oSettings{GUI::ConfigC::Get().bShowNames};
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_Map);
    if (oArchive.Load() && oArchive.GetVersionNumber() == ARCHIVE_VERSION) {
        oArchive.Read(oSettings.bShowCodes);
        oArchive.Read(oSettings.bShowHeights);
        oArchive.Read(oSettings.bAllLayers);
    }
    return oSettings;
}

void MapSettingsC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_Map, ARCHIVE_VERSION);
    oArchive.Write(bShowCodes);
    oArchive.Write(bShowHeights);
    oArchive.Write(bAllLayers);
    VERIFY(oArchive.Store());

    // Starts from the current display settings, so that storing one field leaves the others as
    // they are.
    GUI::DisplaySettingsC oDisplay = GUI::ConfigC::Get();
    oDisplay.bShowNames = bShowNames;
    GUI::ConfigC::Set(oDisplay);
    VERIFY(GUI::ConfigC::Store());
    // Comes after both stores, so that an observer that calls Load gets the new values.
    GetSubject().Notify();
}

const OBS::SubjectC& MapSettingsC::GetSubject()
{
    static const OBS::SubjectC s_oSubject;
    return s_oSubject;
}

void MapSettingsC::Edit()
{
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::make_unique<MapSettingsControllerC>()));
}

} // namespace QAF
