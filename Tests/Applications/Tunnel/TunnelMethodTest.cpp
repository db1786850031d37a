#include "Config/KVX_InfoPageConfig.hpp"
#include "KVT_Define.hpp"
#include "KVT_Lines.hpp"
#include "KVT_Records.hpp"
#include "KVT_ScanModel.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVT_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "TunnelFixture.hpp"

#include <cmath>

namespace KVT {
namespace {

class TunnelMethodTest : public TunnelFixtureC {
protected:
    TunnelMethodTest() { AddProfile(START, FixtureT()); }

    static void Measure(const GMP::Point3DC& oPosition)
    {
        KVX::ModelManagerC::Instance()->GetModelAs<KVX::TestRoadModelC>(KVX::MODEL_Road)->ComputeFor(oPosition, false);
    }

    /// Stakes so far along the axis from its start, at chainage START + dDistance.
    static KVX::ResultT StakeAt(double dDistance)
    {
        const ChainageC oChainage = ActiveCentreline()->GetChainage(dDistance);
        EXPECT_NEAR(oChainage.GetDbl(), START + dDistance, 1e-9);
        ActiveSetoutModel()->SetChainage(KVX::MVI_DefStaAcc, oChainage);
        return ActiveMethod()->TryChainage(oChainage);
    }

    static double Item(int nId) { return ActiveSetoutModel()->GetDouble(nId).GetOr(UNDEFINED); }
};

TEST_F(TunnelMethodTest, AMeasuredPointAgainstTheProfileAtItsChainage)
{
    Begin(SO_CheckProfile);
    Measure({1003.060, 2050, 106.080});
    EXPECT_NEAR(ActiveSetoutModel()->GetChainage(KVX::MVI_ActSta).GetDbl(), START + 50.0, 1e-9);
    EXPECT_NEAR(Item(MVI_ActProfileOffset), 0.100, 1e-9);
    EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_ActTunnelElement), 2);
    EXPECT_NEAR(Item(MVI_ActPercentAlongElement), (MAT::HALF_PI + std::atan2(3.06, 4.08)) / MAT::PI, 1e-9);

    // Beyond the foot of the right wall the offset is taken to its end, (5, 0): inside it, negative; outside,
    // positive. Both 0.2 and 0.2 away from the end: hypot(0.2, 0.2).
    Measure({1004.8, 2050, 99.8});
    EXPECT_NEAR(Item(MVI_ActProfileOffset), -std::hypot(0.2, 0.2), 1e-9);
    Measure({1005.2, 2050, 99.8});
    EXPECT_NEAR(Item(MVI_ActProfileOffset), std::hypot(0.2, 0.2), 1e-9);
    Measure({1003.060, 2050, 106.080});

    // A shift widens the profile; the reflector's radius lies outside the point measured.
    Wizard().GetTunnelData().m_bApplyShift = true;
    Wizard().GetTunnelData().m_dShiftValue = 0.04;
    Wizard().GetTunnelData().m_bApplyReflRadius = true;
    Wizard().GetTunnelData().m_oReflRadius = 0.05;
    Measure({1003.060, 2050, 106.080});
    EXPECT_NEAR(Item(MVI_ActProfileOffset), 0.100 - 0.04 + 0.05, 1e-9);
    // Switched off, the shift entered moves nothing.
    Wizard().GetTunnelData().m_bApplyShift = false;
    Measure({1003.060, 2050, 106.080});
    EXPECT_NEAR(Item(MVI_ActProfileOffset), 0.100 + 0.05, 1e-9);
}

