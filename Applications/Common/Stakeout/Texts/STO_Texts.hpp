#pragma once

#include "UTL_Text.hpp"

namespace STO {

/// All three stakeout applications keep their texts, settings and records under this number.
constexpr int APPLICATION = 10005;
/// What the home menu starts: the points, the DTM, and the points with the DTM's heights.
constexpr int APPLICATION_POINTS = APPLICATION;
constexpr int APPLICATION_DTM = 10006;
constexpr int APPLICATION_DTM_AND_POINTS = 10007;

// Job selection.
constexpr UTL::TextC T_SO_POINTS{APPLICATION, 163, "Stake points"};
constexpr UTL::TextC T_SO_DTM{APPLICATION, 189, "Stake DTM"};
constexpr UTL::TextC T_SO_DTM_AND_POINTS{APPLICATION, 190, "Stake points with DTM heights"};
constexpr UTL::TextC P_SO_STAKE_JOB{"Data job"};
constexpr UTL::TextC K_SO_CONTINUE{APPLICATION, 17, "Continue"};
constexpr UTL::TextC K_SO_CONFIG{APPLICATION, 8, "Config"};
constexpr UTL::TextC K_SO_QUIT{APPLICATION, 76, "Quit"};

// Staking.
constexpr UTL::TextC T_SO_POLAR{APPLICATION, 2, "Polar stakeout"};
constexpr UTL::TextC T_SO_ORTHOGONAL{APPLICATION, 3, "Orthogonal stakeout"};
constexpr UTL::TextC T_SO_DTM_ONLY{APPLICATION, 96, "DTM stakeout"};
constexpr UTL::TextC TT_SO_STAKE_TOK{APPLICATION, 11, "Stake"};
constexpr UTL::TextC TT_SO_MAP_TOK{APPLICATION, 12, "Map"};
constexpr UTL::TextC P_SO_POINT_ID{APPLICATION, 13, "Point ID"};
constexpr UTL::TextC P_SO_HEIGHT{APPLICATION, 16, "Height"};
constexpr UTL::TextC P_SO_DESIGN_HEIGHT{APPLICATION, 102, "Design height"};
constexpr UTL::TextC P_SO_HEIGHT_OFFSET{APPLICATION, 49, "Height offset"};
constexpr UTL::TextC P_SO_DIST_TOK{APPLICATION, 65, "Distance"};
constexpr UTL::TextC P_SO_CUT_SHORT_TOK{APPLICATION, 14, "Cut"};
constexpr UTL::TextC P_SO_FILL_SHORT_TOK{APPLICATION, 15, "Fill"};
constexpr UTL::TextC P_SO_CUT_OR_FILL_TOK{"Cut/fill"};
constexpr UTL::TextC K_SO_STOP{APPLICATION, 67, "Stop"};
constexpr UTL::TextC K_SO_STORE{APPLICATION, 68, "Store"};
constexpr UTL::TextC K_SO_SURVEY{APPLICATION, 7, "Survey"};
constexpr UTL::TextC K_SO_TURN_2D{APPLICATION, 10, "Turn 2D"};
constexpr UTL::TextC K_SO_TURN_3D{APPLICATION, 152, "Turn 3D"};
constexpr UTL::TextC CM_STAKE_THIS_POINT_TOK{APPLICATION, 9553, "Stake this point"};
constexpr UTL::TextC CM_STAKE_VERTICES_TOK{APPLICATION, 9554, "Stake the vertices"};
constexpr UTL::TextC I_SO_SEEKING_NEAREST{APPLICATION, 79, "Looking for the nearest point..."};
constexpr UTL::TextC I_SO_OFF_DTM{APPLICATION, 107, "The DTM has no height at this position."};
constexpr UTL::TextC I_SO_ON_TARGET{APPLICATION, 184, "The pole is on the target."};
constexpr UTL::TextC M_SO_NO_TARGET{"There is no point to stake. Choose a design job that has points, or key one in."};
constexpr UTL::TextC M_SO_NO_SENSOR{"Stakeout is not installed for this sensor."};
constexpr UTL::TextC M_SO_CAD_ON_TERRAIN{
    "A terrain stakeout has no design points: the target is wherever the pole is. Nothing was copied."};
constexpr UTL::TextC M_SO_CAD_NOT_LISTED{
    "%s was copied into the data job, but the point list leaves it out: see the point filter."};
constexpr UTL::TextC M_SO_NO_DTM_JOB{"No DTM job has been chosen. Choose one, or import a terrain model first."};
constexpr UTL::TextC M_SO_NO_ORIENTATION{
    "The orientation needs a %s. Choose one in the configuration, on the page Guidance."};
constexpr UTL::TextC V_SO_KNOWN_POINT{APPLICATION, 77, "known point"};
constexpr UTL::TextC V_SO_REFERENCE_LINE{APPLICATION, 78, "reference line"};

// The difference check.
constexpr UTL::TextC T_SO_DIFF_CHECK{APPLICATION, 90, "Limit exceeded"};
constexpr UTL::TextC I_SO_DIFF_CHECK{APPLICATION, 94, "The pole is further from the target than the limits allow."};
constexpr UTL::TextC K_SO_BACK{APPLICATION, 88, "Back"};
constexpr UTL::TextC K_SO_SKIP{APPLICATION, 89, "Skip"};
constexpr UTL::TextC P_SO_STORE_ID{APPLICATION, 91, "Store as"};
constexpr UTL::TextC P_SO_DIFF_2D{APPLICATION, 92, "2D difference"};
constexpr UTL::TextC P_SO_DIFF_3D{APPLICATION, 93, "3D difference"};
constexpr UTL::TextC P_SO_CUT{APPLICATION, 104, "Cut"};
constexpr UTL::TextC P_SO_FILL{APPLICATION, 105, "Fill"};
constexpr UTL::TextC P_SO_GO_BACK{APPLICATION, 97, "Back"};
constexpr UTL::TextC P_SO_GO_FORWARD{APPLICATION, 100, "Forward"};
constexpr UTL::TextC P_SO_GO_RIGHT{APPLICATION, 98, "Right"};
constexpr UTL::TextC P_SO_GO_LEFT{APPLICATION, 99, "Left"};
constexpr UTL::TextC V_SO_OVER_LIMIT{APPLICATION, 188, "over limit"};

} // namespace STO
