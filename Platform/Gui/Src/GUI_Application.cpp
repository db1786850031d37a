/*
 * Runs an application of one controller, whose exit code becomes the application's own when it
 * closes. The free functions pass their calls on to the one desktop.
 */
#include "GUI_Application.hpp"

#include "GUI_Desktop.hpp"

namespace GUI {

SingleControllerAppC::SingleControllerAppC(std::unique_ptr<ControllerC> poController, int nNumber)
    : ApplicationC(nNumber)
{
    AddController(CONTROLLER_ID, std::move(poController));
}

void SingleControllerAppC::OnActivate()
{
    // If the controller does not become active, the application ends at once with the code of Esc.
    if (!SetActiveController(CONTROLLER_ID))
        Close(EC_KEY_ESC);
}

void SingleControllerAppC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    Close(nExitCode);
}

bool StartApplication(std::unique_ptr<ApplicationC> poApplication)
{
    return DesktopC::Instance().Start(std::move(poApplication));
}

ApplicationC* GetActiveApplication()
{
    return DesktopC::Instance().GetActiveApplication();
}

ControllerC* GetFrontController()
{
    return DesktopC::Instance().GetFrontController();
}

} // namespace GUI
