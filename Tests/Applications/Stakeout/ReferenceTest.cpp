/*
 * Defines reference lines and arcs, stores them in a job and compares the curve, the record and
 * the messages with values worked out by hand. Some tests drive the screens with OpenNew, Set,
 * Press and Tap; others fill the input of a model and call BuildCurve, which needs no stored
 * feature, or Store, after which GetFeatureRef leads to the record. The tests share the fixture's
 * four points in the measurement job and mostly name their reference R, the name ReadCurve looks
 * up. A successful Store also sets the method that the next new reference of that kind starts
 * with.
 */
#include "AppBaseFixture.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "GMP_Curves.hpp"
#include "MAT_Angle.hpp"
#include "Reference/STO_ManageReferenceNewEdit.hpp"
#include "Reference/STO_RefLineMapView.hpp"

namespace STO {
namespace {

using ModelC = ManageReferenceNewEditModelC;

class StakeReference : public AppBaseFixtureC {
protected:
    // A, B and C lie 10 m apart on one line running east, so no arc passes through those three.
    // Top is 10 m north of B, which puts A, Top and C on a circle of 10 m about B. The expected
    // heights below rest on these points having a height of 10.
    StakeReference()
    {
        m_oA = AddPoint("A", 0, 0);
        AddPoint("B", 10, 0);
        m_oTop = AddPoint("Top", 10, 10);
        AddPoint("C", 20, 0);
    }

    // Leaves the screen open with the name filled in and nothing else, so the caller sets the rest
    // and presses Store. The default job is looked up at each call, not once.
    static void OpenNew(ReferenceKindT eKind, const ODM::DbDatabaseC& oJob = QAF::GetMeasJob())
    {
        Start<ManageReferenceControllerC>(new ManageReferenceListIteratorC(eKind, oJob));
        Press("New");
        Set("Reference ID", "R");
    }

    // R must already be stored in the measurement job. The cast to a reference throws if the first
    // segment is of another type, so reading a curve also checks its kind. The curve is returned
    // as a copy, because the polyline may go when the function ends.
    template <class CurveT>
    static CurveT ReadCurve()
    {
        const auto spPolyline = ODM::FindFeature(QAF::GetMeasJob(), "R").GetGeometry<GMP::Polyline2DC>();
        return dynamic_cast<const CurveT&>(*spPolyline->GetSegment(0));
    }

    // The map must be the first control of the screen, so its page has to be open before the tap.
    // The handle is fetched anew each time, and east and north go in unchanged as the pixel
    // position.
    static void Tap(double dEast, double dNorth)
    {
        Send({.eKind = GUI::InputC::IK_TapMap,
              .nHandle = Desktop().BuildScreen().oControls.front().nHandle,
              .oPixel = {dEast, dNorth}});
    }

