// The LandXML export of a measured job at two sizes: ten times the points and set-ups should cost at most twelve times
// as much. The counter "heap" is the most that the export held beyond what was in use before: little but its ids. The
// job stays open from its making on, so that its page cache, which has a limit of its own, does not count.
#include "BEN_KeptJobs.hpp"
#include "CPI_File.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "ExportFloor.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Survey.hpp"
#include "Run/EXP_Export.hpp"
#include "TST_Folders.hpp"
#include "UTL_Clock.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>

namespace {

// The first point of each thousand gets a set-up, so 10,000 points make 10 set-ups and 100,000
// make 100: both kinds of record grow by the same factor.
constexpr int POINTS_PER_SETUP = 1000;

/// Every point has its measurement.
ODM::DbDatabaseC MakeJob(int nPoints)
{
    const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {"Site"}));
    oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    // One transaction spans all the records, so that making the job does not pay for a commit per
    // point.
    ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
    const ODM::InstrumentRefC oInstrument = oJob.Add(ODM::DbInstrumentC{{SDI::InstrumentInfoC::IK_TotalStation}});
    ODM::DbMeasurementC oMeasurement{.oCalibration = oJob.Add(ODM::DbCalibrationC{oInstrument}),
                                     .oCorrection = oJob.Add(ODM::DbCorrectionC())};
    oMeasurement.oData.SetAngles(1.0, 1.5);
    oMeasurement.oData.SetDistance(100.0, 1.5);
    for (int n = 0; n < nPoints; ++n) {
        // Lays the points out on a grid one unit apart, 317 to a row, so that no two share a
        // position. Point 1,000 lies at east 500,049 and north 5,000,003, as 1,000 is 3 * 317 +
        // 49. At 100,000 points the grid is nearly square, with 316 rows.
        const auto oPosition = SDI::PositionC::FromEastNorth(500'000 + n % 317, 5'000'000 + n / 317, 100.0);
        oMeasurement.oPoint = oJob.Add(ODM::DbPointC{"P" + std::to_string(n), oPosition, ODM::PC_Measured});
        // True for n = 0 as well, so the first measurement already has a set-up. The set-up stands
        // on the point just added, which therefore has to come first, and stays in oMeasurement
        // for the 999 points that follow.
        if (n % POINTS_PER_SETUP == 0)
            oMeasurement.oSetup = oJob.Add(ODM::DbSetupC{oInstrument, oMeasurement.oPoint});
        oJob.Add(oMeasurement);
    }
    oGuard.Commit();
    return oJob;
}

// Samples the heap whenever the export reports progress and keeps the highest reading. A peak
// between two reports goes unseen. The baseline is taken on construction, so a watch must be made
// after everything that should not count.
class HeapWatchC : public EXP::ProgressC {
public:
    void OnProgress(int /*nPercent*/) override { m_dMost = std::max(m_dMost, GetHeap()); }
    double GetGrowth() const { return m_dMost - m_dBefore; }

private:
    static double GetHeap()
    {
        const struct mallinfo2 oHeap = mallinfo2();
        // Blocks in use in the arenas, plus the large ones that malloc maps on their own, which
        // uordblks leaves out.
        return static_cast<double>(oHeap.uordblks + oHeap.hblkhd);
    }

    double m_dBefore = GetHeap();
    // Starts from the baseline, so the growth is 0 and never negative if no report comes. It must
    // stay declared after m_dBefore, as members are initialised in that order.
    double m_dMost = m_dBefore;
};

void ExportMeasuredJob(benchmark::State& oState, bool bMakerData)
{
    const TST::DataDirectoryC oData;
    const ODM::DbDatabaseC oJob = MakeJob(static_cast<int>(oState.range(0)));
    const EXP::RequestC oRequest{oJob.GetInfo(),
                                 CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii), "Site.xml"),
                                 {.bMakerData = bMakerData}};
    // Made after the job, whose memory thus belongs to the baseline. One watch serves all
    // iterations, so "heap" is the peak over all of them.
    HeapWatchC oWatch;
    for (auto _ : oState) {
        // SkipWithError does not end a range-based loop by itself, hence the return.
        if (EXP::Export(oRequest, oWatch).eResult != EXP::R_Done)
            return oState.SkipWithError("the export failed");
    }
    oState.SetItemsProcessed(oState.iterations() * oState.range(0));
    oState.counters["heap"] = oWatch.GetGrowth();
    oState.counters["file"] = static_cast<double>(CPI::GetFileInfo(oRequest.strOutputPath)->ulSize);
}

/// A job of a real site's size, imported from LandXML, and the request of its export as the screen makes it by
/// default, with the maker's block.
struct ImportedJobC {
    // Declared first, so that it exists before the constructor's body asks for jobs and paths, and
    // goes last.
    TST::DataDirectoryC oData;
    std::string strName;
    EXP::RequestC oRequest;

