/*
 * Holds the texts, message numbers and help sections of machine guidance, so that screens and
 * procedures refer to them by constant. Most texts pair an application number with a number of
 * their own and an English wording; a few differ and are marked below. Texts with placeholders are
 * filled in by the code that shows them. Message numbers accompany the texts in calls that show or
 * ask something, and help numbers are given to dialogs.
 */
#pragma once

#include "PLK_LinkTexts.hpp"
#include "QAF_Texts.hpp"

namespace PLK {

// The text numbers below are unique within this application but do not follow the order of the
// list, so look through all of them before giving a new text a number.
constexpr int APPLICATION = 10140;

constexpr UTL::TextC T_MACHINE_GUIDANCE{APPLICATION, 2, "Machine guidance"};
constexpr UTL::TextC P_LINK{APPLICATION, 3, "Machine computer"};
constexpr UTL::TextC V_READY{APPLICATION, 6, "Ready"};
constexpr UTL::TextC V_TRACKING{APPLICATION, 7, "Tracking"};
constexpr UTL::TextC V_BUSY{APPLICATION, 8, "Instrument busy"};
constexpr UTL::TextC V_CHECKING{APPLICATION, 9, "Checking the tie point"};
constexpr UTL::TextC V_DIALOG{APPLICATION, 10, "Surveyor at the controller"};
constexpr UTL::TextC V_SEARCHING{APPLICATION, 19, "Searching for the prism"};
// The placeholder takes a string. A changed or translated wording must keep it, or the formatting
// no longer fits its argument.
constexpr UTL::TextC M_CONFIG_INVALID{APPLICATION, 15, "The configuration %s is not valid."};
constexpr UTL::TextC P_MESSAGES{APPLICATION, 18, "Messages"};
// This is a question and needs an answer from the surveyor; M_NO_ANSWER_INFO states the same fact
// for an information line.
constexpr UTL::TextC M_NO_ANSWER{APPLICATION, 33, "The machine computer does not answer. Try again?"};
constexpr UTL::TextC P_RATE{APPLICATION, 22, "Measurement rate"};
// Stands in the rate line in place of the figure while measurements arrive and the figure is
// switched off.
constexpr UTL::TextC V_MEASURING{APPLICATION, 24, "Measuring"};
constexpr UTL::TextC V_BEYOND_LIMIT{APPLICATION, 49, "Beyond the distance limit"};
// Takes two strings, the job's name in the quotes and then the reason; their order must match the
// arguments.
constexpr UTL::TextC M_MEAS_JOB_FAILED{APPLICATION, 135, "The job \"%s\" could not be created: %s"};
// Shown as the status whenever the tracking screen becomes active.
constexpr UTL::TextC M_READY_FOR_COMMANDS{APPLICATION, 134, "Machine guidance takes the machine computer's commands."};

// The tracking screen's keys and messages.
constexpr UTL::TextC V_PRISM{APPLICATION, 56, "Prism"};
constexpr UTL::TextC V_CONTROL{APPLICATION, 57, "Control"};
// This label and V_TEST_LINK share Shift+F2: this one during tracking, the other at rest.
constexpr UTL::TextC V_RATE{APPLICATION, 25, "Rate"};
constexpr UTL::TextC V_TEST_LINK{APPLICATION, 26, "Test link"};
// Worded so that agreeing stops the tracking; ToggleTracking takes a positive answer that way.
constexpr UTL::TextC M_STOP_TRACKING{APPLICATION, 27, "Stop tracking? The machine computer gets no positions then."};
// Appears only when the application was ready and still refused to start.
constexpr UTL::TextC M_TRACKING_FAILED{APPLICATION, 28, "The instrument cannot start tracking."};
constexpr UTL::TextC M_LINK_OK{APPLICATION, 29, "The machine computer answers."};
// Also shown when there is no link object to send the test through.
constexpr UTL::TextC M_LINK_SILENT{APPLICATION, 30, "The machine computer does not answer."};
constexpr UTL::TextC M_WAITING{APPLICATION, 31, "Waiting for the machine computer..."};
constexpr UTL::TextC M_WRONG_PRISM{APPLICATION, 99, "The instrument sees a prism of the job, not the machine's."};
constexpr UTL::TextC M_COMPENSATOR_TIMEOUT{APPLICATION, 48, "The compensator gives no new inclinations."};
// The prism selection shows this in its dialog, which stays open for another try.
constexpr UTL::TextC M_NO_ANSWER_INFO{APPLICATION, 66, "The machine computer did not answer."};
// This text and M_SHOT_REFUSED carry only their wording, with no application or number. The two
// literals are joined as they stand, so the space after "then" must stay. The text is chosen when
// the instrument is not available after a shot failed to start.
constexpr UTL::TextC M_SHOT_INSTRUMENT_OFF{"The instrument is switched off: nothing was measured. Switch it on, then "
                                           "measure again."};
// Used when the instrument is available but did not accept the distance measurement.
constexpr UTL::TextC M_SHOT_REFUSED{"The instrument did not begin to measure. Try again."};

// Prism selection.
constexpr UTL::TextC T_PRISM_SELECTION{APPLICATION, 61, "Prism selection"};
// These two are key labels only. The names sent to the machine computer are separate literals in
// PrismSelectControllerC::OnShotDone, so changing a label does not change what is sent.
constexpr UTL::TextC V_MEASURE_B1{APPLICATION, 59, "B1"};
constexpr UTL::TextC V_MEASURE_B2{APPLICATION, 60, "B2"};
constexpr UTL::TextC V_AIM_AT_PRISM{APPLICATION, 64, "Aim at a prism of the machine."};
// The placeholder receives the prism's name, so B2 gives "has taken prism B2."
constexpr UTL::TextC M_PRISM_TAKEN{APPLICATION, 65, "The machine computer has taken prism %s."};
constexpr UTL::TextC V_PRISM_HINT_1{APPLICATION, 101, "Aim the telescope at one of the machine's prisms."};
constexpr UTL::TextC V_PRISM_HINT_2{APPLICATION, 102, "B1 measures it as prism B1, B2 as prism B2."};
// Set apart from the first two hints by a spacer in the dialog.
constexpr UTL::TextC V_PRISM_HINT_3{APPLICATION, 103, "The machine computer then tracks that prism."};

// Control measurement.
constexpr UTL::TextC T_CONTROL_MEASUREMENT{APPLICATION, 67, "Control measurement"};
constexpr UTL::TextC V_MEASURE{APPLICATION, 58, "Measure"};
constexpr UTL::TextC V_CONTROL_INFO{APPLICATION, 68, "Aim at the control point and measure."};
// Here the machine computer gives the verdict, whereas the tie-point check compares against its
// own tolerances.
constexpr UTL::TextC M_OUT_OF_TOLERANCE{APPLICATION, 69,
                                        "The machine computer finds the control point out of tolerance."};
constexpr UTL::TextC P_POINT_ID{APPLICATION, 76, "Point"};
constexpr UTL::TextC P_REFLECTOR_HEIGHT{APPLICATION, 77, "Reflector height"};
constexpr UTL::TextC P_REFLECTOR{APPLICATION, 78, "Reflector"};
// The one text here that belongs to the platform's set; its number is counted there and not among
// this application's.
constexpr UTL::TextC V_MACHINE_PRISM{UTL::TextC::PLATFORM, 9100, "Machine prism"};
constexpr UTL::TextC T_CONTROL_RESULTS{APPLICATION, 74, "Control results"};
constexpr UTL::TextC V_RESULTS_INFO{APPLICATION, 75, "As the machine computer evaluated the control point."};
constexpr UTL::TextC P_RESULT_1{APPLICATION, 70, "First value"};
constexpr UTL::TextC P_RESULT_2{APPLICATION, 71, "Second value"};
// Stands between the second and third values without being counted among the four.
constexpr UTL::TextC P_RESULT_NUMBER{APPLICATION, 72, "Number"};
constexpr UTL::TextC P_RESULT_3{APPLICATION, 73, "Third value"};
constexpr UTL::TextC P_RESULT_POINT{APPLICATION, 88, "Control point"};
constexpr UTL::TextC P_RESULT_4{APPLICATION, 89, "Fourth value"};

// Machine configuration.
constexpr UTL::TextC T_MACHINE_CONFIG{APPLICATION, 120, "Machine configuration"};
constexpr UTL::TextC T_MACHINE_CONFIG_RESULT{APPLICATION, 121, "Machine configuration result"};
constexpr UTL::TextC T_MACHINE_CONFIG_B{APPLICATION, 122, "Machine configuration: prisms"};
constexpr UTL::TextC V_STAGE_A_INFO{APPLICATION, 123, "Measure the points A1 to A4 of the machine."};
// B2 is optional, which is why M_ASK_B2 exists as a question.
constexpr UTL::TextC V_STAGE_B_INFO{APPLICATION, 124, "Measure prism B1, then B2 if the machine has it."};
constexpr UTL::TextC V_STAGE_B{APPLICATION, 125, "Prisms"};
// With A3 as its argument this reads "has taken point A3."
constexpr UTL::TextC M_POINT_TAKEN{APPLICATION, 126, "The machine computer has taken point %s."};
constexpr UTL::TextC M_MACHINE_OUT_OF_TOLERANCE{APPLICATION, 127,
                                                "The points are out of tolerance. Measure again from A1."};
constexpr UTL::TextC M_ASK_B2{APPLICATION, 128, "Does the machine carry a second prism, B2?"};
constexpr UTL::TextC M_MACHINE_CONFIG_DONE{APPLICATION, 129, "The machine configuration is complete."};
constexpr UTL::TextC M_END_MACHINE_CONFIG{APPLICATION, 130, "End the machine configuration?"};
constexpr UTL::TextC P_CONFIG_RESULT{APPLICATION, 131, "Result"};
constexpr UTL::TextC P_KEY_MACHINE_CONFIG{APPLICATION, 53, "Machine configuration key"};
constexpr UTL::TextC M_START_MACHINE_CONFIG{APPLICATION, 81, "Measure the machine's configuration now?"};
constexpr UTL::TextC V_MACHINE{APPLICATION, 55, "Machine"};

// Settings.
constexpr UTL::TextC T_CONFIGURATION{APPLICATION, 32, "Settings"};
constexpr UTL::TextC TT_PELLOCK{APPLICATION, 34, "Guidance"};
constexpr UTL::TextC TT_INSTRUMENT{APPLICATION, 35, "Instrument"};
constexpr UTL::TextC TT_EXTENDED{APPLICATION, 36, "Extended"};
constexpr UTL::TextC P_WRONG_PRISM_TOLERANCE{APPLICATION, 37, "Wrong prism within"};
constexpr UTL::TextC P_AUTO_TRACKING{APPLICATION, 38, "Track by itself"};
constexpr UTL::TextC P_KEY_CONTROL{APPLICATION, 52, "Control measurement key"};
constexpr UTL::TextC P_KEY_PRISM{APPLICATION, 54, "Prism selection key"};
constexpr UTL::TextC P_MAX_DISTANCE{APPLICATION, 39, "Distance limit"};
constexpr UTL::TextC P_COMP_TIMEOUT{APPLICATION, 40, "Compensator time-out"};
constexpr UTL::TextC P_TIEPOINT{APPLICATION, 41, "Tie point"};
constexpr UTL::TextC P_POS_TOLERANCE{APPLICATION, 42, "Position tolerance"};
constexpr UTL::TextC P_HGT_TOLERANCE{APPLICATION, 43, "Height tolerance"};
constexpr UTL::TextC P_ORI_TOLERANCE{APPLICATION, 44, "Orientation tolerance"};
constexpr UTL::TextC V_CHECK{APPLICATION, 45, "Check"};
constexpr UTL::TextC P_OUTPUT_WITH_ORI{APPLICATION, 46, "Output with orientation"};
constexpr UTL::TextC P_LOG{APPLICATION, 47, "Protocol log"};
constexpr UTL::TextC P_RATE_REDUCTION{APPLICATION, 92, "Every second measurement"};
constexpr UTL::TextC P_SEARCH_DELAY{APPLICATION, 93, "Search after"};
constexpr UTL::TextC U_MINUTES{APPLICATION, 132, "min"};
constexpr UTL::TextC U_SECONDS{APPLICATION, 133, "s"};
constexpr UTL::TextC P_SUBPIXEL{APPLICATION, 100, "Sub-pixel aiming"};
constexpr UTL::TextC P_PREDICTION_USE{APPLICATION, 106, "Predict over gaps"};
constexpr UTL::TextC P_PREDICTION_DEGREE{APPLICATION, 107, "Prediction degree"};
constexpr UTL::TextC P_PREDICTION_SIZE{APPLICATION, 108, "Prediction samples"};

// The tie-point check.
constexpr UTL::TextC T_TIEPOINT_RESULT{APPLICATION, 79, "Tie-point check"};
constexpr UTL::TextC P_CHECK_STATUS{APPLICATION, 80, "Station"};
constexpr UTL::TextC V_WITHIN_TOLERANCE{APPLICATION, 82, "Within tolerance"};
constexpr UTL::TextC V_OUT_OF_TOLERANCE{APPLICATION, 83, "Out of tolerance"};
constexpr UTL::TextC V_NO_RESULT{APPLICATION, 84, "Not measured"};
// The sign of a difference in the tie-point check is measured minus known: 500.03 measured against
// 500.00 known gives plus 0.03, a measured point east of the stored one. The Greek letter lies
// outside ASCII, so the file's encoding must be preserved.
constexpr UTL::TextC P_DELTA_EAST{APPLICATION, 85, "ΔEasting"};
constexpr UTL::TextC P_DELTA_NORTH{APPLICATION, 86, "ΔNorthing"};
constexpr UTL::TextC P_DELTA_HEIGHT{APPLICATION, 87, "ΔHeight"};
constexpr UTL::TextC P_DELTA_ORIENTATION{APPLICATION, 90, "ΔOrientation"};
// Shown for the error ERR_NoPrism alone; the check passes other instrument errors to the survey
// error handler.
constexpr UTL::TextC M_NO_TIEPOINT_PRISM{APPLICATION, 91, "No prism on the tie point."};
constexpr UTL::TextC M_NO_TIEPOINT{APPLICATION, 94, "There is no tie point: choose a point of the data job."};

/// Message numbers.
constexpr int MSG_NoAnswer = 6502;
constexpr int MSG_StopTracking = 6503;
constexpr int MSG_OutOfTolerance = 6506;
constexpr int MSG_NoTiepointPrism = 6508;
constexpr int MSG_PrismTaken = 6511;
constexpr int MSG_Waiting = 6512;
constexpr int MSG_TrackingFailed = 6513;
// Both outcomes of the link test share this number, while the text tells them apart.
constexpr int MSG_LinkTest = 6514;
constexpr int MSG_NoTiepoint = 6515;
constexpr int MSG_StartMachineConfig = 6504;
constexpr int MSG_EndMachineConfig = 6507;
constexpr int MSG_AskB2 = 6509;
constexpr int MSG_MachineConfigDone = 6510;
constexpr int MSG_MachineOutOfTolerance = 6517;

/// Sections of the guide, for the help key.
constexpr int HELP_Tracking = 1;
constexpr int HELP_PrismSelection = 2;
constexpr int HELP_ControlMeasurement = 3;
constexpr int HELP_ControlResults = 4;
constexpr int HELP_ConfigPellock = 5;
constexpr int HELP_ConfigInstrument = 6;
constexpr int HELP_ConfigExtended = 7;
constexpr int HELP_TiepointResult = 8;
constexpr int HELP_ConfigPorts = 9;
constexpr int HELP_MachineConfig = 10;

} // namespace PLK
