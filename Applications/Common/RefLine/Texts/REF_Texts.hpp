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
