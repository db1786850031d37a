/*
 * Lets the user choose a line, slope or crown on a map, as a plan or as a cross-section at a
 * chainage. Taps, the neighbour keys and the crown choice all change the selection in the shared
 * SelectElementModelC, after which the plot and the info controls are brought up to date from it.
 * A new chainage goes through OnScopeSelected, which rebuilds the items before the view. In define
 * mode the map picks the main line and, if one is projected, the second line in turn.
 */
#include "Select/KVX_SelectElementMapController.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Define/KVX_DefineDialog.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_Routines.hpp"
#include "Map/KVX_DbLineLayer.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

namespace {

enum : int { ID_CHAINAGE = 1, ID_LEFT = 3, ID_RIGHT, ID_CROWN };

ElementIdentityC GetIdentity(const KSN::NodePtrC& spNode)
{
    // The cast gives null both for a null node and for a node of another class, so a tap that hits
    // nothing yields an empty identity.
    const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.get());
    return poNode ? poNode->GetIdentity() : ElementIdentityC();
}

} // namespace

SelectElementMapControllerC::SelectElementMapControllerC(SelectElementModelC& oModel, bool bDefineMode)
    : RoadBaseMapControllerC(DLG_SelectMap, JobSelectionInfoC::Instance()->GetAlignJobDatabase()),
      m_bDefineMode(bDefineMode)
{
    SetModel(&oModel);
    SetShowAllNodes(false);
    SetCrossSectionCollection(&ActiveWizard().GetCrossSectionCollection());
    GetTrackLayer().SetCountsForFit(false);
    GetMap().SetTitle(GetPanelInfoTitle(DLG_SelectMap));
    GetMap().RemoveKey(FK_ShiftF4);
    SetKey(FK_ShiftF5, K_KVX_DEF_RESTART_SEARCH, [this] {
        CutAgain();
        GUI::ShowStatus(M_KVX_DEF_SEARCHED_AGAIN);
    });
    // Define mode starts with the main line and has no keys for stepping. Otherwise stepping needs
    // an alignment job, since in plan FindNeighbour offers road job lines only.
    if (bDefineMode) {
        oModel.SetActiveListType(LIST_Line);
    } else if (JobSelectionInfoC::Instance()->GetAlignJobDatabase()) {
        SetKey(FK_F2, K_KVX_GO_LEFT_TOK, [this] { Step(-1); });
        SetKey(FK_F3, K_KVX_GO_RIGHT_TOK, [this] { Step(+1); });
    }
}

bool SelectElementMapControllerC::UsesChainage() const
{
    // A second line is chosen without a chainage, except in define mode, where both lines are
    // picked at the same one.
    return !IsIndividualMethodActive() && (m_bDefineMode || GetListType() != LIST_2nd);
}

ElementIdentityC SelectElementMapControllerC::GetStringlineIdentity() const
{
    return GetElements().GetSelectedLineIdForListType(GetListType());
}

StringC SelectElementMapControllerC::GetLineName(LineTypeT eLineType) const
{
    const RoadStringlinePtrC spLine = GetLayer()->GetStringline(GetElements().GetSelectedLineId(eLineType));
    return spLine ? spLine->GetName() : StringC();
}

void SelectElementMapControllerC::CreateInfoCtrls()
{
    // The conditions here decide which controls exist; UpdateInfoCtrls tests for each control
    // instead of repeating them. The chainage may be left empty, which leads back to a map without
    // a section.
    if (UsesChainage())
        GetMap().AddLine(ID_CHAINAGE, IC_Chainage, P_KVX_DEF_CHAINAGE).MayBeEmpty();
    if (GetListType() == LIST_Crown)
        GetMap().AddChoice(ID_CROWN, P_KVX_DEF_CROWN_LINE);
    if (GetListType() == LIST_Slope || GetListType() == LIST_XSlope) {
        GetMap().AddOutput(ID_LEFT, IC_String, P_KVX_DEF_LEFT_LINE);
        GetMap().AddOutput(ID_RIGHT, IC_String, P_KVX_DEF_RIGHT_LINE);
    }
}

