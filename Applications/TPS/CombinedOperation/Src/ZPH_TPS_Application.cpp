/*
 * Runs the instrument's side of a survey shared with a GNSS receiver: it tracks a prism, turns or
 * searches on demand and reports over m_poLink. Sensor events enter at OnSensorEvent, pass through
 * m_oSupervision as samples and leave through PassOn as tracking data. The flags m_bActive,
 * m_bTurning and m_bTracking, together with a running search, make up the state that GetState
 * reports. OnInitialize must have made the link and the tracking controller before OnActivate
 * takes over the instrument; OnLeave gives it back. A lost prism leads to a search, whose end in
 * OnSearchClosed starts tracking again or turns the telescope back.
 */
#include "ZPH_TPS_Application.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "ODM_Point.hpp"
#include "PLK_LinkTexts.hpp"
#include "TPI_Sensor.hpp"
#include "ZPH_TPS_Texts.hpp"
#include "ZPH_TPS_Tracking.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace ZPH::TPS {
namespace {

constexpr int CTL_Tracking = 1;
constexpr int SETTINGS_SET = 0;
// An archive of another version is not converted: LoadArchive then returns the defaults.
constexpr std::uint32_t SETTINGS_VERSION = 4;
constexpr const char* SETTINGS_FILE = "zphs.ini";
constexpr std::size_t SETTINGS_FILE_MOST = 256;
constexpr int AUTO_START_MS = 7000;
constexpr int RANGE_REPEAT_MS = 10000;
/// The combined operation predicts with a parabola through the last 20 distances.
constexpr int PREDICTION_SIZE = 20;
constexpr int PREDICTION_DEGREE = 2;

} // namespace

// Takes two switches from lines of the form key=value. A missing key leaves its switch as the
// caller set it, but a key with a value other than "true" turns it off, and of two equal keys the
// later one counts. Case is ignored, blanks are not: "SUBPIXEL=True" switches on, while "Subpixel
// = true" yields the key "Subpixel " with a blank and is passed over.
void ReadSettingsText(std::string_view strText, bool& bSubpixel, bool& bAutoTracking)
{
    // At most 256 characters are looked at, and nothing after a zero byte. A value cut off here is
    // compared as it stands, so "AutoTracking=tr" gives false.
    strText = strText.substr(0, std::min(strText.size(), SETTINGS_FILE_MOST));
    strText = strText.substr(0, strText.find('\0'));
    const auto Is = [](std::string_view strWord, std::string_view strWanted) {
        return strWord.size() == strWanted.size() &&
               std::equal(strWord.begin(), strWord.end(), strWanted.begin(),
                          [](char cA, char cB) { return std::tolower(cA) == std::tolower(cB); });
    };
    while (!strText.empty()) {
        const std::size_t nEquals = strText.find('=');
        if (nEquals == std::string_view::npos)
            return;
        const std::size_t nEnd = strText.find('\n');
        // The line ends before the next equals sign, so it holds no pair. It is dropped whole, or
        // its text would become part of the next key: "[Main]\nSubpixel=true" goes on at
        // "Subpixel=true".
        if (nEnd != std::string_view::npos && nEnd < nEquals) {
            strText.remove_prefix(nEnd + 1);
            continue;
        }
        const std::string_view strKey = strText.substr(0, nEquals);
        std::string_view strValue =
            strText.substr(nEquals + 1, nEnd == std::string_view::npos ? nEnd : nEnd - nEquals - 1);
        // With CR LF line ends the CR is still on the value here, and "true\r" would not equal
        // "true".
        if (!strValue.empty() && strValue.back() == '\r')
            strValue.remove_suffix(1);
        strText = nEnd == std::string_view::npos ? std::string_view() : strText.substr(nEnd + 1);
        if (Is(strKey, "Subpixel"))
            bSubpixel = Is(strValue, "true");
        else if (Is(strKey, "AutoTracking"))
            bAutoTracking = Is(strValue, "true");
    }
}

// The archive supplies the range, the reflector height and the logging switch; the text file on
// the card supplies bSubpixel and bAutoTracking, which ReadArchive leaves at their initial values.
// Without a card or a readable file these two keep those initial values.
SettingsC SettingsC::Load()
{
    SettingsC oSettings = LoadArchive();
    if (CPI::Sensor()->IsPresent(CPI::MD_Card)) {
        const StringC strPath = CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Card, CPI::ftUserAscii), SETTINGS_FILE);
        std::string strText(SETTINGS_FILE_MOST, '\0');
        if (std::FILE* pFile = std::fopen(strPath.c_str(), "rb")) {
            strText.resize(std::fread(strText.data(), 1, SETTINGS_FILE_MOST, pFile));
            std::fclose(pFile);
        } else {
            strText.clear();
        }
        ReadSettingsText(strText, oSettings.bSubpixel, oSettings.bAutoTracking);
    }
    return oSettings;
}

