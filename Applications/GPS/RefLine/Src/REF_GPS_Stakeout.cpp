#include "REF_GPS_Stakeout.hpp"

#include "Measure/QAF_SurveyMap.hpp"
#include "QAF_MeasureKeys.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "UTL_Verify.hpp"

namespace REF::GPS {

RefGpsStakeoutControllerC::RefGpsStakeoutControllerC(RefLineModelC& oModel, RefGpsStakeoutModelC& oStake)
    : MeasurementC(&oStake), RefStakeoutControllerC(&oModel), m_oModel(oModel), m_oStake(oStake), m_poSurvey(&oStake)
{
    SetTitle(TT_STAKE_TO_LINE);
    SetModel(m_poSurvey);
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
}

void RefGpsStakeoutControllerC::OnInitialize()
{
    m_poValues = AddPage(std::make_unique<StakeValuesDialogC>(m_oModel, *m_poSurvey), TT_SURVEY);
    m_poInfo = AddPage(std::make_unique<InfoDialogC>(m_oModel, *m_poSurvey), TT_INFO);
    AddPage(std::make_unique<QAF::SurveyMapC>(*m_poSurvey), TT_MAP)->SetHelpId(HLP_Map);
}

void RefGpsStakeoutControllerC::OnEnter()
{
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    BeginTargets();
    ShowTarget();
    m_oPositionObserver.Attach(m_poSurvey->GetPositionSubject());
    ActivateMeasurement();
}

void RefGpsStakeoutControllerC::OnLeave(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void RefGpsStakeoutControllerC::ShowTarget()
{
    ResetTarget();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poSurvey->SetPointId(strId);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void RefGpsStakeoutControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poSurvey->GetPointPosition());
    UpdateMeasuredValues(oMeasured, &m_oTarget);
    UpdateHeightDifference(oMeasured);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void RefGpsStakeoutControllerC::SetMeasKeys(int nState)
{
    MaskKeys(FK_F1, FK_F3);
    if (nState == MS_Ready) {
        SetKey(FK_F1, QAF::K_MEASURE_AND_STORE, [this] { MeasureAndStore(); });
        SetKey(FK_F2, QAF::K_START_OCCUPATION, [this] { StartOccupation(); });
    } else
        SetKey(FK_F1, nState == MS_Occupying ? QAF::K_STOP_MEASURING : QAF::K_STORE_OCCUPATION,
               [this] { AdvanceOccupation(); });
    if (m_oModel.GetTask() == TSK_GRIDSTAKE_LINE)
        SetKey(FK_ShiftF4, K_NEXT_ROW, [this] {
            GridNextLine();
            ShowTarget();
        });
    SetKey(FK_F5, K_POINT, [this] { Close(EC_KEY_ESC); });
    EnableKey(FK_F5, nState == MS_Ready);
}

bool RefGpsStakeoutControllerC::Store()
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
    return true;
}

} // namespace REF::GPS
