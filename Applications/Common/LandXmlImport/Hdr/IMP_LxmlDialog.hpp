#pragma once

#include "IMP_LxmlModel.hpp"
#include "Jobs/QAF_FileChooser.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_JobComboLine.hpp"

namespace IMP {

/// One file, and the three imports with their jobs. Choosing a job here does not make it the current one.
class LxmlDialogC : public GUI::DialogC {
public:
    explicit LxmlDialogC(LxmlModelC& oModel);

protected:
    void CreateCtrls() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    GUI::CheckResultC CheckCtrls() override;
    void UpdateModel() override;

private:
    enum CtrlT {
        ID_File = 2,
        ID_Points,
        ID_Alignments,
        ID_Surfaces,
        ID_AlignmentKind,
        ID_PointJob,
        ID_AlignmentJob,
        ID_NewJobName,
        ID_ToDevice,
    };

    void ProposeJobName();
    void RenewAlignmentJobLine();
    void EnableLines();
    bool IsTicked(CtrlT eBox) { return GetCheckBox(eBox)->IsChecked(); }
    QAF::FileChooserLineC& GetFileLine() { return *GetCtrl<QAF::FileChooserLineC>(ID_File); }
    CPI::DeviceT GetDevice(CtrlT eLine) { return GetCtrl<QAF::MemoryDeviceCtrlC>(eLine)->GetSelectedMemDevice(); }

    LxmlModelC& m_oModel;
};

} // namespace IMP
