/*
 * Gives the labels, prompts and refusals of the extras compile-time names, so that calling code
 * can refer to a name instead of repeating the wording. Most entries join ROAD_TEXTS, a number and
 * English words; the others hold words alone. They are grouped by tool: menu labels and short
 * messages first, then terrain, slopes and shifts, the box, and the staking of a job point. Two of
 * the last group hold a %s, which has to be filled before the text makes sense.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the extras menu and its tools.
namespace KVX {

constexpr UTL::TextC L_KVX_EX_DTM_HEIGHTS{ROAD_TEXTS, 540, "Terrain heights"};
// The words match L_KVX_MANUAL_SLOPE_TOK, but the numbers differ (880 here, 302 there), so
// rewording one entry leaves the other as it was.
constexpr UTL::TextC L_KVX_EX_MANUAL_SLOPE{ROAD_TEXTS, 880, "Manual slope"};
constexpr UTL::TextC L_KVX_EX_CURRENT_SLOPE{ROAD_TEXTS, 299, "Take current slope"};
constexpr UTL::TextC L_KVX_EX_RESET_SLOPE{ROAD_TEXTS, 300, "Reset slope to design"};
constexpr UTL::TextC L_KVX_EX_SURFACE_PEG{ROAD_TEXTS, 538, "Place surface reference peg"};
constexpr UTL::TextC L_KVX_EX_REFERENCE_PEG{ROAD_TEXTS, 301, "Place reference peg"};
constexpr UTL::TextC L_KVX_EX_JOB_POINT{ROAD_TEXTS, 345, "Stake a job point"};
constexpr UTL::TextC L_KVX_EX_EQUALISE{ROAD_TEXTS, 254, "Stake the measured chainage"};
constexpr UTL::TextC L_KVX_EX_NEW_SEARCH{ROAD_TEXTS, 388, "New search"};
constexpr UTL::TextC L_KVX_EX_REFERENCE_SHIFT{ROAD_TEXTS, 399, "Reference shift"};
constexpr UTL::TextC L_KVX_EX_LAYER_VIEW{ROAD_TEXTS, 417, "Additional layer view"};
constexpr UTL::TextC L_KVX_EX_BOX{ROAD_TEXTS, 420, "Box setout"};
constexpr UTL::TextC L_KVX_EX_CURRENT_ANGLE{ROAD_TEXTS, 539, "Take current offset angle"};
constexpr UTL::TextC L_KVX_EX_INTERSECTION{ROAD_TEXTS, 881, "Stake intersection"};
constexpr UTL::TextC L_KVX_EX_COGO_ROAD{ROAD_TEXTS, 993, "COGO road"};
constexpr UTL::TextC L_KVX_EX_COGO_RAIL{ROAD_TEXTS, 994, "COGO rail"};
constexpr UTL::TextC K_KVX_BLANK_ARROW_TOK{ROAD_TEXTS, 176, "-"};

// This shorter form carries words alone: no number ties the entry to ROAD_TEXTS.
constexpr UTL::TextC M_KVX_EX_MEASURE_FIRST{"Measure a position first."};
constexpr UTL::TextC M_KVX_EX_SEARCHED_AGAIN{"The position's place on the centreline has been found anew."};
constexpr UTL::TextC M_KVX_EX_NO_INTERSECTION{ROAD_TEXTS, 885, "The line and the second line do not cross."};
constexpr UTL::TextC M_KVX_EX_SECOND_LINE_CURVED{ROAD_TEXTS, 884, "The second line must consist of straights only."};

// Terrain heights
constexpr UTL::TextC P_KVX_EX_DTM_JOB{ROAD_TEXTS, 530, "DTM job"};
constexpr UTL::TextC P_KVX_EX_USE_DTM{ROAD_TEXTS, 649, "Take heights from terrain"};
constexpr UTL::TextC P_KVX_EX_USE_SECOND_DTM{ROAD_TEXTS, 650, "Compare on the info page"};
constexpr UTL::TextC P_KVX_EX_SHOW_DTM{ROAD_TEXTS, 651, "Show on the map"};

// Slopes
constexpr UTL::TextC V_KVX_MANUAL_SLOPE_HOLDHINGE_TOK{ROAD_TEXTS, 382, "Hold the hinge"};
constexpr UTL::TextC P_KVX_EX_CURRENT_ABOVE_HINGE{ROAD_TEXTS, 536, "Pole above hinge"};
constexpr UTL::TextC P_KVX_EX_PEG_ABOVE_HINGE{ROAD_TEXTS, 537, "Peg above hinge"};
constexpr UTL::TextC P_KVX_EX_APPLY_SHIFT{ROAD_TEXTS, 653, "Shift to a reference"};
constexpr UTL::TextC P_KVX_EX_SHIFT_LEFT_LINE{ROAD_TEXTS, 393, "Left line"};
constexpr UTL::TextC P_KVX_EX_SHIFT_RIGHT_LINE{ROAD_TEXTS, 394, "Right line"};
constexpr UTL::TextC P_KVX_EX_SHIFT_MODE{ROAD_TEXTS, 395, "Shift direction"};
constexpr UTL::TextC P_KVX_EX_SHIFT{ROAD_TEXTS, 852, "Shift"};
constexpr UTL::TextC V_KVX_REF_SHF_PERPENDICULAR_TOK{ROAD_TEXTS, 397, "Perpendicular"};
constexpr UTL::TextC V_KVX_REF_SHF_PLUMBLINE_TOK{ROAD_TEXTS, 398, "Plumb"};

// Box setout
constexpr UTL::TextC P_KVX_BOX_CHAINAGE{ROAD_TEXTS, 422, "Base chainage"};
constexpr UTL::TextC P_KVX_BOX_OFFSET{ROAD_TEXTS, 423, "Base offset"};
constexpr UTL::TextC P_KVX_BOX_ALONG{ROAD_TEXTS, 424, "Distance along"};
constexpr UTL::TextC P_KVX_BOX_ACROSS{ROAD_TEXTS, 425, "Distance across"};
constexpr UTL::TextC P_KVX_BOX_EAST{ROAD_TEXTS, 426, "Base easting"};
constexpr UTL::TextC P_KVX_BOX_NORTH{ROAD_TEXTS, 427, "Base northing"};
constexpr UTL::TextC P_KVX_BOX_HEIGHT{ROAD_TEXTS, 428, "Base height"};
constexpr UTL::TextC P_KVX_BOX_DIRECTION{ROAD_TEXTS, 429, "Base bearing"};
constexpr UTL::TextC K_KVX_BOX_ON{ROAD_TEXTS, 430, "Box on"};
constexpr UTL::TextC K_KVX_BOX_OFF{ROAD_TEXTS, 432, "Box off"};
constexpr UTL::TextC K_KVX_BOX_NEW_BASE{ROAD_TEXTS, 433, "New base"};
// Its number, 431, lies between those of K_KVX_BOX_ON (430) and K_KVX_BOX_OFF (432), so numbers
// must be read from each entry and not counted on from its neighbour.
constexpr UTL::TextC M_KVX_BOX_INCOMPLETE{ROAD_TEXTS, 431, "The box needs a base point, a bearing and both distances."};
constexpr UTL::TextC M_KVX_BOX_OFF_LINE{
    "The point lies beyond the ends of the line, so it has no chainage and offset."};

// Staking a job point
constexpr UTL::TextC M_KVX_EX_POINT_WITHOUT_POSITION{"The point has no easting and northing."};
// The ratio is part of the wording, so it must change together with any limit that is checked. At
// 1000:1 a slope gains 1 m of height over 1000 m, and a level one gains nothing over any distance,
// which is why it cannot reach another height.
constexpr UTL::TextC M_KVX_EX_SLOPE_TOO_FLAT{
    "%s must be steeper than 1000:1: a slope level with its hinge never reaches another height."};
constexpr UTL::TextC M_KVX_EX_POINT_NOT_IN_GRID{ROAD_TEXTS, 1694, "The point cannot be converted to the local grid."};
// The %s takes the point's name. M_KVX_BOX_OFF_LINE covers the same situation for the box but
// names no point, so the two cannot be swapped without changing the arguments.
constexpr UTL::TextC M_KVX_EX_POINT_OFF_LINE{ROAD_TEXTS, 1017, "The point %s lies beyond the ends of the line."};
// The question is put so that agreeing means the point's own height and declining means the design
// height. Turning the sentence round would turn the meaning of the answers round as well.
constexpr UTL::TextC M_KVX_EX_USE_POINT_HEIGHT{ROAD_TEXTS, 455,
                                               "Stake the point's height instead of the design height?"};
constexpr UTL::TextC M_KVX_EX_POINT_WITHOUT_HEIGHT{ROAD_TEXTS, 454,
                                                   "The point has no height: only its position is taken."};

} // namespace KVX
