#pragma once

#include "TRI_Primitives.hpp"

#include <cmath>

/// The two signs that decide the shape of a triangulation. They are exact: a band here would let two tests
/// contradict each other on the nearly collinear and nearly co-circular points of any survey grid.
namespace TRI {

/// 1 when A, B, C turn counter-clockwise, -1 when clockwise, 0 when they are collinear.
inline int TurnSign(const NodeC& oA, const NodeC& oB, const NodeC& oC)
{
    __extension__ using WideT = __int128;
    const auto Whole = [](double dSteps) { return static_cast<WideT>(static_cast<std::int64_t>(dSteps)); };
    const WideT lCross = Whole(oB.GetStepsX() - oA.GetStepsX()) * Whole(oC.GetStepsY() - oA.GetStepsY()) -
                         Whole(oB.GetStepsY() - oA.GetStepsY()) * Whole(oC.GetStepsX() - oA.GetStepsX());
    return (lCross > 0) - (lCross < 0);
}

/// The sign of the in-circle determinant in whole numbers only: 1 inside, 0 on the circle, -1 outside.
int GetCircleSignExactly(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oPoint);

/// Of four nodes on one circle, whether the point counts as inside the circle through A, B, C: as if the greatest of
/// the four (by X, then Y) were lifted a little above the others, so that the diagonal of four such nodes never meets
/// that one. Any order of insertion then ends with the same triangles.
bool IsInsideOnTie(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oPoint);

/// Whether the point is inside the circle through the counter-clockwise A, B, C, different nodes all; a point on the
/// circle counts as IsInsideOnTie decides.
inline bool IsInCircle(const NodeC& oA, const NodeC& oB, const NodeC& oC, const NodeC& oPoint)
{
    const double dAx = oA.GetStepsX() - oPoint.GetStepsX(), dAy = oA.GetStepsY() - oPoint.GetStepsY();
    const double dBx = oB.GetStepsX() - oPoint.GetStepsX(), dBy = oB.GetStepsY() - oPoint.GetStepsY();
    const double dCx = oC.GetStepsX() - oPoint.GetStepsX(), dCy = oC.GetStepsY() - oPoint.GetStepsY();
    const double dA = dAx * dAx + dAy * dAy, dB = dBx * dBx + dBy * dBy, dC = dCx * dCx + dCy * dCy;
    const double dDeterminant =
        dA * (dBx * dCy - dBy * dCx) + dB * (dCx * dAy - dCy * dAx) + dC * (dAx * dBy - dAy * dBx);

    // The terms add up to at most dA·dB + dB·dC + dC·dA in magnitude, and each is rounded fewer than ten times.
    constexpr double RELATIVE_ERROR = 2e-15;
    if (std::fabs(dDeterminant) > RELATIVE_ERROR * (dA * dB + dB * dC + dC * dA))
        return dDeterminant > 0.0;
    if (const int nSign = GetCircleSignExactly(oA, oB, oC, oPoint))
        return nSign > 0;
    return IsInsideOnTie(oA, oB, oC, oPoint);
}

} // namespace TRI
