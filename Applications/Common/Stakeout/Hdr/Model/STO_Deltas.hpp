#pragma once

#include "Measure/QAF_Guidance.hpp"

namespace STO {

struct SettingsC;

/// The way from the pole to the target: design minus measured. What is not known is undefined.
struct DeltasC : QAF::StakeDifferencesC {
    double dAzimuthToTarget = UNDEFINED;
    double dMeasAzimuth = UNDEFINED; ///< The bearing of the line of sight; a total station's only.

    // Neither holds while its check is off or its difference unknown. The limit itself is still good.
    bool IsHeightOutOfLimit(const SettingsC& oSettings) const;
    bool IsPosOutOfLimit(const SettingsC& oSettings) const;
};

/// The bearing from the origin to the target, both in the grid; undefined where they coincide or either has no plan
/// position. A mirrored grid counts its angles the other way round.
double ComputeAzimuth(const SDI::PositionC& oTarget, const SDI::PositionC& oOrigin, bool bMirrored = false);

} // namespace STO
