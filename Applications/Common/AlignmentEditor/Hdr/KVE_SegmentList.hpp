#pragma once

#include "GUI_ListCtrl.hpp"
#include "QPX_Reference.hpp"
#include "QPX_RowData.hpp"

namespace KVE {

class KVEditorModelC;

/// A row of an element list: the start, an element, or the end, at the chainage where it begins.
class SegmentRowDataC : public QPX::RowDataC {
public:
    double m_dEquationChainage = 0.0;
    double m_dChainage = 0.0; ///< continuous
    StringC m_strChainage;
    StringC m_strType;
};

/// The rows of an alignment: row 0 the start, row n element n − 1, the last row the end. A profile advances by the
/// horizontal run of its elements.
class SegmentListIteratorC : public QPX::RowDataListIteratorC {
public:
    SegmentListIteratorC(const QPX::QpxReference2DC& oAlignment, KVEditorModelC& oModel);

    /// Reads the rows anew with bRebuild; in any case the row of the same chainage text stays selected.
    virtual bool Rebuild(bool bRebuild);
    bool Refresh(bool bReload) override { return Rebuild(bReload); }
    using RowDataListIteratorC::Refresh;
    /// The chainage text of the current row.
    StringC GetElementStr() const override;
    bool Search(const StringC& strText, bool bPartial = false) override;
    /// Where an element inserted after the selected row begins, or where the selected element begins.
    double GetChainage(bool bContinuous) const;

    SegmentRowDataC* GetRowData() const;
    SegmentRowDataC* GetRowData(int nIndex) const;
    bool IsStartRow() const { return GetIndex() == 0; }
    bool IsEndRow() const { return GetItemCount() > 0 && GetIndex() + 1 == GetItemCount(); }
    /// The element of the current row; null on the start and end rows.
    const GMP::SegmentC* GetCurrentSegment() const;
    const QPX::QpxReference2DC& GetAlignment() const { return *m_poAlignment; }

private:
    const QPX::QpxReference2DC* m_poAlignment;
    KVEditorModelC& m_oModel;
};

/// Chainage and element.
class SegmentListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit SegmentListCtrlC(UTL::RefPtrC<SegmentListIteratorC> poIterator);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

/// The name of an element's kind, full or partial for a transition; the same in the plan and the profile.
StringC GetSegmentTypeText(const GMP::SegmentC& oSegment);

} // namespace KVE
