/*
 * Leads the user from the choice of a task to a design file that is opened, created, renamed,
 * restored or deleted. The screens share the model's m_poFileListIter, which refers to the file
 * list in use: a screen puts its own list there before others work with it, and replaces or clears
 * it before that list goes away. XMLManagerC holds the name, folder and content of the current
 * design, and the configuration remembers the task, design kind, device and last file. The flag
 * m_bEmptyDesign tells the project screen whether it creates a file or edits one.
 */
#include "KVE_FileScreens.hpp"

#include "CPI_File.hpp"
#include "GUI_Application.hpp"
#include "GUI_FrontEnd.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "KVE_Application.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

constexpr int NAME_LENGTH = 16;
constexpr const char* DESIGN_EXTENSION = ".xml";

KVEditorApplicationC* GetEditor()
{
    // Null when the active application is of another type.
    return dynamic_cast<KVEditorApplicationC*>(GUI::GetActiveApplication());
}

void StoreConfiguration()
{
    if (KVEditorApplicationC* poApplication = GetEditor(); VERIFY(poApplication != nullptr))
        poApplication->StoreConfiguration();
}

/// Empties the design in memory, so that the file chosen next is read into nothing.
void ClearDesign(KVEditorModelC& oModel)
{
    XMLManagerC::Instance()->Clear();
    if (oModel.m_pCenterLine) {
        oModel.m_pCenterLine->Clear();
        oModel.m_pCenterLine->GetVerticalAlignment()->Clear();
    }
}

/// The list of a device's files. Back from its backup copies shows the design files again.
class FileListPageC : public GUI::TableDialogC {
public:
    explicit FileListPageC(std::function<bool()> fnBack) : m_fnBack(std::move(fnBack)) {}

protected:
    // True only if the callback used the Back key; otherwise the key counts as not handled.
    bool OnKey(const GUI::InputC& oInput) override { return oInput.eKind == GUI::InputC::IK_Back && m_fnBack(); }

private:
    std::function<bool()> m_fnBack;
};

/// The design file of the list's current row, as it is named in the folder; for a backup copy the file it restores.
StringC DesignFileOf(const FileListIteratorC& oList)
{
    const FileRowDataC* poRow = oList.GetRowData();
    if (poRow == nullptr)
        return {};
    return poRow->m_eKind == FileRowDataC::FK_Backup ? oList.GetCounterpart(*poRow) : poRow->GetFileName();
}

/// A file that is renamed keeps its extension as it was written, in its case.
StringC NewFileName(const StringC& strName, const StringC& strOldFile, bool bNewFile)
{
    const StringC strExtension = CPI::GetExtension(strOldFile);
    // Renaming ROAD2.XML to ROAD3 gives ROAD3.XML, while a new file ROAD3 becomes ROAD3.xml. The
    // extension comes without its dot, which is added here.
    return strName + (bNewFile || strExtension.IsEmpty() ? StringC(DESIGN_EXTENSION) : "." + strExtension);
}

std::vector<GUI::ChoiceC> DesignKinds()
{
    // These ids are what the configuration stores in m_nDesignKind, so renumbering them would
    // change the meaning of stored settings.
    return {{StringC(V_KIND_ROAD), 1}, {StringC(V_KIND_BLOSS), 2}};
}

} // namespace

TasksControllerC::TasksControllerC(KVEditorModelC& oModel)
{
    SetModel(&oModel);
    // The lambdas below hold this reference, so the configuration has to outlive the dialog.
    ConfigModelC& oConfig = *oModel.GetConfigModel();
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, StringC(T_TASKS));
    oDialog.SetHelpId(HLP_Tasks);
    oDialog.AddText(P_TASK);
    // The other screens test for the number 2 to tell an existing design from the remaining tasks.
    oDialog
        .AddRadioGroup(GUI::NO_ID,
                       {{StringC(V_TASK_NEW), 1}, {StringC(V_TASK_EXISTING), 2}, {StringC(V_TASK_IMPORT), 3}})
        .Bind([&oConfig] { return GUI::ItemValueC(oConfig.m_nTask); },
              [&oConfig](const GUI::ItemValueC& oValue) {
                  // A value that is not set leaves the stored task as it is.
                  const int nTask = oValue.GetOr(oConfig.m_nTask);
                  if (nTask != oConfig.m_nTask) {
                      oConfig.m_nTask = nTask;
                      oConfig.SetModified();
                  }
              });
}

void TasksControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    ClearDesign(*GetModelAs<KVEditorModelC>());
}

bool TasksControllerC::CanClose(bool /*bAsked*/)
{
    return true;
}

ProjectControllerC::ProjectControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

void ProjectControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    // Whoever starts this controller has to set m_bEmptyDesign first, since it is read on
    // activation.
    m_bNewFile = m_oModel.m_bEmptyDesign;
    const ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const XMLManagerC& oManager = *XMLManagerC::Instance();
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, StringC(m_bNewFile ? T_NEW_DESIGN : T_EDIT_DESIGN));
    oDialog.SetHelpId(HLP_NewDesign);
    m_poName = &oDialog.AddLine(GUI::IC_String, P_DESIGN_NAME).MaxChars(NAME_LENGTH);
    m_poDescription1 = &oDialog.AddLine(GUI::IC_String, P_DESCRIPTION).MaxChars(NAME_LENGTH);
    m_poDescription2 = &oDialog.AddLine(GUI::IC_String, {}).MaxChars(NAME_LENGTH);
    m_poTitle = &oDialog.AddLine(GUI::IC_String, P_TITLE).MaxChars(NAME_LENGTH);
    // Stays null for an existing design, and TakeDesignLines then leaves the stored kind alone.
    m_poKind = nullptr;
    if (oConfig.m_nTask != 2) {
        m_poKind = &oDialog.AddChoice(P_DESIGN_KIND, DesignKinds());
        m_poKind->SetSelectedId(oConfig.m_nDesignKind);
    }
    m_poDevice = &oDialog.Add<QAF::MemoryDeviceCtrlC>(GUI::NO_ID, StringC(P_DEVICE));
    // The list that the user comes from decides the device; the configuration is used only when
    // there is none.
    const CPI::DeviceT eDevice =
        m_oModel.m_poFileListIter != nullptr ? m_oModel.m_poFileListIter->GetMemoryDevice() : oConfig.m_lMemoryDevice;
    m_poDevice->SetSelectedMemDevice(eDevice);
    // Only a new file may choose its device, so an edited one is renamed on the device it is on.
    m_poDevice->ReadOnly(!m_bNewFile);
    if (!m_bNewFile) {
        oDialog.AddOutput(GUI::IC_Integer, P_ALIGNMENTS).SetValue(oManager.GetAlignmentCount());
        m_poName->SetString(oManager.GetFileTitle(oManager.GetFileName()));
        const StringC& strDescription = oManager.GetDescription();
        // The description is cut into two lines of 16 characters: one of 20 shows 16 in the first
        // and 4 in the second.
        m_poDescription1->SetString(strDescription.Left(NAME_LENGTH));
        m_poDescription2->SetString(strDescription.Mid(NAME_LENGTH, NAME_LENGTH));
        m_poTitle->SetString(oManager.GetTitleText());
    }
}

void ProjectControllerC::OnF1Pressed()
{
    StoreDesignFile();
}

