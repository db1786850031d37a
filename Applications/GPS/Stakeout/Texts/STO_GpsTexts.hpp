/*
 * Names the texts of the receiver's stakeout, most of them by application and number together with
 * an English wording.
 */
#pragma once

#include "STO_Texts.hpp"

namespace STO::GPS {

constexpr UTL::TextC K_SO_NEAREST{APPLICATION, 69, "Nearest"};
constexpr UTL::TextC K_SO_REVERSE{APPLICATION, 70, "Reverse"};
constexpr UTL::TextC P_SO_ANTENNA_HEIGHT{APPLICATION, 74, "Antenna height"};
constexpr UTL::TextC P_SO_DIFF_DIRECTION{APPLICATION, 95, "Direction"};
constexpr UTL::TextC P_SO_DIFF_DISTANCE{APPLICATION, 143, "Distance"};
constexpr UTL::TextC V_SO_NORTH{APPLICATION, 59, "North"};
constexpr UTL::TextC V_SO_SUN{APPLICATION, 60, "To the sun"};
// This message has no application and number, just its wording.
constexpr UTL::TextC M_SO_NO_POSITION{"The receiver has no position."};

} // namespace STO::GPS