    explicit ImportedJobC(std::int64_t lPoints) : strName("points-" + std::to_string(lPoints))
    {
        BEN::GetKeptJob(strName, ODM::DbJobC::JSK_Survey, &BEN::WritePoints, lPoints);
        // Finds the job's info by its name among the survey jobs. Without a match oRequest.oJob
        // keeps its default.
        for (const ODM::DbDatabaseInfoC& oJob : ODM::DbConnectionC(CPI::MD_Local).List(ODM::DbJobC::JSK_Survey))
            if (oJob.strName == StringC(strName))
                oRequest.oJob = oJob;
        oRequest.strOutputPath =
            CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii), strName + ".xml");
    }
};

void ExportImportedJob(benchmark::State& oState)
{
    const ImportedJobC oJob(oState.range());
    HeapWatchC oWatch;
    for (auto _ : oState) {
        if (EXP::Export(oJob.oRequest, oWatch).eResult != EXP::R_Done)
            return oState.SkipWithError("the export failed");
    }
    oState.SetItemsProcessed(oState.iterations() * oState.range());
    oState.counters["heap"] = oWatch.GetGrowth();
    oState.counters["file"] = static_cast<double>(CPI::GetFileInfo(oJob.oRequest.strOutputPath)->ulSize);
}

/// The file up to its list of points.
std::string ReadHead(const StringC& strPath)
{
    std::ifstream oFile(strPath.Utf8(), std::ios::binary);
    std::string strHead;
    // The line "<CgPoints>" itself is left out, as WriteExportFloor writes it. getline drops each
    // line's end, so it is put back to keep the bytes equal. A file without that line comes back
    // whole.
    for (std::string strLine; std::getline(oFile, strLine) && strLine != "<CgPoints>";)
        strHead += strLine + "\n";
    return strHead;
}

bool HaveSameBytes(const StringC& strOne, const StringC& strOther)
{
    std::ifstream oOne(strOne.Utf8(), std::ios::binary);
    std::ifstream oOther(strOther.Utf8(), std::ios::binary);
    std::string strA(1 << 20, '\0');
    std::string strB(1 << 20, '\0');
    // Compares in pieces of 1 MiB. The last, short read sets eof and ends the loop, but gcount
    // still tells how much of it to compare. Files of exactly 1 MiB take a second round, in which
    // both read 0 bytes.
    while (oOne && oOther) {
        oOne.read(strA.data(), static_cast<std::streamsize>(strA.size()));
        oOther.read(strB.data(), static_cast<std::streamsize>(strB.size()));
        if (oOne.gcount() != oOther.gcount() || strA.compare(0, oOne.gcount(), strB, 0, oOther.gcount()) != 0)
            return false;
    }
    // A file that could not be opened never reaches its end, so it counts as different.
    return oOne.eof() && oOther.eof();
}

// Has to give the same text as the export does for a point's time, or the byte check in
// ExportImportedJobFloor fails. Passed as a function, it keeps the clock classes out of the
// floor's own source.
std::string FormatTime(double dTime)
{
    const UTL::DateTimeC oTime = UTL::DateTimeC::FromTimeStamp(dTime);
    char acText[32];
    std::snprintf(acText, sizeof acText, "%04d-%02d-%02dT%02d:%02d:%02d", oTime.nYear, oTime.nMonth, oTime.nDay,
                  oTime.nHour, oTime.nMinute, oTime.nSecond);
    return acText;
}

/// The floor of the same export, checked first to write the same bytes.
void ExportImportedJobFloor(benchmark::State& oState)
{
    const ImportedJobC oJob(oState.range());
    HeapWatchC oWatch;
    // This untimed export supplies both the head, which the floor cannot work out itself, and the
    // file to compare with. The watch is here only because Export asks for one.
    if (EXP::Export(oJob.oRequest, oWatch).eResult != EXP::R_Done)
        return oState.SkipWithError("the export failed");
    const std::string strHead = ReadHead(oJob.oRequest.strOutputPath);
    const StringC strFloor = oJob.oRequest.strOutputPath + ".floor";
    BEN::WriteExportFloor(oJob.oRequest.oJob.strPath.Utf8(), strHead, strFloor.Utf8(), FormatTime);
    if (!HaveSameBytes(strFloor, oJob.oRequest.strOutputPath))
        return oState.SkipWithError("the floor writes another file");
    // The timed run overwrites the file that was just checked, with the same input.
    for (auto _ : oState)
        BEN::WriteExportFloor(oJob.oRequest.oJob.strPath.Utf8(), strHead, strFloor.Utf8(), FormatTime);
    oState.SetItemsProcessed(oState.iterations() * oState.range());
}
// One iteration, as a single run already covers a million points. Real time includes the waits for
// the disk, which CPU time would miss.
BENCHMARK(ExportImportedJobFloor)->Arg(1'000'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(ExportImportedJob)->Arg(1'000'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The library picks the number of iterations here and may call the function several times to find
// it. Each call makes its job anew, outside the timed loop.
BENCHMARK_CAPTURE(ExportMeasuredJob, Plain, false)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportMeasuredJob, WithMakerBlock, true)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