// Claims the file name for the design. An edited file is renamed on the device at once, while for
// a new one only the name is set and SaveDocument writes the file later. On false the manager has
// its old file name, and the user has been told why.
bool ProjectControllerC::PlaceDesignFile(GUI::DialogC& oDialog, const StringC& strName, const StringC& strFolder)
{
    XMLManagerC& oManager = *XMLManagerC::Instance();
    const StringC strOldFile = oManager.GetFileName();
    const StringC strOldFolder = oManager.GetFolder();
    const StringC strNewFile = NewFileName(strName, strOldFile, m_bNewFile);
    // Nothing to move. Without this exit, the search below would find the design's own file and
    // report the name as taken.
    if (!m_bNewFile && strNewFile == strOldFile && strFolder == strOldFolder)
        return true;
    // ROAD2.XML holds the design ROAD2 as much as ROAD2.xml would.
    if (!FileListIteratorC::FindFile(strFolder, strName, DESIGN_EXTENSION).IsEmpty()) {
        GUI::ShowNameExists(strName);
        oDialog.SetFocus(m_poName);
        return false;
    }
    oManager.SetFileName(strNewFile);
    if (!m_bNewFile && !CPI::RenameFile(strOldFolder + strOldFile, strFolder + strNewFile)) {
        // The rename failed, so the manager has to point to the file that still exists.
        oManager.SetFileName(strOldFile);
        GUI::ShowError(UTL::Format(M_NOT_WRITTEN, strNewFile), MSG_NotWritten);
        return false;
    }
    return true;
}

void ProjectControllerC::TakeDesignLines(CPI::DeviceT eDevice)
{
    XMLManagerC& oManager = *XMLManagerC::Instance();
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    StringC strDescription = m_poDescription1->GetString();
    const StringC strSecond = m_poDescription2->GetString();
    if (!strSecond.IsEmpty()) {
        // A short first line needs a space, so "Road" and "north" become "Road north". A full line
        // of 16, such as "Motorway section", is joined without one, and the cut at 16 then yields
        // the same two lines when the design is edited again.
        if (strDescription.GetLength() < NAME_LENGTH && !strDescription.EndsWith(" "))
            strDescription += " ";
        strDescription += strSecond;
    }
    oManager.SetDescription(strDescription);
    oManager.SetTitleText(m_poTitle->GetString());
    if (m_poKind != nullptr && m_poKind->GetSelectedId() != oConfig.m_nDesignKind) {
        oConfig.m_nDesignKind = m_poKind->GetSelectedId();
        oConfig.SetModified();
    }
    // RoadFileManagementControllerC reads the device from here when a new file has been stored.
    if (oConfig.m_lMemoryDevice != eDevice) {
        oConfig.m_lMemoryDevice = eDevice;
        oConfig.SetModified();
    }
}

// Checks the input, places the file, fills the manager and saves, in that order. The manager's
// data is changed only once the file has its place, so a refused name leaves the design as it was.
void ProjectControllerC::StoreDesignFile()
{
    GUI::DialogC* poDialog = GetDialog(DLG_Main);
    if (!VERIFY(poDialog != nullptr) || !poDialog->Check())
        return;
    XMLManagerC& oManager = *XMLManagerC::Instance();
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const StringC strName = m_poName->GetString().Trimmed();
    // A typed name names a file and nothing else.
    if (!QAF::CheckFileName(strName, m_poName->GetLabel())) {
        poDialog->SetFocus(m_poName);
        return;
    }
    // Kept from before PlaceDesignFile, which changes the manager's file name; a failed save of a
    // new design needs both values.
    const StringC strOldFile = oManager.GetFileName();
    const StringC strOldFolder = oManager.GetFolder();
    const StringC strNewFile = NewFileName(strName, strOldFile, m_bNewFile);
    const CPI::DeviceT eDevice = m_poDevice->GetSelectedMemDevice();
    // Lives only as long as this method, so each exit from here on has to call fnForget, or the
    // model would keep a pointer to a deleted list.
    const UTL::RefPtrC<FileListIteratorC> poList(new FileListIteratorC(eDevice));
    m_oModel.m_poFileListIter = poList.get();
    const auto fnForget = [this] { m_oModel.m_poFileListIter = nullptr; };
    if (!PlaceDesignFile(*poDialog, strName, poList->GetFolder())) {
        fnForget();
        return;
    }
    // Renaming the file of a design that has a name of its own does not change that name.
    if (m_bNewFile || oManager.GetDesignName().IsEmpty())
        oManager.SetDesignName(strName);
    oManager.SetFolder(poList->GetFolder());
    TakeDesignLines(eDevice);
    // A new design's alignment is named after it, not after the design opened before.
    if (m_bNewFile) {
        oManager.ForgetKeptDesign();
        oManager.SetAlignmentName({});
    }
    if (oManager.SaveDocument()) {
        // The caller looks for the new file under this name when it refills its list.
        oConfig.m_strRoadFile = strName;
        oConfig.SetModified();
        // Cleared before Close, so that a list set by the caller in OnControllerClosed is not
        // wiped afterwards.
        fnForget();
        Close(EC_KEY_CONT);
        return;
    }
    GUI::ShowError(UTL::Format(M_NOT_WRITTEN, strNewFile), MSG_NotWritten);
    // Goes back to the design that was open before and reads it again, since its data in memory
    // has been overwritten. An edited file keeps its new name, because it has already been renamed
    // on the device.
    if (m_bNewFile) {
        oManager.SetFileName(strOldFile);
        oManager.SetFolder(strOldFolder);
        if (!strOldFile.IsEmpty())
            oManager.ReadDocument();
    }
    fnForget();
}

