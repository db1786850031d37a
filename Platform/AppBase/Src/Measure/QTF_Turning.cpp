/*
 * Common base for controllers that turn the telescope and close by themselves. A derived class
 * sets m_dHz and m_dV, activates the measurement and calls TurnInFace(), which has no effect while
 * inactive.
 */
#include "Measure/QTF_Turning.hpp"

#include "QAF_MeasureKeys.hpp"
#include "QAF_SurveyTexts.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

namespace {

constexpr int DLG_Turning = 0;

} // namespace

TurningControllerC::TurningControllerC(const UTL::TextC& oTitle)
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Turning, oTitle);
    oDialog.AddOutput(GUI::IC_AngleHz, P_TARGET_HZ).Bind([this] { return m_dHz; });
    oDialog.AddOutput(GUI::IC_AngleV, P_TARGET_V).Bind([this] { return m_dV; });
    MaskKeys(GUI::FK_F1, GUI::FK_ShiftF5);
    SetKey(GUI::FK_F1, QAF::K_STOP_MEASURING, [this] { Close(EC_KEY_ESC); });
}

void TurningControllerC::TurnInFace(StepT eFace)
{
    MeasTargetPoint({eFace}, m_dHz, m_dV);
}

void TurningControllerC::OnLeave(int /*nExitCode*/)
{
    DeactivateMeasurement();
}

void TurningControllerC::OnTargetPointMeasFinished(MeasStatusT /*eStatus*/)
{
    // A status is reported for a turn that failed or was aborted; a completed one goes straight to
    // OnMeasurementEnded().
    Close(EC_KEY_ESC);
}

void TurningControllerC::OnMeasurementEnded()
{
    Close(EC_KEY_CONT);
}

} // namespace QTF
