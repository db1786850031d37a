#include "MAT_Angle.hpp"
#include "MethodFixture.hpp"
#include "Methods/KVX_SetoutSlope.hpp"
#include "Records/KVX_SlopeAccessor.hpp"
#include "UTL_Format.hpp"

namespace KVX {
namespace {

class SlopeMethodsTest : public MethodFixtureC {
protected:
    /// From R down to T, at 2 to 1.
    static void BeginDesignSlope()
    {
        Begin(SO_StakeSlope);
        Select("R", LINE_LftSlope);
        Select("T", LINE_RgtSlope);
        ActiveWizard().SetRefHingeLine(RHL_Left);
        EXPECT_EQ(Stake(150), KVX_OK);
    }

    /// A cut of 2 to 1 and a fill of 3 to 1.
    static void BeginManualSlope(const StringC& strLine, DirectionT eDirection)
    {
        Begin(SO_StakeManualSlope).SetLong(MVI_DefSlpDir, eDirection);
        Select(strLine, LINE_Mid);
        SetItems({{MVI_DefRatCut, std::atan(2.0)}, {MVI_DefRatFil, std::atan(3.0)}});
        EXPECT_EQ(Stake(150), KVX_OK);
    }

    static void SetExtension(SlopeExtensionT eExtension)
    {
        ActiveSettings().SetItemVal(RoadConfigModelC::MI_nExtendSlopesType, static_cast<std::int16_t>(eExtension));
    }

    /// At chainage 150, and above R or L.
    static GMP::Point3DC OverEdge(double dOffset, double dAbove) { return At(150, dOffset, dAbove - 0.105); }
};

TEST_F(SlopeMethodsTest, TheCatchPointIsWhereTheSlopeHasTheHeightOfThePole)
{
    BeginDesignSlope();
    ExpectItems({{MVI_DefEst, UNDEFINED}});
    Measure(At(150, 7, -1.5));
    ExpectItems({{MVI_ActVosPntSlp, 0.355}, {MVI_DelVosPntStk, -0.355}, {MVI_DelHosPntStk, -0.710}});
    // From R at 3.5 out to T at 9.5: the slope's width counts the same whichever way it runs.
    ExpectItems({{MVI_ActWidXsl, 6.0}});
    ExpectItems({{MVI_DefEst, 1035.032}, {MVI_DefNor, 2036.226}, {MVI_ActRatSlp, 2.034444}});
    ExpectItems({{MVI_ActSosPnt, 0.317522}, {MVI_ActSquSlopeDist, 3.754358}, {MVI_ActSlpDstPntHng, 3.913119}});

    // At another chainage the catch point is not known until the pole has been measured there.
    EXPECT_EQ(Stake(160), KVX_OK);
    ExpectItems({{MVI_DefEst, UNDEFINED}, {MVI_DefNor, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});
}

TEST_F(SlopeMethodsTest, AManualSlopeIsCutAboveTheHingeAndFillBelow)
{
    const struct {
        double dOut, dAbove, dCatchOut;
        SlopeTypeT eRight, eLeft;
    } CASES[] = {
        {6.0, 1.5, 6.5, SLOPETYPE_CutRight, SLOPETYPE_CutLeft},
        {6.0, -0.5, 5.0, SLOPETYPE_FillRight, SLOPETYPE_FillLeft},
        // Right over the hinge the pole is on the slope, on either side of the road, and not behind it.
        {3.5, -0.5, 5.0, SLOPETYPE_FillRight, SLOPETYPE_FillLeft},
    };
    for (const double dSide : {1.0, -1.0}) {
        BeginManualSlope(dSide > 0 ? "R" : "L", dSide > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT);
        for (const auto& oCase : CASES) {
            Measure(OverEdge(dSide * oCase.dOut, oCase.dAbove));
            const GMP::Point3DC oCatch = OverEdge(dSide * oCase.dCatchOut, 0);
            ExpectItems({{MVI_DefEst, oCatch.GetX()}, {MVI_DefNor, oCatch.GetY()}});
            ExpectItems({{MVI_DelHosPntStk, dSide * (oCase.dCatchOut - oCase.dOut)}});
            EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_ActSlpTyp), dSide > 0 ? oCase.eRight : oCase.eLeft);
        }
    }
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SlopeMethodsTest, AManualSlopeMarksItsHingeInTheSection)
{
    BeginManualSlope("R", DIRECTION_RIGHT);
    Measure(OverEdge(6.0, 1.5));
    const CrossSectionPtrC spSection = ActiveSetoutModel()->GetCurrentCrossSection();
    ASSERT_EQ(spSection->GetSectionNodes().size(), 1u);
    const GMP::Point3DC oHinge = spSection->GetSectionNodes().front()->GetPoint();
    EXPECT_NEAR(oHinge.GetX(), 3.5, TOLERANCE);
    EXPECT_NEAR(oHinge.GetY(), 50.895, TOLERANCE);
}

TEST_F(SlopeMethodsTest, ALostPositionLeavesNothingOfTheSlopeUnderThePreviousOne)
{
    BeginManualSlope("R", DIRECTION_RIGHT);
    Measure(OverEdge(6.0, 1.5));
    ASSERT_FALSE(IsUndefined(Item(MVI_ActHosPntSlp)));
    ASSERT_FALSE(IsUndefined(Item(MVI_ActSlpDstPntHng)));
    ASSERT_FALSE(IsUndefined(Item(MVI_ActHosPntCth)));
    Measure({});
    ExpectItems({{MVI_ActHosPntSlp, UNDEFINED},
                 {MVI_ActRatSlp, UNDEFINED},
                 {MVI_ActSlpDstPntHng, UNDEFINED},
                 {MVI_ActHosPntCth, UNDEFINED}});
}

TEST_F(SlopeMethodsTest, AManualSlopeStartsFromTheRaisedHinge)
{
    // Raised by 0.5, the hinge at 3.5 is 1.0 under a pole 1.5 above its old height: a cut of 2 to 1 meets that pole's
    // height at 5.5. Level with the old hinge, the pole is 0.5 under the new one: a fill of 3 to 1 meets it at 5.0.
    BeginManualSlope("R", DIRECTION_RIGHT);
    ActiveWizard().GetShiftVert() = Shift(0.5, 0.5);
    Measure(OverEdge(6.0, 1.5));
    ExpectItems({{MVI_DelHosPntStk, -0.5}});
    EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_ActSlpTyp), SLOPETYPE_CutRight);
    Measure(OverEdge(6.0, 0.0));
    ExpectItems({{MVI_DelHosPntStk, -1.0}});
    EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_ActSlpTyp), SLOPETYPE_FillRight);
}

