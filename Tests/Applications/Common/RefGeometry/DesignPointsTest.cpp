#include "Corner.hpp"
#include "MAT_Angle.hpp"
#include "QPX_DesignPointsManager.hpp"
#include "UTL_Verify.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace QPX {
namespace {

using GMP::Point3DC;
using TEST::MakeCorner;

constexpr std::uint32_t KEY_POINTS = ~std::uint32_t(DPT_POT | DPT_POC | DPT_EXT);

struct StepC {
    std::uint32_t eType;
    double dX;
    double dY;
    double dChainage;
};

void ExpectSteps(QpxDesignPointsManagerC& oManager, const std::vector<StepC>& aoSteps)
{
    const QpxDesignPointC* poPoint = &oManager.GetCurrentPoint();
    for (std::size_t ulStep = 0; ulStep < aoSteps.size(); ++ulStep) {
        SCOPED_TRACE(ulStep);
        const StepC& oStep = aoSteps[ulStep];
        EXPECT_EQ(poPoint->m_eType, oStep.eType);
        EXPECT_NEAR(poPoint->m_oPoint.GetX(), oStep.dX, 1e-9);
        EXPECT_NEAR(poPoint->m_oPoint.GetY(), oStep.dY, 1e-9);
        EXPECT_NEAR(poPoint->m_dChainage, oStep.dChainage, 1e-9);
        poPoint = oManager.GetNextPoint(true);
    }
}

/// Each point's element: its index, the chainage where it begins, and the chainage the point sorts by.
struct ElementC {
    std::uint16_t nIndex;
    double dStart;
    double dSortedAt;
};

void ExpectElements(QpxDesignPointsManagerC& oManager, const std::vector<ElementC>& aoElements)
{
    const QpxDesignPointC* poPoint = &oManager.GetCurrentPoint();
    for (std::size_t ulStep = 0; ulStep < aoElements.size(); ++ulStep) {
        SCOPED_TRACE(ulStep);
        EXPECT_EQ(poPoint->m_nSegmentIndex, aoElements[ulStep].nIndex);
        EXPECT_NEAR(poPoint->m_dSegmentStartChainage, aoElements[ulStep].dStart, 1e-9);
        EXPECT_NEAR(poPoint->GetComparisonChainage(), aoElements[ulStep].dSortedAt, 1e-9);
        poPoint = oManager.GetNextPoint(true);
    }
}

TEST(DesignPoints, AnOffsetOutsideACornerGivesThreePointsAndInsideOne)
{
    // The corner turning right, and mirrored, turning left: 2 m outside it is to the left, then to the right.
    for (const double dSide : {1.0, -1.0}) {
        SCOPED_TRACE(dSide);
        QpxReference2DC oReference = MakeCorner(dSide);
        const double dOut = -2 * dSide;
        const double dEnd = 100 * dSide;
        QpxDesignPointsManagerC oOutside(&oReference, dOut, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectSteps(oOutside, {{DPT_BOP, dOut, 0, 0},
                               {DPT_APB, dOut, 100, 100},
                               {DPT_BPB, dOut, 102, 102},
                               {DPT_APF, 0, 102, 100},
                               {DPT_EOP, dEnd, 102, 200},
                               {DPT_EOP, dEnd, 102, 200}});
        EXPECT_NEAR(oOutside.GetPreviousPoint(false)->m_oPoint.GetY(), 102, 1e-9);
        EXPECT_EQ(oOutside.GetCurrentPoint().m_eType, DPT_EOP);
        // The back element's points belong to the first element, from 0; the bisected one sorts at the vertex.
        QpxDesignPointsManagerC oOutsideAgain(&oReference, dOut, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectElements(oOutsideAgain, {{0, 0, 0}, {0, 0, 100}, {0, 0, 100}, {1, 100, 100}, {1, 100, 200}});

        QpxDesignPointsManagerC oInside(&oReference, -dOut, 1000, KEY_POINTS, 0, false, 1, 1, true);
        ExpectSteps(oInside, {{DPT_BOP, -dOut, 0, 0}, {DPT_BPF, -dOut, 98, 102}, {DPT_EOP, dEnd, 98, 200}});
        // The bisected point lies on the forward element, and sorts at the vertex where that begins.
        QpxDesignPointsManagerC oInsideAgain(&oReference, -dOut, 1000, KEY_POINTS, 0, false, 1, 1, true);
        ExpectElements(oInsideAgain, {{0, 0, 0}, {1, 100, 100}, {1, 100, 200}});

        // On the back tangent the corner belongs to the first element, and sorts at the vertex where that ends.
        QpxDesignPointsManagerC oInsideBack(&oReference, -dOut, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectSteps(oInsideBack, {{DPT_BOP, -dOut, 0, 0}, {DPT_BPB, -dOut, 98, 98}, {DPT_EOP, dEnd, 98, 200}});
        QpxDesignPointsManagerC oInsideBackAgain(&oReference, -dOut, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectElements(oInsideBackAgain, {{0, 0, 0}, {0, 0, 100}, {1, 100, 200}});

        // Without an offset the vertex goes to the back element.
        QpxDesignPointsManagerC oOnLine(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectSteps(oOnLine, {{DPT_BOP, 0, 0, 0}, {DPT_APB, 0, 100, 100}, {DPT_EOP, dEnd, 100, 200}});
        QpxDesignPointsManagerC oOnLineAgain(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectElements(oOnLineAgain, {{0, 0, 0}, {0, 0, 100}, {1, 100, 200}});
        EXPECT_EQ(oOnLine.GetPreviousPoint(false)->m_poSegment, oReference.GetSegment(0));
        // On the forward tangent it goes to the forward element, where that begins.
        QpxDesignPointsManagerC oOnLineForward(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, true);
        ExpectSteps(oOnLineForward, {{DPT_BOP, 0, 0, 0}, {DPT_APF, 0, 100, 100}, {DPT_EOP, dEnd, 100, 200}});
        QpxDesignPointsManagerC oOnLineForwardAgain(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, true);
        ExpectElements(oOnLineForwardAgain, {{0, 0, 0}, {1, 100, 100}, {1, 100, 200}});
    }
    // With a forward straight of 40 m, the back element's points still begin where it does, at 0.
    QpxReference2DC oShort = MakeCorner(1.0, 40);
    QpxDesignPointsManagerC oOutsideShort(&oShort, -2, 1000, KEY_POINTS, 0, false, 1, 1, false);
    ExpectElements(oOutsideShort, {{0, 0, 0}, {0, 0, 100}, {0, 0, 100}, {1, 100, 100}, {1, 100, 140}});
}

TEST(DesignPoints, ANearlyStraightVertexIsAPlainAnglePointOnEitherSide)
{
    // North 100 m, then 100 m turned by a thousandth of a radian: 2 m off the line, outside or inside, the offset
    // lines part by 2 mm at the vertex, under the centimetre that would make back and bisected points of their own.
    const double dTurn = 0.001;
    for (const double dSide : {1.0, -1.0})
        for (const double dOffset : {2.0, -2.0}) {
            SCOPED_TRACE(testing::Message() << dSide << " " << dOffset);
            QpxReference2DC oReference(RK_Polyline2D, false);
            const GMP::LineC oNorth({0, 0}, {0, 100});
            const GMP::LineC oOn({0, 100}, {100 * std::sin(dTurn) * dSide, 100 + 100 * std::cos(dTurn)});
            oReference.AddSegment(&oNorth);
            oReference.AddSegment(&oOn);
            oReference.CreateExtensions();
            QpxDesignPointsManagerC oManager(&oReference, dOffset, 1000, KEY_POINTS, 0, false, 1, 1, false);
            const QpxDesignPointC* poPoint = &oManager.GetCurrentPoint();
            std::vector<std::pair<std::uint32_t, double>> aoSeen;
            for (int nStep = 0; nStep < 5 && (aoSeen.empty() || aoSeen.back().first != DPT_EOP); ++nStep) {
                aoSeen.emplace_back(poPoint->m_eType, std::round(poPoint->m_dChainage * 1000) / 1000);
                poPoint = oManager.GetNextPoint(true);
            }
            EXPECT_EQ(aoSeen, (std::vector<std::pair<std::uint32_t, double>>{
                                  {DPT_BOP, 0.0}, {DPT_APB, 100.0}, {DPT_EOP, 200.0}}));
        }
}

TEST(DesignPoints, ElementsMeetTangentiallyOnlyWithinACentimetreInTwoKilometres)
{
    // North 100 m, then on, turned either way: by 2e-6 rad they are tangential, by 2e-5 rad (a centimetre in
    // 500 m) they make a kink.
    for (const auto& [dTurn, bTangential] : {std::pair{2e-6, true}, {-2e-6, true}, {2e-5, false}, {-2e-5, false}}) {
        SCOPED_TRACE(dTurn);
        const GMP::LineC oNorth({0, 0}, {0, 100});
        const GMP::LineC oOn({0, 100}, {100 * std::sin(dTurn), 100 + 100 * std::cos(dTurn)});
        EXPECT_EQ(QpxDesignPointsManagerC::AreTangential(&oNorth, &oOn), bTangential);
    }
}

TEST(DesignPoints, AnObliqueCornerOnItsOutside)
{
    // North-east 50 m to (30, 40), then a right angle south-east 50 m to (70, 10); 2 m to the left is outside. The
    // back line's left is (-0.8, 0.6), the forward line's (0.6, 0.8); the bisected point lies 2 m along each.
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oBack({0, 0}, {30, 40});
    const GMP::LineC oForward({30, 40}, {70, 10});
    oReference.AddSegment(&oBack);
    oReference.AddSegment(&oForward);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, -2, 1000, KEY_POINTS, 0, false, 1, 1, false);
    ExpectSteps(oManager, {{DPT_BOP, -1.6, 1.2, 0},
                           {DPT_APB, 28.4, 41.2, 50},
                           {DPT_BPB, 29.6, 42.8, 52},
                           {DPT_APF, 31.2, 41.6, 50},
                           {DPT_EOP, 71.2, 11.6, 100}});
    // The bisected point lies 2 m to the left of its tangent: (−0.4, 2.8) from the vertex, across (0.8, −0.6).
    QpxDesignPointsManagerC oAtCorner(&oReference, -2, 1000, KEY_POINTS, 0, false, 1, 1, false);
    oAtCorner.GetNextPoint(true);
    ASSERT_EQ(oAtCorner.GetNextPoint(true)->m_eType, DPT_BPB);
    EXPECT_NEAR(oAtCorner.GetOffset(), -2, 1e-9);
}

/// The key points as the manager holds them, each against its kind, place and chainage.
void ExpectKeyPoints(const QpxDesignPointsManagerC& oManager, const std::vector<StepC>& aoSteps)
{
    const auto& aoPoints = oManager.GetKeyPoints();
    ASSERT_EQ(aoPoints.size(), aoSteps.size());
    for (std::size_t ulStep = 0; ulStep < aoSteps.size(); ++ulStep) {
        SCOPED_TRACE(ulStep);
        EXPECT_EQ(aoPoints[ulStep]->m_eType, aoSteps[ulStep].eType);
        EXPECT_NEAR(aoPoints[ulStep]->m_oPoint.GetX(), aoSteps[ulStep].dX, 1e-9);
        EXPECT_NEAR(aoPoints[ulStep]->m_oPoint.GetY(), aoSteps[ulStep].dY, 1e-9);
        EXPECT_NEAR(aoPoints[ulStep]->m_dChainage, aoSteps[ulStep].dChainage, 1e-9);
    }
}

TEST(DesignPoints, ACopyHasPointsOfItsOwn)
{
    QpxReference2DC oReference = MakeCorner();
    auto poOriginal =
        std::make_unique<QpxDesignPointsManagerC>(&oReference, -2, 1000, KEY_POINTS, 0, false, 1, 1, false);
    poOriginal->GetNextPoint(true);
    const QpxDesignPointsManagerC oCopy(*poOriginal);
    QpxDesignPointsManagerC oAssigned(&oReference);
    oAssigned = *poOriginal;
    const std::size_t ulPoints = poOriginal->GetKeyPoints().size();
    ASSERT_EQ(ulPoints, 5u);
    for (const QpxDesignPointsManagerC* poManager : {&oCopy, static_cast<const QpxDesignPointsManagerC*>(&oAssigned)}) {
        ASSERT_EQ(poManager->GetKeyPoints().size(), ulPoints);
        EXPECT_NE(poManager->GetKeyPoints().front().get(), poOriginal->GetKeyPoints().front().get());
        EXPECT_EQ(poManager->GetCurrentPoint().m_eType, DPT_APB);
        EXPECT_NEAR(poManager->GetOffset(), -2, 1e-12);
    }
    // A copy made at the bisected point keeps its distance from the tangent, 2 m to the left of the back straight.
    ASSERT_EQ(poOriginal->GetNextPoint(true)->m_eType, DPT_BPB);
    const QpxDesignPointsManagerC oAtBisected(*poOriginal);
    EXPECT_EQ(oAtBisected.GetCurrentPoint().m_eType, DPT_BPB);
    EXPECT_NEAR(oAtBisected.GetOffset(), -2, 1e-12);
    // The copies go on without the original.
    poOriginal.reset();
    QpxDesignPointsManagerC oStepped(oCopy);
    EXPECT_EQ(oStepped.GetNextPoint(true)->m_eType, DPT_BPB);
    EXPECT_EQ(oStepped.GetDesignPoints().size(), ulPoints);
    // A copy keeps the forward tangent: moved 2 m inside the corner, its bisected point is the offset lines' corner
    // (2, 98), 2 m along the forward straight.
    const QpxDesignPointsManagerC oForward(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, true);
    QpxDesignPointsManagerC oForwardCopy(oForward);
    oForwardCopy.SetOffset(2);
    ExpectSteps(oForwardCopy, {{DPT_BOP, 2, 0, 0}, {DPT_BPF, 2, 98, 102}, {DPT_EOP, 100, 98, 200}});
}

/// A square run clockwise from (0, 0), north first, from chainage 10; 2 m to the left is outside every corner.
/// Start and end are the corner between the last side, running west, and the first: the start gets the corner
/// of the offset lines on the forward tangent, 2 before it, the end on the back tangent, 2 beyond it.
void ExpectAClosedSquareTurns(QpxReference2DC& oReference)
{
    for (const auto& [dX1, dY1, dX2, dY2] : {std::tuple{0.0, 0.0, 0.0, 100.0},
                                             {0.0, 100.0, 100.0, 100.0},
                                             {100.0, 100.0, 100.0, 0.0},
                                             {100.0, 0.0, 0.0, 0.0}}) {
        const GMP::LineC oSide({dX1, dY1}, {dX2, dY2});
        oReference.AddSegment(&oSide);
    }
    oReference.SetStartChainage(10);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, -2, 1000, KEY_POINTS, 0, false, 1, 1, false);
    ExpectKeyPoints(oManager, {{DPT_BBOP, -2, -2, 8},
                               {DPT_APF, -2, 0, 10},
                               {DPT_APB, -2, 100, 110},
                               {DPT_BPB, -2, 102, 112},
                               {DPT_APF, 0, 102, 110},
                               {DPT_APB, 100, 102, 210},
                               {DPT_BPB, 102, 102, 212},
                               {DPT_APF, 102, 100, 210},
                               {DPT_APB, 102, 0, 310},
                               {DPT_BPB, 102, -2, 312},
                               {DPT_APF, 100, -2, 310},
                               {DPT_APB, 0, -2, 410},
                               {DPT_BEOP, -2, -2, 412}});
    // Both sort at the corner they stand for.
    EXPECT_NEAR(oManager.GetKeyPoints().front()->GetComparisonChainage(), 10, 1e-9);
    EXPECT_NEAR(oManager.GetKeyPoints().back()->GetComparisonChainage(), 410, 1e-9);
}

TEST(DesignPoints, AClosedAreaTurnsAtItsStartAndItsEnd)
{
    // As a 2D area, and as a 3D area with no profile yet: both turn the same at every corner.
    QpxReference2DC oFlat(RK_Area2D, false);
    QpxReference3DC oThreeD(RK_Area3D);
    for (QpxReference2DC* poReference : {&oFlat, static_cast<QpxReference2DC*>(&oThreeD)}) {
        SCOPED_TRACE(poReference->GetKind());
        ExpectAClosedSquareTurns(*poReference);
    }
}

TEST(DesignPoints, TheEndOfTwoArcsWhoseCentreTheOffsetReachesIsStakedOffTheLineThatFollows)
{
    // North 10 m from (0, 5), from chainage 30; two clockwise quarters of radius 5 about (5, 15), to (5, 20) and on
    // to (10, 15); then south. 6 m to the right reaches the centre of both: the vertex between them cannot be
    // staked, and the second arc's end lies 6 m west of the line south, at (4, 15).
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oIn({0, 5}, {0, 15});
    GMP::CircularArcC oFirst;
    ASSERT_EQ(oFirst.Create({0, 15}, {5, 20}, 5, true), GMP::GMP_OK);
    GMP::CircularArcC oSecond;
    ASSERT_EQ(oSecond.Create({5, 20}, {10, 15}, 5, true), GMP::GMP_OK);
    const GMP::LineC oOut({10, 15}, {10, 0});
    for (const GMP::SegmentC* poElement : std::initializer_list<const GMP::SegmentC*>{&oIn, &oFirst, &oSecond, &oOut})
        oReference.AddSegment(poElement);
    oReference.SetStartChainage(30);
    oReference.CreateExtensions();
    UTL::AssertionCaptureC oAsserts;
    const QpxDesignPointsManagerC oManager(&oReference, 6, 1000, KEY_POINTS, 0, false, 1, 1, false);
    oAsserts.Take();
    std::size_t ulEnds = 0;
    for (const auto& poPoint : oManager.GetKeyPoints())
        if (std::abs(poPoint->m_dChainage - (40 + 5 * MAT::PI)) < 1e-6) {
            ++ulEnds;
            EXPECT_EQ(poPoint->m_eType, DPT_PTF);
            EXPECT_NEAR(poPoint->m_oPoint.GetX(), 4, 1e-9);
            EXPECT_NEAR(poPoint->m_oPoint.GetY(), 15, 1e-9);
        }
    EXPECT_EQ(ulEnds, 1u);
}

TEST(DesignPoints, AnIncrementPointOnAGradeChangeIsListedOnce)
{
    // A straight plan from chainage 1000; the profile rises 1 m over 50 m and falls back over the next 50 m, its
    // grade changing at 1050, where a point of the 10 m increment falls too.
    QpxReference3DC oReference(RK_Polyline3D);
    const GMP::LineC oPlan({0, 0}, {0, 300});
    oReference.AddSegment(&oPlan);
    const GMP::LineC oRise({0, 10}, {50, 11});
    const GMP::LineC oFall({50, 11}, {100, 10});
    oReference.GetVerticalAlignment()->AddSegment(&oRise);
    oReference.GetVerticalAlignment()->AddSegment(&oFall);
    oReference.SetStartChainage(1000);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, 0, 10, ~0u, ~0u, false, 1, 1, false);
    oManager.SetCurrentChainage(1050);
    std::vector<double> adNear;
    for (const QpxDesignPointC* poPoint : oManager.GetDesignPoints())
        if (poPoint->m_dChainage > 1035 && poPoint->m_dChainage < 1065)
            adNear.push_back(std::round(poPoint->m_dChainage * 1000) / 1000);
    EXPECT_EQ(adNear, (std::vector<double>{1040, 1050, 1060}));
}

TEST(DesignPoints, AnOffsetThatReachesAnArcsCentreMovesItsEnds)
{
    // North 10 m from (0, 5), a clockwise quarter of radius 5 about (5, 15), then east 15 m; 6 m to the right
    // reaches the arc's centre. Its start goes back to the end of the straight; its end is staked off the line
    // that follows.
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oIn({0, 5}, {0, 15});
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({0, 15}, {5, 20}, 5, true), GMP::GMP_OK);
    const GMP::LineC oOut({5, 20}, {20, 20});
    oReference.AddSegment(&oIn);
    oReference.AddSegment(&oArc);
    oReference.AddSegment(&oOut);
    oReference.SetStartChainage(30);
    oReference.CreateExtensions();
    const double dArc = 2.5 * MAT::PI;
    QpxDesignPointsManagerC oManager(&oReference, 6, 1000, KEY_POINTS, 0, false, 1, 1, false);
    ExpectKeyPoints(oManager, {{DPT_BOP, 6, 5, 30},
                               {DPT_PCB, 6, 15, 40},
                               {DPT_RP, 5, 15, 40},
                               {DPT_PTF, 5, 14, 40 + dArc},
                               {DPT_EOP, 20, 14, 55 + dArc}});
    // The centre belongs to the arc, not to the straight its start was moved to.
    EXPECT_EQ(oManager.GetKeyPoints()[2]->m_poSegment, oReference.GetSegment(1));
    EXPECT_EQ(oManager.GetKeyPoints()[2]->m_nSegmentIndex, 1);
    EXPECT_NEAR(oManager.GetKeyPoints()[2]->m_dSegmentStartChainage, 40, 1e-9);
}

TEST(DesignPoints, InsideACornerAfterAnArcTheBackTangentIsTheArcsEndTangent)
{
    // A clockwise quarter of radius 10 about (10, 0), from (0, 0) to (10, 10) where it heads east, then north to
    // (10, 30): a left turn of 90° at chainage 5π. 2 m to the left is inside the corner: there the arc's offset
    // circle, of radius 12, meets the forward line's offset x = 8 at y = √140, 2 m before the vertex on the arc's end
    // tangent. The arc's middle lies 12 m from its centre, at 135°. Mirrored, a left-hand arc and a right turn, with
    // the offset 2 m to the right: the same points with x negated.
    for (const double dSide : {1.0, -1.0}) {
        SCOPED_TRACE(dSide);
        QpxReference2DC oReference(RK_Polyline2D, false);
        GMP::CircularArcC oArc;
        ASSERT_EQ(oArc.Create({0, 0}, {10 * dSide, 10}, 10, dSide > 0), GMP::GMP_OK);
        const GMP::LineC oNorth({10 * dSide, 10}, {10 * dSide, 30});
        oReference.AddSegment(&oArc);
        oReference.AddSegment(&oNorth);
        oReference.CreateExtensions();
        const double dVertex = 5 * MAT::PI;
        const double dMiddle = 12 / std::sqrt(2.0);
        const QpxDesignPointsManagerC oManager(&oReference, -2 * dSide, 1000, KEY_POINTS, 0, false, 1, 1, false);
        ExpectKeyPoints(oManager, {{DPT_BOP, -2 * dSide, 0, 0},
                                   {DPT_RP, 10 * dSide, 0, 0},
                                   {DPT_MP, (10 - dMiddle) * dSide, dMiddle, dVertex / 2},
                                   {DPT_BPB, 8 * dSide, std::sqrt(140.0), dVertex - 2},
                                   {DPT_EOP, 8 * dSide, 30, dVertex + 20}});
    }
    // Run the other way, south down the line into the arc, heading west at (10, 10): a right turn, inside it 2 m to
    // the right. On the forward tangent the bisected point lies at (8, √140), √140 − 10 to the right of it.
    QpxReference2DC oReversed(RK_Polyline2D, false);
    const GMP::LineC oSouth({10, 30}, {10, 10});
    GMP::CircularArcC oWest;
    ASSERT_EQ(oWest.Create({10, 10}, {0, 0}, 10, false), GMP::GMP_OK);
    oReversed.AddSegment(&oSouth);
    oReversed.AddSegment(&oWest);
    oReversed.CreateExtensions();
    QpxDesignPointsManagerC oForward(&oReversed, 2, 1000, KEY_POINTS, 0, false, 1, 1, true);
    const QpxDesignPointC* poPoint = &oForward.GetCurrentPoint();
    while (poPoint->m_eType != DPT_BPF && poPoint->m_eType != DPT_EOP)
        poPoint = oForward.GetNextPoint(true);
    ASSERT_EQ(poPoint->m_eType, DPT_BPF);
    EXPECT_NEAR(poPoint->m_oPoint.GetX(), 8, 1e-9);
    EXPECT_NEAR(poPoint->m_oPoint.GetY(), std::sqrt(140.0), 1e-9);
    EXPECT_NEAR(oForward.GetOffset(), std::sqrt(140.0) - 10, 1e-9);
}

TEST(DesignPoints, AStraightIntoATangentArcKeepsItsCurvePoints)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oLine({0, 0}, {0, 10});
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({0, 10}, {10, 20}, 10, true), GMP::GMP_OK);
    oReference.AddSegment(&oLine);
    oReference.AddSegment(&oArc);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, false);
    const double dHalf = 2.5 * MAT::PI;
    ExpectSteps(oManager, {{DPT_BOP, 0, 0, 0},
                           {DPT_PC, 0, 10, 10},
                           {DPT_RP, 10, 10, 10},
                           {DPT_MP, 10 - 10 * std::cos(MAT::PI / 4), 10 + 10 * std::sin(MAT::PI / 4), 10 + dHalf},
                           {DPT_EOP, 10, 20, 10 + 2 * dHalf}});
}

