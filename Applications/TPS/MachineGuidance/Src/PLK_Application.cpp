/*
 * Runs machine guidance: it prepares the instrument, tracks the machine's prism and passes
 * measurements, searches and messages to the machine computer. Sensor events enter at
 * OnSensorEvent; while tracking, distances go to the supervision, and PassOn turns its samples
 * into the tracking data that is sent. A lost prism ends tracking and leads, perhaps after a
 * delay, to a search whose outcome in OnSearchClosed starts tracking again or turns the telescope
 * back. Configurations are saved in two layers, one for the application and one for tracking, and
 * must be restored in reverse order.
 */
#include "PLK_Application.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "ODM_Error.hpp"
#include "ODM_Point.hpp"
#include "PLK_MainTrack.hpp"
#include "PLK_Texts.hpp"
#include "PLK_TiepointCheck.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace PLK {
namespace {

constexpr int CTL_MainTrack = 1;
// One gon in radians, about 0.0157; the smallest width and height of a given search window.
constexpr double GON = MAT::PI / 200.0;
// With SUBPIXEL_TRIES the switch is tried for about 2 s: once at once, then at ten timer ticks 200
// ms apart.
constexpr int SUBPIXEL_RETRY_MS = 200;
constexpr int SUBPIXEL_TRIES = 10;
constexpr int COMPENSATOR_REPEAT_MS = 10000;

// Set when the application is activated, not when it is constructed, so Get() gives null until
// then.
PellockApplC* s_poRunning = nullptr;

} // namespace

PellockApplC::PellockApplC() : ApplicationC(APPLICATION) {}

// Clears the running instance only if it is this one. The log is switched off last, after the
// shutdown event has gone out over the link.
PellockApplC::~PellockApplC()
{
    if (s_poRunning == this)
        s_poRunning = nullptr;
    if (m_poLink)
        m_poLink->SendPellockShutdown();
    m_oLogSink.Switch(false);
}

PellockApplC* PellockApplC::Get()
{
    return s_poRunning;
}

// The link is created before the main controller. The base class owns the controller;
// m_poMainTrack only points to it.
void PellockApplC::OnInitialize()
{
    m_poLink = std::make_unique<MachinePcC>(*this);
    m_poMainTrack = AddController(CTL_MainTrack, std::make_unique<MainTrackControllerC>(*this));
}

// Creates the measurement job only if none of that name exists, so a job from an earlier run is
// kept and filled further.
void PellockApplC::CreateMeasJob()
{
    const CPI::DeviceT eDevice = QAF::AppSystemInfoC::Instance()->GetJobDevice(QAF::AppSystemInfoC::JM_MeasJob);
    try {
        // The job names the instrument that made it.
        if (QAF::FindJob(eDevice, ODM::DbJobC::JSK_Survey, wszMEAS_JOB_NAME).IsEmpty())
            QAF::CreateJob(eDevice,
                           {.strName = wszMEAS_JOB_NAME, .strCreator = TPI::Sensor()->GetInstrumentInfo().strSerial});
    } catch (const ODM::DbErrorC& oError) {
        // Machine guidance goes on without it, and the surveyor learns why.
        QAF::ShowDbError(oError, QAF::MSG_Silent);
        GUI::ShowError(UTL::Format(M_MEAS_JOB_FAILED, wszMEAS_JOB_NAME, oError.GetText()), QAF::MSG_DatabaseError);
    }
}

// The order matters: configuration and ports are loaded before they are used, the instrument's
// configuration is saved before it is altered, and the sensor observer is attached only once the
// altered configuration is in place.
void PellockApplC::OnActivate()
{
    s_poRunning = this;
    CreateMeasJob();
    m_oConfig.Load();
    m_oPorts.Load();
    m_oPorts.Apply();
    UpdateTiePoint();
    // Attached after loading, so the log is switched by hand on the next line and the subpixel
    // mode further down, rather than by an event.
    m_oConfigObserver.Attach(m_oConfig.GetSubject());
    SwitchLog();
    // The surveyor's own configuration; OnLeave gives it back.
    m_oSavedConfig = TPI::Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = *m_oSavedConfig;
    oConfig.eEdmKind = SDI::TargetSettingsC::EK_IR;
    oConfig.eAimMode = SDI::TargetSettingsC::AM_Lock;
    oConfig.dReflectorHeight = 0.0;
    // The machine prism joins the instrument's table, and the reflector of the last run is taken again.
    std::vector<SDI::ReflectorC> aoReflectors = TPI::Sensor()->GetReflectorList();
    // If the instrument refuses the extended table, its own list is read again, so that the
    // selection below works with reflectors that it really has.
    if (AddMachinePrism(aoReflectors) && !TPI::Sensor()->SetReflectorList(aoReflectors))
        aoReflectors = TPI::Sensor()->GetReflectorList();
    m_strReflectorName = LoadReflectorName();
    SelectReflector(oConfig, aoReflectors, m_strReflectorName);
    TPI::Sensor()->SetMeasConfig(oConfig);
    m_oSensorObserver.Attach(TPI::Sensor()->GetSubject());
    m_oMessageObserver.Attach(GUI::GetMessageSubject());
    SetActiveController(CTL_MainTrack);
    SetState(ST_Ready);
    if (m_oConfig.GetSubpixelUse())
        SwitchSubPixel();
    // Nobody may listen yet: the event is lost then, as the machine computer's first command finds the link.
    m_poLink->SendPellockStartup();
    // OK on the settings then stores the sound values; the start names those that took their defaults.
    if (!m_oConfig.GetReplaced().empty())
        m_oConfig.SetChanged();
    m_oConfig.ForgetReplaced();
}

