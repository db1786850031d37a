#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ListCtrl.hpp"
#include "Jobs/QAF_DatabaseList.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_FileList.hpp"

namespace KVE {

/// The first screen: a new design, an existing one, or one from a reference line.
class TasksControllerC : public GUI::ControllerC {
public:
    explicit TasksControllerC(KVEditorModelC& oModel);

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
};

/// Creates a design file, or changes the name and header of the one being edited.
class ProjectControllerC : public GUI::ControllerC {
public:
    explicit ProjectControllerC(KVEditorModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;

private:
    void StoreDesignFile();
    /// Gives the design its new file in the folder, renaming the old one; false, with the reason shown, where another
    /// file has the name or the rename fails.
    bool PlaceDesignFile(GUI::DialogC& oDialog, const StringC& strName, const StringC& strFolder);
    /// The descriptions, title, kind of design and device of the lines into the design and the settings.
    void TakeDesignLines(CPI::DeviceT eDevice);

    KVEditorModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poName = nullptr;
    GUI::ComboLineCtrlC* m_poDescription1 = nullptr;
    GUI::ComboLineCtrlC* m_poDescription2 = nullptr;
    GUI::ComboLineCtrlC* m_poTitle = nullptr;
    GUI::ComboLineCtrlC* m_poKind = nullptr;
    QAF::MemoryDeviceCtrlC* m_poDevice = nullptr;
    bool m_bNewFile = false;
};

/// The design files of the present devices, and their backup copies: continue, create, edit, delete, restore.
class RoadFileManagementControllerC : public GUI::ControllerC {
public:
    enum { CTL_Project = 1 };

    RoadFileManagementControllerC(CPI::DeviceT eDevice, KVEditorModelC& oModel);

    FileListIteratorC* GetIterator() const { return m_poIterator.get(); }

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF6Pressed() override;

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void ShowDesigns();
    void ShowBackups();
    /// Also the keys, which need a row, except New.
    void UpdateTitle();
    /// Continue, Edit and Delete need a row; of the backups, restoring one.
    void UpdateKeys();
    CPI::DeviceT GetNextDevice() const;

    KVEditorModelC& m_oModel;
    UTL::RefPtrC<FileListIteratorC> m_poIterator;
    GUI::TableDialogC* m_poPage = nullptr;
    FileListCtrlC* m_poList = nullptr;
    bool m_bNewFile = false;
};

/// The design file of a line, chosen in the design-file screen that it opens.
class RoadFileComboBoxC : public GUI::ComboBoxDynCtrlC {
public:
    explicit RoadFileComboBoxC(KVEditorModelC& oModel);
    ~RoadFileComboBoxC() override;

    FileListIteratorC* GetFileList() const { return GetIteratorAs<FileListIteratorC>(); }

protected:
    GUI::ListIteratorPtrC CreateIterator() override;
    void SelectInitialEntry(GUI::ListIteratorC& oIterator) override;
    void OpenList() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    KVEditorModelC& m_oModel;
};

class RoadFileComboLineC : public GUI::ComboLineCtrlC {
public:
    RoadFileComboLineC(KVEditorModelC& oModel, const StringC& strLabel);
    RoadFileComboBoxC* GetComboBox() const { return m_poBox; }

private:
    RoadFileComboBoxC* m_poBox;
};

/// Chooses the design file to edit, and makes its backup copy before it is opened.
class RoadFileSelectionControllerC : public GUI::ControllerC {
public:
    explicit RoadFileSelectionControllerC(KVEditorModelC& oModel);

    void OnF1Pressed() override;
    /// Shows the configuration again.
    void Refill();

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;

private:
    KVEditorModelC& m_oModel;
    RoadFileComboLineC* m_poFile = nullptr;
    GUI::ComboLineCtrlC* m_poKind = nullptr;
};

} // namespace KVE
