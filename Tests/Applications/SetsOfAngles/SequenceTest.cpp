#include "SetsFixture.hpp"

namespace SOA {
namespace {

const std::map<std::string, FaceMeanC> MEANS = {
    {"A", {10, 99, 50}}, {"B", {60, 100, 80}}, {"C", {150, 101, 120}}, {"D", {250, 102, 90}}};

class SequenceTest : public SetsFixtureC {
protected:
    /// A point list's run of two sets over A, B and C: the first set taken, B skipped in it.
    void MeasureFirstListSetSkippingB()
    {
        LoadTargets({"A", "B", "C"});
        MeasureSetSkippingB();
    }

    /// A further set begun, of the given number to measure, B skipped in it after A's two faces, and the rest of it
    /// measured.
    void MeasureSetSkippingB(std::uint16_t unSets = 2)
    {
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(unSets));
        ASSERT_TRUE(m_poModel->AddSet());
        MeasureNext(MEANS.at("A"));
        MeasureNext(MEANS.at("A"));
        ASSERT_TRUE(m_poModel->SkipTarget());
        MeasureSet(MEANS);
    }
};

TEST_F(SequenceTest, EachMethodMeasuresInItsOrderWhileLearningAndAfter)
{
    const struct {
        MethodT eMethod;
        std::vector<std::string> astrTargets;
        std::string strLearning, strSecondSet;
    } CASES[] = {
        {MM_A1A2B2B1, {"A", "B", "C"}, "A1 A2 B2 B1 C1 C2 ", "A1 A2 B2 B1 C1 C2 "},
        {MM_A1A2B2B1, {"A", "B", "C", "D"}, "A1 A2 B2 B1 C1 C2 D2 D1 ", "A1 A2 B2 B1 C1 C2 D2 D1 "},
        {MM_A1A2B1B2, {"A", "B", "C"}, "A1 A2 B1 B2 C1 C2 ", "A1 A2 B1 B2 C1 C2 "},
        {MM_A1B1A2B2, {"A", "B", "C"}, "A1 B1 C1 A2 B2 C2 ", "A1 B1 C1 A2 B2 C2 "},
        {MM_A1B1B2A2, {"A", "B", "C"}, "A1 B1 C1 C2 B2 A2 ", "A1 B1 C1 C2 B2 A2 "},
        {MM_A1B1C1D1, {"A", "B", "C"}, "A1 B1 C1 ", "A1 B1 C1 "},
    };
    for (const auto& oCase : CASES) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = oCase.eMethod;
        m_strOrder.clear();
        for (const std::string& strId : oCase.astrTargets)
            Learn(StringC(strId), MEANS.at(strId));
        m_poModel->SetLearning(false);
        MeasureSet(MEANS);
        EXPECT_EQ(m_strOrder, oCase.strLearning) << oCase.eMethod;
        EXPECT_FALSE(m_poModel->GetNextTarget().m_bValid);

        m_strOrder.clear();
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
        MeasureSet(MEANS);
        EXPECT_EQ(m_strOrder, oCase.strSecondSet) << oCase.eMethod;
        EXPECT_FALSE(m_poModel->AddSet());
        std::uint16_t unTarget = 9;
        std::uint16_t unSet = 9;
        EXPECT_TRUE(m_poModel->AreAllSetCompleted(unTarget, unSet, 1, 1));
        EXPECT_EQ(unTarget + unSet, 0);
    }
}

