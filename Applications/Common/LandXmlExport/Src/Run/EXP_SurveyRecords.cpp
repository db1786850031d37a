/*
 * Reads total station setups, their measurements and GNSS observations from a job and prepares
 * ids, names and number lists for them. ReadSetups gathers the setups made with the instrument of
 * one calibration, and ForEachMeasurement then visits the measurements of such a setup;
 * ForEachGnssObservation visits the observations of one receiver. These three call CheckContinue
 * for each record they go through, so cancelling or a file error ends them with an exception.
 */
#include "Run/EXP_SurveyRecords.hpp"

#include "Run/EXP_Text.hpp"
#include "UTL_Format.hpp"

namespace EXP {
namespace {

StringC GetSerialNumber(const ODM::InstrumentRefC& oInstrument)
{
    return oInstrument ? oInstrument.Get().oInfo.strSerial : StringC();
}

} // namespace

StringC SetupC::GetId() const
{
    return UTL::Format("TPSSetupID_%d%d", oRef.GetUniqueId(), oCalibration.GetUniqueId());
}

// Without a station point the setup's own station id and coordinates stand in, with 0 in the first
// field.
ODM::PointSummaryC SetupC::GetStation() const
{
    if (oStation)
        return oStation.GetSummary();
    return {0, oData.strStationId, oData.oStation.dEast, oData.oStation.dNorth, oData.oStation.GetHeight()};
}

std::optional<ODM::DbSetupResultC> SetupC::GetResult() const
{
    const ODM::SetupResultRefC oResult = oApplication ? ODM::FindSetupResult(oApplication) : ODM::SetupResultRefC();
    return oResult ? std::optional(oResult.Get()) : std::nullopt;
}

// Without an application the method is "unknown". If there is one but no stored result, a
// default-made result supplies the flags.
const char* SetupC::NameHeightTransfer(const char* szWithOrientation) const
{
    if (!oApplication)
        return "unknown";
    const bool bOriented =
        (GetResult().value_or(ODM::DbSetupResultC()).nFlags & ODM::DbSetupResultC::SF_MultipleBacksights) != 0;
    return bOriented ? szWithOrientation : "heightTransfer";
}

// Matches by serial number rather than by record, so a setup whose instrument is another record
// with the same serial is included too. An instrument that is not set has an empty serial and
// matches only another empty one.
std::vector<SetupC> ReadSetups(RunC& oRun, const ODM::CalibrationRefC& oCalibration)
{
    const ODM::SelectionC<ODM::ApplicationRefC> oApplications = ODM::SelectSetupApplications(oRun.GetJob());
    std::map<ODM::UniqueIdT, ODM::ApplicationRefC> oApplicationOfSetup;
    // Indexed first, so that each setup finds its application without a search. If several
    // applications name the same setup, the last in the selection wins.
    for (const ODM::ApplicationRefC& oApplication : oApplications)
        oApplicationOfSetup[oApplication.Get().oSetup.GetUniqueId()] = oApplication;

    const StringC strSerial = GetSerialNumber(oCalibration.Get().oInstrument);
    std::vector<SetupC> aoSetups;
    for (const ODM::SetupRefC& oRef : oRun.GetJob().SelectAll<ODM::SetupRefC>()) {
        oRun.CheckContinue();
        SetupC oSetup{oRef.Get(), oRef, oCalibration, oApplicationOfSetup[oRef.GetUniqueId()]};
        // The first test keeps a setup without an application from counting as the latest.
        oSetup.bLatest = oSetup.oApplication && oSetup.oApplication == oApplications.GetLast();
        // A setup without a station point is kept; only one whose point is flagged as deleted
        // drops out.
        const bool bStationDeleted = oSetup.oStation && (oSetup.oStation.GetFlags() & ODM::PF_Deleted) != 0;
        if (!bStationDeleted && GetSerialNumber(oSetup.oInstrument) == strSerial)
            aoSetups.push_back(std::move(oSetup));
    }
    return aoSetups;
}

void ForEachMeasurement(RunC& oRun, const SetupC& oSetup, const MeasurementVisitorT& fnVisit)
{
    for (const ODM::MeasurementRefC& oRef : ODM::SelectMeasurements(oSetup.oRef, oSetup.oCalibration)) {
        oRun.CheckContinue();
        const ODM::DbMeasurementC oMeasurement = oRef.Get();
        // Has to come before GetSummary, which is asked of the point itself.
        if (!oMeasurement.oPoint)
            continue;
        const ODM::PointSummaryC oTarget = oMeasurement.oPoint.GetSummary();
        if ((oTarget.nFlags & ODM::PF_Deleted) == 0)
            fnVisit(oMeasurement, oTarget);
    }
}

std::vector<ODM::InstrumentRefC> SelectGnssInstruments(const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::InstrumentRefC> aoReceivers;
    for (const ODM::InstrumentRefC& oInstrument : oJob.SelectAll<ODM::InstrumentRefC>())
        if (oInstrument.Get().oInfo.IsGnss())
            aoReceivers.push_back(oInstrument);
    return aoReceivers;
}

// Each call goes through all measured and navigated GNSS points that are not deleted and picks out
// those of one receiver, so the cost grows with receivers times points.
void ForEachGnssObservation(RunC& oRun, const ODM::InstrumentRefC& oReceiver, const GnssVisitorT& fnVisit)
{
    const ODM::PointFilterC oFilter{.nClassMask = ODM::ToMask(ODM::PC_Measured) | ODM::ToMask(ODM::PC_Navigated),
                                    .nExcludedFlags = ODM::PF_Deleted,
                                    .eSensor = SDI::SENSOR_Gnss};
    for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oRun.GetJob(), oFilter)) {
        oRun.CheckContinue();
        const ODM::DbGnssObservationC oObservation = ODM::FindGnssObservation(oPoint).Get();
        if (oObservation.oInstrument == oReceiver)
            fnVisit(oObservation);
    }
}

