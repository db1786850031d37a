/*
 * Supplies the measuring pages for staking and checking a track, and the functions that react to
 * settings, keys and closed dialogs while they are open. Each page lists its line ids in
 * GetLineId; the general and offsets pages also make rail lines of their own in CreateLineCtrl and
 * leave the rest to the road base class. Pages share their values through the setout model: a
 * change is written there, announced through its notifier and followed by a recomputation where
 * the target moves. The selected rail is kept in the wizard model instead. The RailMeasuring
 * functions work on the active method and that same model.
 */
#include "KVL_MeasPages.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "KVL_Controls.hpp"
#include "KVL_FixPoints.hpp"
#include "KVL_Layer.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVL_TaskObjectWizardModel.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

constexpr int APPL_StakeTrack = 12052;
constexpr int APPL_CheckTrack = 12051;
/// The cant of a rail, from the lower one, as far as it can be entered.
constexpr double MOST_CANT = 0.999;
constexpr double SHORTEST_PENDULUM = 0.0;
constexpr double LONGEST_PENDULUM = 100.0;
constexpr int HELP_GENERAL = 514;
constexpr int HELP_OFFSETS = 515;
constexpr int HELP_STAKE = 516;

// Without settings the design cant applies, so the pages can be built in that case too.
int GetSuperElevationMode()
{
    const RailConfigModelC* poSettings = GetRailConfigModel();
    return poSettings ? poSettings->GetItemInt(RailConfigModelC::MI_nSuperElevationMode) : RailConfigModelC::SEM_Design;
}

// Without settings the pole counts as plumb.
bool IsPoleSquare()
{
    const RailConfigModelC* poSettings = GetRailConfigModel();
    return poSettings &&
           poSettings->GetItemInt(RailConfigModelC::MI_nReflectorHeightMode) == RailConfigModelC::RH_Perpendicular;
}

/// The pendulum switch also shows or hides the pendulum's length, and moves the point to stake.
class UsePendulumCheckBoxC : public KVX::RoadCheckBoxC {
public:
    UsePendulumCheckBoxC() : RoadCheckBoxC(P_KVL_USE_PENDULUM_TOK, MVI_UsePendulum) {}

protected:
    void OnToggled() override
    {
        // The base class handles the toggle first; the notification and the recomputation then
        // work with the new state.
        RoadCheckBoxC::OnToggled();
        GetSetoutModel().GetNotifier().Notify(MVI_DefPendLength);
        RecomputeTrack(true);
    }
};

} // namespace

// The mode is remembered because the set of lines depends on it; OnConfigChanged compares against
// it to see whether the page must be rebuilt.
RailGeneralMeasDialogDlgC::RailGeneralMeasDialogDlgC() : m_nMode(GetSuperElevationMode())
{
    SetHelpId(HELP_GENERAL);
}

RailOffsetsMeasDialogC::RailOffsetsMeasDialogC() : m_nRememberedRail(RailLayerC::TRACK_CentreLine)
{
    // Without a wizard the centre line remains the rail to go back to.
    if (const TaskObjectWizardModelC* poWizard = GetRailWizard())
        m_nRememberedRail = poWizard->GetSelectedRail();
    SetHelpId(HELP_OFFSETS);
}

StakeOutDlgC::StakeOutDlgC()
{
    SetHelpId(HELP_STAKE);
}

