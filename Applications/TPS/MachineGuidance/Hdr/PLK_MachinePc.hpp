#pragma once

#include "GUI_Message.hpp"
#include "PLK_ComLink.hpp"
#include "PLK_Config.hpp"
#include "SDI_TpsData.hpp"

namespace PLK {

class PellockApplC;

/// What the machine computer answered to a control measurement. Received only for its results or its report of a
/// tolerance exceeded; the results' point id comes as it was sent, with the leading "C".
struct CtrlMeasAnswerC {
    bool bReceived = false;
    std::uint16_t unAnswerId = 0;
    CtrlMeasResultsC oResults{.strPointId = "C0"};
    double dOutOfTolerance = 0.0;
};

/// What the machine computer answered to a measurement of its configuration.
struct SlipfConfigAnswerC {
    bool bReceived = false;
    std::uint16_t unAnswerId = 0;
    double dValue = 0.0;
};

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
    bool SendWrongPrism() { return SendEvent(MID_V_WrongPrism); }
    bool SendCompUpdateTimeout() { return SendEvent(MID_V_CompUpdateTimeout); }
    /// 0 the prediction search, 1 the instrument's window search, 2 a scan of a window.
    bool SendSearchEvent(int nKind);
    /// The inclinations as they are now; `MID_V_CompNotUpdated` when the compensator gives none.
    bool SendCompStatus();
    bool SendTiepointResults(const TiepointInfoC& oTiepoint, const TiepointCheckResultC& oResult);

    // Commands to the machine computer; each waits for the answer and asks the surveyor whether to try again.
    bool SendTestMPC();
    /// False, with nothing sent, for a measurement without a horizontal distance.
    bool SendPrismSelection(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas, const SDI::PositionC& oPoint);
    CtrlMeasAnswerC SendCtrlMeas(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                                 const SDI::PositionC& oPoint);
    bool SendSlipfConfigStart() { return SendCommand(MID_C_SlipfConfigStart); }
    SlipfConfigAnswerC SendSlipfConfig(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                                       const SDI::PositionC& oPoint);
    bool SendSlipfConfigEnd() { return SendCommand(MID_C_SlipfConfigEnd); }
    bool SendInstrumentMessage(std::uint8_t ucType, std::uint32_t ulNumber, const StringC& strText);
    /// After the close that a stop or shutdown command asked for has begun (bDone) or been refused.
    bool SendStoredAnswer(std::uint16_t unCommand, bool bDone);

protected:
    void ProcessMsg(ComMessageC& oMessage) override;
    bool AskRetry() override;
    /// Lets the screen run under a message that says what the controller waits for.
    bool WaitForAnswer(int nTimeoutMs) override;
    void OnSyncAnswer() override;
    void TraceProtocol(const StringC& strText) override;

private:
    bool SendEvent(std::uint16_t unId);
    bool SendCommand(std::uint16_t unId);
    /// The shot as the machine computer takes it: the azimuth, the zenith angle, the slope distance; east first.
    ShotC MakeShot(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas, const SDI::PositionC& oPoint) const;
    using MakeShotT = void (ComMessageC::*)(const ShotC&);
    /// Sends a command that carries the shot to a point, and waits for the answer. False without a horizontal distance
    /// and a position in plan and height, or without an answer.
    bool SendShot(MakeShotT pfnMake, const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                  const SDI::PositionC& oPoint, ComMessageC& oAnswer);
    /// Traces an answer that is an OK.
    void TraceIfOk(const ComMessageC& oAnswer);
    void InterpretMsg(const ComMessageC& oCommand);
    bool Answer(ComMessageC& oAnswer, const char* szName);
    bool AnswerId(const ComMessageC& oCommand, std::uint16_t unId);
    void AnswerOk(const ComMessageC& oCommand);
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
    void InterpretSetConfiguration(const ComMessageC& oCommand);
    void InterpretSearchManual(const ComMessageC& oCommand);
    void InterpretSearchManualInWin(const ComMessageC& oCommand);
    void InterpretTiepointCheck(const ComMessageC& oCommand);

    PellockApplC& m_oApplication;
    GUI::MessageDialogC* m_poWait = nullptr;
    ComMessageC m_oStoredStopAnswer;
    ComMessageC m_oStoredShutdownAnswer;
};

} // namespace PLK
