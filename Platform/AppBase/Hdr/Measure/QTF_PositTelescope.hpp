#pragma once

#include "Measure/QTF_Turning.hpp"

namespace QTF {

/// Turns the telescope, in the face that it is in, and closes with `EC_KEY_CONT`; with `EC_KEY_ESC` after back or a
/// failure. It can be started again, as a child or in a `GUI::SingleControllerAppC`.
class PositTelescopeControllerC : public TurningControllerC {
public:
    PositTelescopeControllerC();

    /// Instrument directions. Without V the telescope turns horizontally only.
    void SetTarget(double dHz, double dV = UNDEFINED);
    /// Aims at the reflector on a point, or horizontally at one without a height. False if it gives no direction.
    bool SetTargetPoint(const SDI::PositionC& oPoint);

protected:
    void OnEnter() override;
};

} // namespace QTF
