/*
 * Defines the wordings for choosing layers, lines and slopes and for entering design shifts.
 * Nothing runs here: code refers to the constants by name, and the number picks the entry in
 * ROAD_TEXTS, so the numbers need not follow the order of the lines. Some entries have a wording
 * only. Several wordings occur more than once under different names, so the name and not the
 * wording tells which one a screen uses.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the definition and of the design shifts.
namespace KVX {

constexpr UTL::TextC TT_KVX_DEF_LINE{ROAD_TEXTS, 965, "Line"};
constexpr UTL::TextC TT_KVX_DEF_SLOPE{ROAD_TEXTS, 573, "Slope"};
constexpr UTL::TextC TT_KVX_ROAD_DEF_HINGE_OFFSET_TOK{ROAD_TEXTS, 574, "Hinge"};

constexpr UTL::TextC K_KVX_DEF_SLOPE_STAKEOUT{ROAD_TEXTS, 452, "Marking"};
constexpr UTL::TextC K_KVX_DEF_RESTART_SEARCH{ROAD_TEXTS, 515, "New search"};
constexpr UTL::TextC M_KVX_DEF_SEARCHED_AGAIN{"The lines at this chainage have been found anew."};
constexpr UTL::TextC K_KVX_DEF_SHIFTS{ROAD_TEXTS, 612, "Shifts"};
constexpr UTL::TextC K_KVX_DEF_SAVE{ROAD_TEXTS, 613, "Save"};
constexpr UTL::TextC K_KVX_DEF_LOAD{ROAD_TEXTS, 614, "Load"};

constexpr UTL::TextC P_KVX_DEF_LAYER{ROAD_TEXTS, 240, "Layer"};
constexpr UTL::TextC P_KVX_DEF_CHAINAGE{ROAD_TEXTS, 626, "Chainage"};
// Names the line as what the chainage is measured on, to tell it from the plain chainage above
// where both appear.
constexpr UTL::TextC P_KVX_DEF_LINE_CHAINAGE{ROAD_TEXTS, 983, "Chainage on the line"};
constexpr UTL::TextC P_KVX_DEF_LINE{ROAD_TEXTS, 449, "Line"};
constexpr UTL::TextC P_KVX_DEF_HINGE_LINE{ROAD_TEXTS, 450, "Hinge line"};
constexpr UTL::TextC P_KVX_DEF_CROWN_LINE{ROAD_TEXTS, 451, "Crown line"};
constexpr UTL::TextC P_KVX_DEF_LEFT_LINE{ROAD_TEXTS, 261, "Left line"};
constexpr UTL::TextC P_KVX_DEF_RIGHT_LINE{ROAD_TEXTS, 262, "Right line"};
// Asks whether a second line is used at all; the next text labels the choice of that line.
constexpr UTL::TextC P_KVX_DEF_USE_SECOND_LINE{ROAD_TEXTS, 616, "Refer to a second line"};
constexpr UTL::TextC P_KVX_DEF_SECOND_LINE{ROAD_TEXTS, 967, "Second line"};
constexpr UTL::TextC P_KVX_DEF_REFERENCE{ROAD_TEXTS, 200, "Reference"};
// Reads like P_KVX_DEF_LEFT_LINE but is an entry of its own, 201 against 261, as the right line is
// 202 against 262. A new wording has to be made in both places if they are to match.
constexpr UTL::TextC V_KVX_LEFT_STRINGLINE_TOK{ROAD_TEXTS, 201, "Left line"};
constexpr UTL::TextC V_KVX_RIGHT_STRINGLINE_TOK{ROAD_TEXTS, 202, "Right line"};
constexpr UTL::TextC P_KVX_DEF_CENTRELINE{"Centreline"};
constexpr UTL::TextC P_KVX_DEF_EXTEND_END_SLOPES{ROAD_TEXTS, 205, "Extend the end slopes"};
constexpr UTL::TextC P_KVX_DEF_DTM{ROAD_TEXTS, 374, "Terrain model"};
constexpr UTL::TextC P_KVX_DEF_TRIANGLES{ROAD_TEXTS, 207, "Triangles"};

// Manual slopes
constexpr UTL::TextC P_KVX_DEF_DIRECTION{ROAD_TEXTS, 979, "Slope runs to the"};
// Cut and fill each have a switch and a ratio of their own, so either slope can be used without
// the other.
constexpr UTL::TextC P_KVX_DEF_USE_CUT{ROAD_TEXTS, 1024, "Cut slope"};
constexpr UTL::TextC P_KVX_DEF_CUT_RATIO{ROAD_TEXTS, 980, "Cut ratio"};
constexpr UTL::TextC P_KVX_DEF_USE_FILL{ROAD_TEXTS, 1025, "Fill slope"};
constexpr UTL::TextC P_KVX_DEF_FILL_RATIO{ROAD_TEXTS, 981, "Fill ratio"};
constexpr UTL::TextC P_KVX_DEF_APPLY_HINGE{ROAD_TEXTS, 617, "Move the hinge"};
constexpr UTL::TextC P_KVX_DEF_HINGE_OFFSET{ROAD_TEXTS, 289, "Hinge offset"};
constexpr UTL::TextC P_KVX_DEF_HINGE_TYPE{ROAD_TEXTS, 288, "Height type"};
// Labels a height as such, while the next text labels a difference. They fit the absolute and the
// relative height types below and would mislead if exchanged.
constexpr UTL::TextC P_KVX_DEF_HINGE_HEIGHT{ROAD_TEXTS, 298, "Hinge height"};
constexpr UTL::TextC P_KVX_DEF_HINGE_HEIGHT_DIFF{ROAD_TEXTS, 290, "Height difference"};
constexpr UTL::TextC V_KVX_MANUAL_SLOPE_ABSOLUTE_TOK{ROAD_TEXTS, 293, "Absolute"};
constexpr UTL::TextC V_KVX_MANUAL_SLOPE_RELATIVE_TO_LINE_TOK{ROAD_TEXTS, 524, "Relative to line"};
constexpr UTL::TextC V_KVX_MANUAL_SLOPE_RELATIVE_TO_DTM_TOK{ROAD_TEXTS, 525, "Relative to terrain"};
constexpr UTL::TextC V_KVX_MANUAL_SLOPE_RELATIVE_SURFACE_GRADE_TOK{ROAD_TEXTS, 1034, "Relative to a slope"};

// The single %s has to hold the names of all the layers concerned, so they are joined into one
// string before it is filled in.
constexpr UTL::TextC M_KVX_DEF_LAYERS_SKIPPED{ROAD_TEXTS, 329,
                                              "These layers have no centreline and cannot be used: %s"};
// The %s takes the name of one line: for L1 it reads "The line L1 does not reach this chainage."
constexpr UTL::TextC M_KVX_DEF_LINE_NOT_AT_CHAINAGE{ROAD_TEXTS, 961, "The line %s does not reach this chainage."};
// Names the way out as well: a hinge with a height of its own needs none from the line.
constexpr UTL::TextC M_KVX_DEF_LINE_WITHOUT_HEIGHT{ROAD_TEXTS, 645,
                                                   "The line has no height here. Give the hinge a height."};
// One slope is enough, so this fits only the case where neither of the two is defined.
constexpr UTL::TextC M_KVX_DEF_NO_SLOPE{ROAD_TEXTS, 1026, "Define a cut slope, a fill slope or both."};
constexpr UTL::TextC M_KVX_DEF_DATA_JOB_NO_LINES{
    "The data job has no lines. Choose another data job, or use a road job."};
constexpr UTL::TextC M_KVX_DEF_DATA_JOB_LINE{ROAD_TEXTS, 960, "A task on a line of the data job cannot be saved."};
// Of this text and the next two, one fits at a time: this one for a shift alone, the next for a
// scale factor alone and the third for both. They need not be shown together.
constexpr UTL::TextC M_KVX_DEF_SHIFT_APPLIED{ROAD_TEXTS, 891, "A design shift is applied."};
constexpr UTL::TextC M_KVX_DEF_SCALE_APPLIED{ROAD_TEXTS, 929, "A scale factor is applied."};
constexpr UTL::TextC M_KVX_DEF_SHIFT_AND_SCALE_APPLIED{ROAD_TEXTS, 930,
                                                       "A design shift and a scale factor are applied."};

// Design shifts
constexpr UTL::TextC TT_KVX_SHIFT_HORIZONTAL{ROAD_TEXTS, 620, "Horizontal"};
constexpr UTL::TextC TT_KVX_SHIFT_VERTICAL{ROAD_TEXTS, 621, "Vertical"};
constexpr UTL::TextC P_KVX_SHIFT_APPLY_HORIZONTAL{ROAD_TEXTS, 618, "Shift horizontally"};
constexpr UTL::TextC P_KVX_SHIFT_APPLY_VERTICAL{ROAD_TEXTS, 619, "Shift vertically"};
constexpr UTL::TextC P_KVX_SHIFT_KIND{ROAD_TEXTS, 225, "Shift type"};
constexpr UTL::TextC P_KVX_SHIFT_FROM{ROAD_TEXTS, 226, "From chainage"};
constexpr UTL::TextC P_KVX_SHIFT_AT_BEGIN{ROAD_TEXTS, 227, "Shift at start"};
// Names a single value, where P_KVX_SHIFT_AT_BEGIN and P_KVX_SHIFT_AT_END name one for each end of
// the range.
constexpr UTL::TextC P_KVX_SHIFT_VALUE{ROAD_TEXTS, 396, "Shift"};
constexpr UTL::TextC P_KVX_SHIFT_TO{ROAD_TEXTS, 228, "To chainage"};
constexpr UTL::TextC P_KVX_SHIFT_AT_END{ROAD_TEXTS, 229, "Shift at end"};
// Concerns the chainages outside the range that P_KVX_SHIFT_FROM and P_KVX_SHIFT_TO label.
constexpr UTL::TextC P_KVX_SHIFT_OUTSIDE{ROAD_TEXTS, 230, "Before and after"};
constexpr UTL::TextC V_KVX_NONE_TOK{ROAD_TEXTS, 208, "None"};
constexpr UTL::TextC V_KVX_LINEAR_TOK{ROAD_TEXTS, 209, "Linear"};
constexpr UTL::TextC V_KVX_CONSTANT_TOK{ROAD_TEXTS, 210, "Constant"};
constexpr UTL::TextC V_KVX_PARABOLIC_TOK{ROAD_TEXTS, 211, "Parabolic"};
constexpr UTL::TextC V_KVX_PARALLEL_TOK{ROAD_TEXTS, 217, "Parallel"};
constexpr UTL::TextC V_KVX_REVERSE_CURVES_TOK{ROAD_TEXTS, 274, "Reverse curve"};
constexpr UTL::TextC P_KVX_STEP_TOK{ROAD_TEXTS, 231, "Step"};
// The wording covers an empty range too: one from 100 to 100 does not begin before it ends, and
// neither does one from 200 to 100.
constexpr UTL::TextC M_KVX_SHIFT_RANGE{ROAD_TEXTS, 330, "The shift must begin before it ends."};

} // namespace KVX
