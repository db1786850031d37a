#include "MAT_Angle.hpp"
#include "MethodFixture.hpp"

#include "UTL_Format.hpp"

namespace KVX {
namespace {

class SurfaceMethodsTest : public MethodFixtureC {
protected:
    static void BeginCrossSlope(const StringC& strLeft, const StringC& strRight, RefHingeLineT eReference)
    {
        Begin(SO_StakeXSlope);
        Select(strLeft, LINE_LftXSlope);
        Select(strRight, LINE_RgtXSlope);
        ActiveWizard().SetRefHingeLine(eReference);
    }

    static void BeginCrown(RefHingeLineT eReference)
    {
        Begin(SO_StakeCrown);
        Select("L", LINE_LftCrown);
        Select("CL", LINE_MidCrown);
        Select("R", LINE_RgtCrown);
        ActiveWizard().SetRefHingeLine(eReference);
    }

    /// The design that a method draws in the cross section, each line as the offset and height of its two ends.
    static std::vector<StringC> ListDrawnLines()
    {
        std::vector<StringC> astrLines;
        for (const CrossSectionEdgePtrC& spEdge : ActiveSetoutModel()->GetCurrentCrossSection()->GetSectionEdges()) {
            const GMP::Point3DC oLeft = spEdge->GetLeftNode()->GetPoint();
            const GMP::Point3DC oRight = spEdge->GetRightNode()->GetPoint();
            astrLines.push_back(UTL::Format("%.3f %.3f %.3f %.3f %s", oLeft.GetX(), oLeft.GetY(), oRight.GetX(),
                                            oRight.GetY(), spEdge->GetState() == DS_Highlighted ? "design" : "guide"));
        }
        return astrLines;
    }
};

TEST_F(SurfaceMethodsTest, CrossSlopeCrownAndLayerAgreeOnTheCarriageway)
{
    const auto Expect = [](int nAboveId, int nAngleId) {
        Stake(150);
        Measure(At(150, 2, 0));
        ExpectItems({{nAboveId, 0.06}, {MVI_DelVosPntStk, -0.06}, {MVI_ActWidXsl, 3.5}, {nAngleId, 1.600787}});
        ExpectItems({{MVI_ActSosPnt, 0.059973}, {MVI_DesHgt, 50.94}});
    };
    BeginCrossSlope("CL", "R", RHL_Left);
    Expect(MVI_XslActVosPntXsl, MVI_ActRatXsl);
    // The height difference counts from the reference line, CL at 51, to R at 50.895.
    ExpectItems({{MVI_XslActHosPntXsl, 2}, {MVI_ActXlsHgtDif, 0.105}});

    BeginCrown(RHL_Right);
    Expect(MVI_ActVosPntCrn, MVI_ActRatXslCrn);
    // Level with CL, the pole is 2 beyond where the fall from CL has its height: the crown counts that outwards, the
    // layer below as the distance back.
    ExpectItems({{MVI_XslActHosPntXsl, 2}});
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActLirPntCrn), "Right");
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_NamStlLft), "L") << "not that of the cross slope before";

    Begin(SO_StakeLayer);
    Expect(MVI_ActVosPntLay, MVI_ActRatXsl);
    ExpectItems({{MVI_XslActHosPntXsl, -2}, {MVI_XslActVosPntXsl, -0.06}});
    // Beyond R the edge under the pole runs from R, 0.105 below CL, down to T at 47.895.
    Measure(At(150, 5, 0));
    ExpectItems({{MVI_DesVosStlRef, -0.105}, {MVI_ActWidXsl, 6}});
}

// A crown whose right side rises 2 % to a kerb, 0.07 above CL at 3.5, while its left side falls 3 % to L: at chainage
// 150 the surface lies 51.04 high 2 right of CL and 50.94 high 2 left of it, and a pole level with CL is below the one
// and above the other.
TEST_F(SurfaceMethodsTest, EachSideOfACrownKeepsItsOwnFall)
{
    AddParallel("Kerb", 3.5, 0.07);
    Begin(SO_StakeCrown);
    Select("L", LINE_LftCrown);
    Select("CL", LINE_MidCrown);
    Select("Kerb", LINE_RgtCrown);
    ActiveWizard().SetRefHingeLine(RHL_Right);
    Stake(150);
    Measure(At(150, 2, 0));
    ExpectItems({{MVI_ActVosPntCrn, -0.04}, {MVI_DesHgt, 51.04}});
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActLirPntCrn), "Right");
    Measure(At(150, -2, 0));
    ExpectItems({{MVI_ActVosPntCrn, 0.06}, {MVI_DesHgt, 50.94}});
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActLirPntCrn), "Left");
}

