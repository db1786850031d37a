/*
 * Feeds the road model from the total-station survey model: UpdatePosition passes a measured
 * position on to the computation only when the measurement has a distance.
 */
#include "KVX_TpsRoadModel.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_BullsEye.hpp"
#include "KVX_TpsInformation.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

QTF::SurveyModelC* TpsRoadModelC::GetTpsSurveyModel() const
{
    return dynamic_cast<QTF::SurveyModelC*>(GetSurveyModel());
}

void TpsRoadModelC::UpdatePosition()
{
    const QTF::SurveyModelC* poSurveyModel = GetTpsSurveyModel();
    if (!VERIFY(poSurveyModel))
        return;
    MarkUpdateTime();
    const SDI::TPSMeasDataC& oMeas = poSurveyModel->GetMeasurement();
    // The flag is false only when the measurement is no full update and MI_bUpdateOnlyIsDistance
    // is on.
    if (oMeas.HasDistance())
        ComputeForSensor(poSurveyModel->GetPosition(),
                         oMeas.IsFullUpdate() ||
                             !ActiveSettings().GetItemBool(RoadConfigModelC::MI_bUpdateOnlyIsDistance));
}

// The position reported is the station's, not that of the measured point.
bool TpsRoadModelC::GetCurrentPosition(GMP::Point3DC& oPosition) const
{
    oPosition = TpsInformationC::GetStationPosition();
    return true;
}

std::unique_ptr<QAF::BullsEyeDrawCtrlC> TpsRoadModelC::CreateBullsEye() const
{
    return std::make_unique<BullsEyeC>();
}

// The height kept with the measurement comes first; the sensor's current one serves only without a
// survey model.
double TpsRoadModelC::GetReflectorHeight() const
{
    const QTF::SurveyModelC* poSurveyModel = GetTpsSurveyModel();
    return poSurveyModel ? poSurveyModel->GetMeasurement().dReflectorHeight : TpsInformationC::GetReflectorHeight();
}

} // namespace KVX
