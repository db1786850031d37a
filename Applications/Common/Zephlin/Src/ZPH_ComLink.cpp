/*
 * Composes TPS messages field by field, reads tracking data back, looks up message names and sorts
 * messages by application. An answer starts in AnswerTo, which ties it to its command; a Make
 * method then sets the message id and appends the fields. The appended fields carry no labels, so
 * their order and width are the whole agreement between writer and reader. ReadTrackingData
 * therefore mirrors MakeTrackingData step by step, and the two must change together.
 */
#include "ZPH_ComLink.hpp"

#include "PLK_MessageNames.hpp"

#include <algorithm>
#include <iterator>

namespace ZPH {
namespace {

// The sole source for GetMessageName: a new message id needs an entry here before its name can be
// found. The array is handed over whole, without a separate count to keep in step.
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

const char* GetMessageName(std::uint16_t unId)
{
    return PLK::FindMessageName(NAMES, unId);
}

// Builds the answer from the command and then copies the routing byte explicitly, so that the
// answer carries the same routing as the command. The id and the body are still to be filled in by
// a Make method.
ComTPSMessageC ComTPSMessageC::AnswerTo(const PLK::ComMessageC& oCommand)
{
    ComTPSMessageC oAnswer(oCommand, true);
    oAnswer.SetRoutingByte(oCommand.GetRoutingByte());
    return oAnswer;
}

// The body repeats the first HEADER_LENGTH bytes of the acknowledged message's block, which lets
// the receiver tell which command the Ok belongs to. The block must hold at least that many bytes.
void ComTPSMessageC::MakeOk(const PLK::ComMessageC& oAcknowledged)
{
    SetMsgId(MID_TPS_A_Ok);
    AppendRaw({oAcknowledged.GetBlock(), PLK::HEADER_LENGTH});
}

// The state goes out as a single byte after the id, laid out as in MakeApplStatus; the message id
// alone tells a refusal from a status report.
void ComTPSMessageC::MakeStateFailure(std::uint8_t ucState)
{
    SetMsgId(MID_TPS_E_StateFailure);
    AppendByte(ucState);
}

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

// Minimum first, then maximum, 16 bits each. Both have the same type, so swapped arguments would
// compile and reach the receiver unnoticed.
void ComTPSMessageC::MakeOperatingRange(std::uint16_t unMinimum, std::uint16_t unMaximum)
{
    SetMsgId(MID_TPS_D_OperatingRange);
    AppendU16(unMinimum);
    AppendU16(unMaximum);
}

// Hz goes before V, the same order in which the two angles stand in the tracking data.
void ComTPSMessageC::MakeAngles(double dHz, double dV)
{
    SetMsgId(MID_TPS_D_Angles);
    AppendDouble(dHz);
    AppendDouble(dV);
}

// The code takes 16 bits here, while MakeResectionResult sends one byte; a reader has to pick the
// width by the message id.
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

// Writes the fields in the fixed order that ReadTrackingData expects. Both accuracies are written
// even when they are zero, so the later fields keep their places whatever the flag byte says.
void ComTPSMessageC::MakeTrackingData(const TrackingDataC& oData)
{
    SetMsgId(MID_TPS_V_TrackingData);
    AppendDouble(oData.dTime);
    AppendDouble(oData.dEast);
    AppendDouble(oData.dNorth);
    AppendDouble(oData.dHeight);
    // Bit 0 marks a non-zero first accuracy and bit 1 a non-zero second one. With 0.02 and 0 the
    // byte is 1, with 0 and 0.05 it is 2, with both set it is 3.
    AppendByte(static_cast<std::uint8_t>((oData.fAccuracy1 != 0.0F ? 1 : 0) | (oData.fAccuracy2 != 0.0F ? 2 : 0)));
    AppendFloat(oData.fAccuracy1);
    AppendFloat(oData.fAccuracy2);
    AppendByte(oData.bPredicted ? 1 : 0);
    AppendDouble(oData.dHz);
    AppendDouble(oData.dV);
    AppendDouble(oData.dSlope);
}

// Rewinds first, so the result does not depend on what was read from the message before. Reading
// moves the message's position, which is why the method is not const. The message id is not
// checked here; the caller must know that it holds tracking data.
TrackingDataC ComTPSMessageC::ReadTrackingData()
{
    Rewind();
    TrackingDataC oData;
    oData.dTime = NextDouble();
    oData.dEast = NextDouble();
    oData.dNorth = NextDouble();
    oData.dHeight = NextDouble();
    // Steps over the accuracy flags. Their value is not needed, since a zero accuracy says the
    // same, but without this read all the following fields would be taken one byte too early.
    NextByte();
    oData.fAccuracy1 = NextFloat();
    oData.fAccuracy2 = NextFloat();
    oData.bPredicted = NextByte() != 0;
    oData.dHz = NextDouble();
    oData.dV = NextDouble();
    oData.dSlope = NextDouble();
    return oData;
}

// Chooses the application by the bits of the message id above the lowest twelve. An id of 0x2105
// shifted by 12 gives 2 and so TPS_APPLICATION, 0x1FFF gives 1 and so GPS_APPLICATION, and 0x3000
// gives 3, which falls to the default and returns 0 for no known application.
std::uint16_t ComLinkC::GetFrameApplication(const PLK::ComMessageC& oMessage) const
{
    switch (oMessage.GetMsgId() >> 12) {
    case 1: return GPS_APPLICATION;
    case 2: return TPS_APPLICATION;
    default: return 0;
    }
}

} // namespace ZPH
