#pragma once

#include "MAT_Survey.hpp"
#include "SDI_TpsData.hpp"

/// The survey maths of MAT on sensor types. Positions are grid positions; any other counts as having no plan position.
namespace SDI {

MAT::PositionC ToPlainPosition(const PositionC& oPosition);

/// The line of sight runs from `dFromHeight` above the first position to `dToHeight` above the second; the height
/// difference is that of the positions themselves.
MAT::InverseC ComputeInverse(const PositionC& oFrom, const PositionC& oTo, double dFromHeight = 0.0,
                             double dToHeight = 0.0);

/// The point at a bearing and horizontal distance, without height.
PositionC ComputePolar(const PositionC& oFrom, double dBearing, double dHorizDist);

/// The point under the reflector, in either face and with its offsets; empty without a distance or a station.
PositionC ComputePosition(const SetupDataC& oSetup, const TPSMeasDataC& oMeas);

/// The measurement that would have hit the offset point directly. Unchanged when it has no offsets or the reduction
/// is refused.
TPSMeasDataC ReduceOffsets(const TPSMeasDataC& oMeas);

/// The sun's bearing now, at a position in any system. Nothing if the position cannot be brought into WGS84.
std::optional<double> ComputeSunBearing(const PositionC& oPosition);

} // namespace SDI
