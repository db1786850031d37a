/*
 * Draws the alignment on a map, in plan for the horizontal design and in a local view otherwise,
 * and keeps the map selection in step with the PI or segment list. The first update draws
 * everything and zooms to it; later ones only move the selection. Elements carry ids that lead to
 * a list row, and 0 marks those without one, so drawing, selecting and OnMapCommand must agree on
 * the numbering. The geometry drawn last is remembered, and while a segment is edited it sets the
 * extent to zoom to.
 */
#include "KVE_MapView.hpp"

#include "GUI_Application.hpp"
#include "GUI_Config.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVE_PIList.hpp"
#include "KVE_SegmentList.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

constexpr GUI::ColourC COLOUR_BACKGROUND = GUI::COLOUR_GREY;
constexpr GUI::ColourC COLOUR_EDITED = GUI::COLOUR_RED;

} // namespace

MapViewDialogC::MapViewDialogC(bool bNoConfigKey, MapViewControllerC& oOwner, KVEditorModelC& oModel) : m_oOwner(oOwner)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    SetDatabase(oJob);
    MakeLayer<QAF::GraphicsLayerC>(LID_Graphics).SetSelectable(true);
    MakeLayer<QAF::TrackLayerC>(LID_Track);
    // There is CAD data to show only when a job is open.
    if (oJob.IsOpen())
        MakeLayer<QAF::CadLayerC>(LID_CAD, oJob).SetSelectable(false);
    // A profile is drawn over distance and height, where the plan coordinates of CAD data have no
    // place.
    if (oModel.m_eDesignState != KVEditorModelC::DES_Horizontal) {
        SetViewMode(VM_Local);
        ShowLayer(LID_CAD, false);
    }
    if (bNoConfigKey)
        MaskKey(FK_ShiftF1);
}

// With nothing drawn the extent stays empty, and the view is left as it is.
void MapViewDialogC::FitView()
{
    GMP::ExtentC oExtent;
    m_oOwner.FitMapExtent(oExtent);
    if (!oExtent.IsEmpty())
        FitTo(oExtent);
}

MapViewControllerC::MapViewControllerC(KVEditorModelC& oModel)
{
    SetModel(&oModel);
}

KVEditorModelC* MapViewControllerC::GetKVEModel() const
{
    auto* poModel = GetModelAs<KVEditorModelC>();
    VERIFY(0 != poModel);
    return poModel;
}

void MapViewControllerC::OnActivate()
{
    if (MapViewDialogC* poMap = GetMapDialog())
        m_oMapObserver.Attach(poMap->GetMapSubject());
}

// Does the full drawing only while m_bFirstDraw is set and clears it, so that later calls do not
// draw or zoom again.
void MapViewControllerC::UpdateMap()
{
    if (m_bFirstDraw) {
        m_bFirstDraw = false;
        // Dropped before drawing, so that FitMapExtent cannot zoom to a segment from an earlier
        // drawing.
        m_pLastGeometry = nullptr;
        DrawAlignment();
        SelectPIOnMap();
        SelectSegmentOnMap();
        ZoomToAlignment(false);
        return;
    }
    // The segment selection has its turn only if there is no PI list or the PI could not be
    // selected.
    if (!SelectPIOnMap())
        SelectSegmentOnMap();
}

void MapViewControllerC::ZoomToAlignment(bool /*bRefresh*/)
{
    MapViewDialogC* poMap = GetMapDialog();
    if (!VERIFY(0 != poMap))
        return;
    GMP::ExtentC oExtent;
    FitMapExtent(oExtent);
    if (oExtent.IsEmpty())
        return;
    // A straight along an axis still gets a square to show it in.
    const double dWidth = oExtent.oMax.dX - oExtent.oMin.dX;
    const double dHeight = oExtent.oMax.dY - oExtent.oMin.dY;
    // A single point has no size to scale to, so the view stays.
    if (dWidth == 0.0 && dHeight == 0.0)
        return;
    const double dSide = std::max(dWidth, dHeight);
    // A straight from X 0 to 100 at Y 0 has no height, so it gets a square of side 100 about its
    // middle, with Y from -50 to 50.
    if (dWidth == 0.0 || dHeight == 0.0) {
        const double dX = (oExtent.oMin.dX + oExtent.oMax.dX) / 2;
        const double dY = (oExtent.oMin.dY + oExtent.oMax.dY) / 2;
        oExtent.oMin = {dX - dSide / 2, dY - dSide / 2};
        oExtent.oMax = {dX + dSide / 2, dY + dSide / 2};
    }
    // The margin is a share of the width and goes on the left and right: a width of 100 becomes
    // 120, or 140 while a segment is edited.
    const double dMargin = (GetKVEModel()->m_pSegmentCopy ? 0.2 : 0.1) * (oExtent.oMax.dX - oExtent.oMin.dX);
    oExtent.oMin.dX -= dMargin;
    oExtent.oMax.dX += dMargin;
    poMap->FitTo(oExtent);
}

