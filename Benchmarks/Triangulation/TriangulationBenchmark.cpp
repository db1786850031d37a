#include "TRI_Triangulation.hpp"

#include "CgalPeer.hpp"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>

namespace {

constexpr double EAST = 500000.0;
constexpr double NORTH = 5000000.0;
constexpr double SIZE = 2000.0;

std::vector<TRI::NodeC> MakeRandomSite(std::int64_t lCount)
{
    std::mt19937 oRandom(1);
    std::uniform_real_distribution<double> oOffset(0.0, SIZE);
    std::vector<TRI::NodeC> oNodes;
    while (std::ssize(oNodes) < lCount)
        oNodes.emplace_back(EAST + TRI::Round(oOffset(oRandom), 0.001), NORTH + TRI::Round(oOffset(oRandom), 0.001),
                            100.0);
    return oNodes;
}

using BEN::TriangleSumC;

TriangleSumC GetTriangleSum(const TRI::TriangulationC& oTriangulation)
{
    TriangleSumC oSum;
    for (const TRI::TrigC& oTrig : oTriangulation.GetTrigs()) {
        std::array<std::pair<double, double>, 3> aCorners;
        for (int nCorner = 0; nCorner < 3; ++nCorner) {
            const TRI::NodeC& oNode = oTriangulation.GetNodes()[oTrig.oNodes[nCorner]];
            aCorners[nCorner] = {oNode.GetStepsX(), oNode.GetStepsY()};
        }
        oSum.Add(aCorners);
    }
    return oSum;
}

/// In steps, as ours works: whole numbers, exact in the peer's predicates too.
std::vector<std::pair<double, double>> ToPoints(const std::vector<TRI::NodeC>& oNodes)
{
    std::vector<std::pair<double, double>> aoPoints;
    for (const TRI::NodeC& oNode : oNodes)
        aoPoints.emplace_back(oNode.GetStepsX(), oNode.GetStepsY());
    return aoPoints;
}

/// Both make the same triangles, checked before the runs: the comparison is of the same work.
void Delaunay(benchmark::State& oState)
{
    const std::vector<TRI::NodeC> oNodes = MakeRandomSite(oState.range());
    // One after the other, so that the two triangulations are never held at once.
    const TriangleSumC oOurs = GetTriangleSum(TRI::DelaunayC(oNodes));
    if (oOurs != BEN::CgalSiteC(ToPoints(oNodes)).GetTriangleSum())
        oState.SkipWithError("the triangles differ from CGAL's");
    for (auto _ : oState)
        benchmark::DoNotOptimize(TRI::DelaunayC(oNodes).GetNumberOfTrigs());
}

/// All that the application does for a surface, with a notch in the boundary that takes half of the points.
void CutAndMeasure(benchmark::State& oState)
{
    const std::vector<TRI::NodeC> oRing{{EAST, NORTH, 100.0},
                                        {EAST + SIZE, NORTH, 100.0},
                                        {EAST + SIZE, NORTH + SIZE, 100.0},
                                        {EAST + SIZE / 2, NORTH + 1.0, 100.0},
                                        {EAST, NORTH + SIZE, 100.0}};
    std::vector<TRI::NodeC> oNodes = MakeRandomSite(oState.range());
    oNodes.insert(oNodes.end(), oRing.begin(), oRing.end());
    for (auto _ : oState) {
        TRI::ConstrainedC oSurface{TRI::DelaunayC(oNodes)};
        oState.counters["Outside"] = static_cast<double>(oSurface.InsertBoundary(oRing).size());
        benchmark::DoNotOptimize(oSurface.GetStatistics().dVolumeAtZero + oSurface.GetStockpileVolume());
    }
    rusage oUsage{};
    getrusage(RUSAGE_SELF, &oUsage);
    oState.counters["PeakMB"] = static_cast<double>(oUsage.ru_maxrss) / 1024.0;
}

void CgalDelaunay(benchmark::State& oState)
{
    const BEN::CgalSiteC oPeer(ToPoints(MakeRandomSite(oState.range())));
    for (auto _ : oState)
        benchmark::DoNotOptimize(oPeer.Triangulate());
}

/// Of five runs the least CPU time counts, since on a shared machine the others are slowed by what else runs.
void AtThreeSizes(benchmark::internal::Benchmark* poBenchmark)
{
    poBenchmark->RangeMultiplier(10)
        ->Range(10'000, 1'000'000)
        ->Repetitions(5)
        ->ComputeStatistics("least", [](const std::vector<double>& adTimes) { return std::ranges::min(adTimes); })
        ->DisplayAggregatesOnly()
        ->Unit(benchmark::kMillisecond);
}

// The peak of memory only grows, so the largest surface is cut before anything else is as large.
BENCHMARK(CutAndMeasure)->Apply(AtThreeSizes);
BENCHMARK(Delaunay)->Apply(AtThreeSizes);
BENCHMARK(CgalDelaunay)->Apply(AtThreeSizes);

} // namespace