TEST(DesignPoints, IncrementsFillAWindowOfFiftyEachWay)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oLine({0, 0}, {0, 1000});
    oReference.AddSegment(&oLine);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, 0, 10, ~0u, 0, false, 1, 1, false);
    for (const auto& [dAt, dFirstBelow, dFirstAbove] :
         {std::tuple{100.0, 90.0, 100.0}, {100.0001, 100.0, 110.0}, {100.00003, 90.0, 100.0}}) {
        SCOPED_TRACE(dAt);
        oManager.ComputeIncrementPoints(dAt);
        const auto& aoPoints = oManager.GetIncrementPoints();
        ASSERT_EQ(aoPoints.size(), 100u);
        EXPECT_NEAR(aoPoints[49]->m_dChainage, dFirstBelow, 1e-9);
        EXPECT_NEAR(aoPoints[50]->m_dChainage, dFirstAbove, 1e-9);
        EXPECT_NEAR(oManager.GetMinChainage(), dFirstBelow - 490, 1e-9);
        EXPECT_NEAR(oManager.GetMaxChainage(), dFirstAbove + 490, 1e-9);
    }
    oManager.ComputeIncrementPoints(100);
    EXPECT_EQ(oManager.GetIncrementPoints().front()->m_eType, DPT_EXT);
    // Without the kind for straights, of the window from −400 to 590 only the start and the extension stay.
    QpxDesignPointsManagerC oNoStraights(&oReference, 0, 10, ~std::uint32_t(DPT_POT), 0, false, 1, 1, false);
    oNoStraights.ComputeIncrementPoints(100);
    EXPECT_EQ(oNoStraights.GetIncrementPoints().size(), 41u);
    for (const auto& poPoint : oNoStraights.GetIncrementPoints())
        EXPECT_NE(poPoint->m_eType, DPT_POT) << poPoint->m_dChainage;

    // Beyond the start, the walk forwards comes off the extension into the line with the line's own increment.
    oManager.ComputeIncrementPoints(-25);
    const auto& aoPoints = oManager.GetIncrementPoints();
    EXPECT_NEAR(aoPoints[50]->m_dChainage, -20, 1e-9);
    EXPECT_EQ(aoPoints[52]->m_eType, DPT_BOP);
    EXPECT_EQ(aoPoints[53]->m_eType, DPT_POT);
    EXPECT_EQ(aoPoints[53]->m_poSegment, oReference.GetSegment(0));

    // Stepping to 900 moves the window to 410 up to 1390; back to 100, below it, the window moves back with it, and
    // 100 is a listed point again.
    oManager.SetCurrentChainage(900);
    EXPECT_FALSE(oManager.IsFreeChainage());
    oManager.SetCurrentChainage(100);
    EXPECT_FALSE(oManager.IsFreeChainage());
    EXPECT_NEAR(oManager.GetPreviousPoint(true)->m_dChainage, 90, 1e-9);
}

