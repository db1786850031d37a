#pragma once

#include "STO_Texts.hpp"

namespace STO {

constexpr UTL::TextC T_SO_LINES{APPLICATION, 137, "Reference lines"};
constexpr UTL::TextC T_SO_ARCS{APPLICATION, 138, "Reference arcs"};
constexpr UTL::TextC P_SO_LINE{APPLICATION, 140, "Reference line"};
constexpr UTL::TextC P_SO_ARC{APPLICATION, 141, "Reference arc"};
constexpr UTL::TextC M_SO_DELETE_ARC{APPLICATION, 139, "Delete the reference arc %s?"};
constexpr UTL::TextC M_SO_DELETE_LINE{"Delete the reference line %s?"};

constexpr UTL::TextC T_SO_NEW_LINE{APPLICATION, 116, "New reference line"};
constexpr UTL::TextC T_SO_EDIT_LINE{APPLICATION, 117, "Edit reference line"};
constexpr UTL::TextC T_SO_NEW_ARC{APPLICATION, 118, "New reference arc"};
constexpr UTL::TextC T_SO_EDIT_ARC{APPLICATION, 119, "Edit reference arc"};
constexpr UTL::TextC TT_SO_INPUT_TOK{APPLICATION, 125, "Input"};
constexpr UTL::TextC P_SO_REFERENCE_ID{APPLICATION, 132, "Reference ID"};
constexpr UTL::TextC P_SO_METHOD{"Method"};
constexpr UTL::TextC V_SO_TWO_POINTS{APPLICATION, 126, "Two points"};
constexpr UTL::TextC V_SO_AZIMUTH_GRADE{APPLICATION, 127, "Bearing and grade"};
constexpr UTL::TextC V_SO_AZIMUTH_HEIGHT{APPLICATION, 128, "Bearing and height difference"};
constexpr UTL::TextC V_SO_TWO_POINTS_RADIUS{APPLICATION, 130, "Two points and radius"};
constexpr UTL::TextC V_SO_THREE_POINTS{APPLICATION, 131, "Three points"};
constexpr UTL::TextC P_SO_START_POINT{APPLICATION, 120, "Start point"};
constexpr UTL::TextC P_SO_SECOND_POINT{APPLICATION, 124, "Second point"};
constexpr UTL::TextC P_SO_END_POINT{APPLICATION, 121, "End point"};
constexpr UTL::TextC P_SO_AZIMUTH{"Bearing"};
constexpr UTL::TextC P_SO_GRID_DISTANCE{APPLICATION, 122, "Horizontal distance"};
constexpr UTL::TextC P_SO_GRADE{APPLICATION, 142, "Grade"};
constexpr UTL::TextC P_SO_HEIGHT_DIFFERENCE{"Height difference"};
constexpr UTL::TextC P_SO_RADIUS{"Radius"};
constexpr UTL::TextC P_SO_LINE_LENGTH{APPLICATION, 154, "Line length"};
constexpr UTL::TextC P_SO_ARC_LENGTH{APPLICATION, 155, "Arc length"};
constexpr UTL::TextC I_SO_RADIUS_SIGN{"A positive radius turns right, a negative one left."};
constexpr UTL::TextC I_SO_PICK_START{APPLICATION, 134, "Tap the start point."};
constexpr UTL::TextC I_SO_PICK_SECOND{APPLICATION, 135, "Tap the second point."};
constexpr UTL::TextC I_SO_PICK_END{APPLICATION, 136, "Tap the end point."};

constexpr UTL::TextC M_SO_POINT_MISSING{"Choose the points that define the reference."};
constexpr UTL::TextC M_SO_POINT_UNUSABLE{"A point has no position from which the reference could be built."};
constexpr UTL::TextC M_SO_POINT_DELETED{APPLICATION, 110, "A point that defines this reference has been deleted."};
constexpr UTL::TextC M_SO_NO_ARC{APPLICATION, 111,
                                 "An arc needs three different points that are not in a straight line."};
constexpr UTL::TextC M_SO_SAME_POINT{APPLICATION, 112, "The same point is chosen twice: choose different points."};
constexpr UTL::TextC M_SO_RADIUS_TOO_SMALL{APPLICATION, 113,
                                           "The radius is too small for these points. It must be at least %s."};
constexpr UTL::TextC M_SO_POINTS_TOO_CLOSE{APPLICATION, 114,
                                           "The points are too close together. They must be more than %s apart."};

} // namespace STO
