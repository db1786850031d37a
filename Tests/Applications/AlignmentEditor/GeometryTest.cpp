/*
 * Checks the geometry library against figures worked out by hand: straights, transition curves,
 * circular arcs and vertical parabolas are created from a few given values and asked for their
 * points, directions, radii and lengths. The tests share no state; each builds its own elements
 * and asserts that Create succeeded before it measures the result. Directions pass through Bearing
 * where they are compared as bearings. Inputs that no element can satisfy, such as a radius too
 * small for its chord, must be refused.
 */
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_TransitionCurve.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Undefined.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

// What the element editors ask of the geometry: bearings are clockwise from north, the library's directions
// counter-clockwise from east, and only MAT::ConvertAngle turns one into the other.
namespace {

constexpr double PI = std::numbers::pi;

// The conversion is its own inverse, the quarter circle less the angle: 0.927295 + 0.643501 = pi /
// 2, so the same call serves both ways.
double Bearing(double dDirection)
{
    return MAT::ConvertAngle(dDirection);
}

TEST(EditorGeometry, StraightBearingAndDirection)
{
    // 30 east and 40 north: the bearing is atan(30/40) = 0.643501, the direction atan(40/30) =
    // 0.927295.
    const GMP::LineC oLine(GMP::Point3DC(1000, 2000), GMP::Point3DC(1030, 2040));
    EXPECT_NEAR(Bearing(oLine.GetDirection()), 0.643501, 1e-6);
    EXPECT_NEAR(oLine.GetDirection(), 0.927295, 1e-6);
    EXPECT_NEAR(MAT::ConvertAngle(0.643501109), oLine.GetDirection(), 1e-8);
}

TEST(EditorGeometry, TransitionsFromAStartAndDirection)
{
    const GMP::Point3DC oStart(1000, 2100);
    const double dNorth = MAT::ConvertAngle(0.0);
    // The end bearing follows from half the length times the sum of the curvatures: 50/2 x 1/200 =
    // 0.125 from a straight, 25 x (1/400 + 1/200) = 0.1875 between two radii. To the left the
    // first becomes 2 pi - 0.125 = 6.158185.
    const struct {
        double dStartRadius;
        double dEndRadius;
        bool bClockwise;
        GMP::TransitionCurveC::SpiralSubTypeE eSubType;
        double dEast;
        double dNorthing;
        double dEndBearing;
    } aCases[] = {
        {GetNullValue(), 200, true, GMP::TransitionCurveC::ST_FullEntry, 1002.081, 2149.922, 0.125},
        {GetNullValue(), 200, false, GMP::TransitionCurveC::ST_FullEntry, 997.919, 2149.922, 6.158185},
        {400, 200, true, GMP::TransitionCurveC::ST_PartialEntry, 1004.155, 2149.753, 0.1875},
        {200, 400, true, GMP::TransitionCurveC::ST_PartialExit, 1005.192, 2149.656, GetNullValue()},
    };
    for (const auto& oCase : aCases) {
        GMP::ClothoidC oSpiral;
        ASSERT_EQ(oSpiral.Create(oStart, dNorth, oCase.dStartRadius, oCase.dEndRadius, 50, oCase.bClockwise),
                  GMP::GMP_OK);
        EXPECT_EQ(oSpiral.GetSpiralSubType(), oCase.eSubType) << oCase.dStartRadius;
        EXPECT_NEAR(oSpiral.GetToPoint().GetX(), oCase.dEast, 0.0005) << oCase.dStartRadius;
        EXPECT_NEAR(oSpiral.GetToPoint().GetY(), oCase.dNorthing, 0.0005) << oCase.dStartRadius;
        // The last case gives no bearing to compare, so the check is left out for it.
        if (!IsUndefined(oCase.dEndBearing)) {
            EXPECT_NEAR(Bearing(oSpiral.GetEndDirection()), oCase.dEndBearing, 1e-6);
        }
    }
    // The radius goes in unsigned with the turn as a flag, and comes out negative for a turn to
    // the left; a straight start stays undefined.
    GMP::ClothoidC oLeft;
    ASSERT_EQ(oLeft.Create(oStart, dNorth, GetNullValue(), 200, 50, false), GMP::GMP_OK);
    EXPECT_TRUE(IsUndefined(oLeft.GetStartRadius()));
    EXPECT_DOUBLE_EQ(oLeft.GetEndRadius(), -200);
}

TEST(EditorGeometry, TransitionBetweenTwoPoints)
{
    GMP::ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create(GMP::Point3DC(1000, 2100), GMP::Point3DC(1004.155, 2149.753), 400, 200, 50, true),
              GMP::GMP_OK);
    EXPECT_EQ(oSpiral.GetSpiralSubType(), GMP::TransitionCurveC::ST_PartialEntry);
    // Taken as a difference of angles, because a bearing just below 2 pi is as close to north as
    // one just above 0.
    EXPECT_NEAR(MAT::AngleDifference(Bearing(oSpiral.GetStartDirection()), 0.0), 0.0, 0.0001);
    // 0.01 farther along the chord no longer fits.
    const double dChord = std::hypot(4.155, 49.753);
    const GMP::Point3DC oFarther(1000 + 4.155 * (dChord + 0.01) / dChord, 2100 + 49.753 * (dChord + 0.01) / dChord);
    GMP::ClothoidC oRefused;
    EXPECT_NE(oRefused.Create(GMP::Point3DC(1000, 2100), oFarther, 400, 200, 50, true), GMP::GMP_OK);
}

