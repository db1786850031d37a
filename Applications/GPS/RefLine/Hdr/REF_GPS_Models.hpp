#pragma once

#include "Measure/QGF_SurveyModel.hpp"
#include "REF_GPS_Config.hpp"
#include "REF_SensorModels.hpp"
#include "STO_GpsStakeoutController.hpp"

namespace REF::GPS {

/// The measuring model of measuring to the line with the receiver.
class RefGpsSurveyModelC : public SensorSurveyModelC<QGF::SurveyModelC, ConfigModelC> {
public:
    using SensorSurveyModelC::SensorSurveyModelC;
};

/// The measuring model of staking to the line with the receiver.
class RefGpsStakeoutModelC
    : public SensorStakeoutModelC<STO::GPS::StoGpsStakeoutModelC, ConfigModelC, STO::GPS::StoGpsConfigModelC> {
public:
    using SensorStakeoutModelC::SensorStakeoutModelC;
};

} // namespace REF::GPS
