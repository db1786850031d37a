// The GNSS side's messages: their layout on the line, and what a reader makes of them.
#include "ZPH_ComLink.hpp"
#include "ZPH_TPS_Application.hpp"
#include "ZPH_TPS_PrismAreaSearch.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <optional>

namespace ZPH {
namespace {

/// The payload as it goes on the line.
std::vector<std::uint8_t> Payload(const PLK::ComMessageC& oMessage)
{
    const std::uint8_t* pBlock = oMessage.GetBlock();
    return {pBlock + PLK::HEADER_LENGTH, pBlock + PLK::HEADER_LENGTH + oMessage.GetDataLen()};
}

TEST(GnssMessages, APositionFlagCountsOnlyItsLowByte)
{
    ComZPHMessageC oMessage;
    oMessage.MakeGpsPosition({true, 1030.0, 2040.0, 102.5});
    EXPECT_EQ(oMessage.GetMsgId(), 0x1220);
    // u16 flag, then three doubles.
    std::vector<std::uint8_t> aBytes = Payload(oMessage);
    ASSERT_EQ(aBytes.size(), 2U + 3 * 8);
    EXPECT_EQ(aBytes[0], 1);
    EXPECT_EQ(aBytes[1], 0);
    GpsPositionC oRead = oMessage.ReadGpsPosition();
    EXPECT_TRUE(oRead.bValid);
    EXPECT_EQ(oRead.dEast, 1030.0);
    EXPECT_EQ(oRead.dNorth, 2040.0);
    EXPECT_EQ(oRead.dHeight, 102.5);

    // 0x0100 is a high byte alone: not valid.
    ComZPHMessageC oHigh;
    oHigh.SetMsgId(MID_GPS_D_GpsPosition);
    oHigh.AppendU16(0x0100);
    for (const double dValue : {1.0, 2.0, 3.0})
        oHigh.AppendDouble(dValue);
    EXPECT_FALSE(oHigh.ReadGpsPosition().bValid);
    EXPECT_EQ(oHigh.ReadGpsPosition().dHeight, 3.0);

    // A position beyond a job's range, 1e8 m from the origin, in any axis is no position; one at its edge is.
    for (const auto& [oPosition, bValid] : {std::pair{GpsPositionC{true, 1e8, -1e8, 1e8}, true},
                                            {GpsPositionC{true, 221530707.879, 2040.0, 102.5}, false},
                                            {GpsPositionC{true, 1030.0, -100000000.001, 102.5}, false},
                                            {GpsPositionC{true, 1030.0, 2040.0, 2e8}, false}}) {
        ComZPHMessageC oFar;
        oFar.MakeGpsPosition(oPosition);
        EXPECT_EQ(oFar.ReadGpsPosition().bValid, bValid) << oPosition.dEast << " " << oPosition.dNorth;
        EXPECT_EQ(oFar.IsReadValid(), bValid);
    }
}

TEST(GnssMessages, TrackingDataTakes82BytesAndComesBackWhole)
{
    GpsTrackingDataC oData;
    oData.aoGroups = {{{true, 3, 1.5}, {false, 4, -2.25}, {true, 5, 1e6}}};
    oData.ucValue = 7;
    oData.fFirst = 0.5F;
    oData.fSecond = -0.25F;
    oData.bFlag = true;
    oData.ucSecond = 9;
    oData.afValues = {1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F};
    oData.dTime = 46022.5;
    ComZPHMessageC oMessage;
    oMessage.MakeGpsTrackingData(oData);
    EXPECT_EQ(oMessage.GetMsgId(), 0x1410);
    EXPECT_EQ(oMessage.GetDataLen(), 3 * 12 + 2 + 4 + 4 + 2 + 2 + 24 + 8);
    const GpsTrackingDataC oRead = oMessage.ReadGpsTrackingData();
    for (std::size_t ulIndex = 0; ulIndex < 3; ++ulIndex) {
        EXPECT_EQ(oRead.aoGroups[ulIndex].bFlag, oData.aoGroups[ulIndex].bFlag);
        EXPECT_EQ(oRead.aoGroups[ulIndex].ucValue, oData.aoGroups[ulIndex].ucValue);
        EXPECT_EQ(oRead.aoGroups[ulIndex].dValue, oData.aoGroups[ulIndex].dValue);
    }
    EXPECT_EQ(oRead.ucValue, 7);
    EXPECT_EQ(oRead.fSecond, -0.25F);
    EXPECT_TRUE(oRead.bFlag);
    EXPECT_EQ(oRead.ucSecond, 9);
    EXPECT_EQ(oRead.afValues[5], 6.0F);
    EXPECT_EQ(oRead.dTime, 46022.5);
}

TEST(GnssMessages, TheStationsTrackingDataFlagsEachAccuracyItHas)
{
    // Bit 1 for the accuracy in plan, bit 2 for the one in height; the flags follow time, east, north and height.
    struct CaseC {
        float fPlan;
        float fHeight;
        std::uint8_t ucFlags;
    };
    for (const CaseC& oCase :
         {CaseC{0.0F, 0.0F, 0}, CaseC{0.01F, 0.0F, 1}, CaseC{0.0F, 0.02F, 2}, CaseC{0.01F, 0.02F, 3}}) {
        TrackingDataC oData;
        oData.fAccuracy1 = oCase.fPlan;
        oData.fAccuracy2 = oCase.fHeight;
        ComTPSMessageC oMessage;
        oMessage.MakeTrackingData(oData);
        EXPECT_EQ(Payload(oMessage).at(4 * 8), oCase.ucFlags) << oCase.fPlan << " " << oCase.fHeight;
    }
}

TEST(GnssMessages, AnAcknowledgementCarriesTheHeaderOfWhatItAcknowledges)
{
    PLK::ComMessageC oCommand;
    oCommand.SetMsgId(MID_TPS_C_GetSoftwareVersion);
    oCommand.SetMsgNo(30);
    oCommand.SetAnswerNo(12);
    oCommand.SetRoutingByte(2);
    ComZPHMessageC oOk;
    oOk.MakeGpsOk(oCommand);
    EXPECT_EQ(oOk.GetMsgId(), 0x1301);
    EXPECT_EQ(Payload(oOk), (std::vector<std::uint8_t>{8, 0, 16, 0x20, 0x21, 30, 12, 2}));
}

TEST(GnssMessages, EachKindKeepsItsFieldsInOrder)
{
    ComZPHMessageC oActive;
    oActive.MakeGpsSetActiveTps(2, 1000.0, 2000.0, 100.0);
    EXPECT_EQ(oActive.GetMsgId(), 0x1107);
    EXPECT_EQ(oActive.GetDataLen(), 2 + 3 * 8);
    EXPECT_EQ(oActive.ReadGpsSetActiveTps().dNorth, 2000.0);

    ComZPHMessageC oPending;
    oPending.MakeGpsSwitchPendingDataSource({0x0203, 1.0, 2.0, 3.0});
    EXPECT_EQ(oPending.ReadGpsSwitchPendingDataSource().unCode, 0x0203);

    ComZPHMessageC oLimits;
    oLimits.MakeGpsSetGPSQualityLimit({0.02, 0.05});
    EXPECT_EQ(oLimits.GetMsgId(), 0x1138);
    EXPECT_EQ(oLimits.ReadGpsSetGPSQualityLimit().dSecond, 0.05);

    ComZPHMessageC oShown;
    oShown.MakeInstrumentMessage({46022.25, 1, 6517, "Low battery"});
    EXPECT_EQ(oShown.GetMsgId(), 0x1472);
    const GpsInstrumentMessageC oRead = oShown.ReadInstrumentMessage();
    EXPECT_EQ(oRead.dTime, 46022.25);
    EXPECT_EQ(oRead.ucKind, 1);
    EXPECT_EQ(oRead.ulNumber, 6517U);
    EXPECT_EQ(oRead.strText, StringC("Low battery"));

    const std::uint8_t aucLog[] = {1, 2, 3, 4};
    ComZPHMessageC oLog;
    ASSERT_TRUE(oLog.MakeDownloadLogFileData(3, aucLog));
    const auto [unTotal, strBytes] = oLog.ReadDownloadLogFileData();
    EXPECT_EQ(unTotal, 3);
    EXPECT_EQ(strBytes, std::string("\x01\x02\x03\x04", 4));

    ComZPHMessageC oShutdown;
    oShutdown.MakeGpsShutdown(true);
    EXPECT_TRUE(oShutdown.ReadGpsShutdown());
    ComZPHMessageC oStation;
    oStation.MakeStationChanged(0x2222);
    EXPECT_EQ(oStation.GetMsgId(), 0x1403);
    EXPECT_EQ(oStation.ReadStationChanged(), 0x2222);
    EXPECT_STREQ(GetMessageName(MID_GPS_V_LeapValues), "MID_GPS_V_LeapValues");
    EXPECT_STREQ(GetMessageName(MID_GPS_C_GetGpsPosition), "MID_GPS_C_GetGpsPosition");
}

/// A link that nothing talks to.
class QuietLinkC : public ComLinkC {
protected:
    void ProcessMsg(PLK::ComMessageC& /*oMessage*/) override {}
    bool AskRetry() override { return false; }
};

TEST(GnssMessages, ThePeerModeFollowsThePeerTable)
{
    QuietLinkC oLink;
    EXPECT_EQ(oLink.GetPeerMode(), 0);
    oLink.RegisterSender(0, 2);
    EXPECT_EQ(oLink.GetPeerMode(), 2);
    oLink.RegisterSender(1, 1);
    EXPECT_EQ(oLink.GetPeerMode(), 1);
    EXPECT_EQ(oLink.GetPeerPort(1), 1);
    EXPECT_EQ(oLink.GetPeerPort(7), 0);
}

TEST(GnssMessages, ASearchAllRoundTurnsTheShorterWayToItsTarget)
{
    // Station at (1000, 2000); Hz 0 points 0.5 rad east of north.
    SDI::SetupDataC oSetup;
    oSetup.oStation.dEast = 1000.0;
    oSetup.oStation.dNorth = 2000.0;
    oSetup.dOrientation = 0.5;
    const double dPi = std::numbers::pi;
    struct CaseC {
        double dBearing; ///< to the target
        double dCurrentHz;
        bool bRight;
    };
    // The target's Hz is its bearing less 0.5.
    const CaseC aoCases[] = {
        {1.0, 0.0, true},               // 0.5 clockwise
        {0.2, 0.0, false},              // 0.3 anticlockwise
        {0.5 + dPi + 0.01, 0.0, false}, // just over a half turn clockwise: left
        {0.5 + dPi - 0.01, 0.0, true},
        {0.4, 2 * dPi - 0.2, true}, // across zero, 0.1 clockwise
        {0.6, 0.1 + 1e-12, true},   // straight ahead, but for rounding
    };
    for (const CaseC& oCase : aoCases) {
        SDI::PositionC oTarget;
        oTarget.dEast = 1000.0 + 50.0 * std::sin(oCase.dBearing);
        oTarget.dNorth = 2000.0 + 50.0 * std::cos(oCase.dBearing);
        EXPECT_EQ(TPS::TurnsRightTowards(oSetup, oTarget, oCase.dCurrentHz), oCase.bRight) << oCase.dBearing;
    }
}

TEST(GnssMessages, OnlyAResectedStationTurnsASearchTowardsTheReceiver)
{
    // The receiver's position and the station share a frame only after a resection (code 0x2222), and only a GNSS
    // side in the peer table (mode 1) has a position to give; a benching height (0x0020) shares a bit with 0x2222.
    struct CaseC {
        int nPeerMode;
        std::uint16_t unStation;
        bool bTowardsGnss;
    };
    const CaseC aoCases[] = {
        {1, 0x2222, true},  {1, 0x0020, false}, {1, 0x0002, false}, {1, 0x2223, false},
        {1, 0x0000, false}, {2, 0x2222, false}, {0, 0x2222, false},
    };
    for (const CaseC& oCase : aoCases)
        EXPECT_EQ(TPS::SearchesTowardsGnss(oCase.nPeerMode, oCase.unStation), oCase.bTowardsGnss)
            << oCase.nPeerMode << " " << oCase.unStation;
}

TEST(GnssMessages, TheReceiverHearsOfTheTrackingErrorsItKnows)
{
    // It knows the errors 2 to 25 but 22; the instrument switched off (27) and a refusal (26) it hears of otherwise.
    const std::pair<int, bool> aoCases[] = {{0, false},  {1, false}, {2, true},  {3, true},   {4, true},   {21, true},
                                            {22, false}, {23, true}, {25, true}, {26, false}, {27, false}, {-2, false}};
    for (const auto& [nError, bTold] : aoCases)
        EXPECT_EQ(TPS::TellsGnssOfTrackingError(nError), bTold) << nError;
}

/// A host that keeps the window it is asked to scan.
class WindowHostC : public PLK::AreaSearchHostI {
public:
    void StopMeasurement() override {}
    void StartWindowSearch() override {}
    void StartAreaSearch(const PLK::SearchLimitsC& oLimits) override { oWindow = oLimits; }
    void SendSearchEvent(SearchEventT /*eKind*/) override {}
    void SendPrismNotFound() override {}
    PLK::SearchLimitsC oWindow;
};

TEST(GnssMessages, ASearchAllRoundBeginsFromTheDirectionItWasGiven)
{
    // The telescope points at Hz 3 as the search begins; the direction given, if any, is Hz 1, Hz 0 itself, or a
    // direction given a turn below its circle.
    const double dGon = std::numbers::pi / 200.0;
    const double dTurn = 2.0 * std::numbers::pi;
    struct CaseC {
        int nMode;
        std::optional<double> oGiven;
        bool bRight;
        double dLeft;
        double dRight;
    };
    const CaseC aoCases[] = {
        {TPS::AreaSearchC::SM_RoundRight, 1.0, true, 1.0 - 1.51 * dGon, 1.0 - 1.52 * dGon},
        {TPS::AreaSearchC::SM_RoundLeft, 1.0, false, 1.0 + 1.52 * dGon, 1.0 + 1.51 * dGon},
        // Hz 0 is a direction like any other: the window lies just behind it, across zero.
        {TPS::AreaSearchC::SM_RoundRight, 0.0, true, dTurn - 1.51 * dGon, dTurn - 1.52 * dGon},
        {TPS::AreaSearchC::SM_RoundLeft, 0.0, false, 1.52 * dGon, 1.51 * dGon},
        // Hz -1 is the direction 2 pi - 1, not a missing one.
        {TPS::AreaSearchC::SM_RoundRight, -1.0, true, dTurn - 1.0 - 1.51 * dGon, dTurn - 1.0 - 1.52 * dGon},
        {TPS::AreaSearchC::SM_RoundRight, std::nullopt, true, 3.0 - 1.51 * dGon, 3.0 - 1.52 * dGon},
        // Without a direction given, each code turns its own way from the telescope.
        {TPS::AreaSearchC::SM_RoundRight2, std::nullopt, true, 3.0 - 1.51 * dGon, 3.0 - 1.52 * dGon},
        {TPS::AreaSearchC::SM_RoundLeft, std::nullopt, false, 3.0 + 1.52 * dGon, 3.0 + 1.51 * dGon},
    };
    for (const CaseC& oCase : aoCases) {
        WindowHostC oHost;
        TPS::AreaSearchC oSearch(oHost);
        ASSERT_TRUE(oSearch.SetMode(oCase.nMode, false));
        if (oCase.oGiven)
            oSearch.SetScanDirection360(oCase.bRight, *oCase.oGiven);
        oSearch.ComputeWindow(3.0, 1.5);
        const double dGiven = oCase.oGiven.value_or(-1.0);
        EXPECT_NEAR(oHost.oWindow.dHzLeft, oCase.dLeft, 1e-12) << oCase.nMode << " " << dGiven;
        EXPECT_NEAR(oHost.oWindow.dHzRight, oCase.dRight, 1e-12) << oCase.nMode << " " << dGiven;
        // 20 gon up and 15 down from the telescope's zenith angle.
        EXPECT_NEAR(oHost.oWindow.dVUpper, 1.5 - 20.0 * dGon, 1e-12);
        EXPECT_NEAR(oHost.oWindow.dVLower, 1.5 + 15.0 * dGon, 1e-12);
    }
}

TEST(GnssMessages, ASearchRoundTheTelescopeReaches50GonLeftAnd51Right)
{
    const double dGon = std::numbers::pi / 200.0;
    WindowHostC oHost;
    TPS::AreaSearchC oSearch(oHost);
    ASSERT_TRUE(oSearch.SetMode(TPS::AreaSearchC::SM_AroundTelescope, false));
    oSearch.ComputeWindow(3.0, 1.5);
    EXPECT_NEAR(oHost.oWindow.dHzLeft, 3.0 - 50.0 * dGon, 1e-12);
    EXPECT_NEAR(oHost.oWindow.dHzRight, 3.0 + 51.0 * dGon, 1e-12);
    EXPECT_NEAR(oHost.oWindow.dVUpper, 1.5 - 20.0 * dGon, 1e-12);
    EXPECT_NEAR(oHost.oWindow.dVLower, 1.5 + 20.0 * dGon, 1e-12);
}

} // namespace
} // namespace ZPH
