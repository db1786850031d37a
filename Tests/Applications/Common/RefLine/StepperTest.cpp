#include "AppBaseFixture.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Parabola2.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Stepper.hpp"

#include <cmath>
#include <tuple>

namespace REF {
namespace {

/// What a sensor build's configuration model is to the stepper.
class TestConfigModelC : public GUI::ModelC, public ConfigModelC {};

class StepperTest : public AppBaseFixtureC {
protected:
    using M = RefLineModelC;

    StepperTest() : m_poConfig(new TestConfigModelC), m_poModel(new RefLineModelC(m_poConfig))
    {
        QAF::JobHelperC oJob;
        oJob.AttachDatabase(QAF::GetMeasJob());
        m_poModel->SetJobContext(oJob);
        m_poModel->SetTask(TSK_STAKE_TO_LINE);
        for (const int nItem : {M::MI_BASE_DIST_ALONG_LINE, M::MI_APPLY_SHIFTS, M::MI_LEFTRIGHT_SHIFT})
            m_poModel->AddItem(nItem, nItem == M::MI_APPLY_SHIFTS ? GUI::GModelC::VT_Boolean : GUI::GModelC::VT_Real);
        m_poModel->AddItem(M::MI_DESIGN_PT_TYPE, GUI::GModelC::VT_Long);
        m_poModel->AddItem(M::MI_DESIGN_PT_VTYPE, GUI::GModelC::VT_Long);
        m_poModel->SetItemVal(M::MI_USE_INCREMENTS, true);
        m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 10.0);
        m_poModel->SetItemVal(M::MI_LINE_START_CHAINAGE, 1000.0);
    }

    void UseLine(const std::vector<GMP::SegmentPtrC>& aspSegments, double dCurrent, double dBase)
    {
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        double dLength = 0;
        for (const GMP::SegmentPtrC& spSegment : aspSegments) {
            spLine->AddSegment(*spSegment);
            dLength += spSegment->GetLength();
        }
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "LINE", spLine); });
        m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
        m_poModel->SetItemVal(M::MI_LINE_LENGTH, dLength);
        m_poModel->SetDefinedDistAlong(dCurrent);
        m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dBase);
    }

    static GMP::SegmentPtrC Straight(double dX1, double dY1, double dX2, double dY2)
    {
        return GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(dX1, dY1), GMP::Point3DC(dX2, dY2));
    }

    /// Clockwise from (0, dStart) heading north, with its centre to the east; anticlockwise, to the west.
    static GMP::SegmentPtrC ArcNorth(double dStart, double dRadius, double dLength, bool bClockwise = true)
    {
        const double dAngle = dLength / dRadius;
        const double dEast = dRadius - dRadius * std::cos(dAngle);
        auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
        spArc->Create(GMP::Point3DC(0, dStart),
                      GMP::Point3DC(bClockwise ? dEast : -dEast, dStart + dRadius * std::sin(dAngle)), dRadius,
                      bClockwise);
        return spArc;
    }

    double Along() const { return m_poModel->GetDefinedDistAlong(); }
    std::uint32_t Type() const { return static_cast<std::uint32_t>(m_poModel->GetItemInt(M::MI_DESIGN_PT_TYPE)); }
    double Base() const { return m_poModel->GetItemDouble(M::MI_BASE_DIST_ALONG_LINE); }

    UTL::RefPtrC<TestConfigModelC> m_poConfig;
    UTL::RefPtrC<RefLineModelC> m_poModel;
};