TEST_F(SequenceTest, SkippingPassesOverTheTargetInTheOrderOfEachMethod)
{
    // Set 2 of three targets: the faces measured before the skip, and what the set measures after it.
    const struct {
        MethodT eMethod;
        int nBefore;
        std::string strAfter;
    } CASES[] = {
        {MM_A1A2B2B1, 2, "C1 C2 "},
        {MM_A1A2B2B1, 4, ""},
        {MM_A1A2B1B2, 2, "C1 C2 "},
        {MM_A1A2B1B2, 4, ""},
        {MM_A1B1A2B2, 1, "C1 A2 B2 C2 "},
        {MM_A1B1A2B2, 2, "A2 B2 C2 "},
        {MM_A1B1A2B2, 5, ""},
        {MM_A1B1B2A2, 2, "B2 A2 "},
        {MM_A1B1B2A2, 4, "A2 "},
        {MM_A1B1B2A2, 5, ""},
        {MM_A1B1C1D1, 1, "C1 "},
        {MM_A1B1C1D1, 2, ""},
    };
    for (const auto& oCase : CASES) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = oCase.eMethod;
        for (const char* szId : {"A", "B", "C"})
            Learn(szId, MEANS.at(szId));
        m_poModel->SetLearning(false);
        MeasureSet(MEANS);
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
        ASSERT_TRUE(m_poModel->AddSet());
        for (int nFace = 0; nFace < oCase.nBefore; ++nFace)
            MeasureNext(MEANS.at(m_poModel->GetNextTarget().m_strPointId.Utf8()));
        ASSERT_TRUE(m_poModel->SkipTarget()) << oCase.eMethod << " " << oCase.nBefore;
        m_strOrder.clear();
        MeasureSet(MEANS);
        EXPECT_EQ(m_strOrder, oCase.strAfter) << oCase.eMethod << " " << oCase.nBefore;
        // Whatever was skipped at the end of set 2, set 3 starts with A in face one.
        ASSERT_TRUE(m_poModel->AddSet());
        const NextTargetC& oNext = m_poModel->GetNextTarget();
        EXPECT_EQ(oNext.m_unSetNumber, 3) << oCase.eMethod << " " << oCase.nBefore;
        EXPECT_EQ(oNext.m_unTargetNumber, 1) << oCase.eMethod << " " << oCase.nBefore;
        EXPECT_EQ(oNext.m_eFace, SDI::TPSMeasDataC::FK_Face1) << oCase.eMethod << " " << oCase.nBefore;
    }
}

TEST_F(SequenceTest, SkippedTargetIsMeasuredAgainInTheRemeasureWalk)
{
    m_poConfig->m_eMethod = MM_A1A2B1B2;
    for (const char* szId : {"A", "B", "C"})
        Learn(szId, MEANS.at(szId));
    BeginSecondSet();
    MeasureNext(MEANS.at("A"));
    MeasureNext(MEANS.at("A"));
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    ASSERT_TRUE(m_poModel->SkipTarget());
    EXPECT_EQ(m_poModel->GetNextTarget().m_strPointId, "C");
    EXPECT_EQ(m_poModel->GetMeasCompletionStatus(2, 2), MCS_NothingMeasured);
    MeasureSet(MEANS);
    EXPECT_FALSE(m_poModel->Calculate(CALC_Angle));

    m_strOrder.clear();
    ASSERT_TRUE(m_poModel->RemeasureAllSets());
    // The first position of the walk asks nothing; the next asks whether to keep the target.
    m_astrAnswers = {"Measure again"};
    MeasureSet(MEANS);
    EXPECT_EQ(m_strOrder, "B1 B2 ");
    EXPECT_EQ(TakeMessages(), std::vector<int>{5902});
    EXPECT_FALSE(m_poModel->IsRemeasureAllSets());
    EXPECT_TRUE(m_poModel->Calculate(CALC_Angle));

    // One more set, B skipped in it again: the next walk starts afresh and asks as the first did.
    MeasureSetSkippingB(3);
    m_strOrder.clear();
    ASSERT_TRUE(m_poModel->RemeasureAllSets());
    m_astrAnswers = {"Measure again"};
    MeasureSet(MEANS);
    EXPECT_EQ(m_strOrder, "B1 B2 ");
    EXPECT_EQ(TakeMessages(), std::vector<int>{5902});
    EXPECT_TRUE(m_poModel->IsMeasCompleted(2, 3));
}

TEST_F(SequenceTest, InARunFromAPointListATargetSkippedInTheFirstSetIsMeasuredAgain)
{
    // The first set of a point list's run is measured like any other: there is no learning set to leave out.
    m_poConfig->m_eMethod = MM_A1A2B1B2;
    ASSERT_NO_FATAL_FAILURE(MeasureFirstListSetSkippingB());
    // Left now, the survey would give up this set: it is the last and has the gap.
    EXPECT_TRUE(m_poModel->IsLastSetIncomplete());
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet(MEANS);
    EXPECT_FALSE(m_poModel->IsMeasCompleted(2, 1));
    EXPECT_TRUE(m_poModel->IsMeasCompleted(2, 2));
    // The gap lies in set 1 alone: leaving keeps the complete set 2.
    EXPECT_FALSE(m_poModel->IsLastSetIncomplete());

    // Skipped again in the walk, B is sought once more from the first set on, where its gap is, and not from set 2.
    ASSERT_TRUE(m_poModel->RemeasureAllSets());
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    m_astrAnswers = {"Measure again", "Measure again"};
    ASSERT_TRUE(m_poModel->SkipTarget());
    EXPECT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    EXPECT_EQ(m_poModel->GetNextTarget().m_unSetNumber, 1);
    m_strOrder.clear();
    MeasureSet(MEANS);
    EXPECT_EQ(m_strOrder, "B1 B2 ");
    TakeMessages();
    m_astrAnswers.clear();
    EXPECT_FALSE(m_poModel->IsRemeasureAllSets());
    EXPECT_TRUE(m_poModel->IsMeasCompleted(2, 1));
    EXPECT_TRUE(m_poModel->Calculate(CALC_Angle));
}

