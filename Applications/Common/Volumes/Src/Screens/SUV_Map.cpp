/*
 * Shows a surface on the map in one of two roles, told apart by m_poList. Without a list it
 * displays a result: triangle sides, boundary and points, drawn once and fitted to the view. With
 * a list it edits that list's points: a selection on the map moves the list, and F4 and F5 act on
 * its current point. Rebuild is the common path that refills the layers made by CreateLayers, so
 * those must exist first.
 */
#include "Screens/SUV_Map.hpp"

#include "GMP_Line.hpp"
#include "GUI_Message.hpp"
#include "QAF_Texts.hpp"
#include "SUV_Texts.hpp"

namespace SUV {

namespace {

constexpr GUI::CurveDrawingInfoC TRIANGLE_SIDE{.nWidth = 1};
constexpr GUI::CurveDrawingInfoC BOUNDARY_SIDE{.nWidth = 2};

template <class PointsT>
std::vector<ODM::UniqueIdT> GetIds(const PointsT& apoPoints)
{
    std::vector<ODM::UniqueIdT> anIds;
    for (const auto& poPoint : apoPoints)
        anIds.push_back(poPoint->GetPointUniqueId());
    return anIds;
}

} // namespace

SuvMapDialogC::SuvMapDialogC(SurVolModelC& oModel, UTL::RefPtrC<PointListIteratorC> poList)
    : ModelUserC(oModel), m_poList(std::move(poList))
{
    SetDatabase(GetSurfaces().GetJob());
    AddStockCommands({QAF::CMD_TURN_TO_POINT, QAF::CMD_TURN_TO_HERE});
    RemoveKey(FK_ShiftF4);
    m_oMapObserver.Attach(GetMapSubject());
}

void SuvMapDialogC::CreateLayers()
{
    const ODM::DbDatabaseC oJob = GetDatabase();
    MakeLayer<QAF::DbPointLayerC>(LID_DbPoint, oJob).SetSymbol(RSC::PIC_Dot);
    MakeLayer<QAF::DbLineLayerC>(LID_DbLine, oJob);
    MakeLayer<QAF::DbAreaLayerC>(LID_DbArea, oJob);
    // This loop has to run before the surface's own layers are made, since it must reach only the
    // job's background. The job counts towards the fit only while the surface has no points.
    for (QAF::LayerC* poBackground : GetLayers())
        poBackground->SetCountsForFit(GetSurface().GetNoTotalPoints() == 0);
    MakeLayer<QAF::GraphicsLayerC>(LID_Lines);
    MakeLayer<QAF::DbPointLayerC>(LID_SurfacePoints, oJob).SetSymbol(RSC::PIC_MeasuredPoint);
    if (m_poList && m_poList->IsBoundaryOnly())
        MakeLayer<QAF::DbPointLayerC>(LID_BoundaryPoints, oJob).SetSymbol(RSC::PIC_Ring);
    for (QAF::LayerC* poLayer : GetLayers())
        poLayer->SetSelectable(m_poList && poLayer == &GetListLayer());
}

QAF::DbPointLayerC& SuvMapDialogC::GetListLayer() const
{
    // The last point layer is the boundary layer if CreateLayers made one, otherwise the surface
    // points. A further point layer made after these would take over selection.
    return *GetLayers<QAF::DbPointLayerC>().back();
}

void SuvMapDialogC::OnShow()
{
    // A result does not change while it is on show.
    if (!m_poList && GetLayer<QAF::GraphicsLayerC>(LID_Lines)->GetElementCount() > 0)
        return;
    // With a list, the surface may have changed since the last show, so everything is refilled.
    // FitView comes after this because it measures the extent of the lines drawn here.
    Rebuild();
    if (!m_poList)
        FitView();
}

void SuvMapDialogC::FitView()
{
    if (!FitTo(GetLayer(LID_Lines)->GetExtent()))
        MapDialogC::FitView();
}

void SuvMapDialogC::Rebuild()
{
    const GUI::BusyGuardC oBusy;
    GetLayer<QAF::DbPointLayerC>(LID_SurfacePoints)->SetFilter(GetIds(GetSurface().GetPoints()));
    if (auto* poLayer = GetLayer<QAF::DbPointLayerC>(LID_BoundaryPoints))
        poLayer->SetFilter(GetIds(GetSurface().GetBoundary().GetPoints()));
    DrawLines();
    // SelectOnly reports whether the list's point could be selected on the map, and the keys
    // appear only if it was.
    if (m_poList)
        SetPointKeys(GetListLayer().SelectOnly(m_poList->GetPointId()));
}

void SuvMapDialogC::DrawLines()
{
    QAF::GraphicsLayerC& oLayer = *GetLayer<QAF::GraphicsLayerC>(LID_Lines);
    const auto AddLine = [&](const TRI::NodeC& oFrom, const TRI::NodeC& oTo, const GUI::CurveDrawingInfoC& oStyle) {
        oLayer.AddCurve(0, MC_Fix, GMP::LineC({oFrom.GetX(), oFrom.GetY()}, {oTo.GetX(), oTo.GetY()}), oStyle);
    };
    oLayer.Clear();
    if (!m_poList) {
        for (const TRI::LineC& oEdge : GetEngine().GetTriangulation().GetAllEdges())
            AddLine(oEdge.GetN1(), oEdge.GetN2(), TRIANGLE_SIDE);
    }
    const BoundaryC::PointsT apoRing = GetSurface().GetBoundary().GetUsablePoints();
    // The modulo closes the ring: with 4 points the sides are 0-1, 1-2, 2-3 and 3-0. An empty ring
    // never enters the loop.
    for (std::size_t nPoint = 0; nPoint < apoRing.size(); ++nPoint)
        AddLine(apoRing[nPoint]->ToNode(), apoRing[(nPoint + 1) % apoRing.size()]->ToNode(), BOUNDARY_SIDE);
}

void SuvMapDialogC::OnMapEvent(int nEvent, int nValue)
{
    // The list moves only when a point was selected. Any other event, or a point the list does not
    // hold, takes the keys away.
    if (m_poList)
        SetPointKeys(nEvent == ME_Selected && nValue == QAF::LayerC::LK_Points &&
                     m_poList->Select(GetListLayer().GetSelectedPoint().GetUniqueId()));
}

void SuvMapDialogC::SetPointKeys(bool bSelected)
{
    const auto SetPointKey = [this](int nPosition, const UTL::TextC& oLabel, void (PointListIteratorC::*fnAction)()) {
        SetKey(nPosition, oLabel, [this, fnAction] {
            (m_poList.get()->*fnAction)();
            Rebuild();
        });
    };
    RemoveKey(FK_F4);
    RemoveKey(FK_F5);
    // A boundary list gets no F4; there the change of use is an answer to the removal question
    // instead.
    if (bSelected && !m_poList->IsBoundaryOnly())
        SetPointKey(FK_F4, K_SWITCH_USE, &PointListIteratorC::SwitchUse);
    if (bSelected)
        SetPointKey(FK_F5, QAF::K_REMOV_TOK, &PointListIteratorC::AskAndRemove);
}

} // namespace SUV
