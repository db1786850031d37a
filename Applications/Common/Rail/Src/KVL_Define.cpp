/*
 * Runs the definition screen of a rail job, where the surveyor picks a layer, a chainage and the
 * line of the track to work on. The dialog shows and edits the values held in the active wizard
 * model and reports changes through its notifier; the controller reacts by applying the chainage
 * or creating the items at it. The track lines on offer depend on the layer and the chainage, so a
 * change of either can also move the selected line. The controller further decides whether the
 * definition may be used and when the method's cached values have to go.
 */
#include "KVL_Define.hpp"

#include "Define/KVX_Shifts.hpp"
#include "GUI_Message.hpp"
#include "KVL_Layer.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVL_TaskObjectWizardModel.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_Routines.hpp"
#include "KVX_ShellTexts.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

constexpr int MSG_NO_CENTRELINE = 6704;
constexpr int MSG_DEFINITION = 6631;
constexpr int MSG_RAIL_FAR = 892;
constexpr int HELP_DEFINE = 513;

bool IsRailMethodActive()
{
    return KVX::ActiveMethodId() == SO_StakeTrack || KVX::ActiveMethodId() == SO_CheckTrack;
}

/// Whether a line of the track passes through the definition's cross section.
bool IsInSection(const KVX::RoadStringlinePtrC& spLine)
{
    // A missing section or line gives a null node and so false. A node that is found still has to
    // be free of a horizontal extension status and have a valid offset.
    const KVX::CrossSectionPtrC spSection = KVX::ActiveWizard().GetSelectedCrossSection();
    const KVX::CrossSectionNodePtrC spNode = spSection && spLine ? spSection->FindNode(spLine->GetIdentity()) : nullptr;
    return spNode && spNode->GetExtStatus(KSN::ALN_Horizontal) == KSN::EXT_None && spNode->GetOffset().IsValid();
}

} // namespace

RailDefineDialogC::RailDefineDialogC()
{
    SetHelpId(HELP_DEFINE);
}

int RailDefineDialogC::GetLineId(int nPosition) const
{
    // With no rail method active the dialog has no lines at all.
    if (!IsRailMethodActive())
        return LID_End;
    return PickLine({LID_Layer, LID_ChainageLine, LID_Chainage, LID_TrackLine}, nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> RailDefineDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_ChainageLine: return KVX::MakeOutputLine(GUI::IC_String, P_KVL_CHAINAGE_CL_TOK);
    case LID_Chainage: {
        auto poLine = KVX::MakeNumberLine(GUI::IC_Chainage, KVX::P_KVX_DEF_CHAINAGE);
        // An empty field is allowed and stands for no chainage; GetEnteredChainage turns it into
        // an invalid one.
        poLine->MayBeEmpty();
        return poLine;
    }
    case LID_TrackLine: return KVX::MakeChoiceLine(P_KVL_TRACK_LINE_TOK);
    default: return DefineDialogC::CreateLineCtrl(nLineId);
    }
}

void RailDefineDialogC::UpdateLineCtrl(int nLineId)
{
    KVX::ObjectWizardModelC& oWizard = KVX::ActiveWizard();
    switch (nLineId) {
    case LID_ChainageLine: {
        const RailLayerPtrC spLayer = ActiveRailLayer();
        const KVX::RoadStringlinePtrC spLine = spLayer ? spLayer->GetChainageCentreline() : nullptr;
        GetLine(nLineId)->SetString(spLine ? spLine->GetName() : StringC());
        break;
    }
    case LID_Chainage:
        // A valid chainage that the line reports as out of range is dropped from the wizard,
        // together with the cross sections made for it, so nothing works on with sections of the
        // old place. If no chainage was set, there is nothing to drop.
        if (!KVX::ShowChainageInRange(*GetLine(nLineId), oWizard.GetDefPlotChainage()) &&
            oWizard.GetDefPlotChainage().IsChainageValid()) {
            oWizard.SetDefPlotChainage({});
            oWizard.GetCrossSectionCollection().clear();
        }
        break;
    case LID_TrackLine: FillTrackLines(); break;
    default: DefineDialogC::UpdateLineCtrl(nLineId); break;
    }
}

