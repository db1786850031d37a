#pragma once

#include "GUI_Tabs.hpp"
#include "QPX_ReferencesList.hpp"

namespace QPX {

/// The references of the model's job to choose from; F1 builds the chosen one as the model's reference and closes
/// with OK. It reads the list anew when the job has gained or lost a line since.
class QpxReferenceSelectionControllerC : public GUI::TabbedControllerC {
public:
    explicit QpxReferenceSelectionControllerC(UTL::RefPtrC<QpxModelC> poModel);

    QpxModelC& GetQpxModel() const { return *m_poModel; }
    QpxReferencesListIteratorC& GetReferencesList() const { return *m_poList; }
    void OnF1Pressed() override;

protected:
    void OnActivate() override;

private:
    UTL::RefPtrC<QpxModelC> m_poModel;
    UTL::RefPtrC<QpxReferencesListIteratorC> m_poList;
    QpxReferencesListCtrlC* m_poListCtrl = nullptr;
};

} // namespace QPX
