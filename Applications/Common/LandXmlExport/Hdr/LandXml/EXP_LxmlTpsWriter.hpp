#pragma once

#include "Run/EXP_BaseWriter.hpp"
#include "Run/EXP_SurveyRecords.hpp"

namespace EXP {

/// The content of a total station's `Survey`. The observations stand inside their set-ups or, in a file with the
/// maker's block, in groups after them.
class LxmlTpsWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    void WriteTagEquipmentTps(const ODM::CalibrationRefC& oCalibration) const;
    /// Nothing for a set-up without observations, unless it is the job's latest.
    void WriteTagInstrumentSetup(const SetupC& oSetup) const;
    /// Nothing for a set-up without observations.
    void WriteTagObservationGroup(const SetupC& oSetup) const;

private:
    void WriteTagCorrections() const;
    void WriteTagInstrumentSetupStart(const SetupC& oSetup) const;
    void WriteObservation(const SetupC& oSetup, const ODM::DbMeasurementC& oMeasurement,
                          const ODM::PointSummaryC& oTarget) const;
    void WriteTagBacksight(const SetupC& oSetup, const SDI::TPSMeasDataC& oData,
                           const ODM::PointRefC& oBacksight) const;
    void WriteTagRawObservation(const SetupC& oSetup, const ODM::DbMeasurementC& oMeasurement,
                                const char* szPurpose) const;
    void WriteObservationDetails(const ODM::DbMeasurementC& oMeasurement) const;
};

} // namespace EXP
