/*
 * Registers the total station's stakeout with the sensor and controller factories, through two
 * static objects constructed as the library loads.
 */
#include "STO_ControllerFactory.hpp"
#include "STO_TpsStakeoutController.hpp"
#include "Start/QAF_ControllerFactory.hpp"

namespace STO::TPS {
namespace {

const SensorControllerFactoryC<SDI::MS_Tps, TpsConfigModelC, TpsConfigControllerC, TpsStakeoutControllerC> s_oSensor;
const QAF::ControllerFactoryC<TpsStakeoutControllerC> s_oController{TpsStakeoutControllerC::CONTROLLER_ID};

} // namespace
} // namespace STO::TPS
