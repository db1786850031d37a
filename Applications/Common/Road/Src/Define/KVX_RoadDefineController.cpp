/*
 * Decides what a road method still needs before it can start, and turns the events of the define
 * page into selections, chainage changes and new items. The state lies in the active wizard and
 * the setout model: the dialogs write to them, and the checks here read them back.
 * RoadDefineTabbedControllerC builds the pages around RoadDefineControllerC, hands it the hinge
 * page for a manual slope and lets the map page work on the same selection model. The define page
 * has to be added first, because the other pages are set up through it and F1 returns to page 0.
 */
#include "Define/KVX_RoadDefineController.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Define/KVX_RoadDefineDialog.hpp"
#include "Define/KVX_Shifts.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "KVX_ShellTexts.hpp"
#include "Methods/KVX_SlopeStakeoutMethods.hpp"
#include "ODM_Feature.hpp"
#include "Select/KVX_SelectElementController.hpp"
#include "Select/KVX_SelectElementMapController.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {
namespace {

using LinesT = RoadDefineDialogC;

constexpr int MSG_DEFINITION = 6631;

MethodKindT GetActiveKind()
{
    return GetMethodKind(ActiveMethodId());
}

/// For a method that works on the one line chosen, where none is.
StringC DescribeMissingLine()
{
    // The special text appears where a data job is there and a query for line shapes finds nothing
    // in it. Without a data job the flag stays false, so the null test in the return is what keeps
    // that case on the general text.
    const ODM::DbDatabaseC oDataJob = JobSelectionInfoC::Instance()->GetDataJobDataBase();
    bool bDataJobHasLines = false;
    if (oDataJob)
        QAF::ReadFromJob(
            [&] { bDataJobHasLines = !ODM::SelectFeatures(oDataJob, {.nShapeMask = ODM::SHAPES_LINES}).IsEmpty(); });
    return oDataJob && !bDataJobHasLines ? StringC(M_KVX_DEF_DATA_JOB_NO_LINES) : StringC(M_KVX_SELECT_NO_LINE);
}

// The selections a kind depends on, used for the completeness check, the save check and the
// chainage key. Layer, DTM and other kinds give an empty list, which callers read as "not defined
// by lines".
std::vector<LineTypeT> GetLinesOf(MethodKindT eKind)
{
    switch (eKind) {
    case KIND_Stringline:
    case KIND_ManualSlope: return {LINE_Mid};
    case KIND_Slope: return {LINE_LftSlope, LINE_RgtSlope};
    case KIND_XSlope: return {LINE_LftXSlope, LINE_RgtXSlope};
    case KIND_Crown: return {LINE_LftCrown, LINE_MidCrown, LINE_RgtCrown};
    default: return {};
    }
}

// True for an empty list as well, since all_of finds nothing to object to. FindDefinitionError
// therefore sorts out the DTM and other kinds before it gets here.
bool AreLinesInUse(MethodKindT eKind)
{
    return std::ranges::all_of(GetLinesOf(eKind), [](LineTypeT eLine) {
        const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(eLine);
        return spLine && spLine->IsInUse();
    });
}

/// Without a chainage, nothing is missing.
bool IsMissingAtChainage(const RoadStringlineC& oLine, bool bWithHeight)
{
    // With a valid chainage but no cross section the line counts as missing, because there is no
    // node to look at. With bWithHeight set, a node has to pass the stricter test of IsNodeUsable.
    const CrossSectionPtrC spSection = ActiveWizard().GetSelectedCrossSection();
    return ActiveWizard().GetDefPlotChainage().IsChainageValid() &&
           !(spSection && IsNodeUsable(spSection->FindNode(oLine.GetIdentity()).get(), bWithHeight));
}

int GetSelectionId(int nLineId)
{
    switch (nLineId) {
    case LinesT::LID_2ndLine: return CTL_ID_SELECT_2ND_LINE;
    case LinesT::LID_SlopeLeftLine: return CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE;
    default: return CTL_ID_SELECT_ELEMENT;
    }
}

} // namespace

// Keeps a plain pointer, so the page has to live as long as this controller uses it. Observing the
// page brings its events here, next to those of the define page.
void RoadDefineControllerC::SetHingePage(RoadDefineManualSlopeHingeOffDialogC& oPage)
{
    m_poHingePage = &oPage;
    ObserveDialog(oPage);
}