namespace {

/// Entries written before the range came first hold the reflector height first; both layouts are read.
SettingsC ReadArchive(CPI::ConfigSetArchiveC& oArchive, bool bHeightFirst)
{
    // The entries are read in sequence, so the order of the calls decides which value lands in
    // which field. The order is height, minimum, maximum, logging with bHeightFirst, and minimum,
    // maximum, height, logging without it.
    const SettingsC oDefaults;
    SettingsC oRead;
    if (bHeightFirst)
        oRead.dReflectorHeight = oArchive.ReadDouble(oDefaults.dReflectorHeight);
    oRead.unMinimumRange = static_cast<std::uint16_t>(oArchive.ReadLong(oDefaults.unMinimumRange));
    oRead.unMaximumRange = static_cast<std::uint16_t>(oArchive.ReadLong(oDefaults.unMaximumRange));
    if (!bHeightFirst)
        oRead.dReflectorHeight = oArchive.ReadDouble(oDefaults.dReflectorHeight);
    oRead.bLogging = oArchive.ReadShort(oDefaults.bLogging ? 1 : 0) != 0;
    return oRead;
}

} // namespace

SettingsC SettingsC::LoadArchive()
{
    CPI::ConfigSetArchiveC oProbe(APPLICATION, SETTINGS_SET);
    if (!oProbe.Load() || oProbe.GetVersionNumber() != SETTINGS_VERSION)
        return {};
    // Trying to read a double shows which layout is there: success means that the height comes
    // first. That attempt has touched the first entry, so a second archive is loaded and read from
    // its start.
    double dFirst = 0.0;
    const bool bHeightFirst = oProbe.Read(dFirst);
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SETTINGS_SET);
    oArchive.Load();
    const SettingsC oRead = ReadArchive(oArchive, bHeightFirst);
    // What the GNSS side could not have set is not taken.
    if (oArchive.HasReadFailed() || !std::isfinite(oRead.dReflectorHeight) ||
        oRead.unMinimumRange >= oRead.unMaximumRange)
        return {};
    return oRead;
}

// The order must stay the one that ReadArchive follows when bHeightFirst is false; change both
// together. bSubpixel and bAutoTracking are not written, so a change made to them while running is
// gone after the next Load.
bool SettingsC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SETTINGS_SET, SETTINGS_VERSION);
    oArchive.WriteShort(static_cast<std::int16_t>(unMinimumRange));
    oArchive.WriteShort(static_cast<std::int16_t>(unMaximumRange));
    oArchive.WriteDouble(dReflectorHeight);
    oArchive.WriteShort(bLogging ? 1 : 0);
    return oArchive.Store();
}

ApplicationC::ApplicationC() : GUI::ApplicationC(APPLICATION) {}

// The link exists once OnInitialize has run, hence the check. Logging is switched off after the
// shutdown event has been handed to the link.
ApplicationC::~ApplicationC()
{
    if (m_poLink)
        m_poLink->SendEvent(MID_TPS_V_ApplicationShutdown);
    SetLogging(false);
}

// Switches the log itself and leaves m_oSettings.bLogging as it is. To keep the choice for the
// next start, a caller must also store it through SetSettings.
void ApplicationC::SetLogging(bool bOn)
{
    m_oLogSink.Switch(bOn);
}

void ApplicationC::OnInitialize()
{
    m_poLink = std::make_unique<ComInterfaceC>(*this);
    m_poTracking = AddController(CTL_Tracking, std::make_unique<TrackingControllerC>(*this));
}

