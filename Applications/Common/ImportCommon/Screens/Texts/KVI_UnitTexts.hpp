/*
 * Holds the names under which the unit list shows its entries; both feet are named in full, as
 * they differ by only two parts in a million.
 */
#pragma once

#include "UTL_Text.hpp"

namespace KVI {

constexpr UTL::TextC V_KVI_MILLIMETER_TOK{"Millimetre"};
constexpr UTL::TextC V_KVI_CENTIMETER_TOK{"Centimetre"};
constexpr UTL::TextC V_KVI_METER_TOK{"Metre"};
constexpr UTL::TextC V_KVI_KILOMETER_TOK{"Kilometre"};
constexpr UTL::TextC V_KVI_FOOT_TOK{"International foot"};
constexpr UTL::TextC V_KVI_USFOOT_TOK{"US survey foot"};
constexpr UTL::TextC V_KVI_INCH_TOK{"Inch"};
constexpr UTL::TextC V_KVI_MILE_TOK{"Mile"};

} // namespace KVI