TEST_F(SequenceTest, InARunFromAPointListTheWalkStartsOverFromTheFirstSet)
{
    // B skipped in set 1 and C, the last target, in set 2. In the walk B is skipped again, and then C at the last
    // position of the last set: the walk starts over from set 1, where B's gap still is.
    m_poConfig->m_eMethod = MM_A1A2B1B2;
    ASSERT_NO_FATAL_FAILURE(MeasureFirstListSetSkippingB());
    ASSERT_TRUE(m_poModel->AddSet());
    for (int nGuard = 0; nGuard < 20 && m_poModel->GetNextTarget().m_bValid; ++nGuard) {
        if (m_poModel->GetNextTarget().m_strPointId == "C")
            ASSERT_TRUE(m_poModel->SkipTarget());
        else
            MeasureNext(MEANS.at(m_poModel->GetNextTarget().m_strPointId.Utf8()));
    }
    ASSERT_TRUE(m_poModel->RemeasureAllSets());
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    m_astrAnswers = {"Measure again", "Measure again", "Measure again"};
    ASSERT_TRUE(m_poModel->SkipTarget());
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "C");
    ASSERT_EQ(m_poModel->GetNextTarget().m_unSetNumber, 2);
    ASSERT_TRUE(m_poModel->SkipTarget());
    EXPECT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
    EXPECT_EQ(m_poModel->GetNextTarget().m_unSetNumber, 1);
}

TEST_F(SequenceTest, ANewMeasurementLeftInTheRemeasureWalkLearnsTargetsAgain)
{
    // B skipped in the first set of a point list's run, and the walk begun for it; then a new measurement.
    ASSERT_NO_FATAL_FAILURE(MeasureFirstListSetSkippingB());
    ASSERT_TRUE(m_poModel->RemeasureAllSets());
    ASSERT_TRUE(m_poModel->IsRemeasureAllSets());
    m_poModel->SetLearning(true);
    EXPECT_FALSE(m_poModel->IsRemeasureAllSets());
    m_strOrder.clear();
    Learn("A", MEANS.at("A"));
    EXPECT_EQ(m_strOrder, "A1 A2 ");
    // The new group comes from no list: a target being learned cannot be skipped.
    Learn("B", MEANS.at("B"));
    m_poModel->GetNewTarget().m_strPointId = "C";
    ASSERT_TRUE(m_poModel->AddTarget());
    EXPECT_FALSE(m_poModel->SkipTarget());
    EXPECT_EQ(m_poModel->GetNextTarget().m_strPointId, "C");
}

TEST_F(SequenceTest, TheFaceTwoPassOfTheLearningSetOffersNoSkip)
{
    // A1 B1 A2 B2 and A1 B1 B2 A2 measure the face-two pass of set 1 after learning has ended: that set is still the
    // only one of learned targets, and a target of it cannot be passed over.
    for (const MethodT eMethod : {MM_A1B1A2B2, MM_A1B1B2A2}) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = eMethod;
        for (const char* szId : {"A", "B", "C"})
            Learn(szId, MEANS.at(szId));
        m_poModel->SetLearning(false);
        const NextTargetC& oNext = m_poModel->GetNextTarget();
        ASSERT_TRUE(oNext.m_bValid) << eMethod;
        const std::string strFirst = eMethod == MM_A1B1A2B2 ? "A" : "C";
        ASSERT_EQ(oNext.m_strPointId.Utf8(), strFirst) << eMethod;
        EXPECT_FALSE(m_poModel->SkipTarget()) << eMethod;
        EXPECT_EQ(oNext.m_strPointId.Utf8(), strFirst) << eMethod;
        EXPECT_EQ(oNext.m_eFace, SDI::TPSMeasDataC::FK_Face2) << eMethod;
        EXPECT_EQ(m_poModel->GetMeasCompletionStatus(eMethod == MM_A1B1A2B2 ? 1 : 3, 1), MCS_FaceTwoMissing) << eMethod;
    }
}

