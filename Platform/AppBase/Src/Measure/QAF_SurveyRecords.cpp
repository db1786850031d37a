/*
 * Writes measured points to a job along with the records they refer to, such as setup, instrument,
 * calibration or base station. Both AddMeasuredPoint overloads find or add those records first,
 * then add the point, and last the measurement or observation that links them. Matching records
 * are used again, so a series of points from one setup does not repeat it.
 */
#include "Measure/QAF_SurveyRecords.hpp"

#include "SDI_Receiver.hpp"
#include "TPI_Sensor.hpp"

namespace QAF {

namespace {

bool IsLive(const ODM::PointRefC& oPoint)
{
    return oPoint && oPoint.IsInDB() && !oPoint.IsDeleted();
}

/// The record of that name at that very place, or else a new reference point.
ODM::PointRefC FindOrAddStation(const ODM::DbDatabaseC& oJob, const StringC& strName, const SDI::PositionC& oPosition)
{
    ODM::PointFilterC oFilter;
    oFilter.strName = strName;
    oFilter.nExcludedFlags = ODM::PF_Deleted;
    // The name alone does not decide: if a point of that name lies elsewhere, it is left as it is
    // and a second one is added. The given position may match either the stored or the grid form.
    for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oJob, oFilter, ODM::PO_Name))
        if (oPoint.GetPosition() == oPosition || oPoint.GetGridPosition() == oPosition)
            return oPoint;

    ODM::DbPointC oPoint;
    oPoint.strName = strName;
    oPoint.oPosition = oPosition;
    oPoint.eClass = ODM::PC_Reference;
    oPoint.eSource = ODM::PS_SetupFirst;
    return oJob.Add(oPoint);
}

ODM::InstrumentRefC FindOrAddTotalStation(const ODM::DbDatabaseC& oJob)
{
    return oJob.FindOrAdd(ODM::DbInstrumentC{TPI::Sensor()->GetInstrumentInfo()});
}

// Only the last setup is compared, so the sequence A, B, A writes three records. A last setup
// whose station has been deleted is not used again either, as new measurements would then refer to
// a deleted point.
ODM::SetupRefC FindOrAddSetup(const ODM::DbDatabaseC& oJob, const SDI::SetupDataC& oSetup)
{
    if (const ODM::SetupRefC oLast = oJob.SelectAll<ODM::SetupRefC>().GetLast()) {
        const ODM::DbSetupC oStored = oLast.Get();
        if (oStored.oData == oSetup && IsLive(oStored.oStation))
            return oLast;
    }
    return AddSetup(oJob, oSetup);
}

/// 0 while the receiver has no base station.
ODM::UniqueIdT FindOrAddBaseStation(const ODM::DbDatabaseC& oJob)
{
    const SDI::ReceiverI& oReceiver = *SDI::Receiver();
    const std::optional<SDI::ReferenceStationC> oBase = oReceiver.GetReferenceStation(oReceiver.GetReferenceId());
    if (!oBase)
        return 0;
    const ODM::PointRefC oPoint = FindOrAddStation(oJob, oBase->strPointId, oBase->oPosition);
    return oJob.FindOrAdd(ODM::DbReferenceStationC{oPoint, oBase->dAntennaHeight}).GetUniqueId();
}

} // namespace

ODM::SetupRefC AddSetup(const ODM::DbDatabaseC& oJob, const SDI::SetupDataC& oSetup, const ODM::PointRefC& oBacksight)
{
    return oJob.Add(ODM::DbSetupC{.oInstrument = FindOrAddTotalStation(oJob),
                                  .oStation = FindOrAddStation(oJob, oSetup.strStationId, oSetup.oStation),
                                  .oBacksight = oBacksight,
                                  .oData = oSetup});
}

ODM::PointRefC AddMeasuredPoint(const ODM::DbDatabaseC& oJob, const ODM::DbPointC& oPoint,
                                const SDI::SetupDataC& oSetup, const SDI::TPSMeasDataC& oMeas)
{
    // The station goes in first, so that the measured point is the job's last.
    ODM::DbMeasurementC oRecord;
    oRecord.oSetup = FindOrAddSetup(oJob, oSetup);
    oRecord.oCalibration =
        oJob.FindOrAdd(ODM::DbCalibrationC{FindOrAddTotalStation(oJob), TPI::Sensor()->GetCalibration()});
    oRecord.oCorrection = oJob.FindOrAdd(ODM::DbCorrectionC{TPI::Sensor()->GetCorrection()});
    oRecord.oApplication = oPoint.oApplication;
    oRecord.oData = oMeas;
    // A time of exactly 0.0 counts as not set, and the point's time takes its place.
    if (oRecord.oData.dTime == 0.0)
        oRecord.oData.dTime = oPoint.dTime;
    oRecord.oPoint = oJob.Add(oPoint);
    oJob.Add(oRecord);
    return oRecord.oPoint;
}

ODM::PointRefC AddMeasuredPoint(const ODM::DbDatabaseC& oJob, const ODM::DbPointC& oPoint,
                                const SDI::GnssObservationC& oObservation)
{
    ODM::DbGnssObservationC oRecord;
    oRecord.oInstrument = oJob.FindOrAdd(ODM::DbInstrumentC{SDI::Receiver()->GetInstrumentInfo()});
    oRecord.oData = oObservation;
    // The lookup may add the base station's point, so it has to run before the measured point is
    // added if that is to be the job's last. The id written here is that of a record in this job.
    if (oRecord.oData.oRtk)
        oRecord.oData.oRtk->ulReferenceStationId = FindOrAddBaseStation(oJob);
    oRecord.oPoint = oJob.Add(oPoint);
    oJob.Add(oRecord);
    return oRecord.oPoint;
}

} // namespace QAF
