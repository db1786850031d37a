#include "ODM_Result.hpp"
#include "SOA_ResultAccessors.hpp"
#include "SetsFixture.hpp"

#include <map>
#include <optional>
#include <string>

namespace SOA {
namespace {

using ReductionTest = SetsFixtureC;

double InGon(double dRadians)
{
    return dRadians / GON;
}

struct ResidualC {
    std::uint16_t unSet;
    double dObservation, dResidual;
};

template <class AccessorT>
ResidualC ReadResidual(const ODM::ResultRefC& oResult)
{
    const AccessorT oRecord(oResult);
    return {oRecord.GetCurrentSet(), oRecord.GetMeanObs(), oRecord.GetResidual()};
}

struct DeviationsC {
    std::optional<double> oSingle, oMean;
    std::uint16_t unPoints, unSets;
};

template <class AccessorT>
DeviationsC ReadDeviations(const ODM::ResultRefC& oResult)
{
    const AccessorT oRecord(oResult);
    return {oRecord.Find(AccessorT::SingleError), oRecord.Find(AccessorT::MeanError), oRecord.GetActivePoints(),
            oRecord.GetActiveSets()};
}

/// The sets counted in each kind's deviation record, by record name.
std::map<std::string, std::uint16_t> StoredActiveSets(const ODM::ApplicationRefC& oAppl)
{
    std::map<std::string, std::uint16_t> oSets;
    for (const ODM::ResultRefC& oResult : ODM::SelectResults(oAppl)) {
        const std::string strName = oResult.Get().strName.Utf8();
        if (strName == "HzSetResult")
            oSets[strName] = ReadDeviations<SetsHzResultAccessorC>(oResult).unSets;
        else if (strName == "DistSetResult")
            oSets[strName] = ReadDeviations<SetsDistResultAccessorC>(oResult).unSets;
    }
    return oSets;
}

TEST_F(ReductionTest, ExampleOneAveragesResidualsAndDeviations)
{
    MeasureExampleOne();
    EXPECT_EQ(m_strOrder, "A1 A2 B2 B1 C1 C2 A1 A2 B2 B1 C1 C2 ");

    const struct {
        std::uint16_t unTarget, unSet;
        double dHz, dV, dDist;
    } FACE_MEANS[] = {{1, 1, 10, 99, 50},
                      {2, 1, 60.001, 100, 80},
                      {3, 1, 150.002, 101, 120},
                      {1, 2, 10.001, 99.001, 50.002},
                      {2, 2, 60.004, 100.002, 80.004},
                      {3, 2, 150.002, 101, 120}};
    for (const auto& oCase : FACE_MEANS) {
        MeasInfoC oMeas;
        ASSERT_TRUE(m_poModel->GetMeasurement(oMeas, oCase.unTarget, oCase.unSet));
        EXPECT_TRUE(oMeas.m_bComplete);
        EXPECT_NEAR(InGon(oMeas.m_dHorizAngle), oCase.dHz, 1e-9);
        EXPECT_NEAR(InGon(oMeas.m_dVertAngle), oCase.dV, 1e-9);
        EXPECT_NEAR(oMeas.m_dSlopeDist, oCase.dDist, 1e-9);
    }

    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    const double adHzAverage[] = {0, 50.0020, 140.0015};
    const double adResidual[] = {0, 0.0010, -0.0005};
    for (std::uint16_t unTarget = 1; unTarget <= 3; ++unTarget) {
        double dAverage = -1;
        ASSERT_TRUE(m_poModel->GetAvg(dAverage, OBS_HorizAngle, unTarget));
        EXPECT_NEAR(InGon(dAverage), adHzAverage[unTarget - 1], 1e-9);
        double dObservation = 0;
        double dResidual = 0;
        ASSERT_TRUE(m_poModel->GetResidual(dObservation, dResidual, OBS_HorizAngle, unTarget, 1));
        EXPECT_NEAR(InGon(dResidual), adResidual[unTarget - 1], 1e-9);
    }
    const struct {
        ObservationT eKind;
        double dScale, dSingle, dMean;
    } DEVIATIONS[] = {{OBS_HorizAngle, GON, 0.00108012, 0.00076376},
                      {OBS_VertAngle, GON, 0.00091287, 0.00064550},
                      {OBS_SlopeDist, 1.0, 0.00182574, 0.00129099}};
    // Each set's sums of residuals, worked by hand from the averages: Hz, V and distance.
    const struct {
        ObservationT eKind;
        double dScale, adSum[2];
    } SUMS[] = {{OBS_HorizAngle, GON, {0.0005, -0.0005}},
                {OBS_VertAngle, GON, {0.0015, -0.0015}},
                {OBS_SlopeDist, 1.0, {0.003, -0.003}}};
    for (const auto& oCase : SUMS)
        for (std::uint16_t unSet = 1; unSet <= 2; ++unSet) {
            double dSum = -1;
            ASSERT_TRUE(m_poModel->GetSumResidual(dSum, oCase.eKind, unSet));
            EXPECT_NEAR(dSum / oCase.dScale, oCase.adSum[unSet - 1], 1e-9) << oCase.eKind << " " << unSet;
        }
    double dSum = 0;
    EXPECT_FALSE(m_poModel->GetSumResidual(dSum, OBS_HorizAngle, 0)) << "set 0 is no set here";
    for (const auto& oCase : DEVIATIONS) {
        double dSingle = -1;
        double dMean = -1;
        ASSERT_TRUE(m_poModel->GetStdDev(dSingle, oCase.eKind, false));
        ASSERT_TRUE(m_poModel->GetStdDev(dMean, oCase.eKind, true));
        EXPECT_NEAR(dSingle / oCase.dScale, oCase.dSingle, 1e-8) << oCase.eKind;
        EXPECT_NEAR(dMean / oCase.dScale, oCase.dMean, 1e-8) << oCase.eKind;
    }
}

TEST_F(ReductionTest, ADistancesResidualIsTheAverageLessTheSetsDistance)
{
    MeasureExampleOne();
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    // B's average of 80.002 m against the 80 m of set 1 and the 80.004 m of set 2.
    const double adResidual[] = {0.002, -0.002};
    for (std::uint16_t unSet = 1; unSet <= 2; ++unSet) {
        double dDistance = 0;
        double dResidual = 0;
        ASSERT_TRUE(m_poModel->GetResidual(dDistance, dResidual, OBS_SlopeDist, 2, unSet));
        EXPECT_NEAR(dDistance, unSet == 1 ? 80 : 80.004, 1e-9);
        EXPECT_NEAR(dResidual, adResidual[unSet - 1], 1e-9);
    }
}

TEST_F(ReductionTest, ExampleOneStoresTwentyAngleRecordsAndReplacesThem)
{
    MeasureExampleOne();
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    EXPECT_EQ(ODM::SelectResults(m_poModel->GetApplRef()).GetCount(), 20);
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    EXPECT_EQ(ODM::SelectResults(m_poModel->GetApplRef()).GetCount(), 20);
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    for (int nTime = 1; nTime <= 2; ++nTime) {
        ASSERT_TRUE(m_poModel->StoreDistResult());
        EXPECT_EQ(ODM::SelectResults(m_poModel->GetApplRef()).GetCount(), 30) << "stored " << nTime << " times";
    }

    // The residual of B in set 1, as stored.
    int nResiduals = 0;
    for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef())) {
        if (oResult.Get().strName != "HzSetResidl" ||
            oResult.Get().oPoint.GetUniqueId() != m_poModel->GetUniqueId(2, 1))
            continue;
        const SetsHzResidualAccessorC oRecord(oResult);
        EXPECT_EQ(oRecord.GetCurrentSet(), 1);
        EXPECT_NEAR(InGon(oRecord.GetMeanObs()), 50.001, 1e-9);
        EXPECT_NEAR(InGon(oRecord.GetResidual()), 0.001, 1e-9);
        ++nResiduals;
    }
    EXPECT_EQ(nResiduals, 1);

