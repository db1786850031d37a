/*
 * Runs the definition step that comes before measuring: it keeps the chosen chainage and elements
 * in step with the dialog and starts the controllers for shifts, tasks, configuration and setout.
 * F1 checks the definition, prepares the setout model and moves on to the measuring controller,
 * directly or through an extra one. OnControllerClosed is the way back, where changed chainages
 * and tasks are taken over into the definition. The wizard model returned by ActiveWizard is the
 * state shared with those steps, while the elements live in this controller's own model.
 */
#include "Define/KVX_DefineController.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Define/KVX_DefineDialog.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "Select/KVX_SelectElementModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Tasks/KVX_SaveTask.hpp"
#include "Tasks/KVX_TaskMgmt.hpp"

namespace KVX {

DefineControllerC::DefineControllerC()
{
    SetModel(new SelectElementModelC);
}

// Dereferences without a check, relying on the model that the constructor sets.
SelectElementModelC& DefineControllerC::GetElements() const
{
    return *GetModelAs<SelectElementModelC>();
}

void DefineControllerC::ObserveDialog(DefineDialogC& oDialog)
{
    oDialog.SetModel(GetModel());
    m_oLineObserver.Attach(oDialog.GetNotifier());
}

bool DefineControllerC::IsMeasControllerActive() const
{
    return GetController(CTL_ID_ROAD_TABBED) && GetController(CTL_ID_ROAD_TABBED)->IsRunning();
}

void DefineControllerC::OnInitialize()
{
    ActiveWizard().LoadExtSettings();

    // Making the lines settles which layer is selected, and the chainage depends on that.
    DefineDialogC& oDialog = *AddDialog(DLG_Define, CreateDefineDialog(), true);
    ObserveDialog(oDialog);
    oDialog.EnsureCtrls();

    VERIFY(AddController(CTL_ID_ROAD_TABBED, ActiveConfig().CreateMeasController()));
    VERIFY(AddController(CTL_ID_CONFIGURATION, ActiveConfig().CreateConfigurationController()));
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
    // The tasks have to be loaded before the keys are set, as F4 is enabled by their number.
    ActiveWizard().LoadAllTasks(true);
    SetFunctionKeys();
    if (TakesChainageFromPosition())
        ApplyChainage(ActiveMethod()->ProjectCurrentPosition());
}

// Runs again after a task was saved or managed, because the number of tasks may have changed and
// with it the state of F4.
void DefineControllerC::SetFunctionKeys()
{
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_F3, K_KVX_DEF_SHIFTS, [this] { VERIFY(RunController(CTL_ID_SHIFTS, CreateShiftController())); });
    SetKey(FK_F4, K_KVX_DEF_LOAD,
           [this] { VERIFY(RunController(CTL_ID_TASK_MANAGEMENT, std::make_unique<TaskMgmtControllerC>())); });
    EnableKey(FK_F4, ActiveWizard().GetTaskItemCount() > 0);
    SetKey(FK_F5, K_KVX_DEF_SAVE, [this] {
        // CanSaveTask comes first, so that no definition error is shown when saving is not
        // possible anyway.
        if (CanSaveTask() && CheckDefinition())
            VERIFY(RunController(CTL_ID_TASK_SAVE, std::make_unique<SaveTaskControllerC>()));
    });
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK, [this] { VERIFY(SetActiveController(CTL_ID_CONFIGURATION, true)); });
    if (IsChainageKeyShown())
        SetKey(FK_ShiftF5, K_KVX_DEF_RESTART_SEARCH, [this] {
            CreateItemsAtChainage();
            GUI::ShowStatus(M_KVX_DEF_SEARCHED_AGAIN);
        });
}

void DefineControllerC::RefreshDefineDialog()
{
    GetDialog(DLG_Define)->Refresh();
}

void DefineControllerC::CreateItemsAtChainage()
{
    GetElements().CreateItemsAtChainage();
    RefreshDefineDialog();
}

// The chainage must be in the model before the items are created from it; the refresh then shows
// the new items.
void DefineControllerC::ApplyChainage(const ChainageC& oChainage)
{
    GetElements().SetChainage(oChainage);
    CreateItemsAtChainage();
}

bool DefineControllerC::IsShiftApplied() const
{
    return ActiveWizard().GetShiftHoriz().m_bApply || ActiveWizard().GetShiftVert().m_bApply;
}

void DefineControllerC::OnSubjectNotify(int nEvent, int nValue)
{
    if (nEvent == EV_ExtendLines) {
        ActiveWizard().SetExtendLines(nValue == 1);
        // Values that the method has cached may rest on the previous extension setting.
        ActiveMethod()->ClearCachedValues();
    }
}

void DefineControllerC::OnLineEvent(int nEvent, int nLineId)
{
    // A new centreline has its own chainages, so the current position is projected again. Methods
    // that do not take the chainage from the position keep theirs.
    if (nLineId == DefineDialogC::LID_Layer && nEvent == DefineDialogC::EV_CentrelineChanged &&
        TakesChainageFromPosition())
        ApplyChainage(ActiveMethod()->ProjectCurrentPosition());
}

// Shows the error itself, so callers only have to stop on false.
bool DefineControllerC::CheckDefinition()
{
    if (IsDefinitionValid())
        return true;
    ShowDefinitionError();
    return false;
}

