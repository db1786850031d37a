#pragma once

#include "GUI_Application.hpp"
#include "PLK_LogFile.hpp"
#include "PLK_SerialPorts.hpp"
#include "PLK_TrackingSupervision.hpp"
#include "PLK_TrackingView.hpp"
#include "SDI_TpsData.hpp"
#include "ZPH_ComLink.hpp"
#include "ZPH_TPS_PrismAreaSearch.hpp"
#include "ZPH_TPS_Resection.hpp"
#include "ZPH_TPS_Texts.hpp"

#include <memory>

namespace ZPH::TPS {

/// What the application is doing, as the GNSS side is told it.
enum StateT { ST_NotReady = 0, ST_Ready = 3, ST_Tracking = 5, ST_Busy = 6 };

/// What the GNSS side sets and the next start finds again: the reflector height and the range of horizontal distances
/// in which the prism is to be, in metres.
struct SettingsC {
    double dReflectorHeight = 0.0;
    std::uint16_t unMinimumRange = 10;
    std::uint16_t unMaximumRange = 250;
    bool bLogging = false;
    /// From the settings file "zphs.ini" on the card alone: tracking takes up the prism by itself, and the
    /// instrument aims to a fraction of a pixel.
    bool bAutoTracking = false;
    bool bSubpixel = true;

    /// The archive's values, then the file's switches.
    static SettingsC Load();
    static SettingsC LoadArchive();
    bool Store() const;
};

/// The two switches of the settings file's text: lines of "key=value", of which "Subpixel" and "AutoTracking" count,
/// on for "true". Only the first 256 bytes are read; a carriage return that ends a line is no part of its value.
void ReadSettingsText(std::string_view strText, bool& bSubpixel, bool& bAutoTracking);

class ApplicationC;

/// Which way a search all round turns to reach the target soonest: right where the target lies less than a half turn
/// clockwise of the current direction (instrument Hz, radians), left otherwise.
bool TurnsRightTowards(const SDI::SetupDataC& oSetup, const SDI::PositionC& oTarget, double dCurrentHz);

/// Whether a search after a lost lock turns towards the GNSS receiver's position rather than the last tracked point:
/// only with a GNSS side in the peer table and a station from a resection, which puts the two in one frame.
bool SearchesTowardsGnss(int nPeerMode, std::uint16_t unStationState);

/// Whether the GNSS side hears of this error of the instrument that ended tracking: it knows the errors 2 to 25 but 22.
bool TellsGnssOfTrackingError(int nError);

/// The top of the link to the GNSS side: it takes each received message and answers each command once.
class ComInterfaceC : public ZPH::ComLinkC {
public:
    explicit ComInterfaceC(ApplicationC& oApplication) : m_oApplication(oApplication) {}

    bool SendEvent(std::uint16_t unId);
    bool SendTrackingData(const TrackingDataC& oData);
    bool SendStationChanged(std::uint16_t unCode);
    bool SendResectionResult(ResectionResultT eResult);
    /// A message that the controller shows, for the GNSS side.
    bool SendInstrumentMessage(std::uint8_t ucKind, std::uint32_t ulNumber, const StringC& strText);
    /// An error of the instrument, for the GNSS side: its kind, number and value.
    bool SendSensorError(std::uint16_t unKind, std::uint16_t unError, std::uint32_t ulValue);
    /// Asks the GNSS side how accurate its positions are; the answer comes later.
    bool RequestResectionAccuracy();
    /// Asks the GNSS side where it is, and waits up to a second for the answer. Without a GNSS side in the peer table
    /// nothing is asked, and the position is not valid.
    ZPH::GpsPositionC QueryGpsPosition();

protected:
    void ProcessMsg(PLK::ComMessageC& oMessage) override;
    /// Nothing waits here for the GNSS side.
    bool AskRetry() override { return false; }

private:
    struct CommandC;

