/*
 * Pairs the alignment editor's English wordings with an application number and a text number, and
 * names the message and help numbers that go with its dialogs. The texts are compile-time
 * constants and the numbers plain enums, so nothing runs here and no state is kept. A wording with
 * %s is only a pattern: the code that shows it must supply as many values, in the order in which
 * the sentence reads them. Message numbers live in enums apart from the texts, and nothing here
 * ties the two together except their names. The inverse between two points has a namespace and an
 * application number of its own.
 */
#pragma once

#include "GUI_Texts.hpp"
#include "KVE_ConfigModel.hpp"

// The messages of the design files.
namespace KVE {

// A constexpr object at namespace scope has internal linkage, so every source file that includes
// this header gets its own copy. Compare texts by content or number, not by address. UTL::TextC
// must stay a type that can be built at compile time, or none of these lines compiles.
constexpr UTL::TextC M_EMPTY_LINE{APPLICATION, 8, "The design file holds a straight without its start or end point."};
constexpr UTL::TextC M_CURVE_ROT{APPLICATION, 9,
                                 "An arc of the design file turns neither clockwise nor counter-clockwise."};
// Centre, radius and end points over-determine an arc: both ends must lie one radius from the
// centre. With a radius of 100, a start 100 from the centre and an end 120 from it contradict each
// other.
constexpr UTL::TextC M_INVALID_CURVE{APPLICATION, 10,
                                     "An arc of the design has no consistent centre, radius and end points."};
constexpr UTL::TextC M_SPIRAL_ROT{APPLICATION, 11,
                                  "A transition of the design file turns neither clockwise nor counter-clockwise."};
constexpr UTL::TextC M_SPIRAL_TYPE{
    APPLICATION, 12, "A transition of the design file is neither a clothoid nor a cubic parabola nor a Bloss curve."};
constexpr UTL::TextC M_INVALID_SPIRAL{APPLICATION, 13,
                                      "A transition of the design does not fit between its end points."};
// An empty polyline is told apart from M_UNSUPPORTED_ELEMENT, which refuses a polyline as a kind
// of element, whatever it holds.
constexpr UTL::TextC M_EMPTY_IRREGULAR_LINE{APPLICATION, 14, "The design file holds an empty polyline."};
constexpr UTL::TextC M_INVALID_PARABOLA{APPLICATION, 28, "A vertical parabola of the design is incomplete."};
constexpr UTL::TextC M_INVALID_UNSYM_PARABOLA{APPLICATION, 406,
                                              "An unsymmetrical vertical parabola of the design is incomplete."};
constexpr UTL::TextC M_ADJUSTMENT_FAILED{APPLICATION, 46, "The next element cannot be adjusted to this one."};
constexpr UTL::TextC M_UNSUPPORTED_ELEMENT{APPLICATION, 159,
                                           "The design file holds a polyline, which the editor cannot take."};
// The placeholder stands on a line of its own after the general sentence, so the detail passed in
// should read as a complete statement.
constexpr UTL::TextC M_READ_FAILED{APPLICATION, 133, "The design file cannot be read.\n%s"};
// The second sentence is a promise to the user. It holds only where the writer leaves the earlier
// file untouched until the new one is complete.
constexpr UTL::TextC M_NOT_WRITTEN{APPLICATION, 134, "The design file %s cannot be written. It is kept as it was."};
// The limit counts different cross sections that share one name, not the cross sections of the
// file. The 99 is part of the wording, so a changed limit needs this sentence changed too.
constexpr UTL::TextC M_TOO_MANY_NAMES{APPLICATION, 135,
                                      "The design file holds more than 99 different cross sections of one name."};
// Why a file is refused whose numbers are not numbers: read as 0 or cut short, they would put the design elsewhere.
constexpr UTL::TextC M_BAD_START_STATION{APPLICATION, 440,
                                         "The alignment %s starts at a chainage that is not a number: %s"};
// Takes the alignment alone, unlike the texts around it: one of the two numbers is absent, so
// there may be nothing to quote.
constexpr UTL::TextC M_BAD_EQUATION{APPLICATION, 441,
                                    "A chainage equation of the alignment %s lacks a number for its internal or its "
                                    "ahead chainage."};
constexpr UTL::TextC M_BAD_SECTION_STATION{APPLICATION, 442,
                                           "The cross section %s stands at a chainage that is not a number: %s"};
constexpr UTL::TextC M_BAD_REFERENCE_HEIGHT{APPLICATION, 443,
                                            "The cross section %s has a reference height that is not a number: %s"};
// Names the surface but not the cross section it belongs to. The second value is the entry that
// could not be read as a number.
constexpr UTL::TextC M_BAD_POINT_LIST{APPLICATION, 444,
                                      "The surface %s of a cross section holds a value that is not a number: %s"};
// Here the coordinate is a proper number but too large for a job. Three values are expected in
// this order: the alignment, the permitted range, and the point or coordinate beyond it.
constexpr UTL::TextC M_BEYOND_JOB_RANGE{APPLICATION, 451,
                                        "The alignment %s has a point beyond a job's range of %s from the origin: %s"};

// The values are written out and do not follow the order of the lines, so entries can be moved
// freely but a new one needs an explicit number. 6181, 6183 and 6185, which are skipped here,
// belong to ModelMessageE. The enum is unscoped, so its names land directly in KVE and must not
// recur in another enum of that namespace.
enum ReadMessageE {
    MSG_EmptyLine = 6171,
    MSG_CurveRot = 6172,
    MSG_InvalidCurve = 6173,
    MSG_SpiralRot = 6174,
    MSG_SpiralType = 6175,
    MSG_InvalidSpiral = 6176,
    MSG_EmptyIrregularLine = 6177,
    MSG_InvalidParabola = 6178,
    MSG_AdjustmentFailed = 6179,
    MSG_ReadFailed = 6180,
    MSG_UnsupportedElement = 6182,
    MSG_InvalidUnsymParabola = 6187,
    MSG_NotWritten = 6184,
};

} // namespace KVE

