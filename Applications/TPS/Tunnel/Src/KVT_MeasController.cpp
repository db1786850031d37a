/*
 * Runs the measuring pages of the tunnel methods and the automatic staking of a face, point after
 * point. The pages write the wanted position into the setout model, whose notifications make the
 * active method compute the design point and the differences again. An automatic run is held in
 * two flags of the stake model, active and suspended, and moves on when a child controller closes:
 * the search for a point hands over its measurement and the next start is posted to the event
 * queue. Timers add a wait between points and a regular check of the orientation. Member flags
 * record which child is open and what fell due meanwhile, and they have to be set before a child
 * opens and cleared before it is closed from here.
 */
#include "KVT_MeasController.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVT_CheckOrientation.hpp"
#include "KVT_Ids.hpp"
#include "KVT_Lines.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_StakeFaceAuto.hpp"
#include "KVT_StakeIteration.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelMap.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Lines/KVX_RoadComboLine.hpp"
#include "MAT_Angle.hpp"
#include "Measure/KVX_StakeMeasDialog.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

// OnControllerClosed tells by these ids which child has ended.
constexpr int CTL_ID_STAKE_ITERATION = 2106;
constexpr int CTL_ID_CHECK_ORIENTATION = 2105;

/// The guidance to the point of the face or the profile: the chainage, the offset, and the height to go.
class TunnelStakeMeasDialogC : public KVX::StakeMeasDialogC {
protected:
    int GetLineId(int nPosition) const override
    {
        return PickLine({LID_Chainage, LID_Gap, LID_Offset, LID_Gap, LID_Gap, LID_Gap}, nPosition);
    }
};

/// One lap at most, in the direction of the move; nothing when no point is selected.
std::optional<std::size_t> FindSelectedPoint(const ShotDiagramContainerC& oDiagram,
                                             TunnelMeasControllerC::PositionT ePosition)
{
    using enum TunnelMeasControllerC::PositionT;
    // The diagram must not be empty: with a count of 0 the subtraction below would wrap and the
    // remainder would divide by zero. StartStakeFaceAuto tests for this first.
    const std::size_t nCount = oDiagram.GetCount();
    const bool bBack = ePosition == IP_Previous;
    std::size_t iPoint = std::min(oDiagram.GetCurrentIndex(), nCount - 1);
    // Adding the count before subtracting 1 keeps the unsigned index from wrapping: with 5 points,
    // going back from 0 gives (0 + 5 - 1) % 5 = 4.
    if (ePosition == IP_Begin)
        iPoint = 0;
    else if (ePosition == IP_Next)
        iPoint = (iPoint + 1) % nCount;
    else if (ePosition == IP_Previous)
        iPoint = (iPoint + nCount - 1) % nCount;
    // The lap includes the point the move came from, as its last stop. With 4 points and only
    // index 2 selected, next from 2 looks at 3, 0, 1 and 2 and returns 2 again.
    for (std::size_t nLooked = 0; nLooked < nCount; ++nLooked) {
        if (oDiagram.GetPoint(iPoint)->m_bSelected)
            return iPoint;
        iPoint = bBack ? (iPoint + nCount - 1) % nCount : (iPoint + 1) % nCount;
    }
    return std::nullopt;
}

} // namespace

