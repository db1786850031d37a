/*
 * Checks that lines, areas, roads, rails and tunnels keep their geometry on the way out to LandXML
 * and back. For a design, ExpectDesignSurvives exports m_oJob, imports the file into a second job
 * and compares the two through the ExpectSame overloads, which go from stringline to polycurve to
 * point. The exported document stays loaded, so Expect can then check the text of the file itself.
 * Survey points, lines and areas are compared without the stringline loader, after a plain Export
 * and Import.
 */
#include "ExportFixture.hpp"
#include "GMP_Curves.hpp"
#include "KSN_Loader.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "ODM_Road.hpp"
#include "UTL_Format.hpp"

namespace {

using namespace EXP;
using JobC = ODM::DbJobC;
using GMP::Point3DC;

/// Two roundings to six decimals.
constexpr double WRITTEN = 2e-6;

void ExpectSame(const Point3DC& oFound, const Point3DC& oOriginal)
{
    EXPECT_LT(oFound.GetClosestDistance(oOriginal), WRITTEN);
    ASSERT_EQ(oFound.HasHeight(), oOriginal.HasHeight());
    // Asks for not greater rather than less, because a difference that is NaN fails both
    // comparisons: two points without heights then pass, after HasHeight has shown that they agree
    // on that.
    EXPECT_FALSE(std::abs(oFound.GetZ() - oOriginal.GetZ()) > WRITTEN) << oFound.GetZ() - oOriginal.GetZ();
}

// Compares segment by segment: type, both ends, and the point half-way along. The ends alone would
// not do, since an arc and its mirror image over the chord share them and differ at the middle.
void ExpectSame(const GMP::PolycurveC& oFound, const GMP::PolycurveC& oOriginal)
{
    ASSERT_EQ(oFound.GetSegmentCount(), oOriginal.GetSegmentCount());
    for (std::size_t i = 0; i < oFound.GetSegmentCount(); ++i) {
        const GMP::SegmentC& oA = *oFound.GetSegment(i);
        const GMP::SegmentC& oB = *oOriginal.GetSegment(i);
        EXPECT_EQ(oA.GetGeometryType(), oB.GetGeometryType());
        ExpectSame(oA.GetFromPoint(), oB.GetFromPoint());
        ExpectSame(oA.GetToPoint(), oB.GetToPoint());
        const GMP::PoseC oMiddleA = oA.GetPose(oA.GetLength() / 2);
        const GMP::PoseC oMiddleB = oB.GetPose(oB.GetLength() / 2);
        ExpectSame({oMiddleA.dX, oMiddleA.dY}, {oMiddleB.dX, oMiddleB.dY});
    }
}

/// The same shape, and at every metre the same chainage and height.
void ExpectSame(const KSN::StringlineC& oFound, const KSN::StringlineC& oOriginal)
{
    SCOPED_TRACE(oOriginal.GetName().Utf8());
    EXPECT_EQ(oFound.GetName(), oOriginal.GetName());
    EXPECT_EQ(oFound.IsInUse(), oOriginal.IsInUse());
    ExpectSame(*oFound.GetGeometry(), *oOriginal.GetGeometry());
    // Samples at 0.37 m, 1.37 m and so on, so that a joint at a whole metre is not itself a
    // sample. A line that is not shown has its shape compared above and nothing more.
    for (double dDistance = 0.37; dDistance < oOriginal.GetLength() && oOriginal.IsShown(); ++dDistance) {
        const auto poFound = oFound.Evaluate(dDistance);
        ASSERT_TRUE(poFound.get() != nullptr) << dDistance;
        const Point3DC oA = poFound->GetBasePt();
        const Point3DC oB = oOriginal.Evaluate(dDistance)->GetBasePt();
        ASSERT_NEAR(oFound.GetChainage(dDistance).GetDbl(), oOriginal.GetChainage(dDistance).GetDbl(), WRITTEN);
        ASSERT_EQ(oA.HasHeight(), oB.HasHeight()) << dDistance;
        ASSERT_FALSE(std::abs(oA.GetZ() - oB.GetZ()) > WRITTEN) << dDistance << ": " << oA.GetZ() - oB.GetZ();
    }
}

class GeometryTest : public ExportFixtureC {
protected:
    // Makes the target job first and hands it to the converter, which fills it. A conversion that
    // fails is recorded, and the job is returned as it stands.
    static ODM::DbDatabaseC Import(const StringC& strPath, const StringC& strJob, JobC::SubKindT eKind)
    {
        const ODM::DbDatabaseC oJob = MakeJob(strJob, eKind);
        const auto poConverter = LandXmlToKbz::CreateConverter();
        poConverter->SetInputFile(strPath);
        poConverter->SetTargetJob(oJob);
        EXPECT_TRUE(poConverter->RunConversion());
        return oJob;
    }

