#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Result.hpp"
#include "ODM_Survey.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SOA_ConfigController.hpp"
#include "SOA_MeasError.hpp"
#include "SOA_ResultAccessors.hpp"
#include "SOA_Survey.hpp"
#include "SOA_SurveyPage.hpp"
#include "SOA_Texts.hpp"
#include "SOA_Util.hpp"
#include "SetsFixture.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"

#include <limits>
#include <map>
#include <optional>
#include <variant>

namespace SOA {
namespace {

using ModelTest = SetsFixtureC;

const std::map<std::string, FaceMeanC> MEANS = {{"A", {10, 99, 50}}, {"B", {60, 100, 80}}, {"C", {150, 101, 120}}};

TEST_F(ModelTest, ListsRefuseWhatTheyCannotHold)
{
    EXPECT_FALSE(m_poModel->AddTarget()) << "no point id";
    EXPECT_EQ(m_poModel->GetTargetId(0), "");
    EXPECT_TRUE(m_poModel->IsAutoMeasure(0));
    EXPECT_FALSE(m_poModel->IsKnownPoint(0));
    Learn("A", MEANS.at("A"));
    m_poModel->GetNewTarget().m_strPointId = "a";
    EXPECT_FALSE(m_poModel->AddTarget()) << "the same id";
    for (int nTarget = 2; nTarget <= unMAX_TARGETS; ++nTarget) {
        m_poModel->GetNewTarget().m_strPointId = UTL::Format("T%d", nTarget);
        ASSERT_TRUE(m_poModel->AddTarget());
    }
    m_poModel->GetNewTarget().m_strPointId = "T201";
    EXPECT_FALSE(m_poModel->AddTarget());
    EXPECT_EQ(m_poModel->FindTarget("T3"), 3);
    // With room again, but learning ended: no more targets, though only the first set exists.
    ASSERT_TRUE(m_poModel->Delete(LIST_Target, unMAX_TARGETS));
    m_poModel->SetLearning(false);
    m_poModel->GetNewTarget().m_strPointId = "LATE";
    EXPECT_FALSE(m_poModel->AddTarget());
    EXPECT_EQ(m_poModel->GetTargetCount(), unMAX_TARGETS - 1);
    // The number just beyond the list names no target.
    EXPECT_EQ(m_poModel->GetTarget(unMAX_TARGETS), nullptr);
    EXPECT_EQ(m_poModel->GetTargetId(unMAX_TARGETS), "");
    EXPECT_FALSE(m_poModel->SetAngleUsed(false, LIST_Target, unMAX_TARGETS));
    EXPECT_FALSE(m_poModel->IsKnownPoint(unMAX_TARGETS));

    EXPECT_FALSE(m_poModel->SetSetsToMeasure(0));
    EXPECT_FALSE(m_poModel->SetSetsToMeasure(101));
    EXPECT_TRUE(m_poModel->SetSetsToMeasure(100));
    EXPECT_EQ(TakeAssertions().size(), 2U);
}

TEST_F(ModelTest, DistanceFlagsFollowTheLearningMeasurement)
{
    Learn("A", MEANS.at("A"));
    m_poModel->GetNewTarget().m_strPointId = "B";
    ASSERT_TRUE(m_poModel->AddTarget());
    MeasureNext(MEANS.at("B"), false);
    // Its other face brings a distance along: B stays a target of angles only, with no distance in its record.
    MeasureNext(MEANS.at("B"));
    EXPECT_TRUE(m_poModel->IsDistUsed(LIST_Target, 1));
    EXPECT_FALSE(m_poModel->SetDistUsed(true, LIST_Target, 2));
    EXPECT_TRUE(m_poModel->SetDistUsed(false, LIST_Target, 2));
    EXPECT_EQ(m_poModel->GetTargetCount(TK_DistUsed), 1);
    EXPECT_EQ(m_poModel->GetTargetCount(TK_AngleOnly), 1);
    EXPECT_EQ(m_poModel->GetSetCount(SK_DistUsed), 1);
    // B has no distance to give; A, measured with one, stays no angle-only target with its distance out of use.
    double dDist = 0;
    EXPECT_FALSE(m_poModel->GetSlopeDist(dDist, 2, 1));
    EXPECT_TRUE(m_poModel->GetSlopeDist(dDist, 1, 1));
    EXPECT_TRUE(m_poModel->SetDistUsed(false, LIST_Target, 1));
    EXPECT_EQ(m_poModel->GetTargetCount(TK_DistUsed), 0);
    EXPECT_EQ(m_poModel->GetTargetCount(TK_AngleOnly), 1);
    // In the next set B is aimed at with no distance to expect, so that none is measured or compared with it.
    BeginSecondSet();
    MeasureNext(MEANS.at("A"));
    MeasureNext(MEANS.at("A"));
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    EXPECT_EQ(m_poModel->GetNextTarget().m_vMeasInfo.m_dSlopeDist, NOT_AVAILABLE);
}

TEST_F(ModelTest, ALastSetThatMissesOnlyItsFirstTargetIsIncomplete)
{
    // A skipped in set 2, the rest of it measured: leaving the survey now gives that set up.
    for (const char* szId : {"A", "B", "C"})
        Learn(szId, MEANS.at(szId));
    BeginSecondSet();
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "A");
    ASSERT_TRUE(m_poModel->SkipTarget());
    MeasureSet(MEANS);
    EXPECT_TRUE(m_poModel->IsLastSetIncomplete());
    EXPECT_FALSE(m_poModel->IsLastSetEmpty());
}

TEST_F(ModelTest, TheQueriesOfTheLastSetAndTheLastTargetAnswerForThem)
{
    for (const char* szId : {"A", "B", "C"})
        Learn(szId, MEANS.at(szId));
    BeginSecondSet();
    // The new set has no reference direction yet, and nothing in it.
    double dRef = 0;
    EXPECT_FALSE(m_poModel->GetRefHorizAngle(dRef, 2));
    EXPECT_TRUE(m_poModel->IsLastSetEmpty());
    const bool bFaceTwo = m_poModel->GetNextTarget().m_eFace == SDI::TPSMeasDataC::FK_Face2;
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "A");
    MeasureNext(MEANS.at("A"));
    EXPECT_FALSE(m_poModel->IsLastSetEmpty()) << "one face of A is in it";
    // Set 0xFFFF asks for the last set.
    constexpr std::uint16_t LAST_SET = 0xFFFF;
    const struct {
        std::uint16_t unTarget, unSet;
        std::uint32_t ulStatus;
    } STATUS[] = {{1, LAST_SET, bFaceTwo ? MCS_FaceOneMissing : MCS_FaceTwoMissing},
                  {1, 1, 0},
                  {3, LAST_SET, MCS_NothingMeasured},
                  {3, 2, MCS_NothingMeasured},
                  {3, 1, 0},
                  {4, LAST_SET, 0}};
    for (const auto& oCase : STATUS)
        EXPECT_EQ(m_poModel->GetMeasCompletionStatus(oCase.unTarget, oCase.unSet), oCase.ulStatus)
            << "target " << oCase.unTarget << ", set " << oCase.unSet;
    // Only the last set may go, named by its number or by the cursor on it.
    ASSERT_TRUE(m_poModel->SetCurrentSet(2));
    EXPECT_TRUE(m_poModel->IsDeleteAllowed(LIST_Set, 0));
    ASSERT_TRUE(m_poModel->SetCurrentSet(1));
    EXPECT_FALSE(m_poModel->IsDeleteAllowed(LIST_Set, 0));
    EXPECT_TRUE(m_poModel->IsDeleteAllowed(LIST_Set, 2));
    // A target deleted under the cursor leaves it on the one before: within the list when it was the last.
    ASSERT_TRUE(m_poModel->SetCurrentTarget(2));
    ASSERT_TRUE(m_poModel->Delete(LIST_Target, 2));
    EXPECT_EQ(m_poModel->GetCurrentTargetNumber(), 1);
    ASSERT_TRUE(m_poModel->SetCurrentTarget(2));
    ASSERT_TRUE(m_poModel->Delete(LIST_Target, 2));
    EXPECT_EQ(m_poModel->GetCurrentTargetNumber(), 1);
    EXPECT_EQ(m_poModel->GetTargetId(0), "A");
}