// Offers the left rail, centre line and right rail. Once the layer has its rails and a chainage is
// set, a line must also pass through the cross section there. If the section lacks the right rail,
// for example, the list holds the other two, and a wizard that had the right rail selected is
// moved to the list's current entry. An empty list gives TRACK_None, which IsDefinitionValid
// rejects.
void RailDefineDialogC::FillTrackLines()
{
    GUI::ComboLineCtrlC& oLine = *GetLine(LID_TrackLine);
    TaskObjectWizardModelC* poWizard = GetRailWizard();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    // Emptied before the early return, so that no lines of an earlier layer remain when there is
    // no layer now.
    oLine.RemoveAllItems();
    if (!poWizard || !spLayer)
        return;
    const bool bCheckSection =
        spLayer->HasState(RailLayerC::STATE_Rails) && poWizard->GetDefPlotChainage().IsChainageValid();
    for (const int nTrackLine : {RailLayerC::TRACK_LeftRail, RailLayerC::TRACK_CentreLine, RailLayerC::TRACK_RightRail})
        if (!bCheckSection || IsInSection(spLayer->GetTrackLine(nTrackLine)))
            oLine.AddItem(GetTrackLineName(nTrackLine), nTrackLine);
    if (!oLine.SetSelectedId(poWizard->GetSelectedRail()))
        poWizard->SetSelectedRail(oLine.GetSelectedIndex() >= 0 ? oLine.GetSelectedId() : RailLayerC::TRACK_None);
}

void RailDefineDialogC::OnLineChanged(int nEvent, int nLineId)
{
    // An entered chainage goes straight to the controller, which checks and applies it; the dialog
    // does not refresh here.
    if (nEvent == GUI::CE_ValueEntered && nLineId == LID_Chainage)
        return GetNotifier().Notify(nEvent, nLineId);
    if (!GUI::IsValueChange(nEvent))
        return;
    if (nLineId == LID_Layer) {
        const RailLayerPtrC spBefore = ActiveRailLayer();
        // The centre line has to be noted before the base class handles the change, since
        // afterwards the active layer may be another one.
        const KVX::ElementIdentityC oBefore = spBefore ? spBefore->GetCentrelineId() : KVX::ElementIdentityC();
        DefineDialogC::OnLineChanged(nEvent, nLineId);
        const RailLayerPtrC spAfter = ActiveRailLayer();
        const bool bOther = !spAfter || spAfter->GetCentrelineId() != oBefore;
        // Tells the controller which case it has. With the same centre line it gets
        // CE_ChoiceChanged and creates the items at the chainage for the new layer; with another
        // centre line, or no layer, it gets EV_CentrelineChanged instead.
        GetNotifier().Notify(bOther ? EV_CentrelineChanged : GUI::CE_ChoiceChanged, LID_Layer);
    } else if (nLineId == LID_TrackLine) {
        if (TaskObjectWizardModelC* poWizard = GetRailWizard())
            poWizard->SetSelectedRail(GetLine(nLineId)->GetSelectedIndex() >= 0 ? GetLine(nLineId)->GetSelectedId()
                                                                                : RailLayerC::TRACK_None);
    }
    Refresh();
}

KVX::ChainageC RailDefineDialogC::GetEnteredChainage()
{
    GUI::ComboLineCtrlC& oLine = *GetLine(LID_Chainage);
    KVX::ChainageC oChainage = oLine.IsEmpty() ? KVX::ChainageC() : KVX::FromShownChainage(oLine.GetValue());
    // The typed number carries no scope, so the scope of the wizard's present chainage is taken
    // over. An invalid chainage is returned without one.
    if (oChainage.IsChainageValid())
        oChainage.SetScopeId(KVX::ActiveWizard().GetDefPlotChainage().GetScopeId());
    return oChainage;
}

std::unique_ptr<KVX::DefineDialogC> RailDefineControllerC::CreateDefineDialog()
{
    return std::make_unique<RailDefineDialogC>();
}

