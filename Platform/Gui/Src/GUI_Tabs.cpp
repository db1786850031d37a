/*
 * Shows a set of pages, each a dialog or a controller, one at a time inside a frame dialog.
 * ShowPages initializes the controllers and enters the active page, SetActivePage leaves one page
 * and enters another, and ClosePages ends those that were shown. m_nActive names the page,
 * m_bPageEntered tells whether it is entered, m_bLive whether the frame is open, and m_bChanging
 * keeps Insert and RemovePage from entering a page while a switch is under way. Callbacks may add
 * or drop pages.
 */
#include "GUI_Tabs.hpp"

#include "GUI_Desktop.hpp"

namespace GUI {

TabbedDialogC::PageC::PageC(std::unique_ptr<DialogC> poPage, const StringC& strPageTitle, int nPageId)
    : poDialog(std::move(poPage)), strTitle(strPageTitle), nId(nPageId)
{
}

TabbedDialogC::PageC::PageC(std::unique_ptr<ControllerC> poPage, const StringC& strPageTitle, int nPageId)
    : poController(std::move(poPage)), strTitle(strPageTitle), nId(nPageId)
{
}

TabbedDialogC::~TabbedDialogC() = default;

bool TabbedDialogC::Insert(int nIndex, PageC oPage)
{
    // Pages with NO_ID may repeat, since GetPageIndex does not look for that id.
    if ((!oPage.poDialog && !oPage.poController) || GetPageIndex(oPage.nId) != NO_ID)
        return false;
    ControllerC* poController = oPage.poController.get();
    if (poController) {
        poController->m_poFrame = this;
        poController->m_nControllerId = oPage.nId;
    } else {
        oPage.poDialog->m_poFrame = this;
        oPage.poDialog->m_nDialogId = oPage.nId;
    }

    nIndex = std::clamp(nIndex, 0, GetPageCount());
    // Keeps the entered page active: with page 1 entered, an insert at 0 makes it 2. Without an
    // entered page the index stays and names whatever stands there.
    if (!m_aPages.empty() && nIndex <= m_nActive && m_bPageEntered)
        ++m_nActive;
    m_aPages.insert(m_aPages.begin() + nIndex, std::move(oPage));
    if (m_bLive && poController)
        poController->Initialize();
    if (m_bLive && !m_bPageEntered && !m_bChanging)
        EnterPage(NO_ID);
    return true;
}

bool TabbedDialogC::Replace(int nIndex, PageC oPage)
{
    const int nSameId = GetPageIndex(oPage.nId);
    if (!HasPage(nIndex) || (nSameId != NO_ID && nSameId != nIndex))
        return false;
    const int nActive = m_nActive;
    // Keeps Insert, and callbacks run by Drop, from entering a neighbour before the new page
    // stands in its place.
    const bool bWasChanging = std::exchange(m_bChanging, true);
    Drop(nIndex);
    const bool bInserted = Insert(nIndex, std::move(oPage));
    m_bChanging = bWasChanging;
    // Drop and Insert shift the index, so the old one is put back. If Insert refused an empty
    // page, the clamp catches an index past the end: 2 of 3 pages becomes 1.
    m_nActive = std::clamp(nActive, 0, std::max(GetPageCount() - 1, 0));
    if (m_bLive && !m_bPageEntered && !m_bChanging)
        EnterPage(nIndex);
    return bInserted;
}

void TabbedDialogC::Drop(int nIndex)
{
    // This share keeps the page alive through EndPage below, though it is out of the list by then.
    const auto spPage = std::make_shared<PageC>(std::move(m_aPages[nIndex]));
    DesktopC::Instance().Retire(spPage);
    m_aPages.erase(m_aPages.begin() + nIndex);
    if (nIndex == m_nActive)
        m_bPageEntered = false;
    // With 3 pages and 2 active, dropping 0 or 2 gives 1.
    if (m_nActive > 0 && (nIndex < m_nActive || m_nActive == GetPageCount()))
        --m_nActive;

    // A page that was left has had this code already.
    if (spPage->poController ? spPage->poController->IsRunning() : spPage->poDialog->IsShown())
        EndPage(*spPage, EC_PAGE_LEFT);
}

bool TabbedDialogC::RemovePage(int nIndex)
{
    if (!HasPage(nIndex))
        return false;
    Drop(nIndex);
    if (m_bLive && !m_bPageEntered && !m_bChanging)
        EnterPage(NO_ID);
    return true;
}

void TabbedDialogC::RemoveAllPages()
{
    while (!m_aPages.empty())
        Drop(GetPageCount() - 1);
}

int TabbedDialogC::GetPageIndex(int nId) const
{
    const auto itPage = std::ranges::find(m_aPages, nId, &PageC::nId);
    return nId == NO_ID || itPage == m_aPages.end() ? NO_ID : static_cast<int>(itPage - m_aPages.begin());
}

int TabbedDialogC::GetPageId(int nIndex) const
{
    return HasPage(nIndex) ? m_aPages[nIndex].nId : NO_ID;
}

void TabbedDialogC::SetPageTitle(int nIndex, const StringC& strTitle)
{
    if (HasPage(nIndex))
        m_aPages[nIndex].strTitle = strTitle;
}

DialogC* TabbedDialogC::GetPage(int nIndex) const
{
    if (const ControllerC* poController = GetPageController(nIndex))
        return poController->GetActiveDialog();
    return HasPage(nIndex) ? m_aPages[nIndex].poDialog.get() : nullptr;
}

ControllerC* TabbedDialogC::GetPageController(int nIndex) const
{
    return HasPage(nIndex) ? m_aPages[nIndex].poController.get() : nullptr;
}

DialogC* TabbedDialogC::GetCurrentDialog() const
{
    return m_bPageEntered ? GetPage(m_nActive) : nullptr;
}

bool TabbedDialogC::SetActivePage(int nIndex)
{
    if (!HasPage(nIndex))
        return false;
    // Before a page is entered just the index is noted, for EnterPage to take up later.
    if (!m_bPageEntered) {
        m_nActive = nIndex;
        return true;
    }
    // A page whose input cannot be committed stays.
    if (DialogC* poCurrent = GetCurrentDialog(); poCurrent && poCurrent->IsShown() && !poCurrent->Commit())
        return false;

    const int nOldIndex = m_nActive;
    m_bChanging = true;
    LeavePage();
    // Leaving the page may have removed others.
    m_nActive = std::min(nIndex, std::max(GetPageCount() - 1, 0));
    OnPageChanging(nIndex);
    if (auto* poOwner = dynamic_cast<TabbedControllerC*>(m_poController))
        poOwner->OnPageChanging(nIndex);
    m_bChanging = false;
    if (m_bLive)
        EnterPage(nOldIndex);
    return true;
}

void TabbedDialogC::EnterPage(int nOldIndex)
{
    if (!HasPage(m_nActive))
        return;
    // Showing the page may switch pages or close the frame; this copy then tells that
    // OnPageChanged would come too late.
    const int nIndex = m_nActive;
    m_bPageEntered = true;
    m_aPages[nIndex].bWasShown = true;
    if (ControllerC* poController = GetPageController(nIndex))
        poController->EnterAsPage();
    else
        m_aPages[nIndex].poDialog->Show();
    if (!m_bLive || m_nActive != nIndex)
        return;

    OnPageChanged(nIndex, nOldIndex);
    if (auto* poOwner = dynamic_cast<TabbedControllerC*>(m_poController))
        poOwner->OnPageChanged(nIndex, nOldIndex);
}

void TabbedDialogC::LeavePage()
{
    // Cleared before the page is told, so that a nested call does not leave it twice.
    if (!std::exchange(m_bPageEntered, false))
        return;
    if (ControllerC* poController = GetPageController(m_nActive))
        poController->LeaveAsPage();
    else
        m_aPages[m_nActive].poDialog->Hide(EC_PAGE_LEFT);
}

void TabbedDialogC::EndPage(PageC& oPage, int nExitCode)
{
    // Ends a page once, and one never shown hears nothing. A dialog that was left is hidden
    // already, so OnClose alone brings it the final code.
    if (!std::exchange(oPage.bWasShown, false))
        return;
    if (oPage.poController)
        oPage.poController->Abandon(nExitCode);
    else if (oPage.poDialog->IsShown())
        oPage.poDialog->Hide(nExitCode);
    else
        oPage.poDialog->OnClose(nExitCode);
}

void TabbedDialogC::ShowPages()
{
    // m_bLive is still off, so a page that an Initialize adds behind the current one is left to
    // this loop, which reads the count anew each round.
    for (int n = 0; n < GetPageCount(); ++n)
        if (ControllerC* poController = GetPageController(n))
            poController->Initialize();
    // An Initialize may have closed the frame.
    if (!IsShown())
        return;
    m_bLive = true;
    EnterPage(NO_ID);
}

void TabbedDialogC::ClosePages(int nExitCode)
{
    // Both go first, so that dropping a page while the others end does not enter a neighbour.
    m_bLive = false;
    m_bPageEntered = false;
    for (int n = 0; n < GetPageCount(); ++n)
        EndPage(m_aPages[n], nExitCode);
}

void TabbedDialogC::RefreshPages()
{
    for (int n = 0; m_bLive && n < GetPageCount(); ++n)
        if (DialogC* poPage = GetPage(n); poPage && poPage->m_bCreated)
            poPage->Refresh();
}

void TabbedDialogC::StorePages()
{
    if (DialogC* poCurrent = GetCurrentDialog())
        poCurrent->Store();
}

bool TabbedDialogC::AskPages(bool bAsked)
{
    if (ControllerC* poController = m_bPageEntered ? GetPageController(m_nActive) : nullptr)
        return poController->AskClose(bAsked);
    return !GetCurrentDialog() || GetCurrentDialog()->AskClose(bAsked);
}

CheckResultC TabbedDialogC::CheckCtrls()
{
    return GetCurrentDialog() ? GetCurrentDialog()->CheckCtrls() : CheckResultC();
}

// The current page goes first, so an id used on several pages means the one in view.
BaseCtrlC* TabbedDialogC::FindCtrl(int nId)
{
    BaseCtrlC* poCtrl = GetCurrentDialog() ? GetCurrentDialog()->FindCtrl(nId) : nullptr;
    for (int n = 0; !poCtrl && n < GetPageCount(); ++n) {
        // A page not shown yet gets its controls here, so that they can be found ahead of its
        // first showing.
        if (DialogC* poPage = m_aPages[n].poDialog.get())
            poPage->EnsureCtrls();
        poCtrl = GetPage(n) ? GetPage(n)->FindCtrl(nId) : nullptr;
    }
    return poCtrl ? poCtrl : DialogC::FindCtrl(nId);
}

bool TabbedDialogC::IsChangedByUser() const
{
    for (int n = 0; n < GetPageCount(); ++n)
        if (GetPage(n) && GetPage(n)->IsChangedByUser())
            return true;
    return false;
}

TabbedControllerC::TabbedControllerC()
{
    MakeDialog<TabbedDialogC>(DLG_Tabbed);
}

void TabbedControllerC::ReplaceFrame(std::unique_ptr<TabbedDialogC> poFrame)
{
    // Goes first, since the new frame takes the same id.
    RemoveDialog(DLG_Tabbed);
    AddDialog(DLG_Tabbed, std::move(poFrame), true);
}

} // namespace GUI