// At chainage 150 CL lies at 51, L and R 3.5 to either side at 50.895. The pole stands 2 right of CL.
TEST_F(SurfaceMethodsTest, EachSurfaceDrawsItsDesignUnderThePole)
{
    const auto Drawn = [] {
        Stake(150);
        Measure(At(150, 2, 0.3));
        return ListDrawnLines();
    };
    // The reference line is marked.
    const auto Marked = [] {
        const auto& aspNodes = ActiveSetoutModel()->GetCurrentCrossSection()->GetSectionNodes();
        return aspNodes.size() == 1 ? aspNodes[0]->GetPoint() : GMP::Point3DC();
    };
    BeginCrossSlope("CL", "R", RHL_Right);
    EXPECT_EQ(Drawn(), (std::vector<StringC>{"0.000 51.000 3.500 50.895 design"}));
    EXPECT_NEAR(Marked().GetX(), 3.5, TOLERANCE);
    EXPECT_NEAR(Marked().GetY(), 50.895, TOLERANCE);

    BeginCrown(RHL_Left);
    EXPECT_EQ(Drawn(), (std::vector<StringC>{"-3.500 50.895 0.000 51.000 design", "0.000 51.000 3.500 50.895 design"}));
    EXPECT_NEAR(Marked().GetX(), -3.5, TOLERANCE);
    EXPECT_NEAR(Marked().GetY(), 50.895, TOLERANCE);

    // Beyond the last edge, which falls 1 : 2 from R to T, a guide follows its grade to the pole.
    Begin(SO_StakeLayer);
    EXPECT_EQ(Drawn(), (std::vector<StringC>{"0.000 51.000 3.500 50.895 design"}));
    Measure(At(150, 11.5, 0.3));
    EXPECT_EQ(ListDrawnLines(),
              (std::vector<StringC>{"3.500 50.895 9.500 47.895 design", "9.500 47.895 11.500 46.895 guide"}));
}

TEST_F(SurfaceMethodsTest, AShiftedCrossSlopeKeepsItsPlaneOnEitherSide)
{
    BeginCrossSlope("CL", "R", RHL_Right);
    ActiveWizard().GetShiftHoriz() = Shift(0, 2);
    SwitchOn({MVI_ApplyTogHos});
    SetItems({{MVI_DefHosStkRef, 1.0}});
    Stake(150);
    ExpectPointToStake(At(150, 5.0, -0.15));

    // The shift is 0.5 at the chainage to stake, and 1.5 at the pole.
    Measure(At(250, 0.2, 0));
    ExpectPointToStake(At(150, -0.5, 0.015));
    ExpectItems({{MVI_DelHosPntStk, 0.3}, {MVI_DelVosPntStk, -0.006}, {MVI_ActWidXsl, 5.0}});
    // The pole is measured from the line that it follows, CL shifted to 1.5 and 0.045 down the cross slope.
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActRefXsl), "Left");
    ExpectItems({{MVI_DesHosStlRef, 1.5},
                 {MVI_XslActHosPntRef, -1.3},
                 {MVI_DesVosStlRef, -0.045},
                 {MVI_XslActVosPntRef, 0.045}});

    Measure(At(250, 4.5, 0));
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActRefXsl), "Right");
    ExpectItems({{MVI_DesHosStlRef, 5.0}, {MVI_XslActHosPntRef, -0.5}, {MVI_DelHosPntStk, 1.5}});
}

