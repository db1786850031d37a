#pragma once

#include "PLK_ComLink.hpp"

#include <array>
#include <span>
#include <string>
#include <utility>

namespace ZPH {

/// The ids of the total-station side's messages: side 2, then kind (1 command, 2 data, 3 acknowledgement, 4 event,
/// 5 error) and number. The GNSS side's have side 1.
enum MessageIdT : std::uint16_t {
    MID_TPS_C_Test = 0x2101,
    MID_TPS_C_StartApplication = 0x2102,
    MID_TPS_C_StopApplication = 0x2103,
    MID_TPS_C_Shutdown = 0x2104,
    MID_TPS_C_GetApplStatus = 0x2105,
    MID_TPS_C_StartTracking = 0x2110,
    MID_TPS_C_StopTracking = 0x2111,
    MID_TPS_C_SetReflectorHeight = 0x2130,
    MID_TPS_C_GetReflectorHeight = 0x2131,
    MID_TPS_C_SetOperatingRange = 0x2132,
    MID_TPS_C_GetOperationRange = 0x2133,
    MID_TPS_C_GetSoftwareVersion = 0x2120,
    MID_TPS_C_GetSetupResults = 0x2121,
    MID_TPS_C_SetBenchingHeight = 0x2140,
    MID_TPS_C_CalcResection = 0x2150,
    MID_TPS_C_PositTelescope = 0x2161,
    MID_TPS_C_PositTelescopeAngles = 0x2162,
    MID_TPS_C_SearchPrism = 0x2163,
    MID_TPS_C_SetSearchWindow = 0x2164,
    MID_TPS_C_SetSearchStrategy = 0x2165,
    MID_TPS_C_GetSearchStrategy = 0x2166,
    MID_TPS_C_SetAtmPpm = 0x2170,
    MID_TPS_C_GetAtmPpm = 0x2171,
    MID_TPS_C_SetGeoPpm = 0x2172,
    MID_TPS_C_GetGeoPpm = 0x2173,
    MID_TPS_C_SetRefractiveCorr = 0x2174,
    MID_TPS_C_GetRefractiveCorr = 0x2175,
    MID_TPS_C_GetAngles = 0x2180,
    MID_TPS_C_GetBatteryCapacity = 0x2181,
    MID_TPS_C_SetInterfacePort = 0x2182,
    MID_TPS_C_GetInterfacePort = 0x2183,
    MID_TPS_C_SetLowVisMode = 0x2184,
    MID_TPS_C_GetLowVisMode = 0x2185,
    MID_TPS_C_GetReflector = 0x2186,
    MID_TPS_C_SetReflector = 0x2187,
    MID_TPS_C_GetReflectorList = 0x2188,
    MID_TPS_C_ClockSync = 0x2190,
    MID_TPS_C_SetLogging = 0x2191,
    MID_TPS_C_DownloadLogFile = 0x2192,
    MID_TPS_C_DeleteLogFile = 0x2193,
    MID_TPS_C_SetVantelIntensity = 0x2194,
    MID_TPS_C_GetVantelIntensity = 0x2195,

    MID_TPS_D_ApplStatus = 0x2205,
    MID_TPS_D_SoftwareVersion = 0x2220,
    MID_TPS_D_SetupResults = 0x2221,
    MID_TPS_D_ReflectorHeight = 0x2231,
    MID_TPS_D_OperatingRange = 0x2233,
    MID_TPS_D_SearchStrategy = 0x2265,
    MID_TPS_D_AtmPpm = 0x2271,
    MID_TPS_D_GeoPpm = 0x2273,
    MID_TPS_D_RefractiveCorr = 0x2275,
    MID_TPS_D_Angles = 0x2280,
    MID_TPS_D_LowVisMode = 0x2285,
    MID_TPS_D_Reflector = 0x2286,
    MID_TPS_D_ReflectorList = 0x2288,
    MID_TPS_D_ClockSync = 0x2290,
    MID_TPS_D_DownloadLogFile = 0x2292,

    MID_TPS_A_Ok = 0x2301,

