/*
 * Writes metres as distances and stations in the surveyor's unit, and time stamps, given as
 * Modified Julian Dates, as date and time of day. A DistanceFormatC fixes notation, unit and
 * decimals when it is made; its two format methods convert with m_dFactor and give an empty text
 * for a value that is not finite. FormatDate and FormatTime both go through MjdToDateTime, so they
 * agree on the rounding at midnight.
 */
#include "QSDT_Format.hpp"

#include "GUI_Config.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace QSDT {
namespace {

// The international foot is 0.3048 m, the US survey foot 1200/3937 m, and the US mile 5280 US
// survey feet.
constexpr double INT_FEET_PER_METRE = 3.280839895;
constexpr double US_FEET_PER_METRE = 3.28083333333;
constexpr double METRES_PER_US_MILE = 1609.347219;

/// 0 for an unknown unit.
double MetresPer(int nUnit)
{
    switch (nUnit) {
    case LU_Metre: return 1.0;
    case LU_IntFoot: return 1.0 / INT_FEET_PER_METRE;
    case LU_UsFoot: return 1.0 / US_FEET_PER_METRE;
    case LU_UsMile: return METRES_PER_US_MILE;
    default: VERIFY(false); return 0.0;
    }
}

/// The export's unit for the surveyor's unit of distance: metres, international or US survey feet.
int GetExportUnit(UTL::DistanceUnitT eUnit)
{
    switch (eUnit) {
    case UTL::DU_Metre:
    case UTL::DU_Kilometre: return LU_Metre;
    case UTL::DU_IntFoot:
    case UTL::DU_IntFootInch: return LU_IntFoot;
    case UTL::DU_UsFoot:
    case UTL::DU_UsFootInch:
    case UTL::DU_UsMile: return LU_UsFoot;
    }
    VERIFY(false);
    return LU_Metre;
}

} // namespace

// Takes the display settings as they are now; a format already made does not follow a later
// change. Decimals are held to 0 to 9.
DistanceFormatC MakeDisplayFormat(int nNotation)
{
    const GUI::DisplaySettingsC& oDisplay = GUI::ConfigC::Get();
    return DistanceFormatC(nNotation, GetExportUnit(oDisplay.eDistanceUnit),
                           static_cast<std::uint8_t>(std::clamp(oDisplay.nDistanceDecimals, 0, 9)));
}

// Goes from nFrom to metres and from there to nTo, so each unit needs only its relation to the
// metre. Equal units give exactly 1. An unknown unit gives 0, which turns every value into 0.
double GetConversionFactor(int nFrom, int nTo)
{
    if (nFrom == nTo)
        return 1.0;
    const double dMetres = MetresPer(nFrom);
    switch (nTo) {
    case LU_Metre: return dMetres;
    case LU_IntFoot: return dMetres * INT_FEET_PER_METRE;
    case LU_UsFoot: return dMetres * US_FEET_PER_METRE;
    case LU_UsMile: return (1.0 / METRES_PER_US_MILE) * dMetres;
    default: VERIFY(false); return 0.0;
    }
}

DistanceFormatC::DistanceFormatC(int nNotation, int nUnit, std::uint8_t nDecimals)
    : m_nNotation(nNotation), m_nDecimals(nDecimals)
{
    switch (nUnit) {
    case LU_Metre: m_strUnitName = "Meter (m)"; break;
    case LU_IntFoot:
        m_dFactor = GetConversionFactor(LU_Metre, LU_IntFoot);
        m_strUnitName = "Int Ft (fi)";
        break;
    case LU_UsFoot:
    // Miles are shown in US feet as well, so the factor is that of the foot.
    case LU_UsMile:
        m_dFactor = GetConversionFactor(LU_Metre, LU_UsFoot);
        m_strUnitName = "US Ft (ft)";
        break;
    default:
        VERIFY(false);
        m_strUnitName = "Meter (m)";
        break;
    }
}

StringC DistanceFormatC::FormatDistance(double dMetres) const
{
    const double dValue = dMetres * m_dFactor;
    if (!std::isfinite(dValue))
        return {};
    // As on the screens: a value that rounds to zero has no sign.
    return UTL::FormatFixed(dValue, m_nDecimals);
}

