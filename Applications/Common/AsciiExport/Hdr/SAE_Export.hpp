#pragma once

#include "GUI_Application.hpp"
#include "SAE_ExportDialog.hpp"

namespace SAE {

class ExportControllerC : public GUI::ControllerC {
public:
    ExportControllerC();

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ControllerT { CTL_CoordSystem = 1, CTL_Filter, CTL_Config };

    /// The file appears whole or not at all.
    void RunExport();
    /// The job on show; empty, after a message, if there is none or it cannot be opened.
    ODM::DbDatabaseC OpenJob();

    ExportModelC m_oModel;
    ExportDialogC* m_poDialog;
};

/// Writes the points of a job as lines of delimited text.
class NoctarisApplicationC : public GUI::SingleControllerAppC {
public:
    NoctarisApplicationC() : SingleControllerAppC(std::make_unique<ExportControllerC>()) {}
};

} // namespace SAE
