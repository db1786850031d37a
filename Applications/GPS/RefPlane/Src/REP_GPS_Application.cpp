/*
 * Builds the receiver's plane application: the model works on the measuring job, activation
 * selects the one available task, and the survey controller gets that same model.
 */
#include "REP_GPS_Application.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "REP_GPS_Survey.hpp"

namespace REP::GPS {

RefPlaneModelC::RefPlaneModelC() : REP::RefPlaneModelC(QAF::GetMeasJob()) {}

RefPlaneModelC::~RefPlaneModelC() = default;

// The unqualified name means the model of this namespace, which GetGpsModel relies on.
RepGpsRefPlaneApplC::RepGpsRefPlaneApplC() : RefPlaneApplC(new RefPlaneModelC) {}

void RepGpsRefPlaneApplC::OnActivate()
{
    RefPlaneApplC::OnActivate();
    // A task of the total-station build has no meaning here.
    GetGpsModel().SetSelectedTask(RefPlaneModelC::TSK_MeasOnPlane);
}

std::unique_ptr<GUI::ControllerC> RepGpsRefPlaneApplC::CreateSurveyController()
{
    return std::make_unique<RepGpsSurveyControllerC>(GetGpsModel());
}

} // namespace REP::GPS
