/*
 * Lets the user define a slope by hand: direction and ratios on the first page, an optional hinge
 * away from the line on the second. Both dialogs extend RoadDefineDialogC and handle only their
 * own rows, leaving the rest to it. All values are kept in the active setout model, which the
 * pages share and the define controller checks. The hinge height needs the most care: it starts
 * from the design and may be typed over, and it is taken from the design again once the place it
 * belongs to changes.
 */
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Define/KVX_RoadDefineDialog.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_Routines.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVX {
namespace {

/// An empty item gets the default first.
double GetOrSet(int nItem, double dDefault)
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    // Showing a row thus also writes to the model. A hinge offset that has no value is stored as
    // 0.0 the first time its row is filled, and later readers find a number. A value already there
    // is written back unchanged.
    oModel.SetDouble(nItem, oModel.GetDouble(nItem).GetOr(dDefault));
    return oModel.GetDouble(nItem).GetDbl();
}

int GetHingeType()
{
    return ActiveSetoutModel()->GetLong(MVI_SlpHngTyp);
}

// An absolute height and a height difference live in separate items, so a difference of 0.3 does
// not overwrite a height of 102.5. Reading and storing both go through here and so agree on the
// item.
int GetHingeHeightItem()
{
    return GetHingeType() == SLOPEHT_ABSOLUTE ? MVI_DefHgtHng : MVI_DefVosHng;
}

} // namespace

int RoadDefineManualSlopeDialogC::GetLineId(int nPosition) const
{
    std::vector<int> anLines{LID_Layer,  LID_Chainage, LID_Line,    LID_Direction,
                             LID_UseCut, LID_CutRatio, LID_UseFill, LID_FillRatio};
    // The chainage of an individual line counts along that line, so the line comes first.
    if (IsIndividualMethodActive()) {
        // The swap works by position and must come before the erase, which would move the entries.
        // The result starts with LID_Layer, LID_Line, LID_Chainage, or with LID_Line if there is
        // no alignment job.
        std::swap(anLines[1], anLines[2]);
        if (!JobSelectionInfoC::Instance()->GetAlignJobDatabase())
            std::erase(anLines, LID_Layer);
    }
    return PickLine(anLines, nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> RoadDefineManualSlopeDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_Direction:
        return MakeChoiceLine(P_KVX_DEF_DIRECTION,
                              {{P_KVX_LEFT_TOK, DIRECTION_LEFT}, {P_KVX_RIGHT_TOK, DIRECTION_RIGHT}});
    case LID_UseCut: return MakeCheckBox(P_KVX_DEF_USE_CUT);
    // Cut and fill ratios share the same limits, and both start from the same default when their
    // rows are first filled.
    case LID_CutRatio: return MakeNumberLine(IC_Slope, P_KVX_DEF_CUT_RATIO, STEEPEST_SLOPE_RATIO, FLATTEST_SLOPE_RATIO);
    case LID_UseFill: return MakeCheckBox(P_KVX_DEF_USE_FILL);
    case LID_FillRatio:
        return MakeNumberLine(IC_Slope, P_KVX_DEF_FILL_RATIO, STEEPEST_SLOPE_RATIO, FLATTEST_SLOPE_RATIO);
    default: return RoadDefineDialogC::CreateLineCtrl(nLineId);
    }
}

void RoadDefineManualSlopeDialogC::UpdateLineCtrl(int nLineId)
{
    const SetoutModelC& oModel = *ActiveSetoutModel();
    GUI::BaseCtrlC& oCtrl = *FindCtrl(nLineId);
    switch (nLineId) {
    case LID_Direction: return oCtrl.SetItemValue(oModel.GetLong(MVI_DefSlpDir));
    case LID_UseCut: return oCtrl.SetItemValue(oModel.GetBool(MVI_ApplyRatCut));
    case LID_CutRatio: return oCtrl.SetItemValue(GetOrSet(MVI_DefRatCut, DEFAULT_SLOPE_RATIO));
    case LID_UseFill: return oCtrl.SetItemValue(oModel.GetBool(MVI_ApplyRatFil));
    case LID_FillRatio: return oCtrl.SetItemValue(GetOrSet(MVI_DefRatFil, DEFAULT_SLOPE_RATIO));
    default: return RoadDefineDialogC::UpdateLineCtrl(nLineId);
    }
}