void PellockApplC::OnResume()
{
    // What covered machine guidance may have changed the reflector height; the machine's prism has none. A check of
    // the tie point uses the set-up's own.
    if (m_nState == ST_TiepointCheck)
        return;
    SDI::TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
    // The configuration is written only if the height differs from zero; otherwise the instrument
    // is left alone.
    if (oConfig.dReflectorHeight == 0.0)
        return;
    oConfig.dReflectorHeight = 0.0;
    TPI::Sensor()->SetMeasConfig(oConfig);
}

// Undoes OnActivate. Tracking stops first, while the link's ports are still held, because its end
// is sent to the machine computer and because it restores the configuration from before tracking.
// Only then may the surveyor's configuration follow; the other way round, the one for machine
// guidance would stay in the instrument.
void PellockApplC::OnLeave(int /*nExitCode*/)
{
    // Cleared so that the end of a turn still under way cannot start tracking.
    m_bTurningToTrack = false;
    StopTracking();
    m_oSearchDelay.Stop();
    m_oSubPixelTimer.Stop();
    m_poTiepointCheck.reset();
    m_oSensorObserver.DetachAll();
    m_oMessageObserver.DetachAll();
    m_oConfigObserver.DetachAll();
    // Subpixel mode is switched off only in the ready state, the same condition under which
    // OnSubPixelTimer switches it.
    if (TPI::Sensor()->IsSubPixelOn() && TPI::Sensor()->GetAutomationState() == TPI::AS_Ready)
        TPI::Sensor()->SetSubPixel(false);
    // Read before the surveyor's configuration returns, since after that the instrument would name
    // the surveyor's reflector. The member takes the new name only if storing it worked.
    if (const StringC strInUse = TPI::Sensor()->GetMeasConfig().strReflector; strInUse != m_strReflectorName)
        m_strReflectorName = StoreReflectorName(strInUse) ? strInUse : m_strReflectorName;
    // The exchange empties the saved configuration, so it is given back once and a second call
    // writes nothing.
    if (m_oSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
    // m_bSwitchOff is set by StopApplication for a shutdown of the instrument and survives only if
    // the close was accepted.
    if (m_bSwitchOff && TPI::Sensor()->GetPowerState() == 1)
        TPI::Sensor()->SwitchOff();
    m_oPorts.Release();
}

void PellockApplC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    // Quit is passed on as quit; every other exit code of a controller closes the application as
    // continue.
    Close(nExitCode == GUI::EC_KEY_QUIT ? GUI::EC_KEY_QUIT : GUI::EC_KEY_CONT);
}

void PellockApplC::OnConfigEvent(int nEvent, int /*nValue*/)
{
    if (nEvent == ConfigModelC::EV_LogChanged)
        SwitchLog();
    else if (nEvent == ConfigModelC::EV_SubpixelChanged)
        SwitchSubPixel();
}

void PellockApplC::SwitchLog()
{
    m_oLogSink.Switch(m_oConfig.GetPellockLog());
}

// Begins a fresh series of tries. The first is made at once, and the timer runs only if it does
// not succeed.
void PellockApplC::SwitchSubPixel()
{
    m_oSubPixelTimer.Stop();
    m_nSubPixelTries = 0;
    OnSubPixelTimer();
}

