/*
 * Defines the numbers and texts of the key-in as compile-time constants. Most of the UTL::TextC
 * values join APPLICATION with a text number and the wording, while some give the wording alone.
 * MessageNumberT is a separate numbering for messages, so that PointSequenceC::Refuse can pass a
 * text and a MSG_ value side by side. The included headers add the QAF and STO texts that the
 * sequence and store code show as well.
 */
#pragma once

#include "QAF_Texts.hpp"
#include "STO_ReferenceTexts.hpp"

namespace DDN {

/// The key-in's own texts. The polyline start has its own number, but the texts are those of the menu start.
constexpr int APPLICATION = 12301;
constexpr int POLYLINE_APPLICATION = 12302;

/// The numbers under which the key-in's messages show, whatever their texts.
enum MessageNumberT {
    MSG_PointUnusable = 465, ///< also a line or arc that cannot be built
    MSG_SamePoint = 5402,
    MSG_Sequence = 5404, ///< also no arc through three points
    MSG_RadiusTooSmall = 5407,
    MSG_TooClose = 5411,
    // Has the same value as MSG_TooClose, so the number alone does not tell them apart, and one
    // switch cannot have both as cases.
    MSG_ExtendRefused = 5411,
    MSG_MeasureInOtherJob = 5412,
    MSG_FinishPolyline = 1314,
};

// The text numbers do not follow the order of the lines, and none is used twice; the highest is
// 61. Equal wording still has its own number, as here with 1 and 18.
constexpr UTL::TextC T_KEY_IN{APPLICATION, 1, "Key in"};
constexpr UTL::TextC T_KEY_IN_MENU{APPLICATION, 18, "Key in"};
constexpr UTL::TextC V_NEW_POINT{APPLICATION, 2, "New point"};
constexpr UTL::TextC V_NEW_LINE{APPLICATION, 3, "New line"};
constexpr UTL::TextC V_NEW_ARC{APPLICATION, 4, "New arc"};
constexpr UTL::TextC V_NEW_POLYLINE{APPLICATION, 5, "New polyline"};
constexpr UTL::TextC V_EXTEND_LINE{APPLICATION, 6, "Extend line"};
constexpr UTL::TextC K_DATA{APPLICATION, 49, "Data"};
constexpr UTL::TextC K_STORE_AND_NEXT{APPLICATION, 50, "Store+next"};
constexpr UTL::TextC K_STORE_AND_FINISH{APPLICATION, 51, "Finish"};

// Methods
constexpr UTL::TextC T_METHOD{"Method"};
constexpr UTL::TextC T_NEW_LINE{APPLICATION, 15, "New line"};
constexpr UTL::TextC T_NEW_ARC{APPLICATION, 16, "New arc"};
constexpr UTL::TextC T_NEW_POLYLINE{APPLICATION, 17, "New polyline"};
// These five match the LM_ and AM_ methods that BuildLine and BuildArc handle.
constexpr UTL::TextC V_TWO_POINTS{APPLICATION, 52, "Two points"};
constexpr UTL::TextC V_DIRECTION_ANGLE{APPLICATION, 53, "Direction and vertical angle"};
constexpr UTL::TextC V_DIRECTION_HEIGHT{APPLICATION, 54, "Direction and height difference"};
constexpr UTL::TextC V_THREE_POINTS{APPLICATION, 55, "Three points"};
constexpr UTL::TextC V_RADIUS{APPLICATION, 56, "Two points and radius"};
constexpr UTL::TextC I_TWO_POINTS{APPLICATION, 8, "A line from a start point to an end point."};
// The word horizontal matters: BuildLine lays the distance off in plan, for this method and the
// next.
constexpr UTL::TextC I_DIRECTION_ANGLE{
    APPLICATION, 9, "A line from a start point, by direction, horizontal distance and vertical angle."};
constexpr UTL::TextC I_DIRECTION_HEIGHT{
    APPLICATION, 10, "A line from a start point, by direction, horizontal distance and height difference."};
constexpr UTL::TextC I_THREE_POINTS{APPLICATION, 13,
                                    "An arc from a start point through a second point to an end point."};
constexpr UTL::TextC I_RADIUS{APPLICATION, 14, "An arc from a start point to an end point, with a radius."};
constexpr UTL::TextC V_BY_SEGMENTS{APPLICATION, 19, "Segment by segment"};
constexpr UTL::TextC V_BY_SEQUENCE{APPLICATION, 20, "Point sequence"};
constexpr UTL::TextC I_BY_SEGMENTS{APPLICATION, 46, "Each straight or arc in turn, as on the line and arc screens."};
constexpr UTL::TextC I_BY_SEQUENCE{APPLICATION, 47, "All at once, from a typed sequence of point IDs."};
constexpr UTL::TextC T_NEXT_SEGMENT{APPLICATION, 21, "Next segment"};
constexpr UTL::TextC T_SEGMENT{APPLICATION, 44, "Polyline segment"};
// The same five methods again, with the kind in front, so that lines and arcs stay distinct in one
// list.
constexpr UTL::TextC V_LINE_TWO_POINTS{APPLICATION, 22, "Line: two points"};
constexpr UTL::TextC V_LINE_DIRECTION_ANGLE{APPLICATION, 23, "Line: direction and vertical angle"};
constexpr UTL::TextC V_LINE_DIRECTION_HEIGHT{APPLICATION, 24, "Line: direction and height difference"};
constexpr UTL::TextC V_ARC_THREE_POINTS{APPLICATION, 25, "Arc: three points"};
constexpr UTL::TextC V_ARC_RADIUS{APPLICATION, 26, "Arc: two points and radius"};

// Lines and arcs
constexpr UTL::TextC TT_INPUT{"Input"};
constexpr UTL::TextC TT_PREVIEW{"Map"};
constexpr UTL::TextC P_LINE_ID{"Line ID"};
constexpr UTL::TextC P_START_POINT{"Start point"};
constexpr UTL::TextC P_SECOND_POINT{"Second point"};
constexpr UTL::TextC P_END_POINT{"End point"};
constexpr UTL::TextC P_LENGTH{"Length"};
constexpr UTL::TextC P_DIRECTION{"Direction"};
constexpr UTL::TextC P_DISTANCE{"Horizontal distance"};
constexpr UTL::TextC P_VERTICAL_ANGLE{"Vertical angle"};
constexpr UTL::TextC P_HEIGHT_DIFFERENCE{"Height difference"};
constexpr UTL::TextC P_RADIUS{"Radius"};
constexpr UTL::TextC P_END_POINT_ID{APPLICATION, 11, "End point ID"};
// Goes with BuildArc, which passes on whether the radius is above 0; the two must change together.
constexpr UTL::TextC I_RADIUS_SIGN{APPLICATION, 57, "A positive radius turns right, a negative one left."};
// PointSequenceC uses this when CheckPoints found nothing wrong but the construction still failed.
constexpr UTL::TextC M_NOT_BUILT{APPLICATION, 12, "No line or arc can be built from these points."};
// ShowStoredMessage fills %s with the line's ID, so a new wording must keep it.
constexpr UTL::TextC M_LINE_STORED{APPLICATION, 27, "Line %s stored."};
constexpr UTL::TextC M_SEGMENT_ADDED{APPLICATION, 28, "Segment added."};
constexpr UTL::TextC M_MEASURE_IN_OTHER_JOB{APPLICATION, 48,
                                            "Points can be measured only when the data job is the measurement job."};
constexpr UTL::TextC M_FINISH_POLYLINE{APPLICATION, 37, "Finish the polyline?"};

// Extending
constexpr UTL::TextC T_EXTEND_LINE{APPLICATION, 30, "Extend line"};
constexpr UTL::TextC P_LINE{APPLICATION, 31, "Line"};
constexpr UTL::TextC P_LINE_END{APPLICATION, 32, "Point at its end"};
constexpr UTL::TextC M_NO_LINE{APPLICATION, 34, "Choose the line to extend."};
constexpr UTL::TextC M_LINE_EMPTY{APPLICATION, 35, "The line has no geometry to extend."};
// Describes the case in which FindPointAt returns an empty reference.
constexpr UTL::TextC M_NO_END_POINT{APPLICATION, 36, "No point of the job lies at the end of the line."};
constexpr UTL::TextC I_TAP_LINE{APPLICATION, 58, "Tap the line to extend."};

// The point sequence
constexpr UTL::TextC T_POINT_SEQUENCE{APPLICATION, 45, "Polyline from points"};
constexpr UTL::TextC P_SEQUENCE{APPLICATION, 33, "Points"};
// Must agree with SEPARATORS in DDN_Sequence.cpp. The run 4-9 stands for five straights, from 4 to
// 5 up to 8 to 9.
constexpr UTL::TextC I_SEQUENCE{APPLICATION, 59, "1.2 straight, 2(3)4 arc through 3, 4-9 every ID between."};
constexpr UTL::TextC M_POINT_NOT_FOUND{APPLICATION, 38, "The job has no point %s."};
// Covers doubled or trailing separators and brackets without a partner: 1..2, 1.2. and 2(3 all
// lead here.
constexpr UTL::TextC M_SEQUENCE_SYNTAX{APPLICATION, 39, "The point sequence is not complete: check its separators."};
// Also used when the text stops after its first join, as in 1. or 2(3). With a start point already
// given, a single ID is enough.
constexpr UTL::TextC M_SEQUENCE_SHORT{APPLICATION, 41, "Enter at least two points, joined by . ( or -."};
constexpr UTL::TextC M_SEQUENCE_EMPTY{APPLICATION, 40, "Enter the points of the polyline."};
// Leading zeros do not count as plain, so 05-08 gets this text too.
constexpr UTL::TextC M_RUN_NOT_NUMBERS{APPLICATION, 42, "A run with - needs plain numbers at both ends, such as 5-8."};
constexpr UTL::TextC M_RUN_ONE_POINT{APPLICATION, 43, "A run with - needs two different numbers."};

// Shared with the reference lines
constexpr UTL::TextC M_CHOOSE_POINTS{APPLICATION, 60, "Choose the points."};
// Refuse uses this for missing and deleted points as well as for those without a plan position.
constexpr UTL::TextC M_POINT_UNUSABLE{APPLICATION, 61, "A point has no position from which the line could be built."};

} // namespace DDN