// On a profile turned by 0.03 at chainage START + 50, the point is also given across and along the turned up-line
// through the axis: along x sin a + h cos a, across x cos a - h sin a. The point stored keeps both.
TEST_F(TunnelMethodTest, APointOnATurnedProfileKeepsItsTurnedOffsets)
{
    Begin(SO_CheckProfile);
    auto& oLayer = dynamic_cast<TunnelLayerC&>(*ActiveWizard().GetSelectedLayer());
    oLayer.SetRotationRecords({{{}, START, 0.02, 0.0, 1.0}, {{}, START + 100.0, 0.04, 1.0, 3.0}});
    oLayer.SetRotateProfile(true);
    Measure({1003.060, 2050, 106.080});
    const double a = 0.03;
    const double dAcross = 3.06 * std::cos(a) - 6.08 * std::sin(a);
    const double dAlong = 3.06 * std::sin(a) + 6.08 * std::cos(a);
    EXPECT_NEAR(Item(MVI_ActProfileRotation), a, 1e-12);
    EXPECT_NEAR(Item(MVI_ActHosRotPntCtl), dAcross, 1e-9);
    EXPECT_NEAR(Item(MVI_ActVosRotPntCtl), dAlong, 1e-9);

    // A reflector radius typed but switched off is not the point's.
    Wizard().GetTunnelData().m_oReflRadius = 0.05;
    const ODM::PointRefC oPoint = AddPoint("P1", 1003.060, 2050);
    ASSERT_TRUE(ActiveSetoutModel()->StoreSetoutPoint(oPoint));
    const PointsAccessorC oRecord(oPoint);
    EXPECT_FALSE(oRecord.Has(oRecord.ReflectorRadius));
    EXPECT_NEAR(oRecord.GetActHosRotPntCtl(), dAcross, 1e-9);
    EXPECT_NEAR(oRecord.GetActVosRotPntCtl(), dAlong, 1e-9);
    EXPECT_NEAR(oRecord.GetDeltaTunnel(), Item(MVI_ActProfileOffset), 1e-12);

    // With the rotation switched off, the records stay but nothing is turned: the point is 0.1 outside the plain
    // profile and has no turned offsets.
    oLayer.SetRotateProfile(false);
    Measure({1003.060, 2050, 106.080});
    EXPECT_FALSE(ActiveSetoutModel()->GetDouble(MVI_ActProfileRotation).IsValid());
    EXPECT_FALSE(ActiveSetoutModel()->GetDouble(MVI_ActHosRotPntCtl).IsValid());
    EXPECT_FALSE(ActiveSetoutModel()->GetDouble(MVI_ActVosRotPntCtl).IsValid());
    EXPECT_NEAR(Item(MVI_ActProfileOffset), 0.100, 1e-9);
}

// A line of the info page reads its value from the method's model: a check or a scan offers no jumbo values, which
// only staking computes, so that a surveyor cannot put on its page a line that has nothing to read.
TEST_F(TunnelMethodTest, OnlyStakingOffersTheJumboValuesOnItsInfoPage)
{
    for (const auto& [nMethod, bOffered] :
         {std::pair{SO_CheckProfile, false}, {SO_ScanProfile, false}, {SO_StakeFace, true}}) {
        Begin(nMethod);
        KVX::InfoPageConfigC* poPage = ActiveMethod()->GetInfoPageConfig();
        ASSERT_TRUE(poPage);
        for (const int nId : {MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta}) {
            EXPECT_EQ(poPage->SetInfoLineId(15, nId), bOffered) << nMethod << " " << nId;
        }
    }
}

// The plot highlights the element that the point measured lies against, and that one alone: the arc, element 2, for
// the point 0.1 outside it, then the right wall, element 3, for one 0.1 outside that, at the same chainage.
TEST_F(TunnelMethodTest, OnlyTheElementOfThePointMeasuredIsHighlighted)
{
    Begin(SO_CheckProfile);
    for (const auto& [oPoint, nElement] :
         {std::pair{GMP::Point3DC(1003.060, 2050, 106.080), 2}, {GMP::Point3DC(1005.1, 2050, 101.0), 3}}) {
        Measure(oPoint);
        ASSERT_EQ(ActiveSetoutModel()->GetLong(MVI_ActTunnelElement), nElement);
        const KVX::CrossSectionPtrC spSection = ActiveSetoutModel()->GetCurrentCrossSection();
        ASSERT_TRUE(spSection);
        ASSERT_EQ(spSection->GetEdgeCount(), 3u);
        for (int n = 1; n <= 3; ++n) {
            const auto spEdge = GMP::DynamicCast<KVX::CrossSectionEdgeC>(spSection->GetEdge(n - 1));
            ASSERT_TRUE(spEdge);
            EXPECT_EQ(spEdge->GetState(), n == nElement ? KVX::DS_Highlighted : KVX::DS_Normal) << nElement << " " << n;
        }
    }
}

