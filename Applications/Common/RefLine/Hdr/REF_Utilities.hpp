#pragma once

namespace REF {

/// Below 1e-10.
bool IsZero(double dValue);
/// Within 1e-10; never for an undefined value, not even two of them.
bool IsEqual(double dA, double dB);

} // namespace REF

#include "ODM_Application.hpp"

namespace REF {

class RefLineModelC;

/// Writes the settings record of the work in hand under the application record of a stored point: method, line and
/// job, shifts, and the geometry of a single straight or arc. False, after the message, on a database error, or for
/// a task that has no method.
bool CreateDbApplSettings(const ODM::ApplicationRefC& oApplication, RefLineModelC& oModel);
/// Says on the message line that the line is shifted, when a shift is applied and not 0.
void ShowShiftsInfo(const RefLineModelC& oModel);

} // namespace REF