// The lines depend on the method and on m_nMode. Staking shows chainage and increment, checking
// the measured cant; below come either the entered cant or the manual height. Staking with design
// cant thus has 2 + 2 + 3 = 7 lines, checking with entered cant 2 + 3 + 5 = 10.
int RailGeneralMeasDialogDlgC::GetLineId(int nPosition) const
{
    std::vector<int> anLineIds{LID_PointId, LID_TargetHeight};
    const bool bChecking = KVX::IsChecking();
    if (!bChecking)
        anLineIds.insert(anLineIds.end(), {LID_Chainage, LID_Increment});
    if (bChecking)
        anLineIds.insert(anLineIds.end(), {LID_Gap, LID_UseMeasuredCant, LID_MeasuredCant});
    if (m_nMode == RailConfigModelC::SEM_Entered)
        anLineIds.insert(anLineIds.end(), {LID_Gap, LID_CantNote, LID_LowerRailHeight, LID_LeftCant, LID_RightCant});
    else
        anLineIds.insert(anLineIds.end(), {LID_Gap, LID_UseManualHeight, LID_ManualHeight});
    return PickLine(anLineIds, nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> RailGeneralMeasDialogDlgC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_CantNote: return std::make_unique<GUI::TextCtrlC>(P_KVL_CANT_NOTE_TOK);
    case LID_LowerRailHeight:
        return std::make_unique<RailInComboLineC>(P_KVL_DEF_HEIGHT_LOWER_RAIL_TOK, MVI_DefHgtLowerRail, UNDEFINED,
                                                  UNDEFINED);
    case LID_LeftCant:
        return std::make_unique<RailInComboLineC>(P_KVL_DEF_SUPER_ELV_LEFT_TOK, MVI_DefSuperElvLeft, -MOST_CANT,
                                                  MOST_CANT);
    case LID_RightCant:
        return std::make_unique<RailInComboLineC>(P_KVL_DEF_SUPER_ELV_RIGHT_TOK, MVI_DefSuperElvRight, -MOST_CANT,
                                                  MOST_CANT);
    case LID_UseMeasuredCant: return std::make_unique<UseMeasuredCantCheckBoxC>();
    case LID_MeasuredCant: return MakeIndented<DefMeasuredCantCtrlC>();
    case LID_TargetHeight: {
        std::unique_ptr<GUI::BaseCtrlC> poLine = GeneralMeasDialogC::CreateLineCtrl(nLineId);
        // The label from the base class is kept, because UpdateFromModel overwrites it while the
        // pole is held square and needs it to switch back.
        if (poLine)
            m_strPlumbLabel = poLine->GetLabel();
        return poLine;
    }
    default: return GeneralMeasDialogC::CreateLineCtrl(nLineId);
    }
}

// Other setting changes go to the base class alone; the page is rebuilt only if the cant mode has
// changed.
void RailGeneralMeasDialogDlgC::OnConfigChanged(int nCode, int nValue)
{
    GeneralMeasDialogC::OnConfigChanged(nCode, nValue);
    const int nMode = GetSuperElevationMode();
    if (nMode == m_nMode)
        return;
    // The entered cant and the manual height exclude each other.
    KVX::SetoutModelC& oModel = GetSetoutModel();
    // The values of the mode being left are reset, since their lines vanish from the page and the
    // user could no longer see or change them.
    if (nMode == RailConfigModelC::SEM_Entered) {
        oModel.SetBool(KVX::MVI_DefUseManualHeight, false);
        oModel.SetItemEmpty(KVX::MVI_DefManualHeight);
    } else {
        // The height is emptied, while the cants become 0.0, a level track.
        oModel.SetItemsEmpty({MVI_DefHgtLowerRail});
        oModel.SetDouble(MVI_DefSuperElvLeft, 0.0);
        oModel.SetDouble(MVI_DefSuperElvRight, 0.0);
    }
    // GetLineId reads m_nMode, so it must be set before the controls are made again.
    // UpdateFromModel comes last, as the new controls hold no values and no adapted height label
    // yet.
    m_nMode = nMode;
    DeleteAllCtrls();
    RoadBaseDialogC::CreateCtrls();
    UpdateFromModel();
}

void RailGeneralMeasDialogDlgC::UpdateFromModel()
{
    // The pole's length is taken square to the rails, or plumb as everywhere else, as the setting stands now.
    if (GUI::BaseCtrlC* poHeight = FindCtrl(LID_TargetHeight))
        poHeight->SetLabel(!IsPoleSquare()       ? m_strPlumbLabel
                           : KVX::IsGnssActive() ? StringC(P_KVL_REFLECTOR_HEIGHT_TOK)
                                                 : StringC(P_KVL_REFLECTOR_HEIGHT_TPS_TOK));
    GeneralMeasDialogC::UpdateFromModel();
}

