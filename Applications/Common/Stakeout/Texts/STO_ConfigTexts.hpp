#pragma once

#include "STO_Texts.hpp"

namespace STO {

constexpr UTL::TextC T_SO_STAKEOUT{APPLICATION, 55, "Stakeout"};
constexpr UTL::TextC TT_SO_GENERAL{APPLICATION, 21, "General"};
constexpr UTL::TextC TT_SO_CHECKS{APPLICATION, 22, "Checks"};
constexpr UTL::TextC TT_SO_HEIGHTS{APPLICATION, 23, "Heights"};
constexpr UTL::TextC TT_SO_VISUAL_AUDIO{APPLICATION, 166, "Guidance"};
constexpr UTL::TextC TT_SO_LOG{APPLICATION, 24, "Log"};

constexpr UTL::TextC P_SO_NEXT_POINT{APPLICATION, 164, "Go on to the nearest point"};
constexpr UTL::TextC P_SO_USE_MASK{APPLICATION, 170, "Show a display mask page"};
constexpr UTL::TextC P_SO_STORE_ID_METHOD{APPLICATION, 146, "Store with"};
constexpr UTL::TextC V_SO_SAME_ID{APPLICATION, 150, "Same ID"};
constexpr UTL::TextC V_SO_PREFIX{APPLICATION, 148, "Prefix"};
constexpr UTL::TextC V_SO_SUFFIX{APPLICATION, 149, "Suffix"};
constexpr UTL::TextC P_SO_AFFIX{APPLICATION, 147, "Prefix or suffix"};
constexpr UTL::TextC V_SO_DEFAULT_AFFIX{APPLICATION, 151, "STK_"};

constexpr UTL::TextC P_SO_POS_CHECK{APPLICATION, 43, "Check the position"};
constexpr UTL::TextC P_SO_POS_LIMIT{APPLICATION, 44, "Position limit"};
constexpr UTL::TextC P_SO_HEIGHT_CHECK{APPLICATION, 45, "Check the height"};
constexpr UTL::TextC P_SO_HEIGHT_LIMIT{APPLICATION, 46, "Height limit"};
constexpr UTL::TextC P_SO_HEIGHT_ENTRY{APPLICATION, 165, "Show and edit the design height"};
constexpr UTL::TextC P_SO_USE_HEIGHT_OFFSET{APPLICATION, 172, "Offset all design heights"};

constexpr UTL::TextC P_SO_ORIENTATION{APPLICATION, 58, "Orientation"};
constexpr UTL::TextC P_SO_NO_REFERENCE{APPLICATION, 25, "Reference"};
constexpr UTL::TextC P_SO_ORIENT_POINT{APPLICATION, 173, "Point"};
constexpr UTL::TextC P_SO_ORIENT_LINE{APPLICATION, 174, "Line"};
constexpr UTL::TextC V_SO_TO_ARROW{APPLICATION, 64, "Walking direction"};
constexpr UTL::TextC V_SO_TO_LAST_POINT{APPLICATION, 61, "To the last point"};
constexpr UTL::TextC V_SO_TO_STAKE_POINT{APPLICATION, 62, "To a design point"};
constexpr UTL::TextC V_SO_TO_STORE_POINT{APPLICATION, 144, "To a measured point"};
constexpr UTL::TextC V_SO_TO_STAKE_LINE{APPLICATION, 63, "Along a design line"};
constexpr UTL::TextC V_SO_TO_STORE_LINE{APPLICATION, 145, "Along a measured line"};
constexpr UTL::TextC P_SO_STAKE_MODE{"Guide by"};
constexpr UTL::TextC V_SO_POLAR{APPLICATION, 26, "Direction and distance"};
constexpr UTL::TextC V_SO_ORTHOGONAL{APPLICATION, 73, "Forward and sideways"};
constexpr UTL::TextC P_SO_BULLS_EYE{APPLICATION, 179, "Bull's-eye for the last 0.5 m"};
constexpr UTL::TextC P_SO_BEEP{APPLICATION, 47, "Beep on approach"};
constexpr UTL::TextC P_SO_BEEP_TYPE{APPLICATION, 169, "Beep by"};
constexpr UTL::TextC V_SO_BEEP_HEIGHT{APPLICATION, 175, "Height"};
constexpr UTL::TextC V_SO_BEEP_POSITION{APPLICATION, 176, "Position"};
constexpr UTL::TextC V_SO_BEEP_BOTH{APPLICATION, 177, "Position and height"};
constexpr UTL::TextC P_SO_BEEP_DISTANCE{APPLICATION, 48, "Beep within"};

} // namespace STO