TEST(EditorGeometry, ArcsBetweenTwoPointsMovedAndMeasured)
{
    const GMP::Point3DC oFrom(0, 0);
    const GMP::Point3DC oTo(100, 100);
    // Leaving north and turning right to (100, 100) with radius 100 puts the centre at (100, 0): a
    // quarter circle, 100 x pi / 2 = 157.080 long.
    GMP::CircularArcC oClockwise;
    ASSERT_EQ(oClockwise.Create(oFrom, oTo, 100, true), GMP::GMP_OK);
    EXPECT_NEAR(oClockwise.GetCentre().GetX(), 100, 1e-9);
    EXPECT_NEAR(oClockwise.GetCentre().GetY(), 0, 1e-9);
    EXPECT_NEAR(oClockwise.GetCentralAngle(), PI / 2, 1e-6);
    EXPECT_NEAR(oClockwise.GetLength(), 157.080, 0.0005);
    EXPECT_DOUBLE_EQ(oClockwise.GetRadius(), 100);
    EXPECT_NEAR(Bearing(oClockwise.GetStartDirection()), 0, 1e-9);
    EXPECT_NEAR(Bearing(oClockwise.GetEndDirection()), PI / 2, 1e-9);

    // The same chord and radius to the left mirror the arc: the centre is at (0, 100), the start
    // heads east and the end north, and the radius is negative.
    GMP::CircularArcC oCounter;
    ASSERT_EQ(oCounter.Create(oFrom, oTo, 100, false), GMP::GMP_OK);
    EXPECT_NEAR(oCounter.GetCentre().GetX(), 0, 1e-9);
    EXPECT_NEAR(oCounter.GetCentre().GetY(), 100, 1e-9);
    EXPECT_DOUBLE_EQ(oCounter.GetRadius(), -100);
    EXPECT_NEAR(Bearing(oCounter.GetStartDirection()), PI / 2, 1e-9);
    EXPECT_NEAR(MAT::AngleDifference(Bearing(oCounter.GetEndDirection()), 0), 0, 1e-9);

    // The middle point lies 70.71 west and 70.71 north of (100, 0), so on the clockwise arc; the
    // turn is derived from the order of the three points.
    GMP::CircularArcC oThrough;
    ASSERT_EQ(oThrough.Create(oFrom, GMP::Point3DC(29.2893219, 70.7106781), oTo), GMP::GMP_OK);
    EXPECT_TRUE(oThrough.IsClockwise());
    // The chord is 141.42 long, so no circle of a radius below 70.71 reaches both ends.
    GMP::CircularArcC oTooSmall;
    EXPECT_NE(oTooSmall.Create(oFrom, oTo, 70, true), GMP::GMP_OK);

    ASSERT_EQ(oClockwise.Move(10, -5), GMP::GMP_OK);
    EXPECT_NEAR(oClockwise.GetCentre().GetX(), 110, 1e-9);
    EXPECT_NEAR(oClockwise.GetCentre().GetY(), -5, 1e-9);
    EXPECT_NEAR(oClockwise.GetFromPoint().GetX(), 10, 1e-9);
    EXPECT_NEAR(oClockwise.GetToPoint().GetY(), 95, 1e-9);
    EXPECT_DOUBLE_EQ(oClockwise.GetRadius(), 100);
    EXPECT_NEAR(oClockwise.GetLength(), 157.080, 0.0005);
    EXPECT_NEAR(Bearing(oClockwise.GetEndDirection()), PI / 2, 1e-9);

    GMP::CircularArcC oUnmoved;
    ASSERT_EQ(oUnmoved.Create(oFrom, oTo, 100, true), GMP::GMP_OK);
    GMP::ExtentC oExtent = oUnmoved.GetExtent();
    EXPECT_NEAR(oExtent.oMin.dX, 0, 1e-9);
    EXPECT_NEAR(oExtent.oMax.dY, 100, 1e-9);
    // The added point lies left of the arc and above it, so it moves one minimum and one maximum
    // and leaves the other two.
    oExtent.Add(GMP::CoordC{-10, 120});
    EXPECT_DOUBLE_EQ(oExtent.oMin.dX, -10);
    EXPECT_NEAR(oExtent.oMax.dX, 100, 1e-9);
    EXPECT_NEAR(oExtent.oMin.dY, 0, 1e-9);
    EXPECT_DOUBLE_EQ(oExtent.oMax.dY, 120);
}

