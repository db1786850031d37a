/*
 * Lists the stored tasks and lets the user load, edit, delete or re-sort them. The iterator turns
 * a row index into a task through the wizard's list for the current sort kind, so an index has a
 * meaning only together with that kind. The controller therefore follows a task by its id whenever
 * the order or the content changes. Between two openings, the sort order is kept in a
 * configuration archive and the list position in s_oLeftAt.
 */
#include "Tasks/KVX_TaskMgmt.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_Ids.hpp"
#include "KVX_ShellTexts.hpp"
#include "ODM_Application.hpp"
#include "QAF_Texts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Tasks/KVX_SaveTask.hpp"

namespace KVX {
namespace {

constexpr int CTL_ID_EDIT_TASK = 2034;
constexpr int MSG_TASK_NOT_LOADED = 6712;
constexpr int ORDER_SET = 21;
// Written with the sort order and compared on loading; a stored value with another version is
// ignored.
constexpr std::uint32_t ORDER_VERSION = 1;

enum ColumnT { COL_Name, COL_Date, COL_Time, COL_Creator, COL_Description };

/// Where the list was left, which holds until another task becomes current. A task that was only looked at must not
/// become the current one itself: measuring would write its progress into it.
struct {
    std::uint32_t ulCurrentTask = 0;
    std::uint32_t ulSelectedTask = 0;
} s_oLeftAt;

// Falls back to newest first when nothing can be loaded, the version differs or the number is
// anything but LIST_ByName. ReadLong is reached only after a successful load.
ListKindT LoadSortOrder()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, ORDER_SET);
    const bool bStored = oArchive.Load() && oArchive.GetVersionNumber() == ORDER_VERSION;
    return bStored && oArchive.ReadLong() == LIST_ByName ? LIST_ByName : LIST_NewestFirst;
}

void StoreSortOrder(ListKindT eKind)
{
    CPI::ConfigSetArchiveC oCfgSetArchive(ODM::DbApplicationC::AT_Corvane, ORDER_SET, ORDER_VERSION);
    oCfgSetArchive.WriteLong(eKind);
    VERIFY(oCfgSetArchive.Store());
}

// Date and time columns take the same m_dDateTime and differ just in the quantity used to format
// it. A creator or description made of blanks is shown as V_KVX_NO_VALUE.
void FillRow(const TaskItemC& oTask, GUI::RowC& oRow)
{
    const auto fnOrMissing = [](const StringC& strText) {
        return strText.Trimmed().IsEmpty() ? StringC(V_KVX_NO_VALUE) : strText.Trimmed();
    };
    oRow.SetItemText(COL_Name, oTask.m_strName);
    oRow.SetItemValue(COL_Date, UTL::Q_Date, oTask.m_dDateTime);
    oRow.SetItemValue(COL_Time, UTL::Q_Time, oTask.m_dDateTime);
    oRow.SetItemText(COL_Creator, fnOrMissing(oTask.m_strCreator));
    oRow.SetItemText(COL_Description, fnOrMissing(oTask.m_strDescription));
}

} // namespace

void TaskMgmtIteratorC::SetListKind(ListKindT eKind)
{
    // The id must be taken before the kind changes, because the same index then names another
    // task: row 0 is the newest task in one order and the first name in the other.
    const std::uint32_t ulTaskId = GetTaskId();
    m_eKind = eKind;
    MoveToTask(ulTaskId);
}

const TaskItemC* TaskMgmtIteratorC::GetTask() const
{
    return ActiveWizard().GetTaskItem(GetIndex(), m_eKind);
}

bool TaskMgmtIteratorC::MoveToTask(std::uint32_t ulTaskId)
{
    // The condition ignores the id it looks for until the iterator has moved, since GetTaskId
    // reads the task at the current position.
    return MoveToFirst([&] { return GetTaskId() == ulTaskId; });
}

int TaskMgmtIteratorC::GetItemCount() const
{
    return static_cast<int>(ActiveWizard().GetTaskItemCount());
}

bool TaskMgmtIteratorC::DeleteCurrent()
{
    // The index is read before the task goes, and the selection then moves one row up: deleting
    // row 3 leaves row 2 selected.
    const int nIndex = GetIndex();
    if (!ActiveWizard().DeleteTask(GetTaskId()))
        return false;
    MoveTo(nIndex - 1);
    return true;
}

