#pragma once

#include "REF_Model.hpp"

#include <cstdint>

namespace REF {

/// The farthest that a place may lie along a line, and the largest chainage: beyond them an increment would no longer
/// move a place, and a step would never end.
inline constexpr double MAX_DIST_ALONG = 1.0e6;
inline constexpr double MAX_CHAINAGE = 1.0e7;

/// Design point types: what a staked place is on the line. Plan and profile share some codes.
enum DesignPointTypeE : std::uint32_t {
    DPT_REGULAR = 0x1,
    DPT_NO_TYPE = 0x2,
    DPT_LINE_START = 0x4,
    DPT_LINE_END = 0x8,
    DPT_CURVE_START = 0x10,
    DPT_CURVE_END = 0x20,
    DPT_ARC_CENTRE = 0x40,
    DPT_ARC_MIDDLE = 0x80,
    DPT_STRAIGHTS = 0x200,
    DPT_CORNER_IN = 0x400,
    DPT_CORNER_OUT = 0x800,
    DPT_CORNER_BISECTED = 0x1000,
    DPT_ON_STRAIGHT = 0x2000,
    DPT_ON_ARC = 0x4000,
    DPT_LOW = 0x4000000,
    DPT_HIGH = 0x8000000,
    DPT_ON_PARABOLA = 0x10000000,
    DPT_CORNER_AVERAGE = 0x20000000
};

/// Moves the defined point to the next place to stake along the line, in the direction the surveyor walks it or
/// back: the next increment from the base distance (more finely on arcs tighter than the radius limit), unless the
/// line's start or end, a corner (at an offset, up to four places round it), an arc's middle or centre, or a change
/// or high or low point of the profile comes first, as the design points settings allow. Stepping goes on past the
/// ends. Writes distance, chainage, base distance where the increment won, both types, the corner state, and the
/// design point of a corner or centre.
void StepForward(RefLineModelC& oModel);
void StepBackward(RefLineModelC& oModel);
void StepDesignPoint(RefLineModelC& oModel, bool bForward);

/// The kinds of element at a distance along the line as the surveyor sees it (DPT_NO_TYPE where none) and the radius
/// there (1000000 off arcs). In a segment task the distance counts from the segment's start.
void GetElementTypesAt(const RefLineModelC& oModel, double dDistAlong, std::uint32_t& ulType, std::uint32_t& ulVType,
                       double& dRadius);

/// Whether x lies between a and b, either way round, within 1e-10.
bool IsBetween(double dX, double dA, double dB);

} // namespace REF
