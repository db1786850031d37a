/*
 * Builds triangulations, cuts them to rings, adds constraints and nodes, and checks the outcome
 * against separate geometry and numbers worked out by hand. ExpectSoundTriangulation triangulates,
 * cuts if it is given a ring, and passes the results to ExpectSound, which runs FindFlaw on the
 * sides of the triangles and compares the area. GetTriangleSet and GetConstrainedSides reduce a
 * mesh to sorted positions, so that results can be compared whatever their numbering. Tests share
 * the node lists PYRAMID and LINE_SITE, whose order matters because nodes are picked from them by
 * index.
 */
#include "TRI_ConvexHull.hpp"
#include "TRI_Dxf.hpp"
#include "TRI_Error.hpp"
#include "TRI_Exact.hpp"
#include "TRI_Triangulation.hpp"

#include "TST_Folders.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>

namespace TRI {
namespace {

using NodesT = std::vector<NodeC>;

// A square base of 10 by 10 at height 100, counter-clockwise, then the apex 6 above its centre: a
// volume of 100 * 6 / 3 = 200. Tests take the base with first(4) and the apex with last(1), so the
// order has to stay.
const NodesT PYRAMID{{0, 0, 100}, {10, 0, 100}, {10, 10, 100}, {0, 10, 100}, {5, 5, 106}};

// Heights change with east alone, so the nodes lie in one plane, level or tilted, and a stockpile
// volume over their own outline has to come out as zero.
NodesT Flat(std::initializer_list<std::pair<double, double>> oPositions, double dRisePerMetreEast = 0.0)
{
    NodesT oNodes;
    for (const auto& [dX, dY] : oPositions)
        oNodes.emplace_back(dX, dY, 100.0 + dRisePerMetreEast * dX);
    return oNodes;
}

/// A node of a 2 m survey grid that is turned, far from the origin and rounded to millimetres.
NodeC GridNode(int nColumn, int nRow, double dAngle)
{
    // Offsets are rounded before the large base is added. In a turned grid this shifts a node by
    // up to half a millimetre per axis, which leaves rows not quite straight and cells not quite
    // square.
    const double dEast = 2.0 * (nColumn * std::cos(dAngle) - nRow * std::sin(dAngle));
    const double dNorth = 2.0 * (nColumn * std::sin(dAngle) + nRow * std::cos(dAngle));
    return {500000.0 + Round(dEast, 0.001), 5000000.0 + Round(dNorth, 0.001), 100.0};
}

// Runs row by row, so the node in column c and row r has the index r * nSize + c.
NodesT MakeGrid(int nSize, double dAngle)
{
    NodesT oNodes;
    for (int nNode = 0; nNode < nSize * nSize; ++nNode)
        oNodes.push_back(GridNode(nNode % nSize, nNode / nSize, dAngle));
    return oNodes;
}

/// The grid's outline with a deep notch.
NodesT MakeNotchedRing(int nSize, double dAngle)
{
    // Counter-clockwise, with corners that are grid nodes themselves, because InsertBoundary
    // refuses a position that is no node. For size 20 the notch reaches from the far side down to
    // column 10, row 4.
    const int nLast = nSize - 1;
    return {GridNode(0, 0, dAngle), GridNode(nLast, 0, dAngle), GridNode(nLast, nLast, dAngle),
            GridNode(nSize / 2, nSize / 5, dAngle), GridNode(0, nLast, dAngle)};
}

double GetPolygonArea(const NodesT& oRing)
{
    // Sums trapezoids: the square (0, 0), (10, 0), (10, 10), (0, 10) gives 0 + 0 + 10 * 20 + 0 =
    // 200, halved to 100. Measuring y from the first node changes nothing in a closed ring but
    // keeps the products small at northings of 5,000,000.
    long double dTwice = 0.0;
    for (std::size_t nNode = 0; nNode < oRing.size(); ++nNode) {
        const NodeC& oNext = oRing[(nNode + 1) % oRing.size()];
        dTwice += (oRing[nNode].GetX() - oNext.GetX()) * (oRing[nNode].GetY() + oNext.GetY() - 2 * oRing[0].GetY());
    }
    // The sign depends on the direction, and both occur: the rings are counter-clockwise, the hull
    // from ComputeConvexHull is clockwise.
    return static_cast<double>(std::fabs(dTwice) / 2);
}

/// Where D lies to the circle through the counter-clockwise A, B, C: 1 inside, 0 on it, -1 outside. In whole steps,
/// for nodes within 100 km of each other.
int GetCircleSign(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oD)
{
    // At 100 km a difference is 1e9 steps, a sum of two squares up to 2e18 and a product below up
    // to 4e36. That is far beyond 64 bits, but three such terms still fit into 128.
    __extension__ using WideT = __int128;
    // Moves D to the origin, so a determinant of three rows is enough. The subtraction comes
    // before the conversion to whole numbers.
    const auto Steps = [&](const NodeC& oNode) {
        return std::pair<WideT, WideT>(std::llround(oNode.GetStepsX() - oD.GetStepsX()),
                                       std::llround(oNode.GetStepsY() - oD.GetStepsY()));
    };
    const auto [lAx, lAy] = Steps(oA);
    const auto [lBx, lBy] = Steps(oB);
    const auto [lCx, lCy] = Steps(oC);
    // The lifted points' determinant, expanded along the column of the squares.
    const WideT lDeterminant = (lAx * lAx + lAy * lAy) * (lBx * lCy - lCx * lBy) -
                               (lBx * lBx + lBy * lBy) * (lAx * lCy - lCx * lAy) +
                               (lCx * lCx + lCy * lCy) * (lAx * lBy - lBx * lAy);
    return (lDeterminant > 0) - (lDeterminant < 0);
}

/// What is wrong at one side of a triangle, if anything.
const char* FindFlaw(const MeshC& oMesh, EdgeC oEdge)
{
    // A null result means the side is sound. The order of the checks matters: the circle test
    // needs a counter-clockwise triangle, and a side on the outline has no twin to compare with.
    const NodesT& oNodes = oMesh.GetNodes();
    if (TurnSign(oNodes[oMesh.GetStart(oEdge)], oNodes[oMesh.GetEnd(oEdge)], oNodes[oMesh.GetApex(oEdge)]) <= 0)
        return "not counter-clockwise";
    // Looks the side up by its two nodes, which tests the way from a node into the mesh and not
    // just the triangle's own entries.
    if (!oMesh.FindEdge(oMesh.GetStart(oEdge), oMesh.GetEnd(oEdge)))
        return "not found from its node";
    if (oMesh.IsOnOutline(oEdge))
        return nullptr;
    const EdgeC oTwin = oMesh.GetTwin(oEdge);
    if (oMesh.GetNeighbour(oTwin) != oEdge.ulTrig || oMesh.GetStart(oTwin) != oMesh.GetEnd(oEdge) ||
        oMesh.GetEnd(oTwin) != oMesh.GetStart(oEdge) || oMesh.IsConstrained(oTwin) != oMesh.IsConstrained(oEdge))
        return "not symmetric";

    // A constrained side stays where it was put, whether or not it meets the circle rule.
    if (oMesh.IsConstrained(oEdge))
        return nullptr;
    const NodeC& oStart = oNodes[oMesh.GetStart(oEdge)];
    const NodeC& oEnd = oNodes[oMesh.GetEnd(oEdge)];
    const NodeC& oApex = oNodes[oMesh.GetApex(oEdge)];
    const NodeC& oOpposite = oNodes[oMesh.GetApex(oTwin)];
    // Apex, start, end is the triangle's own order moved on by one, so it is still
    // counter-clockwise, as GetCircleSign requires.
    const int nSign = GetCircleSign(oApex, oStart, oEnd, oOpposite);
    if (nSign > 0)
        return "not Delaunay";
    // Of four nodes on one circle, the diagonal keeps away from the greatest.
    const NodeC& oGreatest = std::max({oStart, oEnd, oApex, oOpposite});
    // The tie rule makes the result unique. On the pyramid's base (10, 10) is the greatest corner,
    // so the diagonal has to run from (10, 0) to (0, 10).
    return nSign == 0 && (oGreatest == oStart || oGreatest == oEnd) ? "the wrong diagonal of four on a circle"
                                                                    : nullptr;
}

void ExpectSound(const TriangulationC& oTriangulation, const NodesT& oOutline)
{
    // ASSERT_STREQ leaves this function at the first flaw, which spares a long run of follow-up
    // failures. As the expected value is null, a failure prints the flaw's text.
    for (IndexT ulTrig = 0; ulTrig < oTriangulation.GetNumberOfTrigs(); ++ulTrig) {
        for (int nSide = 0; nSide < 3; ++nSide)
            ASSERT_STREQ(FindFlaw(oTriangulation.GetMesh(), {ulTrig, nSide}), nullptr) << "triangle " << ulTrig;
    }
    // Sound sides alone do not prove that the mesh fills its outline, so the area has to match
    // too. The tolerance grows with the area.
    const double dArea = GetPolygonArea(oOutline);
    EXPECT_NEAR(oTriangulation.GetTotalArea2D(), dArea, 1e-6 + dArea * 1e-10);
}

void ExpectSoundTriangulation(const NodesT& oNodes, const NodesT& oRing = {})
{
    NodesT oDuplicates;
    const DelaunayC oDelaunay(oNodes, &oDuplicates);
    // An input node ends up either in the mesh or in the list of duplicates; none may vanish.
    EXPECT_EQ(oDelaunay.GetNumberOfNodes() + oDuplicates.size(), oNodes.size());
    NodesT oHull;
    // The hull's indices refer to oNodes and not to the numbering inside the triangulation.
    for (const IndexT ulNode : ComputeConvexHull(oNodes).oHull)
        oHull.push_back(oNodes[ulNode]);
    ExpectSound(oDelaunay, oHull);
    if (oRing.empty())
        return;

    // The ring has to consist of positions from oNodes. Callers pass surfaces of one height, so
    // the volume over the ring's own base is zero.
    ConstrainedC oCut(oDelaunay);
    const NodesT oOutside = oCut.InsertBoundary(oRing);
    // InsertBoundary returns the nodes that fell away with the cut, so kept and returned nodes add
    // up to the count before it.
    EXPECT_EQ(oCut.GetNumberOfNodes() + oOutside.size(), oDelaunay.GetNumberOfNodes());
    ExpectSound(oCut, oRing);
    EXPECT_NEAR(oCut.GetStockpileVolume(), 0.0, 1e-3);
    for (const NodeC& oNode : oRing)
        EXPECT_NE(oCut.FindNode(oNode), NO_INDEX);
}

/// Each triangle as its three positions in steps, least first; the triangles sorted.
using TriangleSetT = std::vector<std::array<std::pair<double, double>, 3>>;

TriangleSetT GetTriangleSet(const TriangulationC& oTriangulation)
{
    // Sorting within a triangle and then over the list removes node numbers, starting corner and
    // triangle order from the comparison. Heights are left out.
    TriangleSetT oSet;
    for (const TrigC& oTrig : oTriangulation.GetTrigs()) {
        auto& aCorners = oSet.emplace_back();
        for (int nCorner = 0; nCorner < 3; ++nCorner) {
            const NodeC& oNode = oTriangulation.GetNodes()[oTrig.oNodes[nCorner]];
            aCorners[nCorner] = {oNode.GetStepsX(), oNode.GetStepsY()};
        }
        std::ranges::sort(aCorners);
    }
    std::ranges::sort(oSet);
    return oSet;
}

/// The surface of the road design: its points, east and north.
NodesT ReadRoadSurface()
{
    std::ifstream oFile(TST::GetReferencePath("road-m3/surface.xml").Utf8());
    std::stringstream oText;
    oText << oFile.rdbuf();
    const std::string strText = oText.str();
    // The captures are north, east and height, which is why the second goes to x. Text and pattern
    // are named variables because the iterators refer to both while the loop runs. If the file
    // cannot be read, the list stays empty and the size check in the test that uses it fails.
    const std::regex oPoint("<P id=\"[0-9]+\">([-0-9.]+) ([-0-9.]+) ([-0-9.]+)</P>");
    NodesT oNodes;
    for (auto it = std::sregex_iterator(strText.begin(), strText.end(), oPoint); it != std::sregex_iterator(); ++it)
        oNodes.emplace_back(std::stod((*it)[2]), std::stod((*it)[1]), std::stod((*it)[3]));
    return oNodes;
}

/// All whole points of a circle about the origin, and the centre, scaled and moved.
NodesT MakeCircle(long lSquaredRadius, double dScale, double dEast)
{
    NodesT oNodes{{dEast, 0.0, 100.0}};
    // A whole coordinate cannot exceed the root, so dropping the fraction loses no point. A
    // squared radius of 5525 has 48 whole points and 1105 has 32; at a scale of 0.01 they fall on
    // whole steps and share their circle exactly.
    const auto lReach = static_cast<long>(std::sqrt(static_cast<double>(lSquaredRadius)));
    for (long lX = -lReach; lX <= lReach; ++lX) {
        for (long lY = -lReach; lY <= lReach; ++lY) {
            if (lX * lX + lY * lY == lSquaredRadius)
                oNodes.emplace_back(dEast + dScale * lX, dScale * lY, 100.0 + lX);
        }
    }
    return oNodes;
}

// Returns 0 if nothing is thrown, which no test here expects as a kind. An exception of another
// type passes through and fails the test.
template <class ActionT>
int GetErrorKind(ActionT Action)
{
    try {
        Action();
    } catch (const TriangulationErrorC& oError) {
        return oError.GetKind();
    }
    return 0;
}

TEST(Triangulation, MeasuresAPyramid)
{
    const DelaunayC oPyramid(PYRAMID);
    const StatisticsC& oStats = oPyramid.GetStatistics();
    EXPECT_TRUE(oStats.IsAvailable(SG_All));
    // Four faces meet at the apex: four sides on the outline and four inner ones make the eight
    // edges.
    EXPECT_EQ(std::tie(oStats.ulTrigs, oStats.ulOutlineNodes, oStats.ulInnerNodes, oStats.ulEdges, oStats.ulInnerEdges),
              std::tuple(4u, 4u, 1u, 8u, 4u));
    EXPECT_NEAR(oStats.dTotalArea2D, 100.0, 1e-9);
    // A face has a base of 10 and a slant height of sqrt(5 * 5 + 6 * 6), so its area is 5 *
    // sqrt(61).
    EXPECT_NEAR(oStats.dTotalArea3D, 20.0 * std::sqrt(61.0), 1e-9);
    EXPECT_NEAR(oStats.dPerimeter2D, 40.0, 1e-9);
    EXPECT_NEAR(oStats.oSide2D.dMean, (10.0 + std::sqrt(50.0)) / 2, 1e-9);
    // Of the eight sides, the four diagonals of 7.071 m, half, are under the 10 m of the others.
    EXPECT_EQ(oStats.dMedianSide2D, 10.0);
    // A sloping side spans sqrt(50) in plan and 6 in height. That makes sqrt(86), about 9.27,
    // which is shorter than the 10 of the base.
    EXPECT_NEAR(oStats.oSide3D.dMin, std::sqrt(86.0), 1e-9);
    EXPECT_NEAR(oStats.oSmallestAngle2D.dMean, std::atan(1.0), 1e-9);
    EXPECT_NEAR(oStats.oSlope.dMax, 1.2, 1e-9);
    // The mean is taken over the five nodes, (4 * 100 + 106) / 5, and is not weighted by area.
    EXPECT_NEAR(oStats.oZ.dMean, 101.2, 1e-9);
    // 10 * 10 * 100 under the base plus the 200 of the pile.
    EXPECT_NEAR(oStats.dVolumeAtZero, 10200.0, 1e-9);
    EXPECT_NEAR(oStats.dStockpileVolume, 200.0, 1e-9);
    EXPECT_NEAR(oPyramid.GetStockpileVolume(), 200.0, 1e-9);
    // The tip above the middle height is the pyramid at half size: 200 / 8 = 25. The signed total
    // is 200 - 100 * 3 = -100, which leaves -125 below.
    EXPECT_NEAR(oPyramid.SumVolumeAboveBelow(103.0).dAbove, 25.0, 1e-9);
    EXPECT_NEAR(oPyramid.SumVolumeAboveBelow(103.0).dBelow, -125.0, 1e-9);

    const std::vector<LineC> oEdges = oPyramid.GetAllEdges();
    ASSERT_EQ(oEdges.size(), 8u);
    // Pins the order in which the sides are listed, by three of the eight.
    EXPECT_TRUE(oEdges[0].GetN2() == PYRAMID[3] && oEdges[1].GetN2() == PYRAMID[4] && oEdges[7].GetN1() == PYRAMID[1]);
}

/// The pyramid moved 1000 m west, 2000 m south and 200 m down: every extreme is negative, as in a pit below the datum.
TEST(Triangulation, MeasuresASurfaceBelowTheDatum)
{
    // A maximum that started from zero would stay there, as the greatest values are -94, -990 and
    // -1990.
    NodesT oSunk;
    for (const NodeC& oNode : PYRAMID)
        oSunk.emplace_back(oNode.GetX() - 1000.0, oNode.GetY() - 2000.0, oNode.GetZ() - 200.0);
    const DelaunayC oPit(oSunk);
    const StatisticsC& oStats = oPit.GetStatistics();
    EXPECT_EQ(std::tie(oStats.oZ.dMax, oStats.oZ.dMin), std::tuple(-94.0, -100.0));
    EXPECT_NEAR(oStats.oZ.dMean, -98.8, 1e-9);
    EXPECT_EQ(std::tie(oStats.oX.dMax, oStats.oX.dMin, oStats.oY.dMax, oStats.oY.dMin),
              std::tuple(-990.0, -1000.0, -1990.0, -2000.0));
}

TEST(Triangulation, TakesAReferenceHeightAsFarAsItHoldsItsTenthOfAMillimetre)
{
    const DelaunayC oPyramid(PYRAMID);
    // The pile of 200 m³ on its base at 100, 100 m² wide: the plane lies h - 100 above the base.
    for (const double dHeight : {MAX_COORDINATE, -MAX_COORDINATE}) {
        const SplitVolumeC oVolume = oPyramid.SumVolumeAboveBelow(dHeight);
        EXPECT_NEAR(oVolume.dTotal, 200.0 - 100.0 * (dHeight - 100.0), 0.01) << dHeight;
    }
    // The first value is the next double above the limit. NaN is listed because it compares false
    // with any number, so a plain test for too large a value would let it pass.
    for (const double dHeight : {std::nextafter(MAX_COORDINATE, 1e300), -1e15, 1e300,
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(GetErrorKind([&] { oPyramid.SumVolumeAboveBelow(dHeight); }), EK_InvalidArgument) << dHeight;
}

TEST(Triangulation, CutsToAConcaveRing)
{
    // An L with an area of 300, tilted so that it is 101 high at x = 10. Node 6 at (18, 18) lies
    // in its bay, and the last node repeats node 5, so it ends up in oRejected.
    const NodesT oNodes = Flat({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}, {18, 18}, {0, 20}}, 0.1);
    NodesT oRejected;
    ConstrainedC oSurface{DelaunayC(oNodes, &oRejected)};
    // Before the cut the hull, with (18, 18) as a corner, covers 380.
    EXPECT_GT(oSurface.GetTotalArea2D(), 350.0);
    EXPECT_EQ(oSurface.InsertBoundary(std::span(oNodes).first(6)).size(), 1u);
    EXPECT_EQ(oRejected.size(), 1u);
    // A ring of six nodes with none inside gives 6 - 2 = 4 triangles.
    EXPECT_EQ(oSurface.GetNumberOfTrigs(), 4u);
    EXPECT_NEAR(oSurface.GetTotalArea2D(), 300.0, 1e-9);
    EXPECT_NEAR(oSurface.GetStatistics().dPerimeter2D, 80.0, 1e-9);
    EXPECT_NEAR(oSurface.GetStockpileVolume(), 0.0, 1e-9);
    // The plane at 101 splits the L at x = 10: the 100 of area east of it lie 0.5 above on
    // average, the 200 west of it 0.5 below.
    EXPECT_NEAR(oSurface.SumVolumeAboveBelow(101.0).dAbove, 50.0, 1e-9);
    EXPECT_NEAR(oSurface.SumVolumeAboveBelow(101.0).dBelow, -100.0, 1e-9);
    EXPECT_EQ(oSurface.FindNode(oNodes[6]), NO_INDEX);
    // Both nodes are still in the mesh, but the line from (20, 10) to (10, 20) crosses the bay,
    // where no triangles are left.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertConstraintByPosition(oNodes[2], oNodes[4]); }), EK_InvalidConstraint);
}

TEST(Triangulation, StandsOnAllPiecesOfARingThatTouchesItself)
{
    // Two triangles that meet at (10, 5), each with a base and a height of 10 and so 50 in area.
    // The ring names that position twice, while the mesh holds one node there.
    const NodesT oRing = Flat({{0, 0}, {10, 5}, {20, 0}, {20, 10}, {10, 5}, {0, 10}});
    ConstrainedC oSurface{DelaunayC(oRing)};
    oSurface.InsertBoundary(oRing);
    EXPECT_NEAR(oSurface.GetTotalArea2D(), 100.0, 1e-9);
    EXPECT_NEAR(oSurface.GetStockpileVolume(), 0.0, 1e-9);
}

TEST(Triangulation, GivesASquareTheDiagonalAwayFromItsGreatestCornerUntilAConstraintSwapsIt)
{
    const auto oSquare = std::span(PYRAMID).first(4);
    ConstrainedC oSurface{DelaunayC(oSquare)};
    // Joins opposite corners: 1 asks for (10, 0) to (0, 10), the diagonal that the tie rule
    // chooses.
    const auto FindDiagonal = [&](int nFrom) {
        return oSurface.GetMesh().FindEdge(oSurface.FindNode(oSquare[nFrom]), oSurface.FindNode(oSquare[nFrom + 2]));
    };
    EXPECT_TRUE(FindDiagonal(1));
    oSurface.InsertConstraintByPosition(oSquare[0], oSquare[2]);
    EXPECT_FALSE(FindDiagonal(1));

    // The apex falls on the constrained diagonal and becomes node 4; both halves have to keep the
    // mark.
    oSurface.InsertNodes(std::span(PYRAMID).last(1));
    EXPECT_TRUE(oSurface.GetMesh().IsConstrained(*oSurface.GetMesh().FindEdge(4, oSurface.FindNode(oSquare[0]))));
    EXPECT_TRUE(oSurface.GetMesh().IsConstrained(*oSurface.GetMesh().FindEdge(4, oSurface.FindNode(oSquare[2]))));
    // The marked diagonal encloses no area and the outline carries no marks, so trimming takes
    // away the five nodes and leaves the surface empty.
    EXPECT_EQ(oSurface.TrimToConstraints().size(), 5u);
    EXPECT_TRUE(oSurface.IsEmpty());
}

TEST(Triangulation, SurvivesNearlyDegenerateInput)
{
    // Nearly a rectangle: the sides (0.334, 0.255) and (-3.792, 4.967) have a dot product of just
    // 0.000057, so the four corners lie almost on one circle.
    ExpectSoundTriangulation(Flat({{2.518, -2.562}, {2.852, -2.307}, {-0.940, 2.660}, {-1.274, 2.405}}));
    // Three of the first five nodes miss the line through (0, 0) and (11, 3) by less than a step:
    // 3.667 is 0.00033 too far east, which is about 0.00009 across the line.
    ExpectSoundTriangulation(Flat({{0, 0}, {3.667, 1}, {7.333, 2}, {11, 3}, {14.667, 4}, {0, 27}}));
    ExpectSoundTriangulation(Flat({{0, 0}, {4.667, 3.667}, {9.333, 7.333}, {14, 11}, {8, 28}}));
    // (5, 0) comes three times, so two nodes have to turn up as duplicates.
    ExpectSoundTriangulation(Flat({{0, 9}, {5, 0}, {9, 9}, {5, 0}, {2, 7}, {5, 0}, {-3, 2}, {7, 4}}));
    // The last angle is 39 * 0.17 = 6.63, a little over a full turn, so the grid is tried in all
    // quadrants.
    for (int nTurn = 0; nTurn < 40; ++nTurn) {
        SCOPED_TRACE(nTurn);
        ExpectSoundTriangulation(MakeGrid(20, 0.17 * nTurn), MakeNotchedRing(20, 0.17 * nTurn));
    }
}

TEST(Triangulation, CutsRandomPointsToRandomStars)
{
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oCoordinate(-100.0, 100.0);
    for (int nRound = 0; nRound < 20; ++nRound) {
        NodesT oRing;
        // 31 rays, 0.2 apart, end at 6.0 and so short of a full turn of 6.28. The angle grows all
        // the way round, and the ring cannot cross itself however much the radii, from 1 to 101,
        // jump.
        for (int nRay = 0; nRay < 31; ++nRay) {
            const double dRadius = 1.0 + std::fabs(oCoordinate(oRandom));
            oRing.emplace_back(dRadius * std::cos(0.2 * nRay), dRadius * std::sin(0.2 * nRay), 0.0);
        }
        // The ring's corners have to be nodes as well, so the random nodes are added to a copy of
        // the ring.
        NodesT oNodes = oRing;
        while (oNodes.size() < 1000)
            oNodes.emplace_back(oCoordinate(oRandom), oCoordinate(oRandom), 0.0);
        ExpectSoundTriangulation(oNodes, oRing);
    }
}

TEST(Triangulation, CutsALargeTurnedGrid)
{
    // 316 * 316 makes 99,856 nodes, with the notch at column 158, row 63.
    ExpectSoundTriangulation(MakeGrid(316, 0.3), MakeNotchedRing(316, 0.3));
}

TEST(Triangulation, GivesTheSameTrianglesInAnyOrder)
{
    std::mt19937 oRandom(11);
    std::uniform_real_distribution<double> oCoordinate(0.0, 200.0);
    NodesT oScattered;
    while (oScattered.size() < 2000)
        oScattered.emplace_back(Round(oCoordinate(oRandom), 0.001), Round(oCoordinate(oRandom), 0.001), 100.0);
    // Nodes on the outline's sides and on a line through the middle.
    NodesT oInRows;
    for (int nStep = 0; nStep <= 10; ++nStep) {
        for (const auto& [dX, dY] : {std::pair(nStep, 0), {10, nStep}, {nStep, 10}, {0, nStep}, {nStep, 0.5 * nStep}})
            oInRows.emplace_back(dX, dY, 100.0 + nStep);
    }
    NodesT oCircles = MakeCircle(5525, 0.01, 0.0);
    const NodesT oOtherCircle = MakeCircle(1105, 0.01, 1.5);
    oCircles.insert(oCircles.end(), oOtherCircle.begin(), oOtherCircle.end());

    const struct {
        const char* szName;
        NodesT oNodes;
    } CASES[] = {
        {"grid", MakeGrid(30, 0.0)},
        {"turned grid", MakeGrid(25, 0.17)},
        {"turned grid", MakeGrid(25, 0.85)},
        {"scattered", oScattered},
        {"in rows", oInRows},
        {"on circles", oCircles},
        {"road", ReadRoadSurface()},
    };
    for (const auto& [szName, oNodes] : CASES) {
        SCOPED_TRACE(szName);
        // Also stops the road case if its file yielded no nodes.
        ASSERT_GT(oNodes.size(), 40u);
        ExpectSoundTriangulation(oNodes);
        const TriangleSetT oExpected = GetTriangleSet(DelaunayC(oNodes));
        NodesT oShuffled = oNodes;
        std::ranges::reverse(oShuffled);
        // Equality is possible because the tie rule settles nodes on one circle by position.
        // Without it a grid cell could be split either way, depending on the order of the input.
        EXPECT_EQ(GetTriangleSet(DelaunayC(oShuffled)), oExpected);
        for (int nShuffle = 0; nShuffle < 2; ++nShuffle) {
            std::ranges::shuffle(oShuffled, oRandom);
            EXPECT_EQ(GetTriangleSet(DelaunayC(oShuffled)), oExpected);
        }

        // The same nodes put into a triangulation of the hull and some others.
        NodesT oInParts;
        // InsertNodes refuses a node outside the outline, so the hull has to be in the first
        // batch. Its nodes come again among the shuffled ones and must not change the result.
        for (const std::uint32_t ulHull : ComputeConvexHull(oNodes).oHull)
            oInParts.push_back(oNodes[ulHull]);
        const std::size_t ulFirst = oInParts.size() + oNodes.size() / 3;
        oInParts.insert(oInParts.end(), oShuffled.begin(), oShuffled.end());
        // The spans are taken after the last insert into oInParts, because a growing vector may
        // move its nodes.
        DelaunayC oGrown{std::span(oInParts).first(ulFirst)};
        oGrown.InsertNodes(std::span(oInParts).subspan(ulFirst));
        EXPECT_EQ(GetTriangleSet(oGrown), oExpected);
    }
}

TEST(Triangulation, CutsEveryCellOfAGridAwayFromItsGreatestCorner)
{
    constexpr int SIZE = 40;
    NodesT oNodes;
    TriangleSetT oExpected;
    // Positions in steps, 10,000 to the unit, to match what GetTriangleSet returns.
    const auto At = [](int nColumn, int nRow) { return std::pair(1e4 * nColumn, 1e4 * (nRow + 7)); };
    for (int nColumn = 0; nColumn < SIZE; ++nColumn) {
        for (int nRow = 0; nRow < SIZE; ++nRow) {
            oNodes.emplace_back(nColumn, nRow + 7, 100.0);
            if (nColumn + 1 < SIZE && nRow + 1 < SIZE) {
                // The cell's corner at the next column and next row is the greatest, so the
                // diagonal joins the two corners beside it. Corners are written least first, by x
                // and then y, as in the sorted set.
                oExpected.push_back({At(nColumn, nRow), At(nColumn, nRow + 1), At(nColumn + 1, nRow)});
                oExpected.push_back({At(nColumn, nRow + 1), At(nColumn + 1, nRow), At(nColumn + 1, nRow + 1)});
            }
        }
    }
    std::ranges::sort(oExpected);
    EXPECT_EQ(GetTriangleSet(DelaunayC(oNodes)), oExpected);
}

TEST(Triangulation, KeepsTheFirstOfTheNodesAtAPosition)
{
    NodesT oNodes = MakeGrid(12, 0.3);
    // Copies of nodes 0 and 17 go in at index 5. That is behind node 0, whose position keeps the
    // height 100, but ahead of node 17, so in the first round that position takes the copy's 2.0.
    const NodesT oCopies{{oNodes[0].GetX(), oNodes[0].GetY(), 1.0},
                         {oNodes[17].GetX(), oNodes[17].GetY(), 2.0},
                         {oNodes[17].GetX(), oNodes[17].GetY(), 3.0}};
    oNodes.insert(oNodes.begin() + 5, oCopies.begin(), oCopies.end());
    std::mt19937 oRandom(3);
    for (int nShuffle = 0; nShuffle < 4; ++nShuffle) {
        NodesT oDuplicates;
        const DelaunayC oDelaunay(oNodes, &oDuplicates);
        EXPECT_EQ(oDelaunay.GetNumberOfNodes(), 144u);
        ASSERT_EQ(oDuplicates.size(), 3u);
        // Each position keeps the height of the first node there.
        for (const NodeC& oNode : oDelaunay.GetNodes()) {
            // Equality ignores the height, so the search finds the first node at this position in
            // input order, whatever height it has.
            const auto itFirst = std::ranges::find(oNodes, oNode);
            EXPECT_EQ(oNode.GetZ(), itFirst->GetZ());
            EXPECT_EQ(std::ranges::count_if(oDuplicates, [&](const NodeC& oDuplicate) { return oDuplicate == oNode; }),
                      std::ranges::count(oNodes, oNode) - 1);
        }
        // Shuffled after the checks, so that the first round sees the order built above.
        std::ranges::shuffle(oNodes, oRandom);
    }
}

TEST(Triangulation, RefusesWhatCannotBeDone)
{
    // No nodes at all, two distinct positions, an exact line, and three nodes of which the middle
    // one leaves the line by just half a step.
    for (const NodesT& oNodes : {Flat({}), Flat({{0, 0}, {1, 1}, {0, 0}}), Flat({{0, 0}, {1, 1}, {2, 2}, {3, 3}}),
                                 Flat({{0, 0}, {10, 0.0001}, {20, 0.0001}})})
        EXPECT_EQ(GetErrorKind([&] { DelaunayC{oNodes}; }), 20009);

    DelaunayC oDelaunay{std::span(PYRAMID).first(4)};
    ConstrainedC oSurface(oDelaunay);
    EXPECT_EQ(GetErrorKind([&] { oDelaunay.InsertConstraint(0, 1); }), 20001);
    EXPECT_EQ(GetErrorKind([&] { oDelaunay.Copy(oSurface); }), 20006);
    EXPECT_EQ(GetErrorKind([&] { ConstrainedC().InsertNodes(PYRAMID); }), 20007);
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertNodes(Flat({{11, 5}})); }), 20008);
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertConstraint(1, 1); }), 20003);
    // The ring includes the apex, which is not a node of this surface.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertBoundary(PYRAMID); }), 20002);
    // One position twice, at two heights: no constraint, rather than two nodes that are the same.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertConstraintByPosition(NodeC(10, 10, 3), PYRAMID[2]); }), 20002);
    // The corner (10, 0) comes twice in a row, which would give the ring a side without length.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertBoundary(Flat({{0, 0}, {10, 0}, {10, 0}, {0, 10}})); }), 20002);
    // The sides from (0, 0) to (10, 10) and from (10, 0) to (0, 10) cross each other.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertBoundary(Flat({{0, 0}, {10, 10}, {10, 0}, {0, 10}})); }), 20000);
}

