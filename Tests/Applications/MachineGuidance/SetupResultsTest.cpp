// What the machine computer hears of the instrument's set-up when it asks over the link.
#include "AppBaseFixture.hpp"
#include "PLK_Application.hpp"
#include "PLK_ComMessage.hpp"
#include "PLK_MachinePc.hpp"
#include "TPI_Sensor.hpp"
#include "TST_Peer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace PLK {
namespace {

class SetupResults : public AppBaseFixtureC {};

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

    TST::PeerC oPeer;
    ASSERT_TRUE(oPeer.IsOpen());
    PellockApplC oApplication;
    MachinePcC oLink(oApplication);
    oPeer.Send(TST::FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 03 21 02 00 00 20 FE"));
    oLink.OnDataArrival(0);

    const std::string strFrame = oPeer.Receive();
    ComMessageC oAnswer;
    ASSERT_TRUE(oAnswer.ParseFrame(reinterpret_cast<const std::uint8_t*>(strFrame.data()),
                                   static_cast<int>(strFrame.size()), 10140))
        << TST::ToHex(strFrame);
    ASSERT_EQ(oAnswer.GetMsgId(), MID_D_SetupResults);
    SetupResultsC oResults;
    oAnswer.ReadSetupResultsData(oResults);
    EXPECT_EQ(oResults.strStationId, "K5");
    EXPECT_EQ(oResults.oStation.dEast, 1200.0);
    EXPECT_EQ(oResults.oStation.dNorth, 2300.0);
    // The reading takes what is not finite as 0, so the height is looked for on the wire: NaN after N 2300.
    EXPECT_NE(TST::ToHex(strFrame).find("00 00 00 00 00 F8 A1 40 00 00 00 00 00 00 F8 7F"), std::string::npos)
        << TST::ToHex(strFrame);
    EXPECT_EQ(oResults.dInstrumentHeight, 1.5);
    EXPECT_EQ(oResults.dFourth, 1.25);
}

} // namespace
} // namespace PLK
