/*
 * Keeps the settings of the line tasks and the info pages that decide which values appear while
 * measuring or staking. One table describes the available info lines, and a page is a list of
 * positions in that table. There are four pages, one for each task group, and the current task
 * picks its page through GetTaskGroup. The table has to be built before a page is filled or
 * checked, because default lines are found by searching it and incoming positions are compared
 * with its size. The plain setters store a value first and then announce an event, so a listener
 * that reads back finds the new value.
 */
#include "REF_ConfigModel.hpp"

#include "REF_Model.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REF {
namespace {

using M = RefLineModelC;

// Bit n of a mask stands for task group n as GetTaskGroup numbers them: 3 covers groups 0 and 1
// (measuring), 12 covers groups 2 and 3 (staking), 10 covers groups 1 and 3 (slopes). Renumbering
// the groups means changing these masks as well.
enum GroupMaskE : std::uint32_t { GM_All = 15, GM_Stake = 12, GM_Measure = 3, GM_Slope = 10 };
enum InputKindE : std::uint16_t {
    IK_None = 0,
    IK_Text = 1,
    IK_Distance = 9,
    IK_Chainage = 10,
    IK_Direction = 15,
    IK_Slope = 27
};
// Default text token of fnPlatform; the two empty lines pass tokens of their own instead.
constexpr std::uint16_t PLATFORM_TEXT = 65535;

} // namespace

// True when the mask holds neither measuring group. GM_Stake gives 12 & 3 = 0 and counts as
// staking only; GM_Slope gives 10 & 3 = 2 and does not, because it serves a measuring group too.
bool ConfigModelC::InfoDescriptionC::IsStakingOnly() const
{
    return (ulGroups & GM_Measure) == 0;
}

ConfigModelC::ConfigModelC()
{
    SetDefaults();
}

void ConfigModelC::SetDefaults()
{
    SetShowDspMask(NO);
    SetDspMask({});
    SetChainUse(NO);
    SetAllowStakeDef(NO);
    SetViewResultsPage(NO);
    SetExtra1(2);
    SetExtra2(0);
    SetExtra3(1);
    SetExtra4(20.0);
    SetExtra5(5.0);
    // From here on members are written directly, so no event goes out for these values, unlike a
    // change made through SetExtra6 or SetQualityCheck.
    m_lExtra6 = 28863550;
    m_lExtra7 = -1;
    m_bQualityCheck = false;
    m_nQualityCheckType = QC_Position;
    m_dChainageLimit = m_dPositionLimit = m_dOffsetLimit = m_dHeightLimit = 0.02;
    m_oDesignPoints = {};
    // The table must exist before the pages: SetInfoPageDefault searches it for every line and
    // would find nothing in an empty one.
    BuildInfoDescriptions();
    // One task per group is enough, because the tasks of a group share a page. These four map to
    // groups 0, 1, 2 and 3 in turn.
    for (const int eTask : {TSK_MEAS_TO_LINE, TSK_MEAS_LINE_SLOPE, TSK_STAKE_TO_LINE, TSK_STAKE_LINE_SLOPE})
        VERIFY(SetInfoPageDefault(eTask));
}

void ConfigModelC::SetShowDspMask(int eValue)
{
    m_eShowDspMask = eValue;
    Announce(EV_DisplayMask);
}

void ConfigModelC::SetDspMask(const StringC& strName)
{
    // Masks are named in six characters.
    m_strDspMask = strName.Left(6);
    // This is the same event that SetShowDspMask sends, so a listener cannot tell from it whether
    // the name or the switch changed and has to read both.
    Announce(EV_DisplayMask);
}

void ConfigModelC::SetChainUse(int eValue)
{
    m_eChainUse = eValue;
    Announce(EV_ChainageUse, eValue);
}

void ConfigModelC::SetAllowStakeDef(int eValue)
{
    m_eAllowStakeDef = eValue;
    Announce(EV_AllowStakeDef, eValue);
}

void ConfigModelC::SetHeightMode(int nMode)
{
    m_nHeightMode = nMode;
    Announce(EV_HeightMode, nMode);
}

