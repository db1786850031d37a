#include "REP_Math.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace REP {
namespace {

using GMP::Point3DC;

constexpr double GON = M_PI / 200.0;

GMP::MultipointC MakePoints(std::initializer_list<Point3DC> aoPoints)
{
    GMP::MultipointC oPoints;
    for (const Point3DC& oPoint : aoPoints)
        oPoints.AddPoint(oPoint);
    return oPoints;
}

GMP::Vector3DC Normal(const REP_PlaneC& oPlane)
{
    GMP::Vector3DC oNormal;
    EXPECT_EQ(GMP::GMP_OK, oPlane.QueryNormal(oNormal));
    return oNormal;
}

double Distance(const REP_PlaneC& oPlane, const Point3DC& oPoint, GMP::PlaneC::DistanceModeE eMode = GMP::PlaneC::e3D)
{
    double dDistance = 0.0;
    EXPECT_EQ(GMP::GMP_OK, oPlane.GetClosestDistance(oPoint, dDistance, eMode));
    return dDistance;
}

Point3DC ToPlane(const REP_PlaneC& oPlane, Point3DC oPoint)
{
    EXPECT_TRUE(oPlane.TransformToPlane(oPoint));
    return oPoint;
}

Point3DC ToMapView(const REP_PlaneC& oPlane, const Point3DC& oPoint)
{
    Point3DC oOut;
    EXPECT_EQ(GMP::GMP_OK, oPlane.GetMapViewTrafo().Transform(1, &oPoint, &oOut));
    return oOut;
}

#define EXPECT_POINT(oPoint, dX, dY, dZ, dTolerance)                                                                   \
    do {                                                                                                               \
        EXPECT_NEAR((oPoint).GetX(), dX, dTolerance);                                                                  \
        EXPECT_NEAR((oPoint).GetY(), dY, dTolerance);                                                                  \
        EXPECT_NEAR((oPoint).GetZ(), dZ, dTolerance);                                                                  \
    } while (false)

TEST(RefPlaneFit, TwoThreeAndMorePoints)
{
    // Two points: the vertical plane through them, its point the first.
    REP_PlaneC oPlane;
    auto oTwo = MakePoints({{0, 0, 0}, {1, 1, 0}});
    ASSERT_TRUE(oPlane.Create(&oTwo, false));
    EXPECT_NEAR(Normal(oPlane).dZ, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(Normal(oPlane).dX), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(Normal(oPlane).dX, -Normal(oPlane).dY, 1e-12);
    EXPECT_POINT(oPlane.GetPlanePoint(), 0, 0, 0, 0);
    EXPECT_TRUE(oPlane.IsVertical());

    // Three points: (p1 - p0) x (p2 - p1) = (10, 0, 0) x (0, 10, 5) = (0, -50, 100), through the first point.
    auto oThree = MakePoints({{100, 200, 10}, {110, 200, 10}, {110, 210, 15}});
    ASSERT_TRUE(oPlane.Create(&oThree, false));
    EXPECT_NEAR(Normal(oPlane).dY, -1 / std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(Normal(oPlane).dZ, 2 / std::sqrt(5.0), 1e-12);
    EXPECT_POINT(oPlane.GetPlanePoint(), 100, 200, 10, 0);

    // Four points exactly in z = 0.5 x + 3: through the centroid.
    auto oFour = MakePoints({{0, 0, 3}, {2, 0, 4}, {2, 2, 4}, {0, 4, 3}});
    ASSERT_TRUE(oPlane.Create(&oFour, false));
    const GMP::Vector3DC oNormal = Normal(oPlane);
    EXPECT_NEAR(std::fabs(oNormal.dX), 0.5 / std::sqrt(1.25), 1e-12);
    EXPECT_NEAR(oNormal.dX, -0.5 * oNormal.dZ, 1e-12);
    EXPECT_POINT(oPlane.GetPlanePoint(), 1, 1.5, 3.5, 1e-12);

    // A disabled point in the middle takes no part, neither in the fit nor in the triples.
    auto oWithDisabled = MakePoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    oWithDisabled.InsertPoint(1, {5, 5, 5}, false);
    EXPECT_FALSE(oPlane.Create(&oWithDisabled, false));
    EXPECT_TRUE(oPlane.IsEmpty());
}

TEST(RefPlaneFit, LooksPastAStraightStartAndFitsTheEnabledPointsAlone)
{
    // Four in a row along x, then (1, 2, 2): only the last triple bends, and all lie in y = z. A disabled point far off
    // the plane takes no part in the fit nor in its centroid, (7/5, 2/5, 2/5).
    auto oPoints = MakePoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 2, 2}});
    oPoints.InsertPoint(2, {50, -40, 30}, false);
    REP_PlaneC oPlane;
    ASSERT_TRUE(oPlane.Create(&oPoints, false));
    EXPECT_NEAR(Normal(oPlane).dX, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(Normal(oPlane).dY), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(Normal(oPlane).dY, -Normal(oPlane).dZ, 1e-12);
    EXPECT_POINT(oPlane.GetPlanePoint(), 1.4, 0.4, 0.4, 1e-12);
}

TEST(RefPlaneFit, PointsThatDefineNoPlane)
{
    const std::vector<std::vector<GMP::Vector3DC>> aaCases = {
        {{0, 0, 0}, {0, 0, 5}},                       // one above the other
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, // on one line
        {{0, 0, 0}},
    };
    for (const auto& aoCase : aaCases)
        EXPECT_FALSE(REP_PlaneC::IsPlaneDefined(aoCase)) << aoCase.size();
    // Only the last consecutive triple bends: still a plane.
    EXPECT_TRUE(REP_PlaneC::IsPlaneDefined({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}));

    REP_PlaneC oPlane;
    auto oOne = MakePoints({{0, 0, 0}, {1, 0, 0}});
    oOne.SetEnabled(1, false);
    EXPECT_FALSE(oPlane.Create(&oOne, false));
    auto oStacked = MakePoints({{3, 4, 0}, {3, 4, 2}});
    EXPECT_FALSE(oPlane.Create(&oStacked, false));
    EXPECT_TRUE(oPlane.IsEmpty());
    UTL::AssertionCaptureC oAssertions;
    EXPECT_FALSE(oPlane.Create(nullptr, false));
    EXPECT_EQ(1u, oAssertions.Take().size());
}

TEST(RefPlaneGeometry, SignedDistancesAndPositiveSide)
{
    // The floor z = 0 with the normal turned down.
    REP_PlaneC oPlane;
    auto oFloor = MakePoints({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    ASSERT_TRUE(oPlane.Create(&oFloor, false));
    ASSERT_LT(Normal(oPlane).dZ, 0.0);
    const Point3DC oAbove{0.3, 0.3, 2.0};
    EXPECT_NEAR(Distance(oPlane, oAbove), -2.0, 1e-12);
    EXPECT_NEAR(Distance(oPlane, oAbove, GMP::PlaneC::eVertical), 2.0, 1e-12);

    // 5e-8 m off the plane marks no side.
    EXPECT_FALSE(oPlane.SetPositiveSide({0.5, 0.5, 5e-8}));
    EXPECT_LT(Normal(oPlane).dZ, 0.0);
    const auto oTranslation = oPlane.GetTransformation().GetTranslation();
    EXPECT_TRUE(oPlane.SetPositiveSide(oAbove));
    EXPECT_NEAR(Normal(oPlane).dZ, 1.0, 1e-12);
    EXPECT_NEAR(Distance(oPlane, oAbove), 2.0, 1e-12);
    EXPECT_EQ(oTranslation.dX, oPlane.GetTransformation().GetTranslation().dX);
    EXPECT_TRUE(oPlane.SetPositiveSide(oAbove));
    EXPECT_NEAR(Normal(oPlane).dZ, 1.0, 1e-12);
}

TEST(RefPlaneGeometry, PlaneCoordinatesOfWallsFloorsAndSlopes)
{
    REP_PlaneC oPlane;
    // A wall at y = 10 facing north (towards +y): X east, Z up.
    auto oWall = MakePoints({{0, 10, 0}, {4, 10, 0}, {4, 10, 3}});
    ASSERT_TRUE(oPlane.Create(&oWall, false));
    ASSERT_TRUE(oPlane.SetPositiveSide({2, 20, 1}));
    oPlane.SetLocalOrigin({0, 12, 0}, 100.0, 50.0);
    EXPECT_POINT(ToPlane(oPlane, {1, 9.95, 2}), 101.0, -0.05, 52.0, 1e-9);
    // The map view of the face keeps X, origin included, and puts the distance on z.
    EXPECT_NEAR(ToMapView(oPlane, {1, 9.95, 2}).GetX(), 101.0, 1e-9);
    EXPECT_NEAR(ToMapView(oPlane, {1, 9.95, 2}).GetZ(), -0.05, 1e-9);
    // Facing south instead: seen from the positive side X runs to the left, which is now west.
    ASSERT_TRUE(oPlane.SetPositiveSide({2, 0, 1.5}));
    oPlane.SetLocalOrigin({0, 12, 0}, 100.0, 50.0);
    EXPECT_POINT(ToPlane(oPlane, {1, 9.95, 2}), 99.0, 0.05, 52.0, 1e-9);
    EXPECT_POINT(ToPlane(oPlane, {-1, 10, 0}), 101.0, 0.0, 50.0, 1e-9);
    EXPECT_NEAR(ToMapView(oPlane, {1, 9.95, 2}).GetX(), 99.0, 1e-9);
    EXPECT_NEAR(ToMapView(oPlane, {1, 9.95, 2}).GetZ(), 0.05, 1e-9);

    // A floor facing up: X east, Z south; a ceiling facing down: X east, Z north.
    auto oFloor = MakePoints({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}});
    ASSERT_TRUE(oPlane.Create(&oFloor, false));
    ASSERT_TRUE(oPlane.SetPositiveSide({0, 0, 6}));
    oPlane.SetLocalOrigin({0, 0, 5}, 0, 0);
    EXPECT_POINT(ToPlane(oPlane, {2, 3, 5.5}), 2.0, 0.5, -3.0, 1e-9);
    ASSERT_TRUE(oPlane.SetPositiveSide({0, 0, 4}));
    oPlane.SetLocalOrigin({0, 0, 5}, 0, 0);
    EXPECT_POINT(ToPlane(oPlane, {2, 3, 5.5}), 2.0, -0.5, 3.0, 1e-9);

    // The slope with the station on its south side: normal (0, -1, 2)/sqrt 5, bearing south, so X = west and Z up
    // the slope (0, 2, 1)/sqrt 5; the origin (100, 200, 10). The point (104, 206, 14): X = -4,
    // Y = (-6 + 8)/sqrt 5, Z = (12 + 4)/sqrt 5.
    auto oSlope = MakePoints({{100, 200, 10}, {110, 200, 10}, {110, 210, 15}});
    ASSERT_TRUE(oPlane.Create(&oSlope, false));
    ASSERT_TRUE(oPlane.SetPositiveSide({105, 190, 12}));
    oPlane.SetLocalOrigin({100, 200, 10}, 0, 0);
    const Point3DC oLocal = ToPlane(oPlane, {104, 206, 14});
    EXPECT_POINT(oLocal, -4.0, 2 / std::sqrt(5.0), 16 / std::sqrt(5.0), 1e-9);
    Point3DC oBack = oLocal;
    ASSERT_TRUE(oPlane.TransformToJob(oBack));
    EXPECT_POINT(oBack, 104, 206, 14, 1e-9);
    EXPECT_NEAR(Distance(oPlane, {104, 206, 14}), 2 / std::sqrt(5.0), 1e-12);
    // Height over the plane z = 10 + (y - 200)/2 at y = 206: 14 - 13.
    EXPECT_NEAR(Distance(oPlane, {104, 206, 14}, GMP::PlaneC::eVertical), 1.0, 1e-12);
    // Up in the plane is up the slope, the plane's own Z.
    double dX = 0, dY = 0, dZ = 0;
    ASSERT_TRUE(oPlane.GetUpVector(dX, dY, dZ));
    EXPECT_POINT(Point3DC(dX, dY, dZ), 0.0, 2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 1e-12);
    // The view from the positive side looks down the slope's normal (0, -1, 2)/sqrt 5 into the face.
    ASSERT_TRUE(oPlane.GetViewDirection(dX, dY, dZ));
    EXPECT_POINT(Point3DC(dX, dY, dZ), 0.0, 1 / std::sqrt(5.0), -2 / std::sqrt(5.0), 1e-12);
}

TEST(RefPlaneGeometry, WallFacingEastGoesThroughTheFallback)
{
    // A wall at x = 5 facing east: X south, Z up.
    REP_PlaneC oPlane;
    auto oWall = MakePoints({{5, 0, 0}, {5, 4, 0}, {5, 4, 3}});
    ASSERT_TRUE(oPlane.Create(&oWall, false));
    ASSERT_TRUE(oPlane.SetPositiveSide({10, 0, 0}));
    oPlane.SetLocalOrigin({5, 0, 0}, 0, 0);
    EXPECT_POINT(ToPlane(oPlane, {6, -2, 1}), 2.0, 1.0, 1.0, 1e-9);
    double dX = 0, dY = 0, dZ = 0;
    ASSERT_TRUE(oPlane.GetUpVector(dX, dY, dZ));
    EXPECT_NEAR(dZ, 1.0, 1e-12);
    ASSERT_TRUE(oPlane.GetViewDirection(dX, dY, dZ));
    EXPECT_NEAR(dX, -1.0, 1e-12);
}

TEST(RefPlaneGeometry, OriginLandsOnItsLocalCoordinates)
{
    REP_PlaneC oPlane;
    auto oTilted = MakePoints({{0, 0, 0}, {3, 1, 1}, {1, 4, 2}, {-2, 2, 0.5}});
    ASSERT_TRUE(oPlane.Create(&oTilted, false));
    const Point3DC oQ{2, 2, 7};
    oPlane.SetLocalOrigin(oQ, 10.0, 20.0);
    Point3DC oFoot;
    ASSERT_EQ(GMP::GMP_OK, oPlane.ProjectPointToPlane(oQ, oFoot));
    EXPECT_POINT(ToPlane(oPlane, oFoot), 10.0, 0.0, 20.0, 1e-9);
    Point3DC oBack{10.0, 0.0, 20.0};
    ASSERT_TRUE(oPlane.TransformToJob(oBack));
    EXPECT_POINT(oBack, oFoot.GetX(), oFoot.GetY(), oFoot.GetZ(), 1e-9);
    // Y is the signed distance, X horizontal, Z up the slope.
    const Point3DC oP{-1, 3, 4};
    const Point3DC oLocal = ToPlane(oPlane, oP);
    EXPECT_NEAR(oLocal.GetY(), Distance(oPlane, oP), 1e-9);
    Point3DC oStepX{11.0, 0.0, 20.0};
    ASSERT_TRUE(oPlane.TransformToJob(oStepX));
    EXPECT_NEAR(oStepX.GetZ(), oFoot.GetZ(), 1e-9);
    Point3DC oStepZ{10.0, 0.0, 21.0};
    ASSERT_TRUE(oPlane.TransformToJob(oStepZ));
    EXPECT_GT(oStepZ.GetZ(), oFoot.GetZ());
}

TEST(RefPlaneGeometry, HorizontalAndVerticalLimits)
{
    const auto fnPlaneAt = [](double dZenithDegrees) {
        REP_PlaneC oPlane;
        const double dZenith = dZenithDegrees * M_PI / 180.0;
        EXPECT_EQ(GMP::GMP_OK, oPlane.GMP::PlaneC::Create({0, 0, 0}, {0, std::sin(dZenith), std::cos(dZenith)}));
        return oPlane;
    };
    EXPECT_FALSE(fnPlaneAt(1.0).IsHorizontal());
    EXPECT_TRUE(fnPlaneAt(0.999).IsHorizontal());
    EXPECT_FALSE(fnPlaneAt(179.0).IsHorizontal());
    EXPECT_TRUE(fnPlaneAt(179.001).IsHorizontal());
    EXPECT_TRUE(fnPlaneAt(89.0).IsVertical());
    EXPECT_TRUE(fnPlaneAt(91.0).IsVertical());
    EXPECT_FALSE(fnPlaneAt(88.999).IsVertical());
    // Facing down as far on the other side of the horizon: an overhang, and a ceiling, are no walls.
    EXPECT_FALSE(fnPlaneAt(91.001).IsVertical());
    EXPECT_FALSE(fnPlaneAt(150.0).IsVertical());
}

TEST(RefPlaneGeometry, LineOfSight)
{
    // Wall at N = 10, station (0, 0, 0), instrument height 1.5: Hz 393.6549, V 93.0596 meets it at E -1, H 2.6.
    REP_PlaneC oPlane;
    ASSERT_EQ(GMP::GMP_OK, oPlane.GMP::PlaneC::Create({0, 10, 0}, {0, -1, 0}));
    const SDI::PositionC oStation = SDI::PositionC::FromEastNorth(0, 0, 0);
    SDI::PositionC oHit;
    ASSERT_TRUE(oPlane.IntersectLineOfSight(393.6549 * GON, 93.0596 * GON, oStation, 1.5, oHit));
    EXPECT_NEAR(oHit.dEast, -1.0, 1e-4);
    EXPECT_NEAR(oHit.dNorth, 10.0, 1e-9);
    EXPECT_NEAR(oHit.dHeight, 2.6, 1e-4);
    EXPECT_FALSE(oPlane.IntersectLineOfSight(100 * GON, 100 * GON, oStation, 1.5, oHit)); // parallel
    EXPECT_FALSE(oPlane.IntersectLineOfSight(200 * GON, 100 * GON, oStation, 1.5, oHit)); // behind
    EXPECT_TRUE(oHit.IsEmpty());
    // The same wall facing away from the station: still met ahead, still refused behind.
    REP_PlaneC oAway;
    ASSERT_EQ(GMP::GMP_OK, oAway.GMP::PlaneC::Create({0, 10, 0}, {0, 1, 0}));
    ASSERT_TRUE(oAway.IntersectLineOfSight(0.0, 100 * GON, oStation, 1.5, oHit));
    EXPECT_NEAR(oHit.dNorth, 10.0, 1e-9);
    EXPECT_NEAR(oHit.dHeight, 1.5, 1e-9);
    EXPECT_FALSE(oAway.IntersectLineOfSight(200 * GON, 100 * GON, oStation, 1.5, oHit));
    EXPECT_TRUE(oHit.IsEmpty());
    // The instrument centre in the plane: t = 0 still meets it.
    const SDI::PositionC oOnWall = SDI::PositionC::FromEastNorth(3, 10, 0);
    ASSERT_TRUE(oPlane.IntersectLineOfSight(0.0, 90 * GON, oOnWall, 1.5, oHit));
    EXPECT_NEAR(oHit.dHeight, 1.5, 1e-12);
}

} // namespace
} // namespace REP
