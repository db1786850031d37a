#pragma once

#include "OBS_Observer.hpp"
#include "UTL_String.hpp"

namespace UTL {

/// The sounds that are asked for, by name. The front end observes them and makes the noise.
class SoundC {
public:
    static constexpr int ONCE = 0;
    static constexpr int STOP = -1;

    /// Repeats every so many milliseconds until it is played with STOP.
    static void Play(const StringC& strName, int nInterval = ONCE);
    /// STOP unless the sound is repeating.
    static int GetInterval(const StringC& strName);
    /// How often the sound has been heard.
    static int GetCount(const StringC& strName);
    static void StopAll();
    /// Muted, a sound that is asked for is not heard and does not count, and those that repeat stop.
    static void SetMuted(bool bMuted);
    /// Notifies each time that any sound is to be heard.
    static OBS::SubjectC& GetSubject();
};

} // namespace UTL
