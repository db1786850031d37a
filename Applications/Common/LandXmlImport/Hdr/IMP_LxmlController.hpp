#pragma once

#include "GUI_Application.hpp"
#include "IMP_LxmlModel.hpp"
#include "IMP_LxmlProgressDialog.hpp"

namespace IMP {

/// Runs the chosen imports one after the other. One that fails leaves its job as it was, and the others still run.
class LxmlControllerC : public GUI::ControllerC {
public:
    LxmlControllerC();

    void OnF1Pressed() override;

private:
    struct RunC;

    enum OutcomeT { OC_Done, OC_Cancelled, OC_Failed };

    /// False after a message, or on Cancel.
    bool RunImport(const RunC& oRun, const ODM::DbDatabaseInfoC& oJob);
    bool ImportSurfaces();
    void ShowSummary();

    LxmlModelC m_oModel;
    CountsC m_oCounts;
    bool m_bLeftOut = false;
    bool m_bLogStarted = false; ///< by a conversion of this run, so that the next goes on with it
    int m_nDone = 0;            ///< imports of this run that succeeded
    std::vector<UTL::TextC> m_aoFailed;
    OutcomeT m_eOutcome = OC_Done;
};

/// Imports a LandXML file into a job of points, an alignment job and a new terrain job.
class LxmlApplicationC : public GUI::SingleControllerAppC {
public:
    LxmlApplicationC() : SingleControllerAppC(std::make_unique<LxmlControllerC>()) {}
};

} // namespace IMP
