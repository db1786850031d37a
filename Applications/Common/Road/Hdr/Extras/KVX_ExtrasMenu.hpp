#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// The extras of the active method. It closes with the id of the chosen command, which its opener runs.
class ExtrasMenuControllerC : public GUI::ControllerC {
protected:
    void OnActivate() override;
};

} // namespace KVX
