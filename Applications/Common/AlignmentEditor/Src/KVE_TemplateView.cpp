/*
 * Draws cross-section templates into the graphics layer of a map page, lets the user step through
 * them and scales their heights by an exaggeration factor. DrawTemplate rebuilds the whole picture
 * from the model: it resets the shared drawing state, picks one of three modes by the working
 * copies the model holds, and ends with the info text. While a mode draws, the lowest and highest
 * rise are collected, and the dashed centre line is sized from them, so it has to come after the
 * lines that are tracked. The exaggeration lives in the configuration between redraws, and
 * m_pLastGeometry carries the last remembered segment over to FitMapExtent.
 */
#include "KVE_TemplateView.hpp"

#include "GMP_Line.hpp"
#include "KVE_TemplateTexts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr GUI::ColourC COLOUR_OTHER = GUI::COLOUR_GREY;
constexpr GUI::ColourC COLOUR_SELECTED = GUI::COLOUR_RED;
constexpr GUI::ColourC COLOUR_TEMPLATE = GUI::COLOUR_BLACK;

} // namespace

TemplateViewControllerC::TemplateViewControllerC(KVEditorModelC& oModel) : MapViewControllerC(oModel) {}

void TemplateViewControllerC::OnActivate()
{
    MapViewControllerC::OnActivate();
    RequestRedraw();
}

// Factors from about 1 upwards print as a whole number and smaller ones as a fraction: 4.0 gives
// "4" and 0.25 gives "1/4". The casts cut off decimals, so 2.5 would show as "2".
StringC TemplateViewControllerC::GetExaggerationText() const
{
    if (m_dExaggeration > 0.9999)
        return UTL::Format("%d", static_cast<int>(m_dExaggeration));
    return UTL::Format("1/%d", static_cast<int>(1.0 / m_dExaggeration));
}

void TemplateViewControllerC::ShowInfo()
{
    if (MapViewDialogC* poMap = GetMapDialog())
        poMap->SetInfoText(m_strDrawnName + "    " + StringC(TPL_V_EXAGGERATION) + " " + GetExaggerationText());
}

// bFirst is shared by the calls of one redraw. The first rise sets both bounds, so the 0.0 that
// DrawTemplate stores beforehand does not count as a rise: 2.0, 1.5 and 3.0 give the range 1.5 to
// 3.0, not 0.0 to 3.0.
void TemplateViewControllerC::Track(double dRise, bool& bFirst)
{
    if (bFirst) {
        m_dMinRise = m_dMaxRise = dRise;
        bFirst = false;
    } else if (dRise < m_dMinRise) {
        m_dMinRise = dRise;
    } else if (dRise > m_dMaxRise) {
        m_dMaxRise = dRise;
    }
}

// Takes unstretched offsets and multiplies the heights alone by the exaggeration, leaving the
// horizontal offsets true to scale. With bRemember the segment also becomes m_pLastGeometry, so
// the last remembered call of a redraw decides what FitMapExtent sees while a vertex is edited.
void TemplateViewControllerC::DrawLine(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo,
                                       const GUI::ColourC& oColour, int nWidth, std::uint32_t ulPattern, bool bRemember)
{
    MapViewDialogC* poMap = GetMapDialog();
    QAF::GraphicsLayerC* poGraphics = poMap ? poMap->GetGraphicsLayer() : nullptr;
    if (!VERIFY(0 != poGraphics))
        return;
    const GMP::Point3DC oA(oFrom.GetX(), m_dExaggeration * oFrom.GetY());
    const GMP::Point3DC oB(oTo.GetX(), m_dExaggeration * oTo.GetY());
    GMP::SegmentPtrC spLine = new GMP::LineC(oA, oB);
    if (bRemember)
        m_pLastGeometry = spLine;
    VERIFY(
        poGraphics->AddCurve(0, QAF::MC_Fix, spLine, {.ulPattern = ulPattern, .oColour = oColour, .nWidth = nWidth}));
}

// Joins neighbouring vertices, so n vertices give n - 1 segments and a layer with a single vertex
// draws nothing. Without bTrack the rise range and bFirst stay untouched.
void TemplateViewControllerC::DrawLayer(const XSectLayerC& oLayer, const GUI::ColourC& oColour, int nWidth, bool bTrack,
                                        bool& bFirst)
{
    const auto& aVertices = oLayer.m_vecXSectsVertices;
    for (std::size_t ulIndex = 0; ulIndex < aVertices.size(); ++ulIndex) {
        const XSectVertexC& oVertex = aVertices[ulIndex];
        if (bTrack && (ulIndex > 0 || bFirst))
            Track(oVertex.m_dCLVOffset, bFirst);
        if (ulIndex == 0)
            continue;
        const XSectVertexC& oPrevious = aVertices[ulIndex - 1];
        DrawLine({oPrevious.m_dCLHOffset, oPrevious.m_dCLVOffset}, {oVertex.m_dCLHOffset, oVertex.m_dCLVOffset},
                 oColour, nWidth, GUI::PATTERN_SOLID, true);
    }
}