TEST(DesignPoints, EachElementKeepsItsIncrementAlsoFromBeforeTheStart)
{
    // A line of 20, then an arc of radius 30 whose points lie every 2 m.
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oLine({0, 0}, {0, 20});
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({0, 20}, {30, 50}, 30, true), GMP::GMP_OK);
    oReference.AddSegment(&oLine);
    oReference.AddSegment(&oArc);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, 0, 10, ~0u, 0, true, 50, 2, false);
    // The first seven points from chainage −25, with the extension before the start.
    const auto fnAbove = [](QpxDesignPointsManagerC& oOn) {
        oOn.ComputeIncrementPoints(-25);
        std::vector<double> adAbove;
        for (const auto& poPoint : oOn.GetIncrementPoints())
            if (poPoint->m_dChainage > -25 && adAbove.size() < 7)
                adAbove.push_back(poPoint->m_dChainage);
        return adAbove;
    };
    EXPECT_EQ(fnAbove(oManager), (std::vector<double>{-20, -10, 0, 10, 20, 22, 24}));
    // So does a copy, with the radius limit of 50 that takes the arc in.
    QpxDesignPointsManagerC oCopy(oManager);
    EXPECT_EQ(fnAbove(oCopy), (std::vector<double>{-20, -10, 0, 10, 20, 22, 24}));
    // Only the radius limit lowered below the arc's 30: the arc takes the increment of 10 at once.
    oManager.SetIncrements(10, true, 20, 2);
    EXPECT_EQ(fnAbove(oManager), (std::vector<double>{-20, -10, 0, 10, 20, 30, 40}));
    // Only the curve increment changed: the arc's points lie every 5 m at once.
    oManager.SetIncrements(10, true, 50, 5);
    EXPECT_EQ(fnAbove(oManager), (std::vector<double>{-20, -10, 0, 10, 20, 25, 30}));
    // Only the curve increment switched off: the arc takes the increment of 10 at once.
    oManager.SetIncrements(10, false, 50, 5);
    EXPECT_EQ(fnAbove(oManager), (std::vector<double>{-20, -10, 0, 10, 20, 30, 40}));
    // Switched off with its value left at 0, the curve increment counts for nothing.
    oManager.SetIncrements(10, false, 50, 0);
    EXPECT_EQ(fnAbove(oManager), (std::vector<double>{-20, -10, 0, 10, 20, 30, 40}));

    // A left-hand arc of radius 60 is wider than the limit of 50, whatever the sense it turns in: every 10 m.
    QpxReference2DC oLeft(RK_Polyline2D, false);
    GMP::CircularArcC oWide;
    ASSERT_EQ(oWide.Create({0, 20}, {-60, 80}, 60, false), GMP::GMP_OK);
    oLeft.AddSegment(&oLine);
    oLeft.AddSegment(&oWide);
    oLeft.CreateExtensions();
    QpxDesignPointsManagerC oWideLeft(&oLeft, 0, 10, ~0u, 0, true, 50, 2, false);
    EXPECT_EQ(fnAbove(oWideLeft), (std::vector<double>{-20, -10, 0, 10, 20, 30, 40}));
}

