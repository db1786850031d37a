/*
 * Checks how alignment designs are read from LandXML, held in the editor's model, saved again and
 * converted into road jobs, together with the station equations and cross sections they carry. The
 * fixture joins a fresh model to the single manager and a folder of test data; a test writes a
 * file there, has the manager read it, looks at the model and the section table, and often saves
 * and reads once more to show that nothing changed on the way. The manager works on one current
 * file name, which Read and Saved both set, so the order of these calls decides which file the
 * next ReadDocument opens. Other tests feed it broken or cut files, which must be refused with a
 * message. The tests at the level of single lists and sections need no file.
 */
#include "AppBaseFixture.hpp"
#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_TransitionCurve.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KSN_Loader.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_FileList.hpp"
#include "KVE_XMLManager.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "ODM_Road.hpp"
#include "TST_Folders.hpp"
#include "XML_Controller.hpp"

#include <cmath>
#include <numbers>

namespace KVE {
namespace {

// The opening only: Read adds the closing tag, and tests that need a cut file write this opening
// themselves and leave the end off.
constexpr const char* HEAD = R"(<?xml version="1.0"?>
<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2">
)";

/// A design in a file of the data directory, read and written through the one manager.
class LandXml : public AppBaseFixtureC {
protected:
    // The manager outlives a single test unless it is destroyed, so it is given this fixture's
    // model and folder here. The folder is created after it has been set, since its path is asked
    // back from the manager.
    LandXml()
    {
        m_poModel->SetConfigModel(new ConfigModelC);
        Manager().SetModel(m_poModel.get());
        Manager().SetFolder(m_oData.GetPath("Local/Data/XML/"));
        CPI::CreateFolder(Manager().GetFolder());
    }
    ~LandXml() override
    {
        // The centre line and then the manager go while m_poModel is still alive; as a member it
        // is released only after this body. The next test then gets a new manager that knows
        // nothing of this design.
        m_poModel->m_pCenterLine.reset();
        XMLManagerC::DestroyInstance();
    }

    static XMLManagerC& Manager() { return *XMLManagerC::Instance(); }

    /// Reads the LandXML body as file "design.xml".
    bool Read(const std::string& strBody, const StringC& strName = "design.xml")
    {
        // A second Read under the same name replaces the file. The result is that of ReadDocument,
        // so tests of refused files use this too.
        m_oData.Put("Local/Data/XML/" + strName.Utf8(), HEAD + strBody + "</LandXML>\n");
        Manager().SetFileName(strName);
        return Manager().ReadDocument();
    }

    std::string Saved(const StringC& strName = "saved.xml")
    {
        // The name set here stays the manager's current one: a ReadDocument right after Saved
        // reads the saved file back. A file that was not written comes back as an empty text, in
        // which every search for a part fails.
        Manager().SetFileName(strName);
        EXPECT_TRUE(Manager().SaveDocument());
        return CPI::ReadFile(Manager().GetFilePath()).value_or("");
    }

    // Valid only after a successful read, since a refused file leaves the model without a centre
    // line; Profile goes through the same pointer.
    const QPX::QpxReference3DC& CenterLine() const { return *m_poModel->m_pCenterLine; }
    const QPX::QpxReference2DC& Profile() const { return *m_poModel->m_pCenterLine->GetVerticalAlignment(); }

    double HeightAt(double dChainage) const
    {
        // Undefined to begin with, so that a call that sets no height cannot pass for a height of
        // zero. The chainage given is the one shown, not the distance from the start, which is why
        // the start goes along.
        double dHeight = GetNullValue();
        CenterLine().GetHeight(m_poModel->m_dHzStartChainage, dChainage, &dHeight);
        return dHeight;
    }

    UTL::RefPtrC<KVEditorModelC> m_poModel{new KVEditorModelC};
};

// Points are written northing first: 1000 2000 is 1000 north and 2000 east, so 609.601 m in X and
// 304.801 m in Y. The station 5 on the line itself must not displace the alignment's start of
// 1000.
constexpr const char* FEET = R"(<Units><Imperial linearUnit="USSurveyFoot"/></Units>
<Alignments name="A"><Alignment name="A" staStart="1000" length="100"><CoordGeom>
<Line staStart="5"><Start>1000 2000</Start><End>1000 2100</End></Line>
</CoordGeom></Alignment></Alignments>
)";

TEST_F(LandXml, ReadsFeetAndSavesMetres)
{
    ASSERT_TRUE(Read(FEET));
    // The US survey foot, 0.30480061 m. Over 1000 ft it differs from the international foot by 0.6
    // mm, which the narrow tolerance below tells apart.
    const double dFoot = 1200.0 / 3937.0;
    EXPECT_NEAR(m_poModel->m_dHzStartChainage, 1000 * dFoot, 1e-9);
    EXPECT_NEAR(m_poModel->m_dHzStartChainage, 304.801, 0.0005);
    ASSERT_EQ(CenterLine().GetSegmentCount(), 1);
    EXPECT_NEAR(CenterLine().GetStartPoint()->GetX(), 609.601, 0.0005);
    EXPECT_NEAR(CenterLine().GetStartPoint()->GetY(), 304.801, 0.0005);
    EXPECT_NEAR(CenterLine().GetLength(), 30.480, 0.0005);

    // In a file saved in metres the start of 1000 ft stands as 304.800610, six decimals; the
    // reading back below is therefore compared to 1e-6 and not closer.
    const std::string strSaved = Saved();
    EXPECT_NE(strSaved.find("linearUnit=\"meter\""), std::string::npos);
    EXPECT_NE(strSaved.find("staStart=\"304.800610\""), std::string::npos);
    EXPECT_NE(strSaved.find("temperatureUnit=\"celcius\""), std::string::npos);
    EXPECT_NE(strSaved.find("xsi:schemeLocation"), std::string::npos);
    EXPECT_NE(strSaved.find(" manufacturer=\"Olvane\" manufacturerURL=\"http://www.olvane.example\""),
              std::string::npos);
    // No cross sections are written where none are assigned, and no description where there is none.
    EXPECT_EQ(strSaved.find("<CrossSects"), std::string::npos);
    EXPECT_EQ(strSaved.find("desc="), std::string::npos);
    Manager().SetDescription("Bypass, second lot");
    EXPECT_NE(Saved("described.xml").find("desc=\"Bypass, second lot\""), std::string::npos);
    // Emptied again, because the file saved as again.xml further on is compared with the first
    // one, which has no description.
    Manager().SetDescription({});

    // A file without units after one in feet is read in metres.
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="B" staStart="10"><CoordGeom>
<Line><Start>0 0</Start><End>0 10</End></Line></CoordGeom></Alignment></Alignments>)",
                     "plain.xml"));
    // The factor belongs to the file and not to the manager: left over from the file in feet, it
    // would make 3.048 of the 10.
    EXPECT_DOUBLE_EQ(m_poModel->m_dHzStartChainage, 10.0);
    ASSERT_TRUE(Read(FEET));
    // Now a file in metres follows one in feet. Its values must come back as they were saved,
    // without the factor being applied twice.
    Manager().SetFileName("saved.xml");
    ASSERT_TRUE(Manager().ReadDocument());
    EXPECT_NEAR(m_poModel->m_dHzStartChainage, 1000 * dFoot, 1e-6);
    EXPECT_NEAR(CenterLine().GetLength(), 100 * dFoot, 1e-6);
    // After one round trip the text no longer changes, character for character, so that repeated
    // saving does not let a design drift.
    EXPECT_EQ(Saved("again.xml"), strSaved);
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="B" staStart="10"><CoordGeom>
<Line><Start>0 0</Start><End>0 10</End></Line></CoordGeom></Alignment></Alignments>)"));
    EXPECT_DOUBLE_EQ(m_poModel->m_dHzStartChainage, 10.0);
    EXPECT_NEAR(CenterLine().GetLength(), 10.0, 1e-9);
}

TEST_F(LandXml, ReadsEveryListedLinearUnit)
{
    // A start chainage of 1234.5 and a line 250 long, both in the file's unit; the factors are the units' own
    // definitions in metres.
    const struct {
        const char* szSystem;
        const char* szUnit;
        // The mile listed is 5280 US survey feet, 1609.347219 m, and not the international mile of
        // 1609.344 m.
        double dMetres;
    } aUnits[] = {
        {"Metric", "meter", 1.0},        {"Metric", "millimeter", 0.001},   {"Metric", "centimeter", 0.01},
        {"Metric", "kilometer", 1000.0}, {"Imperial", "foot", 0.3048},      {"Imperial", "USSurveyFoot", 1200.0 / 3937},
        {"Imperial", "inch", 0.0254},    {"Imperial", "mile", 1609.347219},
    };
    for (const auto& oUnit : aUnits) {
        // One body for all units: every figure stays the same and only the unit's name changes, so
        // each expected value is the figure times the factor. The points lie at easting 1000 and
        // run 250 north.
        const std::string strBody = std::string("<Units><") + oUnit.szSystem + " linearUnit=\"" + oUnit.szUnit +
                                    "\"/></Units><Alignments><Alignment name=\"U\" staStart=\"1234.5\"><CoordGeom>"
                                    "<Line><Start>2000 1000</Start><End>2250 1000</End></Line></CoordGeom>"
                                    "<Profile><ProfAlign><PVI>1234.5 100</PVI><PVI>1484.5 110</PVI></ProfAlign>"
                                    "</Profile><StaEquation staInternal=\"1300\" staAhead=\"2000\" staBack=\"1\"/>"
                                    "</Alignment></Alignments>";
        ASSERT_TRUE(Read(strBody)) << oUnit.szUnit;
        // The tolerance is scaled with the unit, so that it means the same fraction for a
        // millimetre as for a kilometre.
        EXPECT_NEAR(m_poModel->m_dHzStartChainage, 1234.5 * oUnit.dMetres, 1e-6 * oUnit.dMetres) << oUnit.szUnit;
        EXPECT_NEAR(CenterLine().GetLength(), 250 * oUnit.dMetres, 1e-6 * oUnit.dMetres) << oUnit.szUnit;
        EXPECT_NEAR(CenterLine().GetStartPoint()->GetX(), 1000 * oUnit.dMetres, 1e-6 * oUnit.dMetres) << oUnit.szUnit;
        // Halfway along the grade from 100 to 110, in the same unit.
        EXPECT_NEAR(HeightAt(1359.5 * oUnit.dMetres), 105 * oUnit.dMetres, 1e-6 * oUnit.dMetres) << oUnit.szUnit;
        // The equation at 1300 jumps to 2000: back station 1300, in the same unit.
        const StationEquationListT* paEquations = Manager().GetEquationList(false);
        // Asserted, since the lines after it take the first equation. The staBack of 1 in the file
        // plays no part: the back station is derived from the internal one.
        ASSERT_TRUE(paEquations != nullptr && paEquations->size() == 1) << oUnit.szUnit;
        EXPECT_NEAR(paEquations->front().dAhead, 2000 * oUnit.dMetres, 1e-6 * oUnit.dMetres) << oUnit.szUnit;
        EXPECT_NEAR(paEquations->front().dBack, 1300 * oUnit.dMetres, 1e-6 * oUnit.dMetres) << oUnit.szUnit;
    }
}

TEST_F(LandXml, AReferenceHeightIsReadInTheFilesUnit)
{
    // 32.808333 US survey feet are 9.9999998 m; the section's own station too is in feet.
    ASSERT_TRUE(Read(R"(<Units><Imperial linearUnit="USSurveyFoot"/></Units>
<Alignments><Alignment name="H" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>1000 0</End></Line></CoordGeom>
<CrossSects><CrossSect name="T" sta="0" fiorantRefHeight="32.808333" fiorantRefHeightUse="yes"><CrossSectSurf name="Top">
<PntList2D>-10 328.08 0 328.41 10 328.08</PntList2D></CrossSectSurf></CrossSect>
<CrossSect name="T" sta="500" fiorantRefHeight="32.808333" fiorantRefHeightUse="yes"><CrossSectSurf name="Top">
<PntList2D>-10 328.08 0 328.41 10 328.08</PntList2D></CrossSectSurf></CrossSect></CrossSects>
</Alignment></Alignments>)"));
    // Both sections have the same name and the same shape, and there is no profile to set their
    // heights against. They need at least one template and are placed by two assignments.
    const XSectTableC& oTable = Manager().GetXSectTable();
    ASSERT_GE(oTable.GetTemplateCount(), 1U);
    EXPECT_NEAR(oTable.GetTemplate(0)->m_dRefHeight, 10.0, 1e-6);
    EXPECT_TRUE(oTable.GetTemplate(0)->m_bRefHeightUse);
    // Its points too, in both their offsets and their heights: -10 ft / 328.08 ft and 0 / 328.41 ft.
    ASSERT_FALSE(oTable.GetTemplate(0)->m_vecLayers.empty());
    const std::vector<XSectVertexC>& aoVertices = oTable.GetTemplate(0)->m_vecLayers[0].m_vecXSectsVertices;
    ASSERT_EQ(aoVertices.size(), 3U);
    EXPECT_NEAR(aoVertices[0].m_dCLHOffset, -10 * 1200.0 / 3937, 1e-6);
    EXPECT_NEAR(aoVertices[0].m_dHeight, 328.08 * 1200.0 / 3937, 1e-6);
    EXPECT_NEAR(aoVertices[1].m_dHeight, 328.41 * 1200.0 / 3937, 1e-6);
    ASSERT_EQ(oTable.m_vecAssignments.size(), 2U);
    // 500 ft is 152.4003 m. A station left in feet would put the section 347.6 m too far along.
    EXPECT_NEAR(oTable.m_vecAssignments[1].m_dStation, 500 * 1200.0 / 3937, 1e-6);

    // Saved in metres and read again, the height is the same.
    const std::string strSaved = Saved();
    // 32.808333 x 1200 / 3937 is 9.9999999, which rounds to 10.000000 at six decimals; hence the
    // tolerance of 1e-6 after reading back.
    EXPECT_NE(strSaved.find("fiorantRefHeight=\"10.000000\""), std::string::npos);
    Manager().SetFileName("saved.xml");
    ASSERT_TRUE(Manager().ReadDocument());
    ASSERT_GE(Manager().GetXSectTable().GetTemplateCount(), 1U);
    EXPECT_NEAR(Manager().GetXSectTable().GetTemplate(0)->m_dRefHeight, 10.0, 1e-6);
    EXPECT_TRUE(Manager().GetXSectTable().GetTemplate(0)->m_bRefHeightUse);
}

// Left open inside the alignment, so that a test can add cross sections before it closes it. The
// grades are 4/200 = +2 % and -2/200 = -1 %, and the parabola of 100 about 200 runs from 150 at
// 103.0 to 250 at 103.5.
constexpr const char* PROFILE = R"(<Alignments><Alignment name="R" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>400 0</End></Line></CoordGeom>
<Profile><ProfAlign><PVI>0 100</PVI><ParaCurve length="100">200 104</ParaCurve><PVI>400 102</PVI></ProfAlign></Profile>
<StaEquation staInternal="500" staAhead="1000" staBack="1"/>
<StaEquation staInternal="800" staAhead="1500" staBack="2"/>
)";

