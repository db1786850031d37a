#pragma once

#include "UTL_Text.hpp"

#include <compare>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UTL {

/// UTF-8 text that counts, cuts and compares by character. Positions and lengths are in characters.
///
/// Bytes that are no UTF-8 count as one character each and are kept as they are, so a path survives unchanged.
/// A string made from a TextC remembers that text's number until it is changed; comparisons ignore the number.
class StringC {
public:
    static constexpr int NOT_FOUND = -1;

    StringC() = default;
    StringC(const char* szText) : m_strBytes(szText ? szText : "") {}
    StringC(std::string strBytes) : m_strBytes(std::move(strBytes)) {}
    StringC(std::string_view strBytes) : m_strBytes(strBytes) {}
    StringC(const TextC& oText);

    static StringC FromLatin1(std::string_view strBytes);
    static StringC FromCharacter(char32_t cCharacter, int nCount = 1);
    /// For files that do not say what they are: UTF-8 if the bytes are valid as such, else Latin-1.
    static StringC FromUtf8OrLatin1(std::string_view strBytes);

    const std::string& Utf8() const { return m_strBytes; }
    const char* c_str() const { return m_strBytes.c_str(); }
    std::u32string ToCharacters() const;

    int TokenIdx() const { return m_nToken; }
    int GetApplication() const { return m_nApplication; }

    bool IsEmpty() const { return m_strBytes.empty(); }
    int GetLength() const;
    void Clear() { *this = StringC(); }

    // Cuts give what there is when they reach beyond an end.
    StringC Left(int nCount) const;
    StringC Right(int nCount) const;
    StringC Mid(int nFirst, int nCount = -1) const;
    StringC Trimmed() const;
    StringC ToUpper() const;
    StringC ToLower() const;
    StringC Replaced(const StringC& strOld, const StringC& strNew) const;
    /// Keeps empty pieces; an empty string gives none.
    std::vector<StringC> Split(char cSeparator) const;

    int Find(const StringC& strPart, int nFrom = 0) const;
    int FindLast(const StringC& strPart) const;
    bool Contains(const StringC& strPart) const;
    bool StartsWith(const StringC& strPrefix) const { return m_strBytes.starts_with(strPrefix.m_strBytes); }
    bool EndsWith(const StringC& strSuffix) const { return m_strBytes.ends_with(strSuffix.m_strBytes); }

    /// Negative, 0 or positive. This is how names of jobs, tasks, surfaces and coordinate systems compare.
    int CompareNoCase(const StringC& strOther) const;
    bool EqualsNoCase(const StringC& strOther) const { return CompareNoCase(strOther) == 0; }
    bool StartsWithNoCase(const StringC& strPrefix) const;
    bool EndsWithNoCase(const StringC& strSuffix) const;

    StringC& operator+=(const StringC& strTail);
    StringC& operator+=(char cAscii);

    friend bool operator==(const StringC& strA, const StringC& strB) { return strA.m_strBytes == strB.m_strBytes; }
    friend std::strong_ordering operator<=>(const StringC& strA, const StringC& strB)
    {
        return strA.m_strBytes <=> strB.m_strBytes;
    }

private:
    std::string m_strBytes;
    int m_nApplication = TextC::PLATFORM;
    int m_nToken = TextC::NO_TOKEN;
};

StringC operator+(StringC strHead, const StringC& strTail);
std::ostream& operator<<(std::ostream& oStream, const StringC& strText);

StringC Join(const std::vector<StringC>& aPieces, const StringC& strSeparator);
bool IsValidUtf8(std::string_view strBytes);

/// Orders names in a map or a sort.
struct LessNoCaseC {
    bool operator()(const StringC& strA, const StringC& strB) const { return strA.CompareNoCase(strB) < 0; }
};

/// The whole text, blanks around it aside, as a finite number with a decimal point, whatever the locale.
std::optional<double> ParseDouble(std::string_view strText);
std::optional<long long> ParseInteger(std::string_view strText);

} // namespace UTL

using UTL::StringC;

template <>
struct std::hash<UTL::StringC> {
    std::size_t operator()(const UTL::StringC& strText) const { return std::hash<std::string>()(strText.Utf8()); }
};