TEST_F(ModelTest, TheValuesOfARecordAreThoseOfItsTargetAndSet)
{
    MeasureExampleOne();
    // B's record of set 2 holds the mean of its faces: 60.004 gon, 100.002 gon and 80.004 m.
    double dHz = -5.0;
    double dV = -5.0;
    double dDist = -5.0;
    ASSERT_TRUE(m_poModel->GetHorizAngle(dHz, 2, 2));
    ASSERT_TRUE(m_poModel->GetVertAngle(dV, 2, 2));
    ASSERT_TRUE(m_poModel->GetSlopeDist(dDist, 2, 2));
    EXPECT_NEAR(dHz / GON, 60.004, 1e-9);
    EXPECT_NEAR(dV / GON, 100.002, 1e-9);
    EXPECT_NEAR(dDist, 80.004, 1e-9);
    // C's of set 1; beyond the sets and the targets there is none, and the value is left as it was.
    ASSERT_TRUE(m_poModel->GetVertAngle(dV, 3, 1));
    EXPECT_NEAR(dV / GON, 101, 1e-9);
    EXPECT_FALSE(m_poModel->GetVertAngle(dV, 3, 3));
    EXPECT_FALSE(m_poModel->GetHorizAngle(dV, 4, 1));
    EXPECT_NEAR(dV / GON, 101, 1e-9);
    MeasInfoC oMeas;
    ASSERT_TRUE(m_poModel->GetMeasurement(oMeas, 1, 2));
    EXPECT_NEAR(oMeas.m_dHorizAngle / GON, 10.001, 1e-9);
    EXPECT_NEAR(oMeas.m_dVertAngle / GON, 99.001, 1e-9);
    EXPECT_TRUE(oMeas.m_bComplete);
}

TEST_F(ModelTest, AFaceWithoutTheTargetsDistanceStaysMissing)
{
    for (const char* szId : {"A", "B"})
        Learn(szId, MEANS.at(szId));
    BeginSecondSet();
    MeasureNext(MEANS.at("A"), false);
    EXPECT_EQ(m_poModel->GetMeasCompletionStatus(1, 2), MCS_NothingMeasured);
    double dDist = 0;
    ASSERT_TRUE(m_poModel->GetSlopeDist(dDist, 1, 2));
    EXPECT_EQ(dDist, NOT_AVAILABLE);
    // A second face without it is refused too: B, read in face two with its distance, stays open with that distance.
    MeasureNext(MEANS.at("A"));
    MeasureNext(MEANS.at("B"));
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    ASSERT_EQ(m_poModel->GetNextTarget().m_eFace, SDI::TPSMeasDataC::FK_Face1);
    EXPECT_FALSE(m_poModel->AddMeasurement(MakeReading(MEANS.at("B"), false, false), true));
    EXPECT_EQ(m_poModel->GetMeasCompletionStatus(2, 2), MCS_FaceOneMissing);
    ASSERT_TRUE(m_poModel->GetSlopeDist(dDist, 2, 2));
    EXPECT_NEAR(dDist, 79.999, 1e-9);
}

TEST_F(ModelTest, WrongFacesAndRepeatedFacesAreRefused)
{
    Learn("A", MEANS.at("A"));
    Learn("B", MEANS.at("B"));
    BeginSecondSet();
    // A1 is asked for; face two comes.
    MeasureNext(MEANS.at("A"));
    EXPECT_EQ(m_poModel->GetNextTarget().m_eFace, SDI::TPSMeasDataC::FK_Face2);
    EXPECT_FALSE(m_poModel->AddMeasurement(MakeReading(MEANS.at("A"), false), false));
    EXPECT_EQ(m_poModel->GetMeasCompletionStatus(1, 2), MCS_FaceTwoMissing);
    EXPECT_FALSE(m_poModel->AddMeasurement(SDI::TPSMeasDataC{}, false)) << "no angles";
}

TEST_F(ModelTest, ATargetLearnedAfterAKnownPointIsNoKnownPoint)
{
    m_poModel->GetNewTarget().m_bKnownPoint = true;
    Learn("A", MEANS.at("A"));
    Learn("B", {0.0, 100, 10});
    EXPECT_TRUE(m_poModel->IsKnownPoint(1));
    EXPECT_FALSE(m_poModel->IsKnownPoint(2));
}

TEST_F(ModelTest, FacesThatStraddleTheZeroDirectionAverageNearIt)
{
    // Face one at 359.9°, face two at 180.1°: the mean is 0°, not 180°.
    Learn("A", MEANS.at("A"));
    Learn("B", {0.0, 100, 10});
    BeginSecondSet();
    MeasureSet({{"A", MEANS.at("A")}, {"B", {399.9999, 100, 10}}});
    double dHz = -1;
    ASSERT_TRUE(m_poModel->GetHorizAngle(dHz, 2, 2));
    EXPECT_NEAR(MAT::AngleDifference(dHz, 0.0) / GON, -0.0001, 1e-9);
}

TEST_F(ModelTest, ATargetInLineWithTheReferenceNearZeroAveragesBesideIt)
{
    // B lies 0.03 gon left of A in set 1 and 0.02 gon right of it in set 2, across the zero of the circle.
    Learn("A", {0.02, 100, 50});
    Learn("B", {399.99, 100, 60});
    BeginSecondSet();
    MeasureSet({{"A", {399.99, 100, 50}}, {"B", {0.01, 100, 60}}});
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    double dAverage = -1;
    ASSERT_TRUE(m_poModel->GetAvg(dAverage, OBS_HorizAngle, 2));
    EXPECT_NEAR(dAverage / GON, 399.995, 1e-9);
    ASSERT_TRUE(m_poModel->GetAvg(dAverage, OBS_HorizAngle, 1));
    EXPECT_NEAR(dAverage, 0.0, 1e-12);
    const TargetC& oB = *m_poModel->GetTarget(2);
    EXPECT_NEAR(oB.m_dAvgHzAngleNoRed / GON, 0.0, 1e-9);
}

