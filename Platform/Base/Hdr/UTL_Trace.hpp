#pragma once

#include "UTL_Format.hpp"

/// Writes a line to the log: TRACE_ERROR("Exception catched (%d)\n", oError.GetCode()). See UTL::Format.
#define TRACE_ERROR(...) ::UTL::Trace(__FILE_NAME__, __LINE__, ::UTL::TL_Error, __VA_ARGS__)
#define TRACE_DETAIL(...) ::UTL::Trace(__FILE_NAME__, __LINE__, ::UTL::TL_Detail, __VA_ARGS__)

namespace UTL {

enum TraceLevelT : unsigned { TL_Error = 64, TL_Detail = 256 };

/// Somewhere that log lines go.
class LogSinkI {
public:
    virtual ~LogSinkI() = default;
    virtual void Write(const char* szFile, int nLine, TraceLevelT eLevel, const StringC& strText) = 0;
};

/// Hands each traced line to the sinks that asked for its level. It owns none of them.
class LogManagementC {
public:
    static void AddSink(LogSinkI& oSink, unsigned ulLevels = TL_Error);
    static void RemoveSink(const LogSinkI& oSink);
    static bool IsWanted(TraceLevelT eLevel);
    static void Write(const char* szFile, int nLine, TraceLevelT eLevel, const StringC& strText);
};

template <class... ArgumentsT>
void Trace(const char* szFile, int nLine, TraceLevelT eLevel, const char* szFormat, const ArgumentsT&... aArguments)
{
    if (LogManagementC::IsWanted(eLevel))
        LogManagementC::Write(szFile, nLine, eLevel, Format(szFormat, aArguments...));
}

} // namespace UTL
