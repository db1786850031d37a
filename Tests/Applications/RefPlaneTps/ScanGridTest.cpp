#include "REP_Math.hpp"
#include "REP_TPS_DefScanParam.hpp"
#include "REP_TPS_ScanPointsMgmt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <vector>

namespace REP::TPS {
namespace {

constexpr double GON = std::numbers::pi / 200.0;

/// The wall at N = 10 seen from a station at the origin with an instrument height of 1.5.
struct WallC {
    WallC()
    {
        GMP::MultipointC oPoints;
        for (const auto& oPoint : {GMP::Point3DC(-5, 10, 0), GMP::Point3DC(5, 10, 0), GMP::Point3DC(0, 10, 5)})
            oPoints.AddPoint(oPoint);
        EXPECT_TRUE(oPlane.Create(&oPoints, false));
        EXPECT_TRUE(oPlane.SetPositiveSide(GMP::Point3DC(0, 0, 0)));
        oPlane.SetLocalOrigin(GMP::Point3DC(-5, 10, 0), 0.0, 0.0);
        oSetup.oStation = SDI::PositionC::FromEastNorth(0, 0, 0);
        oSetup.dInstrumentHeight = 1.5;
        oSetup.eMethod = SDI::SetupDataC::SM_KnownAzimuth;
    }

    /// The direction to a point of the wall, computed here from its east and height.
    static std::pair<double, double> Aim(double dEast, double dHeight)
    {
        const double dHz = std::fmod(std::atan2(dEast, 10.0) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        return {dHz, std::atan2(std::hypot(dEast, 10.0), dHeight - 1.5)};
    }

    bool AddCorner(double dEast, double dHeight)
    {
        const auto [dHz, dV] = Aim(dEast, dHeight);
        return oGrid.AddCorner(oPlane, oSetup, dHz, dV);
    }

    std::vector<ScanPointC> Walk()
    {
        std::vector<ScanPointC> aoPoints;
        for (bool bMore = oGrid.Start(); bMore; bMore = oGrid.Next()) {
            ScanPointC oPoint;
            EXPECT_TRUE(oGrid.GetCurrentPoint(oPoint));
            aoPoints.push_back(oPoint);
        }
        return aoPoints;
    }

    REP_PlaneC oPlane;
    SDI::SetupDataC oSetup;
    ScanPlanePointsManagerC oGrid;
};

TEST(ScanGrid, WalksTheWallInSerpentineOrderFromTheTopLeft)
{
    WallC oWall;
    ASSERT_TRUE(oWall.AddCorner(-1.0, 2.6));
    ASSERT_TRUE(oWall.AddCorner(1.2, 1.4));
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
    EXPECT_NEAR(2.64, oWall.oGrid.GetArea(), 1e-9);
    EXPECT_EQ(15u, oWall.oGrid.GetPointCount());

    const std::vector<ScanPointC> aoPoints = oWall.Walk();
    ASSERT_EQ(15u, aoPoints.size());
    // Hz and V in gon: the first and fifth of the top row, the sixth, which starts the second row from the right, and
    // the last, at the right end of the third.
    const struct {
        std::size_t nIndex;
        double dHz, dV;
    } EXPECTED[] = {{0, 393.6549, 93.0596}, {4, 6.3451, 93.0596}, {5, 6.3451, 96.2037}, {14, 6.3451, 99.3666}};
    for (const auto& oExpected : EXPECTED) {
        EXPECT_NEAR(oExpected.dHz, aoPoints[oExpected.nIndex].dHz / GON, 5e-5) << oExpected.nIndex;
        EXPECT_NEAR(oExpected.dV, aoPoints[oExpected.nIndex].dV / GON, 5e-5) << oExpected.nIndex;
    }
    for (const ScanPointC& oPoint : aoPoints)
        EXPECT_TRUE(oPoint.bInArea);
}

TEST(ScanGrid, ARangeOfWholeSpacingsEndsOnItsFarCornerAndCornersInEitherOrderGiveOneGrid)
{
    for (const bool bSwapped : {false, true}) {
        WallC oWall;
        ASSERT_TRUE(bSwapped ? oWall.AddCorner(1.0, 1.0) : oWall.AddCorner(-1.0, 2.0));
        ASSERT_TRUE(bSwapped ? oWall.AddCorner(-1.0, 2.0) : oWall.AddCorner(1.0, 1.0));
        ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
        // 2 m in steps of 0.5 is 5 columns, 1 m 3 rows, each with both ends in the area.
        const std::vector<ScanPointC> aoPoints = oWall.Walk();
        ASSERT_EQ(15u, aoPoints.size()) << bSwapped;
        const auto [dFirstHz, dFirstV] = WallC::Aim(-1.0, 2.0);
        EXPECT_NEAR(dFirstHz, aoPoints.front().dHz, 1e-9);
        EXPECT_NEAR(dFirstV, aoPoints.front().dV, 1e-9);
        const auto [dLastHz, dLastV] = WallC::Aim(1.0, 1.0);
        EXPECT_NEAR(dLastHz, aoPoints.back().dHz, 1e-9);
        EXPECT_NEAR(dLastV, aoPoints.back().dV, 1e-9);
    }
}

TEST(ScanGrid, APlanesCornersAreKeptToATenthOfAMillimetre)
{
    // Along the wall X = -5 - E from its origin, up it Z = H, off it Y = 0.
    WallC oWall;
    ASSERT_TRUE(oWall.AddCorner(0.123456, 1.987654));
    ASSERT_TRUE(oWall.AddCorner(-0.87654, 2.54321));
    const std::vector<GMP::Point3DC>& aoCorners = oWall.oGrid.GetCorners();
    ASSERT_EQ(2u, aoCorners.size());
    EXPECT_DOUBLE_EQ(-5.1235, aoCorners[0].GetX());
    EXPECT_DOUBLE_EQ(0.0, aoCorners[0].GetY());
    EXPECT_DOUBLE_EQ(1.9877, aoCorners[0].GetZ());
    EXPECT_DOUBLE_EQ(-4.1235, aoCorners[1].GetX());
    EXPECT_DOUBLE_EQ(2.5432, aoCorners[1].GetZ());
}

TEST(ScanGrid, ColumnsRunInIncreasingHzAlsoWhereTheWallIsSeenSouthOfEast)
{
    // From (-20, 12), beyond the wall's line and west of it, E 1 is seen at Hz 106.04 gon and E -1 at 106.68: the walk
    // starts at E 1, at the top, though there the wall's X is the larger.
    WallC oWall;
    oWall.oSetup.oStation = SDI::PositionC::FromEastNorth(-20, 12, 0);
    const auto Aim = [](double dEast, double dHeight) {
        return std::pair{std::atan2(dEast + 20.0, -2.0), std::atan2(std::hypot(dEast + 20.0, -2.0), dHeight - 1.5)};
    };
    for (const auto& [dEast, dHeight] : {std::pair{-1.0, 2.0}, {1.0, 1.0}}) {
        const auto [dHz, dV] = Aim(dEast, dHeight);
        ASSERT_TRUE(oWall.oGrid.AddCorner(oWall.oPlane, oWall.oSetup, dHz, dV));
    }
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
    const std::vector<ScanPointC> aoPoints = oWall.Walk();
    ASSERT_EQ(15u, aoPoints.size());
    const auto [dFirstHz, dFirstV] = Aim(1.0, 2.0);
    EXPECT_NEAR(dFirstHz, aoPoints.front().dHz, 1e-9);
    EXPECT_NEAR(dFirstV, aoPoints.front().dV, 1e-9);
    EXPECT_LT(aoPoints[0].dHz, aoPoints[1].dHz);
}

TEST(ScanGrid, RefusesWhatGivesNoGridAndFinishesAnEmptyOneAtOnce)
{
    WallC oWall;
    EXPECT_FALSE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
    EXPECT_FALSE(oWall.oGrid.Start());
    // A line of sight away from the wall does not meet it.
    EXPECT_FALSE(oWall.oGrid.AddCorner(oWall.oPlane, oWall.oSetup, 200 * GON, 90 * GON));
    EXPECT_EQ(0u, oWall.oGrid.GetCornerCount());

    ASSERT_TRUE(oWall.AddCorner(-1.0, 2.0));
    ASSERT_TRUE(oWall.AddCorner(1.0, 1.0));
    EXPECT_FALSE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.0, 0.5));
    EXPECT_FALSE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, std::nan("")));
    // A grid too large to walk is refused rather than counted.
    EXPECT_FALSE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 1e-6, 1e-6));
    // Too many columns alone, or too many rows alone, are too many points.
    EXPECT_FALSE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 1e-6, 0.5));
    EXPECT_FALSE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 1e-6));
    EXPECT_FALSE(oWall.oGrid.Start());

    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.001, 0.001));
    EXPECT_EQ(ScanPlanePointsManagerC::POINT_LIMIT, oWall.oGrid.GetPointCount());
    // Counted by walking, with the border, the count stops at the same limit.
    oWall.oGrid.SetBorder(true);
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.001, 0.001));
    EXPECT_EQ(ScanPlanePointsManagerC::POINT_LIMIT, oWall.oGrid.GetPointCount());
}

