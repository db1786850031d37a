#pragma once

#include "GUI_Application.hpp"
#include "PLK_Config.hpp"
#include "PLK_LogFile.hpp"
#include "PLK_MachinePc.hpp"
#include "PLK_PrismAreaSearch.hpp"
#include "PLK_SerialPorts.hpp"
#include "PLK_TiepointCheck.hpp"
#include "PLK_TrackingSupervision.hpp"
#include "PLK_TrackingView.hpp"
#include "SDI_TpsData.hpp"
#include "UTL_EventQueue.hpp"

#include <memory>

namespace PLK {

/// What the application is doing, as the machine computer is told it.
enum StateT { ST_NotStarted = 0, ST_Ready = 1, ST_Dialog = 3, ST_TiepointCheck = 4, ST_Tracking = 5, ST_Busy = 6 };

/// The name of the job that machine guidance measures into; it is made when missing.
constexpr const char* wszMEAS_JOB_NAME = "MA Meas";

class MainTrackControllerC;

/// Machine guidance: the total station tracks the prism on a construction machine and streams its position to the
/// machine computer on a serial link, which drives it with commands.
class PellockApplC : public GUI::ApplicationC, public TrackingSourceI, private AreaSearchHostI {
public:
    PellockApplC();
    ~PellockApplC() override;

    /// The running application, or null.
    static PellockApplC* Get();

    int GetState() const;
    void SetState(int nState);
    /// Notified with code 0 whenever the state, the link or the last measurement changed.
    const OBS::SubjectC& GetChanges() const override { return m_oChanges; }
    const ComLinkC* GetPeerLink() const override { return m_poLink.get(); }
    StringC DescribeState() const override;
    void NotifyChanged() const { m_oChanges.Notify(); }
    ConfigModelC& GetConfig() { return *m_poConfig; }
    SerialPortsC& GetPorts() { return m_oPorts; }
    const ConfigModelC& GetConfig() const { return *m_poConfig; }

    /// With bAnnounce the machine computer hears of it at once; a command's handler announces it after its answer.
    bool StartTracking(bool bAnnounce = true);
    /// Turns the telescope to a position (east, north, height) and starts tracking once it points there; false
    /// when the instrument cannot turn there.
    bool StartTrackingAtPos(const GridC& oPosition);
    bool StopTracking();
    bool IsTracking() const { return m_bTracking; }
    bool IsSearching() const;
    bool IsBeyondDistanceLimit() const { return m_oSupervision.IsMaxDistanceExceeded(); }
    double GetMeasurementRate() const { return m_oSupervision.GetRate(); }
    /// The last measurement that went to the machine computer.
    const std::optional<SDI::TPSMeasDataC>& GetLastMeasurement() const override { return m_oLastMeasurement; }
    const SDI::PositionC& GetLastPoint() const override { return m_oLastPoint; }
    /// Ends the application, and tells the machine computer so once the close has begun.
    void StopApplication(bool bShutdownInstrument);

    /// A search in the instrument's configured window; tracking stops first.
    bool SearchManual();
    /// A search in the window between the directions to two corners, east, north and height; false for a window
    /// narrower than 1 gon either way.
    bool SearchManualInWindow(const GridC& oCorner1, const GridC& oCorner2);
    /// The check of the station against the tie point, with the tolerances of the configuration.
    bool StartTiepointCheck();
    /// The tie point of the station set-up where the data job has it, else the first point of the data job.
    void UpdateTiePoint();
    /// Keeps a tie point that the data job still has; otherwise as UpdateTiePoint.
    void RefreshTiePoint();

    /// What the automatic start does while the instrument sees no prism: a search round the telescope.
    void StartAutomaticSearch();
    /// A prism search that the tracking ran has ended with this exit code.
    void OnSearchClosed(int nExitCode);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnResume() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    // The searches, for the area search.
    void StopMeasurement() override { StopTracking(); }
    void StartWindowSearch() override;
    void StartAreaSearch(const SearchLimitsC& oLimits) override;
    void SendSearchEvent(SearchEventT eKind) override { m_poLink->SendSearchEvent(eKind); }
    void SendPrismNotFound() override { m_poLink->SendPrismFound(false); }
    void RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch);

