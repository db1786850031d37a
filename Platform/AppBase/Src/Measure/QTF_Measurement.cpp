/*
 * Runs measurement requests as a queue of steps: turn, distance, store. A request fills m_aeSteps
 * and starts the wake-up timer; OnWakeUp() runs the first step, and the sensor event that ends a
 * step leads to the next one, until EndRequest() tells the derived class. The instrument is
 * shared, so g_poSensorOwner names the one object whose operation is running, and taking the
 * sensor stops the previous owner. Hooks may start or stop requests themselves, which is why code
 * that calls them compares m_nRequest before and after.
 */
#include "Measure/QTF_Measurement.hpp"

#include "GUI_Message.hpp"
#include "MAT_Survey.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "QAF_SurveyTexts.hpp"
#include "UTL_Sound.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;
using TPI::Sensor;
using TPI::SensorC;

namespace {

constexpr const char* DISTANCE_SOUND = "Distance_Beep";

/// The measurement object whose operation the instrument is running.
MeasurementC* g_poSensorOwner = nullptr;

} // namespace

MeasurementC::MeasurementC(SurveyModelC* poModel) : MeasurementBaseC(SDI::MS_Tps, QAF::IdGeneratorC::IK_TpsPoints)
{
    SetSurveyModel(poModel);
}

MeasurementC::~MeasurementC()
{
    // Also clears g_poSensorOwner if it points here, so that no dangling pointer stays behind.
    ReleaseSensor();
    if (m_bActive)
        Sensor()->StopAngleStream();
}

void MeasurementC::SetSurveyModel(SurveyModelC* poModel)
{
    SetBaseModel(poModel ? poModel : new SurveyModelC);
}

void MeasurementC::ActivateMeasurement()
{
    // Activating again just sets the keys, so each start of the angle stream is matched by one
    // stop.
    if (!std::exchange(m_bActive, true)) {
        m_oSensorObserver.Attach(Sensor()->GetSubject());
        Sensor()->StartAngleStream();
        ResetMeasurement();
    }
    SetMeasKeys(m_eState);
}

void MeasurementC::DeactivateMeasurement()
{
    StopMeasurement();
    if (std::exchange(m_bActive, false)) {
        m_oSensorObserver.DetachAll();
        Sensor()->StopAngleStream();
    }
}

bool MeasurementC::MeasTargetPoint(std::vector<StepT> aeSteps, double dHz, double dV)
{
    if (!m_bActive)
        return false;
    m_dTargetHz = dHz;
    m_dTargetV = dV;
    m_bForceTracking = false;
    BeginRequest(std::move(aeSteps));
    return true;
}

bool MeasurementC::StartContinuous()
{
    // MeasTargetPoint() clears the flag, but its steps wait for the wake-up, so a flag set after
    // the request is still seen by StartDistance().
    m_bForceTracking = Sensor()->CanTrack() && StartDist();
    return m_bForceTracking;
}

void MeasurementC::BeginRequest(std::vector<StepT> aeSteps)
{
    // A new number tells every method that is still waiting for a hook to return that its request
    // has been replaced.
    ++m_nRequest;
    const bool bDistanceOnItsWay = !m_aeSteps.empty() && m_aeSteps.front() == STEP_Distance;
    m_aeSteps.assign(aeSteps.begin(), aeSteps.end());
    // Storing while a distance is awaited does not interrupt it: the steps become distance, store.
    // Any other request stops the running operation and starts afresh.
    if (bDistanceOnItsWay && !aeSteps.empty() && aeSteps.front() == STEP_Store) {
        m_aeSteps.push_front(STEP_Distance);
        return;
    }
    ReleaseSensor();
    m_bStepDue = true;
    m_oWakeUp.Start(0);
}

void MeasurementC::StopMeasurement()
{
    ++m_nRequest;
    m_aeSteps.clear();
    m_bStepDue = false;
    ReleaseSensor();
    SetState(MS_Idle);
}

bool MeasurementC::StopBeforeClosing(bool bAsked)
{
    // Has to be read before the stop, which makes the state idle. When the user is asked and a
    // measurement is running, the first attempt to close just stops it and returns false.
    const bool bOnlyStop = bAsked && IsBusy();
    StopMeasurement();
    return !bOnlyStop;
}

void MeasurementC::EndAveraging()
{
    if (m_eState == MS_Averaging)
        Sensor()->EndAveraging();
}

bool MeasurementC::CanStore()
{
    if (HasDistance())
        return true;
    GUI::ShowError(M_NO_DISTANCE);
    return false;
}