TEST_F(SequenceTest, TheRemeasureWalkMeasuresTheLastTargetsOtherFaceBeforeStartingOver)
{
    // A1 A2 B2 B1: the last position of a set is the last target's face two with an odd count, its face one with an
    // even count. B and the last target are skipped in set 2, and B again in the walk; the walk measures both faces
    // of the last target before it comes back to B. A1 B1 A2 B2 ends its set at the last target's face two, A1 B1 B2 A2
    // back at the first target's: where faces go in passes the walk's skip passes over B1 only.
    const struct {
        MethodT eMethod;
        std::vector<const char*> aszTargets;
        std::string strWalk;
    } CASES[] = {{MM_A1A2B2B1, {"A", "B", "C"}, "C1 C2 B2 B1 "},
                 {MM_A1A2B2B1, {"A", "B", "C", "D"}, "D2 D1 B2 B1 "},
                 {MM_A1B1A2B2, {"A", "B", "C"}, "C1 B2 C2 B1 "},
                 {MM_A1B1B2A2, {"A", "B", "C"}, "C1 C2 B2 B1 "}};
    for (const auto& oCase : CASES) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = oCase.eMethod;
        for (const char* szId : oCase.aszTargets)
            Learn(szId, MEANS.at(szId));
        m_poModel->SetLearning(false);
        MeasureSet(MEANS);
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
        for (int nGuard = 0; nGuard < 20 && m_poModel->GetNextTarget().m_bValid; ++nGuard) {
            const std::string strId = m_poModel->GetNextTarget().m_strPointId.Utf8();
            if (strId == "B" || strId == oCase.aszTargets.back())
                ASSERT_TRUE(m_poModel->SkipTarget()) << strId;
            else
                MeasureNext(MEANS.at(strId));
        }

        ASSERT_TRUE(m_poModel->RemeasureAllSets());
        ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B") << oCase.eMethod;
        ASSERT_TRUE(m_poModel->SkipTarget());
        m_strOrder.clear();
        MeasureSet(MEANS);
        EXPECT_EQ(m_strOrder, oCase.strWalk) << oCase.eMethod;
        EXPECT_FALSE(m_poModel->IsRemeasureAllSets()) << oCase.eMethod;
        EXPECT_TRUE(m_poModel->Calculate(CALC_Angle)) << oCase.eMethod;
    }
}

TEST_F(SequenceTest, TheRemeasureWalkVisitsTheMissingFacesInTheOrderOfEachMethod)
{
    // B skipped in set 2 of three targets; the walk measures only its missing faces, and asks before every one but the
    // first. Where faces go in passes, the skip passes over face one only, and face two is measured in its pass.
    const struct {
        MethodT eMethod;
        std::string strWalk;
    } CASES[] = {{MM_A1A2B2B1, "B2 B1 "},
                 {MM_A1A2B1B2, "B1 B2 "},
                 {MM_A1B1A2B2, "B1 "},
                 {MM_A1B1B2A2, "B1 "},
                 {MM_A1B1C1D1, "B1 "}};
    for (const auto& oCase : CASES) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = oCase.eMethod;
        for (const char* szId : {"A", "B", "C"})
            Learn(szId, MEANS.at(szId));
        m_poModel->SetLearning(false);
        MeasureSet(MEANS);
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
        for (int nGuard = 0; nGuard < 10 && m_poModel->GetNextTarget().m_strPointId != "B"; ++nGuard)
            MeasureNext(MEANS.at(m_poModel->GetNextTarget().m_strPointId.Utf8()));
        ASSERT_TRUE(m_poModel->SkipTarget()) << oCase.eMethod;
        MeasureSet(MEANS);
        EXPECT_FALSE(m_poModel->IsMeasCompleted(2, 2));
        EXPECT_TRUE(m_poModel->IsMeasCompleted(3, 2));

        m_strOrder.clear();
        ASSERT_TRUE(m_poModel->RemeasureAllSets()) << oCase.eMethod;
        m_astrAnswers = {"Measure again"};
        MeasureSet(MEANS);
        EXPECT_EQ(m_strOrder, oCase.strWalk) << oCase.eMethod;
        EXPECT_EQ(TakeMessages().size(), oCase.strWalk.size() / 3 - 1) << oCase.eMethod;
        EXPECT_FALSE(m_poModel->IsRemeasureAllSets()) << oCase.eMethod;
        EXPECT_TRUE(m_poModel->IsMeasCompleted(2, 2)) << oCase.eMethod;
        m_astrAnswers.clear();
    }
}

