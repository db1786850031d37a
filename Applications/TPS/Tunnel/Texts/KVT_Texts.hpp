/*
 * Gives the tunnel's screens their titles, labels, choices, questions and messages, and gives many
 * of the messages a number of their own. Most texts name the road's table, an entry number in it
 * and the English words; some have the words alone. The constants are constexpr in a header, so
 * each source file that includes it gets its own copy and no definition is needed elsewhere.
 * Placeholders such as %s and %d are filled by the calling code, so their number, order and type
 * are a contract with it: a text may be reworded, but its placeholders may not change alone.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The tunnel's texts. They lie in the road's text table, as the road's screens show them too.
namespace KVT {

using KVX::ROAD_TEXTS;

// The same word under two numbers: the controller's constructor uses this one, and CreatePages
// gives the next one to the tabbed dialog. Either can be reworded without the other.
constexpr UTL::TextC TT_KVT_TUNNEL_CONFIG_TOK{ROAD_TEXTS, 725, "Settings"};
constexpr UTL::TextC TT_KVT_TUNNEL_CONFIG_TABS_TOK{ROAD_TEXTS, 726, "Settings"};
constexpr UTL::TextC TT_KVT_STAKE_TUNNEL_TOK{ROAD_TEXTS, 723, "Stake tunnel"};
constexpr UTL::TextC TT_KVT_CHECK_TUNNEL_TOK{ROAD_TEXTS, 724, "Check tunnel"};
constexpr UTL::TextC P_KVT_TUNNEL_JOB_TOK{ROAD_TEXTS, 760, "Tunnel job"};
constexpr UTL::TextC L_KVT_TUNNEL_TASK_TOK{ROAD_TEXTS, 772, "Tunnel"};
constexpr UTL::TextC P_KVT_CHECK_OFFSETS_TOK{ROAD_TEXTS, 928, "Check at offsets from the axis"};
constexpr UTL::TextC TT_KVT_TUNNEL_TASKS_TOK{ROAD_TEXTS, 817, "Tunnel tasks"};
constexpr UTL::TextC P_KVT_PROFILE_COUNT_TOK{ROAD_TEXTS, 818, "Number of profiles"};
constexpr UTL::TextC TT_KVT_TUNNEL_JOBS_TOK{ROAD_TEXTS, 819, "Tunnel jobs"};

// The methods
constexpr UTL::TextC L_KVT_STAKE_FACE_TOK{ROAD_TEXTS, 749, "Stake face"};
constexpr UTL::TextC L_KVT_STAKE_PROFILE_TOK{ROAD_TEXTS, 750, "Stake profile"};
constexpr UTL::TextC L_KVT_CHECK_PROFILE_TOK{ROAD_TEXTS, 751, "Check profile"};
constexpr UTL::TextC L_KVT_SCAN_PROFILE_TOK{ROAD_TEXTS, 752, "Scan profiles"};
// These descriptions have no table and no number, so the words here are the whole definition.
constexpr UTL::TextC L_KVT_STAKE_FACE_DESC{"Drill points of the face, one by one, from offsets"};
constexpr UTL::TextC L_KVT_STAKE_PROFILE_DESC{"Points of the profile at a chainage"};
constexpr UTL::TextC L_KVT_CHECK_PROFILE_DESC{"The built profile against the design"};

// The measured point against the profile
constexpr UTL::TextC P_KVT_ACT_PROFILE_OFFSET_TOK{ROAD_TEXTS, 815, "Offset to profile"};
constexpr UTL::TextC P_KVT_ACT_TUNNEL_ELEMENT_TOK{ROAD_TEXTS, 808, "Profile element"};
constexpr UTL::TextC P_KVT_ACT_PERCENT_ALONG_ELEMENT_TOK{ROAD_TEXTS, 807, "Along element"};
constexpr UTL::TextC P_KVT_ACT_DIST_ALONG_PROFILE_TOK{ROAD_TEXTS, 806, "Along profile"};
constexpr UTL::TextC P_KVT_ACT_DIST_FROM_TOP_TOK{ROAD_TEXTS, 840, "From top of profile"};
// The rotated values stand apart from the plain offset and height, since a turned profile gives
// different numbers for the same point.
constexpr UTL::TextC P_KVT_ACT_HOS_ROT_TOK{ROAD_TEXTS, 896, "Offset, rotated"};
constexpr UTL::TextC P_KVT_ACT_VOS_ROT_TOK{ROAD_TEXTS, 897, "Height, rotated"};
// The letters α and β appear again in M_KVT_JUMBO_VALUES_TOK; both places must use them for the
// same angles. They lie outside ASCII, so the file's encoding has to be kept.
constexpr UTL::TextC P_KVT_JUMBO_ALPHA_TOK{ROAD_TEXTS, 798, "Jumbo across (α)"};
constexpr UTL::TextC P_KVT_JUMBO_BETA_TOK{ROAD_TEXTS, 799, "Jumbo up (β)"};

// The point to stake
constexpr UTL::TextC P_KVT_POINT_MODE_TOK{ROAD_TEXTS, 776, "Point by"};
// This and the other modes are the choices for how a point is given. Each names the values that
// have to be typed for it, such as an element together with a position in it.
constexpr UTL::TextC V_KVT_MODE_OFFSETS_TOK{ROAD_TEXTS, 785, "Offset and height"};
constexpr UTL::TextC V_KVT_MODE_FROM_JOB_TOK{ROAD_TEXTS, 853, "From a job point"};
constexpr UTL::TextC P_KVT_JOB_POINT_TOK{ROAD_TEXTS, 792, "Drill point"};
constexpr UTL::TextC P_KVT_JUMBO_HZ_ANGLE_TOK{ROAD_TEXTS, 945, "Jumbo angle across"};
constexpr UTL::TextC P_KVT_JUMBO_VT_ANGLE_TOK{ROAD_TEXTS, 946, "Jumbo angle up"};
constexpr UTL::TextC V_KVT_MODE_ALONG_TOK{ROAD_TEXTS, 786, "Distance along profile"};
constexpr UTL::TextC V_KVT_MODE_ELEMENT_TOK{ROAD_TEXTS, 787, "Element and position"};
constexpr UTL::TextC V_KVT_MODE_FROM_TOP_TOK{ROAD_TEXTS, 788, "Distance from top"};
// Reads like P_KVT_ACT_DIST_ALONG_PROFILE_TOK, but that one labels the measured point and this one
// the point to stake, each with its own entry.
constexpr UTL::TextC P_KVT_DEF_DIST_ALONG_PROFILE_TOK{ROAD_TEXTS, 777, "Along profile"};
constexpr UTL::TextC P_KVT_DEF_PROFILE_OFFSET_TOK{ROAD_TEXTS, 778, "Stake offset to profile"};
constexpr UTL::TextC P_KVT_DEF_DIST_INCREMENT_TOK{ROAD_TEXTS, 825, "Step along profile"};
constexpr UTL::TextC K_KVT_DIST_STEP_TOK{"Step"};
constexpr UTL::TextC M_KVT_DIST_STEPPED_TOK{ROAD_TEXTS, 826, "The point to stake has moved on along the profile."};
// A missing step and a step of 0 get separate messages: the first asks for input, the next but
// this accepts the value and says that nothing moves.
constexpr UTL::TextC M_KVT_DIST_STEP_MISSING_TOK{"Type the step along the profile first."};
constexpr UTL::TextC M_KVT_DIST_STEP_ZERO_TOK{"The step along the profile is 0: the point to stake stays where it is."};
constexpr UTL::TextC P_KVT_DEF_TUNNEL_ELEMENT_TOK{ROAD_TEXTS, 784, "Element"};
constexpr UTL::TextC P_KVT_DEF_PERCENT_ALONG_ELEMENT_TOK{ROAD_TEXTS, 783, "Position in element"};
constexpr UTL::TextC P_KVT_DEF_DIST_FROM_TOP_TOK{ROAD_TEXTS, 841, "From top of profile"};

// Settings
constexpr UTL::TextC P_KVT_PROFILE_DIRECTION_TOK{ROAD_TEXTS, 843, "Profile runs"};
// TunnelDesignDialogC pairs this and the next text with PD_CLOCKWISE and PD_COUNTERCLOCKWISE. The
// stored setting is the enumerator, so rewording does not affect saved settings.
constexpr UTL::TextC V_KVT_CLOCKWISE_TOK{ROAD_TEXTS, 766, "Clockwise"};
constexpr UTL::TextC V_KVT_COUNTERCLOCKWISE_TOK{ROAD_TEXTS, 767, "Counter-clockwise"};
constexpr UTL::TextC P_KVT_PROFILE_TYPE_TOK{ROAD_TEXTS, 844, "Profiles"};
constexpr UTL::TextC V_KVT_VERTICAL_TOK{ROAD_TEXTS, 729, "Vertical"};
// Stands for TP_Perpendicular, the type for which the layer looks for a centre height and a
// chainage of the profile itself.
constexpr UTL::TextC V_KVT_PERPENDICULAR_TOK{ROAD_TEXTS, 730, "Square to the grade"};
// Used twice: as the label of the line on the quality page and as the name that the model passes
// along with the allowed range.
constexpr UTL::TextC P_KVT_PROFILE_LIMIT_TOK{ROAD_TEXTS, 768, "Profile limit"};
// The choice that TunnelQualityDialogC adds to the road's kinds of check; choosing it brings up
// the profile limit.
constexpr UTL::TextC V_KVT_QUALITY_PROFILE_TOK{ROAD_TEXTS, 771, "Offset to profile"};
constexpr UTL::TextC TT_KVT_TUNNEL_PAGE_TOK{ROAD_TEXTS, 842, "Tunnel"};
constexpr UTL::TextC TT_KVT_EXTRAS_FACE_TOK{"Extras: stake face"};
constexpr UTL::TextC TT_KVT_EXTRAS_PROFILE_TOK{"Extras: stake profile"};
constexpr UTL::TextC TT_KVT_EXTRAS_SCAN_TOK{"Extras: scan profiles"};
// Titles the scan area itself, while P_KVT_SCAN_AREA_TOK labels the choice between distance and
// chainage.
constexpr UTL::TextC TT_KVT_SCAN_AREA_TOK{ROAD_TEXTS, 925, "Scan area"};

// Definition
constexpr UTL::TextC P_KVT_APPLY_REFL_RADIUS_TOK{ROAD_TEXTS, 790, "Allow for the reflector's radius"};
constexpr UTL::TextC P_KVT_REFL_RADIUS_TOK{ROAD_TEXTS, 791, "Reflector radius"};
constexpr UTL::TextC P_KVT_APPLY_SHIFT_TOK{ROAD_TEXTS, 792, "Widen the profile"};
// Makes sense only after the text above it, the two reading as one phrase, so they should be
// reworded together.
constexpr UTL::TextC P_KVT_SHIFT_TOK{ROAD_TEXTS, 793, "By"};

// Messages: their numbers, and their texts
enum : int {
    // A message's number is not always the number of its text: MSG_KVT_JUMBO_VALUES is 7020, but
    // its text is entry 837. For the others in this list the two agree.
    MSG_KVT_NO_CHAINAGE = 7001,
    MSG_KVT_JUMBO_VALUES = 7020,
    MSG_KVT_JUMBO_POSITION = 7019,
    MSG_KVT_JUMBO_NO_LENGTH = 7016,
    MSG_KVT_CANNOT_AIM = 838,
    MSG_KVT_ELEMENT_RANGE = 7009,
    MSG_KVT_NO_PROFILE = 7010,
    MSG_KVT_ELEMENT_COUNTS = 7011,
    MSG_KVT_DIST_ALONG_RANGE = 7012,
    MSG_KVT_NO_TOP = 7017,
    MSG_KVT_FROM_TOP_RANGE = 7018,
};
// Takes the number of elements as an int. A profile with 5 elements reads as elements 1 to 5, so
// the user counts from 1, not from 0.
constexpr UTL::TextC M_KVT_ELEMENT_RANGE_TOK{ROAD_TEXTS, 7009, "The profile has elements 1 to %d."};
// The case in which FindProfiles returns TS_NoProfile, for example a chainage before the first
// profile.
constexpr UTL::TextC M_KVT_NO_PROFILE_TOK{ROAD_TEXTS, 7010, "There is no design profile at this chainage."};
// Describes the case for which ComputeProfileSection returns TS_ElementCountsDiffer: 5 elements at
// chainage 100 and 6 at 120 leave no profile between the two.
constexpr UTL::TextC M_KVT_ELEMENT_COUNTS_TOK{
    ROAD_TEXTS, 7011,
    "The profiles on either side of this chainage have different numbers of elements, so there is no profile here."};
// The %s takes a finished text and not a number, so the caller has to format the length first.
constexpr UTL::TextC M_KVT_DIST_ALONG_RANGE_TOK{ROAD_TEXTS, 7012,
                                                "The distance along the profile must lie between 0 and %s."};
constexpr UTL::TextC M_KVT_NO_TOP_TOK{ROAD_TEXTS, 7017, "The profile has no top above the axis."};
constexpr UTL::TextC M_KVT_FROM_TOP_RANGE_TOK{ROAD_TEXTS, 7018,
                                              "The distance from the top reaches no further than %s."};
// Takes the offset first and the limit second. Both are plain %s, so swapping them would go
// unnoticed by the compiler and turn the message round.
constexpr UTL::TextC M_KVT_PROFILE_LIMIT_EXCEEDED_TOK{
    ROAD_TEXTS, 780, "The offset to the profile is %s, beyond the limit of %s. Store the point anyway?"};
// Five texts go in, in this order: chainage, offset, height offset, α and β. The line breaks
// belong to the layout, with an empty line before the angles.
constexpr UTL::TextC M_KVT_JUMBO_VALUES_TOK{
    ROAD_TEXTS, 837,
    "Set the jumbo parallel to the axis.\nChainage: %s\nOffset: %s\nHeight offset: %s\n\nα: %s\nβ: %s"};
// The distance from the design point comes first, then the jumbo's length.
constexpr UTL::TextC M_KVT_JUMBO_POSITION_TOK{
    ROAD_TEXTS, 7019, "The jumbo is not in position: the point is %s from the design point, the jumbo %s long."};
// Asks for the length when a tolerance is to be checked without one, a case that the message above
// cannot express as it quotes the length.
constexpr UTL::TextC M_KVT_JUMBO_NO_LENGTH_TOK{ROAD_TEXTS, 7016,
                                               "Give the jumbo a length: without one no tolerance fits."};
constexpr UTL::TextC L_KVT_CHECK_JUMBO_TOK{ROAD_TEXTS, 835, "Check the jumbo"};
constexpr UTL::TextC P_KVT_CHECK_JUMBO_TOK{ROAD_TEXTS, 836, "Check its position"};
constexpr UTL::TextC P_KVT_JUMBO_LENGTH_TOK{ROAD_TEXTS, 830, "Jumbo length"};
constexpr UTL::TextC P_KVT_JUMBO_TOLERANCE_TOK{ROAD_TEXTS, 831, "Tolerance"};
constexpr UTL::TextC P_KVT_JUMBO_CHOICE_TOK{ROAD_TEXTS, 949, "Design point"};
// This and the next text are the two places at which the design point can be taken, the rock as
// measured or the chainage to stake.
constexpr UTL::TextC V_KVT_JUMBO_CHOICE_FACE_TOK{ROAD_TEXTS, 950, "At the measured face"};
constexpr UTL::TextC V_KVT_JUMBO_CHOICE_DESIGN_TOK{ROAD_TEXTS, 951, "At the chainage to stake"};
constexpr UTL::TextC P_KVT_APPLY_JUMBO_TOK{ROAD_TEXTS, 794, "Jumbo guidance"};
constexpr UTL::TextC P_KVT_DRILLED_LENGTH_TOK{ROAD_TEXTS, 795, "Drilled length"};
constexpr UTL::TextC M_KVT_NO_CHAINAGE_TOK{ROAD_TEXTS, 7001, "Type the chainage to stake first."};
constexpr UTL::TextC M_KVT_CANNOT_AIM_TOK{ROAD_TEXTS, 838,
                                          "The telescope cannot be aimed at the point: it lies too steeply below."};
constexpr UTL::TextC M_KVT_ON_THE_ROCK_TOK{"The point lies on the surface."};
// A short form, with the full wording for the same step in the text below; a change of meaning has
// to be made in both.
constexpr UTL::TextC K_KVT_STAKE_ON_ROCK_TOK{"Find"};
constexpr UTL::TextC K_KVT_STAKE_ON_ROCK_TITLE{"Finding the point on the rock"};
constexpr UTL::TextC M_KVT_NO_PROFILES_TOK{
    "The tunnel layer has no profiles: only offsets from the axis can be staked."};

// Scanning profiles
constexpr UTL::TextC L_KVT_SCAN_PROFILE_DESC{"The profiles round the station, without a reflector"};
constexpr UTL::TextC P_KVT_SCAN_TASK_TOK{ROAD_TEXTS, 908, "Scan"};
constexpr UTL::TextC V_KVT_SCAN_LIMITS_TOK{ROAD_TEXTS, 909, "All round"};
constexpr UTL::TextC V_KVT_SCAN_SECTORS_TOK{ROAD_TEXTS, 910, "In sectors"};
constexpr UTL::TextC P_KVT_SCAN_INTERVAL_TOK{ROAD_TEXTS, 911, "Point spacing"};
constexpr UTL::TextC P_KVT_SCAN_MODE_TOK{ROAD_TEXTS, 1040, "Distances"};
constexpr UTL::TextC V_KVT_SCAN_STANDARD_TOK{ROAD_TEXTS, 1041, "Single"};
constexpr UTL::TextC V_KVT_SCAN_TRACKING_TOK{ROAD_TEXTS, 1042, "Tracking"};
constexpr UTL::TextC P_KVT_SCAN_HANDLE_ON_TOK{ROAD_TEXTS, 912, "Handle on the instrument"};
constexpr UTL::TextC P_KVT_SCAN_HANDLE_TYPE_TOK{ROAD_TEXTS, 913, "Handle"};
constexpr UTL::TextC V_KVT_SCAN_HANDLE_SMALL_TOK{ROAD_TEXTS, 914, "Small"};
constexpr UTL::TextC V_KVT_SCAN_HANDLE_LARGE_TOK{ROAD_TEXTS, 915, "Large"};
constexpr UTL::TextC P_KVT_SCAN_AREA_TOK{ROAD_TEXTS, 916, "Scan limits by"};
// Paired with SAM_Distance, and the next text with SAM_Chainage, which is the default in the
// model's table.
constexpr UTL::TextC V_KVT_SCAN_AREA_DISTANCE_TOK{ROAD_TEXTS, 917, "Distance"};
constexpr UTL::TextC V_KVT_SCAN_AREA_CHAINAGE_TOK{ROAD_TEXTS, 918, "Chainage"};
// The same words as P_KVT_APPLY_JUMBO_TOK under another number. This one labels the choice in the
// settings between parallel guidance and the drilling pattern.
constexpr UTL::TextC P_KVT_JUMBO_GUIDANCE_TOK{ROAD_TEXTS, 944, "Jumbo guidance"};
constexpr UTL::TextC V_KVT_JUMBO_PARALLEL_TOK{ROAD_TEXTS, 947, "Parallel to the axis"};
constexpr UTL::TextC V_KVT_JUMBO_PATTERN_TOK{ROAD_TEXTS, 948, "By drilling pattern"};

// Limits come in two kinds for either direction, as a chainage or as a distance, matching the
// choice under P_KVT_SCAN_AREA_TOK; the intervals and measured limits serve both.
constexpr UTL::TextC P_KVT_SCAN_BACK_STA_TOK{ROAD_TEXTS, 919, "Back chainage"};
constexpr UTL::TextC P_KVT_SCAN_BACK_DIST_TOK{ROAD_TEXTS, 920, "Back distance"};
constexpr UTL::TextC P_KVT_SCAN_BACK_INTERVAL_TOK{ROAD_TEXTS, 928, "Back interval"};
constexpr UTL::TextC P_KVT_SCAN_FORWARD_STA_TOK{ROAD_TEXTS, 929, "Forward chainage"};
constexpr UTL::TextC P_KVT_SCAN_FORWARD_DIST_TOK{ROAD_TEXTS, 930, "Forward distance"};
constexpr UTL::TextC P_KVT_SCAN_FORWARD_INTERVAL_TOK{ROAD_TEXTS, 931, "Forward interval"};
constexpr UTL::TextC P_KVT_SCAN_MEASURE_BACK_TOK{ROAD_TEXTS, 932, "Measure the back limit"};
constexpr UTL::TextC P_KVT_SCAN_MEASURE_FORWARD_TOK{ROAD_TEXTS, 933, "Measure the forward limit"};

// K_KVT_SCAN_BACK_TO_SCAN_TOK has the same word under number 774, so starting a scan and returning
// to one can be worded apart.
constexpr UTL::TextC K_KVT_SCAN_START_TOK{ROAD_TEXTS, 921, "Scan"};
constexpr UTL::TextC K_KVT_SCAN_STOP_TOK{ROAD_TEXTS, 744, "Stop"};
constexpr UTL::TextC K_KVT_SCAN_PAUSE_TOK{ROAD_TEXTS, 745, "Pause"};
constexpr UTL::TextC K_KVT_SCAN_CONTINUE_TOK{ROAD_TEXTS, 775, "Go on"};
constexpr UTL::TextC K_KVT_SCAN_SKIP_TOK{ROAD_TEXTS, 922, "Skip"};
constexpr UTL::TextC K_KVT_SCAN_SINGLE_TOK{ROAD_TEXTS, 773, "Single"};
constexpr UTL::TextC K_KVT_SCAN_BACK_TO_SCAN_TOK{ROAD_TEXTS, 774, "Scan"};
// Shortened here; M_KVT_SCAN_NEXT_PROFILE_TOK says the same in a full sentence.
// K_KVT_NEXT_PROFILE_TOK has these words too, for leafing through scanned profiles.
constexpr UTL::TextC K_KVT_SCAN_NEXT_PROFILE_TOK{ROAD_TEXTS, 746, "Next prof."};
constexpr UTL::TextC K_KVT_SCAN_LIMIT_TOK{ROAD_TEXTS, 923, "Limit"};
constexpr UTL::TextC K_KVT_SCAN_INTERVAL_TOK{ROAD_TEXTS, 926, "Spacing"};
constexpr UTL::TextC M_KVT_SCAN_NEXT_PROFILE_TOK{ROAD_TEXTS, 195, "On to the next profile."};

constexpr UTL::TextC TT_KVT_SCAN_INTERVAL_TOK{ROAD_TEXTS, 905, "Point spacing"};
// The temporary spacing stays on after a scan, which is why M_KVT_SCAN_ENDED_TEMP_TOK reminds the
// user of it.
constexpr UTL::TextC P_KVT_USE_TEMP_INTERVAL_TOK{ROAD_TEXTS, 906, "Use a temporary spacing"};
constexpr UTL::TextC P_KVT_TEMP_INTERVAL_TOK{ROAD_TEXTS, 907, "Spacing"};

enum : int {
    // Here only MSG_KVT_SCAN_ITERATIONS differs from its text, 6610 against entry 781; the others
    // share their number with the text.
    MSG_KVT_SCAN_STOP = 7000,
    MSG_KVT_SCAN_NO_STATION_CHAINAGE = 7002,
    MSG_KVT_SCAN_ENDED = 7005,
    MSG_KVT_SCAN_ENDED_TEMP = 7006,
    MSG_KVT_SCAN_NO_STATION = 7014,
    MSG_KVT_SCAN_SINGLE_IN_PROFILE = 7015,
    MSG_KVT_SCAN_NO_BACK = 7021,
    MSG_KVT_SCAN_NO_FORWARD = 7022,
    MSG_KVT_SCAN_NO_BACK_INTERVAL = 7023,
    MSG_KVT_SCAN_NO_FORWARD_INTERVAL = 7024,
    MSG_KVT_SCAN_LIMIT_OFF_AXIS = 7025,
    MSG_KVT_SCAN_ITERATIONS = 6610,
};
constexpr UTL::TextC M_KVT_SCAN_STOP_TOK{ROAD_TEXTS, 7000, "Stop the scan?"};
constexpr UTL::TextC M_KVT_SCAN_NO_STATION_CHAINAGE_TOK{ROAD_TEXTS, 7002,
                                                        "The station's chainage does not lie on the axis."};
constexpr UTL::TextC M_KVT_SCAN_ENDED_TOK{ROAD_TEXTS, 7005, "The scan is complete."};
// The ending for a scan with the temporary spacing; M_KVT_SCAN_ENDED_TOK is the one for a scan
// without it.
constexpr UTL::TextC M_KVT_SCAN_ENDED_TEMP_TOK{
    ROAD_TEXTS, 7006, "The scan is complete. The other point spacing was used for it, and is still on."};
constexpr UTL::TextC M_KVT_SCAN_NO_STATION_TOK{
    ROAD_TEXTS, 7014, "The station cannot be placed on the tunnel's axis: set up the instrument, then define again."};
// A yes reaches beyond this point, as the words "from now on" say, so the question must not be
// reworded as if it were about one profile.
constexpr UTL::TextC M_KVT_SCAN_SINGLE_IN_PROFILE_TOK{ROAD_TEXTS, 7015,
                                                      "Scan the profile at this point too, from now on?"};
// Back and forward have separate messages for a missing chainage and a missing interval, so the
// user learns which of the four values is wanted.
constexpr UTL::TextC M_KVT_SCAN_NO_BACK_TOK{ROAD_TEXTS, 7021, "Give the back chainage as well."};
constexpr UTL::TextC M_KVT_SCAN_NO_FORWARD_TOK{ROAD_TEXTS, 7022, "Give the forward chainage as well."};
constexpr UTL::TextC M_KVT_SCAN_NO_BACK_INTERVAL_TOK{ROAD_TEXTS, 7023,
                                                     "Give the interval between the profiles behind."};
constexpr UTL::TextC M_KVT_SCAN_NO_FORWARD_INTERVAL_TOK{ROAD_TEXTS, 7024,
                                                        "Give the interval between the profiles ahead."};
constexpr UTL::TextC M_KVT_SCAN_LIMIT_OFF_AXIS_TOK{
    ROAD_TEXTS, 7025, "The measured point has no chainage on the axis, so it cannot give the limit."};
// The %d takes an int, the number of distances already measured to the point. With 5 it reads
// "after 5 distances".
constexpr UTL::TextC M_KVT_SCAN_ITERATIONS_TOK{
    ROAD_TEXTS, 781, "The point is still off its chainage after %d distances. Aim at it again?"};
// With the text below, the two ways on from the question above: aim once more, or leave the point
// and take the next.
constexpr UTL::TextC K_KVT_SCAN_AIM_AGAIN_TOK{"Again"};
constexpr UTL::TextC K_KVT_SCAN_GIVE_UP_TOK{"Next point"};

// Angular sectors
constexpr UTL::TextC TT_KVT_SECTORS_TOK{ROAD_TEXTS, 747, "Sectors"};
constexpr UTL::TextC TT_KVT_NEW_SECTOR_TOK{ROAD_TEXTS, 754, "New sector"};
constexpr UTL::TextC TT_KVT_EDIT_SECTOR_TOK{ROAD_TEXTS, 755, "Edit sector"};
// Zenith angles count from 0 straight up and grow downwards, so the upper limit is the smaller
// number: a sector from 60 to 100 degrees starts at 60.
constexpr UTL::TextC P_KVT_SECTOR_START_TOK{ROAD_TEXTS, 756, "Upper zenith angle"};
constexpr UTL::TextC P_KVT_SECTOR_END_TOK{ROAD_TEXTS, 757, "Lower zenith angle"};
constexpr UTL::TextC P_KVT_SECTOR_MEASURE_TOK{ROAD_TEXTS, 758, "Scan it"};
constexpr UTL::TextC P_KVT_SECTOR_INCREMENT_TOK{ROAD_TEXTS, 759, "Point spacing"};
constexpr UTL::TextC P_KVT_SECTOR_ID_TOK{ROAD_TEXTS, 770, "Sector"};
// The same word as the label before it, with an entry of its own; the shorter forms that follow
// likewise repeat the labels above in fewer words.
constexpr UTL::TextC C_KVT_SECTOR_ID_TOK{ROAD_TEXTS, 769, "Sector"};
constexpr UTL::TextC C_KVT_SECTOR_START_TOK{ROAD_TEXTS, 762, "Upper"};
constexpr UTL::TextC C_KVT_SECTOR_END_TOK{ROAD_TEXTS, 763, "Lower"};
constexpr UTL::TextC C_KVT_SECTOR_MEASURE_TOK{ROAD_TEXTS, 764, "Scan"};
constexpr UTL::TextC C_KVT_SECTOR_INCREMENT_TOK{ROAD_TEXTS, 765, "Spacing"};
constexpr UTL::TextC K_KVT_SECTOR_TOGGLE_TOK{ROAD_TEXTS, 934, "On/Off"};
constexpr UTL::TextC K_KVT_SECTOR_DELETE_ALL_TOK{"Delete all"};
enum : int {
    // MSG_KVT_SECTOR_DELETE is 7013 while its text is entry 803; the other messages in this list
    // have the number of their text.
    MSG_KVT_SECTOR_DELETE = 7013,
    MSG_KVT_SECTORS_DELETE_ALL = 811,
    MSG_KVT_SECTORS_EMPTY = 903,
    MSG_KVT_SECTORS_NONE_ON = 904,
    MSG_KVT_SECTOR_UPSIDE_DOWN = 927,
    MSG_KVT_SECTOR_INCOMPLETE = 935,
    MSG_KVT_SECTOR_ID_TAKEN = 5699,
};
// The %s takes the sector's id as text.
constexpr UTL::TextC M_KVT_SECTOR_DELETE_TOK{ROAD_TEXTS, 803, "Delete sector %s?"};
// The second sentence promises what follows the deletion, so it has to stay true to the code that
// puts the single sector in.
constexpr UTL::TextC M_KVT_SECTORS_DELETE_ALL_TOK{ROAD_TEXTS, 811,
                                                  "Delete all sectors? One sector all round takes their place."};
// Distinct from the next text: here the list holds no sector, there it holds some but none is
// switched on.
constexpr UTL::TextC M_KVT_SECTORS_EMPTY_TOK{ROAD_TEXTS, 903, "There is no sector to scan in."};
constexpr UTL::TextC M_KVT_SECTORS_NONE_ON_TOK{ROAD_TEXTS, 904, "No sector is switched on for the scan."};
// In numbers the upper angle has to be the smaller one: 60 above 100 is a sector, 100 above 60 is
// refused.
constexpr UTL::TextC M_KVT_SECTOR_UPSIDE_DOWN_TOK{
    ROAD_TEXTS, 927, "The upper zenith angle must lie above the lower one, seen from the zenith."};
constexpr UTL::TextC M_KVT_SECTOR_INCOMPLETE_TOK{ROAD_TEXTS, 935, "Fill in the sector's lines."};
constexpr UTL::TextC M_KVT_SECTOR_ID_TAKEN_TOK{ROAD_TEXTS, 5699, "There is a sector %s already."};

// Scanned profiles
constexpr UTL::TextC L_KVT_PROFILES_EDITOR_TOK{ROAD_TEXTS, 870, "Scanned profiles"};
constexpr UTL::TextC TT_KVT_PROFILES_TOK{ROAD_TEXTS, 871, "Profiles"};
constexpr UTL::TextC TT_KVT_POINTS_TOK{ROAD_TEXTS, 872, "Points"};
constexpr UTL::TextC C_KVT_NUM_POINTS_TOK{ROAD_TEXTS, 875, "Points"};
constexpr UTL::TextC P_KVT_CHAINAGE_TOK{ROAD_TEXTS, 7, "Chainage"};
constexpr UTL::TextC P_KVT_HEIGHT_ABOVE_AXIS_TOK{ROAD_TEXTS, 38, "Height above axis"};
/// Beside the height above the axis; the road says centreline where the tunnel says axis.
constexpr UTL::TextC P_KVT_OFFSET_FROM_AXIS_TOK{"Offset from axis"};
constexpr UTL::TextC P_KVT_AXIS_TOK{"Centreline"};
// The tunnel's value control beside the plot shows this text. The words also stand under 815 for
// the measured point and under 771 for the kind of check, each to be changed separately.
constexpr UTL::TextC P_KVT_OFF_PROFILE_SHORT_TOK{ROAD_TEXTS, 890, "Offset to profile"};
constexpr UTL::TextC K_KVT_PREVIOUS_PROFILE_TOK{ROAD_TEXTS, 876, "Prev prof."};
constexpr UTL::TextC K_KVT_NEXT_PROFILE_TOK{ROAD_TEXTS, 877, "Next prof."};
constexpr UTL::TextC K_KVT_PREVIOUS_POINT_TOK{ROAD_TEXTS, 878, "Prev point"};
constexpr UTL::TextC K_KVT_NEXT_POINT_TOK{ROAD_TEXTS, 879, "Next point"};
// These two numbers are also the entry numbers of their texts below.
enum : int { MSG_KVT_DELETE_POINT = 873, MSG_KVT_DELETE_PROFILE = 874 };
constexpr UTL::TextC M_KVT_DELETE_POINT_TOK{ROAD_TEXTS, 873, "Delete the point from the job?"};
// Names the points because deleting a profile takes them out of the job as well, unlike the
// question above, which concerns one point.
constexpr UTL::TextC M_KVT_DELETE_PROFILE_TOK{ROAD_TEXTS, 874, "Delete the profile and all its points from the job?"};
constexpr UTL::TextC M_KVT_PROFILE_POINT_TOK{"Point: %s"};

// The automatic face stakeout
constexpr UTL::TextC L_KVT_STAKE_FACE_AUTO_TOK{ROAD_TEXTS, 1054, "Automatic face stakeout"};
constexpr UTL::TextC TT_KVT_STAKE_FACE_AUTO_TOK{ROAD_TEXTS, 1051, "Automatic face stakeout"};
constexpr UTL::TextC P_KVT_AUTO_STORE_TOK{ROAD_TEXTS, 1044, "Store each point"};
constexpr UTL::TextC P_KVT_AUTO_WAIT_TOK{ROAD_TEXTS, 1043, "Wait between points"};
constexpr UTL::TextC P_KVT_AUTO_WAIT_TIME_TOK{ROAD_TEXTS, 1046, "Wait"};
constexpr UTL::TextC K_KVT_AUTO_START_TOK{"Start"};
constexpr UTL::TextC P_KVT_ORIENTATION_CHECK_TOK{ROAD_TEXTS, 1045, "Check the orientation"};
constexpr UTL::TextC P_KVT_ORIENTATION_JOB_TOK{ROAD_TEXTS, 1047, "Job"};
constexpr UTL::TextC P_KVT_ORIENTATION_POINT_TOK{ROAD_TEXTS, 1048, "Check point"};
// Leaves its unit open; the number and one of the unit texts below complete it, as in "Every 10
// min".
constexpr UTL::TextC P_KVT_ORIENTATION_INTERVAL_TOK{ROAD_TEXTS, 1049, "Every"};
constexpr UTL::TextC P_KVT_ORIENTATION_TOLERANCE_TOK{ROAD_TEXTS, 1050, "Tolerance"};
constexpr UTL::TextC U_KVT_SECONDS_TOK{"s"};
constexpr UTL::TextC U_KVT_MINUTES_TOK{"min"};
constexpr UTL::TextC K_KVT_AUTO_PAUSE_TOK{ROAD_TEXTS, 739, "Pause"};
constexpr UTL::TextC T_KVT_STAKE_FACE_TOK{ROAD_TEXTS, 753, "Stake face"};
constexpr UTL::TextC T_KVT_CHECK_ORIENTATION_TOK{"Checking the orientation"};
constexpr UTL::TextC P_KVT_ORIENTATION_DIFF_TOK{"Hz difference"};
constexpr UTL::TextC M_KVT_AUTO_POINT_TOK{"Drill point %s"};
enum : int {
    // Each of these equals the entry number of its text. Entry 1056, for an orientation within its
    // tolerance, has no message number in this list.
    MSG_KVT_AUTO_NO_POINT = 1052,
    MSG_KVT_AUTO_NO_CHECK_POINT = 1053,
    MSG_KVT_AUTO_STOP = 1055,
    MSG_KVT_ORIENTATION_OFF = 1057,
    MSG_KVT_ORIENTATION_NOT_AIMED = 1058,
    MSG_KVT_ORIENTATION_NOT_MEASURED = 1059,
};
constexpr UTL::TextC M_KVT_AUTO_NO_POINT_TOK{ROAD_TEXTS, 1052, "Choose at least one drill point to stake."};
// Offers two ways out, since the check needs a point with coordinates but can also be switched
// off.
constexpr UTL::TextC M_KVT_AUTO_NO_CHECK_POINT_TOK{
    ROAD_TEXTS, 1053, "Choose a check point with coordinates for the orientation check, or switch the check off."};
constexpr UTL::TextC M_KVT_AUTO_STOP_TOK{ROAD_TEXTS, 1055, "Stop the automatic face stakeout?"};
constexpr UTL::TextC M_KVT_ORIENTATION_OK_TOK{ROAD_TEXTS, 1056, "The orientation is within its tolerance."};
// The two literals join into one text, so the space at the end of the first is needed. The %s
// takes the difference, formatted as text.
constexpr UTL::TextC M_KVT_ORIENTATION_OFF_TOK{ROAD_TEXTS, 1057,
                                               "The orientation is off by %s, beyond its tolerance. The automatic face "
                                               "stakeout ends: set up the instrument again."};
// Not being able to turn to the check point ends the stakeout just as a wrong orientation does;
// the next text covers a prism that was aimed at but not measured.
constexpr UTL::TextC M_KVT_ORIENTATION_NOT_AIMED_TOK{
    ROAD_TEXTS, 1058, "The telescope cannot be turned to the check point. The automatic face stakeout ends."};
constexpr UTL::TextC M_KVT_ORIENTATION_NOT_MEASURED_TOK{
    ROAD_TEXTS, 1059, "The prism on the check point could not be measured. The automatic face stakeout ends."};

} // namespace KVT
