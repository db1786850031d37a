#pragma once

#include "Measure/QTF_MeasErrorHandler.hpp"
#include "SOA_Config.hpp"

namespace SOA {

/// What the surveyor hears of a failed measurement while sets are measured. The message waits as the stop-for and
/// time-out settings say; a message that waits for nobody lets the run go on. Whether the surveyor chose to stop is
/// kept until the next error.
class SoaMeasErrorHandlerC : public QTF::MeasErrorHandlerC {
public:
    void SetTimeOut(TimeOutT eTimeOut) { m_eTimeOut = eTimeOut; }
    TimeOutT GetTimeOut() const { return m_eTimeOut; }
    void SetStopFor(StopForT eStopFor) { m_eStopFor = eStopFor; }
    StopForT GetStopFor() const { return m_eStopFor; }
    /// The surveyor stopped the run at the last error.
    bool IsStop() const { return m_bStop; }

    AnswerT HandleError(int nCode, KindT eKind, int nValue) override;

private:
    /// The time-out of a message, in seconds: 0 lets it go by, −1 waits for an answer.
    int GetMessageTimeOut() const;

    TimeOutT m_eTimeOut = TO_NoTimeOut;
    StopForT m_eStopFor = SF_AllMessages;
    bool m_bStop = false;
};

} // namespace SOA
