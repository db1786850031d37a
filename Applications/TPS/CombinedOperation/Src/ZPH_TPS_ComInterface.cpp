/*
 * Speaks the message protocol with the GNSS side: it sends events and data, and turns received
 * commands into calls on m_oApplication. A message enters at ProcessMsg, which discards repeats
 * and takes in data and events itself; commands go on to InterpretCommand, which picks the
 * handler. A handler reads its parameters in the order they were sent, checks them and, where it
 * matters, the state, then acts and answers. The download of the log keeps its place in members
 * between commands, so its blocks must be asked for in order.
 */
#include "CPI_File.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Undefined.hpp"
#include "ZPH_TPS_Command.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <vector>

namespace ZPH::TPS {
namespace {

// The handlers compare with >=, so both limits are themselves refused: 9.999 m and 999 m pass, 10
// m and 1000 m do not.
constexpr double LONGEST_REFLECTOR_M = 10.0;
constexpr std::uint16_t LONGEST_RANGE_M = 1000;

/// The name of a message in the protocol log. The GNSS side's logs know the operating range as the "operation range".
const char* GetTraceName(std::uint16_t unId)
{
    switch (unId) {
    case MID_TPS_C_SetOperatingRange: return "MID_TPS_C_SetOperationRange";
    case MID_TPS_D_OperatingRange: return "MID_TPS_D_OperationRange";
    default: return GetMessageName(unId);
    }
}

} // namespace

// For events that consist of their id alone. As with the other events here, the result is that of
// SendAsync, and no answer is waited for.
bool ComInterfaceC::SendEvent(std::uint16_t unId)
{
    TRACE_DETAIL("Send event %s\n", GetMessageName(unId));
    ComTPSMessageC oEvent;
    oEvent.SetMsgId(unId);
    return SendAsync(oEvent);
}

bool ComInterfaceC::SendInstrumentMessage(std::uint8_t ucKind, std::uint32_t ulNumber, const StringC& strText)
{
    TRACE_DETAIL("Send event MID_TPS_V_InstrumentMessage\n");
    ComTPSMessageC oEvent;
    oEvent.MakeInstrumentMessage(UTL::ClockC::Now(), ucKind, ulNumber, strText);
    return SendAsync(oEvent);
}

bool ComInterfaceC::SendTrackingData(const TrackingDataC& oData)
{
    // The GNSS side takes every frame as a point in three dimensions: one without a height is left out.
    if (!IsFinite(oData.dEast) || !IsFinite(oData.dNorth) || !IsFinite(oData.dHeight)) {
        TRACE_DETAIL("GetNumOfDimensions\n");
        return false;
    }
    ComTPSMessageC oEvent;
    oEvent.MakeTrackingData(oData);
    return SendAsync(oEvent);
}

bool ComInterfaceC::SendStationChanged(std::uint16_t unCode)
{
    TRACE_DETAIL("Send event MID_TPS_V_StationChanged\n");
    ComTPSMessageC oEvent;
    oEvent.MakeStationChanged(unCode);
    return SendAsync(oEvent);
}

bool ComInterfaceC::SendResectionResult(ResectionResultT eResult)
{
    TRACE_DETAIL("Send event MID_TPS_V_ResectionResult %d\n", static_cast<int>(eResult));
    ComTPSMessageC oEvent;
    oEvent.MakeResectionResult(static_cast<std::uint8_t>(eResult));
    return SendAsync(oEvent);
}

// The accuracy does not come back from this call. It arrives later as
// MID_GPS_D_ResectionTargetPointsAccuracy, and ProcessMsg hands it to the resection.
bool ComInterfaceC::RequestResectionAccuracy()
{
    TRACE_DETAIL("Send cmd MID_GPS_C_GetResectionTargetPointAccuracy\n");
    ComTPSMessageC oRequest;
    oRequest.SetMsgId(MID_GPS_C_GetResectionTargetPointAccuracy);
    oRequest.SetRoutingByte(3);
    return SendAsync(oRequest);
}

// Blocks the caller for up to a second. With no peer port, no answer in time or an answer of
// another kind it returns a default position, so a caller must check the coordinates before using
// them, as GetSearchDirection does with HasPlan.
ZPH::GpsPositionC ComInterfaceC::QueryGpsPosition()
{
    constexpr int GPS_POSITION_TIMEOUT_MS = 1000;
    if (GetPeerPort(1) == 0)
        return {};
    TRACE_DETAIL("Send cmd MID_GPS_C_GetGpsPosition\n");
    ComZPHMessageC oRequest;
    oRequest.MakeGpsGetGpsPosition();
    oRequest.SetRoutingByte(3);
    ComZPHMessageC oAnswer;
    if (!SendSync(oRequest, oAnswer, GPS_POSITION_TIMEOUT_MS) || oAnswer.GetMsgId() != MID_GPS_D_GpsPosition)
        return {};
    return oAnswer.ReadGpsPosition();
}

void ComInterfaceC::InterpretGetSetupResults(const PLK::ComMessageC& oCommand)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // A station without east and north cannot be reported. The height is not checked and goes out
    // as it is.
    if (!oSetup.oStation.HasPlan()) {
        AnswerId(oCommand, MID_TPS_E_CmdFailed);
        return;
    }
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.SetMsgId(MID_TPS_D_SetupResults);
    // The order and width of these fields are the layout of the message: the GNSS side reads them
    // by position, so a field must not be moved or resized here alone.
    oAnswer.AppendU16(m_oApplication.GetStationStateCode());
    oAnswer.AppendU16(static_cast<std::uint16_t>(oSetup.eMethod));
    oAnswer.AppendString(oSetup.strStationId.Left(255));
    oAnswer.AppendDouble(oSetup.oStation.dEast);
    oAnswer.AppendDouble(oSetup.oStation.dNorth);
    oAnswer.AppendDouble(oSetup.oStation.dHeight);
    oAnswer.AppendDouble(oSetup.dOrientation);
    oAnswer.AppendDouble(oSetup.dInstrumentHeight);
    oAnswer.AppendFloat(static_cast<float>(oSetup.dPlanAccuracy));
    oAnswer.AppendFloat(static_cast<float>(oSetup.dHeightAccuracy));
    TraceProtocol(UTL::Format("Setup: E: %f, N: %f, H: %f, iH: %f\n", oSetup.oStation.dEast, oSetup.oStation.dNorth,
                              oSetup.oStation.dHeight, oSetup.dInstrumentHeight));
    Answer(oAnswer);
}

