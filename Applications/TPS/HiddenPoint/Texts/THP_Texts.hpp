/*
 * Holds the texts of the hidden-point application, from its settings and version screen to the
 * survey and the result. Most entries carry the application number, a text number and the English
 * wording; some have the wording alone. Several are parts of a longer message or are picked by
 * reflector, so their wording, spaces and order depend on the code that uses them.
 */
#pragma once

#include "QAF_Texts.hpp"

#include <array>

namespace THP {

// The digits also appear in the name of the entry point Start10160, which does not follow a change
// made here.
constexpr int APPLICATION = 10160;

constexpr UTL::TextC T_HIDDEN_POINT{APPLICATION, 2, "Hidden point"};

// Configuration
constexpr UTL::TextC T_CONFIGURATION{APPLICATION, 12, "Settings"};
constexpr UTL::TextC P_TOLERANCE{APPLICATION, 18, "Tolerance"};
constexpr UTL::TextC P_DELETE_AUXILIARY{APPLICATION, 19, "Delete auxiliary points"};
constexpr UTL::TextC P_REFLECTORS{APPLICATION, 20, "Reflectors"};
constexpr UTL::TextC P_AUTO_POSITION{APPLICATION, 21, "Turn to R3"};
constexpr UTL::TextC P_ROD_LENGTH{APPLICATION, 22, "Rod length"};
constexpr UTL::TextC P_SPACING_R1_R2{APPLICATION, 23, "Spacing R1-R2"};
constexpr UTL::TextC P_SPACING_R1_R3{APPLICATION, 24, "Spacing R1-R3"};
constexpr UTL::TextC V_YES{APPLICATION, 25, "Yes"};
constexpr UTL::TextC V_NO{APPLICATION, 26, "No"};
constexpr UTL::TextC V_TWO_REFLECTORS{APPLICATION, 33, "2"};
constexpr UTL::TextC V_THREE_REFLECTORS{APPLICATION, 34, "3"};
constexpr UTL::TextC K_OK{APPLICATION, 11, "OK"};
// The calculation of the tip rests on this convention: measuring the rod length from R2 instead
// would put the tip too far out by the spacing R1-R2.
constexpr UTL::TextC I_ROD{"R1 is farthest from the tip. The rod length runs from R1 to the tip."};

constexpr UTL::TextC M_ROD_INCOMPLETE{APPLICATION, 30, "Enter the rod length and the spacing of the reflectors."};
// A tolerance of 0 also makes RodC::IsComplete fail, even when all the lengths have been entered.
constexpr UTL::TextC M_NO_TOLERANCE{
    "Enter a tolerance above 0: the spacings of the reflectors are checked against it."};
constexpr UTL::TextC M_ROD_TOO_SHORT{APPLICATION, 31, "The rod length must be greater than the spacing R1-R2."};
constexpr UTL::TextC M_R3_NOT_BETWEEN{APPLICATION, 32,
                                      "R3 lies between R1 and R2, so the spacing R1-R3 must be less than R1-R2."};

// Version
constexpr UTL::TextC T_ABOUT{APPLICATION, 70, "About hidden point"};
constexpr UTL::TextC V_ABOUT_NAME{APPLICATION, 64, "Hidden point survey"};
constexpr UTL::TextC V_ABOUT_VERSION{APPLICATION, 72, "Version"};
// This line and the next two form one sentence, so they have to be changed together.
constexpr UTL::TextC V_ABOUT_LINE_3{APPLICATION, 73, "Measures a point that cannot be sighted,"};
constexpr UTL::TextC V_ABOUT_LINE_4{APPLICATION, 74, "with a rod that carries"};
constexpr UTL::TextC V_ABOUT_LINE_5{APPLICATION, 75, "two or three reflectors."};
constexpr UTL::TextC V_ABOUT_LINE_6{APPLICATION, 76, "Fieldstake"};
constexpr UTL::TextC K_CLOSE_ABOUT{APPLICATION, 66, "OK"};

// Survey
constexpr std::array<UTL::TextC, 3> T_MEASURE_REFLECTOR{{{APPLICATION, 46, "Measure reflector 1"},
                                                         {APPLICATION, 47, "Measure reflector 2"},
                                                         {APPLICATION, 48, "Measure reflector 3"}}};
// Indexed by the current reflector, like the titles above, so the entries must stay in the order
// R1, R2, R3.
constexpr std::array<UTL::TextC, 3> I_AIM_AT_REFLECTOR{{{APPLICATION, 35, "Aim at R1, the farthest from the tip."},
                                                        {APPLICATION, 36, "Aim at R2, the nearest to the tip."},
                                                        {APPLICATION, 37, "Aim at R3, between R1 and R2."}}};
constexpr UTL::TextC TT_SURVEY{APPLICATION, 29, "Survey"};
constexpr UTL::TextC TT_SURVEY_MAP{APPLICATION, 28, "Map"};
constexpr UTL::TextC P_AUXILIARY_ID{APPLICATION, 27, "Auxiliary point ID"};

// Each of these pairs makes one sentence: the allowed part, the tolerance and a comma, then the
// found part and the difference.
constexpr UTL::TextC M_R1_R2_ALLOWED{APPLICATION, 38, "The spacing R1-R2 may be out by"};
// The leading space is needed, since the format string puts this text straight after the comma.
constexpr UTL::TextC M_R1_R2_FOUND{APPLICATION, 39, " but is out by"};
constexpr UTL::TextC M_R1_R3_ALLOWED{APPLICATION, 41, "The spacing R1-R3 may be out by"};
constexpr UTL::TextC M_R1_R3_FOUND{APPLICATION, 42, " but is out by"};
constexpr UTL::TextC M_R2_R3_ALLOWED{APPLICATION, 43, "The spacing R2-R3 may be out by"};
constexpr UTL::TextC M_R2_R3_FOUND{APPLICATION, 44, " but is out by"};
// Closes all three spacing messages, on a line of its own.
constexpr UTL::TextC M_ACCEPT_OR_REMEASURE{APPLICATION, 68, "Accept this reflector, or measure it again?"};
constexpr UTL::TextC M_NOT_IN_LINE{
    APPLICATION, 45, "The three reflectors are not in line: the rod may have moved.\nAccept them, or start again?"};
// The placeholder takes the point ID of the reflector. The text is shown only if auxiliary points
// are to be deleted and no averaging is under way.
constexpr UTL::TextC M_REFLECTOR_STORED{"%s stored; the auxiliary points go once the hidden point is stored."};
constexpr UTL::TextC M_SAME_REFLECTOR{"This is the reflector that was measured before. Aim at the next one."};
constexpr UTL::TextC M_NOTHING_TO_STORE{APPLICATION, 6757, "There is no distance to store. Measure one first."};
constexpr UTL::TextC K_ACCEPT{"Accept"};
// This and the next text label the key that rejects: this one repeats a single reflector after a
// wrong spacing, the next goes back to R1 when the three are not in line.
constexpr UTL::TextC K_REMEASURE{APPLICATION, 71, "Measure again"};
constexpr UTL::TextC K_START_AGAIN{APPLICATION, 61, "Start again"};

// Result
constexpr UTL::TextC T_RESULT{APPLICATION, 59, "Hidden point: result"};
constexpr UTL::TextC TT_RESULT{APPLICATION, 60, "Result"};
constexpr UTL::TextC TT_RESULT_MAP{APPLICATION, 58, "Map"};
constexpr UTL::TextC P_HZ{APPLICATION, 51, "Hz"};
constexpr UTL::TextC P_V{APPLICATION, 52, "V"};
constexpr UTL::TextC P_SLOPE_DISTANCE{APPLICATION, 53, "Slope distance"};
constexpr UTL::TextC P_HEIGHT_DIFFERENCE{APPLICATION, 54, "Height above station"};
constexpr UTL::TextC K_STORE_AND_NEXT{APPLICATION, 50, "Store+next"};
constexpr UTL::TextC I_STORING{APPLICATION, 62, "Storing the hidden point..."};

} // namespace THP
