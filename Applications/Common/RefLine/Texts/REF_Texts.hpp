/*
 * Holds the captions, choices, key labels and messages of the line application, with the numbers
 * of its messages and guide sections. Each text pairs the application's number with a text id and
 * carries its English wording. The constants are grouped by screen or subject, and the namespace
 * is reopened for each group. The enums are unscoped, so their enumerators share namespace REF and
 * need names that differ across all of them. Wordings repeat freely, so a text is told apart by
 * its id and not by what it says.
 */
#pragma once

#include "GUI_Texts.hpp"

namespace REF {

// Every text below is filed under this number, and so are those of REF_StakeTexts.hpp. A new text
// needs an id that is free in both headers: 85, 259 and 560 to 569, for instance, are taken there.
constexpr int APPLICATION = 10010;

// The full words. The staked points list does not use them: it puts a bare C or F in front of the
// amount.
constexpr UTL::TextC V_CUT{APPLICATION, 100, "Cut"};
constexpr UTL::TextC V_FILL{APPLICATION, 101, "Fill"};
constexpr UTL::TextC M_SHIFTS_APPLIED{APPLICATION, 336, "The line is shifted."};

// What a staked point is on the line, in plan and in profile.
constexpr UTL::TextC V_PT_CHANGE_STRAIGHTS{APPLICATION, 136, "Change of straights"};
// A corner has four texts, one for each way of taking the direction there: the incoming normal,
// the outgoing normal, the bisector and the average. The average has id 376, far from the other
// three.
constexpr UTL::TextC V_PT_CORNER_IN{APPLICATION, 137, "Corner, incoming normal"};
constexpr UTL::TextC V_PT_CORNER_OUT{APPLICATION, 138, "Corner, outgoing normal"};
constexpr UTL::TextC V_PT_LINE_START{APPLICATION, 139, "Start of line"};
// Where a V_PT_ name ends in a number, that number is the text id, so the two have to change
// together.
constexpr UTL::TextC V_PT_140{APPLICATION, 140, "Start of transition"};
constexpr UTL::TextC V_PT_CORNER_BISECTED{APPLICATION, 141, "Corner, bisected"};
constexpr UTL::TextC V_PT_142{APPLICATION, 142, "On a transition"};
constexpr UTL::TextC V_PT_143{APPLICATION, 143, "End of transition"};
constexpr UTL::TextC V_PT_ON_ARC{APPLICATION, 144, "On an arc"};
constexpr UTL::TextC V_PT_145{APPLICATION, 145, "Change of transitions"};
constexpr UTL::TextC V_PT_LINE_END{APPLICATION, 147, "End of line"};
constexpr UTL::TextC V_PT_148{APPLICATION, 148, "Change of arcs"};
constexpr UTL::TextC V_PT_NO_TYPE{APPLICATION, 149, "Not on an element"};
constexpr UTL::TextC V_PT_HIGH{APPLICATION, 150, "High point"};
constexpr UTL::TextC V_PT_LOW{APPLICATION, 151, "Low point"};
constexpr UTL::TextC V_PT_ARC_MIDDLE{APPLICATION, 155, "Middle of arc"};
constexpr UTL::TextC V_PT_156{APPLICATION, 156, "Reverse curve"};
constexpr UTL::TextC V_PT_ON_PARABOLA{APPLICATION, 158, "On a vertical parabola"};
constexpr UTL::TextC V_PT_CURVE_START{APPLICATION, 159, "Start of curve"};
constexpr UTL::TextC V_PT_160{APPLICATION, 160, "Beyond the line"};
constexpr UTL::TextC V_PT_161{APPLICATION, 161, "Point of curve"};
constexpr UTL::TextC V_PT_CURVE_END{APPLICATION, 162, "End of curve"};
constexpr UTL::TextC V_PT_163{APPLICATION, 163, "Point of compound curve"};
constexpr UTL::TextC V_PT_ARC_CENTRE{APPLICATION, 164, "Centre of arc"};
constexpr UTL::TextC V_PT_ON_STRAIGHT{APPLICATION, 165, "On a straight"};
// Starts in lower case, as does V_PT_ON_VCURVE, unlike the other point texts, so it reads as part
// of a longer phrase and not as an entry by itself.
constexpr UTL::TextC V_PT_ON_GRADE{APPLICATION, 9252, "on a grade"};
// This and the next text name kinds of sensor, although they stand among the point types.
constexpr UTL::TextC V_GROUP_TPS{APPLICATION, 9255, "Total station"};
constexpr UTL::TextC V_GROUP_GNSS{APPLICATION, 9256, "GNSS"};
constexpr UTL::TextC V_PT_ON_VCURVE{APPLICATION, 9253, "on a vertical curve"};
constexpr UTL::TextC V_PT_166{APPLICATION, 166, "Point of tangent"};
constexpr UTL::TextC V_PT_REGULAR{APPLICATION, 167, "Point"};
constexpr UTL::TextC V_PT_GRADE_START{APPLICATION, 168, "Start of grade"};
constexpr UTL::TextC V_PT_GRADE_END{APPLICATION, 169, "End of grade"};
constexpr UTL::TextC V_PT_VCURVE_START{APPLICATION, 170, "Start of vertical curve"};
// Differs from V_PT_ON_VCURVE in nothing but the capital letter. They are separate texts, 171 and
// 9253, and a change of wording in one does not reach the other.
constexpr UTL::TextC V_PT_VCURVE_POINT{APPLICATION, 171, "On a vertical curve"};
constexpr UTL::TextC V_PT_VCURVE_END{APPLICATION, 172, "End of vertical curve"};
constexpr UTL::TextC V_PT_CORNER_AVERAGE{APPLICATION, 376, "Corner, average direction"};

} // namespace REF

