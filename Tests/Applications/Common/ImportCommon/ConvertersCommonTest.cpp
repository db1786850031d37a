#include "CNV_Error.hpp"
#include "CNV_File.hpp"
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

TEST(ScanWholeNumber, TakesBlanksAroundANumberButNoTextAfterIt)
{
    struct CaseC {
        std::string_view strText;
        std::optional<double> oNumber;
    };
    for (const CaseC& oCase : {CaseC{" 100.5 ", 100.5}, CaseC{"\t-2.5E-1", -0.25}, CaseC{"1e3", 1000.0},
                               CaseC{"+7", 7.0}, CaseC{"100,5", {}}, CaseC{"100.5abc", {}}, CaseC{"1.2.3", {}},
                               CaseC{"12 3", {}}, CaseC{"abc", {}}, CaseC{"", {}}, CaseC{"nan", {}},
                               CaseC{"-1e12", -1e12}, CaseC{"-1e15", {}}, CaseC{"1e15", {}}, CaseC{"-inf", {}}})
        EXPECT_EQ(UTL::ScanWholeNumber(oCase.strText), oCase.oNumber) << oCase.strText;
    EXPECT_EQ(UTL::ScanWholeInteger(" 10 "), 10);
    EXPECT_EQ(UTL::ScanWholeInteger("13,"), std::nullopt);
    EXPECT_EQ(UTL::ScanWholeInteger("10.5"), std::nullopt);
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
    oLog.LogJobProperties(
        {.strName = "North", .strAuthor = "Ann", .eLinearUnit = UTL::FLU_Mile, .eAngularUnit = CNV::UA_Gon});
    oLog.LogJobProperties({.eLinearUnit = UTL::FLU_NotSet});
    EXPECT_EQ(oLog.GetErrorCount(), 1);
    EXPECT_EQ(oLog.GetInfoCount(), 10);
    oLog.Error("second");
    // A failure that gives no reason is the plain sentence.
    EXPECT_EQ(oLog.LogException(std::runtime_error("")), "The design could not be converted.");
    EXPECT_THAT(oLog.GetFirstError().Utf8(), HasSubstr("named 100%s"));
    // Opening another file closes this one whole, and counts anew.
    ASSERT_TRUE(oLog.Open(oFolder.GetPath("other.txt")));
    EXPECT_EQ(oLog.GetErrorCount(), 0);
    EXPECT_TRUE(oLog.GetFirstError().IsEmpty());
    oLog.Error("third");
    EXPECT_EQ(oLog.GetFirstError(), "third");
    EXPECT_THAT(*CPI::ReadFile(oFolder.GetPath("KVI.txt")),
                testing::AllOf(HasSubstr("] [INFO] Linear unit: mi\n"), HasSubstr("] [INFO] Linear unit: ?\n"),
                               HasSubstr("] [INFO] Author: Ann\n"), HasSubstr("Gon\n"), HasSubstr("] [ERROR] ")));
    UTL::Log::DestroyInstance();
}