RoadFileManagementControllerC::RoadFileManagementControllerC(CPI::DeviceT eDevice, KVEditorModelC& oModel)
    : m_oModel(oModel)
{
    SetModel(&oModel);
    // The stored device may have been taken out, so the default one steps in.
    if (!CPI::Sensor()->IsPresent(eDevice))
        eDevice = CPI::Sensor()->GetDefaultDevice();
    m_poIterator = new FileListIteratorC(eDevice);
    // In the list of designs Back is not used here and may leave the screen; in the list of
    // backups it returns to the designs.
    m_poPage = &MakeDialog<FileListPageC>(DLG_Main, [this] {
        if (m_poIterator->GetListKind() == FileListIteratorC::LK_Designs)
            return false;
        ShowDesigns();
        return true;
    });
    m_poPage->SetHelpId(HLP_DesignFiles);
    m_poList = m_poPage->SetListCtrl(std::make_unique<FileListCtrlC>(m_poIterator));
    m_poList->ConfirmWithKey(FK_F1);
}

void RoadFileManagementControllerC::OnActivate()
{
    // A list of another screen, such as that of the combo box, hands over its device and current
    // file.
    if (m_oModel.m_poFileListIter != nullptr && m_oModel.m_poFileListIter != m_poIterator.get()) {
        m_poIterator->SetMemoryDevice(m_oModel.m_poFileListIter->GetMemoryDevice());
        const StringC strCurrent = m_oModel.m_poFileListIter->GetElementStr();
        m_poIterator->Refresh(true);
        m_poIterator->Search(strCurrent, true);
    }
    m_oModel.m_poFileListIter = m_poIterator.get();
    ShowDesigns();
}

// Also the way back from the backups, so it sets again the keys that ShowBackups masks;
// UpdateTitle does the same for F6.
void RoadFileManagementControllerC::ShowDesigns()
{
    const bool bReload = m_poIterator->GetListKind() != FileListIteratorC::LK_Designs;
    m_poIterator->SetListKind(FileListIteratorC::LK_Designs);
    m_poIterator->Refresh(bReload || true);
    SetKey(FK_F1, K_CONT);
    SetKey(FK_F2, K_NEW);
    SetKey(FK_F3, K_EDIT_ELEMENT);
    SetKey(FK_F4, K_DELETE);
    SetKey(FK_ShiftF5, K_BACKUPS, [this] { ShowBackups(); });
    UpdateTitle();
}

void RoadFileManagementControllerC::UpdateKeys()
{
    const bool bRows = !m_poIterator->IsEmpty();
    EnableKey(FK_F1, bRows);
    // F3 and F4 are masked in the list of backups and are not to be enabled there.
    if (m_poIterator->GetListKind() != FileListIteratorC::LK_Designs)
        return;
    EnableKey(FK_F3, bRows);
    EnableKey(FK_F4, bRows);
}

