/*
 * Saves the current definition as a new task, or changes the name, descriptions and creator of a
 * stored one; the id given to the constructor decides, with 0 meaning new. On F1 the input is
 * committed, CheckTaskName settles which record to write, LoadEditedTask fetches the definition of
 * an edited task, and StoreTask writes it. If one of these steps fails, the dialog stays open.
 */
#include "Tasks/KVX_SaveTask.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_ShellTexts.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

constexpr int ID_NAME = 1;
constexpr int LINE_LENGTH = 16;
constexpr int MSG_NAME_EXISTS = 65;
constexpr int MSG_TASK_NOT_LOADED = 6712;

} // namespace

SaveTaskControllerC::SaveTaskControllerC(std::uint32_t ulEditedTask) : m_ulEditedTask(ulEditedTask)
{
    const bool bEdit = ulEditedTask != 0;
    // For an edit, just the texts are read here. LoadTask waits for F1, so backing out does not
    // replace the active definition.
    const TaskDataC oTask =
        bEdit ? ActiveWizard().ReadTaskNames(ulEditedTask).value_or(TaskDataC()) : ActiveWizard().GetTaskData();
    m_strName = bEdit ? oTask.m_strName : ActiveWizard().GetDefaultTaskName();
    m_strDescription1 = oTask.m_strDescription1;
    m_strDescription2 = oTask.m_strDescription2;
    m_strCreator = oTask.m_strCreator;

    SetHelpId(DLG_SaveTask);
    GUI::DialogC& oDialog = MakeDialog(DLG_SaveTask, GetPanelInfoTitle(bEdit ? DLG_EditTask : DLG_SaveTask));
    oDialog.AddLine(ID_NAME, IC_String, P_KVX_PROJECT_NAME_TOK).MaxChars(LINE_LENGTH).Bind(m_strName);
    oDialog.AddSpacer();
    oDialog.AddLine(IC_String, P_KVX_PROJECT_DESCRIPTION_TOK).MaxChars(LINE_LENGTH).Bind(m_strDescription1);
    oDialog.AddLine(IC_String, P_KVX_PROJECT_DESCRIPTION_2).MaxChars(LINE_LENGTH).Bind(m_strDescription2);
    oDialog.AddSpacer();
    oDialog.AddLine(IC_String, P_KVX_PROJECT_CREATOR_TOK).MaxChars(LINE_LENGTH).Bind(m_strCreator);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void SaveTaskControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    // Trimming comes before the check, so that a name of blanks counts as empty and "A1 " is
    // recognised as the name "A1".
    m_strName = m_strName.Trimmed();
    const std::optional<std::uint32_t> ulTaskId = CheckTaskName();
    if (!ulTaskId)
        GetActiveDialog()->SetFocus(ID_NAME);
    else if (LoadEditedTask() && StoreTask(*ulTaskId))
        VERIFY(Close(EC_KEY_CONT));
}

// No value means stay in the dialog, 0 means write a new record, and another number is the record
// to write over, so callers must test the optional and not the id. A new task named like task 7
// returns 7 once the user agrees; task 5 renamed to that name is refused without a question.
std::optional<std::uint32_t> SaveTaskControllerC::CheckTaskName() const
{
    if (m_strName.IsEmpty()) {
        GUI::ShowNameEmpty(P_KVX_PROJECT_NAME_TOK);
        return std::nullopt;
    }
    const std::uint32_t ulOwnId = m_ulEditedTask;
    const TaskItemC* poNamesake = ActiveWizard().FindTaskItem(m_strName);
    if (!poNamesake || poNamesake->m_ulTaskId == ulOwnId)
        return ulOwnId;

    const std::uint32_t ulOtherId = poNamesake->m_ulTaskId;
    if (m_ulEditedTask != 0)
        GUI::ShowNameExists(m_strName);
    else if (GUI::Ask(UTL::Format(M_KVX_TASK_OVERWRITE, m_strName), MSG_NAME_EXISTS))
        return ulOtherId;
    return std::nullopt;
}

// Must run before StoreTask, which then puts the texts from the dialog on top of the loaded
// definition.
bool SaveTaskControllerC::LoadEditedTask() const
{
    // The record is written whole from the definition, which must be the task's own.
    if (m_ulEditedTask == 0 || ActiveWizard().LoadTask(m_ulEditedTask))
        return true;
    GUI::ShowError(M_KVX_TASK_NOT_LOADED, MSG_TASK_NOT_LOADED);
    return false;
}

bool SaveTaskControllerC::StoreTask(std::uint32_t ulTaskId) const
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    oWizard.SetTaskName(m_strName);
    oWizard.SetTaskDescription1(m_strDescription1);
    oWizard.SetTaskDescription2(m_strDescription2);
    oWizard.SetTaskCreator(m_strCreator);

    // The target id has to be current while the wizard stores. It is put back on failure, so that
    // the wizard does not go on pointing at a record that was not written.
    const std::uint32_t ulCurrentId = oWizard.GetCurrentTaskId();
    oWizard.SetCurrentTaskId(ulTaskId);
    // The argument tells whether a record exists already: false for id 0, true for an edit or an
    // agreed overwrite.
    if (!oWizard.StoreTask(ulTaskId != 0)) {
        oWizard.SetCurrentTaskId(ulCurrentId);
        return false;
    }
    oWizard.LoadAllTasks(true);
    return true;
}

} // namespace KVX
