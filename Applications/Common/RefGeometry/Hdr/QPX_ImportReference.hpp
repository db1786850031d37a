#pragma once

#include "GUI_Controller.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "QPX_Model.hpp"

namespace QPX {

class QpxImportReferenceDialogC;

/// Takes a reference into the job that the import model's usage names: a line of another job, the alignment of a
/// road or rail job, or a pair of QSR files. It checks the source job's coordinate system, offers a profile through
/// the heights of a flat line that has them, stores the reference under its name (asking before a different one of
/// that name is replaced) and offers to import another. Without a usage it only builds the reference in the model.
/// The model remembers the choices for the next import.
class QpxImportReferenceControllerC : public GUI::ControllerC {
public:
    enum { DLG_Import = 1 };

    explicit QpxImportReferenceControllerC(UTL::RefPtrC<QpxModelC> poImportModel);
    ~QpxImportReferenceControllerC() override;

    QpxModelC& GetQpxModel() const { return *m_poModel; }
    /// The name under which the last reference was stored; empty before.
    const StringC& GetImportedName() const { return m_strImportedName; }

    void OnF1Pressed() override;

private:
    bool BuildReference();
    bool IsCoordSystemFitting() const;

    UTL::RefPtrC<QpxModelC> m_poModel;
    QpxImportReferenceDialogC* m_poDialog = nullptr;
    StringC m_strImportedName;
};

} // namespace QPX