// The values of an earlier point must not stand for one that has no height above the axis.
TEST_F(TunnelMethodTest, APointWithoutOffsetsHasNoProfileValues)
{
    Begin(SO_CheckProfile);
    Measure({1003.060, 2050, 106.080});
    ASSERT_NEAR(Item(MVI_ActProfileOffset), 0.100, 1e-9);
    Measure({1003.060, 2050});
    for (const int nId :
         {MVI_ActProfileOffset, MVI_ActDistAlongProfile, MVI_ActDistFromTop, MVI_ActPercentAlongElement})
        EXPECT_FALSE(ActiveSetoutModel()->GetDouble(nId).IsValid()) << nId;
    EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_ActTunnelElement), 0);
}

// The reflector's radius counts only where the point is a prism held on the rock, in the check; staking measures the
// spot itself. The point lies 0.100 outside the arc.
TEST_F(TunnelMethodTest, OnlyTheCheckAllowsForTheReflectorRadius)
{
    Wizard().GetTunnelData().m_bApplyReflRadius = true;
    Wizard().GetTunnelData().m_oReflRadius = 0.05;
    for (const auto& [nMethod, dOffset] :
         {std::pair{SO_CheckProfile, 0.150}, {SO_StakeProfile, 0.100}, {SO_StakeFace, 0.100}}) {
        Begin(nMethod);
        Measure({1003.060, 2050, 106.080});
        EXPECT_NEAR(Item(MVI_ActProfileOffset), dOffset, 1e-9) << nMethod;
    }
}

// Staking by a place on the profile: the design point lies there, offset from the profile outwards.
TEST_F(TunnelMethodTest, ThePointToStakeByAPlaceOnTheProfile)
{
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetLong(MVI_DefPointMode, OT_DistFromTop);
    oModel.SetDouble(MVI_DefDistFromTop, 3.0);
    oModel.SetDouble(MVI_DefProfileOffset, 0.2);
    ASSERT_EQ(StakeAt(50), KVX::KVX_OK);
    EXPECT_NEAR(Item(KVX::MVI_DefEst), 1000.0 + 5.2 * std::sin(0.6), 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DefNor), 2050.0, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DefHgt), 100.0 + 2.0 + 5.2 * std::cos(0.6), 1e-9);
    // The point stored keeps where it was to be: 3.0 from the top, 0.2 off the profile.
    const ODM::PointRefC oPoint = AddPoint("S1", 1003.1, 2050);
    ASSERT_TRUE(oModel.StoreSetoutPoint(oPoint));
    const PointsAccessorC oRecord(oPoint);
    EXPECT_DOUBLE_EQ(oRecord.GetDefDistAlongProf(), 3.0);
    EXPECT_DOUBLE_EQ(oRecord.GetProfileOffset(), 0.2);

    // 25 % along the arc, element 2: a quarter of the half circle from its left end, 45 degrees left of the top,
    // and 0.2 outside it.
    oModel.SetLong(MVI_DefPointMode, OT_ElementAndPercent);
    oModel.SetLong(MVI_DefTunnelElement, 2);
    oModel.SetDouble(MVI_DefPercentAlongElement, 0.25);
    ASSERT_EQ(StakeAt(50), KVX::KVX_OK);
    EXPECT_NEAR(Item(KVX::MVI_DefEst), 1000.0 - 5.2 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DefHgt), 100.0 + 2.0 + 5.2 * std::sqrt(0.5), 1e-9);

    // A distance along the profile beyond either end is put back to that end, 0 or 2 + 5 pi + 2, with its message,
    // and the point lies there, 0.2 outside the foot of the wall.
    oModel.SetLong(MVI_DefPointMode, OT_DistAlongProfile);
    for (const auto& [dTyped, dPutBack, dEast] : std::initializer_list<std::tuple<double, double, double>>{
             {-1.0, 0.0, 994.8}, {25.0, 4.0 + 5.0 * MAT::PI, 1005.2}}) {
        oModel.SetDouble(MVI_DefDistAlongProfile, dTyped);
        TakeMessages();
        ASSERT_EQ(StakeAt(50), KVX::KVX_OK) << dTyped;
        EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_KVT_DIST_ALONG_RANGE}) << dTyped;
        EXPECT_NEAR(Item(MVI_DefDistAlongProfile), dPutBack, 1e-9) << dTyped;
        EXPECT_NEAR(Item(KVX::MVI_DefEst), dEast, 1e-9) << dTyped;
        EXPECT_NEAR(Item(KVX::MVI_DefHgt), 100.0, 1e-9) << dTyped;
    }

    oModel.SetLong(MVI_DefPointMode, OT_Height_Offset);
    oModel.SetDouble(KVX::MVI_DefHosStkRef, -1.0);
    oModel.SetDouble(KVX::MVI_DefVosStkRef, 4.0);
    ASSERT_EQ(StakeAt(50), KVX::KVX_OK);
    EXPECT_NEAR(Item(KVX::MVI_DefEst), 999.0, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DefHgt), 104.0, 1e-9);

    // A task shift moves the point across as well as up: 0.3 to the right, east, and 0.2 up.
    const KVX::DesignShiftC oShift{.m_bApply = true,
                                   .m_oChainageBegin = ChainageC(START),
                                   .m_oChainageEnd = ChainageC(START + 200.0),
                                   .m_dShiftBegin = 0.3};
    ActiveWizard().GetShiftHoriz() = oShift;
    ActiveWizard().GetShiftVert() = oShift;
    ActiveWizard().GetShiftVert().m_dShiftBegin = 0.2;
    ASSERT_EQ(StakeAt(50), KVX::KVX_OK);
    EXPECT_NEAR(Item(KVX::MVI_DefEst), 999.3, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DefNor), 2050.0, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DefHgt), 104.2, 1e-9);

    // The axis's design height carries the vertical shift as well: 100.2, and the point measured 0.3 below the
    // design point.
    Measure({999.3, 2050, 103.9});
    EXPECT_NEAR(Item(KVX::MVI_DesHgtStlRef), 100.2, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_StlActVosPntRef), -0.3, 1e-9);
    // Its height offset is counted from the axis at 100: the shift alone; the design point's, 104.2 over 100.
    EXPECT_NEAR(Item(KVX::MVI_DesVosStlRef), 0.2, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DesVosPntCtl), 4.2, 1e-9);

    // A manual height is what the height to go counts to, not the design height: 103.5 over a point at 103.2.
    oModel.SetBool(KVX::MVI_DefUseManualHeight, true);
    oModel.SetDouble(KVX::MVI_DefManualHeight, 103.5);
    Measure({999.3, 2050, 103.2});
    EXPECT_NEAR(Item(KVX::MVI_DelVosPntStk), 0.3, 1e-9);
}

