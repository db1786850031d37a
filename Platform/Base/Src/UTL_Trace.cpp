/*
 * Passes each message to the registered sinks whose level mask includes its level. The list holds
 * plain pointers, so a sink must be removed before it is destroyed.
 */
#include "UTL_Trace.hpp"

namespace UTL {
namespace {

struct SinkC {
    LogSinkI* poSink;
    unsigned ulLevels;
};

std::vector<SinkC>& GetSinks()
{
    static auto& aSinks = *new std::vector<SinkC>; // Destructors of statics trace too.
    return aSinks;
}

} // namespace

void LogManagementC::AddSink(LogSinkI& oSink, unsigned ulLevels)
{
    // Adding a sink again replaces its mask rather than having it written to twice.
    RemoveSink(oSink);
    GetSinks().push_back({&oSink, ulLevels});
}

void LogManagementC::RemoveSink(const LogSinkI& oSink)
{
    std::erase_if(GetSinks(), [&](const SinkC& oEntry) { return oEntry.poSink == &oSink; });
}

bool LogManagementC::IsWanted(TraceLevelT eLevel)
{
    return std::ranges::any_of(GetSinks(), [&](const SinkC& oEntry) { return (oEntry.ulLevels & eLevel) != 0; });
}

void LogManagementC::Write(const char* szFile, int nLine, TraceLevelT eLevel, const StringC& strText)
{
    // Loops over a copy, so a sink may change the list while writing.
    for (const SinkC& oEntry : std::vector(GetSinks()))
        if (oEntry.ulLevels & eLevel)
            oEntry.poSink->Write(szFile, nLine, eLevel, strText);
}

} // namespace UTL
