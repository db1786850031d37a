/*
 * Holds the texts and numbers of the reference plane application: messages, captions, choices and
 * help sections. Each text joins the application number, a number of its own and the English
 * wording. A message box takes two entries from here, a number from the enums and a text, and a
 * text with a placeholder is formatted first, as ConvPlaneDefPoint does with the point's ID. The
 * constants have internal linkage, so several source files can include them without clashing.
 */
#pragma once

#include "UTL_Text.hpp"

namespace REP {

// Shared by all texts below, so the second number has to tell them apart. No second number occurs
// twice, although wordings repeat, as "Measure to plane" does under 25, 71 and 132. The numbers
// follow no order, so search the whole file before taking a new one.
constexpr int APPLICATION = 10035;

// Messages of the plane definition
constexpr UTL::TextC M_DEFINE_PLANE_ID{APPLICATION, 48, "The plane ID"};
// Two points fix only a line, so the vertical has to serve as the missing direction. That fails
// when one point lies above the other, a case M_PLANE_NOT_DEFINED names.
constexpr UTL::TextC M_CONFIRM_TWO_POINTS{APPLICATION, 50,
                                          "Only two points are in use: they define a vertical plane. Go on?"};
// %s takes the limit as finished text, so the unit must already be in it, as in "0.050 m".
constexpr UTL::TextC M_DELTA_DIST_LIMIT{APPLICATION, 51,
                                        "A definition point lies farther than %s from the plane. Go on?"};
// Points on one line leave the plane free to turn about that line, however many of them there are.
constexpr UTL::TextC M_PLANE_NOT_DEFINED{APPLICATION, 52,
                                         "The points define no plane: they lie on one line or one above the other."};
// What counts is the points in use, not the length of the list: five points with four switched off
// are too few.
constexpr UTL::TextC M_TOO_FEW_POINTS{APPLICATION, 53, "A plane needs at least two points in use."};
constexpr UTL::TextC M_CANNOT_CONVERT_TO_GRID{APPLICATION, 54, "The point %s cannot be converted to grid coordinates."};
// ConvPlaneDefPoint shows this one before any conversion is tried; texts 54 and 56 are for a
// conversion that did not succeed.
constexpr UTL::TextC M_POS_OR_HEIGHT_ONLY{APPLICATION, 55,
                                          "The point %s has no position or no height and cannot be used."};
constexpr UTL::TextC M_CANNOT_COMPUTE_ORTHO_HEIGHT{APPLICATION, 56,
                                                   "The point %s has no orthometric height and cannot be used."};
constexpr UTL::TextC M_POINT_ALREADY_IN_LIST{APPLICATION, 64, "The point %s is already in the plane's points."};
// A point in the plane has the distance zero, and so no sign that could tell one side from the
// other.
constexpr UTL::TextC M_POSITIVE_SIDE_IN_PLANE{APPLICATION, 67,
                                              "The point for the positive side lies in the plane. Choose another."};

/// Numbers of the messages.
enum MessageNumberT {
    // These numbers identify the message and are unrelated to the numbers of the texts: a point
    // without grid coordinates leads to message 6302 with text 54.
    MSG_TwoPointPlane = 6301,
    MSG_CannotConvertToGrid = 6302,
    MSG_TooFewPoints = 6303,
    MSG_DeltaDistLimit = 6304,
    MSG_CannotComputeOrthoHeight = 6307,
    MSG_PlaneNotDefined = 6308,
    MSG_PosOrHeightOnly = 6309,
    MSG_PointAlreadyInList = 6311,
    MSG_PositiveSideInPlane = 6313,
};

} // namespace REP

