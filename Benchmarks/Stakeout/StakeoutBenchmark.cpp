#include "BEN_SiteJobs.hpp"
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

#include <chrono>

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

/// As a front end takes an input and draws the screen that answers it: a list's rows round its selection too, as many
/// as the console shows.
void Deliver(const GUI::InputC& oInput)
{
    constexpr int SHOWN_ROWS = 40;
    GUI::DesktopC& oDesktop = GUI::DesktopC::Instance();
    oDesktop.Deliver(oInput);
    oDesktop.Settle();
    const GUI::ScreenC oScreen = oDesktop.BuildScreen();
    for (const GUI::ScreenControlC& oCtrl : oScreen.oControls) {
        const GUI::ScreenListC& oList = oCtrl.oList;
        if (oCtrl.eKind != GUI::ScreenControlC::CK_List || oList.nCount == 0)
            continue;
        const int nFirst = std::clamp(oList.nSelected - SHOWN_ROWS / 2, 0, std::max(0, oList.nCount - SHOWN_ROWS));
        benchmark::DoNotOptimize(oList.fnFetchRows(nFirst, std::min(oList.nCount, SHOWN_ROWS)));
    }
    benchmark::DoNotOptimize(oScreen);
}

void PressF1()
{
    Deliver({.eKind = GUI::InputC::IK_FunctionKey, .nIndex = GUI::FK_F1});
}

