#pragma once

#include "UTL_String.hpp"

#include <optional>

namespace CPI {

/// A named setting of the installation, for diagnostics that a service technician switches on: an environment variable
/// of the program. Its text is the name, "=", and the value; nothing where the setting is not there.
std::optional<StringC> FindNamedSetting(const char* szName);

} // namespace CPI
