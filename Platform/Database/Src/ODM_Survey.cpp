/*
 * Finds survey records of a job through the ids that link them and hands them out as references.
 * The queries sort by id, so taking the first or the last row has a fixed result.
 */
#include "ODM_Survey.hpp"

#include "ODM_JobFile.hpp"

namespace ODM {

SelectionC<MeasurementRefC> SelectMeasurements(const PointRefC& oPoint)
{
    return SelectOf<MeasurementRefC>(oPoint, "SELECT id FROM measurements WHERE point_id = ? ORDER BY id");
}

// `IS` instead of `=` lets a null calibration, bound as NULL, match the measurements that have
// none; with `=` it would match no row.
SelectionC<MeasurementRefC> SelectMeasurements(const SetupRefC& oSetup, const CalibrationRefC& oCalibration)
{
    // The plus keeps the planner off the calibration's index, which nearly all rows share.
    return SelectOf<MeasurementRefC>(
        oSetup, "SELECT id FROM measurements WHERE setup_id = ? AND +calibration_id IS ? ORDER BY id", oCalibration);
}

GnssObservationRefC FindGnssObservation(const PointRefC& oPoint)
{
    return SelectOf<GnssObservationRefC>(oPoint, "SELECT id FROM gnss_observations WHERE point_id = ? ORDER BY id")
        .GetFirst();
}

ReferenceStationRefC FindReferenceStation(const GnssObservationRefC& oObservation)
{
    // A null observation is not read, and one without RTK data has no station id to look up.
    const auto oRtk = oObservation ? oObservation.Get().oData.oRtk : std::nullopt;
    return oRtk ? oObservation.GetDatabase().Find<ReferenceStationRefC>(oRtk->ulReferenceStationId)
                : ReferenceStationRefC();
}

SetupResultRefC FindSetupResult(const ApplicationRefC& oApplication)
{
    // Of several results the highest id wins: with ids 4 and 9, the one with 9.
    return SelectOf<SetupResultRefC>(oApplication, "SELECT id FROM setup_results WHERE application_id = ? ORDER BY id")
        .GetLast();
}

SelectionC<ApplicationRefC> SelectSetupApplications(const DbDatabaseC& oJob)
{
    return oJob.GetFile()->Select<ApplicationRefC>(
        "SELECT id FROM applications WHERE number BETWEEN ? AND ? ORDER BY id", DbApplicationC::AT_SetupFirst,
        DbApplicationC::AT_SetupLast);
}

} // namespace ODM
