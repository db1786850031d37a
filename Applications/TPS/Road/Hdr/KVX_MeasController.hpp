#pragma once

#include "Measure/KVX_BaseMeasController.hpp"
#include "Measure/QTF_Measurement.hpp"

namespace KVX {

/// The measuring screen of the total station, which can also turn the telescope to the point.
class MeasControllerC : public BaseMeasControllerC, public QTF::MeasurementC {
public:
    MeasControllerC();

    QTF::SurveyModelC* GetSurveyModel() const override { return MeasurementC::GetSurveyModel(); }

protected:
    QAF::MeasurementBaseC& GetMeasurement() override { return *this; }
    void MeasureOrStore() override;
    void SetSensorSignal(bool bOn) override;
    void SetFunctionKeys() override;
    void OnConfigEvent(int nEvent, int nValue) override;

    /// Back first stops what is being measured.
    bool CanClose(bool bAsked) override;

    void SetMeasKeys(int /*nState*/) override { SetStandardMeasKeys(*this); }
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;
    /// A shot that failed clears the values of the one before from the pages.
    void OnMeasurementEvent(MeasEventT eEvent) override;
    bool Store() override;
    void ReportAveraging() override { ShowAveragingResult(); }

private:
    bool IsUpdateWanted(const SDI::TPSMeasDataC& oMeas) const;
    /// Writes the position as the method has corrected it.
    bool WriteCorrectedPoint();
    void OnPositionKey();
};

} // namespace KVX
