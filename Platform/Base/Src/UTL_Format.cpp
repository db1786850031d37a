/*
 * Formats text from printf-style formats and numbers with a fixed count of decimals.
 */
#include "UTL_Format.hpp"

#include "UTL_Verify.hpp"

#include <charconv>
#include <fmt/args.h>
#include <fmt/printf.h>

namespace UTL {

StringC FormatList(std::string_view strFormat, std::initializer_list<FormatArgumentC> aArguments)
{
    fmt::dynamic_format_arg_store<fmt::printf_context> oStore;
    for (const FormatArgumentC& oArgument : aArguments)
        std::visit([&](auto oValue) { oStore.push_back(oValue); }, oArgument.GetValue());
    try {
        return fmt::vsprintf(fmt::string_view(strFormat), fmt::printf_args(oStore));
    } catch (const fmt::format_error&) {
        VERIFY(!"the format fits its arguments");
        // If the format does not fit its arguments, the caller gets the bare format text instead
        // of an exception.
        return strFormat;
    }
}

StringC FormatFixed(double dValue, int nDecimals)
{
    std::string strText;
    AppendFixed(strText, dValue, nDecimals);
    return strText;
}

void AppendFixed(std::string& strTo, double dValue, int nDecimals)
{
    constexpr int MOST_DECIMALS = 30;
    // Room for the longest result: a sign, 309 digits before the point, the point and 30 decimals.
    char aBuffer[std::numeric_limits<double>::max_exponent10 + MOST_DECIMALS + 4];
    const char* pEnd = std::to_chars(aBuffer, std::end(aBuffer), dValue, std::chars_format::fixed,
                                     std::clamp(nDecimals, 0, MOST_DECIMALS))
                           .ptr;
    std::string_view strText(aBuffer, pEnd);
    // A value that rounds to zero loses its minus sign: -0.004 with two decimals gives "0.00",
    // while "-0.01" keeps it.
    if (strText.starts_with('-') && strText.find_first_not_of("-0.") == std::string_view::npos)
        strText.remove_prefix(1);
    strTo.append(strText);
}

} // namespace UTL
