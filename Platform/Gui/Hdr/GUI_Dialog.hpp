#pragma once

#include "GUI_ComboLineCtrl.hpp"

namespace GUI {

class ControllerC;
class TabbedDialogC;

/// The answer of a check: {} is good, {CHECK_Refused, poLine} is not and names the control to focus.
struct CheckResultC {
    CheckT eResult = CHECK_Good;
    BaseCtrlC* poCtrl = nullptr;

    bool IsGood() const { return eResult == CHECK_Good; }
};

/// One page of controls. It owns them, placed or not; every change works on a live page and inside a control's event.
///
/// Override the hooks, but call Refresh, Store and Commit: they also serve bound controls and the pages of a frame.
/// The hooks of this class do nothing, except CheckCtrls. F1, if it is set without an action, closes with OK.
class DialogC : public virtual FunctionKeysC, public virtual ModelHandlerC {
public:
    explicit DialogC(const StringC& strTitle = {});
    ~DialogC() override;

    /// Without one, the screen has the title of the frame or the controller.
    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    const StringC& GetTitle() const { return m_strTitle; }
    /// Stays in the status line while the dialog is on show.
    void SetInfoText(const StringC& strText) { m_strInfoText = strText; }
    const StringC& GetInfoText() const { return m_strInfoText; }
    /// The number of the guide's section that the help key opens on this dialog; NO_HELP opens the guide at the top.
    static constexpr int NO_HELP = -1;
    void SetHelpId(int nHelpId) { m_nHelpId = nHelpId; }
    int GetHelpId() const { return m_nHelpId; }

    /// The id under which it was added, as a dialog or as a page.
    int GetDialogId() const { return m_nDialogId; }
    ControllerC* GetController() const;
    /// Null unless this is a page.
    TabbedDialogC* GetFrame() const { return m_poFrame; }
    /// From OnShow to OnClose, covered or not.
    bool IsShown() const { return m_bShown; }

    /// Closes this dialog, or its frame, and tells the controller, which closes too if it has nothing left to show.
    /// False if refused.
    bool Close(int nExitCode, bool bAsked = false);

    /// Runs CreateCtrls unless that has been done.
    void EnsureCtrls();
    /// Model to controls.
    void Refresh();
    /// Controls to model, unchecked.
    void Store();
    /// Runs the check, and puts the focus on the control that failed it.
    bool Check();
    /// Check, then Store.
    bool Commit();

    // Each of these makes a control and places it at the end. A taken id fails a VERIFY.
    ComboLineCtrlC& AddLine(int nId, InputKindT eKind, const StringC& strLabel);
    ComboLineCtrlC& AddLine(InputKindT eKind, const StringC& strLabel) { return AddLine(NO_ID, eKind, strLabel); }
    /// A line that is only read.
    ComboLineCtrlC& AddOutput(int nId, InputKindT eKind, const StringC& strLabel);
    ComboLineCtrlC& AddOutput(InputKindT eKind, const StringC& strLabel) { return AddOutput(NO_ID, eKind, strLabel); }
    ComboLineCtrlC& AddChoice(int nId, const StringC& strLabel, const std::vector<ChoiceC>& aItems = {});
    ComboLineCtrlC& AddChoice(const StringC& strLabel, const std::vector<ChoiceC>& aItems = {});
    CheckBoxCtrlC& AddCheckBox(int nId, const StringC& strLabel) { return Add<CheckBoxCtrlC>(nId, strLabel); }
    CheckBoxCtrlC& AddCheckBox(const StringC& strLabel) { return AddCheckBox(NO_ID, strLabel); }
    RadioGroupCtrlC& AddRadioGroup(int nId, const std::vector<ChoiceC>& aItems, const StringC& strLabel = {});
    TextCtrlC& AddText(const StringC& strText, int nId = NO_ID) { return Add<TextCtrlC>(nId, strText); }
    SpacerCtrlC& AddSpacer(int nHeight = SpacerCtrlC::GAP) { return Add<SpacerCtrlC>(NO_ID, nHeight); }
    SeparatorCtrlC& AddSeparator(const StringC& strHeading = {}) { return Add<SeparatorCtrlC>(NO_ID, strHeading); }

    /// Makes a control of any class from its constructor's arguments.
    template <class T, class... ArgumentsT>
    T& Add(int nId, ArgumentsT&&... aArguments)
    {
        auto poCtrl = std::make_unique<T>(std::forward<ArgumentsT>(aArguments)...);
        T& oCtrl = *poCtrl;
        AdoptOrReport(std::move(poCtrl), nId);
        return oCtrl;
    }

    /// Places a control at the end. NO_ID leaves it the id it has. Null if a placed control has that id.
    template <class T>
    T* AddCtrl(std::unique_ptr<T> poCtrl, int nId = NO_ID, int nIndent = 0)
    {
        T* poRaw = poCtrl.get();
        return Adopt(std::move(poCtrl), nId, nIndent) ? poRaw : nullptr;
    }

    /// Owns a control without placing it.
    template <class T>
    T* OwnCtrl(std::unique_ptr<T> poCtrl, int nId = NO_ID)
    {
        T* poRaw = poCtrl.get();
        Own(std::move(poCtrl), nId);
        return poRaw;
    }

