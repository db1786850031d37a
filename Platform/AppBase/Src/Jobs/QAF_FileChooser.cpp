/*
 * Lets the user choose a file from a folder or from the devices. The iterator holds a snapshot of
 * the files and the current position; the input line shows it as a box, which opens a table on the
 * same iterator. Moving in the table therefore changes the choice of the line at once, and leaving
 * the table without Continue has to put device and file back. An entry with an empty path is the
 * "none" row and stands for no file.
 */
#include "Jobs/QAF_FileChooser.hpp"

#include "CPI_File.hpp"
#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "QAF_FileTexts.hpp"
#include "QAF_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"

#include <algorithm>

namespace QAF {
namespace {

constexpr int CTL_Table = 0;

/// Lists the files, of one device after the other if it may. Anything but Continue puts device and file back.
class FileTableControllerC : public GUI::ControllerC {
public:
    FileTableControllerC(FileListIteratorC& oFiles, const StringC& strTitle, int nOptions)
        : m_oFiles(oFiles), m_strTitle(strTitle), m_nOptions(nOptions), m_eDeviceAtOpening(oFiles.GetDevice()),
          m_strPathAtOpening(oFiles.GetFile().strPath)
    {
        auto& oList = MakeDialog<GUI::TableDialogC>(DLG_Main).MakeList<GUI::ListDynCtrlC>(
            &oFiles, [this](GUI::RowC& oRow) { FillRow(oRow); });
        oList.AddCol(P_NAME_TOK, COL_Name, GUI::AL_LEFT, 3);
        oList.AddCol(P_DATE_TOK, COL_Date);
        oList.AddCol(P_TIME_TOK, COL_Time);
        oList.AddCol(P_SIZE_TOK, COL_Size);
        for (const ColumnT eDetail : {COL_Date, COL_Time, COL_Size})
            oList.AddConfig({COL_Name, eDetail});
        oList.ConfirmWithKey();
        // The delete key depends on the row, since the "none" row has nothing to delete.
        oList.OnEvent(GUI::CE_RowSelected, [this] { ShowDeleteKey(); });

        SetKey(FK_F1, GUI::K_OK_TOK);
        if (nOptions & FileChooserLineC::FC_Delete)
            SetKey(FK_F4, K_DELETE_TOK, [this] { DeleteFile(); });
        if (nOptions & FileChooserLineC::FC_AllDevices)
            SetKey(FK_F6, {}, [this] { ShowNextDevice(); });
        // Comes after the keys are set, because it labels F6 and shows or hides F4.
        ShowDevice(m_eDeviceAtOpening);
    }

protected:
    void OnLeave(int nExitCode) override
    {
        if (nExitCode == EC_KEY_CONT)
            return;
        // The device goes back before the file, because SetDevice reads the list again and the
        // path at opening belongs to that device.
        if (m_nOptions & FileChooserLineC::FC_AllDevices)
            m_oFiles.SetDevice(m_eDeviceAtOpening);
        m_oFiles.SearchUnique(m_strPathAtOpening);
    }

private:
    enum ColumnT { COL_Date, COL_Time, COL_Size, COL_Name };

    void FillRow(GUI::RowC& oRow) const
    {
        constexpr std::uint64_t BYTES_PER_KB = 1000;
        const CPI::FileInfoC oFile = m_oFiles.GetFile();
        oRow.SetItemText(COL_Name, oFile.strName);
        // The "none" row has a name but no date, time or size.
        if (oFile.strPath.IsEmpty())
            return;
        oRow.SetItemText(COL_Date, UTL::FormatDate(oFile.dTime));
        oRow.SetItemText(COL_Time, UTL::FormatTime(oFile.dTime));
        // The division rounds down and 1 is added, so a size of 0 is not shown: 999 bytes give 1,
        // 1000 give 2 and 2500 give 3.
        oRow.SetItemText(COL_Size, UTL::Format(V_FILE_SIZE, oFile.ulSize / BYTES_PER_KB + 1));
    }

    /// The next device, on the file of the name chosen last, where it has one.
    void ShowNextDevice()
    {
        // A row without a path leaves the remembered name alone, so stepping past such a row still
        // finds the earlier file on a later device.
        if (const CPI::FileInfoC oFile = m_oFiles.GetFile(); !oFile.strPath.IsEmpty())
            m_strNameChosen = oFile.strName;
        ShowDevice(AppSystemInfoC::GetNextDevice(m_oFiles.GetDevice()));
        if (!m_strNameChosen.IsEmpty())
            m_oFiles.SearchName(m_strNameChosen);
        ShowDeleteKey();
        GetDialog<GUI::TableDialogC>(DLG_Main)->Refresh();
    }

    // Title and key label ask the iterator for its device, which may be the default one if the
    // requested device is absent. The F6 label names the device the key leads to.
    void ShowDevice(CPI::DeviceT eDevice)
    {
        if (m_nOptions & FileChooserLineC::FC_AllDevices) {
            m_oFiles.SetDevice(eDevice);
            SetTitle(UTL::Format(T_FILES_ON_DEVICE, m_strTitle, CPI::SensorC::GetDeviceName(m_oFiles.GetDevice())));
            SetKeyLabel(FK_F6, CPI::SensorC::GetDeviceName(AppSystemInfoC::GetNextDevice(m_oFiles.GetDevice())));
        } else {
            SetTitle(m_strTitle);
        }
        ShowDeleteKey();
    }

    void ShowDeleteKey()
    {
        if (m_nOptions & FileChooserLineC::FC_Delete)
            ShowKey(FK_F4, !m_oFiles.GetFile().strPath.IsEmpty());
    }

