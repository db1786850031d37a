/*
 * Steps the design chainage along a line by its increment, forwards and backwards, and checks
 * where each step ends and which messages it raises. The fixture lays a bent line whose tangent
 * point lies on or off the grid of increments, and queued answers decide whether a step stops
 * there. Later tests use the fixture's own road to check steps past an end and the taking over of
 * a measured chainage. Messages pile up until taken, so tests empty them before checking a single
 * step.
 */
#include "RoadFixture.hpp"

namespace KVX {
namespace {

constexpr int MSG_CHAINAGE_RANGE = 6603;
constexpr int MSG_TANGENT_POINT = 6609;

class SteppingTest : public RoadFixtureC {
protected:
    /// Stakes a line of its own, whose chainages run from 100, with the grid of increments starting there.
    void BeginOn(const GMP::GeometryPtrC& spGeometry, TangentPointsT eWanted)
    {
        const ODM::FeatureRefC oLine = AddFeature(m_oRoadJob, "Bent", spGeometry);
        ODM::SetStationing(oLine, {ODM::ToStation(100)});
        m_oRoadJob.Add(ODM::DbLayerC{"Ramp"}).AddLine(oLine, ODM::DbLayerLineC::LF_Centreline);
        ActiveSettings().SetItemVal(RoadConfigModelC::MI_nTangetsType, eWanted);

        Begin(SO_StakeStringline).SetDouble(MVI_DefStaInc, 20.0);
        // The new layer may be listed first or second, so its index is found by name.
        ASSERT_TRUE(ActiveWizard().SetSelectedLayer(ActiveWizard().GetLayerName(0) == "Ramp" ? 0 : 1));
        Select("Bent", LINE_Mid);
        ASSERT_EQ(Stake(100), KVX_OK);
    }

    /// It turns and steepens at chainage 163.25.
    void BeginOnKink(TangentPointsT eWanted)
    {
        // The first leg is 63.25 long, which puts the kink at 100 + 63.25. Plan and profile both
        // change there, so the same point serves horizontal, vertical and combined cases.
        BeginOn(Through({At(100, 0, 0), At(163.25, 0, 0), At(283.25, 50, 3)}), eWanted);
        MoveTo(160);
    }

    static void MoveTo(double dChainage)
    {
        // The centreline takes a distance from its start, where the chainage is 100: chainage 160
        // is distance 60.
        ASSERT_EQ(ActiveMethod()->TryChainage(ActiveCentreline()->GetChainage(dChainage - 100)), KVX_OK);
    }

    static double Chainage() { return ActiveSetoutModel()->GetChainage(MVI_DefSta).GetDbl(); }

    // A refused step shows as an unchanged chainage, since the value is read back from the model.
    static double Next()
    {
        ActiveMethod()->DefineDesignPoint();
        return Chainage();
    }