TEST(Log, NamesEachAngularUnit)
{
    const TST::DataDirectoryC oFolder;
    UTL::Log& oLog = UTL::Log::Instance();
    ASSERT_TRUE(oLog.Open(oFolder.GetPath("KVI.txt")));
    for (const CNV::AngularUnitE eUnit :
         {CNV::UA_Radian, CNV::UA_Gon, CNV::UA_DecimalDegrees, CNV::UA_SexagesimalDegrees, CNV::UA_NotSet})
        oLog.LogJobProperties({.eAngularUnit = eUnit});
    oLog.Flush();
    const std::string strLog = *CPI::ReadFile(oFolder.GetPath("KVI.txt"));
    std::vector<std::string> astrUnits;
    for (const std::string_view strLine : UTL::SplitFields(strLog, "\n"))
        if (const std::size_t ulAt = strLine.find("Angular unit: "); ulAt != std::string_view::npos)
            astrUnits.emplace_back(strLine.substr(ulAt + 14));
    EXPECT_THAT(astrUnits, ElementsAre("rad", "Gon", "Degrees (decimal)", "Degrees (sexagesimal)", "?"));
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
    void ProcessArc(const DXF::ArcC& oArc) override
    {
        m_adLengths.push_back(oArc.GetLength());
        m_aoArcs.push_back(oArc);
    }
    void ProcessPolyline(const DXF::PolylineC& oPolyline) override { m_aoPolylines.push_back(oPolyline); }
    bool ProcessFace(const DXF::AttributesC& oAttributes, const std::vector<GMP::Point3DC>& aoCorners) override
    {
        m_astrFaceLayers.push_back(oAttributes.strLayer);
        return m_bTakeFaces && !aoCorners.empty();
    }
    bool NeedsFaceHeights() const override { return m_bTakeFaces; }

    /// The lines of a drawing through a file, as the importers read it.
    void Read(const std::string& strLines)
    {
        CNV::FileC oFile(m_oFolder.Put("Local/Data/a.dxf", strLines));
        m_oReader.Read(oFile, [] { return true; });
    }

    /// The message of the error that reading throws.
    std::string ReadDamaged(const std::string& strLines)
    {
        try {
            Read(strLines);
        } catch (const CNV::ErrorC& oError) {
            return oError.GetExplanation().Utf8();
        }
        return "read whole";
    }

    TST::DataDirectoryC m_oFolder;
    DXF::DxfReaderC m_oReader{*this};
    bool m_bTakeFaces = false;
    std::vector<StringC> m_astrFaceLayers;
    std::vector<DXF::PointC> m_aoPoints;
    std::vector<double> m_adLengths;
    std::vector<DXF::ArcC> m_aoArcs;
    std::vector<DXF::PolylineC> m_aoPolylines;
};

