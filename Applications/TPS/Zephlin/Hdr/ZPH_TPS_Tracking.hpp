#pragma once

#include "GUI_Controller.hpp"
#include "GUI_Dialog.hpp"

namespace ZPH::TPS {

class ApplicationC;

/// The live values: the link, the state, the operating range and the last measurement.
class TrackingDialogC : public GUI::DialogC {
public:
    explicit TrackingDialogC(ApplicationC& oApplication);

protected:
    void UpdateFromModel() override;

private:
    ApplicationC& m_oApplication;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { Refresh(); }};
};

/// F1 starts and stops tracking, as the GNSS side does.
class TrackingControllerC : public GUI::ControllerC {
public:
    explicit TrackingControllerC(ApplicationC& oApplication);

protected:
    void OnActivate() override;

private:
    void SetKeys();

    ApplicationC& m_oApplication;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { SetKeys(); }};
};

} // namespace ZPH::TPS
