#include "SimulatedStationTest.hpp"

#include "MAT_Angle.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_Survey.hpp"
#include "TPI_Sensor.hpp"
#include "TST_Folders.hpp"
#include "UTL_Clock.hpp"
#include "UTL_EventQueue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using SDI::PositionC;
using SDI::SimulatedSiteC;
using SDI::TPSMeasDataC;
using TPI::SensorC;

constexpr double GON = MAT::PI / 200.0;
using EventT = std::pair<int, int>;

/// The station stands at (1000, 2000, 100), 1.5 high, and measures with a reflector height of 0, so that a prism at
/// the station's height is seen 1.5 below the horizon.
class SiteTargetsTest : public TST::SimulatedStationTestC {
protected:
    SiteTargetsTest()
    {
        Configure([](auto& oConfig) { oConfig.dReflectorHeight = 0.0; });
    }

    EventT Search(const TPI::SearchWindowC& oWindow)
    {
        m_aEvents.clear();
        EXPECT_TRUE(m_oSensor.StartSearch(oWindow));
        UTL::EventQueueC::Advance(500);
        return m_aEvents.empty() ? EventT{} : m_aEvents.back();
    }

    static void ExpectAt(const PositionC& oPosition, double dEast, double dNorth, double dHeight,
                         double dTolerance = 1e-6)
    {
        EXPECT_NEAR(oPosition.dEast, dEast, dTolerance);
        EXPECT_NEAR(oPosition.dNorth, dNorth, dTolerance);
        EXPECT_NEAR(oPosition.GetHeight(), dHeight, dTolerance);
    }

    bool HasEvent(int nCode, int nValue) const
    {
        return std::ranges::find(m_aEvents, EventT{nCode, nValue}) != m_aEvents.end();
    }
};

// A at bearing atan(30/40) = 40.9666 gon, 50 m; B at atan2(-40, 30) = 340.9666 gon, 50 m. Both are seen with
// V = 100 gon + atan(1.5 / 50) = 101.90929 gon.
constexpr double HZ_A = 40.96655293;
constexpr double HZ_B = 340.96655293;
constexpr double V_AB = 101.9092867;

TEST_F(SiteTargetsTest, DistancesTakeThePrismNearestTheLineOfSight)
{
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 100.0}));
    ASSERT_TRUE(m_oSite.SetPrism("B", {960.0, 2030.0, 100.0}, SimulatedSiteC::PK_360));
    EXPECT_FALSE(m_oSite.SetPrism("Pole", {0.0, 0.0, 0.0}));

    Turn(330.0 * GON, 100.0 * GON);
    TPSMeasDataC oMeas = Measure();
    EXPECT_NEAR(oMeas.dHz / GON, HZ_B, 1e-6);
    EXPECT_NEAR(oMeas.dV / GON, V_AB, 1e-4);
    ExpectAt(m_oSensor.GetLastPoint(), 960.0, 2030.0, 100.0);
    EXPECT_EQ(m_oSite.GetAimedPrism(), "B");

    Turn(30.0 * GON, 100.0 * GON);
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1030.0, 2040.0, 100.0);

    // The pole at (1010, 2010) lies at 50 gon.
    Turn(55.0 * GON, 100.0 * GON);
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1010.0, 2010.0, 100.0);

    // Moved at once, and followed; removed, and the nearest other one is taken.
    Turn(40.0 * GON, 100.0 * GON);
    Measure();
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 101.0}));
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1030.0, 2040.0, 101.0);
    ASSERT_TRUE(m_oSite.RemovePrism("a"));
    EXPECT_EQ(m_oSite.GetPrisms().size(), 1u);
}

TEST_F(SiteTargetsTest, ABlockedPrismIsNotThereUntilItIsFreed)
{
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 100.0}));
    Turn(40.0 * GON, 100.0 * GON);
    ASSERT_TRUE(m_oSite.BlockPrism("A", true));
    Measure();
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Failed, TPI::ERR_NoPrism));

    ASSERT_TRUE(m_oSite.BlockPrism("A", false));
    EXPECT_NEAR(Measure().dHorizDist, 50.0, 1e-9);

    // A patch across the line of sight hides it as well: a wall square across the way at 25 m.
    const SimulatedSiteC::PointC aoWall[] = {
        {1014.0, 2021.0, 90.0}, {1014.0, 2021.0, 110.0}, {1016.0, 2019.0, 110.0}, {1016.0, 2019.0, 90.0}};
    ASSERT_TRUE(m_oSite.AddPatch(aoWall));
    Measure();
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Failed, TPI::ERR_NoPrism));
}