TEST(ScanGrid, DirectionsAreTheInstrumentsAboveAStationMarkOfItsOwnHeight)
{
    // The mark 2 m up and the instrument 1.5 m above it: a point of the wall at E 1, H 4 is seen 0.5 m above the
    // telescope, and the direction leads back to it. With the circle's zero pointing east, Hz is the bearing less
    // 100 gon.
    for (const double dOrientation : {0.0, 100 * GON}) {
        WallC oWall;
        oWall.oSetup.oStation = SDI::PositionC::FromEastNorth(0, 0, 2.0);
        oWall.oSetup.dOrientation = dOrientation;
        GMP::Point3DC oPoint(1, 10, 4);
        ASSERT_TRUE(oWall.oPlane.TransformToPlane(oPoint));
        ScanPointC oDirection;
        ASSERT_TRUE(PlaneCoordsToHzV(oPoint, oWall.oPlane, oWall.oSetup, oDirection));
        const double dHz = std::fmod(std::atan2(1.0, 10.0) - dOrientation + 4 * std::numbers::pi, 2 * std::numbers::pi);
        EXPECT_NEAR(dHz, oDirection.dHz, 1e-12) << dOrientation;
        EXPECT_NEAR(std::atan2(std::hypot(1.0, 10.0), 0.5), oDirection.dV, 1e-12);
        GMP::Point3DC oBack;
        ASSERT_TRUE(HzVToPlaneCoords(dHz, oDirection.dV, oWall.oPlane, oWall.oSetup, oBack));
        EXPECT_NEAR(oPoint.GetX(), oBack.GetX(), 1e-9) << dOrientation;
        EXPECT_NEAR(oPoint.GetZ(), oBack.GetZ(), 1e-9) << dOrientation;
    }
}

