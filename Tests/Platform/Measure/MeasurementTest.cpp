/*
 * Exercises total station and satellite measuring against a simulated site, from the request to
 * the records in the job. A distance request returns before anything is measured; the test then
 * advances the event queue, and that brings updates, events and stores to the object under test.
 * The order is therefore request, advance, check. What the hooks did is read from the probe's log,
 * live values from the survey model, and stored results from the job database. Site, sensor,
 * receiver and active coordinate system are reached through global access, so a test must set them
 * before the measurement they are to affect.
 */
#include "Measure/QTF_Measurement.hpp"

#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_SurveyRecords.hpp"
#include "Measure/QGF_Measurement.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "ODM_GenericResult.hpp"
#include "ODM_Survey.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_SimulatedSite.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"
#include "UTL_Clock.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UTL::EventQueueC;

/// Logs its hooks, but for the streamed angles.
class ProbeC : public QTF::MeasurementC {
public:
    ProbeC() { ActivateMeasurement(); }

    // Hands out the log and leaves it empty, so each check covers only what came since the
    // previous call.
    std::vector<std::string> TakeLog() { return std::exchange(m_astrLog, {}); }

    // The whole store step of the probe. A test that replaces it decides whether a point is
    // written at all, and its return value is what Store() reports.
    std::function<bool()> m_fnStore = [this] { return StorePoint(); };
    // Counts angle updates too, which the log leaves out; only this shows that no update of either
    // kind came through.
    int m_nUpdates = 0;

protected:
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override
    {
        ++m_nUpdates;
        // How many angle updates arrive depends on how far the queue is advanced. Logged, they
        // would make the exact sequences checked below depend on timing.
        if (TPI::Sensor()->GetMeasurement(nHandle)->HasDistance())
            m_astrLog.push_back("update");
        // The override only listens: the base class must still get the update, angles included, or
        // the probe would cut it off from its own measurements.
        MeasurementC::OnMeasUpdate(nHandle);
    }

    void OnMeasurementEvent(MeasEventT eEvent) override
    {
        // Anything other than running or completed is logged as "failed", so a new kind of event
        // would show up under that word.
        m_astrLog.push_back(eEvent == ME_Running ? "running" : eEvent == ME_Completed ? "completed" : "failed");
    }

    bool Store() override
    {
        m_astrLog.push_back("store");
        return m_fnStore();
    }

    void OnTargetPointMeasFinished(MeasStatusT eStatus) override
    {
        // Checked wherever a probe finishes a target point: the object must already be free when
        // the hook runs, so that a new request could be made from here.
        EXPECT_FALSE(IsBusy());
        m_astrLog.push_back("done " + std::to_string(eStatus));
    }

    void OnMeasurementEnded() override { m_astrLog.push_back("ended"); }

private:
    std::vector<std::string> m_astrLog;
};

// Members are built in the order declared, so the data directory exists before the platform starts
// and is removed only after the platform has gone. The site is a shared instance that outlives a
// test; the constructor resets it once the members stand, so a pole or fault set earlier does not
// carry over.
class MeasurementTest : public testing::Test {
protected:
    MeasurementTest() { m_oSite.Reset(); }

    TST::DataDirectoryC m_oDirectory;
    QAF::PlatformC m_oPlatform;
    SDI::SimulatedSiteC& m_oSite = SDI::SimulatedSiteC::Instance();
};

TEST_F(MeasurementTest, HooksComeInOrderAndOnlyAStoreIsFinished)
{
    ProbeC oProbe;
    oProbe.MeasureAndStore();
    // Still empty: the request by itself calls no hook, not even "running".
    EXPECT_THAT(oProbe.TakeLog(), IsEmpty());
    EventQueueC::Advance(500);
    EXPECT_THAT(oProbe.TakeLog(), ElementsAre("running", "update", "completed", "store", "done 0", "ended"));

    // The step list ends without a store, so the distance completes but neither "store" nor "done"
    // may follow.
    oProbe.MeasTargetPoint({ProbeC::STEP_TurnFace2, ProbeC::STEP_Distance, ProbeC::STEP_End}, 1.0, 1.5);
    EventQueueC::Advance(500);
    EXPECT_THAT(oProbe.TakeLog(), ElementsAre("running", "update", "completed", "ended"));
    EXPECT_EQ(oProbe.GetSurveyModel()->GetMeasurement().eFace, SDI::TPSMeasDataC::FK_Face2);
    // The station is at (1000, 2000) and the pole at (1010, 2010), 14.14 m off in plan at an angle
    // of pi/4. Had the angle turned to, Hz 1.0, been used with that distance, east would be 1000 +
    // 14.14 * sin(1.0) = 1011.9; 1010.0 shows that the angles belong to the prism.
    EXPECT_NEAR(oProbe.GetSurveyModel()->GetPosition().dEast, 1010.0, 1e-9);
}

