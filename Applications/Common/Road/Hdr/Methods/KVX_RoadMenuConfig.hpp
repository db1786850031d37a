#pragma once

#include "Config/KVX_MenuConfig.hpp"

namespace KVX {

class RoadStakeMenuConfigC : public MenuConfigC {
public:
    RoadStakeMenuConfigC();
};

class RoadCheckMenuConfigC : public MenuConfigC {
public:
    RoadCheckMenuConfigC();
};

/// The extras that a road method offers.
class RoadExtraMenuConfigC : public MenuConfigC {
public:
    explicit RoadExtraMenuConfigC(int nMethodId);
};

} // namespace KVX
