/*
 * Shows the rows a road method needs and writes the user's choices back to the wizard and the
 * selection model. The active method picks the rows, and each row is created, filled and evaluated
 * by its line id. A change goes through OnLineChanged into the model, and a refresh then fills the
 * page again from there, so the controls hold no state that counts. List requests and entered
 * chainages are passed on through the notifier instead, because they may need another page or a
 * question to the user. The manual slope dialogs build on this class.
 */
#include "Define/KVX_RoadDefineDialog.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_Routines.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

MethodKindT GetActiveKind()
{
    return GetMethodKind(ActiveMethodId());
}

// Slope and cross slope take the default: their main list chooses the left line, and the right one
// is a plain output.
UTL::TextC GetLineLabel()
{
    switch (GetActiveKind()) {
    case KIND_Stringline: return P_KVX_DEF_LINE;
    case KIND_ManualSlope: return P_KVX_DEF_HINGE_LINE;
    case KIND_Crown: return P_KVX_DEF_CROWN_LINE;
    default: return P_KVX_DEF_LEFT_LINE;
    }
}

// A manual slope ends up with the cross slope line too, which is what the hinge page shows next to
// its left line.
LineTypeT GetRightLineType()
{
    const MethodKindT eKind = GetActiveKind();
    return eKind == KIND_Slope ? LINE_RgtSlope : eKind == KIND_Crown ? LINE_RgtCrown : LINE_RgtXSlope;
}

StringC GetName(const RoadStringlinePtrC& spLine)
{
    return spLine ? spLine->GetName() : StringC();
}

// Rows made here can ask for the full list, which arrives as CE_ListRequested and opens the
// selection pages.
std::unique_ptr<GUI::ComboLineCtrlC> MakeLineList(const UTL::TextC& oLabel, int nIndent = 0)
{
    auto poLine = MakeChoiceLine(oLabel);
    poLine->Indent(nIndent).GetComboBoxInputCtrl()->SetRequestsList();
    return poLine;
}

std::unique_ptr<GUI::ComboLineCtrlC> MakeDtmList()
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    // The models have to be read before they are counted. Their index becomes the item id, and
    // OnLineChanged hands that id back as the index to select. With fewer than two models there is
    // nothing to choose, so the row is read-only.
    oWizard.GetDTMFromDb();
    auto poLine = MakeChoiceLine(P_KVX_DEF_DTM);
    for (std::size_t i = 0; i < oWizard.GetDTMCount(); ++i)
        poLine->AddItem(oWizard.GetDTMName(i), static_cast<int>(i));
    poLine->ReadOnly(oWizard.GetDTMCount() < 2);
    return poLine;
}

} // namespace

ListTypeT RoadDefineDialogC::GetListType(int nLineId)
{
    switch (nLineId) {
    case LID_2ndLine: return LIST_2nd;
    case LID_SlopeLeftLine: return LIST_XSlope;
    default: return SelectElementModelC::GetListTypeForMethod(ActiveMethodId());
    }
}

