#pragma once

#include "Measure/QTF_Measurement.hpp"

namespace QTF {

/// Turns the telescope to a direction while its page shows it, and closes with `EC_KEY_CONT` once the telescope is
/// there; with `EC_KEY_ESC` after Stop or a failure. It can be started again.
class TurningControllerC : public GUI::ControllerC, protected MeasurementC {
protected:
    /// The page of the turn, under its title, with the target's Hz and V and the stop key.
    explicit TurningControllerC(const UTL::TextC& oTitle);

    void OnLeave(int nExitCode) override;
    /// Turns to the target in a face; the measurement must be active.
    void TurnInFace(StepT eFace);

    double m_dHz = UNDEFINED;
    double m_dV = UNDEFINED;

private:
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void OnMeasurementEnded() override;
};

} // namespace QTF
