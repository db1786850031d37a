/*
 * Holds the display settings in one global value, announces changes to them, and loads and stores
 * them as an archive entry. ForEachSetting fixes the order of the fields for both Load and Store,
 * so an entry is read back in the order in which it was written.
 */
#include "GUI_Config.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "UTL_Sound.hpp"

namespace GUI {
namespace {

constexpr int DISPLAY_SET = 1;
constexpr std::uint32_t VERSION = 1;
constexpr int MOST_DECIMALS = DisplaySettingsC::MOST_DECIMALS;

constinit DisplaySettingsC g_oSettings;

/// Visits each setting with its highest value, in the order of the archive entry.
template <class VisitorT>
void ForEachSetting(DisplaySettingsC& oSettings, VisitorT fnVisit)
{
    fnVisit(oSettings.eDistanceUnit, UTL::DU_UsMile);
    fnVisit(oSettings.nDistanceDecimals, MOST_DECIMALS);
    fnVisit(oSettings.eAngleUnit, UTL::AU_Mil);
    fnVisit(oSettings.nAngleDecimals, MOST_DECIMALS);
    fnVisit(oSettings.eGradeUnit, UTL::GU_ElevationAngle);
    fnVisit(oSettings.eTemperatureUnit, UTL::TU_Fahrenheit);
    fnVisit(oSettings.ePressureUnit, UTL::PU_Hectopascal);
    fnVisit(oSettings.eCoordinateOrder, CO_NorthEast);
    fnVisit(oSettings.bReverseEasting, true);
    fnVisit(oSettings.bReverseNorthing, true);
    fnVisit(oSettings.bShowNames, true);
    // Later settings go last: an older entry lacks them, and they keep their defaults.
    fnVisit(oSettings.bSounds, true);
}

} // namespace

const DisplaySettingsC& ConfigC::Get()
{
    return g_oSettings;
}

void ConfigC::Set(const DisplaySettingsC& oSettings)
{
    // Done before the comparison, so that the sound state is also applied when the settings have
    // not changed.
    UTL::SoundC::SetMuted(!oSettings.bSounds);
    // The new settings are in place before the observers run, so Get already gives them the new
    // values.
    if (std::exchange(g_oSettings, oSettings) != oSettings)
        GetSubject().Notify();
}

OBS::SubjectC& ConfigC::GetSubject()
{
    static OBS::SubjectC oSubject;
    return oSubject;
}

void ConfigC::Load()
{
    DisplaySettingsC oSettings;
    CPI::ConfigSetArchiveC oArchive(UTL::TextC::PLATFORM, DISPLAY_SET);
    if (oArchive.Load() && oArchive.GetVersionNumber() == VERSION) {
        ForEachSetting(oSettings, [&]<class T>(T& oValue, int nHighest) {
            const int nStored = oArchive.ReadLong(-1);
            // A stored value outside 0 to the highest, and the -1 for a missing one, leave the
            // default in place.
            if (nStored >= 0 && nStored <= nHighest)
                oValue = static_cast<T>(nStored);
        });
    }
    // Without a usable entry of this version, the defaults are set.
    Set(oSettings);
}

bool ConfigC::Store()
{
    CPI::ConfigSetArchiveC oArchive(UTL::TextC::PLATFORM, DISPLAY_SET, VERSION);
    ForEachSetting(g_oSettings, [&](auto oValue, int) { oArchive.Write(oValue); });
    return oArchive.Store();
}

} // namespace GUI