    // The copy gets the original's sub-kind and a name of its own, as both jobs exist side by
    // side. It is returned for checks on data that the comparison of layers does not reach.
    ODM::DbDatabaseC ExpectDesignSurvives()
    {
        Export();
        const ODM::DbDatabaseC oCopy = Import(m_strPath, "Copy of " + m_oJob.GetName(), m_oJob.GetJob().eSubKind);
        const KSN::LayerCollectionC aspOriginal = KSN::LoaderC().LoadLayers(m_oJob);
        const KSN::LayerCollectionC aspFound = KSN::LoaderC().LoadLayers(oCopy);
        EXPECT_EQ(aspFound.size(), aspOriginal.size());
        // Goes no further than the shorter list, since a differing count has been reported but has
        // not stopped the test.
        for (std::size_t i = 0; i < std::min(aspFound.size(), aspOriginal.size()); ++i) {
            EXPECT_EQ(aspFound[i]->GetName(), aspOriginal[i]->GetName());
            const KSN::StringlineCollectionC& aspLines = aspOriginal[i]->GetStringlines();
            // If the copy's layer has fewer lines, at() throws, which the test framework reports
            // as a failure.
            for (std::size_t j = 0; j < aspLines.size(); ++j)
                ExpectSame(*aspFound[i]->GetStringlines().at(j), *aspLines[j]);
        }
        return oCopy;
    }

    // Puts the line into m_oLayer, and makes the layer Top when there is none yet. A test that
    // changes to another job after adding lines must clear m_oLayer, or the next line would go to
    // a layer of the job before; one that wants a second layer sets m_oLayer itself.
    ODM::FeatureRefC AddStringline(const StringC& strName, const GMP::PolycurveC& oCurve, std::uint32_t nFlags,
                                   const ODM::DbStationingC& oStationing = {})
    {
        if (!m_oLayer)
            m_oLayer = m_oJob.Add(ODM::DbLayerC{"Top"});
        const ODM::FeatureRefC oLine = AddFeature(strName, oCurve);
        ODM::SetStationing(oLine, oStationing);
        m_oLayer.AddLine(oLine, nFlags);
        return oLine;
    }

