#pragma once

#include "UTL_Trace.hpp"

namespace PLK {

/// Writes the protocol's traces to a text file in the data folder of a memory device, a line each with the time.
/// Machine guidance keeps its log on the card only; the combined operation takes local memory when there is no card.
class LogFileSinkC : public UTL::LogSinkI {
public:
    LogFileSinkC(const StringC& strFileName, bool bLocalIfNoCard);

    /// Empty when no device to write to is present.
    StringC GetPath() const;
    void Write(const char* szFile, int nLine, UTL::TraceLevelT eLevel, const StringC& strText) override;

private:
    StringC m_strFileName;
    bool m_bLocalIfNoCard;
};

} // namespace PLK
