#pragma once

#include <initializer_list>
#include <vector>

namespace MAT {

/// A dense matrix of doubles, stored row by row. A vector is a matrix of one column. Arithmetic on matrices whose
/// shapes do not fit gives the empty matrix (no rows, no columns); nothing throws. Element access takes indices in
/// range, as a std::vector does.
class MatrixC {
public:
    MatrixC() = default;
    /// Every element the fill value.
    MatrixC(int nRows, int nColumns, double dFill = 0.0);
    /// A column vector of the values.
    static MatrixC Column(std::initializer_list<double> adValues);
    static MatrixC Identity(int nSize);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }
    bool IsEmpty() const { return m_adValues.empty(); }
    bool IsSquare() const { return m_nRows == m_nColumns; }
    /// All elements become 0.
    void Resize(int nRows, int nColumns);

    double& operator()(int nRow, int nColumn) { return m_adValues[Index(nRow, nColumn)]; }
    double operator()(int nRow, int nColumn) const { return m_adValues[Index(nRow, nColumn)]; }

    MatrixC operator*(const MatrixC& oOther) const;
    MatrixC operator+(const MatrixC& oOther) const;
    MatrixC operator-(const MatrixC& oOther) const;
    MatrixC operator*(double dFactor) const;
    MatrixC Transpose() const;
    /// The root of the sum of the squares: a vector's Euclidean length.
    double GetNorm() const;
    /// Divides by the norm; false, and unchanged, if the norm is 0 or not finite.
    bool Normalise();

    /// Eigenvalues and eigenvectors of a symmetric matrix: the values ascending as a column, the vectors of unit
    /// length as the columns of a matrix, in the same order. Each vector is signed so that its component of largest
    /// magnitude (the first of those within 1e-9 of it) is positive, so the result does not depend on the solver.
    /// Refused, with both outputs empty, for a matrix that is empty, not square, not finite or not symmetric (to 1e-12
    /// of its largest element). Eigenvalues are exact to about 1e-15 of the largest; vectors of nearly equal values are
    /// any orthonormal basis of their space.
    bool CalcEigenvalueSym(MatrixC& oVectors, MatrixC& oValues) const;

private:
    std::size_t Index(int nRow, int nColumn) const
    {
        return static_cast<std::size_t>(nRow) * static_cast<std::size_t>(m_nColumns) +
               static_cast<std::size_t>(nColumn);
    }
    bool HasShapeOf(const MatrixC& oOther) const;

    int m_nRows = 0;
    int m_nColumns = 0;
    std::vector<double> m_adValues;
};

} // namespace MAT