// Without RTK data the search is for id 0.
ODM::ReferenceStationRefC FindReferenceStation(const ODM::DbGnssObservationC& oObservation)
{
    const std::optional<SDI::RtkInfoC>& oRtk = oObservation.oData.oRtk;
    return oObservation.oPoint.GetDatabase().Find<ODM::ReferenceStationRefC>(oRtk ? oRtk->ulReferenceStationId : 0);
}

// Takes its argument by value and fills that copy in. A code with time 0.0 gets the time of the
// whole free code; the others keep their own.
ODM::CodeSetT GetStampedCodes(ODM::DbFreeCodeC oFreeCode)
{
    for (ODM::DbCodeInstanceC& oInstance : oFreeCode.aoCodes)
        if (oInstance.dTime == 0.0)
            oInstance.dTime = oFreeCode.dTime;
    // A member of a parameter is not moved on return by itself, so std::move spares copying the
    // set.
    return std::move(oFreeCode.aoCodes);
}

StringC GetInstrumentDetailsId(const ODM::CalibrationRefC& oCalibration)
{
    return "TPS_" + oCalibration.ToText();
}

StringC GetGnssSetupId(const ODM::PointRefC& oPoint)
{
    return "GPSSetupID_" + oPoint.ToText();
}

// Kinds without an entry give "none", which is not the "unknown" of EK_Unknown.
const char* GetEdmKindName(SDI::TargetSettingsC::EdmKindT eKind, const char* szReflectorless)
{
    using enum SDI::TargetSettingsC::EdmKindT;
    return FindName(
        eKind, {{EK_Unknown, "unknown"}, {EK_IR, "reflector"}, {EK_RL, szReflectorless}, {EK_LongRange, "longRange"}},
        "none");
}

NamedNumbersT ListDops(const SDI::GnssObservationC& oObservation)
{
    if (!oObservation.oDop)
        return {};
    const SDI::DopC& o = *oObservation.oDop;
    return {{"HDOP", o.dHdop}, {"GDOP", o.dGdop}, {"PDOP", o.dPdop}, {"VDOP", o.dVdop}, {"TDOP", o.dTdop}};
}

// A system without counts adds nothing; GPS with 9 tracked and 7 used gives GPSSatTracked 9 and
// GPSSatUsed 7.
NamedCountsT ListSatellites(const SDI::GnssObservationC& oObservation)
{
    NamedCountsT aCounts;
    const auto Add = [&](const StringC& strSystem, const std::optional<SDI::SatelliteCountC>& oCount) {
        if (oCount)
            aCounts.insert(aCounts.end(),
                           {{strSystem + "SatTracked", oCount->nTracked}, {strSystem + "SatUsed", oCount->nUsed}});
    };
    Add("GPS", oObservation.oGps);
    Add("GALILEO", oObservation.oGalileo);
    Add("GLONASS", oObservation.oGlonass);
    return aCounts;
}

} // namespace EXP
