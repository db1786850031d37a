/*
 * Keeps a collection of points in three parallel arrays: the points, their bare coordinates and a
 * flag for whether each is enabled. One index means the same point in all three, so whatever adds,
 * inserts or removes must do so in each array at the same place. Points enter as copies carrying
 * the collection's spatial reference, and coordinates are read back from the stored point, so that
 * the two cannot differ.
 */
#include "GMP_Multipoint.hpp"

#include <algorithm>

namespace GMP {
namespace {

const Point3DC EMPTY_POINT;

} // namespace

int MultipointC::GetEnabledPointCount() const
{
    return static_cast<int>(std::ranges::count_if(m_acEnabled, [](char cEnabled) { return cEnabled != 0; }));
}

// An index outside the range yields a reference to a shared empty point, so the caller has no null
// to handle.
const Point3DC& MultipointC::GetPoint(int nIndex) const
{
    return IsIndex(nIndex) ? m_aoPoints[static_cast<std::size_t>(nIndex)] : EMPTY_POINT;
}

bool MultipointC::IsEnabled(int nIndex) const
{
    return IsIndex(nIndex) && m_acEnabled[static_cast<std::size_t>(nIndex)] != 0;
}

// The position found among the flags picks the point. The pointer leads into the array, so adding
// or removing points may leave it dangling.
const Point3DC* MultipointC::GetFirstEnabled() const
{
    const auto itEnabled = std::ranges::find_if(m_acEnabled, [](char cEnabled) { return cEnabled != 0; });
    return itEnabled == m_acEnabled.end() ? nullptr
                                          : &m_aoPoints[static_cast<std::size_t>(itEnabled - m_acEnabled.begin())];
}

// Returns the first match where several points share the id, or -1 if there is none.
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
    m_aoCoords.push_back(m_aoPoints.back().GetCoord());
    m_acEnabled.push_back(bEnabled ? 1 : 0);
}

StatusE MultipointC::InsertPoint(int nIndex, const Point3DC& oPoint, bool bEnabled)
{
    // An index equal to the count is allowed and appends.
    if (nIndex < 0 || nIndex > GetPointCount())
        return GMP_OutOfRange;
    const auto itPoint = m_aoPoints.insert(m_aoPoints.begin() + nIndex, MakePoint(oPoint));
    // The coordinates come from the inserted copy, not from the argument, which may refer into the
    // array that has just moved its elements.
    m_aoCoords.insert(m_aoCoords.begin() + nIndex, itPoint->GetCoord());
    m_acEnabled.insert(m_acEnabled.begin() + nIndex, bEnabled ? 1 : 0);
    return GMP_OK;
}

StatusE MultipointC::SetPoint(int nIndex, const Point3DC& oPoint)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    const auto ulIndex = static_cast<std::size_t>(nIndex);
    m_aoPoints[ulIndex] = MakePoint(oPoint);
    m_aoCoords[ulIndex] = m_aoPoints[ulIndex].GetCoord();
    return GMP_OK;
}

StatusE MultipointC::SetEnabled(int nIndex, bool bEnabled)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    m_acEnabled[static_cast<std::size_t>(nIndex)] = bEnabled ? 1 : 0;
    return GMP_OK;
}

StatusE MultipointC::RemovePoint(int nIndex)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    m_aoPoints.erase(m_aoPoints.begin() + nIndex);
    m_aoCoords.erase(m_aoCoords.begin() + nIndex);
    m_acEnabled.erase(m_acEnabled.begin() + nIndex);
    return GMP_OK;
}

// Disabled points count too; with no points the extent stays as constructed.
ExtentC MultipointC::GetExtent() const
{
    ExtentC oExtent;
    for (const CoordC& oCoord : m_aoCoords)
        oExtent.Add(oCoord);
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
    // The count has not changed, so the coordinates are overwritten in place.
    for (std::size_t ul = 0; ul < m_aoPoints.size(); ++ul)
        m_aoCoords[ul] = m_aoPoints[ul].GetCoord();
    return GMP_OK;
}

} // namespace GMP
