#include "GUI_Config.hpp"
#include "ImportFixture.hpp"

#include <numbers>

namespace TST {
namespace {

using CNV::ErrorC;

class FormatsTest : public ImportFixture {
protected:
    void ReadCarlson(const StringC& strCentreline, const StringC& strProfile, const StringC& strSections = {})
    {
        CAR::CarlsonParser& oParser = Open<CAR::CarlsonParser>(strCentreline);
        oParser.SetProfileFile(strProfile);
        oParser.SetCrossSectionFile(strSections);
        Parse();
    }

    /// The seeds named "spirals" all hold one road: 100 m east from (1000, 2000), 60 m of clothoid, 80 m to the left
    /// with radius 200, 60 m of clothoid and 100 m straight. Its points were found by numerical integration.
    /// In feet, every figure of the file, and so every figure found here, is 0.3048 times as large in metres.
    void ExpectSpiralRoad(const char* szLine, double dMetresPerUnit = 1)
    {
        const double f = dMetresPerUnit;
        Import();
        EXPECT_THAT(Locate(szLine, 1129.9958 * f, 2000.3750 * f), Is(130 * f, 0, 52.5325 * f));
        EXPECT_THAT(Locate(szLine, 1198.5571 * f, 2012.8749 * f), Is(200 * f, 0, 53.25 * f));
        EXPECT_THAT(Locate(szLine, 1259.0483 * f, 2047.4828 * f), Is(270 * f, 0, 53.2325 * f));
        EXPECT_THAT(Locate(szLine, 1358.7161 * f, 2130.9416 * f), Is(400 * f, 0, 52 * f));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount() + UTL::Log::Instance().GetWarningCount(), 0);
    }
};

TEST_F(FormatsTest, GenioPointStrings)
{
    const StringC strLog = m_oFolder.GetPath("Local/Data/KVI.txt");
    ASSERT_TRUE(UTL::Log::Instance().Open(strLog));
    Read<GEN::MxGenioParserC>(Seed("Genio/points.txt"));
    EXPECT_EQ(oProperties.eAngularUnit, CNV::UA_Gon);
    Import();
    UTL::Log::Instance().Flush();
    EXPECT_THAT(CPI::ReadFile(strLog).value_or(""), HasSubstr("] [INFO] Converting layer DEMO\n"));
    EXPECT_THAT(GetJobLayers(), ElementsAre("DEMO: MC10* LEFT RGHT"));
    EXPECT_THAT(Locate("MC10", 130, 240), Is(50, 0, 11));
    // The model's name is the header's first 30 characters, without the blanks around them.
    Read<GEN::MxGenioParserC>(Edited("Genio/points.txt", "GENIO   DEMO", "GENIO   Ring road north, section 12 a km 4"));
    EXPECT_EQ(oProperties.strName, "Ring road north, section 12 a");
    EXPECT_EQ(aoLayers.at(0).GetName(), "Ring road north, section 12 a");
    Read<GEN::MxGenioParserC>(Seed("Genio/points.txt"));
    EXPECT_EQ(Line("RGHT")->GetPathCount(), 2U);
    EXPECT_THAT(Locate("RGHT", 125, 225), Is(35, 0, 10.6));

    // A field count above 12 reads five fields; the label is the first four characters of its option.
    Read<GEN::MxGenioParserC>(m_oFolder.Put("five.txt", "GENIO DEMO\n001FORMAT(5F10.3)\n080, MC10,7=13\n"
                                                        "   100.000  1000.000    10.000     0.000     0.000\n"
                                                        "   100.000  1100.000    11.000   100.000     0.000\n"
                                                        "     0.000     0.000     0.000     0.000     0.000\n999\n"));
    Import();
    EXPECT_THAT(Locate("MC1", 101, 1050), Is(50, 1, 10.5)); // 1 m to the right

    // Only a label of MC and two more characters is a master string: the longer line of 100, with a shorter label,
    // is no centreline candidate, and MC10, of 50, stays the centreline.
    for (const char* szLabel : {"MC", "MC1"}) {
        Read<GEN::MxGenioParserC>(Edited("Genio/points.txt", "080,LEFT,", "080," + StringC(szLabel) + ","));
        ASSERT_NE(aoLayers.at(0).GetCenterline(), nullptr) << szLabel;
        EXPECT_EQ(aoLayers.at(0).GetCenterline()->GetName(), "MC10") << szLabel;
    }
}

TEST_F(FormatsTest, GenioElementStrings)
{
    Read<GEN::MxGenioParserC>(Seed("Genio/spirals.txt"));
    ExpectSpiralRoad("MC20");
    // Each code of an element's kind gives that kind: arcs, a clothoid and straights.
    for (const auto& [szOld, szNew] : {std::pair{"SC      ", "PB      "},
                                       {"SC      ", "PR      "},
                                       {"SC      ", "PC      "},
                                       {"CS      ", "SS      "},
                                       {"ST  PT  ", "T   PT  "},
                                       {"ST  PT  ", "PT  PT  "}}) {
        UTL::Log::DestroyInstance();
        Read<GEN::MxGenioParserC>(Edited("Genio/spirals.txt", szOld, szNew));
        SCOPED_TRACE(szNew);
        ExpectSpiralRoad("MC20");
    }

    // The same road in millimetres, where a radius of 999999.9 would be a curve of 1000 m: either sign marks a
    // straight.
    oProperties.eLinearUnit = UTL::FLU_Millimetre;
    Read<GEN::MxGenioParserC>(m_oFolder.Put("mm.txt", R"(GENIO SPIRAL
001FORMAT(3F14.5/3F14.5/2F10.5,4A4)
080,MC20,7=12
 1000000.00000 2000000.00000   50000.00000
       0.00000       0.00000 -999999.90000
   0.02000   0.00000PBT PBT -   -
 1100000.00000 2000000.00000   52000.00000
  100000.00000       0.00000 -999999.90000
   0.02000   0.00000TS  PC  -   -
 1159865.14000 2002995.18000    -999.00000
  160000.00000       0.00000 -200000.00000
   0.00000   0.00000SC      -   -
 1234514.96000 2030244.49000    -999.00000
  240000.00000       0.00000 -200000.00000
   0.00000   0.00000CS      -   -
 1282231.89000 2066519.83000   53000.00000
  300000.00000       0.00000 -999999.90000
  -0.01000   0.00000ST  PT  -   -
 1358716.11000 2130941.60000   52000.00000
  400000.00000       0.00000 -999999.90000
  -0.01000   0.00000PAT PAT -   -
       0.00000       0.00000       0.00000
       0.00000       0.00000       0.00000
   0.00000   0.00000-   -   -   -
999
)"));
    ExpectSpiralRoad("MC20");

    // A first point without height: the profile begins at the second point, though it starts no vertical element.
    oProperties.eLinearUnit = UTL::FLU_Metre;
    const StringC strText =
        *CPI::ReadFile(Edited("Genio/spirals.txt", "2000.00000      50.00000", "2000.00000    -999.00000"));
    Read<GEN::MxGenioParserC>(m_oFolder.Put("spirals.txt", strText.Replaced("TS  PC  ", "TS      ").Utf8()));
    ExpectSpiralRoad("MC20");
}

// The spiral road mirrored east to west, so that it turns right, with its chainages starting at 1234.567, in US
// survey feet: every figure of the left-turning road, mirrored, 1234.567 further on and 1200 / 3937 as large.
TEST_F(FormatsTest, GenioElementStringTurningRightInUsSurveyFeet)
{
    constexpr double F = 1200.0 / 3937.0;
    constexpr double START = 1234.567;
    oProperties.eLinearUnit = UTL::FLU_UsSurveyFoot;
    Read<GEN::MxGenioParserC>(m_oFolder.Put("right.txt", R"(GENIO SPIRAL
001FORMAT(3F14.5/3F14.5/2F10.5,4A4)
080,MC20,7=12
    2000.00000    2000.00000      50.00000
    1234.56700       0.00000  999999.90000
   0.02000   0.00000PBT PBT -   -
    1900.00000    2000.00000      52.00000
    1334.56700       0.00000  999999.90000
   0.02000   0.00000TS  PC  -   -
    1840.13486    2002.99518    -999.00000
    1394.56700       0.00000     200.00000
   0.00000   0.00000SC      -   -
    1765.48504    2030.24449    -999.00000
    1474.56700       0.00000     200.00000
   0.00000   0.00000CS      -   -
    1717.76811    2066.51983      53.00000
    1534.56700       0.00000  999999.90000
  -0.01000   0.00000ST  PT  -   -
    1641.28389    2130.94160      52.00000
    1634.56700       0.00000  999999.90000
  -0.01000   0.00000PAT PAT -   -
       0.00000       0.00000       0.00000
       0.00000       0.00000       0.00000
   0.00000   0.00000-   -   -   -
999
)"));
    Import();
    EXPECT_THAT(Locate("MC20", 1870.0042 * F, 2000.3750 * F), Is((START + 130) * F, 0, 52.5325 * F));
    EXPECT_THAT(Locate("MC20", 1801.4429 * F, 2012.8749 * F), Is((START + 200) * F, 0, 53.25 * F));
    // In the spiral out of the curve, which turns right as the curve does.
    EXPECT_THAT(Locate("MC20", 1740.9517 * F, 2047.4828 * F), Is((START + 270) * F, 0, 53.2325 * F));
    EXPECT_THAT(Locate("MC20", 1641.2839 * F, 2130.9416 * F), Is((START + 400) * F, 0, 52 * F));
    // At 200 the road heads west turned 0.15 by the spiral and 0.2 by the arc to the north: its right lies inside.
    const double dTurned = 0.35;
    EXPECT_THAT(Locate("MC20", 1801.4429 * F + 2 * std::sin(dTurned), 2012.8749 * F + 2 * std::cos(dTurned)),
                Is((START + 200) * F, 2, 53.25 * F));
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount() + UTL::Log::Instance().GetWarningCount(), 0);
}

// Every unit of length that a design may be in, and every angle unit that a GENIO file may name.
TEST_F(FormatsTest, GenioUnitsOfLengthAndAngle)
{
    using UnitT = std::tuple<UTL::FileLengthUnitT, const char*, CNV::AngularUnitE, double>;
    const UnitT CASES[] = {{UTL::FLU_NotSet, "017,DEGR", CNV::UA_DecimalDegrees, 1},
                           {UTL::FLU_Millimetre, "017 RADI", CNV::UA_Radian, 0.001},
                           {UTL::FLU_Centimetre, "017,NORM", CNV::UA_Radian, 0.01},
                           {UTL::FLU_Metre, "017,GRAD", CNV::UA_Gon, 1},
                           {UTL::FLU_Kilometre, "017,DEGR,MIN", CNV::UA_NotSet, 1000},
                           {UTL::FLU_Foot, "017,SEXA", CNV::UA_NotSet, 0.3048},
                           {UTL::FLU_UsSurveyFoot, "017", CNV::UA_NotSet, 1200.0 / 3937.0},
                           {UTL::FLU_Inch, "017,GRAD", CNV::UA_Gon, 0.0254},
                           {UTL::FLU_Mile, "017,GRAD", CNV::UA_Gon, 5280 * 1200.0 / 3937.0}};
    for (const auto& [eUnit, szAngles, eAngles, dMetres] : CASES) {
        oProperties.eLinearUnit = eUnit;
        Read<GEN::MxGenioParserC>(m_oFolder.Put(
            "units.txt", "GENIO UNITS\n001FORMAT(3F10.3)\n" + std::string(szAngles) +
                             "\n080,ABCD, 7= 3\n   700.000   -40.000     2.500\n   700.000   500.000     3.000\n"
                             "     0.000     0.000     0.000\n"));
        EXPECT_EQ(oProperties.eAngularUnit, eAngles) << szAngles;
        ASSERT_NE(Line("ABCD"), nullptr) << eUnit;
        const GMP::Point3DC oEnd = Line("ABCD")->GetToPoint();
        EXPECT_NEAR(oEnd.GetX(), 700 * dMetres, 1e-9 * dMetres) << eUnit;
        EXPECT_NEAR(oEnd.GetY(), 500 * dMetres, 1e-9 * dMetres) << eUnit;
        EXPECT_NEAR(Line("ABCD")->GetLength(), 540 * dMetres, 1e-9 * dMetres) << eUnit;
    }
}

// A layer whose every string is passed over is offered switched off.
TEST_F(FormatsTest, GenioLayerWithoutStringsIsOff)
{
    Read<GEN::MxGenioParserC>(
        m_oFolder.Put("skip.txt", "GENIO EMPTY\n001FORMAT(3F10.3)\n080,*OLD,7=3\n     1.000     2.000     3.000\n"
                                  "     4.000     5.000     6.000\n     0.000     0.000     0.000\n"));
    ASSERT_EQ(aoLayers.size(), 1U);
    EXPECT_EQ(aoLayers[0].GetName(), "EMPTY");
    EXPECT_FALSE(aoLayers[0].IsActive());
    EXPECT_TRUE(aspAlignments.empty());
}

// A string whose element cannot be built is not kept half built.
TEST_F(FormatsTest, GenioDropsAStringWhoseElementFails)
{
    Read<GEN::MxGenioParserC>(Edited("Genio/spirals.txt", "     240.00000", "     150.00000"));
    EXPECT_EQ(Line("MC20"), nullptr);
    EXPECT_GE(UTL::Log::Instance().GetErrorCount(), 1);
}

TEST_F(FormatsTest, GenioLeavesOutAStringWithTextAfterANumber)
{
    // A height is checked like the plan, and a blank y is as bad as text.
    const std::pair<const char*, const char*> CASES[] = {{"   130.000", "   130,000"},
                                                         {"   130.000", "  130.0abc"},
                                                         {"   130.000", "  1.2.3.00"},
                                                         {"    11.000", "     11 m "},
                                                         {"   240.000", "          "}};
    for (const auto& [szFrom, szField] : CASES) {
        UTL::Log::DestroyInstance();
        Read<GEN::MxGenioParserC>(Edited("Genio/points.txt", szFrom, szField));
        EXPECT_EQ(Line("MC10"), nullptr) << szField;
        EXPECT_NE(Line("LEFT"), nullptr);
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szField;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(),
                    HasSubstr(UTL::Format("Line 6: \"%s\" is not a number", StringC(szField).Trimmed()).Utf8()));
    }
    // Blanks around a value and exponents are numbers.
    Read<GEN::MxGenioParserC>(Edited("Genio/points.txt", "   130.000   240.000", " 1.3000D2 2.40000E2"));
    ASSERT_NE(Line("MC10"), nullptr);
    EXPECT_EQ(Line("MC10")->GetToPoint(), GMP::Point3DC(130, 240, 11));
}

TEST_F(FormatsTest, GenioOptionsAndChainages)
{
    oProperties.eLinearUnit = UTL::FLU_Kilometre;
    Read<GEN::MxGenioParserC>(
        m_oFolder.Put("a.txt", "080,LOST,7=2\r\nGENIO M\r\n001FORMAT(D4.1)\r\n"
                               "080,FLAT1,4=0.5,1,2,102,9,9\r\n   1   1\r\n   1   1\r\n 2D0   1\r\n   9   9\r\n"
                               "080,DOT\r\n   1   1\r\n   0   0\r\n"
                               "080,SIX,7=6\r\n  -1  -1   1   5   0   0\r\n   2   1   2   6   0   0\r\n"
                               "   0   0   0   0   0   0\r\n"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("M: FLAT* SIX"));
    EXPECT_THAT(Locate("FLAT", 2500, 3000), Is(500, 0, 500));
    EXPECT_THAT(Locate("SIX", 1500, 1000), Is(5500, 0, 1500));

    // An option that is given and cannot be read would move or misread the whole string: it is left out, and named;
    // also where no field count was ever read and the end marker lies off 0, 0 (the reader once waited for it).
    for (const char* szOptions :
         {"080,SIX,7=6,5=x1", "080,SIX,7=six", "080,SIX,7=6,8=1e13", "080,SIX,7=6,6=nan", "080,SIX,7=6x",
          "080,SIX,7=6,5=1.5abc", "080,SIX,7=6,4=1.2.3", "080,SIX,7=six,8=300"}) {
        UTL::Log::DestroyInstance();
        Read<GEN::MxGenioParserC>(
            m_oFolder.Put("b.txt", "GENIO M\r\n001FORMAT(D4.1)\r\n" + std::string(szOptions) +
                                       "\r\n  -1  -1   1   5   0   0\r\n   2   1   2   6   0   0\r\n"
                                       "   0   0   0   0   0   0\r\n"));
        EXPECT_EQ(Line("SIX"), nullptr) << szOptions;
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szOptions;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), AllOf(HasSubstr("Line 3"), HasSubstr("SIX")));
    }

