/*
 * Builds the page on which a tunnel method is defined, together with the pages for the design
 * shifts, and keeps the tunnel task data of the active wizard in step with them. The active
 * method, and for the face also the jumbo guidance type, decides which lines the page gets; a line
 * is then created, filled and read back by its id. Input goes straight into the task as it
 * changes, so no separate step takes the values over. Lines that depend on a check box are
 * switched both when the page is filled and when the box changes, and the two places have to
 * agree. The controllers at the end add the tunnel's own shift page and adjust the measurement
 * settings to the chosen method.
 */
#include "KVT_Define.hpp"

#include "GUI_Gui.hpp"
#include "GUI_Message.hpp"
#include "KVT_Ids.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Scan.hpp"
#include "KVT_StakeIteration.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelLayer.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_ShellTexts.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

constexpr int DLG_TunnelShift = 73;
constexpr int MSG_DEFINITION = 6631;
constexpr int HELP_SHIFT = 762;
constexpr double LARGEST_RADIUS = 10.0;
constexpr double LARGEST_DRILLED = 100.0;
constexpr double LARGEST_SHIFT = 100.0;
constexpr double SHORTEST_SCAN_INTERVAL = 0.0001;
constexpr double LONGEST_SCAN_INTERVAL = 4000.0;

// Null when the active wizard is not a tunnel wizard, so callers test the result before using it.
// The task belongs to the wizard; the pointer is fetched anew for each use and not kept in a
// member, as another wizard may be active by then.
TunnelTaskDataC* GetTask()
{
    auto* poWizard = dynamic_cast<TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    return VERIFY(poWizard) ? &poWizard->GetTunnelData() : nullptr;
}

/// The constant offset by which the profile is widened for the work.
class TunnelShiftDialogC : public KVX::RoadBaseDialogC {
public:
    // The ids start at the base's LID_First, so LID_Value is one above it.
    enum : int { LID_Apply = LID_First, LID_Value };

    TunnelShiftDialogC() : RoadBaseDialogC(DLG_TunnelShift) { SetHelpId(HELP_SHIFT); }

protected:
    int GetLineId(int nPosition) const override { return PickLine({LID_Apply, LID_Value}, nPosition); }

    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override
    {
        if (nLineId == LID_Apply)
            return KVX::MakeCheckBox(P_KVT_APPLY_SHIFT_TOK);
        if (nLineId == LID_Value)
            return KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_SHIFT_TOK, -LARGEST_SHIFT, LARGEST_SHIFT);
        return nullptr;
    }

    // The value is loaded even while the shift is switched off, so the surveyor finds the earlier
    // number again when the box is ticked.
    void UpdateFromModel() override
    {
        const TunnelTaskDataC* poTask = GetTask();
        if (!poTask)
            return;
        GetCheckBox(LID_Apply)->SetChecked(poTask->m_bApplyShift);
        GetLine(LID_Value)->SetValue(poTask->m_dShiftValue);
        SwitchLine(LID_Value, poTask->m_bApplyShift);
    }

    // Each change is written to the task at once. The check box also switches the value line, by
    // the same rule that UpdateFromModel uses.
    void OnCtrlEvent(int /*nEvent*/, int nCtrlId) override
    {
        TunnelTaskDataC* poTask = GetTask();
        if (!poTask)
            return;
        if (nCtrlId == LID_Apply) {
            poTask->m_bApplyShift = GetCheckBox(LID_Apply)->IsChecked();
            // The page offers no choice of method, so any change of the box, ticked or cleared,
            // sets the constant one.
            poTask->m_lShiftMethod = TunnelTaskDataC::SHIFT_Constant;
            SwitchLine(LID_Value, poTask->m_bApplyShift);
        } else if (nCtrlId == LID_Value) {
            // An emptied line counts as a shift of 0.0 here, whereas an emptied radius line on the
            // define page brings the old radius back.
            poTask->m_dShiftValue = ValueC(GetLine(LID_Value)->GetValue()).GetOr(0.0);
        }
    }
};

/// The tunnel's design shifts are linear or constant, and hold nothing before and after their chainages.
const std::vector<int> TUNNEL_SHIFT_LINES{
    KVX::ShiftBaseDialogC::LID_Apply,         KVX::ShiftBaseDialogC::LID_Kind,
    KVX::ShiftBaseDialogC::LID_ChainageBegin, KVX::ShiftBaseDialogC::LID_ShiftBegin,
    KVX::ShiftBaseDialogC::LID_ChainageEnd,   KVX::ShiftBaseDialogC::LID_ShiftEnd};