// Lists the lines of all point modes at once. UpdateCtrlStates then shows those of the current
// mode, so a change of mode needs no rebuilding of the page.
int TunnelOffsetsMeasDialogC::GetLineId(int nPosition) const
{
    return PickLine({LID_PointMode, LID_JobPoint, LID_Gap, LID_Apply, LID_Offset, LID_HeightOffset, LID_Along,
                     LID_Element, LID_Percent, LID_FromTop, LID_OffProfile, LID_Increment, LID_JumboHzAngle,
                     LID_JumboVtAngle},
                    nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> TunnelOffsetsMeasDialogC::CreateLineCtrl(int nLineId)
{
    // Uses the line without testing it, so the items passed to CreateTunnelLine below have to be
    // ones that it knows.
    const auto Indented = [](std::unique_ptr<GUI::ComboLineCtrlC> poLine) -> std::unique_ptr<GUI::BaseCtrlC> {
        poLine->SetIndent(GUI::INDENT);
        return poLine;
    };
    switch (nLineId) {
    case LID_PointMode: return CreateTunnelLine(MVI_DefPointMode);
    case LID_Along: return Indented(CreateTunnelLine(MVI_DefDistAlongProfile));
    case LID_Element: return Indented(CreateTunnelLine(MVI_DefTunnelElement));
    case LID_Percent: return Indented(CreateTunnelLine(MVI_DefPercentAlongElement));
    case LID_FromTop: return Indented(CreateTunnelLine(MVI_DefDistFromTop));
    case LID_OffProfile: return Indented(CreateTunnelLine(MVI_DefProfileOffset));
    case LID_Increment:
        return Indented(
            std::make_unique<KVX::DistanceInComboLineC>(P_KVT_DEF_DIST_INCREMENT_TOK, MVI_DefDistIncrement));
    case LID_JobPoint: {
        auto poLine = std::make_unique<QAF::DataManagementPointCtrlC>(
            KVX::JobSelectionInfoC::Instance()->GetJobOfKnownPoints(), P_KVT_JOB_POINT_TOK);
        poLine->OnChange([this] { TakeJobPoint(); });
        return Indented(std::move(poLine));
    }
    case LID_JumboHzAngle:
    case LID_JumboVtAngle: {
        auto poLine = std::make_unique<KVX::AngleInComboLineC>(
            nLineId == LID_JumboHzAngle ? P_KVT_JUMBO_HZ_ANGLE_TOK : P_KVT_JUMBO_VT_ANGLE_TOK,
            nLineId == LID_JumboHzAngle ? MVI_DefJumboHzAngle : MVI_DefJumboVtAngle);
        // A quarter turn to either side, in radians.
        poLine->Range(-MAT::HALF_PI, MAT::HALF_PI);
        return poLine;
    }
    default: return OffsetsMeasDialogC::CreateLineCtrl(nLineId);
    }
}

// The base handles the change first. For the items that place the point, the design point is
// computed before the method is run again, and the visible lines are brought up to date last.
void TunnelOffsetsMeasDialogC::OnSetoutModelChanged(int nCode, int nValue)
{
    OffsetsMeasDialogC::OnSetoutModelChanged(nCode, nValue);
    // The drill point that the line shows is the one to stake.
    if (nCode == MVI_DefPointMode && GetSetoutModel().GetLong(MVI_DefPointMode) == OT_FromJob && FindCtrl(LID_JobPoint))
        TakeJobPoint();
    switch (nCode) {
    case MVI_DefPointMode:
    case MVI_DefDistAlongProfile:
    case MVI_DefTunnelElement:
    case MVI_DefPercentAlongElement:
    case MVI_DefDistFromTop:
    case MVI_DefProfileOffset:
    case KVX::MVI_DefHosStkRef:
    case KVX::MVI_DefVosStkRef:
        if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod()) {
            poMethod->ComputeDesignPoint(true);
            KVX::RecomputeActiveMethod();
        }
        UpdateCtrlStates();
        break;
    default: break;
    }
}

// Shows the lines that belong to the point mode and hides the others. A line may be missing from
// the page, hence the test before each use.
void TunnelOffsetsMeasDialogC::UpdateCtrlStates()
{
    OffsetsMeasDialogC::UpdateCtrlStates();
    const int nMode = GetSetoutModel().GetLong(MVI_DefPointMode);
    // A point from the job is staked through the same two offsets, so their lines stay visible in
    // that mode as well.
    const bool bOffsets = nMode == OT_Height_Offset || nMode == OT_FromJob;
    for (const int nLineId : {LID_Apply, LID_Offset, LID_HeightOffset})
        if (GUI::BaseCtrlC* poLine = FindCtrl(nLineId))
            poLine->SetVisible(bOffsets);
    // The increment appears in the two modes that StepDistance can step; IsDistanceStepped has to
    // name the same ones. The offset from the profile goes with every mode that places the point
    // on the profile.
    const std::pair<int, bool> SHOWN[] = {{LID_Along, nMode == OT_DistAlongProfile},
                                          {LID_Element, nMode == OT_ElementAndPercent},
                                          {LID_Percent, nMode == OT_ElementAndPercent},
                                          {LID_FromTop, nMode == OT_DistFromTop},
                                          {LID_OffProfile, !bOffsets},
                                          {LID_Increment, nMode == OT_DistAlongProfile || nMode == OT_DistFromTop}};
    for (const auto& [nLineId, bShown] : SHOWN)
        if (GUI::BaseCtrlC* poLine = FindCtrl(nLineId))
            poLine->SetVisible(bShown);
    if (GUI::BaseCtrlC* poLine = FindCtrl(LID_JobPoint))
        poLine->SetVisible(nMode == OT_FromJob);
    // The jumbo's own angles count only where it is guided by the drilling pattern.
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    const bool bPattern =
        KVX::ActiveMethodId() == SO_StakeFace && poSettings && poWizard && poWizard->IsJumboGuidanceApplied() &&
        poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType) == TunnelConfigModelC::JQ_DrillingPattern;
    for (const int nLineId : {LID_JumboHzAngle, LID_JumboVtAngle})
        if (GUI::BaseCtrlC* poLine = FindCtrl(nLineId))
            poLine->SetVisible(bPattern);
}

// Reads the drill point's grid coordinates as offsets in the face: east is the offset across and
// north the height offset, so east 1.25 and north 3.40 give 1.25 and 3.40. A coordinate that is
// not finite or lies beyond 1000 becomes 0.0, so a point with real map coordinates does not
// produce a huge offset.
void TunnelOffsetsMeasDialogC::TakeJobPoint()
{
    const auto* poLine = GetCtrl<QAF::DataManagementPointCtrlC>(LID_JobPoint);
    if (!VERIFY(poLine))
        return;
    const ODM::PointRefC oPoint = poLine->GetSelectedPointRef();
    SDI::PositionC oPosition;
    // A failed read leaves the model's offsets as they were. Without a selected point nothing is
    // read from the job.
    if (oPoint && !QAF::ReadFromJob([&] { oPosition = oPoint.GetGridPosition(); }))
        return;
    const auto Offset = [](double dValue) {
        return UTL::IsFinite(dValue) && std::abs(dValue) <= 1000.0 ? dValue : 0.0;
    };
    KVX::SetoutModelC& oModel = GetSetoutModel();
    // Both offsets are set before either is announced, so whoever reacts to the first notification
    // already finds the pair complete.
    oModel.SetDouble(KVX::MVI_DefHosStkRef, Offset(oPosition.dEast));
    oModel.SetDouble(KVX::MVI_DefVosStkRef, Offset(oPosition.dNorth));
    oModel.GetNotifier().Notify(KVX::MVI_DefHosStkRef);
    oModel.GetNotifier().Notify(KVX::MVI_DefVosStkRef);
}

// The face has no increment line because its chainage is not stepped. The radius line belongs to
// the methods other than staking a face or a profile, which is why its users below first check
// that it exists.
int TunnelGeneralMeasDialogC::GetLineId(int nPosition) const
{
    switch (KVX::ActiveMethodId()) {
    case SO_StakeFace: return PickLine({LID_PointId, LID_Chainage}, nPosition);
    case SO_StakeProfile: return PickLine({LID_PointId, LID_Chainage, LID_Increment}, nPosition);
    default: return PickLine({LID_PointId, LID_TargetHeight, LID_ReflRadius}, nPosition);
    }
}

std::unique_ptr<GUI::BaseCtrlC> TunnelGeneralMeasDialogC::CreateLineCtrl(int nLineId)
{
    constexpr double LARGEST_RADIUS = 10.0;
    if (nLineId != LID_ReflRadius)
        return GeneralMeasDialogC::CreateLineCtrl(nLineId);
    auto poLine = KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_REFL_RADIUS_TOK, 0.0, LARGEST_RADIUS);
    poLine->OnChange([this] { TakeReflRadius(); });
    return poLine;
}

