#pragma once

#include "GMP_Geometry.hpp"

namespace GMP {

/// Points in a list, each with an enabled flag. An entry's point may be empty and still name its job point (its job
/// point id), so that a point whose position cannot be used keeps its place. Indices run from 0; an index out of
/// range is refused (GMP_OutOfRange) or answers the empty point and false. The points share the multipoint's spatial
/// reference: one added takes it, whatever it had.
class MultipointC : public GeometryBaseC {
public:
    int GetPointCount() const { return static_cast<int>(m_aoEntries.size()); }
    int GetEnabledPointCount() const;
    const Point3DC& GetPoint(int nIndex) const;
    bool IsEnabled(int nIndex) const;
    /// Hands each enabled point to the visitor, in order.
    template <class VisitT>
    void VisitEnabled(const VisitT& fnVisit) const
    {
        for (const EntryC& oEntry : m_aoEntries)
            if (oEntry.bEnabled)
                fnVisit(oEntry.oPoint);
    }
    /// The job point that the entry names; 0 for none.
    std::int64_t GetJobPointId(int nIndex) const { return GetPoint(nIndex).GetJobPointId(); }
    /// The first entry that names the job point; −1 if none does.
    int FindJobPoint(std::int64_t lJobPointId) const;

    void AddPoint(const Point3DC& oPoint, bool bEnabled = true);
    /// Before the entry at the index; at the count it appends.
    StatusE InsertPoint(int nIndex, const Point3DC& oPoint, bool bEnabled = true);
    /// Keeps the enabled flag.
    StatusE SetPoint(int nIndex, const Point3DC& oPoint);
    StatusE SetEnabled(int nIndex, bool bEnabled);
    StatusE RemovePoint(int nIndex);

    GeometryTypeE GetGeometryType() const override { return GT_Multipoint; }
    /// No entries; entries with empty points still count.
    bool IsEmpty() const override { return m_aoEntries.empty(); }
    void SetEmpty() override { m_aoEntries.clear(); }
    ExtentC GetExtent() const override;
    GeometryPtrC CloneGeometry() const override;
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;

protected:
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;

private:
    struct EntryC {
        Point3DC oPoint;
        bool bEnabled = true;
    };

    bool IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < GetPointCount(); }
    EntryC MakeEntry(const Point3DC& oPoint, bool bEnabled) const;

    std::vector<EntryC> m_aoEntries;
};

} // namespace GMP
