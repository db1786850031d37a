#include "ImportFixture.hpp"

#include <numbers>

namespace TST {
namespace {

using LXML::XmlParserC;

using LandXmlTest = ImportFixture;

TEST_F(LandXmlTest, CopiesTheFileWithTheSurveyorsChanges)
{
    Read<XmlParserC>(
        Edited("LandXmlReader/lines.xml", "</Alignments>", "</Alignments><Note>a &lt; b<Sub/> &amp; ü</Note>"));
    EXPECT_EQ(oProperties.strName, "Nord & Süd");
    ASSERT_EQ(aoLayers.size(), 1U);
    EXPECT_EQ(aoLayers[0].GetCenterline(), Line("A"));
    EXPECT_NEAR(Line("A")->FindStation(0).dChainage, 304.8, 1e-9);
    EXPECT_NEAR(Line("A")->GetLength(), 304.8, 1e-9);

    aoLayers[0].SetAlignmentActive(Line("B"), false);
    Line("B")->SetActive(false);
    Line("C")->SetName("EDGE");
    EXPECT_EQ(Convert(m_strTemporary), 2);
    EXPECT_THAT(GetIntermediateFile(),
                AllOf(HasSubstr("\"foot\""), Not(HasSubstr("\"B\"")), HasSubstr("<PVI>2000 110</PVI>"),
                      HasSubstr("a &lt; b"), HasSubstr(" &amp; ü</Note>"), HasSubstr("</Feature>\n</Alignments>")));
    // Text on either side of a child is copied once, each part in its place.
    const std::string strCopy = GetIntermediateFile();
    EXPECT_EQ(strCopy.find("a &lt; b"), strCopy.rfind("a &lt; b")) << strCopy;
    EXPECT_LT(strCopy.find("a &lt; b"), strCopy.find("Sub")) << strCopy;
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: A* EDGE"));
    EXPECT_THAT(Locate("A", 1, 152.4), Is(457.2, 1, 105 * 0.3048));

    Read<XmlParserC>(m_oFolder.Put("again.xml", GetIntermediateFile()));
    EXPECT_THAT(aoLayers.at(0).GetIncludedNames(), ElementsAre("A", "EDGE"));
    aoLayers[0].SetCenterline(Line("EDGE"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: A EDGE*"));
}

TEST_F(LandXmlTest, KeepsLinesWhoseNamesWouldGetLostInAList)
{
    Read<XmlParserC>(Edited("LandXmlReader/lines.xml", "name=\"C\"", "name=\" Kerb, left\""));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: A* B Kerb_ left"));
    // A name that only blanks set apart from another is the second of that name, and numbered so.
    Read<XmlParserC>(Edited("LandXmlReader/lines.xml", "name=\"C\"", "name=\" B\""));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: A* B B 2"));
    Read<XmlParserC>(Edited("LandXmlReader/lines.xml", "name=\"C\"", "name=\"B\""));
    EXPECT_EQ(poParser->GetCount(), 2);

    // The second B is left out, as the log says, and stays out of the job too, also under a new name.
    Line("B")->SetName("Kerb");
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: A* Kerb"));
    std::vector<std::string> astrNames;
    for (const ODM::FeatureRefC oFeature : m_oJob->SelectAll<ODM::FeatureRefC>())
        astrNames.push_back(oFeature.GetName().Utf8());
    EXPECT_THAT(astrNames, testing::UnorderedElementsAre("A", "Kerb"));
    EXPECT_THAT(Locate("Kerb", -10 * 0.3048, 50), Is(50, 0, NAN));

    // So does a section point whose name holds a tab.
    Read<XmlParserC>(Edited("LandXmlReader/sections.xml", "0 1e1 3 9.9</PntList2D>",
                            "0 1e1 3 9.9</PntList2D><Feature code=\"KVX Vertex Name\">L1,Crown&#9;2,R1</Feature>"));
    using V = std::tuple<std::string, double, double>;
    EXPECT_THAT(GetSections("Main").at(0), ElementsAre(V{"L1", -3, 9.9}, V{"Crown_2", 0, 10}, V{"R1", 3, 9.9}));
}

TEST_F(LandXmlTest, LinksTheSectionsOfEachAlignment)
{
    const StringC strOther =
        "<Alignment name=\"Other\"><CoordGeom><Line><Start>0 50</Start><End>9 50</End></Line></CoordGeom>"
        "<CrossSects><CrossSect sta=\"0\"><CrossSectSurf name=\"Side\"><PntList2D>7 1</PntList2D>"
        "</CrossSectSurf></CrossSect></CrossSects></Alignment></Alignments>";
    Read<XmlParserC>(Edited("LandXmlReader/sections.xml", "</Alignments>", strOther));
    EXPECT_THAT(GetIntermediateFile(),
                AllOf(HasSubstr(">7.000000 1.000000 <"), HasSubstr(" 0.000000 10.000000 3.000000 ")));

    Read<XmlParserC>(Seed("LandXmlReader/sections.xml"));
    ASSERT_EQ(aoLayers.size(), 2U);
    CNV::FindLayer("Base", aoLayers)->SetActive(false);
    EXPECT_THAT(GetIntermediateFile(),
                AllOf(Not(HasSubstr("Base")),
                      HasSubstr("\"KVX Vertex Name\">L1:1,C1:1,R1:1</Feature>\n</CrossSectSurf>"),
                      HasSubstr("\"KVX Vertex Interpolate\">L1:1,L1:1,C1:1,C1:1,R1:1,R1:1<")));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("Top: Main* L1:1 C1:1 R1:1"));

    // Now that the file has connections, there is nothing to change.
    const std::string strLinked = GetIntermediateFile() + "<!-- kept -->";
    Read<XmlParserC>(m_oFolder.Put("linked.xml", strLinked));
    EXPECT_EQ(GetIntermediateFile(), strLinked);
    // Each point has its name, so the log has nothing to say of them.
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 0);

    // A surface switched off is left out of such a file too.
    Read<XmlParserC>(Seed("LandXmlReader/sections.xml"));
    Read<XmlParserC>(m_oFolder.Put("both.xml", GetIntermediateFile()));
    CNV::FindLayer("Base", aoLayers)->SetActive(false);
    EXPECT_THAT(GetIntermediateFile(), AllOf(Not(HasSubstr("\"Base\"")), HasSubstr("\"Top\"")));
}

// A chainage that is there and cannot be read is no 0: the section is left out, and the surveyor is told. "50,25"
// begins with 50, but is no chainage either; the sections are written back from what was read, so it would be one.
TEST_F(LandXmlTest, NamesAChainageItCannotRead)
{
    for (const char* szChainage : {"sta=\"fifty\"", "sta=\"50,25\""}) {
        UTL::Log::DestroyInstance();
        Read<XmlParserC>(Edited("LandXmlReader/sections.xml", "sta=\"50\"", szChainage));
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szChainage;
        for (const CNV::CrLayer& oLayer : Line("Main")->CrossSections().GetLayers()) {
            ASSERT_EQ(oLayer.aoSections.size(), 2U) << oLayer.strName;
            EXPECT_EQ(oLayer.aoSections[1].dChainage, 100);
        }
    }

    // Written with blanks around it, or with an exponent, a chainage is still one.
    Read<XmlParserC>(Edited("LandXmlReader/sections.xml", "sta=\"50\"", "sta=\" 5.025e1 \""));
    EXPECT_NEAR(Line("Main")->CrossSections().GetLayers().at(0).aoSections.at(1).dChainage, 50.25, 1e-9);
}

TEST_F(LandXmlTest, ReadsCurves)
{
    Read<XmlParserC>(Edited("LandXmlReader/curves.xml", "<Units><Metric linearUnit=\"meter\"/></Units>", ""));
    ASSERT_EQ(Line("Loop")->GetSegmentCount(), 2U);
    EXPECT_NEAR(Line("Loop")->GetSegment(0)->GetLength(), 235.619, 0.001);
    EXPECT_NEAR(Line("Loop")->GetSegment(0)->GetToPoint().GetClosestDistance({70.711, -70.711}), 0, 0.001);
    EXPECT_EQ(Line("Loop")->FindStation(0).dChainage, 0);
    // Without a rotation a curve turns counter-clockwise: from north to west, a quarter of the circle.
    Read<XmlParserC>(Edited("LandXmlReader/curves.xml", "<Curve rot=\"cw\">", "<Curve>"));
    EXPECT_NEAR(Line("Loop")->GetLength(), 50 * std::numbers::pi, 0.001);
    EXPECT_NEAR(Line("Ramp")->GetLength(), 160, 1e-6);
    // Each kind of transition that the reader knows is read, whatever its name of the two for a cubic parabola.
    for (const char* szType : {"cubic", "cubicParabola", "bloss"}) {
        Open<XmlParserC>(
            Edited("LandXmlReader/curves.xml", "spiType=\"clothoid\"", "spiType=\"" + StringC(szType) + "\""));
        ASSERT_EQ(GetErrorOfParse(), 0) << szType;
        EXPECT_NEAR(Line("Ramp")->GetLength(), 160, 0.5) << szType;
    }
    // In US survey feet the stated length of the spiral is scaled like its points.
    Read<XmlParserC>(Edited("LandXmlReader/curves.xml", "<Metric linearUnit=\"meter\"/>",
                            "<Imperial linearUnit=\"USSurveyFoot\"/>"));
    EXPECT_NEAR(Line("Ramp")->GetLength(), 160 * 1200.0 / 3937.0, 1e-6);

    // In feet, the lengths and radii that a spiral states are converted with its ends, or they would not fit them.
    Read<XmlParserC>(
        Edited("LandXmlReader/curves.xml", "<Metric linearUnit=\"meter\"/>", "<Imperial linearUnit=\"foot\"/>"));
    EXPECT_NEAR(Line("Ramp")->GetLength(), 160 * 0.3048, 1e-6);
    EXPECT_NEAR(Line("Loop")->GetSegment(0)->GetLength(), 235.619 * 0.3048, 0.001);

    // What else a plan may hold is no element of it.
    Read<XmlParserC>(
        Edited("LandXmlReader/curves.xml", "<CoordGeom>\n<Curve",
               "<CoordGeom>\n<Feature code=\"note\"><Property label=\"by\" value=\"me\"/></Feature><Curve"));
    EXPECT_EQ(Line("Loop")->GetSegmentCount(), 2U);

    // A closed curve is as long as it says; one whose ends differ is as long as its geometry, three quarters of the
    // circle, whatever length it states.
    const std::tuple<const char*, const char*, double> LENGTHS[] = {{"", "0 -100", 628.319},
                                                                    {"157.08", "0 -100", 157.08},
                                                                    {"9e11", "0 -100", 628.319},
                                                                    {"0", "0 -100", 0},
                                                                    {"157.08", "100 0", 150 * std::numbers::pi}};
    for (const auto& [szLength, szStart, dLength] : LENGTHS) {
        Read<XmlParserC>(Edited("LandXmlReader/curves.xml", "><Start>100 0",
                                " length=\"" + StringC(szLength) + "\"><Start>" + szStart));
        EXPECT_NEAR(Line("Loop")->GetLength(), dLength, 0.001) << szStart;
    }
}

TEST_F(LandXmlTest, SaysWhichElementIsRefusedAndWhy)
{
    const std::tuple<const char*, const char*, const char*> CASES[] = {
        {"<Center>0 0</Center>", "", "Curve of alignment Loop .* Center has no coordinates"},
        {"<Center>0 0</Center>", "<Center></Center>", "Curve of alignment Loop .* Center has no coordinates"},
        {"<Start>100 0</Start>", "<Start pntRef='P1'/>", "Curve of alignment Loop .* Start only names a point"},
        {"<Center>0 0", "<Center>0 9", "Curve of alignment Loop .* one circle"},
        {"rot=\"ccw\"", "", "Spiral of alignment Ramp .* rot must be"},
        {"clothoid", "sinusoid", "Spiral of alignment Ramp .* spiType must be"},
        {"\"60\"", "\"70\"", "Spiral of alignment Ramp .* do not fit"},
        {" 1050", "", "IrregularLine of alignment Ramp .* incomplete"}};
    for (const auto& [szOld, szNew, szMessage] : CASES) {
        try {
            Read<XmlParserC>(Edited("LandXmlReader/curves.xml", szOld, szNew));
            ADD_FAILURE() << szMessage;
        } catch (const CNV::ErrorC& oError) {
            EXPECT_THAT(UTL::Log::Instance().LogError(oError).Utf8(), testing::ContainsRegex(szMessage));
        }
    }
}

// Without its start every chainage of the line would be wrong, in the job and on the properties page: "1000,5" would
// be 1000 there, and the job would count from 0.
TEST_F(LandXmlTest, RefusesAStartThatIsNoNumber)
{
    for (const char* szStart : {"1000,5", "about 1000", "nan"}) {
        try {
            Read<XmlParserC>(
                Edited("LandXmlReader/lines.xml", "staStart=\"1000\"", "staStart=\"" + StringC(szStart) + "\""));
            ADD_FAILURE() << szStart;
        } catch (const CNV::ErrorC& oError) {
            EXPECT_THAT(UTL::Log::Instance().LogError(oError).Utf8(),
                        testing::ContainsRegex("Alignment of alignment A .* staStart is not a number: \"" +
                                               std::string(szStart)));
        }
    }

    // A line that states no start begins at 0.
    Read<XmlParserC>(Edited("LandXmlReader/lines.xml", "staStart=\"1000\"", ""));
    EXPECT_EQ(Line("A")->FindStation(0).dChainage, 0.0);
}

// The job is built in the first unit the file states, wherever it stands; so is what the surveyor sees before.
TEST_F(LandXmlTest, TakesTheUnitWhereverItStandsAndRefusesOneItDoesNotKnow)
{
    constexpr double FOOT = 0.3048;
    const StringC strUnits = "<Units><Imperial linearUnit=\"foot\"/></Units>\n";
    const StringC strLate = Edited("LandXmlReader/lines.xml", strUnits, "");
    const std::string strText = *CPI::ReadFile(strLate);
    const StringC strAfter =
        m_oFolder.Put("late.xml", StringC(strText)
                                      .Replaced("</Alignments>", "</Alignments>\n" + strUnits +
                                                                     "<Units><Metric linearUnit=\"meter\"/></Units>")
                                      .Utf8());
    // A line alone before the unit is read again in it too.
    const size_t nOthers = strText.find("<Alignment name=\"B\"");
    const std::string strOne = strText.substr(0, nOthers) + strText.substr(strText.find("</Alignments>"));
    const StringC strAlone =
        m_oFolder.Put("alone.xml", StringC(strOne).Replaced("</Alignments>", "</Alignments>\n" + strUnits).Utf8());
    for (const StringC& strPath : {Seed("LandXmlReader/lines.xml"), strAfter, strAlone}) {
        oProperties = {};
        Read<XmlParserC>(strPath);
        EXPECT_EQ(oProperties.eLinearUnit, UTL::FLU_Foot);
        EXPECT_NEAR(Line("A")->FindStation(0).dChainage, 1000 * FOOT, 1e-9);
        EXPECT_NEAR(Line("A")->GetLength(), 1000 * FOOT, 1e-9);
        Import();
        EXPECT_NEAR(Locate("A", 1 * FOOT, 500 * FOOT)[0], 1500 * FOOT, 1e-6);
    }

    for (const char* szUnit : {"feet", "", " yard"}) {
        try {
            Read<XmlParserC>(
                Edited("LandXmlReader/lines.xml", "linearUnit=\"foot\"", UTL::Format("linearUnit=\"%s\"", szUnit)));
            ADD_FAILURE() << szUnit;
        } catch (const CNV::ErrorC& oError) {
            EXPECT_EQ(oError.GetExplanation(),
                      UTL::Format("The unit of length \"%s\" is not one that LandXML knows, so no figure of the "
                                  "design can be read.",
                                  StringC(szUnit).Trimmed()));
        }
    }
}

TEST_F(LandXmlTest, WritesLayersInTheMakersFlavour)
{
    const auto ReadWith = [&](const StringC& strBlock) {
        Read<XmlParserC>(Edited("LandXmlReader/lines.xml", "</LandXML>",
                                "<OlvaneLandXML>" + strBlock + "</OlvaneLandXML></LandXML>"));
    };
    ReadWith("<Alignments><Alignment name=\"Z\"/><KVXStringLineLayers>"
             "<KVXStringLineLayer name=\"One\" centreLine=\"A\" inclStringlines=\"A, B,Gone\" excluded=\"B\"/>"
             "<KVXStringLineLayer name=\"Two\" inclStringlines=\"A\"/></KVXStringLineLayers></Alignments>");
    ASSERT_EQ(aspAlignments.size(), 3U);
    // Layer One names a line that the design lacks: the log says so.
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 1);
    aoLayers.at(1).SetActive(false);
    Line("B")->SetName("New");
    Line("C")->SetActive(false);
    EXPECT_THAT(GetIntermediateFile(), Not(HasSubstr("Feature")));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("One: A* (New)"));

