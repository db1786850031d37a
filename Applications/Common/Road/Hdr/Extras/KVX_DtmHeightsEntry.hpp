#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// Chooses the terrain model that gives the design heights, one to compare with, and the one on the map.
class DtmHeightsEntryControllerC : public GUI::ControllerC {
public:
    DtmHeightsEntryControllerC();

protected:
    void OnLeave(int nExitCode) override;
};

} // namespace KVX