    // A header of five characters is no string header, and its records are skipped. Only a point whose x and y are
    // both negative is a break: here x alone is, and the point stays west of the origin, on y = 0 (a place north of the
    // line lies to its left). SOUT begins on the end marker's x, south of its y: only both values end a string.
    Read<GEN::MxGenioParserC>(m_oFolder.Put("c.txt", "GENIO M\r\n001FORMAT(D4.1)\r\n"
                                                     "080,WEST,7=6\r\n  -3   0   2   1   0   0\r\n"
                                                     "   1   0   6   5   0   0\r\n   0   0   0   0   0   0\r\n"
                                                     "080,A\r\n   3   3   1   1   0   0\r\n"
                                                     "   4   4   2   2   0   0\r\n   0   0   0   0   0   0\r\n"
                                                     "080,SOUT\r\n   0  -2   1   0   0   0\r\n"
                                                     "   0   2   2   4   0   0\r\n   0   0   0   0   0   0\r\n"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("M: WEST* SOUT"));
    EXPECT_THAT(Locate("WEST", -1000, 0.25), Is(3000, -0.25, 4000));
    EXPECT_THAT(Locate("SOUT", 10, 0), Is(2000, 10, 1500));
}

// What one string leaves behind is not read by the next. PREV ends at a marker off 0, 0, whose second value stays in
// the reader: ONE has a single field and a bad option, so it is read to its end marker and named; TINY has a single
// field and is passed over unread. ORG's origin lies off 0 on both axes, and its last point west of the origin keeps
// its sign: the end record's first value plus the origin is well above 0, so that point is no break. NEG has the same
// origin and a height of 7 for strings without one, which its own heights override; its second record has both values
// negative, so both are negated with the origin added: -(-130 + 100), -(-250 + 200).
TEST_F(FormatsTest, GenioStringsAfterStringsLeftOut)
{
    oProperties.eLinearUnit = UTL::FLU_Metre;
    Read<GEN::MxGenioParserC>(m_oFolder.Put("after.txt", "GENIO M\n001FORMAT(D4.1)\n"
                                                         "080,PREV,7=3,9=7\n  10  20   1\n  30  20   2\n   0   7   0\n"
                                                         "080,ONE,7=1,5=x\n   1\n   0\n"
                                                         "080,TINY,7=1\n   5\n   0\n"
                                                         "080,ORG,5=100,6=200,7=3\n  10  20   1\n-130  40   2\n"
                                                         "   0   0   0\n"
                                                         "080,NEG,4=7,5=100,6=200,7=3\n  10  20   1\n-130-250   2\n"
                                                         "   0   0   0\n"));
    EXPECT_EQ(Line("ONE"), nullptr);
    EXPECT_EQ(Line("TINY"), nullptr);
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 2);
    ASSERT_NE(Line("PREV"), nullptr);
    EXPECT_EQ(Line("PREV")->GetToPoint(), GMP::Point3DC(30, 20, 2));
    ASSERT_NE(Line("ORG"), nullptr);
    EXPECT_EQ(Line("ORG")->GetFromPoint(), GMP::Point3DC(110, 220, 1));
    EXPECT_EQ(Line("ORG")->GetToPoint(), GMP::Point3DC(-30, 240, 2));
    ASSERT_NE(Line("NEG"), nullptr);
    EXPECT_EQ(Line("NEG")->GetFromPoint(), GMP::Point3DC(110, 220, 1));
    EXPECT_EQ(Line("NEG")->GetToPoint(), GMP::Point3DC(30, 50, 2));
    Import();
    EXPECT_THAT(Locate("NEG", 70, 135), Is(std::hypot(80, 170) / 2, 0, 1.5));
}

