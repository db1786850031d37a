#pragma once

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "GUI_ListIterator.hpp"

namespace QAF {

/// The files that match a mask in one folder, by name, as they were at the last Refresh. The folder is the Data folder
/// of a device, or one that is given.
class FileListIteratorC : public GUI::ListIteratorC {
public:
    /// With `bNoneAllowed` the first row is "<None>".
    explicit FileListIteratorC(bool bNoneAllowed) : m_bNoneAllowed(bNoneAllowed) {}

    CPI::DeviceT GetDevice() const { return m_eDevice; }
    /// Lists the device's Data folder. An absent device gives the default one.
    void SetDevice(CPI::DeviceT eDevice);
    /// Lists this folder instead, whatever the device.
    void SetFolder(const StringC& strFolder);
    void SetFilter(const StringC& strFilter);

    /// Without a path on "<None>" and without rows.
    CPI::FileInfoC GetFile() const { return m_aoFiles.empty() ? CPI::FileInfoC() : m_aoFiles[GetIndex()]; }

    int GetItemCount() const override { return static_cast<int>(m_aoFiles.size()); }
    StringC GetElementStr() const override { return GetFile().strName; }
    StringC GetUniqueStr() const override { return GetFile().strPath; }
    /// Stays on its file if that is still listed, and else goes to the first row.
    bool Refresh() override;
    /// Goes to the file of that name, ignoring case; false, and nowhere, if none is listed.
    bool SearchName(const StringC& strName);
    /// Removes the file from its folder and from the list.
    bool DeleteCurrent() override;

private:
    bool m_bNoneAllowed;
    CPI::DeviceT m_eDevice = CPI::MD_Local;
    StringC m_strFolder; ///< Empty for the device's Data folder.
    StringC m_strFilter;
    std::vector<CPI::FileInfoC> m_aoFiles;
};

class FileChooserBoxC;

/// A line that shows one file, and opens a table of the files to choose from, with their dates, times and sizes. Only
/// Continue in the table changes the choice; back puts file and device back.
class FileChooserLineC : public GUI::ComboLineCtrlC {
public:
    enum OptionT {
        FC_Plain = 0,
        FC_NoneRow = 1,    ///< The first row is "<None>", for a file that may be left out.
        FC_AllDevices = 2, ///< F6 in the table goes through the devices that are present.
        FC_Delete = 4,     ///< F4 in the table deletes a file, after a question.
    };

    /// The files of a device's Data folder.
    FileChooserLineC(const StringC& strLabel, CPI::DeviceT eDevice, int nOptions = FC_AllDevices);
    /// The files of one folder.
    FileChooserLineC(const StringC& strLabel, const StringC& strFolder, int nOptions);

    /// The title is the table's; with FC_AllDevices it also names the device.
    void SetFilter(const StringC& strTitle, const StringC& strFilter);
    /// Shown on the message line as the table opens; none when empty.
    void SetHint(const StringC& strHint);
    /// Reads the folder anew.
    void Update();

    CPI::DeviceT GetDevice() const;
    /// Empty if no file is chosen, or the line is hidden.
    StringC GetFullPath() const;

private:
    FileListIteratorC& GetFiles() const;

    FileChooserBoxC* m_poBox;
};

} // namespace QAF
