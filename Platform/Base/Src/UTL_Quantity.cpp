/*
 * Turns inner values into text in the units the user has chosen, and typed text back into inner
 * values. Lengths are in metres inside, angles in radians, grades are zenith angles, and dates and
 * times are day stamps. FormatValue and ParseValue pick a Write or Read helper by quantity, and
 * the helpers read the current settings at each call, so the same text can mean another value once
 * the settings change. What cannot be shown becomes V_MISSING_VALUE, and what cannot be read
 * becomes an empty optional.
 */
#include "UTL_Quantity.hpp"

#include <regex>

#include "GUI_Config.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"
#include "UTL_Undefined.hpp"

namespace UTL {
namespace {

constexpr int GRADE_DECIMALS = 3;
/// A grade flatter than 1 in this is level, and one steeper than this to 1 is vertical.
constexpr double EXTREME_RATIO = 1e7;
/// Up to this, a double holds every whole unit, and a value is shown in fixed notation; beyond, with an exponent.
constexpr double MOST_FIXED = 1e15;
/// Between a value and its unit, so that a wrapped message keeps them together.
constexpr const char* NO_BREAK_SPACE = "\u00A0";

const GUI::DisplaySettingsC& Settings()
{
    return GUI::ConfigC::Get();
}

int GetDefaultDecimals(QuantityT eQuantity)
{
    if (eQuantity == Q_Angle || eQuantity == Q_Direction)
        return Settings().nAngleDecimals;
    // Grades keep their own count whatever the user has set, even when they are shown as elevation
    // angles.
    return eQuantity == Q_Grade || eQuantity == Q_Percent ? GRADE_DECIMALS : Settings().nDistanceDecimals;
}

GradeUnitT GetGradeUnit(QuantityT eQuantity)
{
    return eQuantity == Q_Percent ? GU_Percent : Settings().eGradeUnit;
}

/// Areas and volumes are given in metres or feet, also where lengths are in kilometres or miles.
DistanceUnitT GetShortUnit()
{
    const DistanceUnitT eUnit = Settings().eDistanceUnit;
    return eUnit == DU_Kilometre ? DU_Metre : eUnit == DU_UsMile ? DU_UsFoot : eUnit;
}

/// What 1.0 on the screen is inside, for the quantities that are only scaled.
double GetScale(QuantityT eQuantity)
{
    // Dividing by the scale gives the shown value and multiplying gives the inner one. With feet,
    // an area has a scale of about 0.0929, the square of 0.3048.
    switch (eQuantity) {
    case Q_Distance:
    case Q_Chainage: return GetMetresPerUnit();
    case Q_Area: return std::pow(GetMetresPerUnit(GetShortUnit()), 2);
    case Q_Volume: return std::pow(GetMetresPerUnit(GetShortUnit()), 3);
    default: return 1.0;
    }
}

/// A huge value read from a job or a file runs to no more digits than a double holds: 1e308 is "1.000e+308".
StringC WriteNumber(double dValue, int nDecimals)
{
    if (std::abs(dValue) < MOST_FIXED)
        return FormatFixed(dValue, nDecimals);
    return Format("%.*e", std::clamp(nDecimals, 3, 15), dValue);
}

StringC WriteAngle(double dRadians, int nDecimals)
{
    // Even with degrees, minutes and seconds chosen, a huge angle is written as one number.
    if (Settings().eAngleUnit != AU_Dms || std::abs(RadiansToDegrees(dRadians)) >= MOST_FIXED)
        return WriteNumber(dRadians / GetRadiansPerUnit(Settings().eAngleUnit), nDecimals);
    // The first four decimals stand for minutes and seconds, as in the typed form 10.30155, so 5
    // decimals leave one for the seconds.
    const int nSecondDecimals = std::max(nDecimals - 4, 0);
    const DmsC oDms = SplitDms(dRadians, nSecondDecimals);
    // FormatFixed does not pad, so seconds below 10 get their leading zero here.
    return Format("%s%d°%02d'%s%s\"", oDms.bNegative ? "-" : "", oDms.nDegrees, oDms.nMinutes,
                  oDms.dSeconds < 10.0 ? "0" : "", FormatFixed(oDms.dSeconds, nSecondDecimals));
}

StringC WriteDirection(double dRadians, int nDecimals)
{
    // Brings any angle into one full circle from zero: a quarter turn to the left becomes three
    // quarters to the right.
    const double dWrapped = dRadians - 2.0 * PI * std::floor(dRadians / (2.0 * PI));
    const StringC strText = WriteAngle(dWrapped, nDecimals);
    // Rounding can still show a full circle: 359.999° with two decimals would read 360.00.
    // Comparing the texts catches this in any unit, and zero is written instead.
    return strText == WriteAngle(2.0 * PI, nDecimals) ? WriteAngle(0.0, nDecimals) : strText;
}

StringC WriteGrade(double dZenithAngle, GradeUnitT eUnit, int nDecimals)
{
    if (eUnit == GU_ElevationAngle)
        return WriteAngle(PI / 2.0 - dZenithAngle, nDecimals);

    // The angle is measured from the zenith, so the cosine is the rise, negative when falling, and
    // the sine is the run.
    const double dRise = std::cos(dZenithAngle);
    const double dRun = std::abs(std::sin(dZenithAngle));
    // Near the vertical the run goes to zero: a percentage has no useful value there, while a
    // ratio can still be written with a 0.
    if (std::abs(dRise) > dRun * EXTREME_RATIO) {
        if (eUnit == GU_Percent)
            return V_MISSING_VALUE;
        return StringC(dRise < 0.0 ? "-" : "") + (eUnit == GU_HorizontalToVertical ? "0:1" : "1:0");
    }
    if (eUnit == GU_Percent)
        return WriteNumber(100.0 * dRise / dRun, nDecimals);
    if (dRun > std::abs(dRise) * EXTREME_RATIO)
        return eUnit == GU_HorizontalToVertical ? "1:0" : "0:1";
    // With a rise of 1 on a run of 2 this gives "2.000:1", the other order "1:2.000" and percent
    // "50.000". A falling grade puts the minus in front in each form.
    if (eUnit == GU_HorizontalToVertical)
        return FormatFixed(dRun / dRise, nDecimals) + ":1";
    return (dRise < 0.0 ? "-1:" : "1:") + FormatFixed(dRun / std::abs(dRise), nDecimals);
}

/// The numbers between the separators; nothing if any piece is no number.
std::vector<double> ReadNumbers(const StringC& strText, char cSeparator)
{
    std::vector<double> aNumbers;
    for (const StringC& strPiece : strText.Split(cSeparator)) {
        const std::optional<double> dNumber = ParseDouble(strPiece.Utf8());
        if (!dNumber)
            return {};
        aNumbers.push_back(*dNumber);
    }
    return aNumbers;
}

StringC WithoutSuffix(const StringC& strText, const StringC& strSuffix)
{
    // An empty suffix, as for a quantity without a unit, leaves the text as it is.
    return strText.EndsWith(strSuffix) ? strText.Left(strText.GetLength() - strSuffix.GetLength()) : strText;
}

/// 10.30155 becomes 10°30'15.5
StringC SpellOutDms(const StringC& strText)
{
    const int nPoint = strText.Find(".");
    if (nPoint == StringC::NOT_FOUND)
        return strText;
    // The zeros fill up short entries: 10.3 becomes 10°30'00.00, so it means 30 minutes and not
    // three tenths of a degree.
    const StringC strDigits = strText.Mid(nPoint + 1) + "00000";
    return Format("%s°%s'%s.%s", strText.Left(nPoint), strDigits.Left(2), strDigits.Mid(2, 2), strDigits.Mid(4));
}

std::optional<double> ReadAngle(const StringC& strText)
{
    const AngleUnitT eUnit = Settings().eAngleUnit;
    if (eUnit != AU_Dms) {
        const std::optional<double> dValue = ParseDouble(WithoutSuffix(strText, GetAbbreviation(eUnit)).Utf8());
        return dValue ? std::optional(*dValue * GetRadiansPerUnit(eUnit)) : std::nullopt;
    }

    const StringC strSpelt = strText.Contains("°") ? strText : SpellOutDms(strText);
    // The marks become separators: 10°30'15" is read as the three numbers 10, 30 and 15.
    std::vector<double> aParts =
        ReadNumbers(strSpelt.Replaced("°", " ").Replaced("'", " ").Replaced("\"", "").Trimmed(), ' ');
    if (aParts.empty() || aParts.size() > 3)
        return std::nullopt;
    // Minutes and seconds that were left out count as zero.
    aParts.resize(3);
    // The sign belongs to the degrees alone, so negative minutes or seconds are refused, as are
    // values of 60 and more.
    if (aParts[1] < 0.0 || aParts[1] >= 60.0 || aParts[2] < 0.0 || aParts[2] >= 60.0)
        return std::nullopt;
    // The parts are added without the sign, which is then put on the sum: -10°30' is -10.5
    // degrees, not -9.5. copysign also respects a negative zero, as in -0°30'.
    return std::copysign(DegreesToRadians(std::abs(aParts[0]) + aParts[1] / 60.0 + aParts[2] / 3600.0), aParts[0]);
}

std::optional<double> ReadGrade(const StringC& strText, GradeUnitT eUnit)
{
    // A ratio or a percentage can be typed even when elevation angles are set; the sign in the
    // text decides.
    if (eUnit == GU_ElevationAngle && !strText.Contains(":") && !strText.EndsWith("%")) {
        const std::optional<double> dElevation = ReadAngle(strText);
        // An elevation beyond the vertical, above 90° or below -90°, is refused.
        return dElevation && std::abs(*dElevation) <= PI / 2.0 ? std::optional(PI / 2.0 - *dElevation) : std::nullopt;
    }

    const std::vector<double> aParts = ReadNumbers(WithoutSuffix(strText, "%"), ':');
    if (aParts.size() == 1) {
        // 100 percent gives 45° from the zenith, 0 gives the horizontal, and -100 gives 135°.
        if (eUnit == GU_Percent || strText.EndsWith("%"))
            return std::atan2(100.0, aParts[0]);
        // A single number is the run for a rise of one, in either order: 2 gives about 63.4° from
        // the zenith, and -2 gives about 116.6°.
        return std::atan2(std::abs(aParts[0]), std::copysign(1.0, aParts[0]));
    }
    // 0:0 has no direction.
    if (aParts.size() != 2 || (aParts[0] == 0.0 && aParts[1] == 0.0))
        return std::nullopt;

    const bool bRiseFirst = eUnit == GU_VerticalToHorizontal;
    const double dRise = std::abs(aParts[bRiseFirst ? 0 : 1]);
    // The grade falls if just one side is negative, so -1:2 and 1:-2 mean the same and -1:-2
    // rises.
    const bool bFalls = std::signbit(aParts[0]) != std::signbit(aParts[1]);
    // With the rise first, 1:2 becomes atan2(2, 1), about 63.4° from the zenith.
    return std::atan2(std::abs(aParts[bRiseFirst ? 1 : 0]), bFalls ? -dRise : dRise);
}

/// 1+250.5 or 12+50.5: the digits are those of the plain number.
StringC WithoutStationMark(const StringC& strText)
{
    // The search starts behind the first character, so a leading plus sign is not taken for a
    // station mark.
    const int nPlus = strText.Find("+", 1);
    if (nPlus == StringC::NOT_FOUND)
        return strText;
    const StringC strTail = strText.Mid(nPlus + 1);
    const int nDigits = strTail.Contains(".") ? strTail.Find(".") : strTail.GetLength();
    // 1+250.5 and 12+50.5 both become 1250.5. With any other number of digits after the plus the
    // text stays as it is. An exponent such as 1e+15 loses its plus but keeps its value.
    return nDigits == 2 || nDigits == 3 ? strText.Left(nPlus) + strTail : strText;
}

std::optional<double> ReadTime(const StringC& strText)
{
    std::vector<double> aParts = ReadNumbers(strText, ':');
    // Tested first, because the minimum and maximum below need a non-empty list.
    if (aParts.size() != 2 && aParts.size() != 3)
        return std::nullopt;
    aParts.resize(3);
    if (std::ranges::min(aParts) < 0.0 || aParts[0] >= 24.0 || std::ranges::max(aParts) >= 60.0)
        return std::nullopt;
    // The result is a fraction of a day: 12:00 gives 0.5.
    return (aParts[0] * 3600.0 + aParts[1] * 60.0 + aParts[2]) / SECONDS_PER_DAY;
}

std::optional<double> ReadDate(const StringC& strText)
{
    const std::vector<double> aParts = ReadNumbers(strText, '-');
    // The upper limit also keeps the conversions to int below in range.
    if (aParts.size() != 3 || std::ranges::max(aParts) > 9999.0)
        return std::nullopt;
    const DateTimeC oDate{static_cast<int>(aParts[0]), static_cast<int>(aParts[1]), static_cast<int>(aParts[2])};
    const TimeStampT dStamp = oDate.ToTimeStamp();
    // Converting there and back exposes dates that do not exist: 2023-02-30 returns as 2 March and
    // is refused. A date before the first day of the stamps fails in the same way.
    return DateTimeC::FromTimeStamp(dStamp) == oDate ? std::optional(dStamp) : std::nullopt;
}

bool IsFeetAndInches(QuantityT eQuantity)
{
    const DistanceUnitT eUnit = Settings().eDistanceUnit;
    return eQuantity == Q_Distance && (eUnit == DU_IntFootInch || eUnit == DU_UsFootInch);
}

/// 10' 3 3/8": feet, inches and eighths of an inch, the fraction in lowest terms.
StringC WriteFeetAndInches(double dFeet)
{
    constexpr long long EIGHTHS_PER_FOOT = 96;
    // Rounding everything to eighths first lets the carry run through inches and feet: 10.28125
    // feet are 987 eighths, which split into 10 feet, 3 inches and 3 eighths.
    const double dEighths = std::round(std::abs(dFeet) * EIGHTHS_PER_FOOT);
    // Also true for NaN, and keeps the conversion to a whole number in range.
    if (!(dEighths < 1e15))
        return V_MISSING_VALUE;
    const long long nEighths = static_cast<long long>(dEighths);
    const long long nInches = nEighths % EIGHTHS_PER_FOOT / 8;
    long long nNumerator = nEighths % 8;
    long long nDenominator = 8;
    // Halving is enough, since the denominator is a power of two: 4/8 becomes 2/4 and then 1/2.
    while (nNumerator != 0 && nNumerator % 2 == 0) {
        nNumerator /= 2;
        nDenominator /= 2;
    }
    // A small negative length that rounds to zero is written without a sign.
    const char* szSign = dFeet < 0.0 && nEighths > 0 ? "-" : "";
    return nNumerator == 0
               ? Format("%s%d' %d\"", szSign, nEighths / EIGHTHS_PER_FOOT, nInches)
               : Format("%s%d' %d %d/%d\"", szSign, nEighths / EIGHTHS_PER_FOOT, nInches, nNumerator, nDenominator);
}

/// Feet and inches as written above, with or without the fraction, the inches or the marks' spaces; a plain number is
/// decimal feet.
std::optional<double> ReadFeetAndInches(const StringC& strText)
{
    // The groups are the sign, feet, inches, and the fraction's two numbers. A fraction needs an
    // inch number in front of it, as in 0 3/8".
    static const std::regex FEET_INCHES{R"(^(-?)\s*(?:(\d+)\s*')?\s*(?:(\d+(?:\.\d*)?)(?:\s+(\d+)/(\d+))?\s*")?$)"};
    std::smatch oMatch;
    const std::string strValue = strText.Trimmed().Utf8();
    // Since the groups are optional, a lone "-" would match too; without feet or inches the text
    // goes to ParseDouble instead.
    if (strValue.empty() || !std::regex_match(strValue, oMatch, FEET_INCHES) ||
        (!oMatch[2].matched && !oMatch[3].matched))
        return ParseDouble(strValue);
    const double dDenominator = oMatch[5].matched ? std::stod(oMatch[5].str()) : 1.0;
    if (dDenominator == 0.0)
        return std::nullopt;
    const double dInches = (oMatch[3].matched ? std::stod(oMatch[3].str()) : 0.0) +
                           (oMatch[4].matched ? std::stod(oMatch[4].str()) / dDenominator : 0.0);
    const double dFeet = (oMatch[2].matched ? std::stod(oMatch[2].str()) : 0.0) + dInches / 12.0;
    // The sign holds for the whole length: -10' 6" is -10.5 feet.
    return oMatch[1].length() > 0 ? -dFeet : dFeet;
}

} // namespace

