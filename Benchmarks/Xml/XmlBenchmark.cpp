// A surface of 50 MB, read by libxml2's own streaming reader, by its SAX parser, which hands each element and text to
// callbacks and keeps nothing, and through the XML layer, with an object for each element. The counter "peak_growth_MB"
// is by how much the read raised the process's greatest memory use.
#include "XML_Controller.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr long FILE_SIZE = 50'000'000;

struct SurfaceFileC {
    SurfaceFileC()
    {
        std::FILE* pFile = std::fopen(strPath.c_str(), "w");
        std::fputs("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                   "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\"><Surface name=\"S\"><Pnts>\n",
                   pFile);
        int nPoints = 0;
        for (; std::ftell(pFile) < FILE_SIZE / 2; ++nPoints)
            std::fprintf(pFile, "\t<P id=\"%d\">%.6f %.6f 17.250</P>\n", nPoints, 6782e3 + nPoints % 997,
                         2153e4 + nPoints);
        std::fputs("</Pnts><Faces>\n", pFile);
        for (int i = 0; std::ftell(pFile) < FILE_SIZE; ++i)
            std::fprintf(pFile, "\t<F>%d %d %d</F>\n", i % nPoints, (i + 1) % nPoints, (i + 997) % nPoints);
        std::fputs("</Faces></Surface></LandXML>\n", pFile);
        std::fclose(pFile);
    }

    ~SurfaceFileC() { std::remove(strPath.c_str()); }

    std::string strPath = std::filesystem::temp_directory_path() / ("surface-" + std::to_string(getpid()) + ".xml");
};

double GetPeakMegabytes()
{
    rusage oUsage;
    getrusage(RUSAGE_SELF, &oUsage);
    return static_cast<double>(oUsage.ru_maxrss) / 1024.0;
}

void ReadWithLibxml2(const std::string& strPath)
{
    xmlTextReader* poReader = xmlReaderForFile(strPath.c_str(), nullptr, XML_PARSE_NONET);
    while (xmlTextReaderRead(poReader) == 1) {
    }
    xmlFreeTextReader(poReader);
}

/// What a reader must look at: each element's name and attributes, and the text.
void ReadWithSax(const std::string& strPath)
{
    struct CountsC {
        long lElements = 0;
        long lCharacters = 0;
    } oCounts;
    xmlSAXHandler oHandler{};
    oHandler.initialized = XML_SAX2_MAGIC;
    oHandler.startElementNs = [](void* pData, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int,
                                 int, const xmlChar**) { ++static_cast<CountsC*>(pData)->lElements; };
    oHandler.characters = [](void* pData, const xmlChar*, int nLength) {
        static_cast<CountsC*>(pData)->lCharacters += nLength;
    };
    xmlSAXUserParseFile(&oHandler, &oCounts, strPath.c_str());
    benchmark::DoNotOptimize(oCounts);
}

void ReadWithController(const std::string& strPath)
{
    XML::ControllerC(strPath).GetRoot()->Process();
}

void Read(benchmark::State& oState, void (*fnRead)(const std::string&))
{
    static const SurfaceFileC s_oFile;
    const double dPeakBefore = GetPeakMegabytes();
    for (auto _ : oState)
        fnRead(s_oFile.strPath);
    oState.SetBytesProcessed(oState.iterations() * FILE_SIZE);
    oState.counters["peak_growth_MB"] = GetPeakMegabytes() - dPeakBefore;
}

BENCHMARK_CAPTURE(Read, Libxml2Streaming, ReadWithLibxml2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Read, Libxml2Sax, ReadWithSax)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Read, XmlLayer, ReadWithController)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
