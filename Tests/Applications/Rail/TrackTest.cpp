#include "Config/KVX_InfoPageConfig.hpp"
#include "KVL_Controls.hpp"
#include "KVL_MsgDef.hpp"
#include "KVL_RailMapMeasController.hpp"
#include "MAT_Angle.hpp"
#include "Methods/KVX_MethodModels.hpp"
#include "RailFixture.hpp"

namespace KVL {
namespace {

using KVX::ValueC;

constexpr double TOLERANCE = 1e-5;
/// Half the gauge of 1.435 in plan, with 0.1 of cant over a base of 1.5: 0.5 sqrt(1.5² - 0.1²) 1.435 / 1.5.
constexpr double CANTED_HALF_GAUGE = 0.7159037800;

double Gon(double dGon)
{
    return dGon * MAT::PI / 200.0;
}

class TrackTest : public RailFixtureC {
protected:
    static void ExpectItems(const std::vector<std::pair<int, double>>& aItems)
    {
        for (const auto& [nId, dValue] : aItems)
            if (IsUndefined(dValue))
                EXPECT_TRUE(IsUndefined(Item(nId))) << "item " << nId << " is " << Item(nId);
            else
                EXPECT_NEAR(Item(nId), dValue, TOLERANCE) << "item " << nId;
    }

    /// Shifts the track by the same across and up over its whole length.
    static void ShiftTrack(double dAcross, double dUp)
    {
        TaskObjectWizardModelC& oWizard = *GetRailWizard();
        for (auto [poShift, dValue] :
             {std::pair{&oWizard.GetShiftHoriz(), dAcross}, std::pair{&oWizard.GetShiftVert(), dUp}})
            *poShift = KVX::DesignShiftC{.m_bApply = true,
                                         .m_oChainageBegin = KVX::ChainageC(START),
                                         .m_oChainageEnd = KVX::ChainageC(START + 200.0),
                                         .m_dShiftBegin = dValue,
                                         .m_dShiftEnd = dValue};
    }
};

TEST(PendulumTest, SwingsTowardsTheLowerRailAndRefusesWhatCannotHang)
{
    struct CaseC {
        double dLength, dBase, dLeft, dRight;
        bool bComputed;
        double dDisplacement, dAngleGon;
    };
    const CaseC CASES[] = {
        // A mast square to the rail heads leans towards the lower rail by asin(cant / base): 1.6 0.1 / 1.5 across.
        {1.6, 1.5, 0.1, 0.0, true, 0.1066666667, 4.2472819214},   // left higher: to the right, positive
        {1.6, 1.5, 0.0, 0.1, true, -0.1066666667, -4.2472819214}, // right higher: the mirror image
        {2.3, 1.5, 0.07, 0.13, true, -0.092, -2.5471586400},      // both canted: their difference counts
        {1.6, 1.5, 0.05, 0.05, true, 0.0, 0.0},
        {0.0, 1.5, 0.1, 0.0, false, 0, 0},
        {1.6, 0.0, 0.1, 0.0, false, 0, 0},
        {1.6, 1.5, UNDEFINED, 0.0, false, 0, 0},
        {1.6, 1.5, 1.6, 0.0, false, 0, 0}, // a cant beyond the base has no angle
        {1.6, 1.5, 0.0, 1.6, false, 0, 0}, // nor has one that leans the other way
    };
    for (const CaseC& oCase : CASES) {
        ValueC oDisplacement = 7.0;
        ValueC oAngle = 7.0;
        ASSERT_EQ(RailSetoutMethodI::ComputePendulumValues(oCase.dLength, oCase.dBase, oCase.dLeft, oCase.dRight,
                                                           oDisplacement, oAngle),
                  oCase.bComputed)
            << oCase.dLeft << " " << oCase.dRight;
        if (!oCase.bComputed) {
            EXPECT_FALSE(oDisplacement.IsValid());
            EXPECT_FALSE(oAngle.IsValid());
            continue;
        }
        EXPECT_NEAR(oDisplacement.GetDbl(), oCase.dDisplacement, 1e-9);
        EXPECT_NEAR(oAngle.GetDbl(), Gon(oCase.dAngleGon), 1e-9);
    }
}

TEST_F(TrackTest, TheLeftRailWithEnteredCantIsStakedAndMeasured)
{
    Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    EnterCant(0.100, 0.0, 100.0);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE},
                 {KVX::MVI_DefNor, 2050},
                 {KVX::MVI_DefHgt, 100.1},
                 {MVI_DefSuperElvDesign, 0.1}});

    Measure({999.300, 2050, 100.110});
    ExpectItems({{MVI_ActRailOffset, -0.7 + CANTED_HALF_GAUGE},
                 {MVI_ActRailHtDiff, 0.010},
                 {MVI_ActOffsetRRail, -0.7 - CANTED_HALF_GAUGE},
                 {MVI_ActOffsetLRail, -0.7 + CANTED_HALF_GAUGE},
                 {MVI_ActHgtLowerRail, 100.0},
                 {MVI_ActDiffHgtLowerRail, 0.110},
                 {MVI_ActSuperElvDesign, 0.1},
                 {MVI_ActCantOffset, 0.0150572878},
                 {MVI_ActCantBaseHeight, 100.05},
                 {MVI_ActCantHtDiff, 0.0131998515},
                 {MVI_ActPendHzOffset, UNDEFINED}});
    EXPECT_EQ(ActiveRailModel()->GetStr(MVI_NameSelectedRail), StringC("Left rail"));
}

// Each rail lies its own cant above the lower rail's height keyed, 99.9 here, 0.1 below the centre line: with 0.1 keyed
// on the left and 0.04 on the right, the left rail at 100.0 and the right at 99.94, staked and checked, for a point
// measured at 100.3.
TEST_F(TrackTest, EachRailTakesItsOwnCantKeyedIn)
{
    Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, RailConfigModelC::CH_LowerRail);
    for (const auto& [nLine, dHeight] :
         {std::pair{int(RailLayerC::TRACK_LeftRail), 100.0}, std::pair{int(RailLayerC::TRACK_RightRail), 99.94}})
        for (const int nMethod : {SO_StakeTrack, SO_CheckTrack}) {
            Begin(nMethod, nLine);
            EnterCant(0.1, 0.04, 99.9);
            if (nMethod == SO_StakeTrack) {
                ASSERT_EQ(Stake(START + 50), KVX::KVX_OK) << nLine;
                EXPECT_NEAR(Item(KVX::MVI_DefHgt), dHeight, TOLERANCE) << nLine;
            }
            Measure({1000, 2050, 100.3});
            EXPECT_NEAR(Item(MVI_ActRailHtDiff), 100.3 - dHeight, TOLERANCE) << nLine << " " << nMethod;
        }
}

// The same track shifted 0.3 to the left and 0.05 up, and the point measured 0.3 further left and 0.05 higher: both
// rails and the base of their heads move with the shift, so every offset and height against them is as before.
TEST_F(TrackTest, AShiftAcrossMovesBothRailsAndTheBaseOfTheirHeads)
{
    Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    EnterCant(0.100, 0.0, 100.0);
    ShiftTrack(-0.3, 0.05);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE - 0.3}});
    Measure({999.000, 2050, 100.160});
    ExpectItems({{MVI_ActOffsetRRail, -0.7 - CANTED_HALF_GAUGE},
                 {MVI_ActOffsetLRail, -0.7 + CANTED_HALF_GAUGE},
                 {MVI_ActRailHtDiff, 0.010},
                 {MVI_ActHtDiffLRail, 0.010},
                 {MVI_ActHtDiffRRail, 0.110},
                 {MVI_ActCantOffset, 0.0150572878},
                 {MVI_ActCantHtDiff, 0.0131998515}});
}

TEST_F(TrackTest, APendulumMovesThePointToStake)
{
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    EnterCant(0.100, 0.0, 100.0);
    oModel.SetBool(MVI_UsePendulum, true);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{MVI_DefPendHzOffset, 0.1066666667},
                 {MVI_DefPendAngle, Gon(4.2472819214)},
                 {KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE + 0.1066666667}});

    // The right rail higher: the point moves the other way, and the measured point's rail offsets move with it.
    EnterCant(0.0, 0.100, 100.0);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{MVI_DefPendHzOffset, -0.1066666667}, {KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE - 0.1066666667}});
    Measure({999.300, 2050, 100.02});
    ExpectItems({{MVI_ActPendHzOffset, -0.1066666667},
                 {MVI_ActPendAngle, Gon(-4.2472819214)},
                 {MVI_ActOffsetLRail, -0.7 + CANTED_HALF_GAUGE + 0.1066666667},
                 {MVI_ActOffsetRRail, -0.7 - CANTED_HALF_GAUGE + 0.1066666667}});
    // The base of the rail heads moves with them: from (-0.7483315 - 0.1066667, 100) to (0.7483315 - 0.1066667,
    // 100.1), the position projected onto it, less the left rail's 0.0325 from the base's start.
    ExpectItems({{MVI_ActCantOffset, 0.1234866535}, {MVI_ActCantHtDiff, 0.0096222965}});

    oModel.SetDouble(MVI_DefPendLength, 0.0);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems(
        {{MVI_DefPendHzOffset, UNDEFINED}, {MVI_DefPendAngle, UNDEFINED}, {KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE}});
    // Nor does the measured point keep the swing of the one before.
    Measure({999.300, 2050, 100.02});
    ExpectItems({{MVI_ActPendHzOffset, UNDEFINED}, {MVI_ActPendAngle, UNDEFINED}});
}

