#include "GMP_Multipoint.hpp"

#include <algorithm>

namespace GMP {
namespace {

const Point3DC EMPTY_POINT;

} // namespace

int MultipointC::GetEnabledPointCount() const
{
    return static_cast<int>(std::ranges::count(m_aoPlaced, true, &PlacedC::bEnabled));
}

const Point3DC& MultipointC::GetPoint(int nIndex) const
{
    return IsIndex(nIndex) ? m_aoPoints[static_cast<std::size_t>(nIndex)] : EMPTY_POINT;
}

bool MultipointC::IsEnabled(int nIndex) const
{
    return IsIndex(nIndex) && m_aoPlaced[static_cast<std::size_t>(nIndex)].bEnabled;
}

const Point3DC* MultipointC::GetFirstEnabled() const
{
    const auto itPlaced = std::ranges::find(m_aoPlaced, true, &PlacedC::bEnabled);
    return itPlaced == m_aoPlaced.end() ? nullptr
                                        : &m_aoPoints[static_cast<std::size_t>(itPlaced - m_aoPlaced.begin())];
}

int MultipointC::FindJobPoint(std::int64_t lJobPointId) const
{
    const auto itPoint = std::ranges::find(m_aoPoints, lJobPointId, &Point3DC::GetJobPointId);
    return itPoint == m_aoPoints.end() ? -1 : static_cast<int>(itPoint - m_aoPoints.begin());
}

Point3DC MultipointC::MakePoint(const Point3DC& oPoint) const
{
    Point3DC oEntry = oPoint;
    oEntry.SetSpatialReference(GetSpatialReference());
    return oEntry;
}

void MultipointC::AddPoint(const Point3DC& oPoint, bool bEnabled)
{
    m_aoPoints.push_back(MakePoint(oPoint));
    m_aoPlaced.push_back({m_aoPoints.back().GetCoord(), bEnabled});
}

StatusE MultipointC::InsertPoint(int nIndex, const Point3DC& oPoint, bool bEnabled)
{
    if (nIndex < 0 || nIndex > GetPointCount())
        return GMP_OutOfRange;
    const auto itPoint = m_aoPoints.insert(m_aoPoints.begin() + nIndex, MakePoint(oPoint));
    m_aoPlaced.insert(m_aoPlaced.begin() + nIndex, {itPoint->GetCoord(), bEnabled});
    return GMP_OK;
}

StatusE MultipointC::SetPoint(int nIndex, const Point3DC& oPoint)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    const auto ulIndex = static_cast<std::size_t>(nIndex);
    m_aoPoints[ulIndex] = MakePoint(oPoint);
    m_aoPlaced[ulIndex].oCoord = m_aoPoints[ulIndex].GetCoord();
    return GMP_OK;
}

StatusE MultipointC::SetEnabled(int nIndex, bool bEnabled)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    m_aoPlaced[static_cast<std::size_t>(nIndex)].bEnabled = bEnabled;
    return GMP_OK;
}

StatusE MultipointC::RemovePoint(int nIndex)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    m_aoPoints.erase(m_aoPoints.begin() + nIndex);
    m_aoPlaced.erase(m_aoPlaced.begin() + nIndex);
    return GMP_OK;
}

ExtentC MultipointC::GetExtent() const
{
    ExtentC oExtent;
    for (const PlacedC& oPlaced : m_aoPlaced)
        oExtent.Add(oPlaced.oCoord);
    return oExtent;
}

GeometryPtrC MultipointC::CloneGeometry() const
{
    return MakeCounted<MultipointC>(*this);
}

StatusE MultipointC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    GeometryBaseC::SetSpatialReference(spReference);
    for (Point3DC& oPoint : m_aoPoints)
        oPoint.SetSpatialReference(spReference);
    return GMP_OK;
}

StatusE MultipointC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    // All or nothing: the points are converted on a copy. Empty points stay empty.
    std::vector<Point3DC> aoConverted = m_aoPoints;
    for (Point3DC& oPoint : aoConverted)
        if (!oPoint.IsEmpty())
            if (const StatusE eStatus = oPoint.Project(spTarget); eStatus != GMP_OK)
                return eStatus;
    m_aoPoints = std::move(aoConverted);
    for (std::size_t ul = 0; ul < m_aoPoints.size(); ++ul)
        m_aoPlaced[ul].oCoord = m_aoPoints[ul].GetCoord();
    return GMP_OK;
}

} // namespace GMP
