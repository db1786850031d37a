#pragma once

#include "GUI_Dialog.hpp"

namespace GUI {

class ApplicationC;

/// Told when the controller that owns it starts and when it closes.
class ActivateListenerI {
public:
    virtual ~ActivateListenerI() = default;
    virtual void OnOwnerActivated() = 0;
    virtual void OnOwnerDeactivated() = 0;
};

/// One step of an application. It owns dialogs, children and guards, each kind with ids of its own, and shows the one
/// that was activated last; that only covers the others.
///
/// Whatever is removed stays alive until control is back in the outermost loop, so a handler may go on after it has
/// closed or removed its own controller. The hooks of this class do nothing, so there is no base to call.
/// F1, if it is set without an action, closes with OK.
class ControllerC : public virtual FunctionKeysC, public virtual ModelHandlerC {
public:
    /// The id of a controller's only dialog, or of the first of several.
    static constexpr int DLG_Main = 0;

    ControllerC();
    ~ControllerC() override;

    /// For those of its screens that have none.
    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    const StringC& GetTitle() const { return m_strTitle; }
    /// The help section for those of its screens, and of its children's, that have no number of their own.
    void SetHelpId(int nHelpId) { m_nHelpId = nHelpId; }
    int GetHelpId() const { return m_nHelpId; }
    /// Quit closes what lies in front of such a controller and the controller itself, and goes no further: a list
    /// opened from a line, whose quit leaves the list alone.
    void SetQuitEndsHere(bool bEnds) { m_bQuitEndsHere = bEnds; }
    bool IsQuitEndedHere() const { return m_bQuitEndsHere; }
    /// That of a page is the controller of its frame. Null before it is added and after it is removed.
    ControllerC* GetParent() const;
    ApplicationC* GetApplication();
    /// From its start to its close, covered or not.
    bool IsRunning() const { return m_eRunState == RS_Starting || m_eRunState == RS_Running; }

    /// Works inside the call: CanClose; for EC_KEY_CONT the dialog's check and store; the children close, unasked;
    /// OnClose; OnLeave; the parent's OnControllerClosed. False if refused. A second Close is harmless, and one in a
    /// constructor ends the first run before any hook. A page closes its frame.
    bool Close(int nExitCode, bool bAsked = false);
    /// Checks and stores the active dialog, as OK does.
    bool Commit();

    /// Starts nothing. Replaces a closed child; null if the child under that id is running.
    template <class T>
    T* AddController(int nId, std::unique_ptr<T> poChild)
    {
        T* poRaw = poChild.get();
        return AdoptChild(nId, std::move(poChild)) ? poRaw : nullptr;
    }
    /// Starts a child inside the call, or brings a running one to the front; it does not wait for the child's end.
    /// With false, or while this controller is not running, the child starts when control is back in the loop.
    virtual bool SetActiveController(int nId, bool bNow = true);
    /// AddController and SetActiveController.
    bool RunController(int nId, std::unique_ptr<ControllerC> poChild);
    /// A running child is closed first, unasked and without OnControllerClosed.
    bool RemoveController(int nId);
    ControllerC* GetController(int nId) const;
    template <class T>
    T* GetController(int nId) const
    {
        return dynamic_cast<T*>(GetController(nId));
    }
    /// The topmost child, or null.
    ControllerC* GetActiveController() const;
    int GetActiveControllerId() const;

    /// Guards run in order at every start, before any hook. One that closes with anything but EC_KEY_CONT closes this
    /// controller with its code.
    bool AddGuardController(int nId, std::unique_ptr<ControllerC> poGuard);
    void AddActivateListener(std::unique_ptr<ActivateListenerI> poListener);

    /// A main dialog is the controller's face: the first is shown at the start, and activating one replaces another.
    /// Any other dialog covers what is there, and back closes it alone. Null if the id is taken.
    template <class T>
    T* AddDialog(int nId, std::unique_ptr<T> poDialog, bool bMain = false)
    {
        T* poRaw = poDialog.get();
        return AdoptDialog(nId, std::move(poDialog), bMain) ? poRaw : nullptr;
    }
    /// Makes a main dialog from its constructor's arguments, in place of any that has the id.
    template <class T = DialogC, class... ArgumentsT>
    T& MakeDialog(int nId, ArgumentsT&&... aArguments)
    {
        RemoveDialog(nId);
        return *AddDialog(nId, std::make_unique<T>(std::forward<ArgumentsT>(aArguments)...), true);
    }
    /// The flag is that of SetActiveController.
    bool SetActiveDialog(int nId, bool bNow = true);
    bool RemoveDialog(int nId);
    /// Also finds a page of one of its frames by the page's id.
    DialogC* GetDialog(int nId) const;
    template <class T>
    T* GetDialog(int nId) const
    {
        return dynamic_cast<T*>(GetDialog(nId));
    }
    /// The topmost dialog; if none is open, the one that the next start would show.
    DialogC* GetActiveDialog() const;