void ComInterfaceC::InterpretSetBenchingHeight(const PLK::ComMessageC& oCommand)
{
    // The command itself is const and is still needed for the answer, so the parameters are read
    // from a reader made from it. Validity is asked once, after the last read.
    PLK::ComMessageC oRead(oCommand, false);
    oRead.Rewind();
    const double dHeight = oRead.NextDouble();
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
        return;
    }
    if (RefuseUnlessState(oCommand, ST_Tracking))
        return;
    if (!m_oApplication.SetBenchingHeight(dHeight)) {
        AnswerId(oCommand, MID_TPS_E_CmdFailed);
        return;
    }
    // The OK goes out before the event, so the GNSS side has its answer when it hears that the
    // station has changed.
    AnswerOk(oCommand);
    m_oApplication.SetStationStateCode(ApplicationC::STATION_BY_BENCHING);
    SendStationChanged(ApplicationC::STATION_BY_BENCHING);
}

// Takes one measured point into the resection and computes after each, so the GNSS side sends the
// points one by one. Exactly 1 in the first byte begins a new set; with another value the point
// joins those already there.
void ComInterfaceC::InterpretCalcResection(const PLK::ComMessageC& oCommand)
{
    PLK::ComMessageC oRead(oCommand, false);
    oRead.Rewind();
    const bool bFirst = oRead.NextByte() == 1;
    ResectionPointC oPoint;
    oPoint.dEast = oRead.NextCoordinate();
    oPoint.dNorth = oRead.NextCoordinate();
    oPoint.dHeight = oRead.NextCoordinate();
    oPoint.dHz = oRead.NextDouble();
    oPoint.dV = oRead.NextDouble();
    oPoint.dSlope = oRead.NextDouble();
    // A short point, or one with a value that is not a number or beyond a job's range, would reach the station.
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
        return;
    }
    if (RefuseUnlessState(oCommand, ST_Tracking))
        return;
    CalcResectionC& oResection = m_oApplication.GetResection();
    if (bFirst) {
        // The old points must go before the new one is added, or two stations would be mixed. The
        // accuracy is asked for now if it is missing, so that it may be there by the time enough
        // points have come.
        oResection.Reset();
        if (!oResection.HasAccuracy())
            RequestResectionAccuracy();
    }
    oResection.AddPoint(oPoint);
    // Answered before the computation, which sends events of its own: the OK confirms that the
    // point was taken, not that a station was found.
    AnswerOk(oCommand);
    m_oApplication.ComputeResection();
}

