/*
 * Builds lines, arcs and point sequences from points stored in the measurement job and compares
 * lengths, coordinates and result codes with values worked out by hand. The fixture stores the
 * points first, and Parse() then replaces m_poSequence, whose polyline the tests examine after the
 * call. Points are resolved inside QAF::ReadFromJob, and new lines are stored inside
 * QAF::WriteToJob, which keeps or drops its callback's work as a whole. The last tests follow a
 * stored line through the extending controller and back to the point at its end.
 */
#include "AppBaseFixture.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "DDN_Application.hpp"
#include "DDN_Extend.hpp"
#include "DDN_Sequence.hpp"
#include "DDN_Store.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Polycurve.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"

namespace DDN {
namespace {

/// The five points of the key-in's examples: a square of 10 m with a point 5 m beyond its east side.
class KeyIn : public AppBaseFixtureC {
protected:
    KeyIn()
    {
        // The order matters: P() takes the id as a position, so point n has to be the nth one
        // added.
        for (const auto& [strId, dEast, dNorth] : {std::tuple{"1", 1000.0, 2000.0},
                                                   {"2", 1010.0, 2000.0},
                                                   {"3", 1015.0, 2005.0},
                                                   {"4", 1010.0, 2010.0},
                                                   {"5", 1000.0, 2010.0}})
            m_aoPoints.push_back(AddPoint(strId, dEast, dNorth, 100.0));
    }

    static ODM::DbDatabaseC Job() { return QAF::GetMeasJob(); }

    // An undefined dEast makes a point with a height alone, and dNorth is then ignored. Leaving
    // out dHeight makes a point in plan alone.
    static ODM::PointRefC AddPoint(const StringC& strId, double dEast, double dNorth, double dHeight = UNDEFINED)
    {
        ODM::DbPointC oPoint{.strName = strId};
        oPoint.oPosition = IsUndefined(dEast) ? SDI::PositionC::FromHeight(dHeight)
                                              : SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight);
        return Job().Add(oPoint);
    }
    // Ids count from 1, so P(1) is m_aoPoints[0]. nId must lie between 1 and 5, as the index is
    // not checked.
    const ODM::PointRefC& P(int nId) const { return m_aoPoints[static_cast<std::size_t>(nId - 1)]; }

    // Without oStart the text has to name its own first point; with it the text is read as an
    // extension of a line that ends there.
    SequenceResultT Parse(const std::string& strText, const ODM::PointRefC& oStart = {}, const StringC& strStart = {})
    {
        // Each call makes a new sequence, so nothing of an earlier text carries over. The lookup
        // runs while Parse() is reading, hence within ReadFromJob.
        m_poSequence =
            std::make_unique<PointSequenceC>([](const StringC& strId) { return ODM::FindPoint(Job(), strId); });
        SequenceResultT eResult = SEQ_Ok;
        QAF::ReadFromJob([&] { eResult = m_poSequence->Parse(strText, oStart, strStart); });
        return eResult;
    }

