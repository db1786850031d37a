/*
 * Builds the controllers of the survey and moves between them by the codes they close with. The
 * usual path runs from the settings of the rod to the survey, on to the result, and back to the
 * survey for another hidden point. The controllers share the one model owned here, so reflectors
 * are dropped or cleared between the closing of one screen and the opening of the next. A screen
 * that closes with the quit code ends the application whatever its id.
 */
#include "THP_Application.hpp"

#include "GUI_Message.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Start/QAF_Events.hpp"
#include "THP_ConfigController.hpp"
#include "THP_ResultController.hpp"
#include "THP_SurveyController.hpp"
#include "THP_Texts.hpp"

namespace THP {

THPApplicationC::THPApplicationC() : ApplicationC(APPLICATION)
{
    // The base keeps the model until the controllers are gone.
    SetModel(m_poModel.get());
    ConfigModelC& oConfig = m_poModel->GetConfigModel();
    // Making this controller loads the settings into the shared model, so they are there before
    // the other controllers are made.
    AddController(CTL_ConfigSet, std::make_unique<ConfigReadControllerC>(oConfig));
    AddController(CTL_Config, std::make_unique<ConfigControllerC>(oConfig));
    AddController(CTL_Version, std::make_unique<VersionAboutControllerC>(oConfig));
    AddController(CTL_Survey, std::make_unique<HptSurveyControllerC>(*m_poModel));
    AddController(CTL_Result, std::make_unique<HptResultControllerC>(*m_poModel));
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
    // Seen where a screen leaves F2 free, as the version page does.
    SetKey(FK_F2, GUI::K_CONF_TOK, [this] { SetActiveController(CTL_Config); });
    m_oEventListener.Attach(QAF::GetApplicationEvents());
}

void THPApplicationC::OnActivate()
{
    m_poModel->SuspendReflectorHeight();
    const bool bComplete = m_poModel->GetSettings().IsComplete();
    SetActiveController(bComplete ? CTL_Survey : CTL_Config);
    // Over the rod's screen, so that the surveyor sees what is asked for.
    if (!bComplete)
        GUI::ShowInformation(M_ROD_INCOMPLETE, MSG_RodIncomplete);
}

void THPApplicationC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_CONT);
    else if (nId == CTL_Config)
        OnConfigClosed(nExitCode);
    else if (nId == CTL_Survey)
        OnSurveyClosed(nExitCode);
    else if (nId == CTL_Result)
        OnResultClosed(nExitCode);
    else
        SetActiveController(CTL_Config);
}

void THPApplicationC::OnConfigClosed(int nExitCode)
{
    if (nExitCode == EC_Next) {
        SetActiveController(CTL_Version);
        return;
    }
    // This runs after OK and after ESC alike. The page alters the rod's values only on OK, so
    // after ESC they are written back as they were.
    GetController<ConfigReadControllerC>(CTL_ConfigSet)->StoreConfigData();
    // Once the survey has asked for the settings, ESC leads back to it; before that, ESC on this
    // page ends the application.
    if (nExitCode == EC_KEY_CONT || m_bReturnToSurvey)
        SetActiveController(CTL_Survey);
    else
        Close(EC_KEY_CONT);
}

void THPApplicationC::OnSurveyClosed(int nExitCode)
{
    const ReflectorT eReflector = m_poModel->GetReflector();
    if (nExitCode == EC_Next) {
        SetActiveController(CTL_Result);
    } else if (nExitCode == EC_Configure) {
        m_bReturnToSurvey = true;
        SetActiveController(CTL_Config);
    } else if (nExitCode == EC_StartAgain) {
        SetActiveController(CTL_Survey);
    } else if (eReflector == R1) {
        // There is no earlier reflector to go back to, so the hidden point is given up along with
        // its record.
        m_poModel->Abandon();
        Close(EC_KEY_CONT);
    } else {
        // ESC goes back by one reflector: with R3 in hand, 2 - 1 gives R2, which is deleted and
        // measured again.
        m_poModel->MeasureAgainFrom(static_cast<ReflectorT>(eReflector - 1));
        SetActiveController(CTL_Survey);
    }
}

void THPApplicationC::OnResultClosed(int nExitCode)
{
    if (nExitCode == EC_KEY_ESC) {
        // ESC reopens the last reflector of the rod, R2 or R3. If the job refuses the deletion,
        // the model still has all its reflectors, and the result can be shown again.
        const bool bDeleted = m_poModel->MeasureAgainFrom(m_poModel->GetSettings().GetLastReflector());
        SetActiveController(bDeleted ? CTL_Survey : CTL_Result);
        return;
    }
    m_poModel->BeginNextPoint();
    if (nExitCode == EC_Next)
        SetActiveController(CTL_Survey);
    else
        Close(EC_KEY_CONT);
}

/// What is measured from a new station belongs to a new record.
void THPApplicationC::OnAppEvent(int nCode, int nValue)
{
    if (nCode == QAF::AE_ApplicationDone && nValue == QAF::STATION_SETUP_APPLICATION)
        m_poModel->SetDbApplication({});
}

} // namespace THP
