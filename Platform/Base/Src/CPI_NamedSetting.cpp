/*
 * Looks a name up in the process environment and returns "name=value", or nothing if unset.
 */
#include "CPI_NamedSetting.hpp"

#include <cstdlib>

namespace CPI {

std::optional<StringC> FindNamedSetting(const char* szName)
{
    const char* szValue = std::getenv(szName);
    if (!szValue)
        return std::nullopt;
    return StringC(szName) + StringC("=") + StringC(szValue);
}

} // namespace CPI