void ApplicationC::OnActivate()
{
    // The settings must be read first: logging, subpixel, automatic tracking and the reflector
    // height below all come from them.
    m_oSettings = SettingsC::Load();
    SetLogging(m_oSettings.bLogging);
    RemoveStationPointFromJob();
    m_oPorts.Load();
    m_oPorts.Apply();
    if (m_oSettings.bSubpixel && TPI::Sensor()->GetAutomationState() == TPI::AS_Ready)
        TPI::Sensor()->SetSubPixel(true);
    SetAutoTracking(m_oSettings.bAutoTracking);
    AddPolePrism();
    // The copy is taken before the application's own distance kind, aiming mode and reflector
    // height go in. Taken after SetMeasConfig it would hold those, and OnLeave would have nothing
    // of the earlier configuration to put back.
    m_oSavedConfig = TPI::Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = *m_oSavedConfig;
    oConfig.eEdmKind = SDI::TargetSettingsC::EK_IR;
    oConfig.eAimMode = SDI::TargetSettingsC::AM_Lock;
    oConfig.dReflectorHeight = m_oSettings.dReflectorHeight;
    TPI::Sensor()->SetMeasConfig(oConfig);
    m_oSensorObserver.Attach(TPI::Sensor()->GetSubject());
    m_oMessageObserver.Attach(GUI::GetMessageSubject());
    // Until this flag is set GetState gives ST_NotReady, and commands that need ST_Ready or
    // ST_Tracking are refused.
    m_bActive = true;
    SetActiveController(CTL_Tracking);
    NotifyChanged();
    // Lost while nobody listens yet; it still takes its sequence number.
    m_poLink->SendEvent(MID_TPS_V_ApplicationStartup);
}

// Returns false when there is no measuring job or the set-up has no station name. The point is not
// erased but marked with PF_Deleted, and at most one, the first found by name, is marked in a
// call; points marked earlier are filtered out.
bool ApplicationC::RemoveStationPointFromJob()
{
    const ODM::DbDatabaseC oJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_MeasJob);
    const StringC strStation = TPI::Sensor()->GetSetup().strStationId;
    if (!oJob || strStation.IsEmpty())
        return false;
    // Only the point that a set-up wrote for the station: a control point of that name is the surveyor's.
    ODM::PointFilterC oFilter;
    oFilter.strName = strStation;
    oFilter.nClassMask = ODM::ToMask(ODM::PC_Reference);
    oFilter.nExcludedFlags = ODM::PF_Deleted;
    return QAF::WriteToJob([&] {
        const ODM::SelectionC<ODM::PointRefC> oFound = ODM::SelectPoints(oJob, oFilter, ODM::PO_Name);
        if (!oFound.IsEmpty())
            oFound.GetFirst().SetFlags(ODM::PF_Deleted);
    });
}

// Makes the pole's prism known to the instrument. The type number alone decides whether it is
// there already, so activating repeatedly adds no copies, and an entry of type 12 with another
// name or constant stays as it is.
void ApplicationC::AddPolePrism()
{
    constexpr int RT_PolePrism = 12;
    /// The additive constant of the pole's prism, in metres.
    constexpr double POLE_PRISM_CONSTANT = 0.0231;
    std::vector<SDI::ReflectorC> aoReflectors = TPI::Sensor()->GetReflectorList();
    if (std::ranges::any_of(aoReflectors, [](const SDI::ReflectorC& oOne) { return oOne.nType == RT_PolePrism; }))
        return;
    aoReflectors.push_back({StringC(V_POLE_PRISM), POLE_PRISM_CONSTANT, RT_PolePrism});
    TPI::Sensor()->SetReflectorList(aoReflectors);
}

// Undoes what OnActivate did. Tracking is stopped while the observers are still attached and the
// state is still active, and switching off comes last because the calls before it still address
// the instrument.
void ApplicationC::OnLeave(int /*nExitCode*/)
{
    m_oAutoStart.Stop();
    StopTracking();
    if (TPI::Sensor()->IsSubPixelOn() && TPI::Sensor()->GetAutomationState() == TPI::AS_Ready)
        TPI::Sensor()->SetSubPixel(false);
    m_oPorts.Release();
    m_bActive = false;
    m_oSensorObserver.DetachAll();
    m_oMessageObserver.DetachAll();
    // The exchange empties m_oSavedConfig, so a second call cannot write an outdated copy over the
    // instrument's configuration.
    if (m_oSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
    if (m_bSwitchOff && TPI::Sensor()->GetPowerState() == 1)
        TPI::Sensor()->SwitchOff();
}

void ApplicationC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    Close(nExitCode == GUI::EC_KEY_QUIT ? GUI::EC_KEY_QUIT : GUI::EC_KEY_CONT);
}

// The checks go from the strongest condition to the weakest. An instrument that is off hides
// everything else, and a range alarm hides the state: with the prism too near, the text is
// V_TOO_NEAR although GetState still says ST_Tracking.
StringC ApplicationC::DescribeState() const
{
    if (!TPI::Sensor()->IsAvailable())
        return PLK::LinkTexts::V_INSTRUMENT_OFF;
    if (m_nRangeAlarm != 0)
        return m_nRangeAlarm < 0 ? V_TOO_NEAR : V_TOO_FAR;
    switch (GetState()) {
    case ST_Tracking: return V_TRACKING;
    case ST_Busy: return V_BUSY;
    case ST_Ready: return V_READY;
    default: return V_NOT_READY;
    }
}

