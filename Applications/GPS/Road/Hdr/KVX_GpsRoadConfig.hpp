/*
 * Gives the road applications the receiver's measuring screen, through a configurator that adds
 * the configuration when it is constructed.
 */
#pragma once

#include "Shell/KVX_RoadConfig.hpp"

namespace KVX {

class GpsRoadConfigC : public RoadConfigC {
public:
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override;
};

class GpsRoadConfiguratorC : public RoadConfiguratorC {
public:
    GpsRoadConfiguratorC() { AddConfig(std::make_unique<GpsRoadConfigC>()); }
};

} // namespace KVX
