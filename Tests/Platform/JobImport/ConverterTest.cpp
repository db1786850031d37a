/*
 * Runs LandXML files, some kept as fixtures and some written by the tests, through the converter
 * and checks the job it fills. Each Convert call builds a new converter around the fixture's
 * current job and registers the fixture as the receiver of progress; a test replaces m_oJob when
 * it needs an empty job. The outcome is read back from the job with Locate, GetHeight and Members,
 * and from the log and the warning count. The files write a point as north then east, while Locate
 * takes east then north, which matters when reading the expected coordinates.
 */
#include "LandXmlToKbz_Converter.hpp"

#include "CPI_File.hpp"
#include "GMP_Curves.hpp"
#include "GMP_TerrainModel.hpp"
#include "KSN_Loader.hpp"
#include "ODM_Point.hpp"
#include "ODM_Road.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"

#include <gmock/gmock.h>

namespace LandXmlToKbz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double PI = std::numbers::pi;

// The fields start as UNDEFINED, so a line without any foot, or a foot without a height, is told
// apart from a true 0.
struct PlaceC {
    double dChainage = UNDEFINED;
    double dOffset = UNDEFINED;
    double dHeight = UNDEFINED;
};

double GetStart(const ODM::FeatureRefC& oLine)
{
    // Needs a line that has a stationing with at least one part, as neither the pointer nor the
    // list is checked.
    return ODM::GetStationing(oLine)->adPartStations.front();
}

/// Chainages here are continuous: they disregard station equations.
double GetHeight(const ODM::FeatureRefC& oLine, double dChainage)
{
    // Evaluate counts from the start of the line: on a line that begins at -100, chainage -60 is
    // asked for as 40. Gaps between parts count as well, so the kerb that is missing between 10
    // and 30 in a later test is still read at 30. Where nothing is found the height is UNDEFINED.
    const KSN::ProjectionPtrC spPlace = KSN::LoaderC().LoadStringline(oLine)->Evaluate(dChainage - GetStart(oLine));
    return spPlace ? spPlace->GetBasePt().GetZ() : UNDEFINED;
}

/// The nearest foot on a stored line.
PlaceC Locate(const ODM::FeatureRefC& oLine, double dEast, double dNorth)
{
    PlaceC oPlace;
    for (const KSN::ProjectionPtrC& spFoot :
         KSN::LoaderC().LoadStringline(oLine)->ProjectPointToCurve({dEast, dNorth})) {
        // The offset keeps its sign, so a place expected on the other side of the line fails; the
        // choice of the nearest foot compares sizes alone.
        const double dOffset = spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl();
        // Written as a negated comparison so that the first foot is taken while the offset is
        // still UNDEFINED, as a comparison with a NaN is false. Of two feet equally near, the
        // first stays.
        if (!(std::abs(dOffset) >= std::abs(oPlace.dOffset)))
            oPlace = {GetStart(oLine) + spFoot->GetDistance2D().GetDbl(), dOffset, spFoot->GetBasePt().GetZ()};
    }
    return oPlace;
}

/// "name:flags" of each line.
std::vector<std::string> Members(const ODM::LayerRefC& oLayer)
{
    std::vector<std::string> astrMembers;
    for (const ODM::DbLayerLineC& oMember : oLayer.GetLines())
        astrMembers.push_back(oMember.oLine.GetName().Utf8() + ":" + std::to_string(oMember.nFlags));
    return astrMembers;
}

// The fixture is its own progress receiver: the converter calls Start and Step on it during a run.
// The job outlives a single conversion, so several Convert calls in one test add to the same job
// unless m_oJob is replaced between them, and Layer(1) or Layer(2) then means what a later run
// added.
class ConverterTest : public testing::Test, public ConverterI::ProgressI {
protected:
    static StringC Fixture(const char* szName)
    {
        return TST::GetProjectPath(StringC("Tests/Fuzz/Seeds/LandXml/") + szName);
    }

    /// A copy of a fixture with one text replaced.
    StringC Edited(const char* szName, const StringC& strOld, const StringC& strNew) const
    {
        const StringC strText = *CPI::ReadFile(Fixture(szName));
        // An expectation rather than an assertion, because an assertion cannot leave a function
        // that returns a value. It catches a fixture that has changed: without it the replacement
        // would do nothing and the test would run on the unedited file.
        EXPECT_TRUE(strText.Contains(strOld)) << strOld;
        // The name is fixed, so a second call replaces the first copy. A test that needs two edits
        // on one file reads the copy back and edits that.
        return m_oFolder.Put("edited.xml", strText.Replaced(strOld, strNew).Utf8());
    }

    bool Convert(const StringC& strPath, ConverterI::KindE eKind)
    {
        // A new converter for each call starts the warning count afresh. It stays in the member
        // afterwards so that a test can ask it for warnings or run it again.
        m_poConverter = CreateConverter();
        m_poConverter->SetInputFile(strPath);
        m_poConverter->SetTargetJob(m_oJob);
        m_poConverter->SetProgress(this, eKind);
        // Asked before the run, when the converter has to read the file ahead to know the number;
        // RunConversion then reads it for writing.
        m_nAnnounced = m_poConverter->GetStepCount();
        return m_poConverter->RunConversion();
    }

    /// A road of one alignment, A, 300 m north from the origin, with this profile's vertices and curves.
    bool ConvertProfile(const char* szName, const std::string& strProfile)
    {
        // The end "0 300" is north 0, east 300, so the chainage equals the easting. The line is
        // long enough for vertices up to 300, and a profile given here is the sole source of
        // heights.
        return Convert(m_oFolder.Put(StringC(szName) + ".xml",
                                     R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>0 300</End></Line></CoordGeom><Profile><ProfAlign name="P">)" +
                                         strProfile + "</ProfAlign></Profile></Alignment></Alignments></LandXML>"),
                       ConverterI::CK_Road);
    }

    /// A road of one alignment, A, 30 m east from the origin, with these cross sections.
    bool ConvertStraight(const char* szName, const std::string& strSections)
    {
        // The end "30 0" is north 30, east 0, so the chainage equals the northing and an offset to
        // the right is an easting. There is no profile, so the heights are those of the sections.
        return Convert(m_oFolder.Put(StringC(szName) + ".xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>30 0</End></Line></CoordGeom><CrossSects>)" +
                                                                   strSections +
                                                                   "</CrossSects></Alignment></Alignments></LandXML>"),
                       ConverterI::CK_Road);
    }

    // Each run begins with an empty list, so the events and the place of a stop refer to the last
    // run.
    void Start(ConverterI::KindE) override { m_anEvents.clear(); }

    void Step(ConverterI::EventE eEvent, int) override
    {
        // Recorded before the comparison, so a stop at k comes during the k-th event and leaves
        // exactly k events in the list. As the list is never empty here, 0 in m_ulStopAt stops
        // nothing.
        m_anEvents.push_back(eEvent);
        if (m_anEvents.size() == m_ulStopAt)
            m_poConverter->Stop();
    }

    // Gives a reference that tests as false when the job holds no line of that name, which is how
    // tests check that something was left out.
    ODM::FeatureRefC Line(const char* szName) const { return ODM::FindFeature(m_oJob, szName); }
    ODM::LayerRefC Layer(std::size_t ulIndex) const { return m_oJob.SelectAll<ODM::LayerRefC>()[ulIndex]; }
    // Reads the file anew at each call, so it shows the last conversion. Without a log the words
    // "no log" make a failed match readable.
    static std::string Log() { return CPI::ReadFile(GetLogPath()).value_or("no log"); }

    // Declared before the job and therefore destroyed after it, so the folder is there for as long
    // as the job is.
    TST::DataDirectoryC m_oFolder;
    ODM::DbDatabaseC m_oJob{ODM::DbConnectionC(CPI::MD_Local).Create({"Design", ODM::DbJobC::JSK_Corvane_Road})};
    std::unique_ptr<ConverterI> m_poConverter;
    std::vector<int> m_anEvents;
    int m_nAnnounced = 0;
    // Number of the event at which Step stops the converter; 0 lets the run finish.
    std::size_t m_ulStopAt = 0;
};

class ReferenceDesignTest : public ConverterTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all, so the tests below can open
        // the road files without asking again. The rail files are asked for by the tests that use
        // them.
        if (const StringC strMissing = TST::FindMissingReference({"road-m3/centreline.xml"}); !strMissing.IsEmpty())
            GTEST_SKIP() << "Needs " << strMissing;
    }

    /// The rail line has no licence to travel with the project.
    static bool HasRailLine() { return TST::FindMissingReference({"rail-line/alignment.xml"}).IsEmpty(); }
};

TEST_F(ReferenceDesignTest, AlignmentsGiveTheKnownAnswers)
{
    if (!HasRailLine())
        GTEST_SKIP() << "Needs " << TST::FindMissingReference({"rail-line/alignment.xml"});
    // Both designs go into one job: the road becomes layer 0 and the rail layer 1, which is what
    // the first number of each case refers to.
    ASSERT_TRUE(Convert(TST::GetReferencePath("road-m3/centreline.xml"), ConverterI::CK_Road));
    EXPECT_EQ(m_poConverter->GetWarningCount(), 0) << Log();
    ASSERT_TRUE(Convert(TST::GetReferencePath("rail-line/alignment.xml"), ConverterI::CK_Rail));
    EXPECT_THAT(Log(), HasSubstr("its Cant is not converted"));

    const std::tuple<std::size_t, double, double, PlaceC> CASES[] = {
        {0, 21530314.8639, 6782688.7627, {150.0, 3.5, 18.109}}, {0, 21530659.6002, 6783004.0205, {620.0, -4.0, 17.622}},
        {0, 21530933.5950, 6783057.8058, {900.0, 2.0, 18.769}}, {1, 452649.5459, 4539540.2782, {250.0, 2.0, 5.0}},
        {1, 452740.4367, 4539582.0596, {350.0, -1.5, 4.937}},   {1, 453062.0156, 4539763.4873, {720.0, 3.0, 2.0}},
    };
    for (const auto& [ulLayer, dEast, dNorth, oExpected] : CASES) {
        // Each case gives a place beside the axis as east and north and expects its chainage,
        // offset and height. For example, the first lies 3.5 m off the road's axis at 150 m, where
        // the axis is 18.109 m high.
        const PlaceC oPlace = Locate(Layer(ulLayer).GetCentreline(), dEast, dNorth);
        EXPECT_NEAR(oPlace.dChainage, oExpected.dChainage, 0.0002);
        EXPECT_NEAR(oPlace.dOffset, oExpected.dOffset, 0.0002);
        EXPECT_NEAR(oPlace.dHeight, oExpected.dHeight, 0.0005);
    }
}

TEST_F(ReferenceDesignTest, DesignsCutToMillimetresLoseNothing)
{
    if (!HasRailLine())
        GTEST_SKIP() << "Needs " << TST::FindMissingReference({"rail-line/alignment.xml"});
    for (const char* szFile : {"road-m3/centreline.xml", "rail-line/alignment.xml"}) {
        std::string strText = *CPI::ReadFile(TST::GetReferencePath(szFile));
        // Cuts the decimals of each number to three without rounding: in "21530314.8639" the
        // digits end five places after the point's position i, so one character is erased and
        // ".863" stays. A value can thus lose almost a millimetre, and neighbouring elements no
        // longer meet exactly.
        for (std::size_t i = strText.find('.'); i != std::string::npos; i = strText.find('.', i + 1)) {
            const std::size_t ulEnd = strText.find_first_not_of("0123456789", i + 1);
            if (ulEnd > i + 4)
                strText.erase(i + 4, ulEnd - i - 4);
        }
        const auto poConverter = CreateConverter();
        // Built by hand rather than through Convert, because the tolerances have to be set before
        // the run.
        poConverter->SetInputFile(m_oFolder.Put("cut.xml", strText));
        poConverter->SetTargetJob(m_oJob);
        // Both tolerances are a millimetre, about what the cut can move a coordinate by. The log
        // must then speak of no gap, nothing left out and no stated value that disagrees.
        poConverter->SetTolerances(0.001, 0.001);
        ASSERT_TRUE(poConverter->RunConversion());
        EXPECT_THAT(Log(), testing::Not(testing::ContainsRegex("left out|gap|stated")));
    }
    // The same places as in the test above, now within 5 mm, as the small losses of many elements
    // add up along the axis.
    EXPECT_NEAR(Locate(Layer(0).GetCentreline(), 21530933.5950, 6783057.8058).dChainage, 900.0, 0.005);
    EXPECT_NEAR(Locate(Layer(1).GetCentreline(), 453062.0156, 4539763.4873).dChainage, 720.0, 0.005);
}

TEST_F(ReferenceDesignTest, SurfaceAndLightingColumnsConvert)
{
    ASSERT_TRUE(Convert(TST::GetReferencePath("road-m3/surface.xml"), ConverterI::CK_Terrain));
    const auto spModel =
        ODM::SelectFeatures(m_oJob, {.eRole = ODM::FR_TerrainModel}).GetFirst().GetGeometry<GMP::TerrainModelC>();
    EXPECT_EQ(spModel->GetTriangleCount(), 11959u);
    EXPECT_NEAR(spModel->GetHeight(21530797.751, 6783037.395), 19.369, 0.0005);
    EXPECT_NEAR(spModel->GetHeight(21530405.469, 6782766.318), 17.345, 0.0005);
    EXPECT_THAT(Log(), HasSubstr("its Breaklines (1) are not converted."));
    // The breaklines are the one thing to report; any other warning would mean that part of the
    // surface went missing.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 1) << Log();

    ASSERT_TRUE(Convert(TST::GetReferencePath("road-m3/lighting-columns.xml"), ConverterI::CK_PointsAndLines));
    EXPECT_EQ(ODM::SelectPoints(m_oJob).GetCount(), 37u);
    // Compared exactly: in metres the file's numbers must arrive unchanged, with east and north in
    // their proper places.
    EXPECT_EQ(ODM::FindPoint(m_oJob, "3036").GetPosition(),
              SDI::PositionC::FromEastNorth(21530666.426, 6783020.064, 17.4));
}