TEST_F(SequenceTest, DecliningTheRemeasureRemovesTheTargetUnlessOnlyTwoAreLeft)
{
    for (const int nTargets : {3, 2}) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = MM_A1A2B1B2;
        for (const char* szId : {"A", "B", "C"})
            if (m_poModel->GetTargetCount() < nTargets)
                Learn(szId, MEANS.at(szId));
        m_poModel->SetLearning(false);
        ASSERT_NO_FATAL_FAILURE(MeasureSetSkippingB());
        ASSERT_TRUE(m_poModel->RemeasureAllSets());
        // B's second face: the question is answered with Remove.
        m_astrAnswers = {"Remove"};
        MeasureNext(MEANS.at("B"));
        TakeMessages();
        if (nTargets == 3) {
            EXPECT_EQ(m_poModel->GetTargetCount(), 2);
            EXPECT_EQ(m_poModel->FindTarget("B"), 0);
            // The walk goes on past the removed target, and with nothing else missing it ends.
            EXPECT_FALSE(m_poModel->IsRemeasureAllSets());
            EXPECT_FALSE(m_poModel->GetNextTarget().m_bValid);
            EXPECT_TRUE(m_poModel->Calculate(CALC_Angle));
        } else {
            EXPECT_EQ(m_poModel->GetTargetCount(), 2);
            EXPECT_EQ(m_poModel->GetNextTarget().m_strPointId, "B");
        }
    }
    TakeMessages();
}

TEST_F(SequenceTest, DeletingAnEarlierTargetKeepsTheSequenceOnTheSameNextTarget)
{
    m_poConfig->m_eMethod = MM_A1A2B1B2;
    for (const char* szId : {"A", "B", "C", "D"})
        Learn(szId, MEANS.count(szId) ? MEANS.at(szId) : MEANS.at("C"));
    BeginSecondSet();
    for (int nFace = 0; nFace < 4; ++nFace)
        MeasureNext(MEANS.at(nFace < 2 ? "A" : "B"));
    ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "C");
    ASSERT_EQ(m_poModel->GetNextTarget().m_unTargetNumber, 3);
    // A goes: C is now the second target, and still the next one, in the same face.
    ASSERT_TRUE(m_poModel->Delete(LIST_Target, 1));
    EXPECT_EQ(m_poModel->GetNextTarget().m_unTargetNumber, 2);
    EXPECT_EQ(m_poModel->GetNextTarget().m_strPointId, "C");
    EXPECT_EQ(m_poModel->GetTargetId(m_poModel->GetNextTarget().m_unTargetNumber), "C");
    MeasureNext(MEANS.at("C"));
    EXPECT_EQ(m_strOrder.substr(m_strOrder.size() - 3), "C1 ");
}

TEST_F(SequenceTest, DeletingTheNextTargetGoesOnWithTheTargetAfterIt)
{
    constexpr auto FACE_1 = SDI::TPSMeasDataC::FK_Face1;
    constexpr auto FACE_2 = SDI::TPSMeasDataC::FK_Face2;
    // Set 2 has measured what each method measures of A before B. B goes: C, now the second target, is next, in the
    // face that the second place of the method starts with.
    const struct {
        MethodT eMethod;
        int nFacesOfA;
        SDI::TPSMeasDataC::FaceT eFace;
    } CASES[] = {{MM_A1A2B2B1, 2, FACE_2},
                 {MM_A1A2B1B2, 2, FACE_1},
                 {MM_A1B1A2B2, 1, FACE_1},
                 {MM_A1B1B2A2, 1, FACE_1},
                 {MM_A1B1C1D1, 1, FACE_1}};
    for (const auto& oCase : CASES) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = oCase.eMethod;
        for (const char* szId : {"A", "B", "C", "D"})
            Learn(szId, MEANS.at(szId));
        m_poModel->SetLearning(false);
        MeasureSet(MEANS);
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
        for (int nFace = 0; nFace < oCase.nFacesOfA; ++nFace)
            MeasureNext(MEANS.at("A"));
        ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "B") << oCase.eMethod;
        ASSERT_TRUE(m_poModel->Delete(LIST_Target, 2));
        const NextTargetC& oNext = m_poModel->GetNextTarget();
        EXPECT_TRUE(oNext.m_bValid) << oCase.eMethod;
        EXPECT_EQ(oNext.m_unTargetNumber, 2) << oCase.eMethod;
        EXPECT_EQ(oNext.m_strPointId, "C") << oCase.eMethod;
        EXPECT_EQ(oNext.m_unSetNumber, 2) << oCase.eMethod;
        EXPECT_EQ(oNext.m_eFace, oCase.eFace) << oCase.eMethod;
    }
}