// The tunnel's shift widens the profile: 1 up the left wall and 0.2 outside a profile widened by 0.04, the point lies
// 5.24 left of the axis. A task from elsewhere may hold a linear widening, which this system does not offer: switched
// on on the shift screens, the widening is the constant one typed there. Switched off, it moves nothing.
TEST_F(TunnelMethodTest, TheTunnelShiftWidensTheProfileToStake)
{
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetLong(MVI_DefPointMode, OT_DistAlongProfile);
    oModel.SetDouble(MVI_DefDistAlongProfile, 1.0);
    oModel.SetDouble(MVI_DefProfileOffset, 0.2);
    Wizard().GetTunnelData().m_lShiftMethod = TunnelTaskDataC::SHIFT_Linear;
    Wizard().GetTunnelData().m_dShiftValue = 0.04;
    Start<TunnelShiftTabbedControllerC>();
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 2});
    for (const auto& [bApply, dLeft] : {std::pair{true, 5.24}, {false, 5.2}}) {
        Send({.eKind = GUI::InputC::IK_SetChoice, .nHandle = Line("Widen the profile").nHandle, .nIndex = bApply});
        ASSERT_EQ(Wizard().GetTunnelData().m_bApplyShift, bApply);
        ASSERT_EQ(StakeAt(50), KVX::KVX_OK) << bApply;
        EXPECT_NEAR(Item(KVX::MVI_DefEst), 1000.0 - dLeft, 1e-9) << bApply;
        EXPECT_NEAR(Item(KVX::MVI_DefHgt), 101.0, 1e-9) << bApply;
    }
    // Closed while the tunnel's design is still loaded.
    Desktop().Shutdown();
}

