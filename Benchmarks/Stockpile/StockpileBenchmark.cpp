#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Transaction.hpp"
#include "Start/QAF_Platform.hpp"
#include "Surfaces/SUV_SurfaceManager.hpp"
#include "Surfaces/SUV_TriangulationEngine.hpp"
#include "Surfaces/SUV_Volume.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// Measured points on a square grid of 1 m, heaped as a cone 10 m high.
std::vector<ODM::PointRefC> AddPile(std::int64_t lPoints)
{
    const auto lSide = static_cast<std::int64_t>(std::ceil(std::sqrt(lPoints)));
    std::vector<ODM::PointRefC> aoPoints;
    ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
    for (std::int64_t lPoint = 0; lPoint < lPoints; ++lPoint) {
        const double dEast = static_cast<double>(lPoint % lSide - lSide / 2);
        const double dNorth = static_cast<double>(lPoint / lSide - lSide / 2);
        const double dHeight = 100.0 + std::max(0.0, 10.0 - std::hypot(dEast, dNorth) * 20.0 / lSide);
        aoPoints.push_back(QAF::GetMeasJob().Add(
            ODM::DbPointC{.strName = "P" + std::to_string(lPoint),
                          .oPosition = SDI::PositionC::FromEastNorth(1000.0 + dEast, 2000.0 + dNorth, dHeight),
                          .eClass = ODM::PC_Measured}));
    }
    oTransaction.Commit();
    return aoPoints;
}

/// What "Add all", the boundary from the hull, the triangulation and the volume of a stockpile cost, from the points
/// in the job to the stored volume.
void Stockpile(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const std::vector<ODM::PointRefC> aoPoints = AddPile(oState.range());
    for (auto _ : oState) {
        SUV::SurfaceManagerC oSurfaces;
        oSurfaces.LoadSurfaces(QAF::GetMeasJob());
        oSurfaces.AddSurface("Pile", "1.0.0", SUV::TriangulationEngineC::GetEngineVersion());
        SUV::SurfaceC& oSurface = *oSurfaces.GetCurrentSurface();
        if (oSurface.AddSurfacePoints(aoPoints).nAdded != oState.range())
            oState.SkipWithError("not all points were added");
        SUV::TriangulationEngineC oEngine;
        SUV::VolumeC oVolume;
        if (!SUV::TriangulationEngineC::SetBoundaryFromHull(oSurface) || !oEngine.TriangulateSurface(oSurface) ||
            !oEngine.ComputeVolume(oSurface, oVolume))
            oState.SkipWithError("no volume");
        oState.counters["Volume"] = oVolume.oResults.dVolumeTotal;
    }
    GUI::DesktopC::Instance().Shutdown();
}

// Each run is one surface: the next would add the points to a job that has a surface already.
BENCHMARK(Stockpile)->Arg(10'000)->Arg(100'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
