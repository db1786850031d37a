#pragma once

#include "Measure/QAF_ApproachBeep.hpp"
#include "Model/STO_Deltas.hpp"

namespace STO {

/// How near the pole is: 0 at the beep distance and 100 within the limit, with the fraction dropped. Nothing beyond
/// the beep distance, or while the difference is unknown.
std::optional<int> ComputeBeepPercent(const SettingsC& oSettings, const DeltasC& oDeltas);

/// The beep that quickens as the pole nears the target, and falls silent on it.
class ApproachBeepC : private QAF::ApproachBeepC {
public:
    static constexpr int ON_TARGET = 100;

    /// Nothing stops it. True if the pole has just arrived.
    bool Play(std::optional<int> oPercent);
    using QAF::ApproachBeepC::Stop;
};

} // namespace STO
