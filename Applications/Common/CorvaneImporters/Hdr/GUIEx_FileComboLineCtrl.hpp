#pragma once

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "GUI_ListIterator.hpp"

namespace GUIEx {

/// The files that match a filter in the Data folder of one device, by name, as they were at the last Refresh.
class FileListIteratorC : public GUI::ListIteratorC {
public:
    /// With `bNoneAllowed` the first row is "<None>".
    explicit FileListIteratorC(bool bNoneAllowed) : m_bNoneAllowed(bNoneAllowed) {}

    CPI::DeviceT GetDevice() const { return m_eDevice; }
    /// An absent device gives the default one.
    void SetDevice(CPI::DeviceT eDevice);
    void SetFilter(const StringC& strFilter);

    /// Without a path on "<None>" and without rows.
    CPI::FileInfoC GetFile() const { return m_aoFiles.empty() ? CPI::FileInfoC() : m_aoFiles[GetIndex()]; }

    int GetItemCount() const override { return static_cast<int>(m_aoFiles.size()); }
    StringC GetElementStr() const override { return GetFile().strName; }
    StringC GetUniqueStr() const override { return GetFile().strPath; }
    /// Stays on its file if that is still listed, and else goes to the first row.
    bool Refresh() override;

private:
    bool m_bNoneAllowed;
    CPI::DeviceT m_eDevice = CPI::MD_Local;
    StringC m_strFilter;
    std::vector<CPI::FileInfoC> m_aoFiles;
};

class FileComboBoxDynCtrlC;

/// A line that shows one file, and opens a chooser for the files of all devices.
class FileComboLineC : public GUI::ComboLineCtrlC {
public:
    FileComboLineC(const StringC& strLabel, CPI::DeviceT eDevice, bool bNoneAllowed = false);

    /// The title is the chooser's.
    void SetFilter(const StringC& strTitle, const StringC& strFilter);
    /// Reads the folder anew.
    void Update();

    CPI::DeviceT GetDevice() const;
    /// Empty if no file is chosen, or the line is hidden.
    StringC GetFullPath() const;

private:
    FileComboBoxDynCtrlC* m_poBox;
};

} // namespace GUIEx
