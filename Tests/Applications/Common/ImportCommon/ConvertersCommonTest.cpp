#include "CNV_Error.hpp"
#include "CNV_JobProperties.hpp"
#include "CNV_Progress.hpp"
#include "DXF_DxfReader.hpp"
#include "IO_StreamWriter.hpp"
#include "TST_Folders.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double PI = std::numbers::pi;

TEST(SplitFields, SkipsRunsOfSeparatorsAndKeepsTheRest)
{
    EXPECT_THAT(UTL::SplitFields("  A, B,,C ,", ", "), ElementsAre("A", "B", "C"));
    EXPECT_THAT(UTL::SplitFields(",,,", ","), ElementsAre());
    EXPECT_THAT(UTL::SplitFields("1,2,3,4", ",", 3), ElementsAre("1", "2", "3,4"));
}

TEST(ProgressCounter, ReportsStepsOfMoreThanFivePerCent)
{
    struct RecorderC : CNV::ProgressC {
        void SetProgress(float fPercent) override { afReports.push_back(fPercent); }
        std::vector<float> afReports;
    } oRecorder;
    CNV::ProgressCounterC oCounter(oRecorder, 200);
    for (int i = 0; i < 40; ++i)
        oCounter.Increment();
    CNV::ProgressCounterC(oRecorder, 0).SetPosition(7);
    EXPECT_THAT(oRecorder.afReports, ElementsAre(5.5F, 11.0F, 16.5F));
}

TEST(XmlStreamWriter, EscapesAndDropsWhatXmlForbids)
{
    const TST::DataDirectoryC oFolder;
    IO::XmlStreamWriterC oWriter(oFolder.GetPath("a.xml"));
    oWriter.StartElement("A");
    oWriter.AddAttribute("n", "<&\"é\x01\xEF\xBF\xBF");
    oWriter.AddAttribute("latin", "\xE9");
    oWriter.AddAttribute("d", -0.0000004);
    oWriter.StartElement("AnElementWithAVeryLongNameIndeedAndLonger");
    oWriter.EndElement();
    oWriter.StartElement("C");
    oWriter.WritePair(1.5, -1e20);
    EXPECT_FALSE(CPI::FileExists(oFolder.GetPath("a.xml")));
    oWriter.Close();
    EXPECT_EQ(CPI::ReadFile(oFolder.GetPath("a.xml")),
              "\xEF\xBB\xBF<A n=\"&lt;&amp;&quot;é\" latin=\"é\" "
              "d=\"0.000000\">\n<AnElementWithAVeryLongNameIndeedAndLonger />\n"
              "<C>1.500000 -100000000000000000000.000000</C>\n</A>\n");
    EXPECT_THROW(IO::XmlStreamWriterC(oFolder.GetPath("missing/a.xml")), IO::IOException);
}

TEST(Log, WordsErrorsAndCountsLines)
{
    const TST::DataDirectoryC oFolder;
    UTL::Log& oLog = UTL::Log::Instance();
    ASSERT_TRUE(oLog.Open(oFolder.GetPath("KVI.txt")));
    EXPECT_THAT(oLog.LogError(CNV::ErrorC::At(123)).Utf8(), HasSubstr("byte 123"));
    EXPECT_THAT(oLog.LogError(CNV::ErrorC(CNV::ErrorC::EC_DuplicateName, "100%s")).Utf8(), HasSubstr("100%s"));
    oLog.LogJobProperties({.eLinearUnit = UTL::FLU_Mile, .eAngularUnit = CNV::UA_Gon});
    EXPECT_EQ(oLog.GetErrorCount(), 1);
    EXPECT_EQ(oLog.GetInfoCount(), 5);
    // Opening another file closes this one whole, and counts anew.
    ASSERT_TRUE(oLog.Open(oFolder.GetPath("other.txt")));
    EXPECT_EQ(oLog.GetErrorCount(), 0);
    EXPECT_THAT(*CPI::ReadFile(oFolder.GetPath("KVI.txt")),
                testing::AllOf(HasSubstr("] [INFO] Linear unit: ?\n"), HasSubstr("Gon\n"), HasSubstr("] [ERROR] ")));
    UTL::Log::DestroyInstance();
}

class DxfReaderTest : public testing::Test, public DXF::DxfProcessorI {
protected:
    void Feed(std::string_view strPairs)
    {
        const std::vector<std::string_view> astrWords = UTL::SplitFields(strPairs, " ");
        for (std::size_t i = 0; i < astrWords.size(); i += 2)
            m_oReader.ProcessPair(std::stoi(std::string(astrWords[i])), astrWords[i + 1]);
        m_oReader.ProcessPair(0, "EOF");
    }

