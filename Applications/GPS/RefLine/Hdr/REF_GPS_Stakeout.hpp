#pragma once

#include "REF_GPS_Models.hpp"
#include "REF_SensorStakeout.hpp"
#include "STO_GpsStakeoutController.hpp"

namespace REF::GPS {

using GpsLineStakeoutBaseC = SensorStakeoutControllerC<STO::GPS::GpsStakeoutControllerC, RefGpsStakeoutModelC>;

/// Stakes places beside the reference line with GNSS: the stakeout's occupation, bull's-eye and map, with the target
/// that the line gives, the line and the normal to it on the map, and the line's limits and results. After a stored
/// point it opens the results, steps on by the increment, or closes for the point to be defined anew; in a grid it
/// moves to the next grid point.
class RefGpsStakeoutControllerC : public GpsLineStakeoutBaseC {
public:
    /// The point was stored by the store key.
    enum ExitT { EC_StoredByKey = 1004 };

    RefGpsStakeoutControllerC(RefLineModelC& oModel, RefGpsStakeoutModelC& oStake);

protected:
    std::unique_ptr<STO::StakePageDialogC> CreateStakePage() override;
    bool HasOwnOrientationLine() const override { return IsGuidedAlongLine(); }
    void LayOutKeys() override;
    void OnTrigger() override;
    bool Store() override;
};

} // namespace REF::GPS
