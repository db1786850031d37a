#pragma once

#include "Jobs/QAF_JobComboLine.hpp"
#include "SAE_Model.hpp"

namespace SAE {

/// The job, and the file that it goes to. Choosing a job here does not make it the current one.
class ExportDialogC : public GUI::DialogC {
public:
    explicit ExportDialogC(ExportModelC& oModel);

    void FocusFileName() { SetFocus(m_poFileName); }

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    GUI::CheckResultC CheckCtrls() override;
    void UpdateModel() override;

private:
    void ProposeFileName();

    ExportModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poDirectory = nullptr;
    QAF::MemoryDeviceCtrlC* m_poExportToCtrl = nullptr;
    QAF::JobComboBoxC* m_poJob = nullptr;
    GUI::ComboLineCtrlC* m_poCoordSysCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poExampleCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poFileName = nullptr;
};

} // namespace SAE
