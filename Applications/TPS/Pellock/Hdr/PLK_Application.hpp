#pragma once

#include "GUI_Application.hpp"
#include "PLK_MachinePc.hpp"
#include "PLK_TrackingSupervision.hpp"
#include "SDI_TpsData.hpp"

#include <memory>

namespace PLK {

/// What the application is doing, as the machine computer is told it.
enum StateT { ST_NotStarted = 0, ST_Ready = 1, ST_Dialog = 3, ST_TiepointCheck = 4, ST_Tracking = 5, ST_Busy = 6 };

/// The name of the job that machine guidance measures into; it is made when missing.
constexpr const char* wszMEAS_JOB_NAME = "MA Meas";

/// Machine guidance: the total station tracks the prism on a construction machine and streams its position to the
/// machine computer on a serial link, which drives it with commands.
class PellockApplC : public GUI::ApplicationC {
public:
    PellockApplC();
    ~PellockApplC() override;

    int GetState() const;
    void SetState(int nState);
    /// Notified with code 0 whenever the state, the link or the last measurement changed.
    const OBS::SubjectC& GetChanges() const { return m_oChanges; }
    void NotifyChanged() const { m_oChanges.Notify(); }

    bool StartTracking();
    bool StopTracking();
    bool IsTracking() const { return m_bTracking; }
    bool IsBeyondDistanceLimit() const { return m_oSupervision.IsMaxDistanceExceeded(); }
    double GetMeasurementRate() const { return m_oSupervision.GetRate(); }
    /// The last measurement that went to the machine computer.
    const std::optional<SDI::TPSMeasDataC>& GetLastMeasurement() const { return m_oLastMeasurement; }
    const SDI::PositionC& GetLastPoint() const { return m_oLastPoint; }
    /// Ends the application, and tells the machine computer so once the close has begun.
    void StopApplication(bool bShutdownInstrument);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnSensorEvent(int nCode, int nValue);
    /// A measurement, or one completed by the prediction, goes to the machine computer and the screen.
    void PassOn(const TrackingSampleC& oSample, bool bPredicted);
    void OnMaxDistance();
    void CreateMeasJob();

    std::unique_ptr<MachinePcC> m_poLink;
    int m_nState = ST_NotStarted;
    bool m_bTracking = false;
    bool m_bStopping = false;
    /// The machine computer asked for the instrument to be switched off once the application has ended.
    bool m_bSwitchOff = false;
    bool m_bPrismFound = false;
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    std::optional<SDI::TPSMeasDataC> m_oLastMeasurement;
    std::optional<SDI::TPSMeasDataC> m_oLatestReceived;
    TrackingSupervisionC m_oSupervision{
        [this](const TrackingSampleC& oSample, bool bPredicted) { PassOn(oSample, bPredicted); },
        [this] { OnMaxDistance(); }};
    SDI::PositionC m_oLastPoint;
    OBS::SubjectC m_oChanges;
    OBS::ObserverC m_oSensorObserver{this, &PellockApplC::OnSensorEvent};
};

} // namespace PLK
