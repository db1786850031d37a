#pragma once

namespace REF {

/// What the surveyor does with the line: measure points against it, stake points or a grid along it, against the
/// whole line or one of its segments, and with or without a hinged slope beside it.
enum TaskE {
    TSK_MEAS_TO_LINE = 1,
    TSK_STAKE_TO_LINE = 2,
    TSK_GRIDSTAKE_LINE = 3,
    TSK_MEAS_LINE_SLOPE = 4,
    TSK_MEAS_SEGMENT = 5,
    TSK_MEAS_SEGMENT_SLOPE = 6,
    TSK_STAKE_LINE_SLOPE = 7,
    TSK_STAKE_SEGMENT = 8,
    TSK_STAKE_SEGMENT_SLOPE = 9
};

/// The screens of the applications' flow, by the ids under which they run.
enum ControllerIdE {
    CTL_SELECT_TASK = 1,
    CTL_SELECT_JOB = 2,
    CTL_SELECT_LINE = 3,
    CTL_SELECT_SEGMENT = 4,
    CTL_DEFINE_SLOPE = 5,
    CTL_DEFINE_POINT = 6,
    CTL_STAKE_LINE = 7,
    CTL_MEASURE_LINE = 8,
    CTL_DEFINE_GRID = 9,
    CTL_STAKE_GRID = 10
};

/// A grid is staked on one segment, and distances along then count from the segment's start.
bool IsSegmentTask(int eTask);
bool IsSlopeTask(int eTask);
bool IsStakeTask(int eTask);

} // namespace REF
