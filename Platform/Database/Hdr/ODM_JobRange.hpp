#pragma once

namespace ODM {

/// How far from the origin a job's coordinates reach, in metres, in each axis: as far as a position can be keyed in.
/// Every reader of outside coordinates holds a value to it, so that a digit too many in a file gives no face or line
/// a thousand kilometres long.
inline constexpr double JOB_RANGE = 1e8;

/// Whether a value in metres is a number within the job's range; never for NaN or infinity.
constexpr bool IsWithinJobRange(double dMetres)
{
    return dMetres >= -JOB_RANGE && dMetres <= JOB_RANGE;
}

/// For the log: "100,000,000 m".
inline constexpr const char* JOB_RANGE_TEXT = "100,000,000 m";

} // namespace ODM