    MID_TPS_V_ApplicationStartup = 0x2401,
    MID_TPS_V_ApplicationShutdown = 0x2402,
    MID_TPS_V_StationChanged = 0x2403,
    MID_TPS_V_TrackingData = 0x2410,
    MID_TPS_V_TrackingStarted = 0x2411,
    MID_TPS_V_TrackingStopped = 0x2412,
    MID_TPS_V_MinDist = 0x2413,
    MID_TPS_V_MaxDist = 0x2414,
    MID_TPS_V_ResectionResult = 0x2450,
    MID_TPS_V_PredictionSearch = 0x2461,
    MID_TPS_V_QLXSearch = 0x2462,
    MID_TPS_V_Scavlo = 0x2463,
    MID_TPS_V_PrismFound = 0x2464,
    MID_TPS_V_PrismNotFound = 0x2465,
    MID_TPS_V_PositDone = 0x2468,
    MID_TPS_V_SensorError = 0x2471,
    MID_TPS_V_InstrumentMessage = 0x2472,

    MID_TPS_E_CmdFailed = 0x2501,
    MID_TPS_E_CmdNotPossible = 0x2502,
    MID_TPS_E_ApplAlreadyRunning = 0x2504,
    MID_TPS_E_InstrumentError = 0x2506,
    MID_TPS_E_StateFailure = 0x2507,
    MID_TPS_E_ParameterInvalid = 0x2508,
    MID_TPS_E_MessageUnknown = 0x2509,

    MID_GPS_C_GetResectionTargetPointAccuracy = 0x1135,
    MID_GPS_D_ResectionTargetPointsAccuracy = 0x1235,
    MID_GPS_V_StationChanged = 0x1403,
};

const char* GetMessageName(std::uint16_t unId);

/// The kind of a message: the second nibble of its id.
enum MessageKindT { MK_Command = 1, MK_Data = 2, MK_Acknowledgement = 3, MK_Event = 4, MK_Error = 5 };
inline int GetKind(std::uint16_t unId)
{
    return unId >> 8 & 0xF;
}

/// What the total station sends while it tracks: the prism's position and the measurement it came from.
struct TrackingDataC {
    double dTime = 0.0;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    float fAccuracy1 = 0.0F;
    float fAccuracy2 = 0.0F;
    bool bPredicted = false;
    double dHz = 0.0;
    double dV = 0.0;
    double dSlope = 0.0;
};

/// The messages of the total-station side with a payload.
class ComTPSMessageC : public PLK::ComMessageC {
public:
    using ComMessageC::ComMessageC;

    /// The skeleton of an answer: it answers the command's number and carries its routing byte.
    static ComTPSMessageC AnswerTo(const PLK::ComMessageC& oCommand);

    void MakeOk(const PLK::ComMessageC& oAcknowledged);
    void MakeStateFailure(std::uint8_t ucState);
    void MakeApplStatus(std::uint8_t ucState);
    void MakeReflectorHeight(double dHeight);
    void MakeOperatingRange(std::uint16_t unMinimum, std::uint16_t unMaximum);
    void MakeAngles(double dHz, double dV);
    void MakeStationChanged(std::uint16_t unCode);
    void MakeResectionResult(std::uint8_t ucResult);
    /// A message that the controller shows: when, its kind and number, and its text, cut to what the payload holds.
    void MakeInstrumentMessage(double dTime, std::uint8_t ucKind, std::uint32_t ulNumber, const StringC& strText);
    void MakeTrackingData(const TrackingDataC& oData);
    TrackingDataC ReadTrackingData();
};

/// The GNSS side's messages: side 1, kinds as the total station's. The data answer to a query carries the query's
/// number with kind 2.
enum GpsMessageIdT : std::uint16_t {
    MID_GPS_C_Shutdown = 0x1104,
    MID_GPS_C_GetSensorStatus = 0x1106,
    MID_GPS_C_SetActiveTps = 0x1107,
    MID_GPS_C_StartTracking = 0x1110,
    MID_GPS_C_SetTrackingMode = 0x1112,
    MID_GPS_C_GetGpsPosition = 0x1120,
    MID_GPS_C_SwitchPendingDataSource = 0x1121,
    MID_GPS_C_SetSwitchCrdDevLim = 0x1130,
    MID_GPS_C_SetCorrelationTolerance = 0x1132,
    MID_GPS_C_SetResectionTargetPointsAccuracy = 0x1134,
    MID_GPS_C_SetGPSQualityLimit = 0x1138,
    MID_GPS_C_SetLogging = 0x1191,
    MID_GPS_C_DownloadLogFile = 0x1192,
    MID_GPS_C_SetResectionAngle = 0x1194,

