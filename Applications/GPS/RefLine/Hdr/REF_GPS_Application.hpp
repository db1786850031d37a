#pragma once

#include "REF_Application.hpp"
#include "REF_GPS_Stakeout.hpp"
#include "REF_GPS_Survey.hpp"

namespace REF::GPS {

/// The classes of the receiver's build, for the applications that it makes.
struct GpsBuildC {
    using ConfigModelT = ConfigModelC;
    using ConfigControllerT = GpsConfigControllerC;
    using SurveyModelT = RefGpsSurveyModelC;
    using StakeoutModelT = RefGpsStakeoutModelC;
    using SurveyControllerT = GpsSurveyControllerC;
    using StakeoutControllerT = RefGpsStakeoutControllerC;
};

/// Measuring to the line (10011) and staking to it (10012) with the receiver.
using GpsRefLineSurveyApplC = SensorLineApplC<GpsBuildC, false>;
using GpsRefLineStakeoutApplC = SensorLineApplC<GpsBuildC, true>;

} // namespace REF::GPS
