/*
 * Feeds the bull's eye painter from a control on the right of the screen, both for drawing and for
 * the values as text.
 */
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"

#include "Measure/QAF_BullsEyePainter.hpp"
#include "SDI_Conversion.hpp"
#include "TPI_Sensor.hpp"

namespace QAF {

BullsEyeDrawCtrlC::BullsEyeDrawCtrlC() : DrawCtrlC(WIDTH, GUI::CLIENT_HEIGHT - 10, GUI::ScreenControlC::CP_Right) {}

void BullsEyeDrawCtrlC::Describe(GUI::ScreenControlC& oCtrl)
{
    // Must come first, as the base class describes the control from the guidance brought up to
    // date here.
    UpdateGuidance();
    DrawCtrlC::Describe(oCtrl);
}

void BullsEyeDrawCtrlC::Draw(GUI::CanvasC& oCanvas)
{
    BullsEyePainterC(*this).Paint(oCanvas);
}

std::vector<GUI::ScreenValueC> BullsEyeDrawCtrlC::DescribeValues()
{
    return BullsEyePainterC(*this).Describe();
}

} // namespace QAF

namespace QTF {

std::optional<BullsEyeDrawCtrlC::SightC> BullsEyeDrawCtrlC::GetSight() const
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // The station of the measurement goes before that of the sensor's setup, which steps in when
    // the measurement has no plan position.
    return SightC{SDI::ToGeoPoint(m_oStation.HasPlan() ? m_oStation : oSetup.oStation),
                  oSetup.ToBearing(m_oMeasurement.InFace1().dHz)};
}

} // namespace QTF
