/*
 * Loads and stores the survey settings as one set of the archive, and tells observers when a
 * setting that the display depends on changes. Load and Store pass the fields in the same fixed
 * order, so a field added to one must be added at the same place in the other. Load goes through
 * the setters, defaults included, so the limits and notifications of the setters hold for stored
 * values too.
 */
#include "SXS_ConfigModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "SXS_Texts.hpp"
#include "UTL_Verify.hpp"

namespace SXS {
namespace {

constexpr int SET_NUMBER = 0;
constexpr std::uint32_t VERSION = 1;
constexpr int MAX_MASK_NAME = 7;

} // namespace

SxsConfigModelC::SxsConfigModelC() : AppConfigModelC(APPLICATION, SET_NUMBER, VERSION)
{
    SetSensorKind(SDI::MS_Tps);
}

void SxsConfigModelC::Load()
{
    // Set before the archive is tried, so IsLoaded also answers true when the defaults were taken.
    m_bLoaded = true;
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER);
    if (!oArchive.Load()) {
        SetDspMaskName({});
        SetMethod(METHOD_Zigzag);
        SetDirection(DIRECTION_Forward);
        SetShowAttribute(true);
        SetAttribNum(0);
        SetShowDist(1);
        SetShowDspMask(true);
        return;
    }
    SetDspMaskName(oArchive.ReadString());
    // Only the low 8 bits of these are kept, as in the stored set.
    SetMethod(oArchive.ReadLong(METHOD_Zigzag) & 0xFF);
    SetDirection(oArchive.ReadLong(DIRECTION_Forward) & 0xFF);
    SetShowAttribute(oArchive.ReadBool(true));
    // A negative stored number becomes a huge unsigned one, which SetAttribNum replaces by 0.
    SetAttribNum(static_cast<unsigned>(oArchive.ReadLong(0)));
    SetShowDist(oArchive.ReadLong(1) & 0xFF);
    SetShowDspMask(oArchive.ReadBool(true));
    // A method or direction that the page does not offer takes its default, and the start names it.
    SetMethod(oArchive.Check(m_eMethod, int{METHOD_Zigzag}, {.anChoices = {METHOD_Zigzag, METHOD_OneWay}}, P_METHOD));
    SetDirection(oArchive.Check(m_eDirection, int{DIRECTION_Forward},
                                {.anChoices = {DIRECTION_Forward, DIRECTION_Backward}}, P_DIRECTION));
}

void SxsConfigModelC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
    oArchive.WriteString(GetDspMaskName());
    oArchive.WriteLong(m_eMethod & 0xFF);
    oArchive.WriteLong(m_eDirection & 0xFF);
    oArchive.WriteBool(m_bShowAttribute);
    oArchive.WriteLong(static_cast<std::int32_t>(m_ucAttribNum));
    oArchive.WriteLong(m_nShowDist & 0xFF);
    oArchive.WriteBool(m_bShowDspMask);
    VERIFY(oArchive.Store());
}

void SxsConfigModelC::SetAttribNum(unsigned ucNumber)
{
    // The fallback comes before the comparison: 25 while 0 is held becomes 0 and notifies nobody.
    if (!VERIFY(ucNumber < MAX_ATTRIBUTES))
        ucNumber = 0;
    if (ucNumber != m_ucAttribNum)
        m_oSubject.Notify(CH_Attribute, 0);
    m_ucAttribNum = ucNumber;
}

void SxsConfigModelC::SetShowAttribute(bool bShow)
{
    if (bShow != m_bShowAttribute)
        m_oSubject.Notify(CH_Attribute, 0);
    m_bShowAttribute = bShow;
}

void SxsConfigModelC::SetShowDist(int nShow)
{
    if (nShow != m_nShowDist)
        m_oSubject.Notify(CH_ShowDist, 0);
    m_nShowDist = nShow;
}

void SxsConfigModelC::SetShowDspMask(bool bShow)
{
    if (bShow != m_bShowDspMask)
        m_oSubject.Notify(CH_ShowDspMask, 0);
    m_bShowDspMask = bShow;
}

void SxsConfigModelC::SetDspMaskName(const StringC& strName)
{
    // Cut before it is compared, so "ABCDEFGHI" over a held "ABCDEFG" is no change.
    const StringC strKept = strName.Left(MAX_MASK_NAME);
    const bool bChanged = strKept != GetDspMaskName();
    AppConfigModelC::SetDspMaskName(strKept);
    if (bChanged)
        m_oSubject.Notify(CH_DspMask, 0);
}

} // namespace SXS