int RailOffsetsMeasDialogC::GetLineId(int nPosition) const
{
    return PickLine({LID_Apply, LID_OffsetSource, LID_FixPoint, LID_Offset, LID_HeightOffset, LID_Gap, LID_UsePendulum,
                     LID_PendulumLength},
                    nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> RailOffsetsMeasDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_UsePendulum: return std::make_unique<UsePendulumCheckBoxC>();
    case LID_PendulumLength: {
        auto poLine = std::make_unique<RailInComboLineC>(P_KVL_PEND_LENGTH_TOK, MVI_DefPendLength, SHORTEST_PENDULUM,
                                                         LONGEST_PENDULUM);
        poLine->Indent();
        return poLine;
    }
    case LID_OffsetSource: {
        auto poLine = KVX::MakeChoiceLine(P_KVL_STORED_OFFSET_TOK,
                                          {{V_KVL_FROM_LIBRARY_TOK, OS_FixPoint}, {V_KVL_MANUAL_TOK, OS_Manual}});
        poLine->SetIndent(GUI::INDENT);
        return poLine;
    }
    case LID_FixPoint: {
        const RailSetoutModelC* poModel = ActiveRailModel();
        const ODM::DbDatabaseC oJob = poModel ? poModel->GetRailJobDatabase() : ODM::DbDatabaseC();
        // Without an open job there are no fix points to offer and the line is not made.
        // ApplyFixPoint copes with that by finding no control and returning false.
        if (!oJob.IsOpen())
            return nullptr;
        auto poLine = std::make_unique<SelectFixPointComboLineC>(oJob, P_KVL_OFFSET_ID_TOK);
        poLine->SetIndent(2 * GUI::INDENT);
        return poLine;
    }
    default: return OffsetsMeasDialogC::CreateLineCtrl(nLineId);
    }
}

// Keeps the page in step with changes to the model, wherever they come from. The base class is
// served first.
void RailOffsetsMeasDialogC::OnSetoutModelChanged(int nCode, int nValue)
{
    OffsetsMeasDialogC::OnSetoutModelChanged(nCode, nValue);
    if (nCode == KVX::MVI_ApplyDefOff) {
        // Without offsets the fix point's line gives way to the one selected before; with them it comes back.
        const bool bOtherRail = !GetSetoutModel().GetBool(KVX::MVI_ApplyDefOff)           ? RestoreRememberedRail()
                                : GetSetoutModel().GetLong(MVI_OffsetType) == OS_FixPoint ? ApplyFixPoint()
                                                                                          : false;
        // Both calls above return true only if the selected rail has really changed, so an
        // unchanged rail causes no recomputation here.
        if (bOtherRail)
            RecomputeTrack(true);
    }
    if (nCode == MVI_UsePendulum || nCode == KVX::MVI_ApplyDefOff || nCode == MVI_OffsetType)
        UpdateCtrlStates();
}

void RailOffsetsMeasDialogC::UpdateCtrlStates()
{
    OffsetsMeasDialogC::UpdateCtrlStates();
    const KVX::SetoutModelC& oModel = GetSetoutModel();
    const bool bApply = oModel.GetBool(KVX::MVI_ApplyDefOff);
    const bool bFromFixPoint = oModel.GetLong(MVI_OffsetType) == OS_FixPoint;
    SwitchLine(LID_OffsetSource, bApply);
    // The fix point can be chosen only while offsets are applied and their source is the library.
    // The pendulum length follows its own switch and is independent of the offsets.
    SwitchLine(LID_FixPoint, bApply && bFromFixPoint);
    SwitchLine(LID_PendulumLength, oModel.GetBool(MVI_UsePendulum));
}

void RailOffsetsMeasDialogC::UpdateFromModel()
{
    // A stored value other than OS_FixPoint is shown as manual, the same reading as in
    // OnCtrlEvent.
    if (GUI::ComboLineCtrlC* poSource = GetLine(LID_OffsetSource))
        poSource->SetSelectedId(GetSetoutModel().GetLong(MVI_OffsetType) == OS_FixPoint ? OS_FixPoint : OS_Manual);
    OffsetsMeasDialogC::UpdateFromModel();
}

