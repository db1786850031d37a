/*
 * Gives the wordings of the TPS stakeout screens as compile-time constants, nearly all pairing an
 * APPLICATION text number with English text. The numbers follow no order and none occurs twice
 * here, so a new entry needs a number that is still free.
 */
#pragma once

#include "STO_Texts.hpp"

namespace STO::TPS {

constexpr UTL::TextC K_SO_DISTANCE{APPLICATION, 4, "Distance"};
constexpr UTL::TextC K_SO_TRACK{APPLICATION, 5, "Track"};
// P_SO_AUTO_DISTANCE names this key by its wording, "Store", so the two texts have to change
// together.
constexpr UTL::TextC K_SO_RECORD{APPLICATION, 6, "Store"};
constexpr UTL::TextC K_SO_END_AVERAGING{APPLICATION, 75, "Finish"};
constexpr UTL::TextC K_SO_MANUAL{APPLICATION, 9, "Key in"};
constexpr UTL::TextC P_SO_REFLECTOR_HEIGHT{APPLICATION, 180, "Reflector height"};
constexpr UTL::TextC P_SO_LINE_DIRECTION{APPLICATION, 159, "Bearing"};
constexpr UTL::TextC P_SO_LINE_DISTANCE{APPLICATION, 160, "Distance"};
constexpr UTL::TextC I_SO_TARGET_ON_STATION{APPLICATION, 153, "The point to stake lies on the station."};
// Built from the wording alone, without APPLICATION and a number, unlike the other texts here.
constexpr UTL::TextC M_SO_NO_DIRECTION{
    "The telescope cannot be turned: there is no direction from the station to this point."};

// Keying in a target.
constexpr UTL::TextC T_SO_MANUAL{APPLICATION, 80, "Key in a point to stake"};
constexpr UTL::TextC K_SO_STAKE{APPLICATION, 83, "Stake"};
// Reads the same as P_SO_LINE_DIRECTION but has its own number, 81 against 159, so rewording one
// leaves the other as it was.
constexpr UTL::TextC P_SO_MANUAL_DIRECTION{APPLICATION, 81, "Bearing"};
constexpr UTL::TextC P_SO_MANUAL_DISTANCE{APPLICATION, 82, "Horizontal distance"};
// This and the next two begin with an article, so they read as the subject of a sentence rather
// than as a line's label.
constexpr UTL::TextC V_SO_THE_ID{APPLICATION, 85, "The point ID"};
constexpr UTL::TextC V_SO_THE_DIRECTION{APPLICATION, 86, "The bearing"};
constexpr UTL::TextC V_SO_THE_DISTANCE{APPLICATION, 87, "The distance"};

// Settings.
constexpr UTL::TextC V_SO_FROM_STATION{APPLICATION, 31, "From the station"};
constexpr UTL::TextC V_SO_TO_STATION{APPLICATION, 32, "To the station"};
constexpr UTL::TextC V_SO_INSTRUMENT{APPLICATION, 34, "Line of sight"};
constexpr UTL::TextC V_SO_NORTH{APPLICATION, 35, "North"};
constexpr UTL::TextC P_SO_DIST_MODE{APPLICATION, 42, "Update only with a new distance"};
constexpr UTL::TextC P_SO_AUTO_POSITION{APPLICATION, 171, "Turn to each new point"};
constexpr UTL::TextC P_SO_AUTO_POSITION_TYPE{APPLICATION, 39, "Turn"};
// Completes the label "Turn", as does V_SO_TURN_3D; rewording that label affects how both read.
constexpr UTL::TextC V_SO_TURN_2D{APPLICATION, 40, "Horizontally"};
constexpr UTL::TextC V_SO_TURN_3D{APPLICATION, 41, "Horizontally and vertically"};
constexpr UTL::TextC P_SO_MESSAGE_LINE{APPLICATION, 178, "Show bearing and distance"};
constexpr UTL::TextC P_SO_MESSAGE_LINE_FROM{APPLICATION, 156, "Bearing from"};
// Follows on from "Bearing from", hence no preposition here, whereas V_SO_FROM_STATION carries its
// own.
constexpr UTL::TextC V_SO_STATION{APPLICATION, 157, "Station"};
constexpr UTL::TextC V_SO_LAST_POINT{APPLICATION, 158, "Last point"};
constexpr UTL::TextC P_SO_AUTO_DISTANCE{APPLICATION, 185, "Store measures a missing distance"};

} // namespace STO::TPS
