/*
 * Keeps the frame around the stakeout's pages: the title, the optional display mask page, and the
 * keys and typed text that belong to no single control. OnShow brings these up to date and
 * attaches to configuration and application events, after which OnModelNotify refreshes what a
 * change touches. Trigger keys and completed quick codes go out through m_oKeyNotifier, where the
 * controller picks them up.
 */
#include "Stake/STO_StakeoutDialog.hpp"

#include "GUI_FrontEnd.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_Events.hpp"

namespace STO {

namespace {

constexpr int HELP_STAKE_PAGE = 45;

} // namespace

void StakeoutDialogC::OnShow()
{
    m_oQuickCode.Activate();
    RefreshDisplayMaskPage();
    UpdateTitle();
    m_oObserver.Attach(m_oModel.GetConfigModel().GetSubject());
    m_oObserver.Attach(QAF::GetApplicationEvents());
}

void StakeoutDialogC::OnModelNotify(int nItem, int /*nValue*/)
{
    if (nItem == ITEM_DisplayMask || nItem == QAF::AE_DisplayMaskChanged)
        RefreshDisplayMaskPage();
    else if (nItem == ITEM_StakeMode || nItem == ITEM_DtmMode)
        UpdateTitle();
}

void StakeoutDialogC::RefreshDisplayMaskPage()
{
    auto poPage = m_oModel.GetSettings().bDisplayMask
                      ? QAF::DisplayMaskDialogC::Create(m_oModel.GetConfigModel(), &m_oModel.GetSurveyModel())
                      : nullptr;
    const int nOldIndex = GetPageIndex(PAGE_Mask);
    // The name is read while poPage still owns the page; the moves below leave it empty.
    const StringC strName = poPage ? poPage->GetMaskName() : StringC();
    // No page means the mask is off, and the old page goes. An existing page is replaced at its
    // index, and a new one is inserted at the map's index, just ahead of it.
    if (!poPage)
        RemovePage(nOldIndex);
    else if (nOldIndex != GUI::NO_ID)
        ReplacePage(nOldIndex, std::move(poPage), strName, PAGE_Mask);
    else
        InsertPage(GetPageIndex(PAGE_Map), std::move(poPage), strName, PAGE_Mask);
}

void StakeoutDialogC::UpdateTitle()
{
    const UTL::TextC& oOfMode = m_oModel.GetSettings().eStakeMode == SM_Polar ? T_SO_POLAR : T_SO_ORTHOGONAL;
    // The calling application's title wins, then the one for a bare terrain, and only then the one
    // for the stake mode.
    SetTitle(m_oModel.GetValue<StringC>(Keys::MAIN_TITLE).value_or(m_oModel.IsDtmOnly() ? T_SO_DTM_ONLY : oOfMode));
    SetHelpId(m_oModel.GetValue<std::int32_t>(Keys::HELP_ID).value_or(NO_HELP));
    // A calling application's stake page may have a section of its own.
    if (GUI::DialogC* poStakePage = GetPage(GetPageIndex(PAGE_Stake));
        poStakePage && poStakePage->GetHelpId() == NO_HELP)
        poStakePage->SetHelpId(HELP_STAKE_PAGE);
}

bool StakeoutDialogC::OnKey(const GUI::InputC& oInput)
{
    if (oInput.eKind == GUI::InputC::IK_Type)
        return OnTyped(oInput.strText);
    if (!QAF::IsTriggerKey(oInput, *this))
        return false;
    m_oKeyNotifier.Notify(EV_Trigger);
    return true;
}

bool StakeoutDialogC::OnTyped(const StringC& strTyped)
{
    if (!m_oQuickCode.IsReady())
        return false;
    bool bGoOn = true;
    // The text is fed in one character at a time; once a code is complete, the rest of the text is
    // dropped.
    for (int nIndex = 0; nIndex < strTyped.GetLength(); ++nIndex)
        if (m_oQuickCode.OnKey(strTyped.Mid(nIndex, 1), bGoOn)) {
            m_oKeyNotifier.Notify(EV_QuickCode);
            return true;
        }
    // Without a complete code the text still counts as handled if the quick code cleared bGoOn.
    return !bGoOn;
}

} // namespace STO