// Works the state out from the flags at each call, so there is no stored state to keep in step.
// Busy is asked before tracking: a turn or a search hides tracking that is still on, and a command
// that needs ST_Tracking is refused meanwhile.
int ApplicationC::GetState() const
{
    if (!m_bActive)
        return ST_NotReady;
    if (m_bTurning || IsSearching())
        return ST_Busy;
    return m_bTracking ? ST_Tracking : ST_Ready;
}

// Storing comes first, and if it fails, the settings in use and the instrument stay as they were.
// False can also mean that the settings were stored and taken over but the instrument refused the
// height, so a caller must not conclude that nothing has changed.
bool ApplicationC::SetSettings(const SettingsC& oSettings)
{
    if (!oSettings.Store())
        return false;
    m_oSettings = oSettings;
    SDI::TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
    oConfig.dReflectorHeight = oSettings.dReflectorHeight;
    // The settings keep the new height even when the instrument refuses it.
    const bool bTaken = TPI::Sensor()->SetMeasConfig(oConfig);
    NotifyChanged();
    return bTaken;
}

// Returns true at once when tracking is already on. It sends no event itself: the callers send
// MID_TPS_V_TrackingStarted after a success, which lets the command handler put its OK before it.
bool ApplicationC::StartTracking()
{
    if (m_bTracking)
        return true;
    if (!TPI::Sensor()->StartTracking())
        return false;
    m_bTracking = true;
    // Each run starts afresh. Its first distance reports the prism as found again, and PassOn
    // sends nothing until this run has received a measurement of its own.
    m_bPrismFound = false;
    m_oLatestReceived.reset();
    m_oSupervision.Start({.nPredictionSize = PREDICTION_SIZE,
                          .nPredictionDegree = PREDICTION_DEGREE,
                          .dMaxDistance = std::numeric_limits<double>::infinity()});
    NotifyChanged();
    return true;
}

bool ApplicationC::StopTracking()
{
    if (!m_bTracking)
        return true;
    // The flag falls before the instrument is told to stop. An event that arrives during Stop is
    // then dropped by OnSensorEvent and not taken for a failure or a measurement.
    m_bTracking = false;
    m_oSupervision.Stop();
    m_oRangeTimer.Stop();
    m_nRangeAlarm = 0;
    TPI::Sensor()->Stop();
    if (m_poLink)
        m_poLink->SendEvent(MID_TPS_V_TrackingStopped);
    NotifyChanged();
    return true;
}

// True means that the turn has begun, not that it is finished. m_bTurning stays set until
// OnSensorEvent hears of the end or a failure, or the instrument goes off; until then GetState
// gives ST_Busy and another turn is refused.
bool ApplicationC::PositTelescope(double dHz, double dV)
{
    if (m_bTracking || m_bTurning || !TPI::Sensor()->StartTurn(dHz, dV))
        return false;
    m_bTurning = true;
    NotifyChanged();
    return true;
}

bool ApplicationC::PositTelescopeTo(double dEast, double dNorth, double dHeight)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    const double dToEast = dEast - oSetup.oStation.dEast;
    const double dToNorth = dNorth - oSetup.oStation.dNorth;
    // The rise counts from the instrument's axis, not from the mark on the ground. With the mark
    // at height 100 and the instrument 1.5 above it, a target 10 to the east at height 101.5 has
    // rise 0: the bearing is atan2(10, 0) and the vertical angle also atan2(10, 0), a quarter turn
    // from the zenith, which is level.
    const double dRise = dHeight - oSetup.oStation.dHeight - oSetup.dInstrumentHeight;
    const double dHorizontal = std::hypot(dToEast, dToNorth);
    // A target at the instrument's axis has no direction and is refused. One straight above is
    // accepted: its horizontal distance is 0 but its rise is not, and the vertical angle becomes
    // 0.
    if (!std::isfinite(dHorizontal) || !std::isfinite(dRise) || (dHorizontal == 0.0 && dRise == 0.0))
        return false;
    return PositTelescope(oSetup.ToHz(std::atan2(dToEast, dToNorth)), std::atan2(dHorizontal, dRise));
}

