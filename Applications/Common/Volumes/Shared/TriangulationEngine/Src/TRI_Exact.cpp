#include "TRI_Exact.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>

namespace TRI {

namespace {

/// East and north of A, B and C from the point, in steps.
using OffsetsT = std::array<double, 6>;

template <class WideT>
int GetDeterminantSign(const OffsetsT& oOffsets)
{
    std::array<WideT, 6> oWhole;
    std::ranges::transform(oOffsets, oWhole.begin(), [](double d) { return WideT(static_cast<std::int64_t>(d)); });
    const auto& [lAx, lAy, lBx, lBy, lCx, lCy] = oWhole;
    const WideT lDeterminant = (lAx * lAx + lAy * lAy) * (lBx * lCy - lBy * lCx) +
                               (lBx * lBx + lBy * lBy) * (lCx * lAy - lCy * lAx) +
                               (lCx * lCx + lCy * lCy) * (lAx * lBy - lAy * lBx);
    return (lDeterminant > 0) - (lDeterminant < 0);
}

} // namespace

int GetCircleSignExactly(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oPoint)
{
    const OffsetsT oOffsets{oA.GetStepsX() - oPoint.GetStepsX(), oA.GetStepsY() - oPoint.GetStepsY(),
                            oB.GetStepsX() - oPoint.GetStepsX(), oB.GetStepsY() - oPoint.GetStepsY(),
                            oC.GetStepsX() - oPoint.GetStepsX(), oC.GetStepsY() - oPoint.GetStepsY()};

    // Up to 107 km the determinant fits 128 bits.
    constexpr double NARROW_LIMIT = 1 << 30;
    __extension__ using NarrowT = __int128;
    if (std::ranges::all_of(oOffsets, [](double dOffset) { return std::fabs(dOffset) < NARROW_LIMIT; }))
        return GetDeterminantSign<NarrowT>(oOffsets);
    return GetDeterminantSign<boost::multiprecision::int256_t>(oOffsets);
}

bool IsInsideOnTie(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oPoint)
{
    // Lifting a corner of the triangle raises the plane through the lifted corners at the point by the point's weight
    // of that corner: the point sinks below the plane, inside, when that weight is positive. Lifting the point itself
    // puts it outside. No three nodes of a circle are collinear, so no weight is zero.
    const NodeC& oHighest = std::max({oA, oB, oC, oPoint});
    if (oHighest == oA)
        return TurnSign(oB, oC, oPoint) > 0;
    if (oHighest == oB)
        return TurnSign(oC, oA, oPoint) > 0;
    if (oHighest == oC)
        return TurnSign(oA, oB, oPoint) > 0;
    return false;
}

} // namespace TRI
