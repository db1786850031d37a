#include "AppBaseFixture.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_Config.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QSDT_CutSheetWriter.hpp"
#include "QSDT_Format.hpp"
#include "REF_Model.hpp"
#include "REF_Records.hpp"
#include "SAO_Model.hpp"
#include "SAO_Results.hpp"
#include "SAO_StakedPoints.hpp"
#include "Start/QAF_Events.hpp"
#include "XML_Controller.hpp"
#include "XML_DocObject.hpp"

#include <map>

namespace QSDT {
namespace {

TEST(StakedDataFormatTest, StationsInEveryNotationAndUnit)
{
    struct CaseC {
        int nNotation;
        int nUnit;
        int nDecimals;
        double dMetres;
        const char* szStation;
    };
    // Worked by hand: the magnitude is rounded before it is split, and the sign is that of the value itself, unless it
    // rounds to zero, which has none, as on the screens.
    const CaseC aoCases[] = {
        {0, LU_Metre, 3, -1234.5678, "-1234.568"},
        {1, LU_Metre, 3, 1234.5678, "1 234.568"},
        {2, LU_Metre, 3, 1234.5678, "1+234.568"},
        {2, LU_Metre, 3, -1234.5678, "-1+234.568"},
        {3, LU_Metre, 3, 1234.5678, "12+34.568"},
        {4, LU_Metre, 3, 12345.678, "12.3+45.678"},
        {2, LU_Metre, 3, 999.9996, "1+000.000"},
        {0, LU_Metre, 3, -0.0004, "0.000"},
        {2, LU_Metre, 3, -0.0004, "0+000.000"},
        {2, LU_Metre, 3, -0.0006, "-0+000.001"},
        {4, LU_Metre, 3, 0.0, "0.0+00.000"},
        {2, LU_Metre, 3, 5.0, "0+005.000"},
        {2, LU_Metre, 3, 1025.03, "1+025.030"},
        // 1025.03 m is 3362.9593 international feet and 3362.9526 US survey feet.
        {2, LU_IntFoot, 3, 1025.03, "3+362.959"},
        {2, LU_UsFoot, 3, 1025.03, "3+362.953"},
        {2, LU_UsMile, 3, 1025.03, "3+362.953"},
        {7, LU_Metre, 3, 1025.03, ""},
        {2, LU_Metre, 3, UNDEFINED, ""},
    };
    for (const CaseC& oCase : aoCases) {
        const DistanceFormatC oFormat(oCase.nNotation, oCase.nUnit, static_cast<std::uint8_t>(oCase.nDecimals));
        EXPECT_EQ(oFormat.FormatStation(oCase.dMetres), oCase.szStation)
            << "notation " << oCase.nNotation << ", unit " << oCase.nUnit << ", " << oCase.dMetres;
    }
    EXPECT_EQ(DistanceFormatC(0, LU_UsFoot, 3).FormatDistance(100.0), "328.083");
    EXPECT_EQ(DistanceFormatC(0, LU_IntFoot, 3).FormatDistance(100.0), "328.084");
    EXPECT_EQ(DistanceFormatC(0, LU_Metre, 3).FormatDistance(-0.0004), "0.000");
    EXPECT_EQ(DistanceFormatC(0, LU_Metre, 3).FormatDistance(-0.0006), "-0.001");
    EXPECT_EQ(DistanceFormatC(0, LU_UsMile, 3).GetUnitName(), "US Ft (ft)");
    EXPECT_EQ(DistanceFormatC(0, LU_IntFoot, 3).GetUnitName(), "Int Ft (fi)");
}

class StakedDataFixtureC : public AppBaseFixtureC {};

// The export writes in the foot of the screen's unit, with or without its inches: 1025.03 m is 3362.9593
// international feet and 3362.9526 US survey feet.
TEST_F(StakedDataFixtureC, TheExportTakesTheFootOfTheScreensUnit)
{
    const std::pair<UTL::DistanceUnitT, const char*> aoCases[] = {
        {UTL::DU_Metre, "1+025.030"},       {UTL::DU_Kilometre, "1+025.030"}, {UTL::DU_IntFoot, "3+362.959"},
        {UTL::DU_IntFootInch, "3+362.959"}, {UTL::DU_UsFoot, "3+362.953"},    {UTL::DU_UsFootInch, "3+362.953"},
        {UTL::DU_UsMile, "3+362.953"}};
    for (const auto& [eUnit, szStation] : aoCases) {
        GUI::ConfigC::Set({.eDistanceUnit = eUnit});
        EXPECT_EQ(MakeDisplayFormat(2).FormatStation(1025.03), szStation) << eUnit;
    }
    GUI::ConfigC::Set({});
}

TEST_F(StakedDataFixtureC, FactorsAndUnknownUnits)
{
    EXPECT_EQ(GetConversionFactor(LU_IntFoot, LU_IntFoot), 1.0);
    EXPECT_EQ(GetConversionFactor(9, 9), 1.0);
    EXPECT_DOUBLE_EQ(GetConversionFactor(LU_Metre, LU_UsMile), 1.0 / 1609.347219);
    // Into miles from another unit than the metre: a US survey foot is 1/5280 of the US survey mile.
    EXPECT_NEAR(GetConversionFactor(LU_UsFoot, LU_UsMile), 1.0 / 5280.0, 1e-9);
    EXPECT_DOUBLE_EQ(GetConversionFactor(LU_IntFoot, LU_Metre), 1.0 / 3.280839895);
    // The US survey foot is 1200/3937 m, the international one 0.3048 m.
    EXPECT_NEAR(GetConversionFactor(LU_UsFoot, LU_Metre), 1200.0 / 3937.0, 1e-12);
    EXPECT_NEAR(GetConversionFactor(LU_UsFoot, LU_IntFoot), 1200.0 / 3937.0 / 0.3048, 1e-9);
    EXPECT_EQ(GetConversionFactor(LU_Metre, 9), 0.0);
    EXPECT_EQ(TakeAssertions().size(), 1U);
    const DistanceFormatC oUnknown(0, 9, 3);
    EXPECT_EQ(oUnknown.GetUnitName(), "Meter (m)");
    EXPECT_EQ(oUnknown.FormatDistance(1.5), "1.500");
    EXPECT_EQ(TakeAssertions().size(), 1U);
}

TEST(StakedDataFormatTest, DatesAndTimesOfModifiedJulianDates)
{
    const std::pair<double, std::pair<const char*, const char*>> aoCases[] = {
        {0.0, {"17.11.1858", "00:00:00"}},
        {51543.75, {"31.12.1999", "18:00:00"}},
        {51544.0, {"01.01.2000", "00:00:00"}},
        {56205.5, {"05.10.12", "12:00:00"}},
        // 23:59:59.96 keeps its seconds cut.
        {56205.0 + 86399.96 / 86400.0, {"05.10.12", "23:59:59"}},
        // As the job keeps them: to the millisecond, a whole second held a hair short of itself in the double.
        {61403.0 + 82250000.0 / 86400000.0, {"29.12.26", "22:50:50"}},
        {61403.9519675926, {"29.12.26", "22:50:50"}},
        {61403.0 + 86399999.6 / 86400000.0, {"30.12.26", "00:00:00"}},
        // The months about the year's turn in the calendar's count, which starts its years in March.
        {60369.75, {"29.02.24", "18:00:00"}},
        {60384.25, {"15.03.24", "06:00:00"}},
        // Before the day's start the date goes back a day.
        {-0.25, {"16.11.1858", "18:00:00"}},
    };
    for (const auto& [dMjd, oTexts] : aoCases) {
        EXPECT_EQ(FormatDate(dMjd), oTexts.first) << dMjd;
        EXPECT_EQ(FormatTime(dMjd), oTexts.second) << dMjd;
    }
}

TEST(StakedDataFormatTest, EscapingAndQuoting)
{
    EXPECT_EQ(CutSheetWriterC::EscapeXml("A&B<C\"D"), "A&amp;B&lt;C&quot;D");
    EXPECT_EQ(CutSheetWriterC::EscapeXml("&amp;"), "&amp;amp;");
    EXPECT_EQ(CutSheetWriterC::EscapeXml("it's > 2"), "it's > 2");
    // Each of several, wherever it stands.
    EXPECT_EQ(CutSheetWriterC::EscapeXml("Kerb \"A\" & R&D <1> <2>"), "Kerb &quot;A&quot; &amp; R&amp;D &lt;1> &lt;2>");
    EXPECT_EQ(CutSheetWriterC::JoinCsv({"say \"a\" or \"b\""}), "\"say \"\"a\"\" or \"\"b\"\"\"");
    EXPECT_EQ(CutSheetWriterC::JoinCsv({"1", "A&B<C\"D", "x,y", "two\nlines", ""}),
              "1, \"A&B<C\"\"D\", \"x,y\", \"two\nlines\", ");
}

/// L1 from E 1000 N 2000 H 100 to E 1060 N 2080 H 102, start chainage 1000, in the data job, with the points of runs
/// of the reference line applications in the measurement job, which here is the same job.
class StakedDataTest : public AppBaseFixtureC {
protected:
    StakedDataTest() { m_oLine = StoreLine("L1"); }