TEST_F(SlopeMethodsTest, APoleLevelWithTheHingeStillHasStakeValues)
{
    BeginManualSlope("R", DIRECTION_RIGHT);
    SwitchOn({MVI_ApplyDefHng});
    ActiveSetoutModel()->SetLong(MVI_SlpHngTyp, SLOPEHT_ABSOLUTE);
    SetItems({{MVI_DefHgtHng, 51}});
    Measure({1034.8, 2036.4, 51});
    ExpectItems({{MVI_DelHosPntStk, -2.5}, {MVI_DelVosPntStk, 1.25}});

    // With only a fill, a pole level with the hinge lies on the fill's side: nothing is refused.
    ActiveSetoutModel()->SetBool(MVI_ApplyRatCut, false);
    SetExtension(SLOPEEXP_No);
    Measure({1034.8, 2036.4, 51});
    ExpectItems({{MVI_DelHosPntStk, -2.5}, {MVI_DelVosPntStk, -2.5 / 3}});
}

TEST_F(SlopeMethodsTest, AManualSlopeRunsAlongASkewStakeLine)
{
    BeginManualSlope("R", DIRECTION_RIGHT);
    SwitchOn({MVI_ApplyDefOffAngToCtl});
    SetItems({{MVI_DefOffAngToCtl, MAT::PI / 6}});
    Stake(150);

    // Along that line the hinge is 7 away, the pole 12, and the cut has its height at 9.
    const auto OnStakeLine = [](double dWay, double dAboveHinge) {
        return At(150 + dWay * std::sqrt(0.75), dWay / 2, dAboveHinge - 0.105 - 0.02 * (dWay - 7) * std::sqrt(0.75));
    };
    Measure(OnStakeLine(12, 1));
    ExpectItems({{MVI_DelSta, 0}, {MVI_DelHosPntStk, -3}, {MVI_DelVosPntStk, 1.5}});
    ExpectPointToStake(OnStakeLine(9, 2.5));
}

