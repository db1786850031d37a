/*
 * Checks how line, arc, transition, multipoint and vertical-curve segments behave when they are
 * moved, turned or given a new start in place. The motion tests draw fresh segments from one
 * factory, clone each before changing it, and compare poses at equal distances along the old and
 * the new curve. Expected places after a turn come from the MAT survey functions, which work in
 * bearings and north/east positions, so small helpers translate between the two conventions. Other
 * tests use figures worked out by hand, and check that a refused change leaves the segment as it
 * was.
 */
#include "GMP_Curves.hpp"
#include "GridPoints.hpp"
#include "MAT_Survey.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace GMP {
namespace {

using MAT::PI;
using TEST::At;
using TEST::IsNear;

constexpr double DEGREE = PI / 180.0;

MAT::PositionC ToPosition(const Point3DC& oPoint)
{
    // North goes first here, so Y and X swap places. The height is dropped, and FromPosition gives
    // none back.
    return {oPoint.GetY(), oPoint.GetX()};
}

Point3DC FromPosition(const MAT::PositionC& oPosition)
{
    return {oPosition.dEast, oPosition.dNorth};
}

/// Where a point lands when it turns about the pivot by an angle, worked out in bearings and distances.
Point3DC Turned(const Point3DC& oPoint, const Point3DC& oPivot, double dBearingChange)
{
    // The distance from the pivot stays and only the bearing grows, so a positive change turns
    // clockwise: a point 10 m north of the pivot (bearing 0) turned by π/2 lands 10 m east of it.
    const MAT::InverseC oInverse = MAT::ComputeInverse(ToPosition(oPivot), ToPosition(oPoint));
    return FromPosition(
        MAT::ComputePolarPoint(ToPosition(oPivot), oInverse.dBearing + dBearingChange, oInverse.dHorizontalDistance));
}

double Bearing(double dDirection)
{
    // The same conversion serves both ways, since bearing and direction add up to π/2 apart from
    // full turns: a direction of 0 (east) is a bearing of π/2.
    return MAT::ConvertAngle(dDirection);
}

std::vector<std::pair<const char*, SegmentPtrC>> MakeEverySegment()
{
    std::vector<std::pair<const char*, SegmentPtrC>> aoSegments;
    Point3DC oOnJobPoint = At(0, 0, 5.0);
    // No other segment of this list is given an id, so the line is the one that shows that a move
    // and a turn both clear it.
    oOnJobPoint.SetJobPointId(12);
    auto spLine = MakeCounted<LineC>(oOnJobPoint, At(30, 40, 7.0));
    aoSegments.emplace_back("line", spLine);
    auto spArc = MakeCounted<CircularArcC>();
    // Both ends lie 50 m from the centre (0, 50), the start south of it and the end east.
    // Clockwise from south to east is the long way round, so this arc covers three quarters of a
    // circle, about 235.6 m.
    spArc->Create(At(0, 0, 1.0), At(50, 50, 3.0), At(0, 50), true, 1e-6);
    aoSegments.emplace_back("arc about a centre", spArc);
    for (auto spCurve : std::vector<RefCountPtrC<TransitionCurveC>>{MakeCounted<ClothoidC>(), MakeCounted<BlossC>(),
                                                                    MakeCounted<Parabola3C>()}) {
        spCurve->Create(At(10, -20, 2.0), 1.0, UNDEFINED, 250.0, 80.0, false);
        // The three transitions share one label, so a failure trace names the group but not which
        // of them failed.
        aoSegments.emplace_back("transition", spCurve);
    }
    auto spPoints = MakeCounted<MultipointCurveC>();
    spPoints->Create(At(0, 0, 1.0), {At(10, 5, 2.0), At(20, -5, 3.0)}, At(30, 0, 4.0));
    aoSegments.emplace_back("multipoint", spPoints);
    return aoSegments;
}

TEST(SegmentMotion, MovesEveryKindWhole)
{
    for (const auto& [szKind, spSegment] : MakeEverySegment()) {
        SCOPED_TRACE(szKind);
        ASSERT_FALSE(spSegment->IsEmpty());
        // Move changes the segment in place, so the clone must be taken first to keep the old
        // poses for comparison.
        const SegmentPtrC spBefore = spSegment->Clone();
        ASSERT_EQ(spSegment->Move(-12.5, 1000.25), GMP_OK);
        for (const double dDistance : {0.0, spBefore->GetLength() / 3.0, spBefore->GetLength()}) {
            const PoseC oOld = spBefore->GetPose(dDistance);
            const PoseC oNew = spSegment->GetPose(dDistance);
            // Near an east of 21530000 neighbouring doubles lie about 4e-9 apart, so differences
            // of coordinates cannot be held to the 1e-12 used for direction and curvature.
            EXPECT_NEAR(oNew.dX - oOld.dX, -12.5, 1e-7);
            EXPECT_NEAR(oNew.dY - oOld.dY, 1000.25, 1e-7);
            EXPECT_NEAR(oNew.dDirection, oOld.dDirection, 1e-12);
            EXPECT_NEAR(oNew.dCurvature, oOld.dCurvature, 1e-12);
            // The move is in plan only, so heights along the curve stay as they were.
            EXPECT_DOUBLE_EQ(spSegment->GetHeight(dDistance), spBefore->GetHeight(dDistance) + 0.0);
        }
        EXPECT_DOUBLE_EQ(spSegment->GetLength(), spBefore->GetLength());
        // An arc kept by its centre shows the centre where the arc went.
        if (const auto* pArc = dynamic_cast<const CircularArcC*>(spSegment.get())) {
            EXPECT_TRUE(IsNear(pArc->GetCentre(), At(-12.5, 1050.25)));
        }
        // Moved off its job point, the start no longer names it.
        EXPECT_EQ(spSegment->GetFromPoint().GetJobPointId(), 0);
    }
}

TEST(SegmentMotion, TurnsEveryKindClockwiseByADifferenceOfBearings)
{
    // The pivot carries no height; a turn in plan needs only its X and Y.
    const Point3DC oPivot = At(-50, 20);
    // 200° is more than half a turn and ends where −160° does, which tests the wrapping of angles
    // as well as the turn.
    for (const double dTurn : {30 * DEGREE, -100 * DEGREE, 200 * DEGREE})
        for (const auto& [szKind, spSegment] : MakeEverySegment()) {
            SCOPED_TRACE(szKind);
            const SegmentPtrC spBefore = spSegment->Clone();
            ASSERT_EQ(spSegment->Rotate(oPivot, dTurn), GMP_OK);
            for (const double dDistance : {0.0, spBefore->GetLength() / 2.0, spBefore->GetLength()}) {
                const PoseC oOld = spBefore->GetPose(dDistance);
                const PoseC oNew = spSegment->GetPose(dDistance);
                EXPECT_TRUE(IsNear({oNew.dX, oNew.dY}, Turned({oOld.dX, oOld.dY}, oPivot, dTurn), 1e-6));
                // A positive turn raises the bearing but lowers the GMP direction by the same
                // amount: 30° takes a line running north from direction 90° to 60°. The expected
                // turn also goes through AngleDifference, so that both sides are expressed in the
                // same range.
                EXPECT_NEAR(MAT::AngleDifference(Bearing(oNew.dDirection), Bearing(oOld.dDirection)),
                            MAT::AngleDifference(dTurn, 0.0), 1e-9);
                EXPECT_NEAR(oNew.dCurvature, oOld.dCurvature, 1e-12);
            }
            EXPECT_NEAR(spSegment->GetLength(), spBefore->GetLength(), 1e-7);
            if (const auto* pArc = dynamic_cast<const CircularArcC*>(spSegment.get())) {
                EXPECT_TRUE(IsNear(pArc->GetCentre(), Turned(At(0, 50), oPivot, dTurn), 1e-6));
            }
            EXPECT_EQ(spSegment->GetFromPoint().GetZ(), spBefore->GetFromPoint().GetZ());
            EXPECT_EQ(spSegment->GetFromPoint().GetJobPointId(), 0);
        }
}

TEST(SegmentMotion, ANorthLineTurnedAQuarterRunsEast)
{
    LineC oLine(At(0, 0), At(0, 10));
    EXPECT_NEAR(Bearing(oLine.GetDirection()), 0.0, 1e-12);
    // The direction falls from π/2 to 0. A turn the other way would put the end at (−10, 0).
    ASSERT_EQ(oLine.Rotate(At(0, 0), MAT::HALF_PI), GMP_OK);
    EXPECT_NEAR(Bearing(oLine.GetDirection()), MAT::HALF_PI, 1e-12);
    EXPECT_TRUE(IsNear(oLine.GetToPoint(), At(10, 0)));
}

TEST(SegmentMotion, RefusesWithoutChange)
{
    LineC oLine(At(0, 0), At(0, 10));
    EXPECT_EQ(oLine.Move(UNDEFINED, 1.0), GMP_InvalidArgument);
    EXPECT_EQ(oLine.Rotate(At(0, 0), std::numeric_limits<double>::infinity()), GMP_InvalidArgument);
    EXPECT_EQ(oLine.Rotate(Point3DC(), 1.0), GMP_InvalidArgument);
    // One check after three refusals, with a tolerance of zero: the end must be exactly where it
    // was, not merely close.
    EXPECT_TRUE(IsNear(oLine.GetToPoint(), At(0, 10), 0.0));
    EXPECT_EQ(LineC().Move(1.0, 1.0), GMP_Empty);

    // A grade line and a vertical curve that would run backwards after the turn.
    Parabola2C oCurve;
    ASSERT_EQ(oCurve.Create({100, 10}, {200, 9.5}, -2000.0), GMP_OK);
    // The chord (100, −0.5) turned clockwise by 95° becomes about −9.2 in X, so the end would fall
    // at X ≈ 90.8, behind the start at 100.
    EXPECT_EQ(oCurve.Rotate({100, 10}, 95 * DEGREE), GMP_InvalidArgument);
    EXPECT_EQ(oCurve.GetToPoint().GetX(), 200.0);
    EXPECT_NEAR(oCurve.GetK(), -2000.0, 1e-9);
}

TEST(Parabola2, MadeFromItsEndsAndK)
{
    // From chainage 100 at H 10 to 200 at H 9.5 with K −2000: the grade falls by 100 / 2000 from +2 % to −3 %.
    Parabola2C oCrest;
    // The mean grade is −0.5 / 100 = −0.005. Half of the total change of −0.05 lies on either side
    // of it, which gives +0.02 at the start and −0.03 at the end.
    ASSERT_EQ(oCrest.Create({100, 10}, {200, 9.5}, -2000.0), GMP_OK);
    EXPECT_NEAR(oCrest.GetStartGrade(), 0.02, 1e-12);
    EXPECT_NEAR(oCrest.GetEndGrade(), -0.03, 1e-12);
    EXPECT_NEAR(oCrest.GetK(), -2000.0, 1e-9);
    Point3DC oMiddle;
    ASSERT_EQ(oCrest.GetPointAtX(150, oMiddle), GMP_OK);
    // 10 + 0.02 · 50 + 50² / (2 · −2000) = 10 + 1 − 0.625.
    EXPECT_NEAR(oMiddle.GetY(), 10.375, 1e-9);

    Parabola2C oSag;
    ASSERT_EQ(oSag.Create({0, 0}, {100, 0}, 4000.0), GMP_OK);
    // The mean grade is 0 and the change 100 / 4000 = 0.025, so the curve starts at −0.0125. A
    // positive K makes a sag, a negative one a crest.
    EXPECT_NEAR(oSag.GetStartGrade(), -0.0125, 1e-12);
    EXPECT_NEAR(oSag.GetK(), 4000.0, 1e-9);

    Parabola2C oGrade;
    // An infinite K means no change of grade, so the curve is the straight 1 / 50. GetK then
    // answers UNDEFINED, not infinity.
    ASSERT_EQ(oGrade.Create({0, 0}, {50, 1}, std::numeric_limits<double>::infinity()), GMP_OK);
    EXPECT_NEAR(oGrade.GetStartGrade(), 0.02, 1e-12);
    EXPECT_TRUE(IsUndefined(oGrade.GetK()));
    EXPECT_EQ(oGrade.Create({0, 0}, {50, 1}, 0.0), GMP_InvalidArgument);
    // Unlike a refused Rotate or StartAt, a refused Create does not keep the old curve: the grade
    // made above is gone.
    EXPECT_TRUE(oGrade.IsEmpty());
    EXPECT_TRUE(IsUndefined(oGrade.GetK()));

    ASSERT_EQ(oCrest.Move(-100, 0.5), GMP_OK);
    EXPECT_NEAR(oCrest.GetK(), -2000.0, 1e-9);
    EXPECT_EQ(oCrest.GetFromPoint().GetX(), 0.0);
}

TEST(SegmentMotion, ALineStartsAnewAndKeepsItsEnd)
{
    LineC oLine(At(0, 0, 1.0), At(0, 100, 2.0));
    // The direction of 1.0 does not steer a line. Its end is held, so the new start alone settles
    // where it runs, here still due north.
    ASSERT_EQ(oLine.StartAt(At(0, 10, 4.0), 1.0), GMP_OK);
    EXPECT_NEAR(oLine.GetLength(), 90.0, 1e-9);
    EXPECT_EQ(oLine.GetFromPoint().GetZ(), 4.0);
    EXPECT_EQ(oLine.GetToPoint().GetZ(), 2.0);
}

TEST(SegmentMotion, AnArcStartsAnewTangentToTheDirection)
{
    struct CaseC {
        const char* szCase;
        double dBearing;
        Point3DC oEnd;
        bool bClockwise;
        double dCentralAngle;
    };
    // Independent figures: the arc turns by twice the angle between tangent and chord.
    const double dCross = std::atan2(3.0, 40.0); // the chord to (3, 40) lies this far right of north
    // For the end at (10, −10) the chord has a bearing of 135°, so from a tangent due north the
    // arc turns by 270°. An end to the right of the tangent needs a clockwise arc, one to the left
    // a counter-clockwise arc.
    for (const CaseC& oCase : {
             CaseC{"quarter to the right", 0.0, At(50, 50), true, PI / 2},
             CaseC{"quarter to the left", 0.0, At(-50, 50), false, PI / 2},
             CaseC{"three quarters, ending behind", 0.0, At(10, -10), true, 1.5 * PI},
             CaseC{"across north", 350 * DEGREE, At(3, 40), true, 2 * (dCross + 10 * DEGREE)},
             CaseC{"across north, the other way", 10 * DEGREE, At(-3, 40), false, 2 * (dCross + 10 * DEGREE)},
             CaseC{"across east", 100 * DEGREE, At(40, 7), false, 2 * (100 * DEGREE - std::atan2(40.0, 7.0))},
         }) {
        SCOPED_TRACE(oCase.szCase);
        CircularArcC oArc;
        // Each case begins with the same flat clockwise arc, of which only the end survives. The
        // cases to the left therefore also show that StartAt can reverse the sense of turning.
        ASSERT_EQ(oArc.Create(At(-20, 0), oCase.oEnd, 1000.0, true), GMP_OK);
        ASSERT_EQ(oArc.StartAt(At(0, 0), MAT::ConvertAngle(oCase.dBearing)), GMP_OK);
        EXPECT_EQ(oArc.IsClockwise(), oCase.bClockwise);
        EXPECT_NEAR(MAT::AngleDifference(Bearing(oArc.GetStartDirection()), oCase.dBearing), 0.0, 1e-12);
        EXPECT_NEAR(oArc.GetCentralAngle(), oCase.dCentralAngle, 1e-9);
        // Walking the whole new length must arrive at the kept end, which fails if radius, length
        // or sense disagree.
        const PoseC oEnd = oArc.GetPose(oArc.GetLength());
        EXPECT_TRUE(IsNear({oEnd.dX, oEnd.dY}, oCase.oEnd, 1e-6));
    }

    CircularArcC oArc;
    ASSERT_EQ(oArc.Create(At(0, 0), At(0, 50), 100.0, true), GMP_OK);
    const double dLength = oArc.GetLength();
    // The end (0, 50) lies dead ahead of this start and, in the next call, dead behind it. With
    // the chord along the tangent no circle fits, and the arc keeps its old shape.
    EXPECT_EQ(oArc.StartAt(At(0, 10), MAT::ConvertAngle(0.0)), GMP_NoArc);
    EXPECT_EQ(oArc.StartAt(At(0, 80), MAT::ConvertAngle(0.0)), GMP_NoArc);
    EXPECT_EQ(oArc.GetLength(), dLength);
}

TEST(SegmentMotion, AVerticalCurveStartsAnewAndKeepsItsEndGrade)
{
    Parabola2C oCurve;
    ASSERT_EQ(oCurve.Create({0, 10}, {100, 9.5}, -2000.0), GMP_OK);
    // Leaving (10, 10.3) at +1 % towards −3 % kept at the end: K = 90 / (−0.04).
    ASSERT_EQ(oCurve.StartAt({10, 10.3}, std::atan(0.01)), GMP_OK);
    // The given direction and the old end grade settle K only. Both end points are then held, so
    // the curve really starts at about +1.11 %, not the +1 % asked for, and ends at about −2.89 %.
    EXPECT_NEAR(oCurve.GetK(), -2250.0, 1e-9);
    EXPECT_EQ(oCurve.GetToPoint().GetY(), 9.5);
    // Mean grade −0.8 / 90, spread by ±0.02.
    EXPECT_NEAR(oCurve.GetStartGrade(), -0.8 / 90 + 0.02, 1e-12);

    // A start at X 120 lies beyond the end at 100, so the curve would run backwards.
    EXPECT_EQ(oCurve.StartAt({120, 10}, 0.0), GMP_InvalidArgument);
    // Leaving at the end grade leaves no change of grade to give a finite K, and the straight from
    // (10, 10) to the end falls by only 0.5 / 90, not by that grade.
    EXPECT_EQ(oCurve.StartAt({10, 10}, oCurve.GetEndDirection()), GMP_Misfit);
    EXPECT_NEAR(oCurve.GetK(), -2250.0, 1e-9);

    ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create(At(0, 0), 0.0, UNDEFINED, 100.0, 30.0, true), GMP_OK);
    // A clothoid refuses a new start even with a valid point and direction, and stays where it is.
    EXPECT_EQ(oSpiral.StartAt(At(1, 1), 0.0), GMP_InvalidArgument);
    EXPECT_TRUE(IsNear(oSpiral.GetFromPoint(), At(0, 0), 0.0));
}

