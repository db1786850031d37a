/*
 * Lets the user pick the setout method to work with and makes it the active one. The list is built
 * from the menu for checking or staking, filtered for the road by open jobs and switches, and is
 * rebuilt after the methods dialog is confirmed. m_nMethodId carries the choice between the list,
 * the method container and the archive, which remembers it for the next start.
 */
#include "Shell/KVX_DefineWork.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_ShellTexts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Settings/KVX_MethodsConfig.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace KVX {
namespace {

constexpr int SET_CHECK_METHOD = 24;
constexpr int SET_STAKE_METHOD = 25;
constexpr std::uint32_t VERSION = 1;

// Checking and staking remember their last method separately, so one does not overwrite the other.
int GetSetNumber()
{
    return IsChecking() ? SET_CHECK_METHOD : SET_STAKE_METHOD;
}

// The filter applies to the road only; other configurations offer their whole menu.
bool IsOffered(int nMethodId)
{
    return !IsRoadConfigActive() || (IsSetoutMethodAvailable(nMethodId) && IsSetoutMethodEnabled(nMethodId));
}

} // namespace

const MenuConfigC& GetMethodMenu()
{
    return IsChecking() ? *ActiveConfig().GetCheckMenuConfig() : *ActiveConfig().GetStakeMenuConfig();
}

DefineWorkControllerC::DefineWorkControllerC()
    : m_oDialog(
          MakeDialog<GUI::BitmapTextSelectDialogC>(DLG_DefineWork, P_KVX_METHOD_TOK, GetPanelInfoTitle(DLG_DefineWork)))
{
    m_oDialog.SetHelpId(DLG_DefineWork);
    // With a start request the remembered method is not loaded, and the selection falls back to
    // the active method.
    if (QAF::StartRequestC::Current().cCode == 0)
        VERIFY(LoadCfgSetData());
    RefreshMethodList();
    VERIFY(StoreCfgSetData());

    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_F2, GUI::K_CONF_TOK,
           [this] { VERIFY(RunController(CTL_ID_CONFIGURATION, ActiveConfig().CreateConfigurationController())); });
    SetKey(FK_F3, K_KVX_METHODS_TOK,
           [this] { VERIFY(RunController(CTL_ID_METHODS_CONFIG, std::make_unique<MethodsConfigControllerC>())); });
}

void DefineWorkControllerC::RefreshMethodList()
{
    m_oDialog.RemoveAllItems();
    for (const MenuItemC& oItem : GetMethodMenu().GetItems())
        if (IsOffered(oItem.m_lControllerId))
            m_oDialog.AddItem(oItem.m_oText, oItem.m_oDescription, oItem.m_lControllerId, oItem.m_ePicture);

    // Tries the remembered method first, then the active one. If neither is in the list, the
    // dialog's own selection stands, and an empty list gives SO_None.
    if (!m_oDialog.SetSelectedId(m_nMethodId))
        m_oDialog.SetSelectedId(ActiveMethodId());
    m_nMethodId = m_oDialog.GetItemCount() > 0 ? m_oDialog.GetSelectedId() : SO_None;
    ActiveSetoutMethod();
}

bool DefineWorkControllerC::ActiveSetoutMethod() const
{
    return ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(m_nMethodId);
}

void DefineWorkControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int /*nCtrlId*/)
{
    if (nEvent != CE_ChoiceChanged)
        return;
    m_nMethodId = m_oDialog.GetSelectedId();
    VERIFY(ActiveSetoutMethod());
}

void DefineWorkControllerC::OnF1Pressed()
{
    // With no method on offer the dialog stays open, so the user can still switch methods on with
    // F3.
    if (m_nMethodId == SO_None)
        GUI::ShowError(M_KVX_NO_METHOD_OFFERED);
    else if (Close(EC_KEY_CONT))
        VERIFY(StoreCfgSetData());
}

void DefineWorkControllerC::OnControllerClosed(int nId, int nExitCode)
{
    RemoveController(nId);
    // The current method may have been switched off, so the list and the selection are made anew.
    if (nId == CTL_ID_METHODS_CONFIG && nExitCode == EC_KEY_CONT)
        RefreshMethodList();
}

bool DefineWorkControllerC::LoadCfgSetData()
{
    CPI::ConfigSetArchiveC oArchive(ActiveConfig().GetConfigId(), GetSetNumber());
    // Before the first choice there is no entry, and the menu offers its first method.
    if (!oArchive.Load())
        return oArchive.GetState() == CPI::ConfigSetArchiveC::AS_Missing;
    // An entry of another version counts as a failure and leaves m_nMethodId untouched, because
    // the && skips the read.
    return oArchive.GetVersionNumber() == VERSION && oArchive.Read(m_nMethodId);
}

bool DefineWorkControllerC::StoreCfgSetData() const
{
    CPI::ConfigSetArchiveC oArchive(ActiveConfig().GetConfigId(), GetSetNumber(), VERSION);
    oArchive.WriteLong(m_nMethodId);
    return oArchive.Store();
}

} // namespace KVX