TEST_F(SlopeMethodsTest, DesignShiftsMoveTheWholeSlope)
{
    BeginDesignSlope();
    ActiveWizard().GetShiftHoriz() = Shift(1, 1);
    ActiveWizard().GetShiftVert() = Shift(-0.2, -0.2);
    Measure(OverEdge(7, -1.5));
    ExpectItems({{MVI_ActHosPntHng, 2.5}, {MVI_ActVosPntSlp, -0.05}, {MVI_DelHosPntStk, 0.1}});
    // The hinge shown is R's own 50.895, lowered once by the shift.
    ExpectItems({{MVI_DefHgtHng, 50.695}});
}

TEST_F(SlopeMethodsTest, EachHingeTypePlacesTheHinge)
{
    BeginManualSlope("R", DIRECTION_RIGHT);
    Select("CL", LINE_LftXSlope);
    Select("R", LINE_RgtXSlope);
    SwitchOn({MVI_ApplyDefHng});
    SetItems({{MVI_DefHosHng, 1.0}, {MVI_DefHgtHng, 52}, {MVI_DefVosHng, 0.2}});
    for (const auto& [eType, dOffset, dHeight] : {std::tuple{SLOPEHT_ABSOLUTE, 4.5, 52.0},
                                                  {SLOPEHT_RELATIVE_TO_LINE, 4.5, 51.095},
                                                  {SLOPEHT_HOLDHINGE, 3.5, 50.895},
                                                  {SLOPEHT_RELATIVE_SELECTED_SLOPE, 4.5, 51.065}}) {
        ActiveSetoutModel()->SetLong(MVI_SlpHngTyp, eType);
        EXPECT_EQ(Stake(150), KVX_OK);
        Measure(At(150, 8, 2));
        ExpectItems({{MVI_ActHosPntHng, 8 - dOffset}, {MVI_ActVosPntHng, 53 - dHeight}});
    }

    // Not applied, the definition leaves the hinge on R, whatever its type.
    ActiveSetoutModel()->SetLong(MVI_SlpHngTyp, SLOPEHT_ABSOLUTE);
    ActiveSetoutModel()->SetBool(MVI_ApplyDefHng, false);
    EXPECT_EQ(Stake(150), KVX_OK);
    Measure(At(150, 8, 2));
    ExpectItems({{MVI_ActHosPntHng, 4.5}, {MVI_ActVosPntHng, 53 - 50.895}});
}

TEST_F(SlopeMethodsTest, AManualSlopeNamesACentrelineWithoutTheHeightItsHingeNeeds)
{
    // A second layer whose centreline has no profile; its edge has heights.
    m_oLayer = m_oRoadJob.Add(ODM::DbLayerC{"Unprofiled"});
    AddLine("Axis", {At(100, 0, UNDEFINED), At(300, 0, UNDEFINED)}, ODM::DbLayerLineC::LF_Centreline);
    AddParallel("Edge", 4.25, -0.3);
    Begin(SO_StakeManualSlope).SetLong(MVI_DefSlpDir, DIRECTION_RIGHT);
    ActiveWizard().SetSelectedLayer(1);
    Select("Edge", LINE_Mid);
    SetItems({{MVI_DefRatCut, std::atan(2.0)}, {MVI_DefRatFil, std::atan(3.0)}, {MVI_DefVosHng, 0.2}});
    SwitchOn({MVI_ApplyDefHng});
    for (const auto& [eType, szMissing] : {std::pair{SLOPEHT_RELATIVE_TO_LINE, "Axis"}, {SLOPEHT_HOLDHINGE, ""}}) {
        ActiveSetoutModel()->SetLong(MVI_SlpHngTyp, eType);
        EXPECT_EQ(Stake(150), KVX_OK);
        Measure(At(150, 8, 2));
        EXPECT_EQ(ActiveSetoutModel()->GetStr(MVI_ErrNamLin1), szMissing) << eType;
    }
}