TEST(Triangulation, ReportsItsProgress)
{
    struct RecorderC : EventHandlerI {
        void Notify(Event eEvent) override { oEvents.push_back(eEvent); }
        std::vector<unsigned> oEvents;
    } oRecorder;
    // The receiver given to the temporary DelaunayC is still notified by the surface made from it,
    // so it has to live as long as that surface is used.
    ConstrainedC oSurface{DelaunayC(PYRAMID, nullptr, &oRecorder)};
    oSurface.InsertBoundary(std::span(PYRAMID).first(3));
    // The five 1s match the five nodes and the three 17s the three sides of the ring; the other
    // numbers come once.
    EXPECT_EQ(oRecorder.oEvents, (std::vector<unsigned>{0, 1, 1, 1, 1, 1, 3, 17, 17, 17, 18, 19}));
}

/// Nodes of a small site far from the origin, at offsets from one corner.
NodesT OnSite(std::initializer_list<std::array<double, 3>> oOffsets)
{
    NodesT oNodes;
    for (const auto& [dEast, dNorth, dHeight] : oOffsets)
        oNodes.emplace_back(512345.6789 + dEast, 5401234.5678 + dNorth, 231.4567 + dHeight);
    return oNodes;
}

/// The sides of a mesh that carry a mark, each once, as the positions of their ends in steps, least first.
std::vector<std::array<std::pair<double, double>, 2>> GetConstrainedSides(const TriangulationC& oTriangulation)
{
    std::vector<std::array<std::pair<double, double>, 2>> oSides;
    const MeshC& oMesh = oTriangulation.GetMesh();
    for (IndexT ulTrig = 0; ulTrig < oTriangulation.GetNumberOfTrigs(); ++ulTrig) {
        for (int nSide = 0; nSide < 3; ++nSide) {
            const EdgeC oEdge{ulTrig, nSide};
            const NodeC& oStart = oTriangulation.GetNodes()[oMesh.GetStart(oEdge)];
            const NodeC& oEnd = oTriangulation.GetNodes()[oMesh.GetEnd(oEdge)];
            // An inner side is seen from both its triangles, in opposite directions; keeping the
            // one that starts at the lesser node leaves it once. An outline side is seen from one
            // triangle and is kept in either direction.
            if (!oMesh.IsConstrained(oEdge) || (!oMesh.IsOnOutline(oEdge) && oEnd < oStart))
                continue;
            std::array<std::pair<double, double>, 2> oEnds{std::pair(oStart.GetStepsX(), oStart.GetStepsY()),
                                                           std::pair(oEnd.GetStepsX(), oEnd.GetStepsY())};
            std::ranges::sort(oEnds);
            oSides.push_back(oEnds);
        }
    }
    std::ranges::sort(oSides);
    return oSides;
}