// Works on stretched heights and overshoots them at both ends by 30 % of their range, but by at
// least 0.3 so that a flat profile still gets a visible line. Rises of -1 to 1 at exaggeration 2
// become -2 to 2, the margin is 1.2 and the line runs from -3.2 to 3.2.
void TemplateViewControllerC::DrawCentreLine(bool bRemember)
{
    const double dLow = m_dExaggeration * m_dMinRise;
    const double dHigh = m_dExaggeration * m_dMaxRise;
    const double dMargin = std::max(0.3 * (dHigh - dLow), 0.3);
    // The ends are already stretched: draw them as they stand.
    const double dExaggeration = m_dExaggeration;
    m_dExaggeration = 1.0;
    DrawLine({0.0, dLow - dMargin}, {0.0, dHigh + dMargin}, COLOUR_OTHER, 1, GUI::PATTERN_DASHED, bRemember);
    // Must be put back, because later DrawLine calls of the same redraw and the text from ShowInfo
    // read this member.
    m_dExaggeration = dExaggeration;
}

// Draws the rows of the vertex list in grey and then the current segment in red, thicker and on
// top of them.
void TemplateViewControllerC::DrawLayerMode(bool& bFirst)
{
    KVEditorModelC& oModel = *GetKVEModel();
    auto* poList = dynamic_cast<VertexListIteratorC*>(oModel.m_poVertexListIter);
    if (!VERIFY(0 != poList))
        return;
    // Starts at the second row because a segment needs its predecessor. A list with one row draws
    // nothing here and leaves the range untracked.
    for (int nRow = 1; nRow < poList->GetItemCount(); ++nRow) {
        const VertexRowDataC* poA = poList->GetRowData(nRow - 1);
        const VertexRowDataC* poB = poList->GetRowData(nRow);
        if (nRow == 1)
            Track(poA->m_dCLVOffset, bFirst);
        Track(poB->m_dCLVOffset, bFirst);
        DrawLine({poA->m_dCLHOffset, poA->m_dCLVOffset}, {poB->m_dCLHOffset, poB->m_dCLVOffset}, COLOUR_OTHER, 2,
                 GUI::PATTERN_SOLID, true);
    }
    // A vertex being edited takes precedence over the selected row, so the picture shows its
    // computed values before they reach the list. The row carries the offsets of its predecessor,
    // which is why the segment can be drawn without looking up another row.
    const VertexRowDataC* poCurrent = oModel.m_pVertexCopy ? oModel.m_pVertexCopy.get() : poList->GetRowData();
    if (poCurrent != nullptr) {
        m_strDrawnName = poCurrent->m_strName;
        DrawLine({poCurrent->m_dPrevCLHOffset, poCurrent->m_dPrevCLVOffset},
                 {poCurrent->m_dCLHOffset, poCurrent->m_dCLVOffset}, COLOUR_SELECTED, 4, GUI::PATTERN_SOLID, true);
        // The loop above had no segment to track, so the range for the centre line comes from the
        // two ends of the current segment.
        if (poList->GetItemCount() < 2) {
            m_dMinRise = std::min(poCurrent->m_dPrevCLVOffset, poCurrent->m_dCLVOffset);
            m_dMaxRise = std::max(poCurrent->m_dPrevCLVOffset, poCurrent->m_dCLVOffset);
        }
    }
    // The current vertex's segment stays the one to fit the map to.
    const GMP::SegmentPtrC spKept = m_pLastGeometry;
    DrawCentreLine(false);
    m_pLastGeometry = spKept;
}

// Draws the listed layers in grey, then the centre line, then the selected layer a second time in
// red so that it lies on top.
void TemplateViewControllerC::DrawTemplateMode(bool& bFirst)
{
    auto* poList = dynamic_cast<LayerListIteratorC*>(GetKVEModel()->m_poLayerListIter);
    if (!VERIFY(0 != poList))
        return;
    for (int nRow = 0; nRow < poList->GetItemCount(); ++nRow)
        if (const LayerRowDataC* poRow = poList->GetRowData(nRow); VERIFY(poRow && poRow->m_pLayer))
            DrawLayer(*poRow->m_pLayer, COLOUR_OTHER, 2, true, bFirst);
    DrawCentreLine(true);
    if (const LayerRowDataC* poRow = poList->GetRowData(); poRow != nullptr && poRow->m_pLayer != nullptr) {
        m_strDrawnName = poRow->m_strName;
        // DrawLayer wants a reference even when it does not track. The selected layer was already
        // counted in the loop above.
        bool bNoTrack = false;
        DrawLayer(*poRow->m_pLayer, COLOUR_SELECTED, 4, false, bNoTrack);
    }
}