    void ProcessPoint(const DXF::PointC& oPoint) override { m_aoPoints.push_back(oPoint); }
    void ProcessInsert(const DXF::PointC& oPoint) override { m_aoPoints.push_back(oPoint); }
    void ProcessLine(const DXF::LineC& oLine) override { m_adLengths.push_back(oLine.GetLength()); }
    void ProcessArc(const DXF::ArcC& oArc) override { m_adLengths.push_back(oArc.GetLength()); }
    void ProcessPolyline(const DXF::PolylineC& oPolyline) override { m_aoPolylines.push_back(oPolyline); }

    DXF::DxfReaderC m_oReader{*this};
    std::vector<DXF::PointC> m_aoPoints;
    std::vector<double> m_adLengths;
    std::vector<DXF::PolylineC> m_aoPolylines;
};

TEST_F(DxfReaderTest, DeliversPointsLinesAndArcs)
{
    Feed("0 LAYER 2 A 62 5 0 LAYER 2 OFF 62 -1 0 POINT 8 A 10 1 20 2 0 POINT 8 OFF 62 256 0 POINT 62 3 "
         "0 INSERT 2 SIGN 62 1 10 7 20 8 230 -1 0 INSERT 1001 APP 0 VERTEX 10 1 20 1 "
         "0 LINE 10 0 20 0 11 3 21 4 0 ARC 10 0 20 0 40 2 50 270 51 90 0 CIRCLE 10 0 20 0 40 2");
    ASSERT_EQ(m_aoPoints.size(), 4U);
    EXPECT_THAT(m_aoPoints,
                ElementsAre(testing::Field(&DXF::PointC::ulColour, 0xFF0000U),
                            testing::Field(&DXF::PointC::ulColour, 0U), testing::Field(&DXF::PointC::ulColour, 0U),
                            testing::Field(&DXF::PointC::ulColour, 0xFFU)));
    EXPECT_EQ(m_aoPoints[3].GetWorldPoint(), GMP::Point3DC(-7, 8));
    EXPECT_THAT(m_adLengths, testing::Pointwise(testing::DoubleNear(1e-9), {5.0, 2 * PI, 4 * PI}));
}

TEST_F(DxfReaderTest, ClosesOutlinesAndForgetsBrokenPolylines)
{
    Feed("0 LWPOLYLINE 10 0 20 0 0 POLYLINE 70 1 0 VERTEX 10 50 20 50 "
         "0 LWPOLYLINE 10 0 20 0 10 3 20 0 0 LWPOLYLINE 70 1 10 0 20 0 10 3 20 0 10 3 20 4 "
         "0 3DFACE 10 0 20 0 11 1 21 0 12 1 22 1 13 0 23 1");
    ASSERT_EQ(m_aoPolylines.size(), 3U);
    EXPECT_DOUBLE_EQ(m_aoPolylines[0].GetLength(), 3.0);
    EXPECT_DOUBLE_EQ(m_aoPolylines[1].GetLength(), 12.0);
    EXPECT_DOUBLE_EQ(m_aoPolylines[2].GetLength(), 4.0);
}

TEST_F(DxfReaderTest, TakesTheVerticesOfA3DPolylineAsTheyAre)
{
    // The extrusion, here upside down, turns the vertices of a plane polyline only.
    Feed("0 POLYLINE 70 8 230 -1 0 VERTEX 10 1 20 2 30 3 0 VERTEX 10 4 20 6 30 5 0 SEQEND "
         "0 POLYLINE 70 0 230 -1 0 VERTEX 10 1 20 2 0 VERTEX 10 4 20 6 0 SEQEND");
    ASSERT_EQ(m_aoPolylines.size(), 2U);
    EXPECT_EQ(m_aoPolylines[0].GetFromPoint(), GMP::Point3DC(1, 2, 3));
    EXPECT_EQ(m_aoPolylines[0].GetToPoint(), GMP::Point3DC(4, 6, 5));
    EXPECT_EQ(m_aoPolylines[1].GetFromPoint(), GMP::Point3DC(-1, 2));
    EXPECT_EQ(m_aoPolylines[1].GetToPoint(), GMP::Point3DC(-4, 6));
}

TEST_F(DxfReaderTest, MirrorsBulgesWithTheAxes)
{
    const auto GetMiddle = [this](const char* szExtrusion) {
        Feed(std::string("0 LWPOLYLINE 10 0 20 0 42 1 10 2 20 0 ") + szExtrusion);
        GMP::Point3DC oMiddle;
        m_aoPolylines.back().GetSegment(0)->GetPointAtLength(PI / 2, oMiddle);
        return oMiddle;
    };
    EXPECT_EQ(GetMiddle(""), GMP::Point3DC(1, -1));
    EXPECT_EQ(GetMiddle("230 -1"), GMP::Point3DC(-1, -1));
    m_oReader.SetScale(1, -1, 1);
    EXPECT_EQ(GetMiddle(""), GMP::Point3DC(1, 1));
}

} // namespace
