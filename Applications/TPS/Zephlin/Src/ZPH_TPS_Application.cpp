/*
 * Runs tracking between the measuring sensor and a remote link. Sensor events enter at
 * OnSensorEvent and go to the supervision object with or without a distance; PassOn turns a sample
 * into a point, sends it and checks the operating range. The flags m_bActive, m_bTurning and
 * m_bTracking form the state GetState reports and most operations test. OnInitialize has to create
 * the link before the later steps send through it, and OnActivate replaces the sensor
 * configuration that OnLeave puts back.
 */
#include "ZPH_TPS_Application.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "TPI_Sensor.hpp"
#include "ZPH_TPS_Texts.hpp"
#include "ZPH_TPS_Tracking.hpp"

#include <cmath>
#include <limits>

namespace ZPH::TPS {
namespace {

constexpr int CTL_Tracking = 1;
constexpr int SETTINGS_SET = 0;
constexpr std::uint32_t SETTINGS_VERSION = 2;
constexpr int RANGE_REPEAT_MS = 10000;
/// The combined operation predicts with a parabola through the last 20 distances.
constexpr int PREDICTION_SIZE = 20;
constexpr int PREDICTION_DEGREE = 2;

} // namespace

// All or nothing: values are collected in a second object, so a failed read, another version or a
// minimum not below the maximum yields the complete defaults, never a mixture.
SettingsC SettingsC::Load()
{
    SettingsC oSettings;
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SETTINGS_SET);
    if (!oArchive.Load() || oArchive.GetVersionNumber() != SETTINGS_VERSION)
        return oSettings;
    SettingsC oRead;
    oRead.dReflectorHeight = oArchive.ReadDouble(oSettings.dReflectorHeight);
    oRead.unMinimumRange = static_cast<std::uint16_t>(oArchive.ReadLong(oSettings.unMinimumRange));
    oRead.unMaximumRange = static_cast<std::uint16_t>(oArchive.ReadLong(oSettings.unMaximumRange));
    oRead.bLogging = oArchive.ReadBool(oSettings.bLogging);
    // What the GNSS side could not have set is not taken.
    if (oArchive.HasReadFailed() || !std::isfinite(oRead.dReflectorHeight) ||
        oRead.unMinimumRange >= oRead.unMaximumRange)
        return oSettings;
    return oRead;
}

bool SettingsC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SETTINGS_SET, SETTINGS_VERSION);
    // The values carry no names, so this order has to match the reads in Load. Changing it calls
    // for a new SETTINGS_VERSION, which makes Load ignore older sets.
    oArchive.WriteDouble(dReflectorHeight);
    oArchive.WriteLong(unMinimumRange);
    oArchive.WriteLong(unMaximumRange);
    oArchive.WriteBool(bLogging);
    return oArchive.Store();
}

ApplicationC::ApplicationC() : GUI::ApplicationC(APPLICATION) {}

ApplicationC::~ApplicationC()
{
    // The link exists only once OnInitialize has run.
    if (m_poLink)
        m_poLink->SendEvent(MID_TPS_V_ApplicationShutdown);
    // The sink is a member, so it has to leave the log management before it is destroyed.
    SetLogging(false);
}

void ApplicationC::SetLogging(bool bOn)
{
    // Keeps adding and removing paired: the sink is never registered twice.
    if (bOn == m_bLogging)
        return;
    m_bLogging = bOn;
    if (bOn)
        UTL::LogManagementC::AddSink(m_oLogSink, UTL::TL_Detail);
    else
        UTL::LogManagementC::RemoveSink(m_oLogSink);
}

void ApplicationC::OnInitialize()
{
    m_poLink = std::make_unique<ComInterfaceC>(*this);
    AddController(CTL_Tracking, std::make_unique<TrackingControllerC>(*this));
}

void ApplicationC::OnActivate()
{
    m_oSettings = SettingsC::Load();
    SetLogging(m_oSettings.bLogging);
    // Taken before the first change, since OnLeave restores exactly this copy.
    m_oSavedConfig = TPI::Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = *m_oSavedConfig;
    oConfig.eEdmKind = SDI::TargetSettingsC::EK_IR;
    oConfig.eAimMode = SDI::TargetSettingsC::AM_Lock;
    oConfig.dReflectorHeight = m_oSettings.dReflectorHeight;
    TPI::Sensor()->SetMeasConfig(oConfig);
    m_oSensorObserver.Attach(TPI::Sensor()->GetSubject());
    m_bActive = true;
    SetActiveController(CTL_Tracking);
    NotifyChanged();
    // Lost while nobody listens yet; it still takes its sequence number.
    m_poLink->SendEvent(MID_TPS_V_ApplicationStartup);
}