void ConfigModelC::SetExtra2(int nValue)
{
    m_nExtra2 = nValue;
    Announce(EV_Extra2);
}

void ConfigModelC::SetExtra3(int nValue)
{
    m_nExtra3 = nValue;
    Announce(EV_Extra3);
}

void ConfigModelC::SetExtra4(double dValue)
{
    m_dExtra4 = dValue;
    Announce(EV_Extra4);
}

void ConfigModelC::SetExtra5(double dValue)
{
    m_dExtra5 = dValue;
    Announce(EV_Extra5);
}

void ConfigModelC::SetExtra6(std::int32_t lValue)
{
    m_lExtra6 = lValue;
    Announce(EV_Extra6);
}

void ConfigModelC::SetExtra7(std::int32_t lValue)
{
    m_lExtra7 = lValue;
    Announce(EV_Extra6);
}

// Shares its event with SetQualityCheckType. The number sent along is the switch (1 or 0) here and
// the type there.
void ConfigModelC::SetQualityCheck(bool bOn)
{
    m_bQualityCheck = bOn;
    Announce(EV_QualityCheck, bOn ? 1 : 0);
}

void ConfigModelC::SetQualityCheckType(int eType)
{
    m_nQualityCheckType = eType;
    Announce(EV_QualityCheck, eType);
}

// The result serves both as the index into m_avecInfoPageItems and as the bit number in the group
// masks. Tasks with the same result share one info page, so editing the page under one of them
// changes it for the others. An unlisted task gives -1, which callers must test before using it as
// an index.
int ConfigModelC::GetTaskGroup(int eTask)
{
    switch (eTask) {
    case TSK_MEAS_TO_LINE:
    case TSK_MEAS_SEGMENT: return 0;
    case TSK_MEAS_LINE_SLOPE:
    case TSK_MEAS_SEGMENT_SLOPE: return 1;
    case TSK_STAKE_TO_LINE:
    case TSK_GRIDSTAKE_LINE:
    case TSK_STAKE_SEGMENT: return 2;
    case TSK_STAKE_LINE_SLOPE:
    case TSK_STAKE_SEGMENT_SLOPE: return 3;
    default: return -1;
    }
}