void RoadDefineManualSlopeDialogC::OnLineChanged(int nEvent, int nLineId)
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    const GUI::ItemValueC oValue = FindCtrl(nLineId)->GetItemValue();
    // Events that are no value change are turned into LID_End, which matches no case. They store
    // nothing here but still reach the base class, which passes on list requests and chainages.
    switch (GUI::IsValueChange(nEvent) ? nLineId : LID_End) {
    case LID_Direction: oModel.SetLong(MVI_DefSlpDir, oValue.GetOr(0)); break;
    case LID_UseCut: oModel.SetBool(MVI_ApplyRatCut, oValue.GetOr(false)); break;
    case LID_CutRatio: oModel.SetDouble(MVI_DefRatCut, oValue.GetOr(UNDEFINED)); break;
    case LID_UseFill: oModel.SetBool(MVI_ApplyRatFil, oValue.GetOr(false)); break;
    case LID_FillRatio: oModel.SetDouble(MVI_DefRatFil, oValue.GetOr(UNDEFINED)); break;
    default: break;
    }
    // Has to come last: the base class refreshes the page from the model, so a value not stored
    // yet would be replaced by the old one.
    RoadDefineDialogC::OnLineChanged(nEvent, nLineId);
}

// Stands in for the base version without calling it, as this page has no second line to switch. A
// ratio can be edited only while its check box is on.
void RoadDefineManualSlopeDialogC::UpdateCtrlStates()
{
    SwitchLine(LID_CutRatio, ActiveSetoutModel()->GetBool(MVI_ApplyRatCut));
    SwitchLine(LID_FillRatio, ActiveSetoutModel()->GetBool(MVI_ApplyRatFil));
}

int RoadDefineManualSlopeHingeOffDialogC::GetLineId(int nPosition) const
{
    // The model row and the two slope rows are on the page for every hinge type. UpdateCtrlStates
    // hides those that the chosen type does not use.
    return PickLine({LID_ApplyHinge, LID_HingeOffset, LID_HingeType, LID_Dtm, LID_SlopeLeftLine, LID_SlopeRightLine,
                     LID_HingeHeight},
                    nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> RoadDefineManualSlopeHingeOffDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_ApplyHinge: return MakeCheckBox(P_KVX_DEF_APPLY_HINGE);
    case LID_HingeOffset: return MakeNumberLine(IC_Distance, P_KVX_DEF_HINGE_OFFSET);
    case LID_HingeType: return MakeChoiceLine(P_KVX_DEF_HINGE_TYPE);
    case LID_HingeHeight: return MakeNumberLine(IC_Distance, P_KVX_DEF_HINGE_HEIGHT);
    default: return RoadDefineDialogC::CreateLineCtrl(nLineId);
    }
}

void RoadDefineManualSlopeHingeOffDialogC::UpdateLineCtrl(int nLineId)
{
    GUI::BaseCtrlC& oCtrl = *FindCtrl(nLineId);
    switch (nLineId) {
    case LID_ApplyHinge: return oCtrl.SetItemValue(ActiveSetoutModel()->GetBool(MVI_ApplyDefHng));
    // The model holds the offset without the scale factor and the page shows it with the factor
    // applied. OnLineChanged removes the factor again, and leaving out either side would make the
    // offset drift with each edit.
    case LID_HingeOffset: return oCtrl.SetItemValue(ApplyScaleFactor(GetOrSet(MVI_DefHosHng, 0.0)).GetDbl());
    case LID_HingeType: return FillHingeTypes();
    case LID_HingeHeight: return FillHingeHeight();
    default: return RoadDefineDialogC::UpdateLineCtrl(nLineId);
    }
}

void RoadDefineManualSlopeHingeOffDialogC::FillHingeTypes()
{
    // Any usable node of the line will do here, with or without a height. The list is rebuilt on
    // each update because the layer, line or chainage on the other page may have changed since.
    const bool bLineFound = FindMethodNode(false) != nullptr;
    GUI::ComboLineCtrlC& oLine = *GetLine(LID_HingeType);
    oLine.RemoveAllItems();
    oLine.AddItem(V_KVX_MANUAL_SLOPE_ABSOLUTE_TOK, SLOPEHT_ABSOLUTE);
    if (bLineFound)
        oLine.AddItem(V_KVX_MANUAL_SLOPE_RELATIVE_TO_LINE_TOK, SLOPEHT_RELATIVE_TO_LINE);
    if (JobSelectionInfoC::Instance()->GetDTMJobDatabase())
        oLine.AddItem(V_KVX_MANUAL_SLOPE_RELATIVE_TO_DTM_TOK, SLOPEHT_RELATIVE_TO_DTM);
    // A selected slope comes from lines of the cross section, which an individual line does not
    // offer.
    if (bLineFound && !IsIndividualMethodActive())
        oLine.AddItem(V_KVX_MANUAL_SLOPE_RELATIVE_SURFACE_GRADE_TOK, SLOPEHT_RELATIVE_SELECTED_SLOPE);
    oLine.ReadOnly(oLine.GetComboBoxInputCtrl()->GetItemCount() < 2);

    // A type chosen earlier may no longer be on offer, for instance "relative to line" after the
    // line has lost its node. The model then falls back to the absolute height, the one type that
    // is in the list without any condition.
    if (!oLine.SetSelectedId(GetHingeType()))
        ActiveSetoutModel()->SetLong(MVI_SlpHngTyp, SLOPEHT_ABSOLUTE);
}