// The order in each list is the order on the page. An individual stringline without an alignment
// job, for example, loses LID_Chainage and LID_Layer, so its rows are LID_Line, LID_Gap,
// LID_Use2ndLine and LID_2ndLine.
int RoadDefineDialogC::GetLineId(int nPosition) const
{
    std::vector<int> anLines;
    switch (GetActiveKind()) {
    case KIND_Stringline: anLines = {LID_Layer, LID_Chainage, LID_Line, LID_Gap, LID_Use2ndLine, LID_2ndLine}; break;
    case KIND_Slope: anLines = {LID_Layer, LID_Chainage, LID_Line, LID_RightLine, LID_Reference}; break;
    case KIND_XSlope:
        anLines = {LID_Layer, LID_Chainage, LID_Line, LID_RightLine, LID_Reference, LID_Use2ndLine, LID_2ndLine};
        break;
    case KIND_Crown:
        anLines = {LID_Layer,     LID_Chainage,  LID_Line,       LID_LeftLine,
                   LID_RightLine, LID_Reference, LID_Use2ndLine, LID_2ndLine};
        break;
    case KIND_Layer: anLines = {LID_Layer, LID_Centreline, LID_ExtendEndSlopes}; break;
    case KIND_Dtm: anLines = {LID_Dtm, LID_Triangles}; break;
    default: break;
    }
    if (IsIndividualMethodActive()) {
        std::erase(anLines, LID_Chainage);
        if (!JobSelectionInfoC::Instance()->GetAlignJobDatabase())
            std::erase(anLines, LID_Layer);
    }
    return PickLine(anLines, nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> RoadDefineDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_Chainage: {
        auto poLine =
            MakeNumberLine(IC_Chainage, IsIndividualMethodActive() ? P_KVX_DEF_LINE_CHAINAGE : P_KVX_DEF_CHAINAGE);
        // An empty chainage is a legal entry: it means that no cross section is chosen.
        poLine->MayBeEmpty();
        return poLine;
    }
    case LID_Line: return MakeLineList(GetLineLabel());
    case LID_2ndLine: return MakeLineList(P_KVX_DEF_SECOND_LINE, GUI::INDENT);
    case LID_SlopeLeftLine: return MakeLineList(P_KVX_DEF_LEFT_LINE);
    case LID_LeftLine: return MakeOutputLine(IC_String, P_KVX_DEF_LEFT_LINE);
    case LID_RightLine:
    case LID_SlopeRightLine: return MakeOutputLine(IC_String, P_KVX_DEF_RIGHT_LINE);
    case LID_Use2ndLine: return MakeCheckBox(P_KVX_DEF_USE_SECOND_LINE);
    case LID_Reference:
        return MakeChoiceLine(P_KVX_DEF_REFERENCE,
                              {{V_KVX_LEFT_STRINGLINE_TOK, RHL_Left}, {V_KVX_RIGHT_STRINGLINE_TOK, RHL_Right}});
    case LID_ExtendEndSlopes: return MakeCheckBox(P_KVX_DEF_EXTEND_END_SLOPES);
    case LID_Dtm: return MakeDtmList();
    case LID_Triangles: return MakeOutputLine(IC_Integer, P_KVX_DEF_TRIANGLES);
    case LID_Centreline: return MakeOutputLine(IC_String, P_KVX_DEF_CENTRELINE);
    default: return DefineDialogC::CreateLineCtrl(nLineId);
    }
}

void RoadDefineDialogC::UpdateFromModel()
{
    // The rows are filled first and switched afterwards. UpdateCtrlStates is the part that the
    // manual slope pages replace.
    DefineDialogC::UpdateFromModel();
    UpdateCtrlStates();
}

void RoadDefineDialogC::UpdateCtrlStates()
{
    SwitchLine(LID_2ndLine, ActiveWizard().GetProj2ndLine());
}

void RoadDefineDialogC::UpdateLineCtrl(int nLineId)
{
    const ObjectWizardModelC& oWizard = ActiveWizard();
    // The reference assumes that the row exists, so this may be called only for ids that GetLineId
    // has put on the page.
    GUI::BaseCtrlC& oCtrl = *FindCtrl(nLineId);
    switch (nLineId) {
    case LID_Chainage: return FillChainage();
    case LID_Line:
    case LID_2ndLine:
    case LID_SlopeLeftLine: return FillLineList(nLineId);
    case LID_LeftLine: return oCtrl.SetItemValue(GetName(oWizard.GetSelectedLine(LINE_LftCrown)));
    case LID_RightLine:
    case LID_SlopeRightLine: return oCtrl.SetItemValue(GetName(oWizard.GetSelectedLine(GetRightLineType())));
    case LID_Use2ndLine: return oCtrl.SetItemValue(oWizard.GetProj2ndLine());
    case LID_Reference: return FillReference();
    case LID_ExtendEndSlopes: return oCtrl.SetItemValue(oWizard.GetExpandEndSlope());
    case LID_Dtm: return oCtrl.SetItemValue(oWizard.GetSelectedDTMIndex());
    case LID_Triangles: return oCtrl.SetItemValue(oWizard.GetDTMProperty(oWizard.GetSelectedDTMIndex()));
    case LID_Centreline: return oCtrl.SetItemValue(GetName(ActiveCentreline()));
    default: return DefineDialogC::UpdateLineCtrl(nLineId);
    }
}

