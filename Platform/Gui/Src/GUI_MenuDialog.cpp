/*
 * Shows a menu of rows and runs the action of the row chosen, and adds a choice list with pictures
 * and a box with program data. The menu's items and selection live in one rows control; its
 * HandleInput calls back into Choose on the dialog, as F1 does. Fill the menu before
 * RememberPosition, which looks the stored id up among the items present. The picture dialog keeps
 * its looks in a map by item id beside the choice list and applies the selected one at each
 * Describe.
 */
#include "GUI_MenuDialog.hpp"

#include "GUI_FrontEnd.hpp"
#include "GUI_Remembered.hpp"
#include "GUI_Texts.hpp"

namespace GUI {

class MenuDialogC::RowsCtrlC : public BaseCtrlC {
public:
    explicit RowsCtrlC(MenuDialogC& oMenu) : m_oMenu(oMenu) {}

    int GetCount() const { return static_cast<int>(m_aItems.size()); }
    bool HasRow(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }

    int Find(int nId) const
    {
        const auto itItem = std::ranges::find(m_aItems, nId, &MenuItemC::nId);
        return itItem == m_aItems.end() ? NO_ID : static_cast<int>(itItem - m_aItems.begin());
    }

    // An index outside the rows leaves the selection where it is, so Up on row 0 asks for -1,
    // returns false and stays.
    bool Select(int nIndex)
    {
        if (HasRow(nIndex))
            m_nSelected = nIndex;
        return HasRow(nIndex);
    }

    void Describe(ScreenControlC& oCtrl) override
    {
        BaseCtrlC::Describe(oCtrl);
        oCtrl.eKind = m_bTiles ? ScreenControlC::CK_Tiles : ScreenControlC::CK_Menu;
        oCtrl.oList.nCount = GetCount();
        oCtrl.oList.nSelected = m_nSelected;
        // Rows are fetched on demand through this pointer, so the function must not be called once
        // the control is gone.
        oCtrl.oList.fnFetchRows = [this](int nFirst, int nRows) { return FetchRows(nFirst, nRows); };
    }

    bool HandleInput(const InputC& oInput) override
    {
        switch (oInput.eKind) {
        case InputC::IK_Up:
        case InputC::IK_Left: return Select(m_nSelected - 1);
        case InputC::IK_Down:
        case InputC::IK_Right: return Select(m_nSelected + 1);
        case InputC::IK_SelectRow: return Select(oInput.nIndex);
        case InputC::IK_ConfirmRow: return m_oMenu.Choose(oInput.nIndex);
        case InputC::IK_Enter: return m_oMenu.Choose(m_nSelected);
        case InputC::IK_Search:
            // With no match the index equals the row count, which Select refuses, and the
            // selection stays.
            Select(static_cast<int>(
                std::ranges::find_if(m_aItems,
                                     [&](auto& oItem) { return oItem.strText.StartsWithNoCase(oInput.strText); }) -
                m_aItems.begin()));
            return true;
        default: return false;
        }
    }

    std::vector<MenuItemC> m_aItems;
    int m_nSelected = NO_ID;
    bool m_bTiles = false;

private:
    std::vector<ScreenRowC> FetchRows(int nFirst, int nRows) const
    {
        std::vector<ScreenRowC> aoRows;
        // The window is counted from nFirst even when that is negative: first -2 with 5 rows gives
        // rows 0, 1 and 2.
        for (int nIndex = std::max(nFirst, 0); HasRow(nIndex) && nIndex - nFirst < nRows; ++nIndex) {
            const MenuItemC& oItem = m_aItems[nIndex];
            aoRows.push_back({{oItem.strText.Utf8()}, oItem.ePicture, oItem.bEnabled, oItem.strGroup.Utf8()});
            if (!oItem.strDescription.IsEmpty())
                aoRows.back().oCells.push_back(oItem.strDescription.Utf8());
        }
        return aoRows;
    }