    /// Places a control of this dialog, at the end unless another is named. Placing a placed one changes nothing.
    bool PlaceCtrl(BaseCtrlC* poCtrl, const BaseCtrlC* poBefore = nullptr);
    /// Takes a control off the page, and keeps it with its value.
    bool TakeOffCtrl(BaseCtrlC* poCtrl);
    /// Places poNew where poOld is, and takes that off. They may have the same id.
    bool ReplaceCtrl(BaseCtrlC* poOld, BaseCtrlC* poNew);
    /// Frees the id at once; the control is destroyed when control is back in the loop.
    bool DeleteCtrl(BaseCtrlC* poCtrl);
    bool DeleteCtrl(int nId) { return DeleteCtrl(FindCtrl(nId)); }
    void DeleteAllCtrls();

    /// The placed control with that id, or null. A frame looks through its pages.
    virtual BaseCtrlC* FindCtrl(int nId);
    template <class T = BaseCtrlC>
    T* GetCtrl(int nId)
    {
        return dynamic_cast<T*>(FindCtrl(nId));
    }
    ComboLineCtrlC* GetLine(int nId) { return GetCtrl<ComboLineCtrlC>(nId); }
    CheckBoxCtrlC* GetCheckBox(int nId) { return GetCtrl<CheckBoxCtrlC>(nId); }
    /// The placed controls, in order. A copy, so the page may change while it is walked.
    std::vector<BaseCtrlC*> GetCtrls() const { return m_aPlaced; }
    /// Whether the surveyor has changed any control.
    virtual bool IsChangedByUser() const;

    bool SetFocus(BaseCtrlC* poCtrl);
    bool SetFocus(int nId) { return SetFocus(FindCtrl(nId)); }
    /// The first editable control, unless another has been given the focus.
    BaseCtrlC* GetFocus() const;
    int GetFocusId() const;

    /// Passes on the (event, control id) of all its controls. A dialog may add codes of its own.
    OBS::SubjectC& GetSubject() const { return m_oSubject; }

    void OnF1Pressed() override { Close(EC_KEY_CONT); }

protected:
    /// Once, before the dialog is first shown or filled.
    virtual void CreateCtrls() {}
    /// At every showing, but not when it is uncovered.
    virtual void OnShow() {}
    /// After OnShow, and in Refresh.
    virtual void UpdateFromModel() {}
    /// Before OK or leaving the page. The base asks every editable control.
    virtual CheckResultC CheckCtrls();
    /// After a good check; never on back.
    virtual void UpdateModel() {}
    /// May refuse; told whether the surveyor asked.
    virtual bool CanClose(bool /*bAsked*/) { return true; }
    /// Closed, or left with EC_PAGE_LEFT. A page that was left still gets its frame's exit code later.
    virtual void OnClose(int /*nExitCode*/) {}

    virtual void OnCtrlEvent(int /*nEvent*/, int /*nCtrlId*/) {}
    virtual void OnFocusChanged(int /*nCtrlId*/) {}
    /// The keys of the screen have been merged, and may be taken over. Runs for every screen: it must not act.
    virtual void OnKeysMerged(KeySetT& /*aKeys*/) {}
    /// Sees every input first; true consumes it.
    virtual bool OnKey(const InputC& /*oInput*/) { return false; }
    /// Adds the controls and the status line. An override calls its base first.
    virtual void Describe(ScreenC& oScreen);

private:
    friend class ControllerC;
    friend class DesktopC;
    friend class TabbedDialogC;

    // What a frame does for its pages.
    virtual void ShowPages() {}
    virtual void ClosePages(int /*nExitCode*/) {}
    virtual void RefreshPages() {}
    virtual void StorePages() {}
    virtual bool AskPages(bool /*bAsked*/) { return true; }

    void Show();
    void Hide(int nExitCode);
    bool AskClose(bool bAsked);
    void Own(std::unique_ptr<BaseCtrlC> poCtrl, int nId);
    bool Adopt(std::unique_ptr<BaseCtrlC> poCtrl, int nId, int nIndent);
    void AdoptOrReport(std::unique_ptr<BaseCtrlC> poCtrl, int nId);
    void UpdateShown(BaseCtrlC& oCtrl);
    void RelayCtrlEvent(int nEvent, int nCtrlId);
    bool Deliver(const InputC& oInput);
    bool MoveFocus(int nStep);

    StringC m_strTitle;
    StringC m_strInfoText;
    int m_nHelpId = NO_HELP;
    int m_nDialogId = NO_ID;
    ControllerC* m_poController = nullptr;
    TabbedDialogC* m_poFrame = nullptr;
    bool m_bMain = false;
    bool m_bCreated = false;
    bool m_bShown = false;
    mutable OBS::SubjectC m_oSubject;
    OBS::ObserverC m_oCtrlObserver{this, &DialogC::RelayCtrlEvent};
    std::vector<BaseCtrlC*> m_aPlaced;
    BaseCtrlC* m_poFocus = nullptr;
    std::vector<std::unique_ptr<BaseCtrlC>> m_aOwned;
};

} // namespace GUI