namespace REP {

constexpr UTL::TextC T_REFERENCE_PLANE{APPLICATION, 6, "Reference plane"};

// Settings
constexpr UTL::TextC TT_SETTINGS{APPLICATION, 28, "Settings"};
constexpr UTL::TextC TT_PARAMETERS{APPLICATION, 2, "Parameters"};
constexpr UTL::TextC L_USE_DISPLAY_MASK{APPLICATION, 139, "Use a display mask"};
constexpr UTL::TextC P_PLANE_DEF_LIMIT{APPLICATION, 4, "Limit for plane points"};
constexpr UTL::TextC P_FACE_SCAN_LIMIT{APPLICATION, 5, "Limit for scanned points"};
constexpr UTL::TextC L_LOCAL_COORDS_FOR_NEW{APPLICATION, 130, "Local plane coordinates"};

// Tasks
constexpr UTL::TextC TT_SELECT_TASK{APPLICATION, 131, "Reference plane"};
constexpr UTL::TextC P_TASK{APPLICATION, 8, "Task"};
// The three tasks to choose from. Each has its explanation in the P_ text of the same name just
// below, so a change to one wording usually concerns the other.
constexpr UTL::TextC V_MEASURE_TO_PLANE{APPLICATION, 25, "Measure to plane"};
constexpr UTL::TextC V_SCAN_PLANE{APPLICATION, 26, "Scan plane"};
constexpr UTL::TextC V_SCAN_SURFACE{APPLICATION, 109, "Scan surface"};
constexpr UTL::TextC P_MEASURE_TO_PLANE{APPLICATION, 110, "Measure points and see how far each lies from a plane."};
constexpr UTL::TextC P_SCAN_PLANE{APPLICATION, 111, "Scan a grid of points on a plane."};
// The grid is one of directions because an arbitrary surface offers no plane on which points could
// be laid out evenly. Its spacings are therefore the Hz and V ones further down, not those along
// and up.
constexpr UTL::TextC P_SCAN_SURFACE{APPLICATION, 112, "Scan a grid of directions on any surface."};
constexpr UTL::TextC TT_MEAS_ON_PLANE_TASK{APPLICATION, 132, "Measure to plane"};
constexpr UTL::TextC TT_SCAN_ON_PLANE_TASK{APPLICATION, 126, "Scan on plane"};
constexpr UTL::TextC P_SELECT_TASK{APPLICATION, 127, "What next?"};
constexpr UTL::TextC L_MEAS_TO_PLANE{APPLICATION, 124, "Measure to the plane"};
constexpr UTL::TextC L_EDIT_PLANE{APPLICATION, 123, "Edit the plane"};
constexpr UTL::TextC L_END_MEAS_TO_PLANE{APPLICATION, 125, "End measuring to the plane"};
constexpr UTL::TextC L_SCAN_GRID_ON_PLANE{APPLICATION, 128, "Scan a grid on the plane"};
constexpr UTL::TextC L_END_SCAN_GRID_ON_PLANE{APPLICATION, 129, "End scanning on the plane"};

// The definition wizard
constexpr UTL::TextC TT_CREATE_OR_SELECT{APPLICATION, 113, "Define the plane"};
constexpr UTL::TextC P_CREATE_OR_SELECT{APPLICATION, 114, "How is the plane to be defined?"};
constexpr UTL::TextC L_CREATE_PLANE_MEAS_POINTS{APPLICATION, 115, "New plane from points measured now"};
constexpr UTL::TextC L_CREATE_PLANE_EXISTING_POINTS{APPLICATION, 116, "New plane from points of the job"};
constexpr UTL::TextC L_SELECT_PLANE{APPLICATION, 117, "A plane stored in the job"};
constexpr UTL::TextC TT_NEW_PLANE{APPLICATION, 14, "New plane"};
constexpr UTL::TextC P_PLANE_ID{APPLICATION, 9, "Plane ID"};
constexpr UTL::TextC P_NO_POINTS{APPLICATION, 10, "Points in use"};
constexpr UTL::TextC TT_SELECT_PLANE{APPLICATION, 121, "Select plane"};
constexpr UTL::TextC P_LAST_STORED_POINT{APPLICATION, 122, "Last point"};
// Concerns a plane that is already stored but can no longer be computed from its points.
// M_PLANE_NOT_CREATED below is for a new plane that never comes into being.
constexpr UTL::TextC M_SELECTED_PLANE_UNUSABLE{APPLICATION, 140,
                                               "The stored points of this plane no longer define it. Edit the plane."};
constexpr UTL::TextC M_PLANE_NOT_CREATED{
    APPLICATION, 141, "The plane cannot be created: one of its points is no longer in the job, or has no position."};
constexpr UTL::TextC TT_MEASURE_PLANE_POINTS{APPLICATION, 135, "Measure plane points"};
constexpr UTL::TextC K_DONE{APPLICATION, 24, "Done"};

// The points of a plane
constexpr UTL::TextC TT_GENERAL{APPLICATION, 15, "General"};
constexpr UTL::TextC TT_POINTS{APPLICATION, 16, "Points"};
constexpr UTL::TextC TT_PLOT{APPLICATION, 9875, "Plot"};
constexpr UTL::TextC TT_EDIT_PLANE{APPLICATION, 61, "Edit plane"};
// Three points that define a plane lie exactly in it, so this figure and the next tell something
// only from a fourth point on.
constexpr UTL::TextC P_STD_DEV{APPLICATION, 11, "Standard deviation"};
constexpr UTL::TextC P_DELTA_DIST_MAX{APPLICATION, 12, "Largest deviation"};
constexpr UTL::TextC P_POINT_ID{APPLICATION, 17, "Point ID"};
// %s takes the unit, which gives a heading such as "ΔDist [m]". The Δ is outside ASCII, so the
// file must be compiled in the encoding in which it is saved.
constexpr UTL::TextC P_DELTA_DIST_COLUMN{APPLICATION, 18, "ΔDist [%s]"};
constexpr UTL::TextC P_USE{APPLICATION, 19, "Use"};
constexpr UTL::TextC K_FROM_JOB{APPLICATION, 20, "From job"};
constexpr UTL::TextC K_SWITCH_USE{APPLICATION, 21, "Use"};
constexpr UTL::TextC K_MEASURE_POINTS{APPLICATION, 22, "Measure"};
constexpr UTL::TextC K_SET_ORIGIN{APPLICATION, 60, "Origin"};
constexpr UTL::TextC V_EXCLAMATION_MARK{APPLICATION, 62, "!"};
constexpr UTL::TextC V_ORIGIN_MARK{APPLICATION, 63, "Origin"};
// A promise to the user: while this is shown, storing a point must be enough to add it to the
// plane, without a further step.
constexpr UTL::TextC M_ADD_POINTS{APPLICATION, 95, "Each point that is measured and stored joins the plane."};

// Local coordinates and offset
constexpr UTL::TextC TT_ORIGIN_PAGE{APPLICATION, 118, "Local coordinates"};
constexpr UTL::TextC TT_ORIGIN{APPLICATION, 29, "Origin"};
constexpr UTL::TextC P_ORIGIN_POINT{APPLICATION, 138, "Origin point"};
constexpr UTL::TextC L_ENTER_LOCAL_COORDS{APPLICATION, 33, "Local coordinates of the origin point:"};
// Only X and Z can be entered for the origin, as in the plane settings, which have defaults for a
// local X and Z and none for a Y.
constexpr UTL::TextC P_ORIGIN_X{APPLICATION, 34, "Origin X"};
constexpr UTL::TextC P_ORIGIN_Z{APPLICATION, 35, "Origin Z"};
// A plane by itself has no front or back, so a point off the plane has to settle which side counts
// as positive.
constexpr UTL::TextC L_POSITIVE_SIDE{APPLICATION, 65, "A point on the positive side of the plane:"};
constexpr UTL::TextC P_POSITIVE_POINT{APPLICATION, 66, "Positive side"};
constexpr UTL::TextC TT_OFFSET_PAGE{APPLICATION, 119, "Offset of the plane"};
constexpr UTL::TextC TT_OFFSET{APPLICATION, 36, "Offset"};
constexpr UTL::TextC L_USE_OFFSET{APPLICATION, 120, "Offset the plane"};
constexpr UTL::TextC P_OFFSET_KIND{APPLICATION, 37, "Offset by"};
// The choice decides which entry applies: P_OFFSET_POINT goes with the point, P_OFFSET with the
// distance.
constexpr UTL::TextC V_OFFSET_BY_POINT{APPLICATION, 38, "Point"};
constexpr UTL::TextC V_OFFSET_BY_DISTANCE{APPLICATION, 39, "Distance"};
constexpr UTL::TextC P_OFFSET_POINT{APPLICATION, 41, "Offset point"};
constexpr UTL::TextC P_OFFSET{APPLICATION, 42, "Offset"};

// Measuring to the plane
constexpr UTL::TextC TT_SURVEY{APPLICATION, 71, "Measure to plane"};
constexpr UTL::TextC TT_REFERENCE{APPLICATION, 72, "Plane"};
constexpr UTL::TextC P_DELTA_DIST{APPLICATION, 75, "ΔDist"};
constexpr UTL::TextC P_DELTA_HEIGHT{APPLICATION, 76, "ΔHeight"};
constexpr UTL::TextC P_LOCAL_X{APPLICATION, 77, "Local X"};
constexpr UTL::TextC P_LOCAL_Y{APPLICATION, 78, "Local Y"};
constexpr UTL::TextC P_LOCAL_Z{APPLICATION, 79, "Local Z"};
// Whose coordinates the plane's page shows: a total station without a distance shows where its sight meets the plane.
constexpr UTL::TextC P_COORDINATES_OF{APPLICATION, 9895, "Coordinates"};
constexpr UTL::TextC V_OF_SIGHT{APPLICATION, 9896, "Sight on the plane"};
constexpr UTL::TextC V_OF_MEASURED{APPLICATION, 9897, "Point measured"};
constexpr UTL::TextC K_OFFSET_TO_POINT{APPLICATION, 69, "Job point"};
constexpr UTL::TextC K_PLANE{APPLICATION, 70, "Plane"};

// The offset of a job point
constexpr UTL::TextC TT_CALC_OFFSET{APPLICATION, 73, "Job point to plane"};
constexpr UTL::TextC TT_RESULT{APPLICATION, 74, "Result"};
constexpr UTL::TextC I_SELECT_POINT{APPLICATION, 82, "The point chosen on the result page."};
// The comparison gives a distance from the plane and a height difference, for which a position or
// a height alone is not enough in general.
constexpr UTL::TextC M_NO_POSITION_TO_COMPARE{APPLICATION, 83,
                                              "The point has no position and height, and cannot be compared."};
constexpr UTL::TextC M_COMPARE_POINT_STORED{APPLICATION, 96, "Compare point stored."};

// Planes of the job
constexpr UTL::TextC TT_PLANES{APPLICATION, 13, "Planes"};
constexpr UTL::TextC M_ASK_DELETE_PLANE{APPLICATION, 49, "Delete the plane"};
constexpr UTL::TextC P_NO_POINTS_COLUMN{APPLICATION, 57, "Points"};

// Scanning a plane
constexpr UTL::TextC TT_SCAN_AREA{APPLICATION, 9833, "Scan area"};
constexpr UTL::TextC P_POINT_TO_FIRST_CORNER{APPLICATION, 84, "Aim at a corner of the area, then OK."};
constexpr UTL::TextC P_POINT_TO_OPPOSITE_CORNER{APPLICATION, 85, "Aim at the opposite corner, then OK."};
// One text with a number serves every corner, because a polygon has no fixed count of them; the
// two corners of a rectangle have their own texts above. %d needs an integer, not a formatted
// string.
constexpr UTL::TextC P_POINT_TO_POLYGON_CORNER{APPLICATION, 9874, "Aim at corner %d of the area, then OK."};
constexpr UTL::TextC P_AREA_METHOD{APPLICATION, 9828, "Area"};
constexpr UTL::TextC V_AREA_RECTANGLE{APPLICATION, 9829, "Rectangle"};
// A diagonal alone fits many rectangles, so the directions of the sides cannot come from these two
// corners and must be known beforehand.
constexpr UTL::TextC P_AREA_RECTANGLE{APPLICATION, 9830, "Two opposite corners."};
constexpr UTL::TextC V_AREA_POLYGON{APPLICATION, 9831, "Polygon"};
// The order matters because neighbours in it are joined by an edge: (0,0), (1,0), (1,1), (0,1) is
// a square, but with the last two swapped two edges cross. The count is open, so the user needs a
// key to end the input.
constexpr UTL::TextC P_AREA_POLYGON{APPLICATION, 9832, "Three corners or more, in their order; Done ends them."};
// Applies when the sight runs parallel to the plane or points away from it, so that there is no
// corner to record.
constexpr UTL::TextC M_CORNER_MISSES_PLANE{APPLICATION, 97, "The line of sight does not meet the plane there."};
// The limit is part of the wording, so it must be changed here too if the code's limit changes. It
// is meant along the diagonal: 8 km by 6 km gives exactly 10 km and is allowed, 8 km by 7 km gives
// about 10.6 km and is not.
constexpr UTL::TextC M_SCAN_AREA_TOO_LARGE{APPLICATION, 106,
                                           "The area is too large: it may be at most 10 km from corner to corner."};
constexpr UTL::TextC M_INSTRUMENT_NOT_READY{APPLICATION, 98, "The instrument reports no direction yet."};
constexpr UTL::TextC TT_GRID_SPACING{APPLICATION, 86, "Grid of the scan"};
constexpr UTL::TextC P_DEFINE_GRID_SPACING{APPLICATION, 87, "The spacing of the points on the plane:"};
constexpr UTL::TextC P_SPACING_ALONG{APPLICATION, 88, "Spacing along"};
constexpr UTL::TextC P_SPACING_UP{APPLICATION, 89, "Spacing up"};
constexpr UTL::TextC P_SPACING_ACROSS{APPLICATION, 9843, "Spacing across"};
constexpr UTL::TextC P_SCAN_AREA{APPLICATION, 90, "Area"};
constexpr UTL::TextC P_SPACING_BY{APPLICATION, 9840, "Spacing by"};
constexpr UTL::TextC V_BY_ANGLE{APPLICATION, 9845, "Angle"};
// A distance between points fixes a step of direction only together with P_RANGE: 0.1 m at 50 m is
// about 0.002 rad, and at 100 m half of that.
constexpr UTL::TextC V_BY_DISTANCE{APPLICATION, 9846, "Distance at a range"};
constexpr UTL::TextC P_RANGE{APPLICATION, 9842, "Range"};
constexpr UTL::TextC P_SPACING_HZ{APPLICATION, 9847, "Spacing Hz"};
constexpr UTL::TextC P_SPACING_V{APPLICATION, 9848, "Spacing V"};
constexpr UTL::TextC TT_SURFACE_SCAN{APPLICATION, 9890, "Scan surface"};
constexpr UTL::TextC P_EST_POINTS{APPLICATION, 9849, "Points"};
constexpr UTL::TextC P_SCAN_BORDER{APPLICATION, 9850, "Scan the border and corners too"};
// With such a spacing not even one full step fits into the area, as with 5 m between points on a
// width of 3 m.
constexpr UTL::TextC M_SPACING_ABOVE_EXTENT{APPLICATION, 9869, "A spacing is larger than the area."};
// A question and not a refusal, so the scan must be able to go on after a yes. The number is fixed
// in the wording: by it, 200 by 100 points pass without the question and 201 by 100 do not.
constexpr UTL::TextC M_ASK_POINT_LIMIT{APPLICATION, 9870, "The scan has more than 20000 points. Scan them all?"};
constexpr UTL::TextC TT_POINT_IDS{APPLICATION, 9853, "Point IDs of the scan"};
constexpr UTL::TextC P_START_POINT_ID{APPLICATION, 9854, "First point ID"};
constexpr UTL::TextC P_POINT_ID_INCREMENT{APPLICATION, 9855, "Increment"};
// To tell this before the scan starts, the number of points must be known, so the grid has to be
// set before the IDs are checked.
constexpr UTL::TextC M_TOO_FEW_IDS{APPLICATION, 9868,
                                   "The point IDs run out before the scan ends. Choose another first ID."};
constexpr UTL::TextC TT_MEAS_MODE{APPLICATION, 9891, "Measuring mode of the scan"};
constexpr UTL::TextC P_SELECT_MEAS_MODE{APPLICATION, 9856, "How the instrument measures each point:"};
constexpr UTL::TextC L_MEAS_MODE_STANDARD{APPLICATION, 9857, "Standard: one distance, at rest"};
constexpr UTL::TextC L_MEAS_MODE_FAST{APPLICATION, 9858, "Fast: distances while it turns"};
constexpr UTL::TextC TT_SCAN{APPLICATION, 9861, "Scan on plane"};
constexpr UTL::TextC TT_SCANNING{APPLICATION, 9859, "Scanning"};
constexpr UTL::TextC P_SCAN_STATE{APPLICATION, 9862, "Scan"};
constexpr UTL::TextC P_SCANNED{APPLICATION, 9863, "Scanned"};
constexpr UTL::TextC P_SKIPPED{APPLICATION, 9864, "Skipped"};
constexpr UTL::TextC P_POINTS_LEFT{APPLICATION, 9876, "Points left"};
constexpr UTL::TextC P_TIME_LEFT{APPLICATION, 9877, "Time left"};
constexpr UTL::TextC P_COMPLETED{APPLICATION, 9894, "Completed"};
constexpr UTL::TextC P_NEXT_POINT_ID{APPLICATION, 6026, "Next point ID"};
// Four values to stand beside the caption P_SCAN_STATE, hence the lower case. The M_ sentences
// below announce three of these states; running has none.
constexpr UTL::TextC V_RUNNING{APPLICATION, 9879, "running"};
constexpr UTL::TextC V_PAUSED{APPLICATION, 9880, "paused"};
constexpr UTL::TextC V_FINISHED{APPLICATION, 9881, "finished"};
constexpr UTL::TextC V_STOPPED{APPLICATION, 9882, "stopped"};
constexpr UTL::TextC M_SCAN_STOPPED{APPLICATION, 9865, "The scan is stopped."};
constexpr UTL::TextC M_SCAN_FINISHED{APPLICATION, 9867, "The scan is finished."};
constexpr UTL::TextC M_SCAN_PAUSED{APPLICATION, 9878, "The scan is paused."};
// The wording commits the scan to two things: it pauses instead of stopping, and after resuming it
// repeats the interrupted point instead of going on to the next.
constexpr UTL::TextC M_SCAN_INSTRUMENT_OFF{APPLICATION, 9893,
                                           "The instrument is switched off. The scan is paused: switch it on, then "
                                           "resume, and the point is measured again."};
constexpr UTL::TextC K_STOP{APPLICATION, 9883, "Stop"};
constexpr UTL::TextC K_PAUSE{APPLICATION, 9860, "Pause"};
constexpr UTL::TextC K_RESUME{APPLICATION, 9866, "Resume"};
constexpr UTL::TextC K_CLOSE{APPLICATION, 9884, "Close"};
// The side has to be named because left and right change places when the plane is seen from
// behind.
constexpr UTL::TextC I_PLANE_VIEW{APPLICATION, 9892, "View onto the plane, from its positive side"};

/// Numbers of the other messages and of the help sections.
enum HelpNumberT {
    // Message numbers are spread over two enums, so look in both before adding one. Both are
    // unscoped and put their names straight into REP, where a name cannot occur twice. The types
    // still differ: a parameter of type MessageNumberT does not accept these values without a
    // cast.
    MSG_SelectedPlaneUnusable = 9999,
    MSG_NoPositionToCompare = 6330,
    MSG_PlaneNotCreated = 6332,
    MSG_TooFewIds = 6317,
    MSG_SpacingAboveExtent = 6318,
    MSG_CornerMissesPlane = 6322,
    MSG_ScanAreaTooLarge = 6323,
    MSG_PointLimit = 6324,
    MSG_InstrumentNotReady = 6325,
    MSG_InstrumentOff = 701,
    MSG_DeletePlane = 6331,
    // From here on the values are help sections, not messages. They share one type with the MSG_
    // values above, so the compiler cannot notice when one is passed in place of the other.
    HLP_Tasks = 356,
    HLP_Settings = 363,
    HLP_PlaneId = 357,
    HLP_SelectPlane = 358,
    HLP_Origin = 359,
    HLP_Offset = 360,
    HLP_Planes = 362,
    HLP_Survey = 364,
    HLP_Points = 592,
    HLP_Plot = 593,
    HLP_CalcOffset = 365,
    HLP_ScanArea = 597,
    HLP_ScanGrid = 366,
    HLP_ScanIds = 598,
    HLP_Scanning = 367,
};

} // namespace REP
