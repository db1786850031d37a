/*
 * Lets the surveyor choose the info lines of a method's page and whether a display mask is shown.
 * The combo lines are filled from the info page once, then changed on screen by hand or with the
 * F4 and F5 keys, and written back only when the dialog closes with EC_KEY_CONT.
 */
#include "Settings/KVX_EditMaskDialog.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_SettingsTexts.hpp"
#include "QAF_Texts.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

EditMaskDialogC::EditMaskDialogC(RoadConfigModelC& oModel, InfoPageConfigC& oInfoPage)
    : DialogC(GetPanelInfoTitle(DLG_InfoLines)), m_oInfoPage(oInfoPage),
      m_oShowMask(AddCheckBox(RoadConfigModelC::MI_bShowDisplayMask, P_KVX_CFG_SHOW_MASK)),
      m_oMask(Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, &oModel, P_KVX_CFG_MASK).BindToModel().Indent())
{
    SetHelpId(483);
    m_oShowMask.OnChange([this] { UpdateFromModel(); });
    AddOutput(IC_String, P_KVX_CFG_INFO_METHOD).SetString(oInfoPage.GetTitleTok());
    AddSeparator();
    for (std::size_t nLine = 0; nLine < m_apCtrlLine.size(); ++nLine)
        m_apCtrlLine[nLine] = AddCtrl(oInfoPage.CreateComboLine(nLine));

    // Wraps an id lookup into a key handler. The keys change only the combo lines, so leaving
    // without EC_KEY_CONT drops the change.
    const auto fnSelect = [this](auto fnGetId) { return [this, fnGetId] { SelectLines(fnGetId); }; };
    SetKey(FK_F4, QAF::K_CLEAR_TOK, fnSelect([](std::size_t) { return QAF::SMC_TYP_LineSpaceFull; }));
    SetKey(FK_F5, QAF::K_DEFAULT_TOK, fnSelect([this](std::size_t n) { return m_oInfoPage.GetDfltInfoLineId(n); }));
}

void EditMaskDialogC::SelectLines(const std::function<int(std::size_t)>& fnGetId)
{
    // A stored line that the method does not offer shows blank, and is kept unless the surveyor chooses another.
    for (std::size_t nLine = 0; nLine < m_apCtrlLine.size(); ++nLine)
        if (!m_apCtrlLine[nLine]->SetSelectedId(fnGetId(nLine)))
            m_apCtrlLine[nLine]->SetEmpty();
}

void EditMaskDialogC::UpdateFromModel()
{
    m_oMask.SetVisible(m_oShowMask.IsChecked());
    // After the first fill exchange() returns true, so ticking the mask box, which also ends up
    // here, does not overwrite lines already chosen.
    if (!std::exchange(m_bLinesFilled, true))
        SelectLines([this](std::size_t nLine) { return m_oInfoPage.GetInfoLineId(nLine); });
}

void EditMaskDialogC::OnClose(int nExitCode)
{
    // Leaving for another page keeps the choices for the return; after any other exit the next
    // update reads the lines from the info page again.
    m_bLinesFilled = nExitCode == EC_PAGE_LEFT;
    if (nExitCode != EC_KEY_CONT)
        return;

    InfoPageConfigC* poInfoPageConfig = &m_oInfoPage;
    for (std::size_t nLine = 0; nLine < m_apCtrlLine.size(); ++nLine)
        poInfoPageConfig->SetInfoLineId(nLine, m_apCtrlLine[nLine]->GetSelectedId());
    VERIFY(poInfoPageConfig->StoreInfoMask());
}

} // namespace KVX
