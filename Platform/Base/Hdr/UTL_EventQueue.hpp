#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace UTL {

/// Calls a function from the event loop, once or repeatedly. Destroying it stops it.
///
/// It may be stopped, restarted or destroyed inside its own call. That call may run the loop again, for a message,
/// but the timer does not fire there: it never re-enters itself. Periods that were missed are not made up for.
class TimerC {
public:
    explicit TimerC(std::function<void()> fnExpired);
    ~TimerC();
    TimerC(const TimerC&) = delete;
    TimerC& operator=(const TimerC&) = delete;

    /// Milliseconds; a period of 0 fires once. Start(0) fires as soon as control is back in the loop.
    void Start(std::int32_t lFirstExpiry, std::int32_t lPeriod = 0);
    void Stop();
    bool IsRunning() const;

private:
    friend class EventQueueC;

    std::function<void()> m_fnExpired;
};

/// The one queue of timers and posted events. The event loop drives it; so does a test that has no loop.
class EventQueueC {
public:
    /// Calls the function from the loop, after those posted before it. Whoever may die before then gives itself as
    /// the owner, and cancels in its destructor.
    static void Post(std::function<void()> fnEvent, const void* pOwner = nullptr);
    static void Cancel(const void* pOwner);
    static bool HasPostedEvents();

    /// Runs one posted event or, if there is none, the timer that is longest due. False when there was nothing.
    static bool RunOne();
    static void RunDue();
    /// Milliseconds until RunOne has something to do; nothing if no timer runs or the queue is held.
    static std::optional<std::int64_t> GetTimeToNext();
    /// Moves the virtual clock, and runs each timer at its time.
    static void Advance(std::int64_t lMilliseconds);

    /// Nothing runs while the queue is held, as it is during a write transaction. Holds nest.
    static void Hold();
    static void Release();
    static bool IsHeld();
};

} // namespace UTL
