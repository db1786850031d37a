#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// Replaces the slope in use by one that the surveyor enters: its hinge, its direction, and its cut and fill.
class ManualSlopeControllerC : public GUI::ControllerC {
protected:
    void OnActivate() override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;
};

/// Proposes the slope from the hinge to the pole.
class CurrentSlopeControllerC : public ManualSlopeControllerC {
protected:
    void OnActivate() override;
};

} // namespace KVX