std::unique_ptr<DefineDialogC> RoadDefineControllerC::CreateDefineDialog()
{
    if (GetActiveKind() == KIND_ManualSlope)
        return std::make_unique<RoadDefineManualSlopeDialogC>();
    return std::make_unique<RoadDefineDialogC>();
}

std::unique_ptr<GUI::ControllerC> RoadDefineControllerC::CreateShiftController()
{
    return std::make_unique<ShiftTabbedControllerC>();
}

// A stringline needs a chainage to cut the road at, unless the method sets out an individual line.
// The other kinds follow GetLinesOf: a crown has three lines and shows the key, a layer has none
// and does not.
bool RoadDefineControllerC::IsChainageKeyShown() const
{
    const MethodKindT eKind = GetActiveKind();
    return eKind == KIND_Stringline ? !IsIndividualMethodActive() : !GetLinesOf(eKind).empty();
}

bool RoadDefineControllerC::UsesStakeChainage() const
{
    return IsRoadStakeMethod(ActiveMethodId()) && IsChainageKeyShown();
}

bool RoadDefineControllerC::TakesChainageFromPosition() const
{
    return IsChainageKeyShown() || ActiveMethodId() == SO_StakeLayer;
}

// A layer has no horizontal shift page, so the vertical shift alone decides there.
bool RoadDefineControllerC::IsShiftApplied() const
{
    return GetActiveKind() == KIND_Layer ? ActiveWizard().GetShiftVert().m_bApply : DefineControllerC::IsShiftApplied();
}

void RoadDefineControllerC::SetFunctionKeys()
{
    DefineControllerC::SetFunctionKeys();
    const int nMethodId = ActiveMethodId();
    // Slope stakeout methods can be chosen while staking a slope, and for one checking method, the
    // individual manual slope.
    if (IsSlopeMethod(nMethodId) && (IsRoadStakeMethod(nMethodId) || nMethodId == SO_CheckIndivManualSlope))
        SetKey(FK_F2, K_KVX_DEF_SLOPE_STAKEOUT, [this] {
            VERIFY(RunController(CTL_ID_SLOPE_STAKEOUT, std::make_unique<SlopeStakeoutMethodsControllerC>()));
        });
}

// The order of the tests decides which message the user sees. A missing single line is reported
// before the centreline is looked at, so that the specific text wins over the general "incomplete"
// one. An ErrorC without content means that the definition is complete.
auto RoadDefineControllerC::FindDefinitionError() -> ErrorC
{
    const ErrorC oIncomplete{M_KVX_SELECTION_INVALID_TOK};
    const MethodKindT eKind = GetActiveKind();
    if (eKind == KIND_Dtm)
        return ActiveWizard().GetSelectedDTM() ? ErrorC() : oIncomplete;
    if (IsSingleLineMethod(ActiveMethodId()) && !ActiveWizard().GetSelectedLine(LINE_Mid))
        return {DescribeMissingLine()};
    if (eKind == KIND_Other || !ActiveCentreline())
        return oIncomplete;
    if (!IsSingleLineMethod(ActiveMethodId()))
        return AreLinesInUse(eKind) ? ErrorC() : oIncomplete;

    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    // An individual line serves as its own centreline, which the define page arranges when the
    // line is chosen. If the two differ, that step has not taken place and the definition is
    // incomplete.
    if (!spLine || (IsIndividualMethodActive() && spLine != ActiveCentreline()))
        return oIncomplete;
    // Chainages of an individual line count along the line itself, so there is no cross section of
    // another centreline to find it in.
    if (!IsIndividualMethodActive() && IsMissingAtChainage(*spLine, false))
        return {UTL::Format(M_KVX_DEF_LINE_NOT_AT_CHAINAGE, spLine->GetName())};
    return eKind == KIND_ManualSlope ? FindManualSlopeError() : ErrorC();
}

auto RoadDefineControllerC::FindManualSlopeError() -> ErrorC
{
    const SetoutModelC& oModel = *ActiveSetoutModel();
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    // Without a manual hinge the height must come from the design, so the line needs a vertical
    // alignment and, at a given chainage, a node with a height. With a hinge relative to a
    // selected slope, both cross slope lines have to be in use instead. The true in these errors
    // marks them as belonging to the hinge page.
    if (!oModel.GetBool(MVI_ApplyDefHng)) {
        if (!spLine->HasVerticalAlignment() || IsMissingAtChainage(*spLine, true))
            return {M_KVX_DEF_LINE_WITHOUT_HEIGHT, true};
    } else if (oModel.GetLong(MVI_SlpHngTyp) == SLOPEHT_RELATIVE_SELECTED_SLOPE && !AreLinesInUse(KIND_XSlope)) {
        return {M_KVX_SELECTION_INVALID_TOK, true};
    }
    // One of the two ratios is enough: cut on and fill off passes, both off fails. The ratios are
    // on the define page, so this error does not lead to the hinge page.
    return oModel.GetBool(MVI_ApplyRatCut) || oModel.GetBool(MVI_ApplyRatFil) ? ErrorC() : ErrorC{M_KVX_DEF_NO_SLOPE};
}

