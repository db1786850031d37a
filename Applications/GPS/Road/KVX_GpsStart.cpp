/*
 * Sets up the road applications for the receiver: the file-scope objects are built while the
 * library loads, in the order written, and the two exported entry points run staking and checking
 * under their own application ids.
 */
#include "Extras/KVX_ExtrasCommands.hpp"
#include "KVX_GpsRoadConfig.hpp"
#include "KVX_Ids.hpp"
#include "KVX_TitleTexts.hpp"
#include "Shell/KVX_Application.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

KVX::GpsRoadConfiguratorC s_oConfigurator;
KVX::ExtrasCommandsC s_oExtras;
QAF::ApplicationCommandFactoryC<KVX::RoadApplicationC> s_oCommand{KVX::ROAD_TEXTS, KVX::T_KVX_STAKE_JOBS,
                                                                  RSC::PIC_RoadStake};

} // namespace

extern "C" int Start10051(int, int)
{
    return QAF::RunApplication<KVX::RoadStakeApplicationC>(KVX::APPLICATION_ROAD_STAKE);
}

extern "C" int Start10052(int, int)
{
    return QAF::RunApplication<KVX::RoadCheckApplicationC>(KVX::APPLICATION_ROAD_CHECK);
}
