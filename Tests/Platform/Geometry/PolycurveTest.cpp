#include "GMP_Curves.hpp"
#include "GMP_Storage.hpp"
#include "GMP_TerrainModel.hpp"
#include "MAT_Angle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>

namespace GMP {
namespace {

using MAT::PI;

/// Every kind of segment, a gap and a profile.
Polyline3DC MakeEverything()
{
    Polyline3DC oLine;
    Point3DC oStart(21530000.1, 6782000.2, 17.3);
    oStart.SetJobPointId(42);
    oLine.AddSegment(LineC(oStart, 0.3, 25));
    CircularArcC oArc;
    oArc.Create(oLine.GetToPoint(), {21530040, 6782020}, {21530050, 6782050});
    oLine.AddSegment(oArc);
    // The middle transition turns the other way.
    for (const auto& [spCurve, bClockwise] : std::vector<std::pair<RefCountPtrC<TransitionCurveC>, bool>>{
             {MakeCounted<ClothoidC>(), false}, {MakeCounted<BlossC>(), true}, {MakeCounted<Parabola3C>(), false}}) {
        spCurve->Create(oLine.GetToPoint(), oLine.GetEndDirection(), UNDEFINED, 333.3, 41.7, bClockwise);
        oLine.AddSegment(*spCurve);
    }
    MultipointCurveC oPoints;
    oPoints.Create({21531000, 6783000}, {{21531010, 6783001, 5}}, {21531020, 6783000});
    oLine.AddSegment(oPoints);
    Parabola2C oCrest;
    oCrest.Create({0, 0}, {70, 1}, {150, 0}, 33);
    oLine.GetVerticalAlignment().AddSegment(oCrest);
    return oLine;
}

TEST(Polycurve, OpensAPathAtAGapAndCopiesDeeply)
{
    Polyline3DC oLine = MakeEverything();
    EXPECT_EQ(oLine.GetPathCount(), 2U);
    EXPECT_EQ(oLine.GetSegment(5)->GetGeometryType(), GeometryC::GT_MultipointCurveSegment);
    EXPECT_FALSE(oLine.GetSegment(6));
    EXPECT_EQ(oLine.Flatten(0.01).size(), 2U);
    EXPECT_EQ(oLine.AddSegment(LineC()), GMP_Empty);
    // The whole leaves as its first piece does and ends along its last, which runs 10 m east and 1 m south.
    EXPECT_NEAR(oLine.GetStartDirection(), 0.3, 1e-12);
    EXPECT_NEAR(MAT::AngleDifference(oLine.GetEndDirection(), std::atan2(-1.0, 10.0)), 0.0, 1e-12);
    // Ending on a quarter turn to the left from east, it leaves to the north.
    Polyline2DC oBend;
    oBend.AddSegment(LineC({0, 0}, {10, 0}));
    CircularArcC oQuarter;
    ASSERT_EQ(oQuarter.Create({10, 0}, {20, 10}, 10, false), GMP_OK);
    oBend.AddSegment(oQuarter);
    EXPECT_NEAR(oBend.GetEndDirection(), PI / 2, 1e-9);
    // On the globe the gap is in radians: 1e-8 is some 6 cm on the ground and opens a path, 1e-10 does not.
    const SpatialReferencePtrC spGlobe = MakeCounted<GeographicCoordinateSystemC>();
    const auto fnGlobePoint = [&](double dLongitude) {
        Point3DC oPoint(dLongitude, 0.8);
        oPoint.SetSpatialReference(spGlobe);
        return oPoint;
    };
    Polyline2DC oGlobe;
    oGlobe.AddSegment(LineC(fnGlobePoint(0.15), fnGlobePoint(0.15 + 1e-5)));
    oGlobe.AddSegment(LineC(fnGlobePoint(0.15 + 1e-5 + 1e-10), fnGlobePoint(0.15 + 2e-5)));
    EXPECT_EQ(oGlobe.GetPathCount(), 1U);
    oGlobe.AddSegment(LineC(fnGlobePoint(0.15 + 2e-5 + 1e-8), fnGlobePoint(0.15 + 3e-5)));
    EXPECT_EQ(oGlobe.GetPathCount(), 2U);
    // A chain that began in the local grid stays there: a later piece on the globe does not relabel the first.
    Polyline2DC oMixed;
    oMixed.AddSegment(LineC({0, 0}, {10, 0}));
    oMixed.AddSegment(LineC(fnGlobePoint(0.15), fnGlobePoint(0.15 + 1e-5)));
    EXPECT_EQ(oMixed.GetSpatialReference(), SpatialReferenceC::GetDefault());
    EXPECT_EQ(oMixed.GetSegment(0)->GetLength(), 10.0);

    const Polyline3DC oCopy = oLine;
    oLine.GetSegment(0)->SetEmpty();
    oLine.SetEmpty();
    EXPECT_EQ(oCopy.GetSegment(0)->GetLength(), 25.0);
    EXPECT_FALSE(oLine.GetVerticalAlignment().IsEmpty());
}

TEST(Polycurve, AreaCountsArcsExactly)
{
    // A 10 m square whose east side is a half circle, bulging out of it or into it, the boundary run either way.
    const Point3DC oSouth(21530010, 6782000);
    const Point3DC oNorth(21530010, 6782010);
    for (const auto& [bBackwards, bClockwise, dArea] :
         {std::tuple{false, false, 100 + 12.5 * PI}, {false, true, 100 - 12.5 * PI}, {true, true, 100 + 12.5 * PI}}) {
        Area2DC oArea;
        CircularArcC oArc;
        oArc.Create(bBackwards ? oNorth : oSouth, bBackwards ? oSouth : oNorth, 5, bClockwise);
        const Point3DC oBefore = bBackwards ? Point3DC(21530000, 6782010) : Point3DC(21530000, 6782000);
        const Point3DC oAfter = bBackwards ? Point3DC(21530000, 6782000) : Point3DC(21530000, 6782010);
        oArea.AddSegment(LineC(oBefore, oArc.GetFromPoint()));
        oArea.AddSegment(oArc);
        oArea.AddSegment(LineC(oArc.GetToPoint(), oAfter));
        EXPECT_NEAR(oArea.GetArea(), dArea, 1e-9) << bBackwards << bClockwise;
    }
    // The east side as a curve through two inner points, 5 m out: the square and a trapezium of (10 + 6) / 2 · 5.
    Area2DC oArea;
    MultipointCurveC oPoints;
    ASSERT_EQ(oPoints.Create(oSouth, {{21530015, 6782002}, {21530015, 6782008}}, oNorth), GMP_OK);
    oArea.AddSegment(LineC({21530000, 6782000}, oSouth));
    oArea.AddSegment(oPoints);
    oArea.AddSegment(LineC(oNorth, {21530000, 6782010}));
    EXPECT_NEAR(oArea.GetArea(), 140, 1e-6);
}

TEST(Polycurve, ChordsStayWithinTheTolerance)
{
    CircularArcC oArc;
    oArc.Create({100, 0}, {-100, 0}, 100, false);
    const CurveC::StrokeT aoStroke = oArc.Flatten(0.01).at(0);
    EXPECT_LT(aoStroke.size(), 120U);
    for (std::size_t i = 1; i < aoStroke.size(); ++i)
        EXPECT_GE(std::hypot(aoStroke[i - 1].dX + aoStroke[i].dX, aoStroke[i - 1].dY + aoStroke[i].dY) / 2, 99.99);

    // Climbing 20 m over the half turn, each point lies at the height of its share of the turn.
    oArc.Create({100, 0, 0}, {-100, 0, 20}, 100, false);
    const CurveC::StrokeT aoClimb = oArc.Flatten(0.01).at(0);
    EXPECT_GT(aoClimb.size(), 2U);
    for (const CoordC& oPoint : aoClimb)
        EXPECT_NEAR(oPoint.dZ, 20 * std::atan2(oPoint.dY, oPoint.dX) / PI, 1e-9) << oPoint.dX;
}

TEST(Storage, GivesBackTheSameBits)
{
    Polyline3DC oLine = MakeEverything();
    const SpatialReferencePtrC spOld = oLine.GetSpatialReference();
    oLine.SetSpatialReference(
        MakeCounted<SpatialReferenceC>(spOld->GetKind(), spOld->IsLocal(), 2, spOld->GetProjection()));
    // A profile of more than one element: the crest, then a grade falling 1 m over the next 50 m.
    oLine.GetVerticalAlignment().AddSegment(LineC({150, 0}, {200, -1}));
    const auto spLoaded = DynamicCast<Polyline3DC>(Load(Save(oLine)));
    ASSERT_TRUE(spLoaded);
    EXPECT_EQ(Save(*spLoaded), Save(oLine));
    EXPECT_EQ(spLoaded->GetFromPoint().GetJobPointId(), 42);
    EXPECT_EQ(spLoaded->GetFromPoint().GetSpatialReference()->GetDimension(), 2);
    EXPECT_EQ(spLoaded->GetVerticalAlignment().GetLength(), oLine.GetVerticalAlignment().GetLength());
    ASSERT_EQ(spLoaded->GetVerticalAlignment().GetSegmentCount(), 2U);
    EXPECT_EQ(spLoaded->GetVerticalAlignment().GetToPoint(), Point3DC(200, -1));
    EXPECT_EQ(DynamicCast<CircularArcC>(spLoaded->GetSegment(1))->GetThirdPoint(), Point3DC(21530040, 6782020));
    for (std::size_t i = 0; i < oLine.GetSegmentCount(); ++i) {
        EXPECT_EQ(spLoaded->GetSegment(i)->GetPose(11).dX, oLine.GetSegment(i)->GetPose(11).dX);
        EXPECT_EQ(spLoaded->GetSegment(i)->GetEndDirection(), oLine.GetSegment(i)->GetEndDirection());
    }
}

TEST(Storage, KeepsALocalReferenceOfTheDefaultKindAndDimension)
{
    const SpatialReferencePtrC spDefault = SpatialReferenceC::GetDefault();
    Point3DC oPoint(21530000.1, 6782000.2, 17.3);
    oPoint.SetSpatialReference(MakeCounted<SpatialReferenceC>(spDefault->GetKind(), !spDefault->IsLocal(),
                                                              spDefault->GetDimension(), spDefault->GetProjection()));
    const auto spLoaded = DynamicCast<Point3DC>(Load(Save(oPoint)));
    ASSERT_TRUE(spLoaded);
    EXPECT_EQ(spLoaded->GetSpatialReference()->IsLocal(), !spDefault->IsLocal());
    EXPECT_EQ(spLoaded->GetSpatialReference()->GetDimension(), spDefault->GetDimension());
}

TEST(Storage, RefusesAValueTooLargeOfEitherSign)
{
    constexpr double MARK = 1234.5678;
    const std::string strBytes = Save(Point3DC(21530000.1, 6782000.2, MARK));
    const std::size_t ulAt = strBytes.find(std::string(reinterpret_cast<const char*>(&MARK), sizeof MARK));
    ASSERT_NE(ulAt, std::string::npos);
    for (const double dValue : {-1e300, 1e300, -HUGE_VAL, HUGE_VAL}) {
        std::string strDamaged = strBytes;
        std::memcpy(strDamaged.data() + ulAt, &dValue, sizeof dValue);
        EXPECT_FALSE(Load(strDamaged)) << dValue;
    }
    std::string strDeep = strBytes;
    constexpr double DEEP = -1e99;
    std::memcpy(strDeep.data() + ulAt, &DEEP, sizeof DEEP);
    const auto spDeep = DynamicCast<Point3DC>(Load(strDeep));
    ASSERT_TRUE(spDeep);
    EXPECT_EQ(spDeep->GetZ(), DEEP);
}

TEST(Storage, RefusesAFaceWhoseCornerLostItsHeight)
{
    // The model is refused whole: dropping the face would leave a hole in the ground with no word of it.
    constexpr double MARK = 1234.5678;
    TerrainModelC oModel;
    ASSERT_EQ(oModel.AddTriangle({{0, 0, 10}, {10, 0, 11}, {0, 10, MARK}}), GMP_OK);
    ASSERT_EQ(oModel.AddTriangle({{10, 0, 11}, {10, 10, 12}, {0, 10, 13}}), GMP_OK);
    const std::string strBytes = Save(oModel);
    const std::size_t ulAt = strBytes.find(std::string(reinterpret_cast<const char*>(&MARK), sizeof MARK));
    ASSERT_NE(ulAt, std::string::npos);
    ASSERT_TRUE(Load(strBytes));
    std::string strDamaged = strBytes;
    std::memcpy(strDamaged.data() + ulAt, &UNDEFINED, sizeof UNDEFINED);
    EXPECT_FALSE(Load(strDamaged));
}

TEST(Storage, SurvivesDamage)
{
    const std::string strBytes = Save(MakeEverything());
    for (std::size_t i = 0; i < strBytes.size(); ++i) {
        EXPECT_FALSE(Load(strBytes.substr(0, i)));
        std::string strDamaged = strBytes;
        strDamaged[i] = static_cast<char>(strDamaged[i] ^ 0x5B);
        const auto spCurve = DynamicCast<CurveC>(Load(strDamaged));
        EXPECT_FALSE(spCurve && spCurve->GetLength() < 0.0);
    }
}

TEST(SpatialReference, AnArcIsBuiltInATemporaryGridAndGoesBack)
{
    const SpatialReferencePtrC spGlobe = MakeCounted<GeographicCoordinateSystemC>();
    Point3DC oFrom(0.15, 0.0);
    Point3DC oTo(0.15 + 1e-5, 0.0);
    oFrom.SetSpatialReference(spGlobe);
    oTo.SetSpatialReference(spGlobe);
    EXPECT_TRUE(IsUndefined(LineC(oFrom, oTo).GetLength()));
    EXPECT_EQ(Point3DC(oFrom).Project(SpatialReferenceC::GetDefault()), GMP_BadSpatialReference);

    ExtentC oBox = oFrom.GetExtent();
    oBox.Add(CoordC{oFrom.GetX() - 3 * PI / 180, oFrom.GetY() - 3 * PI / 180});
    oBox.Add(CoordC{oFrom.GetX() + 3 * PI / 180, oFrom.GetY() + 3 * PI / 180});
    const SpatialReferencePtrC spGrid = ProjectionHelperC::CreateProjectedCoordinateSystem(oBox);
    ASSERT_EQ(oFrom.Project(spGrid), GMP_OK);
    ASSERT_EQ(oTo.Project(spGrid), GMP_OK);
    EXPECT_NEAR(oFrom.GetClosestDistance(oTo), 63.78137, 1e-6); // along the equator

    // A grid without a projection equals any grid: a line of the temporary grid goes into the local grid and back
    // as it stands.
    LineC oChord(oFrom, oTo);
    for (const SpatialReferencePtrC& spTarget : {SpatialReferenceC::GetDefault(), spGrid}) {
        ASSERT_EQ(oChord.Project(spTarget), GMP_OK);
        EXPECT_EQ(oChord.GetSpatialReference(), spTarget);
        EXPECT_EQ(oChord.GetFromPoint().GetX(), oFrom.GetX());
        EXPECT_EQ(oChord.GetToPoint().GetY(), oTo.GetY());
    }

    CircularArcC oArc;
    ASSERT_EQ(oArc.Create(oFrom, oTo, 63.78137, true), GMP_OK);
    Polyline2DC oLine;
    oLine.AddSegment(oArc);
    ASSERT_EQ(oLine.Project(spGlobe), GMP_OK);
    EXPECT_NEAR(oLine.GetToPoint().GetX(), 0.15001, 1e-13);
    EXPECT_TRUE(IsUndefined(oLine.GetLength()));
    const GeometryPtrC spStored = Load(Save(oLine));
    ASSERT_EQ(spStored->Project(spGrid), GMP_OK);
    EXPECT_NEAR(DynamicCast<CurveC>(spStored)->GetLength(), 63.78137 * PI / 3, 1e-5);

    // A clockwise quarter about its centre, 30 m south of the start, comes back the same way round.
    const auto fnGridPoint = [&](double dEast, double dNorth) {
        Point3DC oPoint(oFrom.GetX() + dEast, oFrom.GetY() + dNorth);
        oPoint.SetSpatialReference(spGrid);
        return oPoint;
    };
    CircularArcC oQuarter;
    ASSERT_EQ(oQuarter.Create(oFrom, fnGridPoint(30, -30), fnGridPoint(0, -30), true, 1e-6), GMP_OK);
    Polyline2DC oRound;
    oRound.AddSegment(oQuarter);
    ASSERT_EQ(oRound.Project(spGlobe), GMP_OK);
    ASSERT_EQ(oRound.Project(spGrid), GMP_OK);
    const auto spBack = DynamicCast<CircularArcC>(oRound.GetSegment(0));
    ASSERT_TRUE(spBack);
    EXPECT_TRUE(spBack->IsClockwise());
    EXPECT_NEAR(spBack->GetLength(), 30 * PI / 2, 1e-5);

    // Round a place 2° from the south pole the box's margin reaches past the pole; the grid is made about its
    // middle all the same, and 1e-5 of a radian north there is the meridian's radius of curvature at 88° S times it.
    Point3DC oSouth(0.15, -88 * PI / 180);
    Point3DC oNorthOfIt(0.15, -88 * PI / 180 + 1e-5);
    oSouth.SetSpatialReference(spGlobe);
    oNorthOfIt.SetSpatialReference(spGlobe);
    ExtentC oPolarBox = oSouth.GetExtent();
    oPolarBox.Add(CoordC{oSouth.GetX() - 3 * PI / 180, oSouth.GetY() - 3 * PI / 180});
    oPolarBox.Add(CoordC{oSouth.GetX() + 3 * PI / 180, oSouth.GetY() + 3 * PI / 180});
    const SpatialReferencePtrC spPolarGrid = ProjectionHelperC::CreateProjectedCoordinateSystem(oPolarBox);
    ASSERT_TRUE(spPolarGrid);
    ASSERT_EQ(oSouth.Project(spPolarGrid), GMP_OK);
    ASSERT_EQ(oNorthOfIt.Project(spPolarGrid), GMP_OK);
    EXPECT_NEAR(oSouth.GetClosestDistance(oNorthOfIt), 63.99515, 1e-4);
}

TEST(SpatialReference, APathBegunOnACurveOnTheGlobeLiesOnTheGlobe)
{
    const SpatialReferencePtrC spGlobe = MakeCounted<GeographicCoordinateSystemC>();
    Polyline2DC oBegun;
    ASSERT_EQ(oBegun.SetSpatialReference(spGlobe), GMP_OK);
    ASSERT_EQ(oBegun.AddPath().AddSegment(LineC(Point3DC(0.15, 0.0), Point3DC(0.15 + 1e-5, 0.0))), GMP_OK);
    EXPECT_TRUE(IsUndefined(oBegun.GetLength()));
    // Into a grid about it, it goes as any line on the globe: 1e-5 of a radian along the equator.
    ExtentC oBox;
    oBox.Add(CoordC{0.15 - 3 * PI / 180, -3 * PI / 180});
    oBox.Add(CoordC{0.15 + 3 * PI / 180, 3 * PI / 180});
    ASSERT_EQ(oBegun.Project(ProjectionHelperC::CreateProjectedCoordinateSystem(oBox)), GMP_OK);
    EXPECT_NEAR(oBegun.GetLength(), 63.78137, 1e-6);
}

TEST(Point, IsTheSameWithinATenthOfAMicrometreOnTheGroundOnEitherAxis)
{
    const SpatialReferencePtrC spGlobe = MakeCounted<GeographicCoordinateSystemC>();
    constexpr double RADIANS_PER_METRE = 1.0 / 6378137.0;
    // Steps in metres on the ground; radians on the globe.
    for (const auto& [bGlobe, dEast, dNorth, dUp, bSame] : {
             std::tuple{false, 0.5e-7, 0.5e-7, 0.0, true},
             {false, 0.0, 3e-7, 0.0, false},
             {false, 3e-7, 0.0, 0.0, false},
             {false, 0.0, 0.0, 3e-7, false},
             {false, 0.0, 0.0, UNDEFINED, true},
             {true, 0.5e-7, 0.5e-7, 0.0, true},
             {true, 0.0, 0.01, 0.0, false},
             {true, 0.01, 0.0, 0.0, false},
             {true, 0.0, 0.0, 0.01, false},
         }) {
        const double dScale = bGlobe ? RADIANS_PER_METRE : 1.0;
        Point3DC oPoint = bGlobe ? Point3DC(0.15, 0.8, 300.0) : Point3DC(21530000, 6782000, 300.0);
        Point3DC oOther(oPoint.GetX() + dEast * dScale, oPoint.GetY() + dNorth * dScale, oPoint.GetZ() + dUp);
        if (bGlobe) {
            oPoint.SetSpatialReference(spGlobe);
            oOther.SetSpatialReference(spGlobe);
        }
        EXPECT_EQ(oPoint == oOther, bSame) << bGlobe << " " << dEast << " " << dNorth << " " << dUp;
    }
}

TEST(Terrain, InterpolatesAPlaneUpToItsEdges)
{
    const auto fnOnPlane = [](double dX, double dY) {
        return CoordC{21530000 + dX, 6782000 + dY, 0.03 * dX - 0.04 * dY};
    };
    TerrainModelC oModel;
    EXPECT_TRUE(IsUndefined(oModel.GetHeight(0, 0)));
    oModel.AddTriangle({fnOnPlane(0, 0), fnOnPlane(5, 5), fnOnPlane(9, 9)});
    for (int nX = 0; nX < 20; ++nX)
        for (int nY = 0; nY < 20; ++nY) {
            oModel.AddTriangle({fnOnPlane(nX, nY), fnOnPlane(nX + 1, nY), fnOnPlane(nX + 1, nY + 1)});
            oModel.AddTriangle({fnOnPlane(nX, nY), fnOnPlane(nX + 1, nY + 1), fnOnPlane(nX, nY + 1)});
        }
    for (const CoordC& oAt : {fnOnPlane(3.3, 17.1), fnOnPlane(4.1, 4.1), fnOnPlane(20, 20), fnOnPlane(0, 7.7)})
        EXPECT_NEAR(oModel.GetHeight(oAt.dX, oAt.dY), oAt.dZ, 1e-8);
    // A face whose corners run clockwise holds its points as well.
    TerrainModelC oClockwise;
    oClockwise.AddTriangle({fnOnPlane(30, 0), fnOnPlane(30, 1), fnOnPlane(31, 0)});
    EXPECT_NEAR(oClockwise.GetHeight(21530030.2, 6782000.3), fnOnPlane(30.2, 0.3).dZ, 1e-8);
    const TriangleC oFace = oModel.FindTriangle(21530003.3, 6782017.1).value();
    EXPECT_NEAR(oFace.GetFlowRatio(), 0.05, 1e-9);
    EXPECT_NEAR(oFace.GetFlowDirection(), std::atan2(4, -3), 1e-9);

    EXPECT_FALSE(oModel.FindTriangle(21530020.001, 6782000.1));
    EXPECT_FALSE(oModel.FindTriangle(UNDEFINED, 6782000));
    TriangleC oAdded{fnOnPlane(20, 0), fnOnPlane(21, 0), fnOnPlane(20, 1)};
    oAdded.aulTags = {1, 2, 3};
    oModel.AddTriangle(oAdded);
    EXPECT_TRUE(oModel.FindTriangle(21530020.001, 6782000.1));
    EXPECT_EQ(oModel.AddTriangle({{0, 0, 0}, {1, 0, 0}, {0, 1, UNDEFINED}}), GMP_InvalidArgument);
    // A position a twentieth of a micrometre off a small face, on any side, takes the height of the edge beside it.
    TerrainModelC oSmall;
    oSmall.AddTriangle({fnOnPlane(0, 0), fnOnPlane(0.1, 0), fnOnPlane(0.1, 0.1)});
    constexpr double OFF = 5e-8;
    const double adOff[][3] = {{0.1 + OFF, 0.05, 0.001}, {0.1, 0.1 + OFF, -0.001}, {0.05, -OFF, 0.0015}};
    for (const auto& adCase : adOff)
        EXPECT_NEAR(oSmall.GetHeight(21530000 + adCase[0], 6782000 + adCase[1]), adCase[2], 1e-8) << adCase[0];

    const auto spLoaded = DynamicCast<TerrainModelC>(Load(Save(oModel)));
    EXPECT_EQ(spLoaded->GetTriangleCount(), 802U);
    EXPECT_EQ(spLoaded->GetTriangles().back().aulTags, oAdded.aulTags);
    // A face added later over the plane, 10 m higher, hides nothing: the first face added holds the point.
    oModel.AddTriangle({{21530000, 6782010, 10}, {21530010, 6782010, 10}, {21530000, 6782020, 10}});
    EXPECT_NEAR(oModel.GetHeight(21530003.3, 6782017.1), fnOnPlane(3.3, 17.1).dZ, 1e-8);
    EXPECT_NEAR(oModel.GetHeight(21530001, 6782011), fnOnPlane(1, 11).dZ, 1e-8);

    // Emptied and filled again, the model spans its new face alone.
    oModel.SetEmpty();
    oModel.AddTriangle({fnOnPlane(30, 0), fnOnPlane(31, 0), fnOnPlane(30, 1)});
    const ExtentC oBox = oModel.GetExtent();
    EXPECT_DOUBLE_EQ(oBox.oMin.dX, 21530030);
    EXPECT_DOUBLE_EQ(oBox.oMin.dY, 6782000);
    EXPECT_DOUBLE_EQ(oBox.oMax.dX, 21530031);
    EXPECT_DOUBLE_EQ(oBox.oMax.dY, 6782001);
    EXPECT_NEAR(oModel.GetHeight(21530030.2, 6782000.3), fnOnPlane(30.2, 0.3).dZ, 1e-8);
}

} // namespace
} // namespace GMP
