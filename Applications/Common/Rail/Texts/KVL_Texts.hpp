/*
 * Gives the rail application its display texts as compile-time constants, each made of a text
 * table, a number in that table and an English wording. Code names the constant and not the
 * wording, as GetTaskTypeText does with V_KVL_TASK_TYPE_TOK. The last four constants are
 * different: they are plain strings without table or number, because their exact characters end up
 * in point records. Being constexpr at namespace scope, the constants can be included in many
 * sources without clashing at link time.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the rail application. They belong to the road's table, whose number they carry.
namespace KVL {

using KVX::ROAD_TEXTS;

// Titles
constexpr UTL::TextC TT_KVL_RAIL_CONFIG_TOK{ROAD_TEXTS, 657, "Settings"};
// "Stake track" stands under 658, 661 and 664, and "Check track" under 659, 662 and 665. Each use
// has its own entry, so one wording can change without the others; swapping the constants would
// tie them together.
constexpr UTL::TextC L_KVL_STAKE_TRACK_TOK{ROAD_TEXTS, 658, "Stake track"};
constexpr UTL::TextC L_KVL_CHECK_TRACK_TOK{ROAD_TEXTS, 659, "Check track"};
constexpr UTL::TextC P_KVL_RAIL_JOB_TOK{ROAD_TEXTS, 660, "Rail job"};
constexpr UTL::TextC TT_KVL_STAKE_TRACK_TOK{ROAD_TEXTS, 661, "Stake track"};
constexpr UTL::TextC TT_KVL_CHECK_TRACK_TOK{ROAD_TEXTS, 662, "Check track"};
constexpr UTL::TextC TT_KVL_TASKS_TOK{ROAD_TEXTS, 663, "Track tasks"};
constexpr UTL::TextC TT_KVL_METHOD_STAKE_TOK{ROAD_TEXTS, 664, "Stake track"};
constexpr UTL::TextC TT_KVL_METHOD_CHECK_TOK{ROAD_TEXTS, 665, "Check track"};
constexpr UTL::TextC TT_KVL_RAIL_TOK{ROAD_TEXTS, 666, "Rail"};
// This is the type text of a task. The short code "Trk" from GetTaskCode is a separate literal, so
// a new wording here leaves it alone.
constexpr UTL::TextC V_KVL_TASK_TYPE_TOK{ROAD_TEXTS, 667, "Track"};
// From here the numbers stop following the order of the lines: 667 is followed by 678, 698 and
// 717. A new text therefore needs a number that is free in the whole road table, not simply the
// one after its neighbour.
constexpr UTL::TextC TT_KVL_EXTRAS_TOK{ROAD_TEXTS, 678, "Extras"};
constexpr UTL::TextC TT_KVL_SECOND_POINT_TOK{ROAD_TEXTS, 698, "Check track: measure the second rail"};
constexpr UTL::TextC TT_KVL_RAIL_PAGE_TOK{ROAD_TEXTS, 717, "Rail"};
constexpr UTL::TextC TT_KVL_CHAINAGE_LINE_PAGE_TOK{ROAD_TEXTS, 722, "Chainage line"};
constexpr UTL::TextC TT_KVL_RAIL_JOBS_TOK{ROAD_TEXTS, 708, "Rail jobs"};
constexpr UTL::TextC TT_KVL_STAKE_JOBS_TOK{ROAD_TEXTS, 1029, "Stake track: jobs"};
constexpr UTL::TextC TT_KVL_CHECK_JOBS_TOK{ROAD_TEXTS, 1032, "Check track: jobs"};

// The settings page
constexpr UTL::TextC P_KVL_SUPERELEVATION_BASE_TOK{ROAD_TEXTS, 668, "Cant base"};
constexpr UTL::TextC P_KVL_NOMINAL_GAUGE_TOK{ROAD_TEXTS, 669, "Track gauge"};
constexpr UTL::TextC P_KVL_SUPERELEVATION_MODE_TOK{ROAD_TEXTS, 695, "Cant"};
constexpr UTL::TextC V_KVL_SEM_DESIGN_TOK{ROAD_TEXTS, 709, "From the design rails"};
constexpr UTL::TextC V_KVL_SEM_ENTERED_TOK{ROAD_TEXTS, 710, "Entered"};
// The one text here that comes from the platform's table. Its number 5753 counts in that table, so
// it must keep UTL::TextC::PLATFORM beside it; with ROAD_TEXTS it would point to a different
// entry.
constexpr UTL::TextC V_KVL_SEM_NONE_TOK{UTL::TextC::PLATFORM, 5753, "None"};
constexpr UTL::TextC P_KVL_CL_HEIGHT_METHOD_TOK{ROAD_TEXTS, 704, "Centreline height"};
constexpr UTL::TextC V_KVL_CH_GEOMETRY_TOK{ROAD_TEXTS, 705, "From the centreline"};
constexpr UTL::TextC V_KVL_CH_MEAN_TOK{ROAD_TEXTS, 706, "Mean of the rails"};
// The third choice for the centreline height, next to 705 and 706, although its number lies apart
// from theirs.
constexpr UTL::TextC V_KVL_CH_LOWER_TOK{ROAD_TEXTS, 711, "Lower rail"};
constexpr UTL::TextC P_KVL_DIRECT_CHAINAGE_TOK{ROAD_TEXTS, 718, "Chainage square to the chainage line"};
constexpr UTL::TextC P_KVL_DISABLE_CHAINAGE_CL_TOK{ROAD_TEXTS, 719, "No separate chainage line"};
// This and the TPS text read alike but are separate entries. The same split returns at 936 and
// 969, where the wordings do differ: "Pole length" against "Reflector height".
constexpr UTL::TextC P_KVL_REFLECTOR_MODE_TOK{ROAD_TEXTS, 940, "Pole"};
constexpr UTL::TextC P_KVL_REFLECTOR_MODE_TPS_TOK{ROAD_TEXTS, 984, "Pole"};
// The displayed words are not the stored ones: this reads "Plumb", while the string for records at
// the end of the file is "Plumbline". Neither can replace the other.
constexpr UTL::TextC V_KVL_RH_VERTICAL_TOK{ROAD_TEXTS, 939, "Plumb"};
constexpr UTL::TextC V_KVL_RH_PERPENDICULAR_TOK{ROAD_TEXTS, 938, "Square to the track"};

// Lines of the track
constexpr UTL::TextC V_KVL_LEFT_RAIL_TOK{ROAD_TEXTS, 670, "Left rail"};
constexpr UTL::TextC V_KVL_RIGHT_RAIL_TOK{ROAD_TEXTS, 671, "Right rail"};
constexpr UTL::TextC V_KVL_TRACK_CL_TOK{ROAD_TEXTS, 672, "Track centreline"};
constexpr UTL::TextC P_KVL_TRACK_LINE_TOK{ROAD_TEXTS, 449, "Line"};
// Labels a value, whereas 722 with the same wording is a page title.
constexpr UTL::TextC P_KVL_CHAINAGE_CL_TOK{ROAD_TEXTS, 707, "Chainage line"};

// Values
constexpr UTL::TextC P_KVL_DEF_HEIGHT_LOWER_RAIL_TOK{ROAD_TEXTS, 676, "Lower rail height"};
constexpr UTL::TextC P_KVL_HT_DIFF_LOWER_RAIL_TOK{ROAD_TEXTS, 677, "Height above lower rail"};
constexpr UTL::TextC P_KVL_ACT_SUPERELEVATION_TOK{ROAD_TEXTS, 679, "Measured cant"};
constexpr UTL::TextC P_KVL_ACT_RAIL_OFFSET_TOK{ROAD_TEXTS, 680, "Offset from line"};
constexpr UTL::TextC P_KVL_ACT_RAIL_HGTDIFF_TOK{ROAD_TEXTS, 681, "Height above line"};
constexpr UTL::TextC P_KVL_ACT_CANT_HGT_DIFF_TOK{ROAD_TEXTS, 682, "Height above cant plane"};
constexpr UTL::TextC P_KVL_ACT_CANT_OFFSET_TOK{ROAD_TEXTS, 683, "Offset along cant plane"};
constexpr UTL::TextC P_KVL_RAIL_TASK_NAME_TOK{ROAD_TEXTS, 684, "Rail task"};
constexpr UTL::TextC P_KVL_RAIL_NAME_TOK{ROAD_TEXTS, 685, "Line"};
// The ACT part of a name does not always mean a measured value: this one labels the design cant,
// and 679 the measured one.
constexpr UTL::TextC P_KVL_ACT_DESIGN_SUPER_ELV_TOK{ROAD_TEXTS, 696, "Design cant"};
constexpr UTL::TextC P_KVL_DEF_DESIGN_SUPER_ELV_TOK{ROAD_TEXTS, 703, "Cant to stake"};
constexpr UTL::TextC P_KVL_PEND_LENGTH_TOK{ROAD_TEXTS, 712, "Pendulum length"};
// Shift and angle of the pendulum each have two labels, one for the value to stake and one without
// that addition: 713 with 714, and 715 with 716.
constexpr UTL::TextC P_KVL_DEF_PEND_DISPLACEMENT_TOK{ROAD_TEXTS, 713, "Pendulum shift to stake"};
constexpr UTL::TextC P_KVL_ACT_PEND_DISPLACEMENT_TOK{ROAD_TEXTS, 714, "Pendulum shift"};
constexpr UTL::TextC P_KVL_DEF_PEND_ANGLE_TOK{ROAD_TEXTS, 715, "Pendulum angle to stake"};
constexpr UTL::TextC P_KVL_ACT_PEND_ANGLE_TOK{ROAD_TEXTS, 716, "Pendulum angle"};
// Belongs with the next two: the choice to compare, the cant to compare with, and the resulting
// difference.
constexpr UTL::TextC P_KVL_USE_MEASURED_CANT_TOK{ROAD_TEXTS, 899, "Compare with a measured cant"};
constexpr UTL::TextC P_KVL_MEASURED_CANT_TOK{ROAD_TEXTS, 900, "Cant to compare"};
constexpr UTL::TextC P_KVL_CANT_DIFFERENCE_TOK{ROAD_TEXTS, 901, "Cant difference"};

// The measuring pages
constexpr UTL::TextC P_KVL_DEF_SUPER_ELV_LEFT_TOK{ROAD_TEXTS, 693, "Cant of left rail"};
constexpr UTL::TextC P_KVL_DEF_SUPER_ELV_RIGHT_TOK{ROAD_TEXTS, 694, "Cant of right rail"};
// A whole sentence for the user, unlike the short labels around it, despite sharing their P
// prefix.
constexpr UTL::TextC P_KVL_CANT_NOTE_TOK{ROAD_TEXTS, 721, "Cant counts from the lower rail."};
constexpr UTL::TextC P_KVL_USE_PENDULUM_TOK{ROAD_TEXTS, 720, "Use a pendulum"};
constexpr UTL::TextC P_KVL_REFLECTOR_HEIGHT_TOK{ROAD_TEXTS, 936, "Pole length, square to the track"};
constexpr UTL::TextC P_KVL_REFLECTOR_HEIGHT_TPS_TOK{ROAD_TEXTS, 969, "Reflector height, square to the track"};
constexpr UTL::TextC M_KVL_REFLECTOR_SQUARE_TOK{ROAD_TEXTS, 937, "The reflector pole stands square to the track."};
constexpr UTL::TextC M_KVL_ANTENNA_SQUARE_TOK{ROAD_TEXTS, 970, "The antenna pole stands square to the track."};
constexpr UTL::TextC P_KVL_STORED_OFFSET_TOK{ROAD_TEXTS, 690, "Offset"};
// This and the next text name the two sources of an offset: a stored fix point or a typed value.
constexpr UTL::TextC V_KVL_FROM_LIBRARY_TOK{ROAD_TEXTS, 699, "From a fix point"};
constexpr UTL::TextC V_KVL_MANUAL_TOK{ROAD_TEXTS, 700, "Keyed in"};
constexpr UTL::TextC P_KVL_OFFSET_ID_TOK{ROAD_TEXTS, 1035, "Fix point"};

// Fix points
constexpr UTL::TextC P_KVL_REF_RAIL_TOK{ROAD_TEXTS, 686, "Reference rail"};
constexpr UTL::TextC P_KVL_FIX_OFFSET_TOK{ROAD_TEXTS, 687, "Offset"};
constexpr UTL::TextC P_KVL_FIX_HEIGHT_TOK{ROAD_TEXTS, 688, "Height difference"};
constexpr UTL::TextC TT_KVL_FIX_POINT_TOK{ROAD_TEXTS, 689, "Fix point"};
constexpr UTL::TextC TT_KVL_FIX_POINTS_TOK{ROAD_TEXTS, 692, "Fix points"};
// Editing and deleting have a full sentence each, so no sentence has to be put together from
// parts, which would be hard to translate.
constexpr UTL::TextC M_KVL_NO_FIX_POINT_TO_EDIT_TOK{ROAD_TEXTS, 723, "There is no fix point to edit."};
constexpr UTL::TextC M_KVL_NO_FIX_POINT_TO_DELETE_TOK{ROAD_TEXTS, 691, "There is no fix point to delete."};
constexpr UTL::TextC M_KVL_FIX_POINT_STORE_FAILED_TOK{ROAD_TEXTS, 724, "The fix point could not be stored."};

// Extras
constexpr UTL::TextC L_KVL_SECOND_CANT_POINT_TOK{ROAD_TEXTS, 697, "Cant from a second point"};

// Messages
constexpr UTL::TextC M_KVL_OFF_CHAINAGE_LINE_TOK{
    ROAD_TEXTS, 673, "The position lies beyond the chainage line; its values stay empty until it is back."};
constexpr UTL::TextC M_KVL_NO_RAILS_TOK{ROAD_TEXTS, 674, "The track has no rails here."};
constexpr UTL::TextC M_KVL_CHAINAGE_NOT_ON_TRACK_TOK{
    ROAD_TEXTS, 675, "At this chainage the chainage line has no place on the track centreline."};
// The two placeholders take strings, the start first and then the end: "0" and "1250" give "The
// chainage line runs from 0 to 1250." Any new wording must keep both, in this order.
constexpr UTL::TextC M_KVL_CHAINAGE_RANGE_TOK{ROAD_TEXTS, 282, "The chainage line runs from %s to %s."};
constexpr UTL::TextC M_KVL_NO_TRACK_TOK{ROAD_TEXTS, 701, "Choose a track first."};
constexpr UTL::TextC M_KVL_NO_RAIL_SELECTED_TOK{ROAD_TEXTS, 702,
                                                "Choose the left rail, the centreline or the right rail."};
// The limit is written into the sentence and includes 2 m itself: 2.000 m is too far, 1.999 m is
// not. If the limit changes, this text has to change with it.
constexpr UTL::TextC M_KVL_RAIL_FAR_TOK{
    ROAD_TEXTS, 892, "A rail of this track lies 2 m or more from its centreline; it is not used as a rail."};
constexpr UTL::TextC M_KVL_NO_CENTRELINE_TOK{ROAD_TEXTS, 469, "The track has no centreline."};
// Cant is a height difference across the base, so it cannot be larger: 1.6 m over a base of 1.5 m
// would need a sine of about 1.07, which no angle has.
constexpr UTL::TextC M_KVL_CANT_TOO_LARGE_TOK{ROAD_TEXTS, 725, "The cant exceeds the superelevation base."};

// Stored texts: points records hold them.
constexpr const char* V_KVL_PLUMBLINE = "Plumbline";
// Changing the spelling of one of these strings would leave older records holding a word that no
// longer equals the constant.
constexpr const char* V_KVL_PERPENDICULAR = "Perpendicular";
constexpr const char* V_KVL_DIRECT = "Direct";
constexpr const char* V_KVL_INDIRECT = "Indirect";

} // namespace KVL
