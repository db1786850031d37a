#include "SOA_Survey.hpp"

#include "GUI_Message.hpp"
#include "Measure/QTF_ChangeFace.hpp"
#include "QAF_MeasureKeys.hpp"
#include "SOA_SurveyPage.hpp"
#include "SOA_Texts.hpp"
#include "SOA_Util.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr int CTL_ChangeFace = 1;
constexpr int CTL_MeasStart = 2;
constexpr int CTL_ErrorHandler = 3;
constexpr int DLG_DistAvg = 5;

constexpr int MSG_LearningIncomplete = 5903;
constexpr int MSG_FaceNeedsDistance = 5913;
constexpr int MSG_TwoSetsNeeded = 5908;
constexpr int MSG_TwoTargetsNeeded = 5910;
constexpr int MSG_MonitoringWait = 5928;

/// Milliseconds between looks at the clock while a monitoring run is awaited, and the pause before an overdue one.
constexpr std::int32_t MONIT_POLL = 2000;
constexpr std::int32_t MONIT_OVERDUE_PAUSE = 4000;

constexpr auto FACE_2 = SDI::TPSMeasDataC::FK_Face2;

/// Where to turn V when the target's V is not known.
double AimingV(const NextTargetC& oNext)
{
    const double dV = oNext.m_vMeasInfo.m_dVertAngle;
    if (IsAvailable(dV))
        return dV;
    return oNext.m_eFace == FACE_2 ? 1.5 * MAT::PI : MAT::HALF_PI;
}

QTF::MeasurementC::StepT TurnStep(const NextTargetC& oNext)
{
    return oNext.m_eFace == FACE_2 ? QTF::MeasurementC::STEP_TurnFace2 : QTF::MeasurementC::STEP_TurnFace1;
}

} // namespace

// ---- The engine

CommonSurveyControllerC::CommonSurveyControllerC(SetsModelC& oModel) : QTF::MeasurementC(&oModel), m_poModel(&oModel)
{
    SetModel(&oModel);
    auto poDialog = std::make_unique<SurveyDialogC>(oModel);
    m_poSurveyDialog = poDialog.get();
    SetTabbedDialog(std::move(poDialog));
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(&oModel));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
}

void CommonSurveyControllerC::OnDialogClosed(int nId, int nExitCode)
{
    // Back on the averaging stops the distance; the survey waits on the same target.
    if (nId == DLG_DistAvg && nExitCode == GUI::EC_KEY_ESC)
        StopMeasurement();
}

void CommonSurveyControllerC::OnEnter()
{
    ActivateMeasurement();
    m_oQuickCodeObserver.Attach(m_poSurveyDialog->GetQuickCodeSubject());
    m_bCheckingTarget = false;
    OnActivateSurvey();
}

void CommonSurveyControllerC::OnLeave(int /*nExitCode*/)
{
    m_oQuickCodeObserver.Detach(m_poSurveyDialog->GetQuickCodeSubject());
    DeactivateMeasurement();
}

void CommonSurveyControllerC::OnValidQuickCode()
{
    TRACE_DETAIL("CommonSurveyControllerC::OnValidQuickCode");
    const QAF::QuickCodeC* poQuickCode = GetSetsModel().GetQuickCode();
    if (!poQuickCode)
        return;
    // The code is the next point's already. A point or line code measures the next target as the measuring key does
    // when idle; while a distance is on its way it stores with it, as the store key then does. A free code is
    // recorded by the platform's command of its kind, and the quick code is done with.
    if (poQuickCode->eKind == QAF::QuickCodeC::QK_PointCode || poQuickCode->eKind == QAF::QuickCodeC::QK_LineCode) {
        if (IsBusy())
            StoreWhenDistanceArrives();
        else
            MeasureHere(true);
        return;
    }
    const QAF::QuickCodeC oQuickCode = *poQuickCode;
    GetSetsModel().SetQuickCode(std::nullopt);
    QAF::RunFreeCodeCommand(GetSetsModel(), oQuickCode);
}

bool CommonSurveyControllerC::CanClose(bool bAsked)
{
    if (!bAsked)
        return true;
    if (!StopBeforeClosing(bAsked))
        return false;
    return IsAbortSetAllowed();
}

