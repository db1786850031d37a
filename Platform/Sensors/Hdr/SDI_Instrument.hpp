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

/// A software version, as major.minor.release.
struct VersionC {
    int nMajor = 0;
    int nMinor = 0;
    int nRelease = 0;

    /// One byte each for major and minor and two for the release: 1.2.3 is 0x01020003.
    unsigned Pack() const;
    bool operator==(const VersionC&) const = default;
};

/// Identifies an instrument.
struct InstrumentInfoC {
    enum KindT { IK_Unknown = 0, IK_TotalStation = 2, IK_Gnss = 3, IK_GnssAntenna = 6 };

    KindT eKind = IK_Unknown;
    StringC strModel;
    StringC strSerial; ///< Also the instrument's id.
    StringC strText;   ///< What the instrument says of itself, in one line.
    VersionC oFirmware;

    bool IsGnss() const { return eKind == IK_Gnss || eKind == IK_GnssAntenna; }
    bool operator==(const InstrumentInfoC&) const = default;
};

} // namespace SDI