// One try to bring the instrument to the configured subpixel mode; it reads the setting anew each
// time, so a change between tries counts. The series ends on success or when the tries are used
// up.
void PellockApplC::OnSubPixelTimer()
{
    // The instrument takes the switch only while it holds no prism and does not turn.
    const TPI::AutomationStateT eState = TPI::Sensor()->GetAutomationState();
    TRACE_DETAIL("SetSubPixel AutomationState=%d\n", static_cast<int>(eState));
    if (eState == TPI::AS_Ready) {
        const TPI::ErrorT eResult = TPI::Sensor()->SetSubPixel(m_oConfig.GetSubpixelUse());
        TRACE_DETAIL("SetSubPixel(%d) RetCode=%d\n", m_oConfig.GetSubpixelUse() ? 1 : 0, static_cast<int>(eResult));
        if (eResult == TPI::ERR_None) {
            m_oSubPixelTimer.Stop();
            return;
        }
    }
    // Counted after the try, so the eleventh call still attempts the switch before giving up.
    if (++m_nSubPixelTries > SUBPIXEL_TRIES) {
        m_oSubPixelTimer.Stop();
        return;
    }
    // Outside tracking the prism is released, so that the instrument can become ready for the next
    // try. During tracking the lock is left alone and the tries merely wait.
    if (!m_bTracking)
        QTF::LockOut();
    if (!m_oSubPixelTimer.IsRunning())
        m_oSubPixelTimer.Start(SUBPIXEL_RETRY_MS, SUBPIXEL_RETRY_MS);
}

// The state is partly derived: tracking comes from its flag and goes first, then a tie-point check
// or an open dialog, then what the instrument is doing. A turn or search is reported as busy
// whoever began it, so the check and the dialog must be tested before it.
int PellockApplC::GetState() const
{
    if (m_bTracking)
        return ST_Tracking;
    if (m_nState == ST_TiepointCheck || m_nState == ST_Dialog)
        return m_nState;
    const TPI::AutomationStateT eState = TPI::Sensor()->GetAutomationState();
    if (eState == TPI::AS_Turning || eState == TPI::AS_Searching)
        return ST_Busy;
    return m_nState;
}

void PellockApplC::SetState(int nState)
{
    // Tracking is not stored, because GetState takes it from m_bTracking; stored here, it would
    // outlast the end of tracking.
    m_nState = nState == ST_Tracking ? ST_Ready : nState;
    m_oChanges.Notify();
}

// The order of the tests is the priority of the texts. An instrument that is off hides everything
// else, and a prism beyond the distance limit is named even while tracking goes on.
StringC PellockApplC::DescribeState() const
{
    if (!TPI::Sensor()->IsAvailable())
        return LinkTexts::V_INSTRUMENT_OFF;
    if (IsBeyondDistanceLimit())
        return V_BEYOND_LIMIT;
    if (IsSearching())
        return V_SEARCHING;
    switch (GetState()) {
    case ST_Tracking: return V_TRACKING;
    case ST_Busy: return V_BUSY;
    case ST_TiepointCheck: return V_CHECKING;
    case ST_Dialog: return V_DIALOG;
    default: return V_READY;
    }
}

void PellockApplC::StartAutomaticSearch()
{
    m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, false);
    m_oAreaSearch.Start();
}

bool PellockApplC::IsSearching() const
{
    return m_poMainTrack && m_poMainTrack->IsSearching();
}

// Gives a copy of the settings; StartTracking hands it over, so the supervision begins with the
// values valid at that moment.
TrackingSupervisionC::SettingsC PellockApplC::GetSupervisionSettings() const
{
    return {.bPredictionUse = m_oConfig.m_bPredictionUse,
            .nPredictionSize = m_oConfig.m_nPredictionSize,
            .nPredictionDegree = m_oConfig.m_nPredictionDegree,
            .dMaxDistance = m_oConfig.m_dMaxDistance,
            .bRateReduction = m_oConfig.m_bMeasRateReduction};
}

// Succeeds without doing anything if tracking already runs, and then sends no event. Otherwise it
// switches to synchronised tracking with lock and resets what belongs to one tracking run. With
// bAnnounce false the machine computer gets no started event from here.
bool PellockApplC::StartTracking(bool bAnnounce)
{
    if (m_bTracking)
        return true;
    m_oSearchDelay.Stop();
    m_oLastMeasurement.reset();
    // Kept locally until the instrument has started, so that a failed start can put it back and
    // m_oTrackingSavedConfig is set only for a run that EndTracking will end.
    const SDI::TargetSettingsC oBefore = TPI::Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = oBefore;
    oConfig.eEdmKind = SDI::TargetSettingsC::EK_IR;
    oConfig.eEdmMode = SDI::TargetSettingsC::EM_SyncedTracking;
    oConfig.eAimMode = SDI::TargetSettingsC::AM_Lock;
    TPI::Sensor()->SetMeasConfig(oConfig);
    if (!TPI::Sensor()->StartTracking()) {
        TPI::Sensor()->SetMeasConfig(oBefore);
        return false;
    }
    m_bTracking = true;
    // Reset for each run: the first distance is again checked for a wrong prism and reported, and
    // the first circle reading has nothing to be compared with.
    m_bPrismFound = false;
    m_bFirstHz = true;
    m_oTrackingSavedConfig = oBefore;
    m_oLatestReceived.reset();
    m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, false);
    m_oSupervision.Start(GetSupervisionSettings());
    // A compensator that is already out of range may send no further event, so its state is asked
    // for here and the timeout begins with tracking. No inclination at all counts as switched off.
    const std::optional<SDI::InclinationC> oInclination = TPI::Sensor()->GetInclination();
    if (!oInclination || oInclination->eStatus != SDI::InclinationC::CS_InRange)
        OnCompensatorStatus(oInclination ? oInclination->eStatus : SDI::InclinationC::CS_Off);
    m_oChanges.Notify();
    if (bAnnounce)
        m_poLink->SendTrackingStarted();
    return true;
}