// Pages hold positions in this table, so inserting, removing or moving an entry changes what
// existing pages show; an addition at the end leaves the old positions valid. Positions 0 and 1
// are the empty lines, and 0 is also the filler that SetInfoPages and SetInfoPageDefault fall back
// on.
void ConfigModelC::BuildInfoDescriptions()
{
    const auto fnPlatform = [](std::uint16_t usItem, std::uint32_t ulAppl = 0, std::uint16_t usTok = PLATFORM_TEXT) {
        return InfoDescriptionC{GM_All, IT_QAF_TYPE, usItem, IK_None, ulAppl, usTok};
    };
    // The item number is narrowed to 16 bits here, and SetInfoPageDefault narrows its search value
    // the same way, so the two still match.
    const auto fnModel = [](std::uint32_t ulGroups, int nItem, std::uint16_t usKind, std::uint16_t usTok) {
        return InfoDescriptionC{ulGroups, IT_USER_TYPE, static_cast<std::uint16_t>(nItem), usKind, 10010, usTok};
    };
    // After the two empty lines, the survey model's point ID, pole height, code, its description and first two
    // attributes: stored pages number the lines by their places here.
    m_vecInfoDescriptions = {fnPlatform(SMC_LineSpaceFull, 0, 5618),
                             fnPlatform(SMC_LineSpaceHalf, 0, 5617),
                             fnPlatform(QAF::SMC_TYP_PointId),
                             fnPlatform(QAF::SMC_TYP_ReflectorHeight),
                             fnPlatform(QAF::SMC_TYP_ThematicCode),
                             fnPlatform(QAF::SMC_TYP_CodeDescription),
                             fnPlatform(QAF::SMC_TYP_Attribute1),
                             fnPlatform(QAF::SMC_TYP_Attribute1 + 1),
                             fnModel(GM_Stake, M::MI_DELTA_DIST_ALONG_LINE, IK_Distance, 354),
                             fnModel(GM_Stake, M::MI_DELTA_CHAINAGE, IK_Chainage, 258),
                             fnModel(GM_Stake, M::MI_DELTA_OFFSET, IK_Distance, 66),
                             fnModel(GM_Stake, M::MI_DELTA_HEIGHT, IK_Distance, 71),
                             fnModel(GM_Measure, M::MI_DELTA_HEIGHT, IK_Distance, 362),
                             fnModel(GM_All, M::MI_CHAINAGE, IK_Chainage, 173),
                             fnModel(GM_All, M::MI_DIST_ALONG_LINE, IK_Distance, 45),
                             fnModel(GM_All, M::MI_LINE_OFFSET, IK_Distance, 44),
                             fnModel(GM_All, M::MI_LINE_HEIGHT_DIFF, IK_Distance, 328),
                             fnModel(GM_Stake, M::MI_DEFINED_CHAINAGE, IK_Chainage, 255),
                             fnModel(GM_Stake, M::MI_DEFINED_DIST_ALONG_LINE, IK_Distance, 59),
                             fnModel(GM_Stake, M::MI_DEFINED_OFFSET, IK_Distance, 216),
                             fnModel(GM_All, M::MI_LINE_NAME, IK_Text, 355),
                             fnModel(GM_All, M::MI_LINE_TYPE, IK_Text, 356),
                             fnModel(GM_Stake, M::MI_DESIGN_DIRECTION, IK_Direction, 357),
                             fnModel(GM_Stake, M::MI_DESIGN_DISTANCE, IK_Distance, 358),
                             fnModel(GM_Stake, M::MI_DESIGN_EASTING, IK_Distance, 234),
                             fnModel(GM_Stake, M::MI_DESIGN_NORTHING, IK_Distance, 233),
                             fnModel(GM_All, M::MI_DEFINED_HEIGHT, IK_Distance, 177),
                             fnModel(GM_All, M::MI_MEAS_EASTING, IK_Distance, 105),
                             fnModel(GM_All, M::MI_MEAS_NORTHING, IK_Distance, 104),
                             fnModel(GM_All, M::MI_MEAS_HEIGHT, IK_Distance, 106),
                             fnPlatform(QAF::SMC_TYP_Quality3D),
                             fnModel(GM_All, M::MI_CUT_FILL, IK_Text, 175),
                             fnModel(GM_Slope, M::MI_SLOPE_RATIO_MEAS, IK_Slope, 99),
                             fnModel(GM_Slope, M::MI_SLOPE_RATIO_DEFINED, IK_Slope, 102),
                             fnModel(GM_Slope, M::MI_SLOPE_DIST_HINGE, IK_Distance, 118),
                             fnModel(GM_Slope, M::MI_SLOPE_DIST_LINE, IK_Distance, 117),
                             fnModel(GM_Slope, M::MI_SLOPE_HEIGHT_DIFF, IK_Distance, 108),
                             fnModel(GM_Slope, M::MI_MEAS_OFFSET_TO_HINGE, IK_Distance, 116),
                             fnModel(GM_Slope, M::MI_MEAS_HT_DIFF_TO_HINGE, IK_Distance, 119),
                             fnModel(GM_Measure, M::MI_DIST_TO_START_POINT, IK_Distance, 53),
                             fnModel(GM_Measure, M::MI_DIST_TO_END_POINT, IK_Distance, 54),
                             fnModel(GM_Measure, M::MI_DIST_ALONG_LINE_TO_END, IK_Distance, 111),
                             fnModel(GM_Measure, M::MI_PERP_DIST_TO_POINT, IK_Distance, 50),
                             fnModel(GM_Measure, M::MI_PERP_LINE_HEIGHT_DIFF, IK_Distance, 264),
                             fnModel(GM_Measure, M::MI_PERP_DIST_TO_START, IK_Distance, 51)};
}