void SelectElementMapControllerC::UpdateInfoCtrls()
{
    if (GUI::ComboLineCtrlC* poChainage = GetMap().GetLine(ID_CHAINAGE))
        ShowChainageInRange(*poChainage, GetChainage());
    // The left and right outputs are created together, so finding the left one is enough to use
    // the right one.
    if (GUI::ComboLineCtrlC* poLeft = GetMap().GetLine(ID_LEFT)) {
        poLeft->SetString(GetLineName(GetListType() == LIST_Slope ? LINE_LftSlope : LINE_LftXSlope));
        GetMap().GetLine(ID_RIGHT)->SetString(
            GetLineName(GetListType() == LIST_Slope ? LINE_RgtSlope : LINE_RgtXSlope));
    }
    if (GUI::ComboLineCtrlC* poCrown = GetMap().GetLine(ID_CROWN)) {
        const std::vector<ListItemC>& aoItems = GetList().GetItems();
        poCrown->RemoveAllItems();
        // Choices carry item ids because unselectable items are left out and positions shift: if
        // the second of three items is skipped, the third becomes the second choice.
        for (std::size_t i = 0; i < aoItems.size(); ++i)
            if (GetList().IsSelectable(i))
                poCrown->AddItem(aoItems[i].m_strName, aoItems[i].m_nItemId);
        if (const std::optional<std::size_t> iSelected = GetList().GetIndexForUniqueIdentity(GetStringlineIdentity()))
            poCrown->SetSelectedId(aoItems[*iSelected].m_nItemId);
    }
}

void SelectElementMapControllerC::InitPlotViewTypes()
{
    // Slopes, cross slopes and crowns exist only in a section. Lines can be chosen in plan, and a
    // section is added once there is a valid chainage to cut at.
    if (GetListType() != LIST_Line && GetListType() != LIST_2nd)
        SetPlotViewTypes(PV_CrossSection);
    else
        SetPlotViewTypes(UsesChainage() && GetChainage().IsChainageValid() ? PV_Plan | PV_CrossSection : PV_Plan);
}

void SelectElementMapControllerC::OnEnter()
{
    // The setting for all layers may have changed on another map.
    GetElements().CreateItemsAtChainage(false);
    RoadBaseMapControllerC::OnEnter();
}

void SelectElementMapControllerC::ShowPlotView()
{
    // The second line can be picked only in plan and only while it is projected, so any other
    // state falls back to the main line. This must precede the hint, which depends on the list
    // type.
    if (m_bDefineMode && (GetPlotViewType() != PV_Plan || !ActiveWizard().GetProj2ndLine()))
        GetElements().SetActiveListType(LIST_Line);
    ShowSelectionHint();
    RoadBaseMapControllerC::ShowPlotView();
    // A section is shown whole; of a plan, the place that zooming in is to enlarge.
    if (GetPlotViewType() == PV_Plan && GetChainage().IsChainageValid())
        CentreView();
}

void SelectElementMapControllerC::ShowSelectionHint()
{
    if (m_bDefineMode)
        GetMap().SetInfoText(GetListType() == LIST_2nd ? M_KVX_SELECT_TAP_SECOND_LINE : M_KVX_SELECT_TAP_LINE);
}

void SelectElementMapControllerC::UpdatePlotView()
{
    MarkSection();
    if (GetPlotViewType() == PV_Plan)
        UpdateDesignNormalTrackObject(GetChainage());
    // Uses the same search as Step, so a key is enabled just when FindNeighbour has a line to go
    // to.
    EnableKey(FK_F2, FindNeighbour(-1).IsValid());
    EnableKey(FK_F3, FindNeighbour(+1).IsValid());
    RoadBaseMapControllerC::UpdatePlotView();
}

void SelectElementMapControllerC::MarkSection() const
{
    const CrossSectionPtrC spSection = GetCurrentCrossSection();
    if (!spSection)
        return;
    const auto fnId = [this](LineTypeT eLine) { return GetElements().GetSelectedLineId(eLine).GetUniqueId(); };
    // Clears the old marks first, as the section is kept between updates and the list type may
    // mark an edge, a crown or a single node.
    spSection->ClearSelection();
    switch (GetListType()) {
    case LIST_Slope: spSection->SelectEdge(fnId(LINE_LftSlope), fnId(LINE_RgtSlope)); break;
    case LIST_XSlope: spSection->SelectEdge(fnId(LINE_LftXSlope), fnId(LINE_RgtXSlope)); break;
    case LIST_Crown: spSection->SelectCrown(fnId(LINE_LftCrown), fnId(LINE_MidCrown), fnId(LINE_RgtCrown)); break;
    default: spSection->SelectNode(GetStringlineIdentity()); break;
    }
}

void SelectElementMapControllerC::HighlightStringline()
{
    if (!m_bDefineMode)
        return RoadBaseMapControllerC::HighlightStringline();
    // In define mode both lines are shown at once; an empty identity stands in when no second line
    // is projected.
    HighlightLines({GetElements().GetSelectedLineId(LINE_Mid),
                    ActiveWizard().GetProj2ndLine() ? GetElements().GetSelectedLineId(LINE_2nd) : ElementIdentityC()});
}

