#pragma once

#include "Measure/QTF_MeasErrorHandler.hpp"
#include "Measure/QTF_Measurement.hpp"

namespace QTF {

/// The screen of an instrument's failure: what failed, and a test that turns the telescope to where it points, so that
/// the surveyor sees whether the motors work again before a run goes on. OK and back close it with `EC_KEY_ESC`; its
/// failures are told on it, never by the handler of whoever opened it.
class MeasErrorControllerC : public GUI::ControllerC, private MeasurementC {
public:
    /// The code is a `TPI::ErrorT`.
    explicit MeasErrorControllerC(int nErrorCode);

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;

private:
    /// Keeps the failures of the test to this screen.
    class QuietHandlerC : public MeasErrorHandlerC {
    public:
        AnswerT HandleError(int nCode, KindT /*eKind*/, int /*nValue*/) override
        {
            m_nCode = nCode;
            return EA_Handled;
        }
        int m_nCode = 0;
    };

    void TestMotors();
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void OnMeasurementEnded() override;

    QuietHandlerC m_oHandler;
    GUI::ComboLineCtrlC* m_poResult = nullptr;
    bool m_bTesting = false;
    bool m_bFailed = false;
};

} // namespace QTF
