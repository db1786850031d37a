/*
 * Gives each test a temporary data directory, and finds fixtures and reference data from the
 * project folder. The constructor moves the process-wide sensor, archive, display settings and
 * clock to a fresh state, so two such directories should not be in use at once.
 */
#include "TST_Folders.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_Config.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace TST {

DataDirectoryC::DataDirectoryC()
{
    // mkdtemp replaces the six X in place, so strRoot holds the real path afterwards.
    std::string strRoot = std::filesystem::temp_directory_path() / "fieldstake-test-XXXXXX";
    if (!mkdtemp(strRoot.data()) || !CPI::Sensor()->SetDataDirectory(strRoot))
        throw std::runtime_error("Cannot make " + strRoot);
    m_strRoot = strRoot;
    CPI::ConfigSetArchiveC::CloseArchive();
    GUI::ConfigC::Set({});
    UTL::ClockC::MakeVirtual();
}

DataDirectoryC::~DataDirectoryC()
{
    // The archive is closed before its folder is removed beneath it.
    CPI::ConfigSetArchiveC::CloseArchive();
    CPI::RemoveFolder(m_strRoot);
}

StringC DataDirectoryC::GetPath(const StringC& strRelative) const
{
    return CPI::JoinPath(m_strRoot, strRelative);
}

StringC DataDirectoryC::Put(const StringC& strRelative, std::string_view strBytes) const
{
    const StringC strPath = GetPath(strRelative);
    // The parent folder is made first, so strRelative may name a subfolder that does not exist
    // yet.
    if (!CPI::CreateFolder(CPI::GetFolder(strPath)) || !CPI::WriteFile(strPath, strBytes))
        throw std::runtime_error("Cannot write " + strPath.Utf8());
    return strPath;
}

StringC GetProjectPath(const StringC& strRelative)
{
    return CPI::JoinPath(PROJECT_FOLDER, strRelative);
}

/// Data whose licence lets them travel with the project are in Tests/Reference; the others lie beside it, in
/// ../shared/data, where the README says where they come from.
StringC GetReferencePath(const StringC& strRelative)
{
    // The first folder that holds the file wins, so Tests/Reference goes before the shared data.
    for (const char* szFolder : {"Tests/Reference", "../shared/data"}) {
        const StringC strPath = GetProjectPath(CPI::JoinPath(szFolder, strRelative));
        if (CPI::FileExists(strPath))
            return strPath;
    }
    return {};
}

StringC FindMissingReference(const std::vector<StringC>& astrRelative)
{
    for (const StringC& strRelative : astrRelative)
        if (GetReferencePath(strRelative).IsEmpty())
            return CPI::JoinPath("../shared/data", strRelative);
    return {};
}

} // namespace TST