TEST_F(SlopeMethodsTest, RailsTravellersAndPegsHaveTheirOwnPlaceAndHeight)
{
    // The pole stands 3.5 beyond the hinge and 1.5 below it, where the slope is 1.75 below.
    const double dPlumb = std::sqrt(1.25);
    const struct {
        SlopeMethodT eMethod;
        double dPegRise, dMove, dFill;
    } CASES[] = {
        {SLOPEMETHOD_ReferencePeg, 0, 1.0, 0.5},
        {SLOPEMETHOD_RailsPlumb, 0, -0.5 - 2 * (0.6 - 1), -0.25 + 1},
        {SLOPEMETHOD_RailsSquare, 0, -0.5 - 2 * (0.6 - dPlumb), -0.25 + dPlumb},
        {SLOPEMETHOD_TravellerPlumb, 0, 1.0, -0.25 + 2},
        {SLOPEMETHOD_TravellerSquare, 0, 1.0, -0.25 + 2 * dPlumb},
        {SLOPEMETHOD_SurfacePeg, -1, -1.5, 0.5},
        {SLOPEMETHOD_SurfacePeg, 0, -3.5, 1.5},
    };
    BeginDesignSlope();
    SwitchOn({MVI_ApplyPeg, MVI_ApplySrfPeg});
    SetItems({{MVI_DefHosPeg, 8}, {MVI_DefHgtPeg, 49.895}, {MVI_DefHosStkRef, 0.3}, {MVI_DefVosStkRef, 0.1}});
    for (const auto& oCase : CASES) {
        SCOPED_TRACE(oCase.eMethod);
        ActiveWizard().GetSlopeOptions() = {.m_bApplyAdvSlope = true,
                                            .m_nSlopeMethod = oCase.eMethod,
                                            .m_dRailOvBattFill = 1.0,
                                            .m_dRailOvGrndFill = 0.6,
                                            .m_dRefOffset = 2.5,
                                            .m_dTravellerHeight = 2.0};
        SetItems({{MVI_DefSrfPeg, oCase.dPegRise}});
        Measure(OverEdge(7, -1.5));
        ExpectItems({{MVI_DelHosPntStk, oCase.dMove + 0.3}, {MVI_DelVosPntStk, oCase.dFill + 0.1}});
        ExpectPointToStake(OverEdge(7.3 + oCase.dMove, -1.4 + oCase.dFill));
        // A traveller is its height above the slope, plumb.
        // The pole, 0.25 above the slope, is shown against the traveller's top: 2 above the slope, or 2 square to it.
        if (oCase.eMethod == SLOPEMETHOD_TravellerPlumb || oCase.eMethod == SLOPEMETHOD_TravellerSquare) {
            const double dTop = oCase.eMethod == SLOPEMETHOD_TravellerPlumb ? 2.0 : 2 * dPlumb;
            ExpectItems({{MVI_DefHgtTrv, oCase.dFill + 0.25}, {MVI_ActVosPntSlpRai, 0.25 - dTop}});
        }

        // Pegs and travellers are marked from a reference offset, which the point keeps.
        const ODM::PointRefC oPoint = AddPoint(UTL::Format("S%d", oCase.eMethod), 0, 0);
        ASSERT_TRUE(ActiveSetoutModel()->StoreSetoutPoint(oPoint));
        const DbSlopePointsAccessorC oRecord(oPoint);
        const bool bFromReference = oCase.eMethod == SLOPEMETHOD_ReferencePeg ||
                                    oCase.eMethod == SLOPEMETHOD_TravellerPlumb ||
                                    oCase.eMethod == SLOPEMETHOD_TravellerSquare;
        EXPECT_EQ(oRecord.Has(oRecord.RefOffset), bFromReference);
        EXPECT_EQ(oRecord.GetRefOffset(), bFromReference ? 2.5 : 0.0);
    }
}