TEST_F(ModelTest, WithoutDistancesTheDistanceDeviationIsMissingAndNotStored)
{
    for (const char* szId : {"A", "B"}) {
        m_poModel->GetNewTarget().m_strPointId = szId;
        ASSERT_TRUE(m_poModel->AddTarget());
        MeasureNext(MEANS.at(szId), false);
        MeasureNext(MEANS.at(szId), false);
    }
    BeginSecondSet();
    while (m_poModel->GetNextTarget().m_bValid)
        MeasureNext(MEANS.at(m_poModel->GetNextTarget().m_strPointId.Utf8()), false);
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    double dDeviation = 0;
    EXPECT_FALSE(m_poModel->GetStdDev(dDeviation, OBS_SlopeDist, false));
    EXPECT_FALSE(m_poModel->GetAvg(dDeviation, OBS_SlopeDist, 1));

    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    const ODM::SelectionC<ODM::ResultRefC> oResults = ODM::SelectResults(m_poModel->GetApplRef());
    ASSERT_EQ(oResults.GetCount(), 1);
    const SetsDistResultAccessorC oRecord(oResults.GetFirst());
    EXPECT_FALSE(oRecord.Find(SetsDistResultAccessorC::SingleError).has_value());
    EXPECT_FALSE(oRecord.Find(SetsDistResultAccessorC::MeanError).has_value());
    EXPECT_EQ(oRecord.GetActivePoints(), 0);
    EXPECT_EQ(oRecord.GetActiveSets(), 2);
}

TEST_F(ModelTest, SingleFaceDeviationsArePerTargetAndMissingForASwitchedOffOne)
{
    m_poConfig->m_eMethod = MM_A1B1C1D1;
    for (const char* szId : {"A", "B", "C"})
        Learn(szId, MEANS.at(szId));
    m_poModel->SetLearning(false);
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
    for (const double dShift : {0.002, -0.002}) {
        ASSERT_TRUE(m_poModel->AddSet());
        MeasureSet({{"A", {10 + dShift, 99, 50}}, {"B", {60, 100, 80}}, {"C", {150, 101 + dShift, 120 + dShift}}});
    }
    m_poModel->SetAngleUsed(false, LIST_Target, 2);
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    double dDeviation = -1;
    // Face one reads 0.0006 gon above the mean: A reads 10.0006, 10.0026, 9.9986.
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dDeviation, OBS_HorizAngle, 1));
    EXPECT_NEAR(dDeviation / GON, 0.002, 1e-9);
    EXPECT_FALSE(m_poModel->GetTargetStdDev(dDeviation, OBS_HorizAngle, 2));
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dDeviation, OBS_SlopeDist, 3));
    EXPECT_NEAR(dDeviation, 0.002, 1e-9);
    // C's V, as its distance, strays by 0.002 either way in the two sets: √((0.002² + 0.002²) / 2).
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dDeviation, OBS_VertAngle, 3));
    EXPECT_NEAR(dDeviation / GON, 0.002, 1e-9);

    // Stored: a record per target and kind, with no deviation of the mean, and no Hz or V deviation for B.
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    std::map<std::pair<std::string, std::uint32_t>, std::optional<double>> oSingle;
    const auto fnRead = [&]<class AccessorT>(const ODM::ResultRefC& oResult) {
        const AccessorT oRecord(oResult);
        EXPECT_FALSE(oRecord.Find(AccessorT::MeanError).has_value()) << oResult.Get().strName;
        oSingle[{oResult.Get().strName.Utf8(), static_cast<std::uint32_t>(oResult.Get().oPoint.GetUniqueId())}] =
            oRecord.Find(AccessorT::SingleError);
    };
    for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef())) {
        if (oResult.Get().strName == "HzSetResult")
            fnRead.operator()<SetsHzResultAccessorC>(oResult);
        else if (oResult.Get().strName == "VSetResult")
            fnRead.operator()<SetsVResultAccessorC>(oResult);
        else if (oResult.Get().strName == "DistSetResult")
            fnRead.operator()<SetsDistResultAccessorC>(oResult);
    }
    ASSERT_EQ(oSingle.size(), 9u);
    // A's Hz strays by 0.002 gon, C's V and distance by 0.002 (gon, m); C's Hz and A's V read the same in each set.
    const struct {
        const char* szName;
        std::uint16_t unTarget;
        double dScale;
        std::optional<double> oExpected;
    } SINGLE[] = {{"HzSetResult", 1, GON, 0.002},  {"HzSetResult", 2, GON, std::nullopt}, {"HzSetResult", 3, GON, 0.0},
                  {"VSetResult", 1, GON, 0.0},     {"VSetResult", 2, GON, std::nullopt},  {"VSetResult", 3, GON, 0.002},
                  {"DistSetResult", 3, 1.0, 0.002}};
    for (const auto& oCase : SINGLE) {
        const std::optional<double>& oStored = oSingle[{oCase.szName, m_poModel->GetUniqueId(oCase.unTarget, 1)}];
        ASSERT_EQ(oStored.has_value(), oCase.oExpected.has_value()) << oCase.szName << " " << oCase.unTarget;
        if (oCase.oExpected) {
            EXPECT_NEAR(*oStored / oCase.dScale, *oCase.oExpected, 1e-9) << oCase.szName << " " << oCase.unTarget;
        }
    }
}

