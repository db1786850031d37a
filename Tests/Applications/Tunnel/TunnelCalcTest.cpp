#include "KVT_Rotation.hpp"
#include "KVT_SetoutMethod.hpp"
#include "MAT_Angle.hpp"
#include "TunnelFixture.hpp"

#include <cmath>

namespace KVT {
namespace {

constexpr double MM = 0.0005;

class TunnelCalcTest : public TunnelFixtureC {
protected:
    TunnelCalcTest()
    {
        AddProfile(START, FixtureT());
        Begin(SO_CheckProfile);
        EXPECT_EQ(SectionAt(START + 50, m_oSection), TS_OK);
    }

    static TunnelCalcC Calc(bool bClockwise = true)
    {
        return TunnelCalcC({}, bClockwise, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    }

    KVX::CrossSectionC m_oSection;
};

// A ray from 1.5 above the axis meets fixture T ahead of it only: right, the right wall at (5, 1.5), not the left one
// behind; up, the top (0, 7); down to the right it passes below the foot of the right wall, (5, -3.5), and the arc
// behind it does not count; down to the left it passes below the foot of the left wall, (-5, -3.5), on no element.
TEST_F(TunnelCalcTest, ARayMeetsTheProfileOnlyAheadOfItsStart)
{
    for (const auto& [dDirection, aoExpected] :
         std::initializer_list<std::pair<double, std::vector<GMP::Point3DC>>>{{0.0, {{5.0, 1.5}}},
                                                                              {MAT::HALF_PI, {{0.0, 7.0}}},
                                                                              {MAT::PI, {{-5.0, 1.5}}},
                                                                              {-MAT::PI / 4.0, {}},
                                                                              {-3.0 * MAT::PI / 4.0, {}}}) {
        std::vector<GMP::Point3DC> aoHits;
        const int nStatus = Calc().IntersectRay(m_oSection, 0.0, 1.5, dDirection, aoHits);
        EXPECT_EQ(nStatus, aoExpected.empty() ? TS_Failed : TS_OK) << dDirection;
        ASSERT_EQ(aoHits.size(), aoExpected.size()) << dDirection;
        for (std::size_t i = 0; i < aoHits.size(); ++i) {
            EXPECT_NEAR(aoHits[i].GetX(), aoExpected[i].GetX(), 1e-9) << dDirection;
            EXPECT_NEAR(aoHits[i].GetY(), aoExpected[i].GetY(), 1e-9) << dDirection;
        }
    }
}

// By hand: the point (3.060, 6.080) lies 5.100 from the arc's centre (0, 2), at 36.87° right of the top.
TEST_F(TunnelCalcTest, AMeasuredPointAgainstTheProfile)
{
    const double dArc = 5.0 * (MAT::HALF_PI + std::atan2(3.06, 4.08));
    const double dFromTop = 5.0 * std::atan2(3.06, 4.08);
    for (const bool bClockwise : {true, false}) {
        int nElement = 0;
        ProfileMeasureC oResult;
        ASSERT_EQ(Calc(bClockwise).MeasureAgainstProfile(m_oSection, 3.060, 6.080, true, nElement, oResult), TS_OK);
        EXPECT_EQ(nElement, 2);
        EXPECT_NEAR(oResult.dOffset, bClockwise ? 0.100 : -0.100, 1e-9);
        EXPECT_NEAR(oResult.dPercent, dArc / (5.0 * MAT::PI) * 100.0, 1e-9);
        EXPECT_NEAR(oResult.dAlong, 2.0 + dArc, 1e-9);
        EXPECT_NEAR(oResult.oFromTop.GetDbl(), bClockwise ? dFromTop : -dFromTop, 1e-9);
        EXPECT_NEAR(oResult.oFoot.GetX(), 3.0, 1e-9);
        EXPECT_NEAR(oResult.oFoot.GetY(), 100.0 + 6.0, 1e-9);
    }

    ProfileTopC oTop;
    ASSERT_EQ(Calc().FindTopOfProfile(m_oSection, oTop), TS_OK);
    EXPECT_NEAR(oTop.oTop.GetDbl(), 2.0 + 2.5 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oBefore.GetDbl(), 9.854, MM);
    EXPECT_NEAR(oTop.oAfter.GetDbl(), 9.854, MM);
}

// The same point, 0.1 outside the arc, onto the nearest element; onto the left wall, whose foot lies beyond its top end
// (-5, 2) and so is that end, 8.06 across and 4.08 up from the point, on the wall's inner side; and with no layer.
TEST_F(TunnelCalcTest, APointOntoTheProfileOrOntoAnElement)
{
    const double dArc = 5.0 * (MAT::HALF_PI + std::atan2(3.06, 4.08));
    for (const bool bClockwise : {true, false}) {
        const double dSign = bClockwise ? 1.0 : -1.0;
        for (const std::optional<std::size_t> oiElement :
             {std::optional<std::size_t>(), std::optional<std::size_t>(7)}) {
            ProfilePlaceC oPlace;
            ASSERT_EQ(Calc(bClockwise).ProjectOnProfile(m_oSection, 3.060, 6.080, oiElement, oPlace), TS_OK);
            EXPECT_NEAR(oPlace.dAlong, 2.0 + dArc, 1e-9);
            EXPECT_NEAR(oPlace.dOffset, dSign * 0.100, 1e-9);
            EXPECT_NEAR(oPlace.oFoot.GetX(), 3.0, 1e-9);
            EXPECT_NEAR(oPlace.oFoot.GetY(), 106.0, 1e-9);
        }
        ProfilePlaceC oOnWall;
        ASSERT_EQ(Calc(bClockwise).ProjectOnProfile(m_oSection, 3.060, 6.080, 0, oOnWall), TS_OK);
        EXPECT_NEAR(oOnWall.dAlong, 2.0, 1e-9);
        EXPECT_NEAR(oOnWall.dOffset, -dSign * std::hypot(8.06, 4.08), 1e-9);
        EXPECT_NEAR(oOnWall.oFoot.GetX(), -5.0, 1e-9);
        EXPECT_NEAR(oOnWall.oFoot.GetY(), 102.0, 1e-9);
        // Measured against a chosen element, counted from 1: the wall, at its top end, 100 % of it.
        int nElement = 1;
        ProfileMeasureC oMeasured;
        ASSERT_EQ(Calc(bClockwise).MeasureAgainstProfile(m_oSection, 3.060, 6.080, false, nElement, oMeasured), TS_OK);
        EXPECT_NEAR(oMeasured.dAlong, 2.0, 1e-9);
        EXPECT_NEAR(oMeasured.dOffset, -dSign * std::hypot(8.06, 4.08), 1e-9);
        EXPECT_NEAR(oMeasured.dPercent, 100.0, 1e-9);
        // And against the arc, element 2: its share of the arc counts from the arc's start, 2 along the profile.
        nElement = 2;
        ASSERT_EQ(Calc(bClockwise).MeasureAgainstProfile(m_oSection, 3.060, 6.080, false, nElement, oMeasured), TS_OK);
        EXPECT_NEAR(oMeasured.dAlong, 2.0 + dArc, 1e-9);
        EXPECT_NEAR(oMeasured.dPercent, dArc / (5.0 * MAT::PI) * 100.0, 1e-9);
    }
    ProfilePlaceC oPlace;
    EXPECT_EQ(TunnelCalcC({}, true, nullptr).ProjectOnProfile(m_oSection, 3.060, 6.080, {}, oPlace), TS_Failed);
    EXPECT_EQ(TakeAssertions().size(), 2u);
}

// Beyond either end of fixture T and outside it, 0.3 across and 0.4 below the foot of a wall: the nearer end, 0.5 away,
// on the outer side of the wall, which under the clockwise setting is positive.
TEST_F(TunnelCalcTest, APointBeyondAnEndOfTheProfileKeepsItsSide)
{
    const double dLength = 2.0 + 5.0 * MAT::PI + 2.0;
    for (const bool bClockwise : {true, false}) {
        for (const auto& [dX, dAlong] : {std::pair(-5.3, 0.0), {5.3, dLength}}) {
            ProfilePlaceC oPlace;
            ASSERT_EQ(Calc(bClockwise).ProjectOnProfile(m_oSection, dX, -0.4, {}, oPlace), TS_OK);
            EXPECT_NEAR(oPlace.dAlong, dAlong, 1e-9) << dX;
            EXPECT_NEAR(oPlace.dOffset, bClockwise ? 0.5 : -0.5, 1e-9) << dX << bClockwise;
            EXPECT_NEAR(oPlace.oFoot.GetX(), dX < 0.0 ? -5.0 : 5.0, 1e-9) << dX;
            EXPECT_NEAR(oPlace.oFoot.GetY(), 100.0, 1e-9) << dX;
        }
    }
}

// Where two elements are as near, the point goes to the first: midway below the feet of the walls, to the left wall's
// start, 0 % of element 1. A point at the joint of the left wall and the arc, (-5, 2), starts the arc: 0 % of element
// 2, not 100 % of the wall.
TEST_F(TunnelCalcTest, APointAsNearToTwoElementsOrAtAJoint)
{
    for (const auto& [dX, dH, nExpected, dAlong] :
         std::initializer_list<std::tuple<double, double, int, double>>{{0.0, -0.5, 1, 0.0}, {-5.1, 2.0, 2, 2.0}}) {
        int nElement = 0;
        ProfileMeasureC oResult;
        ASSERT_EQ(Calc().MeasureAgainstProfile(m_oSection, dX, dH, true, nElement, oResult), TS_OK);
        EXPECT_EQ(nElement, nExpected) << dX;
        EXPECT_NEAR(oResult.dAlong, dAlong, 1e-9) << dX;
        EXPECT_NEAR(oResult.dPercent, 0.0, 1e-9) << dX;
    }
}

TEST_F(TunnelCalcTest, DesignPointsOnTheProfile)
{
    double dX = 0.0;
    double dH = 0.0;
    ASSERT_EQ(Calc().ComputeByDistanceFromTop(m_oSection, 3.0, 0.0, dX, dH), TS_OK);
    EXPECT_NEAR(dX, 5.0 * std::sin(0.6), 1e-9);
    EXPECT_NEAR(dH, 2.0 + 5.0 * std::cos(0.6), 1e-9);

    ASSERT_EQ(Calc().ComputeByElement(m_oSection, 1, 25.0, 0.0, dX, dH), TS_OK);
    EXPECT_NEAR(dX, -3.536, MM);
    EXPECT_NEAR(dH, 5.536, MM);

    // 0.2 outside the wall on the right, which runs down: under the clockwise setting outside is its left.
    ASSERT_EQ(Calc().ComputeByDistanceAlongProfile(m_oSection, 2.0 + 5.0 * MAT::PI + 1.0, 0.2, dX, dH), TS_OK);
    EXPECT_NEAR(dX, 5.2, 1e-9);
    EXPECT_NEAR(dH, 1.0, 1e-9);

    // Of the three elements the third is the last, halfway down the right wall; a fourth lies beyond it.
    ASSERT_EQ(Calc().ComputeByElement(m_oSection, 2, 50.0, 0.0, dX, dH), TS_OK);
    EXPECT_NEAR(dX, 5.0, 1e-9);
    EXPECT_NEAR(dH, 1.0, 1e-9);
    EXPECT_EQ(Calc().ComputeByElement(m_oSection, 3, 25.0, 0.0, dX, dH), TS_ElementBeyondLast);
    // The element's index is unsigned: element 0 lies beyond the last as well.
    EXPECT_EQ(Calc().ComputeByElement(m_oSection, 8, 25.0, 0.0, dX, dH), TS_ElementBeyondLast);
    EXPECT_EQ(Calc().ComputeByElement(m_oSection, static_cast<std::size_t>(-1), 25.0, 0.0, dX, dH),
              TS_ElementBeyondLast);
    EXPECT_EQ(Calc().ComputeByDistanceAlongProfile(m_oSection, 25.0, 0.0, dX, dH), TS_NoDesignPoint);
    EXPECT_EQ(Calc().ComputeByDistanceFromTop(m_oSection, 9.9, 0.0, dX, dH), TS_BeyondTop);

    double dMax = 0.0;
    EXPECT_TRUE(Calc().IsDistanceFromTopOutOfRange(m_oSection, -10.0, dMax));
    EXPECT_NEAR(dMax, -9.854, MM);
    EXPECT_TRUE(Calc(false).IsDistanceFromTopOutOfRange(m_oSection, -10.0, dMax));
    EXPECT_NEAR(dMax, -9.854, MM);
}

TEST_F(TunnelCalcTest, RotatedOffsetsNeedARotation)
{
    ValueC oAcross;
    ValueC oAlong;
    EXPECT_EQ(Calc().ComputeRotatedOffsets(m_oSection, 3.0, 4.0, oAcross, oAlong), TS_Failed);
    EXPECT_FALSE(oAcross.IsValid());

    // Turned clockwise by 0.1, the vertical leans right.
    const TunnelCalcC oTurned(0.1, true, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    ASSERT_EQ(oTurned.ComputeRotatedOffsets(m_oSection, 3.0, 4.0, oAcross, oAlong), TS_OK);
    EXPECT_NEAR(oAcross.GetDbl(), 3.0 * std::cos(0.1) - 4.0 * std::sin(0.1), 1e-9);
    EXPECT_NEAR(oAlong.GetDbl(), 3.0 * std::sin(0.1) + 4.0 * std::cos(0.1), 1e-9);
}

class TunnelClosedProfileTest : public TunnelFixtureC {
protected:
    /// The closed profile's place, 50 past the start, of the point 1 right of the axis on the floor.
    void MeasureOnTheFloor(const ProfileT& aoElements, double dFromTop)
    {
        AddProfile(START, aoElements);
        Begin(SO_CheckProfile);
        KVX::CrossSectionC oSection;
        ASSERT_EQ(SectionAt(START + 50, oSection), TS_OK);
        const TunnelCalcC oCalc({}, true, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
        int nElement = 0;
        ProfileMeasureC oResult;
        ASSERT_EQ(oCalc.MeasureAgainstProfile(oSection, 1.0, 0.1, true, nElement, oResult), TS_OK);
        EXPECT_EQ(nElement, 1);
        EXPECT_NEAR(oResult.dAlong, 1.0, 1e-9);
        EXPECT_NEAR(oResult.oFromTop.GetOr(UNDEFINED), dFromTop, 1e-9);
    }
};

// A closed profile that starts on the floor 2 right of the axis and runs left: the floor's foot on the axis, the
// bottom, lies 2 along it, the top 2 + 5 + 2 + 2.5 pi. A point 1 right of the axis on the floor lies 1 along, short of
// the bottom: from the top it is reached the other way round, down the right wall and 4 along the floor.
TEST_F(TunnelClosedProfileTest, APointPastTheBottomIsTakenFromTheOtherSide)
{
    MeasureOnTheFloor(
        {{{2, 0}, {-5, 0}}, {{-5, 0}, {-5, 2}}, {{-5, 2}, {5, 2}, 5.0}, {{5, 2}, {5, 0}}, {{5, 0}, {2, 0}}},
        2.5 * MAT::PI + 2.0 + 4.0);
}

// The same start on the floor, with a right wall down to (5, -1) and a floor rising from there to the start: before
// the top lie 7 + 2 + 2.5 pi - 2, after it 2.5 pi + 3 + sqrt(10) + 2, one side longer than the other. The point 1
// right of the axis on the floor is reached from the top the way after it: 2.5 pi + 3 + sqrt(10) + 1.
TEST_F(TunnelClosedProfileTest, APointPastTheBottomIsTakenFromTheOtherSideOfItsOwnLength)
{
    MeasureOnTheFloor(
        {{{2, 0}, {-5, 0}}, {{-5, 0}, {-5, 2}}, {{-5, 2}, {5, 2}, 5.0}, {{5, 2}, {5, -1}}, {{5, -1}, {2, 0}}},
        2.5 * MAT::PI + 3.0 + std::sqrt(10.0) + 1.0);
}

// Fixture T with a right wall one longer, down to (5, -1): the vertical through the axis meets the open profile once,
// at the top, 2 + 2.5 pi along; before it lie 2 + 2.5 pi, after it 2.5 pi + 3. The longer side reaches 10.5 from the
// top, down the right wall to (5, 2 - (10.5 - 2.5 pi)); the shorter side does not. Counted counter-clockwise, a
// positive distance runs to the left, the shorter side, and is put back to +(2 + 2.5 pi); a negative one to the right.
TEST_F(TunnelClosedProfileTest, OnAnOpenProfileTheTopHasEachSideItsOwnLength)
{
    AddProfile(START, {{{-5, 0}, {-5, 2}}, {{-5, 2}, {5, 2}, 5.0}, {{5, 2}, {5, -1}}});
    Begin(SO_CheckProfile);
    KVX::CrossSectionC oSection;
    ASSERT_EQ(SectionAt(START + 50, oSection), TS_OK);
    const TunnelCalcC oCalc({}, true, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    ProfileTopC oTop;
    ASSERT_EQ(oCalc.FindTopOfProfile(oSection, oTop), TS_OK);
    EXPECT_NEAR(oTop.oTop.GetDbl(), 2.0 + 2.5 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oBefore.GetDbl(), 2.0 + 2.5 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oAfter.GetDbl(), 3.0 + 2.5 * MAT::PI, 1e-9);

    double dMax = 0.0;
    EXPECT_FALSE(oCalc.IsDistanceFromTopOutOfRange(oSection, 10.5, dMax));
    EXPECT_TRUE(oCalc.IsDistanceFromTopOutOfRange(oSection, -10.5, dMax));
    EXPECT_NEAR(dMax, -2.0 - 2.5 * MAT::PI, 1e-9);
    const TunnelCalcC oCounter({}, false, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    EXPECT_FALSE(oCounter.IsDistanceFromTopOutOfRange(oSection, -10.5, dMax));
    EXPECT_TRUE(oCounter.IsDistanceFromTopOutOfRange(oSection, 10.5, dMax));
    EXPECT_NEAR(dMax, 2.0 + 2.5 * MAT::PI, 1e-9);
    // Beyond the longer side, 11 from the top, the largest value is that side's own length.
    EXPECT_TRUE(oCalc.IsDistanceFromTopOutOfRange(oSection, 11.0, dMax));
    EXPECT_NEAR(dMax, 3.0 + 2.5 * MAT::PI, 1e-9);
    EXPECT_TRUE(oCounter.IsDistanceFromTopOutOfRange(oSection, -11.0, dMax));
    EXPECT_NEAR(dMax, -3.0 - 2.5 * MAT::PI, 1e-9);
    double dX = 0.0;
    double dH = 0.0;
    ASSERT_EQ(oCalc.ComputeByDistanceFromTop(oSection, 10.5, 0.0, dX, dH), TS_OK);
    EXPECT_NEAR(dX, 5.0, 1e-9);
    EXPECT_NEAR(dH, 2.0 - (10.5 - 2.5 * MAT::PI), 1e-9);
}

// The same, closed by a floor that falls from the foot of the left wall, (-5, 0), to that of the right one, (5, -1):
// the vertical meets it halfway, at the bottom, 2 + 5 pi + 3 + sqrt(101) / 2 along. After the top lie the arc's
// right half, the right wall and half the floor, 2.5 pi + 3 + sqrt(101) / 2; before it one less. So 15.2 from the top
// is within the profile after it and beyond it before it.
TEST_F(TunnelClosedProfileTest, OnAClosedProfileTheTopHasEachSideItsOwnLength)
{
    AddProfile(START, {{{-5, 0}, {-5, 2}}, {{-5, 2}, {5, 2}, 5.0}, {{5, 2}, {5, -1}}, {{5, -1}, {-5, 0}}});
    Begin(SO_CheckProfile);
    KVX::CrossSectionC oSection;
    ASSERT_EQ(SectionAt(START + 50, oSection), TS_OK);
    const TunnelCalcC oCalc({}, true, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    ProfileTopC oTop;
    ASSERT_EQ(oCalc.FindTopOfProfile(oSection, oTop), TS_OK);
    const double dHalfFloor = std::sqrt(101.0) / 2.0;
    EXPECT_NEAR(oTop.oTop.GetDbl(), 2.0 + 2.5 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oBefore.GetDbl(), 2.0 + 2.5 * MAT::PI + dHalfFloor, 1e-9);
    EXPECT_NEAR(oTop.oAfter.GetDbl(), 3.0 + 2.5 * MAT::PI + dHalfFloor, 1e-9);

    double dMax = 0.0;
    EXPECT_FALSE(oCalc.IsDistanceFromTopOutOfRange(oSection, 15.2, dMax));
    EXPECT_TRUE(oCalc.IsDistanceFromTopOutOfRange(oSection, -15.2, dMax));
    EXPECT_NEAR(dMax, -2.0 - 2.5 * MAT::PI - dHalfFloor, 1e-9);
}

class TunnelLayerTest : public TunnelFixtureC {
protected:
    /// A half circle about the axis, from the left to the right.
    static ProfileT HalfCircle(double dRadius) { return {{{-dRadius, 0}, {dRadius, 0}, dRadius}}; }

    static double TopAt(double dChainage)
    {
        KVX::CrossSectionC oSection;
        EXPECT_EQ(SectionAt(dChainage, oSection), TS_OK);
        GMP::Point3DC oHighest;
        GMP::Point3DC oLowest;
        const TunnelCalcC oCalc({}, true, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
        EXPECT_EQ(oCalc.IntersectAxisLine(oSection, 0.0, 100.0, oHighest, oLowest), TS_OK);
        return oHighest.GetY() - 100.0;
    }
};

TEST_F(TunnelLayerTest, ProfilesBetweenAndBeyond)
{
    AddProfile(START + 10, HalfCircle(5));
    AddProfile(START + 110, HalfCircle(6));
    Begin(SO_CheckProfile);
    EXPECT_NEAR(TopAt(START + 10), 5.0, 1e-9);
    EXPECT_NEAR(TopAt(START + 60), 5.5, 1e-9);
    EXPECT_NEAR(TopAt(START + 110), 6.0, 1e-9);
    EXPECT_NEAR(TopAt(START + 160), 6.0, 1e-9);

    KVX::CrossSectionC oSection;
    EXPECT_EQ(SectionAt(START + 5, oSection), TS_NoProfile);

    // Profiles square to a sloping axis: the map draws the profile at the chainage where the point meets it, START +
    // 110, not at the chainage measured, START + 60.
    Settings().SetItemVal(TunnelConfigModelC::MI_nTunnelProfileType, TunnelConfigModelC::TP_Perpendicular);
    ActiveSetoutModel()->SetChainage(MVI_ActProfileChainage, ChainageC(START + 110));
    ActiveSetoutModel()->SetDouble(MVI_ActProfileCentreHgt, 103.0);
    const KSN::ProjectionPtrC spOnAxis = ActiveCentreline()->Evaluate(START + 60);
    const GMP::LineC oCut(spOnAxis->GetBasePt(), spOnAxis->GetDirection(KSN::ALN_Horizontal).GetDbl() - MAT::HALF_PI,
                          100.0);
    auto& oLayer = dynamic_cast<TunnelLayerC&>(*ActiveWizard().GetSelectedLayer());
    oLayer.ComputeSection(oCut, ChainageC(START + 60), oSection);
    const auto spEdge = GMP::DynamicCast<KVX::CrossSectionEdgeC>(oSection.GetEdge(0));
    ASSERT_TRUE(spEdge);
    EXPECT_NEAR(spEdge->GetRadius(), 6.0, 1e-9);
    // It stands on that profile's centre, 103, not on the axis at the chainage measured, 100.
    EXPECT_NEAR(spEdge->GetLeftNode()->GetHeight().GetDbl(), 103.0, 1e-9);
}

// Arcs over one chord of 8 whose radii differ, 5 and 8: between them the radius goes with the share of the way, and
// the top lies the arc's rise over the chord, r - sqrt(r^2 - 16).
TEST_F(TunnelLayerTest, BetweenArcsOfTwoRadiiTheRadiusGoesWithTheWay)
{
    AddProfile(START + 10, {{{-4, 0}, {4, 0}, 5.0}});
    AddProfile(START + 110, {{{-4, 0}, {4, 0}, 8.0}});
    Begin(SO_CheckProfile);
    for (const auto& [dChainage, dRadius] : {std::pair(10.0, 5.0), {35.0, 5.75}, {60.0, 6.5}, {110.0, 8.0}}) {
        EXPECT_NEAR(TopAt(START + dChainage), dRadius - std::sqrt(dRadius * dRadius - 16.0), 1e-9) << dChainage;
    }
}

TEST_F(TunnelLayerTest, NeighboursOfOtherElementCounts)
{
    AddProfile(START + 10, {{{-6, 0}, {0, 0}}, {{0, 0}, {6, 0}}, {{6, 0}, {6, 3}}});
    AddProfile(START + 100, {{{-6, 0}, {0, 0}}, {{0, 0}, {6, 0}}, {{6, 0}, {6, 3}}, {{6, 3}, {0, 6}}});
    Begin(SO_CheckProfile);
    KVX::CrossSectionC oSection;
    // Even at the first of them
    EXPECT_EQ(SectionAt(START + 10, oSection), TS_ElementCountsDiffer);
    EXPECT_EQ(SectionAt(START + 50, oSection), TS_ElementCountsDiffer);
    EXPECT_EQ(SectionAt(START + 100, oSection), TS_OK);
    EXPECT_EQ(oSection.GetEdgeCount(), 4u);
}

TEST_F(TunnelLayerTest, ALineTurnsIntoAnArc)
{
    AddProfile(START + 10, {{{-5, 0}, {5, 0}}});
    AddProfile(START + 20, {{{-5, 0}, {5, 0}, 5.0}});
    AddProfile(START + 30, {{{-5, 0}, {5, 0}}});
    Begin(SO_CheckProfile);
    // The curvature grows with the share of the way: r = 5 / sqrt(f); and back into the line, r = 5 / sqrt(1 - f).
    for (const auto& [dChainage, dRadius] : {std::pair(15.0, 5.0 * std::sqrt(2.0)),
                                             {12.5, 10.0},
                                             {10.0, 1.0e5},
                                             {22.5, 5.0 / std::sqrt(0.75)},
                                             {27.5, 10.0}}) {
        KVX::CrossSectionC oSection;
        ASSERT_EQ(SectionAt(START + dChainage, oSection), TS_OK);
        const auto spEdge = GMP::DynamicCast<KVX::CrossSectionEdgeC>(oSection.GetEdge(0));
        ASSERT_TRUE(spEdge);
        EXPECT_NEAR(spEdge->GetRadius(), dRadius, 1e-6 * dRadius) << dChainage;
    }
}

TEST_F(TunnelLayerTest, RotationsAlongTheAxis)
{
    AddProfile(START, HalfCircle(5));
    Begin(SO_CheckProfile);
    auto& oLayer = dynamic_cast<TunnelLayerC&>(*ActiveWizard().GetSelectedLayer());
    oLayer.SetRotationRecords({{{}, START, 0.02, 0.0, 1.0}, {{}, START + 100.0, 0.04, 1.0, 3.0}});
    oLayer.SetRotateProfile(true);

    const RotationC oHalfway(ChainageC(START + 50.0), oLayer);
    EXPECT_NEAR(oHalfway.GetAngle().GetDbl(), 0.03, 1e-12);
    EXPECT_NEAR(oHalfway.GetCentre().GetX(), 0.5, 1e-12);
    EXPECT_NEAR(oHalfway.GetCentre().GetY(), 2.0, 1e-12);
    // A quarter of the way along, a quarter of the change.
    const RotationC oQuarter(ChainageC(START + 25.0), oLayer);
    EXPECT_NEAR(oQuarter.GetAngle().GetDbl(), 0.025, 1e-12);
    EXPECT_NEAR(oQuarter.GetCentre().GetX(), 0.25, 1e-12);
    EXPECT_NEAR(oQuarter.GetCentre().GetY(), 1.5, 1e-12);
    EXPECT_NEAR(RotationC(ChainageC(START + 150.0), oLayer).GetAngle().GetDbl(), 0.04, 1e-12);
    EXPECT_NEAR(RotationC(ChainageC(START + 100.0), oLayer).GetAngle().GetDbl(), 0.04, 1e-12);

    // The section is turned clockwise about the centre, and says by how much.
    KVX::CrossSectionC oSection;
    ValueC oRotation;
    ASSERT_EQ(SectionAt(START + 50, oSection, &oRotation), TS_OK);
    EXPECT_NEAR(oRotation.GetDbl(), 0.03, 1e-12);
    const KSN::NodePtrC spLeft = oSection.GetEdge(0)->GetLeftNode();
    EXPECT_NEAR(spLeft->GetOffset().GetDbl(), 0.5 + (-5.5) * std::cos(0.03) + (-2.0) * std::sin(0.03), 1e-9);
    EXPECT_NEAR(spLeft->GetHeight().GetDbl(), 100.0 + 2.0 + 5.5 * std::sin(0.03) - 2.0 * std::cos(0.03), 1e-9);

    oLayer.SetRotateProfile(false);
    ASSERT_EQ(SectionAt(START + 50, oSection, &oRotation), TS_OK);
    EXPECT_FALSE(oRotation.IsValid());
}

// The job's rotations count their stations without the axis's station shift, which the layer adds when it loads
// them: stations START + 20 and START + 80 with a shift of 12.5 are chainages START + 32.5 and START + 92.5, halfway
// at START + 62.5.
TEST_F(TunnelLayerTest, RotationsOfTheJobTakeTheStationShift)
{
    AddProfile(START, HalfCircle(5));
    ODM::DbStringlineAccessorC(m_oAxis).SetStationShift(12.5);
    m_oJob.Add(ODM::DbRoadSuperElevationC{m_oLining, START + 20.0, 0.02, 0.0, 1.0});
    m_oJob.Add(ODM::DbRoadSuperElevationC{m_oLining, START + 80.0, 0.04, 1.0, 3.0});
    ODM::DbTunnelLayerAccessorC(m_oLining).SetRotateProfile(true);
    Begin(SO_CheckProfile);
    auto& oLayer = dynamic_cast<TunnelLayerC&>(*ActiveWizard().GetSelectedLayer());
    // The job says that the layer's profiles are turned, and its section comes turned.
    EXPECT_TRUE(oLayer.IsRotateProfile());
    KVX::CrossSectionC oSection;
    ValueC oRotation;
    ASSERT_EQ(SectionAt(START + 62.5, oSection, &oRotation), TS_OK);
    EXPECT_NEAR(oRotation.GetDbl(), 0.03, 1e-12);
    ASSERT_EQ(oLayer.GetRotationRecords().size(), 2U);
    EXPECT_DOUBLE_EQ(oLayer.GetRotationRecords()[0].dStation, START + 32.5);
    EXPECT_DOUBLE_EQ(oLayer.GetRotationRecords()[1].dStation, START + 92.5);
    EXPECT_NEAR(RotationC(ChainageC(START + 62.5), oLayer).GetAngle().GetDbl(), 0.03, 1e-12);
    EXPECT_NEAR(RotationC(ChainageC(START + 32.5), oLayer).GetAngle().GetDbl(), 0.02, 1e-12);
    // Before the first record the profile is not turned: its centre and angle are not carried backwards.
    const RotationC oBefore(ChainageC(START + 20.0), oLayer);
    EXPECT_FALSE(oBefore.GetAngle().IsValid());
    GMP::Point3DC oTurned(7.0, 7.0);
    EXPECT_FALSE(oBefore.Rotate({-5.0, 0.0}, oTurned));
}

// A closed circle of radius 4 about a centre 1 above the axis, drawn clockwise from the left: the vertical through
// the axis meets it at the top (0, 5), a quarter round (2 pi), and at the bottom (0, -3), three quarters round
// (6 pi). Half the circle lies on each side of the top, so a point just past the bottom lies before the top.
TEST_F(TunnelLayerTest, OnAClosedProfileAPointPastTheBottomLiesBeforeTheTop)
{
    AddProfile(START + 100, {{{-4, 1}, {4, 1}, 4.0}, {{4, 1}, {-4, 1}, 4.0}});
    Begin(SO_CheckProfile);
    KVX::CrossSectionC oSection;
    ASSERT_EQ(SectionAt(START + 100, oSection), TS_OK);
    const auto Calc = [](bool bClockwise = true) {
        return TunnelCalcC({}, bClockwise, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    };
    ProfileTopC oTop;
    ASSERT_EQ(Calc().FindTopOfProfile(oSection, oTop), TS_OK);
    EXPECT_NEAR(oTop.oTop.GetDbl(), 2.0 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oBefore.GetDbl(), 4.0 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oAfter.GetDbl(), 4.0 * MAT::PI, 1e-9);

    // 0.3 outside, 0.1 rad on from the bottom: 6 pi + 0.4 along, so 4 pi - 0.4 before the top.
    const double dX = -4.3 * std::sin(0.1);
    const double dH = 1.0 - 4.3 * std::cos(0.1);
    for (const bool bClockwise : {true, false}) {
        int nElement = 0;
        ProfileMeasureC oResult;
        ASSERT_EQ(Calc(bClockwise).MeasureAgainstProfile(oSection, dX, dH, true, nElement, oResult), TS_OK);
        EXPECT_EQ(nElement, 2);
        EXPECT_NEAR(oResult.dAlong, 6.0 * MAT::PI + 0.4, 1e-9);
        EXPECT_NEAR(oResult.dPercent, (2.0 * MAT::PI + 0.4) / (4.0 * MAT::PI) * 100.0, 1e-9);
        EXPECT_NEAR(oResult.dOffset, bClockwise ? 0.3 : -0.3, 1e-9);
        EXPECT_NEAR(oResult.oFromTop.GetDbl(), (bClockwise ? 1.0 : -1.0) * (0.4 - 4.0 * MAT::PI), 1e-9);
    }

    // And back: that distance from the top is the foot; a little more lies beyond the bottom.
    double dFootX = 0.0;
    double dFootH = 0.0;
    ASSERT_EQ(Calc().ComputeByDistanceFromTop(oSection, 0.4 - 4.0 * MAT::PI, 0.0, dFootX, dFootH), TS_OK);
    EXPECT_NEAR(dFootX, -4.0 * std::sin(0.1), 1e-9);
    EXPECT_NEAR(dFootH, 1.0 - 4.0 * std::cos(0.1), 1e-9);
    EXPECT_EQ(Calc().ComputeByDistanceFromTop(oSection, -0.1 - 4.0 * MAT::PI, 0.0, dFootX, dFootH), TS_BeyondTop);
}

// The same circle drawn clockwise from its right side (4, 1): the bottom lies a quarter round (2 pi) and the top three
// quarters round (6 pi), so the bottom comes first, and still half the circle lies on each side of the top. 3 pi after
// the top, 3/4 pi round from it, is (4 sin 3/4 pi, 1 + 4 cos 3/4 pi).
TEST_F(TunnelLayerTest, OnAClosedProfileThatStartsAtItsSideTheTopHasHalfOnEachSide)
{
    AddProfile(START + 100, {{{4, 1}, {-4, 1}, 4.0}, {{-4, 1}, {4, 1}, 4.0}});
    Begin(SO_CheckProfile);
    KVX::CrossSectionC oSection;
    ASSERT_EQ(SectionAt(START + 100, oSection), TS_OK);
    const TunnelCalcC oCalc({}, true, dynamic_cast<const TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get()));
    ProfileTopC oTop;
    ASSERT_EQ(oCalc.FindTopOfProfile(oSection, oTop), TS_OK);
    EXPECT_NEAR(oTop.oTop.GetDbl(), 6.0 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oBefore.GetDbl(), 4.0 * MAT::PI, 1e-9);
    EXPECT_NEAR(oTop.oAfter.GetDbl(), 4.0 * MAT::PI, 1e-9);

    double dX = 0.0;
    double dH = 0.0;
    ASSERT_EQ(oCalc.ComputeByDistanceFromTop(oSection, 3.0 * MAT::PI, 0.0, dX, dH), TS_OK);
    EXPECT_NEAR(dX, 4.0 * std::sin(0.75 * MAT::PI), 1e-9);
    EXPECT_NEAR(dH, 1.0 + 4.0 * std::cos(0.75 * MAT::PI), 1e-9);
}

} // namespace
} // namespace KVT