// Turns the telescope to a grid position and returns while it still turns; OnTurnToTrackEnded
// starts tracking. False means that no turn has begun: tracking or such a turn is already under
// way, the direction cannot be computed, or the instrument refuses.
bool PellockApplC::StartTrackingAtPos(const GridC& oPosition)
{
    if (m_bTracking || m_bTurningToTrack)
        return false;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // The prism stands at the reflector height above the position.
    const double dEast = oPosition.dEast - oSetup.oStation.dEast;
    const double dNorth = oPosition.dNorth - oSetup.oStation.dNorth;
    // Height of the prism above the telescope's axis. With the position at 101.5, reflector height
    // 0, station height 100 and instrument height 1.5 the rise is 0, which gives a zenith angle of
    // a right angle below.
    const double dRise = oPosition.dHeight + TPI::Sensor()->GetMeasConfig().dReflectorHeight - oSetup.oStation.dHeight -
                         oSetup.dInstrumentHeight;
    const double dHorizontal = std::hypot(dEast, dNorth);
    // A position in the telescope's own centre has no direction. Straight above or below it, only
    // the horizontal distance is zero, and that is allowed.
    if (!std::isfinite(dHorizontal) || !std::isfinite(dRise) || (dHorizontal == 0.0 && dRise == 0.0))
        return false;
    m_oSearchDelay.Stop();
    // East comes first in atan2 because a bearing counts from north towards east: 10 m east and 10
    // m north give an eighth of a circle. The setup turns the bearing into a circle reading. The
    // second angle counts from the zenith, hence horizontal distance over rise.
    if (!TPI::Sensor()->StartTurn(oSetup.ToHz(std::atan2(dEast, dNorth)), std::atan2(dHorizontal, dRise)))
        return false;
    m_bTurningToTrack = true;
    m_oChanges.Notify();
    return true;
}

// Returns true if the event ended the turn that StartTrackingAtPos began, so that the caller
// handles it no further. Ends of other turns, such as the one back after a search, give false and
// start no tracking.
bool PellockApplC::OnTurnToTrackEnded(int nCode, int nValue)
{
    if (!m_bTurningToTrack || (nCode != TPI::SensorC::EV_TurnDone && nCode != TPI::SensorC::EV_Failed))
        return false;
    m_bTurningToTrack = false;
    m_oChanges.Notify();
    if (nCode == TPI::SensorC::EV_Failed)
        QTF::MeasErrorHandlerC::GetActive().HandleError(nValue, QTF::MeasErrorHandlerC::EK_Error, 0);
    else if (!StartTracking())
        GUI::ShowError(M_TRACKING_FAILED, MSG_TrackingFailed);
    return true;
}

// Common end of tracking, whether it was stopped or the instrument failed; it does not stop the
// instrument itself. The flag is cleared first, so the observers and the searches that follow see
// tracking as over.
void PellockApplC::EndTracking()
{
    m_bTracking = false;
    m_oCompensatorTimer.Stop();
    m_bCompensatorTimedOut = false;
    m_oSupervision.Stop();
    // The instrument measures again as it did before tracking.
    if (m_oTrackingSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oTrackingSavedConfig, std::nullopt));
    if (m_poLink)
        m_poLink->SendTrackingStopped();
    m_oChanges.Notify();
}

// Returns true in every case, also when nothing was running. The instrument is stopped before
// EndTracking changes its configuration.
bool PellockApplC::StopTracking()
{
    if (!m_bTracking)
        return true;
    TPI::Sensor()->Stop();
    EndTracking();
    return true;
}

