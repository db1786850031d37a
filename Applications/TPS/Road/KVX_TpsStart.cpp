/*
 * Runs the road stake-out and road check applications from two C entry points, with the total
 * station configuration and the extras set up as static objects.
 */
#include "Extras/KVX_ExtrasCommands.hpp"
#include "KVX_Ids.hpp"
#include "KVX_TpsRoadConfig.hpp"
#include "Shell/KVX_Application.hpp"
#include "Start/QAF_Start.hpp"

namespace {

KVX::TpsRoadConfiguratorC s_oConfigurator;
KVX::ExtrasCommandsC s_oExtras;

} // namespace

extern "C" int Start10051(int, int)
{
    return QAF::RunApplication<KVX::RoadStakeApplicationC>(KVX::APPLICATION_ROAD_STAKE);
}

extern "C" int Start10052(int, int)
{
    return QAF::RunApplication<KVX::RoadCheckApplicationC>(KVX::APPLICATION_ROAD_CHECK);
}