TEST_F(ConverterTest, ForeignPlanKeepsItsChainagesAroundWhatIsLeftOut)
{
    ASSERT_TRUE(Convert(Fixture("foreign-road.xml"), ConverterI::CK_Road));
    EXPECT_THAT(Members(Layer(0)), ElementsAre("A:4"));
    const ODM::DbStationingC oStationing = *ODM::GetStationing(Line("A"));
    // The spiral that is left out splits the line into two parts. The second must begin at its own
    // chainage, 150, and not where the first one ended; it is compared with a small margin as it
    // is computed.
    EXPECT_THAT(oStationing.adPartStations, ElementsAre(-100.0, testing::DoubleNear(150.0, 1e-9)));
    EXPECT_EQ(oStationing.nStartStation, ODM::ToStation(-100.0)); // where the first part begins
    // Stations are whole numbers of tenths of a millimetre, so the first equation leads from 50 m
    // to 1000 m. The second counts the first jump of 950 m in: an internal chainage of 250 stands
    // as 1200, from where it leads to 2000.
    EXPECT_THAT(oStationing.aoEquations, ElementsAre(ODM::DbStationEquationC{10'000'000, 500'000, 1},
                                                     ODM::DbStationEquationC{20'000'000, 12'000'000, 2}));
    // Halfway along the clothoid, by its series; then the irregular line, and half of the three-quarter circle.
    EXPECT_NEAR(Locate(Line("A"), 149.991320, 0.695358).dChainage, 50.0, 1e-5);
    EXPECT_NEAR(Locate(Line("A"), 149.991320, 0.695358).dOffset, 0.0, 1e-5);
    EXPECT_NEAR(Locate(Line("A"), 351.0, 45.0).dChainage, 275.0, 1e-6);
    // Three quarters of a circle of radius 10 are 15 PI long; the place lies opposite the middle
    // of it, 7.5 PI beyond its start at 300.
    EXPECT_NEAR(Locate(Line("A"), 368.0, 78.0).dChainage, 300.0 + 7.5 * PI, 1e-6);
    for (const char* szNamed : {"Spiral at 100.000 is left out", "\"sinusoid\"", "Cant", "\"Variant\" is left out"})
        EXPECT_THAT(Log(), HasSubstr(szNamed));
    EXPECT_EQ(m_poConverter->GetWarningCount(), 3) << Log();
}

TEST_F(ConverterTest, AnAlignmentWhoseStartIsNoNumberIsLeftOutAndNamed)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"inf", "is not a number"},
        {"-inf", "is not a number"},
        {"nan", "is not a number"},
        {"abc", "is not a number"},
        {"12,5", "is not a number"},
        {"1e308", "is a number out of range"},
        {"1e15", "is a number out of range"},
        {"-2e11", "is a number out of range"},
        {"1e11", "is a number out of range"},
        {"", "is not a number"},
        {" ", "is not a number"},
    };
    // The texts cover both ways of failing: those that are no plain number, among them infinities,
    // a NaN and a decimal comma, and those that are numbers but too large, with 1e11 itself
    // already out.
    for (const auto& [szStart, szWhy] : CASES) {
        const StringC strPath =
            m_oFolder.Put("start.xml", UTL::Format(R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Alignments>
<Alignment name="Bad" staStart="%s"><CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom></Alignment>
<Alignment name="Good" staStart="1000"><CoordGeom><Line staStart="x"><Start>0 10</Start><End>100 10</End></Line>
<Line staStart=""><Start>100 10</Start><End>200 10</End></Line></CoordGeom></Alignment></Alignments></LandXML>)",
                                                   szStart)
                                           .Utf8());
        // A new job for each text, so that a line "Good" from the round before cannot satisfy the
        // checks.
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({"Start " + StringC(szStart), ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(strPath, ConverterI::CK_Road)) << szStart;
        EXPECT_FALSE(Line("Bad")) << szStart;
        // The second alignment shows that the failure stays with the first. Its own start is good,
        // while the starts of its two elements are not, and those are merely counted on from 1000.
        EXPECT_EQ(GetStart(Line("Good")), 1000.0);
        // The log quotes the value without the blanks around it, so the text made of one blank is
        // reported as an empty one.
        EXPECT_THAT(Log(), HasSubstr(UTL::Format("Alignment \"Bad\": its staStart \"%s\" %s, so it is left out.",
                                                 StringC(szStart).Trimmed(), szWhy)
                                         .Utf8()));
        EXPECT_THAT(Log(), HasSubstr("the Line's staStart \"x\" is not a number; its chainage is counted on."));
        EXPECT_THAT(Log(), HasSubstr("the Line's staStart \"\" is not a number; its chainage is counted on."));
        // One warning for the alignment and one for each of the two elements of the other.
        EXPECT_EQ(m_poConverter->GetWarningCount(), 3) << Log();
    }
}

TEST_F(ConverterTest, WhatAnAlignmentLacksIsNamedAndTheRestKept)
{
    // An alignment without a name; two equations left out; a spiral without radii that is straight, and one that is
    // not.
    const StringC strPath = m_oFolder.Put("lacks.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units>
<Alignments><Alignment staStart="0">
<StaEquation staInternal="50" staAhead="1000" staIncrement="decreasing"/><StaEquation staInternal="80"/>
<StaEquation staInternal="150" staAhead="500"/>
<CoordGeom><Spiral length="100"><Start>0 0</Start><End>100 0</End></Spiral>
<Spiral length="150"><Start>100 0</Start><End>200 0</End></Spiral></CoordGeom></Alignment>
<Alignment staStart="0"><CoordGeom><Line><Start>0 10</Start><End>100 10</End></Line></CoordGeom></Alignment>
</Alignments></LandXML>)");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_Road)) << Log();
    // An alignment without a name gets one from its number. Its first spiral has no radii, but its
    // ends lie 100 m apart and its length is 100, so it can be stored as a straight.
    ASSERT_TRUE(Line("Alignment 1"));
    // A second alignment without a name is no repeat of the first.
    ASSERT_TRUE(Line("Alignment 2")) << Log();
    // The second alignment lies at east 10; finding it there shows that its own geometry was
    // stored, not the first one's again.
    EXPECT_NEAR(Locate(Line("Alignment 2"), 10, 50).dOffset, 0.0, 1e-9);
    // Of the three equations, one has decreasing chainages and one lacks the chainage ahead. The
    // third is stored as number 1 with its internal 150 m unchanged, as equations that are left
    // out add no jump.
    EXPECT_THAT(ODM::GetStationing(Line("Alignment 1"))->aoEquations,
                ElementsAre(ODM::DbStationEquationC{5'000'000, 1'500'000, 1}));
    EXPECT_NEAR(Locate(Line("Alignment 1"), 0, 50).dChainage, 50.0, 1e-9);
    // Without a profile it has no height anywhere, rather than one of 0.
    EXPECT_TRUE(IsUndefined(Locate(Line("Alignment 1"), 0, 50).dHeight));
    EXPECT_TRUE(IsUndefined(GetHeight(Line("Alignment 1"), 50.0)));
    // The second spiral states a length of 150 between points 100 m apart, so it cannot be a
    // straight and has no radius to be built from.
    EXPECT_THAT(Log(), HasSubstr("the Spiral at 100.000 is left out: it has no radius."));
    // The warnings name it as it is stored.
    for (const char* szSubject : {"Alignment \"Alignment 1\": a station equation is left out",
                                  "Alignment \"Alignment 1\": the Spiral at 100.000"})
        EXPECT_THAT(Log(), HasSubstr(szSubject));
    // An empty pair of quotes would mean that a message used the missing name instead of the one
    // made for it.
    EXPECT_THAT(Log(), testing::Not(HasSubstr("\"\"")));
    // Two equations and one spiral; making up a name is not counted as a warning.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 3) << Log();
}

TEST_F(ConverterTest, ProfileAndEquationsFollowTheirGradesAndTheFileUnit)
{
    // The same road in feet is the metric one scaled: every length of the profile and every equation's chainage.
    constexpr double FOOT = 0.3048;
    // Of two units of length, the first counts.
    const std::tuple<const char*, const char*, double> UNITS[] = {
        {"Metres", "<x:Metric linearUnit=\"meter\"/>", 1.0},
        {"Feet", "<x:Imperial linearUnit=\"foot\"/>", FOOT},
        {"Feet first", "<x:Imperial linearUnit=\"foot\"/><x:Metric linearUnit=\"meter\"/>", FOOT}};
    // Each unit gets a job of its own, and each expected length below is multiplied by dScale, so
    // a length that the converter forgets to scale shows up in the rounds in feet.
    for (const auto& [szJob, szUnit, dScale] : UNITS) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szJob, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(
            Convert(Edited("foreign-road.xml", "<x:Metric linearUnit=\"meter\"/>", szUnit), ConverterI::CK_Road));
        // The unsymmetrical parabola passes 20 * 60 * 0.04 / 160 below its PVI; the circle is a sag despite its sign.
        const std::pair<double, double> HEIGHTS[] = {{-95, UNDEFINED}, {-60, 10.6},      {0, 11.5},   {30, 11.125},
                                                     {200, 7.99998},   {250, UNDEFINED}, {270, 20.5}, {290, UNDEFINED}};
        // The matcher takes two NaN values as equal, and UNDEFINED stays what it is when scaled. A
        // place expected without a height therefore fails if it has one. In the parabola's
        // numbers, 20 and 60 are its two lengths, 0.04 is the change of grade and 160 is twice the
        // whole length, which gives 0.3 m.
        for (const auto& [dChainage, dHeight] : HEIGHTS)
            EXPECT_THAT(GetHeight(Line("A"), dChainage * dScale),
                        testing::NanSensitiveDoubleNear(dHeight * dScale, 1e-5))
                << szUnit << dChainage;
        // On the clothoid, and 8 sqrt(2) from the centre of the three-quarter circle of radius 10: radii are lengths.
        const std::tuple<double, double, double, double> PLACES[] = {
            {149.991320, 0.695358, 50.0, 0.0}, {368.0, 78.0, 300.0 + 7.5 * PI, 10.0 - 8.0 * std::sqrt(2.0)}};
        for (const auto& [dEast, dNorth, dChainage, dOffset] : PLACES) {
            const PlaceC oPlace = Locate(Line("A"), dEast * dScale, dNorth * dScale);
            EXPECT_NEAR(oPlace.dChainage, dChainage * dScale, 1e-5) << szUnit << dChainage;
            EXPECT_NEAR(oPlace.dOffset, dOffset * dScale, 1e-5) << szUnit << dChainage;
        }
        // Stations are rounded after the scaling: 50 ft are 15.24 m and are stored as 152400.
        EXPECT_THAT(
            ODM::GetStationing(Line("A"))->aoEquations,
            ElementsAre(ODM::DbStationEquationC{ODM::ToStation(1000 * dScale), ODM::ToStation(50 * dScale), 1},
                        ODM::DbStationEquationC{ODM::ToStation(2000 * dScale), ODM::ToStation(1200 * dScale), 2}))
            << szUnit;
    }
    // A third equation counts its internal chainage on by both jumps before it: 260 + 950 + 800.
    m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"Three", ODM::DbJobC::JSK_Corvane_Road}));
    // The added equation is written first in the file but has the largest internal chainage, so it
    // must end up third. An order taken from the file would give it number 1 and miss both jumps.
    ASSERT_TRUE(
        Convert(Edited("foreign-road.xml", "<x:StaEquation staInternal=\"50\"",
                       "<x:StaEquation staInternal=\"260\" staAhead=\"3000\"/><x:StaEquation staInternal=\"50\""),
                ConverterI::CK_Road));
    EXPECT_EQ(ODM::GetStationing(Line("A"))->aoEquations.at(2),
              (ODM::DbStationEquationC{ODM::ToStation(3000), ODM::ToStation(2010), 3}));
}

TEST_F(ConverterTest, AVerticalCurveThatDoesNotFitLeavesAGapAndIsNamed)
{
    ASSERT_TRUE(Convert(Edited("foreign-road.xml", "radius=\"-1000\"", "radius=\"3000\""), ConverterI::CK_Road));
    // The grade before the curve keeps its height, so the gap is confined to the neighbourhood of
    // the curve that does not fit.
    EXPECT_NEAR(GetHeight(Line("A"), 130.0), 9.2, 1e-9);
    EXPECT_TRUE(IsUndefined(GetHeight(Line("A"), 200.0)));
    EXPECT_THAT(Log(), HasSubstr("vertical curve at 200.000 is left out"));
}

TEST_F(ConverterTest, AVerticalCurveThatOverlapsTheVertexBeforeIsLeftOut)
{
    // The parabola at 150 would begin at 90, before the vertex at 100.
    ASSERT_TRUE(ConvertProfile(
        "overlap", R"(<PVI>0 10</PVI><PVI>100 12</PVI><ParaCurve length="120">150 13</ParaCurve><PVI>300 10</PVI>)"));
    EXPECT_THAT(Log(), HasSubstr("the vertical curve at 150.000 is left out: it overlaps its neighbour."));
    // Halfway between 10 at 0 and 12 at 100. The profile is kept up to the last vertex before the
    // overlap and has no height where the curve was to be.
    EXPECT_NEAR(GetHeight(Line("A"), 50.0), 11.0, 1e-9);
    EXPECT_TRUE(IsUndefined(GetHeight(Line("A"), 150.0)));
}

TEST_F(ConverterTest, AVerticalCurveAtTheChainageOfTheVertexBeforeTakesItsPlaceWithItsOwnHeight)
{
    // 0.8 mm above the PVI at 100, too little for a step: the grades run through 12.0008, halfway at 50 and 150.
    ASSERT_TRUE(ConvertProfile(
        "twice", R"(<PVI>0 10</PVI><PVI>100 12</PVI><ParaCurve length="40">100 12.0008</ParaCurve><PVI>200 14</PVI>)"));
    // The parabola of 40 m reaches from 80 to 120, so 50 and 150 lie on the straight grades and
    // show the height of the vertex itself: (10 + 12.0008) / 2 = 11.0004.
    EXPECT_NEAR(GetHeight(Line("A"), 50.0), 11.0004, 1e-7);
    EXPECT_NEAR(GetHeight(Line("A"), 150.0), 13.0004, 1e-7);
}

TEST_F(ConverterTest, AProfileVertexOutOfOrderIsJudgedByTheProfileTolerance)
{
    // The third vertex lies 8 mm behind the second: beyond a profile tolerance of 5 mm (the least), within one of 10.
    const std::tuple<double, double, bool> CASES[] = {{0.01, 0.001, true}, {0.001, 0.01, false}};
    // The two tolerances are exchanged between the cases, so the outcome shows which of them
    // decides. With a profile tolerance of 1 mm the least of 5 mm applies and the 8 mm are
    // reported, although the plan tolerance of 10 mm would let them pass.
    for (const auto& [dPlan, dProfile, bNamed] : CASES) {
        const auto poConverter = CreateConverter();
        poConverter->SetInputFile(m_oFolder.Put("order.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom><Profile><ProfAlign name="P">
<PVI>0 10</PVI><PVI>50 11</PVI><PVI>49.992 11</PVI><PVI>100 12</PVI></ProfAlign></Profile></Alignment></Alignments>
</LandXML>)"));
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({UTL::Format("Order %d", bNamed), ODM::DbJobC::JSK_Corvane_Road}));
        poConverter->SetTargetJob(m_oJob);
        poConverter->SetTolerances(dPlan, dProfile);
        ASSERT_TRUE(poConverter->RunConversion());
        // The comparison with bNamed checks both directions: the message must be there in the
        // first case and absent in the second.
        EXPECT_EQ(Log().find("the PVI \"49.992 11\" is out of order") != std::string::npos, bNamed)
            << dProfile << Log();
    }
}

TEST_F(ConverterTest, AStepInTheProfileEitherWayBeginsItsHeightsAgainAtTheSecondVertex)
{
    // Two vertices at 100: after a step down to 11 or up to 13 the grade runs to 14 at 200, halfway in between at 150.
    for (const auto& [szAfter, dHeight] : {std::pair("11", 12.5), {"13", 13.5}}) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szAfter, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(ConvertProfile(
            "step", UTL::Format("<PVI>0 10</PVI><PVI>100 12</PVI><PVI>100 %s</PVI><PVI>200 14</PVI>", szAfter).Utf8()));
        // (10 + 12) / 2 in both rounds: the step at 100 must not change the grade that leads up to
        // it.
        EXPECT_NEAR(GetHeight(Line("A"), 50.0), 11.0, 1e-9) << szAfter;
        // The heights after the step start from the second vertex: (11 + 14) / 2 = 12.5 and (13 +
        // 14) / 2 = 13.5. Starting from the first one would give 13 both times.
        EXPECT_NEAR(GetHeight(Line("A"), 150.0), dHeight, 1e-9) << szAfter;
    }
}

TEST_F(ConverterTest, AnArcShorterOrLongerThanItsStatedLengthIsLeftOut)
{
    // Clockwise, the points give a quarter of the circle of radius 10; anticlockwise, three quarters. The rotation is
    // read without case.
    const std::tuple<const char*, const char*, bool> CASES[] = {
        {"cw", "47.12389", false},  {"ccw", "47.12389", true}, {"cw", "15.70796", true},
        {"ccw", "15.70796", false}, {"CW", "15.70796", true},
    };
    int nJob = 0;
    // The arc runs from west of its centre to north of it. Clockwise that is 5 PI = 15.70796 m,
    // anticlockwise 15 PI = 47.12389 m, and a stated length is accepted only with the rotation it
    // belongs to.
    for (const auto& [szRotation, szLength, bKept] : CASES) {
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({UTL::Format("Arc %d", ++nJob), ODM::DbJobC::JSK_Corvane_Road}));
        // The straight before the curve is there so that the alignment still has something to
        // store when the curve is left out; a file without any usable alignment makes the
        // conversion fail.
        ASSERT_TRUE(
            Convert(m_oFolder.Put("arc.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>-10 0</Start><End>0 0</End></Line><Curve rot="%s" length="%s"><Start>0 0</Start><Center>0 10</Center><End>10 10</End></Curve>
</CoordGeom></Alignment></Alignments></LandXML>)",
                                                         szRotation, szLength)
                                                 .Utf8()),
                    ConverterI::CK_Road))
            << szRotation << szLength;
        EXPECT_EQ(Log().find("its length does not fit its points") == std::string::npos, bKept)
            << szRotation << szLength << Log();
    }
}