TEST_F(SiteTargetsTest, ReadingOffsetsBelongToOnePrismInOneFaceAndOutlastTurns)
{
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 100.0}));
    ASSERT_TRUE(m_oSite.SetReadingOffset("A", 1, 0.002 * GON, -0.003 * GON, 0.004));
    ASSERT_TRUE(m_oSite.SetReadingOffset("A", 2, -0.001 * GON, 0.0));
    EXPECT_FALSE(m_oSite.SetReadingOffset("A", 3, 0.0, 0.0));
    EXPECT_FALSE(m_oSite.SetReadingOffset("C", 1, 0.0, 0.0));

    for (int nRound = 0; nRound < 2; ++nRound) {
        Turn(40.0 * GON, 100.0 * GON);
        const TPSMeasDataC oFace1 = Measure();
        EXPECT_NEAR(oFace1.dHz / GON, HZ_A + 0.002, 1e-6);
        EXPECT_NEAR(oFace1.dV / GON, V_AB - 0.003, 1e-4);
        EXPECT_NEAR(oFace1.dSlopeDist, std::hypot(50.0, 1.5) + 0.004, 1e-9);

        Turn(240.0 * GON, 300.0 * GON);
        const TPSMeasDataC oFace2 = Measure();
        EXPECT_NEAR(oFace2.dHz / GON, HZ_A + 200.0 - 0.001, 1e-6);
        EXPECT_NEAR(oFace2.dV / GON, 400.0 - V_AB, 1e-4);
    }
}

TEST_F(SiteTargetsTest, TheTargetRecognitionEndsATurnOnAPrismInView)
{
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 100.0}));
    ASSERT_TRUE(m_oSite.SetReadingOffset("A", 2, 0.004 * GON, 0.0));
    Turn(240.5 * GON, 300.0 * GON);
    EXPECT_NEAR(m_oSensor.GetAngles().dHz / GON, 240.5, 1e-9);

    Configure([](TPI::MeasConfigC& oConfig) { ASSERT_TRUE(oConfig.SetAimMode(SDI::TargetSettingsC::AM_On)); });
    // Within a gon of the prism, and 1.2 gon off.
    Turn(240.5 * GON, 298.5 * GON);
    EXPECT_NEAR(m_oSensor.GetAngles().dHz / GON, HZ_A + 200.0 + 0.004, 1e-6);
    EXPECT_NEAR(m_oSensor.GetAngles().dV / GON, 400.0 - V_AB, 1e-4);
    Turn(42.2 * GON, 102.0 * GON);
    EXPECT_NEAR(m_oSensor.GetAngles().dHz / GON, 42.2, 1e-9);
    EXPECT_FALSE(m_oSensor.IsLocked());
    // Nor does a distance find it there, as it would without the target recognition.
    Measure();
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Failed, TPI::ERR_NoPrism));
    Configure([](TPI::MeasConfigC& oConfig) { ASSERT_TRUE(oConfig.SetAimMode(SDI::TargetSettingsC::AM_Off)); });
    EXPECT_NEAR(Measure().dHz / GON, HZ_A, 1e-6);
}

TEST_F(SiteTargetsTest, SeededNoiseRepeatsItselfAndHasItsSpread)
{
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 100.0}));
    const auto Readings = [&](std::uint64_t uSeed) {
        m_oSite.SetNoise(uSeed, 0.003 * GON, 0.002);
        std::vector<double> adHz;
        for (int i = 0; i < 200; ++i) {
            Turn(40.0 * GON, 100.0 * GON);
            adHz.push_back(Measure().dHz / GON - HZ_A);
        }
        return adHz;
    };
    const std::vector<double> adFirst = Readings(7);
    EXPECT_EQ(Readings(7), adFirst);
    EXPECT_NE(Readings(8), adFirst);

    const double dMean = std::accumulate(adFirst.begin(), adFirst.end(), 0.0) / 200.0;
    double dSquares = 0.0;
    for (const double dValue : adFirst)
        dSquares += (dValue - dMean) * (dValue - dMean);
    // The spread of 200 samples lies within 15 % of sigma nineteen times in twenty.
    EXPECT_NEAR(std::sqrt(dSquares / 199.0), 0.003, 0.00045);
    EXPECT_NEAR(dMean, 0.0, 0.0006);
}