void RoadDefineControllerC::ShowDefinitionError()
{
    const ErrorC oError = FindDefinitionError();
    GUI::ShowError(oError.strMessage, MSG_DEFINITION);
    if (oError.bOnHingePage)
        ShowPage(DLG_DefineManualSlopeHingeOff);
}

// A task must not refer to lines of the data job. One such line among those the method uses is
// enough to refuse; the second line counts for a stringline while its projection is on.
bool RoadDefineControllerC::CanSaveTask()
{
    std::vector<LineTypeT> aeLines = GetLinesOf(GetActiveKind());
    if (GetActiveKind() == KIND_Stringline && ActiveWizard().GetProj2ndLine())
        aeLines.push_back(LINE_2nd);
    const auto fnOfDataJob = [](LineTypeT eLine) {
        return ActiveWizard().GetSelectedLineId(eLine).IsEqual(SD_DataJob);
    };
    if (std::ranges::none_of(aeLines, fnOfDataJob))
        return true;
    GUI::ShowError(M_KVX_DEF_DATA_JOB_LINE);
    return false;
}

void RoadDefineControllerC::UpdateFromConfig()
{
    const TaskDataC& oNow = ActiveWizard().GetTaskData();
    SetoutModelC& oModel = *ActiveSetoutModel();
    const MethodKindT eKind = GetActiveKind();

    // Compares the present task data with m_oMeasured to find out which manual overrides still fit
    // the design. A new layer also resets the method, while the cached values are cleared in any
    // case.
    const bool bOtherLayer = oNow.m_iSelectedLayer != m_oMeasured.m_iSelectedLayer;
    ActiveMethod()->ClearCachedValues();
    if (bOtherLayer)
        ActiveMethod()->Reset();

    const auto fnChanged = [&](LineTypeT eLine) { return oNow.m_aoLines[eLine] != m_oMeasured.m_aoLines[eLine]; };
    const bool bOtherSlope = bOtherLayer || oNow.m_eRefHingeLine != m_oMeasured.m_eRefHingeLine ||
                             std::ranges::any_of(GetLinesOf(eKind), fnChanged);
    // While checking, the chainage does not count as a change, so moving along the road leaves a
    // manual slope alone.
    const bool bOtherChainage = !IsChecking() && GetElements().GetChainage() != oModel.GetChainage(MVI_DefSta);
    if (eKind == KIND_Slope && (bOtherSlope || bOtherChainage))
        oModel.SetBool(MVI_ApplyManSlp, false);
    // The reference shift hangs on the nodes of the chosen slope, so another slope drops it with
    // its items. Another chainage alone does not: it ends the manual slope above but keeps the
    // shift.
    if ((eKind == KIND_Slope || eKind == KIND_XSlope) && bOtherSlope && oModel.GetBool(MVI_ApplyRefShf)) {
        oModel.SetBool(MVI_ApplyRefShf, false);
        oModel.SetItemsEmpty({MVI_RefShfNod1, MVI_RefShfNod2, MVI_DefRefShf, MVI_RefShfTyp});
    }
    DefineControllerC::UpdateFromConfig();
}

// The cases here come first, and the base class then gets the event too, whichever case applied.
void RoadDefineControllerC::OnLineEvent(int nEvent, int nLineId)
{
    if (nEvent == CE_ListRequested)
        OpenSelection(nLineId);
    else if (nLineId == LinesT::LID_Chainage && nEvent == CE_ValueEntered)
        OnChainageEntered();
    else if (nLineId == LinesT::LID_Layer && nEvent == CE_ChoiceChanged)
        CreateItemsAtChainage();
    DefineControllerC::OnLineEvent(nEvent, nLineId);
}