void RailOffsetsMeasDialogC::OnShow()
{
    // While a fix point's line is in use, the line from before it stays the one to go back to.
    const KVX::SetoutModelC& oModel = GetSetoutModel();
    const bool bFixPointInUse = oModel.GetBool(KVX::MVI_ApplyDefOff) && oModel.GetLong(MVI_OffsetType) == OS_FixPoint;
    // If the centre line was selected and a fix point then switched to the left rail, reopening
    // the page must not remember the left rail; the centre line stays remembered.
    if (const TaskObjectWizardModelC* poWizard = GetRailWizard(); poWizard && !bFixPointInUse)
        m_nRememberedRail = poWizard->GetSelectedRail();
    OffsetsMeasDialogC::OnShow();
}

// Handles input in the two lines this page adds for the source of the offsets. Other controls are
// left to the base class and return before the recomputation.
void RailOffsetsMeasDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    OffsetsMeasDialogC::OnCtrlEvent(nEvent, nCtrlId);
    if (!GUI::IsValueChange(nEvent))
        return;
    KVX::SetoutModelC& oModel = GetSetoutModel();
    if (nCtrlId == LID_OffsetSource) {
        const GUI::ComboLineCtrlC* poSource = GetLine(LID_OffsetSource);
        // A missing line or selection counts as manual.
        const int nSource = poSource && poSource->GetSelectedId() == OS_FixPoint ? OS_FixPoint : OS_Manual;
        oModel.SetLong(MVI_OffsetType, nSource);
        oModel.GetNotifier().Notify(MVI_OffsetType);
        // Going back to manual restores just the rail. The offsets taken from the fix point stay
        // in the model, where the user can edit them.
        if (nSource == OS_Manual)
            RestoreRememberedRail();
        else
            ApplyFixPoint();
    } else if (nCtrlId == LID_FixPoint) {
        ApplyFixPoint();
    } else {
        return;
    }
    UpdateCtrlStates();
    // Recomputed whatever ApplyFixPoint returned: the offsets may be new even if the rail is the
    // same.
    RecomputeTrack(true);
}

// Copies the chosen fix point's values into the model and selects its rail. With offset 2.5,
// height difference 0.3 and the left rail, the model gets 2.5 and 0.3. The result tells whether
// the rail changed, so false can mean no fix point or merely the same rail.
bool RailOffsetsMeasDialogC::ApplyFixPoint()
{
    const auto* poLine = GetCtrl<SelectFixPointComboLineC>(LID_FixPoint);
    FixPointC oFixPoint;
    if (!poLine || !poLine->GetBox().GetSelectedFixPoint(oFixPoint))
        return false;
    KVX::SetoutModelC& oModel = GetSetoutModel();
    oModel.SetDouble(KVX::MVI_DefHosStkRef, oFixPoint.dOffset);
    oModel.SetDouble(KVX::MVI_DefVosStkRef, oFixPoint.dHeightDiff);
    // Sent after both values are set, so a listener to the first notification does not see a new
    // offset beside an old height.
    oModel.GetNotifier().Notify(KVX::MVI_DefHosStkRef);
    oModel.GetNotifier().Notify(KVX::MVI_DefVosStkRef);
    return SelectRail(oFixPoint.nRail);
}

bool RailOffsetsMeasDialogC::RestoreRememberedRail()
{
    return SelectRail(m_nRememberedRail);
}

bool RailOffsetsMeasDialogC::SelectRail(int nRail)
{
    TaskObjectWizardModelC* poWizard = GetRailWizard();
    // TRACK_None is never passed on, so the wizard keeps its rail if the remembered one is none.
    if (!poWizard || poWizard->GetSelectedRail() == nRail || nRail == RailLayerC::TRACK_None)
        return false;
    poWizard->SetSelectedRail(nRail);
    return true;
}

