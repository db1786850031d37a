#pragma once

#include "Measure/QTF_Turning.hpp"

namespace QTF {

/// Turns the telescope through to the other face, onto the same direction, and closes with `EC_KEY_CONT`; with
/// `EC_KEY_ESC` after Stop or a failure. It can be started again.
class ChangeFaceControllerC : public TurningControllerC {
public:
    ChangeFaceControllerC();

protected:
    void OnEnter() override;
};

} // namespace QTF
