/*
 * Reads surface points from job results and keeps the boundary as an ordered vector of pointers to
 * them. The order is stored as links: each boundary record holds the result ids of its neighbours,
 * with 0 at either end. Store writes these links, SuvPointC::Read loads them and SortVector
 * restores the order from them. The closing side from last to first is implied, not stored. Other
 * methods reorder the points by hand, time or distance and test the ring for crossings.
 */
#include "Surfaces/SUV_Points.hpp"

#include "Surfaces/SUV_Accessors.hpp"
#include "TRI_Exact.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace SUV {

std::optional<SuvPointC> SuvPointC::Read(const ODM::ResultRefC& oResult)
{
    const ODM::DbResultC oStored = oResult.Get();
    // A result can outlast its job point; without the point there is nothing to return.
    if (!oStored.oPoint.IsInDB())
        return std::nullopt;
    SuvPointC oPoint{oResult, PU_Surface, oStored.dTime, oStored.oPoint.GetSummary()};
    // The result's name carries the use: anything but the surface name is taken as a boundary
    // point and must have links.
    if (!oStored.strName.EqualsNoCase(GetResultName(PU_Surface))) {
        const BoundaryPointResultsAccessorC oLinks(oResult);
        oPoint.eUse = PU_Boundary;
        oPoint.oPreviousAndNext.emplace(oLinks.GetPreviousPointResultUniqueId(), oLinks.GetNextPointResultUniqueId());
    }
    return oPoint;
}

bool SuvPointC::HasGridCoords(const ODM::PointSummaryC& oPoint)
{
    return IsFinite(oPoint.dEast) && IsFinite(oPoint.dNorth) && IsFinite(oPoint.dHeight);
}

void BoundaryC::InsertPointAfter(SuvPointC& oPoint, const SuvPointC* poAfter)
{
    const auto itAfter = poAfter ? std::ranges::find(m_apoPoints, poAfter) : m_apoPoints.end();
    // With A, B, C, inserting X after A gives A, X, B, C. A null or unknown poAfter appends, and
    // the test avoids stepping past end().
    m_apoPoints.insert(itAfter == m_apoPoints.end() ? itAfter : itAfter + 1, &oPoint);
}

BoundaryC::PointsT BoundaryC::GetUsablePoints() const
{
    PointsT apoUsable;
    std::ranges::copy_if(m_apoPoints, std::back_inserter(apoUsable), &SuvPointC::CoordsAreValid);
    return apoUsable;
}

bool BoundaryC::MovePoint(const SuvPointC& oPoint, int nStep)
{
    const auto nFrom = std::ranges::find(m_apoPoints, &oPoint) - m_apoPoints.begin();
    // An unknown point has the index GetNoPoints() and is refused, as is a step beyond either end.
    // The two points swap places; those between them stay.
    if (nFrom == GetNoPoints() || nFrom + nStep < 0 || nFrom + nStep >= GetNoPoints())
        return false;
    std::swap(m_apoPoints[nFrom], m_apoPoints[nFrom + nStep]);
    return true;
}

// Restores the order from the links, which each point must have once there are two or more. On
// false the vector is unchanged. Ids 5, 9, 7 with links 7 (0, 5), 5 (7, 9) and 9 (5, 0) become 7,
// 5, 9.
bool BoundaryC::SortVector()
{
    if (GetNoPoints() < 2)
        return true;
    const auto itHead = std::ranges::find_if(
        m_apoPoints, [](const SuvPointC* poPoint) { return poPoint->oPreviousAndNext->first == 0; });
    if (itHead == m_apoPoints.end())
        return false;

    std::unordered_map<ODM::UniqueIdT, SuvPointC*> oLeft;
    for (SuvPointC* poPoint : m_apoPoints)
        oLeft[poPoint->oResult.GetUniqueId()] = poPoint;
    PointsT apoSorted;
    for (ODM::UniqueIdT nNext = (*itHead)->oResult.GetUniqueId(); nNext != 0;
         nNext = apoSorted.back()->oPreviousAndNext->second) {
        // Taking each point out as it is visited makes a loop or an unknown id fail here, so the
        // walk always ends.
        const auto oTaken = oLeft.extract(nNext);
        if (!oTaken)
            return false;
        apoSorted.push_back(oTaken.mapped());
    }
    // Points left over are not reachable from the head, so the links do not form one chain.
    if (!oLeft.empty())
        return false;
    m_apoPoints = std::move(apoSorted);
    return true;
}