TEST_F(TrackTest, AGaugeOfOneWithoutCantPutsTheRightRailHalfAMetreOff)
{
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    Settings().SetItemVal(RailConfigModelC::MI_dNominalGauge, 1.0);
    EnterCant(0.0, 0.0, 100.0);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000.5}, {KVX::MVI_DefNor, 2050}, {KVX::MVI_DefHgt, 100.0}});
}

// The design's cant is over the superelevation base, as measured heads give it: the rails' 0.12 over their 1.435 apart,
// 0.12 x 1.5 / sqrt(1.435^2 + 0.12^2).
TEST_F(TrackTest, TheRailsOfTheDesignGiveThePointAndTheCant)
{
    constexpr double CANT_OVER_BASE = 0.1249992465;
    AddRails(0.7175, 100.12, 100.0);
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000.7175}, {KVX::MVI_DefNor, 2060}, {KVX::MVI_DefHgt, 100.0}});
    ExpectItems({{MVI_DefSuperElvDesign, CANT_OVER_BASE}});

    Measure({1000.700, 2060, 100.030});
    ExpectItems({{MVI_ActRailOffset, -0.0175},
                 {MVI_ActRailHtDiff, 0.030},
                 {MVI_ActSuperElvDesign, CANT_OVER_BASE},
                 {MVI_ActHgtLowerRail, 100.0},
                 {MVI_ActOffsetLRail, 1.4175},
                 {MVI_ActHtDiffLRail, -0.090}});
}

// Rails of the design 1.5 apart rather than a gauge: their cant counts over their own distance, 0.12 x 1.5 /
// hypot(1.5, 0.12), and a pendulum of 1.6 swings by that cant x 1.6 / 1.5, to the right of the left rail.
TEST_F(TrackTest, TheCantOfTheDesignRailsCountsOverTheirOwnDistanceApart)
{
    constexpr double CANT_OVER_BASE = 0.1196178334;
    constexpr double SWING = CANT_OVER_BASE * 1.6 / 1.5;
    AddRails(0.75, 100.12, 100.0);
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    oModel.SetBool(MVI_UsePendulum, true);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{MVI_DefSuperElvDesign, CANT_OVER_BASE},
                 {MVI_DefPendHzOffset, SWING},
                 {KVX::MVI_DefEst, 1000 - 0.75 + SWING},
                 {KVX::MVI_DefHgt, 100.12}});
    Measure({999.3, 2060, 100.15});
    ExpectItems({{MVI_ActSuperElvDesign, CANT_OVER_BASE}, {MVI_ActPendHzOffset, SWING}});
}

// A centre line without heights is a level track: both rails, the gauge reduced by the cant, move with the shift,
// 0.3 to the left, and a point's height counts from the lower rail, the right one at the 100 keyed in.
TEST_F(TrackTest, OnALevelTrackBothRailsShiftAndHeightsCountFromTheLowerRail)
{
    m_oCentreline.SetGeometry(Along(1000, 0, 200, UNDEFINED));
    Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Level));
    EnterCant(0.1, 0.0, 100.0);
    Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, RailConfigModelC::CH_CentreLineGeometry);
    ShiftTrack(-0.3, 0.0);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE - 0.3}, {KVX::MVI_DefNor, 2050}});
    Measure({999.0, 2050, 100.3});
    ExpectItems({{MVI_ActOffsetLRail, -1.0 + CANTED_HALF_GAUGE + 0.3},
                 {MVI_ActOffsetRRail, -1.0 - CANTED_HALF_GAUGE + 0.3},
                 {MVI_ActHgtLowerRail, 100.0},
                 {KVX::MVI_ActVosPntCtl, 0.3}});
}

// A centre line without heights and no height keyed for it: the rails have no heights, yet the keyed cant of 0.1 swings
// the pendulum by 0.1 x 1.6 / 1.5 at the measured point as at the point to stake, so that a point measured where it
// was staked lies on the rail.
TEST_F(TrackTest, AKeyedCantSwingsThePendulumWhereTheRailsHaveNoHeights)
{
    constexpr double SWING = 0.1 * 1.6 / 1.5;
    m_oCentreline.SetGeometry(Along(1000, 0, 200, UNDEFINED));
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    EnterCant(0.1, 0.0, 100.0);
    Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, RailConfigModelC::CH_CentreLineGeometry);
    oModel.SetBool(MVI_UsePendulum, true);
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{MVI_DefPendHzOffset, SWING}, {KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE + SWING}});
    Measure({1000 - CANTED_HALF_GAUGE + SWING, 2050, 100.3});
    ExpectItems({{MVI_ActPendHzOffset, SWING}, {MVI_ActRailOffset, 0.0}});

    // Without superelevation, or with the design's on a track whose design has no rails, the cant still keyed swings
    // neither: the pendulum has no values at all, not a swing of 0.
    for (const int nMode : {RailConfigModelC::SEM_None, RailConfigModelC::SEM_Design}) {
        Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, nMode);
        ASSERT_EQ(Stake(START + 50), KVX::KVX_OK) << nMode;
        ExpectItems({{MVI_DefPendHzOffset, UNDEFINED},
                     {MVI_DefPendAngle, UNDEFINED},
                     {KVX::MVI_DefEst, 1000 - CANTED_HALF_GAUGE}});
        Measure({1000 - CANTED_HALF_GAUGE, 2050, 100.3});
        ExpectItems({{MVI_ActRailOffset, 0.0}});
    }
}

// Without rails of its own, the design's lower rail is the centre line moved by the shift: 0.05 down and 0.3 to the
// left, and the section shows the shifted line there, apart from the point to stake 0.5 to its right.
TEST_F(TrackTest, WithoutRailsTheLowerRailMovesWithTheShift)
{
    RailSetoutModelC& oModel = Begin(SO_StakeTrack);
    Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_Design);
    ShiftTrack(-0.3, -0.05);
    oModel.SetBool(KVX::MVI_ApplyDefOff, true);
    oModel.SetDouble(KVX::MVI_DefHosStkRef, 0.5);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000.2}, {KVX::MVI_DefHgt, 99.95}});
    Measure({999.9, 2060, 100.3});
    ExpectItems({{MVI_ActHgtLowerRail, 99.95}, {MVI_ActDiffHgtLowerRail, 0.35}});
    const std::vector<KVX::CrossSectionNodePtrC>& aspNodes = oModel.GetCurrentCrossSection()->GetSectionNodes();
    EXPECT_TRUE(std::ranges::any_of(aspNodes, [](const KVX::CrossSectionNodePtrC& spNode) {
        return std::abs(spNode->GetOffset().GetDbl() + 0.3) < TOLERANCE &&
               std::abs(spNode->GetHeight().GetDbl() - 99.95) < TOLERANCE;
    }));

    // A height offset of 0.2 keyed in raises the point to stake above the shifted line, and not the lower rail.
    oModel.SetDouble(KVX::MVI_DefVosStkRef, 0.2);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefHgt, 100.15}});
    Measure({999.9, 2060, 100.3});
    ExpectItems({{MVI_ActRailHtDiff, 0.15}, {MVI_ActHgtLowerRail, 99.95}, {MVI_ActDiffHgtLowerRail, 0.35}});
}

// The COGO tool's alignment information computes a job point's track values into a model of its own, as the measuring
// pages have them for a measured point: the same point as above, 0.0175 left of the right rail and 0.030 above it,
// 1.4175 right of the left rail and 0.090 below it. The measuring model is left as it was.
TEST_F(TrackTest, TheCogoToolGivesAPointTheTrackValuesOfItsPlace)
{
    constexpr double CANT_OVER_BASE = 0.1249992465;
    AddRails(0.7175, 100.12, 100.0);
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    KVX::PointInfoC oInfo(KVX::ActiveMethod()->CreateExtraSetoutData());
    KVX::ActiveMethod()->ComputeCentrelineData({1000.700, 2060, 100.030}, oInfo);
    ASSERT_TRUE(oInfo.GetChainage(KVX::MVI_ActSta).IsChainageValid());
    EXPECT_NEAR(oInfo.GetChainage(KVX::MVI_ActSta).GetDbl(), START + 60.0, TOLERANCE);
    const std::pair<int, double> EXPECTED[] = {{MVI_ActRailOffset, -0.0175},
                                               {MVI_ActRailHtDiff, 0.030},
                                               {MVI_ActOffsetRRail, -0.0175},
                                               {MVI_ActHtDiffRRail, 0.030},
                                               {MVI_ActOffsetLRail, 1.4175},
                                               {MVI_ActHtDiffLRail, -0.090},
                                               {MVI_ActSuperElvDesign, CANT_OVER_BASE},
                                               {MVI_ActHgtLowerRail, 100.0},
                                               {MVI_ActDiffHgtLowerRail, 0.030}};
    for (const auto& [nId, dValue] : EXPECTED)
        EXPECT_NEAR(oInfo.GetDouble(nId).GetOr(UNDEFINED), dValue, TOLERANCE) << "item " << nId;
    EXPECT_TRUE(IsUndefined(Item(MVI_ActRailOffset)));
    EXPECT_TRUE(IsUndefined(Item(MVI_ActOffsetLRail)));
}

