/*
 * Builds road designs in memory, with lines, profiles, cross sections and layers, and checks what
 * the converter writes for them and what a job holds after import. A test fills the fixture's
 * lists, mostly through the plan, profile and multipoint builders, which turn points with
 * chainages into segments. It then reads the converted file as text, or imports it and asks for
 * chainage, offset and height at a point. Expected figures are worked out in the tests from the
 * geometry, so a change in sign, unit or rounding shows up as a wrong number. The log is shared by
 * the whole process, so tests that count its messages depend on what was logged before.
 */
#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "Builders/CNV_MultipointAlignmentBuilder.hpp"
#include "Builders/CNV_VerticalAlignmentBuilder.hpp"
#include "CPI_Sensor.hpp"
#include "IO_StreamWriter.hpp"
#include "ImportFixture.hpp"

namespace TST {
namespace {

using enum GMP::GeometryBaseC::GeometryTypeE;

/// A design that the test builds itself.
class ModelTest : public ImportFixture {
protected:
    // Reading adds nothing, so a conversion finds just the lines and layers that the test has put
    // in the lists.
    struct EmptyParserC : CNV::ParserC {
        using ParserC::ParserC;
        void Read(CNV::JobPropertiesC&, CNV::ProgressI&) override {}
    };

    ModelTest() { Open<EmptyParserC>("design"); }

    // The list holds counted pointers, so the returned reference stays good while more lines are
    // added. It must not be used after aspAlignments.clear() unless something else still holds the
    // line.
    CNV::AlignmentElmC& Add(const char* szName)
    {
        return *aspAlignments.emplace_back(GMP::MakeCounted<CNV::AlignmentElmC>(szName));
    }

    /// From the origin to the east.
    CNV::AlignmentElmC& AddStraight(const char* szName, double dLength)
    {
        // Chainage equals X and the offset is minus Y, as right is positive: the point (50, 2)
        // lies at chainage 50, offset -2. The last point has type GT_Unknown because no element
        // begins there; it closes the line.
        CNV::AlignmentElmC& oLine = Add(szName);
        CNV::HorizontalAlignmentBuilderC oPlan(oLine, UTL::FLU_Metre);
        oPlan.AddFirstTangent({GT_LineSegment, {0, 0}, 0});
        oPlan.AddTangent({GT_Unknown, {dLength, 0}, dLength});
        return oLine;
    }