// Shared by the horizontal and the vertical dialog, so that both offer the same two kinds. A new
// line is made on each call because the dialog takes ownership of it.
std::unique_ptr<GUI::BaseCtrlC> MakeTunnelShiftKinds()
{
    auto poLine = KVX::MakeChoiceLine(KVX::P_KVX_SHIFT_KIND, {{KVX::V_KVX_LINEAR_TOK, KVX::SHIFT_Linear},
                                                              {KVX::V_KVX_CONSTANT_TOK, KVX::SHIFT_Constant}});
    poLine->SetIndent();
    return poLine;
}

// Changes two things about the base dialog: which lines appear, and which kinds of shift can be
// chosen. The other lines come from the base's CreateLineCtrl unchanged.
class TunnelShiftHorizDialogC : public KVX::ShiftHorizDialogC {
protected:
    int GetLineId(int nPosition) const override { return PickLine(TUNNEL_SHIFT_LINES, nPosition); }
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override
    {
        return nLineId == LID_Kind ? MakeTunnelShiftKinds() : ShiftHorizDialogC::CreateLineCtrl(nLineId);
    }
};

// The vertical counterpart: it has to use the same line list and the same kinds as the horizontal
// dialog, or the two pages would drift apart.
class TunnelShiftVertDialogC : public KVX::ShiftVertDialogC {
protected:
    int GetLineId(int nPosition) const override { return PickLine(TUNNEL_SHIFT_LINES, nPosition); }
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override
    {
        return nLineId == LID_Kind ? MakeTunnelShiftKinds() : ShiftVertDialogC::CreateLineCtrl(nLineId);
    }
};

/// Runs the page of the tunnel shift, which has no chainages.
class TunnelShiftControllerC : public GUI::ControllerC {
protected:
    void OnInitialize() override { VERIFY(AddDialog(DLG_TunnelShift, std::make_unique<TunnelShiftDialogC>(), true)); }
};

} // namespace

// Picks the page's lines from the active method. For the face the choice also depends on the jumbo
// guidance type, which is why OnConfigChanged has to rebuild the page when that type changes.
int TunnelDefineDialogC::GetLineId(int nPosition) const
{
    if (KVX::ActiveMethodId() == SO_CheckProfile)
        return PickLine({LID_Layer, LID_AxisName, LID_Gap, LID_ApplyReflRadius, LID_ReflRadius}, nPosition);
    if (KVX::ActiveMethodId() == SO_StakeFace) {
        // If the active settings are not the tunnel's, the cast gives null and the longer list
        // below is used, the same one as for any guidance type other than the drilling pattern.
        const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
        if (poSettings &&
            poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType) == TunnelConfigModelC::JQ_DrillingPattern)
            return PickLine({LID_Layer, LID_AxisName, LID_Gap, LID_ApplyJumbo, LID_JumboChoice}, nPosition);
        return PickLine({LID_Layer, LID_AxisName, LID_Gap, LID_ApplyJumbo, LID_DrilledLength, LID_CheckJumbo,
                         LID_JumboLength, LID_JumboTolerance},
                        nPosition);
    }
    if (KVX::ActiveMethodId() == SO_ScanProfile)
        return PickLine({LID_ScanTask, LID_ScanInterval, LID_ScanMode, LID_ScanHandleOn, LID_ScanHandleType, LID_Gap,
                         LID_Layer, LID_AxisName},
                        nPosition);
    return PickLine({LID_Layer, LID_AxisName, LID_Gap}, nPosition);
}