// Draws the layers of the selected template and nothing of the other rows. With no template
// selected the range stays at zero, so just a centre line from -0.3 to 0.3 appears and the name
// stays empty.
void TemplateViewControllerC::DrawCatalogueMode(bool& bFirst)
{
    auto* poList = dynamic_cast<TemplateListIteratorC*>(GetKVEModel()->m_poTemplateListIter);
    if (!VERIFY(0 != poList))
        return;
    if (const TemplateRowDataC* poRow = poList->GetRowData(); poRow != nullptr && poRow->m_pTemplate) {
        m_strDrawnName = poRow->m_strName;
        for (const XSectLayerC& oLayer : poRow->m_pTemplate->m_vecLayers)
            DrawLayer(oLayer, COLOUR_TEMPLATE, 2, true, bFirst);
    }
    DrawCentreLine(true);
}

// Redraws from scratch and keeps nothing of the previous picture, so it can be called after a
// change of selection, scale or working copy. It does not move the view; RefreshMap does that
// afterwards.
void TemplateViewControllerC::DrawTemplate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    MapViewDialogC* poMap = GetMapDialog();
    if (!VERIFY(0 != poMap))
        return;
    QAF::GraphicsLayerC* poGraphics = poMap->GetGraphicsLayer();
    if (!VERIFY(0 != poGraphics))
        return;
    poGraphics->Clear();
    poGraphics->SetSelectable(false);
    poMap->SetViewMode(QAF::MapDialogC::VM_Local);
    poMap->SetHeightsStretched(false);
    poMap->ShowLayer(MapViewDialogC::LID_CAD, false);
    m_pLastGeometry = nullptr;
    m_strDrawnName = StringC();
    // The factor is read anew on every redraw, so whoever changes m_dExaggeration has to store it
    // in the configuration first or the change is lost here.
    m_dExaggeration = oModel.GetConfigModel()->m_dTemplateViewScale;
    // Written as a negated range test so that NaN, for which both comparisons are false, also
    // falls back to 1.0.
    if (!(m_dExaggeration >= MIN_EXAGGERATION && m_dExaggeration <= MAX_EXAGGERATION))
        m_dExaggeration = 1.0;
    m_dMinRise = m_dMaxRise = 0.0;
    bool bFirst = true;
    // The layer copy is tested first because a template copy can exist next to it, as when a
    // single-layer template is being edited. GetBrowsedList uses the same order, and the two must
    // agree or the keys would step through a list that is not on display.
    if (oModel.m_pLayerCopy)
        DrawLayerMode(bFirst);
    else if (oModel.m_pTemplateCopy)
        DrawTemplateMode(bFirst);
    else
        DrawCatalogueMode(bFirst);
    ShowInfo();
}

// Adds what should be visible to the extent and then makes it usable for scaling. An extent that
// is still empty is left as it is.
void TemplateViewControllerC::FitMapExtent(GMP::ExtentC& oExtent)
{
    MapViewDialogC* poMap = GetMapDialog();
    QAF::GraphicsLayerC* poGraphics = poMap ? poMap->GetGraphicsLayer() : nullptr;
    if (!VERIFY(0 != poGraphics))
        return;
    // While a vertex is edited the view closes in on the remembered segment; otherwise it takes in
    // the whole drawing.
    const bool bVertex = static_cast<bool>(GetKVEModel()->m_pVertexCopy);
    if (bVertex) {
        if (!VERIFY(m_pLastGeometry))
            return;
        oExtent.Add(m_pLastGeometry->GetExtent());
    } else {
        oExtent.Add(poGraphics->GetExtent());
    }
    if (oExtent.IsEmpty())
        return;
    const double dWidth = oExtent.oMax.dX - oExtent.oMin.dX;
    const double dHeight = oExtent.oMax.dY - oExtent.oMin.dY;
    // A single point has no size to scale to, so the extent is handed back empty.
    if (dWidth == 0.0 && dHeight == 0.0) {
        oExtent = {};
        return;
    }
    // A purely horizontal or vertical line becomes a square around its middle. A line from x 0 to
    // 4 at y 1 has side 4, which gives x 0 to 4 and y -1 to 3.
    if (dWidth == 0.0 || dHeight == 0.0) {
        const double dSide = dWidth == 0.0 ? dHeight : dWidth;
        const double dX = (oExtent.oMin.dX + oExtent.oMax.dX) / 2;
        const double dY = (oExtent.oMin.dY + oExtent.oMax.dY) / 2;
        oExtent.oMin.dX = dX - dSide / 2;
        oExtent.oMax.dX = dX + dSide / 2;
        oExtent.oMin.dY = dY - dSide / 2;
        oExtent.oMax.dY = dY + dSide / 2;
    }
    // The margin is a share of the width and widens the left and right sides: a width of 4 grows
    // by 0.4 at each side for a vertex and by 0.2 otherwise.
    const double dMargin = (oExtent.oMax.dX - oExtent.oMin.dX) * (bVertex ? 0.1 : 0.05);
    oExtent.oMin.dX -= dMargin;
    oExtent.oMax.dX += dMargin;
}