void RoadFileManagementControllerC::ShowBackups()
{
    // The kind has to be set before the reload, as it decides which extension is read.
    m_poIterator->SetListKind(FileListIteratorC::LK_Backups);
    m_poIterator->Refresh(true);
    for (const int nKey : {FK_F2, FK_F3, FK_F4, FK_F6, FK_ShiftF5})
        MaskKey(nKey);
    m_poPage->SetTitle(T_BACKUPS);
    UpdateKeys();
}

// Goes round in a circle: with three devices, the third is followed by the first. A single device,
// or a current one that is not in the list, gives the current one back.
CPI::DeviceT RoadFileManagementControllerC::GetNextDevice() const
{
    const std::vector<CPI::DeviceT> aeDevices = CPI::Sensor()->GetDevices();
    const auto itCurrent = std::ranges::find(aeDevices, m_poIterator->GetMemoryDevice());
    if (aeDevices.empty() || itCurrent == aeDevices.end())
        return m_poIterator->GetMemoryDevice();
    return std::next(itCurrent) == aeDevices.end() ? aeDevices.front() : *std::next(itCurrent);
}

void RoadFileManagementControllerC::UpdateTitle()
{
    UpdateKeys();
    m_poPage->SetTitle(UTL::Format(T_DESIGN_FILES, CPI::SensorC::GetDeviceName(m_poIterator->GetMemoryDevice())));
    const CPI::DeviceT eNext = GetNextDevice();
    // No other device to switch to, so the key has no use.
    if (eNext == m_poIterator->GetMemoryDevice())
        MaskKey(FK_F6);
    else
        SetKey(FK_F6, CPI::SensorC::GetDeviceName(eNext));
}

bool RoadFileManagementControllerC::CanClose(bool /*bAsked*/)
{
    return true;
}

void RoadFileManagementControllerC::OnF1Pressed()
{
    // BackupDesignFile takes no argument, so the model has to hold this list before the call
    // below.
    m_oModel.m_poFileListIter = m_poIterator.get();
    if (m_poIterator->GetListKind() == FileListIteratorC::LK_Designs) {
        if (m_poIterator->IsEmpty()) {
            GUI::ShowStatus(M_NO_FILE);
            return;
        }
        Close(EC_KEY_CONT);
        return;
    }
    // In the list of backups F1 restores the selected copy and does not leave the screen; after a
    // failure the backups stay on view.
    if (m_oModel.BackupDesignFile())
        ShowDesigns();
}

void RoadFileManagementControllerC::OnF2Pressed()
{
    m_bNewFile = true;
    // Has to be set before the controller runs, because ProjectControllerC takes its mode from it.
    m_oModel.m_bEmptyDesign = true;
    m_oModel.m_poFileListIter = m_poIterator.get();
    RunController(CTL_Project, std::make_unique<ProjectControllerC>(m_oModel));
}

void RoadFileManagementControllerC::OnF3Pressed()
{
    m_oModel.m_poFileListIter = m_poIterator.get();
    // Points into the rows of the list, so the list must not be reloaded before the last use of
    // poRow.
    const FileRowDataC* poRow = m_poIterator->GetRowData();
    if (poRow == nullptr)
        return;
    if (poRow->m_eKind == FileRowDataC::FK_Backup) {
        GUI::ShowStatus(M_NO_EDIT_BACKUP);
        return;
    }
    // Whoever wrote it, a file gets its backup copy before the editor touches it.
    if (!m_oModel.BackupDesignFile())
        return;
    XMLManagerC& oManager = *XMLManagerC::Instance();
    oManager.SetFileName(poRow->GetFileName());
    oManager.SetFolder(m_poIterator->GetFolder());
    // The project screen shows data of the manager, so it opens only when the document has been
    // read.
    if (!oManager.ReadDocument())
        return;
    m_bNewFile = false;
    m_oModel.m_bEmptyDesign = false;
    RunController(CTL_Project, std::make_unique<ProjectControllerC>(m_oModel));
}

