#pragma once

#include "CPI_Sensor.hpp"
#include "GUI_ListCtrl.hpp"
#include "QPX_RowData.hpp"

namespace KVE {

/// A design file, or its backup copy.
class FileRowDataC : public QPX::RowDataC {
public:
    enum KindE { FK_None = 1, FK_Design = 3, FK_Backup = 4 };

    bool m_bOwnFile = false; ///< written by this editor
    StringC m_strSize;
    StringC m_strName;      ///< without its extension
    StringC m_strExtension; ///< the file's own, with its point and its case: ".xml", ".XMB"
    int m_eKind = FK_None;
    StringC m_strTime;
    StringC m_strDate;

    /// The file's name as it stands in the folder.
    StringC GetFileName() const { return m_strName + m_strExtension; }
};

/// The design files (".xml") or their backup copies (".xmb") in "Data/XML" of one memory device, by name. Files whose
/// header cannot be read are not listed.
class FileListIteratorC : public QPX::RowDataListIteratorC {
public:
    enum ListKindE { LK_Designs = 1, LK_Backups = 2 };

    explicit FileListIteratorC(CPI::DeviceT eDevice);

    void SetMemoryDevice(CPI::DeviceT eDevice);
    CPI::DeviceT GetMemoryDevice() const { return m_eDevice; }
    void SetListKind(int eKind) { m_eListKind = eKind; }
    int GetListKind() const { return m_eListKind; }
    /// Ends with the path separator.
    StringC GetFolder() const { return m_strFolder; }
    int GetCurrentFileKind() const;
    bool IsCurrentOwnFile() const;

    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    void Clear() { ClearRows(); }
    /// In name order, after rows of the same name.
    bool AddRow(std::unique_ptr<FileRowDataC> poRow);
    FileRowDataC* GetRowData() const;
    FileRowDataC* GetRowData(int nIndex) const;
    /// The current row's name.
    StringC GetElementStr() const override;
    /// With bPartial the smallest name that begins with the text, else the first row; without, the name exactly.
    bool Search(const StringC& strText, bool bPartial = false) override;

    /// "Data/XML/" of a device.
    static StringC GetDesignFolder(CPI::DeviceT eDevice);
    /// The file of a name and an extension in a folder, whatever the case of its extension, one in the case given
    /// first; empty when there is none.
    static StringC FindFile(const StringC& strFolder, const StringC& strName, const StringC& strExtension);
    /// The other file of a row beside it: the backup copy of a design file, or the design file of a backup copy. One
    /// that exists, whatever the case of its extension, else the name that it gets, in the case of the row's.
    StringC GetCounterpart(const FileRowDataC& oRow) const;

private:
    StringC m_strEmpty;
    StringC m_strFolder;
    CPI::DeviceT m_eDevice;
    int m_eListKind = LK_Designs;
};

/// Name, date, time and size.
class FileListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit FileListCtrlC(UTL::RefPtrC<FileListIteratorC> poIterator);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

} // namespace KVE