TEST_F(ConverterTest, ALineLongerOrShorterByItsPointsThanStatedIsNamed)
{
    // Half a metre too much and half a metre too little must both be reported, while 5 mm pass
    // under the tolerances used when none are set.
    for (const auto& [szLength, bNamed] : {std::pair("100.5", true), {"99.5", true}, {"100.005", false}}) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szLength, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(
            Convert(m_oFolder.Put("line.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line length="%s"><Start>0 0</Start><End>0 100</End></Line></CoordGeom></Alignment></Alignments>
</LandXML>)",
                                                          szLength)
                                                  .Utf8()),
                    ConverterI::CK_Road));
        // The message gives the length by the points in the log's own form with three decimals,
        // but quotes the stated one as the file writes it.
        EXPECT_EQ(Log().find(UTL::Format("the Line at 0.000 is 100.000 long by its points, not %s", szLength).Utf8()) !=
                      std::string::npos,
                  bNamed)
            << szLength << Log();
    }
}

TEST_F(ConverterTest, AnAlignmentWithoutItsStartBeginsWhereItsFirstElementSays)
{
    // An alignment that states its start keeps it, whatever its first element says.
    const std::tuple<const char*, double> CASES[] = {{"", 1000.0}, {"staStart=\"100\"", 100.0}};
    // The first case has no staStart on the alignment, so the 1000 of its first element counts. In
    // the second case the alignment's own 100 wins over it.
    for (const auto& [szStart, dStart] : CASES) {
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({*szStart ? "Own" : "First", ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(m_oFolder.Put("first.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" %s>
<CoordGeom><Line staStart="1000"><Start>0 0</Start><End>0 100</End></Line></CoordGeom></Alignment>
</Alignments></LandXML>)",
                                                                   szStart)
                                                           .Utf8()),
                            ConverterI::CK_Road));
        EXPECT_EQ(GetStart(Line("A")), dStart) << szStart;
        // The line runs east from the origin, so the place at east 40 lies 40 m after the start,
        // whichever start was taken.
        EXPECT_NEAR(Locate(Line("A"), 40.0, 0.0).dChainage, dStart + 40.0, 1e-9) << szStart;
    }
}

TEST_F(ConverterTest, APartStatedToBeginBeforeTheChainageReachedIsCountedOn)
{
    // The first part runs east to 100; the second, stated to begin at 50, joins it or begins 100 further east. Within
    // one CoordGeom, an element that joins its neighbour is counted on from it, even if it states a later chainage.
    const std::tuple<const char*, const char*, const char*, std::vector<double>, double, bool> CASES[] = {
        {"</CoordGeom><CoordGeom>", "50", "0 100", {0.0}, 250.0, false},
        {"</CoordGeom><CoordGeom>", "50", "0 200", {0.0, 100.0}, 150.0, true},
        {"", "150", "0 100", {0.0}, 250.0, false}};
    for (const auto& [szBetween, szStated, szStart, adParts, dChainage, bNamed] : CASES) {
        // The name of the job is made of the values that tell the cases apart, as two of them
        // share a chainage and two share a start.
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local)
                .Create({UTL::Format("%s %s %d", szStated, szStart, *szBetween != 0), ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(
            Convert(m_oFolder.Put("parts.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line>%s
<Line staStart="%s"><Start>%s</Start><End>0 300</End></Line></CoordGeom></Alignment></Alignments>
</LandXML>)",
                                                           szBetween, szStated, szStart)
                                                   .Utf8()),
                    ConverterI::CK_Road));
        // A part that joins the one before adds no entry here. In the second case the line begins
        // again at east 200, so a second part is stored, and it begins at 100, where the first one
        // ended, instead of the stated 50.
        EXPECT_THAT(ODM::GetStationing(Line("A"))->adPartStations, testing::ElementsAreArray(adParts)) << szStart;
        // At east 250 the joined line has run 250 m. With the gap, it has run 100 m in the first
        // part and 50 m in the second, which makes 150.
        EXPECT_NEAR(Locate(Line("A"), 250.0, 0.0).dChainage, dChainage, 1e-9) << szStart;
        EXPECT_EQ(Log().find("the part stated to begin at 50.000 is counted on from 100.000.") != std::string::npos,
                  bNamed)
            << szStart << Log();
    }
}

TEST_F(ConverterTest, SectionsGiveLayersOfLinesThatFollowPlanAndProfile)
{
    ASSERT_TRUE(Convert(Fixture("road-with-sections.xml"), ConverterI::CK_Road));
    EXPECT_EQ(m_poConverter->GetWarningCount(), 0) << Log();
    // The seven lines are the axis, the four other lines of the first layer and the two of the
    // second; the axis stands in both layers but is counted once.
    EXPECT_THAT(Log(), HasSubstr("Stringlines 7, layers 2, points 0, lines 0, areas 0, terrain models 0"));
    EXPECT_THAT(m_anEvents, ElementsAre(1, 2, 2, 2, 2, 4));
    EXPECT_EQ(m_nAnnounced, 3);
    EXPECT_EQ(Layer(0).GetName(), "Top");
    // The axis comes first, then the lines from left to right. In the second layer the sections
    // carry no names, so the lines are called after their side and their number from the centre.
    EXPECT_THAT(Members(Layer(0)), ElementsAre("Main:12", "Left:0", "Crown:0", "Right:0", "Ditch:0"));
    EXPECT_THAT(Members(Layer(1)), ElementsAre("Main:12", "L1:0", "R1:0"));

    // Name, offset at the start and after 200 m, and height against the axis at the start and
    // after 200 m. The ditch, for example, moves out from 4 to 8 m while it sinks from 0.1 to 1 m
    // below the axis.
    const std::tuple<const char*, double, double, double, double> LINES[] = {
        {"Left", -4, -4, -0.1, -0.1}, {"Right", 4, 6, -0.1, -0.3}, {"Ditch", 4, 8, -0.1, -1.0}, {"L1", -5, -5, -1, -1}};
    for (const auto& [szName, dOffset0, dOffset1, dRise0, dRise1] : LINES) {
        for (double dRun = 0.5; dRun < 200.0; dRun += 7.0) {
            const double dOffset = std::lerp(dOffset0, dOffset1, dRun / 200.0);
            // The axis runs 100 m straight and then turns left on a radius of 100, so each metre
            // beyond the straight adds 0.01 radian. A line to the right has the larger radius, 100
            // + dOffset.
            const double dAngle = std::max(dRun - 100.0, 0.0) / 100.0;
            // The length covered within the parabola, which reaches from 60 to 140. The grade of
            // 0.02 before it turns into -0.02 after it. At 100 the covered length is 40, so the
            // height is 50 + 2 - 0.04 * 1600 / 160 = 51.6.
            const double dInCurve = std::clamp(dRun - 60.0, 0.0, 80.0);
            const double dAxisHeight =
                50.0 + 0.02 * dRun - 0.04 * (dInCurve * dInCurve / 160.0 + std::max(dRun - 140.0, 0.0));
            // The point is computed from the layout and the line is then searched for it, so the
            // two checks below test the plan and the height separately.
            const PlaceC oPlace = Locate(Line(szName), std::min(dRun, 100.0) + (100.0 + dOffset) * std::sin(dAngle),
                                         100.0 - (100.0 + dOffset) * std::cos(dAngle));
            EXPECT_NEAR(oPlace.dOffset, 0.0, 0.0001) << szName << dRun;
            EXPECT_NEAR(oPlace.dHeight, dAxisHeight + std::lerp(dRise0, dRise1, dRun / 200.0), 0.0001)
                << szName << dRun;
        }
    }
    // An angle of 1.25 is 225 m along the axis, beyond the step at 200 where the line moves from 4
    // to 5 m left, hence the radius of 95. The axis is there 50 + 4.5 - 0.04 * (40 + 85) = 49.5 m
    // high, and the line lies 0.1 m lower.
    const PlaceC oAfterStep = Locate(Line("Left"), 100.0 + 95.0 * std::sin(1.25), 100.0 - 95.0 * std::cos(1.25));
    EXPECT_NEAR(oAfterStep.dOffset, 0.0, 1e-5);
    EXPECT_NEAR(oAfterStep.dHeight, 49.4, 0.0001);
}

TEST_F(ConverterTest, SectionsInFeetFindTheirVertexNamesAtTheirChainages)
{
    constexpr double FOOT = 0.3048;
    ASSERT_TRUE(
        Convert(Edited("road-with-sections.xml", "<Metric linearUnit=\"meter\" />", "<Imperial linearUnit=\"foot\" />"),
                ConverterI::CK_Road));
    // An assertion, as the lines are fetched by name below. The names stand in another part of the
    // file than the sections and are matched by chainage, so both sides must be scaled alike.
    ASSERT_THAT(Members(Layer(0)), ElementsAre("Main:12", "Left:0", "Crown:0", "Right:0", "Ditch:0"));
    const PlaceC oAfterStep =
        Locate(Line("Left"), (100.0 + 95.0 * std::sin(1.25)) * FOOT, (100.0 - 95.0 * std::cos(1.25)) * FOOT);
    EXPECT_NEAR(oAfterStep.dOffset, 0.0, 1e-5);
    EXPECT_NEAR(oAfterStep.dHeight, 49.4 * FOOT, 0.0001);
    // At the PVI of the parabola of 80 ft, 0.04 * 80 / 8 ft below it.
    EXPECT_NEAR(GetHeight(Line("Main"), 1100.0 * FOOT), 51.6 * FOOT, 1e-6);
}

TEST_F(ConverterTest, ATwinInTheMakersBlockIsFoundOnEitherSideOfItsChainage)
{
    // The first text is the one the fixture already holds, a twentieth of a millimetre beyond
    // 1200; the second lies as far before it. A match made by cutting or rounding to one side
    // would lose the names in one of the two.
    for (const char* szTwin : {"1200.00005", "1199.99995"}) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szTwin, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(Edited("road-with-sections.xml", "1200.00005", szTwin), ConverterI::CK_Road));
        EXPECT_THAT(Members(Layer(0)), ElementsAre("Main:12", "Left:0", "Crown:0", "Right:0", "Ditch:0")) << szTwin;
    }
}

TEST_F(ConverterTest, ALineMissingFromASectionGoesOnAtItsOwnHeightsAfterTheGap)
{
    // The kerb is missing at 20 and steps at 40, up from 0 and down from 1000, so its line has three paths; the axis
    // has no profile, so the heights are the sections'. The path after the step begins a millimetre on, which keeps
    // its heights apart, also on an alignment that begins beyond 0.
    for (const auto& [nStart, dStepTo] : {std::pair(0, 9.0), {1000, 4.0}}) {
        // Builds one section with three vertices at -2, 0 and 3 m, of which the last has the
        // height given. At 20 the third vertex is called Verge, so the kerb is absent there
        // although a vertex stands at the same offset.
        const auto Section = [nStart](int nStation, const char* szNames, double dKerb) {
            return UTL::Format(R"(<CrossSect sta="%d"><CrossSectSurf name="S"><PntList2D>-2 0 0 0 3 %.1f</PntList2D>
<Feature code="KVX Vertex Name">%s</Feature></CrossSectSurf></CrossSect>)",
                               nStart + nStation, dKerb, szNames)
                .Utf8();
        };
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({UTL::Format("Gap %d", nStart), ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(
            m_oFolder.Put("gap.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" staStart="%d"><CoordGeom>
<Line><Start>0 0</Start><End>50 0</End></Line></CoordGeom><CrossSects>)",
                                                 nStart)
                                             .Utf8() +
                                         Section(0, "Edge,Crown,Kerb", 1.0) + Section(10, "Edge,Crown,Kerb", 2.0) +
                                         Section(20, "Edge,Crown,Verge", 0.0) + Section(30, "Edge,Crown,Kerb", 5.0) +
                                         Section(40, "Edge,Crown,Kerb", 7.0) + Section(40, "Edge,Crown,Kerb", dStepTo) +
                                         Section(50, "Edge,Crown,Kerb", 10.0) +
                                         "</CrossSects></Alignment></Alignments></LandXML>"),
            ConverterI::CK_Road));
        // The first path covers 0 to 10, the second 30 to 40, and the third begins a millimetre
        // after the step. Without that millimetre two paths would share a chainage and a height
        // asked for at 40 would be ambiguous.
        EXPECT_THAT(ODM::GetStationing(Line("Kerb"))->adPartStations,
                    ElementsAre(nStart, nStart + 30.0, testing::DoubleNear(nStart + 40.001, 0.0002)));
        // Beyond the step the heights lag their chainages by that millimetre.
        const auto AfterStep = [dStepTo](double dChainage) {
            // For a step to 9 this gives 9 + 4.999 * 0.1 = 9.4999 at 45, where an unmoved path
            // would have 9.5. The tolerance of 1e-6 tells the two apart.
            return dStepTo + (dChainage - 40.001) * (10.0 - dStepTo) / 10.0;
        };
        // The heights come from the kerb's own neighbours on each side: 1.5 between 1 and 2 at 5,
        // and 6 between 5 and 7 at 35. The second height at 40 is the one from which the last path
        // sets out.
        for (const auto& [dChainage, dHeight] : {std::pair(5.0, 1.5),
                                                 {30.0, 5.0},
                                                 {35.0, 6.0},
                                                 {39.0, 6.8},
                                                 {45.0, AfterStep(45.0)},
                                                 {50.0, AfterStep(50.0)}})
            EXPECT_NEAR(GetHeight(Line("Kerb"), nStart + dChainage), dHeight, 1e-6) << nStart << " " << dChainage;
    }
}

TEST_F(ConverterTest, ALineBesideACircularCrestFollowsItsCircleAndNoParabola)
{
    // Grades of 1 in 5 up to 20 at 50 and down again, joined by a circle of radius 100 whose centre lies
    // 100 sqrt(1.04) below the vertex; the line 3 m right keeps the axis's height.
    std::string strSections;
    // Two equal sections at the ends suffice: whatever bends between them comes from the profile.
    for (const int nStation : {0, 100})
        strSections += UTL::Format(R"(<CrossSect sta="%d"><CrossSectSurf name="S"><PntList2D>-2 10 3 10</PntList2D>
</CrossSectSurf></CrossSect>)",
                                   nStation)
                           .Utf8();
    ASSERT_TRUE(
        Convert(m_oFolder.Put("crest.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom><Profile><ProfAlign name="P">
<PVI>0 10</PVI><CircCurve radius="100">50 20</CircCurve><PVI>100 10</PVI></ProfAlign></Profile><CrossSects>)" +
                                               strSections + "</CrossSects></Alignment></Alignments></LandXML>"),
                ConverterI::CK_Road));
    // The grades are 0.2 up and down, so the centre lies 100 * sqrt(1 + 0.04) = 101.98 below the
    // vertex, at -81.98. The crest is then 18.02 high, almost 2 m below the vertex.
    const double dCentre = 20.0 - 100.0 * std::sqrt(1.04);
    // The circle touches the grades 19.6 m on either side of 50, at about 30.4 and 69.6, so the
    // places from 32 to 68 all lie on it.
    for (double dChainage = 32.0; dChainage < 69.0; dChainage += 3.0) {
        const double dHeight = dCentre + std::sqrt(100.0 * 100.0 - (dChainage - 50.0) * (dChainage - 50.0));
        // The axis runs east, so a line to its right lies at a northing of -3.
        EXPECT_NEAR(Locate(Line("R1"), dChainage, -3.0).dHeight, dHeight, 0.0001) << dChainage;
    }
}

TEST_F(ConverterTest, SectionsAcrossAGapInThePlanFollowEachPartAtItsOwnChainages)
{
    // The plan runs east from 0 to 30, and from 50 to 80 at the chainages 100 to 130; the line 3 m right of it ends
    // its first part square across from the end of the axis's.
    std::string strSections;
    // Two sections for each part. None of them stands at 30, 50 or 80, so the line has to be
    // carried on to the ends of the parts.
    for (const int nStation : {0, 20, 100, 120})
        strSections += UTL::Format(R"(<CrossSect sta="%d"><CrossSectSurf name="S"><PntList2D>-2 0 3 0</PntList2D>
</CrossSectSurf></CrossSect>)",
                                   nStation)
                           .Utf8();
    ASSERT_TRUE(
        Convert(m_oFolder.Put("parts.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>0 30</End></Line></CoordGeom>
<CoordGeom><Line staStart="100"><Start>0 50</Start><End>0 80</End></Line></CoordGeom><CrossSects>)" +
                                               strSections + "</CrossSects></Alignment></Alignments></LandXML>"),
                ConverterI::CK_Road));
    ASSERT_THAT(Members(Layer(0)), ElementsAre("A:12", "L1:0", "R1:0"));
    EXPECT_THAT(ODM::GetStationing(Line("R1"))->adPartStations, ElementsAre(0.0, 100.0));
    const auto spRight = Line("R1").GetGeometry<GMP::PolycurveC>();
    ASSERT_EQ(spRight->GetPathCount(), 2u);
    // The first path goes on beyond the last section at 20 to the end of the part at 30, still 3 m
    // off the axis.
    EXPECT_NEAR(spRight->GetPath(0)->GetToPoint().GetClosestDistance(GMP::Point3DC(30.0, -3.0)), 0.0, 1e-9);
    const PlaceC oPlace = Locate(Line("R1"), 60.0, -3.0);
    // East 60 is 10 m into the second part, which begins at 100. Counting the 30 m of the first
    // part on would give 40 instead.
    EXPECT_NEAR(oPlace.dChainage, 110.0, 1e-9);
    EXPECT_NEAR(oPlace.dOffset, 0.0, 1e-9);
    EXPECT_THAT(Log(), testing::Not(HasSubstr("beyond the ends")));
}

