/*
 * Keeps one player per sound name, with its repeat interval and a count of soundings. A sounding,
 * whether asked for or repeated by the timer, raises that count and then notifies one shared
 * subject. Muting stops all players and turns later requests to sound into stops.
 */
#include "UTL_Sound.hpp"

#include "UTL_EventQueue.hpp"

namespace UTL {
namespace {

struct PlayerC {
    int nInterval = SoundC::STOP;
    int nCount = 0;
    // The timer's callback holds this player's address, which stays valid because map nodes do not
    // move.
    TimerC oRepeat{[this] { Sound(); }};

    void Sound()
    {
        ++nCount;
        SoundC::GetSubject().Notify();
    }
};

constinit bool g_bMuted = false;

std::map<StringC, PlayerC>& GetPlayers()
{
    static std::map<StringC, PlayerC> oPlayers;
    return oPlayers;
}

} // namespace

void SoundC::Play(const StringC& strName, int nInterval)
{
    if (g_bMuted && nInterval >= 0)
        nInterval = STOP;
    PlayerC& oPlayer = GetPlayers()[strName];
    // A repeat already running at this interval goes on undisturbed, so asking again neither
    // restarts its timer nor sounds it.
    if (nInterval > 0 && nInterval == oPlayer.nInterval)
        return;

    oPlayer.oRepeat.Stop();
    oPlayer.nInterval = nInterval > 0 ? nInterval : STOP;
    if (nInterval > 0)
        oPlayer.oRepeat.Start(nInterval, nInterval);
    // Zero sounds once without repeating; a positive interval sounds now as well as by the timer.
    if (nInterval >= 0)
        oPlayer.Sound();
}

void SoundC::SetMuted(bool bMuted)
{
    g_bMuted = bMuted;
    if (bMuted)
        StopAll();
}

int SoundC::GetInterval(const StringC& strName)
{
    return GetPlayers()[strName].nInterval;
}

int SoundC::GetCount(const StringC& strName)
{
    return GetPlayers()[strName].nCount;
}

void SoundC::StopAll()
{
    // Each name is already in the map, so Play inserts nothing during the loop.
    for (const auto& [strName, oPlayer] : GetPlayers())
        Play(strName, STOP);
}

OBS::SubjectC& SoundC::GetSubject()
{
    static OBS::SubjectC oSubject;
    return oSubject;
}

} // namespace UTL