TEST_F(SequenceTest, DeletingTheLastSetPutsTheNextTargetOnItsLastPosition)
{
    constexpr auto FACE_1 = SDI::TPSMeasDataC::FK_Face1;
    constexpr auto FACE_2 = SDI::TPSMeasDataC::FK_Face2;
    // The last position of a set of each method, and the set measured after the deleted one was added again.
    const struct {
        MethodT eMethod;
        std::vector<std::string> astrTargets;
        std::uint16_t unLastTarget;
        SDI::TPSMeasDataC::FaceT eLastFace;
        std::string strSet;
    } CASES[] = {
        {MM_A1A2B2B1, {"A", "B", "C"}, 3, FACE_2, "A1 A2 B2 B1 C1 C2 "},
        {MM_A1A2B2B1, {"A", "B", "C", "D"}, 4, FACE_1, "A1 A2 B2 B1 C1 C2 D2 D1 "},
        {MM_A1A2B1B2, {"A", "B", "C", "D"}, 4, FACE_2, "A1 A2 B1 B2 C1 C2 D1 D2 "},
        {MM_A1B1A2B2, {"A", "B", "C", "D"}, 4, FACE_2, "A1 B1 C1 D1 A2 B2 C2 D2 "},
        {MM_A1B1B2A2, {"A", "B", "C"}, 1, FACE_2, "A1 B1 C1 C2 B2 A2 "},
        {MM_A1B1B2A2, {"A", "B", "C", "D"}, 1, FACE_2, "A1 B1 C1 D1 D2 C2 B2 A2 "},
        {MM_A1B1C1D1, {"A", "B", "C", "D"}, 4, FACE_1, "A1 B1 C1 D1 "},
    };
    for (const auto& oCase : CASES) {
        m_poModel->Reset();
        m_poConfig->m_eMethod = oCase.eMethod;
        for (const std::string& strId : oCase.astrTargets)
            Learn(StringC(strId), MEANS.at(strId));
        m_poModel->SetLearning(false);
        MeasureSet(MEANS);
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(3));
        for (int nSet = 2; nSet <= 3; ++nSet) {
            ASSERT_TRUE(m_poModel->AddSet());
            MeasureSet(MEANS);
        }
        EXPECT_FALSE(m_poModel->Delete(LIST_Set, 2));
        ASSERT_TRUE(m_poModel->Delete(LIST_Set, 3));
        const NextTargetC& oNext = m_poModel->GetNextTarget();
        EXPECT_EQ(oNext.m_unTargetNumber, oCase.unLastTarget) << oCase.eMethod;
        EXPECT_EQ(oNext.m_unSetNumber, 2);
        EXPECT_EQ(oNext.m_eFace, oCase.eLastFace) << oCase.eMethod << " " << oCase.astrTargets.size();
        EXPECT_FALSE(oNext.m_bValid);
        ASSERT_TRUE(m_poModel->AddSet());
        EXPECT_EQ(oNext.m_unSetNumber, 3);
        EXPECT_EQ(oNext.m_strPointId, "A");
        m_strOrder.clear();
        MeasureSet(MEANS);
        EXPECT_EQ(m_strOrder, oCase.strSet) << oCase.eMethod << " " << oCase.astrTargets.size();
        std::uint16_t unTarget = 9;
        std::uint16_t unSet = 9;
        EXPECT_TRUE(m_poModel->AreAllSetCompleted(unTarget, unSet, 1, 1)) << oCase.eMethod;
    }
}

} // namespace
} // namespace SOA
