/*
 * Runs a dialog's life, its controls and its input. m_aOwned keeps the controls alive, while
 * m_aPlaced lists in order those that take part in lookup and focus; a control may be owned
 * without being placed. Values come in from the model through m_fnGet in Refresh, and Commit lets
 * Store send them back through m_fnSet only once Check has passed. Hooks called along the way may
 * close the dialog, so m_bShown is tested again between steps.
 */
#include "GUI_Dialog.hpp"

#include "GUI_Desktop.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "GUI_Texts.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace GUI {

DialogC::DialogC(const StringC& strTitle) : m_strTitle(strTitle) {}

DialogC::~DialogC()
{
    // The owned controls die after this body, as members. Emptying the list and the focus first
    // leaves no pointer to them here while they go.
    m_aPlaced.clear();
    m_poFocus = nullptr;
}

ControllerC* DialogC::GetController() const
{
    // Inside a frame, the frame's controller counts and m_poController is not looked at.
    return m_poFrame ? m_poFrame->GetController() : m_poController;
}

// Life

bool DialogC::Close(int nExitCode, bool bAsked)
{
    // A frame decides for its dialog. With neither frame nor controller there is nothing to leave,
    // which counts as closed.
    if (m_poFrame)
        return m_poFrame->Close(nExitCode, bAsked);
    if (!m_poController)
        return true;

    // Closed before it was shown, as from CreateCtrls: it is only selected so far.
    const auto& aLayers = m_poController->m_aLayers;
    if (!m_bShown && std::ranges::count(aLayers, this, &ControllerC::LayerC::poDialog) == 0)
        return true;
    // A page controller and a tabbed one are one with their face: they must be asked before it goes.
    const auto* poTabbed = dynamic_cast<TabbedControllerC*>(m_poController);
    if ((m_poController->m_poFrame && (m_bMain || aLayers.size() == 1)) ||
        (poTabbed && poTabbed->GetTabbedDialog() == this))
        return m_poController->Close(nExitCode, bAsked);

    if (m_bShown) {
        // The questions may themselves close the dialog. Then m_bShown is down, Commit is skipped
        // and the answer is true, without a second FinishDialog. Only EC_KEY_CONT commits, and a
        // failed check there keeps the dialog open.
        const bool bAgreed = AskClose(bAsked) && (!m_bShown || nExitCode != EC_KEY_CONT || Commit());
        if (!m_bShown || !bAgreed)
            return !m_bShown;
    }
    m_poController->FinishDialog(*this, nExitCode);
    return true;
}

bool DialogC::AskClose(bool bAsked)
{
    // The pages are asked only once the dialog itself has agreed.
    return CanClose(bAsked) && AskPages(bAsked);
}

void DialogC::EnsureCtrls()
{
    // The flag goes up before CreateCtrls runs, so a Refresh or Check called from there does not
    // create the controls twice.
    if (!std::exchange(m_bCreated, true))
        CreateCtrls();
}

void DialogC::Show()
{
    // Raised first, so that a Close during CreateCtrls, OnShow or Refresh finds a shown dialog to
    // hide; the steps after it are then left out.
    m_bShown = true;
    EnsureCtrls();
    if (m_bShown)
        OnShow();
    if (m_bShown)
        Refresh();
    // Runs even if the dialog was closed meanwhile: UpdateShown then works out false, and a
    // control that is hidden already hears nothing.
    for (BaseCtrlC* poCtrl : GetCtrls())
        UpdateShown(*poCtrl);
    if (m_bShown)
        ShowPages();
}

void DialogC::Hide(int nExitCode)
{
    // A second call does nothing, so OnClose comes once for each showing. The flag must fall
    // before the loop below, as UpdateShown reads it.
    if (!std::exchange(m_bShown, false))
        return;
    ClosePages(nExitCode);
    for (BaseCtrlC* poCtrl : GetCtrls())
        UpdateShown(*poCtrl);
    OnClose(nExitCode);
}

void DialogC::UpdateShown(BaseCtrlC& oCtrl)
{
    // Shown means that the dialog is shown and the control is placed. The control is told only
    // when that changes, so calling this too often does no harm.
    const bool bShown = m_bShown && std::ranges::count(m_aPlaced, &oCtrl) > 0;
    if (std::exchange(oCtrl.m_bShown, bShown) != bShown)
        bShown ? oCtrl.OnShown() : oCtrl.OnHidden();
}

