#include "REF_TPS_Stakeout.hpp"

#include "GUI_Gui.hpp"
#include "REF_Application.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_StakeTexts.hpp"
#include "REF_Utilities.hpp"
#include "SAO_Results.hpp"
#include "STO_TpsTexts.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF::TPS {
namespace {

using M = RefLineModelC;

constexpr STO::StakeoutOptionsC OPTIONS{.bStakeoutDialog = true, .bConfiguration = false, .bDiffCheck = false};

} // namespace

// The check

RefTpsDiffCheckControllerC::RefTpsDiffCheckControllerC(RefTpsStakeoutModelC& oModel, const PolarLinesC& oPolarLines)
    : DiffCheckControllerC(oModel, oPolarLines)
{
    GUI::DialogC* poDialog = GetDialog<GUI::DialogC>(0);
    if (!VERIFY(poDialog != nullptr))
        return;
    poDialog->SetTitle(StringC(T_LINE_DIFF_CHECK));
    poDialog->SetInfoText(StringC(I_LINE_DIFF_CHECK));
    poDialog->SetHelpId(HLP_DiffCheck);
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(oModel.GetRefLineModel()->GetConfigModel());
    const bool bBox = poConfig != nullptr && poConfig->IsQualityCheck() &&
                      (poConfig->GetQualityCheckType() == ConfigModelC::QC_ChainageOffsetHeight ||
                       poConfig->GetQualityCheckType() == ConfigModelC::QC_ChainageOffset);
    const auto fnAdd = [&](const UTL::TextC& oLabel, const OptionalValueC& oValue, double dLimit) {
        const bool bOver = bBox && oValue.m_bValid && std::abs(oValue.m_dValue) > dLimit;
        const StringC strLabel = bOver ? UTL::Format("%s (%s)", oLabel, STO::V_SO_OVER_LIMIT) : StringC(oLabel);
        poDialog->AddOutput(GUI::IC_Distance, strLabel)
            .Value(oValue.m_bValid ? GUI::ItemValueC(oValue.m_dValue) : GUI::ItemValueC())
            .SetAlert(bOver);
    };
    poDialog->AddSpacer();
    fnAdd(P_CHECK_ALONG, oModel.GetDeltaDistAlong(), poConfig ? poConfig->m_dChainageLimit : 0.0);
    fnAdd(P_CHECK_ACROSS, oModel.GetDeltaOffset(), poConfig ? poConfig->m_dOffsetLimit : 0.0);
}

// The controller

RefTpsStakeoutControllerC::RefTpsStakeoutControllerC(RefLineModelC& oModel, RefTpsStakeoutModelC& oStake)
    : TpsStakeoutControllerC(oStake, OPTIONS), RefStakeoutControllerC(&oModel), m_poModel(&oStake)
{
    const bool bGrid = oModel.GetTask() == TSK_GRIDSTAKE_LINE;
    m_poModel->SetValue(STO::Keys::MAIN_TITLE, StringC(bGrid ? TT_STAKE_GRID : TT_STAKE_TO_LINE));
    m_poModel->SetValue(STO::Keys::HELP_ID, std::int32_t{HLP_StakePage});
    // The map's points are not targets here.
    m_poModel->SetValue(STO::Keys::MAP_POINT_SELECT, false);
}

std::unique_ptr<STO::StakePageDialogC> RefTpsStakeoutControllerC::CreateStakePage()
{
    auto poPage = std::make_unique<LineStakePageC>(*this, *this, std::make_unique<QTF::BullsEyeDrawCtrlC>(),
                                                   QAF::SMC_TYP_ReflectorHeight, STO::TPS::P_SO_REFLECTOR_HEIGHT);
    m_poPage = poPage.get();
    return poPage;
}

void RefTpsStakeoutControllerC::OnInitialize()
{
    TpsStakeoutControllerC::OnInitialize();
    RefLineModelC& oModel = *GetRefLineModel();
    RemoveDistCutCtrl();
    m_oMap.SetUp(GetMapDialog(), oModel);
    GetMapDialog().SetHelpId(HLP_StakeMap);
    if (auto* poFrame = GetDialog<STO::StakeoutDialogC>(DLG_STAKEOUT))
        poFrame->InsertPage(poFrame->GetPageIndex(STO::StakeoutDialogC::PAGE_Map),
                            std::make_unique<InfoDialogC>(oModel, m_poModel->GetSurveyModel()), StringC(TT_INFO),
                            PAGE_INFO);
    if (auto* poApplication = dynamic_cast<RefLineApplC*>(GetApplication()))
        VERIFY(AddController(CTL_CONFIG, poApplication->CreateConfigController(true)));
}

