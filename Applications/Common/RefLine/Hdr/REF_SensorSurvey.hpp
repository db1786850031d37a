#pragma once

#include "REF_Application.hpp"
#include "REF_SurveyController.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "UTL_Verify.hpp"

#include <memory>

namespace REF {

/// What measuring to the line does the same with either sensor: the sensor's measurement (`MeasurementT`) on its
/// survey model (`SurveyModelT`), which follows each position while the screen is up, the settings screen of the
/// build (`ConfigControllerT`), the store of a point with its reference line result, and the keys back to the line
/// and for the point ids. A sensor build derives its survey controller from it and adds its keys, its page and how
/// it reads a position.
template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
class SensorSurveyControllerC : public SurveyControllerC, protected MeasurementT {
protected:
    SensorSurveyControllerC(RefLineModelC& oModel, SurveyModelT& oSurvey)
        : SurveyControllerC(oModel, oSurvey), MeasurementT(&oSurvey), m_oSurvey(oSurvey)
    {
        SetModel(&oSurvey);
    }

    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    std::unique_ptr<GUI::ControllerC> CreateConfigController() override;
    bool Store() override;
    void ReportAveraging() override { ReportAverage(*this); }

    /// The sensor has a new position.
    virtual void OnPosition() = 0;
    /// After the store of a point was tried, stored or not.
    virtual void AfterStoreTried() {}
    /// F5 back to the line, SHIFT F5 between ids of their own and running ones.
    void SetLineAndIdKeys();

    SurveyModelT& m_oSurvey;

private:
    OBS::ObserverC m_oPositionObserver{[this](int, int) { OnPosition(); }};
};

template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
std::unique_ptr<GUI::ControllerC>
SensorSurveyControllerC<MeasurementT, SurveyModelT, ConfigControllerT>::CreateConfigController()
{
    auto* poConfig = m_oSurvey.GetSensorConfigModel();
    if (!VERIFY(0 != poConfig))
        return nullptr;
    return std::make_unique<ConfigControllerT>(*poConfig, false);
}

template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
void SensorSurveyControllerC<MeasurementT, SurveyModelT, ConfigControllerT>::OnEnter()
{
    SurveyControllerC::OnEnter();
    this->GetMeasResult().SetApplication({});
    this->GetIdGenerator()->Refresh();
    m_oPositionObserver.Attach(m_oSurvey.GetPositionSubject());
    this->ActivateMeasurement();
}

template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
void SensorSurveyControllerC<MeasurementT, SurveyModelT, ConfigControllerT>::OnLeave(int nExitCode)
{
    m_oPositionObserver.DetachAll();
    this->DeactivateMeasurement();
    // The run's settings, and with the log on its points, go into the log as the stakeout's do.
    if (const auto* poConfig = dynamic_cast<const QAF::AppConfigModelC*>(this->GetRefLineModel().GetConfigModel()))
        QAF::LogConfiguration(*poConfig, this->GetMeasResult().GetApplication());
    SurveyControllerC::OnLeave(nExitCode);
}

template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
void SensorSurveyControllerC<MeasurementT, SurveyModelT, ConfigControllerT>::OnControllerClosed(int nId, int nExitCode)
{
    SurveyControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == CTL_CONFIG)
        this->SetMeasKeys(this->GetMeasState());
}

template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
void SensorSurveyControllerC<MeasurementT, SurveyModelT, ConfigControllerT>::SetLineAndIdKeys()
{
    SetKey(GUI::FK_F5, K_LINE, [this] { Close(GUI::EC_KEY_ESC); });
    SetKey(GUI::FK_ShiftF5, this->GetIdGenerator()->GetToggleKeyText(), [this] {
        this->GetIdGenerator()->ToggleIndividual();
        this->SetMeasKeys(this->GetMeasState());
    });
}

template <class MeasurementT, class SurveyModelT, class ConfigControllerT>
bool SensorSurveyControllerC<MeasurementT, SurveyModelT, ConfigControllerT>::Store()
{
    if (!this->CanStore()) {
        // The values that are missing are on the survey page.
        SetActivePage(GetTabbedDialog()->GetPageIndex(PG_Survey));
        return false;
    }
    if (!this->CheckPointId() || !CreateRunSettings(*this, GetRefLineModel(), MEASURE_APPLICATION))
        return false;
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_oSurvey.GetPointPosition());
    const bool bStored = this->StorePoint([&](const ODM::PointRefC& oPoint) { return StoreResult(oPoint, oMeasured); });
    AfterStoreTried();
    return bStored;
}

} // namespace REF
