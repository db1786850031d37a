// The reference plane's least-squares fit and the distances of its points, beside its floor: one pass of sums, a 3×3
// eigenvector and one pass of distances over a plain array of coordinates.

#include "PlaneFloor.hpp"
#include "REP_Math.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

/// A wall facing east-north-east, leaning back by 1 in 10, measured 5 mm rough on a grid of 5 cm.
std::vector<BEN::SpacePointT> MakeWall(std::int64_t lPoints)
{
    std::mt19937 oRandom(11);
    std::normal_distribution<double> oRoughness(0.0, 0.005);
    std::vector<BEN::SpacePointT> aadWall;
    const auto lColumns = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(lPoints))));
    for (std::int64_t lPoint = 0; lPoint < lPoints; ++lPoint) {
        const double dAlong = 0.05 * static_cast<double>(lPoint % lColumns);
        const double dUp = 0.05 * static_cast<double>(lPoint / lColumns);
        const double dOut = 0.1 * dUp + oRoughness(oRandom);
        aadWall.push_back({1000.0 + 0.9 * dAlong + 0.4 * dOut, 2000.0 - 0.4 * dAlong + 0.9 * dOut, 100.0 + dUp});
    }
    return aadWall;
}

GMP::MultipointC ToMultipoint(const std::vector<BEN::SpacePointT>& aadPoints)
{
    GMP::MultipointC oPoints;
    for (const BEN::SpacePointT& adPoint : aadPoints)
        oPoints.AddPoint({adPoint[0], adPoint[1], adPoint[2]});
    return oPoints;
}

/// The plane's fit, then the worst distance of its points from it, walked as the plane's statistics walk them.
double FitAndMeasure(const GMP::MultipointC& oWall, REP::REP_PlaneC& oPlane)
{
    if (!oPlane.Create(&oWall, false))
        return -1.0;
    double dWorst = 0.0;
    oWall.VisitEnabledCoords(
        [&](const GMP::CoordC& oCoord) { dWorst = std::max(dWorst, std::abs(oPlane.GetSignedDistance(oCoord))); });
    return dWorst;
}

/// Whether ours and the floor give the same plane (the normal up to its sign) and the same worst distance.
bool IsTheFloors(const REP::REP_PlaneC& oPlane, double dWorst, const BEN::FloorPlaneC& oFloor)
{
    constexpr double SAME = 1e-9;
    GMP::Vector3DC oNormal;
    if (oPlane.QueryNormal(oNormal) != GMP::GMP_OK)
        return false;
    const double dAlong =
        oNormal.dX * oFloor.adNormal[0] + oNormal.dY * oFloor.adNormal[1] + oNormal.dZ * oFloor.adNormal[2];
    const GMP::Point3DC& oCentre = oPlane.GetPlanePoint();
    return std::abs(std::abs(dAlong) - 1.0) < SAME && std::abs(oCentre.GetX() - oFloor.adCentre[0]) < SAME &&
           std::abs(oCentre.GetY() - oFloor.adCentre[1]) < SAME &&
           std::abs(oCentre.GetZ() - oFloor.adCentre[2]) < SAME && std::abs(dWorst - oFloor.dWorst) < SAME;
}

/// The least-squares plane, then the distance of every point from it, as the plane's results list them.
void PlaneThroughPoints(benchmark::State& oState)
{
    const std::vector<BEN::SpacePointT> aadWall = MakeWall(oState.range());
    const GMP::MultipointC oWall = ToMultipoint(aadWall);
    REP::REP_PlaneC oPlane;
    double dWorst = FitAndMeasure(oWall, oPlane);
    if (!IsTheFloors(oPlane, dWorst, BEN::FitPlaneAndMeasure(aadWall)))
        oState.SkipWithError("the plane differs from the floor's");
    for (auto oRound : oState) {
        dWorst = FitAndMeasure(oWall, oPlane);
        benchmark::DoNotOptimize(dWorst);
    }
    // Five standard deviations of the roughness bound the worst of 100,000.
    if (dWorst < 0.0 || dWorst > 0.03)
        oState.SkipWithError("the plane does not fit the wall");
    oState.SetComplexityN(oState.range());
}

void FloorPlaneThroughPoints(benchmark::State& oState)
{
    const std::vector<BEN::SpacePointT> aadWall = MakeWall(oState.range());
    for (auto oRound : oState)
        benchmark::DoNotOptimize(BEN::FitPlaneAndMeasure(aadWall).dWorst);
    oState.SetComplexityN(oState.range());
}

void AtFourSizes(benchmark::internal::Benchmark* poBenchmark)
{
    poBenchmark->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(PlaneThroughPoints)->Apply(AtFourSizes);
BENCHMARK(FloorPlaneThroughPoints)->Apply(AtFourSizes);

} // namespace