TEST_F(ModelTest, ExampleTwoComputesPointsUnderThePrefix)
{
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.oStation = SDI::PositionC::FromEastNorth(1000, 2000, 100);
    oSetup.dOrientation = 100.0 * GON;
    oSetup.dInstrumentHeight = 1.553;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
    // Example 1, with B's reflector 1.800 m high and the others' 1.300 m.
    SDI::TargetSettingsC& oReflector = m_poModel->GetNewTarget().m_oConfig.oMeasConfig;
    oReflector.dReflectorHeight = 1.300;
    Learn("A", {10, 99, 50});
    oReflector.dReflectorHeight = 1.800;
    Learn("B", {60.001, 100, 80});
    oReflector.dReflectorHeight = 1.300;
    Learn("C", {150.002, 101, 120});
    BeginSecondSet();
    MeasureSet({{"A", {10.001, 99.001, 50.002}}, {"B", {60.004, 100.002, 80.004}}, {"C", {150.002, 101, 120}}});
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    EXPECT_NEAR(m_poModel->GetTarget(2)->m_dAvgHzAngleNoRed / GON, 60.0025, 1e-9);
    m_poModel->SetPrefixSuffix("M");
    ASSERT_TRUE(m_poModel->StoreComputePoints());

    // B: 80.002 m at V 100.001 gon, Hz 60.0025 gon. Oriented by 0 that is 64.72482 m east, 47.02145 m north and
    // 0.00126 m down; the orientation of 100 gon turns it a quarter to the right, and the heights add 1.553 − 1.800.
    const ODM::PointRefC oPoint = ODM::FindPoint(QAF::GetMeasJob(), "MB");
    ASSERT_TRUE(oPoint);
    const SDI::PositionC oAt = oPoint.GetPosition();
    EXPECT_NEAR(oAt.dEast, 1047.02145, 1e-5);
    EXPECT_NEAR(oAt.dNorth, 1935.27518, 1e-5);
    EXPECT_NEAR(oAt.dHeight, 99.75174, 1e-5);
    EXPECT_TRUE(ODM::FindPoint(QAF::GetMeasJob(), "MA"));
    EXPECT_TRUE(ODM::FindPoint(QAF::GetMeasJob(), "MC"));
    // Each target's link names the point computed from it: the newest one, after a point was put in another's place.
    const auto fnLinked = [&] {
        std::map<std::string, std::uint32_t> oLinked;
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef()))
            if (oResult.Get().strName == "ComputePnt")
                oLinked[oResult.Get().oPoint.GetName().Utf8()] = SetsComputedPointAccessorC(oResult).GetCompPointId();
        return oLinked;
    };
    const auto fnComputed = [] {
        std::map<std::string, std::uint32_t> oIds;
        for (const char* szId : {"A", "B", "C"})
            oIds[szId] =
                static_cast<std::uint32_t>(ODM::FindPoint(QAF::GetMeasJob(), StringC("M") + szId).GetUniqueId());
        return oIds;
    };
    EXPECT_EQ(fnLinked(), fnComputed());

    // Computing again asks about MA, and No keeps what was stored before it and stops.
    m_astrAnswers = {"No"};
    ASSERT_TRUE(m_poModel->StoreComputePoints());
    EXPECT_EQ(TakeMessages(), std::vector<int>{9999});
    EXPECT_EQ(ODM::ReadPoints(QAF::GetMeasJob(), {.strName = StringC("MA")}).size(), 1U);

    // Yes puts each new point in the place of the old, which stays marked as deleted.
    m_astrAnswers = {"Yes", "Yes", "Yes"};
    ASSERT_TRUE(m_poModel->StoreComputePoints());
    const auto aoRecords = ODM::ReadPoints(QAF::GetMeasJob(), {.strName = StringC("MB")});
    ASSERT_EQ(aoRecords.size(), 2U);
    EXPECT_EQ(aoRecords[0].nFlags, ODM::PF_Deleted);
    EXPECT_EQ(aoRecords[1].nFlags, 0U);
    EXPECT_EQ(ODM::FindPoint(QAF::GetMeasJob(), "MB").GetUniqueId(), aoRecords[1].nId);
    for (const auto& [strTarget, nId] : fnComputed())
        EXPECT_EQ(fnLinked()[strTarget], nId) << "the last link of " << strTarget;
}

TEST_F(ModelTest, ComputedIdsAreCutFromTheFrontOfTheTargetId)
{
    m_poModel->SetPrefixSuffix("PR");
    EXPECT_EQ(m_poModel->MakeComputedPointId("ABCDEFGHIJKLMNOP"), "PRCDEFGHIJKLMNOP");
    m_poModel->SetPrefix(false);
    EXPECT_EQ(m_poModel->MakeComputedPointId("B"), "BPR");
    // Learning anew forgets both: the affix goes in front again.
    m_poModel->SetLearning(true);
    EXPECT_EQ(m_poModel->MakeComputedPointId("B"), "B");
    m_poModel->SetPrefixSuffix("PR");
    EXPECT_EQ(m_poModel->MakeComputedPointId("B"), "PRB");
}

TEST_F(ModelTest, EachMeasurementErrorShowsItsOwnMessageAndWarningsOfOtherKindsPassBy)
{
    using HandlerT = QTF::MeasErrorHandlerC;
    // Answered with Go on, or with Again for the prism that is not found; no message where none is expected.
    const struct {
        int nCode;
        HandlerT::KindT eKind;
        std::vector<int> anMessages;
        HandlerT::AnswerT eAnswer;
    } CASES[] = {
        {TPI::ERR_NoSignal, HandlerT::EK_Information, {}, HandlerT::EA_Ignored},
        {TPI::ERR_NoSignal, HandlerT::EK_Warning, {250}, HandlerT::EA_Handled},
        {1, HandlerT::EK_Warning, {}, HandlerT::EA_Ignored},
        {TPI::ERR_Motor, HandlerT::EK_Warning, {}, HandlerT::EA_Ignored},
        {20, HandlerT::EK_Warning, {}, HandlerT::EA_Ignored},
        {TPI::ERR_NoSignal, HandlerT::EK_Error, {250}, HandlerT::EA_Handled},
        {6, HandlerT::EK_Error, {254}, HandlerT::EA_Handled},
        {7, HandlerT::EK_Error, {255}, HandlerT::EA_Handled},
        {8, HandlerT::EK_Error, {256}, HandlerT::EA_Handled},
        {9, HandlerT::EK_Error, {258}, HandlerT::EA_Handled},
        {10, HandlerT::EK_Error, {262}, HandlerT::EA_Handled},
        {20, HandlerT::EK_Error, {1457}, HandlerT::EA_Handled},
        {24, HandlerT::EK_Error, {753}, HandlerT::EA_Handled},
        {TPI::ERR_NoPrism, HandlerT::EK_Error, {1454}, HandlerT::EA_Retry},
    };
    for (const auto& oCase : CASES) {
        SoaMeasErrorHandlerC oHandler;
        m_astrAnswers = {oCase.nCode == TPI::ERR_NoPrism ? "Again" : "Go on"};
        EXPECT_EQ(oHandler.HandleError(oCase.nCode, oCase.eKind, 0), oCase.eAnswer)
            << oCase.nCode << " of kind " << oCase.eKind;
        EXPECT_EQ(TakeMessages(), oCase.anMessages) << oCase.nCode << " of kind " << oCase.eKind;
        if (oCase.eAnswer != HandlerT::EA_Retry) {
            EXPECT_FALSE(oHandler.IsStop()) << oCase.nCode << " of kind " << oCase.eKind;
        }
    }
    m_astrAnswers.clear();
}

