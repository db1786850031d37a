/*
 * Links the receiver's measuring and staking models to the settings held by the reference line
 * model, looking them up anew at each request.
 */
#include "REF_GPS_Models.hpp"

#include "UTL_Verify.hpp"

namespace REF::GPS {
namespace {

// Gives null when there is no line model or its settings are of another class, so callers must be
// ready for null.
ConfigModelC* FindConfig(const RefLineModelC* poRefLineModel)
{
    auto* poConfigModel = poRefLineModel ? dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel()) : nullptr;
    VERIFY(0 != poConfigModel);
    return poConfigModel;
}

/// The stakeout's part needs settings even when the line's are of another build.
STO::ConfigModelC& ConfigOrDefaults(const RefLineModelC* poRefLineModel)
{
    if (ConfigModelC* poConfig = FindConfig(poRefLineModel))
        return *poConfig;
    return *new STO::GPS::StoGpsConfigModelC;
}

} // namespace

ConfigModelC* RefGpsSurveyModelC::GetSensorConfigModel() const
{
    return FindConfig(GetRefLineModel());
}

// Looks the settings up from the argument, because GetSensorConfigModel cannot be called before
// the bases are constructed.
RefGpsStakeoutModelC::RefGpsStakeoutModelC(RefLineModelC* poRefLineModel)
    : REF::StakeoutModelC(poRefLineModel), STO::GPS::StoGpsStakeoutModelC(ConfigOrDefaults(poRefLineModel))
{
}

ConfigModelC* RefGpsStakeoutModelC::GetSensorConfigModel() const
{
    return FindConfig(GetRefLineModel());
}

} // namespace REF::GPS