    static ODM::FeatureRefC StoreLine(const StringC& strName)
    {
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] {
            oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), strName, spLine);
            QPX::QpxFeatureAccessorC oAccessor;
            oAccessor.Attach(oFeature);
            oAccessor.SetStartChainage(1000.0);
            oAccessor.SetEndChainage(1100.0);
        });
        return oFeature;
    }

    static ODM::ApplicationRefC AddRun(int nNumber, const StringC& strLine, const StringC& strJob = {})
    {
        ODM::ApplicationRefC oRun;
        QAF::WriteToJob([&] {
            ODM::DbApplicationC oData;
            oData.strName = "ApplRefLine";
            oData.nNumber = nNumber;
            oRun = QAF::GetMeasJob().Add(oData);
            ODM::DbFreeRecordC oFree;
            oFree.oOwner = oRun;
            oFree.strCode = "RefLineApplSettings";
            REF::DbApplSettingsAccessorC oSettings;
            oSettings.Attach(QAF::GetMeasJob().Add(oFree));
            oSettings.SetCtrlJobName(strJob.IsEmpty() ? QAF::GetMeasJob().GetName() : strJob);
            oSettings.SetRefLineID(strLine);
        });
        return oRun;
    }

    /// A point staked or measured at the chainage and offset, with its measured height and the difference stored.
    static ODM::PointRefC AddResult(const ODM::ApplicationRefC& oRun, const StringC& strName, double dChainage,
                                    double dOffset, double dHeight, std::optional<double> oDesignHeight,
                                    ODM::CodeSetT aoCodes = {})
    {
        const double dAlong = dChainage - 1000.0;
        const double dEast = 1000 + 0.6 * dAlong + 0.8 * dOffset;
        const double dNorth = 2000 + 0.8 * dAlong - 0.6 * dOffset;
        ODM::PointRefC oPoint;
        QAF::WriteToJob([&] {
            ODM::DbPointC oData;
            oData.strName = strName;
            oData.oPosition = SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight);
            oData.eClass = ODM::PC_Measured;
            oData.oApplication = oRun;
            oData.aoCodes = std::move(aoCodes);
            oPoint = QAF::GetMeasJob().Add(oData);
            REF::DbStakeoutResultAccessorC oRecord;
            oRecord.Attach(oPoint);
            oRecord.SetChainage(dChainage, false);
            oRecord.SetStakedOffset(dOffset);
            oRecord.SetEast(dEast, false);
            oRecord.SetNorth(dNorth, false);
            oRecord.SetSAOOrthoHeight(dHeight);
            if (oDesignHeight) {
                oRecord.SetSAORefOrthoHt(*oDesignHeight);
                // Staking stores design minus measured.
                oRecord.SetSAODeltaHt(*oDesignHeight - dHeight);
            }
        });
        return oPoint;
    }

    StringC Path(const char* szName) const
    {
        return CPI::JoinPath(CPI::SensorC::GetInstance()->GetPath(CPI::MD_Local, CPI::ftUserAscii), szName);
    }

    bool Write(const StringC& strPath, bool bXml, int nApplication = AP_Stake,
               const DistanceFormatC& oFormat = DistanceFormatC(0, LU_Metre, 3))
    {
        bool bWritten = false;
        QAF::ReadFromJob([&] {
            CutSheetWriterC oWriter(QAF::GetMeasJob(), QAF::GetMeasJob(), m_oLine, oFormat, {1, 2}, nApplication);
            bWritten = bXml ? oWriter.WriteXmlFile(strPath) : oWriter.WriteCsvFile(strPath);
        });
        return bWritten;
    }

    static std::vector<std::string> Lines(const StringC& strPath)
    {
        std::vector<std::string> astrLines;
        std::string strText = CPI::ReadFile(strPath).value_or("");
        for (std::size_t nStart = 0; nStart < strText.size();) {
            const std::size_t nEnd = strText.find('\n', nStart);
            astrLines.push_back(strText.substr(nStart, nEnd - nStart));
            nStart = nEnd == std::string::npos ? strText.size() : nEnd + 1;
        }
        return astrLines;
    }

    ODM::FeatureRefC m_oLine;
};

