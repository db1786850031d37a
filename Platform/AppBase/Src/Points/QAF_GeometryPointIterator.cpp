/*
 * Walks the points of a GMP multipoint by index and links each entry to a point in the job through
 * the job point id stored with it. The position is a single index, -1 when there is no current
 * point, and the access and edit methods test it through HasCurrent before touching the
 * multipoint. A missing multipoint counts as empty, so walking it simply ends at once. Geometry is
 * read from and written to the multipoint, while names come from the job database.
 */
#include "Points/QAF_GeometryPointIterator.hpp"

#include "Points/QAF_DBCommonFunctions.hpp"

#include <limits>

namespace QAF {

GeometryPointIteratorC::GeometryPointIteratorC(GMP::MultipointC* poMultipoint, const ODM::DbDatabaseC& oJob)
    : m_poMultipoint(poMultipoint), m_oJob(oJob)
{
    First();
}

int GeometryPointIteratorC::GetCount() const
{
    return m_poMultipoint ? m_poMultipoint->GetPointCount() : 0;
}

bool GeometryPointIteratorC::First()
{
    // An empty or missing multipoint gives -1, so HasCurrent fails straight away.
    m_nCurrent = GetCount() > 0 ? 0 : -1;
    return HasCurrent();
}

bool GeometryPointIteratorC::Last()
{
    m_nCurrent = GetCount() - 1;
    return HasCurrent();
}

bool GeometryPointIteratorC::Next()
{
    if (!HasCurrent())
        return false;
    // Stepping past the end drops the position to -1 rather than leaving it at the count. Further
    // calls then return false until First, Last, Find or InsertPoint sets a position again.
    if (++m_nCurrent >= GetCount())
        m_nCurrent = -1;
    return HasCurrent();
}

bool GeometryPointIteratorC::IsEmpty() const
{
    return GetCount() == 0;
}

bool GeometryPointIteratorC::HasCurrent() const
{
    // The upper bound is tested against the present count, since the multipoint can also be
    // changed from outside this iterator.
    return m_nCurrent >= 0 && m_nCurrent < GetCount();
}

ODM::PointRefC GeometryPointIteratorC::GetPointRef(int nIndex) const
{
    const std::int64_t lId = m_poMultipoint ? m_poMultipoint->GetJobPointId(nIndex) : 0;
    // The range is checked before the cast, because narrowing a larger 64-bit id could yield the
    // id of a different point. An entry without a usable id gives an empty reference.
    if (lId <= 0 || lId > std::numeric_limits<ODM::UniqueIdT>::max())
        return {};
    return ODM::DbRefC(m_oJob, static_cast<ODM::UniqueIdT>(lId)).As<ODM::PointRefC>();
}

bool GeometryPointIteratorC::Find(const StringC& strPointId)
{
    // Entries that have no job point are passed over. The first match wins, ignoring case, and a
    // failed search gives up the previous position.
    for (int i = 0; i < GetCount(); ++i)
        if (const ODM::PointRefC oPoint = GetPointRef(i); oPoint && oPoint.GetName().EqualsNoCase(strPointId)) {
            m_nCurrent = i;
            return true;
        }
    m_nCurrent = -1;
    return false;
}

ODM::PointRefC GeometryPointIteratorC::GetCurrentPointRef() const
{
    return HasCurrent() ? GetPointRef(m_nCurrent) : ODM::PointRefC();
}

StringC GeometryPointIteratorC::GetCurrentPointId() const
{
    const ODM::PointRefC oPoint = GetCurrentPointRef();
    return oPoint ? oPoint.GetName() : StringC();
}

bool GeometryPointIteratorC::GetCurrentGeometryPoint(GMP::Point3DC& oPoint) const
{
    if (!HasCurrent())
        return false;
    oPoint = m_poMultipoint->GetPoint(m_nCurrent);
    return true;
}

bool GeometryPointIteratorC::UpdateCurrentGeometryPoint(const GMP::Point3DC& oPoint)
{
    if (!HasCurrent())
        return false;
    GMP::Point3DC oEntry = oPoint;
    // The entry keeps its own job point id whatever id the caller's point carries, so new
    // coordinates cannot break the link to the job.
    oEntry.SetJobPointId(m_poMultipoint->GetJobPointId(m_nCurrent));
    return m_poMultipoint->SetPoint(m_nCurrent, oEntry) == GMP::GMP_OK;
}

bool GeometryPointIteratorC::IsCurrentEnabled() const
{
    return HasCurrent() && m_poMultipoint->IsEnabled(m_nCurrent);
}

bool GeometryPointIteratorC::SetCurrentEnabled(bool bEnabled)
{
    return HasCurrent() && m_poMultipoint->SetEnabled(m_nCurrent, bEnabled) == GMP::GMP_OK;
}

bool GeometryPointIteratorC::RemovePoint()
{
    if (!HasCurrent() || m_poMultipoint->RemovePoint(m_nCurrent) != GMP::GMP_OK)
        return false;
    // The index stays put unless it now lies beyond the end: removing the last of three points
    // leaves index 2 with a count of 2, so it becomes -1.
    if (m_nCurrent >= GetCount())
        m_nCurrent = -1;
    return true;
}

bool GeometryPointIteratorC::InsertPoint(const ODM::PointRefC& oPoint)
{
    if (!m_poMultipoint || !oPoint || !m_oJob || !oPoint.IsInDB(m_oJob))
        return false;
    GMP::Point3DC oEntry;
    // A point that cannot be mapped is still added, with a default geometry, so that its link to
    // the job is kept.
    if (!DBCommonFunctionsC::MapTechPoint2GeoPoint(oPoint, oEntry))
        oEntry = GMP::Point3DC();
    oEntry.SetJobPointId(oPoint.GetUniqueId());
    m_poMultipoint->AddPoint(oEntry);
    m_nCurrent = GetCount() - 1;
    return true;
}

bool GeometryPointIteratorC::HasPoint(const ODM::PointRefC& oPoint) const
{
    // The database is compared first, because a point of another job may carry the same unique id.
    return oPoint && m_poMultipoint && oPoint.IsInDB(m_oJob) && m_poMultipoint->FindJobPoint(oPoint.GetUniqueId()) >= 0;
}

} // namespace QAF