// A record may carry a block of text, "11A4": one field of 44 columns, here between the grade and the codes. KERB is
// a straight 100 m east rising 2 m.
TEST_F(FormatsTest, GenioTextBlockInARecord)
{
    oProperties.eLinearUnit = UTL::FLU_Metre;
    const auto Record = [](const char* szPlace, const char* szChainage, const char* szCodes) {
        return std::string(szPlace) + "\n" + szChainage + "     0.000999999.900\n     0.020" +
               "POINT OF THE KERB, AS MEASURED IN MAY       " + szCodes + "\n";
    };
    Read<GEN::MxGenioParserC>(
        m_oFolder.Put("text.txt", "GENIO M\n001FORMAT(3F10.3/3F10.3/F10.3,11A4,4A4)\n080,KERB,7=12\n" +
                                      Record("  1000.000  2000.000    50.000", "     0.000", "PBT PBT -   -   ") +
                                      Record("  1100.000  2000.000    52.000", "   100.000", "PAT PAT -   -   ") +
                                      Record("     0.000     0.000     0.000", "     0.000", "-   -   -   -   ")));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("M: KERB*"));
    EXPECT_THAT(Locate("KERB", 1050, 2001), Is(50, -1, 51));
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount() + UTL::Log::Instance().GetWarningCount(), 0);
}

TEST_F(FormatsTest, DxfPolylines)
{
    for (const StringC& strPath : {Seed("Dxf/road.dxf"), Edited("Dxf/road.dxf", "\n", "\r\n")}) {
        Open<DXF::DxfParserC>(strPath).SetNamePrefix("P");
        Parse();
        ASSERT_EQ(aoLayers.size(), 3U);
        aoLayers[1].SetActive(false);
        Import();
        EXPECT_THAT(GetJobLayers(), ElementsAre("A: P1", "0: P2"));
        EXPECT_THAT(Locate("P1", 201, 100), Is(257.080, 1, 10));
        EXPECT_THAT(Locate("P2", 25, -5), Is(25, 0, 9.5));
    }
    oProperties.eLinearUnit = UTL::FLU_Foot;
    Read<DXF::DxfParserC>(Edited("Dxf/road.dxf", "UNLISTED", std::string(1000, 'x')));
    EXPECT_NEAR(Line("2")->GetToPoint().GetX(), 30.48, 1e-9);

    // Heights, bulges and lengths in US survey feet; the 3D polyline's left is north.
    constexpr double F = 1200.0 / 3937.0;
    oProperties.eLinearUnit = UTL::FLU_UsSurveyFoot;
    Read<DXF::DxfParserC>(Seed("Dxf/road.dxf"));
    aoLayers[1].SetActive(false);
    Import();
    EXPECT_THAT(Locate("1", 201 * F, 100 * F), Is(257.080 * F, F, 10 * F));
    EXPECT_THAT(Locate("2", 25 * F, -5 * F + 0.7), Is(25 * F, -0.7, 9.5 * F));

    // With the northings' sign reversed in the display settings and the eastings' not, the drawing comes in mirrored
    // north to south: the arc, centred on (100, -100), turns right and ends heading south at (200, -100).
    GUI::ConfigC::Set({.bReverseNorthing = true});
    oProperties.eLinearUnit = UTL::FLU_Metre;
    Read<DXF::DxfParserC>(Seed("Dxf/road.dxf"));
    aoLayers[1].SetActive(false);
    Import();
    GUI::ConfigC::Set({});
    const double dHalf = 100 * std::sqrt(0.5);
    EXPECT_THAT(Locate("1", 100 + dHalf, -100 + dHalf), Is(100 + 25 * std::numbers::pi, 0, 10));
    EXPECT_THAT(Locate("1", 199, -100), Is(100 + 50 * std::numbers::pi, 1, 10));
    EXPECT_THAT(Locate("2", 25, 4), Is(25, 1, 9.5));

    // A half circle between vertices at heights 9 and 11, centred on (50, -5), is at height 10 halfway round.
    Read<DXF::DxfParserC>(Edited("Dxf/road.dxf", "30\n9\n", "30\n9\n42\n1\n"));
    aoLayers[1].SetActive(false);
    Import();
    EXPECT_THAT(Locate("2", 50, -55), Is(25 * std::numbers::pi, 0, 10));
}

TEST_F(FormatsTest, DxfLeavesOutAPolylineWithTextAfterANumberAndPutsOneWithoutALayerOnLayer0)
{
    for (const char* szValue : {"100,5", "100.5abc", "1.2.3"}) {
        UTL::Log::DestroyInstance();
        Read<DXF::DxfParserC>(Edited("Dxf/road.dxf", "10\n100\n20\n0\n", UTL::Format("10\n%s\n20\n0\n", szValue)));
        EXPECT_THAT(aspAlignments, testing::Each(testing::Pointee(
                                       testing::Property(&CNV::AlignmentElmC::GetLength, testing::Lt(200.0)))));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szValue;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(),
                    HasSubstr(UTL::Format("Line 68: \"%s\" is not a number", szValue).Utf8()));
    }
    // Layer A is left with no line, which the job's log names.
    Read<DXF::DxfParserC>(Edited("Dxf/road.dxf", "LWPOLYLINE\n8\nA\n90", "LWPOLYLINE\n90"));
    aoLayers[1].SetActive(false);
    Import(1);
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: 1 2"));
}