// A design without rails has no cant of its own: the lower rail is the centre line, 0.3 below the point measured.
TEST_F(TrackTest, WithoutRailsTheDesignHasNoCant)
{
    Begin(SO_CheckTrack);
    Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_Design);
    ASSERT_FALSE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
    Measure({1000.2, 2050, 100.3});
    ExpectItems({{MVI_ActHgtLowerRail, 100.0},
                 {MVI_ActDiffHgtLowerRail, 0.3},
                 {MVI_ActSuperElvDesign, UNDEFINED},
                 {MVI_ActCantDiff, UNDEFINED}});
}

// A rail of the design without heights: the lower rail is the one that has them, the right one at 100, 0.3 below the
// point measured, and the track has no design cant.
TEST_F(TrackTest, ARailWithoutHeightsLeavesTheLowerRailToTheOther)
{
    AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail, UNDEFINED);
    AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail, 100.0);
    Begin(SO_CheckTrack);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
    Measure({1000.2, 2060, 100.3});
    ExpectItems({{MVI_ActHgtLowerRail, 100.0}, {MVI_ActDiffHgtLowerRail, 0.3}, {MVI_ActSuperElvDesign, UNDEFINED}});
}

// Without cant the rails of the design give the point's place but not its height, which is the centre line's.
TEST_F(TrackTest, WithoutCantTheHeightIsTheCentreLines)
{
    AddRails(0.7175, 100.12, 100.0);
    Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_None);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    // The cants that the page holds, 0 and 0, are no design cant.
    ExpectItems({{KVX::MVI_DefEst, 1000 - 0.7175}, {KVX::MVI_DefHgt, 100.0}, {MVI_DefSuperElvDesign, UNDEFINED}});
    Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_Design);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000 - 0.7175}, {KVX::MVI_DefHgt, 100.12}});
}

// The height of the track centre line, by the settings' method, on design rails at 100.04 and 100.12 about a centre
// line at 100: staked, and measured 0.3 above the centre line.
TEST_F(TrackTest, TheCentreLineHeightFollowsItsMethod)
{
    AddRails(0.7175, 100.04, 100.12);
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_CentreLine);
    for (const auto& [nMethod, dHeight] : {std::pair{int(RailConfigModelC::CH_CentreLineGeometry), 100.0},
                                           std::pair{int(RailConfigModelC::CH_MeanOfRails), 100.08},
                                           std::pair{int(RailConfigModelC::CH_LowerRail), 100.04}}) {
        Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, nMethod);
        ASSERT_EQ(Stake(START + 60), KVX::KVX_OK) << nMethod;
        EXPECT_NEAR(Item(KVX::MVI_DefHgt), dHeight, TOLERANCE) << nMethod;
        Measure({1000.1, 2060, 100.3});
        EXPECT_NEAR(Item(MVI_ActRailOffset), 0.1, TOLERANCE) << nMethod;
        EXPECT_NEAR(Item(MVI_ActRailHtDiff), 100.3 - dHeight, TOLERANCE) << nMethod;
        EXPECT_EQ(oModel.GetStr(MVI_NameSelectedRail), GetTrackLineName(RailLayerC::TRACK_CentreLine));
    }
    // With cant entered, 0.1 on the left and 0.04 on the right over a lower rail at 99.9, the rails are those entered:
    // both lie above the lower rail height, the lower of them at 99.94.
    EnterCant(0.1, 0.04, 99.9);
    for (const auto& [nMethod, dHeight] : {std::pair{int(RailConfigModelC::CH_CentreLineGeometry), 100.0},
                                           std::pair{int(RailConfigModelC::CH_MeanOfRails), 99.97},
                                           std::pair{int(RailConfigModelC::CH_LowerRail), 99.94}}) {
        Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, nMethod);
        ASSERT_EQ(Stake(START + 60), KVX::KVX_OK) << nMethod;
        EXPECT_NEAR(Item(KVX::MVI_DefHgt), dHeight, TOLERANCE) << nMethod;
        Measure({1000.1, 2060, 100.3});
        EXPECT_NEAR(Item(MVI_ActRailHtDiff), 100.3 - dHeight, TOLERANCE) << nMethod;
    }
}

// The left head is the one farther left, wherever the centre line lies: in the second pair both heads lie right of it.
// Where the right rail of the design is the lower, the centre line takes its height.
TEST_F(TrackTest, TheLowerRailMayBeTheRightOne)
{
    AddRails(0.7175, 100.12, 100.04);
    Begin(SO_StakeTrack, RailLayerC::TRACK_CentreLine);
    Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, RailConfigModelC::CH_LowerRail);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefHgt, 100.04}});
    Measure({1000.1, 2060, 100.3});
    ExpectItems({{MVI_ActRailHtDiff, 100.3 - 100.04}, {MVI_ActHgtLowerRail, 100.04}});
}

// An offset keyed in counts to the right of the line staked, on the design's rails as on the centre line.
TEST_F(TrackTest, AnOffsetCountsFromTheLineStakedOnTheDesignRails)
{
    AddRails(0.7175);
    for (const auto& [nLine, dEast] : {std::pair{int(RailLayerC::TRACK_LeftRail), 1000 - 0.7175 + 0.5},
                                       std::pair{int(RailLayerC::TRACK_RightRail), 1000 + 0.7175 + 0.5},
                                       std::pair{int(RailLayerC::TRACK_CentreLine), 1000.5}}) {
        RailSetoutModelC& oModel = Begin(SO_StakeTrack, nLine);
        ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
        oModel.SetBool(KVX::MVI_ApplyDefOff, true);
        oModel.SetDouble(KVX::MVI_DefHosStkRef, 0.5);
        ASSERT_EQ(Stake(START + 60), KVX::KVX_OK) << nLine;
        ExpectItems({{KVX::MVI_DefEst, dEast}, {KVX::MVI_DefNor, 2060}});
    }
}

TEST_F(TrackTest, TwoRailHeadsGiveTheMeasuredCantWhicheverIsFirst)
{
    struct CaseC {
        double dLeftEast, dRightEast, dLeftHeight, dRightHeight, dCant;
    };
    // (100.110 - 100.005) 1.5 / hypot(1.497, 0.105); then 1.5 apart: 0.105 1.5 / hypot(1.5, 0.105); then the right
    // head the higher one, against the design's left: the same cant, negative, and the difference past both.
    for (const CaseC& oCase : {CaseC{1000 - 0.745, 1000 + 0.752, 100.110, 100.005, 0.1049525722},
                               CaseC{1000.2, 1001.7, 100.110, 100.005, 0.1047436915},
                               CaseC{1000 - 0.745, 1000 + 0.752, 100.005, 100.110, -0.1049525722}})
        for (const bool bLeftFirst : {true, false}) {
            RailSetoutModelC& oModel = Begin(SO_CheckTrack);
            EnterCant(0.100, 0.0, 100.0);
            oModel.SetSecondPointFlag(false);
            const GMP::Point3DC oLeft{oCase.dLeftEast, 2050, oCase.dLeftHeight};
            const GMP::Point3DC oRight{oCase.dRightEast, 2050, oCase.dRightHeight};
            Measure(bLeftFirst ? oLeft : oRight);
            EXPECT_TRUE(IsUndefined(Item(MVI_ActSuperElevation)));
            Measure2ndPtSuperElev();
            Measure(bLeftFirst ? oRight : oLeft);
            ExpectItems({{MVI_ActSuperElevation, oCase.dCant}, {MVI_ActCantDiff, oCase.dCant - 0.1}});
        }
}

// The second head is offered once the first has a height, and not while it is awaited.
TEST_F(TrackTest, TheSecondHeadIsOfferedAfterAFirstWithAHeight)
{
    std::optional<RailCommandsC> oCommands;
    if (!QAF::CommandFactoryContainerC::Instance()->GetFactory(CMD_ID_MEASURE_2ND_PT_SUPERELEV))
        oCommands.emplace();
    const QAF::CommandFactoryI* poCommand =
        QAF::CommandFactoryContainerC::Instance()->GetFactory(CMD_ID_MEASURE_2ND_PT_SUPERELEV);
    ASSERT_TRUE(poCommand);
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    oModel.SetSecondPointFlag(false);
    Measure({999.255, 2050});
    EXPECT_FALSE(poCommand->IsEnabled());
    Measure({999.255, 2050, 100.11});
    EXPECT_TRUE(poCommand->IsEnabled());
    Measure2ndPtSuperElev();
    EXPECT_FALSE(poCommand->IsEnabled());
}