// Offsets square to the line or at an angle to it are the line's own: the record of a manual slope on a road line
// says which, that of a local slope, on a line of its own, does not.
TEST_F(SlopeMethodsTest, AManualSlopeOfTheRoadRecordsTheWayItsOffsetsRun)
{
    for (const int nMethod : {SO_StakeManualSlope, SO_StakeIndivManualSlope}) {
        SCOPED_TRACE(nMethod);
        SetoutModelC& oModel = Begin(nMethod);
        oModel.SetLong(MVI_DefSlpDir, DIRECTION_RIGHT);
        Select("R", LINE_Mid);
        SetItems({{MVI_DefRatCut, std::atan(2.0)}, {MVI_DefRatFil, std::atan(3.0)}});
        oModel.SetBool(MVI_ApplyDefOff, true);
        oModel.SetBool(MVI_ApplyDefOffAngToCtl, true);
        oModel.SetDouble(MVI_DefOffAngToCtl, MAT::PI / 3);
        ASSERT_EQ(Stake(150), KVX_OK);
        Measure(OverEdge(5, -1));

        const ODM::PointRefC oPoint = AddPoint(UTL::Format("M%d", nMethod), 0, 0);
        ASSERT_TRUE(oModel.StoreSetoutPoint(oPoint));
        const DbSlopePointsAccessorC oRecord(oPoint);
        const bool bOfTheRoad = nMethod == SO_StakeManualSlope;
        EXPECT_EQ(oRecord.Has(oRecord.OffDirMethod), bOfTheRoad);
        EXPECT_EQ(oRecord.GetOffDirMethod(), bOfTheRoad ? 1 : 0);
        EXPECT_EQ(oRecord.Has(oRecord.DefAngleToAlgn), bOfTheRoad);
    }
}