TEST_F(SiteTargetsTest, SearchesFindThePrismInTheirWindowOnly)
{
    ASSERT_TRUE(m_oSite.SetPrism("A", {1030.0, 2040.0, 100.0}));
    ASSERT_TRUE(m_oSite.BlockPrism("pole", true));
    Turn(35.0 * GON, 98.0 * GON);

    // The fixed window, 20 by 10 gon, round where the telescope points.
    const TPI::SearchWindowC oWindow = m_oSensor.GetSearchWindow();
    EXPECT_NEAR(oWindow.dCentreHz / GON, 35.0, 1e-9);
    EXPECT_NEAR(oWindow.dRangeHz / GON, 20.0, 1e-9);
    EXPECT_NEAR(oWindow.dRangeV / GON, 10.0, 1e-9);
    const EventT oFound = Search(oWindow);
    ASSERT_EQ(oFound.first, SensorC::EV_SearchDone);
    const TPSMeasDataC oAngles = m_oSensor.GetMeasurement(oFound.second).value();
    EXPECT_NEAR(oAngles.dHz / GON, HZ_A, 1e-6);
    EXPECT_NEAR(oAngles.dV / GON, V_AB, 1e-4);

    // 40.9666 lies 11 gon from 30, outside ±10; V 101.91 lies outside 96 ± 5.
    Turn(30.0 * GON, 100.0 * GON);
    EXPECT_EQ(Search(m_oSensor.GetSearchWindow()), EventT(SensorC::EV_Failed, TPI::ERR_NoPrism));
    Turn(40.0 * GON, 96.0 * GON);
    EXPECT_EQ(Search(m_oSensor.GetSearchWindow()), EventT(SensorC::EV_Failed, TPI::ERR_NoPrism));
    // The window runs through zero, in face 2 as in face 1.
    EXPECT_EQ(Search({380.0 * GON, 100.0 * GON, 130.0 * GON, 10.0 * GON}).first, SensorC::EV_SearchDone);
    EXPECT_EQ(Search({180.0 * GON, 300.0 * GON, 130.0 * GON, 10.0 * GON}).first, SensorC::EV_SearchDone);

    // The configured window, when it says so.
    TPI::PrismSearchConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    oConfig.bUserWindow = true;
    oConfig.dCentreHz = 45.0 * GON;
    oConfig.dCentreV = 100.0 * GON;
    ASSERT_TRUE(oConfig.Activate());
    EXPECT_EQ(Search(m_oSensor.GetSearchWindow()).first, SensorC::EV_SearchDone);

    // All round: B lies behind.
    ASSERT_TRUE(m_oSite.RemovePrism("A"));
    ASSERT_TRUE(m_oSite.SetPrism("B", {1000.0, 1950.0, 100.0}));
    Turn(0.0, 100.0 * GON);
    m_aEvents.clear();
    ASSERT_TRUE(m_oSensor.StartSearch360());
    UTL::EventQueueC::Advance(500);
    ASSERT_EQ(m_aEvents.back().first, SensorC::EV_SearchDone);
    EXPECT_NEAR(m_oSensor.GetAngles().dHz / GON, 200.0, 1e-9);
    ASSERT_TRUE(m_oSite.BlockPrism("B", true));
    m_aEvents.clear();
    ASSERT_TRUE(m_oSensor.StartSearch360());
    UTL::EventQueueC::Advance(500);
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Failed, TPI::ERR_NoPrismWideRange));
}

TEST_F(SiteTargetsTest, ALockedPrismIsFollowedUntilItGetsAway)
{
    Configure([](TPI::MeasConfigC& oConfig) {
        ASSERT_TRUE(oConfig.SetAimMode(SDI::TargetSettingsC::AM_Lock));
        oConfig.eEdmMode = SDI::TargetSettingsC::EM_SyncedTracking;
    });
    ASSERT_TRUE(m_oSite.SetPrism("M", {1000.0, 2050.0, 100.0}));
    // Within a gon of it: V = 100 gon + atan(1.5 / 50) = 101.91 gon.
    Turn(0.5 * GON, 101.5 * GON);
    ASSERT_TRUE(m_oSensor.StartTracking());
    UTL::EventQueueC::Advance(200);
    ASSERT_TRUE(m_oSensor.IsLocked());
    EXPECT_EQ(m_oSensor.GetAutomationState(), TPI::AS_Locked);
    EXPECT_EQ(m_oSensor.SetSubPixel(true), TPI::ERR_Busy);

    // East at 1 m/s; each tracked measurement gives the prism where it was at its time.
    const double dStart = UTL::ClockC::Now();
    ASSERT_TRUE(m_oSite.MovePrism("M", {20.0, 0.0, 0.0}, 1.0));
    m_aEvents.clear();
    UTL::EventQueueC::Advance(3000);
    EXPECT_GE(std::ranges::count(m_aEvents, int{SensorC::EV_Distance}, &EventT::first), 29);
    const TPSMeasDataC oMeas = m_oSensor.GetLastMeasurement().value();
    const double dSeconds = (oMeas.dTime - dStart) * UTL::SECONDS_PER_DAY;
    EXPECT_NEAR(dSeconds, 3.0, 0.1);
    ExpectAt(m_oSensor.GetPoint(oMeas), 1000.0 + dSeconds, 2050.0, 100.0, 1e-4);
    EXPECT_TRUE(m_oSensor.IsPrismInView());

    // Hidden: the lock is lost, tracking fails with 21, and the telescope stays.
    m_aEvents.clear();
    ASSERT_TRUE(m_oSite.BlockPrism("M", true));
    UTL::EventQueueC::Advance(200);
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Failed, TPI::ERR_LockLost));
    EXPECT_FALSE(m_oSensor.IsLocked());
    const double dHz = m_oSensor.GetAngles().dHz;
    UTL::EventQueueC::Advance(2000);
    EXPECT_EQ(m_oSensor.GetAngles().dHz, dHz);
    EXPECT_FALSE(m_oSensor.IsPrismInView());
    EXPECT_EQ(m_oSensor.SetSubPixel(true), TPI::ERR_None);
    EXPECT_TRUE(m_oSensor.IsSubPixelOn());
}

