/*
 * Takes a single distance measurement and hands the outcome to OnShotDone. StartShot saves the
 * instrument's settings, changes them for the shot and attaches to the sensor, whose events then
 * end the shot. The saved settings return after a good measurement, in EndShot or at destruction.
 */
#include "PLK_SingleMeasShot.hpp"

#include "Measure/QTF_MeasErrorHandler.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "PLK_Texts.hpp"
#include "TPI_Sensor.hpp"

namespace PLK {

using TPI::Sensor;
using TPI::SensorC;

SingleMeasShotC::~SingleMeasShotC()
{
    if (m_bShooting)
        Sensor()->Stop();
    RestoreConfig();
}

bool SingleMeasShotC::StartShotWithReflectorHeight(double dReflectorHeight)
{
    SDI::TargetSettingsC oConfig = Sensor()->GetMeasConfig();
    oConfig.dReflectorHeight = dReflectorHeight;
    Sensor()->SetMeasConfig(oConfig);
    return StartShot();
}

bool SingleMeasShotC::StartShot()
{
    if (m_bShooting)
        return false;
    QTF::MeasurementC::StopAnyMeasurement();
    // After a failed shot the surveyor's settings are still held here; saving again would replace
    // them with the altered ones.
    if (!m_oSavedConfig)
        m_oSavedConfig = Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = Sensor()->GetMeasConfig();
    oConfig.eEdmMode = SDI::TargetSettingsC::EM_Standard;
    // Aiming is switched off for the EK_RL kind and on for every other kind.
    oConfig.eAimMode =
        oConfig.eEdmKind == SDI::TargetSettingsC::EK_RL ? SDI::TargetSettingsC::AM_Off : SDI::TargetSettingsC::AM_On;
    Sensor()->SetMeasConfig(oConfig);
    m_oSensorObserver.Attach(Sensor()->GetSubject());
    SetShooting(Sensor()->StartDistance());
    if (m_bShooting)
        return true;
    m_oSensorObserver.DetachAll();
    GUI::ShowError(Sensor()->IsAvailable() ? M_SHOT_REFUSED : M_SHOT_INSTRUMENT_OFF);
    return false;
}

void SingleMeasShotC::EndShot()
{
    if (m_bShooting) {
        SetShooting(false);
        Sensor()->Stop();
    }
    m_oSensorObserver.DetachAll();
    RestoreConfig();
}

void SingleMeasShotC::SetShooting(bool bShooting)
{
    m_bShooting = bShooting;
    // The busy object exists exactly as long as the flag is set.
    if (!bShooting)
        m_oBusy.reset();
    else if (!m_oBusy)
        m_oBusy.emplace();
}

void SingleMeasShotC::RestoreConfig()
{
    // The exchange empties the store, so a second call changes nothing.
    if (m_oSavedConfig)
        Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
}

void SingleMeasShotC::OnSensorEvent(int nCode, int nValue)
{
    if (!m_bShooting)
        return;
    if (nCode == SensorC::EV_Failed) {
        SetShooting(false);
        m_oSensorObserver.DetachAll();
        QTF::MeasErrorHandlerC::GetActive().HandleError(nValue, QTF::MeasErrorHandlerC::EK_Error, 0);
        OnShotDone(SD_Failed);
        return;
    }
    if (nCode != SensorC::EV_DistanceDone)
        return;
    const std::optional<SDI::TPSMeasDataC> oMeas = Sensor()->GetMeasurement(nValue);
    // A measurement without its three values is not taken; the shot waits for another.
    if (!oMeas || !oMeas->HasAngles() || !oMeas->HasDistance())
        return;
    // The shot is closed and the settings are back before OnShotDone runs, so the handler may
    // start another shot.
    SetShooting(false);
    m_oSensorObserver.DetachAll();
    m_oMeasurement = *oMeas;
    m_oPoint = Sensor()->GetPoint(*oMeas);
    RestoreConfig();
    OnShotDone(SD_Measured);
}

} // namespace PLK