TEST_F(ConverterTest, ALayerDeclaredForASurfaceKeepsTheAxisAsItsOnlyCentreline)
{
    // The sections make the layer "Top" with its axis as centreline; a declaration of that name only adds lines.
    ASSERT_TRUE(Convert(Edited("road-with-sections.xml", "</CrossSects>\n</Alignment>", R"(</CrossSects>
</Alignment>
<Alignment name="Side" staStart="0"><CoordGeom><Line><Start>20 0</Start><End>20 100</End></Line></CoordGeom>
</Alignment>
<Feature code="KVX Stringline Layers"><Feature code="KVX Stringline Layer">Side
<Property label="name" value="Top"/><Property label="centerline" value="Side"/></Feature></Feature>)"),
                        ConverterI::CK_Road));
    // "Side" is declared as the centreline of the layer, yet it gets no flags here and "Main"
    // keeps those it had, so the layer still has one axis.
    EXPECT_THAT(Members(Layer(0)), ElementsAre("Main:12", "Left:0", "Crown:0", "Right:0", "Ditch:0", "Side:0"));
}

TEST_F(ConverterTest, SectionsBeyondEitherEndOfTheAlignmentAreNamed)
{
    // The alignment runs from 0 to 30.
    const std::tuple<double, double, bool> CASES[] = {{-5.0, 30.0, true}, {0.0, 35.0, true}, {0.0, 30.0, false}};
    // A section 5 m before the start or 5 m after the end is reported. The last case has sections
    // exactly on both ends and must not be.
    for (const auto& [dFirst, dLast, bBeyond] : CASES) {
        std::string strSections;
        for (const double dStation : {dFirst, 15.0, dLast})
            strSections += UTL::Format(R"(<CrossSect sta="%g"><CrossSectSurf name="S"><PntList2D>-2 0 3 0</PntList2D>
</CrossSectSurf></CrossSect>)",
                                       dStation)
                               .Utf8();
        // The alignment ends at 30, so the section at 15 lies inside in each case and there is
        // always something to build lines from.
        ASSERT_TRUE(ConvertStraight("ends", strSections));
        EXPECT_EQ(Log().find("Surface \"S\" of \"A\": what lies beyond the ends of the alignment is left out.") !=
                      std::string::npos,
                  bBeyond)
            << dFirst << " " << dLast << Log();
    }
}

TEST_F(ConverterTest, UnnamedSectionsOfDifferentSizesJoinFromTheCentreAroundACorner)
{
    ASSERT_TRUE(Convert(m_oFolder.Put("corner.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0"><CoordGeom>
        <IrregularLine><PntList2D>0 0 0 10 10 10</PntList2D></IrregularLine></CoordGeom><CrossSects>
        <CrossSect sta="20"><CrossSectSurf name="S"><PntList2D>-3 0 -1 0 2 4</PntList2D></CrossSectSurf></CrossSect>
        <CrossSect sta="0"><CrossSectSurf name="S"><PntList2D>-1 0 2 2</PntList2D></CrossSectSurf></CrossSect>
        </CrossSects></Alignment></Alignments></LandXML>)"),
                        ConverterI::CK_Road));
    // The section at 20 is written first and has one vertex more on the left. The sections must be
    // put in order, and the vertices paired from the centre: -1 with -1 and 2 with 2. The vertex
    // at -3 becomes L2.
    EXPECT_THAT(Members(Layer(0)), ElementsAre("A:12", "L1:0", "L2:0", "R1:0"));
    EXPECT_NEAR(Line("R1").GetGeometry<GMP::PolycurveC>()->GetLength(), 24.0, 1e-9);
    EXPECT_NEAR(Line("L1").GetGeometry<GMP::PolycurveC>()->GetLength(), 18.0, 1e-9);
    // Chainages on this line count its own length. 12 of 24 m is its corner, which is also halfway
    // along the axis, so the height is halfway between 2 and 4.
    EXPECT_NEAR(GetHeight(Line("R1"), 12.0), 3.0, 1e-9);
    EXPECT_THAT(Log(), HasSubstr("joined from the centre outwards"));
}

TEST_F(ConverterTest, UnnamedSectionsOnOneSideWrittenEitherWayJoinByOffset)
{
    // Both lie right of the axis, the second written outside in: the inner line rises to 1, the outer one to 2.
    ASSERT_TRUE(Convert(m_oFolder.Put("side.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>30 0</End></Line></CoordGeom><CrossSects>
<CrossSect sta="0"><CrossSectSurf name="S"><PntList2D>2 0 10 0</PntList2D></CrossSectSurf></CrossSect>
<CrossSect sta="20"><CrossSectSurf name="S"><PntList2D>10 2 2 1</PntList2D></CrossSectSurf></CrossSect>
</CrossSects></Alignment></Alignments></LandXML>)"),
                        ConverterI::CK_Road));
    const std::tuple<double, double> LINES[] = {{2.0, 0.5}, {10.0, 1.0}};
    // The axis runs north, so a line at offset 2 or 10 passes east 2 or 10 at north 10, halfway
    // between the sections. The heights there are half of 1 and half of 2.
    for (const auto& [dOffset, dHeight] : LINES) {
        bool bFound = false;
        for (const ODM::DbLayerLineC& oMember : Layer(0).GetLines()) {
            const PlaceC oPlace = Locate(oMember.oLine, dOffset, 10.0);
            // The line is recognised by its place and not by its name. The axis fails the test as
            // it is 2 or 10 m away, and bFound catches the case that no line matches at all.
            if (std::abs(oPlace.dOffset) < 1e-9 && std::abs(oPlace.dChainage - 10.0) < 1e-9) {
                EXPECT_NEAR(oPlace.dHeight, dHeight, 1e-9) << dOffset;
                bFound = true;
            }
        }
        EXPECT_TRUE(bFound) << dOffset;
    }
}

TEST_F(ConverterTest, NamedSectionsJoinOnlyVerticesOfOneName)
{
    // The same three points each time, so the lines can differ by their names alone.
    const auto Section = [](const std::string& strStation, const std::string& strNames) {
        return "<CrossSect sta=\"" + strStation + "\"><CrossSectSurf name=\"S\"><PntList2D>-2 0 0 0 3 0</PntList2D>" +
               "<Feature code=\"KVX Vertex Name\">" + strNames + "</Feature></CrossSectSurf></CrossSect>";
    };
    ASSERT_TRUE(
        Convert(m_oFolder.Put("names.xml", "<LandXML><Alignments><Alignment name=\"A\" staStart=\"0\">"
                                           "<CoordGeom><Line><Start>0 0</Start><End>30 0</End></Line>"
                                           "</CoordGeom><CrossSects>" +
                                               Section("0", "Edge,Crown,Kerb") + Section("10", "Edge,Crown,Verge") +
                                               Section("20", "Edge,Crown,Kerb") +
                                               "</CrossSects></Alignment></Alignments></LandXML>"),
                ConverterI::CK_Road));
    // The third vertex is Kerb, Verge, Kerb. Neighbours never agree on it, and joining by position
    // would give a line that runs from a kerb to a verge and back.
    EXPECT_THAT(Members(Layer(0)), ElementsAre("A:12", "Edge:0", "Crown:0"));
    EXPECT_NEAR(Line("Edge").GetGeometry<GMP::PolycurveC>()->GetLength(), 20.0, 1e-9);
    // A line needs two sections that follow each other. Each of these vertices is alone in that
    // sense, and each must be named with its chainage.
    for (const char* szLeftOut : {"\"Kerb\" at 0.000", "\"Verge\" at 10.000", "\"Kerb\" at 20.000"})
        EXPECT_THAT(Log(), HasSubstr(std::string(szLeftOut) + " is joined to nothing"));
}

TEST_F(ConverterTest, ABranchThatTakesTheNameOfALineBesideItIsNamedSecond)
{
    // At 10 the crown also runs out to the kerb: a second "Kerb" beside the first, over the same chainages.
    ASSERT_TRUE(Convert(m_oFolder.Put("branch.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>30 0</End></Line></CoordGeom><CrossSects>
<CrossSect sta="0"><CrossSectSurf name="S"><PntList2D>-2 0 0 0 3 0</PntList2D>
<Feature code="KVX Vertex Name">Edge,Crown,Kerb</Feature></CrossSectSurf></CrossSect>
<CrossSect sta="10"><CrossSectSurf name="S"><PntList2D>-2 0 0 0 3 0</PntList2D>
<Feature code="KVX Vertex Name">Edge,Crown,Kerb</Feature><Feature code="KVX Vertex Connections">
<Feature code="KVX Vertex Interpolate">Edge,Edge,Crown,Crown,Kerb,Kerb,Crown,Kerb</Feature></Feature>
</CrossSectSurf></CrossSect></CrossSects></Alignment></Alignments></LandXML>)"),
                        ConverterI::CK_Road));
    // The connections are written as pairs, a vertex of the section before and one of this
    // section. The last pair, Crown to Kerb, adds a branch to the three plain lines. The order of
    // the lines is left open.
    EXPECT_THAT(Members(Layer(0)), testing::UnorderedElementsAre("A:12", "Edge:0", "Crown:0", "Kerb:0", "Kerb (2):0"));
    // From the crown at 0 to the kerb 3 m out and 10 m on: the square root of 100 + 9.
    EXPECT_NEAR(Line("Kerb (2)").GetGeometry<GMP::PolycurveC>()->GetLength(), std::sqrt(109.0), 1e-9);
}

TEST_F(ConverterTest, VerticesAboveEachOtherOrOfOneNameAreNumberedFromTheCentreOutwards)
{
    // A kerb face at 3 m on each side, written left to right: going out from the centre, the foot at 0 comes first.
    using LinesT = std::vector<std::pair<std::string, double>>;
    // The upper vertices differ, 0.15 on the left and 0.25 on the right, so a line given to the
    // wrong side shows. In the second case each name occurs once on either side, and side and
    // number are added to the name to keep the lines apart.
    const std::pair<const char*, LinesT> CASES[] = {
        {"", {{"L1", 0.0}, {"L2", 0.15}, {"R1", 0.0}, {"R2", 0.25}}},
        {"<Feature code=\"KVX Vertex Name\">Edge,Kerb,Crown,Kerb,Edge</Feature>",
         {{"Edge L1", 0.15}, {"Kerb L1", 0.0}, {"Kerb R1", 0.0}, {"Edge R1", 0.25}}}};
    for (const auto& [szNames, aoLines] : CASES) {
        std::string strSections;
        for (const int nStation : {0, 20})
            strSections += UTL::Format(R"(<CrossSect sta="%d"><CrossSectSurf name="S">
<PntList2D>-3 0.15 -3 0 0 0.2 3 0 3 0.25</PntList2D>%s</CrossSectSurf></CrossSect>)",
                                       nStation, szNames)
                               .Utf8();
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({*szNames ? "Named" : "Unnamed", ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(ConvertStraight("kerb", strSections));
        for (const auto& [strName, dHeight] : aoLines) {
            ASSERT_THAT(Members(Layer(0)), testing::Contains(strName + ":0")) << szNames;
            // Both sections are equal, so each line is level and its height halfway identifies the
            // vertex it was made of.
            EXPECT_NEAR(GetHeight(Line(strName.c_str()), 10.0), dHeight, 1e-9) << szNames << strName;
        }
    }
}

TEST_F(ConverterTest, ASurfaceInPiecesJoinsEachPieceByItsOwnNamesAndConnections)
{
    // The left piece is named and written outside in at 10, where both pieces give their connections; the right piece
    // has no names. Every line runs straight from 0 to 20.
    const auto Piece = [](const char* szPoints, const char* szNames, const char* szConnections) {
        // A piece writes the names and connections only when they are given, so an empty text
        // leaves out the whole element instead of writing an empty one.
        return UTL::Format(R"(<CrossSectSurf name="S"><PntList2D>%s</PntList2D>%s%s</CrossSectSurf>)", szPoints,
                           *szNames ? UTL::Format("<Feature code=\"KVX Vertex Name\">%s</Feature>", szNames) : "",
                           *szConnections ? UTL::Format(R"(<Feature code="KVX Vertex Connections">
<Feature code="KVX Vertex Interpolate">%s</Feature></Feature>)",
                                                        szConnections)
                                          : "")
            .Utf8();
    };
    // The sections at 0 and 20 give names on the left and nothing on the right. Only the section
    // at 10 says how to join, and there the left piece has its vertices in the reverse order.
    const std::string strOutside = Piece("-4 0 -2 0", "Edge,Kerb", "") + Piece("2 0 4 0", "", "");
    ASSERT_TRUE(Convert(m_oFolder.Put("pieces.xml", R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>30 0</End></Line></CoordGeom><CrossSects><CrossSect sta="0">)" +
                                                        strOutside + "</CrossSect><CrossSect sta=\"10\">" +
                                                        Piece("-2 0 -4 0", "Kerb,Edge", "Edge,Edge,Kerb,Kerb") +
                                                        Piece("2 0 4 0", "", "R1,R1,R2,R2") +
                                                        "</CrossSect><CrossSect sta=\"20\">" + strOutside +
                                                        "</CrossSect></CrossSects></Alignment></Alignments></LandXML>"),
                        ConverterI::CK_Road));
    ASSERT_THAT(Members(Layer(0)), ElementsAre("A:12", "Edge:0", "Kerb:0", "R1:0", "R2:0"));
    // A line that kept to its offset is 20 m long. Had the two vertices of a piece been exchanged
    // at 10, the line would cross over by 2 m twice and measure 2 * sqrt(104) = 20.40.
    for (const char* szName : {"Edge", "Kerb", "R1", "R2"})
        EXPECT_NEAR(Line(szName).GetGeometry<GMP::PolycurveC>()->GetLength(), 20.0, 1e-9) << szName;
}

TEST_F(ConverterTest, ABranchThatTakesTheNameOfALineEndingWhereItBeginsGoesOnInThatLine)
{
    // The kerb ends at 10, where the crown branches out to the kerb at 20.
    std::string strSections;
    // Only the section at 20 gives connections. They hold no pair of Kerb with Kerb, which ends
    // the first kerb at 10, and the pair Crown with Kerb, which starts the branch there.
    for (const int nStation : {0, 10, 20})
        strSections += UTL::Format(R"(<CrossSect sta="%d"><CrossSectSurf name="S"><PntList2D>-2 0 0 0 3 0</PntList2D>
<Feature code="KVX Vertex Name">Edge,Crown,Kerb</Feature>%s</CrossSectSurf></CrossSect>)",
                                   nStation,
                                   nStation == 20 ? R"(<Feature code="KVX Vertex Connections">
<Feature code="KVX Vertex Interpolate">Edge,Edge,Crown,Crown,Crown,Kerb</Feature></Feature>)"
                                                  : "")
                           .Utf8();
    ASSERT_TRUE(ConvertStraight("branch", strSections));
    EXPECT_THAT(Members(Layer(0)), ElementsAre("A:12", "Edge:0", "Crown:0", "Kerb:0"));
    // The first kerb is 10 m long and the branch 10.44 m. The 3 m between the kerb and the crown
    // at 10 are no part of the line and add nothing to its length.
    EXPECT_NEAR(Line("Kerb").GetGeometry<GMP::PolycurveC>()->GetLength(), 10.0 + std::sqrt(109.0), 1e-9);
}

