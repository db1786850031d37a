#pragma once

#include "PLK_ComProtocol.hpp"
#include "SDI_Instrument.hpp"

namespace PLK {

/// The ids of the machine-guidance messages: side (1 this controller, 2 the machine computer), kind (1 command,
/// 2 data, 3 acknowledgement, 4 event, 5 error) and a number, one nibble, one nibble and one byte.
enum MessageIdT : std::uint16_t {
    MID_C_TestPellock = 0x2101,
    MID_C_InitInstrument = 0x2102,
    MID_C_GetSetupResults = 0x2103,
    MID_C_GetInstrumentInfo = 0x2104,
    MID_C_SetConfiguration = 0x2105,
    MID_C_TrackingStart = 0x2106,
    MID_C_StartTrackingAtPos = 0x2107,
    MID_C_TrackingStop = 0x2108,
    MID_C_SearchManual = 0x2109,
    MID_C_SearchManualInWin = 0x210A,
    MID_C_TiepointCheck = 0x210B,
    MID_C_SetTimeAndDate = 0x210D,
    MID_C_StartPellock = 0x210E,
    MID_C_StopPellock = 0x210F,
    MID_C_GetJobInfo = 0x2110,
    MID_C_UploadJob = 0x2111,
    MID_C_DownloadJob = 0x2112,
    MID_C_ShutdownInstrument = 0x2113,
    MID_C_UploadCnfSet = 0x2114,
    MID_C_DownloadCnfSet = 0x2115,
    MID_C_UploadTrfSet = 0x2116,
    MID_C_DownloadTrfSet = 0x2117,

    MID_C_TestMPC = 0x1101,
    MID_C_CtrlMeas = 0x1102,
    MID_C_PrismSelection = 0x1103,
    MID_C_SlipfConfig = 0x1104,
    MID_C_SlipfConfigEnd = 0x1105,
    MID_C_SlipfConfigStart = 0x1106,

    MID_D_InitInfo = 0x1201,
    MID_D_InstrumentInfo = 0x1202,
    MID_D_SetupResults = 0x1203,
    MID_D_JobInfo = 0x1204,
    MID_D_DownloadJob = 0x1205,
    MID_D_DownloadCnfSet = 0x1206,
    MID_D_DownloadTrfSet = 0x1207,

    MID_D_CtrlMeasResults = 0x2201,
    MID_D_CtrlMeasOutOfTol = 0x2202,
    MID_D_SlipfConfigResults = 0x2203,
    MID_D_SlipfOutOfTol = 0x2204,

    MID_A_PellockOk = 0x1301,
    MID_A_MPCOk = 0x2301,

    MID_V_TrackingStarted = 0x1401,
    MID_V_TrackingStopped = 0x1402,
    MID_V_TrackingData = 0x1403,
    MID_V_MaxDist = 0x1404,
    MID_V_CompUpdated = 0x1405,
    MID_V_CompNotUpdated = 0x1406,
    MID_V_InstrumentMessage = 0x1407,
    MID_V_PredictionSearch = 0x1408,
    MID_V_QLXSearch = 0x1409,
    MID_V_Scavlo = 0x140A,
    MID_V_WrongPrism = 0x140B,
    MID_V_PrismNotFound = 0x140C,
    MID_V_PrismFound = 0x140D,
    MID_V_PellockStartup = 0x1411,
    MID_V_PellockShutdown = 0x1412,
    MID_V_SetupResults = 0x1413,
    MID_V_TiepointResults = 0x1414,
    MID_V_CompUpdateTimeout = 0x1415,

