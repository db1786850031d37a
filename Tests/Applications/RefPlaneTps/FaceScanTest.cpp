/*
 * Checks how a remaining scan time in seconds is written out as hours, minutes and seconds.
 */
#include "REP_TPS_FaceScan.hpp"

#include <gtest/gtest.h>

namespace REP::TPS {
namespace {

TEST(ScanProgress, TheTimeLeftIsInHoursMinutesAndSecondsAndItsHoursGoOnPastADay)
{
    // Seconds round to the nearest whole one, so 59.5 carries into the minutes; negative time
    // shows as zero.
    const struct {
        double dSeconds;
        const char* szShown;
    } CASES[] = {{0.0, "0:00:00"},    {-2.0, "0:00:00"},     {59.5, "0:01:00"},     {3599.4, "0:59:59"},
                 {3600.0, "1:00:00"}, {86399.0, "23:59:59"}, {90061.0, "25:01:01"}, {2592001.0, "720:00:01"}};
    for (const auto& oCase : CASES)
        EXPECT_EQ(oCase.szShown, FormatTimeLeft(oCase.dSeconds).Utf8()) << oCase.dSeconds;
}

} // namespace
} // namespace REP::TPS