void ComInterfaceC::InterpretSetLogging(const PLK::ComMessageC& oCommand)
{
    PLK::ComMessageC oRead(oCommand, false);
    oRead.Rewind();
    // Any byte but 0 switches it on.
    const bool bOn = oRead.NextByte() != 0;
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
        return;
    }
    SettingsC oSettings = m_oApplication.GetSettings();
    oSettings.bLogging = bOn;
    // SetSettings keeps the choice for the next start but does not touch the log; the call after
    // it switches the log itself.
    m_oApplication.SetSettings(oSettings);
    m_oApplication.SetLogging(bOn);
    AnswerOk(oCommand);
}

void ComInterfaceC::InterpretDeleteLogFile(const PLK::ComMessageC& oCommand)
{
    // Logging is switched off before the file is removed, and the setting is remembered so that a
    // failed removal can put logging back as it was.
    const bool bLogging = m_oApplication.GetSettings().bLogging;
    m_oApplication.SetLogging(false);
    const StringC strPath = m_oApplication.GetLogPath();
    // A log file that does not exist counts as deleted, so asking twice gives OK both times. An
    // empty path is a failure.
    if (!strPath.IsEmpty() && (!CPI::FileExists(strPath) || CPI::RemoveFile(strPath))) {
        AnswerOk(oCommand);
        return;
    }
    AnswerId(oCommand, MID_TPS_E_CmdFailed);
    m_oApplication.SetLogging(bLogging);
}

