#pragma once

#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "SUV_Model.hpp"

namespace SUV {

/// Runs the survey screen of the active sensor, and adds each stored point to the current surface. It closes with OK
/// when the surveyor has switched between surface and boundary points, to be started anew for the other kind.
class SurveyPointsControllerC : public GUI::ControllerC, private ModelUserC {
public:
    enum SurveyExitT { EC_BoundaryMode = 100, EC_SurfaceMode = 101, EC_Done = 103 };

    explicit SurveyPointsControllerC(SurVolModelC& oModel);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ChildT { CTL_Gnss = 1, CTL_Tps = 2 };

    void OnSurveyEvent(int nCode, int nValue);

    QAF::MeasSysUtilC m_oSelector{CTL_Gnss, CTL_Tps};
    /// Both survey screens share what this one holds.
    QAF::SurveyModelC* m_poSurveyModel = nullptr;
    OBS::ObserverC m_oSurveyObserver{this, &SurveyPointsControllerC::OnSurveyEvent};
};

} // namespace SUV
