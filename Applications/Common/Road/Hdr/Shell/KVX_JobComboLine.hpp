#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "Jobs/QAF_DatabaseList.hpp"

namespace KVX {

class JobConfigI;

/// Shows the job of a configuration, and opens the management of its jobs. Nothing changes until ApplySelection.
class JobComboBoxC : public GUI::ComboBoxDynCtrlC {
public:
    explicit JobComboBoxC(int nConfigId) : m_nConfigId(nConfigId) {}

    /// Null if no configuration has the box's id.
    JobConfigI* GetJobConfig() const;
    /// Puts "<None>" at the head of the list.
    void SetNoneEntry(bool bWithNone);

    /// Hands the job on show to the job configuration, opens it and makes it the current job of its kind. False if
    /// there is one and it cannot be opened.
    bool ApplySelection();

protected:
    GUI::ListIteratorPtrC CreateIterator() override;
    void SelectInitialEntry(GUI::ListIteratorC& oIterator) override;
    void OpenList() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    QAF::DatabaseListIteratorC* GetJobs() const { return GetIteratorAs<QAF::DatabaseListIteratorC>(); }

    int m_nConfigId;
};

class JobComboLineC : public GUI::ComboLineCtrlC {
public:
    JobComboLineC(int nConfigId, const StringC& strLabel);

    JobComboBoxC& GetBox() const { return *m_poBox; }

private:
    JobComboBoxC* m_poBox;
};

} // namespace KVX
