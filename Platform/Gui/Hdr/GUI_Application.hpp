#pragma once

#include "GUI_Controller.hpp"

namespace GUI {

/// The outermost controller of a tree. All its screens inherit its keys. Closing it ends the applications above it too.
class ApplicationC : public ControllerC {
public:
    explicit ApplicationC(int nNumber = 0) : m_nNumber(nNumber) {}

    int GetApplicationNumber() const { return m_nNumber; }
    void SetApplicationNumber(int nNumber) { m_nNumber = nNumber; }

    /// Notifies (application number, exit code), from the loop, when this application has ended, and when one has
    /// ended that ran directly on top of it.
    OBS::SubjectC& GetSubject() const { return m_oSubject; }

private:
    int m_nNumber;
    mutable OBS::SubjectC m_oSubject;
};

/// Runs one controller on top of whatever is running, and ends with its exit code.
class SingleControllerAppC : public ApplicationC {
public:
    static constexpr int CONTROLLER_ID = 0;

    explicit SingleControllerAppC(std::unique_ptr<ControllerC> poController, int nNumber = 0);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
};

/// Starts an application on top of the others and returns without waiting for its end. It is destroyed from the loop
/// once it has ended.
bool StartApplication(std::unique_ptr<ApplicationC> poApplication);
/// The topmost application, or null.
ApplicationC* GetActiveApplication();
/// The innermost controller of the screen on show, be it a page or inside a control; or null.
ControllerC* GetFrontController();

} // namespace GUI
