#include "REF_TPS_Stakeout.hpp"

#include "Measure/QAF_SurveyMap.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "UTL_Verify.hpp"

namespace REF::TPS {

RefTpsStakeoutControllerC::RefTpsStakeoutControllerC(RefLineModelC& oModel, RefTpsStakeoutModelC& oStake)
    : MeasurementC(&oStake), RefStakeoutControllerC(&oModel), m_oModel(oModel), m_oStake(oStake), m_poSurvey(&oStake)
{
    SetTitle(TT_STAKE_TO_LINE);
    SetModel(m_poSurvey);
    SetUpdateOnlyWithDistance(true);
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(m_poSurvey));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
}

void RefTpsStakeoutControllerC::OnInitialize()
{
    m_poValues = AddPage(std::make_unique<StakeValuesDialogC>(m_oModel, *m_poSurvey), TT_SURVEY);
    m_poInfo = AddPage(std::make_unique<InfoDialogC>(m_oModel, *m_poSurvey), TT_INFO);
    AddPage(std::make_unique<QAF::SurveyMapC>(*m_poSurvey), TT_MAP)->SetHelpId(HLP_Map);
}

void RefTpsStakeoutControllerC::OnEnter()
{
    GetMeasResult().SetApplication({});
    GetIdGenerator()->Refresh();
    BeginTargets();
    ShowTarget();
    m_oPositionObserver.Attach(m_poSurvey->GetPositionSubject());
    ActivateMeasurement();
}

void RefTpsStakeoutControllerC::OnLeave(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
    DeactivateMeasurement();
}

void RefTpsStakeoutControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void RefTpsStakeoutControllerC::ShowTarget()
{
    ResetTarget();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poSurvey->SetPointId(strId);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void RefTpsStakeoutControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poSurvey->GetPosition());
    UpdateMeasuredValues(oMeasured, &m_oTarget);
    UpdateHeightDifference(oMeasured);
    for (GUI::DialogC* poPage : {m_poValues, m_poInfo})
        if (poPage)
            poPage->Refresh();
}

void RefTpsStakeoutControllerC::SetMeasKeys(int /*nState*/)
{
    SetStandardMeasKeys(*this);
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

bool RefTpsStakeoutControllerC::Store()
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

} // namespace REF::TPS
