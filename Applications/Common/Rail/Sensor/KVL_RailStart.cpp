/*
 * Two static objects set up the rail configuration and its commands, so both are in place when
 * either entry point runs its road application.
 */
#include "KVL_Controls.hpp"
#include "KVL_SensorMeasController.hpp"
#include "Shell/KVX_Application.hpp"
#include "Start/QAF_Start.hpp"

namespace {

KVL::RailConfiguratorC s_oConfigurator{std::make_unique<KVL::SensorRailConfigC>()};
KVL::RailCommandsC s_oCommands;

} // namespace

extern "C" int Start10053(int, int)
{
    return QAF::RunApplication<KVX::RoadStakeApplicationC>(10053);
}

extern "C" int Start10054(int, int)
{
    return QAF::RunApplication<KVX::RoadCheckApplicationC>(10054);
}