    ODM::LayerRefC m_oLayer;
};

TEST_F(GeometryTest, ARoadHasItsChainagesAndItsLayer)
{
    m_oJob = MakeJob("Road", JobC::JSK_Corvane_Road);
    Export();
    Expect({{"count(//l:Alignments | //m:Alignments)", "0"}});

    GMP::Polyline2DC oShort, oLong;
    GMP::CircularArcC oArc;
    // A quarter circle clockwise about (100, 100): it is π / 2 × 100 = 157.079633 m long, and with
    // the 100 m before it the alignment has 257.079633 m. From a start at 1000 the curve begins at
    // chainage 1100.
    oArc.Create({0, 100}, {100, 200}, 100, true);
    oShort.AddSegment(GMP::LineC({0, 0}, {0, 100}));
    oShort.AddSegment(oArc);
    oLong.AddSegment(GMP::LineC({5, 0}, {5, 1000}));
    using ODM::ToStation;
    AddStringline("a", oShort, ODM::DbLayerLineC::LF_Centreline, {ToStation(1000)});
    // The first number of an equation is the station ahead, the second the station back: chainage
    // drops from 1500 to 1450, then from 1800 to 1700 and from 1800 to 1750. Counted on without
    // the drops, the second lies at 1800 + 50 = 1850 and the third at 1800 + 50 + 100 = 1950.
    AddStringline("b", oLong, ODM::DbLayerLineC::LF_NotUsed,
                  {ToStation(1000),
                   {},
                   {{ToStation(1450), ToStation(1500), 1},
                    {ToStation(1700), ToStation(1800), 2},
                    {ToStation(1750), ToStation(1800), 3}}});
    // Here the chainage jumps forward, from 400 to 500. The shift moves the start from 10 to 12.5
    // and the station back from 400 to 402.5.
    ODM::DbStringlineAccessorC(AddStringline("c", oLong, 0, {ToStation(10), {}, {{ToStation(500), ToStation(400), 1}}}))
        .SetStationShift(2.5);

    ExpectDesignSurvives();
    Expect({{"//l:Alignment/@length", "257.079633"},
            {"concat(//l:Curve/@staStart, ' ', //l:Curve/@length, ' ', //l:Curve/@rot, ' ', //l:Curve/@radius)",
             "1100.000000 157.079633 cw 100.000000"},
            {"//l:Center", "100.000000 100.000000"},
            // Each equation's internal chainage undoes every jump before it: 50 m, then 150 m.
            {"concat(//l:StaEquation[1]/@staInternal, ' ', //l:StaEquation[2]/@staInternal, ' ', "
             "//l:StaEquation[3]/@staInternal)",
             "1500.000000 1850.000000 1950.000000"},
            {"//l:Alignment[3]/@staStart", "12.500000"},
            // 390 m from a start at 12.5 m, shift included.
            {"concat(//l:Alignment[3]//l:StaEquation/@staBack, ' ', //l:Alignment[3]//l:StaEquation/@staInternal)",
             "402.500000 402.500000"},
            {"//m:KVXStringLineLayer/@inclStringlines", "a,b,c"},
            {"//m:KVXStringLineLayer/@excluded", "b"},
            {"//m:KVXStringLineLayer/@sorted", "false"}});
}

TEST_F(GeometryTest, TwoLinesOfOneNameEachComeBackInTheirOwnLayer)
{
    // As two imports into one road job leave them.
    m_oJob = MakeJob("Twice", JobC::JSK_Corvane_Road);
    // The lines differ in place and length, 100 m at 0 east and 80 m at 10 east, so one that came
    // back in the wrong layer would fail on its shape.
    GMP::Polyline2DC oFirst, oSecond;
    oFirst.AddSegment(GMP::LineC({0, 0}, {0, 100}));
    oSecond.AddSegment(GMP::LineC({10, 0}, {10, 80}));
    AddStringline("A", oFirst, ODM::DbLayerLineC::LF_Centreline);
    m_oLayer = m_oJob.Add(ODM::DbLayerC{"Top (2)"});
    const ODM::FeatureRefC oRepeat = AddStringline("A", oSecond, ODM::DbLayerLineC::LF_Centreline);
    const ODM::FeatureRefC oUnused = AddStringline("A", oFirst, ODM::DbLayerLineC::LF_NotUsed);

    // The comparison includes names: although the file calls the repeats A@ and a reference, they
    // have to be plain A again in the copy. In the file, oID holds that name.
    ExpectDesignSurvives();
    const std::string strRepeat = "A@" + oRepeat.ToText().Utf8();
    Expect({{"//l:Alignment[1]/@name", "A"},
            {"count(//l:Alignment[1]/@oID)", "0"},
            {"//l:Alignment[2]/@name", strRepeat},
            {"//l:Alignment[2]/@oID", "A"},
            {"//m:KVXStringLineLayer[@name='Top']/@inclStringlines", "A"},
            {"//m:KVXStringLineLayer[@name='Top (2)']/@inclStringlines", strRepeat + ",A@" + oUnused.ToText().Utf8()},
            {"//m:KVXStringLineLayer[@name='Top (2)']/@excluded", "A@" + oUnused.ToText().Utf8()},
            {"//m:KVXStringLineLayer[@name='Top (2)']/@centreLine", strRepeat},
            {"count(//m:Alignment[@name='" + strRepeat + "'])", "1"}});
}

TEST_F(GeometryTest, EveryKindOfTransitionAndAProfileOfCurvesAndGapsSurvive)
{
    m_oJob = MakeJob("Track", JobC::JSK_Corvane_Road);
    GMP::Polyline3DC oLine;
    GMP::BlossC oBloss;
    GMP::Parabola3C oCubic;
    // An undefined radius stands for a straight end: the Bloss curve bends from straight to a
    // radius of 300 m, and the cubic, which starts at its end and in its direction, straightens
    // again.
    oBloss.Create({0, 0}, 0.0, UNDEFINED, 300, 100, false);
    oCubic.Create(oBloss.GetToPoint(), oBloss.GetEndDirection(), 300, UNDEFINED, 100, false);
    oLine.AddSegment(oBloss);
    oLine.AddSegment(oCubic);
    // The 200 m of curves cannot reach this start, about 424 m from the origin, so the plan has a
    // gap and a second part. That part's chainage starts at 400, and with the shift at 402.5.
    oLine.AddSegment(GMP::LineC({300, 300}, {400, 300}));

    // It begins and ends with a curve, has a kink between two curves, and no heights from 120 to 150.
    GMP::Parabola2C oCurve;
    for (const auto& [dFrom, dTo] : {std::pair(0.0, 60.0), {60.0, 120.0}, {150.0, 200.0}}) {
        // Up at 5 % and down at 5 %: over 60 m the two grades meet 30 m in, at 10 + 0.05 × 30 =
        // 11.5 m. The alignment starts at -47.5, so the first such point is written at -17.5.
        oCurve.Create({dFrom, 10}, {dTo, 10}, 0.05, -0.05);
        oLine.GetVerticalAlignment().AddSegment(oCurve);
    }
    // A sag, turning to the left, has a negative radius; the file knows no sign.
    GMP::CircularArcC oSag;
    oSag.Create({200, 10}, {260, 10}, 1000, false);
    oLine.GetVerticalAlignment().AddSegment(oSag);
    // Each part's own chainage is shifted too.
    ODM::DbStringlineAccessorC(AddStringline("Axis", oLine, ODM::DbLayerLineC::LF_Centreline, {0, {-50, 400}}))
        .SetStationShift(2.5);

    // The profiles have their points at 0, 60 and 120, and at 150, 200 and 260: three in each,
    // with the joints at 60 and 200 written once.
    ExpectDesignSurvives();
    // Both turn to the left, with radii of the same sign as the sag's; the file knows no sign here either.
    Expect({{"concat(//l:Spiral/@radiusStart, ' ', //l:Spiral/@radiusEnd, ' ', //l:Spiral/@rot)", "INF 300.000000 ccw"},
            {"concat((//l:Spiral)[2]/@radiusStart, ' ', (//l:Spiral)[2]/@radiusEnd, ' ', (//l:Spiral)[2]/@rot)",
             "300.000000 INF ccw"},
            {"//l:Alignment/@staStart", "-47.500000"},
            {"//l:Line/@staStart", "402.500000"},
            {"concat(//l:ParaCurve/@length, ' ', //l:ParaCurve)", "60.000000 -17.500000 11.500000"},
            {"//l:CircCurve/@radius", "1000.000000"},
            // The joint at 60 once; the gap opens a profile of its own.
            {"concat(count(//l:ProfAlign[1]/l:PVI), ' ', count(//l:ProfAlign[2]/l:PVI))", "3 3"}});

    // A curve to the left has a radius of the same sign; a grade that starts 3 mm back, within the joint's
    // tolerance, does not take the chainage back.
    m_oJob = MakeJob("Rounded", JobC::JSK_Corvane_Road);
    // The layer still belongs to the job Track; once it is cleared, the next line gets a new one
    // in this job.
    m_oLayer = {};
    GMP::Polyline3DC oLeft;
    GMP::CircularArcC oArc;
    oArc.Create({100, 0}, {200, 100}, 100, false);
    oLeft.AddSegment(GMP::LineC({0, 0}, {100, 0}));
    oLeft.AddSegment(oArc);
    oLeft.GetVerticalAlignment().AddSegment(GMP::LineC({0, 10}, {50, 11}));
    oLeft.GetVerticalAlignment().AddSegment(GMP::LineC({49.997, 11}, {100, 12}));
    // Shifted, the profile moves with the plan.
    ODM::DbStringlineAccessorC(AddStringline("Left", oLeft, ODM::DbLayerLineC::LF_Centreline)).SetStationShift(2.5);
    // The three profile points are 0, 50 and 100 m along, each moved on by 2.5 m. The start at
    // 49.997 leaves no trace: a point at 52.497 would make four, and a break a second ProfAlign.
    Export();
    Expect({{"concat(//l:Curve/@rot, ' ', //l:Curve/@radius, ' ', //l:Curve/l:Center)",
             "ccw 100.000000 100.000000 100.000000"},
            {"count(//l:ProfAlign)", "1"},
            {"concat(//l:PVI[1], ' ', //l:PVI[2], ' ', //l:PVI[3], ' ', count(//l:PVI))",
             "2.500000 10.000000 52.500000 11.000000 102.500000 12.000000 3"}});
}

TEST_F(GeometryTest, RealDesignsSurvive)
{
    // Each file is imported, and that import is the original for the round trip: two imports are
    // compared, not two files.
    for (const auto& [szFile, eKind] : {std::pair("road-m3/centreline.xml", JobC::JSK_Corvane_Road),
                                        {"rail-line/alignment.xml", JobC::JSK_Corvane_Rail}}) {
        const StringC strPath = TST::GetReferencePath(szFile);
        // A missing file ends the whole test, as GTEST_SKIP returns from it; a design handled
        // before it has been checked by then.
        if (strPath.IsEmpty())
            GTEST_SKIP() << "Needs " << TST::FindMissingReference({szFile});
        m_oJob = Import(strPath, CPI::GetBaseName(szFile), eKind);
        ExpectDesignSurvives();
    }
}

TEST_F(GeometryTest, SectionLayersAndTunnelsSurvive)
{
    m_oJob =
        Import(TST::GetProjectPath("Tests/Fuzz/Seeds/LandXml/road-with-sections.xml"), "Road", JobC::JSK_Corvane_Road);
    ExpectDesignSurvives();

    m_oJob = Import(TST::GetProjectPath("Tests/Fuzz/Seeds/LandXml/tunnel.xml"), "Bore", JobC::JSK_Corvane_Tunnel);
    const ODM::ProfileAssignmentRefC oFirst = ODM::SelectProfileAssignments(m_oJob).GetFirst();
    // Stations are whole numbers of ten-thousandths of a metre: 1234567 is 123.4567 m, which six
    // decimals hold in full.
    oFirst.Modify([](auto& oAssignment) { oAssignment.nStation = 1234567; });
    // Assigned again further on, the profile keeps its first station.
    m_oJob.Add(ODM::DbProfileAssignmentC{oFirst.Get().oProfile, oFirst.Get().oAxis, ODM::ToStation(150)});
    m_oSettings.oUnits.eAngle = AU_Degree;
    const ODM::DbDatabaseC oCopy = ExpectDesignSurvives();
    Expect({{"count(//l:Alignment)", "1"},
            {"//m:TunnelProfile[.//l:Curve]/@sta", "123.456700"},
            {"//m:KVXTunnelLayer[@name='Lining']/@profileType", "perpendicular"},
            {"//m:KVXTunnelRotation/@Rotation", "-2.500000000000"},
            {"//m:DisplayAttributes/@lineColor", "0x00FF80"}});
    // The comparison of layers and lines does not look at superelevations, so the copy is asked
    // directly.
    EXPECT_EQ(ODM::SelectSuperElevations(oCopy).GetFirst().Get().dCentreHeight, 1.5);

    // A profile taken out of its layer is in no list, although it is still assigned.
    const ODM::LayerRefC oLining = m_oJob.SelectAll<ODM::LayerRefC>().GetFirst();
    const std::vector<ODM::DbLayerLineC> aoLines = oLining.GetLines();
    const auto itAxis = std::ranges::find_if(
        aoLines, [](const ODM::DbLayerLineC& o) { return (o.nFlags & ODM::DbLayerLineC::LF_Centreline) != 0; });
    ASSERT_NE(itAxis, aoLines.end());
    GMP::Polyline2DC oSpare;
    oSpare.AddSegment(GMP::LineC({-2, 0}, {2, 0}));
    oSpare.AddSegment(GMP::LineC({2, 0}, {0, 3}));
    oSpare.AddSegment(GMP::LineC({0, 3}, {-2, 0}));
    const ODM::FeatureRefC oSpareRef = AddFeature("Spare", oSpare);
    // Both steps are needed for the case: the mark in the layer takes the shape out of the lists,
    // while the assignment below still ties it to the axis at 30.25 m.
    oLining.AddLine(oSpareRef, ODM::DbLayerLineC::LF_NotUsed);
    m_oJob.Add(ODM::DbProfileAssignmentC{oSpareRef, itAxis->oLine, ODM::ToStation(30.25)});
    // The count of nothing at 30.25 holds whether the file has no profile there or one with
    // nothing in it. P1 is counted as well, to show that a used profile is still written.
    Export();
    Expect({{"count(//m:TunnelCoordGeom[@name='Spare'] | //m:KVXTunnelProfile[@name='Spare'])", "0"},
            {"count(//m:TunnelProfile[@sta='30.250000']/*)", "0"},
            {"count(//m:TunnelCoordGeom[@name='P1'])", "1"}});
}

TEST_F(GeometryTest, TheListOfTunnelProfilesNamesEachLayersShapesButNotItsAxis)
{
    m_oJob = Import(TST::GetProjectPath("Tests/Fuzz/Seeds/LandXml/tunnel.xml"), "Bore", JobC::JSK_Corvane_Tunnel);
    const ODM::LayerRefC oLining = m_oJob.SelectAll<ODM::LayerRefC>().GetFirst();
    const std::vector<ODM::DbLayerLineC> aoLines = oLining.GetLines();
    const auto itAxis = std::ranges::find_if(
        aoLines, [](const ODM::DbLayerLineC& o) { return (o.nFlags & ODM::DbLayerLineC::LF_Centreline) != 0; });
    ASSERT_NE(itAxis, aoLines.end());
    // Another layer on the same axis, with one shape.
    GMP::Polyline2DC oBench;
    oBench.AddSegment(GMP::LineC({-3, 0}, {3, 0}));
    const ODM::LayerRefC oSecond = m_oJob.Add(ODM::DbLayerC{"Bench"});
    oSecond.AddLine(itAxis->oLine, ODM::DbLayerLineC::LF_Centreline);
    oSecond.AddLine(AddFeature("B1", oBench), 0);
    // The axis assigned to itself is no profile: nothing stands at its station.
    m_oJob.Add(ODM::DbProfileAssignmentC{itAxis->oLine, itAxis->oLine, ODM::ToStation(75)});
    // In XPath, [1] and [3] count the children of one parent, so finding B1 at [3] also shows that
    // the profiles of all three layers stand in a single list.
    Export();
    // The seed's own two layers, Lining with P1 and that of its cross section, come first.
    Expect(
        {{"count(//m:KVXTunnelLayer)", "3"},
         {"count(//m:KVXTunnelProfile)", "3"},
         {"//m:KVXTunnelProfile[1]/@name", "P1"},
         {"//m:KVXTunnelProfile[3]/@name", "B1"},
         {"count(//m:KVXTunnelProfile[@name='Axis'])", "0"},
         {"count(//m:TunnelProfile[@sta='75.000000'])", "0"},
         {"count(//m:TunnelCoordGeom[@name='Axis'])", "0"},
         // The seed's layer turns its profiles, perpendicular to the axis; the new one has no profile type and
         // turns nothing, and says so.
         {"//m:KVXTunnelLayer[@name='Lining']/@rotate", "true"},
         {"//m:KVXTunnelLayer[@name='Lining']/@rotationTable", "RotationTable" + std::to_string(oLining.GetUniqueId())},
         {"//m:KVXTunnelLayer[@name='Bench']/@rotate", "false"},
         {"count(//m:KVXTunnelLayer[@name='Bench']/@rotationTable)", "0"},
         {"string(//m:KVXTunnelLayer[@name='Bench']/@profileType)", ""}});
}

TEST_F(GeometryTest, PointsLinesAndAreasSurvive)
{
    // Names with XML's special characters, accents and Chinese; one name held by two points of
    // different classes; and a point that is just a height.
    const std::vector<ODM::PointRefC> aoPoints{
        AddPoint("A&B <\"1\">", 21530000.123456, 6782000.654321, 12.5), AddPoint("Bö'schung €", 21530030, 6782040, -3),
        AddPoint("地点", 21530060, 6782000, 7), AddPoint("地点", 1, 2, UNDEFINED, ODM::PC_Measured),
        m_oJob.Add(ODM::DbPointC{"Level", SDI::PositionC::FromHeight(4.25)})};
    // Gives the vertex the point's id as well as its coordinates. The id is what lets the export
    // name the point in pntRef.
    const auto Vertex = [&](int i) {
        const SDI::PositionC oPosition = aoPoints[i].GetPosition();
        Point3DC oVertex(oPosition.dEast, oPosition.dNorth, oPosition.dHeight);
        oVertex.SetJobPointId(aoPoints[i].GetUniqueId());
        return oVertex;
    };
    GMP::CircularArcC oArc;
    // The arc starts at the first point, passes through the second and ends at the third. The file
    // names the second in a Feature with the code mid.
    oArc.Create(Vertex(0), Vertex(1), Vertex(2));
    GMP::MultipointCurveC oHedge;
    oHedge.Create(Vertex(2), {{21530070, 6781990, 1}, {21530080, 6781995, 2}}, {21530090, 6781900, 3});
    GMP::Polyline2DC oLine;
    oLine.AddSegment(oArc);
    oLine.AddSegment(oHedge);
    // A right-angled triangle with sides of 30, 40 and 50 m has 600 m², and 600 × 10.763867 gives
    // the 6458.32 square feet expected below.
    GMP::Area2DC oArea;
    for (const auto& [oFrom, oTo] :
         {std::pair<Point3DC, Point3DC>({0, 0}, {30, 0}), {{30, 0}, {0, 40}}, {{0, 40}, {0, 0}}})
        oArea.AddSegment(GMP::LineC(oFrom, oTo));
    AddFeature("Kerb & hedge", oLine);
    AddFeature("Plot", oArea);
    // Left out of the file, so the report counts one line although two were added.
    AddFeature("Private", oLine).SetFlags(ODM::FF_NotExported);

    m_oSettings = {
        .oPointFilter = {QAF::DMPointFilterSettingC::FK_All}, .bMakerData = false, .oUnits = {DU_UsSurveyFoot}};
    const ReportC oReport = Export();
    // 地点 has two records.
    EXPECT_EQ(std::tuple(oReport.nPoints, oReport.nPointRecords, oReport.nLines, oReport.nAreas),
              std::tuple(4, 5, 1, 1));
    Expect({{"//l:Parcel/@area", "6458.320417"},
            {"//l:Curve/l:End/@pntRef", "地点"},
            {Property("mid", "pntRef"), "Bö'schung €"}});

    const ODM::DbDatabaseC oCopy = Import(m_strPath, "Copy", JobC::JSK_Survey);
    const auto oFound = ODM::SelectPoints(oCopy);
    // Stops on a differing count, since the loop indexes both lists. It also expects the points
    // back in the order they were added.
    ASSERT_EQ(oFound.GetCount(), aoPoints.size());
    for (std::size_t i = 0; i < aoPoints.size(); ++i) {
        const ODM::PointSummaryC oA = oFound[i].GetSummary();
        const ODM::PointSummaryC oB = aoPoints[i].GetSummary();
        EXPECT_EQ(std::tie(oA.strName, oA.eClass), std::tie(oB.strName, oB.eClass));
        // Compared as text with six decimals, since metres turned into feet and back need not
        // agree to the last bit.
        for (const auto pdValue :
             {&ODM::PointSummaryC::dEast, &ODM::PointSummaryC::dNorth, &ODM::PointSummaryC::dHeight})
            EXPECT_EQ(UTL::FormatFixed(oA.*pdValue, 6), UTL::FormatFixed(oB.*pdValue, 6));
    }
    ExpectSame(*ODM::FindFeature(oCopy, "Kerb & hedge").GetGeometry<GMP::Polyline2DC>(), oLine);
    ExpectSame(*ODM::FindFeature(oCopy, "Plot").GetGeometry<GMP::Area2DC>(), oArea);
}

// A point picked twice in a row is a line of no length and is left out; a whole circle from a point round to the
// same point is all there is of a pond, and stays: 2π × 10 m long, about its centre 10 m east.
TEST_F(GeometryTest, AWholeCircleBackToItsPointStaysWhereAPointPickedTwiceGoes)
{
    const ODM::PointRefC oPoint = AddPoint("C1", 100, 200, 5);
    Point3DC oVertex(100, 200, 5);
    oVertex.SetJobPointId(oPoint.GetUniqueId());
    GMP::CircularArcC oCircle;
    ASSERT_EQ(oCircle.Create(oVertex, oVertex, {110, 200}, true, 1e-6), GMP::GMP_OK);
    GMP::Polyline2DC oLine;
    // The geometry itself takes a line from a point to the same point, so leaving it out is up to
    // the export.
    ASSERT_EQ(oLine.AddSegment(GMP::LineC(oVertex, oVertex)), GMP::GMP_OK);
    ASSERT_EQ(oLine.AddSegment(oCircle), GMP::GMP_OK);
    AddFeature("Pond", oLine);
    Export();
    const std::string strGeometry = "//l:PlanFeature[@name='Pond']/l:CoordGeom";
    // LandXML puts the northing first: the centre at 110 east and 200 north reads 200 110.
    Expect({{"count(" + strGeometry + "/*)", "1"},
            {strGeometry + "/l:Curve/@length", "62.831853"},
            {strGeometry + "/l:Curve/l:Start/@pntRef", "C1"},
            {strGeometry + "/l:Curve/l:End/@pntRef", "C1"},
            {strGeometry + "/l:Curve/l:Center", "200.000000 110.000000"}});
}

// A point deleted since the line was picked from it is not in the file, so the line names it no more.
TEST_F(GeometryTest, ALineNamesOnlyThePointsThatAreStillThere)
{
    const auto Vertex = [](const ODM::PointRefC& oPoint) {
        const SDI::PositionC oPosition = oPoint.GetPosition();
        Point3DC oVertex(oPosition.dEast, oPosition.dNorth, oPosition.dHeight);
        oVertex.SetJobPointId(oPoint.GetUniqueId());
        return oVertex;
    };
    const ODM::PointRefC oGone = AddPoint("Gone", 100, 200, 5);
    GMP::Polyline2DC oLine;
    ASSERT_EQ(oLine.AddSegment(GMP::LineC(Vertex(oGone), Vertex(AddPoint("Kept", 110, 200, 6)))), GMP::GMP_OK);
    AddFeature("Fence", oLine);
    // Deleted after the line was made, so the vertex still holds its id and the export has to
    // notice. The coordinates stay, as they belong to the line itself.
    oGone.SetFlags(ODM::PF_Deleted);
    Export();
    Expect({{"count(//l:CgPoint[@name='Gone'])", "0"},
            {"count(//l:Line/l:Start/@pntRef)", "0"},
            {"//l:Line/l:Start", "200.000000 100.000000 5.000000"},
            {"//l:Line/l:End/@pntRef", "Kept"}});
}

TEST_F(GeometryTest, AnIrregularLineHasHeightsOnlyWhereEveryPointHasOne)
{
    const auto AddDitch = [this](const StringC& strName, double dMiddleHeight) {
        GMP::MultipointCurveC oCurve;
        oCurve.Create({10, 20, 5}, {{12, 21, dMiddleHeight}}, {15, 25, -6.5});
        GMP::Polyline2DC oLine;
        oLine.AddSegment(oCurve);
        AddFeature(strName, oLine);
    };
    AddDitch("Lined", 5.5);
    // Dug lacks one height out of three, which makes its whole list two-dimensional, but its end
    // still keeps its own height of -6.5.
    AddDitch("Dug", UNDEFINED);
    Export();
    Expect(
        {{"//l:PlanFeature[@name='Lined']//l:PntList3D",
          "20.000000 10.000000 5.000000 21.000000 12.000000 5.500000 25.000000 15.000000 -6.500000"},
         {"count(//l:PlanFeature[@name='Dug']//l:PntList3D)", "0"},
         {"//l:PlanFeature[@name='Dug']//l:PntList2D", "20.000000 10.000000 21.000000 12.000000 25.000000 15.000000"},
         {"//l:PlanFeature[@name='Dug']//l:End", "25.000000 15.000000 -6.500000"}});

    // Without heights, no list has any.
    m_oSettings.bHeights = false;
    Export();
    Expect({{"count(//l:PntList3D)", "0"},
            {"//l:PlanFeature[@name='Lined']//l:PntList2D",
             "20.000000 10.000000 21.000000 12.000000 25.000000 15.000000"}});
}

} // namespace