void RefTpsStakeoutControllerC::OnEnter()
{
    BeginTargets();
    ResetTarget();
    GetIdGenerator()->Refresh();
    TpsStakeoutControllerC::OnEnter();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poModel->GetSurveyModel().SetPointId(strId);
    m_oMap.DrawLine(*GetRefLineModel());
    ShowShiftsInfo(*GetRefLineModel());
    // Once the screen is up, the telescope turns to the first target when the settings say so.
    m_oStartTimer.Start(1);
}

void RefTpsStakeoutControllerC::OnLeave(int nExitCode)
{
    m_oStartTimer.Stop();
    TpsStakeoutControllerC::OnLeave(nExitCode);
}

void RefTpsStakeoutControllerC::SetStakeTarget(const GMP::Point3DC& oTarget)
{
    m_poModel->SetStakePt(oTarget.HasPlanPosition()
                              ? SDI::PositionC::FromEastNorth(oTarget.GetX(), oTarget.GetY(), oTarget.GetZ())
                              : SDI::PositionC());
}

ODM::ApplicationRefC RefTpsStakeoutControllerC::CreateApplicationRecord()
{
    RefLineModelC& oModel = *GetRefLineModel();
    const bool bGrid = oModel.GetTask() == TSK_GRIDSTAKE_LINE;
    const ODM::ApplicationRefC oRecord =
        GetMeasurement().CreateApplicationRecord(StringC("ApplRefLine"), bGrid ? GRID_APPLICATION : STAKE_APPLICATION,
                                                 GetStakeModel().GetConfigModel().GetConfigId());
    if (oRecord)
        VERIFY(CreateDbApplSettings(oRecord, oModel));
    return oRecord;
}

void RefTpsStakeoutControllerC::AdjustBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye)
{
    // The differences to the line follow every measurement; the line is the one drawn, not read again.
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition());
    UpdateLineValues(oMeasured);
    const bool bAlongLine = GetSettings().eOrientation == TPS_ALONG_LINE;
    AdjustLineBullsEye(oBullsEye, *GetRefLineModel(), *m_poModel,
                       bAlongLine ? m_oMap.GetLine() : KSN::StringlinePtrC());
}

void RefTpsStakeoutControllerC::OnStakeoutUpdated()
{
    m_oMap.Update(*GetRefLineModel(), ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition()));
    if (m_poPage != nullptr)
        m_poPage->RefreshLineCtrls();
    if (auto* poFrame = GetDialog<STO::StakeoutDialogC>(DLG_STAKEOUT))
        if (GUI::DialogC* poInfo = poFrame->GetDialogForId(PAGE_INFO))
            poInfo->Refresh();
}

void RefTpsStakeoutControllerC::RefreshInfoPage()
{
    auto* poFrame = GetDialog<STO::StakeoutDialogC>(DLG_STAKEOUT);
    if (!VERIFY(poFrame != nullptr))
        return;
    // The page is built from the settings, which may have changed.
    poFrame->ReplacePage(poFrame->GetPageIndex(PAGE_INFO),
                         std::make_unique<InfoDialogC>(*GetRefLineModel(), m_poModel->GetSurveyModel()),
                         StringC(TT_INFO), PAGE_INFO);
    m_oMap.RelabelAlong(*GetRefLineModel());
}

void RefTpsStakeoutControllerC::OnConfigChanged(int nItem, int nValue)
{
    TpsStakeoutControllerC::OnConfigChanged(nItem, nValue);
}

void RefTpsStakeoutControllerC::LayOutKeys()
{
    TpsStakeoutControllerC::LayOutKeys();
    if (IsBusy()) {
        MaskKey(FK_F4);
        MaskKey(FK_F5);
        return;
    }
    if (TPI::Sensor()->HasCapability(TPI::CAP_Distance)) {
        SetFunctionKey(FK_F1, K_MEASURE_AND_STORE_LINE, [this] {
            if (CheckTarget())
                MeasureAndStore();
        });
        SetFunctionKey(FK_F2, STO::TPS::K_SO_DISTANCE, [this] {
            if (CheckTarget())
                StartDist();
        });
    }
    SetFunctionKey(FK_F3, STO::TPS::K_SO_RECORD, [this] { OnStoreKeyPressed(); });
    const RefLineModelC& oModel = *GetRefLineModel();
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
    const bool bChainage = poConfig != nullptr && poConfig->IsChainageUsed();
    if (oModel.GetTask() == TSK_GRIDSTAKE_LINE) {
        SetFunctionKey(FK_F4, K_NEXT_GRID_POINT, [this] {
            GridNextPoint();
            ShowNewTarget();
        });
        SetFunctionKey(FK_F5, K_NEXT_ROW, [this] { NextGridRow(); });
    } else if (oModel.GetItemBool(M::MI_USE_INCREMENTS)) {
        SetFunctionKey(FK_F4, bChainage ? K_MINUS_INCREMENT : K_MINUS_DIST_INCREMENT, [this] { Step(false); });
        SetFunctionKey(FK_F5, bChainage ? K_PLUS_INCREMENT : K_PLUS_DIST_INCREMENT, [this] { Step(true); });
    } else {
        MaskKey(FK_F4);
        MaskKey(FK_F5);
    }
}