TEST_F(TrackTest, AMeasuredCantIsComparedOnlyWhereThereIsACant)
{
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    EnterCant(0.100, 0.0, 100.0);
    oModel.SetBool(MVI_UseMeasCant, true);
    oModel.SetDouble(MVI_DefMeasCant, 0.094);
    Measure({1000, 2050, 100.05});
    ExpectItems({{MVI_ActCantDiff, -0.006}});
    // Switched off, the cant keyed in is kept but no longer compared.
    oModel.SetBool(MVI_UseMeasCant, false);
    Measure({1000, 2050, 100.05});
    ExpectItems({{MVI_ActCantDiff, UNDEFINED}});
    oModel.SetBool(MVI_UseMeasCant, true);
    Measure({1000, 2050, 100.05});
    ExpectItems({{MVI_ActCantDiff, -0.006}});
    // A position lost empties what the one before gave.
    Measure({});
    ExpectItems({{MVI_ActCantDiff, UNDEFINED}, {MVI_ActRailOffset, UNDEFINED}, {MVI_ActHtDiffRRail, UNDEFINED}});
    Measure({1000, 2050, 100.05});

    // Without cant an old difference would be stored with a new point.
    Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_None);
    Measure({1000, 2051, 100.05});
    ExpectItems({{MVI_ActCantDiff, UNDEFINED}});
}

TEST_F(TrackTest, APoleSquareToTheTrackIsCorrectedTowardsTheHigherRail)
{
    auto& oRoadModel = *KVX::ModelManagerC::Instance()->GetModelAs<TestRailRoadModelC>(KVX::MODEL_Road);
    oRoadModel.m_dPole = 2.0;
    Begin(SO_StakeTrack);
    Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Perpendicular);
    struct CaseC {
        double dLeft, dRight;
        bool bCorrected;
        double dEast, dUp;
    };
    const CaseC CASES[] = {
        {0.100, 0.0, true, -0.1333333333, 0.0044493937}, // 2 sin(asin(-0.1 / 1.5)), 2 - 2 cos(...)
        {0.0, 0.100, true, 0.1333333333, 0.0044493937},
        {0.000009, 0.0, false, 0, 0},
        {1.6, 0.0, false, 0, 0}, // a cant beyond the base
    };
    for (const CaseC& oCase : CASES) {
        EnterCant(oCase.dLeft, oCase.dRight, 100.0);
        GMP::CoordC oCorrection;
        ASSERT_EQ(KVX::ActiveMethod()->CorrectPosition({1000.2, 2050, 102.1}, oCorrection), oCase.bCorrected);
        if (!oCase.bCorrected)
            continue;
        EXPECT_NEAR(oCorrection.dX, oCase.dEast, 1e-9);
        EXPECT_NEAR(oCorrection.dY, 0.0, 1e-9);
        EXPECT_NEAR(oCorrection.dZ, oCase.dUp, 1e-9);
    }
    // With the rails' heights counted from the lower rail, it is the lower rail's height keyed that gives them: none
    // keyed, the rails have no heights and the pole is not corrected, though the centre line has a height.
    Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, RailConfigModelC::CH_MeanOfRails);
    for (const double dLowerRail : {UNDEFINED, 99.9}) {
        EnterCant(0.100, 0.0, dLowerRail);
        GMP::CoordC oCorrection;
        EXPECT_EQ(KVX::ActiveMethod()->CorrectPosition({1000.2, 2050, 102.1}, oCorrection), !IsUndefined(dLowerRail));
    }
    Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Vertical);
    GMP::CoordC oCorrection;
    EXPECT_FALSE(KVX::ActiveMethod()->CorrectPosition({1000.2, 2050, 102.1}, oCorrection));
}

// With the centre line's own heights, a centre line without heights gives the rails none, whatever is keyed for the
// lower rail, and the pole is not corrected; counted from the lower rail, the rails have its height again.
TEST_F(TrackTest, APoleOnACentreLineWithoutHeightsCountsOnlyFromTheLowerRail)
{
    KVX::ModelManagerC::Instance()->GetModelAs<TestRailRoadModelC>(KVX::MODEL_Road)->m_dPole = 2.0;
    m_oCentreline.SetGeometry(Along(1000, 0, 200, UNDEFINED));
    Begin(SO_StakeTrack);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Level));
    Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Perpendicular);
    EnterCant(0.100, 0.0, 99.9);
    for (const int nMethod : {int(RailConfigModelC::CH_CentreLineGeometry), int(RailConfigModelC::CH_LowerRail)}) {
        Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, nMethod);
        GMP::CoordC oCorrection;
        EXPECT_EQ(KVX::ActiveMethod()->CorrectPosition({1000.2, 2050, 102.1}, oCorrection),
                  nMethod != RailConfigModelC::CH_CentreLineGeometry)
            << nMethod;
    }
}

// On the design's rails the pole tilts with their cant over the base, counted over the rails' own distance apart:
// 0.06 over 1.435 is 0.0626630 over 1.5, and over rails 1.5 apart 0.06 x 1.5 / hypot(1.5, 0.06) = 0.0599521. The pole
// of 2 leans 2 x cant / 1.5 towards the lower rail.
TEST_F(TrackTest, APoleSquareToTheDesignRailsTiltsWithTheirCantOverTheBase)
{
    auto& oRoadModel = *KVX::ModelManagerC::Instance()->GetModelAs<TestRailRoadModelC>(KVX::MODEL_Road);
    oRoadModel.m_dPole = 2.0;
    const ODM::FeatureRefC oLeft = AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail, 100.06);
    const ODM::FeatureRefC oRight = AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail, 100.0);
    for (const auto& [dHalfApart, dCant] : {std::pair{0.7175, 0.0626630193}, std::pair{0.75, 0.0599520575}}) {
        oLeft.SetGeometry(Along(1000 - dHalfApart, 0, 200, 100.06));
        oRight.SetGeometry(Along(1000 + dHalfApart, 0, 200, 100.0));
        // The rails moved in the job are loaded again.
        KVX::ActiveWizard().Reset(KVX::ObjectWizardModelC::RESET_All);
        Begin(SO_StakeTrack);
        Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Perpendicular);
        GMP::CoordC oCorrection;
        ASSERT_TRUE(KVX::ActiveMethod()->CorrectPosition({1000.2, 2050, 102.1}, oCorrection)) << dHalfApart;
        const double dSine = dCant / 1.5;
        EXPECT_NEAR(oCorrection.dX, -2 * dSine, 1e-8) << dHalfApart;
        EXPECT_NEAR(oCorrection.dY, 0.0, 1e-9);
        EXPECT_NEAR(oCorrection.dZ, 2 - 2 * std::sqrt(1 - dSine * dSine), 1e-8) << dHalfApart;
    }
}

// A job point 2 m right of the centre line: 2 - 0.7175 from the right rail, 2 + 0.7175 from the left, with the rails
// placed by the gauge or, in the second test, taken from the design.
class JobPointTest : public TrackTest {
protected:
    /// CH, from E 990 N 2000 to E 1010 N 2200, its chainages from 1000: it crosses the track at N 2100.
    void AddCrossingChainageLine() const
    {
        const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
        spCurve->AddSegment(GMP::LineC({990, 2000, 100}, {1010, 2200, 100}));
        ODM::DbFeatureC oFeature;
        oFeature.strName = "CH";
        oFeature.spGeometry = spCurve;
        const ODM::FeatureRefC oLine = m_oRailJob.Add(oFeature);
        m_oLayer.AddLine(oLine, ODM::DbLayerLineC::LF_NotUsed);
        ODM::SetStationing(oLine, {ODM::ToStation(1000)});
    }

    static void ExpectOffsets(bool bDesignRails, double dHalfGauge = 0.7175)
    {
        for (const auto& [nLine, dOffset] : {std::pair{int(RailLayerC::TRACK_RightRail), 2.0 - dHalfGauge},
                                             std::pair{int(RailLayerC::TRACK_LeftRail), 2.0 + dHalfGauge},
                                             std::pair{int(RailLayerC::TRACK_CentreLine), 2.0}}) {
            RailSetoutModelC& oModel = Begin(SO_StakeTrack, nLine);
            ASSERT_EQ(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails), bDesignRails);
            oModel.SetDouble(KVX::MVI_DefEst, 1002.0);
            oModel.SetDouble(KVX::MVI_DefNor, 2073.25);
            oModel.SetDouble(KVX::MVI_DefHgt, 100.5);
            // The offset taken from a fix point before gives way to the point's own, and offsets switched off come on.
            oModel.SetLong(MVI_OffsetType, 1);
            oModel.SetBool(KVX::MVI_ApplyDefOff, false);
            ASSERT_EQ(ActiveRailMethod()->ApplyDefinedPoint(), KVX::KVX_OK) << nLine;
            EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), START + 73.25, TOLERANCE);
            EXPECT_NEAR(Item(KVX::MVI_DefHosStkRef), dOffset, TOLERANCE) << nLine;
            EXPECT_TRUE(oModel.GetBool(KVX::MVI_ApplyDefOff));
            EXPECT_EQ(oModel.GetLong(MVI_OffsetType), 0) << nLine;
        }
    }
};

