#pragma once

#include "Measure/QGF_SurveyModel.hpp"
#include "REF_GPS_Config.hpp"
#include "REF_StakeoutModel.hpp"
#include "REF_SurveyController.hpp"
#include "STO_GpsStakeoutController.hpp"

namespace REF::GPS {

/// The measuring model of measuring to the line with the receiver: the receiver's survey model, and the line's
/// values of each measurement.
class RefGpsSurveyModelC : public QGF::SurveyModelC, public SurveyModelC {
public:
    explicit RefGpsSurveyModelC(RefLineModelC* poRefLineModel) : REF::SurveyModelC(poRefLineModel) {}

    /// Null without the receiver's settings.
    ConfigModelC* GetSensorConfigModel() const;
};

/// The measuring model of staking to the line with the receiver: the line's stake values, and the stakeout's
/// model of that sensor on the run's settings, so that its guidance reads the reference line's configuration.
class RefGpsStakeoutModelC : public StakeoutModelC, public STO::GPS::StoGpsStakeoutModelC {
public:
    explicit RefGpsStakeoutModelC(RefLineModelC* poRefLineModel);

    /// Null without the receiver's settings.
    ConfigModelC* GetSensorConfigModel() const;
};

} // namespace REF::GPS
