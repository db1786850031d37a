#pragma once

#include "REF_Application.hpp"
#include "REF_TPS_Stakeout.hpp"
#include "REF_TPS_Survey.hpp"

namespace REF::TPS {

/// The classes of the total station's build, for the applications that it makes.
struct TpsBuildC {
    using ConfigModelT = ConfigModelC;
    using ConfigControllerT = TpsConfigControllerC;
    using SurveyModelT = RefTpsSurveyModelC;
    using StakeoutModelT = RefTpsStakeoutModelC;
    using SurveyControllerT = TpsSurveyControllerC;
    using StakeoutControllerT = RefTpsStakeoutControllerC;
};

/// Measuring to the line (10011) and staking to it (10012) with the total station.
using TpsRefLineSurveyApplC = SensorLineApplC<TpsBuildC, false>;
using TpsRefLineStakeoutApplC = SensorLineApplC<TpsBuildC, true>;

} // namespace REF::TPS