// Gives a side the form that GetConstrainedSides returns, so it does not matter which end a test
// names first.
std::array<std::pair<double, double>, 2> Side(const NodeC& oA, const NodeC& oB)
{
    std::array<std::pair<double, double>, 2> oEnds{std::pair(oA.GetStepsX(), oA.GetStepsY()),
                                                   std::pair(oB.GetStepsX(), oB.GetStepsY())};
    std::ranges::sort(oEnds);
    return oEnds;
}

// A ring of six round a line of three: A (0), M (1) and B (2) lie exactly on one line, M half way; C and D (3, 4) lie
// either side of A-M, E and F (5, 6) either side of M-B, and G, H (7, 8) close the outline.
const NodesT LINE_SITE = OnSite({{0.0, 0.0, 0.0},
                                 {7.3, 2.9, 1.1},
                                 {14.6, 5.8, -0.7},
                                 {3.5, 3.1, 0.4},
                                 {3.9, 0.3, 0.2},
                                 {10.8, 5.9, 0.9},
                                 {11.2, 3.0, 0.3},
                                 {-2.9, 8.7, 1.7},
                                 {17.4, -3.1, 2.3}});

TEST(Constraint, ThroughANodeOnItsLineIsTwoMarkedSidesAndStaysDelaunayBesideThem)
{
    ConstrainedC oSurface{DelaunayC(LINE_SITE)};
    // A reference to the live mesh, so the searches below see the surface as it is after each
    // change.
    const MeshC& oMesh = oSurface.GetMesh();
    const IndexT ulA = oSurface.FindNode(LINE_SITE[0]), ulM = oSurface.FindNode(LINE_SITE[1]);
    const IndexT ulB = oSurface.FindNode(LINE_SITE[2]);
    // C-D crosses A-M and E-F crosses M-B, so neither piece is a side before the constraint.
    ASSERT_FALSE(oMesh.FindEdge(ulA, ulM));
    ASSERT_FALSE(oMesh.FindEdge(ulM, ulB));

    // The constraint is named from B to A, without M. The node on the way divides it, so two
    // marked sides have to appear and none from A straight to B.
    oSurface.InsertConstraintByPosition(LINE_SITE[2], LINE_SITE[0]);
    EXPECT_EQ(GetConstrainedSides(oSurface),
              (std::vector{Side(LINE_SITE[0], LINE_SITE[1]), Side(LINE_SITE[1], LINE_SITE[2])}));
    EXPECT_FALSE(oMesh.FindEdge(ulA, ulB));
    EXPECT_EQ(oSurface.GetNumberOfNodes(), 9u);
    NodesT oHull;
    for (const IndexT ulNode : ComputeConvexHull(LINE_SITE).oHull)
        oHull.push_back(LINE_SITE[ulNode]);
    // FindFlaw exempts the marked sides from the circle rule, so this requires that the sides
    // around them were restored to Delaunay.
    ExpectSound(oSurface, oHull);

    // Once more changes nothing; a side that crosses it is refused and leaves its marks.
    const TriangleSetT oBefore = GetTriangleSet(oSurface);
    oSurface.InsertConstraint(ulA, ulM);
    EXPECT_EQ(GetTriangleSet(oSurface), oBefore);
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertConstraintByPosition(LINE_SITE[5], LINE_SITE[6]); }),
              EK_CrossesConstraint);
    EXPECT_EQ(GetConstrainedSides(oSurface).size(), 2u);
    // C and D lie either side of its first piece.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertConstraintByPosition(LINE_SITE[3], LINE_SITE[4]); }),
              EK_CrossesConstraint);
}

