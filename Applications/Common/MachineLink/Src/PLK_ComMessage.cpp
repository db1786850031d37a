/*
 * Builds message payloads field by field and reads them back. A `Make` method sets the id and
 * appends its values; the matching `Read` method rewinds, checks the id and takes the values in
 * the same order. The payload carries no field names or tags, so both methods of a pair must
 * change together, in order and in type. Polar and grid triples have helpers of their own that the
 * larger messages share. A small table gives ids their names for traces.
 */
#include "PLK_ComMessage.hpp"
#include "PLK_MessageNames.hpp"

#include "UTL_Verify.hpp"

#include <algorithm>

/// Reading a message of another id is a fault of the caller; the text names the message that was meant.
#define BEGIN_READING(ID)                                                                                              \
    Rewind();                                                                                                          \
    VERIFY(ID == GetMsgId())

namespace PLK {
namespace {

// Searched from the top, so the first entry of an id wins, and an id without an entry is traced as
// "unknown". One entry is written out by hand because its traced name differs from its constant,
// which `MESSAGE_NAME` could not express.
constexpr PLK::MessageNameC NAMES[] = {
    MESSAGE_NAME(MID_C_TestPellock),
    MESSAGE_NAME(MID_C_InitInstrument),
    MESSAGE_NAME(MID_C_GetSetupResults),
    MESSAGE_NAME(MID_C_GetInstrumentInfo),
    MESSAGE_NAME(MID_C_SetConfiguration),
    MESSAGE_NAME(MID_C_TrackingStart),
    {MID_C_StartTrackingAtPos, "MID_C_TrackingStartAtPos"},
    MESSAGE_NAME(MID_C_TrackingStop),
    MESSAGE_NAME(MID_C_SearchManual),
    MESSAGE_NAME(MID_C_SearchManualInWin),
    MESSAGE_NAME(MID_C_TiepointCheck),
    MESSAGE_NAME(MID_C_SetTimeAndDate),
    MESSAGE_NAME(MID_C_StartPellock),
    MESSAGE_NAME(MID_C_StopPellock),
    MESSAGE_NAME(MID_C_GetJobInfo),
    MESSAGE_NAME(MID_C_UploadJob),
    MESSAGE_NAME(MID_C_DownloadJob),
    MESSAGE_NAME(MID_C_ShutdownInstrument),
    MESSAGE_NAME(MID_C_UploadCnfSet),
    MESSAGE_NAME(MID_C_DownloadCnfSet),
    MESSAGE_NAME(MID_C_UploadTrfSet),
    MESSAGE_NAME(MID_C_DownloadTrfSet),
    MESSAGE_NAME(MID_C_TestMPC),
    MESSAGE_NAME(MID_C_CtrlMeas),
    MESSAGE_NAME(MID_C_PrismSelection),
    MESSAGE_NAME(MID_C_SlipfConfig),
    MESSAGE_NAME(MID_C_SlipfConfigEnd),
    MESSAGE_NAME(MID_C_SlipfConfigStart),
    MESSAGE_NAME(MID_D_InitInfo),
    MESSAGE_NAME(MID_D_InstrumentInfo),
    MESSAGE_NAME(MID_D_SetupResults),
    MESSAGE_NAME(MID_D_JobInfo),
    MESSAGE_NAME(MID_D_DownloadJob),
    MESSAGE_NAME(MID_D_DownloadCnfSet),
    MESSAGE_NAME(MID_D_DownloadTrfSet),
    MESSAGE_NAME(MID_D_CtrlMeasResults),
    MESSAGE_NAME(MID_D_CtrlMeasOutOfTol),
    MESSAGE_NAME(MID_D_SlipfConfigResults),
    MESSAGE_NAME(MID_D_SlipfOutOfTol),
    MESSAGE_NAME(MID_A_PellockOk),
    MESSAGE_NAME(MID_A_MPCOk),
    MESSAGE_NAME(MID_V_TrackingStarted),
    MESSAGE_NAME(MID_V_TrackingStopped),
    MESSAGE_NAME(MID_V_TrackingData),
    MESSAGE_NAME(MID_V_MaxDist),
    MESSAGE_NAME(MID_V_CompUpdated),
    MESSAGE_NAME(MID_V_CompNotUpdated),
    MESSAGE_NAME(MID_V_InstrumentMessage),
    MESSAGE_NAME(MID_V_PredictionSearch),
    MESSAGE_NAME(MID_V_QLXSearch),
    MESSAGE_NAME(MID_V_Scavlo),
    MESSAGE_NAME(MID_V_WrongPrism),
    MESSAGE_NAME(MID_V_PrismNotFound),
    MESSAGE_NAME(MID_V_PrismFound),
    MESSAGE_NAME(MID_V_PellockStartup),
    MESSAGE_NAME(MID_V_PellockShutdown),
    MESSAGE_NAME(MID_V_SetupResults),
    MESSAGE_NAME(MID_V_TiepointResults),
    MESSAGE_NAME(MID_V_CompUpdateTimeout),
    MESSAGE_NAME(MID_E_InstrumentNotReady),
    MESSAGE_NAME(MID_E_InstrumentError),
    MESSAGE_NAME(MID_E_WrongState),
    MESSAGE_NAME(MID_E_ConfigInvalid),
    MESSAGE_NAME(MID_E_AutoConfigOff),
    MESSAGE_NAME(MID_E_TrackingFailed),
    MESSAGE_NAME(MID_E_CmdFailed),
    MESSAGE_NAME(MID_E_ApplAlreadyRunning),
    MESSAGE_NAME(MID_E_ParameterInvalid),
    MESSAGE_NAME(MID_E_MessageUnknown),
};

} // namespace

// The result is never null and points to a string literal, so it may be kept for as long as the
// program runs.
const char* GetMessageName(std::uint16_t unId)
{
    return PLK::FindMessageName(NAMES, unId);
}

// Makes either a copy or the start of an answer. As an answer, the new message takes nothing but
// the other's message number, as its answer number; that is the number by which a waiting sender
// recognises it. Id and payload are still to be filled in.
ComMessageC::ComMessageC(const ComMessageC& oOther, bool bAnswer) : m_bAnswer(bAnswer)
{
    if (!bAnswer) {
        CopyFrom(oOther);
        // The initialiser has just set the flag to false, so a copy of an answer needs the other's
        // flag to remain an answer.
        m_bAnswer = oOther.m_bAnswer;
    } else
        SetAnswerNo(oOther.GetMsgNo());
}

void ComMessageC::MakeAcknowledgement(std::uint16_t unId, const ComMessageC& oAcknowledged)
{
    SetMsgId(unId);
    // Only the header of the acknowledged message is quoted, not its data: enough for
    // `ReadAcknowledgedId` to tell which message was meant.
    AppendRaw({oAcknowledged.GetBlock(), HEADER_LENGTH});
}

std::uint16_t ComMessageC::ReadAcknowledgedId() const
{
    // The id stands in bytes 3 and 4 of the quoted header, low byte first: 0x34 followed by 0x12
    // gives 0x1234. A payload too short for a header gives 0 instead of reading past its end.
    return GetDataLen() >= HEADER_LENGTH ? static_cast<std::uint16_t>(GetData()[3] | GetData()[4] << 8) : 0;
}

// `NextPolar` relies on this order; a change here shifts the values in tracking data and shots
// alike.
void ComMessageC::AppendPolar(const PolarC& oPolar)
{
    AppendDouble(oPolar.dAz);
    AppendDouble(oPolar.dV);
    AppendDouble(oPolar.dSlope);
}

void ComMessageC::AppendGrid(const GridC& oGrid)
{
    AppendDouble(oGrid.dEast);
    AppendDouble(oGrid.dNorth);
    AppendDouble(oGrid.dHeight);
}

PolarC ComMessageC::NextPolar()
{
    PolarC oPolar;
    // One statement per value keeps the order fixed; as arguments of a single call, the reads
    // could be evaluated in any order.
    oPolar.dAz = NextDouble();
    oPolar.dV = NextDouble();
    oPolar.dSlope = NextDouble();
    return oPolar;
}

// Goes through `NextCoordinate`, whereas the other doubles in these messages are read with
// `NextDouble`. The values must still take up what `AppendGrid` wrote, or the fields behind the
// triple are misread.
GridC ComMessageC::NextGrid()
{
    GridC oGrid;
    oGrid.dEast = NextCoordinate();
    oGrid.dNorth = NextCoordinate();
    oGrid.dHeight = NextCoordinate();
    return oGrid;
}

void ComMessageC::MakeTrackingData(const PolarC& oPolar, const GridC& oPoint)
{
    SetMsgId(MID_V_TrackingData);
    AppendPolar(oPolar);
    AppendGrid(oPoint);
}

void ComMessageC::ReadTrackingData(PolarC& oPolar, GridC& oPoint)
{
    // Expands to two statements, so it must not become the body of an `if` without braces. The
    // rewind lets the same message be read more than once.
    BEGIN_READING(MID_V_TrackingData);
    oPolar = NextPolar();
    oPoint = NextGrid();
}

void ComMessageC::MakeCompUpdated(double dLength, double dCross)
{
    SetMsgId(MID_V_CompUpdated);
    AppendDouble(dLength);
    AppendDouble(dCross);
}

void ComMessageC::ReadCompUpdated(double& dLength, double& dCross)
{
    BEGIN_READING(MID_V_CompUpdated);
    dLength = NextDouble();
    dCross = NextDouble();
}

// Type and number go in first, so that the text, the one part that may be shortened, gets whatever
// room is left.
void ComMessageC::MakeInstrumentMessage(std::uint8_t ucType, std::uint32_t ulNumber, const StringC& strText)
{
    SetMsgId(MID_V_InstrumentMessage);
    AppendByte(ucType);
    AppendU32(ulNumber);
    // A text too long for the payload is cut to what fits, rather than left out.
    StringC strFitting = strText;
    // Each pass shortens the text by at least one character, so the loop ends. The room counts two
    // bytes a character, less one character: 101 free bytes give 101 / 2 - 1 = 49. A text of 200
    // is cut to 49 at once, and to 48 if that is refused too.
    while (!AppendWString(strFitting) && !strFitting.IsEmpty())
        strFitting =
            strFitting.Left(std::min(strFitting.GetLength() - 1, (unPROT_DATA_BLOCK_MAX - GetDataLen()) / 2 - 1));
}

void ComMessageC::ReadInstrumentMessage(std::uint8_t& ucType, std::uint32_t& ulNumber, StringC& strText)
{
    BEGIN_READING(MID_V_InstrumentMessage);
    ucType = NextByte();
    ulNumber = NextU32();
    strText = NextWString();
}

void ComMessageC::MakeTiepointResults(const TiepointResultsC& oResults)
{
    SetMsgId(MID_V_TiepointResults);
    AppendByte(oResults.ucStatus);
    AppendWString(oResults.strStationId);
    AppendWString(oResults.strTiepointId);
    AppendDouble(oResults.dEast);
    AppendDouble(oResults.dNorth);
    AppendDouble(oResults.dHeight);
    AppendDouble(oResults.dOrientation);
}

void ComMessageC::ReadTiepointResults(TiepointResultsC& oResults)
{
    BEGIN_READING(MID_V_TiepointResults);
    oResults.ucStatus = NextByte();
    oResults.strStationId = NextWString();
    oResults.strTiepointId = NextWString();
    // The coordinates are written singly here, not as a grid, and are read with `NextDouble` to
    // match.
    oResults.dEast = NextDouble();
    oResults.dNorth = NextDouble();
    oResults.dHeight = NextDouble();
    oResults.dOrientation = NextDouble();
}

void ComMessageC::MakeInstrumentNotReady(std::uint8_t ucState)
{
    SetMsgId(MID_E_InstrumentNotReady);
    AppendByte(ucState);
}

std::uint8_t ComMessageC::ReadInstrumentNotReady()
{
    BEGIN_READING(MID_E_InstrumentNotReady);
    return NextByte();
}

// Both strings vary in length, so the station has no fixed offset and can only be reached by
// reading the strings first.
void ComMessageC::MakeInitInfo(const StringC& strInstrumentId, const StringC& strStationId, const GridC& oStation,
                               double dFourth)
{
    SetMsgId(MID_D_InitInfo);
    AppendWString(strInstrumentId);
    AppendWString(strStationId);
    AppendGrid(oStation);
    AppendDouble(dFourth);
}

void ComMessageC::ReadInitInfo(StringC& strInstrumentId, StringC& strStationId, GridC& oStation, double& dFourth)
{
    BEGIN_READING(MID_D_InitInfo);
    strInstrumentId = NextWString();
    strStationId = NextWString();
    oStation = NextGrid();
    dFourth = NextDouble();
}

void ComMessageC::MakeInstrumentInfo(const InstrumentInfoC& oInfo)
{
    SetMsgId(MID_D_InstrumentInfo);
    AppendDouble(oInfo.dDateTime);
    AppendWString(oInfo.strInstrumentId);
    // This text uses `AppendString` while its neighbours use `AppendWString`; the reader has to
    // make the same distinction at the same place.
    AppendString(oInfo.strInformation);
    AppendU32(oInfo.ulFirmware);
    AppendU32(oInfo.ulApplication);
    AppendDouble(oInfo.dInstrumentState);
    AppendWString(oInfo.strJob);
    AppendWString(oInfo.strSystemText);
    AppendByte(oInfo.bAutoConfig ? 1 : 0);
    AppendByte(oInfo.bAutoTracking ? 1 : 0);
    AppendByte(oInfo.ucSearchSetting);
    AppendByte(oInfo.ucSearchStrategy);
    // No count goes ahead of the values: both ends must agree on the size of `adSearchWindow`, or
    // the flag behind it is read from the wrong place.
    for (const double dValue : oInfo.adSearchWindow)
        AppendDouble(dValue);
    AppendByte(oInfo.bMeasurementFlag ? 1 : 0);
}

void ComMessageC::ReadInstrumentInfo(InstrumentInfoC& oInfo)
{
    BEGIN_READING(MID_D_InstrumentInfo);
    oInfo.dDateTime = NextDouble();
    oInfo.strInstrumentId = NextWString();
    oInfo.strInformation = NextString();
    oInfo.ulFirmware = NextU32();
    oInfo.ulApplication = NextU32();
    oInfo.dInstrumentState = NextDouble();
    oInfo.strJob = NextWString();
    oInfo.strSystemText = NextWString();
    // Flags are written as 1 or 0, but any value other than 0 reads as true.
    oInfo.bAutoConfig = NextByte() != 0;
    oInfo.bAutoTracking = NextByte() != 0;
    oInfo.ucSearchSetting = NextByte();
    oInfo.ucSearchStrategy = NextByte();
    for (double& dValue : oInfo.adSearchWindow)
        dValue = NextDouble();
    oInfo.bMeasurementFlag = NextByte() != 0;
}

// The caller chooses the id, so one layout can serve several messages; `ReadSetupResults` must be
// given the same id, as it checks the message against it.
void ComMessageC::MakeSetupResults(std::uint16_t unId, const SetupResultsC& oResults)
{
    SetMsgId(unId);
    AppendByte(oResults.ucMethod);
    AppendByte(oResults.ucDeviations);
    AppendWString(oResults.strStationId);
    AppendWString(oResults.strStationText);
    AppendGrid(oResults.oStation);
    AppendDouble(oResults.dFourth);
    // The four deviations are sent whatever `ucDeviations` holds, which keeps the layout the same
    // in each case.
    AppendDouble(oResults.dStdDevEast);
    AppendDouble(oResults.dStdDevNorth);
    AppendDouble(oResults.dStdDevHeight);
    AppendDouble(oResults.dStdDevOrientation);
    AppendDouble(oResults.dInstrumentHeight);
}

void ComMessageC::ReadSetupResults(std::uint16_t unId, SetupResultsC& oResults)
{
    BEGIN_READING(unId);
    oResults.ucMethod = NextByte();
    oResults.ucDeviations = NextByte();
    oResults.strStationId = NextWString();
    oResults.strStationText = NextWString();
    oResults.oStation = NextGrid();
    oResults.dFourth = NextDouble();
    oResults.dStdDevEast = NextDouble();
    oResults.dStdDevNorth = NextDouble();
    oResults.dStdDevHeight = NextDouble();
    oResults.dStdDevOrientation = NextDouble();
    oResults.dInstrumentHeight = NextDouble();
}

// Database and value are sent even when `bFound` is false, so the reader can take all four fields
// without looking at the flags first.
void ComMessageC::MakeJobInfo(bool bFound, bool bValid, const StringC& strDatabase, double dValue)
{
    SetMsgId(MID_D_JobInfo);
    AppendByte(bFound ? 1 : 0);
    AppendByte(bValid ? 1 : 0);
    AppendString(strDatabase);
    AppendDouble(dValue);
}

void ComMessageC::ReadJobInfo(bool& bFound, bool& bValid, StringC& strDatabase, double& dValue)
{
    BEGIN_READING(MID_D_JobInfo);
    bFound = NextByte() != 0;
    bValid = NextByte() != 0;
    strDatabase = NextString();
    dValue = NextDouble();
}

void ComMessageC::MakeCtrlMeasResults(const CtrlMeasResultsC& oResults)
{
    SetMsgId(MID_D_CtrlMeasResults);
    AppendDouble(oResults.dResult1);
    AppendDouble(oResults.dResult2);
    AppendWString(oResults.strPointId);
    // The number sits between the point id and the last two results, as a short; reading it with
    // another width would spoil both of them.
    AppendShort(oResults.nNumber);
    AppendDouble(oResults.dResult3);
    AppendDouble(oResults.dResult4);
}

void ComMessageC::ReadCtrlMeasResults(CtrlMeasResultsC& oResults)
{
    BEGIN_READING(MID_D_CtrlMeasResults);
    oResults.dResult1 = NextDouble();
    oResults.dResult2 = NextDouble();
    oResults.strPointId = NextWString();
    oResults.nNumber = NextShort();
    oResults.dResult3 = NextDouble();
    oResults.dResult4 = NextDouble();
}

// Shared by messages whose whole payload is one double; what the value means depends on the id
// alone.
void ComMessageC::MakeOneDouble(std::uint16_t unId, double dValue)
{
    SetMsgId(unId);
    AppendDouble(dValue);
}

double ComMessageC::ReadOneDouble(std::uint16_t unId)
{
    BEGIN_READING(unId);
    return NextDouble();
}

void ComMessageC::MakeSetConfiguration(const StringC& strName)
{
    SetMsgId(MID_C_SetConfiguration);
    AppendWString(strName);
}

StringC ComMessageC::ReadSetConfiguration()
{
    BEGIN_READING(MID_C_SetConfiguration);
    return NextWString();
}

void ComMessageC::MakeStartTrackingAtPos(const GridC& oPosition)
{
    SetMsgId(MID_C_StartTrackingAtPos);
    AppendGrid(oPosition);
}

GridC ComMessageC::ReadStartTrackingAtPos()
{
    BEGIN_READING(MID_C_StartTrackingAtPos);
    return NextGrid();
}

// The corners are sent as given, without sorting, so a receiver that needs the lower or the left
// one has to work it out.
void ComMessageC::MakeSearchManualInWin(const GridC& oCorner1, const GridC& oCorner2)
{
    SetMsgId(MID_C_SearchManualInWin);
    AppendGrid(oCorner1);
    AppendGrid(oCorner2);
}

void ComMessageC::ReadSearchManualInWin(GridC& oCorner1, GridC& oCorner2)
{
    BEGIN_READING(MID_C_SearchManualInWin);
    oCorner1 = NextGrid();
    oCorner2 = NextGrid();
}

// The time travels as a signed 32-bit number and is not converted on either side.
void ComMessageC::MakeSetTimeAndDate(std::int32_t lTime)
{
    SetMsgId(MID_C_SetTimeAndDate);
    AppendLong(lTime);
}

std::int32_t ComMessageC::ReadSetTimeAndDate()
{
    BEGIN_READING(MID_C_SetTimeAndDate);
    return NextLong();
}

void ComMessageC::MakeGetJobInfo(const StringC& strJob)
{
    SetMsgId(MID_C_GetJobInfo);
    AppendWString(strJob);
}

StringC ComMessageC::ReadGetJobInfo()
{
    BEGIN_READING(MID_C_GetJobInfo);
    return NextWString();
}

// The reflector height, if wanted, lies between the polar values and the point id. Nothing in the
// payload tells whether it is there, so writer and reader must be given the same `bWithReflector`
// for an id; otherwise the point id is read from the wrong bytes and the point after it as well.
void ComMessageC::MakeShot(std::uint16_t unId, const ShotC& oShot, bool bWithReflector)
{
    SetMsgId(unId);
    AppendPolar(oShot.oPolar);
    if (bWithReflector)
        AppendDouble(oShot.dReflectorHeight);
    AppendWString(oShot.strPointId);
    AppendGrid(oShot.oPoint);
}

ShotC ComMessageC::ReadShot(std::uint16_t unId, bool bWithReflector)
{
    BEGIN_READING(unId);
    ShotC oShot;
    oShot.oPolar = NextPolar();
    // Without it, `dReflectorHeight` keeps the value it has in a new `ShotC`.
    if (bWithReflector)
        oShot.dReflectorHeight = NextDouble();
    oShot.strPointId = NextWString();
    oShot.oPoint = NextGrid();
    return oShot;
}

} // namespace PLK
