#pragma once

#include "UTL_Trace.hpp"

namespace PLK {

/// Writes the protocol's traces to a text file in the data folder of a memory device, a line each with the time.
/// Machine guidance keeps its log on the card only; the combined operation takes local memory when there is no card.
/// Past 8 MB the file keeps its latest 4 MB of lines, below a line that says so.
class LogFileSinkC : public UTL::LogSinkI {
public:
    LogFileSinkC(const StringC& strFileName, bool bLocalIfNoCard);

    /// Empty when no device to write to is present.
    StringC GetPath() const;
    void Write(const char* szFile, int nLine, UTL::TraceLevelT eLevel, const StringC& strText) override;

    /// Adds the sink to the log, for traces down to the detailed ones, or takes it off; nothing happens when it
    /// already is so.
    void Switch(bool bOn);
    bool IsOn() const { return m_bOn; }

private:
    StringC m_strFileName;
    bool m_bLocalIfNoCard;
    bool m_bOn = false;
};

} // namespace PLK
