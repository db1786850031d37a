#include "GUI_Application.hpp"
#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Transaction.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "STO_GpsStakeoutController.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"
#include "UTL_Clock.hpp"

#include <benchmark/benchmark.h>

namespace {

/// A square grid of 1 m, from the station on.
void AddDesignPoints(std::int64_t lPoints)
{
    const auto lSide = static_cast<std::int64_t>(std::ceil(std::sqrt(lPoints)));
    ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
    for (std::int64_t lPoint = 0; lPoint < lPoints; ++lPoint)
        QAF::GetMeasJob().Add(ODM::DbPointC{
            .strName = "P" + std::to_string(lPoint),
            .oPosition = SDI::PositionC::FromEastNorth(1000.0 + lPoint % lSide, 2000.0 + lPoint / lSide, 100.0)});
    oTransaction.Commit();
}

void PressF1()
{
    GUI::DesktopC& oDesktop = GUI::DesktopC::Instance();
    oDesktop.Deliver({.eKind = GUI::InputC::IK_FunctionKey, .nIndex = GUI::FK_F1});
    oDesktop.Settle();
    benchmark::DoNotOptimize(oDesktop.BuildScreen());
}

/// From the store key to the screen that shows the nearest point not yet staked. Design and measurements share a job.
void StoreAndGoToNearest(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    UTL::ClockC::MakeVirtual();
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    AddDesignPoints(oState.range());
    auto poController = std::make_unique<STO::GPS::GpsStakeoutControllerC>();
    const STO::StakeoutModelC& oModel = poController->GetStakeModel();
    oModel.GetConfigModel().Set(&STO::SettingsC::bNearestNextPt, true);
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
    GUI::DesktopC::Instance().Settle();

    for (auto oRound : oState) {
        oState.PauseTiming();
        const ODM::PointRefC oTarget = oModel.GetDesignPoint();
        SDI::SimulatedSiteC::Instance().SetPole(oModel.GetStakePt().dEast, oModel.GetStakePt().dNorth, 100.0);
        UTL::EventQueueC::Advance(500);
        PressF1();
        PressF1();
        oState.ResumeTiming();
        PressF1();
        if (oModel.GetDesignPoint() == oTarget)
            oState.SkipWithError("the target has not moved on");
    }
    GUI::DesktopC::Instance().Shutdown();
}
BENCHMARK(StoreAndGoToNearest)->Arg(1000)->Arg(100000)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
