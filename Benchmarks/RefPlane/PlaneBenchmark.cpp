#include "REP_Math.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

/// A wall facing east-north-east, leaning back by 1 in 10, measured 5 mm rough on a grid of 5 cm.
GMP::MultipointC MakeWall(std::int64_t lPoints)
{
    std::mt19937 oRandom(11);
    std::normal_distribution<double> oRoughness(0.0, 0.005);
    GMP::MultipointC oWall;
    const auto lColumns = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(lPoints))));
    for (std::int64_t lPoint = 0; lPoint < lPoints; ++lPoint) {
        const double dAlong = 0.05 * static_cast<double>(lPoint % lColumns);
        const double dUp = 0.05 * static_cast<double>(lPoint / lColumns);
        const double dOut = 0.1 * dUp + oRoughness(oRandom);
        oWall.AddPoint({1000.0 + 0.9 * dAlong + 0.4 * dOut, 2000.0 - 0.4 * dAlong + 0.9 * dOut, 100.0 + dUp});
    }
    return oWall;
}

/// The least-squares plane, then the distance of every point from it, as the plane's results list them.
void PlaneThroughPoints(benchmark::State& oState)
{
    const GMP::MultipointC oWall = MakeWall(oState.range());
    REP::REP_PlaneC oPlane;
    double dWorst = 0.0;
    for (auto oRound : oState) {
        if (!oPlane.Create(&oWall, false))
            oState.SkipWithError("no plane");
        dWorst = 0.0;
        for (int nPoint = 0; nPoint < oWall.GetPointCount(); ++nPoint) {
            double dDistance = 0.0;
            oPlane.GetClosestDistance(oWall.GetPoint(nPoint), dDistance, GMP::PlaneC::e3D);
            dWorst = std::max(dWorst, std::abs(dDistance));
        }
        benchmark::DoNotOptimize(dWorst);
    }
    // Five standard deviations of the roughness bound the worst of 100,000.
    if (dWorst > 0.03)
        oState.SkipWithError("the plane does not fit the wall");
    oState.SetComplexityN(oState.range());
}
BENCHMARK(PlaneThroughPoints)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
