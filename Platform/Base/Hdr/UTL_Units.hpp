#pragma once

#include <numbers>

/// Units exist only on the screen and in files. Inside, everything is in metres, radians, °C and hPa.
namespace UTL {

constexpr double PI = std::numbers::pi;
constexpr double RADIANS_PER_GON = PI / 200.0;
constexpr double RADIANS_PER_DEGREE = PI / 180.0;
constexpr double RADIANS_PER_MIL = PI / 3200.0;
constexpr double METRES_PER_FOOT = 0.3048;
constexpr double METRES_PER_US_FOOT = 1200.0 / 3937.0;
constexpr double METRES_PER_US_MILE = 5280.0 * METRES_PER_US_FOOT;

// The values are stored in the settings.
enum DistanceUnitT { DU_Metre, DU_IntFoot, DU_IntFootInch, DU_UsFoot, DU_UsFootInch, DU_Kilometre, DU_UsMile };
enum AngleUnitT { AU_Gon, AU_Dms, AU_Degree, AU_Mil };
enum GradeUnitT { GU_HorizontalToVertical, GU_VerticalToHorizontal, GU_Percent, GU_ElevationAngle };
enum TemperatureUnitT { TU_Celsius, TU_Fahrenheit };
enum PressureUnitT { PU_Millibar, PU_MillimetreHg, PU_InchHg, PU_Hectopascal };

constexpr double GonToRadians(double dGon)
{
    return dGon * RADIANS_PER_GON;
}

constexpr double RadiansToGon(double dRadians)
{
    return dRadians / RADIANS_PER_GON;
}

constexpr double DegreesToRadians(double dDegrees)
{
    return dDegrees * RADIANS_PER_DEGREE;
}

constexpr double RadiansToDegrees(double dRadians)
{
    return dRadians / RADIANS_PER_DEGREE;
}

double GetMetresPerUnit(DistanceUnitT eUnit);
/// Degrees for AU_Dms.
double GetRadiansPerUnit(AngleUnitT eUnit);
double FromCelsius(double dCelsius, TemperatureUnitT eUnit);

const char* GetAbbreviation(DistanceUnitT eUnit);
const char* GetAbbreviation(AngleUnitT eUnit);

struct DmsC {
    bool bNegative = false;
    int nDegrees = 0;
    int nMinutes = 0;
    double dSeconds = 0.0;
};

/// Rounds to so many decimals of a second first, so that 10°30' never becomes 10°29'60".
DmsC SplitDms(double dRadians, int nSecondDecimals);

} // namespace UTL
