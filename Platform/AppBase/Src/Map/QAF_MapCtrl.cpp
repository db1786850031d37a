#include "Map/QAF_MapCtrl.hpp"

#include "GUI_FrontEnd.hpp"
#include "Map/QAF_MapPainter.hpp"
#include "QAF_MapTexts.hpp"
#include "UTL_Format.hpp"

#include <algorithm>

namespace QAF {

namespace {

/// The height of the status line in which the window shows a page's information, over the map's foot.
constexpr double INFO_LINE_HEIGHT = 30.0;

/// Terrain lies under everything and the measured position on top, in whatever order they were added.
int GetDepth(const LayerC* poLayer)
{
    return poLayer->GetKind() == LayerC::LK_Dtm ? -1 : poLayer->GetKind() == LayerC::LK_Track ? 1 : 0;
}

const char* GetKindName(const MapObjectC& oObject)
{
    return oObject.IsPoint() ? "point" : oObject.poShape->IsArea() || oObject.poShape->IsTerrain() ? "area" : "line";
}

} // namespace

MapDialogC::CtrlC::CtrlC(MapDialogC& oMap) : DrawCtrlC(1.0, 1.0, GUI::ScreenControlC::CP_Fill), m_oMap(oMap)
{
    SetLabel(TT_MAP_TOK);
}

std::vector<LayerC*> MapDialogC::CtrlC::GetDrawnLayers() const
{
    std::vector<LayerC*> apoLayers = m_oMap.GetLayers();
    std::erase_if(apoLayers, [](const LayerC* poLayer) { return !poLayer->IsVisible(); });
    std::ranges::stable_sort(apoLayers, {}, GetDepth);
    return apoLayers;
}

void MapDialogC::CtrlC::Describe(GUI::ScreenControlC& oCtrl)
{
    const GUI::RectC oCanvas = m_oMap.GetView().GetCanvas();
    SetSize(oCanvas.dWidth, oCanvas.dHeight);
    DrawCtrlC::Describe(oCtrl);
    oCtrl.oDrawing.bMap = true;
    oCtrl.oDrawing.oTools = m_oMap.m_oToolbar.Describe();
    oCtrl.oDrawing.fnFetchItems = [this] { return ListItems(); };
}

void MapDialogC::CtrlC::Draw(GUI::CanvasC& oCanvas)
{
    MapPainterC oPainter(oCanvas, m_oMap.GetSizedView().oView, m_oMap.m_oSettings);
    // The information line of the map's page lies over its foot.
    if (!m_oMap.GetInfoText().IsEmpty())
        oPainter.SetFootRoom(INFO_LINE_HEIGHT);
    for (LayerC* poLayer : GetDrawnLayers())
        poLayer->Draw(oPainter);
    oPainter.Finish(m_oMap.GetViewMode() == VM_Plan);
    m_nPoints = oPainter.GetPointCount();
    m_nLines = oPainter.GetLineCount();
    m_astrSelected = oPainter.GetSelectedNames();
}

StringC MapDialogC::CtrlC::DescribeSelection() const
{
    constexpr std::size_t MAX_NAMED = 6;
    return m_astrSelected.size() > MAX_NAMED ? UTL::Format(MapTexts::V_SELECTED_COUNT, m_astrSelected.size())
                                             : UTL::Join(m_astrSelected, ", ");
}

std::vector<GUI::ScreenValueC> MapDialogC::CtrlC::DescribeValues()
{
    const MapViewC& oView = m_oMap.GetSizedView().oView;
    const auto Distance = [](double dMetres) { return UTL::FormatValue(UTL::Q_Distance, dMetres).Utf8(); };
    const std::string strUnit = UTL::GetUnitText(UTL::Q_Distance).Utf8();
    std::vector<GUI::ScreenValueC> aoValues{
        {MapTexts::P_VIEW.GetWording(),
         (m_oMap.GetViewMode() == VM_Plan ? MapTexts::V_PLAN : MapTexts::V_SECTION).GetWording()},
        {MapTexts::P_CENTRE.GetWording(), Distance(oView.GetCentre().dX) + " " + Distance(oView.GetCentre().dY),
         strUnit},
        {MapTexts::P_WIDTH.GetWording(), Distance(oView.GetCanvas().dWidth / std::fabs(oView.GetScaleX())), strUnit},
    };
    // As the scale bar says it: only where the view stretches its up direction.
    if (const double dStretch = oView.GetScaleY() / std::fabs(oView.GetScaleX()); std::fabs(dStretch - 1.0) > 0.01)
        aoValues.push_back({MapTexts::P_STRETCHED.GetWording(), UTL::Format("%.3g", dStretch).Utf8()});
    aoValues.push_back({MapTexts::P_POINTS.GetWording(), std::to_string(m_nPoints)});
    aoValues.push_back({MapTexts::P_LINES.GetWording(), std::to_string(m_nLines)});
    aoValues.push_back({MapTexts::P_SELECTED.GetWording(), DescribeSelection().Utf8()});
    return aoValues;
}

std::vector<GUI::ScreenMapItemC> MapDialogC::CtrlC::ListItems() const
{
    std::vector<GUI::ScreenMapItemC> aoItems;
    for (LayerC* poLayer : GetDrawnLayers()) {
        const std::string strLayer = std::to_string(poLayer->GetId());
        poLayer->VisitAll([&](const MapObjectC& oObject) {
            const GMP::CoordC oPlace = oObject.GetMiddle();
            aoItems.push_back(
                {strLayer, GetKindName(oObject), oObject.pstrName->Utf8(), oPlace.dX, oPlace.dY, oObject.bSelected});
        });
    }
    return aoItems;
}

bool MapDialogC::CtrlC::PickItem(int nIndex)
{
    for (LayerC* poLayer : GetDrawnLayers()) {
        std::optional<std::pair<MapIdT, GMP::CoordC>> oFound;
        poLayer->VisitAll([&](const MapObjectC& oObject) {
            if (nIndex-- == 0)
                oFound.emplace(oObject.lKey, oObject.GetMiddle());
        });
        if (!oFound)
            continue;
        if (poLayer->IsSelectable()) {
            m_oMap.m_oTap = GMP::Point3DC(oFound->second.dX, oFound->second.dY);
            m_oMap.Pick(*poLayer, oFound->first);
        } else {
            m_oMap.Tap(oFound->second);
        }
        return true;
    }
    return false;
}

bool MapDialogC::CtrlC::HandleInput(const GUI::InputC& oInput)
{
    switch (oInput.eKind) {
    case GUI::InputC::IK_Tap: m_oMap.Tap(m_oMap.GetView().ToMap(oInput.oPixel)); return true;
    case GUI::InputC::IK_TapMap: m_oMap.Tap({oInput.oPixel.dX, oInput.oPixel.dY}); return true;
    case GUI::InputC::IK_PickItem: return PickItem(oInput.nIndex);
    case GUI::InputC::IK_Pan: m_oMap.ChooseView().Pan(oInput.oPixel); return true;
    case GUI::InputC::IK_Zoom: m_oMap.ChooseView().Zoom(oInput.dFactor, oInput.oPixel); return true;
    case GUI::InputC::IK_Tool: return m_oMap.m_oToolbar.Trigger(static_cast<MapButtonT>(oInput.nIndex));
    case GUI::InputC::IK_ContextMenu: m_oMap.m_oMenu.Open(); return m_oMap.m_oMenu.HasCommands();
    default: return false;
    }
}

} // namespace QAF