TEST_F(MeasurementTest, AHorizontalTurnInFaceTwoKeepsTheTilt)
{
    // The telescope reads V 1.4 as face 1 would; turned to Hz 1 in face 2 it reads Hz 1 + pi and V 2 pi - 1.4.
    ProbeC oProbe;
    m_oSite.PointTelescope(0.5, 2.0 * MAT::PI - 1.4);
    // An undefined second angle asks for a turn in Hz alone. The telescope is already in face 2,
    // so V has to stay at 4.883 and must not be mirrored back to 1.4.
    oProbe.MeasTargetPoint({ProbeC::STEP_TurnFace2, ProbeC::STEP_End}, 1.0, UNDEFINED);
    EventQueueC::Advance(5000);
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    EXPECT_NEAR(oAngles.dHz, 1.0 + MAT::PI, 1e-9);
    EXPECT_NEAR(oAngles.dV, 2.0 * MAT::PI - 1.4, 1e-9);

    // Due north with a tilt is a turn all the same.
    oProbe.MeasTargetPoint({ProbeC::STEP_TurnFace1, ProbeC::STEP_End}, 0.0, 1.5);
    EventQueueC::Advance(5000);
    // North may read as 0 or as a hair under 2 pi. The remainder brings 6.283185 back to about 0,
    // where a plain comparison would be a full circle out.
    EXPECT_NEAR(std::remainder(TPI::Sensor()->GetAngles().dHz, 2.0 * MAT::PI), 0.0, 1e-9);
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dV, 1.5, 1e-9);

    // Turned and stored at once, the angles stored are those where the turn ended.
    std::optional<SDI::TPSMeasDataC> oStored;
    // Only captures the measurement and reports success, so no distance is needed and no point is
    // written.
    oProbe.m_fnStore = [&] {
        oStored = oProbe.GetSurveyModel()->GetMeasurement();
        return true;
    };
    oProbe.MeasTargetPoint({ProbeC::STEP_TurnFace1, ProbeC::STEP_Store}, 2.0, 1.3);
    EventQueueC::Advance(5000);
    ASSERT_TRUE(oStored);
    EXPECT_NEAR(oStored->dHz, 2.0, 1e-9);
    EXPECT_NEAR(oStored->dV, 1.3, 1e-9);
}

// The first object is displaced after 100, the second stopped after another 100, both before a
// distance can arrive. A dropped request ends silently: no "failed", "done" or "ended" follows
// "running", even with 1000 more on the queue.
TEST_F(MeasurementTest, StopOrAnotherObjectDropsTheRequest)
{
    ProbeC oFirst;
    ProbeC oSecond;
    oFirst.MeasureAndStore();
    EventQueueC::Advance(100);
    oSecond.MeasureAndStore();
    EventQueueC::Advance(100);
    oSecond.StopMeasurement();
    EventQueueC::Advance(1000);
    EXPECT_THAT(oFirst.TakeLog(), ElementsAre("running"));
    EXPECT_THAT(oSecond.TakeLog(), ElementsAre("running"));
    EXPECT_FALSE(oFirst.IsBusy());
}