TEST_F(FormatsTest, CarlsonProfiles)
{
    const std::pair<std::string, double> CASES[] = {
        {"0,100,0\n200,104,100\n350,102.5,0\n0,0,0.0\n", 103.625},
        {"0,100,0\n200,104,100\n300,1," + std::string(999, 'x') + "\n350,102.5,0\n0,0,0\n", 103.625},
        {"0,100,0\n200,104,40-60\n350,102.5,0\n0,0,-2.0\n", 104 - 0.03 * 40 * 60 / 200},
        // no length out of the PVI: a symmetric curve of the length into it
        {"0,100,0\n200,104,40-0\n350,102.5,0\n0,0,-2.0\n", 104 - 0.03 * 40 / 8},
        {"0,100,0\n200,104,2000R\n350,102.5,0\n0,0,0.0\n", 104 - 2000 * 0.03 * 0.03 / 8},
        {"0,100,0\n200,104,2000\n350,102.5,0\n0,0,-4\n", 104 - 2000 * 0.03 * 0.03 / 8},
        // a radius written with a sign, in either notation, is the same curve: the grades tell crest from sag
        {"0,100,0\n200,104,-2000R\n350,102.5,0\n0,0,0.0\n", 104 - 2000 * 0.03 * 0.03 / 8},
        {"0,100,0\n200,104,-2000\n350,102.5,0\n0,0,-4\n", 104 - 2000 * 0.03 * 0.03 / 8},
        {"0,100,0\n200,104,0\n350,102.5,0\n0,0,-3\n", 104},
        {"0,100,0\n200,104,0\n350,102.5,0\n0,0,-5\n", 104}};
    for (const auto& [strProfile, dHeight] : CASES) {
        ReadCarlson(Seed("Carlson/road.cl"), m_oFolder.Put("a.pro", strProfile));
        Import();
        EXPECT_THAT(Locate("road", 1100 - 100 * std::cos(1.0), 1100 + 100 * std::sin(1.0)), Is(200, 0, dHeight))
            << strProfile;
        EXPECT_THAT(Locate("road", 1192.9203673, 1200), Is(350, 0, 102.5));
        EXPECT_NEAR(Line("road")->GetLength(), 357.080, 0.001);
    }

    // In feet: a parabola of 40 ft, so 0.15 ft under the PVI, a circular curve of R 2000 ft, so 0.225 ft, and points.
    constexpr double FOOT = 0.3048;
    oProperties.eLinearUnit = UTL::FLU_Foot;
    for (const auto& [strProfile, dHeight] : {CASES[3], CASES[4], CASES[8]}) {
        ReadCarlson(Seed("Carlson/road.cl"), m_oFolder.Put("a.pro", strProfile));
        Import();
        EXPECT_THAT(Locate("road", (1100 - 100 * std::cos(1.0)) * FOOT, (1100 + 100 * std::sin(1.0)) * FOOT),
                    Is(200 * FOOT, 0, dHeight * FOOT))
            << strProfile;
    }
    // A curve that cannot be built, at a PVI without height, is named by the station that the file gives it.
    UTL::Log::DestroyInstance();
    ReadCarlson(Seed("Carlson/road.cl"), m_oFolder.Put("a.pro", "0,100,0\n200,-999,100\n350,102.5,0\n0,0,0.0\n"));
    EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr("vertical curve at chainage 200.000 cannot"));
}

// A design at sea level: a PVI of height 0 in the middle of the profile is no end of it. A PVI of height -999 has
// none: the grades on either side of it are not joined across it.
TEST_F(FormatsTest, CarlsonProfileKeepsAPviAtHeight0)
{
    ReadCarlson(Seed("Carlson/road.cl"), m_oFolder.Put("a.pro", "0,1,0\n200,0,0\n350,3,0\n0,0,0.0\n"));
    Import();
    EXPECT_THAT(Locate("road", 1000, 1050), Is(50, 0, 0.75));
    EXPECT_THAT(Locate("road", 1192.9203673, 1200), Is(350, 0, 3));

    // On a local datum the profile may begin at station 0 with elevation 0: that first PVI ends nothing either, nor
    // does such a first point of a profile of points.
    for (const char* szEnd : {"0,0,0.0\n", "0,0,-3\n"}) {
        ReadCarlson(Seed("Carlson/road.cl"),
                    m_oFolder.Put("a.pro", std::string("0,0,0\n200,4,0\n350,2.5,0\n") + szEnd));
        Import();
        EXPECT_THAT(Locate("road", 1000, 1050), Is(50, 0, 1)) << szEnd;
        EXPECT_THAT(Locate("road", 1192.9203673, 1200), Is(350, 0, 2.5)) << szEnd;
    }

    ReadCarlson(Seed("Carlson/road.cl"),
                m_oFolder.Put("a.pro", "0,100,0\n50,-999,0\n100,104,0\n350,102.5,0\n0,0,0.0\n"));
    Import();
    EXPECT_THAT(Locate("road", 1000, 1025), Is(25, 0, UNDEFINED));
    EXPECT_THAT(Locate("road", 1000, 1075), Is(75, 0, UNDEFINED));
    EXPECT_THAT(Locate("road", 1192.9203673, 1200), Is(350, 0, 102.5));
}

// A profile line that begins with a number but cannot be read loses its PVI: the surveyor is told which line it was.
TEST_F(FormatsTest, CarlsonProfileNamesALineItCannotRead)
{
    for (const char* szBad :
         {"200,nan,100", "+200,nan,100", "200,104", "200,104,inf", "2e13,104,100", "200,104,100abc", "200,104,1.2.3"}) {
        UTL::Log::DestroyInstance();
        ReadCarlson(Seed("Carlson/road.cl"),
                    m_oFolder.Put("a.pro", "0,100,0\n\n" + std::string(szBad) + "\n350,102.5,0\n0,0,0.0\n"));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szBad;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr("Line 3: \"" + std::string(szBad)));
        Import(0);
        EXPECT_THAT(Locate("road", 1100 - 100 * std::cos(1.0), 1100 + 100 * std::sin(1.0)),
                    Is(200, 0, 100 + 2.5 * 200 / 350))
            << szBad;
    }
}

// A record cut short ends the centreline, and the surveyor is told which line did; an end record with blanks is one.
TEST_F(FormatsTest, CarlsonCentrelineEndsWhereItShould)
{
    const std::tuple<const char*, const char*, int, const char*, double> CASES[] = {
        {"0,357.0796327,L,1200,1200\n0,0,L,0,0", "0,357.0796327,L,1200,1200\n0, 0 , L, 0, 0 \n", 0, "", 357.080},
        {"0,0,L,0,0", "0,0,L,0,0\n0,400,L,1300,1300\n", 0, "", 357.080},
        {"0,357.0796327,L,1200,1200", "0,357.0796327,L,1200", 1, "Line 5: \"0,357.0796327,L,1200\"", 257.080},
        {"0,357.0796327,L,1200,1200", "\n0,357.0796327,L,1200,1200", 1, "Line 5: \"\"", 257.080},
        {"0,357.0796327,L,1200,1200\n0,0,L,0,0", "0,357.0796327,L,1200,1200\n\n\n", 0, "", 357.080},
        {"0,357.0796327,L,1200,1200", "0 357.0796327 L 1200 1200", 1, "Line 5: \"0 357.0796327 L 1200 1200\"", 257.080},
        {"0,357.0796327,L,1200,1200", " 0 , 357.0796327 , L , 1200 , 1200", 0, "", 357.080},
        // no type of element has three letters
        {"0,357.0796327,L,1200,1200", "0,357.0796327,LIN,1200,1200", 1, "Line 5: \"0,357.0796327,LIN,1200,1200\"",
         257.080},
        {"0,357.0796327,L,1200,1200", "0,357.0796327,L,1200,1200abc", 1, "Line 5: \"0,357.0796327,L,1200,1200abc\"",
         257.080},
        // numbered points on a local grid: the first, at station 0 and at the origin, is no end record
        {"0,0,L,1000,1000\n", "1,0,L,0,0\n2,100,L,0,100\n0,0,L,0,0\n", 0, "", 100}};
    for (const auto& [szOld, szNew, nErrors, szError, dLength] : CASES) {
        UTL::Log::DestroyInstance();
        ReadCarlson(Edited("Carlson/road.cl", szOld, szNew), {});
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), nErrors) << szNew;
        if (nErrors > 0) {
            EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr(szError));
        }
        ASSERT_TRUE(Line("road")) << szNew;
        EXPECT_NEAR(Line("road")->GetLength(), dLength, 0.001) << szNew;
    }
}

