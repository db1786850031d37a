#pragma once

#include "UTL_String.hpp"

namespace TST {

/// A fresh data directory with its devices and an empty settings archive, on the virtual clock and with the first
/// display settings. It is removed with this object.
class DataDirectoryC {
public:
    DataDirectoryC();
    ~DataDirectoryC();
    DataDirectoryC(const DataDirectoryC&) = delete;
    DataDirectoryC& operator=(const DataDirectoryC&) = delete;

    StringC GetPath(const StringC& strRelative) const;
    /// Writes a file, and gives its path.
    StringC Put(const StringC& strRelative, std::string_view strBytes) const;

private:
    StringC m_strRoot;
};

/// A file of the project, such as a fixture: "Tests/Fixtures/road.xml".
StringC GetProjectPath(const StringC& strRelative);

/// A file of the reference data, which lie beside the project. Empty where they are absent: skip the test then.
StringC GetReferencePath(const StringC& strRelative);
/// The first of these reference files that is absent, as a path to ask for, such as "../shared/data/rail-line/...";
/// empty if all are there. A test that needs one names it as it skips.
StringC FindMissingReference(const std::vector<StringC>& astrRelative);

} // namespace TST
