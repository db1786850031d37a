#pragma once

#include "GMP_Geometry.hpp"

namespace KVX {

/// What the total station is set to. It keeps nothing, so every call asks the instrument.
class TpsInformationC {
public:
    /// In the grid; empty without a station.
    static GMP::Point3DC GetStationPosition();
    static double GetInstrumentHeight();
    static double GetReflectorHeight();
};

} // namespace KVX
