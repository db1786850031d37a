#pragma once

#include "PLK_ComLink.hpp"

namespace PLK {

class PellockApplC;

/// The link to the machine computer: it answers each of its commands exactly once and sends it the events of the
/// application. The stop of the application and the shutdown of the instrument are answered when the close has begun.
class MachinePcC : public ComLinkC {
public:
    explicit MachinePcC(PellockApplC& oApplication);

    /// The link of the running application, or null.
    static MachinePcC* Instance();

    bool SendTrackingStarted() { return SendEvent(MID_V_TrackingStarted); }
    bool SendTrackingStopped() { return SendEvent(MID_V_TrackingStopped); }
    bool SendTrackingData(const PolarC& oPolar, const GridC& oPoint);
    bool SendMaxDist() { return SendEvent(MID_V_MaxDist); }
    bool SendPrismFound(bool bFound) { return SendEvent(bFound ? MID_V_PrismFound : MID_V_PrismNotFound); }
    bool SendPellockStartup() { return SendEvent(MID_V_PellockStartup); }
    bool SendPellockShutdown() { return SendEvent(MID_V_PellockShutdown); }
    bool SendInstrumentMessage(std::uint8_t ucType, std::uint32_t ulNumber, const StringC& strText);
    /// After the close that a stop or shutdown command asked for has begun (bDone) or been refused.
    bool SendStoredAnswer(std::uint16_t unCommand, bool bDone);

protected:
    void ProcessMsg(ComMessageC& oMessage) override;
    bool AskRetry() override;
    void TraceProtocol(const StringC& strText) override;

private:
    bool SendEvent(std::uint16_t unId);
    void InterpretMsg(const ComMessageC& oCommand);
    bool Answer(ComMessageC& oAnswer, const char* szName);
    bool AnswerId(const ComMessageC& oCommand, std::uint16_t unId);
    /// MID_E_InstrumentNotReady with the state, unless the state is one of those given.
    bool RefuseUnlessState(const ComMessageC& oCommand, std::initializer_list<int> anStates);

    void InterpretInitInstrument(const ComMessageC& oCommand);
    void InterpretGetSetupResults(const ComMessageC& oCommand);
    void InterpretGetInstrumentInfo(const ComMessageC& oCommand);
    void InterpretTrackingStart(const ComMessageC& oCommand);
    void InterpretTrackingStartAtPos(const ComMessageC& oCommand);
    void InterpretTrackingStop(const ComMessageC& oCommand);
    void InterpretSetTimeAndDate(const ComMessageC& oCommand);
    void InterpretStop(const ComMessageC& oCommand, bool bShutdown);
    void InterpretGetJobInfo(const ComMessageC& oCommand);

    PellockApplC& m_oApplication;
    ComMessageC m_oStoredStopAnswer;
    ComMessageC m_oStoredShutdownAnswer;
};

} // namespace PLK