void RoadDefineControllerC::OnChainageEntered()
{
    ChainageC oChainage = GetDialog<RoadDefineDialogC>(DLG_Define)->GetEnteredChainage();
    if (!CheckChainageScope(oChainage))
        return;
    // A number whose place on the centreline is still unknown leaves the old chainage in force. An
    // emptied field is different: its number is not valid either, so the flag stays false and the
    // empty chainage is applied.
    const bool bPlaceUnknown = oChainage.IsChainageValid() && !oChainage.IsValid();
    ApplyChainage(bPlaceUnknown ? GetElements().GetChainage() : oChainage);
}

void RoadDefineControllerC::OpenSelection(int nLineId)
{
    // Only the page on show can run a controller.
    ShowPage(DLG_Define);
    GetElements().SetActiveListType(LinesT::GetListType(nLineId));
    VERIFY(RunController(GetSelectionId(nLineId), std::make_unique<SelectElementTabbedControllerC>(GetElements())));
}

// Does nothing when the parent is no tabbed controller or the page is already on show, so callers
// need not test for that.
void RoadDefineControllerC::ShowPage(int nPageId) const
{
    auto* poFrame = dynamic_cast<GUI::TabbedControllerC*>(GetParent());
    if (poFrame && poFrame->GetActivePageId() != nPageId)
        poFrame->SetActivePage(poFrame->GetTabbedDialog()->GetPageIndex(nPageId));
}

void RoadDefineControllerC::OnDefinitionTakenOver()
{
    if (m_poHingePage)
        m_poHingePage->KeepHingeHeight();
}

void RoadDefineControllerC::OnControllerClosed(int nId, int nExitCode)
{
    switch (nId) {
    // Leaving by ESC makes the present task data the new basis for the comparison in
    // UpdateFromConfig.
    case CTL_ID_ROAD_TABBED:
        if (nExitCode == EC_KEY_ESC)
            m_oMeasured = ActiveWizard().GetTaskData();
        break;
    case CTL_ID_SELECT_ELEMENT:
    case CTL_ID_SELECT_2ND_LINE: CreateItemsAtChainage(); break;
    // This list is opened from the hinge page, but OpenSelection had to switch to the define page
    // to run it. The user is taken back here.
    case CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE:
        CreateItemsAtChainage();
        ShowPage(DLG_DefineManualSlopeHingeOff);
        break;
    case CTL_ID_SLOPE_STAKEOUT: RemoveController(nId); break;
    default: break;
    }
    DefineControllerC::OnControllerClosed(nId, nExitCode);
}

RoadDefineTabbedControllerC::RoadDefineTabbedControllerC()
{
    SetTitle(GetPanelInfoTitle(DLG_Define));
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void RoadDefineTabbedControllerC::OnInitialize()
{
    const bool bSlope = GetActiveKind() == KIND_ManualSlope;
    m_poDefinition =
        AddPage(std::make_unique<RoadDefineControllerC>(), bSlope ? TT_KVX_DEF_SLOPE : TT_KVX_DEF_LINE, DLG_Define);
    if (bSlope)
        m_poDefinition->SetHingePage(*AddPage(std::make_unique<RoadDefineManualSlopeHingeOffDialogC>(),
                                              TT_KVX_ROAD_DEF_HINGE_OFFSET_TOK, DLG_DefineManualSlopeHingeOff));
    // The map gets the selection model of the define controller, not a copy of its own, so a line
    // picked on either page is the selection of both.
    AddPage(std::make_unique<SelectElementMapControllerC>(*m_poDefinition->GetModelAs<SelectElementModelC>(), true),
            TT_KVX_MEAS_MAP, DLG_SelectMap);
}

void RoadDefineTabbedControllerC::OnPageChanging(int nNewIndex)
{
    if (GetTabbedDialog()->GetPageId(nNewIndex) != DLG_SelectMap)
        return;
    // The focus on the define page tells which line the map will pick. With the focus on the
    // second line a tap selects that one, with any other focus the main line.
    const bool bSecondLine = m_poDefinition->GetDialog(DLG_Define)->GetFocusId() == LinesT::LID_2ndLine;
    m_poDefinition->GetModelAs<SelectElementModelC>()->SetActiveListType(bSecondLine ? LIST_2nd : LIST_Line);
}

void RoadDefineTabbedControllerC::OnF1Pressed()
{
    // The definition handles F1 only after the change to its page succeeded, so its messages
    // appear with the fields they are about.
    if (SetActivePage(0))
        m_poDefinition->OnF1Pressed();
}

} // namespace KVX
