/*
 * Builds and reads the payloads of the total station's and the GNSS side's messages, and tells the
 * link which application number a frame gets. A builder sets the message id and then appends its
 * values one by one; the matching reader rewinds and takes them back in the same order, so the
 * order of calls in such a pair is the message format and both must change together. Layouts that
 * several GNSS messages share go through the private helpers for limits and coded points. The id
 * drives the rest: the readers check it, the name table is searched by it, and its top digit
 * selects the frame's application. Apart from the messages themselves, the only state is the
 * link's small table of peers.
 */
#include "ZPH_ComLink.hpp"

#include "PLK_MessageNames.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <iterator>

namespace ZPH {
namespace {

// One table serves both sides' ids. The entries are grouped loosely and do not stand in the order
// of their values, so a search that needs sorted ids would not work on it. A new id in either enum
// needs an entry here as well, or its name cannot be found.
constexpr PLK::MessageNameC NAMES[] = {
    MESSAGE_NAME(MID_TPS_C_Test),
    MESSAGE_NAME(MID_TPS_C_StartApplication),
    MESSAGE_NAME(MID_TPS_C_StopApplication),
    MESSAGE_NAME(MID_TPS_C_Shutdown),
    MESSAGE_NAME(MID_TPS_C_GetApplStatus),
    MESSAGE_NAME(MID_TPS_C_StartTracking),
    MESSAGE_NAME(MID_TPS_C_StopTracking),
    MESSAGE_NAME(MID_TPS_C_SetReflectorHeight),
    MESSAGE_NAME(MID_TPS_C_GetReflectorHeight),
    MESSAGE_NAME(MID_TPS_C_SetOperatingRange),
    MESSAGE_NAME(MID_TPS_C_GetOperationRange),
    MESSAGE_NAME(MID_TPS_C_GetSetupResults),
    MESSAGE_NAME(MID_TPS_C_SetBenchingHeight),
    MESSAGE_NAME(MID_TPS_C_CalcResection),
    MESSAGE_NAME(MID_TPS_C_GetSoftwareVersion),
    MESSAGE_NAME(MID_TPS_V_PredictionSearch),
    MESSAGE_NAME(MID_TPS_V_QLXSearch),
    MESSAGE_NAME(MID_TPS_V_Scavlo),
    MESSAGE_NAME(MID_TPS_V_SensorError),
    MESSAGE_NAME(MID_TPS_V_InstrumentMessage),
    MESSAGE_NAME(MID_TPS_C_SearchPrism),
    MESSAGE_NAME(MID_TPS_C_SetSearchWindow),
    MESSAGE_NAME(MID_TPS_C_SetSearchStrategy),
    MESSAGE_NAME(MID_TPS_C_GetSearchStrategy),
    MESSAGE_NAME(MID_TPS_C_SetAtmPpm),
    MESSAGE_NAME(MID_TPS_C_GetAtmPpm),
    MESSAGE_NAME(MID_TPS_C_SetGeoPpm),
    MESSAGE_NAME(MID_TPS_C_GetGeoPpm),
    MESSAGE_NAME(MID_TPS_C_SetRefractiveCorr),
    MESSAGE_NAME(MID_TPS_C_GetRefractiveCorr),
    MESSAGE_NAME(MID_TPS_C_GetAngles),
    MESSAGE_NAME(MID_TPS_C_GetBatteryCapacity),
    MESSAGE_NAME(MID_TPS_C_SetInterfacePort),
    MESSAGE_NAME(MID_TPS_C_GetInterfacePort),
    MESSAGE_NAME(MID_TPS_C_SetLowVisMode),
    MESSAGE_NAME(MID_TPS_C_GetLowVisMode),
    MESSAGE_NAME(MID_TPS_C_GetReflector),
    MESSAGE_NAME(MID_TPS_C_SetReflector),
    MESSAGE_NAME(MID_TPS_C_GetReflectorList),
    MESSAGE_NAME(MID_TPS_C_SetVantelIntensity),
    MESSAGE_NAME(MID_TPS_C_GetVantelIntensity),
    MESSAGE_NAME(MID_TPS_D_SoftwareVersion),
    MESSAGE_NAME(MID_TPS_D_SearchStrategy),
    MESSAGE_NAME(MID_TPS_D_AtmPpm),
    MESSAGE_NAME(MID_TPS_D_GeoPpm),
    MESSAGE_NAME(MID_TPS_D_RefractiveCorr),
    MESSAGE_NAME(MID_TPS_D_LowVisMode),
    MESSAGE_NAME(MID_TPS_D_Reflector),
    MESSAGE_NAME(MID_TPS_D_ReflectorList),
    MESSAGE_NAME(MID_TPS_E_CmdNotPossible),
    MESSAGE_NAME(MID_TPS_C_PositTelescope),
    MESSAGE_NAME(MID_TPS_C_PositTelescopeAngles),
    MESSAGE_NAME(MID_TPS_C_ClockSync),
    MESSAGE_NAME(MID_TPS_D_ClockSync),
    MESSAGE_NAME(MID_TPS_V_PositDone),
    MESSAGE_NAME(MID_TPS_C_SetLogging),
    MESSAGE_NAME(MID_TPS_C_DownloadLogFile),
    MESSAGE_NAME(MID_TPS_C_DeleteLogFile),
    MESSAGE_NAME(MID_TPS_D_DownloadLogFile),
    MESSAGE_NAME(MID_TPS_E_InstrumentError),
    MESSAGE_NAME(MID_TPS_D_SetupResults),
    MESSAGE_NAME(MID_TPS_V_StationChanged),
    MESSAGE_NAME(MID_TPS_V_ResectionResult),
    MESSAGE_NAME(MID_GPS_C_GetResectionTargetPointAccuracy),
    MESSAGE_NAME(MID_GPS_D_ResectionTargetPointsAccuracy),
    MESSAGE_NAME(MID_GPS_V_StationChanged),
    MESSAGE_NAME(MID_GPS_C_Shutdown),
    MESSAGE_NAME(MID_GPS_C_GetSensorStatus),
    MESSAGE_NAME(MID_GPS_C_SetActiveTps),
    MESSAGE_NAME(MID_GPS_C_StartTracking),
    MESSAGE_NAME(MID_GPS_C_SetTrackingMode),
    MESSAGE_NAME(MID_GPS_C_GetGpsPosition),
    MESSAGE_NAME(MID_GPS_C_SwitchPendingDataSource),
    MESSAGE_NAME(MID_GPS_C_SetSwitchCrdDevLim),
    MESSAGE_NAME(MID_GPS_C_SetCorrelationTolerance),
    MESSAGE_NAME(MID_GPS_C_SetResectionTargetPointsAccuracy),
    MESSAGE_NAME(MID_GPS_C_SetGPSQualityLimit),
    MESSAGE_NAME(MID_GPS_C_SetLogging),
    MESSAGE_NAME(MID_GPS_C_DownloadLogFile),
    MESSAGE_NAME(MID_GPS_C_SetResectionAngle),
    MESSAGE_NAME(MID_GPS_D_ApplStatus),
    MESSAGE_NAME(MID_GPS_D_SensorStatus),
    MESSAGE_NAME(MID_GPS_D_TrackingMode),
    MESSAGE_NAME(MID_GPS_D_GpsPosition),
    MESSAGE_NAME(MID_GPS_D_SwitchCrdDevLim),
    MESSAGE_NAME(MID_GPS_D_CorrelationTolerance),
    MESSAGE_NAME(MID_GPS_D_GPSQualityLimit),
    MESSAGE_NAME(MID_GPS_D_DownloadLogFile),
    MESSAGE_NAME(MID_GPS_D_ResectionAngle),
    MESSAGE_NAME(MID_GPS_A_Ok),
    MESSAGE_NAME(MID_GPS_V_TrackingData),
    MESSAGE_NAME(MID_GPS_V_DataSourceSwitchPending),
    MESSAGE_NAME(MID_GPS_V_LeapValues),
    MESSAGE_NAME(MID_GPS_V_InstrumentMessage),
    MESSAGE_NAME(MID_GPS_E_StateFailure),
    MESSAGE_NAME(MID_TPS_D_ApplStatus),
    MESSAGE_NAME(MID_TPS_D_ReflectorHeight),
    MESSAGE_NAME(MID_TPS_D_OperatingRange),
    MESSAGE_NAME(MID_TPS_D_Angles),
    MESSAGE_NAME(MID_TPS_A_Ok),
    MESSAGE_NAME(MID_TPS_V_ApplicationStartup),
    MESSAGE_NAME(MID_TPS_V_ApplicationShutdown),
    MESSAGE_NAME(MID_TPS_V_TrackingData),
    MESSAGE_NAME(MID_TPS_V_TrackingStarted),
    MESSAGE_NAME(MID_TPS_V_TrackingStopped),
    MESSAGE_NAME(MID_TPS_V_MinDist),
    MESSAGE_NAME(MID_TPS_V_MaxDist),
    MESSAGE_NAME(MID_TPS_V_PrismFound),
    MESSAGE_NAME(MID_TPS_V_PrismNotFound),
    MESSAGE_NAME(MID_TPS_E_CmdFailed),
    MESSAGE_NAME(MID_TPS_E_ApplAlreadyRunning),
    MESSAGE_NAME(MID_TPS_E_StateFailure),
    MESSAGE_NAME(MID_TPS_E_ParameterInvalid),
    MESSAGE_NAME(MID_TPS_E_MessageUnknown),
};

} // namespace

// Works for ids of both sides, since the side is part of the id: 0x1403 and 0x2403 are separate
// entries with separate names.
const char* GetMessageName(std::uint16_t unId)
{
    return PLK::FindMessageName(NAMES, unId);
}

// The result is not ready to send: it has no payload yet, and one of the Make methods must follow
// to give it its id and values.
ComTPSMessageC ComTPSMessageC::AnswerTo(const PLK::ComMessageC& oCommand)
{
    ComTPSMessageC oAnswer(oCommand, true);
    // The routing byte is set by a call of its own, so that the answer goes back with the same one
    // that the command came with.
    oAnswer.SetRoutingByte(oCommand.GetRoutingByte());
    return oAnswer;
}

// The acknowledgement's own id is the same for whatever it confirms. What tells the sender which
// message is meant is the copy of that message's header, which forms the payload.
void ComTPSMessageC::MakeOk(const PLK::ComMessageC& oAcknowledged)
{
    SetMsgId(MID_TPS_A_Ok);
    AppendRaw({oAcknowledged.GetBlock(), PLK::HEADER_LENGTH});
}

void ComTPSMessageC::MakeStateFailure(std::uint8_t ucState)
{
    SetMsgId(MID_TPS_E_StateFailure);
    AppendByte(ucState);
}

// The id differs from that of the query only in the kind digit: 0x2105 asks for the status and
// 0x2205 carries it. The reflector height (0x2131, 0x2231), operating range (0x2133, 0x2233) and
// angles (0x2180, 0x2280) follow the same pattern.
void ComTPSMessageC::MakeApplStatus(std::uint8_t ucState)
{
    SetMsgId(MID_TPS_D_ApplStatus);
    AppendByte(ucState);
}

void ComTPSMessageC::MakeReflectorHeight(double dHeight)
{
    SetMsgId(MID_TPS_D_ReflectorHeight);
    AppendDouble(dHeight);
}

// Both limits travel as 16-bit whole numbers, minimum first. Nothing here compares them, so a
// minimum above the maximum is sent as it stands.
void ComTPSMessageC::MakeOperatingRange(std::uint16_t unMinimum, std::uint16_t unMaximum)
{
    SetMsgId(MID_TPS_D_OperatingRange);
    AppendU16(unMinimum);
    AppendU16(unMaximum);
}

void ComTPSMessageC::MakeAngles(double dHz, double dV)
{
    SetMsgId(MID_TPS_D_Angles);
    AppendDouble(dHz);
    AppendDouble(dV);
}

// The code takes two bytes, whereas the resection result below takes one. Widening or narrowing
// either changes the message for its receiver.
void ComTPSMessageC::MakeStationChanged(std::uint16_t unCode)
{
    SetMsgId(MID_TPS_V_StationChanged);
    AppendU16(unCode);
}

void ComTPSMessageC::MakeResectionResult(std::uint8_t ucResult)
{
    SetMsgId(MID_TPS_V_ResectionResult);
    AppendByte(ucResult);
}

// The fixed fields go in first, because the room left for the text is worked out from the
// payload's length after them.
void ComTPSMessageC::MakeInstrumentMessage(double dTime, std::uint8_t ucKind, std::uint32_t ulNumber,
                                           const StringC& strText)
{
    // The first cut, made whatever room the payload has. The loop below shortens the text further
    // only when the append is refused.
    constexpr int LONGEST_TEXT = 511;
    SetMsgId(MID_TPS_V_InstrumentMessage);
    AppendDouble(dTime);
    AppendByte(ucKind);
    AppendU32(ulNumber);
    // A text too long for the payload is cut to what fits, rather than left out.
    StringC strFitting = strText.Left(LONGEST_TEXT);
    // Each refusal shortens the text to the room left, less two, and by at least one character, so
    // the loop must end. If 300 characters are refused and the room works out at 200, 200 are
    // tried next; if those are refused too with the same room, 199. Once the text is empty the
    // loop stops, whatever the last append returned.
    while (!AppendString(strFitting) && !strFitting.IsEmpty())
        strFitting =
            strFitting.Left(std::min(strFitting.GetLength() - 1, PLK::unPROT_DATA_BLOCK_MAX - GetDataLen() - 2));
}

// The fields are appended singly rather than copied as a struct, so padding and the compiler's
// layout of the struct never reach the message.
void ComTPSMessageC::MakeTrackingData(const TrackingDataC& oData)
{
    SetMsgId(MID_TPS_V_TrackingData);
    AppendDouble(oData.dTime);
    AppendDouble(oData.dEast);
    AppendDouble(oData.dNorth);
    AppendDouble(oData.dHeight);
    // A bit mask of the accuracies that are not zero: bit 0 for the first, bit 1 for the second.
    // With 0.0 and 0.02 the byte is 2, with both set it is 3. Both floats follow in either case,
    // so the mask does not change the length or the later positions.
    AppendByte(static_cast<std::uint8_t>((oData.fAccuracy1 != 0.0F ? 1 : 0) | (oData.fAccuracy2 != 0.0F ? 2 : 0)));
    AppendFloat(oData.fAccuracy1);
    AppendFloat(oData.fAccuracy2);
    AppendByte(oData.bPredicted ? 1 : 0);
    AppendDouble(oData.dHz);
    AppendDouble(oData.dV);
    AppendDouble(oData.dSlope);
}

// Unlike the GNSS readers below, this one does not check the id, so the caller must already know
// that it holds tracking data. The rewind lets the same message be read more than once.
TrackingDataC ComTPSMessageC::ReadTrackingData()
{
    Rewind();
    TrackingDataC oData;
    oData.dTime = NextDouble();
    oData.dEast = NextDouble();
    oData.dNorth = NextDouble();
    oData.dHeight = NextDouble();
    // Skips the mask of the accuracies, as the values themselves follow. The call must stay even
    // though its result is dropped: without it every later field would be read one byte too early.
    NextByte();
    oData.fAccuracy1 = NextFloat();
    oData.fAccuracy2 = NextFloat();
    oData.bPredicted = NextByte() != 0;
    oData.dHz = NextDouble();
    oData.dV = NextDouble();
    oData.dSlope = NextDouble();
    return oData;
}

// Chooses by the message and not by the link's own side, so one link can send messages of both.
std::uint16_t ComLinkC::GetFrameApplication(const PLK::ComMessageC& oMessage) const
{
    // The top four bits of the id are the side: 0x1410 gives 1 and so 13100, 0x2410 gives 2 and so
    // 10142. An id of neither side, such as 0, gives 0.
    switch (oMessage.GetMsgId() >> 12) {
    case 1: return GPS_APPLICATION;
    case 2: return TPS_APPLICATION;
    default: return 0;
    }
}

// The GNSS side's messages. Each reader starts from the payload's beginning, and says so when the id is another.
#define BEGIN_READING(ID)                                                                                              \
    Rewind();                                                                                                          \
    VERIFY(ID == GetMsgId())

void ComZPHMessageC::MakeGpsShutdown(bool bFlag)
{
    SetMsgId(MID_GPS_C_Shutdown);
    AppendByte(bFlag ? 1 : 0);
}

bool ComZPHMessageC::ReadGpsShutdown()
{
    // The macro expands to two statements and so must stand on a line of its own, never as the
    // body of an if without braces. A wrong id does not end the method; the next line still reads
    // whatever bytes are there.
    BEGIN_READING(MID_GPS_C_Shutdown);
    // The builder writes only 0 or 1, but any other byte than 0 counts as true.
    return NextByte() != 0;
}

void ComZPHMessageC::MakeGpsGetSensorStatus(std::uint8_t ucValue)
{
    SetMsgId(MID_GPS_C_GetSensorStatus);
    AppendByte(ucValue);
}

std::uint8_t ComZPHMessageC::ReadGpsGetSensorStatus()
{
    BEGIN_READING(MID_GPS_C_GetSensorStatus);
    return NextByte();
}

// Shares the coded point's layout, but with a code of one byte. The last argument must be the same
// here and in the reader: read as two bytes, the code would swallow the first byte of the east
// value and shift all three coordinates.
void ComZPHMessageC::MakeGpsSetActiveTps(std::uint8_t ucValue, double dEast, double dNorth, double dHeight)
{
    MakeCodedPoint(MID_GPS_C_SetActiveTps, {ucValue, dEast, dNorth, dHeight}, true);
}

GpsCodedPointC ComZPHMessageC::ReadGpsSetActiveTps()
{
    BEGIN_READING(MID_GPS_C_SetActiveTps);
    return ReadCodedPoint(true);
}

void ComZPHMessageC::MakeGpsStartTracking(std::uint8_t ucValue)
{
    SetMsgId(MID_GPS_C_StartTracking);
    AppendByte(ucValue);
}

std::uint8_t ComZPHMessageC::ReadGpsStartTracking()
{
    BEGIN_READING(MID_GPS_C_StartTracking);
    return NextByte();
}

void ComZPHMessageC::MakeGpsSetTrackingMode(std::uint8_t ucMode)
{
    SetMsgId(MID_GPS_C_SetTrackingMode);
    AppendByte(ucMode);
}

std::uint8_t ComZPHMessageC::ReadGpsSetTrackingMode()
{
    BEGIN_READING(MID_GPS_C_SetTrackingMode);
    return NextByte();
}

// The same layout as the event 0x1423 that announces a pending source, with a two-byte code, so a
// point read from that event can be passed on here unchanged.
void ComZPHMessageC::MakeGpsSwitchPendingDataSource(const GpsCodedPointC& oSource)
{
    MakeCodedPoint(MID_GPS_C_SwitchPendingDataSource, oSource, false);
}

GpsCodedPointC ComZPHMessageC::ReadGpsSwitchPendingDataSource()
{
    BEGIN_READING(MID_GPS_C_SwitchPendingDataSource);
    return ReadCodedPoint(false);
}

// The setting's command and the data answer that reports it have the same two values but different
// ids, here 0x1130 and 0x1231. Each needs its own reader, since the other's would raise the
// assertion although the values would come out alike.
void ComZPHMessageC::MakeGpsSetSwitchCrdDevLim(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_C_SetSwitchCrdDevLim, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsSetSwitchCrdDevLim()
{
    BEGIN_READING(MID_GPS_C_SetSwitchCrdDevLim);
    return ReadLimits();
}

void ComZPHMessageC::MakeGpsSetCorrelationTolerance(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_C_SetCorrelationTolerance, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsSetCorrelationTolerance()
{
    BEGIN_READING(MID_GPS_C_SetCorrelationTolerance);
    return ReadLimits();
}

void ComZPHMessageC::MakeGpsSetResectionTargetPointsAccuracy(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_C_SetResectionTargetPointsAccuracy, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsSetResectionTargetPointsAccuracy()
{
    BEGIN_READING(MID_GPS_C_SetResectionTargetPointsAccuracy);
    return ReadLimits();
}

void ComZPHMessageC::MakeGpsSetGPSQualityLimit(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_C_SetGPSQualityLimit, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsSetGPSQualityLimit()
{
    BEGIN_READING(MID_GPS_C_SetGPSQualityLimit);
    return ReadLimits();
}

// Despite its plain name this makes the GNSS side's command, 0x1191. The total station's has the
// same number under side 2, 0x2191, and is not built here.
void ComZPHMessageC::MakeSetLogging(bool bOn)
{
    SetMsgId(MID_GPS_C_SetLogging);
    AppendByte(bOn ? 1 : 0);
}

bool ComZPHMessageC::ReadSetLogging()
{
    BEGIN_READING(MID_GPS_C_SetLogging);
    return NextByte() != 0;
}

void ComZPHMessageC::MakeDownloadLogFile(std::uint16_t unBlock)
{
    SetMsgId(MID_GPS_C_DownloadLogFile);
    AppendU16(unBlock);
}

std::uint16_t ComZPHMessageC::ReadDownloadLogFile()
{
    BEGIN_READING(MID_GPS_C_DownloadLogFile);
    return NextU16();
}

void ComZPHMessageC::MakeGpsSetResectionAngle(double dAngle)
{
    SetMsgId(MID_GPS_C_SetResectionAngle);
    AppendDouble(dAngle);
}

double ComZPHMessageC::ReadGpsSetResectionAngle()
{
    BEGIN_READING(MID_GPS_C_SetResectionAngle);
    return NextDouble();
}

void ComZPHMessageC::MakeGpsApplStatus(std::uint8_t ucState)
{
    SetMsgId(MID_GPS_D_ApplStatus);
    AppendByte(ucState);
}

std::uint8_t ComZPHMessageC::ReadGpsApplStatus()
{
    BEGIN_READING(MID_GPS_D_ApplStatus);
    return NextByte();
}

void ComZPHMessageC::MakeGpsSensorStatus(bool bFlag, std::uint8_t ucValue)
{
    SetMsgId(MID_GPS_D_SensorStatus);
    AppendByte(bFlag ? 1 : 0);
    AppendByte(ucValue);
}

std::pair<bool, std::uint8_t> ComZPHMessageC::ReadGpsSensorStatus()
{
    BEGIN_READING(MID_GPS_D_SensorStatus);
    // The flag is taken in a statement of its own, so that its byte is plainly consumed before the
    // value's, as the builder wrote them.
    const bool bFlag = NextByte() != 0;
    return {bFlag, NextByte()};
}

void ComZPHMessageC::MakeGpsTrackingMode(std::uint8_t ucMode)
{
    SetMsgId(MID_GPS_D_TrackingMode);
    AppendByte(ucMode);
}

std::uint8_t ComZPHMessageC::ReadGpsTrackingMode()
{
    BEGIN_READING(MID_GPS_D_TrackingMode);
    return NextByte();
}

void ComZPHMessageC::MakeGpsPosition(const GpsPositionC& oPosition)
{
    SetMsgId(MID_GPS_D_GpsPosition);
    AppendU16(oPosition.bValid ? 1 : 0);
    AppendDouble(oPosition.dEast);
    AppendDouble(oPosition.dNorth);
    AppendDouble(oPosition.dHeight);
}

GpsPositionC ComZPHMessageC::ReadGpsPosition()
{
    BEGIN_READING(MID_GPS_D_GpsPosition);
    GpsPositionC oPosition;
    // Only the low byte decides: 0x0001 is valid, 0x0100 is not. Both bytes are consumed all the
    // same, so that the coordinates start in the right place.
    oPosition.bValid = (NextU16() & 0xFF) != 0;
    // Coordinates are read with the stricter call and not as plain doubles, since the validity
    // test below depends on it.
    oPosition.dEast = NextCoordinate();
    oPosition.dNorth = NextCoordinate();
    oPosition.dHeight = NextCoordinate();
    // A position cut short, not a number or beyond a job's range is no position.
    oPosition.bValid = oPosition.bValid && IsReadValid();
    // The coordinates are returned even when the flag is false, so a caller must look at the flag
    // before using them.
    return oPosition;
}

void ComZPHMessageC::MakeGpsSwitchCrdDevLim(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_D_SwitchCrdDevLim, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsSwitchCrdDevLim()
{
    BEGIN_READING(MID_GPS_D_SwitchCrdDevLim);
    return ReadLimits();
}

void ComZPHMessageC::MakeGpsCorrelationTolerance(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_D_CorrelationTolerance, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsCorrelationTolerance()
{
    BEGIN_READING(MID_GPS_D_CorrelationTolerance);
    return ReadLimits();
}

void ComZPHMessageC::MakeGpsResectionTargetPointsAccuracy(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_D_ResectionTargetPointsAccuracy, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsResectionTargetPointsAccuracy()
{
    BEGIN_READING(MID_GPS_D_ResectionTargetPointsAccuracy);
    return ReadLimits();
}

void ComZPHMessageC::MakeGpsGPSQualityLimit(const GpsLimitsC& oLimits)
{
    MakeLimits(MID_GPS_D_GPSQualityLimit, oLimits);
}

GpsLimitsC ComZPHMessageC::ReadGpsGPSQualityLimit()
{
    BEGIN_READING(MID_GPS_D_GPSQualityLimit);
    return ReadLimits();
}

bool ComZPHMessageC::MakeDownloadLogFileData(std::uint16_t unTotalBlocks, std::span<const std::uint8_t> aBytes)
{
    SetMsgId(MID_GPS_D_DownloadLogFile);
    // The bytes are tried only if the block count went in. After a false return the message
    // already has its id and may hold the count, so it must not be sent as it is.
    return AppendU16(unTotalBlocks) && AppendBlock(aBytes);
}

std::pair<std::uint16_t, std::string> ComZPHMessageC::ReadDownloadLogFileData()
{
    BEGIN_READING(MID_GPS_D_DownloadLogFile);
    // The count must be read before the block, whose bytes follow it in the payload.
    const std::uint16_t unTotal = NextU16();
    return {unTotal, NextBlock()};
}

void ComZPHMessageC::MakeGpsResectionAngle(double dAngle)
{
    SetMsgId(MID_GPS_D_ResectionAngle);
    AppendDouble(dAngle);
}

double ComZPHMessageC::ReadGpsResectionAngle()
{
    BEGIN_READING(MID_GPS_D_ResectionAngle);
    return NextDouble();
}

void ComZPHMessageC::MakeGpsOk(const PLK::ComMessageC& oAcknowledged)
{
    SetMsgId(MID_GPS_A_Ok);
    AppendRaw({oAcknowledged.GetBlock(), PLK::HEADER_LENGTH});
}

// Hides the base class's method of the same name, and neither class declares it virtual, so the
// type through which it is called decides the id: 0x1403 here, 0x2403 through a ComTPSMessageC
// reference. The state failure below behaves the same way, with 0x1507 and 0x2507.
void ComZPHMessageC::MakeStationChanged(std::uint16_t unCode)
{
    SetMsgId(MID_GPS_V_StationChanged);
    AppendU16(unCode);
}

std::uint16_t ComZPHMessageC::ReadStationChanged()
{
    BEGIN_READING(MID_GPS_V_StationChanged);
    return NextU16();
}

void ComZPHMessageC::MakeGpsTrackingData(const GpsTrackingDataC& oData)
{
    SetMsgId(MID_GPS_V_TrackingData);
    // The number of groups is not sent. Writer and reader both take it from the array's size, so
    // changing that size changes the format and moves everything after the groups.
    for (const GpsTrackingDataC::GroupC& oGroup : oData.aoGroups) {
        AppendByte(oGroup.bFlag ? 1 : 0);
        AppendByte(oGroup.ucValue);
        AppendDouble(oGroup.dValue);
    }
    AppendByte(oData.ucValue);
    AppendFloat(oData.fFirst);
    AppendFloat(oData.fSecond);
    AppendByte(oData.bFlag ? 1 : 0);
    AppendByte(oData.ucSecond);
    for (const float fValue : oData.afValues)
        AppendFloat(fValue);
    AppendDouble(oData.dTime);
}

GpsTrackingDataC ComZPHMessageC::ReadGpsTrackingData()
{
    BEGIN_READING(MID_GPS_V_TrackingData);
    GpsTrackingDataC oData;
    // Groups and values are filled in place, by reference; a copy as the loop variable would leave
    // the result at its defaults.
    for (GpsTrackingDataC::GroupC& oGroup : oData.aoGroups) {
        oGroup.bFlag = NextByte() != 0;
        oGroup.ucValue = NextByte();
        oGroup.dValue = NextDouble();
    }
    oData.ucValue = NextByte();
    oData.fFirst = NextFloat();
    oData.fSecond = NextFloat();
    oData.bFlag = NextByte() != 0;
    oData.ucSecond = NextByte();
    for (float& fValue : oData.afValues)
        fValue = NextFloat();
    oData.dTime = NextDouble();
    return oData;
}

void ComZPHMessageC::MakeGpsDataSourceSwitchPending(const GpsCodedPointC& oSource)
{
    MakeCodedPoint(MID_GPS_V_DataSourceSwitchPending, oSource, false);
}

GpsCodedPointC ComZPHMessageC::ReadGpsDataSourceSwitchPending()
{
    BEGIN_READING(MID_GPS_V_DataSourceSwitchPending);
    return ReadCodedPoint(false);
}

void ComZPHMessageC::MakeGpsLeapValues(double dFirst, double dSecond, double dThird)
{
    SetMsgId(MID_GPS_V_LeapValues);
    AppendDouble(dFirst);
    AppendDouble(dSecond);
    AppendDouble(dThird);
}

std::array<double, 3> ComZPHMessageC::ReadGpsLeapValues()
{
    BEGIN_READING(MID_GPS_V_LeapValues);
    std::array<double, 3> adValues{};
    // Fills the array from its first element on, so index 0 holds what the builder was given as
    // dFirst and index 2 what it was given as dThird.
    for (double& dValue : adValues)
        dValue = NextDouble();
    return adValues;
}

// Hides the base class's version with four arguments, which can be reached on this type only by
// naming ComTPSMessageC.
void ComZPHMessageC::MakeInstrumentMessage(const GpsInstrumentMessageC& oMessage)
{
    SetMsgId(MID_GPS_V_InstrumentMessage);
    AppendDouble(oMessage.dTime);
    AppendByte(oMessage.ucKind);
    AppendU32(oMessage.ulNumber);
    // The text comes last because its length varies; the time, kind and number keep their places
    // whatever it says.
    AppendString(oMessage.strText);
}

GpsInstrumentMessageC ComZPHMessageC::ReadInstrumentMessage()
{
    BEGIN_READING(MID_GPS_V_InstrumentMessage);
    GpsInstrumentMessageC oMessage;
    oMessage.dTime = NextDouble();
    oMessage.ucKind = NextByte();
    oMessage.ulNumber = NextU32();
    oMessage.strText = NextString();
    return oMessage;
}

void ComZPHMessageC::MakeStateFailure(std::uint8_t ucState)
{
    SetMsgId(MID_GPS_E_StateFailure);
    AppendByte(ucState);
}

std::uint8_t ComZPHMessageC::ReadStateFailure()
{
    BEGIN_READING(MID_GPS_E_StateFailure);
    return NextByte();
}

void ComZPHMessageC::MakeLimits(std::uint16_t unId, const GpsLimitsC& oLimits)
{
    SetMsgId(unId);
    AppendDouble(oLimits.dFirst);
    AppendDouble(oLimits.dSecond);
}

// Reads on from the current position, without a rewind or a check of the id. The calling reader
// must do both first, and the same holds for the coded point below.
GpsLimitsC ComZPHMessageC::ReadLimits()
{
    GpsLimitsC oLimits;
    oLimits.dFirst = NextDouble();
    oLimits.dSecond = NextDouble();
    return oLimits;
}

// The flag sets only the width of the code; the coordinates are the same in both forms. In the
// one-byte form the upper half of the code is dropped, so 0x0102 would be sent as 0x02. The one
// caller that uses this form passes a code that came from a single byte.
void ComZPHMessageC::MakeCodedPoint(std::uint16_t unId, const GpsCodedPointC& oPoint, bool bByteCode)
{
    SetMsgId(unId);
    if (bByteCode)
        AppendByte(static_cast<std::uint8_t>(oPoint.unCode));
    else
        AppendU16(oPoint.unCode);
    AppendDouble(oPoint.dEast);
    AppendDouble(oPoint.dNorth);
    AppendDouble(oPoint.dHeight);
}

GpsCodedPointC ComZPHMessageC::ReadCodedPoint(bool bByteCode)
{
    GpsCodedPointC oPoint;
    // Only the chosen call runs, so the position moves by one byte or by two, never by both.
    oPoint.unCode = bByteCode ? NextByte() : NextU16();
    oPoint.dEast = NextDouble();
    oPoint.dNorth = NextDouble();
    oPoint.dHeight = NextDouble();
    return oPoint;
}

// Registering an entry again replaces both its port and its time. Port 0 makes the entry count as
// empty again.
void ComLinkC::RegisterSender(int nEntry, std::uint16_t unPort)
{
    // An entry out of range is reported by the assertion and then ignored, so the array is never
    // written outside its bounds.
    if (!VERIFY(nEntry >= 0 && nEntry < PEER_ENTRIES))
        return;
    m_aoPeers[static_cast<std::size_t>(nEntry)] = {unPort, UTL::ClockC::Now()};
}

// An entry out of range gives 0 without an assertion, the same answer as for an empty one, so
// callers may probe freely but cannot tell the two apart.
std::uint16_t ComLinkC::GetPeerPort(int nEntry) const
{
    return nEntry >= 0 && nEntry < PEER_ENTRIES ? m_aoPeers[static_cast<std::size_t>(nEntry)].unPort : 0;
}

// Entry 1 takes precedence, so it is tested first: with ports in both entries 0 and 1 the result
// is 1, with a port in entry 0 alone it is 2. Entries 2 and 3 do not count, and a port in one of
// them alone still gives 0.
int ComLinkC::GetPeerMode() const
{
    if (GetPeerPort(1) != 0)
        return 1;
    return GetPeerPort(0) != 0 ? 2 : 0;
}

} // namespace ZPH