TEST_F(ModelTest, TheInstrumentsErrorScreenNamesTheFailureThatStoppedTheRun)
{
    // The instrument's own failures, each answered with Instrument: its screen shows the code that was reported.
    for (const int nCode : {int{TPI::ERR_Motor}, 15, 16}) {
        SoaMeasErrorHandlerC oHandler;
        m_astrAnswers = {"Instrument"};
        EXPECT_EQ(oHandler.HandleError(nCode, QTF::MeasErrorHandlerC::EK_Error, 0), QTF::MeasErrorHandlerC::EA_Handled);
        EXPECT_EQ(TakeMessages(), std::vector{352});
        EXPECT_TRUE(oHandler.IsStop());
        std::unique_ptr<GUI::ControllerC> poScreen = oHandler.GetErrorController();
        ASSERT_TRUE(poScreen) << nCode;
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poScreen)));
        Desktop().Settle();
        EXPECT_EQ(Line("Error code").strValue, std::to_string(nCode));
        Desktop().Shutdown();
        EXPECT_FALSE(oHandler.GetErrorController()) << "the screen opens once";
    }
}

TEST_F(ModelTest, ALastTryTurnsTheLowVisibilityModeOfTheTargetAndItsRecord)
{
    Learn("A", MEANS.at("A"));
    Learn("B", MEANS.at("B"));
    BeginSecondSet();
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "A");
    m_poModel->SetNextTargetLowVisMode(1);
    EXPECT_EQ(m_poModel->GetNextTarget().m_oConfig.oMeasConfig.nLowVisMode, 1);
    EXPECT_EQ(m_poModel->GetTarget(1)->m_oConfig.oMeasConfig.nLowVisMode, 1) << "the next set starts with it too";
    EXPECT_NE(m_poModel->GetTarget(2)->m_oConfig.oMeasConfig.nLowVisMode, 1);
}

TEST_F(ModelTest, TheThirdTryOfAFailingFaceTurnsItsLowVisibilityModeOver)
{
    // A learned in the instrument's automatic low-visibility mode, B with it off; no distance can be measured in set 2.
    SDI::SimulatedSiteC& oSite = SDI::SimulatedSiteC::Instance();
    oSite.Reset();
    oSite.SetStation(1000, 2000, 100, 0);
    for (const auto& [szId, nMode] :
         {std::pair{"A", int{SDI::TargetSettingsC::LV_Automatic}}, {"B", int{SDI::TargetSettingsC::LV_Off}}}) {
        NewTargetC& oNew = m_poModel->GetNewTarget();
        oNew = {};
        oNew.m_strPointId = szId;
        oNew.m_bAutoMeasure = true;
        oNew.m_oConfig.oMeasConfig.nLowVisMode = nMode;
        ASSERT_TRUE(m_poModel->AddTarget());
        MeasureSet({{szId, MEANS.at(szId)}});
    }
    m_poModel->SetLearning(false);
    m_poConfig->m_eReMeasure = RM_Automatic;
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    oSite.SetFault(SDI::SimulatedSiteC::FT_NoPrism);
    // Each face of each target is tried three times, and each failure answered with Go on; at the end of the set A
    // is asked about, and cannot be taken out of two targets.
    m_astrAnswers.assign(12, "Go on");
    m_astrAnswers.insert(m_astrAnswers.end(), {"Remove", "OK"});
    using TryT = std::pair<std::string, int>;
    std::vector<TryT> aoModes;
    Start<SetsSurveyControllerC>(*m_poModel);
    for (int nStep = 0; nStep < 200 && !m_astrAnswers.empty(); ++nStep) {
        const TryT oTry{m_poModel->GetNextTarget().m_strPointId.Utf8(), TPI::Sensor()->GetMeasConfig().nLowVisMode};
        if (aoModes.empty() || aoModes.back() != oTry)
            aoModes.push_back(oTry);
        UTL::EventQueueC::Advance(500);
        Desktop().Settle();
    }
    std::vector<int> anExpected(12, 1454);
    anExpected.insert(anExpected.end(), {5902, 5910});
    EXPECT_EQ(TakeMessages(), anExpected);
    // The mode the instrument measured with, at each change: A's face I is tried twice in the automatic mode and the
    // third time with it off (2 becomes 0), its face II twice so and the third time with it on (0 becomes 1); B's
    // face I twice off and then on, its face II twice on and then off.
    const std::vector<TryT> aoExpected{{"A", 2}, {"A", 0}, {"A", 1}, {"B", 0}, {"B", 1}, {"B", 0}};
    EXPECT_EQ(aoModes, aoExpected);
    oSite.Reset();
}

/// The value of the survey page's line with this label.
std::string LineOf(const SurveyPageDialogC& oPage, const char* szLabel)
{
    for (const GUI::BaseCtrlC* poCtrl : oPage.GetCtrls())
        if (poCtrl->GetLabel().Utf8() == szLabel)
            return dynamic_cast<const GUI::ComboLineCtrlC&>(*poCtrl).GetString().Utf8();
    ADD_FAILURE() << "no line " << szLabel;
    return {};
}

TEST_F(ModelTest, TheSurveyPageNamesTheFaceOnlyOfANextTarget)
{
    SurveyPageDialogC oPage(*m_poModel);
    oPage.Refresh();
    ASSERT_FALSE(m_poModel->GetNextTarget().m_bValid);
    EXPECT_EQ(LineOf(oPage, "Target"), "");
    EXPECT_EQ(LineOf(oPage, "Face"), "");
    m_poModel->GetNewTarget().m_strPointId = "A";
    ASSERT_TRUE(m_poModel->AddTarget());
    oPage.Refresh();
    EXPECT_EQ(LineOf(oPage, "Target"), "A");
    EXPECT_EQ(LineOf(oPage, "Face"), "I");
}

TEST_F(ModelTest, OnlyATargetBeingLearnedKeepsTheSettingsHandedToTheInstrument)
{
    m_poModel->GetNewTarget().m_strPointId = "A";
    ASSERT_TRUE(m_poModel->AddTarget());
    const NextTargetC& oNext = m_poModel->GetNextTarget();
    ASSERT_TRUE(oNext.m_bValid && oNext.m_bNewTarget);
    SDI::TargetSettingsC oSettings;
    oSettings.dReflectorHeight = 1.7;
    oSettings.strReflector = "Mini";
    m_poModel->SetMeasConfig(oSettings, false);
    EXPECT_EQ(TPI::Sensor()->GetMeasConfig().dReflectorHeight, 1.7) << "the instrument takes them all the same";
    EXPECT_EQ(oNext.m_oConfig.oMeasConfig.dReflectorHeight, 0.0) << "not kept";
    m_poModel->SetMeasConfig(oSettings, true);
    EXPECT_EQ(oNext.m_oConfig.oMeasConfig.dReflectorHeight, 1.7);
    EXPECT_EQ(oNext.m_oConfig.oMeasConfig.strReflector, "Mini");

    // Once measured, the target is no longer new: its next face keeps what it was learned with.
    MeasureNext(MEANS.at("A"));
    ASSERT_TRUE(oNext.m_bValid && !oNext.m_bNewTarget);
    const SDI::TargetSettingsC oLearned = oNext.m_oConfig.oMeasConfig;
    oSettings.dReflectorHeight = 2.2;
    m_poModel->SetMeasConfig(oSettings, true);
    EXPECT_EQ(oNext.m_oConfig.oMeasConfig, oLearned);
}

