#pragma once

#include "UTL_Trace.hpp"

#include <fstream>

namespace HOST {

/// The data directory, held by this program alone for as long as the object lives, with the log of errors in it.
class DataDirectoryC : private UTL::LogSinkI {
public:
    /// Makes the directory if need be. Throws a std::runtime_error if it cannot be written or is in use.
    explicit DataDirectoryC(const StringC& strPath);
    ~DataDirectoryC() override;
    DataDirectoryC(const DataDirectoryC&) = delete;
    DataDirectoryC& operator=(const DataDirectoryC&) = delete;

    static StringC GetDefaultPath();
    static StringC GetArchivePath();

private:
    void Write(const char* szFile, int nLine, UTL::TraceLevelT eLevel, const StringC& strText) override;

    int m_nLock = -1;
    std::ofstream m_oLog;
};

} // namespace HOST
