#pragma once

/// Comparisons that forgive rounding. An undefined value is equal to nothing, not even to another.
namespace CTT {

/// Above the spacing of doubles at a grid coordinate of 30,000,000 m, far below what can be measured.
constexpr double TOLERANCE = 1e-8;

constexpr bool IsEqual(double dA, double dB, double dTolerance = TOLERANCE)
{
    return dA == dB || (dA - dB <= dTolerance && dB - dA <= dTolerance);
}

constexpr bool IsLessEqual(double dA, double dB, double dTolerance = TOLERANCE)
{
    return dA < dB || IsEqual(dA, dB, dTolerance);
}

constexpr bool IsGreaterEqual(double dA, double dB, double dTolerance = TOLERANCE)
{
    return IsLessEqual(dB, dA, dTolerance);
}

} // namespace CTT
