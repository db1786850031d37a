#pragma once

#include "UTL_Undefined.hpp"

#include <cstdint>

/// Geometry in metres and radians: x east, y north, z up. Directions run counter-clockwise from east, offsets are
/// positive to the right, and a positive radius turns clockwise. The same types serve profiles (x distance, y height)
/// and cross sections (x offset, y height). Lengths are plan lengths; heights ride along. Nothing here throws.
namespace GMP {

/// Success is exactly 0 and every failure negative.
enum StatusE : std::int32_t {
    GMP_OK = 0,
    GMP_InvalidArgument = static_cast<std::int32_t>(0x80140201), ///< an undefined or impossible value
    GMP_Empty = static_cast<std::int32_t>(0x80140202),
    GMP_OutOfRange = static_cast<std::int32_t>(0x80140203), ///< beyond the curve's ends, or a bad index
    GMP_Misfit = static_cast<std::int32_t>(0x80140204),     ///< the values contradict each other
    GMP_BadSpatialReference = static_cast<std::int32_t>(0x80140210),
    GMP_NoArc = static_cast<std::int32_t>(0x80140212) ///< the points define no arc
};

/// Positions closer than this are the same: well above the rounding of coordinates near 30,000,000 m.
inline constexpr double POSITION_TOLERANCE = 1e-7;

/// Bare coordinates, for bulk data.
struct CoordC {
    double dX = GetNullValue();
    double dY = GetNullValue();
    double dZ = GetNullValue();
};

/// A box along the axes. It starts empty; its heights stay undefined until a point with a height is added.
struct ExtentC {
    CoordC oMin;
    CoordC oMax;

    bool IsEmpty() const { return IsUndefined(oMin.dX); }
    /// A point without a plan position adds nothing.
    void Add(const CoordC& oPoint);
    void Add(const ExtentC& oOther);
    bool Contains(double dX, double dY) const;
};

} // namespace GMP
