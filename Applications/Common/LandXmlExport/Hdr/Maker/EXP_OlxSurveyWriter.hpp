#pragma once

#include "Run/EXP_BaseWriter.hpp"
#include "Run/EXP_SurveyRecords.hpp"

namespace EXP {

/// The content of the surveys in the maker's block: how each point was measured, and what a set-up computed.
class OlxSurveyWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    /// All corrections of the job, under that calibration.
    void WriteTagTPSCorrection(const ODM::CalibrationRefC& oCalibration) const;
    /// Only the job's latest set-up has its result written. Nothing for another that has no observations.
    void WriteTagInstrumentSetup(const SetupC& oSetup) const;
    void WriteTagGPSPointSetup(const ODM::DbGnssObservationC& oObservation) const;

private:
    void WriteTagRawObservation(const ODM::DbMeasurementC& oMeasurement, const ODM::PointSummaryC& oTarget) const;
    void WriteTagRTKInfo(const ODM::DbGnssObservationC& oObservation) const;

    void WriteTagTPSSetupResult(const SetupC& oSetup) const;
    void WriteTagKnownBacksightResults(const SetupC& oSetup) const;
    void WriteTagResectionResults(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const;
    void WriteTagHeightTransferResults(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const;
    void WriteBacksights(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const;
    void WriteTagBacksightResults(const ODM::ResultRefC& oBacksight) const;
    void WriteTagOrientationResults(const ODM::DbSetupResultC& oResult) const;
    void WriteTagHeightResults(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const;
};

} // namespace EXP
