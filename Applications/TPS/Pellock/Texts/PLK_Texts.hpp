/*
 * Holds the display texts of application 10140, each built from the application number, a text
 * number and the English wording. The text numbers are unique across both namespace blocks but do
 * not follow the order of the lines: 15 stands between 17 and 18. A new text therefore needs a
 * number that neither block uses.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace PLK {

constexpr int APPLICATION = 10140;

constexpr UTL::TextC T_MACHINE_GUIDANCE{APPLICATION, 2, "Machine guidance"};
constexpr UTL::TextC P_LINK{APPLICATION, 3, "Machine computer"};
constexpr UTL::TextC V_WAITING{APPLICATION, 4, "Not connected"};
// The %s takes one string when the text is formatted, unlike V_WAITING, which is shown as it
// stands.
constexpr UTL::TextC V_CONNECTED{APPLICATION, 23, "Connected (%s)"};
constexpr UTL::TextC P_STATE{APPLICATION, 5, "State"};
constexpr UTL::TextC V_READY{APPLICATION, 6, "Ready"};
constexpr UTL::TextC V_TRACKING{APPLICATION, 7, "Tracking"};
constexpr UTL::TextC V_BUSY{APPLICATION, 8, "Instrument busy"};
constexpr UTL::TextC V_CHECKING{APPLICATION, 9, "Checking the tie point"};
constexpr UTL::TextC V_DIALOG{APPLICATION, 10, "Surveyor at the controller"};
constexpr UTL::TextC P_HZ{APPLICATION, 11, "Hz"};
constexpr UTL::TextC P_V{APPLICATION, 12, "V"};
constexpr UTL::TextC P_SLOPE_DISTANCE{APPLICATION, 13, "Slope distance"};
constexpr UTL::TextC P_EAST{APPLICATION, 14, "East"};
constexpr UTL::TextC P_NORTH{APPLICATION, 16, "North"};
constexpr UTL::TextC P_HEIGHT{APPLICATION, 17, "Height"};
constexpr UTL::TextC M_CONFIG_INVALID{APPLICATION, 15, "The configuration %s is not valid."};
constexpr UTL::TextC P_MESSAGES{APPLICATION, 18, "Messages"};
// 33 is the number of the wording only; the question itself goes by MSG_NoAnswer.
constexpr UTL::TextC M_NO_ANSWER{APPLICATION, 33, "The machine computer does not answer. Try again?"};

/// The number of the question whether to try a command again that the machine computer left unanswered.
constexpr int MSG_NoAnswer = 6502;

} // namespace PLK

namespace PLK {

constexpr UTL::TextC V_TRACK{APPLICATION, 20, "Track"};
constexpr UTL::TextC V_STOP{APPLICATION, 21, "Stop"};
constexpr UTL::TextC P_RATE{APPLICATION, 22, "Measurement rate"};
constexpr UTL::TextC V_BEYOND_LIMIT{APPLICATION, 49, "Beyond the distance limit"};

} // namespace PLK
