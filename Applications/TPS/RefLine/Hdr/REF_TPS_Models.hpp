#pragma once

#include "Measure/QTF_SurveyModel.hpp"
#include "REF_SensorModels.hpp"
#include "REF_TPS_Config.hpp"
#include "STO_TpsStakeoutController.hpp"

namespace REF::TPS {

/// The measuring model of measuring to the line with the total station.
class RefTpsSurveyModelC : public SensorSurveyModelC<QTF::SurveyModelC, ConfigModelC> {
public:
    using SensorSurveyModelC::SensorSurveyModelC;
};

/// The measuring model of staking to the line with the total station.
class RefTpsStakeoutModelC
    : public SensorStakeoutModelC<STO::TPS::TpsStakeoutModelC, ConfigModelC, STO::TPS::TpsConfigModelC> {
public:
    using SensorStakeoutModelC::SensorStakeoutModelC;
};

} // namespace REF::TPS
