/*
 * Converts time stamps, which count days with the time as the fraction, to and from calendar
 * fields, and supplies the current time and a millisecond tick count. After MakeVirtual both stand
 * still until Advance moves them, and there is no way back to the real clock here.
 */
#include "UTL_Clock.hpp"

#include <chrono>
#include <ctime>

namespace UTL {
namespace {

using namespace std::chrono;

constexpr std::int64_t MILLISECONDS_PER_DAY = 86'400'000;
constexpr sys_days EPOCH = year{1858} / November / 17;

bool g_bVirtual = false;
TimeStampT g_dVirtualStart = 0.0;
std::int64_t g_lVirtualStartTicks = 0;
std::int64_t g_lVirtualElapsed = 0;

} // namespace

DateTimeC DateTimeC::FromTimeStamp(TimeStampT dStamp)
{
    constexpr double LAST_DAY = 2973483.0; // 31 December 9999
    // Written as a negation so that NaN is refused as well.
    if (!(dStamp >= 0.0 && dStamp <= LAST_DAY))
        return {};
    // Rounding the whole stamp before splitting it lets 23:59:59.9996 carry into the next day
    // instead of giving 60 seconds.
    const std::int64_t lMilliseconds = std::llround(dStamp * MILLISECONDS_PER_DAY);
    const year_month_day oDate{EPOCH + days{lMilliseconds / MILLISECONDS_PER_DAY}};
    const hh_mm_ss oTime{milliseconds{lMilliseconds % MILLISECONDS_PER_DAY}};
    return {static_cast<int>(oDate.year()),
            static_cast<int>(static_cast<unsigned>(oDate.month())),
            static_cast<int>(static_cast<unsigned>(oDate.day())),
            static_cast<int>(oTime.hours().count()),
            static_cast<int>(oTime.minutes().count()),
            static_cast<int>(oTime.seconds().count()),
            static_cast<int>(oTime.subseconds().count())};
}

TimeStampT DateTimeC::ToTimeStamp() const
{
    // A day past the end of its month runs on into the next one: 30 February 2023 becomes 2 March.
    const milliseconds oSinceEpoch = sys_days{year{nYear} / nMonth / nDay} - EPOCH + hours{nHour} + minutes{nMinute} +
                                     seconds{nSecond} + milliseconds{nMillisecond};
    return static_cast<double>(oSinceEpoch.count()) / MILLISECONDS_PER_DAY;
}

TimeStampT ClockC::Now()
{
    if (g_bVirtual)
        return g_dVirtualStart + static_cast<double>(g_lVirtualElapsed) / MILLISECONDS_PER_DAY;
    return FromUnixTime(duration<double>(system_clock::now().time_since_epoch()).count());
}

TimeStampT ClockC::FromUnixTime(double dSeconds)
{
    constexpr TimeStampT UNIX_EPOCH = 40587.0;
    const auto lSeconds = static_cast<std::time_t>(dSeconds);
    std::tm oLocal{};
    localtime_r(&lSeconds, &oLocal);
    // Adding the zone's offset at that moment, summer time included, makes the stamp local time.
    // With no offset, 43200 seconds give 40587.5.
    return UNIX_EPOCH + (dSeconds + static_cast<double>(oLocal.tm_gmtoff)) / SECONDS_PER_DAY;
}

std::int64_t ClockC::GetTicks()
{
    if (g_bVirtual)
        return g_lVirtualStartTicks + g_lVirtualElapsed;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int32_t ClockC::GetMillisecondsOfDay()
{
    return static_cast<std::int32_t>(std::llround(Now() * MILLISECONDS_PER_DAY) % MILLISECONDS_PER_DAY);
}

double ClockC::GetSecondsOfDay()
{
    // Cuts to hundredths: 12345 ms become 12.34 s.
    return std::floor(GetMillisecondsOfDay() / 10.0) / 100.0;
}

void ClockC::MakeVirtual()
{
    if (g_bVirtual)
        return;
    g_dVirtualStart = std::floor(Now() * SECONDS_PER_DAY) / SECONDS_PER_DAY;
    // Must be read before the flag is set, so that the ticks continue from the real clock.
    g_lVirtualStartTicks = GetTicks();
    g_bVirtual = true;
}

bool ClockC::IsVirtual()
{
    return g_bVirtual;
}

void ClockC::SetVirtualNow(TimeStampT dNow)
{
    // Taking off the elapsed time makes Now return dNow. The ticks do not move, so timers keep
    // their due times.
    if (g_bVirtual)
        g_dVirtualStart = dNow - static_cast<double>(g_lVirtualElapsed) / MILLISECONDS_PER_DAY;
}

void ClockC::Advance(std::int64_t lMilliseconds)
{
    g_lVirtualElapsed += std::max<std::int64_t>(lMilliseconds, 0);
}

} // namespace UTL
