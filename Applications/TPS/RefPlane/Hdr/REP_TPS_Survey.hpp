#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "REP_TPS_Application.hpp"

namespace REP::TPS {

/// Measures points against the plane with the total station, and stores each with its differences and plane
/// coordinates. F4 compares a job point, F5 goes back to the plane.
class RepTpsSurveyControllerC : public GUI::TabbedControllerC, protected QTF::MeasurementC {
public:
    explicit RepTpsSurveyControllerC(RepTpsRefPlaneModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnResume() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override { return StopBeforeClosing(bAsked); }
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnDialogClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    bool Store() override;
    void ReportAveraging() override;

private:
    enum { CTL_MeasStart = 4, DLG_DistAvg = 7 };

    void SetSideKeys();

    RepTpsRefPlaneModelC& m_oModel;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { m_oModel.UpdateCurrentDeltasFromSensor(); }};
    /// An individual id goes back to the running one once its point is stored: the key says so.
    OBS::ObserverC m_oIdObserver{[this](int nCode, int) {
        if ((nCode & QAF::IdGeneratorC::CF_Individual) != 0)
            SetSideKeys();
    }};
};

} // namespace REP::TPS
