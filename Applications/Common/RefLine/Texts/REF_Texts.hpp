#pragma once

#include "GUI_Texts.hpp"

namespace REF {

constexpr int APPLICATION = 10010;

constexpr UTL::TextC V_CUT{APPLICATION, 100, "Cut"};
constexpr UTL::TextC V_FILL{APPLICATION, 101, "Fill"};
constexpr UTL::TextC M_SHIFTS_APPLIED{APPLICATION, 336, "The line is shifted."};

// What a staked point is on the line, in plan and in profile.
constexpr UTL::TextC V_PT_CHANGE_STRAIGHTS{APPLICATION, 136, "Change of straights"};
constexpr UTL::TextC V_PT_CORNER_IN{APPLICATION, 137, "Corner, incoming normal"};
constexpr UTL::TextC V_PT_CORNER_OUT{APPLICATION, 138, "Corner, outgoing normal"};
constexpr UTL::TextC V_PT_LINE_START{APPLICATION, 139, "Start of line"};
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
constexpr UTL::TextC V_PT_166{APPLICATION, 166, "Point of tangent"};
constexpr UTL::TextC V_PT_REGULAR{APPLICATION, 167, "Point"};
constexpr UTL::TextC V_PT_GRADE_START{APPLICATION, 168, "Start of grade"};
constexpr UTL::TextC V_PT_GRADE_END{APPLICATION, 169, "End of grade"};
constexpr UTL::TextC V_PT_VCURVE_START{APPLICATION, 170, "Start of vertical curve"};
constexpr UTL::TextC V_PT_VCURVE_POINT{APPLICATION, 171, "On a vertical curve"};
constexpr UTL::TextC V_PT_VCURVE_END{APPLICATION, 172, "End of vertical curve"};
constexpr UTL::TextC V_PT_CORNER_AVERAGE{APPLICATION, 376, "Corner, average direction"};

} // namespace REF

namespace REF {

constexpr UTL::TextC P_CHAINAGE_LIMIT{APPLICATION, 339, "Chainage"};
constexpr UTL::TextC P_OFFSET_LIMIT{APPLICATION, 340, "Offset"};
constexpr UTL::TextC P_HEIGHT_LIMIT{APPLICATION, 341, "Height"};
constexpr UTL::TextC P_POSITION_LIMIT{APPLICATION, 342, "Position"};
constexpr UTL::TextC M_LIMITS_EXCEEDED{APPLICATION, 343,
                                       "These differences are beyond their limits. Store all the same?"};

enum MessageE { MSG_LimitsExceeded = 6617 };

} // namespace REF

namespace REF {

constexpr int MEASURE_APPLICATION = 10011;
constexpr int STAKE_APPLICATION = 10012;

constexpr UTL::TextC TT_MEASURE_TO_LINE{APPLICATION, 1, "Measure to line"};
constexpr UTL::TextC TT_STAKE_TO_LINE{APPLICATION, 2, "Stake to line"};
constexpr UTL::TextC TT_SELECT_TASK{APPLICATION, 3, "Task"};
constexpr UTL::TextC TT_SELECT_LINE{APPLICATION, 4, "Line"};
constexpr UTL::TextC TT_DEFINE_POINT{APPLICATION, 5, "Point on the line"};
constexpr UTL::TextC TT_SURVEY{APPLICATION, 6, "Survey"};
constexpr UTL::TextC TT_MAP{APPLICATION, 7, "Map"};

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
constexpr UTL::TextC P_HEIGHT_DIFF{APPLICATION, 27, "Height difference"};
constexpr UTL::TextC P_CUT_FILL{APPLICATION, 28, "Cut/fill"};
constexpr UTL::TextC P_DIST_TO_END{APPLICATION, 29, "Distance to end"};
constexpr UTL::TextC P_LINE_HEIGHT{APPLICATION, 30, "Design height"};
constexpr UTL::TextC P_DIST_TO_START_POINT{APPLICATION, 31, "To start point"};
constexpr UTL::TextC P_DIST_TO_END_POINT{APPLICATION, 32, "To end point"};
constexpr UTL::TextC P_INCREMENT{APPLICATION, 33, "Increment"};
constexpr UTL::TextC P_USE_INCREMENTS{APPLICATION, 34, "Use increments"};
constexpr UTL::TextC P_ALONG_DIFF{APPLICATION, 35, "Along"};
constexpr UTL::TextC P_ACROSS_DIFF{APPLICATION, 36, "Across"};
constexpr UTL::TextC P_SELECT_TASK{APPLICATION, 37, "Choose what to do with the line."};

constexpr UTL::TextC P_TO_TARGET{APPLICATION, 38, "To the target"};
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

enum MessageIdE { MSG_NoLineInJob = 364, MSG_LineNotLoaded = 365, MSG_UnknownStart = 366 };

/// Sections of the guide.
enum HelpE { HLP_Tasks = 1401, HLP_Line = 1402, HLP_Point = 1403, HLP_Survey = 1404, HLP_Map = 1405 };

} // namespace REF
