#pragma once

#include "UTL_String.hpp"

#include <optional>

/// Values as the surveyor reads and types them, in the units and decimals of GUI::ConfigC.
namespace UTL {

enum QuantityT {
    Q_Number,
    Q_Distance,
    Q_Chainage,
    Q_Angle,
    Q_Direction, ///< An angle that is shown within one turn.
    Q_Grade,     ///< The angle from the upward vertical, 0 to π: π/2 is level. Shown in the grade unit.
    Q_Percent,   ///< A grade as above that is always shown in per cent.
    Q_Area,
    Q_Volume,
    Q_Time, ///< Of a time stamp.
    Q_Date, ///< Of a time stamp.
};

/// Asks for the decimals of the display settings.
constexpr int DEFAULT_DECIMALS = -1;

/// Without its unit. A value that is undefined or infinite gives the missing-value text.
StringC FormatValue(QuantityT eQuantity, double dValue, int nDecimals = DEFAULT_DECIMALS);
/// With the unit after a space, as a line shows it: "0.020 m". A d-m-s angle carries its own marks.
StringC FormatWithUnit(QuantityT eQuantity, double dValue, int nDecimals = DEFAULT_DECIMALS);
/// A value's text and its unit, apart by a space at which no message breaks its line; none without a unit.
StringC JoinUnit(const StringC& strValue, const StringC& strUnit);
/// Empty where the value's text needs none.
StringC GetUnitText(QuantityT eQuantity);

/// Reads what FormatValue or FormatWithUnit writes, with a decimal point or comma. Also takes a chainage as 1+250.5,
/// d-m-s as 10.3015, and a grade in any unit as "2:1" or "-3%".
std::optional<double> ParseValue(QuantityT eQuantity, const StringC& strText);

/// What 1.0 in the current unit of length is in metres.
double GetMetresPerUnit();

// With their units, for messages and labels.
StringC FormatDistance(double dMetres);
StringC FormatChainage(double dMetres);
StringC FormatAngle(double dRadians);
StringC FormatDate(double dTimeStamp);
StringC FormatTime(double dTimeStamp);

} // namespace UTL