    ReadWith("");
    aoLayers.at(0).SetCenterline(Line("C"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: A B C*"));

    // A layer whose lines are in order from left to right says "true" or "1"; the feature form's "YES" is no such word
    // here, and a layer that says nothing is not in order.
    ReadWith("<Alignments><KVXStringLineLayers>"
             "<KVXStringLineLayer name=\"One\" sorted=\"1\" inclStringlines=\"C,A\"/>"
             "<KVXStringLineLayer name=\"True\" sorted=\"TRUE\" inclStringlines=\"C,B\"/>"
             "<KVXStringLineLayer name=\"Yes\" sorted=\"YES\" inclStringlines=\"B,A\"/>"
             "<KVXStringLineLayer name=\"Plain\" inclStringlines=\"C,B\"/></KVXStringLineLayers></Alignments>");
    Import();
    std::vector<std::pair<std::string, bool>> aoSorted;
    for (const ODM::LayerRefC oLayer : m_oJob->SelectAll<ODM::LayerRefC>())
        aoSorted.emplace_back(oLayer.GetName().Utf8(), oLayer.Get().bSorted);
    using testing::Pair;
    EXPECT_THAT(aoSorted, ElementsAre(Pair("One", true), Pair("True", true), Pair("Yes", false), Pair("Plain", false)));

    // A line whose name the file sets off with blanks is found by the name that a layer gives it.
    UTL::Log::DestroyInstance();
    Read<XmlParserC>(m_oFolder.Put(
        "padded.xml",
        StringC(*CPI::ReadFile(Seed("LandXmlReader/lines.xml")))
            .Replaced("name=\"C\"", "name=\"C \"")
            .Replaced("</LandXML>", "<OlvaneLandXML><Alignments><KVXStringLineLayers><KVXStringLineLayer name=\"One\" "
                                    "centreLine=\"A\" inclStringlines=\"A,C\"/></KVXStringLineLayers></Alignments>"
                                    "</OlvaneLandXML></LandXML>")
            .Utf8()));
    EXPECT_EQ(UTL::Log::Instance().GetWarningCount(), 0);
    Import(1); // B is in no layer
    EXPECT_THAT(GetJobLayers(), ElementsAre("One: A* C"));

    // A layer of the name of a surface of sections is that surface's, and no second layer.
    Read<XmlParserC>(Edited("LandXmlReader/sections.xml", "</LandXML>",
                            "<OlvaneLandXML><Alignments><KVXStringLineLayers><KVXStringLineLayer name=\"Top\" "
                            "inclStringlines=\"Main\"/></KVXStringLineLayers></Alignments></OlvaneLandXML></LandXML>"));
    ASSERT_EQ(aoLayers.size(), 2U);
    EXPECT_TRUE(aoLayers[0].IsCrossSectionLayer() && aoLayers[1].IsCrossSectionLayer());
}

// A layer feature's lines are in order unless its "sorted" property says "NO", in any case.
TEST_F(LandXmlTest, TakesALayerFeatureAsSortedUnlessItSaysNo)
{
    for (const auto& [szValue, bSorted] : {std::pair{"YES", true}, {"true", true}, {"1", true}, {"no", false}}) {
        Read<XmlParserC>(Edited("LandXml/track.xml", "<Property label=\"sorted\" value=\"YES\"/>",
                                "<Property label=\"sorted\" value=\"" + StringC(szValue) + "\"/>"));
        EXPECT_EQ(aoLayers.at(0).IsSorted(), bSorted) << szValue;
    }
}

TEST_F(LandXmlTest, ReadsAndWritesRailRoles)
{
    oProperties.eJobType = CNV::J_Rail;
    // The centre line's label may be spelt either way, in any case.
    for (const char* szLabel : {"centerline", "Centreline"}) {
        Read<XmlParserC>(Edited("LandXml/track.xml", "label=\"centerline\"", "label=\"" + StringC(szLabel) + "\""));
        EXPECT_THAT(aoLayers.at(0).GetIncludedNames(), ElementsAre("Left", "Track", "Right", "Chainage")) << szLabel;
    }
    // Of two excluded lines besides the track the first measures the chainage; the line after them is the right rail.
    Read<XmlParserC>(Edited("LandXml/track.xml", "<Property label=\"excluded\" value=\"Chainage\"/>",
                            "<Property label=\"excluded\" value=\"Chainage\"/><Property label=\"excluded\" "
                            "value=\"Right\"/>"));
    EXPECT_THAT(aoLayers.at(0).GetIncludedNames(), ElementsAre("Left", "Track", "Gone", "Right"));

    Read<XmlParserC>(Seed("LandXmlReader/lines.xml"));
    aoLayers.at(0).SetRailLeft(Line("B"));
    aoLayers.at(0).SetRailRight(Line("C"));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: |B| A* |C|"));
}

constexpr const char* TERRAMODEL_PROFILE = "<ProfAlign name=\"Old\"><PVI>0 1</PVI><PVI>20 1</PVI></ProfAlign>";

TEST_F(LandXmlTest, TerramodelKeepsTheFirstAlignmentWithItsSections)
{
    // A profile of the ground alone gives the design no heights: the sections give it its profile.
    Open<TER::TerramodelParser>(Edited("Terramodel/design.xml", TERRAMODEL_PROFILE,
                                       "<ProfSurf name=\"Old\"><PntList2D>0 1 20 1</PntList2D></ProfSurf>"))
        .SetCrossSectionFile(Edited("Terramodel/sec.txt", "0 -3 99.9 EL\n0 0 100 CL\n0 3 99.9 ER",
                                    "0 -3 99.9 Twice\n0 -3 99.9 EL\n0 0 100 CL\n0 0 100 Crown\n0 3 99.9 ER\n"
                                    "0 3 99.9 Outer"));
    Parse();
    CNV::SortByName(aspAlignments);
    EXPECT_THAT(
        GetIntermediateFile(),
        AllOf(HasSubstr("\"Z\">\n<PVI>0.000000 100.000000</PVI>\n<PVI>20.000000 100.400000</PVI>\n</ProfAlign>"),
              Not(HasSubstr("Old")), Not(HasSubstr("\"A\""))));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("sec: Z* EL CL ER"));
    EXPECT_THAT(Locate("Z", 3, 10), Is(10, 3, 100.2));
    // Two profiles of the ground give way to the one from the sections, which takes the place of the first.
    Open<TER::TerramodelParser>(
        Edited("Terramodel/design.xml", TERRAMODEL_PROFILE,
               "<ProfSurf name=\"Old\"><PntList2D>0 1 20 1</PntList2D></ProfSurf></Profile><Feature code=\"Note\"/>"
               "<Profile><ProfSurf name=\"Older\"><PntList2D>0 2 20 2</PntList2D></ProfSurf>"))
        .SetCrossSectionFile(Seed("Terramodel/sec.txt"));
    Parse();
    const std::string strTwice = GetIntermediateFile();
    EXPECT_THAT(strTwice, AllOf(Not(HasSubstr("Old")), HasSubstr("<Feature code=\"Note\"")));
    EXPECT_LT(strTwice.find("<ProfAlign name=\"Z\">"), strTwice.find("<Feature code=\"Note\"")) << strTwice;
    EXPECT_EQ(strTwice.find("<Profile>"), strTwice.rfind("<Profile>")) << strTwice;

    // The design's own profile holds; the sections ride on it, ER 98.9 above it at 0 and 99.3 at 20.
    Open<TER::TerramodelParser>(Seed("Terramodel/design.xml")).SetCrossSectionFile(Seed("Terramodel/sec.txt"));
    Parse();
    EXPECT_THAT(GetIntermediateFile(),
                AllOf(HasSubstr("<ProfAlign name=\"Old\">\n<PVI>0 1</PVI>"), HasSubstr("<CrossSects>")));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("sec: Z* EL CL ER"));
    EXPECT_THAT(Locate("Z", 3, 10), Is(10, 3, 1));
    EXPECT_THAT(Locate("ER", 3, 10), Is(10, 0, 1 + 99.1));
    // Also where a profile of the ground follows it, in a profile of its own or after it in the same one, which the
    // job leaves out with a warning.
    constexpr const char* GROUND = "<ProfSurf name=\"Ground\"><PntList2D>0 5 20 5</PntList2D></ProfSurf>";
    for (const StringC& strAfter : {StringC("</ProfAlign></Profile><Profile>") + GROUND + "</Profile>",
                                    StringC("</ProfAlign>") + GROUND + "</Profile>"}) {
        Open<TER::TerramodelParser>(Edited("Terramodel/design.xml", "</ProfAlign></Profile>", strAfter))
            .SetCrossSectionFile(Seed("Terramodel/sec.txt"));
        Parse();
        Import(1);
        EXPECT_THAT(Locate("Z", 3, 10), Is(10, 3, 1)) << strAfter;
    }