    void OnF1Pressed() override { Close(EC_KEY_CONT); }

protected:
    /// Once, before the first start.
    virtual void OnInitialize() {}
    /// At every start.
    virtual void OnActivate() {}
    /// After a start or a page change to it. The dialog has its controls, and is shown and filled next.
    virtual void OnEnter() {}
    /// After OnEnter, and whenever it is in front again.
    virtual void OnResume() {}
    /// A controller or an application covers it.
    virtual void OnSuspend() {}
    /// Asked once for each attempt; told whether the surveyor asked. `GetClosingExitCode` tells how.
    virtual bool CanClose(bool /*bAsked*/) { return true; }
    /// The exit code of the close under way, or of the last one.
    int GetClosingExitCode() const { return m_nClosingExitCode; }
    /// Closed, or left with EC_PAGE_LEFT. A page that was left still gets its frame's exit code later.
    virtual void OnLeave(int /*nExitCode*/) {}
    /// The child stays registered: restart it, replace it, remove it or leave it.
    virtual void OnControllerClosed(int /*nId*/, int /*nExitCode*/) {}
    virtual void OnDialogClosed(int /*nId*/, int /*nExitCode*/) {}
    /// From the loop: its last dialog has closed, or its last child and it has no dialog, and nothing was started.
    virtual void OnNothingToShow(int nExitCode) { Close(nExitCode); }

    virtual void OnDialogAdded(DialogC& /*oDialog*/) {}
    /// One of its dialogs or pages is about to run UpdateFromModel.
    virtual void OnDialogRefresh(DialogC& /*oDialog*/) {}
    /// An event of any control of its dialogs and their pages, after the dialog has seen it.
    virtual void OnCtrlEvent(DialogC& /*oDialog*/, int /*nEvent*/, int /*nCtrlId*/) {}

    /// Starts a controller that nobody has added, such as the one inside a control, on top of another.
    bool RunAsGuestOf(ControllerC& oHost);
    /// Closes at once: nothing is asked, checked or stored, and no parent is told.
    void Abandon(int nExitCode);
    /// Runs when a guest has closed.
    virtual void OnGuestClosed(int /*nExitCode*/) {}

private:
    friend class DesktopC;
    friend class DialogC;
    friend class TabbedDialogC;

    enum RunStateT { RS_Closed, RS_Starting, RS_Running, RS_PageLeft, RS_Closing };
    enum RoleT { CR_Child, CR_Guard, CR_Guest };

    /// A dialog or a controller; it is only selected as long as it is not shown or running.
    struct LayerC {
        DialogC* poDialog = nullptr;
        ControllerC* poChild = nullptr;

        bool IsOpen() const;
        bool operator==(const LayerC&) const = default;
    };
    struct ExitC {
        int nCode;
        bool bOfDialog;
    };

    bool AdoptChild(int nId, std::unique_ptr<ControllerC> poChild);
    bool AdoptDialog(int nId, std::unique_ptr<DialogC> poDialog, bool bMain);
    void PutOnTop(const LayerC& oLayer);
    DialogC* GetDefaultDialog() const;
    DialogC* GetBottomDialog() const;
    void SelectMainDialog();
    void ShowDialog(DialogC& oDialog);
    void FinishDialog(DialogC& oDialog, int nExitCode);

    void Start();
    void ContinueStart();
    bool StartNextGuard();
    void Initialize();
    void Enter();
    bool Settle();
    bool IsSettled() const;

    bool AskClose(bool bAsked);
    void GoBack();
    void CloseLayers(int nExitCode);
    void ShutDown(int nExitCode);
    void Finish(int nExitCode);
    void OnLayerClosed(ControllerC& oChild, int nExitCode);
    void SetListenersActive(bool bActive);

    void EnterAsPage();
    void LeaveAsPage();

    StringC m_strTitle;
    int m_nHelpId = DialogC::NO_HELP;
    bool m_bQuitEndsHere = false;
    int m_nControllerId = NO_ID;
    ControllerC* m_poParent = nullptr;
    TabbedDialogC* m_poFrame = nullptr;
    RoleT m_eRole = CR_Child;
    RunStateT m_eRunState = RS_Closed;
    /// Counts starts and closes, so that a caller can tell that a hook has ended its run.
    unsigned m_nRun = 0;
    std::size_t m_nNextGuard = 0;
    bool m_bInitialized = false;
    bool m_bHooksBegun = false;
    bool m_bListenersActive = false;
    bool m_bInFront = false;
    bool m_bCloseAsked = false;
    int m_nClosingExitCode = 0;
    std::optional<int> m_oEarlyExit;
    std::optional<ExitC> m_oLastExit;
    std::vector<LayerC> m_aLayers;
    DialogC* m_poLastDialog = nullptr;

    std::vector<std::unique_ptr<ActivateListenerI>> m_aActivateListeners;
    std::vector<std::unique_ptr<DialogC>> m_aDialogs;
    std::vector<std::unique_ptr<ControllerC>> m_aGuards;
    std::map<int, std::unique_ptr<ControllerC>> m_oChildren;
};

/// Keeps control n of its dialogs in step with item n of its GModelC, from the moment a dialog is added.
class GControllerC : public ControllerC {
public:
    bool SetModel(ModelC* poModel) override;

protected:
    /// The surveyor has changed a control; its item, if it has one, is up to date.
    virtual void OnCtrlChanged(int /*nEvent*/, int /*nCtrlId*/) {}

    void OnDialogAdded(DialogC& oDialog) override;
    void OnDialogRefresh(DialogC& oDialog) override;
    void OnCtrlEvent(DialogC& oDialog, int nEvent, int nCtrlId) override;

private:
    void ShowItem(int nCode, int nItemId);

    std::vector<int> m_aDialogIds;
    OBS::ObserverC m_oItemObserver{this, &GControllerC::ShowItem};
};

} // namespace GUI
