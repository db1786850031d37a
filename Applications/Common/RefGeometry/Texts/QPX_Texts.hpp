/*
 * Holds the labels, titles, hints and messages of the reference dialogs as compile-time constants,
 * each numbered text with its English wording, and the message numbers that go with them. Code
 * passes a text constant to a control or dialog, and a message dialog also takes a number from one
 * of the enums. No two texts here share a number, even where the wording is the same. Being
 * constexpr, the constants can be included in several source files without clashing at link time.
 */
#pragma once

#include "GUI_Texts.hpp"

namespace QPX {

constexpr int APPLICATION = 10010;

constexpr UTL::TextC M_NOT_BUILT{APPLICATION, 8666,
                                 "The reference cannot be built: its elements do not fit or join, it is not closed, "
                                 "or one of its points is missing or has no grid coordinates."};
constexpr UTL::TextC M_ONLY_LINES_AND_ARCS{APPLICATION, 8667, "Only lines and arcs can serve as a reference here."};
// The placeholder takes the name of the job. As in the other texts with %s, the number and order
// of placeholders must match the values the caller fills in.
constexpr UTL::TextC M_OVERWRITE{APPLICATION, 8668, "A line of that name differs in job %s.\nOverwrite it?"};
constexpr UTL::TextC M_UNREADABLE{APPLICATION, 8713, "The file %s cannot be read."};
constexpr UTL::TextC M_BAD_HEADER{APPLICATION, 8714, "The first line of %s is not that of an alignment or profile."};
constexpr UTL::TextC M_BAD_RECORD{APPLICATION, 8715, "%s holds a line with a missing or bad value."};
// Two values go in, in this order: the file and the range with its unit.
constexpr UTL::TextC M_BEYOND_JOB_RANGE{APPLICATION, 8717,
                                        "%s holds a position or height beyond a job's range of %s from the origin."};

/// The numbers of the messages.
enum MessageE { MSG_NotBuilt = 8131, MSG_OnlyLinesAndArcs = 8132, MSG_Overwrite = 8091, MSG_NoLines = 8689 };

} // namespace QPX

namespace QPX {

constexpr UTL::TextC C_NAME{APPLICATION, 8657, "Name"};
constexpr UTL::TextC C_KIND{APPLICATION, 8658, "Kind"};
// The list of references shows these four as the kind of a row. Arc is used by the element list
// too, so a new wording changes both.
constexpr UTL::TextC V_ARC{APPLICATION, 8662, "Arc"};
constexpr UTL::TextC V_STRAIGHT{APPLICATION, 8663, "Straight"};
constexpr UTL::TextC V_POLYLINE{APPLICATION, 8664, "Polyline"};
constexpr UTL::TextC V_AREA{APPLICATION, 8665, "Area"};
// Here text and message share the number 8689. Elsewhere they differ, as with 8666 for the text
// and 8131 for the message that a reference is not built, so one cannot be derived from the other.
constexpr UTL::TextC M_NO_LINES{APPLICATION, 8689, "The job has no lines to choose."};
constexpr UTL::TextC T_REFERENCES{APPLICATION, 8656, "References"};
// Same wording as T_REFERENCE but a text of its own, used as the label of the combo line when the
// caller gives none.
constexpr UTL::TextC P_REFERENCE{APPLICATION, 8659, "Reference"};
// The only text here without application and number; it consists of its wording alone.
constexpr UTL::TextC K_ACCEPT{"OK"};

} // namespace QPX

namespace QPX {

constexpr UTL::TextC T_REFERENCE{APPLICATION, 8732, "Reference"};
constexpr UTL::TextC T_GENERAL{APPLICATION, 8679, "General"};
constexpr UTL::TextC T_ELEMENTS{APPLICATION, 8734, "Elements"};
constexpr UTL::TextC P_START_CHAINAGE{APPLICATION, 8676, "Start chainage"};
constexpr UTL::TextC P_LENGTH{APPLICATION, 8677, "Length"};
constexpr UTL::TextC P_END_CHAINAGE{APPLICATION, 8678, "End chainage"};
constexpr UTL::TextC C_CHAINAGE{APPLICATION, 8728, "Chainage"};
constexpr UTL::TextC C_ELEMENT{APPLICATION, 8729, "Element"};
// Start and End name the two rows of the element list that stand for no element.
constexpr UTL::TextC V_START{APPLICATION, 8730, "Start"};
constexpr UTL::TextC V_END{APPLICATION, 8731, "End"};
constexpr UTL::TextC V_CLOTHOID{APPLICATION, 8743, "Clothoid"};
// Used for a parabola of third degree; V_PARABOLA below is the one of second degree.
constexpr UTL::TextC V_CUBIC{APPLICATION, 8744, "Cubic parabola"};
constexpr UTL::TextC V_BLOSS{APPLICATION, 8745, "Bloss curve"};
constexpr UTL::TextC V_PARABOLA{APPLICATION, 8746, "Parabola"};
// Takes the place of V_STRAIGHT when the element list shows a profile.
constexpr UTL::TextC V_GRADE{APPLICATION, 8747, "Grade"};

} // namespace QPX

namespace QPX {

constexpr UTL::TextC T_ROAD_JOB_LABEL{APPLICATION, 8690, "Road job"};

} // namespace QPX

namespace QPX {

// Serves as the title of the map page in the reference selection.
constexpr UTL::TextC T_MAP{APPLICATION, 5046, "Map"};

} // namespace QPX