    std::vector<ODM::PointRefC> m_aoPoints;
    // Null until the first Parse(), and kept afterwards, even when the text was refused.
    std::unique_ptr<PointSequenceC> m_poSequence;
};

TEST_F(KeyIn, LinesByDirectionLayOffTheDistanceInPlanAndRiseByTheAngle)
{
    GMP::LineC oLine;
    // The distance is horizontal: 100 · sin 45° = 70.710678 on both axes. Taken along the slope,
    // the 5 m drop would leave only 99.875 m in plan and 70.622 on each axis.
    LineValuesC oValues{.oStart = P(1), .dDirection = MAT::PI / 4, .dDistance = 100.0, .dHeightDifference = -5.0};
    ASSERT_TRUE(BuildLine(LM_DirectionHeight, oValues, oLine));
    EXPECT_NEAR(oLine.GetToPoint().GetX(), 1070.710678, 1e-6);
    EXPECT_NEAR(oLine.GetToPoint().GetY(), 2070.710678, 1e-6);
    EXPECT_NEAR(oLine.GetToPoint().GetZ(), 95.0, 1e-9);

    // A zenith angle of 100 gon and no height difference are both level; 2 % down is a zenith of π/2 + atan(0.02).
    oValues.dHeightDifference = 0.0;
    ASSERT_TRUE(BuildLine(LM_DirectionHeight, oValues, oLine));
    EXPECT_NEAR(oLine.GetToPoint().GetZ(), 100.0, 1e-9);
    // Angles beyond π/2 point below the horizon: 100 m · 0.02 is a drop of 2 m, from 100 to 98.
    oValues.dVerticalAngle = MAT::HALF_PI + std::atan(0.02);
    ASSERT_TRUE(BuildLine(LM_DirectionAngle, oValues, oLine));
    EXPECT_NEAR(oLine.GetToPoint().GetZ(), 98.0, 1e-9);

    // oLine still holds the line built before. A refused build has to empty it, or a caller could
    // go on with the old geometry.
    oValues.dDirection = UNDEFINED;
    EXPECT_FALSE(BuildLine(LM_DirectionAngle, oValues, oLine));
    EXPECT_TRUE(oLine.IsEmpty());
}

/// A point kept as latitude and longitude is read in the grid of its own job, a data job other than the measurement
/// job, which has none: on the equator at the central meridian of UTM zone 32 (9° east) that is 500 000 E, 0 N.
TEST_F(KeyIn, APointKeptAsLatitudeAndLongitudeIsReadInItsJobsGrid)
{
    const ODM::DbDatabaseC oData(ODM::DbConnectionC(CPI::MD_Local).Create(ODM::DbJobC{.strName = "Globe"}));
    oData.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(32, CVT::HS_North));
    // Angles are in radians: π/20 is 9°.
    const ODM::PointRefC oPoint =
        oData.Add(ODM::DbPointC{.strName = "G", .oPosition = SDI::PositionC::FromGeodetic(0.0, MAT::PI / 20, 50.0)});
    GMP::Point3DC oRead;
    QAF::ReadFromJob([&] { oRead = ReadJobPoint(oPoint); });
    EXPECT_NEAR(oRead.GetX(), 500000.0, 1e-3);
    EXPECT_NEAR(oRead.GetY(), 0.0, 1e-3);
}

TEST_F(KeyIn, TheSignOfTheRadiusChoosesTheSideOfTheArc)
{
    GMP::CircularArcC oArc;
    // Chord and radius are both 10 m, so the arc spans 60° and is 10π/3 long for either sign. Its
    // middle stands 10 − √75 = 1.339746 m off the chord: going east, a positive radius bulges to
    // the north (left), a negative one to the south.
    for (const auto& [dRadius, dNorth] : {std::pair{10.0, 2001.339746}, {-10.0, 1998.660254}}) {
        ASSERT_TRUE(BuildArc(AM_Radius, {.oStart = P(1), .oEnd = P(2), .dRadius = dRadius}, oArc));
        GMP::Point3DC oMiddle;
        ASSERT_EQ(oArc.GetPointAtLength(oArc.GetLength() / 2.0, oMiddle), GMP::GMP_OK);
        EXPECT_NEAR(oArc.GetLength(), 10.0 * MAT::PI / 3.0, 1e-9);
        EXPECT_NEAR(oMiddle.GetX(), 1005.0, 1e-6);
        EXPECT_NEAR(oMiddle.GetY(), dNorth, 1e-6) << dRadius;
    }
    EXPECT_FALSE(BuildArc(AM_Radius, {.oStart = P(1), .oEnd = P(2), .dRadius = 0.0}, oArc));
}