    void InterpretCommand(const PLK::ComMessageC& oCommand);
    /// Answers MID_TPS_E_MessageUnknown.
    void InterpretUnknown(const PLK::ComMessageC& oCommand);
    /// The instrument's measuring settings; false for a command that is none of them.
    bool InterpretSettingsCommand(const PLK::ComMessageC& oCommand);
    void InterpretGetSetupResults(const PLK::ComMessageC& oCommand);
    void InterpretSetBenchingHeight(const PLK::ComMessageC& oCommand);
    void InterpretCalcResection(const PLK::ComMessageC& oCommand);
    void InterpretSetLogging(const PLK::ComMessageC& oCommand);
    void InterpretDeleteLogFile(const PLK::ComMessageC& oCommand);
    void InterpretDownloadLogFile(const PLK::ComMessageC& oCommand);
    /// Reads the next block of the log, as long as the buffer, from the read position.
    bool ReadLogBlock(std::vector<std::uint8_t>& aBytes);
    bool Answer(ComTPSMessageC& oAnswer);
    bool AnswerId(const PLK::ComMessageC& oCommand, std::uint16_t unId);
    bool AnswerOk(const PLK::ComMessageC& oCommand);
    /// MID_TPS_E_StateFailure with the state, unless it is the one wanted.
    bool RefuseUnlessState(const PLK::ComMessageC& oCommand, int nState);
    bool RefuseUnlessStates(const PLK::ComMessageC& oCommand, std::initializer_list<int> anStates);

    ApplicationC& m_oApplication;
    /// The download of the log in blocks: the next block that may be asked for, and where it begins.
    int m_nNextBlock = 0;
    int m_nBlockCount = 0;
    std::uint64_t m_ulFileSize = 0;
    std::uint64_t m_ulReadPosition = 0;
};

/// The total-station side of the combined operation: the GNSS receiver commands the total station over a serial link
/// and receives the prism's position while it tracks.
class ApplicationC : public GUI::ApplicationC, public PLK::TrackingSourceI, private PLK::AreaSearchHostI {
public:
    ApplicationC();
    ~ApplicationC() override;

    int GetState() const;
    const SettingsC& GetSettings() const { return m_oSettings; }
    /// Stores them and gives the instrument the reflector height; false, with nothing changed, when they cannot be
    /// stored, and false when the instrument does not take the height, which they keep.
    bool SetSettings(const SettingsC& oSettings);
    const OBS::SubjectC& GetChanges() const override { return m_oChanges; }
    const PLK::ComLinkC* GetPeerLink() const override { return m_poLink.get(); }
    StringC DescribeState() const override;
    void NotifyChanged() const { m_oChanges.Notify(); }
    ComInterfaceC* GetLink() const { return m_poLink.get(); }
    PLK::SerialPortsC& GetPorts() { return m_oPorts; }

    bool StartTracking();
    bool StopTracking();
    /// Whether tracking starts by itself, every 7 s while it is off; the settings file gives it at the start, a
    /// start of tracking by the GNSS side for this run, and every stop asked for switches it off.
    void SetAutoTracking(bool bOn);
    bool IsTracking() const { return m_bTracking; }
    const std::optional<SDI::TPSMeasDataC>& GetLastMeasurement() const override { return m_oLastMeasurement; }
    const SDI::PositionC& GetLastPoint() const override { return m_oLastPoint; }
    /// -1 nearer than the operating range, 1 beyond it, 0 within it or not tracking.
    int GetRangeAlarm() const { return m_nRangeAlarm; }
    /// Ends the application; with bSwitchOff the instrument is switched off as it ends.
    void StopApplication(bool bSwitchOff = false);
    /// Turns the telescope; the GNSS side hears when it is there. The state is 6 meanwhile.
    bool PositTelescope(double dHz, double dV);
    /// To a point, east, north and height.
    bool PositTelescopeTo(double dEast, double dNorth, double dHeight);

    /// How the station was last changed: 0x2222 by a resection of this side, 0x0020 by a benching height, or what
    /// the GNSS side announced.
    std::uint16_t GetStationStateCode() const { return m_unStationState; }
    void SetStationStateCode(std::uint16_t unCode) { m_unStationState = unCode; }
    /// Moves the station's height so that the prism, as last measured, stands at this height.
    bool SetBenchingHeight(double dHeight);
    CalcResectionC& GetResection() { return m_oResection; }
    /// Resects from the points held, applies a good result and tells the GNSS side.
    void ComputeResection();