    // The deviations, one record for each kind, as stored after the angles were stored the second time. Worked by
    // hand from the face means (gon, m): the reduction's deviation of one observation is
    //   Hz: √(Σ c² / ((nS − 1)(nT − 1))), c = r − (Σ r of the set) / nT, r = average − (H − H of A in the set);
    //   V and distance: √(Σ e² / ((nS − 1) nT)), e = average − reading;
    // and of the mean that divided by √nS, with nS = 2 sets and nT = 3 targets.
    // Hz: the averages 0, 50.002, 140.0015 give r = 0, 0.001, −0.0005 in set 1 (sum 0.0005) and 0, −0.001, 0.0005
    // in set 2, so c = ∓0.000167, ±0.000833, ∓0.000667: Σ c² = 2.3333e-6, single √(2.3333e-6 / 2) = 0.00108012.
    // V: the averages 99.0005, 100.001, 101 give e = ±0.0005, ±0.001, 0: Σ e² = 2.5e-6, single √(2.5e-6 / 3).
    // Distance: the averages 50.001, 80.002, 120 give e = ±0.001, ±0.002, 0: Σ e² = 1e-5, single √(1e-5 / 3).
    const struct {
        const char* szName;
        DeviationsC (*fnRead)(const ODM::ResultRefC&);
        double dScale, dSingle, dMean;
    } DEVIATIONS[] = {{"HzSetResult", ReadDeviations<SetsHzResultAccessorC>, GON, 0.00108012, 0.00076376},
                      {"VSetResult", ReadDeviations<SetsVResultAccessorC>, GON, 0.00091287, 0.00064550},
                      {"DistSetResult", ReadDeviations<SetsDistResultAccessorC>, 1.0, 0.00182574, 0.00129099}};
    for (const auto& oCase : DEVIATIONS) {
        int nRecords = 0;
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef())) {
            if (oResult.Get().strName != oCase.szName)
                continue;
            const DeviationsC oRecord = oCase.fnRead(oResult);
            ASSERT_TRUE(oRecord.oSingle.has_value()) << oCase.szName;
            ASSERT_TRUE(oRecord.oMean.has_value()) << oCase.szName;
            EXPECT_NEAR(*oRecord.oSingle / oCase.dScale, oCase.dSingle, 1e-8) << oCase.szName;
            EXPECT_NEAR(*oRecord.oMean / oCase.dScale, oCase.dMean, 1e-8) << oCase.szName;
            EXPECT_EQ(oRecord.unPoints, 3) << oCase.szName;
            EXPECT_EQ(oRecord.unSets, 2) << oCase.szName;
            ++nRecords;
        }
        EXPECT_EQ(nRecords, 1) << oCase.szName;
    }
}

