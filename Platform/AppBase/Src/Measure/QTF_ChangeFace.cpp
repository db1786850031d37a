/*
 * Turns the telescope to the same direction in the face it is not in now. Without angles there is
 * nothing to turn from, and the controller closes with ESC.
 */
#include "Measure/QTF_ChangeFace.hpp"

#include "MAT_Angle.hpp"
#include "QAF_SurveyTexts.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

ChangeFaceControllerC::ChangeFaceControllerC() : TurningControllerC(T_CHANGING_FACE) {}

void ChangeFaceControllerC::OnEnter()
{
    ActivateMeasurement();
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    if (!oAngles.HasAngles())
        return static_cast<void>(Close(EC_KEY_ESC));
    // The same direction through the other face.
    m_dHz = MAT::WrapAngle(oAngles.dHz + MAT::PI);
    // Hz 30° and V 80° become Hz 210° and V 280°.
    m_dV = MAT::WrapAngle(MAT::TWO_PI - oAngles.dV);
    TurnInFace(oAngles.eFace == SDI::TPSMeasDataC::FK_Face2 ? STEP_TurnFace1 : STEP_TurnFace2);
}

} // namespace QTF
