/*
 * Simulates a motorised total station whose pointing, readings, lock and faults come from the
 * shared simulated site. A start method records one pending operation and its duration, and the
 * operation timer then drives it through OnOperationTick() to a turn, a search or a distance.
 * Results pass through Keep(), which numbers them, and observers get the handle with the event;
 * failures end in Fail(), which stops the operation first. Just one operation is pending at a
 * time, so starting another replaces it. A separate stream tick delivers plain angles while no
 * tracking runs. With the power off, the start methods refuse and the ticks of the stream send
 * nothing.
 */
#include "SDI_SimulatedInstruments.hpp"

#include "MAT_Angle.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_Survey.hpp"
#include "UTL_Clock.hpp"

#include <numeric>

namespace SDI {

namespace {

// A turn and a distance together fit into the half second that a script gives each input.
constexpr int TURN_MS = 100;
constexpr int DISTANCE_MS = 200;
/// The rate of rapid and synchronised tracking: ten a second.
constexpr int FAST_TRACKING_MS = 100;
constexpr int SEARCH_MS = 300;
constexpr int SLOW_MS = 10000;

constexpr int DISTANCES_TO_AVERAGE = 10;
// Bounds the history that GetMeasurement() can reach. The last distance is held apart and does not
// depend on this limit.
constexpr std::size_t MEASUREMENTS_KEPT = 256;

/// The field of view of the target recognition, full width.
constexpr double FIELD_OF_VIEW = 2.0 * MAT::PI / 200.0;

SimulatedSiteC& Site()
{
    return SimulatedSiteC::Instance();
}

double Mean(const std::vector<double>& adValues)
{
    return std::accumulate(adValues.begin(), adValues.end(), 0.0) / static_cast<double>(adValues.size());
}

std::vector<ReflectorC> GetStandardReflectors()
{
    return {{"Round prism", 0.0, ReflectorC::RT_Round},
            {"360° prism", 0.025, ReflectorC::RT_360},
            {"Mini prism", 0.018, ReflectorC::RT_Mini},
            {"Reflective tape", 0.035, ReflectorC::RT_Tape}};
}

// One value that is not finite rejects the whole set. A number added to the correction data is
// checked only once it is listed here too.
bool IsFiniteCorrection(const CorrectionDataC& o)
{
    return std::ranges::all_of(
        std::initializer_list<double>{o.dReferenceRadius, o.dOffsetCentralMeridian, o.dScaleCentralMeridian,
                                      o.dDryTemperature, o.dWetTemperature, o.dPressure, o.dRefractionCoefficient,
                                      o.dAtmosphericPpm, o.dProjectionPpm, o.dHeightReductionPpm, o.dIndividualPpm},
        IsFinite);
}

} // namespace

SimulatedTotalStationC& SimulatedTotalStationC::Instance()
{
    // Never destroyed, so that its timers cannot outlive the queue.
    static auto* poInstance = new SimulatedTotalStationC;
    return *poInstance;
}

SimulatedTotalStationC::SimulatedTotalStationC()
{
    Reset();
}

// Stops the timer before the state changes, so that no pending operation completes against the
// fresh settings. The station and instrument height are taken from the site, which makes the setup
// agree with where the site has the instrument. Observers are not notified.
void SimulatedTotalStationC::Reset()
{
    Stop();
    EndMeasurement();
    m_bLaserOn = false;
    m_bSubPixel = false;
    m_bFastIncrementsOnly = false;
    m_bOn = true;
    m_dClockOffset = 0.0;
    m_oConfig = {};
    m_oConfig.strReflector = "Round prism";
    m_oCorrection = {};
    m_oSearchConfig = {};
    m_aoReflectors = GetStandardReflectors();

    const SimulatedSiteC::PointC oStation = Site().GetStation();
    m_oSetup = {};
    m_oSetup.strStationId = "STN1";
    m_oSetup.oStation = PositionC::FromEastNorth(oStation.dEast, oStation.dNorth, oStation.dHeight);
    m_oSetup.dInstrumentHeight = Site().GetInstrumentHeight();
    m_oSetup.eMethod = SetupDataC::SM_KnownAzimuth;
    m_oSetup.dTime = UTL::ClockC::Now();
}

InstrumentInfoC SimulatedTotalStationC::GetInstrumentInfo() const
{
    return {.eKind = InstrumentInfoC::IK_TotalStation,
            .strModel = "Simulated total station",
            .strSerial = "100001",
            .strText = "Simulated total station 1\" R1000",
            .oFirmware = {2, 4, 1}};
}

// The reflectorless flag is worked out on each call, so a fault set on the site while the program
// runs shows at the next query.
unsigned SimulatedTotalStationC::GetCapabilities() const
{
    const unsigned nReflectorless =
        Site().GetFault() == SimulatedSiteC::FT_NoReflectorless ? 0U : unsigned{TPI::CAP_Reflectorless};
    return TPI::CAP_Distance | nReflectorless | TPI::CAP_Motorised | TPI::CAP_AutoAim | TPI::CAP_Lock |
           TPI::CAP_Search | TPI::CAP_SubPixel;
}

bool SimulatedTotalStationC::SetCorrection(const CorrectionDataC& oCorrection)
{
    if (!m_bOn || !IsFiniteCorrection(oCorrection))
        return false;
    m_oCorrection = oCorrection;
    GetSubject().Notify(EV_SettingsChanged);
    return true;
}

// Needs grid coordinates in plan; the height of the station may be missing. The setup works with
// the power off as well.
bool SimulatedTotalStationC::SetSetup(const SetupDataC& oSetup)
{
    if (!oSetup.oStation.IsGrid() || !oSetup.oStation.HasPlan() || !IsFinite(oSetup.dInstrumentHeight) ||
        !IsFinite(oSetup.dOrientation))
        return false;
    m_oSetup = oSetup;
    // The running measurement belongs to the old station, so it ends before the site moves the
    // instrument and observers hear of the change.
    EndMeasurement();
    Site().PlaceInstrument(m_oSetup);
    GetSubject().Notify(EV_SettingsChanged);
    return true;
}

bool SimulatedTotalStationC::SetMeasConfig(const TargetSettingsC& oConfig)
{
    if (!IsFinite(oConfig.dReflectorHeight) || !IsFinite(oConfig.dReflectorConstant))
        return false;
    // Equal settings succeed without an event, so an observer that writes back what it has read
    // does not set off a loop.
    if (oConfig == m_oConfig)
        return true;
    m_oConfig = oConfig;
    // The lock is taken only in lock mode, so leaving that mode has to give it up here.
    if (m_oConfig.eAimMode != TargetSettingsC::AM_Lock)
        Site().Unlock();
    GetSubject().Notify(EV_SettingsChanged);
    return true;
}

TPSMeasDataC SimulatedTotalStationC::GetAngles() const
{
    TPSMeasDataC oMeas;
    // Copies the target settings into the measurement, so a point computed later uses the
    // reflector height that held at the time of the reading, not the current one.
    static_cast<TargetSettingsC&>(oMeas) = m_oConfig;
    oMeas.dTime = UTL::ClockC::Now();
    // With the power off the caller gets settings and time but no angles. Callers that need a
    // direction must check HasAngles().
    if (!m_bOn)
        return oMeas;
    const SimulatedSiteC::ReadingC oReading = Site().Read(m_oConfig.dReflectorHeight);
    oMeas.SetAngles(oReading.dHz, oReading.dV);
    oMeas.eKind = TPSMeasDataC::MK_Angles;
    return oMeas;
}

// Drops the distances of the previous operation, so an average never mixes two runs. The timer
// repeats until Stop(), which lets averaging and tracking take one distance per tick without
// starting again.
void SimulatedTotalStationC::Begin(OperationT eOperation, int nDurationMs)
{
    m_eOperation = eOperation;
    m_adDistances.clear();
    const int nMs = Site().GetFault() == SimulatedSiteC::FT_Slow ? SLOW_MS : nDurationMs;
    m_oOperationTimer.Start(nMs, nMs);
}

bool SimulatedTotalStationC::StartDistance()
{
    if (!m_bOn)
        return false;
    // Averaging takes ten distances 200 ms apart, about two seconds in all; the other modes finish
    // with the first good one.
    m_nDistancesWanted = m_oConfig.eEdmMode == TargetSettingsC::EM_Averaging ? DISTANCES_TO_AVERAGE : 1;
    Begin(OP_Distance, DISTANCE_MS);
    return true;
}

bool SimulatedTotalStationC::CanTrack() const
{
    return Site().GetFault() != SimulatedSiteC::FT_NoTracking;
}

bool SimulatedTotalStationC::StartTracking()
{
    if (!m_bOn || !CanTrack())
        return false;
    const bool bFast = m_oConfig.eEdmMode == TargetSettingsC::EM_RapidTracking ||
                       m_oConfig.eEdmMode == TargetSettingsC::EM_SyncedTracking;
    Begin(OP_Tracking, bFast ? FAST_TRACKING_MS : DISTANCE_MS);
    return true;
}

// Only the horizontal angle must be finite. A vertical angle that is not finite means that the
// telescope keeps its present one, which CompleteTurn() looks up on arrival.
bool SimulatedTotalStationC::StartTurn(double dHz, double dV)
{
    if (!IsFinite(dHz) || !m_bOn)
        return false;
    m_dTurnHz = dHz;
    m_dTurnV = dV;
    Begin(OP_Turn, TURN_MS);
    return true;
}

void SimulatedTotalStationC::Stop()
{
    m_eOperation = OP_None;
    m_oOperationTimer.Stop();
}

// Does not finish at once but asks for one more distance without delay. With 4 distances taken the
// target becomes 5, so the next tick adds the fifth, sees the count reached and reports the
// measurement as done. It does nothing outside a distance measurement.
void SimulatedTotalStationC::EndAveraging()
{
    if (m_eOperation != OP_Distance)
        return;
    m_nDistancesWanted = static_cast<int>(m_adDistances.size()) + 1;
    m_oOperationTimer.Start(0);
}

TPI::SensorC::AveragingC SimulatedTotalStationC::GetAveraging() const
{
    AveragingC oAveraging{static_cast<int>(m_adDistances.size()), m_nDistancesWanted};
    oAveraging.dMean = Mean(m_adDistances);
    if (oAveraging.nDone < 2)
        return oAveraging;
    double dSquares = 0.0;
    for (const double dDistance : m_adDistances)
        dSquares += std::pow(dDistance - oAveraging.dMean, 2);
    // Standard deviation of a single distance, with n - 1 as divisor, hence the need for two.
    // Distances of 10.000, 10.002 and 10.004 have the mean 10.002 and a sum of squares of
    // 0.000008; halved and rooted this gives 0.002.
    oAveraging.dStdDev = std::sqrt(dSquares / (oAveraging.nDone - 1));
    return oAveraging;
}

// A distance takes precedence over newer angles, so the angle stream does not push the last
// distance out of the caller's sight. Without a distance handle the newest measurement counts.
TPI::MeasHandleT SimulatedTotalStationC::GetMeasHandleLast() const
{
    return m_nDistanceHandle != 0 ? m_nDistanceHandle : m_nLastHandle;
}

std::optional<TPSMeasDataC> SimulatedTotalStationC::GetMeasurement(TPI::MeasHandleT nHandle) const
{
    // The last distance is answered from its own copy, because the angle stream may long since
    // have pushed it out of the history. Zero stands for no distance and must not match.
    if (nHandle != 0 && nHandle == m_nDistanceHandle)
        return m_oLastDistance;
    // Handles rise by one with each kept measurement, so the difference is the position counted
    // from the back. With 300 as last handle and 256 kept, handle 45 has age 255 and is the oldest
    // found; handle 44 is gone. A negative age is a handle not yet given out.
    const int nAge = m_nLastHandle - nHandle;
    if (nAge < 0 || nAge >= std::ssize(m_aoKept))
        return std::nullopt;
    return *(m_aoKept.rbegin() + nAge);
}

PositionC SimulatedTotalStationC::GetPoint(const TPSMeasDataC& oMeas) const
{
    PositionC oPoint = ComputePosition(m_oSetup, oMeas);
    if (Site().GetFault() == SimulatedSiteC::FT_NoHeight)
        oPoint.SetHeight(UNDEFINED);
    return oPoint;
}

bool SimulatedTotalStationC::SetPrismSearchConfig(const PrismSearchSettingsC& oConfig)
{
    // Written as !(x > 0.0) so that a range that is not a number is refused along with zero and
    // negative ones.
    if (!m_bOn || !IsFinite(oConfig.dCentreHz) || !IsFinite(oConfig.dCentreV) || !(oConfig.dRangeHz > 0.0) ||
        !(oConfig.dRangeV > 0.0) || !IsFinite(oConfig.dRangeHz) || !IsFinite(oConfig.dRangeV))
        return false;
    if (oConfig == m_oSearchConfig)
        return true;
    m_oSearchConfig = oConfig;
    GetSubject().Notify(EV_SettingsChanged);
    return true;
}

TPI::SearchWindowC SimulatedTotalStationC::GetSearchWindow() const
{
    if (m_oSearchConfig.bUserWindow)
        return {m_oSearchConfig.dCentreHz, m_oSearchConfig.dCentreV, m_oSearchConfig.dRangeHz, m_oSearchConfig.dRangeV};
    // Without a user window, a window of fixed size is laid around the present direction, so it
    // moves with the telescope.
    const TPSMeasDataC oAngles = GetAngles();
    return {oAngles.dHz, oAngles.dV, FIXED_WINDOW_HZ, FIXED_WINDOW_V};
}

bool SimulatedTotalStationC::StartSearch(const TPI::SearchWindowC& oWindow)
{
    if (!m_bOn || !IsFinite(oWindow.dCentreHz) || !IsFinite(oWindow.dCentreV) || !(oWindow.dRangeHz > 0.0) ||
        !(oWindow.dRangeV > 0.0))
        return false;
    // The window is copied, so later changes to the search settings do not affect a search under
    // way. The lock goes first because the search may find another prism.
    m_oSearchWindow = oWindow;
    Site().Unlock();
    Begin(OP_Search, SEARCH_MS);
    return true;
}

bool SimulatedTotalStationC::StartSearch360()
{
    if (!m_bOn)
        return false;
    // The centre is brought to face one before the window is built. The full circle is covered
    // horizontally, while the vertical extent still comes from the search settings.
    const TPSMeasDataC oAngles = GetAngles().InFace1();
    m_oSearchWindow = {oAngles.dHz, oAngles.dV, MAT::TWO_PI, m_oSearchConfig.dRangeV};
    Site().Unlock();
    Begin(OP_Search360, SEARCH_MS);
    return true;
}

bool SimulatedTotalStationC::IsLocked() const
{
    return m_bOn && Site().IsLocked();
}

void SimulatedTotalStationC::ReleaseLock()
{
    Site().Unlock();
}

bool SimulatedTotalStationC::IsPrismInView() const
{
    const TPSMeasDataC oAngles = GetAngles();
    return m_bOn && oAngles.HasAngles() &&
           Site()
               .FindInWindow(oAngles.dHz, oAngles.dV, FIELD_OF_VIEW, FIELD_OF_VIEW, m_oConfig.dReflectorHeight)
               .has_value();
}

// Motion is tested before the lock, so a turn started while locked reads as turning. A running
// distance or tracking has no state of its own here and reads as locked or ready.
TPI::AutomationStateT SimulatedTotalStationC::GetAutomationState() const
{
    if (m_eOperation == OP_Turn)
        return TPI::AS_Turning;
    if (m_eOperation == OP_Search || m_eOperation == OP_Search360)
        return TPI::AS_Searching;
    return IsLocked() ? TPI::AS_Locked : TPI::AS_Ready;
}

TPI::ErrorT SimulatedTotalStationC::SetSubPixel(bool bOn)
{
    if (!m_bOn)
        return TPI::ERR_Off;
    // A locked instrument counts as busy too, not only one that turns or searches.
    if (GetAutomationState() != TPI::AS_Ready)
        return TPI::ERR_Busy;
    m_bSubPixel = bOn;
    return TPI::ERR_None;
}

TPI::ErrorT SimulatedTotalStationC::SetAutoModeOnlyFastInc(bool bOn)
{
    if (!m_bOn)
        return TPI::ERR_Off;
    m_bFastIncrementsOnly = bOn;
    return TPI::ERR_None;
}

bool SimulatedTotalStationC::SetReflectorList(const std::vector<ReflectorC>& aoReflectors)
{
    // An empty list, a reflector without a name or a constant that is not finite refuses the whole
    // list, and the old one stays.
    if (!m_bOn || aoReflectors.empty() || !std::ranges::all_of(aoReflectors, [](const ReflectorC& o) {
            return !o.strName.IsEmpty() && IsFinite(o.dConstant);
        }))
        return false;
    m_aoReflectors = aoReflectors;
    return true;
}

double SimulatedTotalStationC::GetClock() const
{
    return UTL::ClockC::Now() + m_dClockOffset;
}

bool SimulatedTotalStationC::SetClock(double dDays)
{
    if (!m_bOn || !IsFinite(dDays) || dDays <= 0.0)
        return false;
    // Keeps the difference from the system clock rather than the time itself, so the simulated
    // clock goes on running. Set to 250.5 when the system says 100.0, the offset is 150.5, and a
    // quarter of a day later GetClock() gives 250.75.
    m_dClockOffset = dDays - UTL::ClockC::Now();
    return true;
}

bool SimulatedTotalStationC::SwitchOff()
{
    if (!m_bOn)
        return true;
    // The operation and the lock end before the power flag falls and observers are told, so they
    // find the instrument at rest. Settings and kept measurements stay.
    Stop();
    Site().Unlock();
    m_bOn = false;
    GetSubject().Notify(EV_PowerChanged, 0);
    return true;
}

void SimulatedTotalStationC::SwitchOn()
{
    if (m_bOn)
        return;
    m_bOn = true;
    // A clock set by SetClock() does not survive switching off and on; the system time applies
    // again.
    m_dClockOffset = 0.0;
    GetSubject().Notify(EV_PowerChanged, 1);
}

std::optional<InclinationC> SimulatedTotalStationC::GetInclination() const
{
    if (!m_bOn)
        return std::nullopt;
    return Site().GetInclination();
}

void SimulatedTotalStationC::OnCompensator(InclinationC::StatusT eStatus)
{
    if (m_bOn)
        GetSubject().Notify(EV_Compensator, eStatus);
}

// Returns the handle under which GetMeasurement() finds the copy. Events carry this handle, so a
// measurement has to be kept before it is announced.
TPI::MeasHandleT SimulatedTotalStationC::Keep(const TPSMeasDataC& oMeas)
{
    m_aoKept.push_back(oMeas);
    if (m_aoKept.size() > MEASUREMENTS_KEPT)
        m_aoKept.pop_front();
    ++m_nLastHandle;
    if (oMeas.HasDistance()) {
        m_nDistanceHandle = m_nLastHandle;
        m_oLastDistance = oMeas;
    }
    return m_nLastHandle;
}

// A lost lock is an error only while tracking, where Fail() has already told the observers when
// this returns false. The caller must then leave without a further event of its own.
bool SimulatedTotalStationC::KeepLock()
{
    if (Site().CheckLock(m_oConfig.dReflectorHeight))
        return true;
    if (m_eOperation == OP_Tracking)
        Fail(TPI::ERR_LockLost);
    return false;
}

void SimulatedTotalStationC::OnStreamTick()
{
    if (!m_bOn)
        return;
    // Called for its effect. If it ends a tracking that lost its prism, the operation is cleared
    // by the time of the test below, and this same tick already delivers plain angles again.
    KeepLock();
    // Tracked distances bring their own angles.
    if (m_eOperation == OP_Tracking)
        return;
    Site().DrawNoise();
    GetSubject().Notify(EV_Angles, Keep(GetAngles()));
}

void SimulatedTotalStationC::OnOperationTick()
{
    // The remaining case covers single, averaged and tracked distances alike.
    if (m_eOperation == OP_Turn)
        CompleteTurn();
    else if (m_eOperation == OP_Search || m_eOperation == OP_Search360)
        CompleteSearch();
    else
        TakeDistance();
}

void SimulatedTotalStationC::CompleteTurn()
{
    if (Site().GetFault() == SimulatedSiteC::FT_Motor)
        return Fail(TPI::ERR_Motor);
    // Clears the operation before the event goes out, so an observer may start the next one from
    // its handler without having it stopped here afterwards.
    Stop();
    Site().PointTelescope(m_dTurnHz, IsFinite(m_dTurnV) ? m_dTurnV : GetAngles().dV);
    // The target recognition takes over a prism in its field of view.
    const TPSMeasDataC oReached = GetAngles();
    // Reflectorless measurement wants the point that was aimed at, so no prism in view may draw
    // the telescope away.
    if (m_oConfig.eAimMode != TargetSettingsC::AM_Off && m_oConfig.eEdmKind != TargetSettingsC::EK_RL) {
        if (const std::optional<StringC> oPrism = Site().FindInWindow(oReached.dHz, oReached.dV, FIELD_OF_VIEW,
                                                                      FIELD_OF_VIEW, m_oConfig.dReflectorHeight)) {
            Site().AimAt(*oPrism);
            Site().AimForDistance(true, m_oConfig.dReflectorHeight);
            if (m_oConfig.eAimMode == TargetSettingsC::AM_Lock)
                Site().Lock();
        }
    }
    Site().DrawNoise();
    GetSubject().Notify(EV_TurnDone, Keep(GetAngles()));
}

void SimulatedTotalStationC::CompleteSearch()
{
    const bool b360 = m_eOperation == OP_Search360;
    if (Site().GetFault() == SimulatedSiteC::FT_Motor)
        return Fail(TPI::ERR_Motor);
    const std::optional<StringC> oFound =
        Site().FindInWindow(m_oSearchWindow.dCentreHz, m_oSearchWindow.dCentreV, m_oSearchWindow.dRangeHz,
                            m_oSearchWindow.dRangeV, m_oConfig.dReflectorHeight);
    // A search that fails leaves the telescope where it was, and the error tells a full circle
    // from a window.
    if (!oFound)
        return Fail(b360 ? TPI::ERR_NoPrismWideRange : TPI::ERR_NoPrism);
    Stop();
    Site().AimAt(*oFound);
    Site().AimForDistance(true, m_oConfig.dReflectorHeight);
    if (m_oConfig.eAimMode == TargetSettingsC::AM_Lock)
        Site().Lock();
    Site().DrawNoise();
    GetSubject().Notify(EV_SearchDone, Keep(GetAngles()));
}

void SimulatedTotalStationC::TakeDistance()
{
    // Taken once at the start, because Stop() clears the operation further down.
    const bool bTracking = m_eOperation == OP_Tracking;
    // A tracking telescope follows the prism on its motors.
    if (bTracking && Site().GetFault() == SimulatedSiteC::FT_Motor)
        return Fail(TPI::ERR_Motor);
    if (bTracking && !KeepLock())
        return;
    const bool bToPrism = m_oConfig.eEdmKind != TargetSettingsC::EK_RL;
    // With the target recognition on, a telescope that points by hand takes a prism only in its field of view.
    if (bToPrism && m_oConfig.eAimMode != TargetSettingsC::AM_Off && Site().m_oPointing && !Site().m_bReadingTyped) {
        const TPSMeasDataC oAngles = GetAngles();
        const std::optional<StringC> oPrism =
            Site().FindInWindow(oAngles.dHz, oAngles.dV, FIELD_OF_VIEW, FIELD_OF_VIEW, m_oConfig.dReflectorHeight);
        if (!oPrism)
            return Fail(TPI::ERR_NoPrism);
        // Brings the telescope onto the prism found before the distance is aimed, so the angles
        // read below belong to the prism.
        Site().AimAt(*oPrism);
    }
    const bool bAimed = Site().AimForDistance(bToPrism, m_oConfig.dReflectorHeight);
    if (bAimed && bToPrism && m_oConfig.eAimMode == TargetSettingsC::AM_Lock && !Site().IsLocked())
        Site().Lock();
    // The noise is drawn once, ahead of both the distance and the angles, so the two are read
    // after the same draw.
    Site().DrawNoise();
    const double dDistance = Site().Read(m_oConfig.dReflectorHeight).dSlopeDist;
    const bool bWithheld = Site().GetFault() == SimulatedSiteC::FT_NoDistance;
    if (bWithheld && bTracking) {
        // The angles go on; the distance is missing.
        TPSMeasDataC oMeas = GetAngles();
        oMeas.eKind = TPSMeasDataC::MK_Tracked;
        oMeas.nReturnCode = bToPrism ? TPI::ERR_NoPrism : TPI::ERR_NoSignal;
        GetSubject().Notify(EV_Distance, Keep(oMeas));
        return;
    }
    // The call to TakeFailedDistance() stands last, so it is not made when another condition
    // already fails the shot. An averaging that fails here ends as a whole, whatever it has
    // gathered.
    if (!bAimed || !IsFinite(dDistance) || dDistance <= 0.0 || bWithheld ||
        Site().GetFault() == SimulatedSiteC::FT_NoPrism || Site().TakeFailedDistance())
        return Fail(bToPrism ? TPI::ERR_NoPrism : TPI::ERR_NoSignal);

    // Each tracked distance stands alone, so the mean below is the distance itself. When
    // averaging, the list grows and the mean is that of the distances so far.
    if (bTracking)
        m_adDistances.clear();
    m_adDistances.push_back(dDistance);

    TPSMeasDataC oMeas = GetAngles();
    oMeas.SetDistance(Mean(m_adDistances), m_oSetup.dInstrumentHeight);
    oMeas.eKind = bTracking ? TPSMeasDataC::MK_Tracked : TPSMeasDataC::MK_Distance;
    const bool bDone = !bTracking && std::ssize(m_adDistances) >= m_nDistancesWanted;
    if (bDone)
        Stop();
    // With ten distances wanted, the first nine go out as intermediate results with the running
    // mean, and the tenth as the final one.
    GetSubject().Notify(bDone ? EV_DistanceDone : EV_Distance, Keep(oMeas));
}

// Brings the instrument to rest before the event, so an observer can start again from its handler.
void SimulatedTotalStationC::Fail(TPI::ErrorT eError)
{
    Stop();
    EndMeasurement();
    GetSubject().Notify(EV_Failed, eError);
}

} // namespace SDI