void DialogC::Refresh()
{
    EnsureCtrls();
    // Goes by index and reads the size each time, because a getter may add a control and the
    // growing vector would break iterators. Controls that are owned but not placed get their
    // values too.
    for (std::size_t n = 0; n < m_aOwned.size(); ++n)
        if (BaseCtrlC& oCtrl = *m_aOwned[n]; oCtrl.m_fnGet)
            oCtrl.SetItemValue(oCtrl.m_fnGet());
    if (ControllerC* poController = GetController())
        poController->OnDialogRefresh(*this);
    // Comes after the getters and the controller, so what it sets stands over theirs.
    UpdateFromModel();
    RefreshPages();
}

void DialogC::Store()
{
    // Controls not yet created hold no input, so the model keeps its values.
    if (!m_bCreated)
        return;
    // Pages store first; where a page and this dialog write the same value, the dialog's own is
    // the one that stays.
    StorePages();
    for (BaseCtrlC* poCtrl : GetCtrls())
        if (poCtrl->m_fnSet)
            poCtrl->m_fnSet(poCtrl->GetItemValue());
    UpdateModel();
}

bool DialogC::Check()
{
    // Lets a dialog be checked before it was ever shown.
    EnsureCtrls();
    const CheckResultC oResult = CheckCtrls();
    if (!oResult.IsGood())
        SetFocus(oResult.poCtrl);
    return oResult.IsGood();
}

bool DialogC::Commit()
{
    // A failed check returns before Store, which leaves the model as it was.
    if (!Check())
        return false;
    Store();
    return true;
}

CheckResultC DialogC::CheckCtrls()
{
    // Stops at the first control that fails, which Check then gives the focus. Controls that are
    // not editable count as good, and only missing input gets a status text here.
    for (BaseCtrlC* poCtrl : GetCtrls()) {
        const CheckT eResult = poCtrl->IsEditable() ? poCtrl->CheckInput() : CHECK_Good;
        if (eResult == CHECK_Missing)
            ShowStatus(UTL::Format(M_INPUT_MISSING, poCtrl->GetLabel()));
        if (eResult != CHECK_Good)
            return {eResult, poCtrl};
    }
    return {};
}

// Controls

ComboLineCtrlC& DialogC::AddLine(int nId, InputKindT eKind, const StringC& strLabel)
{
    return Add<ComboLineCtrlC>(nId, eKind, strLabel);
}

ComboLineCtrlC& DialogC::AddOutput(int nId, InputKindT eKind, const StringC& strLabel)
{
    return AddLine(nId, eKind, strLabel).ReadOnly();
}

ComboLineCtrlC& DialogC::AddChoice(int nId, const StringC& strLabel, const std::vector<ChoiceC>& aItems)
{
    return AddLine(nId, IC_ComboBox, strLabel).Items(aItems);
}

ComboLineCtrlC& DialogC::AddChoice(const StringC& strLabel, const std::vector<ChoiceC>& aItems)
{
    return AddChoice(NO_ID, strLabel, aItems);
}

RadioGroupCtrlC& DialogC::AddRadioGroup(int nId, const std::vector<ChoiceC>& aItems, const StringC& strLabel)
{
    auto& oGroup = Add<RadioGroupCtrlC>(nId, strLabel);
    oGroup.AddItems(aItems);
    return oGroup;
}

void DialogC::Own(std::unique_ptr<BaseCtrlC> poCtrl, int nId)
{
    if (!poCtrl)
        return;
    // With NO_ID the control keeps the number it has.
    if (nId != NO_ID)
        poCtrl->SetId(nId);
    poCtrl->m_poDialog = this;
    m_oCtrlObserver.Attach(poCtrl->GetSubject());
    m_aOwned.push_back(std::move(poCtrl));
}

bool DialogC::Adopt(std::unique_ptr<BaseCtrlC> poCtrl, int nId, int nIndent)
{
    // Tested before ownership is taken: a refused control is destroyed with the parameter.
    // Controls without a number do not clash, since FindCtrl finds nothing for NO_ID.
    if (!poCtrl || DialogC::FindCtrl(nId == NO_ID ? poCtrl->GetId() : nId))
        return false;
    BaseCtrlC* poRaw = poCtrl.get();
    if (nIndent != 0)
        poRaw->SetIndent(nIndent);
    Own(std::move(poCtrl), nId);
    return PlaceCtrl(poRaw);
}

