#pragma once

namespace REF {

/// Below 1e-10.
bool IsZero(double dValue);
/// Within 1e-10; never for an undefined value, not even two of them.
bool IsEqual(double dA, double dB);

} // namespace REF
