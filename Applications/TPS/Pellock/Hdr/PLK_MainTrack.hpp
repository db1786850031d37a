#pragma once

#include "GUI_Controller.hpp"
#include "GUI_Dialog.hpp"

namespace PLK {

class PellockApplC;

/// The tracking screen: the link, the state and the last measurement that went to the machine computer.
class MainTrackDialogC : public GUI::DialogC {
public:
    explicit MainTrackDialogC(PellockApplC& oApplication);

protected:
    void UpdateFromModel() override;

private:
    PellockApplC& m_oApplication;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { Refresh(); }};
};

/// Starts and stops tracking from F1; the machine computer does the same with its commands.
class MainTrackControllerC : public GUI::ControllerC {
public:
    explicit MainTrackControllerC(PellockApplC& oApplication);

protected:
    void OnActivate() override;

private:
    void ToggleTracking();
    void SetKeys();

    PellockApplC& m_oApplication;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { SetKeys(); }};
};

} // namespace PLK
