#pragma once

#include "GMP_RefCount.hpp"
#include "KVT_Ids.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Point.hpp"

#include <vector>

namespace KVT {

/// The tunnel's own record at a job point: whether a drill point takes part in the automatic face stakeout.
class DrillPointAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("KVT");
    bool HasDefaults() const override { return false; }

    ODM_FIELD(Bool, StkFaceSelected, "_StkFaceSelected", true);
};

/// One drill point of the face, in the face's own coordinates: its easting is the offset to the right of the axis,
/// its northing the height above it.
class ShotDiagramPointC : public GMP::RefCountC {
public:
    ShotDiagramPointC() { Reset(); }
    virtual ~ShotDiagramPointC() = default;
    virtual void Reset();

    StringC m_strPointId;
    ODM::UniqueIdT m_ulUniqueId = 0;
    bool m_bSelected = true;
    ValueC m_oOffsetHz;
    ValueC m_oOffsetVt;
    /// The sort key, in [0, 2π): 0 straight above the origin, growing anticlockwise in the face.
    ValueC m_oAngle;
    ODM::PointRefC m_oPoint;
};
using ShotDiagramPointPtrC = GMP::RefCountPtrC<ShotDiagramPointC>;

/// The drill points of a face, clockwise from the top, with a current one. Points are read from the job, and their
/// choice for staking is written back at once. Observers of the notifier hear EV_DrillPointsSelected with the
/// point's id when a choice changes.
class ShotDiagramContainerC : public GMP::RefCountC {
public:
    /// Drill points lie within this of the face's origin, on both axes; job points beyond are of the site.
    static constexpr double FACE_LIMIT = 1000.0;

    virtual ~ShotDiagramContainerC() = default;

    virtual bool MoveNext();
    virtual bool MovePrev();
    /// The count, and the first or last point current; 0 when empty.
    virtual std::size_t MoveToEnd(bool bLast);
    virtual bool IsFirst() const { return m_iCurrent == 0; }
    virtual bool IsLast() const { return m_iCurrent + 1 == m_aspPoints.size(); }
    virtual std::size_t GetCount() const { return m_aspPoints.size(); }
    virtual bool IsEmpty() const { return m_aspPoints.empty(); }

    /// Reads the drill points anew from the job. The current index stays as it was. False on a job error, with the
    /// points read before it.
    bool ReadPointsFromKbz(const ODM::DbDatabaseC& oJob);
    /// Null beyond the last.
    ShotDiagramPointPtrC GetSelectedPoint() const { return GetPoint(m_iCurrent); }
    ShotDiagramPointPtrC GetPoint(std::size_t iIndex) const;
    std::size_t GetCurrentIndex() const { return m_iCurrent; }
    bool SetCurrentIndex(std::size_t iIndex);
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    bool IsAnyPointSelected() const;
    /// Changes the point's choice and writes it to the job; a job that refuses keeps the old choice, and the call is
    /// false.
    bool SwitchSelectionCurrentPoint(const ShotDiagramPointPtrC& spPoint, bool bNotify);
    static bool StorePointResultsInfo(const ShotDiagramPointC& oPoint);
    void SortByAngle();
    /// Adds a point as the job would give it; for whoever builds a diagram by hand.
    void AddPoint(const ShotDiagramPointPtrC& spPoint) { m_aspPoints.push_back(spPoint); }

    /// The angle of a face position, as the diagram sorts by it.
    static double ComputeAngle(double dX, double dY);

private:
    std::vector<ShotDiagramPointPtrC> m_aspPoints;
    std::size_t m_iCurrent = 0;
    OBS::SubjectC m_oNotifier;
};
using ShotDiagramPtrC = GMP::RefCountPtrC<ShotDiagramContainerC>;

} // namespace KVT
