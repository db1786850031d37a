/*
 * Lets the user choose a slope staking method with its dimensions, and which methods are on offer.
 * The dialog writes each change straight into the wizard's slope options and then refreshes, so
 * that the lines shown fit the method. Its controller therefore backs up the task data on
 * activation, and on leaving either stores the settings or restores the backup. A second
 * controller edits the selection of methods, which is kept in a configuration set of its own. When
 * it closes, the first dialog refreshes and its method list is built anew from that set.
 */
#include "Methods/KVX_SlopeStakeoutMethods.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_MethodTexts.hpp"
#include "KVX_Routines.hpp"
#include "Methods/KVX_MethodPictures.hpp"

namespace KVX {
namespace {

constexpr int SET_SLOPE_TYPES = 28;
// The flags are stored by position without names. Changing the order or number of methods calls
// for a new version, or old flags would be read for the wrong methods.
constexpr std::uint32_t VERSION = 1;
constexpr int MSG_NO_SLOPE_TYPE = 6631;

bool IsAnySelected(const SlopeTypeSelectionT& abSelected)
{
    return std::ranges::count(abSelected, true) != 0;
}

// Returns a reference, so the same function serves for showing the value and for writing it. Cut
// and fill keep separate values, and changing the batter brings up the other one without losing
// the first. Whatever is not BATTER_Fill counts as cut.
double& GetRailOverBatter(SlopeOptionsC& oOptions)
{
    return oOptions.m_nSlopeMethodOption == BATTER_Fill ? oOptions.m_dRailOvBattFill : oOptions.m_dRailOvBattCut;
}

double& GetRailOverGround(SlopeOptionsC& oOptions)
{
    return oOptions.m_nSlopeMethodOption == BATTER_Fill ? oOptions.m_dRailOvGrndFill : oOptions.m_dRailOvGrndCut;
}

} // namespace

SlopeTypeSelectionT LoadSlopeTypeSelection()
{
    SlopeTypeSelectionT abSelected{};
    if (CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_SLOPE_TYPES);
        oArchive.Load() && oArchive.GetVersionNumber() == VERSION)
        for (bool& bSelected : abSelected)
            oArchive.Read(bSelected);
    // Covers a set that cannot be loaded, one of another version and one with nothing selected:
    // all flags are still false then, and every method is offered. The method list thus has at
    // least one entry.
    if (!IsAnySelected(abSelected))
        abSelected.fill(true);
    return abSelected;
}

bool StoreSlopeTypeSelection(const SlopeTypeSelectionT& abSelected)
{
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_SLOPE_TYPES, VERSION);
    // Must write in the order in which LoadSlopeTypeSelection reads.
    for (const bool bSelected : abSelected)
        oArchive.Write(bSelected);
    return oArchive.Store();
}

int SlopeStakeoutMethodsDialogC::GetLineId(int nPosition) const
{
    // Positions count from 1, so position 1 is LID_Apply. This relies on the line ids being
    // consecutive, with the picture last.
    const int nLineId = LID_Apply + nPosition - 1;
    return nLineId <= LID_Picture ? nLineId : LID_End;
}

std::unique_ptr<GUI::BaseCtrlC> SlopeStakeoutMethodsDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_Apply: return MakeCheckBox(P_KVX_ADVANCED_SLOPE_TOK);
    // Starts without entries, as FillMethodList supplies them on refresh.
    case LID_Method: return MakeChoiceLine(P_KVX_SLOPE_METHOD_TOK);
    case LID_Batter:
        return MakeChoiceLine(P_KVX_BATTER_TOK, {{V_KVX_CUT_TOK, BATTER_Cut}, {V_KVX_FILL_TOK, BATTER_Fill}});
    case LID_RailOverBatter: return MakeNumberLine(IC_Distance, P_KVX_RAIL_OVER_BATTER_TOK);
    case LID_RailOverGround: return MakeNumberLine(IC_Distance, P_KVX_RAIL_OVER_GROUND_TOK);
    case LID_RefOffset: return MakeNumberLine(IC_Distance, P_KVX_REFERENCE_OFFSET_TOK);
    case LID_TravellerHeight: return MakeNumberLine(IC_Distance, P_KVX_TRAVELLER_HEIGHT_TOK);
    default:
        return std::make_unique<RoadDrawCtrlC>(SLOPE_PICTURE_WIDTH, SLOPE_PICTURE_HEIGHT,
                                               GUI::ScreenControlC::CP_Right);
    }
}

/// A method that is no longer on offer gives way to the first that is.
void SlopeStakeoutMethodsDialogC::FillMethodList(SlopeOptionsC& oOptions)
{
    GUI::ComboLineCtrlC& oList = *GetLine(LID_Method);
    oList.RemoveAllItems();
    const SlopeTypeSelectionT abSelected = LoadSlopeTypeSelection();
    // The id of an entry is the method's number, not its place in the list, so leaving out methods
    // does not renumber the others.
    for (int nMethod = 0; nMethod < SLOPEMETHOD_Count; ++nMethod)
        if (abSelected[nMethod])
            oList.AddItem(V_KVX_SLOPE_METHODS[nMethod], nMethod);
    oList.SetSelectedId(oOptions.m_nSlopeMethod);
    // Reads the selection back because it can differ from what was asked for: with methods 0 and 2
    // on offer, a stored 1 becomes 0.
    oOptions.m_nSlopeMethod = oList.GetSelectedId();
}