TEST(DesignPoints, BeyondAnArcAtTheEndWhoseCentreTheOffsetReaches)
{
    // From chainage 30: north 10 m from (0, 0), then a clockwise quarter of radius 5 about (5, 10), ending at
    // 40 + 2.5π = 47.85. 6 m to the right reaches the centre: the walk forwards goes on from the line's end, so
    // beyond it come 50, 60, 70, and behind it the straight's 30.
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oIn({0, 0}, {0, 10});
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({0, 10}, {5, 15}, 5, true), GMP::GMP_OK);
    oReference.AddSegment(&oIn);
    oReference.AddSegment(&oArc);
    oReference.SetStartChainage(30);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, 6, 10, ~0u, 0, false, 1, 1, false);
    oManager.ComputeIncrementPoints(44);
    std::vector<double> adNear;
    for (const auto& poPoint : oManager.GetIncrementPoints())
        if (poPoint->m_dChainage > 25 && poPoint->m_dChainage < 75)
            adNear.push_back(std::round(poPoint->m_dChainage * 1000) / 1000);
    EXPECT_EQ(adNear, (std::vector<double>{30, 50, 60, 70}));
}

TEST(DesignPoints, SteppingToAChainage)
{
    QpxReference2DC oReference = MakeCorner();
    QpxDesignPointsManagerC oManager(&oReference, 0, 10, ~0u, 0, false, 1, 1, false);
    oManager.SetCurrentChainage(50.00005);
    EXPECT_FALSE(oManager.IsFreeChainage());
    EXPECT_EQ(oManager.GetCurrentPoint().m_dChainage, 50);
    oManager.SetCurrentChainage(53.25);
    EXPECT_TRUE(oManager.IsFreeChainage());
    EXPECT_NEAR(oManager.GetCurrentPoint().m_oPoint.GetY(), 53.25, 1e-9);
    // Back on a listed point it is no longer free, and off it again it is.
    oManager.SetCurrentChainage(60);
    EXPECT_FALSE(oManager.IsFreeChainage());
    oManager.SetCurrentChainage(53.25);
    EXPECT_TRUE(oManager.IsFreeChainage());
    EXPECT_EQ(oManager.GetNextPoint(true)->m_dChainage, 60);
    EXPECT_EQ(oManager.GetPreviousPoint(true)->m_dChainage, 50);
    // A finer increment holds at once, though the current point is still inside the window of the coarser one.
    oManager.SetIncrements(5, false, 1, 1);
    EXPECT_NEAR(oManager.GetNextPoint(true)->m_dChainage, 55, 1e-9);
    EXPECT_EQ(oManager.GetLastPoint(true)->m_eType, DPT_EOP);
    EXPECT_EQ(oManager.GetFirstPoint(false)->m_eType, DPT_BOP);
    EXPECT_EQ(oManager.GetCurrentPoint().m_eType, DPT_EOP);

    // Without the start among the kinds there is no first point: the current one stays, and that is reported.
    UTL::AssertionCaptureC oAsserts;
    oManager.SetPointTypes(DPT_POT, 0);
    ASSERT_FALSE(oManager.GetDesignPoints().empty());
    const double dBefore = oManager.GetCurrentPoint().m_dChainage;
    oAsserts.Take();
    EXPECT_EQ(oManager.GetFirstPoint(true), &oManager.GetCurrentPoint());
    EXPECT_EQ(oManager.GetCurrentPoint().m_dChainage, dBefore);
    EXPECT_EQ(oAsserts.Take().size(), 1u);

    // A larger offset, then a smaller one: each moves the points.
    QpxDesignPointsManagerC oMoved(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, false);
    oMoved.SetOffset(2);
    EXPECT_NEAR(oMoved.GetKeyPoints().front()->m_oPoint.GetX(), 2, 1e-9);
    oMoved.SetOffset(1);
    EXPECT_NEAR(oMoved.GetKeyPoints().front()->m_oPoint.GetX(), 1, 1e-9);

    // A bisected point handed to the other tangent goes back to its vertex: at offset −2 the corner's outside.
    QpxDesignPointsManagerC oOutside(&oReference, -2, 1000, KEY_POINTS, 0, false, 1, 1, false);
    oOutside.GetNextPoint(true);
    ASSERT_EQ(oOutside.GetNextPoint(true)->m_eType, DPT_BPB);
    oOutside.SetUseForwardTangent(true);
    EXPECT_EQ(oOutside.GetCurrentPoint().m_eType, DPT_APB);
    EXPECT_NEAR(oOutside.GetCurrentPoint().m_dChainage, 100, 1e-9);
    EXPECT_EQ(oOutside.GetNextPoint(true)->m_eType, DPT_BPF);
    EXPECT_NEAR(oOutside.GetCurrentPoint().m_dChainage, 98, 1e-9);
    // And back: the forward bisected point goes to its vertex too, where its element begins.
    oOutside.SetUseForwardTangent(false);
    EXPECT_FALSE(oOutside.IsFreeChainage());
    EXPECT_NEAR(oOutside.GetCurrentPoint().m_dChainage, 100, 1e-9);

    // Looking at the next point, twice, moves nothing: the step after it goes to that point.
    QpxDesignPointsManagerC oPeeked(&oReference, 0, 1000, KEY_POINTS, 0, false, 1, 1, false);
    EXPECT_EQ(oPeeked.GetNextPoint(false)->m_eType, DPT_APB);
    EXPECT_EQ(oPeeked.GetNextPoint(false)->m_eType, DPT_APB);
    EXPECT_EQ(oPeeked.GetNextPoint(true)->m_eType, DPT_APB);
    EXPECT_EQ(oPeeked.GetPreviousPoint(false)->m_eType, DPT_BOP);
    EXPECT_EQ(oPeeked.GetNextPoint(true)->m_eType, DPT_EOP);
}