TEST_F(StepperTest, IncrementsStopAtTheEndAndGoOnPastIt)
{
    UseLine({Straight(0, 0, 0, 95)}, 0, 0);
    for (const double dExpected : {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0}) {
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), dExpected, 1e-9);
        EXPECT_EQ(Type(), DPT_ON_STRAIGHT);
    }
    EXPECT_NEAR(m_poModel->GetDefinedChainage(), 1090, 1e-9);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 95, 1e-9);
    EXPECT_EQ(Type(), DPT_LINE_END);
    EXPECT_NEAR(Base(), 90, 1e-9);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 100, 1e-9);
    StepBackward(*m_poModel);
    StepBackward(*m_poModel);
    EXPECT_NEAR(Along(), 90, 1e-9);

    // Reversed, the distances count from the other end, and that end is the start.
    m_poModel->SetLineReversed(true);
    m_poModel->SetDefinedDistAlong(0);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 0.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 10, 1e-9);
    EXPECT_NEAR(Base(), 10, 1e-9);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 20, 1e-9);
    m_poModel->SetDefinedDistAlong(90);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 90.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 95, 1e-9);
    EXPECT_EQ(Type(), DPT_LINE_END);
}

TEST_F(StepperTest, FourPlacesRoundACornerAtAnOffset)
{
    // North to (0, 47), then east: 2 m to the left lies outside the bend.
    UseLine({Straight(0, 0, 0, 47), Straight(0, 47, 50, 47)}, 40, 40);
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, -2.0);
    m_poConfig->SetDesignPoints({.bHorizPoints = true, .bOffsetBisectedPoints = true, .bOffsetAverageDirection = true});
    const std::vector<std::tuple<std::uint32_t, double, double>> aExpected{
        {DPT_CORNER_IN, -2, 47},
        {DPT_CORNER_BISECTED, -2, 49},
        {DPT_CORNER_AVERAGE, -std::sqrt(2.0), 47 + std::sqrt(2.0)},
        {DPT_CORNER_OUT, 0, 49}};
    for (const auto& [ulType, dX, dY] : aExpected) {
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), 47, 1e-9);
        EXPECT_EQ(Type(), ulType);
        ASSERT_TRUE(m_poModel->HasDesignPoint());
        EXPECT_NEAR(m_poModel->GetDesignPoint().GetX(), dX, 1e-9);
        EXPECT_NEAR(m_poModel->GetDesignPoint().GetY(), dY, 1e-9);
    }
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 50, 1e-9);
    EXPECT_FALSE(m_poModel->HasDesignPoint());
    EXPECT_NEAR(Base(), 50, 1e-9);

    // Back the other way round, then to the base.
    for (const std::uint32_t ulType : {DPT_CORNER_OUT, DPT_CORNER_AVERAGE, DPT_CORNER_BISECTED, DPT_CORNER_IN}) {
        StepBackward(*m_poModel);
        EXPECT_NEAR(Along(), 47, 1e-9);
        EXPECT_EQ(Type(), ulType);
    }
    StepBackward(*m_poModel);
    EXPECT_NEAR(Along(), 40, 1e-9);

    // On the inner side only the places between the normals are staked.
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, 2.0);
    for (const std::uint32_t ulType : {DPT_CORNER_BISECTED, DPT_CORNER_AVERAGE}) {
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), 47, 1e-9);
        EXPECT_EQ(Type(), ulType);
    }
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 50, 1e-9);

    // From the corner's last place straight to the line's end, 97: none of the corner's places stays.
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, -2.0);
    m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 100.0);
    m_poModel->SetDefinedDistAlong(40);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 40.0);
    for (int nPlace = 0; nPlace < 4; ++nPlace)
        StepForward(*m_poModel);
    EXPECT_EQ(Type(), DPT_CORNER_OUT);
    EXPECT_TRUE(m_poModel->HasDesignPoint());
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 97, 1e-9);
    EXPECT_EQ(Type(), DPT_LINE_END);
    EXPECT_FALSE(m_poModel->HasDesignPoint());
    m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 10.0);

    // Without an offset the corner is one place.
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, 0.0);
    m_poModel->SetDefinedDistAlong(40);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 40.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 47, 1e-9);
    EXPECT_EQ(Type(), DPT_STRAIGHTS);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 50, 1e-9);
}

