#include "ZPH_ComLink.hpp"

#include <algorithm>
#include <iterator>

namespace ZPH {
namespace {

struct MessageNameC {
    std::uint16_t unId;
    const char* szName;
};

#define MESSAGE(ID)                                                                                                    \
    {                                                                                                                  \
        ID, #ID                                                                                                        \
    }

constexpr MessageNameC NAMES[] = {
    MESSAGE(MID_TPS_C_Test),
    MESSAGE(MID_TPS_C_StartApplication),
    MESSAGE(MID_TPS_C_StopApplication),
    MESSAGE(MID_TPS_C_Shutdown),
    MESSAGE(MID_TPS_C_GetApplStatus),
    MESSAGE(MID_TPS_C_StartTracking),
    MESSAGE(MID_TPS_C_StopTracking),
    MESSAGE(MID_TPS_C_SetReflectorHeight),
    MESSAGE(MID_TPS_C_GetReflectorHeight),
    MESSAGE(MID_TPS_C_SetOperatingRange),
    MESSAGE(MID_TPS_C_GetOperationRange),
    MESSAGE(MID_TPS_C_GetSetupResults),
    MESSAGE(MID_TPS_C_SetBenchingHeight),
    MESSAGE(MID_TPS_C_CalcResection),
    MESSAGE(MID_TPS_C_GetAngles),
    MESSAGE(MID_TPS_C_PositTelescope),
    MESSAGE(MID_TPS_C_PositTelescopeAngles),
    MESSAGE(MID_TPS_C_ClockSync),
    MESSAGE(MID_TPS_D_ClockSync),
    MESSAGE(MID_TPS_V_PositDone),
    MESSAGE(MID_TPS_C_SetLogging),
    MESSAGE(MID_TPS_C_DownloadLogFile),
    MESSAGE(MID_TPS_C_DeleteLogFile),
    MESSAGE(MID_TPS_D_DownloadLogFile),
    MESSAGE(MID_TPS_E_InstrumentError),
    MESSAGE(MID_TPS_D_SetupResults),
    MESSAGE(MID_TPS_V_StationChanged),
    MESSAGE(MID_TPS_V_ResectionResult),
    MESSAGE(MID_GPS_C_GetResectionTargetPointAccuracy),
    MESSAGE(MID_GPS_D_ResectionTargetPointsAccuracy),
    MESSAGE(MID_GPS_V_StationChanged),
    MESSAGE(MID_TPS_D_ApplStatus),
    MESSAGE(MID_TPS_D_ReflectorHeight),
    MESSAGE(MID_TPS_D_OperatingRange),
    MESSAGE(MID_TPS_D_Angles),
    MESSAGE(MID_TPS_A_Ok),
    MESSAGE(MID_TPS_V_ApplicationStartup),
    MESSAGE(MID_TPS_V_ApplicationShutdown),
    MESSAGE(MID_TPS_V_TrackingData),
    MESSAGE(MID_TPS_V_TrackingStarted),
    MESSAGE(MID_TPS_V_TrackingStopped),
    MESSAGE(MID_TPS_V_MinDist),
    MESSAGE(MID_TPS_V_MaxDist),
    MESSAGE(MID_TPS_V_PrismFound),
    MESSAGE(MID_TPS_V_PrismNotFound),
    MESSAGE(MID_TPS_E_CmdFailed),
    MESSAGE(MID_TPS_E_ApplAlreadyRunning),
    MESSAGE(MID_TPS_E_StateFailure),
    MESSAGE(MID_TPS_E_ParameterInvalid),
    MESSAGE(MID_TPS_E_MessageUnknown),
};

#undef MESSAGE

} // namespace

const char* GetMessageName(std::uint16_t unId)
{
    const auto itName = std::ranges::find(NAMES, unId, &MessageNameC::unId);
    return itName == std::end(NAMES) ? "unknown" : itName->szName;
}

ComTPSMessageC ComTPSMessageC::AnswerTo(const PLK::ComMessageC& oCommand)
{
    ComTPSMessageC oAnswer(oCommand, true);
    oAnswer.SetRoutingByte(oCommand.GetRoutingByte());
    return oAnswer;
}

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

void ComTPSMessageC::MakeTrackingData(const TrackingDataC& oData)
{
    SetMsgId(MID_TPS_V_TrackingData);
    AppendDouble(oData.dTime);
    AppendDouble(oData.dEast);
    AppendDouble(oData.dNorth);
    AppendDouble(oData.dHeight);
    AppendByte(static_cast<std::uint8_t>((oData.fAccuracy1 != 0.0F ? 1 : 0) | (oData.fAccuracy2 != 0.0F ? 2 : 0)));
    AppendFloat(oData.fAccuracy1);
    AppendFloat(oData.fAccuracy2);
    AppendByte(oData.bPredicted ? 1 : 0);
    AppendDouble(oData.dHz);
    AppendDouble(oData.dV);
    AppendDouble(oData.dSlope);
}

TrackingDataC ComTPSMessageC::ReadTrackingData()
{
    Rewind();
    TrackingDataC oData;
    oData.dTime = NextDouble();
    oData.dEast = NextDouble();
    oData.dNorth = NextDouble();
    oData.dHeight = NextDouble();
    NextByte();
    oData.fAccuracy1 = NextFloat();
    oData.fAccuracy2 = NextFloat();
    oData.bPredicted = NextByte() != 0;
    oData.dHz = NextDouble();
    oData.dV = NextDouble();
    oData.dSlope = NextDouble();
    return oData;
}

std::uint16_t ComLinkC::GetFrameApplication(const PLK::ComMessageC& oMessage) const
{
    switch (oMessage.GetMsgId() >> 12) {
    case 1: return GPS_APPLICATION;
    case 2: return TPS_APPLICATION;
    default: return 0;
    }
}

} // namespace ZPH