TEST_F(ConverterTest, LinesBesideACurveEnteredAndLeftAtAnAngleFollowTheirCourseOnEitherSide)
{
    // Anticlockwise around the centre 50 m north of its start, over 1 radian; the straights before and after meet it
    // turning 0.3 further left. Beside the curve, the lines 3 m off run from the one corner of their straights to the
    // other: what the corners move their ends by is spread over the curve.
    constexpr double TURN = 0.3;
    // The end of the arc after 1 radian on a radius of 50, whose centre is at north 50, east 0.
    // The values are written into the file with nine decimals, so that the pieces meet.
    const double dEndEast = 50.0 * std::sin(1.0);
    const double dEndNorth = 50.0 - 50.0 * std::cos(1.0);
    ASSERT_TRUE(Convert(
        m_oFolder.Put("corners.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" staStart="0"><CoordGeom>
<Line><Start>%.9f %.9f</Start><End>0 0</End></Line>
<Curve rot="ccw"><Start>0 0</Start><Center>50 0</Center><End>%.9f %.9f</End></Curve>
<Line><Start>%.9f %.9f</Start><End>%.9f %.9f</End></Line></CoordGeom><CrossSects>
<CrossSect sta="0"><CrossSectSurf name="S"><PntList2D>-3 0 3 0</PntList2D></CrossSectSurf></CrossSect>
<CrossSect sta="90"><CrossSectSurf name="S"><PntList2D>-3 0 3 0</PntList2D></CrossSectSurf></CrossSect>
</CrossSects></Alignment></Alignments></LandXML>)",
                                                 20.0 * std::sin(TURN), -20.0 * std::cos(TURN), dEndNorth, dEndEast,
                                                 dEndNorth, dEndEast, dEndNorth + 20.0 * std::sin(1.0 + TURN),
                                                 dEndEast + 20.0 * std::cos(1.0 + TURN))
                                         .Utf8()),
        ConverterI::CK_Road));
    // The section at 90 stands at the end of the axis: two straights of 20 m and 50 m of arc.
    ASSERT_THAT(Members(Layer(0)), ElementsAre("A:12", "L1:0", "R1:0"));
    for (const auto& [szName, dOffset] : {std::pair("L1", -3.0), {"R1", 3.0}}) {
        // Along the tangent, back at the start and on at the end.
        const double dShift = dOffset * std::tan(TURN / 2.0);
        // dShare is both the share of the arc passed and its angle, as the arc covers exactly 1
        // radian.
        for (double dShare = 0.05; dShare < 1.0; dShare += 0.05) {
            const double dEast =
                (50.0 + dOffset) * std::sin(dShare) - (1.0 - dShare) * dShift + dShare * dShift * std::cos(1.0);
            const double dNorth = 50.0 - (50.0 + dOffset) * std::cos(dShare) + dShare * dShift * std::sin(1.0);
            const PlaceC oPlace = Locate(Line(szName), dEast, dNorth);
            EXPECT_NEAR(oPlace.dOffset, 0.0, 0.0001) << szName << dShare;
        }
    }
}

TEST_F(ConverterTest, ALineBetweenSectionsThatTheProfileDoesNotJoinRunsStraight)
{
    // A profile that begins at 20, after the first section; one with a step at 50, between the two. Both sections
    // stand at 20 and 22 m, 80 and 60 m apart. A section a hair before the start of the axis still rises 10 m above
    // the profile there, and the line follows the profile, 10.4 m above it at 80.
    const std::tuple<const char*, const char*, double> CASES[] = {
        {"<PVI>20 10</PVI><PVI>60 12</PVI><PVI>100 10</PVI>", "0", 21.5},
        {"<PVI>0 10</PVI><PVI>50 11</PVI><PVI>50 15</PVI><PVI>100 16</PVI>", "20", 20.0 + 2.0 * 40.0 / 60.0},
        {"<PVI>0 10</PVI><PVI>100 12</PVI>", "-0.0005", 11.2 + std::lerp(10.0, 10.4, 60.0005 / 80.0005)}};
    // In the first two cases the line is straight between the sections: 20 + 2 * 60 / 80 = 21.5,
    // and 20 + 2 * 40 / 60 = 21.33 as the first section stands at 20. In the third the rise over
    // the profile is interpolated and added to the profile's own 11.2.
    for (const auto& [szProfile, szFirst, dHeight] : CASES) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szFirst, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(
            Convert(m_oFolder.Put("profile.xml", UTL::Format(R"(<LandXML><Alignments><Alignment name="A" staStart="0">
<CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom><Profile><ProfAlign name="P">%s</ProfAlign>
</Profile><CrossSects>
<CrossSect sta="%s"><CrossSectSurf name="S"><PntList2D>-2 20 3 20</PntList2D></CrossSectSurf></CrossSect>
<CrossSect sta="80"><CrossSectSurf name="S"><PntList2D>-2 22 3 22</PntList2D></CrossSectSurf></CrossSect>
</CrossSects></Alignment></Alignments></LandXML>)",
                                                             szProfile, szFirst)
                                                     .Utf8()),
                    ConverterI::CK_Road));
        // The margin has to be this narrow: in the third case a straight line between the sections
        // would differ from the expected height by only a few thousandths of a millimetre.
        EXPECT_NEAR(GetHeight(Line("R1"), 60.0), dHeight, 1e-9) << szProfile;
    }
}

TEST_F(ConverterTest, RailLayerGetsItsRolesAndFeetAreScaled)
{
    ASSERT_TRUE(Convert(Fixture("track.xml"), ConverterI::CK_Rail));
    EXPECT_EQ(Layer(0).GetName(), "Track 1");
    EXPECT_TRUE(Layer(0).Get().bSorted);
    // The lines beside the axis get their flags because the file is converted as rail. The same
    // file converted as a road further down leaves them at 0.
    EXPECT_THAT(Members(Layer(0)), ElementsAre("Left:16", "Track:12", "Right:16", "Chainage:8"));
    EXPECT_THAT(Log(), HasSubstr("\"Gone\" is not in the design"));
    EXPECT_EQ(Line("Left").GetShape(), ODM::SH_Polyline2D);
    // In the second path, at the very end, which the profile misses by 1.5 mm.
    const PlaceC oEnd = Locate(Line("Track"), 304.7999, -1.0);
    // The place is 0.1 mm before the end at east 304.8, which is 1000 ft. The chainage there is
    // 1100 ft less 0.1 mm, so the gap between the two paths counts 100 ft.
    EXPECT_NEAR(oEnd.dChainage, 335.2799, 1e-9);
    EXPECT_NEAR(oEnd.dHeight, 6.096, 0.0001);
    // Into another job, the same converter reads the file again and names what it leaves out once, not twice.
    const int nWarnings = m_poConverter->GetWarningCount();
    // Without any warning the comparison after the second run would prove nothing.
    ASSERT_GT(nWarnings, 0);
    m_poConverter->SetTargetJob(
        ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"Again", ODM::DbJobC::JSK_Corvane_Rail})));
    // The converter has to forget what it gathered in the first run while it keeps the file and
    // the progress receiver; only the target job was changed.
    ASSERT_TRUE(m_poConverter->RunConversion());
    EXPECT_EQ(m_poConverter->GetWarningCount(), nWarnings);
    const std::string strLog = Log();
    // The first and the last occurrence are the same one.
    EXPECT_EQ(strLog.find("\"Gone\""), strLog.rfind("\"Gone\"")) << strLog;

    ASSERT_TRUE(Convert(Fixture("track.xml"), ConverterI::CK_Road));
    // The job still holds the layer of the first import, so the new one gets a number. Its lines
    // are named as before, as names need to differ only between layers here.
    EXPECT_EQ(Layer(1).GetName(), "Track 1 (2)");
    EXPECT_THAT(Members(Layer(1)), ElementsAre("Left:0", "Track:12", "Right:0", "Chainage:8"));
    // The third import is named after the file's layer, not after the second; names differing only in case clash.
    ASSERT_TRUE(Convert(Edited("track.xml", "value=\"Track 1\"", "value=\"TRACK 1\""), ConverterI::CK_Road));
    EXPECT_EQ(Layer(2).GetName(), "TRACK 1 (3)");
}

TEST_F(ConverterTest, TunnelGivesProfilesLayersAndRotations)
{
    ASSERT_TRUE(Convert(Fixture("tunnel.xml"), ConverterI::CK_Tunnel));
    EXPECT_THAT(m_anEvents, ElementsAre(3, 0));
    EXPECT_THAT(Members(Layer(0)), ElementsAre("Axis:4", "P1:0"));
    EXPECT_THAT(Members(Layer(1)), ElementsAre("Axis:4", "Blast 50.000:0"));
    EXPECT_EQ(Line("Axis").GetSummary().oDisplay, (ODM::DbDisplayC{0x00FF80, ODM::DbDisplayC::LS_Dot, 2}));

    const ODM::DbProfileAssignmentC oAssignment = ODM::SelectProfileAssignments(m_oJob).GetFirst().Get();
    EXPECT_EQ(oAssignment.oProfile, Line("P1"));
    EXPECT_EQ(oAssignment.oAxis, Line("Axis"));
    // 12.3456 m in tenths of a millimetre.
    EXPECT_EQ(oAssignment.nStation, 123456);
    // The profiles are stored as shapes of their own, with the height as y. The two reach the same
    // height although one comes from the maker's block and is therefore compared less narrowly.
    EXPECT_NEAR(Line("P1").GetGeometry()->GetExtent().oMax.dY, 7.0, 1e-3);
    EXPECT_NEAR(Line("Blast 50.000").GetGeometry()->GetExtent().oMax.dY, 7.0, 1e-9);

    const ODM::DbTunnelLayerAccessorC oFields(Layer(0));
    EXPECT_EQ(oFields.GetProfileType(), oFields.PT_Perpendicular);
    EXPECT_TRUE(oFields.GetRotateProfile());
    const ODM::DbRoadSuperElevationC oRotation = ODM::SelectSuperElevations(Layer(0)).GetFirst().Get();
    // The file gives the angle in degrees, the job holds it in radians.
    EXPECT_NEAR(oRotation.dAngle, -2.5 * PI / 180.0, 1e-14);
    EXPECT_EQ(std::tuple(oRotation.dStation, oRotation.dCentreOffset, oRotation.dCentreHeight),
              std::tuple(20.0, 0.25, 1.5));

    // In feet, the rotation's offsets are lengths as its chainage is; a horizontal profile stays horizontal.
    m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"Feet", ODM::DbJobC::JSK_Corvane_Road}));
    const StringC strFeet = Edited("tunnel.xml", "<Metric linearUnit=\"meter\"", "<Imperial linearUnit=\"foot\"");
    // Works on the copy that already has the other unit, because Edited would start again from the
    // fixture.
    const StringC strText = StringC(*CPI::ReadFile(strFeet)).Replaced("\"perpendicular\"", "\"horizontal\"");
    ASSERT_TRUE(Convert(m_oFolder.Put("horizontal.xml", strText.Utf8()), ConverterI::CK_Tunnel));
    EXPECT_EQ(ODM::DbTunnelLayerAccessorC(Layer(0)).GetProfileType(), oFields.PT_Horizontal);
    // The maker's profile at 12.3456 ft stands at 3.7629 m, as its shape is in metres.
    EXPECT_EQ(ODM::SelectProfileAssignments(m_oJob).GetFirst().Get().nStation, 37629);
    const ODM::DbRoadSuperElevationC oInFeet = ODM::SelectSuperElevations(Layer(0)).GetFirst().Get();
    // The three lengths of the rotation are scaled alike. One of them left in feet would turn the
    // profile around a point in the wrong place.
    EXPECT_NEAR(oInFeet.dStation, 20.0 * 0.3048, 1e-12);
    EXPECT_NEAR(oInFeet.dCentreOffset, 0.25 * 0.3048, 1e-12);
    EXPECT_NEAR(oInFeet.dCentreHeight, 1.5 * 0.3048, 1e-12);

    // An offset left out of a rotation is 0; the rotation stays, with the other offset as given.
    for (const auto& [szJob, szLeftOut, dOffset, dHeight] :
         {std::tuple{"NoVt", " RotateOffsetVt=\"1.5\"", 0.25, 0.0},
          std::tuple{"NoHz", " RotateOffsetHz=\"0.25\"", 0.0, 1.5}}) {
        // The job is new each time, so exactly one rotation is expected, and it comes from this
        // file.
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szJob, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(Edited("tunnel.xml", szLeftOut, ""), ConverterI::CK_Tunnel));
        ASSERT_EQ(ODM::SelectSuperElevations(Layer(0)).GetCount(), 1u) << szLeftOut << Log();
        const ODM::DbRoadSuperElevationC oBare = ODM::SelectSuperElevations(Layer(0)).GetFirst().Get();
        EXPECT_EQ(std::tuple(oBare.dStation, oBare.dCentreOffset, oBare.dCentreHeight),
                  std::tuple(20.0, dOffset, dHeight))
            << szLeftOut;
    }

    // A width that no pen has keeps the usual one, and the rest of the display.
    for (const auto& [szJob, szWidth] :
         {std::pair{"Wide", "lineWidth=\"250\""}, std::pair{"Below", "lineWidth=\"-2\""}}) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({szJob, ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(Edited("tunnel.xml", "lineWidth=\"2\"", szWidth), ConverterI::CK_Tunnel));
        // Only the width falls back, to 1; the colour and the line style must still be those of
        // the file.
        EXPECT_EQ(Line("Axis").GetSummary().oDisplay, (ODM::DbDisplayC{0x00FF80, ODM::DbDisplayC::LS_Dot, 1}))
            << szWidth;
    }

    // Without a kind given, a tunnel job makes tunnel profiles, as a tunnel conversion does.
    m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"Own", ODM::DbJobC::JSK_Corvane_Tunnel}));
    // Built without SetProgress, the one call through which a kind is given, so the kind of the
    // job has to decide.
    m_poConverter = CreateConverter();
    m_poConverter->SetInputFile(Fixture("tunnel.xml"));
    m_poConverter->SetTargetJob(m_oJob);
    ASSERT_TRUE(m_poConverter->RunConversion()) << Log();
    ASSERT_EQ(m_oJob.SelectAll<ODM::LayerRefC>().GetCount(), 2u);
    EXPECT_THAT(Members(Layer(0)), ElementsAre("Axis:4", "P1:0"));

    // rotate="1" turns the profiles as rotate="true" does.
    m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"One", ODM::DbJobC::JSK_Corvane_Road}));
    ASSERT_TRUE(Convert(Edited("tunnel.xml", "rotate=\"true\"", "rotate=\"1\""), ConverterI::CK_Tunnel));
    EXPECT_TRUE(ODM::DbTunnelLayerAccessorC(Layer(0)).GetRotateProfile());
}

