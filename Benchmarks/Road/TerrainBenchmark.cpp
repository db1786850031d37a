// The height at random places of a million triangles, beside CGAL locating them in the same triangulation.

#include "GMP_TerrainModel.hpp"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_hierarchy_2.h>
#include <benchmark/benchmark.h>

#include <random>

namespace {

using KernelT = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexT = CGAL::Triangulation_hierarchy_vertex_base_2<CGAL::Triangulation_vertex_base_2<KernelT>>;
using HierarchyT = CGAL::Triangulation_hierarchy_2<
    CGAL::Delaunay_triangulation_2<KernelT, CGAL::Triangulation_data_structure_2<VertexT>>>;

// The points spread evenly over a square of 2 km, and a given seed repeats them.
std::vector<KernelT::Point_2> Scatter(std::size_t ulCount, unsigned unSeed)
{
    std::mt19937 oRandom(unSeed);
    std::uniform_real_distribution<double> oMetres(0.0, 2000.0);
    std::vector<KernelT::Point_2> aoPoints;
    while (aoPoints.size() < ulCount) {
        // The east has a statement of its own because C++ leaves open the order of two draws
        // within one argument list.
        const double dEast = 21530000.0 + oMetres(oRandom);
        aoPoints.emplace_back(dEast, 6782000.0 + oMetres(oRandom));
    }
    return aoPoints;
}

struct GroundC {
    HierarchyT oHierarchy;
    GMP::TerrainModelC oModel;
    // Seed 2 keeps these 262,144 places apart from the vertices, which come from seed 1.
    std::vector<KernelT::Point_2> aoQueries = Scatter(1 << 18, 2);

    GroundC()
    {
        // A Delaunay triangulation of n points has nearly 2n triangles, hence about a million
        // here.
        const std::vector<KernelT::Point_2> aoPoints = Scatter(500020, 1);
        oHierarchy.insert(aoPoints.begin(), aoPoints.end());
        for (const auto& itFace : oHierarchy.finite_face_handles()) {
            GMP::TriangleC oTriangle;
            for (int n = 0; n < 3; ++n) {
                const KernelT::Point_2& oCorner = itFace->vertex(n)->point();
                oTriangle.aoCorners[n] = {oCorner.x(), oCorner.y(), std::sin(oCorner.x() / 50.0)};
            }
            oModel.AddTriangle(oTriangle);
        }
    }

    static const GroundC& Get()
    {
        // Built at the first call and then shared, so the benchmarks do not triangulate again.
        static const GroundC oGround;
        return oGround;
    }
};

/// The first query of a model, which builds its tree.
void TerrainIndex(benchmark::State& oState)
{
    for (auto _ : oState) {
        oState.PauseTiming();
        GMP::TerrainModelC oModel = GroundC::Get().oModel;
        // The added duplicate changes the copy, so the timed query is the first since a change
        // even if the shared model has been queried before.
        oModel.AddTriangle(oModel.GetTriangles().front());
        oState.ResumeTiming();
        benchmark::DoNotOptimize(oModel.GetHeight(0.0, 0.0));
    }
}

void TerrainHeight(benchmark::State& oState)
{
    const GroundC& oGround = GroundC::Get();
    // This query comes before the loop, so that building the tree is not timed with the heights.
    oGround.oModel.GetHeight(0.0, 0.0);
    std::size_t ulNext = 0;
    for (auto _ : oState) {
        const KernelT::Point_2& oQuery = oGround.aoQueries[ulNext++ % oGround.aoQueries.size()];
        benchmark::DoNotOptimize(oGround.oModel.GetHeight(oQuery.x(), oQuery.y()));
    }
}

void TerrainLocateCgal(benchmark::State& oState)
{
    const GroundC& oGround = GroundC::Get();
    std::size_t ulNext = 0;
    // This finds the face only; TerrainHeight also works out a height.
    for (auto _ : oState)
        benchmark::DoNotOptimize(oGround.oHierarchy.locate(oGround.aoQueries[ulNext++ % oGround.aoQueries.size()]));
}

// One iteration is enough, since each one copies a million triangles while the clock is paused.
BENCHMARK(TerrainIndex)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TerrainHeight)->Unit(benchmark::kMicrosecond);
BENCHMARK(TerrainLocateCgal)->Unit(benchmark::kMicrosecond);

} // namespace
