#pragma once

namespace REF {

/// Below 1e-10.
bool IsZero(double dValue);
/// Within 1e-10; never for an undefined value, not even two of them.
bool IsEqual(double dA, double dB);

} // namespace REF

#include "ODM_Application.hpp"

namespace QAF {
class MeasurementBaseC;
}

namespace REF {

class RefLineModelC;

/// Writes the settings record of the work in hand under the application record of a stored point: method, line and
/// job, shifts, and the geometry of a single straight or arc. False, after the message, on a database error, or for
/// a task that has no method.
bool CreateDbApplSettings(const ODM::ApplicationRefC& oApplication, RefLineModelC& oModel);
/// Makes the run's application record, numbered for measuring or staking, and its settings, with the first point
/// that the run stores; does nothing once the run has them. False, after the message, if either cannot be written.
bool CreateRunSettings(QAF::MeasurementBaseC& oMeasurement, RefLineModelC& oModel, int nApplication);
/// Says on the message line that the line is shifted, when a shift is applied and not 0.
void ShowShiftsInfo(const RefLineModelC& oModel);

} // namespace REF