TEST_F(ConverterTest, PointsLinesAreasAndSurfacesOfAnExportComeBack)
{
    ASSERT_TRUE(Convert(Fixture("survey.xml"), ConverterI::CK_PointsAndLines));
    // Each object gives a pair of events, one as it is read and one as it is stored. Three points,
    // a line and an area thus make ten events, of five announced steps.
    EXPECT_THAT(m_anEvents, ElementsAre(1, 2, 1, 2, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(m_nAnnounced, 5);
    EXPECT_THAT(Log(), HasSubstr("\"Angles\": it has no coordinates"));
    // P1, its measurement and Global; Twin belongs to another program's block.
    EXPECT_THAT(Log(), HasSubstr("Stringlines 0, layers 0, points 3, lines 1, areas 1, terrain models 0"));
    const ODM::DbPointC oControl = ODM::FindPoint(m_oJob, "P1").Get();
    EXPECT_EQ(oControl.oPosition, SDI::PositionC::FromEastNorth(1000.0, 2000.0, 50.0));
    EXPECT_EQ(oControl.aoCodes.at(0).oCode.strName, "TREE");
    // The measurement has the same name as the point, so it is found by asking for measured
    // points. It has no height and must not borrow the 50 m of the other.
    EXPECT_FALSE(ODM::FindPoint(m_oJob, "P1", ODM::ToMask(ODM::PC_Measured)).GetPosition().HasHeight());
    // Latitudes are stored in radians; this one is 45 degrees.
    EXPECT_NEAR(ODM::FindPoint(m_oJob, "Global").GetPosition().GetLatitude(), PI / 4.0, 1e-15);
    EXPECT_NEAR(ODM::FindPoint(m_oJob, "Global").GetPosition().GetEllipsoidalHeight(), 400.0, 1e-9);
    EXPECT_EQ(Line("Fence").GetShape(), ODM::SH_Polyline2D);
    EXPECT_NEAR(Line("Fence").GetGeometry<GMP::PolycurveC>()->GetLength(), 5.0, 1e-9);
    EXPECT_EQ(Line("Fence").GetGeometry<GMP::PolycurveC>()->GetToPoint().GetZ(), 51.0);
    // Half a disc of radius 10. The area would be larger or smaller if the arc were turned the
    // other way round.
    EXPECT_NEAR(Line("Plot").GetGeometry<GMP::Area2DC>()->GetArea(), 50.0 * PI, 1e-6);
    EXPECT_FALSE(Line("Plot").GetGeometry<GMP::Area2DC>()->GetFromPoint().HasHeight());

    // LandXML 1.1 names the height ellipsoidElev.
    m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"Elev", ODM::DbJobC::JSK_Corvane_Road}));
    ASSERT_TRUE(Convert(Edited("survey.xml", "ellipsoidHeight", "ellipsoidElev"), ConverterI::CK_PointsAndLines));
    EXPECT_NEAR(ODM::FindPoint(m_oJob, "Global").GetPosition().GetEllipsoidalHeight(), 400.0, 1e-9);

    ASSERT_TRUE(Convert(Fixture("survey.xml"), ConverterI::CK_Terrain));
    const auto spModel = Line("Yard").GetGeometry<GMP::TerrainModelC>();
    EXPECT_EQ(spModel->GetTriangleCount(), 2u);
    EXPECT_NEAR(spModel->GetHeight(8.0, 2.5), 1.25, 1e-12);
    // One face refers to a point that is not there. It is left out and counted, and the two others
    // stay.
    EXPECT_THAT(Log(), HasSubstr("Surface \"Yard\": faces that lack a corner are left out: 1."));
}

TEST_F(ConverterTest, ARepeatedPointKeepsItsFirstHeightAndACurveWithoutRotationTurnsAnticlockwise)
{
    // Points are north then east. The repeat of the last point lies within 0.01 mm of it. Without rot, a curve turns
    // counter-clockwise: from north round by west and south to east, three quarters of a circle of radius 10.
    const StringC strPath = m_oFolder.Put("repeat.xml", R"x(<LandXML><Units><Metric linearUnit="meter"/></Units>
<PlanFeatures><PlanFeature name="Kerb"><CoordGeom><IrregularLine><PntList3D>0 0 5 0 10 6 0 10.000001 7</PntList3D>
</IrregularLine></CoordGeom></PlanFeature>
<PlanFeature name="Bend"><CoordGeom><Curve><Start>10 0</Start><Center>0 0</Center><End>0 10</End></Curve>
</CoordGeom></PlanFeature></PlanFeatures></LandXML>)x");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_PointsAndLines)) << Log();
    const auto spKerb = Line("Kerb").GetGeometry<GMP::PolycurveC>();
    // The third point is a thousandth of a millimetre from the second and is dropped as a repeat.
    // The line keeps the height 6 of the point that came first, not the 7 of the repeat.
    EXPECT_NEAR(spKerb->GetLength(), 10.0, 1e-5);
    EXPECT_EQ(spKerb->GetToPoint().GetZ(), 6.0);
    const auto spBend = Line("Bend").GetGeometry<GMP::PolycurveC>();
    // 15 PI is three quarters of the circle; turning clockwise would give one quarter, 5 PI.
    EXPECT_NEAR(spBend->GetLength(), 15.0 * PI, 1e-6);
    // The line must also begin where the file begins it, at north 10, so a curve reversed to fit
    // the rotation would fail here.
    EXPECT_NEAR(spBend->GetFromPoint().GetX(), 0.0, 1e-9);
    EXPECT_NEAR(spBend->GetFromPoint().GetY(), 10.0, 1e-9);
}

TEST_F(ConverterTest, AFileOfParcelsAloneGivesItsAreas)
{
    ASSERT_TRUE(Convert(m_oFolder.Put("parcel.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Parcels>
<Parcel name="Plot"><CoordGeom><Line><Start>0 0</Start><End>0 20</End></Line>
<Curve><Start>0 20</Start><Center>0 10</Center><End>0 0</End></Curve></CoordGeom></Parcel></Parcels></LandXML>)"),
                        ConverterI::CK_PointsAndLines))
        << Log();
    // The straight runs 20 m east and the arc returns to its start. Without a stated rotation it
    // turns anticlockwise over the north side, which closes half a disc of radius 10.
    EXPECT_NEAR(Line("Plot").GetGeometry<GMP::Area2DC>()->GetArea(), 50.0 * PI, 1e-6);
}

TEST_F(ConverterTest, AFaceHiddenByTrueAndAParcelBelowZeroKeepWhatTheFileMarks)
{
    // i="true" hides a face as i="1" does, which leaves the two triangles of the square.
    ASSERT_TRUE(Convert(Edited("survey.xml", "<F i=\"1\">", "<F i=\"true\">"), ConverterI::CK_Terrain));
    EXPECT_EQ(Line("Yard").GetGeometry<GMP::TerrainModelC>()->GetTriangleCount(), 2u);
    // Heights that are all 0 are none, but one below 0 is a height.
    ASSERT_TRUE(Convert(Edited("survey.xml", "<Start>0 0 0</Start>", "<Start>0 0 -1000</Start>"),
                        ConverterI::CK_PointsAndLines));
    // The file's -1000 arrives as -1.0, as heights are scaled by the unit of the file like other
    // lengths.
    EXPECT_EQ(Line("Plot").GetGeometry<GMP::Area2DC>()->GetFromPoint().GetZ(), -1.0);
    // A list of points below 0 keeps the height of each.
    ASSERT_TRUE(Convert(m_oFolder.Put("ditch.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units>
<PlanFeatures><PlanFeature name="Ditch"><CoordGeom><IrregularLine><PntList3D>0 0 -1 0 10 -2 10 10 -3</PntList3D>
</IrregularLine></CoordGeom></PlanFeature></PlanFeatures></LandXML>)"),
                        ConverterI::CK_PointsAndLines));
    const auto spDitch = Line("Ditch").GetGeometry<GMP::PolycurveC>();
    GMP::Point3DC oCorner;
    // 10 m along the line is its corner at east 10, north 0. The call reports success by its
    // return value and writes the point into oCorner.
    ASSERT_EQ(spDitch->GetPath(0)->GetSegments().front()->GetPointAtLength(10.0, oCorner), GMP::GMP_OK);
    EXPECT_EQ(std::tuple(oCorner.GetX(), oCorner.GetY(), oCorner.GetZ()), std::tuple(10.0, 0.0, -2.0));
    EXPECT_EQ(spDitch->GetToPoint().GetZ(), -3.0);
}

/// The names of the job's points in the order stored.
std::vector<std::string> StoredNames(const ODM::DbDatabaseC& oJob)
{
    // Equal names stay in the list as often as they occur, so it also shows that nothing was
    // stored twice.
    std::vector<std::string> astrNames;
    for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oJob))
        astrNames.push_back(oPoint.GetName().Utf8());
    return astrNames;
}

TEST_F(ConverterTest, APointBeyondAJobsRangeOnEitherSideIsLeftOut)
{
    ASSERT_TRUE(Convert(m_oFolder.Put("far.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><CgPoints>
<CgPoint name="South">-5e8 0 0</CgPoint><CgPoint name="West">0 -2e8</CgPoint><CgPoint name="North">5e8 0 0</CgPoint>
<CgPoint name="Low">0 0 -1e9</CgPoint><CgPoint name="Near">-1e5 -2e5 -100</CgPoint>
<CgPoint name="Beyond S" latitude="-100" longitude="8"/><CgPoint name="Beyond N" latitude="100" longitude="8"/>
</CgPoints></LandXML>)"),
                        ConverterI::CK_PointsAndLines));
    // A job reaches 100,000,000 m from the origin on each axis. Four points exceed that: two in
    // north, one in east and one in height, and "Near" is negative on all three and must pass. Two
    // latitudes lie beyond 90 degrees.
    EXPECT_THAT(StoredNames(m_oJob), ElementsAre("Near"));
    for (const char* szPole : {"S", "N"})
        EXPECT_THAT(
            Log(),
            HasSubstr(UTL::Format("CgPoint \"Beyond %s\": it has no coordinates and is left out.", szPole).Utf8()));
    // Each of the six points that are missing has a warning of its own.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 6) << Log();
}

TEST_F(ConverterTest, APlanPositionGivenByHalfKeepsTheHeightAndNamesWhatIsDropped)
{
    const StringC strPath = m_oFolder.Put("half.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><CgPoints>
<CgPoint name="East">NaN 1000 51</CgPoint><CgPoint name="North">2000 NaN 52</CgPoint>
<CgPoint name="Height">NaN NaN 53</CgPoint><CgPoint name="Lat" latitude="50" ellipsoidHeight="54"/>
</CgPoints></LandXML>)");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_PointsAndLines));
    // A single coordinate is no position in plan, so the easting or northing goes and the point
    // stays with its height. "Lat" is left out altogether, although the file gives it an
    // ellipsoidal height.
    EXPECT_THAT(StoredNames(m_oJob), ElementsAre("East", "North", "Height"));
    EXPECT_EQ(ODM::FindPoint(m_oJob, "East").GetPosition(), SDI::PositionC::FromHeight(51));
    EXPECT_EQ(ODM::FindPoint(m_oJob, "North").GetPosition(), SDI::PositionC::FromHeight(52));
    EXPECT_THAT(Log(), HasSubstr("CgPoint \"East\": its easting is given without its northing, and is dropped."));
    EXPECT_THAT(Log(), HasSubstr("CgPoint \"North\": its northing is given without its easting, and is dropped."));
    EXPECT_THAT(Log(), HasSubstr("CgPoint \"Lat\": its latitude is given without its longitude, and is dropped."));
    EXPECT_THAT(Log(), HasSubstr("CgPoint \"Lat\": it has no coordinates and is left out."));
    // This point gives neither half of a position, so nothing is dropped and there is nothing to
    // report.
    EXPECT_THAT(Log(), testing::Not(HasSubstr("\"Height\"")));
    // One each for "East" and "North", and two for "Lat": the dropped latitude and the point that
    // is left out.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 4) << Log();
}

TEST_F(ConverterTest, PointsFollowTheUnitAndThePointsTheyReferToWhereverThoseStand)
{
    // A surface first, then points before the unit and before the point that one of them and a line refer to. Of two
    // points named "Late", the first is the one referred to. Another program's oID is an object's id, not a name.
    const StringC strPath = m_oFolder.Put("late.xml", R"(<LandXML>
<Surfaces><Surface name="Yard"><Definition surfType="TIN"><Pnts><P id="1">1 1 1</P></Pnts></Definition></Surface>
</Surfaces>
<CgPoints><CgPoint name="Copy" pntRef="Late"/><CgPoint name="A" oID="9">100 200 10</CgPoint></CgPoints>
<PlanFeatures><PlanFeature name="Edge"><CoordGeom><Chain>A Late</Chain></CoordGeom></PlanFeature></PlanFeatures>
<CgPoints><CgPoint name="Late">300 400 20</CgPoint><CgPoint name="Late">0 0 0</CgPoint></CgPoints>
<Units><Imperial linearUnit="foot"/></Units>
</LandXML>)");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_PointsAndLines));
    // Four points and one line. The surface at the top of the file belongs to another kind of
    // conversion and is not counted.
    EXPECT_EQ(m_nAnnounced, 5);
    EXPECT_THAT(m_anEvents, ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 3, 4));
    EXPECT_THAT(StoredNames(m_oJob), ElementsAre("Copy", "A", "Late", "Late"));
    constexpr double FOOT = 0.3048;
    // The file writes north 300, east 400, height 20 in feet, which is 91.44, 121.92 and 6.096 m.
    // The unit stands at the end of the file and still applies to the points before it.
    const SDI::PositionC oLate = SDI::PositionC::FromEastNorth(400 * FOOT, 300 * FOOT, 20 * FOOT);
    const auto apoPoints = ODM::SelectPoints(m_oJob);
    // "Copy" has no coordinates of its own and refers to a point that comes later, so the
    // reference can only be resolved once the file has been read through. It takes the first
    // "Late", not the one at the origin.
    EXPECT_EQ(apoPoints[0].GetPosition(), oLate);
    EXPECT_EQ(apoPoints[1].GetPosition(), SDI::PositionC::FromEastNorth(200 * FOOT, 100 * FOOT, 10 * FOOT));
    EXPECT_EQ(apoPoints[2].GetPosition(), oLate);
    // From "A" to "Late" it is 200 ft north and 200 ft east.
    EXPECT_NEAR(Line("Edge").GetGeometry<GMP::PolycurveC>()->GetLength(), 200 * FOOT * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(Line("Edge").GetGeometry<GMP::PolycurveC>()->GetToPoint().GetZ(), 20 * FOOT, 1e-9);
}

TEST_F(ConverterTest, AFailureFarIntoTheStreamedPointsLeavesTheJobAsItWas)
{
    constexpr int POINTS = 5000;
    constexpr int FAILING = 4000;
    std::string strText = "<LandXML><CgPoints>";
    for (int n = 1; n <= POINTS; ++n)
        strText += "<CgPoint name='P" + std::to_string(n) + "'>" + std::to_string(n) + " 1 2</CgPoint>\n";
    strText += "</CgPoints></LandXML>";
    const StringC strPath = m_oFolder.Put("many.xml", strText);
    // A point that was there before, to tell a job that is left as it was from one that is
    // emptied.
    m_oJob.Add(ODM::DbPointC{"Old", SDI::PositionC::FromEastNorth(1.0, 2.0, 3.0)});

    // Stopped as the point is read, or once it is stored: the points before it are not kept either.
    for (const std::size_t ulStop : {2 * FAILING - 1, 2 * FAILING}) {
        // A point gives two events, so number 7999 is the reading of the 4000th point and number
        // 8000 its storing.
        m_ulStopAt = ulStop;
        EXPECT_FALSE(Convert(strPath, ConverterI::CK_PointsAndLines)) << ulStop;
        EXPECT_EQ(m_nAnnounced, POINTS);
        // Thousands of points had been handed over before the stop. None of them may stay, so the
        // points have to be written as one whole.
        EXPECT_THAT(StoredNames(m_oJob), ElementsAre("Old")) << ulStop;
    }
    // Set back before the runs below, which must not be stopped by the fixture.
    m_ulStopAt = 0;

    // The file is damaged between the first reading and the writing, at its 4,000th point.
    m_poConverter = CreateConverter();
    m_poConverter->SetInputFile(strPath);
    m_poConverter->SetTargetJob(m_oJob);
    m_poConverter->SetProgress(this, ConverterI::CK_PointsAndLines);
    // This reads the file while it is still complete, so the converter expects 5000 points.
    EXPECT_EQ(m_poConverter->GetStepCount(), POINTS);
    // Cuts the file off at the name of the 4000th point, after the converter has read it once and
    // before it reads it again.
    m_oFolder.Put("many.xml", strText.substr(0, strText.find("'P" + std::to_string(FAILING) + "'")));
    EXPECT_THROW(m_poConverter->RunConversion(), std::runtime_error);
    EXPECT_THAT(Log(), HasSubstr("ends before"));
    // The 3999 points before the damage were read and stored, which is what makes the check of the
    // job below worth something.
    EXPECT_EQ(m_anEvents.size(), 2u * (FAILING - 1));
    EXPECT_THAT(StoredNames(m_oJob), ElementsAre("Old"));

    m_oFolder.Put("many.xml", strText);
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_PointsAndLines));
    const std::vector<std::string> astrNames = StoredNames(m_oJob);
    // The 5000 points and the old one.
    ASSERT_EQ(astrNames.size(), POINTS + 1u);
    EXPECT_EQ(astrNames.back(), "P5000");
    EXPECT_EQ(ODM::FindPoint(m_oJob, "P5000").GetPosition(), SDI::PositionC::FromEastNorth(1.0, 5000.0, 2.0));
}