    ODM::PointRefC m_oA, m_oTop;
};

TEST_F(StakeReference, LineByDirection)
{
    ModelC oModel(RK_Line, QAF::GetMeasJob());
    // Neither grade nor length is given: the line runs level from the height of A, 10.
    oModel.GetInput() = {.strName = "R", .nMethod = RLM_AzimuthGrade, .aoPoints = {m_oA}, .dAzimuth = MAT::PI / 4};
    EXPECT_NEAR(oModel.BuildCurve()->GetToPoint().GetZ(), 10.0, 1e-9);
    // A grade left empty is level, and is stored as the zenith angle of a level line.
    ModelC oLevel(RK_Line, QAF::GetMeasJob());
    oLevel.GetInput() = oModel.GetInput();
    // A name of its own leaves R free for the Store further down.
    oLevel.GetInput().strName = "Level";
    ASSERT_TRUE(oLevel.Store());
    EXPECT_DOUBLE_EQ(ManageReferenceLinesAccessorC(oLevel.GetFeatureRef()).GetGrade(), MAT::HALF_PI);
    // The grade is a zenith angle, so more than a right angle points downwards. Without a distance
    // the line is 100 m long: 10 - 100 * 0.02 = 8.
    oModel.GetInput().dGrade = MAT::HALF_PI + std::atan(0.02);
    EXPECT_NEAR(oModel.BuildCurve()->GetToPoint().GetZ(), 8.0, 1e-9);

    // The falling grade is still in the input but no longer counts with this method: the end is at
    // 10 + 1 = 11. At 45 degrees, 50 m give 50 / sqrt(2) = 35.355 both east and north.
    oModel.GetInput().nMethod = RLM_AzimuthDHeight;
    oModel.GetInput().dDHeight = 1.0;
    oModel.GetInput().dHDistGrid = 50.0;
    ASSERT_TRUE(oModel.Store());
    const GMP::Point3DC oEnd = ReadCurve<GMP::LineC>().GetToPoint();
    EXPECT_NEAR(oEnd.GetClosestDistance({35.355339, 35.355339}), 0.0, 1e-6);
    EXPECT_NEAR(oEnd.GetZ(), 11.0, 1e-9);
    const ManageReferenceLinesAccessorC oRecord(oModel.GetFeatureRef());
    EXPECT_EQ(oRecord.GetMethodLines(), 3);
    EXPECT_EQ(oRecord.GetStartPt(), m_oA);
    // Opened again for editing, it shows what it was made of.
    ModelC oEdited(RK_Line, QAF::GetMeasJob());
    ASSERT_TRUE(oEdited.SetFeatureRef(oModel.GetFeatureRef()));
    EXPECT_EQ(oEdited.GetInput().nMethod, RLM_AzimuthDHeight);
    EXPECT_DOUBLE_EQ(oEdited.GetInput().dAzimuth, MAT::PI / 4);
    EXPECT_DOUBLE_EQ(oEdited.GetInput().dDHeight, 1.0);
    EXPECT_DOUBLE_EQ(oEdited.GetInput().dHDistGrid, 50.0);
    // The next new line starts with that method; an arc keeps its own.
    EXPECT_EQ(ModelC(RK_Line, QAF::GetMeasJob()).GetInput().nMethod, RLM_AzimuthDHeight);
    EXPECT_EQ(ModelC(RK_Arc, QAF::GetMeasJob()).GetInput().nMethod, RAM_Radius);
}

TEST_F(StakeReference, ArcByRadius)
{
    OpenNew(RK_Arc);
    Set("Start point", "A");
    Set("End point", "B");
    // Half the chord from A to B is 5, the smallest radius that reaches both points: half a
    // circle, 5 * pi = 15.708.
    Set("Radius", "5");
    EXPECT_EQ(Line("Arc length").strValue, "15.708");
    Set("Radius", "4.99");
    // A length near the last one would begin with 1, so a text without that digit shows that the
    // old length has gone.
    EXPECT_EQ(Line("Arc length").strValue.find('1'), std::string::npos);
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector{113});
    // The message names the smallest radius that would do.
    EXPECT_NE(m_strLastMessage.find("5.000"), std::string::npos);
    // A negative radius puts the centre left of the way from A to B, here to the north. The chord
    // of 10 spans 60 degrees at radius 10, so the length is 10 * pi / 3 = 10.472, and the centre
    // lies sqrt(100 - 25) = 8.660 north of the chord's middle.
    Set("Radius", "-10");
    EXPECT_EQ(Line("Arc length").strValue, "10.472");
    Press("Store");
    EXPECT_NEAR(ReadCurve<GMP::CircularArcC>().GetCentre().GetClosestDistance({5.0, 8.660254}), 0.0, 1e-6);
    EXPECT_TRUE(ManageReferenceListIteratorC(RK_Line, QAF::GetMeasJob()).IsEmpty());
    const ManageReferenceArcsAccessorC oRecord(ODM::FindFeature(QAF::GetMeasJob(), "R"));
    EXPECT_EQ(oRecord.GetMethodArcs(), RAM_Radius);
    EXPECT_FALSE(oRecord.GetSecondPt());
    // The field is absent from the record, not merely empty.
    EXPECT_FALSE(oRecord.Has(ManageReferenceArcsAccessorC::SecondPtX));

    Press("Edit");
    EXPECT_EQ(Line("End point").strValue, "B");
    // The sign has to survive the record, or the arc would be opened on the other side of its
    // chord.
    EXPECT_EQ(Line("Radius").strValue, "-10.000");
}

TEST_F(StakeReference, ArcThroughPointsPickedOnTheMap)
{
    OpenNew(RK_Arc);
    Set("Method", "Three points");
    // B lies on the straight line from A to C, so the three points give no circle and Store
    // refuses.
    Set("Second point", "B");
    Set("End point", "C");
    Set("Start point", "A");
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector{111});
    // With A left here, a first tap that did nothing would go unnoticed. The taps fill start,
    // second and end point in that order, replacing B in both places.
    Set("Start point", "B");
    Press("Page");
    Tap(0, 0);
    Tap(10, 10);
    Tap(20, 0);
    Press("Store");
    EXPECT_NEAR(ReadCurve<GMP::CircularArcC>().GetLength(), 31.416, 1e-3);

