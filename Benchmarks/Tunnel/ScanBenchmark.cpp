// The fixture leans on the headers that the tests compile first.
#include <algorithm>
#include <gtest/gtest.h>

#include "KVT_ProfilesContainer.hpp"
#include "KVT_Records.hpp"
#include "KVT_Scan.hpp"
#include "ODM_Application.hpp"
#include "ODM_Transaction.hpp"
#include "ScanFloor.hpp"
#include "TunnelFixture.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>

namespace {

/// The tunnel of the tests: a level axis due north, the walls 10 m apart and a half circle of radius 5 over them, and
/// a profile scanned at chainage START + 100 (N 2100), 2 cm outside the design, its points evenly round the arc and
/// down the walls.
class ScannedTunnelC : public KVT::TunnelFixtureC {
public:
    /// The chainage of the scanned profile.
    static constexpr double CHAINAGE = START + 100.0;

    explicit ScannedTunnelC(std::int64_t lPoints)
    {
        AddProfile(START, FixtureT());
        Begin(KVT::SO_ScanProfile);
        const ODM::DbDatabaseC oJob = KVX::JobSelectionInfoC::GetMeasJobDatabase();
        const ODM::ApplicationRefC oRecord =
            oJob.Add(ODM::DbApplicationC{.strName = "Scan", .nNumber = KVT::APPL_TunnelScan});
        ODM::DbTransactionC oWrite(ODM::DbTransactionC::TM_Write);
        for (std::int64_t lPoint = 0; lPoint < lPoints; ++lPoint) {
            const double dAngle = MAT::PI * static_cast<double>(lPoint) / static_cast<double>(lPoints - 1);
            AddScanned(oJob, oRecord, lPoint, -5.02 * std::cos(dAngle), 2.0 + 5.02 * std::sin(dAngle));
        }
        oWrite.Commit();
    }

    static KVT::ProfilesContainerC& Profiles() { return *KVT::ActiveScanModel()->GetProfilesContainer(); }

private:
    void TestBody() override {}

    static void AddScanned(const ODM::DbDatabaseC& oJob, const ODM::ApplicationRefC& oRecord, std::int64_t lPoint,
                           double dOffset, double dAbove)
    {
        ODM::DbPointC oData{.strName = "S" + std::to_string(lPoint)};
        oData.oPosition.dEast = 1000.0 + dOffset;
        oData.oPosition.dNorth = 2100.0;
        oData.oPosition.SetHeight(100.0 + dAbove);
        oData.oApplication = oRecord;
        KVT::PointsAccessorC oFields(oJob.Add(oData));
        oFields.SetDefinedChainage(CHAINAGE);
        oFields.SetOffsetCLine(dOffset);
        oFields.SetCLineHeight(100.0);
        oFields.SetCurrentChainage(CHAINAGE + 0.004);
        oFields.SetDeltaTunnel(0.02);
    }
};

/// The scanned profile read from the job, each point measured against the design profile and ordered round it, as
/// the scan's results show it.
void ScannedProfileAgainstTheDesign(benchmark::State& oState)
{
    const ScannedTunnelC oTunnel(oState.range());
    double dOffset = 0.0;
    for (auto oRound : oState) {
        oTunnel.Profiles().Clear();
        if (!oTunnel.Profiles().ReadProfilesFromKbz() ||
            !oTunnel.Profiles().SetSelectedProfile(ScannedTunnelC::CHAINAGE, false))
            oState.SkipWithError("the profile was not read");
        dOffset = oTunnel.Profiles().GetSelectedProfile()->GetPoint(0)->oProfileOffset.GetDbl();
        benchmark::DoNotOptimize(dOffset);
    }
    if (oTunnel.Profiles().GetSelectedProfile()->GetPointCount() != static_cast<std::size_t>(oState.range()) ||
        std::abs(std::abs(dOffset) - 0.02) > 1e-6)
        oState.SkipWithError("the points are not 2 cm off the design");
    oState.SetComplexityN(oState.range());
}
BENCHMARK(ScannedProfileAgainstTheDesign)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// The same place, as far outside the design, and the same current chainage.
bool IsSame(const KVT::ProfilePointC& oOurs, const BEN::FloorScanPointC& oFloor)
{
    return std::abs(oOurs.oOffset.GetDbl() - oFloor.dOffset) < 1e-9 &&
           std::abs(oOurs.oHeight.GetDbl() - oFloor.dHeight) < 1e-9 &&
           std::abs(std::abs(oOurs.oProfileOffset.GetDbl()) - std::abs(oFloor.dOutside)) < 1e-9 &&
           std::abs(oOurs.oCurrentChainage.GetDbl() - oFloor.dCurrentChainage) < 1e-9 &&
           std::abs(oFloor.dStoredOutside - 0.02) < 1e-12;
}

/// The floor: the same points read from the same job by one JOIN and measured against the same section in closed
/// form. Before it times, it checks that it finds the points that ours finds, each as far outside the design.
void ScanFloor(benchmark::State& oState)
{
    const ScannedTunnelC oTunnel(oState.range());
    const std::string strJob = KVX::JobSelectionInfoC::GetMeasJobDatabase().GetInfo().strPath.Utf8();
    KVT::ProfilesContainerC& oProfiles = ScannedTunnelC::Profiles();
    oProfiles.Clear();
    if (!oProfiles.ReadProfilesFromKbz() || !oProfiles.SetSelectedProfile(ScannedTunnelC::CHAINAGE, false))
        oState.SkipWithError("the profile was not read");
    std::map<std::string, KVT::ProfilePointPtrC> aspOurs;
    const auto spProfile = oProfiles.GetSelectedProfile();
    for (std::size_t i = 0; i < spProfile->GetPointCount(); ++i)
        aspOurs[spProfile->GetPoint(i)->m_strPointId.Utf8()] = spProfile->GetPoint(i);
    const BEN::ScanFloorC oFloor(strJob);
    std::vector<BEN::FloorScanPointC> aoPoints = oFloor.Read(KVT::APPL_TunnelScan, ScannedTunnelC::CHAINAGE, 5.0, 2.0);
    bool bSame = aoPoints.size() == aspOurs.size();
    for (const BEN::FloorScanPointC& oPoint : aoPoints)
        bSame = bSame && aspOurs.contains(oPoint.strName) && IsSame(*aspOurs[oPoint.strName], oPoint);
    if (!bSame)
        oState.SkipWithError("the floor does not find the points that ours finds, with their fields, as far outside");
    for (auto oRound : oState) {
        aoPoints = oFloor.Read(KVT::APPL_TunnelScan, ScannedTunnelC::CHAINAGE, 5.0, 2.0);
        benchmark::DoNotOptimize(aoPoints.data());
    }
    oState.SetComplexityN(oState.range());
}
BENCHMARK(ScanFloor)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