    MID_GPS_D_ApplStatus = 0x1205,
    MID_GPS_D_SensorStatus = 0x1206,
    MID_GPS_D_TrackingMode = 0x1213,
    MID_GPS_D_GpsPosition = 0x1220,
    MID_GPS_D_SwitchCrdDevLim = 0x1231,
    MID_GPS_D_CorrelationTolerance = 0x1233,
    MID_GPS_D_GPSQualityLimit = 0x1239,
    MID_GPS_D_DownloadLogFile = 0x1292,
    MID_GPS_D_ResectionAngle = 0x1295,

    MID_GPS_A_Ok = 0x1301,

    MID_GPS_V_TrackingData = 0x1410,
    MID_GPS_V_DataSourceSwitchPending = 0x1423,
    MID_GPS_V_LeapValues = 0x1424,
    MID_GPS_V_InstrumentMessage = 0x1472,

    MID_GPS_E_StateFailure = 0x1507,
};

/// A pair of values that several settings of the GNSS side share.
struct GpsLimitsC {
    double dFirst = 0.0;
    double dSecond = 0.0;
};

/// A position with three coordinates and a code of its own, as the GNSS side's active total station and its data
/// sources are given.
struct GpsCodedPointC {
    std::uint16_t unCode = 0;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

/// The GNSS side's position; the flag says whether it is valid.
struct GpsPositionC {
    bool bValid = false;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

/// What the GNSS side streams while it tracks. The GNSS side gives the fields their meaning; their order and types
/// are fixed.
struct GpsTrackingDataC {
    struct GroupC {
        bool bFlag = false;
        std::uint8_t ucValue = 0;
        double dValue = 0.0;
    };
    std::array<GroupC, 3> aoGroups{};
    std::uint8_t ucValue = 0;
    float fFirst = 0.0F;
    float fSecond = 0.0F;
    bool bFlag = false;
    std::uint8_t ucSecond = 0;
    std::array<float, 6> afValues{};
    double dTime = 0.0;
};

/// A message that the GNSS side shows.
struct GpsInstrumentMessageC {
    double dTime = 0.0;
    std::uint8_t ucKind = 0;
    std::uint32_t ulNumber = 0;
    StringC strText;
};

/// The messages of the GNSS side, beside those of the total-station side. Reading a message of another id raises an
/// assertion and reads on; flags read as 0 or 1.
class ComZPHMessageC : public ComTPSMessageC {
public:
    using ComTPSMessageC::ComTPSMessageC;