// The corner of FourPlacesRoundACornerAtAnOffset with one of its two middle places switched on: that one lies between
// the places in and out, and the other is left out.
TEST_F(StepperTest, OneMiddlePlaceOfTwoRoundACorner)
{
    UseLine({Straight(0, 0, 0, 47), Straight(0, 47, 50, 47)}, 40, 40);
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, -2.0);
    for (const auto& [bBisected, ulMiddle] : {std::pair{true, DPT_CORNER_BISECTED}, {false, DPT_CORNER_AVERAGE}}) {
        m_poConfig->SetDesignPoints(
            {.bHorizPoints = true, .bOffsetBisectedPoints = bBisected, .bOffsetAverageDirection = !bBisected});
        m_poModel->SetDefinedDistAlong(40);
        m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 40.0);
        for (const std::uint32_t ulType : {DPT_CORNER_IN, ulMiddle, DPT_CORNER_OUT}) {
            StepForward(*m_poModel);
            EXPECT_NEAR(Along(), 47, 1e-9) << bBisected;
            EXPECT_EQ(Type(), ulType) << bBisected;
        }
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), 50, 1e-9) << bBisected;
    }
}

// The corner of FourPlacesRoundACornerAtAnOffset walked the other way, west and then south: the line turns left, so
// 2 m to the right lies outside the bend, and the corner 50 along has its four places, the first beside the leg
// walked first.
TEST_F(StepperTest, FourPlacesRoundACornerWalkedTheOtherWay)
{
    UseLine({Straight(0, 0, 0, 47), Straight(0, 47, 50, 47)}, 0, 0);
    m_poConfig->SetDesignPoints({.bHorizPoints = true, .bOffsetBisectedPoints = true, .bOffsetAverageDirection = true});
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, 2.0);
    m_poModel->SetLineReversed(true);
    m_poModel->SetDefinedDistAlong(45);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 45.0);
    for (const auto& [ulType, dX, dY] : std::vector<std::tuple<std::uint32_t, double, double>>{
             {DPT_CORNER_IN, 0, 49},
             {DPT_CORNER_BISECTED, -2, 49},
             {DPT_CORNER_AVERAGE, -std::sqrt(2.0), 47 + std::sqrt(2.0)},
             {DPT_CORNER_OUT, -2, 47}}) {
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), 50, 1e-9);
        EXPECT_EQ(Type(), ulType);
        ASSERT_TRUE(m_poModel->HasDesignPoint());
        EXPECT_NEAR(m_poModel->GetDesignPoint().GetX(), dX, 1e-9);
        EXPECT_NEAR(m_poModel->GetDesignPoint().GetY(), dY, 1e-9);
    }
}

// The corner of FourPlacesRoundACornerAtAnOffset on the line itself, with a shift of 2 m to the left entered: switched
// off it moves nothing, and the corner is one place; switched on, it puts the line outside the bend, as an offset does.
TEST_F(StepperTest, AShiftSwitchedOffMakesNoPlacesRoundACorner)
{
    UseLine({Straight(0, 0, 0, 47), Straight(0, 47, 50, 47)}, 40, 40);
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, 0.0);
    m_poConfig->SetDesignPoints({.bHorizPoints = true, .bOffsetBisectedPoints = true, .bOffsetAverageDirection = true});
    m_poModel->SetItemVal(M::MI_LEFTRIGHT_SHIFT, -2.0);
    for (const auto& [bApplied, ulType] : {std::pair{false, DPT_STRAIGHTS}, {true, DPT_CORNER_IN}}) {
        m_poModel->SetItemVal(M::MI_APPLY_SHIFTS, bApplied);
        m_poModel->SetDefinedDistAlong(40);
        m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 40.0);
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), 47, 1e-9) << bApplied;
        EXPECT_EQ(Type(), ulType) << bApplied;
    }
}

// A line that climbs to the corner at (0, 47) and falls after it: the profile changes grade where the plan turns,
// and the place keeps the plan's kind; the profile's kind is the one there.
TEST_F(StepperTest, AVertexOfPlanAndProfileKeepsThePlansKind)
{
    UseLine({GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0, 100), GMP::Point3DC(0, 47, 101)),
             GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 47, 101), GMP::Point3DC(50, 47, 99))},
            40, 40);
    m_poConfig->SetDesignPoints({.bHorizPoints = true, .bVertPoints = true});
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 47, 1e-9);
    EXPECT_EQ(Type(), DPT_STRAIGHTS);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 50, 1e-9);
    EXPECT_EQ(Type(), DPT_ON_STRAIGHT);

    // With the profile's points alone, the change of grade is a place of its own.
    m_poConfig->SetDesignPoints({.bVertPoints = true});
    m_poModel->SetDefinedDistAlong(40);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 40.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 47, 1e-9);
    EXPECT_EQ(m_poModel->GetItemInt(M::MI_DESIGN_PT_VTYPE), DPT_STRAIGHTS);
}