    static double Previous()
    {
        ActiveMethod()->DefineMirroredDesignPoint();
        return Chainage();
    }
};

TEST_F(SteppingTest, StopsOnEitherSideOfATangentPointAndReturnsToTheGrid)
{
    BeginOnKink(TANGPNT_Hz);
    m_astrAnswers = {"Yes"};
    EXPECT_NEAR(Next(), 163.24999, 1e-8);
    EXPECT_EQ(TakeMessages(), std::vector{MSG_TANGENT_POINT});
    EXPECT_NE(m_strLastMessage.find("163.250"), std::string::npos) << m_strLastMessage;

    EXPECT_NEAR(Previous(), 160, 1e-9);
    EXPECT_TRUE(TakeMessages().empty());
    // Stepping back must leave the increment itself positive, or the next step forwards would run
    // the wrong way.
    EXPECT_EQ(Item(MVI_DefStaInc), 20);

    // Declining the stop just before the kink brings up the one just after it, 0.00001 beyond. The
    // step from there to 180 asks nothing, hence two messages for two steps.
    m_astrAnswers = {"No", "Yes"};
    EXPECT_NEAR(Next(), 163.25001, 1e-8);
    EXPECT_NEAR(Next(), 180, 1e-9);
    EXPECT_EQ(TakeMessages().size(), 2u);
}

TEST_F(SteppingTest, TheQuestionSaysWhichAlignmentHasTheTangentPoint)
{
    const std::pair<TangentPointsT, const char*> aCases[] = {
        {TANGPNT_Hz, "a horizontal tangent point"},
        {TANGPNT_Vt, "a vertical tangent point"},
        {TANGPNT_Hz_Vt, "a horizontal and vertical tangent point"}};
    BeginOnKink(TANGPNT_Hz);
    for (const auto& [eWanted, szText] : aCases) {
        ActiveSettings().SetItemVal(RoadConfigModelC::MI_nTangetsType, eWanted);
        // The previous answer left the chainage just before the kink, so each case has to start
        // again from 160.
        MoveTo(160);
        m_astrAnswers = {"Yes"};
        Next();
        EXPECT_NE(m_strLastMessage.find(szText), std::string::npos) << m_strLastMessage;
    }
}

TEST_F(SteppingTest, PassingEveryQuestionEndsOnTheGrid)
{
    // A tangent point of both alignments is asked about once for each side.
    BeginOnKink(TANGPNT_Hz_Vt);
    EXPECT_NEAR(Next(), 180, 1e-9);
    // Two questions, not four: the alignments share the point, and each side is asked about once.
    EXPECT_EQ(TakeMessages().size(), 2u);
    EXPECT_NEAR(Previous(), 160, 1e-9);
    EXPECT_EQ(TakeMessages().size(), 2u);

    ActiveSettings().SetItemVal(RoadConfigModelC::MI_bShowTangetPoint, false);
    EXPECT_NEAR(Next(), 180, 1e-9);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SteppingTest, ATangentPointOnTheGridIsOfferedAndThenLeftBehind)
{
    BeginOn(Through({At(100, 0, 0), At(120, 0, 0), At(240, 50, 0)}), TANGPNT_Hz);
    TakeMessages();
    m_astrAnswers = {"Yes"};
    EXPECT_NEAR(Next(), 119.99999, 1e-8);

    // One further stop around 120 is allowed for, but the second step at the latest must reach
    // 140. Looping on the spot would fail here.
    for (int n = 0; n < 2 && Chainage() < 121; ++n)
        Next();
    EXPECT_NEAR(Chainage(), 140, 1e-9);
}

TEST_F(SteppingTest, AStepThatEndsOnTheEndOfTheLineAsksNothing)
{
    // 20 m, then 100 m at a bend: the line ends at chainage 220, on the grid.
    BeginOn(Through({At(100, 0, 0), At(120, 0, 0), At(200, 60, 0)}), TANGPNT_Hz);
    // The end is 100 + 20 + 100 = 220, exactly one increment on from 200.
    MoveTo(200);
    TakeMessages();
    EXPECT_NEAR(Next(), 220, 1e-9);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SteppingTest, AStepBeyondTheRoadKeepsTheChainageAndOneBackFromAnEndIsTaken)
{
    SetoutModelC& oModel = Begin(SO_StakeStringline);
    Select("R", LINE_Mid);
    ActiveSettings().SetItemVal(RoadConfigModelC::MI_bShowTangetPoint, false);

    // The road runs from 100 to 300. A step from 290 to 310 is refused whole, not cut short at
    // 300, while a zero increment stays put without a message.
    const struct {
        double dFrom, dIncrement, dTo;
        std::vector<int> anMessages;
    } aoCases[] = {{300, 20, 300, {MSG_CHAINAGE_RANGE}},
                   {290, 20, 290, {MSG_CHAINAGE_RANGE}},
                   {100, -20, 100, {MSG_CHAINAGE_RANGE}},
                   {110, -20, 110, {MSG_CHAINAGE_RANGE}},
                   {300, -20, 280, {}},
                   {100, 20, 120, {}},
                   {150, 0, 150, {}}};
    for (const auto& oCase : aoCases) {
        SCOPED_TRACE(testing::Message() << oCase.dFrom << " by " << oCase.dIncrement);
        ASSERT_EQ(Stake(oCase.dFrom), KVX_OK);
        oModel.SetDouble(MVI_DefStaInc, oCase.dIncrement);
        EXPECT_NEAR(Next(), oCase.dTo, 1e-9);
        // The design point must agree with the chainage kept, also after a refusal.
        EXPECT_NEAR(Item(MVI_DefEst), At(oCase.dTo, 3.5, 0).GetX(), 1e-9);
        EXPECT_EQ(TakeMessages(), oCase.anMessages);
    }
}

TEST_F(SteppingTest, AStepBeyondTheLineNamesIt)
{
    // Chainage 180 is still on the road but past this line's end at 170, so the message has to
    // name the line.
    AddParallel("Kerb", 2, 0, 100, 170);
    Begin(SO_StakeStringline).SetDouble(MVI_DefStaInc, 20.0);
    Select("Kerb", LINE_Mid);
    ASSERT_EQ(Stake(160), KVX_OK);

    EXPECT_NEAR(Next(), 160, 1e-9);
    EXPECT_NE(m_strLastMessage.find("Kerb"), std::string::npos) << m_strLastMessage;
}

TEST_F(SteppingTest, TheMeasuredChainageCanBeTakenWithoutMovingTheGrid)
{
    Begin(SO_StakeStringline).SetDouble(MVI_DefStaInc, 20.0);
    Select("R", LINE_Mid);
    ASSERT_EQ(Stake(150), KVX_OK);
    // Nothing has been measured yet, so there is no chainage to take.
    EXPECT_FALSE(ActiveMethod()->EqualiseDefinedChainage());

    Measure(At(203.4, 3, 0));
    EXPECT_TRUE(ActiveMethod()->EqualiseDefinedChainage());
    EXPECT_NEAR(Chainage(), 203.4, 1e-9);
    EXPECT_NEAR(Item(MVI_DelSta), 0, 1e-9);
    // The grid still counts from the staked 150: 170, 190, 210. Had it moved, the step would end
    // at 223.4.
    EXPECT_NEAR(Next(), 210, 1e-9);

    // Beyond either end of the road, taken further, the measured chainage is refused and the grid stays.
    m_astrAnswers = {"Both"};
    for (const double dBeyond : {95.0, 305.0}) {
        Measure(At(dBeyond, 3, 0));
        // The position does get a chainage out here, so the refusal below comes from the range and
        // not from a missing measurement.
        EXPECT_NEAR(ActiveSetoutModel()->GetChainage(MVI_ActSta).GetDbl(), dBeyond, 1e-9);
        TakeMessages();
        EXPECT_FALSE(ActiveMethod()->EqualiseDefinedChainage()) << dBeyond;
        EXPECT_EQ(TakeMessages(), std::vector{MSG_CHAINAGE_RANGE}) << dBeyond;
        EXPECT_NEAR(Chainage(), 210, 1e-9);
    }
}

} // namespace
} // namespace KVX