TEST_F(SiteTargetsTest, ThePoleMovesAsWellAndStopsAtTheEnd)
{
    m_oSite.SetPole(1000.0, 2050.0, 100.0);
    EXPECT_FALSE(m_oSite.MovePrism("pole", {0.0, 10.0, 0.0}, 0.0));
    ASSERT_TRUE(m_oSite.MovePrism("Pole", {0.0, 10.0, 0.0}, 2.0));
    UTL::EventQueueC::Advance(2500);
    ExpectAt(PositionC::FromEastNorth(m_oSite.GetPole().dEast, m_oSite.GetPole().dNorth, m_oSite.GetPole().dHeight),
             1000.0, 2055.0, 100.0);
    // The distance is taken 0.2 s later, 0.4 m on.
    Measure();
    ExpectAt(m_oSensor.GetLastPoint(), 1000.0, 2055.4, 100.0, 1e-4);
    UTL::EventQueueC::Advance(10000);
    EXPECT_NEAR(m_oSite.GetPole().dNorth, 2060.0, 1e-9);
    EXPECT_FALSE(m_oSite.MovePrism("Q", {0.0, 10.0, 0.0}, 1.0));
}

TEST_F(SiteTargetsTest, APrismTooFastForTheMotorsBreaksTheLock)
{
    Configure([](TPI::MeasConfigC& oConfig) { ASSERT_TRUE(oConfig.SetAimMode(SDI::TargetSettingsC::AM_Lock)); });
    ASSERT_TRUE(m_oSite.SetPrism("M", {1000.0, 2005.0, 100.0}));
    // V = 100 gon + atan(1.5 / 5) = 118.55 gon.
    Turn(0.0, 118.5 * GON);
    ASSERT_TRUE(m_oSensor.StartTracking());
    UTL::EventQueueC::Advance(200);
    ASSERT_TRUE(m_oSensor.IsLocked());
    // 20 m/s across at 5 m turns the telescope by about 4 rad/s, far beyond 50 gon/s.
    ASSERT_TRUE(m_oSite.MovePrism("M", {20.0, 0.0, 0.0}, 20.0));
    UTL::EventQueueC::Advance(400);
    EXPECT_TRUE(HasEvent(SensorC::EV_Failed, TPI::ERR_LockLost));
    m_oSensor.ReleaseLock();
    EXPECT_FALSE(m_oSensor.IsLocked());
}

TEST_F(SiteTargetsTest, FaultsWithholdDistancesOrFailACountOfThem)
{
    ASSERT_TRUE(m_oSite.SetFault("no-distance"));
    Measure();
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Failed, TPI::ERR_NoPrism));
    ASSERT_TRUE(m_oSensor.StartTracking());
    UTL::EventQueueC::Advance(500);
    const TPSMeasDataC oTracked = m_oSensor.GetMeasurement(m_aEvents.back().second).value();
    EXPECT_EQ(m_aEvents.back().first, SensorC::EV_Distance);
    EXPECT_TRUE(oTracked.HasAngles());
    EXPECT_FALSE(oTracked.HasDistance());
    m_oSensor.Stop();

    ASSERT_TRUE(m_oSite.SetFault("none"));
    m_oSite.FailDistances(2);
    for (int nShot = 0; nShot < 3; ++nShot) {
        m_aEvents.clear();
        Measure();
        EXPECT_EQ(m_aEvents.back().first, nShot < 2 ? int{SensorC::EV_Failed} : int{SensorC::EV_DistanceDone}) << nShot;
    }
}

