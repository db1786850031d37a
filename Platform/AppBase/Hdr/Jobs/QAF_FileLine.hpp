#pragma once

#include "CPI_Sensor.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "ODM_Database.hpp"

namespace QAF {

/// The line that chooses one of the files in a folder. It is empty while there is none.
class FileComboLineC : public GUI::ComboLineCtrlC {
public:
    enum NamingT { FN_WithExtension, FN_WithoutExtension };

    explicit FileComboLineC(const StringC& strLabel, NamingT eNaming = FN_WithExtension)
        : ComboLineCtrlC(IC_ComboBox, strLabel), m_eNaming(eNaming)
    {
    }

    /// Lists the files that match any of the masks, and selects the first.
    void ListFiles(CPI::DeviceT eDevice, const std::vector<StringC>& astrMasks,
                   CPI::FileTypeT eFolder = CPI::ftUserAscii);
    /// Empty without a file.
    StringC GetPath() const { return IsEmpty() ? StringC() : m_astrPaths.at(GetSelectedIndex()); }

private:
    NamingT m_eNaming;
    std::vector<StringC> m_astrPaths;
};

/// Refuses, with a message, a typed name that is empty or cannot be that of a file or a job.
bool CheckFileName(const StringC& strName, const StringC& strWhat);
/// Refuses, with a message, a name for a new job that CheckFileName refuses, or that a job of that kind on the device
/// has already.
bool CheckNewJobName(const StringC& strName, CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind,
                     const StringC& strWhat);
/// The stem, or failing that Stem2, Stem3 and so on, whichever is the first that no job of that kind on the device has;
/// cut to the length of a job's name.
StringC ProposeNewJobName(const StringC& strStem, CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind);
/// True if there is no such file, or the surveyor lets it be replaced.
bool MayReplaceFile(const StringC& strPath);
/// Where an export puts its file. Each export keeps its own numbers for these in its settings.
enum ExportFolderT : int { EF_Data, EF_Root, EF_Job };
/// The choices of the line that picks one of these folders, in this order, under the words that every export uses.
std::vector<GUI::ChoiceC> ListExportFolders(std::initializer_list<ExportFolderT> aeFolders);
/// The device's Data folder, the top of the device, or the job's own folder, which is on the job's device and goes
/// when the job is deleted.
StringC GetExportFolder(ExportFolderT eFolder, CPI::DeviceT eDevice, const ODM::DbDatabaseInfoC& oJob);

/// Where a file lies, as scripts and the guides name it: "Local/Data/Site.xml". A path outside the data directory
/// stays whole.
StringC DescribeFilePlace(const StringC& strPath);
/// Says how an import went. With a log, *Log* shows it, as often as the surveyor wants. True if the surveyor wants to
/// import another file.
bool AskForAnotherImport(const StringC& strSummary, int nNumber, const StringC& strLogPath = {});
/// Says that an export has succeeded, what went into the file (a line, or nothing) and where the file is. True if the
/// surveyor wants to make another.
bool AskForAnotherExport(const StringC& strPath, const StringC& strContents = {});

} // namespace QAF
