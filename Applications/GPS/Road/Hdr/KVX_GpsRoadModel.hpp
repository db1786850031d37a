#pragma once

#include "Setout/KVX_RoadModel.hpp"

namespace KVX {

/// Computes for every position of the receiver, corrected for an antenna height that was changed since.
class GpsRoadModelC : public RoadModelC {
public:
    void UpdatePosition() override;
    /// That of the base station.
    bool GetCurrentPosition(GMP::Point3DC& oPosition) const override;
    std::unique_ptr<QAF::BullsEyeDrawCtrlC> CreateBullsEye() const override;
    /// The antenna's.
    double GetReflectorHeight() const override;
};

} // namespace KVX