namespace REF {

// Labels of the four limits. The choices under P_CHECK_TYPE combine the same quantities, so a new
// kind of limit needs wording in both places.
constexpr UTL::TextC P_CHAINAGE_LIMIT{APPLICATION, 339, "Chainage"};
constexpr UTL::TextC P_OFFSET_LIMIT{APPLICATION, 340, "Offset"};
constexpr UTL::TextC P_HEIGHT_LIMIT{APPLICATION, 341, "Height"};
constexpr UTL::TextC P_POSITION_LIMIT{APPLICATION, 342, "Position"};
// Worded as a question to which yes means store. Reword it and the meaning of the answers may turn
// round.
constexpr UTL::TextC M_LIMITS_EXCEEDED{APPLICATION, 343,
                                       "These differences are beyond their limits. Store all the same?"};

// A message number, which is not the id of the text: the wording above has id 343.
enum MessageE { MSG_LimitsExceeded = 6617 };

} // namespace REF

namespace REF {

// Numbers of the single applications. No text here is filed under them; measuring, staking and
// grid share the texts of APPLICATION.
constexpr int MEASURE_APPLICATION = 10011;
constexpr int STAKE_APPLICATION = 10012;
constexpr int GRID_APPLICATION = 10013;

constexpr UTL::TextC TT_MEASURE_TO_LINE{APPLICATION, 1, "Measure to line"};
constexpr UTL::TextC TT_STAKE_TO_LINE{APPLICATION, 2, "Stake to line"};
constexpr UTL::TextC TT_SELECT_TASK{APPLICATION, 3, "Task"};
constexpr UTL::TextC TT_SELECT_LINE{APPLICATION, 4, "Line"};
constexpr UTL::TextC TT_DEFINE_POINT{APPLICATION, 5, "Point on the line"};
constexpr UTL::TextC TT_SURVEY{APPLICATION, 6, "Survey"};
constexpr UTL::TextC TT_MAP{APPLICATION, 7, "Map"};

// Task texts come in pairs: the V_TASK_ text names the task, and the P_TASK_ text with the same
// ending says what it yields.
constexpr UTL::TextC V_TASK_MEAS_TO_LINE{APPLICATION, 11, "Measure to the line"};
constexpr UTL::TextC P_TASK_MEAS_TO_LINE{APPLICATION, 12, "Chainage, offset and height difference of each point"};
constexpr UTL::TextC V_TASK_STAKE_TO_LINE{APPLICATION, 13, "Stake to the line"};
constexpr UTL::TextC P_TASK_STAKE_TO_LINE{APPLICATION, 14, "Points at a chainage and an offset"};

constexpr UTL::TextC P_LINE{APPLICATION, 20, "Line"};
constexpr UTL::TextC P_START_CHAINAGE{APPLICATION, 21, "Start chainage"};
constexpr UTL::TextC P_LENGTH{APPLICATION, 22, "Length"};
constexpr UTL::TextC P_REVERSE_LINE{APPLICATION, 23, "Reverse the line"};
constexpr UTL::TextC P_CHAINAGE{APPLICATION, 24, "Chainage"};
constexpr UTL::TextC P_DIST_ALONG{APPLICATION, 25, "Distance along"};
constexpr UTL::TextC P_OFFSET{APPLICATION, 26, "Offset"};
/// Measured minus design, so that a positive value is cut.
constexpr UTL::TextC P_HEIGHT_DIFF{APPLICATION, 27, "Height difference"};
/// The pole's offset, where "Offset" is that of the place to stake.
constexpr UTL::TextC P_OFFSET_FROM_LINE{APPLICATION, 48, "Offset from line"};
/// While staking: design minus measured, so that a positive value is fill.
constexpr UTL::TextC P_HEIGHT_TO_GO{APPLICATION, 49, "Height to go"};
// The two height labels above have opposite signs. With the pole at 101.20 and a design height of
// 101.00, the height difference is +0.20 and the height to go is -0.20, and both mean a cut of
// 0.20.
constexpr UTL::TextC P_CUT_FILL{APPLICATION, 28, "Cut/fill"};
constexpr UTL::TextC P_DIST_TO_END{APPLICATION, 29, "Distance to end"};
constexpr UTL::TextC P_LINE_HEIGHT{APPLICATION, 30, "Design height"};
constexpr UTL::TextC P_DIST_TO_START_POINT{APPLICATION, 31, "To start point"};
constexpr UTL::TextC P_DIST_TO_END_POINT{APPLICATION, 32, "To end point"};
constexpr UTL::TextC P_INCREMENT{APPLICATION, 33, "Increment"};
constexpr UTL::TextC P_USE_INCREMENTS{APPLICATION, 34, "Use increments"};
// Same wording as P_GRID_ALONG, which labels a spacing of the grid and not a difference.
// P_ACROSS_DIFF and P_GRID_ACROSS are alike in the same way.
constexpr UTL::TextC P_ALONG_DIFF{APPLICATION, 35, "Along the line"};
constexpr UTL::TextC P_ACROSS_DIFF{APPLICATION, 36, "Across the line"};
constexpr UTL::TextC P_SELECT_TASK{APPLICATION, 37, "Task"};

constexpr UTL::TextC P_TO_TARGET{APPLICATION, 38, "To the target"};
// Not to be mixed up with K_MINUS_DIST_INCREMENT and K_PLUS_DIST_INCREMENT further down, which are
// labelled for distance.
constexpr UTL::TextC K_MINUS_INCREMENT{APPLICATION, 43, "-Inc"};
constexpr UTL::TextC K_PLUS_INCREMENT{APPLICATION, 44, "+Inc"};
constexpr UTL::TextC K_LINE_START{APPLICATION, 45, "Start"};
constexpr UTL::TextC K_LINE_END{APPLICATION, 46, "End"};
constexpr UTL::TextC K_POINT{APPLICATION, 47, "Point"};
constexpr UTL::TextC K_LINE{APPLICATION, 41, "Line"};
constexpr UTL::TextC K_REVERSE{APPLICATION, 42, "Reverse"};

constexpr UTL::TextC M_NO_LINE_IN_JOB{APPLICATION, 364, "The job holds no line. Key in or import one first."};
constexpr UTL::TextC M_LINE_NOT_LOADED{APPLICATION, 365, "The line cannot be used: it has no elements in plan."};
constexpr UTL::TextC M_UNKNOWN_START{APPLICATION, 366, "The application cannot start this way."};
// The line break parts the statement from the question. Yes means that staking goes on along the
// extended line.
constexpr UTL::TextC M_BEYOND_LINE{APPLICATION, 367,
                                   "The place lies beyond the end of the line.\nStake it on the line extended?"};
// The counterpart for the other end of the line. The question is the same, so the two should be
// reworded together.
constexpr UTL::TextC M_BEFORE_LINE{APPLICATION, 368,
                                   "The place lies before the start of the line.\nStake it on the line extended?"};

// Here each message number equals the id of its text, which does not hold for all the message
// enums of this header.
enum MessageIdE { MSG_NoLineInJob = 364, MSG_LineNotLoaded = 365, MSG_UnknownStart = 366, MSG_BeyondLine = 367 };

/// Sections of the guide.
enum HelpE { HLP_Tasks = 1401, HLP_Line = 1402, HLP_Point = 1403, HLP_Survey = 1404, HLP_Map = 1405 };

} // namespace REF