/// Reflectorless from (1000, 2000, 100), the eye at 101.5.
class SiteSurfacesTest : public SiteTargetsTest {
protected:
    SiteSurfacesTest()
    {
        Configure([](TPI::MeasConfigC& oConfig) { oConfig.SetEDMKind(TPSMeasDataC::EK_RL); });
    }

    double Shoot(double dHz, double dV)
    {
        Turn(dHz * GON, dV * GON);
        m_aEvents.clear();
        const TPSMeasDataC oMeas = Measure();
        return m_aEvents.back().first == SensorC::EV_DistanceDone ? oMeas.dSlopeDist : UNDEFINED;
    }
};

TEST_F(SiteSurfacesTest, ARoundTubeIsHitFromInside)
{
    // The axis runs north 2 m west of the eye: east the wall is 3 m away, west 7 m, straight up √(25 − 4) = √21.
    ASSERT_TRUE(m_oSite.AddTube({998.0, 1990.0, 101.5}, {998.0, 2100.0, 101.5}, 5.0));
    EXPECT_NEAR(Shoot(100.0, 100.0), 3.0, 1e-9);
    EXPECT_NEAR(Shoot(300.0, 100.0), 7.0, 1e-9);
    EXPECT_NEAR(Shoot(0.0, 0.0), std::sqrt(21.0), 1e-9);
    // Along the axis and 45° up: the beam climbs in the section straight up from (2, 0) to (2, √21).
    EXPECT_NEAR(Shoot(0.0, 50.0), std::sqrt(21.0) * std::sqrt(2.0), 1e-9);
    // Out of the open end, nothing.
    EXPECT_TRUE(IsUndefined(Shoot(0.0, 100.0)));
    EXPECT_FALSE(m_oSite.AddTube({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 5.0));
    EXPECT_FALSE(m_oSite.AddTube({0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 0.0));
}

TEST_F(SiteSurfacesTest, AProfileOfLinesAndArcsIsSweptAlongItsAxis)
{
    // A horseshoe: floor 2 below the axis, walls 4 out up to 1 above, and a vault of radius 4 round (0, 1), drawn
    // anticlockwise. The axis bends: north for 50 m, then north-east.
    const SimulatedSiteC::PointC aoAxis[] = {{1000.0, 1990.0, 101.5}, {1000.0, 2050.0, 101.5}, {1040.0, 2090.0, 101.5}};
    const SimulatedSiteC::ProfileVertexC aoProfile[] = {
        {-4.0, 1.0, 0.0}, {-4.0, -2.0, 0.0}, {4.0, -2.0, 0.0}, {4.0, 1.0, 0.0}, {-4.0, 1.0, -4.0}};
    ASSERT_TRUE(m_oSite.AddTube(aoAxis, aoProfile));
    EXPECT_NEAR(Shoot(0.0, 0.0), 5.0, 1e-9);
    EXPECT_NEAR(Shoot(100.0, 100.0), 4.0, 1e-9);
    EXPECT_NEAR(Shoot(300.0, 100.0), 4.0, 1e-9);
    EXPECT_NEAR(Shoot(0.0, 200.0), 2.0, 1e-9);
    // 45° up to the right: t² − √2·t − 15 = 0.
    EXPECT_NEAR(Shoot(100.0, 50.0), (std::sqrt(2.0) + std::sqrt(62.0)) / 2.0, 1e-9);

    // From a station in the second piece, 30 m along it, the wall 4 m to its right.
    m_oSite.SetStation(1000.0 + 30.0 / std::sqrt(2.0), 2050.0 + 30.0 / std::sqrt(2.0), 100.0);
    EXPECT_NEAR(Shoot(150.0, 100.0), 4.0, 1e-9);
}

TEST_F(SiteSurfacesTest, PatchesAndSpheresAreHitWhereTheyAre)
{
    // A wall 10 m east, from north 1995 to 2005 and from height 100 to 105.
    const SimulatedSiteC::PointC aoWall[] = {
        {1010.0, 1995.0, 100.0}, {1010.0, 2005.0, 100.0}, {1010.0, 2005.0, 105.0}, {1010.0, 1995.0, 105.0}};
    ASSERT_TRUE(m_oSite.AddPatch(aoWall));
    EXPECT_NEAR(Shoot(100.0, 100.0), 10.0, 1e-9);
    // 20 gon up it rises 10·tan 18° = 3.249 m, below the top; 30 gon up 5.095 m, above it.
    EXPECT_NEAR(Shoot(100.0, 80.0), 10.0 / std::sin(80.0 * GON), 1e-9);
    EXPECT_TRUE(IsUndefined(Shoot(100.0, 70.0)));
    EXPECT_TRUE(IsUndefined(Shoot(140.0, 100.0)));
    const SimulatedSiteC::PointC aoLine[] = {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}};
    EXPECT_FALSE(m_oSite.AddPatch(aoLine));

    ASSERT_TRUE(m_oSite.AddSphere({1006.0, 2000.0, 101.5}, 2.0));
    EXPECT_NEAR(Shoot(100.0, 100.0), 4.0, 1e-9);
    m_oSite.ClearSurfaces();
    // Without surfaces the ground at the pole's tip, 1.5 below.
    EXPECT_NEAR(Shoot(100.0, 150.0), 1.5 * std::sqrt(2.0), 1e-9);
}

TEST_F(SiteTargetsTest, TheInstrumentKeepsItsSettingsTableClockAndPower)
{
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    EXPECT_FALSE(oConfig.SetReflector("Cat's eye"));
    ASSERT_TRUE(oConfig.SetReflector("360° prism"));
    EXPECT_EQ(oConfig.dReflectorConstant, 0.025);
    oConfig.aoReflectors.push_back({"Machine prism", 0.0281, 13});
    ASSERT_TRUE(oConfig.SetReflector("machine prism"));
    oConfig.nLowVisMode = 2;
    ASSERT_TRUE(oConfig.Activate());
    EXPECT_EQ(m_oSensor.GetMeasConfig().strReflector, "Machine prism");
    EXPECT_EQ(m_oSensor.GetMeasConfig().nLowVisMode, 2);
    EXPECT_EQ(m_oSensor.GetReflectorList().back(), (SDI::ReflectorC{"Machine prism", 0.0281, 13}));

    SDI::CorrectionDataC oCorrection = m_oSensor.GetCorrection();
    oCorrection.dAtmosphericPpm = -12.5;
    oCorrection.bRefraction = true;
    oCorrection.dRefractionCoefficient = 0.2;
    ASSERT_TRUE(m_oSensor.SetCorrection(oCorrection));
    EXPECT_EQ(m_oSensor.GetCorrection(), oCorrection);
    oCorrection.dReferenceRadius = NAN;
    EXPECT_FALSE(m_oSensor.SetCorrection(oCorrection));

    const double dNow = UTL::ClockC::Now();
    ASSERT_TRUE(m_oSensor.SetClock(dNow + 1.5));
    UTL::EventQueueC::Advance(60000);
    EXPECT_NEAR(m_oSensor.GetClock() - UTL::ClockC::Now(), 1.5, 1e-9);
    EXPECT_NEAR(UTL::ClockC::Now() - dNow, 60.0 / UTL::SECONDS_PER_DAY, 1e-9);

    const SDI::InstrumentInfoC oInfo = m_oSensor.GetInstrumentInfo();
    EXPECT_EQ(oInfo.oFirmware.Pack(), 0x02040001u);
    EXPECT_FALSE(oInfo.strText.IsEmpty());

    EXPECT_EQ(m_oSensor.GetPowerState(), 1);
    ASSERT_TRUE(m_oSensor.SwitchOff());
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_PowerChanged, 0));
    EXPECT_EQ(m_oSensor.GetPowerState(), 0);
    EXPECT_FALSE(m_oSensor.IsAvailable());
    EXPECT_FALSE(m_oSensor.StartDistance());
    EXPECT_FALSE(m_oSensor.GetAngles().HasAngles());
    EXPECT_EQ(m_oSensor.SetSubPixel(true), TPI::ERR_Off);
}

