/*
 * Keeps the alignment editor's settings and carries them between memory and a versioned
 * configuration archive. Load fills the members through ReadConfigData, and StoreIfModified writes
 * them back through WriteConfigData when the modified flag is set. The reads and writes pass no
 * keys, so both methods must handle the same fields in the same order and under the same version
 * conditions. A new field therefore needs a higher version, a matching condition in both methods
 * and a default.
 */
#include "KVE_ConfigModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "KVE_Texts.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

constexpr UTL::TextC T_EDITOR_SETTINGS{APPLICATION, 308, "Alignment editor"};

// A stored MD_None gives way to the fallback, so the result is MD_None only if the fallback
// already was.
CPI::DeviceT ReadDevice(CPI::ConfigSetArchiveC& oArchive, CPI::DeviceT eFallback)
{
    const auto eDevice = static_cast<CPI::DeviceT>(oArchive.ReadLong(eFallback));
    return eDevice == CPI::MD_None ? eFallback : eDevice;
}

} // namespace

// Sets defaults without loading, which lets ReadConfigData build a second object just to look up
// default values. Devices, job data and road file are set here because SetDefaultValues does not
// touch them.
ConfigModelC::ConfigModelC() : AppConfigModelC(APPLICATION, SET_NUMBER, VERSION, StringC(T_EDITOR_SETTINGS))
{
    SetDefaultValues();
    m_lMemoryDevice = CPI::Sensor()->GetDefaultDevice();
    m_lJobMemoryDevice = CPI::Sensor()->GetDefaultDevice();
    m_oJobInfo = {};
    m_oJobInfo.eSubKind = ODM::DbJobC::JSK_Corvane_Road;
    m_strRoadFile.Clear();
}

// Leaves memory devices, road file and job data alone, so a failed Load keeps whatever they held.
void ConfigModelC::SetDefaultValues()
{
    m_nCheckMode = CM_Both;
    m_dHzTangentTol = 4.848e-05;
    m_dVtTangentTol = 4.848e-05;
    m_nGradeFormat = GF_Ratio;
    m_bVerticalByPVI = false;
    m_bHorizontalByPI = false;
    m_bConfirmElement = true;
    m_nHzStraightMethod = 1;
    m_nHzCurveMethod = 4;
    m_nHzClothoidMethod = 4;
    m_nHzClothoidMethod2 = 4;
    m_nHzParabolaMethod = 4;
    m_nHzParabolaMethod2 = 4;
    m_nHzBlossMethod = 4;
    m_nHzBlossCurveMethod = 7;
    m_nVtStraightMethod = 1;
    m_nVtParabolaMethod = 3;
    m_nVtCurveMethod = 7;
    m_anPIMethods = {2, 4, 4, 4, 4, 4, 7, 7, 4, 4, 7, 7, 4, 4, 7, 7};
    m_nPVIParabolaMethod = 1;
    m_nPVICurveMethod = 2;
    m_nTask = 1;
    m_nConvContent = CC_WithTemplates;
    m_nDesignKind = 1;
    m_nVertexInputMethod = 1;
    m_dTemplateViewScale = 1.0;
    m_nVertexListConfig = 0;
    m_nVtViewMode = 0;
    m_nKValueUnit = 1;
    m_nPIType = 1;
    m_nPVIType = 1;
    m_nImportValue1 = 1;
    m_nImportValue2 = CPI::Sensor()->GetDefaultDevice();
    for (StringC& strText : m_astrImportTexts)
        strText.Clear();
}

void ConfigModelC::Load()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER);
    // A failed archive load restores the defaults and returns before SetLoaded, so only a
    // completed read marks the model as loaded.
    if (!oArchive.Load()) {
        SetDefaultValues();
        return;
    }
    ReadConfigData(oArchive);
    SetLoaded();
}

