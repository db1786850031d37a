#pragma once

#include "GUI_Gui.hpp"
#include "REF_Application.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_LineStakeout.hpp"
#include "REF_StakeTexts.hpp"
#include "REF_StakeoutController.hpp"
#include "REF_Utilities.hpp"
#include "SAO_Results.hpp"
#include "Stake/STO_StakeoutController.hpp"
#include "UTL_Verify.hpp"

#include <memory>
#include <utility>

namespace REF {

/// What staking to the line does the same with either sensor: the stakeout of the sensor (`StakeoutT`) on its model
/// (`ModelT`, which holds the line's stake values too), with the reference line's half, the info page, the line and
/// the normal on the map, the keys that step by the increment or through the grid, and what follows a stored point:
/// the results, the next place, or the close for the point to be defined anew. A sensor build derives its stake
/// controller from it and adds only its stake page, its other keys and how a point comes to be stored.
template <class StakeoutT, class ModelT>
class SensorStakeoutControllerC : public StakeoutT, public RefStakeoutControllerC {
public:
    enum { CTL_RESULTS = 8, PAGE_INFO = 4 };

protected:
    /// `nAlongLine`: the number under which the sensor's settings keep the orientation along the line.
    SensorStakeoutControllerC(RefLineModelC& oModel, ModelT& oStake, int nAlongLine);

    // The stakeout's side.
    bool HasOwnTargets() const override { return true; }
    bool StoreOwnResults(const ODM::PointRefC& oStored) override;
    ODM::ApplicationRefC CreateApplicationRecord() override;
    void AdjustBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye) override;
    void OnStakeoutUpdated() override;
    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;

    // The reference line's side.
    StakeoutModelC* GetStakeoutModel() const override { return m_poModel; }
    void SetStakeTarget(const GMP::Point3DC& oTarget) override;

    /// The stake page with the sensor's bull's-eye and the line of its pole height.
    std::unique_ptr<STO::StakePageDialogC> CreateLinePage(std::unique_ptr<QAF::BullsEyeDrawCtrlC> poBullsEye,
                                                          QAF::StockLineT ePoleLine, const UTL::TextC& oPoleLabel);
    bool IsGuidedAlongLine() const { return this->GetSettings().eOrientation == m_nAlongLine; }
    /// F4 and F5: the next grid point and row, or a step by the increment back and on; masked while measuring and
    /// without increments.
    void LayOutStepKeys();
    /// Keeps whether the store that was asked for has stored a point, and answers it.
    bool NoteStored(bool bStored)
    {
        m_bStored = bStored;
        return bStored;
    }
    /// Whether the store last asked for stored a point; once asked, it is forgotten.
    bool TakeStored() { return std::exchange(m_bStored, false); }
    /// After a store: goes on as a stored point asks, and answers true, if one was stored.
    bool GoOnIfStored(int nExitCode);
    /// The target has changed: its id, the pages and the keys, and the telescope where it turns by itself.
    void ShowNewTarget();
    /// The screen's title names the target: its kind of place on the line, or its place in the grid.
    void ShowTargetTitle();

    ModelT* m_poModel;

private:
    GMP::Point3DC GetMeasuredPoint() const { return ToMeasuredPoint(m_poModel->GetSurveyModel().GetPointPosition()); }
    void RefreshInfoPage();
    void AfterStored(int nExitCode);
    void ShowResults();
    /// Steps on by the increment; without increments, closes with the code.
    void ActAfterStoring(int nExitCode);
    void Step(bool bForward);

    const int m_nAlongLine;
    LineStakePageC* m_poPage = nullptr;
    LineStakeMapC m_oMap;
    bool m_bStored = false;
};

template <class StakeoutT, class ModelT>
SensorStakeoutControllerC<StakeoutT, ModelT>::SensorStakeoutControllerC(RefLineModelC& oModel, ModelT& oStake,
                                                                        int nAlongLine)
    : StakeoutT(oStake, STO::StakeoutOptionsC{.bStakeoutDialog = true, .bConfiguration = false, .bDiffCheck = false}),
      RefStakeoutControllerC(&oModel), m_poModel(&oStake), m_nAlongLine(nAlongLine)
{
    const bool bGrid = oModel.GetTask() == TSK_GRIDSTAKE_LINE;
    m_poModel->SetValue(STO::Keys::MAIN_TITLE, StringC(bGrid ? TT_STAKE_GRID : TT_STAKE_TO_LINE));
    m_poModel->SetValue(STO::Keys::HELP_ID, std::int32_t{HLP_StakePage});
    // The map's points are not targets here.
    m_poModel->SetValue(STO::Keys::MAP_POINT_SELECT, false);
}

