/*
 * Texts of the total station page, each made of the application's number, a text number and the
 * English wording. The text numbers are distinct but do not follow the order of the lines: 24 to
 * 26 stand before 17.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace ZPH::TPS {

constexpr int APPLICATION = 10142;

constexpr UTL::TextC T_COMBINED{APPLICATION, 2, "GNSS and total station"};
constexpr UTL::TextC P_LINK{APPLICATION, 3, "GNSS receiver"};
constexpr UTL::TextC V_WAITING{APPLICATION, 4, "Not connected"};
// The dialog fills %s with the active device's name, so the text has to keep exactly one string
// placeholder.
constexpr UTL::TextC V_CONNECTED{APPLICATION, 23, "Connected (%s)"};
constexpr UTL::TextC P_STATE{APPLICATION, 5, "State"};
// Also the fallback for a state other than ready, tracking or busy.
constexpr UTL::TextC V_NOT_READY{APPLICATION, 6, "Starting"};
constexpr UTL::TextC V_READY{APPLICATION, 7, "Ready"};
constexpr UTL::TextC V_TRACKING{APPLICATION, 8, "Tracking"};
constexpr UTL::TextC V_BUSY{APPLICATION, 9, "Instrument busy"};
constexpr UTL::TextC P_RANGE{APPLICATION, 10, "Operating range"};
constexpr UTL::TextC P_HZ{APPLICATION, 11, "Hz"};
constexpr UTL::TextC P_V{APPLICATION, 12, "V"};
constexpr UTL::TextC P_SLOPE_DISTANCE{APPLICATION, 13, "Slope distance"};
constexpr UTL::TextC P_EAST{APPLICATION, 14, "East"};
constexpr UTL::TextC P_NORTH{APPLICATION, 15, "North"};
constexpr UTL::TextC P_HEIGHT{APPLICATION, 16, "Height"};
constexpr UTL::TextC P_STATION_EAST{APPLICATION, 24, "Station east"};
constexpr UTL::TextC P_STATION_NORTH{APPLICATION, 25, "Station north"};
constexpr UTL::TextC P_STATION_HEIGHT{APPLICATION, 26, "Station height"};
// This and V_TOO_FAR take the place of the state's text while a range alarm is set.
constexpr UTL::TextC V_TOO_NEAR{APPLICATION, 17, "Nearer than the range"};
constexpr UTL::TextC V_TOO_FAR{APPLICATION, 18, "Beyond the range"};
constexpr UTL::TextC V_TRACK{APPLICATION, 19, "Track"};
constexpr UTL::TextC V_STOP{APPLICATION, 20, "Stop"};

} // namespace ZPH::TPS
