#pragma once

#include "UTL_FileUnits.hpp"
#include "UTL_String.hpp"

namespace GUI {
struct DisplaySettingsC;
}

namespace EXP {

enum DistanceUnitT {
    DU_Millimetre = UTL::FLU_Millimetre,
    DU_Centimetre = UTL::FLU_Centimetre,
    DU_Metre = UTL::FLU_Metre,
    DU_Kilometre = UTL::FLU_Kilometre,
    DU_Foot = UTL::FLU_Foot,
    DU_UsSurveyFoot = UTL::FLU_UsSurveyFoot,
    DU_Inch = UTL::FLU_Inch,
    DU_Mile = UTL::FLU_Mile
};
/// `AU_PackedDms` writes 10°30'15" as 10.3015.
enum AngleUnitT { AU_Radian = 1, AU_Gon, AU_Degree, AU_PackedDms };
enum TemperatureUnitT { TU_Celsius, TU_Fahrenheit, TU_Kelvin };
/// LandXML has two names for millimetres of mercury.
enum PressureUnitT { PU_Hectopascal, PU_Millibar, PU_MmHg, PU_MillimetreHg, PU_InchHg };

/// What a number measures, which decides its unit and its decimals.
enum NumberKindT {
    NK_Plain,
    NK_Angle,
    NK_LatLong,
    NK_Length,
    NK_Temperature,
    NK_Pressure,
    NK_Radius, ///< a length that is "INF" where it is undefined
    NK_Area,
    NK_Fine ///< a plain number with all its digits, such as a scale
};

/// What LandXML calls a unit of length and the units that go with it.
struct DistanceUnitNamesC {
    const char* szSystem; ///< "Metric" or "Imperial"
    const char* szLinear;
    const char* szArea;
    const char* szVolume;
};

/// The units of a file. Values go in as the job holds them: metres, radians, °C and hPa.
struct UnitsC {
    DistanceUnitT eDistance = DU_Metre;
    AngleUnitT eAngle = AU_Radian;
    AngleUnitT eLatLong = AU_Degree;
    TemperatureUnitT eTemperature = TU_Celsius;
    PressureUnitT ePressure = PU_Hectopascal;

    /// The nearest that LandXML has to the surveyor's units.
    static UnitsC FromSystemSettings(const GUI::DisplaySettingsC& oSystem);

    double Convert(double dValue, NumberKindT eKind) const;
    /// "NaN" for a value that is undefined or infinite.
    StringC FormatNumber(double dValue, NumberKindT eKind) const;
    StringC FormatNumber(double dValue, NumberKindT eKind, int nDecimals) const;
    /// The text of `FormatNumber`, appended: it never needs escaping.
    void AppendNumber(std::string& strTo, double dValue, NumberKindT eKind) const;

    DistanceUnitNamesC GetDistanceUnitNames() const;
    const char* GetTemperatureUnitName() const;
    const char* GetPressureUnitName() const;
};

const char* GetAngleUnitName(AngleUnitT eUnit);

} // namespace EXP