    // Height follows from offset, so a height in a result tells which vertex it came from: offset
    // -3 gives 9, offset 2 gives 14.
    static CNV::CrSection Section(double dChainage, std::vector<std::pair<const char*, double>> aoVertices)
    {
        CNV::CrSection oSection{dChainage};
        for (const auto& [szName, dOffset] : aoVertices)
            oSection.aoVertices.emplace_back(szName, dOffset, 12.0 + dOffset);
        return oSection;
    }
};

TEST_F(ModelTest, WritesTangentsAndPvis)
{
    CNV::AlignmentElmC& oLine = Add("A & <é>");
    CNV::HorizontalAlignmentBuilderC oPlan(oLine, UTL::FLU_Metre);
    // A tangent point carries the type and radius of the element that starts there. The element is
    // built when the next point arrives, so the result of AddTangent speaks of the element before
    // that point.
    oPlan.AddFirstTangent({GT_LineSegment, {1000, 1000}, 0});
    EXPECT_TRUE(oPlan.AddTangent({GT_LineSegment, {1000, 1100}, 100}));
    EXPECT_TRUE(oPlan.AddTangent({GT_CircularArcSegment, {1000, 1100}, 100, 100}));
    // Chainage 90 lies before the arc's start at 100, so the point is refused and not taken over.
    // The arc stays open, and the next call closes it from (1000, 1100) as if this one had not
    // been made.
    EXPECT_FALSE(oPlan.AddTangent({GT_LineSegment, {1, 1}, 90}));
    // A quarter circle of radius 100 is 50 * pi = 157.0796 long, so the arc that starts at 100
    // ends at 257.0796.
    EXPECT_TRUE(oPlan.AddTangent({GT_LineSegment, {1100, 1200}, 257.0796327}));
    EXPECT_TRUE(oPlan.AddTangent({GT_Unknown, {1200, 1200}, 357.0796327}));
    CNV::VerticalAlignmentBuilderC oProfile(oLine, UTL::FLU_Metre);
    oProfile.AddPvi(0, 100);
    // The curve is 100 long and centred on its PVI, so it runs from 150 to 250. The grade before
    // it is 4 / 200 = 2 %, which puts its start at 104 - 50 * 0.02 = 103. That is the PVI expected
    // at 150.
    oProfile.AddPviPara(200, 104, 100);
    oProfile.AddPvi(350, 102.5);
    oProfile.End();

    // Points are written north before east: the arc's start (1000, 1100) appears as 1100 1000. The
    // end of the curve at 250 gets no PVI here, since the grade after it joins on and ends at the
    // PVI at 350.
    EXPECT_THAT(
        GetIntermediateFile(),
        AllOf(testing::StartsWith("\xEF\xBB\xBF<LandXML"), HasSubstr(" />\n</Application>\n<Project "),
              HasSubstr("manufacturerURL=\"http://www.olvane.example\" version=\"" PROJECT_VERSION_TEXT "\">\n"),
              HasSubstr("length=\"357.079633\""),
              HasSubstr("<Curve rot=\"cw\">\n<Start>1100.000000 1000.000000</Start>\n"
                        "<Center>1100.000000 1100.000000</Center>"),
              HasSubstr(">\n<PVI>0.000000 100.000000</PVI>\n<PVI>150.000000 103.000000</PVI>\n"
                        "<ParaCurve length=\"100.000000\">200.000000 104.000000</ParaCurve>\n"
                        "<PVI>350.000000 102.500000</PVI>\n</ProfAlign>"),
              HasSubstr("\n<Author createdBy=\"\" />\n</Application>\n<Project name=\"\" />\n"),
              Not(HasSubstr("KVXStringLineLayers"))));
    EXPECT_FALSE(CPI::FileExists(m_strTemporary + "_oltmp"));
    // The first conversion ran with these properties empty and wrote no desc attribute. Now the
    // ampersands must come out escaped.
    oProperties.strName = "N";
    oProperties.strAuthor = "Ann & Bo";
    oProperties.strDescription = "Ost & West";
    EXPECT_THAT(GetIntermediateFile(), HasSubstr("\n<Author createdBy=\"Ann &amp; Bo\" />\n</Application>\n"
                                                 "<Project name=\"N\" desc=\"Ost &amp; West\" />\n"));
    Import();
    // One radian into the arc of radius 100 is 100 m past its start at 100, so chainage 200. That
    // is the middle of the vertical curve, where the grades 2 % and -1 % pull the height below the
    // PVI by 0.03 * 100 / 8 = 0.375, from 104 to 103.625.
    EXPECT_THAT(Locate("A & <é>", 1100 - 100 * std::cos(1.0), 1100 + 100 * std::sin(1.0)), Is(200, 0, 103.625));
}

// The header names the job's unit, with the area, volume, temperature and pressure units of its system; an alignment
// starts at its first chainage and is as long as its plan.
TEST_F(ModelTest, WritesTheUnitOfTheJobWithItsSystem)
{
    // The plan starts at chainage 1000 and ends at 1100, so a start or length taken from the wrong
    // figure would show: staStart must be 1000 and length 100.
    CNV::HorizontalAlignmentBuilderC oPlan(Add("S"), UTL::FLU_Metre);
    oPlan.AddFirstTangent({GT_LineSegment, {0, 0}, 1000});
    oPlan.AddTangent({GT_Unknown, {100, 0}, 1100});
    aoLayers.emplace_back("L").SetCenterline(aspAlignments.front());
    // One converter for every run, as one import may convert again.
    const std::unique_ptr<CNV::ConverterC> poConverter = poParser->CreateConverter();
    // Both texts begin with the quote that closes linearUnit, so they are appended straight to the
    // name of the unit in the table below.
    const std::string strMetric = "\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
                                  "temperatureUnit=\"celsius\" pressureUnit=\"HPA\" />\n</Units>";
    const std::string strImperial = "\" areaUnit=\"squareFoot\" volumeUnit=\"cubicYard\" "
                                    "temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\" />\n</Units>";
    for (const auto& [eUnit, strUnits] :
         {std::pair{UTL::FLU_Millimetre, "<Units>\n<Metric linearUnit=\"millimeter" + strMetric},
          {UTL::FLU_Metre, "<Units>\n<Metric linearUnit=\"meter" + strMetric},
          {UTL::FLU_Kilometre, "<Units>\n<Metric linearUnit=\"kilometer" + strMetric},
          {UTL::FLU_Foot, "<Units>\n<Imperial linearUnit=\"foot" + strImperial},
          {UTL::FLU_UsSurveyFoot, "<Units>\n<Imperial linearUnit=\"USSurveyFoot" + strImperial},
          {UTL::FLU_Mile, "<Units>\n<Imperial linearUnit=\"mile" + strImperial}}) {
        oProperties.eLinearUnit = eUnit;
        // Begin has to come before Convert in every pass, as it sets the target file and the
        // properties, here with the unit just chosen.
        poConverter->Begin(m_strTemporary, oProperties);
        poConverter->Convert(*poParser, *poProgress);
        EXPECT_THAT(CPI::ReadFile(m_strTemporary).value_or(""),
                    AllOf(HasSubstr(strUnits),
                          HasSubstr("<Alignment name=\"S\" staStart=\"1000.000000\" length=\"100.000000\">"),
                          HasSubstr("<KVXStringLineLayers>\n<KVXStringLineLayer name=\"L\" centreLine=\"S\"")))
            << eUnit;
        // Each run counts its own alignments, and opens its own block of layers.
        EXPECT_EQ(poConverter->GetCount(), 1) << eUnit;
    }
}

TEST_F(ModelTest, LeavesOutAnAlignmentThatHasAChainageButNoPlan)
{
    AddStraight("S", 100);
    // A station alone gives the line a chainage but no segment to write. It must cost one warning
    // and leave the other line untouched.
    Add("Bare").AddStation({0, 5.0});
    const StringC strLog = m_oFolder.GetPath("Local/Data/KVI.txt");
    ASSERT_TRUE(UTL::Log::Instance().Open(strLog));
    EXPECT_THAT(GetIntermediateFile(),
                AllOf(HasSubstr("<Alignment name=\"S\" staStart=\"0.000000\""), Not(HasSubstr("\"Bare\""))));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    // The log is read back from disk, so what it still holds in memory has to be written out
    // first.
    UTL::Log::Instance().Flush();
    EXPECT_THAT(CPI::ReadFile(strLog).value_or(""),
                AllOf(HasSubstr("] [INFO] Converting stringline Bare\n"),
                      testing::EndsWith("] [WARNING] The stringline has no plan geometry and is left out.\n")));
    Import();
    EXPECT_FALSE(ODM::FindFeature(*m_oJob, "Bare").IsInDB());
    // Two metres north of a line that heads east is on its left, hence -2. The height is undefined
    // because the line has no profile.
    EXPECT_THAT(Locate("S", 50, 2), Is(50, -2, UNDEFINED));
}

TEST_F(ModelTest, BuildsAnArcInFeet)
{
    // A quarter circle of radius 100 ft to the right, from heading north to heading east round (1100, 1100) ft.
    CNV::HorizontalAlignmentBuilderC oPlan(Add("Arc"), UTL::FLU_Foot);
    oPlan.AddFirstTangent({GT_CircularArcSegment, {1000, 1100}, 0, 100});
    // The quarter circle is 50 * pi = 157.08 ft long, and the positive radius turns it to the
    // right.
    EXPECT_TRUE(oPlan.AddTangent({GT_Unknown, {1100, 1200}, 50 * std::numbers::pi}));
    Import();
    const double dMiddle = 100 * std::numbers::sqrt2 / 2;
    // The job answers in metres. The middle of the arc lies at 45 degrees, 100 * sqrt(2) / 2 =
    // 70.71 ft from the centre along both axes, and half the length, 25 * pi = 78.54 ft, is 23.94
    // m.
    EXPECT_THAT(Locate("Arc", (1100 - dMiddle) * 0.3048, (1100 + dMiddle) * 0.3048),
                Is(25 * std::numbers::pi * 0.3048, 0, UNDEFINED));
    // The arc leaves its start heading north, so a point one metre to the east is at offset +1.
    EXPECT_THAT(Locate("Arc", 1000 * 0.3048 + 1, 1100 * 0.3048), Is(0, 1, UNDEFINED));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 0);
}

TEST_F(ModelTest, WarnsOfAnElementThatIsNotAsLongAsItsChainagesSay)
{
    // 100 m between the points: 20 mm too short for its chainages, then 5 mm, which is within the design's tolerance.
    CNV::HorizontalAlignmentBuilderC oPlan(Add("A"), UTL::FLU_Metre);
    oPlan.AddFirstTangent({GT_LineSegment, {0, 0}, 0});
    // The mismatch is a warning and not a refusal: the element is still built and the call returns
    // true.
    EXPECT_TRUE(oPlan.AddTangent({GT_LineSegment, {100, 0}, 100.02}));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    // This element runs from 100.02 to 200.025, so its chainages say 100.005 for 100 m of line.
    // The count must stay at 1.
    EXPECT_TRUE(oPlan.AddTangent({GT_Unknown, {200, 0}, 200.025}));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);

