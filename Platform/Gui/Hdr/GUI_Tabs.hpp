#pragma once

#include "GUI_Controller.hpp"

namespace GUI {

/// A frame of pages, each a dialog or a whole controller. Its keys and title serve the pages that set none.
///
/// A page change checks and stores the old page, which may refuse, and leaves it with EC_PAGE_LEFT. Closing the frame
/// gives its exit code to every page that was shown. Pages may be added and removed while it is on show.
class TabbedDialogC : public DialogC {
public:
    using DialogC::DialogC;
    ~TabbedDialogC() override;

    /// The id is the page's own, apart from its index; null if it is taken.
    template <class T>
    T* AddPage(std::unique_ptr<T> poPage, const StringC& strTitle, int nId = NO_ID)
    {
        return InsertPage(GetPageCount(), std::move(poPage), strTitle, nId);
    }
    template <class T>
    T* InsertPage(int nIndex, std::unique_ptr<T> poPage, const StringC& strTitle, int nId = NO_ID)
    {
        T* poRaw = poPage.get();
        return Insert(nIndex, PageC(std::move(poPage), strTitle, nId)) ? poRaw : nullptr;
    }
    /// The new page is active if the old one was.
    template <class T>
    T* ReplacePage(int nIndex, std::unique_ptr<T> poPage, const StringC& strTitle, int nId = NO_ID)
    {
        T* poRaw = poPage.get();
        return Replace(nIndex, PageC(std::move(poPage), strTitle, nId)) ? poRaw : nullptr;
    }
    /// The active page stays active; if it is the one removed, its neighbour takes over.
    bool RemovePage(int nIndex);
    void RemoveAllPages();

    int GetPageCount() const { return static_cast<int>(m_aPages.size()); }
    /// NO_ID if there is no such page.
    int GetPageIndex(int nId) const;
    int GetPageId(int nIndex) const;
    void SetPageTitle(int nIndex, const StringC& strTitle);
    /// The dialog of a page; for a controller, its active dialog.
    DialogC* GetPage(int nIndex) const;
    /// Null if the page is a dialog.
    ControllerC* GetPageController(int nIndex) const;
    DialogC* GetDialogForId(int nId) const { return GetPage(GetPageIndex(nId)); }

    /// NO_ID without pages.
    int GetActivePage() const { return m_aPages.empty() ? NO_ID : m_nActive; }
    int GetActivePageId() const { return GetPageId(GetActivePage()); }
    /// False if there is no such page or the old one refuses. The current page is left and shown again. Before the
    /// frame's first page is up this only selects.
    bool SetActivePage(int nIndex);

    BaseCtrlC* FindCtrl(int nId) override;
    bool IsChangedByUser() const override;

protected:
    /// The base checks the current page; the others were checked when they were left.
    CheckResultC CheckCtrls() override;
    /// The old page has been left, the new one is not yet shown.
    virtual void OnPageChanging(int /*nNewIndex*/) {}
    /// Also for the first page, with NO_ID as the old one.
    virtual void OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/) {}

private:
    friend class DesktopC;

    struct PageC {
        PageC(std::unique_ptr<DialogC> poPage, const StringC& strPageTitle, int nPageId);
        PageC(std::unique_ptr<ControllerC> poPage, const StringC& strPageTitle, int nPageId);

        std::unique_ptr<DialogC> poDialog;
        std::unique_ptr<ControllerC> poController;
        StringC strTitle;
        int nId;
        bool bWasShown = false;
    };

    void ShowPages() override;
    void ClosePages(int nExitCode) override;
    void RefreshPages() override;
    void StorePages() override;
    bool AskPages(bool bAsked) override;

    bool HasPage(int nIndex) const { return nIndex >= 0 && nIndex < GetPageCount(); }
    DialogC* GetCurrentDialog() const;
    bool Insert(int nIndex, PageC oPage);
    bool Replace(int nIndex, PageC oPage);
    void Drop(int nIndex);
    void EnterPage(int nOldIndex);
    void LeavePage();
    static void EndPage(PageC& oPage, int nExitCode);

    std::vector<PageC> m_aPages;
    int m_nActive = 0;
    /// The frame has got as far as showing pages.
    bool m_bLive = false;
    bool m_bPageEntered = false;
    /// Between leaving one page and entering the next.
    bool m_bChanging = false;
};

/// A controller whose main dialog is a frame; see TabbedDialogC for the rest of the calls on pages.
class TabbedControllerC : public ControllerC {
public:
    static constexpr int DLG_Tabbed = -2;

    TabbedControllerC();

    TabbedDialogC* GetTabbedDialog() const { return GetDialog<TabbedDialogC>(DLG_Tabbed); }
    /// Takes the place of the present frame and its pages.
    template <class T>
    T* SetTabbedDialog(std::unique_ptr<T> poFrame)
    {
        T* poRaw = poFrame.get();
        ReplaceFrame(std::move(poFrame));
        return poRaw;
    }

    template <class T>
    T* AddPage(std::unique_ptr<T> poPage, const StringC& strTitle, int nId = NO_ID)
    {
        return GetTabbedDialog()->AddPage(std::move(poPage), strTitle, nId);
    }
    void RemoveAllPages() { GetTabbedDialog()->RemoveAllPages(); }
    int GetPageCount() const { return GetTabbedDialog()->GetPageCount(); }
    int GetActivePage() const { return GetTabbedDialog()->GetActivePage(); }
    int GetActivePageId() const { return GetTabbedDialog()->GetActivePageId(); }
    bool SetActivePage(int nIndex) { return GetTabbedDialog()->SetActivePage(nIndex); }

protected:
    // As those of the frame, and after them.
    virtual void OnPageChanging(int /*nNewIndex*/) {}
    virtual void OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/) {}

private:
    friend class TabbedDialogC;

    void ReplaceFrame(std::unique_ptr<TabbedDialogC> poFrame);
};

} // namespace GUI