TEST_F(StepperTest, AProfilesCurveHasAHighOrLowPointOnlyWhereItsGradeTurns)
{
    // 100 m north, its profile rising at 0.1 to 40, then a crest arc: of radius 200 it turns to -0.1, with its high
    // point where the grade is 0, 40 + 200 x 0.1 / sqrt(1.01) = 59.901 along; of radius 400 it flattens to 0.05 only
    // and has none, its centre lying 79.801 along, past its end at 59.826. Falling at 0.1 into a sag of radius 200,
    // the low point lies at 59.901 as well. A parabola (radius 0 here) from 40 to 80 whose grade turns evenly from
    // 0.1 to -0.1 ends as high as it starts and has its high point halfway, at 60; the other way round, its low point.
    struct ArcC {
        double dRadius, dGrade, dEnd, dEndHeight, dTurn;
        std::uint32_t ulTurn;
    };
    for (const ArcC& oArc :
         {ArcC{200.0, 0.1, 79.801, 104.0, 59.901, DPT_HIGH}, ArcC{400.0, 0.1, 59.826, 105.486, -1.0, 0},
          ArcC{200.0, -0.1, 79.801, 96.0, 59.901, DPT_LOW}, ArcC{0.0, 0.1, 80.0, 104.0, 60.0, DPT_HIGH},
          ArcC{0.0, -0.1, 80.0, 96.0, 60.0, DPT_LOW}}) {
        SCOPED_TRACE(testing::Message() << "radius " << oArc.dRadius << ", grade " << oArc.dGrade);
        const double dStartHeight = 100.0 + 40.0 * oArc.dGrade;
        auto spLine = GMP::MakeCounted<GMP::Polyline3DC>();
        spLine->AddSegment(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(0, 100)));
        GMP::Polyline2DC& oProfile = spLine->GetVerticalAlignment();
        oProfile.AddSegment(GMP::LineC(GMP::Point3DC(0, 100), GMP::Point3DC(40, dStartHeight)));
        const GMP::Point3DC oFrom(40, dStartHeight);
        const GMP::Point3DC oTo(oArc.dEnd, oArc.dEndHeight);
        if (oArc.dRadius > 0) {
            GMP::CircularArcC oCurve;
            ASSERT_EQ(oCurve.Create(oFrom, oTo, oArc.dRadius, oArc.dGrade > 0), GMP::GMP_OK);
            oProfile.AddSegment(oCurve);
        } else {
            GMP::Parabola2C oCurve;
            ASSERT_EQ(oCurve.Create(oFrom, oTo, oArc.dGrade, -oArc.dGrade), GMP::GMP_OK);
            oProfile.AddSegment(oCurve);
        }
        oProfile.AddSegment(GMP::LineC(GMP::Point3DC(oArc.dEnd, oArc.dEndHeight), GMP::Point3DC(100, oArc.dEndHeight)));
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "CREST", spLine); });
        m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
        m_poModel->SetItemVal(M::MI_LINE_LENGTH, 100.0);
        m_poConfig->SetDesignPoints({.bVertPoints = true});
        // An increment longer than the line: only the profile's places are stepped to.
        m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 500.0);
        m_poModel->SetDefinedDistAlong(35);
        m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 35.0);
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), 40, 1e-6);
        EXPECT_EQ(m_poModel->GetItemInt(M::MI_DESIGN_PT_VTYPE), DPT_CURVE_START);
        StepForward(*m_poModel);
        if (oArc.dTurn > 0) {
            EXPECT_NEAR(Along(), oArc.dTurn, 1e-3);
            EXPECT_EQ(m_poModel->GetItemInt(M::MI_DESIGN_PT_VTYPE), oArc.ulTurn);
            StepForward(*m_poModel);
        }
        // Where the arc ends the next grade begins, and the later element names the place.
        EXPECT_NEAR(Along(), oArc.dEnd, 1e-3);
        EXPECT_EQ(m_poModel->GetItemInt(M::MI_DESIGN_PT_VTYPE), DPT_STRAIGHTS);
    }
}

