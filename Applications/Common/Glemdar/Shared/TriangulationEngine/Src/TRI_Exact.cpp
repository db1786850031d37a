/*
 * Decides whether a point lies inside the circle through three nodes from the sign of a
 * determinant in whole numbers, so no rounding can turn the answer.
 */
#include "TRI_Exact.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>

namespace TRI {

namespace {

/// East and north of A, B and C from the point, in steps.
using OffsetsT = std::array<double, 6>;

template <class WideT>
bool IsDeterminantPositive(const OffsetsT& oOffsets)
{
    std::array<WideT, 6> oWhole;
    // The cast drops fractions, so the result is exact only for offsets in whole steps.
    std::ranges::transform(oOffsets, oWhole.begin(), [](double d) { return WideT(static_cast<std::int64_t>(d)); });
    const auto& [lAx, lAy, lBx, lBy, lCx, lCy] = oWhole;
    // Positive means inside if A, B and C run counterclockwise: (1,0), (0,1), (-1,0) give 1 + 0 +
    // 1 = 2. A point on the circle gives 0 and counts as outside.
    return (lAx * lAx + lAy * lAy) * (lBx * lCy - lBy * lCx) + (lBx * lBx + lBy * lBy) * (lCx * lAy - lCy * lAx) +
               (lCx * lCx + lCy * lCy) * (lAx * lBy - lAy * lBx) >
           0;
}

} // namespace

bool IsInCircleExactly(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oPoint)
{
    const OffsetsT oOffsets{oA.GetStepsX() - oPoint.GetStepsX(), oA.GetStepsY() - oPoint.GetStepsY(),
                            oB.GetStepsX() - oPoint.GetStepsX(), oB.GetStepsY() - oPoint.GetStepsY(),
                            oC.GetStepsX() - oPoint.GetStepsX(), oC.GetStepsY() - oPoint.GetStepsY()};

    // Up to 107 km the determinant fits 128 bits.
    constexpr double NARROW_LIMIT = 1 << 30;
    __extension__ using NarrowT = __int128;
    // Offsets below 2^30 keep each product below 2^122 and the sum of three below 2^124.
    if (std::ranges::all_of(oOffsets, [](double dOffset) { return std::fabs(dOffset) < NARROW_LIMIT; }))
        return IsDeterminantPositive<NarrowT>(oOffsets);
    return IsDeterminantPositive<boost::multiprecision::int256_t>(oOffsets);
}

} // namespace TRI
