#include "TRI_Triangulation.hpp"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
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

using KernelT = CGAL::Exact_predicates_inexact_constructions_kernel;
using PeerT = CGAL::Delaunay_triangulation_2<KernelT>;

/// A fingerprint of a set of triangles, whatever their order and the order of their corners: the count, and the sum
/// of a well mixed function of each triangle's corners. It needs no copy of the triangles, which would raise the
/// program's peak of memory that CutAndMeasure reports.
struct TriangleSumC {
    std::uint64_t ullCount = 0;
    std::uint64_t ullSum = 0;

    void Add(std::array<std::pair<double, double>, 3> aCorners)
    {
        std::ranges::sort(aCorners);
        std::uint64_t ullHash = 0;
        for (const auto& [dX, dY] : aCorners) {
            for (const double dCoordinate : {dX, dY}) {
                ullHash = (ullHash ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(dCoordinate))) *
                          0x9E3779B97F4A7C15ull;
                ullHash ^= ullHash >> 29;
            }
        }
        ++ullCount;
        ullSum += ullHash;
    }
    bool operator==(const TriangleSumC&) const = default;
};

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

TriangleSumC GetTriangleSum(const PeerT& oTriangulation)
{
    TriangleSumC oSum;
    for (auto itFace = oTriangulation.finite_faces_begin(); itFace != oTriangulation.finite_faces_end(); ++itFace) {
        std::array<std::pair<double, double>, 3> aCorners;
        for (int nCorner = 0; nCorner < 3; ++nCorner) {
            const KernelT::Point_2& oPoint = itFace->vertex(nCorner)->point();
            aCorners[nCorner] = {oPoint.x(), oPoint.y()};
        }
        oSum.Add(aCorners);
    }
    return oSum;
}

/// In steps, as ours works: whole numbers, exact in the peer's predicates too.
std::vector<KernelT::Point_2> ToPoints(const std::vector<TRI::NodeC>& oNodes)
{
    std::vector<KernelT::Point_2> oPoints;
    for (const TRI::NodeC& oNode : oNodes)
        oPoints.emplace_back(oNode.GetStepsX(), oNode.GetStepsY());
    return oPoints;
}

/// Both make the same triangles, checked before the runs: the comparison is of the same work.
void Delaunay(benchmark::State& oState)
{
    const std::vector<TRI::NodeC> oNodes = MakeRandomSite(oState.range());
    const std::vector<KernelT::Point_2> oPoints = ToPoints(oNodes);
    // One after the other, so that the two triangulations are never held at once.
    const TriangleSumC oOurs = GetTriangleSum(TRI::DelaunayC(oNodes));
    if (oOurs != GetTriangleSum(PeerT(oPoints.begin(), oPoints.end())))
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
    const std::vector<KernelT::Point_2> oPoints = ToPoints(MakeRandomSite(oState.range()));
    for (auto _ : oState)
        benchmark::DoNotOptimize(PeerT(oPoints.begin(), oPoints.end()).dimension());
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
