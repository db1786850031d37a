// Each import at two sizes: ten times the data should cost at most twelve times as much. Each run goes into a new job;
// of five runs the least CPU time counts, since on a shared machine the others are slowed by what else runs.
#include "BEN_KeptJobs.hpp"
#include "BEN_Rows.hpp"
#include "CNV_File.hpp"
#include "DTM_DxfParser.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"
#include "XML_Controller.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

constexpr int ROW = 1000;

std::string MakeDxfFaces(int nCount)
{
    std::string strText = "0\nSECTION\n2\nENTITIES\n";
    for (int n = 0; n < nCount; ++n) {
        const int nX = n % ROW, nY = n / ROW;
        strText +=
            UTL::Format("0\n3DFACE\n8\nGround\n10\n%d.125\n20\n%d.25\n30\n10.5\n11\n%d.125\n21\n%d.25\n31\n10.6\n"
                        "12\n%d.125\n22\n%d.25\n32\n10.7\n",
                        nX, nY, nX + 1, nY, nX, nY + 1)
                .Utf8();
    }
    return strText + "0\nENDSEC\n0\nEOF\n";
}

std::string MakeXmlPoints(int nCount)
{
    std::string strText = "<LandXML><CgPoints>";
    for (int n = 0; n < nCount; ++n)
        strText += UTL::Format("<CgPoint name='P%d'>%d.125 %d.25 10.5</CgPoint>\n", n, n / ROW, n % ROW).Utf8();
    return strText + "</CgPoints></LandXML>";
}

std::string MakeXmlFaces(int nCount)
{
    std::string strText = "<LandXML><Surfaces><Surface name='Ground'><Definition surfType='TIN'><Pnts>";
    for (int n = 0; n < nCount + ROW + 1; ++n)
        strText += UTL::Format("<P id='%d'>%d.125 %d.25 10.5</P>\n", n + 1, n / ROW, n % ROW).Utf8();
    strText += "</Pnts><Faces>";
    for (int n = 1; n <= nCount; ++n)
        strText += UTL::Format("<F>%d %d %d</F>\n", n, n + 1, n + ROW).Utf8();
    return strText + "</Faces></Definition></Surface></Surfaces></LandXML>";
}

void ImportDxf(const StringC& strPath, const ODM::DbDatabaseC& oJob)
{
    CNV::ProgressC oProgress;
    DTM::DxfParserC(strPath, oJob).Parse(UTL::FLU_Metre, oProgress);
}

void ImportXml(const StringC& strPath, const ODM::DbDatabaseC& oJob)
{
    const auto poConverter = LandXmlToKbz::CreateConverter();
    poConverter->SetInputFile(strPath);
    poConverter->SetTargetJob(oJob);
    poConverter->RunConversion();
}

template <auto MAKE, auto IMPORT, ODM::DbJobC::SubKindT KIND>
void Import(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = oData.Put("Local/Data/input", MAKE(static_cast<int>(oState.range())));
    int nJob = 0;
    for (auto _ : oState)
        IMPORT(strPath, ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({std::to_string(++nJob), KIND})));
}

void AtTwoSizes(benchmark::internal::Benchmark* poBenchmark, const char* szName, int nLarge)
{
    poBenchmark->Name(szName)
        ->Arg(nLarge / 10)
        ->Arg(nLarge)
        ->Iterations(1)
        ->Repetitions(5)
        ->ComputeStatistics("least", [](const std::vector<double>& adTimes) { return std::ranges::min(adTimes); })
        ->DisplayAggregatesOnly()
        ->Unit(benchmark::kMillisecond);
}

using JobT = ODM::DbJobC;

/// What the DXF reader gives, kept as it comes and nothing more.
class FaceListC : public DXF::DxfProcessorI {
public:
    bool AcceptEntity(DXF::EntityKindE eKind) override { return eKind == DXF::EK_Face; }
    bool ProcessFace(const DXF::AttributesC&, const std::vector<GMP::Point3DC>& aoCorners) override
    {
        m_aoCorners.insert(m_aoCorners.end(), aoCorners.begin(), aoCorners.begin() + 3);
        return true;
    }
    std::size_t GetCount() const { return m_aoCorners.size() / 3; }

private:
    std::vector<GMP::Point3DC> m_aoCorners;
};

