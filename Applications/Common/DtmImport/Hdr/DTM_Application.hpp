#pragma once

#include "DTM_Config.hpp"
#include "GUI_Application.hpp"
#include "Jobs/QAF_DatabaseList.hpp"
#include "Jobs/QAF_FileChooser.hpp"
#include "Jobs/QAF_FileLine.hpp"

namespace DTM {

/// Which drawing becomes which new job.
class MainDialogC : public GUI::DialogC {
public:
    explicit MainDialogC(ImporterConfigModelC& oConfig) : m_oConfig(oConfig) {}

    StringC GetInputPath() const { return m_pclFile->GetFullPath(); }
    StringC GetNewJobName() const { return m_pclJobName->GetString().Trimmed(); }

protected:
    void CreateCtrls() override;
    GUI::CheckResultC CheckCtrls() override;
    void UpdateModel() override;

private:
    void ProposeJobName();

    ImporterConfigModelC& m_oConfig;
    QAF::FileChooserLineC* m_pclFile = nullptr;
    GUI::ComboLineCtrlC* m_pclJobName = nullptr;
    QAF::MemoryDeviceCtrlC* m_pclToDevice = nullptr;
};

class MainControllerC : public GUI::ControllerC {
public:
    MainControllerC();

private:
    void OnImport();
    void Import();

    ImporterConfigModelC m_oConfig;
    MainDialogC* m_poDialog;
};

/// Imports the 3D faces of a DXF drawing as the terrain models of a new job.
class ImportersApplicationC : public GUI::SingleControllerAppC {
public:
    ImportersApplicationC() : SingleControllerAppC(std::make_unique<MainControllerC>()) {}
};

} // namespace DTM