// Makes the control for one id from GetLineId. Ids without a case of their own, such as LID_Layer
// and LID_Gap, are left to the base, so a new tunnel line needs both an entry in a list above and
// a case here.
std::unique_ptr<GUI::BaseCtrlC> TunnelDefineDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_ApplyReflRadius: return KVX::MakeCheckBox(P_KVT_APPLY_REFL_RADIUS_TOK);
    case LID_ApplyJumbo: return KVX::MakeCheckBox(P_KVT_APPLY_JUMBO_TOK);
    // The range starts at 0.01, so a drilled length of 0 lies outside it.
    case LID_DrilledLength: {
        auto poLine = KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_DRILLED_LENGTH_TOK, 0.01, LARGEST_DRILLED);
        poLine->SetIndent(GUI::INDENT);
        return poLine;
    }
    case LID_ReflRadius: {
        auto poLine = KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_REFL_RADIUS_TOK, 0.0, LARGEST_RADIUS);
        poLine->SetIndent(GUI::INDENT);
        return poLine;
    }
    case LID_CheckJumbo: {
        auto poBox = KVX::MakeCheckBox(P_KVT_CHECK_JUMBO_TOK);
        poBox->SetIndent(GUI::INDENT);
        return poBox;
    }
    case LID_JumboLength:
    case LID_JumboTolerance: {
        // The tolerance's upper limit here is only a first one. UpdateToleranceRange replaces it
        // with a tenth of the jumbo length as soon as the line is filled.
        auto poLine = nLineId == LID_JumboLength
                          ? KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_JUMBO_LENGTH_TOK, 0.0, LARGEST_DRILLED)
                          : KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_JUMBO_TOLERANCE_TOK, 0.001, LARGEST_DRILLED);
        // Indented twice, because these lines hang on two boxes: the guidance must be applied and
        // the jumbo's position must be checked.
        poLine->SetIndent(2 * GUI::INDENT);
        return poLine;
    }
    case LID_JumboChoice:
        return KVX::MakeChoiceLine(P_KVT_JUMBO_CHOICE_TOK,
                                   {{V_KVT_JUMBO_CHOICE_FACE_TOK, 0}, {V_KVT_JUMBO_CHOICE_DESIGN_TOK, 1}});
    case LID_ScanTask:
        return KVX::MakeChoiceLine(P_KVT_SCAN_TASK_TOK, {{V_KVT_SCAN_LIMITS_TOK, 0}, {V_KVT_SCAN_SECTORS_TOK, 1}});
    case LID_ScanInterval:
        return KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_SCAN_INTERVAL_TOK, SHORTEST_SCAN_INTERVAL,
                                   LONGEST_SCAN_INTERVAL);
    case LID_ScanMode: {
        // Tracking is offered only if the connected sensor can do it. A task may still hold mode 1
        // from elsewhere, and UpdateLineCtrl deals with that.
        std::vector<GUI::ChoiceC> aModes{{V_KVT_SCAN_STANDARD_TOK, 0}};
        if (TPI::Sensor()->CanTrack())
            aModes.push_back({V_KVT_SCAN_TRACKING_TOK, 1});
        return KVX::MakeChoiceLine(P_KVT_SCAN_MODE_TOK, aModes);
    }
    case LID_ScanHandleOn: return KVX::MakeCheckBox(P_KVT_SCAN_HANDLE_ON_TOK);
    case LID_ScanHandleType: {
        auto poLine = KVX::MakeChoiceLine(P_KVT_SCAN_HANDLE_TYPE_TOK,
                                          {{V_KVT_SCAN_HANDLE_SMALL_TOK, 0}, {V_KVT_SCAN_HANDLE_LARGE_TOK, 1}});
        poLine->SetIndent(GUI::INDENT);
        return poLine;
    }
    // Output only; UpdateAxisName fills it from the selected layer.
    case LID_AxisName: return KVX::MakeOutputLine(GUI::IC_String, P_KVT_AXIS_TOK);
    default: return DefineDialogC::CreateLineCtrl(nLineId);
    }
}