// Sends the log in blocks of 498 bytes, one per command. Block 1 measures the file and starts
// over; the count and the length of the last block rest on that size, even if the log grows
// meanwhile. After block n only n + 1 or 1 is accepted.
void ComInterfaceC::InterpretDownloadLogFile(const PLK::ComMessageC& oCommand)
{
    constexpr std::uint64_t BLOCK_BYTES = 498;
    PLK::ComMessageC oRead(oCommand, false);
    oRead.Rewind();
    const int nBlock = oRead.NextU16();
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
        return;
    }
    if (RefuseUnlessState(oCommand, ST_Ready))
        return;
    TraceProtocol(UTL::Format("blockno: %d\n", nBlock));
    // Block 1 is let through whatever the count says, because the count is worked out only when
    // block 1 is asked for.
    if (nBlock == 0 || (nBlock > 1 && nBlock > m_nBlockCount)) {
        AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
        return;
    }
    if (nBlock == 1) {
        const StringC strPath = m_oApplication.GetLogPath();
        std::FILE* pFile = strPath.IsEmpty() ? nullptr : std::fopen(strPath.c_str(), "rb");
        if (!pFile || std::fseek(pFile, 0, SEEK_END) != 0) {
            if (pFile)
                std::fclose(pFile);
            AnswerId(oCommand, MID_TPS_E_InstrumentError);
            return;
        }
        const long lSize = std::ftell(pFile);
        std::fclose(pFile);
        // The 16-bit count of blocks limits the log to some 32 MB.
        if (lSize < 0 || static_cast<std::uint64_t>(lSize) / BLOCK_BYTES + 1 > 0xFFFF) {
            AnswerId(oCommand, MID_TPS_E_InstrumentError);
            return;
        }
        m_ulFileSize = static_cast<std::uint64_t>(lSize);
        m_nNextBlock = 1;
        m_ulReadPosition = 0;
        // The last block holds the remainder and may be empty. A log of 1000 bytes gives 1000 /
        // 498 + 1 = 3 blocks of 498, 498 and 4 bytes; one of 996 bytes also gives 3, the last with
        // 0 bytes; an empty log gives a single empty block.
        m_nBlockCount = static_cast<int>(m_ulFileSize / BLOCK_BYTES) + 1;
    }
    if (nBlock != m_nNextBlock) {
        AnswerId(oCommand, MID_TPS_E_ParameterInvalid);
        return;
    }
    const std::uint64_t ulLength = nBlock == m_nBlockCount
                                       ? m_ulFileSize - static_cast<std::uint64_t>(m_nBlockCount - 1) * BLOCK_BYTES
                                       : BLOCK_BYTES;
    std::vector<std::uint8_t> aBytes(ulLength);
    if (!ReadLogBlock(aBytes)) {
        // The read position stays: asking again gives the same bytes.
        AnswerId(oCommand, MID_TPS_E_InstrumentError);
        return;
    }
    // Moved on only after a complete read, as is m_nNextBlock below, so that the two stay in step.
    m_ulReadPosition += ulLength;
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.SetMsgId(MID_TPS_D_DownloadLogFile);
    oAnswer.AppendU16(static_cast<std::uint16_t>(m_nBlockCount));
    oAnswer.AppendBlock(aBytes);
    m_nNextBlock = nBlock + 1;
    Answer(oAnswer);
}

// Fills aBytes to its full size from m_ulReadPosition or returns false, as when the file has
// become shorter since block 1. The file is opened anew for each block, so none stays open between
// commands.
bool ComInterfaceC::ReadLogBlock(std::vector<std::uint8_t>& aBytes)
{
    TraceProtocol("bokvoropen: 1\n");
    std::FILE* pFile = std::fopen(m_oApplication.GetLogPath().c_str(), "rb");
    TraceProtocol(UTL::Format("bokafteropen: %d\n", pFile ? 1 : 0));
    bool bRead = pFile && std::fseek(pFile, static_cast<long>(m_ulReadPosition), SEEK_SET) == 0 &&
                 std::fread(aBytes.data(), 1, aBytes.size(), pFile) == aBytes.size();
    if (pFile)
        bRead = std::fclose(pFile) == 0 && bRead;
    TraceProtocol(UTL::Format("bokdelete: %d\n", bRead ? 1 : 0));
    return bRead;
}