void TunnelGeneralMeasDialogC::UpdateFromModel()
{
    GeneralMeasDialogC::UpdateFromModel();
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    // The radius line exists only for some methods, so FindCtrl is asked before GetLine.
    if (GUI::ComboLineCtrlC* poLine = FindCtrl(LID_ReflRadius) ? GetLine(LID_ReflRadius) : nullptr; poLine && poWizard)
        poLine->SetValue(poWizard->GetReflRadius());
}

// The line stays in the layout but is shown only while the reflector's radius is applied in the
// definition.
void TunnelGeneralMeasDialogC::UpdateCtrlStates()
{
    GeneralMeasDialogC::UpdateCtrlStates();
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    if (GUI::BaseCtrlC* poLine = FindCtrl(LID_ReflRadius))
        poLine->SetVisible(poWizard && poWizard->IsReflRadiusApplied());
}

// Writes to the same field of the task as the define page does, so both pages show one radius.
void TunnelGeneralMeasDialogC::TakeReflRadius()
{
    auto* poWizard = dynamic_cast<TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    GUI::ComboLineCtrlC* poLine = GetLine(LID_ReflRadius);
    if (!VERIFY(poWizard && poLine))
        return;
    // An emptied line keeps the radius that was there.
    if (const ValueC oValue = poLine->GetValue(); oValue.IsValid())
        poWizard->GetTunnelData().m_oReflRadius = oValue;
    // Written back from the wizard, so that the line shows the radius in use whether the entry was
    // taken or not.
    poLine->SetValue(poWizard->GetReflRadius());
    KVX::RecomputeActiveMethod();
}