    // In feet the surveyor reads the file's own figures: 100 ft of line, 0.1 ft short of its chainages.
    const StringC strLog = m_oFolder.GetPath("Local/Data/KVI.txt");
    ASSERT_TRUE(UTL::Log::Instance().Open(strLog));
    CNV::HorizontalAlignmentBuilderC oFeet(Add("F"), UTL::FLU_Foot);
    oFeet.AddFirstTangent({GT_LineSegment, {0, 0}, 50});
    // The chainages say 150.1 - 50 = 100.1 ft. The message gives the start as 50.000 and the
    // difference as 0.100, both in feet; in metres they would read 15.240 and 0.030.
    EXPECT_TRUE(oFeet.AddTangent({GT_Unknown, {100, 0}, 150.1}));
    UTL::Log::Instance().Flush();
    EXPECT_THAT(CPI::ReadFile(strLog).value_or(""),
                HasSubstr("F: the length of the element at chainage 50.000 differs from its chainages by 0.100."));
}

TEST_F(ModelTest, SplitsLongArcsAndReverseClothoids)
{
    CNV::HorizontalAlignmentBuilderC oArc(Add("Arc"), UTL::FLU_Metre);
    oArc.AddFirstTangent({GT_CircularArcSegment, {0, 100}, 0, 100});
    // From north of the centre clockwise to west of it is three quarters of a circle: 1.5 * pi *
    // 100 = 471.2389. It is stored as two equal arcs of 235.619.
    EXPECT_TRUE(oArc.AddTangent({GT_Unknown, {-100, 0}, 471.2389}));
    ASSERT_EQ(Line("Arc")->GetSegmentCount(), 2U);
    EXPECT_NEAR(Line("Arc")->GetSegment(1)->GetLength(), 235.619, 0.001);

    // From radius 200 to the left to radius 100 to the right, integrated here.
    GMP::CoordC oEnd{10, 0};
    // The curvature falls evenly from 1/200 to -1/100 over 90 m, that is by 1/6000 per metre, so
    // the heading after s metres is s / 200 - s * s / 12000. Sampling starts at half a step to
    // take the heading in the middle of each step.
    for (double s = 0.0005; s < 90; s += 0.001) {
        oEnd.dX += 0.001 * std::cos(s / 200 - s * s / 12000);
        oEnd.dY += 0.001 * std::sin(s / 200 - s * s / 12000);
    }
    CNV::HorizontalAlignmentBuilderC oReverse(Add("S"), UTL::FLU_Metre);
    oReverse.AddFirstTangent({GT_LineSegment, {0, 0}, 0});
    oReverse.AddTangent({GT_ClothoidSegment, {10, 0}, 10, -200});
    // The end radius of a clothoid comes from the point that closes it, here 100 to the right,
    // although no element starts there. A negative radius turns left.
    EXPECT_TRUE(oReverse.AddTangent({GT_Unknown, GMP::Point3DC(oEnd), 100, 100}));
    ASSERT_EQ(Line("S")->GetSegmentCount(), 3U);
    // The curvature 1/200 - s / 6000 is zero at s = 30, where the bend changes side. The clothoid
    // is split there into 30 m and 60 m, which with the first line makes three segments.
    EXPECT_DOUBLE_EQ(Line("S")->GetSegment(1)->GetLength(), 30);
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 0);
}

