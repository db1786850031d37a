#pragma once

#include "GUI_Message.hpp"
#include "OBS_Observer.hpp"
#include "SDI_TpsData.hpp"

#include <optional>

namespace PLK {

/// One distance to the prism that the surveyor aims at, for the procedures that hand a single point to the machine
/// computer. The instrument measures a standard distance with the target recognition on (off for a reflectorless
/// distance), and gets its measurement configuration back once the distance is there.
///
/// A shot that fails keeps the configuration that it has not yet given back, so that a second shot cannot take the
/// altered one for the surveyor's.
class SingleMeasShotC {
public:
    SingleMeasShotC() = default;
    virtual ~SingleMeasShotC();
    SingleMeasShotC(const SingleMeasShotC&) = delete;
    SingleMeasShotC& operator=(const SingleMeasShotC&) = delete;

    /// False when the instrument does not begin, which the surveyor is told. While the shot runs the screen is marked
    /// as busy.
    bool StartShot();
    /// Gives the instrument the reflector height, which it keeps after the shot, and starts the shot.
    bool StartShotWithReflectorHeight(double dReflectorHeight);
    bool IsShooting() const { return m_bShooting; }
    /// Gives the configuration back and forgets a shot under way.
    void EndShot();

protected:
    /// The shot has ended: `SD_Measured` with the measurement and its point, or `SD_Failed` after the instrument's
    /// error has been shown.
    enum ShotDoneT { SD_Measured = 0, SD_Failed = 1 };
    virtual void OnShotDone(ShotDoneT eDone) = 0;

    const SDI::TPSMeasDataC& GetShotMeasurement() const { return m_oMeasurement; }
    const SDI::PositionC& GetShotPoint() const { return m_oPoint; }

private:
    void OnSensorEvent(int nCode, int nValue);
    void RestoreConfig();
    void SetShooting(bool bShooting);

    bool m_bShooting = false;
    std::optional<GUI::BusyGuardC> m_oBusy;
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    SDI::TPSMeasDataC m_oMeasurement;
    SDI::PositionC m_oPoint;
    OBS::ObserverC m_oSensorObserver{this, &SingleMeasShotC::OnSensorEvent};
};

} // namespace PLK
