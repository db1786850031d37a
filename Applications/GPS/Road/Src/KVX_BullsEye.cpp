/*
 * Updates the road guidance first, and passes on the receiver's position only when the view is
 * oriented on the sun.
 */
#include "KVX_BullsEye.hpp"

#include "KVX_Active.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "Setout/KVX_RoadModel.hpp"

namespace KVX {

void BullsEyeC::UpdateGuidance()
{
    m_oGuide.Update();
    if (GetOrientation() == OR_Sun)
        SetSunPosition(ActiveRoadModel()->GetSurveyModel()->GetPosition());
}

} // namespace KVX
