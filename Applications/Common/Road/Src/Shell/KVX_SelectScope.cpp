/*
 * Settles which scope a chainage belongs to when its value occurs in several scopes of the
 * centreline. CheckChainageScope decides the simple cases at once; otherwise it stores the
 * chainage in m_oPending and opens the selection dialog. OnScopeDialogClosed then completes the
 * stored chainage and passes it to OnScopeSelected.
 */
#include "Shell/KVX_SelectScope.hpp"

#include "Data/KVX_Layer.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "KVX_ShellTexts.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

enum ColumnT { COL_Number, COL_Ahead, COL_End, COL_Back };

constexpr int MSG_NO_SCOPE = 6612;
constexpr int MSG_SEVERAL_SCOPES = 6613;
constexpr int KEY_STAY = GUI::FK_F1;
constexpr int KEY_LIST = GUI::FK_F4;
constexpr int KEY_CANCEL = GUI::FK_F6;

int AskWhetherToStay(std::size_t nScopes)
{
    return GUI::MessageDialogC(GUI::MK_Question, MSG_SEVERAL_SCOPES, UTL::Format(M_KVX_KEEP_SCOPE_TOK, nScopes))
        .SetKey(KEY_STAY, GUI::K_YES)
        .SetKey(KEY_LIST, K_KVX_SCOPE_LIST_TOK)
        .SetKey(KEY_CANCEL, GUI::K_CANCEL)
        .Run();
}

} // namespace

SelectScopeDialogC::SelectScopeDialogC(const KSN::CollectionC<KSN::ScopeC>& aoScopes, KSN::ScopeIdT unCurrent)
    : TableDialogC(GetPanelInfoTitle(DLG_SelectScope)), m_oList(MakeList())
{
    m_oList.AddCol(TT_KVX_NR_TOK, COL_Number);
    m_oList.AddCol(TT_KVX_EQN_AHEAD_TOK, COL_Ahead, GUI::AL_LEFT, 2);
    m_oList.AddCol(TT_KVX_EQN_END_TOK, COL_End, GUI::AL_LEFT, 2);
    m_oList.AddCol(TT_KVX_EQN_BACK_TOK, COL_Back, GUI::AL_LEFT, 2);
    // Two column sets for the same rows: they differ only in the last column, end or back.
    m_oList.AddConfig({COL_Number, COL_Ahead, COL_End});
    m_oList.AddConfig({COL_Number, COL_Ahead, COL_Back});

    const auto fnFormat = [](const ChainageC& oChainage) {
        return UTL::FormatValue(UTL::Q_Chainage, ToShownChainage(oChainage.GetValue()));
    };
    // The scope id serves as row id, so the selected row directly names the scope. The shown
    // number is the row count before adding plus one, so the first row gets 1.
    for (const KSN::ScopeC& oScope : aoScopes)
        m_oList.AddRow(oScope.unId, {UTL::Format("%d", m_oList.GetRowCount() + 1), fnFormat(oScope.oStart),
                                     fnFormat(oScope.oEnd), fnFormat(oScope.oBack)});
    m_oList.SetSelectedId(unCurrent);
    m_oList.ConfirmWithKey();

    MaskKeys(FK_F2, FK_ShiftF5);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

SelectScopeBaseC::~SelectScopeBaseC() = default;

RoadStringlinePtrC SelectScopeBaseC::GetCentreline() const
{
    const RoadLayerPtrC spLayer = ActiveLayer();
    return spLayer ? spLayer->GetChainageLine() : nullptr;
}

// True means that the caller can go on with oChainage at once; false means that the dialog is open
// and the result comes later through OnScopeSelected. Without a centreline or a valid chainage
// there is nothing to decide, and oChainage stays as it is.
bool SelectScopeBaseC::CheckChainageScope(ChainageC& oChainage)
{
    const RoadStringlinePtrC spCentreline = GetCentreline();
    if (!spCentreline || !oChainage.IsChainageValid())
        return true;

    const KSN::CollectionC<KSN::ScopeC> aoScopes = spCentreline->GetScopes(oChainage.GetValue());
    // A single scope is taken without asking. With none, the error is shown and the scope is
    // cleared, yet the result is still true.
    if (aoScopes.size() < 2) {
        if (aoScopes.empty())
            GUI::ShowError(M_KVX_NO_SCOPE_TOK, MSG_NO_SCOPE);
        oChainage.SetScopeId(aoScopes.empty() ? KSN::NO_SCOPE : aoScopes[0].unId);
        return true;
    }

    // If the present scope is not among those found, keeping it is no option and the user is only
    // told to choose. With scopes 1, 2 and 3, a present 2 leads to the question, a present 7
    // straight to the list.
    if (std::ranges::count(aoScopes, oChainage.GetScopeId(), &KSN::ScopeC::unId) == 0)
        GUI::ShowInformation(UTL::Format(M_KVX_CHOOSE_SCOPE_TOK, aoScopes.size()), MSG_SEVERAL_SCOPES);
    else if (const int nAnswer = AskWhetherToStay(aoScopes.size()); nAnswer != KEY_LIST) {
        // Yes keeps the scope, any other answer here clears it; neither opens the list.
        if (nAnswer != KEY_STAY)
            oChainage.SetScopeId(KSN::NO_SCOPE);
        return true;
    }

    // Removes a dialog left from an earlier call before a new one is added under the same id.
    m_oOwner.RemoveDialog(DLG_SelectScope);
    m_oPending = oChainage;
    m_oOwner.AddDialog(DLG_SelectScope, std::make_unique<SelectScopeDialogC>(aoScopes, oChainage.GetScopeId()));
    VERIFY(m_oOwner.SetActiveDialog(DLG_SelectScope, true));
    return false;
}

void SelectScopeBaseC::OnScopeDialogClosed(int nId, int nExitCode)
{
    const auto* poDialog = m_oOwner.GetDialog<SelectScopeDialogC>(nId);
    if (!poDialog)
        return;

    // Taking the chainage out empties m_oPending, so one selection cannot be applied twice.
    ChainageC oChainage = std::exchange(m_oPending, {});
    // Read before RemoveDialog, after which poDialog must not be used.
    oChainage.SetScopeId(poDialog->GetSelectedScopeId());
    m_oOwner.RemoveDialog(nId);
    if (nExitCode == GUI::EC_KEY_CONT && oChainage.IsValid())
        OnScopeSelected(oChainage);
}

} // namespace KVX
