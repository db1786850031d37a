/*
 * Fits a plane to points by least squares and finds how far the worst of them lies from it. The
 * sums over the points become a 3×3 scatter matrix, which is turned in place until its diagonal
 * holds the eigenvalues, while the rotations' product holds the eigenvectors as columns. One index
 * therefore picks an eigenvalue and its vector together.
 */
#include "PlaneFloor.hpp"

#include <algorithm>
#include <cmath>

namespace BEN {
namespace {

using MatrixT = std::array<std::array<double, 3>, 3>;

/// Turns the symmetric matrix into a diagonal one by plane rotations, and gives the rotations' product.
MatrixT Diagonalise(MatrixT& aadA)
{
    MatrixT aadV{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int nSweep = 0; nSweep < 50; ++nSweep) {
        const double dOff = std::abs(aadA[0][1]) + std::abs(aadA[0][2]) + std::abs(aadA[1][2]);
        // Relative to the diagonal, so the points' scale does not matter; an all-zero matrix stops
        // here at once, with the identity as its vectors.
        if (dOff <= 1e-30 * (std::abs(aadA[0][0]) + std::abs(aadA[1][1]) + std::abs(aadA[2][2])))
            break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                // A zero here would be the divisor of dTheta.
                if (aadA[p][q] == 0.0)
                    continue;
                const double dTheta = (aadA[q][q] - aadA[p][p]) / (2.0 * aadA[p][q]);
                // The smaller root of t² + 2θt - 1 = 0 keeps the turn within 45°. With 2 and 2 on
                // the diagonal and 1 beside them, θ is 0 and t is 1, which leaves 1 and 3.
                const double dT = std::copysign(1.0, dTheta) / (std::abs(dTheta) + std::sqrt(dTheta * dTheta + 1.0));
                const double dC = 1.0 / std::sqrt(dT * dT + 1.0);
                const double dS = dT * dC;
                for (int k = 0; k < 3; ++k) {
                    const double dKP = aadA[k][p];
                    const double dKQ = aadA[k][q];
                    aadA[k][p] = dC * dKP - dS * dKQ;
                    aadA[k][q] = dS * dKP + dC * dKQ;
                }
                // Columns and rows must both turn, or the matrix loses its symmetry and its
                // eigenvalues.
                for (int k = 0; k < 3; ++k) {
                    const double dPK = aadA[p][k];
                    const double dQK = aadA[q][k];
                    aadA[p][k] = dC * dPK - dS * dQK;
                    aadA[q][k] = dS * dPK + dC * dQK;
                }
                for (int k = 0; k < 3; ++k) {
                    const double dKP = aadV[k][p];
                    const double dKQ = aadV[k][q];
                    aadV[k][p] = dC * dKP - dS * dKQ;
                    aadV[k][q] = dS * dKP + dC * dKQ;
                }
            }
    }
    return aadV;
}

} // namespace

FloorPlaneC FitPlaneAndMeasure(const std::vector<SpacePointT>& aadPoints)
{
    // Needs at least one point. Offsets from the first keep the squares small, so that the
    // subtraction of the means below loses fewer digits.
    const SpacePointT& adBase = aadPoints.front();
    double adSum[3] = {};
    double adSquares[6] = {};
    for (const SpacePointT& adPoint : aadPoints) {
        const double dX = adPoint[0] - adBase[0];
        const double dY = adPoint[1] - adBase[1];
        const double dZ = adPoint[2] - adBase[2];
        adSum[0] += dX;
        adSum[1] += dY;
        adSum[2] += dZ;
        adSquares[0] += dX * dX;
        adSquares[1] += dX * dY;
        adSquares[2] += dX * dZ;
        adSquares[3] += dY * dY;
        adSquares[4] += dY * dZ;
        adSquares[5] += dZ * dZ;
    }
    const double dCount = static_cast<double>(aadPoints.size());
    const double adMean[3] = {adSum[0] / dCount, adSum[1] / dCount, adSum[2] / dCount};
    MatrixT aadScatter;
    // Places of the six sums in the symmetric matrix: row 2, column 1 takes sum 4, of dY * dZ.
    const int aIndex[3][3] = {{0, 1, 2}, {1, 3, 4}, {2, 4, 5}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            aadScatter[i][j] = adSquares[aIndex[i][j]] - dCount * adMean[i] * adMean[j];
    const MatrixT aadVectors = Diagonalise(aadScatter);
    // The least eigenvalue is the sum of squared distances from the plane, so its vector is the
    // normal.
    int nLeast = 0;
    for (int i = 1; i < 3; ++i)
        if (aadScatter[i][i] < aadScatter[nLeast][nLeast])
            nLeast = i;
    FloorPlaneC oPlane{};
    for (int i = 0; i < 3; ++i) {
        oPlane.adCentre[i] = adBase[i] + adMean[i];
        oPlane.adNormal[i] = aadVectors[i][nLeast];
    }
    for (const SpacePointT& adPoint : aadPoints) {
        // The normal has unit length, so the dot product is the distance without a division.
        const double dDistance = (adPoint[0] - oPlane.adCentre[0]) * oPlane.adNormal[0] +
                                 (adPoint[1] - oPlane.adCentre[1]) * oPlane.adNormal[1] +
                                 (adPoint[2] - oPlane.adCentre[2]) * oPlane.adNormal[2];
        oPlane.dWorst = std::max(oPlane.dWorst, std::abs(dDistance));
    }
    return oPlane;
}

} // namespace BEN