    void OnSensorEvent(int nCode, int nValue);
    /// Tracking ends with the instrument, and the surveyor and the machine computer are told.
    void OnPowerChanged(bool bOn);
    /// The turn of `StartTrackingAtPos` has ended; true when the event was that.
    bool OnTurnToTrackEnded(int nCode, int nValue);
    /// Passes a message that the controller shows on to the machine computer.
    void OnModalDialogMessage(int nCode, int nValue);
    void EndTracking();
    void OnLockLost();
    void OnSearchDelayOver();
    void OnTiepointCheckDone();
    void OnConfigEvent(int nEvent, int nValue);
    void SwitchLog();
    void SwitchSubPixel();
    void OnSubPixelTimer();
    /// A measurement, or one completed by the prediction, goes to the machine computer and the screen.
    void PassOn(const TrackingSampleC& oSample, bool bPredicted);
    void OnMaxDistance();
    /// Whether the first measurement hit a point of the data job: a fixed prism, not the machine's.
    bool IsWrongPrism(const SDI::TPSMeasDataC& oMeas) const;
    /// Logs a circle reading that jumped since the one before.
    void CheckHzSkip(double dHz);
    void OnCompensatorStatus(int nStatus);
    void OnCompensatorTimeout();
    void CreateMeasJob();
    TrackingSupervisionC::SettingsC GetSupervisionSettings() const;

    /// Shared by count with the settings screen.
    UTL::RefPtrC<ConfigModelC> m_poConfig{new ConfigModelC};
    ConfigModelC& m_oConfig = *m_poConfig;
    SerialPortsC m_oPorts{10140};
    std::unique_ptr<MachinePcC> m_poLink;
    MainTrackControllerC* m_poMainTrack = nullptr;
    int m_nState = ST_NotStarted;
    bool m_bTracking = false;
    bool m_bStopping = false;
    /// The machine computer asked for the instrument to be switched off once the application has ended.
    bool m_bSwitchOff = false;
    bool m_bPrismFound = false;
    /// The telescope turns to where the machine computer wants tracking to begin.
    bool m_bTurningToTrack = false;
    int m_nStateBeforeCheck = ST_Ready;
    /// The reflector in use when machine guidance last ended.
    StringC m_strReflectorName;
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    /// The measurement configuration as it was before tracking began.
    std::optional<SDI::TargetSettingsC> m_oTrackingSavedConfig;
    /// The first reading of a tracking has no reading before it.
    bool m_bFirstHz = true;
    double m_dLastHz = 0.0;
    std::optional<SDI::TPSMeasDataC> m_oLastMeasurement;
    std::optional<SDI::TPSMeasDataC> m_oLatestReceived;
    TrackingSupervisionC m_oSupervision{
        [this](const TrackingSampleC& oSample, bool bPredicted) { PassOn(oSample, bPredicted); },
        [this] { OnMaxDistance(); }};
    PrismAreaSearchProcedureC m_oAreaSearch{*this};
    std::unique_ptr<TiepointCheckC> m_poTiepointCheck;
    LogFileSinkC m_oLogSink{"PellockLog.txt", false};
    int m_nSubPixelTries = 0;
    SDI::PositionC m_oLastPoint;
    OBS::SubjectC m_oChanges;
    OBS::ObserverC m_oSensorObserver{this, &PellockApplC::OnSensorEvent};
    OBS::ObserverC m_oMessageObserver{this, &PellockApplC::OnModalDialogMessage};
    OBS::ObserverC m_oConfigObserver{this, &PellockApplC::OnConfigEvent};
    UTL::TimerC m_oSearchDelay{[this] { OnSearchDelayOver(); }};
    UTL::TimerC m_oSubPixelTimer{[this] { OnSubPixelTimer(); }};
    UTL::TimerC m_oCompensatorTimer{[this] { OnCompensatorTimeout(); }};
    bool m_bCompensatorTimedOut = false;
};

} // namespace PLK