TEST_F(ReductionTest, ATargetSwitchedOffKeepsItsResidualRecordsWithoutAResidual)
{
    MeasureExampleOne();
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->SetAngleUsed(false, LIST_Target, 3));
    ASSERT_TRUE(m_poModel->SetDistUsed(false, LIST_Target, 3));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreDistResult());

    // C has no average: its residual records say where it was measured, marked unused, and hold no residual.
    const struct {
        const char* szName;
        ResidualC (*fnRead)(const ODM::ResultRefC&);
        double dScale, adObservation[2];
    } CASES[] = {{"HzSetResidl", ReadResidual<SetsHzResidualAccessorC>, GON, {140.002, 140.001}},
                 {"VSetResidl", ReadResidual<SetsVResidualAccessorC>, GON, {101, 101}},
                 {"DistSetResidl", ReadResidual<SetsDistResidualAccessorC>, 1.0, {120, 120}}};
    for (const auto& oCase : CASES) {
        int nRecords = 0;
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef())) {
            const ODM::DbResultC oData = oResult.Get();
            if (oData.strName != oCase.szName)
                continue;
            for (std::uint16_t unSet = 1; unSet <= 2; ++unSet) {
                if (oData.oPoint.GetUniqueId() != m_poModel->GetUniqueId(3, unSet))
                    continue;
                const ResidualC oRecord = oCase.fnRead(oResult);
                EXPECT_EQ(oRecord.unSet, unSet) << oCase.szName;
                EXPECT_EQ(oData.nFlags, 2u) << oCase.szName;
                EXPECT_NEAR(oRecord.dObservation / oCase.dScale, oCase.adObservation[unSet - 1], 1e-9) << oCase.szName;
                EXPECT_TRUE(IsUndefined(oRecord.dResidual)) << oCase.szName << " " << oRecord.dResidual;
                ++nRecords;
            }
        }
        EXPECT_EQ(nRecords, 2) << oCase.szName;
    }
    for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef()))
        EXPECT_FALSE(oResult.Get().strName == "HzSetMean" &&
                     oResult.Get().oPoint.GetUniqueId() == m_poModel->GetUniqueId(3, 1));
}

