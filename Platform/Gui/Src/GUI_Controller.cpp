/*
 * Runs a tree of controllers, each with a stack of layers, m_aLayers, that are child controllers
 * or dialogs, the last one on top. What is selected goes on the stack and, unless opened at once,
 * is started or shown later by Settle, which the desktop loop calls. A run leads from Start
 * through guards and hooks to Enter, and ends in ShutDown and Finish. Hooks may close their own
 * controller, so m_nRun changes when a run starts or ends and callers compare it after a hook.
 * GControllerC adds the copying of values between model items and controls of the same id.
 */
#include "GUI_Controller.hpp"

#include "GUI_Desktop.hpp"
#include "GUI_Tabs.hpp"

#include <ranges>

namespace GUI {
namespace {

DesktopC& Desktop()
{
    return DesktopC::Instance();
}

/// What is still open on top of a screen that closes with OK was not confirmed itself.
int ForCovering(int nExitCode)
{
    return nExitCode == EC_KEY_CONT ? EC_KEY_ESC : nExitCode;
}

} // namespace

bool ControllerC::LayerC::IsOpen() const
{
    // A layer can be on the stack without being open; it then waits for Settle to start or show
    // it.
    return poChild ? poChild->IsRunning() : poDialog->IsShown();
}

ControllerC::ControllerC() = default;

ControllerC::~ControllerC()
{
    Desktop().LeaveFront(*this);
    // A guest is not owned by its host, so it takes its own layer off the host's stack.
    if (m_eRole == CR_Guest && m_poParent)
        std::erase(m_poParent->m_aLayers, LayerC{.poChild = this});
    // Guests may outlive this controller, so they lose their parent pointer here instead of
    // keeping one that dangles.
    for (const LayerC& oLayer : std::exchange(m_aLayers, {}))
        if (oLayer.poChild)
            oLayer.poChild->m_poParent = nullptr;
}

ControllerC* ControllerC::GetParent() const
{
    // For a page the frame's controller counts as the parent; children, guards and guests use
    // m_poParent.
    return m_poFrame ? m_poFrame->GetController() : m_poParent;
}

ApplicationC* ControllerC::GetApplication()
{
    return GetParent() ? GetParent()->GetApplication() : dynamic_cast<ApplicationC*>(this);
}

// Children

bool ControllerC::AdoptChild(int nId, std::unique_ptr<ControllerC> poChild)
{
    // An id whose child is running is refused; an idle child with the same id is retired and
    // replaced.
    if (!poChild || (GetController(nId) && GetController(nId)->IsRunning()))
        return false;
    RemoveController(nId);
    poChild->m_poParent = this;
    poChild->m_nControllerId = nId;
    m_oChildren[nId] = std::move(poChild);
    return true;
}

bool ControllerC::SetActiveController(int nId, bool bNow)
{
    ControllerC* poChild = GetController(nId);
    if (!poChild)
        return false;
    // Of the children that wait for the loop, the one selected last starts.
    if (!poChild->IsRunning() && !(bNow && IsRunning()))
        std::erase_if(m_aLayers, [](const LayerC& oLayer) { return oLayer.poChild && !oLayer.IsOpen(); });
    // From here a running child just comes to the front, bNow starts a closed one if this
    // controller runs, and otherwise the layer waits for Settle.
    PutOnTop({.poChild = poChild});
    if (poChild->IsRunning())
        Desktop().UpdateFront();
    else if (bNow && IsRunning() && poChild->m_eRunState == RS_Closed)
        poChild->Start();
    return true;
}

bool ControllerC::RunController(int nId, std::unique_ptr<ControllerC> poChild)
{
    return AdoptChild(nId, std::move(poChild)) && SetActiveController(nId);
}

bool ControllerC::RemoveController(int nId)
{
    auto oNode = m_oChildren.extract(nId);
    if (!oNode)
        return false;
    ControllerC& oChild = *oNode.mapped();
    // Retiring comes first so that the reference stays valid while Abandon runs hooks. The parent
    // pointer is cleared last, since Abandon needs it to take the layer off the parent's stack.
    Desktop().Retire(std::move(oNode.mapped()));
    oChild.Abandon(EC_KEY_ESC);
    oChild.m_poParent = nullptr;
    return true;
}

ControllerC* ControllerC::GetController(int nId) const
{
    const auto itChild = m_oChildren.find(nId);
    return itChild == m_oChildren.end() ? nullptr : itChild->second.get();
}

ControllerC* ControllerC::GetActiveController() const
{
    for (const LayerC& oLayer : std::views::reverse(m_aLayers))
        if (oLayer.poChild)
            return oLayer.poChild;
    return nullptr;
}

int ControllerC::GetActiveControllerId() const
{
    return GetActiveController() ? GetActiveController()->m_nControllerId : NO_ID;
}

// Guards run one after the other, in the order added, before the controller's own hooks. Each has
// to close with EC_KEY_CONT to let the start go on.
bool ControllerC::AddGuardController(int nId, std::unique_ptr<ControllerC> poGuard)
{
    if (!poGuard || std::ranges::count(m_aGuards, nId, &ControllerC::m_nControllerId) > 0)
        return false;
    poGuard->m_poParent = this;
    poGuard->m_nControllerId = nId;
    poGuard->m_eRole = CR_Guard;
    m_aGuards.push_back(std::move(poGuard));
    return true;
}

void ControllerC::AddActivateListener(std::unique_ptr<ActivateListenerI> poListener)
{
    m_aActivateListeners.push_back(std::move(poListener));
    // A listener added in mid-run has missed the activation, so it is told at once.
    if (m_bListenersActive)
        m_aActivateListeners.back()->OnOwnerActivated();
}

void ControllerC::SetListenersActive(bool bActive)
{
    if (std::exchange(m_bListenersActive, bActive) == bActive)
        return;
    for (const auto& poListener : m_aActivateListeners)
        bActive ? poListener->OnOwnerActivated() : poListener->OnOwnerDeactivated();
}

bool ControllerC::RunAsGuestOf(ControllerC& oHost)
{
    if (m_eRunState != RS_Closed || !oHost.IsRunning())
        return false;
    m_eRole = CR_Guest;
    m_poParent = &oHost;
    oHost.PutOnTop({.poChild = this});
    Start();
    return true;
}

void ControllerC::PutOnTop(const LayerC& oLayer)
{
    // Erasing first keeps an entry from being on the stack twice. Clearing m_oLastExit tells
    // Settle that the last close was answered by showing something else, and the counter lets
    // DesktopC::Quit notice the activation.
    std::erase(m_aLayers, oLayer);
    m_aLayers.push_back(oLayer);
    m_oLastExit.reset();
    ++Desktop().m_nActivations;
}

// Dialogs

bool ControllerC::AdoptDialog(int nId, std::unique_ptr<DialogC> poDialog, bool bMain)
{
    if (!poDialog || std::ranges::count(m_aDialogs, nId, &DialogC::m_nDialogId) > 0)
        return false;
    DialogC& oDialog = *m_aDialogs.emplace_back(std::move(poDialog));
    oDialog.m_nDialogId = nId;
    oDialog.m_poController = this;
    oDialog.m_bMain = bMain;
    // A main dialog added in mid-run goes to the bottom when no dialog is on the stack, and Settle
    // shows it. During the start the choice is left to Enter.
    if (bMain && m_eRunState == RS_Running && !GetBottomDialog())
        m_aLayers.insert(m_aLayers.begin(), {.poDialog = &oDialog});
    OnDialogAdded(oDialog);
    return true;
}

bool ControllerC::SetActiveDialog(int nId, bool bNow)
{
    DialogC* poDialog = GetDialog(nId);
    if (!poDialog)
        return false;
    if (TabbedDialogC* poFrame = poDialog->GetFrame())
        return poFrame->SetActivePage(poFrame->GetPageIndex(nId));

    // At most one main dialog stays on the stack. The loop walks a copy and erases each layer
    // before Hide, so hooks that change m_aLayers do not upset it.
    for (const LayerC& oLayer : std::vector(m_aLayers)) {
        if (poDialog->m_bMain && oLayer.poDialog && oLayer.poDialog != poDialog && oLayer.poDialog->m_bMain) {
            std::erase(m_aLayers, oLayer);
            oLayer.poDialog->Hide(EC_PAGE_LEFT);
        }
    }
    PutOnTop({.poDialog = poDialog});
    if (!bNow || !IsRunning())
        return true;

    // During the start hooks it only gets its controls: it is shown and filled after OnEnter.
    if (m_eRunState == RS_Starting)
        poDialog->EnsureCtrls();
    else
        ShowDialog(*poDialog);
    Desktop().UpdateFront();
    return true;
}

bool ControllerC::RemoveDialog(int nId)
{
    const auto itDialog = std::ranges::find(m_aDialogs, nId, &DialogC::m_nDialogId);
    if (itDialog == m_aDialogs.end())
        return false;
    DialogC& oDialog = **itDialog;
    // The desktop now keeps the dialog alive, so oDialog can still be hidden after its slot is
    // gone.
    Desktop().Retire(std::move(*itDialog));
    m_aDialogs.erase(itDialog);
    std::erase(m_aLayers, LayerC{.poDialog = &oDialog});
    if (m_poLastDialog == &oDialog)
        m_poLastDialog = nullptr;
    oDialog.Hide(EC_PAGE_LEFT);
    return true;
}

DialogC* ControllerC::GetDialog(int nId) const
{
    if (const auto itOwn = std::ranges::find(m_aDialogs, nId, &DialogC::m_nDialogId); itOwn != m_aDialogs.end())
        return itOwn->get();
    for (const auto& poDialog : m_aDialogs)
        if (const auto* poFrame = dynamic_cast<TabbedDialogC*>(poDialog.get()); poFrame && poFrame->GetDialogForId(nId))
            return poFrame->GetDialogForId(nId);
    return nullptr;
}

DialogC* ControllerC::GetActiveDialog() const
{
    for (const LayerC& oLayer : std::views::reverse(m_aLayers))
        if (oLayer.poDialog)
            return oLayer.poDialog;
    return GetDefaultDialog();
}

// Chooses the main dialog shown last in this run, else the first main dialog added, else the last
// dialog noted by ShowDialog, which may be null.
DialogC* ControllerC::GetDefaultDialog() const
{
    if (m_poLastDialog && m_poLastDialog->m_bMain && m_eRunState != RS_Closed)
        return m_poLastDialog;
    const auto itMain = std::ranges::find(m_aDialogs, true, &DialogC::m_bMain);
    return itMain != m_aDialogs.end() ? itMain->get() : m_poLastDialog;
}

DialogC* ControllerC::GetBottomDialog() const
{
    const auto itLayer = std::ranges::find_if(m_aLayers, [](const LayerC& oLayer) { return oLayer.poDialog; });
    return itLayer == m_aLayers.end() ? nullptr : itLayer->poDialog;
}

void ControllerC::SelectMainDialog()
{
    DialogC* poDefault = GetDefaultDialog();
    const auto IsMain = [](const LayerC& oLayer) { return oLayer.poDialog && oLayer.poDialog->m_bMain; };
    // A main default joins if no other main dialog is on the stack, a non-main one only if the
    // stack is empty. Inserting at the front puts it beneath whatever is open or waiting.
    if (poDefault && (poDefault->m_bMain ? std::ranges::none_of(m_aLayers, IsMain) : m_aLayers.empty()))
        m_aLayers.insert(m_aLayers.begin(), {.poDialog = poDefault});
}

void ControllerC::ShowDialog(DialogC& oDialog)
{
    // Reads the front layer, so the dialog must already be on the stack when this is called.
    if (oDialog.m_bMain || &oDialog == m_aLayers.front().poDialog)
        m_poLastDialog = &oDialog;
    if (!oDialog.IsShown())
        oDialog.Show();
}

void ControllerC::FinishDialog(DialogC& oDialog, int nExitCode)
{
    const unsigned nRun = m_nRun;
    std::erase(m_aLayers, LayerC{.poDialog = &oDialog});
    // Set before the hooks: if one of them activates something, PutOnTop clears it again.
    // Otherwise, once the stack is empty, Settle passes the code to OnNothingToShow.
    m_oLastExit = {nExitCode, true};
    oDialog.Hide(nExitCode);
    if (nRun == m_nRun)
        OnDialogClosed(oDialog.GetDialogId(), nExitCode);
    Desktop().UpdateFront();
}

// Starting

void ControllerC::Start()
{
    ++m_nRun;
    // Close was called before the first start and left its code here, so the run ends without
    // guards or hooks.
    if (const std::optional<int> oExitCode = std::exchange(m_oEarlyExit, std::nullopt)) {
        m_aLayers.clear();
        Finish(*oExitCode);
        return;
    }
    // With this cleared, a new run begins with the first main dialog and not with the one where
    // the last run ended.
    if (m_poLastDialog && m_poLastDialog->m_bMain)
        m_poLastDialog = nullptr;
    m_eRunState = RS_Starting;
    m_nNextGuard = 0;
    m_oLastExit.reset();

    const unsigned nRun = m_nRun;
    Desktop().UpdateFront();
    if (nRun == m_nRun)
        ContinueStart();
}

// Called by Start and again whenever a guard closes with EC_KEY_CONT. With two guards m_nNextGuard
// goes from 0 to 1 to 2, and the third call finds none left and runs the hooks.
void ControllerC::ContinueStart()
{
    if (StartNextGuard())
        return;
    const unsigned nRun = m_nRun;
    // From here on AskClose really asks and ShutDown calls OnLeave; a start stopped by a guard
    // skips both.
    m_bHooksBegun = true;
    SetListenersActive(true);
    Initialize();
    if (nRun == m_nRun)
        OnActivate();
    if (nRun == m_nRun)
        Enter();
}

bool ControllerC::StartNextGuard()
{
    if (m_nNextGuard >= m_aGuards.size())
        return false;
    // The index moves on before Start, because a guard that closes right away comes back through
    // ContinueStart while this call is still on the stack.
    ControllerC& oGuard = *m_aGuards[m_nNextGuard++];
    m_aLayers.push_back({.poChild = &oGuard});
    oGuard.Start();
    return true;
}

void ControllerC::Initialize()
{
    if (!std::exchange(m_bInitialized, true))
        OnInitialize();
}

void ControllerC::Enter()
{
    const unsigned nRun = m_nRun;
    SelectMainDialog();
    // OnEnter thus meets a dialog that has its controls but is shown only afterwards. It may
    // change the stack, so the main dialog is selected once more after it.
    if (DialogC* poDialog = GetBottomDialog())
        poDialog->EnsureCtrls();
    if (nRun == m_nRun)
        OnEnter();
    if (nRun == m_nRun)
        SelectMainDialog();

    // Showing one dialog may select or remove others.
    const auto IsWaiting = [](const LayerC& oLayer) { return oLayer.poDialog && !oLayer.IsOpen(); };
    while (nRun == m_nRun && std::ranges::any_of(m_aLayers, IsWaiting))
        ShowDialog(*std::ranges::find_if(m_aLayers, IsWaiting)->poDialog);
    if (nRun != m_nRun)
        return;
    m_eRunState = RS_Running;
    Desktop().UpdateFront();
}

// Takes at most one step, from the bottom layer up and into open children and active pages, then
// returns true so that the caller starts over with fresh layers. False means that there is nothing
// left to do here.
bool ControllerC::Settle()
{
    for (const LayerC& oLayer : std::vector(m_aLayers)) {
        if (oLayer.IsOpen()) {
            const auto* poFrame = dynamic_cast<TabbedDialogC*>(oLayer.poDialog);
            ControllerC* poInner = poFrame ? poFrame->GetPageController(poFrame->GetActivePage()) : oLayer.poChild;
            if (poInner && poInner->Settle())
                return true;
        } else if (m_eRunState == RS_Running) {
            oLayer.poChild ? oLayer.poChild->Start() : ShowDialog(*oLayer.poDialog);
            return true;
        }
    }
    if (m_eRunState != RS_Running || !m_aLayers.empty())
        return false;

    // The code is used up once. If a child closes with EC_KEY_ESC and leaves the stack empty, the
    // default dialog is put back; without one, OnNothingToShow gets EC_KEY_ESC. After the close of
    // a dialog OnNothingToShow is called in either case.
    const std::optional<ExitC> oExit = std::exchange(m_oLastExit, std::nullopt);
    if (oExit && (oExit->bOfDialog || !GetDefaultDialog()))
        OnNothingToShow(oExit->nCode);
    else
        SelectMainDialog();
    return oExit || !m_aLayers.empty();
}

bool ControllerC::IsSettled() const
{
    // An exit that Settle has not handled yet, or a top layer still waiting, means not settled;
    // UpdateFront holds OnResume back until this is true.
    return m_eRunState == RS_Running && (m_aLayers.empty() ? !m_oLastExit : m_aLayers.back().IsOpen());
}

// Closing

bool ControllerC::Close(int nExitCode, bool bAsked)
{
    if (m_poFrame)
        return m_poFrame->Close(nExitCode, bAsked);
    if (!IsRunning()) {
        // A child that is only registered has no run to end.
        const bool bAboutToStart = !m_poParent || m_poParent->GetActiveController() == this;
        // The first code given before the first run is kept, and Start turns it into an immediate
        // Finish.
        if (m_nRun == 0 && bAboutToStart && !m_oEarlyExit)
            m_oEarlyExit = nExitCode;
        return true;
    }

    m_nClosingExitCode = nExitCode;
    // Each step may itself close this controller.
    const unsigned nRun = m_nRun;
    const auto IsConfirmed = [this] { return !GetActiveDialog() || !GetActiveDialog()->IsShown() || Commit(); };
    // If asking has already ended the run, Commit is skipped and the test below reports success.
    // EC_KEY_CONT is the one code that commits the active dialog, provided it is shown.
    const bool bAgreed = AskClose(bAsked) && (nRun != m_nRun || nExitCode != EC_KEY_CONT || IsConfirmed());
    if (nRun != m_nRun)
        return true;
    if (!bAgreed)
        return false;
    ShutDown(nExitCode);
    Finish(nExitCode);
    return true;
}

bool ControllerC::Commit()
{
    return !GetActiveDialog() || GetActiveDialog()->Commit();
}

bool ControllerC::AskClose(bool bAsked)
{
    // With m_bCloseAsked set, a Close called from inside CanClose or a dialog's question is not
    // asked again but goes through.
    if (!m_bHooksBegun || m_bCloseAsked)
        return true;

    // The destructor resets the flag, so it does not stay set when a hook throws.
    struct AskingC {
        bool& bFlag;
        ~AskingC() { bFlag = false; }
    } const oAsking{m_bCloseAsked = true};
    const auto Agrees = [bAsked](const LayerC& oLayer) {
        return !oLayer.poDialog || !oLayer.IsOpen() || oLayer.poDialog->AskClose(bAsked);
    };
    return CanClose(bAsked) && std::ranges::all_of(std::vector(m_aLayers), Agrees);
}

void ControllerC::GoBack()
{
    DialogC* poDialog = GetActiveDialog();
    // With a main and another dialog on the stack, the one on top closes alone. A non-main dialog
    // that is the single layer takes the whole controller with it.
    if (poDialog && poDialog->IsShown() && !poDialog->m_bMain && m_aLayers.size() > 1)
        poDialog->Close(EC_KEY_ESC, true);
    else
        Close(EC_KEY_ESC, true);
}

// Ends the run without asking and without reporting to the parent, which is why it takes its own
// layer off the parent's stack.
void ControllerC::Abandon(int nExitCode)
{
    if (IsRunning() || m_eRunState == RS_PageLeft)
        ShutDown(nExitCode);
    if (m_poParent)
        std::erase(m_poParent->m_aLayers, LayerC{.poChild = this});
    if (m_eRole == CR_Guest)
        m_poParent = nullptr;
}

void ControllerC::CloseLayers(int nExitCode)
{
    while (!m_aLayers.empty()) {
        // The layer is popped before it is closed and the stack is read anew each round, so layers
        // that hooks add meanwhile are closed too.
        const LayerC oLayer = m_aLayers.back();
        m_aLayers.pop_back();
        if (oLayer.poChild)
            oLayer.poChild->Abandon(ForCovering(nExitCode));
        else
            oLayer.poDialog->Hide(nExitCode);
    }
}

void ControllerC::ShutDown(int nExitCode)
{
    // State and m_nRun change before any hook, so Settle starts nothing more here and callers
    // further up the stack see that their run is over.
    const bool bLeftBefore = std::exchange(m_eRunState, RS_Closing) == RS_PageLeft;
    ++m_nRun;
    Desktop().CloseApplicationsAbove(*this);
    Desktop().LeaveFront(*this);
    CloseLayers(nExitCode);
    // A page left earlier has already hidden its dialogs with EC_PAGE_LEFT and has no layers, so
    // its last dialog learns the final code here. OnLeave also comes a second time, now with that
    // code.
    if (bLeftBefore && m_poLastDialog)
        m_poLastDialog->OnClose(nExitCode);
    if (std::exchange(m_bHooksBegun, false))
        OnLeave(nExitCode);
    SetListenersActive(false);
    m_aLayers.clear();
    m_eRunState = RS_Closed;
}

void ControllerC::Finish(int nExitCode)
{
    if (m_poParent)
        m_poParent->OnLayerClosed(*this, nExitCode);
    else
        Desktop().OnRootClosed(*this, nExitCode);
    Desktop().UpdateFront();
}

void ControllerC::OnLayerClosed(ControllerC& oChild, int nExitCode)
{
    std::erase(m_aLayers, LayerC{.poChild = &oChild});
    if (oChild.m_eRole == CR_Guest) {
        oChild.m_poParent = nullptr;
        oChild.OnGuestClosed(nExitCode);
    } else if (!IsRunning()) {
        return;
    } else if (oChild.m_eRole == CR_Child) {
        m_oLastExit = {nExitCode, false};
        OnControllerClosed(oChild.m_nControllerId, nExitCode);
    } else if (nExitCode == EC_KEY_CONT) {
        ContinueStart();
    } else {
        // A guard that closes with EC_KEY_ESC, for example, closes the controller it guards with
        // the same code.
        Close(nExitCode);
    }
}

// As a page of a frame

void ControllerC::EnterAsPage()
{
    m_oEarlyExit.reset();
    if (m_eRunState == RS_Closed) {
        Start();
    } else if (m_eRunState == RS_PageLeft) {
        // A page entered again skips guards, OnInitialize and OnActivate, and goes straight to
        // Enter.
        m_eRunState = RS_Starting;
        Enter();
    }
}

// The page is left, not closed: its listeners stay active and m_bHooksBegun stays set, so ShutDown
// still has its part to do later.
void ControllerC::LeaveAsPage()
{
    if (!IsRunning())
        return;
    m_eRunState = RS_PageLeft;
    ++m_nRun;
    Desktop().LeaveFront(*this);
    CloseLayers(EC_PAGE_LEFT);
    OnLeave(EC_PAGE_LEFT);
}

bool GControllerC::SetModel(ModelC* poModel)
{
    auto* poItems = dynamic_cast<GModelC*>(poModel);
    if (!ControllerC::SetModel(poModel))
        return false;
    m_oItemObserver.DetachAll();
    if (!poItems)
        return true;
    m_oItemObserver.Attach(poItems->GetItemSubject());
    // The observer reports later changes, so the present values are pushed once by hand.
    for (const int nItemId : poItems->GetItemIds())
        ShowItem(GModelC::ITEM_CHANGED, nItemId);
    return true;
}

void GControllerC::OnDialogAdded(DialogC& oDialog)
{
    m_aDialogIds.push_back(oDialog.GetDialogId());
    OnDialogRefresh(oDialog);
}

void GControllerC::OnDialogRefresh(DialogC& oDialog)
{
    if (const auto* poItems = GetModelAs<GModelC>())
        for (BaseCtrlC* poCtrl : oDialog.GetCtrls())
            if (poItems->HasItem(poCtrl->GetId()))
                poCtrl->SetItemValue(poItems->GetItem(poCtrl->GetId()));
}

void GControllerC::OnCtrlEvent(DialogC& oDialog, int nEvent, int nCtrlId)
{
    if (!IsValueChange(nEvent))
        return;
    auto* poItems = GetModelAs<GModelC>();
    const BaseCtrlC* poCtrl = oDialog.FindCtrl(nCtrlId);
    // SetChanged follows only when SetItemVal returns true, while OnCtrlChanged is called for
    // controls without an item as well.
    if (poItems && poCtrl && poItems->HasItem(nCtrlId) && poItems->SetItemVal(nCtrlId, poCtrl->GetItemValue()))
        poItems->SetChanged();
    OnCtrlChanged(nEvent, nCtrlId);
}

void GControllerC::ShowItem(int /*nCode*/, int nItemId)
{
    // The id of a removed dialog stays in the list; GetDialog then gives null and it is skipped.
    for (const int nDialogId : m_aDialogIds)
        if (BaseCtrlC* poCtrl = GetDialog(nDialogId) ? GetDialog(nDialogId)->FindCtrl(nItemId) : nullptr)
            poCtrl->SetItemValue(GetModelAs<GModelC>()->GetItem(nItemId));
}

} // namespace GUI
