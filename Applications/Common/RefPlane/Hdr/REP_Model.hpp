#pragma once

#include "GUI_Model.hpp"
#include "ODM_Database.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "REP_Math.hpp"

namespace REP {

/// The state of the application that every screen shares: the job, the station, the current plane.
class RefPlaneModelC : public GUI::ModelC {
public:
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

private:
    ODM::DbDatabaseC m_oJob;
    ODM::PointRefC m_oStationRef;
    SDI::PositionC m_oStationPosition;
    StringC m_strPlaneId;
    ODM::FeatureRefC m_oPlaneRef;
    REP_PlaneC m_oPlane;
};

} // namespace REP