int StakeOutDlgC::GetLineId(int nPosition) const
{
    // The sixth line asks for the receiver's quality only while the total station measures, where no such line is
    // made: the total station's page is one gap shorter than the road's, the receiver's keeps the road's gap.
    const int nSixth = KVX::IsGnssActive() ? static_cast<int>(LID_Gap) : static_cast<int>(LID_Quality);
    return PickLine({LID_Chainage, LID_Gap, LID_Offset, LID_Gap, LID_Gap, nSixth, LID_TangentPoint}, nPosition);
}

namespace RailMeasuring {

std::unique_ptr<GUI::DialogC> CreatePage(int nPageId)
{
    switch (nPageId) {
    case KVX::DLG_MeasGeneral: return std::make_unique<RailGeneralMeasDialogDlgC>();
    case KVX::DLG_MeasOffsets: return std::make_unique<RailOffsetsMeasDialogC>();
    case KVX::DLG_MeasStake: return std::make_unique<StakeOutDlgC>();
    // Null tells the caller that there is no rail page for this id.
    default: return nullptr;
    }
}

int GetApplicationCode()
{
    switch (KVX::ActiveMethodId()) {
    case SO_StakeTrack: return APPL_StakeTrack;
    case SO_CheckTrack: return APPL_CheckTrack;
    default: VERIFY(false); return 0;
    }
}

void ShowPoleNotice()
{
    if (IsPoleSquare())
        GUI::ShowStatus(KVX::IsGnssActive() ? M_KVL_ANTENNA_SQUARE_TOK : M_KVL_REFLECTOR_SQUARE_TOK);
}

void ShowPoleNoticeOnOpening()
{
    // The change flag stays set, as the configuration event leaves it, so the notice comes at every opening.
    if (const RailConfigModelC* poSettings = GetRailConfigModel();
        poSettings && (poSettings->GetChangeFlags() & RailConfigModelC::CF_ReflectorHeightMode) != 0)
        ShowPoleNotice();
}

// Applies changed settings to the open pages, going by the change flags. A switched chainage line
// is handled first and ends the function, because it resets the wizard and recomputes everything
// anyway.
void OnConfigEvent(GUI::TabbedControllerC& oController)
{
    RailSetoutMethodI* poMethod = ActiveRailMethod();
    RailConfigModelC* poSettings = GetRailConfigModel();
    if (!VERIFY(poMethod) || !VERIFY(poSettings))
        return;
    const std::uint32_t ulFlags = poSettings->GetChangeFlags();
    const std::uint32_t ulTrack = RailConfigModelC::CF_SuperElevationBase | RailConfigModelC::CF_NominalGauge |
                                  RailConfigModelC::CF_SuperElevationMode |
                                  RailConfigModelC::CF_CentreLineHeightMethod | RailConfigModelC::CF_CalcDirectChainage;
    if ((ulFlags & RailConfigModelC::CF_ReflectorHeightMode) != 0)
        ShowPoleNotice();
    if ((ulFlags & RailConfigModelC::CF_DisableChainageCL) != 0) {
        KVX::SetoutModelC* poModel = KVX::ActiveSetoutModel();
        if (!VERIFY(poModel))
            return;
        // CheckTrackDefinition takes the chainage line setting into account, so what the loaded
        // layer knows about its lines is outdated; the wizard is reset and the layer fetched from
        // the database again.
        KVX::ActiveWizard().Reset(KVX::ObjectWizardModelC::RESET_All);
        VERIFY(KVX::ActiveWizard().GetLayerFromDb());
        // The chainage and the point derived from it belong to the previous chainage line; the
        // same number could mean another place on the new one.
        poModel->SetItemsEmpty({KVX::MVI_DefSta, KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt});
        if (GUI::DialogC* poPage = oController.GetTabbedDialog()->GetDialogForId(KVX::DLG_MeasGeneral))
            poPage->Refresh();
        // The cache has to go before the recomputation, which could otherwise use values of the
        // old line.
        poMethod->ClearCachedValues();
        poMethod->ExecuteCommand(KVX::SMC_Recompute);
        poModel->GetNotifier().Notify(KVX::EV_ValuesComputed);
        poSettings->SetChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
        return;
    }
    if ((ulFlags & ulTrack) != 0) {
        // The point to stake depends on these; the values of the position follow.
        if (!KVX::IsChecking() && poMethod->GetSetoutModel()->GetChainage(KVX::MVI_DefSta).IsChainageValid())
            poMethod->ComputeDesignPoint(true);
        poMethod->ExecuteCommand(KVX::SMC_Recompute);
        // Clears just the flags dealt with here, so that the next event does not repeat this work.
        poSettings->SetChangeFlags(0, ulTrack);
    }
}

void OnExtrasClosed(GUI::TabbedControllerC& oController, int nExitCode)
{
    const RailSetoutModelC* poModel = ActiveRailModel();
    // The title changes only if the menu was left with this command and the model really expects a
    // second point; closing the menu otherwise changes nothing.
    if (KVX::ActiveMethodId() == SO_CheckTrack && nExitCode == CMD_ID_MEASURE_2ND_PT_SUPERELEV && poModel &&
        poModel->GetSecondPointFlag())
        oController.GetTabbedDialog()->SetTitle(TT_KVL_SECOND_POINT_TOK);
}

// True means that the second point was pending and has been called off, so the caller's key press
// is used up. False means there was nothing to end.
bool EndsSecondPoint(GUI::TabbedControllerC& oController)
{
    RailSetoutModelC* poModel = ActiveRailModel();
    if (KVX::ActiveMethodId() != SO_CheckTrack || !poModel || !poModel->GetSecondPointFlag())
        return false;
    // The flag is cleared before the recomputation, which then treats the position as a first
    // point again.
    poModel->SetSecondPointFlag(false);
    oController.GetTabbedDialog()->SetTitle(TT_KVL_CHECK_TRACK_TOK);
    KVX::RecomputeActiveMethod();
    return true;
}

// Unlike EndsSecondPoint this neither recomputes nor reports back; it just returns flag and title
// to the normal state once the point is stored.
void EndSecondPointAfterStore(GUI::TabbedControllerC& oController)
{
    RailSetoutModelC* poModel = ActiveRailModel();
    if (!poModel || !poModel->GetSecondPointFlag())
        return;
    poModel->SetSecondPointFlag(false);
    oController.GetTabbedDialog()->SetTitle(TT_KVL_CHECK_TRACK_TOK);
}

// False means that the layer has no separate chainage line and the step was not handled here. True
// means it was handled, even if the chainage did not move, as with an invalid chainage or a
// refused step.
bool StepChainage(GUI::TabbedControllerC& /*oController*/, bool bForward)
{
    const RailLayerPtrC spLayer = ActiveRailLayer();
    if (!VERIFY(spLayer) || !spLayer->HasState(RailLayerC::STATE_ChainageLine))
        return false;
    RailSetoutMethodI* poMethod = ActiveRailMethod();
    if (!VERIFY(!KVX::IsChecking()) || !VERIFY(poMethod))
        return true;
    // Taken before the step, because the comparison of the scope ids below needs the old chainage.
    const KVX::ChainageC oBefore = poMethod->GetSetoutModel()->GetChainage(KVX::MVI_DefSta);
    if (!oBefore.IsChainageValid())
        return true;
    if (!(bForward ? poMethod->StepChainage() : poMethod->StepChainageBackwards()))
        return true;
    KVX::RecomputeActiveMethod();
    const KVX::ChainageC oAfter = poMethod->GetSetoutModel()->GetChainage(KVX::MVI_DefSta);
    // A different scope id means the step has passed a chainage equation, after which the
    // numbering may jump; the user is told that instead of the new chainage.
    if (oAfter.GetScopeId() != oBefore.GetScopeId())
        GUI::ShowStatus(KVX::M_KVX_EQUATION_CROSSED);
    else
        GUI::ShowStatus(UTL::Format("%s %s", KVX::M_KVX_CHAINAGE_NOW, KVX::FormatRoadChainage(oAfter)));
    return true;
}

} // namespace RailMeasuring

} // namespace KVL
