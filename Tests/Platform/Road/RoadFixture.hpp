/*
 * Helpers that build test lines near a fixed grid origin: At places points relative to it, Through
 * joins them by straights, and MakeLine turns a curve and its stationing into a line.
 */
#pragma once

#include "GMP_Curves.hpp"
#include "KSN_Stringline.hpp"
#include "MAT_Angle.hpp"

#include <gtest/gtest.h>

namespace KSN {

inline constexpr double EAST = 21530000.0;
inline constexpr double NORTH = 6782000.0;

inline GMP::Point3DC At(double dX, double dY, double dZ = UNDEFINED)
{
    return {EAST + dX, NORTH + dY, dZ};
}

/// Straights through the points, with their heights.
inline GMP::RefCountPtrC<GMP::Polyline2DC> Through(const std::vector<GMP::Point3DC>& aoPoints)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    // With fewer than two points nothing is added and the curve stays empty.
    for (std::size_t i = 1; i < aoPoints.size(); ++i)
        spCurve->AddSegment(GMP::LineC(aoPoints[i - 1], aoPoints[i]));
    return spCurve;
}

inline StringlinePtrC MakeLine(const GMP::RefCountPtrC<GMP::PolycurveC>& spCurve, const StationingC& oStationing = {})
{
    const auto spLine = GMP::MakeCounted<StringlineC>();
    EXPECT_TRUE(spLine->SetGeometry(spCurve, oStationing));
    return spLine;
}

} // namespace KSN
