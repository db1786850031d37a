#pragma once

#include "GMP_Geometry.hpp"

namespace GMP {

/// Points in a list, each with an enabled flag. An entry's point may be empty and still name its job point (its job
/// point id), so that a point whose position cannot be used keeps its place. Indices run from 0; an index out of
/// range is refused (GMP_OutOfRange) or answers the empty point and false. The points share the multipoint's spatial
/// reference: one added takes it, whatever it had. The coordinates and the flags are also kept in lists of their own,
/// so that a walk over many points reads 25 bytes a point and nothing else.
class MultipointC : public GeometryBaseC {
public:
    int GetPointCount() const { return static_cast<int>(m_aoPoints.size()); }
    int GetEnabledPointCount() const;
    const Point3DC& GetPoint(int nIndex) const;
    bool IsEnabled(int nIndex) const;
    /// Hands each enabled point to the visitor, in order.
    template <class VisitT>
    void VisitEnabled(const VisitT& fnVisit) const
    {
        for (std::size_t ul = 0; ul < m_acEnabled.size(); ++ul)
            if (m_acEnabled[ul])
                fnVisit(m_aoPoints[ul]);
    }
    /// Hands the coordinates of each enabled point to the visitor, in order.
    template <class VisitT>
    void VisitEnabledCoords(const VisitT& fnVisit) const
    {
        const char* pcEnabled = m_acEnabled.data();
        const CoordC* poCoords = m_aoCoords.data();
        for (std::size_t ul = 0, ulCount = m_acEnabled.size(); ul < ulCount; ++ul)
            if (pcEnabled[ul])
                fnVisit(poCoords[ul]);
    }
    /// The first enabled point; null if none is.
    const Point3DC* GetFirstEnabled() const;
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
    bool IsEmpty() const override { return m_aoPoints.empty(); }
    void SetEmpty() override
    {
        m_aoPoints.clear();
        m_aoCoords.clear();
        m_acEnabled.clear();
    }
    ExtentC GetExtent() const override;
    GeometryPtrC CloneGeometry() const override;
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;

protected:
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;

private:
    bool IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < GetPointCount(); }
    Point3DC MakePoint(const Point3DC& oPoint) const;

    std::vector<Point3DC> m_aoPoints;
    /// Each point's coordinates as it holds them, and its flag: one for each point, at its index.
    std::vector<CoordC> m_aoCoords;
    std::vector<char> m_acEnabled;
};

} // namespace GMP
