// Each import at two sizes: ten times the data should cost at most twelve times as much. Each run goes into a new job;
// of five runs the least CPU time counts, since on a shared machine the others are slowed by what else runs.
#include "DTM_DxfParser.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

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

BENCHMARK(Import<MakeDxfFaces, ImportDxf, JobT::JSK_Terrain>)->Apply([](auto* p) {
    AtTwoSizes(p, "DxfFaces", 1000000);
});
BENCHMARK(Import<MakeXmlFaces, ImportXml, JobT::JSK_Terrain>)->Apply([](auto* p) {
    AtTwoSizes(p, "XmlFaces", 1000000);
});
BENCHMARK(Import<MakeXmlPoints, ImportXml, JobT::JSK_Survey>)->Apply([](auto* p) {
    AtTwoSizes(p, "XmlPoints", 100000);
});

} // namespace