TEST_F(ModelTest, EachTargetHandsTheInstrumentItsOwnTargetView)
{
    // A listed with the target view, B without, C with it again: each face turns the instrument's to its target's. So
    // it does with the way of aiming (0 by hand, 1 by itself) and of measuring the distance (1 standard, 7 precise).
    using SettingsT = SDI::TargetSettingsC;
    m_poModel->SetLearning(false);
    m_poModel->SetPointListLoaded(true);
    const struct {
        const char* szId;
        bool bView;
        SettingsT::AimModeT eAim;
        SettingsT::EdmModeT eEdm;
    } TARGETS[] = {{"A", true, SettingsT::AM_On, SettingsT::EM_Standard},
                   {"B", false, SettingsT::AM_Off, SettingsT::EM_Precise},
                   {"C", true, SettingsT::AM_On, SettingsT::EM_Standard}};
    for (const auto& oOwn : TARGETS) {
        TargetC oTarget;
        oTarget.m_strPointId = oOwn.szId;
        oTarget.m_bNewTarget = false;
        oTarget.m_bHasDistance = oTarget.m_bDistUsed = true;
        oTarget.m_oConfig.oPrismSearch.bTargetView = oOwn.bView;
        oTarget.m_oConfig.oMeasConfig.eAimMode = oOwn.eAim;
        oTarget.m_oConfig.oMeasConfig.eEdmMode = oOwn.eEdm;
        ASSERT_TRUE(m_poModel->AppendLoadedTarget(oTarget));
    }
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    ASSERT_TRUE(m_poModel->AddSet());
    std::string strViews;
    while (m_poModel->GetNextTarget().m_bValid) {
        const std::string strId = m_poModel->GetNextTarget().m_strPointId.Utf8();
        ASSERT_TRUE(m_poModel->RestoreMeasurementParameter());
        const SettingsT& oNow = TPI::Sensor()->GetMeasConfig();
        strViews += strId + (TPI::Sensor()->GetPrismSearchConfig().bTargetView ? "+" : "-") +
                    std::to_string(oNow.eAimMode) + std::to_string(oNow.eEdmMode) + " ";
        MeasureNext(MEANS.at(strId));
    }
    EXPECT_EQ(strViews, "A+11 A+11 B-07 B-07 C+11 C+11 ");
}

TEST_F(ModelTest, TheOfferedChoicesMeanWhatTheySay)
{
    const auto fnChosen = [](const std::vector<GUI::ChoiceC>& aoChoices, const char* szText) {
        for (const GUI::ChoiceC& oChoice : aoChoices)
            if (oChoice.strText == szText)
                return oChoice.nId;
        ADD_FAILURE() << szText << " is not offered";
        return GUI::NO_ID;
    };
    EXPECT_EQ(fnChosen(GetMethodChoices(), "A1 B1 B2 A2"), MM_A1B1B2A2);
    EXPECT_EQ(fnChosen(GetMethodChoices(), "A1 B1 A2 B2"), MM_A1B1A2B2);

    // How long a message waits, in seconds (-1 for an answer, 0 not at all): one about a tolerance, one about the run.
    const struct {
        StopForT eStopFor;
        const char* szWait;
        int nTolerance, nRun;
    } CASES[] = {{SF_TolExceedOnly, "1 s", 1, 0},
                 {SF_AllMessages, "5 s", 5, 5},
                 {SF_AllMessages, "60 s", 60, 60},
                 {SF_AllMessages, "For an answer", -1, -1},
                 {SF_Never, "10 s", 0, 0}};
    m_poModel->SetLearning(false);
    for (const auto& oCase : CASES) {
        m_poConfig->m_eStopFor = oCase.eStopFor;
        m_poConfig->m_eTimeOut = static_cast<TimeOutT>(fnChosen(GetTimeOutChoices(), oCase.szWait));
        EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Tolerance), oCase.nTolerance) << oCase.szWait;
        EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Run), oCase.nRun) << oCase.szWait;
        EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Always), -1) << oCase.szWait;
    }
    // While targets are learned a message that is shown waits for an answer; one that is not to stop the run still
    // goes by.
    m_poConfig->m_eStopFor = SF_AllMessages;
    m_poModel->SetLearning(true);
    EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Tolerance), -1);
    EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Run), -1);
    m_poConfig->m_eStopFor = SF_TolExceedOnly;
    EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Tolerance), -1);
    EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Run), 0);
    m_poConfig->m_eStopFor = SF_Never;
    EXPECT_EQ(GetMessageTimeOut(*m_poModel, TMK_Tolerance), 0);
}

TEST_F(ModelTest, WithoutARunRecordNothingIsStoredAndNoStoreSucceeds)
{
    // The record of the run could not be written at its start: the results have nothing to belong to.
    MeasureExampleOne();
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    ASSERT_TRUE(m_poModel->GetApplRef().IsNull());
    EXPECT_FALSE(m_poModel->StoreAngleResult());
    EXPECT_FALSE(m_poModel->StoreDistResult());
    EXPECT_FALSE(m_poModel->StoreComputePoints());
    EXPECT_FALSE(m_poModel->DeleteComputePointsResult());
    EXPECT_FALSE(TakeAssertions().empty());
}

TEST_F(ModelTest, AFailedDeletionKeepsEveryResultAndStoresNothing)
{
    MeasureExampleOne();
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    const auto fnCounts = [this] {
        std::map<std::string, int> oCounts;
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef()))
            ++oCounts[oResult.Get().strName.Utf8()];
        return oCounts;
    };
    const std::map<std::string, int> oStored = fnCounts();
    for (const char* szCode : {"HzSetResult", "HzSetResidl", "VSetMean", "DistSetResult", "DistSetResidl"})
        ASSERT_GT(oStored.count(szCode), 0u) << szCode;

    // The first kind fails and the later ones could be deleted: nothing goes, and the failure is no success.
    ODM::FailWrites(1);
    EXPECT_FALSE(m_poModel->DeleteAngleResult());
    ODM::FailWrites(1);
    EXPECT_FALSE(m_poModel->DeleteDistResult());
    ODM::FailWrites(1);
    EXPECT_FALSE(m_poModel->StoreAngleResult());
    ODM::FailWrites(0);
    EXPECT_EQ(TakeMessages().size(), 3u) << "each failure is shown once";
    EXPECT_EQ(fnCounts(), oStored);
    // Stored again, the new results take the old ones' place.
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    EXPECT_EQ(fnCounts(), oStored);
}