TEST_F(MeasurementTest, ContinuousMeasuringTracksEvenWhereTheModeAverages)
{
    SDI::TargetSettingsC oAveraging = TPI::Sensor()->GetMeasConfig();
    oAveraging.eEdmMode = SDI::TargetSettingsC::EM_Averaging;
    // Asserted, because tracking would prove nothing below if the averaging mode had not been
    // accepted.
    ASSERT_TRUE(TPI::Sensor()->SetMeasConfig(oAveraging));

    ProbeC oProbe;
    ASSERT_TRUE(oProbe.StartContinuous());
    EventQueueC::Advance(500);
    EXPECT_TRUE(oProbe.IsTracking());
    EXPECT_EQ(oProbe.GetMeasState(), ProbeC::MS_Measuring);
    oProbe.StopMeasurement();
    // A distance measured after it is taken in the instrument's mode again.
    ASSERT_TRUE(oProbe.StartDist());
    EventQueueC::Advance(500);
    EXPECT_FALSE(oProbe.IsTracking());
    oProbe.StopMeasurement();
}

// Trace: RunStore() calls the store without a distance, which requests one and returns true; the
// queue then delivers the distance, and the store runs a second time and writes the point. Only
// that second run is followed by "done 0".
TEST_F(MeasurementTest, StoreMayFetchItsDistanceAndIsNeverReentered)
{
    ProbeC oProbe;
    oProbe.m_fnStore = [&] {
        // True on the second pass only, and this ends the cycle of storing and measuring.
        if (oProbe.HasDistance())
            return oProbe.StorePoint();
        oProbe.MeasureAndStore();
        // As a message would.
        const int nUpdates = oProbe.m_nUpdates;
        // Runs the event queue while the store is still on the call stack, for twice the time the
        // other tests give a distance to complete.
        EventQueueC::Advance(1000);
        // An unchanged count means that neither angles nor a distance reached the probe in the
        // middle of its store. The requested measurement has to wait until the store returns.
        EXPECT_EQ(oProbe.m_nUpdates, nUpdates);
        return true;
    };
    oProbe.RunStore();
    EventQueueC::Advance(500);
    EXPECT_THAT(oProbe.TakeLog(), ElementsAre("store", "running", "update", "completed", "store", "done 0", "ended"));
}

TEST_F(MeasurementTest, AnErrorHandlerCanRetry)
{
    struct RetryOnceC : QTF::MeasErrorHandlerC {
        AnswerT HandleError(int nCode, KindT, int) override
        {
            anCodes.push_back(nCode);
            // The code is added before the count is looked at, so the first error sees a size of 1
            // and is retried, the second sees 2 and is left unhandled.
            return anCodes.size() == 1 ? EA_Retry : EA_NotHandled;
        }
        std::vector<int> anCodes;
    } oHandler;
    oHandler.SwitchOn();

    ProbeC oProbe;
    m_oSite.SetFault(SDI::SimulatedSiteC::FT_NoPrism);
    oProbe.MeasureAndStore();
    EventQueueC::Advance(1000);
    // The fault stays set, so the retry meets the same error, and the handler is asked again
    // rather than the retry being assumed to work.
    EXPECT_THAT(oHandler.anCodes, ElementsAre(TPI::ERR_NoPrism, TPI::ERR_NoPrism));
    // The first error leaves no "failed", since the handler took it; "running" simply comes again.
    // After the second the request ends with status 1 and no store is tried.
    EXPECT_THAT(oProbe.TakeLog(), ElementsAre("running", "running", "failed", "done 1", "ended"));
}

TEST_F(MeasurementTest, AHeldDistanceFollowsTheAnglesUnlessToldNotTo)
{
    ProbeC oProbe;
    // At this height the sight is level, so the slope distance equals the plan distance: 10 m due
    // north of the station.
    m_oSite.SetPole(1000.0, 2010.0, 101.5);
    oProbe.StartDist();
    EventQueueC::Advance(500);
    const std::uint64_t nStatements = ODM::GetStatementCount();

    m_oSite.SetPole(1050.0, 2000.0, 101.5);
    EventQueueC::Advance(500);
    // The pole is now 50 m due east, but the distance held is still 10 m: 1000 + 10 = 1010. A
    // fresh distance would give 1050.
    EXPECT_NEAR(oProbe.GetSurveyModel()->GetPosition().dEast, 1010.0, 1e-9);

    oProbe.SetUpdateOnlyWithDistance(true);
    m_oSite.SetPole(950.0, 2000.0, 101.5);
    EventQueueC::Advance(500);
    // Due west the held distance would give 990 if the angles were still followed; the position
    // stays where it was.
    EXPECT_NEAR(oProbe.GetSurveyModel()->GetPosition().dEast, 1010.0, 1e-9);
    // Following the angles runs with each update, so it must not touch the database: the statement
    // count is the one from before the pole moved.
    EXPECT_EQ(ODM::GetStatementCount(), nStatements);
}