TEST_F(StakedDataTest, TheTableHasATitleAndTheRowsOfEveryRunOnTheLine)
{
    const ODM::ApplicationRefC oFirst = AddRun(AP_Stake, "L1");
    // Staking marks every point with a free code; only the surveyor's point code is the point's code.
    const ODM::DbCodeInstanceC oMark{{"staked", "", ODM::DbCodeC::CT_Free}};
    AddResult(oFirst, "P1", 1035.0, 0.0, 100.7, 100.7, {oMark});
    const ODM::PointRefC oP2 = AddResult(oFirst, "P2", 1025.03, -2.99, 100.45, 100.5,
                                         {oMark, {{"Kerb", "Top of kerb", ODM::DbCodeC::CT_Point}}});
    QAF::WriteToJob([&] {
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(oP2);
        oAnnotations.SetPointAnnotation(0, "STA1025.030 L2.990 F0.050");
        oAnnotations.SetPointAnnotation(1, "nail in kerb");
    });
    AddResult(AddRun(AP_Stake, "L2"), "Q1", 1010.0, 0.0, 100.2, 100.2);
    AddResult(AddRun(AP_Stake, "L1", "Other job"), "Q2", 1010.0, 0.0, 100.2, 100.2);
    AddResult(AddRun(AP_Measure, "L1"), "Q3", 1010.0, 0.0, 100.2, {});
    // Grid staking counts as staking.
    AddResult(AddRun(AP_GridStake, "L1"), "P3", 1030.0, 2.0, 100.9, 100.6);
    // A point deleted from the job after staking is not written.
    const ODM::PointRefC oDeleted = AddResult(oFirst, "P4", 1040.0, 0.0, 100.8, 100.8);
    QAF::WriteToJob([&] { oDeleted.SetFlags(ODM::PF_Deleted); });
    ASSERT_TRUE(Write(Path("L1.csv"), false, AP_Stake, DistanceFormatC(2, LU_Metre, 3)));
    const std::vector<std::string> astrLines = Lines(Path("L1.csv"));
    ASSERT_EQ(astrLines.size(), 4U);
    EXPECT_TRUE(astrLines[0].starts_with("Measured chainage, Design chainage, Chainage difference, Measured offset"));
    EXPECT_TRUE(astrLines[0].ends_with(", Date, Time, Line"));
    EXPECT_TRUE(
        astrLines[1].starts_with("1+035.000, -----, -----, 0.000, 0.000, 0.000, 100.700, -----, 100.700, -----, "
                                 "0.000, Fill, , -----, 0.000, P1, , , 2028.000, -----, -----,"))
        << astrLines[1];
    EXPECT_TRUE(astrLines[2].starts_with("1+025.030, -----, -----, -2.990, 0.000, 2.990, 100.450, -----, 100.500"))
        << astrLines[2];
    EXPECT_TRUE(astrLines[2].find(", 0.050, Fill, ") != std::string::npos) << astrLines[2];
    // The fixture stores no design position: there is none to show, nor a difference to one.
    EXPECT_TRUE(astrLines[1].find(", -----, 1021.000, -----, -----, -----, -----, , , ") != std::string::npos)
        << astrLines[1];
    EXPECT_TRUE(astrLines[2].find(", Kerb, Top of kerb, STA1025.030 L2.990 F0.050, nail in kerb, ") !=
                std::string::npos)
        << astrLines[2];
    EXPECT_TRUE(astrLines[3].find(", -0.300, Cut, ") != std::string::npos) << astrLines[3];
    for (const std::string& strLine : astrLines)
        EXPECT_EQ(std::ranges::count(strLine, ','), 30) << strLine;
    EXPECT_TRUE(astrLines[3].ends_with(", L1"));
}

