/*
 * Names the wordings used around the maps: the direction words, the crossing of two lines, the
 * readings to an edge, and the titles, columns and prompts for picking lines. Entries with
 * ROAD_TEXTS depend on the constant from KVX_Texts.hpp, and the others stand on their words alone.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the maps and of the selection of lines.
namespace KVX {

constexpr UTL::TextC K_KVX_GO_LEFT_TOK{ROAD_TEXTS, 219, "Left"};
constexpr UTL::TextC K_KVX_GO_RIGHT_TOK{ROAD_TEXTS, 220, "Right"};
constexpr UTL::TextC P_KVX_MAP_CROSSING{ROAD_TEXTS, 883, "Intersection"};
// A pattern for building a name and not a finished text: filled with "12" it gives "IP_12".
constexpr UTL::TextC V_KVX_MAP_CROSSING_NAME{"IP_%s"};

// An edge as seen from the pole
constexpr UTL::TextC P_KVX_MAP_EDGE_SLOPE{"Slope"};
constexpr UTL::TextC P_KVX_MAP_TO_EDGE{"Up to the surface"};
constexpr UTL::TextC P_KVX_MAP_ACROSS{ROAD_TEXTS, 418, "Offset to go"};

// Selection
constexpr UTL::TextC T_KVX_SELECT_SECOND_LINE{ROAD_TEXTS, 858, "Select second line"};
constexpr UTL::TextC TT_KVX_SELECT_DATA_LINES{"Data job"};
constexpr UTL::TextC TT_KVX_SELECT_ROAD_LINES{ROAD_TEXTS, 962, "Road job"};
constexpr UTL::TextC TT_KVX_SELECT_LINES{ROAD_TEXTS, 305, "Lines"};
constexpr UTL::TextC TT_KVX_SELECT_SLOPES{ROAD_TEXTS, 453, "Slopes"};
constexpr UTL::TextC P_KVX_SELECT_NAME{ROAD_TEXTS, 199, "Line"};
constexpr UTL::TextC P_KVX_SELECT_OFFSET{ROAD_TEXTS, 638, "Offset"};
constexpr UTL::TextC P_KVX_SELECT_HEIGHT{ROAD_TEXTS, 639, "Height"};
// The words fix the sign: 0.250 reads as 0.250 higher than the centreline, so the difference has
// to be line minus centreline.
constexpr UTL::TextC P_KVX_SELECT_HEIGHT_DIFF{ROAD_TEXTS, 640, "Above centreline"};
constexpr UTL::TextC P_KVX_SELECT_LENGTH{"Length"};
constexpr UTL::TextC P_KVX_SELECT_CODE{"Code"};
constexpr UTL::TextC P_KVX_SELECT_START_TIME{"Start time"};
constexpr UTL::TextC P_KVX_SELECT_END_TIME{"End time"};
constexpr UTL::TextC M_KVX_SELECT_NO_LINE{ROAD_TEXTS, 959, "Select a line first."};
constexpr UTL::TextC M_KVX_SELECT_TAP_LINE{ROAD_TEXTS, 963, "Tap the line to work on."};
constexpr UTL::TextC M_KVX_SELECT_TAP_SECOND_LINE{ROAD_TEXTS, 964, "Tap the second line."};

} // namespace KVX
