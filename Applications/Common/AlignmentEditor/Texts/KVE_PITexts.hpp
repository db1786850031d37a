/*
 * Gives the editor its wording for two ways of building an alignment: from points of intersection,
 * and for the profile element by element. Each text is a compile-time constant made of a source, a
 * number and an English wording, and plain enums beside them carry the message and help numbers.
 * There are no functions and no shared state; dialogs pick a text and, for a message, the matching
 * MSG_ number. Everything sits directly in namespace KVE, so a name has to differ from those in
 * the other text headers that may be included with it.
 */
#pragma once

#include "GUI_Texts.hpp"
#include "KVE_ConfigModel.hpp"

// The alignment by points of intersection: the lists of PIs and PVIs and their entries.
namespace KVE {

// Headings of the list columns. A heading and the entry field for the same value may carry
// different numbers: chainage is 16 in both places, but height is 254 here and 42 in P_PI_HEIGHT,
// and the K value is 110 here and 313 there. Changing one of such a pair leaves the other as it
// was.
constexpr UTL::TextC C_PI_STATION{APPLICATION, 16, "Chainage"};
constexpr UTL::TextC C_PI_HEIGHT{APPLICATION, 254, "Height"};
constexpr UTL::TextC C_PI_PARABOLA_LENGTH{APPLICATION, 357, "Parabola length"};
constexpr UTL::TextC C_PI_K_VALUE{APPLICATION, 110, "K value"};
constexpr UTL::TextC C_PI_VT_RADIUS{APPLICATION, 358, "Curve radius"};
constexpr UTL::TextC C_PI_CURVE_LENGTH{APPLICATION, 373, "Curve length"};
constexpr UTL::TextC C_PI_RADIUS{APPLICATION, 72, "Radius"};
constexpr UTL::TextC C_PI_EAST{APPLICATION, 40, "Easting"};
constexpr UTL::TextC C_PI_NORTH{APPLICATION, 41, "Northing"};
constexpr UTL::TextC C_PI_LENGTH_IN{APPLICATION, 386, "Length in"};
constexpr UTL::TextC C_PI_LENGTH_OUT{APPLICATION, 387, "Length out"};
// A is the clothoid parameter, with A squared equal to radius times length: radius 400 and length
// 100 give 40000, so A is 200. The short wording suits a narrow column; P_PI_PARAM_IN holds the
// long one under the same number 392.
constexpr UTL::TextC C_PI_PARAM_IN{APPLICATION, 392, "A in"};
constexpr UTL::TextC C_PI_PARAM_OUT{APPLICATION, 393, "A out"};
constexpr UTL::TextC C_PI_START_RADIUS{APPLICATION, 403, "Start radius"};
constexpr UTL::TextC C_PI_END_RADIUS{APPLICATION, 404, "End radius"};

constexpr UTL::TextC T_PVI_LIST{APPLICATION, 359, "PVIs"};
constexpr UTL::TextC T_PI_LIST{APPLICATION, 360, "PIs"};
constexpr UTL::TextC T_PI_PROFILE{APPLICATION, 235, "Profile"};
constexpr UTL::TextC T_PI_MAP{UTL::TextC::PLATFORM, 5046, "Map"};
constexpr UTL::TextC T_PI_VERTICAL{APPLICATION, 26, "Vertical alignment"};
constexpr UTL::TextC T_PI_HORIZONTAL{APPLICATION, 15, "Horizontal alignment"};
constexpr UTL::TextC P_PI_ALIGNMENT_LENGTH{APPLICATION, 58, "Length"};
constexpr UTL::TextC P_PI_END_CHAINAGE{APPLICATION, 54, "End chainage"};

constexpr UTL::TextC K_PI_CALC{UTL::TextC::PLATFORM, 4791, "Compute"};
// Platform number 5459 appears again in K_PI_ENTER with the wording Continue, so the constant, not
// the number, tells which action is meant.
constexpr UTL::TextC K_PI_CONT{UTL::TextC::PLATFORM, 5459, "Store"};
constexpr UTL::TextC K_PI_NEW{UTL::TextC::PLATFORM, 5107, "Insert"};
constexpr UTL::TextC K_PI_EDIT{UTL::TextC::PLATFORM, 5539, "Edit"};
constexpr UTL::TextC K_PI_DELETE{UTL::TextC::PLATFORM, 5648, "Delete"};
constexpr UTL::TextC K_PI_RELOAD{APPLICATION, 408, "Reload"};
constexpr UTL::TextC K_PI_CHECK{APPLICATION, 23, "Check"};
constexpr UTL::TextC K_PI_ABORT{UTL::TextC::PLATFORM, 5528, "Cancel"};
constexpr UTL::TextC K_PI_IGNORE{APPLICATION, 152, "Next"};

constexpr UTL::TextC M_PI_COMPUTED{APPLICATION, 375,
                                   "The alignment has been computed from the list. Press Store to keep it."};
constexpr UTL::TextC M_PI_FAILED{APPLICATION, 133, "The alignment cannot be computed from the list."};
// Two points at the same place span no length and give no direction, so a count of two rows is not
// enough; they also have to lie apart.
constexpr UTL::TextC M_PI_ONE_ROW{APPLICATION, 377,
                                  "An alignment needs at least two points of intersection that lie apart."};
// A curve is fitted between the tangent before and the tangent after its point. The first and the
// last point have a tangent on one side only.
constexpr UTL::TextC M_PI_END_CURVE{APPLICATION, 376, "The first and the last point cannot carry a curve."};
// Equal chainages break this rule too. For rows at 100, 250 and 250 the last grade would be a
// height difference divided by a length of zero.
constexpr UTL::TextC M_PI_NOT_RISING{APPLICATION, 374, "The chainages of the PVIs must rise from row to row."};
constexpr UTL::TextC M_PI_CURVE{APPLICATION, 10, "The curve at the selected point cannot be made from its values."};
constexpr UTL::TextC M_PI_PARABOLA{APPLICATION, 28,
                                   "The parabola at the selected point cannot be made from its values."};
constexpr UTL::TextC M_PI_TRANSITION{APPLICATION, 13,
                                     "The transitions at the selected point do not fit between its tangents."};
// Each curve uses up part of the tangent it shares with its neighbour. With points 100 apart and
// curves taking 60 and 50 of that, 110 is needed and the straight left over would be -10 long. The
// literal is split over two lines, so the blank at the end of its first half must stay to keep the
// words apart.
constexpr UTL::TextC M_PI_BEHIND{APPLICATION, 383,
                                 "The curve at the selected point overlaps its neighbour: the tangent between them "
                                 "would run backwards."};
// With no arc beside it, the transition has to do all the turning. A clothoid turns by length over
// twice the radius: length 100 and end radius 250 give 0.2 rad, about 11.46 degrees, and the
// deflection at the point has to equal that.
constexpr UTL::TextC M_PI_DEFLECTION{APPLICATION, 400,
                                     "A single transition must turn through the whole deflection at its point."};
constexpr UTL::TextC M_PI_NOT_STORED{APPLICATION, 134, "The design file %s cannot be written. The editor stays open."};
constexpr UTL::TextC M_PI_DELETE_PVI{APPLICATION, 361, "Delete the PVI at %s?"};
// The easting comes first and the northing second. Both placeholders are plain %s, so a caller
// that swaps the values gets no error, just a wrong question.
constexpr UTL::TextC M_PI_DELETE_PI{APPLICATION, 364, "Delete the PI at easting %s, northing %s?"};
constexpr UTL::TextC M_PI_NO_DELETE_FIRST{APPLICATION, 388,
                                          "The first PI is the start of the alignment: it cannot be "
                                          "deleted."};
// Moving all keeps the shape: if the start goes from 100, 200 to 110, 195, each other point shifts
// by +10 and -5. Otherwise the first tangent alone takes up the change, which alters its direction
// and length and so the deflection at the second point.
constexpr UTL::TextC M_PI_MOVE_ALL{APPLICATION, 385, "The first point has moved.\nMove all the others with it?"};
// The results of the check name the size of the defect first and the chainage of the element
// second. A gap is a break in position; the next two texts are breaks in direction, one in plan
// and one in grade.
constexpr UTL::TextC M_PI_GAP{APPLICATION, 153, "There is a gap of %s before the element at %s."};
constexpr UTL::TextC M_PI_HZ_BREAK{APPLICATION, 315, "The direction changes by %s before the element at %s."};
constexpr UTL::TextC M_PI_VT_BREAK{APPLICATION, 320, "The grade changes by %s before the element at %s."};
constexpr UTL::TextC M_PI_PASSED{APPLICATION, 158, "The alignment has no gaps and no kinks."};

// The method question, when a neighbour of a curve moved.
constexpr UTL::TextC M_PI_ASK_CURVE{APPLICATION, 378,
                                    "A neighbour of the vertical curve at %s has moved.\nKeep its radius %s or its "
                                    "length %s?"};
// A moved neighbour changes the grades, so K value and length cannot both stay. With K 4000 and a
// grade change of 0.03 the length is 120. If the change becomes 0.04, keeping K gives a length of
// 160, while keeping the length gives K 3000. The values fill in as chainage, K value, length.
constexpr UTL::TextC M_PI_ASK_PARABOLA{APPLICATION, 384,
                                       "A neighbour of the parabola at %s has moved.\nKeep its K value %s or its "
                                       "length %s?"};
// Answers to the two questions above, in pairs: the singular wording speaks of the one curve named
// in the question, the plural of all curves. Radius belongs to arcs, K value to parabolas, and
// length serves both.
constexpr UTL::TextC K_PI_KEEP_RADIUS{APPLICATION, 379, "Radius"};
constexpr UTL::TextC K_PI_KEEP_RADII{APPLICATION, 380, "All radii"};
constexpr UTL::TextC K_PI_KEEP_LENGTH{APPLICATION, 381, "Length"};
constexpr UTL::TextC K_PI_KEEP_LENGTHS{APPLICATION, 382, "All lengths"};
constexpr UTL::TextC K_PI_KEEP_K{APPLICATION, 401, "K value"};
constexpr UTL::TextC K_PI_KEEP_KS{APPLICATION, 402, "All K values"};

// The entries of one PI and one PVI.
constexpr UTL::TextC T_PI_FIRST{APPLICATION, 390, "Start of the alignment"};
constexpr UTL::TextC T_PI_NEW{APPLICATION, 368, "New PI"};
constexpr UTL::TextC T_PI_EDIT_FIRST{APPLICATION, 389, "Edit the start"};
constexpr UTL::TextC T_PI_EDIT{APPLICATION, 367, "Edit PI"};
constexpr UTL::TextC T_PVI_NEW{APPLICATION, 366, "New PVI"};
constexpr UTL::TextC T_PVI_EDIT{APPLICATION, 365, "Edit PVI"};
// Labels of the entry fields. Several share their number with a list heading, such as 16, 40, 41
// and 72, so a new number for one of these values has to be set in both places to keep list and
// entry alike.
constexpr UTL::TextC P_PI_CHAINAGE{APPLICATION, 16, "Chainage"};
constexpr UTL::TextC P_PI_EASTING{APPLICATION, 40, "Easting"};
constexpr UTL::TextC P_PI_NORTHING{APPLICATION, 41, "Northing"};
constexpr UTL::TextC P_PI_HEIGHT{APPLICATION, 42, "Height"};
constexpr UTL::TextC P_PI_KIND{APPLICATION, 391, "Curve"};
constexpr UTL::TextC P_PVI_KIND{APPLICATION, 369, "Curve"};
constexpr UTL::TextC P_PI_TRANSITION{APPLICATION, 144, "Transition"};
constexpr UTL::TextC P_PI_SIDE{APPLICATION, 202, "Side"};
constexpr UTL::TextC P_PI_METHOD{APPLICATION, 59, "Method"};
constexpr UTL::TextC P_PI_RADIUS{APPLICATION, 72, "Radius"};
constexpr UTL::TextC P_PI_LENGTH_IN{APPLICATION, 386, "Length in"};
constexpr UTL::TextC P_PI_LENGTH_OUT{APPLICATION, 387, "Length out"};
constexpr UTL::TextC P_PI_PARAM_IN{APPLICATION, 392, "Parameter A in"};
constexpr UTL::TextC P_PI_PARAM_OUT{APPLICATION, 393, "Parameter A out"};
constexpr UTL::TextC P_PI_PARTIAL_LENGTH{APPLICATION, 58, "Length"};
// Start and end radius describe a transition that does not begin on a straight. For a clothoid, A
// squared is the length divided by the difference of the curvatures: from 600 to 300 the
// curvatures differ by 1/600, so length 150 gives 90000 and A is 300.
constexpr UTL::TextC P_PI_START_RADIUS{APPLICATION, 403, "Start radius"};
constexpr UTL::TextC P_PI_END_RADIUS{APPLICATION, 404, "End radius"};
constexpr UTL::TextC P_PI_PARTIAL{APPLICATION, 342, "Between two radii"};
constexpr UTL::TextC P_PI_K_VALUE{APPLICATION, 313, "K value"};
constexpr UTL::TextC P_PI_K_PER_PERCENT{APPLICATION, 314, "K value per %"};
constexpr UTL::TextC P_PI_LENGTH{APPLICATION, 58, "Length"};

constexpr UTL::TextC V_PI_NONE{APPLICATION, 311, "None"};
constexpr UTL::TextC V_PI_ARC{APPLICATION, 20, "Arc"};
// The kinds of curve at a PI are named in the order in which the elements are passed along the
// alignment, so "Transition, arc" and "Arc, transition" are different choices and not two names
// for one.
constexpr UTL::TextC V_PI_TRANSITION{APPLICATION, 21, "Transition"};
constexpr UTL::TextC V_PI_TRANSITION_ARC{APPLICATION, 397, "Transition, arc"};
constexpr UTL::TextC V_PI_ARC_TRANSITION{APPLICATION, 398, "Arc, transition"};
constexpr UTL::TextC V_PI_TWO_TRANSITIONS{APPLICATION, 399, "Two transitions"};
constexpr UTL::TextC V_PI_TRANSITION_ARC_TRANSITION{APPLICATION, 394, "Transition, arc, transition"};
constexpr UTL::TextC V_PI_CLOTHOID{APPLICATION, 148, "Clothoid"};
constexpr UTL::TextC V_PI_CUBIC{APPLICATION, 340, "Cubic parabola"};
constexpr UTL::TextC V_PI_BLOSS{APPLICATION, 316, "Bloss curve"};
// On entry the curvature grows from zero to that of the curve, on exit it falls back to zero. The
// two are mirror images, so choosing the wrong side puts the tight end at the straight.
constexpr UTL::TextC V_PI_ENTRY{APPLICATION, 200, "Entry: from straight into curve"};
constexpr UTL::TextC V_PI_EXIT{APPLICATION, 201, "Exit: from curve into straight"};
constexpr UTL::TextC V_PI_BY_RADIUS{APPLICATION, 371, "Radius"};
constexpr UTL::TextC V_PI_BY_RADIUS_LENGTH{APPLICATION, 63, "Radius and length"};
// Length and parameter A are interchangeable for a clothoid once the radius is known, since length
// is A squared over radius: A 200 with radius 400 gives 100. The plural wordings below cover a
// transition on each side of the arc.
constexpr UTL::TextC V_PI_BY_RADIUS_PARAM{APPLICATION, 343, "Radius and parameter A"};
constexpr UTL::TextC V_PI_BY_RADIUS_LENGTHS{APPLICATION, 395, "Radius and lengths"};
constexpr UTL::TextC V_PI_BY_RADIUS_PARAMS{APPLICATION, 396, "Radius and parameters A"};
constexpr UTL::TextC V_PVI_PARABOLA{APPLICATION, 25, "Parabola"};
constexpr UTL::TextC V_PVI_ARC{APPLICATION, 20, "Arc"};
// The three methods for a PVI fix one value and leave the rest to follow from the grades. K value
// goes with a parabola, radius with an arc.
constexpr UTL::TextC V_PVI_BY_LENGTH{APPLICATION, 372, "Length"};
constexpr UTL::TextC V_PVI_BY_K{APPLICATION, 370, "K value"};
constexpr UTL::TextC V_PVI_BY_RADIUS{APPLICATION, 371, "Radius"};

constexpr UTL::TextC K_PI_INVERSE{APPLICATION, 51, "Inverse"};
constexpr UTL::TextC K_PI_LAST_INVERSE{APPLICATION, 91, "Stored inverses"};
constexpr UTL::TextC K_PI_FROM_JOB{APPLICATION, 43, "Point"};
constexpr UTL::TextC K_PI_MEASURE{APPLICATION, 44, "Measure"};
constexpr UTL::TextC K_PI_RESET{UTL::TextC::PLATFORM, 4166, "Reset"};
constexpr UTL::TextC K_PI_ENTER{UTL::TextC::PLATFORM, 5459, "Continue"};
// Concerns the kind V_PI_TRANSITION_ARC_TRANSITION together with a transition shape other than
// V_PI_CLOTHOID, that is the cubic parabola or the Bloss curve.
constexpr UTL::TextC M_PI_CCC_CLOTHOID{APPLICATION, 405,
                                       "A transition, an arc and a transition can be computed with clothoids only."};

constexpr UTL::TextC P_K_VALUES{APPLICATION, 409, "K values"};
// The two ways to show a K value differ by a factor of 100. A parabola 120 long that goes from +2
// % to -1 % changes grade by 0.03: per unit of grade K is 4000, per per cent it is 40.
constexpr UTL::TextC V_K_AS_HELD{APPLICATION, 410, "Length per unit of grade"};
constexpr UTL::TextC V_K_PER_PERCENT{APPLICATION, 411, "Length per per cent of grade"};

// These message numbers are separate from the text numbers above: M_PI_FAILED is text 133 but
// message 6180. The enum is unscoped, so its names land in KVE itself and must be unique there,
// while values may repeat. Equal values cannot both be case labels in one switch.
enum PIMessageE {
    MSG_PIComputed = 6168,
    MSG_PIFailed = 6180,
    MSG_PIOneRow = 6135,
    MSG_PIEndCurve = 6134,
    MSG_PINotRising = 6133,
    MSG_PICurve = 6173,
    MSG_PIParabola = 6178,
    MSG_PITransition = 6176,
    MSG_PIBehind = 6136,
    MSG_PIDeflection = 6138,
    MSG_PIDeletePVI = 6157,
    MSG_PIDeletePI = 6158,
    MSG_PINoDeleteFirst = 6137,
    MSG_PIMoveAll = 6161,
    MSG_PIGap = 6105,
    MSG_PIHzBreak = 6127,
    MSG_PIVtBreak = 6128,
    MSG_PIPassed = 6162,
    MSG_PIAskCurve = 6159,
    MSG_PIAskParabola = 6160,
    MSG_PICccClothoid = 6139,
};

// Help numbers of the two lists and the two entries; the profile editors carry on from here with
// 549.
enum PIHelpE { HLP_PIList = 545, HLP_PVIList = 546, HLP_PIEntry = 547, HLP_PVIEntry = 548 };

} // namespace KVE