TEST_F(StakedDataTest, MeasuredPointsWriteThePlaceholderForTheirDesignAndCutAsTheScreenSaidIt)
{
    const ODM::ApplicationRefC oRun = AddRun(AP_Measure, "L1");
    const ODM::PointRefC oPoint = AddResult(oRun, "M1", 1030.0, 2.0, 100.85, {});
    QAF::WriteToJob([&] {
        REF::DbSurveyResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        // Measuring stores measured minus design: 0.25 above the line is cut.
        oRecord.SetSAODeltaHt(0.25);
    });
    ASSERT_TRUE(Write(Path("M.csv"), false, AP_Measure));
    const std::vector<std::string> astrLines = Lines(Path("M.csv"));
    ASSERT_EQ(astrLines.size(), 2U);
    // Nothing of a design place is invented for it: no design height, north or east, nor differences to them.
    EXPECT_TRUE(astrLines[1].starts_with("1030.000, -----, -----, 2.000, -----, -----, 100.850, -----, -----, -----, "
                                         "0.250, Cut, , -----, -----, M1, , , 2022.800, -----, -----, 1019.600, "
                                         "-----, -----,"))
        << astrLines[1];
}

/// A result of a damaged or foreign job: only the fields written here, and none of the defaults.
class BareResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    ODM_TABLE("RefLineSurveyResult");
    bool HasDefaults() const override { return false; }
};

using FieldValueT = std::pair<const ODM::DoubleFieldC*, double>;

/// A staked point whose result holds just its chainage and the fields given.
ODM::PointRefC AddBareResult(const ODM::ApplicationRefC& oRun, const StringC& strName, double dChainage,
                             std::initializer_list<FieldValueT> aoFields = {})
{
    ODM::PointRefC oPoint;
    QAF::WriteToJob([&] {
        ODM::DbPointC oData;
        oData.strName = strName;
        oData.oPosition = SDI::PositionC::FromEastNorth(1018.0, 2024.0, 100.6);
        oData.eClass = ODM::PC_Measured;
        oData.oApplication = oRun;
        oPoint = QAF::GetMeasJob().Add(oData);
        BareResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        oRecord.Write(REF::DbSurveyResultAccessorC::StakedChainage, dChainage);
        for (const auto& [poField, dValue] : aoFields)
            oRecord.Write(*poField, dValue);
    });
    return oPoint;
}

TEST_F(StakedDataTest, AResultThatLacksItsValuesWritesThemAsMissing)
{
    AddBareResult(AddRun(AP_Stake, "L1"), "B1", 1030.0);
    ASSERT_TRUE(Write(Path("B.csv"), false));
    const std::vector<std::string> astrLines = Lines(Path("B.csv"));
    ASSERT_EQ(astrLines.size(), 2U);
    // A damaged record with a design north but no design east: only the north difference is one.
    using R = REF::DbSurveyResultAccessorC;
    AddBareResult(AddRun(AP_Stake, "L1"), "B2", 1040.0,
                  {{&R::SAODNorth, 2032.0},
                   {&R::SAONorth, 2031.0},
                   {&R::SAOEast, 1024.5},
                   {&R::SAODeltaNorth, 1.0},
                   {&R::SAODeltaEast, -1024.5}});
    // And the other way round: a measured north without a design one, a design east without a measured one.
    AddBareResult(
        AddRun(AP_Stake, "L1"), "B3", 1050.0,
        {{&R::SAONorth, 2039.0}, {&R::SAODEast, 1031.0}, {&R::SAODeltaNorth, -2039.0}, {&R::SAODeltaEast, 1031.0}});
    ASSERT_TRUE(Write(Path("B2.csv"), false));
    const std::vector<std::string> astrHalf = Lines(Path("B2.csv"));
    ASSERT_EQ(astrHalf.size(), 4U);
    EXPECT_TRUE(astrHalf[2].find(", 2031.000, 2032.000, 1.000, 1024.500, -----, -----, ") != std::string::npos)
        << astrHalf[2];
    EXPECT_TRUE(astrHalf[3].find(", 2039.000, -----, -----, -----, 1031.000, -----, ") != std::string::npos)
        << astrHalf[3];
    // No offset, height, difference, cut or fill, nor a north or east of 0, measured or designed.
    EXPECT_TRUE(astrLines[1].starts_with("1030.000, -----, -----, -----, -----, -----, -----, -----, -----, -----, "
                                         "-----, -----, , -----, -----, B1, , , -----, -----, -----, -----, -----, "
                                         "-----, "))
        << astrLines[1];
}

