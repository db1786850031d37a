#include "GMP_Line.hpp"
#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

namespace {

/// A map on show, of a job whose points lie on a square grid of 10 m round the origin.
class SiteC {
public:
    explicit SiteC(std::int64_t lPoints)
    {
        const auto lSide = static_cast<std::int64_t>(std::ceil(std::sqrt(lPoints)));
        ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
        for (std::int64_t lPoint = 0; lPoint < lPoints; ++lPoint)
            AddPoint(lPoint, 10.0 * (lPoint % lSide - lSide / 2), 10.0 * (lPoint / lSide - lSide / 2));
        oTransaction.Commit();

        auto poController = std::make_unique<GUI::ControllerC>();
        m_poMap = &poController->MakeDialog<QAF::MapDialogC>(0);
        m_poMap->MakeLayer<QAF::DbPointLayerC>(1, QAF::GetMeasJob());
        m_poMap->MakeLayer<QAF::DbLineLayerC>(2, QAF::GetMeasJob());
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        GUI::DesktopC::Instance().Settle();
    }
    ~SiteC() { GUI::DesktopC::Instance().Shutdown(); }

    QAF::MapDialogC& GetMap() const { return *m_poMap; }
    static void DrawFrame() { benchmark::DoNotOptimize(GUI::DesktopC::Instance().BuildScreen()); }

private:
    static void AddPoint(std::int64_t lNumber, double dEast, double dNorth)
    {
        QAF::GetMeasJob().Add(ODM::DbPointC{.strName = "P" + std::to_string(lNumber),
                                            .oPosition = SDI::PositionC::FromEastNorth(dEast, dNorth, 100.0)});
    }

    TST::DataDirectoryC m_oData;
    QAF::PlatformC m_oPlatform;
    QAF::MapDialogC* m_poMap;
};

/// A new position and the frame that shows it, 150 m across.
void FrameAtSiteScale(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    auto& oTrack = oSite.GetMap().MakeLayer<QAF::TrackLayerC>(3);
    oSite.GetMap().SetViewExtents({{-75.0, -30.0}, {75.0, 30.0}});
    SiteC::DrawFrame();
    const std::uint64_t ulStatements = ODM::GetStatementCount();
    int nStep = 0;
    for (auto _ : oState) {
        oTrack.SetTrackingObject(0, GMP::Point3DC(++nStep % 50, 3.0), RSC::PIC_Reflector);
        SiteC::DrawFrame();
    }
    oState.counters["JobReads"] = static_cast<double>(ODM::GetStatementCount() - ulStatements);
}

void FrameOfWholeJob(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    SiteC::DrawFrame();
    for (auto _ : oState)
        SiteC::DrawFrame();
}

void FirstFrame(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    for (auto _ : oState) {
        oSite.GetMap().MakeLayer<QAF::DbPointLayerC>(1, QAF::GetMeasJob());
        SiteC::DrawFrame();
    }
}

/// The lines of a triangulation of 100,000 points, added and drawn.
void ManyLines(benchmark::State& oState)
{
    const SiteC oSite(0);
    for (auto _ : oState) {
        auto& oLayer = oSite.GetMap().MakeLayer<QAF::GraphicsLayerC>(3);
        for (int nLine = 0; nLine < 300'000; ++nLine)
            oLayer.AddCurve(0, QAF::MC_Fix,
                            GMP::LineC({nLine / 3 % 316 * 2.0, nLine / 3 / 316 * 2.0}, nLine % 3 * 0.8, 2.0));
        SiteC::DrawFrame();
    }
}

BENCHMARK(FrameAtSiteScale)->Arg(1'000)->Arg(100'000)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfWholeJob)->Arg(100'000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ManyLines)->Unit(benchmark::kMillisecond);

} // namespace