void ApplicationC::OnLeave(int /*nExitCode*/)
{
    // Comes first, while the link and the tracking configuration are still in place; the saved
    // configuration goes back only after the sensor has been stopped.
    StopTracking();
    m_bActive = false;
    m_oSensorObserver.DetachAll();
    if (m_oSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
    if (m_bSwitchOff && TPI::Sensor()->GetPowerState() == 1)
        TPI::Sensor()->SwitchOff();
}

void ApplicationC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    Close(nExitCode == GUI::EC_KEY_QUIT ? GUI::EC_KEY_QUIT : GUI::EC_KEY_CONT);
}

int ApplicationC::GetState() const
{
    // The order decides: inactive outranks turning, and turning outranks tracking.
    if (!m_bActive)
        return ST_NotReady;
    if (m_bTurning)
        return ST_Busy;
    return m_bTracking ? ST_Tracking : ST_Ready;
}

bool ApplicationC::SetSettings(const SettingsC& oSettings)
{
    // Stored first, so a failure leaves both the settings in memory and the sensor as they were.
    if (!oSettings.Store())
        return false;
    m_oSettings = oSettings;
    SDI::TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
    oConfig.dReflectorHeight = oSettings.dReflectorHeight;
    TPI::Sensor()->SetMeasConfig(oConfig);
    NotifyChanged();
    return true;
}

bool ApplicationC::StartTracking()
{
    if (m_bTracking)
        return true;
    if (!TPI::Sensor()->StartTracking())
        return false;
    m_bTracking = true;
    // A new run reports its first distance again, and PassOn can't combine a sample with a
    // measurement from the previous run.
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
    // Cleared before the rest is stopped, so a sensor event arriving meanwhile is ignored and a
    // nested call returns at once.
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

bool ApplicationC::PositTelescope(double dHz, double dV)
{
    // The sensor is asked to turn only if neither tracking nor another turn is under way. True
    // means the turn has begun; its end arrives later in OnSensorEvent.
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
    // Measured from the telescope axis, which lies the instrument height above the station mark.
    const double dRise = dHeight - oSetup.oStation.dHeight - oSetup.dInstrumentHeight;
    const double dHorizontal = std::hypot(dToEast, dToNorth);
    if (!std::isfinite(dHorizontal) || !std::isfinite(dRise) || (dHorizontal == 0.0 && dRise == 0.0))
        return false;
    // East before north gives an angle clockwise from north; horizontal before rise gives one
    // counted from straight up. A target 10 east, 0 north and 10 above the axis yields pi/2 and
    // pi/4. With both distances zero there is no direction, hence the refusal above.
    return PositTelescope(oSetup.ToHz(std::atan2(dToEast, dToNorth)), std::atan2(dHorizontal, dRise));
}

void ApplicationC::OnSensorEvent(int nCode, int nValue)
{
    // During a turn these two codes belong to the turn. Returning here keeps its failure from
    // being treated as the end of tracking.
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
        m_bTracking = false;
        m_oSupervision.Stop();
        m_oRangeTimer.Stop();
        m_poLink->SendEvent(MID_TPS_V_PrismNotFound);
        NotifyChanged();
        return;
    }
    if (nCode != TPI::SensorC::EV_Distance)
        return;
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nValue);
    if (!oMeas || (oMeas->uFlags & (SDI::TPSMeasDataC::MF_Hz | SDI::TPSMeasDataC::MF_V)) == 0)
        return;
    m_oLatestReceived = oMeas;
    const bool bWithDistance = (oMeas->uFlags & SDI::TPSMeasDataC::MF_SlopeDist) != 0;
    // The exchange runs only when there is a distance, so angles alone don't use up the one
    // message sent per run.
    if (bWithDistance && !std::exchange(m_bPrismFound, true))
        m_poLink->SendEvent(MID_TPS_V_PrismFound);
    // Measurements without a distance are handed on too. The horizontal distance is slope times
    // the sine of dV; abs keeps it positive where the sine is negative, so slope 100 at 3*pi/2
    // gives 100, not -100.
    m_oSupervision.OnMeasurement(
        {oMeas->dTime, oMeas->dHz, oMeas->dV, oMeas->dSlopeDist, std::abs(oMeas->dSlopeDist * std::sin(oMeas->dV))},
        bWithDistance);
}

