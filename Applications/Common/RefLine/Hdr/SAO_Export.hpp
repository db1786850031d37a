#pragma once

#include "GUI_Controller.hpp"
#include "GUI_Dialog.hpp"

namespace REF {
class RefLineModelC;
}

namespace SAO {

class SaoModelC;

/// Where and how the staked points of the line go: the device, its Data folder or its root, a CSV table or an XML
/// cut sheet, and the file's name, which starts as the line's. The choices stay in the stake-results model.
class ExportDialogC : public GUI::DialogC {
public:
    explicit ExportDialogC(REF::RefLineModelC& oModel);

protected:
    void CreateCtrls() override;
    void OnShow() override;
    void UpdateFromModel() override;
    void UpdateModel() override;

private:
    enum { ID_Job = 1, ID_Line = 2, ID_Device = 3, ID_Folder = 4, ID_Format = 5, ID_FileName = 6, ID_Notation = 7 };

    REF::RefLineModelC& m_oModel;
};

/// F1 writes the file, after asking before it replaces one, says where it went and closes; a failure is told and
/// the screen stays.
class ExportControllerC : public GUI::ControllerC {
public:
    explicit ExportControllerC(REF::RefLineModelC& oModel);

    void OnF1Pressed() override;

    /// The file that an export with the model's choices writes.
    static StringC GetExportPath(const SaoModelC& oSao);

private:
    REF::RefLineModelC& m_oModel;
    ExportDialogC* m_poDialog = nullptr;
};

} // namespace SAO
