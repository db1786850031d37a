#include "MAT_Angle.hpp"

#include "UTL_Undefined.hpp"

#include <cmath>

namespace MAT {

double WrapAngleIntoTurn(double dAngle)
{
    if (dAngle >= 0.0 && dAngle < TWO_PI)
        return dAngle + 0.0; // never −0
    // Within a turn of the range, as a change of face gives, the remainder is the angle less or plus one turn: the
    // subtraction is exact there, and the addition rounds as it would below.
    if (dAngle >= TWO_PI && dAngle < 2.0 * TWO_PI)
        return dAngle - TWO_PI;
    if (dAngle < 0.0 && dAngle > -TWO_PI) {
        const double dWrapped = dAngle + TWO_PI;
        return dWrapped == TWO_PI ? 0.0 : dWrapped;
    }
    const double dRest = std::fmod(dAngle, TWO_PI);
    const double dWrapped = dRest < 0.0 ? dRest + TWO_PI : dRest + 0.0;
    return dWrapped == TWO_PI ? 0.0 : dWrapped;
}

double ConvertAngle(double dAngle)
{
    return WrapAngle(HALF_PI - dAngle);
}

double ComputeSunBearing(double dLatitude, double dLongitude, double dUnixTime)
{
    constexpr double DEGREE = PI / 180.0;
    constexpr double NOON_OF_FIRST_JANUARY_2000 = 946728000.0;
    const double dDays = (dUnixTime - NOON_OF_FIRST_JANUARY_2000) / 86400.0;

    const double dMeanAnomaly = (357.528 + 0.9856003 * dDays) * DEGREE;
    const double dEclipticLongitude =
        (280.460 + 0.9856474 * dDays + 1.915 * std::sin(dMeanAnomaly) + 0.020 * std::sin(2.0 * dMeanAnomaly)) * DEGREE;
    const double dObliquity = (23.439 - 4e-7 * dDays) * DEGREE;
    const double dRightAscension =
        std::atan2(std::cos(dObliquity) * std::sin(dEclipticLongitude), std::cos(dEclipticLongitude));
    const double dDeclination = std::asin(std::sin(dObliquity) * std::sin(dEclipticLongitude));

    const double dSiderealTime = (280.46061837 + 360.98564736629 * dDays) * DEGREE;
    const double dHourAngle = dSiderealTime + dLongitude - dRightAscension;
    return WrapAngle(std::atan2(-std::sin(dHourAngle), std::tan(dDeclination) * std::cos(dLatitude) -
                                                           std::sin(dLatitude) * std::cos(dHourAngle)));
}

} // namespace MAT
