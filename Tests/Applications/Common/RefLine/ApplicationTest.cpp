// The application's flow, its starts and the settings it keeps, with screens of its own in place of the sensors', and
// the receiver's measuring screen itself.
#include "AppBaseFixture.hpp"
#include "CPI_ConfigSetArchive.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REF_Application.hpp"
#include "REF_Config.hpp"
#include "REF_Definition.hpp"
#include "REF_GPS_Application.hpp"
#include "REF_GPS_Models.hpp"
#include "REF_Records.hpp"
#include "REF_TPS_Application.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "UTL_EventQueue.hpp"

#include <cmath>
#include <numbers>

namespace REF {
namespace {

using M = RefLineModelC;

/// A screen that only says what it stands for.
template <int NUMBER>
class ScreenC : public GUI::ControllerC {
public:
    // The measuring model's type is left open because the measuring and the staking application
    // each hand over a model of their own. Neither argument is used, so these screens say nothing
    // about the line itself.
    template <class ModelT>
    ScreenC(RefLineModelC& /*oModel*/, ModelT& /*oMeasuringModel*/)
    {
        // Tests tell the two screens apart by this title: NUMBER 1 gives "Measuring", any other
        // number "Staking".
        SetTitle(NUMBER == 1 ? "Measuring" : "Staking");
        MakeDialog(0);
    }
};

/// The total station's settings and models, with screens of its own.
struct TestBuildC : TPS::TpsBuildC {
    using SurveyControllerT = ScreenC<1>;
    using StakeoutControllerT = ScreenC<2>;
};

using MeasureApplC = SensorLineApplC<TestBuildC, false>;
using StakeApplC = SensorLineApplC<TestBuildC, true>;
using RefLineConfigT = TPS::ConfigModelC;

// Gives each test a total station as the active sensor and a data job holding the line L1. L1 runs
// 60 east and 80 north, so it is 100 long in plan, and climbs from 100 to 102, which is 0.02 of
// height for each metre along.
class ApplicationTest : public AppBaseFixtureC {
protected:
    ApplicationTest()
    {
        // The sensor is shared state that some tests switch to the receiver and leave there, so it
        // is set again before each test.
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps);
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
        QAF::WriteToJob([&] { m_oL1 = QPX::QpxModelC::CreateFeature(QAF::GetDataJob(), "L1", spLine); });
    }

    // The start request is static and would outlive the test. An entry left in it could be taken
    // up by the next application that starts.
    ~ApplicationTest() override { QAF::StartRequestC::Clear(); }

    // Starts an application as if another program had asked for it with a code and picked objects.
    // The application object passes to the GUI, so the returned reference is a borrowed one, good
    // only while that application runs. Callers whose start is refused must leave it alone.
    template <class ApplT>
    static ApplT& StartWith(char cCode, std::vector<QAF::StartRequestC::EntryC> aoEntries)
    {
        // The request has to be complete before the application is started, because the start is
        // what reads it.
        QAF::StartRequestC::Current().cCode = cCode;
        QAF::StartRequestC::Current().aoEntries = std::move(aoEntries);
        auto poAppl = std::make_unique<ApplT>();
        ApplT& oAppl = *poAppl;
        GUI::StartApplication(std::move(poAppl));
        // Lets the work that the start has queued run to its end, so that callers find the final
        // screen or the final message.
        Desktop().Settle();
        return oAppl;
    }

    // Reads the first two short values of set 131 straight from the archive, past the
    // configuration classes, so that a test sees what was really written.
    static std::vector<std::int64_t> ReadSettingsRecord()
    {
        CPI::ConfigSetArchiveC oArchive(APPLICATION, 131);
        EXPECT_TRUE(oArchive.Load());
        // The order matters, as each read moves on in the record. A braced list evaluates its
        // elements from left to right, so the first value read is the first in the result.
        return {oArchive.ReadShort(), oArchive.ReadShort()};
    }