// The profile element by element: the list, the choice of element and method, the start and the three editors.
namespace KVE {

constexpr UTL::TextC T_VT_NEW_ELEMENT{APPLICATION, 36, "New vertical element"};
constexpr UTL::TextC T_VT_EDIT_ELEMENT{APPLICATION, 336, "Edit vertical element"};
constexpr UTL::TextC P_VT_ELEMENT{APPLICATION, 17, "Element"};
constexpr UTL::TextC P_VT_METHOD{APPLICATION, 59, "Method"};
constexpr UTL::TextC V_VT_STRAIGHT{APPLICATION, 19, "Straight"};
constexpr UTL::TextC V_VT_CURVE{APPLICATION, 20, "Arc"};
constexpr UTL::TextC V_VT_PARABOLA{APPLICATION, 25, "Parabola"};
// Length and end chainage say the same thing once the start is known: from chainage 100 a length
// of 150 ends at 250. Likewise end height and grade: a rise of 4.5 over that length is a grade of
// 0.03.
constexpr UTL::TextC V_VT_LENGTH_HEIGHT{APPLICATION, 102, "Length and end height"};
constexpr UTL::TextC V_VT_CHAINAGE_HEIGHT{APPLICATION, 103, "End chainage and end height"};
constexpr UTL::TextC V_VT_LENGTH_GRADE{APPLICATION, 104, "Length and grade"};
constexpr UTL::TextC V_VT_CHAINAGE_GRADE{APPLICATION, 106, "End chainage and grade"};
constexpr UTL::TextC V_VT_RADIUS_LENGTH{APPLICATION, 63, "Radius, length and end height"};
constexpr UTL::TextC V_VT_RADIUS_CHAINAGE{APPLICATION, 65, "Radius, end chainage and end height"};
// With both grades given, the end height follows from the curve and is not asked for; the methods
// above that name an end height leave a grade to be worked out instead.
constexpr UTL::TextC V_VT_RADIUS_GRADES{APPLICATION, 344, "Radius and grades"};
constexpr UTL::TextC V_VT_LENGTH_GRADES{APPLICATION, 105, "Length and grades"};
constexpr UTL::TextC V_VT_CHAINAGE_GRADES{APPLICATION, 107, "End chainage and grades"};
constexpr UTL::TextC V_VT_K_LENGTH{APPLICATION, 101, "K value, length and end height"};
// The intersection fixes both grades. Start at 0 with height 100, intersection at 50 with 102 and
// end at 100 with 101 give +4 % in and -2 % out.
constexpr UTL::TextC V_VT_INTERSECTION{APPLICATION, 116, "Intersection and end point"};

constexpr UTL::TextC T_VT_START{APPLICATION, 38, "Start of the profile"};
constexpr UTL::TextC T_VT_STRAIGHT{APPLICATION, 100, "Vertical straight"};
constexpr UTL::TextC T_VT_CURVE{APPLICATION, 224, "Vertical arc"};
constexpr UTL::TextC T_VT_PARABOLA{APPLICATION, 111, "Vertical parabola"};
constexpr UTL::TextC T_VT_INPUT{APPLICATION, 49, "Input"};
constexpr UTL::TextC T_VT_DETAILS{APPLICATION, 50, "Details"};
constexpr UTL::TextC P_VT_START_CHAINAGE{APPLICATION, 39, "Start chainage"};
constexpr UTL::TextC P_VT_HEIGHT{APPLICATION, 42, "Height"};
constexpr UTL::TextC P_VT_START_HEIGHT{APPLICATION, 97, "Start height"};
constexpr UTL::TextC P_VT_GRADE{APPLICATION, 98, "Grade"};
constexpr UTL::TextC P_VT_GRADE_IN{APPLICATION, 108, "Grade in"};
constexpr UTL::TextC P_VT_GRADE_OUT{APPLICATION, 109, "Grade out"};
constexpr UTL::TextC P_VT_LENGTH{APPLICATION, 58, "Length"};
constexpr UTL::TextC P_VT_SENSE{APPLICATION, 117, "Curve"};
// Crest means that the grade falls along the curve, as from +2 % to -1 %; sag means that it rises,
// as from -1 % to +2 %. The signs of the single grades do not decide it: +1 % to +3 % is a sag.
constexpr UTL::TextC V_VT_CREST{APPLICATION, 113, "Crest"};
constexpr UTL::TextC V_VT_SAG{APPLICATION, 112, "Sag"};
constexpr UTL::TextC P_VT_RADIUS{APPLICATION, 72, "Radius"};
constexpr UTL::TextC P_VT_K_VALUE{APPLICATION, 313, "K value"};
constexpr UTL::TextC P_VT_K_PER_PERCENT{APPLICATION, 314, "K value per %"};
constexpr UTL::TextC P_VT_END_CHAINAGE{APPLICATION, 54, "End chainage"};
constexpr UTL::TextC P_VT_END_HEIGHT{APPLICATION, 99, "End height"};
constexpr UTL::TextC P_VT_PI_CHAINAGE{APPLICATION, 114, "Intersection chainage"};
constexpr UTL::TextC P_VT_PI_HEIGHT{APPLICATION, 115, "Intersection height"};

// Without a change of grade there is no bend to fit. For the parabola, K is length over grade
// change and would divide by zero.
constexpr UTL::TextC M_VT_CURVE_GRADES{APPLICATION, 10, "Equal grades in and out make no vertical arc."};
constexpr UTL::TextC M_VT_PARABOLA_GRADES{APPLICATION, 28, "Equal grades in and out make no vertical parabola."};
constexpr UTL::TextC M_VT_NOT_MADE{APPLICATION, 28, "The element cannot be made from these values."};

constexpr UTL::TextC K_VT_RATIO{APPLICATION, 291, "Ratio"};
constexpr UTL::TextC K_VT_PERCENT{APPLICATION, 292, "Per cent"};

enum VtHelpE { HLP_VtSelection = 549, HLP_VtStraight = 550, HLP_VtCurve = 551, HLP_VtParabola = 552 };
// Both values also occur in PIMessageE, as MSG_PICurve and MSG_PIParabola, and the texts share
// numbers 10 and 28 in the same way, though the wordings differ. Code that handles both sets has
// to tell them apart by context, not by number.
enum VtMessageE { MSG_VtCurveGrades = 6173, MSG_VtParabolaGrades = 6178 };

} // namespace KVE
