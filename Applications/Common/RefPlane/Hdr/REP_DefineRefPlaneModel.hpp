#pragma once

#include "GUI_Model.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Feature.hpp"
#include "Points/QAF_GeometryPointIterator.hpp"
#include "REP_Math.hpp"

#include <memory>

namespace REP {

class RefPlaneModelC;

/// How an offset plane is given.
enum OffsetKindT { OD_None = 0, OD_ByPoint = 1, OD_ByDistance = 2 };

/// One plane while it is defined, edited or loaded: its definition points (job points, each enabled or not), id,
/// local coordinate system, positive side and offset, and the quality of the fit. The pages bind to its items by id.
///
/// The plane itself is never stored: `CreatePlane` rebuilds it from the points whenever it is needed. Without a
/// positive-side point the instrument's side is the positive side; without an instrument the upper side.
class DefineReferencePlaneModelC : public GUI::GModelC {
public:
    enum ItemT {
        MI_METHOD = 1,
        MI_PLANE_ID = 2,
        MI_SELECTED_PLANE = 3,
        MI_DATE = 4,
        MI_TIME = 5,
        MI_NO_POINTS = 6,
        MI_LAST_STORED_POINT_ID = 8,
        MI_USE_LOCAL_PLANE_COORD_SYS = 9,
        MI_SELECTED_ORIGIN_POINT_ID = 10,
        MI_ORIGIN_LOCAL_COORD_X = 11,
        MI_ORIGIN_LOCAL_COORD_Z = 12,
        MI_OFFSET_POINT = 13,
        MI_USE_OFFSET = 14,
        MI_OFFSET_KIND = 15,
        MI_OFFSET = 16,
        MI_POSITIVE_POINT = 17,
        MI_DEF_PNTS_STD_DEV = 18,
        MI_DELTA_DIST_MAX = 19,
    };

    /// Outcome of the last check.
    enum StatusT { ST_None = 0, ST_Unusable = 2, ST_PositiveSideFailed = 3 };

    /// Notifications of the points subject.
    enum PointsCodeT { PN_PointsChanged = 0, PN_OriginChanged = 1 };

    DefineReferencePlaneModelC(const ODM::DbDatabaseC& oJob, RefPlaneModelC* poRefPlaneModel);
    ~DefineReferencePlaneModelC() override;

    // The plane
    /// Fit, positive side, origin and the statistics of more than three points. False where a point, the origin or,
    /// with local coordinates, the positive-side point cannot be read.
    bool CreatePlane(REP_PlaneC& oPlane, bool bShowMessages);
    /// Moves a built plane along its normal; the plane coordinates keep their origin.
    void ApplyOffset(REP_PlaneC& oPlane);
    bool ApplyPositiveSide(REP_PlaneC& oPlane);
    void UpdateItems();
    /// A new definition: no points, no plane of the job, no id; the method stays.
    void Reset();
    void InitLocalPlaneCoordSys();

    // Checks before a plane is stored; each tells the surveyor why it fails.
    bool CheckPlaneId();
    bool ConfirmTwoPointPlane();
    bool CheckDeltaDistLimit();
    bool CheckPlaneCreatable();
    bool CheckPositiveSide();
    bool HasStoredPlanes() const;

    // The definition points
    void UpdatePoints(bool bShowMessages, bool bDisableUnusable);
    void NotifyPointsChanged() { m_oPointsSubject.Notify(PN_PointsChanged); }
    void AddPoint(const ODM::PointRefC& oPoint);
    void DeleteCurrentPoint();
    void ToggleCurrentPoint();
    void SetCurrentPointAsOrigin();

    // The job
    /// Writes the definition as a plane of the job, new or the one it was loaded from. The plane then owns the
    /// points, and this model holds none. False if the job refused it.
    bool StorePlane();
    void LoadPlane(const ODM::FeatureRefC& oPlane);