// Profiles square to the grade: the chainage to go is that to stake, START + 60, less that of the point measured,
// START + 50, both chainages, not distances from the axis's start.
TEST_F(TunnelMethodTest, OnProfilesSquareToTheGradeTheChainageToGoCountsInChainages)
{
    Settings().SetItemVal(TunnelConfigModelC::MI_nTunnelProfileType, TunnelConfigModelC::TP_Perpendicular);
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetLong(MVI_DefPointMode, OT_Height_Offset);
    oModel.SetDouble(KVX::MVI_DefHosStkRef, 3.0);
    oModel.SetDouble(KVX::MVI_DefVosStkRef, 6.0);
    ASSERT_EQ(StakeAt(60), KVX::KVX_OK);
    Measure({1003.060, 2050, 106.080});
    EXPECT_NEAR(oModel.GetChainage(KVX::MVI_ActSta).GetDbl(), START + 50.0, 1e-9);
    EXPECT_NEAR(Item(KVX::MVI_DelSta), 10.0, 1e-9);
}

// Measured against an element that the profile does not have, the point has no place on the profile: what the point
// before it had there, against element 2, is not shown or stored for it.
TEST_F(TunnelMethodTest, APointAgainstAMissingElementKeepsNoProfileValues)
{
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetBool(KVX::MVI_ApplyDefOff, true);
    oModel.SetLong(MVI_DefPointMode, OT_ElementAndPercent);
    oModel.SetLong(MVI_DefTunnelElement, 2);
    oModel.SetDouble(MVI_DefPercentAlongElement, 0.25);
    ASSERT_EQ(StakeAt(50), KVX::KVX_OK);
    Measure({1003.060, 2050, 106.080});
    ASSERT_EQ(oModel.GetLong(MVI_ActTunnelElement), 2);
    ASSERT_NEAR(Item(MVI_ActProfileOffset), 0.100, 1e-9);

    oModel.SetLong(MVI_DefTunnelElement, 4);
    Measure({1003.060, 2050, 106.080});
    for (const int nId :
         {MVI_ActProfileOffset, MVI_ActDistAlongProfile, MVI_ActDistFromTop, MVI_ActPercentAlongElement})
        EXPECT_FALSE(oModel.GetDouble(nId).IsValid()) << nId;
    EXPECT_EQ(oModel.GetLong(MVI_ActTunnelElement), 0);
    EXPECT_FALSE(oModel.GetPoint(MVI_DefProfilePoint).HasPlanPosition());
}

// A point taken from the job or given by offsets was never placed against the profile: the offset from the profile
// typed for an earlier point is not stored with it.
TEST_F(TunnelMethodTest, APointNotPlacedOnTheProfileKeepsNoOffsetFromIt)
{
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetDouble(MVI_DefProfileOffset, 0.2);
    for (const int nMode : {OT_FromJob, OT_Height_Offset}) {
        oModel.SetLong(MVI_DefPointMode, nMode);
        const ODM::PointRefC oPoint = AddPoint(UTL::Format("S%d", nMode), 999.0, 2050);
        ASSERT_TRUE(oModel.StoreSetoutPoint(oPoint));
        EXPECT_FALSE(PointsAccessorC(oPoint).Has(PointsAccessorC::ProfileOffset)) << nMode;
    }
}