void MeasurementC::ResetMeasurement()
{
    // Tracking goes on delivering distances, so its values are left alone.
    if (IsTracking())
        return;
    Sensor()->EndMeasurement();
    GetSurveyModel()->SetMeasurement(Sensor()->GetAngles(), {});
    UpdateTrackVisible();
}

void MeasurementC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    std::optional<SDI::TPSMeasDataC> oMeas = Sensor()->GetMeasurement(nHandle);
    if (!oMeas)
        return;

    // A distance ends for every model once anyone has told the instrument that it is used up.
    const std::optional<SDI::TPSMeasDataC> oLast = Sensor()->GetLastMeasurement();
    // An update with angles alone would wipe the distance on show. As long as the instrument still
    // holds its distance, the slope distance is kept and entered again after the new reflector
    // height and angles. With m_bUpdateOnlyWithDistance the old angles stay as well.
    if (!oMeas->HasDistance() && HasDistance() && oLast && oLast->HasDistance()) {
        SDI::TPSMeasDataC oHeld = GetSurveyModel()->GetMeasurement();
        oHeld.dReflectorHeight = oMeas->dReflectorHeight;
        if (!m_bUpdateOnlyWithDistance)
            oHeld.SetAngles(oMeas->dHz, oMeas->dV);
        oHeld.SetDistance(oHeld.dSlopeDist, Sensor()->GetSetup().dInstrumentHeight);
        oMeas = oHeld;
    }
    GetSurveyModel()->SetMeasurement(*oMeas, Sensor()->GetPoint(*oMeas));
    UpdateTrackVisible();
}

void MeasurementC::OnSensorEvent(int nCode, int nValue)
{
    // Results count for the owner alone, while angles reach each active object.
    const bool bOwnResult =
        g_poSensorOwner == this && (nCode == SensorC::EV_Distance || nCode == SensorC::EV_DistanceDone ||
                                    nCode == SensorC::EV_TurnDone || nCode == SensorC::EV_Failed);
    // A result that arrives while a hook is running, for example behind an open message, is held
    // for OnWakeUp(). Angles are dropped here.
    if (IsInHook()) {
        // Of the distances that keep coming, the next one will do.
        if (bOwnResult && nCode != SensorC::EV_Distance)
            m_aoHeld.push_back({nCode, nValue});
        return;
    }

    const HookScopeC oScope(*this);
    if (bOwnResult)
        HandleResult({nCode, nValue});
    else if (nCode == SensorC::EV_Angles)
        OnMeasUpdate(nValue);
}

void MeasurementC::OnHooksEnded()
{
    if (m_bStepDue || !m_aoHeld.empty())
        m_oWakeUp.Start(0);
}

void MeasurementC::OnWakeUp()
{
    // Nothing is lost by returning: OnHooksEnded() starts the timer again while a step or a held
    // event is waiting.
    if (IsInHook())
        return;
    const HookScopeC oScope(*this);
    // One thing is done per wake-up, and a step that is due goes before held events.
    if (std::exchange(m_bStepDue, false)) {
        RunStep();
    } else if (!m_aoHeld.empty()) {
        const SensorEventC oEvent = m_aoHeld.front();
        m_aoHeld.pop_front();
        HandleResult(oEvent);
    }
}

void MeasurementC::HandleResult(const SensorEventC& oEvent)
{
    if (oEvent.nCode == SensorC::EV_Failed) {
        HandleFailure(oEvent.nValue);
    } else if (oEvent.nCode == SensorC::EV_TurnDone) {
        ReleaseSensor();
        // Angles stored straight after a turn are those where it ended, not the last ones read before it.
        if (m_aeSteps.size() > 1 && m_aeSteps[1] == STEP_Store)
            GetSurveyModel()->SetMeasurement(Sensor()->GetAngles(), {});
        CompleteStep();
    } else if (oEvent.nCode == SensorC::EV_DistanceDone || IsTracking()) {
        HandleDistance(oEvent.nValue);
    }
}

void MeasurementC::HandleDistance(TPI::MeasHandleT nHandle)
{
    const unsigned nRequest = m_nRequest;
    const bool bAwaited = !m_aeSteps.empty() && m_aeSteps.front() == STEP_Distance;
    // Removed before the hooks run. While tracking, later distances then find no awaited step and
    // just update the model.
    if (bAwaited)
        m_aeSteps.pop_front();
    if (!IsTracking()) {
        ReleaseSensor();
        SetState(MS_Idle);
    }
    if (m_bSignal)
        UTL::SoundC::Play(DISTANCE_SOUND);

    OnMeasUpdate(nHandle);
    // The number is checked before each of the two calls, because OnMeasUpdate() and the hook may
    // both have led to a new request.
    if (bAwaited && nRequest == m_nRequest)
        OnMeasurementEvent(ME_Completed);
    if (bAwaited && nRequest == m_nRequest)
        RunStep();
}