TEST_F(MeasurementTest, APointIsStoredWithItsRecordsOrNotAtAll)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    ProbeC oProbe;
    oProbe.StartDist();
    EventQueueC::Advance(500);
    // The callback can refuse the point from within the store. Everything written up to then has
    // to be taken back, the setup included, or the job would not be empty.
    EXPECT_FALSE(oProbe.StorePoint([](const ODM::PointRefC&) { return false; }));
    EXPECT_TRUE(oJob.IsEmpty());

    ASSERT_TRUE(oProbe.StorePoint());
    oProbe.MeasureAndStore();
    EventQueueC::Advance(500);
    // Two points were stored from one station, and the second reuses the setup record of the
    // first.
    EXPECT_EQ(oJob.SelectAll<ODM::SetupRefC>().GetCount(), 1U);
    const ODM::DbMeasurementC oRecord = ODM::SelectMeasurements(ODM::FindLastPoint(oJob)).GetFirst().Get();
    EXPECT_EQ(oRecord.oPoint.GetName(), "TPS0002");
    EXPECT_EQ(oRecord.oSetup.Get().oStation.GetName(), "STN1");
    EXPECT_TRUE(oRecord.oCalibration && oRecord.oCorrection);
    // The prism is 10 m east, 10 m north and 1.5 m in height from the instrument: 100 + 100 + 2.25
    // = 202.25, a slope distance of about 14.22 m.
    EXPECT_NEAR(oRecord.oData.dSlopeDist, std::sqrt(202.25), 1e-9);

    // A store that fails after that leaves the last point stored as it was.
    oProbe.StartDist();
    EventQueueC::Advance(500);
    EXPECT_FALSE(oProbe.StorePoint([](const ODM::PointRefC&) { return false; }));
    EXPECT_EQ(oProbe.GetMeasResult().GetStoredPoint(), oRecord.oPoint);

    // Told to keep the id, as for a point measured again, the store leaves the next one where it was.
    oProbe.m_fnStore = [&oProbe] {
        // The name is checked before anything is written, and the store is finished only once the
        // records are in. A failure at either stage leaves the id and the last stored point alone.
        if (!oProbe.CheckPointId() || !oProbe.GetMeasResult().Store({}))
            return false;
        oProbe.FinishStore(false);
        return true;
    };
    oProbe.MeasureAndStore();
    EventQueueC::Advance(500);
    // The last point before was TPS0002, so the refused store in between used up no number.
    EXPECT_EQ(ODM::FindLastPoint(oJob).GetName(), "TPS0003");
    EXPECT_EQ(oProbe.GetSurveyModel()->GetPointId(), "TPS0003");
}

// Keying a height must replace both the value and its kind. If only the value changed, 1.7 would
// be stored as a computed height.
TEST_F(MeasurementTest, AReflectorHeightKeyedAfterAComputedOneIsStoredAsKeyed)
{
    SDI::TargetSettingsC oComputed = TPI::Sensor()->GetMeasConfig();
    oComputed.dReflectorHeight = 0.0;
    oComputed.eReflectorHeightKind = SDI::TargetSettingsC::RH_Computed;
    ASSERT_TRUE(TPI::Sensor()->SetMeasConfig(oComputed));

    ProbeC oProbe;
    oProbe.GetSurveyModel()->SetTargetHeight(1.7);
    oProbe.MeasureAndStore();
    EventQueueC::Advance(500);
    const ODM::DbMeasurementC oRecord = ODM::SelectMeasurements(ODM::FindLastPoint(QAF::GetMeasJob())).GetFirst().Get();
    EXPECT_DOUBLE_EQ(oRecord.oData.dReflectorHeight, 1.7);
    EXPECT_EQ(oRecord.oData.eReflectorHeightKind, SDI::TargetSettingsC::RH_Keyed);
}

