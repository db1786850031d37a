/*
 * Checks the instrument's orientation by turning to a known point, measuring the prism there and
 * comparing the horizontal angle with the expected one. OnEnter() sets up the measurement and
 * starts the turn; once that has ended, OnControllerClosed() starts the distance measurement,
 * whose event leads to Evaluate() or to another attempt. The outcome is the exit code: EC_KEY_CONT
 * for a passed check, EC_KEY_ESC for a failed one, EC_KEY_QUIT for a stop by the user. OnLeave()
 * undoes the setup and chooses its message by that code and by how far the check came.
 */
#include "KVT_CheckOrientation.hpp"

#include "GUI_Message.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Survey.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {
namespace {

constexpr int CTL_Turn = 1;
constexpr int DLG_Check = 1;
constexpr int HELP_ORIENTATION = 767;

// Null when no set-out model is active or the active one is of another type, so callers test the
// result.
StakeModelC* GetStakeModel()
{
    return dynamic_cast<StakeModelC*>(KVX::ActiveSetoutModel());
}

/// Closes after the surveyor's stop or back with EC_KEY_QUIT, which a failed turn does not give.
class CheckTurnControllerC : public QTF::PositTelescopeControllerC {
public:
    CheckTurnControllerC()
    {
        SetKey(GUI::FK_F1, K_KVT_SCAN_STOP_TOK, [this] { Close(EC_KEY_QUIT); });
    }
    // A posted close holds a pointer to this controller, so it is withdrawn before the object
    // goes.
    ~CheckTurnControllerC() override { UTL::EventQueueC::Cancel(this); }

protected:
    bool CanClose(bool bAsked) override
    {
        if (!bAsked)
            return true;
        UTL::EventQueueC::Post([this] { Close(EC_KEY_QUIT); }, this);
        return false;
    }
};

} // namespace

CheckOrientationControllerC::CheckOrientationControllerC(std::optional<SDI::TargetSettingsC> oPole) : m_oPole(oPole)
{
    VERIFY(AddGuardController(KVX::CTL_ID_MEAS_START, CreateMeasStartController()));
    GUI::DialogC& oDialog = MakeDialog(DLG_Check, T_KVT_CHECK_ORIENTATION_TOK);
    oDialog.AddOutput(GUI::IC_String, P_KVT_ORIENTATION_POINT_TOK).Bind([] {
        const StakeModelC* poModel = GetStakeModel();
        return poModel ? poModel->GetStr(MVI_OrientationPointId) : StringC();
    });
    oDialog.AddOutput(GUI::IC_Angle, P_KVT_ORIENTATION_DIFF_TOK).Bind([this] { return m_oHzDifference.GetDbl(); });
    oDialog.SetHelpId(HELP_ORIENTATION);
    SetKey(FK_F1, K_KVT_SCAN_STOP_TOK, [this] { Close(EC_KEY_QUIT); });
}

CheckOrientationControllerC::~CheckOrientationControllerC()
{
    UTL::EventQueueC::Cancel(this);
}

bool CheckOrientationControllerC::CanClose(bool bAsked)
{
    // Back is no failed check: like quit it leaves the run to ask, and it is closed from the loop, so that a quit
    // ends here.
    if (!bAsked)
        return true;
    UTL::EventQueueC::Post([this] { Close(EC_KEY_QUIT); }, this);
    return false;
}

void CheckOrientationControllerC::OnEnter()
{
    // OnLeave() reads from these values how far the check came, so nothing may be left in them
    // from an earlier run.
    m_oTargetHz.SetEmpty();
    m_oHzDifference.SetEmpty();
    m_bPositioned = false;
    m_nRetries = 0;
    // The prism on the check point, found by its target recognition.
    VERIFY(m_oMeasConfigBackup.Get());
    TPI::MeasConfigC oMeasConfig = m_oMeasConfigBackup;
    VERIFY(oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_IR));
    VERIFY(oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard));
    oMeasConfig.SetAimMode(TPI::MeasDataC::AM_On);
    // The prism stands on the point on its pole, though the face is measured to the rock with no reflector height.
    if (m_oPole) {
        oMeasConfig.dReflectorHeight = m_oPole->dReflectorHeight;
        oMeasConfig.eReflectorHeightKind = m_oPole->eReflectorHeightKind;
    }
    // Activated before the check starts, because StartOrientationCheck() reads the reflector
    // height from the sensor's configuration.
    VERIFY(oMeasConfig.Activate());
    ActivateMeasurement();
    m_oErrorHandler.SwitchOn();
    if (!StartOrientationCheck())
        Close(EC_KEY_ESC);
}

