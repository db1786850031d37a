/*
 * Defines the wordings for saved tasks and for choosing, editing and viewing design data. In the
 * dialogs of viewing and editing, the T_ texts serve as titles, TT_ as names of pages, K_ as
 * labels of keys, P_ as labels of lines, V_ as values and M_ as messages. A constant used by
 * several dialogs, such as the label of the chainage, changes in all of them at once.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the saved tasks, and of viewing and editing the design.
namespace KVX {

// Tasks
constexpr UTL::TextC L_KVX_TASK_TABLE_COL_DATE_TOK{ROAD_TEXTS, 389, "Date"};
constexpr UTL::TextC L_KVX_TASK_TABLE_COL_TIME_TOK{ROAD_TEXTS, 390, "Time"};
constexpr UTL::TextC K_KVX_TASK_BY_TIME{ROAD_TEXTS, 456, "By time"};
constexpr UTL::TextC K_KVX_TASK_BY_NAME{ROAD_TEXTS, 457, "By name"};
// One text covers a missing layer, a missing line and one that is switched off, so it does not
// tell the user which of them it was.
constexpr UTL::TextC M_KVX_TASK_NOT_LOADED{
    ROAD_TEXTS, 320, "The task cannot be loaded: its layer or one of its lines is missing or switched off."};
constexpr UTL::TextC M_KVX_TASK_LOADED{ROAD_TEXTS, 647, "The task has been loaded."};
// The quotes are part of the text and the %s takes the name: for A1 it begins with The task "A1"
// exists already.
constexpr UTL::TextC M_KVX_TASK_OVERWRITE{ROAD_TEXTS, 648, "The task \"%s\" exists already. Overwrite it?"};

// Choosing what to view or edit
constexpr UTL::TextC P_KVX_VD_JOB{ROAD_TEXTS, 471, "Job"};
constexpr UTL::TextC P_KVX_VD_LAYER{ROAD_TEXTS, 472, "Layer"};
constexpr UTL::TextC P_KVX_VD_CHAINAGE{ROAD_TEXTS, 475, "Chainage"};
constexpr UTL::TextC P_KVX_VD_INCREMENT{ROAD_TEXTS, 476, "Increment"};
// Taken from the PLATFORM texts instead of ROAD_TEXTS, so 5021 is a number of that set and not of
// this one.
constexpr UTL::TextC K_KVX_VD_VIEW{UTL::TextC::PLATFORM, 5021, "View"};
// CheckData shows this in both cases, as a job that could not be opened also leaves the list of
// layers empty.
constexpr UTL::TextC M_KVX_VD_NO_LAYERS{ROAD_TEXTS, 468, "The job cannot be read, or has no layers."};
// The advice works because editing opens without a centreline; it depends on OnEditData not asking
// for one.
constexpr UTL::TextC M_KVX_VD_NO_CENTRELINE{ROAD_TEXTS, 469, "The layer has no centreline. Choose one under Edit."};

// Editing
constexpr UTL::TextC T_KVX_ED_TITLE{"Edit layer %s"};
constexpr UTL::TextC TT_KVX_ED_LAYER_TOK{ROAD_TEXTS, 477, "Lines"};
constexpr UTL::TextC P_KVX_ED_CENTRELINE{ROAD_TEXTS, 306, "Centreline"};
constexpr UTL::TextC V_KVX_ED_CENTRELINE{ROAD_TEXTS, 307, "Yes"};
constexpr UTL::TextC K_KVX_ED_CENTRELINE{ROAD_TEXTS, 308, "Centreline"};
constexpr UTL::TextC P_KVX_ED_START_CHAINAGE{ROAD_TEXTS, 481, "Start chainage"};
constexpr UTL::TextC P_KVX_ED_END_CHAINAGE{ROAD_TEXTS, 482, "End chainage"};
// Takes the place of the centreline's name when the layer has none.
constexpr UTL::TextC V_KVX_ED_NO_LINE{ROAD_TEXTS, 483, "None"};
constexpr UTL::TextC K_KVX_ED_RESET{ROAD_TEXTS, 516, "Reset"};

// Viewing
constexpr UTL::TextC T_KVX_VD_TITLE{ROAD_TEXTS, 485, "View at chainage"};
constexpr UTL::TextC TT_KVX_VD_LINE_INFO_TOK{ROAD_TEXTS, 486, "Line info"};
constexpr UTL::TextC TT_KVX_VD_LINES_TOK{ROAD_TEXTS, 487, "Lines"};
constexpr UTL::TextC TT_KVX_VD_PLOT_TOK{ROAD_TEXTS, 488, "Plot"};
constexpr UTL::TextC K_KVX_VD_SEGMENT{ROAD_TEXTS, 497, "Segment"};
// The page of the segments has the same wording under 513. The two are separate entries, so a
// change to one leaves the other as it is.
constexpr UTL::TextC K_KVX_VD_HORIZONTAL{ROAD_TEXTS, 498, "Horizontal"};
constexpr UTL::TextC K_KVX_VD_VERTICAL{ROAD_TEXTS, 857, "Vertical"};
constexpr UTL::TextC P_KVX_VD_LINE_NAME_TOK{ROAD_TEXTS, 489, "Line"};
constexpr UTL::TextC P_KVX_VD_EASTING{ROAD_TEXTS, 490, "Easting"};
constexpr UTL::TextC P_KVX_VD_NORTHING{ROAD_TEXTS, 491, "Northing"};
constexpr UTL::TextC P_KVX_VD_HEIGHT{ROAD_TEXTS, 492, "Height"};
constexpr UTL::TextC P_KVX_VD_BEARING{ROAD_TEXTS, 493, "Tangent bearing"};
constexpr UTL::TextC P_KVX_VD_HZ_RADIUS{ROAD_TEXTS, 494, "Radius"};
constexpr UTL::TextC P_KVX_VD_HZ_TYPE{ROAD_TEXTS, 495, "Segment"};
constexpr UTL::TextC P_KVX_VD_OFFSET{ROAD_TEXTS, 496, "Centreline offset"};
constexpr UTL::TextC P_KVX_VD_GRADE{ROAD_TEXTS, 641, "Grade"};
constexpr UTL::TextC P_KVX_VD_VT_RADIUS{ROAD_TEXTS, 501, "Vertical radius"};
constexpr UTL::TextC P_KVX_VD_VT_TYPE{ROAD_TEXTS, 502, "Vertical segment"};
constexpr UTL::TextC P_KVX_VD_ABOVE_CENTRELINE{ROAD_TEXTS, 503, "Height above centreline"};
constexpr UTL::TextC P_KVX_VD_CL_OFF_TOK{ROAD_TEXTS, 499, "Offset"};
constexpr UTL::TextC P_KVX_VD_HT_DIFF_TOK{ROAD_TEXTS, 500, "Height difference"};

// Segments
constexpr UTL::TextC TT_KVX_VD_HZ_ALIGNMENT_TOK{ROAD_TEXTS, 513, "Horizontal"};
constexpr UTL::TextC TT_KVX_VD_VT_ALIGNMENT_TOK{ROAD_TEXTS, 514, "Vertical"};
constexpr UTL::TextC K_KVX_VD_NEXT_SEGMENT{ROAD_TEXTS, 504, "Next"};
constexpr UTL::TextC K_KVX_VD_PREVIOUS_SEGMENT{ROAD_TEXTS, 505, "Previous"};
// The key offers the end that is not shown: under the title "Start of segment" it reads "End
// point".
constexpr UTL::TextC K_KVX_VD_END_POINT{ROAD_TEXTS, 506, "End point"};
constexpr UTL::TextC K_KVX_VD_START_POINT{ROAD_TEXTS, 507, "Start point"};
constexpr UTL::TextC T_KVX_VD_SEGMENT_START{ROAD_TEXTS, 508, "Start of segment"};
constexpr UTL::TextC T_KVX_VD_SEGMENT_END{ROAD_TEXTS, 509, "End of segment"};
// Goes with EXT_Start, as the next two go with EXT_End and EXT_Gap; on the design itself no such
// text is shown.
constexpr UTL::TextC M_KVX_VD_BEFORE_START{ROAD_TEXTS, 510, "This is before the start of the alignment."};
constexpr UTL::TextC M_KVX_VD_BEYOND_END{ROAD_TEXTS, 511, "This is beyond the end of the alignment."};
constexpr UTL::TextC M_KVX_VD_IN_GAP{ROAD_TEXTS, 512, "This is a gap in the alignment."};

} // namespace KVX