    ODM::FeatureRefC m_oL1;
};

// Goes through a whole start: settings stored beforehand, a request naming L1, then the open
// screen, the line's items in the model and the emptied request.
TEST_F(ApplicationTest, AStartOnAPickedLineOpensItsTaskAtOnceWithTheStoredSettings)
{
    {
        // The block ends before the application starts, so the chainage setting can reach it
        // through the stored record alone and not through this object.
        const UTL::RefPtrC<RefLineConfigT> poConfig(new RefLineConfigT);
        TPS::TpsConfigControllerC oController(*poConfig, false);
        poConfig->SetChainUse(ConfigModelC::YES);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    // Code 62 with one entry asks for measuring to a line, and the entry is the line's unique id.
    const MeasureApplC& oAppl = StartWith<MeasureApplC>(62, {{m_oL1.GetUniqueId()}});
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Measuring");
    const RefLineModelC& oModel = oAppl.GetRefLineModel();
    EXPECT_EQ(oModel.GetTask(), TSK_MEAS_TO_LINE);
    EXPECT_EQ(oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t{0}), static_cast<std::int64_t>(m_oL1.GetUniqueId()));
    EXPECT_EQ(oModel.GetItem(M::MI_LINE_NAME).GetOr(StringC()), "L1");
    EXPECT_EQ(oModel.GetItem(M::MI_LINE_TYPE).GetOr(StringC()), StringC(V_STRAIGHT));
    // The length is the plan length: the root of 60² + 80² is 100. Measured along the slope, with
    // the rise of 2, it would be about 100.02 and fail here.
    EXPECT_NEAR(oModel.GetItem(M::MI_LINE_LENGTH).GetOr(0.0), 100.0, 1e-9);
    EXPECT_EQ(oModel.GetItemInt(M::MI_SEGMENT_INDEX), 1);
    EXPECT_FALSE(oModel.IsLineReversed());
    EXPECT_TRUE(oAppl.GetConfig().IsChainageUsed());
    // The entries are used up by the start, so a later start does not open the same line again.
    EXPECT_TRUE(QAF::StartRequestC::Current().aoEntries.empty());
    // Going back shows that the task's own screen was opened beneath the measuring screen, rather
    // than being skipped.
    Back();
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Measure to line");
}

TEST_F(ApplicationTest, AStartThatCannotBeTakenClosesWithAMessage)
{
    // Each case spoils one thing about a start that would otherwise work: the number of entries,
    // the kind of object, or the code.
    const struct {
        const char* szCase;
        char cCode;
        bool bTwoEntries;
        bool bLine;
        int nMessage;
    } CASES[] = {
        {"two picked objects", 62, true, true, MSG_PickOneLine},
        {"an object that is no line", 62, false, false, MSG_PickOneLine},
        {"a staking task in the measuring application", 60, false, true, MSG_UnknownStart},
        {"an unknown code", 57, false, true, MSG_UnknownStart},
    };
    for (const auto& oCase : CASES) {
        SCOPED_TRACE(oCase.szCase);
        // The id 999999 stands for an object that is not a line in the job. Every other case uses
        // L1, so that its entry cannot be the reason for the refusal.
        std::vector<QAF::StartRequestC::EntryC> aoEntries{{oCase.bLine ? m_oL1.GetUniqueId() : 999999}};
        if (oCase.bTwoEntries)
            aoEntries.push_back({m_oL1.GetUniqueId()});
        // The result is dropped on purpose, as the application has closed by the time this
        // returns.
        StartWith<MeasureApplC>(oCase.cCode, aoEntries);
        // The whole list is compared, so a second message on top of the expected one would fail as
        // well.
        EXPECT_EQ(TakeMessages(), std::vector<int>{oCase.nMessage});
        EXPECT_EQ(GUI::GetActiveApplication(), nullptr);
    }
}

// Both applications write the same record, each with a task of its own. The test stores from one,
// then from the other, then loads the first again to see that its task has survived.
TEST_F(ApplicationTest, EachApplicationKeepsItsOwnTaskInTheSharedRecord)
{
    // The application is built but not started. Loading and storing its configuration needs no
    // screen.
    StakeApplC oStake;
    ASSERT_TRUE(oStake.LoadApplConfig());
    EXPECT_EQ(oStake.GetRefLineModel().GetTask(), TSK_STAKE_TO_LINE);
    oStake.GetRefLineModel().SetTask(TSK_STAKE_SEGMENT);
    // The increments are shared too: 2 m on arcs tighter than 300 m.
    RefLineModelC& oIncrements = oStake.GetRefLineModel();
    ASSERT_TRUE(oIncrements.SetItemVal(M::MI_USE_DIFFERENT_INCREMENTS, true));
    ASSERT_TRUE(oIncrements.SetItemVal(M::MI_CURVE_INCREMENT_VALUE, 2.0));
    ASSERT_TRUE(oIncrements.SetItemVal(M::MI_RADIUS_LIMIT, 300.0));
    ASSERT_TRUE(oStake.StoreApplConfig());

    MeasureApplC oMeasure;
    ASSERT_TRUE(oMeasure.LoadApplConfig());
    // The staking task stored just before must not show up here. The measuring application still
    // gets its own default, while the increments below do come over from the other application.
    EXPECT_EQ(oMeasure.GetRefLineModel().GetTask(), TSK_MEAS_TO_LINE);
    EXPECT_TRUE(oMeasure.GetRefLineModel().GetItemBool(M::MI_USE_DIFFERENT_INCREMENTS));
    EXPECT_NEAR(oMeasure.GetRefLineModel().GetItemDouble(M::MI_CURVE_INCREMENT_VALUE), 2.0, 1e-12);
    EXPECT_NEAR(oMeasure.GetRefLineModel().GetItemDouble(M::MI_RADIUS_LIMIT), 300.0, 1e-12);
    oMeasure.GetRefLineModel().SetTask(TSK_MEAS_SEGMENT);
    ASSERT_TRUE(oMeasure.StoreApplConfig());
    // The two tasks lie side by side as separate numbers, so storing the measuring task has left
    // the staking one in place.
    EXPECT_EQ(ReadSettingsRecord(), (std::vector<std::int64_t>{5, 8}));

    StakeApplC oAgain;
    ASSERT_TRUE(oAgain.LoadApplConfig());
    EXPECT_EQ(oAgain.GetRefLineModel().GetTask(), TSK_STAKE_SEGMENT);
    // The task is held by the line model and by the configuration, and a load has to bring both to
    // the same value.
    EXPECT_EQ(oAgain.GetConfig().GetTask(), TSK_STAKE_SEGMENT);
}

TEST_F(ApplicationTest, SettingsOfAnotherLayoutAreNotReadAndChangesAreStored)
{
    {
        // An entry of the first layout, whose values would otherwise be read as these.
        CPI::ConfigSetArchiveC oOld(APPLICATION, 0, 1);
        // Five values of YES would turn the chainages on if they were taken for the present
        // layout, which the check for NO below would catch.
        for (int i = 0; i < 5; ++i)
            oOld.WriteShort(ConfigModelC::YES);
        ASSERT_TRUE(oOld.Store());
    }
    const UTL::RefPtrC<RefLineConfigT> poConfig(new RefLineConfigT);
    RefLineConfigT& oConfig = *poConfig;
    // No load is called in this test. The settings are in place once the controller has been built
    // on the configuration and the task has been set, so both steps come before the checks.
    TPS::TpsConfigControllerC oController(oConfig, false);
    oConfig.SetTask(TSK_MEAS_TO_LINE);
    EXPECT_EQ(oConfig.GetChainUse(), ConfigModelC::NO);
    EXPECT_EQ(oConfig.GetQualityCheckType(), ConfigModelC::QC_Position);
    EXPECT_NEAR(oConfig.m_dPositionLimit, 0.02, 1e-12);

    // Four limits of four values, so that none can be read in another's place.
    oConfig.m_dChainageLimit = 0.03;
    oConfig.m_dPositionLimit = 0.05;
    oConfig.m_dOffsetLimit = 0.04;
    oConfig.m_dHeightLimit = 0.06;
    oConfig.SetQualityCheck(true);
    // The profile's places on and the arcs' middles off, which read in each other's place would swap.
    oConfig.SetDesignPoints({.bHorizPoints = true, .bVertPoints = true, .bOffsetAverageDirection = true});
    ASSERT_TRUE(oConfig.SetInfoPageLineDescription(2, 11));
    ASSERT_TRUE(oController.StoreConfigData());
    // A second configuration and controller take the place of a new session: what they show can
    // come from the record alone, as nothing is copied from the first pair.
    const UTL::RefPtrC<RefLineConfigT> poRead(new RefLineConfigT);
    RefLineConfigT& oRead = *poRead;
    TPS::TpsConfigControllerC oReader(oRead, false);
    oRead.SetTask(TSK_MEAS_TO_LINE);
    EXPECT_NEAR(oRead.m_dChainageLimit, 0.03, 1e-12);
    EXPECT_NEAR(oRead.m_dPositionLimit, 0.05, 1e-12);
    EXPECT_NEAR(oRead.m_dOffsetLimit, 0.04, 1e-12);
    EXPECT_NEAR(oRead.m_dHeightLimit, 0.06, 1e-12);
    EXPECT_TRUE(oRead.IsQualityCheck());
    EXPECT_EQ(
        oRead.GetDesignPoints(),
        (ConfigModelC::DesignPointsC{.bHorizPoints = true, .bVertPoints = true, .bOffsetAverageDirection = true}));
    // Starts at 0 so that the 11 can only have been written by the call.
    unsigned unIndex = 0;
    EXPECT_TRUE(oRead.GetInfoPageLineDescription(2, unIndex));
    EXPECT_EQ(unIndex, 11U);
}

// Limits are judged when they are read, not when they are stored. Offset 250 and height 0 are
// refused and become 0.02, and the beep distance 0.004 becomes 0.5, while the good chainage limit
// 0.03 next to them is kept.
TEST_F(ApplicationTest, AStoredLimitOrBeepDistanceThatThePageRefusesTakesItsDefaultAndIsNamed)
{
    const UTL::RefPtrC<RefLineConfigT> poConfig(new RefLineConfigT);
    RefLineConfigT& oConfig = *poConfig;
    TPS::TpsConfigControllerC oController(oConfig, false);
    oConfig.SetTask(TSK_MEAS_TO_LINE);
    oConfig.m_dChainageLimit = 0.03;
    oConfig.m_dOffsetLimit = 250.0;
    oConfig.m_dHeightLimit = 0.0;
    // The stakeout's settings are changed as a set: taken out, altered in one value and put back,
    // so the others stay as they were.
    STO::SettingsC oStake = oConfig.GetStakeConfig().GetSettings();
    oStake.dBeepDist = 0.004;
    oConfig.GetStakeConfig().SetSettings(oStake);
    ASSERT_TRUE(oController.StoreConfigData());

    // Taking the list also empties it. Without this, names noted while the first configuration was
    // set up could mix with those of the second.
    CPI::ConfigSetArchiveC::TakeReset();
    const UTL::RefPtrC<RefLineConfigT> poRead(new RefLineConfigT);
    RefLineConfigT& oRead = *poRead;
    TPS::TpsConfigControllerC oReader(oRead, false);
    oRead.SetTask(TSK_MEAS_TO_LINE);
    EXPECT_NEAR(oRead.m_dChainageLimit, 0.03, 1e-12);
    EXPECT_NEAR(oRead.m_dOffsetLimit, 0.02, 1e-12);
    EXPECT_NEAR(oRead.m_dHeightLimit, 0.02, 1e-12);
    EXPECT_NEAR(oRead.GetStakeConfig().GetSettings().dBeepDist, 0.5, 1e-12);
    // The names come in a fixed order, the beep distance before the limits, and the chainage limit
    // is absent because its value was accepted.
    EXPECT_EQ(CPI::ConfigSetArchiveC::TakeReset(), (std::vector<StringC>{"Beep within", "Offset", "Height"}));
}

TEST_F(ApplicationTest, TheSlopeIsKeptAsItsAngleFromTheVertical)
{
    RefLineModelC oModel;
    ASSERT_TRUE(DefRefSlopePageControllerC::LoadStaticData(oModel));
    // With nothing stored the slope starts at 45 degrees, which is the same from the vertical as
    // from the horizontal. The stored value below therefore uses an uneven slope, where the two
    // differ.
    EXPECT_NEAR(oModel.GetSlopeGrade(), std::numbers::pi / 4.0, 1e-12);
    // 1 in 2: one up for two across.
    oModel.SetSlopeGrade(std::atan2(2.0, 1.0));
    oModel.SetSlopeType(2);
    oModel.SetHingeHzOffset(1.0);
    ASSERT_TRUE(DefRefSlopePageControllerC::StoreStaticData(oModel));
    CPI::ConfigSetArchiveC oArchive(APPLICATION, 9);
    ASSERT_TRUE(oArchive.Load());
    // Values must be read in the order they were written. This flag is not checked, but it has to
    // be passed to reach the type and the grade.
    oArchive.ReadBool();
    EXPECT_EQ(oArchive.ReadShort(), 2);
    // Two across for one up is atan(2) = 1.107149, about 63.4 degrees from the vertical. Kept from
    // the horizontal it would be 0.463648. The tolerance allows for the six decimals given here.
    EXPECT_NEAR(oArchive.ReadDouble(), 1.107149, 5e-7);

    RefLineModelC oNext;
    ASSERT_TRUE(DefRefSlopePageControllerC::LoadStaticData(oNext));
    EXPECT_EQ(oNext.GetSlopeType(), 2);
    EXPECT_NEAR(oNext.GetHingeHzOffset(), 1.0, 1e-12);
}

TEST_F(ApplicationTest, TheGridKeepsItsTwoModesApart)
{
    // One mode on and the other off, each way round, so that neither can be read in the other's place.
    for (const auto& [nRowMode, nIdMode] : {std::pair{1, 0}, {0, 1}}) {
        // The items are added by hand because a bare model does not bring them along for this
        // test, and both the store and the load work on them.
        RefLineModelC oModel;
        for (const int nItem : {M::MI_GRID_NEXT_LINE_MODE, M::MI_GRID_POINTID_MODE})
            ASSERT_TRUE(oModel.AddItem(nItem, GUI::GModelC::VT_Short));
        ASSERT_TRUE(oModel.SetItemVal(M::MI_GRID_NEXT_LINE_MODE, nRowMode));
        ASSERT_TRUE(oModel.SetItemVal(M::MI_GRID_POINTID_MODE, nIdMode));
        ASSERT_TRUE(DefGridControllerC::StoreGridConfig(oModel));
        // Loading goes into a fresh model, so the values checked below cannot be left over from
        // the one that was stored.
        RefLineModelC oNext;
        for (const int nItem : {M::MI_GRID_NEXT_LINE_MODE, M::MI_GRID_POINTID_MODE})
            ASSERT_TRUE(oNext.AddItem(nItem, GUI::GModelC::VT_Short));
        ASSERT_TRUE(DefGridControllerC::LoadGridConfig(oNext));
        EXPECT_EQ(oNext.GetItemInt(M::MI_GRID_NEXT_LINE_MODE), nRowMode);
        EXPECT_EQ(oNext.GetItemInt(M::MI_GRID_POINTID_MODE), nIdMode);
    }
}

// Two rules are checked: the job's system must match the active one, and with a receiver the
// shared system must also be a local one. Each refusal gives a message of its own.
TEST_F(ApplicationTest, TheJobMustShareTheCoordinateSystemInUse)
{
    // Both in WGS84: a total station may work so, a receiver needs a local system.
    const auto oWgs84 = CVT::CoordinateSystemC::Wgs84();
    QAF::GetDataJob().SetCoordinateSystem(oWgs84);
    CVT::SetActiveSystem(oWgs84);
    EXPECT_TRUE(CheckCoordinateSystem());
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    EXPECT_FALSE(CheckCoordinateSystem());
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NoLocalSystem});

    const auto oUtm32 = CVT::CoordinateSystemC::Utm(32, CVT::HS_North);
    QAF::GetDataJob().SetCoordinateSystem(oUtm32);
    CVT::SetActiveSystem(oUtm32);
    // The receiver is still the active sensor here, so this shows that a shared UTM zone satisfies
    // the stricter of the two sensors.
    EXPECT_TRUE(CheckCoordinateSystem());
    // The job stays in zone 32 while zone 33 is in use, a mismatch that neither sensor may work
    // with.
    CVT::SetActiveSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    for (const SDI::MeasSysT eSensor : {SDI::MS_Gnss, SDI::MS_Tps}) {
        SDI::SystemStateC::Instance().SetActiveMeasSys(eSensor);
        EXPECT_FALSE(CheckCoordinateSystem());
        EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_OtherCoordSystem});
    }
    // The active system is shared by the whole program, so it is emptied again for the tests that
    // follow.
    CVT::SetActiveSystem({});
}

