#include "GMP_Multipoint.hpp"

#include <algorithm>

namespace GMP {
namespace {

const Point3DC EMPTY_POINT;

} // namespace

int MultipointC::GetEnabledPointCount() const
{
    return static_cast<int>(std::ranges::count(m_aoEntries, true, &EntryC::bEnabled));
}

const Point3DC& MultipointC::GetPoint(int nIndex) const
{
    return IsIndex(nIndex) ? m_aoEntries[static_cast<std::size_t>(nIndex)].oPoint : EMPTY_POINT;
}

bool MultipointC::IsEnabled(int nIndex) const
{
    return IsIndex(nIndex) && m_aoEntries[static_cast<std::size_t>(nIndex)].bEnabled;
}

int MultipointC::FindJobPoint(std::int64_t lJobPointId) const
{
    const auto itEntry = std::ranges::find_if(
        m_aoEntries, [lJobPointId](const EntryC& oEntry) { return oEntry.oPoint.GetJobPointId() == lJobPointId; });
    return itEntry == m_aoEntries.end() ? -1 : static_cast<int>(itEntry - m_aoEntries.begin());
}

MultipointC::EntryC MultipointC::MakeEntry(const Point3DC& oPoint, bool bEnabled) const
{
    EntryC oEntry{oPoint, bEnabled};
    oEntry.oPoint.SetSpatialReference(GetSpatialReference());
    return oEntry;
}

void MultipointC::AddPoint(const Point3DC& oPoint, bool bEnabled)
{
    m_aoEntries.push_back(MakeEntry(oPoint, bEnabled));
}

StatusE MultipointC::InsertPoint(int nIndex, const Point3DC& oPoint, bool bEnabled)
{
    if (nIndex < 0 || nIndex > GetPointCount())
        return GMP_OutOfRange;
    m_aoEntries.insert(m_aoEntries.begin() + nIndex, MakeEntry(oPoint, bEnabled));
    return GMP_OK;
}

StatusE MultipointC::SetPoint(int nIndex, const Point3DC& oPoint)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    EntryC& oEntry = m_aoEntries[static_cast<std::size_t>(nIndex)];
    oEntry = MakeEntry(oPoint, oEntry.bEnabled);
    return GMP_OK;
}

StatusE MultipointC::SetEnabled(int nIndex, bool bEnabled)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    m_aoEntries[static_cast<std::size_t>(nIndex)].bEnabled = bEnabled;
    return GMP_OK;
}

StatusE MultipointC::RemovePoint(int nIndex)
{
    if (!IsIndex(nIndex))
        return GMP_OutOfRange;
    m_aoEntries.erase(m_aoEntries.begin() + nIndex);
    return GMP_OK;
}

ExtentC MultipointC::GetExtent() const
{
    ExtentC oExtent;
    for (const EntryC& oEntry : m_aoEntries)
        oExtent.Add(oEntry.oPoint.GetCoord());
    return oExtent;
}

GeometryPtrC MultipointC::CloneGeometry() const
{
    return MakeCounted<MultipointC>(*this);
}

StatusE MultipointC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    GeometryBaseC::SetSpatialReference(spReference);
    for (EntryC& oEntry : m_aoEntries)
        oEntry.oPoint.SetSpatialReference(spReference);
    return GMP_OK;
}

StatusE MultipointC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    // All or nothing: the entries are converted on a copy. Empty points stay empty.
    std::vector<EntryC> aoConverted = m_aoEntries;
    for (EntryC& oEntry : aoConverted)
        if (!oEntry.oPoint.IsEmpty())
            if (const StatusE eStatus = oEntry.oPoint.Project(spTarget); eStatus != GMP_OK)
                return eStatus;
    m_aoEntries = std::move(aoConverted);
    return GMP_OK;
}

} // namespace GMP
