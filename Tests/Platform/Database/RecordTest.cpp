/*
 * Stores linked records in a job and checks that the find and select functions give them back
 * unchanged and in the expected order. The tests build from the bottom up: a record must be added
 * before another can hold its reference. They then delete one parent and check which dependents
 * vanish with it and which stay with an emptied reference. Some checks go through ReadFromOutside,
 * which takes plain SQL, so they count the stored rows rather than trust the record classes.
 */
#include "JobFixture.hpp"
#include "ODM_Code.hpp"
#include "ODM_Image.hpp"
#include "ODM_Survey.hpp"

namespace ODM {

using testing::ElementsAre;
using Records = JobFixtureC;

TEST_F(Records, ResultsAndFreeRecordsBelongToTheirApplication)
{
    const ApplicationRefC oOld = m_oJob.Add(DbApplicationC{.strName = "Old", .nNumber = 10072});
    const ApplicationRefC oRun = m_oJob.Add(DbApplicationC{.strName = "Run", .nNumber = 10071});
    // Both applications match a number in the list. Run is expected, though Old was stored first.
    EXPECT_EQ(FindApplication(m_oJob, {10071, 10072}), oRun);
    // The order is that of storing, not of number: 10072 comes before 10071.
    EXPECT_EQ(Names(SelectSetupApplications(m_oJob)), "Old Run");
    // No creation time was given above, so a positive one shows that it was filled in on storing.
    EXPECT_GT(oRun.Get().dCreationTime, 0);

    const PointRefC oPoint = m_oJob.Add(DbPointC{.strName = "A", .oApplication = oRun});
    for (const char* szName : {"Surface", "Boundary", "Surface"})
        DbBacksightResultAccessorC(m_oJob.Add(DbResultC{oRun, oPoint, szName})).SetDeltaHz(0.5);
    // With neither point nor fields, this result adds nothing to the count of A's fields below,
    // which stays at one DeltaHz for each of the three backsight results.
    m_oJob.Add(DbResultC{oOld, {}, "Other"});
    EXPECT_EQ(Names(SelectResults(oRun)), "Surface Boundary Surface");
    EXPECT_THAT(ReadFromOutside("SELECT count(*) FROM point_fields WHERE name = 'A'"), ElementsAre("3"));

    std::vector<UniqueIdT> anIds;
    for (const char* szCode : {"Stl2", "Slp1", "Stl1", "stl0"})
        anIds.push_back(m_oJob.Add(DbFreeRecordC{oRun, szCode}).GetUniqueId());
    // The prefix is case-sensitive, so stl0 drops out along with Slp1. The rest come sorted by
    // code: Stl1 (index 2) before Stl2 (index 0), the reverse of their storing.
    EXPECT_THAT(SelectFreeRecords(oRun, "Stl").GetIds(), ElementsAre(anIds[2], anIds[0]));
    EXPECT_EQ(SelectFreeRecords(oRun).GetCount(), 4U);

    oRun.Delete();
    EXPECT_FALSE(oPoint.Get().oApplication);
    // Of eleven records, Run takes itself, its three results and its four free records with it.
    // Old, point A and the result Other remain, hence 3, and no field outlives its result.
    EXPECT_THAT(ReadFromOutside("SELECT count(*) FROM records UNION ALL SELECT count(*) FROM fields"),
                ElementsAre("3", "0"));

    // Free codes follow their time, not the order in which they were stored.
    const FreeCodeRefC oLater = m_oJob.Add(DbFreeCodeC{60010});
    const FreeCodeRefC oEarlier = m_oJob.Add(DbFreeCodeC{60000});
    EXPECT_THAT(SelectFreeCodes(m_oJob).GetIds(), ElementsAre(oEarlier.GetUniqueId(), oLater.GetUniqueId()));
}

TEST_F(Records, ASurveyComesBackAsStoredAndGoesWithItsPoint)
{
    const DbInstrumentC oInstrument{{SDI::InstrumentInfoC::IK_TotalStation, "Model", "4711"}};
    const InstrumentRefC oInstrumentRef = m_oJob.FindOrAdd(oInstrument);
    // Adding an equal instrument again must yield the existing record, not a duplicate.
    EXPECT_EQ(m_oJob.FindOrAdd(oInstrument), oInstrumentRef);
    const CalibrationRefC oCalibration = m_oJob.Add(DbCalibrationC{oInstrumentRef, {1e-5, 2e-5}});
    const SDI::CalibrationDataC oCollimation = oCalibration.Get().oData;
    EXPECT_EQ(std::pair(oCollimation.dHzCollimation, oCollimation.dVCollimation), std::pair(1e-5, 2e-5));
    const DbCorrectionC oCorrection{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_TRUE(m_oJob.Add(oCorrection).Get() == oCorrection);
    const DbSetupC oSetup{
        oInstrumentRef,
        AddPoint("S"),
        {},
        {"S", SDI::PositionC::FromEastNorth(1, 2, 3), 1.5, 0.25, SDI::SetupDataC::SM_Resection, 8, 60000}};
    const SetupRefC oSetupRef = m_oJob.Add(oSetup);
    EXPECT_TRUE(oSetupRef.Get() == oSetup);

    const PointRefC oPoint = AddPoint("A");
    DbMeasurementC oMeasurement{oPoint, oSetupRef, oCalibration};
    oMeasurement.oData.SetAngles(1.25, 4.5);
    oMeasurement.oData.dOffsetLength = 0.12;
    oMeasurement.oData.dOffsetRight = -0.34;
    oMeasurement.oData.dOffsetUp = 0.05;
    // Every setting of the target away from its default, and the constant and height of the reflector unlike.
    const SDI::TargetSettingsC oTarget{.eEdmKind = SDI::TargetSettingsC::EK_RL,
                                       .eEdmMode = SDI::TargetSettingsC::EM_Precise,
                                       .eAimMode = SDI::TargetSettingsC::AM_Lock,
                                       .strReflector = "Round",
                                       .dReflectorConstant = -0.0344,
                                       .dReflectorHeight = 1.6,
                                       .eReflectorHeightKind = SDI::TargetSettingsC::RH_Computed};
    // The cast assigns just the target settings part, so the angles and offsets set above survive.
    static_cast<SDI::TargetSettingsC&>(oMeasurement.oData) = oTarget;
    const MeasurementRefC oMeasurementRef = m_oJob.Add(oMeasurement);
    const SDI::TPSMeasDataC oRead = SelectMeasurements(oSetupRef, oCalibration).GetFirst().Get().oData;
    // The test sets no face itself: face two has to follow from the vertical angle, as 4.5 lies
    // beyond pi.
    EXPECT_EQ(std::tuple(oRead.dHz, oRead.dV, oRead.eFace), std::tuple(1.25, 4.5, SDI::TPSMeasDataC::FK_Face2));
    EXPECT_TRUE(static_cast<const SDI::TargetSettingsC&>(oRead) == oTarget);
    // A distance that was never set must come back as undefined, not as zero.
    EXPECT_TRUE(IsUndefined(oRead.dSlopeDist));
    EXPECT_EQ(std::tuple(oRead.dOffsetLength, oRead.dOffsetRight, oRead.dOffsetUp), std::tuple(0.12, -0.34, 0.05));
    // One taken without a calibration is found among those of no calibration, and not among the calibrated.
    const MeasurementRefC oBare = m_oJob.Add(DbMeasurementC{AddPoint("B"), oSetupRef, {}});
    EXPECT_EQ(SelectMeasurements(oSetupRef, CalibrationRefC()).GetFirst(), oBare);
    // The bare measurement was stored later, so it would be the last one here if the calibration
    // did not filter it out.
    EXPECT_EQ(SelectMeasurements(oSetupRef, oCalibration).GetLast(), oMeasurementRef);

    const ReferenceStationRefC oBase = m_oJob.Add(DbReferenceStationC{AddPoint("Base"), 2});
    const SDI::GnssObservationC oGnss{.oDop = SDI::DopC{1, 2, 3, 4, 5},
                                      .oGlonass = SDI::SatelliteCountC{7, 6},
                                      .oRtk = SDI::RtkInfoC{.ulReferenceStationId = oBase.GetUniqueId(), .nPort = 2101},
                                      .dTime = 60000};
    m_oJob.Add(DbGnssObservationC{oPoint, {}, oGnss});
    EXPECT_TRUE(FindGnssObservation(oPoint).Get().oData == oGnss);
    // The station is reached through the id held in the observation's RTK data, which therefore
    // has to survive storing.
    EXPECT_EQ(FindReferenceStation(FindGnssObservation(oPoint)), oBase);

    DbSetupResultC oResult{m_oJob.Add(DbApplicationC{.oSetup = oSetupRef})};
    // A slot's reference to a point must be stored like any other, so that deleting the point
    // below can clear it.
    oResult.aoSlots[9].oBacksight = oPoint;
    m_oJob.Add(oResult);
    EXPECT_EQ(FindSetupResult(oResult.oApplication).Get().aoSlots[9].oBacksight, oPoint);

    const ImageRefC oImage = m_oJob.Add(DbImgImageInstanceC{oPoint, "Photo"});
    EXPECT_EQ(Names(SelectImages(oPoint)), "Photo");
    // Deleting the point removes its measurement and image, but the setup result belongs to the
    // application: it stays and loses only the reference in slot 9.
    oPoint.Delete();
    EXPECT_FALSE(oMeasurementRef.IsInDB());
    EXPECT_FALSE(oImage.IsInDB());
    EXPECT_FALSE(FindSetupResult(oResult.oApplication).Get().aoSlots[9].oBacksight);
    // The measurement in memory still refers to the deleted point, so storing it again must fail
    // rather than leave a dangling reference.
    EXPECT_EQ(ErrorOf([&] { m_oJob.Add(oMeasurement); }), DbErrorC::DE_BadReference);
}

// Each figure of its own, so that no two fields can stand in for each other.
TEST_F(Records, ASetupResultComesBackAsStored)
{
    DbSetupResultC oResult{m_oJob.Add(DbApplicationC{.strName = "Setup"})};
    oResult.nFlags = DbSetupResultC::SF_MultipleBacksights;
    oResult.dScale = 1.0002;
    oResult.nBacksightCount = 3;
    oResult.dStdDev = 0.004;
    oResult.dStdDevNorth = 0.002;
    oResult.dStdDevEast = 0.003;
    oResult.dStdDevHeight = 0.005;
    oResult.dPreviousHeight = 412.5;
    oResult.strResectionType = "Helmert";
    oResult.eHeightWeighting = DbSetupResultC::HW_DistanceSquared;
    // Computed a second time, the set-up's result is the later one.
    m_oJob.Add(DbSetupResultC{oResult.oApplication});
    // Stored after an empty result for the same application, so a search that returned the first
    // one would give defaults and fail the checks below.
    m_oJob.Add(oResult);
    const DbSetupResultC oRead = FindSetupResult(oResult.oApplication).Get();
    // The flag is compared with the bare number 4, so renumbering SF_MultipleBacksights fails
    // here. The doubles are compared exactly, so storing may not round them.
    EXPECT_EQ(std::tuple(oRead.nFlags, oRead.dScale, oRead.nBacksightCount, oRead.dStdDev),
              std::tuple(4U, 1.0002, 3, 0.004));
    EXPECT_EQ(std::tuple(oRead.dStdDevNorth, oRead.dStdDevEast, oRead.dStdDevHeight, oRead.dPreviousHeight),
              std::tuple(0.002, 0.003, 0.005, 412.5));
    EXPECT_EQ(std::tuple(oRead.strResectionType, oRead.eHeightWeighting),
              std::tuple("Helmert", DbSetupResultC::HW_DistanceSquared));
}

} // namespace ODM