template <class StakeoutT, class ModelT>
std::unique_ptr<STO::StakePageDialogC>
SensorStakeoutControllerC<StakeoutT, ModelT>::CreateLinePage(std::unique_ptr<QAF::BullsEyeDrawCtrlC> poBullsEye,
                                                             QAF::StockLineT ePoleLine, const UTL::TextC& oPoleLabel)
{
    auto poPage = std::make_unique<LineStakePageC>(*this, *this, std::move(poBullsEye), ePoleLine, oPoleLabel);
    m_poPage = poPage.get();
    return poPage;
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::OnInitialize()
{
    StakeoutT::OnInitialize();
    RefLineModelC& oModel = *GetRefLineModel();
    this->RemoveDistCutCtrl();
    m_oMap.SetUp(this->GetMapDialog(), oModel);
    this->GetMapDialog().SetHelpId(HLP_StakeMap);
    if (auto* poFrame = this->template GetDialog<STO::StakeoutDialogC>(StakeoutT::DLG_STAKEOUT))
        poFrame->InsertPage(poFrame->GetPageIndex(STO::StakeoutDialogC::PAGE_Map),
                            std::make_unique<InfoDialogC>(oModel, m_poModel->GetSurveyModel()), StringC(TT_INFO),
                            PAGE_INFO);
    if (auto* poApplication = dynamic_cast<RefLineApplC*>(this->GetApplication()))
        VERIFY(this->AddController(StakeoutT::CTL_CONFIG, poApplication->CreateConfigController(true)));
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::OnEnter()
{
    BeginTargets();
    ResetTarget();
    this->GetIdGenerator()->Refresh();
    StakeoutT::OnEnter();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poModel->GetSurveyModel().SetPointId(strId);
    ShowTargetTitle();
    m_oMap.DrawLine(*GetRefLineModel());
    ShowShiftsInfo(*GetRefLineModel());
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::ShowTargetTitle()
{
    const StringC strTitle = GetTargetTitle();
    // Kept for the stakeout's frame, which reads it again whenever it is shown.
    m_poModel->SetValue(STO::Keys::MAIN_TITLE, strTitle);
    if (auto* poFrame = this->template GetDialog<STO::StakeoutDialogC>(StakeoutT::DLG_STAKEOUT))
        poFrame->SetTitle(strTitle);
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::SetStakeTarget(const GMP::Point3DC& oTarget)
{
    m_poModel->SetStakePt(oTarget.HasPlanPosition()
                              ? SDI::PositionC::FromEastNorth(oTarget.GetX(), oTarget.GetY(), oTarget.GetZ())
                              : SDI::PositionC());
}

template <class StakeoutT, class ModelT>
ODM::ApplicationRefC SensorStakeoutControllerC<StakeoutT, ModelT>::CreateApplicationRecord()
{
    RefLineModelC& oModel = *GetRefLineModel();
    const bool bGrid = oModel.GetTask() == TSK_GRIDSTAKE_LINE;
    const ODM::ApplicationRefC oRecord = this->GetMeasurement().CreateApplicationRecord(
        StringC("ApplRefLine"), bGrid ? GRID_APPLICATION : STAKE_APPLICATION,
        this->GetStakeModel().GetConfigModel().GetConfigId());
    if (oRecord)
        VERIFY(CreateDbApplSettings(oRecord, oModel));
    return oRecord;
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::AdjustBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye)
{
    // The differences to the line follow every measurement; the line is the one drawn, not read again.
    UpdateLineValues(GetMeasuredPoint());
    AdjustLineBullsEye(oBullsEye, *GetRefLineModel(), *m_poModel,
                       IsGuidedAlongLine() ? m_oMap.GetLine() : KSN::StringlinePtrC());
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::OnStakeoutUpdated()
{
    m_oMap.Update(*GetRefLineModel(), GetMeasuredPoint());
    // A typed place, a step or the next grid point comes through here as a new target; a grid point's peg bears its id.
    this->SetPegLabel(GetTargetPointId());
    ShowTargetTitle();
    if (m_poPage != nullptr)
        m_poPage->RefreshLineCtrls();
    if (auto* poFrame = this->template GetDialog<STO::StakeoutDialogC>(StakeoutT::DLG_STAKEOUT))
        if (GUI::DialogC* poInfo = poFrame->GetDialogForId(PAGE_INFO))
            poInfo->Refresh();
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::RefreshInfoPage()
{
    auto* poFrame = this->template GetDialog<STO::StakeoutDialogC>(StakeoutT::DLG_STAKEOUT);
    if (!VERIFY(poFrame != nullptr))
        return;
    // The page is built from the settings, which may have changed.
    poFrame->ReplacePage(poFrame->GetPageIndex(PAGE_INFO),
                         std::make_unique<InfoDialogC>(*GetRefLineModel(), m_poModel->GetSurveyModel()),
                         StringC(TT_INFO), PAGE_INFO);
    m_oMap.RelabelAlong(*GetRefLineModel());
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::LayOutStepKeys()
{
    if (this->IsBusy()) {
        this->MaskKey(GUI::FK_F4);
        this->MaskKey(GUI::FK_F5);
        return;
    }
    const RefLineModelC& oModel = *GetRefLineModel();
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
    const bool bChainage = poConfig != nullptr && poConfig->IsChainageUsed();
    if (oModel.GetTask() == TSK_GRIDSTAKE_LINE) {
        this->SetFunctionKey(GUI::FK_F4, K_NEXT_GRID_POINT, [this] {
            GridNextPoint();
            ShowNewTarget();
        });
        this->SetFunctionKey(GUI::FK_F5, K_NEXT_ROW, [this] {
            GridNextLine();
            ShowNewTarget();
        });
    } else if (oModel.GetItemBool(RefLineModelC::MI_USE_INCREMENTS)) {
        this->SetFunctionKey(GUI::FK_F4, bChainage ? K_MINUS_INCREMENT : K_MINUS_DIST_INCREMENT,
                             [this] { Step(false); });
        this->SetFunctionKey(GUI::FK_F5, bChainage ? K_PLUS_INCREMENT : K_PLUS_DIST_INCREMENT, [this] { Step(true); });
    } else {
        this->MaskKey(GUI::FK_F4);
        this->MaskKey(GUI::FK_F5);
    }
}

template <class StakeoutT, class ModelT>
bool SensorStakeoutControllerC<StakeoutT, ModelT>::StoreOwnResults(const ODM::PointRefC& oStored)
{
    return StoreResult(oStored, GetMeasuredPoint());
}

template <class StakeoutT, class ModelT>
bool SensorStakeoutControllerC<StakeoutT, ModelT>::GoOnIfStored(int nExitCode)
{
    if (!TakeStored())
        return false;
    AfterStored(nExitCode);
    return true;
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::AfterStored(int nExitCode)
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

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::ShowResults()
{
    const ODM::PointRefC& oStored = this->GetMeasResult().GetStoredPoint();
    if (auto* poResults = this->template GetController<SAO::SaoStakeResultsTabbedControllerC>(CTL_RESULTS))
        poResults->SetPoint(oStored);
    else
        VERIFY(this->AddController(
            CTL_RESULTS, std::make_unique<SAO::SaoStakeResultsTabbedControllerC>(*GetRefLineModel(), oStored)));
    VERIFY(this->SetActiveController(CTL_RESULTS));
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::ActAfterStoring(int nExitCode)
{
    if (!StepAfterStore()) {
        this->Close(nExitCode);
        return;
    }
    ShowNewTarget();
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::Step(bool bForward)
{
    if (bForward)
        NextDesignPoint();
    else
        PreviousDesignPoint();
    // The stepper moves the base of the steps only to the increments' own places.
    ShowNewTarget();
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::ShowNewTarget()
{
    // A grid point is typed by the line where it lies; a step keeps the kind of place that the stepper found, the end
    // of the line or the centre of an arc, for the title and the stored result.
    if (GetRefLineModel()->GetTask() == TSK_GRIDSTAKE_LINE)
        ClassifyDefinedPoint();
    if (const StringC strId = GetTargetPointId(); !strId.IsEmpty())
        m_poModel->GetSurveyModel().SetPointId(strId);
    this->UpdateStakeout();
    this->LayOutKeys();
    this->OnTargetChanged();
}

template <class StakeoutT, class ModelT>
void SensorStakeoutControllerC<StakeoutT, ModelT>::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_RESULTS) {
        if (nExitCode == GUI::EC_KEY_QUIT)
            this->Close(GUI::EC_KEY_QUIT);
        else
            ActAfterStoring(nExitCode);
        return;
    }
    StakeoutT::OnControllerClosed(nId, nExitCode);
    if (nId != StakeoutT::CTL_CONFIG)
        return;
    RefreshInfoPage();
    m_oMap.DrawLine(*GetRefLineModel());
    // The settings change how the target is found, not which place it is.
    ResetTarget(false);
    this->UpdateStakeout();
    this->LayOutKeys();
}

} // namespace REF