StringC FormatValue(QuantityT eQuantity, double dValue, int nDecimals)
{
    if (!IsFinite(dValue))
        return V_MISSING_VALUE;
    if (nDecimals < 0)
        nDecimals = GetDefaultDecimals(eQuantity);

    switch (eQuantity) {
    case Q_Angle: return WriteAngle(dValue, nDecimals);
    case Q_Direction: return WriteDirection(dValue, nDecimals);
    case Q_Grade:
    case Q_Percent: return WriteGrade(dValue, GetGradeUnit(eQuantity), nDecimals);
    case Q_Time: {
        const DateTimeC oTime = DateTimeC::FromTimeStamp(dValue);
        return Format("%02d:%02d:%02d", oTime.nHour, oTime.nMinute, oTime.nSecond);
    }
    case Q_Date: {
        const DateTimeC oDate = DateTimeC::FromTimeStamp(dValue);
        // A stamp of 0 stands for "no date" and is not shown as the first day of the count.
        return dValue == 0.0 ? V_MISSING_VALUE : Format("%04d-%02d-%02d", oDate.nYear, oDate.nMonth, oDate.nDay);
    }
    default: {
        const double dShown = dValue / GetScale(eQuantity);
        if (IsFinite(dShown) && IsFeetAndInches(eQuantity))
            return WriteFeetAndInches(dShown);
        // Dividing by a scale below 1 can overflow for a huge value, which is then shown as
        // missing.
        return IsFinite(dShown) ? WriteNumber(dShown, nDecimals) : V_MISSING_VALUE;
    }
    }
}