TEST_F(ConverterTest, SurfacePointsAreFoundByTheirIdsAsNames)
{
    // Point k lies at east k, north k % 2, height k; face k joins points k, k + 1 and k + 2. Among thousands of plain
    // numbers are ids that only look alike, and one far number that the plain ones later reach past.
    std::vector<std::string> astrIds{"3000", "07", "7", "A7", "12345678901234567890", "0", " 8 "};
    // Together with the seven special ids this makes 2200 points. The plain numbers run from 107
    // to 2299.
    for (int k = static_cast<int>(astrIds.size()); k < 2200; ++k)
        astrIds.push_back(std::to_string(k + 100));
    std::string strText = "<LandXML><Surfaces><Surface name='Strip'><Definition surfType='TIN'><Pnts>";
    // The northing changes between 0 and 1, so the points form a zigzag and three in a row always
    // span a triangle.
    for (std::size_t k = 0; k < astrIds.size(); ++k)
        strText += "<P id='" + astrIds[k] + "'>" + std::to_string(k % 2) + " " + std::to_string(k) + " " +
                   std::to_string(k) + "</P>";
    strText += "</Pnts><Faces>";
    // Written as k + 2 < size, as the unsigned size less 2 would wrap round for a shorter list.
    // The id " 8 " is written with its blanks in the faces too and must be found as "8".
    for (std::size_t k = 0; k + 2 < astrIds.size(); ++k)
        strText += "<F>" + astrIds[k] + " " + astrIds[k + 1] + " " + astrIds[k + 2] + "</F>";
    strText += "<F>107 108 109 110 111</F>"; // a face of five corners is none
    strText += "</Faces></Definition></Surface></Surfaces></LandXML>";

    ASSERT_TRUE(Convert(m_oFolder.Put("strip.xml", strText), ConverterI::CK_Terrain));
    const auto spModel = Line("Strip").GetGeometry<GMP::TerrainModelC>();
    ASSERT_EQ(spModel->GetTriangleCount(), astrIds.size() - 2);
    for (std::size_t k = 0; k < spModel->GetTriangleCount(); ++k) {
        std::vector<double> adHeights;
        // The height of a point is its place in the list, so it tells which point a corner was
        // joined to. Were "07" taken for "7", a face would show the height 2 where 1 belongs, or
        // the reverse.
        for (const GMP::CoordC& oCorner : spModel->GetTriangles()[k].aoCorners)
            adHeights.push_back(oCorner.dZ);
        // Sorted, because the order of the corners within a triangle is not what is tested.
        std::ranges::sort(adHeights);
        const auto dFirst = static_cast<double>(k);
        EXPECT_THAT(adHeights, ElementsAre(dFirst, dFirst + 1.0, dFirst + 2.0)) << "face " << k;
    }
}

TEST_F(ConverterTest, ARepeatedSurfacePointKeepsItsFirstPlaceAndIsNamed)
{
    // The faces come before the points; the first definition of 3 lifts the face to 11 at east 10, north 0, so at
    // (10/3, 10/3) it is 11/3 high, where the repeat would give 0. The second face has a corner far above a job.
    const StringC strPath = m_oFolder.Put(
        "twice.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Surfaces><Surface name="Pad"><Definition>
<Faces><F>1 2 3</F><F>1 2 4</F></Faces>
<Pnts><P id="1">0 0 0</P><P id="2">0 10 0</P><P id="3">10 0 11</P><P id="3">10 0 0</P><P id="3">10 0 5</P>
<P id="3">1 1 1</P><P id="3">2 2 2</P><P id="3">3 3 3</P><P id="3">4 4 4</P>
<P id="4">5 5 1e12</P></Pnts></Definition></Surface></Surfaces></LandXML>)");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_Terrain));
    const auto spModel = Line("Pad").GetGeometry<GMP::TerrainModelC>();
    // The second face refers to point 4, whose height of 1e12 no job can hold, so the first face
    // is the one that stays.
    ASSERT_EQ(spModel->GetTriangleCount(), 1u);
    // The face rises with the northing, from 0 to 11 over 10 m.
    EXPECT_NEAR(spModel->GetHeight(10.0 / 3.0, 10.0 / 3.0), 11.0 / 3.0, 1e-12);
    // The id 3 is defined seven times, which makes six repeats. The count gives them all, while
    // the list names five and ends with dots.
    EXPECT_THAT(Log(), HasSubstr("Surface \"Pad\": points that repeat an id defined before are left out, and the "
                                 "faces use the first: 6 (\"3\", \"3\", \"3\", \"3\", \"3\", ...)."));
    EXPECT_THAT(Log(), HasSubstr("Surface \"Pad\": faces with a corner beyond a job's range of 100,000,000 m from the "
                                 "origin are left out: 1."));
    // Point 4 is defined, merely too far away, so its face must be counted under the range and not
    // under missing corners.
    EXPECT_THAT(Log(), testing::Not(HasSubstr("lack a corner")));
    EXPECT_EQ(m_poConverter->GetWarningCount(), 2) << Log();
}

TEST_F(ConverterTest, ACornerOrVertexBeyondAJobsRangeLeavesItsFaceOrLineOut)
{
    // A digit too many in an easting: 221530707.879 m lies beyond the job's 1e8 m, where the file's own limit of 1e11
    // would keep it. In feet the same range holds in metres: 3.2e8 ft is 97,536 km, within it, and 3.3e8 ft is not.
    const std::tuple<const char*, const char*, const char*, bool> CASES[] = {
        {"meter", "221530707.879", "6782688.762", false},
        {"meter", "21530707.879", "6782688.762", true},
        {"meter", "21530707.879", "-1.5e8", false},
        {"USSurveyFoot", "3.3e8", "0", false},
        {"USSurveyFoot", "3.2e8", "0", true},
        {"meter", "0", "-99999999.999", true},
    };
    int nCase = 0;
    for (const auto& [szUnit, szFar, szNorth, bKept] : CASES) {
        const StringC strName = UTL::Format("%s %s %s", szUnit, szFar, szNorth);
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({UTL::Format("Case %d", ++nCase), ODM::DbJobC::JSK_Corvane_Road}));
        // The far point goes into a surface, a line, an area and an alignment at once, written
        // north first. The peg and the alignment "Base" stay within the range, so that each kind
        // of conversion has something to store when the rest is left out.
        const std::string strFile =
            UTL::Format(R"(<LandXML><Units><Imperial linearUnit="%s"/></Units>
<Surfaces><Surface name="Pad"><Definition><Pnts><P id="1">0 0 1</P><P id="2">10 0 1</P><P id="3">0 10 1</P>
<P id="4">%s %s 1</P></Pnts><Faces><F>1 2 3</F><F>2 3 4</F></Faces></Definition></Surface></Surfaces>
<PlanFeatures><PlanFeature name="Kerb"><CoordGeom><Line><Start>0 0</Start><End>%s %s</End></Line></CoordGeom>
</PlanFeature></PlanFeatures><Parcels><Parcel name="Yard"><CoordGeom><Line><Start>0 0</Start><End>%s %s</End></Line>
<Line><Start>%s %s</Start><End>0 0</End></Line></CoordGeom></Parcel></Parcels>
<CgPoints><CgPoint name="Peg">5 5 1</CgPoint></CgPoints><Alignments><Alignment name="Base" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom></Alignment><Alignment name="CL" staStart="0"><CoordGeom>
<Line><Start>0 0</Start><End>%s %s</End></Line></CoordGeom></Alignment></Alignments></LandXML>)",
                        szUnit, szNorth, szFar, szNorth, szFar, szNorth, szFar, szNorth, szFar, szNorth, szFar)
                .Utf8();
        const StringC strPath = m_oFolder.Put("far.xml", strFile);
        ASSERT_TRUE(Convert(strPath, ConverterI::CK_Terrain)) << strName;
        // The first face does not touch the far point and stays in any case.
        EXPECT_EQ(Line("Pad").GetGeometry<GMP::TerrainModelC>()->GetTriangleCount(), bKept ? 2u : 1u) << strName;
        EXPECT_EQ(Log().find("faces with a corner beyond a job's range") == std::string::npos, bKept) << Log();
        // Reads the log of the last conversion at each call, so it has to be asked before the next
        // Convert.
        const auto Named = [&](const char* szSubject) {
            return Log().find(UTL::Format("%s: it reaches beyond a job's range of 100,000,000 m from the origin and "
                                          "is left out.",
                                          szSubject)
                                  .Utf8()) != std::string::npos;
        };
        // The same job takes the three kinds in turn; their objects have different names, so the
        // checks do not meet.
        ASSERT_TRUE(Convert(strPath, ConverterI::CK_PointsAndLines)) << strName;
        EXPECT_EQ(bool(Line("Kerb")), bKept) << strName;
        EXPECT_EQ(bool(Line("Yard")), bKept) << strName;
        EXPECT_EQ(Named("PlanFeature \"Kerb\"") && Named("Parcel \"Yard\""), !bKept) << Log();
        ASSERT_TRUE(Convert(strPath, ConverterI::CK_Road)) << strName;
        EXPECT_EQ(bool(Line("CL")), bKept) << strName;
        EXPECT_EQ(Named("Alignment \"CL\""), !bKept) << Log();
    }

    // A height a digit too long is beyond the range as well, 200,000 km up or down.
    m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local).Create({"High", ODM::DbJobC::JSK_Corvane_Road}));
    ASSERT_TRUE(Convert(m_oFolder.Put("high.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Surfaces>
<Surface name="Pad"><Definition><Pnts><P id="1">0 0 1</P><P id="2">10 0 1</P><P id="3">0 10 1</P><P id="4">10 10 2e8</P>
<P id="5">-10 0 -2e8</P></Pnts><Faces><F>1 2 3</F><F>2 3 4</F><F>1 3 5</F></Faces></Definition></Surface></Surfaces>
</LandXML>)"),
                        ConverterI::CK_Terrain));
    // Of the three faces, one reaches up to 2e8 and one down to -2e8. A check of the upper side
    // alone would leave two.
    EXPECT_EQ(Line("Pad").GetGeometry<GMP::TerrainModelC>()->GetTriangleCount(), 1u);
    EXPECT_THAT(Log(), HasSubstr("are left out: 2."));
}

TEST_F(ConverterTest, ASurfaceNamesWhatItPassesOverAndElementsThatNoSurfaceHolds)
{
    // A face written <f> and a point written <p> lose what they hold; breaklines, data points and watersheds are not
    // converted. Each is named with its count, once for the surface; a program's own features are passed over.
    const StringC strPath = m_oFolder.Put(
        "over.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Surfaces><Surface name="Pad"><SourceData>
<Breaklines><Breakline><PntList3D>0 0 1 5 5 1</PntList3D></Breakline></Breaklines><DataPoints><PntList3D>1 1 1</PntList3D>
</DataPoints><DataPoints/></SourceData><Definition><Pnts><P id="1">0 0 1</P><P id="2">0 10 1</P><P id="3">10 0 1</P>
<p id="4">10 10 1</p></Pnts><Faces><F>1 2 3</F><f>2 3 4</f><f>1 3 4</f><Feature code="x"/></Faces><Fcae/></Definition>
<Watersheds/></Surface><Surface name="Clean"><Definition><Pnts><P id="1">0 0 1</P><P id="2">0 10 1</P><P id="3">10 0 1</P>
</Pnts><Faces><F>1 2 3</F></Faces></Definition></Surface></Surfaces></LandXML>)");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_Terrain));
    // The faces written <f> are not read as faces, so the missing fourth point does not come up as
    // a lacking corner.
    EXPECT_EQ(Line("Pad").GetGeometry<GMP::TerrainModelC>()->GetTriangleCount(), 1u);
    // The empty DataPoints element counts as well, which makes two.
    EXPECT_THAT(Log(),
                HasSubstr("Surface \"Pad\": its Breaklines (1), DataPoints (2), Watersheds (1) are not converted."));
    EXPECT_THAT(Log(), HasSubstr("Surface \"Pad\": elements that no surface holds there are passed over with what they "
                                 "hold: Fcae in Definition (1), f in Faces (2), p in Pnts (1)."));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("\"Clean\"")));
    // One warning for what is known but not converted and one for what is not known, however many
    // elements they cover. The second surface has nothing to report and is not named.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 2) << Log();
}

TEST_F(ConverterTest, AMisspeltMemberOfACollectionIsNamedWithItsCount)
{
    // Each kind names what stands in the collections it reads and is none of their members; a program's own Feature,
    // nested CgPoints and the collections of other kinds are no strangers.
    const StringC strPath = m_oFolder.Put(
        "strangers.xml",
        R"(<LandXML><Units><Metric linearUnit="meter"/></Units><CgPoints><CgPoint name="P1">1 2 3</CgPoint>
<CgPnt name="P2">1 2 3</CgPnt><CgPnt name="P3">1 2 3</CgPnt><CgPoints><CgPoint name="P4">1 2 3</CgPoint></CgPoints>
<Feature code="x"/></CgPoints><PlanFeatures><PlanFeatur name="Kerb"/></PlanFeatures><Alignments><Alignmnt name="B"/>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom></Alignment>
</Alignments><Surfaces><Surfce name="S"/><Surface name="Pad"><Definition><Pnts><P id="1">0 0 1</P><P id="2">0 10 1</P>
<P id="3">10 0 1</P></Pnts><Faces><F>1 2 3</F></Faces></Definition></Surface></Surfaces></LandXML>)");
    const std::tuple<ConverterI::KindE, std::vector<const char*>> CASES[] = {
        {ConverterI::CK_PointsAndLines,
         {"CgPoints: elements that it holds none of are passed over with what they hold: CgPnt (2).",
          "PlanFeatures: elements that it holds none of are passed over with what they hold: PlanFeatur (1)."}},
        {ConverterI::CK_Road,
         {"Alignments: elements that it holds none of are passed over with what they hold: "
          "Alignmnt (1)."}},
        {ConverterI::CK_Terrain,
         {"Surfaces: elements that it holds none of are passed over with what they hold: "
          "Surfce (1)."}},
    };
    for (const auto& [eKind, aszNamed] : CASES) {
        // The three kinds read the same file. Each must report the strangers in its own
        // collections and keep silent about the others, which the warning count below confirms.
        ASSERT_TRUE(Convert(strPath, eKind)) << eKind;
        for (const char* szNamed : aszNamed)
            EXPECT_THAT(Log(), HasSubstr(szNamed));
        EXPECT_EQ(m_poConverter->GetWarningCount(), std::ssize(aszNamed)) << Log();
    }
    // The point in the nested collection is read like one in the outer. The two misspelt ones are
    // reported, not guessed at.
    EXPECT_THAT(StoredNames(m_oJob), ElementsAre("P1", "P4"));
}

TEST_F(ConverterTest, AMisspeltProfileIsNamedNotLostUnseen)
{
    // Without a word the line would be stored without heights.
    ASSERT_TRUE(Convert(m_oFolder.Put("profile.xml", R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Alignments>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom><Profile>
<ProfAlgn name="P"><PVI>0 10</PVI><PVI>100 11</PVI></ProfAlgn><Feature code="x"/></Profile></Alignment></Alignments>
</LandXML>)"),
                        ConverterI::CK_Road));
    EXPECT_THAT(Log(), HasSubstr("Alignment \"A\": its Profile holds elements that no profile holds, passed over with "
                                 "what they hold: ProfAlgn (1)."));
    // The conversion itself succeeds, and the program's own Feature beside the misspelt profile
    // adds no warning.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 1) << Log();
}

TEST_F(ConverterTest, SurfacesOfOneNameAreNamedApart)
{
    std::string strText = R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Surfaces>)";
    // The third name repeats the first, and the fourth is the one that a repeat of "Pad" would be
    // given.
    for (const char* szName : {"Pad", "pad", "Pad", "Pad01"})
        strText += UTL::Format(R"(<Surface name="%s"><Definition><Pnts><P id="1">0 0 1</P><P id="2">0 9 1</P>
<P id="3">9 0 1</P></Pnts><Faces><F>1 2 3</F></Faces></Definition></Surface>)",
                               szName)
                       .Utf8();
    // One without faces takes no name.
    strText += R"(<Surface name="Pad"><Definition><Pnts><P id="1">0 0 1</P></Pnts></Definition></Surface>)";
    ASSERT_TRUE(Convert(m_oFolder.Put("names.xml", strText + "</Surfaces></LandXML>"), ConverterI::CK_Terrain));
    std::vector<std::string> astrNames;
    for (const ODM::FeatureRefC& oFeature : m_oJob.SelectAll<ODM::FeatureRefC>())
        astrNames.push_back(oFeature.GetName().Utf8());
    // Names compare without case; the file's own "Pad01" comes after the one made of the repeat.
    EXPECT_THAT(astrNames, ElementsAre("Pad", "pad01", "Pad0102", "Pad0101"));
    // The message quotes the name as the file has it and gives the one it is stored under, so the
    // surface can be found in the job.
    EXPECT_THAT(Log(), HasSubstr("Surface \"pad\": a surface of this name comes before; it is named \"pad01\"."));
    EXPECT_THAT(Log(), HasSubstr("Surface \"Pad\": it has no faces and is left out."));
    // Three surfaces are renamed and one is left out for want of faces. "Pad01" counts among the
    // renamed, as "pad01" was taken before it.
    EXPECT_EQ(m_poConverter->GetWarningCount(), 4) << Log();
}