TEST_F(MeasurementTest, ASetUpOnTheSameMarkAtAnotherHeightKeepsEachStationsHeight)
{
    // STN1 at 10 m, then on the same plan position at 10.5 m, then at 10 m again.
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    SDI::SetupDataC oSetup;
    oSetup.strStationId = "STN1";
    std::vector<ODM::PointRefC> aoStations;
    // One setup structure serves all three rounds, so the height is the only thing that differs
    // between them.
    for (const double dHeight : {10.0, 10.5, 10.0}) {
        oSetup.oStation = SDI::PositionC::FromEastNorth(100.0, 200.0, dHeight);
        aoStations.push_back(QAF::AddSetup(oJob, oSetup).Get().oStation);
    }
    // A station is matched by its height as well as by id and plan position. If the 10.5 m setup
    // took over the existing point, it would shift the height under the setup made at 10 m.
    EXPECT_NE(aoStations[1], aoStations[0]);
    EXPECT_DOUBLE_EQ(aoStations[1].GetPosition().dHeight, 10.5);
    EXPECT_EQ(aoStations[2], aoStations[0]);
}

TEST_F(MeasurementTest, APointStoredLaterKeepsTheTimeItWasMeasuredAndNeedsAName)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    ProbeC oProbe;
    oProbe.StartDist();
    EventQueueC::Advance(500);
    oProbe.GetSurveyModel()->SetPointId("   ");
    // A name of blanks alone counts as no name. The refusal keeps the distance, so the point can
    // be stored later under "P1" without measuring again.
    EXPECT_FALSE(oProbe.StorePoint());
    EXPECT_TRUE(oJob.IsEmpty());

    const double dMeasured = UTL::ClockC::Now();
    oProbe.GetMeasResult().SetTime(dMeasured);
    EventQueueC::Advance(120000);
    // Without this the time check would pass even if the store took its own time, as both times
    // would be equal.
    ASSERT_GT(UTL::ClockC::Now(), dMeasured);
    oProbe.GetSurveyModel()->SetPointId("P1");
    ASSERT_TRUE(oProbe.StorePoint());
    EXPECT_DOUBLE_EQ(oProbe.GetMeasResult().GetStoredPoint().GetSummary().dTime, dMeasured);
    // The next point, given no time of its own, takes the time it is stored at, not that of the last.
    EventQueueC::Advance(120000);
    const double dNext = UTL::ClockC::Now();
    oProbe.StartDist();
    EventQueueC::Advance(500);
    ASSERT_TRUE(oProbe.StorePoint());
    // The time given by hand serves one point only; kept, it would date this one before dNext.
    EXPECT_GE(oProbe.GetMeasResult().GetStoredPoint().GetSummary().dTime, dNext);
}

TEST_F(MeasurementTest, APointGoesUnderTheApplicationRecordOnlyInItsOwnJob)
{
    ProbeC oProbe;
    const ODM::ApplicationRefC oRecord = oProbe.CreateApplicationRecord("Survey", 1, 40012, "2.1");
    ASSERT_TRUE(oRecord);
    const ODM::DbApplicationC oStored = oRecord.Get();
    EXPECT_EQ(oStored.strName, "Survey");
    EXPECT_EQ(oStored.nNumber, 1);
    EXPECT_EQ(oStored.nConfigId, 40012U);
    EXPECT_EQ(oStored.strVersion, "2.1");
    EXPECT_EQ(oStored.eSensor, SDI::SENSOR_Tps);
    oProbe.StartDist();
    EventQueueC::Advance(500);
    ASSERT_TRUE(oProbe.StorePoint());
    // The record lives in the job that was current when it was created, and this point goes into
    // the same one.
    EXPECT_EQ(oProbe.GetMeasResult().GetStoredPoint().Get().oApplication, oRecord);

    // The surveyor goes on to another job: its points take no link into the first.
    ODM::DbJobC oOther;
    oOther.strName = "Other";
    oOther.eSubKind = ODM::DbJobC::JSK_Survey;
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(QAF::CreateJob(CPI::MD_Local, oOther),
                                                             QAF::AppSystemInfoC::JM_MeasJob));
    oProbe.StartDist();
    EventQueueC::Advance(500);
    ASSERT_TRUE(oProbe.StorePoint());
    const ODM::PointRefC oPoint = oProbe.GetMeasResult().GetStoredPoint();
    // Makes sure the point went into the new job. In the first one, a missing link would mean
    // something else altogether.
    ASSERT_EQ(oPoint.GetDatabase().GetFile(), QAF::GetMeasJob().GetFile());
    // The probe is the one that created the record, and it is not told of the change of job. The
    // store has to notice that the record belongs to another database and leave the link empty.
    EXPECT_FALSE(oPoint.Get().oApplication);
}

