/*
 * Turns the telescope to given angles, or to a point as seen from the station, without changing
 * face. The target has to be set before the controller is entered, because OnEnter() starts the
 * turn at once.
 */
#include "Measure/QTF_PositTelescope.hpp"

#include "QAF_SurveyTexts.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Survey.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

PositTelescopeControllerC::PositTelescopeControllerC() : TurningControllerC(T_TURNING) {}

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
    // Without a bearing, as for a point straight above the station, the old target stays and false
    // is returned.
    if (oSight.HasBearing())
        SetTarget(oSetup.ToHz(oSight.dBearing), oSight.dZenithAngle);
    return oSight.HasBearing();
}

void PositTelescopeControllerC::OnEnter()
{
    ActivateMeasurement();
    const bool bFace2 = TPI::Sensor()->GetFace() == SDI::TPSMeasDataC::FK_Face2;
    TurnInFace(bFace2 ? STEP_TurnFace2 : STEP_TurnFace1);
}

} // namespace QTF