TEST_F(ModelTest, KeepsChainagesTrueAfterAFailedElement)
{
    CNV::HorizontalAlignmentBuilderC oPlan(Add("A"), UTL::FLU_Metre);
    oPlan.AddFirstTangent({GT_LineSegment, {0, 0}, 0});
    oPlan.AddTangent({GT_ClothoidSegment, {100, 0}, 100, 300});
    // The clothoid from 100 to 150 cannot be made, but its closing point is still taken as the
    // start of the line that follows. This differs from a point whose chainage runs backwards,
    // which is dropped.
    EXPECT_FALSE(oPlan.AddTangent({GT_LineSegment, {150, 0}, 150, 300}));
    oPlan.AddTangent({GT_Unknown, {200, 0}, 200});

    // An arc 50 long that ends where it starts cannot be made; the line after it keeps its own chainages.
    CNV::HorizontalAlignmentBuilderC oArcs(Add("B"), UTL::FLU_Metre);
    oArcs.AddFirstTangent({GT_LineSegment, {0, 10}, 1000});
    oArcs.AddTangent({GT_CircularArcSegment, {100, 10}, 1100, 10});
    EXPECT_FALSE(oArcs.AddTangent({GT_LineSegment, {100, 10}, 1150}));
    oArcs.AddTangent({GT_Unknown, {200, 10}, 1250});

    // After a break the plan starts a path of its own, at its own point and chainage.
    CNV::HorizontalAlignmentBuilderC oBreak(Add("C"), UTL::FLU_Metre);
    oBreak.AddFirstTangent({GT_LineSegment, {0, 20}, 0});
    oBreak.AddTangent({GT_Unknown, {100, 20}, 100});
    // A second AddFirstTangent opens a new path and does not join it to the last point, so the
    // chainage jumps from 100 to 500 without an element in between.
    oBreak.AddFirstTangent({GT_LineSegment, {100, 30}, 500});
    EXPECT_TRUE(oBreak.AddTangent({GT_Unknown, {200, 30}, 600}));
    Import();
    // Each point lies on the element after the failure or break. On B the line starts at X 100
    // with chainage 1150, so X 170 is 1150 + 70 = 1220. On C it starts at X 100 with 500, so X 150
    // is 550.
    EXPECT_THAT(Locate("A", 170, -1), Is(170, 1, UNDEFINED));
    EXPECT_THAT(Locate("B", 170, 12.5), Is(1220, -2.5, UNDEFINED));
    EXPECT_THAT(Locate("C", 150, 31), Is(550, -1, UNDEFINED));
    EXPECT_EQ(Line("C")->GetPathCount(), 2U);
}

// An arc cannot be walked backwards: a next point before its start, by however little, is refused and named.
TEST_F(ModelTest, RefusesAChainageThatRunsBackOnAnArc)
{
    for (const double dBack : {0.5, 10.0}) {
        // A fresh log for each pass, or the second would count two errors and still see the first
        // one's message.
        UTL::Log::DestroyInstance();
        CNV::HorizontalAlignmentBuilderC oPlan(Add("A"), UTL::FLU_Metre);
        oPlan.AddFirstTangent({GT_CircularArcSegment, {0, 100}, 100, 100});
        EXPECT_FALSE(oPlan.AddTangent({GT_Unknown, {-1, 100}, 100 - dBack})) << dBack;
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << dBack;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(),
                    HasSubstr("The chainage runs backwards on the arc at 100.000."))
            << dBack;
    }
}

TEST_F(ModelTest, KeepsEveryPointAndHeightOfAStringInFeet)
{
    // Heights alternate between 0 and 10 ft, so a point that was dropped or smoothed over would
    // give a wrong height. A height of -999 marks a point without one.
    std::vector<GMP::Point3DC> aoPoints;
    for (int i = 0; i < 60; ++i)
        aoPoints.emplace_back(i * 10, 0, i == 40 || i == 42 ? -999 : i % 2 * 10);
    CNV::MultipointAlignmentBuilderC(Add("A"), UTL::FLU_Foot).AddRun(aoPoints);
    Import();
    for (int i = 0; i < 60; ++i) {
        // Point 41 has a height, but its neighbours 40 and 42 have none, so no grade can reach it
        // and it too is undefined. Ten feet are 3.048 m.
        const double dHeight = i >= 40 && i <= 42 ? UNDEFINED : i % 2 * 3.048;
        EXPECT_THAT(Locate("A", i * 3.048, 0), Is(i * 3.048, 0, dHeight)) << i;
    }
}

