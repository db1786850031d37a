#pragma once

#include "GUI_Message.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Database.hpp"
#include "PLK_Config.hpp"
#include "SDI_TpsData.hpp"

#include <functional>
#include <optional>

namespace PLK {

/// What a tie-point check finds, from the measured point, the known one and the direction computed from the station;
/// a separate function so that the arithmetic can be tested without an instrument. The measured and the known point
/// are the prism's positions; the azimuths are bearings in radians.
TiepointCheckResultC CompareTiepoint(const SDI::PositionC& oMeasured, const SDI::PositionC& oKnown,
                                     std::optional<double> oComputedAzimuth, double dMeasuredAzimuth,
                                     double dPosTolerance, double dHgtTolerance, double dOriTolerance);

/// The tie point that the station set-up gives: the known backsight of a set-up on a known point, the first target of
/// a resection or a height transfer. It comes from the newest set-up of the job on the instrument's station, with
/// the reflector height and constant of the target's measurement there; a set-up by a bearing, a job without such a
/// set-up or a target without its measurement give none.
TiepointInfoC DeriveTiePointFromSetup(const ODM::DbDatabaseC& oMeasJob, const SDI::SetupDataC& oSetup);

/// Checks the station against the tie point of the configuration: the telescope turns to where the tie point should
/// be, the target recognition takes the prism there, a distance is measured, and the telescope turns back to where it
/// pointed before. The result goes into the configuration; `fnDone` hears that the check has ended, well or not.
///
/// A check that cannot measure ends with status 0. The instrument's measurement configuration is restored at the end,
/// with the reflector table as it is then.
class TiepointCheckC {
public:
    using DoneT = std::function<void()>;

    TiepointCheckC(ConfigModelC& oConfig, DoneT fnDone);
    ~TiepointCheckC();
    TiepointCheckC(const TiepointCheckC&) = delete;
    TiepointCheckC& operator=(const TiepointCheckC&) = delete;

    /// The tolerances that a start with `bUseGivenTolerances` takes, in metres and radians.
    void SetTolerances(double dPosition, double dHeight, double dOrientation);
    /// Off, a failed measurement shows no message: the machine computer asked for the check and hears its end.
    void SetShowMessages(bool bShow) { m_bShowMessages = bShow; }

    /// False when there is no tie point, it cannot be found or no direction leads to it; a check whose aim failed
    /// has already ended, and said so.
    bool Start(bool bUseGivenTolerances);
    bool IsRunning() const { return m_eStep != CS_Idle; }

private:
    enum StepT { CS_Idle, CS_Aiming, CS_Measuring, CS_Returning };

    void OnSensorEvent(int nCode, int nValue);
    void ComputeResult(int nHandle);
    void ReportFailure(int nError);
    void ReturnToOrigin();
    void Finish();
    std::optional<SDI::PositionC> LoadTiepoint() const;

    ConfigModelC& m_oConfig;
    DoneT m_fnDone;
    StepT m_eStep = CS_Idle;
    bool m_bShowMessages = true;
    bool m_bUseGivenTolerances = false;
    double m_dPosTolerance = 0.0;
    double m_dHgtTolerance = 0.0;
    double m_dOriTolerance = 0.0;
    double m_dAngleHzOrigin = 0.0;
    double m_dAngleVOrigin = 0.0;
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    /// The screen is marked as busy while the check runs.
    std::optional<GUI::BusyGuardC> m_oBusy;
    OBS::ObserverC m_oSensorObserver{this, &TiepointCheckC::OnSensorEvent};
};

} // namespace PLK
