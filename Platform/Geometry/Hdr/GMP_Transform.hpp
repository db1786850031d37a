#pragma once

#include "GMP_Vector3D.hpp"
#include "MAT_Matrix.hpp"

namespace GMP {

class Point3DC;

/// A rotation by three angles, a translation and three scale factors, in that order: p' = S·(M·p + t), S the
/// diagonal of the scale factors. The angles (X, Y, Z) stand for M = Rz(Z)·Ry(Y)·Rx(X), Rx acting first, with the
/// frame rotations
///     Rx(a): (x, y, z) → (x, y·cos a + z·sin a, −y·sin a + z·cos a)
///     Ry(a): (x, y, z) → (x·cos a − z·sin a, y, x·sin a + z·cos a)
///     Rz(a): (x, y, z) → (x·cos a + y·sin a, −x·sin a + y·cos a, z)
/// so that a positive angle turns the axes, not the point, counter-clockwise about its axis. A new transformation is
/// the identity. The calls on points work on arrays of them; an output point keeps its input's job point id, and
/// one with an undefined coordinate comes out empty, the call then answering GMP_InvalidArgument.
class TransformC {
public:
    void SetRotation(double dX, double dY, double dZ);
    void GetRotation(double& dX, double& dY, double& dZ) const;
    double GetRotationX() const { return m_oAngles.dX; }
    double GetRotationY() const { return m_oAngles.dY; }
    double GetRotationZ() const { return m_oAngles.dZ; }
    void SetTranslation(double dX, double dY, double dZ) { m_oTranslation = {dX, dY, dZ}; }
    const Vector3DC& GetTranslation() const { return m_oTranslation; }
    void SetScale(double dX, double dY, double dZ) { m_oScale = {dX, dY, dZ}; }
    const Vector3DC& GetScale() const { return m_oScale; }

    /// M, 3 × 3, acting on column vectors.
    MAT::MatrixC GetRotationMatrix() const;
    Vector3DC Rotate(const Vector3DC& oVector) const;

    /// M·p.
    StatusE Rotate(int nCount, const Point3DC* aoIn, Point3DC* aoOut) const;
    /// S·(M·p + t).
    StatusE Transform(int nCount, const Point3DC* aoIn, Point3DC* aoOut) const;
    /// Mᵀ·(S⁻¹·p − t); refused (GMP_Misfit) while a scale factor is 0.
    StatusE TransformInverse(int nCount, const Point3DC* aoIn, Point3DC* aoOut) const;

private:
    template <class FunctionT>
    static StatusE Map(int nCount, const Point3DC* aoIn, Point3DC* aoOut, const FunctionT& fnMap);
    Vector3DC RotateBack(const Vector3DC& oVector) const;

    Vector3DC m_oAngles;
    double m_adMatrix[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    Vector3DC m_oTranslation;
    Vector3DC m_oScale{1.0, 1.0, 1.0};
};

} // namespace GMP