    // Without a section file, the first alignment goes into the job as the file has it, its profile too.
    Read<TER::TerramodelParser>(Seed("Terramodel/design.xml"));
    EXPECT_THAT(GetIntermediateFile(), AllOf(HasSubstr("\"Old\""), Not(HasSubstr("\"A\""))));
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("0: Z*"));
    EXPECT_THAT(Locate("Z", 3, 10), Is(10, 3, 1));
    // A second alignment of the first one's name goes as the others do.
    Read<TER::TerramodelParser>(Edited("Terramodel/design.xml", "<Alignment name=\"A\"", "<Alignment name=\"Z\""));
    const std::string strRepeated = GetIntermediateFile();
    EXPECT_THAT(strRepeated, AllOf(HasSubstr("<Start>0 0</Start>"), Not(HasSubstr("<Start>0 9</Start>"))));
}

// The sections go into the copy of the design in its own unit, US survey feet here, along a line whose chainage
// begins at 1000 ft.
TEST_F(LandXmlTest, TerramodelSectionsInUsSurveyFeetFromChainage1000)
{
    constexpr double F = 1200.0 / 3937.0;
    const StringC strDesign = m_oFolder.Put(
        "feet.xml", StringC(*CPI::ReadFile(Seed("Terramodel/design.xml")))
                        .Replaced("<Metric linearUnit=\"meter\"/>", "<Imperial linearUnit=\"USSurveyFoot\"/>")
                        .Replaced("staStart=\"0\"", "staStart=\"1000\"")
                        .Replaced(TERRAMODEL_PROFILE, "")
                        .Utf8());
    const StringC strSections = m_oFolder.Put(
        "sec.txt",
        "1000 -3 99.9 EL\n1000 0 100 CL\n1000 3 99.9 ER\n1020 -3 100.3 EL\n1020 0 100.4 CL\n1020 3 100.3 ER\n");
    Open<TER::TerramodelParser>(strDesign).SetCrossSectionFile(strSections);
    Parse();
    Import();
    EXPECT_THAT(GetJobLayers(), ElementsAre("sec: Z* EL CL ER"));
    EXPECT_THAT(Locate("Z", 3 * F, 10 * F), Is(1010 * F, 3 * F, 100.2 * F));
    EXPECT_THAT(Locate("EL", -3 * F, 15 * F), Is(1015 * F, 0, 100.2 * F));
}