    // The stored arc outlives its point: opening it reports the deleted one, yet the length of
    // half a circle, 10 * pi, is still shown.
    m_oTop.SetFlags(ODM::PF_Deleted);
    Press("Edit");
    EXPECT_EQ(TakeMessages(), std::vector{110});
    EXPECT_EQ(Line("Arc length").strValue, "31.416");
}

/// The second point of an arc through three is kept by its record and by its position, north first: Q lies 16 m east
/// and 8 m north of A, on the circle of 10 m about (10, 0) that runs through A and C, 2.5 m above them.
TEST_F(StakeReference, AnArcThroughThreePointsKeepsItsSecondPoint)
{
    const ODM::PointRefC oSecond = QAF::GetMeasJob().Add(
        ODM::DbPointC{.strName = "Q", .oPosition = SDI::PositionC::FromEastNorth(16.0, 8.0, 12.5)});
    ModelC oModel(RK_Arc, QAF::GetMeasJob());
    oModel.GetInput() = {.strName = "R",
                         .nMethod = RAM_ThreePoints,
                         .aoPoints = {m_oA, oSecond, ODM::FindPoint(QAF::GetMeasJob(), "C")}};
    ASSERT_TRUE(oModel.Store());
    // The length is that of the arc in plan: the greater height of Q adds nothing.
    EXPECT_NEAR(ReadCurve<GMP::CircularArcC>().GetLength(), 10.0 * MAT::PI, 1e-6);
    const ManageReferenceArcsAccessorC oRecord(oModel.GetFeatureRef());
    EXPECT_EQ(oRecord.GetMethodArcs(), RAM_ThreePoints);
    EXPECT_EQ(oRecord.GetSecondPt(), oSecond);
    EXPECT_EQ(oRecord.GetSecondPtCS(), SDI::SK_Grid);
    EXPECT_EQ(oRecord.GetSecondPtGS(), SDI::DT_Local);
    EXPECT_EQ(oRecord.GetSecondPtHK(), SDI::HK_Orthometric);
    EXPECT_DOUBLE_EQ(oRecord.GetSecondPtX(), 8.0);
    EXPECT_DOUBLE_EQ(oRecord.GetSecondPtY(), 16.0);
    EXPECT_DOUBLE_EQ(oRecord.GetSecondPtZ(), 12.5);
    // The next new arc starts with that method.
    EXPECT_EQ(ModelC(RK_Arc, QAF::GetMeasJob()).GetInput().nMethod, RAM_ThreePoints);
}

TEST_F(StakeReference, RefusesAPointThatIsOnlyAHeight)
{
    QAF::GetMeasJob().Add(ODM::DbPointC{.strName = "H", .oPosition = SDI::PositionC::FromHeight(5.0)});
    OpenNew(RK_Line);
    // The field accepts H, although it has no east or north; the refusal comes with Store.
    Set("End point", "H");
    Set("Start point", "A");
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector{465});
}

/// A line from a point with a height to one without has a height at neither end: it is a line in plan.
TEST_F(StakeReference, ALineWithOneEndWithoutAHeightIsInPlan)
{
    const ODM::PointRefC oFlat = AddPoint("Flat", 10, 0, ODM::PC_Control, UNDEFINED);
    ModelC oModel(RK_Line, QAF::GetMeasJob());
    // The places are start, second and end point, so a line through two points leaves the middle
    // one empty.
    oModel.GetInput() = {.strName = "R", .nMethod = RLM_TwoPoints, .aoPoints = {m_oA, {}, oFlat}};
    const GMP::SegmentPtrC spLine = oModel.BuildCurve();
    ASSERT_TRUE(spLine);
    EXPECT_FALSE(spLine->GetFromPoint().HasHeight());
    EXPECT_FALSE(spLine->GetToPoint().HasHeight());
}

