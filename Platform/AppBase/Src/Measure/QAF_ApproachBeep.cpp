#include "Measure/QAF_ApproachBeep.hpp"

#include <cstdlib>
#include <utility>

namespace QAF {
namespace {

constexpr double SLOWEST_INTERVAL = 1000.0;
constexpr double INTERVAL_PER_PERCENT = 8.57;
/// Restarting the sound for less than this many milliseconds would only make it stutter.
constexpr int LEAST_CHANGE = 11;

} // namespace

void ApproachBeepC::Sound(int nPercent, bool bRestart)
{
    const int nInterval = static_cast<int>(SLOWEST_INTERVAL - nPercent * INTERVAL_PER_PERCENT);
    if (!bRestart && m_nInterval != UTL::SoundC::STOP && std::abs(nInterval - m_nInterval) < LEAST_CHANGE)
        return;
    m_nInterval = nInterval;
    UTL::SoundC::Play(SOUND, nInterval);
}

bool ApproachBeepC::Stop()
{
    if (std::exchange(m_nInterval, UTL::SoundC::STOP) == UTL::SoundC::STOP)
        return false;
    UTL::SoundC::Play(SOUND, UTL::SoundC::STOP);
    return true;
}

} // namespace QAF