TEST(ScanGrid, ASpacingFitsAnExtentThatTheLayoutGivesOneSpacing)
{
    const struct {
        double dStep;
        double dExtent;
        bool bFits;
    } CASES[] = {{2.0, 2.0, true}, {2.0, 2.0 - 1e-12, true},   {2.0, 2.0 - 1e-6, false},  {2.001, 2.0, false},
                 {0.5, 2.0, true}, {std::nan(""), 2.0, false}, {2.0, std::nan(""), false}};
    for (const auto& oCase : CASES) {
        EXPECT_EQ(oCase.bFits, ScanPlanePointsManagerC::FitsExtent(oCase.dStep, oCase.dExtent))
            << oCase.dStep << " in " << oCase.dExtent;
    }

    // Corners aimed at 2 m apart make one spacing of 2 m, the far column included.
    WallC oWall;
    ASSERT_TRUE(oWall.AddCorner(-1.0, 2.6));
    ASSERT_TRUE(oWall.AddCorner(1.0, 1.4));
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 2.0, 1.2));
    EXPECT_EQ(4u, oWall.oGrid.GetPointCount());
    EXPECT_TRUE(ScanPlanePointsManagerC::FitsExtent(2.0, oWall.oGrid.GetExtentX()));
    EXPECT_TRUE(ScanPlanePointsManagerC::FitsExtent(1.2, oWall.oGrid.GetExtentZ()));
}

TEST(ScanGrid, CountsTheIdsThatADigitRunCanGive)
{
    const struct {
        const char* szStart;
        std::uint32_t ulIncrement;
        std::uint64_t ulCount;
    } CASES[] = {{"Scan0001", 1, 9999}, {"Scan0001", 2, 5000}, {"Scan9", 1, 1},
                 {"Scan9998", 1, 2},    {"Scan0001", 0, 0},    {"Scan", 1, UINT64_MAX}};
    for (const auto& oCase : CASES)
        EXPECT_EQ(oCase.ulCount, CountAvailableIds(StringC(oCase.szStart), oCase.ulIncrement)) << oCase.szStart;
}

} // namespace
} // namespace REP::TPS