// A change of power is handled in every state, then the end of a turn, and the rest only while
// tracking. A failure during a turn ends that turn: it sends no MID_TPS_V_PositDone and does not
// reach OnTrackingFailed.
void ApplicationC::OnSensorEvent(int nCode, int nValue)
{
    if (nCode == TPI::SensorC::EV_PowerChanged) {
        OnPowerChanged(nValue != 0);
        return;
    }
    if (m_bTurning && (nCode == TPI::SensorC::EV_TurnDone || nCode == TPI::SensorC::EV_Failed)) {
        m_bTurning = false;
        if (nCode == TPI::SensorC::EV_TurnDone)
            m_poLink->SendEvent(MID_TPS_V_PositDone);
        NotifyChanged();
        return;
    }
    if (!m_bTracking)
        return;
    if (nCode == TPI::SensorC::EV_Failed) {
        // Tracking must be ended before the failure is handled. OnLockLost may call StartTracking,
        // which would return at once if m_bTracking were still set, and the GNSS side is to hear
        // of the stop ahead of its reason.
        EndTracking();
        OnTrackingFailed(nValue);
        NotifyChanged();
        return;
    }
    if (nCode != TPI::SensorC::EV_Distance)
        return;
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nValue);
    if (!oMeas || !PLK::HasTrackingAngles(*oMeas))
        return;
    // PassOn completes a sample with this measurement, so it must be in place before the
    // supervision gets the sample below.
    m_oLatestReceived = oMeas;
    const bool bWithDistance = (oMeas->uFlags & SDI::TPSMeasDataC::MF_SlopeDist) != 0;
    if (!bWithDistance) {
        PLK::TraceInvalidMeasurement(*oMeas);
        // Nothing says any more that the prism is outside the window.
        CheckRange(UTL::UNDEFINED);
        NotifyChanged();
    }
    // The exchange runs only for a measurement with a distance. The first one of a run therefore
    // sets the flag and sends the event, and later ones find it set.
    if (bWithDistance && !std::exchange(m_bPrismFound, true))
        m_poLink->SendEvent(MID_TPS_V_PrismFound);
    m_oSupervision.OnMeasurement(PLK::ToTrackingSample(*oMeas), bWithDistance);
}

// Both ends of the range belong to it: 2, 21 and 25 give true, while 1, 22 and 26 give false.
bool TellsGnssOfTrackingError(int nError)
{
    // The errors that the GNSS side knows; others, the instrument switched off among them, are told otherwise.
    constexpr int FIRST_ERROR = 2;
    constexpr int LAST_ERROR = 25;
    constexpr int NO_ERROR_TOLD = 22;
    return nError >= FIRST_ERROR && nError <= LAST_ERROR && nError != NO_ERROR_TOLD;
}

// Expects EndTracking to have run. A lost lock and a missing prism have messages of their own and
// return before the general sensor error, so the GNSS side is not told of them twice.
void ApplicationC::OnTrackingFailed(int nError)
{
    if (nError == TPI::ERR_LockLost)
        return OnLockLost();
    if (nError == TPI::ERR_NoPrism) {
        TRACE_ERROR("ME_QLXNoPrismFoundSmallRange - %s mode\n", m_poLink->GetPeerMode() == 1 ? "ZPHS" : "Tracker");
        m_poLink->SendEvent(MID_TPS_V_PrismNotFound);
        return;
    }
    if (TellsGnssOfTrackingError(nError))
        m_poLink->SendSensorError(QTF::MeasErrorHandlerC::EK_Error, static_cast<std::uint16_t>(nError), 0);
}

// Closes a run that the instrument has ended by itself, through a failure or by going off. Unlike
// StopTracking it sends the instrument no stop, and it does not ask whether tracking was on: both
// callers have checked that.
void ApplicationC::EndTracking()
{
    m_bTracking = false;
    m_oSupervision.Stop();
    m_oRangeTimer.Stop();
    m_nRangeAlarm = 0;
    m_poLink->SendEvent(MID_TPS_V_TrackingStopped);
    NotifyChanged();
}

void ApplicationC::OnPowerChanged(bool bOn)
{
    if (!bOn) {
        // What the screen shows is the instrument's: switched off, it measures nothing.
        m_oLastMeasurement.reset();
        m_oLastPoint = {};
    }
    NotifyChanged();
    if (bOn)
        return;
    // Without this a turn cut short by the loss of power could keep the state at ST_Busy, as its
    // end might not be reported any more.
    m_bTurning = false;
    if (!m_bTracking)
        return;
    EndTracking();
    // Shown, it goes to the GNSS side too.
    GUI::ShowError(PLK::LinkTexts::M_INSTRUMENT_OFF, PLK::LinkTexts::MSG_InstrumentOff);
}