bool BoundaryC::OrderByTimeAdded()
{
    if (GetNoPoints() < 3)
        return false;
    // Points with equal times keep their present order.
    std::ranges::stable_sort(m_apoPoints, {}, &SuvPointC::dTimeAdded);
    return true;
}

bool BoundaryC::OrderByNearestNeighbour()
{
    if (GetNoPoints() < 3)
        return false;
    // The first point stays and each next place gets the nearest of the remaining points. From A,
    // C, D, B with B nearest to A, the rotation gives A, B, C, D. Squared distances are enough for
    // comparing.
    for (auto itNext = m_apoPoints.begin() + 1; itNext != m_apoPoints.end(); ++itNext) {
        const ODM::PointSummaryC& oLast = (*(itNext - 1))->oJobPoint;
        const auto itNearest = std::ranges::min_element(itNext, m_apoPoints.end(), {}, [&](const SuvPointC* poPoint) {
            const double dEast = poPoint->oJobPoint.dEast - oLast.dEast;
            const double dNorth = poPoint->oJobPoint.dNorth - oLast.dNorth;
            return dEast * dEast + dNorth * dNorth;
        });
        std::rotate(itNext, itNearest, itNearest + 1);
    }
    return true;
}

bool BoundaryC::IsSimplePolygon() const
{
    std::vector<TRI::NodeC> aoRing;
    for (const SuvPointC* poPoint : GetUsablePoints())
        aoRing.push_back(poPoint->ToNode());
    const auto Separates = [&](std::size_t nSide, std::size_t nOther) {
        const TRI::NodeC& oFrom = aoRing[nSide];
        const TRI::NodeC& oTo = aoRing[(nSide + 1) % aoRing.size()];
        // A negative product means the ends of the other side lie on opposite sides of this line.
        // Both directions must hold, since a line can part two ends that its own side does not
        // reach.
        return TRI::TurnSign(oFrom, oTo, aoRing[nOther]) *
                   TRI::TurnSign(oFrom, oTo, aoRing[(nOther + 1) % aoRing.size()]) <
               0;
    };
    for (std::size_t nSide = 0; nSide < aoRing.size(); ++nSide) {
        // The next side shares a corner and is skipped. The first and last sides also share one,
        // but there a turn of 0 makes the product 0, which is no crossing.
        for (std::size_t nOther = nSide + 2; nOther < aoRing.size(); ++nOther) {
            if (Separates(nSide, nOther) && Separates(nOther, nSide))
                return false;
        }
    }
    return true;
}

void BoundaryC::Store(const ODM::ApplicationRefC& oSurfaceRecord)
{
    const auto At = [this](int nIndex) {
        return nIndex >= 0 && nIndex < GetNoPoints() ? m_apoPoints[nIndex] : nullptr;
    };
    const auto GetResultId = [&](int nIndex) { return At(nIndex) ? At(nIndex)->oResult.GetUniqueId() : 0; };
    const auto GetJobPoint = [&](int nIndex) {
        return ODM::PointRefC(oSurfaceRecord.GetFile(), At(nIndex) ? At(nIndex)->GetPointUniqueId() : 0);
    };
    for (int nIndex = 0; nIndex < GetNoPoints(); ++nIndex) {
        const std::pair oLinks(GetResultId(nIndex - 1), GetResultId(nIndex + 1));
        // The exchange updates the links in memory and skips records already up to date. A point
        // without links differs from any pair, so it is written.
        if (std::exchange(At(nIndex)->oPreviousAndNext, oLinks) == oLinks)
            continue;
        BoundaryPointResultsAccessorC oRecord(At(nIndex)->oResult);
        oRecord.SetPreviousPointResultUniqueId(oLinks.first);
        oRecord.SetNextPointResultUniqueId(oLinks.second);
    }
    SurfaceAppResultsAccessorC oRecord(oSurfaceRecord);
    oRecord.SetNoBoundaryPoints(GetNoPoints());
    // An empty boundary gives point id 0 for both first and last.
    oRecord.SetFirstBoundaryPoint(GetJobPoint(0));
    oRecord.SetLastBoundaryPoint(GetJobPoint(GetNoPoints() - 1));
}

} // namespace SUV