// R lies 3.5 right of CL at 50.895 at chainage 150; raised by 0.2 its point to stake is 0.095 above CL.
TEST_F(SurfaceMethodsTest, AVerticalShiftRaisesTheCrossSlopesPointToStake)
{
    BeginCrossSlope("CL", "R", RHL_Right);
    ActiveWizard().GetShiftVert() = Shift(0.2, 0.2);
    Stake(150);
    ExpectPointToStake(At(150, 3.5, -0.105 + 0.2));
}

TEST_F(SurfaceMethodsTest, APoleMidwayBetweenTheLinesIsStakedFromTheRightOne)
{
    BeginCrossSlope("L", "R", RHL_Left);
    SetItems({{MVI_DefHosStkRef, 1.0}, {MVI_DefVosStkRef, 0.25}});
    Stake(150);
    // Not following the pole, the point lies the stake offset to the right of the reference, L.
    ExpectPointToStake(At(150, -2.5, -0.105 + 0.25));
    SwitchOn({MVI_ApplyTogHos});
    Stake(150);
    // On the centreline, exactly between L and R; the point to stake is 0.25 above the level surface at 50.895.
    Measure({1030, 2040, 51.5});
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActRefXsl), "Right");
    ExpectItems({{MVI_DesHosStlRef, 3.5}, {MVI_DelHosPntStk, 2.5}, {MVI_DesVosPntCtl, 0.145}});
}

TEST_F(SurfaceMethodsTest, ACrossSlopeWithoutItsSecondLineGivesOnlyTheCentrelinesValues)
{
    Begin(SO_StakeXSlope);
    Select("CL", LINE_LftXSlope);
    ASSERT_TRUE(ActiveWizard().SetSelectedLine(ElementIdentityC(), LINE_RgtXSlope));
    Measure(At(150, 2, 0.3));
    ExpectItems({{MVI_ActHosPntCtl, 2}, {MVI_ActVosPntCtl, 0.3}});
    ExpectItems({{MVI_XslActVosPntXsl, UNDEFINED}, {MVI_ActWidXsl, UNDEFINED}, {MVI_ActHosPntStlRht, UNDEFINED}});
}

// At chainage 150 the left side falls to 50.94 and the right side, carried on, rises to 51.06 at 2 left of CL.
TEST_F(SurfaceMethodsTest, ACrownThatDoesNotFollowThePoleStakesOutwardsFromItsReference)
{
    BeginCrown(RHL_Right);
    SetItems({{MVI_DefHosStkRef, 1.0}, {MVI_DefVosStkRef, 0.1}});
    Stake(150);
    Measure(At(150, -2, 0));
    // The point stays 1 outside R at 4.5; each side's height to go reaches 0.1 above its surface.
    ExpectItems({{MVI_DelHosPntStk, 6.5}, {MVI_DelVosPntXslLft, 0.04}, {MVI_DelVosPntXslRht, 0.16}});
    // The design under the pole, 50.94 on the left side, and 0.1 above it, less CL's 51.
    ExpectItems({{MVI_DesVosPntCtl, 0.04}});
    // The reference stays R, and its design at the pole is the right side's, carried on.
    ExpectItems({{MVI_DesHosStlRef, 3.5}, {MVI_DesHgtStlRef, 51.06}});
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActLirPntCrn), "Left");
}

// Both sides are raised by the vertical shift of 0.2; only the reference, R, moves out by the shift across.
TEST_F(SurfaceMethodsTest, TheCrownsPointFollowsThePoleToTheOtherEdge)
{
    BeginCrown(RHL_Right);
    ActiveWizard().GetShiftHoriz() = Shift(0.5, 0.5);
    ActiveWizard().GetShiftVert() = Shift(0.2, 0.2);
    SwitchOn({MVI_ApplyTogHos});
    SetItems({{MVI_DefHosStkRef, 1.0}});
    Stake(150);
    ExpectPointToStake(At(150, 5.0, -0.12 + 0.2));

    Measure(At(150, -2, 0));
    ExpectPointToStake(At(150, -4.5, -0.105 + 0.2));
    ExpectItems({{MVI_DelHosPntStk, -2.5}, {MVI_DelVosPntXslLft, -0.06 + 0.2}, {MVI_DelVosPntXslRht, 0.06 + 0.2}});
    // Following the pole, the reference is L, not shifted across, and its design at the pole is the left side's.
    ExpectItems({{MVI_DesHosStlRef, -3.5}, {MVI_DesHgtStlRef, 50.94 + 0.2}});
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ActLirPntCrn), "Left");
}

