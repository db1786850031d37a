/*
 * Holds the texts of the sets of angles, nearly all as an application number, a text number and
 * the English wording. The dialogs and messages take them by constant: in the survey code TT_
 * names a page, P_ labels a line and V_ is a value shown in it, while M_ and K_ give the wording
 * and the keys of a message. Texts with placeholders go through a formatter, so the order and kind
 * of the placeholders are an agreement with the calling code. Several texts quote a key or a limit
 * in words and have to change together with it.
 */
#pragma once

#include "QAF_Texts.hpp"

#include <array>

namespace SOA {

// The text numbers below follow no order, but none occurs twice. A new text needs a number that is
// still free, so search the whole list and not just its own group.
constexpr int APPLICATION = 10090;

constexpr UTL::TextC T_SETS_OF_ANGLES{APPLICATION, 2, "Sets of angles"};

// Measuring orders
constexpr UTL::TextC V_METHOD_A1A2B1B2{APPLICATION, 18, "A1 A2 B1 B2"};
// The letter is the target and the digit the face. B starts in the face in which A ended, so two
// targets need two changes of face, where A1 A2 B1 B2 needs three.
constexpr UTL::TextC V_METHOD_A1A2B2B1{APPLICATION, 19, "A1 A2 B2 B1"};
// All targets are measured in face I, then all in face II in the same order, with a single change
// of face in between.
constexpr UTL::TextC V_METHOD_A1B1A2B2{APPLICATION, 20, "A1 B1 A2 B2"};
// Face II runs backwards: it begins with the target that was aimed at last in face I.
constexpr UTL::TextC V_METHOD_A1B1B2A2{APPLICATION, 21, "A1 B1 B2 A2"};
// The only order without face II, which is why M_FACE_ONE_ONLY explains its effect on the results.
constexpr UTL::TextC V_METHOD_A1B1C1D1{APPLICATION, 22, "A1 B1 C1 D1 (face I only)"};

// Tolerance check
constexpr UTL::TextC P_TOL_DIST{APPLICATION, 35, "Distance"};
constexpr UTL::TextC P_TOL_HZ{APPLICATION, 36, "Hz"};
constexpr UTL::TextC P_TOL_V{APPLICATION, 37, "V"};
// The placeholders are, in this order, the target, its difference and the tolerance. All three are
// %s, so the two values have to arrive as finished text.
constexpr UTL::TextC M_TOLERANCE_EXCEEDED{APPLICATION, 85,
                                          "%s differs by %s from the target's first set. Tolerance: %s."
                                          "\nAccept the measurement?"};

// Sequencing
constexpr UTL::TextC M_TARGET_STILL_MISSING{APPLICATION, 87,
                                            "Target %s could not be measured in every set.\nMeasure again: measure "
                                            "its missing faces now.\nRemove: take the target out of the sets."};
// AskMeasureMissingAgain appends this on a new line when target 1 is the missing one, and fills in
// the id of target 2, which then becomes the reference.
constexpr UTL::TextC M_REFERENCE_REMOVED{APPLICATION, 224,
                                         "It is the reference target: without it, the directions refer to %s."};
// The captions for F1 and F6 in AskMeasureMissingAgain. M_TARGET_STILL_MISSING explains both keys
// by these words, so a new caption needs a new wording there too.
constexpr UTL::TextC K_MEASURE_AGAIN{APPLICATION, 225, "Measure again"};
constexpr UTL::TextC K_REMOVE_TARGET{APPLICATION, 226, "Remove"};
constexpr UTL::TextC M_FACE_NEEDS_DISTANCE{APPLICATION, 227,
                                           "Target %s was learned with a distance: a face without one is not taken "
                                           "into the set, and nothing is stored. Measure it with a distance."};
// The minimum of two targets is also written out in M_LEARN_TWO_TARGETS, M_ONE_TARGET_ONLY,
// M_LIST_TOO_SHORT and M_TOO_FEW_IN_USE.
constexpr UTL::TextC M_TWO_TARGETS_NEEDED{APPLICATION, 185,
                                          "At least two targets are needed. The target stays in the sets."};

// Computed points
constexpr UTL::TextC M_POINT_ALREADY_EXISTS{APPLICATION, 184,
                                            "Point %s exists already. Store the new point in its place?"};

// Shell
constexpr UTL::TextC M_QUIT{APPLICATION, 78, "Leave the sets of angles?"};
constexpr UTL::TextC K_CONTINUE{APPLICATION, 10, "Continue"};

// Points selection
constexpr UTL::TextC T_POINTS_SELECTION{APPLICATION, 159, "Sets of angles: targets"};
constexpr UTL::TextC I_POINTS_SELECTION{APPLICATION, 160, "Where do the targets come from?"};
constexpr UTL::TextC P_NEXT_STEP{APPLICATION, 172, "Next step"};
constexpr UTL::TextC V_NEW_GROUP{APPLICATION, 162, "Learn new targets"};
constexpr UTL::TextC V_MEASURE_SETS{APPLICATION, 4, "Measure sets with the targets"};

// Learning
constexpr UTL::TextC T_LEARN_TARGETS{APPLICATION, 134, "Learn targets"};
constexpr UTL::TextC P_TARGETS_LEARNED{APPLICATION, 135, "Targets learned"};
constexpr UTL::TextC P_AUTO_MEASURE{APPLICATION, 30, "Measure by itself"};
constexpr UTL::TextC I_LEARN{APPLICATION, 98, "Aim at the target and press Learn."};
// I_LEARN tells the surveyor to press this key by its caption, so the two have to agree.
constexpr UTL::TextC K_LEARN{APPLICATION, 11, "Learn"};
constexpr UTL::TextC K_DONE{APPLICATION, 90, "Done"};
// The limit of 200 is part of the wording and not a placeholder, so the text does not follow a
// change of the limit in the code.
constexpr UTL::TextC M_TOO_MANY_TARGETS{APPLICATION, 110, "At most 200 targets can be measured in sets."};
constexpr UTL::TextC M_TARGET_ID_EMPTY{APPLICATION, 111, "Enter the target's point id."};
constexpr UTL::TextC M_LEARN_TWO_TARGETS{APPLICATION, 112, "Learn at least two targets to measure sets."};
constexpr UTL::TextC M_TARGET_EXISTS{APPLICATION, 84, "Target %s is in the list already. Learn it again?"};
// The wording says what No does, so the message has to be shown with a No button, and No has to
// lead back to learning.
constexpr UTL::TextC M_ONE_TARGET_ONLY{APPLICATION, 106,
                                       "One target is not enough for sets. Discard it? No goes on learning."};
constexpr UTL::TextC M_END_LEARNING{APPLICATION, 83, "All targets are learned?"};
// As above, the answer No has a meaning of its own here: it goes on with the missing faces, while
// Yes discards the targets.
constexpr UTL::TextC M_LEARNING_INCOMPLETE{APPLICATION, 86,
                                           "Not every target was measured in both faces. Discard the targets? No "
                                           "measures the missing faces."};
constexpr UTL::TextC T_LEARNING_SURVEY{APPLICATION, 38, "Learn target"};
constexpr UTL::TextC M_AUTO_AIM_OFF{APPLICATION, 93, "Automatic aiming is off."};
// The blank at the start lets this follow another sentence, such as M_AUTO_AIM_OFF; without it the
// two would run together. It also names the OK button, which the message therefore needs.
constexpr UTL::TextC M_AUTO_AIM_OFFER{APPLICATION, 94,
                                      " Switch it on, and the instrument aims at each target by itself in the sets. "
                                      "OK learns the targets with it off."};
constexpr UTL::TextC K_SWITCH_ON{APPLICATION, 173, "Switch on"};
constexpr UTL::TextC M_TARGET_KIND_REFUSED{APPLICATION, 188, "The instrument cannot measure to that target."};

// Number of sets
constexpr UTL::TextC T_NUMBER_OF_SETS{APPLICATION, 76, "Sets of angles: number of sets"};
constexpr UTL::TextC I_ENTER_SETS{APPLICATION, 91, "How many more sets are to be measured?"};
constexpr UTL::TextC P_SETS{APPLICATION, 28, "Sets"};
constexpr UTL::TextC P_TARGETS{APPLICATION, 136, "Targets"};
constexpr UTL::TextC P_METHOD{APPLICATION, 23, "Measuring order"};

// Set survey
constexpr UTL::TextC T_SET_SURVEY{APPLICATION, 88, "Set %d/%d, target %d/%d"};
// The caption of the first page in SurveyDialogC. The map page beside it takes its caption from
// the QAF texts instead.
constexpr UTL::TextC TT_SURVEY{APPLICATION, 40, "Survey"};
constexpr UTL::TextC P_TARGET{APPLICATION, 41, "Target"};
constexpr UTL::TextC P_FACE{APPLICATION, 42, "Face"};
// SurveyPageDialogC shows expected minus measured here, so a positive value means that the reading
// still has to grow to reach the target. The Δ is not ASCII: the file has to be saved and compiled
// in an encoding that keeps it.
constexpr UTL::TextC P_DELTA_HZ{APPLICATION, 220, "ΔHz to target"};
constexpr UTL::TextC P_DELTA_V{APPLICATION, 221, "ΔV to target"};
constexpr UTL::TextC P_DELTA_DIST{APPLICATION, 222, "ΔDist to target"};
// The survey page shows this for every valid target whose face is not FK_Face2, and leaves the
// line empty if there is no valid next target.
constexpr UTL::TextC V_FACE_1{APPLICATION, 43, "I"};
constexpr UTL::TextC V_FACE_2{APPLICATION, 44, "II"};
constexpr UTL::TextC K_MEASURE{APPLICATION, 45, "Meas"};
constexpr UTL::TextC K_SKIP{APPLICATION, 89, "Skip"};
constexpr UTL::TextC K_FINISH{APPLICATION, 47, "Finish"};
constexpr UTL::TextC K_TURN{APPLICATION, 48, "Turn"};
constexpr UTL::TextC M_TWO_SETS_NEEDED{APPLICATION, 81, "At least two sets are needed for results."};

// Calculation
constexpr UTL::TextC T_CALCULATION{APPLICATION, 170, "Sets of angles: results"};
constexpr UTL::TextC V_MEASURE_MORE_SETS{APPLICATION, 171, "Measure more sets"};
constexpr UTL::TextC V_CALCULATE_ANGLES{APPLICATION, 16, "Calculate angles"};
constexpr UTL::TextC V_CALCULATE_DISTANCES{APPLICATION, 17, "Calculate distances"};
constexpr UTL::TextC V_COMPUTE_POINTS{APPLICATION, 164, "Compute points"};
constexpr UTL::TextC V_EXIT{APPLICATION, 165, "Exit"};
constexpr UTL::TextC M_CANNOT_CALCULATE{APPLICATION, 166, "The sets are incomplete: nothing can be calculated."};
constexpr UTL::TextC T_ANGLE_RESULTS{APPLICATION, 50, "Angle results"};
constexpr UTL::TextC T_DISTANCE_RESULTS{APPLICATION, 51, "Distance results"};
constexpr UTL::TextC TT_HZ{APPLICATION, 52, "Hz"};
constexpr UTL::TextC TT_V{APPLICATION, 53, "V"};
constexpr UTL::TextC TT_DISTANCE{APPLICATION, 54, "Distance"};
constexpr UTL::TextC TT_TARGETS{APPLICATION, 55, "Targets"};
constexpr UTL::TextC P_TARGETS_USED{APPLICATION, 56, "Targets used"};
constexpr UTL::TextC P_SETS_USED{APPLICATION, 57, "Sets used"};
// Kept apart from P_SETS_USED, because sets can be switched out of a reduction: with five sets
// measured and one switched out, four are used.
constexpr UTL::TextC P_SETS_MEASURED{APPLICATION, 228, "Sets measured"};
constexpr UTL::TextC P_ADDITIVE_CONSTANT{APPLICATION, 230, "Additive constant"};
// An empty affix would leave the ids unchanged, so that new points and targets would share them.
// With N and target 12 the new id is N12 as a prefix and 12N as a suffix.
constexpr UTL::TextC M_AFFIX_EMPTY{APPLICATION, 229,
                                   "Enter a prefix or suffix: the points would take the targets' ids."};
constexpr UTL::TextC P_STDDEV_SINGLE{APPLICATION, 58, "Std dev single"};
// For independent observations of equal weight, the deviation of the mean is that of a single one
// divided by the root of their number: four sets halve it.
constexpr UTL::TextC P_STDDEV_MEAN{APPLICATION, 59, "Std dev mean"};
constexpr UTL::TextC C_TARGET{APPLICATION, 60, "Target"};
constexpr UTL::TextC C_HZ_AVERAGE{APPLICATION, 61, "Hz average"};
constexpr UTL::TextC C_V_AVERAGE{APPLICATION, 62, "V average"};
constexpr UTL::TextC C_DIST_AVERAGE{APPLICATION, 63, "Distance average"};
constexpr UTL::TextC M_STORE_RESULTS{APPLICATION, 64, "Store the results?"};
constexpr UTL::TextC M_RESULTS_STORED{APPLICATION, 65, "The results are stored."};
constexpr UTL::TextC T_COMPUTE_POINTS{APPLICATION, 180, "Compute points"};
constexpr UTL::TextC P_AFFIX{APPLICATION, 181, "Prefix or suffix"};
constexpr UTL::TextC P_AFFIX_PLACE{APPLICATION, 182, "Add it as"};
constexpr UTL::TextC V_PREFIX{APPLICATION, 183, "Prefix"};
constexpr UTL::TextC V_SUFFIX{APPLICATION, 186, "Suffix"};
constexpr UTL::TextC M_POINTS_COMPUTED{APPLICATION, 187, "The points are computed and stored."};

// Configuration
constexpr UTL::TextC T_CONFIGURATION{APPLICATION, 3, "Settings"};
constexpr UTL::TextC TT_PARAMETERS{APPLICATION, 5, "Sets"};
constexpr UTL::TextC TT_TOLERANCES{APPLICATION, 6, "Tolerances"};
constexpr UTL::TextC TT_RUN{APPLICATION, 7, "Run"};
constexpr UTL::TextC M_FACE_ONE_ONLY{APPLICATION, 96,
                                     "A1 B1 C1 D1 measures face I only: what both faces would cancel, as the "
                                     "collimation and the index error, stays in the results."};
constexpr UTL::TextC P_USE_TOLERANCE{APPLICATION, 32, "Check tolerances"};
constexpr UTL::TextC P_HZ_TOLERANCE{APPLICATION, 33, "Hz tolerance"};
constexpr UTL::TextC P_V_TOLERANCE{APPLICATION, 34, "V tolerance"};
constexpr UTL::TextC P_DIST_TOLERANCE{APPLICATION, 39, "Distance tolerance"};
// The choices are V_ALL_MESSAGES, V_TOL_EXCEEDED_ONLY and V_NEVER. GetMessageTimeOut applies the
// time-out to run messages only for the first, and to tolerance messages for all but the last.
constexpr UTL::TextC P_STOP_FOR{APPLICATION, 119, "Stop for"};
// Label and value read as one phrase, as in "Messages wait: For an answer", so they are best
// translated together.
constexpr UTL::TextC P_TIME_OUT{APPLICATION, 118, "Messages wait"};
// Same wording as K_MEASURE_AGAIN, but a label and not a key. With a number of its own it can be
// translated differently.
constexpr UTL::TextC P_REMEASURE{APPLICATION, 175, "Measure again"};
constexpr UTL::TextC V_ALL_MESSAGES{APPLICATION, 120, "All messages"};
constexpr UTL::TextC V_TOL_EXCEEDED_ONLY{APPLICATION, 121, "Tolerances exceeded"};
constexpr UTL::TextC V_NEVER{APPLICATION, 122, "Never"};
constexpr UTL::TextC V_NO_TIME_OUT{APPLICATION, 123, "For an answer"};
// This and the next three state the seconds that GetTimeOutSeconds returns for the matching
// enumerators. A change on one side has to be made on the other.
constexpr UTL::TextC V_1_SEC{APPLICATION, 124, "1 s"};
constexpr UTL::TextC V_5_SEC{APPLICATION, 125, "5 s"};
constexpr UTL::TextC V_10_SEC{APPLICATION, 126, "10 s"};
constexpr UTL::TextC V_60_SEC{APPLICATION, 127, "60 s"};
constexpr UTL::TextC V_REMEASURE_NEVER{APPLICATION, 176, "Never"};
constexpr UTL::TextC V_REMEASURE_AUTO{APPLICATION, 177, "Automatically"};
constexpr UTL::TextC V_REMEASURE_MANUAL{APPLICATION, 178, "By the surveyor"};

// Point lists
constexpr UTL::TextC V_OLD_GROUP{APPLICATION, 161, "Take a stored point list"};
constexpr UTL::TextC T_STORED_POINT_LISTS{APPLICATION, 140, "Stored point lists"};
constexpr UTL::TextC C_LIST_NAME{APPLICATION, 141, "List"};
constexpr UTL::TextC C_LIST_POINTS{APPLICATION, 142, "Points"};
constexpr UTL::TextC M_DELETE_POINT_LIST{APPLICATION, 174, "Delete the point list %s? Its points stay in the job."};
// Here No drops the list and goes back, while Yes opens it for editing, so both buttons are
// needed.
constexpr UTL::TextC M_LIST_TOO_SHORT{APPLICATION, 107,
                                      "The list has fewer than two points, too few for sets. Edit the list? No goes "
                                      "back without it."};
constexpr UTL::TextC TT_GENERAL{APPLICATION, 149, "General"};
constexpr UTL::TextC TT_POINTS{APPLICATION, 150, "Points"};
constexpr UTL::TextC T_EDIT_POINT_LIST{APPLICATION, 151, "Edit point list"};
constexpr UTL::TextC T_NEW_POINT_LIST{APPLICATION, 152, "New point list"};
constexpr UTL::TextC T_POINTS_OF_LIST{APPLICATION, 153, "Points of the list"};
constexpr UTL::TextC K_STORE_LIST{APPLICATION, 154, "Store"};
constexpr UTL::TextC P_LIST_NAME{APPLICATION, 155, "List name"};
constexpr UTL::TextC P_SORT_BY_DIRECTION{APPLICATION, 156, "Sort by direction"};
constexpr UTL::TextC K_ADD_ALL{APPLICATION, 145, "Add all"};
constexpr UTL::TextC K_ADD_POINT{APPLICATION, 146, "Add"};
constexpr UTL::TextC K_CLEAR_LIST{APPLICATION, 148, "Clear"};
constexpr UTL::TextC M_LIST_STORED{APPLICATION, 157, "Point list %s stored."};
constexpr UTL::TextC M_STORE_AS_LIST{APPLICATION, 158, "Store the learned targets as a point list?"};
// The same dashes as V_NO_QUALITY, yet two entries, so that either can change without the other.
constexpr UTL::TextC V_NO_CODE{APPLICATION, 191, "-----"};
constexpr UTL::TextC V_NO_QUALITY{APPLICATION, 192, "-----"};
// Without a position in plan there is no horizontal direction to compute from the station to the
// point.
constexpr UTL::TextC M_TARGET_HAS_NO_POSITION{APPLICATION, 193,
                                              "The point has no position in plan: it cannot be a target."};
// From the station to itself both coordinate differences are 0, which gives no direction to aim
// in.
constexpr UTL::TextC M_TARGET_IS_STATION{APPLICATION, 194, "The point is the station: it cannot be a target."};
constexpr UTL::TextC M_TARGET_NOT_IN_GRID{APPLICATION, 195,
                                          "The point's position cannot be converted into grid coordinates."};
constexpr UTL::TextC K_PICK_POINT{APPLICATION, 25, "Job point"};
constexpr UTL::TextC M_NO_POINT_PICKED{APPLICATION, 196, "No point was chosen."};

// Monitoring
constexpr UTL::TextC P_MONITORING{APPLICATION, 113, "Monitoring timer"};
constexpr UTL::TextC T_MONITORING{APPLICATION, 114, "Sets of angles: monitoring"};
constexpr UTL::TextC P_START_DATE{APPLICATION, 115, "Start date"};
constexpr UTL::TextC P_START_TIME{APPLICATION, 116, "Start time"};
constexpr UTL::TextC P_END_DATE{APPLICATION, 117, "End date"};
constexpr UTL::TextC P_END_TIME{APPLICATION, 129, "End time"};
constexpr UTL::TextC P_INTERVAL{APPLICATION, 197, "Interval"};
constexpr UTL::TextC M_STORE_AFTER_TURN{
    "The telescope is turning to the target: nothing to store yet. The code is kept for its measurement."};
// The unit is a text of its own and not part of a label, so it can be translated or replaced
// separately.
constexpr UTL::TextC U_MINUTES{APPLICATION, 198, "min"};
// Covers a window that is wrong in itself, such as a start at 10:00 and an end at 09:00 on the
// same day. M_END_PASSED and M_START_PASSED compare the window with the present time instead.
constexpr UTL::TextC M_END_BEFORE_START{APPLICATION, 128,
                                        "The end lies before the start. Measure the sets without the timer?"};
constexpr UTL::TextC M_END_PASSED{APPLICATION, 130, "The end has passed already. Measure the sets without the timer?"};
// With a start at 08:00, an interval of 30 minutes and the time now 09:10, the runs of 08:00,
// 08:30 and 09:00 are past, and the next one is due at 09:30.
constexpr UTL::TextC M_START_PASSED{APPLICATION, 131,
                                    "The start has passed already. Leave out the runs that are past and go on?"};
// %llu needs an unsigned long long argument. The count can get large: a week at one run a minute
// makes over ten thousand. The limit of 100 stands twice in the wording and has to follow the
// limit in the code.
constexpr UTL::TextC M_TOO_MANY_RUNS{APPLICATION, 132, "The window holds %llu runs, more than 100 sets. Measure 100?"};
constexpr UTL::TextC M_NO_RUN_LEFT{APPLICATION, 133, "No run of the window is left to measure."};
// The set number comes first as %d, then the due time as finished text. Cancel is named with its
// effect, so waiting has to offer it and end the sets on it.
constexpr UTL::TextC M_WAITING{APPLICATION, 179, "Waiting for set %d, due at %s. Cancel ends the sets."};

// Failed measurements of the run
constexpr UTL::TextC M_RUN_NO_SIGNAL{APPLICATION, 200,
                                     "The beam is not reflected: no distance. Stop the run, or go on without it?"};
constexpr UTL::TextC M_RUN_DISTANCE_FAILED{APPLICATION, 201,
                                           "The distance could not be measured. Stop the run, or go on without it?"};
// Unlike the other failures of the run, this one offers no way to go on, since no further target
// can be reached without turning. It refers to the key K_RUN_INSTRUMENT by its caption.
constexpr UTL::TextC M_RUN_INSTRUMENT_FAILED{
    APPLICATION, 202,
    "The instrument failed: the telescope could not be turned. The run stops. Instrument shows the "
    "failure and tests the motors."};
// The only one of these messages that offers a further try, so it needs K_RUN_RETRY besides
// K_RUN_STOP and K_RUN_GO_ON.
constexpr UTL::TextC M_RUN_NO_PRISM{APPLICATION, 203,
                                    "No prism found. Check that the line of sight is clear. Measure again, stop the "
                                    "run, or go on without the target?"};
constexpr UTL::TextC K_RUN_RETRY{APPLICATION, 204, "Again"};
constexpr UTL::TextC K_RUN_STOP{APPLICATION, 205, "Stop"};
constexpr UTL::TextC K_RUN_GO_ON{APPLICATION, 206, "Go on"};
constexpr UTL::TextC K_RUN_INSTRUMENT{APPLICATION, 223, "Instrument"};

// Results per set and per target
constexpr UTL::TextC T_ANGLE_SETS{APPLICATION, 66, "Angle results per set"};
constexpr UTL::TextC T_ANGLE_TARGETS_OF_SET{APPLICATION, 67, "Angle results of set %d"};
constexpr UTL::TextC T_DISTANCE_SETS{APPLICATION, 68, "Distance results per set"};
constexpr UTL::TextC T_DISTANCE_TARGETS_OF_SET{APPLICATION, 69, "Distance results of set %d"};
constexpr UTL::TextC K_PER_SET{APPLICATION, 74, "Per set"};
constexpr UTL::TextC K_USE{APPLICATION, 75, "Use"};
constexpr UTL::TextC K_TARGETS_OF_SET{APPLICATION, 73, "Targets"};
// Angles and distances have separate wordings, as a set is switched in or out for one reduction at
// a time.
constexpr UTL::TextC I_ANGLE_SETS{APPLICATION, 101, "Use switches a set in or out of the angles' reduction."};
constexpr UTL::TextC I_DISTANCE_SETS{APPLICATION, 102, "Use switches a set in or out of the distances' reduction."};
// Both placeholders take the same word, V_SETS or V_TARGETS: "At least two sets must stay in use.
// Switch other sets on first."
constexpr UTL::TextC M_TOO_FEW_IN_USE{APPLICATION, 103, "At least two %s must stay in use. Switch other %s on first."};
// In lower case, as it stands inside the sentence of M_TOO_FEW_IN_USE. The label P_SETS has the
// capital and cannot take its place.
constexpr UTL::TextC V_SETS{APPLICATION, 104, "sets"};
constexpr UTL::TextC V_TARGETS{APPLICATION, 105, "targets"};
// Such a target can still count in the angle results; only its use for distances is refused.
constexpr UTL::TextC M_TARGET_WITHOUT_DISTANCE{APPLICATION, 97,
                                               "The target was measured without distance: it has no distance to use."};
constexpr UTL::TextC C_SET{APPLICATION, 210, "Set"};
constexpr UTL::TextC C_USE{APPLICATION, 211, "Use"};
// The Σ marks a sum for a whole set, while C_HZ_RESIDUAL heads the value of a single target. Like
// Δ it is not ASCII and depends on the file's encoding.
constexpr UTL::TextC C_SUM_HZ_RESIDUAL{APPLICATION, 212, "Σ Hz residuals"};
constexpr UTL::TextC C_SUM_V_RESIDUAL{APPLICATION, 213, "Σ V residuals"};
constexpr UTL::TextC C_HZ_RESIDUAL{APPLICATION, 214, "Hz residual"};
// The value from one set alone, as opposed to C_HZ_AVERAGE, which is taken over the sets.
constexpr UTL::TextC C_HZ_IN_SET{APPLICATION, 215, "Hz in set"};
constexpr UTL::TextC C_V_RESIDUAL{APPLICATION, 216, "V residual"};
constexpr UTL::TextC C_V_IN_SET{APPLICATION, 217, "V in set"};
constexpr UTL::TextC C_DIST_RESIDUAL{APPLICATION, 218, "Distance residual"};
constexpr UTL::TextC C_DIST_IN_SET{APPLICATION, 219, "Distance in set"};

} // namespace SOA