TEST_F(MeasurementTest, GenericResultsGoWithTheNextPointOnly)
{
    ProbeC oProbe;
    oProbe.GetSurveyModel()->GetResultContainer().Set("StakeDifferences", "_DeltaEast", ODM::DbValueC(0.25));
    oProbe.MeasureAndStore();
    EventQueueC::Advance(500);
    const ODM::PointRefC oFirst = oProbe.GetMeasResult().GetStoredPoint();
    EXPECT_TRUE(oFirst.GetGenericResult().HasTable("StakeDifferences"));
    oProbe.MeasureAndStore();
    EventQueueC::Advance(500);
    const ODM::PointRefC oSecond = oProbe.GetMeasResult().GetStoredPoint();
    // Guards the last check: the empty result must belong to a new point, not to a first point
    // that lost its results.
    ASSERT_NE(oSecond.GetName(), oFirst.GetName());
    EXPECT_TRUE(oSecond.GetGenericResult().IsEmpty());
}

TEST_F(MeasurementTest, AnOccupationStoresItsMeanWithTheBaseStation)
{
    QGF::MeasurementC oGnss;
    oGnss.ActivateMeasurement();
    EventQueueC::Advance(100);
    ASSERT_TRUE(oGnss.StartOccupation());
    EXPECT_FALSE(oGnss.GetSurveyModel()->IsPositionHeld());
    EventQueueC::Advance(600);
    // Three positions were taken at (1010, 2010, 100) and one will be taken here. The mean is 1010
    // + 0.04 / 4 = 1010.01 east and 100 + 0.08 / 4 = 100.02 in height.
    m_oSite.SetPole(1010.04, 2010.0, 100.08);
    EventQueueC::Advance(200);
    ASSERT_TRUE(oGnss.StopOccupation());
    // The occupation's mean is held until it is stored.
    EXPECT_TRUE(oGnss.GetSurveyModel()->IsPositionHeld());
    ASSERT_TRUE(oGnss.StorePoint());
    EXPECT_FALSE(oGnss.GetSurveyModel()->IsPositionHeld());

    const ODM::PointRefC oPoint = oGnss.GetMeasResult().GetStoredPoint();
    // The mean is stored as a geodetic position; the grid values checked next are converted from
    // it.
    EXPECT_EQ(oPoint.GetPosition().eDatum, SDI::DT_Wgs84);
    EXPECT_EQ(oPoint.GetClass(), ODM::PC_Measured);
    EXPECT_NEAR(oPoint.GetGridPosition().dEast, 1010.01, 1e-6);
    EXPECT_NEAR(oPoint.GetGridPosition().GetHeight(), 100.02, 1e-6);
    const ODM::DbReferenceStationC oBase = ODM::FindReferenceStation(ODM::FindGnssObservation(oPoint)).Get();
    EXPECT_EQ(oBase.oPoint.GetName(), "BASE1");
    // The simulated base stands 1.5 above its mark.
    EXPECT_DOUBLE_EQ(oBase.dAntennaHeight, 1.5);
}

/// The antenna is raised from 2.0 to 2.4 while the position is taken, on a pole whose foot stays at height 100: each
/// position is reduced by the height it was taken with, and the mean stays on the ground.
TEST_F(MeasurementTest, AnOccupationKeepsTheAntennaHeightItEndsWith)
{
    QGF::MeasurementC oGnss;
    oGnss.ActivateMeasurement();
    EventQueueC::Advance(100);
    ASSERT_TRUE(oGnss.StartOccupation());
    EventQueueC::Advance(600);
    SDI::Receiver()->SetAntenna({.dHeight = 2.4, .eReference = SDI::AntennaHeightC::AR_Mount});
    EventQueueC::Advance(200);
    ASSERT_TRUE(oGnss.StopOccupation());
    ASSERT_TRUE(oGnss.StorePoint());
    const ODM::PointRefC oPoint = oGnss.GetMeasResult().GetStoredPoint();
    // Three positions at 102.0 less 2.0 and one at 102.4 less 2.4 each give 100. Reducing all four
    // by the final height would give (3 * 99.6 + 100) / 4 = 99.7, and by the first one 100.1.
    EXPECT_NEAR(oPoint.GetGridPosition().GetHeight(), 100.0, 1e-6);
    const SDI::GnssObservationC oObservation = ODM::FindGnssObservation(oPoint).Get().oData;
    ASSERT_TRUE(oObservation.oAntenna);
    EXPECT_DOUBLE_EQ(oObservation.oAntenna->dHeight, 2.4);
}