GMP::Point3DC SelectElementMapControllerC::GetCentrePoint() const
{
    const CrossSectionPtrC spSection = GetCurrentCrossSection();
    if (GetPlotViewType() != PV_CrossSection || !spSection)
        return RoadBaseMapControllerC::GetCentrePoint();
    // A selected slope is centred on the middle of its edge. Without an edge the node of the
    // selected line is used, and if the section lacks that node, a default point.
    if (const KSN::EdgePtrC spEdge = spSection->GetSelectedEdge())
        return GMP::Point3DC(QAF::MapShapeC(spEdge->CreateCurve()).GetMiddle());
    const CrossSectionNodePtrC spNode = spSection->FindNode(GetStringlineIdentity());
    return spNode ? spNode->GetPoint() : GMP::Point3DC();
}

void SelectElementMapControllerC::RefreshSelection()
{
    UpdatePlotView();
    UpdateInfoCtrls();
    // Recentres only if the selection has moved out of view, so that the map does not jump with
    // every choice.
    if (!GetMap().IsInView(GetCentrePoint()))
        CentreView();
}

void SelectElementMapControllerC::CutAgain()
{
    GetElements().CreateItemsAtChainage();
    RefreshSelection();
}

void SelectElementMapControllerC::OnConfigModelEvent(int nEvent, int /*nValue*/)
{
    // While the map is not running the event can be ignored, because OnEnter creates the items
    // again.
    if (nEvent == EV_AllLayers && IsRunning())
        CutAgain();
}

void SelectElementMapControllerC::OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId)
{
    // Control ids are meaningful only within the map dialog, so events from other dialogs must not
    // be matched against them.
    if (&oDialog != &GetMap())
        return;
    if (nCtrlId == ID_CHAINAGE && nEvent == CE_ValueEntered) {
        OnChainageEntered();
    } else if (nCtrlId == ID_CROWN && nEvent == CE_ChoiceChanged) {
        // The choice returns an item id, which has to be turned back into an index into the list.
        if (const auto iItem = GetList().GetIndexForItemId(GetMap().GetLine(ID_CROWN)->GetSelectedId()))
            GetElements().SelectItemAt(LIST_Crown, *iItem);
        RefreshSelection();
    }
}

void SelectElementMapControllerC::OnChainageEntered()
{
    ChainageC oChainage = FromShownChainage(GetMap().GetLine(ID_CHAINAGE)->GetValue());
    // The entered number says nothing about scope, so the current one is assumed before the scope
    // is checked.
    if (oChainage.IsChainageValid())
        oChainage.SetScopeId(GetChainage().GetScopeId());
    if (!CheckChainageScope(oChainage))
        return;
    // A number that is a chainage but has no known place is replaced by the chainage in use, and
    // the refresh then puts that back in the control. Input that is no chainage at all is passed
    // on and so clears the chainage.
    const bool bPlaceUnknown = oChainage.IsChainageValid() && !oChainage.IsValid();
    OnScopeSelected(bPlaceUnknown ? GetChainage() : oChainage);
}

void SelectElementMapControllerC::OnScopeSelected(const ChainageC& oChainage)
{
    // The order matters: the items are cut at the new chainage, and InitPlotViewTypes offers a
    // section only if that chainage is valid. The view is then shown, and the selection refreshed
    // last.
    GetElements().SetChainage(oChainage);
    GetElements().CreateItemsAtChainage();
    InitPlotViewTypes();
    ShowPlotView();
    RefreshSelection();
}

void SelectElementMapControllerC::OnDialogClosed(int nId, int nExitCode)
{
    RoadBaseMapControllerC::OnDialogClosed(nId, nExitCode);
    // Shows the chainage in use again, in case the scope was not chosen and the control still
    // holds the rejected input.
    if (nId == DLG_SelectScope)
        UpdateInfoCtrls();
}

void SelectElementMapControllerC::OnMapEvent(int nEvent, int nValue)
{
    // Only a tap in a section yields a point. In plan, a selected line arrives as a map event
    // instead and is handled by OnLinePicked.
    if (const std::optional<GMP::Point3DC> oTap = GetSectionTap(nEvent, nValue)) {
        OnSectionTapped(*oTap);
        RefreshSelection();
    } else if (nEvent == QAF::MapDialogC::ME_Selected && nValue == QAF::LayerC::LK_Lines) {
        OnLinePicked();
    }
}

bool SelectElementMapControllerC::SelectListed(const ElementIdentityC& oLine)
{
    const std::optional<std::size_t> iItem = GetList().GetIndexForUniqueIdentity(oLine);
    // False means that the line is not in the list or could not be selected; OnSectionTapped
    // relies on this to try another node.
    return iItem && GetElements().SelectItemAt(GetListType(), *iItem);
}

