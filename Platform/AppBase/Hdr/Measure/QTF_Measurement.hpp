#pragma once

#include "Measure/QAF_MeasurementBase.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "UTL_EventQueue.hpp"

#include <deque>

namespace QTF {

/// Measures with the total station, beside a controller. Several may live at once: all active ones get the streamed
/// angles, and the one that last started an operation gets its results, having stopped any other.
///
/// A distance is held in the model until `ResetMeasurement`, and moves with the angles that stream in meanwhile.
/// When one arrives the order is `OnMeasUpdate`, `OnMeasurementEvent`, and for a request that stores
/// `CheckMeasurement`, `Store`, `OnTargetPointMeasFinished`; `OnMeasurementEnded` comes last.
class MeasurementC : public QAF::MeasurementBaseC {
public:
    enum MeasStateT { MS_Idle = 1, MS_Measuring = 2, MS_Averaging = 3 };
    enum StepT { STEP_End = 0, STEP_TurnFace1 = 1, STEP_TurnFace2 = 2, STEP_Distance = 3, STEP_Store = 5 };
    enum MeasStatusT { MEAS_Done = 0, MEAS_Failed = 1, MEAS_Aborted = 2 };
    enum MeasEventT { ME_Running, ME_Completed, ME_Failed };

    /// Without a model it makes one of its own.
    explicit MeasurementC(SurveyModelC* poModel = nullptr);
    ~MeasurementC() override;

    void SetSurveyModel(SurveyModelC* poModel);
    SurveyModelC* GetSurveyModel() const { return static_cast<SurveyModelC*>(m_poModel.get()); }

    void ActivateMeasurement() override;
    void DeactivateMeasurement() override;

    MeasStateT GetMeasState() const { return m_eState; }
    bool IsBusy() const { return m_eState != MS_Idle; }
    bool IsTracking() const { return m_eOperation == OP_Tracking; }
    bool HasDistance() const { return GetSurveyModel()->GetMeasurement().HasDistance(); }

    /// Runs the steps in order, in place of any earlier request; nothing happens inside the call. The turns take the
    /// pointing in either face, an undefined V keeps the telescope's tilt, and Hz = V = 0 does not turn. A request that
    /// starts with `STEP_Store` waits for a distance that is on its way. False while not active.
    bool MeasTargetPoint(std::vector<StepT> aeSteps, double dHz = 0.0, double dV = 0.0);
    /// The one-key action: a distance, then `Store`.
    bool MeasureAndStore() { return MeasTargetPoint({STEP_Distance, STEP_Store}); }
    /// A distance in the instrument's mode: single, averaged, or tracking until it is stopped.
    bool StartDist() { return MeasTargetPoint({STEP_Distance}); }
    /// Tracks whatever the instrument's mode.
    bool StartContinuous();
    /// Drops the request: none of its hooks runs any more. The last distance stays.
    void StopMeasurement();
    /// Takes the mean so far and goes on with the request.
    void EndAveraging();
    /// For `CanClose`: stops whatever is being measured. False if the surveyor asked to leave while something was, so
    /// that back first only stops the measurement.
    bool StopBeforeClosing(bool bAsked);

    bool CanStore() override;
    void ResetMeasurement() override;

    /// On: streamed angles leave a held distance and its position as they were measured.
    void SetUpdateOnlyWithDistance(bool bOn) { m_bUpdateOnlyWithDistance = bOn; }
    /// The beep that every distance gives.
    void SetSignal(bool bOn) { m_bSignal = bOn; }

    /// Stops whichever measurement runs an operation on the instrument, before something else takes it over.
    static void StopAnyMeasurement();

    /// The Hz at which the telescope points along a bearing.
    static double ToInstrumentDirection(double dBearing) { return TPI::Sensor()->GetSetup().ToHz(dBearing); }

protected:
    /// Every measurement, streamed or asked for; fetch it from the sensor by its handle. Only this base version updates
    /// the model, so an override filters by not calling it.
    virtual void OnMeasUpdate(TPI::MeasHandleT nHandle);
    /// A distance has started, has arrived, or the request has failed.
    virtual void OnMeasurementEvent(MeasEventT /*eEvent*/) {}
    /// Whether a distance may be started.
    virtual bool MayMeasureDistance() { return true; }
    /// Asked before `Store`; false ends the request as aborted.
    virtual bool CheckMeasurement() { return true; }
    /// A request has stored its point, or any request has failed. One that only turns or measures ends without this
    /// call. The state is idle, so it may show messages, start requests and close the controller.
    virtual void OnTargetPointMeasFinished(MeasStatusT /*eStatus*/) {}
    /// A request has come to its end, well or badly, and no other has been started.
    virtual void OnMeasurementEnded() {}

    /// Sets F1 to F3 the usual way for the state, with their actions.
    void SetStandardMeasKeys(GUI::FunctionKeysC& oKeys);
    /// For `SetMeasKeys`: shows the controller's `DistAvgDlgC` in `MS_Averaging` and closes it otherwise.
    void UpdateDistAvgDialog(GUI::ControllerC& oController, int nDialogId) const;

private:
    enum OperationT { OP_None, OP_Turn, OP_Distance, OP_Tracking };

    struct SensorEventC {
        int nCode;
        int nValue;
    };

    void OnHooksEnded() override;
    void SignalPointStored() override { TPI::Sensor()->SignalPointStored(); }

    void OnSensorEvent(int nCode, int nValue);
    void OnWakeUp();
    void HandleResult(const SensorEventC& oEvent);
    void HandleDistance(TPI::MeasHandleT nHandle);
    void HandleFailure(int nError);

    void BeginRequest(std::vector<StepT> aeSteps);
    void RunStep();
    void CompleteStep();
    void StartTurn(bool bFace2);
    void StartDistance();
    void StoreRequested();
    void EndRequest(std::optional<MeasStatusT> oStatus);

    void TakeSensor(OperationT eOperation);
    void ReleaseSensor();
    void SetState(MeasStateT eState);

    MeasStateT m_eState = MS_Idle;
    OperationT m_eOperation = OP_None;
    /// What is left of the request; the first is the one that runs.
    std::deque<StepT> m_aeSteps;
    /// Counts requests and stops, so that a caller can tell that a hook has ended its request.
    unsigned m_nRequest = 0;
    bool m_bStepDue = false;
    bool m_bForceTracking = false;
    double m_dTargetHz = 0.0;
    double m_dTargetV = 0.0;
    std::deque<SensorEventC> m_aoHeld;

    bool m_bUpdateOnlyWithDistance = false;
    bool m_bSignal = true;

    OBS::ObserverC m_oSensorObserver{this, &MeasurementC::OnSensorEvent};
    UTL::TimerC m_oWakeUp{[this] { OnWakeUp(); }};
};

/// Shows how an averaged distance is coming along. Back closes it with `EC_KEY_ESC`: stop the measurement then.
class DistAvgDlgC : public GUI::DialogC {
public:
    explicit DistAvgDlgC(SurveyModelC* poModel);

protected:
    void CreateCtrls() override;
    void OnShow() override;
    void OnClose(int nExitCode) override;

private:
    OBS::ObserverC m_oSensorObserver{[this](int, int) { Refresh(); }};
};

} // namespace QTF
