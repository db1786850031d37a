#pragma once

#include "REF_Texts.hpp"

namespace REF {

// Staking to the line with either sensor.

constexpr UTL::TextC TT_STAKE_GRID{APPLICATION, 560, "Stake a grid"};
// The stake screen's title while a place is staked: what the place is on the line, or where it lies in the grid.
constexpr UTL::TextC TT_STAKE_PLACE{APPLICATION, 259, "Stake to line"};
constexpr UTL::TextC TT_GRID_POINT{APPLICATION, 85, "Grid point"};
constexpr UTL::TextC P_RO_DELTA_CHAINAGE{APPLICATION, 561, "Chainage difference"};
constexpr UTL::TextC P_RO_DELTA_ALONG{APPLICATION, 568, "Along the line"};
constexpr UTL::TextC P_RO_DELTA_OFFSET{APPLICATION, 569, "Across the line"};
constexpr UTL::TextC K_NEXT_GRID_POINT{APPLICATION, 562, "Next"};
constexpr UTL::TextC K_MEASURE_AND_STORE_LINE{APPLICATION, 563, "Measure"};
constexpr UTL::TextC T_LINE_DIFF_CHECK{APPLICATION, 564, "Limits exceeded"};
constexpr UTL::TextC P_CHECK_ALONG{APPLICATION, 565, "Along the line"};
constexpr UTL::TextC P_CHECK_ACROSS{APPLICATION, 566, "Across the line"};
constexpr UTL::TextC I_LINE_DIFF_CHECK{APPLICATION, 567, "The pole is further from the place than the limits allow."};

/// Sections of the guide.
enum StakeHelpE { HLP_StakePage = 1430, HLP_StakeMap = 1431, HLP_DiffCheck = 1432 };

} // namespace REF
