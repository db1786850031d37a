#pragma once

#include "GUI_ComboLineCtrl.hpp"
#include "GUI_Controller.hpp"
#include "GUI_ListCtrl.hpp"
#include "Points/QAF_DbListIterators.hpp"

namespace STO {

/// The numbers are the roles of the features.
enum ReferenceKindT { RK_Line = ODM::FR_ReferenceLine, RK_Arc = ODM::FR_ReferenceArc };

/// A job's reference lines, or its reference arcs, by name.
class ManageReferenceListIteratorC : public QAF::FeatureListIteratorC {
public:
    ManageReferenceListIteratorC(ReferenceKindT eKind, const ODM::DbDatabaseC& oJob);

    ReferenceKindT GetKind() const { return m_eKind; }

private:
    ReferenceKindT m_eKind;
};

/// Lists the references to choose, create, rename or delete one. The choice is the iterator's position.
class ManageReferenceControllerC : public GUI::ControllerC {
public:
    explicit ManageReferenceControllerC(UTL::RefPtrC<ManageReferenceListIteratorC> poReferences);

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void FillRow(GUI::RowC& oRow) const;
    /// Without a feature it creates one, and proposes the name.
    void Edit(const ODM::FeatureRefC& oFeature, const StringC& strNewName = {});
    void Delete();
    void UpdateFunctionKeys();

    UTL::RefPtrC<ManageReferenceListIteratorC> m_poReferences;
};

/// The line that chooses a reference line or arc. Opening it shows the whole list.
class ManageReferenceCtrlC : public GUI::ComboLineCtrlC {
public:
    ManageReferenceCtrlC(ReferenceKindT eKind, const ODM::DbDatabaseC& oJob);

    /// Null while the job has none.
    ODM::FeatureRefC GetSelectedFeatureRef() const { return m_poReferences->GetCurrentFeatureRef(); }

protected:
    void OnShown() override;

private:
    UTL::RefPtrC<ManageReferenceListIteratorC> m_poReferences;
};

} // namespace STO