TEST_F(FormatsTest, CarlsonSpiralsInBothNotations)
{
    const StringC strProfile = m_oFolder.Put("a.pro", "0,50,0\n200,54,200\n400,52,0\n");
    ReadCarlson(Seed("Carlson/spirals.cl"), strProfile);
    ExpectSpiralRoad("spirals");
    ReadCarlson(Seed("Carlson/spiral-points.cl"), strProfile);
    ExpectSpiralRoad("spiral-points");
    // A sense of 0, or none, turns left as 1 does.
    for (const char* szSense : {",0,0\n", "\n"}) {
        ReadCarlson(Edited("Carlson/spiral-points.cl", ",0,1\n", szSense), strProfile);
        ExpectSpiralRoad("spiral-points");
    }
    // The sense stands apart from the radius: one written negative is the same curve.
    ReadCarlson(Edited("Carlson/spiral-points.cl", ",200,0,1\n", ",-200,0,1\n"), strProfile);
    ExpectSpiralRoad("spiral-points");
    oProperties.eLinearUnit = UTL::FLU_Foot;
    ReadCarlson(Seed("Carlson/spirals.cl"), strProfile);
    ExpectSpiralRoad("spirals", 0.3048);
    ReadCarlson(Seed("Carlson/spiral-points.cl"), strProfile);
    ExpectSpiralRoad("spiral-points", 0.3048);

    // A second curve, of radius 100 to the left, leaves with its own radius, not the first curve's 200: 40 m of
    // clothoid, 40 m of arc, 40 m of clothoid and 100 m straight from 400, integrated here.
    UTL::Log::DestroyInstance();
    oProperties.eLinearUnit = UTL::FLU_Metre;
    ReadCarlson(Edited("Carlson/spiral-points.cl", "0,0,L,0,0",
                       "0,440,SP,2158.64118,1387.47464,100,0,1\n0,480,PT,2194.05230,1405.49776\n"
                       "0,520,SP,2233.60470,1410.96835,0,0,1\n0,620,L,2333.35420,1418.04207\n0,0,L,0,0"),
                {});
    Import();
    EXPECT_THAT(Locate("spiral-points", 1398.26268, 2175.44257), Is(460, 0, UNDEFINED));
    EXPECT_THAT(Locate("spiral-points", 1414.50521, 2283.47945), Is(570, 0, UNDEFINED));
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount() + UTL::Log::Instance().GetWarningCount(), 0);
}

TEST_F(FormatsTest, CarlsonSectionsGiveTheProfile)
{
    const StringC strLog = m_oFolder.GetPath("Local/Data/KVI.txt");
    ASSERT_TRUE(UTL::Log::Instance().Open(strLog));
    ReadCarlson(Seed("Carlson/road.cl"), {}, Seed("Carlson/road.sct"));
    Import();
    UTL::Log::Instance().Flush();
    EXPECT_THAT(CPI::ReadFile(strLog).value_or(""), AllOf(HasSubstr("] [INFO] Centreline elements read: 3\n"),
                                                          HasSubstr("] [INFO] Cross sections read: 2\n"),
                                                          HasSubstr("] [INFO] Converting stringline road\n")));
    EXPECT_THAT(GetJobLayers(), ElementsAre("road: road* L1:1 EP!lA CL EP!rB"));
    // The layer of sections goes with its line, not as a layer of string lines.
    EXPECT_THAT(GetIntermediateFile(),
                AllOf(HasSubstr("<CrossSectSurf name=\"road\">"), Not(HasSubstr("StringLineLayer"))));
    // The file lists the left side from the centre outwards; the section runs from left to right, as it is written.
    std::vector<double> adOffsets;
    for (const CNV::CrVertex& oVertex : Line("road")->CrossSections().GetLayers().at(0).aoSections.at(0).aoVertices)
        adOffsets.push_back(oVertex.GetOffset());
    EXPECT_THAT(adOffsets, ElementsAre(-6, -3, 0, 3));
    EXPECT_THAT(Locate("road", 1000, 1025), Is(25, 0, 100.5));
    EXPECT_THAT(Locate("EP!rB", 1003, 1025), ElementsAre(testing::_, 0, testing::DoubleNear(100.4, 1e-4)));
    // Listed from the outer edge inwards, the left side keeps its order.
    ReadCarlson(Seed("Carlson/road.cl"), {},
                Edited("Carlson/road.sct", "L\n3 99.9 EP\n6 99\n", "L\n6 99\n3 99.9 EP\n"));
    using V = std::tuple<std::string, double, double>;
    EXPECT_THAT(GetSections("road").at(0),
                ElementsAre(V{"L1:1", -6, 99}, V{"EP!lA", -3, 99.9}, V{"CL", 0, 100}, V{"EP!rB", 3, 99.9}));

    // The line takes the first 16 characters of the file's name.
    ReadCarlson(m_oFolder.Put("northern-bypass-stage2.cl", *CPI::ReadFile(Seed("Carlson/road.cl"))), {});
    EXPECT_EQ(aspAlignments.at(0)->GetName(), "northern-bypass-");

    // A line that ends the left side is passed over with what follows it up to the right side.
    ReadCarlson(Seed("Carlson/road.cl"), {}, Edited("Carlson/road.sct", "6 99\nR\n", "6 99\nend of left\n-\nR\n"));
    EXPECT_THAT(GetSections("road").at(0),
                ElementsAre(V{"L1:1", -6, 99}, V{"EP!lA", -3, 99.9}, V{"CL", 0, 100}, V{"EP!rB", 3, 99.9}));

    // A profile file that holds no profile leaves the heights to the sections, as no profile file does, and says so.
    UTL::Log::DestroyInstance();
    ReadCarlson(Seed("Carlson/road.cl"), m_oFolder.Put("a.pro", ""), Seed("Carlson/road.sct"));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    Import();
    EXPECT_THAT(Locate("road", 1000, 1025), Is(25, 0, 100.5));

    // In US survey feet; the left side's offsets are written without sign.
    constexpr double F = 1200.0 / 3937.0;
    oProperties.eLinearUnit = UTL::FLU_UsSurveyFoot;
    ReadCarlson(Seed("Carlson/road.cl"), {}, Seed("Carlson/road.sct"));
    Import();
    EXPECT_THAT(Locate("road", 1000 * F, 1025 * F), Is(25 * F, 0, 100.5 * F));
    EXPECT_THAT(Locate("EP!lA", 997 * F, 1025 * F), Is(25 * F, 0, 100.4 * F));
    EXPECT_THAT(Locate("L1:1", 994 * F, 1025 * F), Is(25 * F, 0, 99.5 * F));
}

// A name too long for a design is cut to 11 characters and a letter, which counts on within a section only: a point
// keeps its name from section to section, and so its line.
TEST_F(FormatsTest, CarlsonSectionsShortenALongNameAlike)
{
    ReadCarlson(Seed("Carlson/road.cl"), {},
                m_oFolder.Put("a.sct", "STATION\n0\nR\n0 100 CL\n3 99.9 EdgeOfPavementRight\n"
                                       "STATION\n50\nR\n0 101 CL\n3 100.9 EdgeOfPavementRight\n"));
    using V = std::tuple<std::string, double, double>;
    EXPECT_THAT(GetSections("road"), ElementsAre(ElementsAre(V{"CL", 0, 100}, V{"EdgeOfPavem~A", 3, 99.9}),
                                                 ElementsAre(V{"CL", 0, 101}, V{"EdgeOfPavem~A", 3, 100.9})));

    // A name of 13 characters on either side is told apart by its side, and links its points all the same.
    ReadCarlson(Seed("Carlson/road.cl"), {}, Edited("Carlson/road.sct", " EP\n", " EdgeOfPavemnt\n"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("road: road* L1:1 EdgeOfPavemnt!lA CL EdgeOfPavemnt!rB"));
    EXPECT_THAT(Locate("EdgeOfPavemnt!rB", 1003, 1025), Is(25, 0, 100.4));
}

TEST_F(FormatsTest, CarlsonSectionWithABadValueIsLeftOutAndNamed)
{
    const std::tuple<const char*, const char*, const char*> CASES[] = {
        {"6 99\n", "6 nan\n",
         "Line 5: \"nan\" is not a number that a design can hold. The cross section at chainage 0.000"},
        {"0 100 CL", "0 1e13 CL", "Line 7: \"1e13\""},
        {"6 99\n", "6\n", "Line 5: \"\""},
        {"STATION\n0\n", "STATION\nzero\n",
         "Line 2: \"zero\" is not a number that a design can hold. The cross section"},
        {"STATION\n0\n", "STATION\n0,5\n", "Line 2: \"0,5\""},
        {"6 99\n", "6 99abc\n", "Line 5: \"99abc\""}};
    for (const auto& [szOld, szNew, szError] : CASES) {
        UTL::Log::DestroyInstance();
        ReadCarlson(Seed("Carlson/road.cl"), {}, Edited("Carlson/road.sct", szOld, szNew));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szNew;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr(szError));
        const std::vector<CNV::CrLayer>& aoLayers = Line("road")->CrossSections().GetLayers();
        ASSERT_EQ(aoLayers.size(), 1U);
        ASSERT_EQ(aoLayers[0].aoSections.size(), 1U);
        EXPECT_EQ(aoLayers[0].aoSections[0].dChainage, 50);
    }
    // In feet the section is named by the station that the file gives it.
    UTL::Log::DestroyInstance();
    oProperties.eLinearUnit = UTL::FLU_Foot;
    ReadCarlson(Seed("Carlson/road.cl"), {}, Edited("Carlson/road.sct", "6 100\n", "6 nan\n"));
    EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr("The cross section at chainage 50.000"));
}