TEST(Constraint, MarksFollowTheirSidesWhenANodeSplitsATriangleOrAMarkedSide)
{
    // A triangle whose three sides are all constrained loses nothing when trimmed.
    const NodesT oCorners = OnSite({{0.0, 0.0, 0.0}, {23.7, 4.1, 2.2}, {6.2, 19.3, -1.4}});
    ConstrainedC oSurface{DelaunayC(oCorners)};
    EXPECT_TRUE(oSurface.InsertBoundary(oCorners).empty());
    ASSERT_EQ(oSurface.GetNumberOfTrigs(), 1u);
    const auto aOutline =
        std::vector{Side(oCorners[0], oCorners[1]), Side(oCorners[0], oCorners[2]), Side(oCorners[1], oCorners[2])};

    // Inside: the three new sides are free, the outline keeps its marks.
    const NodesT oInside = OnSite({{9.9, 7.8, 3.3}});
    oSurface.InsertNodes(oInside);
    EXPECT_EQ(oSurface.GetNumberOfTrigs(), 3u);
    auto aExpected = aOutline;
    // GetConstrainedSides returns its list sorted by position, which need not be the order in
    // which the corners were named.
    std::ranges::sort(aExpected);
    EXPECT_EQ(GetConstrainedSides(oSurface), aExpected);

    // On the side from the first corner to the second, exactly half way: both halves are marked.
    const NodesT oOnSide = OnSite({{11.85, 2.05, 0.5}});
    oSurface.InsertNodes(oOnSide);
    // A side on the outline has one triangle beside it, which becomes two: 3 + 1 = 4.
    EXPECT_EQ(oSurface.GetNumberOfTrigs(), 4u);
    aExpected = {Side(oCorners[0], oOnSide[0]), Side(oOnSide[0], oCorners[1]), Side(oCorners[0], oCorners[2]),
                 Side(oCorners[1], oCorners[2])};
    std::ranges::sort(aExpected);
    EXPECT_EQ(GetConstrainedSides(oSurface), aExpected);
    // The marks still form a closed ring, so there is nothing to trim. Had one half lost its mark,
    // the ring would be open here.
    EXPECT_TRUE(oSurface.TrimToConstraints().empty());
    EXPECT_NEAR(oSurface.GetTotalArea2D(), GetPolygonArea(oCorners), 1e-6);
}

