#pragma once

#include "GUI_Tabs.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "OBS_Observer.hpp"
#include "QPX_ReferencesList.hpp"

namespace QPX {

/// The references of the model's job to choose from, in a list and on a map, where a tap picks the reference; F1
/// builds the chosen one as the model's reference and closes with OK. It reads the list anew when the job has gained
/// or lost a line since.
class QpxReferenceSelectionControllerC : public GUI::TabbedControllerC {
public:
    explicit QpxReferenceSelectionControllerC(UTL::RefPtrC<QpxModelC> poModel);

    QpxModelC& GetQpxModel() const { return *m_poModel; }
    QpxReferencesListIteratorC& GetReferencesList() const { return *m_poList; }
    void OnF1Pressed() override;

protected:
    void OnActivate() override;

private:
    enum LayerE { LID_Lines = 1, LID_Areas = 2 };

    void OnMapEvent(int nCode, int nValue);

    UTL::RefPtrC<QpxModelC> m_poModel;
    UTL::RefPtrC<QpxReferencesListIteratorC> m_poList;
    QpxReferencesListCtrlC* m_poListCtrl = nullptr;
    QAF::MapDialogC* m_poMap = nullptr;
    OBS::ObserverC m_oMapObserver{this, &QpxReferenceSelectionControllerC::OnMapEvent};
};

} // namespace QPX