// Loads one line from the task and switches it by the boxes it depends on. A line that is switched
// off still gets its value, so nothing has to be reloaded when its box is ticked.
void TunnelDefineDialogC::UpdateLineCtrl(int nLineId)
{
    const TunnelTaskDataC* poTask = GetTask();
    if (!poTask)
        return;
    switch (nLineId) {
    case LID_ApplyReflRadius: GetCheckBox(nLineId)->SetChecked(poTask->m_bApplyReflRadius); break;
    case LID_ApplyJumbo: GetCheckBox(nLineId)->SetChecked(poTask->m_bApplyJumboGuidance); break;
    case LID_DrilledLength:
        GetLine(nLineId)->SetValue(poTask->m_oJumboDrilledLength.GetDbl());
        SwitchLine(nLineId, poTask->m_bApplyJumboGuidance);
        break;
    case LID_ReflRadius:
        GetLine(nLineId)->SetValue(poTask->m_oReflRadius.GetDbl());
        SwitchLine(nLineId, poTask->m_bApplyReflRadius);
        break;
    case LID_CheckJumbo:
        GetCheckBox(nLineId)->SetChecked(poTask->m_bCheckJumboPosition);
        SwitchLine(nLineId, poTask->m_bApplyJumboGuidance);
        break;
    // Needs both flags: with the guidance applied but the position check off, the length and the
    // tolerance stay switched off.
    case LID_JumboLength:
        GetLine(nLineId)->SetValue(poTask->m_oJumboLength.GetDbl());
        SwitchLine(nLineId, poTask->m_bApplyJumboGuidance && poTask->m_bCheckJumboPosition);
        break;
    case LID_JumboTolerance:
        UpdateToleranceRange();
        SwitchLine(nLineId, poTask->m_bApplyJumboGuidance && poTask->m_bCheckJumboPosition);
        break;
    case LID_JumboChoice:
        GetLine(nLineId)->SetSelectedId(poTask->m_bJumboChoice ? 1 : 0);
        SwitchLine(nLineId, poTask->m_bApplyJumboGuidance);
        break;
    case LID_ScanTask: GetLine(nLineId)->SetSelectedId(poTask->m_nScanTask); break;
    case LID_ScanInterval:
        GetLine(nLineId)->SetValue(poTask->m_oScanInterval.GetDbl());
        // Each sector has a spacing of its own.
        SwitchLine(nLineId, poTask->m_nScanTask == 0);
        break;
    case LID_AxisName: UpdateAxisName(); break;
    case LID_ScanMode:
        // SetSelectedId fails if the list lacks the stored mode, as with tracking (1) on a sensor
        // that cannot track. The line then falls back to the standard mode, while this method
        // leaves the task's own value alone.
        if (!GetLine(nLineId)->SetSelectedId(poTask->m_nScanMode))
            GetLine(nLineId)->SetSelectedId(0);
        break;
    case LID_ScanHandleOn: GetCheckBox(nLineId)->SetChecked(poTask->m_bScanHandleOn); break;
    case LID_ScanHandleType:
        GetLine(nLineId)->SetSelectedId(poTask->m_nScanHandleT);
        SwitchLine(nLineId, poTask->m_bScanHandleOn);
        break;
    default: DefineDialogC::UpdateLineCtrl(nLineId);
    }
}

// Returns true if the line is one of the jumbo's, even when its input was not accepted, and false
// otherwise. OnLineChanged relies on this to know whether somebody else has to handle the line.
bool TunnelDefineDialogC::OnJumboLineChanged(int nEvent, int nLineId, TunnelTaskDataC& oTask)
{
    switch (nLineId) {
    case LID_ApplyJumbo:
        oTask.m_bApplyJumboGuidance = GetCheckBox(nLineId)->IsChecked();
        // Covers both layouts of the face page at once: one holds the jumbo choice, the other the
        // drilled length and the position check, so some of these ids are not on the page at the
        // time.
        for (const int nId : {LID_DrilledLength, LID_CheckJumbo, LID_JumboChoice})
            SwitchLine(nId, oTask.m_bApplyJumboGuidance);
        for (const int nId : {LID_JumboLength, LID_JumboTolerance})
            SwitchLine(nId, oTask.m_bApplyJumboGuidance && oTask.m_bCheckJumboPosition);
        return true;
    case LID_CheckJumbo:
        oTask.m_bCheckJumboPosition = GetCheckBox(nLineId)->IsChecked();
        for (const int nId : {LID_JumboLength, LID_JumboTolerance})
            SwitchLine(nId, oTask.m_bApplyJumboGuidance && oTask.m_bCheckJumboPosition);
        return true;
    // The warning looks at the stored length, not at the typed text. Emptying a line that held 12
    // keeps the 12 and warns of nothing; entering 0 stores 0 and warns, but only on the event for
    // a finished entry.
    case LID_JumboLength:
        if (const ValueC oValue = GetLine(nLineId)->GetValue(); oValue.IsValid())
            oTask.m_oJumboLength = oValue;
        // A jumbo without a length leaves no tolerance that fits.
        if (nEvent == GUI::CE_ValueEntered && !(oTask.m_oJumboLength.GetOr(0.0) > 0.0))
            GUI::ShowMessage(GUI::MK_Warning, MSG_KVT_JUMBO_NO_LENGTH, M_KVT_JUMBO_NO_LENGTH_TOK);
        GetLine(nLineId)->SetValue(oTask.m_oJumboLength.GetDbl());
        // The tolerance's limit is a tenth of the length, so it has to follow every change of the
        // length.
        UpdateToleranceRange();
        return true;
    case LID_JumboTolerance:
        if (const ValueC oValue = GetLine(nLineId)->GetValue(); oValue.IsValid())
            oTask.m_oJumboLengthTol = oValue;
        UpdateToleranceRange();
        return true;
    case LID_JumboChoice: oTask.m_bJumboChoice = GetLine(nLineId)->GetSelectedId() != 0; return true;
    case LID_DrilledLength:
        // The angles are emptied only when the length really differs; confirming the same number
        // leaves them standing. An invalid entry changes neither and brings the stored length
        // back.
        if (const ValueC oValue = GetLine(nLineId)->GetValue(); oValue.IsValid()) {
            // The jumbo's angles were worked out for the length there was.
            if (oValue != oTask.m_oJumboDrilledLength)
                if (KVX::SetoutModelC* poModel = KVX::ActiveSetoutModel(); VERIFY(poModel))
                    poModel->SetItemsEmpty({MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta});
            // Stored after the comparison above, which needs the old length.
            oTask.m_oJumboDrilledLength = oValue;
        } else {
            GetLine(nLineId)->SetValue(oTask.m_oJumboDrilledLength.GetDbl());
        }
        return true;
    default: return false;
    }
}

