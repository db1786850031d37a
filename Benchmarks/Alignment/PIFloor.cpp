#include "PIFloor.hpp"

#include <cmath>

namespace BEN {
namespace {

struct PlanVectorC {
    double dX;
    double dY;
};

PlanVectorC UnitBetween(const PlanPointC& oFrom, const PlanPointC& oTo)
{
    const double dLength = std::hypot(oTo.dX - oFrom.dX, oTo.dY - oFrom.dY);
    return {(oTo.dX - oFrom.dX) / dLength, (oTo.dY - oFrom.dY) / dLength};
}

/// The end of a clothoid from the straight, along its start tangent and across to the side it turns, by the series
/// of the Fresnel integrals in its end turn: x = L Σ (−1)ⁿ θ²ⁿ / ((4n + 1)(2n)!), y = L Σ (−1)ⁿ θ²ⁿ⁺¹ / ((4n + 3)(2n +
/// 1)!).
PlanVectorC ClothoidEnd(double dLength, double dTurn)
{
    double dX = 0.0;
    double dY = 0.0;
    double dPower = 1.0; // θᵏ / k!
    for (int k = 0; k < 24; ++k) {
        const double dTerm = dPower / (2.0 * k + 1.0);
        const int nSign = (k / 2) % 2 == 0 ? 1 : -1;
        if (k % 2 == 0)
            dX += nSign * dTerm;
        else
            dY += nSign * dTerm;
        dPower *= dTurn / (k + 1.0);
    }
    return {dLength * dX, dLength * dY};
}

} // namespace

std::vector<FloorSegmentC> ComputePIAlignment(const std::vector<PlanPointC>& aoPIs, double dRadius, double dTransition)
{
    std::vector<FloorSegmentC> aoSegments;
    aoSegments.reserve(4 * aoPIs.size());
    const double dTurn = dTransition / (2.0 * dRadius);
    const PlanVectorC oEnd = ClothoidEnd(dTransition, dTurn);
    const double dShift = oEnd.dY - dRadius * (1.0 - std::cos(dTurn));
    const double dAhead = oEnd.dX - dRadius * std::sin(dTurn);
    PlanPointC oFrom = aoPIs.front();
    for (std::size_t i = 1; i + 1 < aoPIs.size(); ++i) {
        const PlanVectorC oIn = UnitBetween(aoPIs[i - 1], aoPIs[i]);
        const PlanVectorC oOut = UnitBetween(aoPIs[i], aoPIs[i + 1]);
        const double dCross = oIn.dX * oOut.dY - oIn.dY * oOut.dX;
        const double dDeflection = std::atan2(std::abs(dCross), oIn.dX * oOut.dX + oIn.dY * oOut.dY);
        const double dSide = dCross > 0.0 ? 1.0 : -1.0;
        const double dTangent = (dRadius + dShift) * std::tan(dDeflection / 2.0) + dAhead;
        const PlanPointC& oPI = aoPIs[i];
        const PlanPointC oStart{oPI.dX - dTangent * oIn.dX, oPI.dY - dTangent * oIn.dY};
        const PlanPointC oEndOfEntry{oStart.dX + oEnd.dX * oIn.dX - dSide * oEnd.dY * oIn.dY,
                                     oStart.dY + oEnd.dX * oIn.dY + dSide * oEnd.dY * oIn.dX};
        const PlanPointC oFinish{oPI.dX + dTangent * oOut.dX, oPI.dY + dTangent * oOut.dY};
        const PlanPointC oStartOfExit{oFinish.dX - oEnd.dX * oOut.dX - dSide * oEnd.dY * oOut.dY,
                                      oFinish.dY - oEnd.dX * oOut.dY + dSide * oEnd.dY * oOut.dX};
        aoSegments.push_back({oFrom, oStart, std::hypot(oStart.dX - oFrom.dX, oStart.dY - oFrom.dY)});
        aoSegments.push_back({oStart, oEndOfEntry, dTransition});
        aoSegments.push_back({oEndOfEntry, oStartOfExit, dRadius * (dDeflection - 2.0 * dTurn)});
        aoSegments.push_back({oStartOfExit, oFinish, dTransition});
        oFrom = oFinish;
    }
    const PlanPointC& oLast = aoPIs.back();
    aoSegments.push_back({oFrom, oLast, std::hypot(oLast.dX - oFrom.dX, oLast.dY - oFrom.dY)});
    return aoSegments;
}

} // namespace BEN