/// On the equator 100 m are 100 / 6378137 of a radian.
TEST_F(StakeReference, GeographicPointInAJobWithoutGrid)
{
    const ODM::DbDatabaseC oJob(ODM::DbConnectionC(CPI::MD_Local).Create(ODM::DbJobC{.strName = "Globe"}));
    const ODM::PointRefC oStart =
        oJob.Add(ODM::DbPointC{.strName = "G", .oPosition = SDI::PositionC::FromGeodetic(0.0, 0.2, 50.0)});
    ModelC oModel(RK_Line, oJob);
    oModel.GetInput() = {.strName = "R", .nMethod = RLM_AzimuthGrade, .aoPoints = {oStart}, .dAzimuth = MAT::HALF_PI};
    const GMP::SegmentPtrC spLine = oModel.BuildCurve();
    ASSERT_TRUE(spLine && spLine->IsGeographic());
    // X is the longitude here. The tolerance of 1e-10 radians is about 0.6 mm on the ground.
    EXPECT_NEAR(spLine->GetToPoint().GetX(), 0.2 + 100.0 / 6378137.0, 1e-10);
    ASSERT_TRUE(oModel.Store());
    EXPECT_EQ(oModel.GetFeatureRef().GetGeometry<GMP::Polyline2DC>()->GetSegmentCount(), 1U);
}

/// Geographic points are measured apart on the earth, not in radians: half a millimetre is too close, 100 m east or
/// north is not. At 60 degrees north a degree of longitude is half as long: what spans 1.6 mm on the equator spans
/// 0.8 mm there, too close too.
TEST_F(StakeReference, GeographicPointsTooCloseOnTheEarth)
{
    const ODM::DbDatabaseC oJob(ODM::DbConnectionC(CPI::MD_Local).Create(ODM::DbJobC{.strName = "Globe"}));
    constexpr double RADIANS_PER_METRE = 1.0 / 6378137.0;
    constexpr double NORTH_60 = MAT::PI / 3.0;
    const struct {
        const char* szName;
        double dLatitude, dEast, dNorth;
    } POINTS[] = {{"G1", 0.0, 0.0, 0.0},   {"G2", 0.0, 0.0005, 0.0},   {"G3", 0.0, 100.0, 0.0},
                  {"G4", 0.0, 0.0, 100.0}, {"N1", NORTH_60, 0.0, 0.0}, {"N2", NORTH_60, 0.0016, 0.0}};
    for (const auto& [szName, dLatitude, dEast, dNorth] : POINTS)
        oJob.Add(ODM::DbPointC{.strName = szName,
                               .oPosition = SDI::PositionC::FromGeodetic(dLatitude + dNorth * RADIANS_PER_METRE,
                                                                         0.2 + dEast * RADIANS_PER_METRE, 50.0)});
    OpenNew(RK_Line, oJob);
    // The first pair fixes the type of the list, which lets the second be written in bare braces.
    for (const auto& [szStart, szEnd] : {std::pair("G1", "G2"), {"N1", "N2"}}) {
        Set("Start point", szStart);
        Set("End point", szEnd);
        Press("Store");
        // Taking the messages also empties them, so the second pair has to raise its own. After a
        // refusal the screen stays open for the next pair.
        EXPECT_EQ(TakeMessages(), std::vector{114}) << szEnd;
    }
    for (const char* szEnd : {"G3", "G4"}) {
        Set("Reference ID", szEnd);
        Set("Start point", "G1");
        Set("End point", szEnd);
        Press("Store");
        EXPECT_TRUE(TakeMessages().empty()) << szEnd;
        EXPECT_TRUE(ODM::FindFeature(oJob, szEnd)) << szEnd;
        // Store has closed the entry, so the next line needs a new one.
        Press("New");
    }
}