// The editor model's questions and messages.
namespace KVE {

// Two wordings exist because the order of the coordinates is a matter of setting, while there is
// one message number, MSG_ConfirmEnd. Swap the arguments along with the wording: north goes first
// here and east first in the next text, and a mix-up would show plausible but exchanged
// coordinates.
constexpr UTL::TextC M_CONFIRM_END_NE{APPLICATION, 92, "The element ends at\nNorth %s\nEast %s\nTake it?"};
constexpr UTL::TextC M_CONFIRM_END_EN{APPLICATION, 184, "The element ends at\nEast %s\nNorth %s\nTake it?"};
constexpr UTL::TextC M_CONFIRM_END_HEIGHT{APPLICATION, 96, "The element ends at height %s.\nTake it?"};
constexpr UTL::TextC M_DISCARD{APPLICATION, 95, "Discard the changes?"};
// The backup is the source and the existing design file is what gets replaced, so a yes gives up
// the present content of the design.
constexpr UTL::TextC M_OVERWRITE_DESIGN{APPLICATION, 137,
                                        "A design file of that name exists.\nReplace it by its backup copy?"};
// Of two overlapping equations the earlier one stays and the later one goes. The text reports
// something already done and leaves no choice.
constexpr UTL::TextC M_EQUATIONS_REMOVED{APPLICATION, 192,
                                         "Chainage equations that overlapped earlier ones have been removed."};
constexpr UTL::TextC M_NO_JOB_NAME{APPLICATION, 178, "Enter the name of the job."};
// Without a horizontal alignment there is nothing to place a job on, so this is a refusal. A
// missing vertical alignment only leads to the question in M_NO_VERTICAL.
constexpr UTL::TextC M_NO_ELEMENTS{APPLICATION, 138, "The horizontal alignment has no elements. %s is not created."};
// Expects the name of what is not created, whereas the vertical counterpart below names the road
// job itself and takes no value.
constexpr UTL::TextC M_GAP_QUESTION{APPLICATION, 154,
                                    "The horizontal alignment has a gap. %s is not created.\nEdit the alignment?"};
constexpr UTL::TextC M_VERTICAL_GAP_QUESTION{APPLICATION, 155,
                                             "The vertical alignment has a gap. The road job is not created.\nEdit "
                                             "the alignment?"};
// A kink is a jump in direction between elements that may well meet in position; a gap is a jump
// in position. The two are reported apart, because an alignment can have either without the other.
constexpr UTL::TextC M_KINK{APPLICATION, 156, "Consecutive horizontal elements are not tangent."};
constexpr UTL::TextC M_VERTICAL_KINK{APPLICATION, 157, "Consecutive vertical elements are not tangent."};
constexpr UTL::TextC K_EDIT{UTL::TextC::PLATFORM, 5540, "Edit"};
constexpr UTL::TextC K_IGNORE{APPLICATION, 152, "Ignore"};
constexpr UTL::TextC M_NO_VERTICAL{APPLICATION, 139,
                                   "The vertical alignment has no elements.\nCreate the road job without it?"};
// The number of assigned templates decides between this text and the next. With none this one
// fits, with one M_ONE_TEMPLATE does, and from two on neither applies, because a cross section can
// then be carried from one chainage to the next.
constexpr UTL::TextC M_NO_TEMPLATES{APPLICATION, 293,
                                    "No template is assigned.\nCreate the road job without cross sections?"};
constexpr UTL::TextC M_ONE_TEMPLATE{APPLICATION, 294,
                                    "Only one template is assigned: a road job needs templates at two chainages or "
                                    "more. Assign another in Templates along the alignment.\nCreate the road job now, "
                                    "without cross sections?"};
// The comparison is between neighbours along the alignment. Templates with 5, 5 and 7 vertices
// differ once, between the second and the third.
constexpr UTL::TextC M_TEMPLATES_DIFFER{APPLICATION, 275,
                                        "Neighbouring templates along the alignment have different layers or "
                                        "vertices."};
constexpr UTL::TextC M_TEMPLATE_RANGE{APPLICATION, 276, "A template is assigned outside the alignment."};
constexpr UTL::TextC K_ABORT{UTL::TextC::PLATFORM, 5528, "Cancel"};
constexpr UTL::TextC M_CONVERSION_FAILED{APPLICATION, 134, "The job %s cannot be created from the design."};
// The words "of this kind" matter: a job of the same name but another kind is not what this text
// reports.
constexpr UTL::TextC M_JOB_EXISTS{APPLICATION, 407, "A job %s of this kind exists on this device."};
constexpr UTL::TextC M_UNKNOWN_POINT{APPLICATION, 5508, "The point has no position that can be used."};
// Tells the user that the height field keeps its former value, so the code that takes over a point
// must not write a height of 0 in this case.
constexpr UTL::TextC M_POINT_WITHOUT_HEIGHT{APPLICATION, 5511,
                                            "The point %s has no height. The height is left as it was."};
constexpr UTL::TextC M_BACKUP_FAILED{APPLICATION, 185, "The backup copy of %s cannot be made."};

// MSG_Gap goes by its name with M_GAP_QUESTION, asked when a job is to be created; the gap found
// in the element list is MSG_ElementGap in ListMessageE. MSG_UnknownPoint has the same value as
// the text number of M_UNKNOWN_POINT, which the 61xx values do not do.
enum ModelMessageE {
    MSG_ConfirmEnd = 6141,
    MSG_Discard = 6143,
    MSG_ConfirmHeight = 6144,
    MSG_OverwriteDesign = 6145,
    MSG_EquationsRemoved = 6115,
    MSG_NoJobName = 6112,
    MSG_NoElements = 6102,
    MSG_Gap = 6107,
    MSG_VerticalGap = 6108,
    MSG_Kink = 6109,
    MSG_VerticalKink = 6110,
    MSG_NoVertical = 6146,
    MSG_NoTemplates = 6152,
    MSG_OneTemplate = 6153,
    MSG_TemplatesDiffer = 6123,
    MSG_TemplateRange = 6124,
    MSG_ConversionFailed = 6181,
    MSG_JobExists = 6183,
    MSG_UnknownPoint = 5508,
    MSG_PointWithoutHeight = 6194,
    MSG_BackupFailed = 6185,
};

} // namespace KVE

