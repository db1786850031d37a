/*
 * Maps a panel id to the title shown on that panel. Titles that change with the active setout
 * method come from one constant table and fixed titles from another, while a few depend on whether
 * checking is on or on the active configuration. GetPanelInfoTitle is the way in: it asks the
 * active configuration for its panel info object, whose GetTitle does the lookup. Nothing is
 * cached, so a title reflects the method that is active at the moment of the call.
 */
#include "Shell/KVX_PanelInfo.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "KSN_Layer.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_TitleTexts.hpp"
#include "ODM_Application.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

struct MethodTitlesC {
    // Both ids start as SO_None, so a record that came from no table row carries no method of its
    // own.
    int nStakeId = SO_None;
    int nCheckId = SO_None;
    UTL::TextC oStake{};
    UTL::TextC oCheck{};
    UTL::TextC oExtras{};
    // The one text with a real default: a method without a table row still gets this general title
    // on the define panel, while its other titles stay default-constructed.
    UTL::TextC oDefine = T_KVX_DEFINE;
    UTL::TextC oSelect{};
};

// Rows are filled by position in the field order of MethodTitlesC, so reordering the fields means
// reordering each row. Trailing fields may be left out: the layer and DTM rows end at the define
// title, which leaves oSelect at its default. The DTM row repeats its id and its text because that
// method exists for checking only.
constexpr MethodTitlesC METHOD_TITLES[] = {
    {SO_StakeStringline, SO_CheckStringline, T_KVX_STAKE_STRINGLINE, T_KVX_CHECK_STRINGLINE, T_KVX_EXTRAS_STRINGLINE,
     T_KVX_DEFINE_STRINGLINE, T_KVX_SELECT_STRINGLINE},
    {SO_StakeSlope, SO_CheckSlope, T_KVX_STAKE_SLOPE, T_KVX_CHECK_SLOPE, T_KVX_EXTRAS_SLOPE, T_KVX_DEFINE_SLOPE,
     T_KVX_SELECT_SLOPE},
    {SO_StakeXSlope, SO_CheckXSlope, T_KVX_STAKE_XSLOPE, T_KVX_CHECK_XSLOPE, T_KVX_EXTRAS_XSLOPE, T_KVX_DEFINE_XSLOPE,
     T_KVX_SELECT_XSLOPE},
    {SO_StakeManualSlope, SO_CheckManualSlope, T_KVX_STAKE_MANUAL_SLOPE, T_KVX_CHECK_MANUAL_SLOPE, T_KVX_EXTRAS_SLOPE,
     T_KVX_DEFINE_MANUAL_SLOPE, T_KVX_SELECT_HINGE_LINE},
    {SO_StakeCrown, SO_CheckCrown, T_KVX_STAKE_CROWN, T_KVX_CHECK_CROWN, T_KVX_EXTRAS_CROWN, T_KVX_DEFINE_CROWN,
     T_KVX_SELECT_CROWN},
    {SO_StakeLayer, SO_CheckLayer, T_KVX_STAKE_LAYER, T_KVX_CHECK_LAYER, T_KVX_EXTRAS_LAYER, T_KVX_DEFINE_LAYER},
    {SO_StakeIndivStringline, SO_CheckIndivStringline, T_KVX_STAKE_LOCAL_LINE, T_KVX_CHECK_LOCAL_LINE,
     T_KVX_EXTRAS_LOCAL_LINE, T_KVX_DEFINE_LOCAL_LINE, T_KVX_SELECT_LOCAL_LINE},
    {SO_StakeIndivManualSlope, SO_CheckIndivManualSlope, T_KVX_STAKE_LOCAL_SLOPE, T_KVX_CHECK_LOCAL_SLOPE,
     T_KVX_EXTRAS_SLOPE, T_KVX_DEFINE_LOCAL_SLOPE, T_KVX_SELECT_HINGE_LINE},
    {SO_CheckDTM, SO_CheckDTM, T_KVX_CHECK_DTM, T_KVX_CHECK_DTM, T_KVX_EXTRAS_DTM, T_KVX_DEFINE_DTM},
};

// Covers a closed range of panel ids. The constructor with one id sets both ends to it, so single
// panels and ranges go through the same comparison.
struct TitleC {
    int nFirstPanel;
    int nLastPanel;
    UTL::TextC oText;

    constexpr TitleC(int nFirst, int nLast, UTL::TextC oTitle) : nFirstPanel(nFirst), nLastPanel(nLast), oText(oTitle)
    {
    }
    constexpr TitleC(int nPanel, UTL::TextC oTitle) : TitleC(nPanel, nPanel, oTitle) {}
};