TEST_F(ApplicationTest, AReceiversPositionIsComparedWithTheLineInTheGridWithItsOrthometricHeight)
{
    // EGM96 puts the geoid 17.162 m above the ellipsoid at 0°, 0°; that point lies 333,978.557 m west of UTM 31's
    // central meridian, at easting 500000 less that times the scale 0.9996 less the meridian's convergence there.
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(31, CVT::HS_North);
    oSystem.oGeoidModel = CVT::GeoidModelC{"EGM96", "egm96_15.gtx"};
    CVT::SetActiveSystem(oSystem);
    // The position is on the ellipsoid at latitude 0 and longitude 0, with an ellipsoidal height
    // of 100.
    const SDI::PositionC oReceiver = SDI::PositionC::FromGeodetic(0.0, 0.0, 100.0);
    // The conversion is given no system and uses the active one, which is why that is set first.
    // The height becomes 100 - 17.162 = 82.838.
    const GMP::Point3DC oGeoid = ToMeasuredPoint(oReceiver);
    EXPECT_NEAR(oGeoid.GetX(), 166021.443, 0.002);
    EXPECT_NEAR(oGeoid.GetY(), 0.0, 0.002);
    EXPECT_NEAR(oGeoid.GetZ(), 100.0 - 17.162, 0.002);

    // Without a geoid the ellipsoidal height is no height on the line: the point keeps its plan position only.
    oSystem.oGeoidModel.reset();
    // The altered system has to be made active again before the next conversion can show the
    // missing geoid.
    CVT::SetActiveSystem(oSystem);
    const GMP::Point3DC oEllipsoid = ToMeasuredPoint(oReceiver);
    EXPECT_NEAR(oEllipsoid.GetX(), 166021.443, 0.002);
    // An undefined height is expected rather than 100, which would otherwise pass for a height
    // comparable with the line's.
    EXPECT_TRUE(IsUndefined(oEllipsoid.GetZ()));

    // A total station's grid position is taken as it is, and a position without a plan gives nothing.
    const GMP::Point3DC oGrid = ToMeasuredPoint(SDI::PositionC::FromEastNorth(1036.25, 2017.5, 50.75));
    EXPECT_DOUBLE_EQ(oGrid.GetX(), 1036.25);
    EXPECT_DOUBLE_EQ(oGrid.GetY(), 2017.5);
    EXPECT_DOUBLE_EQ(oGrid.GetZ(), 50.75);
    // A position with a height alone has no place in plan, so its easting comes back undefined
    // instead of as 0.
    EXPECT_TRUE(IsUndefined(ToMeasuredPoint(SDI::PositionC::FromHeight(50.75)).GetX()));
    CVT::SetActiveSystem({});
}

