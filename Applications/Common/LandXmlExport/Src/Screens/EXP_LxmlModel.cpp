/*
 * Holds the choices for an export and builds the request from them. The extension, the folder and
 * the path are worked out at each call, so they follow the current job, settings and style sheet.
 */
#include "Screens/EXP_LxmlModel.hpp"

#include "CPI_File.hpp"
#include "EXP_Texts.hpp"
#include "GUI_Config.hpp"

namespace EXP {
namespace {

constexpr int CONFIG_SET = 2;
constexpr std::uint32_t CONFIG_VERSION = 1;

} // namespace

LxmlConfigModelC::LxmlConfigModelC() : AppConfigModelC(APPLICATION, CONFIG_SET, CONFIG_VERSION, T_SETTINGS)
{
    oSettings.oUnits = UnitsC::FromSystemSettings(GUI::ConfigC::Get());
}

// Once the settings are loaded, a reset carries the units over, because
// LxmlConfigControllerC::ReadConfigSet does not read them.
void LxmlConfigModelC::SetDefaultValues()
{
    oSettings = {.oUnits = IsLoaded() ? oSettings.oUnits : UnitsC()};
    eDirectoryKind = QAF::EF_Data;
    eExportDevice = CPI::MD_Local;
}

void LxmlConfigModelC::SetStyleSheetDefaults()
{
    oSettings = {.nDataKinds = DK_All};
}

void LxmlModelC::SetStyleSheetName(const StringC& strName)
{
    m_strStyleSheetName = strName;
    m_oStyleSheet =
        strName.IsEmpty() ? StyleSheetInfoC() : ReadStyleSheetInfo(CPI::JoinPath(GetStyleSheetDirectory(), strName));
}

StringC LxmlModelC::GetFileExtension() const
{
    if (!IsStyleSheetMode())
        return "xml";
    return m_strStyleSheetName.IsEmpty() ? StringC() : m_oStyleSheet.strExtension;
}

// With the extension xml, Site becomes Site.xml, while Site.xml comes back unchanged. So does an
// empty name, or any name while no extension is known.
StringC LxmlModelC::CompleteFileName(const StringC& strName) const
{
    const StringC strExtension = GetFileExtension();
    if (strName.IsEmpty() || strExtension.IsEmpty() || strName.EndsWith("." + strExtension))
        return strName;
    return CPI::GetBaseName(strName) + "." + strExtension;
}

StringC LxmlModelC::GetOutputPath() const
{
    return QAF::GetExportFolder(m_poConfig->eDirectoryKind, m_poConfig->eExportDevice, oJob);
}

RequestC LxmlModelC::GetRequest() const
{
    return {oJob, CPI::JoinPath(GetOutputPath(), strOutputFileName), m_poConfig->oSettings,
            IsStyleSheetMode() ? CPI::JoinPath(GetStyleSheetDirectory(), m_strStyleSheetName) : StringC()};
}

} // namespace EXP
