#pragma once

#include "REF_LineStakeout.hpp"
#include "REF_StakeoutController.hpp"
#include "REF_TPS_Models.hpp"
#include "STO_TpsStakeoutController.hpp"

namespace REF::TPS {

/// The check of a staked point whose differences exceed the line's limits: the stakeout's lines, and the
/// differences along and across the line, each marked when it is beyond its limit. Store keeps the point all the
/// same, Skip leaves it, Back measures again.
class RefTpsDiffCheckControllerC : public STO::DiffCheckControllerC {
public:
    RefTpsDiffCheckControllerC(RefTpsStakeoutModelC& oModel, const PolarLinesC& oPolarLines);
};

/// Stakes places beside the reference line with the total station: the stakeout's measuring, bull's-eye, map and
/// turning of the telescope, with the target that the line gives, the line and the normal to it on the map, and the
/// line's limits and results. After a stored point it opens the results, steps on by the increment, or closes for
/// the point to be defined anew; in a grid it moves to the next grid point, and turns the telescope to it when the
/// settings say so.
class RefTpsStakeoutControllerC : public STO::TPS::TpsStakeoutControllerC, public RefStakeoutControllerC {
public:
    /// The point was stored after measuring, or by the store key; the check was left without storing, or by storing.
    enum ExitT { EC_StoredAfterMeasuring = 1003, EC_StoredByKey = 1004, EC_CheckSkipped = 1005, EC_CheckStored = 1006 };
    enum { CTL_RESULTS = 8, PAGE_INFO = 4 };

    RefTpsStakeoutControllerC(RefLineModelC& oModel, RefTpsStakeoutModelC& oStake);

protected:
    // The stakeout's side.
    std::unique_ptr<STO::StakePageDialogC> CreateStakePage() override;
    bool HasOwnTargets() const override { return true; }
    bool StoreOwnResults(const ODM::PointRefC& oStored) override;
    bool IsCheckDue() override;
    ODM::ApplicationRefC CreateApplicationRecord() override;
    void AdjustBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye) override;
    void OnStakeoutUpdated() override;
    void LayOutKeys() override;
    void OnConfigChanged(int nItem, int nValue) override;

    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    bool Store() override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;

    // The reference line's side.
    StakeoutModelC* GetStakeoutModel() const override { return m_poModel; }
    void SetStakeTarget(const GMP::Point3DC& oTarget) override;

private:
    void RefreshInfoPage();
    /// The target has changed: its id, the pages, and the telescope when it turns by itself.
    void ShowNewTarget();
    void OnStoreKeyPressed();
    void AfterStored(int nExitCode);
    void ShowResults();
    /// Steps on by the increment; without increments, closes with the code.
    void ActAfterStoring(int nExitCode);
    void Step(bool bForward);
    void NextGridRow();

    RefTpsStakeoutModelC* m_poModel;
    LineStakePageC* m_poPage = nullptr;
    LineStakeMapC m_oMap;
    bool m_bStored = false;
    UTL::TimerC m_oStartTimer{[this] { OnTargetChanged(); }};
};

} // namespace REF::TPS
