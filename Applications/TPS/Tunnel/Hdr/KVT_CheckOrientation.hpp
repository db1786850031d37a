#pragma once

#include "GUI_Controller.hpp"
#include "KVT_Ids.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "TPI_Sensor.hpp"

#include <optional>

namespace KVT {

/// Checks the instrument's orientation on the prism of a known point (MVI_OrientationPoint of the stake model): it
/// turns to the point, measures with the prism's target recognition, and compares the horizontal reading with the
/// direction to the point. It closes with EC_KEY_CONT when the difference lies within MVI_OrientationTolerance, with
/// EC_KEY_ESC when it does not, or when the point cannot be aimed at or measured; the surveyor is told which. A failed
/// measurement is tried again, quietly, RETRIES times; the next failure is reported and ends the check. Stop, back and
/// quit, also while the telescope turns, close it with EC_KEY_QUIT and say nothing: the run asks whether to stop. It
/// stores nothing, and puts the instrument's settings back.
class CheckOrientationControllerC : public GUI::ControllerC, private QTF::MeasurementC {
public:
    static constexpr int RETRIES = 10;

    /// oPole: the pole's reflector height, where the run measures to the rock with none meanwhile.
    explicit CheckOrientationControllerC(std::optional<SDI::TargetSettingsC> oPole = std::nullopt);
    ~CheckOrientationControllerC() override;

    /// Measured minus target, in the instrument's sense; empty until measured.
    const ValueC& GetHzDifference() const { return m_oHzDifference; }

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    /// Keeps the failures that are tried again to itself.
    class RetryErrorHandlerC : public QTF::MeasErrorHandlerC {
    public:
        explicit RetryErrorHandlerC(const CheckOrientationControllerC& oCheck) : m_oCheck(oCheck) {}
        AnswerT HandleError(int nCode, KindT eKind, int nValue) override;

    private:
        const CheckOrientationControllerC& m_oCheck;
    };

    void OnMeasurementEvent(MeasEventT eEvent) override;
    bool StartOrientationCheck();
    void Evaluate();

    std::optional<SDI::TargetSettingsC> m_oPole;
    TPI::MeasConfigC m_oMeasConfigBackup;
    ValueC m_oTargetHz;
    ValueC m_oHzDifference;
    bool m_bPositioned = false;
    int m_nRetries = 0;
    RetryErrorHandlerC m_oErrorHandler{*this};
};

} // namespace KVT
