/*
 * Holds what identifies a configuration set, together with its display mask name and the mask
 * renames noted while editing. The sensor kind and the configuration id may be fixed; if not, they
 * are worked out at each call.
 */
#include "Settings/QAF_AppConfigModel.hpp"

#include "SDI_SystemState.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"

namespace QAF {

StringC AppVersionC::ToText() const
{
    return UTL::Format("%d.%d.%d", nMajor, nMinor, nBuild);
}

AppConfigModelC::AppConfigModelC(int nApplication, int nSet, std::uint32_t ulVersion, const StringC& strTitle)
    : m_nApplication(nApplication), m_nSet(nSet), m_ulVersion(ulVersion), m_strTitle(strTitle)
{
}

// Without a fixed kind the answer follows the active measuring system and can differ between two
// calls.
SDI::MeasSysT AppConfigModelC::GetSensorKind() const
{
    return m_oSensor.value_or(SDI::SystemStateC::Instance().GetActiveMeasSys());
}

std::uint32_t AppConfigModelC::GetConfigId() const
{
    // Application 12 with set 3 gives 120003. Set numbers must stay below 10000, or the ids would
    // run into those of the next application.
    constexpr int SETS_PER_APPLICATION = 10000;
    return m_oConfigId.value_or(m_nApplication * SETS_PER_APPLICATION + m_nSet);
}

void AppConfigModelC::NoteDspMaskRenamed(const StringC& strOldName, int nIndex)
{
    m_aoRenamedMasks.emplace_back(strOldName, nIndex);
}

// Compares without regard to case and returns the index of the first match. An empty name matches
// nothing.
std::optional<int> AppConfigModelC::FindRenamedDspMask(const StringC& strName) const
{
    for (const auto& [strOldName, nIndex] : m_aoRenamedMasks)
        if (!strName.IsEmpty() && strOldName.EqualsNoCase(strName))
            return nIndex;
    return std::nullopt;
}

bool AppConfigModelC::HasDspMask() const
{
    return !m_strMaskName.IsEmpty() && m_strMaskName != UTL::V_NONE;
}

} // namespace QAF
