#pragma once

namespace QTF {

/// Decides what becomes of an error of the total station. The handler switched on last gets it, before the request
/// ends; while none is on, the behaviour is that of this class.
class MeasErrorHandlerC {
public:
    enum KindT { EK_Information = 1, EK_Warning = 2, EK_Error = 3 };

    /// Every answer but `EA_Retry` fails the measurement without a further message.
    enum AnswerT { EA_NotHandled = 0, EA_Handled = 1, EA_Stopped = 2, EA_Retry = 3, EA_Shown = 4, EA_Ignored = 5 };

    MeasErrorHandlerC() = default;
    MeasErrorHandlerC(const MeasErrorHandlerC&) = delete;
    MeasErrorHandlerC& operator=(const MeasErrorHandlerC&) = delete;
    virtual ~MeasErrorHandlerC();

    void SwitchOn();
    void SwitchOff();
    static MeasErrorHandlerC& GetActive();

    /// The code is a `TPI::ErrorT`. It may stop measuring or activate controllers. The base shows a message, except for
    /// information and for warnings that do not concern the distance.
    virtual AnswerT HandleError(int nCode, KindT eKind, int nValue);
};

} // namespace QTF