// The definition screens.
namespace REF {

constexpr UTL::TextC TT_SELECT_JOB{APPLICATION, 400, "Jobs"};
constexpr UTL::TextC P_USE_DTM{APPLICATION, 401, "Use a terrain model"};
constexpr UTL::TextC P_DTM_LAYER{APPLICATION, 402, "Terrain model"};
constexpr UTL::TextC K_CONFIG{APPLICATION, 403, "Config"};
constexpr UTL::TextC K_QUIT{APPLICATION, 404, "Quit"};
constexpr UTL::TextC M_NO_DTM_JOB{APPLICATION, 405, "Choose a DTM job, or do not use a terrain model."};
// Takes one argument, the name of the DTM job. It covers a job that is chosen but has no model,
// while M_NO_DTM_JOB covers the lack of a job.
constexpr UTL::TextC M_NO_TERRAIN_MODEL{APPLICATION, 372,
                                        "The DTM job %s holds no terrain model. Choose one that does, or do not use "
                                        "a terrain model."};
// Takes two arguments in this order: the job's name, then what it has for a system. For a job Site
// and a system Grid7 it reads "the data job Site has Grid7, a global one", once the second part
// has been made with V_GLOBAL_SYSTEM.
constexpr UTL::TextC M_NO_LOCAL_SYSTEM{APPLICATION, 363,
                                       "A receiver needs a local coordinate system, but the data job %s has %s. "
                                       "Choose a job that has one."};
// Takes the same two arguments as the message above, but the job is the measurement job. The way
// out differs as well, since here the job can be given a local system and need not be replaced.
constexpr UTL::TextC M_GLOBAL_SYSTEM_IN_USE{APPLICATION, 369,
                                            "A receiver needs a local coordinate system, but the system in use is "
                                            "that of the measurement job %s, which has %s. Give it a local one under "
                                            "Coordinate system on the home menu, or choose another measurement job."};
/// What a job has for a coordinate system, in the two messages above.
constexpr UTL::TextC V_GLOBAL_SYSTEM{APPLICATION, 370, "%s, a global one"};
// Goes in as it is, with no argument of its own, giving "the data job Site has none".
constexpr UTL::TextC V_NO_SYSTEM{APPLICATION, 371, "none"};
// The job's own system comes first and the one in use second. Both are plain names, so swapping
// them would still read well but say the opposite.
constexpr UTL::TextC M_OTHER_COORD_SYSTEM{APPLICATION, 360,
                                          "The job's coordinate system %s is not the one in use, %s. Choose "
                                          "another job, or that system."};
constexpr UTL::TextC M_PICK_ONE_LINE{APPLICATION, 406, "Pick one line of the data job to start with."};

// The tasks are the whole line or one segment, each with or without a slope, and the grid. These
// names serve measuring and staking alike; the explanations below are worded separately for the
// two.
constexpr UTL::TextC V_TASK_LINE{APPLICATION, 287, "Line"};
constexpr UTL::TextC V_TASK_LINE_AND_SLOPE{APPLICATION, 288, "Line and slope"};
constexpr UTL::TextC V_TASK_SEGMENT{APPLICATION, 289, "Segment"};
constexpr UTL::TextC V_TASK_SEGMENT_AND_SLOPE{APPLICATION, 290, "Segment and slope"};
constexpr UTL::TextC V_TASK_GRID{APPLICATION, 291, "Grid"};
// The grid has this one explanation, for staking, where the line and segment tasks have one for
// measuring and one for staking.
constexpr UTL::TextC P_TASK_GRIDSTAKE{APPLICATION, 134, "A grid of points along and across one segment"};
constexpr UTL::TextC P_TASK_MEAS_LINE_SLOPE{APPLICATION, 273, "Points against the line and a slope beside it"};
constexpr UTL::TextC P_TASK_STAKE_LINE_SLOPE{APPLICATION, 277, "Points on a slope hinged beside the line"};
constexpr UTL::TextC P_TASK_STAKE_SEGMENT{APPLICATION, 299, "Points at a chainage of one segment"};
constexpr UTL::TextC P_TASK_STAKE_SEGMENT_SLOPE{APPLICATION, 300, "Points on a slope beside one segment"};
constexpr UTL::TextC P_TASK_MEAS_SEGMENT{APPLICATION, 301, "Points against one segment of the line"};
constexpr UTL::TextC P_TASK_MEAS_SEGMENT_SLOPE{APPLICATION, 302, "Points against one segment and a slope beside it"};

constexpr UTL::TextC TT_SHIFTS{APPLICATION, 297, "Shifts"};
constexpr UTL::TextC P_APPLY_SHIFTS{APPLICATION, 305, "Shift the line"};
// The label gives the positive direction: 0.50 moves the line to the right and -0.50 to the left.
// The height label below works likewise with upwards.
constexpr UTL::TextC P_SHIFT_ACROSS{APPLICATION, 306, "To the right"};
constexpr UTL::TextC P_SHIFT_HEIGHT{APPLICATION, 307, "Upwards"};
constexpr UTL::TextC K_SHIFTS{APPLICATION, 278, "Shifts"};

constexpr UTL::TextC TT_SLOPE{APPLICATION, 298, "Slope"};
constexpr UTL::TextC P_SLOPE_TYPE{APPLICATION, 113, "Slope"};
// The number in the name is the slope type and not the text id. The ids are 114, 94, 95 and 96 for
// types 0 to 3, so an id cannot be worked out from the type by adding to the first one.
constexpr UTL::TextC V_SLOPE_TYPE_0{APPLICATION, 114, "Up to the right"};
constexpr UTL::TextC V_SLOPE_TYPE_1{APPLICATION, 94, "Down to the right"};
constexpr UTL::TextC V_SLOPE_TYPE_2{APPLICATION, 95, "Up to the left"};
constexpr UTL::TextC V_SLOPE_TYPE_3{APPLICATION, 96, "Down to the left"};
constexpr UTL::TextC P_SLOPE{APPLICATION, 97, "Inclination"};
constexpr UTL::TextC P_HINGE_OFFSET{APPLICATION, 98, "Hinge offset"};
constexpr UTL::TextC P_HINGE_HEIGHT{APPLICATION, 115, "Hinge height"};

constexpr UTL::TextC TT_SELECT_SEGMENT{APPLICATION, 296, "Segment"};
constexpr UTL::TextC TT_SEGMENT{APPLICATION, 280, "Segment"};
constexpr UTL::TextC P_SEGMENT_NUMBER{APPLICATION, 316, "Segment"};
constexpr UTL::TextC P_SEGMENT_TYPE{APPLICATION, 317, "Type"};
constexpr UTL::TextC P_START_DISTANCE{APPLICATION, 318, "Start distance"};
// A segment is described as one of these two, while the point types above also speak of
// transitions and parabolas.
constexpr UTL::TextC V_STRAIGHT{APPLICATION, 407, "Straight"};
constexpr UTL::TextC V_ARC{APPLICATION, 408, "Arc"};
// The ids run against the order of the keys: minus is 293 and plus is 292. The distance keys do
// the same with 295 and 294.
constexpr UTL::TextC K_SEGMENT_MINUS{APPLICATION, 293, "Segment -"};
constexpr UTL::TextC K_SEGMENT_PLUS{APPLICATION, 292, "Segment +"};
constexpr UTL::TextC M_PICK_SEGMENT{APPLICATION, 315, "Tap a segment to choose it."};

constexpr UTL::TextC TT_GRID{APPLICATION, 75, "Grid"};
constexpr UTL::TextC P_GRID_START{APPLICATION, 76, "Grid starts at"};
constexpr UTL::TextC P_GRID_START_CHAINAGE{APPLICATION, 92, "Grid starts at chainage"};
constexpr UTL::TextC P_GRID_SPACING{APPLICATION, 308, "Spacing"};
constexpr UTL::TextC P_GRID_ALONG{APPLICATION, 77, "Along the line"};
constexpr UTL::TextC P_GRID_ACROSS{APPLICATION, 78, "Across the line"};
constexpr UTL::TextC P_GRID_NEXT_ROW{APPLICATION, 79, "Next row"};
constexpr UTL::TextC P_GRID_POINT_IDS{APPLICATION, 80, "Point IDs"};
// The two ways to begin the next row. With three points to a row, starting each from its start
// gives 1, 2, 3 and again 1, 2, 3; back and forth gives 1, 2, 3 and then 3, 2, 1.
constexpr UTL::TextC V_GRID_FROM_START{APPLICATION, 81, "From its start"};
constexpr UTL::TextC V_GRID_SERPENTINE{APPLICATION, 82, "Back and forth"};
// Point IDs are either made from the place in the grid or counted on from point to point.
constexpr UTL::TextC V_GRID_ID_POSITION{APPLICATION, 83, "Grid position"};
constexpr UTL::TextC V_GRID_ID_RUNNING{APPLICATION, 84, "Running numbers"};
constexpr UTL::TextC K_NEXT_ROW{APPLICATION, 409, "Next row"};

constexpr UTL::TextC P_LINE_TYPE{APPLICATION, 275, "Type"};
constexpr UTL::TextC V_POLYLINE{APPLICATION, 451, "Polyline"};
constexpr UTL::TextC P_HEIGHTS{APPLICATION, 129, "Heights"};
// The four sources of the design height. The last one depends on where the pole is, and
// M_OUTSIDE_TERRAIN is the message for a pole that has left the model.
constexpr UTL::TextC V_HEIGHT_LINE{APPLICATION, 345, "Of the line"};
constexpr UTL::TextC V_HEIGHT_ENTERED{APPLICATION, 346, "Entered"};
constexpr UTL::TextC V_HEIGHT_FIRST_POINT{APPLICATION, 347, "Of the line's first point"};
constexpr UTL::TextC V_HEIGHT_DTM{APPLICATION, 348, "Of the terrain model"};
constexpr UTL::TextC K_NEW_LINE{APPLICATION, 361, "New"};
constexpr UTL::TextC M_TAP_LINE{APPLICATION, 344, "Tap a line to choose it."};
constexpr UTL::TextC P_HEIGHT_OFFSET{APPLICATION, 60, "Height offset"};
// Reads the same as P_USE_INCREMENTS but is a text of its own, 309 against 34.
constexpr UTL::TextC P_USE_DIST_INCREMENTS{APPLICATION, 309, "Use increments"};
constexpr UTL::TextC P_AFTER_STORING{APPLICATION, 311, "After storing"};
constexpr UTL::TextC V_AFTER_STAY{APPLICATION, 312, "Stay on the point"};
constexpr UTL::TextC V_AFTER_FORWARD{APPLICATION, 313, "Step forward"};
constexpr UTL::TextC V_AFTER_BACKWARD{APPLICATION, 314, "Step back"};
// Belongs with the radius label that follows. With a limit of 50, an arc of radius 30 counts as
// tight and takes the other increment, while one of radius 80 keeps the usual one.
constexpr UTL::TextC P_CURVE_INCREMENTS{APPLICATION, 248, "Other increment on tight arcs"};
constexpr UTL::TextC P_RADIUS_LIMIT{APPLICATION, 250, "Radius below"};
constexpr UTL::TextC K_MINUS_DIST_INCREMENT{APPLICATION, 295, "-Dist"};
constexpr UTL::TextC K_PLUS_DIST_INCREMENT{APPLICATION, 294, "+Dist"};
/// The key-in's new polyline.
constexpr int KEY_IN_LINE_COMMAND = 12302;

// Message numbers may differ from text ids: MSG_NoDtmJob is 5204 while its text is 405, yet 372,
// 360 and 363 are the ids of their texts as well. Look up both before using one for the other.
enum DefinitionMessageE {
    MSG_NoDtmJob = 5204,
    MSG_NoTerrainModel = 372,
    MSG_OtherCoordSystem = 360,
    MSG_NoLocalSystem = 363,
    MSG_PickOneLine = 367
};

} // namespace REF

