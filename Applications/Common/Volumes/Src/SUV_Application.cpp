/*
 * Runs the application as a chain of controllers: OnControllerClosed removes the one that ended
 * and picks its successor from the id and the exit code. The welcome task and the surface task are
 * kept in the shared model, where the switches here read them. Settings are loaded in the
 * constructor before the welcome dialog is made, and stored again on leaving.
 */
#include "SUV_Application.hpp"

#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "SUV_Texts.hpp"
#include "Screens/SUV_ChooseSurface.hpp"
#include "Screens/SUV_ComputeVolume.hpp"
#include "Screens/SUV_EditSurface.hpp"
#include "Screens/SUV_Menus.hpp"
#include "Screens/SUV_Results.hpp"
#include "Screens/SUV_SurveyPoints.hpp"
#include "Settings/QAF_AppConfigController.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Start/QAF_ControllerFactory.hpp"

namespace SUV {

namespace {

// Configuration screen with the log as its one page. It works on the configuration model that
// SurVolModelC hands out, so settings loaded by a short-lived instance remain after it is gone.
class SurVolConfigControllerC : public QAF::AppConfigControllerC {
public:
    explicit SurVolConfigControllerC(SurVolModelC& oModel) : AppConfigControllerC(&oModel.GetConfigModel())
    {
        SetKey(FK_F1, GUI::K_CONT_TOK);
        // The application opens this screen with the same key, so the key is masked while the
        // screen is showing.
        MaskKey(FK_ShiftF2);
        VERIFY(LoadOnce());
    }

protected:
    void OnInitialize() override { AddPage(std::make_unique<QAF::AppConfigLogPageC>(GetConfigModel()), TT_LOG); }
};

} // namespace

SurVolApplicationC::SurVolApplicationC() : ApplicationC(APPLICATION), ModelUserC(*new SurVolModelC)
{
    GetSuvModel().LoadConfigData();
    // Making the configuration controller loads the settings of the log.
    const SurVolConfigControllerC oLoader(GetSuvModel());

    MakeDialog<SurVolWelcomeTasksDialogC>(DLG_WelcomeTasks, GetSuvModel(),
                                          [this] { Open<ChooseTaskSurfaceControllerC>(CTL_ChooseSurface); });
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK, [this] { OpenConfiguration(); });
}

void SurVolApplicationC::OnActivate()
{
    // Running out of memory while the surfaces are read ends the application with a message; other
    // exceptions are passed on.
    try {
        GetSurfaces().LoadSurfaces(QAF::GetMeasJob());
    } catch (const std::bad_alloc&) {
        GUI::ShowError(M_NO_MEMORY, MSG_NoMemory);
        Close(EC_KEY_ESC);
    }
}

void SurVolApplicationC::OnLeave(int)
{
    VERIFY(GetSuvModel().StoreConfigData());
}

void SurVolApplicationC::OpenConfiguration()
{
    // A configuration that is already running is left as it is, because a second one would take
    // the same id.
    const GUI::ControllerC* poOpen = GetController(CTL_Configuration);
    if (!poOpen || !poOpen->IsRunning())
        Open<SurVolConfigControllerC>(CTL_Configuration);
}

void SurVolApplicationC::OpenScan()
{
    // If no scan controller can be made, the flow goes on as after a cancelled scan.
    if (auto poScan = QAF::CreateController(SCAN_CONTROLLER))
        RunController(CTL_SurfaceScan, std::move(poScan));
    else
        OnPointsAdded(false);
}

