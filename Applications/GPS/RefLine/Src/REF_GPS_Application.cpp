/*
 * Runs measuring to the reference line and staking to it with the receiver, as two controllers
 * built alike on MeasurementC. OnEnter attaches the position observer and starts the measurement,
 * and OnLeave undoes both. OnPosition turns the current position into values against the line and
 * refreshes the pages, while SetMeasKeys fits the keys to the occupation's state. Store runs its
 * checks before it saves the point with its line results. Staking also keeps a target, which is
 * shown on entry and moves on after a stored point.
 */
#include "REF_GPS_Application.hpp"

#include "Measure/QAF_SurveyMap.hpp"
#include "QAF_MeasureKeys.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REF::GPS {

// The base is given a null model because m_poSurvey does not exist yet while the base is
// constructed; SetSurveyModel hands it over in the body. Only the raw pointer is passed on, so the
// model has to live as long as this controller uses it.
MeasureLineControllerC::MeasureLineControllerC(RefLineModelC& oModel)
    : MeasurementC(nullptr), m_oModel(oModel), m_oComputation(oModel)
{
    SetSurveyModel(m_poSurvey.get());
    SetTitle(TT_MEASURE_TO_LINE);
    SetModel(m_poSurvey.get());
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
}

// AddPage takes over the pages, and the pointers kept here serve just to refresh them. The map's
// pointer is not kept, so OnPosition does not refresh that page.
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
    // A null point stands for no measured position yet.
    m_oComputation.ComputeMeasuredValues(nullptr);
    // Attached before the measurement is activated, so that a position arriving during activation
    // is not missed. OnLeave goes the other way round and detaches first.
    m_oPositionObserver.Attach(m_poSurvey->GetPositionSubject());
    ActivateMeasurement();
}

void MeasureLineControllerC::OnLeave(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void MeasureLineControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poSurvey->GetPointPosition());
    m_oComputation.ComputeMeasuredValues(&oMeasured);
    // The pointers are tested because they are set in OnInitialize, and a position may come before
    // the pages exist.
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void MeasureLineControllerC::SetMeasKeys(int nState)
{
    // Clears F1 to F3 first, since F2 is set in the ready state alone. Going from MS_Ready to
    // MS_Occupying, F1 changes from measure and store to stop, F2 stays masked and F5 is shown but
    // disabled.
    MaskKeys(FK_F1, FK_F3);
    if (nState == MS_Ready) {
        SetKey(FK_F1, QAF::K_MEASURE_AND_STORE, [this] { MeasureAndStore(); });
        SetKey(FK_F2, QAF::K_START_OCCUPATION, [this] { StartOccupation(); });
    } else
        SetKey(FK_F1, nState == MS_Occupying ? QAF::K_STOP_MEASURING : QAF::K_STORE_OCCUPATION,
               [this] { AdvanceOccupation(); });
    SetKey(FK_F5, K_LINE, [this] { Close(EC_KEY_ESC); });
    EnableKey(FK_F5, nState == MS_Ready);
}

bool MeasureLineControllerC::Store()
{
    // The checks stop at the first that fails, so the run settings are created only once the point
    // could otherwise be stored.
    if (!CanStore() || !CheckPointId() || !CreateRunSettings(*this, m_oModel, MEASURE_APPLICATION))
        return false;
    // The position is taken once, before storing, and the lambda refers to this local copy, so it
    // must not be kept beyond the call.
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
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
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
    // The targets must be begun before ShowTarget, which asks for the current target's point id.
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

// Brings the survey model and the pages into line with the current target. A target without an id
// leaves the point id as it was. Called after each change of target: on entry, on the next grid
// row and after a stored point.
void StakeLineControllerC::ShowTarget()
{
    ResetTarget();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poSurvey->SetPointId(strId);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void StakeLineControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poSurvey->GetPointPosition());
    UpdateMeasuredValues(oMeasured, &m_oTarget);
    UpdateHeightDifference(oMeasured);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void StakeLineControllerC::SetMeasKeys(int nState)
{
    MaskKeys(FK_F1, FK_F3);
    if (nState == MS_Ready) {
        SetKey(FK_F1, QAF::K_MEASURE_AND_STORE, [this] { MeasureAndStore(); });
        SetKey(FK_F2, QAF::K_START_OCCUPATION, [this] { StartOccupation(); });
    } else
        SetKey(FK_F1, nState == MS_Occupying ? QAF::K_STOP_MEASURING : QAF::K_STORE_OCCUPATION,
               [this] { AdvanceOccupation(); });
    // The row key is offered for the grid task alone. ShowTarget has to follow the step, or the
    // pages and the point id would still belong to the old row.
    if (m_oModel.GetTask() == TSK_GRIDSTAKE_LINE)
        SetKey(FK_ShiftF4, K_NEXT_ROW, [this] {
            GridNextLine();
            ShowTarget();
        });
    SetKey(FK_F5, K_POINT, [this] { Close(EC_KEY_ESC); });
    EnableKey(FK_F5, nState == MS_Ready);
}

bool StakeLineControllerC::Store()
{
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
    // True also when the controller has just been closed for want of a next target: the result
    // tells that the point was stored.
    return true;
}

} // namespace REF::GPS
