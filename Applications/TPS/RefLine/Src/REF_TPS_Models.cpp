/*
 * Links the two measuring models to the total station's settings, which they find through the
 * reference line model. The lookup gives null when there is no line model or its settings are of
 * another kind; the stakeout's part then gets default settings instead.
 */
#include "REF_TPS_Models.hpp"

#include "UTL_Verify.hpp"

namespace REF::TPS {
namespace {

ConfigModelC* FindConfig(const RefLineModelC* poRefLineModel)
{
    // A null line model and a failed cast both end as null, so callers have to test the result.
    auto* poConfigModel = poRefLineModel ? dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel()) : nullptr;
    VERIFY(0 != poConfigModel);
    return poConfigModel;
}

/// The stakeout's part needs settings even when the line's are of another build.
STO::ConfigModelC& ConfigOrDefaults(const RefLineModelC* poRefLineModel)
{
    if (ConfigModelC* poConfig = FindConfig(poRefLineModel))
        return *poConfig;
    return *new STO::TPS::TpsConfigModelC;
}

} // namespace

ConfigModelC* RefTpsSurveyModelC::GetSensorConfigModel() const
{
    return FindConfig(GetRefLineModel());
}

// The settings come from the parameter, because the bases are still being built.
RefTpsStakeoutModelC::RefTpsStakeoutModelC(RefLineModelC* poRefLineModel)
    : REF::StakeoutModelC(poRefLineModel), STO::TPS::TpsStakeoutModelC(ConfigOrDefaults(poRefLineModel))
{
}

ConfigModelC* RefTpsStakeoutModelC::GetSensorConfigModel() const
{
    return FindConfig(GetRefLineModel());
}

} // namespace REF::TPS