TEST_F(DxfReaderTest, DeliversPointsLinesAndArcs)
{
    Feed("0 LAYER 2 A 62 5 0 LAYER 2 OFF 62 -1 0 POINT 8 A 10 1 20 2 0 POINT 8 OFF 62 256 0 POINT 62 3 0 POINT 62 -5 "
         "0 INSERT 2 SIGN 62 1 10 7 20 8 230 -1 0 INSERT 1001 APP 0 VERTEX 10 1 20 1 "
         "0 LINE 10 0 20 0 11 3 21 4 0 ARC 10 0 20 0 40 2 50 270 51 90 0 CIRCLE 10 0 20 0 40 2");
    ASSERT_EQ(m_aoPoints.size(), 5U);
    // A negative number on the entity itself is its layer switched off: the colour is still that of 5, blue.
    EXPECT_THAT(m_aoPoints,
                ElementsAre(testing::Field(&DXF::PointC::ulColour, 0xFF0000U),
                            testing::Field(&DXF::PointC::ulColour, 0U), testing::Field(&DXF::PointC::ulColour, 0U),
                            testing::Field(&DXF::PointC::ulColour, 0xFF0000U),
                            testing::Field(&DXF::PointC::ulColour, 0xFFU)));
    EXPECT_EQ(m_aoPoints[4].GetWorldPoint(), GMP::Point3DC(-7, 8));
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

TEST_F(DxfReaderTest, LeavesOutAnEntityWithTextAfterANumber)
{
    Feed("0 POINT 10 100,5 20 2 0 POINT 10 100.5abc 20 2 0 POINT 10 1.2.3 20 2 0 POINT 10 1e2 20 2 "
         "0 LWPOLYLINE 70 1x 10 0 20 0 10 3 20 0 0 LWPOLYLINE 62 7abc 10 0 20 0 10 3 20 0 "
         "0 LWPOLYLINE 70 1 62 3 10 0 20 0 10 3 20 0 10 3 20 4");
    ASSERT_EQ(m_aoPoints.size(), 1U);
    EXPECT_EQ(m_aoPoints[0].GetWorldPoint(), GMP::Point3DC(100, 2));
    ASSERT_EQ(m_aoPolylines.size(), 1U);
    EXPECT_DOUBLE_EQ(m_aoPolylines[0].GetLength(), 12.0);
    EXPECT_EQ(m_oReader.GetLeftOutCount(), 5);
    EXPECT_THAT(m_oReader.GetFirstLeftOut().Utf8(), HasSubstr("\"100,5\" is not a number"));
}

TEST_F(DxfReaderTest, LeavesOutAnEntityWithACoordinateBeyondAJobsRange)
{
    // Each kept entity lies at the edge of the range, each left out just beyond it, in any coordinate: a vertex of a
    // polyline, a face's fourth corner, a line's end, a polyline's elevation, an arc's centre, a height.
    Feed("0 POINT 10 -1e8 20 1e8 30 1e8 0 POINT 10 100000000.001 20 0 0 POINT 10 0 20 0 30 -2e8 "
         "0 LINE 10 0 20 0 11 1 21 -245000000 0 LINE 10 0 20 0 11 3 21 4 "
         "0 LWPOLYLINE 10 0 20 0 10 245000000 20 0 10 0 20 5 0 LWPOLYLINE 38 1.5e8 10 0 20 0 10 3 20 0 "
         "0 POLYLINE 0 VERTEX 10 0 20 0 0 VERTEX 10 2.2e8 20 0 0 VERTEX 10 1 20 1 0 SEQEND "
         "0 POLYLINE 0 VERTEX 10 0 20 0 0 VERTEX 10 6 20 0 0 SEQEND "
         "0 3DFACE 10 0 20 0 30 0 11 1 21 0 31 0 12 1 22 1 32 0 13 0 23 -3e8 33 0 0 ARC 10 -1e9 20 0 40 2 50 0 51 90");
    ASSERT_EQ(m_aoPoints.size(), 1U);
    EXPECT_THAT(m_adLengths, testing::Pointwise(testing::DoubleNear(1e-9), {5.0}));
    ASSERT_EQ(m_aoPolylines.size(), 1U);
    EXPECT_DOUBLE_EQ(m_aoPolylines[0].GetLength(), 6.0);
    EXPECT_THAT(m_astrFaceLayers, testing::IsEmpty());
    EXPECT_EQ(m_oReader.GetLeftOutCount(), 8);
    EXPECT_THAT(m_oReader.GetFirstLeftOut().Utf8(),
                HasSubstr("\"100000000.001\" lies beyond a job's range of 100,000,000 m from the origin. The POINT"));

    // In feet the range is the job's, in metres: 3.2e8 ft is within it, 3.3e8 ft is not.
    DXF::DxfReaderC oFeet(*this);
    oFeet.SetScale(0.3048, 0.3048, 0.3048);
    for (const char* szValue : {"3.2e8", "3.3e8"}) {
        oFeet.ProcessPair(0, "POINT");
        oFeet.ProcessPair(10, szValue);
        oFeet.ProcessPair(20, "0");
    }
    oFeet.ProcessPair(0, "EOF");
    ASSERT_EQ(m_aoPoints.size(), 2U);
    EXPECT_NEAR(m_aoPoints[1].GetX(), 3.2e8 * 0.3048, 1e-3);
    EXPECT_EQ(oFeet.GetLeftOutCount(), 1);
}

TEST_F(DxfReaderTest, RefusesADrawingWhosePairsAreOutOfStep)
{
    const std::string strBegin = "0\nSECTION\n2\nENTITIES\n";
    const std::string strFace = "0\n3DFACE\n8\nA\n10\n0\n20\n0\n30\n1\n11\n1\n21\n0\n31\n1\n12\n1\n22\n1\n32\n1\n";
    const std::string strEnd = "0\nENDSEC\n0\nEOF\n";
    // One lost line break joins a code to its value; two put a value where a code should be.
    EXPECT_EQ(ReadDamaged(strBegin + strFace + "0\n3DFACE\n8\nA\n10\n0\n2013,\n0\n" + strEnd),
              "Line 33: \"2013,\" is not a group code. The file is no DXF drawing, or it is damaged there.");
    EXPECT_THAT(ReadDamaged(strBegin + "0\n3DFACE\n8\nA10\n0\n20\n0\n30\n1\n" + strFace + strEnd),
                HasSubstr("Line 15: \"3DFACE\" is not"));
    EXPECT_THAT(ReadDamaged(strBegin + "0\nPOINT\n10\n1\n20\n2\n10 x\n1\n" + strEnd), HasSubstr("Line 11:"));
    // Two joins that bring the pairs back in step still leave a code that no drawing has.
    EXPECT_THAT(ReadDamaged(strBegin + "0\nPOINT\n10\n1\n1072\n2\n" + strEnd), HasSubstr("\"1072\""));
    EXPECT_THAT(ReadDamaged(strBegin + "0\nPOINT\n-6\n1\n" + strEnd), HasSubstr("\"-6\""));
    m_aoPolylines.clear();
    // Codes may be padded, and a drawing saved as UTF-8 may begin with a byte order mark.
    EXPECT_EQ(ReadDamaged("\xEF\xBB\xBF  0\nSECTION\n  2\nENTITIES\n" + strFace + strEnd), "read whole");
    EXPECT_EQ(m_aoPolylines.size(), 1U);
}

TEST_F(DxfReaderTest, ReadsUpToEofAndPassesOverBlankLinesAtTheEnd)
{
    const std::string strBegin = "0\nSECTION\n2\nENTITIES\n";
    const std::string strFace = "0\n3DFACE\n8\nA\n10\n0\n20\n0\n30\n1\n11\n1\n21\n0\n31\n1\n12\n1\n22\n1\n32\n1\n";
    const std::string strDrawing = strBegin + strFace + "0\nENDSEC\n";
    const TST::DataDirectoryC oLogFolder;
    ASSERT_TRUE(UTL::Log::Instance().Open(oLogFolder.GetPath("KVI.txt")));
    struct CaseC {
        std::string strEnd;
        std::string strNote;
    };
    // The drawing has 28 lines, and EOF is on lines 29 and 30.
    for (const CaseC& oCase :
         {CaseC{"0\nEOF\n\n"}, CaseC{"0\nEOF\r\n\r\n"}, CaseC{"0\nEOF\n   \n\t\n"}, CaseC{"0\nEOF"},
          CaseC{"0\nEOF\n\n0\nSECTION\n2\nENTITIES\n" + strFace, "Line 32 and what follows it lie after"},
          CaseC{"0\nEOF\nnot a drawing\n", "Line 31 and what follows"}, CaseC{"\n"}, CaseC{" \r\n\n  \n"}}) {
        m_aoPolylines.clear();
        EXPECT_EQ(ReadDamaged(strDrawing + oCase.strEnd), "read whole") << oCase.strEnd;
        EXPECT_EQ(m_aoPolylines.size(), 1U) << oCase.strEnd;
        UTL::Log::Instance().Flush();
        const std::string strLog = *CPI::ReadFile(oLogFolder.GetPath("KVI.txt"));
        EXPECT_EQ(strLog.find("after the end of the drawing") != std::string::npos, !oCase.strNote.empty())
            << oCase.strEnd;
        if (!oCase.strNote.empty()) {
            EXPECT_THAT(strLog, HasSubstr(oCase.strNote));
        }
        ASSERT_TRUE(UTL::Log::Instance().Open(oLogFolder.GetPath("KVI.txt")));
    }
    UTL::Log::DestroyInstance();

    // Blank lines before more pairs are damage still, and blank lines do not hide a drawing cut inside a section.
    EXPECT_EQ(ReadDamaged(strDrawing + "\n0\nEOF\n"),
              "Line 29: \"\" is not a group code. The file is no DXF drawing, or it is damaged there.");
    EXPECT_NE(ReadDamaged(strBegin + strFace + "\n\n"), "read whole");
}

TEST_F(DxfReaderTest, NamesEachKindOfEntityPassedOverOnceWithItsCount)
{
    // The processor here takes points and faces only. Of the drawing's entities, a misspelt face and a misspelt
    // polyline are of no kind a drawing holds; lines, a spline and a polyline with its vertices are of kinds not taken;
    // what the header, the classes, the tables, a block and the objects hold is no entity of the drawing.
    struct OnlyPointsAndFacesC : DXF::DxfProcessorI {
        bool AcceptEntity(DXF::EntityKindE eKind) override { return eKind == DXF::EK_Point || eKind == DXF::EK_Face; }
    } oProcessor;
    DXF::DxfReaderC oReader(oProcessor);
    const std::string strLine = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
    const std::string strDrawing =
        "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n0\nENDSEC\n0\nSECTION\n2\nCLASSES\n0\nCLASS\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n0\nLTYPE\n2\nDASHED\n0\nENDTAB\n0\nTABLE\n2\nLAYER\n0\n"
        "LAYER\n2\nA\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n" +
        strLine + "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + strLine + strLine +
        "0\n3DFAC\n10\n0\n20\n0\n0\nLWPOLYLIN\n10\n0\n20\n0\n0\nLWPOLYLIN\n0\nSPLINE\n0\nPOLYLINE\n0\nVERTEX\n10\n0\n20"
        "\n0\n0\n"
        "VERTEX\n10\n1\n20\n0\n0\nSEQEND\n0\nPOINT\n10\n1\n20\n2\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n"
        "0\nENDSEC\n0\nEOF\n";
    const TST::DataDirectoryC oLogFolder;
    ASSERT_TRUE(UTL::Log::Instance().Open(oLogFolder.GetPath("KVI.txt")));
    CNV::FileC oFile(m_oFolder.Put("Local/Data/a.dxf", strDrawing));
    oReader.Read(oFile, [] { return true; });
    EXPECT_THAT(oReader.GetPassedOver(),
                ElementsAre(std::pair<const std::string, int>("3DFAC", 1), std::pair<const std::string, int>("LINE", 2),
                            std::pair<const std::string, int>("LWPOLYLIN", 2),
                            std::pair<const std::string, int>("POLYLINE", 1),
                            std::pair<const std::string, int>("SPLINE", 1)));
    EXPECT_EQ(oReader.GetUnknownCount(), 3);
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    UTL::Log::Instance().Flush();
    const std::string strLog = *CPI::ReadFile(oLogFolder.GetPath("KVI.txt"));
    EXPECT_THAT(strLog, HasSubstr("[INFO] Entities of kinds that this import does not use are passed over: LINE (2), "
                                  "POLYLINE (1), SPLINE (1).\n"));
    EXPECT_THAT(strLog,
                HasSubstr("[WARNING] Entities of kinds that no DXF drawing holds are passed over, and what they "
                          "hold is not imported: 3DFAC (1), LWPOLYLIN (2).\n"));
    UTL::Log::DestroyInstance();

    // A flood of names made up is counted, and only the first kinds are kept by name.
    DXF::DxfReaderC oFlood(oProcessor);
    for (int i = 0; i < 1000; ++i)
        oFlood.ProcessPair(0, UTL::Format("KIND%d", i).Utf8());
    EXPECT_EQ(oFlood.GetUnknownCount(), 1000);
    EXPECT_EQ(oFlood.GetPassedOver().size(), 64U);
}

TEST_F(DxfReaderTest, NamesAFaceWithoutAHeightAndPutsAFaceWithoutALayerOnLayer0)
{
    m_bTakeFaces = true;
    const std::string strFace = "10\n0\n20\n0\n30\n1\n11\n1\n21\n0\n31\n1\n12\n1\n22\n1\n";
    Read("0\nSECTION\n2\nENTITIES\n0\n3DFACE\n" + strFace + "32\n1\n0\n3DFACE\n8\nA\n" + strFace + "0\n3DFACE\n8\nB\n" +
         strFace + "32\n1\n0\n3DFACE\n" + strFace + "32\n1\n0\nENDSEC\n0\nEOF\n");
    EXPECT_THAT(m_astrFaceLayers, ElementsAre("0", "B", "0"));
    EXPECT_EQ(m_oReader.GetLeftOutCount(), 1);
    EXPECT_EQ(m_oReader.GetFirstLeftOut().Utf8(),
              "Line 26: a corner of this face has no height. The 3DFACE that it belongs to is left out.");
    EXPECT_TRUE(m_aoPolylines.empty());

    // A reader that takes faces as outlines keeps one without heights; one without a corner it names.
    m_bTakeFaces = false;
    Feed("0 3DFACE 10 0 20 0 11 1 21 0 12 1 22 1 0 3DFACE 10 0 20 0 11 1 21 0 12 1");
    EXPECT_EQ(m_aoPolylines.size(), 1U);
    EXPECT_EQ(m_oReader.GetLeftOutCount(), 2);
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

    // A slanting extrusion N (0.48, 0.64, 0.6): the object's x axis is the world's z across N, (-0.64, 0.48, 0)
    // made of length 1, its y axis N across that, (-0.36, -0.48, 0.8); at elevation 5, (10, 0) lies at
    // 10 (-0.8, 0.6, 0) + 5 N and (0, 10) at 10 (-0.36, -0.48, 0.8) + 5 N.
    Feed("0 LWPOLYLINE 38 5 10 10 20 0 10 0 20 10 210 0.48 220 0.64 230 0.6");
    const GMP::Point3DC oFrom = m_aoPolylines.back().GetFromPoint();
    const GMP::Point3DC oTo = m_aoPolylines.back().GetToPoint();
    EXPECT_THAT((std::array{oFrom.GetX(), oFrom.GetY(), oFrom.GetZ(), oTo.GetX(), oTo.GetY(), oTo.GetZ()}),
                testing::Pointwise(testing::DoubleNear(1e-9), {-5.6, 9.2, 3.0, -1.2, -1.6, 11.0}));
}

// A half circle from (0, 0) to (2, 0), then 5 straight to (2, 5): the bulge belongs to its own vertex only.
TEST_F(DxfReaderTest, BendsOnlyTheSegmentAfterABulge)
{
    Feed("0 LWPOLYLINE 10 0 20 0 42 1 10 2 20 0 10 2 20 5");
    ASSERT_EQ(m_aoPolylines.size(), 1U);
    EXPECT_NEAR(m_aoPolylines[0].GetLength(), PI + 5, 1e-9);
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

// An arc of radius 2 about (10, 0) from 0 to 90 degrees, and a circle about that centre, with each axis mirrored and
// with both (which turns them half round): every point is mirrored as the axes are, so a mirrored arc turns
// clockwise. Each row gives the start, the point a length of pi / 2 on, and the end.
TEST_F(DxfReaderTest, MirrorsArcsAndCirclesWithTheAxes)
{
    const double R = std::sqrt(2.0);
    struct CaseC {
        double dX, dY;
        std::array<double, 6> adArc, adCircle;
    };
    for (const CaseC& oCase : {CaseC{1, 1, {12, 0, 10 + R, R, 10, 2}, {12, 0, 10, 2, 12, 0}},
                               CaseC{-1, 1, {-12, 0, -10 - R, R, -10, 2}, {-12, 0, -10, 2, -12, 0}},
                               CaseC{1, -1, {12, 0, 10 + R, -R, 10, -2}, {12, 0, 10, -2, 12, 0}},
                               CaseC{-1, -1, {-12, 0, -10 - R, -R, -10, -2}, {-12, 0, -10, -2, -12, 0}}}) {
        m_aoArcs.clear();
        m_oReader.SetScale(oCase.dX, oCase.dY, 1);
        Feed("0 ARC 10 10 20 0 40 2 50 0 51 90 0 CIRCLE 10 10 20 0 40 2");
        ASSERT_EQ(m_aoArcs.size(), 2U);
        for (const auto& [oArc, dAlong, adExpected] :
             {std::tuple{m_aoArcs[0], PI / 2, oCase.adArc}, {m_aoArcs[1], PI, oCase.adCircle}}) {
            GMP::Point3DC oMiddle;
            oArc.GetPointAtLength(dAlong, oMiddle);
            const GMP::Point3DC& oFrom = oArc.GetFromPoint();
            const GMP::Point3DC& oTo = oArc.GetToPoint();
            EXPECT_THAT(
                (std::array{oFrom.GetX(), oFrom.GetY(), oMiddle.GetX(), oMiddle.GetY(), oTo.GetX(), oTo.GetY()}),
                testing::Pointwise(testing::DoubleNear(1e-9), adExpected))
                << oCase.dX << " " << oCase.dY << " " << dAlong;
        }
    }
}

} // namespace