TEST_F(SiteTargetsTest, TheCompensatorReportsUntilItIsStopped)
{
    m_oSite.SetInclination(0.05 * GON, -0.02 * GON);
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Compensator, SDI::InclinationC::CS_InRange));
    EXPECT_NEAR(m_oSensor.GetInclination()->dAlong, 0.05 * GON, 1e-15);
    m_oSite.SetInclination(0.05 * GON, 0.2 * GON);
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Compensator, SDI::InclinationC::CS_OutOfRange));

    m_oSite.StopCompensator(true);
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Compensator, SDI::InclinationC::CS_OldValues));
    m_aEvents.clear();
    m_oSite.SetInclination(0.0, 0.0);
    EXPECT_TRUE(m_aEvents.empty());
    m_oSite.StopCompensator(false);
    EXPECT_EQ(m_aEvents.back(), EventT(SensorC::EV_Compensator, SDI::InclinationC::CS_InRange));
}

} // namespace

namespace {

/// The surfaces of `KeepsEverySurface`: east a wall 5 m off, north a sphere whose near side is 9 m off, west the right
/// wall of a tube running north 7 m off, and level ground 2.5 m below the eye.
void AddFourSurfaces(SimulatedSiteC& oSite)
{
    const SimulatedSiteC::PointC aoWall[] = {
        {1005.0, 1995.0, 99.0}, {1005.0, 2005.0, 99.0}, {1005.0, 2005.0, 104.0}, {1005.0, 1995.0, 104.0}};
    ASSERT_TRUE(oSite.AddPatch(aoWall));
    ASSERT_TRUE(oSite.AddSphere({1000.0, 2010.0, 101.5}, 1.0));
    const SimulatedSiteC::PointC aoAxis[] = {{992.0, 1990.0, 100.0}, {992.0, 2010.0, 100.0}};
    const SimulatedSiteC::ProfileVertexC aoProfile[] = {
        {-1.0, 0.0, 0.0}, {-1.0, 2.0, 0.0}, {1.0, 2.0, 1.0}, {1.0, 0.0, 0.0}};
    ASSERT_TRUE(oSite.AddTube(aoAxis, aoProfile));
    oSite.AddSurface({0.0, 0.0, 99.0}, {0.0, 0.0, 1.0});
}

} // namespace

