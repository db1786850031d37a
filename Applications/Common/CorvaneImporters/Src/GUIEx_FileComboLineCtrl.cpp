/*
 * Offers the files of a device in a combo box line, with a chooser that can step through the
 * devices. Line, box and chooser share one FileListIteratorC, whose current row is the chosen
 * file, so a choice in the chooser needs no copying back. For the same reason the chooser has to
 * restore device and file when it is left without confirmation. A change of device or filter reads
 * the folder again and tries to keep the chosen file.
 */
#include "GUIEx_FileComboLineCtrl.hpp"

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ListCtrl.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVI_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"

namespace GUIEx {
namespace {

/// Lists the files of one device after the other. Anything but OK puts device and file back.
class FileManagementControllerC : public GUI::ControllerC {
public:
    // Device and path are noted before ShowDevice can move the shared iterator, since OnLeave
    // needs them to go back.
    FileManagementControllerC(FileListIteratorC& oFiles, const StringC& strTitle)
        : m_oFiles(oFiles), m_strTitle(strTitle), m_eDeviceAtOpening(oFiles.GetDevice()),
          m_strPathAtOpening(oFiles.GetFile().strPath)
    {
        auto& oList = MakeDialog<GUI::TableDialogC>(0).MakeList<GUI::ListDynCtrlC>(
            &oFiles, [this](GUI::RowC& oRow) { FillRow(oRow); });
        oList.AddCol(QAF::P_NAME_TOK, colFilename, GUI::AL_LEFT, 3);
        oList.AddCol(QAF::P_DATE_TOK, colDate);
        oList.AddCol(QAF::P_TIME_TOK, colTime);
        oList.AddCol(KVI::P_DB_TABLE_SIZE_TOK, colSize);
        // Each configuration pairs the name with one detail, so the name stays in view whichever
        // is shown.
        for (const ColumnT eDetail : {colDate, colTime, colSize})
            oList.AddConfig({colFilename, eDetail});
        oList.ConfirmWithKey();

        SetKey(FK_F1, GUI::K_CONT_TOK);
        // The label is left empty here because ShowDevice sets it to the name of the next device.
        SetKey(FK_F6, {}, [this] { ShowDevice(QAF::AppSystemInfoC::GetNextDevice(m_oFiles.GetDevice())); });
        ShowDevice(m_eDeviceAtOpening);
    }

protected:
    void OnLeave(int nExitCode) override
    {
        if (nExitCode == EC_KEY_CONT)
            return;
        // The device has to come first: it reloads the list in which the path is then searched.
        m_oFiles.SetDevice(m_eDeviceAtOpening);
        m_oFiles.SearchUnique(m_strPathAtOpening);
    }

private:
    enum ColumnT { colDate, colTime, colSize, colFilename };

    void FillRow(GUI::RowC& oRow) const
    {
        constexpr std::uint64_t BYTES_PER_KB = 1000;
        const CPI::FileInfoC oFile = m_oFiles.GetFile();
        oRow.SetItemText(colFilename, oFile.strName);
        // The "<None>" row has no path, and so no date, time or size to show.
        if (oFile.strPath.IsEmpty())
            return;
        oRow.SetItemText(colDate, UTL::FormatDate(oFile.dTime));
        oRow.SetItemText(colTime, UTL::FormatTime(oFile.dTime));
        // Adding 1 keeps small files from showing as 0 KB: 999 bytes give 1 KB, and 2500 bytes
        // give 3 KB.
        oRow.SetItemText(colSize, UTL::Format("%d KB", oFile.ulSize / BYTES_PER_KB + 1));
    }

    void ShowDevice(CPI::DeviceT eDevice)
    {
        m_oFiles.SetDevice(eDevice);
        SetTitle(UTL::Format("%s - %s", m_strTitle, CPI::SensorC::GetDeviceName(m_oFiles.GetDevice())));
        SetKeyLabel(FK_F6, CPI::SensorC::GetDeviceName(QAF::AppSystemInfoC::GetNextDevice(m_oFiles.GetDevice())));
    }

    FileListIteratorC& m_oFiles;
    StringC m_strTitle;
    CPI::DeviceT m_eDeviceAtOpening;
    StringC m_strPathAtOpening;
};

} // namespace

class FileComboBoxDynCtrlC : public GUI::ComboBoxDynCtrlC {
public:
    explicit FileComboBoxDynCtrlC(bool bNoneAllowed) : ComboBoxDynCtrlC(new FileListIteratorC(bNoneAllowed)) {}

    // The cast fits because the constructor above creates the iterator with this very type.
    FileListIteratorC& GetFiles() const { return *GetIteratorAs<FileListIteratorC>(); }

protected:
    void OpenList() override { RunController(0, std::make_unique<FileManagementControllerC>(GetFiles(), GetTitle())); }
};

// Reads the folder even if the device stays the same, which Update relies on.
void FileListIteratorC::SetDevice(CPI::DeviceT eDevice)
{
    m_eDevice = QAF::AppSystemInfoC::GetAvailableDevice(eDevice);
    Refresh();
}

void FileListIteratorC::SetFilter(const StringC& strFilter)
{
    m_strFilter = strFilter;
    Refresh();
}

bool FileListIteratorC::Refresh()
{
    // The path must be fetched before the list is cleared, as GetFile reads from it. If "<None>"
    // was chosen, the path is empty and the search finds that row again.
    const StringC strChosen = GetFile().strPath;
    m_aoFiles.clear();
    if (m_bNoneAllowed)
        m_aoFiles.push_back({.strName = UTL::V_NONE});
    for (const CPI::FileInfoC& oFile :
         CPI::FileIteratorC(CPI::Sensor()->GetPath(m_eDevice, CPI::ftUserAscii), m_strFilter)) {
        if (!oFile.bIsFolder)
            m_aoFiles.push_back(oFile);
    }
    // After a change of device or filter the old path is usually not listed, and the index must
    // not stay on a row that may no longer exist.
    if (!SearchUnique(strChosen))
        MoveToBegin();
    return true;
}

// The device is set at once, so the line has a file list before SetFilter is called.
FileComboLineC::FileComboLineC(const StringC& strLabel, CPI::DeviceT eDevice, bool bNoneAllowed)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel),
      m_poBox(SetInputCtrl(std::make_unique<FileComboBoxDynCtrlC>(bNoneAllowed)))
{
    m_poBox->GetFiles().SetDevice(eDevice);
}

void FileComboLineC::SetFilter(const StringC& strTitle, const StringC& strFilter)
{
    m_poBox->SetTitle(strTitle);
    m_poBox->GetFiles().SetFilter(strFilter);
}

void FileComboLineC::Update()
{
    // Passing the present device also checks it again, so one that has been removed is replaced.
    m_poBox->GetFiles().SetDevice(GetDevice());
}

CPI::DeviceT FileComboLineC::GetDevice() const
{
    return m_poBox->GetFiles().GetDevice();
}

StringC FileComboLineC::GetFullPath() const
{
    // Hiding the line does not clear the choice, which counts again once the line is shown.
    return IsVisible() ? m_poBox->GetFiles().GetFile().strPath : StringC();
}

} // namespace GUIEx
