#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace PLK {

/// The horizontal distances of the latest tracking measurements, and a polynomial in time fitted to them by least
/// squares, to bridge a moment without distances. Times are days, as measurements stamp them; inside they count in
/// milliseconds from the first sample after a reset, so that the fit stays well conditioned.
///
/// No question is answered before the ring is full. A fit with as many coefficients as samples, or more, is refused:
/// it would follow every sample exactly, noise included.
class PredictionC {
public:
    /// A new size drops the samples; the same size keeps them.
    void SetSize(int nSize);
    int GetSize() const { return static_cast<int>(m_adValues.size()); }
    void Reset();
    void AddValue(double dValue, double dTime);
    bool IsFull() const { return m_bFull; }

    /// Whole milliseconds between samples, over the ring.
    std::optional<int> GetMeanInterval() const;
    std::optional<double> GetLastTime() const;
    /// The value at the time, from a polynomial with so many coefficients (its degree plus one).
    std::optional<double> Predict(double dTime, int nCoefficients);

private:
    std::optional<std::vector<double>> Fit(int nCoefficients) const;

    std::vector<double> m_adValues;
    std::vector<double> m_adTimes;
    int m_nWrite = 0;
    bool m_bFull = false;
    double m_dReference = 0.0;
    /// The fit of the samples as they stand, lowest power first.
    std::optional<std::vector<double>> m_oCoefficients;
};

} // namespace PLK
