#include "REP_TPS_Survey.hpp"

#include "REP_Survey.hpp"
#include "REP_Texts.hpp"

namespace REP::TPS {

RepTpsSurveyControllerC::RepTpsSurveyControllerC(RepTpsRefPlaneModelC& oModel)
    : MeasurementC(&oModel.GetTpsSurveyModel()), m_oModel(oModel)
{
    SetTitle(TT_SURVEY);
    SetModel(&oModel.GetTpsSurveyModel());
    SetUpdateOnlyWithDistance(true);
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(&oModel.GetTpsSurveyModel()));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
}

void RepTpsSurveyControllerC::OnInitialize()
{
    AddSurveyPages(*this, m_oModel, m_oModel.GetTpsSurveyModel());
}

void RepTpsSurveyControllerC::OnEnter()
{
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    ActivateMeasurement();
}

void RepTpsSurveyControllerC::OnResume()
{
    CreateApplSettings(*this, m_oModel, 2);
    m_oPositionObserver.Attach(m_oModel.GetTpsSurveyModel().GetPositionSubject());
    m_oModel.UpdateCurrentDeltasFromSensor();
}

void RepTpsSurveyControllerC::OnLeave(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void RepTpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_CalcOffset)
        RemoveController(nId);
    else if (nId == CTL_PointAverage)
        OnAverageClosed(*this, *this, CTL_PointAverage);
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

void RepTpsSurveyControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void RepTpsSurveyControllerC::SetMeasKeys(int /*nState*/)
{
    SetStandardMeasKeys(*this);
    SetSideKeys();
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

void RepTpsSurveyControllerC::SetSideKeys()
{
    SetKey(FK_F4, K_OFFSET_TO_POINT, [this] {
        if (CreateApplSettings(*this, m_oModel, 2))
            RunController(CTL_CalcOffset,
                          std::make_unique<CalcOffsetTabbedControllerC>(m_oModel, GetMeasResult().GetApplication()));
    });
    SetKey(FK_F5, K_PLANE, [this] { Close(EC_KEY_PLANE); });
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] {
        GetIdGenerator()->ToggleIndividual();
        SetSideKeys();
    });
    for (const int nKey : {FK_F4, FK_F5, FK_ShiftF5})
        EnableKey(nKey, !IsBusy());
    SetAverageKey(*this, *this, CTL_PointAverage, !IsBusy());
}

void RepTpsSurveyControllerC::ReportAveraging()
{
    ReportAverage(*this, *this, CTL_PointAverage);
}

bool RepTpsSurveyControllerC::Store()
{
    if (!CanStore() || !CheckPointId() || !CreateApplSettings(*this, m_oModel, 2))
        return false;
    const ODM::ApplicationRefC oApplication = GetMeasResult().GetApplication();
    const SDI::PositionC oPosition = GetSurveyModel()->GetPointPosition();
    return StorePoint([&](const ODM::PointRefC& oPoint) {
        m_oModel.WriteMeasurePntsResult(oPoint, oApplication, oPosition);
        return true;
    });
}

} // namespace REP::TPS
