/*
 * Supplies the titles as compile-time constants, each joining ROAD_TEXTS, a number and an English
 * wording. The number tells entries apart: no number occurs twice here, but two of the wordings
 * do. The first groups go through kinds of target such as stringline, slope and crown, once for
 * each activity, and not every activity has every kind. As constexpr objects at namespace scope
 * the constants have internal linkage, so each source file that includes them gets its own copies,
 * and their addresses differ from one source file to another.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The titles of the screens. Screens ask GetPanelInfoTitle for theirs, since tunnel and rail have others.
namespace KVX {

// Measuring
constexpr UTL::TextC T_KVX_STAKE_STRINGLINE{ROAD_TEXTS, 264, "Stake stringline"};
constexpr UTL::TextC T_KVX_STAKE_SLOPE{ROAD_TEXTS, 268, "Stake slope"};
// The step between two kinds differs by activity: from stringline to cross slope it goes from 264
// to 269 here, from 317 to 316 for checking and from 243 to 244 for the extras. A title therefore
// cannot be reached by adding an offset to another number.
constexpr UTL::TextC T_KVX_STAKE_XSLOPE{ROAD_TEXTS, 269, "Stake cross slope"};
constexpr UTL::TextC T_KVX_STAKE_MANUAL_SLOPE{ROAD_TEXTS, 655, "Stake manual slope"};
constexpr UTL::TextC T_KVX_STAKE_CROWN{ROAD_TEXTS, 265, "Stake crown"};
constexpr UTL::TextC T_KVX_STAKE_LAYER{ROAD_TEXTS, 267, "Stake layer"};
constexpr UTL::TextC T_KVX_STAKE_LOCAL_LINE{ROAD_TEXTS, 371, "Stake local line"};
// The numbers 956, 957 and 958 are stake, check and define for the local slope, whereas 371, 372
// and 373 are stake, check and extras for the local line.
constexpr UTL::TextC T_KVX_STAKE_LOCAL_SLOPE{ROAD_TEXTS, 956, "Stake local slope"};
constexpr UTL::TextC T_KVX_CHECK_STRINGLINE{ROAD_TEXTS, 317, "Check stringline"};
constexpr UTL::TextC T_KVX_CHECK_SLOPE{ROAD_TEXTS, 315, "Check slope"};
constexpr UTL::TextC T_KVX_CHECK_XSLOPE{ROAD_TEXTS, 316, "Check cross slope"};
constexpr UTL::TextC T_KVX_CHECK_MANUAL_SLOPE{ROAD_TEXTS, 656, "Check manual slope"};
constexpr UTL::TextC T_KVX_CHECK_CROWN{ROAD_TEXTS, 318, "Check crown"};
constexpr UTL::TextC T_KVX_CHECK_LAYER{ROAD_TEXTS, 319, "Check layer"};
// The terrain model has no counterpart among the stake titles, so a choice between stake and check
// by kind must treat it apart.
constexpr UTL::TextC T_KVX_CHECK_DTM{ROAD_TEXTS, 314, "Check terrain model"};
constexpr UTL::TextC T_KVX_CHECK_LOCAL_LINE{ROAD_TEXTS, 372, "Check local line"};
constexpr UTL::TextC T_KVX_CHECK_LOCAL_SLOPE{ROAD_TEXTS, 957, "Check local slope"};

// The extras menu
constexpr UTL::TextC T_KVX_EXTRAS_STRINGLINE{ROAD_TEXTS, 243, "Extras: stringline"};
constexpr UTL::TextC T_KVX_EXTRAS_XSLOPE{ROAD_TEXTS, 244, "Extras: cross slope"};
constexpr UTL::TextC T_KVX_EXTRAS_SLOPE{ROAD_TEXTS, 245, "Extras: slope"};
constexpr UTL::TextC T_KVX_EXTRAS_DTM{ROAD_TEXTS, 246, "Extras: terrain model"};
constexpr UTL::TextC T_KVX_EXTRAS_LAYER{ROAD_TEXTS, 247, "Extras: layer"};
constexpr UTL::TextC T_KVX_EXTRAS_CROWN{ROAD_TEXTS, 248, "Extras: crown"};
// Manual slope and local slope have no title in this group, though they have one for staking,
// checking and defining.
constexpr UTL::TextC T_KVX_EXTRAS_LOCAL_LINE{ROAD_TEXTS, 373, "Extras: local line"};

// The definition
constexpr UTL::TextC T_KVX_DEFINE{ROAD_TEXTS, 465, "Define task"};
constexpr UTL::TextC T_KVX_DEFINE_STRINGLINE{ROAD_TEXTS, 630, "Define stringline"};
constexpr UTL::TextC T_KVX_DEFINE_LOCAL_LINE{ROAD_TEXTS, 631, "Define local line"};
constexpr UTL::TextC T_KVX_DEFINE_XSLOPE{ROAD_TEXTS, 632, "Define cross slope"};
constexpr UTL::TextC T_KVX_DEFINE_SLOPE{ROAD_TEXTS, 633, "Define slope"};
constexpr UTL::TextC T_KVX_DEFINE_CROWN{ROAD_TEXTS, 634, "Define crown"};
constexpr UTL::TextC T_KVX_DEFINE_LAYER{ROAD_TEXTS, 635, "Define layer"};
constexpr UTL::TextC T_KVX_DEFINE_DTM{ROAD_TEXTS, 636, "Define terrain model"};
// Stands outside the run 630 to 636 of its neighbours; the next number, 637, belongs to
// T_KVX_MANUAL_SLOPE.
constexpr UTL::TextC T_KVX_DEFINE_MANUAL_SLOPE{ROAD_TEXTS, 582, "Define manual slope"};
constexpr UTL::TextC T_KVX_DEFINE_LOCAL_SLOPE{ROAD_TEXTS, 958, "Define local slope"};

// Selecting lines
constexpr UTL::TextC T_KVX_SELECT_STRINGLINE{ROAD_TEXTS, 443, "Select stringline"};
constexpr UTL::TextC T_KVX_SELECT_XSLOPE{ROAD_TEXTS, 444, "Select cross slope"};
// The hinge line occurs only as something to select; no other group has a title for it.
constexpr UTL::TextC T_KVX_SELECT_HINGE_LINE{ROAD_TEXTS, 445, "Select hinge line"};
constexpr UTL::TextC T_KVX_SELECT_SLOPE{ROAD_TEXTS, 446, "Select slope"};
constexpr UTL::TextC T_KVX_SELECT_CROWN{ROAD_TEXTS, 447, "Select crown"};
constexpr UTL::TextC T_KVX_SELECT_LOCAL_LINE{ROAD_TEXTS, 968, "Select local line"};

// All other screens
constexpr UTL::TextC T_KVX_AUTO_POSITION{ROAD_TEXTS, 6467, "Turn to point"};
constexpr UTL::TextC T_KVX_INFO_LINES{ROAD_TEXTS, 12, "Edit display mask"};
constexpr UTL::TextC T_KVX_DTM_HEIGHTS{ROAD_TEXTS, 529, "Terrain heights"};
constexpr UTL::TextC T_KVX_MANUAL_SLOPE{ROAD_TEXTS, 637, "Manual slope"};
constexpr UTL::TextC T_KVX_SELECT_SCOPE{ROAD_TEXTS, 79, "Select stretch"};
// Reads the same as T_KVX_MANUAL_SLOPE but has its own number, 286 against 637, so a new wording
// for one does not reach the other.
constexpr UTL::TextC T_KVX_CURRENT_SLOPE{ROAD_TEXTS, 286, "Manual slope"};
constexpr UTL::TextC T_KVX_REFERENCE_PEG{ROAD_TEXTS, 535, "Surface reference peg"};
constexpr UTL::TextC T_KVX_INDIVIDUAL_POINT{ROAD_TEXTS, 375, "Stake a job point"};
constexpr UTL::TextC T_KVX_REFERENCE_SHIFT{ROAD_TEXTS, 391, "Reference shift"};
constexpr UTL::TextC T_KVX_BOX_SETOUT{ROAD_TEXTS, 421, "Box setout"};
constexpr UTL::TextC T_KVX_TASKS{ROAD_TEXTS, 577, "Tasks"};
constexpr UTL::TextC T_KVX_ADDITIONAL_LAYER{ROAD_TEXTS, 416, "Additional layer view"};
constexpr UTL::TextC T_KVX_METHODS{ROAD_TEXTS, 442, "Methods on offer"};
constexpr UTL::TextC T_KVX_ROAD_JOBS{ROAD_TEXTS, 271, "Road jobs"};
constexpr UTL::TextC T_KVX_VIEW_EDIT_DATA{ROAD_TEXTS, 531, "View and edit data"};
constexpr UTL::TextC T_KVX_STAKE_JOBS{ROAD_TEXTS, 578, "Stake road"};
constexpr UTL::TextC T_KVX_CHECK_JOBS{ROAD_TEXTS, 1031, "Check road"};
constexpr UTL::TextC T_KVX_EDIT_JOB{ROAD_TEXTS, 479, "Edit job"};
// Not to be confused with T_KVX_DEFINE, which reads "Define task" and heads the definition group.
constexpr UTL::TextC T_KVX_DEFINE_WORK{ROAD_TEXTS, 579, "Choose method"};
constexpr UTL::TextC T_KVX_SLOPE_STAKEOUT{ROAD_TEXTS, 580, "Marking"};
constexpr UTL::TextC T_KVX_SLOPE_TYPES{ROAD_TEXTS, 971, "Marking types"};
constexpr UTL::TextC T_KVX_SHIFTS{ROAD_TEXTS, 581, "Design shifts"};
constexpr UTL::TextC T_KVX_SAVE_TASK{ROAD_TEXTS, 583, "Save task"};
constexpr UTL::TextC T_KVX_EDIT_TASK{ROAD_TEXTS, 584, "Edit task"};
constexpr UTL::TextC T_KVX_INTERSECTIONS{ROAD_TEXTS, 882, "Select intersection"};
constexpr UTL::TextC T_KVX_COGO_ROAD{ROAD_TEXTS, 1036, "COGO road"};
constexpr UTL::TextC T_KVX_COGO_RAIL{ROAD_TEXTS, 1037, "COGO rail"};
constexpr UTL::TextC T_KVX_COGO_JOB{ROAD_TEXTS, 998, "COGO: select job"};

// Viewing and editing data
constexpr UTL::TextC P_KVX_STRINGLINE_COUNT{ROAD_TEXTS, 473, "Number of stringlines"};
constexpr UTL::TextC P_KVX_LAYER_CENTRELINE{ROAD_TEXTS, 480, "Centreline"};
// Shares its wording with P_KVX_LAYER_CENTRELINE, under 478 instead of 480.
constexpr UTL::TextC TT_KVX_EDIT_CHAINAGE{ROAD_TEXTS, 478, "Centreline"};

} // namespace KVX
