/*
 * Holds text as UTF-8 bytes but measures, cuts and reports positions in characters. TakeCharacter
 * decodes one character off the front of a view and AppendCharacter encodes one again; a byte that
 * is not valid UTF-8 passes between them as a stray code point and so survives. Searches run on
 * the bytes, with offsets converted to character positions afterwards. Number parsing works on
 * trimmed views and accepts a text only as a whole.
 */
#include "UTL_String.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <locale.h>
#include <ostream>

namespace UTL {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

/// Where stray bytes are kept among the characters: UTF-8 cannot hold these code points.
constexpr char32_t STRAY_BYTES = 0xDC00;

// Only bytes from 0x80 up can be stray, so the range is 0xDC80 to 0xDCFF.
bool IsStray(char32_t cCharacter)
{
    return cCharacter >= STRAY_BYTES + 0x80 && cCharacter <= STRAY_BYTES + 0xFF;
}

/// Takes the first character off the bytes, which must not be empty.
char32_t TakeCharacter(std::string_view& strBytes)
{
    const auto cLead = static_cast<unsigned char>(strBytes[0]);
    // 0xC0 and 0xC1 could only start overlong forms, so they get length 1 like continuation bytes
    // and end up stray.
    const std::size_t nLength = cLead >= 0xF0 ? 4 : cLead >= 0xE0 ? 3 : cLead >= 0xC2 ? 2 : 1;
    if (nLength > 1 && nLength <= strBytes.size() && cLead <= 0xF4) {
        // The mask keeps the lead byte's payload bits. For C3 A9 it is 0x1F, leaving 3; the loop
        // then makes 3 << 6 | 0x29 = 0xE9.
        char32_t cCharacter = cLead & (0x7F >> nLength);
        bool bWellFormed = true;
        for (const char cByte : strBytes.substr(1, nLength - 1)) {
            bWellFormed = bWellFormed && (cByte & 0xC0) == 0x80;
            cCharacter = cCharacter << 6 | (cByte & 0x3F);
        }
        // The least value that needs each length. E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        constexpr char32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool bSurrogate = cCharacter >= 0xD800 && cCharacter <= 0xDFFF;
        if (bWellFormed && !bSurrogate && cCharacter >= LOWEST[nLength] && cCharacter <= 0x10FFFF) {
            strBytes.remove_prefix(nLength);
            return cCharacter;
        }
    }
    // Only one byte is taken after a failure, so a valid character right behind it is still found:
    // E2 41 gives a stray 0xDCE2 and then 'A'.
    strBytes.remove_prefix(1);
    return cLead < 0x80 ? cLead : STRAY_BYTES + cLead;
}

void AppendCharacter(std::string& strBytes, char32_t cCharacter)
{
    // The low eight bits of a stray are its original byte, so 0xDCE2 goes back as E2.
    if (cCharacter < 0x80 || IsStray(cCharacter)) {
        strBytes += static_cast<char>(cCharacter & 0xFF);
        return;
    }
    // The number of continuation bytes. 0xE9 needs one: the lead is 0xC0 | 3 = C3, and the loop
    // adds 0x80 | 0x29 = A9.
    const int nTail = cCharacter < 0x800 ? 1 : cCharacter < 0x10000 ? 2 : 3;
    constexpr char32_t LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    strBytes += static_cast<char>(LEAD[nTail] | cCharacter >> (6 * nTail));
    for (int n = nTail - 1; n >= 0; --n)
        strBytes += static_cast<char>(0x80 | (cCharacter >> (6 * n) & 0x3F));
}

int CountCharacters(std::string_view strBytes)
{
    int nCount = 0;
    for (; !strBytes.empty(); ++nCount)
        TakeCharacter(strBytes);
    return nCount;
}

std::string_view SkipCharacters(std::string_view strBytes, int nCount)
{
    // A negative count skips nothing, and one past the end gives an empty view; Mid, Right and
    // Find rely on both.
    for (; nCount > 0 && !strBytes.empty(); --nCount)
        TakeCharacter(strBytes);
    return strBytes;
}

/// Case is Unicode's, whatever locale the window toolkit has set.
locale_t GetCaseLocale()
{
    // Made once at first use and kept for the whole run. Without a Unicode locale the plain "C"
    // one serves instead.
    static const locale_t pLocale = [] {
        const locale_t pUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return pUnicode ? pUnicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return pLocale;
}

char32_t Lower(char32_t cCharacter)
{
    if (cCharacter < 0x80)
        return cCharacter >= 'A' && cCharacter <= 'Z' ? cCharacter + ('a' - 'A') : cCharacter;
    return towlower_l(cCharacter, GetCaseLocale());
}

char32_t Upper(char32_t cCharacter)
{
    return towupper_l(cCharacter, GetCaseLocale());
}

// The result is built afresh because a mapped character may need a different number of bytes.
std::string MapCharacters(std::string_view strBytes, char32_t (*fnMap)(char32_t))
{
    std::string strResult;
    while (!strBytes.empty())
        AppendCharacter(strResult, fnMap(TakeCharacter(strBytes)));
    return strResult;
}

std::string_view Trim(std::string_view strText)
{
    const std::size_t nFirst = strText.find_first_not_of(BLANKS);
    if (nFirst == std::string_view::npos)
        return {};
    return strText.substr(nFirst, strText.find_last_not_of(BLANKS) - nFirst + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view strText)
{
    strText = Trim(strText);
    // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails.
    if (strText.starts_with('+') && !strText.starts_with("+-"))
        strText.remove_prefix(1);
    T oValue{};
    const char* pEnd = strText.data() + strText.size();
    const auto [pStop, eError] = std::from_chars(strText.data(), pEnd, oValue);
    // The number must fill the text: "12m" stops at the 'm' and gives nothing, as do empty text
    // and a value out of range.
    if (eError != std::errc() || pStop != pEnd)
        return std::nullopt;
    return oValue;
}

} // namespace

StringC::StringC(const TextC& oText)
    : m_strBytes(oText.GetWording()), m_nApplication(oText.GetApplication()), m_nToken(oText.TokenIdx())
{
}

StringC StringC::FromLatin1(std::string_view strBytes)
{
    std::string strResult;
    // The cast keeps a byte such as 0xE9 from turning negative where char is signed. It is
    // appended as the two bytes C3 A9.
    for (const char cByte : strBytes)
        AppendCharacter(strResult, static_cast<unsigned char>(cByte));
    return strResult;
}

StringC StringC::FromCharacter(char32_t cCharacter, int nCount)
{
    std::string strResult;
    for (int n = 0; n < nCount; ++n)
        AppendCharacter(strResult, cCharacter);
    return strResult;
}

StringC StringC::FromUtf8OrLatin1(std::string_view strBytes)
{
    // A single invalid byte makes the whole text count as Latin-1; the two are not mixed.
    return IsValidUtf8(strBytes) ? StringC(strBytes) : FromLatin1(strBytes);
}

std::u32string StringC::ToCharacters() const
{
    std::u32string strResult;
    for (std::string_view strRest = m_strBytes; !strRest.empty();)
        strResult += TakeCharacter(strRest);
    return strResult;
}

int StringC::GetLength() const
{
    return CountCharacters(m_strBytes);
}

StringC StringC::Left(int nCount) const
{
    return Mid(0, std::max(nCount, 0));
}

StringC StringC::Right(int nCount) const
{
    // Right(3) of five characters starts at 2. A count above the length makes the start negative,
    // which means the beginning.
    return Mid(GetLength() - std::max(nCount, 0));
}

StringC StringC::Mid(int nFirst, int nCount) const
{
    std::string_view strRest = SkipCharacters(m_strBytes, nFirst);
    // A negative count takes everything to the end. For Mid(1, 3) of "abcdef" the rest is "bcdef";
    // skipping three leaves "ef", whose two bytes are cut off, giving "bcd".
    if (nCount >= 0)
        strRest.remove_suffix(SkipCharacters(strRest, nCount).size());
    return strRest;
}

StringC StringC::Trimmed() const
{
    return Trim(m_strBytes);
}

StringC StringC::ToUpper() const
{
    return MapCharacters(m_strBytes, Upper);
}

StringC StringC::ToLower() const
{
    return MapCharacters(m_strBytes, Lower);
}

StringC StringC::Replaced(const StringC& strOld, const StringC& strNew) const
{
    // An empty search text would match at the same place for ever.
    if (strOld.IsEmpty())
        return m_strBytes;
    std::string strResult;
    std::size_t nFrom = 0;
    for (std::size_t nAt; (nAt = m_strBytes.find(strOld.m_strBytes, nFrom)) != std::string::npos;) {
        strResult.append(m_strBytes, nFrom, nAt - nFrom).append(strNew.m_strBytes);
        // The search goes on behind the match, so inserted text is not replaced again: "aa" to "a"
        // turns "aaaa" into "aa".
        nFrom = nAt + strOld.m_strBytes.size();
    }
    return strResult.append(m_strBytes, nFrom);
}

std::vector<StringC> StringC::Split(char cSeparator) const
{
    std::vector<StringC> aPieces;
    // The `<=` yields the empty piece after a final separator: "a,,b," gives "a", "", "b" and "".
    // Empty text gives no pieces at all.
    for (std::size_t nFrom = 0; !IsEmpty() && nFrom <= m_strBytes.size();) {
        const std::size_t nTo = std::min(m_strBytes.find(cSeparator, nFrom), m_strBytes.size());
        aPieces.emplace_back(m_strBytes.substr(nFrom, nTo - nFrom));
        nFrom = nTo + 1;
    }
    return aPieces;
}

int StringC::Find(const StringC& strPart, int nFrom) const
{
    // Converts the starting character to a byte offset; the match is counted back into characters.
    // In "é=1" the '=' is at byte 2 but character 1.
    const std::size_t nSkipped = m_strBytes.size() - SkipCharacters(m_strBytes, nFrom).size();
    const std::size_t nAt = m_strBytes.find(strPart.m_strBytes, nSkipped);
    return nAt == std::string::npos ? NOT_FOUND : CountCharacters({m_strBytes.data(), nAt});
}

int StringC::FindLast(const StringC& strPart) const
{
    const std::size_t nAt = m_strBytes.rfind(strPart.m_strBytes);
    return nAt == std::string::npos ? NOT_FOUND : CountCharacters({m_strBytes.data(), nAt});
}

bool StringC::Contains(const StringC& strPart) const
{
    return m_strBytes.find(strPart.m_strBytes) != std::string::npos;
}

int StringC::CompareNoCase(const StringC& strOther) const
{
    std::string_view strA = m_strBytes;
    std::string_view strB = strOther.m_strBytes;
    while (!strA.empty() && !strB.empty()) {
        const char32_t cA = Lower(TakeCharacter(strA));
        const char32_t cB = Lower(TakeCharacter(strB));
        if (cA != cB)
            return cA < cB ? -1 : 1;
    }
    // All shared characters are equal here, so the text that ran out first sorts first; if both
    // did, the result is 0.
    return static_cast<int>(strB.empty()) - static_cast<int>(strA.empty());
}

bool StringC::StartsWithNoCase(const StringC& strPrefix) const
{
    return ToLower().StartsWith(strPrefix.ToLower());
}

bool StringC::EndsWithNoCase(const StringC& strSuffix) const
{
    return ToLower().EndsWith(strSuffix.ToLower());
}

StringC& StringC::operator+=(const StringC& strTail)
{
    m_strBytes += strTail.m_strBytes;
    // The longer wording is no longer the one the token stands for.
    m_nToken = TextC::NO_TOKEN;
    return *this;
}

StringC& StringC::operator+=(char cAscii)
{
    m_strBytes += cAscii;
    m_nToken = TextC::NO_TOKEN;
    return *this;
}

StringC operator+(StringC strHead, const StringC& strTail)
{
    strHead += strTail;
    return strHead;
}

std::ostream& operator<<(std::ostream& oStream, const StringC& strText)
{
    return oStream << strText.Utf8();
}

StringC Join(const std::vector<StringC>& aPieces, const StringC& strSeparator)
{
    StringC strResult;
    for (const StringC& strPiece : aPieces) {
        // Compares addresses, not wording, so a later piece equal to the first still gets its
        // separator.
        if (&strPiece != &aPieces.front())
            strResult += strSeparator;
        strResult += strPiece;
    }
    return strResult;
}

bool IsValidUtf8(std::string_view strBytes)
{
    // Plain ASCII is settled without decoding.
    if (std::ranges::all_of(strBytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    while (!strBytes.empty())
        if (IsStray(TakeCharacter(strBytes)))
            return false;
    return true;
}

std::optional<double> ParseDouble(std::string_view strText)
{
    const std::optional<double> dValue = ParseNumber<double>(strText);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return dValue && std::isfinite(*dValue) ? dValue : std::nullopt;
}

std::optional<long long> ParseInteger(std::string_view strText)
{
    return ParseNumber<long long>(strText);
}

} // namespace UTL
