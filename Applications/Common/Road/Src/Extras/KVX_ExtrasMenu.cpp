/*
 * Shows the extras that the active method's menu configuration lists and closes with the id of the
 * chosen command as exit code. Rows are numbered from CMD_ID_ENGINEERING_FIRST, so the offset
 * taken off when a row is added must be put back on the choice.
 */
#include "Extras/KVX_ExtrasMenu.hpp"

#include "Config/KVX_MenuConfig.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_Commands.hpp"

namespace KVX {
namespace {

/// Each method remembers its position under its id plus this.
constexpr int FIRST_MENU_TAG = 2;

class ExtrasMenuDlgC : public GUI::MenuDialogC {
public:
    ExtrasMenuDlgC() : MenuDialogC(GetPanelInfoTitle(DLG_ExtraMenu))
    {
        SetHelpId(DLG_ExtraMenu);
        // Without an active method, or without a configuration for it, the menu stays empty.
        if (const MenuConfigC* poMenu = ActiveMethod() ? ActiveMethod()->GetExtraMenuConfig() : nullptr)
            for (const MenuItemC& oItem : poMenu->GetItems())
                AddCommand(oItem.m_lControllerId);
        RememberPosition(ROAD_TEXTS, FIRST_MENU_TAG + ActiveMethodId());
    }

protected:
    void OnMenuChoice(int nId) override { VERIFY(GetController()->Close(nId + CMD_ID_ENGINEERING_FIRST)); }

private:
    void AddCommand(int nCommandId)
    {
        const int nRow = nCommandId - CMD_ID_ENGINEERING_FIRST;
        const QAF::CommandFactoryI* poFactory = QAF::CommandFactoryContainerC::Instance()->GetFactory(nCommandId);
        // The do-nothing id makes a blank row that cannot be chosen, and needs no factory.
        // Commands the method does not offer are left out; those offered but not possible now
        // appear disabled.
        if (nCommandId == CMD_ID_DO_NOTHING)
            AddItem(K_KVX_BLANK_ARROW_TOK, nRow, false);
        else if (VERIFY(poFactory) && poFactory->IsAvailable())
            AddItem(poFactory->GetMenuTok(), nRow, poFactory->IsEnabled());
    }
};

} // namespace

void ExtrasMenuControllerC::OnActivate()
{
    MakeDialog<ExtrasMenuDlgC>(DLG_ExtraMenu);
}

} // namespace KVX