// The settings.
namespace REF {

constexpr UTL::TextC TT_SETTINGS{APPLICATION, 410, "Settings"};
constexpr UTL::TextC TT_CONFIG_GENERAL{APPLICATION, 411, "General"};
constexpr UTL::TextC TT_CONFIG_DESIGN{APPLICATION, 412, "Design points"};
constexpr UTL::TextC TT_CONFIG_CHECKS{APPLICATION, 413, "Checks"};
constexpr UTL::TextC TT_CONFIG_GRAPHICS{APPLICATION, 414, "Graphics"};
constexpr UTL::TextC TT_CONFIG_INFO{APPLICATION, 304, "Info"};
constexpr UTL::TextC P_USE_CHAINAGES{APPLICATION, 91, "Show chainages"};
constexpr UTL::TextC P_ALLOW_STAKE_DEF{APPLICATION, 324, "Allow a new point definition while staking"};
constexpr UTL::TextC P_VIEW_RESULTS{APPLICATION, 325, "Show the results after storing"};
// Heads the six kinds of point below it. They widen the stepping, which is why the wording says
// "also".
constexpr UTL::TextC P_DESIGN_POINTS{APPLICATION, 329, "Step also to"};
constexpr UTL::TextC P_DESIGN_HORIZ{APPLICATION, 330, "Element points in plan"};
constexpr UTL::TextC P_DESIGN_VERT{APPLICATION, 331, "Element points in profile"};
constexpr UTL::TextC P_DESIGN_CURVE_MID{APPLICATION, 332, "Middles of arcs"};
constexpr UTL::TextC P_DESIGN_CURVE_CENTRE{APPLICATION, 333, "Centres of arcs"};
constexpr UTL::TextC P_DESIGN_BISECTED{APPLICATION, 377, "Corners, bisected"};
constexpr UTL::TextC P_DESIGN_AVERAGE{APPLICATION, 378, "Corners, average direction"};
constexpr UTL::TextC P_CHECK_STAKED{APPLICATION, 337, "Check staked points"};
constexpr UTL::TextC P_CHECK_TYPE{APPLICATION, 338, "Check"};
// The five checks choose between chainage with offset and position as a whole, each with or
// without height, and height alone. There is no choice that checks chainage and position together.
constexpr UTL::TextC V_CHECK_CH_OFF_HT{APPLICATION, 349, "Chainage, offset and height"};
constexpr UTL::TextC V_CHECK_CH_OFF{APPLICATION, 350, "Chainage and offset"};
constexpr UTL::TextC V_CHECK_POS_HT{APPLICATION, 351, "Position and height"};
constexpr UTL::TextC V_CHECK_POS{APPLICATION, 352, "Position"};
constexpr UTL::TextC V_CHECK_HT{APPLICATION, 353, "Height"};
constexpr UTL::TextC P_STAKE_MODE{APPLICATION, 415, "Guide by"};
// The number in the name is the mode, 0 or 1, and the ids follow it as 416 and 417.
constexpr UTL::TextC V_STAKE_MODE_0{APPLICATION, 416, "Direction and distance"};
constexpr UTL::TextC V_STAKE_MODE_1{APPLICATION, 417, "Along and across"};
constexpr UTL::TextC P_BEEP{APPLICATION, 418, "Beep on approach"};
constexpr UTL::TextC P_BEEP_TYPE{APPLICATION, 419, "Distance"};
// These say how the distance that sets off the beep is taken: in height, in position or in both.
// P_BEEP_DIST labels the value it is compared with.
constexpr UTL::TextC V_BEEP_TYPE_0{APPLICATION, 122, "In height"};
constexpr UTL::TextC V_BEEP_TYPE_1{APPLICATION, 123, "In position"};
constexpr UTL::TextC V_BEEP_TYPE_2{APPLICATION, 124, "In position and height"};
constexpr UTL::TextC P_BEEP_DIST{APPLICATION, 121, "Beep within"};
constexpr UTL::TextC P_VISUAL{APPLICATION, 135, "Show the bull's-eye"};
constexpr UTL::TextC P_USE_DISPLAY_MASK{APPLICATION, 125, "Use a display mask"};
constexpr UTL::TextC P_TASK{APPLICATION, 420, "Task"};
// The argument is an unsigned number, unlike the string arguments of the messages above. Passing a
// string here would not match the format.
constexpr UTL::TextC P_INFO_LINE{APPLICATION, 421, "Line %u"};
constexpr UTL::TextC K_CLEAR{APPLICATION, 422, "Clear"};
constexpr UTL::TextC K_DEFAULT_PAGE{APPLICATION, 423, "Default lines"};
constexpr UTL::TextC V_DEFAULT_MASK{APPLICATION, 107, "REFLN"};

// How staking is guided.
constexpr UTL::TextC P_ORIENTATION{APPLICATION, 265, "Orientation"};
// The ids of the orientations do not run through: 266 and 267 are followed by 455 to 461. As with
// the slope types, pick the constant and do not count up from the first.
constexpr UTL::TextC V_ORI_ALONG_LINE{APPLICATION, 266, "Along the line"};
constexpr UTL::TextC V_ORI_TO_STATION{APPLICATION, 267, "To the station"};
constexpr UTL::TextC V_ORI_FROM_STATION{APPLICATION, 455, "From the station"};
constexpr UTL::TextC V_ORI_NORTH{APPLICATION, 456, "North"};
constexpr UTL::TextC V_ORI_SUN{APPLICATION, 457, "Sun"};
constexpr UTL::TextC V_ORI_LAST_POINT{APPLICATION, 458, "To the last point"};
// This orientation and the next need a point to be chosen. Each has its own label,
// P_ORIENT_STAKE_POINT and P_ORIENT_STORE_POINT, because the points come from different jobs or
// lists.
constexpr UTL::TextC V_ORI_STAKE_POINT{APPLICATION, 459, "To a point of the data job"};
constexpr UTL::TextC V_ORI_STORE_POINT{APPLICATION, 460, "To a measured point"};
constexpr UTL::TextC V_ORI_ARROW{APPLICATION, 461, "Walking direction"};
constexpr UTL::TextC P_ORIENT_POINT{APPLICATION, 462, "Point"};
constexpr UTL::TextC P_ORIENT_STAKE_POINT{APPLICATION, 463, "Data job point"};
constexpr UTL::TextC P_ORIENT_STORE_POINT{APPLICATION, 464, "Measured point"};
constexpr UTL::TextC M_ORIENT_POINT_MISSING{APPLICATION, 465, "The orientation needs a point. Choose one."};
constexpr UTL::TextC P_MEAS_OPTION{APPLICATION, 466, "Refresh with every measurement"};
constexpr UTL::TextC P_AUTO_POS{APPLICATION, 467, "Turn to the target"};
constexpr UTL::TextC P_AUTO_POS_MODE{APPLICATION, 468, "Turn"};
// The choices for turning the instrument: the horizontal direction by itself, or the vertical one
// with it.
constexpr UTL::TextC V_AUTO_POS_2D{APPLICATION, 469, "Horizontally"};
constexpr UTL::TextC V_AUTO_POS_3D{APPLICATION, 470, "Horizontally and vertically"};
constexpr UTL::TextC P_SENSOR_CHECK{APPLICATION, 471, "Check the instrument before measuring"};
// Once more the message number, 5403, is not the id of its text, which is 465.
enum ConfigMessageE { MSG_OrientPointMissing = 5403 };
constexpr UTL::TextC M_NOT_LEVEL{APPLICATION, 473, "The instrument is not level. Level it, then measure."};
// Here the message number and the text id are both 473.
enum SensorMessageE { MSG_NotLevel = 473 };
constexpr UTL::TextC K_INIT{APPLICATION, 474, "Initialise"};
// Says why the design height is missing, so that the gap is not taken for a height of 0.
constexpr UTL::TextC M_OUTSIDE_TERRAIN{APPLICATION, 472,
                                       "The pole is outside the terrain model: there is no design height."};

constexpr UTL::TextC P_INFO_DELTA_CHAINAGE{APPLICATION, 430, "Chainage difference"};
constexpr UTL::TextC P_INFO_LINE_HEIGHT_DIFF{APPLICATION, 431, "Height difference to line"};
// The three labels ending in "to stake" are for the place as it was defined. The pole's own values
// have other labels, so a page can show both without confusion.
constexpr UTL::TextC P_INFO_DEFINED_CHAINAGE{APPLICATION, 432, "Chainage to stake"};
constexpr UTL::TextC P_INFO_DEFINED_DISTANCE{APPLICATION, 433, "Distance to stake"};
constexpr UTL::TextC P_INFO_DEFINED_OFFSET{APPLICATION, 434, "Offset to stake"};
constexpr UTL::TextC P_INFO_LINE_TYPE{APPLICATION, 435, "Line type"};
constexpr UTL::TextC P_INFO_DESIGN_DIRECTION{APPLICATION, 436, "Bearing to target"};
constexpr UTL::TextC P_INFO_DESIGN_EASTING{APPLICATION, 437, "Target easting"};
constexpr UTL::TextC P_INFO_DESIGN_NORTHING{APPLICATION, 438, "Target northing"};
// Easting, northing and height without a further word are the measured ones; the design
// coordinates above say "Target".
constexpr UTL::TextC P_INFO_MEAS_EASTING{APPLICATION, 439, "Easting"};
constexpr UTL::TextC P_INFO_MEAS_NORTHING{APPLICATION, 440, "Northing"};
constexpr UTL::TextC P_INFO_MEAS_HEIGHT{APPLICATION, 441, "Height"};
constexpr UTL::TextC P_INFO_MEAS_SLOPE{APPLICATION, 442, "Measured slope"};
constexpr UTL::TextC P_INFO_SLOPE_DIST_HINGE{APPLICATION, 443, "Slope distance to hinge"};
constexpr UTL::TextC P_INFO_SLOPE_DIST_LINE{APPLICATION, 444, "Distance to slope"};
constexpr UTL::TextC P_INFO_SLOPE_HEIGHT_DIFF{APPLICATION, 445, "Height difference to slope"};
constexpr UTL::TextC P_INFO_OFFSET_TO_HINGE{APPLICATION, 446, "Offset to hinge"};
constexpr UTL::TextC P_INFO_HEIGHT_TO_HINGE{APPLICATION, 447, "Height difference to hinge"};
constexpr UTL::TextC P_INFO_PERP_DIST{APPLICATION, 448, "Perpendicular distance"};
// Taken square to the line and not plumb, so on a grade it differs from the height difference to
// the line, P_INFO_LINE_HEIGHT_DIFF. On a level line the two agree.
constexpr UTL::TextC P_INFO_PERP_HEIGHT_DIFF{APPLICATION, 449, "Above the line, square to it"};
constexpr UTL::TextC P_INFO_PERP_TO_START{APPLICATION, 450, "Perpendicular to start"};
constexpr UTL::TextC P_DTM_HEIGHT{APPLICATION, 452, "Terrain height"};
constexpr UTL::TextC P_DTM_HEIGHT_DIFF{APPLICATION, 453, "Height above terrain"};
constexpr UTL::TextC TT_INFO{APPLICATION, 454, "Info"};

/// Sections of the guide.
enum DefinitionHelpE {
    // Carries on from HelpE, which ends at 1405. Numbers 1430 to 1432 belong to StakeHelpE, so new
    // sections have to stay clear of those.
    HLP_Job = 1406,
    HLP_Shifts = 1407,
    HLP_Slope = 1408,
    HLP_Segment = 1409,
    HLP_Grid = 1410,
    HLP_Settings = 1411,
    HLP_Info = 1412,
    HLP_LineMap = 1413
};

} // namespace REF
