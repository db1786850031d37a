#pragma once

#include <cstdint>

namespace UTL {

/// Days, as a Modified Julian Date in local time; it resolves milliseconds. 0 means none.
using TimeStampT = double;

constexpr double SECONDS_PER_DAY = 86400.0;

struct DateTimeC {
    int nYear = 1858;
    int nMonth = 11;
    int nDay = 17;
    int nHour = 0;
    int nMinute = 0;
    int nSecond = 0;
    int nMillisecond = 0;

    static DateTimeC FromTimeStamp(TimeStampT dStamp);
    TimeStampT ToTimeStamp() const;
    bool operator==(const DateTimeC&) const = default;
};

/// The one clock. It is the machine's until a script or a test makes it virtual; then it moves only when told to.
class ClockC {
public:
    static TimeStampT Now();
    static TimeStampT FromUnixTime(double dSeconds);
    /// Milliseconds that only ever grow: for intervals and timers.
    static std::int64_t GetTicks();
    static std::int32_t GetMillisecondsOfDay();
    /// With hundredths.
    static double GetSecondsOfDay();

    /// Stops the clock where it stands.
    static void MakeVirtual();
    static bool IsVirtual();
    /// Sets the date and time that the virtual clock shows, as a script sets its scene; ticks and timers go on as
    /// they were. Nothing while the clock is the machine's.
    static void SetVirtualNow(TimeStampT dNow);
    /// Moves the virtual clock without running anything; EventQueueC::Advance also runs the timers on the way.
    static void Advance(std::int64_t lMilliseconds);
};

} // namespace UTL