TEST_F(FormatsTest, RoadGmAlignment)
{
    Read<RGM::RoadGmParserC>(Seed("RoadGm/spirals.xml"));
    ExpectSpiralRoad("Main");
    EXPECT_THAT(GetJobLayers(), ElementsAre("Route 1: Main*"));
    oProperties.eLinearUnit = UTL::FLU_Foot;
    Read<RGM::RoadGmParserC>(Seed("RoadGm/spirals.xml"));
    ExpectSpiralRoad("Main", 0.3048);
    oProperties.eLinearUnit = UTL::FLU_Metre;

    // The chord of 1000 spans 300 degrees of a circle of radius 1000 the long way; 150 degrees of one of 517.64 the
    // short way, which is longer than the diameter.
    const double dRadius150 = 500 / std::sin(std::numbers::pi * 75 / 180);
    for (const auto& [strCurve, dLength] :
         {std::pair{std::string("Length=\"5236\" Radius=\"1000\""), 1000 * std::numbers::pi * 5 / 3},
          {"Length=\"1355.173\" Radius=\"" + std::to_string(dRadius150) + "\"",
           dRadius150 * std::numbers::pi * 5 / 6}}) {
        Read<RGM::RoadGmParserC>(
            Edited("RoadGm/sections.xml", "Line Length=\"1000\"", StringC("Curve " + strCurve + " Direction=\"cw\"")));
        EXPECT_NEAR(Line("Main")->GetLength(), dLength, 0.001) << strCurve;
    }

    // 100 m east from (1000, 2000), 40 m to the left with radius 200, a clothoid of A^2 = 12000 from radius 200 to 400,
    // so 60 - 30 m long, and 40 m with radius 400; rising from 50 to 71. Its points were found by numerical
    // integration.
    Read<RGM::RoadGmParserC>(m_oFolder.Put("egg.xml", R"(<Design xmlns:rgm="urn:rgm">
<rgm:RoadGm RouteName="Route 1"><rgm:Alignments><rgm:Alignment Name="Main">
<rgm:Horizontal Name="H" CumulativeDist="0"><rgm:ElementPnts>
<rgm:ElementPnt Name="P0" x="2000" y="1000"/>
<rgm:ElementPnt Name="P1" x="2000" y="1100"/>
<rgm:ElementPnt Name="P2" x="2003.98668" y="1139.73387"/>
<rgm:ElementPnt Name="P3" x="2011.76746" y="1168.69079"/>
<rgm:ElementPnt Name="P4" x="2025.94606" y="1206.07574"/>
</rgm:ElementPnts>
<rgm:GmElement StartElementPnt="P0" EndElementPnt="P1"><rgm:Line Length="100"/></rgm:GmElement>
<rgm:GmElement StartElementPnt="P1" EndElementPnt="P2"><rgm:Curve Length="40" Radius="200" Direction="ccw"/></rgm:GmElement>
<rgm:GmElement StartElementPnt="P2" EndElementPnt="P3"><rgm:Clothoid Length="30" A="109.544512" StartRadius="200" EndRadius="400" Direction="ccw"/></rgm:GmElement>
<rgm:GmElement StartElementPnt="P3" EndElementPnt="P4"><rgm:Curve Length="40" Radius="400" Direction="ccw"/></rgm:GmElement>
</rgm:Horizontal>
<rgm:Vertical Name="V" RefHorizontalName="H">
<rgm:PVI><rgm:PVIPnt CumulativeDist="0" E="50"/></rgm:PVI>
<rgm:PVI><rgm:PVIPnt CumulativeDist="210" E="71"/></rgm:PVI>
</rgm:Vertical>
</rgm:Alignment></rgm:Alignments></rgm:RoadGm>
</Design>
)"));
    ASSERT_NE(Line("Main"), nullptr);
    EXPECT_NEAR(Line("Main")->GetLength(), 210, 0.001);
    Import();
    EXPECT_THAT(Locate("Main", 1154.3211, 2007.4696), Is(155, 0, 65.5));
    EXPECT_THAT(Locate("Main", 1187.5605, 2018.3894), Is(190, 0, 69));
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount() + UTL::Log::Instance().GetWarningCount(), 0);
}

// A second alignment whose plan has the name of one before is left out, and the log names both; a route without a
// name gives its layer and the job it proposes the file's name, never an empty one.
TEST_F(FormatsTest, RoadGmNamesWhatItLeavesOutAndEveryLayer)
{
    const StringC strText = *CPI::ReadFile(Seed("RoadGm/spirals.xml"));
    const std::size_t ulFirst = strText.Utf8().find("<rgm:Alignment Name");
    const std::size_t ulEnd = strText.Utf8().find("</rgm:Alignments>");
    const std::string strAlignment = strText.Utf8().substr(ulFirst, ulEnd - ulFirst);
    const std::string strSecond = StringC(strAlignment).Replaced("Name=\"Main\"", "Name=\"Second\"").Utf8();
    const std::string strTwice = std::string(strText.Utf8()).insert(ulEnd, strSecond);
    const StringC strLog = m_oFolder.GetPath("Local/Data/KVI.txt");
    ASSERT_TRUE(UTL::Log::Instance().Open(strLog));
    Read<RGM::RoadGmParserC>(m_oFolder.Put("twice.xml", strTwice));
    EXPECT_EQ(oProperties.strName, "Route 1");
    EXPECT_EQ(poParser->GetCount(), 1);
    EXPECT_EQ(Line("Second"), nullptr);
    UTL::Log::Instance().Flush();
    EXPECT_THAT(CPI::ReadFile(strLog).value_or(""),
                HasSubstr("The alignment \"Second\" has a plan named H, as an alignment before it has; it is left "
                          "out."));

    // A second profile of one plan is left out, and the first one holds.
    const std::size_t ulVertical = strText.Utf8().find("<rgm:Vertical ");
    const std::size_t ulVerticalEnd =
        strText.Utf8().find("</rgm:Vertical>") + std::string_view("</rgm:Vertical>").size();
    const std::string strVertical = strText.Utf8().substr(ulVertical, ulVerticalEnd - ulVertical);
    const std::string strOther =
        StringC(strVertical).Replaced("<rgm:Vertical Name=\"", "<rgm:Vertical Name=\"Other").Utf8();
    UTL::Log::DestroyInstance();
    Read<RGM::RoadGmParserC>(
        m_oFolder.Put("profiles.xml", std::string(strText.Utf8()).insert(ulVerticalEnd, strOther)));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    Import();
    EXPECT_THAT(Locate("Main", 1198.5571, 2012.8749), Is(200, 0, 53.25));

    // A profile that names no plan is bad data, and is no alignment of its own.
    UTL::Log::DestroyInstance();
    Read<RGM::RoadGmParserC>(Edited("RoadGm/spirals.xml", " RefHorizontalName=\"H\"", ""));
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1);
    EXPECT_EQ(aspAlignments.size(), 1U);
    // A name that a layer cannot list is made usable.
    Read<RGM::RoadGmParserC>(Edited("RoadGm/spirals.xml", "Name=\"Main\"", "Name=\"Main, east\""));
    EXPECT_EQ(aspAlignments.at(0)->GetName(), "Main_ east");

    // A route without a name, or with a blank one, is called after the file.
    for (const char* szRoute : {"", " RouteName=\"  \""}) {
        oProperties.strName.Clear(); // as the importer does before each read
        Read<RGM::RoadGmParserC>(Edited("RoadGm/spirals.xml", " RouteName=\"Route 1\"", szRoute));
        EXPECT_EQ(oProperties.strName, "spirals") << szRoute;
    }
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("spirals: Main*"));
}