// A spiral that leaves a straight: its point of intersection lies on the straight, where the tangent at its end meets
// it.
TEST_F(ModelTest, WritesASpiralWithItsRadiiAndItsPointOfIntersection)
{
    // 30 m from the straight to radius 200 m, integrated here: to the right, then mirrored to the left, where the
    // radius is negative and is written as its size.
    for (const double dSide : {1.0, -1.0}) {
        GMP::CoordC oEnd{10, 0};
        for (double s = 0.0005; s < 30; s += 0.001) {
            // The heading after s metres is s * s / (2 * 200 * 30) = s * s / 12000. The cosine is
            // the same for both sides, so the mirror sign is needed in the sine alone.
            oEnd.dX += 0.001 * std::cos(-s * s / 12000);
            oEnd.dY += 0.001 * std::sin(-dSide * s * s / 12000);
        }
        // At s = 30 the heading is 900 / 12000 = 0.075 rad. Going back along that tangent from the
        // end, about (39.98, -0.75), until Y is 0 leads to X of about 30.01, the point of
        // intersection.
        const double dEndHeading = -dSide * 0.075;
        const double dCorner = oEnd.dX - oEnd.dY / std::tan(dEndHeading);
        // Without this the second pass would leave the first pass's line in the file beside its
        // own.
        aspAlignments.clear();
        CNV::HorizontalAlignmentBuilderC oPlan(Add("A"), UTL::FLU_Metre);
        oPlan.AddFirstTangent({GT_LineSegment, {0, 0}, 0});
        // Radius 0 stands for a straight start and is written as INF.
        oPlan.AddTangent({GT_ClothoidSegment, {10, 0}, 10, 0});
        EXPECT_TRUE(oPlan.AddTangent({GT_Unknown, GMP::Point3DC(oEnd), 40, dSide * 200}));
        const std::string strFile = GetIntermediateFile();
        const std::string strSpiral =
            std::string("<Spiral spiType=\"clothoid\" length=\"30.000000\" radiusStart=\"INF\" "
                        "radiusEnd=\"200.000000\" rot=\"") +
            (dSide > 0 ? "cw" : "ccw") + "\">\n<Start>0.000000 10.000000</Start>\n";
        const std::size_t ulAt = strFile.find(strSpiral);
        // This has to stop the test, as the search position is used as an offset into the text
        // below.
        ASSERT_NE(ulAt, std::string::npos) << strFile;
        double adRead[4] = {};
        ASSERT_EQ(std::sscanf(strFile.c_str() + ulAt + strSpiral.size(), "<PI>%lf %lf</PI>\n<End>%lf %lf</End>",
                              &adRead[0], &adRead[1], &adRead[2], &adRead[3]),
                  4)
            << strFile.substr(ulAt);
        // North comes first in the file, so the even entries are compared with Y and the odd ones
        // with X.
        EXPECT_NEAR(adRead[0], 0, 1e-5);
        EXPECT_NEAR(adRead[1], dCorner, 1e-5);
        EXPECT_NEAR(adRead[2], oEnd.dY, 1e-5);
        EXPECT_NEAR(adRead[3], oEnd.dX, 1e-5);
    }
}

// The job converter may read a curve through points from its list alone: it starts and ends with the curve's ends.
TEST_F(ModelTest, WritesACurveThroughPointsWithBothEndsInItsList)
{
    // The line gets chainages from 0 on, and the list in the file holds plan positions without the
    // heights.
    CNV::MultipointAlignmentBuilderC(Add("A"), UTL::FLU_Metre).AddRun({{100, 200, 10}, {110, 205, 11}, {125, 203, 12}});
    EXPECT_THAT(GetIntermediateFile(),
                HasSubstr("<IrregularLine staStart=\"0.000000\">\n<Start>200.000000 100.000000</Start>\n"
                          "<End>203.000000 125.000000</End>\n"
                          "<PntList2D>200.000000 100.000000 205.000000 110.000000 203.000000 125.000000</PntList2D>\n"
                          "</IrregularLine>"));
}

TEST_F(ModelTest, KeepsTheGradesOfCurvesAtTheEndsAndAtAGap)
{
    CNV::VerticalAlignmentBuilderC oProfile(AddStraight("A", 400), UTL::FLU_Metre);
    // Each point gives chainage, height and grade, and two neighbours with heights are joined by a
    // curve that keeps both grades. The -999 at 200 breaks the profile, so nothing spans 100 to
    // 300.
    oProfile.AddGradePoint(0, 10, 0.02);
    oProfile.AddGradePoint(100, 10, -0.02);
    oProfile.AddGradePoint(200, -999, 0);
    oProfile.AddGradePoint(300, 10, -0.04);
    oProfile.AddGradePoint(400, 10, 0.04);
    Import();
    // Equal heights with grades 2 % and -2 % over 100 m rise in the middle by 0.04 * 100 / 8 =
    // 0.5. Between 300 and 400 the grades -4 % and 4 % sag by 0.08 * 100 / 8 = 1, to 9.
    EXPECT_THAT(Locate("A", 50, 0), Is(50, 0, 10.5));
    EXPECT_THAT(Locate("A", 150, 0), Is(150, 0, UNDEFINED));
    EXPECT_THAT(Locate("A", 350, 0), Is(350, 0, 9));
}

// A curve needs a PVI before and after it: one whose next PVI lies at or before it is refused and named.
// A grade that starts where the last one ended adds its end only; one that starts elsewhere adds both its ends.
TEST_F(ModelTest, WritesBothEndsOfAGradeThatDoesNotJoinTheLast)
{
    GMP::Polyline2DC& oProfile = AddStraight("A", 400).GetVerticalAlignment();
    oProfile.AddSegment(GMP::LineC({0, 10}, {100, 11}));
    // This grade starts at 200 and the last ended at 100, so both its ends are written. The next
    // one starts where this ends and adds 400 alone.
    oProfile.AddSegment(GMP::LineC({200, 12}, {300, 13}));
    oProfile.AddSegment(GMP::LineC({300, 13}, {400, 13}));
    // A curve followed by a grade that does not join it gets the PVI of its end before that grade begins.
    CNV::AlignmentElmC oDraft("Draft");
    CNV::VerticalAlignmentBuilderC oBuilder(oDraft, UTL::FLU_Metre);
    oBuilder.AddPvi(0, 100);
    oBuilder.AddPviPara(200, 104, 100);
    oBuilder.AddPvi(350, 102.5);
    oBuilder.End();
    GMP::Polyline2DC& oJumps = AddStraight("C", 400).GetVerticalAlignment();
    for (const GMP::SegmentPtrC& spSegment : oDraft.GetVerticalAlignment().GetSegments()) {
        // Keeps the grade up to 150 and the curve up to 250, and leaves out the grade from 250 to
        // 350. The curve's end, 104 - 50 * 0.01 = 103.5, is then followed by a jump to 90 at 300.
        if (spSegment->GetToPoint().GetX() <= 250)
            oJumps.AddSegment(*spSegment);
    }
    oJumps.AddSegment(GMP::LineC({300, 90}, {400, 91}));
    EXPECT_THAT(GetIntermediateFile(), HasSubstr("<ParaCurve length=\"100.000000\">200.000000 104.000000</ParaCurve>\n"
                                                 "<PVI>250.000000 103.500000</PVI>\n<PVI>300.000000 90.000000</PVI>\n"
                                                 "<PVI>400.000000 91.000000</PVI>\n</ProfAlign>"));
    // A point given twice is written once.
    AddStraight("B", 200).AddProfilePoints({{0, 10}, {100, 11}, {100, 11}, {200, 12}});
    EXPECT_THAT(GetIntermediateFile(), HasSubstr("<ProfAlign name=\"B\">\n<PVI>0.000000 10.000000</PVI>\n"
                                                 "<PVI>100.000000 11.000000</PVI>\n<PVI>200.000000 12.000000</PVI>\n"
                                                 "</ProfAlign>"));
    EXPECT_THAT(GetIntermediateFile(),
                HasSubstr("<ProfAlign name=\"A\">\n<PVI>0.000000 10.000000</PVI>\n<PVI>100.000000 11.000000</PVI>\n"
                          "<PVI>200.000000 12.000000</PVI>\n<PVI>300.000000 13.000000</PVI>\n"
                          "<PVI>400.000000 13.000000</PVI>\n</ProfAlign>"));
}

