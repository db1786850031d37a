#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_StationEquations.hpp"

namespace QAF {
class MemoryDeviceCtrlC;
}

namespace QPX {
class QpxModelC;
}

namespace KVE {

/// A row of the chainage equations, or of the zones that a typed station may lie in.
class EquationRowDataC : public QPX::RowDataC {
public:
    double m_dBack = 0.0;
    double m_dAhead = 0.0;
    double m_dInternal = 0.0;
    StringC m_strBack;
    StringC m_strAhead;
    StringC m_strInternal;
};

class EquationListIteratorC : public QPX::RowDataListIteratorC {
public:
    explicit EquationListIteratorC(KVEditorModelC& oModel);
    ~EquationListIteratorC() override;

    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    StringC GetElementStr() const override;
    EquationRowDataC* GetRowData() const { return dynamic_cast<EquationRowDataC*>(GetCurrentRowData()); }
    /// Whether it lists the zones of a chainage line instead of the equations.
    bool IsPicker() const;

private:
    KVEditorModelC& m_oModel;
};

/// The equations of the alignment: new, edit, delete. Opened by a chainage line it lists the zones of the typed
/// station, and the chosen row settles the line.
class EquationControllerC : public GUI::ControllerC {
public:
    enum { CTL_Edition = 1 };

    explicit EquationControllerC(KVEditorModelC& oModel);

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    /// The same checks as the edit key: false with the message shown.
    static bool CheckEquation(double dBack, double dAhead, int nSkippedIndex);

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OpenEdition(bool bNew);
    /// Edit and delete need a row.
    void UpdateKeys();

    KVEditorModelC& m_oModel;
    UTL::RefPtrC<EquationListIteratorC> m_poIterator;
    GUI::TableDialogC* m_poList = nullptr;
};

/// Back and ahead chainage of one equation.
class EquationEditionControllerC : public GUI::ControllerC {
public:
    EquationEditionControllerC(KVEditorModelC& oModel, bool bNew, int nIndex);

    void OnF1Pressed() override;

private:
    KVEditorModelC& m_oModel;
    bool m_bNew;
    int m_nIndex;
    GUI::ComboLineCtrlC* m_poBack = nullptr;
    GUI::ComboLineCtrlC* m_poAhead = nullptr;
};

/// Creates a road job from the design, after its checks.
class ConversionControllerC : public GUI::ControllerC {
public:
    explicit ConversionControllerC(KVEditorModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    void OnEnter() override;

private:
    void Store();

    KVEditorModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poJob = nullptr;
    GUI::ComboLineCtrlC* m_poContent = nullptr;
    QAF::MemoryDeviceCtrlC* m_poDevice = nullptr;
};

/// The checks and the way of editing.
class ConfigControllerC : public GUI::TabbedControllerC {
public:
    explicit ConfigControllerC(KVEditorModelC& oModel);

    void OnF1Pressed() override;
    void OnShiftF5Pressed() override;

protected:
    void OnActivate() override;

private:
    void Fill();
    void Store();

    KVEditorModelC& m_oModel;
    GUI::CheckBoxCtrlC* m_poHzCheck = nullptr;
    GUI::ComboLineCtrlC* m_poHzTolerance = nullptr;
    GUI::CheckBoxCtrlC* m_poVtCheck = nullptr;
    GUI::ComboLineCtrlC* m_poVtTolerance = nullptr;
    GUI::CheckBoxCtrlC* m_poConfirm = nullptr;
    GUI::ComboLineCtrlC* m_poGrade = nullptr;
    GUI::CheckBoxCtrlC* m_poByPVI = nullptr;
    GUI::CheckBoxCtrlC* m_poByPI = nullptr;
    GUI::ComboLineCtrlC* m_poKValues = nullptr;
};

/// The reference line of a job that a new design starts from.
class ImportControllerC : public GUI::ControllerC {
public:
    explicit ImportControllerC(KVEditorModelC& oModel);
    ~ImportControllerC() override;

    /// After OK; null otherwise.
    const QPX::QpxReference2DC* GetImportedReference() const;
    /// Which job the line was taken from, kept in the settings for the next import: 1 the measurement job, 2 the data
    /// job.
    int GetChosenJob() const;

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum JobE { JOB_Measurement = 1, JOB_Data = 2 };

    /// The lines of the chosen job.
    void ShowLines();

    UTL::RefPtrC<QPX::QpxModelC> m_poQpxModel;
    ODM::DbDatabaseC m_oMeasJob;
    ODM::DbDatabaseC m_oDataJob;
    /// Only when a data job is open beside the measurement job.
    GUI::ComboLineCtrlC* m_poJob = nullptr;
    bool m_bTaken = false;
};

} // namespace KVE
