/*
 * Defines the screen texts and message numbers that tracking and serial port screens draw on. Each
 * text couples the shared application number with its own number and an English wording, so a text
 * is found by that pair and its number has to stay unique within the application. Being
 * `constexpr`, the texts need no set-up and can be used from any source that includes them.
 */
#pragma once

#include "QAF_Texts.hpp"

/// The texts of the screens that machine guidance and the combined operation share. They keep the numbers of
/// machine guidance in both.
namespace PLK::LinkTexts {

constexpr int APPLICATION = 10140;

constexpr UTL::TextC V_WAITING{APPLICATION, 4, "Not connected"};
constexpr UTL::TextC V_CONNECTED{APPLICATION, 23, "Connected (%s)"};
constexpr UTL::TextC P_STATE{APPLICATION, 5, "State"};
constexpr UTL::TextC P_HZ{APPLICATION, 11, "Hz"};
constexpr UTL::TextC P_V{APPLICATION, 12, "V"};
constexpr UTL::TextC P_SLOPE_DISTANCE{APPLICATION, 13, "Slope distance"};
constexpr UTL::TextC P_EAST{APPLICATION, 14, "Easting"};
constexpr UTL::TextC P_NORTH{APPLICATION, 16, "Northing"};
constexpr UTL::TextC P_HEIGHT{APPLICATION, 17, "Height"};
constexpr UTL::TextC V_TRACK{APPLICATION, 20, "Track"};
constexpr UTL::TextC V_STOP{APPLICATION, 21, "Stop"};

} // namespace PLK::LinkTexts

namespace PLK::LinkTexts {

constexpr UTL::TextC TT_PORTS{APPLICATION, 110, "Ports"};
constexpr UTL::TextC P_PORT{APPLICATION, 111, "%s port"};
constexpr UTL::TextC V_PORT_HINT{APPLICATION, 112, "A port named when the program was started wins over these."};
// The escaped quotes belong to the text: they set off the path that replaces `%s`.
constexpr UTL::TextC M_NOT_A_PORT{APPLICATION, 113, "\"%s\" is not a serial port of this computer."};
constexpr int MSG_NotAPort = 6520;

constexpr UTL::TextC V_INSTRUMENT_OFF{APPLICATION, 114, "Instrument off"};
constexpr UTL::TextC M_INSTRUMENT_OFF{APPLICATION, 115, "The instrument has been switched off. Tracking has stopped."};
constexpr int MSG_InstrumentOff = 6521;

} // namespace PLK::LinkTexts