void MeasurementC::HandleFailure(int nError)
{
    const unsigned nRequest = m_nRequest;
    // Tracking that fails after its steps are done has an empty queue. The distance step is put
    // back so that a retry has something to repeat.
    if (IsTracking() && m_aeSteps.empty())
        m_aeSteps.push_back(STEP_Distance);
    // The steps are taken out before the handler is asked, as it may start a request of its own;
    // in that case the old one is dropped without a report.
    std::deque<StepT> aeSteps = std::exchange(m_aeSteps, {});
    ReleaseSensor();
    SetState(MS_Idle);
    ResetMeasurement();

    const auto eAnswer = MeasErrorHandlerC::GetActive().HandleError(nError, MeasErrorHandlerC::EK_Error, 0);
    if (nRequest != m_nRequest)
        return;
    // BeginRequest() leaves the target and m_bForceTracking untouched, so the retry repeats the
    // same operation.
    if (eAnswer == MeasErrorHandlerC::EA_Retry)
        return BeginRequest({aeSteps.begin(), aeSteps.end()});
    OnMeasurementEvent(ME_Failed);
    if (nRequest == m_nRequest)
        EndRequest(MEAS_Failed);
}

void MeasurementC::RunStep()
{
    switch (m_aeSteps.empty() ? STEP_End : m_aeSteps.front()) {
    case STEP_TurnFace1: return StartTurn(false);
    case STEP_TurnFace2: return StartTurn(true);
    case STEP_Distance: return StartDistance();
    case STEP_Store: return StoreRequested();
    // Steps that simply run out end without a status: OnMeasurementEnded() is called, but not
    // OnTargetPointMeasFinished().
    case STEP_End: return EndRequest(std::nullopt);
    }
}

void MeasurementC::CompleteStep()
{
    m_aeSteps.pop_front();
    RunStep();
}

void MeasurementC::StartTurn(bool bFace2)
{
    // A target of exactly 0/0 counts as no target, and the step is done without a turn.
    if (m_dTargetHz == 0.0 && m_dTargetV == 0.0)
        return CompleteStep();

    // With an undefined V the telescope keeps its present tilt. It is taken in face 1 because the
    // target is brought to face 1 before the face is chosen.
    const double dV = IsUndefined(m_dTargetV) ? Sensor()->GetAngles().InFace1().dV : m_dTargetV;
    MAT::PolarC oPointing = MAT::ToFaceOne({m_dTargetHz, dV});
    if (bFace2)
        oPointing = MAT::ChangeFace(oPointing);

    // Ownership comes before the start, so that the event ending the turn is recognised as our
    // own.
    TakeSensor(OP_Turn);
    if (!Sensor()->StartTurn(oPointing.dHz, oPointing.dV))
        return HandleFailure(TPI::ERR_Motor);
    SetState(MS_Measuring);
}

void MeasurementC::StartDistance()
{
    if (!MayMeasureDistance())
        return EndRequest(MEAS_Aborted);

    const SDI::TargetSettingsC& oConfig = Sensor()->GetMeasConfig();
    // Sets the operation, on which the IsTracking() checks below depend.
    TakeSensor(m_bForceTracking || oConfig.IsTracking() ? OP_Tracking : OP_Distance);
    if (!(IsTracking() ? Sensor()->StartTracking() : Sensor()->StartDistance()))
        return HandleFailure(TPI::ERR_NoSignal);
    SetState(!IsTracking() && oConfig.eEdmMode == SDI::TargetSettingsC::EM_Averaging ? MS_Averaging : MS_Measuring);
    OnMeasurementEvent(ME_Running);
}

void MeasurementC::StoreRequested()
{
    const unsigned nRequest = m_nRequest;
    // The request is closed down before the check and the storing, which may take time or lead to
    // a new request. A refused check gives MEAS_Aborted, a failed Store() gives MEAS_Failed.
    m_aeSteps.clear();
    ReleaseSensor();
    SetState(MS_Idle);

    MeasStatusT eStatus = MEAS_Aborted;
    if (CheckMeasurement() && nRequest == m_nRequest)
        eStatus = Store() ? MEAS_Done : MEAS_Failed;
    if (nRequest == m_nRequest)
        EndRequest(eStatus);
}

