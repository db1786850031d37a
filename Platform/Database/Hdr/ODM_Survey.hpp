#pragma once

#include "ODM_Result.hpp"
#include "SDI_GnssData.hpp"
#include "SDI_TpsData.hpp"

#include <array>

// How points were measured. Store with `oJob.Add`, walk with `oJob.SelectAll<SetupRefC>()`. References may be null.

namespace ODM {

struct DbInstrumentC {
    using RefT = InstrumentRefC;

    SDI::InstrumentInfoC oInfo;

    bool operator==(const DbInstrumentC&) const = default;
};

struct DbCalibrationC {
    using RefT = CalibrationRefC;

    InstrumentRefC oInstrument;
    SDI::CalibrationDataC oData;

    bool operator==(const DbCalibrationC&) const = default;
};

struct DbCorrectionC {
    using RefT = CorrectionRefC;

    SDI::CorrectionDataC oData;

    bool operator==(const DbCorrectionC&) const = default;
};

struct DbSetupC {
    using RefT = SetupRefC;

    InstrumentRefC oInstrument;
    PointRefC oStation;
    PointRefC oBacksight;
    SDI::SetupDataC oData;

    bool operator==(const DbSetupC&) const = default;
};

/// A total-station measurement. It goes with its point.
struct DbMeasurementC {
    using RefT = MeasurementRefC;

    PointRefC oPoint;
    SetupRefC oSetup;
    CalibrationRefC oCalibration;
    CorrectionRefC oCorrection;
    ApplicationRefC oApplication;
    SDI::TPSMeasDataC oData;
};

/// Both in the order stored.
SelectionC<MeasurementRefC> SelectMeasurements(const PointRefC& oPoint);
SelectionC<MeasurementRefC> SelectMeasurements(const SetupRefC& oSetup, const CalibrationRefC& oCalibration);

struct DbReferenceStationC {
    using RefT = ReferenceStationRefC;

    PointRefC oPoint;
    double dAntennaHeight = 0;

    bool operator==(const DbReferenceStationC&) const = default;
};

/// It goes with its point.
struct DbGnssObservationC {
    using RefT = GnssObservationRefC;

    PointRefC oPoint;
    InstrumentRefC oInstrument;
    SDI::GnssObservationC oData;
};

/// Null for a point without one.
GnssObservationRefC FindGnssObservation(const PointRefC& oPoint);
/// The station that the observation's RTK block names, or null.
ReferenceStationRefC FindReferenceStation(const GnssObservationRefC& oObservation);

/// What a station set-up computed; it goes with its application record. The results of the single backsights are that
/// record's result records, read through `DbBacksightResultAccessorC`.
struct DbSetupResultC {
    using RefT = SetupResultRefC;

    enum FlagT : std::uint32_t { SF_HeightTransfer = 2, SF_MultipleBacksights = 4 };
    enum HeightWeightingT { HW_Distance = 0, HW_DistanceSquared = 1 };

    struct SlotC {
        PointRefC oPoint;
        PointRefC oBacksight;
    };

    ApplicationRefC oApplication;
    std::array<SlotC, 10> aoSlots;
    std::uint32_t nFlags = 0;
    double dScale = 0; ///< 0 when none was used
    int nBacksightCount = 0;
    double dStdDev = 0;
    double dStdDevNorth = 0;
    double dStdDevEast = 0;
    double dStdDevHeight = 0;
    double dPreviousHeight = UNDEFINED;
    StringC strResectionType;
    HeightWeightingT eHeightWeighting = HW_Distance;
};

/// Null if the application record has none.
SetupResultRefC FindSetupResult(const ApplicationRefC& oApplication);
/// The records of station set-ups, oldest first.
SelectionC<ApplicationRefC> SelectSetupApplications(const DbDatabaseC& oJob);

class DbBacksightResultAccessorC : public DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_FIELD(Angle, DeltaHz, "_DeltaHz");
    ODM_FIELD(Length, DeltaHzDist, "_DeltaHzDist");
    ODM_FIELD(Length, DeltaHeight, "_DeltaHeight");
    ODM_FIELD(Text, UseKind, "_UseKind"); ///< "1d", "2d", "3d" or "No"
};

} // namespace ODM
