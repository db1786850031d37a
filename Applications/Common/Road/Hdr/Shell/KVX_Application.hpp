#pragma once

#include "Shell/KVX_RoadApplicationBase.hpp"

namespace KVX {

/// The road application of this library's sensor, whose folder defines its members.
class RoadApplicationC : public RoadApplicationBaseC {
public:
    explicit RoadApplicationC(bool bCheck = false);

protected:
    bool IsDtmPreselected() const override;
};

class RoadStakeApplicationC : public RoadApplicationC {};

class RoadCheckApplicationC : public RoadApplicationC {
public:
    RoadCheckApplicationC() : RoadApplicationC(true) {}
};

} // namespace KVX