TEST_F(ReductionTest, ASetSwitchedOutOfTheAnglesAloneStillCountsForTheDistances)
{
    MeasureExampleOne();
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->SetAngleUsed(false, LIST_Set, 2));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));

    // The angle averages are set 1's face means reduced to A: 0, 60.001 − 10, 150.002 − 10 gon; V 99, 100, 101.
    const double adHz[] = {0, 50.001, 140.002};
    const double adV[] = {99, 100, 101};
    for (std::uint16_t unTarget = 1; unTarget <= 3; ++unTarget) {
        double dHz = -1;
        double dV = -1;
        ASSERT_TRUE(m_poModel->GetAvg(dHz, OBS_HorizAngle, unTarget));
        ASSERT_TRUE(m_poModel->GetAvg(dV, OBS_VertAngle, unTarget));
        EXPECT_NEAR(InGon(dHz), adHz[unTarget - 1], 1e-9) << unTarget;
        EXPECT_NEAR(InGon(dV), adV[unTarget - 1], 1e-9) << unTarget;
    }
    // The distances take both sets, as in the first example: e = ±0.001, ±0.002, 0 m, √(1e-5 / 3).
    // and the deviation of their mean divides by √2 sets, not by the one set of the angles.
    double dSingle = -1;
    double dMean = -1;
    ASSERT_TRUE(m_poModel->GetStdDev(dSingle, OBS_SlopeDist, false));
    ASSERT_TRUE(m_poModel->GetStdDev(dMean, OBS_SlopeDist, true));
    EXPECT_NEAR(dSingle, 0.00182574, 1e-8);
    EXPECT_NEAR(dMean, 0.00129099, 1e-8);

    // Set 2's angle residuals are stored marked unused, its distance residuals as used.
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    std::map<std::string, int> oUnused;
    for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_poModel->GetApplRef())) {
        const ODM::DbResultC oData = oResult.Get();
        for (std::uint16_t unSet = 1; unSet <= 2; ++unSet)
            if (oData.oPoint.GetUniqueId() == m_poModel->GetUniqueId(2, unSet) &&
                (oData.strName == "HzSetResidl" || oData.strName == "DistSetResidl"))
                oUnused[oData.strName.Utf8() + " " + std::to_string(unSet)] = static_cast<int>(oData.nFlags);
    }
    EXPECT_EQ(oUnused,
              (std::map<std::string, int>{
                  {"DistSetResidl 1", 0}, {"DistSetResidl 2", 0}, {"HzSetResidl 1", 0}, {"HzSetResidl 2", 2}}));
    EXPECT_EQ(StoredActiveSets(m_poModel->GetApplRef()),
              (std::map<std::string, std::uint16_t>{{"DistSetResult", 2}, {"HzSetResult", 1}}));
}

TEST_F(ReductionTest, ASetSwitchedOutOfTheAnglesLeavesTheFirstExamplesAngleDeviations)
{
    // A third set far off, switched out for angles: the angles are those of the first example, and the deviations
    // of their means divide by √2 used sets, not by √3.
    MeasureExampleOne();
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet({{"A", {10.01, 99.02, 50}}, {"B", {60.03, 100.04, 80}}, {"C", {150.05, 101.06, 120}}});
    ASSERT_TRUE(m_poModel->SetAngleUsed(false, LIST_Set, 3));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    const struct {
        ObservationT eKind;
        double dSingle, dMean;
    } DEVIATIONS[] = {{OBS_HorizAngle, 0.00108012, 0.00076376}, {OBS_VertAngle, 0.00091287, 0.00064550}};
    for (const auto& oCase : DEVIATIONS) {
        double dSingle = -1;
        double dMean = -1;
        ASSERT_TRUE(m_poModel->GetStdDev(dSingle, oCase.eKind, false));
        ASSERT_TRUE(m_poModel->GetStdDev(dMean, oCase.eKind, true));
        EXPECT_NEAR(InGon(dSingle), oCase.dSingle, 1e-8) << oCase.eKind;
        EXPECT_NEAR(InGon(dMean), oCase.dMean, 1e-8) << oCase.eKind;
    }
    // Calculated again, each set's V residuals sum as in the first example, afresh.
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    for (const auto& [unSet, dExpected] : {std::pair<std::uint16_t, double>{1, 0.0015}, {2, -0.0015}}) {
        double dSum = -1;
        ASSERT_TRUE(m_poModel->GetSumResidual(dSum, OBS_VertAngle, unSet));
        EXPECT_NEAR(InGon(dSum), dExpected, 1e-9) << unSet;
    }
}

