#pragma once

#include "REF_Model.hpp"
#include "REF_StakeoutModel.hpp"
#include "REF_SurveyController.hpp"
#include "UTL_Verify.hpp"

namespace REF {

/// The settings of the build (`ConfigT`) that the line's model holds; null, after an assertion, where it holds
/// none or another build's.
template <class ConfigT>
ConfigT* FindSensorConfig(const RefLineModelC* poRefLineModel)
{
    auto* poConfigModel = poRefLineModel ? dynamic_cast<ConfigT*>(poRefLineModel->GetConfigModel()) : nullptr;
    VERIFY(0 != poConfigModel);
    return poConfigModel;
}

/// The measuring model of measuring to the line with a sensor: the sensor's survey model (`SurveyT`), and the
/// line's values of each measurement, read with the build's settings (`ConfigT`).
template <class SurveyT, class ConfigT>
class SensorSurveyModelC : public SurveyT, public SurveyModelC {
public:
    explicit SensorSurveyModelC(RefLineModelC* poRefLineModel) : SurveyModelC(poRefLineModel) {}

    /// Null without the build's settings.
    ConfigT* GetSensorConfigModel() const { return FindSensorConfig<ConfigT>(GetRefLineModel()); }
};

/// The measuring model of staking to the line with a sensor: the line's stake values, and the stakeout's model of
/// that sensor (`StakeoutT`) on the run's settings (`ConfigT`), so that its guidance reads the reference line's
/// configuration. Where the line holds no settings of this build, the stakeout's part takes defaults of its own
/// (`DefaultsT`), for it cannot do without.
template <class StakeoutT, class ConfigT, class DefaultsT>
class SensorStakeoutModelC : public StakeoutModelC, public StakeoutT {
public:
    explicit SensorStakeoutModelC(RefLineModelC* poRefLineModel)
        : StakeoutModelC(poRefLineModel), StakeoutT(ConfigOrDefaults(poRefLineModel))
    {
    }

    /// Null without the build's settings.
    ConfigT* GetSensorConfigModel() const { return FindSensorConfig<ConfigT>(GetRefLineModel()); }

private:
    static STO::ConfigModelC& ConfigOrDefaults(const RefLineModelC* poRefLineModel)
    {
        if (ConfigT* poConfig = FindSensorConfig<ConfigT>(poRefLineModel))
            return *poConfig;
        return *new DefaultsT;
    }
};

} // namespace REF