void ApplicationC::OnModalDialogMessage(int nCode, int /*nValue*/)
{
    if (nCode != GUI::EV_MessageShown || !m_poLink)
        return;
    if (const std::optional<GUI::ShownMessageC> oMessage = GUI::GetShownMessage())
        m_poLink->SendInstrumentMessage(static_cast<std::uint8_t>(oMessage->eKind),
                                        static_cast<std::uint32_t>(oMessage->nNumber), oMessage->strText);
}

// Turns a sample into a measurement and a point, keeps both and sends them. Predicted samples
// replace m_oLastMeasurement and m_oLastPoint as well, so a search direction or a benching height
// may rest on a prediction. The two accuracies sent are those of the station's set-up, not of this
// measurement.
void ApplicationC::PassOn(const PLK::TrackingSampleC& oSample, bool bPredicted)
{
    if (!m_oLatestReceived)
        return;
    const SDI::TPSMeasDataC oMeas =
        PLK::FromTrackingSample(*m_oLatestReceived, oSample, bPredicted, TPI::Sensor()->GetSetup().dInstrumentHeight);
    m_oLastMeasurement = oMeas;
    m_oLastPoint = TPI::Sensor()->GetPoint(oMeas);
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    m_poLink->SendTrackingData({.dTime = oMeas.dTime,
                                .dEast = m_oLastPoint.dEast,
                                .dNorth = m_oLastPoint.dNorth,
                                .dHeight = m_oLastPoint.dHeight,
                                .fAccuracy1 = static_cast<float>(oSetup.dPlanAccuracy),
                                .fAccuracy2 = static_cast<float>(oSetup.dHeightAccuracy),
                                .bPredicted = bPredicted,
                                .dHz = oMeas.dHz,
                                .dV = oMeas.dV,
                                .dSlope = oMeas.dSlopeDist});
    // Only a measured distance raises or ends the alarm: a predicted one would raise it again between measurements
    // that have none.
    if (!bPredicted)
        CheckRange(oSample.dHorizontal);
    NotifyChanged();
}

// Acts on changes: crossing a limit sends the alarm at once, and the timer then repeats it every
// 10 seconds until the prism is back within the range. The limits themselves are allowed: with 5
// and 100, a distance of 4.9 gives -1, 5 and 100 give 0, and 100.1 gives 1. A jump from too near
// to too far is a change too and starts the period anew.
void ApplicationC::CheckRange(double dHorizontal)
{
    // Without a distance there is no alarm.
    const int nAlarm = !std::isfinite(dHorizontal)                ? 0
                       : dHorizontal < m_oSettings.unMinimumRange ? -1
                       : dHorizontal > m_oSettings.unMaximumRange ? 1
                                                                  : 0;
    if (nAlarm == m_nRangeAlarm)
        return;
    m_nRangeAlarm = nAlarm;
    if (nAlarm == 0) {
        m_oRangeTimer.Stop();
        return;
    }
    SendRangeAlarm();
    m_oRangeTimer.Start(RANGE_REPEAT_MS, RANGE_REPEAT_MS);
}

// Tells whether the shorter way from the current direction to the target is clockwise. From 350
// degrees to a target at 10 the wrapped turn is 20, so right; to a target at 340 it is 350, so
// left. Exactly half a turn goes left.
bool TurnsRightTowards(const SDI::SetupDataC& oSetup, const SDI::PositionC& oTarget, double dCurrentHz)
{
    const double dBearing = std::atan2(oTarget.dEast - oSetup.oStation.dEast, oTarget.dNorth - oSetup.oStation.dNorth);
    // A target straight ahead, where rounding may put it a hair anticlockwise, is turned to the right.
    constexpr double ROUNDING = 1e-9;
    const double dTurn = MAT::WrapAngle(oSetup.ToHz(dBearing) - dCurrentHz);
    return dTurn < std::numbers::pi || dTurn > MAT::TWO_PI - ROUNDING;
}

void ApplicationC::OnLockLost()
{
    // The instrument sees the prism again by itself: tracking takes it up.
    if (TPI::Sensor()->IsPrismInView()) {
        if (StartTracking())
            m_poLink->SendEvent(MID_TPS_V_TrackingStarted);
        return;
    }
    m_poLink->SendEvent(MID_TPS_V_PredictionSearch);
    TRACE_ERROR("loss of lock\n");
    m_oAreaSearch.SetMode(AreaSearchC::SM_RoundRight, true);
    bool bTurnRight = true;
    // The search turns towards the last known target if there is one, else to the right from the
    // present angles. With no angles either, it starts without a direction from here.
    double dHz = 0.0;
    if (GetSearchDirection(bTurnRight, dHz)) {
        m_oAreaSearch.SetScanDirection360(bTurnRight, dHz);
    } else if (const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles(); oAngles.HasAngles()) {
        m_oAreaSearch.SetScanDirection360(true, oAngles.dHz);
    }
    m_oAreaSearch.Start();
}