TEST_F(LandXml, AssemblesTheProfileAndDerivesBackStations)
{
    ASSERT_TRUE(Read(std::string(PROFILE) + "</Alignment></Alignments>"));
    // A grade, the parabola and a grade: the two tangent points at 150 and 250 are not in the file
    // and have to be computed.
    ASSERT_EQ(Profile().GetSegmentCount(), 3);
    EXPECT_EQ(Profile().GetSegment(1)->GetGeometryType(), GMP::GeometryBaseC::GT_Parabola2Segment);
    // Under the PVI the curve lies 0.03 x 100 / 8 = 0.375 below 104. At 75 the grade in still
    // holds: 100 + 75 x 0.02 = 101.5.
    EXPECT_NEAR(HeightAt(200.0), 103.625, 1e-9);
    EXPECT_NEAR(HeightAt(75.0), 101.5, 1e-9);
    const StationEquationListT& aList = *Manager().GetEquationList(false);
    ASSERT_EQ(aList.size(), 2U);
    // The first back station is its internal one, 500. The jump of 500 to 1000 is carried on, so
    // the second is 800 + 500 = 1300. The values 1 and 2 that the file gives as staBack are not
    // taken.
    EXPECT_DOUBLE_EQ(aList[0].dBack, 500.0);
    EXPECT_DOUBLE_EQ(aList[1].dBack, 1300.0);

    const std::string strSaved = Saved();
    // A part that is missing gives npos, the largest value, and so fails where it stands on the
    // left of a comparison. In the chain below each part but the last stands there once, and the
    // last is checked for itself.
    const auto fnAt = [&](const char* szPart) { return strSaved.find(szPart); };
    // The saved profile also holds the tangent points of the parabola as PVIs of their own, in the
    // order of their stations.
    EXPECT_LT(fnAt("<PVI>0.000000 100.000000</PVI>"), fnAt("<PVI>150.000000 103.000000</PVI>"));
    EXPECT_LT(fnAt("<PVI>150.000000 103.000000</PVI>"), fnAt(">200.000000 104.000000</ParaCurve>"));
    EXPECT_LT(fnAt(">200.000000 104.000000</ParaCurve>"), fnAt("<PVI>250.000000 103.500000</PVI>"));
    EXPECT_LT(fnAt("<PVI>250.000000 103.500000</PVI>"), fnAt("<PVI>400.000000 102.000000</PVI>"));
    EXPECT_NE(fnAt("<PVI>400.000000 102.000000</PVI>"), std::string::npos);
    EXPECT_NE(fnAt("staBack=\"500.000000\""), std::string::npos);
    EXPECT_NE(fnAt("staBack=\"1300.000000\""), std::string::npos);
    // The second equation lies at 800 on the line, where 1300 is shown: both are written, each in its own place.
    EXPECT_NE(fnAt("staInternal=\"800.000000\""), std::string::npos);
}

TEST_F(LandXml, AProfileThatStartsApartFromThePlanIsSavedAtItsOwnStations)
{
    // The plan starts at 1000, the profile 50 m later; the grades are +2 % and -1 %, so the centre line lies at
    // 101 m at 1100, and the section there, 0.1 m below it at its edges, keeps a reference height below zero.
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="A" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>500 0</End></Line></CoordGeom>
<Profile><ProfAlign><PVI>1050 100</PVI><ParaCurve length="100">1250 104</ParaCurve><PVI>1450 102</PVI></ProfAlign>
</Profile><CrossSects><CrossSect name="T" sta="1100" fiorantRefHeight="-2.5" fiorantRefHeightUse="yes">
<CrossSectSurf name="Top"><PntList2D>-3 100.9 0 101 3 100.9</PntList2D></CrossSectSurf></CrossSect></CrossSects>
</Alignment></Alignments>)"));
    // The profile keeps a start of its own. Heights are still asked by the chainage of the plan:
    // 100 + 50 x 0.02 = 101 at 1100. A save that counted from the plan's start would write all
    // stations 50 too low.
    EXPECT_DOUBLE_EQ(m_poModel->m_dVtStartChainage, 1050.0);
    EXPECT_NEAR(HeightAt(1100.0), 101.0, 1e-9);

    const std::string strSaved = Saved();
    const auto fnHas = [&](const char* szPart) { return strSaved.find(szPart) != std::string::npos; };
    EXPECT_TRUE(fnHas("<PVI>1050.000000 100.000000</PVI>"));
    EXPECT_TRUE(fnHas(">1250.000000 104.000000</ParaCurve>")) << strSaved;
    EXPECT_TRUE(fnHas("<PVI>1450.000000 102.000000</PVI>"));
    // In the table the section is held relative to the centre line; on saving, the 101 there is
    // added again and gives the heights of the file.
    EXPECT_TRUE(fnHas("-3.000000 100.900000 0.000000 101.000000 3.000000 100.900000")) << strSaved;
    EXPECT_TRUE(fnHas("fiorantRefHeight=\"-2.500000\"")) << strSaved;
}

TEST_F(LandXml, TakesStationEquationsInTheOrderOfTheirInternalStations)
{
    // 150 to 170 at 150, then 270 to 280 at 250: 250 lies 100 on from the first, where 170 + 100 = 270 is shown.
    // Listed the other way round, the file means the same.
    const std::string strLine = R"(<Alignments><Alignment name="R" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>300 0</End></Line></CoordGeom>)";
    ASSERT_TRUE(Read(strLine + R"(<StaEquation staInternal="250" staAhead="280"/>
<StaEquation staInternal="150" staAhead="170"/></Alignment></Alignments>)"));
    // The back of the second equation needs the jump of the first, so sorting has to come before
    // deriving: 250 + (170 - 150) = 270. In the order of the file it would have come out as 250.
    const StationEquationListT& aList = *Manager().GetEquationList(false);
    ASSERT_EQ(aList.size(), 2U);
    EXPECT_DOUBLE_EQ(aList[0].dInternal, 150.0);
    EXPECT_DOUBLE_EQ(aList[0].dBack, 150.0);
    EXPECT_DOUBLE_EQ(aList[0].dAhead, 170.0);
    EXPECT_DOUBLE_EQ(aList[1].dInternal, 250.0);
    EXPECT_DOUBLE_EQ(aList[1].dBack, 270.0);
    EXPECT_DOUBLE_EQ(aList[1].dAhead, 280.0);
    // The index follows the sorted place and not the place in the file.
    EXPECT_EQ(aList[1].usIndex, 1);
    // The end of the line, 300 on, is shown as 300 + 20 + 10.
    EXPECT_DOUBLE_EQ(GetEquationChainage(aList, 300.0), 330.0);
}

TEST_F(LandXml, AnUnsymmetricalParabolaBecomesTwoParabolasThatMeetOnTheChordOfTheirPVIs)
{
    // Grades +2 % and -2 % meet at 1200 (104.0); 80 in and 120 out put the sub-PVIs at 1160 (103.2) and 1260
    // (102.8), which meet at 1200 on 103.04. Heights by hand from y = y0 + g t + (g' - g) t^2 / 2L.
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="U" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>0 500</End></Line></CoordGeom><Profile><ProfAlign><PVI>1000 100</PVI>
<UnsymParaCurve lengthIn="80" lengthOut="120">1200 104</UnsymParaCurve><PVI>1500 98</PVI></ProfAlign></Profile>
</Alignment></Alignments>)"));
    // Between the sub-PVIs the grade is (102.8 - 103.2) / 100 = -0.4 %. At 1160, 40 into the first
    // parabola of 80: 102.4 + 0.8 - 0.024 x 1600 / 160 = 102.96. At 1260, 60 into the second of
    // 120: 103.04 - 0.24 - 0.016 x 3600 / 240 = 102.56.
    const struct {
        double dChainage;
        double dHeight;
    } aHeights[] = {{1100, 102.0}, {1160, 102.96}, {1200, 103.04}, {1260, 102.56}, {1320, 101.6}, {1400, 100.0}};
    // The first pass checks the design as read and then saves it and reads it back, so the second
    // pass checks the saved one. There the curve must still be two parabolas between two grades.
    for (const char* szPass : {"read", "saved"}) {
        ASSERT_EQ(Profile().GetSegmentCount(), 4) << szPass;
        EXPECT_EQ(Profile().GetSegment(1)->GetGeometryType(), GMP::GeometryBaseC::GT_Parabola2Segment);
        EXPECT_EQ(Profile().GetSegment(2)->GetGeometryType(), GMP::GeometryBaseC::GT_Parabola2Segment);
        for (const auto& oHeight : aHeights)
            EXPECT_NEAR(HeightAt(oHeight.dChainage), oHeight.dHeight, 1e-9) << szPass << " " << oHeight.dChainage;
        Saved();
        Manager().SetFileName("saved.xml");
        ASSERT_TRUE(Manager().ReadDocument());
    }
    // The same in feet: its lengths in and out are read in the file's unit, so that every figure is 0.3048 of those.
    ASSERT_TRUE(Read(R"(<Units><Imperial linearUnit="foot"/></Units>
<Alignments><Alignment name="U" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>0 500</End></Line></CoordGeom><Profile><ProfAlign><PVI>1000 100</PVI>
<UnsymParaCurve lengthIn="80" lengthOut="120">1200 104</UnsymParaCurve><PVI>1500 98</PVI></ProfAlign></Profile>
</Alignment></Alignments>)",
                     "feet.xml"));
    constexpr double FOOT = 0.3048;
    for (const auto& oHeight : aHeights)
        EXPECT_NEAR(HeightAt(oHeight.dChainage * FOOT), oHeight.dHeight * FOOT, 1e-9) << oHeight.dChainage;
    // A length in that reaches back beyond the PVI before leaves nothing to fit.
    EXPECT_FALSE(Read(R"(<Alignments><Alignment name="U" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>0 500</End></Line></CoordGeom><Profile><ProfAlign><PVI>1000 100</PVI>
<UnsymParaCurve lengthIn="500" lengthOut="120">1200 104</UnsymParaCurve><PVI>1500 98</PVI></ProfAlign></Profile>
</Alignment></Alignments>)"));
    // The list of messages is emptied as it is taken; the reads below start with none.
    EXPECT_EQ(TakeMessages(), std::vector<int>{6187});
    TakeAssertions();
    // A symmetrical parabola in feet: 200 ft long about the PVI at 1200 ft, from 1100 (102) to 1300 (102) through
    // 103 under the PVI and 102.75 at 1150 (102 + 1 - 0.04 * 50^2 / 400).
    ASSERT_TRUE(Read(R"(<Units><Imperial linearUnit="foot"/></Units>
<Alignments><Alignment name="P" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>0 500</End></Line></CoordGeom><Profile><ProfAlign><PVI>1000 100</PVI>
<ParaCurve length="200">1200 104</ParaCurve><PVI>1500 98</PVI></ProfAlign></Profile>
</Alignment></Alignments>)",
                     "feet.xml"));
    for (const auto& [dChainage, dHeight] :
         {std::pair{1100.0, 102.0}, {1150.0, 102.75}, {1200.0, 103.0}, {1300.0, 102.0}})
        EXPECT_NEAR(HeightAt(dChainage * FOOT), dHeight * FOOT, 1e-9) << dChainage;
    // A circular curve of radius 2000 ft between the same grades: its tangents are R tan(Δ/2) = 2000 x 0.02 = 40 ft
    // long, so 1100 ft is still on the grade in, and under the PVI it lies R (sec(Δ/2) - 1) below it.
    ASSERT_TRUE(Read(R"(<Units><Imperial linearUnit="foot"/></Units>
<Alignments><Alignment name="C" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>0 500</End></Line></CoordGeom><Profile><ProfAlign><PVI>1000 100</PVI>
<CircCurve radius="2000">1200 104</CircCurve><PVI>1500 98</PVI></ProfAlign></Profile>
</Alignment></Alignments>)",
                     "feet.xml"));
    // The two grades are symmetrical, so half the turn has a tangent of 0.02 and a secant of
    // sqrt(1 + 0.02^2). The curve lies 2000 x 0.00019998 = 0.39996 ft below the PVI.
    const double dExternal = 2000.0 * (std::sqrt(1.0 + 0.02 * 0.02) - 1.0);
    for (const auto& [dChainage, dHeight] : {std::pair{1100.0, 102.0}, {1200.0, 104.0 - dExternal}, {1300.0, 102.0}})
        EXPECT_NEAR(HeightAt(dChainage * FOOT), dHeight * FOOT, 1e-9) << dChainage;
}

