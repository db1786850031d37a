#include "MAT_FreeStation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace MAT {
namespace {

constexpr double HALF_PI = std::numbers::pi / 2;

/// What a station at (1000, 2000) with orientation 0.5 measures to a point, level with it or at the zenith angle.
FreeStationObservationC Observe(double dEast, double dNorth, double dDistanceError = 0.0, double dV = HALF_PI)
{
    const double dBearing = std::atan2(dEast - 1000, dNorth - 2000);
    double dHz = std::fmod(dBearing - 0.5 + 4 * std::numbers::pi, 2 * std::numbers::pi);
    return {dEast, dNorth, dHz, dV, std::hypot(dEast - 1000, dNorth - 2000) / std::sin(dV) + dDistanceError};
}

/// The weighted squares of the misclosures of level sights at a station. A direction weighs as much as the point's
/// accuracy across the line of sight, at the distance from the station found.
double WeightedSquares(std::span<const FreeStationObservationC> aPoints, const FreeStationResultC& oFound, double dEast,
                       double dNorth, double dOrientation)
{
    double dSum = 0;
    for (const FreeStationObservationC& o : aPoints) {
        const double d = std::hypot(o.dEast - dEast, o.dNorth - dNorth);
        const double dWeightAt = std::hypot(o.dEast - oFound.dEast, o.dNorth - oFound.dNorth);
        const double dAngle =
            std::remainder(o.dHz + dOrientation - std::atan2(o.dEast - dEast, o.dNorth - dNorth), 2 * std::numbers::pi);
        dSum += std::pow(o.dSlopeDistance - d, 2) + std::pow(dWeightAt * dAngle, 2);
    }
    return dSum;
}

TEST(FreeStation, ThreeGnssPointsGiveTheStation)
{
    // The points of the combined operation's example, with their circle readings as the GNSS side sends them.
    const FreeStationObservationC POINTS[] = {
        {1050, 2000, 1.070796, HALF_PI, 50}, {1000, 2040, 5.783185, HALF_PI, 40}, {970, 1960, 3.285094, HALF_PI, 50}};
    const FreeStationResultC oResult = ComputeFreeStation(POINTS, 0.01);
    ASSERT_EQ(oResult.eStatus, FS_Ok);
    EXPECT_NEAR(oResult.dEast, 1000, 1e-4);
    EXPECT_NEAR(oResult.dNorth, 2000, 1e-4);
    EXPECT_NEAR(oResult.dOrientation, 0.5, 1e-6);
    ASSERT_EQ(oResult.aResiduals.size(), 3U);
    for (const FreeStationResidualC& oResidual : oResult.aResiduals) {
        EXPECT_NEAR(oResidual.dDistance, 0, 1e-4);
        EXPECT_NEAR(oResidual.dEast, 0, 1e-4);
        EXPECT_NEAR(oResidual.dNorth, 0, 1e-4);
        EXPECT_FALSE(oResidual.bDistanceOutlier);
    }
    // A perfect fit still has the variances that the points' accuracy gives: a few millimetres here.
    EXPECT_GT(oResult.dVarianceEast, 1e-6);
    EXPECT_LT(std::sqrt(oResult.dVarianceEast), 0.05);
    const FreeStationResultC oCoarser = ComputeFreeStation(POINTS, 0.02);
    EXPECT_NEAR(oCoarser.dVarianceNorth / oResult.dVarianceNorth, 4.0, 1e-6);
}

TEST(FreeStation, SightsUpAndDownAreReducedToTheHorizontal)
{
    // Zenith angles of 0.9, 2.0 and 1.3: the slope distances are the plan distances over their sines.
    const FreeStationObservationC POINTS[] = {Observe(1050, 2000, 0, 0.9), Observe(1000, 2040, 0, 2.0),
                                              Observe(970, 1960, 0, 1.3)};
    const FreeStationResultC oResult = ComputeFreeStation(POINTS, 0.01);
    ASSERT_EQ(oResult.eStatus, FS_Ok);
    EXPECT_NEAR(oResult.dEast, 1000, 1e-4);
    EXPECT_NEAR(oResult.dNorth, 2000, 1e-4);
    for (const FreeStationResidualC& oResidual : oResult.aResiduals)
        EXPECT_NEAR(oResidual.dDistance, 0, 1e-4);
}

TEST(FreeStation, TooLittleOrNothingUsableIsRefused)
{
    const FreeStationObservationC aTwo[] = {Observe(1050, 2000), Observe(1000, 2040)};
    EXPECT_EQ(ComputeFreeStation(aTwo, 0.01).eStatus, FS_TooFewPoints);

    FreeStationObservationC aNan[] = {Observe(1050, 2000), Observe(1000, 2040), Observe(970, 1960)};
    aNan[1].dHz = NAN;
    EXPECT_EQ(ComputeFreeStation(aNan, 0.01).eStatus, FS_TooFewPoints);
    const FreeStationObservationC aGood[] = {Observe(1050, 2000), Observe(1000, 2040), Observe(970, 1960)};
    EXPECT_EQ(ComputeFreeStation(aGood, 0.0).eStatus, FS_TooFewPoints);
    EXPECT_EQ(ComputeFreeStation(aGood, NAN).eStatus, FS_TooFewPoints);

    const FreeStationObservationC aSame[] = {Observe(1050, 2000), Observe(1050, 2000), Observe(1050, 2000)};
    EXPECT_EQ(ComputeFreeStation(aSame, 0.01).eStatus, FS_Singular);
}

TEST(FreeStation, AWrongDistanceStandsOut)
{
    const FreeStationObservationC POINTS[] = {Observe(1050, 2000), Observe(1000, 2040), Observe(970, 1960),
                                              Observe(1030, 1950, 0.3), Observe(940, 2030)};
    const FreeStationResultC oResult = ComputeFreeStation(POINTS, 0.01);
    ASSERT_EQ(oResult.eStatus, FS_Ok);
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_EQ(oResult.aResiduals[n].bDistanceOutlier, n == 3) << n;
    EXPECT_GT(oResult.dSigma0, 3.0);
    // The misfit widens every accuracy alike: the same points measured without fault, scaled by sigma0².
    const FreeStationObservationC FAULTLESS[] = {Observe(1050, 2000), Observe(1000, 2040), Observe(970, 1960),
                                                 Observe(1030, 1950), Observe(940, 2030)};
    const FreeStationResultC oFaultless = ComputeFreeStation(FAULTLESS, 0.01);
    const double dFactor = oResult.dSigma0 * oResult.dSigma0;
    EXPECT_NEAR(oResult.dVarianceEast / (oFaultless.dVarianceEast * dFactor), 1.0, 0.05);
    EXPECT_NEAR(oResult.dVarianceNorth / (oFaultless.dVarianceNorth * dFactor), 1.0, 0.05);
    EXPECT_NEAR(oResult.dVarianceOrientation / (oFaultless.dVarianceOrientation * dFactor), 1.0, 0.05);
    // A distance measured too short stands out as well.
    const FreeStationObservationC SHORT[] = {Observe(1050, 2000), Observe(1000, 2040), Observe(970, 1960),
                                             Observe(1030, 1950, -0.3), Observe(940, 2030)};
    const FreeStationResultC oShort = ComputeFreeStation(SHORT, 0.01);
    ASSERT_EQ(oShort.eStatus, FS_Ok);
    for (std::size_t n = 0; n < 5; ++n)
        EXPECT_EQ(oShort.aResiduals[n].bDistanceOutlier, n == 3) << n;
    // Turned a hair past north, so that the first guess lies just above 0 and the station found just below: the
    // orientation stays within one turn, as much less than the first as the circle turned.
    const double dTurn = 0.5 + 7.8664e-5;
    FreeStationObservationC aNorth[5];
    std::ranges::copy(SHORT, aNorth);
    for (FreeStationObservationC& o : aNorth)
        o.dHz = std::fmod(o.dHz + dTurn, 2 * std::numbers::pi);
    const double dNorth = ComputeFreeStation(aNorth, 0.01).dOrientation;
    EXPECT_GE(dNorth, 0.0);
    EXPECT_LT(dNorth, 2 * std::numbers::pi);
    EXPECT_NEAR(std::remainder(dNorth - (oShort.dOrientation - dTurn), 2 * std::numbers::pi), 0.0, 1e-9);

    // The station is where the weighted squares of the misclosures are least.
    const auto Sum = [&](double dEast, double dNorth, double dOrientation) {
        return WeightedSquares(POINTS, oResult, dEast, dNorth, dOrientation);
    };
    // Its slope there is nil: a station a micrometre off would show a slope of some 1e-5 per metre.
    const double h = 1e-6;
    const double x = oResult.dEast, y = oResult.dNorth, o = oResult.dOrientation;
    EXPECT_NEAR((Sum(x + h, y, o) - Sum(x - h, y, o)) / (2 * h), 0.0, 1e-6);
    EXPECT_NEAR((Sum(x, y + h, o) - Sum(x, y - h, o)) / (2 * h), 0.0, 1e-6);
    EXPECT_NEAR((Sum(x, y, o + h) - Sum(x, y, o - h)) / (2 * h), 0.0, 1e-4);
    // Sigma0 is that least sum, in units of the accuracy, over two observations a point less three unknowns.
    EXPECT_NEAR(oResult.dSigma0, std::sqrt(Sum(x, y, o) / (0.01 * 0.01) / (2 * 5 - 3)), 1e-3 * oResult.dSigma0);
}

TEST(FreeStation, NorthSettlesWhenEastIsSettledFromTheStart)
{
    // Points and misfits mirrored across the station's meridian, the circle's zero to the north: east is right from
    // the first guess on, and north, which misfits of a metre or two put well off, still has its steps to go.
    FreeStationObservationC aPoints[] = {Observe(1050, 2000, 1.5), Observe(950, 2000, 1.5), Observe(1000, 2040, -2.0),
                                         Observe(1030, 1950, 1.0), Observe(970, 1950, 1.0)};
    for (FreeStationObservationC& o : aPoints)
        o.dHz = std::fmod(o.dHz + 0.5, 2 * std::numbers::pi);
    const FreeStationResultC oResult = ComputeFreeStation(aPoints, 0.01);
    ASSERT_EQ(oResult.eStatus, FS_Ok);
    EXPECT_NEAR(oResult.dEast, 1000, 1e-9);
    const double h = 1e-6;
    const double x = oResult.dEast, y = oResult.dNorth, o = oResult.dOrientation;
    EXPECT_NEAR((WeightedSquares(aPoints, oResult, x, y + h, o) - WeightedSquares(aPoints, oResult, x, y - h, o)) /
                    (2 * h),
                0.0, 1e-6);
}

TEST(FreeStation, PointsInOneDirectionFixTheDistanceAndNotTheSideways)
{
    // Three points 100 m north, 10 m apart. Each point is known as well across the line of sight as along it, so
    // north, which the orientation does not touch, has sigma²/3; east and the orientation share what is left:
    // information (3, 300; 300, 30200) / sigma², whose determinant is 600 / sigma⁴.
    const FreeStationObservationC POINTS[] = {Observe(1000, 2100), Observe(1010, 2100), Observe(990, 2100)};
    const FreeStationResultC oResult = ComputeFreeStation(POINTS, 0.01);
    ASSERT_EQ(oResult.eStatus, FS_Ok);
    const double dVariance = 0.01 * 0.01;
    EXPECT_NEAR(oResult.dVarianceNorth / (dVariance / 3), 1.0, 1e-6);
    EXPECT_NEAR(oResult.dVarianceEast / (dVariance * 30200 / 600), 1.0, 1e-6);
    EXPECT_NEAR(oResult.dVarianceOrientation / (dVariance * 3 / 600), 1.0, 1e-6);
}

TEST(FreeStation, AStartFarOffStillFindsTheStation)
{
    // Orientation near a full turn, and points all round: the first guess must not fall into the wrong side.
    FreeStationObservationC aPoints[] = {Observe(1000, 3000), Observe(2000, 2000), Observe(1000, 1000),
                                         Observe(5, 2000)};
    for (FreeStationObservationC& o : aPoints)
        o.dHz = std::fmod(o.dHz + 0.5 - 0.01 + 2 * std::numbers::pi, 2 * std::numbers::pi);
    const FreeStationResultC oResult = ComputeFreeStation(aPoints, 0.01);
    ASSERT_EQ(oResult.eStatus, FS_Ok);
    EXPECT_NEAR(oResult.dEast, 1000, 1e-4);
    EXPECT_NEAR(oResult.dNorth, 2000, 1e-4);
    EXPECT_NEAR(oResult.dOrientation, 0.01, 1e-8);
}

} // namespace
} // namespace MAT
