/*
 * Feeds the road computation from the receiver: positions come from the survey model, the station
 * from the reference station and the height from the antenna.
 */
#include "KVX_GpsRoadModel.hpp"

#include "KVX_BullsEye.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Receiver.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

void GpsRoadModelC::UpdatePosition()
{
    MarkUpdateTime();
    if (VERIFY(GetSurveyModel()))
        ComputeForSensor(GetSurveyModel()->GetPointPosition(), true);
}

bool GpsRoadModelC::GetCurrentPosition(GMP::Point3DC& oPosition) const
{
    const auto oBase = SDI::Receiver()->GetReferenceStation(SDI::Receiver()->GetReferenceId());
    // A missing base station and one without a place in the grid both end as an empty point, which
    // leaves oPosition untouched and returns false.
    const GMP::Point3DC oInGrid = oBase ? SDI::ToGeoPoint(oBase->oPosition) : GMP::Point3DC();
    if (!oInGrid.IsEmpty())
        oPosition = oInGrid;
    return !oInGrid.IsEmpty();
}

std::unique_ptr<QAF::BullsEyeDrawCtrlC> GpsRoadModelC::CreateBullsEye() const
{
    return std::make_unique<BullsEyeC>();
}

double GpsRoadModelC::GetReflectorHeight() const
{
    return SDI::Receiver()->GetAntenna().dHeight;
}

} // namespace KVX
