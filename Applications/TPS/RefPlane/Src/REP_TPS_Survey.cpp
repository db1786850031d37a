/*
 * Runs the survey screen on the model's TPS survey model, handing itself to shared functions that
 * do the page, key, averaging and storing work. OnInitialize adds the pages, and OnEnter restores
 * the page that OnLeave kept. OnResume attaches the position observer that OnLeave detaches, and
 * SetMeasKeys rebuilds the keys from the busy state.
 */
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
    // Stays attached across OnLeave, which detaches only the position observer.
    m_oIdObserver.Attach(GetIdGenerator()->GetSubject());
}

void RepTpsSurveyControllerC::OnInitialize()
{
    AddSurveyPages(*this, m_oModel, m_oModel.GetTpsSurveyModel());
}

void RepTpsSurveyControllerC::OnEnter()
{
    RestoreSurveyPage(*this);
    EnterSurvey(*this);
}

void RepTpsSurveyControllerC::OnResume()
{
    CreateApplSettings(*this, m_oModel);
    m_oPositionObserver.Attach(m_oModel.GetTpsSurveyModel().GetPositionSubject());
    // The observer hears only positions from now on, so the deltas are brought up to date once
    // here.
    m_oModel.UpdateCurrentDeltasFromSensor();
}

void RepTpsSurveyControllerC::OnLeave(int /*nExitCode*/)
{
    KeepSurveyPage(*this);
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void RepTpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    OnSurveyChildClosed(*this, *this, nId, nExitCode);
}

void RepTpsSurveyControllerC::OnDialogClosed(int nId, int nExitCode)
{
    // Only ESC stops the measurement from here; closing with another exit code leaves it alone.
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
    SetPlaneKeys(*this, *this, m_oModel);
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] { GetIdGenerator()->ToggleIndividual(); });
    // The point id mode behind Shift+F5 can't be toggled while a measurement is running.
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
    // The result is held so that the average key is refreshed after a failed store too.
    const bool bStored = StoreSurveyPoint(*this, m_oModel, *GetSurveyModel());
    // A point that has no average of its own takes the key of the one before away; the instrument may stay as idle
    // as it was, which sets no keys.
    SetAverageKey(*this, *this, CTL_PointAverage, !IsBusy());
    return bStored;
}

} // namespace REP::TPS