// The jumbo's prism must lie its length from the design point, within the tolerance, which counts up to a tenth of the
// length: a tolerance of 0.5 kept from a longer jumbo checks as 0.4 for one 4 long.
TEST_F(TunnelMethodTest, TheJumboCheckTakesTheToleranceThatIsShown)
{
    Begin(SO_StakeFace);
    auto& oModel = dynamic_cast<StakeModelC&>(*ActiveSetoutModel());
    TunnelTaskDataC& oTask = Wizard().GetTunnelData();
    oTask.m_bApplyJumboGuidance = true;
    oTask.m_bCheckJumboPosition = true;
    oTask.m_oJumboLengthTol = 0.5;
    for (const auto& [dLength, dDistance, bInPosition] : std::initializer_list<std::tuple<double, double, bool>>{
             {12.0, 12.30, true}, {12.0, 12.55, false}, {12.0, 11.45, false}, {4.0, 4.35, true}, {4.0, 4.45, false}}) {
        oTask.m_oJumboLength = dLength;
        oModel.SetPoint(KVX::MVI_ActPnt, GMP::Point3DC(1002.0, 2049.0 - dDistance, 103.0));
        oModel.SetCoordinates(KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt, GMP::Point3DC(1002.0, 2049.0, 103.0));
        oModel.m_bJumboCheckRequested = true;
        oModel.m_bMeasurementTaken = true;
        TakeMessages();
        dynamic_cast<StakeFaceMethodC&>(*ActiveMethod()).ComputeProfileValues();
        // No position has been computed, so there is no section of the profile to relate it to.
        TakeAssertions();
        EXPECT_FALSE(oModel.m_bJumboCheckRequested);
        const std::vector<int> anShown = TakeMessages();
        ASSERT_FALSE(anShown.empty()) << dLength << " " << dDistance;
        EXPECT_EQ(anShown.back(), bInPosition ? MSG_KVT_JUMBO_VALUES : MSG_KVT_JUMBO_POSITION)
            << dLength << " " << dDistance;
    }
}

// By drilling pattern the jumbo aims from where it stands at the design point of the face, 10 m on towards the face,
// level: along the axis away from the station whichever side of it the face lies, so alpha and beta are 0 on both
// sides; behind the station the axis's direction is turned to look back along it. The jumbo's angles typed on the
// offsets page count only with the offsets applied.
TEST_F(TunnelMethodTest, TheDrillingPatternLooksAwayFromTheStation)
{
    Begin(SO_StakeFace);
    auto& oModel = dynamic_cast<StakeModelC&>(*ActiveSetoutModel());
    Settings().SetItemVal(TunnelConfigModelC::MI_nJumboGuidanceType, TunnelConfigModelC::JQ_DrillingPattern);
    Wizard().GetTunnelData().m_bApplyJumboGuidance = true;
    oModel.SetBool(KVX::MVI_ApplyDefOff, false);
    oModel.SetDouble(MVI_DefJumboHzAngle, 0.1);
    oModel.SetDouble(MVI_DefJumboVtAngle, 0.05);
    for (const double dStation : {2010.0, 2100.0}) {
        SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
        oSetup.oStation.dEast = 1001.0;
        oSetup.oStation.dNorth = dStation;
        oSetup.oStation.SetHeight(100.0);
        ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
        const double dAway = dStation < 2050.0 ? 1.0 : -1.0;
        oModel.SetPoint(KVX::MVI_ActPnt, GMP::Point3DC(1002.0, 2050.0 - 10.0 * dAway, 103.0));
        oModel.SetChainage(KVX::MVI_ActSta, ChainageC(START + 50.0 - 10.0 * dAway));
        oModel.SetCoordinates(KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt, GMP::Point3DC(1002.0, 2050.0, 103.0));
        oModel.m_bJumboCheckRequested = true;
        oModel.m_bMeasurementTaken = true;
        dynamic_cast<StakeFaceMethodC&>(*ActiveMethod()).ComputeProfileValues();
        TakeAssertions();
        TakeMessages();
        EXPECT_NEAR(oModel.GetChainage(MVI_StationChainage).GetDbl(), START + dStation - 2000.0, 1e-9);
        EXPECT_NEAR(Item(MVI_GuidanceJumboAlpha), 0.0, 1e-9) << dStation;
        EXPECT_NEAR(Item(MVI_GuidanceJumboBeta), 0.0, 1e-9) << dStation;
    }
}