TEST_F(StepperTest, WhereAStraightMeetsAnArcTheCurveStartsOrEndsAsItIsWalked)
{
    // 40 m north, then 20 m of an arc of radius 100: walked forwards the curve starts at 40; walked backwards, from
    // the arc's end, that place lies 20 along and the curve ends there.
    UseLine({Straight(0, 0, 0, 40), ArcNorth(40, 100, 20)}, 35, 35);
    m_poConfig->SetDesignPoints({.bHorizPoints = true});
    m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 500.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 40, 1e-9);
    EXPECT_EQ(Type(), DPT_CURVE_START);
    m_poModel->SetLineReversed(true);
    m_poModel->SetDefinedDistAlong(15);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 15.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 20, 1e-9);
    EXPECT_EQ(Type(), DPT_CURVE_END);
}

TEST_F(StepperTest, WhereAnArcMeetsAnArcTheNextCurveStartsEitherWay)
{
    // 20 m of an arc of radius 100 from (0, 0), then an arc of radius 50 anticlockwise over a chord of 10 m north:
    // 50 x 2 asin(5 / 50) long. Either way along, the place where the arcs meet begins the next curve.
    const GMP::SegmentPtrC spFirst = ArcNorth(0, 100, 20);
    const GMP::Point3DC oMeet = spFirst->GetToPoint();
    auto spSecond = GMP::MakeCounted<GMP::CircularArcC>();
    spSecond->Create(oMeet, GMP::Point3DC(oMeet.GetX(), oMeet.GetY() + 10), 50, false);
    const double dSecond = 50 * 2 * std::asin(5.0 / 50);
    UseLine({spFirst, spSecond}, 15, 15);
    m_poConfig->SetDesignPoints({.bHorizPoints = true});
    m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 500.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 20, 1e-9);
    EXPECT_EQ(Type(), DPT_CURVE_START);
    m_poModel->SetLineReversed(true);
    m_poModel->SetDefinedDistAlong(5);
    m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 5.0);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), dSecond, 1e-6);
    EXPECT_EQ(Type(), DPT_CURVE_START);
}

TEST_F(StepperTest, AnArcsCentreAndMiddle)
{
    UseLine({Straight(0, 0, 0, 40), ArcNorth(40, 100, 20)}, 45, 40);
    m_poConfig->SetDesignPoints({.bCurveMidPoints = true, .bCurveRadiusPoints = true});
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 49.999, 1e-9);
    EXPECT_EQ(Type(), DPT_ARC_CENTRE);
    ASSERT_TRUE(m_poModel->HasDesignPoint());
    EXPECT_NEAR(m_poModel->GetDesignPoint().GetX(), 100, 1e-9);
    EXPECT_NEAR(m_poModel->GetDesignPoint().GetY(), 40, 1e-9);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 50, 1e-9);
    EXPECT_EQ(Type(), DPT_ARC_MIDDLE);
    EXPECT_NEAR(Base(), 50, 1e-9);
}

