/*
 * Holds the application's screen texts as compile-time constants, each made of the application
 * number, a text number and the English wording. The text numbers tell the entries apart, so a new
 * entry needs one that is not yet taken.
 */
#pragma once

#include "QAF_Texts.hpp"

#include <array>

namespace SOA {

constexpr int APPLICATION = 10090;

constexpr UTL::TextC T_SETS_OF_ANGLES{APPLICATION, 2, "Sets of angles"};

// Measuring orders
constexpr UTL::TextC V_METHOD_A1A2B1B2{APPLICATION, 18, "A1 A2 B1 B2"};
// The letter is the target and the digit the face: A in face 1, A in face 2, then B in face 2 and
// B in face 1.
constexpr UTL::TextC V_METHOD_A1A2B2B1{APPLICATION, 19, "A1 A2 B2 B1"};
constexpr UTL::TextC V_METHOD_A1B1A2B2{APPLICATION, 20, "A1 B1 A2 B2"};
constexpr UTL::TextC V_METHOD_A1B1B2A2{APPLICATION, 21, "A1 B1 B2 A2"};
constexpr UTL::TextC V_METHOD_A1B1C1D1{APPLICATION, 22, "A1 B1 C1 D1 (face I only)"};

// Tolerance check
constexpr UTL::TextC P_TOL_DIST{APPLICATION, 35, "Distance"};
constexpr UTL::TextC P_TOL_HZ{APPLICATION, 36, "Hz"};
constexpr UTL::TextC P_TOL_V{APPLICATION, 37, "V"};
// The placeholders take, in this order, the quantity, its difference and the tolerance.
constexpr UTL::TextC M_TOLERANCE_EXCEEDED{APPLICATION, 85,
                                          "%s differs by %s from the target's first set. Tolerance: %s."
                                          "\nAccept the measurement?"};

// Sequencing
constexpr UTL::TextC M_TARGET_STILL_MISSING{APPLICATION, 87,
                                            "Target %s could not be measured in every set. Keep it in the sets?"};
constexpr UTL::TextC M_TWO_TARGETS_NEEDED{APPLICATION, 185,
                                          "At least two targets are needed. The target stays in the sets."};

// Computed points
constexpr UTL::TextC M_POINT_ALREADY_EXISTS{APPLICATION, 184,
                                            "Point %s exists already. Store the new point beside it?"};

} // namespace SOA
