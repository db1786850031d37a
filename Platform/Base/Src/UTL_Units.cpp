/*
 * Gives conversion factors and abbreviations for units, and splits angles into degrees, minutes
 * and seconds for display. Units without a case of their own fall to a default.
 */
#include "UTL_Units.hpp"

namespace UTL {

double GetMetresPerUnit(DistanceUnitT eUnit)
{
    switch (eUnit) {
    case DU_IntFoot:
    case DU_IntFootInch: return METRES_PER_FOOT;
    case DU_UsFoot:
    case DU_UsFootInch: return METRES_PER_US_FOOT;
    case DU_Kilometre: return 1000.0;
    case DU_UsMile: return METRES_PER_US_MILE;
    default: return 1.0;
    }
}

double GetRadiansPerUnit(AngleUnitT eUnit)
{
    return eUnit == AU_Gon ? RADIANS_PER_GON : eUnit == AU_Mil ? RADIANS_PER_MIL : RADIANS_PER_DEGREE;
}

double FromCelsius(double dCelsius, TemperatureUnitT eUnit)
{
    return eUnit == TU_Fahrenheit ? dCelsius * 1.8 + 32.0 : dCelsius;
}

const char* GetAbbreviation(DistanceUnitT eUnit)
{
    switch (eUnit) {
    case DU_Metre: return "m";
    case DU_Kilometre: return "km";
    case DU_UsMile: return "mi";
    default: return "ft";
    }
}

const char* GetAbbreviation(AngleUnitT eUnit)
{
    return eUnit == AU_Gon ? "gon" : eUnit == AU_Mil ? "mil" : "°";
}

DmsC SplitDms(double dRadians, int nSecondDecimals)
{
    const double dStepsPerSecond = std::pow(10.0, nSecondDecimals);
    // Rounding comes before splitting, so seconds never show as 60: with one decimal, 1°59'59.96"
    // becomes 72000 steps, which is 120 minutes and gives 2°0'0.0".
    const double dSteps = std::round(std::abs(RadiansToDegrees(dRadians)) * 3600.0 * dStepsPerSecond);
    const double dMinutes = std::floor(dSteps / (60.0 * dStepsPerSecond));
    // Written as a negation so that NaN, like a count too large for int, gives an empty result.
    if (!(dMinutes <= std::numeric_limits<int>::max()))
        return {};
    const int nMinutes = static_cast<int>(dMinutes);
    // An angle that rounds to zero gets no minus sign.
    return {dRadians < 0.0 && dSteps > 0.0, nMinutes / 60, nMinutes % 60,
            (dSteps - dMinutes * 60.0 * dStepsPerSecond) / dStepsPerSecond};
}

} // namespace UTL