TEST_F(JobPointTest, IsTakenFromTheRailsOfTheGauge)
{
    ExpectOffsets(false);
}

// A gauge of 1 puts the rails half a metre off; the design's rails, 0.7175 off, stay where they are whatever the gauge.
TEST_F(JobPointTest, IsTakenFromTheRailsOfTheGaugeSet)
{
    Settings().SetItemVal(RailConfigModelC::MI_dNominalGauge, 1.0);
    ExpectOffsets(false, 0.5);
}

TEST_F(JobPointTest, IsTakenFromTheRailsOfTheDesign)
{
    AddRails(0.7175, 100.04, 100.0);
    Settings().SetItemVal(RailConfigModelC::MI_dNominalGauge, 1.0);
    ExpectOffsets(true);
}

// A job point on a chainage line that crosses the track, from E 990 N 2000 to E 1010 N 2200: its chainage is that of
// its foot on the track centre line or, counted directly, its own, each projected square onto the chainage line.
TEST_F(JobPointTest, IsCountedFromItsFootOrDirectlyOnAChainageLineAcrossTheTrack)
{
    AddCrossingChainageLine();
    const double dLength = std::hypot(20.0, 200.0);
    for (const auto& [bDirect, dEast] : {std::pair{false, 1000.0}, std::pair{true, 1002.0}}) {
        RailSetoutModelC& oModel = Begin(SO_StakeTrack);
        ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_ChainageLine));
        Settings().SetItemVal(RailConfigModelC::MI_bCalcDirectChainage, bDirect);
        oModel.SetDouble(KVX::MVI_DefEst, 1002.0);
        oModel.SetDouble(KVX::MVI_DefNor, 2073.25);
        ASSERT_EQ(ActiveRailMethod()->ApplyDefinedPoint(), KVX::KVX_OK) << bDirect;
        const double dAlong = ((dEast - 990.0) * 20.0 + 73.25 * 200.0) / dLength;
        EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1000.0 + dAlong, TOLERANCE) << bDirect;
        EXPECT_NEAR(Item(KVX::MVI_DefHosStkRef), 2.0, TOLERANCE) << bDirect;
        // Standing there, the chainage proposed from the position is counted the same way.
        StandAt({1002.0, 2073.25, 100.5});
        EXPECT_NEAR(ActiveRailMethod()->ProjectCurrentPosition().GetDbl(), 1000.0 + dAlong, TOLERANCE) << bDirect;
        // Measured there, with a height or without one.
        for (const double dHeight : {100.5, UNDEFINED}) {
            Measure({1002.0, 2073.25, dHeight});
            EXPECT_NEAR(oModel.GetChainage(KVX::MVI_ActSta).GetDbl(), 1000.0 + dAlong, TOLERANCE) << bDirect;
        }
    }
}

// The point to stake 0.3 beyond the right rail, which lies by the gauge, at 1050 on that line, 200.998 long. Counted
// from the foot: where the square to the line at 1050, from (990 + 50 x 20 / 200.998, 2000 + 50 x 200 / 200.998),
// meets the track centre line, N 2049.249378, and square to the track from there. Counted directly: where its own
// square meets the line at 1050, 2000 + (50 x 200.998 - 11.0175 x 20) / 200 = N 2049.147628.
TEST_F(JobPointTest, ToStakeHasTheChainageCountedFromItsFootOrDirectly)
{
    AddCrossingChainageLine();
    for (const auto& [bDirect, dNorth] : {std::pair{false, 2049.249378}, std::pair{true, 2049.147628}}) {
        RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
        Settings().SetItemVal(RailConfigModelC::MI_bCalcDirectChainage, bDirect);
        oModel.SetBool(KVX::MVI_ApplyDefOff, true);
        oModel.SetDouble(KVX::MVI_DefHosStkRef, 0.3);
        ASSERT_EQ(Stake(1050), KVX::KVX_OK) << bDirect;
        ExpectItems({{KVX::MVI_DefEst, 1001.0175}, {KVX::MVI_DefNor, dNorth}, {KVX::MVI_DefHgt, 100.0}});
        EXPECT_NEAR(oModel.GetChainage(MVI_DefStaTrack).GetDbl(), START + dNorth - 2000, TOLERANCE) << bDirect;
        // A pole on it stands at the chainage, with nothing to go.
        Measure({1001.0175, dNorth, 100});
        EXPECT_NEAR(oModel.GetChainage(KVX::MVI_ActSta).GetDbl(), 1050.0, TOLERANCE) << bDirect;
        ExpectItems({{KVX::MVI_DelSta, 0.0}, {KVX::MVI_DelHosPntStk, 0.0}});
    }
}

// Starting a task afresh takes the track centre line again; resetting only the shifts keeps the chosen rail.
TEST_F(TrackTest, OnlyAFreshTaskForgetsTheSelectedRail)
{
    AddRails(0.7175);
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    TaskObjectWizardModelC& oWizard = *GetRailWizard();
    oWizard.GetShiftHoriz().m_bApply = true;
    oWizard.Reset(KVX::ObjectWizardModelC::RESET_Shifts);
    EXPECT_FALSE(oWizard.GetShiftHoriz().m_bApply);
    EXPECT_EQ(oWizard.GetSelectedRail(), RailLayerC::TRACK_RightRail);
    EXPECT_EQ(oWizard.GetSelectedRailLine()->GetName(), StringC("R"));
    oWizard.Reset(KVX::ObjectWizardModelC::RESET_JobPart);
    EXPECT_EQ(oWizard.GetSelectedRail(), RailLayerC::TRACK_CentreLine);
}

class ChainageLineTest : public TrackTest {
protected:
    ChainageLineTest()
    {
        AddRails(0.7175);
        // It ends 20 m before the track.
        const ODM::FeatureRefC oLine = AddLine("CH", -4.0, ODM::DbLayerLineC::LF_NotUsed, 100, 0, 180);
        ODM::SetStationing(oLine, {ODM::ToStation(1000)});
    }
};

TEST_F(ChainageLineTest, ChainagesCountAlongTheChainageLine)
{
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    const RailLayerC& oLayer = *ActiveRailLayer();
    ASSERT_TRUE(oLayer.HasState(RailLayerC::STATE_ChainageLine | RailLayerC::STATE_Rails));
    EXPECT_EQ(oLayer.GetChainageCentreline()->GetName(), StringC("CH"));

    KVX::ChainageC oChainage(1050.0);
    ASSERT_TRUE(oLayer.ConvertToTrackChainage(oChainage));
    EXPECT_NEAR(oChainage.GetDbl(), START + 50.0, TOLERANCE);

    Measure({1000.3, 2050, 100});
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_ActSta).GetDbl(), 1050.0, TOLERANCE);
    EXPECT_NEAR(oModel.GetChainage(MVI_ActStaTrack).GetDbl(), START + 50.0, TOLERANCE);

    ASSERT_EQ(Stake(1050), KVX::KVX_OK);
    oModel.SetDouble(KVX::MVI_DefStaInc, 10.0);
    ASSERT_TRUE(ActiveRailMethod()->StepChainage());
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1060.0, TOLERANCE);
    ExpectItems({{KVX::MVI_DefEst, 1000.7175}, {KVX::MVI_DefNor, 2060}});

    // Backwards by the same increment, which stays as it was.
    ASSERT_TRUE(ActiveRailMethod()->StepChainageBackwards());
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1050.0, TOLERANCE);
    EXPECT_NEAR(oModel.GetDouble(KVX::MVI_DefStaInc).GetDbl(), 10.0, TOLERANCE);
    ExpectItems({{KVX::MVI_DefNor, 2050}});
    // The start of the line itself can be stepped to.
    ASSERT_EQ(Stake(1010), KVX::KVX_OK);
    ASSERT_TRUE(ActiveRailMethod()->StepChainageBackwards());
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1000.0, TOLERANCE);
    EXPECT_TRUE(TakeMessages().empty());

    ASSERT_EQ(Stake(1170), KVX::KVX_OK);
    ASSERT_TRUE(ActiveRailMethod()->StepChainage());
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1180.0, TOLERANCE);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_TRUE(ActiveRailMethod()->StepChainage());
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_ChainageRange)});
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1180.0, TOLERANCE);
    EXPECT_NEAR(oModel.GetDouble(KVX::MVI_DefStaInc).GetDbl(), 10.0, TOLERANCE);
    // From the line's end there is room behind.
    ASSERT_TRUE(ActiveRailMethod()->StepChainageBackwards());
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1170.0, TOLERANCE);

    // A point staked by its place, 1177 on the steps' grid from 1175, is not a chainage taken: a step from there beyond
    // the end, to 1185, is told the range and goes back to the chainage taken last, 1175.
    ASSERT_EQ(Stake(1175), KVX::KVX_OK);
    oModel.SetDouble(KVX::MVI_DefEst, 1000.7175);
    oModel.SetDouble(KVX::MVI_DefNor, 2177.0);
    ASSERT_EQ(ActiveRailMethod()->ApplyDefinedPoint(), KVX::KVX_OK);
    ASSERT_EQ(KVX::ActiveMethod()->ComputeDesignPoint(true), KVX::KVX_OK);
    ASSERT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1177.0, TOLERANCE);
    ActiveRailMethod()->StepChainage();
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_ChainageRange)});
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1175.0, TOLERANCE);
    ExpectItems({{KVX::MVI_DefNor, 2175}});
    oModel.SetBool(KVX::MVI_ApplyDefOff, false);

    // A step that would leave the line, either way, is told its range alone, and stays where it was.
    for (const auto& [dFrom, dIncrement] : {std::pair{1175.0, 10.0}, std::pair{1005.0, -10.0}}) {
        ASSERT_EQ(Stake(dFrom), KVX::KVX_OK);
        oModel.SetDouble(KVX::MVI_DefStaInc, dIncrement);
        ActiveRailMethod()->StepChainage();
        EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_ChainageRange)}) << dFrom;
        EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), dFrom, TOLERANCE);
        ExpectItems({{KVX::MVI_DefNor, 2000 + dFrom - 1000}});
    }
}

