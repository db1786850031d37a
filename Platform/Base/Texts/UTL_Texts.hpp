#pragma once

#include "UTL_Text.hpp"

namespace UTL {

// These two are data: jobs and exported files hold them.
constexpr TextC V_NONE{TextC::PLATFORM, 5254, "<None>"};
constexpr TextC V_MISSING_VALUE{TextC::PLATFORM, 5866, "-----"};

} // namespace UTL