TEST_F(ModelTest, RefusesAVerticalCurveWhosePvisAreOutOfOrder)
{
    // One PVI lies before the curve's own at 200 and one exactly on it. The error must name the
    // curve's chainage and come once, even though End follows.
    for (const double dAfter : {150.0, 200.0}) {
        UTL::Log::DestroyInstance();
        CNV::VerticalAlignmentBuilderC oProfile(AddStraight("A", 400), UTL::FLU_Metre);
        oProfile.AddPvi(0, 100);
        oProfile.AddPviPara(200, 104, 100);
        oProfile.AddPvi(dAfter, 102.5);
        oProfile.End();
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << dAfter;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr("chainage 200.000")) << dAfter;
    }
}

TEST_F(ModelTest, MakesAProfileFromAnyNumberOfSections)
{
    // Covers a single section, the smallest profile, and counts on both sides of a hundred.
    for (const int nSections : {1, 2, 101, 102}) {
        aspAlignments.clear();
        CNV::CrLayer oLayer;
        for (int i = 0; i < nSections; ++i)
            oLayer.aoSections.push_back(Section(i, {{"", -2}, {"", 3}}));
        AddStraight("A", 200).CreateVerticalFromCrossSections(oLayer, oUnwatched);
        const StringC strFile = GetIntermediateFile();
        // Each section's centre height is 12, interpolated between 10 at offset -2 and 15 at
        // offset 3. Every PVI of that height becomes one separator, so the pieces less one are the
        // PVIs. A single section makes no profile, as that takes two points.
        EXPECT_EQ(strFile.Replaced(" 12.000000</PVI>", "\f").Split('\f').size() - 1, nSections == 1 ? 0 : nSections);
    }
}

TEST_F(ModelTest, TakesTheCentreHeightAtOffsetZeroOrFromTheVertexNearestTheCentre)
{
    // Each vertex lies 12 m above its offset.
    const std::pair<CNV::CrSection, double> CASES[] = {{Section(0, {{"", -2}, {"", 3}}), 12.0},
                                                       {Section(0, {{"", -4}, {"", 0.00005}, {"", 4}}), 12.00005},
                                                       {Section(0, {{"", -4}, {"", -0.00005}, {"", 4}}), 11.99995},
                                                       {Section(0, {{"", -6}, {"", -3}}), 9.0},
                                                       {Section(0, {{"", 2}, {"", 5}}), 14.0}};
    for (const auto& [oSection, dHeight] : CASES)
        EXPECT_NEAR(oSection.GetCentreHeight(), dHeight, 1e-9) << oSection.GetPointList();
    EXPECT_TRUE(IsUndefined(CNV::CrSection{}.GetCentreHeight()));
}

TEST_F(ModelTest, NamesVertices)
{
    // Unnamed vertices are numbered outwards from the centre on each side, with the argument 2
    // after the colon. Those with names are not counted: beside EDGE, the one at -6 is still L1.
    // An offset of 0.00005 is on the centre, 0.0001 is to the right. Repeated names are cut to 13
    // characters and get a side and a letter, and a comma turns into an underscore because commas
    // separate the names in the list.
    const std::pair<CNV::CrSection, const char*> CASES[] = {
        {Section(0, {{"", -6}, {"EDGE", -3}, {"", 0}, {"", 0.00005}, {"", 0.0001}}), "L1:2,EDGE,C1:2,C2:2,R1:2"},
        {Section(0, {{"", -6}, {"", -3}}), "L2:2,L1:2"},
        {Section(0, {{"", -6}, {"", -0.00005}, {"", 3}}), "L1:2,C1:2,R1:2"},
        {Section(0, {{"TOE", -5}, {"TOE", 0}, {"TOE", 4}}), "TOE!lB,TOE!cA,TOE!rC"},
        {Section(0, {{"ABCDEFGHIJKLMNO", -6}, {"ABCDEFGHIJKLMNO", -3}, {"a,b", 0}}),
         "ABCDEFGHIJKLM!lB,ABCDEFGHIJKLM!lA,a_b"}};
    // The section is taken by value, as naming changes it and the table is constant.
    for (auto [oSection, szNames] : CASES) {
        oSection.NameVertices(2);
        EXPECT_EQ(oSection.GetVertexNames(), szNames);
    }

    // The table remembers the short names given out, so names that must not clash have to share
    // one. Up to 13 characters a name stays as it is. Longer ones keep 11 and add a tilde and a
    // letter: both names of 14 characters start with ABCDEFGHIJK, so the second gets B.
    CNV::NameTableT oTable;
    EXPECT_EQ(CNV::MakeShortName(oTable, "ABCDEFGHIJKLM"), "ABCDEFGHIJKLM");
    EXPECT_EQ(CNV::MakeShortName(oTable, "ABCDEFGHIJKLMN"), "ABCDEFGHIJK~A");
    EXPECT_EQ(CNV::MakeShortName(oTable, "ABCDEFGHIJKxyz"), "ABCDEFGHIJK~B");
}