// Staking the face by the drilling pattern at the chainage to stake, the design point (1002, 2050, 103) moves onto
// the jumbo's line: along the axis (north), back along it when the measured point lies before the station's face,
// turned clockwise by the jumbo angle across of the offsets page, as far as the measured point lies from the design
// point in plan, and raised by the angle up over that distance. Its offset from the axis is the design offset across.
TEST_F(TunnelMethodTest, TheJumboDesignPointLiesOnTheJumboLine)
{
    Begin(SO_StakeFace);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    Settings().SetItemVal(TunnelConfigModelC::MI_nJumboGuidanceType, TunnelConfigModelC::JQ_DrillingPattern);
    Wizard().GetTunnelData().m_bApplyJumboGuidance = true;
    oModel.SetLong(MVI_DefPointMode, OT_Height_Offset);
    oModel.SetDouble(MVI_DefJumboHzAngle, 0.1);
    oModel.SetDouble(MVI_DefJumboVtAngle, 0.05);
    oModel.SetChainage(MVI_StationChainage, ChainageC(START + 10.0));
    const auto Stake = [&](const GMP::Point3DC& oMeasured) {
        Measure(oMeasured);
        oModel.SetChainage(KVX::MVI_DefSta, ChainageC(START + 50.0));
        oModel.SetDouble(KVX::MVI_DefHosStkRef, 2.0);
        oModel.SetDouble(KVX::MVI_DefVosStkRef, 3.0);
        EXPECT_EQ(ActiveMethod()->ComputeDesignPoint(false), KVX::KVX_OK);
    };

    // Without the offsets of the offsets page applied, the design point lies on the axis, (1000, 2050, 100).
    struct CaseC {
        double dNorth; ///< of the measured point, at E 1001, H 102
        bool bCorrections;
        double dTurn;   ///< of the line, clockwise from north
        double dRise;   ///< of the line over its length
        double dAcross; ///< of the design point from the axis
        double dUp;
    };
    for (const CaseC& oCase :
         {CaseC{2046.0, true, 0.1, std::tan(0.05), 2.0, 3.0},
          CaseC{2005.0, true, MAT::PI + 0.1, std::tan(0.05), 2.0, 3.0}, CaseC{2046.0, false, 0.0, 0.0, 0.0, 0.0}}) {
        oModel.SetBool(KVX::MVI_ApplyDefOff, oCase.bCorrections);
        Wizard().GetTunnelData().m_bJumboChoice = true;
        Stake({1001.0, oCase.dNorth, 102.0});
        const double d = std::hypot(1000.0 + oCase.dAcross - 1001.0, 2050.0 - oCase.dNorth);
        EXPECT_NEAR(Item(KVX::MVI_DefEst), 1000.0 + oCase.dAcross + d * std::sin(oCase.dTurn), 1e-6) << oCase.dNorth;
        EXPECT_NEAR(Item(KVX::MVI_DefNor), 2050.0 + d * std::cos(oCase.dTurn), 1e-6) << oCase.dNorth;
        EXPECT_NEAR(Item(KVX::MVI_DefHgt), 100.0 + oCase.dUp + d * oCase.dRise, 1e-6) << oCase.dNorth;
        EXPECT_NEAR(Item(MVI_DefJumboOffset), oCase.dAcross + d * std::sin(oCase.dTurn), 1e-6) << oCase.dNorth;

        // Chosen at the measured face, the design point stays where the offsets put it.
        Wizard().GetTunnelData().m_bJumboChoice = false;
        Stake({1001.0, oCase.dNorth, 102.0});
        EXPECT_NEAR(Item(KVX::MVI_DefEst), 1000.0 + oCase.dAcross, 1e-9) << oCase.dNorth;
        EXPECT_NEAR(Item(KVX::MVI_DefNor), 2050.0, 1e-9) << oCase.dNorth;
        EXPECT_NEAR(Item(KVX::MVI_DefHgt), 100.0 + oCase.dUp, 1e-9) << oCase.dNorth;
    }
    TakeAssertions();
    TakeMessages();
}

} // namespace
} // namespace KVT

