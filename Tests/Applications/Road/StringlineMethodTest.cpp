#include "MAT_Angle.hpp"
#include "MethodFixture.hpp"
#include "Methods/KVX_SetoutStringline.hpp"

namespace KVX {
namespace {

class StringlineMethodTest : public MethodFixtureC {
protected:
    static void BeginOn(const StringC& strLine)
    {
        Begin(SO_StakeStringline);
        Select(strLine, LINE_Mid);
    }

    static StringlineSetoutMethodC& Method() { return static_cast<StringlineSetoutMethodC&>(*ActiveMethod()); }

    static ResultT IntersectWith(const StringC& strSecondLine)
    {
        Select(strSecondLine, LINE_2nd);
        return Method().ComputeIntersectionPoints();
    }

    static void StakeIntersection(int nIndex)
    {
        ActiveSetoutModel()->SetLong(MVI_ActIntIdx, nIndex);
        Method().StakeIntersectionPoint();
    }
};

TEST_F(StringlineMethodTest, OffsetsShiftsAndAManualHeightMoveThePoint)
{
    BeginOn("R");
    SetItems({{MVI_DefHosStkRef, 1.0}, {MVI_DefVosStkRef, 0.2}});
    ASSERT_EQ(Stake(150), KVX_OK);
    ExpectPointToStake({1033.600, 2037.300, 51.095});
    // R lies 0.105 under CL; the point to stake 0.2 above R.
    Measure(At(150, 4.0, 0));
    ExpectItems({{MVI_DesVosStlRef, -0.105}, {MVI_DesVosPntCtl, 0.095}});

    ActiveWizard().GetShiftHoriz() = Shift(0, 2);
    ActiveWizard().GetShiftVert() = Shift(-0.3, -0.3);
    Stake(150);
    ExpectPointToStake(At(150, 5.0, -0.205));
    Measure(At(200, 5.0, 0));
    ExpectItems({{MVI_DelSta, -50}, {MVI_DelHosPntStk, 0.5}, {MVI_DelVosPntStk, -0.205}, {MVI_StlActHosPntRef, 0.5}});

    SwitchOn({MVI_DefUseManualHeight});
    SetItems({{MVI_DefManualHeight, 60}});
    Method().UpdateDefinedHeight();
    Stake(160);
    Measure(At(150, 5.0, 0));
    ExpectItems({{MVI_DefHgt, 60.2}, {MVI_DelVosPntStk, 9.2}, {MVI_BlsCutFil, 9.2}});
}

TEST_F(StringlineMethodTest, TheOffsetFollowsThePoleAcrossTheLine)
{
    BeginOn("R");
    SwitchOn({MVI_ApplyTogHos});
    SetItems({{MVI_DefHosStkRef, 1.0}});
    Stake(150);
    for (const auto& [dPole, dPeg] : {std::pair{3.0, 2.5}, {3.6, 4.5}}) {
        Measure(At(150, dPole, 0));
        ExpectPointToStake(At(150, dPeg, -0.105));
        ExpectItems({{MVI_DelHosPntStk, dPeg - dPole}});
    }

    // A check compares the pole with the offset on its own side, but does not move the point it began with.
    Begin(SO_CheckStringline);
    Select("R", LINE_Mid);
    SwitchOn({MVI_ApplyTogHos});
    SetItems({{MVI_DefHosStkRef, 1.0}});
    Stake(150);
    Measure(At(150, 3.0, 0));
    ExpectPointToStake(At(150, 4.5, -0.105));
    ExpectItems({{MVI_DelHosPntStk, -0.5}});
}

TEST_F(StringlineMethodTest, ASkewStakeLineLeadsToItsOwnPoint)
{
    BeginOn("R");
    SwitchOn({MVI_ApplyDefOffAngToCtl});
    for (const double dSense : {1.0, -1.0}) {
        // At 30 degrees the line is 7 away, and the peg 2 further.
        SetItems({{MVI_DefHosStkRef, 2.0}, {MVI_DefOffAngToCtl, dSense * MAT::PI / 6}});
        ASSERT_EQ(Stake(150), KVX_OK);
        const double dAlong = dSense * std::sqrt(0.75);
        const GMP::Point3DC oPeg = At(150 + 9 * dAlong, 4.5, -0.105 - 0.02 * 2 * dAlong);
        ExpectPointToStake(oPeg);
        Measure(oPeg);
        ExpectItems({{MVI_DelSta, 0}, {MVI_DelHosPntStk, 0}, {MVI_DelVosPntStk, 0}});
    }
}

TEST_F(StringlineMethodTest, ASkewStakeLineWaitsForAChainageToStake)
{
    BeginOn("R");
    SwitchOn({MVI_ApplyDefOffAngToCtl});
    // An angle of 90 degrees is square: the pole is placed without a chainage.
    for (const auto& [dAngle, bPlaced] :
         {std::pair{MAT::PI / 6, false}, {5 * MAT::PI / 6, false}, {MAT::HALF_PI, true}}) {
        SetItems({{MVI_DefOffAngToCtl, dAngle}});
        Measure(At(150, 2, 0));
        ExpectItems({{MVI_ActHosPntCtl, bPlaced ? 2.0 : UNDEFINED}});
    }
}

TEST_F(StringlineMethodTest, ALineThatEndsBeforeTheChainageIsNamed)
{
    AddParallel("Kerb", 5, 0, 100, 140);
    BeginOn("Kerb");
    Stake(120);
    EXPECT_EQ(Stake(150), KVX_LineNotUsable);
    EXPECT_EQ(TakeMessages(), std::vector{6604});
    EXPECT_NE(m_strLastMessage.find("Kerb"), std::string::npos);
    ExpectPointToStake(At(120, 5, 0));
}

TEST_F(StringlineMethodTest, APointGivenByCoordinatesBecomesChainageAndOffset)
{
    AddParallel("Long", 2, 0, 100, 320);
    BeginOn("R");
    SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetBool(MVI_ApplyDefOff, false);
    oModel.SetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt, At(170, -1, 0));
    ASSERT_EQ(Method().ApplyDefinedPoint(), KVX_OK);
    EXPECT_NEAR(oModel.GetChainage(MVI_DefSta).GetDbl(), 170, TOLERANCE);
    ExpectItems({{MVI_DefHosStkRef, -4.5}});
    EXPECT_TRUE(oModel.GetBool(MVI_ApplyDefOff)) << "the offset found is applied";