TEST_F(KeyIn, PointsThatCannotDefineASegmentAreNamed)
{
    // Half a millimetre east of point 2, but a point of its own, so the answer is "too close" and
    // not "same point".
    const ODM::PointRefC oNear = AddPoint("N", 1010.0005, 2000.0, 100.0);
    // Halfway between 1 and 2, so the three lie on one straight and no circle passes through them.
    const ODM::PointRefC oInLine = AddPoint("M", 1005.0, 2000.0, 100.0);
    const ODM::PointRefC oNoPlan = AddPoint("H", UNDEFINED, UNDEFINED, 100.0);
    const std::vector<std::pair<std::vector<ODM::PointRefC>, PointCheckT>> aCases{
        {{P(1), P(2)}, PCK_Good},
        {{P(1), {}}, PCK_Missing},
        {{P(1), P(1)}, PCK_SamePoint},
        {{P(2), oNear}, PCK_TooClose},
        {{P(1), oNoPlan}, PCK_Unusable},
        {{P(1), oInLine, P(2)}, PCK_InARow},
        {{P(2), P(3), P(4)}, PCK_Good},
        {{P(2), P(3), P(2)}, PCK_SamePoint},
        // An arc's ends are compared too, not its neighbours alone.
        {{P(2), P(3), oNear}, PCK_TooClose}};
    // Two points are checked as a line, three as the start, middle and end of an arc.
    for (const auto& [aoPoints, eExpected] : aCases) {
        int nCheck = -1;
        QAF::ReadFromJob([&] { nCheck = CheckPoints(aoPoints); });
        EXPECT_EQ(nCheck, eExpected) << aoPoints.size() << " points, expected " << eExpected;
    }
}

TEST_F(KeyIn, ASequenceJoinsStraightsArcsAndRuns)
{
    // A dot draws a straight, brackets an arc through the point inside, a hyphen a run. Here 1-2
    // and 4-5 are 10 m each, and 2, 3, 4 lie on a half circle of radius 5 m round (1010, 2005),
    // which adds 5π.
    ASSERT_EQ(Parse("1.2(3)4.5"), SEQ_Ok);
    const auto aspSegments = m_poSequence->GetPolyline().GetSegments();
    ASSERT_EQ(aspSegments.size(), 3U);
    EXPECT_TRUE(dynamic_cast<const GMP::LineC*>(aspSegments[0].get()));
    EXPECT_TRUE(dynamic_cast<const GMP::CircularArcC*>(aspSegments[1].get()));
    EXPECT_TRUE(dynamic_cast<const GMP::LineC*>(aspSegments[2].get()));
    EXPECT_NEAR(m_poSequence->GetPolyline().GetLength(), 20.0 + 5.0 * MAT::PI, 1e-9);
    EXPECT_EQ(m_poSequence->GetLastPoint(), P(5));

    // 5-1 runs down through 4, 3 and 2.
    ASSERT_EQ(Parse("5-1"), SEQ_Ok);
    EXPECT_EQ(m_poSequence->GetPolyline().GetSegmentCount(), 4U);
    // 10 m each for 5-4 and 2-1, and √50 each for 4-3 and 3-2.
    EXPECT_NEAR(m_poSequence->GetPolyline().GetLength(), 20.0 + 2.0 * std::sqrt(50.0), 1e-9);

    // A run after a straight counts from where the straight ended: 1 to 3, then 3 through 4 to 5.
    ASSERT_EQ(Parse("1.3-5"), SEQ_Ok);
    EXPECT_EQ(m_poSequence->GetPolyline().GetSegmentCount(), 3U);
    // From 1 to 3 it is 15 m east and 5 m north, √250; then √50 to 4 and 10 m to 5.
    EXPECT_NEAR(m_poSequence->GetPolyline().GetLength(), std::sqrt(250.0) + std::sqrt(50.0) + 10.0, 1e-9);
}

TEST_F(KeyIn, ASegmentWithAnEndWithoutHeightIsInPlanAlone)
{
    const ODM::PointRefC oFlat = AddPoint("F", 1020.0, 2000.0);
    std::vector<GMP::Point3DC> aoRead;
    QAF::ReadFromJob([&] { aoRead = ReadJobPoints({P(1), oFlat}); });
    ASSERT_EQ(aoRead.size(), 2U);
    // Point 1 has a height of 100, yet it is read without one: a single end without height takes
    // the height from both, so no slope is made up.
    EXPECT_FALSE(aoRead[0].HasHeight());
    EXPECT_FALSE(aoRead[1].HasHeight());
    EXPECT_TRUE(aoRead[0].HasPlanPosition() && aoRead[1].HasPlanPosition());
}

