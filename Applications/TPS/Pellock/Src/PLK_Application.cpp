/*
 * Runs machine guidance from activation to close: it prepares the sensor for tracking, follows its
 * events and passes results to the machine computer and the screen. A sensor event goes through
 * OnSensorEvent to the supervision, which calls back PassOn with a measured or predicted sample.
 * m_bTracking gates this path, so events outside tracking are dropped. The sensor settings found
 * at activation are put back on leaving.
 */
#include "PLK_Application.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Error.hpp"
#include "PLK_MainTrack.hpp"
#include "PLK_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace PLK {
namespace {

constexpr int CTL_MainTrack = 1;

} // namespace

PellockApplC::PellockApplC() : ApplicationC(APPLICATION) {}

// The link exists only once OnInitialize has run, hence the test.
PellockApplC::~PellockApplC()
{
    if (m_poLink)
        m_poLink->SendPellockShutdown();
}

void PellockApplC::OnInitialize()
{
    m_poLink = std::make_unique<MachinePcC>(*this);
    AddController(CTL_MainTrack, std::make_unique<MainTrackControllerC>(*this));
}

// A database error is caught, so activation goes on even if the job could not be made. The negated
// string literal is false, which makes VERIFY fail with the name of the call.
void PellockApplC::CreateMeasJob()
{
    const CPI::DeviceT eDevice = QAF::AppSystemInfoC::Instance()->GetJobDevice(QAF::AppSystemInfoC::JM_MeasJob);
    try {
        if (QAF::FindJob(eDevice, ODM::DbJobC::JSK_Survey, wszMEAS_JOB_NAME).IsEmpty())
            QAF::CreateJob(eDevice, {.strName = wszMEAS_JOB_NAME});
    } catch (const ODM::DbErrorC&) {
        VERIFY(!"CreateJob(wszMEAS_JOB_NAME, eDevice)");
    }
}

void PellockApplC::OnActivate()
{
    CreateMeasJob();
    m_oSavedConfig = TPI::Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = *m_oSavedConfig;
    oConfig.eEdmKind = SDI::TargetSettingsC::EK_IR;
    oConfig.eAimMode = SDI::TargetSettingsC::AM_Lock;
    // With a height of zero, computed points refer to the prism itself and not to a ground point
    // below it.
    oConfig.dReflectorHeight = 0.0;
    TPI::Sensor()->SetMeasConfig(oConfig);
    m_oSensorObserver.Attach(TPI::Sensor()->GetSubject());
    SetActiveController(CTL_MainTrack);
    SetState(ST_Ready);
    // Nobody may listen yet: the event is lost then, as the machine computer's first command finds the link.
    m_poLink->SendPellockStartup();
}

// Tracking ends before the settings are restored, and switching off comes last because the sensor
// has to take the settings first. The exchange empties the saved settings, so they are restored
// only once per activation.
void PellockApplC::OnLeave(int /*nExitCode*/)
{
    StopTracking();
    m_oSensorObserver.DetachAll();
    if (m_oSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
    if (m_bSwitchOff && TPI::Sensor()->GetPowerState() == 1)
        TPI::Sensor()->SwitchOff();
}

void PellockApplC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    Close(nExitCode == GUI::EC_KEY_QUIT ? GUI::EC_KEY_QUIT : GUI::EC_KEY_CONT);
}

// Tracking is derived, not stored: ST_Ready (1) with m_bTracking set reads as ST_Tracking (5),
// while ST_Busy (6) stays 6 even during tracking. SetState turns ST_Tracking into ST_Ready to keep
// to this.
int PellockApplC::GetState() const
{
    if (m_nState == ST_Ready && m_bTracking)
        return ST_Tracking;
    return m_nState;
}

void PellockApplC::SetState(int nState)
{
    m_nState = nState == ST_Tracking ? ST_Ready : nState;
    m_oChanges.Notify();
}

bool PellockApplC::StartTracking()
{
    if (m_bTracking)
        return true;
    m_oLastMeasurement.reset();
    // If the sensor refuses, m_bTracking stays false and the supervision is not started, but the
    // previous measurement is already cleared.
    if (!TPI::Sensor()->StartTracking())
        return false;
    m_bTracking = true;
    m_bPrismFound = false;
    m_oLatestReceived.reset();
    m_oSupervision.Start({});
    m_oChanges.Notify();
    return true;
}

