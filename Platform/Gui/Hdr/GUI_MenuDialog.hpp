#pragma once

#include "GUI_Dialog.hpp"

namespace GUI {

struct MenuItemC {
    StringC strText{};
    int nId = NO_ID; ///< Without one it gets its index.
    ActionT fnAction{};
    bool bEnabled = true;
    RSC::PictureT ePicture = RSC::PIC_None;
    StringC strDescription{};
    StringC strGroup{}; ///< The heading above the first of the rows that share it.
};

/// A menu. Choosing a row, by a tap or with F1, runs its action, calls OnMenuChoice and notifies (CE_MenuRow, row id)
/// on the dialog's subject. The menu stays open.
class MenuDialogC : public DialogC {
public:
    explicit MenuDialogC(const StringC& strTitle = {});

    // Each gives the id, or NO_ID if that is taken.
    int AddItem(MenuItemC oItem);
    int AddItem(const StringC& strText, int nId, bool bEnabled = true);
    int AddItem(const StringC& strText, ActionT fnAction, bool bEnabled = true);
    void RemoveAllItems();
    int GetItemCount() const;

    int GetSelectedId() const;
    bool SetSelectedId(int nId);
    /// Large icons instead of rows.
    void SetTiles(bool bTiles = true);
    /// Selects the row last chosen in the menu with this tag, and stores later choices, and the row selected when the
    /// menu is left without a choice. Call it once the rows are in.
    void RememberPosition(int nApplication, int nNumber);

    void OnF1Pressed() override;

protected:
    virtual void OnMenuChoice(int /*nId*/) {}
    void OnClose(int nExitCode) override;

private:
    class RowsCtrlC;

    bool Choose(int nIndex);

    RowsCtrlC* m_poRows;
    std::optional<std::pair<int, int>> m_oTag;
};

/// A choice whose entries each have an explanation and a picture on a background. The choice is line ID_CHOICE.
class BitmapTextSelectDialogC : public DialogC {
public:
    static constexpr int ID_CHOICE = 1;

    explicit BitmapTextSelectDialogC(const StringC& strLabel = {}, const StringC& strTitle = {});

    /// Gives the id, or NO_ID if that is taken.
    int AddItem(const StringC& strText, const StringC& strDescription, int nId, RSC::PictureT ePicture = RSC::PIC_None,
                RSC::PictureT eBackground = RSC::PIC_None);
    void RemoveAllItems();
    int GetItemCount() const { return static_cast<int>(m_oLooks.size()); }
    int GetSelectedId() const { return m_poChoice->GetSelectedId(); }
    bool SetSelectedId(int nId) { return m_poChoice->SetSelectedId(nId); }

protected:
    void Describe(ScreenC& oScreen) override;

private:
    struct LookC {
        StringC strDescription{};
        RSC::PictureT ePicture = RSC::PIC_None;
        RSC::PictureT eBackground = RSC::PIC_None;
    };

    ComboLineCtrlC* m_poChoice;
    TextCtrlC* m_poDescription;
    DrawCtrlC* m_poPicture;
    std::map<int, LookC> m_oLooks;
};

/// Names a program and its version. Further lines may be added.
class AboutDialogC : public DialogC {
public:
    AboutDialogC(const StringC& strProgram, const StringC& strVersion, const StringC& strDate = {});
};

} // namespace GUI
