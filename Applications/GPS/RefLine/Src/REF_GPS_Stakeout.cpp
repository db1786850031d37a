#include "REF_GPS_Stakeout.hpp"

#include "GUI_Gui.hpp"
#include "REF_Application.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_StakeTexts.hpp"
#include "REF_Utilities.hpp"
#include "SAO_Results.hpp"
#include "STO_GpsTexts.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF::GPS {
namespace {

using M = RefLineModelC;

constexpr STO::StakeoutOptionsC OPTIONS{.bStakeoutDialog = true, .bConfiguration = false, .bDiffCheck = false};

} // namespace

// The controller

RefGpsStakeoutControllerC::RefGpsStakeoutControllerC(RefLineModelC& oModel, RefGpsStakeoutModelC& oStake)
    : GpsStakeoutControllerC(oStake, OPTIONS), RefStakeoutControllerC(&oModel), m_poModel(&oStake)
{
    const bool bGrid = oModel.GetTask() == TSK_GRIDSTAKE_LINE;
    m_poModel->SetValue(STO::Keys::MAIN_TITLE, StringC(bGrid ? TT_STAKE_GRID : TT_STAKE_TO_LINE));
    m_poModel->SetValue(STO::Keys::HELP_ID, std::int32_t{HLP_StakePage});
    // The map's points are not targets here.
    m_poModel->SetValue(STO::Keys::MAP_POINT_SELECT, false);
}

std::unique_ptr<STO::StakePageDialogC> RefGpsStakeoutControllerC::CreateStakePage()
{
    auto poPage = std::make_unique<LineStakePageC>(*this, *this, std::make_unique<QGF::BullsEyeDrawCtrlC>(),
                                                   QAF::SMC_TYP_AntennaHeight, STO::GPS::P_SO_ANTENNA_HEIGHT);
    m_poPage = poPage.get();
    return poPage;
}

void RefGpsStakeoutControllerC::OnInitialize()
{
    GpsStakeoutControllerC::OnInitialize();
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

void RefGpsStakeoutControllerC::OnEnter()
{
    BeginTargets();
    ResetTarget();
    GetIdGenerator()->Refresh();
    GpsStakeoutControllerC::OnEnter();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poModel->GetSurveyModel().SetPointId(strId);
    m_oMap.DrawLine(*GetRefLineModel());
    ShowShiftsInfo(*GetRefLineModel());
}

void RefGpsStakeoutControllerC::SetStakeTarget(const GMP::Point3DC& oTarget)
{
    m_poModel->SetStakePt(oTarget.HasPlanPosition()
                              ? SDI::PositionC::FromEastNorth(oTarget.GetX(), oTarget.GetY(), oTarget.GetZ())
                              : SDI::PositionC());
}

ODM::ApplicationRefC RefGpsStakeoutControllerC::CreateApplicationRecord()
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

void RefGpsStakeoutControllerC::AdjustBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye)
{
    // The differences to the line follow every measurement; the line is the one drawn, not read again.
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition());
    UpdateLineValues(oMeasured);
    const bool bAlongLine = GetSettings().eOrientation == GNSS_ALONG_LINE;
    AdjustLineBullsEye(oBullsEye, *GetRefLineModel(), *m_poModel,
                       bAlongLine ? m_oMap.GetLine() : KSN::StringlinePtrC());
}

void RefGpsStakeoutControllerC::OnStakeoutUpdated()
{
    m_oMap.Update(*GetRefLineModel(), ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition()));
    if (m_poPage != nullptr)
        m_poPage->RefreshLineCtrls();
    if (auto* poFrame = GetDialog<STO::StakeoutDialogC>(DLG_STAKEOUT))
        if (GUI::DialogC* poInfo = poFrame->GetDialogForId(PAGE_INFO))
            poInfo->Refresh();
}

void RefGpsStakeoutControllerC::RefreshInfoPage()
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