int TunnelOffsetsCheckMeasDialogC::GetLineId(int nPosition) const
{
    return PickLine({LID_Apply, LID_Offset, LID_HeightOffset}, nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> TunnelOffsetsCheckMeasDialogC::CreateLineCtrl(int nLineId)
{
    std::unique_ptr<GUI::BaseCtrlC> poLine = OffsetsMeasDialogC::CreateLineCtrl(nLineId);
    if (poLine && nLineId == LID_Apply)
        poLine->SetLabel(P_KVT_CHECK_OFFSETS_TOK);
    return poLine;
}

// Only the offsets and their switch move the design point of a check, so other codes end here
// after the base has seen them.
void TunnelOffsetsCheckMeasDialogC::OnSetoutModelChanged(int nCode, int nValue)
{
    OffsetsMeasDialogC::OnSetoutModelChanged(nCode, nValue);
    if (nCode != KVX::MVI_ApplyDefOff && nCode != KVX::MVI_DefHosStkRef && nCode != KVX::MVI_DefVosStkRef)
        return;
    if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod()) {
        poMethod->ComputeDesignPoint(false);
        KVX::RecomputeActiveMethod();
    }
    UpdateCtrlStates();
}

void TunnelOffsetsCheckMeasDialogC::UpdateCtrlStates()
{
    OffsetsMeasDialogC::UpdateCtrlStates();
    // Without the line that switches the offset across on its own, it goes with the offsets.
    const bool bApply = GetSetoutModel().GetBool(KVX::MVI_ApplyDefOff);
    for (const int nLineId : {LID_Offset, LID_HeightOffset})
        SwitchLine(nLineId, bApply);
}

// The index counts from 1, and one outside the list gives an empty page info. The stake page is
// missing when checking, which moves the info page up: it is page 3 when checking and page 4 when
// staking.
KVX::BaseMeasControllerC::PageInfoC TunnelMeasControllerC::GetPageInfo(int nIndex) const
{
    std::vector<PageInfoC> aoPages{{KVX::DLG_MeasGeneral, KVX::TT_KVX_GENERAL_TOK},
                                   {KVX::DLG_MeasOffsets, KVX::TT_KVX_OFFSETS_TOK}};
    if (!KVX::IsChecking())
        aoPages.push_back({KVX::DLG_MeasStake, KVX::TT_KVX_STAKE_STRINGLINE_TOK});
    aoPages.push_back({KVX::DLG_MeasInfo, KVX::TT_KVX_INFO_TOK});
    return nIndex >= 1 && nIndex <= std::ssize(aoPages) ? aoPages[nIndex - 1] : PageInfoC();
}

// The offsets page comes in two forms, one for checking and one for staking. Pages without a form
// for tunnels come from the base.
std::unique_ptr<GUI::DialogC> TunnelMeasControllerC::CreatePage(int nPageId)
{
    if (nPageId == KVX::DLG_MeasGeneral)
        return std::make_unique<TunnelGeneralMeasDialogC>();
    if (nPageId == KVX::DLG_MeasOffsets && KVX::IsChecking())
        return std::make_unique<TunnelOffsetsCheckMeasDialogC>();
    if (nPageId == KVX::DLG_MeasOffsets)
        return std::make_unique<TunnelOffsetsMeasDialogC>();
    if (nPageId == KVX::DLG_MeasStake)
        return std::make_unique<TunnelStakeMeasDialogC>();
    return MeasControllerC::CreatePage(nPageId);
}

std::unique_ptr<GUI::ControllerC> TunnelMeasControllerC::CreateMapController()
{
    return std::make_unique<TunnelMapMeasControllerC>();
}

int TunnelMeasControllerC::GetApplicationCode() const
{
    switch (KVX::ActiveMethodId()) {
    case SO_StakeFace: return APPL_TunnelFace;
    case SO_StakeProfile: return APPL_TunnelProfile;
    case SO_CheckProfile: return APPL_TunnelCheck;
    case SO_ScanProfile: return APPL_TunnelScan;
    default: return MeasControllerC::GetApplicationCode();
    }
}

// The base sets its keys first, and the tunnel then masks or replaces some of them. When checking,
// it stops before the keys for staking.
void TunnelMeasControllerC::SetFunctionKeys()
{
    MeasControllerC::SetFunctionKeys();
    // The check of a profile has no extras.
    if (KVX::ActiveMethodId() == SO_CheckProfile)
        MaskKey(GUI::FK_ShiftF5);
    if (KVX::IsChecking())
        return;
    SetKey(GUI::FK_ShiftF3, K_KVT_STAKE_ON_ROCK_TOK, [this] { OnFindKey(); });
    if (KVX::ActiveMethodId() == SO_StakeFace)
        MaskKey(GUI::FK_F5);
    UpdateDistanceStepKey();
}

// True when F4 is to move the point along the profile: offsets applied, no automatic run, and a
// mode that measures a distance. StepDistance relies on the model that is tested here.
bool TunnelMeasControllerC::IsDistanceStepped() const
{
    const KVX::SetoutModelC* poModel = KVX::ActiveSetoutModel();
    if (KVX::IsChecking() || IsAutoActive() || !poModel || !poModel->GetBool(KVX::MVI_ApplyDefOff))
        return false;
    const int nMode = poModel->GetLong(MVI_DefPointMode);
    return nMode == OT_DistAlongProfile || nMode == OT_DistFromTop;
}

// F4 has three uses: the distance step, nothing for the face, or the previous chainage. The last
// has to be set again explicitly, since the key may still hold the distance step from an earlier
// mode.
void TunnelMeasControllerC::UpdateDistanceStepKey()
{
    if (KVX::IsChecking() || IsAutoActive())
        return;
    if (IsDistanceStepped()) {
        SetKey(GUI::FK_F4, K_KVT_DIST_STEP_TOK, [this] { StepDistance(); });
    } else if (KVX::ActiveMethodId() == SO_StakeFace) {
        // The face steps no chainage.
        MaskKey(GUI::FK_F4);
    } else {
        SetKey(GUI::FK_F4, KVX::K_KVX_MEAS_PREVIOUS, [this] { StepChainage(false); });
        UpdateStepKeys();
    }
}

// Refreshes F4 after events that can change its use, and after the chainage or its increment has
// changed.
void TunnelMeasControllerC::OnSetoutModelEvent(int nEvent, int nValue)
{
    MeasControllerC::OnSetoutModelEvent(nEvent, nValue);
    if (nEvent == KVX::EV_ValuesComputed || nEvent == MVI_DefPointMode || nEvent == KVX::MVI_ApplyDefOff ||
        nEvent == KVX::MVI_DefSta || nEvent == KVX::MVI_DefStaInc)
        UpdateDistanceStepKey();
}

// Adds the increment to the distance of the current mode: 2.0 with a step of 0.5 becomes 2.5, and
// a negative step goes back. An empty distance counts as 0, so the first step gives 0.5.
void TunnelMeasControllerC::StepDistance()
{
    KVX::SetoutModelC& oModel = *KVX::ActiveSetoutModel();
    const ValueC oStep = oModel.GetDouble(MVI_DefDistIncrement);
    if (!oStep.IsValid()) {
        GUI::ShowStatus(M_KVT_DIST_STEP_MISSING_TOK);
        return;
    }
    if (oStep.GetDbl() == 0.0) {
        GUI::ShowStatus(M_KVT_DIST_STEP_ZERO_TOK);
        return;
    }
    const int nItem =
        oModel.GetLong(MVI_DefPointMode) == OT_DistAlongProfile ? MVI_DefDistAlongProfile : MVI_DefDistFromTop;
    const double dWanted = oModel.GetDouble(nItem).GetOr(0.0) + oStep.GetDbl();
    oModel.SetDouble(nItem, dWanted);
    oModel.GetNotifier().Notify(nItem);
    KVX::SetoutMethodI* poMethod = KVX::ActiveMethod();
    if (!VERIFY(poMethod))
        return;
    // A distance beyond the profile is put back onto it, and the method says so itself.
    if (poMethod->ComputeDesignPoint(true) == KVX::KVX_OK)
        KVX::RecomputeActiveMethod();
    // The success is reported only if the method left the distance alone. If it was put back from
    // 2.5 to 2.3, say, the values differ by 0.2 and the method's own message is left standing.
    if (std::abs(oModel.GetDouble(nItem).GetOr(UNDEFINED) - dWanted) < 0.0001)
        GUI::ShowStatus(M_KVT_DIST_STEPPED_TOK);
}

// Without a valid chainage there is no section to search in. The search started here is a single
// one, outside the automatic run.
void TunnelMeasControllerC::OnFindKey()
{
    if (!KVX::ActiveSetoutModel()->GetChainage(KVX::MVI_DefSta).IsChainageValid()) {
        GUI::ShowMessage(GUI::MK_Warning, MSG_KVT_NO_CHAINAGE, M_KVT_NO_CHAINAGE_TOK);
        return;
    }
    VERIFY(RunController(CTL_ID_STAKE_ITERATION, std::make_unique<StakeIterationControllerC>()));
}

// The flags tell a child that ended by itself from one that StopStakeFaceAuto closed: that method
// clears the flag before closing, so the exchange gives false and the run is not moved on. A
// single search never sets m_bIterating and reaches the second branch.
void TunnelMeasControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // A search that follows another before any distance finds the height at 0 already: the first one's is kept.
    if (const auto* poSearch = dynamic_cast<const StakeIterationControllerC*>(GetController(nId));
        poSearch && nId == CTL_ID_STAKE_ITERATION && !m_oReflectorBefore)
        m_oReflectorBefore = poSearch->GetSettingsBefore();
    MeasControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == CTL_ID_STAKE_ITERATION && std::exchange(m_bIterating, false)) {
        OnIterationClosed(nExitCode);
    } else if (nId == CTL_ID_STAKE_ITERATION && nExitCode == EC_KEY_CONT && !IsAutoActive()) {
        HandOverMeasurement();
    } else if (nId == CTL_ID_CHECK_ORIENTATION && std::exchange(m_bOrientationOpen, false)) {
        // Cleared before the exit code is handled, so that the run can go on; OnOrientationClosed
        // sets it again if the check is still owed.
        m_bOrientationDue = false;
        OnOrientationClosed(nExitCode);
    } else if (nId == KVX::CTL_ID_EXTRAS && KVX::ActiveMethodId() == SO_StakeFace) {
        OnExtrasClosed(nExitCode);
    }
}

