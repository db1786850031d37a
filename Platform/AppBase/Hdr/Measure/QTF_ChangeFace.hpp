#pragma once

#include "Measure/QTF_Measurement.hpp"

namespace QTF {

/// Turns the telescope through to the other face, onto the same direction, and closes with `EC_KEY_CONT`; with
/// `EC_KEY_ESC` after Stop or a failure. It can be started again.
class ChangeFaceControllerC : public GUI::ControllerC, private MeasurementC {
public:
    ChangeFaceControllerC();

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;

private:
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void OnMeasurementEnded() override;

    double m_dHz = UNDEFINED;
    double m_dV = UNDEFINED;
};

} // namespace QTF
