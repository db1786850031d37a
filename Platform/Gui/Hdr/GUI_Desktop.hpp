#pragma once

#include "GUI_Application.hpp"
#include "GUI_FrontEnd.hpp"

namespace GUI {

class MessageDialogC;
class ProgressDialogC;

/// The stack of applications and the event loop. The host and tests use it; applications have no need to.
class DesktopC {
public:
    /// With the application's number, once it and everything else that was removed has been destroyed.
    static constexpr int APPLICATION_GONE = 1;

    static DesktopC& Instance();

    /// Null while there is none; messages are then declined at once. Also installs the file viewer.
    void SetFrontEnd(FrontEndI* poFrontEnd);
    /// Runs the loop until the last application has ended.
    void Run();
    /// Closes every application unasked, and destroys them.
    void Shutdown();

    /// Does what waits for the outermost loop: starts what was selected, announces ends, destroys what was removed.
    /// No handler may be on the stack.
    void Settle();
    /// Acts on one input; false if nothing took it.
    bool Deliver(const InputC& oInput);
    /// Presses a function key of the screen on show; false if it is unset, hidden or disabled.
    bool PressKey(int nPosition);
    ScreenC BuildScreen();
    /// Presents the screen from inside a handler.
    void Repaint();

    bool Start(std::unique_ptr<ApplicationC> poApplication);
    /// Those that run.
    int GetApplicationCount() const { return static_cast<int>(m_aApplications.size()); }
    ApplicationC* GetActiveApplication() const;
    ControllerC* GetFrontController() const;
    /// Notifies APPLICATION_GONE, from the outermost loop.
    OBS::SubjectC& GetSubject() { return m_oSubject; }

    /// Keeps an object until no handler is on the stack.
    void Retire(std::shared_ptr<void> poObject);

private:
    friend class BusyGuardC;
    friend class ControllerC;
    friend class MessageDialogC;
    friend class ProgressDialogC;
    friend void ShowStatus(const StringC& strText);
    friend void ShowTextFile(const StringC& strPath);
    friend void ShowHelp();

    /// The objects that make up the screen on show, from the outside in. Any may be null.
    struct ViewC {
        ApplicationC* poApplication = nullptr;
        /// The controller that back and quit close.
        ControllerC* poOwner = nullptr;
        TabbedDialogC* poFrame = nullptr;
        ControllerC* poPage = nullptr;
        DialogC* poDialog = nullptr;

        ControllerC* GetFront() const { return poPage ? poPage : poOwner; }
    };
    struct EndC {
        std::unique_ptr<ApplicationC> poApplication;
        ApplicationC* poBeneath;
        int nExitCode;
    };

    DesktopC() = default;

    ViewC GetView() const;
    static ViewC GetViewOf(ControllerC& oOwner);
    KeySetT GetKeys(const ViewC& oView);
    /// The guide at the section of the screen in front, as `HelpC` chooses it from the numbers of its dialog, frame and
    /// controllers and from the applications that run.
    void ShowHelp(const ViewC& oView) const;
    static StringC GetTitle(const ViewC& oView);
    void DescribeOverlays(ScreenC& oScreen) const;

    void RunUntil(const std::function<bool()>& fnDone);
    void Turn();
    void Handle(const InputC& oInput);
    static bool DeliverToMessage(MessageDialogC& oMessage, const InputC& oInput);
    bool DeliverToScreen(const InputC& oInput);
    void Quit();

    bool UpdateFront();
    void LeaveFront(ControllerC& oController);
    void CloseApplicationsAbove(const ControllerC& oController);
    void OnRootClosed(const ControllerC& oController, int nExitCode);
    bool AnnounceEnd();
    bool DestroyRetired();

    FrontEndI* m_poFrontEnd = nullptr;
    std::vector<std::unique_ptr<ApplicationC>> m_aApplications;
    std::vector<EndC> m_aEnds;
    std::vector<int> m_aGoneNumbers;
    std::vector<std::shared_ptr<void>> m_aRetired;
    std::vector<ControllerC*> m_aInFront;
    std::vector<MessageDialogC*> m_aMessages;
    ProgressDialogC* m_poProgress = nullptr;
    int m_nBusy = 0;
    /// Counts the screens that were activated, so that quit can tell whether a handler has started one.
    unsigned m_nActivations = 0;
    bool m_bQuitting = false;
    StringC m_strStatus;
    OBS::SubjectC m_oSubject;
};

} // namespace GUI