// The lists of design files and of elements.
namespace KVE {

constexpr UTL::TextC C_NAME{APPLICATION, 83, "Name"};
constexpr UTL::TextC C_DATE{APPLICATION, 122, "Date"};
constexpr UTL::TextC C_TIME{APPLICATION, 123, "Time"};
constexpr UTL::TextC C_SIZE{APPLICATION, 124, "Size"};
constexpr UTL::TextC C_CHAINAGE{APPLICATION, 16, "Chainage"};
constexpr UTL::TextC C_ELEMENT{APPLICATION, 17, "Element"};
constexpr UTL::TextC V_START{APPLICATION, 18, "Start"};
constexpr UTL::TextC V_STRAIGHT{APPLICATION, 19, "Straight"};
constexpr UTL::TextC V_ARC{APPLICATION, 20, "Arc"};
// A partial transition runs between two finite radii, say from 500 to 200, while a full one has a
// straight, that is an infinite radius, at one end.
constexpr UTL::TextC V_PARTIAL_CLOTHOID{APPLICATION, 22, "Partial clothoid"};
constexpr UTL::TextC V_PARABOLA{APPLICATION, 25, "Parabola"};
constexpr UTL::TextC V_END{APPLICATION, 27, "End"};
constexpr UTL::TextC V_CLOTHOID{APPLICATION, 148, "Clothoid"};
constexpr UTL::TextC V_BLOSS{APPLICATION, 316, "Bloss curve"};
constexpr UTL::TextC V_PARTIAL_BLOSS{APPLICATION, 317, "Partial Bloss curve"};
// The cubic parabola is a transition of the horizontal alignment, not to be confused with
// V_PARABOLA, the rounding of a vertical alignment.
constexpr UTL::TextC V_CUBIC{APPLICATION, 340, "Cubic parabola"};
constexpr UTL::TextC V_PARTIAL_CUBIC{APPLICATION, 341, "Partial cubic parabola"};

} // namespace KVE

// The chainage lines.
namespace KVE {

// Take an equation with back 1000 and ahead 1200: the count jumps over the stations between, so
// 1100 exists nowhere on the alignment.
constexpr UTL::TextC M_CHAINAGE_REFUSED{APPLICATION, 150,
                                        "No chainage of the alignment has that station: it lies before the start or "
                                        "where an equation skips it."};
// The opposite jump repeats stations. With back 1200 and ahead 1000, station 1100 occurs once
// before the equation and once after it, and only the user can tell which is meant.
constexpr UTL::TextC M_CHAINAGE_AMBIGUOUS{APPLICATION, 194,
                                          "Station %s lies in more than one zone of the chainage equations. Choose "
                                          "the zone."};

// What the element editors say of an end chainage typed too close to the start, and of an element too short to keep.
constexpr UTL::TextC M_END_TOO_CLOSE{APPLICATION, 446,
                                     "The end chainage must lie at least %s beyond the start of the element."};
// The first value is the length the element would get, the second the shortest length a file
// keeps. Exchanged, the sentence would still read well and be wrong.
constexpr UTL::TextC M_TOO_SHORT{APPLICATION, 447,
                                 "The element would be %s long. A design file keeps no element shorter than %s."};

// A parameter A typed that gives no clothoid.
constexpr UTL::TextC M_PARAMETER_ZERO{APPLICATION, 448, "Parameter A must be greater than 0."};
// For a clothoid A² = R · L, so the radius follows from the two typed values: A = 100 and a length
// of 50 give 100² / 50 = 200. The four values are A, length, resulting radius and smallest
// permitted radius.
constexpr UTL::TextC M_PARAMETER_RADIUS{APPLICATION, 449,
                                        "Parameter A %s and length %s give a radius of %s. The radius must be at least "
                                        "%s."};
// The length of a clothoid between two radii grows with the difference of their curvatures, 1/R.
// Equal radii make that difference 0, which leaves an arc and no transition.
constexpr UTL::TextC M_EQUAL_RADII{APPLICATION, 450,
                                   "The start and end radius are equal: a transition between two radii needs two "
                                   "different radii."};

// Only three texts of this group have a number here. The 61xx values are distinct across the
// message enums of KVE, so check them all before adding one.
enum ChainageMessageE { MSG_ChainageRefused = 6104, MSG_ChainageAmbiguous = 6116, MSG_TooShort = 6193 };

} // namespace KVE