TEST_F(StakedDataTest, TheXmlCutSheetParsesWithNamesThatNeedEscaping)
{
    QAF::WriteToJob([&] { m_oLine.SetName("A&B<C\"D"); });
    const ODM::ApplicationRefC oRun = AddRun(AP_Stake, "A&B<C\"D");
    // "ü" is Latin-1; the Greek letter is not, and becomes a blank.
    AddResult(oRun, "Zürich\xCE\xA9", 1025.03, -2.99, 100.45, 100.5);
    ASSERT_TRUE(Write(Path("L1.xml"), true));
    const std::string strBytes = CPI::ReadFile(Path("L1.xml")).value_or("");
    EXPECT_TRUE(strBytes.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                     "<?xml-stylesheet type=\"text/xsl\" href=\"xsl\\CutSheet.xsl\"?>\n"
                                     "<VendarStakedData>\n<Units linearUnit=\"Meter (m)\">\n</Units>\n"));
    EXPECT_NE(strBytes.find("version=\"V1.02\""), std::string::npos);
    EXPECT_NE(strBytes.find("name=\"Z\xFCrich \""), std::string::npos);
    EXPECT_NE(strBytes.find("lineName=\"A&amp;B&lt;C&quot;D\" startStation=\"1000.000\" endStation=\"1100.000\""),
              std::string::npos);

    XML::ControllerC oReader(Path("L1.xml"));
    std::map<std::string, std::map<std::string, std::string>> aoElements;
    for (XML::DocObjectRefT rElement = oReader.ReadNext(); rElement; rElement = oReader.ReadNext()) {
        auto& aoAttributes = aoElements[rElement->GetTag().Utf8()];
        for (const auto& oAttribute : rElement->GetAttributes())
            aoAttributes[oAttribute.strName.Utf8()] = oAttribute.strValue.Utf8();
        if (const StringC* pstrName = rElement->GetName())
            aoAttributes["name"] = pstrName->Utf8();
    }
    EXPECT_EQ(aoElements["StakedPoints"]["lineName"], "A&B<C\"D");
    EXPECT_EQ(aoElements["StakedPoint"]["name"], "Z\xC3\xBCrich ");
    EXPECT_EQ(aoElements["MeasuredStation"]["station"], "1025.030");
    EXPECT_EQ(aoElements["DeltaPosition"]["cutOrFill"], "Fill");
    EXPECT_EQ(aoElements["DeltaPosition"]["elevation"], "0.050");
    EXPECT_EQ(aoElements["Units"]["linearUnit"], "Meter (m)");
}

TEST_F(StakedDataTest, ALineWithoutPointsAndFeet)
{
    ASSERT_TRUE(Write(Path("E.xml"), true, AP_Stake, DistanceFormatC(0, LU_IntFoot, 3)));
    const std::vector<std::string> astrLines = Lines(Path("E.xml"));
    ASSERT_GE(astrLines.size(), 3U);
    EXPECT_EQ(astrLines[3], "<Units linearUnit=\"Int Ft (fi)\">");
    EXPECT_EQ(astrLines[astrLines.size() - 3].substr(0, 14), "<StakedPoints ");
    EXPECT_NE(astrLines[astrLines.size() - 3].find("endStation=\"3608.924\""), std::string::npos);
    EXPECT_EQ(astrLines[astrLines.size() - 2], "</StakedPoints>");
    EXPECT_EQ(astrLines.back(), "</VendarStakedData>");
    ASSERT_TRUE(Write(Path("E.csv"), false));
    EXPECT_EQ(Lines(Path("E.csv")).size(), 1U);
    // Without the job that holds the line there is nothing to write of it: the files are made, and left empty.
    QAF::ReadFromJob([&] {
        CutSheetWriterC oWriter(ODM::DbDatabaseC(), QAF::GetMeasJob(), m_oLine, {}, {1, 2}, AP_Stake);
        EXPECT_TRUE(oWriter.WriteXmlFile(Path("None.xml")));
        EXPECT_TRUE(oWriter.WriteCsvFile(Path("None.csv")));
    });
    EXPECT_EQ(CPI::ReadFile(Path("None.xml")), "");
    EXPECT_EQ(CPI::ReadFile(Path("None.csv")), "");
}

TEST_F(StakedDataTest, OneWriterWritingTwiceReadsThePointsAgain)
{
    const ODM::PointRefC oPoint = AddResult(AddRun(AP_Stake, "L1"), "P1", 1025.03, -2.99, 100.45, 100.5);
    QAF::ReadFromJob([&] {
        CutSheetWriterC oWriter(QAF::GetMeasJob(), QAF::GetMeasJob(), m_oLine, DistanceFormatC(0, LU_Metre, 3), {1, 2},
                                AP_Stake);
        ASSERT_TRUE(oWriter.WriteCsvFile(Path("First.csv")));
        QAF::WriteToJob([&] {
            REF::DbStakeoutResultAccessorC oRecord;
            oRecord.Attach(oPoint);
            oRecord.SetSAODeltaHt(-0.125);
        });
        ASSERT_TRUE(oWriter.WriteCsvFile(Path("Second.csv")));
    });
    const std::vector<std::string> astrFirst = Lines(Path("First.csv"));
    const std::vector<std::string> astrSecond = Lines(Path("Second.csv"));
    ASSERT_EQ(astrFirst.size(), 2U);
    // The second file holds only its own lines, with the new difference.
    ASSERT_EQ(astrSecond.size(), 2U);
    EXPECT_NE(astrFirst[1].find(", 0.050, Fill, "), std::string::npos) << astrFirst[1];
    EXPECT_NE(astrSecond[1].find(", -0.125, Cut, "), std::string::npos) << astrSecond[1];
}

TEST_F(StakedDataTest, AFailedWriteLeavesTheOldFile)
{
    AddResult(AddRun(AP_Stake, "L1"), "P1", 1035.0, 0.0, 100.7, 100.7);
    ASSERT_TRUE(CPI::WriteFile(Path("Old.csv"), "old\n"));
    CPI::SensorC::GetInstance()->SimulateFreeBytes(CPI::MD_Local, 100);
    EXPECT_FALSE(Write(Path("Old.csv"), false));
    CPI::SensorC::GetInstance()->SimulateFreeBytes(CPI::MD_Local, std::nullopt);
    EXPECT_EQ(CPI::ReadFile(Path("Old.csv")), "old\n");
    EXPECT_FALSE(Write(CPI::JoinPath(Path("Missing"), "A.csv"), false));
    // Outside a transaction nothing is written.
    CutSheetWriterC oWriter(QAF::GetMeasJob(), QAF::GetMeasJob(), m_oLine, {}, {}, AP_Stake);
    EXPECT_FALSE(oWriter.WriteCsvFile(Path("None.csv")));
    EXPECT_FALSE(CPI::FileExists(Path("None.csv")));
    EXPECT_EQ(TakeAssertions().size(), 2U);
}

} // namespace
} // namespace QSDT