TEST(Location, FindsANodeASideOrATriangleAndNothingOutside)
{
    const DelaunayC oSite(LINE_SITE);
    const MeshC& oMesh = oSite.GetMesh();
    const IndexT ulB = oSite.FindNode(LINE_SITE[2]);
    // The three ways of walking have to agree on every probe.
    for (const LocationMethod eMethod : {LM_RecursiveWalk, LM_Walk, LM_CentroidWalk}) {
        SCOPED_TRACE(eMethod);
        // The node itself at another height.
        const NodeC oAtB(LINE_SITE[2].GetX(), LINE_SITE[2].GetY(), 0.0);
        const LocationC oOnNode = oSite.Locate(oAtB, NO_INDEX, eMethod);
        EXPECT_EQ(oOnNode.eKind, LocationC::LK_OnNode);
        // For a node, the returned edge is the side opposite it, so the node is found as the apex.
        EXPECT_EQ(oMesh.GetApex(oOnNode.oEdge), ulB);
        EXPECT_EQ(oSite.FindNode(oAtB), ulB);

        // Half way along the outline side from H to B, a step inside it and a step beyond it.
        const NodesT oProbes = OnSite({{16.0, 1.35, 0.0}, {16.0, 1.3499, 0.0}, {16.0, 1.3501, 0.0}});
        const LocationC oOnSide = oSite.Locate(oProbes[0], NO_INDEX, eMethod);
        ASSERT_EQ(oOnSide.eKind, LocationC::LK_OnEdge);
        EXPECT_TRUE(oMesh.IsOnOutline(oOnSide.oEdge));
        EXPECT_EQ(Side(oMesh.GetNodes()[oMesh.GetStart(oOnSide.oEdge)], oMesh.GetNodes()[oMesh.GetEnd(oOnSide.oEdge)]),
                  Side(LINE_SITE[8], LINE_SITE[2]));
        EXPECT_EQ(oSite.Locate(oProbes[1], NO_INDEX, eMethod).eKind, LocationC::LK_InTrig);
        EXPECT_EQ(oSite.Locate(oProbes[2], NO_INDEX, eMethod).eKind, LocationC::LK_Outside);
        EXPECT_EQ(oSite.FindNode(oProbes[0]), NO_INDEX);
    }
    EXPECT_EQ(GetErrorKind([&] { oSite.Locate(LINE_SITE[0], NO_INDEX, LM_Reserved); }), EK_NotImplemented);
    // A number outside the listed methods counts as an internal error, whereas LM_Reserved is a
    // known method that is not implemented.
    EXPECT_EQ(GetErrorKind([&] { oSite.Locate(LINE_SITE[0], NO_INDEX, static_cast<LocationMethod>(5)); }), EK_Internal);
}