// Passes the sensor's last measurement to the survey model and has the method take it as the
// current position. Without a distance there is no point, and nothing is changed.
void TunnelMeasControllerC::HandOverMeasurement()
{
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetLastMeasurement();
    if (!oMeas || !oMeas->HasDistance())
        return;
    GetSurveyModel()->SetMeasurement(*oMeas, TPI::Sensor()->GetPoint(*oMeas));
    KVX::ActiveMethod()->ExecuteCommand(KVX::SMC_TakeCurrentPosition);
}

// Events still in the queue hold a pointer to this controller and must not run after it is gone.
TunnelMeasControllerC::~TunnelMeasControllerC()
{
    UTL::EventQueueC::Cancel(this);
}

// The state lives in the stake model and not in a member, so it can also be changed from outside
// this controller, and every test asks the model again.
bool TunnelMeasControllerC::IsAutoActive() const
{
    const StakeModelC* poModel = ActiveStakeModel();
    return KVX::ActiveMethodId() == SO_StakeFace && poModel && poModel->GetBool(MVI_StakeFaceAutoActive);
}

// A suspended run still counts as active. The model needs no test of its own here, as IsAutoActive
// has already found it.
bool TunnelMeasControllerC::IsAutoSuspended() const
{
    return IsAutoActive() && ActiveStakeModel()->GetBool(MVI_StakeFaceAutoSuspended);
}

// Posted and not called directly, because it is used while a child is just closing. The conditions
// are tested when the event runs, since the run may have been stopped or another child opened by
// then.
void TunnelMeasControllerC::PostStart(PositionT ePosition)
{
    UTL::EventQueueC::Post(
        [this, ePosition] {
            // A check that opened meanwhile, or a point already under way, goes first.
            if (IsAutoActive() && !m_bOrientationOpen && !m_bIterating)
                StartStakeFaceAuto(ePosition);
        },
        this);
}

// Starts the search for one point: it ends a pause, puts the model into offset mode, finds a
// selected point in the direction of the move, writes its offsets and opens the search. False
// means that no search was opened; a missing chainage or a diagram without selected points also
// ends the run.
bool TunnelMeasControllerC::StartStakeFaceAuto(PositionT ePosition)
{
    StakeModelC* poModel = ActiveStakeModel();
    ShotDiagramContainerC* poDiagram = poModel ? poModel->GetShotDiagram().get() : nullptr;
    if (!IsAutoActive() || !VERIFY(poDiagram) || poDiagram->IsEmpty())
        return false;
    // A check that fell due during the pause goes first. The run stays suspended meanwhile, and
    // closing the check starts the point again.
    if (poModel->GetBool(MVI_StakeFaceAutoSuspended)) {
        if (m_bOrientationDue) {
            OpenOrientationCheck();
            return true;
        }
        poModel->SetBool(MVI_StakeFaceAutoSuspended, false);
    }
    // If the current point was already found, for example when the run was paused in the wait
    // after it, going on means the next point. The exchange comes first in the condition, so the
    // mark is cleared for every kind of move.
    if (std::exchange(m_bPointDone, false) && ePosition == IP_Current)
        ePosition = IP_Next;
    // The drill points are offsets from the axis.
    if (!poModel->GetBool(KVX::MVI_ApplyDefOff)) {
        poModel->SetBool(KVX::MVI_ApplyDefOff, true);
        poModel->GetNotifier().Notify(KVX::MVI_ApplyDefOff);
    }
    if (poModel->GetLong(MVI_DefPointMode) != OT_Height_Offset) {
        poModel->SetLong(MVI_DefPointMode, OT_Height_Offset);
        poModel->GetNotifier().Notify(MVI_DefPointMode);
    }
    if (!poModel->GetChainage(KVX::MVI_DefSta).IsChainageValid()) {
        StopStakeFaceAuto(false, false);
        GUI::ShowMessage(GUI::MK_Warning, MSG_KVT_NO_CHAINAGE, M_KVT_NO_CHAINAGE_TOK);
        return false;
    }

    const std::optional<std::size_t> oPoint = FindSelectedPoint(*poDiagram, ePosition);
    if (!oPoint) {
        StopStakeFaceAuto(false, false);
        GUI::ShowMessage(GUI::MK_Warning, MSG_KVT_AUTO_NO_POINT, M_KVT_AUTO_NO_POINT_TOK);
        return false;
    }
    // The index is set before the point is fetched, as the fetch goes by the diagram's current
    // state.
    poDiagram->SetCurrentIndex(*oPoint);
    const ShotDiagramPointPtrC spPoint = poDiagram->GetSelectedPoint();
    poModel->SetDouble(KVX::MVI_DefHosStkRef, spPoint->m_oOffsetHz);
    poModel->SetDouble(KVX::MVI_DefVosStkRef, spPoint->m_oOffsetVt);
    poModel->GetNotifier().Notify(KVX::MVI_DefHosStkRef);
    poModel->GetNotifier().Notify(KVX::MVI_DefVosStkRef);
    if (GUI::DialogC* poPage = GetPage(KVX::DLG_MeasOffsets))
        poPage->Refresh();
    GUI::ShowStatus(UTL::Format(M_KVT_AUTO_POINT_TOK, spPoint->m_strPointId));

    // Set before the search opens, so that its closing is recognised as part of the run. If the
    // search cannot be opened, the flag is taken back and the run is paused, not ended.
    m_bIterating = true;
    UpdateFunctionKeys();
    if (!VERIFY(RunController(CTL_ID_STAKE_ITERATION, std::make_unique<StakeIterationControllerC>(true)))) {
        m_bIterating = false;
        StopStakeFaceAuto(true, false);
        return false;
    }
    return true;
}

