#pragma once

#include <cmath>
#include <numbers>

/// Survey mathematics on plain values, in bearings (clockwise from north) and zenith angles (above π in face II).
/// An undefined argument gives an undefined result.
namespace MAT {

inline constexpr double PI = std::numbers::pi;
inline constexpr double HALF_PI = PI / 2.0;
inline constexpr double TWO_PI = 2.0 * PI;

/// The wrap of any angle into [0, 2π), by the remainder where it lies more than a turn outside.
double WrapAngleIntoTurn(double dAngle);

/// The plain wrap into [0, 2π). Most angles lie in the turn already, or within a turn of it, as a change of face
/// gives: those are handled here, without a call, as `WrapAngleIntoTurn` handles them.
inline double WrapAngle(double dAngle)
{
    if (dAngle >= 0.0 && dAngle < TWO_PI)
        return dAngle + 0.0; // never −0
    // The subtraction is exact here; the addition rounds as the remainder would.
    if (dAngle >= TWO_PI && dAngle < 2.0 * TWO_PI)
        return dAngle - TWO_PI;
    if (dAngle < 0.0 && dAngle > -TWO_PI) {
        const double dWrapped = dAngle + TWO_PI;
        return dWrapped == TWO_PI ? 0.0 : dWrapped;
    }
    return WrapAngleIntoTurn(dAngle);
}

/// π/2 − angle, wrapped. Turns a direction of GMP or KSN into a bearing and an elevation into a zenith angle, and
/// each of them back.
double ConvertAngle(double dAngle);

/// First minus second, within ±π. Within ±π the remainder is the difference itself, ±π included, as it rounds half
/// a turn to the even 0.
inline double AngleDifference(double dFirst, double dSecond)
{
    const double dDifference = dFirst - dSecond;
    return std::abs(dDifference) <= PI ? dDifference : std::remainder(dDifference, TWO_PI);
}

/// The sun's bearing from true north, good to about a hundredth of a degree in its place on the sky. The time is in
/// seconds since 1970, UTC.
double ComputeSunBearing(double dLatitude, double dLongitude, double dUnixTime);

} // namespace MAT