// True means that the search was started; whether it found the prism is told later by
// OnSearchClosed. The kind comes straight from the command, and a kind that SetMode refuses ends
// the call with false.
bool ApplicationC::SearchPrism(int nKind)
{
    if (!m_poTracking || !m_oAreaSearch.SetMode(nKind, false))
        return false;
    // Only a GNSS side in the peer table gives the search a way to turn.
    bool bTurnRight = true;
    double dHz = 0.0;
    if (m_poLink->GetPeerMode() == 1 && GetSearchDirection(bTurnRight, dHz))
        m_oAreaSearch.SetScanDirection360(bTurnRight, dHz);
    m_oAreaSearch.Start();
    return true;
}

bool SearchesTowardsGnss(int nPeerMode, std::uint16_t unStationState)
{
    return nPeerMode == 1 && unStationState == ApplicationC::STATION_BY_RESECTION;
}

// Aims at the last point, or at the position of the GNSS side when the station comes from a
// resection and the peer mode is 1. That position is asked for synchronously, so the call may wait
// for the answer. On false both outputs still hold what the caller put in, as they are written
// after the last check.
bool ApplicationC::GetSearchDirection(bool& bTurnRight, double& dCurrentHz)
{
    SDI::PositionC oTarget = m_oLastPoint;
    if (m_poLink && SearchesTowardsGnss(m_poLink->GetPeerMode(), m_unStationState)) {
        const ZPH::GpsPositionC oGnss = m_poLink->QueryGpsPosition();
        oTarget.dEast = oGnss.dEast;
        oTarget.dNorth = oGnss.dNorth;
        oTarget.dHeight = oGnss.dHeight;
    }
    if (!m_oLastMeasurement || (m_oLastMeasurement->uFlags & SDI::TPSMeasDataC::MF_Hz) == 0 ||
        !std::isfinite(m_oLastMeasurement->dHz) || !oTarget.HasPlan())
        return false;
    dCurrentHz = m_oLastMeasurement->dHz;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    TRACE_ERROR("DIRECTION: last valid hz: %f\n", oSetup.ToHz(std::atan2(oTarget.dEast - oSetup.oStation.dEast,
                                                                         oTarget.dNorth - oSetup.oStation.dNorth)));
    TRACE_ERROR("DIRECTION: current    hz: %f\n", dCurrentHz);
    bTurnRight = TurnsRightTowards(oSetup, oTarget, dCurrentHz);
    TRACE_ERROR("360 = %s:\n", bTurnRight ? "right" : "left");
    return true;
}

bool ApplicationC::IsSearching() const
{
    return m_poTracking && m_poTracking->IsSearching();
}

void ApplicationC::StartWindowSearch()
{
    RunSearch(std::make_unique<QTF::PrismSearchControllerC>(QTF::PrismSearchC::SK_QLXWindowStatic));
}

void ApplicationC::StartAreaSearch(const PLK::SearchLimitsC& oLimits)
{
    RunSearch(std::make_unique<PLK::PrismAreaSearchControllerC>(oLimits));
}

void ApplicationC::Start360Search()
{
    RunSearch(std::make_unique<QTF::PrismSearchControllerC>(QTF::PrismSearchC::SK_VL360Degree));
}

void ApplicationC::SendSearchEvent(SearchEventT eKind)
{
    // The value of the enumerator is the index, so this order must match SearchEventT, and a new
    // enumerator needs its entry here.
    static constexpr std::uint16_t EVENTS[] = {MID_TPS_V_PredictionSearch, MID_TPS_V_QLXSearch, MID_TPS_V_Scavlo};
    m_poLink->SendEvent(EVENTS[eKind]);
}

void ApplicationC::RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch)
{
    if (m_poTracking && m_poTracking->RunSearch(std::move(poSearch)))
        NotifyChanged();
}