// The element lists.
namespace KVE {

constexpr UTL::TextC T_HORIZONTAL{APPLICATION, 15, "Horizontal alignment"};
constexpr UTL::TextC T_VERTICAL{APPLICATION, 26, "Vertical alignment"};
constexpr UTL::TextC T_ELEMENTS{APPLICATION, 24, "Elements"};
constexpr UTL::TextC T_MAP{UTL::TextC::PLATFORM, 5046, "Map"};
constexpr UTL::TextC T_PROFILE{APPLICATION, 235, "Profile"};
constexpr UTL::TextC K_CONT{UTL::TextC::PLATFORM, 5459, "Continue"};
constexpr UTL::TextC K_INSERT{UTL::TextC::PLATFORM, 5107, "Insert"};
// Reads the same as K_EDIT but carries another platform number. Both live in KVE, hence the longer
// name.
constexpr UTL::TextC K_EDIT_ELEMENT{UTL::TextC::PLATFORM, 5539, "Edit"};
constexpr UTL::TextC K_DELETE{UTL::TextC::PLATFORM, 5648, "Delete"};
constexpr UTL::TextC K_CHECK{APPLICATION, 23, "Check"};
constexpr UTL::TextC K_ADJUST{UTL::TextC::PLATFORM, 5728, "Adjust"};
constexpr UTL::TextC K_KEEP{APPLICATION, 94, "Keep"};
// With the two texts that follow, this settles what the end rows of the list allow. The end can be
// neither deleted, edited nor followed by an insertion; for the start only deletion is ruled out.
constexpr UTL::TextC M_NOT_ON_ENDS{APPLICATION, 183, "The start and the end cannot be deleted."};
constexpr UTL::TextC M_NO_EDIT_END{APPLICATION, 45, "The end cannot be edited."};
constexpr UTL::TextC M_NO_INSERT_END{APPLICATION, 47, "Nothing can be inserted after the end."};
constexpr UTL::TextC M_DELETE_ELEMENT{APPLICATION, 268, "Delete the %s at %s?"};
// An element starts where the one before it ends, so a changed end opens a gap or a kink unless
// the next element follows. K_ADJUST and K_KEEP are worded as the two answers.
constexpr UTL::TextC M_CONTINUITY{APPLICATION, 93,
                                  "The end of the element has changed.\nAdjust the next element to it, or keep the "
                                  "next element as it is?"};
// A transition has a wording of its own that offers only the adjustment and does not mention
// keeping the element.
constexpr UTL::TextC M_CONTINUITY_TRANSITION{APPLICATION, 352,
                                             "The end of the element has changed, and the next element is a "
                                             "transition.\nAdjust it?"};
// The size of the gap comes first and the place second. M_BREAK has the same order, with an angle
// in place of the distance.
constexpr UTL::TextC M_GAP{APPLICATION, 153, "There is a gap of %s before the element at %s."};
constexpr UTL::TextC M_BREAK{APPLICATION, 315, "The direction changes by %s before the element at %s."};
constexpr UTL::TextC K_NEXT{APPLICATION, 152, "Next"};
// Claims both properties at once, so it is true only after positions and directions have both been
// checked.
constexpr UTL::TextC M_CHECK_PASSED{APPLICATION, 158, "The alignment has no gaps and no kinks."};

enum ListMessageE {
    MSG_ElementGap = 6105,
    MSG_Continuity = 6142,
    MSG_DeleteElement = 6148,
    MSG_ContinuityTransition = 6156,
    MSG_Break = 6127,
    MSG_CheckPassed = 6162,
};

// Help numbers are distinct across the help enums of both namespaces in this header, from 382 to
// 408. A new page needs a number that none of them uses.
enum HelpE { HLP_HorizontalList = 390, HLP_VerticalList = 394 };

} // namespace KVE

