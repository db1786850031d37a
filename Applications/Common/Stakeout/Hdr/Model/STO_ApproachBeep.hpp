#pragma once

#include "Model/STO_Deltas.hpp"
#include "UTL_Sound.hpp"

namespace STO {

/// How near the pole is: 0 at the beep distance and 100 within the limit, with the fraction dropped. Nothing beyond
/// the beep distance, or while the difference is unknown.
std::optional<int> ComputeBeepPercent(const SettingsC& oSettings, const DeltasC& oDeltas);

/// The beep that quickens as the pole nears the target, and falls silent on it.
class ApproachBeepC {
public:
    static constexpr const char* SOUND = "Reverse_Beep";
    static constexpr int ON_TARGET = 100;

    ApproachBeepC() = default;
    ApproachBeepC(const ApproachBeepC&) = delete;
    ApproachBeepC& operator=(const ApproachBeepC&) = delete;
    ~ApproachBeepC() { Stop(); }

    /// Nothing stops it. True if the pole has just arrived.
    bool Play(std::optional<int> oPercent);
    /// True if it was sounding.
    bool Stop();

private:
    int m_nInterval = UTL::SoundC::STOP;
};

} // namespace STO