namespace SAO {
namespace {

using QSDT::AP_Measure;
using QSDT::AP_Stake;

class StakeResultsTest : public QSDT::StakedDataTest {
protected:
    StakeResultsTest() : m_poModel(new REF::RefLineModelC)
    {
        QAF::JobHelperC oJob;
        oJob.AttachDatabase(QAF::GetMeasJob());
        m_poModel->SetJobContext(oJob);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<std::int64_t>(m_oLine.GetUniqueId()));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_NAME, StringC("L1"));
        m_poModel->SetApplKind(REF::RefLineModelC::AK_Stake);
    }

    UTL::RefPtrC<REF::RefLineModelC> m_poModel;
};

TEST_F(StakeResultsTest, TheListRunsByChainageOverAllRunsAndKeepsItsSelection)
{
    const ODM::ApplicationRefC oFirst = AddRun(AP_Stake, "L1");
    AddResult(oFirst, "P1", 1035.0, 0.0, 100.7, 100.7);
    const ODM::PointRefC oP2 = AddResult(oFirst, "P2", 1025.03, -2.99, 100.45, 100.5);
    AddResult(AddRun(AP_Stake, "L2"), "Q1", 1000.0, 0.0, 100.0, 100.0);
    // A line of the same name in another control job is another line.
    AddResult(AddRun(AP_Stake, "L1", "Other job"), "Q2", 1010.0, 0.0, 100.2, 100.2);
    const ODM::ApplicationRefC oSecond = AddRun(AP_Stake, "L1");
    AddResult(oSecond, "P3", 1030.0, 2.0, 100.9, 100.6);
    // Equal chainages keep the order stored.
    AddResult(oSecond, "P4", 1030.0, 1.0, 100.6, 100.6);
    SaoStakedPointsListIterPtrC poList(new SaoStakedPointsListIteratorC(*m_poModel));
    std::vector<std::string> astrRows;
    for (int i = 0; i < poList->GetItemCount(); ++i) {
        const SaoStakedPointsRowDataC& oRow = *poList->GetRowDataAt(i);
        astrRows.push_back((oRow.strStation + " " + oRow.strPointId + " " + oRow.strCutFill).Utf8());
    }
    EXPECT_EQ(astrRows, (std::vector<std::string>{"1025.030 P2 F0.050", "1030.000 P3 C0.300", "1030.000 P4 C0.000",
                                                  "1035.000 P1 C0.000"}));
    ASSERT_TRUE(poList->MoveTo(2));
    AddResult(oSecond, "P5", 1000.0, 1.0, 100.0, 100.0);
    poList->Refresh(true);
    EXPECT_EQ(poList->GetItemCount(), 5);
    EXPECT_EQ(poList->GetRowData()->strPointId, "P4");
    // A selected point that is gone, as one saved under a new ID is, leaves the selection at its chainage.
    ASSERT_TRUE(poList->MoveTo(1));
    ASSERT_EQ(poList->GetRowData()->strPointId, "P2");
    QAF::WriteToJob([&] { oP2.SetFlags(ODM::PF_Deleted); });
    AddResult(oSecond, "P2A", 1025.03, -2.99, 100.45, 100.5);
    poList->Refresh(true);
    ASSERT_EQ(poList->GetItemCount(), 5);
    EXPECT_EQ(poList->GetRowData()->strPointId, "P2A");

    // Measuring lists its own runs, and says cut where the measured point lies above the line.
    m_poModel->SetApplKind(REF::RefLineModelC::AK_Measure);
    const ODM::PointRefC oMeasured = AddResult(AddRun(AP_Measure, "L1"), "M1", 1030.0, 2.0, 100.85, {});
    QAF::WriteToJob([&] {
        REF::DbSurveyResultAccessorC oRecord;
        oRecord.Attach(oMeasured);
        oRecord.SetSAODeltaHt(0.25);
    });
    poList->Refresh(true);
    ASSERT_EQ(poList->GetItemCount(), 1);
    EXPECT_EQ(poList->GetRowData()->strCutFill, "C0.250");
    // Without a line the list is empty, and has no row to show.
    m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, std::int64_t{0});
    poList->Refresh(true);
    EXPECT_TRUE(poList->IsEmpty());
    EXPECT_EQ(poList->GetRowData(), nullptr);
    EXPECT_EQ(poList->GetRowDataAt(0), nullptr);
}