TEST_F(SiteSurfacesTest, KeepsEverySurfaceFromOneRunToTheNext)
{
    AddFourSurfaces(m_oSite);
    const auto ExpectFour = [&] {
        EXPECT_NEAR(Shoot(100.0, 100.0), 5.0, 1e-9);
        EXPECT_NEAR(Shoot(0.0, 100.0), 9.0, 1e-9);
        EXPECT_NEAR(Shoot(300.0, 100.0), 7.0, 1e-9);
        EXPECT_NEAR(Shoot(0.0, 200.0), 2.5, 1e-9);
        // Over the tube's wall onto its arc, at 45° from the top of the arc's centre (992, 102).
        const double dAcross = 8.0 - std::sqrt(0.5), dUp = 0.5 + std::sqrt(0.5);
        EXPECT_NEAR(Shoot(300.0, 100.0 - std::atan2(dUp, dAcross) / GON), std::hypot(dAcross, dUp), 1e-9);
    };
    ExpectFour();
    ASSERT_TRUE(m_oSite.Store());
    m_oSite.Reset();
    Configure([](TPI::MeasConfigC& oConfig) { oConfig.SetEDMKind(TPSMeasDataC::EK_RL); });
    // Without surfaces the beam meets level ground at the pole's tip, 100, and nothing ahead.
    EXPECT_TRUE(IsUndefined(Shoot(100.0, 100.0)));
    EXPECT_NEAR(Shoot(0.0, 200.0), 1.5, 1e-9);

    m_oSite.Load();
    Configure([](TPI::MeasConfigC& oConfig) { oConfig.SetEDMKind(TPSMeasDataC::EK_RL); });
    ExpectFour();
    m_oSite.ClearSurfaces();
}

TEST_F(SiteSurfacesTest, ASitePutBackForTheNextRunKeepsWhatItWasWhenRemembered)
{
    EXPECT_FALSE(m_oSite.PopStateForNextRun());
    m_oSite.SetStation(1080.0, 2020.0, 49.882, 1.55);
    AddFourSurfaces(m_oSite);
    m_oSite.PushState();
    // A sample moves the station and takes the surfaces away; its run still sees what it did.
    m_oSite.SetStation(1000.0, 2000.0, 100.0, 1.5);
    m_oSite.ClearSurfaces();
    ASSERT_TRUE(m_oSite.PopStateForNextRun());
    EXPECT_EQ(1000.0, m_oSite.GetStation().dEast);
    EXPECT_TRUE(IsUndefined(Shoot(100.0, 100.0)));
    EXPECT_FALSE(m_oSite.PopStateForNextRun());

    ASSERT_TRUE(m_oSite.Store());
    m_oSite.Reset();
    m_oSite.Load();
    Configure([](TPI::MeasConfigC& oConfig) { oConfig.SetEDMKind(TPSMeasDataC::EK_RL); });
    EXPECT_EQ(1080.0, m_oSite.GetStation().dEast);
    EXPECT_EQ(2020.0, m_oSite.GetStation().dNorth);
    EXPECT_EQ(49.882, m_oSite.GetStation().dHeight);
    EXPECT_EQ(1.55, m_oSite.GetInstrumentHeight());
    m_oSite.SetStation(1000.0, 2000.0, 100.0, 1.5);
    EXPECT_NEAR(Shoot(100.0, 100.0), 5.0, 1e-9);
    m_oSite.ClearSurfaces();
}