TEST_F(KeyIn, ASequenceThatCannotBeReadSaysWhy)
{
    // Both ends of the run A1-A4 are in the job, so a missing end cannot be what refuses it. Their
    // ids are not plain numbers that could be counted through.
    AddPoint("A1", 0, 0);
    AddPoint("A4", 9, 9);
    const std::vector<std::pair<std::string, SequenceResultT>> aCases{{"", SEQ_Empty},
                                                                      {"1", SEQ_TooShort},
                                                                      {"1.", SEQ_TooShort},
                                                                      {".1.2", SEQ_TooShort},
                                                                      {"1(2)", SEQ_TooShort},
                                                                      {"1..2", SEQ_Syntax},
                                                                      {"1.2.", SEQ_Syntax},
                                                                      {"1(2", SEQ_Syntax},
                                                                      {"1()3", SEQ_Syntax},
                                                                      {"1.9", SEQ_PointNotFound},
                                                                      {"5-5", SEQ_BadRun},
                                                                      {"A1-A4", SEQ_BadRun},
                                                                      {"1.1", SEQ_SegmentRefused},
                                                                      {"1(2)2", SEQ_SegmentRefused}};
    for (const auto& [strText, eExpected] : aCases)
        EXPECT_EQ(Parse(strText), eExpected) << strText;
    // 1.2 is complete before 9 is looked up. A polyline that is not empty therefore does not mean
    // success; the result has to be checked.
    EXPECT_EQ(Parse("1.2.9"), SEQ_PointNotFound);
    EXPECT_EQ(m_poSequence->GetPolyline().GetSegmentCount(), 1U) << "what was read before the failure stays";
}

TEST_F(KeyIn, AnExtensionGoesOnFromItsStart)
{
    // The leading dot may be left out: both texts draw the 10 m from 2 north to 4.
    for (const std::string strText : {".4", "4"}) {
        ASSERT_EQ(Parse(strText, P(2), "2"), SEQ_Ok) << strText;
        EXPECT_NEAR(m_poSequence->GetPolyline().GetLength(), std::sqrt(100.0 + 0.0), 1e-9) << strText;
    }
    ASSERT_EQ(Parse("(3)4", P(2), "2"), SEQ_Ok);
    EXPECT_NEAR(m_poSequence->GetPolyline().GetLength(), 5.0 * MAT::PI, 1e-9);
    // A straight to 4, then the arc through 5 and back to 1... here through 3 to 2 is refused, through 5 to 1 is not.
    ASSERT_EQ(Parse("3(4)5", P(2), "2"), SEQ_Ok);
    // From 2 a straight goes to 3, and an arc leaves 3 through 4 to 5.
    EXPECT_EQ(m_poSequence->GetPolyline().GetSegmentCount(), 2U);
    for (const std::string strText : {".", "-", "("})
        EXPECT_NE(Parse(strText, P(2), "2"), SEQ_Ok) << strText;
}

TEST_F(KeyIn, RunsCountAsWholeNumbers)
{
    // A carry may lengthen the id: 99 becomes 100.
    const std::vector<std::tuple<std::string, bool, std::string>> aUp{
        {"9", true, "10"}, {"99", true, "100"}, {"109", true, "110"}, {"0", true, "1"}};
    for (const auto& [strFrom, bOk, strTo] : aUp) {
        StringC strId = strFrom;
        EXPECT_EQ(IncrementId(strId), bOk);
        EXPECT_EQ(strId, StringC(strTo)) << strFrom;
    }
    // Going down, the number gets shorter and is not padded: 100 becomes 99, not 099.
    for (const auto& [strFrom, strTo] : {std::pair{"10", "9"}, {"100", "99"}, {"1", "0"}, {"21", "20"}}) {
        StringC strId = strFrom;
        EXPECT_TRUE(DecrementId(strId));
        EXPECT_EQ(strId, StringC(strTo)) << strFrom;
    }
    // There is no number below 0, so a run cannot count down past it.
    StringC strZero = "0";
    EXPECT_FALSE(DecrementId(strZero));
    EXPECT_FALSE(IsPlainNumber("05"));
    EXPECT_FALSE(IsPlainNumber("A1"));
    EXPECT_TRUE(IsPlainNumber("0"));
    // Compared by value: as text, "9" would come after "10".
    EXPECT_TRUE(IsAscending("9", "10"));
    EXPECT_FALSE(IsAscending("10", "9"));
    EXPECT_TRUE(IsAscending("19", "21"));
}

