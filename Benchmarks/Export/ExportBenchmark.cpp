// The LandXML export of a measured job at two sizes: ten times the points and set-ups should cost at most twelve times
// as much. The counter "heap" is the most that the export held beyond what was in use before: little but its ids. The
// job stays open from its making on, so that its page cache, which has a limit of its own, does not count.
#include "BEN_KeptJobs.hpp"
#include "CPI_File.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Survey.hpp"
#include "Run/EXP_Export.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int POINTS_PER_SETUP = 1000;

/// Every point has its measurement.
ODM::DbDatabaseC MakeJob(int nPoints)
{
    const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {"Site"}));
    oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
    const ODM::InstrumentRefC oInstrument = oJob.Add(ODM::DbInstrumentC{{SDI::InstrumentInfoC::IK_TotalStation}});
    ODM::DbMeasurementC oMeasurement{.oCalibration = oJob.Add(ODM::DbCalibrationC{oInstrument}),
                                     .oCorrection = oJob.Add(ODM::DbCorrectionC())};
    oMeasurement.oData.SetAngles(1.0, 1.5);
    oMeasurement.oData.SetDistance(100.0, 1.5);
    for (int n = 0; n < nPoints; ++n) {
        const auto oPosition = SDI::PositionC::FromEastNorth(500'000 + n % 317, 5'000'000 + n / 317, 100.0);
        oMeasurement.oPoint = oJob.Add(ODM::DbPointC{"P" + std::to_string(n), oPosition, ODM::PC_Measured});
        if (n % POINTS_PER_SETUP == 0)
            oMeasurement.oSetup = oJob.Add(ODM::DbSetupC{oInstrument, oMeasurement.oPoint});
        oJob.Add(oMeasurement);
    }
    oGuard.Commit();
    return oJob;
}

class HeapWatchC : public EXP::ProgressC {
public:
    void OnProgress(int /*nPercent*/) override { m_dMost = std::max(m_dMost, GetHeap()); }
    double GetGrowth() const { return m_dMost - m_dBefore; }

private:
    static double GetHeap()
    {
        const struct mallinfo2 oHeap = mallinfo2();
        return static_cast<double>(oHeap.uordblks + oHeap.hblkhd);
    }

    double m_dBefore = GetHeap();
    double m_dMost = m_dBefore;
};

void ExportMeasuredJob(benchmark::State& oState, bool bMakerData)
{
    const TST::DataDirectoryC oData;
    const ODM::DbDatabaseC oJob = MakeJob(static_cast<int>(oState.range(0)));
    const EXP::RequestC oRequest{oJob.GetInfo(),
                                 CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii), "Site.xml"),
                                 {.bMakerData = bMakerData}};
    HeapWatchC oWatch;
    for (auto _ : oState) {
        if (EXP::Export(oRequest, oWatch).eResult != EXP::R_Done)
            return oState.SkipWithError("the export failed");
    }
    oState.SetItemsProcessed(oState.iterations() * oState.range(0));
    oState.counters["heap"] = oWatch.GetGrowth();
    oState.counters["file"] = static_cast<double>(CPI::GetFileInfo(oRequest.strOutputPath)->ulSize);
}

/// A job of a real site's size, imported from LandXML, exported as the screen does it by default, with the maker's
/// block: one round.
void ExportImportedJob(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const std::string strName = "points-" + std::to_string(oState.range());
    BEN::GetKeptJob(strName, ODM::DbJobC::JSK_Survey, &BEN::WritePoints, oState.range());
    ODM::DbDatabaseInfoC oInfo;
    for (const ODM::DbDatabaseInfoC& oJob : ODM::DbConnectionC(CPI::MD_Local).List(ODM::DbJobC::JSK_Survey))
        if (oJob.strName == StringC(strName))
            oInfo = oJob;
    const EXP::RequestC oRequest{
        oInfo, CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii), strName + ".xml")};
    HeapWatchC oWatch;
    for (auto _ : oState) {
        if (EXP::Export(oRequest, oWatch).eResult != EXP::R_Done)
            return oState.SkipWithError("the export failed");
    }
    oState.SetItemsProcessed(oState.iterations() * oState.range());
    oState.counters["heap"] = oWatch.GetGrowth();
    oState.counters["file"] = static_cast<double>(CPI::GetFileInfo(oRequest.strOutputPath)->ulSize);
}
BENCHMARK(ExportImportedJob)->Arg(1'000'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ExportMeasuredJob, Plain, false)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportMeasuredJob, WithMakerBlock, true)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
