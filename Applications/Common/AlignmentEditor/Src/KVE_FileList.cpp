/*
 * Lists the design files or the backup copies in the XML folder of a memory device and shows them
 * in a table. The iterator owns the rows, sorted by name, and Refresh(true) rebuilds them from the
 * folder for the current device and list kind. A change of either therefore shows only after a
 * reload. The static helpers find a file whatever the case of its extension, and the list control
 * copies the prepared texts of a row into its columns.
 */
#include "KVE_FileList.hpp"
#include "KVE_RowSearch.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

enum ColumnE { COL_Date = 2, COL_Time = 3, COL_Size = 4, COL_FileName = 5 };

constexpr int EXTENSION_LENGTH = 4;
constexpr const char* DESIGN_EXTENSION = ".xml";
constexpr const char* BACKUP_EXTENSION = ".xmb";

/// ".XML" for ".XMB" and ".xmb" for ".xml": the other extension in the case of the one given.
StringC OtherExtension(const StringC& strExtension, bool bToBackup)
{
    // Only the last letter tells the two extensions apart, so the first three characters stay as
    // written: ".Xml" gives ".Xm" and "b".
    const StringC strLast = strExtension.Right(1);
    const bool bUpper = strLast != strLast.ToLower();
    const StringC strOther = bToBackup ? BACKUP_EXTENSION : DESIGN_EXTENSION;
    return strExtension.Left(EXTENSION_LENGTH - 1) + (bUpper ? strOther.Right(1).ToUpper() : strOther.Right(1));
}

} // namespace

FileListIteratorC::FileListIteratorC(CPI::DeviceT eDevice) : m_eDevice(eDevice)
{
    SetMemoryDevice(eDevice);
    Refresh(true);
}

StringC FileListIteratorC::GetDesignFolder(CPI::DeviceT eDevice)
{
    const StringC strFolder = CPI::JoinPath(CPI::Sensor()->GetPath(eDevice, CPI::ftUserAscii), "XML");
    // The folder is created only on a device that is present.
    if (CPI::Sensor()->IsPresent(eDevice))
        CPI::CreateFolder(strFolder);
    // Callers append file names directly, so the result has to end with a slash.
    return strFolder.EndsWith("/") ? strFolder : strFolder + "/";
}

StringC FileListIteratorC::FindFile(const StringC& strFolder, const StringC& strName, const StringC& strExtension)
{
    if (CPI::FileExists(strFolder + strName + strExtension))
        return strName + strExtension;
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, "*" + strExtension))
        if (!oFile.bIsFolder && oFile.strName.GetLength() == strName.GetLength() + EXTENSION_LENGTH &&
            oFile.strName.StartsWith(strName) && oFile.strName.EndsWithNoCase(strExtension))
            return oFile.strName;
    return {};
}

StringC FileListIteratorC::GetCounterpart(const FileRowDataC& oRow) const
{
    const bool bToBackup = oRow.m_eKind != FileRowDataC::FK_Backup;
    const StringC strExtension = OtherExtension(oRow.m_strExtension, bToBackup);
    const StringC strFound = FindFile(m_strFolder, oRow.m_strName, strExtension);
    // Without a file in the folder, the result is the name it would have: ROAD2.XML gives
    // ROAD2.XMB.
    return strFound.IsEmpty() ? oRow.m_strName + strExtension : strFound;
}

// The rows still belong to the previous device until Refresh(true) is called.
void FileListIteratorC::SetMemoryDevice(CPI::DeviceT eDevice)
{
    m_eDevice = eDevice;
    m_strFolder = GetDesignFolder(eDevice);
}

int FileListIteratorC::GetCurrentFileKind() const
{
    const FileRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_eKind : FileRowDataC::FK_None;
}

bool FileListIteratorC::IsCurrentOwnFile() const
{
    const FileRowDataC* poRow = GetRowData();
    return poRow != nullptr && poRow->m_bOwnFile;
}

FileRowDataC* FileListIteratorC::GetRowData() const
{
    return dynamic_cast<FileRowDataC*>(GetCurrentRowData());
}

