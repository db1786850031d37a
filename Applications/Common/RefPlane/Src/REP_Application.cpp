/*
 * Steers the run of the reference plane application as a chain of controllers. RunController shows
 * the step of an id, and when that step closes, OnControllerClosed takes its exit code and runs
 * the step that follows, through an After method where the exit code matters. All steps share the
 * one plane model, whose selected task decides between the measuring and the scanning branch. The
 * settings are loaded into the model before the first step and stored from it on leaving.
 */
#include "REP_Application.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "REP_Config.hpp"
#include "REP_DefineRefPlane.hpp"
#include "REP_SelectTask.hpp"
#include "REP_Texts.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace REP {

RefPlaneApplC::RefPlaneApplC(RefPlaneModelC* poModel) : ApplicationC(APPLICATION), m_poModel(poModel)
{
    SetModel(poModel);
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
    TRACE_DETAIL("%s\n", StringC(std::string(64, '=')));
    TRACE_DETAIL("RefPLane started\n");
}

void RefPlaneApplC::OnActivate()
{
    // Loads the settings, which stay the ones in use after the controller is gone.
    ConfigControllerC oConfig;
    m_poModel->LoadSettings();
    // The job has to be in the model before the first step runs, since the wizard and the plane
    // editor take their database from the model when they are constructed.
    m_poModel->SetDatabase(QAF::GetMeasJob());
    VERIFY(RunController(CTL_SELECT_REFPLANE_TASK));
}

void RefPlaneApplC::OnLeave(int /*nExitCode*/)
{
    m_poModel->StoreSettings();
}

// Makes the controller but does not register it; that is left to RunController. An unknown id
// gives null, which RunController turns into false.
std::unique_ptr<GUI::ControllerC> RefPlaneApplC::Create(int nId)
{
    switch (nId) {
    case CTL_SELECT_REFPLANE_TASK: return std::make_unique<SelectTaskControllerC>(*m_poModel, TK_Main);
    case CTL_DEFINE_REFERENCE_PLANE: return std::make_unique<DefineRefPlaneWizzardControllerC>(*m_poModel);
    case CTL_EDIT_REFERENCE_PLANE: return std::make_unique<EditRefPlaneTabbedControllerC>(*m_poModel);
    case CTL_SELECT_MEAS_ON_PLANE_TASK: return std::make_unique<SelectTaskControllerC>(*m_poModel, TK_MeasOnPlane);
    case CTL_SELECT_SCAN_ON_PLANE_TASK: return std::make_unique<SelectTaskControllerC>(*m_poModel, TK_ScanOnPlane);
    case CTL_MEAS_ON_PLANE_SURVEY: return CreateSurveyController();
    case CTL_SCAN_SETTINGS: return CreateScanSettingsController();
    case CTL_SCAN: return CreateScanController();
    default: VERIFY(false); return nullptr;
    }
}

bool RefPlaneApplC::RunController(int nId)
{
    // The survey and the scan are made anew at each start, so nothing of an earlier run is left in
    // them. Other steps still registered are shown again in the state they were left in.
    if (nId == CTL_MEAS_ON_PLANE_SURVEY || nId == CTL_SCAN)
        RemoveController(nId);
    if (!GetController(nId)) {
        std::unique_ptr<GUI::ControllerC> poController = Create(nId);
        if (!VERIFY(poController))
            return false;
        AddController(nId, std::move(poController));
    }
    return VERIFY(SetActiveController(nId));
}

void RefPlaneApplC::RunPlaneTaskChoice()
{
    RunController(m_poModel->GetSelectedTask() == RefPlaneModelC::TSK_ScanPlane ? CTL_SELECT_SCAN_ON_PLANE_TASK
                                                                                : CTL_SELECT_MEAS_ON_PLANE_TASK);
}