// With bSuspend the run is paused and can go on later; without it, the run ends. Returns false if
// no run was active or the surveyor chose to go on, so callers can tell whether they have to
// restart the point.
bool TunnelMeasControllerC::StopStakeFaceAuto(bool bSuspend, bool bConfirm)
{
    StakeModelC* poModel = ActiveStakeModel();
    if (!IsAutoActive())
        return false;
    // The timers go on while the question is open. If the answer is no, whatever fell due in that
    // time is made up for here.
    if (bConfirm && !ConfirmStop()) {
        TakeWhatFellDue();
        return false;
    }
    // The flags first: the children that close here are then not taken for ending by themselves.
    if (std::exchange(m_bOrientationOpen, false))
        if (GUI::ControllerC* poCheck = GetController(CTL_ID_CHECK_ORIENTATION))
            poCheck->Close(EC_KEY_QUIT);
    // Stopping the timer is not enough, since a start that fell due earlier is held in the flag.
    m_oNextPointTimer.Stop();
    m_bNextPointDue = false;
    if (std::exchange(m_bIterating, false))
        if (GUI::ControllerC* poIteration = GetController(CTL_ID_STAKE_ITERATION))
            poIteration->Close(EC_KEY_QUIT);
    if (bSuspend)
        poModel->SetBool(MVI_StakeFaceAutoSuspended, true);
    else
        EndRun(*poModel);
    UpdateFunctionKeys();
    return true;
}

// Clears what belongs to one run. The reflector settings from before the search are not touched:
// they are put back before the next distance or on leaving.
void TunnelMeasControllerC::EndRun(StakeModelC& oModel)
{
    // A run ended while paused leaves nothing for the next to start from.
    m_oNextPointTimer.Stop();
    m_oOrientationTimer.Stop();
    oModel.SetBool(MVI_StakeFaceAutoActive, false);
    oModel.SetBool(MVI_StakeFaceAutoSuspended, false);
    m_bOrientationDue = false;
    m_bNextPointDue = false;
    m_bPointDone = false;
    m_nUnaimed = 0;
    SetRunTitle(false);
}

// Decides how the run goes on from the way the search ended. Starts are posted, as this is called
// while the search is closing.
void TunnelMeasControllerC::OnIterationClosed(int nExitCode)
{
    if (!IsAutoActive())
        return;
    const StakeModelC& oModel = *ActiveStakeModel();
    // The counter is meant for misses in a row, so any other outcome sets it back.
    if (nExitCode != StakeIterationControllerC::EC_AUTO_NOT_AIMED)
        m_nUnaimed = 0;
    switch (nExitCode) {
    case EC_KEY_CONT:
        // Remembered at once, so that a pause during the wait does not lead back to this point.
        m_bPointDone = true;
        HandOverMeasurement();
        if (oModel.GetBool(MVI_StakeFaceAutoStore))
            VERIFY(Store());
        if (oModel.GetBool(MVI_StakeFaceAutoWait)) {
            // The setting is in seconds and the timer takes milliseconds: 5 becomes 5000.
            m_oNextPointTimer.Start(oModel.GetLong(MVI_StakeFaceAutoWaitTime) * 1000);
            UpdateFunctionKeys();
        } else {
            PostStart(IP_Next);
        }
        break;
    case StakeIterationControllerC::EC_AUTO_NOT_AIMED: {
        // After a whole round without a point that could be aimed at, the run ends.
        const ShotDiagramContainerC& oDiagram = *oModel.GetShotDiagram();
        // With 3 selected points, the first and second miss go on to the next point and the third
        // ends the run. Without this limit, a face where no point can be aimed at would be
        // searched for ever.
        std::size_t nSelected = 0;
        for (std::size_t i = 0; i < oDiagram.GetCount(); ++i)
            nSelected += oDiagram.GetPoint(i)->m_bSelected ? 1 : 0;
        if (++m_nUnaimed < nSelected) {
            PostStart(IP_Next);
            break;
        }
        StopStakeFaceAuto(false, false);
        GUI::ShowMessage(GUI::MK_Warning, MSG_KVT_CANNOT_AIM, M_KVT_CANNOT_AIM_TOK);
        break;
    }
    case StakeIterationControllerC::EC_AUTO_FAILED:
    case StakeIterationControllerC::EC_AUTO_PAUSE: StopStakeFaceAuto(true, false); break;
    // If the surveyor decides against stopping, the search is already closed, so the same point
    // has to be started again.
    case StakeIterationControllerC::EC_AUTO_STOP:
        if (!StopStakeFaceAuto(false, true))
            PostStart(IP_Current);
        break;
    case StakeIterationControllerC::EC_AUTO_PREVIOUS: PostStart(IP_Previous); break;
    case StakeIterationControllerC::EC_AUTO_NEXT:
    default: PostStart(IP_Next); break;
    }
}

// While the question is open, the timers' handlers see m_bAsking and only note that they were due;
// otherwise a new search could open behind the message.
bool TunnelMeasControllerC::ConfirmStop()
{
    m_bAsking = true;
    const int nAnswer = GUI::ShowMessage(GUI::MK_Question, MSG_KVT_AUTO_STOP, M_KVT_AUTO_STOP_TOK, GUI::MB_YesNo);
    m_bAsking = false;
    return nAnswer == GUI::MB_Yes;
}

// Makes up for timers that ran out while the question was open: first the next point, then the
// check. The check's flag is tested again when the event runs, because it may have been dealt with
// in between.
void TunnelMeasControllerC::TakeWhatFellDue()
{
    if (std::exchange(m_bNextPointDue, false))
        PostStart(IP_Next);
    // After the next point has started, as it would have; a pause keeps the check due until it ends.
    if (m_bOrientationDue && !IsAutoSuspended())
        UTL::EventQueueC::Post(
            [this] {
                if (std::exchange(m_bOrientationDue, false))
                    OnOrientationTimer();
            },
            this);
}

void TunnelMeasControllerC::OnNextPointTimer()
{
    if (m_bAsking)
        m_bNextPointDue = true;
    else
        StartStakeFaceAuto(IP_Next);
}