StringC FormatWithUnit(QuantityT eQuantity, double dValue, int nDecimals)
{
    const StringC strValue = FormatValue(eQuantity, dValue, nDecimals);
    // The placeholder for a missing value gets no unit.
    return strValue == V_MISSING_VALUE ? strValue : JoinUnit(strValue, GetUnitText(eQuantity));
}

StringC JoinUnit(const StringC& strValue, const StringC& strUnit)
{
    return strUnit.IsEmpty() ? strValue : strValue + NO_BREAK_SPACE + strUnit;
}

StringC GetUnitText(QuantityT eQuantity)
{
    switch (eQuantity) {
    // Feet and inches carry their own marks in the text. Chainages stay decimal and so need the
    // unit.
    case Q_Distance: return IsFeetAndInches(eQuantity) ? "" : GetAbbreviation(Settings().eDistanceUnit);
    case Q_Chainage: return GetAbbreviation(Settings().eDistanceUnit);
    case Q_Angle:
    case Q_Direction: return Settings().eAngleUnit == AU_Dms ? "" : GetAbbreviation(Settings().eAngleUnit);
    case Q_Grade:
    case Q_Percent: {
        // Indexed by the unit, so the order must follow the enumeration. The elevation angle has
        // no entry and is handled before the lookup.
        constexpr const char* TEXTS[] = {"hv", "vh", "%"};
        const GradeUnitT eUnit = GetGradeUnit(eQuantity);
        return eUnit == GU_ElevationAngle ? GetUnitText(Q_Angle) : TEXTS[eUnit];
    }
    case Q_Area: return StringC(GetAbbreviation(GetShortUnit())) + "²";
    case Q_Volume: return StringC(GetAbbreviation(GetShortUnit())) + "³";
    default: return {};
    }
}