TEST_F(FormatsTest, RoadGmSections)
{
    Read<RGM::RoadGmParserC>(Seed("RoadGm/sections.xml"));
    EXPECT_TRUE(poParser->HasCrossSections());
    EXPECT_THAT(GetIntermediateFile(),
                HasSubstr(">-6.000000 123.900000 -4.000000 124.900000 0.000000 125.000000 3.000000 124.940000 <"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("Top: Main* TopToe TopL TopC TopR"));
    EXPECT_THAT(Locate("TopR", 3, 1000), ElementsAre(testing::_, testing::_, testing::DoubleNear(149.94, 1e-4)));
    aoLayers[0].SetActive(false);
    EXPECT_THAT(GetIntermediateFile(), Not(HasSubstr("CrossSect")));

    // A grade in per cent rises to the right on either side: -2 % falls from the left edge to the centre.
    Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml", "location=\"Left\" dataType=\"WidthHeight\">4 -0.1",
                                    "location=\"Left\" dataType=\"Percent\">4 -2"));
    EXPECT_THAT(GetIntermediateFile(),
                HasSubstr(">-6.000000 124.080000 -4.000000 125.080000 0.000000 125.000000 3.000000 124.940000 <"));
    // A rate goes outwards on the right too.
    Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml", "dataType=\"Percent\">3 -2</tsf:ComposedPnt>",
                                    "dataType=\"Percent\">3 -2</tsf:ComposedPnt><tsf:ComposedPnt code=\"Ditch\" "
                                    "location=\"Right\" dataType=\"Rate\">-1 2</tsf:ComposedPnt>"));
    EXPECT_THAT(GetIntermediateFile(), HasSubstr(" 3.000000 124.940000 5.000000 123.940000 <"));

    // A centre point off the alignment moves the centre, and the sides that are given from it; of two, the last does.
    for (const char* szCentre :
         {"1 0.2", "0 0</tsf:ComposedPnt><tsf:ComposedPnt code=\"C\" location=\"Center\">1 0.2"}) {
        Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml",
                                        "cumulativeDist=\"500\"><tsf:BuildForm name=\"Top\">\n"
                                        "<tsf:ComposedPnt code=\"C\" location=\"Center\">0 0",
                                        "cumulativeDist=\"500\"><tsf:BuildForm name=\"Top\">\n"
                                        "<tsf:ComposedPnt code=\"C\" location=\"Center\">" +
                                            std::string(szCentre)));
        EXPECT_THAT(GetIntermediateFile(),
                    HasSubstr(">-6.000000 123.900000 -4.000000 124.900000 1.000000 125.200000 4.000000 125.140000 <"))
            << szCentre;
    }

    Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml", "cumulativeDist=\"1000\"", "cumulativeDist=\"500\""));
    EXPECT_THAT(GetIntermediateFile(), AllOf(HasSubstr("sta=\"500.000000\""), HasSubstr("sta=\"500.001000\"")));
    // Of two forms at one chainage the earlier holds from there on, unless the later is marked as a change.
    for (const auto& [szChange, szHolds] : {std::pair{"false", " 0.000000 "}, {"true", " 1.000000 "}}) {
        Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml",
                                        "cumulativeDist=\"1000\"><tsf:BuildForm name=\"Top\">\n"
                                        "<tsf:ComposedPnt code=\"C\" location=\"Center\">0 0",
                                        "cumulativeDist=\"500\" xSectChg=\"" + StringC(szChange) +
                                            "\"><tsf:BuildForm name=\"Top\">\n"
                                            "<tsf:ComposedPnt code=\"C\" location=\"Center\">1 0.2"));
        EXPECT_THAT(GetIntermediateFile(),
                    testing::ContainsRegex(std::string("sta=\"500.001000\"[^/]*>-6.000000 [0-9.]+ -4.000000 [0-9.]+") +
                                           szHolds))
            << szChange;
    }
}

// A further block of sections, even of the same alignment and profile, is left out with a warning.
TEST_F(FormatsTest, RoadGmLeavesOutAFurtherSetOfSections)
{
    UTL::Log::DestroyInstance();
    Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml", "</tsf:XSections>",
                                    "</tsf:XSections><tsf:XSections refAlign=\"Main\" refVertical=\"V\">"
                                    "<tsf:XSection cumulativeDist=\"750\"><tsf:BuildForm name=\"Top\">"
                                    "<tsf:ComposedPnt code=\"C\" location=\"Center\">0 0</tsf:ComposedPnt>"
                                    "<tsf:ComposedPnt code=\"W\" location=\"Right\" dataType=\"Percent\">9 -5"
                                    "</tsf:ComposedPnt></tsf:BuildForm></tsf:XSection></tsf:XSections>"));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    EXPECT_THAT(GetIntermediateFile(), Not(HasSubstr("750.000000")));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("Top: Main* TopToe TopL TopC TopR"));
}

// The sections of a design in US survey feet: chainage, widths, rises and heights are lengths; grades and ratios not.
TEST_F(FormatsTest, RoadGmSectionsInUsSurveyFeet)
{
    constexpr double F = 1200.0 / 3937.0;
    oProperties.eLinearUnit = UTL::FLU_UsSurveyFoot;
    Read<RGM::RoadGmParserC>(Seed("RoadGm/sections.xml"));
    Import();
    // At 1000 ft the profile is 150 ft; the line runs north, so the right side lies east.
    EXPECT_THAT(Locate("Main", 0, 1000 * F), Is(1000 * F, 0, 150 * F));
    EXPECT_THAT(Locate("TopR", 3 * F, 1000 * F), Is(1000 * F, 0, 149.94 * F));
    EXPECT_THAT(Locate("TopL", -4 * F, 500 * F), Is(500 * F, 0, 124.9 * F));
    EXPECT_THAT(Locate("TopToe", -6 * F, 1000 * F), Is(1000 * F, 0, 148.9 * F));

    // A centre point is an offset and a rise whatever type it names: both are lengths.
    Read<RGM::RoadGmParserC>(
        Edited("RoadGm/sections.xml", "location=\"Center\">0 0", "location=\"Center\" dataType=\"Percent\">1 0.2"));
    Import();
    EXPECT_THAT(Locate("TopC", 1 * F, 1000 * F), Is(1000 * F, 0, 150.2 * F));
    EXPECT_THAT(Locate("TopR", 4 * F, 1000 * F), Is(1000 * F, 0, 150.14 * F));
}

// A point whose numbers cannot be read would shift every point after it: its section is left out, and said so.
TEST_F(FormatsTest, RoadGmLeavesOutASectionWithABadPoint)
{
    for (const char* szBad : {"nan -2", "3", "3 1e13", "3 -2abc", "3,5 -2"}) {
        UTL::Log::DestroyInstance();
        Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml",
                                        "<tsf:XSection cumulativeDist=\"500\"><tsf:BuildForm name=\"Top\">\n"
                                        "<tsf:ComposedPnt code=\"C\" location=\"Center\">0 0</tsf:ComposedPnt>\n"
                                        "<tsf:ComposedPnt code=\"R\" location=\"Right\" dataType=\"Percent\">3 -2",
                                        "<tsf:XSection cumulativeDist=\"500\"><tsf:BuildForm name=\"Top\">\n"
                                        "<tsf:ComposedPnt code=\"C\" location=\"Center\">0 0</tsf:ComposedPnt>\n"
                                        "<tsf:ComposedPnt code=\"R\" location=\"Right\" dataType=\"Percent\">" +
                                            std::string(szBad)));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szBad;
        const std::vector<CNV::CrLayer>& aoLayers = Line("Main")->CrossSections().GetLayers();
        ASSERT_EQ(aoLayers.size(), 1U);
        ASSERT_EQ(aoLayers[0].aoSections.size(), 1U) << szBad;
        EXPECT_EQ(aoLayers[0].aoSections[0].dChainage, 1000);
    }
}

