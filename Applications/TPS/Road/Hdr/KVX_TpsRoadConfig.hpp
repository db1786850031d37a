/*
 * Supplies the total station's measuring controller to the road application through a
 * configuration registered on construction.
 */
#pragma once

#include "Shell/KVX_RoadConfig.hpp"

namespace KVX {

class TpsRoadConfigC : public RoadConfigC {
public:
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override;
};

class TpsRoadConfiguratorC : public RoadConfiguratorC {
public:
    TpsRoadConfiguratorC() { AddConfig(std::make_unique<TpsRoadConfigC>()); }
};

} // namespace KVX