std::size_t ReadDxf(const StringC& strPath)
{
    CNV::FileC oFile(strPath);
    FaceListC oFaces;
    DXF::DxfReaderC oReader(oFaces);
    oReader.SetUnit(UTL::FLU_Metre);
    oReader.Read(oFile, [] { return true; });
    return oFaces.GetCount();
}

std::size_t ReadXml(const StringC& strPath)
{
    XML::ControllerC(strPath).GetRoot()->Process();
    return 1;
}

/// The floor of an import: its file read as the parser gives it, then the rows that the import stores put into a new
/// job of the same schema in one transaction of prepared statements. The rows are those of an import made before.
template <auto MAKE, auto IMPORT, auto READ, ODM::DbJobC::SubKindT KIND>
void Floor(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = oData.Put("Local/Data/input", MAKE(static_cast<int>(oState.range())));
    const ODM::DbDatabaseInfoC oImported = ODM::DbConnectionC(CPI::MD_Local).Create({"Imported", KIND});
    IMPORT(strPath, ODM::DbDatabaseC(oImported));
    const BEN::RowsC oRows(oImported.strPath);
    int nJob = 0;
    for (auto _ : oState) {
        if (READ(strPath) == 0)
            oState.SkipWithError("nothing read");
        oRows.InsertInto(ODM::DbConnectionC(CPI::MD_Local).Create({std::to_string(++nJob), KIND}).strPath);
    }
    oState.counters["rows"] = static_cast<double>(oRows.GetRowCount());
}

BENCHMARK(Floor<MakeDxfFaces, ImportDxf, ReadDxf, JobT::JSK_Terrain>)->Apply([](auto* p) {
    AtTwoSizes(p, "DxfFacesFloor", 1000000);
});
BENCHMARK(Floor<MakeXmlFaces, ImportXml, ReadXml, JobT::JSK_Terrain>)->Apply([](auto* p) {
    AtTwoSizes(p, "XmlFacesFloor", 1000000);
});

BENCHMARK(Import<MakeDxfFaces, ImportDxf, JobT::JSK_Terrain>)->Apply([](auto* p) {
    AtTwoSizes(p, "DxfFaces", 1000000);
});
BENCHMARK(Import<MakeXmlFaces, ImportXml, JobT::JSK_Terrain>)->Apply([](auto* p) {
    AtTwoSizes(p, "XmlFaces", 1000000);
});
BENCHMARK(Import<MakeXmlPoints, ImportXml, JobT::JSK_Survey>)->Apply([](auto* p) {
    AtTwoSizes(p, "XmlPoints", 100000);
});

/// From /proc/self/status: "VmHWM" is the peak of resident memory, "VmRSS" what is resident now.
double GetMegabytes(std::string_view strField)
{
    std::ifstream oStatus("/proc/self/status");
    for (std::string strLine; std::getline(oStatus, strLine);) {
        if (strLine.starts_with(strField))
            return std::stod(strLine.substr(strField.size() + 1)) / 1024.0;
    }
    return 0.0;
}