// The check needs the instrument to itself. If the run is paused, a check is open or a question is
// being asked, it is only marked as due; otherwise the run is suspended first, which closes the
// search, and then the check opens.
void TunnelMeasControllerC::OnOrientationTimer()
{
    if (!IsAutoActive())
        return;
    if (IsAutoSuspended() || m_bOrientationOpen || m_bAsking) {
        m_bOrientationDue = true;
        return;
    }
    StopStakeFaceAuto(true, false);
    OpenOrientationCheck();
}

void TunnelMeasControllerC::OpenOrientationCheck()
{
    // Set before the check opens, as its closing is recognised by this flag, and taken back if it
    // cannot be opened.
    m_bOrientationOpen = true;
    UpdateFunctionKeys();
    if (!VERIFY(
            RunController(CTL_ID_CHECK_ORIENTATION, std::make_unique<CheckOrientationControllerC>(m_oReflectorBefore))))
        m_bOrientationOpen = false;
}

// A completed check resumes the run at the current point, one left with quit asks whether to stop,
// and any other ending ends the run without asking.
void TunnelMeasControllerC::OnOrientationClosed(int nExitCode)
{
    if (!IsAutoActive())
        return;
    if (nExitCode == EC_KEY_CONT) {
        if (IsAutoSuspended())
            PostStart(IP_Current);
    } else if (nExitCode == EC_KEY_QUIT) {
        // Stopped by the surveyor, who may think better of it: the check is then still due.
        if (!StopStakeFaceAuto(false, true)) {
            // The run is still suspended, so with this flag set the posted start opens the check
            // again instead of searching for the point.
            m_bOrientationDue = true;
            PostStart(IP_Current);
        }
    } else {
        StopStakeFaceAuto(false, false);
    }
    UpdateFunctionKeys();
}

// The exit code tells which extra was used. A run is started or resumed here only on
// CMD_ID_DO_NOTHING, and not while a search or a check is still open.
void TunnelMeasControllerC::OnExtrasClosed(int nExitCode)
{
    StakeModelC* poModel = ActiveStakeModel();
    if (!poModel)
        return;
    if (nExitCode == CMD_ID_STAKE_FACE_AUTO) {
        // Stopped so that the timer is started afresh below when the run begins, with the interval
        // that is then set.
        m_oOrientationTimer.Stop();
        return;
    }
    // The jumbo's prism is measured at once, and the face's computation then checks the jumbo.
    if (nExitCode == CMD_ID_CHECK_JUMBO) {
        // A measurement under way has to end before a new distance can be started.
        if (IsBusy())
            StopMeasurement();
        VERIFY(StartDist());
        return;
    }
    if (nExitCode != KVX::CMD_ID_DO_NOTHING || m_bIterating || m_bOrientationOpen)
        return;
    // The settings of a paused run left with back have ended it.
    if (!IsAutoActive()) {
        if (m_bRunShown) {
            EndRun(*poModel);
            UpdateFunctionKeys();
        }
        return;
    }
    // The extra has ended: a run that it started, or one that was paused, goes on.
    if (poModel->GetBool(MVI_OrientationCheck) && !m_oOrientationTimer.IsRunning()) {
        // The interval is in minutes: 30 gives 30 * 60 * 1000 = 1,800,000 milliseconds. A timer
        // that is already running is left alone, so resuming a run does not put the check off.
        const std::int32_t lPeriod = poModel->GetLong(MVI_OrientationInterval) * 60 * 1000;
        m_oOrientationTimer.Start(lPeriod, lPeriod);
    }
    SetRunTitle(true);
    // A paused run goes on with its current point, and a new one starts at the beginning of the
    // diagram.
    PostStart(IsAutoSuspended() ? IP_Current : IP_Begin);
}

// Also records that the titles belong to a run. OnExtrasClosed needs this to notice that a run was
// ended in its settings, when the model no longer counts as active.
void TunnelMeasControllerC::SetRunTitle(bool bRunning)
{
    m_bRunShown = bRunning;
    GUI::TabbedDialogC& oFrame = *GetTabbedDialog();
    oFrame.SetTitle(bRunning ? StringC(TT_KVT_STAKE_FACE_AUTO_TOK) : KVX::GetPanelInfoTitle(KVX::DLG_MeasTabbed));
    for (int nIndex = 0; nIndex < oFrame.GetPageCount(); ++nIndex)
        if (GUI::DialogC* poPage = oFrame.GetPage(nIndex))
            poPage->SetTitle(bRunning ? StringC(TT_KVT_STAKE_FACE_AUTO_TOK)
                                      : KVX::GetPanelInfoTitle(oFrame.GetPageId(nIndex)));
}

// Sets the keys for the state of the run and is called after each change of it. Once no run is
// active, the ordinary keys are restored.
void TunnelMeasControllerC::UpdateFunctionKeys()
{
    if (!IsAutoActive()) {
        SetFunctionKeys();
        MeasControllerC::SetMeasKeys(0);
        return;
    }
    const bool bSuspended = IsAutoSuspended();
    SetKey(FK_F1, K_KVT_SCAN_STOP_TOK, [this] { StopStakeFaceAuto(false, true); });
    // The label is chosen now, but the action asks for the state again when the key is pressed.
    SetKey(FK_F2, bSuspended ? K_KVT_SCAN_CONTINUE_TOK : K_KVT_AUTO_PAUSE_TOK, [this] {
        if (IsAutoSuspended())
            StartStakeFaceAuto(IP_Current);
        else
            StopStakeFaceAuto(true, false);
    });
    MaskKey(FK_F3);
    // A running search is closed by pausing first; StartStakeFaceAuto then ends the pause and
    // moves in the wanted direction.
    for (const auto& [nKey, ePosition] : {std::pair{int(FK_F4), IP_Previous}, std::pair{int(FK_F5), IP_Next}})
        SetKey(nKey, nKey == FK_F4 ? K_KVT_PREVIOUS_POINT_TOK : K_KVT_NEXT_POINT_TOK, [this, ePosition] {
            if (!IsAutoSuspended())
                StopStakeFaceAuto(true, false);
            StartStakeFaceAuto(ePosition);
        });
    EnableKey(FK_ShiftF3, false);
    // The extras, with the settings of the run, can be reached only during a pause and not while
    // the orientation is being checked.
    ShowKey(FK_ShiftF5, bSuspended && !m_bOrientationOpen);
    for (const int nKey : {FK_F2, FK_F4, FK_F5})
        ShowKey(nKey, !m_bOrientationOpen);
}

