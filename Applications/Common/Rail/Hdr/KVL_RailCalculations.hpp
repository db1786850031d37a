#pragma once

#include "KVX_Values.hpp"

namespace KVL {

/// The next chainage to stake, counted along the chainage centre line from the grid of increments that starts at the
/// chainage last typed. Tangent points of the track centre line on the way are offered first, if the settings ask
/// for them. An increment of 0 leaves the chainage as it is. False at the line's ends, or where a look-up fails.
bool ComputeNextChainage(KVX::ChainageC& oChainage, const KVX::ValueC& oIncrement);

} // namespace KVL
