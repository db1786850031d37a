#pragma once

#include "CPI_File.hpp"
#include "GUI_Application.hpp"
#include "SAE_ExportDialog.hpp"

#include <map>

namespace SAE {

/// What an export wrote, and why the points that it could not write failed.
struct OutcomeC {
    int nWritten = 0;
    int nFailed = 0;
    /// By the number of their message, each the reason of the first point that failed with it.
    std::map<int, StringC> oReasons;
};

/// A line for each point that the model's filter selects, in its order; a point whose position cannot be converted
/// is left out and counted as failed. A write that fails ends it.
OutcomeC WritePoints(const ODM::DbDatabaseC& oJob, const ExportModelC& oModel, CPI::FileWriterC& oFile);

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