TEST_F(ModelTest, LinksSectionsAndWritesThemByStation)
{
    CNV::CrLayerCollection& oLayers = AddStraight("A", 20).CrossSections();
    oLayers.AddCrossSection(Section(0, {{"", -3}, {"", 0}, {"", 3}}), "Top");
    oLayers.AddCrossSection(Section(20, {{"", -3}, {"", 0}, {"", 3}, {"", 5}}), "Top");
    // This section is 0.05 mm past the one in Top, and both must end up in the same station,
    // 20.000000. It is also added before the section at 0, so linking has to go by chainage and
    // not by the order of adding.
    oLayers.AddCrossSection(Section(20.00005, {{"P", -3}, {"Y", -1}, {"Q", 0}, {"R", 3}}), "Base");
    oLayers.AddCrossSection(Section(0, {{"X", -2}, {"Lost", 0}, {"Y", 2}}), "Base");
    EXPECT_FALSE(oLayers.IsLinked());
    // Linking comes before writing, as the connections in the file are its result. A later section
    // holds those that reach it from the one before, in pairs of earlier and later name: Y meets Y
    // by name and, as the outer right end, is also linked to R. X and Lost find no partner and
    // continue.
    oLayers.LinkVertices(oUnwatched);
    EXPECT_THAT(GetIntermediateFile(),
                HasSubstr("<CrossSect sta=\"20.000000\">\n<CrossSectSurf name=\"Base\">\n"
                          "<KVXVertexName>P,Y,Q,R</KVXVertexName>\n<KVXVertexConnections>\n"
                          "<KVXVertexInterpolate>Y,Y</KVXVertexInterpolate>\n<KVXVertexLink>Y,R</KVXVertexLink>\n"
                          "<KVXVertexContinue>X,Lost</KVXVertexContinue>\n</KVXVertexConnections>\n</CrossSectSurf>\n"
                          "<CrossSectSurf name=\"Top\">\n<KVXVertexName>L1:1,C1:1,R1:1,R2:1</KVXVertexName>\n"
                          "<KVXVertexConnections>\n"
                          "<KVXVertexInterpolate>L1:1,L1:1,C1:1,C1:1,R1:1,R1:1</KVXVertexInterpolate>\n"
                          "</KVXVertexConnections>"));
}

TEST_F(ModelTest, JoinsEndsOnOneSideOnlyAndContinuesWhatNothingReaches)
{
    using VerticesT = std::vector<std::pair<const char*, double>>;
    // Interpolate and link hold pairs, the earlier vertex before the later one: "X,X,Y,Q" joins X
    // to X and Y to Q. Continue holds single names from the earlier section.
    struct CaseC {
        std::vector<VerticesT> aaoSections;
        const char* szInterpolate;
        const char* szLink;
        const char* szContinue;
    };
    const CaseC CASES[] = {
        // The first ends lie on either side of the centre, the last ends on the right.
        {{{{"X", -2}, {"Y", 2}}, {{"P", 1}, {"Q", 3}}}, "Y,Q", "", "X"},
        // A vertex on the centre counts with the right side.
        {{{{"M", 0}, {"Y", 2}}, {{"P", -1}, {"Q", 3}}}, "Y,Q", "", "M"},
        // X's name reaches the later section's second vertex, so the first ends stay apart; M goes on into nothing.
        {{{{"X", -2}, {"M", 0}, {"Y", 2}}, {{"P", -3}, {"X", -1}, {"R", 2}, {"Q", 3}}}, "X,X,Y,Q", "", "M"},
        // B is reached from the first section, so it does not continue from the second.
        {{{{"A", -2}, {"B", 0}, {"C", 2}}, {{"A", -2}, {"B", 0}, {"C", 2}}, {{"A", -2}, {"C", 2}}}, "A,A,C,C", "", ""}};
    for (const auto& [aaoSections, szInterpolate, szLink, szContinue] : CASES) {
        aspAlignments.clear();
        CNV::CrLayerCollection& oLayers = AddStraight("A", 20).CrossSections();
        for (std::size_t i = 0; i < aaoSections.size(); ++i)
            oLayers.AddCrossSection(Section(10.0 * static_cast<double>(i), aaoSections[i]), "Top");
        oLayers.LinkVertices(oUnwatched);
        // The connections to the section before are kept with the later one, so the last section
        // shows the result.
        const CNV::CrConnectionSet& oLast = oLayers.GetLayers()[0].aoSections.back().oConnections;
        EXPECT_EQ(oLast.strInterpolate, szInterpolate) << szInterpolate;
        EXPECT_EQ(oLast.strLink, szLink) << szInterpolate;
        EXPECT_EQ(oLast.strContinue, szContinue) << szInterpolate;
    }
}