// A shift along the track, from START + 40 to START + 60 on the track centre line and 0.3 to the right there, moves the
// rail staked at chainage 1050 of the chainage line, which is START + 50 of the track: the chainage is taken onto the
// track first.
TEST_F(ChainageLineTest, AShiftCountsOnTheTrackAtTheChainageOfTheChainageLine)
{
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    GetRailWizard()->GetShiftHoriz() = KVX::DesignShiftC{.m_bApply = true,
                                                         .m_oChainageBegin = KVX::ChainageC(START + 40.0),
                                                         .m_oChainageEnd = KVX::ChainageC(START + 60.0),
                                                         .m_dShiftBegin = 0.3,
                                                         .m_dShiftEnd = 0.3};
    ASSERT_EQ(Stake(1050), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefShfHos, 0.3}, {KVX::MVI_DefEst, 1000.7175 + 0.3}, {KVX::MVI_DefNor, 2050}});
}

// "No separate chainage line" counts along the track centre line itself.
TEST_F(ChainageLineTest, TheChainageLineCanBeSwitchedOff)
{
    Settings().SetItemVal(RailConfigModelC::MI_bDisableChainageCL, true);
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    EXPECT_FALSE(ActiveRailLayer()->HasState(RailLayerC::STATE_ChainageLine));
    EXPECT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
    EXPECT_EQ(ActiveRailLayer()->GetChainageCentreline()->GetName(), StringC("CL"));
    Measure({1000.3, 2050, 100});
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_ActSta).GetDbl(), START + 50.0, TOLERANCE);
}

TEST_F(ChainageLineTest, APositionBeyondTheChainageLineEmptiesItsValuesAndIsToldOnce)
{
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    EnterCant(0.100, 0.0, 100.0);
    oModel.SetBool(MVI_UseMeasCant, true);
    oModel.SetDouble(MVI_DefMeasCant, 0.094);
    Measure({1000.3, 2190, 100});
    Measure({1000.3, 2191, 100});
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_OffChainageLine)});
    EXPECT_FALSE(ActiveRailModel()->GetChainage(KVX::MVI_ActSta).IsChainageValid());
    EXPECT_TRUE(IsUndefined(Item(MVI_ActRailOffset)));
    Measure({1000.3, 2150, 100});
    EXPECT_NEAR(ActiveRailModel()->GetChainage(KVX::MVI_ActSta).GetDbl(), 1150.0, TOLERANCE);
    EXPECT_NEAR(Item(MVI_ActCantDiff), -0.006, TOLERANCE);
    Measure({1000.3, 2190, 100});
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_OffChainageLine)});
    // Another task resets the method: its first position off the line is told again.
    KVX::ActiveMethod()->Reset();
    Measure({1000.3, 2191, 100});
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_OffChainageLine)});
    // Nothing of the position on the line before stays.
    for (const int nId :
         {MVI_ActRailOffset, MVI_ActRailHtDiff, MVI_ActOffsetLRail, MVI_ActHtDiffLRail, MVI_ActOffsetRRail,
          MVI_ActHtDiffRRail, MVI_ActCantOffset, MVI_ActCantHtDiff, MVI_ActDiffHgtLowerRail, MVI_ActCantDiff})
        EXPECT_TRUE(IsUndefined(Item(nId))) << "item " << nId;

    // A cant measured from two heads on the line, 0.1 x 1.5 / hypot(1.435, 0.1), goes off it too.
    Measure({1000 - 0.7175, 2150, 100.1});
    Measure2ndPtSuperElev();
    Measure({1000 + 0.7175, 2150, 100.0});
    ExpectItems({{MVI_ActSuperElevation, 0.1042767293}});
    Measure({1000.3, 2191, 100});
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_OffChainageLine)});
    ExpectItems({{MVI_ActSuperElevation, UNDEFINED}, {MVI_ActCantDiff, UNDEFINED}});
}

// A chainage line that begins 10 m before the track: its first chainages have no place on the track, which the
// surveyor is told, and the track's chainage stays empty.
class EarlyChainageLineTest : public TrackTest {
protected:
    EarlyChainageLineTest()
    {
        AddRails(0.7175);
        const ODM::FeatureRefC oLine = AddLine("CH", -4.0, ODM::DbLayerLineC::LF_NotUsed, 100, -10, 180);
        ODM::SetStationing(oLine, {ODM::ToStation(990)});
    }
};

TEST_F(EarlyChainageLineTest, AChainageBeforeTheTrackHasNoPlaceOnIt)
{
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_ChainageLine));
    KVX::ChainageC oChainage(995.0);
    EXPECT_FALSE(ActiveRailLayer()->ConvertToTrackChainage(oChainage));
    EXPECT_EQ(Stake(995), KVX::KVX_ChainageOffCentreline);
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_ChainageNotOnTrack)});
    EXPECT_FALSE(oModel.GetChainage(MVI_DefStaTrack).IsChainageValid());
    // 1020 lies 30 along the chainage line, at N 2020: 20 along the track.
    ASSERT_EQ(Stake(1020), KVX::KVX_OK);
    EXPECT_NEAR(oModel.GetChainage(MVI_DefStaTrack).GetDbl(), START + 20.0, TOLERANCE);
    ExpectItems({{KVX::MVI_DefEst, 1000.7175}, {KVX::MVI_DefNor, 2020}});
    // Refused after it, the track's chainage of 1020 is not left standing.
    EXPECT_EQ(Stake(995), KVX::KVX_ChainageOffCentreline);
    EXPECT_EQ(TakeMessages(), std::vector<int>{int(MSG_ChainageNotOnTrack)});
    EXPECT_FALSE(oModel.GetChainage(MVI_DefStaTrack).IsChainageValid());
}

// A track centre line of two elements, joined at START + 100, counted along a chainage line that begins 10 m before the
// track: chainage 1100 is the joint.
class JointedTrackTest : public TrackTest {
protected:
    JointedTrackTest()
    {
        const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
        spCurve->AddSegment(GMP::LineC({1000, 2000, 100}, {1000, 2100, 100}));
        spCurve->AddSegment(GMP::LineC({1000, 2100, 100}, {1000, 2200, 100}));
        m_oCentreline.SetGeometry(spCurve);
        const ODM::FeatureRefC oLine = AddLine("CH", -4.0, ODM::DbLayerLineC::LF_NotUsed, 100, -10, 200);
        ODM::SetStationing(oLine, {ODM::ToStation(990)});
    }

    /// The question whether to stake a tangent point.
    static constexpr int MSG_TANGENT_POINT = 6609;
};

// A step back from the track's first metres to a chainage before the track looks for tangent points between there and
// the track's start, and so asks of none: not of the joint ahead.
TEST_F(JointedTrackTest, SteppingBackBeforeTheTrackAsksOfNoTangentPointAhead)
{
    RailSetoutModelC& oModel = Begin(SO_StakeTrack);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_ChainageLine));
    oModel.SetDouble(KVX::MVI_DefStaInc, 10.0);
    // Forwards over the joint, both of its sides are offered, and declined.
    ASSERT_EQ(Stake(1095), KVX::KVX_OK);
    ASSERT_TRUE(ActiveRailMethod()->StepChainage());
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_TANGENT_POINT, MSG_TANGENT_POINT}));
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1105.0, TOLERANCE);

    ASSERT_EQ(Stake(1005), KVX::KVX_OK);
    ActiveRailMethod()->StepChainageBackwards();
    EXPECT_EQ(std::ranges::count(TakeMessages(), MSG_TANGENT_POINT), 0);
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_DefSta).GetDbl(), 1005.0, TOLERANCE);
}

