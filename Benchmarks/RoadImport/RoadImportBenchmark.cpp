// The whole import of a design of so many kilometres with 40 stringlines and a point every 20 m, in each format: the
// read, the intermediate file and the job. The time must grow as the length does.
#include "BEN_Rows.hpp"
#include "CPI_File.hpp"
#include "ODM_Database.hpp"
#include "TST_DesignImport.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <libxml/parser.h>

namespace {

using UTL::Format;

constexpr int LINES = 40;
// A divisor of 1000, so that GetPointCount comes out exact: 50 steps to the kilometre.
constexpr int STEP = 20;
constexpr double NORTH = 5'000'000.0;
constexpr double EAST = 400'000.0;

// One directory serves the whole process. The LandXML, Terramodel and RoadGm inputs share the name
// design.xml, so each run must write its files before it opens them.
const TST::DataDirectoryC& Folder()
{
    static const TST::DataDirectoryC s_oFolder;
    return s_oFolder;
}

StringC Repeat(int nCount, const std::function<StringC(int)>& fnItem)
{
    StringC strText;
    for (int i = 0; i < nCount; ++i)
        strText += fnItem(i);
    return strText;
}

StringC Put(const char* szName, const StringC& strText)
{
    return Folder().Put(szName, strText.Utf8());
}

// The height swings between 90 m and 110 m, with a period of about 188 points or 3.8 km, and is
// the same for all the stringlines.
double GetHeight(int nPoint)
{
    return 100.0 + 10.0 * std::sin(nPoint / 30.0);
}

/// Formats north, east and height of a point, in this order.
StringC Point(const char* szFormat, int nLine, int nPoint)
{
    return Format(szFormat, NORTH + nPoint * STEP, EAST + nLine + 50.0 * std::sin(nPoint / 50.0), GetHeight(nPoint));
}

StringC LandXml(const StringC& strAlignments)
{
    return "<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Alignments>\n" + strAlignments +
           "</Alignments></LandXML>\n";
}

StringC PutLandXml(int nPoints)
{
    // The profile does not depend on the line, so its text is made once and put into each
    // alignment.
    const StringC strProfile =
        Repeat(nPoints, [](int i) { return Format("<PVI>%d %.4f</PVI>\n", i * STEP, GetHeight(i)); });
    const auto Alignment = [&](int nLine) {
        const auto Line = [&](int i) {
            // The end of element i comes from the same formula as the start of element i + 1, so
            // the two texts are equal and the elements join without a gap. That is why n points
            // make n - 1 elements.
            return Point("<Line><Start>%1$.4f %2$.4f</Start>", nLine, i) +
                   Point("<End>%1$.4f %2$.4f</End></Line>\n", nLine, i + 1);
        };
        return Format(
            "<Alignment name=\"S%d\" "
            "staStart=\"0\"><CoordGeom>\n%s</CoordGeom><Profile><ProfAlign>\n%s</ProfAlign></Profile></Alignment>\n",
            nLine, Repeat(nPoints - 1, Line), strProfile);
    };
    return Put("design.xml", LandXml(Repeat(LINES, Alignment)));
}

StringC OpenLandXml(TST::DesignImportC& oImport, int nPoints)
{
    return oImport.Open<LXML::XmlParserC>(PutLandXml(nPoints)).GetFileName();
}

StringC OpenGenio(TST::DesignImportC& oImport, int nPoints)
{
    const auto String = [&](int nLine) {
        // East, north and height fill three columns of 14 characters, as the FORMAT record in the
        // header declares. The widest value, 5000000.0000, takes 12, so the columns stay apart.
        const auto Record = [&](int i) { return Point("%2$14.4f%1$14.4f%3$14.4f\n", nLine, i); };
        // A record of three zeros in the same columns follows the points of each string.
        return Format("080,MC%02d,7=3\n%s%14d%14d%14d\n", nLine, Repeat(nPoints, Record), 0, 0, 0);
    };
    return oImport
        .Open<GEN::MxGenioParserC>(Put("design.txt", "GENIO ROAD\n001FORMAT(3F14.4)\n" + Repeat(LINES, String)))
        .GetFileName();
}

StringC OpenDxf(TST::DesignImportC& oImport, int nPoints)
{
    const auto Polyline = [&](int nLine) {
        // Groups 10, 20 and 30 are x, y and z in DXF, so the east goes before the north. The 8 in
        // group 70 of the polyline marks it as a 3D one, whose vertices have their own heights.
        const auto Vertex = [&](int i) { return Point("0\nVERTEX\n10\n%2$.4f\n20\n%1$.4f\n30\n%3$.4f\n", nLine, i); };
        return "0\nPOLYLINE\n8\n0\n70\n8\n" + Repeat(nPoints, Vertex) + "0\nSEQEND\n";
    };
    return oImport.Open<DXF::DxfParserC>(Put("design.dxf", Repeat(LINES, Polyline) + "0\nEOF\n")).GetFileName();
}

// In the other formats the stringlines come from cross sections along a straight.

StringC OpenCarlson(TST::DesignImportC& oImport, int nPoints)
{
    const auto Section = [](int i) {
        // Both sides use the same text with offsets 1 to 20, so a section has 40 points, all at
        // one height.
        const StringC strSide = Repeat(LINES / 2, [&](int j) { return Format("%d %.3f\n", j + 1, GetHeight(i)); });
        return Format("STATION\n%d\nL\n%sR\n%s", i * STEP, strSide, strSide);
    };
    const StringC strPath = Put("design.sct", Repeat(nPoints, Section));
    oImport
        .Open<CAR::CarlsonParser>(
            Put("design.cl", Format("0,0,L,1,1\n0,%1$d,L,1,%2$d\n", nPoints * STEP, nPoints * STEP + 1)))
        .SetCrossSectionFile(strPath);
    // The sections hold nearly all of the data, so their path is given and not that of the
    // alignment.
    return strPath;
}

StringC OpenTerramodel(TST::DesignImportC& oImport, int nPoints)
{
    const auto Vertex = [](int i) {
        // The integer division must come before the multiplication. With i = 85, 85 / 40 = 2 gives
        // station 40 and 85 % 40 - 20 gives offset -15, so 40 vertices in a row share a station
        // and run from -20 to 19.
        return Format("%d %d %.3f\n", i / LINES * STEP, i % LINES - LINES / 2, GetHeight(i / LINES));
    };
    const StringC strPath = Put("design.txt", Repeat(nPoints * LINES, Vertex));
    const StringC strAlignment = Format(
        "<Alignment name=\"A\"><CoordGeom><Line><Start>0 0</Start><End>0 %d</End></Line></CoordGeom></Alignment>",
        nPoints * STEP);
    oImport.Open<TER::TerramodelParser>(Put("design.xml", LandXml(strAlignment))).SetCrossSectionFile(strPath);
    return strPath;
}

StringC OpenRoadGm(TST::DesignImportC& oImport, int nPoints)
{
    const StringC strPoints = Repeat(LINES, [](int j) {
        return Format("<tsf:ComposedPnt code=\"%d\" location=\"%s\">%d 0</tsf:ComposedPnt>\n", j,
                      j == 0 ? "Center" : "Right", j);
    });
    const auto Section = [&](int i) {
        return Format(
            "<tsf:XSection cumulativeDist=\"%d\"><tsf:BuildForm name=\"Top\">%s</tsf:BuildForm></tsf:XSection>",
            i * STEP, strPoints);
    };
    // The parts refer to one another by name: the sections to alignment A and vertical V, the
    // vertical to horizontal H, and the line to points 0 and 1. A name changed in one place must
    // change in the other too.
    const StringC strDesign = Format(R"(<Design xmlns:rgm="urn:rgm" xmlns:tsf="urn:tsf"><rgm:RoadGm><rgm:Alignments>
        <rgm:Alignment Name="A"><rgm:Horizontal Name="H"><rgm:ElementPnts><rgm:ElementPnt Name="0" x="0" y="0"/>
        <rgm:ElementPnt Name="1" x="%1$d" y="0"/></rgm:ElementPnts><rgm:GmElement StartElementPnt="0" EndElementPnt="1">
        <rgm:Line Length="%1$d"/></rgm:GmElement></rgm:Horizontal><rgm:Vertical Name="V" RefHorizontalName="H">
        <rgm:PVI><rgm:PVIPnt CumulativeDist="0" E="0"/></rgm:PVI><rgm:PVI><rgm:PVIPnt CumulativeDist="%1$d" E="9"/></rgm:PVI>
        </rgm:Vertical></rgm:Alignment></rgm:Alignments></rgm:RoadGm>
        <tsf:XSections refAlign="A" refVertical="V">%2$s</tsf:XSections></Design>)",
                                     nPoints * STEP, Repeat(nPoints, Section));
    return oImport.Open<RGM::RoadGmParserC>(Put("design.xml", strDesign)).GetFileName();
}