void SlopeStakeoutMethodsDialogC::UpdateFromModel()
{
    SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    const bool bApply = oOptions.m_bApplyAdvSlope;
    // Has to run before eMethod is read, since it may replace the stored method.
    if (bApply)
        FillMethodList(oOptions);
    const auto eMethod = static_cast<SlopeMethodT>(oOptions.m_nSlopeMethod);
    const bool bRails = eMethod == SLOPEMETHOD_RailsPlumb || eMethod == SLOPEMETHOD_RailsSquare;
    const bool bTraveller = eMethod == SLOPEMETHOD_TravellerPlumb || eMethod == SLOPEMETHOD_TravellerSquare;

    // A hidden line still receives its value, so it is up to date when it appears.
    const auto Show = [&](int nLineId, bool bWanted, const GUI::ItemValueC& oValue) {
        FindCtrl(nLineId)->SetVisible(bApply && bWanted);
        FindCtrl(nLineId)->SetItemValue(oValue);
    };
    GetCheckBox(LID_Apply)->SetChecked(bApply);
    Show(LID_Method, true, eMethod);
    Show(LID_Batter, bRails, oOptions.m_nSlopeMethodOption);
    Show(LID_RailOverBatter, bRails, GetRailOverBatter(oOptions));
    Show(LID_RailOverGround, bRails, GetRailOverGround(oOptions));
    Show(LID_RefOffset, bTraveller || eMethod == SLOPEMETHOD_ReferencePeg,
         ApplyScaleFactor(oOptions.m_dRefOffset).GetDbl());
    Show(LID_TravellerHeight, bTraveller, oOptions.m_dTravellerHeight);

    RoadDrawCtrlC& oPicture = *GetCtrl<RoadDrawCtrlC>(LID_Picture);
    oPicture.SetVisible(bApply);
    oPicture.SetPicture(GetSlopeMethodPicture(eMethod, static_cast<BatterT>(oOptions.m_nSlopeMethodOption)));
}

void SlopeStakeoutMethodsDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!GUI::IsValueChange(nEvent))
        return;
    SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    const GUI::ItemValueC oValue = FindCtrl(nCtrlId)->GetItemValue();
    switch (nCtrlId) {
    case LID_Apply: oValue.Get(oOptions.m_bApplyAdvSlope); break;
    case LID_Method: oValue.Get(oOptions.m_nSlopeMethod); break;
    case LID_Batter: oValue.Get(oOptions.m_nSlopeMethodOption); break;
    case LID_RailOverBatter: oValue.Get(GetRailOverBatter(oOptions)); break;
    case LID_RailOverGround: oValue.Get(GetRailOverGround(oOptions)); break;
    case LID_TravellerHeight: oValue.Get(oOptions.m_dTravellerHeight); break;
    // Handles the reference offset, the one value line without a case of its own. An empty entry
    // is stored as 0.
    default: oOptions.m_dRefOffset = RemoveScaleFactor(oValue.GetOr(0.0)).GetDbl();
    }
    // A new method or batter changes which lines and values are shown, so the whole dialog is
    // updated.
    Refresh();
}

SlopeStakeoutMethodsControllerC::SlopeStakeoutMethodsControllerC()
{
    MakeDialog<SlopeStakeoutMethodsDialogC>(DLG_SlopeStakeoutMethods);
    // Also the help of the marking types, which it opens.
    SetHelpId(DLG_SlopeStakeoutMethods);
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F3, K_KVX_SLOPE_TYPES_TOK,
           [this] { RunController(CTL_ID_SLOPE_TYPES, std::make_unique<SlopeStakeoutTypesConfigControllerC>()); });
}

void SlopeStakeoutMethodsControllerC::OnActivate()
{
    ActiveWizard().BackupTaskData();
}

void SlopeStakeoutMethodsControllerC::OnControllerClosed(int /*nId*/, int /*nExitCode*/)
{
    // The selection of methods may have changed, and with it the method in use.
    GetDialog(DLG_SlopeStakeoutMethods)->Refresh();
}

void SlopeStakeoutMethodsControllerC::OnLeave(int nExitCode)
{
    // Edits are already in the options by now, so leaving in any other way has to put the backup
    // back.
    if (nExitCode == EC_KEY_CONT)
        ActiveWizard().StoreSettings();
    else
        ActiveWizard().RestoreTaskData();
}

SlopeStakeoutTypesConfigControllerC::SlopeStakeoutTypesConfigControllerC()
{
    GUI::DialogC& oPage = MakeDialog(DLG_SlopeStakeoutTypes, GetPanelInfoTitle(DLG_SlopeStakeoutTypes));
    // The boxes are bound to the elements of m_abSelected, with the same numbering as the texts
    // and the stored flags.
    for (int nMethod = 0; nMethod < SLOPEMETHOD_Count; ++nMethod)
        oPage.AddCheckBox(V_KVX_SLOPE_METHODS[nMethod]).Bind(m_abSelected[nMethod]);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void SlopeStakeoutTypesConfigControllerC::OnF1Pressed()
{
    // Brings the state of the boxes into m_abSelected, which the check below relies on.
    Commit();
    if (!IsAnySelected(m_abSelected)) {
        GUI::ShowError(M_KVX_NO_SLOPE_TYPE_TOK, MSG_NO_SLOPE_TYPE);
        // The page stays open, so an empty selection is not stored. LoadSlopeTypeSelection would
        // turn it into a full one.
        return;
    }
    StoreSlopeTypeSelection(m_abSelected);
    Close(EC_KEY_CONT);
}

} // namespace KVX
