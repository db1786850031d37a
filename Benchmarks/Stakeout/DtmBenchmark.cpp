// Stake DTM on a surface of a real site's size, imported from LandXML as a surveyor imports it: from Continue to the
// stake page, and from the first Distance to its cut or fill, each time with a new stakeout. "HeldMB" is the most that
// the stakeout's own memory rose by, from before Continue to after the Distance; "MappedMB" that of the pages of the
// job's file that the system maps for reading, and may drop.
#include "BEN_KeptJobs.hpp"
#include "GUI_Application.hpp"
#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "STO_TpsStakeoutController.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"
#include "UTL_Clock.hpp"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

/// From /proc/self/status, in MB: "RssAnon:" is the memory of the program's own, not that of mapped files.
double GetMegabytes(std::string_view strField)
{
    std::ifstream oStatus("/proc/self/status");
    for (std::string strLine; std::getline(oStatus, strLine);) {
        if (strLine.starts_with(strField))
            return std::stod(strLine.substr(strField.size())) / 1024.0;
    }
    return 0.0;
}

class TerrainSiteC {
public:
    explicit TerrainSiteC(std::int64_t lPoints)
    {
        UTL::ClockC::MakeVirtual();
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps);
        SDI::SimulatedSiteC::Instance().Reset();
        SDI::SimulatedSiteC::Instance().SetStation(600010, 5200010, 400, 1.5);
        BEN::GetKeptJob("surface-" + std::to_string(lPoints), ODM::DbJobC::JSK_Terrain, &BEN::WriteSurface, lPoints);
        const std::vector<ODM::DbDatabaseInfoC> aoJobs =
            ODM::DbConnectionC(CPI::MD_Local).List(ODM::DbJobC::JSK_Terrain);
        if (aoJobs.empty() ||
            !QAF::AppSystemInfoC::Instance()->SetDatabase(aoJobs.front(), QAF::AppSystemInfoC::JM_DtmJob))
            throw std::runtime_error("The terrain job cannot be opened.");
    }

    /// What Continue starts on the first page: the stakeout of the terrain alone.
    STO::StakeoutModelC& Continue()
    {
        auto poController = std::make_unique<STO::TPS::TpsStakeoutControllerC>();
        STO::StakeoutModelC& oModel = poController->GetStakeModel();
        oModel.GetConfigModel().Set(&STO::SettingsC::eDtmMode, STO::DTM_Only);
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Settle();
        return oModel;
    }

    /// From the key to the screen that shows what the measurement gave.
    static void PressDistance()
    {
        GUI::DesktopC::Instance().Deliver({.eKind = GUI::InputC::IK_FunctionKey, .nIndex = GUI::FK_F1});
        UTL::EventQueueC::Advance(500);
        Settle();
    }

    static void Settle()
    {
        GUI::DesktopC& oDesktop = GUI::DesktopC::Instance();
        oDesktop.Settle();
        benchmark::DoNotOptimize(oDesktop.BuildScreen());
    }

    static void Close() { GUI::DesktopC::Instance().Shutdown(); }

private:
    TST::DataDirectoryC m_oData;
    QAF::PlatformC m_oPlatform;
};

void Continue(benchmark::State& oState)
{
    TerrainSiteC oSite(oState.range());
    for (auto _ : oState) {
        oSite.Continue();
        oState.PauseTiming();
        TerrainSiteC::Close();
        oState.ResumeTiming();
    }
}

void FirstDistance(benchmark::State& oState)
{
    TerrainSiteC oSite(oState.range());
    double dMost = 0;
    double dMapped = 0;
    int nPlace = 0;
    for (auto _ : oState) {
        oState.PauseTiming();
        const double dBefore = GetMegabytes("RssAnon:");
        const double dMappedBefore = GetMegabytes("RssFile:");
        const STO::StakeoutModelC& oModel = oSite.Continue();
        // Each round somewhere else on the surface.
        ++nPlace;
        SDI::SimulatedSiteC::Instance().SetPole(600100 + 37.3 * (nPlace % 20), 5200100 + 41.9 * (nPlace % 17), 401);
        oState.ResumeTiming();
        TerrainSiteC::PressDistance();
        oState.PauseTiming();
        if (!oModel.GetStakePt().HasHeight())
            oState.SkipWithError("The pole is not on the terrain.");
        dMost = std::max(dMost, GetMegabytes("RssAnon:") - dBefore);
        dMapped = std::max(dMapped, GetMegabytes("RssFile:") - dMappedBefore);
        TerrainSiteC::Close();
        oState.ResumeTiming();
    }
    oState.counters["HeldMB"] = dMost;
    oState.counters["MappedMB"] = dMapped;
}

BENCHMARK(Continue)->Arg(1'000'000)->Arg(4'000'000)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstDistance)->Arg(1'000'000)->Arg(4'000'000)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