// Draws when m_bFirstDraw is set and clears the flag, so further calls merely refit the view.
// Methods that change the picture, such as Select, therefore call DrawTemplate themselves
// beforehand.
void TemplateViewControllerC::RefreshMap()
{
    MapViewDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
        return;
    if (m_bFirstDraw) {
        m_bFirstDraw = false;
        DrawTemplate();
    }
    poMap->FitView();
}

// The casts to the common base are needed because the branches of the conditional have different
// pointer types. The result is null when the model has no iterator for the current mode.
QPX::RowDataListIteratorC* TemplateViewControllerC::GetBrowsedList() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    return oModel.m_pLayerCopy      ? static_cast<QPX::RowDataListIteratorC*>(oModel.m_poVertexListIter)
           : oModel.m_pTemplateCopy ? static_cast<QPX::RowDataListIteratorC*>(oModel.m_poLayerListIter)
                                    : static_cast<QPX::RowDataListIteratorC*>(oModel.m_poTemplateListIter);
}

// Steps round in a circle: from the last row "next" goes to the first, and from the first row
// "previous" goes to the last. Stepping is refused while a vertex copy exists, since the selection
// would move away from the vertex being edited.
void TemplateViewControllerC::Select(bool bNext)
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!VERIFY(!oModel.m_pVertexCopy))
        return;
    QPX::RowDataListIteratorC* poList = GetBrowsedList();
    if (!VERIFY(0 != poList) || poList->IsEmpty())
        return;
    if (bNext)
        poList->IsAtEnd() ? poList->MoveToBegin() : poList->Advance();
    else
        poList->IsAtBegin() ? poList->MoveToEnd() : poList->MoveBack();
    RefreshList(false);
    DrawTemplate();
    RefreshMap();
}

// Doubles the factor, for example from 1 to 2 to 4, and stores it before the redraw that reads it
// back. At the limit the configuration stays unmodified and the map is merely redrawn.
void TemplateViewControllerC::IncreaseExaggeration()
{
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    if (m_dExaggeration < MAX_EXAGGERATION) {
        m_dExaggeration *= 2.0;
        oConfig.m_dTemplateViewScale = m_dExaggeration;
        oConfig.SetModified();
    }
    DrawTemplate();
    RefreshMap();
}

// The counterpart that halves the factor: 1 becomes 0.5, which the info text shows as "1/2".
void TemplateViewControllerC::DecreaseExaggeration()
{
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    if (m_dExaggeration > MIN_EXAGGERATION) {
        m_dExaggeration /= 2.0;
        oConfig.m_dTemplateViewScale = m_dExaggeration;
        oConfig.SetModified();
    }
    DrawTemplate();
    RefreshMap();
}

// Gives the map page its keys. With bSelection F2 and F3 step through the browsed list; without it
// they are masked and the names passed in are not used, as the vertex editor does. The
// exaggeration keys are there in both cases.
void TemplateViewControllerC::SetMapKeys(const StringC& strPrevious, const StringC& strNext, bool bSelection)
{
    MapViewDialogC* poMap = GetMapDialog();
    if (!VERIFY(0 != poMap))
        return;
    if (bSelection) {
        poMap->SetKey(FK_F2, strPrevious, [this] { SelectPrevious(); });
        poMap->SetKey(FK_F3, strNext, [this] { SelectNext(); });
        // With one row there is nothing to step to.
        const QPX::RowDataListIteratorC* poList = GetBrowsedList();
        const bool bSeveral = poList != nullptr && poList->GetItemCount() > 1;
        poMap->EnableKey(FK_F2, bSeveral);
        poMap->EnableKey(FK_F3, bSeveral);
    } else {
        poMap->MaskKey(FK_F2);
        poMap->MaskKey(FK_F3);
    }
    poMap->SetKey(FK_ShiftF4, StringC(TPL_K_HIGHER), [this] { IncreaseExaggeration(); });
    poMap->SetKey(FK_ShiftF5, StringC(TPL_K_LOWER), [this] { DecreaseExaggeration(); });
    RequestRedraw();
    RefreshMap();
}

} // namespace KVE
