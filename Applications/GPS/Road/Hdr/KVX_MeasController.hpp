#pragma once

#include "Measure/KVX_BaseMeasController.hpp"
#include "Measure/QGF_Measurement.hpp"

namespace KVX {

/// The measuring screen of the GNSS receiver: one key starts an occupation, stops it and stores the point.
class MeasControllerC : public BaseMeasControllerC, public QGF::MeasurementC {
public:
    enum : int { CTL_MeasStart = 1, CTL_ID_INIT_GPS = 2007 };

    MeasControllerC();

    QGF::SurveyModelC* GetSurveyModel() const override { return MeasurementC::GetSurveyModel(); }

protected:
    QAF::MeasurementBaseC& GetMeasurement() override { return *this; }
    void MeasureOrStore() override { AdvanceOccupation(); }
    void SetFunctionKeys() override;

    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    bool IsUpdateWanted() override;
    /// A point that the quality check refuses is dropped; one that cannot be written waits.
    bool Store() override;
    /// Writes the position as the method corrected it, in the receiver's WGS84, and keeps the measured one.
    bool WriteCorrectedPoint();
    void ReportAveraging() override { ShowAveragingResult(); }
};

} // namespace KVX