TEST(EditorGeometry, VerticalParabolaFromItsEndsAndK)
{
    GMP::Parabola2C oParabola;
    // K is the length over the change of grade: 100 / (-0.01 - 0.02) = -3333.33. The mean grade
    // 0.5/100 = 0.005 less and plus half the change gives 0.02 and -0.01. The middle lies at 103 +
    // 1 - 0.375 = 103.625, under the tangents' meeting point at 104.
    ASSERT_EQ(oParabola.Create(GMP::Point3DC(150, 103), GMP::Point3DC(250, 103.5), -3333.333333), GMP::GMP_OK);
    EXPECT_NEAR(oParabola.GetStartGrade(), 0.02, 1e-6);
    EXPECT_NEAR(oParabola.GetEndGrade(), -0.01, 1e-6);
    GMP::Point3DC oAt200;
    ASSERT_EQ(oParabola.GetPointAtX(200, oAt200), GMP::GMP_OK);
    EXPECT_NEAR(oAt200.GetY(), 103.625, 1e-6);
    EXPECT_NEAR(oParabola.GetPIPoint().GetX(), 200, 1e-6);
    EXPECT_NEAR(oParabola.GetPIPoint().GetY(), 104, 1e-6);
    EXPECT_NEAR(oParabola.GetK(), -3333.333333, 1e-4);
}

TEST(EditorGeometry, AnEmptyElementStaysEmptyUntilItIsDefined)
{
    GMP::ClothoidC oSpiral;
    EXPECT_TRUE(oSpiral.IsEmpty());
    // A length of zero is refused, and the refused Create must leave the element as empty as it
    // was.
    EXPECT_NE(oSpiral.Create(GMP::Point3DC(0, 0), 0.0, GetNullValue(), 200, 0.0, true), GMP::GMP_OK);
    EXPECT_TRUE(oSpiral.IsEmpty());
    EXPECT_EQ(oSpiral.Create(GMP::Point3DC(0, 0), 0.0, GetNullValue(), 200, 50.0, true), GMP::GMP_OK);
    EXPECT_FALSE(oSpiral.IsEmpty());
}

} // namespace