void CommonSurveyControllerC::OnActivateSurvey()
{
    const NextTargetC& oNext = GetSetsModel().GetNextTarget();
    if (oNext.m_bValid)
        GetSetsModel().SetPointId(oNext.m_strPointId, false);
}

void CommonSurveyControllerC::MeasureNextTarget()
{
    SetsModelC& oModel = GetSetsModel();
    TRACE_DETAIL("CommonSurveyControllerC::MeasureNextTarget");
    // A distance measured and not stored belongs to the target it was measured to, not to the next one.
    if (!IsBusy())
        ResetMeasurement();
    // A face that is measured already, as after learning was left, is passed over.
    for (std::size_t nGuard = 0; nGuard < 4u * unMAX_TARGETS * unMAX_SETS && IsMeasuredAlready(); ++nGuard)
        oModel.UpdateNextTarget();
    if (!oModel.GetNextTarget().m_bValid) {
        CompleteSet();
        return;
    }
    PrepareNextTarget();
    VERIFY(oModel.RestoreMeasurementParameter());
    RefreshSurveyPage();
    // Without a direction, as for a point of a list that lies at the station, the surveyor aims.
    if (oModel.GetNextTarget().m_bNewTarget || !IsAvailable(oModel.GetNextTarget().m_vMeasInfo.m_dHorizAngle))
        return;
    TurnToNextTarget(oModel.GetNextTarget().m_bAutoMeasure);
}

void CommonSurveyControllerC::TurnOnly()
{
    const NextTargetC& oNext = GetSetsModel().GetNextTarget();
    if (IsBusy() || !oNext.m_bValid || !IsAvailable(oNext.m_vMeasInfo.m_dHorizAngle))
        return;
    VERIFY(GetSetsModel().RestoreMeasurementParameter());
    RefreshSurveyPage();
    TurnToNextTarget(false);
}

bool CommonSurveyControllerC::IsMeasuredAlready() const
{
    const SetsModelC& oModel = GetSetsModel();
    const NextTargetC& oNext = oModel.GetNextTarget();
    if (!oNext.m_bValid)
        return false;
    MeasInfoC oMeas;
    if (!oModel.GetMeasurement(oMeas, oNext.m_unTargetNumber, oNext.m_unSetNumber))
        return false;
    const std::uint32_t ulFace = oNext.m_eFace == FACE_2 ? MCS_FaceTwoMissing : MCS_FaceOneMissing;
    return oMeas.m_bComplete || (oMeas.m_ulCompletionStatus & ulFace) == 0;
}

void CommonSurveyControllerC::TurnToNextTarget(bool bMeasure)
{
    const NextTargetC& oNext = GetSetsModel().GetNextTarget();
    if (!VERIFY(oNext.m_bValid && IsAvailable(oNext.m_vMeasInfo.m_dHorizAngle)))
        return;
    std::vector<StepT> aeSteps{TurnStep(oNext)};
    if (bMeasure) {
        // A point known by its plan position alone gives no distance to aim at, and is measured with one all the same.
        if (oNext.m_vMeasInfo.m_dSlopeDist > 0.0 || GetSetsModel().HasDistance(oNext.m_unTargetNumber))
            aeSteps.push_back(STEP_Distance);
        aeSteps.push_back(STEP_Store);
    }
    MeasTargetPoint(aeSteps, oNext.m_vMeasInfo.m_dHorizAngle, AimingV(oNext));
}

void CommonSurveyControllerC::MeasureHere(bool bDistance)
{
    const NextTargetC& oNext = GetSetsModel().GetNextTarget();
    if (IsBusy() || !oNext.m_bValid)
        return;
    VERIFY(GetSetsModel().RestoreMeasurementParameter());
    RefreshSurveyPage();
    // The telescope stays on the target; only the face becomes the one that the sequence asks for.
    const SDI::TPSMeasDataC oNow = TPI::Sensor()->GetAngles();
    std::vector<StepT> aeSteps;
    if ((oNow.eFace == FACE_2) != (oNext.m_eFace == FACE_2))
        aeSteps.push_back(TurnStep(oNext));
    if (bDistance)
        aeSteps.push_back(STEP_Distance);
    aeSteps.push_back(STEP_Store);
    MeasTargetPoint(aeSteps, aeSteps.front() == STEP_Distance || aeSteps.front() == STEP_Store ? 0.0 : oNow.dHz,
                    aeSteps.front() == STEP_Distance || aeSteps.front() == STEP_Store ? 0.0 : oNow.dV);
}