bool RefTpsStakeoutControllerC::IsCheckDue()
{
    if (FindExceededLimits().empty())
        return false;
    // The check shows the differences as they are now, so it is made anew each time.
    AddController(CTL_DIFF_CHECK, std::make_unique<RefTpsDiffCheckControllerC>(*m_poModel, GetPolarLines()));
    return true;
}

bool RefTpsStakeoutControllerC::StoreOwnResults(const ODM::PointRefC& oStored)
{
    return StoreResult(oStored, ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition()));
}

bool RefTpsStakeoutControllerC::Store()
{
    m_bStored = TpsStakeoutControllerC::Store();
    return m_bStored;
}

void RefTpsStakeoutControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    if (std::exchange(m_bStored, false))
        AfterStored(EC_StoredAfterMeasuring);
    else
        TpsStakeoutControllerC::OnTargetPointMeasFinished(eStatus);
}

void RefTpsStakeoutControllerC::OnStoreKeyPressed()
{
    OnStoreKey();
    if (std::exchange(m_bStored, false))
        AfterStored(EC_StoredByKey);
}

void RefTpsStakeoutControllerC::AfterStored(int nExitCode)
{
    if (GetRefLineModel()->GetTask() == TSK_GRIDSTAKE_LINE) {
        GridNextPoint();
        ShowNewTarget();
        return;
    }
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(GetRefLineModel()->GetConfigModel());
    if (poConfig != nullptr && poConfig->GetViewResultsPage() == ConfigModelC::YES)
        ShowResults();
    else
        ActAfterStoring(nExitCode);
}

void RefTpsStakeoutControllerC::ShowResults()
{
    const ODM::PointRefC& oStored = GetMeasResult().GetStoredPoint();
    if (auto* poResults = GetController<SAO::SaoStakeResultsTabbedControllerC>(CTL_RESULTS))
        poResults->SetPoint(oStored);
    else
        VERIFY(AddController(CTL_RESULTS,
                             std::make_unique<SAO::SaoStakeResultsTabbedControllerC>(*GetRefLineModel(), oStored)));
    VERIFY(SetActiveController(CTL_RESULTS));
}

void RefTpsStakeoutControllerC::ActAfterStoring(int nExitCode)
{
    if (!StepAfterStore()) {
        Close(nExitCode);
        return;
    }
    ShowNewTarget();
}

void RefTpsStakeoutControllerC::Step(bool bForward)
{
    if (bForward)
        NextDesignPoint();
    else
        PreviousDesignPoint();
    VERIFY(GetRefLineModel()->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, GetRefLineModel()->GetDefinedDistAlong()));
    ShowNewTarget();
}

void RefTpsStakeoutControllerC::NextGridRow()
{
    GridNextLine();
    ShowNewTarget();
}

void RefTpsStakeoutControllerC::ShowNewTarget()
{
    ClassifyDefinedPoint();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poModel->GetSurveyModel().SetPointId(strId);
    UpdateStakeout();
    LayOutKeys();
    OnTargetChanged();
}

void RefTpsStakeoutControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_RESULTS) {
        if (nExitCode == EC_KEY_QUIT)
            Close(EC_KEY_QUIT);
        else
            ActAfterStoring(nExitCode);
        return;
    }
    TpsStakeoutControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == CTL_CONFIG) {
        RefreshInfoPage();
        m_oMap.DrawLine(*GetRefLineModel());
        ResetTarget();
        UpdateStakeout();
        LayOutKeys();
        return;
    }
    if (nId != CTL_DIFF_CHECK)
        return;
    const bool bStored = std::exchange(m_bStored, false);
    if (nExitCode == STO::DiffCheckControllerC::EC_Back ||
        (nExitCode == STO::DiffCheckControllerC::EC_Store && !bStored))
        return;
    if (nExitCode != STO::DiffCheckControllerC::EC_Store && nExitCode != STO::DiffCheckControllerC::EC_Skip)
        return;
    if (GetRefLineModel()->GetTask() == TSK_GRIDSTAKE_LINE) {
        GridNextPoint();
        ShowNewTarget();
        return;
    }
    Close(nExitCode == STO::DiffCheckControllerC::EC_Store ? EC_CheckStored : EC_CheckSkipped);
}

} // namespace REF::TPS