namespace KVT {
namespace {

using TunnelLinesTest = TunnelFixtureC;

// The limits of a scan show on its info page, and follow the scan's changes to them.
TEST_F(TunnelLinesTest, TheLimitsOfAScan)
{
    Begin(SO_ScanProfile);
    auto& oModel = dynamic_cast<ScanModelC&>(*ActiveSetoutModel());
    std::map<int, std::unique_ptr<KVX::RoadComboLineC>> mapLines;
    for (const int nId : {MVI_ScanBackSta, MVI_ScanForwardSta, MVI_ScanBackDist, MVI_ScanForwardDist}) {
        mapLines[nId].reset(dynamic_cast<KVX::RoadComboLineC*>(CreateTunnelLine(nId).release()));
        ASSERT_TRUE(mapLines[nId]) << nId;
        mapLines[nId]->Refresh();
        EXPECT_TRUE(mapLines[nId]->IsEmpty()) << nId;
        EXPECT_FALSE(mapLines[nId]->IsEditable()) << nId;
    }
    oModel.SetScanChainage(MVI_ScanBackSta, ChainageC(START + 45.0));
    oModel.SetScanChainage(MVI_ScanForwardSta, ChainageC(START + 55.5));
    oModel.SetScanDouble(MVI_ScanBackDist, -5.0);
    oModel.SetScanDouble(MVI_ScanForwardDist, 5.5);
    EXPECT_DOUBLE_EQ(mapLines[MVI_ScanBackSta]->GetValue(), START + 45.0);
    EXPECT_DOUBLE_EQ(mapLines[MVI_ScanForwardSta]->GetValue(), START + 55.5);
    EXPECT_DOUBLE_EQ(mapLines[MVI_ScanBackDist]->GetValue(), -5.0);
    EXPECT_DOUBLE_EQ(mapLines[MVI_ScanForwardDist]->GetValue(), 5.5);
    // The info page offers them.
    KVX::InfoPageConfigC* poInfo = ActiveMethod()->GetInfoPageConfig();
    ASSERT_TRUE(poInfo);
    for (const int nId : {MVI_ScanBackSta, MVI_ScanForwardSta, MVI_ScanBackDist, MVI_ScanForwardDist})
        EXPECT_TRUE(poInfo->SetInfoLineId(0, nId)) << nId;
}

// The element to stake counts from 1: 0 is no element and is refused as typed, as is one past the most offered.
TEST_F(TunnelLinesTest, TheElementToStakeCountsFromOne)
{
    Begin(SO_StakeProfile);
    const std::unique_ptr<GUI::ComboLineCtrlC> poLine = CreateTunnelLine(MVI_DefTunnelElement);
    ASSERT_TRUE(poLine);
    for (const auto& [dValue, eExpected] : {std::pair(0.0, GUI::CHECK_Refused),
                                            {-1.0, GUI::CHECK_Refused},
                                            {1.0, GUI::CHECK_Good},
                                            {1000.0, GUI::CHECK_Good},
                                            {1001.0, GUI::CHECK_Refused}}) {
        poLine->SetValue(dValue);
        EXPECT_EQ(poLine->CheckRange(), eExpected) << dValue;
    }
}

// The lines of the measured place follow their own item and every computation, and show no element below 1.
TEST_F(TunnelLinesTest, TheMeasuredPlaceOnTheProfile)
{
    Begin(SO_CheckProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    std::map<int, std::unique_ptr<KVX::RoadComboLineC>> mapLines;
    for (const int nId : {MVI_ActTunnelElement, MVI_ActPercentAlongElement, MVI_ActProfileOffset}) {
        mapLines[nId].reset(dynamic_cast<KVX::RoadComboLineC*>(CreateTunnelLine(nId).release()));
        ASSERT_TRUE(mapLines[nId]) << nId;
        mapLines[nId]->Refresh();
        EXPECT_FALSE(mapLines[nId]->IsEditable()) << nId;
    }
    oModel.SetDouble(MVI_ActProfileOffset, -0.137);
    oModel.SetDouble(MVI_ActPercentAlongElement, 0.4125);
    oModel.GetNotifier().Notify(MVI_ActTunnelElement);
    EXPECT_TRUE(mapLines[MVI_ActProfileOffset]->IsEmpty());
    oModel.GetNotifier().Notify(KVX::EV_ValuesComputed);
    EXPECT_DOUBLE_EQ(mapLines[MVI_ActProfileOffset]->GetValue(), -0.137);
    EXPECT_DOUBLE_EQ(mapLines[MVI_ActPercentAlongElement]->GetValue(), 41.25);

    for (const auto& [nElement, bShown] : {std::pair(-2, false), {0, false}, {1, true}, {7, true}}) {
        oModel.SetLong(MVI_ActTunnelElement, nElement);
        oModel.GetNotifier().Notify(MVI_ActTunnelElement);
        EXPECT_EQ(mapLines[MVI_ActTunnelElement]->IsEmpty(), !bShown) << nElement;
        if (bShown) {
            EXPECT_DOUBLE_EQ(mapLines[MVI_ActTunnelElement]->GetValue(), nElement);
        }
    }
}

} // namespace
} // namespace KVT
