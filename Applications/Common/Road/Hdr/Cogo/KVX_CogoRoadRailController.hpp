#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

enum : int {
    CTL_ID_COGO_ROAD_RAIL_SELECT_JOB = 2036,
    CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO = 2037,
    CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT = 2038,
    CTL_ID_COGO_ROAD_RAIL_CONFIG = 2041,
};

/// The results are stored: every screen of the tool closes with this.
constexpr int EC_COGO_FINISHED = 1000;

/// The number of the tool's warnings.
constexpr int MSG_COGO = 6752;

/// The first screen of the COGO tool, of road and rail alike. The choice of the job and of its points follow.
class CogoRoadRailControllerC : public GUI::ControllerC {
public:
    CogoRoadRailControllerC();

    void OnF1Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;
};

} // namespace KVX
