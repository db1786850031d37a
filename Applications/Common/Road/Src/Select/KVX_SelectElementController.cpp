/*
 * Runs the tabbed dialog in which a line, slope or crown is chosen from tables or from a map. All
 * pages share one SelectElementModelC, so a choice made on one page is the choice on the others.
 * OnActivate puts the model to work on a copy, F1 checks and stores the selection, and OnLeave
 * ends the work on the copy. The page last shown is kept in a configuration set and restored on
 * activation.
 */
#include "Select/KVX_SelectElementController.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "KVX_TitleTexts.hpp"
#include "ODM_Application.hpp"
#include "Select/KVX_SelectElementMapController.hpp"
#include "Select/KVX_SelectElementTables.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

namespace {

constexpr int SET_PAGE = 17;
// LoadCfgSetData ignores an entry with another version, so raise this whenever the order or
// meaning of the stored values changes.
constexpr std::uint32_t PAGE_VERSION = 1;

StringC GetListTitle(ListTypeT eListType)
{
    switch (eListType) {
    case LIST_XSlope: return T_KVX_SELECT_XSLOPE;
    case LIST_2nd: return T_KVX_SELECT_SECOND_LINE;
    default: return GetPanelInfoTitle(DLG_SelectLast);
    }
}

/// The road job's table is named for what the method works on: the lines of a single-line method are the road job's
/// beside a data job, whichever list is shown; a design slope or cross slope lists its slopes.
StringC GetAlignTableTitle(ListTypeT eListType, bool bDataJob)
{
    const int nMethodId = ActiveMethodId();
    // With a data job open, a second-line list is titled as road lines even under a slope method,
    // because this test comes before the one for the method kind.
    if (eListType == LIST_2nd || IsSingleLineMethod(nMethodId))
        return bDataJob ? TT_KVX_SELECT_ROAD_LINES : TT_KVX_SELECT_LINES;
    const MethodKindT eKind = GetMethodKind(nMethodId);
    return eKind == KIND_Slope || eKind == KIND_XSlope ? TT_KVX_SELECT_SLOPES : TT_KVX_SELECT_LINES;
}

} // namespace

SelectElementTabbedControllerC::SelectElementTabbedControllerC(SelectElementModelC& oModel)
{
    SetModel(&oModel);
}

SelectElementModelC& SelectElementTabbedControllerC::GetElements() const
{
    return *GetModelAs<SelectElementModelC>();
}

void SelectElementTabbedControllerC::OnInitialize()
{
    SelectElementModelC& oModel = GetElements();
    const ListTypeT eListType = oModel.GetActiveListType();
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    const bool bDataJob = static_cast<bool>(oJobs.GetDataJobDataBase());

    // Data job lines can serve only as single lines, so slope, cross slope and crown lists do not
    // get this page.
    if (bDataJob && (eListType == LIST_Line || eListType == LIST_2nd))
        AddPage(std::make_unique<SelectElementLineTableDlgC>(oModel), TT_KVX_SELECT_DATA_LINES, DLG_SelectLineTable);
    if (oJobs.GetAlignJobDatabase())
        AddPage(std::make_unique<SelectElementAlignTableDlgC>(oModel), GetAlignTableTitle(eListType, bDataJob),
                DLG_SelectAlignmentTable);
    // The map page is added whichever jobs are open, which the lookup by DLG_SelectMap below
    // relies on.
    AddPage(std::make_unique<SelectElementMapControllerC>(oModel, false), TT_KVX_MEAS_MAP, DLG_SelectMap);

    SetTitle(GetListTitle(eListType));
    SetHelpId(DLG_SelectTabbed);
    // Has to follow SetTitle, since it copies the title just set to the map page.
    GetTabbedDialog()->GetDialogForId(DLG_SelectMap)->SetTitle(GetTitle());
    SetKey(FK_F1, GUI::K_OK_TOK);
    // The search can be repeated only where the list depends on a chainage: not for an individual
    // method, nor for the second line.
    if (!IsIndividualMethodActive() && eListType != LIST_2nd)
        SetKey(FK_ShiftF5, K_KVX_DEF_RESTART_SEARCH, [this] {
            OnReinitialiseSearch();
            GUI::ShowStatus(M_KVX_DEF_SEARCHED_AGAIN);
        });
}

void SelectElementTabbedControllerC::OnActivate()
{
    // The copy must be in place before the items are created, so that browsing works on it from
    // the start.
    GetElements().SetWorkOnCopy(true);
    GetElements().CreateItemsAtChainage(false);
    // The result is ignored on purpose: without a usable entry the dialog just stays on the page
    // it has.
    LoadCfgSetData();
}

void SelectElementTabbedControllerC::OnLeave(int /*nExitCode*/)
{
    // Browsing may have taken a line out of the layer that is still in use.
    for (const LineTypeT eLineType : {LINE_Mid, LINE_2nd}) {
        // Asks the wizard, not the model, because the lines in use count here and not those last
        // browsed. Road job lines need no reloading.
        const ElementIdentityC oLine = ActiveWizard().GetSelectedLineId(eLineType);
        if (oLine.IsEqual(SD_DataJob) && !ActiveLayer()->GetStringline(oLine))
            VERIFY(ActiveLayer()->LoadStringlineFromDataJob(oLine.GetUniqueId()));
    }
    GetElements().SetWorkOnCopy(false);
}

void SelectElementTabbedControllerC::OnReinitialiseSearch()
{
    GetElements().CreateItemsAtChainage();
    GetTabbedDialog()->Refresh();
}

bool SelectElementTabbedControllerC::CheckSelection() const
{
    // Checks run from worst to mildest: no line, or a line missing at the chainage, refuses the
    // selection, while a line that lacks a height for a manual slope brings a warning and is still
    // accepted.
    const SelectElementModelC& oModel = GetElements();
    const ElementIdentityC oLine = oModel.GetSelectedLineIdForListType(oModel.GetActiveListType());
    const RoadStringlinePtrC spLine = ActiveLayer()->GetStringline(oLine);
    if (!spLine) {
        GUI::ShowInformation(M_KVX_SELECT_NO_LINE);
        return false;
    }
    if (oModel.IsMissingAtChainage()) {
        GUI::ShowWarning(UTL::Format(M_KVX_DEF_LINE_NOT_AT_CHAINAGE, spLine->GetName()));
        return false;
    }
    if (GetMethodKind(ActiveMethodId()) == KIND_ManualSlope && oModel.IsMissingAtChainage(true))
        GUI::ShowWarning(M_KVX_DEF_LINE_WITHOUT_HEIGHT);
    return true;
}

void SelectElementTabbedControllerC::OnF1Pressed()
{
    // Commit comes first so that pending input is part of what CheckSelection sees. The selection
    // must be stored before the dialog is left, as OnLeave ends the work on the copy.
    if (!Commit() || !CheckSelection())
        return;
    GetElements().StoreSelection();
    VERIFY(StoreCfgSetData());
    VERIFY(Close(EC_KEY_CONT));
}

bool SelectElementTabbedControllerC::LoadCfgSetData()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_PAGE);
    // The order matters: the page is read only after the entry has loaded and its version matches.
    return oArchive.Load() && oArchive.GetVersionNumber() == PAGE_VERSION && SetActivePage(oArchive.ReadShort());
}

bool SelectElementTabbedControllerC::StoreCfgSetData() const
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_PAGE, PAGE_VERSION);
    // The entry holds the page twice, and a spare.
    for (const int nValue : {GetActivePage(), GetActivePage(), 0})
        oArchive.Write(nValue);
    return oArchive.Store();
}

} // namespace KVX