    GMP::MultipointC* GetMultipoint() const { return m_poMultipoint.get(); }
    QAF::GeometryPointIteratorC* GetPointIterator() const { return m_poPointIterator.get(); }
    RefPlaneModelC* GetRefPlaneModel() const { return m_poRefPlaneModel; }
    const ODM::DbDatabaseC& GetJob() const { return m_oJobHelper.GetDatabase(); }
    const ODM::FeatureRefC& GetPlaneRef() const { return m_oPlaneObject; }
    StringC GetPlaneId() const { return GetItemString(MI_PLANE_ID); }
    bool IsLocalPlaneCoordSysUsed() const { return GetItemBool(MI_USE_LOCAL_PLANE_COORD_SYS); }
    bool IsLocalPlaneCoordSysNotUsed() const { return !IsLocalPlaneCoordSysUsed(); }
    double GetOffset() const { return GetReal(MI_OFFSET); }
    bool HasDeltaDistMax() const { return !GetItem(MI_DELTA_DIST_MAX).IsEmpty(); }
    double GetDeltaDistMax() const { return GetReal(MI_DELTA_DIST_MAX); }
    bool HasDefPntsStdDev() const { return !GetItem(MI_DEF_PNTS_STD_DEV).IsEmpty(); }
    double GetDefPntsStdDev() const { return GetReal(MI_DEF_PNTS_STD_DEV); }
    int GetStatus() const { return m_nStatus; }
    void SetStatus(int nStatus) { m_nStatus = nStatus; }
    const OBS::SubjectC& GetPointsSubject() const { return m_oPointsSubject; }
    const ODM::PointRefC& GetOriginPointRef() const { return m_oOriginPointRef; }
    const ODM::PointRefC& GetOffsetPointRef() const { return m_oOffsetPointRef; }
    void SetOffsetPointRef(const ODM::PointRefC& oPoint);
    /// A point that the surveyor chose: its own position decides the positive side.
    void SetPositiveSidePointRef(const ODM::PointRefC& oPoint)
    {
        m_oPositiveSidePointRef = oPoint;
        m_bPositiveSideFromStation = false;
    }
    /// By default the station point, taken once.
    ODM::PointRefC GetPositiveSidePointRef();
    /// True while no positive-side point was chosen: the instrument's side is the positive side, with the
    /// instrument where it stands above its mark, so that a floor between mark and instrument is seen from above.
    bool IsPositiveSideFromStation() const { return m_bPositiveSideFromStation; }
    void UseDefaultPositiveSide(bool bUse) { m_bDefaultPositiveSide = bUse; }
    bool IsDefaultPositiveSideUsed() const { return m_bDefaultPositiveSide; }

private:
    /// 0.0 while empty.
    double GetReal(int nItem) const;
    /// The grid point of a job point, or false.
    bool ReadPlanePoint(const ODM::PointRefC& oPoint, GMP::Point3DC& oGmpPoint);
    /// The detail log of a plane read from the job: the station and the shot of each definition point.
    void TraceLoadedPlane() const;
    enum RefreshT { RF_Gone, RF_Unusable, RF_Converted };
    /// Reads the current entry's job point again and converts it into the entry. Throws what the job throws.
    RefreshT RefreshCurrentPoint(QAF::GeometryPointIteratorC& oIterator, bool bShowMessages, bool bDisableUnusable);

    QAF::JobHelperC m_oJobHelper;
    std::unique_ptr<GMP::MultipointC> m_poMultipoint;
    std::unique_ptr<QAF::GeometryPointIteratorC> m_poPointIterator;
    RefPlaneModelC* m_poRefPlaneModel;
    ODM::FeatureRefC m_oPlaneObject;
    OBS::SubjectC m_oPointsSubject;
    OBS::ObserverC m_oUpdateObserver{[this](int, int) { UpdateItems(); }};
    ODM::PointRefC m_oPositiveSidePointRef;
    ODM::PointRefC m_oOriginPointRef;
    ODM::PointRefC m_oOffsetPointRef;
    int m_nStatus = ST_None;
    bool m_bDefaultPositiveSide = false;
    bool m_bPositiveSideFromStation = false;
};

} // namespace REP