TEST_F(StakeResultsTest, AResultThatLacksItsValuesListsThemAsMissing)
{
    const ODM::ApplicationRefC oRun = AddRun(AP_Stake, "L1");
    QSDT::AddBareResult(oRun, "B1", 1030.0);
    // A point staked without a design height, stored as staking stores it.
    const ODM::PointRefC oNoHeight = AddResult(oRun, "P1", 1035.0, 0.0, 100.7, {});
    QAF::WriteToJob([&] {
        REF::DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oNoHeight);
        oRecord.SetNoHeightDifference();
    });
    SaoStakedPointsListIterPtrC poList(new SaoStakedPointsListIteratorC(*m_poModel));
    ASSERT_EQ(poList->GetItemCount(), 2);
    std::vector<std::string> astrRows;
    for (int i = 0; i < poList->GetItemCount(); ++i) {
        const SaoStakedPointsRowDataC& oRow = *poList->GetRowDataAt(i);
        astrRows.push_back((oRow.strStation + " " + oRow.strOffset + " " + oRow.strCutFill + " " + oRow.strHeight +
                            " " + oRow.strDesignHeight)
                               .Utf8());
    }
    EXPECT_EQ(astrRows,
              (std::vector<std::string>{"1030.000 ----- ----- ----- -----", "1035.000 0.000 ----- 100.700 -----"}));
    // A design height corrected on the results screen is listed with its correction.
    const ODM::PointRefC oCorrected = AddResult(oRun, "P2", 1040.0, 0.0, 100.8, 100.5);
    QAF::WriteToJob([&] {
        REF::DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oCorrected);
        oRecord.SetSAOVertOffCor(0.2);
    });
    poList->Refresh(true);
    ASSERT_EQ(poList->GetItemCount(), 3);
    EXPECT_EQ(poList->GetRowDataAt(2)->strDesignHeight, "100.700");
    // Its annotation has nothing to say of a place that it lacks.
    EXPECT_EQ(
        m_poModel->GetSaoModel().BuildPointAnnotation(poList->GetRowDataAt(0)->oPoint, AP_Stake, false, false, 0.0),
        "");
}

TEST_F(StakeResultsTest, ADifferenceThatShowsAsZeroTakesTheWordOfZero)
{
    // Noise of a nanometre either way, where the zero rule says cut: in the list, the annotation and the export.
    const struct {
        int nApplication;
        double dNoise;
    } CASES[] = {{AP_Stake, 1e-9}, {AP_Measure, -1e-9}};
    for (const auto& oCase : CASES) {
        const bool bMeasure = oCase.nApplication == AP_Measure;
        m_poModel->SetApplKind(bMeasure ? REF::RefLineModelC::AK_Measure : REF::RefLineModelC::AK_Stake);
        const ODM::PointRefC oPoint =
            AddResult(AddRun(oCase.nApplication, "L1"), bMeasure ? "M1" : "S1", 1035.0, 0.0, 100.7, 100.7);
        QAF::WriteToJob([&] {
            REF::DbSurveyResultAccessorC oRecord;
            oRecord.Attach(oPoint);
            oRecord.SetSAODeltaHt(oCase.dNoise);
        });
        SaoStakedPointsListIterPtrC poList(new SaoStakedPointsListIteratorC(*m_poModel));
        ASSERT_EQ(poList->GetItemCount(), 1) << oCase.nApplication;
        EXPECT_EQ(poList->GetRowData()->strCutFill, "C0.000") << oCase.nApplication;
        EXPECT_EQ(m_poModel->GetSaoModel().BuildPointAnnotation(oPoint, oCase.nApplication, false, false, 0.0),
                  "STA1035.000 L0.000 C0.000")
            << oCase.nApplication;
    }
    // The export's own rule makes 0 cut when measuring.
    ASSERT_TRUE(Write(Path("Z.csv"), false, AP_Measure));
    const std::vector<std::string> astrLines = Lines(Path("Z.csv"));
    ASSERT_EQ(astrLines.size(), 2U);
    EXPECT_NE(astrLines[1].find(", 0.000, Cut, "), std::string::npos) << astrLines[1];
}

TEST_F(StakeResultsTest, TheAnnotationSaysWhatTheScreenSaid)
{
    SaoModelC& oSao = m_poModel->GetSaoModel();
    EXPECT_EQ(&oSao, &m_poModel->GetSaoModel());
    const ODM::ApplicationRefC oRun = AddRun(AP_Stake, "L1");
    const ODM::PointRefC oStaked = AddResult(oRun, "P2", 1025.03, -2.99, 100.45, 100.5);
    EXPECT_EQ(oSao.BuildPointAnnotation(oStaked, AP_Stake, true, false, 0.0), "STA1025.030 L2.990 F0.050");
    QAF::ReadFromJob([&] {
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(oStaked);
        EXPECT_EQ(oAnnotations.GetPointAnnotation(0), StringC("STA1025.030 L2.990 F0.050"));
    });
    // Against a corrected design height of 100.4 the point is 0.05 high: cut.
    EXPECT_EQ(oSao.BuildPointAnnotation(oStaked, AP_Stake, false, true, 100.4), "STA1025.030 L2.990 C0.050");
    const ODM::PointRefC oOnLine = AddResult(oRun, "P1", 1035.0, 0.0, 100.7, 100.7);
    EXPECT_EQ(oSao.BuildPointAnnotation(oOnLine, AP_Stake, false, false, 0.0), "STA1035.000 L0.000 C0.000");
    const ODM::PointRefC oMeasured = AddResult(AddRun(AP_Measure, "L1"), "M1", 1030.0, 2.0, 100.85, {});
    QAF::WriteToJob([&] {
        REF::DbSurveyResultAccessorC oRecord;
        oRecord.Attach(oMeasured);
        oRecord.SetSAODeltaHt(0.25);
    });
    EXPECT_EQ(oSao.BuildPointAnnotation(oMeasured, AP_Measure, false, false, 0.0), "STA1030.000 R2.000 C0.250");
    // Its design corrected to 101.0, 0.15 above the measured 100.85: fill.
    EXPECT_EQ(oSao.BuildPointAnnotation(oMeasured, AP_Measure, false, true, 101.0), "STA1030.000 R2.000 F0.150");
    // Without a chainage there is nothing to say, and nothing is written.
    const ODM::PointRefC oBare = AddPoint("B1", 1.0, 2.0);
    EXPECT_EQ(oSao.BuildPointAnnotation(oBare, AP_Stake, true, false, 0.0), "");
    QAF::ReadFromJob([&] {
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(oBare);
        EXPECT_FALSE(oAnnotations.GetPointAnnotation(0).has_value());
    });
}

