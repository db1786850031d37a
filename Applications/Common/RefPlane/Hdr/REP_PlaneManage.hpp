#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "GUI_ListCtrl.hpp"
#include "Points/QAF_DbListIterators.hpp"

namespace REP {

/// The planes of a job by name, as a list of its features.
class PlaneListIteratorC : public QAF::FeatureListIteratorC {
public:
    explicit PlaneListIteratorC(const ODM::DbDatabaseC& oJob);
};

/// The stored planes with their date, time and number of points in use. F5 switches the columns.
class PlaneListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit PlaneListCtrlC(UTL::RefPtrC<PlaneListIteratorC> poPlanes);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;

private:
    enum ColumnT { colName, colDate, colTime, colNoPoints };
};

/// Lists the planes of the job to choose one or delete one. It closes with OK on the plane chosen, where the shared
/// list then stands.
class PlaneManageControllerC : public GUI::ControllerC {
public:
    explicit PlaneManageControllerC(UTL::RefPtrC<PlaneListIteratorC> poPlanes);

protected:
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;

private:
    enum { DLG_Table = 1 };
    void DeletePlane();
    void UpdateDeleteKey();

    UTL::RefPtrC<PlaneListIteratorC> m_poPlanes;
    PlaneListCtrlC* m_poListCtrl = nullptr;
};

/// The line that chooses a stored plane; opening it shows the management list. Back from the list keeps the plane
/// that was chosen before.
class PlaneComboLineCtrlC : public GUI::ComboLineCtrlC {
public:
    explicit PlaneComboLineCtrlC(const ODM::DbDatabaseC& oJob);

    /// Null while the job has no plane.
    ODM::FeatureRefC GetSelectedPlaneRef() const { return m_poPlanes->GetCurrentFeatureRef(); }
    bool SelectPlaneRef(const ODM::FeatureRefC& oPlane);
    void Reload() { m_poPlanes->Refresh(); }

protected:
    void OnShown() override;

private:
    UTL::RefPtrC<PlaneListIteratorC> m_poPlanes;
};

} // namespace REP
