#include "MAT_Survey.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace MAT {
namespace {

constexpr double GON = PI / 200;
constexpr double DEGREE = PI / 180;

TEST(Angle, WrapsAndConverts)
{
    EXPECT_EQ(WrapAngle(399.99 * GON), 399.99 * GON);
    EXPECT_EQ(WrapAngle(-1e-20), 0.0);
    EXPECT_EQ(WrapAngle(TWO_PI), 0.0);
    EXPECT_NEAR(WrapAngle(-850 * GON), 350 * GON, 1e-12);
    EXPECT_NEAR(ConvertAngle(std::atan(0.03)), 1.540805, 1e-6);
    EXPECT_NEAR(ConvertAngle(PI), 300 * GON, 1e-12);
    EXPECT_NEAR(AngleDifference(10 * GON, 390 * GON), 20 * GON, 1e-12);
}

// The wrap and the difference are the remainders of a turn, bit for bit, also where a shortcut gives them: at the ends
// of each range, a turn or two beyond, and for what is not a number.
TEST(Angle, WrapAndDifferenceAreTheRemaindersOfATurn)
{
    const auto fnWrap = [](double dAngle) {
        const double dRest = std::fmod(dAngle, TWO_PI);
        const double dWrapped = dRest < 0.0 ? dRest + TWO_PI : dRest + 0.0;
        return dWrapped == TWO_PI ? 0.0 : dWrapped;
    };
    const auto fnSame = [](double dOurs, double dRemainder) {
        return std::bit_cast<std::uint64_t>(dOurs) == std::bit_cast<std::uint64_t>(dRemainder) ||
               (std::isnan(dOurs) && std::isnan(dRemainder));
    };
    std::vector<double> adAngles{0.0,    -0.0,    PI,     -PI,  TWO_PI, -TWO_PI,  2 * TWO_PI, -2 * TWO_PI, 3 * TWO_PI,
                                 1e-300, -1e-300, -1e-20, 1e17, -1e17,  INFINITY, -INFINITY,  NAN};
    for (const double dEdge : {PI, TWO_PI, 2 * TWO_PI})
        for (const double dSign : {1.0, -1.0})
            for (const double dTowards : {0.0, 10.0})
                adAngles.push_back(std::nextafter(dSign * dEdge, dSign * dTowards));
    std::mt19937 oRandom(11);
    std::uniform_real_distribution<double> oTurns(-3 * TWO_PI, 3 * TWO_PI);
    for (int n = 0; n < 2000; ++n)
        adAngles.push_back(oTurns(oRandom));
    for (const double dAngle : adAngles) {
        EXPECT_TRUE(fnSame(WrapAngle(dAngle), fnWrap(dAngle))) << dAngle;
        EXPECT_TRUE(fnSame(WrapAngleIntoTurn(dAngle), fnWrap(dAngle))) << dAngle;
        EXPECT_TRUE(fnSame(AngleDifference(dAngle, 0.3), std::remainder(dAngle - 0.3, TWO_PI))) << dAngle;
        EXPECT_TRUE(fnSame(AngleDifference(0.0, dAngle), std::remainder(0.0 - dAngle, TWO_PI))) << dAngle;
    }
}

TEST(Angle, SunBearing)
{
    // At the equinox of 20 March 2024 the sun rose due east, and crossed the Greenwich meridian at 12:07:20.
    constexpr double MIDNIGHT = 1710892800;
    EXPECT_NEAR(ComputeSunBearing(51.48 * DEGREE, 0, MIDNIGHT + 43640), PI, 0.1 * DEGREE);
    EXPECT_NEAR(ComputeSunBearing(0, 0, MIDNIGHT + 6 * 3600), HALF_PI, 0.1 * DEGREE);
    EXPECT_NEAR(AngleDifference(ComputeSunBearing(-34 * DEGREE, 15 * DEGREE, MIDNIGHT + 40040), 0), 0, 0.1 * DEGREE);
}

TEST(Survey, InverseSaysWhatItCouldCompute)
{
    const InverseC oInverse = ComputeInverse({10, 20, 5}, {7, 16, 17});
    EXPECT_EQ(oInverse.eResult, MAT_PlanAndHeight);
    EXPECT_NEAR(oInverse.dBearing, PI + std::atan(4.0 / 3), 1e-12);
    EXPECT_NEAR(oInverse.dZenithAngle, std::atan(5.0 / 12), 1e-12);
    // Looking down 12 m over 5 m of plan, the zenith angle lies past the horizon.
    EXPECT_NEAR(ComputeInverse({7, 16, 17}, {10, 20, 5}).dZenithAngle, PI - std::atan(5.0 / 12), 1e-12);
    EXPECT_EQ(oInverse.dSlopeDistance, 13.0);
    // Going back out along the bearing lands on the far point, its height taken from the station's.
    const PositionC oBack = ComputePolarPoint({10, 20, 5}, oInverse.dBearing, 5, 12);
    EXPECT_NEAR(oBack.dNorth, 7, 1e-12);
    EXPECT_NEAR(oBack.dEast, 16, 1e-12);
    EXPECT_NEAR(oBack.dHeight, 17, 1e-12);

    EXPECT_EQ(ComputeInverse({10, 20}, {7, 16, 17}).eResult, MAT_PlanOnly);
    EXPECT_EQ(ComputeInverse({.dHeight = 1}, {7, 16, 17}).eResult, MAT_HeightOnly);
    EXPECT_EQ(ComputeInverse({7, 16, 1}, {7, 16, 17}).eResult, MAT_SamePosition);
    EXPECT_EQ(ComputeInverse({}, {7, 16, 17}).eResult, MAT_Refused);
}

TEST(Survey, ABearingNeedsTwoPlanPositionsApart)
{
    // A station set-up and a turn of the telescope ask this, not the result's kind.
    EXPECT_TRUE(ComputeInverse({10, 20, 5}, {7, 16, 17}).HasBearing());
    EXPECT_TRUE(ComputeInverse({10, 20}, {7, 16, 17}).HasBearing());
    EXPECT_FALSE(ComputeInverse({.dHeight = 1}, {7, 16, 17}).HasBearing());
    EXPECT_FALSE(ComputeInverse({7, 16, 1}, {7, 16, 17}).HasBearing());
    EXPECT_FALSE(ComputeInverse({}, {7, 16, 17}).HasBearing());

    // Half a plan position is none.
    EXPECT_TRUE(PositionC({7, 16}).HasPlanPosition());
    EXPECT_FALSE(PositionC({.dNorth = 7}).HasPlanPosition());
    EXPECT_FALSE(PositionC({.dEast = 16, .dHeight = 1}).HasPlanPosition());
    EXPECT_FALSE(PositionC().HasPlanPosition());
}

TEST(Survey, TargetOffsetsKeepTheFace)
{
    PolarC oPolar{200 * GON, 300 * GON, 1}; // due north and level, in face II
    ASSERT_EQ(ReduceTargetOffsets(oPolar, {.dLength = 2, .dRight = 4, .dUp = 12}), MAT_OK);
    EXPECT_NEAR(oPolar.dHz, PI + std::atan2(4, 3), 1e-12);
    EXPECT_NEAR(oPolar.dV, TWO_PI - std::atan2(5, 12), 1e-12);
    EXPECT_NEAR(oPolar.dSlopeDistance, 13, 1e-12);
    // An offset to the left turns the other way: 4 m left of 3 m ahead, in face I.
    PolarC oLeft{0, 100 * GON, 1};
    ASSERT_EQ(ReduceTargetOffsets(oLeft, {.dLength = 2, .dRight = -4}), MAT_OK);
    EXPECT_NEAR(oLeft.dHz, TWO_PI - std::atan2(4, 3), 1e-12);
    EXPECT_NEAR(oLeft.dSlopeDistance, 5, 1e-12);

    PolarC oAnglesOnly{1, 1};
    EXPECT_EQ(ReduceTargetOffsets(oAnglesOnly, {1, 1, 1}), MAT_Refused);
}

} // namespace
} // namespace MAT
