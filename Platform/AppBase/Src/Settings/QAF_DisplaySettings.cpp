/*
 * Offers the settings for units, display and sound as a command with three tabbed pages. Running
 * the command creates the controller, which starts from the active settings and binds each control
 * directly to a field of its copy. The pages therefore need no code for reading or writing values;
 * on leaving, the whole structure is handed over in one step.
 */
#include "Settings/QAF_DisplaySettings.hpp"

#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "QAF_MapTexts.hpp"
#include "QAF_SettingsTexts.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_Format.hpp"

namespace QAF {
namespace {

/// Edits a copy of the settings, which takes effect on OK. A choice's index is the stored value.
class DisplayAudioTextControllerC : public GUI::TabbedControllerC {
public:
    DisplayAudioTextControllerC()
    {
        SetTitle(TT_DISPLAY_AUDIO_TEXT);
        SetKey(FK_F1, GUI::K_OK_TOK);
        AddUnits(*AddPage(std::make_unique<GUI::DialogC>(), TT_UNITS));
        AddDisplay(*AddPage(std::make_unique<GUI::DialogC>(), TT_DISPLAY));
        AddSound(*AddPage(std::make_unique<GUI::DialogC>(), TT_SOUND));
    }

protected:
    void OnLeave(int nExitCode) override
    {
        // Any exit other than the continue key ends here, and the edited copy is dropped together
        // with the controller.
        if (nExitCode != EC_KEY_CONT)
            return;
        // The settings become active before they are stored. If storing fails, they still apply to
        // the running program, which is why the user gets a warning and not an error.
        GUI::ConfigC::Set(m_oSettings);
        if (!GUI::ConfigC::Store())
            GUI::ShowWarning(M_DISPLAY_NOT_STORED);
    }

private:
    void AddUnits(GUI::DialogC& oPage)
    {
        std::vector<GUI::ChoiceC> DECIMALS;
        // The limit itself is included: a limit of 4 would give the five entries 0 to 4. The list
        // starts at 0 without gaps, so the index of an entry is also its number of decimals.
        for (int nDecimals = 0; nDecimals <= GUI::DisplaySettingsC::MOST_DECIMALS; ++nDecimals)
            DECIMALS.push_back({UTL::Format("%d", nDecimals)});
        // The entries must stand in the order of the values of eDistanceUnit. Inserting or moving
        // one here alone would make stored settings select a different unit; the same holds for
        // the other unit lists.
        oPage
            .AddChoice(P_DISTANCE_UNIT, {{V_METRE},
                                         {V_INTERNATIONAL_FOOT},
                                         {V_INTERNATIONAL_FOOT_INCH},
                                         {V_US_FOOT},
                                         {V_US_FOOT_INCH},
                                         {V_KILOMETRE},
                                         {V_US_MILE}})
            .Bind(m_oSettings.eDistanceUnit);
        oPage.AddChoice(P_DISTANCE_DECIMALS, DECIMALS).Bind(m_oSettings.nDistanceDecimals);
        oPage.AddChoice(P_ANGLE_UNIT, {{V_GON}, {V_DMS}, {V_DECIMAL_DEGREES}, {V_MIL}}).Bind(m_oSettings.eAngleUnit);
        oPage.AddChoice(P_ANGLE_DECIMALS, DECIMALS).Bind(m_oSettings.nAngleDecimals);
        oPage
            .AddChoice(P_GRADE_UNIT,
                       {{V_HORIZONTAL_TO_VERTICAL}, {V_VERTICAL_TO_HORIZONTAL}, {V_PER_CENT}, {V_ELEVATION_ANGLE}})
            .Bind(m_oSettings.eGradeUnit);
        oPage.AddChoice(P_TEMPERATURE_UNIT, {{V_CELSIUS}, {V_FAHRENHEIT}}).Bind(m_oSettings.eTemperatureUnit);
        oPage.AddChoice(P_PRESSURE_UNIT, {{V_MILLIBAR}, {V_MM_MERCURY}, {V_INCH_MERCURY}, {V_HECTOPASCAL}})
            .Bind(m_oSettings.ePressureUnit);
    }

    void AddDisplay(GUI::DialogC& oPage)
    {
        // Northing first is the second entry, so index 1 has to equal GUI::CO_NorthEast, the value
        // PositionLinesC compares with when it orders its lines.
        oPage.AddChoice(P_COORDINATE_ORDER, {{V_EASTING_NORTHING}, {V_NORTHING_EASTING}})
            .Bind(m_oSettings.eCoordinateOrder);
        oPage.AddCheckBox(P_REVERSE_EASTING).Bind(m_oSettings.bReverseEasting);
        oPage.AddCheckBox(P_REVERSE_NORTHING).Bind(m_oSettings.bReverseNorthing);
        oPage.AddCheckBox(MapTexts::P_SHOW_NAMES).Bind(m_oSettings.bShowNames);
    }

    void AddSound(GUI::DialogC& oPage) { oPage.AddCheckBox(P_SOUNDS).Bind(m_oSettings.bSounds); }

    // Initialised before the constructor body runs, so the fields already hold the active settings
    // when the pages are bound to them.
    GUI::DisplaySettingsC m_oSettings = GUI::ConfigC::Get();
};

// No other code here refers to this object; it exists so that its construction registers the
// command under its id.
const ControllerCommandFactoryC<DisplayAudioTextControllerC> s_oFactory{CMD_CONF_DSP_AUDIO_TXT_ID,
                                                                        TT_DISPLAY_AUDIO_TEXT, RSC::PIC_Units};

} // namespace
} // namespace QAF
