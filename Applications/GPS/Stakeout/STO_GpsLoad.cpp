/*
 * Registers the receiver's stakeout types with the sensor factory, and its controller under
 * CONTROLLER_ID, by building two constants at library load.
 */
#include "STO_ControllerFactory.hpp"
#include "STO_GpsStakeoutController.hpp"
#include "Start/QAF_ControllerFactory.hpp"

namespace STO::GPS {
namespace {

const SensorControllerFactoryC<SDI::MS_Gnss, StoGpsConfigModelC, GpsConfigControllerC, GpsStakeoutControllerC>
    s_oSensor;
const QAF::ControllerFactoryC<GpsStakeoutControllerC> s_oController{GpsStakeoutControllerC::CONTROLLER_ID};

} // namespace
} // namespace STO::GPS