void MeasurementC::EndRequest(std::optional<MeasStatusT> oStatus)
{
    const unsigned nRequest = m_nRequest;
    m_aeSteps.clear();
    // Tracking outlives its request and keeps its state, and with it the stop key.
    if (!IsTracking())
        SetState(MS_Idle);
    if (oStatus)
        OnTargetPointMeasFinished(*oStatus);
    if (nRequest == m_nRequest)
        OnMeasurementEnded();
}

void MeasurementC::StopAnyMeasurement()
{
    if (g_poSensorOwner)
        g_poSensorOwner->StopMeasurement();
}

void MeasurementC::TakeSensor(OperationT eOperation)
{
    if (g_poSensorOwner && g_poSensorOwner != this)
        g_poSensorOwner->StopMeasurement();
    g_poSensorOwner = this;
    m_eOperation = eOperation;
    GetSurveyModel()->SetMode(IsTracking() ? SurveyModelC::MODE_Tracking : SurveyModelC::MODE_Single);
}

void MeasurementC::ReleaseSensor()
{
    // An object that is not the owner must not stop somebody else's operation.
    if (g_poSensorOwner != this)
        return;
    Sensor()->Stop();
    g_poSensorOwner = nullptr;
    m_eOperation = OP_None;
    // Held events belong to the operation that has just ended and would be taken for results of
    // the next.
    m_aoHeld.clear();
    GetSurveyModel()->SetMode(SurveyModelC::MODE_Single);
}

void MeasurementC::SetState(MeasStateT eState)
{
    if (std::exchange(m_eState, eState) != eState)
        SetMeasKeys(eState);
}

void MeasurementC::SetStandardMeasKeys(GUI::FunctionKeysC& oKeys)
{
    oKeys.MaskKeys(GUI::FK_F1, GUI::FK_F3);
    if (IsBusy()) {
        oKeys.SetKey(GUI::FK_F1, QAF::K_STOP_MEASURING, [this] { StopMeasurement(); });
    } else if (Sensor()->HasCapability(TPI::CAP_Distance)) {
        oKeys.SetKey(GUI::FK_F1, QAF::K_MEASURE_AND_STORE, [this] { MeasureAndStore(); });
        oKeys.SetKey(GUI::FK_F2, QAF::K_MEASURE_DISTANCE, [this] { StartDist(); });
    }

    // Averaging replaces the key on F2 and offers no storing. Otherwise F3 stores at once, or
    // queues the storing if steps are still pending.
    if (m_eState == MS_Averaging)
        oKeys.SetKey(GUI::FK_F2, QAF::K_END_AVERAGING, [this] { EndAveraging(); });
    else
        oKeys.SetKey(GUI::FK_F3, QAF::K_STORE_MEASUREMENT,
                     [this] { m_aeSteps.empty() ? RunStore() : MeasTargetPoint({STEP_Store}); });
}

void MeasurementC::UpdateDistAvgDialog(GUI::ControllerC& oController, int nDialogId) const
{
    GUI::DialogC* poDialog = oController.GetDialog(nDialogId);
    // Acts when the dialog and the state disagree, so it can be called after any change of state.
    if (!poDialog || poDialog->IsShown() == (m_eState == MS_Averaging))
        return;
    if (poDialog->IsShown())
        poDialog->Close(GUI::EC_KEY_CONT);
    else
        oController.SetActiveDialog(nDialogId);
}

DistAvgDlgC::DistAvgDlgC(SurveyModelC* poModel) : DialogC(T_AVERAGING_DISTANCE)
{
    SetModel(poModel);
}

void DistAvgDlgC::CreateCtrls()
{
    AddOutput(IC_Integer, P_DISTANCES_WANTED).Bind([] { return Sensor()->GetAveraging().nWanted; });
    AddOutput(IC_Integer, P_DISTANCES_DONE).Bind([] { return Sensor()->GetAveraging().nDone; });
    AddOutput(IC_Distance, P_MEAN_DISTANCE).Bind([] { return Sensor()->GetAveraging().dMean; });
    AddOutput(IC_Distance, P_STANDARD_DEVIATION).Bind([] { return Sensor()->GetAveraging().dStdDev; });
}

void DistAvgDlgC::OnShow()
{
    // The dialog listens to the sensor while it is shown; its values are read from the sensor's
    // averaging data.
    m_oSensorObserver.Attach(Sensor()->GetSubject());
}

void DistAvgDlgC::OnClose(int /*nExitCode*/)
{
    m_oSensorObserver.DetachAll();
}

} // namespace QTF