void PellockApplC::OnModalDialogMessage(int nCode, int /*nValue*/)
{
    if (nCode != GUI::EV_MessageShown || !m_poLink)
        return;
    // The wait for the machine computer's answer, and the question what to do when none came, are about the
    // machine computer itself: they are not passed on, so that they come between no command and its answer.
    const std::optional<GUI::ShownMessageC> oMessage = GUI::GetShownMessage();
    if (oMessage && oMessage->nNumber != MSG_Waiting && oMessage->nNumber != MSG_NoAnswer)
        m_poLink->SendInstrumentMessage(static_cast<std::uint8_t>(oMessage->eKind),
                                        static_cast<std::uint32_t>(oMessage->nNumber), oMessage->strText);
}

// The order of the tests decides who gets an event. Power changes count at any time, then comes
// the turn towards a tracking position, and everything after that is dropped unless tracking runs.
void PellockApplC::OnSensorEvent(int nCode, int nValue)
{
    if (nCode == TPI::SensorC::EV_PowerChanged) {
        OnPowerChanged(nValue != 0);
        return;
    }
    if (OnTurnToTrackEnded(nCode, nValue))
        return;
    if (!m_bTracking)
        return;
    if (nCode == TPI::SensorC::EV_Compensator) {
        OnCompensatorStatus(nValue);
        return;
    }
    if (nCode == TPI::SensorC::EV_Failed) {
        // Tracking must be over before the failure is handled: with a search delay of 0,
        // OnLockLost goes straight to OnSearchDelayOver, which does nothing while m_bTracking is
        // set.
        EndTracking();
        if (nValue == TPI::ERR_LockLost) {
            OnLockLost();
        } else if (nValue == TPI::ERR_NoPrism) {
            m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, false);
            m_oAreaSearch.Start();
        } else {
            // What failed reaches the machine computer as the message that the surveyor sees.
            QTF::MeasErrorHandlerC::GetActive().HandleError(nValue, QTF::MeasErrorHandlerC::EK_Error, 0);
        }
        return;
    }
    if (nCode != TPI::SensorC::EV_Distance)
        return;
    // For a distance event the value is the handle of the measurement. One without usable angles
    // is ignored, but one with angles and no distance goes on to the supervision.
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nValue);
    if (!oMeas || !HasTrackingAngles(*oMeas))
        return;
    // Must be set before the supervision gets the sample, because PassOn builds its measurement on
    // this one and sends nothing without it.
    m_oLatestReceived = oMeas;
    const bool bWithDistance = oMeas->HasDistance();
    if (!bWithDistance)
        TraceInvalidMeasurement(*oMeas);
    // True only for the first distance of a tracking run. The distance is tested first, so a
    // measurement of angles alone does not use up the flag.
    if (bWithDistance && !std::exchange(m_bPrismFound, true)) {
        if (IsWrongPrism(*oMeas)) {
            m_poLink->SendWrongPrism();
            GUI::ShowStatus(M_WRONG_PRISM);
            m_oAreaSearch.Start();
            return;
        }
        m_poLink->SendPrismFound(true);
    }
    if (bWithDistance)
        CheckHzSkip(oMeas->dHz);
    m_oSupervision.OnMeasurement(ToTrackingSample(*oMeas), bWithDistance);
}

void PellockApplC::OnPowerChanged(bool bOn)
{
    // The changes for an instrument that has gone off: the last measurement is dropped, a pending
    // turn or search delay is forgotten, and tracking is ended before the surveyor is told.
    if (!bOn) {
        // What the screen shows is the instrument's: switched off, it measures nothing.
        m_oLastMeasurement.reset();
        m_oLastPoint = {};
    }
    m_oChanges.Notify();
    if (bOn)
        return;
    // Otherwise a late event could take the turn for ended and start tracking.
    m_bTurningToTrack = false;
    m_oSearchDelay.Stop();
    if (!m_bTracking)
        return;
    EndTracking();
    // Shown, it goes to the machine computer too.
    GUI::ShowError(LinkTexts::M_INSTRUMENT_OFF, LinkTexts::MSG_InstrumentOff);
}

// Compares each reading with the one before and changes nothing in the tracking. The limit is 30
// degrees; the first reading of a run is only remembered.
void PellockApplC::CheckHzSkip(double dHz)
{
    // A jump of the circle reading between two measurements, more than a machine can move, is only logged.
    constexpr double BIG_SKIP = MAT::PI / 6.0;
    if (!std::exchange(m_bFirstHz, false) && std::abs(MAT::AngleDifference(dHz, m_dLastHz)) > BIG_SKIP)
        TRACE_DETAIL("Warning: Big Hz skip (HzLast=%f HzCurr=%f)\n", m_dLastHz, dHz);
    m_dLastHz = dHz;
}