// An excluded line is taken up again as its own lines are: one at a time, and by All; None leaves it, as it is no
// string line of the layer. It counts among the layer's lines.
TEST_F(ModelTest, LayerTakesUpAnExcludedLineAgain)
{
    CNV::LayerElmC& oLayer = aoLayers.emplace_back("Road");
    oLayer.AddAlignment(&AddStraight("A", 100));
    oLayer.AddExcluded(&AddStraight("B", 100));
    EXPECT_EQ(oLayer.GetStringlineCount(), 2);
    oLayer.SetAlignmentActive(Line("B"), false);
    EXPECT_THAT(oLayer.GetExcludedNames(), testing::IsEmpty());
    EXPECT_EQ(oLayer.GetStringlineCount(), 1);
    // Switched on again, B goes back among the excluded names and not among the included ones.
    oLayer.SetAlignmentActive(Line("B"), true);
    EXPECT_THAT(oLayer.GetExcludedNames(), ElementsAre("B"));
    oLayer.SetAlignmentActive(Line("B"), false);
    oLayer.SetAllAlignmentsActive(false);
    EXPECT_THAT(oLayer.GetExcludedNames(), ElementsAre("B"));
    EXPECT_THAT(oLayer.GetIncludedNames(), testing::IsEmpty());
    EXPECT_EQ(oLayer.GetStringlineCount(), 1);
    oLayer.SetAlignmentActive(Line("B"), false);
    // All brings back both lines, each to its own list: A as included, B as excluded.
    oLayer.SetAllAlignmentsActive(true);
    EXPECT_THAT(oLayer.GetExcludedNames(), ElementsAre("B"));
    EXPECT_THAT(oLayer.GetIncludedNames(), ElementsAre("A"));
}

TEST_F(ModelTest, LayerKeepsTheSurveyorsChoices)
{
    CNV::LayerElmC& oLayer = aoLayers.emplace_back("Track");
    for (const char* szName : {"L", "T", "R", "C"})
        oLayer.AddAlignment(&AddStraight(szName, 100));
    EXPECT_EQ(oLayer.GetFirstAlignment(), Line("L"));
    oLayer.SetCenterline(Line("T"));
    // Switching off the line that serves as centre line also takes that role from it.
    oLayer.SetAlignmentActive(Line("T"), false);
    EXPECT_FALSE(oLayer.GetCenterline());
    EXPECT_THAT(oLayer.GetIncludedNames(), ElementsAre("L", "R", "C"));
    oLayer.SetAllAlignmentsActive(false);
    // With the string lines switched off, the centre line alone still counts as one line of the
    // layer.
    oLayer.SetCenterline(Line("T"));
    EXPECT_EQ(oLayer.GetStringlineCount(), 1);

    oLayer.SetRailLayer(true);
    oLayer.SetRailLeft(Line("L"));
    oLayer.SetRailRight(Line("R"));
    oLayer.SetChainageCenterline(Line("C"));
    EXPECT_EQ(oLayer.GetStringlineCount(), 4);
    // The centre line and the chainage line are listed among the included lines and again as
    // excluded, while the rails are included only. The names keep the order in which the lines
    // were added.
    EXPECT_THAT(GetIntermediateFile(), HasSubstr("inclStringlines=\"L,T,R,C\" excluded=\"T,C\""));
    oProperties.eJobType = CNV::J_Rail;
    Import();
    // Bars mark the rails, the star the centre line and the brackets the chainage line.
    EXPECT_THAT(GetJobLayers(), ElementsAre("Track: |L| T* |R| (C)"));

    // A second layer is the first one's sibling in the one block of layers, in this run and in the next.
    aoLayers.emplace_back("Edge").AddAlignment(Line("L"));
    for (int nRun = 0; nRun < 2; ++nRun) {
        const std::string strFile = GetIntermediateFile();
        EXPECT_THAT(strFile, HasSubstr("excluded=\"T,C\" sorted=\"false\" />\n<KVXStringLineLayer name=\"Edge\" "
                                       "inclStringlines=\"L\" sorted=\"false\" />\n</KVXStringLineLayers>\n"
                                       "</Alignments>\n</OlvaneLandXML>"))
            << nRun;
        // The first and the last place of the opening tag are the same, so there is one block.
        EXPECT_EQ(strFile.find("<KVXStringLineLayers>"), strFile.rfind("<KVXStringLineLayers>")) << nRun;
    }
}

TEST_F(ModelTest, LeavesNoFileAfterACancelOrOnAFullDevice)
{
    struct CancelC : CNV::ProgressC {
        bool IsCancelled() override { return true; }
    } oCancel;
    // Runs once with a design built here and once with one read from a LandXML file.
    for (const bool bCopy : {false, true}) {
        if (bCopy)
            Read<LXML::XmlParserC>(Seed("LandXmlReader/lines.xml"));
        else
            AddStraight("A", 100);
        poProgress = &oCancel;
        Convert(m_strTemporary);
        // The conversion after this has to run until the device is full, so it must no longer be
        // cancelled.
        poProgress = &oUnwatched;
        CPI::Sensor()->SimulateFreeBytes(CPI::MD_Local, 600);
        EXPECT_THAT([&] { Convert(m_strTemporary); }, testing::ThrowsMessage<IO::IOException>(HasSubstr("full")));
        // Ends the simulated limit, so that the next pass and later tests can write again.
        CPI::Sensor()->SimulateFreeBytes(CPI::MD_Local, std::nullopt);
        // The folder must be empty, which covers the target and any temporary file beside it,
        // after the cancelled run as well as the failed one.
        EXPECT_TRUE(CPI::FileIteratorC(CPI::GetFolder(m_strTemporary)).IsEmpty());
    }
}

} // namespace
} // namespace TST