TEST_F(ReductionTest, ASetSwitchedOutOfTheDistancesAloneStillCountsForTheAngles)
{
    MeasureExampleOne();
    StorePoints();
    ASSERT_TRUE(m_poModel->CreateApplRecord());
    ASSERT_TRUE(m_poModel->SetDistUsed(false, LIST_Set, 2));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    // The distances are set 1's face means alone: 50, 80, 120 m; the angles average both sets.
    const double adDist[] = {50, 80, 120};
    for (std::uint16_t unTarget = 1; unTarget <= 3; ++unTarget) {
        double dDist = -1;
        ASSERT_TRUE(m_poModel->GetAvg(dDist, OBS_SlopeDist, unTarget));
        EXPECT_NEAR(dDist, adDist[unTarget - 1], 1e-9) << unTarget;
    }
    double dHz = -1;
    ASSERT_TRUE(m_poModel->GetAvg(dHz, OBS_HorizAngle, 2));
    EXPECT_NEAR(InGon(dHz), 50.002, 1e-9);
    ASSERT_TRUE(m_poModel->StoreAngleResult());
    ASSERT_TRUE(m_poModel->StoreDistResult());
    EXPECT_EQ(StoredActiveSets(m_poModel->GetApplRef()),
              (std::map<std::string, std::uint16_t>{{"DistSetResult", 1}, {"HzSetResult", 2}}));
}

TEST_F(ReductionTest, ADirectionLeftOfTheReferenceIsReducedIntoTheFullCircle)
{
    // A reads 350 gon and B 20: B lies 20 − 350 + 400 = 70 gon to the right of A in both sets.
    Learn("A", {350, 100, 50});
    Learn("B", {20, 100, 60});
    BeginSecondSet();
    MeasureSet({{"A", {350, 100, 50}}, {"B", {20, 100, 60}}});
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    for (std::uint16_t unSet = 1; unSet <= 2; ++unSet) {
        double dObservation = -1;
        double dResidual = -1;
        ASSERT_TRUE(m_poModel->GetResidual(dObservation, dResidual, OBS_HorizAngle, 2, unSet));
        EXPECT_NEAR(InGon(dObservation), 70, 1e-9) << unSet;
        EXPECT_NEAR(InGon(dResidual), 0, 1e-9) << unSet;
    }
    // The unreduced averages, from which points are computed, stay where the readings are.
    EXPECT_NEAR(InGon(m_poModel->GetTarget(1)->m_dAvgHzAngleNoRed), 350, 1e-9);
    EXPECT_NEAR(InGon(m_poModel->GetTarget(2)->m_dAvgHzAngleNoRed), 20, 1e-9);
}