void DefineControllerC::OnF1Pressed()
{
    if (!CheckDefinition())
        return;
    // Outdated shifts have to go before PrepareSetoutModel computes the design point and before
    // ShowNotice tells whether a shift is applied.
    UpdateFromConfig();
    ActiveWizard().StoreExtSettings();
    PrepareSetoutModel();

    if (std::unique_ptr<GUI::ControllerC> pController = ActiveConfig().CreateExtraController())
        VERIFY(RunController(CTL_ID_DEFINE_EXTRA, std::move(pController)));
    else
        VERIFY(SetActiveController(CTL_ID_ROAD_TABBED, true));
    ShowNotice();
}

void DefineControllerC::UpdateFromConfig()
{
    // Shifts are given over chainages, which mean nothing on another centreline.
    const RoadStringlinePtrC spCentreline = GetCentreline();
    // Shifts made on centreline 12 are reset when the centreline is now 15. Without a centreline,
    // or when checking a DTM, they stay.
    if (ActiveMethodId() != SO_CheckDTM && spCentreline && IsShiftApplied() &&
        spCentreline->GetUniqueId() != ActiveWizard().GetShiftChainClId())
        ActiveWizard().Reset(ObjectWizardModelC::RESET_Shifts);
}

void DefineControllerC::ShowNotice() const
{
    const bool bScaled = IsRoadConfigActive() && ActiveSettings().GetItemBool(RoadConfigModelC::MI_bApplyScaleFactor);
    // Shift and scale share one text, since both are to be told in a single status message.
    if (IsShiftApplied())
        GUI::ShowStatus(bScaled ? M_KVX_DEF_SHIFT_AND_SCALE_APPLIED : M_KVX_DEF_SHIFT_APPLIED);
    else if (bScaled)
        GUI::ShowStatus(M_KVX_DEF_SCALE_APPLIED);
}

void DefineControllerC::PrepareSetoutModel()
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    SetoutMethodI& oMethod = *ActiveMethod();
    SetoutModelC& oModel = *oMethod.GetSetoutModel();

    // A staked chainage comes from the wizard. Otherwise the position is projected only after a
    // centreline change or if no valid chainage exists, so going back and pressing F1 again keeps
    // the one in use. While checking, that second branch leaves the chainage alone.
    if (UsesStakeChainage())
        oModel.SetChainage(MVI_DefSta, oWizard.GetDefPlotChainage());
    else if (!IsChecking() && (oWizard.IsCentrelineChanged() || !oModel.GetChainage(MVI_DefSta).IsChainageValid()))
        oModel.SetChainage(MVI_DefSta, oMethod.ProjectCurrentPosition());
    // Cleared only after the test above has used it; otherwise the chainage of the old centreline
    // would be kept.
    oWizard.SetCentrelineChanged(false);

    // The DTM has to be selected before the design point is computed below.
    if (oMethod.GetMethodId() == SO_CheckDTM) {
        oModel.SetUseManDtm(true);
        oModel.SetLong(MVI_IdxManDtm, static_cast<int>(oWizard.GetSelectedDTMIndex()));
    }
    oMethod.ComputeDesignPoint(true);
    oMethod.ExecuteCommand(SMC_Recompute);
}

void DefineControllerC::OnMeasuringLeft()
{
    // Staking may have moved on to another chainage, which the definition takes over. In the other
    // case the same chainage is applied again to rebuild the items.
    ApplyChainage(UsesStakeChainage() ? ActiveSetoutModel()->GetChainage(MVI_DefSta) : GetElements().GetChainage());
    OnDefinitionTakenOver();
    // The extra controller still exists if measuring was reached through it, so leaving leads back
    // there first.
    if (GetController(CTL_ID_DEFINE_EXTRA))
        VERIFY(SetActiveController(CTL_ID_DEFINE_EXTRA, true));
}

void DefineControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The measuring and configuration controllers are added once in OnInitialize and stay for the
    // next activation, so they are not removed here. The extra one is created anew by F1; it stays
    // while measuring runs and is removed when it is left other than by continuing.
    switch (nId) {
    case CTL_ID_ROAD_TABBED:
        if (nExitCode == EC_KEY_ESC)
            OnMeasuringLeft();
        break;
    case CTL_ID_DEFINE_EXTRA:
        VERIFY(nExitCode == EC_KEY_CONT ? SetActiveController(CTL_ID_ROAD_TABBED, true) : RemoveController(nId));
        break;
    case CTL_ID_CONFIGURATION: CreateItemsAtChainage(); break;
    // Falls through both labels below: the chainage is taken over, then the keys are set again,
    // then the controller is removed.
    case CTL_ID_TASK_MANAGEMENT:
        // Also after back, since editing a task loads it.
        ApplyChainage(ActiveWizard().GetDefPlotChainage());
        OnDefinitionTakenOver();
        [[fallthrough]];
    case CTL_ID_TASK_SAVE: SetFunctionKeys(); [[fallthrough]];
    case CTL_ID_SHIFTS: RemoveController(nId); break;
    default: break;
    }
}

void DefineControllerC::OnDialogClosed(int nId, int nExitCode)
{
    // The base class handles the closed dialog first, so that the refresh comes after its changes.
    SelectScopeControllerC::OnDialogClosed(nId, nExitCode);
    if (nId == DLG_SelectScope)
        RefreshDefineDialog();
}

} // namespace KVX
