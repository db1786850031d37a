/*
 * Offers the task menus for starting with a surface and for working on one, and remembers the
 * chosen task in the model so that it is preselected next time. Both menus list scanning only if
 * IsScanOffered agrees, and both call CheckScanSensor when it is chosen. The first test looks at
 * what the instrument can do, the second at which sensor is active at that moment.
 */
#include "Screens/SUV_Menus.hpp"

#include "GUI_Gui.hpp"
#include "SDI_SystemState.hpp"
#include "SUV_Texts.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "TPI_Sensor.hpp"

namespace SUV {

namespace {

bool IsScanOffered()
{
    // Presence is tested first so that the sensor is not asked for capabilities when no TPS is
    // there. The controller is created merely to see whether it can be.
    return SDI::SystemStateC::Instance().IsPresent(SDI::MS_Tps) && TPI::Sensor()->HasCapability(TPI::CAP_Motorised) &&
           TPI::Sensor()->HasCapability(TPI::CAP_Reflectorless) && QAF::CreateController(SCAN_CONTROLLER) != nullptr;
}

} // namespace

bool CheckScanSensor()
{
    const bool bGnss = SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
    if (bGnss)
        GUI::ShowWarning(M_SCAN_NEEDS_TPS, MSG_ScanNeedsTps);
    return !bGnss;
}

SurVolWelcomeTasksDialogC::SurVolWelcomeTasksDialogC(SurVolModelC& oModel, GUI::ActionT fnChosen)
    : DialogC(TT_WELCOME), ModelUserC(oModel), m_bScanOffered(IsScanOffered())
{
    SetHelpId(367);
    AddText(P_WELCOME);
    m_poTasks = &AddRadioGroup(GUI::NO_ID, {});
    SetKey(FK_F1, GUI::K_CONT_TOK, [this, fnChosen] {
        // The choice is stored before the sensor check, so it stays remembered even if the warning
        // stops the user from going on.
        GetSuvModel().m_eWelcomeTask = static_cast<WelcomeTaskT>(m_poTasks->GetSelectedId());
        if (GetSuvModel().m_eWelcomeTask != WT_Scan || CheckScanSensor())
            fnChosen();
    });
}

void SurVolWelcomeTasksDialogC::UpdateFromModel()
{
    // The list is built anew because the entry for opening depends on the number of surfaces,
    // which can change between visits.
    m_poTasks->RemoveAllItems();
    m_poTasks->AddItem(L_NEW_BY_MEASURING, WT_Survey);
    if (m_bScanOffered)
        m_poTasks->AddItem(L_NEW_BY_SCANNING, WT_Scan);
    m_poTasks->AddItem(L_NEW_FROM_JOB, WT_FromJob);
    if (GetSurfaces().GetNoSurfaces() > 0)
        m_poTasks->AddItem(L_OPEN_SURFACE, WT_Open);
    const WelcomeTaskT eLast = GetSuvModel().m_eWelcomeTask;
    // WT_Hub has no entry of its own in this list, so it is shown as WT_Open.
    m_poTasks->SetSelectedId(eLast == WT_Hub ? WT_Open : eLast);
}

SurfaceTasksControllerC::SurfaceTasksControllerC(SurVolModelC& oModel) : ModelUserC(oModel)
{
    const SurfaceC& oSurface = GetSurface();
    auto& oDialog = MakeDialog(DLG_Main, TT_SURFACE_TASKS);
    oDialog.SetHelpId(373);
    oDialog.AddText(UTL::Format(P_SURFACE_TASKS, oSurface.GetName()));
    m_poTasks = &oDialog.AddRadioGroup(GUI::NO_ID, {{L_MEASURE_MORE, ST_Survey}});
    if (IsScanOffered())
        m_poTasks->AddItem(L_SCAN_MORE, ST_Scan);
    m_poTasks->AddItem(L_EDIT_SURFACE, ST_Edit);
    if (oSurface.GetNoTotalPoints() > 0)
        m_poTasks->AddItem(L_TRIANGULATE, ST_Triangulate);
    // A volume needs a triangulation that still matches the points; until then only triangulating
    // is offered.
    if (oSurface.GetNoTotalPoints() > 0 && oSurface.IsTriangulationValid())
        m_poTasks->AddItem(L_COMPUTE_VOLUME, ST_Volume);
    m_poTasks->AddItem(L_QUIT, ST_Quit);
    m_poTasks->SetSelectedId(oModel.m_eSurfaceTask);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void SurfaceTasksControllerC::OnF1Pressed()
{
    const auto eTask = static_cast<SurfaceTaskT>(m_poTasks->GetSelectedId());
    // A refused scan leaves the menu open and the remembered task as it was.
    if (eTask == ST_Scan && !CheckScanSensor())
        return;
    GetSuvModel().m_eSurfaceTask = eTask;
    Close(EC_KEY_CONT);
}

} // namespace SUV
