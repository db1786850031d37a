#include "Measure/QTF_ChangeFace.hpp"

#include "MAT_Angle.hpp"
#include "QAF_MeasureKeys.hpp"
#include "QAF_SurveyTexts.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

namespace {

constexpr int DLG_Turning = 0;

} // namespace

ChangeFaceControllerC::ChangeFaceControllerC()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Turning, T_CHANGING_FACE);
    oDialog.AddOutput(GUI::IC_AngleHz, P_TARGET_HZ).Bind([this] { return m_dHz; });
    oDialog.AddOutput(GUI::IC_AngleV, P_TARGET_V).Bind([this] { return m_dV; });
    MaskKeys(GUI::FK_F1, GUI::FK_ShiftF5);
    SetKey(GUI::FK_F1, QAF::K_STOP_MEASURING, [this] { Close(EC_KEY_ESC); });
}

void ChangeFaceControllerC::OnEnter()
{
    ActivateMeasurement();
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    if (!oAngles.HasAngles())
        return static_cast<void>(Close(EC_KEY_ESC));
    // The same direction through the other face.
    m_dHz = MAT::WrapAngle(oAngles.dHz + MAT::PI);
    m_dV = MAT::WrapAngle(MAT::TWO_PI - oAngles.dV);
    MeasTargetPoint({oAngles.eFace == SDI::TPSMeasDataC::FK_Face2 ? STEP_TurnFace1 : STEP_TurnFace2}, m_dHz, m_dV);
}

void ChangeFaceControllerC::OnLeave(int /*nExitCode*/)
{
    DeactivateMeasurement();
}

void ChangeFaceControllerC::OnTargetPointMeasFinished(MeasStatusT /*eStatus*/)
{
    Close(EC_KEY_ESC);
}

void ChangeFaceControllerC::OnMeasurementEnded()
{
    Close(EC_KEY_CONT);
}

} // namespace QTF