// During a run, a change of the measuring state must not put the ordinary keys over those of the
// run.
void TunnelMeasControllerC::SetMeasKeys(int nState)
{
    if (IsAutoActive())
        UpdateFunctionKeys();
    else
        MeasControllerC::SetMeasKeys(nState);
}

// During a run, back is taken as a wish to stop the run and not to leave: the page stays open
// whatever the answer, and a second back is needed to close it.
bool TunnelMeasControllerC::CanClose(bool bAsked)
{
    if (bAsked && IsAutoActive()) {
        StopStakeFaceAuto(false, true);
        return false;
    }
    if (!MeasControllerC::CanClose(bAsked))
        return false;
    // Back while the jumbo's check waits for its measurement gives up the check, not the face.
    auto* poModel = dynamic_cast<StakeModelC*>(KVX::ActiveSetoutModel());
    if (bAsked && KVX::ActiveMethodId() == SO_StakeFace && poModel && poModel->m_bJumboCheckRequested) {
        poModel->m_bJumboCheckRequested = false;
        return false;
    }
    return true;
}

bool TunnelMeasControllerC::MayMeasureDistance()
{
    // The point found is used up first, so that the height put back never lowers it on the screen meanwhile.
    if (m_oReflectorBefore) {
        ResetMeasurement();
        PutBackReflectorHeight();
    }
    return MeasControllerC::MayMeasureDistance();
}

// Puts the height back only while the settings still look as the search left them: height 0, of
// the computed kind, and measuring to a reflector. If 1.80 has been entered since, that height
// stands. The stored settings are used up in either case, so this happens once per search.
void TunnelMeasControllerC::PutBackReflectorHeight()
{
    const std::optional<SDI::TargetSettingsC> oBefore = std::exchange(m_oReflectorBefore, std::nullopt);
    TPI::MeasConfigC oMeasConfig;
    if (!oBefore || !VERIFY(oMeasConfig.Get()))
        return;
    // Measuring without a reflector again, the point is the spot, as the surveyor's settings had it then.
    if (oMeasConfig.dReflectorHeight != 0.0 || oMeasConfig.eReflectorHeightKind != SDI::TargetSettingsC::RH_Computed ||
        oMeasConfig.eEdmKind == TPI::MeasDataC::EK_RL)
        return;
    oMeasConfig.dReflectorHeight = oBefore->dReflectorHeight;
    oMeasConfig.eReflectorHeightKind = oBefore->eReflectorHeightKind;
    VERIFY(oMeasConfig.Activate());
}

// Leaves nothing behind that could act later: the height is put back, both timers are stopped and
// posted starts are cancelled before the flags are cleared. The run's flags are in the model,
// which may outlive this page, so they are cleared there too.
void TunnelMeasControllerC::OnLeave(int nExitCode)
{
    MeasControllerC::OnLeave(nExitCode);
    PutBackReflectorHeight();
    m_oNextPointTimer.Stop();
    m_oOrientationTimer.Stop();
    UTL::EventQueueC::Cancel(this);
    m_bIterating = false;
    m_bOrientationOpen = false;
    m_bOrientationDue = false;
    m_bNextPointDue = false;
    m_bPointDone = false;
    if (StakeModelC* poModel = ActiveStakeModel()) {
        poModel->SetBool(MVI_StakeFaceAutoActive, false);
        poModel->SetBool(MVI_StakeFaceAutoSuspended, false);
    }
    if (auto* poModel = dynamic_cast<TunnelSetoutModelC*>(KVX::ActiveSetoutModel()))
        poModel->SetItemsEmpty({MVI_ActProfileChainage});
}

void TunnelMeasControllerC::OnActivate()
{
    MeasControllerC::OnActivate();
    // Already measuring without a reflector: a reflector height left from the pole would lower every point.
    if (TPI::MeasConfigC oMeasConfig; VERIFY(oMeasConfig.Get()) && oMeasConfig.eEdmKind == TPI::MeasDataC::EK_RL &&
                                      oMeasConfig.dReflectorHeight != 0.0) {
        MeasureToTheSpot(oMeasConfig);
        VERIFY(oMeasConfig.Activate());
    }
    // Done on each activation, and for the face method only, as the cast gives null for the
    // others.
    if (auto* poMethod = dynamic_cast<StakeFaceMethodC*>(KVX::ActiveMethod()))
        poMethod->UpdateStationChainage();
}

// The mark is set before the base handles the update, so that it is already there for whatever the
// base sets off. Measurements without a distance do not count.
void TunnelMeasControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nHandle);
    if (oMeas && oMeas->HasDistance() && KVX::ActiveMethodId() == SO_StakeFace)
        if (auto* poModel = dynamic_cast<StakeModelC*>(KVX::ActiveSetoutModel()))
            poModel->m_bMeasurementTaken = true;
    MeasControllerC::OnMeasUpdate(nHandle);
}

void TunnelMeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    MeasControllerC::OnConfigEvent(nEvent, nValue);
    if (nEvent == KVX::EV_AutoPosition && !KVX::IsChecking())
        EnableKey(GUI::FK_ShiftF3, true);
    // The wanted point depends on the type of profile, so the design point is computed anew before
    // the method runs again.
    if (nEvent == EV_TunnelProfileType)
        if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod()) {
            poMethod->ComputeDesignPoint(false);
            KVX::RecomputeActiveMethod();
        }
}

} // namespace KVT
