#pragma once

#include "Map/KVX_RoadMapMeasController.hpp"

namespace KVL {

/// The map of rail measuring. Its profile and cross section lie on the track centre line, whatever line counts the
/// chainages; the design point of the cross section is that of the chosen line of the track.
class RailMapMeasControllerC : public KVX::RoadMapMeasControllerC {
public:
    RailMapMeasControllerC();

protected:
    KVX::ChainageC GetChainage() const override;
    GMP::Point3DC CreateDesignPoint() const override;
};

} // namespace KVL
