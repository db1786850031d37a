#pragma once

#include "UTL_Text.hpp"

namespace QAF::BullsEyeTexts {

// The way to go, as the bull's-eye prints it.
constexpr UTL::TextC L_FORWARD{"Forward"};
constexpr UTL::TextC L_BACK{"Back"};
constexpr UTL::TextC L_LEFT{"Left"};
constexpr UTL::TextC L_RIGHT{"Right"};
constexpr UTL::TextC L_CUT{"Cut"};
constexpr UTL::TextC L_FILL{"Fill"};
constexpr UTL::TextC L_CUT_OR_FILL{"Cut/fill"};
constexpr UTL::TextC L_TURN_LEFT{"Turn left"};
constexpr UTL::TextC L_TURN_RIGHT{"Turn right"};
constexpr UTL::TextC L_FURTHER{"Further"};
constexpr UTL::TextC L_NEARER{"Nearer"};
constexpr UTL::TextC L_DIRECTION{"Direction"};
constexpr UTL::TextC L_DISTANCE{"Distance"};

// The same with signs, for the console. They name the way as a quantity, positive forward, right, east, north and up,
// so that none of them reads as the opposite of the worded value beside it ("Left 0.050" and "Right to go -0.050").
constexpr UTL::TextC L_FACING{"Facing"};
constexpr UTL::TextC L_DISTANCE_TO_GO{"Distance to go"};
constexpr UTL::TextC L_FORWARD_TO_GO{"Forward to go"};
constexpr UTL::TextC L_RIGHT_TO_GO{"Right to go"};
constexpr UTL::TextC L_EAST_TO_GO{"Easting to go"};
constexpr UTL::TextC L_NORTH_TO_GO{"Northing to go"};
constexpr UTL::TextC L_HEIGHT_TO_GO{"Height to go"};

// What lies ahead.
constexpr UTL::TextC V_FROM_STATION{"Away from station"};
constexpr UTL::TextC V_TO_STATION{"Towards station"};
constexpr UTL::TextC V_TO_NORTH{"North"};
constexpr UTL::TextC V_ALONG_SIGHT{"Line of sight"};
constexpr UTL::TextC V_TO_POINT{"Point %s"};
// What a view to a point faces while there is no point to face.
constexpr UTL::TextC V_NORTH_NO_LAST_POINT{"North, no last point yet"};
constexpr UTL::TextC V_NORTH_NO_POINT{"North, no point to face"};
constexpr UTL::TextC V_ALONG_LINE{"Along the line"};
constexpr UTL::TextC V_AS_WALKING{"Walking direction"};
constexpr UTL::TextC V_TO_SUN{"Sun"};
constexpr UTL::TextC V_REVERSED{"%s, reversed"};

constexpr UTL::TextC V_NORTH_MARK{"N"};
constexpr UTL::TextC V_TO_GO{"%s to go"};
constexpr UTL::TextC V_RING_RADIUS{"Outer ring %s"};
constexpr UTL::TextC V_NO_POSITION{"No position"};
constexpr UTL::TextC V_NO_TARGET{"No design point"};
constexpr UTL::TextC V_NO_ORIENTATION{"No orientation"};

} // namespace QAF::BullsEyeTexts