// The shell: tasks, menu and design files.
namespace KVE {

constexpr UTL::TextC T_TASKS{APPLICATION, 324, "Alignment editor"};
constexpr UTL::TextC P_TASK{APPLICATION, 328, "What do you want to do?"};
constexpr UTL::TextC V_TASK_NEW{APPLICATION, 325, "Create a new design"};
constexpr UTL::TextC V_TASK_EXISTING{APPLICATION, 326, "Edit an existing design"};
constexpr UTL::TextC V_TASK_IMPORT{APPLICATION, 327, "Create a design from a reference line"};
// The order has a consequence: the design file exists before a reference line is chosen. Whoever
// then takes no line is left with an empty design, which is what M_NOTHING_IMPORTED says.
constexpr UTL::TextC M_TASK_IMPORT{APPLICATION, 330,
                                   "Name the new design file first; then choose the reference line to take into it."};
constexpr UTL::TextC T_MENU{APPLICATION, 4, "Design"};
constexpr UTL::TextC L_HORIZONTAL{APPLICATION, 5, "Horizontal alignment"};
constexpr UTL::TextC L_VERTICAL{APPLICATION, 6, "Vertical alignment"};
constexpr UTL::TextC L_TEMPLATES{APPLICATION, 265, "Templates"};
constexpr UTL::TextC L_ASSIGNMENTS{APPLICATION, 228, "Templates along the alignment"};
constexpr UTL::TextC L_EQUATIONS{APPLICATION, 7, "Chainage equations"};
constexpr UTL::TextC L_CONVERSION{APPLICATION, 210, "Create road job"};
constexpr UTL::TextC T_NEW_DESIGN{APPLICATION, 141, "New design file"};
constexpr UTL::TextC T_EDIT_DESIGN{APPLICATION, 142, "Design file"};
constexpr UTL::TextC P_DESCRIPTION{APPLICATION, 84, "Description"};
constexpr UTL::TextC P_TITLE{APPLICATION, 85, "Title"};
constexpr UTL::TextC P_DEVICE{APPLICATION, 86, "Device"};
constexpr UTL::TextC P_DESIGN_KIND{APPLICATION, 329, "Kind of design"};
constexpr UTL::TextC V_KIND_ROAD{APPLICATION, 213, "Road"};
constexpr UTL::TextC V_KIND_BLOSS{APPLICATION, 215, "Rail, with Bloss curves"};
constexpr UTL::TextC P_DESIGN_FILE{APPLICATION, 81, "Design file"};
constexpr UTL::TextC T_SELECT_DESIGN{APPLICATION, 331, "Open design"};
constexpr UTL::TextC T_DESIGN_FILES{APPLICATION, 135, "Design files on %s"};
constexpr UTL::TextC T_BACKUPS{APPLICATION, 160, "Backup copies"};
constexpr UTL::TextC K_NEW{UTL::TextC::PLATFORM, 5538, "New"};
constexpr UTL::TextC K_BACKUPS{APPLICATION, 195, "Backups"};
constexpr UTL::TextC K_QUIT{UTL::TextC::PLATFORM, 5460, "Quit"};
constexpr UTL::TextC M_NO_FILE{APPLICATION, 182, "Choose a design file."};
constexpr UTL::TextC M_NO_DELETE_BACKUP{APPLICATION, 136, "The backup copy %s is not deleted."};
constexpr UTL::TextC M_NOT_DELETED{APPLICATION, 187, "%s cannot be deleted."};
// Editing would change the very copy meant for recovery, so the user is sent to restore it first;
// M_OVERWRITE_DESIGN asks about the design file that stands in the way.
constexpr UTL::TextC M_NO_EDIT_BACKUP{APPLICATION, 45, "A backup copy cannot be edited: restore it first."};
// The content of the file outweighs the chosen kind: Bloss curves belong to V_KIND_BLOSS, so the
// design is treated as rail whatever was selected.
constexpr UTL::TextC M_BLOSS_KIND{APPLICATION, 309, "The design holds Bloss curves: it is taken as a rail design."};
constexpr UTL::TextC M_IMPORTED{APPLICATION, 306, "%s has been taken into the design."};
constexpr UTL::TextC M_NOTHING_IMPORTED{APPLICATION, 412, "No reference line has been taken: %s is an empty design."};
constexpr UTL::TextC T_LINE_FROM_JOB{APPLICATION, 413, "Reference line"};
constexpr UTL::TextC P_LINE_JOB{APPLICATION, 414, "From the job"};
// The suffix tells a measurement job from a data job in the list, where both could appear under
// one name.
constexpr UTL::TextC V_MEAS_JOB{APPLICATION, 415, "%s (measurement job)"};
constexpr UTL::TextC V_DATA_JOB{APPLICATION, 416, "%s (data job)"};
constexpr UTL::TextC M_NOT_IMPORTED{APPLICATION, 307, "%s could not be taken into the design."};
// A point of intersection is where the tangents of a curve meet, with the radius and transitions
// given beside it. A Bloss curve between two radii does not fit that pattern, so such an alignment
// stays with the element list.
constexpr UTL::TextC M_PI_BLOSS{APPLICATION, 363,
                                "The alignment holds Bloss curves between two radii, which points of intersection "
                                "cannot describe."};
constexpr UTL::TextC M_PVI_KIND{APPLICATION, 362,
                                "The profile holds elements that points of intersection cannot describe."};
constexpr UTL::TextC P_DESIGN_NAME{APPLICATION, 83, "Name"};
constexpr UTL::TextC P_ALIGNMENTS{APPLICATION, 87, "Alignments"};

// MSG_ArcRefused and MSG_BlossMisfit are numbered here although the wordings about arcs and Bloss
// curves stand with the element editors further down.
enum ShellMessageE {
    MSG_NoDeleteBackup = 6101,
    MSG_ImportTask = 6167,
    MSG_BlossKind = 6166,
    MSG_Imported = 6165,
    MSG_NotImported = 6186,
    MSG_NothingImported = 6190,
    MSG_ArcRefused = 6191,
    MSG_BlossMisfit = 6197,
    MSG_PVIKind = 6131,
    MSG_PIBloss = 6132,
    MSG_NotDeleted = 6188,
};

enum ShellHelpE {
    HLP_NewDesign = 383,
    HLP_Tasks = 382,
    HLP_SelectDesign = 384,
    HLP_DesignFiles = 385,
    HLP_Menu = 387,
    HLP_Quality = 388,
    HLP_Advanced = 389,
    HLP_Conversion = 406,
};

} // namespace KVE

// The element editors.
namespace KVE {

constexpr UTL::TextC T_INPUT{APPLICATION, 49, "Input"};
constexpr UTL::TextC T_DETAILS{APPLICATION, 50, "Details"};
constexpr UTL::TextC P_START_CHAINAGE{APPLICATION, 39, "Start chainage"};
constexpr UTL::TextC P_START_NORTH{APPLICATION, 52, "Start northing"};
constexpr UTL::TextC P_START_EAST{APPLICATION, 53, "Start easting"};
constexpr UTL::TextC P_END_CHAINAGE{APPLICATION, 54, "End chainage"};
constexpr UTL::TextC P_END_NORTH{APPLICATION, 55, "End northing"};
constexpr UTL::TextC P_END_EAST{APPLICATION, 56, "End easting"};
// Shares text number 57 with P_START_DIRECTION. A straight has one bearing throughout, whereas a
// curved element needs its start and end bearings told apart.
constexpr UTL::TextC P_DIRECTION{APPLICATION, 57, "Bearing"};
constexpr UTL::TextC P_START_DIRECTION{APPLICATION, 57, "Start bearing"};
constexpr UTL::TextC P_END_DIRECTION{APPLICATION, 70, "End bearing"};
constexpr UTL::TextC P_LENGTH{APPLICATION, 58, "Length"};
constexpr UTL::TextC P_METHOD{APPLICATION, 59, "Method"};
constexpr UTL::TextC P_RADIUS{APPLICATION, 71, "Radius"};
constexpr UTL::TextC P_START_RADIUS{APPLICATION, 72, "Start radius"};
constexpr UTL::TextC P_END_RADIUS{APPLICATION, 73, "End radius"};
constexpr UTL::TextC P_TURN{APPLICATION, 74, "Turns"};
constexpr UTL::TextC V_RIGHT{APPLICATION, 75, "Right"};
constexpr UTL::TextC V_LEFT{APPLICATION, 76, "Left"};
constexpr UTL::TextC P_KIND{APPLICATION, 17, "Element"};
constexpr UTL::TextC T_NEW_ELEMENT{APPLICATION, 35, "New element"};
constexpr UTL::TextC T_EDIT_ELEMENT{APPLICATION, 335, "Edit element"};
constexpr UTL::TextC T_STRAIGHT{APPLICATION, 48, "Straight"};
constexpr UTL::TextC V_BY_LENGTH{APPLICATION, 60, "Bearing and length"};
// The length is the end chainage less the start chainage: from 100 to 150 it is 50. This is the
// method to which the smallest distance in M_END_TOO_CLOSE applies.
constexpr UTL::TextC V_BY_END_CHAINAGE{APPLICATION, 61, "Bearing and end chainage"};
constexpr UTL::TextC V_BY_END_POINT{APPLICATION, 62, "End point"};
constexpr UTL::TextC K_RESET{UTL::TextC::PLATFORM, 4166, "Reset"};
constexpr UTL::TextC M_NOTHING_COMPUTED{APPLICATION, 5531, "Enter the values of the element."};
// A typed straight that ends where it starts, said apart from a design file that holds one.
constexpr UTL::TextC M_STRAIGHT_NO_LENGTH{APPLICATION, 445,
                                          "The straight ends where it starts: give an end point elsewhere or a "
                                          "length."};

enum ElementHelpE { HLP_Straight = 391, HLP_ElementSelection = 392 };
// MSG_EmptyValue equals the text number of M_NOTHING_COMPUTED, while MSG_StraightNoLength comes
// from the 61xx range. The two numberings are separate, so one cannot be derived from the other.
enum ElementMessageE { MSG_EmptyValue = 5531, MSG_StraightNoLength = 6192 };

} // namespace KVE