/// The vertical points of a profile over a straight plan from chainage 1000, rounded to the millimetre.
std::vector<std::pair<double, std::uint32_t>> VerticalPointsOf(const std::vector<const GMP::SegmentC*>& apoProfile)
{
    QpxReference3DC oReference(RK_Polyline3D);
    const GMP::LineC oPlan({0, 0}, {0, 300});
    oReference.AddSegment(&oPlan);
    for (const GMP::SegmentC* poElement : apoProfile)
        oReference.GetVerticalAlignment()->AddSegment(poElement);
    oReference.SetStartChainage(1000);
    oReference.CreateExtensions();
    const QpxDesignPointsManagerC oManager(&oReference, 0, 1000, KEY_POINTS, ~0u, false, 1, 1, false);
    std::vector<std::pair<double, std::uint32_t>> aoPoints;
    for (const auto& poPoint : oManager.GetVerticalPoints())
        aoPoints.emplace_back(std::round(poPoint->m_dChainage * 1000) / 1000, poPoint->m_eVerticalType);
    return aoPoints;
}

TEST(DesignPoints, VerticalArcsHaveTheirTopOrBottomWhereTheirCentreIs)
{
    // A crest of radius 500 over 100 m, then a sag of radius 500 over the next 100 m: top and bottom half-way.
    GMP::CircularArcC oCrest;
    ASSERT_EQ(oCrest.Create({0, 10}, {100, 10}, 500, true), GMP::GMP_OK);
    GMP::CircularArcC oSag;
    ASSERT_EQ(oSag.Create({100, 10}, {200, 10}, 500, false), GMP::GMP_OK);
    EXPECT_EQ(VerticalPointsOf({&oCrest, &oSag}),
              (std::vector<std::pair<double, std::uint32_t>>{
                  {1000, DPT_BOP}, {1050, DPT_HIGH}, {1100, DPT_PC}, {1150, DPT_LOW}, {1200, DPT_EOP}}));
    // A sag that starts level, its centre above its start: its lowest point is its start, so none is added.
    GMP::CircularArcC oFromLevel;
    ASSERT_EQ(oFromLevel.Create({0, 0}, {6, 2}, 10, false), GMP::GMP_OK);
    EXPECT_EQ(VerticalPointsOf({&oFromLevel}),
              (std::vector<std::pair<double, std::uint32_t>>{{1000, DPT_BOP}, {1006, DPT_EOP}}));
    // A crest of radius 500 over 60 m whose top, above its centre, would lie 100 m on: it has none.
    GMP::CircularArcC oRising;
    ASSERT_EQ(oRising.Create({0, 10}, {60, 10 - std::sqrt(240000.0) + std::sqrt(248400.0)}, 500, true), GMP::GMP_OK);
    EXPECT_EQ(VerticalPointsOf({&oRising}),
              (std::vector<std::pair<double, std::uint32_t>>{{1000, DPT_BOP}, {1060, DPT_EOP}}));
    // A parabola of 100 m from +2 % to +1 % (K −10000) levels out 200 m on, beyond its end: it has no top.
    GMP::Parabola2C oFlattening;
    ASSERT_EQ(oFlattening.Create({0, 10}, {100, 11.5}, -10000), GMP::GMP_OK);
    EXPECT_EQ(VerticalPointsOf({&oFlattening}),
              (std::vector<std::pair<double, std::uint32_t>>{{1000, DPT_BOP}, {1100, DPT_EOP}}));
}

