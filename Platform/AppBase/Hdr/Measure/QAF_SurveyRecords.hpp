#pragma once

#include "ODM_Survey.hpp"

/// Points with the records of how they were measured. These throw `ODM::DbErrorC`: call them inside `WriteToJob`.
namespace QAF {

/// Adds a set-up of the total station, and its station as a reference point unless the job has that point.
ODM::SetupRefC AddSetup(const ODM::DbDatabaseC& oJob, const SDI::SetupDataC& oSetup,
                        const ODM::PointRefC& oBacksight = {});

/// Adds the point with its measurement, and whichever of instrument, calibration, correction and set-up the job lacks.
ODM::PointRefC AddMeasuredPoint(const ODM::DbDatabaseC& oJob, const ODM::DbPointC& oPoint,
                                const SDI::SetupDataC& oSetup, const SDI::TPSMeasDataC& oMeas);

/// Adds the point with its observation, and the receiver and its base station if the job lacks them.
ODM::PointRefC AddMeasuredPoint(const ODM::DbDatabaseC& oJob, const ODM::DbPointC& oPoint,
                                const SDI::GnssObservationC& oObservation);

} // namespace QAF
