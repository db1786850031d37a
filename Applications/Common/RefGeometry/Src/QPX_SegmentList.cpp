/*
 * Lists the elements of an alignment or profile by chainage, between a start row and an end row.
 * The iterator walks the segments once per reload and sums their lengths from the start chainage;
 * the control only formats the finished rows. The walk also tells the shared data manager which
 * type of transition curve it met.
 */
#include "QPX_SegmentList.hpp"

#include "QPX_DataManager.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace QPX {
namespace {

enum ColumnE { COL_Chainage, COL_Kind };

// A line segment is a grade in a profile and a straight in plan; the other kinds have one name for
// both.
StringC GetKindText(const GMP::SegmentC& oSegment, bool bVertical)
{
    switch (oSegment.GetGeometryType()) {
    case GMP::GeometryBaseC::GT_LineSegment: return bVertical ? V_GRADE : V_STRAIGHT;
    case GMP::GeometryBaseC::GT_CircularArcSegment: return V_ARC;
    case GMP::GeometryBaseC::GT_ClothoidSegment: return V_CLOTHOID;
    case GMP::GeometryBaseC::GT_Parabola3Segment: return V_CUBIC;
    case GMP::GeometryBaseC::GT_BlossSegment: return V_BLOSS;
    case GMP::GeometryBaseC::GT_Parabola2Segment: return V_PARABOLA;
    default: VERIFY(false); return StringC();
    }
}

} // namespace

QpxSegmentListIteratorC::QpxSegmentListIteratorC(const QpxReference2DC& oAlignment, double dStartChainage)
    : m_oAlignment(oAlignment), m_dStartChainage(dStartChainage)
{
    Refresh(true);
}

StringC QpxSegmentListIteratorC::GetElementStr() const
{
    const QpxSegmentRowDataC* poRow = GetRowData();
    return poRow != nullptr ? UTL::FormatValue(UTL::Q_Chainage, poRow->m_dChainage) : StringC();
}

QpxSegmentRowDataC* QpxSegmentListIteratorC::GetRowData() const
{
    return dynamic_cast<QpxSegmentRowDataC*>(GetCurrentRowData());
}

bool QpxSegmentListIteratorC::Refresh(bool bReload)
{
    if (!bReload)
        return true;
    const int nSelected = GetIndex();
    ClearRows();
    const auto fnAdd = [&](double dChainage, const StringC& strKind) {
        auto poRow = std::make_unique<QpxSegmentRowDataC>();
        poRow->m_dChainage = dChainage;
        poRow->m_strKind = strKind;
        m_vecRowData.push_back(std::move(poRow));
    };
    const bool bVertical = m_oAlignment.IsVerticalAlignment();
    double dChainage = m_dStartChainage;
    // The start and end rows have no segment, so segment 0 stands in row 1, and n segments give n
    // + 2 rows.
    fnAdd(dChainage, V_START);
    for (std::uint16_t usIndex = 0; usIndex < m_oAlignment.GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC& oSegment = *m_oAlignment.GetSegment(usIndex);
        // A segment is listed where it begins. From 100 with lengths 50 and 30, the rows read 100
        // (start), 100, 150 and 180 (end).
        fnAdd(dChainage, GetKindText(oSegment, bVertical));
        // With both types in one alignment, the last one met stays set.
        if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_ClothoidSegment)
            QpxDataManagerC::Instance().SetTransitionCurveType(QpxDataManagerC::TC_Clothoid);
        else if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_Parabola3Segment)
            QpxDataManagerC::Instance().SetTransitionCurveType(QpxDataManagerC::TC_CubicParabola);
        // Chainage in a profile runs along X, not along the slope: a grade from X 0 to 40 that
        // rises 30 is 50 long but adds 40.
        dChainage += bVertical ? oSegment.GetToPoint().GetX() - oSegment.GetFromPoint().GetX() : oSegment.GetLength();
    }
    fnAdd(dChainage, V_END);
    // The selection is kept by index. If the list got shorter, the end row is selected.
    MoveTo(std::min(nSelected, GetItemCount() - 1));
    return true;
}

QpxSegmentListCtrlC::QpxSegmentListCtrlC(UTL::RefPtrC<QpxSegmentListIteratorC> poIterator)
    : ListDynCtrlC(std::move(poIterator))
{
    AddCol(C_CHAINAGE, COL_Chainage, GUI::AL_RIGHT);
    AddCol(C_ELEMENT, COL_Kind);
}

void QpxSegmentListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const auto* poRow = dynamic_cast<QpxSegmentListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemValue(COL_Chainage, UTL::Q_Chainage, poRow->m_dChainage);
    oRow.SetItemText(COL_Kind, poRow->m_strKind);
}

} // namespace QPX
