/*
 * Holds the settings in memory and moves them to and from the stored config set. Reading and
 * writing both walk the list in VisitValues, so their order cannot drift apart. The name of the
 * display mask stands ahead of that list on both sides.
 */
#include "THP_ConfigModel.hpp"

#include "THP_ConfigController.hpp"
#include "THP_Texts.hpp"
#include "TPI_Sensor.hpp"

namespace THP {
namespace {

constexpr int SET_NUMBER = 1;
constexpr std::uint32_t LAYOUT_VERSION = 1;
constexpr std::uint32_t CONFIG_ID = 123456;

/// In the order of the archive, with what the page takes of each: lengths from 0 (not entered) to MAX_LENGTH, two or
/// three reflectors.
void VisitValues(SettingsC& oSettings, const auto& fnVisit)
{
    using AllowedC = CPI::ConfigSetArchiveC::AllowedC;
    const AllowedC oLength{.dLeast = 0.0, .dMost = MAX_LENGTH};
    // The order of these calls is the layout of the stored entries. A value put in between would
    // shift those behind it, and entries already stored would be read into the wrong settings.
    fnVisit(oSettings.dMeasTolerance, oLength, P_TOLERANCE);
    fnVisit(oSettings.bDelAuxPt, AllowedC{.dLeast = 0.0, .dMost = 1.0}, P_DELETE_AUXILIARY);
    // MAX_REFLECTORS follows R3 in its enumeration and so equals 3, the largest count allowed.
    fnVisit(oSettings.nNoReflector, AllowedC{.dLeast = 2.0, .dMost = MAX_REFLECTORS}, P_REFLECTORS);
    fnVisit(oSettings.bAutoPosition, AllowedC{.dLeast = 0.0, .dMost = 1.0}, P_AUTO_POSITION);
    fnVisit(oSettings.dRodLength, oLength, P_ROD_LENGTH);
    fnVisit(oSettings.dDistR1R2, oLength, P_SPACING_R1_R2);
    fnVisit(oSettings.dDistR1R3, oLength, P_SPACING_R1_R3);
}

} // namespace

ConfigModelC::ConfigModelC() : AppConfigModelC(APPLICATION, SET_NUMBER, LAYOUT_VERSION, T_HIDDEN_POINT)
{
    SetAppVersion({1, 47, 3});
    SetVersionDate(UTL::DateTimeC{2004, 8, 15}.ToTimeStamp());
    SetConfigId(CONFIG_ID);
    SetSensorKind(SDI::MS_Tps);
}

bool ConfigModelC::GetCanAutoPosition()
{
    return TPI::Sensor()->HasCapability(TPI::CAP_Motorised) || TPI::Sensor()->HasCapability(TPI::CAP_AutoAim);
}

ConfigReadControllerC::ConfigReadControllerC(ConfigModelC& oConfig) : AppConfigControllerC(&oConfig), m_oConfig(oConfig)
{
    LoadOnce();
}

void ConfigReadControllerC::ReadConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC* poArchive)
{
    // The name is read first because WriteConfigSet writes it first. Without an archive no mask is
    // named.
    m_oConfig.SetDspMaskName(poArchive ? poArchive->ReadString() : StringC());
    // With no archive these defaults stand, among them two reflectors and a tolerance of 0.02.
    // With one, each value still holds its default when it is passed to ReadChecked.
    m_oConfig.GetSettings() = {};
    if (poArchive)
        VisitValues(m_oConfig.GetSettings(), [&](auto& oValue, const auto& oAllowed, const UTL::TextC& oName) {
            oValue = poArchive->ReadChecked(oValue, oAllowed, oName);
        });
}

void ConfigReadControllerC::WriteConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC& oArchive)
{
    oArchive.WriteString(m_oConfig.GetDspMaskName());
    VisitValues(m_oConfig.GetSettings(),
                [&](const auto& oValue, const auto&, const UTL::TextC&) { oArchive.Write(oValue); });
}

} // namespace THP
