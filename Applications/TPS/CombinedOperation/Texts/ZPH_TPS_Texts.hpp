#pragma once

#include "QAF_Texts.hpp"

namespace ZPH::TPS {

constexpr int APPLICATION = 10142;

constexpr UTL::TextC T_COMBINED{APPLICATION, 2, "GNSS and total station"};
constexpr UTL::TextC P_LINK{APPLICATION, 3, "GNSS receiver"};
constexpr UTL::TextC V_NOT_READY{APPLICATION, 6, "Starting"};
constexpr UTL::TextC V_READY{APPLICATION, 7, "Ready"};
constexpr UTL::TextC V_TRACKING{APPLICATION, 8, "Tracking"};
constexpr UTL::TextC V_BUSY{APPLICATION, 9, "Instrument busy"};
constexpr UTL::TextC P_RANGE{APPLICATION, 10, "Operating range"};
/// The nearest and the farthest distance of the range, without their unit, which follows.
constexpr UTL::TextC V_RANGE{APPLICATION, 29, "%s to %s"};
constexpr UTL::TextC P_STATION_EAST{APPLICATION, 24, "Station easting"};
constexpr UTL::TextC P_STATION_NORTH{APPLICATION, 25, "Station northing"};
constexpr UTL::TextC P_STATION_HEIGHT{APPLICATION, 26, "Station height"};
constexpr UTL::TextC V_TOO_NEAR{APPLICATION, 17, "Nearer than the range"};
constexpr UTL::TextC V_TOO_FAR{APPLICATION, 18, "Beyond the range"};

constexpr UTL::TextC T_PORTS{APPLICATION, 27, "Serial ports"};
/// The reflector on the GNSS side's pole, which the instrument's table gets when it has none of its type.
constexpr UTL::TextC V_POLE_PRISM{UTL::TextC::PLATFORM, 7655, "GNSS pole prism"};
constexpr UTL::TextC M_PORTS_NOT_STORED{APPLICATION, 28, "The ports cannot be stored."};

/// Sections of the guide, for the help key.
constexpr int HELP_Tracking = 1;
constexpr int HELP_Ports = 2;

} // namespace ZPH::TPS