void CommonSurveyControllerC::SetMeasKeys(int nState)
{
    for (int nKey = GUI::FK_F1; nKey <= GUI::FK_ShiftF6; ++nKey)
        if (nKey != GUI::FK_ShiftF2)
            RemoveKey(nKey);
    if (nState == MS_Idle) {
        m_bDistanceOnItsWay = false;
        if (TPI::Sensor()->HasCapability(TPI::CAP_Distance)) {
            SetKey(GUI::FK_F1, QAF::K_MEASURE_AND_STORE, [this] { MeasureHere(true); });
            SetKey(GUI::FK_F2, QAF::K_MEASURE_DISTANCE, [this] { MeasureDistance(); });
        }
        SetKey(GUI::FK_F3, QAF::K_STORE_MEASUREMENT, [this] { MeasureHere(false); });
        SetOwnKeys();
    } else {
        SetKey(GUI::FK_F1, QAF::K_STOP_MEASURING, [this] { StopMeasurement(); });
        if (nState == MS_Averaging)
            SetKey(GUI::FK_F2, QAF::K_END_AVERAGING, [this] { EndAveraging(); });
        else if (CanStoreNow())
            SetKey(GUI::FK_F3, QAF::K_STORE_MEASUREMENT, [this] { StoreWhenDistanceArrives(); });
    }
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

void CommonSurveyControllerC::MeasureDistance()
{
    if (IsBusy() || !GetSetsModel().GetNextTarget().m_bValid)
        return;
    VERIFY(GetSetsModel().RestoreMeasurementParameter());
    RefreshSurveyPage();
    StartDist();
}

bool CommonSurveyControllerC::CanStoreNow() const
{
    // While the telescope turns there is nothing to store yet; a tracked distance is stored as it stands.
    return m_bDistanceOnItsWay || IsTracking();
}

void CommonSurveyControllerC::StoreWhenDistanceArrives()
{
    if (CanStoreNow())
        MeasTargetPoint({STEP_Store});
    else
        GUI::ShowStatus(M_STORE_AFTER_TURN);
}

void CommonSurveyControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    const bool bWasOnItsWay = std::exchange(m_bDistanceOnItsWay, eEvent == ME_Running);
    // Store is offered from the moment that there is a distance to store it with.
    if (bWasOnItsWay != m_bDistanceOnItsWay && IsBusy())
        SetMeasKeys(GetMeasState());
}

bool CommonSurveyControllerC::CheckMeasurement()
{
    return !GetSetsModel().IsToleranceCheckOn() || CheckTargetDeviation();
}

bool CommonSurveyControllerC::CheckTargetDeviation()
{
    if (m_bCheckingTarget)
        return false;
    m_bCheckingTarget = true;
    const NextTargetC oNext = GetSetsModel().GetNextTarget();
    const SDI::TPSMeasDataC oMeas = GetSetsModel().GetMeasurement();
    const MeasInfoC& oExpected = oNext.m_vMeasInfo;
    const double dDeltaHz = IsAvailable(oExpected.m_dHorizAngle) && (oMeas.uFlags & SDI::TPSMeasDataC::MF_Hz)
                                ? oExpected.m_dHorizAngle - oMeas.dHz
                                : 0.0;
    const double dDeltaV = IsAvailable(oExpected.m_dVertAngle) && (oMeas.uFlags & SDI::TPSMeasDataC::MF_V)
                               ? oExpected.m_dVertAngle - oMeas.dV
                               : 0.0;
    const double dDeltaDist = IsAvailable(oExpected.m_dSlopeDist) && oExpected.m_dSlopeDist > 0.0 && oMeas.HasDistance()
                                  ? oExpected.m_dSlopeDist - oMeas.dSlopeDist
                                  : 0.0;
    const bool bAccepted = oNext.m_bValid && GetSetsModel().CheckTolerance(dDeltaHz, dDeltaV, dDeltaDist);
    m_bCheckingTarget = false;
    return bAccepted;
}