// The first matching row wins. A row with two ids also covers the ids numerically between them, so
// the numbering of the DLG_ constants matters here.
constexpr TitleC FIXED_TITLES[] = {
    {DLG_RC_Tabbed, DLG_RC_Extension, TT_KVX_ROAD_CONFIG_TOK},
    {DLG_AutoPosition, T_KVX_AUTO_POSITION},
    {DLG_InfoLines, T_KVX_INFO_LINES},
    {DLG_DtmHeights, T_KVX_DTM_HEIGHTS},
    {DLG_ManualSlope, T_KVX_MANUAL_SLOPE},
    {DLG_AutoPosAdvanced, T_KVX_AUTO_POSITION},
    {DLG_SelectScope, T_KVX_SELECT_SCOPE},
    {DLG_CurrentSlope, T_KVX_CURRENT_SLOPE},
    {DLG_ReferencePeg, T_KVX_REFERENCE_PEG},
    {DLG_IndividualPoint, T_KVX_INDIVIDUAL_POINT},
    {DLG_ReferenceShift, T_KVX_REFERENCE_SHIFT},
    {DLG_BoxSetout, T_KVX_BOX_SETOUT},
    {DLG_TaskMgmt, T_KVX_TASKS},
    {DLG_AdditionalLayerMap, T_KVX_ADDITIONAL_LAYER},
    {DLG_ReferenceShiftMap, T_KVX_REFERENCE_SHIFT},
    {DLG_MC_Methods, T_KVX_METHODS},
    {DLG_JobMgmtPcCard, DLG_JobMgmtUSB, T_KVX_ROAD_JOBS},
    {DLG_ViewEditData, T_KVX_VIEW_EDIT_DATA},
    {DLG_RoadJobEdit, T_KVX_EDIT_JOB},
    {DLG_DefineWork, T_KVX_DEFINE_WORK},
    {DLG_SlopeStakeoutMethods, T_KVX_SLOPE_STAKEOUT},
    {DLG_SlopeStakeoutTypes, T_KVX_SLOPE_TYPES},
    {DLG_Shifts, T_KVX_SHIFTS},
    {DLG_SaveTask, T_KVX_SAVE_TASK},
    {DLG_EditTask, T_KVX_EDIT_TASK},
    {DLG_IntersectionMap, T_KVX_INTERSECTIONS},
    {DLG_CogoJobSelection, T_KVX_COGO_JOB},
};

// Either id of a pair finds the row: SO_StakeCrown and SO_CheckCrown both return the crown titles.
// Without a match the result is a default record, so callers need no null check.
MethodTitlesC FindMethodTitles(int nMethodId)
{
    for (const MethodTitlesC& oTitles : METHOD_TITLES)
        if (oTitles.nStakeId == nMethodId || oTitles.nCheckId == nMethodId)
            return oTitles;
    return {};
}

UTL::TextC FindFixedTitle(int nPanel)
{
    for (const TitleC& oTitle : FIXED_TITLES)
        if (nPanel >= oTitle.nFirstPanel && nPanel <= oTitle.nLastPanel)
            return oTitle.oText;
    return {};
}

} // namespace

PanelInfoC::~PanelInfoC() = default;

StringC PanelInfoC::GetTitle(int nPanel) const
{
    const MethodTitlesC oMethod = FindMethodTitles(ActiveMethodId());
    // Tested before the switch, so an id in this range gets the method's selection title even if
    // the method defines none.
    if (nPanel >= DLG_SelectAlignmentTable && nPanel <= DLG_SelectLast)
        return oMethod.oSelect;

    switch (nPanel) {
    case DLG_MeasTabbed:
    case DLG_MeasGeneral:
    case DLG_MeasStake:
    case DLG_MeasInfo:
    case DLG_MeasMap:
    // The row may have been found by either id, so this comparison tells staking from checking.
    // With SO_CheckSlope active, nStakeId is SO_StakeSlope, the test fails and the check title is
    // used.
    case DLG_MeasDisplayMask: return ActiveMethodId() == oMethod.nStakeId ? oMethod.oStake : oMethod.oCheck;
    case DLG_ExtraMenu: return oMethod.oExtras;
    case DLG_Define: return oMethod.oDefine;
    case DLG_JobSelection: return IsChecking() ? T_KVX_CHECK_JOBS : T_KVX_STAKE_JOBS;
    case DLG_Cogo:
        return ActiveConfig().GetConfigId() == ODM::DbApplicationC::AT_Rail ? T_KVX_COGO_RAIL : T_KVX_COGO_ROAD;
    default: return FindFixedTitle(nPanel);
    }
}

PanelInfoViewEditC::~PanelInfoViewEditC() = default;

StringC PanelInfoViewEditC::GetStringlineCountTitle() const
{
    return P_KVX_STRINGLINE_COUNT;
}

// A null layer counts as having no stringlines.
std::size_t PanelInfoViewEditC::GetElementCount(const KSN::LayerC* poLayer) const
{
    return poLayer ? poLayer->GetStringlineCount() : 0;
}

// The layer is ignored here; the same text is returned whichever layer is passed.
StringC PanelInfoViewEditC::GetLayerText(const KSN::LayerC*) const
{
    return P_KVX_LAYER_CENTRELINE;
}

StringC PanelInfoViewEditC::GetChainagePageTitle(const KSN::LayerC*) const
{
    return TT_KVX_EDIT_CHAINAGE;
}

// Without an active configuration, or if it has no panel info, VERIFY fails and the title is an
// empty string.
StringC GetPanelInfoTitle(int nPanel)
{
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    const PanelInfoC* poPanelInfo = poConfig ? poConfig->GetPanelInfo() : nullptr;
    return VERIFY(poPanelInfo) ? poPanelInfo->GetTitle(nPanel) : StringC();
}

} // namespace KVX
