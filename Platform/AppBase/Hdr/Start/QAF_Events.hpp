#pragma once

#include "OBS_Observer.hpp"

namespace QAF {

/// What the application base tells whoever runs.
enum ApplicationEventT {
    /// An application has done its work; the value is its number.
    AE_ApplicationDone = 1,

    // Another job has become the current one of its kind: the kind plus 2.
    AE_MeasJobChanged = 2,
    AE_DataJobChanged,
    AE_DtmJobChanged,
    AE_RoadJobChanged,
    AE_RailJobChanged,
    AE_TunnelJobChanged,

    /// A point has been stored, or changed and stored again, by a screen of results.
    AE_PointStored = 100,

    /// The value is the index of the mask.
    AE_DisplayMaskChanged = 4000,
    /// Stored settings were changed behind their models' backs.
    AE_ReloadSettings = 65534,
};

/// The value of `AE_ApplicationDone` after a new station has been set up.
constexpr int STATION_SETUP_APPLICATION = 10070;

/// The platform-wide event source. It may be used while a library loads and unloads.
OBS::SubjectC& GetApplicationEvents();

} // namespace QAF