// The layer, line and chainage a design height was taken for. If one of them differs, that height
// belongs to another place.
auto RoadDefineManualSlopeHingeOffDialogC::GetBasis() const -> BasisT
{
    const ChainageC& oChainage = GetElements().GetChainage();
    return {ActiveWizard().GetSelectedLayerIndex(), GetElements().GetSelectedLineId(LINE_Mid), oChainage};
}

void RoadDefineManualSlopeHingeOffDialogC::FillHingeHeight()
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    const bool bAbsolute = GetHingeType() == SLOPEHT_ABSOLUTE;
    // The exchange stores the present basis and returns the former one, so a change is seen once.
    // Say the design gives 100.85 and the user types 101.20: a refresh at the same chainage keeps
    // 101.20, while another chainage brings in the design height there. On the first call there is
    // no basis yet, which counts as a change.
    const bool bStale = std::exchange(m_oHeightBasis, GetBasis()) != GetBasis();
    const CrossSectionNodePtrC spNode = FindMethodNode(true);
    if (spNode && (bStale || !oModel.GetDouble(MVI_DefHgtHng).IsValid()))
        oModel.SetDouble(MVI_DefHgtHng, spNode->GetHeight());

    GUI::ComboLineCtrlC& oLine = *GetLine(LID_HingeHeight);
    oLine.SetLabel(bAbsolute ? P_KVX_DEF_HINGE_HEIGHT : P_KVX_DEF_HINGE_HEIGHT_DIFF);
    // The label and the value must follow the same hinge type, or a difference would be shown
    // under the name of a height.
    oLine.SetValue(GetOrSet(GetHingeHeightItem(), 0.0));
}

void RoadDefineManualSlopeHingeOffDialogC::OnLineChanged(int nEvent, int nLineId)
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    const GUI::ItemValueC oValue = FindCtrl(nLineId)->GetItemValue();
    switch (GUI::IsValueChange(nEvent) ? nLineId : LID_End) {
    case LID_ApplyHinge: oModel.SetBool(MVI_ApplyDefHng, oValue.GetOr(false)); break;
    case LID_HingeOffset: oModel.SetDouble(MVI_DefHosHng, RemoveScaleFactor(oValue.GetOr(UNDEFINED))); break;
    case LID_HingeHeight: oModel.SetDouble(GetHingeHeightItem(), oValue.GetOr(UNDEFINED)); break;
    case LID_HingeType:
        // Compared before the new type is stored, because GetHingeType reads the model. Dropping
        // the basis makes the next FillHingeHeight take the design height again, if there is a
        // node with one. Picking the same type once more keeps what the user typed.
        if (oValue.GetOr(0) != GetHingeType())
            m_oHeightBasis.reset();
        oModel.SetLong(MVI_SlpHngTyp, oValue.GetOr(0));
        break;
    default: break;
    }
    RoadDefineDialogC::OnLineChanged(nEvent, nLineId);
}

void RoadDefineManualSlopeHingeOffDialogC::UpdateCtrlStates()
{
    // The hinge type decides which rows are visible, and the check box decides which can be used.
    // LID_ApplyHinge itself stays on in the loop below, or a hinge once switched off could not be
    // switched on again.
    FindCtrl(LID_Dtm)->SetVisible(GetHingeType() == SLOPEHT_RELATIVE_TO_DTM);
    for (const int nLineId : {LID_SlopeLeftLine, LID_SlopeRightLine})
        FindCtrl(nLineId)->SetVisible(GetHingeType() == SLOPEHT_RELATIVE_SELECTED_SLOPE);
    for (const int nLineId : GetLineIds())
        SwitchLine(nLineId, nLineId == LID_ApplyHinge || ActiveSetoutModel()->GetBool(MVI_ApplyDefHng));
}

} // namespace KVX
