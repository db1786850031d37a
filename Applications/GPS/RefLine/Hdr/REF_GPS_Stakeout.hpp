#pragma once

#include "REF_GPS_Models.hpp"
#include "REF_LineStakeout.hpp"
#include "REF_StakeoutController.hpp"
#include "STO_GpsStakeoutController.hpp"

namespace REF::GPS {

/// Stakes places beside the reference line with GNSS: the stakeout's occupation, bull's-eye and map, with the target
/// that the line gives, the line and the normal to it on the map, and the line's limits and results. After a stored
/// point it opens the results, steps on by the increment, or closes for the point to be defined anew; in a grid it
/// moves to the next grid point.
class RefGpsStakeoutControllerC : public STO::GPS::GpsStakeoutControllerC, public RefStakeoutControllerC {
public:
    /// The point was stored by the store key.
    enum ExitT { EC_StoredByKey = 1004 };
    enum { CTL_RESULTS = 8, PAGE_INFO = 4 };

    RefGpsStakeoutControllerC(RefLineModelC& oModel, RefGpsStakeoutModelC& oStake);

protected:
    // The stakeout's side.
    std::unique_ptr<STO::StakePageDialogC> CreateStakePage() override;
    bool HasOwnTargets() const override { return true; }
    bool StoreOwnResults(const ODM::PointRefC& oStored) override;
    ODM::ApplicationRefC CreateApplicationRecord() override;
    bool HasOwnOrientationLine() const override { return GetSettings().eOrientation == GNSS_ALONG_LINE; }
    void AdjustBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye) override;
    void OnStakeoutUpdated() override;
    void LayOutKeys() override;
    void OnTrigger() override;

    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;

    bool Store() override;

    // The reference line's side.
    StakeoutModelC* GetStakeoutModel() const override { return m_poModel; }
    void SetStakeTarget(const GMP::Point3DC& oTarget) override;

private:
    void RefreshInfoPage();
    void ShowNewTarget();
    void AfterStored(int nExitCode);
    void ShowResults();
    void ActAfterStoring(int nExitCode);
    void Step(bool bForward);

    RefGpsStakeoutModelC* m_poModel;
    LineStakePageC* m_poPage = nullptr;
    LineStakeMapC m_oMap;
    bool m_bStored = false;
};

} // namespace REF::GPS
