/*
 * Supplies the set number ROAD_TEXTS and the wordings that more than one topic needs: methods,
 * line elements, tangent points, position warnings and the quality check. The topic headers
 * include this one and build their entries on its constant. All entries are constexpr at namespace
 * scope, so they have internal linkage and are ready at compile time: many source files can
 * include them without a clash, and no start-up order matters. Some texts are fragments meant to
 * be put into others, so a fragment and its frame have to be reworded together.
 */
#pragma once

#include "UTL_Text.hpp"

/// The texts of the road computation and those that several screens share. Each topic has a file of its own.
namespace KVX {

// The first argument of the road's numbered entries. Changing it moves all entries that use it to
// another set at once, while those under PLATFORM and those without a number stay as they are.
constexpr int ROAD_TEXTS = 10040;

constexpr UTL::TextC TT_KVX_ROAD_CONFIG_TOK{ROAD_TEXTS, 127, "Settings"};
constexpr UTL::TextC P_KVX_ROAD_JOB_TOK{ROAD_TEXTS, 270, "Road job"};
constexpr UTL::TextC P_KVX_INFO_LINE{"Line %d"};
// Dashes cannot be mistaken for a measured zero, so a missing value stays distinct from 0.000.
constexpr UTL::TextC V_KVX_NO_VALUE{"----"};

// These four are data: stake records hold them.
constexpr UTL::TextC P_KVX_LEFT_TOK{ROAD_TEXTS, 224, "Left"};
// Other entries also read "Left" and "Right" but have other numbers, such as K_KVX_GO_RIGHT_TOK
// with 220. For records, this entry and its partner are the ones to use.
constexpr UTL::TextC P_KVX_RIGHT_TOK{ROAD_TEXTS, 182, "Right"};
constexpr UTL::TextC V_KVX_CUT_TOK{ROAD_TEXTS, 361, "Cut"};
constexpr UTL::TextC V_KVX_FILL_TOK{ROAD_TEXTS, 362, "Fill"};

// Methods, as the menu and the default task names call them
constexpr UTL::TextC L_KVX_STRINGLINE_TOK{ROAD_TEXTS, 212, "Stringline"};
constexpr UTL::TextC L_KVX_XSLOPE_TOK{ROAD_TEXTS, 213, "Cross slope"};
constexpr UTL::TextC L_KVX_SLOPE_TOK{ROAD_TEXTS, 214, "Slope"};
constexpr UTL::TextC L_KVX_LAYER_TOK{ROAD_TEXTS, 215, "Layer"};
constexpr UTL::TextC L_KVX_DTM_TOK{ROAD_TEXTS, 216, "Terrain model"};
constexpr UTL::TextC L_KVX_CROWN_TOK{ROAD_TEXTS, 218, "Crown"};
constexpr UTL::TextC L_KVX_MANUAL_SLOPE_TOK{ROAD_TEXTS, 302, "Manual slope"};
constexpr UTL::TextC L_KVX_LOCAL_LINE_TOK{ROAD_TEXTS, 367, "Local line"};
constexpr UTL::TextC L_KVX_LOCAL_SLOPE_TOK{ROAD_TEXTS, 953, "Local slope"};

// Elements of a line
constexpr UTL::TextC V_KVX_STRAIGHT_TOK{ROAD_TEXTS, 16, "Straight"};
constexpr UTL::TextC V_KVX_ARC_TOK{ROAD_TEXTS, 17, "Arc"};
constexpr UTL::TextC V_KVX_CLOTHOID_IN_TOK{ROAD_TEXTS, 18, "Clothoid in"};
constexpr UTL::TextC V_KVX_CLOTHOID_OUT_TOK{ROAD_TEXTS, 19, "Clothoid out"};
// A full clothoid runs between a straight and an arc, so it starts or ends with no curvature. A
// partial one has curvature at both ends, for instance between arcs of radius 500 and 200.
constexpr UTL::TextC V_KVX_PARTIAL_CLOTHOID_IN_TOK{ROAD_TEXTS, 20, "Partial clothoid in"};
constexpr UTL::TextC V_KVX_PARTIAL_CLOTHOID_OUT_TOK{ROAD_TEXTS, 21, "Partial clothoid out"};
constexpr UTL::TextC V_KVX_CUBIC_IN_TOK{ROAD_TEXTS, 33, "Cubic parabola in"};
constexpr UTL::TextC V_KVX_CUBIC_OUT_TOK{ROAD_TEXTS, 34, "Cubic parabola out"};
constexpr UTL::TextC V_KVX_PARTIAL_CUBIC_IN_TOK{ROAD_TEXTS, 35, "Partial cubic parabola in"};
constexpr UTL::TextC V_KVX_PARTIAL_CUBIC_OUT_TOK{ROAD_TEXTS, 36, "Partial cubic parabola out"};
constexpr UTL::TextC V_KVX_MULTIPOINT_TOK{ROAD_TEXTS, 348, "Chain of points"};
constexpr UTL::TextC V_KVX_PARABOLA_TOK{ROAD_TEXTS, 384, "Parabola"};
constexpr UTL::TextC V_KVX_BLOSS_IN_TOK{ROAD_TEXTS, 403, "Bloss curve in"};
constexpr UTL::TextC V_KVX_BLOSS_OUT_TOK{ROAD_TEXTS, 404, "Bloss curve out"};
constexpr UTL::TextC V_KVX_PARTIAL_BLOSS_IN_TOK{ROAD_TEXTS, 405, "Partial Bloss curve in"};
constexpr UTL::TextC V_KVX_PARTIAL_BLOSS_OUT_TOK{ROAD_TEXTS, 406, "Partial Bloss curve out"};
constexpr UTL::TextC V_KVX_UNKNOWN_ELEMENT_TOK{ROAD_TEXTS, 37, "Unknown"};

// Stepping the chainage
constexpr UTL::TextC M_KVX_CHAINAGE_RANGE_TOK{ROAD_TEXTS, 282,
                                              "The chainage is off the centreline, which runs from %s to %s."};
// The %s stands at the end after a colon, so it can take one name or a joined list of them.
constexpr UTL::TextC M_KVX_LINES_NOT_AT_CHAINAGE_TOK{ROAD_TEXTS, 284, "These lines do not reach this chainage: %s"};
// The second %s is the side of the joint, one of the two texts after these.
constexpr UTL::TextC M_KVX_HZ_TANGENT_POINT_TOK{ROAD_TEXTS, 327,
                                                "There is a horizontal tangent point at chainage %s. Stake it %s?"};
// With 125.000 and V_KVX_TANGENT_POINT_END_TOK the question ends "at chainage 125.000. Stake it at
// the end of the element before it?" Both arguments are strings, so the chainage must be formatted
// beforehand.
constexpr UTL::TextC M_KVX_VT_TANGENT_POINT_TOK{ROAD_TEXTS, 518,
                                                "There is a vertical tangent point at chainage %s. Stake it %s?"};
constexpr UTL::TextC M_KVX_HZ_VT_TANGENT_POINT_TOK{
    ROAD_TEXTS, 519, "There is a horizontal and vertical tangent point at chainage %s. Stake it %s?"};
// A joint has one chainage but belongs to two elements, so the chainage alone does not tell which
// of them to compute from. This fragment and the next settle it, and they start in lower case to
// fit inside the question.
constexpr UTL::TextC V_KVX_TANGENT_POINT_END_TOK{ROAD_TEXTS, 1080, "at the end of the element before it"};
constexpr UTL::TextC V_KVX_TANGENT_POINT_START_TOK{ROAD_TEXTS, 1081, "at the start of the element after it"};

// Warnings about the measured position
constexpr UTL::TextC M_KVX_NO_SHIFT_TOK{ROAD_TEXTS, 82, "The design shift is not defined at this chainage."};
constexpr UTL::TextC M_KVX_OUTSIDE_CORRIDOR_TOK{ROAD_TEXTS, 331, "The position is outside the working corridor."};
constexpr UTL::TextC M_KVX_LINES_MISSING_TOK{ROAD_TEXTS, 1019, "A chosen line does not reach this chainage."};
// Needs two names, since the shift is computed from two lines and fails if either of them does not
// reach the chainage.
constexpr UTL::TextC M_KVX_REFERENCE_SHIFT_LINES_TOK{
    ROAD_TEXTS, 401, "The reference shift cannot be computed: the lines %s and %s must both reach this chainage."};
constexpr UTL::TextC M_KVX_OFF_HORIZONTAL_TOK{ROAD_TEXTS, 460, "The position lies in a gap of the line."};
constexpr UTL::TextC M_KVX_OFF_VERTICAL_TOK{ROAD_TEXTS, 461, "The line has no height at this chainage."};
// Plan and height can be missing separately, so there are three texts: plan only, height only, and
// this one for both.
constexpr UTL::TextC M_KVX_OFF_BOTH_TOK{ROAD_TEXTS, 462, "The position lies in a gap of the line and of its heights."};

// There is no space between the colon and the %s, so the inserted list has to bring its own:
// "\nthe line" puts the name on a new line, while "the line" would run straight on from the colon.
constexpr UTL::TextC M_KVX_EXTEND_LINES_TOK{ROAD_TEXTS, 991, "The position lies beyond the end of:%s\nExtend?"};
constexpr UTL::TextC M_KVX_EXTEND_LINES_BEFORE_START{"The position lies before the start of:%s\nExtend?"};
// Needed when the listed lines are not all passed at the same end, for example one not yet begun
// and another already finished.
constexpr UTL::TextC M_KVX_EXTEND_LINES_EITHER_END{
    "The position lies before the start or beyond the end of:%s\nExtend?"};
constexpr UTL::TextC V_KVX_THE_CENTRELINE_TOK{ROAD_TEXTS, 204, "the centreline"};
constexpr UTL::TextC V_KVX_THE_LINE_TOK{ROAD_TEXTS, 1018, "the line"};
constexpr UTL::TextC V_KVX_THE_SECOND_LINE{"the second line"};
// Plan and height can be extended separately, so there are three ways to agree and one to decline.
constexpr UTL::TextC K_KVX_EXTEND_HZ_TOK{ROAD_TEXTS, 409, "In plan"};
constexpr UTL::TextC K_KVX_EXTEND_BOTH_TOK{ROAD_TEXTS, 410, "Both"};
constexpr UTL::TextC K_KVX_EXTEND_VT_TOK{ROAD_TEXTS, 459, "In height"};
constexpr UTL::TextC K_KVX_EXTEND_NONE_TOK{ROAD_TEXTS, 411, "No"};

// The quality check
constexpr UTL::TextC P_KVX_CHK_CHAIN_TOL_TOK{ROAD_TEXTS, 108, "Chainage limit"};
constexpr UTL::TextC P_KVX_CHK_OFFSET_TOL_TOK{ROAD_TEXTS, 122, "Offset limit"};
constexpr UTL::TextC P_KVX_CHK_POSITION_LIMIT_TOK{ROAD_TEXTS, 123, "Position limit"};
// Height has two limits where offset and position have one each, so a point too high can be judged
// differently from one too low. With 0.01 above and 0.03 below, a point 0.02 too high fails and
// one 0.02 too low passes.
constexpr UTL::TextC P_KVX_CHK_HEIGHT_PLUS_TOL_TOK{ROAD_TEXTS, 414, "Upper height limit"};
constexpr UTL::TextC P_KVX_CHK_HEIGHT_MINUS_TOL_TOK{ROAD_TEXTS, 415, "Lower height limit"};
constexpr UTL::TextC V_KVX_CHK_CHAINAGE{"Chainage"};
constexpr UTL::TextC V_KVX_CHK_OFFSET{"Offset"};
constexpr UTL::TextC V_KVX_CHK_POSITION{"Position"};
// The words fix the sign as measured minus design: a pole at 100.03 over a design of 100.00 gives
// 0.03.
constexpr UTL::TextC V_KVX_CHK_HEIGHT{"Height above design"};
/// A difference, its value and the limit that it has passed.
constexpr UTL::TextC M_KVX_CHK_EXCESS{"%s %s (limit %s)"};
// The %s takes the lines built with M_KVX_CHK_EXCESS, such as "Offset 0.034 (limit 0.020)".
// Several of them need line breaks between them, as this text adds one only before and after the
// whole list.
constexpr UTL::TextC M_KVX_LIMITS_EXCEEDED_TOK{ROAD_TEXTS, 332,
                                               "These differences exceed their limits:\n%s\nStore the point anyway?"};

} // namespace KVX