bool CommonSurveyControllerC::Store()
{
    SetsModelC& oModel = GetSetsModel();
    const NextTargetC oMeasured = oModel.GetNextTarget();
    if (!oMeasured.m_bValid || !QTF::MeasurementC::Store())
        return false;
    const SDI::TPSMeasDataC oMeas = oModel.GetMeasurement();
    if (!oMeas.HasAngles())
        return false;
    // A target learned with a distance needs one in every face, its other face while it is learned too: the record
    // would refuse this face, so it is not stored.
    if (oModel.HasDistance(oMeasured.m_unTargetNumber) && !oMeas.HasDistance()) {
        GUI::ShowWarning(UTL::Format(M_FACE_NEEDS_DISTANCE, oMeasured.m_strPointId), MSG_FaceNeedsDistance);
        return false;
    }
    oModel.ApplyTargetOffsets(oMeasured.m_oConfig.oOffset);
    oModel.SetPointId(oMeasured.m_strPointId, false);
    GetMeasResult().SetApplication(oModel.GetApplRef());
    if (!GetMeasResult().Store())
        return false;
    const ODM::PointRefC oPoint = GetMeasResult().GetStoredPoint();
    FinishStore(false);
    // The point belongs to the target and set that were measured, whatever comes next.
    if (oModel.AddMeasurement(oMeas, false))
        VERIFY(oModel.SetUniqueId(static_cast<std::uint32_t>(oPoint.GetUniqueId()), oMeasured.m_unTargetNumber,
                                  oMeasured.m_unSetNumber));
    if (oMeasured.m_unSetNumber == 1 && oModel.GetUniqueId(oMeasured.m_unTargetNumber, 0) == 0)
        oModel.SetUniqueId(static_cast<std::uint32_t>(oPoint.GetUniqueId()), oMeasured.m_unTargetNumber, 0);
    oModel.UpdateNextTarget();
    if (oModel.GetNextTarget().m_bValid)
        oModel.SetPointId(oModel.GetNextTarget().m_strPointId, false);
    return true;
}

void CommonSurveyControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    TRACE_DETAIL("CommonSurveyControllerC::OnTargetPointMeasFinished(%d)", static_cast<int>(eStatus));
    if (eStatus == MEAS_Done)
        MeasureNextTarget();
    else
        RefreshSurveyPage();
}

void CommonSurveyControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    QTF::MeasurementC::OnMeasUpdate(nHandle);
}

void CommonSurveyControllerC::RefreshSurveyPage()
{
    if (GUI::TabbedDialogC* poFrame = GetTabbedDialog())
        poFrame->Refresh();
}

// ---- The set survey

void SetsSurveyControllerC::OnEnter()
{
    SetsModelC& oModel = GetSetsModel();
    // Nothing is added once the number of sets is reached: the survey then only completes what is missing.
    if (oModel.GetSetCount() < oModel.GetSetsToMeasure())
        VERIFY(oModel.AddSet());
    m_oErrorHandler.SetTimeOut(oModel.GetTimeOut());
    m_oErrorHandler.SetStopFor(oModel.GetStopFor());
    m_oErrorHandler.SwitchOn();
    CommonSurveyControllerC::OnEnter();
}

void SetsSurveyControllerC::OnLeave(int nExitCode)
{
    m_oErrorHandler.SwitchOff();
    GetSetsModel().EndRemeasure();
    CommonSurveyControllerC::OnLeave(nExitCode);
}

void SetsSurveyControllerC::OnActivateSurvey()
{
    SetsModelC& oModel = GetSetsModel();
    if (oModel.IsMonitoring()) {
        const ConfigModelC& oConfig = *oModel.GetConfigModel();
        const double dDue =
            oConfig.m_dMonitStart + static_cast<double>(oModel.GetMonitSkipped()) * oConfig.m_dMonitInterval;
        if (UTL::ClockC::Now() < dDue && WaitForMonitTimer(oModel.GetSetCount(), dDue, MONIT_POLL) == GUI::MB_Cancel) {
            Close(GUI::EC_KEY_CONT);
            return;
        }
    }
    CommonSurveyControllerC::OnActivateSurvey();
    MeasureNextTarget();
}