void ApplicationC::PassOn(const PLK::TrackingSampleC& oSample, bool bPredicted)
{
    if (!m_oLatestReceived)
        return;
    SDI::TPSMeasDataC oMeas = *m_oLatestReceived;
    // A predicted sample supplies only distance and time; the angles stay those last received. The
    // flags are set because that measurement may have come without a distance.
    if (bPredicted) {
        oMeas.dSlopeDist = oSample.dSlope;
        oMeas.uFlags |= SDI::TPSMeasDataC::MF_SlopeDist | SDI::TPSMeasDataC::MF_HorizDist;
        oMeas.dTime = oSample.dTime;
    }
    m_oLastMeasurement = oMeas;
    m_oLastPoint = TPI::Sensor()->GetPoint(oMeas);
    m_poLink->SendTrackingData({.dTime = oMeas.dTime,
                                .dEast = m_oLastPoint.dEast,
                                .dNorth = m_oLastPoint.dNorth,
                                .dHeight = m_oLastPoint.dHeight,
                                .bPredicted = bPredicted,
                                .dHz = oMeas.dHz,
                                .dV = oMeas.dV,
                                .dSlope = oMeas.dSlopeDist});
    CheckRange(oSample.dHorizontal);
    NotifyChanged();
}

void ApplicationC::CheckRange(double dHorizontal)
{
    // Both limits count as inside. With a range of 5 to 100, 4.9 gives -1, 5 and 100 give 0, and
    // 100.1 gives 1.
    const int nAlarm = dHorizontal < m_oSettings.unMinimumRange ? -1 : dHorizontal > m_oSettings.unMaximumRange ? 1 : 0;
    // Only a change acts, so samples that stay outside neither send an alarm each time nor restart
    // the timer.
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

void ApplicationC::SendRangeAlarm()
{
    if (m_bTracking && m_nRangeAlarm != 0)
        m_poLink->SendEvent(m_nRangeAlarm < 0 ? MID_TPS_V_MinDist : MID_TPS_V_MaxDist);
}

bool ApplicationC::SetBenchingHeight(double dHeight)
{
    if (!m_oLastMeasurement || !std::isfinite(dHeight))
        return false;
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    // The prism stands this much above the station's mark.
    const double dRise = m_oLastPoint.dHeight - oSetup.oStation.dHeight;
    if (!std::isfinite(dRise))
        return false;
    // Moves the station so that the last measured point gets the given height. Station at 100 and
    // point at 102.5 make a rise of 2.5; a given height of 203 puts the station at 200.5.
    oSetup.oStation.dHeight = dHeight - dRise;
    if (!TPI::Sensor()->SetSetup(oSetup))
        return false;
    NotifyChanged();
    return true;
}

void ApplicationC::ComputeResection()
{
    const std::optional<ResectionResultT> oResult =
        m_oResection.Compute(m_unStationState == STATION_BY_RESECTION, [this](const MAT::FreeStationResultC& oStation) {
            // Starts from the current setup, so the station height and instrument height are kept;
            // only position, orientation and method are replaced.
            SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
            oSetup.oStation.dEast = oStation.dEast;
            oSetup.oStation.dNorth = oStation.dNorth;
            oSetup.dOrientation = oStation.dOrientation;
            oSetup.eMethod = SDI::SetupDataC::SM_Resection;
            return TPI::Sensor()->SetSetup(oSetup);
        });
    if (!oResult)
        return;
    // The station change is announced before the result, and accuracy is requested last, only if
    // it is still absent.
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
    // Set before Close because OnLeave reads it. If Close refuses, both flags fall back to false:
    // a later leave doesn't switch the sensor off, and stopping can be tried again.
    m_bSwitchOff = bSwitchOff;
    m_bStopping = Close(GUI::EC_KEY_QUIT);
    m_bSwitchOff = m_bSwitchOff && m_bStopping;
}

} // namespace ZPH::TPS