/// The map of the measuring, in its cross section view.
class SectionMapC : public RailMapMeasControllerC {
public:
    SectionMapC() { SetPlotViewType(PV_CrossSection); }
    GMP::Point3DC DesignPoint() const { return CreateDesignPoint(); }
};

// The section view of a shifted right rail on design rails: the selected rail where the design has it, and where the
// shift puts it, without the offsets to stake.
TEST_F(TrackTest, TheSectionShowsTheSelectedRailAndWhereTheShiftPutsIt)
{
    AddRails(0.7175, 100.04, 100.0);
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    TaskObjectWizardModelC& oWizard = *GetRailWizard();
    for (auto [poShift, dValue] : {std::pair{&oWizard.GetShiftHoriz(), 0.3}, std::pair{&oWizard.GetShiftVert(), 0.05}})
        *poShift = KVX::DesignShiftC{.m_bApply = true,
                                     .m_oChainageBegin = KVX::ChainageC(START),
                                     .m_oChainageEnd = KVX::ChainageC(START + 200.0),
                                     .m_dShiftBegin = dValue,
                                     .m_dShiftEnd = dValue};
    oModel.SetBool(KVX::MVI_ApplyDefOff, true);
    oModel.SetDouble(KVX::MVI_DefHosStkRef, 0.5);
    oModel.SetDouble(KVX::MVI_DefVosStkRef, 0.2);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000.7175 + 0.3 + 0.5}, {KVX::MVI_DefHgt, 100.0 + 0.05 + 0.2}});
    Measure({1001.2, 2060, 100.3});
    // Both rails move with the shift, and the cant with them stays the design's, 0.04 over 1.435 reduced to the base.
    ExpectItems({{MVI_ActOffsetLRail, 1.2 - (-0.7175 + 0.3)},
                 {MVI_ActHtDiffLRail, 100.3 - (100.04 + 0.05)},
                 {MVI_ActOffsetRRail, 1.2 - (0.7175 + 0.3)},
                 {MVI_ActHtDiffRRail, 100.3 - (100.0 + 0.05)},
                 {MVI_ActSuperElvDesign, 0.0417956124}});
    // The rail's design height has the shift and not the height offset, which the height to go adds once: to 100.25,
    // 0.25 above the centre line. The lower rail, the right one, is raised by the shift alone.
    ExpectItems({{KVX::MVI_DesHgt, 100.05}, {KVX::MVI_DelVosPntStk, 100.25 - 100.3}, {KVX::MVI_DesVosPntCtl, 0.25}});
    ExpectItems({{MVI_ActHgtLowerRail, 100.05}, {MVI_ActDiffHgtLowerRail, 100.3 - 100.05}});

    // Then the road's own node of the point to stake.
    const auto ExpectNodes = [&](const std::vector<std::pair<double, double>>& aExpected) {
        const std::vector<KVX::CrossSectionNodePtrC>& aspNodes = oModel.GetCurrentCrossSection()->GetSectionNodes();
        ASSERT_EQ(aspNodes.size(), aExpected.size());
        for (std::size_t i = 0; i < aspNodes.size(); ++i) {
            EXPECT_NEAR(aspNodes[i]->GetOffset().GetDbl(), aExpected[i].first, TOLERANCE) << i;
            EXPECT_NEAR(aspNodes[i]->GetHeight().GetDbl(), aExpected[i].second, TOLERANCE) << i;
            EXPECT_EQ(aspNodes[i]->GetState(), KVX::DS_Highlighted) << i;
        }
    };
    ExpectNodes({{0.7175, 100.0}, {1.0175, 100.05}, {1.5175, 100.25}});

    // The map's section draws the point to stake there, with both shifts and the height offset.
    SectionMapC oMap;
    EXPECT_EQ(oMap.DesignPoint(), GMP::Point3DC(1.5175, 100.25));

    // A pendulum swings the point to stake towards the lower rail, the right one, by 0.0417956 x 1.6 / 1.5; the rail
    // and its shifted line stay where they are.
    constexpr double SWING = 0.0417956124 * 1.6 / 1.5;
    oModel.SetBool(MVI_UsePendulum, true);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    Measure({1001.2, 2060, 100.3});
    ExpectItems({{MVI_ActPendHzOffset, SWING}});
    ExpectNodes({{0.7175, 100.0}, {1.0175, 100.05}, {1.5175 + SWING, 100.25}});
    oModel.SetBool(MVI_UsePendulum, false);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);

    // A manual height takes the design's place in the height to go, the height offset still added, and so on the map.
    oModel.SetBool(KVX::MVI_DefUseManualHeight, true);
    oModel.SetDouble(KVX::MVI_DefManualHeight, 100.6);
    Measure({1001.2, 2060, 100.3});
    ExpectItems({{KVX::MVI_DelVosPntStk, 100.6 + 0.2 - 100.3}, {KVX::MVI_DesHgt, 100.05}});
    EXPECT_EQ(oMap.DesignPoint(), GMP::Point3DC(1.5175, 100.6 + 0.2));
    // Switched off again, the height kept on its line counts no more.
    oModel.SetBool(KVX::MVI_DefUseManualHeight, false);
    Measure({1001.2, 2060, 100.3});
    ExpectItems({{KVX::MVI_DelVosPntStk, 100.25 - 100.3}});
    EXPECT_EQ(oMap.DesignPoint(), GMP::Point3DC(1.5175, 100.25));
}

// With cant entered the section shows both rails as they are computed, joined, the selected one marked; without a
// shift there is no node of a shifted line.
TEST_F(TrackTest, WithEnteredCantTheSectionShowsBothRailsJoined)
{
    AddRails(0.7175, 100.04, 100.0);
    RailSetoutModelC& oModel = Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    EnterCant(0.1, 0.0, 100.0);
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    Measure({1000.8, 2060, 100.02});
    const KVX::CrossSectionC& oSection = *oModel.GetCurrentCrossSection();
    const std::vector<KVX::CrossSectionNodePtrC>& aspNodes = oSection.GetSectionNodes();
    ASSERT_EQ(aspNodes.size(), 3u);
    EXPECT_NEAR(aspNodes[0]->GetOffset().GetDbl(), -CANTED_HALF_GAUGE, TOLERANCE);
    EXPECT_NEAR(aspNodes[0]->GetHeight().GetDbl(), 100.1, TOLERANCE);
    EXPECT_EQ(aspNodes[0]->GetState(), KVX::DS_Normal);
    EXPECT_NEAR(aspNodes[1]->GetOffset().GetDbl(), CANTED_HALF_GAUGE, TOLERANCE);
    EXPECT_NEAR(aspNodes[1]->GetHeight().GetDbl(), 100.0, TOLERANCE);
    EXPECT_EQ(aspNodes[1]->GetState(), KVX::DS_Highlighted);
    ASSERT_EQ(oSection.GetSectionEdges().size(), 1u);
    const GMP::SegmentPtrC spSleeper = oSection.GetSectionEdges()[0]->CreateCurve();
    ASSERT_TRUE(spSleeper);
    EXPECT_NEAR(spSleeper->GetLength(), std::hypot(2 * CANTED_HALF_GAUGE, 0.1), TOLERANCE);
}

// A chainage line that reaches beyond both ends of the track: a millimetre's rounding at either end of the track still
// finds it, more does not.
class LongChainageLineTest : public TrackTest {
protected:
    LongChainageLineTest()
    {
        AddRails(0.7175);
        const ODM::FeatureRefC oLine = AddLine("CH", -4.0, ODM::DbLayerLineC::LF_NotUsed, 100, -10, 210);
        ODM::SetStationing(oLine, {ODM::ToStation(990)});
    }
};

TEST_F(LongChainageLineTest, TheEndsOfTheTrackAreFoundWithinAMillimetre)
{
    Begin(SO_StakeTrack);
    struct CaseC {
        double dChainage;
        bool bOnTrack;
        double dTrack;
    };
    for (const CaseC& oCase : {CaseC{999.9995, true, 0.0}, CaseC{999.998, false, 0}, CaseC{1100.25, true, 100.25},
                               CaseC{1200.0005, true, 200.0}, CaseC{1200.002, false, 0}}) {
        KVX::ChainageC oChainage(oCase.dChainage);
        ASSERT_EQ(ActiveRailLayer()->ConvertToTrackChainage(oChainage), oCase.bOnTrack) << oCase.dChainage;
        if (oCase.bOnTrack) {
            EXPECT_NEAR(oChainage.GetDbl(), START + oCase.dTrack, TOLERANCE) << oCase.dChainage;
        }
    }
}