void RoadFileManagementControllerC::OnF4Pressed()
{
    m_oModel.m_poFileListIter = m_poIterator.get();
    const FileRowDataC* poRow = m_poIterator->GetRowData();
    if (poRow == nullptr)
        return;
    if (poRow->m_eKind == FileRowDataC::FK_Backup) {
        GUI::ShowWarning(UTL::Format(M_NO_DELETE_BACKUP, poRow->m_strName), MSG_NoDeleteBackup);
        return;
    }
    if (!GUI::AskDelete(poRow->m_strName))
        return;
    // The backup copy stays.
    if (!CPI::RemoveFile(m_poIterator->GetFolder() + poRow->GetFileName())) {
        GUI::ShowError(UTL::Format(M_NOT_DELETED, poRow->m_strName), MSG_NotDeleted);
        return;
    }
    // Takes out the one row without reading the folder again. The list may be empty now, hence the
    // update of the keys.
    m_poIterator->RemoveSelectedRow();
    UpdateKeys();
}

void RoadFileManagementControllerC::OnF6Pressed()
{
    // The order matters: the reload reads the folder of the new device, and the title and the F6
    // label are then derived from it.
    m_poIterator->SetMemoryDevice(GetNextDevice());
    m_poIterator->Refresh(true);
    UpdateTitle();
}

void RoadFileManagementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // Quitting passes through this screen to the one below.
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    if (nId != CTL_Project || nExitCode != EC_KEY_CONT) {
        // StoreDesignFile may have cleared the model's pointer, so it is set again even if nothing
        // was stored.
        m_oModel.m_poFileListIter = m_poIterator.get();
        return;
    }
    const ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    // The user may have stored the new file on another device, and the list follows it there.
    if (m_bNewFile)
        m_poIterator->SetMemoryDevice(oConfig.m_lMemoryDevice);
    m_poIterator->Refresh(true);
    // A new file is found by the name just stored in the configuration, an edited one by its file
    // name, which may have changed.
    m_poIterator->Search(m_bNewFile ? oConfig.m_strRoadFile
                                    : XMLManagerC::Instance()->GetFileTitle(XMLManagerC::Instance()->GetFileName()));
    m_oModel.m_poFileListIter = m_poIterator.get();
    UpdateTitle();
}

RoadFileComboBoxC::RoadFileComboBoxC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

RoadFileComboBoxC::~RoadFileComboBoxC()
{
    // Another screen's list may be in the model by now, and that one has to stay.
    if (FileListIteratorC* poList = GetFileList(); poList != nullptr && m_oModel.m_poFileListIter == poList)
        m_oModel.m_poFileListIter = nullptr;
}

GUI::ListIteratorPtrC RoadFileComboBoxC::CreateIterator()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    if (!CPI::Sensor()->IsPresent(oConfig.m_lMemoryDevice))
        oConfig.m_lMemoryDevice = CPI::Sensor()->GetDefaultDevice();
    // The returned pointer passes to the caller; the model only refers to the list, which is why
    // the destructor clears that reference.
    auto* poList = new FileListIteratorC(oConfig.m_lMemoryDevice);
    m_oModel.m_poFileListIter = poList;
    return poList;
}

void RoadFileComboBoxC::SelectInitialEntry(GUI::ListIteratorC& oIterator)
{
    const StringC& strLast = m_oModel.GetConfigModel()->m_strRoadFile;
    if (!strLast.IsEmpty())
        dynamic_cast<FileListIteratorC&>(oIterator).Search(strLast, false);
}

void RoadFileComboBoxC::OpenList()
{
    FileListIteratorC* poList = GetFileList();
    if (!VERIFY(poList != nullptr))
        return;
    // RoadFileManagementControllerC picks up the current file and device from this list when it is
    // activated.
    m_oModel.m_poFileListIter = poList;
    RunController(0, std::make_unique<RoadFileManagementControllerC>(poList->GetMemoryDevice(), m_oModel));
}