    // While the offset follows the pole it is kept as a distance; the pole 0.5 left of the point is sent there.
    SwitchOn({MVI_ApplyTogHos});
    ASSERT_EQ(Method().ApplyDefinedPoint(), KVX_OK);
    Measure(At(170, -0.5, 0));
    ExpectItems({{MVI_DefHosStkRef, 4.5}, {MVI_DelHosPntStk, -0.5}});

    oModel.SetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt, At(310, 0, 0));
    EXPECT_EQ(Method().ApplyDefinedPoint(), KVX_NoResult);
    // Beyond the centreline's end there is no chainage, even beside a line that goes on.
    Select("Long", LINE_Mid);
    oModel.SetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt, At(310, 1, 0));
    EXPECT_EQ(Method().ApplyDefinedPoint(), KVX_NoResult);
    Select("R", LINE_Mid);

    ASSERT_TRUE(ActiveWizard().SetSelectedLine(ElementIdentityC(), LINE_Mid));
    EXPECT_EQ(Method().ApplyDefinedPoint(), KVX_Missing);
}

TEST_F(StringlineMethodTest, EachIntersectionCountsTheOffsetFromTheSquareOne)
{
    // It crosses R at 30 degrees at chainage 150, turns, and comes back at that angle.
    const double dRun = 4 * std::sqrt(3.0);
    AddLine("Pipe", {At(150 - dRun, -0.5, -0.105), At(150 + dRun, 7.5, -0.105), At(150 + 3 * dRun, -0.5, -0.105)});
    AddLine("Back", {At(150 + 3 * dRun, -0.5, -0.105), At(150 + dRun, 7.5, -0.105), At(150 - dRun, -0.5, -0.105)});
    BeginOn("R");
    SetItems({{MVI_DefHosStkRef, 1.0}});
    ASSERT_EQ(IntersectWith("Pipe"), KVX_OK);
    ASSERT_EQ(ActiveSetoutModel()->GetIntersectResults(MVI_ActIntRes).size(), 2u);

    for (const int nIndex : {0, 1, 0}) {
        m_astrAnswers = {"This line"};
        StakeIntersection(nIndex);
        const double dCrossing = 150 + nIndex * 2 * dRun;
        const double dAlong = (nIndex == 0 ? 1 : -1) * std::sqrt(3.0);
        ExpectItems({{MVI_DefHosStkRef, 2.0}});
        ExpectPointToStake(At(dCrossing + dAlong, 4.5, -0.105 - 0.02 * dAlong));
    }

    // The same line drawn the other way meets R first further on; the crossings still come in R's order.
    ASSERT_EQ(IntersectWith("Back"), KVX_OK);
    const auto& oFound = ActiveSetoutModel()->GetIntersectResults(MVI_ActIntRes);
    ASSERT_EQ(oFound.size(), 2u);
    EXPECT_LT(oFound.GetItem(0)->GetDistance2D().GetDbl(), oFound.GetItem(1)->GetDistance2D().GetDbl());
}