int GetPointCount(const benchmark::State& oState)
{
    // The extra point closes the last step: 25 km gives 1251 points and 100 km gives 5001.
    return static_cast<int>(oState.range(0)) * 1000 / STEP + 1;
}

double Time(const std::function<void()>& fnStep)
{
    const auto oStart = std::chrono::steady_clock::now();
    fnStep();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count();
}

/// The function writes the files, opens their reader, and gives the path of the largest.
void Import(benchmark::State& oState, StringC (*fnOpen)(TST::DesignImportC&, int))
{
    // The captures all run this one function, so the count goes on across formats and lengths and
    // no two jobs get the same name.
    static int s_nJobs = 0;
    TST::DesignImportC oImport;
    const StringC strPath = fnOpen(oImport, GetPointCount(oState));
    const StringC strTemporary = Folder().GetPath("KVI_temp.xml");
    const ODM::DbDatabaseC oJob(
        ODM::DbConnectionC(CPI::MD_Local).Create({Format("Road %d", ++s_nJobs), ODM::DbJobC::JSK_Corvane_Road}));
    for (auto _ : oState) {
        // The order is fixed: Convert works on what Parse has read, and WriteJob takes the
        // temporary file that Convert wrote.
        oState.counters["read_ms"] = Time([&] { oImport.Parse(); });
        oState.counters["convert_ms"] = Time([&] { oImport.Convert(strTemporary); });
        oState.counters["job_ms"] = Time([&] { oImport.WriteJob(strTemporary, oJob); });
    }
    // Megabytes of a million bytes, for the largest input file alone.
    oState.counters["MB"] = static_cast<double>(CPI::GetFileInfo(strPath)->ulSize) / 1e6;
}