// With L as the reference, the shift of 0.5 to the right brings L to 3 left of CL, 0.015 higher on its 3 % fall; R
// stays where it is.
TEST_F(SurfaceMethodsTest, ACrownShiftedAcrossMovesItsLeftReferenceOnly)
{
    BeginCrown(RHL_Left);
    ActiveWizard().GetShiftHoriz() = Shift(0.5, 0.5);
    SwitchOn({MVI_ApplyTogHos});
    Stake(150);
    Measure(At(150, -2, 0));
    ExpectPointToStake(At(150, -3.0, -0.09));
    ExpectItems({{MVI_DesHosStlRef, -3.0},
                 {MVI_DesVosStlRef, -0.09},
                 {MVI_DelHosPntStk, -1.0},
                 {MVI_ActWidXslLft, 3.0},
                 {MVI_ActWidXslRht, 3.5}});
}

TEST_F(SurfaceMethodsTest, ACrownLineThatEndsIsNamedAsMissing)
{
    // Crest, the crown line, ends at chainage 140; L and R go on.
    AddParallel("Crest", 0.5, 0.05, 100, 140);
    Begin(SO_StakeCrown);
    Select("L", LINE_LftCrown);
    Select("Crest", LINE_MidCrown);
    Select("R", LINE_RgtCrown);
    Measure(At(150, 1, 0));
    EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ErrNamLin3), "Crest");
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "A chosen line does not reach this chainage.");
}

