#include "GMP_Curves.hpp"
#include "GridPoints.hpp"
#include "MAT_Angle.hpp"
#include "TST_Folders.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace GMP {
namespace {

using MAT::PI;
using TEST::At;
using TEST::EAST;
using TEST::IsNear;
using TEST::NORTH;

Point3DC Along(const SegmentC& oSegment, double dDistance, double dOffset = 0.0)
{
    Point3DC oPoint;
    oSegment.ComputePointAlongCurve(dDistance, dOffset, oPoint, SegmentC::eProjAlongCurve, SegmentC::eExtendEmbedded);
    return oPoint;
}

std::vector<RefCountPtrC<TransitionCurveC>> MakeTransitions()
{
    return {MakeCounted<ClothoidC>(), MakeCounted<BlossC>(), MakeCounted<Parabola3C>()};
}

TEST(Transition, MatchesThePublishedTables)
{
    struct CaseC {
        const char* szRadii;
        double dStart;
        double dEnd;
        bool bClockwise;
    };
    for (const CaseC& oCase : {CaseC{"inf_300", UNDEFINED, 300, false}, CaseC{"-300_-inf", 300, UNDEFINED, true},
                               CaseC{"300_1000", 300, 1000, false}})
        for (const std::string strKind : {"Clothoid", "BlossCurve"}) {
            const StringC strFile = "transition-curves/" + strKind + "_" + oCase.szRadii + ".txt";
            const StringC strPath = TST::GetReferencePath(strFile);
            if (strPath.IsEmpty())
                GTEST_SKIP() << "Needs " << TST::FindMissingReference({strFile});
            const auto spCurve = MakeTransitions()[strKind == "Clothoid" ? 0 : 1];
            ASSERT_EQ(spCurve->Create({0, 0}, 0.0, oCase.dStart, oCase.dEnd, 100, oCase.bClockwise), GMP_OK);
            std::ifstream oTable(strPath.c_str());
            int nRows = 0;
            for (double dLength = 0, dX = 0, dY = 0; oTable >> dLength >> dX >> dY; ++nRows)
                EXPECT_TRUE(IsNear(Along(*spCurve, dLength), {dX, dY}, 1e-9)) << strPath.c_str() << " " << dLength;
            EXPECT_EQ(nRows, 101);
        }
}

TEST(Transition, ClothoidFollowsTheFresnelIntegralsThroughAFullTurn)
{
    // With A² = 1/π the end of length 2 is (C(2), S(2)).
    ClothoidC oCurve;
    ASSERT_EQ(oCurve.Create({0, 0}, 0.0, UNDEFINED, 1 / (2 * PI), 2.0, false), GMP_OK);
    EXPECT_TRUE(IsNear(oCurve.GetToPoint(), {0.48825340607534075, 0.34341567836369824}, 1e-13));
}

TEST(Transition, ClothoidHoldsItsDigitsOverManyTurnsAndFromARadius)
{
    // Three turns and a sixteenth: (C(3.5), S(3.5)) of the Fresnel integrals.
    ClothoidC oWound;
    ASSERT_EQ(oWound.Create({0, 0}, 0.0, UNDEFINED, 1 / (3.5 * PI), 3.5, false), GMP_OK);
    EXPECT_TRUE(IsNear(oWound.GetToPoint(), {0.53257243502800085, 0.41524801197243752}, 1e-13));
    EXPECT_NEAR(oWound.GetEndDirection(), MAT::WrapAngle(6.125 * PI), 1e-12);
    // Unwound from the same radius, it is that entry run backwards and mirrored: its chord is the entry's turned
    // back by the entry's last direction, π/8 past three turns, and mirrored across the tangent at its start.
    ClothoidC oUnwound;
    ASSERT_EQ(oUnwound.Create({0, 0}, 0.0, 1 / (3.5 * PI), UNDEFINED, 3.5, false), GMP_OK);
    const double dC = 0.53257243502800085, dS = 0.41524801197243752;
    const double dCos = std::cos(PI / 8), dSin = std::sin(PI / 8);
    EXPECT_TRUE(IsNear(oUnwound.GetToPoint(), {dC * dCos + dS * dSin, dC * dSin - dS * dCos}, 1e-13));
    // From radius 300 to 120 clockwise over 80 m, leaving at 0.7 rad: integrated apart to 30 digits.
    ClothoidC oPartial;
    ASSERT_EQ(oPartial.Create({2500.25, 1300.5}, 0.7, 300, 120, 80, true), GMP_OK);
    EXPECT_TRUE(IsNear(oPartial.GetToPoint(), {2569.8089519935185, 1338.5112460053775}, 1e-10));
    EXPECT_NEAR(oPartial.GetEndDirection(), 0.7 - 7.0 / 15.0, 1e-14);
    EXPECT_NEAR(oPartial.GetPose(40).dCurvature, (1 / 300.0 + 1 / 120.0) / 2, 1e-15);
}

TEST(Transition, CubicParabolaHasItsFormulaAndItsLength)
{
    Parabola3C oCurve;
    ASSERT_EQ(oCurve.Create({0, 0}, 0.0, UNDEFINED, 200, 80, true), GMP_OK);
    const double dX = oCurve.GetToPoint().GetX();
    EXPECT_NEAR(oCurve.GetToPoint().GetY(), -dX * dX * dX / (6 * 200 * 80), 1e-12);
    const double dSlope = dX * dX / (2 * 200 * 80);
    EXPECT_NEAR(dX * (1 + std::pow(dSlope, 2) / 10 - std::pow(dSlope, 4) / 72 + std::pow(dSlope, 6) / 208), 80, 1e-6);
}

TEST(Transition, PartialCubicParabolaAddsItsFlatterRadius)
{
    // y = x²/(2·500) + x³·(1/200 − 1/500)/(6·80), to the run at which the graph is 80 m long: integrated apart.
    Parabola3C oCurve;
    ASSERT_EQ(oCurve.Create({0, 0}, 0.0, 500, 200, 80, false), GMP_OK);
    EXPECT_TRUE(IsNear(oCurve.GetToPoint(), {79.198958693274049, 9.3773093895424843}, 1e-9));
}

TEST(Transition, FitsBetweenItsOwnEndsAndRunsBackwards)
{
    struct CaseC {
        double dStart;
        double dEnd;
        TransitionCurveC::SpiralSubTypeE eSubType;
        TransitionCurveC::SpiralSubTypeE eBackwards;
    };
    using enum TransitionCurveC::SpiralSubTypeE;
    for (const auto& spCurve : MakeTransitions())
        for (const CaseC& oCase :
             {CaseC{UNDEFINED, -250, ST_FullEntry, ST_FullExit}, CaseC{250, UNDEFINED, ST_FullExit, ST_FullEntry},
              CaseC{900, 250, ST_PartialEntry, ST_PartialExit}, CaseC{250, 900, ST_PartialExit, ST_PartialEntry}}) {
            ASSERT_EQ(spCurve->Create(At(0, 0), 2.5, oCase.dStart, oCase.dEnd, 90, true), GMP_OK);
            EXPECT_EQ(spCurve->GetSpiralSubType(), oCase.eSubType);
            const auto spOther = DynamicCast<TransitionCurveC>(spCurve->Clone());
            ASSERT_EQ(spOther->Create(At(0, 0), spCurve->GetToPoint(), oCase.dStart, oCase.dEnd, 90, true), GMP_OK);
            EXPECT_NEAR(spOther->GetStartDirection(), 2.5, 1e-9);

            spOther->Create(spCurve->GetToPoint(), spCurve->GetEndDirection() + PI, oCase.dEnd, oCase.dStart, 90,
                            false);
            EXPECT_TRUE(IsNear(spOther->GetToPoint(), At(0, 0)));
            EXPECT_TRUE(IsNear(Along(*spOther, 60), Along(*spCurve, 30)));
            EXPECT_TRUE(IsNear(spOther->GetPIPoint(), spCurve->GetPIPoint()));
            EXPECT_LT(std::fmin(spOther->GetStartRadius(), spOther->GetEndRadius()), 0.0);
            // Run back, counter-clockwise, an entry is an exit.
            EXPECT_EQ(spOther->GetSpiralSubType(), oCase.eBackwards);

            // 3 mm longer, its chord falls within the 5 mm granted; 1 cm longer, it does not.
            ASSERT_EQ(spOther->Create(At(0, 0), spCurve->GetToPoint(), oCase.dStart, oCase.dEnd, 90.003, true), GMP_OK);
            EXPECT_EQ(spOther->GetToPoint(), spCurve->GetToPoint());
            EXPECT_EQ(spOther->Create(At(0, 0), spCurve->GetToPoint(), oCase.dStart, oCase.dEnd, 90.01, true),
                      GMP_Misfit);
            EXPECT_TRUE(spOther->IsEmpty());
        }
}

TEST(Transition, ThePlaceAtAnXRunsOnAlongTheTangentPastEitherEnd)
{
    // From the origin along x, into a radius of 250 over 90: 10 beyond the end's x, the pose lies 10 / cos of the end
    // direction along the end tangent; 10 before the start, 10 back along the start tangent.
    for (const auto& spCurve : MakeTransitions()) {
        ASSERT_EQ(spCurve->Create(At(0, 0), 0.0, UNDEFINED, 250, 90, true), GMP_OK);
        const PoseC oEnd = spCurve->GetPose(spCurve->GetLength());
        const auto oBeyond = spCurve->FindPoseAtX(oEnd.dX + 10, SegmentC::eExtendEmbedded);
        ASSERT_TRUE(oBeyond);
        EXPECT_NEAR(oBeyond->dX, oEnd.dX + 10, 1e-6);
        EXPECT_NEAR(oBeyond->dY, oEnd.dY + 10 * std::tan(oEnd.dDirection), 1e-6);
        const PoseC oStart = spCurve->GetPose(0.0);
        const auto oBefore = spCurve->FindPoseAtX(oStart.dX - 10, SegmentC::eExtendEmbedded);
        ASSERT_TRUE(oBefore);
        EXPECT_NEAR(oBefore->dX, oStart.dX - 10, 1e-6);
        EXPECT_NEAR(oBefore->dY, oStart.dY, 1e-6);
    }
}

/// The curvature along each kind, from radius 400 to 150 and turning either way: linear in the distance on a clothoid
/// and a cubic parabola, along 3t² − 2t³ of the share t on a Bloss curve; positive where it turns clockwise.
TEST(Transition, CurvatureRunsAsEachKindDefinesIt)
{
    const auto fnLinear = [](double dShare) { return dShare; };
    const auto fnBloss = [](double dShare) { return dShare * dShare * (3.0 - 2.0 * dShare); };
    const std::vector<std::function<double(double)>> afnShapes{fnLinear, fnBloss, fnLinear};
    const auto aspCurves = MakeTransitions();
    for (std::size_t ulKind = 0; ulKind < aspCurves.size(); ++ulKind)
        for (const bool bClockwise : {true, false}) {
            ASSERT_EQ(aspCurves[ulKind]->Create(At(12, -7), 1.1, 400, 150, 80, bClockwise), GMP_OK);
            const double dSide = bClockwise ? 1.0 : -1.0;
            for (const double dShare : {0.0, 0.2, 0.5, 0.85, 1.0})
                EXPECT_NEAR(aspCurves[ulKind]->GetPose(80 * dShare).dCurvature,
                            dSide * (1.0 / 400 + (1.0 / 150 - 1.0 / 400) * afnShapes[ulKind](dShare)), 1e-12)
                    << ulKind << " " << bClockwise << " " << dShare;
        }
}

TEST(Transition, RefusesWhatIsNoTransition)
{
    ClothoidC oCurve;
    EXPECT_LT(oCurve.Create(At(0, 0), 0.0, 100, 200, 0, true), 0);
    EXPECT_LT(oCurve.Create(At(0, 0), 0.0, 100, -100, 50, true), 0);
    EXPECT_LT(oCurve.Create(At(0, 0), 0.0, UNDEFINED, UNDEFINED, 50, true), 0);
    EXPECT_LT(oCurve.Create(At(0, 0), UNDEFINED, 100, 200, 50, true), 0);
    EXPECT_LT(oCurve.Create(At(0, 0), 0.0, UNDEFINED, 1e-9, 1e9, true), 0);
    EXPECT_EQ(oCurve.GetSpiralSubType(), TransitionCurveC::ST_None);
    // A refusal leaves nothing of the curve before it, in what is stored either.
    ASSERT_EQ(oCurve.Create(At(3, 4), 0.7, UNDEFINED, 150, 40, false), GMP_OK);
    EXPECT_LT(oCurve.Create(At(3, 4), 0.7, UNDEFINED, UNDEFINED, 40, false), 0);
    EXPECT_TRUE(IsUndefined(oCurve.GetData().dDirection));
    EXPECT_TRUE(IsUndefined(oCurve.GetStartDirection()));
}

TEST(Arc, EveryDefinitionGivesTheSameQuarterCircle)
{
    std::array<CircularArcC, 4> aoArcs;
    ASSERT_EQ(aoArcs[0].Create(At(0, 0), At(20, 40), At(50, 50)), GMP_OK);
    ASSERT_EQ(aoArcs[1].Create(At(0, 0), At(50, 50), -50, true), GMP_OK);
    ASSERT_EQ(aoArcs[2].Create(At(0, 0), At(50, 50), At(50, 0), true, 0.001), GMP_OK);
    // Legs that climb 1 in 5 and 1 in 50 towards the corner and away from it.
    ASSERT_EQ(aoArcs[3].CreateFromLegs(At(0, 45, 9), At(0, 50, 10), At(300, 50, 16), 50), GMP_OK);
    for (const CircularArcC& oArc : aoArcs) {
        EXPECT_NEAR(oArc.GetRadius(), 50, 1e-7);
        EXPECT_NEAR(oArc.GetLength(), 25 * PI, 1e-7);
        EXPECT_NEAR(oArc.GetStartDirection(), PI / 2, 1e-9);
        EXPECT_TRUE(IsNear(oArc.GetFromPoint(), At(0, 0)));
        EXPECT_TRUE(IsNear(oArc.GetCentre(), At(50, 0)));
        EXPECT_TRUE(IsNear(oArc.GetPIPoint(), At(0, 50)));
        EXPECT_TRUE(IsNear(Along(oArc, 50 * std::atan2(4, 3), 25), At(35, 20)));
    }
    EXPECT_EQ(aoArcs[0].GetDefinition(), AD_ThreePoints);
    EXPECT_EQ(aoArcs[3].GetThirdPoint(), At(0, 50, 10));
    // Each tangent point lies 50 m from the corner on its leg, at that leg's height there.
    EXPECT_NEAR(aoArcs[3].GetFromPoint().GetZ(), 0, 1e-9);
    EXPECT_NEAR(aoArcs[3].GetToPoint().GetZ(), 11, 1e-9);
}

TEST(Arc, HalfMajorAndFullCircles)
{
    CircularArcC oArc;
    ASSERT_EQ(oArc.Create(At(0, 0), At(10.0000001, 0), 5, false), GMP_OK);
    EXPECT_TRUE(IsNear(Along(oArc, 2.5 * PI), At(5, -5), 1e-6));
    EXPECT_TRUE(oArc.GetPIPoint().IsEmpty());
    EXPECT_EQ(oArc.Create(At(0, 0), At(10, 0), 4.99, false), GMP_NoArc);

    // Three quarters of the circle about At(0, 0), run either way: the box is the circle's own.
    for (const bool bReversed : {false, true}) {
        SCOPED_TRACE(bReversed);
        ASSERT_EQ(bReversed ? oArc.Create(At(0, -5), At(-5, 0), At(5, 0)) : oArc.Create(At(5, 0), At(-5, 0), At(0, -5)),
                  GMP_OK);
        EXPECT_NEAR(oArc.GetCentralAngle(), 1.5 * PI, 1e-9);
        const ExtentC oBox = oArc.GetExtent();
        EXPECT_NEAR(oBox.oMax.dY, NORTH + 5, 1e-7);
        EXPECT_NEAR(oBox.oMin.dX, EAST - 5, 1e-7);
        EXPECT_NEAR(oBox.oMin.dY, NORTH - 5, 1e-7);
        EXPECT_NEAR(oBox.oMax.dX, EAST + 5, 1e-7);
    }

    ASSERT_EQ(oArc.Create(At(5, 0), At(5, 0), At(0, 0), true, 0.001), GMP_OK);
    EXPECT_NEAR(oArc.GetLength(), 10 * PI, 1e-9);
    EXPECT_NEAR(oArc.ProjectPoint(At(0, 7))->dDistance, 7.5 * PI, 1e-7);
    EXPECT_FALSE(oArc.ProjectPoint(At(0, 0)));
}

// A centre whose two ends lie 50 and 50.004 m from it, 60 degrees apart clockwise: the arc takes the mean radius,
// spanned on the chord between the ends as they are.
TEST(Arc, ACentreALittleOffTheCircleGivesTheMeanRadius)
{
    const double dSine = std::sqrt(3.0) / 2;
    const Point3DC oEnd = At(50.004 * dSine, 50.004 / 2);
    CircularArcC oArc;
    ASSERT_EQ(oArc.Create(At(0, 50), oEnd, At(0, 0), true, 0.01), GMP_OK);
    EXPECT_NEAR(oArc.GetRadius(), 50.002, 1e-9);
    const double dChord = oEnd.GetClosestDistance(At(0, 50));
    EXPECT_NEAR(oArc.GetLength(), 2 * 50.002 * std::asin(dChord / (2 * 50.002)), 1e-9);
    EXPECT_TRUE(IsNear(oArc.GetToPoint(), oEnd));
}

TEST(Arc, RefusesPointsThatGiveNone)
{
    CircularArcC oArc;
    EXPECT_EQ(static_cast<std::uint32_t>(oArc.Create(At(0, 0), At(0.1, 0.3), At(0.7, 2.1))), 0x80140212U);
    EXPECT_EQ(oArc.Create(At(0, 0), At(3, 3), At(0, 0)), GMP_NoArc);
    EXPECT_EQ(oArc.Create(At(0, 0), At(0, 0), 5, true), GMP_NoArc);
    EXPECT_EQ(oArc.Create(At(0, 0), At(10.01, 0), At(5, 0), true, 0.001), GMP_NoArc);
    EXPECT_EQ(oArc.Create(At(0, 0), {}, 5, true), GMP_InvalidArgument);
    EXPECT_EQ(oArc.CreateFromLegs(At(0, 0), At(10, 0), At(5, 0), 5), GMP_NoArc);
    EXPECT_TRUE(oArc.IsEmpty());
    // An arc once drawn on job points and then refused stands on none of them.
    Point3DC oStart = At(0, 0);
    oStart.SetJobPointId(7);
    Point3DC oEnd = At(20, 0);
    oEnd.SetJobPointId(8);
    ASSERT_EQ(oArc.Create(oStart, oEnd, 15, true), GMP_OK);
    EXPECT_EQ(oArc.Create(oStart, oEnd, 5, true), GMP_NoArc);
    EXPECT_EQ(oArc.GetFromPoint().GetJobPointId(), 0);
    EXPECT_EQ(oArc.GetToPoint().GetJobPointId(), 0);
}

TEST(Arc, KeepsItsDigitsAtAHugeRadius)
{
    CircularArcC oArc;
    ASSERT_EQ(oArc.Create({0, 0}, {4, 0}, 100000, true), GMP_OK);
    Point3DC oMiddle;
    ASSERT_EQ(oArc.GetPointAtX(2, oMiddle), GMP_OK);
    EXPECT_NEAR(oMiddle.GetY(), 2e-5, 1e-13);
    EXPECT_NEAR(oArc.ProjectPoint({2, 1})->dOffset, -(1 - 2e-5), 1e-12);
}

TEST(Arc, ThePlaceAtAnXPastTheEndRunsOnRoundTheCircle)
{
    // Anticlockwise about At(0, 0) from At(6, -8) to At(0, 10); x = -5 meets the circle only at y = ±5·√3. Run on
    // past the end it reaches y = +5·√3, heading 30 degrees south of west; run back from the start, the other.
    CircularArcC oArc;
    ASSERT_EQ(oArc.Create(At(6, -8), At(10, 0), At(0, 10)), GMP_OK);
    EXPECT_FALSE(oArc.FindPoseAtX(EAST - 5, SegmentC::eExtendNone));
    const auto oPose = oArc.FindPoseAtX(EAST - 5, SegmentC::eExtendEmbedded);
    ASSERT_TRUE(oPose);
    EXPECT_NEAR(oPose->dY, NORTH + 5 * std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(MAT::AngleDifference(oPose->dDirection, 7 * PI / 6), 0.0, 1e-9);
}

TEST(Segment, ATouchingLineMeetsItOnce)
{
    CircularArcC oArc;
    oArc.Create(At(-3, 4), At(0, 5), At(3, 4));
    Parabola2C oCrest;
    oCrest.Create(At(-50, 4), At(0, 6), At(50, 4), 50);
    for (const SegmentC* poSegment : std::initializer_list<const SegmentC*>{&oArc, &oCrest}) {
        const double dTop = poSegment == &oArc ? 5 : 5.5;
        for (const auto& [dAbove, ulCount] : {std::pair(0.0, 1U), std::pair(1e-5, 0U), std::pair(-1e-5, 2U)}) {
            std::vector<double> adFound;
            poSegment->FindCrossings(EAST - 100, NORTH + dTop + dAbove, 0.0, adFound);
            EXPECT_EQ(adFound.size(), ulCount) << dTop << " " << dAbove;
        }
    }
}

TEST(Parabola, RoundsABreakOfGrade)
{
    Parabola2C oCurve;
    ASSERT_EQ(oCurve.Create({90, 9.7}, {100, 10}, {300, 8}, 80), GMP_OK);
    EXPECT_TRUE(IsNear(oCurve.GetFromPoint(), {60, 8.8}));
    EXPECT_TRUE(IsNear(oCurve.GetToPoint(), {140, 9.6}));
    EXPECT_TRUE(IsNear(oCurve.GetPIPoint(), {100, 10}));
    Point3DC oPoint;
    ASSERT_EQ(oCurve.GetPointAtX(100, oPoint), GMP_OK);
    EXPECT_NEAR(oPoint.GetY(), 10 - 0.04 * 80 / 8, 1e-12);
    EXPECT_EQ(oCurve.GetPointAtX(140.001, oPoint), GMP_OutOfRange);
    // The same height by the pose at x, which a graph finds without a search.
    const auto oPose = oCurve.FindPoseAtX(100, SegmentC::eExtendNone);
    ASSERT_TRUE(oPose);
    EXPECT_NEAR(oPose->dX, 100, 1e-12);
    EXPECT_NEAR(oPose->dY, 10 - 0.04 * 80 / 8, 1e-12);
    EXPECT_FALSE(oCurve.FindPoseAtX(140.001, SegmentC::eExtendNone));
    // Extended, it runs on as the same parabola, 10 m before its start and 10 m past its end.
    for (const auto& [dX, dY, dGrade] : {std::tuple(50.0, 8.475, 0.035), std::tuple(150.0, 9.475, -0.015)}) {
        const auto oExtended = oCurve.FindPoseAtX(dX, SegmentC::eExtendEmbedded);
        ASSERT_TRUE(oExtended) << dX;
        EXPECT_NEAR(oExtended->dY, dY, 1e-11) << dX;
        EXPECT_NEAR(oExtended->dDirection, std::atan(dGrade), 1e-12) << dX;
    }
    const auto fnPrimitive = [](double dGrade) { return (dGrade * std::hypot(1, dGrade) + std::asinh(dGrade)) / 2; };
    EXPECT_NEAR(oCurve.GetLength(), (fnPrimitive(0.03) - fnPrimitive(-0.01)) * 80 / 0.04, 1e-10);

    Parabola2C oSame;
    ASSERT_EQ(oSame.Create({60, 8.8}, {140, 9.6}, 0.03, -0.01), GMP_OK);
    EXPECT_TRUE(IsNear(oSame.GetPIPoint(), {100, 10}));

    ASSERT_EQ(oCurve.Create({90, 9.7}, {100, 10}, {300, 8}, 0), GMP_OK);
    EXPECT_EQ(oCurve.GetToPoint(), Point3DC(100, 10));
    EXPECT_EQ(oCurve.GetLength(), 0.0);
}

TEST(Parabola, KeepsItsLengthAndHeightsHoweverSteep)
{
    // y = g * x * (x - 80) / 80, measured as a chain of short chords: sags, and crests with g negative.
    for (const double dGrade : {1e-9, 0.09, 0.11, 3.0, 1e7, -1e-9, -0.11, -3.0}) {
        const auto fnHeight = [&](double dX) { return dGrade * dX * (dX - 80) / 80; };
        double dChords = 0.0;
        for (int n = 0; n < 80'000; ++n)
            dChords += std::hypot(0.001, fnHeight((n + 1) * 0.001) - fnHeight(n * 0.001));

        Parabola2C oCurve;
        ASSERT_EQ(oCurve.Create({0, 0}, {80, 0}, -dGrade, dGrade), GMP_OK);
        EXPECT_NEAR(oCurve.GetLength() / dChords, 1.0, 1e-9) << dGrade;
        for (const double dX : {1.0, 39.0, 40.0, 41.0, 80.0}) {
            Point3DC oPoint;
            ASSERT_EQ(oCurve.GetPointAtX(dX, oPoint), GMP_OK);
            EXPECT_NEAR(oPoint.GetY(), fnHeight(dX), 1e-9 * std::abs(dGrade)) << dGrade << " at " << dX;
            // y'' / (1 + y'^2)^(3/2), negative on a sag (it turns anticlockwise) and positive on a crest.
            const double dSlope = dGrade * (2 * dX - 80) / 80;
            const double dCurvature = -(2 * dGrade / 80) / std::pow(1 + dSlope * dSlope, 1.5);
            const auto oPose = oCurve.FindPoseAtX(dX, SegmentC::eExtendNone);
            ASSERT_TRUE(oPose);
            EXPECT_NEAR(oPose->dCurvature, dCurvature, 1e-9 * std::abs(dCurvature)) << dGrade << " at " << dX;
        }
    }
}

TEST(Arc, ASagInTheProfileDipsBelowItsChord)
{
    CircularArcC oArc;
    ASSERT_EQ(oArc.CreateInProfile({0, 10}, {60, 10}, 50, true), GMP_OK);
    Point3DC oPoint;
    ASSERT_EQ(oArc.ComputePointAlongCurve(30, 0, oPoint, SegmentC::eProjAlongX), GMP_OK);
    EXPECT_TRUE(IsNear(oPoint, {30, 0}));
}

TEST(Segment, ProjectionUndoesEvaluationOnEveryKind)
{
    std::vector<SegmentPtrC> aspSegments{MakeCounted<LineC>(At(0, 0), At(-60, 80))};
    const auto spArc = MakeCounted<CircularArcC>();
    spArc->Create(At(0, 0), At(60, 80), 70, false);
    const auto spParabola = MakeCounted<Parabola2C>();
    spParabola->Create(At(0, 0), At(50, 5), At(100, -3), 90);
    aspSegments.insert(aspSegments.end(), {spArc, spParabola});
    for (const auto& spCurve : MakeTransitions()) {
        spCurve->Create(At(0, 0), 4.0, 120, UNDEFINED, 100, true);
        aspSegments.push_back(spCurve);
    }

    for (const SegmentPtrC& spSegment : aspSegments)
        for (const double dShare : {-0.1, 0.0, 0.37, 1.0, 1.1})
            for (const double dOffset : {-12.0, 0.0, 7.5}) {
                SCOPED_TRACE(testing::Message() << spSegment->GetGeometryType() << " " << dShare << " " << dOffset);
                const double dDistance = dShare * spSegment->GetLength();
                const Point3DC oPoint = Along(*spSegment, dDistance, dOffset);
                const auto oFoot = spSegment->ProjectPoint(oPoint, SegmentC::eExtendEmbedded);
                ASSERT_TRUE(oFoot);
                EXPECT_NEAR(oFoot->dDistance, dDistance, 1e-7);
                EXPECT_NEAR(oFoot->dOffset, dOffset, 1e-7);
                const bool bWithin = dShare >= 0.0 && dShare <= 1.0;
                EXPECT_EQ(spSegment->ProjectPoint(oPoint).has_value(), bWithin);
                Point3DC oStrict;
                EXPECT_EQ(spSegment->GetPointAtLength(dDistance, oStrict) == GMP_OK, bWithin);
            }
}

TEST(Line, HeightsRideAlongAndLengthZeroIsLegal)
{
    LineC oLine;
    ASSERT_EQ(oLine.Create(At(0, 0, 10), PI / 2, 100, 2 * PI - std::atan(0.03)), GMP_OK);
    EXPECT_NEAR(oLine.GetToPoint().GetZ(), 7, 1e-12);
    EXPECT_TRUE(IsNear(Along(oLine, 50, 2), At(2, 50)));
    EXPECT_NEAR(Along(oLine, 50, 2).GetZ(), 8.5, 1e-12);
    EXPECT_EQ(LineC(At(0, 0, 1), At(3, 4)).GetLength(), 5.0);
    // A negative length lays the end behind the start, and the line runs towards it. It rises by length × tan of the
    // elevation: by −10 × 0.2 = −2 m at its end, by −0.8 m 4 m along.
    ASSERT_EQ(oLine.Create(At(0, 0, 5), 0.0, -10, std::atan(0.2)), GMP_OK);
    EXPECT_TRUE(IsNear(oLine.GetToPoint(), At(-10, 0)));
    EXPECT_NEAR(oLine.GetToPoint().GetZ(), 3.0, 1e-12);
    EXPECT_EQ(oLine.GetLength(), 10.0);
    EXPECT_TRUE(IsNear(Along(oLine, 4, 1), At(-4, 1)));
    EXPECT_NEAR(Along(oLine, 4, 1).GetZ(), 4.2, 1e-12);
    // Drawn towards smaller x, a line is found at an x all the same: y = (10 - x) / 2.
    Point3DC oAtX;
    ASSERT_EQ(LineC(At(10, 0), At(0, 5)).GetPointAtX(EAST + 4, oAtX), GMP_OK);
    EXPECT_TRUE(IsNear(oAtX, At(4, 3)));
    EXPECT_EQ(oLine.Create(At(0, 0), UNDEFINED, 10), GMP_InvalidArgument);
    EXPECT_TRUE(oLine.IsEmpty());
    EXPECT_EQ(oLine.GetLength(), 0.0);

    ASSERT_EQ(oLine.Create(At(1, 1), At(1, 1)), GMP_OK);
    Point3DC oPoint;
    EXPECT_EQ(oLine.GetPointAtLength(0, oPoint), GMP_OK);
    EXPECT_LT(oLine.ComputePointAlongCurve(0, 1, oPoint), 0);
    EXPECT_FALSE(oLine.ProjectPoint(At(2, 2)));
}

TEST(Line, CreatedAgainFromPlainPointsKeepsItsSpatialReference)
{
    const SpatialReferencePtrC spPlain = SpatialReferenceC::GetDefault();
    const SpatialReferencePtrC spFlat =
        MakeCounted<SpatialReferenceC>(spPlain->GetKind(), spPlain->IsLocal(), 2, spPlain->GetProjection());
    LineC oLine(At(0, 0), At(3, 4));
    ASSERT_EQ(oLine.SetSpatialReference(spFlat), GMP_OK);
    ASSERT_EQ(oLine.Create(At(1, 1), At(4, 5)), GMP_OK);
    EXPECT_EQ(oLine.GetSpatialReference(), spFlat);
    EXPECT_EQ(oLine.GetToPoint().GetSpatialReference(), spFlat);
}

TEST(Line, Intersection)
{
    // The meeting takes its height from the line asked: 10 + 14 on this one, not -3 on the other.
    const LineC oLine(At(0, 0, 10), At(10, 0, 20));
    const LineC oOther(At(14, 3, 0), At(14, 4, 1));
    EXPECT_FALSE(oLine.Intersect(oOther));
    const auto oMeeting = oLine.Intersect(oOther, LineC::eExtendEmbedded);
    ASSERT_TRUE(oMeeting);
    EXPECT_NEAR(oMeeting->dDistance, 14, 1e-9);
    EXPECT_NEAR(oMeeting->dOtherDistance, -3, 1e-9);
    EXPECT_NEAR(oMeeting->oPoint.GetZ(), 24, 1e-9);
    EXPECT_TRUE(oLine.Intersect(LineC(At(10, 0), At(12, 5))));
    EXPECT_FALSE(oLine.Intersect(LineC(At(5, 1), At(0, 1)), LineC::eExtendEmbedded));
    // Within this line's 10 m, the meeting must lie within the other's own length too: 5 m along one of 1 m, not
    // 15 m along one of 20 m.
    EXPECT_FALSE(oLine.Intersect(LineC(At(5, -5), At(5, -4))));
    const auto oFar = oLine.Intersect(LineC(At(5, -15), At(5, 5)));
    ASSERT_TRUE(oFar);
    EXPECT_NEAR(oFar->dOtherDistance, 15, 1e-9);
    // Crossing it from the left instead, downwards: the same place, 5 m along each.
    const auto oFromLeft = oLine.Intersect(LineC(At(5, 5), At(5, -15)));
    ASSERT_TRUE(oFromLeft);
    EXPECT_NEAR(oFromLeft->dDistance, 5, 1e-9);
    EXPECT_NEAR(oFromLeft->dOtherDistance, 5, 1e-9);
}

TEST(Multipoint, RunsThroughItsPointsWithTheirHeights)
{
    MultipointCurveC oCurve;
    ASSERT_EQ(oCurve.Create(At(0, 0, 0), {At(10, 0, 5), At(10, 0, 5)}, At(10, 20, 1)), GMP_OK);
    EXPECT_EQ(oCurve.GetPointCount(), 2U);
    EXPECT_EQ(oCurve.GetLength(), 30.0);
    EXPECT_TRUE(IsNear(Along(oCurve, 15, 1), At(11, 5)));
    EXPECT_NEAR(Along(oCurve, 15).GetZ(), 4, 1e-12);
    EXPECT_NEAR(oCurve.ProjectPoint(At(9, 3))->dDistance, 13, 1e-9);
    EXPECT_NEAR(oCurve.GetEndDirection(), PI / 2, 1e-12);
    // At the corner itself the curve already runs along the piece after it.
    EXPECT_NEAR(oCurve.GetPose(10).dDirection, PI / 2, 1e-12);
    EXPECT_TRUE(IsNear(Along(oCurve, 10, 1), At(11, 0)));
}

} // namespace
} // namespace GMP
