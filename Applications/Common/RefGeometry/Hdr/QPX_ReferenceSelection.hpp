#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "OBS_Observer.hpp"
#include "QPX_ReferencesList.hpp"

namespace QPX {

/// The references of the model's job to choose from, in a list and on a map, where a tap picks the reference; F1
/// builds the chosen one as the model's reference and closes with OK. It reads the list anew when the job has gained
/// or lost a line since. On the list, F3 edits the reference and F5 imports another one, unless the selection is
/// read-only; F4 runs the caller's own action, if it set one, on the reference built from the list's row.
class QpxReferenceSelectionControllerC : public GUI::TabbedControllerC {
public:
    enum ChildE { CTL_Edit = 3, CTL_Import = 4 };
    /// The map's layers.
    enum LayerE { LID_Lines = 1, LID_Areas = 2, LID_Cad = 3 };

    explicit QpxReferenceSelectionControllerC(UTL::RefPtrC<QpxModelC> poModel, bool bReadOnly = false);

    QpxModelC& GetQpxModel() const { return *m_poModel; }
    QpxReferencesListIteratorC& GetReferencesList() const { return *m_poList; }
    /// Nothing changes without a label or an action.
    void SetF4Action(const StringC& strLabel, GUI::ActionT fnAction);
    /// Reads the list again, or only shows it anew.
    void UpdateList(bool bReload);

    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;

protected:
    void OnActivate() override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void UpdateKeys();
    void SelectCurrentOnMap();
    void OnMapEvent(int nCode, int nValue);
    void OnImportEvent(int nCode, int nValue);

    UTL::RefPtrC<QpxModelC> m_poModel;
    UTL::RefPtrC<QpxReferencesListIteratorC> m_poList;
    bool m_bReadOnly;
    GUI::ActionT m_fnF4Action;
    GUI::TableDialogC* m_poListPage = nullptr;
    QpxReferencesListCtrlC* m_poListCtrl = nullptr;
    QAF::MapDialogC* m_poMap = nullptr;
    /// The name of the reference picked on the map.
    GUI::ComboLineCtrlC* m_poPicked = nullptr;
    OBS::ObserverC m_oMapObserver{this, &QpxReferenceSelectionControllerC::OnMapEvent};
    OBS::ObserverC m_oImportObserver{this, &QpxReferenceSelectionControllerC::OnImportEvent};
};

/// The input of a reference line: it shows the model's reference, and opens the selection as its list. Once it has
/// been asked for its list, the model's references list exists and stands on the model's reference.
class QpxReferenceComboBoxC : public GUI::ComboBoxDynCtrlC {
public:
    QpxReferenceComboBoxC(UTL::RefPtrC<QpxModelC> poModel, bool bReadOnly);

    /// Taken over by every selection that the box opens.
    void SetF4Action(const StringC& strLabel, GUI::ActionT fnAction);

protected:
    GUI::ListIteratorPtrC CreateIterator() override;
    void SelectInitialEntry(GUI::ListIteratorC& oIterator) override;
    void OpenList() override;

private:
    enum { CTL_Selection = 0 };

    UTL::RefPtrC<QpxModelC> m_poModel;
    bool m_bReadOnly;
    StringC m_strF4Label;
    GUI::ActionT m_fnF4Action;
};

class QpxReferenceComboLineC : public GUI::ComboLineCtrlC {
public:
    QpxReferenceComboLineC(UTL::RefPtrC<QpxModelC> poModel, bool bReadOnly, const StringC& strLabel = {});

    QpxReferenceComboBoxC& GetBox() const { return *m_poBox; }

private:
    QpxReferenceComboBoxC* m_poBox;
};

} // namespace QPX