TEST(Location, OfAStartTriangleThatMissesFailsAndEmptiesTheTriangulationItWasToGrow)
{
    // Outside the hull: refused, and nothing changed.
    ConstrainedC oSurface{DelaunayC(LINE_SITE)};
    const TriangleSetT oBefore = GetTriangleSet(oSurface);
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertNodes(OnSite({{30.0, 1.0, 0.0}})); }), EK_NodeOutside);
    EXPECT_EQ(GetTriangleSet(oSurface), oBefore);

    // Each node in turn; the start triangle is the newest, which holds the first but not the second.
    const IndexT ulNewest = oSurface.GetNumberOfTrigs() - 1;
    const TriangleC oNewest = oSurface.GetMesh().GetTriangle(oSurface.GetTrigs()[ulNewest]);
    const auto& [oN1, oN2, oN3] = oNewest.GetNodes();
    // The mean of the corners lies inside the triangle; the assertion below makes sure that
    // rounding to a step has not moved it out.
    const NodeC oInNewest((oN1.GetX() + oN2.GetX() + oN3.GetX()) / 3, (oN1.GetY() + oN2.GetY() + oN3.GetY()) / 3, 0.0);
    ASSERT_EQ(oNewest.Classify(oInNewest), TriangleC::TP_Inside);
    // Without a start triangle, LM_StartTrig takes the newest one.
    EXPECT_EQ(oSurface.Locate(oInNewest, NO_INDEX, LM_StartTrig).eKind, LocationC::LK_InTrig);
    EXPECT_EQ(GetErrorKind([&] { oSurface.Locate(LINE_SITE[7], ulNewest, LM_StartTrig); }), EK_Internal);
    // The same miss during an insertion costs the content: unlike the refused node outside the
    // hull, it leaves the triangulation empty, so a caller cannot go on with the old mesh.
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertNodes(NodesT{LINE_SITE[7]}, nullptr, LM_StartTrig); }), EK_Internal);
    EXPECT_TRUE(oSurface.IsEmpty());
    EXPECT_EQ(oSurface.GetNumberOfTrigs(), 0u);
}