void RefGpsStakeoutControllerC::LayOutKeys()
{
    GpsStakeoutControllerC::LayOutKeys();
    // The nearest point of a list has no place here.
    MaskKey(FK_F2);
    if (IsBusy()) {
        MaskKey(FK_F4);
        MaskKey(FK_F5);
        return;
    }
    const RefLineModelC& oModel = *GetRefLineModel();
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
    const bool bChainage = poConfig != nullptr && poConfig->IsChainageUsed();
    if (oModel.GetTask() == TSK_GRIDSTAKE_LINE) {
        SetFunctionKey(FK_F4, K_NEXT_GRID_POINT, [this] {
            GridNextPoint();
            ShowNewTarget();
        });
        SetFunctionKey(FK_F5, K_NEXT_ROW, [this] {
            GridNextLine();
            ShowNewTarget();
        });
    } else if (oModel.GetItemBool(M::MI_USE_INCREMENTS)) {
        SetFunctionKey(FK_F4, bChainage ? K_MINUS_INCREMENT : K_MINUS_DIST_INCREMENT, [this] { Step(false); });
        SetFunctionKey(FK_F5, bChainage ? K_PLUS_INCREMENT : K_PLUS_DIST_INCREMENT, [this] { Step(true); });
    } else {
        MaskKey(FK_F4);
        MaskKey(FK_F5);
    }
}

void RefGpsStakeoutControllerC::OnTrigger()
{
    GpsStakeoutControllerC::OnTrigger();
    if (std::exchange(m_bStored, false))
        AfterStored(EC_StoredByKey);
}

bool RefGpsStakeoutControllerC::StoreOwnResults(const ODM::PointRefC& oStored)
{
    return StoreResult(oStored, ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition()));
}

bool RefGpsStakeoutControllerC::Store()
{
    // The stakeout's own check is off: the line's limits are asked here.
    m_bStored = CheckQuality() && GpsStakeoutControllerC::Store();
    return m_bStored;
}

void RefGpsStakeoutControllerC::AfterStored(int nExitCode)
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

void RefGpsStakeoutControllerC::ShowResults()
{
    const ODM::PointRefC& oStored = GetMeasResult().GetStoredPoint();
    if (auto* poResults = GetController<SAO::SaoStakeResultsTabbedControllerC>(CTL_RESULTS))
        poResults->SetPoint(oStored);
    else
        VERIFY(AddController(CTL_RESULTS,
                             std::make_unique<SAO::SaoStakeResultsTabbedControllerC>(*GetRefLineModel(), oStored)));
    VERIFY(SetActiveController(CTL_RESULTS));
}

void RefGpsStakeoutControllerC::ActAfterStoring(int nExitCode)
{
    if (!StepAfterStore()) {
        Close(nExitCode);
        return;
    }
    ShowNewTarget();
}

void RefGpsStakeoutControllerC::Step(bool bForward)
{
    if (bForward)
        NextDesignPoint();
    else
        PreviousDesignPoint();
    VERIFY(GetRefLineModel()->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, GetRefLineModel()->GetDefinedDistAlong()));
    ShowNewTarget();
}

void RefGpsStakeoutControllerC::ShowNewTarget()
{
    ClassifyDefinedPoint();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poModel->GetSurveyModel().SetPointId(strId);
    UpdateStakeout();
    LayOutKeys();
}

void RefGpsStakeoutControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_RESULTS) {
        if (nExitCode == EC_KEY_QUIT)
            Close(EC_KEY_QUIT);
        else
            ActAfterStoring(nExitCode);
        return;
    }
    GpsStakeoutControllerC::OnControllerClosed(nId, nExitCode);
    if (nId == CTL_CONFIG) {
        RefreshInfoPage();
        m_oMap.DrawLine(*GetRefLineModel());
        ResetTarget();
        UpdateStakeout();
        LayOutKeys();
        return;
    }
}

} // namespace REF::GPS
