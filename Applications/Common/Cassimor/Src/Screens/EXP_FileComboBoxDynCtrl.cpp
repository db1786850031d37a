/*
 * Offers the files of a folder in a line whose list opens as a table. A single FileIteratorC holds
 * the files and the current position, and the line and the table share it, so moving or deleting
 * in the table acts directly on what the line has selected. Opening the table notes the name on
 * show and reads the folder again; unless the table is left with EC_KEY_CONT, that name is
 * selected again.
 */
#include "Screens/EXP_FileComboBoxDynCtrl.hpp"

#include "CPI_File.hpp"
#include "EXP_Texts.hpp"
#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "QAF_Texts.hpp"
#include "UTL_Format.hpp"

namespace EXP {
namespace {

// Works on a copy of the folder's list made by ReadFolder; files that come or go afterwards are
// noticed only at the next Refresh.
class FileIteratorC : public GUI::ListIteratorC {
public:
    FileIteratorC(const StringC& strFolder, const StringC& strMask) : m_strFolder(strFolder), m_strMask(strMask)
    {
        ReadFolder();
    }

    /// Only while there are files.
    const CPI::FileInfoC& GetFileInfo() const { return m_aoFiles[GetIndex()]; }
    int GetItemCount() const override { return static_cast<int>(m_aoFiles.size()); }
    StringC GetElementStr() const override { return IsEmpty() ? StringC() : GetFileInfo().strName; }

    bool DeleteCurrent() override
    {
        const int nIndex = GetIndex();
        // The file goes first and its entry only after that, so a file that cannot be removed
        // stays in the list. The test for an empty list must precede GetFileInfo.
        if (IsEmpty() || !CPI::RemoveFile(GetFileInfo().strPath))
            return false;
        m_aoFiles.erase(m_aoFiles.begin() + nIndex);
        // The entry before the deleted one becomes current: after deleting index 3 it is 2, after
        // deleting index 0 it is still 0.
        MoveTo(std::max(nIndex - 1, 0));
        return true;
    }

    bool Refresh() override
    {
        // Kept as a name because the same index may mean another file once the folder has been
        // read again.
        const StringC strCurrent = GetElementStr();
        ReadFolder();
        Search(strCurrent);
        return true;
    }

private:
    void ReadFolder()
    {
        m_aoFiles.clear();
        // Folders whose names fit the mask are left out.
        std::ranges::remove_copy_if(CPI::FileIteratorC(m_strFolder, m_strMask), std::back_inserter(m_aoFiles),
                                    &CPI::FileInfoC::bIsFolder);
    }

    StringC m_strFolder;
    StringC m_strMask;
    std::vector<CPI::FileInfoC> m_aoFiles;
};

class SelectFileTableControllerC : public GUI::ControllerC {
public:
    explicit SelectFileTableControllerC(FileIteratorC& oFiles) : m_oFiles(oFiles)
    {
        enum ColumnT { COL_Name, COL_Date };
        // Takes its data from the current position of the iterator, not from the row, so the
        // iterator has to stand on the file whose row is filled.
        const auto fnFill = [this](GUI::RowC& oRow) {
            oRow.SetItemText(COL_Name, GetFileTitle());
            oRow.SetItemText(COL_Date, UTL::FormatDate(m_oFiles.GetFileInfo().dTime));
        };
        auto& oList = MakeDialog<GUI::TableDialogC>(0, T_STYLE_SHEETS).MakeList<GUI::ListDynCtrlC>(&oFiles, fnFill);
        oList.AddCol(QAF::P_NAME_TOK, COL_Name, GUI::AL_LEFT, 2);
        oList.AddCol(QAF::P_COL_DATE_TOK, COL_Date);
        oList.ConfirmWithKey();
        SetKey(FK_F1, GUI::K_CONT_TOK);
        SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { DeleteFile(); });
        ShowKey(FK_F4, !m_oFiles.IsEmpty());
    }

private:
    StringC GetFileTitle() const { return CPI::GetBaseName(m_oFiles.GetElementStr()); }

    void DeleteFile()
    {
        // A declined question deletes nothing and gives no error. When the deletion fails, the
        // position has not moved, so the error still names the right file.
        if (GUI::Ask(UTL::Format(M_ASK_DELETE_SHEET, GetFileTitle()), MSG_Delete) && !m_oFiles.DeleteCurrent())
            GUI::ShowError(UTL::Format(M_SHEET_NOT_DELETED, GetFileTitle()));
        // The last file may just have gone, and there is then nothing left to delete.
        ShowKey(FK_F4, !m_oFiles.IsEmpty());
    }

    FileIteratorC& m_oFiles;
};

class SelectFileComboBoxDynCtrlC : public GUI::ComboBoxDynCtrlC {
public:
    using ComboBoxDynCtrlC::ComboBoxDynCtrlC;

protected:
    void OpenList() override
    {
        // Has to come before the refresh, after which another file may be current.
        m_strSaved = GetString();
        GetIterator()->Refresh();
        RunController(0, std::make_unique<SelectFileTableControllerC>(*GetIteratorAs<FileIteratorC>()));
    }

    void OnControllerClosed(int /*nId*/, int nExitCode) override
    {
        // Moving through the table has moved the shared iterator, so the earlier name must be
        // selected again. After EC_KEY_CONT the position where the table left it is the choice.
        if (nExitCode != EC_KEY_CONT)
            SetSelectedStr(m_strSaved);
    }

private:
    StringC m_strSaved;
};

} // namespace

SelectFileComboLineC::SelectFileComboLineC(const StringC& strLabel, const StringC& strFolder, const StringC& strMask)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel)
{
    SetInputCtrl(std::make_unique<SelectFileComboBoxDynCtrlC>(new FileIteratorC(strFolder, strMask)));
}

} // namespace EXP
