#pragma once

#include "UTL_String.hpp"

namespace SDI {

/// The measuring system that the surveyor works with.
enum MeasSysT { MS_Gnss = 1, MS_Tps = 2 };

/// The same distinction as application records store it, with other numbers.
enum SensorKindT { SENSOR_None = 0, SENSOR_Tps = 2, SENSOR_Gnss = 3 };

constexpr SensorKindT ToSensorKind(MeasSysT eMeasSys)
{
    return eMeasSys == MS_Gnss ? SENSOR_Gnss : SENSOR_Tps;
}

/// Identifies an instrument.
struct InstrumentInfoC {
    enum KindT { IK_Unknown = 0, IK_TotalStation = 2, IK_Gnss = 3, IK_GnssAntenna = 6 };

    KindT eKind = IK_Unknown;
    StringC strModel;
    StringC strSerial;

    bool IsGnss() const { return eKind == IK_Gnss || eKind == IK_GnssAntenna; }
    bool operator==(const InstrumentInfoC&) const = default;
};

} // namespace SDI