/// Taken with the antenna 2.0 above its mount, whose phase centre lies 0.1 higher, the position is held; then the
/// height is keyed again as 2.5 to the phase centre, which is 2.4 to the mount: the point goes 0.4 lower.
TEST_F(MeasurementTest, AHeightKeyedToAnotherReferenceAfterTheOccupationMovesThePointByWhatItChanged)
{
    SDI::Receiver()->SetAntenna(
        {.dHeight = 2.0, .eReference = SDI::AntennaHeightC::AR_Mount, .dPhaseCentreOffset = 0.1});
    QGF::MeasurementC oGnss;
    oGnss.ActivateMeasurement();
    EventQueueC::Advance(100);
    ASSERT_TRUE(oGnss.StartOccupation());
    EventQueueC::Advance(800);
    ASSERT_TRUE(oGnss.StopOccupation());
    // The mean is already held, so the new height can only act when the point is stored.
    SDI::Receiver()->SetAntenna(
        {.dHeight = 2.5, .eReference = SDI::AntennaHeightC::AR_PhaseCentre, .dPhaseCentreOffset = 0.1});
    ASSERT_TRUE(oGnss.StorePoint());
    // Both heights must be brought to one reference first: 2.4 - 2.0 = 0.4 at the mount, so 99.6.
    // Subtracting the keyed numbers, 2.5 - 2.0, would put the point at 99.5.
    EXPECT_NEAR(oGnss.GetMeasResult().GetStoredPoint().GetGridPosition().GetHeight(), 99.6, 1e-6);
}

/// Three positions at the start, then one 0.04 east, 0.08 north and 0.08 higher, which has no height and no
/// corrections.
TEST_F(MeasurementTest, AnOccupationAveragesWhatEachPositionHasAndKeepsTheWorstQuality)
{
    QGF::MeasurementC oGnss;
    oGnss.ActivateMeasurement();
    EventQueueC::Advance(100);
    const double dCorrectedRms = SDI::Receiver()->GetFix().oPosition.oQuality.dRms;
    ASSERT_TRUE(oGnss.StartOccupation());
    EventQueueC::Advance(600);
    m_oSite.SetPole(1010.04, 2010.08, 100.08);
    // Set after the first three positions, so only the fourth goes without height and corrections.
    m_oSite.SetFault(SDI::SimulatedSiteC::FT_NoHeight);
    SDI::Receiver()->SetCorrectionsOn(false);
    EventQueueC::Advance(200);
    const double dUncorrectedRms = SDI::Receiver()->GetFix().oPosition.oQuality.dRms;
    // The two qualities must differ, or the check of the worst one below could not tell it from
    // the first.
    ASSERT_GT(dUncorrectedRms, dCorrectedRms);
    ASSERT_TRUE(oGnss.StopOccupation());
    m_oSite.SetFault(SDI::SimulatedSiteC::FT_None);
    ASSERT_TRUE(oGnss.StorePoint());

    const ODM::PointRefC oPoint = oGnss.GetMeasResult().GetStoredPoint();
    EXPECT_NEAR(oPoint.GetGridPosition().dEast, 1010.01, 1e-6);
    EXPECT_NEAR(oPoint.GetGridPosition().dNorth, 2010.02, 1e-6);
    // Each component is divided by the positions that have it: plan by four, height by three.
    // Counting the fourth height would give 100.02.
    EXPECT_NEAR(oPoint.GetGridPosition().GetHeight(), 100.0, 1e-6);
    EXPECT_DOUBLE_EQ(oPoint.GetPosition().oQuality.dRms, dUncorrectedRms);
    // A position without corrections makes the mean navigated, below a measured point of its name.
    EXPECT_EQ(oPoint.GetClass(), ODM::PC_Navigated);
}