TEST_F(ApplicationTest, ADisplayMaskIsKeptForEachSensor)
{
    ConfigMaskC oTps(APPLICATION, ConfigMaskC::GetSensorSet(), true);
    EXPECT_TRUE(oTps.IsActive());
    EXPECT_EQ(oTps.GetName(), StringC(V_DEFAULT_MASK));
    EXPECT_EQ(oTps.GetItem(1), 50);
    oTps.SetName("Kerbs and gullies");
    // The name is cut to six characters, and the blank after "Kerbs" is the sixth, so it stays.
    EXPECT_EQ(oTps.GetName(), "Kerbs ");
    ASSERT_TRUE(oTps.SetItem(15, 321));
    // Item 15 is the last that can be set. Item 16 is refused and the mask is left as it was.
    EXPECT_FALSE(oTps.SetItem(16, 1));
    // Clears the assertions noted up to here, so that the refused item is not counted against the
    // test.
    TakeAssertions();
    ASSERT_TRUE(oTps.Store());
    // The total station's masks are set 10 of the archive, the receiver's set 11.
    EXPECT_TRUE(CPI::ConfigSetArchiveC(APPLICATION, 10).Load());
    EXPECT_FALSE(CPI::ConfigSetArchiveC(APPLICATION, 11).Load());

    // The sensor must be switched before the mask is built, because the set number is asked for
    // from the active sensor.
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    const ConfigMaskC oGnss(APPLICATION, ConfigMaskC::GetSensorSet(), true);
    EXPECT_EQ(oGnss.GetItem(1), 1);
    // The 321 stored for the total station does not appear here, so the receiver's mask has values
    // of its own.
    EXPECT_EQ(oGnss.GetItem(15), 0);
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps);
    const ConfigMaskC oAgain(APPLICATION, ConfigMaskC::GetSensorSet(), true);
    EXPECT_EQ(oAgain.GetName(), "Kerbs ");
    EXPECT_EQ(oAgain.GetItem(15), 321);
}

