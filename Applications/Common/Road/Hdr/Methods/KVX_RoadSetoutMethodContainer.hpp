#pragma once

#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {

/// The eight stake methods and the nine check methods of the road.
class RoadSetoutMethodContainerC : public SetoutMethodContainerC {
public:
    RoadSetoutMethodContainerC();
};

} // namespace KVX