namespace REP::TPS {
namespace {

std::vector<ScanPointC> WalkSurface(double dHz1, double dV1, double dHz2, double dV2, double dStep)
{
    const REP_PlaneC oNoPlane;
    const SDI::SetupDataC oSetup;
    ScanPlanePointsManagerC oGrid;
    oGrid.SetSurface(true);
    EXPECT_TRUE(oGrid.AddCorner(oNoPlane, oSetup, dHz1 * GON, dV1 * GON));
    EXPECT_TRUE(oGrid.AddCorner(oNoPlane, oSetup, dHz2 * GON, dV2 * GON));
    std::vector<ScanPointC> aoPoints;
    if (!oGrid.Init(oNoPlane, oSetup, dStep * GON, dStep * GON))
        return aoPoints;
    for (bool bMore = oGrid.Start(); bMore; bMore = oGrid.Next()) {
        ScanPointC oPoint;
        EXPECT_TRUE(oGrid.GetCurrentPoint(oPoint));
        aoPoints.push_back(oPoint);
    }
    return aoPoints;
}

TEST(ScanGrid, ASurfaceRunsInAnglesAcrossHzZeroAndKeepsToTheZenithAnglesOfTheInstrument)
{
    // From 390 to 10 gon and 90 to 100 gon every 3 gon: Hz 390 to 8, V 90 to 99, in four rows to and fro.
    const std::vector<ScanPointC> aoPoints = WalkSurface(390, 90, 10, 100, 3);
    ASSERT_EQ(28u, aoPoints.size());
    EXPECT_NEAR(390.0, aoPoints[0].dHz / GON, 1e-9);
    EXPECT_NEAR(8.0, aoPoints[6].dHz / GON, 1e-9);
    EXPECT_NEAR(8.0, aoPoints[7].dHz / GON, 1e-9);
    EXPECT_NEAR(93.0, aoPoints[7].dV / GON, 1e-9);
    EXPECT_NEAR(99.0, aoPoints[27].dV / GON, 1e-9);
    EXPECT_NEAR(390.0, aoPoints[27].dHz / GON, 1e-9);

    // A corner without an angle is refused, whichever of the two it lacks.
    ScanPlanePointsManagerC oGrid;
    oGrid.SetSurface(true);
    EXPECT_FALSE(oGrid.AddCorner(REP_PlaneC(), SDI::SetupDataC(), 10 * GON, std::nan("")));
    EXPECT_FALSE(oGrid.AddCorner(REP_PlaneC(), SDI::SetupDataC(), std::nan(""), 90 * GON));
    EXPECT_EQ(0u, oGrid.GetCornerCount());

    // An area wholly above 15 gon of zenith angle, or below 180, has no points; one across the limit is cut there.
    EXPECT_TRUE(WalkSurface(0, 2, 10, 10, 3).empty());
    EXPECT_TRUE(WalkSurface(0, 185, 10, 195, 3).empty());
    const std::vector<ScanPointC> aoCut = WalkSurface(0, 10, 6, 21, 3);
    ASSERT_FALSE(aoCut.empty());
    EXPECT_NEAR(15.0, aoCut.front().dV / GON, 1e-9);

    // The corners the other way round span the rest of the circle, clockwise from the first to the second: from 10
    // to 390 gon, 127 columns up to 388 in each of the four rows.
    const std::vector<ScanPointC> aoOtherWay = WalkSurface(10, 90, 390, 100, 3);
    ASSERT_EQ(508u, aoOtherWay.size());
    EXPECT_NEAR(10.0, aoOtherWay[0].dHz / GON, 1e-9);
    EXPECT_NEAR(388.0, aoOtherWay[126].dHz / GON, 1e-9);
    EXPECT_NEAR(388.0, aoOtherWay[127].dHz / GON, 1e-9);
    EXPECT_NEAR(93.0, aoOtherWay[127].dV / GON, 1e-9);
}

TEST(ScanGrid, ASurfacePolygonWithItsBorderVisitsEachCornerOnce)
{
    // A triangle in Hz and V whose corners lie between the rows and columns of a grid every 3 gon.
    const REP_PlaneC oNoPlane;
    const SDI::SetupDataC oSetup;
    ScanPlanePointsManagerC oGrid;
    oGrid.SetSurface(true);
    oGrid.SetPolygon(true);
    oGrid.SetBorder(true);
    const std::vector<std::pair<double, double>> aoCorners{{1.0, 91.0}, {13.0, 92.5}, {5.5, 98.5}};
    for (const auto& [dHz, dV] : aoCorners)
        ASSERT_TRUE(oGrid.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
    ASSERT_TRUE(oGrid.Init(oNoPlane, oSetup, 3 * GON, 3 * GON));
    std::vector<ScanPointC> aoWalk;
    for (bool bMore = oGrid.Start(); bMore; bMore = oGrid.Next()) {
        ScanPointC oPoint;
        ASSERT_TRUE(oGrid.GetCurrentPoint(oPoint));
        aoWalk.push_back(oPoint);
    }
    for (const auto& [dHz, dV] : aoCorners)
        EXPECT_EQ(1, std::ranges::count_if(aoWalk,
                                           [&](const ScanPointC& oPoint) {
                                               return std::fabs(oPoint.dHz / GON - dHz) < 1e-6 &&
                                                      std::fabs(oPoint.dV / GON - dV) < 1e-6;
                                           }))
            << dHz << " " << dV;
}

} // namespace
} // namespace REP::TPS

namespace REP::TPS {
namespace {

TEST(ScanGrid, APolygonHasThePointsOnItsBorderAndInsideIt)
{
    WallC oWall;
    oWall.oGrid.SetPolygon(true);
    ASSERT_TRUE(oWall.AddCorner(-1.0, 2.6));
    ASSERT_TRUE(oWall.AddCorner(1.0, 2.6));
    ASSERT_TRUE(oWall.AddCorner(0.0, 1.6));
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
    EXPECT_NEAR(1.0, oWall.oGrid.GetArea(), 1e-9);
    // Five on the top edge, three half way down, the apex.
    EXPECT_EQ(9u, oWall.oGrid.GetPointCount());
    EXPECT_EQ(9u, oWall.Walk().size());
}

TEST(ScanGrid, APointOnTheLineOfAnEdgeBeyondItsCornerIsOutsideThePolygon)
{
    // An L of 1 m by 1 m whose arms are 0.5 m wide: the grid point in its notch, at E 0 and H 2.6, lies on the lines
    // of the two edges that meet at the notch's corner, but outside the L. Corners in both orders.
    const std::vector<std::pair<double, double>> aoL{{-1.0, 1.6}, {0.0, 1.6},  {0.0, 2.1},
                                                     {-0.5, 2.1}, {-0.5, 2.6}, {-1.0, 2.6}};
    for (const bool bReversed : {false, true}) {
        WallC oWall;
        oWall.oGrid.SetPolygon(true);
        for (std::size_t i = 0; i < aoL.size(); ++i) {
            const auto& [dEast, dHeight] = aoL[bReversed ? aoL.size() - 1 - i : i];
            ASSERT_TRUE(oWall.AddCorner(dEast, dHeight));
        }
        ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
        EXPECT_NEAR(0.75, oWall.oGrid.GetArea(), 1e-9);
        // Three on each of the two lower rows, two on the top one.
        EXPECT_EQ(8u, oWall.oGrid.GetPointCount()) << bReversed;
        EXPECT_EQ(8u, oWall.Walk().size()) << bReversed;
        // Every edge runs along the grid, so the border adds no point; the notch's point, where the top row meets
        // the line of the edge that comes up to the notch's corner, stays out.
        oWall.oGrid.SetBorder(true);
        ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
        const std::vector<ScanPointC> aoPoints = oWall.Walk();
        EXPECT_EQ(8u, aoPoints.size()) << bReversed;
        const auto [dNotchHz, dNotchV] = WallC::Aim(0.0, 2.6);
        EXPECT_EQ(0, std::ranges::count_if(aoPoints,
                                           [&](const ScanPointC& oPoint) {
                                               return std::fabs(oPoint.dHz - dNotchHz) < 1e-7 &&
                                                      std::fabs(oPoint.dV - dNotchV) < 1e-7;
                                           }))
            << bReversed;
    }
}

} // namespace
} // namespace REP::TPS

namespace REP::TPS {
namespace {

TEST(ScanGrid, TheBorderAddsWhereTheGridCrossesItAndTheCornersBetweenTheGridPoints)
{
    WallC oWall;
    ASSERT_TRUE(oWall.AddCorner(-1.0, 2.6));
    ASSERT_TRUE(oWall.AddCorner(1.2, 1.4));
    oWall.oGrid.SetBorder(true);
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));

    // The grid of 5 x 3 from (E -1, H 2.6); the right edge at E 1.2 in each of its rows, the lower edge at H 1.4 under
    // each of its columns, and the lower right corner, which neither meets. The other corners are grid or border
    // points.
    std::vector<std::pair<double, double>> aoExpected;
    for (const double dHeight : {2.6, 2.1, 1.6}) {
        for (const double dEast : {-1.0, -0.5, 0.0, 0.5, 1.0})
            aoExpected.emplace_back(dEast, dHeight);
        aoExpected.emplace_back(1.2, dHeight);
    }
    for (const double dEast : {-1.0, -0.5, 0.0, 0.5, 1.0, 1.2})
        aoExpected.emplace_back(dEast, 1.4);
    EXPECT_EQ(aoExpected.size(), oWall.oGrid.GetPointCount());