// Follows the same contract as OnJumboLineChanged: true means that the line has been dealt with.
bool TunnelDefineDialogC::OnScanLineChanged(int nLineId, TunnelTaskDataC& oTask)
{
    switch (nLineId) {
    case LID_ScanTask:
        oTask.m_nScanTask = GetLine(nLineId)->GetSelectedId();
        // The one interval applies to scan task 0 alone, the same rule as in UpdateLineCtrl.
        SwitchLine(LID_ScanInterval, oTask.m_nScanTask == 0);
        return true;
    case LID_ScanInterval:
        // A spacing that is not positive would never move the scan on; an emptied line keeps the one there was.
        if (const double dValue = GetLine(nLineId)->GetValue(); UTL::IsFinite(dValue) && dValue > 0.0)
            oTask.m_oScanInterval = dValue;
        else
            GetLine(nLineId)->SetValue(oTask.m_oScanInterval.GetDbl());
        return true;
    case LID_ScanMode: oTask.m_nScanMode = GetLine(nLineId)->GetSelectedId(); return true;
    case LID_ScanHandleOn:
        oTask.m_bScanHandleOn = GetCheckBox(nLineId)->IsChecked();
        SwitchLine(LID_ScanHandleType, oTask.m_bScanHandleOn);
        return true;
    case LID_ScanHandleType: oTask.m_nScanHandleT = GetLine(nLineId)->GetSelectedId(); return true;
    default: return false;
    }
}

// Offers the change to the jumbo lines, then to the scan lines, and handles the rest itself or
// through the base. The first handler that returns true ends the chain. Without a tunnel task
// nothing is taken, not even by the base.
void TunnelDefineDialogC::OnLineChanged(int nEvent, int nLineId)
{
    TunnelTaskDataC* poTask = GetTask();
    if (!poTask || OnJumboLineChanged(nEvent, nLineId, *poTask) || OnScanLineChanged(nLineId, *poTask))
        return;
    switch (nLineId) {
    case LID_ApplyReflRadius:
        poTask->m_bApplyReflRadius = GetCheckBox(nLineId)->IsChecked();
        SwitchLine(LID_ReflRadius, poTask->m_bApplyReflRadius);
        break;
    case LID_ReflRadius:
        // An emptied line keeps the radius that was there.
        if (const ValueC oValue = GetLine(nLineId)->GetValue(); oValue.IsValid())
            poTask->m_oReflRadius = oValue;
        else
            GetLine(nLineId)->SetValue(poTask->m_oReflRadius.GetDbl());
        break;
    // The base goes first: UpdateAxisName reads the wizard's selected layer, which has to be the
    // new one by then.
    case LID_Layer:
        DefineDialogC::OnLineChanged(nEvent, nLineId);
        UpdateAxisName();
        break;
    default: DefineDialogC::OnLineChanged(nEvent, nLineId);
    }
}

// Only the face's layout depends on the guidance type, so the other methods ignore the event. The
// controls are deleted, created again from GetLineId and then filled from the task, in that order.
void TunnelDefineDialogC::OnConfigChanged(int nEvent, int /*nValue*/)
{
    if (nEvent != EV_JumboGuidanceType || KVX::ActiveMethodId() != SO_StakeFace)
        return;
    DeleteAllCtrls();
    RoadBaseDialogC::CreateCtrls();
    UpdateFromModel();
}

