#pragma once

namespace HOST {

/// Gives the default data directory the demonstration site, if it is missing or empty. False if that went wrong.
bool PrepareDefaultDirectory();

} // namespace HOST