    const std::vector<ScanPointC> aoPoints = oWall.Walk();
    ASSERT_EQ(aoExpected.size(), aoPoints.size());
    for (const auto& [dEast, dHeight] : aoExpected) {
        const auto [dHz, dV] = WallC::Aim(dEast, dHeight);
        const auto nFound = std::ranges::count_if(aoPoints, [&](const ScanPointC& oPoint) {
            return std::fabs(oPoint.dHz - dHz) < 1e-7 && std::fabs(oPoint.dV - dV) < 1e-7;
        });
        EXPECT_EQ(1, nFound) << dEast << " " << dHeight;
        const bool bOnGrid = dEast != 1.2 && dHeight != 1.4;
        for (const ScanPointC& oPoint : aoPoints) {
            if (std::fabs(oPoint.dHz - dHz) < 1e-7 && std::fabs(oPoint.dV - dV) < 1e-7) {
                EXPECT_EQ(!bOnGrid, oPoint.IsBorderPoint()) << dEast << " " << dHeight;
            }
        }
    }
    // The grid point of the last step and the points found on the way from it: the corner comes last.
    const auto [dCornerHz, dCornerV] = WallC::Aim(1.2, 1.4);
    const auto oCorner = std::ranges::find_if(aoPoints, [&](const ScanPointC& oPoint) {
        return std::fabs(oPoint.dHz - dCornerHz) < 1e-7 && std::fabs(oPoint.dV - dCornerV) < 1e-7;
    });
    ASSERT_NE(oCorner, aoPoints.end());
    ASSERT_GE(oCorner - aoPoints.begin(), 3);
    const auto [dBeforeHz, dBeforeV] = WallC::Aim(1.2, 1.6);
    EXPECT_NEAR(dBeforeHz, (oCorner - 1)->dHz, 1e-7);
    EXPECT_NEAR(dBeforeV, (oCorner - 1)->dV, 1e-7);

    // A corner left of the first column, between two rows that are walked from the right, comes at the row's end.
    WallC oPolygon;
    oPolygon.oGrid.SetPolygon(true);
    oPolygon.oGrid.SetBorder(true);
    for (const auto& [dEast, dHeight] : {std::pair{0.0, 2.6}, {1.0, 2.6}, {1.0, 1.6}, {0.0, 1.6}, {-1.0, 1.85}})
        ASSERT_TRUE(oPolygon.AddCorner(dEast, dHeight));
    ASSERT_TRUE(oPolygon.oGrid.Init(oPolygon.oPlane, oPolygon.oSetup, 0.5, 0.5));
    const std::vector<ScanPointC> aoPolygonPoints = oPolygon.Walk();
    for (const auto& [dEast, dHeight] : {std::pair{0.0, 2.6}, {1.0, 2.6}, {1.0, 1.6}, {0.0, 1.6}, {-1.0, 1.85}}) {
        const auto [dHz, dV] = WallC::Aim(dEast, dHeight);
        EXPECT_EQ(1, std::ranges::count_if(aoPolygonPoints,
                                           [&](const ScanPointC& oPoint) {
                                               return std::fabs(oPoint.dHz - dHz) < 1e-7 &&
                                                      std::fabs(oPoint.dV - dV) < 1e-7;
                                           }))
            << dEast << " " << dHeight;
    }

    // Without the border the same grid has its 15 points only.
    oWall.oGrid.SetBorder(false);
    ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.5, 0.5));
    EXPECT_EQ(15u, oWall.Walk().size());
}

/// The grid's points in the order walked, in gon to a millionth.
std::vector<std::pair<double, double>> WalkInGon(ScanPlanePointsManagerC& oGrid)
{
    std::vector<std::pair<double, double>> aoWalk;
    for (bool bMore = oGrid.Start(); bMore; bMore = oGrid.Next()) {
        ScanPointC oPoint;
        EXPECT_TRUE(oGrid.GetCurrentPoint(oPoint));
        aoWalk.emplace_back(std::round(oPoint.dHz / GON * 1e6) / 1e6, std::round(oPoint.dV / GON * 1e6) / 1e6);
    }
    return aoWalk;
}