TEST_F(ReductionTest, TheSetsAreReducedToTheFirstTargetInUse)
{
    // A out of use: the directions are reduced to B, 60.001 and 60.004 gon, so C lies 90.001 and 89.998 gon right.
    MeasureExampleOne();
    ASSERT_TRUE(m_poModel->SetAngleUsed(false, LIST_Target, 1));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    const double adHzAverage[] = {0, 89.9995};
    for (std::uint16_t unTarget = 2; unTarget <= 3; ++unTarget) {
        double dAverage = -1;
        ASSERT_TRUE(m_poModel->GetAvg(dAverage, OBS_HorizAngle, unTarget));
        EXPECT_NEAR(InGon(dAverage), adHzAverage[unTarget - 2], 1e-9) << unTarget;
    }
    // Each set is freed from its orientation over the two targets in use, not all three: B and C stray by ±0.00075
    // gon in both sets, √(4 · 0.00075² / ((2 − 1)(2 − 1))), and their mean by that over √2.
    double dSingle = -1;
    double dMean = -1;
    ASSERT_TRUE(m_poModel->GetStdDev(dSingle, OBS_HorizAngle, false));
    ASSERT_TRUE(m_poModel->GetStdDev(dMean, OBS_HorizAngle, true));
    EXPECT_NEAR(InGon(dSingle), 0.0015, 1e-9);
    EXPECT_NEAR(InGon(dMean), 0.0010606602, 1e-9);
}

TEST_F(ReductionTest, SingleFaceReadingsEitherSideOfZeroScatterTheShortWayRound)
{
    // Face one reads 0.0006 gon above the mean: A reads 0.0006, 399.9986 and 0.0026 gon, so its average is 0.0006
    // and the sets stray by 0, −0.002 and 0.002 gon: √((0.002² + 0.002²) / 2).
    m_poConfig->m_eMethod = MM_A1B1C1D1;
    Learn("A", {0, 100, 50});
    Learn("B", {100, 100, 60});
    m_poModel->SetLearning(false);
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
    for (const double dHz : {399.998, 0.002}) {
        ASSERT_TRUE(m_poModel->AddSet());
        MeasureSet({{"A", {dHz, 100, 50}}, {"B", {100, 100, 60}}});
    }
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    double dValue = -1;
    ASSERT_TRUE(m_poModel->GetAvg(dValue, OBS_HorizAngle, 1));
    EXPECT_NEAR(InGon(dValue), 0.0006, 1e-9);
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dValue, OBS_HorizAngle, 1));
    EXPECT_NEAR(InGon(dValue), 0.002, 1e-9);

    // Set 3 out of use: the average is that of 0.0006 and −0.0014, −0.0004 gon, and the scatter still counts all
    // three sets, which stray by 0.001, −0.001 and 0.003 gon: √(11e-6 / 2).
    ASSERT_TRUE(m_poModel->SetAngleUsed(false, LIST_Set, 3));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->GetAvg(dValue, OBS_HorizAngle, 1));
    EXPECT_NEAR(InGon(dValue), 399.9996, 1e-9);
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dValue, OBS_HorizAngle, 1));
    EXPECT_NEAR(InGon(dValue), 0.0023452079, 1e-9);
}

TEST_F(ReductionTest, ASetWithAGapIsFreedFromItsOrientationOverAllUsedTargets)
{
    // From a point list, B is skipped in set 1. Reduced to A, set 1 reads A 0 and C 200.004 gon, set 2 A 0, B 100 and
    // C 200: C averages 200.002, and the residuals are 0, −0.002 and 0, 0, 0.002. Each set's sum over the three used
    // targets, ∓0.002 / 3 = ∓a, leaves a, −2a and −a, −a, 2a: √(11a² / ((2 − 1)(3 − 1))).
    LoadTargets({"A", "B", "C"});
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureNext({0, 100, 50});
    MeasureNext({0, 100, 50});
    ASSERT_TRUE(m_poModel->SkipTarget());
    MeasureSet({{"C", {200.004, 100, 70}}});
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet({{"A", {0, 100, 50}}, {"B", {100, 100, 60}}, {"C", {200, 100, 70}}});
    ASSERT_FALSE(m_poModel->IsMeasCompleted(2, 1));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    double dValue = -1;
    ASSERT_TRUE(m_poModel->GetAvg(dValue, OBS_HorizAngle, 3));
    EXPECT_NEAR(InGon(dValue), 200.002, 1e-9);
    ASSERT_TRUE(m_poModel->GetStdDev(dValue, OBS_HorizAngle, false));
    EXPECT_NEAR(InGon(dValue), 0.0015634719, 1e-9);
}

