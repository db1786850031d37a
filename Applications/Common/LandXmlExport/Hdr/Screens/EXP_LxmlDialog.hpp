#pragma once

#include "GUI_Dialog.hpp"
#include "Jobs/QAF_FileChooser.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "Screens/EXP_LxmlModel.hpp"

namespace EXP {

/// Which job goes into which file. Choosing a job here does not make it the current one.
class LxmlDialogC : public GUI::DialogC {
public:
    enum LineT { ID_Job = 1, ID_FileName = 3 };
    /// The export through a style sheet; the guide's section "Export custom" carries it.
    static constexpr int HELP_EXPORT_CUSTOM = 601;

    explicit LxmlDialogC(LxmlModelC& oModel);

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void UpdateModel() override;

private:
    QAF::AppSystemInfoC::JobModeT GetJobMode() const;
    void PlaceJobLine();
    void OnJobChanged();
    void OnDirectoryChanged();
    void OnStyleSheetChanged();
    void ProposeFileName();

    LxmlModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poDirectory = nullptr;
    QAF::MemoryDeviceCtrlC* m_poDevice = nullptr;
    GUI::ComboLineCtrlC* m_poJobKind = nullptr;
    QAF::JobComboLineC* m_poJob = nullptr;
    GUI::ComboLineCtrlC* m_poCoordSystem = nullptr;
    QAF::FileChooserLineC* m_poStyleSheet = nullptr;
    GUI::TextCtrlC* m_poDescription = nullptr;
    GUI::ComboLineCtrlC* m_poFileName = nullptr;
};

} // namespace EXP
