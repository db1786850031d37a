/*
 * Holds the log text that reports how many faces were flat.
 */
#pragma once

#include "UTL_Text.hpp"

namespace DTM {

constexpr UTL::TextC LOG_FLAT_FACES{"Faces without area in plan, left out: %d."};

} // namespace DTM