// Two exit codes mean that the prism was found; any other counts as not found. The telescope then
// turns back to the start direction of the area search, so the state is ST_Busy for a while and
// MID_TPS_V_PositDone follows without a command having asked for the turn.
void ApplicationC::OnSearchClosed(int nExitCode)
{
    NotifyChanged();
    if (nExitCode == GUI::EC_KEY_CONT || nExitCode == PLK::PrismAreaSearchControllerC::EC_PRISM_FOUND) {
        TRACE_ERROR("controller closed: prism found\n");
        if (StartTracking())
            m_poLink->SendEvent(MID_TPS_V_TrackingStarted);
        return;
    }
    TRACE_ERROR("controller closed: prism not found\n");
    m_poLink->SendEvent(MID_TPS_V_PrismNotFound);
    double dHz = 0.0;
    double dV = 0.0;
    m_oAreaSearch.GetStartDirection(dHz, dV);
    PositTelescope(dHz, dV);
}

// Changes the switch in memory without storing it. A timer that runs already is left alone, so
// switching on again does not put off the next try. The timer keeps running while tracking is on;
// OnAutoStartTimer then returns at its first check.
void ApplicationC::SetAutoTracking(bool bOn)
{
    m_oSettings.bAutoTracking = bOn;
    if (!bOn)
        m_oAutoStart.Stop();
    else if (!m_oAutoStart.IsRunning())
        m_oAutoStart.Start(AUTO_START_MS, AUTO_START_MS);
}

void ApplicationC::OnAutoStartTimer()
{
    // Takes up the prism that the instrument sees while nothing else uses it, and else looks round the telescope.
    if (GetState() != ST_Ready)
        return;
    // An instrument switched off neither tracks nor searches; the timer tries again once it is on.
    if (!TPI::Sensor()->IsAvailable())
        return;
    if (!TPI::Sensor()->IsLocked() && !TPI::Sensor()->IsPrismInView()) {
        m_oAreaSearch.SetMode(AreaSearchC::SM_AroundTelescope, false);
        m_oAreaSearch.Start();
        return;
    }
    if (StartTracking())
        m_poLink->SendEvent(MID_TPS_V_TrackingStarted);
}

void ApplicationC::SendRangeAlarm()
{
    if (m_bTracking && m_nRangeAlarm != 0)
        m_poLink->SendEvent(m_nRangeAlarm < 0 ? MID_TPS_V_MinDist : MID_TPS_V_MaxDist);
}

// Shifts the station's height so that the last point gets the given height; plan and orientation
// stay. With the station at 100 and the last point at 102.5 the rise is 2.5, and a given height of
// 402.5 puts the station at 400. Fails without a last measurement.
bool ApplicationC::SetBenchingHeight(double dHeight)
{
    if (!m_oLastMeasurement || !std::isfinite(dHeight))
        return false;
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    // The prism stands this much above the station's mark.
    const double dRise = m_oLastPoint.dHeight - oSetup.oStation.dHeight;
    if (!std::isfinite(dRise))
        return false;
    oSetup.oStation.dHeight = dHeight - dRise;
    if (!TPI::Sensor()->SetSetup(oSetup))
        return false;
    NotifyChanged();
    return true;
}

// Compute gets the present station height and a function that puts a new station into the
// instrument. Without a result nothing is sent. If the station was applied, its new code is set
// and sent before the result, and the accuracy is asked for last if it is still missing.
void ApplicationC::ComputeResection()
{
    const std::optional<ResectionResultT> oResult = m_oResection.Compute(
        m_unStationState == STATION_BY_RESECTION,
        [](const MAT::FreeStationResultC& oStation) {
            return TPI::Sensor()->SetSetup(ToResectedSetup(TPI::Sensor()->GetSetup(), oStation));
        },
        TPI::Sensor()->GetSetup().oStation.dHeight);
    if (!oResult)
        return;
    if (*oResult == RR_Applied) {
        m_unStationState = STATION_BY_RESECTION;
        m_poLink->SendStationChanged(STATION_BY_RESECTION);
    }
    m_poLink->SendResectionResult(*oResult);
    if (*oResult == RR_Applied && !m_oResection.HasAccuracy())
        m_poLink->RequestResectionAccuracy();
    NotifyChanged();
}

void ApplicationC::StopApplication(bool bSwitchOff)
{
    if (m_bStopping)
        return;
    // Set before Close because OnLeave reads it and may run inside that call.
    m_bSwitchOff = bSwitchOff;
    m_bStopping = Close(GUI::EC_KEY_QUIT);
    // If Close was refused, the wish to switch off is dropped. Kept, it would make a later
    // ordinary exit switch the instrument off.
    m_bSwitchOff = m_bSwitchOff && m_bStopping;
}

} // namespace ZPH::TPS
