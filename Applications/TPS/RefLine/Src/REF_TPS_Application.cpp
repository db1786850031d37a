/*
 * Runs measuring to the reference line and staking to it as two controllers built alike. Each is
 * given its survey model on construction, makes its pages on initialization and listens to
 * positions between entering and leaving. Every position becomes a measured point, is computed
 * against the line or the target, and refreshes the value and info pages. Storing passes a chain
 * of checks and then adds the line's results to the stored point; staking afterwards steps to the
 * next target or closes.
 */
#include "REF_TPS_Application.hpp"

#include "Measure/QAF_SurveyMap.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REF::TPS {

// MeasurementC starts without a survey model and gets m_poSurvey in the body. The pages, the
// average dialog and the controller all work on that one model.
MeasureLineControllerC::MeasureLineControllerC(RefLineModelC& oModel)
    : MeasurementC(nullptr), m_oModel(oModel), m_oComputation(oModel)
{
    SetSurveyModel(m_poSurvey.get());
    SetTitle(TT_MEASURE_TO_LINE);
    SetModel(m_poSurvey.get());
    SetUpdateOnlyWithDistance(true);
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(m_poSurvey.get()));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
}

void MeasureLineControllerC::OnInitialize()
{
    m_poValues = AddPage(std::make_unique<LineValuesDialogC>(m_oModel, *m_poSurvey), TT_SURVEY);
    m_poInfo = AddPage(std::make_unique<InfoDialogC>(m_oModel, *m_poSurvey), TT_INFO);
    AddPage(std::make_unique<QAF::SurveyMapC>(*m_poSurvey), TT_MAP)->SetHelpId(HLP_Map);
}

void MeasureLineControllerC::OnEnter()
{
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    // Null stands for no measurement yet; OnPosition later passes a real point.
    m_oComputation.ComputeMeasuredValues(nullptr);
    // Attached before measuring is activated, so that the first position is not missed.
    m_oPositionObserver.Attach(m_poSurvey->GetPositionSubject());
    ActivateMeasurement();
}

void MeasureLineControllerC::OnLeave(int /*nExitCode*/)
{
    // Detached first, so that no position reaches the pages while measuring is shut down.
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void MeasureLineControllerC::OnDialogClosed(int nId, int nExitCode)
{
    // Only ESC in the average dialog ends the measurement; any other exit leaves it as it is.
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void MeasureLineControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poSurvey->GetPosition());
    m_oComputation.ComputeMeasuredValues(&oMeasured);
    // The pages are made in OnInitialize, and one that is not there is skipped. The map is left
    // out, as it was given the survey model itself.
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void MeasureLineControllerC::SetMeasKeys(int /*nState*/)
{
    SetStandardMeasKeys(*this);
    SetKey(FK_F5, K_LINE, [this] { Close(EC_KEY_ESC); });
    // The label depends on the generator's state, so the keys are laid out again after each
    // toggle.
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] {
        GetIdGenerator()->ToggleIndividual();
        SetMeasKeys(0);
    });
    // While a measurement runs, neither closing nor switching the id is allowed.
    for (const int nKey : {FK_F5, FK_ShiftF5})
        EnableKey(nKey, !IsBusy());
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

bool MeasureLineControllerC::Store()
{
    // The checks stop at the first failure. The run settings come last, so none are created for a
    // point that cannot be stored or whose id is refused.
    if (!CanStore() || !CheckPointId() || !CreateRunSettings(*this, m_oModel, MEASURE_APPLICATION))
        return false;
    // The position is fixed before StorePoint runs; the callback then attaches the line's results
    // for it to the stored point.
    const GMP::Point3DC oMeasured = ToMeasuredPoint(GetSurveyModel()->GetPointPosition());
    return StorePoint(
        [&](const ODM::PointRefC& oPoint) { return m_oComputation.StoreSurveyResult(oPoint, oMeasured); });
}

// Staking

StakeLineControllerC::StakeLineControllerC(RefLineModelC& oModel)
    : MeasurementC(nullptr), RefStakeoutControllerC(&oModel), m_oModel(oModel), m_oStake(&oModel)
{
    SetSurveyModel(m_poSurvey.get());
    SetTitle(TT_STAKE_TO_LINE);
    SetModel(m_poSurvey.get());
    SetUpdateOnlyWithDistance(true);
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(m_poSurvey.get()));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
}

void StakeLineControllerC::OnInitialize()
{
    m_poValues = AddPage(std::make_unique<StakeValuesDialogC>(m_oModel, *m_poSurvey), TT_SURVEY);
    m_poInfo = AddPage(std::make_unique<InfoDialogC>(m_oModel, *m_poSurvey), TT_INFO);
    AddPage(std::make_unique<QAF::SurveyMapC>(*m_poSurvey), TT_MAP)->SetHelpId(HLP_Map);
}

void StakeLineControllerC::OnEnter()
{
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    // The targets have to be begun before ShowTarget, which asks for the current target's id.
    BeginTargets();
    ShowTarget();
    m_oPositionObserver.Attach(m_poSurvey->GetPositionSubject());
    ActivateMeasurement();
}

void StakeLineControllerC::OnLeave(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void StakeLineControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void StakeLineControllerC::ShowTarget()
{
    // The old target is dropped before the new one is shown. A target without an id leaves the
    // point id as it was.
    ResetTarget();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poSurvey->SetPointId(strId);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void StakeLineControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poSurvey->GetPosition());
    UpdateMeasuredValues(oMeasured, &m_oTarget);
    UpdateHeightDifference(oMeasured);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void StakeLineControllerC::SetMeasKeys(int /*nState*/)
{
    SetStandardMeasKeys(*this);
    // Only a grid has rows, so the key is set for that task alone.
    if (m_oModel.GetTask() == TSK_GRIDSTAKE_LINE)
        SetKey(FK_ShiftF4, K_NEXT_ROW, [this] {
            GridNextLine();
            ShowTarget();
        });
    SetKey(FK_F5, K_POINT, [this] { Close(EC_KEY_ESC); });
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] {
        GetIdGenerator()->ToggleIndividual();
        SetMeasKeys(0);
    });
    for (const int nKey : {FK_F5, FK_ShiftF5})
        EnableKey(nKey, !IsBusy());
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

bool StakeLineControllerC::Store()
{
    // Staking also asks CheckQuality, before the id is checked. When any check fails, the target
    // stays and nothing is stored.
    if (!CanStore() || !CheckQuality() || !CheckPointId() || !CreateRunSettings(*this, m_oModel, STAKE_APPLICATION))
        return false;
    const GMP::Point3DC oMeasured = ToMeasuredPoint(GetSurveyModel()->GetPointPosition());
    if (!StorePoint([&](const ODM::PointRefC& oPoint) { return StoreResult(oPoint, oMeasured); }))
        return false;
    // Only a stored point steps on.
    if (StepAfterStore())
        ShowTarget();
    else
        Close(EC_KEY_CONT);
    // Also true when the controller closes because no target is left to step to: the point itself
    // was stored.
    return true;
}

} // namespace REF::TPS
