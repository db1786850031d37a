#pragma once

#include "Data/KVX_LastUsedItem.hpp"
#include "GUI_Controller.hpp"
#include "GUI_ListCtrl.hpp"

namespace KVX {

/// Walks the saved tasks of the active method, which it reads afresh at every call.
class TaskMgmtIteratorC : public GUI::ListIteratorC {
public:
    ListKindT GetListKind() const { return m_eKind; }
    /// Stays on its task.
    void SetListKind(ListKindT eKind);
    /// Null without tasks.
    const TaskItemC* GetTask() const;
    /// 0 without tasks.
    std::uint32_t GetTaskId() const { return GetTask() ? GetTask()->m_ulTaskId : 0; }
    bool MoveToTask(std::uint32_t ulTaskId);

    int GetItemCount() const override;
    StringC GetElementStr() const override { return GetTask() ? GetTask()->m_strName : StringC(); }
    /// Steps back to the task before it.
    bool DeleteCurrent() override;

private:
    ListKindT m_eKind = LIST_NewestFirst;
};

/// The saved tasks, to load, edit or delete. Editing a task loads it too.
class TaskMgmtControllerC : public GUI::ControllerC {
public:
    TaskMgmtControllerC();

protected:
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;

private:
    void CreateList(GUI::TableDialogC& oDialog);
    void SetFunctionKeys();
    bool LoadSelectedTask();
    void OnLoadTask();
    void OnEditTask();
    void OnDeleteTask();
    void OnToggleSortOrder();

    UTL::RefPtrC<TaskMgmtIteratorC> m_spTasks;
};

} // namespace KVX