/// Half a circle on 100 m of the equator, at the middle of a UTM zone, where the scale is 0.9996, and a line 100 m
/// north along that meridian. An arc through the same points made once the job has a grid still keeps its second point
/// as it is stored: in latitude and longitude.
TEST_F(StakeReference, AGeographicArcHasALengthOnceItsJobHasAGrid)
{
    const ODM::DbDatabaseC oJob(ODM::DbConnectionC(CPI::MD_Local).Create(ODM::DbJobC{.strName = "Globe"}));
    const auto fnAdd = [&](const char* szName, double dEast, double dNorth) {
        // The ellipsoid curves more sharply along the meridian than along the equator, hence two
        // radii. The longitude pi / 20 is 9 degrees, the central meridian of zone 32.
        const auto oPosition = SDI::PositionC::FromGeodetic(dNorth / 6335439.3, MAT::PI / 20 + dEast / 6378137.0, 0.0);
        return oJob.Add(ODM::DbPointC{.strName = szName, .oPosition = oPosition});
    };
    ModelC oModel(RK_Arc, oJob);
    oModel.GetInput() = {.strName = "R",
                         .nMethod = RAM_ThreePoints,
                         .aoPoints = {fnAdd("A", 0, 0), fnAdd("B", 50, 50), fnAdd("C", 100, 0)}};
    // Without a grid the arc has no length, but it can be stored all the same.
    EXPECT_TRUE(IsUndefined(oModel.ComputeLength()));
    ASSERT_TRUE(oModel.Store());
    ModelC oNorth(RK_Line, oJob);
    oNorth.GetInput() = {
        .strName = "N", .nMethod = RLM_TwoPoints, .aoPoints = {oModel.GetInput().aoPoints[0], {}, fnAdd("D", 0, 100)}};
    ASSERT_TRUE(oNorth.Store());

    oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(32, CVT::HS_North));
    ModelC oStored(RK_Arc, oJob);
    ASSERT_TRUE(oStored.SetFeatureRef(oModel.GetFeatureRef()));
    // The three points lie on a circle of 50 m about (50, 0), so half of it is 157.080 m on the
    // ground and 157.017 m in the grid.
    EXPECT_NEAR(oStored.ComputeLength(), 0.9996 * 50.0 * MAT::PI, 1e-3);
    ModelC oStoredNorth(RK_Line, oJob);
    ASSERT_TRUE(oStoredNorth.SetFeatureRef(oNorth.GetFeatureRef()));
    EXPECT_NEAR(oStoredNorth.ComputeLength(), 0.9996 * 100.0, 1e-3);

    ModelC oAgain(RK_Arc, oJob);
    oAgain.GetInput() = {.strName = "R2", .nMethod = RAM_ThreePoints, .aoPoints = oModel.GetInput().aoPoints};
    ASSERT_TRUE(oAgain.Store());
    const ManageReferenceArcsAccessorC oRecord(oAgain.GetFeatureRef());
    EXPECT_EQ(oRecord.GetSecondPtCS(), SDI::SK_Geodetic);
    EXPECT_DOUBLE_EQ(oRecord.GetSecondPtX(), 50 / 6335439.3);
    EXPECT_DOUBLE_EQ(oRecord.GetSecondPtY(), MAT::PI / 20 + 50 / 6378137.0);
}

TEST_F(StakeReference, ADerivedMapShowsTheMeasuredPoints)
{
    struct MapC : RefLineMapViewControllerC {
        using RefLineMapViewControllerC::RefLineMapViewControllerC;
        bool ShowMeasuredPoints() const override { return true; }
    };
    constexpr int LAYER_MEASURED = 7;
    const ODM::DbDatabaseC oDesign(AddJob("Design"));
    const auto fnGetLayer = [](GUI::ControllerC& oMap) {
        return oMap.GetDialog<QAF::MapDialogC>(0)->GetLayer<QAF::DbPointLayerC>(LAYER_MEASURED);
    };
    EXPECT_EQ(fnGetLayer(Start<RefLineMapViewControllerC>(*new ModelC(RK_Line, oDesign))), nullptr);
    QAF::DbPointLayerC* poLayer = fnGetLayer(Start<MapC>(*new ModelC(RK_Line, oDesign)));
    ASSERT_NE(poLayer, nullptr);
    // The line belongs to the design job but Top to the measurement job, so finding Top shows
    // which job the layer draws from.
    EXPECT_TRUE(poLayer->MakeItem(m_oTop.GetUniqueId()));
}

TEST_F(StakeReference, MeasuringBorrowsTheMeasurementJob)
{
    // Kept beforehand, because GetMeasJob answers with the design job while measuring is open.
    const ODM::DbDatabaseC oOwn = QAF::GetMeasJob();
    const ODM::DbDatabaseC oDesign(AddJob("Design"));
    OpenNew(RK_Line, oDesign);
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector{463});
    Press("Measure");
    EXPECT_TRUE(QAF::GetMeasJob() == oDesign);
    Back();
    EXPECT_TRUE(QAF::GetMeasJob() == oOwn);
}

} // namespace
} // namespace STO
