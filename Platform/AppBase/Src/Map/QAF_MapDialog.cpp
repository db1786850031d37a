#include "Map/QAF_MapDialog.hpp"

#include "GUI_Config.hpp"
#include "GUI_FrontEnd.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapCommands.hpp"
#include "Map/QAF_MapCtrl.hpp"
#include "Map/QAF_MapPainter.hpp"
#include "QAF_MapTexts.hpp"
#include "SDI_Conversion.hpp"

#include <algorithm>

namespace QAF {

namespace {

// All in pixels.
constexpr double FIT_MARGIN = 38.0;
constexpr double MIN_HEIGHT = 120.0;
constexpr double STRIP_HEIGHT = 54.0;
constexpr double TABS_HEIGHT = 40.0;
constexpr double STATUS_HEIGHT = 30.0;
/// How far a finger may miss.
constexpr double PICK_RADIUS = 22.0;
/// A point wins against a line that is up to this much nearer, or points on lines could not be picked.
constexpr double POINT_ADVANTAGE = 10.0;

constexpr double ZOOM_STEP = 2.0;

} // namespace

MapDialogC::MapDialogC(SelectionModeT eSelectionMode) : m_eSelectionMode(eSelectionMode)
{
    SetHelpId(HELP_MAP);
    Add<CtrlC>(GUI::NO_ID, *this);
    SetKey(FK_ShiftF2, MapTexts::K_SETTINGS, MapSettingsC::Edit);
    SetKey(FK_ShiftF4, MapTexts::K_FIT, [this] { m_oToolbar.Trigger(MTB_Fit); });
    SetUpToolbar();
    m_oSettingsObserver.Attach(MapSettingsC::GetSubject());
    m_oSettingsObserver.Attach(GUI::ConfigC::GetSubject());
}

MapDialogC::~MapDialogC() = default;

void MapDialogC::SetUpToolbar()
{
    const auto Zoom = [this](double dFactor) {
        return MakeCommand([this, dFactor] { ChooseView().Zoom(dFactor, GetView().GetCanvas().GetCentre()); });
    };
    m_oToolbar.SetDefaultCommand(MTB_Fit, MakeCommand([this] { FitView(); }));
    m_oToolbar.SetDefaultCommand(MTB_ZoomIn, Zoom(ZOOM_STEP));
    m_oToolbar.SetDefaultCommand(MTB_ZoomOut, Zoom(1.0 / ZOOM_STEP));
    m_oToolbar.SetDefaultCommand(MTB_Centre, MakeCommand([this] { CentreOn(FindCentreTarget()); }));
    if (m_eSelectionMode == MS_Multiple)
        m_oToolbar.SetDefaultCommand(MTB_SelectAll, MakeCommand([this] { SelectAllInView(); }));
}

GMP::Point3DC MapDialogC::FindCentreTarget() const
{
    for (const TrackLayerC* poLayer : GetLayers<TrackLayerC>()) {
        const auto spTarget = GMP::DynamicCast<GMP::Point3DC>(poLayer->GetTrackingObject(TrackLayerC::TRACK_Target));
        if (poLayer->IsVisible() && spTarget && spTarget->HasPlanPosition())
            return *spTarget;
    }
    const MapItemPtrC spItem = GetSelectedItem();
    return spItem ? GMP::Point3DC(MapShapeC(spItem->GetGeometry()).GetMiddle()) : m_oTap;
}

void MapDialogC::OnSettingsChanged()
{
    const MapSettingsC oOld = std::exchange(m_oSettings, MapSettingsC::Load());
    m_oToolbar.GetSubject().Notify(MTB_Fit);
    if (oOld.bAllLayers != m_oSettings.bAllLayers)
        OnLayerSettingChanged();
}

ODM::DbDatabaseC MapDialogC::GetDatabase() const
{
    return m_oJob.IsOpen() ? m_oJob : GetDataJob();
}

bool MapDialogC::AdoptLayer(std::unique_ptr<LayerC> poLayer)
{
    if (!poLayer || FindLayer(poLayer->GetId()))
        return false;
    m_apoLayers.push_back(std::move(poLayer));
    return true;
}

bool MapDialogC::RemoveLayer(int nId)
{
    return std::erase_if(m_apoLayers, [nId](const auto& poLayer) { return poLayer->GetId() == nId; }) != 0;
}

LayerC* MapDialogC::FindLayer(int nId) const
{
    const auto itLayer = std::ranges::find(m_apoLayers, nId, &LayerC::GetId);
    return itLayer == m_apoLayers.end() ? nullptr : itLayer->get();
}

void MapDialogC::ShowLayer(int nId, bool bVisible)
{
    if (LayerC* poLayer = FindLayer(nId))
        poLayer->SetVisible(bVisible);
}

std::vector<LayerC*> MapDialogC::GetPickableLayers() const
{
    std::vector<LayerC*> apoLayers = GetLayers();
    std::erase_if(apoLayers, [](const LayerC* poLayer) { return !poLayer->IsVisible() || !poLayer->IsSelectable(); });
    std::ranges::reverse(apoLayers);
    return apoLayers;
}

MapItemPtrC MapDialogC::GetSelectedItem() const
{
    for (const LayerC* poLayer : GetPickableLayers()) {
        if (!poLayer->GetSelection().IsEmpty())
            return *std::prev(poLayer->GetSelection().end());
    }
    return nullptr;
}

void MapDialogC::ClearSelection()
{
    if (!GetSelectedItem())
        return;
    for (LayerC* poLayer : GetPickableLayers())
        poLayer->GetSelection().Clear();
    m_oMapSubject.Notify(ME_Cleared);
}

void MapDialogC::DeselectLast()
{
    for (LayerC* poLayer : GetPickableLayers()) {
        MapItemCollectionC& oSelection = poLayer->GetSelection();
        if (!oSelection.RemoveItemByIndex(oSelection.GetItemCount() - 1))
            continue;
        if (GetSelectedItem())
            m_oMapSubject.Notify(ME_Selected, poLayer->GetKind());
        else
            m_oMapSubject.Notify(ME_Cleared);
        return;
    }
}

void MapDialogC::Tap(const GMP::CoordC& oPlace)
{
    m_oTap = GMP::Point3DC(oPlace);
    const MapViewC& oView = GetView();
    const GMP::ExtentC oNear =
        oView.ToMap(GUI::PlaceBox(oView.ToPixel(oPlace), 2 * PICK_RADIUS, 2 * PICK_RADIUS, GUI::AP_Centre));

    LayerC* poHitLayer = nullptr;
    MapIdT lHitKey = 0;
    double dBest = std::numeric_limits<double>::infinity();
    for (LayerC* poLayer : GetPickableLayers()) {
        poLayer->Visit(oNear, [&](const MapObjectC& oObject) {
            const double dDistance = GetPixelDistance(oView, oObject, oPlace, oNear);
            const double dScore = dDistance - (oObject.IsPoint() ? POINT_ADVANTAGE : 0.0);
            if (dDistance <= PICK_RADIUS && dScore < dBest)
                std::tie(poHitLayer, lHitKey, dBest) = std::tuple(poLayer, oObject.lKey, dScore);
        });
    }
    if (poHitLayer)
        return Pick(*poHitLayer, lHitKey);
    ClearSelection();
    m_oMapSubject.Notify(ME_Selected, BARE_TAP);
}

void MapDialogC::Pick(LayerC& oLayer, MapIdT lKey)
{
    const MapItemPtrC spItem = oLayer.MakeItem(lKey);
    if (!spItem)
        return;
    if (m_eSelectionMode == MS_Single) {
        for (LayerC* poLayer : GetPickableLayers())
            poLayer->GetSelection().Clear();
    }
    if (!oLayer.GetSelection().RemoveItem(*spItem))
        oLayer.GetSelection().AddItem(spItem);
    m_oMapSubject.Notify(ME_Selected, oLayer.GetKind());
}

void MapDialogC::SelectAllInView()
{
    const GMP::ExtentC oBox = GetViewExtents();
    std::vector<LayerC::KindT> aeChanged;
    for (LayerC* poLayer : GetPickableLayers()) {
        std::vector<MapIdT> alKeys;
        poLayer->Visit(oBox, [&](const MapObjectC& oObject) {
            if (!oObject.bSelected)
                alKeys.push_back(oObject.lKey);
        });
        for (const MapIdT lKey : alKeys)
            poLayer->GetSelection().AddItem(poLayer->MakeItem(lKey));
        if (!alKeys.empty())
            aeChanged.push_back(poLayer->GetKind());
    }
    for (const LayerC::KindT eKind : aeChanged)
        m_oMapSubject.Notify(ME_Selected, eKind);
}

MapDialogC::ViewStateC& MapDialogC::GetSizedView()
{
    double dHeight = m_dRoom;
    for (const GUI::BaseCtrlC* poCtrl : GetCtrls()) {
        if (poCtrl->IsVisible() && poCtrl->GetRect().IsEmpty() && !dynamic_cast<const CtrlC*>(poCtrl))
            dHeight -= dynamic_cast<const GUI::MultiTextValueCtrlC*>(poCtrl) ? STRIP_HEIGHT : GUI::LINE_HEIGHT;
    }
    ViewStateC& oState = m_eViewMode == VM_Plan ? m_oPlanView : m_oLocalView;
    oState.oView.SetSize(GUI::CLIENT_WIDTH - GUI::TOOL_BAR_WIDTH, std::max(dHeight, MIN_HEIGHT));
    return oState;
}

const MapViewC& MapDialogC::GetView()
{
    ViewStateC& oState = GetSizedView();
    if (!oState.bChosen)
        oState.oView.Fit(GetContentExtent(), FIT_MARGIN, m_eViewMode == VM_Local && m_bHeightsStretched);
    return oState.oView;
}

MapViewC& MapDialogC::ChooseView()
{
    GetView();
    GetSizedView().bChosen = true;
    return GetSizedView().oView;
}

GMP::ExtentC MapDialogC::GetContentExtent() const
{
    GMP::ExtentC oExtent;
    for (const auto& poLayer : m_apoLayers) {
        if (poLayer->IsVisible() && poLayer->CountsForFit())
            oExtent.Add(poLayer->GetExtent());
    }
    return oExtent;
}

bool MapDialogC::SetViewExtents(const GMP::ExtentC& oBox)
{
    return !oBox.IsEmpty() && ChooseView().Fit(oBox, 0.0, m_eViewMode == VM_Local && m_bHeightsStretched);
}

bool MapDialogC::FitTo(const GMP::ExtentC& oBox)
{
    return !oBox.IsEmpty() && ChooseView().Fit(oBox, FIT_MARGIN, m_eViewMode == VM_Local && m_bHeightsStretched);
}

bool MapDialogC::CentreOn(const GMP::Point3DC& oPoint)
{
    return oPoint.HasPlanPosition() && ChooseView().SetCentre(oPoint.GetCoord());
}

bool MapDialogC::SetScale(double dScaleX, double dScaleY)
{
    return ChooseView().SetScale(dScaleX, dScaleY);
}

void MapDialogC::SetMirrored(bool bMirrored)
{
    MapViewC& oView = GetSizedView().oView;
    oView.SetScale(std::copysign(oView.GetScaleX(), bMirrored ? -1.0 : 1.0), oView.GetScaleY());
}

GMP::Point3DC MapDialogC::ToMapPoint(const SDI::PositionC& oPosition)
{
    const GMP::Point3DC oPoint = SDI::ToGeoPoint(oPosition);
    return oPoint.HasPlanPosition() ? oPoint : GMP::Point3DC();
}

bool MapDialogC::AddContextMenuItem(CommandPtrC spCommand, const StringC& strText, int nId)
{
    m_oMenu.Add(std::move(spCommand), strText, nId);
    m_oToolbar.SetDefaultCommand(MTB_Menu,
                                 MakeCommand([this] { m_oMenu.Open(); }, [this] { return m_oMenu.HasCommands(); }));
    return true;
}

void MapDialogC::AddStockCommands(std::initializer_list<MapCommandT> aeCommands)
{
    for (const MapCommandT eCommand : aeCommands) {
        AddContextMenuItem(MapCommandFactoryContainerC::CreateCommandObject(eCommand, SelectionInfoC(*this)),
                           MapCommandFactoryContainerC::GetText(eCommand), eCommand);
    }
}

bool MapDialogC::OnKey(const GUI::InputC& oInput)
{
    if (m_oMenu.GetOpenEntries().empty())
        return false;
    if (oInput.eKind == GUI::InputC::IK_Command)
        return m_oMenu.Run(oInput.nIndex);
    m_oMenu.Close();
    return oInput.eKind == GUI::InputC::IK_Back;
}

void MapDialogC::Describe(GUI::ScreenC& oScreen)
{
    m_dRoom = GUI::CLIENT_HEIGHT + (oScreen.oTabs.empty() ? TABS_HEIGHT : 0.0) -
              (GetInfoText().IsEmpty() ? 0.0 : STATUS_HEIGHT);
    DialogC::Describe(oScreen);
    oScreen.oContextMenu = m_oMenu.GetOpenEntries();
}

} // namespace QAF
