#include "REF_GPS_Survey.hpp"

#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REF::GPS {

int GpsSurveyPageDialogC::GetAddHtCtrlType() const
{
    return QAF::SMC_TYP_AntennaHeight;
}

void GpsSurveyPageDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    SurveyPageDialogC::OnCtrlEvent(nEvent, nCtrlId);
    if (nCtrlId == QAF::SMC_TYP_AntennaHeight && GUI::IsValueChange(nEvent))
        GetSurveyController().RefreshMeasurement();
}

GpsSurveyControllerC::GpsSurveyControllerC(RefLineModelC& oModel, RefGpsSurveyModelC& oSurvey)
    : SurveyControllerC(oModel, oSurvey), MeasurementC(&oSurvey), m_oSurvey(oSurvey)
{
    SetModel(&oSurvey);
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
}

std::unique_ptr<SurveyPageDialogC> GpsSurveyControllerC::CreateSurveyPage()
{
    return std::make_unique<GpsSurveyPageDialogC>(*this, m_oSurvey);
}

std::unique_ptr<GUI::ControllerC> GpsSurveyControllerC::CreateConfigController()
{
    ConfigModelC* poConfig = m_oSurvey.GetSensorConfigModel();
    if (!VERIFY(0 != poConfig))
        return nullptr;
    return std::make_unique<GpsConfigControllerC>(*poConfig, false);
}

void GpsSurveyControllerC::OnEnter()
{
    SurveyControllerC::OnEnter();
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    m_oPositionObserver.Attach(m_oSurvey.GetPositionSubject());
    ActivateMeasurement();
}

void GpsSurveyControllerC::OnLeave(int nExitCode)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
    SurveyControllerC::OnLeave(nExitCode);
}

void GpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Init) {
        if (nExitCode == EC_KEY_CONT)
            if (const auto* poPanel = GetController<QGF::InitMenuPanelControllerC>(CTL_Init); VERIFY(0 != poPanel))
                StartInitialisation(*poPanel);
        RemoveController(CTL_Init);
        return;
    }
    SurveyControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == CTL_CONFIG)
        SetMeasKeys(GetMeasState());
}

void GpsSurveyControllerC::OnPosition()
{
    // The position as stored: lowered by what the antenna was raised since it was measured.
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_oSurvey.GetPointPosition());
    // A position that has no place in the grid shows no values, rather than those of the last one.
    ComputeMeasuredValues(&oMeasured);
}

void GpsSurveyControllerC::RefreshMeasurement()
{
    OnPosition();
}

void GpsSurveyControllerC::SetMeasKeys(int nState)
{
    MaskKeys(FK_F1, FK_F3);
    SetKey(FK_F1,
           nState == MS_Ready       ? QAF::K_START_OCCUPATION
           : nState == MS_Occupying ? QAF::K_STOP_MEASURING
                                    : QAF::K_STORE_OCCUPATION,
           [this] { AdvanceOccupation(); });
    SetKey(FK_F5, K_LINE, [this] { Close(EC_KEY_ESC); });
    SetKey(FK_ShiftF4, K_INIT, [this] { RunController(CTL_Init, std::make_unique<QGF::InitMenuPanelControllerC>()); });
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] {
        GetIdGenerator()->ToggleIndividual();
        SetMeasKeys(GetMeasState());
    });
    for (const int nKey : {FK_F5, FK_ShiftF4})
        EnableKey(nKey, nState == MS_Ready);
    SetAverageKey(*this, nState == MS_Ready);
}

bool GpsSurveyControllerC::Store()
{
    if (!CanStore()) {
        // The values that are missing are on the survey page.
        SetActivePage(GetTabbedDialog()->GetPageIndex(PG_Survey));
        return false;
    }
    if (!CheckPointId() || !CreateRunSettings(*this, GetRefLineModel(), MEASURE_APPLICATION))
        return false;
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_oSurvey.GetPointPosition());
    return StorePoint([&](const ODM::PointRefC& oPoint) { return StoreResult(oPoint, oMeasured); });
}

} // namespace REF::GPS