TEST_F(SurfaceMethodsTest, TheLayerEndsAtItsLastEdgeUnlessThatIsExtended)
{
    Begin(SO_StakeLayer);
    Stake(150);
    Measure(At(152, 11.5, 0));
    ExpectPointToStake(At(150, 11.5, -4.105 + 0.04));
    ExpectItems({{MVI_ActVosPntLay, 4.105}});

    // Left of L the carriageway's 3 % fall goes on: 0.165 below CL at 5.5.
    Measure(At(152, -5.5, 0));
    ExpectItems({{MVI_ActVosPntLay, 0.165}});

    ActiveWizard().SetExpandEndSlope(false);
    Measure(At(152, 11.5, 0));
    ExpectItems({{MVI_ActVosPntLay, UNDEFINED}, {MVI_DefEst, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});
    Measure(At(152, -5.5, 0));
    ExpectItems({{MVI_ActVosPntLay, UNDEFINED}, {MVI_DefEst, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});
}

TEST_F(SurfaceMethodsTest, ALayersPointToStakeWaitsForThePoleAtANewChainage)
{
    Begin(SO_StakeLayer);
    Stake(150);
    // The point follows the pole across, with the surface's height under the pole: 51.04 less 3 % of 2.
    Measure(At(152, 2, 0));
    ExpectPointToStake(At(150, 2, 50.98 - 51.0));
    Stake(170);
    ExpectItems({{MVI_DefEst, UNDEFINED}, {MVI_DefNor, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});

    // A check has no point to stake, and the pole does not make one.
    Begin(SO_CheckLayer);
    Stake(150);
    Measure(At(152, 2, 0));
    ExpectItems({{MVI_DefEst, UNDEFINED}, {MVI_DefNor, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});
    ExpectItems({{MVI_ActVosPntLay, 0.06}});
}

TEST_F(SurfaceMethodsTest, ALayersManualHeightIsRaisedByTheVerticalShift)
{
    // Without an offset the point follows the pole; its height is the manual one, shifted and offset.
    Begin(SO_StakeLayer);
    ActiveWizard().GetShiftVert() = Shift(0.25, 0.25);
    SwitchOn({MVI_DefUseManualHeight});
    SetItems({{MVI_DefManualHeight, 52.0}, {MVI_DefVosStkRef, -0.1}});
    Stake(150);
    Measure(At(152, 2, 0));
    ExpectItems({{MVI_DefHgt, 52.15}, {MVI_DesHgtStlRef, 52.25}});
}

// At the stake offset of 2 the surface lies at 50.94; shifted up by 0.25 it is 0.19 above the pole, level with CL.
// A layer is staked square across the road, whatever skew angle is set.
TEST_F(SurfaceMethodsTest, ALayersHeightAtTheStakeOffsetIsRaisedByTheVerticalShift)
{
    Begin(SO_StakeLayer);
    ActiveWizard().GetShiftVert() = Shift(0.25, 0.25);
    ActiveWizard().GetShiftHoriz() = Shift(0.5, 0.5);
    SwitchOn({MVI_ApplyDefOff, MVI_ApplyDefHosStkRef, MVI_ApplyDefOffAngToCtl});
    SetItems({{MVI_DefHosStkRef, 2.0}, {MVI_DefOffAngToCtl, MAT::PI / 6}});
    Stake(150);
    // The shift across moves the point, 0.5 further out; its height is still that of the layer at the offset of 2.
    ExpectPointToStake(At(150, 2.5, 0.19));
    Measure(At(150, 2, 0));
    ExpectItems({{MVI_DelVosPntStk, 0.19}, {MVI_BlsCutFil, 0.19}, {MVI_DesHgtStlRef, 51.19}, {MVI_DelHosPntStk, 0.5}});
    // Without the offsets the point follows the pole across: there is no offset to go, none left from before.
    ActiveSetoutModel()->SetBool(MVI_ApplyDefOff, false);
    Measure(At(150, 3, 0));
    ExpectItems({{MVI_DelHosPntStk, UNDEFINED}, {MVI_DesHosPntCtl, 3}});
}

// The pole stands 2 right of CL at chainage 150, level with it at 51, where the cross slope lies at 50.94.
TEST_F(SurfaceMethodsTest, ACrossSlopesManualHeightIsTheDesignAtThePole)
{
    BeginCrossSlope("CL", "R", RHL_Left);
    SwitchOn({MVI_DefUseManualHeight});
    SetItems({{MVI_DefManualHeight, 52.0}});
    Stake(150);
    Measure(At(150, 2, 0));
    ExpectItems({{MVI_DesHgt, 52.0}, {MVI_DelVosPntStk, 1.0}, {MVI_DesVosPntCtl, -0.06}});
}

TEST_F(SurfaceMethodsTest, WhereTheLayerHasNoSurfaceThereIsNoHeightToStake)
{
    m_oLayer = m_oRoadJob.Add(ODM::DbLayerC{"Widening"});
    m_oLayer.AddLine(m_oCentreline, ODM::DbLayerLineC::LF_Centreline);
    AddParallel("Edge", 4, -0.2, 100, 200);
    Begin(SO_StakeLayer);
    ActiveWizard().SetSelectedLayer(1);
    SwitchOn({MVI_ApplyDefHosStkRef});
    SetItems({{MVI_DefHosStkRef, 2.0}});
    Stake(150);
    ExpectPointToStake(At(150, 2, -0.1));
    Stake(250);
    ExpectPointToStake(At(250, 2, UNDEFINED));
}

TEST_F(SurfaceMethodsTest, LevelAndVerticalEdgesLeaveOutWhatTheyCannotGive)
{
    AddParallel("Verge", -5.5, -0.105);
    AddParallel("Kerb", 3.5, 0.045);
    BeginCrossSlope("Verge", "L", RHL_Left);
    Measure(At(150, -4, 0));
    ExpectItems({{MVI_XslActVosPntXsl, 0.105}, {MVI_ActRatXsl, 1.570796}});
    EXPECT_FALSE(IsFinite(Item(MVI_XslActHosPntXsl)));

    BeginCrossSlope("R", "Kerb", RHL_Left);
    EXPECT_EQ(Stake(150), KVX_OK);
    ExpectPointToStake(At(150, 3.5, -0.105));
    Measure(At(150, 4, 0));
    ExpectItems({{MVI_XslActHosPntXsl, 0.5}, {MVI_DelHosPntStk, -0.5}});
    EXPECT_FALSE(IsFinite(Item(MVI_DelVosPntStk))) << Item(MVI_DelVosPntStk);
}

} // namespace
} // namespace KVX
