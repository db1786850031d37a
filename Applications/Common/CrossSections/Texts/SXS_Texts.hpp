#pragma once

#include "QAF_Texts.hpp"
#include "SXS_ConfigModel.hpp"

namespace SXS {

constexpr UTL::TextC T_CROSS_SECTIONS{APPLICATION, 1, "Cross sections"};
constexpr UTL::TextC T_SURVEY{APPLICATION, 2, "Cross-section survey"};
constexpr UTL::TextC T_CONFIGURATION{APPLICATION, 3, "Settings"};

// Templates
constexpr UTL::TextC T_TEMPLATES{APPLICATION, 21, "Templates"};
constexpr UTL::TextC T_NEW_TEMPLATE{APPLICATION, 22, "New template"};
constexpr UTL::TextC T_EDIT_TEMPLATE{APPLICATION, 23, "Edit template"};
constexpr UTL::TextC T_COPY_TEMPLATE{APPLICATION, 38, "Copy template"};
constexpr UTL::TextC TT_GENERAL{APPLICATION, 6, "General"};
constexpr UTL::TextC TT_ELEMENTS{APPLICATION, 27, "Elements"};
constexpr UTL::TextC P_TEMPLATE_NAME{APPLICATION, 28, "Template"};
constexpr UTL::TextC P_ELEMENTS{APPLICATION, 7, "Elements"};
constexpr UTL::TextC K_COPY{APPLICATION, 31, "Copy"};
constexpr UTL::TextC K_INSERT{APPLICATION, 35, "Insert"};
constexpr UTL::TextC K_ADD{APPLICATION, 36, "Add"};
constexpr UTL::TextC M_DELETE_TEMPLATE{APPLICATION, 39, "Delete the template %s?"};
constexpr UTL::TextC M_DELETE_ELEMENT{APPLICATION, 40, "Delete element %d?"};
constexpr UTL::TextC M_NO_TEMPLATE{APPLICATION, 5710, "The job has no template. Create one with New."};
constexpr UTL::TextC M_EMPTY_TEMPLATE{APPLICATION, 5711, "The template has no elements and will be removed. Go on?"};
constexpr UTL::TextC M_CODE_NOT_IN_JOB{APPLICATION, 41, "The job has no thematic code %s."};
constexpr UTL::TextC M_FREE_CODE_NOT_IN_JOB{APPLICATION, 58, "The job has no free code %s."};

// Elements
constexpr UTL::TextC T_ADD_ELEMENT{APPLICATION, 26, "Add element"};
constexpr UTL::TextC T_EDIT_ELEMENT{APPLICATION, 25, "Edit element"};
constexpr UTL::TextC T_INSERT_ELEMENT{APPLICATION, 24, "Insert element"};
constexpr UTL::TextC P_NUMBER{APPLICATION, 32, "No."};
constexpr UTL::TextC P_ELEMENT{APPLICATION, 29, "Element"};
constexpr UTL::TextC P_CODE{APPLICATION, 33, "Code"};
constexpr UTL::TextC P_CODE_TYPE{APPLICATION, 34, "Code type"};
constexpr UTL::TextC P_RECORD{APPLICATION, 37, "Record"};
constexpr UTL::TextC P_ATTRIBUTE{APPLICATION, 42, "Attribute %d"};
constexpr UTL::TextC V_FREE_CODE{APPLICATION, 49, "Free code"};
constexpr UTL::TextC V_THEMATIC_CODE{APPLICATION, 50, "Thematic code"};
constexpr UTL::TextC V_POINT_CODE{APPLICATION, 51, "Point code"};
constexpr UTL::TextC V_LINE_CODE{APPLICATION, 52, "Line code"};
constexpr UTL::TextC V_BEFORE_POINT{APPLICATION, 6785, "Before the point"};
constexpr UTL::TextC V_AFTER_POINT{APPLICATION, 6784, "After the point"};
constexpr UTL::TextC V_NO_CODE{APPLICATION, 53, "No code"};
constexpr UTL::TextC K_PREVIOUS{APPLICATION, 54, "Previous"};
constexpr UTL::TextC K_NEXT{APPLICATION, 55, "Next"};
constexpr UTL::TextC K_STORE_AND_NEXT{APPLICATION, 56, "Store+next"};

// Survey
constexpr UTL::TextC TT_SURVEY{APPLICATION, 8, "Survey"};
constexpr UTL::TextC TT_MAP{APPLICATION, 9, "Map"};
constexpr UTL::TextC P_DISTANCE_TO_LAST{APPLICATION, 10, "To last point"};
constexpr UTL::TextC K_START{APPLICATION, 43, "Start"};
constexpr UTL::TextC K_STOP{APPLICATION, 44, "Stop"};
constexpr UTL::TextC K_PREVIOUS_ELEMENT{APPLICATION, 45, "Element -"};
constexpr UTL::TextC K_NEXT_ELEMENT{APPLICATION, 46, "Element +"};
constexpr UTL::TextC K_SURVEY{APPLICATION, 47, "Survey"};
constexpr UTL::TextC M_NOTHING_TO_STORE{APPLICATION, 48, "Measure a distance first: there is nothing to store."};

// Settings
constexpr UTL::TextC P_METHOD{APPLICATION, 11, "Method"};
constexpr UTL::TextC V_ZIGZAG{APPLICATION, 12, "Zigzag"};
constexpr UTL::TextC V_ONE_WAY{APPLICATION, 13, "Always one way"};
constexpr UTL::TextC P_DIRECTION{APPLICATION, 14, "Begin at"};
constexpr UTL::TextC V_FIRST_ELEMENT{APPLICATION, 15, "First element"};
constexpr UTL::TextC V_LAST_ELEMENT{APPLICATION, 16, "Last element"};
constexpr UTL::TextC P_SHOW_ATTRIBUTE{APPLICATION, 17, "Show attribute"};
constexpr UTL::TextC P_ATTRIBUTE_NUMBER{APPLICATION, 18, "Attribute number"};
constexpr UTL::TextC P_SHOW_DISTANCE{APPLICATION, 19, "Distance to last point"};
constexpr UTL::TextC P_SHOW_MASK{APPLICATION, 20, "Display mask page"};

} // namespace SXS
