#pragma once

#include "GMP_Types.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace GMP {

/// A plan vector.
struct VectorC {
    double dX = 0.0;
    double dY = 0.0;

    static VectorC Along(double dDirection) { return {std::cos(dDirection), std::sin(dDirection)}; }
    static VectorC Between(const CoordC& oFrom, const CoordC& oTo) { return {oTo.dX - oFrom.dX, oTo.dY - oFrom.dY}; }

    VectorC operator+(const VectorC& oOther) const { return {dX + oOther.dX, dY + oOther.dY}; }
    VectorC operator-(const VectorC& oOther) const { return {dX - oOther.dX, dY - oOther.dY}; }
    VectorC operator*(double dFactor) const { return {dX * dFactor, dY * dFactor}; }
    double Dot(const VectorC& oOther) const { return dX * oOther.dX + dY * oOther.dY; }
    /// Positive if the other points to the left of this one.
    double Cross(const VectorC& oOther) const { return dX * oOther.dY - dY * oOther.dX; }
    double GetLength() const { return std::hypot(dX, dY); }
    double GetDirection() const { return std::atan2(dY, dX); }
    /// This vector as (ahead, left) of a unit vector.
    VectorC SeenAlong(const VectorC& oAxis) const { return {oAxis.Dot(*this), oAxis.Cross(*this)}; }
    /// The reverse of SeenAlong.
    VectorC TurnedTo(const VectorC& oAxis) const { return SeenAlong({oAxis.dX, -oAxis.dY}); }
};

/// The distance, clamped, if it lies on a segment of that length within the tolerance.
inline std::optional<double> OnSegment(double dDistance, double dLength)
{
    if (dDistance >= -POSITION_TOLERANCE && dDistance <= dLength + POSITION_TOLERANCE)
        return std::clamp(dDistance, 0.0, dLength);
    return std::nullopt;
}

/// How many pieces a span needs if none may exceed the step; bounded, whatever comes in.
inline int CountPieces(double dSpan, double dStep)
{
    constexpr double MOST_PIECES = 4096.0;
    const double dCount = std::ceil(std::abs(dSpan) / dStep);
    return dCount >= 1.0 ? static_cast<int>(std::min(dCount, MOST_PIECES)) : 1;
}

struct QuadratureNodeC {
    double dPlace;
    double dWeight;
};

/// The ten-point Gauss-Legendre rule on [0, 1].
const std::array<QuadratureNodeC, 10>& GetQuadratureRule();

/// The integral from 0 to the end of a smooth function with double or VectorC values.
template <class FunctionT>
auto Integrate(const FunctionT& fnIntegrand, double dEnd, int nPanels)
{
    const double dWidth = dEnd / nPanels;
    const auto& aoRule = GetQuadratureRule();
    decltype(fnIntegrand(0.0)) oSum{};
    for (int nPanel = 0; nPanel < nPanels; ++nPanel)
        for (const QuadratureNodeC& oNode : aoRule)
            oSum = oSum + fnIntegrand((nPanel + oNode.dPlace) * dWidth) * oNode.dWeight;
    return oSum * dWidth;
}

/// The length of a graph y(x) from x = 0 to the run, given its slope.
template <class FunctionT>
double GetGraphLength(const FunctionT& fnSlope, double dRun)
{
    constexpr double SLOPE_PER_PANEL = 0.2;
    const auto fnStretch = [&](double dX) {
        const double dSlope = fnSlope(dX);
        return std::sqrt(1.0 + dSlope * dSlope);
    };
    return Integrate(fnStretch, dRun, CountPieces(fnSlope(dRun) - fnSlope(0.0), SLOPE_PER_PANEL));
}

/// The run at which the graph has that length, given its slope and its length at any run.
template <class SlopeT, class LengthT>
double GetGraphRun(const SlopeT& fnSlope, const LengthT& fnLengthTo, double dLength)
{
    constexpr int MOST_STEPS = 50;
    double dRun = dLength / std::hypot(1.0, fnSlope(0.0));
    for (int nStep = 0; nStep < MOST_STEPS; ++nStep) {
        const double dStep = (fnLengthTo(dRun) - dLength) / std::hypot(1.0, fnSlope(dRun));
        dRun -= dStep;
        if (!(std::abs(dStep) > 1e-10 * std::abs(dRun)))
            break;
    }
    return dRun;
}

template <class FunctionT>
double GetGraphRun(const FunctionT& fnSlope, double dLength)
{
    return GetGraphRun(
        fnSlope, [&](double dRun) { return GetGraphLength(fnSlope, dRun); }, dLength);
}

} // namespace GMP
