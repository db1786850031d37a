/*
 * Measures points against the plane with the receiver. The constructor binds the survey model, the
 * correction link key and the id observer, OnInitialize adds the pages, and OnResume attaches the
 * position observer that keeps the differences current until OnLeave detaches it. Pages, plane
 * keys and storing are handled by free functions that get this controller and the model passed in.
 */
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
    m_oIdObserver.Attach(GetIdGenerator()->GetSubject());
}

void RepGpsSurveyControllerC::OnInitialize()
{
    AddSurveyPages(*this, m_oModel, m_oModel.GetGnssSurveyModel());
}

void RepGpsSurveyControllerC::OnEnter()
{
    RestoreSurveyPage(*this);
    EnterSurvey(*this);
}

void RepGpsSurveyControllerC::OnResume()
{
    CreateApplSettings(*this, m_oModel);
    m_oPositionObserver.Attach(m_oModel.GetGnssSurveyModel().GetPositionSubject());
    // The observer hears only of later changes, so the differences are computed once here for the
    // position that is already there.
    UpdateDeltas();
}

void RepGpsSurveyControllerC::OnLeave(int /*nExitCode*/)
{
    KeepSurveyPage(*this);
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void RepGpsSurveyControllerC::UpdateDeltas()
{
    // GetPointPosition gives the position as it would be stored, so the differences shown agree
    // with the point that is written after a change of the antenna height.
    m_oModel.UpdateCurrentDeltas(GetSurveyModel()->GetPointPosition());
}

void RepGpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    OnSurveyChildClosed(*this, *this, nId, nExitCode);
}

void RepGpsSurveyControllerC::SetMeasKeys(int nState)
{
    // One key occupies, stops and stores, as in the stakeouts with the receiver.
    MaskKeys(FK_F1, FK_F3);
    SetKey(FK_F1, GetOccupationKeyText(MeasStateT(nState)), [this] { AdvanceOccupation(); });
    SetPlaneKeys(*this, *this, m_oModel);
    for (const int nKey : {FK_F4, FK_F5})
        EnableKey(nKey, nState == MS_Ready);
    SetAverageKey(*this, *this, CTL_PointAverage, nState == MS_Ready);
    // The next point's own id, or the running one again; also while the receiver occupies.
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] { GetIdGenerator()->ToggleIndividual(); });
}

void RepGpsSurveyControllerC::ReportAveraging()
{
    ReportAverage(*this, *this, CTL_PointAverage);
}

bool RepGpsSurveyControllerC::Store()
{
    return StoreSurveyPoint(*this, m_oModel, *GetSurveyModel());
}

} // namespace REP::GPS