// A prism counts as wrong if it stands on a known point of the data job, where a fixed prism would
// be and not the machine's. Only the nearest point with plan coordinates matters, and heights are
// not compared. Measured 0.03 m east and 0.04 m north of it, the prism is 0.05 m away and is wrong
// with a tolerance of 0.10 m. Without a job, a position or a readable database the answer is
// false, and tracking goes on.
bool PellockApplC::IsWrongPrism(const SDI::TPSMeasDataC& oMeas) const
{
    const ODM::DbDatabaseC oJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DataJob);
    const SDI::PositionC oMeasured = TPI::Sensor()->GetPoint(oMeas);
    if (!oJob || !oMeasured.HasPlan())
        return false;
    try {
        ODM::PointFilterC oFilter;
        oFilter.bNeedsPlan = true;
        const ODM::PointRefC oNearest = ODM::FindNearestPoint(oJob, oMeasured, oFilter);
        if (!oNearest)
            return false;
        const SDI::PositionC oKnown = oNearest.GetGridPosition();
        return std::hypot(oKnown.dEast - oMeasured.dEast, oKnown.dNorth - oMeasured.dNorth) <=
               m_oConfig.m_dWrongPrismTolerance;
    } catch (const ODM::DbErrorC&) {
        return false;
    }
}

// Any status other than in range starts the timeout; a return to the range stops it. The machine
// computer hears of the recovery only if it was told of a timeout before.
void PellockApplC::OnCompensatorStatus(int nStatus)
{
    static constexpr const char* NAMES[] = {"Off", "In range", "Tilt", "Old values", "Out of range"};
    const bool bInRange = nStatus == SDI::InclinationC::CS_InRange;
    TRACE_DETAIL("New compensator status: %d - %d - %s\n", bInRange ? 1 : 0, nStatus,
                 nStatus >= 0 && nStatus < static_cast<int>(std::size(NAMES)) ? NAMES[nStatus] : "Invalid");
    if (bInRange) {
        m_oCompensatorTimer.Stop();
        if (std::exchange(m_bCompensatorTimedOut, false))
            m_poLink->SendCompStatus();
        return;
    }
    // The setting is in minutes: 0.5 gives 30000 ms. The limits keep the timer above zero and the
    // value within 32 bits.
    const double dMs = m_oConfig.m_dCompTimeout * 60000.0;
    m_oCompensatorTimer.Start(static_cast<std::int32_t>(std::clamp(dMs, 1.0, 1e9)), COMPENSATOR_REPEAT_MS);
}

void PellockApplC::OnCompensatorTimeout()
{
    m_bCompensatorTimedOut = true;
    GUI::ShowStatus(M_COMPENSATOR_TIMEOUT);
    m_poLink->SendCompUpdateTimeout();
}

// Waits the configured seconds before searching, so that a prism hidden for a moment can come
// back: 3 gives 3000 ms, and 0 searches at once.
void PellockApplC::OnLockLost()
{
    m_oSearchDelay.Stop();
    const int nDelayMs = static_cast<int>(m_oConfig.m_unSearchDelay) * 1000;
    if (nDelayMs > 0)
        m_oSearchDelay.Start(nDelayMs);
    else
        OnSearchDelayOver();
}

void PellockApplC::OnSearchDelayOver()
{
    m_oSearchDelay.Stop();
    // Tracking or a search may have begun during the delay; this search would then disturb it.
    if (m_bTracking || IsSearching())
        return;
    // The instrument sees the prism again by itself: tracking takes it up.
    if (TPI::Sensor()->IsPrismInView()) {
        StartTracking();
        return;
    }
    m_poLink->SendSearchEvent(SE_Prediction);
    // Only this search, after a lost lock, passes true here; it is also the one announced as a
    // prediction search.
    m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, true);
    m_oAreaSearch.Start();
}

void PellockApplC::StartWindowSearch()
{
    RunSearch(std::make_unique<QTF::PrismSearchControllerC>(QTF::PrismSearchC::SK_QLXWindowStatic));
}

void PellockApplC::StartAreaSearch(const SearchLimitsC& oLimits)
{
    RunSearch(std::make_unique<PrismAreaSearchControllerC>(oLimits));
}

// The main controller takes over the search and refuses it while another runs. Observers are told
// only of a search that was taken, because DescribeState then shows another text.
void PellockApplC::RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch)
{
    if (!m_poMainTrack || !m_poMainTrack->RunSearch(std::move(poSearch)))
        return;
    m_oChanges.Notify();
}

