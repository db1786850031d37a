#pragma once

#include "Measure/QTF_Measurement.hpp"
#include "REF_SensorSurvey.hpp"
#include "REF_TPS_Models.hpp"

namespace REF::TPS {

/// The survey page with the reflector height.
class TpsSurveyPageDialogC : public SurveyPageDialogC {
public:
    using SurveyPageDialogC::SurveyPageDialogC;

protected:
    int GetAddHtCtrlType() const override;
};

using TpsLineSurveyBaseC = SensorSurveyControllerC<QTF::MeasurementC, RefTpsSurveyModelC, TpsConfigControllerC>;

/// Measures points against the line with the total station. F1 measures and stores, F2 measures a distance that F3
/// stores; with the option to refresh with every measurement, the values follow the streamed angles too. Before it
/// measures it can check that the instrument stands level. A point measured again shows its average behind SHIFT F2,
/// and the settings are there while there is none.
class TpsSurveyControllerC : public TpsLineSurveyBaseC {
public:
    TpsSurveyControllerC(RefLineModelC& oModel, RefTpsSurveyModelC& oSurvey);

    void RefreshMeasurement() override;
    void OnTrigger() override;

protected:
    bool CanClose(bool bAsked) override { return StopBeforeClosing(bAsked); }
    void OnDialogClosed(int nId, int nExitCode) override;

    std::unique_ptr<SurveyPageDialogC> CreateSurveyPage() override;
    void SetMeasKeys(int nState) override;
    void OnPosition() override;
    /// The values of the point that was stored, or that was not.
    void AfterStoreTried() override { RefreshMeasurement(); }

private:
    enum { CTL_MeasStart = 4, DLG_DistAvg = 7 };

    void OnConfigItemChanged(int nItem);
    void ApplyMeasOption();
    /// With the check switched on: true when the instrument stands level, else the message and false.
    bool CheckSensor() const;
    void MeasureAndStoreChecked();

    OBS::ObserverC m_oConfigObserver{[this](int nItem, int) { OnConfigItemChanged(nItem); }};
};

} // namespace REF::TPS
