#pragma once

#include "Measure/QTF_SurveyModel.hpp"
#include "REF_StakeoutModel.hpp"
#include "REF_SurveyController.hpp"
#include "REF_TPS_Config.hpp"
#include "STO_TpsStakeoutController.hpp"

namespace REF::TPS {

/// The measuring model of measuring to the line with the total station: the station's survey model, and the line's
/// values of each measurement.
class RefTpsSurveyModelC : public QTF::SurveyModelC, public SurveyModelC {
public:
    explicit RefTpsSurveyModelC(RefLineModelC* poRefLineModel) : REF::SurveyModelC(poRefLineModel) {}

    /// Null without the total station's settings.
    ConfigModelC* GetSensorConfigModel() const;
};

/// The measuring model of staking to the line with the total station: the line's stake values, and the stakeout's
/// model of that sensor on the run's settings, so that its guidance reads the reference line's configuration.
class RefTpsStakeoutModelC : public StakeoutModelC, public STO::TPS::TpsStakeoutModelC {
public:
    explicit RefTpsStakeoutModelC(RefLineModelC* poRefLineModel);

    /// Null without the total station's settings.
    ConfigModelC* GetSensorConfigModel() const;
};

} // namespace REF::TPS