// What each method's Info page may show: stake track the point to stake and its pendulum, check track the measured
// cant and how it compares.
TEST_F(TrackTest, EachMethodOffersItsOwnInfoLines)
{
    for (const int nMethod : {SO_StakeTrack, SO_CheckTrack}) {
        Begin(nMethod);
        KVX::InfoPageConfigC& oInfo = *KVX::ActiveMethod()->GetInfoPageConfig();
        const bool bStake = nMethod == SO_StakeTrack;
        for (const int nId : {int(MVI_DefSuperElvDesign), int(MVI_DefPendHzOffset), int(MVI_DefPendAngle),
                              int(KVX::MVI_DefEst), int(KVX::MVI_DelSta)})
            EXPECT_EQ(oInfo.SetInfoLineId(0, nId), bStake) << nMethod << " " << nId;
        for (const int nId : {int(MVI_ActSuperElevation), int(MVI_DefMeasCant), int(MVI_ActCantDiff)})
            EXPECT_EQ(oInfo.SetInfoLineId(0, nId), !bStake) << nMethod << " " << nId;
        for (const int nId : {int(MVI_ActRailOffset), int(MVI_ActPendHzOffset), int(MVI_NameSelectedRail)})
            EXPECT_TRUE(oInfo.SetInfoLineId(0, nId)) << nMethod << " " << nId;
    }
}

// The rails are told apart by their side of the track, not by their order in the layer, and a third is no rail.
TEST_F(TrackTest, TheRailsAreTakenByTheirSideAndOnlyTwoCount)
{
    AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail, 100.0);
    AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail, 100.04);
    AddLine("X", 0.3, ODM::DbLayerLineC::LF_Rail, 100.5);
    Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    const RailLayerC& oLayer = *ActiveRailLayer();
    ASSERT_TRUE(oLayer.HasState(RailLayerC::STATE_Rails));
    EXPECT_EQ(oLayer.GetTrackLine(RailLayerC::TRACK_LeftRail)->GetName(), StringC("L"));
    EXPECT_EQ(oLayer.GetTrackLine(RailLayerC::TRACK_RightRail)->GetName(), StringC("R"));
    ASSERT_EQ(Stake(START + 60), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000 - 0.7175}, {KVX::MVI_DefNor, 2060}, {KVX::MVI_DefHgt, 100.04}});
    // 0.04 x 1.5 / sqrt(1.435^2 + 0.04^2), over the base.
    ExpectItems({{MVI_DefSuperElvDesign, 0.0417956124}});
}

// Of two lines that are neither the centre line nor a rail, the later in the layer counts the chainages.
TEST_F(TrackTest, TheLastOtherLineCountsTheChainages)
{
    AddRails(0.7175);
    ODM::SetStationing(AddLine("CH1", -4.0, ODM::DbLayerLineC::LF_NotUsed), {ODM::ToStation(1000)});
    ODM::SetStationing(AddLine("CH2", 6.0, ODM::DbLayerLineC::LF_NotUsed), {ODM::ToStation(3000.25)});
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    const RailLayerC& oLayer = *ActiveRailLayer();
    ASSERT_TRUE(oLayer.HasState(RailLayerC::STATE_ChainageLine | RailLayerC::STATE_Rails));
    EXPECT_EQ(oLayer.GetChainageCentreline()->GetName(), StringC("CH2"));
    KVX::ChainageC oChainage(3070.5);
    ASSERT_TRUE(oLayer.ConvertToTrackChainage(oChainage));
    EXPECT_NEAR(oChainage.GetDbl(), START + 70.25, TOLERANCE);
}

// A rail may begin up to a metre before the track centre line; one that lies wholly farther before it is none.
class EarlyRailTest : public TrackTest {
protected:
    void ExpectRails(double dFrom, double dTo, bool bRails)
    {
        AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail);
        AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail, 100, dFrom, dTo);
        Begin(SO_StakeTrack);
        EXPECT_EQ(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails), bRails);
        EXPECT_EQ(ActiveRailLayer()->HasState(RailLayerC::STATE_RailNotFound), !bRails);
    }
};

TEST_F(EarlyRailTest, WithinAMetreBeforeTheTrackIsARail)
{
    ExpectRails(-0.9, -0.1, true);
}

// Only its end lies within the metre: the last of the samples along it is its end.
TEST_F(EarlyRailTest, OnlyItsEndWithinAMetreIsARail)
{
    ExpectRails(-2.0, -0.95, true);
}

TEST_F(EarlyRailTest, FartherBeforeTheTrackIsNone)
{
    ExpectRails(-1.9, -1.1, false);
}

TEST_F(TrackTest, ARailTooFarFromTheCentreLineIsNoRail)
{
    AddRails(2.5);
    Begin(SO_StakeTrack);
    const RailLayerC& oLayer = *ActiveRailLayer();
    EXPECT_TRUE(oLayer.HasState(RailLayerC::STATE_RailNotFound));
    EXPECT_FALSE(oLayer.HasState(RailLayerC::STATE_Rails));
}

// Too far on one side is enough: the left rail 2.5 away and the right one where it belongs.
TEST_F(TrackTest, ARailTooFarToTheLeftAloneIsNoRail)
{
    AddLine("L", -2.5, ODM::DbLayerLineC::LF_Rail);
    AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail);
    Begin(SO_StakeTrack);
    EXPECT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_RailNotFound));
    EXPECT_FALSE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
}

// Beyond its end a rail counts only once the surveyor has had it extended.
TEST_F(TrackTest, ARailExtendedBeyondItsEndGivesItsValues)
{
    AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail);
    AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail, 100, 0, 100);
    Begin(SO_CheckTrack);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
    Measure({1000.3, 2150, 100.05});
    ExpectItems({{MVI_ActOffsetLRail, 1.0175}, {MVI_ActOffsetRRail, UNDEFINED}, {MVI_ActHtDiffRRail, UNDEFINED}});
    ActiveRailLayer()->GetTrackLine(RailLayerC::TRACK_RightRail)->SetAcceptedExtStatuses(KSN::EXT_End, KSN::EXT_End);
    Measure({1000.3, 2151, 100.05});
    ExpectItems({{MVI_ActOffsetRRail, 0.3 - 0.7175}, {MVI_ActHtDiffRRail, 0.05}});
}

// The right rail's heights end halfway, its plan goes on: beyond them the design has no cant, and the left rail is
// still staked where it lies.
TEST_F(TrackTest, BeyondARailsHeightsTheDesignHasNoCant)
{
    AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail, 100.04);
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    spCurve->AddSegment(GMP::LineC({1000.7175, 2000, 100}, {1000.7175, 2100, 100}));
    spCurve->AddSegment(GMP::LineC({1000.7175, 2100, UNDEFINED}, {1000.7175, 2200, UNDEFINED}));
    ODM::DbFeatureC oFeature;
    oFeature.strName = "R";
    oFeature.spGeometry = spCurve;
    m_oLayer.AddLine(m_oRailJob.Add(oFeature), ODM::DbLayerLineC::LF_Rail);
    Begin(SO_StakeTrack, RailLayerC::TRACK_LeftRail);
    Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_Design);
    ASSERT_TRUE(ActiveRailLayer()->HasState(RailLayerC::STATE_Rails));
    ASSERT_EQ(Stake(START + 50), KVX::KVX_OK);
    ExpectItems({{MVI_DefSuperElvDesign, 0.0417956124}});
    ASSERT_EQ(Stake(START + 150), KVX::KVX_OK);
    ExpectItems({{KVX::MVI_DefEst, 1000 - 0.7175}, {MVI_DefSuperElvDesign, UNDEFINED}});
    // Nor does a pole square to the rails tilt there, as it does where both have heights.
    KVX::ModelManagerC::Instance()->GetModelAs<TestRailRoadModelC>(KVX::MODEL_Road)->m_dPole = 2.0;
    Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Perpendicular);
    GMP::CoordC oCorrection;
    EXPECT_TRUE(KVX::ActiveMethod()->CorrectPosition({1000.2, 2050, 102.1}, oCorrection));
    EXPECT_FALSE(KVX::ActiveMethod()->CorrectPosition({1000.2, 2150, 102.1}, oCorrection));
}

TEST_F(TrackTest, ARailThatEndsBeforeTheChainageIsNamed)
{
    AddLine("L", -0.7175, ODM::DbLayerLineC::LF_Rail);
    AddLine("R", 0.7175, ODM::DbLayerLineC::LF_Rail, 100, 0, 100);
    Begin(SO_StakeTrack, RailLayerC::TRACK_RightRail);
    EXPECT_EQ(Stake(START + 150), KVX::KVX_LineNotUsable);
    EXPECT_EQ(ActiveRailModel()->GetStr(KVX::MVI_ErrNamLin1), StringC("R"));
    GetRailWizard()->SetSelectedRail(RailLayerC::TRACK_LeftRail);
    EXPECT_EQ(Stake(START + 150), KVX::KVX_OK);
}

} // namespace
} // namespace KVL
