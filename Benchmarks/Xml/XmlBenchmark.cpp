// A surface of 50 MB, read by libxml2's own streaming reader, by its SAX parser, which hands each element and text to
// callbacks and keeps nothing, by that parser pushed the file in blocks, as the XML layer pushes it, and through the
// XML layer, with an object for each element, and by the SAX parser building an object for each element as the layer
// does: its tag, its attributes and its text, kept until its end. Each first checks that it sees as many elements as
// the SAX parser, and the object floor that it keeps the layer's texts. The counter "peak_growth_MB" is by how much
// the reads raised the process's greatest memory use.
#include "XML_Controller.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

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

long ReadWithLibxml2(const std::string& strPath)
{
    long lElements = 0;
    xmlTextReader* poReader = xmlReaderForFile(strPath.c_str(), nullptr, XML_PARSE_NONET);
    while (xmlTextReaderRead(poReader) == 1)
        lElements += xmlTextReaderNodeType(poReader) == XML_READER_TYPE_ELEMENT ? 1 : 0;
    xmlFreeTextReader(poReader);
    return lElements;
}

/// What a reader must look at: each element's name and attributes, and the text.
long ReadWithSax(const std::string& strPath)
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
    return oCounts.lElements;
}

/// An element as the object floor keeps it.
struct FloorElementC {
    std::string strTag;
    std::vector<std::pair<std::string, std::string>> aoAttributes;
    std::string strText;
    bool bHadChild = false;
};

/// The elements read so far and the texts that they kept, counted as each ends.
struct FloorReadC {
    std::vector<std::unique_ptr<FloorElementC>> apoOpen;
    long lElements = 0;
    long lTextBytes = 0;
};