// The kinds and methods of horizontal elements.
namespace KVE {

constexpr UTL::TextC V_ARC_BY_LENGTH{APPLICATION, 63, "Radius and length"};
// The length follows as radius times angle in radians: a radius of 100 and a deflection of 90
// degrees give 157.08.
constexpr UTL::TextC V_ARC_BY_DEFLECTION{APPLICATION, 64, "Radius and deflection angle"};
constexpr UTL::TextC V_ARC_BY_END_CHAINAGE{APPLICATION, 65, "Radius and end chainage"};
// Two points and a radius leave several arcs open. The side of the turn halves the choice, and the
// limit of half a circle in M_ARC_OVER_HALF rules out the longer way round.
constexpr UTL::TextC V_ARC_BY_RADIUS_END{APPLICATION, 66, "Radius and end point"};
// The radius is not typed but follows from the centre, which must therefore be equally far from
// the start and the end point.
constexpr UTL::TextC V_ARC_BY_CENTRE_END{APPLICATION, 67, "Centre and end point"};
// Three points fix a circle only if they do not lie on one line; a middle point on the chord gives
// no radius.
constexpr UTL::TextC V_ARC_BY_MIDDLE_END{APPLICATION, 295, "Middle and end point"};
constexpr UTL::TextC V_CLOTHOID_BY_A_LENGTH{APPLICATION, 68, "Parameter A and length"};
constexpr UTL::TextC V_CLOTHOID_BY_A_END{APPLICATION, 69, "Parameter A and end chainage"};
// The length is the unknown here: L = A² / R, so A = 100 with a radius of 200 gives 50.
constexpr UTL::TextC V_CLOTHOID_BY_R_A{APPLICATION, 343, "Radius and parameter A"};
constexpr UTL::TextC V_BLOSS_CURVE{APPLICATION, 322, "Between two radii"};

} // namespace KVE

// The start point.
namespace KVE {

constexpr UTL::TextC T_START_POINT{APPLICATION, 37, "Start of the alignment"};
constexpr UTL::TextC P_NORTH{APPLICATION, 41, "Northing"};
constexpr UTL::TextC P_EAST{APPLICATION, 40, "Easting"};
constexpr UTL::TextC K_FROM_JOB{APPLICATION, 43, "Point"};
constexpr UTL::TextC K_MEASURE{APPLICATION, 44, "Measure"};
// Moving everything keeps the shape of the alignment. Moving only the first start leaves the later
// elements in place and changes the first one, so its length and bearing no longer match what was
// entered.
constexpr UTL::TextC M_MOVE_START{APPLICATION, 93,
                                  "The start has moved.\nMove the whole alignment with it, or only the start of "
                                  "the first element?"};
constexpr UTL::TextC K_MOVE_ALL{UTL::TextC::PLATFORM, 5728, "Move all"};
constexpr UTL::TextC K_MOVE_FIRST{APPLICATION, 94, "First only"};
constexpr UTL::TextC K_LEAVE{UTL::TextC::PLATFORM, 5528, "Leave"};

enum StartHelpE { HLP_StartPoint = 395 };

} // namespace KVE