/// Lets the peak of resident memory start again from what is resident now.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The points of the file in one import, with how far its resident memory rose above what it was before.
void XmlPointsOnce(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = oData.Put("Local/Data/input", MakeXmlPoints(static_cast<int>(oState.range())));
    ResetPeak();
    const double dBefore = GetMegabytes("VmRSS:");
    for (auto _ : oState)
        ImportXml(strPath, ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"Once", JobT::JSK_Survey})));
    oState.counters["peak_growth_MB"] = GetMegabytes("VmHWM:") - dBefore;
}
BENCHMARK(XmlPointsOnce)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void Run(sqlite3* poDb, const char* szSql)
{
    if (sqlite3_exec(poDb, szSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(poDb));
}

/// The least that the import of points must do: read the file through the XML layer, and put its rows into a new
/// job of the same schema, its indexes and triggers included, in one transaction of prepared statements, on a
/// connection set up as the job's own.
void XmlPointsFloor(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const auto nPoints = static_cast<int>(oState.range());
    const StringC strPath = oData.Put("Local/Data/input", MakeXmlPoints(nPoints));
    int nJob = 0;
    for (auto _ : oState) {
        XML::ControllerC(strPath).GetRoot()->Process();
        const StringC strJob =
            ODM::DbConnectionC(CPI::MD_Local).Create({std::to_string(++nJob), JobT::JSK_Survey}).strPath;
        sqlite3* poDb = nullptr;
        sqlite3_open(strJob.Utf8().c_str(), &poDb);
        Run(poDb, BEN::JOB_PRAGMAS);
        Run(poDb, "BEGIN");
        sqlite3_stmt* poRecord = nullptr;
        sqlite3_stmt* poPoint = nullptr;
        sqlite3_prepare_v2(poDb, "INSERT INTO records (id, kind) VALUES (?, 2)", -1, &poRecord, nullptr);
        sqlite3_prepare_v2(poDb,
                           "INSERT INTO point_records (id, name, name_key, east, north, height, class, source, flags, "
                           "time, information, system, datum, height_kind, stored_north, stored_east, stored_height, "
                           "subclass) VALUES (?, ?, ?, ?, ?, 10.5, 15, 2, 0, 61403.0, '', 3, 1, 2, ?, ?, 10.5, 0)",
                           -1, &poPoint, nullptr);
        for (int n = 0; n < nPoints; ++n) {
            const std::string strName = "P" + std::to_string(n);
            const double dEast = n % ROW + 0.25;
            const double dNorth = n / ROW + 0.125;
            sqlite3_bind_int(poRecord, 1, n + 1);
            sqlite3_step(poRecord);
            sqlite3_reset(poRecord);
            sqlite3_bind_int(poPoint, 1, n + 1);
            sqlite3_bind_text(poPoint, 2, strName.c_str(), -1, SQLITE_TRANSIENT);
            // As the job orders names: the digits after their count.
            const std::string strDigits = std::to_string(n);
            const std::string strKey = UTL::Format("P%02d%s\t%s", strDigits.size(), strDigits, strName).Utf8();
            sqlite3_bind_text(poPoint, 3, strKey.c_str(), -1, SQLITE_TRANSIENT);
            for (const auto& [nParameter, dValue] : {std::pair{4, dEast}, {5, dNorth}, {6, dNorth}, {7, dEast}})
                sqlite3_bind_double(poPoint, nParameter, dValue);
            if (sqlite3_step(poPoint) != SQLITE_DONE)
                oState.SkipWithError(sqlite3_errmsg(poDb));
            sqlite3_reset(poPoint);
        }
        sqlite3_finalize(poRecord);
        sqlite3_finalize(poPoint);
        Run(poDb, "COMMIT");
        sqlite3_close(poDb);
    }
}
/// The floor's first half alone: the file read through the XML layer.
void XmlPointsRead(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = oData.Put("Local/Data/input", MakeXmlPoints(static_cast<int>(oState.range())));
    for (auto _ : oState)
        XML::ControllerC(strPath).GetRoot()->Process();
}
BENCHMARK(XmlPointsRead)->Arg(100'000)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK(XmlPointsFloor)->Apply([](auto* p) { AtTwoSizes(p, "XmlPointsFloor", 100000); });
BENCHMARK(XmlPointsFloor)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

/// A LandXML file of points at a real site's size, as `BEN::WritePoints` makes it, made once and kept beside the jobs.
StringC GetKeptPointsFile(std::int64_t lPoints)
{
    const std::filesystem::path oKept = BEN::GetKeptFolder() / ("points-" + std::to_string(lPoints) + ".xml");
    if (!std::filesystem::exists(oKept)) {
        std::filesystem::create_directories(BEN::GetKeptFolder());
        const std::filesystem::path oMaking = oKept.string() + ".making";
        {
            std::ofstream oFile(oMaking);
            BEN::WritePoints(oFile, lPoints);
        }
        std::filesystem::rename(oMaking, oKept);
    }
    return oKept.string();
}

/// The points of such a file into a new job, as Import LandXML puts them there: one round, of which the cost of a
/// point counts. Three times the points may cost each point at most 1.3 times as much. "peak_growth_MB" is how far the
/// resident memory rose.
void XmlPointsAtSiteSize(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = GetKeptPointsFile(oState.range());
    ResetPeak();
    const double dBefore = GetMegabytes("VmRSS:");
    int nJob = 0;
    for (auto _ : oState)
        ImportXml(strPath, ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({std::to_string(++nJob)})));
    oState.SetItemsProcessed(oState.iterations() * oState.range());
    oState.counters["peak_growth_MB"] = GetMegabytes("VmHWM:") - dBefore;
}
BENCHMARK(XmlPointsAtSiteSize)
    ->Arg(1'000'000)
    ->Arg(3'000'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