bool ComInterfaceC::Answer(ComTPSMessageC& oAnswer)
{
    const bool bSent = SendAsync(oAnswer);
    TraceProtocol(UTL::Format("Response %s sent\n", GetTraceName(oAnswer.GetMsgId())));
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

// True means that the command has been refused and answered, with the present state in the answer.
// The caller must then return without answering again.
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

// The payload is the kind and the error with 16 bits each, then the value with 32 bits.
bool ComInterfaceC::SendSensorError(std::uint16_t unKind, std::uint16_t unError, std::uint32_t ulValue)
{
    TraceProtocol(UTL::Format("Send event MID_TPS_V_SensorError - %d, %d\n", unKind, unError));
    ComTPSMessageC oEvent;
    oEvent.SetMsgId(MID_TPS_V_SensorError);
    oEvent.AppendU16(unKind);
    oEvent.AppendU16(unError);
    oEvent.AppendU32(ulValue);
    return SendAsync(oEvent);
}

bool ComInterfaceC::RefuseUnlessStates(const PLK::ComMessageC& oCommand, std::initializer_list<int> anStates)
{
    const int nNow = m_oApplication.GetState();
    if (std::ranges::find(anStates, nNow) != anStates.end())
        return false;
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeStateFailure(static_cast<std::uint8_t>(nNow));
    Answer(oAnswer);
    return true;
}

// The order of the checks matters. Acknowledgements without an answer number are dropped first,
// then repeats, so that a command sent twice under one number is not carried out twice. The two
// GNSS messages that matter here come before the general checks for data and events, which would
// swallow them.
void ComInterfaceC::ProcessMsg(PLK::ComMessageC& oMessage)
{
    TRACE_ERROR("Processing new message...\n");
    m_oApplication.NotifyChanged();
    const int nKind = GetKind(oMessage.GetMsgId());
    if (nKind == MK_Acknowledgement && oMessage.GetAnswerNo() == 0)
        return;
    // A message numbered 0 is carried out every time it comes.
    if (oMessage.GetMsgNo() != 0 && CheckMsgRepeat(oMessage)) {
        TraceProtocol("Multiple received message discarded (ok, may happen)\n");
        return;
    }
    if (oMessage.GetMsgId() == MID_GPS_D_ResectionTargetPointsAccuracy) {
        TraceProtocol("Interpreting Data MID_GPS_D_ResectionTargetPointsAccuracy\n");
        oMessage.Rewind();
        const double dAccuracy = oMessage.NextDouble();
        // The second value is read only so that a message too short to hold it is found invalid;
        // the value itself is not used.
        oMessage.NextDouble();
        if (oMessage.IsReadValid() && dAccuracy > 0.0)
            m_oApplication.GetResection().SetAccuracy(dAccuracy);
        return;
    }
    if (oMessage.GetMsgId() == MID_GPS_V_StationChanged) {
        oMessage.Rewind();
        const std::uint16_t unCode = oMessage.NextU16();
        if (!oMessage.IsReadValid())
            return;
        TraceProtocol(UTL::Format("Interpreting Event MID_GPS_V_StationChanged: 0x%04x\n", unCode));
        // Just noted: the GNSS side reported this change itself, so no event goes back.
        m_oApplication.SetStationStateCode(unCode);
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

// The top four bits of the id must be 2: 0x2105 >> 12 is 2 and goes on, 0x3105 >> 12 is 3 and is
// answered as unknown. A new command also needs a name in GetMessageName, or it does not reach the
// switch.
void ComInterfaceC::InterpretCommand(const PLK::ComMessageC& oCommand)
{
    const std::uint16_t unId = oCommand.GetMsgId();
    // Every command of this side that has a name is served; the height transfer and the turn by angles have none.
    if (unId >> 12 != 2 || std::string_view(GetMessageName(unId)) == "unknown")
        return InterpretUnknown(oCommand);
    TraceProtocol(UTL::Format("Interpreting Command %s\n", GetTraceName(unId)));
    CommandC oHandler(*this, oCommand);
    switch (unId) {
    case MID_TPS_C_Test: return oHandler.Ok();
    case MID_TPS_C_StartApplication: return oHandler.AnswerWith(MID_TPS_E_ApplAlreadyRunning);
    case MID_TPS_C_StopApplication:
    case MID_TPS_C_Shutdown: return oHandler.StopApplication();
    case MID_TPS_C_GetApplStatus: return oHandler.GetApplicationStatus();
    case MID_TPS_C_StartTracking: return oHandler.StartTracking();
    case MID_TPS_C_StopTracking: return oHandler.StopTracking();
    case MID_TPS_C_SetReflectorHeight: return oHandler.SetReflectorHeight();
    case MID_TPS_C_GetReflectorHeight: return oHandler.GetReflectorHeight();
    case MID_TPS_C_SetOperatingRange: return oHandler.SetOperatingRange();
    case MID_TPS_C_GetOperationRange: return oHandler.GetOperatingRange();
    case MID_TPS_C_GetSetupResults: return InterpretGetSetupResults(oCommand);
    case MID_TPS_C_SetBenchingHeight: return InterpretSetBenchingHeight(oCommand);
    case MID_TPS_C_CalcResection: return InterpretCalcResection(oCommand);
    case MID_TPS_C_SetLogging: return InterpretSetLogging(oCommand);
    case MID_TPS_C_DeleteLogFile: return InterpretDeleteLogFile(oCommand);
    case MID_TPS_C_DownloadLogFile: return InterpretDownloadLogFile(oCommand);
    case MID_TPS_C_PositTelescopeAngles: return oHandler.PositTelescopeAngles();
    case MID_TPS_C_PositTelescope: return oHandler.PositTelescope();
    case MID_TPS_C_ClockSync: return oHandler.ClockSync();
    case MID_TPS_C_SearchPrism: return oHandler.SearchPrism();
    case MID_TPS_C_GetAngles: return oHandler.GetAngles();
    default:
        // Ids without a case of their own are offered to the settings commands, and if these do
        // not know them either, the sender still gets an answer.
        if (!InterpretSettingsCommand(oCommand))
            InterpretUnknown(oCommand);
        return;
    }
}

void ComInterfaceC::InterpretUnknown(const PLK::ComMessageC& oCommand)
{
    TraceProtocol("InterpretCommand: Message ID not implemented\n");
    TraceProtocol("Interpreting Unknown Message\n");
    AnswerId(oCommand, MID_TPS_E_MessageUnknown);
}

// Refused while a turn or a search runs. The OK is sent first because closing begins with the next
// call; the same handler serves both commands, and MID_TPS_C_Shutdown also switches the instrument
// off.
void ComInterfaceC::CommandC::StopApplication() const
{
    const int nState = App().GetState();
    if (nState != ST_Ready && nState != ST_Tracking)
        return Fail();
    Ok();
    App().StopApplication(oCommand.GetMsgId() == MID_TPS_C_Shutdown);
}

void ComInterfaceC::CommandC::GetApplicationStatus() const
{
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeApplStatus(static_cast<std::uint8_t>(App().GetState()));
    Send(oAnswer);
}

void ComInterfaceC::CommandC::StartTracking()
{
    const bool bAutomatic = oRead.NextByte() != 0;
    if (!oRead.IsReadValid())
        return Refuse();
    if (oLink.RefuseUnlessState(oCommand, ST_Ready))
        return;
    // Set after the state check, so a refused command leaves automatic tracking as it was. It
    // stays on even if the start below fails, and the timer then keeps trying.
    App().SetAutoTracking(bAutomatic);
    if (!App().StartTracking())
        return Fail();
    Ok();
    oLink.SendEvent(MID_TPS_V_TrackingStarted);
}

void ComInterfaceC::CommandC::StopTracking() const
{
    if (oLink.RefuseUnlessState(oCommand, ST_Tracking))
        return;
    Ok();
    // Automatic tracking goes off first, or its timer would take up the prism again within
    // seconds. The OK stands before both because StopTracking sends MID_TPS_V_TrackingStopped.
    App().SetAutoTracking(false);
    App().StopTracking();
}

// Accepted in any state, from 0 up to but not including 10 m. The other settings are copied and
// stored again unchanged. A failure can also mean that the height was stored but the instrument
// did not take it.
void ComInterfaceC::CommandC::SetReflectorHeight()
{
    const double dHeight = oRead.NextDouble();
    if (!oRead.IsReadValid() || dHeight < 0.0 || dHeight >= LONGEST_REFLECTOR_M)
        return Refuse();
    SettingsC oSettings = App().GetSettings();
    oSettings.dReflectorHeight = dHeight;
    OkIf(App().SetSettings(oSettings));
}

void ComInterfaceC::CommandC::GetReflectorHeight() const
{
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeReflectorHeight(App().GetSettings().dReflectorHeight);
    Send(oAnswer);
}

// The minimum must lie below the maximum, the same rule that LoadArchive applies when reading the
// settings back: 5 and 5 are refused, 0 and 999 are the widest range.
void ComInterfaceC::CommandC::SetOperatingRange()
{
    const std::uint16_t unMinimum = oRead.NextU16();
    const std::uint16_t unMaximum = oRead.NextU16();
    if (!oRead.IsReadValid() || unMinimum >= LONGEST_RANGE_M || unMaximum >= LONGEST_RANGE_M || unMinimum >= unMaximum)
        return Refuse();
    SettingsC oSettings = App().GetSettings();
    oSettings.unMinimumRange = unMinimum;
    oSettings.unMaximumRange = unMaximum;
    OkIf(App().SetSettings(oSettings));
}

void ComInterfaceC::CommandC::GetOperatingRange() const
{
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeOperatingRange(App().GetSettings().unMinimumRange, App().GetSettings().unMaximumRange);
    Send(oAnswer);
}

// Three checks in turn: the message is complete, the state is ST_Ready, the angles lie between 0
// and a full turn, both ends included. Wrong angles sent while tracking are thus answered with the
// state, not as a wrong parameter. OK means that the turn has begun; MID_TPS_V_PositDone tells of
// its end.
void ComInterfaceC::CommandC::PositTelescopeAngles()
{
    const double dHz = oRead.NextDouble();
    const double dV = oRead.NextDouble();
    if (!oRead.IsReadValid())
        return Refuse();
    if (oLink.RefuseUnlessState(oCommand, ST_Ready))
        return;
    constexpr double TURN = 2 * std::numbers::pi;
    if (dHz < 0.0 || dHz > TURN || dV < 0.0 || dV > TURN)
        return Refuse();
    OkIf(App().PositTelescope(dHz, dV));
}

// The set-up in the instrument turns the point into angles, so the result depends on the station.
// A point at the instrument's axis has no direction and gives a failure.
void ComInterfaceC::CommandC::PositTelescope()
{
    const double dEast = oRead.NextCoordinate();
    const double dNorth = oRead.NextCoordinate();
    const double dHeight = oRead.NextCoordinate();
    if (!oRead.IsReadValid())
        return Refuse();
    if (oLink.RefuseUnlessState(oCommand, ST_Ready))
        return;
    OkIf(App().PositTelescopeTo(dEast, dNorth, dHeight));
}

// The sender's time goes back unchanged ahead of this side's time, so the GNSS side can pair the
// two without remembering its request.
void ComInterfaceC::CommandC::ClockSync()
{
    const double dTheirs = oRead.NextDouble();
    if (!oRead.IsReadValid())
        return Refuse();
    // Nothing is kept: the GNSS side works out the offset from the two times.
    ComTPSMessageC oAnswer = Data(MID_TPS_D_ClockSync);
    oAnswer.AppendDouble(dTheirs);
    oAnswer.AppendDouble(UTL::ClockC::Now());
    Send(oAnswer);
}

// Allowed while tracking as well as when ready. The byte is not checked here: a kind that the area
// search does not accept comes back as a failure. OK tells that the search has started, not that a
// prism was found.
void ComInterfaceC::CommandC::SearchPrism()
{
    const std::uint8_t ucKind = oRead.NextByte();
    if (!oRead.IsReadValid())
        return Refuse();
    if (oLink.RefuseUnlessStates(oCommand, {ST_Tracking, ST_Ready}))
        return;
    OkIf(App().SearchPrism(ucKind));
}

// Asks the instrument directly and needs no state, so it also answers when nothing is being
// tracked. The angles are the present ones, not those of the last measurement.
void ComInterfaceC::CommandC::GetAngles() const
{
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    if (!oAngles.HasAngles())
        return Fail();
    ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
    oAnswer.MakeAngles(oAngles.dHz, oAngles.dV);
    Send(oAnswer);
}

} // namespace ZPH::TPS