void SurVolApplicationC::OpenSurfaceTasks(std::optional<SurfaceTaskT> oProposed)
{
    SurVolModelC& oModel = GetSuvModel();
    // A proposed task wins. Without one, coming from a welcome task proposes triangulation from 3
    // points on and surveying below that, while a return within the hub keeps the task chosen
    // last.
    if (oProposed)
        oModel.m_eSurfaceTask = *oProposed;
    else if (oModel.m_eWelcomeTask != WT_Hub)
        oModel.m_eSurfaceTask = GetSurface().GetNoTotalPoints() >= 3 ? ST_Triangulate : ST_Survey;
    // This must follow the test above, which needs the old value. From now on a cancelled step
    // leads back to the surface tasks instead of the welcome dialog.
    oModel.m_eWelcomeTask = WT_Hub;
    Open<SurfaceTasksControllerC>(CTL_SurfaceTasks);
}

void SurVolApplicationC::ShowWelcome()
{
    GetDialog(DLG_WelcomeTasks)->Refresh();
}

void SurVolApplicationC::OnControllerClosed(int nId, int nExitCode)
{
    RemoveController(nId);
    // Quit is handled ahead of the switch, so it closes the application whichever step reports it.
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    const bool bOk = nExitCode == EC_KEY_CONT;
    switch (nId) {
    case CTL_ChooseSurface: return bOk ? OnSurfaceChosen() : ShowWelcome();
    case CTL_SurfaceTasks: return bOk ? OnSurfaceTaskChosen() : ShowWelcome();
    case CTL_Triangulate: return OnPointsAdded(bOk);
    // Continue opens a fresh survey screen, EC_Done ends surveying as a success, and other codes
    // count as a cancel.
    case CTL_SurveyPoints:
        return bOk ? Open<SurveyPointsControllerC>(CTL_SurveyPoints)
                   : OnPointsAdded(nExitCode == SurveyPointsControllerC::EC_Done);
    case CTL_SurfaceScan:
        // The import has to come before OnPointsAdded, which counts the points of the surface.
        if (bOk)
            GetSuvModel().ImportScanResult();
        return OnPointsAdded(bOk);
    case CTL_Boundary: return bOk ? Open<TriResTabbedControllerC>(CTL_Results) : OpenSurfaceTasks();
    case CTL_Results: return bOk ? OpenSurfaceTasks(ST_Volume) : Open<TriBoundTabbedControllerC>(CTL_Boundary);
    case CTL_ComputeVolume: return OpenSurfaceTasks();
    // The configuration has no case of its own: it can be opened during another step, and closing
    // it must not start a new one.
    default: return;
    }
}

void SurVolApplicationC::OnSurfaceChosen()
{
    switch (GetSuvModel().m_eWelcomeTask) {
    case WT_Survey: return Open<SurveyPointsControllerC>(CTL_SurveyPoints);
    case WT_Scan: return OpenScan();
    case WT_FromJob: return Open<TriSurfTabbedControllerC>(CTL_Triangulate);
    default: return OpenSurfaceTasks();
    }
}

void SurVolApplicationC::OnSurfaceTaskChosen()
{
    switch (GetSuvModel().m_eSurfaceTask) {
    case ST_Survey: return Open<SurveyPointsControllerC>(CTL_SurveyPoints);
    case ST_Scan: return OpenScan();
    case ST_Edit: return Open<TriSurfTabbedControllerC>(CTL_Triangulate);
    case ST_Triangulate: return Open<TriBoundTabbedControllerC>(CTL_Boundary);
    case ST_Volume: return Open<ComputeVolumeControllerC>(CTL_ComputeVolume);
    case ST_Quit: Close(EC_KEY_QUIT);
    }
}

void SurVolApplicationC::OnPointsAdded(bool bDone)
{
    // With 3 points or more, a finished step proposes triangulation. With 2 points the tasks open
    // without that proposal, and a cancel outside the hub goes back to the welcome dialog.
    if (bDone && GetSurface().GetNoTotalPoints() >= 3)
        OpenSurfaceTasks(ST_Triangulate);
    else if (bDone || GetSuvModel().m_eWelcomeTask == WT_Hub)
        OpenSurfaceTasks();
    else
        ShowWelcome();
}

} // namespace SUV