TEST_F(KeyIn, APointAndItsLineAreKeptTogetherOrNotAtAll)
{
    GMP::LineC oLine;
    ASSERT_TRUE(BuildLine(LM_TwoPoints, {.oStart = P(1), .oEnd = P(2)}, oLine));
    ODM::FailWrites(1, 1);
    // Point and line share one WriteToJob because that call is what is kept or undone. In two
    // calls, a failure in the second would leave E behind without its line.
    EXPECT_FALSE(QAF::WriteToJob([&] {
        StorePoint("E", MakePointData(oLine.GetToPoint(), true), Job());
        StoreNewLine("L", {oLine.Clone()}, Job());
    }));
    ODM::FailWrites(0);
    QAF::ReadFromJob([&] {
        EXPECT_FALSE(ODM::FindPoint(Job(), "E"));
        EXPECT_FALSE(ODM::FindFeature(Job(), "L"));
    });
}

TEST_F(KeyIn, ALineTappedOnTheMapIsTheOneExtended)
{
    ODM::FeatureRefC oFirst, oSecond;
    QAF::WriteToJob([&] {
        GMP::LineC oLine;
        BuildLine(LM_TwoPoints, {.oStart = P(1), .oEnd = P(2)}, oLine);
        oFirst = StoreNewLine("L12", {oLine.Clone()}, Job());
        BuildLine(LM_TwoPoints, {.oStart = P(4), .oEnd = P(5)}, oLine);
        oSecond = StoreNewLine("L45", {oLine.Clone()}, Job());
    });
    DMDataNewModelC oModel(12301);
    // L45 is chosen at first, so the tap on L12 below has to replace it, and its end, in the
    // model.
    oModel.m_oExtendedLine = oSecond;
    Start<ExtendLineControllerC>(oModel);
    EXPECT_EQ(oModel.m_oLastPoint, P(5));
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    // The handle comes from the screen as built after the page change, so the order of the two
    // inputs matters. The tap falls on the middle of L12, 5 m from either end.
    Send({.eKind = GUI::InputC::IK_TapMap,
          .nHandle = Desktop().BuildScreen().oControls.front().nHandle,
          .oPixel = {1005.0, 2000.0}});
    Press("OK");
    EXPECT_EQ(oModel.m_oExtendedLine, oFirst);
    EXPECT_EQ(oModel.m_strLastId, StringC("L12"));
    EXPECT_EQ(oModel.m_oLastPoint, P(2));
}

TEST_F(KeyIn, ALinesEndIsThePointItWasBuiltFromWhileThatPointStaysThere)
{
    // L12 ends where 2 stood. 2 moved 0.3 mm, with T stored since right at the end, is still the end; 2 moved 1 m
    // away is not, and T, which is there, is.
    ODM::FeatureRefC oLine;
    QAF::WriteToJob([&] {
        GMP::LineC oSegment;
        BuildLine(LM_TwoPoints, {.oStart = P(1), .oEnd = P(2)}, oSegment);
        oLine = StoreNewLine("L12", {oSegment.Clone()}, Job());
    });
    const ODM::PointRefC oThere = AddPoint("T", 1010.0, 2000.0, 100.0);
    // In the first pass T lies exactly at the line's end and P(2) 0.3 mm beside it, yet P(2) is
    // expected, so the nearest point is not simply taken. In the second P(2) is 1 m off and only T
    // is left.
    for (const auto& [dEast, oExpected] : {std::pair{1010.0003, P(2)}, std::pair{1011.0, oThere}}) {
        P(2).Modify(
            [&](ODM::DbPointC& oPoint) { oPoint.oPosition = SDI::PositionC::FromEastNorth(dEast, 2000.0, 100.0); });
        ODM::PointRefC oEnd;
        // The stored geometry does not follow the point: the line still ends at 1010 east after
        // P(2) has been moved.
        QAF::ReadFromJob([&] { oEnd = FindPointAt(oLine.GetGeometry<GMP::PolycurveC>()->GetToPoint(), Job()); });
        EXPECT_EQ(oEnd, oExpected) << dEast;
    }
}

} // namespace
} // namespace DDN