void ConfigModelC::ReadConfigData(CPI::ConfigSetArchiveC& oArchive)
{
    // An archive without a version number is read as if it had the current layout.
    const std::uint32_t ulVersion = oArchive.GetVersionNumber().value_or(VERSION);
    m_lMemoryDevice = ReadDevice(oArchive, m_lMemoryDevice);
    m_strRoadFile = oArchive.ReadString(m_strRoadFile);
    m_lJobMemoryDevice = ReadDevice(oArchive, m_lJobMemoryDevice);
    m_oJobInfo.strName = oArchive.ReadString(m_oJobInfo.strName);
    // What the pages take; a stored value beyond takes its default, and the start names it.
    const ConfigModelC oDefaults;
    const CPI::ConfigSetArchiveC::AllowedC oTolerance{.dLeast = 0.0, .dMost = MAX_TOLERANCE};
    // One stored value covers both checks, so the label for a rejected value joins the names of
    // both settings.
    m_nCheckMode = oArchive.ReadChoice<int>(oDefaults.m_nCheckMode, {CM_Both, CM_Horizontal, CM_Vertical, CM_None},
                                            StringC(P_HZ_CHECK) + ", " + StringC(P_VT_CHECK));
    m_dHzTangentTol = oArchive.ReadChecked(oDefaults.m_dHzTangentTol, oTolerance, P_HZ_TOLERANCE);
    m_dVtTangentTol = oArchive.ReadChecked(oDefaults.m_dVtTangentTol, oTolerance, P_VT_TOLERANCE);
    m_nGradeFormat = oArchive.ReadChoice<int>(oDefaults.m_nGradeFormat, {GF_Ratio, GF_Percent}, P_GRADE_FORMAT);
    // Version 1 archives do not hold these two flags. Reading them anyway would consume the values
    // that follow and shift the rest; skipped, the members keep what they held.
    if (ulVersion >= 2) {
        m_bVerticalByPVI = oArchive.ReadBool(m_bVerticalByPVI);
        m_bHorizontalByPI = oArchive.ReadBool(m_bHorizontalByPI);
    }
    m_bConfirmElement = oArchive.ReadBool(m_bConfirmElement);
    // The order of this list is the storage order and must equal the list in WriteConfigData.
    // Swapping two entries would exchange their values in archives already stored.
    for (int* pnItem : {&m_nHzStraightMethod, &m_nHzCurveMethod, &m_nHzClothoidMethod, &m_nHzClothoidMethod2,
                        &m_nHzParabolaMethod, &m_nHzParabolaMethod2, &m_nHzBlossMethod, &m_nHzBlossCurveMethod,
                        &m_nVtStraightMethod, &m_nVtParabolaMethod, &m_nVtCurveMethod})
        *pnItem = oArchive.ReadShort(static_cast<std::int16_t>(*pnItem));
    // No count is stored, so the size of the array is part of the layout: changing it would shift
    // the values behind it.
    for (int& nMethod : m_anPIMethods)
        nMethod = oArchive.ReadShort(static_cast<std::int16_t>(nMethod));
    for (int* pnItem :
         {&m_nPVIParabolaMethod, &m_nPVICurveMethod, &m_nTask, &m_nConvContent, &m_nDesignKind, &m_nVertexInputMethod})
        *pnItem = oArchive.ReadShort(static_cast<std::int16_t>(*pnItem));
    m_dTemplateViewScale = oArchive.ReadDouble(m_dTemplateViewScale);
    // The unsigned value travels as a signed 32-bit number and the cast restores it: 4294967295 is
    // stored as -1 and comes back as 4294967295.
    m_nVertexListConfig = static_cast<unsigned>(oArchive.ReadLong(static_cast<std::int32_t>(m_nVertexListConfig)));
    m_nVtViewMode = oArchive.ReadShort(static_cast<std::int16_t>(m_nVtViewMode));
    m_nImportValue1 = oArchive.ReadShort(static_cast<std::int16_t>(m_nImportValue1));
    m_nImportValue2 = oArchive.ReadShort(static_cast<std::int16_t>(m_nImportValue2));
    for (StringC& strText : m_astrImportTexts)
        strText = oArchive.ReadString(strText);
    if (ulVersion >= 3)
        for (int* pnItem : {&m_nKValueUnit, &m_nPIType, &m_nPVIType})
            *pnItem = oArchive.ReadShort(static_cast<std::int16_t>(*pnItem));
    // Runs for each version, also when nothing was read above. Only 1 and 2 pass; a stored 5, for
    // example, becomes 1.
    if (m_nKValueUnit != 1 && m_nKValueUnit != 2)
        m_nKValueUnit = 1;
    // A task that the screens do not offer is none.
    if (m_nTask < 1 || m_nTask > 3)
        m_nTask = 1;
}

// Mirrors ReadConfigData. ulVersion selects the layout: 1 leaves out both the PI flags and the
// last group of three, 2 leaves out only that group, and 3 or higher writes both. Values written
// as shorts must fit into 16 bits.
void ConfigModelC::WriteConfigData(CPI::ConfigSetArchiveC& oArchive, std::uint32_t ulVersion) const
{
    oArchive.WriteLong(m_lMemoryDevice);
    oArchive.WriteString(m_strRoadFile);
    oArchive.WriteLong(m_lJobMemoryDevice);
    oArchive.WriteString(m_oJobInfo.strName);
    oArchive.WriteShort(static_cast<std::int16_t>(m_nCheckMode));
    oArchive.WriteDouble(m_dHzTangentTol);
    oArchive.WriteDouble(m_dVtTangentTol);
    oArchive.WriteShort(static_cast<std::int16_t>(m_nGradeFormat));
    if (ulVersion >= 2) {
        oArchive.WriteBool(m_bVerticalByPVI);
        oArchive.WriteBool(m_bHorizontalByPI);
    }
    oArchive.WriteBool(m_bConfirmElement);
    for (const int nItem : {m_nHzStraightMethod, m_nHzCurveMethod, m_nHzClothoidMethod, m_nHzClothoidMethod2,
                            m_nHzParabolaMethod, m_nHzParabolaMethod2, m_nHzBlossMethod, m_nHzBlossCurveMethod,
                            m_nVtStraightMethod, m_nVtParabolaMethod, m_nVtCurveMethod})
        oArchive.WriteShort(static_cast<std::int16_t>(nItem));
    for (const int nMethod : m_anPIMethods)
        oArchive.WriteShort(static_cast<std::int16_t>(nMethod));
    for (const int nItem :
         {m_nPVIParabolaMethod, m_nPVICurveMethod, m_nTask, m_nConvContent, m_nDesignKind, m_nVertexInputMethod})
        oArchive.WriteShort(static_cast<std::int16_t>(nItem));
    oArchive.WriteDouble(m_dTemplateViewScale);
    oArchive.WriteLong(static_cast<std::int32_t>(m_nVertexListConfig));
    oArchive.WriteShort(static_cast<std::int16_t>(m_nVtViewMode));
    oArchive.WriteShort(static_cast<std::int16_t>(m_nImportValue1));
    oArchive.WriteShort(static_cast<std::int16_t>(m_nImportValue2));
    for (const StringC& strText : m_astrImportTexts)
        oArchive.WriteString(strText);
    if (ulVersion >= 3)
        for (const int nItem : {m_nKValueUnit, m_nPIType, m_nPVIType})
            oArchive.WriteShort(static_cast<std::int16_t>(nItem));
}

// Unchanged settings count as success and leave the archive untouched.
bool ConfigModelC::StoreIfModified()
{
    if (!m_bModified)
        return true;
    m_bModified = false;
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
    WriteConfigData(oArchive);
    return VERIFY(oArchive.Store());
}

} // namespace KVE