bool IsWhiteSpace(std::string_view strText)
{
    return strText.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// The SAX parser, making an object for each element: its tag as written, its attributes, and its text, in which the
/// white space between children does not pile up, as the layer keeps it. Gives the elements and, in `plTextBytes`, the
/// bytes of text that they kept.
long CountWithSaxObjects(const std::string& strPath, long* plTextBytes)
{
    FloorReadC oRead;
    xmlSAXHandler oHandler{};
    oHandler.initialized = XML_SAX2_MAGIC;
    oHandler.startElementNs = [](void* pData, const xmlChar* szName, const xmlChar* szPrefix, const xmlChar*, int,
                                 const xmlChar**, int nAttributes, int, const xmlChar** pszAttributes) {
        FloorReadC& oRead = *static_cast<FloorReadC*>(pData);
        auto poElement = std::make_unique<FloorElementC>();
        const auto* szChars = reinterpret_cast<const char*>(szName);
        poElement->strTag = szPrefix ? reinterpret_cast<const char*>(szPrefix) + std::string(":") + szChars : szChars;
        for (int i = 0; i < nAttributes; ++i, pszAttributes += 5) {
            const auto* pValue = reinterpret_cast<const char*>(pszAttributes[3]);
            poElement->aoAttributes.emplace_back(reinterpret_cast<const char*>(pszAttributes[0]),
                                                 std::string(pValue, reinterpret_cast<const char*>(pszAttributes[4])));
        }
        if (!oRead.apoOpen.empty())
            oRead.apoOpen.back()->bHadChild = true;
        oRead.apoOpen.push_back(std::move(poElement));
        ++oRead.lElements;
    };
    oHandler.endElementNs = [](void* pData, const xmlChar*, const xmlChar*, const xmlChar*) {
        FloorReadC& oRead = *static_cast<FloorReadC*>(pData);
        oRead.lTextBytes += static_cast<long>(oRead.apoOpen.back()->strText.size());
        oRead.apoOpen.pop_back();
    };
    oHandler.characters = oHandler.ignorableWhitespace = [](void* pData, const xmlChar* pText, int nLength) {
        FloorReadC& oRead = *static_cast<FloorReadC*>(pData);
        if (oRead.apoOpen.empty())
            return;
        FloorElementC& oElement = *oRead.apoOpen.back();
        const std::string_view strText(reinterpret_cast<const char*>(pText), static_cast<std::size_t>(nLength));
        const bool bEndsInWhiteSpace =
            !oElement.strText.empty() &&
            IsWhiteSpace(std::string_view(oElement.strText).substr(oElement.strText.size() - 1));
        if (oElement.bHadChild && bEndsInWhiteSpace && IsWhiteSpace(strText))
            return;
        oElement.strText += strText;
    };
    xmlSAXUserParseFile(&oHandler, &oRead, strPath.c_str());
    if (plTextBytes)
        *plTextBytes = oRead.lTextBytes;
    return oRead.lElements;
}

long ReadWithSaxObjects(const std::string& strPath)
{
    return CountWithSaxObjects(strPath, nullptr);
}

/// The same callbacks on libxml2's push parser, fed the file in the blocks that the XML layer feeds it: the part of
/// the layer's time that is libxml2's own.
long ReadWithPushedSax(const std::string& strPath)
{
    struct CountsC {
        long lElements = 0;
        long lCharacters = 0;
    } oCounts;
    xmlSAXHandler oHandler{};
    oHandler.startElement = [](void* pData, const xmlChar*, const xmlChar**) {
        ++static_cast<CountsC*>(pData)->lElements;
    };
    oHandler.characters = [](void* pData, const xmlChar*, int nLength) {
        static_cast<CountsC*>(pData)->lCharacters += nLength;
    };
    xmlParserCtxt* poParser = xmlCreatePushParserCtxt(&oHandler, &oCounts, nullptr, 0, nullptr);
    xmlCtxtUseOptions(poParser, XML_PARSE_NOENT | XML_PARSE_NONET);
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    std::vector<char> acBlock(16 * 1024);
    for (std::size_t ulCount = 1; ulCount > 0;) {
        ulCount = std::fread(acBlock.data(), 1, acBlock.size(), pFile);
        xmlParseChunk(poParser, acBlock.data(), static_cast<int>(ulCount), ulCount == 0);
    }
    std::fclose(pFile);
    xmlFreeDoc(poParser->myDoc);
    xmlFreeParserCtxt(poParser);
    benchmark::DoNotOptimize(oCounts);
    return oCounts.lElements;
}

/// As its readers use it, with the plain element for every tag. It counts nothing: -1.
long ReadWithController(const std::string& strPath)
{
    XML::ControllerC(strPath).GetRoot()->Process();
    return -1;
}

/// The plain element, adding the bytes of its text to a count as it ends.
class CountingElementC : public XML::DocObjectC {
public:
    explicit CountingElementC(long& lTextBytes) : m_lTextBytes(lTextBytes) {}

protected:
    void OnElementEnd() override { m_lTextBytes += static_cast<long>(GetText().Utf8().size()); }

private:
    long& m_lTextBytes;
};

/// The same, counting the elements that it makes and the bytes of text that they keep.
long CountWithController(const std::string& strPath, long& lTextBytes)
{
    long lElements = 0;
    lTextBytes = 0;
    XML::ControllerC oController(strPath);
    oController.SetDefaultCreator([&] {
        ++lElements;
        return new CountingElementC(lTextBytes);
    });
    oController.GetRoot()->Process();
    return lElements;
}

void Read(benchmark::State& oState, long (*fnRead)(const std::string&))
{
    static const SurfaceFileC s_oFile;
    const double dPeakBefore = GetPeakMegabytes();
    // Every reader sees as many elements as the SAX parser.
    const long lElements = ReadWithSax(s_oFile.strPath);
    long lTextBytes = 0;
    const long lRead =
        fnRead == ReadWithController ? CountWithController(s_oFile.strPath, lTextBytes) : fnRead(s_oFile.strPath);
    if (lElements < 1'000'000 || lRead != lElements)
        oState.SkipWithError("the readers do not see the same elements");
    long lFloorTextBytes = 0;
    if (fnRead == ReadWithSaxObjects &&
        (CountWithSaxObjects(s_oFile.strPath, &lFloorTextBytes) != lElements ||
         CountWithController(s_oFile.strPath, lTextBytes) != lElements || lTextBytes != lFloorTextBytes))
        oState.SkipWithError("the object floor does not keep the layer's texts");
    for (auto _ : oState)
        benchmark::DoNotOptimize(fnRead(s_oFile.strPath));
    oState.SetBytesProcessed(oState.iterations() * FILE_SIZE);
    oState.counters["peak_growth_MB"] = GetPeakMegabytes() - dPeakBefore;
}

BENCHMARK_CAPTURE(Read, Libxml2Streaming, ReadWithLibxml2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Read, Libxml2Sax, ReadWithSax)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Read, Libxml2SaxObjects, ReadWithSaxObjects)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Read, Libxml2PushedSax, ReadWithPushedSax)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Read, XmlLayer, ReadWithController)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
