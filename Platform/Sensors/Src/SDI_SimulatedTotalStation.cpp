#include "SDI_SimulatedInstruments.hpp"

#include "SDI_SimulatedSite.hpp"
#include "SDI_Survey.hpp"
#include "UTL_Clock.hpp"

#include <numeric>

namespace SDI {

namespace {

// A turn and a distance together fit into the half second that a script gives each input.
constexpr int TURN_MS = 100;
constexpr int DISTANCE_MS = 200;
constexpr int SLOW_MS = 10000;

constexpr int DISTANCES_TO_AVERAGE = 10;
constexpr std::size_t MEASUREMENTS_KEPT = 256;

SimulatedSiteC& Site()
{
    return SimulatedSiteC::Instance();
}

double Mean(const std::vector<double>& adValues)
{
    return std::accumulate(adValues.begin(), adValues.end(), 0.0) / static_cast<double>(adValues.size());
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

void SimulatedTotalStationC::Reset()
{
    Stop();
    EndMeasurement();
    m_bLaserOn = false;
    m_oConfig = {};
    m_oConfig.strReflector = "Round prism";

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
    return {InstrumentInfoC::IK_TotalStation, "Simulated total station", "100001"};
}

unsigned SimulatedTotalStationC::GetCapabilities() const
{
    return TPI::CAP_Distance | TPI::CAP_Reflectorless | TPI::CAP_Motorised | TPI::CAP_AutoAim;
}

bool SimulatedTotalStationC::SetSetup(const SetupDataC& oSetup)
{
    if (!oSetup.oStation.IsGrid() || !oSetup.oStation.HasPlan() || !IsFinite(oSetup.dInstrumentHeight) ||
        !IsFinite(oSetup.dOrientation))
        return false;
    m_oSetup = oSetup;
    EndMeasurement();
    Site().PlaceInstrument(m_oSetup);
    GetSubject().Notify(EV_SettingsChanged);
    return true;
}

bool SimulatedTotalStationC::SetMeasConfig(const TargetSettingsC& oConfig)
{
    if (!IsFinite(oConfig.dReflectorHeight) || !IsFinite(oConfig.dReflectorConstant))
        return false;
    if (oConfig == m_oConfig)
        return true;
    m_oConfig = oConfig;
    GetSubject().Notify(EV_SettingsChanged);
    return true;
}

TPSMeasDataC SimulatedTotalStationC::GetAngles() const
{
    const SimulatedSiteC::ReadingC oReading = Site().Read(m_oConfig.dReflectorHeight);
    TPSMeasDataC oMeas;
    static_cast<TargetSettingsC&>(oMeas) = m_oConfig;
    oMeas.SetAngles(oReading.dHz, oReading.dV);
    oMeas.eKind = TPSMeasDataC::MK_Angles;
    oMeas.dTime = UTL::ClockC::Now();
    return oMeas;
}

void SimulatedTotalStationC::Begin(OperationT eOperation, int nDurationMs)
{
    m_eOperation = eOperation;
    m_adDistances.clear();
    const int nMs = Site().GetFault() == SimulatedSiteC::FT_Slow ? SLOW_MS : nDurationMs;
    m_oOperationTimer.Start(nMs, nMs);
}

bool SimulatedTotalStationC::StartDistance()
{
    m_nDistancesWanted = m_oConfig.eEdmMode == TargetSettingsC::EM_Averaging ? DISTANCES_TO_AVERAGE : 1;
    Begin(OP_Distance, DISTANCE_MS);
    return true;
}

bool SimulatedTotalStationC::StartTracking()
{
    Begin(OP_Tracking, DISTANCE_MS);
    return true;
}

bool SimulatedTotalStationC::StartTurn(double dHz, double dV)
{
    if (!IsFinite(dHz))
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
    oAveraging.dStdDev = std::sqrt(dSquares / (oAveraging.nDone - 1));
    return oAveraging;
}

TPI::MeasHandleT SimulatedTotalStationC::GetMeasHandleLast() const
{
    return m_nDistanceHandle != 0 ? m_nDistanceHandle : m_nLastHandle;
}

std::optional<TPSMeasDataC> SimulatedTotalStationC::GetMeasurement(TPI::MeasHandleT nHandle) const
{
    if (nHandle != 0 && nHandle == m_nDistanceHandle)
        return m_oLastDistance;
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

void SimulatedTotalStationC::OnStreamTick()
{
    // Tracked distances bring their own angles.
    if (m_eOperation != OP_Tracking)
        GetSubject().Notify(EV_Angles, Keep(GetAngles()));
}

void SimulatedTotalStationC::OnOperationTick()
{
    if (m_eOperation == OP_Turn)
        CompleteTurn();
    else
        TakeDistance();
}

void SimulatedTotalStationC::CompleteTurn()
{
    if (Site().GetFault() == SimulatedSiteC::FT_Motor)
        return Fail(TPI::ERR_Motor);
    Stop();
    Site().PointTelescope(m_dTurnHz, IsFinite(m_dTurnV) ? m_dTurnV : GetAngles().dV);
    GetSubject().Notify(EV_TurnDone, Keep(GetAngles()));
}

void SimulatedTotalStationC::TakeDistance()
{
    const bool bToPrism = m_oConfig.eEdmKind != TargetSettingsC::EK_RL;
    Site().AimForDistance(bToPrism, m_oConfig.dReflectorHeight);
    const double dDistance = Site().Read(m_oConfig.dReflectorHeight).dSlopeDist;
    if (!IsFinite(dDistance) || dDistance <= 0.0 || Site().GetFault() == SimulatedSiteC::FT_NoPrism)
        return Fail(bToPrism ? TPI::ERR_NoPrism : TPI::ERR_NoSignal);

    const bool bTracking = m_eOperation == OP_Tracking;
    if (bTracking)
        m_adDistances.clear();
    m_adDistances.push_back(dDistance);

    TPSMeasDataC oMeas = GetAngles();
    oMeas.SetDistance(Mean(m_adDistances), m_oSetup.dInstrumentHeight);
    oMeas.eKind = bTracking ? TPSMeasDataC::MK_Tracked : TPSMeasDataC::MK_Distance;
    const bool bDone = !bTracking && std::ssize(m_adDistances) >= m_nDistancesWanted;
    if (bDone)
        Stop();
    GetSubject().Notify(bDone ? EV_DistanceDone : EV_Distance, Keep(oMeas));
}

void SimulatedTotalStationC::Fail(TPI::ErrorT eError)
{
    Stop();
    EndMeasurement();
    GetSubject().Notify(EV_Failed, eError);
}

} // namespace SDI