// Decides by the exit code how a search goes on: tracking with the found prism, another search
// around the telescope, or a report that nothing was found.
void PellockApplC::OnSearchClosed(int nExitCode)
{
    SetState(ST_Ready);
    if (nExitCode == GUI::EC_KEY_CONT || nExitCode == PrismAreaSearchControllerC::EC_PRISM_FOUND) {
        StartTracking();
        m_oAreaSearch.RestoreMode();
        return;
    }
    if (nExitCode == QTF::PrismSearchControllerC::EC_SEARCH_AGAIN) {
        m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, false);
        m_oAreaSearch.Start();
        return;
    }
    // Nothing found, or the surveyor cancelled: the telescope turns back to where the search began.
    m_poLink->SendPrismFound(false);
    double dHz = 0.0;
    double dV = 0.0;
    m_oAreaSearch.GetStartDirection(dHz, dV);
    // m_bTurningToTrack stays unset, so the end of this turn does not start tracking.
    TPI::Sensor()->StartTurn(dHz, dV);
}

// Ends tracking and searches in the configured area. StopTracking gives true in every case, so
// only a missing main controller makes this fail.
bool PellockApplC::SearchManual()
{
    if (!StopTracking() || !m_poMainTrack)
        return false;
    m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_Configured, false);
    m_oAreaSearch.Start();
    return true;
}

// Searches the window between two grid points as seen from the station. Tracking is stopped before
// the corners are examined, so it stays stopped even if the window is refused.
bool PellockApplC::SearchManualInWindow(const GridC& oCorner1, const GridC& oCorner2)
{
    if (!StopTracking() || !m_poMainTrack)
        return false;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    if (!oSetup.oStation.HasPlan())
        return false;
    // Height of the telescope's axis; a station without a height counts as 0.
    const double dStationHeight =
        (oSetup.oStation.HasHeight() ? oSetup.oStation.dHeight : 0.0) + oSetup.dInstrumentHeight;
    const auto Direction = [&](const GridC& oCorner, double& dHz, double& dV) {
        const double dToEast = oCorner.dEast - oSetup.oStation.dEast;
        const double dToNorth = oCorner.dNorth - oSetup.oStation.dNorth;
        const double dHorizontal = std::hypot(dToEast, dToNorth);
        // Written as a negation so that NaN is refused along with zero; a corner directly over the
        // station has no horizontal direction.
        if (!(dHorizontal > 0.0) || !std::isfinite(dHorizontal))
            return false;
        dHz = oSetup.ToHz(std::atan2(dToEast, dToNorth));
        dV = std::atan2(dHorizontal, oCorner.dHeight - dStationHeight);
        return true;
    };
    double dHz1 = 0.0;
    double dV1 = 0.0;
    double dHz2 = 0.0;
    double dV2 = 0.0;
    if (!Direction(oCorner1, dHz1, dV1) || !Direction(oCorner2, dHz2, dV2))
        return false;
    // The window must measure at least one gon both ways. Seen from 100 m that is about 1.57 m.
    if (std::abs(MAT::AngleDifference(dHz1, dHz2)) < GON || std::abs(dV1 - dV2) < GON)
        return false;
    // Only the zenith angles are sorted. The horizontal directions keep the order of the corners,
    // since across the zero of the circle the smaller number does not tell which side comes first.
    m_oAreaSearch.SetWindow({MAT::WrapAngle(dHz1), MAT::WrapAngle(dHz2), std::min(dV1, dV2), std::max(dV1, dV2)});
    m_oAreaSearch.SetMode(PrismAreaSearchProcedureC::SM_Given, false);
    m_oAreaSearch.Start();
    return true;
}

// Chooses the tie point anew. The one from the set-up wins if the data job has a point of that
// name; otherwise the first undeleted point with plan coordinates is taken. If there is no such
// point either, the fallback goes in as constructed.
void PellockApplC::UpdateTiePoint()
{
    const ODM::DbDatabaseC oJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DataJob);
    const TiepointInfoC oFromSetup = DeriveTiePointFromSetup(
        QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_MeasJob), TPI::Sensor()->GetSetup());
    bool bInDataJob = false;
    if (oFromSetup.nMode == TiepointInfoC::TM_FromSetup && oJob)
        QAF::ReadFromJob([&] { bInDataJob = !ODM::FindPoint(oJob, oFromSetup.strPointId).IsNull(); });
    if (bInDataJob) {
        m_oConfig.SetTiepoint(oFromSetup);
        return;
    }
    TiepointInfoC oFallback;
    if (oJob) {
        ODM::PointFilterC oFilter;
        oFilter.nExcludedFlags = ODM::PF_Deleted;
        oFilter.bNeedsPlan = true;
        QAF::ReadFromJob([&] {
            const std::vector<ODM::PointSummaryC> aoPoints = ODM::ReadPoints(oJob, oFilter);
            if (!aoPoints.empty())
                oFallback = {.nMode = TiepointInfoC::TM_Chosen, .strPointId = aoPoints.front().strName};
        });
    }
    m_oConfig.SetTiepoint(oFallback);
}

