#pragma once

#include "UTL_Sound.hpp"

namespace QAF {

/// The repeating beep that quickens as the pole nears its target: once a second at the start of the approach, every
/// 143 ms at its end. The instrument's own signal is the caller's business.
class ApproachBeepC {
public:
    static constexpr const char* SOUND = "Reverse_Beep";

    ApproachBeepC() = default;
    ApproachBeepC(const ApproachBeepC&) = delete;
    ApproachBeepC& operator=(const ApproachBeepC&) = delete;
    ~ApproachBeepC() { Stop(); }

    /// Sounds for so many percent of the approach, 0 to 100. A change of the interval too small to hear does not
    /// restart the sound, which would stutter, unless the caller asks for it.
    void Sound(int nPercent, bool bRestart = false);
    /// True if it was sounding.
    bool Stop();

private:
    int m_nInterval = UTL::SoundC::STOP;
};

} // namespace QAF