QTF::MeasErrorHandlerC::AnswerT CheckOrientationControllerC::RetryErrorHandlerC::HandleError(int nCode, KindT eKind,
                                                                                             int nValue)
{
    // Errors are ignored as long as another attempt is left; on the last one the base class
    // handles them. If RETRIES were 2, the first two attempts would run with m_nRetries at 0 and
    // 1, and errors of the third, at 2, would go to the base class.
    if (m_oCheck.m_nRetries < RETRIES)
        return EA_Ignored;
    return MeasErrorHandlerC::HandleError(nCode, eKind, nValue);
}

bool CheckOrientationControllerC::StartOrientationCheck()
{
    const StakeModelC* poModel = GetStakeModel();
    if (!VERIFY(poModel))
        return false;
    const GMP::Point3DC oPoint = poModel->GetPoint(MVI_OrientationPoint);
    if (!oPoint.HasPlanPosition())
        return false;
    // The reflector stands on the point, at the height of the current configuration.
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    const MAT::InverseC oSight =
        SDI::ComputeInverse(oSetup.oStation, SDI::FromGeoPoint(oPoint), oSetup.dInstrumentHeight,
                            TPI::Sensor()->GetMeasConfig().dReflectorHeight);
    if (!oSight.HasBearing())
        return false;
    // Kept for Evaluate(), which compares the measured angle with it.
    m_oTargetHz = oSetup.ToHz(oSight.dBearing);
    auto poTurn = std::make_unique<CheckTurnControllerC>();
    poTurn->SetTarget(m_oTargetHz.GetDbl(), oSight.dZenithAngle);
    m_bPositioned = true;
    GetDialog(DLG_Check)->Refresh();
    // A retry runs under the same id, so the controller of the attempt before is removed first.
    RemoveController(CTL_Turn);
    return VERIFY(RunController(CTL_Turn, std::move(poTurn)));
}

void CheckOrientationControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    // A stop during the turn ends the whole check. Any other exit but EC_KEY_CONT counts as
    // failed, and so does a distance measurement that does not start.
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
    else if (nExitCode != EC_KEY_CONT || !StartDist())
        Close(EC_KEY_ESC);
}

void CheckOrientationControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (eEvent == ME_Completed) {
        Evaluate();
    } else if (eEvent == ME_Failed) {
        // A prism that was not found in time is looked for again.
        if (m_nRetries++ >= RETRIES || !StartOrientationCheck())
            Close(EC_KEY_ESC);
    }
}

void CheckOrientationControllerC::Evaluate()
{
    const StakeModelC* poModel = GetStakeModel();
    const std::optional<TPI::MeasDataC> oMeas = TPI::Sensor()->GetLastMeasurement();
    if (!VERIFY(poModel) || !oMeas || !oMeas->HasDistance() || !UTL::IsFinite(oMeas->dHz)) {
        Close(EC_KEY_ESC);
        return;
    }
    // Set only after a usable measurement, which is how OnLeave() tells a deviation from a missing
    // measurement.
    m_oHzDifference = MAT::AngleDifference(oMeas->dHz, m_oTargetHz.GetDbl());
    GetDialog(DLG_Check)->Refresh();
    // A difference equal to the tolerance is too much.
    const ValueC oTolerance = poModel->GetDouble(MVI_OrientationTolerance);
    // The sign does not matter: with a tolerance of 0.010, a difference of -0.004 passes and one
    // of -0.012 fails. Without a valid tolerance the check fails.
    Close(oTolerance.IsValid() && std::abs(m_oHzDifference.GetDbl()) < oTolerance.GetDbl() ? EC_KEY_CONT : EC_KEY_ESC);
}

void CheckOrientationControllerC::OnLeave(int nExitCode)
{
    // The setup is undone whatever the exit code is. Messages follow for a passed or failed check,
    // while EC_KEY_QUIT ends without one.
    m_oErrorHandler.SwitchOff();
    DeactivateMeasurement();
    VERIFY(m_oMeasConfigBackup.Activate());
    if (nExitCode == EC_KEY_CONT) {
        GUI::ShowStatus(M_KVT_ORIENTATION_OK_TOK);
    } else if (nExitCode == EC_KEY_ESC) {
        if (!m_bPositioned)
            GUI::ShowMessage(GUI::MK_Error, MSG_KVT_ORIENTATION_NOT_AIMED, M_KVT_ORIENTATION_NOT_AIMED_TOK);
        else if (m_oHzDifference.IsValid())
            GUI::ShowMessage(GUI::MK_Error, MSG_KVT_ORIENTATION_OFF,
                             UTL::Format(M_KVT_ORIENTATION_OFF_TOK, UTL::FormatAngle(m_oHzDifference.GetDbl())));
        else
            GUI::ShowMessage(GUI::MK_Error, MSG_KVT_ORIENTATION_NOT_MEASURED, M_KVT_ORIENTATION_NOT_MEASURED_TOK);
    }
}

} // namespace KVT