TEST(Copy, HasTheSameTrianglesWithoutMarksAndTakesTheProgressReceiver)
{
    struct RecorderC : EventHandlerI {
        void Notify(Event eEvent) override { oEvents.push_back(eEvent); }
        std::vector<unsigned> oEvents;
    } oRecorder;
    // A, H, B and G are the hull itself, so the cut removes no node and marks the four sides of
    // the outline.
    const NodesT oRing{LINE_SITE[0], LINE_SITE[8], LINE_SITE[2], LINE_SITE[7]};
    ConstrainedC oCut{DelaunayC(LINE_SITE, nullptr, &oRecorder)};
    EXPECT_EQ(oCut.InsertBoundary(oRing).size(), 0u);
    ASSERT_EQ(GetConstrainedSides(oCut).size(), 4u);
    const double dArea = oCut.GetTotalArea2D();

    // Into a triangulation that held something else.
    ConstrainedC oCopy{DelaunayC(PYRAMID)};
    // Replaces the pyramid. The triangles come across, the marks do not.
    oCopy.Copy(oCut);
    EXPECT_EQ(GetTriangleSet(oCopy), GetTriangleSet(oCut));
    EXPECT_EQ(oCopy.GetNumberOfNodes(), oCut.GetNumberOfNodes());
    EXPECT_TRUE(GetConstrainedSides(oCopy).empty());
    EXPECT_NEAR(oCopy.GetTotalArea2D(), dArea, 1e-9);
    // Sound even without the marks, because they lay on the outline, where the circle rule does
    // not apply.
    ExpectSound(oCopy, oRing);

    oRecorder.oEvents.clear();
    oCopy.InsertNodes(OnSite({{6.1, 4.4, 0.0}}));
    // The receiver came with the copied triangulation, although oCopy was built without one: a 1
    // for the single node, then a 3.
    EXPECT_EQ(oRecorder.oEvents, (std::vector<unsigned>{1, 3}));
    // The original has not changed with it.
    EXPECT_EQ(oCut.GetNumberOfNodes() + 1, oCopy.GetNumberOfNodes());
    // Refused although oCopy took over no marks, so a ConstrainedC cannot be turned back into a
    // DelaunayC this way.
    EXPECT_EQ(GetErrorKind([&] { DelaunayC(PYRAMID).Copy(oCopy); }), EK_NotDelaunay);
    DelaunayC oDelaunay(PYRAMID);
    oDelaunay.Copy(DelaunayC(LINE_SITE));
    EXPECT_EQ(GetTriangleSet(oDelaunay), GetTriangleSet(DelaunayC(LINE_SITE)));
}