TEST_F(StakeResultsTest, TheSettingsStartFromTheirDefaults)
{
    SaoModelC& oSao = m_poModel->GetSaoModel();
    EXPECT_EQ(oSao.GetChoice1(), SaoModelC::EX_Data);
    EXPECT_EQ(oSao.GetChoice2(), SaoModelC::EF_Xml);
    // The root folder and the table, so that neither choice can be read in the other's place.
    oSao.SetChoice1(SaoModelC::EX_Root);
    oSao.SetChoice2(SaoModelC::EF_Csv);
    oSao.SetLineName("L1");
    ASSERT_TRUE(oSao.StoreSettings());
    UTL::RefPtrC<REF::RefLineModelC> poOther(new REF::RefLineModelC);
    SaoModelC& oFresh = poOther->GetSaoModel();
    EXPECT_EQ(oFresh.GetChoice2(), SaoModelC::EF_Xml);
    ASSERT_TRUE(oFresh.LoadSettings());
    EXPECT_EQ(oFresh.GetChoice1(), SaoModelC::EX_Root);
    EXPECT_EQ(oFresh.GetChoice2(), SaoModelC::EF_Csv);
    EXPECT_EQ(oFresh.GetLineName(), "L1");
    oFresh.SetExportFileName("A-name-longer-than-twelve");
    EXPECT_EQ(oFresh.GetExportFileName(), "A-name-longe");
}

} // namespace
} // namespace SAO

namespace SAO {

TEST_F(StakeResultsTest, ASavedOrStoredPointIsAnnouncedAndAFailedSaveIsNot)
{
    int nAnnounced = 0;
    OBS::ObserverC oEvents([&](int nEvent, int) { nAnnounced += nEvent == QAF::AE_PointStored ? 1 : 0; });
    oEvents.Attach(QAF::GetApplicationEvents());
    const ODM::PointRefC oStaked = AddResult(AddRun(AP_Stake, "L1"), "P2", 1025.03, -2.99, 100.45, 100.5);
    Start<SaoStakeResultsTabbedControllerC>(*m_poModel, oStaked);
    Set("Point ID", "P9");
    ODM::FailWrites(1);
    Press("Store");
    EXPECT_EQ(nAnnounced, 0);
    ODM::FailWrites(0);
    TakeMessages();
    Press("Store");
    EXPECT_EQ(nAnnounced, 1);
    // The corrected height is stored as a new point, and announced too.
    Press("Height");
    Set("Height correction", "-0.1");
    Press("Store");
    EXPECT_EQ(nAnnounced, 2);
    QAF::ReadFromJob([] { EXPECT_TRUE(ODM::FindPoint(QAF::GetMeasJob(), "P10")); });
}

TEST_F(StakeResultsTest, APointWithoutAMeasuredHeightHasNoHeightToCorrect)
{
    // A design height and a difference stored, but no measured height to correct it against.
    const ODM::PointRefC oPoint = QSDT::AddBareResult(AddRun(AP_Stake, "L1"), "B1", 1030.0);
    QAF::WriteToJob([&] {
        QSDT::BareResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        oRecord.Write(REF::DbSurveyResultAccessorC::SAODOrthoHt, 100.6);
        oRecord.Write(REF::DbSurveyResultAccessorC::SAODeltaHtValue, 0.05);
    });
    Start<SaoStakeResultsTabbedControllerC>(*m_poModel, oPoint);
    const GUI::ScreenC oScreen = Desktop().BuildScreen();
    EXPECT_EQ(std::ranges::find(oScreen.oKeys, "Height", &GUI::ScreenKeyC::strLabel), oScreen.oKeys.end());
    EXPECT_EQ(Line("Height").strValue, "");
    EXPECT_EQ(Line("Cut/fill").strValue, "");
}

TEST_F(StakeResultsTest, TheCoordinatesFollowTheSurveyorsOrderAtOnce)
{
    const ODM::PointRefC oStaked = AddResult(AddRun(AP_Stake, "L1"), "P2", 1025.03, -2.99, 100.45, 100.5);
    Start<SaoStakeResultsTabbedControllerC>(*m_poModel, oStaked);
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    const auto fnLabels = [] {
        std::vector<std::string> astrLabels;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            if (oCtrl.strLabel.find("north") != std::string::npos || oCtrl.strLabel.find("east") != std::string::npos ||
                oCtrl.strLabel.find("North") != std::string::npos || oCtrl.strLabel.find("East") != std::string::npos)
                astrLabels.push_back(oCtrl.strLabel);
        return astrLabels;
    };
    const std::vector<std::string> astrEastFirst = fnLabels();
    ASSERT_EQ(astrEastFirst.size(), 6U);
    // While the page is on show, each pair turns round as soon as the order is changed.
    GUI::DisplaySettingsC oSettings = GUI::ConfigC::Get();
    const GUI::DisplaySettingsC oSaved = oSettings;
    oSettings.eCoordinateOrder = oSaved.eCoordinateOrder == GUI::CO_NorthEast ? GUI::CO_EastNorth : GUI::CO_NorthEast;
    GUI::ConfigC::Set(oSettings);
    Desktop().Settle();
    const std::vector<std::string> astrTurned = fnLabels();
    GUI::ConfigC::Set(oSaved);
    ASSERT_EQ(astrTurned.size(), 6U);
    for (std::size_t i = 0; i < 6; i += 2) {
        EXPECT_EQ(astrTurned[i], astrEastFirst[i + 1]);
        EXPECT_EQ(astrTurned[i + 1], astrEastFirst[i]);
    }
}

} // namespace SAO
