#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// Whether a method of the road can work with the jobs in use.
bool IsSetoutMethodAvailable(int nMethodId);
/// Whether the surveyor has left it switched on. All are, at first; no other id is.
bool IsSetoutMethodEnabled(int nMethodId);

/// Switches the available methods on and off, each for staking and checking alike.
class MethodsConfigControllerC : public GUI::ControllerC {
public:
    MethodsConfigControllerC();

    void OnF1Pressed() override;

private:
    GUI::DialogC& m_oDialog;
};

} // namespace KVX
