#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// What the job selection remembers, and whether it heeds the locks of an application that runs beneath.
struct JobSelectionModelC {
    bool m_bUseAlignJob = true;
    bool m_bUseDataJob = false;
    bool m_bUseDTMJob = false;
    bool m_bCheckIsMeasJobLocked = false;
    bool m_bCheckIsDataJobLocked = false;
};

class JobSelectionDialogC : public GUI::DialogC {
public:
    /// The model outlives the dialog.
    explicit JobSelectionDialogC(JobSelectionModelC& oModel);

    /// Makes the chosen jobs the current ones. False, after a message, if they do not serve the application.
    bool CheckSelection();

protected:
    void UpdateFromModel() override;
    void OnCtrlEvent(int /*nEvent*/, int /*nCtrlId*/) override { UpdateFromModel(); }

private:
    bool ActivateJobs();
    bool CheckRoadJob();
    /// The message if the application cannot do without its own job; else empty.
    StringC DescribeMissingRoadJob();

    JobSelectionModelC& m_oModel;
};

/// The first screen: the measurement job, and which road, data and DTM jobs are used.
class JobSelectionControllerC : public GUI::ControllerC {
public:
    JobSelectionControllerC(bool bCheckIsMeasJobLocked, bool bCheckIsDataJobLocked);

    void OnF1Pressed() override;

private:
    bool LoadCfgSetData();
    bool StoreCfgSetData() const;

    JobSelectionModelC m_oModel;
};

/// Keeps the active configuration's job, and the choices of JobSelectionInfoC, for the next start.
bool StoreJobSelection();

} // namespace KVX