// Adds to the extent passed in and leaves it alone when there is no graphics layer, so callers
// hand over an empty one and test it afterwards.
void MapViewControllerC::FitMapExtent(GMP::ExtentC& oExtent)
{
    MapViewDialogC* poMap = GetMapDialog();
    if (!VERIFY(poMap) || poMap->GetGraphicsLayer() == nullptr)
        return;
    const GMP::SegmentPtrC& spCopy = GetKVEModel()->m_pSegmentCopy;
    // During editing the last geometry is the edited segment, because DrawAlignment draws that at
    // the end.
    if (spCopy && !spCopy->IsEmpty() && m_pLastGeometry) {
        oExtent.Add(m_pLastGeometry->GetExtent());
        return;
    }
    oExtent.Add(poMap->GetGraphicsLayer()->GetExtent());
}

void MapViewControllerC::DrawSegment(int nId, const GMP::SegmentC* pSegment, const GUI::ColourC& oColour,
                                     int nLineWidth, std::uint32_t ulLinePattern)
{
    if (!VERIFY(0 != pSegment))
        return;
    MapViewDialogC* poMap = GetMapDialog();
    QAF::GraphicsLayerC* poGraphics = poMap ? poMap->GetGraphicsLayer() : nullptr;
    if (poGraphics == nullptr || pSegment->IsEmpty())
        return;
    // The layer gets a clone, as the source may change or vanish while it is shown; DrawPIList
    // passes a line that lives for one pass of its loop.
    m_pLastGeometry = pSegment->Clone();
    VERIFY(poGraphics->AddCurve(nId, QAF::MC_Fix, m_pLastGeometry,
                                {.ulPattern = ulLinePattern, .oColour = oColour, .nWidth = nLineWidth}));
}

void MapViewControllerC::DrawAlignment()
{
    KVEditorModelC* poModel = GetKVEModel();
    MapViewDialogC* poMap = GetMapDialog();
    if (!VERIFY(0 != poMap) || poModel == nullptr)
        return;
    QAF::GraphicsLayerC* poGraphics = poMap->GetGraphicsLayer();
    if (!VERIFY(0 != poGraphics))
        return;
    poGraphics->SetVisible(true);
    // While a segment is being edited the selection must not move to another, so the drawing
    // cannot be picked.
    poGraphics->SetSelectable(!poModel->m_pSegmentCopy);
    poGraphics->Clear();
    const bool bHorizontal = poModel->m_eDesignState == KVEditorModelC::DES_Horizontal;
    poMap->SetViewMode(bHorizontal ? QAF::MapDialogC::VM_Plan : QAF::MapDialogC::VM_Local);
    poMap->ShowLayer(MapViewDialogC::LID_CAD, bHorizontal);
    // The working copy goes before the stored alignment, so that the map shows changes not yet
    // taken over.
    const QPX::QpxReference2DC* poAlignment =
        poModel->m_pAlignmentCopy ? poModel->m_pAlignmentCopy.get() : poModel->GetCurrentAlignment();
    if (poAlignment == nullptr)
        return;
    const bool bEditing = static_cast<bool>(poModel->m_pSegmentCopy);
    for (std::uint16_t usIndex = 0; usIndex < poAlignment->GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC* poSegment = poAlignment->GetSegment(usIndex);
        // Segments are numbered from 1 to match the rows of the segment list; without that list
        // they get 0 and lead to no row.
        DrawSegment(poModel->m_poSegmentListIter ? usIndex + 1 : 0, poSegment,
                    bEditing ? COLOUR_BACKGROUND : GUI::COLOUR_BLACK, 2, GUI::PATTERN_SOLID);
        // Segments join, so only the first needs a ring at its start: three segments give four
        // rings.
        if (usIndex == 0)
            VERIFY(poGraphics->AddPoint(0, QAF::MC_Fix, poSegment->GetFromPoint(), {RSC::PIC_Ring}));
        VERIFY(poGraphics->AddPoint(0, QAF::MC_Fix, poSegment->GetToPoint(), {RSC::PIC_Ring}));
    }
    if (poModel->m_poPIListIter != nullptr)
        DrawPIList();
    // Comes last, so that the edited segment lies on top of the grey ones and remains the last
    // geometry for the zoom.
    if (bEditing)
        DrawSegment(0, poModel->m_pSegmentCopy.get(), COLOUR_EDITED, 4, GUI::PATTERN_SOLID);
}