// Without a tunnel layer, or with one that has no centreline, the line is left as it is.
void TunnelDefineDialogC::UpdateAxisName()
{
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(KVX::ActiveWizard().GetSelectedLayer().get());
    const KVX::RoadStringlinePtrC spAxis = poLayer ? poLayer->GetCentreline() : nullptr;
    if (GUI::ComboLineCtrlC* poLine = GetLine(LID_AxisName); poLine && spAxis)
        VERIFY(poLine->SetString(spAxis->GetName()));
}

void TunnelDefineDialogC::UpdateToleranceRange()
{
    const TunnelTaskDataC* poTask = GetTask();
    GUI::ComboLineCtrlC* poLine = GetLine(LID_JumboTolerance);
    if (!poTask || !poLine)
        return;
    // The line shows the tolerance that the check takes, and the task keeps what was typed.
    const double dUpper = poTask->m_oJumboLength.GetOr(0.0) / 10.0;
    // The larger of the two is taken so that the upper limit never falls below the lower one: a
    // length of 0.005 would give 0.0005.
    poLine->Range(0.001, std::max(dUpper, 0.001));
    poLine->SetValue(std::min(poTask->m_oJumboLengthTol.GetOr(0.0), dUpper));
}

std::unique_ptr<KVX::DefineDialogC> TunnelDefineControllerC::CreateDefineDialog()
{
    return std::make_unique<TunnelDefineDialogC>();
}

// A definition needs a tunnel layer as the selected one, and that layer needs a centreline; a
// layer of another kind fails the cast and is refused.
bool TunnelDefineControllerC::IsDefinitionValid()
{
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(KVX::ActiveWizard().GetSelectedLayer().get());
    return poLayer && poLayer->GetCentreline();
}

void TunnelDefineControllerC::ShowDefinitionError()
{
    GUI::ShowError(KVX::M_KVX_SELECTION_INVALID_TOK, MSG_DEFINITION);
}

std::unique_ptr<GUI::ControllerC> TunnelDefineControllerC::CreateShiftController()
{
    return std::make_unique<TunnelShiftTabbedControllerC>();
}

// The tunnel's own shift is kept in the task and unknown to the base, so it has to be asked for as
// well; either kind is enough.
bool TunnelDefineControllerC::IsShiftApplied() const
{
    const TunnelTaskDataC* poTask = GetTask();
    return DefineControllerC::IsShiftApplied() || (poTask && poTask->m_bApplyShift);
}

// The base takes over the configuration first, and the adjustments for the single methods are made
// on top of it.
void TunnelDefineControllerC::UpdateFromConfig()
{
    DefineControllerC::UpdateFromConfig();
    // The reflector is held on the rock, so the point is the reflector itself; its radius is allowed for on the way.
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    if (KVX::ActiveMethodId() == SO_CheckProfile && poWizard && poWizard->IsReflRadiusApplied()) {
        // The current settings are read, changed and activated as a whole. If they cannot be read,
        // nothing is activated.
        TPI::MeasConfigC oMeasConfig;
        if (VERIFY(oMeasConfig.Get())) {
            MeasureToTheSpot(oMeasConfig);
            VERIFY(oMeasConfig.Activate());
        }
    }
    // The cast gives null for any other method, so the station is set up for profile scans alone.
    if (auto* poMethod = dynamic_cast<ScanProfileMethodC*>(KVX::ActiveMethod()))
        poMethod->SetUpScanStation();
}

// Only the dialog differs from the general shift page; its controller and dialog id are the shared
// ones.
std::unique_ptr<GUI::ControllerC> TunnelShiftTabbedControllerC::CreateHorizController()
{
    return std::make_unique<KVX::ShiftBaseControllerC>(std::make_unique<TunnelShiftHorizDialogC>(),
                                                       KVX::DLG_ShiftHoriz);
}

std::unique_ptr<GUI::ControllerC> TunnelShiftTabbedControllerC::CreateVertController()
{
    return std::make_unique<KVX::ShiftBaseControllerC>(std::make_unique<TunnelShiftVertDialogC>(), KVX::DLG_ShiftVert);
}

// The base's pages are added first, and the tunnel's page comes after them.
void TunnelShiftTabbedControllerC::CreatePages()
{
    ShiftTabbedControllerC::CreatePages();
    AddPage(std::make_unique<TunnelShiftControllerC>(), TT_KVT_TUNNEL_PAGE_TOK);
}

} // namespace KVT