FileRowDataC* FileListIteratorC::GetRowData(int nIndex) const
{
    return dynamic_cast<FileRowDataC*>(GetRowDataAt(nIndex));
}

StringC FileListIteratorC::GetElementStr() const
{
    const FileRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strName : m_strEmpty;
}

bool FileListIteratorC::Search(const StringC& strText, bool bPartial)
{
    return SearchRowByName(*this, strText, bPartial);
}

bool FileListIteratorC::AddRow(std::unique_ptr<FileRowDataC> poRow)
{
    if (!VERIFY(poRow != nullptr))
        return false;
    auto itPlace = m_vecRowData.begin();
    // Stops at the first greater name, so a row with an equal name goes behind those already
    // there.
    while (itPlace != m_vecRowData.end() && !(poRow->m_strName < static_cast<FileRowDataC&>(**itPlace).m_strName))
        ++itPlace;
    m_vecRowData.insert(itPlace, std::move(poRow));
    return true;
}

bool FileListIteratorC::Refresh(bool bReload)
{
    // Read before ClearRows, which removes the row it comes from. The name has no extension, so
    // the search also works after a switch between designs and backups.
    const StringC strCurrent = GetElementStr();
    if (bReload) {
        GUI::BusyGuardC oBusy;
        ClearRows();
        const bool bBackups = m_eListKind == LK_Backups;
        XMLManagerC& oManager = *XMLManagerC::Instance();
        for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(m_strFolder, bBackups ? "*.xmb" : "*.xml")) {
            // A name of four characters or fewer would leave nothing in front of the extension.
            // Files whose header cannot be read are not listed.
            if (oFile.bIsFolder || oFile.strName.GetLength() <= EXTENSION_LENGTH || !oManager.ReadHeader(oFile.strPath))
                continue;
            auto poRow = std::make_unique<FileRowDataC>();
            poRow->m_strName = oFile.strName.Left(oFile.strName.GetLength() - EXTENSION_LENGTH);
            poRow->m_strExtension = oFile.strName.Right(EXTENSION_LENGTH);
            // Refers to the header that ReadHeader has just read, so the two calls belong
            // together.
            poRow->m_bOwnFile = oManager.GetFileApplicationName() == XMLManagerC::APPLICATION_NAME;
            poRow->m_eKind = bBackups ? FileRowDataC::FK_Backup : FileRowDataC::FK_Design;
            poRow->m_strDate = UTL::FormatValue(UTL::Q_Date, oFile.dTime);
            poRow->m_strTime = UTL::FormatValue(UTL::Q_Time, oFile.dTime);
            // Counts 1000 bytes to the KB and adds one, so 0 bytes show as 1 KB and 2500 bytes as
            // 3 KB.
            poRow->m_strSize = UTL::Format("%d KB", static_cast<long long>(oFile.ulSize / 1000 + 1));
            AddRow(std::move(poRow));
        }
    }
    MoveTo(0);
    if (!strCurrent.IsEmpty())
        Search(strCurrent);
    return true;
}

FileListCtrlC::FileListCtrlC(UTL::RefPtrC<FileListIteratorC> poIterator) : ListDynCtrlC(std::move(poIterator))
{
    // The parameter has been moved from by now, so the check asks for the stored iterator.
    VERIFY(0 != GetIterator());
    AddCol(C_NAME, COL_FileName);
    AddCol(C_DATE, COL_Date);
    AddCol(C_TIME, COL_Time);
    AddCol(C_SIZE, COL_Size, GUI::AL_RIGHT);
    // Each configuration pairs the name with one other column; the list starts with the date.
    AddConfig({COL_FileName, COL_Date});
    AddConfig({COL_FileName, COL_Time});
    AddConfig({COL_FileName, COL_Size});
    SetConfig(0);
}

void FileListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    // Reads the iterator's current row, so the iterator must stand on the row to be drawn.
    const FileRowDataC* poRow = dynamic_cast<FileListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(COL_FileName, poRow->m_strName);
    oRow.SetItemText(COL_Date, poRow->m_strDate);
    oRow.SetItemText(COL_Time, poRow->m_strTime);
    oRow.SetItemText(COL_Size, poRow->m_strSize);
}

} // namespace KVE
