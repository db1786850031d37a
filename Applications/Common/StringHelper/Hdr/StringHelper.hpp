#pragma once

#include "UTL_String.hpp"

/// A text that is assembled with all its characters and written out narrow: one Latin-1 byte for each character, and
/// the replacement for those that Latin-1 lacks. Assigning keeps the target's replacement; copies and cuts take the
/// source's.
class StringHelperC {
public:
    explicit StringHelperC(StringC strText = {}, char cReplacement = ' ');
    StringHelperC(const StringHelperC&) = default;
    StringHelperC& operator=(const StringHelperC& oOther) { return Assign(oOther.m_strText); }

    StringHelperC& Assign(const StringC& strText);
    StringHelperC& AssignNarrow(std::string_view strBytes) { return Assign(StringC::FromLatin1(strBytes)); }
    void Append(const StringC& strText) { m_strText += strText; }
    void AppendNarrow(std::string_view strBytes) { Append(StringC::FromLatin1(strBytes)); }
    void Clear() { m_strText.Clear(); }

    const StringC& GetText() const { return m_strText; }
    std::string GetNarrow() const;
    bool IsEmpty() const { return m_strText.IsEmpty(); }
    /// The position of the first occurrence, or StringC::NOT_FOUND.
    int Find(const StringC& strPart) const { return m_strText.Find(strPart); }
    StringHelperC Mid(int nStart, int nCount) const;
    StringHelperC Left(int nCount) const { return Mid(0, nCount); }

private:
    StringC m_strText;
    char m_cReplacement;
};

StringHelperC operator+(StringHelperC oHead, const StringHelperC& oTail);