void RoadDefineDialogC::FillChainage()
{
    const ChainageC oChainage = GetElements().GetChainage();
    // A chainage that is set but cannot be shown in range is dropped. The cross sections were made
    // for it and go as well, or the checks would find nodes at a place that is no longer chosen.
    // An empty chainage leaves them as they are.
    if (!ShowChainageInRange(*GetLine(LID_Chainage), oChainage) && oChainage.IsChainageValid()) {
        GetElements().SetChainage({});
        ActiveWizard().GetCrossSectionCollection().clear();
    }
}

ChainageC RoadDefineDialogC::GetEnteredChainage()
{
    ChainageC oChainage = FromShownChainage(GetLine(LID_Chainage)->GetValue());
    // The user types a number only, so the scope is taken over from the current chainage as a
    // first assumption. The controller checks it before the value is applied.
    if (oChainage.IsChainageValid())
        oChainage.SetScopeId(GetElements().GetChainage().GetScopeId());
    return oChainage;
}

void RoadDefineDialogC::FillLineList(int nLineId)
{
    SelectElementModelC& oElements = GetElements();
    const ListTypeT eListType = GetListType(nLineId);
    const ListItemCollectionC* poList = oElements.GetItemCollection(eListType);
    if (!poList)
        return;
    // The items are created before one can be selected, and an individual line is adopted before
    // the entries are read. Adopting can create the items anew for another centreline, so a combo
    // box filled earlier could show old entries.
    oElements.CreateLineItems(eListType);
    oElements.SelectItem(eListType);
    if (nLineId == LID_Line && IsIndividualMethodActive())
        AdoptIndividualLine();

    GUI::ComboLineCtrlC& oLine = *GetLine(nLineId);
    // Entries that cannot be selected are left out, so a position in the combo box is not an index
    // into the list. With the second of three entries left out, the third stands at position 1.
    // That is why both directions go by item id.
    oLine.RemoveAllItems();
    for (std::size_t i = 0; i < poList->GetItems().size(); ++i)
        if (poList->IsSelectable(i))
            oLine.AddItem(poList->GetItems()[i].m_strName, poList->GetItems()[i].m_nItemId);
    if (const auto iSelected = poList->GetIndexForUniqueIdentity(oElements.GetSelectedLineIdForListType(eListType)))
        oLine.SetSelectedId(poList->GetItems()[*iSelected].m_nItemId);
}

void RoadDefineDialogC::AdoptIndividualLine()
{
    const RoadLayerPtrC spLayer = ActiveLayer();
    const ElementIdentityC oLine = GetElements().GetSelectedLineId(LINE_Mid);
    if (!spLayer || !oLine.IsValid())
        return;
    // Set even if the line is the centreline already, because choosing it is what counts here. The
    // rest of the work is needed for a different line only.
    ActiveWizard().SetCentrelineChanged(true);
    if (oLine == spLayer->GetCentrelineId())
        return;

    // The chainage now counts along this line, so it names another place, if any.
    spLayer->UseAsCentreline(oLine);
    // Only the number is kept, as the old scope belonged to the former centreline. If 250 exists
    // on the new line, the chainage becomes 250 with the first scope found there; if not, it
    // becomes empty. The items are created last, since they depend on both the centreline and the
    // chainage.
    ChainageC oChainage(GetElements().GetChainage().GetValue());
    const auto aoScopes = spLayer->GetCentreline()->GetScopes(oChainage.GetValue());
    GetElements().SetChainage(aoScopes.empty() ? ChainageC() : ChainageC(oChainage.GetValue(), aoScopes[0].unId));
    GetElements().CreateItemsAtChainage();
}

