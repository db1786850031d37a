/*
 * Exercises the building blocks of the triangulation engine on their own: how nodes round and
 * compare, which errors are raised, how lines, triangles and circles judge a position, and whether
 * the two hull routines agree. The tests share no state; many build their nodes with At, at height
 * 0, and compare results with tables worked out by hand. Coordinates lie on a step of 0.0001, and
 * many cases sit a step or less from a border, because that is where the tolerant predicates and
 * the exact ones part.
 */
#include "TRI_ConvexHull.hpp"
#include "TRI_Error.hpp"
#include "TRI_Exact.hpp"
#include "TRI_Triangle.hpp"
#include "UTL_Verify.hpp"

#include <gtest/gtest.h>

#include <random>

#include <numbers>

namespace TRI {
namespace {

NodeC At(double dX, double dY)
{
    return {dX, dY, 0.0};
}

TEST(Node, RoundsToTheStepAndRefusesNonsense)
{
    // Halves round away from zero: 0.00005 is half a step and becomes 0.0001, its negative becomes
    // -0.0001, and 1.23456 becomes 12346 steps. The comparison is exact, so a getter has to return
    // the same double as the step count times 0.0001.
    const NodeC oNode(0.00005, -0.00005, 1.23456);
    EXPECT_EQ(oNode.GetX(), 0.0001);
    EXPECT_EQ(oNode.GetY(), -0.0001);
    EXPECT_EQ(oNode.GetZ(), 12346 * 0.0001);
    // Nodes are equal by their rounded position in plan: both x values become 1.0, and the heights
    // 5 and 6 play no part.
    EXPECT_TRUE(NodeC(1.00004, 2, 5) == NodeC(0.99996, 2, 6));
    EXPECT_THROW(Round(1.0, 0.0), LogicalErrorC);
    EXPECT_THROW(At(std::nan(""), 0), LogicalErrorC);
    // Beyond the engine's reach on either side, on any axis.
    for (const double dFar : {2 * MAX_COORDINATE, -2 * MAX_COORDINATE}) {
        EXPECT_THROW(NodeC(dFar, 0, 0), LogicalErrorC) << dFar;
        EXPECT_THROW(NodeC(0, dFar, 0), LogicalErrorC) << dFar;
        EXPECT_THROW(NodeC(0, 0, dFar), LogicalErrorC) << dFar;
    }
    // The ends differ by 5 in height but coincide in plan, which is not enough for a line.
    EXPECT_THROW(LineC(At(1, 1), NodeC(1, 1, 5)), RuntimeErrorC);
    EXPECT_THROW(TriangleC(At(0, 0), At(0, 1), At(1, 0)), RuntimeErrorC);
    // Only a clockwise triangle is refused: a sliver left by a cut has no area, but it is no fault.
    EXPECT_EQ(TriangleC(At(0, 0), At(1, 0), At(2.5, 0)).Area2D(), 0.0);
}

TEST(Error, KeepsItsKindAndMessageAndReportsAKindOutsideItsRange)
{
    // Collects failed assertions, so that the kinds outside their range can be checked by what
    // they assert.
    UTL::AssertionCaptureC oAssertions;
    const auto Kind = [](int nKind) { return static_cast<ErrorKind>(nKind); };
    EXPECT_STREQ(LogicalErrorC(EK_TooFewNodes).what(), "Could not triangulate: at least 3 distinct nodes are needed.");
    EXPECT_STREQ(LogicalErrorC(EK_CrossesConstraint).what(),
                 "Could not insert edge: it intersects a constrained edge.");
    EXPECT_STREQ(RuntimeErrorC(EK_Degenerate).what(), "Degeneration case.");
    EXPECT_STREQ(RuntimeErrorC(EK_Internal).what(), "Internal error.");
    // A kind inside the range but without a text yields a null message and no assertion, as the
    // empty list below confirms.
    EXPECT_EQ(LogicalErrorC(Kind(29999)).GetMessage(), nullptr);
    EXPECT_EQ(RuntimeErrorC(Kind(39999)).GetMessage(), nullptr);
    EXPECT_EQ(LogicalErrorC(Kind(20014)).GetMessage(), nullptr);
    EXPECT_TRUE(oAssertions.Take().empty());

    // From here the kinds lie outside the range of the class they are given to. The constructor
    // asserts, yet the error keeps the kind and its text.
    const LogicalErrorC oMisplaced(EK_InvalidFeature);
    EXPECT_EQ(oMisplaced.GetKind(), 30004);
    EXPECT_STREQ(oMisplaced.what(), "Cannot continue: an invalid feature has been detected.");
    const RuntimeErrorC oAlsoMisplaced(EK_InvalidArgument);
    const RuntimeErrorC oBelow(Kind(29999));
    const LogicalErrorC oAbove(Kind(30000));
    const LogicalErrorC oFarBelow(Kind(19999));
    std::vector<std::string> aExpressions;
    for (const UTL::AssertionC& oFailed : oAssertions.Take())
        aExpressions.push_back(oFailed.strExpression);
    const std::string LOGICAL = "20000 <= Kind && Kind <= 29999";
    const std::string RUNTIME = "30000 <= Kind && Kind <= 39999";
    // The order is that of the five constructions above. The strings are the asserted expressions
    // themselves, so rewording either condition breaks this comparison.
    EXPECT_EQ(aExpressions, (std::vector{LOGICAL, RUNTIME, RUNTIME, LOGICAL, LOGICAL}));
}

TEST(Line, TellsHowAnotherMeetsIt)
{
    const LineC oAxis(At(0, 0), At(10, 0));
    // Results are read from the listed line towards the axis: TouchesTo means its own end lies
    // within the axis, TouchedBy that an end of the axis lies within it. Sharing an end gives
    // Connected even along one line, as for (10, 0) to (12, 0), but an overlap such as (0, 0) to
    // (4, 0) is a MultiIntersection.
    const std::pair<LineC, LineC::Intersection> CASES[] = {
        {{At(5, -1), At(5, 1)}, LineC::LLI_SingleIntersection}, {{At(5, 1), At(5, -1)}, LineC::LLI_SingleIntersection},
        {{At(11, -1), At(11, 1)}, LineC::LLI_NoIntersection},   {{At(11, 0), At(12, 0)}, LineC::LLI_NoIntersection},
        {{At(0, 0.0001), At(9, 1)}, LineC::LLI_NoIntersection}, {{At(10, 0), At(12, 3)}, LineC::LLI_Connected},
        {{At(10, 0), At(12, 0)}, LineC::LLI_Connected},         {{At(10, 0), At(0, 0)}, LineC::LLI_Identical},
        {{At(5, 0), At(5, 4)}, LineC::LLI_TouchesTo},           {{At(10, -1), At(10, 1)}, LineC::LLI_TouchedBy},
        {{At(-1, 0), At(11, 0)}, LineC::LLI_MultiIntersection}, {{At(11, 0), At(-1, 0)}, LineC::LLI_MultiIntersection},
        {{At(0, 0), At(4, 0)}, LineC::LLI_MultiIntersection},
    };
    for (const auto& [oLine, eExpected] : CASES)
        EXPECT_EQ(oLine.Intersect2D(oAxis), eExpected) << oLine.GetN1().GetX() << " " << oLine.GetN1().GetY();
}

TEST(Predicates, HaveABandWhereTheExactOnesHaveNone)
{
    // 0.00005 left of the line.
    EXPECT_EQ(LineC(At(0, 0), At(10, 0.0001)).Side2D(At(5, 0.0001)), LineC::LRP_On);
    // The line passes through (5, 0.00005), half a step below the point. Side2D and Classify take
    // that as on the line; TurnSign has no tolerance and reports a left turn.
    EXPECT_EQ(TurnSign(At(0, 0), At(10, 0.0001), At(5, 0.0001)), 1);
    EXPECT_EQ(TriangleC(At(0, 0), At(10, 0.0001), At(5, 5)).Classify(At(5, 0.0001)), TriangleC::TP_OnEdge3);
    EXPECT_EQ(TriangleC(At(0, 0), At(10, 0), At(5, 5)).Classify(At(5, 5)), TriangleC::TP_OnN3);

    // Radius 5 about the origin; (2.9999, 4) is 0.00006 inside.
    const CircC oCircle(At(5, 0), At(0, 5), At(-5, 0));
    EXPECT_EQ(oCircle.Position(At(2.9999, 4)), CircC::CP_On);
    // The band is narrow: this point is 0.0006 inside and no longer on the circle, and a single
    // step beyond it, at 5.0001, is already outside.
    EXPECT_EQ(oCircle.Position(At(2.999, 4)), CircC::CP_Inside);
    EXPECT_EQ(oCircle.Position(At(5.0001, 0)), CircC::CP_Outside);
    // The same circle about (100, 200), from a first node off both axes.
    const CircC oAway(At(103, 204), At(95, 200), At(100, 195));
    EXPECT_EQ(oAway.Position(At(97.0001, 196)), CircC::CP_On);
    EXPECT_EQ(oAway.Position(At(102.999, 204)), CircC::CP_Inside);
    EXPECT_EQ(oAway.Position(At(105.0001, 200)), CircC::CP_Outside);
    EXPECT_EQ(CircC(At(0, 0), At(1, 1), At(2, 2)).Position(At(0, 1)), CircC::CP_NoCircle);
    // A third point just 0.0001 off the line still gives a circle, of radius 125 km.
    EXPECT_EQ(CircC(At(0, 0), At(10, 0), At(5, 0.0001)).Position(At(5, -1)), CircC::CP_Inside);
    // Here the third point is half a step off the line through the other two, which counts as no
    // circle.
    EXPECT_EQ(CircC(At(0, 0), At(10, 0.0001), At(5, 0.0001)).Position(At(5, -1)), CircC::CP_NoCircle);
    // (3, -4) lies on the circle of radius 5 at each scale, so one step in x must flip the exact
    // sign. At 6e6 the radius is 30,000 km, or 3e11 steps.
    for (const double dScale : {1.0, 1e4, 6e6}) {
        const auto GetSign = [&](double dX) {
            return GetCircleSignExactly(At(5 * dScale, 0), At(0, 5 * dScale), At(-5 * dScale, 0), At(dX, -4 * dScale));
        };
        EXPECT_EQ(GetSign(3 * dScale), 0);
        EXPECT_EQ(GetSign(3 * dScale - 0.0001), 1);
        EXPECT_EQ(GetSign(3 * dScale + 0.0001), -1);
    }
}

TEST(Triangle, ClassifiesAPointByItsSidesAndCorners)
{
    // Offsets have at most four decimals, so the sums belong on whole steps; the large base shows
    // whether a single step still counts far from the origin.
    const auto OnSite = [](double dEast, double dNorth) {
        return NodeC(512345.6789 + dEast, 5401234.5678 + dNorth, 0.0);
    };
    const TriangleC oTriangle(OnSite(0, 0), OnSite(23.7, 4.1), OnSite(6.2, 19.3));
    // An edge has the number of the corner opposite it: (14.95, 11.7), half way between the second
    // and third corners, is on edge 1.
    const std::pair<NodeC, TriangleC::PointPosition> CASES[] = {
        {OnSite(9.9, 7.8), TriangleC::TP_Inside},
        {OnSite(14.95, 11.7), TriangleC::TP_OnEdge1},
        {OnSite(3.1, 9.65), TriangleC::TP_OnEdge2},
        {OnSite(11.85, 2.05), TriangleC::TP_OnEdge3},
        // 0.0000985 inside the third side is on it; twice that is inside.
        {OnSite(11.85, 2.0501), TriangleC::TP_OnEdge3},
        {OnSite(11.85, 2.0502), TriangleC::TP_Inside},
        {OnSite(11.85, 2.0499), TriangleC::TP_OnEdge3},
        {OnSite(11.85, 2.0498), TriangleC::TP_Outside},
        {OnSite(0, 0), TriangleC::TP_OnN1},
        {OnSite(23.7, 4.1), TriangleC::TP_OnN2},
        {OnSite(6.2, 19.3), TriangleC::TP_OnN3},
        // Beyond the second corner on the third side's line, and beyond the first on the second side's.
        {OnSite(47.4, 8.2), TriangleC::TP_Outside},
        {OnSite(-6.2, -19.3), TriangleC::TP_Outside},
    };
    for (const auto& [oPoint, ePosition] : CASES)
        EXPECT_EQ(oTriangle.Classify(oPoint), ePosition) << oPoint.GetX() - 512345.6789 << " " << oPoint.GetY();
}

TEST(Triangle, MeasuresItself)
{
    // From the first corner the sides are (3, 0, 0) and (0, 3, 4), with the cross product (0, -12,
    // 9) of length 15. Half of that is the area, and 12 / 9 is the slope as rise over run. Index 1
    // stands for the side opposite the second corner and for the angle at it.
    const TriangleC oTriangle({0, 0, 0}, {3, 0, 0}, {0, 3, 4});
    EXPECT_NEAR(oTriangle.Area2D(), 4.5, 1e-12);
    EXPECT_NEAR(oTriangle.Area3D(), 7.5, 1e-12);
    EXPECT_NEAR(oTriangle.Slope(), 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(oTriangle.SideLengths3D()[1], 5.0, 1e-12);
    EXPECT_NEAR(oTriangle.Angles2D()[1], std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(oTriangle.Angles3D()[1], std::atan(5.0 / 3.0), 1e-12);
}

TEST(Triangle, SplitsItsPrismAtAPlane)
{
    // Volume below the plane is negative, and the total is the signed sum. In the third case the
    // plane is rounded to 1.0: the tip above it has an area of 0.5 and a mean height of 1/3, which
    // gives 1/6. The whole prism gives 2 * (2/3 - 1) = -2/3, which leaves -5/6 below.
    const struct {
        TriangleC oTriangle;
        double dHeight, dAbove, dBelow;
    } CASES[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 3}}, 0.0, 0.5, 0.0},
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 3}}, 3.0, 0.0, -1.0},
        {{{0, 0, 0}, {2, 0, 0}, {0, 2, 2}}, 1.00004, 1.0 / 6, -5.0 / 6},
        {{{0, 0, 2}, {2, 0, 2}, {0, 2, 0}}, 1.0, 5.0 / 6, -1.0 / 6},
        {{{0, 0, 7}, {2, 0, 7}, {0, 2, 7}}, 7.0, 0.0, 0.0},
        // The corner below the plane is too small to have an area; the rest is still above it.
        {{{0, 0, -0.0001}, {1, 0, 9}, {0, 1, 9}}, 0.0, 17.9999 / 6, 0.0},
    };
    for (const auto& [oTriangle, dHeight, dAbove, dBelow] : CASES) {
        const SplitVolumeC oVolume = oTriangle.VolumeAboveBelow(dHeight);
        EXPECT_NEAR(oVolume.dAbove, dAbove, 1e-9);
        EXPECT_NEAR(oVolume.dBelow, dBelow, 1e-9);
        EXPECT_NEAR(oVolume.dTotal, dAbove + dBelow, 1e-9);
    }
}