/// On a grid laid beside the 180th meridian, three positions 0.03 west of it and one 0.09 east average to a point on
/// it.
TEST_F(MeasurementTest, AnOccupationAcrossTheDateLineAveragesOnTheSpot)
{
    // The origin lies 1e-4 rad west of the meridian, about 600 m at this latitude, so grid
    // coordinates run on without a jump where the longitude changes sign.
    const CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::LocalAt(-0.3, MAT::PI - 1e-4);
    CVT::SetActiveSystem(oSystem);
    QAF::GetMeasJob().SetCoordinateSystem(oSystem);
    const SDI::PositionC oMeridian = SDI::ToGrid(SDI::PositionC::FromGeodetic(-0.3, MAT::PI, 100.0));
    m_oSite.SetPole(oMeridian.dEast - 0.03, oMeridian.dNorth, 100.0);

    QGF::MeasurementC oGnss;
    oGnss.ActivateMeasurement();
    EventQueueC::Advance(100);
    ASSERT_TRUE(oGnss.StartOccupation());
    EventQueueC::Advance(600);
    // The offsets cancel: (3 * -0.03 + 0.09) / 4 = 0. The longitudes do not average so simply:
    // three lie just below pi and one just above -pi, so their plain mean would be about pi / 2, a
    // quarter of the globe away.
    m_oSite.SetPole(oMeridian.dEast + 0.09, oMeridian.dNorth, 100.0);
    EventQueueC::Advance(200);
    ASSERT_TRUE(oGnss.StopOccupation());
    ASSERT_TRUE(oGnss.StorePoint());
    const SDI::PositionC oMean = oGnss.GetMeasResult().GetStoredPoint().GetGridPosition();
    // Comes after the grid position is fetched, which is to be in the local grid, and before the
    // checks, so that the tests after this one do not start with that grid.
    CVT::SetActiveSystem({});
    EXPECT_NEAR(oMean.dEast, oMeridian.dEast, 1e-4);
    EXPECT_NEAR(oMean.dNorth, oMeridian.dNorth, 1e-4);
}

TEST_F(MeasurementTest, ModelsShareAfterAnyNumberOfChanges)
{
    const UTL::RefPtrC<QAF::SurveyModelC> poTps = new QTF::SurveyModelC;
    const UTL::RefPtrC<QAF::SurveyModelC> poGnss = new QGF::SurveyModelC;
    int nStored = 0;
    OBS::ObserverC oObserver([&](int nCode, int) { nStored += nCode == QAF::SurveyModelC::EV_PointStored; });
    // Attached to the first model before any sharing, so the event raised through the other model
    // has to find its way to this observer.
    oObserver.Attach(poTps->GetSurveySubject());

    poTps->SetPointId("P7");
    poGnss->ShareWith(*poTps);
    // Sharing back with a model that already shares must change nothing: the values stay, and the
    // event still arrives once, not twice.
    poTps->ShareWith(*poGnss);
    poGnss->SetCode(StringC("KERB"));
    // Even an empty point raises the stored event.
    poGnss->SetLastStoredPoint({});
    EXPECT_EQ(poGnss->GetPointId(), "P7");
    EXPECT_EQ(poTps->GetCode().strName, "KERB");
    EXPECT_EQ(nStored, 1);

    // Every attribute line goes with the code, the last as the first.
    poGnss->SetAttribute(0, "Oak");
    // Lines are counted from 0 but named from 1, so the last index, 19, comes out as "Attribute
    // 20". The lines left empty between the two do not appear in the code set.
    poGnss->SetAttribute(QAF::SurveyModelC::ATTRIBUTE_COUNT - 1, "Elm");
    const ODM::CodeSetT aoCodes = poTps->GetCodeSet();
    ASSERT_EQ(aoCodes.size(), 1U);
    EXPECT_EQ(aoCodes.front().aoAttributes,
              (std::vector<ODM::DbAttributeC>{{"Attribute 1", ODM::DbValueC(StringC("Oak"))},
                                              {"Attribute 20", ODM::DbValueC(StringC("Elm"))}}));
}

} // namespace
