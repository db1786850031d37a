/*
 * Shows the current chainage as a plot with an input for the chainage and a choice of line, and
 * takes picks from the plot itself. A new chainage goes into the shared model and then through the
 * owner, whose UpdateView refreshes the other tabs and calls back into this one. A new line goes
 * into the same model, but just the map is redrawn from here. Entries that are not accepted leave
 * the model alone.
 */
#include "ViewEdit/KVX_ViewDataMap.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_Routines.hpp"
#include "Map/KVX_DbLineLayer.hpp"
#include "ODM_Application.hpp"
#include "ViewEdit/KVX_ViewData.hpp"
#include "ViewEdit/KVX_ViewDataDialogs.hpp"

namespace KVX {
namespace {

constexpr int DLG_ViewDataMap = 3;
constexpr int ID_LINE = 1;
constexpr int ID_CHAINAGE = 2;

} // namespace

ViewDataMapControllerC::ViewDataMapControllerC(ViewDataTabbedControllerC& oOwner)
    : RoadBaseMapControllerC(DLG_ViewDataMap, oOwner.GetView().GetData().GetJob()), m_oOwner(oOwner),
      m_oView(oOwner.GetView())
{
    SetModel(&m_oView);
    SetCrossSectionCollection(&m_oView.GetCrossSectionCollection());
    // For rail the plot starts with all stringlines shown, for other configurations without that
    // setting.
    SetShowAllStringlines(ActiveConfig().GetConfigId() == ODM::DbApplicationC::AT_Rail);
    GetLineLayer(SD_RoadJob)->SetSelectable(true);
}

void ViewDataMapControllerC::CreateInfoCtrls()
{
    const KSN::ChainageInfoC oInfo = m_oView.GetData().GetChainageInfo();
    GetMap()
        .AddLine(ID_CHAINAGE, IC_Chainage, P_KVX_VD_CHAINAGE)
        .Range(oInfo.oMinimum.GetDbl(), oInfo.oMaximum.GetDbl())
        .OnChange([this] { OnChainageEntered(); });
    GetMap().AddChoice(ID_LINE, P_KVX_VD_LINE_NAME_TOK).OnChange([this] {
        m_oView.SetSelectedStringline(GetMap().GetLine(ID_LINE)->GetSelectedId());
        UpdateView(true);
    });
}

void ViewDataMapControllerC::UpdateInfoCtrls()
{
    GetMap().GetLine(ID_CHAINAGE)->SetValue(GetChainage().GetDbl());
    FillLineChoice(*GetMap().GetLine(ID_LINE), m_oView);
}

void ViewDataMapControllerC::UpdatePlotView()
{
    // The normal at the current chainage is updated for the plan alone, and before the base class
    // updates the plot that shows it.
    if (GetPlotViewType() == PV_Plan)
        UpdateDesignNormalTrackObject(GetChainage());
    RoadBaseMapControllerC::UpdatePlotView();
}

void ViewDataMapControllerC::UpdateView(bool bCentre)
{
    // The owner calls this from its constructor and also while another tab is open, when the map
    // may not be running and has nothing to redraw.
    if (!IsRunning())
        return;
    UpdatePlotView();
    UpdateInfoCtrls();
    // A view that holds the whole design is not moved off it.
    if (bCentre && !GetMap().IsInView(GetCentrePoint()))
        CentreView();
}

// In the cross section the centre is the selected line's node. A node without a height has no
// place there, so an empty point is returned.
GMP::Point3DC ViewDataMapControllerC::GetCentrePoint() const
{
    if (GetPlotViewType() != PV_CrossSection)
        return RoadBaseMapControllerC::GetCentrePoint();
    const CrossSectionNodePtrC spNode = m_oView.GetSelectedNode();
    return IsNodeUsable(spNode.get(), true) ? spNode->GetPoint() : GMP::Point3DC();
}

void ViewDataMapControllerC::OnChainageEntered()
{
    // Starting from the current chainage and replacing just its number keeps whatever else the
    // object carries.
    ChainageC oChainage = GetChainage();
    oChainage.SetDbl(GetMap().GetLine(ID_CHAINAGE)->GetValue());
    if (CheckChainageScope(oChainage) && oChainage.IsValid())
        OnScopeSelected(oChainage);
    else
        UpdateInfoCtrls();
}

void ViewDataMapControllerC::OnScopeSelected(const ChainageC& oChainage)
{
    m_oView.SetChainage(oChainage);
    m_oOwner.UpdateView(false);
}

void ViewDataMapControllerC::OnLinePicked()
{
    QAF::MapItemCollectionC& oPicked = GetLineLayer(SD_RoadJob)->GetSelection();
    const QAF::MapItemPtrC spItem = GetMap().GetSelectedItem();
    // In a tunnel the centreline is selected whichever line was picked.
    if (ActiveConfig().GetConfigId() == ODM::DbApplicationC::AT_Tunnel)
        m_oView.SetSelectedStringline(GetLayer()->GetCentrelineId().GetUniqueId());
    else if (spItem)
        m_oView.SetSelectedStringline(spItem->GetId());
    // The picked item has been used by now; clearing it keeps the map from holding a selection of
    // its own beside the model's.
    oPicked.Clear();
    UpdateView(false);
}

void ViewDataMapControllerC::OnMapEvent(int nEvent, int nValue)
{
    // A tap in the section is looked up among the cross section's nodes; a miss, or a line the
    // model does not accept, changes nothing. Other events matter only if they report a selected
    // line.
    if (const std::optional<GMP::Point3DC> oTap = GetSectionTap(nEvent, nValue)) {
        const KSN::NodePtrC spNode = m_oView.GetCrossSection()->HitNode(*oTap);
        if (spNode && m_oView.SetSelectedStringline(spNode->GetUniqueId()))
            UpdateView(true);
    } else if (nEvent == QAF::MapDialogC::ME_Selected && nValue == QAF::LayerC::LK_Lines) {
        OnLinePicked();
    }
}

void ViewDataMapControllerC::OnConfigModelEvent(int nEvent, int /*nValue*/)
{
    if (nEvent != EV_AllLayers)
        return;
    // The setting affects which layers are cut, so the cut has to be repeated before the view is
    // drawn again.
    m_oView.IntersectLayer();
    UpdateView(true);
}

} // namespace KVX
