/*
 * Runs posted calls and expired timers one at a time, on the stack of whoever calls RunOne, RunDue
 * or Advance. Posted calls go first, in the order they came, then the timer that is due earliest.
 * While a hold is in place nothing runs, but posting and starting timers still work. The queue has
 * no lock and belongs to one thread.
 */
#include "UTL_EventQueue.hpp"

#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

#include <deque>

namespace UTL {
namespace {

struct PostedC {
    std::function<void()> fnEvent;
    const void* pOwner;
};

struct ScheduledC {
    TimerC* poTimer;
    std::int64_t lDue;
    std::int32_t lPeriod;
};

struct QueueC {
    std::deque<PostedC> aPosted;
    std::vector<ScheduledC> aScheduled;
    /// The timers whose call is on the stack, innermost last; null for one that died in it.
    std::vector<const TimerC*> aFiring;
    int nHolds = 0;

    // Passes over timers whose call is still running, so a handler that runs the queue itself is
    // not entered again. Of two timers due together, the one scheduled first wins.
    ScheduledC* FindNextTimer()
    {
        ScheduledC* poNext = nullptr;
        for (ScheduledC& oEntry : aScheduled)
            if ((!poNext || oEntry.lDue < poNext->lDue) && std::ranges::count(aFiring, oEntry.poTimer) == 0)
                poNext = &oEntry;
        return poNext;
    }
};

QueueC& GetQueue()
{
    static auto& oQueue = *new QueueC; // Static timers stop themselves at exit.
    return oQueue;
}

class FiringC {
public:
    explicit FiringC(const TimerC* poTimer) { GetQueue().aFiring.push_back(poTimer); }
    ~FiringC() { GetQueue().aFiring.pop_back(); }
};

} // namespace

TimerC::TimerC(std::function<void()> fnExpired) : m_fnExpired(std::move(fnExpired)) {}

TimerC::~TimerC()
{
    Stop();
    // A new timer may get the same address, and must not be taken for one that is firing.
    for (const TimerC*& poFiring : GetQueue().aFiring)
        if (poFiring == this)
            poFiring = nullptr;
}

void TimerC::Start(std::int32_t lFirstExpiry, std::int32_t lPeriod)
{
    Stop();
    GetQueue().aScheduled.push_back({this, ClockC::GetTicks() + std::max(lFirstExpiry, 0), lPeriod});
}

void TimerC::Stop()
{
    std::erase_if(GetQueue().aScheduled, [this](const ScheduledC& oEntry) { return oEntry.poTimer == this; });
}

bool TimerC::IsRunning() const
{
    return std::ranges::count(GetQueue().aScheduled, this, &ScheduledC::poTimer) > 0;
}

void EventQueueC::Post(std::function<void()> fnEvent, const void* pOwner)
{
    GetQueue().aPosted.push_back({std::move(fnEvent), pOwner});
}

void EventQueueC::Cancel(const void* pOwner)
{
    std::erase_if(GetQueue().aPosted, [pOwner](const PostedC& oEntry) { return oEntry.pOwner == pOwner; });
}

bool EventQueueC::HasPostedEvents()
{
    return !GetQueue().aPosted.empty();
}

bool EventQueueC::RunOne()
{
    QueueC& oQueue = GetQueue();
    // An empty result also differs from 0. Past this line something is posted or a timer is due,
    // so FindNextTimer below cannot return null.
    if (GetTimeToNext() != 0)
        return false;

    if (!oQueue.aPosted.empty()) {
        // Taken off the queue before the call, which may itself post, cancel or run events.
        const std::function<void()> fnEvent = std::move(oQueue.aPosted.front().fnEvent);
        oQueue.aPosted.pop_front();
        fnEvent();
        return true;
    }

    ScheduledC& oEntry = *oQueue.FindNextTimer();
    TimerC& oTimer = *oEntry.poTimer;
    if (oEntry.lPeriod > 0)
        oEntry.lDue += ((ClockC::GetTicks() - oEntry.lDue) / oEntry.lPeriod + 1) * oEntry.lPeriod;
    else
        oTimer.Stop();

    const FiringC oFiring(&oTimer);
    const std::function<void()> fnExpired = oTimer.m_fnExpired; // The call may destroy the timer.
    fnExpired();
    return true;
}

void EventQueueC::RunDue()
{
    while (RunOne()) {
    }
}

std::optional<std::int64_t> EventQueueC::GetTimeToNext()
{
    if (IsHeld())
        return std::nullopt;
    if (HasPostedEvents())
        return 0;
    const ScheduledC* poNext = GetQueue().FindNextTimer();
    if (!poNext)
        return std::nullopt;
    return std::max<std::int64_t>(poNext->lDue - ClockC::GetTicks(), 0);
}

void EventQueueC::Advance(std::int64_t lMilliseconds)
{
    if (!VERIFY(ClockC::IsVirtual()))
        return;
    const std::int64_t lEnd = ClockC::GetTicks() + lMilliseconds;
    RunDue();
    while (ClockC::GetTicks() < lEnd) {
        // Computed afresh each time, because a handler may advance the clock itself.
        const std::int64_t lLeft = lEnd - ClockC::GetTicks();
        // Steps to the next due time, so handlers see the clock at their own moment: with 100 left
        // and a timer due in 30, it moves 30. If nothing can run, it takes the rest in one step.
        ClockC::Advance(std::min(GetTimeToNext().value_or(lLeft), lLeft));
        RunDue();
    }
}

void EventQueueC::Hold()
{
    ++GetQueue().nHolds;
}

void EventQueueC::Release()
{
    if (VERIFY(IsHeld()))
        --GetQueue().nHolds;
}

bool EventQueueC::IsHeld()
{
    return GetQueue().nHolds > 0;
}

} // namespace UTL
