/*
 * Converts values held in metres, radians, degrees Celsius and hectopascal to the units chosen for
 * the file and formats them as text. UnitsC::Convert picks the conversion by the kind of number,
 * and GetDecimals picks the number of decimals by the same kind. Several tables are indexed
 * directly by an enum, so a new unit needs its entry at the matching place in each.
 */
#include "Run/EXP_Units.hpp"

#include "GUI_Config.hpp"
#include "UTL_Format.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Units.hpp"

namespace EXP {
namespace {

/// Lengths convert by the system's own table of file units.
struct DistanceUnitC {
    const char* szSystem;
    const char* szArea;
    const char* szVolume;
    double dSquareMetres; ///< of its unit of area
};

constexpr double FOOT = UTL::METRES_PER_FOOT;
constexpr double US_FOOT = UTL::METRES_PER_US_FOOT;
constexpr double MILE = UTL::METRES_PER_US_MILE;

// In the order of DistanceUnitT from DU_Millimetre on, because GetUnit uses the distance from
// there as the index.
constexpr DistanceUnitC DISTANCE_UNITS[] = {
    {"Metric", "squareMillimeter", "cubicMeter", 1e-6},
    {"Metric", "squareCentimeter", "cubicMeter", 1e-4},
    {"Metric", "squareMeter", "cubicMeter", 1.0},
    {"Metric", "hectare", "hectareMeter", 1e4},
    {"Imperial", "squareFoot", "cubicFeet", (FOOT * FOOT)},
    {"Imperial", "squareFoot", "cubicFeet", (US_FOOT * US_FOOT)},
    {"Imperial", "squareInch", "cubicInch", 6.4516e-4},
    {"Imperial", "squareMiles", "cubicFeet", (MILE * MILE)},
};

constexpr int LENGTH_DECIMALS = 6;
constexpr int ANGLE_DECIMALS = 12;
constexpr int FINE_DECIMALS = 15;

const DistanceUnitC& GetUnit(DistanceUnitT eUnit)
{
    return DISTANCE_UNITS[eUnit - DU_Millimetre];
}

// Packs degrees, minutes and seconds into one decimal number: 12 degrees 34 minutes 56 seconds
// become 12.3456. The sign is applied last, so that minutes and seconds lead away from zero for
// negative angles too.
double PackDms(double dRadians)
{
    // Whole seconds take the third and fourth place, so 8 of the 12 decimals are left for their
    // fraction.
    constexpr int SECOND_DECIMALS = ANGLE_DECIMALS - 4;
    const UTL::DmsC oDms = UTL::SplitDms(dRadians, SECOND_DECIMALS);
    const double dPacked = oDms.nDegrees + oDms.nMinutes * 0.01 + oDms.dSeconds * 0.0001;
    return oDms.bNegative ? -dPacked : dPacked;
}

double ConvertAngle(double dRadians, AngleUnitT eUnit)
{
    switch (eUnit) {
    case AU_Gon: return dRadians * 200.0 / UTL::PI;
    case AU_Degree: return dRadians * 180.0 / UTL::PI;
    // Only a finite angle can be split; others pass unchanged and are later written as "NaN".
    case AU_PackedDms: return IsFinite(dRadians) ? PackDms(dRadians) : dRadians;
    default: return dRadians;
    }
}

double ConvertTemperature(double dCelsius, TemperatureUnitT eUnit)
{
    constexpr double FREEZING_KELVIN = 273.15;
    switch (eUnit) {
    case TU_Fahrenheit: return UTL::FromCelsius(dCelsius, UTL::TU_Fahrenheit);
    case TU_Kelvin: return dCelsius + FREEZING_KELVIN;
    default: return dCelsius;
    }
}

double ConvertPressure(double dHectopascal, PressureUnitT eUnit)
{
    // Indexed by PressureUnitT, in the order of the names in GetPressureUnitName: 1000 hectopascal
    // give 750.06 millimetres or 29.53 inches of mercury.
    constexpr double UNITS_PER_HECTOPASCAL[] = {1.0, 1.0, 0.75006150504, 0.75006150504, 0.029529980514};
    return dHectopascal * UNITS_PER_HECTOPASCAL[eUnit];
}

} // namespace

// Translates the system's unit settings by tables. eLatLong is not among them and keeps its
// default.
UnitsC UnitsC::FromSystemSettings(const GUI::DisplaySettingsC& oSystem)
{
    // Each in the order of the system's own units.
    constexpr DistanceUnitT DISTANCES[] = {DU_Metre,        DU_Foot,      DU_Foot, DU_UsSurveyFoot,
                                           DU_UsSurveyFoot, DU_Kilometre, DU_Mile};
    constexpr AngleUnitT ANGLES[] = {AU_Gon, AU_PackedDms, AU_Degree, AU_Radian};
    constexpr PressureUnitT PRESSURES[] = {PU_Millibar, PU_MmHg, PU_MmHg, PU_Hectopascal};

    const DistanceUnitT eDistance = DISTANCES[oSystem.eDistanceUnit];
    // Relies on the metric units standing before DU_Foot in the enum. With an imperial distance
    // unit the pressure is in inches of mercury, whatever the system's pressure unit is.
    const bool bImperial = eDistance >= DU_Foot;
    return {.eDistance = eDistance,
            .eAngle = ANGLES[oSystem.eAngleUnit],
            .eTemperature = oSystem.eTemperatureUnit == UTL::TU_Fahrenheit ? TU_Fahrenheit : TU_Celsius,
            .ePressure = bImperial ? PU_InchHg : PRESSURES[oSystem.ePressureUnit]};
}

double UnitsC::Convert(double dValue, NumberKindT eKind) const
{
    switch (eKind) {
    case NK_Angle: return ConvertAngle(dValue, eAngle);
    case NK_LatLong: return ConvertAngle(dValue, eLatLong);
    case NK_Length:
    // Divides by the metres in one unit, so 1000 m give 1 with kilometres. The cast needs both
    // enums to number the length units alike.
    case NK_Radius: return dValue / UTL::GetMetresPerUnit(static_cast<UTL::FileLengthUnitT>(eDistance));
    case NK_Area: return dValue / GetUnit(eDistance).dSquareMetres;
    case NK_Temperature: return ConvertTemperature(dValue, eTemperature);
    case NK_Pressure: return ConvertPressure(dValue, ePressure);
    default: return dValue;
    }
}

namespace {

// Plain numbers, areas, temperatures and pressures share the 6 decimals of lengths.
int GetDecimals(NumberKindT eKind)
{
    const bool bAngle = eKind == NK_Angle || eKind == NK_LatLong;
    return bAngle ? ANGLE_DECIMALS : eKind == NK_Fine ? FINE_DECIMALS : LENGTH_DECIMALS;
}

} // namespace

StringC UnitsC::FormatNumber(double dValue, NumberKindT eKind) const
{
    return FormatNumber(dValue, eKind, GetDecimals(eKind));
}

StringC UnitsC::FormatNumber(double dValue, NumberKindT eKind, int nDecimals) const
{
    std::string strText;
    const double dConverted = Convert(dValue, eKind);
    // Tested after the conversion, which lets such values through. A radius that is not finite,
    // NaN included, reads "INF".
    if (!IsFinite(dConverted))
        return eKind == NK_Radius ? "INF" : "NaN";
    UTL::AppendFixed(strText, dConverted, nDecimals);
    return strText;
}

// Appends in place and spares the temporary string of FormatNumber. Both have to treat values that
// are not finite alike, or the same number would read differently depending on the way taken.
void UnitsC::AppendNumber(std::string& strTo, double dValue, NumberKindT eKind) const
{
    const double dConverted = Convert(dValue, eKind);
    if (!IsFinite(dConverted))
        strTo.append(eKind == NK_Radius ? "INF" : "NaN");
    else
        UTL::AppendFixed(strTo, dConverted, GetDecimals(eKind));
}

DistanceUnitNamesC UnitsC::GetDistanceUnitNames() const
{
    // The length name comes from the system's table and the other names from DISTANCE_UNITS, all
    // by the same eDistance.
    const DistanceUnitC& oUnit = GetUnit(eDistance);
    return {oUnit.szSystem, UTL::GetLandXmlUnitName(static_cast<UTL::FileLengthUnitT>(eDistance)), oUnit.szArea,
            oUnit.szVolume};
}

const char* UnitsC::GetTemperatureUnitName() const
{
    return std::array{"celsius", "fahrenheit", "kelvin"}[eTemperature];
}

const char* UnitsC::GetPressureUnitName() const
{
    return std::array{"HPA", "milliBars", "mmHG", "millimeterHG", "inchHG"}[ePressure];
}

const char* GetAngleUnitName(AngleUnitT eUnit)
{
    // AU_Radian is index 0, so the names have to follow the enum's order from there.
    return std::array{"radians", "grads", "decimal degrees", "decimal dd.mm.ss"}[eUnit - AU_Radian];
}

} // namespace EXP