// A rail that was not found brings up a warning but does not make the definition invalid, so work
// can go on. A layer that is not analysed, or no selected track line, does.
bool RailDefineControllerC::IsDefinitionValid()
{
    const TaskObjectWizardModelC* poWizard = GetRailWizard();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    if (!poWizard || !IsRailMethodActive() || !spLayer || spLayer->HasState(RailLayerC::STATE_NotAnalysed) ||
        poWizard->GetSelectedRail() == RailLayerC::TRACK_None)
        return false;
    if (spLayer->HasState(RailLayerC::STATE_RailNotFound))
        GUI::ShowWarning(M_KVL_RAIL_FAR_TOK, MSG_RAIL_FAR);
    return true;
}

void RailDefineControllerC::ShowDefinitionError()
{
    const RailLayerPtrC spLayer = ActiveRailLayer();
    // Only a layer that is present but not analysed gets the message about the centre line; every
    // other cause, a missing layer included, gets the general one.
    if (spLayer && spLayer->HasState(RailLayerC::STATE_NotAnalysed))
        GUI::ShowError(M_KVL_NO_CENTRELINE_TOK, MSG_NO_CENTRELINE);
    else
        GUI::ShowError(KVX::M_KVX_SELECTION_INVALID_TOK, MSG_DEFINITION);
}

bool RailDefineControllerC::UsesStakeChainage() const
{
    return KVX::ActiveMethodId() == SO_StakeTrack;
}

std::unique_ptr<GUI::ControllerC> RailDefineControllerC::CreateShiftController()
{
    return std::make_unique<KVX::ShiftTabbedControllerC>();
}

void RailDefineControllerC::UpdateFromConfig()
{
    KVX::SetoutMethodI* poMethod = KVX::ActiveMethod();
    // The method's values belong to the layer last measured on. They are cleared when another
    // layer is selected and kept when the surveyor returns to the same one.
    if (poMethod && KVX::ActiveWizard().GetSelectedLayerIndex() != m_iMeasuredLayer) {
        poMethod->ClearCachedValues();
        poMethod->Reset();
    }
    DefineControllerC::UpdateFromConfig();
}

void RailDefineControllerC::OnSubjectNotify(int nEvent, int nValue)
{
    DefineControllerC::OnSubjectNotify(nEvent, nValue);
    RailConfigModelC* poSettings = GetRailConfigModel();
    // While measuring runs above this screen, it takes the switch itself: it also empties the point to stake.
    if (!VERIFY(poSettings) || (poSettings->GetChangeFlags() & RailConfigModelC::CF_DisableChainageCL) == 0 ||
        IsMeasControllerActive())
        return;
    // The wizard is emptied before the layer is loaded again, so nothing from before the switch
    // survives. The change flag is reset only after that, which keeps a later notification from
    // doing the same again, and the dialog is redrawn last from the new state.
    KVX::ActiveWizard().Reset(KVX::ObjectWizardModelC::RESET_All);
    VERIFY(KVX::ActiveWizard().GetLayerFromDb());
    poSettings->SetChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
    RefreshDefineDialog();
}

void RailDefineControllerC::OnLineEvent(int nEvent, int nLineId)
{
    if (nLineId == RailDefineDialogC::LID_Chainage && nEvent == GUI::CE_ValueEntered) {
        KVX::ChainageC oChainage = GetDialog<RailDefineDialogC>(KVX::DLG_Define)->GetEnteredChainage();
        // A chainage that fails the scope check is not applied, but the event still goes on to the
        // base class.
        if (CheckChainageScope(oChainage))
            ApplyChainage(oChainage);
    } else if (nLineId == RailDefineDialogC::LID_Layer && nEvent == GUI::CE_ChoiceChanged) {
        CreateItemsAtChainage();
    }
    DefineControllerC::OnLineEvent(nEvent, nLineId);
}

void RailDefineControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // Notes the layer when the tabbed screen is left with ESC, for UpdateFromConfig to compare
    // with. It is done before the base class handles the closing, so the index is already current
    // if that leads to an update.
    if (nId == KVX::CTL_ID_ROAD_TABBED && nExitCode == EC_KEY_ESC)
        m_iMeasuredLayer = KVX::ActiveWizard().GetSelectedLayerIndex();
    DefineControllerC::OnControllerClosed(nId, nExitCode);
}

} // namespace KVL