    MID_E_InstrumentNotReady = 0x1501,
    MID_E_InstrumentError = 0x1502,
    MID_E_WrongState = 0x1503,
    MID_E_ConfigInvalid = 0x1504,
    MID_E_AutoConfigOff = 0x1505,
    MID_E_TrackingFailed = 0x1506,
    MID_E_CmdFailed = 0x1507,
    MID_E_ApplAlreadyRunning = 0x1509,
    MID_E_ParameterInvalid = 0x150A,
    MID_E_MessageUnknown = 0x150B,
};

/// The name of an id, "MID_C_TestPellock", for traces; "unknown" for an id of no message.
const char* GetMessageName(std::uint16_t unId);

/// Angles in radians, distances and coordinates in metres, east, north and height in that order.
struct PolarC {
    double dAz = 0.0;
    double dV = 0.0;
    double dSlope = 0.0;
};
struct GridC {
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

struct SetupResultsC {
    std::uint8_t ucMethod = 0;
    /// Bit 0 sE, bit 1 sN, bit 2 sH, bit 3 sOri present.
    std::uint8_t ucDeviations = 0;
    StringC strStationId;
    StringC strStationText;
    GridC oStation;
    double dFourth = 0.0;
    double dStdDevEast = 0.0;
    double dStdDevNorth = 0.0;
    double dStdDevHeight = 0.0;
    double dStdDevOrientation = 0.0;
    double dInstrumentHeight = 0.0;
};

/// The version of machine guidance and of the combined operation, as the peers are told it.
inline constexpr SDI::VersionC APPLICATION_VERSION{1, 0, 0};

struct InstrumentInfoC {
    double dDateTime = 0.0;
    StringC strInstrumentId;
    StringC strInformation;
    std::uint32_t ulFirmware = 0;
    std::uint32_t ulApplication = 0;
    double dInstrumentState = 0.0;
    StringC strJob;
    StringC strSystemText;
    bool bAutoConfig = false;
    bool bAutoTracking = false;
    std::uint8_t ucSearchSetting = 0;
    std::uint8_t ucSearchStrategy = 0;
    std::array<double, 8> adSearchWindow{};
    bool bMeasurementFlag = false;
};

struct TiepointResultsC {
    std::uint8_t ucStatus = 0;
    StringC strStationId;
    StringC strTiepointId;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    double dOrientation = 0.0;
};

/// What a measurement command carries: the shot, the reflector height (not in a prism selection), the point.
struct ShotC {
    PolarC oPolar;
    double dReflectorHeight = 0.0;
    StringC strPointId;
    GridC oPoint;
};

struct CtrlMeasResultsC {
    double dResult1 = 0.0;
    double dResult2 = 0.0;
    StringC strPointId;
    std::int16_t nNumber = 0;
    double dResult3 = 0.0;
    double dResult4 = 0.0;
};

/// A message of the machine-guidance set: for each one with a payload a Make that appends its fields in wire order,
/// and a Read that takes them from the start of the payload. A Read of a message of another id reports it; one whose
/// payload is short or holds a number that is not finite leaves IsReadValid false.
class ComMessageC : public ComProtocolC {
public:
    ComMessageC() = default;
    /// A copy, or with bAnswer the skeleton of the answer to it: empty, answering its sequence number.
    ComMessageC(const ComMessageC& oOther, bool bAnswer);
    ComMessageC(const ComMessageC& oOther) : ComProtocolC(), m_bAnswer(oOther.m_bAnswer) { CopyFrom(oOther); }
    ComMessageC& operator=(const ComMessageC& oOther)
    {
        CopyFrom(oOther);
        m_bAnswer = oOther.m_bAnswer;
        return *this;
    }

    /// Made as an answer: also to a message numbered 0, whose answered number cannot tell it.
    bool IsAnswer() const { return m_bAnswer; }

    void SetAnswerTo(const ComMessageC& oReceived) { SetAnswerNo(oReceived.GetMsgNo()); }

    /// An acknowledgement carries the 8 header bytes of what it acknowledges.
    void MakePellockOk(const ComMessageC& oAcknowledged) { MakeAcknowledgement(MID_A_PellockOk, oAcknowledged); }
    void MakeMPCOk(const ComMessageC& oAcknowledged) { MakeAcknowledgement(MID_A_MPCOk, oAcknowledged); }
    /// The id of the message that an acknowledgement quotes; 0 when it quotes none.
    std::uint16_t ReadAcknowledgedId() const;

    void MakeTrackingData(const PolarC& oPolar, const GridC& oPoint);
    void ReadTrackingData(PolarC& oPolar, GridC& oPoint);
    void MakeCompUpdated(double dLength, double dCross);
    void ReadCompUpdated(double& dLength, double& dCross);
    void MakeInstrumentMessage(std::uint8_t ucType, std::uint32_t ulNumber, const StringC& strText);
    void ReadInstrumentMessage(std::uint8_t& ucType, std::uint32_t& ulNumber, StringC& strText);
    void MakeTiepointResults(const TiepointResultsC& oResults);
    void ReadTiepointResults(TiepointResultsC& oResults);
    void MakeInstrumentNotReady(std::uint8_t ucState);
    std::uint8_t ReadInstrumentNotReady();