// A profile that starts at 600 gives the section at 500 no height: it is left out, and said so, not extrapolated.
TEST_F(FormatsTest, RoadGmLeavesOutASectionBeforeTheProfile)
{
    Read<RGM::RoadGmParserC>(
        Edited("RoadGm/sections.xml", "CumulativeDist=\"0\" E=\"100\"", "CumulativeDist=\"600\" E=\"130\""));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    const std::vector<CNV::CrLayer>& aoLayers = Line("Main")->CrossSections().GetLayers();
    ASSERT_EQ(aoLayers.size(), 1U);
    ASSERT_EQ(aoLayers[0].aoSections.size(), 1U);
    EXPECT_EQ(aoLayers[0].aoSections[0].dChainage, 1000);

    // One rounded to a millimetre past the end of the profile, or before its start, is still on it.
    for (const auto& [szOld, szNew] : {std::pair{"cumulativeDist=\"1000\"", "cumulativeDist=\"1000.001\""},
                                       {"CumulativeDist=\"0\" E=\"100\"", "CumulativeDist=\"500.001\" E=\"125\""}}) {
        UTL::Log::DestroyInstance();
        Read<RGM::RoadGmParserC>(Edited("RoadGm/sections.xml", szOld, szNew));
        EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 0) << szNew;
        EXPECT_EQ(Line("Main")->CrossSections().GetLayers().at(0).aoSections.size(), 2U) << szNew;
    }
}

TEST_F(FormatsTest, RoadGmDropsAnAlignmentThatLacksSomething)
{
    for (const auto& [szOld, szNew] :
         {std::pair{"EndElementPnt=\"P3\"", "EndElementPnt=\"P9\""},
          {" Radius=\"200\"", ""},
          {"<rgm:Line Length=\"100\"/>", ""},
          {"CumulativeDist=\"0\"><rgm:ElementPnts>", "CumulativeDist=\"zero\"><rgm:ElementPnts>"},
          {"CumulativeDist=\"0\"><rgm:ElementPnts>", "CumulativeDist=\"0,5\"><rgm:ElementPnts>"},
          // the chord of the arc is 80: no arc of radius 20 spans it
          {"Length=\"80\" Radius=\"200\"", "Length=\"80\" Radius=\"20\""}}) {
        UTL::Log::DestroyInstance();
        Read<RGM::RoadGmParserC>(Edited("RoadGm/spirals.xml", szOld, szNew));
        EXPECT_EQ(poParser->GetCount(), 0) << szOld;
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1);
    }

    // A value that is given and cannot be read is not taken for one that is absent.
    for (const auto& [szOld, szNew] :
         {std::pair{"VCR=\"6667\"", "VCR=\"nan\""}, {"VCL=\"200\"", "VCL=\"-\""}, {" E=\"54\"", " E=\"inf\""}}) {
        UTL::Log::DestroyInstance();
        Read<RGM::RoadGmParserC>(Edited("RoadGm/spirals.xml", szOld, szNew));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szNew;
        EXPECT_TRUE(Line("Main")->GetVerticalAlignment().IsEmpty()) << szNew;
    }
}

// Only a radius makes the length of a PVI a vertical curve; a crest's radius may be given negative. The grades are
// +2 % and -1 %, so a curve of 200 m lies 0.75 m under the PVI.
TEST_F(FormatsTest, RoadGmPviWithoutRadiusHasNoCurve)
{
    for (const auto& [szRadius, dHeight] : {std::pair{"VCR=\"0\"", 54.0}, {"VCR=\"-6667\"", 53.25}}) {
        Read<RGM::RoadGmParserC>(Edited("RoadGm/spirals.xml", "VCR=\"6667\"", szRadius));
        Import();
        EXPECT_THAT(Locate("Main", 1198.5571, 2012.8749), Is(200, 0, dHeight)) << szRadius;
    }
}

// A line too long for any design names itself, and its size.
TEST_F(FormatsTest, NamesALineTooLongForADesign)
{
    Open<GEN::MxGenioParserC>(
        m_oFolder.Put("long.txt", "GENIO LONG\n001FORMAT(3F10.3)\n" + std::string(1024 * 1024 + 1, '1') + "\n"));
    try {
        Parse();
        ADD_FAILURE() << "read";
    } catch (const CNV::ErrorC& oError) {
        EXPECT_EQ(oError.GetCode(), ErrorC::EC_BadData);
        EXPECT_THAT(oError.GetExplanation().Utf8(), HasSubstr("Line 3 of the file is longer than 1024 KB"));
    }
}

TEST_F(FormatsTest, BadFilesFailOrHoldNothing)
{
    using OpenT = std::function<void(const StringC&)>;
    const OpenT GENIO = [this](const StringC& str) { Open<GEN::MxGenioParserC>(str); };
    const OpenT DRAWING = [this](const StringC& str) { Open<DXF::DxfParserC>(str); };
    const OpenT CARLSON = [this](const StringC& str) { Open<CAR::CarlsonParser>(str); };
    const OpenT ROADGM = [this](const StringC& str) { Open<RGM::RoadGmParserC>(str); };
    const OpenT LANDXML = [this](const StringC& str) { Open<LXML::XmlParserC>(str); };
    const std::tuple<OpenT, const char*, const char*, const char*, int> CASES[] = {
        {GENIO, "Genio/points.txt", "LEFT", "MC10", ErrorC::EC_DuplicateName},
        {GENIO, "Genio/points.txt", "3F10", "3Q10", ErrorC::EC_General},
        {GENIO, "Genio/spirals.txt", "3F14.5/3F14.5/2F10.5,4A4",
         "F14.5/F14.5/F14.5/F14.5/F14.5/F14.5/F10.5,F10.5,A4,A4,A4,Q4", ErrorC::EC_General},
        {GENIO, "Genio/points.txt", "001FORMAT", "", ErrorC::EC_BadData},
        {GENIO, "Genio/points.txt", "999\n", "080,CUT\n     1.000", ErrorC::EC_BadData},
        {DRAWING, "Dxf/road.dxf", "0\nENDSEC\n0\nEOF\n", "", ErrorC::EC_BadData},
        {DRAWING, "Dxf/road.dxf", "0\nEOF\n", "", 0},
        {DRAWING, "Dxf/road.dxf", "0\nSECTION\n2\nTABLES", "Binary DXF\r\n\x1A", ErrorC::EC_General},
        {DRAWING, "Dxf/road.dxf", "LWPOLYLINE\n8\nA\n", "LWPOLYLINE\n8A\n", ErrorC::EC_BadData},
        {DRAWING, "Dxf/road.dxf", "\n38\n10\n", "\n3810\n", ErrorC::EC_BadData},
        {CARLSON, "Carlson/road.cl", ",R,", ",L,", ErrorC::EC_BadData},
        {CARLSON, "Carlson/spirals.cl", ",SC,", ",L,", ErrorC::EC_BadData},
        {CARLSON, "Carlson/spirals.cl", ",CS,", ",L,", ErrorC::EC_BadData},
        {ROADGM, "RoadGm/sections.xml", "</tsf:XSections>", "", ErrorC::EC_General},
        {LANDXML, "LandXmlReader/curves.xml", "</LandXML>", "", ErrorC::EC_General},
        {LANDXML, "LandXmlReader/curves.xml", "\"cw\"", "\"right\"", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", "clothoid", "sinusoid", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", "rot=\"ccw\"", "", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", "<Center>0 0", "<Center>0 9", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", " 1050", "", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", "2e3 1050", "nan 1050", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", "<End>0 -100", "<End>0 -100abc", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/curves.xml", "<End>0 -100", "<End>0 -100 5 6", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/sections.xml", "0 1e1 3 9.9", "0 nan 3 9.9", ErrorC::EC_BadData},
        {LANDXML, "LandXmlReader/sections.xml", "0 1e1 3 9.9", "0 1e1 3", ErrorC::EC_BadData}};
    for (const auto& [fnOpen, szSeed, szOld, szNew, nCode] : CASES) {
        fnOpen(Edited(szSeed, szOld, szNew));
        EXPECT_EQ(GetErrorOfParse(), nCode) << szSeed << ": " << szOld;
    }

    for (const OpenT& fnOpen : {GENIO, DRAWING, CARLSON, ROADGM, LANDXML}) {
        fnOpen(m_oFolder.GetPath("missing"));
        EXPECT_NE(GetErrorOfParse(), 0);
        for (const std::string& strBytes : {std::string(), std::string(999, '\0'), std::string("<Other/>")}) {
            fnOpen(m_oFolder.Put("foreign", strBytes));
            GetErrorOfParse();
            EXPECT_EQ(poParser->GetCount(), 0);
        }
    }
}

} // namespace
} // namespace TST
