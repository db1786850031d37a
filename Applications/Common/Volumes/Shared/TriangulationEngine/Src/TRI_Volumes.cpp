/*
 * Adds up volumes triangle by triangle and keeps the results in m_oStats, which the const methods
 * here update. A stockpile volume is the volume between the surface and height zero minus the same
 * volume for a base triangulation over the boundary nodes, so the zero level cancels out.
 */
#include "TRI_Triangulation.hpp"

#include "TRI_Error.hpp"

#include <cmath>

namespace TRI {

const StatisticsC& TriangulationC::GetStatistics(unsigned uGroups) const
{
    m_oStats.Compute(m_oMesh, uGroups);
    if (uGroups & SG_Stockpile)
        GetConvexStockpileVolume();
    return m_oStats;
}

double TriangulationC::SumPrismVolume(double dHeight) const
{
    double dSum = 0.0;
    for (const TrigC& oTrig : GetTrigs())
        dSum += m_oMesh.GetTriangle(oTrig).PrismVolume(dHeight);
    return dSum;
}

SplitVolumeC TriangulationC::SumVolumeAboveBelow(double dHeight) const
{
    // The comparison is negated so that NaN, for which it is false, is refused as well.
    if (!(std::fabs(dHeight) <= MAX_COORDINATE))
        throw LogicalErrorC(EK_InvalidArgument);
    SplitVolumeC oSum;
    for (const TrigC& oTrig : GetTrigs()) {
        const SplitVolumeC oPrism = m_oMesh.GetTriangle(oTrig).VolumeAboveBelow(dHeight);
        oSum.dTotal += oPrism.dTotal;
        oSum.dAbove += oPrism.dAbove;
        oSum.dBelow += oPrism.dBelow;
    }
    return oSum;
}

double TriangulationC::SetStockpileBase(const TriangulationC& oBase) const
{
    // dVolumeAtZero has to be filled before the subtraction: with 500 for the surface and 380 for
    // the base, 120 is stored.
    m_oStats.Compute(m_oMesh, SG_VolumeAtZero);
    m_oStats.dStockpileVolume = m_oStats.dVolumeAtZero - oBase.SumPrismVolume(0.0);
    m_oStats.uAvailable |= SG_Stockpile;
    return m_oStats.dStockpileVolume;
}

double TriangulationC::GetConvexStockpileVolume() const
{
    // Both stockpile methods set this flag, so a volume stored by GetStockpileVolume is also
    // returned here.
    if (IsEmpty() || m_oStats.IsAvailable(SG_Stockpile))
        return m_oStats.dStockpileVolume;
    // An untrimmed Delaunay triangulation fills the convex hull, so this base fits a convex
    // boundary.
    return SetStockpileBase(DelaunayC(GetBoundaryNodes()));
}

double TriangulationC::GetStockpileVolume() const
{
    // A boundary that touches itself leaves several pieces, and the base must lie under all of them.
    std::vector<NodeListT> oRings;
    NodeListT oAllNodes;
    for (const std::vector<EdgeC>& oOutline : m_oMesh.GetOutlines()) {
        const NodeListT& oRing = oRings.emplace_back(GetStartNodes(oOutline));
        oAllNodes.insert(oAllNodes.end(), oRing.begin(), oRing.end());
    }
    ConstrainedC oBase{DelaunayC(oAllNodes)};
    for (const NodeListT& oRing : oRings)
        oBase.ConstrainRing(oRing);
    // Trimming waits until all rings are constrained, as each ring bounds a piece of the base.
    oBase.TrimToConstraints();
    return SetStockpileBase(oBase);
}

} // namespace TRI
