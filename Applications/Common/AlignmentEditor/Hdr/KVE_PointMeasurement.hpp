#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Point.hpp"

namespace QAF {
class SurveyModelC;
}

namespace KVE {

/// Measures one point for an editor, with the instrument of the active measuring system: the platform's GNSS and
/// total-station survey screens become two children of the editor, linked so that a change of the measuring system
/// passes from one to the other. The first point stored closes them, and the editor takes it.
class PointMeasurementC {
public:
    PointMeasurementC(GUI::ControllerC& oOwner, int nGnssId, int nTpsId);

    /// Opens the survey screen of the active measuring system.
    void Start();
    /// For every closed child of the owner: false unless it was a survey screen. True with the stored point in oPoint
    /// once one was stored; true with an empty oPoint when the surveyor left or the other sensor took over.
    bool OnControllerClosed(int nId, int nExitCode, ODM::PointRefC& oPoint);

private:
    void OnSurveyEvent(int nCode, int nValue);
    void Remove();

    GUI::ControllerC& m_oOwner;
    int m_nGnssId;
    int m_nTpsId;
    QAF::MeasSysUtilC m_oSelector;
    QAF::SurveyModelC* m_poSurveyModel = nullptr;
    ODM::PointRefC m_oStored;
    OBS::ObserverC m_oSurveyObserver{this, &PointMeasurementC::OnSurveyEvent};
};

} // namespace KVE