void SelectElementMapControllerC::OnSectionTapped(const GMP::Point3DC& oTap)
{
    const CrossSectionPtrC spSection = GetCurrentCrossSection();
    // A single line is a node of the section, while slopes and crowns are chosen by tapping the
    // edge between two nodes.
    if (GetListType() == LIST_Line) {
        SelectListed(GetIdentity(spSection->HitNode(oTap)));
        return;
    }
    const KSN::EdgePtrC spEdge = spSection->HitEdge(oTap);
    if (!spEdge)
        return;
    if (GetListType() != LIST_Crown) {
        // A slope is listed under the line at its left end, so the left node identifies the whole
        // edge.
        SelectListed(GetIdentity(spEdge->GetLeftNode()));
        return;
    }
    const auto fnDistance = [&](const KSN::NodePtrC& spNode) {
        return KSN::ComputeInverse(oTap, spNode->GetPoint()).oDistance.GetDbl();
    };
    // The braces select the overload of minmax that returns copies; with two plain arguments it
    // would return references to temporaries. A tap 0.4 from the left node and 1.1 from the right
    // makes the left one nearer, and equal distances also favour the left.
    const auto [spNearer, spFarther] =
        std::minmax({spEdge->GetLeftNode(), spEdge->GetRightNode()},
                    [&](const auto& spA, const auto& spB) { return fnDistance(spA) < fnDistance(spB); });
    // The nearer node need not be a selectable crown, in which case the other end of the edge is
    // tried.
    if (!SelectListed(GetIdentity(spNearer)))
        SelectListed(GetIdentity(spFarther));
}

void SelectElementMapControllerC::OnLinePicked()
{
    ElementIdentityC oLine;
    for (const SourceT eSource : {SD_RoadJob, SD_DataJob}) {
        if (DbLineLayerC* poLines = GetLineLayer(eSource); poLines && !poLines->GetSelection().IsEmpty()) {
            // The identity must be taken before the selection is cleared. Clearing both layers
            // lets the next tap start afresh, and should both hold a selection, the data job line
            // wins as the later one.
            oLine = {poLines->GetSelectedFeature().GetUniqueId(), eSource};
            poLines->GetSelection().Clear();
        }
    }
    if (!oLine.IsValid() || !GetElements().SelectSingleLine(oLine, true))
        return;

    UpdatePlotView();
    // A line missing at the chainage brings a warning and leaves the list type alone, so in define
    // mode the next tap replaces that line. Otherwise taps alternate between main and second line.
    if (GetElements().IsMissingAtChainage()) {
        GUI::ShowWarning(UTL::Format(M_KVX_DEF_LINE_NOT_AT_CHAINAGE, GetLineName(LINE_Mid)));
    } else if (m_bDefineMode && ActiveWizard().GetProj2ndLine()) {
        GetElements().SetActiveListType(GetListType() == LIST_Line ? LIST_2nd : LIST_Line);
        ShowSelectionHint();
    }
}

ElementIdentityC SelectElementMapControllerC::FindNeighbour(int nDirection) const
{
    // In a section the search stops at either end, but in plan it wraps round. With four items and
    // the last one current, a step right finds nothing in a section and goes on to item 0 in plan.
    const bool bInSection = UsesChainage() && GetChainage().IsChainageValid();
    const std::vector<ListItemC>& aoItems = GetList().GetItems();
    const std::optional<std::size_t> iCurrent = GetList().GetIndexForUniqueIdentity(GetStringlineIdentity());
    const std::ptrdiff_t nItems = std::ssize(aoItems);
    // With nothing selected, the start lies just outside the list, so the first step lands on the
    // last item going left and on the first going right.
    std::ptrdiff_t iItem = iCurrent ? static_cast<std::ptrdiff_t>(*iCurrent) : nDirection < 0 ? nItems : -1;
    // At most one full round. In plan this ends on the current item, which is therefore returned
    // if no other item qualifies.
    for (std::ptrdiff_t nStep = 0; nStep < nItems; ++nStep) {
        iItem += nDirection;
        if (bInSection && (iItem < 0 || iItem == nItems))
            break;
        // Adding nItems first keeps the remainder from being negative: with four items, -1 becomes
        // 3.
        iItem = (iItem + nItems) % nItems;
        const ListItemC& oItem = aoItems[iItem];
        // An item must have the value that its view draws: a height in the section view, an offset
        // in plan. Without a section that test is replaced by one for road job lines, so data job
        // lines are passed over.
        const ValueC& oNeeded = GetPlotViewType() == PV_CrossSection ? oItem.m_oHeight : oItem.m_oOffset;
        if (GetList().IsSelectable(iItem) && (bInSection ? oNeeded.IsValid() : oItem.m_oIdentity.IsEqual(SD_RoadJob)))
            return oItem.m_oIdentity;
    }
    return {};
}

void SelectElementMapControllerC::Step(int nDirection)
{
    // Without a neighbour the identity is empty and the result of SelectListed is not needed; the
    // refresh just shows the current state again.
    SelectListed(FindNeighbour(nDirection));
    RefreshSelection();
}

} // namespace KVX
