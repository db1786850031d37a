/*
 * Defines the wordings as compile-time constants, some with a number in ROAD_TEXTS and some by
 * their wording alone. As constexpr constants at namespace scope they need no definition
 * elsewhere, and each source file that includes them has its own copy, so a change takes effect
 * only in code that is compiled again.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the COGO tool.
namespace KVX {

constexpr UTL::TextC T_KVX_COGO_POINTS{ROAD_TEXTS, 1000, "Alignment info: select points"};
constexpr UTL::TextC T_KVX_COGO_RESULTS{ROAD_TEXTS, 1001, "Alignment info: results"};
constexpr UTL::TextC T_KVX_COGO_CONFIG{"Settings"};
constexpr UTL::TextC TT_KVT_POINTS_TOK{ROAD_TEXTS, 872, "Points"};
constexpr UTL::TextC TT_KVX_COGO_PLOT{ROAD_TEXTS, 1020, "Plot"};

constexpr UTL::TextC P_KVX_COGO_TOOL{ROAD_TEXTS, 585, "Method"};
constexpr UTL::TextC V_KVX_COGO_ALIGNMENT_INFO{ROAD_TEXTS, 996, "Alignment info"};
constexpr UTL::TextC V_KVX_COGO_ALIGNMENT_INFO_HINT{
    ROAD_TEXTS, 1015, "Computes chainage, offset and height difference for points of a job."};
constexpr UTL::TextC P_KVX_COGO_JOB{ROAD_TEXTS, 999, "Points from job"};

constexpr UTL::TextC V_KVX_COLUMN_POINT_TOK{ROAD_TEXTS, 1027, "Point"};
constexpr UTL::TextC V_KVX_COGO_CHAINAGE{"Chainage"};
constexpr UTL::TextC V_KVX_COGO_LINE_OFFSET{"Offset from line"};
constexpr UTL::TextC V_KVX_COGO_LINE_HEIGHT{"Height above line"};
constexpr UTL::TextC V_KVX_COGO_CENTRELINE_OFFSET{"Centreline offset"};
constexpr UTL::TextC V_KVX_COGO_NO_VALUE{"---"};

constexpr UTL::TextC P_KVX_COGO_ID_MODE{ROAD_TEXTS, 1010, "Store points with"};
constexpr UTL::TextC V_KVX_COGO_SAME_ID{ROAD_TEXTS, 1021, "Same ID"};
constexpr UTL::TextC V_KVX_COGO_PREFIX{ROAD_TEXTS, 1011, "Prefix"};
constexpr UTL::TextC V_KVX_COGO_SUFFIX{ROAD_TEXTS, 1012, "Suffix"};
// One label serves both the prefix and the suffix mode above, so it has to fit either.
constexpr UTL::TextC P_KVX_COGO_AFFIX{ROAD_TEXTS, 1013, "Prefix or suffix"};

constexpr UTL::TextC M_KVX_COGO_SHIFT_IGNORED{ROAD_TEXTS, 1038,
                                              "The results take no account of design shifts or the scale factor."};
constexpr UTL::TextC M_KVX_COGO_NO_JOB{"Choose a job first."};
constexpr UTL::TextC M_KVX_COGO_TAP_POINTS{ROAD_TEXTS, 1028, "Tap the points to use."};
// The %d has to stay in the text, as the count goes there: for 3 points it ends in "left out: 3."
constexpr UTL::TextC M_KVX_COGO_POINTS_LEFT_OUT{ROAD_TEXTS, 1023, "Points without grid coordinates are left out: %d."};
// These points do get values, unlike those without grid coordinates, which are left out
// altogether.
constexpr UTL::TextC M_KVX_COGO_BEYOND_ENDS{
    "Points beyond the ends of the centreline: %d. Their values are on its extension."};
constexpr UTL::TextC M_KVX_COGO_NO_POINT_USED{"Mark the points to compute with Use, or tap them on the map."};
// The %s takes the name of the point, so the sentence has to read well around it.
constexpr UTL::TextC M_KVX_COGO_POINT_EXISTS{ROAD_TEXTS, 1014, "The point %s exists already. Replace it?"};
constexpr UTL::TextC M_KVX_COGO_STORED{ROAD_TEXTS, 1022, "The results are stored."};
// Replacing and keeping each come in two forms, one for all points and one for a single point.
constexpr UTL::TextC K_KVX_COGO_REPLACE_ALL{"Replace all"};
constexpr UTL::TextC K_KVX_COGO_REPLACE{"Replace"};
constexpr UTL::TextC K_KVX_COGO_KEEP_ALL{"Keep all"};
constexpr UTL::TextC K_KVX_COGO_KEEP{"Keep"};

} // namespace KVX