// With two decimals 1234.56 reads 1234.56 in notation 0, 1 234.56 in 1, 1+234.56 in 2, 12+34.56 in
// 3 and 1.2+34.56 in 4. Another notation gives an empty text.
StringC DistanceFormatC::FormatStation(double dMetres) const
{
    const double dValue = dMetres * m_dFactor;
    if (!std::isfinite(dValue))
        return {};
    const int d = m_nDecimals;
    if (m_nNotation == 0)
        return UTL::FormatFixed(dValue, d);
    const double dScale = std::pow(10.0, d);
    // Rounded before it is split, so that the carry reaches the front part: 999.996 with two
    // decimals becomes 1+000.00 and not 0+1000.00. The split works on the amount without its sign,
    // and a value that rounds to 0 loses the sign.
    const double a = std::floor(std::fabs(dValue) * dScale + 0.5) / dScale;
    const char* szSign = dValue < 0.0 && a > 0.0 ? "-" : "";
    switch (m_nNotation) {
    case 1:
    case 2: {
        const auto k = static_cast<long long>(a / 1000.0);
        return UTL::Format(m_nNotation == 1 ? "%s%lld %0*.*f" : "%s%lld+%0*.*f", szSign, k, d + 4, d,
                           a - 1000.0 * double(k));
    }
    case 3: {
        const auto h = static_cast<long long>(a / 100.0);
        return UTL::Format("%s%lld+%0*.*f", szSign, h, d + 3, d, a - 100.0 * double(h));
    }
    case 4: {
        const auto k = static_cast<long long>(a / 1000.0);
        const auto h = static_cast<long long>(a / 100.0);
        return UTL::Format("%s%lld.%lld+%0*.*f", szSign, k, h - 10 * k, d + 3, d, a - 100.0 * double(h));
    }
    default: return {};
    }
}

void MjdToDateTime(double dMjd, int& nYear, int& nMonth, int& nDay, int& nHour, int& nMinute, int& nSecond,
                   double& dFraction)
{
    // Jobs keep time stamps to the millisecond, and a day's fraction in a double falls just short of a whole second
    // as often as not: round to the millisecond first, so that a point stored at 22:50:50 is not written as 22:50:49.
    // The seconds are then cut, as the point screen cuts them.
    double dDayNumber = std::floor(dMjd);
    long long lMilliseconds = std::llround((dMjd - dDayNumber) * 86400000.0);
    // A time in the last half millisecond before midnight rounds to a full day and belongs to the
    // next date.
    if (lMilliseconds >= 86400000) {
        dDayNumber += 1.0;
        lMilliseconds -= 86400000;
    }
    // From here on this is the usual conversion of a Julian day number to the Gregorian calendar,
    // with years that begin in March. Day 51544 gives Y 1999, a rest of 429 and E 14, which is
    // month 1, so the year moves on to 2000 and the day is 1.
    const double Z = dDayNumber + 1.0 + 2400000.0;
    const auto alpha = static_cast<long>((Z - 1867216.25) / 36524.25);
    const double A = (Z - 1720995.0) + 1.0 + double(alpha) - double(alpha / 4);
    const auto Y = static_cast<long>((A - 122.1) / 365.25);
    const double D = double(Y) * 365.25;
    double dDays = 0.0;
    const double dRest = (A - D) + std::modf(D, &dDays);
    const auto E = static_cast<long>(dRest / 30.6001);
    nMonth = int(E - 1 > 12 ? E - 13 : E - 1);
    nYear = int(nMonth < 3 ? Y + 1 : Y);
    nDay = int(std::lround(dRest - double(static_cast<long>(double(E) * 30.6001))));
    dFraction = double(lMilliseconds % 1000) / 1000.0;
    const int s = int(lMilliseconds / 1000);
    nHour = s / 3600;
    nMinute = (s - 3600 * nHour) / 60;
    nSecond = s - 3600 * nHour - 60 * nMinute;
}

// 5 March 2024 reads 05.03.24.
StringC FormatDate(double dMjd)
{
    int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    double dFraction = 0.0;
    MjdToDateTime(dMjd, nYear, nMonth, nDay, nHour, nMinute, nSecond, dFraction);
    return UTL::Format("%02d.%02d.%02d", nDay, nMonth, nYear > 2000 ? nYear - 2000 : nYear);
}

StringC FormatTime(double dMjd)
{
    int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    double dFraction = 0.0;
    MjdToDateTime(dMjd, nYear, nMonth, nDay, nHour, nMinute, nSecond, dFraction);
    return UTL::Format("%02d:%02d:%02d", nHour, nMinute, nSecond);
}

} // namespace QSDT