// Appends the position of the first entry that matches in both type and number; the type is needed
// because platform and model items are numbered separately. MI_DELTA_HEIGHT is in the table twice,
// and the staking entry at position 11 is found before the measuring one at 12. Without a match
// the page is left as it was and the result is false.
bool ConfigModelC::AddInfoDescription(InfoPageT& vecPage, ItemTypeE eType, std::uint16_t usItemId) const
{
    for (std::size_t ulIndex = 0; ulIndex < m_vecInfoDescriptions.size(); ++ulIndex)
        if (m_vecInfoDescriptions[ulIndex].eItemType == eType && m_vecInfoDescriptions[ulIndex].usItemId == usItemId) {
            vecPage.push_back(static_cast<std::uint16_t>(ulIndex));
            return true;
        }
    return false;
}

// Rebuilds the page of the task's group: line name, line type, the group's own items, then
// half-height empty lines up to INFO_PAGE_LINES. Group 0 thus begins with positions 20, 21, 0, 39,
// 40, 41 and 43. The other groups' pages are not touched.
bool ConfigModelC::SetInfoPageDefault(int eTask)
{
    const int nGroup = GetTaskGroup(eTask);
    if (!VERIFY(nGroup >= 0)) {
        // An unknown task changes no page that already has its full length. Pages of another
        // length, such as those still empty, are filled with position 0, so reading a line by its
        // number still works.
        for (InfoPageT& vecPage : m_avecInfoPageItems)
            if (vecPage.size() != INFO_PAGE_LINES)
                vecPage.assign(INFO_PAGE_LINES, 0);
        return false;
    }
    InfoPageT& vecPage = m_avecInfoPageItems[static_cast<std::size_t>(nGroup)];
    vecPage.clear();
    using LineT = std::pair<ItemTypeE, int>;
    const LineT F{IT_QAF_TYPE, SMC_LineSpaceFull};
    const LineT H{IT_QAF_TYPE, SMC_LineSpaceHalf};
    const auto fnItem = [](int nItem) { return LineT{IT_USER_TYPE, nItem}; };
    // The lists are in group order, 0 to 3. A negative number is no model item but marks a
    // full-height empty line, which the loop below puts in.
    static const std::array<std::vector<int>, 4> s_aLines{
        std::vector<int>{-1, M::MI_DIST_TO_START_POINT, M::MI_DIST_TO_END_POINT, M::MI_DIST_ALONG_LINE_TO_END,
                         M::MI_PERP_LINE_HEIGHT_DIFF},
        std::vector<int>{M::MI_DIST_ALONG_LINE, M::MI_LINE_OFFSET, M::MI_SLOPE_HEIGHT_DIFF, M::MI_MEAS_OFFSET_TO_HINGE,
                         M::MI_MEAS_HT_DIFF_TO_HINGE, M::MI_SLOPE_RATIO_DEFINED},
        std::vector<int>{M::MI_LINE_OFFSET, M::MI_DELTA_DIST_ALONG_LINE, M::MI_DELTA_OFFSET, M::MI_DELTA_HEIGHT,
                         M::MI_DEFINED_HEIGHT},
        std::vector<int>{M::MI_DELTA_DIST_ALONG_LINE, M::MI_DELTA_OFFSET, M::MI_SLOPE_HEIGHT_DIFF,
                         M::MI_MEAS_OFFSET_TO_HINGE, M::MI_MEAS_HT_DIFF_TO_HINGE}};
    std::vector<LineT> aLines{fnItem(M::MI_LINE_NAME), fnItem(M::MI_LINE_TYPE)};
    for (const int nItem : s_aLines[static_cast<std::size_t>(nGroup)])
        aLines.push_back(nItem < 0 ? F : fnItem(nItem));
    // Padding only lengthens the page; a list that is too long is not cut and shows up in the
    // length check after the lines are added.
    while (aLines.size() < INFO_PAGE_LINES)
        aLines.push_back(H);
    for (const auto& [eType, nItem] : aLines)
        VERIFY(AddInfoDescription(vecPage, eType, static_cast<std::uint16_t>(nItem)));
    VERIFY(vecPage.size() == INFO_PAGE_LINES);
    return true;
}