void DialogC::AdoptOrReport(std::unique_ptr<BaseCtrlC> poCtrl, int nId)
{
    BaseCtrlC* poRaw = poCtrl.get();
    // Owned before it is placed, unlike in Adopt: if its number is taken, the control stays alive
    // but unplaced, and references to it stay valid.
    Own(std::move(poCtrl), nId);
    VERIFY(PlaceCtrl(poRaw));
}

bool DialogC::PlaceCtrl(BaseCtrlC* poCtrl, const BaseCtrlC* poBefore)
{
    if (!poCtrl || poCtrl->m_poDialog != this)
        return false;
    // Placing a control again succeeds but does not move it.
    if (std::ranges::count(m_aPlaced, poCtrl) > 0)
        return true;
    if (DialogC::FindCtrl(poCtrl->GetId()))
        return false;
    // The list holds no null, so without poBefore, or with one that is not placed, the search ends
    // at the end and the control is appended.
    m_aPlaced.insert(std::ranges::find(m_aPlaced, poBefore), poCtrl);
    UpdateShown(*poCtrl);
    return true;
}

bool DialogC::TakeOffCtrl(BaseCtrlC* poCtrl)
{
    // Only the place is given up. The control stays owned and can be placed again.
    if (std::erase(m_aPlaced, poCtrl) == 0)
        return false;
    UpdateShown(*poCtrl);
    return true;
}

bool DialogC::ReplaceCtrl(BaseCtrlC* poOld, BaseCtrlC* poNew)
{
    const auto itOld = std::ranges::find(m_aPlaced, poOld);
    if (itOld == m_aPlaced.end() || !poNew || poNew->m_poDialog != this)
        return false;
    // Noted before the removal, which spoils the iterator. With A, B, C placed, replacing B by D
    // notes C and inserts D before it: A, D, C. B comes off first, so D may carry B's number.
    const BaseCtrlC* poNext = itOld + 1 == m_aPlaced.end() ? nullptr : *(itOld + 1);
    if (m_poFocus == poOld)
        m_poFocus = poNew;
    return TakeOffCtrl(poOld) && PlaceCtrl(poNew, poNext);
}

bool DialogC::DeleteCtrl(BaseCtrlC* poCtrl)
{
    // A control of another dialog, such as a page's, is deleted by its owner.
    if (poCtrl && poCtrl->m_poDialog && poCtrl->m_poDialog != this)
        return poCtrl->m_poDialog->DeleteCtrl(poCtrl);
    TakeOffCtrl(poCtrl);
    const auto itOwned = std::ranges::find(m_aOwned, poCtrl, &std::unique_ptr<BaseCtrlC>::get);
    if (itOwned == m_aOwned.end())
        return false;
    if (m_poFocus == poCtrl)
        m_poFocus = nullptr;
    // All ties to this dialog are cut before ownership passes to the desktop; the emptied slot
    // goes last.
    m_oCtrlObserver.Detach(poCtrl->GetSubject());
    poCtrl->m_poDialog = nullptr;
    DesktopC::Instance().Retire(std::move(*itOwned));
    m_aOwned.erase(itOwned);
    return true;
}

void DialogC::DeleteAllCtrls()
{
    // Taken from the back, so that erasing moves no other entry.
    while (!m_aOwned.empty())
        DeleteCtrl(m_aOwned.back().get());
}

BaseCtrlC* DialogC::FindCtrl(int nId)
{
    const auto itCtrl = std::ranges::find(m_aPlaced, nId, &BaseCtrlC::GetId);
    return nId == NO_ID || itCtrl == m_aPlaced.end() ? nullptr : *itCtrl;
}

bool DialogC::IsChangedByUser() const
{
    // Asks the owned controls, so a change in one that has been taken off still counts.
    return std::ranges::any_of(m_aOwned, &BaseCtrlC::IsChangedByUser);
}

void DialogC::RelayCtrlEvent(int nEvent, int nCtrlId)
{
    // The dialog hears an event first, then its controller, then the observers outside.
    OnCtrlEvent(nEvent, nCtrlId);
    if (ControllerC* poController = GetController())
        poController->OnCtrlEvent(*this, nEvent, nCtrlId);
    m_oSubject.Notify(nEvent, nCtrlId);
}

