#include "Measure/QTF_PositTelescope.hpp"

#include "QAF_SurveyTexts.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Survey.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

namespace {

constexpr int DLG_Turning = 0;

} // namespace

PositTelescopeControllerC::PositTelescopeControllerC()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Turning, T_TURNING);
    oDialog.AddOutput(IC_AngleHz, P_TARGET_HZ).Bind([this] { return m_dHz; });
    oDialog.AddOutput(IC_AngleV, P_TARGET_V).Bind([this] { return m_dV; });
    MaskKeys(FK_F1, FK_ShiftF5);
    SetKey(FK_F1, QAF::K_STOP_MEASURING, [this] { Close(EC_KEY_ESC); });
}

void PositTelescopeControllerC::SetTarget(double dHz, double dV)
{
    m_dHz = dHz;
    m_dV = dV;
}

bool PositTelescopeControllerC::SetTargetPoint(const SDI::PositionC& oPoint)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    const MAT::InverseC oSight =
        SDI::ComputeInverse(oSetup.oStation, SDI::TryToGrid(oPoint).value_or(SDI::PositionC{}),
                            oSetup.dInstrumentHeight, TPI::Sensor()->GetMeasConfig().dReflectorHeight);
    if (oSight.HasBearing())
        SetTarget(oSetup.ToHz(oSight.dBearing), oSight.dZenithAngle);
    return oSight.HasBearing();
}

void PositTelescopeControllerC::OnEnter()
{
    ActivateMeasurement();
    const bool bFace2 = TPI::Sensor()->GetFace() == SDI::TPSMeasDataC::FK_Face2;
    MeasTargetPoint({bFace2 ? STEP_TurnFace2 : STEP_TurnFace1}, m_dHz, m_dV);
}

void PositTelescopeControllerC::OnLeave(int /*nExitCode*/)
{
    DeactivateMeasurement();
}

void PositTelescopeControllerC::OnTargetPointMeasFinished(MeasStatusT /*eStatus*/)
{
    Close(EC_KEY_ESC);
}

void PositTelescopeControllerC::OnMeasurementEnded()
{
    Close(EC_KEY_CONT);
}

} // namespace QTF
