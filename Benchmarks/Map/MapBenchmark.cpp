#include "BEN_SiteJobs.hpp"
#include "GMP_Line.hpp"
#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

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
        Open();
    }
    ~SiteC() { Close(); }

    static QAF::MapDialogC& GetMap() { return *s_poMap; }
    /// As a front end draws it: a list's rows round its selection too, as many as the console shows.
    static void DrawFrame()
    {
        constexpr int SHOWN_ROWS = 40;
        const GUI::ScreenC oScreen = GUI::DesktopC::Instance().BuildScreen();
        for (const GUI::ScreenControlC& oCtrl : oScreen.oControls) {
            const GUI::ScreenListC& oList = oCtrl.oList;
            if (oCtrl.eKind != GUI::ScreenControlC::CK_List || oList.nCount == 0)
                continue;
            const int nFirst = std::clamp(oList.nSelected - SHOWN_ROWS / 2, 0, std::max(0, oList.nCount - SHOWN_ROWS));
            benchmark::DoNotOptimize(oList.fnFetchRows(nFirst, std::min(oList.nCount, SHOWN_ROWS)));
        }
        benchmark::DoNotOptimize(oScreen);
    }

    static void Open()
    {
        auto poController = std::make_unique<GUI::ControllerC>();
        s_poMap = &poController->MakeDialog<QAF::MapDialogC>(0);
        s_poMap->MakeLayer<QAF::DbPointLayerC>(1, QAF::GetMeasJob());
        s_poMap->MakeLayer<QAF::DbLineLayerC>(2, QAF::GetMeasJob());
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        GUI::DesktopC::Instance().Settle();
    }
    static void Close() { GUI::DesktopC::Instance().Shutdown(); }

    static void AddPoint(std::int64_t lNumber, double dEast, double dNorth)
    {
        QAF::GetMeasJob().Add(ODM::DbPointC{.strName = "P" + std::to_string(lNumber),
                                            .oPosition = SDI::PositionC::FromEastNorth(dEast, dNorth, 100.0)});
    }

private:
    static inline QAF::MapDialogC* s_poMap = nullptr;

    TST::DataDirectoryC m_oData;
    QAF::PlatformC m_oPlatform;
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

/// Of the whole program, in MB.
double GetResidentMegabytes()
{
    std::ifstream oStatus("/proc/self/statm");
    double dPages = 0;
    oStatus >> dPages >> dPages;
    return dPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The home map opened anew, fitted to the whole job, up to its first frame. Between two openings a point is stored,
/// so that nothing is kept from the last.
void FirstFrame(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    const double dBefore = GetResidentMegabytes();
    double dMost = 0;
    std::int64_t lStored = 0;
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        SiteC::AddPoint(oState.range() + ++lStored, 0.0, 0.0);
        oState.ResumeTiming();
        SiteC::Open();
        SiteC::DrawFrame();
        dMost = std::max(dMost, GetResidentMegabytes() - dBefore);
    }
    oState.counters["HeldMB"] = dMost;
}

/// The same, with the job as it was at the last opening.
void FrameOfReopenedMap(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    SiteC::DrawFrame();
    const std::uint64_t ulStatements = ODM::GetStatementCount();
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        oState.ResumeTiming();
        SiteC::Open();
        SiteC::DrawFrame();
    }
    oState.counters["JobReads"] = static_cast<double>(ODM::GetStatementCount() - ulStatements);
}

QAF::DataManagementControllerC& OpenPointList()
{
    auto poList = std::make_unique<QAF::DataManagementControllerC>(QAF::GetMeasJob());
    QAF::DataManagementControllerC& oList = *poList;
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poList)));
    GUI::DesktopC::Instance().Settle();
    SiteC::DrawFrame();
    return oList;
}

/// The job's point list with its map page, opened on the whole job, up to its first screen. With a second argument of
/// 1 a point is stored between two openings, so that the list is read anew; with 0 the job is as it was.
void FirstScreenOfPointList(benchmark::State& oState)
{
    const SiteC oSite(oState.range(0));
    if (oState.range(1) == 0) {
        SiteC::Close();
        OpenPointList();
    }
    const double dBefore = GetResidentMegabytes();
    double dMost = 0;
    std::int64_t lStored = 0;
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        if (oState.range(1) != 0)
            SiteC::AddPoint(oState.range(0) + ++lStored, 0.0, 0.0);
        oState.ResumeTiming();
        OpenPointList();
        dMost = std::max(dMost, GetResidentMegabytes() - dBefore);
    }
    oState.counters["HeldMB"] = dMost;
}