// The chainage equations, the conversion and the settings.
namespace KVE {

constexpr UTL::TextC T_EQUATIONS{APPLICATION, 185, "Chainage equations"};
constexpr UTL::TextC C_BACK{APPLICATION, 186, "Back"};
constexpr UTL::TextC C_AHEAD{APPLICATION, 187, "Ahead"};
constexpr UTL::TextC C_MEANS{APPLICATION, 196, "Chainage from start"};
constexpr UTL::TextC P_BACK{APPLICATION, 188, "Back chainage"};
constexpr UTL::TextC P_AHEAD{APPLICATION, 189, "Ahead chainage"};
constexpr UTL::TextC T_NEW_EQUATION{APPLICATION, 354, "New equation"};
constexpr UTL::TextC T_EDIT_EQUATION{APPLICATION, 353, "Edit equation"};
// An equation with back 500 and ahead 500 would change no chainage at all, so it is turned down.
constexpr UTL::TextC M_EQUAL_STATIONS{APPLICATION, 190, "The back and ahead chainages are the same."};
constexpr UTL::TextC M_OVERLAP{APPLICATION, 191, "The equation overlaps another one."};
constexpr UTL::TextC M_DELETE_EQUATION{APPLICATION, 193, "Delete the equation from %s to %s?"};
constexpr UTL::TextC V_BEFORE_EQUATIONS{UTL::TextC::PLATFORM, 5254, "Before"};
constexpr UTL::TextC T_PICK_ZONE{APPLICATION, 197, "Choose the zone"};
constexpr UTL::TextC T_CONVERSION{APPLICATION, 80, "Create road job"};
// Road and rail have separate titles and job prompts. Choose both by the same kind of design, or
// the page would name one kind and ask for the other.
constexpr UTL::TextC T_CONVERSION_RAIL{APPLICATION, 350, "Create rail job"};
constexpr UTL::TextC P_DESIGN_TITLE{APPLICATION, 347, "Design"};
constexpr UTL::TextC P_JOB_DEVICE{APPLICATION, 6817, "Device"};
constexpr UTL::TextC P_ROAD_JOB{APPLICATION, 348, "Road job"};
constexpr UTL::TextC P_RAIL_JOB{APPLICATION, 349, "Rail job"};
constexpr UTL::TextC P_CONTENT{APPLICATION, 143, "Take over"};
constexpr UTL::TextC V_ALIGNMENTS{APPLICATION, 146, "Horizontal and vertical alignment"};
constexpr UTL::TextC V_HORIZONTAL_ONLY{APPLICATION, 145, "Horizontal alignment only"};
// Cross sections need templates at two chainages or more, as M_ONE_TEMPLATE explains, so this
// choice depends on the assignments and not on the alignments alone.
constexpr UTL::TextC V_WITH_TEMPLATES{APPLICATION, 272, "Alignments and cross sections"};
// A report and a question in one: the job already exists when it appears, and the answer only
// decides whether the editor goes on with another design.
constexpr UTL::TextC M_JOB_CREATED{APPLICATION, 140, "Job %s has been created.\nEdit another design?"};
constexpr UTL::TextC T_SETTINGS{APPLICATION, 308, "Settings"};
constexpr UTL::TextC T_QUALITY{APPLICATION, 333, "Checks"};
constexpr UTL::TextC T_ADVANCED{APPLICATION, 332, "Editing"};
constexpr UTL::TextC P_HZ_CHECK{APPLICATION, 126, "Check horizontal tangency"};
// The tolerance has a meaning only while its check is switched on. A larger value lets more kinks
// pass without a message.
constexpr UTL::TextC P_HZ_TOLERANCE{APPLICATION, 127, "Horizontal tolerance"};
constexpr UTL::TextC P_VT_CHECK{APPLICATION, 334, "Check vertical tangency"};
constexpr UTL::TextC P_VT_TOLERANCE{APPLICATION, 337, "Vertical tolerance"};
constexpr UTL::TextC P_CONFIRM{APPLICATION, 128, "Confirm the end of each element"};
constexpr UTL::TextC P_GRADE_FORMAT{APPLICATION, 312, "Grades"};
// The two formats show the same grade: a rise of 1 over 20 is 5 per cent. The setting concerns how
// grades are written, so switching it must not alter the design.
constexpr UTL::TextC V_RATIO{APPLICATION, 318, "As a ratio"};
constexpr UTL::TextC V_PERCENT{APPLICATION, 319, "In per cent"};
constexpr UTL::TextC P_BY_PVI{APPLICATION, 355, "Edit the profile by PVIs"};
constexpr UTL::TextC P_BY_PI{APPLICATION, 356, "Edit the horizontal alignment by PIs"};
constexpr UTL::TextC K_DEFAULTS{UTL::TextC::PLATFORM, 5461, "Default"};
constexpr UTL::TextC T_IMPORT{APPLICATION, 198, "Reference line"};

enum EquationMessageE {
    MSG_EqualStations = 6113,
    MSG_Overlap = 6114,
    MSG_DeleteEquation = 6147,
    MSG_JobCreated = 6155
};
enum EquationHelpE { HLP_Equations = 404, HLP_Equation = 405 };

} // namespace KVE

