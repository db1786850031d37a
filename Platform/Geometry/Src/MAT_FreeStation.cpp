#include "MAT_FreeStation.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace MAT {
namespace {

using Vector3T = std::array<double, 3>;
using Matrix3T = std::array<Vector3T, 3>;

constexpr int MAX_ITERATIONS = 20;
constexpr double CONVERGED_M = 1e-9;
constexpr double OUTLIER_FACTOR = 3.0;
/// Closer than this a point gives no direction.
constexpr double SHORTEST_M = 1e-3;

double Wrap(double dAngle)
{
    const double dTurn = 2.0 * std::numbers::pi;
    dAngle = std::fmod(dAngle, dTurn);
    return dAngle < 0.0 ? dAngle + dTurn : dAngle;
}

/// Between -π and π.
double Difference(double dAngle)
{
    const double dWrapped = Wrap(dAngle);
    return dWrapped > std::numbers::pi ? dWrapped - 2.0 * std::numbers::pi : dWrapped;
}

double Determinant(const Matrix3T& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool Invert(const Matrix3T& m, Matrix3T& mInverse)
{
    const double dDeterminant = Determinant(m);
    const double dScale = std::abs(m[0][0] * m[1][1] * m[2][2]);
    if (!std::isfinite(dDeterminant) || std::abs(dDeterminant) <= 1e-12 * dScale || dDeterminant == 0.0)
        return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            mInverse[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / dDeterminant;
        }
    return true;
}

/// A first station: the rotation that best turns the measured shape onto the known one, about their centroids.
void Approximate(std::span<const FreeStationObservationC> aObservations, Vector3T& x)
{
    double dKnownE = 0, dKnownN = 0, dLocalE = 0, dLocalN = 0;
    const auto n = static_cast<double>(aObservations.size());
    for (const FreeStationObservationC& o : aObservations) {
        const double d = std::abs(o.dSlopeDistance * std::sin(o.dV));
        dKnownE += o.dEast / n;
        dKnownN += o.dNorth / n;
        dLocalE += d * std::sin(o.dHz) / n;
        dLocalN += d * std::cos(o.dHz) / n;
    }
    double dCross = 0, dDot = 0;
    for (const FreeStationObservationC& o : aObservations) {
        const double d = std::abs(o.dSlopeDistance * std::sin(o.dV));
        const double dE = o.dEast - dKnownE, dN = o.dNorth - dKnownN;
        const double dLE = d * std::sin(o.dHz) - dLocalE, dLN = d * std::cos(o.dHz) - dLocalN;
        // Bearings turn clockwise: a rotation by w takes (e, n) to (e cos w + n sin w, -e sin w + n cos w).
        dDot += dE * dLE + dN * dLN;
        dCross += dE * dLN - dN * dLE;
    }
    const double dRotation = std::atan2(dCross, dDot);
    x[2] = Wrap(dRotation);
    const double dRotE = dLocalE * std::cos(dRotation) + dLocalN * std::sin(dRotation);
    const double dRotN = -dLocalE * std::sin(dRotation) + dLocalN * std::cos(dRotation);
    x[0] = dKnownE - dRotE;
    x[1] = dKnownN - dRotN;
}

bool IsComplete(std::span<const FreeStationObservationC> aObservations, double dPointAccuracy)
{
    if (aObservations.size() < 3 || !std::isfinite(dPointAccuracy) || dPointAccuracy <= 0.0)
        return false;
    for (const FreeStationObservationC& o : aObservations)
        if (!std::isfinite(o.dEast) || !std::isfinite(o.dNorth) || !std::isfinite(o.dHz) || !std::isfinite(o.dV) ||
            !std::isfinite(o.dSlopeDistance))
            return false;
    return true;
}

/// The normal equations at a station x, of a direction and a distance to each point; false where a point lies on
/// the station.
bool FormNormals(std::span<const FreeStationObservationC> aObservations, const Vector3T& x, double dWeightDistance,
                 Matrix3T& mNormal, Vector3T& vRight)
{
    mNormal = {};
    vRight = {};
    for (const FreeStationObservationC& o : aObservations) {
        const double dE = o.dEast - x[0], dN = o.dNorth - x[1];
        const double d = std::hypot(dE, dN);
        if (d < SHORTEST_M)
            return false;
        const double dMeasured = std::abs(o.dSlopeDistance * std::sin(o.dV));
        // A direction's accuracy is that of the point across the line of sight.
        const double dWeightDirection = d * d * dWeightDistance;
        const Vector3T aDirection{-dN / (d * d), dE / (d * d), -1.0};
        const double dDirectionMisclosure = Difference(o.dHz - (std::atan2(dE, dN) - x[2]));
        const Vector3T aDistance{-dE / d, -dN / d, 0.0};
        const double dDistanceMisclosure = dMeasured - d;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                mNormal[i][j] +=
                    dWeightDirection * aDirection[i] * aDirection[j] + dWeightDistance * aDistance[i] * aDistance[j];
            vRight[i] += dWeightDirection * aDirection[i] * dDirectionMisclosure +
                         dWeightDistance * aDistance[i] * dDistanceMisclosure;
        }
    }
    return true;
}

/// Gauss-Newton from the first station x: east, north and orientation, and the inverse of the last normal matrix.
FreeStationStatusT Adjust(std::span<const FreeStationObservationC> aObservations, double dWeightDistance, Vector3T& x,
                          Matrix3T& mInverse)
{
    for (int nIteration = 0; nIteration < MAX_ITERATIONS; ++nIteration) {
        Matrix3T mNormal{};
        Vector3T vRight{};
        if (!FormNormals(aObservations, x, dWeightDistance, mNormal, vRight) || !Invert(mNormal, mInverse))
            return FS_Singular;
        Vector3T dx{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                dx[i] += mInverse[i][j] * vRight[j];
        for (int i = 0; i < 3; ++i)
            x[i] += dx[i];
        if (std::hypot(dx[0], dx[1]) < CONVERGED_M)
            return FS_Ok;
    }
    return FS_NotConverged;
}

/// Each point's residuals at the station x; the weighted sum of the squares of all residuals.
double AddResiduals(std::span<const FreeStationObservationC> aObservations, const Vector3T& x, double dWeightDistance,
                    FreeStationResultC& oResult)
{
    double dSum = 0.0;
    for (const FreeStationObservationC& o : aObservations) {
        const double dE = o.dEast - x[0], dN = o.dNorth - x[1];
        const double d = std::hypot(dE, dN);
        const double dMeasured = std::abs(o.dSlopeDistance * std::sin(o.dV));
        const double dBearing = o.dHz + x[2];
        FreeStationResidualC oResidual;
        oResidual.dEast = x[0] + dMeasured * std::sin(dBearing) - o.dEast;
        oResidual.dNorth = x[1] + dMeasured * std::cos(dBearing) - o.dNorth;
        oResidual.dDistance = dMeasured - d;
        const double dDirectionResidual = Difference(o.dHz - (std::atan2(dE, dN) - x[2]));
        dSum += dWeightDistance * (oResidual.dDistance * oResidual.dDistance) +
                d * d * dWeightDistance * dDirectionResidual * dDirectionResidual;
        oResult.aResiduals.push_back(oResidual);
    }
    return dSum;
}

/// Data snooping: the distance whose normalised residual is largest is flagged if it passes three. An outlier
/// spreads into the others' residuals, so they are judged again once it is gone. It is tested against the promised
/// accuracy: an outlier also inflates sigma0, and would hide behind it.
void FlagDistanceOutlier(std::span<const FreeStationObservationC> aObservations, const Vector3T& x,
                         const Matrix3T& mInverse, double dWeightDistance, FreeStationResultC& oResult)
{
    double dLargest = OUTLIER_FACTOR;
    std::optional<std::size_t> nOutlier;
    for (std::size_t n = 0; n < aObservations.size(); ++n) {
        const FreeStationObservationC& o = aObservations[n];
        const double dE = o.dEast - x[0], dN = o.dNorth - x[1];
        const double d = std::hypot(dE, dN);
        const Vector3T a{-dE / d, -dN / d, 0.0};
        double dQ = 0.0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                dQ += a[i] * mInverse[i][j] * a[j];
        const double dResidualVariance = 1.0 / dWeightDistance - dQ;
        if (dResidualVariance <= 1e-6 / dWeightDistance)
            continue; // A distance that nothing else checks cannot be tested.
        const double dNormalised = std::abs(oResult.aResiduals[n].dDistance) / std::sqrt(dResidualVariance);
        if (dNormalised > dLargest) {
            dLargest = dNormalised;
            nOutlier = n;
        }
    }
    if (nOutlier)
        oResult.aResiduals[*nOutlier].bDistanceOutlier = true;
}

} // namespace

FreeStationResultC ComputeFreeStation(std::span<const FreeStationObservationC> aObservations, double dPointAccuracy)
{
    FreeStationResultC oResult;
    if (!IsComplete(aObservations, dPointAccuracy))
        return oResult;
    // Unknowns: east, north and orientation. Observations: a direction and a distance to each point.
    Vector3T x{};
    Approximate(aObservations, x);
    const double dWeightDistance = 1.0 / (dPointAccuracy * dPointAccuracy);
    Matrix3T mInverse{};
    oResult.eStatus = Adjust(aObservations, dWeightDistance, x, mInverse);
    if (oResult.eStatus != FS_Ok)
        return oResult;
    x[2] = Wrap(x[2]);
    const double dSum = AddResiduals(aObservations, x, dWeightDistance, oResult);
    const int nRedundancy = 2 * static_cast<int>(aObservations.size()) - 3;
    oResult.dSigma0 = std::sqrt(dSum / nRedundancy);
    const double dVarianceFactor = std::max(1.0, oResult.dSigma0 * oResult.dSigma0);
    FlagDistanceOutlier(aObservations, x, mInverse, dWeightDistance, oResult);
    oResult.dEast = x[0];
    oResult.dNorth = x[1];
    oResult.dOrientation = x[2];
    oResult.dVarianceEast = mInverse[0][0] * dVarianceFactor;
    oResult.dVarianceNorth = mInverse[1][1] * dVarianceFactor;
    oResult.dVarianceOrientation = mInverse[2][2] * dVarianceFactor;
    return oResult;
}

} // namespace MAT