int SetsSurveyControllerC::WaitForMonitTimer(std::uint16_t unSet, double dDue, std::int32_t lPeriod)
{
    SetTitle(T_MONITORING);
    TRACE_DETAIL("SetsSurveyControllerC: waiting %.0f s for the next set", (dDue - UTL::ClockC::Now()) * 86400.0);
    const StringC strText = UTL::Format(M_WAITING, static_cast<int>(unSet), UTL::FormatValue(UTL::Q_Time, dDue));
    GUI::MessageDialogC oWait(GUI::MK_Question, MSG_MonitoringWait, strText, GUI::MB_Cancel);
    m_dMonitDue = dDue;
    m_poMsg5928Dlg = &oWait;
    m_bWaitForMonitTimer = true;
    m_oMonitTimer.Start(lPeriod, lPeriod);
    const int nAnswer = oWait.Run();
    m_poMsg5928Dlg = nullptr;
    m_bWaitForMonitTimer = false;
    m_oMonitTimer.Stop();
    return nAnswer;
}

void SetsSurveyControllerC::OnTimer()
{
    if (!m_bWaitForMonitTimer || !m_poMsg5928Dlg) {
        m_oMonitTimer.Stop();
        return;
    }
    if (UTL::ClockC::Now() < m_dMonitDue)
        return;
    m_bWaitForMonitTimer = false;
    m_oMonitTimer.Stop();
    m_poMsg5928Dlg->Answer(0);
}

bool SetsSurveyControllerC::WaitForNextRun()
{
    SetsModelC& oModel = GetSetsModel();
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    if (oModel.GetSetsToMeasure() == oModel.GetSetCount()) {
        Close(GUI::EC_KEY_CONT);
        return false;
    }
    const double dNow = UTL::ClockC::Now();
    const double dRun = static_cast<double>(oModel.GetSetCount()) + static_cast<double>(oModel.GetMonitSkipped()) -
                        static_cast<double>(oModel.GetMonitSetCount());
    const double dDue = oConfig.m_dMonitStart + dRun * oConfig.m_dMonitInterval;
    if (oConfig.m_dMonitEnd < dNow) {
        VERIFY(oModel.SetSetsToMeasure(oModel.GetSetCount()));
        Close(GUI::EC_KEY_CONT);
        return false;
    }
    // An overdue run still gives the surveyor a moment to stop.
    if (WaitForMonitTimer(static_cast<std::uint16_t>(oModel.GetSetCount() + 1), dDue,
                          dNow < dDue ? MONIT_POLL : MONIT_OVERDUE_PAUSE) == GUI::MB_Cancel) {
        VERIFY(oModel.SetSetsToMeasure(oModel.GetSetCount()));
        Close(GUI::EC_KEY_CONT);
        return false;
    }
    return true;
}

void SetsSurveyControllerC::PrepareNextTarget()
{
    const SetsModelC& oModel = GetSetsModel();
    const NextTargetC& oNext = oModel.GetNextTarget();
    if (oNext.m_bValid)
        SetTitle(UTL::Format(T_SET_SURVEY, oNext.m_unSetNumber, oModel.GetSetsToMeasure(), oNext.m_unTargetNumber,
                             oModel.GetTargetCount()));
}

void SetsSurveyControllerC::SetOwnKeys()
{
    SetKey(GUI::FK_F4, K_SKIP, [this] { Skip(); });
    SetKey(GUI::FK_F5, K_FINISH, [this] { Finish(); });
    SetKey(GUI::FK_ShiftF5, K_TURN, [this] { TurnOnly(); });
}

void SetsSurveyControllerC::Skip()
{
    if (!IsBusy() && GetSetsModel().SkipTarget())
        MeasureNextTarget();
}

bool SetsSurveyControllerC::ResolveMissing(bool bLeaving)
{
    SetsModelC& oModel = GetSetsModel();
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    while (!oModel.AreAllSetCompleted(unTarget, unSet, 1, 1)) {
        const bool bRemove = !AskMeasureMissingAgain(oModel, unTarget);
        if (bRemove && oModel.GetTargetCount() >= 3) {
            VERIFY(oModel.Delete(LIST_Target, unTarget));
            continue;
        }
        if (bRemove) {
            GUI::ShowMessage(GUI::MK_Information, MSG_TwoTargetsNeeded, M_TWO_TARGETS_NEEDED);
            // Whoever leaves is let go; the incomplete set goes with the survey.
            if (bLeaving)
                return true;
        }
        // A walk that finds nothing to measure any more has nothing to ask about.
        if (!oModel.IsRemeasureAllSets() && !oModel.RemeasureAllSets())
            return true;
        // A target that is kept though it could not be measured waits for the surveyor, who may measure it, skip it
        // or leave: measuring it again by itself could fail again and ask again, with no way out.
        if (bRemove) {
            PrepareNextTarget();
            oModel.RestoreMeasurementParameter();
            RefreshSurveyPage();
            return false;
        }
        MeasureNextTarget();
        return false;
    }
    return true;
}