// Arcs and transitions.
namespace KVE {

constexpr UTL::TextC T_ARC{APPLICATION, 70, "Arc"};
constexpr UTL::TextC P_DEFLECTION{APPLICATION, 73, "Deflection angle"};
constexpr UTL::TextC P_CENTRE_NORTH{APPLICATION, 74, "Centre northing"};
constexpr UTL::TextC P_CENTRE_EAST{APPLICATION, 75, "Centre easting"};
constexpr UTL::TextC P_MIDDLE_NORTH{APPLICATION, 297, "Middle northing"};
constexpr UTL::TextC P_MIDDLE_EAST{APPLICATION, 296, "Middle easting"};
constexpr UTL::TextC T_CLOTHOID{APPLICATION, 203, "Clothoid"};
constexpr UTL::TextC T_PARTIAL_CLOTHOID{APPLICATION, 204, "Partial clothoid"};
constexpr UTL::TextC T_CUBIC{APPLICATION, 344, "Cubic parabola"};
constexpr UTL::TextC T_PARTIAL_CUBIC{APPLICATION, 339, "Partial cubic parabola"};
// Half a circle measures π times the radius, so a radius of 100 allows a length of up to 314.16.
// The radius is the first value and the greatest length the second.
constexpr UTL::TextC M_ARC_OVER_HALF{APPLICATION, 417,
                                     "An arc is at most half a circle: with a radius of %s it is at most %s long."};
// No chord is longer than the diameter. With a radius of 100, an end point 250 from the start is
// out of reach, since the limit is 200. The distance comes first, the limit second.
constexpr UTL::TextC M_ARC_CHORD{APPLICATION, 418,
                                 "The end point is %s from the start: an arc cannot reach it, as it is farther than "
                                 "twice the radius (%s)."};
// Length and both radii already determine how far apart the ends lie, so a typed end point is a
// cross-check and not a free value. The given distance comes first and the computed span second.
constexpr UTL::TextC M_BLOSS_MISFIT{APPLICATION, 431,
                                    "The end point is %s from the start, but a Bloss curve of this length between "
                                    "these radii spans %s: give the length or the end point that the design has."};
constexpr UTL::TextC T_BLOSS{APPLICATION, 320, "Bloss curve"};
constexpr UTL::TextC T_BLOSS_CURVE{APPLICATION, 321, "Bloss curve between radii"};
constexpr UTL::TextC P_SPIRAL_TYPE{APPLICATION, 202, "Transition"};
// On entry the radius shrinks from infinite to that of the curve; on exit it runs the other way.
// Exchanging the two mirrors the element along its length.
constexpr UTL::TextC V_ENTRY{APPLICATION, 200, "Entry: from straight into curve"};
constexpr UTL::TextC V_EXIT{APPLICATION, 201, "Exit: from curve into straight"};
constexpr UTL::TextC P_PARAMETER{APPLICATION, 205, "Parameter A"};
constexpr UTL::TextC P_PARTIAL{APPLICATION, 342, "Between two radii"};

enum ElementHelpMoreE { HLP_Arc = 396, HLP_Clothoid = 397, HLP_Cubic = 398, HLP_Bloss = 399, HLP_BlossCurve = 400 };

} // namespace KVE

// The inverse between two points.
namespace KVE_COG {

// Hides any APPLICATION of an enclosing scope and numbers the texts of KVE_COG separately from
// those of KVE. C_DATE and C_TIME exist in both namespaces with different numbers, so code that
// opens both with using-directives must qualify them.
inline constexpr int APPLICATION = 10120;
constexpr UTL::TextC T_INVERSE{APPLICATION, 179, "Inverse"};
constexpr UTL::TextC T_INVERSE_PAGE{APPLICATION, 351, "Points"};
constexpr UTL::TextC P_FROM{APPLICATION, 167, "From point"};
constexpr UTL::TextC P_TO{APPLICATION, 166, "To point"};
// Column heading and input prompt share a text number: 167 serves P_FROM and C_FROM, 166 serves
// P_TO and C_TO.
constexpr UTL::TextC C_FROM{APPLICATION, 167, "From"};
constexpr UTL::TextC C_TO{APPLICATION, 166, "To"};
constexpr UTL::TextC P_BEARING{APPLICATION, 168, "Bearing"};
constexpr UTL::TextC P_HORIZ_DIST{APPLICATION, 174, "Horizontal distance"};
constexpr UTL::TextC P_DIFF_HEIGHT{APPLICATION, 170, "Height difference"};
// Horizontal distance and height difference form a right angle: 40 across and 30 up give a slope
// distance of 50 and a grade of 75 per cent.
constexpr UTL::TextC P_SLOPE_DIST{APPLICATION, 171, "Slope distance"};
constexpr UTL::TextC P_GRADE{APPLICATION, 172, "Grade"};
constexpr UTL::TextC P_DIFF_EAST{APPLICATION, 176, "Easting difference"};
constexpr UTL::TextC P_DIFF_NORTH{APPLICATION, 177, "Northing difference"};
constexpr UTL::TextC P_QUADRANT{APPLICATION, 178, "Quadrant"};
constexpr UTL::TextC K_STORE{UTL::TextC::PLATFORM, 5645, "Store"};
constexpr UTL::TextC K_VIEW{UTL::TextC::PLATFORM, 5021, "View"};
constexpr UTL::TextC K_TAKE{UTL::TextC::PLATFORM, 5459, "Take"};
constexpr UTL::TextC M_NO_POINT_ID{APPLICATION, 5510, "Choose both points."};
// One text covers two causes. A point with a position and another with only a height have no
// quantity in common from which a distance or a height difference could be formed.
constexpr UTL::TextC M_NO_INVERSE{APPLICATION, 5508,
                                  "No inverse between these points: one lacks a position, or one has a position and "
                                  "the other a height alone."};
constexpr UTL::TextC M_STORED{APPLICATION, 180, "Inverse stored."};
constexpr UTL::TextC T_LAST_INVERSES{APPLICATION, 173, "Stored inverses"};
constexpr UTL::TextC T_STORED_INVERSE{APPLICATION, 175, "Stored inverse"};
constexpr UTL::TextC C_DATE{APPLICATION, 5567, "Date"};
constexpr UTL::TextC C_TIME{APPLICATION, 5562, "Time"};
constexpr UTL::TextC M_DELETE_INVERSE{APPLICATION, 199, "Delete the inverse from %s to %s?"};
constexpr UTL::TextC M_NOT_STORED{APPLICATION, 5509, "The inverse has not been stored."};
// An inverse needs both points in one plane system, so a point that cannot be brought into the
// job's grid stops it, even though it may have coordinates of another kind.
constexpr UTL::TextC M_NOT_IN_GRID{APPLICATION, 1694,
                                   "The point %s cannot be converted to the grid of the job's coordinate system."};

// Apart from MSG_DeleteInverse, these values equal the text numbers of their wordings.
// MSG_NoInverse has the same value as MSG_UnknownPoint in KVE, so a bare 5508 does not tell which
// message is meant.
enum MessageE {
    MSG_NoPointId = 5510,
    MSG_NoInverse = 5508,
    MSG_DeleteInverse = 67,
    MSG_NotStored = 5509,
    MSG_NotInGrid = 1694
};
enum HelpE { HLP_Inverse = 407, HLP_LastInverses = 408 };

} // namespace KVE_COG