// The heights are absolute, as foreign files have them. The centre line of PROFILE lies at 100,
// 102 and 103 at these stations, so the first two sections are the same shape, edges 0.1 lower,
// and the third is a metre wider on each side. The text closes what PROFILE left open.
constexpr const char* SECTIONS = R"(<CrossSects name="S">
<CrossSect name="Std" sta="0"><CrossSectSurf name="Top"><PntList2D>-3 99.9 0 100 3 99.9</PntList2D></CrossSectSurf></CrossSect>
<CrossSect name="Std" sta="100"><CrossSectSurf name="Top"><PntList2D>-3 101.9 0 102 3 101.9</PntList2D></CrossSectSurf></CrossSect>
<CrossSect name="Std" sta="150"><CrossSectSurf name="Top"><PntList2D>-4 102.9 0 103 4 102.9</PntList2D></CrossSectSurf></CrossSect>
</CrossSects></Alignment></Alignments>)";

TEST_F(LandXml, SharesEqualForeignSectionsAndNumbersClashes)
{
    ASSERT_TRUE(Read(std::string(PROFILE) + SECTIONS));
    const XSectTableC& oTable = Manager().GetXSectTable();
    // Equality is decided on the heights relative to the centre line. Compared as written, the
    // first two would differ by 2 m and become two templates.
    ASSERT_EQ(oTable.GetTemplateCount(), 2U);
    EXPECT_EQ(oTable.GetTemplate(0)->m_strName, "Std");
    EXPECT_EQ(oTable.GetTemplate(1)->m_strName, "Std1");
    const auto& aVertices = oTable.GetTemplate(0)->m_vecLayers.at(0).m_vecXSectsVertices;
    ASSERT_EQ(aVertices.size(), 3U);
    EXPECT_NEAR(aVertices[0].m_dCLVOffset, -0.1, 1e-9);
    EXPECT_NEAR(aVertices[1].m_dCLVOffset, 0.0, 1e-9);
    EXPECT_NEAR(aVertices[2].m_dCLVOffset, -0.1, 1e-9);
    // The vertices of a foreign section have no names in the file; they get the side, the number
    // counted from the centre outwards and the surface.
    EXPECT_EQ(aVertices[0].m_strName, "L1:Top");
    EXPECT_EQ(aVertices[2].m_strName, "R1:Top");
    ASSERT_EQ(oTable.m_vecAssignments.size(), 3U);
    // The assignment follows the renaming: the section at 150 points to Std1 although the file
    // calls it Std.
    EXPECT_EQ(oTable.m_vecAssignments[2].m_pTemplate->m_strName, "Std1");

    // Saved with private templates, it reads back to the same table.
    const std::string strSaved = Saved();
    // The editor's own templates carry the vertex names and relative offsets, which the standard
    // sections alone would not give back on reading.
    EXPECT_NE(strSaved.find("<TarquilTemplates"), std::string::npos);
    EXPECT_NE(strSaved.find("code=\"KVX Vertex Name\""), std::string::npos);
    Manager().SetFileName("saved.xml");
    ASSERT_TRUE(Manager().ReadDocument());
    ASSERT_EQ(Manager().GetXSectTable().GetTemplateCount(), 2U);
    EXPECT_EQ(Manager().GetXSectTable().GetTemplate(0)->m_vecLayers.at(0).m_strName, "Top");
    // Still -0.1 after the round trip: the centre line's height must not be taken off a second
    // time.
    EXPECT_NEAR(Manager().GetXSectTable().GetTemplate(0)->m_vecLayers[0].m_vecXSectsVertices[0].m_dCLVOffset, -0.1,
                1e-9);
    EXPECT_EQ(Manager().GetXSectTable().m_vecAssignments.size(), 3U);

    // Three different sections of one name: each clash takes the next number after the name read.
    ASSERT_TRUE(Read(std::string(PROFILE) + R"(<CrossSects name="S">
<CrossSect name="Std" sta="0"><CrossSectSurf name="Top"><PntList2D>-3 100 0 100 3 100</PntList2D></CrossSectSurf></CrossSect>
<CrossSect name="Std" sta="50"><CrossSectSurf name="Top"><PntList2D>-4 101 0 101 4 101</PntList2D></CrossSectSurf></CrossSect>
<CrossSect name="Std" sta="100"><CrossSectSurf name="Top"><PntList2D>-5 102 0 102 5 102</PntList2D></CrossSectSurf></CrossSect>
</CrossSects></Alignment></Alignments>)",
                     "three.xml"));
    ASSERT_EQ(Manager().GetXSectTable().GetTemplateCount(), 3U);
    // The third section clashes with Std and with Std1 as well, and its number follows the name
    // read: Std2, not Std11.
    EXPECT_EQ(Manager().GetXSectTable().GetTemplate(2)->m_strName, "Std2");

    // A new design starts without the templates and equations of the one read before.
    Manager().Clear();
    EXPECT_EQ(Manager().GetXSectTable().GetTemplateCount(), 0U);
    EXPECT_TRUE(Manager().GetXSectTable().m_vecAssignments.empty());
    // The list is asked for without being created, so a design that has no equations answers with
    // null and not with an empty list.
    EXPECT_EQ(Manager().GetEquationList(false), nullptr);
}

TEST_F(LandXml, TakesVertexNamesOnlyFromTheirFeature)
{
    // The editor's own templates keep their names; a feature of another code names nothing.
    const std::string strTemplates = R"(<TarquilTemplates name="S"><Template name="T">
<CrossSectSurf name="Top"><PntList2D>-3 -0.1 0 0 3 -0.1 </PntList2D><Feature code="KVX Vertex Name">Kerb, Axis ,Edge</Feature>
<Feature code="Colour">red,green,blue</Feature></CrossSectSurf></Template>
<Template name="U"><CrossSectSurf name="Top"><PntList2D>-3 -0.1 0 0 3 -0.1 </PntList2D><Feature code="Colour">red,green,blue</Feature>
</CrossSectSurf></Template></TarquilTemplates>)";
    ASSERT_TRUE(Read(strTemplates + PROFILE + "</Alignment></Alignments>"));
    const XSectTableC& oTable = Manager().GetXSectTable();
    ASSERT_EQ(oTable.GetTemplateCount(), 2U);
    // Copies the names of the first layer; at() lets the test fail with an exception where a
    // template came without layers.
    const auto fnNames = [&](unsigned unTemplate) {
        std::vector<StringC> astrNames;
        for (const XSectVertexC& oVertex : oTable.GetTemplate(unTemplate)->m_vecLayers.at(0).m_vecXSectsVertices)
            astrNames.push_back(oVertex.m_strName);
        return astrNames;
    };
    // The spaces around the commas in the file are not part of the names. In the second template
    // the colours stand alone and must not be taken as names in their stead.
    EXPECT_EQ(fnNames(0), (std::vector<StringC>{"Kerb", "Axis", "Edge"}));
    EXPECT_EQ(fnNames(1), (std::vector<StringC>{"", "", ""}));
}

TEST_F(LandXml, ConvertsIntoAJobThatKeepsItsKind)
{
    ASSERT_TRUE(Read(std::string(PROFILE) + SECTIONS));
    ConfigModelC& oConfig = *m_poModel->GetConfigModel();
    // The number of layers in a job serves as the sign that something was converted into it: a new
    // job has none.
    const auto fnLayers = [](const ODM::DbDatabaseInfoC& oInfo) {
        std::size_t ulLayers = 0;
        const ODM::DbDatabaseC oDatabase(oInfo);
        QAF::ReadFromJob([&] { ulLayers = oDatabase.SelectAll<ODM::LayerRefC>().GetCount(); });
        return ulLayers;
    };
    for (const auto& [szJob, nContent] :
         {std::pair{"T3", ConfigModelC::CC_WithTemplates}, std::pair{"T2", ConfigModelC::CC_Horizontal}}) {
        // A road job of the same name is another job, which the conversion leaves alone.
        const ODM::DbDatabaseInfoC oOther = AddJob(szJob, CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road);
        const ODM::DbDatabaseInfoC oJob = AddJob(szJob, CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Tunnel);
        // The job is found by its name, kind and memory device together; the name alone would fit
        // two jobs here.
        oConfig.m_oJobInfo.strName = szJob;
        oConfig.m_oJobInfo.eSubKind = ODM::DbJobC::JSK_Corvane_Tunnel;
        oConfig.m_lJobMemoryDevice = CPI::MD_Local;
        oConfig.m_nConvContent = nContent;
        EXPECT_TRUE(Manager().ConvertToRoadJob()) << szJob;
        EXPECT_EQ(ODM::DbDatabaseC(oJob).GetJob().eSubKind, ODM::DbJobC::JSK_Corvane_Tunnel);
        EXPECT_GT(fnLayers(oJob), 0U) << szJob;
        EXPECT_EQ(fnLayers(oOther), 0U) << szJob;
        // The conversion works on a reduced copy in the design's folder. It has to be gone
        // afterwards, and the manager's file name must be the design's again, or the next save
        // would go to the wrong file.
        EXPECT_FALSE(CPI::FileExists(Manager().GetFolder() + XMLManagerC::TEMPORARY_FILE));
        EXPECT_EQ(Manager().GetFileName(), "design.xml");
    }
    // The road job's centre line has the profile unless the content leaves it out; with a single assignment the
    // reduced copy keeps it.
    Manager().GetXSectTable().RemoveAssignment(2);
    // The higher index goes first, so that the removal does not move the one still to be removed.
    // The assignment at station 0 is left.
    Manager().GetXSectTable().RemoveAssignment(1);
    for (const auto& [szJob, nContent, bProfile] : {std::tuple{"P3", ConfigModelC::CC_WithTemplates, true},
                                                    std::tuple{"P2", ConfigModelC::CC_Horizontal, false}}) {
        const ODM::DbDatabaseInfoC oJob = AddJob(szJob, CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road);
        oConfig.m_oJobInfo.strName = szJob;
        oConfig.m_oJobInfo.eSubKind = ODM::DbJobC::JSK_Corvane_Road;
        oConfig.m_nConvContent = nContent;
        ASSERT_TRUE(Manager().ConvertToRoadJob()) << szJob;
        // The centre line bears the name of the alignment in PROFILE.
        const ODM::FeatureRefC oLine = ODM::FindFeature(ODM::DbDatabaseC(oJob), "R");
        ASSERT_FALSE(oLine.IsNull()) << szJob;
        const KSN::ProjectionPtrC spPlace = KSN::LoaderC().LoadStringline(oLine)->Evaluate(200.0);
        ASSERT_TRUE(spPlace) << szJob;
        // A line converted without the profile has a position at 200 but no finite height there;
        // with the profile the height is the curve's, 104 - 0.375.
        EXPECT_EQ(std::isfinite(spPlace->GetBasePt().GetZ()), bProfile) << szJob;
        if (bProfile) {
            EXPECT_NEAR(spPlace->GetBasePt().GetZ(), 103.625, 1e-6);
        }
    }
    // A job that is not there converts nothing, and the reduced copy goes all the same.
    oConfig.m_oJobInfo.strName = "Absent";
    EXPECT_FALSE(Manager().ConvertToRoadJob());
    EXPECT_FALSE(CPI::FileExists(Manager().GetFolder() + XMLManagerC::TEMPORARY_FILE));
    EXPECT_EQ(Manager().GetFileName(), "design.xml");
    // The last content asked for was the plan alone. Leaving out the profile must have touched
    // only the copy, so the design in the model still saves it.
    EXPECT_NE(Saved("design.xml").find("<ProfAlign"), std::string::npos);
}