    MenuDialogC& m_oMenu;
};

MenuDialogC::MenuDialogC(const StringC& strTitle) : DialogC(strTitle), m_poRows(&Add<RowsCtrlC>(NO_ID, *this))
{
    SetKey(FK_F1, K_OK_TOK);
}

int MenuDialogC::AddItem(MenuItemC oItem)
{
    // The id is then the place in the list, so the third item gets 2.
    if (oItem.nId == NO_ID)
        oItem.nId = GetItemCount();
    if (m_poRows->Find(oItem.nId) != NO_ID)
        return NO_ID;

    // The selection starts on the first row that can be chosen.
    std::vector<MenuItemC>& aItems = m_poRows->m_aItems;
    // GetItemCount is the index the new item is about to take. Two disabled rows and then an
    // enabled one give the selections 0, 0 and 2.
    if (aItems.empty() || (oItem.bEnabled && std::ranges::none_of(aItems, &MenuItemC::bEnabled)))
        m_poRows->m_nSelected = GetItemCount();
    return aItems.emplace_back(std::move(oItem)).nId;
}

int MenuDialogC::AddItem(const StringC& strText, int nId, bool bEnabled)
{
    return AddItem({.strText = strText, .nId = nId, .bEnabled = bEnabled});
}

int MenuDialogC::AddItem(const StringC& strText, ActionT fnAction, bool bEnabled)
{
    return AddItem({.strText = strText, .fnAction = std::move(fnAction), .bEnabled = bEnabled});
}

void MenuDialogC::RemoveAllItems()
{
    m_poRows->m_aItems.clear();
    m_poRows->m_nSelected = NO_ID;
}

int MenuDialogC::GetItemCount() const
{
    return m_poRows->GetCount();
}

int MenuDialogC::GetSelectedId() const
{
    return m_poRows->HasRow(m_poRows->m_nSelected) ? m_poRows->m_aItems[m_poRows->m_nSelected].nId : NO_ID;
}

bool MenuDialogC::SetSelectedId(int nId)
{
    return m_poRows->Select(m_poRows->Find(nId));
}

void MenuDialogC::SetTiles(bool bTiles)
{
    m_poRows->m_bTiles = bTiles;
}

void MenuDialogC::RememberPosition(int nApplication, int nNumber)
{
    m_oTag = {nApplication, nNumber};
    if (const std::optional<int> oId = Recall(RK_MenuRow, *m_oTag))
        SetSelectedId(*oId);
}

void MenuDialogC::OnClose(int /*nExitCode*/)
{
    // Also stores a row that was merely highlighted, whatever the exit code.
    if (m_oTag && GetSelectedId() != NO_ID)
        Remember(RK_MenuRow, *m_oTag, GetSelectedId());
}

void MenuDialogC::OnF1Pressed()
{
    Choose(m_poRows->m_nSelected);
}

// Selects the row even if it is disabled, but then stops with false. Otherwise the id is stored
// first, then come the action, OnMenuChoice and the observers, in that order.
bool MenuDialogC::Choose(int nIndex)
{
    if (!m_poRows->Select(nIndex) || !m_poRows->m_aItems[nIndex].bEnabled)
        return false;

    // A copy, since the action may fill the menu anew.
    const MenuItemC oItem = m_poRows->m_aItems[nIndex];
    if (m_oTag)
        Remember(RK_MenuRow, *m_oTag, oItem.nId);
    if (oItem.fnAction)
        oItem.fnAction();
    OnMenuChoice(oItem.nId);
    GetSubject().Notify(CE_MenuRow, oItem.nId);
    return true;
}

BitmapTextSelectDialogC::BitmapTextSelectDialogC(const StringC& strLabel, const StringC& strTitle)
    : DialogC(strTitle), m_poChoice(&AddChoice(ID_CHOICE, strLabel)), m_poDescription(&AddText({})),
      m_poPicture(&Add<DrawCtrlC>(NO_ID, 300.0, 300.0, ScreenControlC::CP_Right))
{
}

int BitmapTextSelectDialogC::AddItem(const StringC& strText, const StringC& strDescription, int nId,
                                     RSC::PictureT ePicture, RSC::PictureT eBackground)
{
    const int nAdded = m_poChoice->AddItem(strText, nId);
    // The look goes under the id the list returned, and a refused item leaves none behind, so the
    // map follows the list.
    if (nAdded != NO_ID)
        m_oLooks[nAdded] = {strDescription, ePicture, eBackground};
    return nAdded;
}

void BitmapTextSelectDialogC::RemoveAllItems()
{
    m_poChoice->RemoveAllItems();
    m_oLooks.clear();
}

void BitmapTextSelectDialogC::Describe(ScreenC& oScreen)
{
    const auto itLook = m_oLooks.find(GetSelectedId());
    // A selection without an entry falls back on a default look, so the text and picture of the
    // row before do not linger.
    const LookC oLook = itLook == m_oLooks.end() ? LookC() : itLook->second;
    m_poDescription->SetText(oLook.strDescription);
    m_poPicture->SetPicture(oLook.ePicture, oLook.eBackground);
    // Either picture alone is enough to show the control.
    m_poPicture->SetVisible(oLook.ePicture != RSC::PIC_None || oLook.eBackground != RSC::PIC_None);
    DialogC::Describe(oScreen);
}

AboutDialogC::AboutDialogC(const StringC& strProgram, const StringC& strVersion, const StringC& strDate)
    : DialogC(T_ABOUT)
{
    AddOutput(IC_String, P_PROGRAM).Value(strProgram);
    AddOutput(IC_String, P_VERSION).Value(strVersion);
    // An empty date leaves its row out.
    if (!strDate.IsEmpty())
        AddOutput(IC_String, P_VERSION_DATE).Value(strDate);
    SetKey(FK_F1, K_OK_TOK);
}

} // namespace GUI