// A line that begins with a number and is no vertex would leave its section a point short: the section is left out and
// named; a line of text, such as the heading, is passed over.
TEST_F(LandXmlTest, TerramodelLeavesOutASectionWithABadVertex)
{
    // A line whose chainage no section has leaves none out.
    constexpr const char* AT_20 = "The cross section at chainage 20.000 that it belongs to is left out.";
    constexpr const char* PASSED_OVER = "No cross section lies at its chainage: the line is passed over.";
    const std::tuple<const char*, const char*, std::size_t, const char*> CASES[] = {
        {"20 3 100.3 ER", "20 3 nan ER", 1, AT_20},
        {"20 3 100.3 ER", "20 3", 1, "Line 7: \"20 3\" is no point of a cross section. The cross section at"},
        {"0 -3 99.9 EL", "0 inf 99.9 EL", 1, "chainage 0.000 that"},
        {"0 -3 99.9 EL", "0 -3 99.9 EL\nnan 1 2", 2, PASSED_OVER},
        {"0 -3 99.9 EL", "0 -3 99.9 EL\n1 2", 2, "Line 3: \"1 2\" is no point of a cross section. No cross section"},
        {"20 3 100.3 ER", "20 3 100.3abc ER", 1, AT_20},
        {"20 3 100.3 ER", "20 3,5 100.3 ER", 1, AT_20}};
    for (const auto& [szOld, szNew, ulSections, szMessage] : CASES) {
        UTL::Log::DestroyInstance();
        Open<TER::TerramodelParser>(Seed("Terramodel/design.xml"))
            .SetCrossSectionFile(Edited("Terramodel/sec.txt", szOld, szNew));
        Parse();
        EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 1) << szNew;
        EXPECT_THAT(UTL::Log::Instance().GetFirstError().Utf8(), HasSubstr(szMessage)) << szNew;
        EXPECT_FALSE(poParser->IsSectionFileEmpty()) << szNew;
        const CNV::AlignmentPtrC spLine = Line("Z");
        const std::size_t ulRead =
            spLine->CrossSections().IsEmpty() ? 0 : spLine->CrossSections().GetLayers().front().aoSections.size();
        EXPECT_EQ(ulRead, ulSections) << szNew;
    }
    // A file of bad lines gives no section, which the summary says.
    UTL::Log::DestroyInstance();
    Open<TER::TerramodelParser>(Seed("Terramodel/design.xml"))
        .SetCrossSectionFile(m_oFolder.Put("bad.txt", "Chainage Offset Height\n0 -3 nan EL\n1 2\n"));
    Parse();
    EXPECT_TRUE(poParser->IsSectionFileEmpty());
    EXPECT_EQ(UTL::Log::Instance().GetErrorCount(), 2);
}

