/*
 * Dense matrix arithmetic on one flat array of values, and the eigen decomposition of symmetric
 * matrices through Eigen. Products and sums whose shapes do not fit come back as an empty matrix,
 * and an empty operand makes the next product or sum empty too, so a caller can check once at the
 * end of a chain. Normalising and the decomposition report failure by their return value instead.
 */
#include "MAT_Matrix.hpp"

#include "UTL_Undefined.hpp"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>

namespace MAT {
namespace {

constexpr double SYMMETRY_TOLERANCE = 1e-12;
/// Components of a unit vector closer than this count as equal in size when the sign is chosen.
constexpr double SIGN_TOLERANCE = 1e-9;

} // namespace

MatrixC::MatrixC(int nRows, int nColumns, double dFill)
{
    if (nRows <= 0 || nColumns <= 0)
        return;
    m_nRows = nRows;
    m_nColumns = nColumns;
    // Both factors are widened before the multiplication, so the element count is not computed in
    // int.
    m_adValues.assign(static_cast<std::size_t>(nRows) * static_cast<std::size_t>(nColumns), dFill);
}

MatrixC MatrixC::Column(std::initializer_list<double> adValues)
{
    MatrixC oColumn(static_cast<int>(adValues.size()), 1);
    std::ranges::copy(adValues, oColumn.m_adValues.begin());
    return oColumn;
}

MatrixC MatrixC::Identity(int nSize)
{
    MatrixC oIdentity(nSize, nSize);
    for (int i = 0; i < nSize; ++i)
        oIdentity(i, i) = 1.0;
    return oIdentity;
}

void MatrixC::Resize(int nRows, int nColumns)
{
    *this = MatrixC(nRows, nColumns);
}

bool MatrixC::HasShapeOf(const MatrixC& oOther) const
{
    // Two empty matrices do not count as having the same shape, so adding them takes the refusal
    // path.
    return !IsEmpty() && m_nRows == oOther.m_nRows && m_nColumns == oOther.m_nColumns;
}

MatrixC MatrixC::operator*(const MatrixC& oOther) const
{
    if (IsEmpty() || m_nColumns != oOther.m_nRows)
        return {};
    MatrixC oProduct(m_nRows, oOther.m_nColumns);
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < oOther.m_nColumns; ++j) {
            double dSum = 0.0;
            for (int k = 0; k < m_nColumns; ++k)
                dSum += (*this)(i, k) * oOther(k, j);
            oProduct(i, j) = dSum;
        }
    return oProduct;
}

MatrixC MatrixC::operator+(const MatrixC& oOther) const
{
    if (!HasShapeOf(oOther))
        return {};
    MatrixC oSum = *this;
    std::ranges::transform(oSum.m_adValues, oOther.m_adValues, oSum.m_adValues.begin(), std::plus<>());
    return oSum;
}

MatrixC MatrixC::operator-(const MatrixC& oOther) const
{
    if (!HasShapeOf(oOther))
        return {};
    MatrixC oDifference = *this;
    std::ranges::transform(oDifference.m_adValues, oOther.m_adValues, oDifference.m_adValues.begin(), std::minus<>());
    return oDifference;
}

MatrixC MatrixC::operator*(double dFactor) const
{
    MatrixC oProduct = *this;
    for (double& dValue : oProduct.m_adValues)
        dValue *= dFactor;
    return oProduct;
}

MatrixC MatrixC::Transpose() const
{
    MatrixC oTransposed(m_nColumns, m_nRows);
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < m_nColumns; ++j)
            oTransposed(j, i) = (*this)(i, j);
    return oTransposed;
}

double MatrixC::GetNorm() const
{
    double dSum = 0.0;
    for (double dValue : m_adValues)
        dSum += dValue * dValue;
    return std::sqrt(dSum);
}

bool MatrixC::Normalise()
{
    const double dNorm = GetNorm();
    // Zero, NaN and infinite norms are refused before anything is written, so the matrix keeps its
    // values on failure.
    if (!(dNorm > 0.0) || !IsFinite(dNorm))
        return false;
    *this = *this * (1.0 / dNorm);
    return true;
}

bool MatrixC::CalcEigenvalueSym(MatrixC& oVectors, MatrixC& oValues) const
{
    // The outputs are cleared before the input is read, so neither may be this matrix itself; in
    // return, every failure leaves both empty.
    oVectors = {};
    oValues = {};
    if (IsEmpty() || !IsSquare() || !std::ranges::all_of(m_adValues, IsFinite))
        return false;
    const int nSize = m_nRows;
    double dLargest = 0.0;
    for (double dValue : m_adValues)
        dLargest = std::max(dLargest, std::abs(dValue));
    Eigen::MatrixXd oMatrix(nSize, nSize);
    for (int i = 0; i < nSize; ++i)
        for (int j = 0; j < nSize; ++j) {
            // The tolerance scales with the largest element: if that is 1000, mirrored values may
            // differ by 1e-9. The solver reads one triangle only, so a real asymmetry would
            // otherwise go unnoticed.
            if (std::abs((*this)(i, j) - (*this)(j, i)) > SYMMETRY_TOLERANCE * dLargest)
                return false;
            oMatrix(i, j) = (*this)(i, j);
        }

    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> oSolver(oMatrix);
    if (oSolver.info() != Eigen::Success)
        return false;
    oVectors.Resize(nSize, nSize);
    oValues.Resize(nSize, 1);
    for (int j = 0; j < nSize; ++j) {
        // Eigen sorts the eigenvalues in ascending order; column j of the vectors belongs to value
        // j.
        oValues(j, 0) = oSolver.eigenvalues()(j);
        int nLargest = 0;
        for (int i = 1; i < nSize; ++i)
            if (std::abs(oSolver.eigenvectors()(i, j)) > std::abs(oSolver.eigenvectors()(nLargest, j)) + SIGN_TOLERANCE)
                nLargest = i;
        // An eigenvector is determined only up to its sign, so its largest component is made
        // positive. Among nearly equal ones the first decides: (-0.7071, 0.7071) becomes (0.7071,
        // -0.7071), whatever the rounding.
        const double dSign = oSolver.eigenvectors()(nLargest, j) < 0.0 ? -1.0 : 1.0;
        for (int i = 0; i < nSize; ++i)
            oVectors(i, j) = dSign * oSolver.eigenvectors()(i, j);
    }
    return true;
}

} // namespace MAT
