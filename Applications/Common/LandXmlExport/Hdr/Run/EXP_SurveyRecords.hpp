#pragma once

#include "ODM_Survey.hpp"
#include "Run/EXP_Run.hpp"

/// The records of how a job was measured, grouped as both parts of a file want them.
namespace EXP {

/// A set-up, as it appears in the survey of one calibration.
struct SetupC : ODM::DbSetupC {
    ODM::SetupRefC oRef;
    ODM::CalibrationRefC oCalibration;
    ODM::ApplicationRefC oApplication; ///< the station set-up that made it; may be null
    bool bLatest = false;              ///< that record is the job's newest

    /// What elements refer to it by. The two numbers in it are not separated; style sheets rely on that.
    StringC GetId() const;
    /// In the grid. A station whose point is gone is still known from the set-up's own data.
    ODM::PointSummaryC GetStation() const;
    /// Nothing if it has no application record, or that has no result.
    std::optional<ODM::DbSetupResultC> GetResult() const;
    /// Chooses among the names of `SM_HeightTransfer`, which may also have oriented the instrument.
    const char* NameHeightTransfer(const char* szWithOrientation) const;
};

/// Those made with the calibration's instrument, which is told by its serial number.
std::vector<SetupC> ReadSetups(RunC& oRun, const ODM::CalibrationRefC& oCalibration);

using MeasurementVisitorT = std::function<void(const ODM::DbMeasurementC&, const ODM::PointSummaryC& oTarget)>;
/// In the order measured, without those of deleted points.
void ForEachMeasurement(RunC& oRun, const SetupC& oSetup, const MeasurementVisitorT& fnVisit);

std::vector<ODM::InstrumentRefC> SelectGnssInstruments(const ODM::DbDatabaseC& oJob);

using GnssVisitorT = std::function<void(const ODM::DbGnssObservationC&)>;
/// The observations of the points that the receiver measured or navigated to.
void ForEachGnssObservation(RunC& oRun, const ODM::InstrumentRefC& oReceiver, const GnssVisitorT& fnVisit);

/// Null unless the position was corrected from a reference station that the job holds.
ODM::ReferenceStationRefC FindReferenceStation(const ODM::DbGnssObservationC& oObservation);

/// The record's codes; those that have no time of their own get the record's.
ODM::CodeSetT GetStampedCodes(ODM::DbFreeCodeC oFreeCode);

/// The ids by which elements refer to one another.
StringC GetInstrumentDetailsId(const ODM::CalibrationRefC& oCalibration);
StringC GetGnssSetupId(const ODM::PointRefC& oPoint);

/// Stands in for a serial number that LandXML cannot hold.
constexpr const char* UNKNOWN_SERIAL_NUMBER = "123456";

/// The two parts of a file spell one of the kinds differently.
const char* GetEdmKindName(SDI::TargetSettingsC::EdmKindT eKind, const char* szReflectorless);

using NamedNumbersT = std::vector<std::pair<const char*, double>>;
using NamedCountsT = std::vector<std::pair<StringC, int>>;

/// The dilutions of precision; none if the receiver gave none.
NamedNumbersT ListDops(const SDI::GnssObservationC& oObservation);
/// Tracked and used, for each system of which the receiver gave counts.
NamedCountsT ListSatellites(const SDI::GnssObservationC& oObservation);

} // namespace EXP
