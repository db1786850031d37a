#pragma once

#include "GUI_ListCtrl.hpp"
#include "QPX_Reference.hpp"
#include "QPX_RowData.hpp"

namespace QPX {

/// One row of an element list: the start, an element, or the end, with its chainage.
class QpxSegmentRowDataC : public RowDataC {
public:
    double m_dChainage = 0.0;
    StringC m_strKind;
};

/// The start of an alignment, each element at the chainage where it begins, and the end. A profile advances by the
/// horizontal run of its elements, not their length along the curve.
class QpxSegmentListIteratorC : public RowDataListIteratorC {
public:
    explicit QpxSegmentListIteratorC(const QpxReference2DC& oAlignment, double dStartChainage);

    StringC GetElementStr() const override;
    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    QpxSegmentRowDataC* GetRowData() const;
    /// On the start row no element is current; element i is row i + 1.
    bool IsStartRow() const { return GetIndex() == 0; }
    bool IsEndRow() const { return GetIndex() + 1 == GetItemCount(); }

private:
    const QpxReference2DC& m_oAlignment;
    double m_dStartChainage;
};

class QpxSegmentListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit QpxSegmentListCtrlC(UTL::RefPtrC<QpxSegmentListIteratorC> poIterator);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

} // namespace QPX
