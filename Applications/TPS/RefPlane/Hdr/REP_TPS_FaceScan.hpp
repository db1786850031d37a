#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "OBS_Observer.hpp"
#include "REP_TPS_Application.hpp"
#include "REP_TPS_IntTestHelper.hpp"
#include "TPI_Sensor.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace REP::TPS {

/// The time left of a scan as hours, minutes and seconds, to the nearest second; the hours go on past a day.
StringC FormatTimeLeft(double dSeconds);

/// Measurement errors of a scan fail the shot without a message: the run tries it again or skips it.
class MeasErrorHandlerC : public QTF::MeasErrorHandlerC {
public:
    AnswerT HandleError(int /*nCode*/, KindT /*eKind*/, int /*nValue*/) override { return EA_Handled; }
};

/// Walks the instrument over the grid of a plane scan. Each shot that lies within the limit of the settings from the
/// plane is stored with its differences; one farther off, or one that fails three times, is skipped. F3 pauses and
/// resumes, F1 stops and then closes. While it runs the job's "SecurityLevel" is lowered and the instrument measures
/// without a prism with its laser pointer off; each pause and the end bring all three back.
class FaceScanTabbedControllerC : public GUI::TabbedControllerC, protected QTF::MeasurementC {
public:
    enum ScanStateT { SST_Idle = 0, SST_Running = 1, SST_Paused = 2, SST_Finished = 3, SST_Stopped = 4 };
    /// The codes of the model's subject.
    enum ScanEventT { SEV_CountsChanged = 2, SEV_Paused = 3, SEV_Resumed = 4, SEV_Finished = 5, SEV_Stopped = 6 };

    explicit FaceScanTabbedControllerC(RepTpsRefPlaneModelC& oModel);

    ScanStateT GetScanState() const { return m_eScanState; }
    unsigned GetScannedCount() const { return m_nScanned; }
    unsigned GetSkippedCount() const { return m_nRejected; }
    unsigned GetTotalCount() const { return m_nTotal; }
    /// The points stored since the run began.
    const std::vector<ODM::UniqueIdT>& GetStoredPointIds() const { return m_anStoredIds; }
    /// Seconds, from the time taken so far; none before the second grid point.
    std::optional<double> GetTimeLeft() const;

    void OnF1Pressed() override;

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;

    bool CheckMeasurement() override;
    bool Store() override;
    void OnMeasurementEvent(MeasEventT eEvent) override;
    void OnMeasurementEnded() override;

private:
    enum OutcomeT { OUT_None, OUT_Accepted, OUT_Rejected, OUT_Stored, OUT_StoreFailed, OUT_Failed };
    enum { CTL_MeasStart = 0 };

    void MeasureCurrentPoint();
    bool AdvanceToNextPoint();
    void SetScanState(ScanStateT eState);
    void StopScan();
    void TogglePause();
    /// An instrument that is switched off pauses the scan with a message; the point is measured again on resuming.
    void PauseForInstrument();
    void OnSensorEvent(int nCode, int nValue);
    void SetKeys();
    void Notify(int nCode) { m_oModel.GetSubject().Notify(nCode); }
    /// After each grid point done: the start of the time estimate, or the estimate of the duration.
    void CountsChanged();
    /// The station in plane coordinates, and the grid, counts and corners of the scan, beside the run's settings.
    void StoreScanningInfo(const ODM::ApplicationRefC& oRecord) const;

    RepTpsRefPlaneModelC& m_oModel;
    MeasErrorHandlerC m_oErrorHandler;
    ScanStateT m_eScanState = SST_Idle;
    OutcomeT m_eOutcome = OUT_None;
    int m_nRetryCount = 0;
    unsigned m_nScanned = 0;
    unsigned m_nRejected = 0;
    unsigned m_nTotal = 0;
    std::vector<ODM::UniqueIdT> m_anStoredIds;
    /// The id of the grid point being worked on; the one to store a point under is the survey model's.
    StringC m_strIncrementerId;
    std::optional<StringC> m_strSecurityLevel;
    TPI::MeasConfigC m_oMeasConfigBackup;
    bool m_bLaserPointerWasOn = false;
    /// Days: when the first grid point was done, when the last pause began, and all the time paused since.
    double m_dStartTime = 0.0;
    double m_dPauseStart = 0.0;
    double m_dPausedTime = 0.0;
    /// Seconds that the whole scan takes, as the points done so far give it.
    double m_dEstimatedDuration = 0.0;
    /// The diagnostic of a plane scan, while the installation asks for it.
    std::unique_ptr<IntegrationTestHelperC> m_poIntTestHelper;
    OBS::ObserverC m_oSensorObserver{this, &FaceScanTabbedControllerC::OnSensorEvent};
};

} // namespace REP::TPS