TEST_F(LandXml, RefusesSectionsOfDifferentSurfacesAsOne)
{
    ASSERT_TRUE(Read(std::string(PROFILE) + R"(<CrossSects>
<CrossSect name="T" sta="0"><CrossSectSurf name="Top"><PntList2D>-3 100 0 100 3 100</PntList2D></CrossSectSurf></CrossSect>
<CrossSect name="T" sta="10"><CrossSectSurf name="Base"><PntList2D>-3 100.2 0 100.2 3 100.2</PntList2D></CrossSectSurf></CrossSect>
</CrossSects></Alignment></Alignments>)"));
    // Relative to the centre line both shapes are flat at 0, since it lies at 100.2 at station 10.
    // Only the names of the surfaces differ, and that must be enough to keep them apart.
    EXPECT_EQ(Manager().GetXSectTable().GetTemplateCount(), 2U);
}

TEST_F(LandXml, FailsAfterTooManyRenamings)
{
    std::string strSections = "<CrossSects>";
    // Each section is one wider than the one before, so none can share a template. The loop writes
    // MAX_RENAMINGS + 2 of them: the first takes the name itself, and the last needs one renaming
    // more than is allowed.
    for (int nIndex = 0; nIndex <= XMLManagerC::MAX_RENAMINGS + 1; ++nIndex)
        strSections += "<CrossSect name=\"T\" sta=\"" + std::to_string(nIndex) +
                       "\"><CrossSectSurf name=\"A\"><PntList2D>-" + std::to_string(nIndex + 1) +
                       " 100 0 100</PntList2D></CrossSectSurf></CrossSect>";
    EXPECT_FALSE(Read(std::string(PROFILE) + strSections + "</CrossSects></Alignment></Alignments>"));
    EXPECT_EQ(TakeMessages(), std::vector<int>{6180});
    TakeAssertions();
    // The limit is met only after the alignment and many templates have been read; none of that
    // may stay behind as half a design.
    EXPECT_EQ(m_poModel->m_pCenterLine, nullptr);
    EXPECT_EQ(Manager().GetXSectTable().GetTemplateCount(), 0U);
}

TEST_F(LandXml, RefusesBadElementsWithTheirMessages)
{
    // Each element is alone in its alignment, so that the message can only come from it. The end
    // of the second curve, for example, lies 104.4 from a centre that is 100 from the start, and
    // the last line has no end point.
    const struct {
        const char* szElement;
        int nMessage;
    } aCases[] = {
        {"<IrregularLine><Start>0 0</Start><End>1 1</End></IrregularLine>", 6182},
        {R"(<Spiral spiType="sinusoid" rot="cw" length="10"><Start>0 0</Start><End>10 0</End></Spiral>)", 6175},
        {R"(<Curve rot="left"><Start>0 0</Start><Center>0 100</Center><End>100 100</End></Curve>)", 6172},
        {R"(<Spiral spiType="clothoid" rot="up" length="10"><Start>0 0</Start><End>10 0</End></Spiral>)", 6174},
        {R"(<Curve rot="cw"><Start>0 0</Start><Center>0 100</Center><End>100 130</End></Curve>)", 6173},
        {R"(<Spiral spiType="clothoid" length="50" radiusEnd="200"><Start>0 0</Start><End>50 0</End></Spiral>)", 6176},
        {"<Line><Start>0 0</Start></Line>", 6171},
    };
    for (const auto& oCase : aCases) {
        EXPECT_FALSE(Read(std::string("<Alignments><Alignment name=\"A\"><CoordGeom>") + oCase.szElement +
                          "</CoordGeom></Alignment></Alignments>"))
            << oCase.szElement;
        // Exactly one message is expected: a refusal must not be followed by a second, more
        // general one for the same file.
        EXPECT_EQ(TakeMessages(), std::vector<int>{oCase.nMessage}) << oCase.szElement;
        TakeAssertions();
    }
    // A cut file, and a profile curve without its size, are refused too.
    m_oData.Put("Local/Data/XML/cut.xml", std::string(HEAD) + "<Alignments><Alignment name=\"A\"><CoordGeom>");
    // Written without going through Read, which would add the closing tag of the root.
    Manager().SetFileName("cut.xml");
    EXPECT_FALSE(Manager().ReadDocument());
    EXPECT_EQ(TakeMessages(), std::vector<int>{6180});
    EXPECT_FALSE(Read(R"(<Alignments><Alignment name="A"><Profile><ProfAlign><PVI>0 1</PVI><ParaCurve>10 2</ParaCurve>
<PVI>20 1</PVI></ProfAlign></Profile></Alignment></Alignments>)"));
    EXPECT_FALSE(Read(R"(<Alignments><Alignment name="A"><Profile><ProfAlign><PVI>0 1</PVI><CircCurve>10 2</CircCurve>
<PVI>20 1</PVI></ProfAlign></Profile></Alignment></Alignments>)"));
    // The messages of the two reads are taken together, in the order of the reads: the parabola
    // without a length first, then the circular curve without a radius.
    EXPECT_EQ(TakeMessages(), (std::vector<int>{6178, 6173}));
    // A profile curve with its size but without its place.
    EXPECT_FALSE(Read(R"(<Alignments><Alignment name="A"><Profile><ProfAlign><PVI>0 1</PVI><CircCurve radius="2000">10
</CircCurve><PVI>20 1</PVI></ProfAlign></Profile></Alignment></Alignments>)"));
    EXPECT_FALSE(Read(R"(<Alignments><Alignment name="A"><Profile><ProfAlign><PVI>0 1</PVI><ParaCurve length="8">10
</ParaCurve><PVI>20 1</PVI></ProfAlign></Profile></Alignment></Alignments>)"));
    // The other way round here, since the circular curve was read first. A height is missing this
    // time, and the message is the one for the kind of curve as before.
    EXPECT_EQ(TakeMessages(), (std::vector<int>{6173, 6178}));
}

TEST_F(LandXml, KeepsTheStartOfAnAlignmentWithoutNameOrStation)
{
    ASSERT_TRUE(Read(R"(<Alignments><Alignment><CoordGeom>
<Line staStart="40"><Start>0 0</Start><End>0 10</End></Line><Line staStart="70"><Start>0 10</Start><End>0 30</End></Line>
</CoordGeom><Profile><ProfAlign><PVI>0 10</PVI><PVI>30 13</PVI></ProfAlign></Profile></Alignment></Alignments>)"));
    // The stations on the single lines, 40 and 70, do not stand in for the one missing on the
    // alignment. The second line ends 30 on, and a third of the way up the profile is 11.
    EXPECT_DOUBLE_EQ(m_poModel->m_dHzStartChainage, 0.0);
    EXPECT_NEAR(HeightAt(10.0), 11.0, 1e-9);
}

TEST_F(LandXml, ADesignOpenedKeepsNothingOfTheStartEnteredInTheOneBefore)
{
    // A profile start entered before any element, then another design opened: its profile starts nowhere yet.
    m_poModel->m_dVtStartChainage = 30.0;
    // Set directly in the model, as no file was read yet; reading a design without a profile has
    // to put both values back to 0.
    m_poModel->m_dStartHeight = 55.0;
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="P" staStart="0"><CoordGeom><Line><Start>0 0</Start>
<End>0 10</End></Line></CoordGeom></Alignment></Alignments>)"));
    EXPECT_DOUBLE_EQ(m_poModel->m_dVtStartChainage, 0.0);
    EXPECT_DOUBLE_EQ(m_poModel->m_dStartHeight, 0.0);
}

/// Where the real designs put a point: chainage, offset to the right and the centre line's height there, as computed
/// independently from the files.
struct KnownPointC {
    // Plain grid coordinates, easting first, unlike the points in the files.
    double dEasting;
    double dNorthing;
    double dChainage;
    double dOffset;
    double dHeight;
};

// One file with its expected start chainage and number of elements in plan, and three points to be
// projected onto it.
struct RealDesignC {
    const char* szFile;
    double dStartChainage;
    unsigned unSegments;
    KnownPointC aoPoints[3];
};

// The second design starts at a negative chainage: its point at 250.000 lies 403.1 along the line
// from the start.
constexpr RealDesignC REAL_DESIGNS[] = {
    {"road-m3/centreline.xml",
     0.0,
     15,
     {{21530314.8639, 6782688.7627, 150.000, 3.500, 18.109},
      {21530659.6002, 6783004.0205, 620.000, -4.000, 17.622},
      {21530933.5950, 6783057.8058, 900.000, 2.000, 18.769}}},
    {"rail-line/alignment.xml",
     -153.1,
     9,
     {{452649.5459, 4539540.2782, 250.000, 2.000, 5.000},
      {452740.4367, 4539582.0596, 350.000, -1.500, 4.937},
      {453062.0156, 4539763.4873, 720.000, 3.000, 2.000}}},
};

TEST_F(LandXml, RealDesignsGiveTheirKnownChainagesOffsetsAndHeightsAlsoOnceSaved)
{
    // The reference files are not part of each installation; without them the test is skipped and
    // does not fail.
    const StringC strMissing = TST::FindMissingReference({"road-m3/centreline.xml", "rail-line/alignment.xml"});
    if (!strMissing.IsEmpty())
        GTEST_SKIP() << "Needs " << strMissing.Utf8();
    for (const RealDesignC& oDesign : REAL_DESIGNS) {
        const StringC strPath = TST::GetReferencePath(oDesign.szFile);
        // Worked on as a copy in the test's own folder, because the loop saves over the file it
        // has read.
        m_oData.Put("Local/Data/XML/real.xml", CPI::ReadFile(strPath).value_or(""));
        Manager().SetFileName("real.xml");
        // Read as the designer wrote it, then as the editor saved it.
        for (const char* szPass : {"read", "saved"}) {
            ASSERT_TRUE(Manager().ReadDocument()) << oDesign.szFile << " " << szPass;
            EXPECT_NEAR(m_poModel->m_dHzStartChainage, oDesign.dStartChainage, 1e-6) << oDesign.szFile;
            EXPECT_EQ(CenterLine().GetSegmentCount(), oDesign.unSegments) << oDesign.szFile << " " << szPass;
            for (const KnownPointC& oPoint : oDesign.aoPoints) {
                GMP::Point3DC oFoot;
                // The distance along the line is counted from its start, so the start chainage is
                // added before it is compared. Both results begin undefined, so that values left
                // unset are not taken for 0.
                double dAlong = GetNullValue();
                double dOffset = GetNullValue();
                ASSERT_EQ(m_poModel->m_pCenterLine->ProjectPoint(GMP::Point3DC(oPoint.dEasting, oPoint.dNorthing),
                                                                 oFoot, &dAlong, &dOffset, 100.0),
                          0)
                    << oDesign.szFile;
                const double dChainage = m_poModel->m_dHzStartChainage + dAlong;
                EXPECT_NEAR(dChainage, oPoint.dChainage, 0.001) << oDesign.szFile << " " << szPass;
                EXPECT_NEAR(dOffset, oPoint.dOffset, 0.001) << oDesign.szFile << " " << oPoint.dChainage;
                EXPECT_NEAR(HeightAt(oPoint.dChainage), oPoint.dHeight, 0.001) << oDesign.szFile << " " << szPass;
            }
            // Saved under the name that was read, so the second pass opens the editor's version;
            // there the same points have to come out within the same millimetre.
            Saved("real.xml");
        }
    }
}

TEST_F(LandXml, ReadsInfiniteRadiiAndPointListsNumberByNumber)
{
    // A radius of 0 is a straight's, as the writer's "INF" is.
    ASSERT_TRUE(Read(R"(<Units><Metric linearUnit="kilometer"/></Units><Alignments><Alignment name="A"><CoordGeom>
<Spiral spiType="clothoid" rot="cw" length="0.05" radiusStart="0" radiusEnd="0.2">
<Start>2.1 1.0</Start><End>2.149922 1.002081</End></Spiral></CoordGeom></Alignment></Alignments>)"));
    // The cast to a reference throws if the element is of another kind, so the test fails here
    // without a check for null. An undefined radius is how the library says straight.
    EXPECT_TRUE(IsUndefined(dynamic_cast<const GMP::TransitionCurveC&>(*CenterLine().GetSegment(0)).GetStartRadius()));
    ASSERT_TRUE(Read(R"(<Units><Metric linearUnit="kilometer"/></Units><Alignments><Alignment name="A"><CoordGeom>
<Spiral spiType="clothoid" rot="cw" length="0.05" radiusStart="INF" radiusEnd="0.2">
<Start>2.1 1.0</Start><End>2.149922 1.002081</End></Spiral></CoordGeom>
<Profile><ProfAlign><PVI>0 0.1</PVI><PVI>0.05 0.1</PVI></ProfAlign></Profile>
<CrossSects><CrossSect name="K" sta="0"><CrossSectSurf name="A"><PntList2D>-3e-3 0.1 0 0.1 2 1e-1</PntList2D>
</CrossSectSurf></CrossSect></CrossSects></Alignment></Alignments>)"));
    const auto& oSpiral = dynamic_cast<const GMP::TransitionCurveC&>(*CenterLine().GetSegment(0));
    EXPECT_TRUE(IsUndefined(oSpiral.GetStartRadius()));
    // 0.2 km is 200 m; radii are scaled with the unit like the coordinates.
    EXPECT_NEAR(oSpiral.GetEndRadius(), 200.0, 1e-6);
    const auto& aVertices = Manager().GetXSectTable().GetTemplate(0)->m_vecLayers[0].m_vecXSectsVertices;
    ASSERT_EQ(aVertices.size(), 3U);
    // Numbers with an exponent are read whole: -3e-3 km is -3 m and 2 km is 2000 m. The list has
    // six numbers in pairs of offset and height, so three vertices.
    EXPECT_DOUBLE_EQ(aVertices[0].m_dCLHOffset, -3.0);
    EXPECT_DOUBLE_EQ(aVertices[2].m_dCLHOffset, 2000.0);
}

TEST_F(LandXml, ReadsSignedSpiralRadiiAndCurvesCounterClockwiseUnlessTold)
{
    // A radius written with the sign of its turn is the same spiral as the unsigned one.
    for (const char* szRadius : {"0.2", "-0.2"}) {
        ASSERT_TRUE(Read(std::string(R"(<Units><Metric linearUnit="kilometer"/></Units><Alignments><Alignment name="A">
<CoordGeom><Spiral spiType="clothoid" rot="cw" length="0.05" radiusStart="INF" radiusEnd=")") +
                         szRadius + R"("><Start>2.1 1.0</Start><End>2.149922 1.002081</End></Spiral></CoordGeom>
</Alignment></Alignments>)"))
            << szRadius;
        const auto& oSpiral = dynamic_cast<const GMP::TransitionCurveC&>(*CenterLine().GetSegment(0));
        EXPECT_TRUE(IsUndefined(oSpiral.GetStartRadius())) << szRadius;
        // The sign depends on how the library marks the turn; what matters here is that both
        // spellings give a spiral of the same size that fits between the same two points.
        EXPECT_NEAR(std::fabs(oSpiral.GetEndRadius()), 200.0, 1e-6) << szRadius;
    }
    // From the west of the centre to its north: a quarter of the circle clockwise, three counter-clockwise.
    const double dQuarter = std::numbers::pi * 50.0;
    // The radius is 100, so a quarter is 157.08 and three quarters are 471.24. An alignment that
    // says nothing of the turn must give the longer way round, as ccw does.
    for (const auto& [szRotation, dLength] : {std::pair{"", 3.0 * dQuarter}, std::pair{" rot=\"ccw\"", 3.0 * dQuarter},
                                              std::pair{" rot=\"cw\"", dQuarter}}) {
        ASSERT_TRUE(Read(std::string("<Alignments><Alignment name=\"A\"><CoordGeom><Curve") + szRotation +
                         "><Start>1000 2000</Start><Center>1000 2100</Center><End>1100 2100</End></Curve>"
                         "</CoordGeom></Alignment></Alignments>"))
            << szRotation;
        EXPECT_NEAR(CenterLine().GetLength(), dLength, 1e-6) << szRotation;
    }
}

TEST_F(LandXml, SectionsOfAnAlignmentThatStartsLaterAreMadeRelativeToItsProfileThere)
{
    // Plan from station 1000, rising 1 %: at 1100 the centre line is at 101.
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="R" staStart="1000"><CoordGeom>
<Line><Start>0 0</Start><End>400 0</End></Line></CoordGeom>
<Profile><ProfAlign><PVI>1000 100</PVI><PVI>1400 104</PVI></ProfAlign></Profile>
<CrossSects name="S"><CrossSect name="K" sta="1100"><CrossSectSurf name="Top"><PntList2D>-3 100.9 0 101 3 100.8</PntList2D>
</CrossSectSurf></CrossSect></CrossSects></Alignment></Alignments>)"));
    const auto& aVertices = Manager().GetXSectTable().GetTemplate(0)->m_vecLayers.at(0).m_vecXSectsVertices;
    ASSERT_EQ(aVertices.size(), 3U);
    // Taken at the section's own station: the centre line is at 101 there, and the right edge at
    // 100.8 comes to -0.2. Against the height at the start of the profile, 100, the left edge
    // would have been +0.9.
    EXPECT_NEAR(aVertices[0].m_dCLVOffset, -0.1, 1e-9);
    EXPECT_NEAR(aVertices[1].m_dCLVOffset, 0.0, 1e-9);
    EXPECT_NEAR(aVertices[2].m_dCLVOffset, -0.2, 1e-9);
}

TEST_F(LandXml, AReferenceHeightLeftUnusedIsSavedAndReadUnused)
{
    // The design serves only to have something to save. The two templates are added to the table
    // directly and have no assignment; they must be written all the same.
    ASSERT_TRUE(Read(FEET));
    for (const bool bUse : {false, true}) {
        XSecTemplateC oTemplate;
        oTemplate.m_strName = bUse ? "Used" : "Unused";
        oTemplate.m_dRefHeight = 100.0;
        oTemplate.m_bRefHeightUse = bUse;
        XSectLayerC oLayer;
        oLayer.m_strName = "A";
        // The four values are the horizontal offset, the height, the vertical offset and the name.
        oLayer.m_vecXSectsVertices = {{-1, 0, 0, "L"}, {0, 0, 0, "CL"}, {1, 0, 0, "R"}};
        oTemplate.AddLayer(oLayer);
        Manager().GetXSectTable().AddTemplate(oTemplate);
    }
    const std::string strSaved = Saved();
    // The height is written even when it is not used, with its own mark beside it, so that
    // switching it off does not lose the value.
    EXPECT_NE(strSaved.find("name=\"Unused\" fiorantRefHeight=\"100.000000\" fiorantRefHeightUse=\"no\""),
              std::string::npos);
    EXPECT_NE(strSaved.find("name=\"Used\" fiorantRefHeight=\"100.000000\" fiorantRefHeightUse=\"yes\""),
              std::string::npos);
    // The current file is still saved.xml, set by Saved, so this reads back what was just written.
    ASSERT_TRUE(Manager().ReadDocument());
    const XSectTableC& oTable = Manager().GetXSectTable();
    ASSERT_EQ(oTable.GetTemplateCount(), 2U);
    // Matched by name, so the check does not depend on the order in which the templates stand in
    // the table.
    for (unsigned unIndex = 0; unIndex < 2; ++unIndex)
        EXPECT_EQ(oTable.GetTemplate(unIndex)->m_bRefHeightUse, oTable.GetTemplate(unIndex)->m_strName == "Used");
}

TEST_F(LandXml, KeepsLongFileNamesAndCommasOfVertexNames)
{
    // 74 characters with the extension; the name must come back whole and not cut to a fixed
    // length.
    const StringC strLong = StringC(std::string(70, 'd')) + ".xml";
    ASSERT_TRUE(Read(FEET, strLong));
    EXPECT_EQ(Manager().GetFileName(), strLong);
    XSecTemplateC oTemplate;
    oTemplate.m_strName = "T";
    XSectLayerC oLayer;
    oLayer.m_strName = "A";
    // The names of a layer are written as one list with commas between them. A comma inside a name
    // would make four names for three vertices when read again, so it is written as an underscore.
    oLayer.m_vecXSectsVertices = {{-1, 0, 0, "left,edge"}, {0, 0, 0, "CL"}, {1, 0, 0, "right"}};
    oTemplate.AddLayer(oLayer);
    Manager().GetXSectTable().AddTemplate(oTemplate);
    EXPECT_NE(Saved().find(">left_edge,CL,right</Feature>"), std::string::npos);
}

/// A design as the road's designer hands it over: a centre line, a stringline beside it, their layer, and points of
/// another program.
constexpr const char* TWO_LINES = R"(<CgPoints><CgPoint name="P1">2000 1000 50</CgPoint></CgPoints>
<Alignments><Alignment name="Centre" staStart="0" length="100" desc="Main line"><CoordGeom>
<Line><Start>2000 1000</Start><End>2100 1000</End></Line></CoordGeom>
<Profile><ProfAlign name="Centre"><PVI>0 50</PVI><PVI>100 51</PVI></ProfAlign><ProfSurf name="Ground"><PntList2D>0 49 100 50</PntList2D></ProfSurf></Profile>
<Feature code="Owner"><Property label="by" value="Design office"/></Feature></Alignment>
<Alignment name="L-Edge" staStart="0"><CoordGeom>
<Line><Start>2000 997</Start><End>2100 997</End></Line></CoordGeom>
<Profile><ProfAlign name="L-Edge"><PVI>0 49.9</PVI><PVI>100 50.9</PVI></ProfAlign></Profile></Alignment>
<Feature code="KVX Stringline Layers"><Feature code="KVX Stringline Layer">Centre,L-Edge<Property label="name" value="Finished"/></Feature></Feature>
</Alignments>
)";

/// Every element of a file as written out again, whatever its indentation.
class WholeC : public XML::DocObjectC {
public:
    // Without its children an element could neither be searched below nor be written out whole.
    WholeC() { KeepChildren(); }

protected:
    void OnElementEnd() override
    {
        // Text that is nothing but white space between child elements is indentation and is
        // dropped, so two files that differ only in layout compare equal. An element without
        // children keeps its text as it is, blank or not.
        if (!GetChildren().empty() && GetText().Trimmed().IsEmpty())
            SetText({});
    }
};

XML::DocObjectRefT ReadWhole(const StringC& strPath)
{
    XML::ControllerC oController(strPath);
    // Set before the root is asked for, so that the elements of the file are made as WholeC and
    // keep what they hold.
    oController.SetDefaultCreator(XML::Create<WholeC>);
    XML::DocObjectRefT rRoot = oController.GetRoot();
    rRoot->Process();
    return rRoot;
}

/// The element of that tag and name, at any depth, written out; empty if there is none.
std::string Element(const XML::DocObjectC& oParent, std::string_view strTag, const StringC& strName)
{
    // Goes down into a child before it looks at the next one, so the first match in the order of
    // the file is returned. With an empty name it finds elements that have none: for Feature in
    // the design above that is the Owner one inside the centre line, ahead of the layers further
    // down.
    for (const XML::DocObjectRefT& rChild : oParent.GetChildren()) {
        if (rChild->GetLocalName() == strTag && rChild->GetNameOrEmpty() == strName)
            return rChild->ToDocument();
        if (std::string strFound = Element(*rChild, strTag, strName); !strFound.empty())
            return strFound;
    }
    return {};
}

TEST_F(LandXml, ASaveKeepsTheOtherAlignmentsAndWhatElseTheFileHolds)
{
    ASSERT_TRUE(Read(TWO_LINES));
    // Read before the save, which writes over the same file.
    const XML::DocObjectRefT rBefore = ReadWhole(Manager().GetFilePath());
    // The centre line is edited: it now starts at chainage 50.
    m_poModel->m_dHzStartChainage = 50.0;
    const std::string strSaved = Saved("design.xml");
    const XML::DocObjectRefT rAfter = ReadWhole(Manager().GetFilePath());
    for (const auto& [szTag, szName] : {std::pair{"Alignment", "L-Edge"}, std::pair{"CgPoints", ""},
                                        std::pair{"Feature", ""}, std::pair{"ProfSurf", "Ground"}}) {
        // Checked first, because two texts that are both empty, from an element found in neither
        // file, would compare equal.
        EXPECT_FALSE(Element(*rBefore, szTag, szName).empty()) << szTag;
        EXPECT_EQ(Element(*rAfter, szTag, szName), Element(*rBefore, szTag, szName)) << szTag << " " << szName;
    }
    EXPECT_NE(strSaved.find("desc=\"Main line\""), std::string::npos);
    // The layers of the stringlines are a later nameless Feature that the loop above does not
    // reach, so their text is looked for directly.
    EXPECT_NE(strSaved.find(">Centre,L-Edge<"), std::string::npos);
    // Kept once, with the edit, and read again as the editor's alignment.
    EXPECT_EQ(strSaved.find("<Alignment name=\"L-Edge\""), strSaved.rfind("<Alignment name=\"L-Edge\""));
    // The first and the last place are the same when the part occurs once. The comparison of the
    // two places below fails if the centre line is missing, so the check cannot pass by finding
    // nothing.
    EXPECT_EQ(strSaved.find("<Alignment name=\"Centre\""), strSaved.rfind("<Alignment name=\"Centre\""));
    EXPECT_NE(strSaved.find("staStart=\"50.000000\""), std::string::npos);
    EXPECT_LT(strSaved.find("<Alignment name=\"Centre\""), strSaved.find("<Alignment name=\"L-Edge\""));
    ASSERT_TRUE(Manager().ReadDocument());
    EXPECT_EQ(Manager().GetAlignmentName(), "Centre");
    EXPECT_DOUBLE_EQ(m_poModel->m_dHzStartChainage, 50.0);
    EXPECT_NEAR(CenterLine().GetLength(), 100.0, 1e-9);
    // A file with kept parts settles after one save as well: reading it and saving it again gives
    // the same text.
    EXPECT_EQ(Saved("again.xml"), strSaved);

    // A file cut after its first alignment is refused: a save would lose what is cut off.
    m_oData.Put("Local/Data/XML/tail.xml",
                std::string(HEAD) +
                    "<Alignments><Alignment name=\"A\"><CoordGeom><Line><Start>0 0</Start><End>0 10</End>"
                    "</Line></CoordGeom></Alignment><Alignment name=\"B\"><CoordGeom>");
    Manager().SetFileName("tail.xml");
    // The first alignment is complete, and it is the one the editor works on; the refusal comes
    // from the second, which has no end.
    EXPECT_FALSE(Manager().ReadDocument());
    EXPECT_EQ(TakeMessages(), std::vector<int>{6180});
    Manager().SetFileName("design.xml");
    ASSERT_TRUE(Manager().ReadDocument());

    // A new design keeps nothing of the file read before it.
    Manager().ForgetKeptDesign();
    // The model still holds the centre line, and only the parts kept from the file are gone, so
    // the new file has the one alignment.
    EXPECT_EQ(Saved("new.xml").find("L-Edge"), std::string::npos);
}

TEST_F(LandXml, ASaveKeepsWhatTheAlignmentsAndTheAlignmentSayOfThemselves)
{
    // The description may stand on the group of alignments or on the alignment itself. The file
    // keeps it either way, although the editor was given none.
    const struct {
        const char* szAlignments;
        const char* szAlignment;
        const char* szKept;
    } aCases[] = {
        {R"(name="A" desc="Second lot")", R"(name="A" staStart="0")", R"(desc="Second lot")"},
        {R"(name="A")", R"(name="A" staStart="0" desc="Main line")", R"(desc="Main line")"},
    };
    for (const auto& oCase : aCases) {
        ASSERT_TRUE(Read(std::string("<Alignments ") + oCase.szAlignments + "><Alignment " + oCase.szAlignment +
                         "><CoordGeom><Line><Start>0 0</Start><End>0 10</End></Line></CoordGeom></Alignment>"
                         "</Alignments>"));
        EXPECT_NE(Saved().find(oCase.szKept), std::string::npos) << oCase.szKept;
    }
}

TEST_F(LandXml, AGroundProfileIsAllAFileMayHoldBesideTheEditorsAndItGoesWithTheDesignProfile)
{
    ASSERT_TRUE(Read(R"(<Alignments name="G"><Alignment name="G" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom>
<Profile><ProfAlign><PVI>0 50</PVI><PVI>100 51</PVI></ProfAlign><ProfSurf name="Ground"><PntList2D>0 49 100 50</PntList2D>
</ProfSurf></Profile></Alignment></Alignments>)"));
    // Saved under the name it was read from: the ground stands inside the very profile that the
    // editor writes anew and has to be carried over into it.
    EXPECT_NE(Saved("design.xml").find("<ProfSurf name=\"Ground\""), std::string::npos);
    // The plan alone goes into the road job without the ground under the profile that is left out.
    ConfigModelC& oConfig = *m_poModel->GetConfigModel();
    // A conversion needs its job to exist; it does not make one.
    AddJob("G", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road);
    oConfig.m_oJobInfo.strName = "G";
    oConfig.m_oJobInfo.eSubKind = ODM::DbJobC::JSK_Corvane_Road;
    oConfig.m_lJobMemoryDevice = CPI::MD_Local;
    oConfig.m_nConvContent = ConfigModelC::CC_Horizontal;
    ASSERT_TRUE(Manager().ConvertToRoadJob());
    const std::string strLog = CPI::ReadFile(LandXmlToKbz::GetLogPath()).value_or("");
    // Shows that the log is that of a finished conversion. Without it, the absence of the ground
    // in the next check would hold for an empty log too.
    EXPECT_NE(strLog.find("The job is written."), std::string::npos);
    EXPECT_EQ(strLog.find("Ground"), std::string::npos) << strLog;
}

TEST_F(LandXml, WhatIsKeptStaysInTheFilesUnits)
{
    // Lines in US survey feet: the kept stringline is not turned into metres, so the edited line is written in feet.
    // So is the reference height of a section: 32.808333 ft (9.9999999 m).
    ASSERT_TRUE(Read(R"(<Units><Imperial linearUnit="USSurveyFoot" angularUnit="decimal degrees"/></Units>
<Alignments><Alignment name="A" staStart="1000"><CoordGeom><Line><Start>1000 2000</Start><End>1000 2100</End></Line>
</CoordGeom><CrossSects><CrossSect name="T" sta="1000" fiorantRefHeight="32.808333" fiorantRefHeightUse="yes">
<CrossSectSurf name="Top"><PntList2D>-10 328.08 0 328.41 10 328.08</PntList2D></CrossSectSurf></CrossSect></CrossSects>
</Alignment><Alignment name="B" staStart="0"><CoordGeom><Line><Start>990 2000</Start><End>990 2100</End>
</Line></CoordGeom></Alignment></Alignments>)"));
    const double dFoot = 1200.0 / 3937.0;
    // The model is in metres whatever the file is in, so the new start of 2000 ft is set as
    // 609.6012 m and must be written as 2000 again.
    m_poModel->m_dHzStartChainage = 2000.0 * dFoot;
    const std::string strSaved = Saved();
    EXPECT_EQ(strSaved.find("linearUnit=\"meter\""), std::string::npos);
    EXPECT_NE(strSaved.find("linearUnit=\"USSurveyFoot\""), std::string::npos);
    EXPECT_NE(strSaved.find("angularUnit=\"decimal degrees\""), std::string::npos);
    EXPECT_NE(strSaved.find("staStart=\"2000.000000\""), std::string::npos);
    // The edited line is written anew with six decimals, while the line of the other alignment,
    // below, stands exactly as the file had it.
    EXPECT_NE(strSaved.find("<Start>1000.000000 2000.000000</Start>"), std::string::npos);
    EXPECT_NE(strSaved.find("<Start>990 2000</Start>"), std::string::npos);
    EXPECT_NE(strSaved.find("fiorantRefHeight=\"32.808333\""), std::string::npos);
    ASSERT_TRUE(Manager().ReadDocument());
    EXPECT_NEAR(m_poModel->m_dHzStartChainage, 2000.0 * dFoot, 1e-6);
    EXPECT_NEAR(CenterLine().GetLength(), 100.0 * dFoot, 1e-6);
    ASSERT_GE(Manager().GetXSectTable().GetTemplateCount(), 1U);
    // Taken back to feet and read again, the height agrees to 1e-9, closer than in a file that is
    // turned into metres.
    EXPECT_NEAR(Manager().GetXSectTable().GetTemplate(0)->m_dRefHeight, 32.808333 * dFoot, 1e-9);
}

TEST_F(LandXml, TheTaskChosenIsTheOneTheNextStartOpensOnIfTheScreensOfferIt)
{
    // The tasks offered are 1 to 3; any other stored is taken as the first.
    ASSERT_TRUE(CPI::ConfigSetArchiveC::OpenArchive(m_oData.GetPath("settings")));
    for (const auto& [nStored, nRead] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 1}, {0, 1}}) {
        // The value is put into the field directly, so the model is marked as modified before it
        // is stored.
        ConfigModelC oChosen;
        oChosen.m_nTask = nStored;
        oChosen.SetModified();
        ASSERT_TRUE(oChosen.StoreIfModified());
        // A second model, so that its task can only have come from the archive.
        ConfigModelC oNext;
        oNext.Load();
        EXPECT_EQ(oNext.m_nTask, nRead) << nStored;
    }
}

TEST_F(LandXml, AFailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(Read(FEET));
    const std::string strOld = Saved();
    // A full card.
    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Local, 0);
    // The design is changed before the save that fails; otherwise a file written after all would
    // look the same as the old one.
    m_poModel->m_pCenterLine->Clear();
    EXPECT_FALSE(Manager().SaveDocument());
    // Lifted before the file is compared, and so that later tests find free space again.
    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Local, std::nullopt);
    EXPECT_EQ(CPI::ReadFile(Manager().GetFilePath()).value_or(""), strOld);
}

TEST_F(LandXml, HeaderReadStopsAtTheProject)
{
    m_oData.Put("Local/Data/XML/h.xml",
                std::string(HEAD) + R"(<Application name="Tarquil"/><Project name="P" desc="D"/><Units>)");
    // The file breaks off inside the units and would be refused as a design. The header ends at
    // the project, so the rest is never looked at.
    EXPECT_TRUE(Manager().ReadHeader(Manager().GetFolder() + "h.xml"));
    EXPECT_EQ(Manager().GetFileApplicationName(), "Tarquil");
    EXPECT_EQ(Manager().GetFileProjectName(), "P");
    EXPECT_EQ(Manager().GetFileProjectDesc(), "D");
    // Folder and last extension are taken off; a dot within the name stays.
    EXPECT_EQ(Manager().GetFileTitle("/a/b/design.final.xml"), "design.final");
    m_oData.Put("Local/Data/XML/other.xml", "<Other/>");
    // Well formed, but with another root element: it is not a design and the header read says so.
    EXPECT_FALSE(Manager().ReadHeader(Manager().GetFolder() + "other.xml"));
}

TEST_F(LandXml, AHeaderReadBesideTheOpenDesignLeavesItsNames)
{
    // A file list reads the headers of the files beside the design that is open; the design is saved as it was read.
    ASSERT_TRUE(
        Read(R"(<Application name="Other"><Author createdBy="Me"/></Application><Project name="Road" desc="Mine"/>
<Units><Imperial linearUnit="foot"/></Units>
<Alignments><Alignment name="Centre" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom>
<StaEquation staInternal="50" staAhead="1000" staBack="50"/></Alignment></Alignments>)"));
    m_oData.Put("Local/Data/XML/h.xml",
                std::string(HEAD) + R"(<Application name="Tarquil"/><Project name="P" desc="D"/>)");
    // The names of the file read here are kept apart from those of the open design: the ones with
    // File in their getters change, the ones below do not.
    ASSERT_TRUE(Manager().ReadHeader(Manager().GetFolder() + "h.xml"));
    EXPECT_EQ(Manager().GetAlignmentName(), "Centre");
    EXPECT_EQ(Manager().GetProjectName(), "Road");
    EXPECT_EQ(Manager().GetProjectDesc(), "Mine");
    EXPECT_EQ(Manager().GetAuthor(), "Me");
    // One foot is 0.3048 m; the other file has no units and would have set the factor to 1.
    EXPECT_DOUBLE_EQ(Manager().GetUnitFactor(), 1.0 / 3.280839895);
    const std::string strSaved = Saved();
    EXPECT_NE(strSaved.find(R"(<Alignment name="Centre")"), std::string::npos) << strSaved;
    EXPECT_NE(strSaved.find(R"(<Project name="Road" desc="Mine"/>)"), std::string::npos) << strSaved;
    EXPECT_NE(strSaved.find(R"(createdBy="Me")"), std::string::npos) << strSaved;
    // The alignment's chainage equations go with its name.
    EXPECT_NE(strSaved.find(R"(<StaEquation staAhead="304.800000")"), std::string::npos) << strSaved;

    // A new design starts without the name of the alignment read before.
    Manager().Clear();
    EXPECT_TRUE(Manager().GetAlignmentName().IsEmpty());
}

TEST_F(LandXml, LongHeaderTextsKeepTheirStart)
{
    // 48, 91 and 45 characters; the name's 32 hold a "ü" of two bytes.
    ASSERT_TRUE(Read(R"(<Project name="Mühlweg widening, second stage, east carriageway" )"
                     R"(desc="Widening of the Mühlweg between the mill and the bridge, with the new footway on both )"
                     R"(sides"/><Application name="Other"><Author createdBy="Design office of the county, roads )"
                     R"(department"/></Application>)" +
                     std::string(FEET)));
    // Cut at 32 characters for the name and the author and at 64 for the project's description,
    // counted in characters and not in bytes. The ü therefore costs one place, and the blank at
    // the end of the name is its 32nd.
    EXPECT_EQ(Manager().GetProjectName(), "Mühlweg widening, second stage, ");
    EXPECT_EQ(Manager().GetProjectDesc(), "Widening of the Mühlweg between the mill and the bridge, with th");
    EXPECT_EQ(Manager().GetAuthor(), "Design office of the county, roa");
    const std::string strSaved = Saved();
    EXPECT_NE(strSaved.find(R"(<Project name="Mühlweg widening, second stage, ")"), std::string::npos) << strSaved;
    EXPECT_NE(strSaved.find(R"(createdBy="Design office of the county, roa")"), std::string::npos) << strSaved;
    // What the editor's own screens give is kept from its start too.
    Manager().SetDesignName(StringC("A") + std::string(40, 'b'));
    // 41 characters go in, and the first 32 stay.
    EXPECT_EQ(Manager().GetDesignName(), StringC("A") + std::string(31, 'b'));
}

TEST_F(LandXml, AFileKeepsItsExtensionAndItsBackupCopyTakesItsCase)
{
    const std::string strDesign = std::string(HEAD) + R"(<Project name="P"/>)";
    for (const char* szName : {"ROAD2.XML", "Road3.Xml", "road4.xml", "road4.XMB"})
        m_oData.Put(std::string("Local/Data/XML/") + szName, strDesign);
    FileListIteratorC oList(CPI::MD_Local);
    // Three designs whatever the case of their extension; the backup copy is not one of them.
    ASSERT_EQ(oList.GetItemCount(), 3);
    // The copy beside a file is in the case of its extension, unless one of another case is there already.
    const struct {
        const char* szName;
        const char* szFile;
        const char* szCounterpart;
    } aCases[] = {
        {"ROAD2", "ROAD2.XML", "ROAD2.XMB"}, {"Road3", "Road3.Xml", "Road3.Xmb"}, {"road4", "road4.xml", "road4.XMB"}};
    for (const auto& oCase : aCases) {
        // The search goes by the name without its extension and moves to that row, from which the
        // next lines read.
        ASSERT_TRUE(oList.Search(oCase.szName)) << oCase.szName;
        EXPECT_EQ(oList.GetRowData()->GetFileName(), oCase.szFile);
        EXPECT_EQ(oList.GetCounterpart(*oList.GetRowData()), oCase.szCounterpart);
    }
    // The design file of a backup copy is the one that is there, whatever its case.
    oList.SetListKind(FileListIteratorC::LK_Backups);
    // The kind alone does not change the rows; the list is refreshed before it is counted.
    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 1);
    EXPECT_EQ(oList.GetRowData()->GetFileName(), "road4.XMB");
    EXPECT_EQ(oList.GetCounterpart(*oList.GetRowData()), "road4.xml");
    CPI::RemoveFile(oList.GetFolder() + "road4.xml");
    // With the design gone, the name can only be derived from the copy: XMB in capitals gives XML
    // in capitals.
    EXPECT_EQ(oList.GetCounterpart(*oList.GetRowData()), "road4.XML");
}

TEST(StationEquations, KeepTheirOrderAndChainages)
{
    StationEquationListT aList;
    // The equations are entered by the chainage shown before and after the jump; the internal
    // station is derived. The second lies 1300 - 1000 = 300 after the first, so at 800 on the
    // line.
    AddEquation(aList, 500, 1000);
    AddEquation(aList, 1300, 1500);
    ASSERT_EQ(aList.size(), 2U);
    EXPECT_DOUBLE_EQ(aList[1].dInternal, 800.0);
    AddEquation(aList, 100, 200);
    EXPECT_DOUBLE_EQ(aList[0].dBack, 100.0);
    // The new equation at 100 jumps by 100, so the one at 500 now lies at 100 + (500 - 200) = 400,
    // and the last at 400 + 300 = 700. Their back and ahead stations stay as entered.
    EXPECT_DOUBLE_EQ(aList[1].dInternal, 400.0);
    // There are three equations, so index 3 is beyond the last and nothing is removed.
    RemoveEquation(aList, 3);
    EXPECT_EQ(aList.size(), 3U);
    // From the first included to the last excluded: internal stations 100, 400 and 700.
    const StationEquationListT aPart = GetEquationsInRange(aList, 400.0, 700.0);
    ASSERT_EQ(aPart.size(), 1U);
    EXPECT_DOUBLE_EQ(aPart[0].dBack, 500.0);
    EXPECT_TRUE(GetEquationsInRange(aList, 700.5, 9000.0).empty());
    // Without the equation at 500/1000 the one after it lies 1100 on from 100/200 in continuous chainage.
    RemoveEquation(aList, 1);
    ASSERT_EQ(aList.size(), 2U);
    EXPECT_DOUBLE_EQ(aList[1].dBack, 1300.0);
    EXPECT_DOUBLE_EQ(aList[1].dInternal, 1200.0);
    // The indices are numbered anew after a removal, without a gap.
    EXPECT_EQ(aList[1].usIndex, 1);

    StationEquationListT aOverlap;
    AddEquation(aOverlap, 500, 1000);
    // The first equation jumps to 1000, so a back station of 700 after it is never shown: the
    // second overlaps it.
    AddEquation(aOverlap, 700, 900);
    EXPECT_TRUE(RemoveOverlappingEquations(aOverlap));
    EXPECT_EQ(aOverlap.size(), 1U);
    // The answer says whether something was removed, so a second pass over a settled list gives
    // false.
    EXPECT_FALSE(RemoveOverlappingEquations(aOverlap));
    // Two equations at one back station: the later one overlaps the earlier, even though it jumps elsewhere.
    StationEquationListT aTwice;
    AddEquation(aTwice, 500, 1000);
    AddEquation(aTwice, 500, 1200);
    EXPECT_TRUE(RemoveOverlappingEquations(aTwice));
    ASSERT_EQ(aTwice.size(), 1U);
    EXPECT_DOUBLE_EQ(aTwice[0].dBack, 500.0);
    // The one entered last goes before the one it meets, so that it is the one kept.
    EXPECT_DOUBLE_EQ(aTwice[0].dAhead, 1200.0);
    // A back station on the ahead station of the one before, within the tolerance, does not overlap it.
    StationEquationListT aTouching;
    AddEquation(aTouching, 500, 1000);
    // 5e-9 short of the 1000 that the equation before jumps to. An exact comparison would take the
    // rounding of a computed station for an overlap.
    AddEquation(aTouching, 1000.0 - 5e-9, 1200);
    EXPECT_FALSE(RemoveOverlappingEquations(aTouching));
    EXPECT_EQ(aTouching.size(), 2U);

    StationEquationListT aShown;
    AddEquation(aShown, 100, 1000);
    // 100 after the first, so at 200 on the line.
    AddEquation(aShown, 1100, 2500);
    // Before the first equation the chainage is unchanged. At the station of an equation the value
    // ahead is shown already: 100 gives 1000 and 200 gives 2500, while 199.99 is still 1000 +
    // 99.99.
    const struct {
        double dChainage;
        double dShown;
    } aCases[] = {{50, 50}, {150, 1050}, {200, 2500}, {199.99, 1099.99}, {100, 1000}};
    for (const auto& oCase : aCases)
        EXPECT_NEAR(GetEquationChainage(aShown, oCase.dChainage), oCase.dShown, 1e-9) << oCase.dChainage;

    // Read from a file: each back chainage carries the jumps of all the equations before it. Internal 100, 200
    // and 300 ahead to 1000, 2000 and 3000: jumps of 900 and 900, so backs 100, 1100 and 2100.
    StationEquationListT aRead;
    // Given by the internal station and the station ahead, unlike AddEquation, which takes the
    // back station. The first one entered belongs last, so the backs have to be derived again as
    // the others arrive.
    AddReadEquation(aRead, 300, 3000);
    AddReadEquation(aRead, 100, 1000);
    AddReadEquation(aRead, 200, 2000);
    ASSERT_EQ(aRead.size(), 3U);
    EXPECT_DOUBLE_EQ(aRead[0].dBack, 100.0);
    EXPECT_DOUBLE_EQ(aRead[1].dBack, 1100.0);
    EXPECT_DOUBLE_EQ(aRead[2].dBack, 2100.0);
    // 50 past the last equation at 300, which shows 3000.
    EXPECT_NEAR(GetEquationChainage(aRead, 350.0), 3050.0, 1e-9);
}

TEST(XSection, TableAndLayerOperations)
{
    XSectTableC oTable;
    XSecTemplateC oTemplate;
    // The table sorts by name and accepts the same name twice; keeping names apart is left to
    // those who read a file.
    for (const char* szName : {"B", "A", "B"}) {
        oTemplate.m_strName = szName;
        oTable.AddTemplate(oTemplate);
    }
    EXPECT_EQ(oTable.GetTemplate(0)->m_strName, "A");
    // Taken after the last template was added, since the assignments below refer to these
    // addresses.
    XSecTemplateC* pFirst = oTable.GetTemplate(0);
    XSecTemplateC* pSecond = oTable.GetTemplate(1);
    EXPECT_EQ(oTable.AddAssignment(200, pFirst), 0U);
    EXPECT_EQ(oTable.AddAssignment(100, pFirst), 0U);
    // The result is the index at which the assignment was placed. At an equal station the new one
    // goes before the one that is there, so the list is now 100 with the second template, 100 with
    // the first and 200.
    EXPECT_EQ(oTable.AddAssignment(100, pSecond), 0U);
    EXPECT_EQ(oTable.m_vecAssignments[0].m_pTemplate, pSecond);
    EXPECT_DOUBLE_EQ(oTable.m_vecAssignments[2].m_dStation, 200.0);

    XSectLayerC oLayer;
    oLayer.m_strName = "Layer 1";
    for (const double dOffset : {-6.0, -3.0, 0.0, 3.5})
        oLayer.m_vecXSectsVertices.push_back({dOffset, 0.0, 0.0, {}});
    oLayer.NameVertices();
    // The number counts from the centre line outwards on each side, so the leftmost vertex has the
    // highest.
    const std::vector<StringC> astrNames = {"L2:Layer 1", "L1:Layer 1", "CL:Layer 1", "R1:Layer 1"};
    for (std::size_t ulIndex = 0; ulIndex < astrNames.size(); ++ulIndex)
        EXPECT_EQ(oLayer.m_vecXSectsVertices[ulIndex].m_strName, astrNames[ulIndex]);
    const XSectLayerC oBefore = oLayer;
    XSectVertexC oMoved = oLayer.m_vecXSectsVertices[1];
    // L1 goes from -3 to -2, one metre inwards, and with the shift L2 goes along from -6 to -5.
    oMoved.m_dCLHOffset = -2.0;
    EXPECT_TRUE(oLayer.ModifyVertex(1, oMoved, true));
    EXPECT_DOUBLE_EQ(oLayer.m_vecXSectsVertices[0].m_dCLHOffset, -5.0);
    // L1 would come to lie on the right of the centre line. The copy made before the first move is
    // used, to compare that a refusal changes no vertex at all.
    oMoved.m_dCLHOffset = 4.0;
    XSectLayerC oRefused = oBefore;
    EXPECT_FALSE(oRefused.ModifyVertex(1, oMoved, true));
    EXPECT_TRUE(oRefused.Equals(oBefore));
    // A vertex at 1.0 has no place beside the outermost on the left: the order of the offsets
    // would be lost. The refusal is -1, where success gives an index.
    EXPECT_EQ(oRefused.InsertVertex(0, {1.0, 0, 0, {}}, false), -1);
    EXPECT_TRUE(oRefused.Equals(oBefore));

    // The same on the right: R1 moved from 3.5 to -4 would carry R2 from 7 to -0.5, across the centre line.
    XSectLayerC oRight = oBefore;
    oRight.m_vecXSectsVertices.push_back({7.0, 0.0, 0.0, {}});
    oRight.NameVertices();
    const XSectLayerC oRightBefore = oRight;
    oMoved = oRight.m_vecXSectsVertices[3];
    oMoved.m_dCLHOffset = -4.0;
    EXPECT_FALSE(oRight.ModifyVertex(3, oMoved, true));
    EXPECT_TRUE(oRight.Equals(oRightBefore));
    // Two metres inwards and still on the right of the centre, so the move is made and R2 follows
    // from 7 to 5.
    oMoved.m_dCLHOffset = 1.5;
    EXPECT_TRUE(oRight.ModifyVertex(3, oMoved, true));
    EXPECT_DOUBLE_EQ(oRight.m_vecXSectsVertices[4].m_dCLHOffset, 5.0);
    // Sections of one name that differ only in their reference height are two templates.
    XSecTemplateC oLow;
    oLow.m_strName = "T";
    oLow.m_dRefHeight = 0.0;
    XSecTemplateC oHigh = oLow;
    oHigh.m_dRefHeight = 1.25;
    EXPECT_FALSE(oLow.Equals(oHigh));
    EXPECT_TRUE(oLow.Equals(XSecTemplateC(oLow)));
}

TEST(XSection, AShiftCarriesTheOuterVerticesInBothOffsets)
{
    // L1 moved from -3 to 3 would carry L2 from -6 onto the centre line itself: refused.
    XSectLayerC oOnCentre;
    for (const double dOffset : {-6.0, -3.0, 0.0, 3.5})
        oOnCentre.m_vecXSectsVertices.push_back({dOffset, 0.0, 0.0, {}});
    oOnCentre.NameVertices();
    const XSectLayerC oBefore = oOnCentre;
    XSectVertexC oMoved = oOnCentre.m_vecXSectsVertices[1];
    oMoved.m_dCLHOffset = 3.0;
    EXPECT_FALSE(oOnCentre.ModifyVertex(1, oMoved, true));
    EXPECT_TRUE(oOnCentre.Equals(oBefore));

    // A shift carries the outer vertices down or up as well as out or in. L2 -6/-0.3, L1 -3/-0.1, CL 0/0.
    XSectLayerC oSloped;
    for (const auto& [dH, dV] : {std::pair{-6.0, -0.3}, {-3.0, -0.1}, {0.0, 0.0}, {3.5, -0.1}})
        oSloped.m_vecXSectsVertices.push_back({dH, 0.0, dV, {}});
    oSloped.NameVertices();
    // A vertex 1 m out and 0.05 m below L1 pushes L2 to -7/-0.35.
    XSectLayerC oInserted = oSloped;
    // The new vertex comes between L2 and L1 and has index 1, which is returned; the old L1 moves
    // on to index 2.
    EXPECT_EQ(oInserted.InsertVertex(1, {-4.0, 0.0, -0.15, {}}, true), 1);
    ASSERT_EQ(oInserted.m_vecXSectsVertices.size(), 5U);
    EXPECT_DOUBLE_EQ(oInserted.m_vecXSectsVertices[0].m_dCLHOffset, -7.0);
    EXPECT_NEAR(oInserted.m_vecXSectsVertices[0].m_dCLVOffset, -0.35, 1e-12);
    // The vertex it was inserted from stays where it was.
    EXPECT_DOUBLE_EQ(oInserted.m_vecXSectsVertices[2].m_dCLHOffset, -3.0);
    EXPECT_NEAR(oInserted.m_vecXSectsVertices[2].m_dCLVOffset, -0.1, 1e-12);
    // L1 deleted: L2 takes up its 3 m and 0.1 m to the centre, to -3/-0.2.
    XSectLayerC oDeleted = oSloped;
    EXPECT_TRUE(oDeleted.DeleteVertex(1, true));
    ASSERT_EQ(oDeleted.m_vecXSectsVertices.size(), 3U);
    EXPECT_DOUBLE_EQ(oDeleted.m_vecXSectsVertices[0].m_dCLHOffset, -3.0);
    EXPECT_NEAR(oDeleted.m_vecXSectsVertices[0].m_dCLVOffset, -0.2, 1e-12);
    // On the right: R1 3.5/-0.1, R2 5/-0.3 and R3 8/-0.4. R2 deleted: R3 takes up the 1.5 m and 0.2 m from R1 to
    // R2, to 6.5/-0.2.
    XSectLayerC oRight = oSloped;
    oRight.m_vecXSectsVertices.push_back({5.0, 0.0, -0.3, {}});
    oRight.m_vecXSectsVertices.push_back({8.0, 0.0, -0.4, {}});
    oRight.NameVertices();
    // Index 4 is R2, after the two on the left, the centre and R1. R3 stands in its place
    // afterwards.
    EXPECT_TRUE(oRight.DeleteVertex(4, true));
    ASSERT_EQ(oRight.m_vecXSectsVertices.size(), 5U);
    EXPECT_DOUBLE_EQ(oRight.m_vecXSectsVertices[4].m_dCLHOffset, 6.5);
    EXPECT_NEAR(oRight.m_vecXSectsVertices[4].m_dCLVOffset, -0.2, 1e-12);
}

TEST(XSection, NeighbouringTemplatesPassIntoEachOtherOnlyLayerByLayerAndSideBySide)
{
    // A layer: its name and its offsets; the centre vertex is the one at 0.
    using LayerT = std::pair<const char*, std::vector<double>>;
    // Builds a template straight from names and offsets. Heights and vertex names stay empty,
    // since the check below looks at layers and at the sides of the centre only.
    const auto fnTemplate = [](const char* szName, const std::vector<LayerT>& aLayers) {
        XSecTemplateC oTemplate;
        oTemplate.m_strName = szName;
        for (const auto& [szLayer, adOffsets] : aLayers) {
            XSectLayerC oLayer;
            oLayer.m_strName = szLayer;
            for (const double dOffset : adOffsets)
                oLayer.m_vecXSectsVertices.push_back({dOffset, 0.0, 0.0, {}});
            oTemplate.m_vecLayers.push_back(oLayer);
        }
        return oTemplate;
    };
    const std::vector<double> adStd = {-3, 0, 3};
    const struct {
        std::vector<LayerT> aBefore, aAfter;
        // Whether the check finds two neighbours that cannot pass into each other. They can if
        // they have the same layers, by name and in whatever order, with as many vertices on each
        // side of a centre vertex; the widths may differ.
        bool bFound;
    } aCases[] = {
        {{{"Top", adStd}}, {{"Top", {-4, 0, 4.5}}}, false},
        {{{"Top", adStd}}, {{"Top", {-5, -3, 0, 3, 5}}}, true},
        // As many vertices, split otherwise between left and right, or without a centre vertex.
        {{{"Top", {-6, -3, 0, 3}}}, {{"Top", {-3, 0, 3, 6}}}, true},
        {{{"Top", {-3, -1, 3}}}, {{"Top", adStd}}, true},
        {{{"Top", adStd}}, {{"Top", {-3, 1, 3}}}, true},
        // A layer that one of the two lacks, whichever comes first.
        {{{"Top", adStd}}, {{"Top", adStd}, {"Base", adStd}}, true},
        {{{"Top", adStd}, {"Base", adStd}}, {{"Top", adStd}}, true},
        {{{"Top", adStd}}, {{"Base", adStd}}, true},
        {{{"Top", adStd}, {"Base", adStd}}, {{"Base", adStd}, {"Top", {-4, 0, 4}}}, false},
    };
    for (std::size_t ulCase = 0; ulCase < std::size(aCases); ++ulCase) {
        XSectTableC oTable;
        oTable.AddTemplate(fnTemplate("A", aCases[ulCase].aBefore));
        oTable.AddTemplate(fnTemplate("B", aCases[ulCase].aAfter));
        // The first two assignments have the same template, so the place where the trouble starts
        // can only be the third.
        oTable.AddAssignment(0, oTable.GetTemplate(0));
        oTable.AddAssignment(50, oTable.GetTemplate(0));
        oTable.AddAssignment(100, oTable.GetTemplate(1));
        XSectCheckResultC oResult;
        oTable.CheckAssignments(false, oResult);
        EXPECT_EQ(oResult.bFound, aCases[ulCase].bFound) << ulCase;
        // The index is that of the later of the two neighbours, and it stays 0 where nothing is
        // found; bFound has to be asked first.
        EXPECT_EQ(oResult.unIndex, aCases[ulCase].bFound ? 2U : 0U) << ulCase;
    }
}

TEST(XSection, VerticesAreOneWithinATenthOfAMillimetreOfBothOffsetsAndOfOneName)
{
    // Vertices are one within 0.0001 of both offsets, either way, and of one name; the height is not compared.
    const XSectVertexC oVertex{2.0, 10.0, 0.5, "R1"};
    const struct {
        double dHOffset, dHeight, dVOffset;
        const char* szName;
        bool bEqual;
    } aVertexCases[] = {
        {2.0, 12.0, 0.5, "R1", true},  {2.00005, 10.0, 0.49995, "R1", true}, {2.0, 10.0, 0.6, "R1", false},
        {2.0, 10.0, 0.4, "R1", false}, {2.1, 10.0, 0.5, "R1", false},        {1.9, 10.0, 0.5, "R1", false},
        {2.0, 10.0, 0.5, "R2", false},
    };
    // Compared from both sides, as equality must not depend on which of the two is asked.
    for (const auto& oCase : aVertexCases) {
        const XSectVertexC oOther{oCase.dHOffset, oCase.dHeight, oCase.dVOffset, oCase.szName};
        EXPECT_EQ(oVertex.Equals(oOther), oCase.bEqual)
            << oCase.dHOffset << " " << oCase.dVOffset << " " << oCase.szName;
        EXPECT_EQ(oOther.Equals(oVertex), oCase.bEqual)
            << oCase.dHOffset << " " << oCase.dVOffset << " " << oCase.szName;
    }
}

TEST_F(LandXml, RefusesNumbersThatAreNoneRatherThanReadingThemAsZero)
{
    // Each would otherwise stand at chainage 0, shift the chainages after it, or lose the points after it.
    const struct {
        // The part opens the alignment and leaves it open; the plan and the closing tags are added
        // below. The start of the first case has a letter O between its digits, so reading as far
        // as the digits go would give 1.
        const char* szPart;
        const char* szReason;
    } aCases[] = {
        {R"(<Alignment name="Q" staStart="1O0">)", "The alignment Q starts at a chainage that is not a number: 1O0"},
        {R"(<Alignment name="Q" staStart="100"><StaEquation staInternal="250"/>)",
         "A chainage equation of the alignment Q lacks a number"},
        {R"(<Alignment name="Q" staStart="100"><StaEquation staInternal="x" staAhead="900"/>)",
         "A chainage equation of the alignment Q lacks a number"},
        {R"(<Alignment name="Q" staStart="100"><CrossSects><CrossSect name="T" sta="abc"><CrossSectSurf name="Top">
<PntList2D>-3 1 0 1 3 1</PntList2D></CrossSectSurf></CrossSect></CrossSects>)",
         "The cross section T stands at a chainage that is not a number: abc"},
        {R"(<Alignment name="Q" staStart="100"><CrossSects><CrossSect name="T" sta="150" fiorantRefHeight="-">
<CrossSectSurf name="Top"><PntList2D>-3 1 0 1 3 1</PntList2D></CrossSectSurf></CrossSect></CrossSects>)",
         "The cross section T has a reference height that is not a number: -"},
        {R"(<Alignment name="Q" staStart="100"><CrossSects><CrossSect name="T" sta="150"><CrossSectSurf name="Top">
<PntList2D>-3 1 0 nan 3 1</PntList2D></CrossSectSurf></CrossSect></CrossSects>)",
         "The surface Top of a cross section holds a value that is not a number: nan"},
    };
    for (const auto& oCase : aCases) {
        const std::string strBody = std::string("<Alignments>") + oCase.szPart +
                                    "<CoordGeom><Line><Start>0 0</Start><End>0 400</End></Line></CoordGeom>"
                                    "</Alignment></Alignments>";
        // A good design read before must not survive as if it were this one.
        ASSERT_TRUE(Read(FEET, "good.xml"));
        EXPECT_FALSE(Read(strBody)) << oCase.szPart;
        EXPECT_EQ(TakeMessages(), std::vector<int>{6180}) << oCase.szPart;
        // The message number is the general one for a file that cannot be read; what is wrong and
        // where is told only in the text.
        EXPECT_NE(m_strLastMessage.find(oCase.szReason), std::string::npos) << m_strLastMessage;
        EXPECT_EQ(m_poModel->m_pCenterLine, nullptr) << oCase.szPart;
        EXPECT_EQ(Manager().GetXSectTable().m_vecAssignments.size(), 0U) << oCase.szPart;
    }
    // Absent or blank, they are what the file means: a start at 0, a section at 0, no reference height.
    ASSERT_TRUE(Read(R"(<Alignments><Alignment name="Q" staStart=" "><CoordGeom><Line><Start>0 0</Start><End>0 400</End>
</Line></CoordGeom><CrossSects><CrossSect name="T" fiorantRefHeight=""><CrossSectSurf name="Top"><PntList2D>-3 1 0 1 3 1</PntList2D>
</CrossSectSurf></CrossSect></CrossSects></Alignment></Alignments>)"));
    EXPECT_DOUBLE_EQ(m_poModel->m_dHzStartChainage, 0.0);
    // The section without a station is assigned all the same, at 0.
    ASSERT_EQ(Manager().GetXSectTable().m_vecAssignments.size(), 1U);
    EXPECT_DOUBLE_EQ(Manager().GetXSectTable().m_vecAssignments[0].m_dStation, 0.0);
    EXPECT_DOUBLE_EQ(Manager().GetXSectTable().GetTemplate(0)->m_dRefHeight, 0.0);
}