/// The handle of the line of that label on the screen.
int FindLine(const std::string& strLabel)
{
    for (const GUI::ScreenControlC& oCtrl : GUI::DesktopC::Instance().BuildScreen().oControls)
        if (oCtrl.strLabel == strLabel)
            return oCtrl.nHandle;
    return -1;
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

/// Stake points with the GNSS receiver on a site job of the kept size, which is the measurement job and the data job.
class SiteStakeoutC {
public:
    /// The kept job of that many points, made as the benchmark's third argument says (`BEN::SiteJobT`).
    explicit SiteStakeoutC(const benchmark::State& oState)
    {
        UTL::ClockC::MakeVirtual();
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
        m_bTaken = BEN::TakeSiteJob(oState.range(0), static_cast<BEN::SiteJobT>(oState.range(2)));
        Start();
    }
    ~SiteStakeoutC() { GUI::DesktopC::Instance().Shutdown(); }

    const STO::StakeoutModelC& GetModel() const { return *m_poModel; }
    bool IsTaken() const { return m_bTaken; }

    /// Typed into the line Point ID.
    static void SetPointId(const std::string& strName)
    {
        Deliver({GUI::InputC::IK_SetValue, FindLine("Point ID"), 0, strName});
    }

private:
    void Start()
    {
        auto poController = std::make_unique<STO::GPS::GpsStakeoutControllerC>();
        m_poModel = &poController->GetStakeModel();
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        GUI::DesktopC::Instance().Settle();
    }

    TST::DataDirectoryC m_oData;
    QAF::PlatformC m_oPlatform;
    bool m_bTaken = false;
    const STO::StakeoutModelC* m_poModel = nullptr;
};

/// The longest of the rounds, in milliseconds: the first of a job's session, where the job's places are counted, is
/// among them.
class LongestC {
public:
    explicit LongestC(double& dMost) : m_dMost(dMost) {}
    ~LongestC()
    {
        const std::chrono::duration<double, std::milli> oTime = std::chrono::steady_clock::now() - m_oStart;
        m_dMost = std::max(m_dMost, oTime.count());
    }
    LongestC(const LongestC&) = delete;
    LongestC& operator=(const LongestC&) = delete;

private:
    double& m_dMost;
    std::chrono::steady_clock::time_point m_oStart = std::chrono::steady_clock::now();
};

/// The point at that share of the list, given as a percentage.
std::string GetNameAt(std::int64_t lPoints, std::int64_t lPercent)
{
    return BEN::GetPointAt(lPoints, static_cast<double>(lPercent) / 100.0);
}

/// From the store key to the screen that shows the next point of the list. Each round stakes the target taken in the
/// round before, from the point at the share of the list given as a percentage on.
void StoreAndGoToNext(benchmark::State& oState)
{
    const SiteStakeoutC oSite(oState);
    if (!oSite.IsTaken())
        return oState.SkipWithError("The job cannot be opened.");
    const STO::StakeoutModelC& oModel = oSite.GetModel();
    SiteStakeoutC::SetPointId(GetNameAt(oState.range(0), oState.range(1)));
    double dMost = 0;
    for (auto oRound : oState) {
        oState.PauseTiming();
        const ODM::PointRefC oTarget = oModel.GetDesignPoint();
        SDI::SimulatedSiteC::Instance().SetPole(oModel.GetStakePt().dEast, oModel.GetStakePt().dNorth, 100.0);
        UTL::EventQueueC::Advance(500);
        PressF1();
        PressF1();
        oState.ResumeTiming();
        {
            const LongestC oTime(dMost);
            PressF1();
        }
        if (oModel.GetDesignPoint() == oTarget && oState.range(1) != 100)
            oState.SkipWithError("the target has not moved on");
    }
    oState.counters["MostMs"] = dMost;
}

/// A name typed into Point ID, to the screen that stakes it: each round another point, about the share of the list
/// given as a percentage.
void SetPointId(benchmark::State& oState)
{
    SiteStakeoutC oSite(oState);
    if (!oSite.IsTaken())
        return oState.SkipWithError("The job cannot be opened.");
    std::int64_t lRound = 0;
    double dMost = 0;
    for (auto oRound : oState) {
        // Another point each round, a few before the last.
        const std::string strName = BEN::GetPointAt(oState.range(0), static_cast<double>(oState.range(1)) / 100.0 -
                                                                         static_cast<double>(++lRound) / 1e5);
        {
            const LongestC oTime(dMost);
            SiteStakeoutC::SetPointId(strName);
        }
        if (oSite.GetModel().GetData().strStakePtId.Utf8() != strName)
            oState.SkipWithError("the target is not the point typed");
    }
    oState.counters["MostMs"] = dMost;
}

/// The list of Point ID opened on a target at the share of the list given as a percentage, to its first screen. Between
/// two rounds a point is stored, so that the list is read anew.
void OpenPointIdList(benchmark::State& oState)
{
    const SiteStakeoutC oSite(oState);
    if (!oSite.IsTaken())
        return oState.SkipWithError("The job cannot be opened.");
    SiteStakeoutC::SetPointId(GetNameAt(oState.range(0), oState.range(1)));
    std::int64_t lStored = 0;
    double dMost = 0;
    for (auto oRound : oState) {
        oState.PauseTiming();
        BEN::AddPoints(QAF::GetMeasJob(), oState.range(0) + ++lStored, 1);
        oState.ResumeTiming();
        {
            const LongestC oTime(dMost);
            Deliver({GUI::InputC::IK_Open, FindLine("Point ID")});
        }
        oState.PauseTiming();
        Deliver({GUI::InputC::IK_Back});
        oState.ResumeTiming();
    }
    oState.counters["MostMs"] = dMost;
}

constexpr std::int64_t MILLION = 1'000'000;

BENCHMARK(StoreAndGoToNext)
    ->ArgsProduct({{MILLION, 3 * MILLION}, {0, 50, 100}, {BEN::SJ_Imported, BEN::SJ_Staked}})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SetPointId)
    ->ArgsProduct({{MILLION, 3 * MILLION}, {1, 50, 100}, {BEN::SJ_Imported, BEN::SJ_Staked}})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPointIdList)
    ->ArgsProduct({{MILLION, 3 * MILLION}, {0, 50, 100}, {BEN::SJ_Imported, BEN::SJ_Staked}})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
