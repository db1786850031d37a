#pragma once

#include "Config/STO_ConfigModel.hpp"
#include "GUI_Controller.hpp"

namespace STO {

/// Shows the jobs that a type of stakeout needs, and opens the settings of the active sensor.
class SelectJobControllerC : public GUI::ControllerC {
public:
    /// A model is null if its sensor's library is not loaded.
    SelectJobControllerC(DtmModeT eDtmMode, ConfigModelC* poTpsConfig, ConfigModelC* poGnssConfig);

private:
    void Configure();

    UTL::RefPtrC<ConfigModelC> m_poTpsConfigModel;
    UTL::RefPtrC<ConfigModelC> m_poGpsConfigModel;
};

} // namespace STO