TEST_F(ConverterTest, AlignmentsOfOneNameKeepEveryLineInItsLayer)
{
    // A foreign file that names two alignments alike: the layer can only mean the first. Our own export tells two
    // lines of one name apart as "name@id", with the plain name as oID.
    const StringC strPath = m_oFolder.Put("alike.xml", R"x(<LandXML><Units><Metric linearUnit="meter"/></Units>
<Alignments>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom></Alignment>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>5 0</Start><End>105 0</End></Line></CoordGeom></Alignment>
<Alignment name="B" staStart="0"><CoordGeom><Line><Start>0 10</Start><End>100 10</End></Line></CoordGeom></Alignment>
<Alignment name="B@7" oID="B" staStart="0"><CoordGeom><Line><Start>0 20</Start><End>100 20</End></Line></CoordGeom>
</Alignment>
<Alignment name="C" oID="17" staStart="0"><CoordGeom><Line><Start>0 30</Start><End>100 30</End></Line></CoordGeom>
</Alignment></Alignments>
<OlvaneLandXML><KVXStringLineLayers><KVXStringLineLayer name="0" inclStringlines="A,B,C" centreLine="A"/>
<KVXStringLineLayer name="0 (2)" inclStringlines="B@7" centreLine="B@7"/></KVXStringLineLayers></OlvaneLandXML>
</LandXML>)x");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_Road)) << Log();
    // Another program's oID is an object's id, not a name.
    EXPECT_THAT(Members(Layer(0)), ElementsAre("A:4", "B:0", "C:0"));
    // The line is stored under its plain name "B", taken from the oID, although the layer refers
    // to it as "B@7". The names in the two layers need not differ.
    EXPECT_THAT(Members(Layer(1)), ElementsAre("B:4"));
    EXPECT_NEAR(Locate(Line("A"), 0.0, 50.0).dOffset, 0.0, 1e-9);
    // Both layers hold a line "B", so the second is fetched through its layer; it must be the one
    // at east 20 and not the one at east 10.
    EXPECT_NEAR(Locate(Layer(1).GetLines().at(0).oLine, 20.0, 50.0).dOffset, 0.0, 1e-9);
    // Of five alignments the second "A" is missing, which leaves A, twice B, and C.
    EXPECT_EQ(m_oJob.SelectAll<ODM::FeatureRefC>().GetCount(), 4u);
    EXPECT_THAT(Log(), HasSubstr("Alignment \"A\": a second alignment of this name is left out."));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("in no layer")));
    EXPECT_EQ(m_poConverter->GetWarningCount(), 1) << Log();
}

TEST_F(ConverterTest, TheMakersBlockOfAnUnnamedAlignmentGoesToOneAlignmentOnly)
{
    const StringC strPath = m_oFolder.Put("unnamed.xml", R"x(<LandXML><Units><Metric linearUnit="meter"/></Units>
<Alignments>
<Alignment staStart="0"><CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom></Alignment>
<Alignment staStart="0"><CoordGeom><Line><Start>0 10</Start><End>100 10</End></Line></CoordGeom></Alignment>
</Alignments>
<OlvaneLandXML><Alignments><Alignment><DisplayAttributes lineColor="0x00FF80" lineWidth="2" lineStyle="Dot"/>
</Alignment></Alignments></OlvaneLandXML>
</LandXML>)x");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_Road)) << Log();
    // The block has no name to match by, so it fits both alignments. It goes to the first, and the
    // second keeps the display of a line for which nothing is given.
    EXPECT_EQ(Line("Alignment 1").GetSummary().oDisplay, (ODM::DbDisplayC{0x00FF80, ODM::DbDisplayC::LS_Dot, 2}));
    EXPECT_EQ(Line("Alignment 2").GetSummary().oDisplay, ODM::DbDisplayC{});
}

TEST_F(ConverterTest, LooseAlignmentsOfARailEachGetTheirOwnLayer)
{
    const StringC strPath = m_oFolder.Put("loose.xml", R"x(<LandXML><Units><Metric linearUnit="meter"/></Units>
<Alignments>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom></Alignment>
<Alignment name="B" staStart="0"><CoordGeom><Line><Start>0 10</Start><End>100 10</End></Line></CoordGeom></Alignment>
</Alignments></LandXML>)x");
    ASSERT_TRUE(Convert(strPath, ConverterI::CK_Rail)) << Log();
    // The file declares no layers, and a rail layer is built around one axis, so two alignments
    // make two layers, each named after its line.
    ASSERT_EQ(m_oJob.SelectAll<ODM::LayerRefC>().GetCount(), 2u);
    EXPECT_EQ(Layer(0).GetName(), "A");
    EXPECT_EQ(Members(Layer(0)).size(), 1u);
    EXPECT_EQ(Layer(1).GetName(), "B");
    EXPECT_EQ(Members(Layer(1)).size(), 1u);
}

TEST_F(ConverterTest, ALayerIsSortedByAnyWayOfWritingTrue)
{
    // The element form says "true" or "false"; the feature form "YES" or "NO", and only "NO" is not sorted.
    const auto Element = [](const char* szSorted) {
        // The two lambdas write the same layer in the two forms that a file can use for it.
        return UTL::Format(R"(<OlvaneLandXML><KVXStringLineLayers><KVXStringLineLayer name="L" inclStringlines="A,B"
centreLine="A" sorted="%s"/></KVXStringLineLayers></OlvaneLandXML>)",
                           szSorted)
            .Utf8();
    };
    const auto Feature = [](const char* szSorted) {
        return UTL::Format(R"(<Feature code="KVX Stringline Layers"><Feature code="KVX Stringline Layer">A,B
<Property label="name" value="L"/><Property label="centerline" value="A"/><Property label="sorted" value="%s"/>
</Feature></Feature>)",
                           szSorted)
            .Utf8();
    };
    const std::pair<std::string, bool> CASES[] = {
        {Element("true"), true}, {Element("TRUE"), true}, {Element("1"), true},    {Element("false"), false},
        {Element("0"), false},   {Feature("YES"), true},  {Feature("true"), true}, {Feature("NO"), false},
    };
    int nJob = 0;
    for (const auto& [strLayer, bSorted] : CASES) {
        // Layer(0) is read below, so each case needs a job in which its own layer is the first.
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local)
                                      .Create({UTL::Format("Sorted %d", ++nJob), ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(m_oFolder.Put("sorted.xml", R"(<LandXML><Alignments>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom></Alignment>
<Alignment name="B" staStart="0"><CoordGeom><Line><Start>0 5</Start><End>100 5</End></Line></CoordGeom></Alignment>
</Alignments>)" + strLayer + "</LandXML>"),
                            ConverterI::CK_Road));
        EXPECT_EQ(Layer(0).Get().bSorted, bSorted) << strLayer;
    }
}

TEST_F(ConverterTest, ADeclaredLayerWithoutLinesLeavesTheOthersInCharge)
{
    // Wherever the empty layer stands, C is named as in no layer rather than given a layer "0" of its own.
    const char* szFull = R"(<KVXStringLineLayer name="L" inclStringlines="A,B" centreLine="A"/>)";
    const char* szEmpty = R"(<KVXStringLineLayer name="Empty" inclStringlines="Gone" centreLine="Gone"/>)";
    // Both orders are tried, as the empty layer could otherwise be skipped in one place and end
    // the handling of layers in the other.
    for (const auto& [szFirst, szSecond] : {std::pair(szFull, szEmpty), {szEmpty, szFull}}) {
        m_oJob = ODM::DbDatabaseC(ODM::DbConnectionC(CPI::MD_Local)
                                      .Create({szFirst == szFull ? "Last" : "First", ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(m_oFolder.Put("empty.xml", UTL::Format(R"(<LandXML><Alignments>
<Alignment name="A" staStart="0"><CoordGeom><Line><Start>0 0</Start><End>100 0</End></Line></CoordGeom></Alignment>
<Alignment name="B" staStart="0"><CoordGeom><Line><Start>0 5</Start><End>100 5</End></Line></CoordGeom></Alignment>
<Alignment name="C" staStart="0"><CoordGeom><Line><Start>0 9</Start><End>100 9</End></Line></CoordGeom></Alignment>
</Alignments><OlvaneLandXML><KVXStringLineLayers>%s%s</KVXStringLineLayers></OlvaneLandXML></LandXML>)",
                                                                   szFirst, szSecond)
                                                           .Utf8()),
                            ConverterI::CK_Road));
        // "Empty" refers to a line that is not in the file. It must neither be stored nor turn the
        // conversion back to making layers by itself.
        ASSERT_EQ(m_oJob.SelectAll<ODM::LayerRefC>().GetCount(), 1u) << szFirst;
        EXPECT_THAT(Members(Layer(0)), ElementsAre("A:4", "B:0"));
        EXPECT_THAT(Log(), HasSubstr("Alignment \"C\": it is in no layer."));
        EXPECT_THAT(Log(), HasSubstr("Layer \"Empty\": it has no lines and is left out."));
    }
}

TEST_F(ConverterTest, ASpiralIsBuiltOfItsTypeAndOneWithoutIsNamedAsAClothoid)
{
    // 50 m from straight to a radius of 200, turning right from east. The cubic parabola ends where the length along
    // y = x³ / 20000 reaches 50, found by quadrature: at x = 49.92264, 2.07368 to the right.
    using GMP::GeometryBaseC;
    // Each row gives the type as written, the end point as north and east, the segment expected
    // and the number of warnings. The cubic parabola is y = x³ / (6 * 200 * 50), so x = 49.92264
    // gives 124421 / 60000 = 2.07368. The clothoid ends 7 mm further out.
    const std::tuple<const char*, const char*, GeometryBaseC::GeometryTypeE, int> CASES[] = {
        {"", "-2.081 49.922", GeometryBaseC::GT_ClothoidSegment, 1},
        {"spiType=\"clothoid\"", "-2.081 49.922", GeometryBaseC::GT_ClothoidSegment, 0},
        {"spiType=\"cubic\"", "-2.074 49.923", GeometryBaseC::GT_Parabola3Segment, 0},
        {"spiType=\"cubicParabola\"", "-2.074 49.923", GeometryBaseC::GT_Parabola3Segment, 0},
    };
    int nJob = 0;
    for (const auto& [szType, szEnd, eType, nWarnings] : CASES) {
        const StringC strPath =
            m_oFolder.Put("spiral.xml", UTL::Format(R"(<LandXML><Units><Metric linearUnit="meter"/></Units><Alignments>
<Alignment name="S" staStart="100"><CoordGeom><Spiral %s length="50" radiusStart="INF" radiusEnd="200" rot="cw">
<Start>0 0</Start><End>%s</End></Spiral></CoordGeom></Alignment></Alignments></LandXML>)",
                                                    szType, szEnd)
                                            .Utf8());
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({UTL::Format("Typed%d", ++nJob), ODM::DbJobC::JSK_Corvane_Road}));
        ASSERT_TRUE(Convert(strPath, ConverterI::CK_Road)) << Log();
        ASSERT_TRUE(Line("S")) << szType << Log();
        // The kind of segment is checked directly, as the two curves lie so close together that
        // the shape would hardly tell them apart.
        EXPECT_EQ(Line("S").GetGeometry<GMP::PolycurveC>()->GetSegment(0)->GetGeometryType(), eType) << szType;
        EXPECT_EQ(Log().find("the Spiral at 100.000 gives no spiType; it is taken for a clothoid.") !=
                      std::string::npos,
                  nWarnings == 1)
            << Log();
        // A type that is stated gives no warning, so the end points, rounded to the millimetre,
        // must be accepted as fitting the curve.
        EXPECT_EQ(m_poConverter->GetWarningCount(), nWarnings) << szType << Log();
    }
}

TEST_F(ConverterTest, BadFilesFailWithALogAndLeaveTheJobAlone)
{
    // The text to replace, what replaces it, and a part of the message expected. The cases reach
    // from names that contradict the sections over a file that is cut short to a unit that is not
    // known.
    const std::tuple<const char*, const char*, const char*> CASES[] = {
        {"Right,Ditch", "Right,Nowhere", SECTION_CONFLICTS},
        {"Left,Crown,Right", "Left,Crown", SECTION_CONFLICTS},
        {"</LandXML>", "", "ends before"},
        {"<LandXML ", "<!DOCTYPE LandXML [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><LandXML ", "entities"},
        {"\"meter\"", "\"furlong\"", "furlong"},
        {"CoordGeom", "Other", "no usable alignment"},
    };
    for (const auto& [szOld, szNew, szMessage] : CASES) {
        const StringC strPath = Edited("road-with-sections.xml", szOld, szNew);
        // Wrapped in a function so that the matcher can call it and examine the exception.
        EXPECT_THAT([&] { Convert(strPath, ConverterI::CK_Road); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(szMessage)));
        // The same reason must be in the log, as it has to be written before the exception leaves
        // the converter.
        EXPECT_THAT(Log(), HasSubstr(szMessage));
        // One job serves all the cases, so anything a failed conversion left behind would show
        // here.
        EXPECT_TRUE(m_oJob.IsEmpty());
    }
}

TEST_F(ConverterTest, AStopOrAFailedWriteAtAnyMomentLeavesTheJobAlone)
{
    const StringC strPath = Fixture("road-with-sections.xml");
    // The member is itself the counter, so Step stops one event later in each round. A full run of
    // this file gives six events, so a stop is tried at each of them, the last one included.
    for (m_ulStopAt = 1; m_ulStopAt <= 6; ++m_ulStopAt) {
        EXPECT_FALSE(Convert(strPath, ConverterI::CK_Road));
        EXPECT_EQ(m_anEvents.size(), m_ulStopAt);
        EXPECT_TRUE(m_oJob.IsEmpty());
    }
    // Points, lines and areas: each is read, then stored, and a stop at either keeps nothing of what came before.
    for (m_ulStopAt = 1; m_ulStopAt <= 10; ++m_ulStopAt) {
        EXPECT_FALSE(Convert(Fixture("survey.xml"), ConverterI::CK_PointsAndLines)) << m_ulStopAt;
        EXPECT_TRUE(m_oJob.IsEmpty()) << m_ulStopAt;
    }

    // Without a progress receiver Step is not called, so the stops above do not reach this
    // converter.
    const auto poConverter = CreateConverter(); // with nothing set but file and job
    poConverter->SetInputFile(strPath);
    poConverter->SetTargetJob(m_oJob);
    int nFailures = 0;
    for (bool bWritten = false; !bWritten;) {
        // Each round lets one write more succeed before a write fails, because the second argument
        // grows with the failures counted so far. The loop ends with the round in which no write
        // is left to fail.
        ODM::FailWrites(1, nFailures);
        try {
            bWritten = poConverter->RunConversion();
        } catch (const ODM::DbErrorC&) {
            // Checked after each failure and before the next try with the same converter, which
            // must be able to start again from an empty job.
            ASSERT_TRUE(m_oJob.IsEmpty());
            ++nFailures;
        }
    }
    // The setting lies outside the test, so it is taken back before anything else is written.
    ODM::FailWrites(0);
    // Makes sure that the loop tested many places and did not succeed at once.
    EXPECT_GT(nFailures, 20);
    EXPECT_EQ(m_oJob.SelectAll<ODM::LayerRefC>().GetCount(), 2u);

    // The converter that was stopped last writes the job when it is run again.
    m_ulStopAt = 0;
    // This is still the converter of the survey file. No new file or job is set, so it must have
    // kept both through the stop, and it adds its points to the road that is now in the job.
    EXPECT_TRUE(m_poConverter->RunConversion());
    EXPECT_THAT(StoredNames(m_oJob), testing::Contains("Global"));
}

} // namespace
} // namespace LandXmlToKbz