void RefPlaneApplC::OnControllerClosed(int nId, int nExitCode)
{
    // Quit from any step ends the whole application, so the After methods never see this exit
    // code.
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    const bool bScanPlane = m_poModel->GetSelectedTask() == RefPlaneModelC::TSK_ScanPlane;
    switch (nId) {
    case CTL_SELECT_REFPLANE_TASK: AfterTaskChosen(nExitCode); break;
    case CTL_DEFINE_REFERENCE_PLANE: AfterPlaneDefined(nExitCode); break;
    case CTL_EDIT_REFERENCE_PLANE: AfterPlaneEdited(nExitCode); break;
    case CTL_SELECT_MEAS_ON_PLANE_TASK:
    case CTL_SELECT_SCAN_ON_PLANE_TASK: AfterPlaneTaskChosen(nId, nExitCode); break;
    case CTL_MEAS_ON_PLANE_SURVEY: RunController(CTL_SELECT_MEAS_ON_PLANE_TASK); break;
    case CTL_SCAN_SETTINGS: AfterScanSettings(nExitCode); break;
    // Only a plane scan has a plane to go back to; after a surface scan the main choice comes
    // next.
    case CTL_SCAN: RunController(bScanPlane ? CTL_SELECT_SCAN_ON_PLANE_TASK : CTL_SELECT_REFPLANE_TASK); break;
    default: VERIFY(false); Close(nExitCode);
    }
}

void RefPlaneApplC::AfterTaskChosen(int nExitCode)
{
    const int nTask = m_poModel->GetSelectedTask();
    if (nExitCode != EC_KEY_CONT)
        Close(nExitCode);
    else if (nTask == RefPlaneModelC::TSK_MeasOnPlane || nTask == RefPlaneModelC::TSK_ScanPlane)
        RunController(CTL_DEFINE_REFERENCE_PLANE);
    else if (nTask == RefPlaneModelC::TSK_ScanSurface)
        RunController(CTL_SCAN_SETTINGS);
    else {
        VERIFY(false);
        RunController(CTL_SELECT_REFPLANE_TASK);
    }
}

void RefPlaneApplC::AfterPlaneDefined(int nExitCode)
{
    if (nExitCode == EC_KEY_CONT) {
        // A finished definition is removed, so the next one starts with a new wizard. The edit
        // branch below keeps the wizard, because the user may come back to it.
        RemoveController(CTL_DEFINE_REFERENCE_PLANE);
        RunPlaneTaskChoice();
    } else if (nExitCode == EC_KEY_EDIT) {
        m_bEditFromDefine = true;
        RunController(CTL_EDIT_REFERENCE_PLANE);
    } else
        RunController(CTL_SELECT_REFPLANE_TASK);
}

void RefPlaneApplC::AfterPlaneEdited(int nExitCode)
{
    // The flag is copied and cleared before the next step runs. Otherwise an edit opened later
    // from the plane task choice would, when cancelled, go back to the wizard.
    const bool bFromDefine = m_bEditFromDefine;
    m_bEditFromDefine = false;
    RemoveController(CTL_EDIT_REFERENCE_PLANE);
    // Cancelling an edit that came from the wizard returns there. OK, or cancelling an edit that
    // came from the plane task choice, leads to that choice.
    if (nExitCode != EC_KEY_CONT && bFromDefine)
        RunController(CTL_DEFINE_REFERENCE_PLANE);
    else
        RunPlaneTaskChoice();
}

void RefPlaneApplC::AfterPlaneTaskChosen(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_CONT)
        RunController(nId == CTL_SELECT_MEAS_ON_PLANE_TASK ? CTL_MEAS_ON_PLANE_SURVEY : CTL_SCAN_SETTINGS);
    else if (nExitCode == EC_KEY_ESC)
        RunController(CTL_SELECT_REFPLANE_TASK);
    else if (nExitCode == EC_KEY_EDIT)
        RunController(CTL_EDIT_REFERENCE_PLANE);
    else
        VERIFY(false);
}

void RefPlaneApplC::AfterScanSettings(int nExitCode)
{
    if (nExitCode == EC_KEY_CONT)
        RunController(CTL_SCAN);
    else if (m_poModel->GetSelectedTask() == RefPlaneModelC::TSK_ScanPlane)
        RunController(CTL_SELECT_SCAN_ON_PLANE_TASK);
    else
        RunController(CTL_SELECT_REFPLANE_TASK);
}

} // namespace REP
