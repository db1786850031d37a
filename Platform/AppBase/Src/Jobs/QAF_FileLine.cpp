/*
 * Supports import and export dialogs in naming files and jobs, choosing folders and reporting the
 * outcome. A new job name is first checked as a file name and then against the jobs on the device,
 * ignoring case. The checks show their own messages, so a caller has only to act on the result.
 * Export folders are offered as choices whose ids GetExportFolder turns into paths.
 */
#include "Jobs/QAF_FileLine.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "QAF_FileTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

enum MessageT { MSG_NameTaken = 65, MSG_BadName = 66, MSG_FileExists = 1060, MSG_Exported = 1067 };

} // namespace

// Items and m_astrPaths are cleared and filled together, so the same index refers to the same file
// in both. That keeps files apart when the extension is hidden: a.txt and a.csv both read "a".
void FileComboLineC::ListFiles(CPI::DeviceT eDevice, const std::vector<StringC>& astrMasks, CPI::FileTypeT eFolder)
{
    RemoveAllItems();
    m_astrPaths.clear();
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(CPI::Sensor()->GetPath(eDevice, eFolder))) {
        const auto Matches = [&](const StringC& strMask) { return CPI::MatchesMask(oFile.strName, strMask); };
        // With no masks at all nothing matches, and the list stays empty.
        if (oFile.bIsFolder || std::ranges::none_of(astrMasks, Matches))
            continue;
        AddItem(m_eNaming == FN_WithExtension ? oFile.strName : CPI::GetBaseName(oFile.strName));
        m_astrPaths.push_back(oFile.strPath);
    }
}

// Each fault ends in a message followed by the common false, so callers must not report it again.
bool CheckFileName(const StringC& strName, const StringC& strWhat)
{
    switch (const CPI::FileNameFaultE eFault = CPI::FindFileNameFault(strName)) {
    case CPI::FNF_None: return true;
    case CPI::FNF_Blank: GUI::ShowNameEmpty(strWhat); break;
    case CPI::FNF_Forbidden:
    case CPI::FNF_TooLong: GUI::ShowError(UTL::Format(M_BAD_FILE_NAME, strName), MSG_BadName); break;
    default: GUI::ShowError(GUI::DescribeFileNameFault(eFault, strWhat), MSG_BadName); break;
    }
    return false;
}

bool CheckNewJobName(const StringC& strName, CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind,
                     const StringC& strWhat)
{
    if (!CheckFileName(strName, strWhat))
        return false;
    // Compared without surrounding blanks, so " A1 " collides with "A1". The caller's own string
    // is not trimmed.
    if (FindJob(eDevice, eSubKind, strName.Trimmed()).IsEmpty())
        return true;
    GUI::ShowError(UTL::Format(M_JOB_NAME_TAKEN, CPI::SensorC::GetDeviceName(eDevice), strName.Trimmed()),
                   MSG_NameTaken);
    return false;
}

// Appends numbers from 2 upwards until the name is free, cutting the stem to keep within
// MAX_NAME_SIZE. With a limit of 10, a taken "Earthworks" gives "Earthwork2", and later
// "Earthwor10". An empty stem is returned empty without a search.
StringC ProposeNewJobName(const StringC& strStem, CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind)
{
    const StringC strBase = strStem.Trimmed();
    StringC strName = strBase.Left(ODM::DbJobC::MAX_NAME_SIZE);
    for (int nNumber = 2; !strBase.IsEmpty() && !FindJob(eDevice, eSubKind, strName).IsEmpty(); ++nNumber) {
        const StringC strNumber = UTL::Format("%d", nNumber);
        strName = strBase.Left(ODM::DbJobC::MAX_NAME_SIZE - strNumber.GetLength()) + strNumber;
    }
    return strName;
}

bool MayReplaceFile(const StringC& strPath)
{
    const StringC strDevice = CPI::SensorC::GetDeviceName(CPI::Sensor()->GetDeviceOf(strPath));
    // The question is put only if the file exists; otherwise the answer is true at once.
    return !CPI::FileExists(strPath) ||
           GUI::Ask(UTL::Format(M_FILE_EXISTS, CPI::GetFileName(strPath), strDevice), MSG_FileExists);
}

std::vector<GUI::ChoiceC> ListExportFolders(std::initializer_list<ExportFolderT> aeFolders)
{
    std::vector<GUI::ChoiceC> aoChoices;
    for (const ExportFolderT eFolder : aeFolders) {
        const UTL::TextC& oText = eFolder == EF_Job ? V_JOB_FOLDER : eFolder == EF_Root ? V_ROOT_FOLDER : V_DATA_FOLDER;
        aoChoices.push_back({oText, eFolder});
    }
    return aoChoices;
}

// The job folder comes from the job alone and ignores the device. EF_Data leaves the switch to
// share the final return with values not listed.
StringC GetExportFolder(ExportFolderT eFolder, CPI::DeviceT eDevice, const ODM::DbDatabaseInfoC& oJob)
{
    switch (eFolder) {
    case EF_Job: return oJob.GetFolder();
    case EF_Root: return CPI::Sensor()->GetRoot(eDevice);
    case EF_Data: break;
    }
    return CPI::Sensor()->GetPath(eDevice, CPI::ftUserAscii);
}

StringC DescribeFilePlace(const StringC& strPath)
{
    const StringC& strData = CPI::Sensor()->GetDataDirectory();
    // The slash at the end keeps neighbours apart: with "/data" as directory, "/data/Out/a.txt"
    // becomes "Out/a.txt", while "/data2/a.txt" stays whole. The directory itself is not shortened
    // to an empty text.
    const StringC strRoot = strData.EndsWith("/") ? strData : strData + "/";
    const bool bInside = strPath.StartsWith(strRoot) && strPath.GetLength() > strRoot.GetLength();
    return bInside ? strPath.Mid(strRoot.GetLength()) : strPath;
}

bool AskForAnotherImport(const StringC& strSummary, int nNumber, const StringC& strLogPath)
{
    constexpr int KEY_YES = GUI::FK_F1;
    constexpr int KEY_LOG = GUI::FK_F3;
    constexpr int KEY_NO = GUI::FK_F6;
    const auto Ask = [&] {
        GUI::MessageDialogC oMessage(GUI::MK_Question, nNumber, strSummary + "\n" + StringC(M_IMPORT_ANOTHER));
        oMessage.SetKey(KEY_YES, GUI::K_YES).SetKey(KEY_NO, GUI::K_NO);
        // The log key exists only with a log to show, so the loop below does not run for an empty
        // path.
        if (!strLogPath.IsEmpty())
            oMessage.SetKey(KEY_LOG, K_LOG);
        return oMessage.Run();
    };
    int nAnswer = Ask();
    // Looking at the log is no answer, so the question is asked again afterwards. Any other result
    // than the yes key counts as no.
    for (; nAnswer == KEY_LOG; nAnswer = Ask())
        CPI::Sensor()->DisplayFile(strLogPath);
    return nAnswer == KEY_YES;
}

bool AskForAnotherExport(const StringC& strPath, const StringC& strContents)
{
    const StringC strPlace = UTL::Format(M_EXPORTED_TO, DescribeFilePlace(strPath));
    // The place stands on a line of its own below the contents, or alone if there are none.
    const StringC strText = strContents.IsEmpty() ? strPlace : strContents + "\n" + strPlace;
    return GUI::Ask(UTL::Format(M_EXPORTED, strText), MSG_Exported);
}

} // namespace QAF
