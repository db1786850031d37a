#pragma once

#include "OBS_Observer.hpp"
#include "UTL_Units.hpp"

namespace GUI {

enum CoordinateOrderT { CO_EastNorth, CO_NorthEast };

struct DisplaySettingsC {
    /// The most decimals that the units page offers, and that are taken back from the archive.
    static constexpr int MOST_DECIMALS = 5;

    UTL::DistanceUnitT eDistanceUnit = UTL::DU_Metre;
    int nDistanceDecimals = 3;
    UTL::AngleUnitT eAngleUnit = UTL::AU_Gon;
    /// In d-m-s, the first four are the minutes and seconds.
    int nAngleDecimals = 3;
    UTL::GradeUnitT eGradeUnit = UTL::GU_HorizontalToVertical;
    UTL::TemperatureUnitT eTemperatureUnit = UTL::TU_Celsius;
    UTL::PressureUnitT ePressureUnit = UTL::PU_Millibar;
    CoordinateOrderT eCoordinateOrder = CO_EastNorth;
    bool bReverseEasting = false;
    bool bReverseNorthing = false;
    bool bShowNames = true;
    /// Off, no sound is heard: every one asked for is passed over.
    bool bSounds = true;

    bool operator==(const DisplaySettingsC&) const = default;
};

/// The surveyor's units and display settings. They lie in this layer because formatting needs no screen.
class ConfigC {
public:
    static const DisplaySettingsC& Get();
    /// Notifies the subject if anything changed.
    static void Set(const DisplaySettingsC& oSettings);
    static OBS::SubjectC& GetSubject();

    /// From the settings archive; defaults if it has none.
    static void Load();
    static bool Store();
};

} // namespace GUI