// Returns a pointer into the model's own array, so writes through it change the stored page. It is
// null when the current task belongs to no group.
ConfigModelC::InfoPageT* ConfigModelC::GetCurrentPage()
{
    const int nGroup = GetTaskGroup(m_eTask);
    return VERIFY(nGroup >= 0) ? &m_avecInfoPageItems[static_cast<std::size_t>(nGroup)] : nullptr;
}

const ConfigModelC::InfoPageT* ConfigModelC::GetCurrentPage() const
{
    // The cast lets both versions share one lookup. It changes nothing, and the caller gets the
    // page back as const.
    return const_cast<ConfigModelC*>(this)->GetCurrentPage();
}

// Takes a position in the table, not a line of the page. bActive tells whether the entry suits the
// current task's group: in group 2 the bit is 4, so a staking entry gives 12 & 4 = 4 and is
// active, while a measuring entry gives 3 & 4 = 0 and is not. On false both outputs keep their old
// values.
bool ConfigModelC::GetInfoDescription(unsigned unInfoIndex, InfoDescriptionC& oDescription, bool& bActive) const
{
    const int nGroup = GetTaskGroup(m_eTask);
    if (!VERIFY(nGroup >= 0) || !VERIFY(unInfoIndex < m_vecInfoDescriptions.size()))
        return false;
    oDescription = m_vecInfoDescriptions[unInfoIndex];
    bActive = (oDescription.ulGroups & (1u << nGroup)) != 0;
    return true;
}

// Translates a line of the current page into its table position. That position is not compared
// with the table here; the overload below does so before using it.
bool ConfigModelC::GetInfoPageLineDescription(unsigned unLineIndex, unsigned& unInfoIndex) const
{
    const InfoPageT* poPage = GetCurrentPage();
    if (poPage == nullptr || !VERIFY(unLineIndex < poPage->size()))
        return false;
    unInfoIndex = (*poPage)[unLineIndex];
    return true;
}

bool ConfigModelC::GetInfoPageLineDescription(unsigned unLineIndex, InfoDescriptionC& oDescription) const
{
    unsigned unInfoIndex = 0;
    if (!GetInfoPageLineDescription(unLineIndex, unInfoIndex) || !VERIFY(unInfoIndex < m_vecInfoDescriptions.size()))
        return false;
    oDescription = m_vecInfoDescriptions[unInfoIndex];
    return true;
}

// Both numbers are checked before the write, so a refused call leaves the page unchanged. Neither
// a repeated entry nor one that is inactive for the current group is refused.
bool ConfigModelC::SetInfoPageLineDescription(unsigned unLineIndex, unsigned unInfoIndex)
{
    InfoPageT* poPage = GetCurrentPage();
    if (poPage == nullptr || !VERIFY(unLineIndex < poPage->size()) ||
        !VERIFY(unInfoIndex < m_vecInfoDescriptions.size()))
        return false;
    (*poPage)[unLineIndex] = static_cast<std::uint16_t>(unInfoIndex);
    return true;
}

bool ConfigModelC::SetInfoPageClear()
{
    InfoPageT* poPage = GetCurrentPage();
    if (poPage == nullptr)
        return false;
    poPage->assign(INFO_PAGE_LINES, SMC_LineSpaceHalf);
    return true;
}

// Brings pages from outside into a valid form: each gets exactly INFO_PAGE_LINES entries, with
// surplus lines dropped and missing ones set to 0. A position outside the table also becomes 0;
// with 45 entries, 44 is kept and 45 is replaced. The table must be built beforehand, or every
// position would fail the check.
void ConfigModelC::SetInfoPages(const std::array<InfoPageT, 4>& aPages)
{
    for (std::size_t ulGroup = 0; ulGroup < aPages.size(); ++ulGroup) {
        InfoPageT vecPage;
        for (std::size_t ulLine = 0; ulLine < INFO_PAGE_LINES; ++ulLine) {
            const std::uint16_t usIndex = ulLine < aPages[ulGroup].size() ? aPages[ulGroup][ulLine] : 0;
            vecPage.push_back(VERIFY(usIndex < m_vecInfoDescriptions.size()) ? usIndex : 0);
        }
        m_avecInfoPageItems[ulGroup] = std::move(vecPage);
    }
}

} // namespace REF