// Focus and input

bool DialogC::SetFocus(BaseCtrlC* poCtrl)
{
    if (poCtrl && poCtrl->m_poDialog != this)
        return poCtrl->SetFocus();
    if (!poCtrl || !poCtrl->IsEditable() || std::ranges::count(m_aPlaced, poCtrl) == 0)
        return false;
    // Compared with GetFocus, not m_poFocus: choosing the control that had the focus by default is
    // no change and sends no event.
    const BaseCtrlC* poBefore = GetFocus();
    m_poFocus = poCtrl;
    if (poBefore != poCtrl)
        OnFocusChanged(poCtrl->GetId());
    return true;
}

BaseCtrlC* DialogC::GetFocus() const
{
    // m_poFocus is followed only if it is still in the list; otherwise the first editable control
    // has the focus.
    if (std::ranges::count(m_aPlaced, m_poFocus) > 0 && m_poFocus->IsEditable())
        return m_poFocus;
    const auto itFirst = std::ranges::find_if(m_aPlaced, &BaseCtrlC::IsEditable);
    return itFirst == m_aPlaced.end() ? nullptr : *itFirst;
}

int DialogC::GetFocusId() const
{
    return GetFocus() ? GetFocus()->GetId() : NO_ID;
}

bool DialogC::MoveFocus(int nStep)
{
    // Steps over controls that refuse the focus: from place 1, with an output at 2, a step of 1
    // lands on 3. It does not wrap round at the ends.
    for (auto n = std::ranges::find(m_aPlaced, GetFocus()) - m_aPlaced.begin() + nStep;
         n >= 0 && n < std::ssize(m_aPlaced); n += nStep)
        if (SetFocus(m_aPlaced[n]))
            return true;
    return false;
}

bool DialogC::Deliver(const InputC& oInput)
{
    // A handle is a place in m_aPlaced; a negative one means the control in focus.
    if (oInput.nHandle >= 0 && oInput.nHandle < std::ssize(m_aPlaced)) {
        BaseCtrlC& oCtrl = *m_aPlaced[oInput.nHandle];
        // A control that cannot take the focus may still get the input, if it is visible and takes
        // input unfocused.
        if (!SetFocus(&oCtrl) && !(oCtrl.IsVisible() && oCtrl.TakesInputUnfocused()))
            return false;
        return oInput.eKind == InputC::IK_Focus || oCtrl.HandleInput(oInput);
    }
    if (BaseCtrlC* poFocus = GetFocus(); poFocus && poFocus->HandleInput(oInput))
        return true;
    if (oInput.eKind != InputC::IK_Up && oInput.eKind != InputC::IK_Down)
        return false;
    // Up and Down that the control leaves unused move the focus. They count as handled even at the
    // first or last control.
    MoveFocus(oInput.eKind == InputC::IK_Up ? -1 : 1);
    return true;
}

void DialogC::Describe(ScreenC& oScreen)
{
    const std::vector<BaseCtrlC*> aCtrls = GetCtrls();
    const BaseCtrlC* poFocus = GetFocus();
    for (int n = 0; n < std::ssize(aCtrls); ++n) {
        if (!aCtrls[n]->IsVisible())
            continue;
        ScreenControlC& oCtrl = oScreen.oControls.emplace_back();
        // Hidden controls are skipped but still counted: with the second of three hidden, the
        // handles are 0 and 2.
        oCtrl.nHandle = n;
        oCtrl.bFocused = aCtrls[n] == poFocus;
        try {
            aCtrls[n]->Describe(oCtrl);
        } catch (const std::exception& oError) {
            // A message would need this very screen beneath it.
            TRACE_ERROR("A control cannot be shown: %s\n", oError.what());
            // Replaces the whole entry, so nothing half described stays, nor the focus mark.
            oCtrl = {.nHandle = n, .strLabel = UTL::Format(M_UNEXPECTED_ERROR, oError.what()).Utf8(), .bAlert = true};
        }
    }
    if (!m_strInfoText.IsEmpty())
        oScreen.strStatus = m_strInfoText.Utf8();
}

} // namespace GUI
