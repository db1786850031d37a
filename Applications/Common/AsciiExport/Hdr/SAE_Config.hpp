#pragma once

#include "GUI_Controller.hpp"
#include "SAE_ConfigModel.hpp"

namespace SAE {

/// Edits the delimiter and the columns. They change, and are stored, only on OK.
class ConfigControllerC : public GUI::ControllerC {
public:
    explicit ConfigControllerC(ConfigModelC& oConfig);

protected:
    void OnLeave(int nExitCode) override;

private:
    ConfigModelC& m_oConfig;
    ConfigModelC m_oDraft;
};

} // namespace SAE
