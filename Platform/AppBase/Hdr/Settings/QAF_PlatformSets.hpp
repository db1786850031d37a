#pragma once

namespace QAF {

/// The application number under which the application base keeps its own entries in the settings archive.
constexpr int APP_BASE_SETTINGS = 100;

/// The sets under that number. Where there are several of a sort, this is the first.
enum PlatformSetT {
    SET_CurrentJobs = 1,
    SET_PointFilter = 2,
    SET_Averaging = 8,
    SET_Map = 9,
    SET_FirstIdSequence = 10,
    SET_FirstDisplayMask = 90000, ///< These lie under the number of the application that owns the masks.
};

} // namespace QAF