namespace QPX {

constexpr UTL::TextC T_PROFILE{APPLICATION, 8733, "Profile"};
constexpr UTL::TextC T_PROFILE_ELEMENTS{APPLICATION, 8742, "Profile elements"};
constexpr UTL::TextC K_PROFILE{APPLICATION, 8741, "Profile"};
constexpr UTL::TextC K_DELETE{APPLICATION, 8748, "Delete"};
constexpr UTL::TextC K_ALL{APPLICATION, 5728, "All"};
constexpr UTL::TextC K_NEXT_ONLY{APPLICATION, 8749, "Next only"};
constexpr UTL::TextC K_ABORT{APPLICATION, 5528, "Abort"};
// Speaks of the start and end rows, which the segment list adds around the elements.
constexpr UTL::TextC M_NO_ELEMENT_CHOSEN{APPLICATION, 8737, "Choose an element: the start and end rows have none."};
constexpr UTL::TextC M_END_HAS_NO_ELEMENT{APPLICATION, 8740, "The end row has no element."};
// The kind of element comes first, then its chainage.
constexpr UTL::TextC M_DELETE_ELEMENT{APPLICATION, 8739, "Delete the %s at chainage %s?"};
// The explanation repeats the wording of K_ALL and K_NEXT_ONLY, so these three texts have to be
// changed together.
constexpr UTL::TextC M_ADJUST_FOLLOWING{APPLICATION, 8738,
                                        "How shall the elements after it follow?\n"
                                        "All: they move and turn with it.\nNext only: the next one is re-made "
                                        "to start at the new joint."};
constexpr UTL::TextC M_ADJUST_FAILED{APPLICATION, 8750,
                                     "The next element cannot be re-made to fit. Nothing was changed."};

// These numbers are separate from those of the texts: the question about the following elements is
// message 8096 and text 8738.
enum ElementMessageE { MSG_AdjustFollowing = 8096, MSG_DeleteElement = 8097, MSG_AdjustFailed = 8098 };

} // namespace QPX

namespace QPX {

// Label of F3 on the list page, shown only while the list has a row and is not read-only.
constexpr UTL::TextC K_EDIT{APPLICATION, 8681, "Edit"};
constexpr UTL::TextC K_IMPORT{APPLICATION, 8674, "Import"};
constexpr UTL::TextC T_IMPORT{APPLICATION, 8671, "Import reference"};
constexpr UTL::TextC P_SOURCE{APPLICATION, 8700, "From"};
constexpr UTL::TextC V_JOB_LINE{APPLICATION, 8701, "A line of a job"};
constexpr UTL::TextC V_ROAD_JOB{APPLICATION, 8702, "A road job's alignment"};
constexpr UTL::TextC V_RAIL_JOB{APPLICATION, 9402, "A rail job's alignment"};
constexpr UTL::TextC V_QSR_FILES{APPLICATION, 8706, "QSR files"};
constexpr UTL::TextC P_JOB{APPLICATION, 8672, "Job"};
constexpr UTL::TextC P_COORD_SYSTEM{APPLICATION, 8673, "Coordinate system"};
constexpr UTL::TextC P_LINE{APPLICATION, 8661, "Line"};
// Also labels the line below the map that names the picked reference, be it a line or an area.
constexpr UTL::TextC P_ALIGNMENT{APPLICATION, 8716, "Alignment"};
constexpr UTL::TextC P_ALIGNMENT_FILE{APPLICATION, 8711, "Alignment file"};
constexpr UTL::TextC P_PROFILE_FILE{APPLICATION, 8712, "Profile file"};
constexpr UTL::TextC T_ALIGNMENT_FILES{APPLICATION, 8707, "Alignment files"};
constexpr UTL::TextC T_PROFILE_FILES{APPLICATION, 8708, "Profile files"};
// The prefix is part of the wording here and in the hint for profiles, ALN for the one and PRF for
// the other.
constexpr UTL::TextC H_ALIGNMENT_FILE{APPLICATION, 8709, "Choose the file of the alignment: its name begins with ALN."};
constexpr UTL::TextC H_PROFILE_FILE{APPLICATION, 8710, "Choose the file of the profile: its name begins with PRF."};
// The angle brackets set this entry and V_NO_JOB apart from real names in the same field.
constexpr UTL::TextC V_NONE{APPLICATION, 5254, "<None>"};
constexpr UTL::TextC V_WGS84{APPLICATION, 6128, "WGS84"};
constexpr UTL::TextC V_NO_JOB{APPLICATION, 5544, "<No job>"};
constexpr UTL::TextC M_NOTHING_CHOSEN{APPLICATION, 9171, "Choose a reference, or an alignment file, first."};
// Three values go in: the job, its coordinate system and that of the current job. Swapping the
// last two would still read well but say the opposite.
constexpr UTL::TextC M_OTHER_COORD_SYSTEM{APPLICATION, 8687,
                                          "Job %s has the coordinate system %s, not %s as the current job. Its "
                                          "lines cannot be imported here."};
// Asks about heights held by the line's points, whereas M_MAKE_3D asks about heights of the line
// itself; each has its own message number.
constexpr UTL::TextC M_MAKE_3D_POINTS{APPLICATION, 8675,
                                      "The line's points have heights. Import it with a profile through them?"};
constexpr UTL::TextC M_MAKE_3D{APPLICATION, 8683, "The line has heights. Import it with a profile through them?"};
// Tells of the result and asks a question at once, so the dialog needs an answer and not just an
// acknowledgement.
constexpr UTL::TextC M_IMPORTED{APPLICATION, 8705, "%s is imported.\nImport another reference?"};

enum ImportMessageE {
    MSG_OtherCoordSystem = 8053,
    MSG_NothingChosen = 8055,
    MSG_Make3DPoints = 8092,
    MSG_Make3D = 8093,
    MSG_Imported = 8095
};

} // namespace QPX