void RoadDefineDialogC::FillReference()
{
    GetLine(LID_Reference)->SetSelectedId(ActiveWizard().GetRefHingeLine());

    // What a manual slope starts with, should one replace the design's while measuring.
    if (const CrossSectionNodePtrC spNode = FindMethodNode(true); spNode && GetActiveKind() == KIND_Slope)
        ActiveSetoutModel()->SetDouble(MVI_DefHgtHng, spNode->GetHeight());
}

// Null covers three cases: no cross section, no node of the chosen line in it, or a node that does
// not meet the demand for a height. Callers need a single test.
CrossSectionNodePtrC RoadDefineDialogC::FindMethodNode(bool bWithHeight) const
{
    const CrossSectionPtrC spSection = ActiveWizard().GetSelectedCrossSection();
    const ElementIdentityC oLine = GetElements().GetSelectedLineIdForListType(GetListType(LID_Line));
    const CrossSectionNodePtrC spNode = spSection ? spSection->FindNode(oLine) : nullptr;
    return IsNodeUsable(spNode.get(), bWithHeight) ? spNode : nullptr;
}

void RoadDefineDialogC::OnLineChanged(int nEvent, int nLineId)
{
    // These two events leave before the refresh, which would otherwise put the old chainage back
    // over the number just entered.
    if (nEvent == CE_ListRequested || (nEvent == CE_ValueEntered && nLineId == LID_Chainage))
        return GetNotifier().Notify(nEvent, nLineId);
    if (!GUI::IsValueChange(nEvent))
        return;

    ObjectWizardModelC& oWizard = ActiveWizard();
    const GUI::ItemValueC oValue = FindCtrl(nLineId)->GetItemValue();
    // Derived pages store their own rows and then call this method, so ids unknown here are
    // normal. They fall through to the refresh.
    switch (nLineId) {
    case LID_Layer: OnLayerChanged(); break;
    case LID_Line:
    case LID_2ndLine:
    case LID_SlopeLeftLine: OnListChanged(nLineId); break;
    case LID_Use2ndLine: oWizard.SetProj2ndLine(oValue.GetOr(false)); break;
    case LID_Reference: oWizard.SetRefHingeLine(oValue.GetOr(RHL_Left)); break;
    case LID_ExtendEndSlopes: oWizard.SetExpandEndSlope(oValue.GetOr(false)); break;
    case LID_Dtm: VERIFY(oWizard.SetSelectedDTM(oValue.GetOr(0))); break;
    default: break;
    }
    Refresh();
}

void RoadDefineDialogC::OnLayerChanged()
{
    // The centreline has to be read before the base class applies the new layer, or there would be
    // nothing to compare with. Individual methods do not report another centreline, because there
    // the chosen line takes that part.
    const ElementIdentityC oBefore = ActiveLayer()->GetCentrelineId();
    DefineDialogC::OnLineChanged(CE_ChoiceChanged, LID_Layer);
    const bool bOtherCentreline = !IsIndividualMethodActive() && ActiveLayer()->GetCentrelineId() != oBefore;
    GetNotifier().Notify(bOtherCentreline ? EV_CentrelineChanged : CE_ChoiceChanged, LID_Layer);
}

void RoadDefineDialogC::OnListChanged(int nLineId)
{
    const ListTypeT eListType = GetListType(nLineId);
    const ListItemCollectionC* poList = GetElements().GetItemCollection(eListType);
    // The id is looked up again, and an id that is no longer in the list changes nothing.
    if (const auto iIndex = poList->GetIndexForItemId(GetLine(nLineId)->GetSelectedId()))
        GetElements().SelectItemAt(eListType, *iIndex);
}

} // namespace KVX
