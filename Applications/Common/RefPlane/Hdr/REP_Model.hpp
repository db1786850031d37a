#pragma once

#include "GUI_Model.hpp"
#include "ODM_Application.hpp"
#include "ODM_Database.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "REP_Math.hpp"

#include <optional>

namespace REP {

/// The state of the application that every screen shares: the job, the station, the current plane.
class RefPlaneModelC : public GUI::ModelC {
public:
    enum DeltaKindT { DK_Height = 0, DK_Distance = 1 };
    enum DeltaSourceT { DS_Current = 0, DS_Selected = 1 };
    /// Notifications of the model's subject.
    enum NotificationT { NT_SelectedPointChanged = 0, NT_CurrentDeltasChanged = 1 };
    enum TaskT { TSK_MeasOnPlane = 1, TSK_ScanPlane = 2, TSK_ScanSurface = 3 };

    explicit RefPlaneModelC(const ODM::DbDatabaseC& oJob) : m_oJob(oJob) {}
    ~RefPlaneModelC() override;

    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }

    /// The station point of the total station; null with the receiver.
    ODM::PointRefC GetStationRef() const { return m_oStationRef; }
    /// The instrument's position; empty with the receiver.
    SDI::PositionC GetStationPosition() const { return m_oStationPosition; }
    void SetStation(const ODM::PointRefC& oStation, const SDI::PositionC& oPosition)
    {
        m_oStationRef = oStation;
        m_oStationPosition = oPosition;
    }

    const StringC& GetPlaneId() const { return m_strPlaneId; }
    void SetPlaneId(const StringC& strPlaneId) { m_strPlaneId = strPlaneId; }
    const ODM::FeatureRefC& GetPlaneRef() const { return m_oPlaneRef; }
    void SetPlaneRef(const ODM::FeatureRefC& oPlane) { m_oPlaneRef = oPlane; }

    const REP_PlaneC& GetPlane() const { return m_oPlane; }
    REP_PlaneC& GetPlane() { return m_oPlane; }

    int GetSelectedTask() const { return m_nSelectedTask; }
    void SetSelectedTask(int nTask) { m_nSelectedTask = nTask; }
    bool IsPlaneTask() const { return m_nSelectedTask != TSK_ScanSurface; }
    /// Whether positions are shown in grid coordinates: the plane has no local coordinate system.
    bool UseGridCoordinates() const { return m_bUseGridCoord; }

    /// Builds the plane from the stored one, with its offset. False where it cannot be built.
    bool LoadPlane(const ODM::FeatureRefC& oPlane);

    /// A difference to the plane; none where it has no meaning (a height difference to a vertical plane).
    std::optional<double> GetDelta(DeltaKindT eKind, DeltaSourceT eSource) const { return m_aoDelta[eKind][eSource]; }
    /// The differences of the position of the sensor; none for an unusable one.
    void UpdateCurrentDeltas(const SDI::PositionC& oPosition);
    /// Reads the point and its differences when asked to.
    void SetSelectedTechPt(const ODM::PointRefC& oPoint, bool bRead);
    const ODM::PointRefC& GetSelectedTechPt() const { return m_oSelectedTechPt; }
    const SDI::PositionC& GetSelectedPosition() const { return m_oPosSelected; }

    /// Writes the settings of a run and its definition points beside its application record, in one transaction.
    bool CreateDbApplSettings(const ODM::ApplicationRefC& oApplication);
    /// Writes the differences and plane coordinates of the selected point as a "Compare point" of the run.
    bool StoreComparePoint(const ODM::ApplicationRefC& oApplication);
    /// The plane coordinates of a grid position; none where it has no plan and height.
    std::optional<GMP::Point3DC> GetPlaneCoordinates(const SDI::PositionC& oGridPosition) const;

private:
    void ComputeDeltas(const SDI::PositionC& oGridPosition, DeltaSourceT eSource);

    ODM::DbDatabaseC m_oJob;
    ODM::PointRefC m_oStationRef;
    SDI::PositionC m_oStationPosition;
    StringC m_strPlaneId;
    ODM::FeatureRefC m_oPlaneRef;
    REP_PlaneC m_oPlane;
    int m_nSelectedTask = TSK_MeasOnPlane;
    bool m_bUseGridCoord = false;
    std::optional<double> m_aoDelta[2][2];
    ODM::PointRefC m_oSelectedTechPt;
    SDI::PositionC m_oPosSelected;
};

} // namespace REP