/// The floor of an import: the file read by its parser, then the rows that the import stores put into a new job of the
/// same schema in one transaction of prepared statements. The rows are those of an import made before.
void Floor(benchmark::State& oState, StringC (*fnOpen)(TST::DesignImportC&, int))
{
    static int s_nJobs = 0;
    TST::DesignImportC oImport;
    fnOpen(oImport, GetPointCount(oState));
    const StringC strTemporary = Folder().GetPath("KVI_temp.xml");
    const auto Create = [] {
        return ODM::DbConnectionC(CPI::MD_Local).Create({Format("Floor %d", ++s_nJobs), ODM::DbJobC::JSK_Corvane_Road});
    };
    const ODM::DbDatabaseInfoC oImported = Create();
    oImport.Parse();
    oImport.Convert(strTemporary);
    // This import is not timed; it only supplies the rows. Its database object is a temporary that
    // is gone before RowsC reads the file by its path.
    oImport.WriteJob(strTemporary, ODM::DbDatabaseC(oImported));
    const BEN::RowsC oRows(oImported.strPath);
    const ODM::DbDatabaseInfoC oJob = Create();
    for (auto _ : oState) {
        oState.counters["read_ms"] = Time([&] { oImport.Parse(); });
        // The target job is created once, before the loop, so a second iteration would insert the
        // same rows into it again. Lengths therefore sets a single iteration.
        oState.counters["job_ms"] = Time([&] { oRows.InsertInto(oJob.strPath); });
    }
    oState.counters["rows"] = static_cast<double>(oRows.GetRowCount());
}

/// The yardstick for the LandXML import.
void Libxml2Tree(benchmark::State& oState)
{
    const StringC strPath = PutLandXml(GetPointCount(oState));
    // Freeing the tree is part of the time. XML_PARSE_NONET keeps the parser from fetching
    // anything over the network.
    for (auto _ : oState)
        xmlFreeDoc(xmlReadFile(strPath.c_str(), nullptr, XML_PARSE_NONET));
}

void Lengths(benchmark::internal::Benchmark* poBenchmark)
{
    // The second length is four times the first, so a time that grows as the length does is about
    // four times as long.
    poBenchmark->ArgName("km")->Arg(25)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Libxml2Tree)->Apply(Lengths);
BENCHMARK_CAPTURE(Import, LandXml, OpenLandXml)->Apply(Lengths);
BENCHMARK_CAPTURE(Import, Genio, OpenGenio)->Apply(Lengths);
BENCHMARK_CAPTURE(Import, Dxf, OpenDxf)->Apply(Lengths);
BENCHMARK_CAPTURE(Import, Carlson, OpenCarlson)->Apply(Lengths);
BENCHMARK_CAPTURE(Import, Terramodel, OpenTerramodel)->Apply(Lengths);
BENCHMARK_CAPTURE(Import, RoadGm, OpenRoadGm)->Apply(Lengths);
BENCHMARK_CAPTURE(Floor, LandXml, OpenLandXml)->Apply(Lengths);
BENCHMARK_CAPTURE(Floor, Genio, OpenGenio)->Apply(Lengths);
BENCHMARK_CAPTURE(Floor, Dxf, OpenDxf)->Apply(Lengths);
BENCHMARK_CAPTURE(Floor, Carlson, OpenCarlson)->Apply(Lengths);
BENCHMARK_CAPTURE(Floor, Terramodel, OpenTerramodel)->Apply(Lengths);
BENCHMARK_CAPTURE(Floor, RoadGm, OpenRoadGm)->Apply(Lengths);

} // namespace