void SetsSurveyControllerC::CompleteSet()
{
    TRACE_DETAIL("SetsSurveyControllerC::CompleteSet");
    SetsModelC& oModel = GetSetsModel();
    if (oModel.GetSetsToMeasure() == oModel.GetSetCount() || oModel.IsRemeasureAllSets()) {
        if (!ResolveMissing(false))
            return;
    }
    if (oModel.IsMonitoring() && !WaitForNextRun())
        return;
    if (!oModel.AddSet()) {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    MeasureNextTarget();
}

bool SetsSurveyControllerC::IsAbortSetAllowed()
{
    SetsModelC& oModel = GetSetsModel();
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    if (oModel.AreAllSetCompleted(unTarget, unSet, 1, 1)) {
        if (oModel.GetSetCount() < 2)
            GUI::ShowMessage(GUI::MK_Warning, MSG_TwoSetsNeeded, M_TWO_SETS_NEEDED);
        return true;
    }
    return ResolveMissing(true);
}

void SetsSurveyControllerC::Finish()
{
    if (IsBusy())
        return;
    SetsModelC& oModel = GetSetsModel();
    if (oModel.GetSetCount() >= 2 && oModel.IsLastSetEmpty()) {
        VERIFY(oModel.Delete(LIST_Set, oModel.GetSetCount()));
        VERIFY(oModel.SetSetsToMeasure(oModel.GetSetCount()));
        if (oModel.GetSetCount() < 2) {
            GUI::ShowMessage(GUI::MK_Warning, MSG_TwoSetsNeeded, M_TWO_SETS_NEEDED);
            Close(GUI::EC_KEY_CONT);
            return;
        }
    } else {
        VERIFY(oModel.SetSetsToMeasure(oModel.GetSetCount()));
    }
    if (IsAbortSetAllowed())
        Close(GUI::EC_KEY_CONT);
}

void SetsSurveyControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    // The instrument's error screen first, when the surveyor asked for it; its close brings this step back.
    if (eStatus == MEAS_Failed)
        if (auto poErrorScreen = m_oErrorHandler.GetErrorController()) {
            VERIFY(RunController(CTL_ErrorHandler, std::move(poErrorScreen)));
            return;
        }
    SetsModelC& oModel = GetSetsModel();
    const NextTargetC& oNext = oModel.GetNextTarget();
    if (eStatus == MEAS_Failed && oNext.m_bValid) {
        switch (oModel.GetReMeasure()) {
        case RM_Automatic:
            if (oModel.GetMeasRetry() < 2) {
                const std::uint16_t unRetry = oModel.GetMeasRetry() + 1;
                // The third try is made with the low-visibility setting turned over.
                if (unRetry == 2) {
                    const int nMode = oNext.m_oConfig.oMeasConfig.nLowVisMode;
                    if (nMode >= 0 && nMode <= 2)
                        oModel.SetNextTargetLowVisMode(nMode == 0 ? 1 : 0);
                }
                oModel.SetMeasRetry(unRetry);
                MeasureNextTarget();
                return;
            }
            oModel.SetMeasRetry(0);
            [[fallthrough]];
        case RM_Never:
            // The surveyor who stopped at the error's message goes on with the keys; so does one whose target fails
            // again when it is measured once more, for it would fail and ask again with no way out.
            if (m_oErrorHandler.IsStop() || oModel.IsRemeasureAllSets())
                break;
            oModel.AddMeasurement(SDI::TPSMeasDataC{}, true);
            MeasureNextTarget();
            return;
        case RM_Manual: break;
        }
    }
    CommonSurveyControllerC::OnTargetPointMeasFinished(eStatus);
}

void SetsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_ErrorHandler) {
        CommonSurveyControllerC::OnControllerClosed(nId, nExitCode);
        return;
    }
    RemoveController(nId);
    OnTargetPointMeasFinished(MEAS_Failed);
}

