#pragma once

#include "UTL_Format.hpp"

#include <cstdio>
#include <exception>

namespace CNV {
class ErrorC;
struct JobPropertiesC;
} // namespace CNV

namespace UTL {

/// The log file of one import. While none is open, lines are counted and dropped.
///
///     UTL::Log::Instance().Info(UTL::Format(LOG_LAYER_READ, strName));
class Log {
public:
    static Log& Instance();
    /// Closes the file and forgets the counts.
    static void DestroyInstance();

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Replaces the file, and counts anew.
    bool Open(const StringC& strPath);
    void Flush();

    /// "[time] [INFO] text", and so on.
    void Info(const StringC& strText);
    void Warning(const StringC& strText);
    void Error(const StringC& strText);
    /// "[time] text", not counted.
    void Write(const StringC& strText);

    /// Both give the road importer's message for the surveyor, and log what that message does not already explain.
    StringC LogError(const CNV::ErrorC& oError);
    StringC LogException(const std::exception& oException);
    void LogJobProperties(const CNV::JobPropertiesC& oProperties);

    int GetErrorCount() const { return m_nErrors; }
    /// The text of the first error, so that a summary can name it.
    const StringC& GetFirstError() const { return m_strFirstError; }
    int GetWarningCount() const { return m_nWarnings; }
    int GetInfoCount() const { return m_nInfos; }

private:
    void Close();
    StringC LogFailure(const StringC& strDetail);

    std::FILE* m_pFile = nullptr;
    int m_nErrors = 0;
    int m_nWarnings = 0;
    int m_nInfos = 0;
    StringC m_strFirstError;
};

} // namespace UTL