bool PellockApplC::StopTracking()
{
    if (!m_bTracking)
        return true;
    // Cleared before the sensor is stopped, so that OnSensorEvent ignores events the stop may
    // still raise.
    m_bTracking = false;
    m_oSupervision.Stop();
    TPI::Sensor()->Stop();
    if (m_poLink)
        m_poLink->SendTrackingStopped();
    m_oChanges.Notify();
    return true;
}

void PellockApplC::OnSensorEvent(int nCode, int nValue)
{
    if (!m_bTracking)
        return;
    // A failure ends tracking from the sensor's side; the machine computer is told that the prism
    // was not found.
    if (nCode == TPI::SensorC::EV_Failed) {
        m_bTracking = false;
        m_oSupervision.Stop();
        m_poLink->SendPrismFound(false);
        m_oChanges.Notify();
        return;
    }
    if (nCode != TPI::SensorC::EV_Distance)
        return;
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nValue);
    if (!oMeas || (oMeas->uFlags & (SDI::TPSMeasDataC::MF_Hz | SDI::TPSMeasDataC::MF_V)) == 0)
        return;
    // Stored before the supervision is called, since PassOn builds its result on it.
    m_oLatestReceived = oMeas;
    const bool bWithDistance = (oMeas->uFlags & SDI::TPSMeasDataC::MF_SlopeDist) != 0;
    // The exchange reports the prism once per tracking run, at the first measurement with a
    // distance.
    if (bWithDistance && !std::exchange(m_bPrismFound, true))
        m_poLink->SendPrismFound(true);
    // The last value is the horizontal distance. A slope of 100 m at V = π/6 gives 50 m; in the
    // second face V exceeds π and the sine is negative, hence the absolute value.
    m_oSupervision.OnMeasurement(
        {oMeas->dTime, oMeas->dHz, oMeas->dV, oMeas->dSlopeDist, std::abs(oMeas->dSlopeDist * std::sin(oMeas->dV))},
        bWithDistance);
}

void PellockApplC::PassOn(const TrackingSampleC& oSample, bool bPredicted)
{
    if (!m_oLatestReceived)
        return;
    SDI::TPSMeasDataC oMeas = *m_oLatestReceived;
    // A prediction supplies only distance and time; the angles remain those of the latest received
    // measurement.
    if (bPredicted) {
        oMeas.dSlopeDist = oSample.dSlope;
        oMeas.uFlags |= SDI::TPSMeasDataC::MF_SlopeDist | SDI::TPSMeasDataC::MF_HorizDist;
        oMeas.dTime = oSample.dTime;
    }
    m_oLastMeasurement = oMeas;
    m_oLastPoint = TPI::Sensor()->GetPoint(oMeas);
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    m_poLink->SendTrackingData({oSetup.ToBearing(oMeas.dHz), oMeas.dV, oMeas.dSlopeDist},
                               {m_oLastPoint.dEast, m_oLastPoint.dNorth, m_oLastPoint.dHeight});
    m_oChanges.Notify();
}

void PellockApplC::OnMaxDistance()
{
    if (m_bTracking)
        m_poLink->SendMaxDist();
    m_oChanges.Notify();
}

// Both flags are set before Close, because OnLeave reads m_bSwitchOff and a repeated request must
// be ignored meanwhile. If the close is refused, both are cleared again, so a later request can
// succeed and no switch-off stays pending.
void PellockApplC::StopApplication(bool bShutdownInstrument)
{
    if (m_bStopping)
        return;
    m_bStopping = true;
    m_bSwitchOff = bShutdownInstrument;
    const bool bClosing = Close(GUI::EC_KEY_QUIT);
    if (m_poLink)
        m_poLink->SendStoredAnswer(bShutdownInstrument ? MID_C_ShutdownInstrument : MID_C_StopPellock, bClosing);
    m_bStopping = bClosing;
    m_bSwitchOff = m_bSwitchOff && bClosing;
}

} // namespace PLK
