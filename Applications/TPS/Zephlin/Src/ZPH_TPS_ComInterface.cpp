/*
 * Carries the application's side of the message protocol: events and tracking data go out, and
 * received messages are filtered in ProcessMsg before commands reach InterpretCommand. Each
 * command is checked, run through the application object and answered with OK, data or an error
 * id. Answers are built from the received command by AnswerTo, so it has to stay available until
 * the answer is made. Operating state and settings are held by the application, not here.
 */
#include "TPI_Sensor.hpp"
#include "UTL_Trace.hpp"
#include "ZPH_TPS_Application.hpp"

#include <cmath>

namespace ZPH::TPS {
namespace {

constexpr double LONGEST_REFLECTOR_M = 10.0;
constexpr std::uint16_t LONGEST_RANGE_M = 1000;

} // namespace

bool ComInterfaceC::SendEvent(std::uint16_t unId)
{
    TRACE_DETAIL("Send event %s\n", GetMessageName(unId));
    ComTPSMessageC oEvent;
    oEvent.SetMsgId(unId);
    return SendAsync(oEvent);
}

bool ComInterfaceC::SendTrackingData(const TrackingDataC& oData)
{
    ComTPSMessageC oEvent;
    oEvent.MakeTrackingData(oData);
    return SendAsync(oEvent);
}

bool ComInterfaceC::Answer(ComTPSMessageC& oAnswer)
{
    // The result returned is that of the sending; the trace doesn't affect it.
    const bool bSent = SendAsync(oAnswer);
    TraceProtocol(UTL::Format("Response %s sent\n", GetMessageName(oAnswer.GetMsgId())));
    return bSent;
}

bool ComInterfaceC::AnswerId(const PLK::ComMessageC& oCommand, std::uint16_t unId)
{
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.SetMsgId(unId);
    return Answer(oAnswer);
}

bool ComInterfaceC::AnswerOk(const PLK::ComMessageC& oCommand)
{
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeOk(oCommand);
    return Answer(oAnswer);
}

// True means the refusal, carrying the current state, has already been sent; the caller must then
// return without answering again.
bool ComInterfaceC::RefuseUnlessState(const PLK::ComMessageC& oCommand, int nState)
{
    const int nNow = m_oApplication.GetState();
    if (nNow == nState)
        return false;
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeStateFailure(static_cast<std::uint8_t>(nNow));
    Answer(oAnswer);
    return true;
}

void ComInterfaceC::ProcessMsg(PLK::ComMessageC& oMessage)
{
    m_oApplication.NotifyChanged();
    const int nKind = GetKind(oMessage.GetMsgId());
    // An acknowledgement that refers to no message is dropped here, before it can reach the repeat
    // check.
    if (nKind == MK_Acknowledgement && oMessage.GetAnswerNo() == 0)
        return;
    // A message numbered 0 is carried out every time it comes.
    if (oMessage.GetMsgNo() != 0 && CheckMsgRepeat(oMessage)) {
        TraceProtocol("Multiple received message discarded (ok, may happen)\n");
        return;
    }
    if (nKind == MK_Data) {
        TraceProtocol(UTL::Format("InterpretSyncAnswer: Message ID not implemented: 0x%04x\n", oMessage.GetMsgId()));
        return;
    }
    if (nKind == MK_Event)
        return;
    if (nKind == MK_Command)
        return InterpretCommand(oMessage);
    TraceProtocol(UTL::Format("ProcessMsg: Message not handled: 0x%04x\n", oMessage.GetMsgId()));
}

void ComInterfaceC::InterpretCommand(const PLK::ComMessageC& oCommand)
{
    const std::uint16_t unId = oCommand.GetMsgId();
    TraceProtocol(UTL::Format("Interpreting Command %s\n", GetMessageName(unId)));
    // Parameters are read from a copy, so the read position of the command used for the answers
    // isn't moved.
    PLK::ComMessageC oRead(oCommand, false);
    oRead.Rewind();
    switch (unId) {
    case MID_TPS_C_Test: AnswerOk(oCommand); return;
    // Whoever handles this command is already running, so there is nothing to start.
    case MID_TPS_C_StartApplication: AnswerId(oCommand, MID_TPS_E_ApplAlreadyRunning); return;
    case MID_TPS_C_StopApplication: {
        const int nState = m_oApplication.GetState();
        // While turning or not active, the application refuses to stop; tracking needs no separate
        // stop, since OnLeave ends it.
        if (nState != ST_Ready && nState != ST_Tracking) {
            AnswerId(oCommand, MID_TPS_E_CmdFailed);
            return;
        }
        // Answered before closing, as the stop leads to leaving the application.
        AnswerOk(oCommand);
        m_oApplication.StopApplication();
        return;
    }
    case MID_TPS_C_GetApplStatus: {
        ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
        oAnswer.MakeApplStatus(static_cast<std::uint8_t>(m_oApplication.GetState()));
        Answer(oAnswer);
        return;
    }
    case MID_TPS_C_StartTracking: {
        // The value isn't used; reading it only proves that the parameter is there. This is tested
        // before the state, so a malformed command gets ParameterInvalid even while tracking.
        oRead.NextByte();
        if (!oRead.IsReadValid()) {
            AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
            return;
        }
        if (RefuseUnlessState(oCommand, ST_Ready))
            return;
        // Here the answer has to wait for the outcome, and the started event follows it.
        if (!m_oApplication.StartTracking()) {
            AnswerId(oCommand, MID_TPS_E_CmdFailed);
            return;
        }
        AnswerOk(oCommand);
        SendEvent(MID_TPS_V_TrackingStarted);
        return;
    }
    case MID_TPS_C_StopTracking:
        if (RefuseUnlessState(oCommand, ST_Tracking))
            return;
        // OK goes first because StopTracking itself sends the stopped event, so the other side
        // sees the answer before the event.
        AnswerOk(oCommand);
        m_oApplication.StopTracking();
        return;
    case MID_TPS_C_SetReflectorHeight: {
        const double dHeight = oRead.NextDouble();
        // The upper limit is exclusive: 0.0 is accepted, 10.0 refused.
        if (!oRead.IsReadValid() || dHeight < 0.0 || dHeight >= LONGEST_REFLECTOR_M) {
            AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
            return;
        }
        // Works on a copy of all settings, so the others are stored unchanged and nothing changes
        // if storing fails.
        SettingsC oSettings = m_oApplication.GetSettings();
        oSettings.dReflectorHeight = dHeight;
        m_oApplication.SetSettings(oSettings) ? AnswerOk(oCommand) : AnswerId(oCommand, MID_TPS_E_CmdFailed);
        return;
    }
    case MID_TPS_C_GetReflectorHeight: {
        ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
        oAnswer.MakeReflectorHeight(m_oApplication.GetSettings().dReflectorHeight);
        Answer(oAnswer);
        return;
    }
    case MID_TPS_C_SetOperatingRange: {
        const std::uint16_t unMinimum = oRead.NextU16();
        const std::uint16_t unMaximum = oRead.NextU16();
        // One validity test after both reads covers the pair. 5 and 999 pass; 5 and 1000 fail on
        // the limit, 50 and 50 because the range would be empty. Load applies the same
        // minimum-below-maximum rule.
        if (!oRead.IsReadValid() || unMinimum >= LONGEST_RANGE_M || unMaximum >= LONGEST_RANGE_M ||
            unMinimum >= unMaximum) {
            AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
            return;
        }
        SettingsC oSettings = m_oApplication.GetSettings();
        oSettings.unMinimumRange = unMinimum;
        oSettings.unMaximumRange = unMaximum;
        m_oApplication.SetSettings(oSettings) ? AnswerOk(oCommand) : AnswerId(oCommand, MID_TPS_E_CmdFailed);
        return;
    }
    case MID_TPS_C_GetOperationRange: {
        ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
        oAnswer.MakeOperatingRange(m_oApplication.GetSettings().unMinimumRange,
                                   m_oApplication.GetSettings().unMaximumRange);
        Answer(oAnswer);
        return;
    }
    case MID_TPS_C_GetAngles: {
        const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
        // Comparing with the whole mask demands both angles; a reading with only one of them is
        // answered as failed.
        if ((oAngles.uFlags & (SDI::TPSMeasDataC::MF_Hz | SDI::TPSMeasDataC::MF_V)) !=
            (SDI::TPSMeasDataC::MF_Hz | SDI::TPSMeasDataC::MF_V)) {
            AnswerId(oCommand, MID_TPS_E_CmdFailed);
            return;
        }
        ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
        oAnswer.MakeAngles(oAngles.dHz, oAngles.dV);
        Answer(oAnswer);
        return;
    }
    default:
        TraceProtocol("InterpretCommand: Message ID not implemented\n");
        // Unknown commands are answered as well, so the sender isn't left waiting.
        AnswerId(oCommand, MID_TPS_E_MessageUnknown);
        return;
    }
}

} // namespace ZPH::TPS
