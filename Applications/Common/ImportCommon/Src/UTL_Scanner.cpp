/*
 * Reads numbers, characters and fields from the front of a text without copying it. Each
 * successful step shortens the remaining view, and leading white space is skipped first. The views
 * handed out point into the scanned text, which must outlive them.
 */
#include "UTL_Scanner.hpp"

#include <charconv>

namespace UTL {
namespace {

template <class T>
std::optional<T> TakeValue(std::string_view& strText)
{
    constexpr double LARGEST = 1e12;
    const char* pEnd = strText.data() + strText.size();
    T oValue{};
    // from_chars takes no leading plus sign, so one is stepped over.
    const auto [pNext, eError] = std::from_chars(strText.data() + strText.starts_with('+'), pEnd, oValue);
    // Written as a negation so that NaN, which compares false with everything, is refused along
    // with infinity and values beyond the limit. The text then stays where it was.
    if (eError != std::errc() || !(std::abs(static_cast<double>(oValue)) <= LARGEST))
        return std::nullopt;
    strText = {pNext, pEnd};
    return oValue;
}

} // namespace

std::optional<double> ScannerC::Number()
{
    Rest();
    return TakeValue<double>(m_strRest);
}

std::optional<int> ScannerC::Integer()
{
    Rest();
    return TakeValue<int>(m_strRest);
}

bool ScannerC::Take(char cExpected)
{
    if (!Rest().starts_with(cExpected))
        return false;
    m_strRest.remove_prefix(1);
    return true;
}

std::string_view ScannerC::TakeAnyOf(std::string_view strCharacters)
{
    // If every remaining character belongs to the set, the search gives npos and substr takes all
    // of them.
    const std::string_view strRun = Rest().substr(0, Rest().find_first_not_of(strCharacters));
    m_strRest.remove_prefix(strRun.size());
    return strRun;
}

bool ScannerC::IsAtWordEnd() const
{
    // Skips nothing, unlike Rest, so it must be asked before the next step: after the number, "12
    // a" is at a word end and "12a" is not.
    return m_strRest.empty() || m_strRest[0] == ' ' || (m_strRest[0] >= '\t' && m_strRest[0] <= '\r');
}

std::string_view ScannerC::Rest()
{
    while (!m_strRest.empty() && (m_strRest[0] == ' ' || (m_strRest[0] >= '\t' && m_strRest[0] <= '\r')))
        m_strRest.remove_prefix(1);
    return m_strRest;
}

std::optional<double> ScanWholeNumber(std::string_view strText)
{
    ScannerC oScanner(strText);
    const std::optional<double> oValue = oScanner.Number();
    return oScanner.Rest().empty() ? oValue : std::nullopt;
}

std::optional<int> ScanWholeInteger(std::string_view strText)
{
    ScannerC oScanner(strText);
    const std::optional<int> oValue = oScanner.Integer();
    // Integer takes the 12 of "12.5" and leaves ".5", so the whole is refused; " 12 " passes.
    return oScanner.Rest().empty() ? oValue : std::nullopt;
}

std::vector<std::string_view> SplitFields(std::string_view strText, std::string_view strSeparators,
                                          std::size_t ulMaximum)
{
    constexpr std::size_t NONE = std::string_view::npos;
    std::vector<std::string_view> astrFields;
    for (std::size_t ulFirst = strText.find_first_not_of(strSeparators); ulFirst != NONE;) {
        const std::size_t ulEnd =
            astrFields.size() + 1 < ulMaximum ? strText.find_first_of(strSeparators, ulFirst) : NONE;
        astrFields.push_back(strText.substr(ulFirst, ulEnd - ulFirst));
        ulFirst = strText.find_first_not_of(strSeparators, ulEnd);
    }
    return astrFields;
}

} // namespace UTL
