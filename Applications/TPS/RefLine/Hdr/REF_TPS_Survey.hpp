#pragma once

#include "Measure/QTF_Measurement.hpp"
#include "REF_TPS_Models.hpp"

namespace REF::TPS {

/// The survey page with the reflector height.
class TpsSurveyPageDialogC : public SurveyPageDialogC {
public:
    using SurveyPageDialogC::SurveyPageDialogC;

protected:
    int GetAddHtCtrlType() const override;
};

/// Measures points against the line with the total station. F1 measures and stores, F2 measures a distance that F3
/// stores; with the option to refresh with every measurement, the values follow the streamed angles too. Before it
/// measures it can check that the instrument stands level. A point measured again shows its average behind SHIFT F2,
/// and the settings are there while there is none.
class TpsSurveyControllerC : public SurveyControllerC, protected QTF::MeasurementC {
public:
    TpsSurveyControllerC(RefLineModelC& oModel, RefTpsSurveyModelC& oSurvey);

    void RefreshMeasurement() override;
    void OnTrigger() override;

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override { return StopBeforeClosing(bAsked); }
    void OnDialogClosed(int nId, int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    std::unique_ptr<SurveyPageDialogC> CreateSurveyPage() override;
    std::unique_ptr<GUI::ControllerC> CreateConfigController() override;

    void SetMeasKeys(int nState) override;
    bool Store() override;
    void ReportAveraging() override { ReportAverage(*this); }

private:
    enum { CTL_MeasStart = 4, DLG_DistAvg = 7 };

    void OnPosition();
    void OnConfigItemChanged(int nItem);
    void ApplyMeasOption();
    /// With the check switched on: true when the instrument stands level, else the message and false.
    bool CheckSensor() const;
    void MeasureAndStoreChecked();

    RefTpsSurveyModelC& m_oSurvey;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { OnPosition(); }};
    OBS::ObserverC m_oConfigObserver{[this](int nItem, int) { OnConfigItemChanged(nItem); }};
};

} // namespace REF::TPS
