#pragma once

#include "CVT_CoordinateSystem.hpp"
#include "GUI_Controller.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"

namespace QAF {

/// Sets a job's coordinate system: the local grid, a UTM zone or a transverse Mercator grid on WGS84, WGS84 itself, or
/// none. A system of another sort that the job already has can be kept. It closes with OK once the choice is stored.
class CoordSystemControllerC : public GUI::ControllerC {
public:
    /// Without a job, each start takes the measurement job.
    explicit CoordSystemControllerC(ODM::DbDatabaseC oJob = {});

    void OnF1Pressed() override;

protected:
    void OnActivate() override;

private:
    class DialogC;

    ODM::DbDatabaseC GetJob() const { return m_oJob ? m_oJob : GetMeasJob(); }

    ODM::DbDatabaseC m_oJob;
    CVT::CoordinateSystemC m_oStored;
    DialogC* m_poDialog = nullptr;
};

} // namespace QAF
