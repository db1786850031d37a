/*
 * Drives the simulated site and its total station through the event queue and compares what comes
 * back with values worked out by hand. Most tests place the pole or surfaces on the site, turn the
 * telescope, let half a second of queue time pass and then read the sensor's last measurement or
 * point. Others store and reload the site, or take a GNSS fix from the same pole. The last test
 * needs no site and checks the offset computation alone.
 */
#include "SimulatedStationTest.hpp"

#include "CVT_CoordinateSystem.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_Survey.hpp"
#include "TPI_Sensor.hpp"
#include "TST_Folders.hpp"
#include "UTL_EventQueue.hpp"

#include <gtest/gtest.h>

namespace {

using SDI::PositionC;
using SDI::SimulatedSiteC;
using SDI::TPSMeasDataC;
using TPI::SensorC;

// Radians in one gon: 200 gon make a half circle, so dividing by GON turns radians back into gon.
constexpr double GON = MAT::PI / 200.0;

class SimulatedSiteTest : public TST::SimulatedStationTestC {
protected:
    // The active coordinate system outlives a test, so it is put back here, also when an assertion
    // ended the test early.
    ~SimulatedSiteTest() override { CVT::SetActiveSystem({}); }

    // The fix is read after the stream has stopped and comes from the half second in between, so a
    // fault must be set before the call.
    static PositionC Fix()
    {
        SDI::Receiver()->StartStream();
        UTL::EventQueueC::Advance(500);
        SDI::Receiver()->StopStream();
        return SDI::Receiver()->GetFix().oPosition;
    }

    static void ExpectAt(const PositionC& oPosition, double dEast, double dNorth, double dHeight)
    {
        EXPECT_NEAR(oPosition.dEast, dEast, 1e-5);
        EXPECT_NEAR(oPosition.dNorth, dNorth, 1e-5);
        EXPECT_NEAR(oPosition.GetHeight(), dHeight, 1e-5);
    }
};

TEST_F(SimulatedSiteTest, MeasuresThePrismInBothFaces)
{
    Configure([](auto& oConfig) { oConfig.dReflectorHeight = 1.8; });
    m_oSite.SetPole(1030.0, 2040.0, 102.0);

    // From (1000, 2000, 100) with the eye at 101.5, the prism centre is at 102 + 1.8 = 103.8. That
    // is 2.3 up over 50 m, so V = 100 − atan(2.3 / 50) = 97.0736 gon. The height difference runs
    // from mark to mark: 2.3 + 1.5 − 1.8 = 2.0.
    const TPSMeasDataC oFirst = Measure();
    EXPECT_NEAR(oFirst.dHz / GON, 40.9666, 1e-4);
    EXPECT_NEAR(oFirst.dV / GON, 97.0736, 1e-4);
    EXPECT_NEAR(oFirst.dHorizDist, 50.0, 1e-9);
    EXPECT_NEAR(oFirst.dHeightDiff, 2.0, 1e-9);
    ExpectAt(m_oSensor.GetLastPoint(), 1030.0, 2040.0, 102.0);

    // Face 2 sights the same prism with Hz 200 gon further on and V counted as 400 − V.
    Turn(240.0 * GON, 300.0 * GON);
    const TPSMeasDataC oSecond = Measure();
    EXPECT_EQ(oSecond.eFace, TPSMeasDataC::FK_Face2);
    EXPECT_NEAR(oSecond.dHz / GON, 240.9666, 1e-4);
    EXPECT_NEAR(oSecond.InFace1().dV / GON, 97.0736, 1e-4);
    ExpectAt(m_oSensor.GetLastPoint(), 1030.0, 2040.0, 102.0);
}

TEST_F(SimulatedSiteTest, AWrongOrientationTurnsThePoints)
{
    // The pole stands 20 m east, at 100 gon. With the circle turned by as much the point comes out
    // at bearing 0, 20 m north; setting the station again brings the two back into agreement.
    m_oSite.SetCircleOrientation(100.0 * GON);
    m_oSite.SetPole(1020.0, 2000.0, 100.0);
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1000.0, 2020.0, 100.0);

    m_oSite.SetStation(1000.0, 2000.0, 100.0);
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1020.0, 2000.0, 100.0);
}

TEST_F(SimulatedSiteTest, KeepsItsSetUpFromOneRunToTheNext)
{
    m_oSite.SetStation(500.0, 600.0, 70.0, 1.65);
    m_oSite.SetPole(503.0, 604.0, 71.0);
    const SDI::SetupDataC oSetup = m_oSensor.GetSetup();
    ASSERT_TRUE(m_oSite.Store());
    // Without the reset the checks below would pass on values still in memory. The 5 m are
    // hypot(3, 4), so station and pole must both have come back.
    m_oSite.Reset();

    m_oSite.Load();
    EXPECT_EQ(m_oSensor.GetSetup(), oSetup);
    EXPECT_NEAR(Measure().dHorizDist, 5.0, 1e-9);
}

TEST_F(SimulatedSiteTest, KeepsItsPrismsWhereTheyStandFromOneRunToTheNext)
{
    ASSERT_TRUE(m_oSite.SetPrism(StringC("CP1"), {985.0, 2025.981, 48.461}, SimulatedSiteC::PK_360));
    // No kind is given here, and the prism is expected back as a round one.
    ASSERT_TRUE(m_oSite.SetPrism(StringC("CP2"), {1126.827, 2101.367, 50.358}));
    ASSERT_TRUE(m_oSite.Store());
    m_oSite.Reset();
    ASSERT_TRUE(m_oSite.GetPrisms().empty());

    m_oSite.Load();
    const std::vector<SimulatedSiteC::PrismC> aoPrisms = m_oSite.GetPrisms();
    ASSERT_EQ(2u, aoPrisms.size());
    EXPECT_EQ(StringC("CP1"), aoPrisms[0].strName);
    EXPECT_EQ(SimulatedSiteC::PK_360, aoPrisms[0].eKind);
    EXPECT_DOUBLE_EQ(2025.981, aoPrisms[0].oPoint.dNorth);
    EXPECT_EQ(SimulatedSiteC::PK_Round, aoPrisms[1].eKind);
    EXPECT_DOUBLE_EQ(50.358, aoPrisms[1].oPoint.dHeight);
}