TEST_F(ModelTest, TheRunRecordTakesTheStationAsItIsNow)
{
    const auto fnSetUp = [](double dEast, double dNorth) {
        SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
        oSetup.oStation = SDI::PositionC::FromEastNorth(dEast, dNorth, 312.407);
        oSetup.dInstrumentHeight = 1.553;
        oSetup.dOrientation = 37.2 * GON;
        TPI::Sensor()->SetSetup(oSetup);
    };
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    fnSetUp(2573.418, 4120.865);
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    const ODM::SetupRefC oFirst = m_poModel->GetApplRef().Get().oSetup;
    ASSERT_TRUE(oFirst);
    EXPECT_EQ(oFirst.Get().oData.oStation.dEast, 2573.418);
    // A new station gets a set-up record of its own; the same station again shares the last one.
    fnSetUp(2610.004, 4098.731);
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    const ODM::SetupRefC oSecond = m_poModel->GetApplRef().Get().oSetup;
    ASSERT_TRUE(oSecond);
    EXPECT_EQ(oSecond.Get().oData.oStation.dEast, 2610.004);
    EXPECT_EQ(oSecond.Get().oData.oStation.dNorth, 4098.731);
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    EXPECT_EQ(m_poModel->GetApplRef().Get().oSetup.GetUniqueId(), oSecond.GetUniqueId());
    EXPECT_EQ(oJob.SelectAll<ODM::SetupRefC>().GetCount(), 2);
}

TEST_F(ModelTest, TheBrowsingCursorStaysWithinTheLists)
{
    for (const char* szId : {"A", "B"})
        Learn(szId, MEANS.at(szId));
    m_poModel->SetLearning(false);
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
    for (int nSet = 2; nSet <= 3; ++nSet) {
        ASSERT_TRUE(m_poModel->AddSet());
        MeasureSet(MEANS);
    }
    ASSERT_TRUE(m_poModel->SetCurrentSet(2));
    EXPECT_FALSE(m_poModel->IsLast(LIST_Set));
    EXPECT_TRUE(m_poModel->Next(LIST_Set));
    EXPECT_TRUE(m_poModel->IsLast(LIST_Set));
    EXPECT_FALSE(m_poModel->Next(LIST_Set));
    EXPECT_EQ(m_poModel->GetCurrentSetNumber(), 3);
    // The last set goes: a cursor on it steps back, one before it stays.
    ASSERT_TRUE(m_poModel->Delete(LIST_Set, 3));
    EXPECT_EQ(m_poModel->GetCurrentSetNumber(), 2);
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
    ASSERT_TRUE(m_poModel->AddSet());
    ASSERT_TRUE(m_poModel->SetCurrentSet(2));
    ASSERT_TRUE(m_poModel->Delete(LIST_Set, 3));
    EXPECT_EQ(m_poModel->GetCurrentSetNumber(), 2);
    ASSERT_TRUE(m_poModel->SetCurrentSet(1));
    EXPECT_FALSE(m_poModel->Previous(LIST_Set));
}

TEST_F(ModelTest, ToleranceMessagesStopAtTheFirstRefusal)
{
    m_poModel->SetLearning(false);
    m_poConfig->m_dHzTolerance = m_poConfig->m_dVTolerance = 0.005 * GON;
    m_poConfig->m_dDistTolerance = 0.01;
    EXPECT_TRUE(m_poModel->CheckTolerance(0.005 * GON, -0.005 * GON, 0.01));
    EXPECT_TRUE(m_poModel->CheckTolerance(MAT::TWO_PI - 0.001 * GON, 0, 0)) << "wrapped to -0.001 gon";
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(m_poModel->CheckTolerance(0.006 * GON, 0.006 * GON, 0.02));
    EXPECT_EQ(TakeMessages(), std::vector<int>{5907});
    m_astrAnswers = {"Yes", "Yes"};
    EXPECT_FALSE(m_poModel->CheckTolerance(0.006 * GON, 0.006 * GON, 0.02));
    EXPECT_EQ(TakeMessages(), (std::vector<int>{5907, 5907, 5907}));
    // V has a tolerance of its own: 0.003 gon is within Hz's 0.005 but not within V's 0.002.
    m_poConfig->m_dVTolerance = 0.002 * GON;
    EXPECT_FALSE(m_poModel->CheckTolerance(0.003 * GON, 0.003 * GON, 0));
    EXPECT_EQ(TakeMessages(), std::vector<int>{5907});
    m_poConfig->m_bUseTolerance = false;
    EXPECT_TRUE(m_poModel->CheckTolerance(1, 1, 1));
    // While the run does not stop for tolerances, the message goes by with Yes.
    m_poConfig->m_bUseTolerance = true;
    m_poConfig->m_eStopFor = SF_Never;
    EXPECT_TRUE(m_poModel->CheckTolerance(1, 1, 1));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ModelTest, SettingsSurviveTheArchiveAndOlderEntriesKeepWhatTheyLack)
{
    ConfigModelC oConfig;
    oConfig.ReadArchive(nullptr);
    EXPECT_NEAR(oConfig.m_dHzTolerance / GON, 0.005, 1e-12);
    EXPECT_EQ(oConfig.m_dDistTolerance, 0.01);
    EXPECT_NEAR(oConfig.m_dMonitInterval * 24.0, 1.0, 1e-12);
    EXPECT_TRUE(oConfig.m_bUseTolerance);
    EXPECT_TRUE(oConfig.m_bAdvancedFlag);

    oConfig.m_eMethod = MM_A1B1C1D1;
    oConfig.m_eReMeasure = RM_Manual;
    oConfig.m_eTimeOut = TO_10sec;
    oConfig.m_dMonitInterval = 0.5;
    oConfig.m_dHzTolerance = 0.004 * GON;
    oConfig.m_dVTolerance = 0.003 * GON;
    oConfig.m_dDistTolerance = 0.02;
    oConfig.SetDspMaskName("Mask 1");
    for (const std::uint32_t ulVersion : {4U, 3U}) {
        CPI::ConfigSetArchiveC oOut(APPLICATION, 1, ulVersion);
        oConfig.WriteArchive(oOut);
        ASSERT_TRUE(oOut.Store());
        CPI::ConfigSetArchiveC oIn(APPLICATION, 1);
        ASSERT_TRUE(oIn.Load());
        ConfigModelC oRead;
        int nAnnounced = 0;
        OBS::ObserverC oObserver([&](int nCode, int) { nAnnounced += nCode == ConfigModelC::EV_DisplayMaskChanged; });
        oObserver.Attach(oRead.GetSubject());
        oRead.ReadArchive(&oIn);
        EXPECT_EQ(oRead.m_eMethod, MM_A1B1C1D1);
        EXPECT_EQ(oRead.m_eReMeasure, RM_Manual);
        EXPECT_EQ(oRead.m_eTimeOut, TO_10sec);
        EXPECT_NEAR(oRead.m_dHzTolerance / GON, 0.004, 1e-12);
        EXPECT_NEAR(oRead.m_dVTolerance / GON, 0.003, 1e-12);
        EXPECT_EQ(oRead.m_dDistTolerance, 0.02);
        EXPECT_EQ(oRead.GetDspMaskName(), "Mask 1");
        EXPECT_EQ(nAnnounced, 1);
        // An entry without an interval gives the default, one hour, not the 0 that no run count can use.
        EXPECT_EQ(oRead.m_dMonitInterval, ulVersion == 4 ? 0.5 : 1.0 / 24.0) << ulVersion;
        EXPECT_TRUE(oRead.GetReplaced().empty());
    }

    // An entry without an interval, read over an interval longer than any allowed, gives one hour too.
    CPI::ConfigSetArchiveC oOlder(APPLICATION, 1);
    ASSERT_TRUE(oOlder.Load());
    ConfigModelC oLong;
    oLong.m_dMonitInterval = 183.0 / 24.0;
    oLong.ReadArchive(&oOlder);
    EXPECT_EQ(oLong.m_dMonitInterval, 1.0 / 24.0);

    // The settings screen takes an entry of the first version too: what it holds, and the rest as it was.
    CPI::ConfigSetArchiveC oFirst(APPLICATION, 1, 1);
    oConfig.WriteArchive(oFirst);
    ASSERT_TRUE(oFirst.Store());
    const UTL::RefPtrC<ConfigModelC> poOld(new ConfigModelC);
    ConfigControllerC oController(*poOld);
    ASSERT_TRUE(oController.LoadConfigData());
    EXPECT_EQ(poOld->m_eMethod, MM_A1B1C1D1);
    EXPECT_EQ(poOld->GetDspMaskName(), "Mask 1");
    EXPECT_EQ(poOld->m_eReMeasure, m_poConfig->m_eReMeasure) << "an entry of the first version has none";
}