TEST_F(StringlineMethodTest, WhereTheHeightsDifferTheSurveyorChooses)
{
    // The bend on R gives the crossing twice.
    AddLine("Pipe", {At(150, -5, -1.105), At(150, 3.5, -1.105), At(150, 8, -1.105)});
    BeginOn("R");
    ASSERT_EQ(IntersectWith("Pipe"), KVX_OK);
    ASSERT_EQ(ActiveSetoutModel()->GetIntersectResults(MVI_ActIntRes).size(), 1u);

    // The height offset counts on whichever height is chosen.
    SetItems({{MVI_DefVosStkRef, 0.25}});
    for (const auto& [szAnswer, dAbove] :
         {std::pair{"Second line", -0.855}, {"Average", -0.355}, {"This line", 0.145}}) {
        m_astrAnswers = {szAnswer};
        StakeIntersection(0);
        ExpectPointToStake(At(150, 3.5, dAbove));
    }
}

TEST_F(StringlineMethodTest, ASecondLineThatEndsOrStartsOnTheLineCrossesIt)
{
    // A spur that ends on R, and a drain that starts on it.
    AddLine("Spur", {At(140, -5, -0.5), At(150, 3.5, -0.105)});
    AddLine("Drain", {At(170, 3.5, -0.105), At(175, 9, -0.9)});
    BeginOn("R");
    for (const auto& [szLine, dChainage] : {std::pair{"Spur", 150.0}, {"Drain", 170.0}}) {
        ASSERT_EQ(IntersectWith(szLine), KVX_OK) << szLine;
        ASSERT_EQ(ActiveSetoutModel()->GetIntersectResults(MVI_ActIntRes).size(), 1u) << szLine;
        m_astrAnswers = {"This line"};
        StakeIntersection(0);
        ExpectPointToStake(At(dChainage, 3.5, -0.105));
    }
}

TEST_F(StringlineMethodTest, TheSecondLinesDefinedOffsetMovesTheIntersection)
{
    // The cross line runs square across R at chainage 160, outwards; 2 to its right is chainage 158.
    AddLine("Cross", {At(160, 2, -0.105), At(160, 10, -0.105)});
    BeginOn("R");
    Select("Cross", LINE_2nd);
    ActiveWizard().SetProj2ndLine(true);
    SwitchOn({MVI_ApplyDefOff2ndLine});
    SetItems({{MVI_DefHos2ndLin, 2.0}});
    ASSERT_EQ(Method().ComputeIntersectionPoints(), KVX_OK);
    m_astrAnswers = {"This line"};
    StakeIntersection(0);
    ExpectPointToStake(At(158, 3.5, -0.105));
}

TEST_F(StringlineMethodTest, AnIntersectionBeyondTheCentrelineIsRefusedWithItsRange)
{
    // The ramp runs on past the end of the centreline at 300; the cross line meets it at 320.
    AddParallel("Ramp", 6, -0.1, 250, 330);
    AddLine("Cross", {At(320, 2, 0), At(320, 10, 0)});
    BeginOn("Ramp");
    ASSERT_EQ(Stake(260), KVX_OK);
    ASSERT_EQ(IntersectWith("Cross"), KVX_OK);
    TakeMessages();
    StakeIntersection(0);
    EXPECT_EQ(TakeMessages(), std::vector{6603});
    EXPECT_NE(m_strLastMessage.find("300"), std::string::npos) << m_strLastMessage;
    EXPECT_NEAR(ActiveSetoutModel()->GetChainage(MVI_DefSta).GetDbl(), 260, TOLERANCE);
    ExpectPointToStake(At(260, 6, -0.1));
}

TEST_F(StringlineMethodTest, SomeSecondLinesHaveNoIntersections)
{
    const auto spArc = GMP::MakeCounted<GMP::Polyline2DC>();
    GMP::CircularArcC oArc;
    oArc.Create(At(140, 0, 0), At(150, 6, 0), At(160, 0, 0));
    spArc->AddSegment(oArc);
    m_oLayer.AddLine(AddFeature(m_oRoadJob, "Island", spArc), 0);
    // Lines that stop short of R, or begin beyond it, would meet it only if they were longer.
    AddLine("Stub", {At(150, -5, 0), At(150, 0, 0)});
    AddLine("Outfall", {At(160, 5, 0), At(160, 10, 0)});
    BeginOn("R");
    EXPECT_EQ(IntersectWith("Island"), KVX_UnsupportedGeometry);
    EXPECT_EQ(IntersectWith("L"), KVX_NoResult);
    EXPECT_EQ(IntersectWith("Stub"), KVX_NoResult);
    EXPECT_EQ(IntersectWith("Outfall"), KVX_NoResult);
    EXPECT_EQ(IntersectWith("R"), KVX_NoResult);
}

} // namespace
} // namespace KVX
