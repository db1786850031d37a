#include "THP_ConfigModel.hpp"

#include "THP_Texts.hpp"
#include "TPI_Sensor.hpp"

namespace THP {
namespace {

constexpr int SET_NUMBER = 1;
constexpr std::uint32_t LAYOUT_VERSION = 1;
constexpr std::uint32_t CONFIG_ID = 123456;

/// In the order of the archive.
void VisitValues(SettingsC& oSettings, const auto& fnVisit)
{
    fnVisit(oSettings.dMeasTolerance);
    fnVisit(oSettings.bDelAuxPt);
    fnVisit(oSettings.nNoReflector);
    fnVisit(oSettings.bAutoPosition);
    fnVisit(oSettings.dRodLength);
    fnVisit(oSettings.dDistR1R2);
    fnVisit(oSettings.dDistR1R3);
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
    m_oConfig.SetDspMaskName(poArchive ? poArchive->ReadString() : StringC());
    m_oConfig.GetSettings() = {};
    if (poArchive)
        VisitValues(m_oConfig.GetSettings(), [&](auto& oValue) { poArchive->Read(oValue); });
}

void ConfigReadControllerC::WriteConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC& oArchive)
{
    oArchive.WriteString(m_oConfig.GetDspMaskName());
    VisitValues(m_oConfig.GetSettings(), [&](const auto& oValue) { oArchive.Write(oValue); });
}

} // namespace THP