// Keeps the present tie point, also one the surveyor chose, as long as the data job still has it;
// only otherwise is a new one looked for.
void PellockApplC::RefreshTiePoint()
{
    const ODM::DbDatabaseC oJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DataJob);
    const TiepointInfoC& oTiepoint = m_oConfig.GetTiepoint();
    bool bThere = false;
    if (oTiepoint.nMode != TiepointInfoC::TM_None && oJob)
        QAF::ReadFromJob([&] { bThere = !ODM::FindPoint(oJob, oTiepoint.strPointId).IsNull(); });
    if (!bThere)
        UpdateTiePoint();
}

// Starts the check that the machine computer hears the result of. False means that there is no tie
// point or that the check could not start.
bool PellockApplC::StartTiepointCheck()
{
    RefreshTiePoint();
    if (m_oConfig.GetTiepoint().nMode == TiepointInfoC::TM_None)
        return false;
    // The check is created at first use and kept until OnLeave; its messages are off for all later
    // starts as well.
    if (!m_poTiepointCheck) {
        m_poTiepointCheck = std::make_unique<TiepointCheckC>(m_oConfig, [this] { OnTiepointCheckDone(); });
        m_poTiepointCheck->SetShowMessages(false);
    }
    // Both the saved state and the new one must be set before Start, because a check whose aim
    // fails ends inside that call and OnTiepointCheckDone then already restores the state.
    m_nStateBeforeCheck = m_nState;
    SetState(ST_TiepointCheck);
    // False makes the check use the tolerances of the configuration instead of given ones.
    if (m_poTiepointCheck->Start(false))
        return true;
    // A check that never began has told nobody.
    if (m_nState == ST_TiepointCheck)
        SetState(m_nStateBeforeCheck);
    return false;
}

// Also called after a check that could not measure; the result in the configuration then has
// status 0 and is sent all the same.
void PellockApplC::OnTiepointCheckDone()
{
    m_poLink->SendTiepointResults(m_oConfig.GetTiepoint(), m_oConfig.GetTiepointCheckResult());
    m_poLink->SendCompStatus();
    SetState(m_nStateBeforeCheck);
}

// Sends a sample of the supervision, measured or predicted. The latest received measurement
// supplies the base into which the sample's values are put; without one nothing is sent. The
// screen shows the same measurement and point that go out.
void PellockApplC::PassOn(const TrackingSampleC& oSample, bool bPredicted)
{
    if (!m_oLatestReceived)
        return;
    const SDI::TPSMeasDataC oMeas =
        FromTrackingSample(*m_oLatestReceived, oSample, bPredicted, TPI::Sensor()->GetSetup().dInstrumentHeight);
    m_oLastMeasurement = oMeas;
    m_oLastPoint = TPI::Sensor()->GetPoint(oMeas);
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // The machine computer gets a bearing, so the circle reading is converted with the setup;
    // zenith angle and slope distance go as they are.
    m_poLink->SendTrackingData({oSetup.ToBearing(oMeas.dHz), oMeas.dV, oMeas.dSlopeDist},
                               {m_oLastPoint.dEast, m_oLastPoint.dNorth, m_oLastPoint.dHeight});
    m_oChanges.Notify();
}

// The event goes out only during tracking, but observers are notified in any case, because the
// text of the state depends on the distance limit.
void PellockApplC::OnMaxDistance()
{
    if (m_bTracking)
        m_poLink->SendMaxDist();
    m_oChanges.Notify();
}

// Closes the application for the machine computer and answers its command afterwards, when it is
// known whether the close was accepted. A second request while the first is in progress is
// ignored.
void PellockApplC::StopApplication(bool bShutdownInstrument)
{
    if (m_bStopping)
        return;
    m_bStopping = true;
    // Set before Close, because OnLeave reads it to decide whether to switch the instrument off.
    m_bSwitchOff = bShutdownInstrument;
    const bool bClosing = Close(GUI::EC_KEY_QUIT);
    if (m_poLink)
        m_poLink->SendStoredAnswer(bShutdownInstrument ? MID_C_ShutdownInstrument : MID_C_StopPellock, bClosing);
    // After a refused close both flags fall back to false, so a later command can try again and an
    // ordinary exit does not switch the instrument off.
    m_bStopping = bClosing;
    m_bSwitchOff = m_bSwitchOff && bClosing;
}

} // namespace PLK