TEST_F(LandXml, RefusesAPointBeyondAJobsRangeAndReadsOneAtItsEdge)
{
    // A digit too many in an easting gives a design a thousand kilometres long: 221530707.879 m lies beyond the job's
    // 1e8 m. The range is the job's in metres: 3.3e8 US survey feet are 100,584 km, 3.2e8 are 97,536 km.
    const char* const METRES = R"(<Units><Metric linearUnit="meter"/></Units>)";
    const char* const FEET_UNIT = R"(<Units><Imperial linearUnit="USSurveyFoot"/></Units>)";
    const struct {
        // The second case names the centre of a curve whose ends both lie near the origin, and the
        // third a height in the profile, so more than the plan's end points is checked. The last
        // has values of exactly 100,000,000 on both sides of zero: the limit itself is still
        // allowed.
        const char* szUnits;
        const char* szGeometry;
        const char* szProfile;
        const char* szRefused; // the point named, or none where the design is read
    } aCases[] = {
        {METRES, "<Line><Start>6782588.762 21530707.879</Start><End>6782688.762 221530707.879</End></Line>", "",
         "6782688.762 221530707.879"},
        {METRES, "<Curve rot=\"cw\"><Start>0 0</Start><Center>-150000000 0</Center><End>-0.5 100</End></Curve>", "",
         "-150000000 0"},
        {METRES, "<Line><Start>0 0</Start><End>100 0</End></Line>", "<PVI>0 10</PVI><PVI>100 200000000</PVI>",
         "100 200000000"},
        {FEET_UNIT, "<Line><Start>0 330000000</Start><End>100 330000000</End></Line>", "", "0 330000000"},
        {FEET_UNIT, "<Line><Start>0 320000000</Start><End>100 320000000</End></Line>", "", nullptr},
        {METRES, "<Line><Start>-100000000 100000000</Start><End>-99999900 100000000</End></Line>",
         "<PVI>0 -100000000</PVI><PVI>100 100000000</PVI>", nullptr},
    };
    for (const auto& oCase : aCases) {
        const std::string strBody = std::string(oCase.szUnits) +
                                    R"(<Alignments name="A"><Alignment name="Far" staStart="0"><CoordGeom>)" +
                                    oCase.szGeometry + "</CoordGeom><Profile><ProfAlign>" + oCase.szProfile +
                                    "</ProfAlign></Profile></Alignment></Alignments>";
        // A good design read before must not survive as if it were this one.
        ASSERT_TRUE(Read(FEET, "good.xml"));
        // Clears whatever the good design may have left, so that the list compared below belongs
        // to the file under test.
        TakeMessages();
        if (oCase.szRefused == nullptr) {
            EXPECT_TRUE(Read(strBody)) << oCase.szGeometry << m_strLastMessage;
            ASSERT_NE(m_poModel->m_pCenterLine, nullptr);
            EXPECT_GT(CenterLine().GetLength(), 30.0); // 100 ft or 100 m
            continue;
        }
        EXPECT_FALSE(Read(strBody)) << oCase.szGeometry;
        EXPECT_EQ(TakeMessages(), std::vector<int>{6180}) << oCase.szGeometry;
        // The point is named as the file has it, northing first and in the file's unit, so that it
        // can be searched for there.
        EXPECT_NE(m_strLastMessage.find(std::string("The alignment Far has a point beyond a job's range of "
                                                    "100,000,000 m from the origin: ") +
                                        oCase.szRefused),
                  std::string::npos)
            << m_strLastMessage;
        EXPECT_EQ(m_poModel->m_pCenterLine, nullptr) << oCase.szGeometry;
    }
}

} // namespace
} // namespace KVE