TEST(Outline, RunsCounterClockwiseFromTheFirstTriangleAndFollowsACut)
{
    // The lowest corner is the pivot; the first triangle is (pivot, third, second) of the clockwise hull, and the
    // outline starts at the end of its first side.
    const NodesT oCorners = OnSite({{9.5679, -0.0001, 0.0}, {0.0, 11.2345, 0.0}, {14.0679, 20.2399, 0.0}});
    const DelaunayC oTriangle(oCorners);
    EXPECT_EQ(oTriangle.GetBoundaryNodes(), (NodesT{oCorners[2], oCorners[1], oCorners[0]}));

    // After a concave cut the outline is the ring, still counter-clockwise, and a node in the bay is outside.
    const NodesT oNotched = Flat({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}, {18, 18}}, 0.1);
    ConstrainedC oSurface{DelaunayC(oNotched)};
    oSurface.InsertBoundary(std::span(oNotched).first(6));
    const NodesT oOutline = oSurface.GetBoundaryNodes();
    ASSERT_EQ(oOutline.size(), 6u);
    // The test does not fix where the outline starts; it looks up the first node and compares
    // round the ring from there, modulo 6. The start may not be node 6, which was cut away with
    // the bay.
    const auto itStart = std::ranges::find(oNotched, oOutline.front());
    ASSERT_NE(itStart, oNotched.begin() + 6);
    for (std::size_t ulAt = 0; ulAt < 6; ++ulAt)
        EXPECT_TRUE(oOutline[ulAt] == oNotched[(itStart - oNotched.begin() + ulAt) % 6]) << ulAt;
    EXPECT_EQ(GetErrorKind([&] { oSurface.InsertNodes(Flat({{15, 15}})); }), EK_NodeOutside);
    // This node lies exactly on the line from (20, 0) to (10, 10) and within half a step of the
    // one from (0, 0) to (20, 10), both of which run inside the L.
    oSurface.InsertNodes(Flat({{13.3333, 6.6667}}));
    EXPECT_EQ(oSurface.GetNumberOfNodes(), 7u);
    EXPECT_NEAR(oSurface.GetTotalArea2D(), 300.0, 1e-9);
}

TEST(Dxf, HasOneScaledFaceForEachTriangle)
{
    // Collects the text that WriteDxf passes on. Append adds to the end, so the string is cleared
    // before the second drawing.
    std::string strFile;
    const auto Append = [&](std::string_view strText) { strFile += strText; };
    WriteDxf(DelaunayC(PYRAMID), Append);
    // A face takes 28 lines: two for its type, two for its layer and 24 for twelve coordinates.
    // Four faces make 112, which leaves 36 for the rest of the file.
    EXPECT_EQ(std::ranges::count(strFile, '\n'), 148);

    strFile.clear();
    // The first factor applies to x, y and z, the second to x and the third to y: (2, 1, 1)
    // becomes (-4, 2, 2).
    WriteDxf(DelaunayC(NodesT{{1, 1, 0.25}, {2, 1, 1}, {1, 3, 2}}), Append, {2.0, -1.0, 1.0});
    EXPECT_TRUE(strFile.starts_with("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"));
    // A 3DFACE has four corners, so a triangle repeats its third one under the codes 13, 23 and
    // 33.
    EXPECT_TRUE(strFile.ends_with("ENTITIES\n  0\n3DFACE\n  8\nTriangulation\n"
                                  " 10\n-4.000000\n 20\n2.000000\n 30\n2.000000\n"
                                  " 11\n-2.000000\n 21\n6.000000\n 31\n4.000000\n"
                                  " 12\n-2.000000\n 22\n2.000000\n 32\n0.500000\n"
                                  " 13\n-2.000000\n 23\n2.000000\n 33\n0.500000\n  0\nENDSEC\n  0\nEOF\n"))
        << strFile;
}

} // namespace
} // namespace TRI
