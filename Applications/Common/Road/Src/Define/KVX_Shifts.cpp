/*
 * Edits the horizontal and vertical shift of the design, on one page each. The dialogs write
 * straight into the shifts held by the wizard, so ShiftTabbedControllerC backs up the task data on
 * entry and restores it unless the user leaves with F1. Chainages take a longer way: the page
 * controller checks their scope before it stores them. F1 checks the pages in turn and closes only
 * when they all agree. Checking a terrain model is the special case, with a single vertical value
 * and no chainages.
 */
#include "Define/KVX_Shifts.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "Define/KVX_DefineDialog.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_Routines.hpp"

namespace KVX {
namespace {

constexpr int MSG_SHIFT_RANGE = 6715;

bool IsCheckingTerrain()
{
    return ActiveMethodId() == SO_CheckDTM;
}

} // namespace

int ShiftBaseDialogC::GetLineId(int nPosition) const
{
    // The terrain check uses a shorter list, so the rest of the class tests whether a row is there
    // before it uses it.
    return PickLine(
        {LID_Apply, LID_Kind, LID_ChainageBegin, LID_ShiftBegin, LID_ChainageEnd, LID_ShiftEnd, LID_BeforeAfter},
        nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> ShiftBaseDialogC::CreateLineCtrl(int nLineId)
{
    std::unique_ptr<GUI::BaseCtrlC> poLine;
    switch (nLineId) {
    case LID_Kind:
        poLine = MakeChoiceLine(P_KVX_SHIFT_KIND, {{V_KVX_LINEAR_TOK, SHIFT_Linear},
                                                   {V_KVX_CONSTANT_TOK, SHIFT_Constant},
                                                   {V_KVX_PARABOLIC_TOK, SHIFT_Parabolic},
                                                   {V_KVX_REVERSE_CURVES_TOK, SHIFT_ReverseCurve}});
        break;
    case LID_ChainageBegin: poLine = MakeNumberLine(IC_Chainage, P_KVX_SHIFT_FROM); break;
    case LID_ShiftBegin: poLine = MakeNumberLine(IC_Distance, P_KVX_SHIFT_AT_BEGIN); break;
    case LID_ChainageEnd: poLine = MakeNumberLine(IC_Chainage, P_KVX_SHIFT_TO); break;
    case LID_ShiftEnd: poLine = MakeNumberLine(IC_Distance, P_KVX_SHIFT_AT_END); break;
    case LID_BeforeAfter:
        poLine = MakeChoiceLine(
            P_KVX_SHIFT_OUTSIDE,
            {{V_KVX_NONE_TOK, BEAF_None}, {V_KVX_PARALLEL_TOK, BEAF_Parallel}, {P_KVX_STEP_TOK, BEAF_Step}});
        break;
    // LID_Apply ends here too, since the derived dialogs create that row with their own label.
    // Returning at once also keeps the null pointer away from SetIndent below.
    default: return nullptr;
    }
    poLine->SetIndent();
    return poLine;
}

void ShiftBaseDialogC::UpdateFromModel()
{
    DesignShiftC& oShift = GetShift();
    const auto oRange = ActiveCentreline() ? ActiveCentreline()->GetChainageInfo() : std::nullopt;
    // The chainage is passed by reference into the shift, so the replacement is stored and not
    // just shown. With a centreline from 0 to 500, an end of 620 that cannot be shown becomes 500.
    // Without a centreline there is no range, and the value is left alone.
    const auto fnShowChainage = [&](int nLineId, ChainageC& oChainage, ChainageC KSN::ChainageInfoC::*pEnd) {
        if (GetLine(nLineId) && !ShowChainageInRange(*GetLine(nLineId), oChainage) && oRange)
            ShowChainageInRange(*GetLine(nLineId), oChainage = (*oRange).*pEnd);
    };
    fnShowChainage(LID_ChainageBegin, oShift.m_oChainageBegin, &KSN::ChainageInfoC::oBegin);
    fnShowChainage(LID_ChainageEnd, oShift.m_oChainageEnd, &KSN::ChainageInfoC::oEnd);

    // One value is enough for a constant shift, and also where the page has no end row, as with
    // the terrain check. The first value then gets a neutral label and the end row, if any, is
    // switched off.
    const bool bOneValue = oShift.m_eKind == SHIFT_Constant || !FindCtrl(LID_ShiftEnd);
    // Shifts are stored unscaled and shown times GetScale: with a factor of 0.9996 a shift of 2.0
    // appears as 1.9992. OnCtrlEvent divides by the same factor, so the stored value survives the
    // way there and back.
    for (const auto& [nLineId, oValue] : {std::pair<int, GUI::ItemValueC>(LID_Apply, oShift.m_bApply),
                                          {LID_Kind, oShift.m_eKind},
                                          {LID_ShiftBegin, oShift.m_dShiftBegin * GetScale()},
                                          {LID_ShiftEnd, oShift.m_dShiftEnd * GetScale()},
                                          {LID_BeforeAfter, oShift.m_eBeforeAfter}})
        if (GUI::BaseCtrlC* poCtrl = FindCtrl(nLineId))
            poCtrl->SetItemValue(oValue);
    if (GUI::BaseCtrlC* poCtrl = FindCtrl(LID_ShiftBegin))
        poCtrl->SetLabel(bOneValue ? P_KVX_SHIFT_VALUE : P_KVX_SHIFT_AT_BEGIN);

    // The check box stays usable when the shift is off, while all other rows wait for it.
    for (const int nLineId : GetLineIds())
        SwitchLine(nLineId, nLineId == LID_Apply || (oShift.m_bApply && !(nLineId == LID_ShiftEnd && bOneValue)));
}

void ShiftBaseDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!GUI::IsValueChange(nEvent))
        return;
    DesignShiftC& oShift = GetShift();
    const GUI::ItemValueC oValue = FindCtrl(nCtrlId)->GetItemValue();
    switch (nCtrlId) {
    case LID_Apply: oValue.Get(oShift.m_bApply); break;
    case LID_Kind: oValue.Get(oShift.m_eKind); break;
    // A field without a value counts as a shift of 0.0.
    case LID_ShiftBegin: oShift.m_dShiftBegin = oValue.GetOr(0.0) / GetScale(); break;
    case LID_ShiftEnd: oShift.m_dShiftEnd = oValue.GetOr(0.0) / GetScale(); break;
    case LID_BeforeAfter: oValue.Get(oShift.m_eBeforeAfter); break;
    // Chainage rows end up here without a refresh. ShiftBaseControllerC handles them, and a
    // refresh now would replace the entry before it is read.
    default: return;
    }
    Refresh();
}

DesignShiftC& ShiftHorizDialogC::GetShift() const
{
    // A reference into the wizard's data, so an edit takes effect at once and can be undone only
    // by restoring the backup.
    return ActiveWizard().GetShiftHoriz();
}

double ShiftHorizDialogC::GetScale() const
{
    return GetScaleFactor();
}

std::unique_ptr<GUI::BaseCtrlC> ShiftHorizDialogC::CreateLineCtrl(int nLineId)
{
    return nLineId == LID_Apply ? MakeCheckBox(P_KVX_SHIFT_APPLY_HORIZONTAL)
                                : ShiftBaseDialogC::CreateLineCtrl(nLineId);
}

DesignShiftC& ShiftVertDialogC::GetShift() const
{
    return ActiveWizard().GetShiftVert();
}

int ShiftVertDialogC::GetLineId(int nPosition) const
{
    return IsCheckingTerrain() ? PickLine({LID_Apply, LID_Kind, LID_ShiftBegin}, nPosition)
                               : ShiftBaseDialogC::GetLineId(nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> ShiftVertDialogC::CreateLineCtrl(int nLineId)
{
    if (nLineId == LID_Apply)
        return MakeCheckBox(P_KVX_SHIFT_APPLY_VERTICAL);
    if (nLineId != LID_Kind || !IsCheckingTerrain())
        return ShiftBaseDialogC::CreateLineCtrl(nLineId);

    // A terrain model is shifted as a whole, so the single choice is shown for information and
    // cannot be changed.
    auto poLine = MakeChoiceLine(P_KVX_SHIFT_KIND, {{V_KVX_PARALLEL_TOK, SHIFT_Parallel}});
    poLine->ReadOnly().Indent();
    return poLine;
}

ShiftBaseControllerC::ShiftBaseControllerC(std::unique_ptr<ShiftBaseDialogC> poDialog, int nDialogId)
    : m_poDialog(AddDialog(nDialogId, std::move(poDialog), true))
{
}

bool ShiftBaseControllerC::IsPageApplicable() const
{
    // For a terrain check there are no chainage rows to verify, so the check on leaving passes at
    // once.
    return !IsCheckingTerrain();
}

void ShiftBaseControllerC::OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId)
{
    const bool bBegin = nCtrlId == ShiftBaseDialogC::LID_ChainageBegin;
    if (&oDialog != m_poDialog || nEvent != CE_ValueEntered ||
        (!bBegin && nCtrlId != ShiftBaseDialogC::LID_ChainageEnd))
        return;
    SetChainage(bBegin, FromShownChainage(oDialog.GetLine(nCtrlId)->GetValue()));
    // Refreshes even if the chainage was refused. The field then shows the stored value again and
    // not the rejected entry.
    oDialog.Refresh();
}

bool ShiftBaseControllerC::SetChainage(bool bBegin, ChainageC oChainage)
{
    // Set before anything else, because OnScopeSelected receives a chainage alone and needs this
    // flag to know which end it is for.
    m_bEditingBegin = bBegin;
    // The scope check is asked only for a chainage that is not valid yet. Its success is not
    // enough: the chainage is tested once more, and if it is still not valid nothing is stored.
    if (!oChainage.IsValid() && (!CheckChainageScope(oChainage) || !oChainage.IsValid()))
        return false;
    OnScopeSelected(oChainage);
    return true;
}

void ShiftBaseControllerC::OnScopeSelected(const ChainageC& oChainage)
{
    m_bEditingBegin ? SetChainageBegin(oChainage) : SetChainageEnd(oChainage);
    m_poDialog->Refresh();
}

bool ShiftBaseControllerC::CheckBeforeLeave()
{
    if (!IsPageApplicable() || !IsShiftApplied())
        return true;
    // The refresh comes first since it replaces chainages outside the centreline, and the checks
    // below then see the corrected values. They stop at the first failure, so the user gets one
    // question or message at a time.
    m_poDialog->Refresh();
    return SetChainage(true, GetChainageBegin()) && SetChainage(false, GetChainageEnd()) &&
           CheckRange(GetChainageBegin(), GetChainageEnd());
}

bool ShiftBaseControllerC::CheckRange(const ChainageC& oBegin, const ChainageC& oEnd) const
{
    // Begin and end must differ: 100 to 200 passes, while 100 to 100 and 200 to 100 are refused.
    if (oBegin < oEnd)
        return true;
    GUI::ShowInformation(M_KVX_SHIFT_RANGE, MSG_SHIFT_RANGE);
    return false;
}

ShiftTabbedControllerC::ShiftTabbedControllerC()
{
    SetTitle(GetPanelInfoTitle(DLG_Shifts));
    SetHelpId(DLG_Shifts);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void ShiftTabbedControllerC::OnActivate()
{
    // The backup must be made before the pages are created, because CreatePages may switch the
    // horizontal shift off. Leaving without F1 brings that setting back as well.
    ActiveWizard().BackupTaskData();
    RemoveAllPages();
    CreatePages();
}

void ShiftTabbedControllerC::CreatePages()
{
    const MethodKindT eKind = GetMethodKind(ActiveMethodId());
    // Layers and terrain models get no horizontal page. The shift is switched off so that one left
    // over from another method does not stay on where the user can neither see nor change it.
    if (eKind == KIND_Layer || eKind == KIND_Dtm)
        ActiveWizard().GetShiftHoriz().m_bApply = false;
    else
        AddPage(CreateHorizController(), TT_KVX_SHIFT_HORIZONTAL);
    AddPage(CreateVertController(), TT_KVX_SHIFT_VERTICAL);
}

std::unique_ptr<GUI::ControllerC> ShiftTabbedControllerC::CreateHorizController()
{
    return std::make_unique<ShiftBaseControllerC>(std::make_unique<ShiftHorizDialogC>(), DLG_ShiftHoriz);
}

std::unique_ptr<GUI::ControllerC> ShiftTabbedControllerC::CreateVertController()
{
    return std::make_unique<ShiftBaseControllerC>(std::make_unique<ShiftVertDialogC>(), DLG_ShiftVert);
}

void ShiftTabbedControllerC::OnF1Pressed()
{
    // Goes through all pages and not just the one on show, since an error can be on the other. The
    // first page that refuses is brought to the front and the controller stays open.
    for (int nPage = 0; nPage < GetPageCount(); ++nPage) {
        auto* poPage = dynamic_cast<ShiftBaseControllerC*>(GetTabbedDialog()->GetPageController(nPage));
        if (!poPage || poPage->CheckBeforeLeave())
            continue;
        if (nPage != GetActivePage())
            SetActivePage(nPage);
        return;
    }
    Close(EC_KEY_CONT);
}

void ShiftTabbedControllerC::OnLeave(int nExitCode)
{
    // Any exit other than F1 discards the edits. After F1 the id of the centreline is recorded
    // with the shift, because its chainages count along that line. The terrain check has no such
    // chainages and records nothing.
    if (nExitCode != EC_KEY_CONT)
        ActiveWizard().RestoreTaskData();
    else if (const RoadStringlinePtrC spCentreline = ActiveCentreline(); spCentreline && !IsCheckingTerrain())
        ActiveWizard().SetShiftChainClId(spCentreline->GetUniqueId());
}

} // namespace KVX
