#pragma once

#include "GUI_Model.hpp"
#include "ODM_Application.hpp"
#include "ODM_Database.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "REP_Math.hpp"

#include <optional>

namespace QAF {
class SurveyModelC;
}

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
    void SetDatabase(const ODM::DbDatabaseC& oJob) { m_oJob = oJob; }

    /// The survey model of the sensor; null in a model of no sensor.
    virtual QAF::SurveyModelC* GetSurveyModel() const { return nullptr; }
    /// Whether the task selection offers the task.
    virtual bool IsTaskAvailable(int nTask) const { return nTask >= TSK_MeasOnPlane && nTask <= TSK_ScanSurface; }
    /// True where the sensor's current measurement gives no position to compare, as a total station's without a
    /// distance does.
    virtual bool IsCurrentPositionInvalid() const { return false; }

    /// The station point of the total station; null with the receiver.
    virtual ODM::PointRefC GetStationRef() const { return m_oStationRef; }
    /// The instrument's position; empty with the receiver.
    virtual SDI::PositionC GetStationPosition() const { return m_oStationPosition; }
    /// The station mark of the total station's set-up, in the grid, that the record of a run places on the plane;
    /// none with the receiver. An empty position is a station that cannot be placed.
    virtual std::optional<SDI::PositionC> GetSetupStation() const { return std::nullopt; }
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
    /// Whether the plane was chosen from the job rather than created now.
    bool IsStoredPlane() const { return m_bStoredPlane; }
    void SetStoredPlane(bool bStored) { m_bStoredPlane = bStored; }

    /// The task, the stored-plane flag and the plane id of the last run; they are written back by `StoreSettings`.
    void LoadSettings();
    void StoreSettings() const;
    bool IsPlaneTask() const { return m_nSelectedTask != TSK_ScanSurface; }
    /// Whether positions are shown in grid coordinates: the plane has no local coordinate system.
    bool UseGridCoordinates() const { return m_bUseGridCoord; }

    /// Builds the plane from the stored one, with its offset. False where it cannot be built.
    bool LoadPlane(const ODM::FeatureRefC& oPlane);

    /// A difference to the plane; none where it has no meaning (a height difference to a vertical plane).
    std::optional<double> GetDelta(DeltaKindT eKind, DeltaSourceT eSource) const { return m_aoDelta[eKind][eSource]; }
    /// The differences of the position of the sensor; none for an unusable one.
    void UpdateCurrentDeltas(const SDI::PositionC& oPosition);
    /// The position of the last `UpdateCurrentDeltas` in the grid; empty where it had none. A total station without a
    /// distance has the point where its line of sight meets the plane here, and no differences.
    const SDI::PositionC& GetCurrentGridPosition() const { return m_oCurrentGrid; }
    /// The point where a line of sight without a distance meets the plane, until the next `UpdateCurrentDeltas`.
    void SetCurrentGridPosition(const SDI::PositionC& oGrid)
    {
        m_oCurrentGrid = oGrid;
        m_bCurrentOnSight = true;
    }
    /// Whether the current position is the sight's on the plane rather than a measured one.
    bool IsCurrentOnSight() const { return m_bCurrentOnSight; }

    /// What is stored beside a point: its differences and plane coordinates, each where it has a meaning.
    struct DeltasC {
        std::optional<double> oDistance;
        std::optional<double> oHeight;
        std::optional<GMP::Point3DC> oLocal;
    };
    /// For a position of the sensor or of the job.
    DeltasC ComputeDeltasOf(const SDI::PositionC& oPosition) const;
    /// Writes the `REPMeasurePnts` record of a point being stored, inside the caller's transaction. Throws
    /// `ODM::DbErrorC`.
    void WriteMeasurePntsResult(const ODM::PointRefC& oPoint, const ODM::ApplicationRefC& oApplication,
                                const SDI::PositionC& oPosition) const;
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
    bool m_bStoredPlane = true;
    bool m_bUseGridCoord = false;
    std::optional<double> m_aoDelta[2][2];
    ODM::PointRefC m_oSelectedTechPt;
    SDI::PositionC m_oPosSelected;
    SDI::PositionC m_oCurrentGrid;
    bool m_bCurrentOnSight = false;
};

} // namespace REP