    /// A search of the GNSS side's kind (8, 9, 11 to 14); false for another kind.
    bool SearchPrism(int nKind);
    /// The way a search all round turns, from the direction of the last measurement: towards the GNSS side's position
    /// where a GNSS side is in the peer table and a resection has set the station, else towards the last position
    /// tracked. False without a measurement that has a direction.
    bool GetSearchDirection(bool& bTurnRight, double& dCurrentHz);
    bool IsSearching() const;
    /// A search has ended with this exit code: a prism found is tracked, else the GNSS side hears so and the
    /// telescope turns back to where the search began.
    void OnSearchClosed(int nExitCode);

    /// Switches the protocol log on or off; nothing happens when it already is.
    void SetLogging(bool bOn);
    StringC GetLogPath() const { return m_oLogSink.GetPath(); }

    static constexpr std::uint16_t STATION_BY_RESECTION = 0x2222;
    static constexpr std::uint16_t STATION_BY_BENCHING = 0x0020;

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnSensorEvent(int nCode, int nValue);
    /// The station is to come from the GNSS side's positions: the point that a set-up stored for the station in the
    /// measurement job is flagged as deleted. False without a job or a station name, or when the job cannot be written.
    bool RemoveStationPointFromJob();
    /// The prism of the GNSS side's pole joins the instrument's table once.
    void AddPolePrism();
    /// Tracking ends with the instrument, and the surveyor and the GNSS side are told.
    void OnPowerChanged(bool bOn);
    /// Passes a message that the controller shows on to the GNSS side.
    void OnModalDialogMessage(int nCode, int nValue);
    /// Tracking has failed with this error of the instrument: a lost lock is searched for, and the GNSS side hears of
    /// the others.
    void OnTrackingFailed(int nError);
    /// Tracking has ended by itself: the GNSS side hears so.
    void EndTracking();
    void PassOn(const PLK::TrackingSampleC& oSample, bool bPredicted);
    void CheckRange(double dHorizontal);
    void SendRangeAlarm();
    void OnAutoStartTimer();
    void OnLockLost();
    void StopMeasurement() override { StopTracking(); }
    void StartWindowSearch() override;
    void StartAreaSearch(const PLK::SearchLimitsC& oLimits) override;
    void Start360Search() override;
    void SendSearchEvent(SearchEventT eKind) override;
    void SendPrismNotFound() override { m_poLink->SendEvent(MID_TPS_V_PrismNotFound); }
    void RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch);

    std::unique_ptr<ComInterfaceC> m_poLink;
    SettingsC m_oSettings;
    bool m_bActive = false;
    bool m_bTracking = false;
    bool m_bTurning = false;
    bool m_bPrismFound = false;
    bool m_bStopping = false;
    bool m_bSwitchOff = false;
    int m_nRangeAlarm = 0;
    std::uint16_t m_unStationState = 0;
    CalcResectionC m_oResection;
    PLK::LogFileSinkC m_oLogSink{"ZephlinLog_TPS.txt", true};
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    std::optional<SDI::TPSMeasDataC> m_oLatestReceived;
    std::optional<SDI::TPSMeasDataC> m_oLastMeasurement;
    SDI::PositionC m_oLastPoint;
    OBS::SubjectC m_oChanges;
    OBS::ObserverC m_oSensorObserver{this, &ApplicationC::OnSensorEvent};
    OBS::ObserverC m_oMessageObserver{this, &ApplicationC::OnModalDialogMessage};
    PLK::TrackingSupervisionC m_oSupervision{
        [this](const PLK::TrackingSampleC& oSample, bool bPredicted) { PassOn(oSample, bPredicted); }, [] {}};
    UTL::TimerC m_oRangeTimer{[this] { SendRangeAlarm(); }};
    UTL::TimerC m_oAutoStart{[this] { OnAutoStartTimer(); }};
    PLK::SerialPortsC m_oPorts{APPLICATION};
    AreaSearchC m_oAreaSearch{*this};
    class TrackingControllerC* m_poTracking = nullptr;
};

} // namespace ZPH::TPS