TEST_F(ApplicationTest, ATypedAntennaHeightMovesTheHeldPointAtOnce)
{
    // The pole's tip 30 along L1, where the line stands at 100.6, and 0.25 above it, occupied on the antenna height
    // of 2 that the receiver starts with. Raised to 2.2, the antenna puts the held point 0.2 lower: 0.05 above. The
    // screen says so as soon as the height is typed, and a store at that moment keeps both heights together.
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    SDI::SimulatedSiteC::Instance().Reset();
    // From the start of L1 the pole is 19.6 east and 22.8 north: 19.6 × 0.6 + 22.8 × 0.8 = 30
    // along, and 2 to the right. The line's height there is 100 + 30 × 0.02 = 100.6.
    SDI::SimulatedSiteC::Instance().SetPole(1019.6, 2022.8, 100.85);
    StartWith<GPS::GpsRefLineSurveyApplC>(62, {{m_oL1.GetUniqueId()}});
    ASSERT_EQ(Desktop().BuildScreen().strTitle, "Measure to line");
    // Events run on the queue's own clock, so the test moves it forward by hand, here before
    // occupying and again before stopping.
    UTL::EventQueueC::Advance(500);
    Press("Occupy");
    UTL::EventQueueC::Advance(1000);
    Press("Stop");
    EXPECT_EQ(Line("Height difference").strValue, "0.250");

    Set("Antenna height", "2.2");
    EXPECT_EQ(Line("Height difference").strValue, "0.050");
    Press("Store");
    DbSurveyResultAccessorC oRecord;
    oRecord.Attach(ODM::FindPoint(QAF::GetMeasJob(), "GPS0001"));
    // The stored height is 100.85 - 0.2 = 100.65, and the difference beside it is 100.65 - 100.6 =
    // 0.05. A record mixing old and new antenna heights would fail one of the two.
    EXPECT_NEAR(oRecord.GetSAOOrthoHeight(), 100.65, 1e-6);
    EXPECT_NEAR(oRecord.GetSAODeltaHt(), 0.05, 1e-6);
    // The application is still running after the store, so it is closed here before the fixture
    // goes.
    Desktop().Shutdown();
}

} // namespace
} // namespace REF

