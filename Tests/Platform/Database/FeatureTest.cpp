/*
 * Stores features in the job that the fixture opens for each test and checks what comes back:
 * geometry, selection order, times and links to points. A test adds a DbFeatureC, keeps the
 * reference that Add returns and then asks through it or through a selection. Vertices made by
 * VertexOf carry the id of a job point, and FeatureManagerC::GetCurrentGeometry follows that link
 * to give a line as its points lie now, beside the geometry as it was stored. The road test builds
 * layers, rotations and profile assignments on top of such features.
 */
#include "GMP_Curves.hpp"
#include "GMP_Storage.hpp"
#include "GMP_TerrainModel.hpp"
#include "JobFixture.hpp"
#include "ODM_Road.hpp"
#include "UTL_Clock.hpp"

namespace ODM {

namespace {

template <class Segment, class... Arguments>
Segment Make(const Arguments&... aArguments)
{
    Segment oSegment;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in a
    // function that returns one. After a failed Create the segment is still handed on, and the
    // test runs on, marked as failed.
    EXPECT_EQ(oSegment.Create(aArguments...), GMP::GMP_OK);
    return oSegment;
}

// Copies the point's place as it is at the call, so a later change of the point does not reach
// this vertex. The id set on it is the link by which a stored line finds its point again.
GMP::Point3DC VertexOf(const PointRefC& oPoint)
{
    const PointSummaryC oSummary = oPoint.GetSummary();
    GMP::Point3DC oVertex(oSummary.dEast, oSummary.dNorth, oSummary.dHeight);
    oVertex.SetJobPointId(oSummary.nId);
    return oVertex;
}

} // namespace

using testing::ElementsAre;
using Features = JobFixtureC;

TEST_F(Features, EveryKindOfSegmentComesBackAsStored)
{
    // The first coordinate has twelve digits, which single precision or a shortened text form
    // would lose.
    const GMP::Point3DC oStart(21530000.1234, 6700000.5678, 12.3);
    const auto spLine = GMP::MakeCounted<GMP::Polyline3DC>();
    spLine->AddSegment(GMP::LineC(VertexOf(AddPoint("A", 1, 2, 3)), oStart));
    spLine->AddSegment(Make<GMP::CircularArcC>(GMP::Point3DC(0, 0), GMP::Point3DC(1, 1), GMP::Point3DC(2, 0)));
    // UNDEFINED among the figures of a curve has to survive storing just as a number does.
    spLine->AddSegment(Make<GMP::ClothoidC>(oStart, 0.3, UNDEFINED, 300.0, 100.0, true));
    spLine->AddSegment(Make<GMP::BlossC>(oStart, 0.3, 300.0, 1000.0, 100.0, false));
    spLine->AddSegment(Make<GMP::Parabola3C>(oStart, 0.3, UNDEFINED, 900.0, 60.0, true));
    spLine->GetVerticalAlignment().AddSegment(
        Make<GMP::Parabola2C>(GMP::Point3DC(0, 10), GMP::Point3DC(100, 10), 0.02, -0.02));

    DbFeatureC oFeature{
        {"Axis", FR_Plain, FF_NotExported, 1, 2, 3, 4, {0xFF8000, DbDisplayC::LS_Dot, 3}}, spLine, {{{"Edge"}}}};
    // The accessor writes into the records of oFeature, so it has to run before Add for the shift
    // to be stored and compared below.
    DbStringlineAccessorC(oFeature.oRecords).SetStationShift(12.5);
    const DbFeatureC oRead = m_oJob.Add(oFeature).Get();

    // The saved forms must be identical and the lengths equal without any tolerance: the figures
    // are to come back exactly, not merely closely.
    EXPECT_EQ(GMP::Save(*oRead.spGeometry), GMP::Save(*spLine));
    EXPECT_EQ(GMP::DynamicCast<GMP::CurveC>(oRead.spGeometry)->GetLength(), spLine->GetLength());
    // Ties references to the members, so nothing is copied and both features must outlive the
    // comparison. The times given above, 1 to 4, all differ, so two of them read from each other's
    // columns would show here.
    const auto fnTie = [](const DbFeatureC& o) {
        return std::tie(o.strName, o.nFlags, o.dCreationTime, o.dChangeTime, o.dStartTime, o.dEndTime, o.oDisplay,
                        o.aoCodes, o.oRecords);
    };
    EXPECT_TRUE(fnTie(oRead) == fnTie(oFeature));
}

TEST_F(Features, AreSelectedByShapeAndByRole)
{
    m_oJob.Add(DbFeatureC{{"Ref", FR_ReferenceLine}, GMP::MakeCounted<GMP::Polyline2DC>()});
    m_oJob.Add(DbFeatureC{{"axis"}, GMP::MakeCounted<GMP::Polyline3DC>()});
    m_oJob.Add(DbFeatureC{{"Plot"}, GMP::MakeCounted<GMP::Area2DC>()});
    m_oJob.Add(DbFeatureC{{"Pad"}, GMP::MakeCounted<GMP::Area3DC>()});
    const FeatureRefC oTerrain =
        m_oJob.Add(DbFeatureC{{"Plot", FR_TerrainModel}, GMP::MakeCounted<GMP::TerrainModelC>()});

    // By name, case aside.
    EXPECT_EQ(Names(SelectFeatures(m_oJob, {.nShapeMask = 48}, FO_Name)), "axis Ref");
    // The terrain model was added last and would stand first, yet even this mask leaves it out. It
    // is found only when its role is asked for, as below.
    EXPECT_EQ(Names(SelectFeatures(m_oJob, {.nShapeMask = 0xFFFF}, FO_NewestFirst)), "Pad Plot axis Ref");
    EXPECT_EQ(Names(SelectFeatures(m_oJob, {.nShapeMask = SHAPES_AREAS}, FO_Name)), "Pad Plot");
    // Lines of this shape exist, but none has the role, so the result is empty: shape and role
    // must both fit.
    EXPECT_EQ(Names(SelectFeatures(m_oJob, {.nShapeMask = 16, .eRole = FR_ReferenceArc})), "");
    // The area "Plot" has the same name, case aside; the role decides between the two.
    EXPECT_EQ(FindFeature(m_oJob, "plot", FR_TerrainModel), oTerrain);

    // A line deleted and another made under its name: the search finds the one that stands.
    m_oJob.Add(DbFeatureC{{"Kerb", FR_Plain, FF_Deleted}, GMP::MakeCounted<GMP::Polyline3DC>()});
    const FeatureRefC oKerb = m_oJob.Add(DbFeatureC{{"Kerb"}, GMP::MakeCounted<GMP::Polyline3DC>()});
    EXPECT_EQ(FindFeature(m_oJob, "kerb"), oKerb);
}

// The job keeps hold of the model itself until the outermost commit and writes it then, so
// triangles added between Add and Commit are stored and later ones are not.
TEST_F(Features, ATerrainModelIsStoredAsItIsAtTheCommit)
{
    const auto spModel = GMP::MakeCounted<GMP::TerrainModelC>();
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    const FeatureRefC oFeature = m_oJob.Add(DbFeatureC{{"Pile", FR_TerrainModel}, spModel});
    {
        // Never committed, so the end of the block undoes the replacement. The feature must then
        // go back to spModel and still have it written by the outer commit, or the triangle added
        // next would be lost.
        DbTransactionC oUndone(DbTransactionC::TM_Write);
        oFeature.SetGeometry(GMP::MakeCounted<GMP::TerrainModelC>());
    }
    const GMP::TriangleC oTriangle({0, 0, 1}, {1, 0, 2}, {0, 1, 3});
    spModel->AddTriangle(oTriangle);
    oGuard.Commit();
    spModel->AddTriangle(oTriangle);

    // Two triangles are in spModel by now, one from before the commit and one from after it; the
    // stored model holds the first alone.
    EXPECT_EQ(oFeature.GetGeometry<GMP::TerrainModelC>()->GetTriangleCount(), 1U);

    // A terrain model replaced by a line before the commit is not written over the line.
    DbTransactionC oReplaced(DbTransactionC::TM_Write);
    oFeature.SetGeometry(spModel);
    oFeature.SetGeometry(GMP::MakeCounted<GMP::Polyline3DC>());
    oReplaced.Commit();
    EXPECT_EQ(oFeature.GetGeometry()->GetGeometryType(), GMP::GeometryC::GT_Polyline3D);
}

TEST_F(Features, AChangedGeometryTakesTheTimeOfTheChange)
{
    // The virtual clock shows the time it was last given, so the two times expected below do not
    // depend on how long the test runs.
    UTL::ClockC::MakeVirtual();
    const UTL::TimeStampT dMade = UTL::DateTimeC{2026, 1, 2}.ToTimeStamp();
    const UTL::TimeStampT dChanged = UTL::DateTimeC{2026, 1, 3}.ToTimeStamp();
    UTL::ClockC::SetVirtualNow(dMade);
    const FeatureRefC oFeature =
        m_oJob.Add(DbFeatureC{{"Pile", FR_TerrainModel}, GMP::MakeCounted<GMP::TerrainModelC>()});
    UTL::ClockC::SetVirtualNow(dChanged);
    oFeature.SetGeometry(GMP::MakeCounted<GMP::TerrainModelC>());
    EXPECT_NEAR(oFeature.GetSummary().dChangeTime, dChanged, 1e-6);
    // Replacing the geometry moves the time of change and leaves that of creation.
    EXPECT_NEAR(oFeature.GetSummary().dCreationTime, dMade, 1e-6);
}

TEST_F(Features, LinesFollowTheirMovedPoints)
{
    const std::array aoPoints{AddPoint("A", -5, 0), AddPoint("B", 0, 2), AddPoint("C", 5, 0), AddPoint("D", 5, -10)};
    const auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(Make<GMP::CircularArcC>(VertexOf(aoPoints[0]), VertexOf(aoPoints[1]), VertexOf(aoPoints[2])));
    spLine->AddSegment(GMP::LineC(VertexOf(aoPoints[2]), VertexOf(aoPoints[3])));
    const FeatureRefC oFeature = m_oJob.Add(DbFeatureC{{"Kerb"}, spLine});
    // As long as no point has moved, the current geometry is the stored one, to the last figure.
    EXPECT_EQ(GMP::Save(*FeatureManagerC::GetCurrentGeometry(oFeature)), GMP::Save(*spLine));

    aoPoints[1].Modify([](DbPointC& oPoint) { oPoint.oPosition.dNorth = 5; });
    aoPoints[3].Modify([](DbPointC& oPoint) { oPoint.oPosition.dNorth = -20; });
    // A deleted point no longer leads its vertex, which keeps the place stored with the line, here
    // -5, 0.
    aoPoints[0].Delete();
    const auto spMoved = GMP::DynamicCast<GMP::Polyline2DC>(FeatureManagerC::GetCurrentGeometry(oFeature));
    ASSERT_TRUE(spMoved);
    // With B at 0, 5 the arc through A, B and C is a half circle of radius 5 about the origin, 5
    // pi long. The line from C at 5, 0 to D at 5, -20 adds 20.
    EXPECT_NEAR(spMoved->GetLength(), 5 * std::numbers::pi + 20, 1e-9);

    // An arc about a centre keeps its sense: from the west of the centre counter-clockwise to its north is three
    // quarters of the circle.
    const std::array aoEnds{AddPoint("E", 0, 0), AddPoint("F", 10, 0)};
    const auto spDitch = GMP::MakeCounted<GMP::Polyline2DC>();
    spDitch->AddSegment(
        Make<GMP::CircularArcC>(VertexOf(aoEnds[0]), VertexOf(aoEnds[1]), GMP::Point3DC(5, 0), false, 0.001));
    const FeatureRefC oDitch = m_oJob.Add(DbFeatureC{{"Ditch"}, spDitch});
    aoEnds[1].Modify([](DbPointC& oPoint) { oPoint.oPosition = SDI::PositionC::FromEastNorth(5, 5); });
    const auto spTurned = GMP::DynamicCast<GMP::Polyline2DC>(FeatureManagerC::GetCurrentGeometry(oDitch));
    ASSERT_TRUE(spTurned);
    // Three quarters of a circle of radius 5 are 1.5 pi times 5, or 7.5 pi. Had the sense been
    // lost, the short way round would give 2.5 pi.
    EXPECT_NEAR(spTurned->GetLength(), 7.5 * std::numbers::pi, 1e-9);

    // A line in 3D takes a height measured again where the plan stays.
    const std::array aoRaised{AddPoint("G", 0, 20, 10), AddPoint("H", 10, 20, 20)};
    const auto spWall = GMP::MakeCounted<GMP::Polyline3DC>();
    spWall->AddSegment(GMP::LineC(VertexOf(aoRaised[0]), VertexOf(aoRaised[1])));
    const FeatureRefC oWall = m_oJob.Add(DbFeatureC{{"Wall"}, spWall});
    aoRaised[1].Modify([](DbPointC& oPoint) { oPoint.oPosition.dHeight = 25; });
    const auto spRaised = GMP::DynamicCast<GMP::Polyline3DC>(FeatureManagerC::GetCurrentGeometry(oWall));
    ASSERT_TRUE(spRaised);
    EXPECT_EQ(spRaised->GetToPoint().GetZ(), 25);
    EXPECT_EQ(spRaised->GetFromPoint().GetZ(), 10);

    // A vertex placed in plan alone stays so, though its point has a height.
    const PointRefC oPost = AddPoint("I", 20, 30, 4);
    GMP::Point3DC oPlanOnly(20, 30);
    // The id is set by hand, as VertexOf would bring the point's height of 4 along with it.
    oPlanOnly.SetJobPointId(oPost.GetUniqueId());
    const auto spFence = GMP::MakeCounted<GMP::Polyline3DC>();
    spFence->AddSegment(GMP::LineC(GMP::Point3DC(0, 30, 1), oPlanOnly));
    const FeatureRefC oFence = m_oJob.Add(DbFeatureC{{"Fence"}, spFence});
    oPost.Modify([](DbPointC& oPoint) { oPoint.oPosition.dEast = 30; });
    const auto spFollowed = GMP::DynamicCast<GMP::Polyline3DC>(FeatureManagerC::GetCurrentGeometry(oFence));
    ASSERT_TRUE(spFollowed);
    EXPECT_EQ(spFollowed->GetToPoint().GetX(), 30);
    EXPECT_FALSE(spFollowed->GetToPoint().HasHeight());
}

TEST_F(Features, ARoadKeepsItsOrderAndItsStations)
{
    const FeatureRefC oEdge = m_oJob.Add(DbFeatureC{{"Edge"}});
    const FeatureRefC oAxis = m_oJob.Add(DbFeatureC{{"Axis"}});
    const DbStationingC oStationing{
        ToStation(300000.0001), {300000.0001, 300500.5}, {{14500000, 15000000, 1}, {17, 18, 2}}};
    // Stations count ten thousandths of a metre: 300000.0001 m gives 3000000001, more than a
    // signed 32-bit integer holds.
    EXPECT_EQ(oStationing.nStartStation, 3000000001);
    // Rounded, not cut: 12.3456 m times ten thousand falls just short of a whole number.
    EXPECT_EQ(ToStation(12.3456), 123456);
    // Below zero, too, the nearest whole number is taken; adding a half and cutting towards zero
    // would give -123455.
    EXPECT_EQ(ToStation(-12.3456), -123456);
    EXPECT_FALSE(GetStationing(oAxis));
    SetStationing(oAxis, {1, {1, 2, 3}});
    // The second stationing replaces the first as a whole. The first has three entries in its list
    // where this one has two, so any rest left over would show.
    SetStationing(oAxis, oStationing);
    EXPECT_TRUE(GetStationing(oAxis) == oStationing);

    const LayerRefC oLayer = m_oJob.Add(DbLayerC{"Top"});
    oLayer.AddLine(oAxis, DbLayerLineC::LF_NotUsed);
    oLayer.AddLine(oEdge);
    oLayer.AddLine(oAxis, DbLayerLineC::LF_Centreline);
    // Added again, a line keeps its place and the flags that it had.
    EXPECT_THAT(oLayer.GetLines(), ElementsAre(testing::FieldsAre(oAxis, 12), testing::FieldsAre(oEdge, 0)));
    // The flags to set come first, then those to clear. The axis had 12, which is 8 for LF_NotUsed
    // and 4 for LF_Centreline, and keeps 4.
    EXPECT_TRUE(oLayer.SetLineFlags(oAxis.GetUniqueId(), 0, DbLayerLineC::LF_NotUsed));
    EXPECT_THAT(oLayer.GetLines(), ElementsAre(testing::FieldsAre(oAxis, 4), testing::FieldsAre(oEdge, 0)));
    EXPECT_EQ(oLayer.GetCentreline(), oAxis);

    // Entered against the order of their stations, and another layer's rotation lies before both.
    // The later rotates about a centre off the axis, with each figure its own.
    const SuperElevationRefC oLater = m_oJob.Add(DbRoadSuperElevationC{oLayer, 200, 0.03, -2.5, 0.4});
    const SuperElevationRefC oEarlier = m_oJob.Add(DbRoadSuperElevationC{oLayer, 100});
    const SuperElevationRefC oOther = m_oJob.Add(DbRoadSuperElevationC{m_oJob.Add(DbLayerC{"Base"}), 50});
    // Rotations are grouped by layer and only then sorted by station, so the one at 50 on the
    // other layer comes last, although "Base" precedes "Top" by name.
    EXPECT_THAT(SelectSuperElevations(m_oJob).GetIds(),
                ElementsAre(oEarlier.GetUniqueId(), oLater.GetUniqueId(), oOther.GetUniqueId()));
    EXPECT_THAT(SelectSuperElevations(oLayer).GetIds(), ElementsAre(oEarlier.GetUniqueId(), oLater.GetUniqueId()));
    const DbRoadSuperElevationC oRotation = oLater.Get();
    EXPECT_EQ(std::tuple(oRotation.dStation, oRotation.dAngle, oRotation.dCentreOffset, oRotation.dCentreHeight),
              std::tuple(200.0, 0.03, -2.5, 0.4));
    // Profiles are assigned along the axis, whatever the order of entry.
    const ProfileAssignmentRefC oHigher = m_oJob.Add(DbProfileAssignmentC{oEdge, oAxis, 5});
    const ProfileAssignmentRefC oLower = m_oJob.Add(DbProfileAssignmentC{oEdge, oAxis, 2});
    EXPECT_THAT(SelectProfileAssignments(m_oJob).GetIds(), ElementsAre(oLower.GetUniqueId(), oHigher.GetUniqueId()));
    // Deleting the axis takes it from the layer as centreline and removes the profile assignments
    // along it from the selection, though the edge that they name still stands.
    oAxis.Delete();
    EXPECT_FALSE(oLayer.GetCentreline());
    EXPECT_TRUE(SelectProfileAssignments(m_oJob).IsEmpty());
}

} // namespace ODM
