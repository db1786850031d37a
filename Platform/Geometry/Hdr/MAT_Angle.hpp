#pragma once

#include <numbers>

/// Survey mathematics on plain values, in bearings (clockwise from north) and zenith angles (above π in face II).
/// An undefined argument gives an undefined result.
namespace MAT {

inline constexpr double PI = std::numbers::pi;
inline constexpr double HALF_PI = PI / 2.0;
inline constexpr double TWO_PI = 2.0 * PI;

/// The wrap of an angle outside [0, 2π) into it.
double WrapAngleIntoTurn(double dAngle);

/// The plain wrap into [0, 2π). Most angles lie in the turn already: those are handled here, without a call.
inline double WrapAngle(double dAngle)
{
    return dAngle >= 0.0 && dAngle < TWO_PI ? dAngle + 0.0 : WrapAngleIntoTurn(dAngle); // never −0
}

/// π/2 − angle, wrapped. Turns a direction of GMP or KSN into a bearing and an elevation into a zenith angle, and
/// each of them back.
double ConvertAngle(double dAngle);

/// First minus second, within ±π.
double AngleDifference(double dFirst, double dSecond);

/// The sun's bearing from true north, good to about a hundredth of a degree in its place on the sky. The time is in
/// seconds since 1970, UTC.
double ComputeSunBearing(double dLatitude, double dLongitude, double dUnixTime);

} // namespace MAT