namespace REF {
namespace {

// Checks by address, not by value, that the models of an application refer to one another and to
// the same settings objects, since equal copies would drift apart after a change.
TEST_F(ApplicationTest, EachApplicationHoldsItsOwnMeasuringModelOnItsSensorsSettings)
{
    const MeasureApplC oMeasure;
    ASSERT_NE(oMeasure.GetSurveyModel(), nullptr);
    EXPECT_EQ(oMeasure.GetStakeoutModel(), nullptr);
    EXPECT_EQ(oMeasure.GetSurveyModel()->GetRefLineModel(), &oMeasure.GetRefLineModel());
    EXPECT_EQ(oMeasure.GetSurveyModel()->GetSensorConfigModel(), &oMeasure.GetSensorConfigModel());
    const StakeApplC oStake;
    ASSERT_NE(oStake.GetStakeoutModel(), nullptr);
    EXPECT_EQ(oStake.GetSurveyModel(), nullptr);
    // The stakeout's part reads the same settings as the line's.
    EXPECT_EQ(&oStake.GetStakeoutModel()->GetConfigModel(), &oStake.GetConfig().GetStakeConfig());
    EXPECT_EQ(oStake.GetConfig().GetStakeConfig().GetSetNumber(), 0);
    EXPECT_EQ(oStake.GetConfig().GetStakeConfig().GetApplicationId(), APPLICATION);

    // On the other sensor's settings the model is still made, on settings of its own.
    const UTL::RefPtrC<TPS::ConfigModelC> poTps(new TPS::ConfigModelC);
    // The line model is built on the total station's settings and then given to a receiver's
    // stakeout model, which makes the mismatch tested below.
    const UTL::RefPtrC<RefLineModelC> poModel(new RefLineModelC(UTL::RefPtrC<GUI::ModelC>(poTps.get())));
    const UTL::RefPtrC<GUI::ModelC> poGnss(new GPS::RefGpsStakeoutModelC(poModel.get()));
    // The mismatch is reported by exactly one assertion. Taking it here also keeps it from
    // counting as an unexpected one.
    EXPECT_EQ(TakeAssertions().size(), 1U);
    auto* poStakeout = dynamic_cast<GPS::RefGpsStakeoutModelC*>(poGnss.get());
    ASSERT_NE(poStakeout, nullptr);
    EXPECT_EQ(poStakeout->GetSensorConfigModel(), nullptr);
    // Drops whatever the question for the sensor's settings has raised, as that is not what this
    // test is about.
    TakeAssertions();
    // The cast gives the address of the stakeout's part within the total station's settings, so
    // that like is compared with like.
    EXPECT_NE(&poStakeout->GetConfigModel(), static_cast<STO::ConfigModelC*>(poTps.get()));
}

} // namespace
} // namespace REF

