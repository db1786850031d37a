#pragma once

#include "GMP_Segment.hpp"

#include <cstdint>

/// Reference geometry: lines, areas and alignments with chainage and offset, their design points and base points.
/// Chainages and offsets are in metres, offsets positive to the right of rising chainage. Directions are bearings,
/// clockwise from north; they cross into the geometry's counter-clockwise directions only through
/// MAT::ConvertAngle. Lengths, chainages and points are equal within TOLERANCE.
namespace QPX {

inline constexpr double TOLERANCE = 0.0001;

/// What a design point is. Single bits, so that a set of kinds is a mask.
enum DesignPointTypeE : std::uint32_t {
    DPT_Undefined = 0,
    DPT_Invalid = 0x1,
    DPT_EXT = 0x2,   ///< before the start or beyond the end, on an extension line
    DPT_BOP = 0x4,   ///< the start
    DPT_EOP = 0x8,   ///< the end
    DPT_PC = 0x10,   ///< a vertex where a curve begins
    DPT_PT = 0x20,   ///< a vertex where a curve ends and a straight follows
    DPT_RP = 0x40,   ///< the centre of an arc
    DPT_MP = 0x80,   ///< the middle of an arc
    DPT_VAP = 0x100, ///< a vertical vertex between two grades
    DPT_AP = 0x200,  ///< a vertex between two straights
    DPT_APB = 0x400, ///< an angle point at the end of the back element
    DPT_APF = 0x800, ///< an angle point at the start of the forward element
    DPT_Unsupported = 0x1000,
    DPT_POT = 0x2000,     ///< inside a straight
    DPT_POC = 0x4000,     ///< inside an arc
    DPT_BPF = 0x8000,     ///< a bisected point, on the forward tangent
    DPT_BPB = 0x10000,    ///< a bisected point, on the back tangent
    DPT_POTX = 0x20000,   ///< on a straight, with its base point at or beyond an end of it
    DPT_POCX = 0x40000,   ///< on an arc, with its base point on a tangent at an end of it
    DPT_PCB = 0x80000,    ///< a curve's start moved to the end of the element before, as the offset reaches the radius
    DPT_BOPX = 0x100000,  ///< the start moved onto the begin extension, likewise
    DPT_EOPX = 0x200000,  ///< the end moved onto the end extension, likewise
    DPT_PTF = 0x400000,   ///< a curve's end after an arc whose start cannot carry the offset
    DPT_BBOP = 0x800000,  ///< a closed reference's start, as its bisected point on the forward tangent
    DPT_BEOP = 0x1000000, ///< a closed reference's end, as its bisected point on the back tangent
    DPT_MPX = 0x2000000,  ///< an arc's middle, with its base point on a tangent of the arc
    DPT_LOW = 0x4000000,  ///< the lowest point of a sag
    DPT_HIGH = 0x8000000, ///< the highest point of a crest
    DPT_POP = 0x10000000  ///< inside a vertical parabola
};

inline constexpr std::uint32_t DPT_StartTypes = DPT_BOP | DPT_BOPX | DPT_BBOP;
inline constexpr std::uint32_t DPT_EndTypes = DPT_EOP | DPT_EOPX | DPT_BEOP;

enum DesignPointErrorE : std::uint32_t {
    DPE_None = 0,
    DPE_PointOnSegment = 1,   ///< the element cannot give the point
    DPE_CurveOffsetRadius = 2 ///< the offset reaches an arc's centre and the point could not move elsewhere
};

/// One point of a reference that can be staked. It points into its reference, which must outlive it.
struct QpxDesignPointC {
    double m_dChainage = 0.0;
    std::uint32_t m_eType = DPT_Invalid;
    std::uint32_t m_eVerticalType = DPT_Undefined;
    DesignPointErrorE m_eError = DPE_None;
    GMP::Point3DC m_oPoint; ///< at the offset it was computed for
    const GMP::SegmentC* m_poSegment = nullptr;
    std::uint16_t m_nSegmentIndex = 0;    ///< 0 on an extension line
    double m_dSegmentStartChainage = 0.0; ///< where m_poSegment begins

    bool HasType(std::uint32_t uMask) const { return (m_eType & uMask) != 0; }
    /// The chainage by which points sort: a bisected point sorts at its vertex.
    double GetComparisonChainage() const;
};

} // namespace QPX
