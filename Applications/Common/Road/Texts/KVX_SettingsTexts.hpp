/*
 * Names the wordings of the settings pages and of the choices inside them. Each P_ entry that
 * offers a choice is followed by the V_ entries for its values, so a new value belongs next to its
 * setting. The groups follow the page titles at the top: graphics, design, quality, total station
 * and info. Limits for the quality check are worded in KVX_Texts.hpp, while the tolerances for
 * turning the telescope are here.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the road settings and of the choice of methods.
namespace KVX {

constexpr UTL::TextC TT_KVX_ROAD_CONFIG_GRAPHICS_TOK{ROAD_TEXTS, 569, "Graphics"};
constexpr UTL::TextC TT_KVX_ROAD_CONFIG_QUALITY_TOK{ROAD_TEXTS, 570, "Quality"};
constexpr UTL::TextC TT_KVX_ROAD_CONFIG_DESIGN_TOK{ROAD_TEXTS, 571, "Design"};
constexpr UTL::TextC TT_KVX_ROAD_CONFIG_TPS_TOK{ROAD_TEXTS, 572, "TPS"};
constexpr UTL::TextC TT_KVX_ROAD_CONFIG_INFO_TOK{ROAD_TEXTS, 357, "Info"};

// Graphics
constexpr UTL::TextC P_KVX_CFG_ORIENTATION{ROAD_TEXTS, 135, "Orientation"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_NORTH_TOK{ROAD_TEXTS, 136, "North"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_SUN_TOK{ROAD_TEXTS, 137, "To the sun"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_LASTPOINT_TOK{ROAD_TEXTS, 138, "To the last point"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_KNOWNPOINT_TOK{ROAD_TEXTS, 139, "To a known point"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_ARROW_TOK{ROAD_TEXTS, 140, "Walking direction"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_FROMSTATION_TOK{ROAD_TEXTS, 141, "From the station"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_TOSTATION_TOK{ROAD_TEXTS, 142, "To the station"};
constexpr UTL::TextC V_KVX_LIST_ORIENTATE_ALIGNMENT_TOK{ROAD_TEXTS, 143, "Along the line"};
// Belongs to the choice "To a known point", which needs a point to aim at; the other orientations
// are worded without one.
constexpr UTL::TextC P_KVX_CFG_KNOWN_POINT{ROAD_TEXTS, 149, "Point ID"};
constexpr UTL::TextC P_KVX_CFG_STAKE_MODE{ROAD_TEXTS, 144, "Guide by"};
// The two ways describe the same move. A point 3 m forward and 4 m to the right is 5 m away in a
// straight line, so the first guides by one direction and 5 m, the second by 3 m and 4 m.
constexpr UTL::TextC V_KVX_LIST_STAKE_POLAR_TOK{ROAD_TEXTS, 145, "Direction and distance"};
constexpr UTL::TextC V_KVX_LIST_STAKE_ORTHOGONAL_TOK{ROAD_TEXTS, 146, "Forward and sideways"};
// The distance and its unit are part of the words, so they do not follow a change of the limit in
// the code or of the units on display.
constexpr UTL::TextC P_KVX_CFG_BULLS_EYE{ROAD_TEXTS, 586, "Bull's-eye for the last 0.5 m"};
constexpr UTL::TextC P_KVX_CFG_BEEP{ROAD_TEXTS, 587, "Beep on approach"};
// This chooses what is compared, and P_KVX_CFG_BEEP_START gives the distance from which the beep
// begins.
constexpr UTL::TextC P_KVX_CFG_BEEP_DISTANCE{ROAD_TEXTS, 588, "Beep by"};
constexpr UTL::TextC P_KVX_CFG_BEEP_START{ROAD_TEXTS, 589, "Beep within"};
constexpr UTL::TextC V_KVX_BEEP_HEIGHT_TOK{ROAD_TEXTS, 627, "Height"};
constexpr UTL::TextC V_KVX_BEEP_2D_TOK{ROAD_TEXTS, 628, "Position"};
constexpr UTL::TextC V_KVX_BEEP_3D_TOK{ROAD_TEXTS, 629, "Position and height"};

// Design
constexpr UTL::TextC P_KVX_CFG_CORRIDOR{ROAD_TEXTS, 590, "Working corridor"};
constexpr UTL::TextC P_KVX_CFG_TANGENT_POINTS{ROAD_TEXTS, 591, "Stop at tangent points"};
constexpr UTL::TextC P_KVX_CFG_TANGENT_TYPE{ROAD_TEXTS, 520, "Tangent points"};
constexpr UTL::TextC V_KVX_CFG_TANGENT_HZ{ROAD_TEXTS, 521, "Horizontal"};
constexpr UTL::TextC V_KVX_CFG_TANGENT_VT{ROAD_TEXTS, 522, "Vertical"};
constexpr UTL::TextC V_KVX_CFG_TANGENT_HZ_VT{ROAD_TEXTS, 523, "Horizontal and vertical"};
constexpr UTL::TextC P_KVX_CFG_SLOPE_SIGNS{ROAD_TEXTS, 87, "Slope signs"};
// Take a road that falls by 2 % to both sides, with a rise counted as positive. Left to right, the
// left side reads 2 % and the right side -2 %. Towards the centreline both read 2 %, and from the
// centreline both read -2 %.
constexpr UTL::TextC V_KVX_CFG_SIGNS_MATHEMATICAL{ROAD_TEXTS, 85, "Left to right"};
constexpr UTL::TextC V_KVX_CFG_SIGNS_TO{ROAD_TEXTS, 86, "Towards the centreline"};
constexpr UTL::TextC V_KVX_CFG_SIGNS_FROM{ROAD_TEXTS, 275, "From the centreline"};
constexpr UTL::TextC P_KVX_CFG_EXTEND_SLOPES{ROAD_TEXTS, 592, "Extend slopes"};
constexpr UTL::TextC V_KVX_CFG_EXTEND_YES{ROAD_TEXTS, 385, "Yes"};
constexpr UTL::TextC V_KVX_CFG_EXTEND_NO{ROAD_TEXTS, 386, "No"};
// The third answer still extends the slope, and adds a warning. A plain yes-or-no flag therefore
// cannot hold this setting.
constexpr UTL::TextC V_KVX_CFG_EXTEND_WARN{ROAD_TEXTS, 387, "Yes, with a warning"};
constexpr UTL::TextC P_KVX_CFG_EXTEND_LINES{ROAD_TEXTS, 593, "Extend lines"};
constexpr UTL::TextC P_KVX_CFG_APPLY_SCALE{ROAD_TEXTS, 867, "Apply a scale factor"};
constexpr UTL::TextC P_KVX_CFG_SCALE_FACTOR{ROAD_TEXTS, 868, "Scale factor"};

// Quality
constexpr UTL::TextC P_KVX_CFG_QUALITY_CHECK{ROAD_TEXTS, 594, "Check before storing"};
constexpr UTL::TextC P_KVX_CFG_QUALITY_TYPE{ROAD_TEXTS, 120, "Differences to check"};
constexpr UTL::TextC V_KVX_LIST_QUAL_CHOFFHT_TOK{ROAD_TEXTS, 115, "Chainage, offset, height"};
constexpr UTL::TextC V_KVX_LIST_QUAL_CHOFF_TOK{ROAD_TEXTS, 116, "Chainage and offset"};
constexpr UTL::TextC V_KVX_LIST_QUAL_POSHT_TOK{ROAD_TEXTS, 117, "Position and height"};
constexpr UTL::TextC V_KVX_LIST_QUAL_POS_TOK{ROAD_TEXTS, 118, "Position"};
constexpr UTL::TextC V_KVX_LIST_QUAL_HT_TOK{ROAD_TEXTS, 119, "Height"};

// Total station
constexpr UTL::TextC P_KVX_CFG_UPDATE_ON_DISTANCE{ROAD_TEXTS, 595, "Update only with a new distance"};
// Offers Turn to on the measuring screen; unlike the stakeout, the road turns only when asked.
constexpr UTL::TextC P_KVX_CFG_AUTO_POSITION{ROAD_TEXTS, 596, "Turn the telescope to the point"};
constexpr UTL::TextC P_KVX_CFG_AUTO_POSITION_TYPE{ROAD_TEXTS, 105, "Turn"};
constexpr UTL::TextC V_KVX_CFG_TURN_2D{ROAD_TEXTS, 89, "Horizontally"};
constexpr UTL::TextC V_KVX_CFG_TURN_3D{ROAD_TEXTS, 90, "Horizontally and vertically"};
constexpr UTL::TextC V_KVX_CFG_TURN_2D_MEASURE{ROAD_TEXTS, 91, "Find the position on the ground"};
// This value is not a way of turning in itself: it leaves the choice open until the telescope is
// to be turned.
constexpr UTL::TextC V_KVX_CFG_TURN_ADVANCED{ROAD_TEXTS, 92, "Ask each time"};
constexpr UTL::TextC P_KVX_CFG_TURN_POSITION_LIMIT{ROAD_TEXTS, 106, "Position tolerance"};
constexpr UTL::TextC P_KVX_CFG_TURN_HEIGHT_LIMIT{ROAD_TEXTS, 107, "Height tolerance"};
// The number 121 breaks the run because 108 belongs to P_KVX_CHK_CHAIN_TOL_TOK, the chainage limit
// of the quality check, which is a different setting.
constexpr UTL::TextC P_KVX_CFG_TURN_CHAINAGE_LIMIT{ROAD_TEXTS, 121, "Chainage tolerance"};
constexpr UTL::TextC P_KVX_CFG_TURN_OFFSET_LIMIT{ROAD_TEXTS, 109, "Offset tolerance"};
constexpr UTL::TextC P_KVX_CFG_LASER{ROAD_TEXTS, 110, "Laser pointer"};
constexpr UTL::TextC V_KVX_CFG_LASER_OFF{ROAD_TEXTS, 93, "Off"};
constexpr UTL::TextC V_KVX_CFG_LASER_AT_POINT{ROAD_TEXTS, 94, "On at the point"};
constexpr UTL::TextC V_KVX_CFG_LASER_ALWAYS{ROAD_TEXTS, 95, "Always on"};
// "Most" makes this an upper bound: the search may end sooner, once the point lies within the
// tolerances.
constexpr UTL::TextC P_KVX_CFG_ITERATIONS{ROAD_TEXTS, 111, "Most iterations"};

// Info
constexpr UTL::TextC P_KVX_CFG_SHOW_MASK{ROAD_TEXTS, 643, "Show a display mask page"};
constexpr UTL::TextC P_KVX_CFG_MASK{ROAD_TEXTS, 644, "Display mask"};
constexpr UTL::TextC P_KVX_CFG_INFO_METHOD{ROAD_TEXTS, 463, "Info lines of"};

// The wording sets a rule for the list of methods: the last one still switched on must not be
// switched off, or there would be nothing to choose.
constexpr UTL::TextC M_KVX_NO_METHOD_CHECKED_TOK{ROAD_TEXTS, 458, "At least one method must stay switched on."};

} // namespace KVX
