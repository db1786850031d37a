#pragma once

#include <cmath>
#include <limits>

namespace UTL {

/// The double that stands for "no value": a missing coordinate or length, the radius of a straight.
constexpr double UNDEFINED = std::numeric_limits<double>::quiet_NaN();

constexpr double GetNullValue()
{
    return UNDEFINED;
}

constexpr bool IsUndefined(double dValue)
{
    return __builtin_isnan(dValue);
}

/// Whether a value can go on a screen, into a job or into a file. Infinity cannot.
constexpr bool IsFinite(double dValue)
{
    return __builtin_isfinite(dValue);
}

} // namespace UTL

using UTL::GetNullValue;
using UTL::IsFinite;
using UTL::IsUndefined;
using UTL::UNDEFINED;
