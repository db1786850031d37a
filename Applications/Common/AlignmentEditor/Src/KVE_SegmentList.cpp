/*
 * Lists the elements of one horizontal or vertical alignment with their chainages. Rebuild makes a
 * start row, one row per segment and an end row, so a segment's row is its index plus one. Each
 * row holds a continuous chainage and the one converted by the station equations; the latter is
 * shown and also serves as the row's name. The list control draws what the iterator holds.
 */
#include "KVE_SegmentList.hpp"

#include "GMP_TransitionCurve.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_Texts.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

enum ColumnE { COL_Chainage = 0, COL_Element = 1 };

constexpr int MAX_ROWS = 200;

// A segment that is not a transition curve counts as full, so the caller can ask for any segment.
bool IsFullTransition(const GMP::SegmentC& oSegment)
{
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(&oSegment);
    if (poSpiral == nullptr)
        return true;
    const auto eSubType = poSpiral->GetSpiralSubType();
    return eSubType == GMP::TransitionCurveC::ST_FullEntry || eSubType == GMP::TransitionCurveC::ST_FullExit;
}

} // namespace

StringC GetSegmentTypeText(const GMP::SegmentC& oSegment)
{
    const bool bFull = IsFullTransition(oSegment);
    switch (oSegment.GetGeometryType()) {
    case GMP::GeometryBaseC::GT_LineSegment: return V_STRAIGHT;
    case GMP::GeometryBaseC::GT_CircularArcSegment: return V_ARC;
    case GMP::GeometryBaseC::GT_Parabola2Segment: return V_PARABOLA;
    case GMP::GeometryBaseC::GT_ClothoidSegment: return bFull ? V_CLOTHOID : V_PARTIAL_CLOTHOID;
    case GMP::GeometryBaseC::GT_Parabola3Segment: return bFull ? V_CUBIC : V_PARTIAL_CUBIC;
    case GMP::GeometryBaseC::GT_BlossSegment: return bFull ? V_BLOSS : V_PARTIAL_BLOSS;
    // An unknown geometry type trips the check and gets an empty text.
    default: VERIFY(false); return {};
    }
}

SegmentListIteratorC::SegmentListIteratorC(const QPX::QpxReference2DC& oAlignment, KVEditorModelC& oModel)
    : m_poAlignment(&oAlignment), m_oModel(oModel)
{
    Rebuild(true);
}

StringC SegmentListIteratorC::GetElementStr() const
{
    const SegmentRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strChainage : StringC();
}

// Compares the whole text even if a partial search is asked for. Of several rows with the same
// chainage the first is taken.
bool SegmentListIteratorC::Search(const StringC& strText, bool /*bPartial*/)
{
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex)
        if (GetRowData(nIndex)->m_strChainage == strText)
            return MoveTo(nIndex);
    return false;
}

SegmentRowDataC* SegmentListIteratorC::GetRowData() const
{
    return dynamic_cast<SegmentRowDataC*>(GetCurrentRowData());
}

SegmentRowDataC* SegmentListIteratorC::GetRowData(int nIndex) const
{
    return dynamic_cast<SegmentRowDataC*>(GetRowDataAt(nIndex));
}

const GMP::SegmentC* SegmentListIteratorC::GetCurrentSegment() const
{
    if (IsStartRow() || IsEndRow())
        return nullptr;
    // Row 0 is the start, so row 1 holds segment 0. The start and end rows have no segment and
    // were answered with null above.
    return m_poAlignment->GetSegment(static_cast<std::uint16_t>(GetIndex() - 1));
}

bool SegmentListIteratorC::Rebuild(bool bRebuild)
{
    // Index and text are read before ClearRows, which removes the row they come from.
    const int nSelected = GetIndex();
    const StringC strSelected = GetElementStr();
    if (bRebuild) {
        ClearRows();
        const bool bVertical = m_poAlignment->IsVerticalAlignment();
        double dChainage = bVertical ? m_oModel.m_dVtStartChainage : m_oModel.m_dHzStartChainage;
        const auto fnAdd = [&](const StringC& strType) {
            auto poRow = std::make_unique<SegmentRowDataC>();
            poRow->m_dChainage = dChainage;
            poRow->m_dEquationChainage = m_oModel.GetEquationChainage(dChainage);
            poRow->m_strChainage = UTL::FormatValue(UTL::Q_Chainage, poRow->m_dEquationChainage);
            poRow->m_strType = strType;
            m_vecRowData.push_back(std::move(poRow));
        };
        fnAdd(V_START);
        // A row gets the chainage at which its element begins, since the length is added after the
        // row. From 100 with lengths 50 and 30 the rows read 100 for the start, 100, 150, and 180
        // for the end.
        for (std::uint16_t usIndex = 0; usIndex < m_poAlignment->GetSegmentCount(); ++usIndex) {
            const GMP::SegmentC& oSegment = *m_poAlignment->GetSegment(usIndex);
            fnAdd(GetSegmentTypeText(oSegment));
            if (!bVertical) {
                dChainage += oSegment.GetLength();
                continue;
            }
            // A vertical element advances by its horizontal run, not by its length along the
            // curve: from X 100 to X 160 adds 60 whatever the slope.
            const double dRun = oSegment.GetToPoint().GetX() - oSegment.GetFromPoint().GetX();
            VERIFY(dRun >= 0.0);
            dChainage += dRun;
        }
        fnAdd(V_END);
        // Long lists still show every row.
        VERIFY(GetItemCount() < MAX_ROWS);
    }
    MoveTo(0);
    // The start and the first element share their chainage: the row keeps its place rather than the first of that text.
    if (!strSelected.IsEmpty() && nSelected < GetItemCount() && GetRowData(nSelected)->m_strChainage == strSelected)
        MoveTo(nSelected);
    else if (!strSelected.IsEmpty())
        Search(strSelected);
    return true;
}

double SegmentListIteratorC::GetChainage(bool bContinuous) const
{
    if (IsEmpty())
        return 0.0;
    int nRow = GetIndex();
    // For a new segment the chainage is that of the next row, where the selected element ends.
    // With rows at 100, 100, 150 and 180, row 1 gives 150. The minimum keeps the index within the
    // list, and the start row is left as it is.
    if (m_oModel.m_bNewSegment && nRow > 0) {
        VERIFY(!IsAtEnd());
        nRow = std::min(nRow + 1, GetItemCount() - 1);
    }
    const SegmentRowDataC* poRow = GetRowData(nRow);
    return bContinuous ? poRow->m_dChainage : poRow->m_dEquationChainage;
}

SegmentListCtrlC::SegmentListCtrlC(UTL::RefPtrC<SegmentListIteratorC> poIterator) : ListDynCtrlC(std::move(poIterator))
{
    AddCol(C_CHAINAGE, COL_Chainage, GUI::AL_RIGHT);
    AddCol(C_ELEMENT, COL_Element);
}

void SegmentListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const SegmentRowDataC* poRow = dynamic_cast<SegmentListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(COL_Chainage, poRow->m_strChainage);
    oRow.SetItemText(COL_Element, poRow->m_strType);
}

} // namespace KVE