TEST(ConvexHull, RunsClockwiseFromTheLowerRightAndSetsTheRestAside)
{
    const std::vector<NodeC> oNodes{At(0, 0), At(4, 0), At(4, 4), At(0, 4), At(2, 0),
                                    At(2, 4), At(1, 2), At(4, 0), At(0, 4)};
    const ConvexHullC oSplit = ComputeConvexHull(oNodes);
    // Node 1 is the lower right corner. Its copy 7, the copy 8 of node 3, and nodes 4 and 5 on the
    // sides are set aside, so the hull holds true corners and the first of equal nodes.
    EXPECT_EQ(oSplit.oHull, (std::vector<std::uint32_t>{1, 0, 3, 2}));
    EXPECT_EQ(oSplit.oInner, (std::vector<std::uint32_t>{7, 4, 8, 6, 5}));
    EXPECT_THROW(ComputeConvexHull(oNodes, HM_Trivial), LogicalErrorC);
}

TEST(ConvexHull, OfManyNodesIsTheScansHull)
{
    std::mt19937 oRandom(5);
    std::uniform_int_distribution<int> oCoordinate(0, 40);
    for (int nRound = 0; nRound < 50; ++nRound) {
        // Few places, so that many nodes repeat and many lie on the outline's sides.
        std::vector<NodeC> oNodes;
        // In the first round x is 0 throughout, so the three nodes stand on one line; later rounds
        // widen the range until it covers all 41 columns.
        const int nCount = 3 + nRound * 20;
        while (std::ssize(oNodes) < nCount)
            oNodes.push_back(At(oCoordinate(oRandom) % (1 + nRound), oCoordinate(oRandom)));
        const ConvexHullC oScan = ComputeConvexHull(oNodes);
        const ConvexHullC oQuick = ComputeConvexHullOfMany(oNodes);
        EXPECT_EQ(oQuick.oHull, oScan.oHull);
        std::vector<std::uint32_t> oInner = oQuick.oInner;
        std::vector<std::uint32_t> oScanInner = oScan.oInner;
        // The routines may set nodes aside in different orders, so the inner indices are sorted
        // before they are compared. The hulls have to match in order as well.
        std::ranges::sort(oInner);
        std::ranges::sort(oScanInner);
        EXPECT_EQ(oInner, oScanInner);
    }
}

} // namespace
} // namespace TRI
