/*
 * Sorts tasks into overlapping groups, by segment, slope and stakeout, and compares numbers with a
 * tolerance of 1e-10; a new task has to be entered in each group it belongs to.
 */
#include "REF_Tasks.hpp"
#include "REF_Utilities.hpp"

#include "UTL_Undefined.hpp"

#include <cmath>

namespace REF {

bool IsSegmentTask(int eTask)
{
    return eTask == TSK_GRIDSTAKE_LINE || eTask == TSK_MEAS_SEGMENT || eTask == TSK_MEAS_SEGMENT_SLOPE ||
           eTask == TSK_STAKE_SEGMENT || eTask == TSK_STAKE_SEGMENT_SLOPE;
}

bool IsSlopeTask(int eTask)
{
    return eTask == TSK_MEAS_LINE_SLOPE || eTask == TSK_MEAS_SEGMENT_SLOPE || eTask == TSK_STAKE_LINE_SLOPE ||
           eTask == TSK_STAKE_SEGMENT_SLOPE;
}

bool IsStakeTask(int eTask)
{
    return eTask == TSK_STAKE_TO_LINE || eTask == TSK_GRIDSTAKE_LINE || eTask == TSK_STAKE_LINE_SLOPE ||
           eTask == TSK_STAKE_SEGMENT || eTask == TSK_STAKE_SEGMENT_SLOPE;
}

bool IsZero(double dValue)
{
    return std::abs(dValue) < 1e-10;
}

// Two undefined values are not equal. 1.0 and 1.00000000005 are, as they differ by 5e-11.
bool IsEqual(double dA, double dB)
{
    return !IsUndefined(dA) && !IsUndefined(dB) && std::abs(dA - dB) < 1e-10;
}

} // namespace REF
