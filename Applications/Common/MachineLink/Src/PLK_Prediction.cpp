/*
 * Predicts a value at a given time from the latest samples, by a least-squares polynomial. Samples
 * go into a ring of fixed size, and nothing is answered until the ring has filled once. Times come
 * in as days and are kept as milliseconds since the first sample after a reset, which keeps the
 * numbers of the fit small. The fitted coefficients are kept between predictions until a new
 * sample or another number of coefficients makes them stale.
 */
#include "PLK_Prediction.hpp"

#include <cmath>

namespace PLK {
namespace {

constexpr double MS_PER_DAY = 86400000.0;

} // namespace

// The present size changes nothing and keeps the samples; another size drops them all.
void PredictionC::SetSize(int nSize)
{
    if (nSize == GetSize() || nSize < 0)
        return;
    m_adValues.assign(static_cast<std::size_t>(nSize), 0.0);
    m_adTimes.assign(static_cast<std::size_t>(nSize), 0.0);
    Reset();
}

void PredictionC::Reset()
{
    m_nWrite = 0;
    m_bFull = false;
    m_oCoefficients.reset();
}

void PredictionC::AddValue(double dValue, double dTime)
{
    if (m_adValues.empty() || !std::isfinite(dValue) || !std::isfinite(dTime))
        return;
    // Set by the first sample only. When the ring wraps to 0 later, the stored times still count
    // from this reference.
    if (m_nWrite == 0 && !m_bFull)
        m_dReference = dTime;
    m_adValues[m_nWrite] = dValue;
    // To the nearest millisecond: a stamp in days cannot hold a whole one exactly.
    m_adTimes[m_nWrite] = std::round((dTime - m_dReference) * MS_PER_DAY);
    m_oCoefficients.reset();
    if (++m_nWrite == GetSize()) {
        m_nWrite = 0;
        m_bFull = true;
    }
}

std::optional<int> PredictionC::GetMeanInterval() const
{
    const int nSize = GetSize();
    if (!m_bFull || nSize < 2)
        return std::nullopt;
    double dSum = 0.0;
    // In a full ring m_nWrite is the oldest sample: with size 4 and m_nWrite 1 the order is 1, 2,
    // 3, 0.
    for (int nStep = 0; nStep < nSize - 1; ++nStep)
        dSum += m_adTimes[(m_nWrite + nStep + 1) % nSize] - m_adTimes[(m_nWrite + nStep) % nSize];
    // Whole milliseconds, cut off: times 0, 100 and 205 give 205 / 2 = 102.
    return static_cast<int>(dSum) / (nSize - 1);
}

std::optional<double> PredictionC::GetLastTime() const
{
    if (!m_bFull)
        return std::nullopt;
    return m_adTimes[(m_nWrite + GetSize() - 1) % GetSize()] / MS_PER_DAY + m_dReference;
}

std::optional<double> PredictionC::Predict(double dTime, int nCoefficients)
{
    if (!m_bFull || !std::isfinite(dTime))
        return std::nullopt;
    if (m_oCoefficients && std::ssize(*m_oCoefficients) != nCoefficients)
        m_oCoefficients.reset();
    if (!m_oCoefficients)
        m_oCoefficients = Fit(nCoefficients);
    if (!m_oCoefficients)
        return std::nullopt;
    // The same unit and origin as the stored times. Coefficients 2 and 0.01 at 500 ms give 2 + 5 =
    // 7.
    const double dX = (dTime - m_dReference) * MS_PER_DAY;
    double dValue = 0.0;
    for (int nPower = 0; nPower < nCoefficients; ++nPower)
        dValue += (*m_oCoefficients)[nPower] * std::pow(dX, nPower);
    return dValue;
}

std::optional<std::vector<double>> PredictionC::Fit(int nCoefficients) const
{
    const int nRows = GetSize();
    const int nColumns = nCoefficients;
    // There must be more samples than coefficients.
    if (nColumns < 1 || nColumns >= nRows)
        return std::nullopt;
    // Householder QR of the design matrix, applied to the values as it goes; then back substitution.
    std::vector<std::vector<double>> a(nRows, std::vector<double>(nColumns));
    std::vector<double> b = m_adValues;
    for (int nRow = 0; nRow < nRows; ++nRow)
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            a[nRow][nColumn] = std::pow(m_adTimes[nRow], nColumn);
    std::vector<double> adColumnNorms(nColumns, 0.0);
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        for (int nRow = 0; nRow < nRows; ++nRow)
            adColumnNorms[nColumn] = std::hypot(adColumnNorms[nColumn], a[nRow][nColumn]);
    std::vector<double> adDiagonal(nColumns);
    for (int k = 0; k < nColumns; ++k) {
        double dNorm = 0.0;
        for (int i = k; i < nRows; ++i)
            dNorm = std::hypot(dNorm, a[i][k]);
        if (dNorm == 0.0)
            return std::nullopt;
        // With the sign of the pivot, the scaled pivot is not negative, so adding 1 below cancels
        // nothing and the divisor is at least 1.
        if (a[k][k] < 0)
            dNorm = -dNorm;
        for (int i = k; i < nRows; ++i)
            a[i][k] /= dNorm;
        a[k][k] += 1.0;
        for (int j = k + 1; j < nColumns; ++j) {
            double s = 0.0;
            for (int i = k; i < nRows; ++i)
                s += a[i][k] * a[i][j];
            s = -s / a[k][k];
            for (int i = k; i < nRows; ++i)
                a[i][j] += s * a[i][k];
        }
        double s = 0.0;
        for (int i = k; i < nRows; ++i)
            s += a[i][k] * b[i];
        s = -s / a[k][k];
        for (int i = k; i < nRows; ++i)
            b[i] += s * a[i][k];
        // Kept apart because the reflector now occupies the diagonal of a; the factor's other
        // entries stand above it.
        adDiagonal[k] = -dNorm;
    }
    // A column that the earlier ones already span leaves a diagonal of rounding noise: the times do not tell it.
    for (int k = 0; k < nColumns; ++k)
        if (!(std::abs(adDiagonal[k]) > 1e-9 * adColumnNorms[k]))
            return std::nullopt;
    std::vector<double> x(b.begin(), b.begin() + nColumns);
    // From the last coefficient back, each one solved is taken out of the rows above.
    for (int k = nColumns - 1; k >= 0; --k) {
        x[k] /= adDiagonal[k];
        for (int i = 0; i < k; ++i)
            x[i] -= x[k] * a[i][k];
    }
    for (const double dValue : x)
        if (!std::isfinite(dValue))
            return std::nullopt;
    return x;
}

} // namespace PLK
