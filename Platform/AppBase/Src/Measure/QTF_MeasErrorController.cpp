/*
 * Shows an instrument error with its code and offers a motor test. The test asks the measurement
 * base for a turn to the direction last measured, in the current face, and the outcome comes back
 * through the two callbacks at the end. While the controller is entered, its own error handler is
 * on the handler list.
 */
#include "Measure/QTF_MeasErrorController.hpp"

#include "GUI_Texts.hpp"
#include "QAF_SurveyTexts.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

namespace {

constexpr int DLG_Error = 0;

UTL::TextC DescribeError(int nCode)
{
    switch (nCode) {
    case TPI::ERR_Motor: return V_ERROR_MOTOR;
    case TPI::ERR_Off: return V_ERROR_OFF;
    default: return V_ERROR_INSTRUMENT;
    }
}

} // namespace

MeasErrorControllerC::MeasErrorControllerC(int nErrorCode)
{
    SetTitle(T_INSTRUMENT_ERROR);
    GUI::DialogC& oDialog = MakeDialog(DLG_Error, T_INSTRUMENT_ERROR);
    oDialog.AddOutput(GUI::IC_String, P_FAILURE).SetString(StringC(DescribeError(nErrorCode)));
    oDialog.AddOutput(GUI::IC_Integer, P_ERROR_CODE).SetValue(nErrorCode);
    oDialog.AddSpacer();
    oDialog.AddText(P_MOTOR_TEST_HINT);
    m_poResult = &oDialog.AddOutput(GUI::IC_String, P_MOTOR_TEST);
    SetKey(FK_F1, K_TEST_MOTORS, [this] { TestMotors(); });
    SetKey(FK_F4, GUI::K_OK_TOK, [this] { Close(EC_KEY_ESC); });
}

void MeasErrorControllerC::OnEnter()
{
    ActivateMeasurement();
    m_oHandler.SwitchOn();
}

void MeasErrorControllerC::OnLeave(int /*nExitCode*/)
{
    m_oHandler.SwitchOff();
    DeactivateMeasurement();
}

void MeasErrorControllerC::TestMotors()
{
    if (m_bTesting || IsBusy())
        return;
    const SDI::TPSMeasDataC& oMeas = GetSurveyModel()->GetMeasurement();
    if (!TPI::Sensor()->HasCapability(TPI::CAP_Motorised) || IsUndefined(oMeas.dHz) || IsUndefined(oMeas.dV)) {
        m_poResult->SetString(StringC(V_MOTOR_TEST_IMPOSSIBLE));
        return;
    }
    // The flags and the handler's code are cleared before the request, because
    // OnMeasurementEnded() judges the test by them alone.
    m_bTesting = true;
    m_bFailed = false;
    m_oHandler.m_nCode = 0;
    m_poResult->SetString(StringC(V_MOTOR_TEST_RUNNING));
    const bool bFace2 = TPI::Sensor()->GetFace() == SDI::TPSMeasDataC::FK_Face2;
    // A refused request brings no callback, so the test has to be ended here; otherwise m_bTesting
    // would block every later one.
    if (!MeasTargetPoint({bFace2 ? STEP_TurnFace2 : STEP_TurnFace1}, oMeas.dHz, oMeas.dV)) {
        m_bTesting = false;
        m_poResult->SetString(StringC(V_MOTOR_TEST_FAILED));
    }
}

void MeasErrorControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    // EndRequest() reports the status before it calls OnMeasurementEnded(), which reads this flag.
    // A turn that succeeds reports no status, and the flag stays false.
    m_bFailed = eStatus == MEAS_Failed;
}

void MeasErrorControllerC::OnMeasurementEnded()
{
    // Requests other than the test end here too and must not write a result.
    if (!m_bTesting)
        return;
    m_bTesting = false;
    m_poResult->SetString(StringC(m_bFailed || m_oHandler.m_nCode != 0 ? V_MOTOR_TEST_FAILED : V_MOTOR_TEST_PASSED));
    if (GUI::DialogC* poDialog = GetDialog(DLG_Error))
        poDialog->Refresh();
}

} // namespace QTF