    void DeleteFile()
    {
        const CPI::FileInfoC oFile = m_oFiles.GetFile();
        // Declining the question skips the deletion and shows no error; the message appears only
        // when a confirmed deletion fails.
        if (GUI::AskDelete(oFile.strName) && !m_oFiles.DeleteCurrent())
            GUI::ShowError(UTL::Format(M_FILE_NOT_DELETED, oFile.strName));
        // The position has moved after a deletion and may now be on the "none" row.
        ShowDeleteKey();
    }

    // Belongs to the box that opened the table and must outlive this controller.
    FileListIteratorC& m_oFiles;
    StringC m_strTitle;
    int m_nOptions;
    CPI::DeviceT m_eDeviceAtOpening;
    StringC m_strPathAtOpening;
    // Initialised from m_strPathAtOpening and must stay declared after it.
    StringC m_strNameChosen = CPI::GetFileName(m_strPathAtOpening);
};

} // namespace

class FileChooserBoxC : public GUI::ComboBoxDynCtrlC {
public:
    explicit FileChooserBoxC(int nOptions)
        : ComboBoxDynCtrlC(new FileListIteratorC((nOptions & FileChooserLineC::FC_NoneRow) != 0)), m_nOptions(nOptions)
    {
    }

    FileListIteratorC& GetFiles() const { return *GetIteratorAs<FileListIteratorC>(); }
    void SetHint(const StringC& strHint) { m_strHint = strHint; }

protected:
    // Reads the folder again before opening, so that files added or removed since then are seen.
    // The hint follows only if the table was left with a positive result.
    void OpenList() override
    {
        GetFiles().Refresh();
        if (RunController(CTL_Table, std::make_unique<FileTableControllerC>(GetFiles(), GetTitle(), m_nOptions)) &&
            !m_strHint.IsEmpty())
            GUI::ShowStatus(m_strHint);
    }

private:
    int m_nOptions;
    StringC m_strHint;
};

void FileListIteratorC::SetDevice(CPI::DeviceT eDevice)
{
    // May settle on the default device, so GetDevice can differ from what was asked for.
    m_eDevice = AppSystemInfoC::GetAvailableDevice(eDevice);
    Refresh();
}

void FileListIteratorC::SetFolder(const StringC& strFolder)
{
    m_strFolder = strFolder;
    Refresh();
}

void FileListIteratorC::SetFilter(const StringC& strFilter)
{
    m_strFilter = strFilter;
    Refresh();
}

// Remembers the chosen path before clearing the list and returns to it afterwards; if that file is
// gone, the first row is taken.
bool FileListIteratorC::Refresh()
{
    const StringC strChosen = GetFile().strPath;
    m_aoFiles.clear();
    if (m_bNoneAllowed)
        m_aoFiles.push_back({.strName = UTL::V_NONE});
    // A folder set explicitly takes precedence, and the device then has no influence on the list.
    const StringC strFolder = m_strFolder.IsEmpty() ? CPI::Sensor()->GetPath(m_eDevice, CPI::ftUserAscii) : m_strFolder;
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, m_strFilter)) {
        if (!oFile.bIsFolder)
            m_aoFiles.push_back(oFile);
    }
    if (!SearchUnique(strChosen))
        MoveToBegin();
    return true;
}

// Ignores case and skips the "none" row, whose text could otherwise match. If nothing is found,
// the position stays where it was.
bool FileListIteratorC::SearchName(const StringC& strName)
{
    const auto itFile = std::ranges::find_if(m_aoFiles, [&](const CPI::FileInfoC& oFile) {
        return !oFile.strPath.IsEmpty() && oFile.strName.EqualsNoCase(strName);
    });
    return itFile != m_aoFiles.end() && MoveTo(static_cast<int>(itFile - m_aoFiles.begin()));
}

// The entry is erased only after the file is really gone, without reading the folder again. The
// position moves to the row before: from 3 to 2, while 0 stays 0.
bool FileListIteratorC::DeleteCurrent()
{
    const int nIndex = GetIndex();
    if (GetFile().strPath.IsEmpty() || !CPI::RemoveFile(GetFile().strPath))
        return false;
    m_aoFiles.erase(m_aoFiles.begin() + nIndex);
    MoveTo(std::max(nIndex - 1, 0));
    return true;
}

FileChooserLineC::FileChooserLineC(const StringC& strLabel, CPI::DeviceT eDevice, int nOptions)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel), m_poBox(SetInputCtrl(std::make_unique<FileChooserBoxC>(nOptions)))
{
    GetFiles().SetDevice(eDevice);
}

FileChooserLineC::FileChooserLineC(const StringC& strLabel, const StringC& strFolder, int nOptions)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel), m_poBox(SetInputCtrl(std::make_unique<FileChooserBoxC>(nOptions)))
{
    GetFiles().SetFolder(strFolder);
}

FileListIteratorC& FileChooserLineC::GetFiles() const
{
    return m_poBox->GetFiles();
}

// The title is for the table the box opens; the filter takes effect at once by reading the list
// again.
void FileChooserLineC::SetFilter(const StringC& strTitle, const StringC& strFilter)
{
    m_poBox->SetTitle(strTitle);
    GetFiles().SetFilter(strFilter);
}

void FileChooserLineC::SetHint(const StringC& strHint)
{
    m_poBox->SetHint(strHint);
}

// Setting the current device again reads its files anew and replaces a device removed meanwhile by
// the default one.
void FileChooserLineC::Update()
{
    GetFiles().SetDevice(GetDevice());
}

CPI::DeviceT FileChooserLineC::GetDevice() const
{
    return GetFiles().GetDevice();
}

// A hidden line gives the same empty path as the "none" row, so callers need not ask for
// visibility.
StringC FileChooserLineC::GetFullPath() const
{
    return IsVisible() ? GetFiles().GetFile().strPath : StringC();
}

} // namespace QAF
