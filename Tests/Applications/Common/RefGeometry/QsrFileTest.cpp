#include "CPI_File.hpp"
#include "QPX_QsrFile.hpp"
#include "QsrFiles.hpp"
#include "TST_Folders.hpp"

#include <gtest/gtest.h>

namespace QPX {
namespace {

class QsrFileTest : public testing::Test {
protected:
    StringC Write(const std::string& strBytes)
    {
        return m_oData.Put(("Local/Data/file" + std::to_string(++m_nFiles) + ".qsr").c_str(), strBytes);
    }

    TST::DataDirectoryC m_oData;
    int m_nFiles = 0;
};

TEST_F(QsrFileTest, ReadsALineAndAnArcWithAProfile)
{
    // From chainage 100: north from (0, 0) to (0, 100), then clockwise with radius 50 to (50, 150); in millimetres.
    const StringC strAlignment =
        Write(ALIGNMENT_HEADER + Record(100000, 0, 0, "STRAIGHT") + Record(200000, 0, 100000, "CURVE", 50000) +
              Record(278540, 50000, 150000, "EOP") + "\x1a");
    QpxReference3DC oReference(RK_Polyline3D);
    ASSERT_TRUE(QpxQsrAlignmentFileC().Read(oReference, strAlignment).IsOK());
    EXPECT_EQ(oReference.GetReferenceName(), "SOUTH");
    EXPECT_EQ(oReference.GetStartChainage(), 100);
    ASSERT_EQ(oReference.GetSegmentCount(), 2);
    const auto& oArc = static_cast<const GMP::CircularArcC&>(*oReference.GetSegment(1));
    EXPECT_TRUE(oArc.IsClockwise());
    EXPECT_NEAR(oReference.GetLength(), 178.540, 0.0005);

    // A crest from 100 at H 10 to 200 at H 9.5, K −2000; then a grade. Wide words on the second line.
    const std::string strProfile =
        Word(41, "P") + Word(42, "VALIGNM") + Word(43, "STACOORD") + "\r" + Word(11, "100000") + Word(83, "10000") +
        Word(71, "PARABOLA") + Word(72, "-2000000") + "\n*" + Word(11, "200000", '0', 24) + Word(83, "9500", '0', 24) +
        Word(71, "STRAIGHT", '0', 24) + "\n" + Word(11, "300000") + Word(71, "EOP") + Word(83, "8500");
    ASSERT_TRUE(QpxQsrProfileFileC()
                    .Read(*oReference.GetVerticalAlignment(), Write(strProfile), oReference.GetStartChainage())
                    .IsOK());
    oReference.SetStartChainage(100);
    double dHeight = 0;
    ASSERT_TRUE(oReference.GetHeight(100, 150, &dHeight));
    EXPECT_NEAR(dHeight, 10.375, 1e-9);
    ASSERT_TRUE(oReference.GetHeight(100, 300, &dHeight));
    EXPECT_NEAR(dHeight, 8.5, 1e-9);

    // A crest however small its radius: from 0 at H 10 to 0.6 at H 10 on radius −0.5 the centre lies 0.4 below the
    // chord's middle, so the arc tops out at 10.1 halfway (a sag would dip to 9.9).
    QpxReference2DC oSmallCrest(RK_Polyline2D, true);
    const StringC strSmallCrest = Write(Word(41, "P") + Word(42, "VALIGNM") + Word(43, "STACOORD") + "\n" +
                                        Word(11, "0") + Word(83, "10000") + Word(71, "CURVE") + Word(72, "-500") +
                                        "\n" + Word(11, "600") + Word(83, "10000") + Word(71, "EOP") + "\n");
    ASSERT_TRUE(QpxQsrProfileFileC().Read(oSmallCrest, strSmallCrest, 0).IsOK());
    ASSERT_EQ(oSmallCrest.GetSegmentCount(), 1);
    GMP::Point3DC oTop;
    ASSERT_EQ(oSmallCrest.GetSegment(0)->GetPointAtX(0.3, oTop, GMP::SegmentC::eExtendNone), GMP::GMP_OK);
    EXPECT_NEAR(oTop.GetY(), 10.1, 1e-9);
}

TEST_F(QsrFileTest, ATransitionBetweenTwoLeftHandArcs)
{
    // From (0, 0), turning left from radius 200 to radius 100 over 30 units, and out of it again from 100 to 200: both
    // radii are negative in the file, the end one in word 74; the end point is worked out from the curve itself, to
    // the thousandth. In a file in feet all three are feet, where a foot is 1 / 3.28083333333 m.
    for (const auto& [szKind, dStart, dEnd] : {std::tuple{"CURVEIN", 200.0, 100.0}, {"CURVEOUT", 100.0, 200.0}})
        for (const auto& [cUnit, dMetresPerUnit] : {std::pair{'0', 1.0}, {'1', 1 / 3.28083333333}}) {
            SCOPED_TRACE(std::string(szKind) + cUnit);
            GMP::ClothoidC oCurve;
            ASSERT_EQ(
                oCurve.Create({0, 0}, 0, dStart * dMetresPerUnit, dEnd * dMetresPerUnit, 30 * dMetresPerUnit, false),
                GMP::GMP_OK);
            const long lEndX = std::lround(oCurve.GetToPoint().GetX() / dMetresPerUnit * 1000);
            const long lEndY = std::lround(oCurve.GetToPoint().GetY() / dMetresPerUnit * 1000);
            std::string strIn = Record(0, 0, 0, szKind, std::lround(-dStart * 1000), cUnit);
            strIn.insert(strIn.size() - 2, Word(74, std::to_string(std::lround(-dEnd * 1000)), cUnit));
            QpxReference2DC oReference(RK_Polyline2D, false);
            ASSERT_TRUE(
                QpxQsrAlignmentFileC()
                    .Read(oReference, Write(ALIGNMENT_HEADER + strIn + Record(30000, lEndX, lEndY, "EOP", 0, cUnit)))
                    .IsOK());
            ASSERT_EQ(oReference.GetSegmentCount(), 1);
            const auto& oRead = static_cast<const GMP::TransitionCurveC&>(*oReference.GetSegment(0));
            EXPECT_FALSE(oRead.IsClockwise());
            EXPECT_NEAR(std::abs(oRead.GetStartRadius()), dStart * dMetresPerUnit, 1e-9);
            EXPECT_NEAR(std::abs(oRead.GetEndRadius()), dEnd * dMetresPerUnit, 1e-9);
            EXPECT_NEAR(oRead.GetLength(), 30 * dMetresPerUnit, 1e-9);
        }
}

TEST_F(QsrFileTest, SaysWhatIsWrong)
{
    const std::string strLine = Record(0, 0, 0, "STRAIGHT");
    const std::string strEnd = Record(10000, 0, 10000, "EOP");
    struct CaseC {
        const char* szCase;
        std::string strBytes;
        QsrErrorE eError;
    };
    for (const CaseC& oCase : {
             CaseC{"empty", "", QSR_Header},
             CaseC{"another kind of file", Word(41, "X") + Word(42, "VALIGNM") + Word(43, "STACOORD"), QSR_Header},
             CaseC{"no word 72",
                   ALIGNMENT_HEADER + Word(11, "0") + Word(71, "STRAIGHT") + Word(73, "0") + Word(81, "0") +
                       Word(82, "0"),
                   QSR_Record},
             CaseC{"no word 73",
                   ALIGNMENT_HEADER + Word(11, "0") + Word(71, "STRAIGHT") + Word(72, "0") + Word(81, "0") +
                       Word(82, "0"),
                   QSR_Record},
             CaseC{"unit code 2",
                   ALIGNMENT_HEADER + Word(11, "0") + Word(71, "STRAIGHT") + Word(72, "0") + Word(73, "0") +
                       Word(81, "0", '2') + Word(82, "0", '2'),
                   QSR_Record},
             CaseC{"an unknown element", ALIGNMENT_HEADER + Record(0, 0, 0, "SPIRAL"), QSR_Record},
             CaseC{"a number beyond 64 bits",
                   ALIGNMENT_HEADER + "*" + Word(11, "99999999999999999999", '0', 24) + Word(71, "STRAIGHT", '0', 24) +
                       Word(72, "0", '0', 24) + Word(73, "0", '0', 24) + Word(81, "0", '0', 24) +
                       Word(82, "0", '0', 24),
                   QSR_Record},
             CaseC{"a record after the end", ALIGNMENT_HEADER + strEnd + strLine, QSR_Geometry},
         }) {
        SCOPED_TRACE(oCase.szCase);
        QpxReference2DC oReference(RK_Polyline2D, false);
        const QsrResultC oResult = QpxQsrAlignmentFileC().Read(oReference, Write(oCase.strBytes));
        EXPECT_EQ(oResult.eError, oCase.eError);
        EXPECT_TRUE(oResult.strArgument.StartsWith("file"));
    }
    QpxReference2DC oReference(RK_Polyline2D, false);
    EXPECT_EQ(QpxQsrAlignmentFileC().Read(oReference, m_oData.GetPath("Local/Data/none.qsr")).eError, QSR_Unreadable);
}

TEST_F(QsrFileTest, APositionOrHeightBeyondAJobsRangeRefusesTheFile)
{
    // A digit too many gives an element a thousand kilometres long: 221,530,707.879 m lies beyond the job's 1e8 m, in
    // millimetres (unit code 0) in a wide word. The range is the job's in metres: 3.3e8 US survey feet are 100,584
    // km, 3.2e8 are 97,536 km (unit code 1, thousandths of a foot).
    const auto Wide = [](int nIndex, const std::string& strValue, char cUnit = '0') {
        return Word(nIndex, strValue, cUnit, 24);
    };
    const auto Alignment = [&](const std::string& strX, const std::string& strY, char cUnit) {
        return ALIGNMENT_HEADER + "*" + Wide(11, "0", cUnit) + Wide(71, "STRAIGHT", cUnit) + Wide(72, "0", cUnit) +
               Wide(73, "0", cUnit) + Wide(81, "21530707879", cUnit) + Wide(82, "6782588762", cUnit) + "\n*" +
               Wide(11, "100000", cUnit) + Wide(71, "EOP", cUnit) + Wide(72, "0", cUnit) + Wide(73, "0", cUnit) +
               Wide(81, strX, cUnit) + Wide(82, strY, cUnit) + "\n";
    };
    for (const auto& [strX, strY, cUnit, eError] : {
             std::tuple{std::string("221530707879"), std::string("6782688762"), '0', QSR_Range},
             {"21530707879", "-150000000001", '0', QSR_Range},
             {"21530707879", "6782688762", '0', QSR_OK},
             {"330000000000", "6782688762", '1', QSR_Range},
         }) {
        SCOPED_TRACE(strX + " " + strY);
        QpxReference2DC oReference(RK_Polyline2D, false);
        const QsrResultC oResult = QpxQsrAlignmentFileC().Read(oReference, Write(Alignment(strX, strY, cUnit)));
        EXPECT_EQ(oResult.eError, eError);
        EXPECT_EQ(oResult.strArgument.StartsWith("file"), eError != QSR_OK);
    }
    // At the range's edge, and in feet within it, the file is read.
    QpxReference2DC oEdge(RK_Polyline2D, false);
    ASSERT_TRUE(QpxQsrAlignmentFileC()
                    .Read(oEdge, Write(ALIGNMENT_HEADER + "*" + Wide(11, "0") + Wide(71, "STRAIGHT") + Wide(72, "0") +
                                       Wide(73, "0") + Wide(81, "-100000000000") + Wide(82, "100000000000") + "\n*" +
                                       Wide(11, "100000") + Wide(71, "EOP") + Wide(72, "0") + Wide(73, "0") +
                                       Wide(81, "-99999900000") + Wide(82, "100000000000") + "\n"))
                    .IsOK());
    EXPECT_NEAR(oEdge.GetLength(), 100, 1e-6);
    QpxReference2DC oFeet(RK_Polyline2D, false);
    ASSERT_TRUE(QpxQsrAlignmentFileC()
                    .Read(oFeet, Write(ALIGNMENT_HEADER + "*" + Wide(11, "0", '1') + Wide(71, "STRAIGHT", '1') +
                                       Wide(72, "0", '1') + Wide(73, "0", '1') + Wide(81, "320000000000", '1') +
                                       Wide(82, "0", '1') + "\n*" + Wide(11, "100000", '1') + Wide(71, "EOP", '1') +
                                       Wide(72, "0", '1') + Wide(73, "0", '1') + Wide(81, "320000000000", '1') +
                                       Wide(82, "100000", '1') + "\n"))
                    .IsOK());
    EXPECT_NEAR(oFeet.GetLength(), 100 / 3.28083333333, 1e-6);

    // A height of a profile likewise, however far along it stands; one at the edge is read.
    for (const auto& [strHeight, bRead] : {std::pair{std::string("200000000000"), false}, {"-100000000000", true}}) {
        SCOPED_TRACE(strHeight);
        const std::string strProfile = Word(41, "P") + Word(42, "VALIGNM") + Word(43, "STACOORD") + "\n*" +
                                       Wide(11, "0") + Wide(83, "10000") + Wide(71, "STRAIGHT") + "\n*" +
                                       Wide(11, "100000") + Wide(83, strHeight) + Wide(71, "EOP") + "\n";
        QpxReference2DC oProfile(RK_Polyline2D, true);
        const QsrResultC oResult = QpxQsrProfileFileC().Read(oProfile, Write(strProfile), 0);
        EXPECT_EQ(oResult.eError, bRead ? QSR_OK : QSR_Range);
    }
}

TEST_F(QsrFileTest, LargeValuesInWideWordsAndTheLastWordOfALine)
{
    // 25 km in hundred-thousandths of a metre needs more than 32 bits.
    const std::string strWide = "*" + Word(11, "2500000000", '8', 24) + Word(71, "STRAIGHT", '8', 24) +
                                Word(72, "0", '8', 24) + Word(73, "0", '8', 24) + Word(81, "0", '8', 24) +
                                Word(82, "0", '8', 24) + "\n";
    const std::string strTrimmed = Word(11, "25100000", '0') + Word(71, "EOP") + Word(72, "0") + Word(73, "0") +
                                   Word(81, "0") + Word(82, "100000");
    QpxReference2DC oReference(RK_Polyline2D, false);
    const StringC strPath = Write(ALIGNMENT_HEADER + strWide + strTrimmed.substr(0, strTrimmed.size() - 1));
    ASSERT_TRUE(QpxQsrAlignmentFileC().Read(oReference, strPath).IsOK());
    EXPECT_EQ(oReference.GetStartChainage(), 25000);
    EXPECT_NEAR(oReference.GetLength(), 100, 1e-9);

    // A file in feet has its stations in feet as well: from station 1000 ft, a straight of 1000 ft north, where a
    // foot is 1 / 3.28083333333 m.
    QpxReference2DC oInFeet(RK_Polyline2D, false);
    const StringC strFeet = Write(ALIGNMENT_HEADER + Record(1000000, 0, 0, "STRAIGHT", 0, '1') +
                                  Record(2000000, 0, 1000000, "EOP", 0, '1'));
    ASSERT_TRUE(QpxQsrAlignmentFileC().Read(oInFeet, strFeet).IsOK());
    EXPECT_NEAR(oInFeet.GetStartChainage(), 304.8006, 0.0001);
    EXPECT_NEAR(oInFeet.GetLength(), 304.8006, 0.0001);
    // Its profile's heights are in feet too: 10 ft at station 1000 ft, 20 ft at 2000 ft.
    QpxReference2DC oProfileInFeet(RK_Polyline2D, false);
    const StringC strFeetProfile =
        Write(Word(41, "P") + Word(42, "VALIGNM") + Word(43, "STACOORD") + "\n" + Word(11, "1000000", '1') +
              Word(83, "10000", '1') + Word(71, "STRAIGHT", '1') + "\n" + Word(11, "2000000", '1') +
              Word(83, "20000", '1') + Word(71, "EOP", '1') + "\n");
    ASSERT_TRUE(QpxQsrProfileFileC().Read(oProfileInFeet, strFeetProfile, 304.8006).IsOK());
    ASSERT_EQ(oProfileInFeet.GetSegmentCount(), 1);
    EXPECT_NEAR(oProfileInFeet.GetSegment(0)->GetFromPoint().GetY(), 3.048006, 0.0001);
    EXPECT_NEAR(oProfileInFeet.GetSegment(0)->GetToPoint().GetY(), 6.096012, 0.0001);
    EXPECT_NEAR(oProfileInFeet.GetSegment(0)->GetToPoint().GetX(), 304.8006, 0.0001);
    // And so is a vertical curve's parameter: a crest from 100 ft at H 10 ft to 200 ft at H 9.5 ft with K −2000 ft
    // follows H = 10 + 0.02 x − x² / 4000 in feet, so it stands at 10.375 ft halfway.
    QpxReference2DC oCrestInFeet(RK_Polyline2D, true);
    const StringC strFeetCrest =
        Write(Word(41, "P") + Word(42, "VALIGNM") + Word(43, "STACOORD") + "\n" + Word(11, "100000", '1') +
              Word(83, "10000", '1') + Word(71, "PARABOLA", '1') + Word(72, "-2000000", '1') + "\n" +
              Word(11, "200000", '1') + Word(83, "9500", '1') + Word(71, "EOP", '1') + "\n");
    const double dFoot = 1 / 3.28083333333;
    ASSERT_TRUE(QpxQsrProfileFileC().Read(oCrestInFeet, strFeetCrest, 100 * dFoot).IsOK());
    ASSERT_EQ(oCrestInFeet.GetSegmentCount(), 1);
    GMP::Point3DC oHalfway;
    ASSERT_EQ(oCrestInFeet.GetSegment(0)->GetPointAtX(50 * dFoot, oHalfway, GMP::SegmentC::eExtendNone), GMP::GMP_OK);
    EXPECT_NEAR(oHalfway.GetY(), 10.375 * dFoot, 1e-6);

    // A word whose index lies on the line's last character is no word.
    const std::string strLonger = Word(11, "5") + "71";
    EXPECT_FALSE(QpxQsrRoadFileC::FindWord(std::string_view(strLonger).substr(0, 17), 71));
    EXPECT_FALSE(QpxQsrRoadFileC::FindWord(" " + Word(11, "5"), 11));
    // Each unit code: the value 1234567 of a word in metres, worked by hand (a foot is 1 / 3.28083333333 m).
    for (const auto& [cUnit, dMetres] :
         {std::pair{'0', 1234.567}, {'1', 376.2967}, {'6', 123.4567}, {'7', 37.62967}, {'8', 12.34567}}) {
        SCOPED_TRACE(cUnit);
        const std::string strWord = Word(81, "1234567", cUnit);
        EXPECT_NEAR(*QpxQsrRoadFileC::GetWordDouble(strWord, 81) * QpxQsrRoadFileC::GetUnitScale(cUnit)->second,
                    dMetres, 1e-4);
    }
    EXPECT_EQ(*QpxQsrRoadFileC::GetWordText(Word(41, "0ABC"), 41), "ABC");
}

} // namespace
} // namespace QPX