TEST_F(SiteSurfacesTest, DescribesAllThatARunKeepsWithoutInventingMissingValues)
{
    m_oSite.SetCircleOrientation(50.0 * GON);
    m_oSite.SetStation(1080.0, 2020.0, UNDEFINED, 1.55);
    SDI::SetupDataC oSetup = m_oSensor.GetSetup();
    oSetup.strStationId.Clear();
    m_oSensor.SetSetup(oSetup);
    Configure([](TPI::MeasConfigC& oConfig) { oConfig.dReflectorHeight = 0.125; });
    SDI::AntennaHeightC oAntenna = SDI::Receiver()->GetAntenna();
    oAntenna.dHeight = 1.8;
    SDI::Receiver()->SetAntenna(oAntenna);
    m_oSite.SetPole(1010.5, 2011.25, 99.5);
    ASSERT_TRUE(m_oSite.SetPrism("T1", {1007.82, 2049.38, 100.79}, SimulatedSiteC::PK_360));
    ASSERT_TRUE(m_oSite.AddSphere({1000.0, 2010.0, 101.5}, 1.25));
    const SimulatedSiteC::PointC aoPatch[] = {{1005.0, 1995.0, 99.0}, {1005.0, 2005.0, 99.0}, {1005.0, 2005.0, 104.0}};
    ASSERT_TRUE(m_oSite.AddPatch(aoPatch));
    m_oSite.AddSurface({0.0, 0.0, 99.0}, {0.0, 0.0, 1.0});

    const std::vector<StringC> aLines = m_oSite.DescribeKept();
    ASSERT_EQ(aLines.size(), 8u);
    // No station name was given and the mark has no height: neither reads as 0.
    EXPECT_TRUE(aLines[0].StartsWith("Station: ---- at 1080.000 2020.000 ----, instrument height 1.550, orientation "
                                     "50.0000 gon, method 1, set up "))
        << aLines[0];
    EXPECT_EQ(aLines[1], "Reflector height: 0.125");
    EXPECT_EQ(aLines[2], "Antenna height: 1.800");
    EXPECT_EQ(aLines[3], "Pole: 1010.500 2011.250 99.500");
    EXPECT_EQ(aLines[4], "Prism T1: 1007.820 2049.380 100.790, 360");
    EXPECT_EQ(aLines[5], "Surface: sphere about 1000.000 2010.000 101.500, radius 1.250");
    EXPECT_EQ(aLines[6],
              "Surface: patch 1005.000 1995.000 99.000; 1005.000 2005.000 99.000; 1005.000 2005.000 104.000");
    EXPECT_EQ(aLines[7], "Surface: plane through 0.000 0.000 99.000, normal 0.000 0.000 1.000");
    m_oSite.ClearSurfaces();
}

TEST_F(SiteSurfacesTest, ARunThatEndsWithoutRestoringLeavesTheSiteAsItsFirstSaveFoundIt)
{
    EXPECT_FALSE(m_oSite.PopAllStatesForNextRun());
    m_oSite.SetStation(1080.0, 2020.0, 49.882, 1.55);
    m_oSite.PushState();
    m_oSite.SetStation(1000.0, 2000.0, 100.0, 1.5);
    // An included script saves again, and the run stops before either restores.
    m_oSite.PushState();
    m_oSite.SetStation(1200.0, 2400.0, 60.0, 1.7);
    ASSERT_TRUE(m_oSite.PopAllStatesForNextRun());
    EXPECT_EQ(1200.0, m_oSite.GetStation().dEast);
    EXPECT_FALSE(m_oSite.PopStateForNextRun());
    EXPECT_FALSE(m_oSite.PopAllStatesForNextRun());

    ASSERT_TRUE(m_oSite.Store());
    m_oSite.Reset();
    m_oSite.Load();
    EXPECT_EQ(1080.0, m_oSite.GetStation().dEast);
    EXPECT_EQ(2020.0, m_oSite.GetStation().dNorth);
    EXPECT_EQ(49.882, m_oSite.GetStation().dHeight);
    EXPECT_EQ(1.55, m_oSite.GetInstrumentHeight());
}
