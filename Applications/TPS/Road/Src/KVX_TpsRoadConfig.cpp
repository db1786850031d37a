/*
 * Supplies the road application with its total-station parts: the measuring controller, and a new
 * TpsRoadModelC handed to the base class.
 */
#include "KVX_TpsRoadConfig.hpp"

#include "KVX_MeasController.hpp"
#include "KVX_TpsRoadModel.hpp"
#include "Shell/KVX_Application.hpp"

namespace KVX {

std::unique_ptr<GUI::ControllerC> TpsRoadConfigC::CreateMeasController()
{
    return std::make_unique<MeasControllerC>();
}

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck, new TpsRoadModelC) {}

bool RoadApplicationC::IsDtmPreselected() const
{
    return true;
}

} // namespace KVX
