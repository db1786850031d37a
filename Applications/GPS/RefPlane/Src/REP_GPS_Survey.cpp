#include "REP_GPS_Survey.hpp"

#include "QAF_MeasureKeys.hpp"
#include "REP_Survey.hpp"
#include "REP_Texts.hpp"

namespace REP::GPS {

RepGpsSurveyControllerC::RepGpsSurveyControllerC(RefPlaneModelC& oModel)
    : MeasurementC(&oModel.GetGnssSurveyModel()), m_oModel(oModel)
{
    SetTitle(TT_SURVEY);
    SetModel(&oModel.GetGnssSurveyModel());
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
}

void RepGpsSurveyControllerC::OnInitialize()
{
    AddSurveyPages(*this, m_oModel, m_oModel.GetGnssSurveyModel());
}

void RepGpsSurveyControllerC::OnEnter()
{
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    ActivateMeasurement();
}

void RepGpsSurveyControllerC::OnResume()
{
    CreateApplSettings(*this, m_oModel, 3);
    m_oPositionObserver.Attach(m_oModel.GetGnssSurveyModel().GetPositionSubject());
    UpdateDeltas();
}

void RepGpsSurveyControllerC::OnLeave(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void RepGpsSurveyControllerC::UpdateDeltas()
{
    m_oModel.UpdateCurrentDeltas(GetSurveyModel()->GetPointPosition());
}

void RepGpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_CalcOffset)
        RemoveController(nId);
    else if (nId == CTL_PointAverage)
        OnAverageClosed(*this, *this, CTL_PointAverage);
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

void RepGpsSurveyControllerC::SetMeasKeys(int nState)
{
    // One key occupies, stops and stores, as in the stakeouts with the receiver.
    MaskKeys(FK_F1, FK_F3);
    SetKey(FK_F1,
           nState == MS_Ready       ? QAF::K_START_OCCUPATION
           : nState == MS_Occupying ? QAF::K_STOP_MEASURING
                                    : QAF::K_STORE_OCCUPATION,
           [this] { AdvanceOccupation(); });
    SetKey(FK_F4, K_OFFSET_TO_POINT, [this] {
        if (CreateApplSettings(*this, m_oModel, 3))
            RunController(CTL_CalcOffset,
                          std::make_unique<CalcOffsetTabbedControllerC>(m_oModel, GetMeasResult().GetApplication()));
    });
    SetKey(FK_F5, K_PLANE, [this] { Close(EC_KEY_PLANE); });
    for (const int nKey : {FK_F4, FK_F5})
        EnableKey(nKey, nState == MS_Ready);
    SetAverageKey(*this, *this, CTL_PointAverage, nState == MS_Ready);
}

void RepGpsSurveyControllerC::ReportAveraging()
{
    ReportAverage(*this, *this, CTL_PointAverage);
}

bool RepGpsSurveyControllerC::Store()
{
    if (!CanStore() || !CheckPointId() || !CreateApplSettings(*this, m_oModel, 3))
        return false;
    const ODM::ApplicationRefC oApplication = GetMeasResult().GetApplication();
    const SDI::PositionC oPosition = GetSurveyModel()->GetPointPosition();
    return StorePoint([&](const ODM::PointRefC& oPoint) {
        m_oModel.WriteMeasurePntsResult(oPoint, oApplication, oPosition);
        return true;
    });
}

} // namespace REP::GPS
