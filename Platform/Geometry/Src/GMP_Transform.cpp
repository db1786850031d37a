/*
 * Turns, moves and scales points, and takes them back again. SetRotation works out the matrix that
 * the other methods use and keeps the angles beside it, so GetRotation returns them exactly as
 * given. The methods for arrays pass their formula to Map, which checks the arguments, carries the
 * job point ids over and reports points without a defined result.
 */
#include "GMP_Transform.hpp"

#include "GMP_Geometry.hpp"

#include <cmath>

namespace GMP {

// Angles are in radians. A positive angle turns a vector clockwise seen from the tip of its axis:
// with Z at a quarter turn, (1,0,0) becomes (0,-1,0).
void TransformC::SetRotation(double dX, double dY, double dZ)
{
    m_oAngles = {dX, dY, dZ};
    const double cx = std::cos(dX), sx = std::sin(dX);
    const double cy = std::cos(dY), sy = std::sin(dY);
    const double cz = std::cos(dZ), sz = std::sin(dZ);
    // Rz(Z)·Ry(Y)·Rx(X), multiplied out.
    const double adMatrix[3][3] = {
        {cz * cy, cz * sy * sx + sz * cx, -cz * sy * cx + sz * sx},
        {-sz * cy, -sz * sy * sx + cz * cx, sz * sy * cx + cz * sx},
        {sy, -cy * sx, cy * cx},
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m_adMatrix[i][j] = adMatrix[i][j];
}

void TransformC::GetRotation(double& dX, double& dY, double& dZ) const
{
    dX = m_oAngles.dX;
    dY = m_oAngles.dY;
    dZ = m_oAngles.dZ;
}

MAT::MatrixC TransformC::GetRotationMatrix() const
{
    MAT::MatrixC oMatrix(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            oMatrix(i, j) = m_adMatrix[i][j];
    return oMatrix;
}

Vector3DC TransformC::Rotate(const Vector3DC& oVector) const
{
    const auto Row = [&](int i) {
        return m_adMatrix[i][0] * oVector.dX + m_adMatrix[i][1] * oVector.dY + m_adMatrix[i][2] * oVector.dZ;
    };
    return {Row(0), Row(1), Row(2)};
}

// The inverse of a rotation matrix is its transpose, so columns take the place of rows.
Vector3DC TransformC::RotateBack(const Vector3DC& oVector) const
{
    const auto Column = [&](int j) {
        return m_adMatrix[0][j] * oVector.dX + m_adMatrix[1][j] * oVector.dY + m_adMatrix[2][j] * oVector.dZ;
    };
    return {Column(0), Column(1), Column(2)};
}

template <class FunctionT>
StatusE TransformC::Map(int nCount, const Point3DC* aoIn, Point3DC* aoOut, const FunctionT& fnMap)
{
    if (nCount < 0 || (nCount > 0 && (!aoIn || !aoOut)))
        return GMP_InvalidArgument;
    StatusE eStatus = GMP_OK;
    for (int i = 0; i < nCount; ++i) {
        const Point3DC& oIn = aoIn[i];
        // Result and id are taken before the output is emptied, so that aoOut may be the same
        // array as aoIn.
        const Vector3DC oResult = fnMap(Vector3DC{oIn.GetX(), oIn.GetY(), oIn.GetZ()});
        const std::int64_t lJobPointId = oIn.GetJobPointId();
        Point3DC& oOut = aoOut[i];
        oOut.SetEmpty();
        oOut.SetJobPointId(lJobPointId);
        // The point stays empty but keeps its id, and the remaining points are still worked out.
        if (!oResult.IsDefined()) {
            eStatus = GMP_InvalidArgument;
            continue;
        }
        oOut.Set(oResult.dX, oResult.dY, oResult.dZ);
    }
    return eStatus;
}

StatusE TransformC::Rotate(int nCount, const Point3DC* aoIn, Point3DC* aoOut) const
{
    return Map(nCount, aoIn, aoOut, [this](const Vector3DC& oPoint) { return Rotate(oPoint); });
}

// The translation is added before scaling and so is scaled too. With Z at a quarter turn,
// translation (10,0,0) and scale 2, (1,0,0) goes through (0,-1,0) and (10,-1,0) to (20,-2,0).
StatusE TransformC::Transform(int nCount, const Point3DC* aoIn, Point3DC* aoOut) const
{
    return Map(nCount, aoIn, aoOut, [this](const Vector3DC& oPoint) {
        const Vector3DC oMoved = Rotate(oPoint) + m_oTranslation;
        return Vector3DC{oMoved.dX * m_oScale.dX, oMoved.dY * m_oScale.dY, oMoved.dZ * m_oScale.dZ};
    });
}

StatusE TransformC::TransformInverse(int nCount, const Point3DC* aoIn, Point3DC* aoOut) const
{
    // A zero scale flattens an axis and cannot be undone; the output is left untouched.
    if (m_oScale.dX == 0.0 || m_oScale.dY == 0.0 || m_oScale.dZ == 0.0)
        return GMP_Misfit;
    return Map(nCount, aoIn, aoOut, [this](const Vector3DC& oPoint) {
        const Vector3DC oUnscaled{oPoint.dX / m_oScale.dX, oPoint.dY / m_oScale.dY, oPoint.dZ / m_oScale.dZ};
        return RotateBack(oUnscaled - m_oTranslation);
    });
}

} // namespace GMP
