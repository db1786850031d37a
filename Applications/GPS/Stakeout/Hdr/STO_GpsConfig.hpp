/*
 * Binds the stakeout configuration to the receiver: a settings model with its own set number and
 * id that is constructed with the north orientation, and a controller that makes such a model when
 * it is given none.
 */
#pragma once

#include "Config/STO_ConfigController.hpp"

namespace STO::GPS {

class StoGpsConfigModelC : public ConfigModelC {
public:
    static constexpr int SET_NUMBER = 1;
    static constexpr std::uint32_t CONFIG_ID = 745596;

    StoGpsConfigModelC() : ConfigModelC(SET_NUMBER, SDI::MS_Gnss, ORI_North) { SetConfigId(CONFIG_ID); }
};

class GpsConfigControllerC : public ConfigControllerC {
public:
    explicit GpsConfigControllerC(StoGpsConfigModelC* poModel = nullptr)
        : ConfigControllerC(poModel ? poModel : new StoGpsConfigModelC)
    {
    }

protected:
    std::vector<GUI::ChoiceC> GetOrientations() const override;
};

} // namespace STO::GPS
