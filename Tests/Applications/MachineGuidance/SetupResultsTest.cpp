// What the machine computer hears of the instrument's set-up when it asks over the link.
#include "AppBaseFixture.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Application.hpp"
#include "ODM_Survey.hpp"
#include "PLK_Application.hpp"
#include "PLK_ComMessage.hpp"
#include "PLK_MachinePc.hpp"
#include "TPI_Sensor.hpp"
#include "TST_Peer.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace PLK {
namespace {

class SetupResults : public AppBaseFixtureC {
protected:
    struct DeviationsC {
        double dEast = 0.0;
        double dNorth = 0.0;
        double dHeight = 0.0;
        double dOrientation = 0.0;
    };

    /// A set-up on the station in the measuring job, with a set-up result when deviations are given.
    static void AddSetup(const StringC& strStation, std::optional<DeviationsC> oDeviations)
    {
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        SDI::SetupDataC oData;
        oData.strStationId = strStation;
        const ODM::SetupRefC oSetup = oJob.Add(ODM::DbSetupC{.oStation = AddPoint(strStation, 1200.0, 2300.0),
                                                             .oBacksight = AddPoint("B1", 1200.0, 2400.0),
                                                             .oData = oData});
        const ODM::ApplicationRefC oApplication =
            oJob.Add(ODM::DbApplicationC{.nNumber = ODM::DbApplicationC::AT_SetupKnownBacksight, .oSetup = oSetup});
        if (!oDeviations)
            return;
        ODM::DbSetupResultC oResult;
        oResult.oApplication = oApplication;
        oResult.dStdDevEast = oDeviations->dEast;
        oResult.dStdDevNorth = oDeviations->dNorth;
        oResult.dStdDevHeight = oDeviations->dHeight;
        oResult.dStdDev = oDeviations->dOrientation;
        oJob.Add(oResult);
    }

    /// The frame the link answers to "get set-up results" with the instrument set up as it stands.
    static std::string AskSetupFrame()
    {
        TST::PeerC oPeer;
        EXPECT_TRUE(oPeer.IsOpen());
        PellockApplC oApplication;
        MachinePcC oLink(oApplication);
        oPeer.Send(TST::FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 03 21 02 00 00 20 FE"));
        oLink.OnDataArrival(0);
        return oPeer.Receive();
    }

    /// The set-up results that the frame carries.
    static SetupResultsC ReadSetupResults(const std::string& strFrame)
    {
        ComMessageC oAnswer;
        SetupResultsC oResults;
        EXPECT_TRUE(oAnswer.ParseFrame(reinterpret_cast<const std::uint8_t*>(strFrame.data()),
                                       static_cast<int>(strFrame.size()), 10140))
            << TST::ToHex(strFrame);
        EXPECT_EQ(oAnswer.GetMsgId(), MID_D_SetupResults);
        oAnswer.ReadSetupResultsData(oResults);
        return oResults;
    }

    /// What the link answers to "get set-up results" with the instrument set up on the station.
    static SetupResultsC AskSetupResults(const StringC& strStation)
    {
        SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
        oSetup.strStationId = strStation;
        oSetup.oStation = SDI::PositionC::FromEastNorth(1200.0, 2300.0, 100.0);
        EXPECT_TRUE(TPI::Sensor()->SetSetup(oSetup));
        return ReadSetupResults(AskSetupFrame());
    }
};

/// A station on a point without a height: the height goes undefined, never as 0, and the instrument height of 1.5
/// and the orientation as they were set up.
TEST_F(SetupResults, AStationWithoutAHeightKeepsItsInstrumentHeight)
{
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.strStationId = "K5";
    oSetup.oStation = SDI::PositionC::FromEastNorth(1200.0, 2300.0);
    oSetup.dInstrumentHeight = 1.5;
    oSetup.dOrientation = 1.25;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));

    const std::string strFrame = AskSetupFrame();
    const SetupResultsC oResults = ReadSetupResults(strFrame);
    EXPECT_EQ(oResults.strStationId, "K5");
    EXPECT_EQ(oResults.oStation.dEast, 1200.0);
    EXPECT_EQ(oResults.oStation.dNorth, 2300.0);
    // The reading takes what is not finite as 0, so the height is looked for on the wire: NaN after N 2300.
    EXPECT_NE(TST::ToHex(strFrame).find("00 00 00 00 00 F8 A1 40 00 00 00 00 00 00 F8 7F"), std::string::npos)
        << TST::ToHex(strFrame);
    EXPECT_EQ(oResults.dInstrumentHeight, 1.5);
    EXPECT_EQ(oResults.dFourth, 1.25);
}

/// The deviations come from the newest set-up on the station: not from an older one there, nor from a newer one on
/// another station. A deviation stored as 0 was never computed and one that is not finite is none: both go without
/// their flag and as 0.
TEST_F(SetupResults, TheNewestSetupOnTheStationGivesItsDeviations)
{
    constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
    AddSetup("K5", DeviationsC{0.1, 0.2, 0.3, 0.0004});
    AddSetup("K5", DeviationsC{0.004, 0.007, 0.012, 0.0});
    AddSetup("K9", DeviationsC{0.5, 0.6, 0.7, 0.0008});
    AddSetup("K6", DeviationsC{0.002, 0.0, NAN_VALUE, 0.00031});

    struct CaseC {
        const char* szStation;
        int nFlags;
        DeviationsC oExpected;
    };
    const CaseC aoCases[] = {
        {"K5", 0b0111, {0.004, 0.007, 0.012, 0.0}},
        {"K6", 0b1001, {0.002, 0.0, 0.0, 0.00031}},
        {"K9", 0b1111, {0.5, 0.6, 0.7, 0.0008}},
    };
    for (const CaseC& oCase : aoCases) {
        const SetupResultsC oResults = AskSetupResults(oCase.szStation);
        EXPECT_EQ(oResults.strStationId, oCase.szStation);
        EXPECT_EQ(oResults.ucDeviations, oCase.nFlags) << oCase.szStation;
        EXPECT_EQ(oResults.dStdDevEast, oCase.oExpected.dEast) << oCase.szStation;
        EXPECT_EQ(oResults.dStdDevNorth, oCase.oExpected.dNorth) << oCase.szStation;
        EXPECT_EQ(oResults.dStdDevHeight, oCase.oExpected.dHeight) << oCase.szStation;
        EXPECT_EQ(oResults.dStdDevOrientation, oCase.oExpected.dOrientation) << oCase.szStation;
        EXPECT_EQ(oResults.oStation.dHeight, 100.0) << oCase.szStation;
    }
}

/// A newest set-up without a result sends no deviations, even though an older set-up on the station had them; a station
/// with no set-up in the job sends none either.
TEST_F(SetupResults, WithoutASetupResultNoDeviationsAreSent)
{
    AddSetup("K5", DeviationsC{0.004, 0.007, 0.012, 0.0003});
    AddSetup("K5", std::nullopt);
    for (const char* szStation : {"K5", "K7"}) {
        const SetupResultsC oResults = AskSetupResults(szStation);
        EXPECT_EQ(oResults.ucDeviations, 0) << szStation;
        EXPECT_EQ(oResults.dStdDevEast, 0.0) << szStation;
        EXPECT_EQ(oResults.dStdDevNorth, 0.0) << szStation;
        EXPECT_EQ(oResults.dStdDevHeight, 0.0) << szStation;
        EXPECT_EQ(oResults.dStdDevOrientation, 0.0) << szStation;
    }
}

} // namespace
} // namespace PLK
