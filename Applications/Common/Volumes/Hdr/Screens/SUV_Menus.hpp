#pragma once

#include "GUI_Controller.hpp"
#include "SUV_Model.hpp"

namespace SUV {

/// The id under which another application may offer its surface scan.
constexpr int SCAN_CONTROLLER = 3001;

/// Whether the active sensor can scan now; says so if not.
bool CheckScanSensor();

/// The first screen. It stays open beneath the others.
class SurVolWelcomeTasksDialogC : public GUI::DialogC, private ModelUserC {
public:
    /// The action runs once the task is in the model.
    SurVolWelcomeTasksDialogC(SurVolModelC& oModel, GUI::ActionT fnChosen);

protected:
    void UpdateFromModel() override;

private:
    bool m_bScanOffered;
    GUI::RadioGroupCtrlC* m_poTasks;
};

/// The work on the current surface. It closes with OK once the task is in the model.
class SurfaceTasksControllerC : public GUI::ControllerC, private ModelUserC {
public:
    explicit SurfaceTasksControllerC(SurVolModelC& oModel);

    void OnF1Pressed() override;

private:
    GUI::RadioGroupCtrlC* m_poTasks;
};

} // namespace SUV