TEST_F(StepperTest, TightArcsTakeTheCurveIncrement)
{
    m_poModel->SetItemVal(M::MI_USE_DIFFERENT_INCREMENTS, true);
    m_poModel->SetItemVal(M::MI_CURVE_INCREMENT_VALUE, 2.0);
    m_poModel->SetItemVal(M::MI_RADIUS_LIMIT, 300.0);
    UseLine({Straight(0, 0, 0, 13), ArcNorth(13, 250, 27)}, 10, 10);
    for (const double dExpected : {14.0, 16.0, 18.0}) {
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), dExpected, 1e-9);
        EXPECT_NEAR(Base(), dExpected, 1e-9);
        EXPECT_EQ(Type(), DPT_ON_ARC);
    }
    UseLine({Straight(0, 0, 0, 13), ArcNorth(13, 350, 27)}, 10, 10);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 20, 1e-9);
    // The finer increment is for radii below the limit, not at it.
    UseLine({Straight(0, 0, 0, 13), ArcNorth(13, 300, 27)}, 10, 10);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 20, 1e-9);
    // Turning left, the radius is as large: the tight arc takes the finer increment, the wide one not.
    for (const auto& [dRadius, dExpected] : {std::pair{250.0, 14.0}, {350.0, 20.0}}) {
        UseLine({Straight(0, 0, 0, 13), ArcNorth(13, dRadius, 27, false)}, 10, 10);
        StepForward(*m_poModel);
        EXPECT_NEAR(Along(), dExpected, 1e-9) << dRadius;
    }

    // A curve increment of 0 leaves the finer grid out, and the step ends.
    m_poModel->SetItemVal(M::MI_CURVE_INCREMENT_VALUE, 0.0);
    UseLine({Straight(0, 0, 0, 13), ArcNorth(13, 250, 27)}, 10, 10);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 20, 1e-9);
    EXPECT_EQ(TakeAssertions().size(), 1u);
}

// So far out that 400 no longer changes the place: the step, with or without the finer grid, stays where it is.
TEST_F(StepperTest, APlaceBeyondWhatAnIncrementMovesTakesNoStep)
{
    m_poModel->SetItemVal(M::MI_INCREMENT_VALUE, 400.0);
    for (const bool bDifferent : {false, true}) {
        m_poModel->SetItemVal(M::MI_USE_DIFFERENT_INCREMENTS, bDifferent);
        m_poModel->SetItemVal(M::MI_CURVE_INCREMENT_VALUE, 2.0);
        m_poModel->SetItemVal(M::MI_RADIUS_LIMIT, 300.0);
        UseLine({Straight(0, 0, 0, 13), ArcNorth(13, 250, 27)}, 1e308, 1e308);
        StepForward(*m_poModel);
        EXPECT_EQ(Along(), 1e308);
        StepBackward(*m_poModel);
        EXPECT_EQ(Along(), 1e308);
    }
}

// A segment from 20 to 50 along the line: a step counts from the segment's start, and a place before that start or
// past its end is on no element of the segment.
TEST_F(StepperTest, InASegmentAPlaceOutsideItHasNoKind)
{
    UseLine({Straight(0, 0, 0, 95)}, 0, 0);
    m_poModel->SetTask(TSK_STAKE_SEGMENT);
    m_poModel->AddItem(M::MI_SEGMENT_START_DIST, GUI::GModelC::VT_Real, 20.0);
    m_poModel->AddItem(M::MI_SEGMENT_LENGTH, GUI::GModelC::VT_Real, 30.0);
    for (const auto& [dFrom, bForward, dExpected, ulType] : {std::tuple{0.0, true, 10.0, DPT_ON_STRAIGHT},
                                                             {0.0, false, -10.0, DPT_NO_TYPE},
                                                             {30.0, true, 40.0, DPT_NO_TYPE}}) {
        m_poModel->SetDefinedDistAlong(dFrom);
        m_poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dFrom);
        StepDesignPoint(*m_poModel, bForward);
        EXPECT_NEAR(Along(), dExpected, 1e-9);
        EXPECT_EQ(Type(), ulType) << dExpected;
    }
}

TEST_F(StepperTest, WithoutIncrementsNothingMoves)
{
    UseLine({Straight(0, 0, 0, 95)}, 30, 30);
    m_poModel->SetItemVal(M::MI_USE_INCREMENTS, false);
    StepForward(*m_poModel);
    EXPECT_NEAR(Along(), 30, 1e-9);
    EXPECT_EQ(TakeAssertions().size(), 1u);
    EXPECT_TRUE(IsBetween(5, 10, 0));
    EXPECT_FALSE(IsBetween(5, 5.1, 5.1));
}

} // namespace
} // namespace REF
