#pragma once

#include "GMP_Geometry.hpp"

#include <gtest/gtest.h>

namespace GMP::TEST {

/// Points of the tests sit near a large grid origin, so that each result is computed in local differences.
constexpr double EAST = 21530000.0;
constexpr double NORTH = 6782000.0;

inline Point3DC At(double dX, double dY, double dZ = UNDEFINED)
{
    return {EAST + dX, NORTH + dY, dZ};
}

inline testing::AssertionResult IsNear(const Point3DC& oPoint, const Point3DC& oExpected, double dTolerance = 1e-7)
{
    if (oPoint.GetClosestDistance(oExpected) <= dTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "off by " << oPoint.GetX() - oExpected.GetX() << ", "
                                       << oPoint.GetY() - oExpected.GetY();
}

} // namespace GMP::TEST
