/*
 * Holds the stack of applications, the last one in front, and runs the loop that drives them. Run
 * lets Settle bring the controllers to rest, runs queued events, and when none is left Turn paints
 * the screen and waits for one input. The input goes to a message if one is open, else to the view
 * that GetViewOf finds by following the topmost open layers. Closed applications and removed parts
 * are not destroyed on the spot but kept in m_aEnds and m_aRetired, so handlers on the stack can
 * finish first.
 */
#include "GUI_Desktop.hpp"

#include "CPI_Sensor.hpp"
#include "GUI_Help.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "GUI_Texts.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <ranges>

namespace GUI {
namespace {

/// An error that a handler lets through must not end the program, and the surveyor's work with it.
void RunGuarded(const std::function<void()>& fnWork)
{
    // Covers exceptions derived from std::exception; others pass through. The rest of fnWork is
    // dropped and the calling loop goes on.
    try {
        fnWork();
    } catch (const std::exception& oError) {
        TRACE_ERROR("Unhandled exception: %s\n", oError.what());
        VERIFY(!"a handler threw");
        ShowError(UTL::Format(M_UNEXPECTED_ERROR, oError.what()));
    }
}

bool IsPressable(const std::optional<KeyC>& oKey)
{
    return oKey && oKey->bVisible && oKey->bEnabled;
}

} // namespace

DesktopC& DesktopC::Instance()
{
    static auto* poDesktop = new DesktopC; // Controllers that are statics leave it at exit.
    return *poDesktop;
}

void DesktopC::SetFrontEnd(FrontEndI* poFrontEnd)
{
    // A null front end makes Run and RunUntil stop at their next check. Clearing m_bQuitting lets
    // Run be used again after a quit.
    m_poFrontEnd = poFrontEnd;
    m_bQuitting = false;
    CPI::Sensor()->SetFileViewer(ShowTextFile);
}

// Applications

bool DesktopC::Start(std::unique_ptr<ApplicationC> poApplication)
{
    if (!poApplication)
        return false;
    // The counter tells a running Quit that something new was started. The application is on the
    // stack before its Start, so its hooks already find it as the active one.
    ++m_nActivations;
    m_aApplications.emplace_back(std::move(poApplication))->Start();
    return true;
}

ApplicationC* DesktopC::GetActiveApplication() const
{
    return m_aApplications.empty() ? nullptr : m_aApplications.back().get();
}

ControllerC* DesktopC::GetFrontController() const
{
    return GetView().GetFront();
}

void DesktopC::CloseApplicationsAbove(const ControllerC& oController)
{
    const auto IsIt = [&](const auto& poApplication) { return poApplication.get() == &oController; };
    // Does nothing for a controller that is not an application. With applications A, B and C,
    // closing A first ends C and then B. Abandon reports to nobody, so OnRootClosed is called here
    // by hand.
    while (std::ranges::any_of(m_aApplications, IsIt) && !IsIt(m_aApplications.back())) {
        ApplicationC& oTop = *m_aApplications.back();
        oTop.Abandon(EC_KEY_QUIT);
        OnRootClosed(oTop, EC_KEY_QUIT);
    }
}

void DesktopC::OnRootClosed(const ControllerC& oController, int nExitCode)
{
    const auto itRoot = std::ranges::find_if(m_aApplications, [&](const auto& po) { return po.get() == &oController; });
    if (itRoot == m_aApplications.end())
        return;
    // The application beneath is noted now, while the order is known. Ownership moves to m_aEnds,
    // and listeners are told later, from Settle.
    ApplicationC* poBeneath = itRoot == m_aApplications.begin() ? nullptr : (itRoot - 1)->get();
    m_aEnds.push_back({std::move(*itRoot), poBeneath, nExitCode});
    m_aApplications.erase(itRoot);
}

bool DesktopC::AnnounceEnd()
{
    if (m_aEnds.empty())
        return false;
    EndC oEnd = std::move(m_aEnds.front());
    m_aEnds.erase(m_aEnds.begin());
    const ApplicationC& oEnded = *oEnd.poApplication;
    m_aGoneNumbers.push_back(oEnded.GetApplicationNumber());
    // Retired before the notifications, yet oEnded stays valid, since DestroyRetired runs only
    // after this returns.
    Retire(std::move(oEnd.poApplication));

    oEnded.GetSubject().Notify(oEnded.GetApplicationNumber(), oEnd.nExitCode);
    // The one beneath may have ended in the meantime or be null, so it is looked up on the stack
    // before it is used.
    if (std::ranges::count(m_aApplications, oEnd.poBeneath, &std::unique_ptr<ApplicationC>::get) > 0)
        oEnd.poBeneath->GetSubject().Notify(oEnded.GetApplicationNumber(), oEnd.nExitCode);
    return true;
}

void DesktopC::Retire(std::shared_ptr<void> poObject)
{
    m_aRetired.push_back(std::move(poObject));
}

bool DesktopC::DestroyRetired()
{
    if (!m_aRetired.empty()) {
        // In the order of removal: a part goes before the owner that was removed after it.
        for (std::shared_ptr<void>& poObject : std::exchange(m_aRetired, {}))
            poObject.reset();
        return true;
    }
    // Reached once nothing is retired any more, so APPLICATION_GONE comes after the application
    // itself has been destroyed.
    const std::vector<int> anGone = std::exchange(m_aGoneNumbers, {});
    for (const int nNumber : anGone)
        m_oSubject.Notify(APPLICATION_GONE, nNumber);
    return !anGone.empty();
}

void DesktopC::Settle()
{
    const auto SettleApplications = [this] {
        // The index is checked against the size each time because a step may start or end
        // applications; after a step that changed something the walk begins anew.
        for (std::size_t n = 0; n < m_aApplications.size(); ++n)
            if (m_aApplications[n]->Settle())
                return true;
        return false;
    };
    // The order matters: ends are announced first, then layers are opened and hooks run, and
    // destruction comes last, when the others have nothing to do. Any step that did something
    // restarts the sequence.
    while (AnnounceEnd() || SettleApplications() || UpdateFront() || DestroyRetired()) {
    }
}

void DesktopC::Shutdown()
{
    // While this is set, loops nested in hooks end at their next check. Settle then announces the
    // ends and destroys the applications before the old value returns.
    const bool bWasQuitting = std::exchange(m_bQuitting, true);
    while (ApplicationC* poTop = GetActiveApplication()) {
        poTop->Abandon(EC_KEY_QUIT);
        OnRootClosed(*poTop, EC_KEY_QUIT);
    }
    Settle();
    m_strStatus.Clear();
    m_bQuitting = bWasQuitting;
}

// What is in front

DesktopC::ViewC DesktopC::GetViewOf(ControllerC& oOwner)
{
    const auto& aLayers = oOwner.m_aLayers;
    // Searched from the top down; layers still waiting to open are passed over, so the view shows
    // what lies beneath them.
    const auto itTop =
        std::find_if(aLayers.rbegin(), aLayers.rend(), [](const auto& oLayer) { return oLayer.IsOpen(); });
    if (itTop == aLayers.rend())
        return {.poOwner = &oOwner};
    if (itTop->poChild)
        return GetViewOf(*itTop->poChild);
    auto* poFrame = dynamic_cast<TabbedDialogC*>(itTop->poDialog);
    if (!poFrame)
        return {.poOwner = &oOwner, .poDialog = itTop->poDialog};

    // Until the page has been entered, the frame shows its current dialog without a page
    // controller.
    ControllerC* poPage = poFrame->m_bPageEntered ? poFrame->GetPageController(poFrame->GetActivePage()) : nullptr;
    if (!poPage)
        return {.poOwner = &oOwner, .poFrame = poFrame, .poDialog = poFrame->GetCurrentDialog()};

    // A child or a second dialog of the page covers the whole frame.
    const ViewC oInner = GetViewOf(*poPage);
    // Only the page's bottom dialog, or none, is shown inside the frame. If the page has opened a
    // second dialog on top, the inner view is returned as it is, without poFrame, and so without
    // tabs.
    if (oInner.poOwner != poPage || oInner.poFrame || (oInner.poDialog && oInner.poDialog != poPage->GetBottomDialog()))
        return oInner;
    return {.poOwner = &oOwner, .poFrame = poFrame, .poPage = poPage, .poDialog = oInner.poDialog};
}

DesktopC::ViewC DesktopC::GetView() const
{
    ViewC oView = m_aApplications.empty() ? ViewC() : GetViewOf(*m_aApplications.back());
    oView.poApplication = GetActiveApplication();
    return oView;
}

bool DesktopC::UpdateFront()
{
    // One hook at a time, since each may change what is in front.
    for (bool bChanged = false;; bChanged = true) {
        const ViewC oView = GetView();
        std::vector<ControllerC*> aInView{oView.poOwner, oView.poPage};
        // When a page covers its frame, the frame's controller still counts as in view and is not
        // suspended.
        if (oView.poOwner && oView.poOwner->m_poFrame)
            aInView = {oView.poOwner->GetParent(), oView.poOwner};
        std::erase(aInView, nullptr);

        const auto IsCovered = [&](ControllerC* poController) {
            return std::ranges::count(aInView, poController) == 0;
        };
        // Suspending goes before resuming, and LeaveFront before the hook, so a nested call does
        // not suspend the same controller again.
        if (const auto itCovered = std::ranges::find_if(m_aInFront, IsCovered); itCovered != m_aInFront.end()) {
            ControllerC& oCovered = **itCovered;
            LeaveFront(oCovered);
            oCovered.OnSuspend();
            continue;
        }

        // What lies beneath an application first hears of its end.
        const auto itNew = std::ranges::find(aInView, false, &ControllerC::m_bInFront);
        // The outer controller stands first in the list, so an inner one waits until the outer is
        // settled and resumed.
        if (itNew == aInView.end() || !(*itNew)->IsSettled() || !m_aEnds.empty())
            return bChanged;
        m_aInFront.push_back(*itNew);
        (*itNew)->m_bInFront = true;
        (*itNew)->OnResume();
    }
}

// Takes the controller out of the front without OnSuspend; UpdateFront calls that hook itself when
// it applies.
void DesktopC::LeaveFront(ControllerC& oController)
{
    std::erase(m_aInFront, &oController);
    oController.m_bInFront = false;
}

// The screen

KeySetT DesktopC::GetKeys(const ViewC& oView)
{
    KeySetT aKeys;
    if (!oView.poOwner)
        return aKeys;
    if (TabbedDialogC* poFrame = oView.poFrame; poFrame && poFrame->GetPageCount() > 1)
        aKeys[FK_F6] = KeyC{
            K_PAGE, [poFrame] { poFrame->SetActivePage((poFrame->GetActivePage() + 1) % poFrame->GetPageCount()); }};
    aKeys[FK_ShiftF6] = KeyC{K_QUIT, [this] { Quit(); }};

    const BaseCtrlC* poFocus = oView.poDialog ? oView.poDialog->GetFocus() : nullptr;
    // Merged from the outside in, from the application to the focused control, each adding to the
    // set left by the one before. OnKeysMerged comes last, so frame and dialog see the complete
    // set.
    for (const FunctionKeysC* poKeys : std::initializer_list<const FunctionKeysC*>{
             oView.poApplication, oView.poOwner, oView.poFrame, oView.poPage, oView.poDialog, poFocus})
        if (poKeys)
            poKeys->MergeKeys(aKeys);
    for (DialogC* poDialog : {static_cast<DialogC*>(oView.poFrame), oView.poDialog})
        if (poDialog)
            poDialog->OnKeysMerged(aKeys);
    return aKeys;
}

StringC DesktopC::GetTitle(const ViewC& oView)
{
    // The innermost title that is not empty wins: dialog, page, frame, then the owner and its
    // parents.
    if (oView.poDialog && !oView.poDialog->GetTitle().IsEmpty())
        return oView.poDialog->GetTitle();
    if (oView.poPage && !oView.poPage->GetTitle().IsEmpty())
        return oView.poPage->GetTitle();
    if (oView.poFrame && !oView.poFrame->GetTitle().IsEmpty())
        return oView.poFrame->GetTitle();
    for (const ControllerC* poController = oView.poOwner; poController; poController = poController->GetParent())
        if (!poController->GetTitle().IsEmpty())
            return poController->GetTitle();
    return {};
}

ScreenC DesktopC::BuildScreen()
{
    const ViewC oView = GetView();
    ScreenC oScreen;
    oScreen.strTitle = GetTitle(oView).Utf8();
    if (oView.poFrame) {
        for (const TabbedDialogC::PageC& oPage : oView.poFrame->m_aPages)
            oScreen.oTabs.push_back(oPage.strTitle.Utf8());
        oScreen.nActiveTab = oView.poFrame->GetActivePage();
        oScreen.strStatus = oView.poFrame->GetInfoText().Utf8();
    }
    if (oView.poDialog)
        oView.poDialog->Describe(oScreen);

    const KeySetT aKeys = GetKeys(oView);
    for (int n = 0; n < FUNCTION_KEYS; ++n)
        if (aKeys[n] && aKeys[n]->bVisible)
            oScreen.oKeys[n] = {aKeys[n]->strLabel.Utf8(), aKeys[n]->bEnabled};
    // Runs last because status line, keys and context menu may be replaced by what lies over the
    // screen.
    DescribeOverlays(oScreen);
    return oScreen;
}

void DesktopC::DescribeOverlays(ScreenC& oScreen) const
{
    oScreen.bBusy = m_nBusy > 0 && m_aMessages.empty();
    if (!m_strStatus.IsEmpty())
        oScreen.strStatus = m_strStatus.Utf8();

    // Progress goes before a message. A message empties the context menu and the keys, so that the
    // screen beneath offers nothing that Deliver would not pass on.
    if (m_poProgress) {
        oScreen.oProgress = {m_poProgress->m_strTitle.Utf8(), m_poProgress->m_strText.Utf8(), m_poProgress->m_nPercent,
                             m_poProgress->m_bCancellable};
    } else if (!m_aMessages.empty()) {
        const MessageDialogC& oMessage = *m_aMessages.back();
        oScreen.oMessage = {static_cast<ScreenMessageC::KindT>(oMessage.m_eKind), oMessage.m_nNumber,
                            oMessage.m_strText.Utf8(), oMessage.GetDefaultKey()};
        oScreen.oContextMenu.clear();
        oScreen.oKeys = {};
        for (const auto& [nPosition, oKey] : oMessage.m_oKeys)
            oScreen.oKeys[nPosition] = {oKey.strLabel.Utf8(), true};
    }
}

void DesktopC::Repaint()
{
    // Progress is presented even if nobody is watching; otherwise the screen is not even built.
    if (m_poFrontEnd && (m_poProgress || m_poFrontEnd->IsWatching()))
        m_poFrontEnd->Present(BuildScreen());
}

// The loop

void DesktopC::Run()
{
    while (m_poFrontEnd && !m_bQuitting) {
        RunGuarded([this] {
            do {
                // Settling before each event means that a handler finds controllers at rest and
                // earlier closes dealt with.
                Settle();
            } while (!m_bQuitting && UTL::EventQueueC::RunOne());
        });
        if (m_aApplications.empty())
            break;
        Turn();
    }
    Shutdown();
}

// Waits inside a handler, for instance for an answer. It does not call Settle itself, so layers
// that wait stay closed and retired objects stay alive for the callers on the stack.
void DesktopC::RunUntil(const std::function<bool()>& fnDone)
{
    const auto IsOver = [&] { return fnDone() || !m_poFrontEnd || m_bQuitting; };
    while (!IsOver()) {
        // Stays true if the event throws, so fnDone is checked again before waiting for input.
        bool bRan = true;
        RunGuarded([&] { bRan = UTL::EventQueueC::RunOne(); });
        if (!bRan)
            Turn();
    }
}

void DesktopC::Turn()
{
    constexpr std::int64_t LONGEST_WAIT = std::numeric_limits<int>::max();
    m_poProgress = nullptr;
    Repaint();
    const std::int64_t lTimeout = UTL::EventQueueC::GetTimeToNext().value_or(FrontEndI::WAIT_FOR_EVER);
    // The wait is cut to what an int holds: with 32 bits, 3000000000 becomes 2147483647. Waking
    // early does no harm, since the loop just computes the time anew.
    const InputC oInput = m_poFrontEnd->NextInput(static_cast<int>(std::min(lTimeout, LONGEST_WAIT)));
    RunGuarded([&] { Handle(oInput); });
}

void DesktopC::Handle(const InputC& oInput)
{
    // The front end is tested again because the input may have run a handler that removed it.
    if (!Deliver(oInput) && m_poFrontEnd)
        m_poFrontEnd->Refuse("the screen does not take this input");
}

bool DesktopC::Deliver(const InputC& oInput)
{
    switch (oInput.eKind) {
    case InputC::IK_None: return true;
    case InputC::IK_Quit: m_bQuitting = true; return true;
    case InputC::IK_Call: oInput.fnCall(); return true;
    default: break;
    }
    // An open message takes all further input, so the screen beneath cannot change while it waits
    // for its answer.
    if (!m_aMessages.empty())
        return DeliverToMessage(*m_aMessages.back(), oInput);
    m_strStatus.Clear();
    return DeliverToScreen(oInput);
}

bool DesktopC::DeliverToMessage(MessageDialogC& oMessage, const InputC& oInput)
{
    // Enter stands for the default key and Back for the declining answer. A key the message does
    // not have leaves the answer unset, and the input is refused.
    const int nPosition = oInput.eKind == InputC::IK_Enter ? oMessage.GetDefaultKey() : oInput.nIndex;
    const bool bKey = oInput.eKind == InputC::IK_Enter || oInput.eKind == InputC::IK_FunctionKey;
    if (oInput.eKind == InputC::IK_Back)
        oMessage.m_oAnswer = oMessage.GetDecliningAnswer();
    else if (bKey && oMessage.m_oKeys.contains(nPosition))
        oMessage.m_oAnswer = oMessage.m_oKeys[nPosition].nAnswer;
    return oMessage.m_oAnswer.has_value();
}

bool DesktopC::DeliverToScreen(const InputC& oInput)
{
    const ViewC oView = GetView();
    if (!oView.poOwner)
        return false;
    if (oInput.eKind == InputC::IK_Help) {
        ShowHelp(oView);
        return true;
    }
    // The dialog, then its frame, may take the input before its usual meaning applies, which
    // includes function keys and Back.
    for (DialogC* poDialog : {oView.poDialog, static_cast<DialogC*>(oView.poFrame)})
        if (poDialog && poDialog->OnKey(oInput))
            return true;

    switch (oInput.eKind) {
    case InputC::IK_FunctionKey: return PressKey(oInput.nIndex);
    case InputC::IK_Back: oView.poOwner->GoBack(); return true;
    case InputC::IK_Page:
        if (!oView.poFrame || !oView.poFrame->HasPage(oInput.nIndex))
            return false;
        oView.poFrame->SetActivePage(oInput.nIndex);
        return true;
    default:
        // Enter that the dialog does not take works like F1.
        return (oView.poDialog && oView.poDialog->Deliver(oInput)) ||
               (oInput.eKind == InputC::IK_Enter && PressKey(FK_F1));
    }
}

void DesktopC::ShowHelp(const ViewC& oView) const
{
    // Collected from the inside out, dialog, frame, then the controllers up to the root, so the
    // most specific help id stands first.
    std::vector<int> anHelpIds;
    for (const DialogC* poDialog :
         {static_cast<const DialogC*>(oView.poDialog), static_cast<const DialogC*>(oView.poFrame)})
        if (poDialog)
            anHelpIds.push_back(poDialog->GetHelpId());
    for (const ControllerC* poController = oView.GetFront(); poController; poController = poController->GetParent())
        anHelpIds.push_back(poController->GetHelpId());
    std::erase(anHelpIds, DialogC::NO_HELP);
    // The active application first, then those beneath it, so that an application without a guide of its own, such
    // as a road's extras, opens the guide of the one it serves.
    std::vector<int> anApplications;
    if (oView.poApplication)
        anApplications.push_back(oView.poApplication->GetApplicationNumber());
    for (auto itApplication = m_aApplications.rbegin(); itApplication != m_aApplications.rend(); ++itApplication)
        anApplications.push_back((*itApplication)->GetApplicationNumber());
    HelpC::Show(anApplications, anHelpIds);
}

bool DesktopC::PressKey(int nPosition)
{
    // A copy of the keys is held here, so the action stays alive even if pressing it removes the
    // dialog it came from.
    const KeySetT aKeys = GetKeys(GetView());
    if (nPosition < 0 || nPosition >= FUNCTION_KEYS || !IsPressable(aKeys[nPosition]))
        return false;
    aKeys[nPosition]->Press(nPosition);
    return true;
}

/// Closes the screens of the application from the inside out, until one refuses, a handler starts another, or one
/// that ends a quit has closed.
void DesktopC::Quit()
{
    const ApplicationC* poApplication = GetActiveApplication();
    const unsigned nActivations = m_nActivations;
    while (GetActiveApplication() == poApplication && nActivations == m_nActivations) {
        ControllerC* poOwner = GetView().poOwner;
        // A page cannot close alone, so the controller of its frame is taken instead.
        if (poOwner->m_poFrame)
            poOwner = poOwner->GetParent();
        // The nearest controller that ends a quit is looked up before closing, while the parent
        // links are still in place.
        const ControllerC* poEnd = poOwner;
        while (poEnd && !poEnd->IsQuitEndedHere())
            poEnd = poEnd->GetParent();
        if (!poOwner->IsRunning() || !poOwner->Close(EC_KEY_QUIT, true))
            return;
        // What is closed stays alive until the loop, so that it can still be asked.
        if (poEnd && !poEnd->IsRunning())
            return;
    }
}

} // namespace GUI