using ArchiveValueT = std::variant<std::int64_t, double, StringC>;

/// A model that has read an entry of version 4 with these values.
ConfigModelC ReadEntry(const std::vector<ArchiveValueT>& aValues)
{
    CPI::ConfigSetArchiveC oOut(APPLICATION, 1, 4);
    for (const ArchiveValueT& oValue : aValues)
        std::visit([&](const auto& oOne) { oOut.Write(oOne); }, oValue);
    EXPECT_TRUE(oOut.Store());
    CPI::ConfigSetArchiveC oIn(APPLICATION, 1);
    EXPECT_TRUE(oIn.Load());
    ConfigModelC oRead;
    oRead.ReadArchive(&oIn);
    return oRead;
}

TEST_F(ModelTest, AStoredValueThatCouldNotBeTypedTakesItsDefaultAndIsNamed)
{
    // The fifteen values of a sound entry, at the limits that the screens take, then each of them replaced by what a
    // damaged one may hold.
    const double dMostAngle = ConfigModelC::MOST_ANGLE_TOLERANCE; // 10 gon
    const std::vector<ArchiveValueT> aSound{
        StringC("Coords"),   1, 2.0, dMostAngle, 0.0, 100.0, 0,           StringC("Sets.txt"),
        StringC("Sets.frt"), 2, 4,   1,          2,   0,     182.0 / 24.0};
    struct CaseC {
        std::size_t nIndex;
        ArchiveValueT oValue;
        const char* szLabel;
    };
    const double dInfinity = std::numeric_limits<double>::infinity();
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<CaseC> aCases{
        {2, 1e300, "Measuring order"},
        {2, dNan, "Measuring order"},
        {2, -1.0, "Measuring order"},
        {2, 5.0, "Measuring order"},
        {3, dMostAngle * (1 + 1e-12), "Hz tolerance"},
        {3, dNan, "Hz tolerance"},
        {4, -1e-9, "V tolerance"},
        {4, dInfinity, "V tolerance"},
        {5, 100.001, "Distance tolerance"},
        {5, -dInfinity, "Distance tolerance"},
        {9, 3, "Stop for"},
        {9, 65536, "Stop for"},
        {10, 5, "Messages wait"},
        {10, -1, "Messages wait"},
        {10, 65540, "Messages wait"},
        {12, 3, "Measure again"},
        {14, -1.0, "Interval"},
        {14, 0.9 / 86400.0, "Interval"},
        {14, 182.001 / 24.0, "Interval"},
        {14, dNan, "Interval"},
        {99, 0, nullptr},
    };
    for (const CaseC& oCase : aCases) {
        std::vector<ArchiveValueT> aValues = aSound;
        if (oCase.nIndex < aValues.size())
            aValues[oCase.nIndex] = oCase.oValue;
        const ConfigModelC oRead = ReadEntry(aValues);
        const std::vector<StringC> aExpected =
            oCase.szLabel ? std::vector<StringC>{oCase.szLabel} : std::vector<StringC>{};
        EXPECT_EQ(oRead.GetReplaced(), aExpected) << oCase.nIndex;
        // The defaults of an absent entry for what failed; what was sound, to its limits, as it was stored.
        EXPECT_EQ(oRead.m_eMethod, oCase.nIndex == 2 ? MM_A1A2B2B1 : MM_A1B1A2B2) << oCase.nIndex;
        EXPECT_NEAR(oRead.m_dHzTolerance / GON, oCase.nIndex == 3 ? 0.005 : 10.0, 1e-9) << oCase.nIndex;
        EXPECT_NEAR(oRead.m_dVTolerance / GON, oCase.nIndex == 4 ? 0.005 : 0.0, 1e-9) << oCase.nIndex;
        EXPECT_EQ(oRead.m_dDistTolerance, oCase.nIndex == 5 ? 0.01 : 100.0) << oCase.nIndex;
        EXPECT_EQ(oRead.m_eStopFor, oCase.nIndex == 9 ? SF_AllMessages : SF_Never) << oCase.nIndex;
        EXPECT_EQ(oRead.m_eTimeOut, oCase.nIndex == 10 ? TO_NoTimeOut : TO_60sec) << oCase.nIndex;
        EXPECT_EQ(oRead.m_eReMeasure, oCase.nIndex == 12 ? RM_Never : RM_Manual) << oCase.nIndex;
        EXPECT_EQ(oRead.m_dMonitInterval, oCase.nIndex == 14 ? 1.0 / 24.0 : 182.0 / 24.0) << oCase.nIndex;
        EXPECT_EQ(oRead.GetDspMaskName(), "Coords");
        EXPECT_TRUE(oRead.m_bMonitTimer);
    }
    // The shortest interval is kept too.
    std::vector<ArchiveValueT> aShortest = aSound;
    aShortest[14] = 1.0 / 86400.0;
    const ConfigModelC oShortest = ReadEntry(aShortest);
    EXPECT_EQ(oShortest.m_dMonitInterval, 1.0 / 86400.0);
    EXPECT_TRUE(oShortest.GetReplaced().empty());
}

} // namespace
} // namespace SOA
