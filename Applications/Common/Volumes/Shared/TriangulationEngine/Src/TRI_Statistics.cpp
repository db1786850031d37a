/*
 * Fills a StatisticsC with figures about a mesh, one requested group at a time. Compute walks the
 * GROUPS table and calls the function of a requested group that is not available yet, then marks
 * it as done. Those functions read only the mesh and write their own fields, so their order does
 * not matter. Most of them feed values into a TallyC, which yields sum and range, and use
 * TallyTriangles or ForEachEdge to walk the mesh.
 */
#include "TRI_Statistics.hpp"

#include "TRI_Mesh.hpp"

#include <algorithm>
#include <limits>

namespace TRI {

namespace {

// Running maximum, minimum, sum and count. The infinite starting values let the first value added
// replace both limits.
class TallyC {
public:
    void Add(double dValue)
    {
        m_dMax = std::max(m_dMax, dValue);
        m_dMin = std::min(m_dMin, dValue);
        m_dSum += dValue;
        m_dCount += 1.0;
    }
    double GetSum() const { return m_dSum; }
    // The order is maximum, mean, minimum. At least one value must have been added, as the mean
    // divides by the count; Compute guarantees this by leaving an empty mesh alone.
    RangeC GetRange() const { return {m_dMax, m_dSum / m_dCount, m_dMin}; }

private:
    double m_dMax = -std::numeric_limits<double>::infinity();
    double m_dMin = std::numeric_limits<double>::infinity();
    double m_dSum = 0.0;
    double m_dCount = 0.0;
};

template <class MeasureT>
TallyC TallyTriangles(const MeshC& oMesh, MeasureT Measure)
{
    TallyC oTally;
    for (const TrigC& oTrig : oMesh.GetTrigs())
        oTally.Add(Measure(oMesh.GetTriangle(oTrig)));
    return oTally;
}

/// Visits every edge once, with its two node indexes and whether it is on the outline.
template <class VisitT>
void ForEachEdge(const MeshC& oMesh, VisitT Visit)
{
    for (IndexT ulTrig = 0; ulTrig < oMesh.GetTrigs().size(); ++ulTrig) {
        for (int nSide = 0; nSide < 3; ++nSide) {
            const EdgeC oEdge{ulTrig, nSide};
            // An inner edge is met from both of its triangles and is reported by the one with the
            // lower index; an outline edge is met once. With triangles 3 and 7 sharing an edge,
            // only 3 reports it.
            if (oMesh.IsOnOutline(oEdge) || oMesh.GetNeighbour(oEdge) > ulTrig)
                Visit(oMesh.GetStart(oEdge), oMesh.GetEnd(oEdge), oMesh.IsOnOutline(oEdge));
        }
    }
}

void ComputeAngles(const MeshC& oMesh, StatisticsC& oStats)
{
    TallyC oLargest2D, oSmallest2D, oLargest3D, oSmallest3D;
    for (const TrigC& oTrig : oMesh.GetTrigs()) {
        const TriangleC oTriangle = oMesh.GetTriangle(oTrig);
        // For a whole range, minmax returns copies of the values, so the temporary array of angles
        // may go.
        const auto oPlan = std::ranges::minmax(oTriangle.Angles2D());
        const auto oSpace = std::ranges::minmax(oTriangle.Angles3D());
        oLargest2D.Add(oPlan.max);
        oSmallest2D.Add(oPlan.min);
        oLargest3D.Add(oSpace.max);
        oSmallest3D.Add(oSpace.min);
    }
    // These ranges run over one angle per triangle: the mean here is the average of the largest
    // angles, not of all angles. Angles are in radians.
    oStats.oLargestAngle2D = oLargest2D.GetRange();
    oStats.oSmallestAngle2D = oSmallest2D.GetRange();
    oStats.oLargestAngle3D = oLargest3D.GetRange();
    oStats.oSmallestAngle3D = oSmallest3D.GetRange();
}

void ComputeAreas(const MeshC& oMesh, StatisticsC& oStats)
{
    const TallyC oPlan = TallyTriangles(oMesh, [](const TriangleC& oTriangle) { return oTriangle.Area2D(); });
    const TallyC oSpace = TallyTriangles(oMesh, [](const TriangleC& oTriangle) { return oTriangle.Area3D(); });
    oStats.dTotalArea2D = oPlan.GetSum();
    oStats.dTotalArea3D = oSpace.GetSum();
    oStats.oArea2D = oPlan.GetRange();
    oStats.oArea3D = oSpace.GetRange();
}

void ComputeCounts(const MeshC& oMesh, StatisticsC& oStats)
{
    std::vector<bool> oOnOutline(oMesh.GetNodes().size());
    ForEachEdge(oMesh, [&](IndexT ulStart, IndexT, bool bOutline) {
        ++(bOutline ? oStats.ulOutlineEdges : oStats.ulInnerEdges);
        // Marking the start is enough, because outlines are closed and a node on one is the start
        // of some outline edge.
        if (bOutline)
            oOnOutline[ulStart] = true;
    });
    oStats.ulEdges = oStats.ulOutlineEdges + oStats.ulInnerEdges;
    oStats.ulTrigs = static_cast<std::uint32_t>(oMesh.GetTrigs().size());
    oStats.ulNodes = static_cast<std::uint32_t>(oMesh.GetNodes().size());
    oStats.ulOutlineNodes = static_cast<std::uint32_t>(std::count(oOnOutline.begin(), oOnOutline.end(), true));
    oStats.ulInnerNodes = oStats.ulNodes - oStats.ulOutlineNodes;
}

void ComputeLengths(const MeshC& oMesh, StatisticsC& oStats)
{
    TallyC oPlan, oSpace;
    std::vector<double> adPlan;
    ForEachEdge(oMesh, [&](IndexT ulStart, IndexT ulEnd, bool bOutline) {
        const double dPlan = Distance2D(oMesh.GetNodes()[ulStart], oMesh.GetNodes()[ulEnd]);
        const double dSpace = Distance3D(oMesh.GetNodes()[ulStart], oMesh.GetNodes()[ulEnd]);
        oPlan.Add(dPlan);
        adPlan.push_back(dPlan);
        oSpace.Add(dSpace);
        if (bOutline) {
            // The perimeters are added up directly in the result, as are the edge counts in
            // ComputeCounts. This relies on a group being computed once per StatisticsC; a second
            // run would double them.
            oStats.dPerimeter2D += dPlan;
            oStats.dPerimeter3D += dSpace;
        }
    });
    oStats.oSide2D = oPlan.GetRange();
    oStats.oSide3D = oSpace.GetRange();
    if (!adPlan.empty()) {
        // Partial sorting puts the middle value in place without ordering the rest. For an even
        // count it is the upper of the two middle values: 1, 2, 3, 4 give 3.
        const auto itMiddle = adPlan.begin() + static_cast<std::ptrdiff_t>(adPlan.size() / 2);
        std::nth_element(adPlan.begin(), itMiddle, adPlan.end());
        oStats.dMedianSide2D = *itMiddle;
    }
}

void ComputePositions(const MeshC& oMesh, StatisticsC& oStats)
{
    TallyC oX, oY, oZ;
    for (const NodeC& oNode : oMesh.GetNodes()) {
        oX.Add(oNode.GetX());
        oY.Add(oNode.GetY());
        oZ.Add(oNode.GetZ());
    }
    oStats.oX = oX.GetRange();
    oStats.oY = oY.GetRange();
    oStats.oZ = oZ.GetRange();
}

void ComputeSlopes(const MeshC& oMesh, StatisticsC& oStats)
{
    // Each triangle counts once whatever its size, so the mean slope is not weighted by area.
    oStats.oSlope = TallyTriangles(oMesh, [](const TriangleC& oTriangle) { return oTriangle.Slope(); }).GetRange();
}

void ComputeVolumeAtZero(const MeshC& oMesh, StatisticsC& oStats)
{
    // Volumes are signed, so ground below height zero reduces the sum.
    oStats.dVolumeAtZero =
        TallyTriangles(oMesh, [](const TriangleC& oTriangle) { return oTriangle.PrismVolume(0.0); }).GetSum();
}

// Links a group's bit to the function that fills it. A group without a row here would never be
// computed or marked available.
constexpr struct {
    StatisticsGroup eGroup;
    void (*pfCompute)(const MeshC&, StatisticsC&);
} GROUPS[] = {
    {SG_Angles, ComputeAngles},
    {SG_Areas, ComputeAreas},
    {SG_Counts, ComputeCounts},
    {SG_Lengths, ComputeLengths},
    {SG_Slopes, ComputeSlopes},
    {SG_Positions, ComputePositions},
    {SG_VolumeAtZero, ComputeVolumeAtZero},
};

} // namespace

void StatisticsC::Compute(const MeshC& oMesh, unsigned uGroups)
{
    // Nothing is marked available for an empty mesh, so the same object can still be filled later.
    if (oMesh.GetTrigs().empty())
        return;
    for (const auto& [eGroup, pfCompute] : GROUPS) {
        if ((uGroups & eGroup) && !IsAvailable(eGroup)) {
            pfCompute(oMesh, *this);
            uAvailable |= eGroup;
        }
    }
}

} // namespace TRI
