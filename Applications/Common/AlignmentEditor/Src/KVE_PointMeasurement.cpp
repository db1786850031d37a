/*
 * Runs a point measurement inside an owning controller. Start adds a GNSS and a TPS survey
 * controller to the owner and activates the one the selector names. A stored-point event keeps the
 * point and closes that survey; OnControllerClosed then hands the point over and removes both
 * controllers. The owner has to pass its closing events to OnControllerClosed, or the pair stays
 * in place.
 */
#include "KVE_PointMeasurement.hpp"

#include "Measure/QAF_SurveyModel.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "UTL_Verify.hpp"

namespace KVE {

PointMeasurementC::PointMeasurementC(GUI::ControllerC& oOwner, int nGnssId, int nTpsId)
    : m_oOwner(oOwner), m_nGnssId(nGnssId), m_nTpsId(nTpsId), m_oSelector(nGnssId, nTpsId)
{
}

void PointMeasurementC::Start()
{
    // With the pair still in place, a further Start only clears the stored point and activates the
    // survey again.
    if (m_oOwner.GetController(m_nTpsId) == nullptr) {
        GUI::ControllerC* poGnss = m_oOwner.AddController(m_nGnssId, QAF::CreateController(QAF::CTL_GnssSurvey));
        GUI::ControllerC* poTps = m_oOwner.AddController(m_nTpsId, QAF::CreateController(QAF::CTL_TpsSurvey));
        if (!VERIFY(poGnss && poTps)) {
            Remove();
            return;
        }
        VERIFY(QAF::MeasSysUtilC::SetupMeasSysChange(poGnss, poTps));
        m_poSurveyModel = poTps->GetModelAs<QAF::SurveyModelC>();
        if (!VERIFY(m_poSurveyModel)) {
            Remove();
            return;
        }
        // A point for an element needs no codes beyond the free one, nor attributes or other point ids.
        m_poSurveyModel->SetOptions((m_poSurveyModel->GetOptions() | QAF::SurveyModelC::OPT_FreeCode) &
                                    ~(QAF::SurveyModelC::OPT_Attributes | QAF::SurveyModelC::OPT_Initialisation |
                                      QAF::SurveyModelC::OPT_IndividualIds));
        m_oSurveyObserver.Attach(m_poSurveyModel->GetSurveySubject());
    }
    m_oStored = {};
    m_oOwner.SetActiveController(m_oSelector.GetGnssTpsCtrl());
}

void PointMeasurementC::OnSurveyEvent(int nCode, int /*nValue*/)
{
    if (nCode != QAF::SurveyModelC::EV_PointStored || m_poSurveyModel == nullptr)
        return;
    // Kept before the survey closes, because OnControllerClosed reads m_oStored to tell a finished
    // measurement from a change of system.
    m_oStored = m_poSurveyModel->GetLastStoredPoint();
    if (GUI::ControllerC* poSurvey = m_oOwner.GetController(m_oSelector.GetGnssTpsCtrl()))
        poSurvey->Close(GUI::EC_KEY_CONT);
}

bool PointMeasurementC::OnControllerClosed(int nId, int nExitCode, ODM::PointRefC& oPoint)
{
    if (nId != m_nGnssId && nId != m_nTpsId)
        return false;
    oPoint = {};
    // The closing is reported as handled while oPoint stays null, since the measurement goes on in
    // the other controller.
    if (m_oStored.IsNull() && m_oSelector.IsMeasSysChange(nId, nExitCode)) {
        m_oOwner.SetActiveController(m_oSelector.GetCtrlMeasSysNew());
        return true;
    }
    if (nExitCode != GUI::EC_KEY_ESC)
        oPoint = m_oStored;
    Remove();
    return true;
}

void PointMeasurementC::Remove()
{
    m_oSurveyObserver.DetachAll();
    m_poSurveyModel = nullptr;
    m_oStored = {};
    m_oOwner.RemoveController(m_nGnssId);
    m_oOwner.RemoveController(m_nTpsId);
}

} // namespace KVE