TEST(DesignPoints, TheHighPointOfACrest)
{
    // From chainage 100 a crest of 100 m from +2 % to −3 %: its arctangents put the top at 140.004, not 140.
    QpxReference3DC oReference(RK_Polyline3D);
    const GMP::LineC oPlan({0, 0}, {0, 200});
    oReference.AddSegment(&oPlan);
    GMP::Parabola2C oCrest;
    ASSERT_EQ(oCrest.Create({0, 10}, {100, 9.5}, -2000), GMP::GMP_OK);
    oReference.GetVerticalAlignment()->AddSegment(&oCrest);
    oReference.SetStartChainage(100);
    oReference.CreateExtensions();
    QpxDesignPointsManagerC oManager(&oReference, 0, 1000, KEY_POINTS, DPT_HIGH | DPT_LOW, false, 1, 1, false);
    ASSERT_EQ(oManager.GetVerticalPoints().size(), 1u);
    EXPECT_NEAR(oManager.GetVerticalPoints()[0]->m_dChainage, 140.004, 0.0005);
    EXPECT_EQ(oManager.GetVerticalPoints()[0]->m_eVerticalType, DPT_HIGH);
    // Only the vertical kinds changed: the profile's start and end come in too.
    oManager.SetPointTypes(KEY_POINTS, ~0u);
    EXPECT_EQ(oManager.GetVerticalPoints().size(), 3u);
    // With every kind, the profile's start and end come with it, in chainage order.
    QpxDesignPointsManagerC oEvery(&oReference, 0, 1000, KEY_POINTS, ~0u, false, 1, 1, false);
    std::vector<std::pair<double, std::uint32_t>> aoPoints;
    for (const auto& poPoint : oEvery.GetVerticalPoints())
        aoPoints.emplace_back(std::round(poPoint->m_dChainage * 1000) / 1000, poPoint->m_eVerticalType);
    EXPECT_EQ(aoPoints,
              (std::vector<std::pair<double, std::uint32_t>>{{100, DPT_BOP}, {140.004, DPT_HIGH}, {200, DPT_EOP}}));
    // Where plan and profile begin together, the plan's start carries the profile's kind.
    ASSERT_FALSE(oEvery.GetDesignPoints().empty());
    EXPECT_EQ(oEvery.GetDesignPoints().front()->m_eType, DPT_BOP);
    EXPECT_EQ(oEvery.GetDesignPoints().front()->m_eVerticalType, DPT_BOP);

    // A profile that begins 20 m into the line, at chainage 120: +2 % for 40 m, the same crest, then −3 % for 100 m.
    // Each element moves the chainage on by its own run.
    QpxReference3DC oLonger(RK_Polyline3D);
    const GMP::LineC oLongPlan({0, 0}, {0, 300});
    oLonger.AddSegment(&oLongPlan);
    GMP::Parabola2C oLaterCrest;
    ASSERT_EQ(oLaterCrest.Create({60, 10.8}, {160, 10.3}, -2000), GMP::GMP_OK);
    const GMP::LineC oRise({20, 10}, {60, 10.8});
    const GMP::LineC oFall({160, 10.3}, {260, 7.3});
    for (const GMP::SegmentC* poElement : std::initializer_list<const GMP::SegmentC*>{&oRise, &oLaterCrest, &oFall})
        oLonger.GetVerticalAlignment()->AddSegment(poElement);
    oLonger.SetStartChainage(100);
    oLonger.CreateExtensions();
    QpxDesignPointsManagerC oAlong(&oLonger, 0, 1000, KEY_POINTS, ~0u, false, 1, 1, false);
    aoPoints.clear();
    for (const auto& poPoint : oAlong.GetVerticalPoints())
        aoPoints.emplace_back(std::round(poPoint->m_dChainage * 1000) / 1000, poPoint->m_eVerticalType);
    EXPECT_EQ(aoPoints, (std::vector<std::pair<double, std::uint32_t>>{
                            {120, DPT_BOP}, {160, DPT_PC}, {200.004, DPT_HIGH}, {260, DPT_PT}, {360, DPT_EOP}}));
    // 2 m right of the line running north is 2 m east of it: the vertical curve's start, 60 m along, which no
    // point of the plan marks, lies at (2, 60).
    QpxDesignPointsManagerC oAside(&oLonger, 2, 1000, KEY_POINTS, DPT_PC, false, 1, 1, false);
    ASSERT_EQ(oAside.GetVerticalPoints().size(), 1u);
    EXPECT_NEAR(oAside.GetVerticalPoints()[0]->m_oPoint.GetX(), 2, 1e-9);
    EXPECT_NEAR(oAside.GetVerticalPoints()[0]->m_oPoint.GetY(), 60, 1e-9);

    QpxReference2DC oFlat(RK_Polyline2D, false);
    oFlat.AddSegment(&oPlan);
    QpxDesignPointsManagerC oNone(&oFlat, 0, 1000, KEY_POINTS, ~0u, false, 1, 1, false);
    EXPECT_TRUE(oNone.GetVerticalPoints().empty());
}

} // namespace
} // namespace QPX
