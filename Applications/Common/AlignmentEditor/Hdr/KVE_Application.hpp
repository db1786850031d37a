#pragma once

#include "GUI_Application.hpp"
#include "GUI_MenuDialog.hpp"
#include "KVE_EditorModel.hpp"

namespace KVE {

class KVEditorApplicationC;

/// The editors of an open design.
class MenuC : public GUI::MenuDialogC {
public:
    enum EntryE {
        ENT_Horizontal = 1,
        ENT_Vertical = 2,
        ENT_Templates = 3,
        ENT_Assignments = 4,
        ENT_Equations = 5,
        ENT_Conversion = 6
    };

    MenuC(KVEditorModelC& oModel, KVEditorApplicationC& oApplication);

    /// Offers the editors that the design kind has.
    void FillEntries();

protected:
    void OnShow() override;
    void OnMenuChoice(int nId) override;
    /// Back leads to the tasks, not out of the editor.
    bool OnKey(const GUI::InputC& oInput) override;

private:
    KVEditorModelC& m_oModel;
    KVEditorApplicationC& m_oApplication;
};

/// The alignment editor: tasks, a design file, then the menu of its editors. All design data lives in the editor
/// model; the application only switches screens.
class KVEditorApplicationC : public GUI::ApplicationC {
public:
    enum IdE {
        DLG_Menu = 1,
        CTL_Alignment = 2,
        CTL_Templates = 3,
        CTL_CrossSections = 4,
        CTL_Equations = 5,
        CTL_Conversion = 6,
        CTL_Config = 7,
        CTL_Tasks = 8,
        CTL_Project = 9,
        CTL_Import = 10,
        CTL_RoadFileSelection = 11
    };

    KVEditorApplicationC();
    ~KVEditorApplicationC() override;

    KVEditorModelC* GetKVEModel() const { return m_pKVEModel.get(); }
    /// Opens the editor of a menu entry.
    void OnMenuEntry(int nEntry);
    void OnEquationsRequest(int nCode, int nValue);
    /// Remembers the device and file of the design list, and writes the settings if they changed.
    void StoreConfiguration();
    void StartImport();
    /// Whether the editor of a menu entry exists in this build.
    static bool HasEditor(int nEntry);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnDialogClosed(int nId, int nExitCode) override;
    /// Also when the program ends with an editor open: what the editors remember, such as the kind of the last PI,
    /// is stored as on a quit.
    void OnLeave(int nExitCode) override;

private:
    /// Reads the design file named in the manager, and opens the measurement job.
    bool OpenDesign();
    void TakeImportedReference();
    /// Opens the plan or the profile, by elements or, on a copy, by its points of intersection; false, with the
    /// reason shown, when it cannot be edited so.
    bool OpenAlignment(int nEntry);
    /// A copy of the plan or of the profile for the editor by points of intersection; null, with the reason shown,
    /// where it holds an element that a PI or PVI cannot give.
    std::unique_ptr<QPX::QpxReference2DC> CopyForIntersections(bool bHorizontal) const;
    void OnTasksClosed(int nExitCode);
    void OnProjectClosed(int nExitCode);
    void OnRoadFileClosed(int nExitCode);
    void OnConversionClosed(int nExitCode);
    /// Back in the menu from an editor of the design; a recheck after the conversion goes on with it.
    void OnDesignEditorClosed(int nId);
    void ShowMenu();
    bool ActivateNew(int nId, const std::function<std::unique_ptr<GUI::ControllerC>()>& fnMake);
    /// The editors that other parts of the editor supply: vertical alignment, points of intersection, templates.
    std::unique_ptr<GUI::ControllerC> CreateEditor(int nEntry, bool bByIntersections);

    UTL::RefPtrC<KVEditorModelC> m_pKVEModel;
    MenuC* m_poMenu = nullptr;
    bool m_bMenuReady = true;
    OBS::ObserverC m_oModelLink{this, &KVEditorApplicationC::OnEquationsRequest};
};

} // namespace KVE