namespace REF {
namespace {

/// Whether the information page shows the line with this caption greyed; empty when it has none.
std::optional<bool> IsGreyed(InfoDialogC& oPage, const StringC& strCaption)
{
    // Looks for the caption and returns the state of the first control that carries it. An empty
    // result equals neither true nor false, so a missing line fails a comparison either way
    // instead of passing as not greyed.
    for (GUI::BaseCtrlC* poCtrl : oPage.GetCtrls()) {
        GUI::ScreenControlC oShown;
        poCtrl->Describe(oShown);
        if (poCtrl->GetLabel() == strCaption)
            return oShown.eAccess == GUI::ScreenControlC::CA_Disabled;
    }
    return std::nullopt;
}

TEST_F(ApplicationTest, TheInformationPageGreysItsChainagesWhilePlacesAreDistances)
{
    const MeasureApplC oMeasure;
    RefLineConfigC& oConfig = oMeasure.GetConfig();
    oConfig.SetTask(TSK_MEAS_TO_LINE);
    // The chainage of the measured point on the first line, its distance along on the second.
    const auto fnIndexOf = [&](int nItem) {
        ConfigModelC::InfoDescriptionC oDescription{};
        bool bActive = false;
        for (unsigned unIndex = 0; unIndex < oConfig.GetInfoDescriptionCount(); ++unIndex)
            if (oConfig.GetInfoDescription(unIndex, oDescription, bActive) && bActive &&
                oDescription.eItemType == ConfigModelC::IT_USER_TYPE && oDescription.usItemId == nItem)
                return unIndex;
        ADD_FAILURE() << "no description of item " << nItem;
        // The failure is already noted, so index 0 merely lets the function return.
        return 0U;
    };
    ASSERT_TRUE(oConfig.SetInfoPageLineDescription(0, fnIndexOf(M::MI_CHAINAGE)));
    ASSERT_TRUE(oConfig.SetInfoPageLineDescription(1, fnIndexOf(M::MI_DIST_ALONG_LINE)));
    for (const int eChainUse : {ConfigModelC::NO, ConfigModelC::YES}) {
        oConfig.SetChainUse(eChainUse);
        // A new page is built for each setting, so that it shows the chainage use just set and
        // nothing from the pass before.
        InfoDialogC oPage(oMeasure.GetRefLineModel(), *oMeasure.GetSurveyModel());
        // The controls must exist before they are searched, or every caption would seem to be
        // missing.
        oPage.EnsureCtrls();
        EXPECT_EQ(IsGreyed(oPage, StringC(P_CHAINAGE)), eChainUse == ConfigModelC::NO);
        // The distance along stays available in both passes, which shows that the greying follows
        // the chainage item and not the page as a whole.
        EXPECT_EQ(IsGreyed(oPage, StringC(P_DIST_ALONG)), false);
    }
}

} // namespace
} // namespace REF
