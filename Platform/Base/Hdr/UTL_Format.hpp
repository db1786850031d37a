#pragma once

#include "UTL_String.hpp"

#include <initializer_list>
#include <type_traits>
#include <variant>

namespace UTL {

/// One argument of Format, by reference: it lives no longer than the call.
class FormatArgumentC {
public:
    using ValueT = std::variant<long long, unsigned long long, double, char, std::string_view>;

    FormatArgumentC(const StringC& strText) : m_oValue(std::string_view(strText.Utf8())) {}
    FormatArgumentC(const std::string& strText) : m_oValue(std::string_view(strText)) {}
    FormatArgumentC(std::string_view strText) : m_oValue(strText) {}
    FormatArgumentC(const char* szText) : m_oValue(std::string_view(szText ? szText : "")) {}
    FormatArgumentC(const TextC& oText) : FormatArgumentC(oText.GetWording()) {}
    FormatArgumentC(double dValue) : m_oValue(dValue) {}
    FormatArgumentC(char cValue) : m_oValue(cValue) {}

    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) FormatArgumentC(T nValue)
    {
        if constexpr (std::is_unsigned_v<T>)
            m_oValue = static_cast<unsigned long long>(nValue);
        else
            m_oValue = static_cast<long long>(nValue);
    }

    const ValueT& GetValue() const { return m_oValue; }

private:
    ValueT m_oValue;
};

StringC FormatList(std::string_view strFormat, std::initializer_list<FormatArgumentC> aArguments);

/// Type-safe printf that ignores the locale. "%s" takes any string or text, "%d" any integer, and
/// "%1$s" picks one by position.
///
/// The format is a literal or a text, never a string that could have come from the surveyor or a file.
/// One that does not fit its arguments fails a VERIFY and comes back as it is.
template <class... ArgumentsT>
StringC Format(const char* szFormat, const ArgumentsT&... aArguments)
{
    return FormatList(szFormat, {FormatArgumentC(aArguments)...});
}

template <class... ArgumentsT>
StringC Format(const TextC& oFormat, const ArgumentsT&... aArguments)
{
    return FormatList(oFormat.GetWording(), {FormatArgumentC(aArguments)...});
}

/// A number with a decimal point and so many decimals; never "-0.000".
StringC FormatFixed(double dValue, int nDecimals);
/// The same text, appended.
void AppendFixed(std::string& strTo, double dValue, int nDecimals);

} // namespace UTL
