/*
 * Ties the shared road application to the receiver by giving it the receiver's road model and
 * measuring screen, with no DTM preselected.
 */
#include "KVX_GpsRoadConfig.hpp"

#include "KVX_GpsRoadModel.hpp"
#include "KVX_MeasController.hpp"
#include "Shell/KVX_Application.hpp"

namespace KVX {

std::unique_ptr<GUI::ControllerC> GpsRoadConfigC::CreateMeasController()
{
    return std::make_unique<MeasControllerC>();
}

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck, new GpsRoadModelC) {}

bool RoadApplicationC::IsDtmPreselected() const
{
    return false;
}

} // namespace KVX
