// The home map of a measurement job of a real site's size, imported from LandXML as a surveyor imports it: from the
// menu's entry to the first frame of the map, fitted to all, the first time in a run. Between two rounds the platform
// is ended and started again, as the program is, so that nothing of the last round is kept but what the system keeps
// of the file.
#include "BEN_KeptJobs.hpp"
#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Start/QAF_Commands.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

namespace {

void FirstMapOfImportedJob(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    auto poPlatform = std::make_unique<QAF::PlatformC>();
    const std::int64_t lPoints = oState.range();
    BEN::GetKeptJob("points-" + std::to_string(lPoints), ODM::DbJobC::JSK_Survey, &BEN::WritePoints, lPoints);
    for (const ODM::DbDatabaseInfoC& oJob : ODM::DbConnectionC(CPI::MD_Local).List(ODM::DbJobC::JSK_Survey)) {
        if (oJob.strName == StringC("points-" + std::to_string(lPoints)))
            QAF::AppSystemInfoC::Instance()->SetDatabase(oJob, QAF::AppSystemInfoC::JM_MeasJob);
    }
    if (QAF::GetMeasJob().GetName() != StringC("points-" + std::to_string(lPoints)))
        return oState.SkipWithError("The job cannot be opened.");
    GUI::DesktopC& oDesktop = GUI::DesktopC::Instance();
    for (auto _ : oState) {
        oState.PauseTiming();
        oDesktop.Shutdown();
        poPlatform.reset();
        poPlatform = std::make_unique<QAF::PlatformC>();
        oState.ResumeTiming();
        if (!QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(QAF::CMD_MAP))
            return oState.SkipWithError("The map does not open.");
        oDesktop.Settle();
        const GUI::ScreenC oScreen = oDesktop.BuildScreen();
        benchmark::DoNotOptimize(oScreen);
    }
    oDesktop.Shutdown();
}
BENCHMARK(FirstMapOfImportedJob)
    ->Arg(1'000'000)
    ->Arg(3'000'000)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