TaskMgmtControllerC::TaskMgmtControllerC() : m_spTasks(new TaskMgmtIteratorC)
{
    ActiveWizard().LoadAllTasks(true);
    const std::uint32_t ulCurrentTask = ActiveWizard().GetCurrentTaskId();
    // The sort kind has to be set before a task is looked up, and the move to the beginning gives
    // a starting row in case the task is no longer there.
    m_spTasks->SetListKind(LoadSortOrder());
    m_spTasks->MoveToBegin();
    // If task 4 was current on leaving and still is, the list returns to the row last selected,
    // say task 9. If task 6 has become current since, that one is selected instead.
    m_spTasks->MoveToTask(ulCurrentTask == s_oLeftAt.ulCurrentTask ? s_oLeftAt.ulSelectedTask : ulCurrentTask);

    CreateList(MakeDialog<GUI::TableDialogC>(DLG_TaskMgmt, GetPanelInfoTitle(DLG_TaskMgmt)));
    SetFunctionKeys();
}

void TaskMgmtControllerC::CreateList(GUI::TableDialogC& oDialog)
{
    auto& oList = oDialog.MakeList<GUI::ListDynCtrlC>(
        m_spTasks, [poTasks = m_spTasks.get()](GUI::RowC& oRow) { FillRow(*poTasks->GetTask(), oRow); });
    oList.AddCol(P_KVX_PROJECT_NAME_TOK, COL_Name);
    oList.AddCol(L_KVX_TASK_TABLE_COL_DATE_TOK, COL_Date);
    oList.AddCol(L_KVX_TASK_TABLE_COL_TIME_TOK, COL_Time);
    oList.AddCol(P_KVX_PROJECT_CREATOR_TOK, COL_Creator);
    oList.AddCol(P_KVX_PROJECT_DESCRIPTION_TOK, COL_Description, GUI::AL_LEFT, 2);
    // Each configuration pairs the name with one other column, so the name stays visible whichever
    // is chosen.
    for (const ColumnT eColumn : {COL_Date, COL_Time, COL_Creator, COL_Description})
        oList.AddConfig({COL_Name, eColumn});
    oList.ConfirmWithKey();
}

// Runs again after a delete and after a change of order, because the enabled keys depend on the
// list being empty and the Shift-F5 label names the order the key would switch to, not the present
// one.
void TaskMgmtControllerC::SetFunctionKeys()
{
    SetKey(FK_F1, GUI::K_OK_TOK, [this] { OnLoadTask(); });
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OnEditTask(); });
    SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { OnDeleteTask(); });
    SetKey(FK_ShiftF5, m_spTasks->GetListKind() == LIST_ByName ? K_KVX_TASK_BY_TIME : K_KVX_TASK_BY_NAME,
           [this] { OnToggleSortOrder(); });
    EnableKey(FK_F3, !m_spTasks->IsEmpty());
    EnableKey(FK_F4, !m_spTasks->IsEmpty());
}

bool TaskMgmtControllerC::LoadSelectedTask()
{
    if (ActiveWizard().LoadTask(m_spTasks->GetTaskId()))
        return true;
    GUI::ShowError(M_KVX_TASK_NOT_LOADED, MSG_TASK_NOT_LOADED);
    return false;
}

void TaskMgmtControllerC::OnLoadTask()
{
    // With an empty list the key simply closes the dialog. A task that fails to load keeps it
    // open, so another can be chosen.
    if (!m_spTasks->IsEmpty()) {
        if (!LoadSelectedTask())
            return;
        GUI::ShowStatus(M_KVX_TASK_LOADED);
    }
    VERIFY(Close(EC_KEY_CONT));
}

void TaskMgmtControllerC::OnEditTask()
{
    VERIFY(RunController(CTL_ID_EDIT_TASK, std::make_unique<SaveTaskControllerC>(m_spTasks->GetTaskId())));
}

void TaskMgmtControllerC::OnDeleteTask()
{
    if (GUI::AskDelete(m_spTasks->GetElementStr()) && m_spTasks->DeleteCurrent())
        SetFunctionKeys();
}

void TaskMgmtControllerC::OnToggleSortOrder()
{
    m_spTasks->SetListKind(m_spTasks->GetListKind() == LIST_ByName ? LIST_NewestFirst : LIST_ByName);
    StoreSortOrder(m_spTasks->GetListKind());
    SetFunctionKeys();
}

void TaskMgmtControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // A stored edit has loaded its task; back leaves the list where it was.
    if (nExitCode == EC_KEY_CONT)
        m_spTasks->MoveToTask(ActiveWizard().GetCurrentTaskId());
    RemoveController(nId);
}

void TaskMgmtControllerC::OnLeave(int /*nExitCode*/)
{
    // The current task is stored beside the selected one so that the next opening can tell whether
    // another task has become current.
    s_oLeftAt = {ActiveWizard().GetCurrentTaskId(), m_spTasks->GetTaskId()};
}

} // namespace KVX