    void MakeInitInfo(const StringC& strInstrumentId, const StringC& strStationId, const GridC& oStation,
                      double dFourth);
    void ReadInitInfo(StringC& strInstrumentId, StringC& strStationId, GridC& oStation, double& dFourth);
    void MakeInstrumentInfo(const InstrumentInfoC& oInfo);
    void ReadInstrumentInfo(InstrumentInfoC& oInfo);
    void MakeSetupResultsData(const SetupResultsC& oResults) { MakeSetupResults(MID_D_SetupResults, oResults); }
    void ReadSetupResultsData(SetupResultsC& oResults) { ReadSetupResults(MID_D_SetupResults, oResults); }
    void MakeSetupResults(const SetupResultsC& oResults) { MakeSetupResults(MID_V_SetupResults, oResults); }
    void ReadSetupResults(SetupResultsC& oResults) { ReadSetupResults(MID_V_SetupResults, oResults); }
    void MakeJobInfo(bool bFound, bool bValid, const StringC& strDatabase, double dValue);
    void ReadJobInfo(bool& bFound, bool& bValid, StringC& strDatabase, double& dValue);

    void MakeCtrlMeasResults(const CtrlMeasResultsC& oResults);
    void ReadCtrlMeasResults(CtrlMeasResultsC& oResults);
    void MakeCtrlMeasOutOfTol(double dValue) { MakeOneDouble(MID_D_CtrlMeasOutOfTol, dValue); }
    double ReadCtrlMeasOutOfTol() { return ReadOneDouble(MID_D_CtrlMeasOutOfTol); }
    void MakeSlipfConfigResults(double dValue) { MakeOneDouble(MID_D_SlipfConfigResults, dValue); }
    double ReadSlipfConfigResults() { return ReadOneDouble(MID_D_SlipfConfigResults); }

    void MakeSetConfiguration(const StringC& strName);
    StringC ReadSetConfiguration();
    void MakeStartTrackingAtPos(const GridC& oPosition);
    GridC ReadStartTrackingAtPos();
    void MakeSearchManualInWin(const GridC& oCorner1, const GridC& oCorner2);
    void ReadSearchManualInWin(GridC& oCorner1, GridC& oCorner2);
    void MakeSetTimeAndDate(std::int32_t lTime);
    std::int32_t ReadSetTimeAndDate();
    void MakeGetJobInfo(const StringC& strJob);
    StringC ReadGetJobInfo();

    void MakeCtrlMeas(const ShotC& oShot) { MakeShot(MID_C_CtrlMeas, oShot, true); }
    ShotC ReadCtrlMeas() { return ReadShot(MID_C_CtrlMeas, true); }
    void MakePrismSelection(const ShotC& oShot) { MakeShot(MID_C_PrismSelection, oShot, false); }
    ShotC ReadPrismSelection() { return ReadShot(MID_C_PrismSelection, false); }
    void MakeSlipfConfig(const ShotC& oShot) { MakeShot(MID_C_SlipfConfig, oShot, true); }
    ShotC ReadSlipfConfig() { return ReadShot(MID_C_SlipfConfig, true); }

private:
    void MakeAcknowledgement(std::uint16_t unId, const ComMessageC& oAcknowledged);
    void MakeSetupResults(std::uint16_t unId, const SetupResultsC& oResults);
    void ReadSetupResults(std::uint16_t unId, SetupResultsC& oResults);
    void MakeOneDouble(std::uint16_t unId, double dValue);
    double ReadOneDouble(std::uint16_t unId);
    void MakeShot(std::uint16_t unId, const ShotC& oShot, bool bWithReflector);
    ShotC ReadShot(std::uint16_t unId, bool bWithReflector);
    void AppendPolar(const PolarC& oPolar);
    void AppendGrid(const GridC& oGrid);
    PolarC NextPolar();
    GridC NextGrid();
    bool m_bAnswer = false;
};

} // namespace PLK
