#pragma once

#include "GMP_Multipoint.hpp"
#include "ODM_Point.hpp"

namespace QAF {

/// Walks the entries of a multipoint whose points are job points: each entry names its job point by the job point id
/// of its point, which may be empty. It has a current entry, or none past the end and in an empty list. It neither owns
/// the multipoint nor keeps the job's points alive; several iterators may walk one multipoint, as long as only one of
/// them changes the list while the others are not used. Reading a job point may throw `ODM::DbErrorC`.
class GeometryPointIteratorC {
public:
    GeometryPointIteratorC(GMP::MultipointC* poMultipoint, const ODM::DbDatabaseC& oJob);

    /// False if there is no such entry; the current entry is then none.
    bool First();
    bool Last();
    /// False at the end.
    bool Next();
    bool IsEmpty() const;
    bool HasCurrent() const;
    /// The first entry whose job point has this name, compared without case.
    bool Find(const StringC& strPointId);

    /// The current entry's job point; null if there is none or it is no longer in the job.
    ODM::PointRefC GetCurrentPointRef() const;
    /// The name of that job point; empty if there is none.
    StringC GetCurrentPointId() const;
    /// The entry's point, which may be empty; false without a current entry.
    bool GetCurrentGeometryPoint(GMP::Point3DC& oPoint) const;
    /// Replaces the point, which takes the entry's job point id whatever it carried.
    bool UpdateCurrentGeometryPoint(const GMP::Point3DC& oPoint);
    bool IsCurrentEnabled() const;
    bool SetCurrentEnabled(bool bEnabled);

    /// Drops the current entry from the list; the job point stays. The entry after it becomes the current one.
    bool RemovePoint();
    /// The same: a definition point leaves the list, never the job.
    bool Delete() { return RemovePoint(); }
    /// Appends an enabled entry for a point of this job, with its grid position, or an empty point where it has none.
    /// The new entry becomes the current one. False for a null reference or a point of another job.
    bool InsertPoint(const ODM::PointRefC& oPoint);
    /// Whether some entry names the job point.
    bool HasPoint(const ODM::PointRefC& oPoint) const;

    GMP::MultipointC* GetMultipoint() const { return m_poMultipoint; }
    const ODM::DbDatabaseC& GetJob() const { return m_oJob; }

private:
    int GetCount() const;
    ODM::PointRefC GetPointRef(int nIndex) const;

    GMP::MultipointC* m_poMultipoint;
    ODM::DbDatabaseC m_oJob;
    int m_nCurrent = -1;
};

} // namespace QAF
