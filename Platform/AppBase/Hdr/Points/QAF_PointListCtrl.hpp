#pragma once

#include "GUI_ListCtrl.hpp"
#include "Points/QAF_DbListIterators.hpp"

namespace QAF {

/// What the surveyor reads for a class of point.
UTL::TextC GetClassText(ODM::PointClassT eClass);

/// Lists job points. F5 cycles through its sets of columns: at first coordinates, code and class, and time.
class PointListCtrlC : public GUI::ListDynCtrlC {
public:
    enum ColumnT {
        colName = 0,
        colCode = 1,
        colNorthing = 2,
        colEasting = 3,
        colElevation = 4,
        col3DCQ = 5,
        colClass = 6,
        colTime = 7,
        colDate = 8,
        colCustomYesNo = 10, ///< Shows `ODM::PF_UsedByCogo`.
    };

    explicit PointListCtrlC(UTL::RefPtrC<PointListIteratorC> poPoints);
    explicit PointListCtrlC(const ODM::DbDatabaseC& oJob, const DMSettingsC& oSettings = {});

    /// In place of the present ones. The columns get their usual titles again.
    void SetColumnSets(const std::vector<std::vector<int>>& aanSets);

    PointListIteratorC& GetPoints() { return *GetIteratorAs<PointListIteratorC>(); }
    ODM::PointRefC GetSelectedPointRef() { return GetPoints().GetCurrentPoint(); }

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

} // namespace QAF