TEST_F(ReductionTest, ASetThatMissesTheReferenceTargetHasNoReducedDirections)
{
    // From a point list, A, the reference, is skipped in set 1: B and C have no direction reduced to it there, while
    // their zenith angles stand. In set 2 B lies 100 − 0 = 100 gon to the right of A.
    LoadTargets({"A", "B", "C"});
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    ASSERT_TRUE(m_poModel->AddSet());
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "A");
    ASSERT_TRUE(m_poModel->SkipTarget());
    MeasureSet({{"B", {130, 100, 60}}, {"C", {230, 100, 70}}});
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet({{"A", {0, 100, 50}}, {"B", {100, 100, 60}}, {"C", {200, 100, 70}}});
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    for (std::uint16_t unTarget = 2; unTarget <= 3; ++unTarget) {
        double dObservation = -1;
        double dResidual = -1;
        EXPECT_FALSE(m_poModel->GetResidual(dObservation, dResidual, OBS_HorizAngle, unTarget, 1)) << unTarget;
        EXPECT_TRUE(m_poModel->GetResidual(dObservation, dResidual, OBS_VertAngle, unTarget, 1)) << unTarget;
    }
    double dObservation = -1;
    double dResidual = -1;
    ASSERT_TRUE(m_poModel->GetResidual(dObservation, dResidual, OBS_HorizAngle, 2, 2));
    EXPECT_NEAR(InGon(dObservation), 100, 1e-9);
}

TEST_F(ReductionTest, ANewGroupMeasuredWithOneFaceKeepsNoDeviationsOfTheLastRun)
{
    // The single-face method gives each target its scatter, and the sets none.
    MeasureExampleOne();
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    double dValue = -1;
    ASSERT_TRUE(m_poModel->GetStdDev(dValue, OBS_HorizAngle, false));
    m_poModel->Reset();
    m_poConfig->m_eMethod = MM_A1B1C1D1;
    LoadTargets({"A", "B"});
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    for (int nSet = 1; nSet <= 2; ++nSet) {
        ASSERT_TRUE(m_poModel->AddSet());
        MeasureSet({{"A", {0, 100, 50}}, {"B", {100, 100, 60}}});
    }
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    for (const ObservationT eKind : {OBS_HorizAngle, OBS_VertAngle, OBS_SlopeDist})
        EXPECT_FALSE(m_poModel->GetStdDev(dValue, eKind, false)) << eKind;
}

TEST_F(ReductionTest, SingleFaceScatterCountsOnlyTheSetsThatMeasuredTheTarget)
{
    // From a point list, B is skipped in set 1 and measured in sets 2 and 3 (face one reads 0.0006 gon and 1 mm over
    // the mean): 100.0006 and 100.0046 gon, 60.001 and 60.005 m, each straying by half its difference from the
    // average over two readings, so √(2 · 0.002² / 1) = 0.0028284 in gon and in metres.
    m_poConfig->m_eMethod = MM_A1B1C1D1;
    LoadTargets({"A", "B", "C"});
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
    const std::map<std::string, FaceMeanC> MEANS = {{"A", {0, 100, 50}}, {"B", {100, 100, 60}}, {"C", {200, 100, 70}}};
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureNext(MEANS.at("A"));
    ASSERT_TRUE(m_poModel->SkipTarget());
    MeasureSet(MEANS);
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet(MEANS);
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet({{"A", {0, 100, 50}}, {"B", {100.004, 100, 60.004}}, {"C", {200, 100, 70}}});
    ASSERT_FALSE(m_poModel->IsMeasCompleted(2, 1));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Angle));
    ASSERT_TRUE(m_poModel->Calculate(CALC_Distance));
    double dValue = -1;
    ASSERT_TRUE(m_poModel->GetAvg(dValue, OBS_HorizAngle, 2));
    EXPECT_NEAR(InGon(dValue), 100.0026, 1e-9);
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dValue, OBS_HorizAngle, 2));
    EXPECT_NEAR(InGon(dValue), 0.0028284271, 1e-9);
    ASSERT_TRUE(m_poModel->GetAvg(dValue, OBS_SlopeDist, 2));
    EXPECT_NEAR(dValue, 60.003, 1e-9);
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dValue, OBS_SlopeDist, 2));
    EXPECT_NEAR(dValue, 0.0028284271, 1e-9);
}

} // namespace
} // namespace SOA
