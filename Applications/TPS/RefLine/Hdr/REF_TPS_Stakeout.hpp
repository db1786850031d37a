#pragma once

#include "REF_SensorStakeout.hpp"
#include "REF_TPS_Models.hpp"
#include "STO_TpsStakeoutController.hpp"

namespace REF::TPS {

/// The check of a staked point whose differences exceed the line's limits: the stakeout's lines, and the
/// differences along and across the line, each marked when it is beyond the line's limit, the height and the 2D
/// difference too. Store keeps the point all the same, Skip leaves it, Back measures again.
class RefTpsDiffCheckControllerC : public STO::DiffCheckControllerC {
public:
    RefTpsDiffCheckControllerC(RefTpsStakeoutModelC& oModel, const PolarLinesC& oPolarLines,
                               const RefStakeoutControllerC::ExceededC& oExceeded);
};

using TpsLineStakeoutBaseC = SensorStakeoutControllerC<STO::TPS::TpsStakeoutControllerC, RefTpsStakeoutModelC>;

/// Stakes places beside the reference line with the total station: the stakeout's measuring, bull's-eye, map and
/// turning of the telescope, with the target that the line gives, the line and the normal to it on the map, and the
/// line's limits and results. After a stored point it opens the results, steps on by the increment, or closes for
/// the point to be defined anew; in a grid it moves to the next grid point, and turns the telescope to it when the
/// settings say so.
class RefTpsStakeoutControllerC : public TpsLineStakeoutBaseC {
public:
    /// The point was stored after measuring, or by the store key; the check was left without storing, or by storing.
    enum ExitT { EC_StoredAfterMeasuring = 1003, EC_StoredByKey = 1004, EC_CheckSkipped = 1005, EC_CheckStored = 1006 };

    RefTpsStakeoutControllerC(RefLineModelC& oModel, RefTpsStakeoutModelC& oStake);

protected:
    std::unique_ptr<STO::StakePageDialogC> CreateStakePage() override;
    bool IsCheckDue() override;
    void LayOutKeys() override;

    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    bool Store() override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;

private:
    void OnStoreKeyPressed();
    void OnDiffCheckClosed(int nExitCode);

    UTL::TimerC m_oStartTimer{[this] { OnTargetChanged(); }};
};

} // namespace REF::TPS