void RoadFileComboBoxC::OnControllerClosed(int /*nId*/, int /*nExitCode*/)
{
    FileListIteratorC* poList = GetFileList();
    FileListIteratorC* poChosen = m_oModel.m_poFileListIter;
    // Without a chosen list there is nothing to take over, and the box goes on with its own.
    if (poList == nullptr || poChosen == nullptr) {
        m_oModel.m_poFileListIter = poList;
        return;
    }
    // Copied before the reload, because both pointers may refer to the same list, whose rows
    // Refresh clears.
    const StringC strName = poChosen->GetElementStr();
    poList->SetMemoryDevice(poChosen->GetMemoryDevice());
    poList->Refresh(true);
    poList->Search(strName, true);
    // From here on the model no longer refers to the list of the screen that was closed.
    m_oModel.m_poFileListIter = poList;
}

RoadFileComboLineC::RoadFileComboLineC(KVEditorModelC& oModel, const StringC& strLabel)
    : ComboLineCtrlC(GUI::IC_ComboBoxDyn, strLabel)
{
    m_poBox = SetInputCtrl(std::make_unique<RoadFileComboBoxC>(oModel));
}

RoadFileSelectionControllerC::RoadFileSelectionControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, StringC(T_SELECT_DESIGN));
    oDialog.SetHelpId(HLP_SelectDesign);
    oDialog.AddSpacer();
    m_poFile = &oDialog.Add<RoadFileComboLineC>(GUI::NO_ID, oModel, StringC(P_DESIGN_FILE));
    oDialog.AddSpacer();
    oDialog.AddSpacer();
    m_poKind = &oDialog.AddChoice(P_DESIGN_KIND, DesignKinds());
    Refill();
}

void RoadFileSelectionControllerC::Refill()
{
    if (m_poKind != nullptr)
        m_poKind->SetSelectedId(m_oModel.GetConfigModel()->m_nDesignKind);
}

void RoadFileSelectionControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    XMLManagerC::Instance()->DropTemplates();
    ClearDesign(m_oModel);
    // Files may have come or gone since the last activation, so the folder is read again; Refresh
    // keeps the current file if it is still there.
    if (FileListIteratorC* poList = m_poFile->GetComboBox()->GetFileList()) {
        m_oModel.m_poFileListIter = poList;
        poList->Refresh(true);
    }
    // Shows the stored kind again, so a choice that was not confirmed with F1 is dropped.
    Refill();
}

bool RoadFileSelectionControllerC::CanClose(bool /*bAsked*/)
{
    return true;
}

void RoadFileSelectionControllerC::OnF1Pressed()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    // Stored before the branches below, so the kind is kept whichever task follows.
    if (m_poKind->GetSelectedId() != oConfig.m_nDesignKind) {
        oConfig.m_nDesignKind = m_poKind->GetSelectedId();
        oConfig.SetModified();
    }
    if (oConfig.m_nTask == 2) {
        FileListIteratorC* poList = m_poFile->GetComboBox()->GetFileList();
        m_oModel.m_poFileListIter = poList;
        // The order of the tests matters: a missing or empty list ends the condition before a
        // backup is tried, and no file is opened without one.
        if (poList == nullptr || poList->IsEmpty() || !m_oModel.BackupDesignFile()) {
            GUI::ShowStatus(M_NO_FILE);
            // The choice is offered again at once.
            GUI::InputC oOpen;
            oOpen.eKind = GUI::InputC::IK_Open;
            m_poFile->GetComboBox()->HandleInput(oOpen);
            return;
        }
        // A restored backup is opened as the design file that it now is.
        const StringC strFile = DesignFileOf(*poList);
        StoreConfiguration();
        // Only the name and folder are set here; the document itself is not read by this method.
        XMLManagerC::Instance()->SetFileName(strFile);
        XMLManagerC::Instance()->SetFolder(poList->GetFolder());
    } else {
        // Makes ProjectControllerC start with a new file.
        m_oModel.m_bEmptyDesign = true;
    }
    Close(EC_KEY_CONT);
}

} // namespace KVE