// ---- The learning survey

PointSurveyControllerC::PointSurveyControllerC(SetsModelC& oModel) : CommonSurveyControllerC(oModel)
{
    SetTitle(T_LEARNING_SURVEY);
    AddController(CTL_ChangeFace, std::make_unique<QTF::ChangeFaceControllerC>());
}

void PointSurveyControllerC::OnEnter()
{
    NewTargetC& oNew = GetSetsModel().GetNewTarget();
    if (oNew.m_bAddTarget)
        VERIFY(GetSetsModel().AddTarget());
    CommonSurveyControllerC::OnEnter();
}

void PointSurveyControllerC::OnLeave(int nExitCode)
{
    GetSetsModel().GetNewTarget().m_bAddTarget = false;
    CommonSurveyControllerC::OnLeave(nExitCode);
}

void PointSurveyControllerC::OnActivateSurvey()
{
    CommonSurveyControllerC::OnActivateSurvey();
    SetsModelC& oModel = GetSetsModel();
    const NextTargetC& oNext = oModel.GetNextTarget();
    if (!oNext.m_bValid)
        return;
    VERIFY(oModel.RestoreMeasurementParameter());
    RefreshSurveyPage();
    if (oNext.m_bNewTarget) {
        // A known point is measured at once in its direction; any other the surveyor aims at, in its face.
        if (oNext.m_bKnownPoint && IsAvailable(oNext.m_vMeasInfo.m_dHorizAngle))
            MeasTargetPoint({TurnStep(oNext), STEP_Distance, STEP_Store}, oNext.m_vMeasInfo.m_dHorizAngle,
                            AimingV(oNext));
        else
            TurnToTargetFace();
        return;
    }
    MeasureNextTarget();
}

void PointSurveyControllerC::TurnToTargetFace()
{
    // Before the surveyor aims, so that the target is sighted in the face that it is measured in.
    const SDI::TPSMeasDataC oNow = TPI::Sensor()->GetAngles();
    if (oNow.HasAngles() && (oNow.eFace == FACE_2) != (GetSetsModel().GetNextTarget().m_eFace == FACE_2))
        VERIFY(SetActiveController(CTL_ChangeFace));
}

void PointSurveyControllerC::CompleteSet()
{
    SetsModelC& oModel = GetSetsModel();
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    if (oModel.IsLearning() || oModel.AreAllSetCompleted(unTarget, unSet, 1, 1)) {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    if (GUI::ShowMessage(GUI::MK_Question, MSG_LearningIncomplete, M_LEARNING_INCOMPLETE, GUI::MB_YesNo) ==
        GUI::MB_Yes) {
        oModel.SetLearning(true);
        Close(GUI::EC_KEY_CONT);
        return;
    }
    if (!oModel.IsRemeasureAllSets() && !oModel.RemeasureAllSets()) {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    MeasureNextTarget();
}

void PointSurveyControllerC::SetOwnKeys()
{
    // Only a point of the job gives a direction to turn to before it has been measured.
    const NextTargetC& oNext = GetSetsModel().GetNextTarget();
    SetKey(GUI::FK_F5, K_TURN, [this] { TurnOnly(); });
    EnableKey(GUI::FK_F5, oNext.m_bValid && GetSetsModel().IsKnownPoint(oNext.m_unTargetNumber));
}

bool PointSurveyControllerC::IsAbortSetAllowed()
{
    SetsModelC& oModel = GetSetsModel();
    if (oModel.IsLearning()) {
        // Backing out of a target that is being added takes it away again.
        NewTargetC& oNew = oModel.GetNewTarget();
        if (oNew.m_bAddTarget)
            VERIFY(oModel.Delete(LIST_Target, oModel.GetTargetCount()));
        oNew.m_bAddTarget = false;
        return true;
    }
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    if (oModel.AreAllSetCompleted(unTarget, unSet, 1, 1))
        return true;
    if (GUI::ShowMessage(GUI::MK_Question, MSG_LearningIncomplete, M_LEARNING_INCOMPLETE, GUI::MB_YesNo) ==
        GUI::MB_Yes) {
        oModel.SetLearning(true);
        return true;
    }
    MeasureNextTarget();
    return false;
}

} // namespace SOA
