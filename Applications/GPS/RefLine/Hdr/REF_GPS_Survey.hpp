#pragma once

#include "Measure/QGF_Measurement.hpp"
#include "REF_GPS_Models.hpp"
#include "REF_SensorSurvey.hpp"

namespace REF::GPS {

/// The survey page with the antenna height. A height entered while an occupation is held counts at once.
class GpsSurveyPageDialogC : public SurveyPageDialogC {
public:
    using SurveyPageDialogC::SurveyPageDialogC;

protected:
    int GetAddHtCtrlType() const override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
};

using GpsLineSurveyBaseC = SensorSurveyControllerC<QGF::MeasurementC, RefGpsSurveyModelC, GpsConfigControllerC>;

/// Measures points against the line with the receiver. F1 occupies, stops and stores; back is refused while it
/// occupies, and a held occupation is stored or dropped as the surveyor answers. SHIFT F3 switches the corrections,
/// SHIFT F4 initialises the receiver. The height of a held position follows a changed antenna height.
class GpsSurveyControllerC : public GpsLineSurveyBaseC {
public:
    GpsSurveyControllerC(RefLineModelC& oModel, RefGpsSurveyModelC& oSurvey);

    void RefreshMeasurement() override { OnPosition(); }
    void OnTrigger() override { AdvanceOccupation(); }

protected:
    bool CanClose(bool bAsked) override { return CanCloseMeasurement(bAsked); }
    void OnControllerClosed(int nId, int nExitCode) override;

    std::unique_ptr<SurveyPageDialogC> CreateSurveyPage() override;
    void SetMeasKeys(int nState) override;
    void OnPosition() override;

private:
    enum { CTL_MeasStart = 1, CTL_Init = 2 };
};

} // namespace REF::GPS
