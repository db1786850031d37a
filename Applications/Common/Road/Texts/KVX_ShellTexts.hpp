/*
 * Names the wordings for what comes before measuring: choosing jobs, then a method, and then
 * settling which place a chainage means. The checks on the jobs have one general message that is
 * completed with a job kind, and separate messages for staking and checking, which accept
 * different jobs. The last two groups put questions whose answers are key or column texts declared
 * after them.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of choosing jobs and methods, and of the questions about a chainage.
namespace KVX {

// Job selection
constexpr UTL::TextC P_KVX_MEASUREMENT_JOB_TOK{ROAD_TEXTS, 272, "Measurement job"};
constexpr UTL::TextC P_KVX_DTM_JOB_TOK{ROAD_TEXTS, 273, "DTM job"};
constexpr UTL::TextC P_KVX_DATA_JOB_TOK{ROAD_TEXTS, 654, "Data job"};
constexpr UTL::TextC P_KVX_USE_ROAD_JOB_TOK{ROAD_TEXTS, 949, "Use a road job"};
constexpr UTL::TextC P_KVX_USE_DATA_JOB_LINES_TOK{ROAD_TEXTS, 950, "Use a data job"};
constexpr UTL::TextC P_KVX_USE_DATA_JOB_TOK{ROAD_TEXTS, 566, "Use points of a data job"};
constexpr UTL::TextC P_KVX_USE_DTM_JOB_TOK{ROAD_TEXTS, 565, "Use a DTM job"};
// The %s takes one of the four job kinds below. They begin in lower case because they end this
// sentence, as in "work on: data job"; the field labels above would not fit here.
constexpr UTL::TextC M_KVX_JOB_NOT_VALID_TOK{ROAD_TEXTS, 309, "The job is missing or holds nothing to work on: %s"};
constexpr UTL::TextC O_PATH_NOTVAILD_MEASUREMENTJOB_TOK{ROAD_TEXTS, 310, "measurement job"};
constexpr UTL::TextC O_PATH_NOTVALID_DATAJOB_TOK{ROAD_TEXTS, 311, "data job"};
constexpr UTL::TextC O_PATH_NOTVALID_ROADJOB_TOK{ROAD_TEXTS, 312, "road job"};
constexpr UTL::TextC O_PATH_NOTVALID_DTMJOB_TOK{ROAD_TEXTS, 313, "DTM job"};
constexpr UTL::TextC M_KVX_ERROR_6756_TOK{ROAD_TEXTS, 321, "A chosen job cannot be read. Choose another one."};
constexpr UTL::TextC M_KVX_SELECTION_INVALID_TOK{ROAD_TEXTS, 466,
                                                 "The selection is incomplete or cannot be used with this method."};
constexpr UTL::TextC M_KVX_JOB_SELECTION_STAKE_INVALID_TOK{
    ROAD_TEXTS, 951, "Staking needs a road job or a data job. Road jobs come from Import road."};
// Checking accepts one kind of job more than staking: a DTM job is enough on its own. The two
// messages must stay in step with the tests that lead to them.
constexpr UTL::TextC M_KVX_JOB_SELECTION_CHECK_INVALID_TOK{
    ROAD_TEXTS, 952, "Checking needs a road job, a data job or a DTM job. Road jobs come from Import road."};

// Road jobs
constexpr UTL::TextC K_KVX_JOB_DATA_TOK{ROAD_TEXTS, 484, "Data"};
constexpr UTL::TextC M_KVX_NO_ROAD_JOB_ON_DEVICE{
    "There is no road job on this device. Import one with Import road, or go to another device."};
constexpr UTL::TextC P_KVX_PROJECT_NAME_TOK{ROAD_TEXTS, 255, "Name"};
constexpr UTL::TextC P_KVX_PROJECT_DESCRIPTION_TOK{ROAD_TEXTS, 256, "Description"};
constexpr UTL::TextC P_KVX_PROJECT_DESCRIPTION_2{"Description, line 2"};
constexpr UTL::TextC P_KVX_PROJECT_CREATOR_TOK{ROAD_TEXTS, 257, "Creator"};

// The method menu
constexpr UTL::TextC P_KVX_METHOD_TOK{ROAD_TEXTS, 585, "Method"};
constexpr UTL::TextC K_KVX_METHODS_TOK{ROAD_TEXTS, 464, "Methods"};
// The text quotes the label of K_KVX_METHODS_TOK, so renaming that key means changing this
// sentence as well.
constexpr UTL::TextC M_KVX_NO_METHOD_OFFERED{"No method is on offer. Switch one on under Methods, or use other jobs."};

// A chainage that occurs more than once
constexpr UTL::TextC M_KVX_KEEP_SCOPE_TOK{
    ROAD_TEXTS, 72, "This chainage occurs %d times on the centreline. Stay on the present stretch?"};
// The count makes sense from 2 upwards: a chainage found once needs no choice, and
// M_KVX_NO_SCOPE_TOK covers a count of zero. M_KVX_KEEP_SCOPE_TOK takes the same %d but offers to
// stay on the present stretch.
constexpr UTL::TextC M_KVX_CHOOSE_SCOPE_TOK{ROAD_TEXTS, 77,
                                            "This chainage occurs %d times on the centreline. Choose the stretch."};
constexpr UTL::TextC M_KVX_NO_SCOPE_TOK{ROAD_TEXTS, 328, "This chainage does not occur on the centreline."};
constexpr UTL::TextC K_KVX_SCOPE_LIST_TOK{ROAD_TEXTS, 73, "List"};
constexpr UTL::TextC TT_KVX_EQN_BACK_TOK{ROAD_TEXTS, 74, "Back"};
constexpr UTL::TextC TT_KVX_EQN_AHEAD_TOK{ROAD_TEXTS, 75, "Ahead"};
constexpr UTL::TextC TT_KVX_EQN_END_TOK{ROAD_TEXTS, 76, "End"};
constexpr UTL::TextC TT_KVX_NR_TOK{ROAD_TEXTS, 78, "No."};

// A kink in the centreline
constexpr UTL::TextC M_KVX_TANGENT_DIRECTION_TOK{
    ROAD_TEXTS, 989, "The centreline has a kink at this chainage. Which direction shall the offset be square to?"};
// At a kink the line has two directions. If it arrives at 100 degrees and leaves at 110, an offset
// square to the right points to 190 for back, 200 for ahead and 195 for the mean.
constexpr UTL::TextC K_KVX_TANGENT_BACK_TOK{ROAD_TEXTS, 545, "Back"};
constexpr UTL::TextC K_KVX_TANGENT_AHEAD_TOK{ROAD_TEXTS, 546, "Ahead"};
constexpr UTL::TextC K_KVX_TANGENT_MEAN_TOK{ROAD_TEXTS, 988, "Mean"};

} // namespace KVX