// Bearings run clockwise from north, GMP directions counter-clockwise from east; a positive offset lies to the
// right. Whoever steps sideways from a direction relies on these three agreeing.
TEST(DirectionConvention, BearingsCrossOnlyThroughConvertAngle)
{
    for (const double dBearing : {0.0, 30 * DEGREE, 135 * DEGREE, 271 * DEGREE}) {
        SCOPED_TRACE(dBearing);
        const Point3DC oFrom = At(7, -3);
        const Point3DC oTo = FromPosition(MAT::ComputePolarPoint(ToPosition(oFrom), dBearing, 25.0));
        const LineC oLine(oFrom, oTo);
        EXPECT_NEAR(MAT::AngleDifference(MAT::ConvertAngle(oLine.GetDirection()), dBearing), 0.0, 1e-9);
        EXPECT_NEAR(MAT::AngleDifference(MAT::ConvertAngle(dBearing), oLine.GetDirection()), 0.0, 1e-9);

        // Right of a bearing is bearing + π/2; right of a GMP direction is direction − π/2.
        const Point3DC oRight = FromPosition(MAT::ComputePolarPoint(ToPosition(oFrom), dBearing + MAT::HALF_PI, 2.0));
        Point3DC oOffset;
        // The same point is reached in three ways: by a bearing, by a positive offset and by a
        // direction. For bearing 0 each must give (9, −3), 2 m east of the start, so a sign
        // changed in one of them shows up here.
        ASSERT_EQ(oLine.ComputePointAlongCurve(0.0, 2.0, oOffset), GMP_OK);
        EXPECT_TRUE(IsNear(oOffset, oRight));
        EXPECT_TRUE(IsNear(LineC(oFrom, oLine.GetDirection() - MAT::HALF_PI, 2.0).GetToPoint(), oRight));
    }
}

} // namespace
} // namespace GMP
