#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QGF_Measurement.hpp"
#include "REP_GPS_Application.hpp"

namespace REP::GPS {

/// Measures points against the plane with the receiver, and stores each with its differences and plane
/// coordinates. The differences follow the position as it would be stored, so a changed antenna height counts.
class RepGpsSurveyControllerC : public GUI::TabbedControllerC, protected QGF::MeasurementC {
public:
    explicit RepGpsSurveyControllerC(RefPlaneModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnResume() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override { return CanCloseMeasurement(bAsked); }
    void OnControllerClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    bool Store() override;
    void ReportAveraging() override;

private:
    enum { CTL_MeasStart = 1 };

    void UpdateDeltas();

    RefPlaneModelC& m_oModel;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { UpdateDeltas(); }};
    /// An individual id goes back to the running one once its point is stored: the key says so.
    OBS::ObserverC m_oIdObserver{[this](int nCode, int) {
        if ((nCode & QAF::IdGeneratorC::CF_Individual) != 0)
            SetKeyLabel(FK_ShiftF5, StringC(GetIdGenerator()->GetToggleKeyText()));
    }};
};

} // namespace REP::GPS
