/*
 * Shows either the list of main tasks or a choice between going on, editing the plane and ending,
 * depending on the kind given to the constructor. The constructor fills just one of m_poTasks and
 * m_poChoice, and the handlers tell the two forms apart by that. The task list leaves its result
 * in the model, while the choice reports through the exit code alone.
 */
#include "REP_SelectTask.hpp"

#include "GUI_MenuDialog.hpp"
#include "GUI_Texts.hpp"
#include "REP_Application.hpp"
#include "REP_Config.hpp"
#include "REP_Texts.hpp"

namespace REP {

SelectTaskControllerC::SelectTaskControllerC(RefPlaneModelC& oModel, TaskKindT eKind) : m_oModel(oModel), m_eKind(eKind)
{
    if (eKind == TK_Main) {
        m_poTasks = AddDialog(DLG_SELECT_TASK,
                              std::make_unique<GUI::BitmapTextSelectDialogC>(StringC(P_TASK), TT_SELECT_TASK), true);
        m_poTasks->SetHelpId(HLP_Tasks);
        const struct {
            int nTask;
            UTL::TextC oValue, oPrompt;
        } TASKS[] = {{RefPlaneModelC::TSK_MeasOnPlane, V_MEASURE_TO_PLANE, P_MEASURE_TO_PLANE},
                     {RefPlaneModelC::TSK_ScanPlane, V_SCAN_PLANE, P_SCAN_PLANE},
                     {RefPlaneModelC::TSK_ScanSurface, V_SCAN_SURFACE, P_SCAN_SURFACE}};
        for (const auto& oTask : TASKS)
            if (oModel.IsTaskAvailable(oTask.nTask))
                m_poTasks->AddItem(oTask.oValue, oTask.oPrompt, oTask.nTask, RSC::PIC_RefPlane);
    } else {
        // Every kind other than TK_Main and TK_MeasOnPlane gets the scanning texts.
        const bool bMeasure = eKind == TK_MeasOnPlane;
        auto& oDialog = MakeDialog(DLG_SELECT_TASK, bMeasure ? TT_MEAS_ON_PLANE_TASK : TT_SCAN_ON_PLANE_TASK);
        oDialog.SetHelpId(HLP_Tasks);
        oDialog.AddText(P_SELECT_TASK);
        oDialog.AddSpacer();
        m_poChoice =
            &oDialog.AddRadioGroup(GUI::NO_ID, {{bMeasure ? L_MEAS_TO_PLANE : L_SCAN_GRID_ON_PLANE, CH_Go},
                                                {L_EDIT_PLANE, CH_Edit},
                                                {bMeasure ? L_END_MEAS_TO_PLANE : L_END_SCAN_GRID_ON_PLANE, CH_End}});
    }
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK, [this] {
        // Added only when it is not there yet, so pressing the key again brings the same settings
        // controller to the front.
        if (!GetController(CTL_Config))
            AddController(CTL_Config, std::make_unique<ConfigControllerC>());
        SetActiveController(CTL_Config);
    });
}

void SelectTaskControllerC::OnResume()
{
    // The task kept in the model may be one that the constructor left out as not available.
    // Selecting it then fails, and measuring to the plane is tried instead.
    if (m_poTasks && !m_poTasks->SetSelectedId(m_oModel.GetSelectedTask()))
        m_poTasks->SetSelectedId(RefPlaneModelC::TSK_MeasOnPlane);
}

void SelectTaskControllerC::OnEnter()
{
    // Each visit of a choice starts on measuring or scanning; coming back from the settings keeps the choice made.
    if (m_poChoice)
        m_poChoice->SetSelectedId(CH_Go);
}

void SelectTaskControllerC::OnF1Pressed()
{
    if (m_poTasks) {
        m_oModel.SetSelectedTask(m_poTasks->GetSelectedId());
        Close(EC_KEY_CONT);
        return;
    }
    // m_poChoice is set whenever m_poTasks is not. Ending closes with the same exit code as the
    // ESC key.
    switch (m_poChoice->GetSelectedId()) {
    case CH_Edit: Close(EC_KEY_EDIT); break;
    case CH_Go: Close(EC_KEY_CONT); break;
    case CH_End: Close(EC_KEY_ESC); break;
    default: break;
    }
}

} // namespace REP