    // Commands
    void MakeGpsShutdown(bool bFlag);
    bool ReadGpsShutdown();
    void MakeGpsGetSensorStatus(std::uint8_t ucValue);
    std::uint8_t ReadGpsGetSensorStatus();
    void MakeGpsSetActiveTps(std::uint8_t ucValue, double dEast, double dNorth, double dHeight);
    GpsCodedPointC ReadGpsSetActiveTps();
    void MakeGpsStartTracking(std::uint8_t ucValue);
    std::uint8_t ReadGpsStartTracking();
    void MakeGpsSetTrackingMode(std::uint8_t ucMode);
    std::uint8_t ReadGpsSetTrackingMode();
    void MakeGpsGetGpsPosition() { SetMsgId(MID_GPS_C_GetGpsPosition); }
    void MakeGpsSwitchPendingDataSource(const GpsCodedPointC& oSource);
    GpsCodedPointC ReadGpsSwitchPendingDataSource();
    void MakeGpsSetSwitchCrdDevLim(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsSetSwitchCrdDevLim();
    void MakeGpsSetCorrelationTolerance(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsSetCorrelationTolerance();
    void MakeGpsSetResectionTargetPointsAccuracy(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsSetResectionTargetPointsAccuracy();
    void MakeGpsGetResectionTargetPointAccuracy() { SetMsgId(MID_GPS_C_GetResectionTargetPointAccuracy); }
    void MakeGpsSetGPSQualityLimit(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsSetGPSQualityLimit();
    void MakeSetLogging(bool bOn);
    bool ReadSetLogging();
    void MakeDownloadLogFile(std::uint16_t unBlock);
    std::uint16_t ReadDownloadLogFile();
    void MakeGpsSetResectionAngle(double dAngle);
    double ReadGpsSetResectionAngle();

    // Data answers
    void MakeGpsApplStatus(std::uint8_t ucState);
    std::uint8_t ReadGpsApplStatus();
    void MakeGpsSensorStatus(bool bFlag, std::uint8_t ucValue);
    std::pair<bool, std::uint8_t> ReadGpsSensorStatus();
    void MakeGpsTrackingMode(std::uint8_t ucMode);
    std::uint8_t ReadGpsTrackingMode();
    /// The flag is a 16-bit field, of which only the low byte counts.
    void MakeGpsPosition(const GpsPositionC& oPosition);
    GpsPositionC ReadGpsPosition();
    void MakeGpsSwitchCrdDevLim(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsSwitchCrdDevLim();
    void MakeGpsCorrelationTolerance(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsCorrelationTolerance();
    void MakeGpsResectionTargetPointsAccuracy(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsResectionTargetPointsAccuracy();
    void MakeGpsGPSQualityLimit(const GpsLimitsC& oLimits);
    GpsLimitsC ReadGpsGPSQualityLimit();
    /// False where the bytes do not fit the payload.
    bool MakeDownloadLogFileData(std::uint16_t unTotalBlocks, std::span<const std::uint8_t> aBytes);
    std::pair<std::uint16_t, std::string> ReadDownloadLogFileData();
    void MakeGpsResectionAngle(double dAngle);
    double ReadGpsResectionAngle();

    /// Carries the 8 header bytes of the acknowledged message.
    void MakeGpsOk(const PLK::ComMessageC& oAcknowledged);

    // Events and the error
    void MakeStationChanged(std::uint16_t unCode);
    std::uint16_t ReadStationChanged();
    void MakeGpsTrackingData(const GpsTrackingDataC& oData);
    GpsTrackingDataC ReadGpsTrackingData();
    void MakeGpsDataSourceSwitchPending(const GpsCodedPointC& oSource);
    GpsCodedPointC ReadGpsDataSourceSwitchPending();
    void MakeGpsLeapValues(double dFirst, double dSecond, double dThird);
    std::array<double, 3> ReadGpsLeapValues();
    void MakeInstrumentMessage(const GpsInstrumentMessageC& oMessage);
    GpsInstrumentMessageC ReadInstrumentMessage();
    void MakeStateFailure(std::uint8_t ucState);
    std::uint8_t ReadStateFailure();

private:
    void MakeLimits(std::uint16_t unId, const GpsLimitsC& oLimits);
    GpsLimitsC ReadLimits();
    void MakeCodedPoint(std::uint16_t unId, const GpsCodedPointC& oPoint, bool bByteCode);
    GpsCodedPointC ReadCodedPoint(bool bByteCode);
};

/// The link to the GNSS side. Frames carry 13100 for the GNSS side's messages and 10142 for the total station's, and
/// a received frame may carry either.
class ComLinkC : public PLK::ComLinkC {
public:
    static constexpr std::uint16_t TPS_APPLICATION = 10142;
    static constexpr std::uint16_t GPS_APPLICATION = 13100;

    ComLinkC() : PLK::ComLinkC(TPS_APPLICATION) {}

    /// The GNSS sides that have made themselves known, by entry 0 to 3: the port that each came on (1 to 4; 0 is
    /// none) and when. The receive path registers nobody, so the table stays empty.
    static constexpr int PEER_ENTRIES = 4;
    void RegisterSender(int nEntry, std::uint16_t unPort);
    std::uint16_t GetPeerPort(int nEntry) const;
    /// 1 where entry 1 holds a port, else 2 where entry 0 does, else 0.
    int GetPeerMode() const;

protected:
    std::uint16_t GetFrameApplication(const PLK::ComMessageC& oMessage) const override;
    std::uint16_t GetOtherApplication() const override { return GPS_APPLICATION; }

private:
    struct PeerC {
        std::uint16_t unPort = 0;
        double dRegistered = 0.0;
    };
    std::array<PeerC, PEER_ENTRIES> m_aoPeers{};
};

} // namespace ZPH
