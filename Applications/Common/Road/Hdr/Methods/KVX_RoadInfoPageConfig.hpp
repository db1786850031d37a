#pragma once

#include "Config/KVX_InfoPageConfig.hpp"

namespace KVX {

/// The values that a road method offers on its info page, and those that it shows at first.
class RoadInfoPageConfigC : public InfoPageConfigC {
public:
    explicit RoadInfoPageConfigC(int nMethodId);
};

} // namespace KVX
