#include "StringHelper.hpp"

StringHelperC::StringHelperC(StringC strText, char cReplacement)
    : m_strText(std::move(strText)), m_cReplacement(cReplacement)
{
}

StringHelperC& StringHelperC::Assign(const StringC& strText)
{
    m_strText = strText;
    return *this;
}

std::string StringHelperC::GetNarrow() const
{
    constexpr char32_t LAST_LATIN1 = 0xFF;
    std::string strBytes;
    for (const char32_t cCharacter : m_strText.ToCharacters())
        strBytes += cCharacter <= LAST_LATIN1 ? static_cast<char>(cCharacter) : m_cReplacement;
    return strBytes;
}

StringHelperC StringHelperC::Mid(int nStart, int nCount) const
{
    return StringHelperC(m_strText.Mid(nStart, nCount), m_cReplacement);
}

StringHelperC operator+(StringHelperC oHead, const StringHelperC& oTail)
{
    oHead.Append(oTail.GetText());
    return oHead;
}
