#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "SOA_Config.hpp"

#include <memory>

namespace SOA {

/// What the surveyor hears of a failed measurement while sets are measured. The message waits as the stop-for and
/// time-out settings say; a message that waits for nobody lets the run go on. Whether the surveyor chose to stop is
/// kept until the next error. A failure of the instrument itself always stops the run, and its message waits; from
/// it the surveyor may open the instrument's error screen.
class SoaMeasErrorHandlerC : public QTF::MeasErrorHandlerC {
public:
    void SetTimeOut(TimeOutT eTimeOut) { m_eTimeOut = eTimeOut; }
    TimeOutT GetTimeOut() const { return m_eTimeOut; }
    void SetStopFor(StopForT eStopFor) { m_eStopFor = eStopFor; }
    StopForT GetStopFor() const { return m_eStopFor; }
    /// The surveyor stopped the run at the last error.
    bool IsStop() const { return m_bStop; }

    AnswerT HandleError(int nCode, KindT eKind, int nValue) override;
    /// The instrument's error screen, once, after the surveyor asked for it at the last error; else null.
    std::unique_ptr<GUI::ControllerC> GetErrorController();

private:
    /// The time-out of a message, in seconds: 0 lets it go by, −1 waits for an answer.
    int GetMessageTimeOut() const;

    TimeOutT m_eTimeOut = TO_NoTimeOut;
    StopForT m_eStopFor = SF_AllMessages;
    bool m_bStop = false;
    bool m_bOpenErrorController = false;
    int m_nInstrumentError = 0;
};

} // namespace SOA
