#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// Stakes a point at two distances, along a direction and to the right of it, from a base point. The box is kept in the
/// setout model, so that further corners can be staked from the same base.
class BoxSetoutControllerC : public GUI::ControllerC {
public:
    BoxSetoutControllerC();
};

} // namespace KVX