// A level slope is a fill, as its stored type says: its rail runs the fill's height above it, and never comes to the
// height above the ground that would place its post.
TEST_F(SlopeMethodsTest, ALevelSlopeHasTheRailOfAFillAndNoPost)
{
    AddParallel("Berm", 9.5, -0.105);
    Begin(SO_StakeSlope);
    Select("R", LINE_LftSlope);
    Select("Berm", LINE_RgtSlope);
    ActiveWizard().SetRefHingeLine(RHL_Left);
    ActiveWizard().GetSlopeOptions() = {.m_bApplyAdvSlope = true,
                                        .m_nSlopeMethod = SLOPEMETHOD_RailsPlumb,
                                        .m_dRailOvBattCut = 0.8,
                                        .m_dRailOvGrndCut = 0.4,
                                        .m_dRailOvBattFill = 1.0,
                                        .m_dRailOvGrndFill = 0.6};
    ASSERT_EQ(Stake(150), KVX_OK);
    Measure(OverEdge(7, -1.5));
    ExpectItems({{MVI_DefHgtTrv, 1.0}, {MVI_ActVosPntSlpRai, -2.5}});
    ExpectItems({{MVI_DefEst, UNDEFINED}, {MVI_DefNor, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});
    ExpectItems({{MVI_DelHosPntStk, UNDEFINED}, {MVI_DelVosPntStk, UNDEFINED}});

    // Nor does it come to a peg on it a metre below its hinge.
    ActiveWizard().GetSlopeOptions() = {.m_bApplyAdvSlope = true, .m_nSlopeMethod = SLOPEMETHOD_SurfacePeg};
    SwitchOn({MVI_ApplySrfPeg});
    SetItems({{MVI_DefSrfPeg, -1}});
    Measure(OverEdge(7, -1.5));
    ExpectItems({{MVI_DefEst, UNDEFINED}, {MVI_DefNor, UNDEFINED}, {MVI_DefHgt, UNDEFINED}});
    ExpectItems({{MVI_DelHosPntStk, UNDEFINED}, {MVI_DelVosPntStk, UNDEFINED}});
}

TEST_F(SlopeMethodsTest, TheSettingsSayWhatHappensOnTheWrongSideOfTheHinge)
{
    BeginDesignSlope();
    const GMP::Point3DC oBehind = OverEdge(2.5, -0.1);
    const GMP::Point3DC oAbove = OverEdge(7, 1);
    const GMP::Point3DC oInFill = OverEdge(7, -1);

    for (const GMP::Point3DC& oPole : {oBehind, oBehind, oAbove, oAbove, oBehind})
        Measure(oPole, true);
    EXPECT_EQ(TakeMessages(), (std::vector{6623, 6620, 6623}));
    ExpectItems({{MVI_DelVosPntStk, 0.6}, {MVI_ActSlpDstPntHng, -std::sqrt(1.25)}});
    // Back in fill and up above the hinge once more: fill is expected again.
    for (const GMP::Point3DC& oPole : {oInFill, oAbove, oAbove})
        Measure(oPole, true);
    EXPECT_EQ(TakeMessages(), std::vector{6620});
    // Refused behind the hinge, and above it while fill was expected and warned: not even the square offset is left.
    SetExtension(SLOPEEXP_No);
    Measure(OverEdge(2.5, 0.5));
    ExpectItems({{MVI_DelVosPntStk, UNDEFINED}, {MVI_ActSosPnt, UNDEFINED}});
    SetExtension(SLOPEEXP_Yes_Warning);

    // Started again, as the application starts a method, the first position behind the hinge is warned again.
    ActiveMethod()->Reset();
    BeginDesignSlope();
    Measure(oBehind, true);
    EXPECT_EQ(TakeMessages(), std::vector{6623});
    // Each single measurement is warned, one behind the hinge right after another too.
    Measure(oBehind);
    Measure(oBehind);
    EXPECT_EQ(TakeMessages(), (std::vector{6623, 6623}));

    SetExtension(SLOPEEXP_No);
    Measure(oBehind);
    ExpectItems({{MVI_DelVosPntStk, UNDEFINED}, {MVI_BlsCutFil, UNDEFINED}, {MVI_DelHosPntStk, 1.2}});
    Measure(oAbove);
    ExpectItems({{MVI_DelVosPntStk, -2.75}, {MVI_DelHosPntStk, UNDEFINED}});

    SetExtension(SLOPEEXP_Yes);
    Measure(oAbove);
    ExpectItems({{MVI_DelHosPntStk, -5.5}});
    EXPECT_TRUE(TakeMessages().empty());
}

// With one of its slopes defined, a manual slope expects the pole on that one's side of the hinge; with both, on
// either.
TEST_F(SlopeMethodsTest, AManualSlopeWithOneSlopeExpectsThePoleOnItsSide)
{
    const struct {
        bool bCut, bFill;
        double dAbove;
        std::vector<int> anMessages;
    } CASES[] = {
        {true, false, -0.5, {6621}},
        {false, true, 1.5, {6620}},
        {true, false, 1.5, {}},
        {true, true, -0.5, {}},
    };
    for (const auto& oCase : CASES) {
        // Started again, as the application starts a method: the warning of the case before is not carried over.
        if (ActiveMethod())
            ActiveMethod()->Reset();
        BeginManualSlope("R", DIRECTION_RIGHT);
        ActiveSetoutModel()->SetBool(MVI_ApplyRatCut, oCase.bCut);
        ActiveSetoutModel()->SetBool(MVI_ApplyRatFil, oCase.bFill);
        Measure(OverEdge(6.0, oCase.dAbove));
        EXPECT_EQ(TakeMessages(), oCase.anMessages) << oCase.bCut << oCase.bFill << " " << oCase.dAbove;
    }
}

// The side of the design slope is proposed for a manual slope in its place only while that design is in use.
TEST_F(SlopeMethodsTest, AStartAgainForgetsTheSideOfTheDesignSlope)
{
    BeginDesignSlope();
    Measure(At(150, 7, -1.5));
    const auto& oMethod = dynamic_cast<const SlopeSetoutMethodC&>(*ActiveMethod());
    EXPECT_EQ(oMethod.GetDesignDirection(), DIRECTION_RIGHT);
    ActiveMethod()->Reset();
    EXPECT_EQ(oMethod.GetDesignDirection(), std::nullopt);
}

TEST_F(SlopeMethodsTest, AReferenceShiftMovesTheHingeDownTheSlope)
{
    BeginDesignSlope();
    SetoutModelC& oModel = *ActiveSetoutModel();
    SwitchOn({MVI_ApplyRefShf});
    oModel.SetLong(MVI_RefShfTyp, REFSHIFT_Plumb);
    oModel.SetLong(MVI_RefShfNod1, FindLine("CL").GetUniqueId());
    oModel.SetLong(MVI_RefShfNod2, FindLine("R").GetUniqueId());
    SetItems({{MVI_DefRefShf, -0.47}});
    Measure(OverEdge(7, -1.5));
    ExpectItems({{MVI_ActHosPntHng, 2.5}, {MVI_ActVosPntHng, -1.0}, {MVI_DelHosPntStk, -0.5}});
}

TEST_F(SlopeMethodsTest, AReferenceShiftOnALineThatEndsShortNamesBothLines)
{
    AddParallel("Verge", 6, -0.2, 100, 140);
    BeginDesignSlope();
    SetoutModelC& oModel = *ActiveSetoutModel();
    SwitchOn({MVI_ApplyRefShf});
    oModel.SetLong(MVI_RefShfNod1, FindLine("R").GetUniqueId());
    oModel.SetLong(MVI_RefShfNod2, FindLine("Verge").GetUniqueId());
    SetItems({{MVI_DefRefShf, -0.47}});
    TakeMessages();
    Measure(OverEdge(7, -1.5));
    EXPECT_EQ(TakeMessages(), std::vector{6626});
    EXPECT_NE(m_strLastMessage.find("lines R and Verge"), std::string::npos) << m_strLastMessage;
}

TEST_F(SlopeMethodsTest, TheSlopeToThePoleCanReplaceThatOfTheDesign)
{
    BeginDesignSlope();
    Measure(OverEdge(7.5, -1));
    static_cast<SlopeSetoutMethodC*>(ActiveMethod())->TakeCurrentSlope();
    SwitchOn({MVI_ApplyManSlp});
    Measure(OverEdge(7.5, -2));
    ExpectItems({{MVI_DelHosPntStk, 4}, {MVI_DelVosPntStk, 1}, {MVI_ActHosPnt2nd, UNDEFINED}});
}

// A stored point says whether its slope is a cut or a fill, and to which side, only where there is a slope.
TEST_F(SlopeMethodsTest, ASlopeThatIsNotKnownHasNoType)
{
    AddParallel("Short", 9.5, -3.105, 100, 140);
    Begin(SO_StakeSlope);
    Select("R", LINE_LftSlope);
    Select("Short", LINE_RgtSlope);
    ActiveWizard().SetRefHingeLine(RHL_Left);
    ASSERT_EQ(Stake(130), KVX_OK);
    const auto StoredType = [](const GMP::Point3DC& oPole, const char* szName) {
        Measure(oPole);
        const ODM::PointRefC oPoint = AddPoint(szName, oPole.GetX(), oPole.GetY());
        EXPECT_TRUE(ActiveSetoutModel()->StoreSetoutPoint(oPoint));
        const DbSlopePointsAccessorC oRecord(oPoint);
        return oRecord.Has(oRecord.SlopeType) ? std::optional<int>(oRecord.GetSlopeType()) : std::nullopt;
    };
    EXPECT_EQ(StoredType(At(130, 7, -1.5), "S1"), SLOPETYPE_FillRight);
    EXPECT_EQ(StoredType(At(150, 7, -1.5), "S2"), std::nullopt) << "Short ends at 140";

    // Nor has a manual slope whose cut and fill are not given.
    Begin(SO_StakeManualSlope).SetLong(MVI_DefSlpDir, DIRECTION_LEFT);
    Select("L", LINE_Mid);
    ASSERT_EQ(Stake(150), KVX_OK);
    EXPECT_EQ(StoredType(OverEdge(-6, -0.5), "S3"), std::nullopt);
    SetItems({{MVI_DefRatFil, std::atan(3.0)}});
    SwitchOn({MVI_ApplyRatFil});
    EXPECT_EQ(StoredType(OverEdge(-6, -0.5), "S4"), SLOPETYPE_FillLeft);
}

} // namespace
} // namespace KVX
