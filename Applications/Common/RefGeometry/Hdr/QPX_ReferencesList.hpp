#pragma once

#include "GUI_ListCtrl.hpp"
#include "ODM_Feature.hpp"
#include "QPX_Model.hpp"
#include "QPX_RowData.hpp"

namespace QPX {

/// A line or area of the job.
class QpxReferenceRowDataC : public RowDataC {
public:
    StringC m_strName;
    StringC m_strType; ///< straight, arc, polyline or area
    int m_eKind = 0;   ///< of the stored geometry
    ODM::FeatureRefC m_oFeature;
};

/// The lines of the model's job, and its areas unless the model excludes them, sorted by name; rows of one name keep
/// the order in which they were stored. It holds the model while it lives.
class QpxReferencesListIteratorC : public RowDataListIteratorC {
public:
    explicit QpxReferencesListIteratorC(QpxModelC& oModel);
    ~QpxReferencesListIteratorC() override;

    StringC GetElementStr() const override;
    /// Exactly, or else the row of the smallest name not below the text; that failing, the first row, with success.
    bool Search(const StringC& strText, bool bPartial = false) override;
    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    /// Takes the row out of the list; the feature stays.
    bool DeleteCurrent() override { return RemoveSelectedRow(); }

    QpxReferenceRowDataC* GetRowData() const;
    QpxReferenceRowDataC* GetRowDataAt(int nIndex) const;
    /// Inserts in order of name, after rows of the same name; or appends.
    bool AddRowData(std::unique_ptr<QpxReferenceRowDataC> poRow, bool bAppend = false);
    /// Null for a feature that the model does not list.
    std::unique_ptr<QpxReferenceRowDataC> CreateRowDataWithFeature(const ODM::FeatureRefC& oFeature) const;
    /// Whether the job holds a line or area that the list lacks.
    bool IsListOutdated();

private:
    UTL::RefPtrC<QpxModelC> m_poQpxModel;
};

/// The references in two columns, name and kind.
class QpxReferencesListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit QpxReferencesListCtrlC(UTL::RefPtrC<QpxReferencesListIteratorC> poIterator);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

} // namespace QPX