void MapViewControllerC::DrawPIList()
{
    KVEditorModelC* poModel = GetKVEModel();
    MapViewDialogC* poMap = GetMapDialog();
    QAF::GraphicsLayerC* poGraphics = poMap ? poMap->GetGraphicsLayer() : nullptr;
    if (!VERIFY(poModel && poModel->m_poPIListIter && poGraphics))
        return;
    const bool bVertical = poModel->m_eDesignState != KVEditorModelC::DES_Horizontal;
    GMP::Point3DC oPrevious;
    for (int nRow = 0; nRow < poModel->m_poPIListIter->GetItemCount(); ++nRow) {
        // A row that is no PI is skipped but still counts, so the ids stay tied to the row
        // numbers.
        const auto* poPI = dynamic_cast<const PIRowDataC*>(poModel->m_poPIListIter->GetRowDataAt(nRow));
        if (poPI == nullptr)
            continue;
        GMP::Point3DC oPoint;
        StringC strLabel;
        if (bVertical) {
            // The profile is drawn from the start of the alignment: chainage 1250 with a start of
            // 1000 lies at X 250.
            oPoint = GMP::Point3DC(poPI->m_dChainage - poModel->m_dHzStartChainage, poPI->m_dHeight);
            strLabel = UTL::FormatValue(UTL::Q_Distance, poPI->m_dHeight) + "\n" + poPI->GetStationText();
        } else {
            oPoint = GMP::Point3DC(poPI->m_dEast, poPI->m_dNorth);
            const StringC strEast = UTL::FormatValue(UTL::Q_Distance, poPI->m_dEast);
            const StringC strNorth = UTL::FormatValue(UTL::Q_Distance, poPI->m_dNorth);
            strLabel = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast ? strNorth + "\n" + strEast
                                                                                 : strEast + "\n" + strNorth;
        }
        // The id is one above the row, because row 0 would otherwise get the id of elements that
        // lead to no row.
        VERIFY(poGraphics->AddPoint(nRow + 1, QAF::MC_Fix, oPoint, {RSC::PIC_Ring}, strLabel));
        // Joins neighbouring PIs with a dashed tangent; the first one has no predecessor to join
        // to.
        if (nRow > 0 && oPrevious.HasPlanPosition()) {
            const GMP::LineC oLine(oPrevious, oPoint);
            DrawSegment(0, &oLine, GUI::COLOUR_BLACK, 1, GUI::PATTERN_DASHED);
        }
        oPrevious = oPoint;
    }
}

bool MapViewControllerC::SelectPIOnMap()
{
    KVEditorModelC* poModel = GetKVEModel();
    MapViewDialogC* poMap = GetMapDialog();
    if (poModel == nullptr || poModel->m_poPIListIter == nullptr || poMap == nullptr || !poMap->GetGraphicsLayer())
        return false;
    QAF::GraphicsLayerC& oGraphics = *poMap->GetGraphicsLayer();
    oGraphics.GetSelection().Clear();
    const int nId = poModel->m_poPIListIter->GetSelectedId() + 1;
    for (int nIndex = 0; nIndex < oGraphics.GetElementCount(); ++nIndex)
        if (oGraphics.GetElement(nIndex)->GetId() == nId)
            return oGraphics.SelectElement(nIndex);
    // There is a PI list but no element for its row, which still counts as handled, so UpdateMap
    // does not go on to the segments.
    return true;
}

bool MapViewControllerC::SelectSegmentOnMap()
{
    KVEditorModelC* poModel = GetKVEModel();
    MapViewDialogC* poMap = GetMapDialog();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr || poMap == nullptr ||
        poModel->m_poSegmentListIter->GetItemCount() < 3 || !poMap->GetGraphicsLayer())
        return false;
    QAF::GraphicsLayerC& oGraphics = *poMap->GetGraphicsLayer();
    oGraphics.GetSelection().Clear();
    // Unlike the PIs, segments are drawn with the row number itself as id, so nothing is added
    // here.
    const int nId = poModel->m_poSegmentListIter->GetSelectedId();
    for (int nIndex = 0; nIndex < oGraphics.GetElementCount(); ++nIndex)
        if (oGraphics.GetElement(nIndex)->GetId() == nId)
            return oGraphics.SelectElement(nIndex);
    return true;
}

// Carries a selection on the map over to the list, reversing the numbering used for drawing: id 3
// is row 2 of the PI list but row 3 of the segment list. While a segment is edited it does
// nothing.
void MapViewControllerC::OnMapCommand(int nCode, int /*nValue*/)
{
    if (nCode != QAF::MapDialogC::ME_Selected)
        return;
    KVEditorModelC* poModel = GetKVEModel();
    MapViewDialogC* poMap = GetMapDialog();
    if (poModel == nullptr || poMap == nullptr || poModel->m_pSegmentCopy || !poMap->GetGraphicsLayer())
        return;
    const QAF::MapItemPtrC poItem =
        poMap->GetGraphicsLayer()->GetSelection().GetItemCount() > 0 ? poMap->GetSelectedItem() : QAF::MapItemPtrC();
    // Rings at segment ends and tangents have id 0 and belong to no row.
    if (!poItem || poItem->GetId() <= 0)
        return;
    const int nId = static_cast<int>(poItem->GetId());
    if (poModel->m_poPIListIter != nullptr)
        VERIFY(poModel->m_poPIListIter->SetSelectedId(nId - 1));
    else if (poModel->m_poSegmentListIter != nullptr)
        VERIFY(poModel->m_poSegmentListIter->SetSelectedId(nId));
}

} // namespace KVE