// A kerb's face is two points at one offset, one above the other: both stay. A name too long for a design is cut to
// 11 characters and a letter, which counts on within a section only, so that a point keeps its name from section to
// section.
TEST_F(LandXmlTest, TerramodelKeepsAKerbFaceAndShortensALongNameAlike)
{
    Open<TER::TerramodelParser>(Seed("Terramodel/design.xml"))
        .SetCrossSectionFile(m_oFolder.Put("sec.txt", "0 -3 99.9 EL\n0 3 99.9 EdgeOfPavementRight\n0 3 99.7 Kerb\n"
                                                      "20 -3 100.3 EL\n20 3 100.3 EdgeOfPavementRight\n"
                                                      "20 3 100.1 Kerb\n"));
    Parse();
    using V = std::tuple<std::string, double, double>;
    EXPECT_THAT(GetSections("Z"),
                ElementsAre(ElementsAre(V{"EL", -3, 99.9}, V{"EdgeOfPavem~A", 3, 99.9}, V{"Kerb", 3, 99.7}),
                            ElementsAre(V{"EL", -3, 100.3}, V{"EdgeOfPavem~A", 3, 100.3}, V{"Kerb", 3, 100.1})));
}

TEST_F(LandXmlTest, ReferenceDesignsGiveTheirKnownAnswers)
{
    if (const StringC strMissing = FindMissingReference({"road-m3/centreline.xml", "rail-line/alignment.xml"});
        !strMissing.IsEmpty())
        GTEST_SKIP() << "Needs " << strMissing;
    Read<XmlParserC>(GetReferencePath("road-m3/centreline.xml"));
    Import();
    EXPECT_THAT(Locate("M3_RS - CL", 21530314.8639, 6782688.7627), Is(150, 3.5, 18.109));
    EXPECT_THAT(Locate("M3_RS - CL", 21530933.5950, 6783057.8058), Is(900, 2, 18.769));

    for (const CNV::JobTypeE eJobType : {CNV::J_Road, CNV::J_Rail}) {
        oProperties.eJobType = eJobType;
        Read<XmlParserC>(GetReferencePath("rail-line/alignment.xml"));
        Import(1); // its cant is left out
        EXPECT_THAT(Locate("Asse_BP", 452740.4367, 4539582.0596), Is(350, -1.5, 4.937));
        EXPECT_THAT(Locate("Asse_BP", 453062.0156, 4539763.4873), Is(720, 3, 2));
    }
}

} // namespace
} // namespace TST