TEST(ScanGrid, ASurfacePolygonThatGoesRoundTheInstrumentScansAllRoundBelowItsBorder)
{
    const REP_PlaneC oNoPlane;
    const SDI::SetupDataC oSetup;
    ScanPlanePointsManagerC oGrid;
    oGrid.SetSurface(true);
    oGrid.SetPolygon(true);
    // A skyline at V 60 gon in the north and south and 80 gon in the east and west, straight between.
    for (const auto& [dHz, dV] : {std::pair{0.0, 60.0}, {100.0, 80.0}, {200.0, 60.0}, {300.0, 80.0}})
        ASSERT_TRUE(oGrid.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
    // A quarter circle to the last bit, so that the fifth column would come back to the first.
    ASSERT_TRUE(oGrid.Init(oNoPlane, oSetup, std::numbers::pi / 2.0, 20 * GON));
    EXPECT_TRUE(oGrid.IsAllRound());
    // What a spacing may span: the full circle, and from the border's highest point, 60 gon, down to 180 gon.
    EXPECT_NEAR(400 * GON, oGrid.GetExtentX(), 1e-12);
    EXPECT_NEAR(120 * GON, oGrid.GetExtentZ(), 1e-12);

    // Four columns, as 100 gon fills the circle: at Hz 0 and 200 the rows from 60 gon to 180, at 100 and 300 from 80.
    std::vector<std::pair<double, double>> aoExpected;
    for (const double dHz : {0.0, 100.0, 200.0, 300.0})
        for (double dV = (dHz == 0.0 || dHz == 200.0) ? 60.0 : 80.0; dV <= 180.0 + 1e-9; dV += 20.0)
            aoExpected.emplace_back(dHz, dV);
    EXPECT_EQ(aoExpected.size(), oGrid.GetPointCount());
    std::vector<ScanPointC> aoPoints;
    for (bool bMore = oGrid.Start(); bMore; bMore = oGrid.Next()) {
        ScanPointC oPoint;
        ASSERT_TRUE(oGrid.GetCurrentPoint(oPoint));
        aoPoints.push_back(oPoint);
    }
    ASSERT_EQ(aoExpected.size(), aoPoints.size());
    for (const auto& [dHz, dV] : aoExpected)
        EXPECT_EQ(1, std::ranges::count_if(aoPoints,
                                           [&](const ScanPointC& oPoint) {
                                               return std::fabs(std::remainder(oPoint.dHz - dHz * GON, 4 * 100 * GON)) <
                                                          1e-5 &&
                                                      std::fabs(oPoint.dV - dV * GON) < 1e-9;
                                           }))
            << dHz << " " << dV;

    // Corners in a half circle, on the same grid afterwards, are a polygon like any other: of the grid from Hz 0 to
    // 100 and V 60 to 120, the corner at Hz 0 and the three points on the edge at Hz 100.
    ScanPlanePointsManagerC& oHalf = oGrid;
    oHalf.KeepCorners(0);
    for (const auto& [dHz, dV] : {std::pair{0.0, 60.0}, {100.0, 80.0}, {100.0, 120.0}})
        ASSERT_TRUE(oHalf.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
    ASSERT_TRUE(oHalf.Init(oNoPlane, oSetup, 100 * GON, 20 * GON));
    EXPECT_FALSE(oHalf.IsAllRound());
    EXPECT_EQ(4u, oHalf.GetPointCount());
    std::vector<std::pair<double, double>> aoHalfWalk = WalkInGon(oHalf);
    std::ranges::sort(aoHalfWalk);
    const std::vector<std::pair<double, double>> aoHalfExpected{
        {0.0, 60.0}, {100.0, 80.0}, {100.0, 100.0}, {100.0, 120.0}};
    EXPECT_EQ(aoHalfExpected, aoHalfWalk);
}

TEST(ScanGrid, ASurfacePolygonsEdgesAreGreatCirclesAndItsBorderPointsLieOnThem)
{
    // The triangle 0/50, 100/100, 0/100: its slanting edge is the great circle through the zenith angle 50 gon in the
    // north and the horizon in the east, the plane N = Up through the instrument, where tan(elevation) = cos(Hz). It
    // passes V 52.5, 60.8 and 76.7 gon at Hz 25, 50 and 75; its other edges are the meridian Hz 0 and the horizon.
    const auto BorderV = [](double dHz) { return std::numbers::pi / 2.0 - std::atan(std::cos(dHz)); };
    const auto IsInside = [&](double dHz, double dV, double dTolerance = 1e-9) {
        return dHz >= -dTolerance && dHz <= 100 * GON + dTolerance && dV <= 100 * GON + dTolerance &&
               dV >= BorderV(dHz) - dTolerance;
    };
    const REP_PlaneC oNoPlane;
    const SDI::SetupDataC oSetup;
    for (const bool bBorder : {false, true}) {
        ScanPlanePointsManagerC oGrid;
        oGrid.SetSurface(true);
        oGrid.SetPolygon(true);
        oGrid.SetBorder(bBorder);
        for (const auto& [dHz, dV] : {std::pair{0.0, 50.0}, {100.0, 100.0}, {0.0, 100.0}})
            ASSERT_TRUE(oGrid.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
        ASSERT_TRUE(oGrid.Init(oNoPlane, oSetup, 25 * GON, 10 * GON));
        std::vector<std::pair<double, double>> aoExpected;
        for (double dHz = 0.0; dHz <= 100.0; dHz += 25.0)
            for (double dV = 50.0; dV <= 100.0; dV += 10.0)
                if (IsInside(dHz * GON, dV * GON))
                    aoExpected.emplace_back(dHz, dV);
        // 6, 5, 4, 3 and 1 in the columns from Hz 0: 25/60, 50/70 and 75/80 lie inside, below the circle.
        ASSERT_EQ(19u, aoExpected.size());
        std::vector<std::pair<double, double>> aoWalk = WalkInGon(oGrid);
        if (!bBorder) {
            EXPECT_EQ(19u, oGrid.GetPointCount());
            std::ranges::sort(aoWalk);
            EXPECT_EQ(aoExpected, aoWalk);
            continue;
        }
        // With the border, the grid's points and where its rows and columns cross the circle, all on its border or
        // inside it; the crossings lie on the circle itself.
        std::size_t nOnCircle = 0;
        for (const auto& [dHz, dV] : aoWalk) {
            EXPECT_TRUE(IsInside(dHz * GON, dV * GON, 1e-6)) << dHz << " " << dV;
            const bool bGridPoint = std::ranges::find(aoExpected, std::pair{dHz, dV}) != aoExpected.end();
            if (!bGridPoint && dHz > 0.0 && dV < 100.0) {
                EXPECT_NEAR(BorderV(dHz * GON), dV * GON, 1e-6) << dHz << " " << dV;
                ++nOnCircle;
            }
        }
        // Rows 60, 70, 80 and 90 cross it between columns, and the columns 25, 50 and 75 between rows.
        EXPECT_EQ(7u, nOnCircle);
        EXPECT_EQ(aoWalk.size(), oGrid.GetPointCount());
    }
}

TEST(ScanGrid, ASkylineRoundTheInstrumentFollowsGreatCirclesBetweenItsCornersEitherWayRound)
{
    // Corners at 0/50, 100/100, 200/70 and 300/100: each edge is a great circle from 50 gon above the north, or 30
    // above the south, to the horizon in the east or west, where tan(elevation) = tan(50 or 30 gon) |cos Hz|: V 60.8
    // gon at Hz 50 and 350, 78.0 at 150 and 250. Every 50 gon in Hz and 10 gon in V from 50 down to 180: 14 points at
    // Hz 0, 12 at 50 and 350, 9 at 100 and 300, 11 at 150 and 250 and 12 at 200; 90 in all, where straight lines in
    // Hz and V would give 86.
    const auto BorderV = [](double dHz) {
        const double dElevation = std::cos(dHz) >= 0.0 ? 50 * GON : 30 * GON;
        return std::numbers::pi / 2.0 - std::atan(std::tan(dElevation) * std::fabs(std::cos(dHz)));
    };
    const std::vector<std::pair<double, double>> aoCorners{{0.0, 50.0}, {100.0, 100.0}, {200.0, 70.0}, {300.0, 100.0}};
    const REP_PlaneC oNoPlane;
    const SDI::SetupDataC oSetup;
    std::vector<std::size_t> anBorderCounts;
    for (const bool bBackwards : {false, true})
        for (const bool bBorder : {false, true}) {
            ScanPlanePointsManagerC oGrid;
            oGrid.SetSurface(true);
            oGrid.SetPolygon(true);
            oGrid.SetBorder(bBorder);
            for (std::size_t i = 0; i < aoCorners.size(); ++i) {
                const auto& [dHz, dV] = aoCorners[bBackwards ? (aoCorners.size() - i) % aoCorners.size() : i];
                ASSERT_TRUE(oGrid.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
            }
            ASSERT_TRUE(oGrid.Init(oNoPlane, oSetup, 50 * GON, 10 * GON));
            ASSERT_TRUE(oGrid.IsAllRound());
            const std::vector<std::pair<double, double>> aoWalk = WalkInGon(oGrid);
            EXPECT_EQ(aoWalk.size(), oGrid.GetPointCount()) << bBackwards << bBorder;
            if (!bBorder) {
                EXPECT_EQ(90u, aoWalk.size()) << bBackwards;
                continue;
            }
            // The border's points between the grid's lie on its great circles, on whichever turn the edges were
            // taken.
            std::size_t nOnBorder = 0;
            for (const auto& [dHz, dV] : aoWalk) {
                const bool bOnGrid =
                    std::fabs(std::remainder(dHz, 50.0)) < 1e-3 && std::fabs(std::remainder(dV, 10.0)) < 1e-3;
                if (bOnGrid)
                    continue;
                EXPECT_NEAR(BorderV(dHz * GON), dV * GON, 1e-6) << bBackwards << " " << dHz << " " << dV;
                ++nOnBorder;
            }
            anBorderCounts.push_back(nOnBorder);
        }
    ASSERT_EQ(2u, anBorderCounts.size());
    EXPECT_LT(0u, anBorderCounts[0]);
    EXPECT_EQ(anBorderCounts[0], anBorderCounts[1]);
}

TEST(ScanGrid, ThreeCornersGoRoundTheInstrumentEitherWayAndTheHighestSetsTheExtent)
{
    const REP_PlaneC oNoPlane;
    const SDI::SetupDataC oSetup;
    // Three corners are enough to go round, measured clockwise or anticlockwise.
    for (const bool bBackwards : {false, true}) {
        std::vector<std::pair<double, double>> aoCorners{{10.0, 60.0}, {143.0, 70.0}, {277.0, 65.0}};
        if (bBackwards)
            std::ranges::reverse(aoCorners);
        ScanPlanePointsManagerC oThree;
        oThree.SetSurface(true);
        oThree.SetPolygon(true);
        for (const auto& [dHz, dV] : aoCorners)
            ASSERT_TRUE(oThree.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
        ASSERT_TRUE(oThree.Init(oNoPlane, oSetup, 100 * GON, 20 * GON));
        EXPECT_TRUE(oThree.IsAllRound()) << bBackwards;
        // The border's highest corner, at 60 gon, sets it.
        EXPECT_NEAR(120 * GON, oThree.GetExtentZ(), 1e-12);
    }

    // A border that reaches above the instrument's highest zenith angle, 15 gon, spans and is scanned from there: its
    // highest row is at 15 gon, none above.
    ScanPlanePointsManagerC oHigh;
    oHigh.SetSurface(true);
    oHigh.SetPolygon(true);
    for (const auto& [dHz, dV] : {std::pair{30.0, 10.0}, {170.0, 40.0}, {290.0, 25.0}})
        ASSERT_TRUE(oHigh.AddCorner(oNoPlane, oSetup, dHz * GON, dV * GON));
    ASSERT_TRUE(oHigh.Init(oNoPlane, oSetup, 100 * GON, 20 * GON));
    EXPECT_NEAR(165 * GON, oHigh.GetExtentZ(), 1e-12);
    const std::vector<std::pair<double, double>> aoHighWalk = WalkInGon(oHigh);
    ASSERT_FALSE(aoHighWalk.empty());
    EXPECT_NEAR(15.0, std::ranges::min(aoHighWalk | std::views::values), 1e-9);
}

} // namespace
} // namespace REP::TPS

namespace REP::TPS {
namespace {

/// An L of 1 m by 1 m whose arms are half a spacing wide: only the grid's first row and first column lie in it.
void AddThinL(WallC& oWall, double dStep)
{
    oWall.oGrid.SetPolygon(true);
    const double dHalf = dStep / 2.0;
    for (const auto& [dEast, dHeight] : std::vector<std::pair<double, double>>{{-1.0, 1.6},
                                                                               {0.0, 1.6},
                                                                               {0.0, 1.6 + dHalf},
                                                                               {-1.0 + dHalf, 1.6 + dHalf},
                                                                               {-1.0 + dHalf, 2.6},
                                                                               {-1.0, 2.6}})
        ASSERT_TRUE(oWall.AddCorner(dEast, dHeight));
}

struct PolygonCaseC {
    const char* szName;
    std::vector<std::pair<double, double>> aoCorners; ///< east and height on the wall, or Hz and V in gon
    double dStepX, dStepZ;
    bool bSurface = false;
};

TEST(ScanGrid, APolygonsCountByRowsIsTheWalksCount)
{
    const std::vector<PolygonCaseC> aoCases{
        {"convex", {{-2.0, 1.0}, {1.5, 0.7}, {2.2, 3.1}, {-0.4, 4.0}}, 0.1, 0.13},
        {"concave", {{-2.0, 1.0}, {2.0, 1.0}, {0.1, 2.0}, {2.0, 3.0}, {-2.0, 3.0}, {-1.0, 2.0}}, 0.1, 0.1},
        {"thin diagonal sliver", {{-3.0, 0.0}, {3.0, 4.0}, {2.99, 4.0}}, 0.01, 0.02},
        {"corners on grid points", {{-1.0, 1.0}, {1.0, 1.0}, {1.0, 2.0}, {0.0, 1.5}, {-1.0, 2.0}}, 0.25, 0.25},
        // Grid points a twentieth of a millimetre outside an edge, within the tolerance.
        {"within the tolerance", {{-1.00005, 1.0}, {1.00005, 1.0}, {1.00005, 2.00005}, {-1.00005, 2.00005}}, 0.5, 0.5},
        {"just beyond the tolerance", {{-0.9998, 1.0}, {0.9998, 1.0}, {0.9998, 1.9998}, {-0.9998, 1.9998}}, 0.5, 0.5},
        {"horizontal edge on a row", {{-1.0, 1.0}, {1.0, 1.0}, {0.3, 1.6}, {0.3, 2.0}, {-1.0, 2.0}}, 0.1, 0.2},
        {"surface", {{1.0, 91.0}, {13.0, 92.5}, {20.0, 110.0}, {9.0, 105.0}, {5.5, 98.5}}, 0.7, 0.9, true},
        {"surface across Hz 0", {{395.0, 91.0}, {7.0, 95.5}, {2.0, 110.0}}, 0.3, 0.5, true},
    };
    // Seen from in front of the wall and from behind it, in both orders of the corners: the grid runs both ways.
    for (const PolygonCaseC& oCase : aoCases)
        for (const double dNorth : {0.0, 20.0})
            for (const bool bReversed : {false, true}) {
                WallC oWall;
                oWall.oSetup.oStation = SDI::PositionC::FromEastNorth(0.3, dNorth, 0);
                oWall.oGrid.SetSurface(oCase.bSurface);
                oWall.oGrid.SetPolygon(true);
                for (std::size_t i = 0; i < oCase.aoCorners.size(); ++i) {
                    const auto& [dA, dB] = oCase.aoCorners[bReversed ? oCase.aoCorners.size() - 1 - i : i];
                    const double dHz = oCase.bSurface ? dA * GON : std::atan2(dA - 0.3, 10.0 - dNorth);
                    const double dV =
                        oCase.bSurface ? dB * GON : std::atan2(std::hypot(dA - 0.3, 10.0 - dNorth), dB - 1.5);
                    ASSERT_TRUE(oWall.oGrid.AddCorner(
                        oWall.oPlane, oWall.oSetup,
                        std::remainder(dHz, 2 * std::numbers::pi) + (dHz < 0 ? 2 * std::numbers::pi : 0.0), dV));
                }
                const double dStep = oCase.bSurface ? GON : 1.0;
                ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, oCase.dStepX * dStep, oCase.dStepZ * dStep));
                const std::size_t nWalked = oWall.Walk().size();
                EXPECT_LT(0u, nWalked) << oCase.szName;
                EXPECT_EQ(nWalked, oWall.oGrid.GetPointCount()) << oCase.szName << " " << dNorth << " " << bReversed;
            }
}

TEST(ScanGrid, AThinAreaAcrossAHugeGridIsCountedAtOnce)
{
    // 501 points along the row and 500 more up the column, in a grid of a quarter of a million: counted exactly, with
    // the border or without it.
    for (const bool bBorder : {false, true}) {
        WallC oWall;
        AddThinL(oWall, 0.002);
        oWall.oGrid.SetBorder(bBorder);
        ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.002, 0.002));
        const unsigned nCount = oWall.oGrid.GetPointCount();
        EXPECT_EQ(oWall.Walk().size(), nCount) << bBorder;
        if (!bBorder) {
            EXPECT_EQ(1001u, nCount);
        }
    }
    // A sliver 2 km long across 20,000 columns and 19,999 rows, which the grid walks from its top right corner, down
    // 0.0500001 a row and left 0.1 a column: column n meets row n 0.1 um x n below the top edge and 1.5e-7 x n further
    // from the bottom edge than the sliver's 1 mm at that corner, so that rows 0 to 7,412 lie in it or within 0.1 mm
    // of it (0.1118 mm upright), and no other row comes near. Counted by rows at once; with the border, whose points
    // only the walk finds, the walk gives up long before the grid's 400 million points and calls them too many.
    for (const bool bBorder : {false, true}) {
        WallC oWall;
        oWall.oGrid.SetPolygon(true);
        oWall.oGrid.SetBorder(bBorder);
        ASSERT_TRUE(oWall.AddCorner(-1000.0, 1.6));
        ASSERT_TRUE(oWall.AddCorner(1000.0, 1001.6));
        ASSERT_TRUE(oWall.AddCorner(1000.0, 1001.599));
        ASSERT_TRUE(oWall.oGrid.Init(oWall.oPlane, oWall.oSetup, 0.1, 0.0500001));
        EXPECT_EQ(bBorder ? ScanPlanePointsManagerC::POINT_LIMIT : 7413u, oWall.oGrid.GetPointCount()) << bBorder;
        // The limit is the count's alone: the grid's own walk still starts at the sliver's first corner.
        EXPECT_TRUE(oWall.oGrid.Start()) << bBorder;
    }
}

} // namespace
} // namespace REP::TPS