/// The same list on its first screen, then the row in the middle of the list selected and drawn: the rows between are
/// read on the way, a page at a time. The first argument is the order.
void MiddleOfPointList(benchmark::State& oState)
{
    const SiteC oSite(oState.range(1));
    SiteC::Close();
    QAF::DMPointFilterSettingC::SetCurrent({.eOrder = static_cast<ODM::PointOrderT>(oState.range(0))});
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        SiteC::AddPoint(oState.range(1) + oState.iterations(), 0.0, 0.0);
        QAF::PointListIteratorC& oPoints = OpenPointList().GetIterator();
        oState.ResumeTiming();
        oPoints.MoveTo(oPoints.GetItemCount() / 2);
        SiteC::DrawFrame();
    }
    QAF::DMPointFilterSettingC::SetCurrent({});
}

/// The list opened with a filter of the surveyor's that the job does not count as it is written: its count is a pass.
void FirstScreenOfFilteredPointList(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    QAF::DMPointFilterSettingC::SetCurrent({.eKind = QAF::DMPointFilterSettingC::FK_Class, .eClass = ODM::PC_Control});
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        SiteC::AddPoint(oState.range() + oState.iterations(), 0.0, 0.0);
        oState.ResumeTiming();
        OpenPointList();
    }
    QAF::DMPointFilterSettingC::SetCurrent({});
}

/// The same list on its first screen, then its map page shown, which draws the points that the list holds.
void MapPageOfPointList(benchmark::State& oState)
{
    const SiteC oSite(oState.range());
    SiteC::Close();
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        SiteC::AddPoint(oState.range() + oState.iterations(), 0.0, 0.0);
        QAF::DataManagementControllerC& oList = OpenPointList();
        oState.ResumeTiming();
        oList.SetActivePage(1);
        SiteC::DrawFrame();
    }
}

/// Points opened on a site job of the kept size, made as the third argument says (`BEN::SiteJobT`); between two rounds
/// a point is stored, so that the list is read anew. Each round types the name of a point at the share of the list
/// given as a percentage, another each time, into the list's search, up to the screen that shows it selected.
void SearchInPoints(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    if (!BEN::TakeSiteJob(oState.range(0), static_cast<BEN::SiteJobT>(oState.range(2))))
        return oState.SkipWithError("The job cannot be opened.");
    std::int64_t lStored = 0;
    double dMost = 0;
    const auto fnList = [] {
        const GUI::ScreenC oScreen = GUI::DesktopC::Instance().BuildScreen();
        return *std::ranges::find(oScreen.oControls, GUI::ScreenControlC::CK_List, &GUI::ScreenControlC::eKind);
    };
    for (auto _ : oState) {
        oState.PauseTiming();
        SiteC::Close();
        BEN::AddPoints(QAF::GetMeasJob(), oState.range(0) + ++lStored, 1);
        OpenPointList();
        const int nList = fnList().nHandle;
        // Another point each round, a few before the last.
        const std::string strName = BEN::GetPointAt(oState.range(0), static_cast<double>(oState.range(1)) / 100.0 -
                                                                         static_cast<double>(lStored) / 1e5);
        oState.ResumeTiming();
        const auto oStart = std::chrono::steady_clock::now();
        GUI::DesktopC::Instance().Deliver({GUI::InputC::IK_Search, nList, 0, strName});
        GUI::DesktopC::Instance().Settle();
        SiteC::DrawFrame();
        dMost = std::max(dMost,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count());
        oState.PauseTiming();
        if (fnList().oList.nSelected + 1 != std::stoll(strName.substr(1)))
            oState.SkipWithError("The point found is not the one typed.");
        oState.ResumeTiming();
    }
    // The first round of a job's session counts where the others find it counted.
    oState.counters["MostMs"] = dMost;
    SiteC::Close();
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
BENCHMARK(FirstFrame)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfReopenedMap)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstScreenOfPointList)
    ->ArgsProduct({{1'000, 10'000, 100'000, 1'000'000}, {1}})
    ->Args({1'000'000, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MiddleOfPointList)
    ->ArgsProduct({{ODM::PO_OldestFirst, ODM::PO_Name}, {10'000, 100'000, 1'000'000}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstScreenOfFilteredPointList)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MapPageOfPointList)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchInPoints)
    ->ArgsProduct({{1'000'000, 3'000'000}, {1, 50, 100}, {BEN::SJ_Imported, BEN::SJ_Staked}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ManyLines)->Unit(benchmark::kMillisecond);

} // namespace