std::optional<double> ParseValue(QuantityT eQuantity, const StringC& strText)
{
    // FormatWithUnit joins the unit with a no-break space, so this lets shown text be read back.
    const StringC strTrimmed = strText.Replaced(NO_BREAK_SPACE, " ").Trimmed();
    // The unit comes off before the comma is changed, and a decimal comma is accepted: "12,5 m"
    // with metres set is read as 12.5.
    const StringC strValue = WithoutSuffix(strTrimmed, GetUnitText(eQuantity)).Trimmed().Replaced(",", ".");
    switch (eQuantity) {
    case Q_Angle:
    case Q_Direction: return ReadAngle(strValue);
    case Q_Grade:
    case Q_Percent: return ReadGrade(strValue, GetGradeUnit(eQuantity));
    case Q_Time: return ReadTime(strValue);
    case Q_Date: return ReadDate(strValue);
    default: {
        const StringC strNumber = eQuantity == Q_Chainage ? WithoutStationMark(strValue) : strValue;
        // GetUnitText is empty for feet and inches, so a typed "ft" has not been removed yet.
        const std::optional<double> oNumber = IsFeetAndInches(eQuantity)
                                                  ? ReadFeetAndInches(WithoutSuffix(strNumber, "ft"))
                                                  : ParseDouble(strNumber.Utf8());
        // A failed read travels on as UNDEFINED, and the test for finite values then refuses it
        // along with a product that overflowed.
        const double dValue = oNumber.value_or(UNDEFINED) * GetScale(eQuantity);
        return IsFinite(dValue) ? std::optional(dValue) : std::nullopt;
    }
    }
}

double GetMetresPerUnit()
{
    return GetMetresPerUnit(Settings().eDistanceUnit);
}

StringC FormatDistance(double dMetres)
{
    return FormatWithUnit(Q_Distance, dMetres);
}

StringC FormatChainage(double dMetres)
{
    // Unlike FormatDistance, this stays decimal when feet and inches are set.
    return FormatWithUnit(Q_Chainage, dMetres);
}

StringC FormatAngle(double dRadians)
{
    return FormatWithUnit(Q_Angle, dRadians);
}

StringC FormatDate(double dTimeStamp)
{
    // Dates and times have no unit, so the plain value is complete.
    return FormatValue(Q_Date, dTimeStamp);
}

StringC FormatTime(double dTimeStamp)
{
    return FormatValue(Q_Time, dTimeStamp);
}

} // namespace UTL
