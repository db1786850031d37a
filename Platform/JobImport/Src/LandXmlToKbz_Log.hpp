#pragma once

#include "UTL_Format.hpp"

namespace LandXmlToKbz {

/// The lines of one conversion's log.
class LogC {
public:
    void Inform(const StringC& strText) { m_strText += strText.Utf8() + '\n'; }
    void Fail(const StringC& strText) { Inform("Error: " + strText); }

    /// Something that was left out or is doubtful, and what it belongs to.
    template <class... ArgumentsT>
    void Warn(const StringC& strSubject, const char* szFormat, const ArgumentsT&... aArguments)
    {
        ++m_nWarnings;
        Inform("Warning: " + strSubject + ": " + UTL::Format(szFormat, aArguments...));
    }

    const std::string& GetText() const { return m_strText; }
    int GetWarningCount() const { return m_nWarnings; }

private:
    std::string m_strText;
    int m_nWarnings = 0;
};

} // namespace LandXmlToKbz