TEST_F(SimulatedSiteTest, ReflectorlessShotsHitTheNearestSurface)
{
    Configure([](auto& oConfig) { oConfig.SetEDMKind(TPSMeasDataC::EK_RL); });
    // 50 gon below the horizon the beam drops 1.5 m from the eye to the ground at 100, and so
    // lands 1.5 m east.
    Turn(100.0 * GON, 150.0 * GON);
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1001.5, 2000.0, 100.0);

    Turn(100.0 * GON, 50.0 * GON);
    Measure();
    EXPECT_EQ(m_aEvents.back(), std::pair(int{SensorC::EV_Failed}, int{TPI::ERR_NoSignal}));

    // The farther plane is added first, so the order of adding cannot pass for nearness. At 50 gon
    // up the beam rises 10 m on its way to east 1010: 101.5 + 10 = 111.5.
    m_oSite.AddSurface({1030.0, 0.0, 0.0}, {1.0, 0.0, 0.0});
    m_oSite.AddSurface({1010.0, 0.0, 0.0}, {1.0, 0.0, 0.0});
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1010.0, 2000.0, 111.5);
}

TEST_F(SimulatedSiteTest, ResultsComeFromTheLoopAndStopDropsThem)
{
    m_oSensor.StartDistance();
    EXPECT_TRUE(m_aEvents.empty());
    m_oSensor.Stop();
    // Twice the time `Measure` allows, so a result that survived the stop would show up.
    UTL::EventQueueC::Advance(1000);
    EXPECT_TRUE(m_aEvents.empty());
}

TEST_F(SimulatedSiteTest, AveragesTypedReadings)
{
    Configure([](auto& oConfig) { oConfig.SetEDMMode(TPSMeasDataC::EM_Averaging); });
    m_oSite.SetReading(0.0, 100.0 * GON, 10.0);
    Measure();
    EXPECT_EQ(m_oSensor.GetAveraging().nDone, 2);

    m_oSite.SetReading(0.0, 100.0 * GON, 10.3);
    m_oSensor.EndAveraging();
    UTL::EventQueueC::Advance(500);
    EXPECT_EQ(m_aEvents.back().first, SensorC::EV_DistanceDone);
    // Two readings of 10.0 and one of 10.3 average 10.1. The deviations −0.1, −0.1 and 0.2 have
    // squares summing to 0.06, and 0.06 / (3 − 1) = 0.03.
    ExpectAt(m_oSensor.GetLastPoint(), 1000.0, 2010.1, 101.5);
    EXPECT_NEAR(m_oSensor.GetAveraging().dStdDev, std::sqrt(0.03), 1e-9);
}

TEST_F(SimulatedSiteTest, GnssPositionsGoThroughTheCoordinateSystem)
{
    CVT::SetActiveSystem(CVT::CoordinateSystemC::PlainLocal());
    m_oSite.SetPole(21530000.25, 6782000.5, 12.75);
    const PositionC oFix = Fix();
    EXPECT_EQ(oFix.eSystem, SDI::SK_Geodetic);
    EXPECT_EQ(oFix.eDatum, SDI::DT_Wgs84);
    ExpectAt(SDI::ToGrid(oFix), 21530000.25, 6782000.5, 12.75);

    ASSERT_TRUE(m_oSite.SetFault("conversion"));
    EXPECT_FALSE(SDI::TryToGrid(Fix()));
    // A new fault takes the place of the one before: the conversion works again here, only without
    // a height.
    ASSERT_TRUE(m_oSite.SetFault("no-height"));
    EXPECT_EQ(SDI::ToGrid(Fix()).GetCoordKind(), SDI::CK_Plan);
    ASSERT_TRUE(m_oSite.SetFault("no-fix"));
    EXPECT_TRUE(Fix().IsEmpty());
}

TEST(SurveyTest, OffsetsMoveThePointInEitherFace)
{
    SDI::SetupDataC oSetup;
    oSetup.oStation = PositionC::FromEastNorth(0.0, 0.0, 0.0);
    // Both pairs sight due north and level, in face 1 and in face 2, so the same offsets must lead
    // to the same point.
    for (const auto& [dHz, dV] : {std::pair(0.0, 100.0), std::pair(200.0, 300.0)}) {
        TPSMeasDataC oMeas;
        oMeas.SetAngles(dHz * GON, dV * GON);
        oMeas.SetDistance(10.0, 0.0);
        oMeas.uFlags |= TPSMeasDataC::MF_Offsets;
        oMeas.dOffsetLength = 2.0;
        oMeas.dOffsetRight = 3.0;
        oMeas.dOffsetUp = 4.0;
        const PositionC oPoint = SDI::ComputePosition(oSetup, oMeas);
        EXPECT_NEAR(oPoint.dEast, 3.0, 1e-9);
        EXPECT_NEAR(oPoint.dNorth, 12.0, 1e-9);
        EXPECT_NEAR(oPoint.dHeight, 4.0, 1e-9);
        // 10 + 2 ahead, 3 right and 4 up: √(144 + 9 + 16) = 13.
        EXPECT_NEAR(SDI::ReduceOffsets(oMeas).dSlopeDist, 13.0, 1e-9);
    }
}

} // namespace
