/*
 * Names the wordings of the setout methods: a hint for each entry of the stake and check menus,
 * warnings about a position that does not suit its slope, the choices at an intersection, and the
 * ways to mark a slope. The words for the pictures are kept apart from the labels and begin in
 * lower case. V_KVX_SLOPE_METHODS is an array indexed by SlopeMethodT, so its six entries must
 * stay in the order of that type, and a new method needs its text at the matching place. Two of
 * the entries are stored in slope records and are more than display texts.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the setout methods.
namespace KVX {

// The method menus
constexpr UTL::TextC V_KVX_STAKE_STRINGLINE_HINT{ROAD_TEXTS, 598, "Stake a line by the centreline's chainages"};
// Stake and check hints mirror each other. For most pairs the stake number is one above the check
// number, as with 600 and 599 here, but the local slope has 954 and 966, so the rule cannot be
// used to work a number out.
constexpr UTL::TextC V_KVX_STAKE_LOCAL_LINE_HINT{ROAD_TEXTS, 600, "Stake a line by its own chainages"};
constexpr UTL::TextC V_KVX_STAKE_XSLOPE_HINT{ROAD_TEXTS, 602, "Stake the surface between two lines"};
constexpr UTL::TextC V_KVX_STAKE_MANUAL_SLOPE_HINT{ROAD_TEXTS, 604, "Stake a slope that you define from a line"};
constexpr UTL::TextC V_KVX_STAKE_LOCAL_SLOPE_HINT{ROAD_TEXTS, 954, "Stake your slope by its line's own chainages"};
constexpr UTL::TextC V_KVX_STAKE_SLOPE_HINT{ROAD_TEXTS, 606, "Find the catch point of a design slope"};
constexpr UTL::TextC V_KVX_STAKE_CROWN_HINT{ROAD_TEXTS, 608, "Stake two cross slopes at once"};
constexpr UTL::TextC V_KVX_STAKE_LAYER_HINT{ROAD_TEXTS, 610, "Stake heights anywhere on a layer"};
constexpr UTL::TextC V_KVX_CHECK_STRINGLINE_HINT{ROAD_TEXTS, 597, "Check a line by the centreline's chainages"};
constexpr UTL::TextC V_KVX_CHECK_LOCAL_LINE_HINT{ROAD_TEXTS, 599, "Check a line by its own chainages"};
constexpr UTL::TextC V_KVX_CHECK_XSLOPE_HINT{ROAD_TEXTS, 601, "Check the surface between two lines"};
constexpr UTL::TextC V_KVX_CHECK_MANUAL_SLOPE_HINT{ROAD_TEXTS, 603, "Check a slope that you define from a line"};
constexpr UTL::TextC V_KVX_CHECK_LOCAL_SLOPE_HINT{ROAD_TEXTS, 966, "Check your slope by its line's own chainages"};
constexpr UTL::TextC V_KVX_CHECK_SLOPE_HINT{ROAD_TEXTS, 605, "Check a design slope"};
constexpr UTL::TextC V_KVX_CHECK_CROWN_HINT{ROAD_TEXTS, 607, "Check two cross slopes at once"};
constexpr UTL::TextC V_KVX_CHECK_LAYER_HINT{ROAD_TEXTS, 609, "Check heights anywhere on a layer"};
// Terrain has a hint for checking and none for staking, so the two groups differ in length and
// cannot be walked through in step.
constexpr UTL::TextC V_KVX_CHECK_DTM_HINT{ROAD_TEXTS, 611, "Check heights against a terrain model"};

// These two are data: slope records hold them.
constexpr UTL::TextC V_KVX_MANUAL_SLOPE_KIND{ROAD_TEXTS, 363, "Manual"};
// Rewording this or its partner changes what new records hold, while records written earlier keep
// the old value. Code that compares the two has to allow for both.
constexpr UTL::TextC V_KVX_DESIGN_SLOPE_KIND{ROAD_TEXTS, 364, "Design"};

constexpr UTL::TextC M_KVX_SKEW_NEEDS_CHAINAGE_TOK{ROAD_TEXTS, 543, "An offset at an angle needs a chainage to stake."};
constexpr UTL::TextC M_KVX_OFF_TERRAIN_TOK{ROAD_TEXTS, 276, "The terrain model has no height here."};
// A fill falls away from its hinge, so a position on it should be lower than the hinge. With the
// hinge at 100.00 and the pole at 100.40, the pole is 0.40 too high to lie on a fill. The name
// tells the slope's kind, not the side on which the pole stands.
constexpr UTL::TextC M_KVX_FILL_EXPECTED_TOK{ROAD_TEXTS, 336,
                                             "The position is above the hinge, but the slope is a fill."};
// The opposite case: a cut rises from its hinge, so a pole at 99.60 below a hinge at 100.00 does
// not suit it.
constexpr UTL::TextC M_KVX_CUT_EXPECTED_TOK{ROAD_TEXTS, 337,
                                            "The position is below the hinge, but the slope is a cut."};
constexpr UTL::TextC M_KVX_BEHIND_HINGE_TOK{ROAD_TEXTS, 341,
                                            "The position is behind the hinge. The slope is extended to reach it."};
// The closing question offers the way out: agreeing switches the reference shift off, and then the
// slope no longer has to meet the shifted surface.
constexpr UTL::TextC M_KVX_NO_REFERENCE_SHIFT_TOK{
    ROAD_TEXTS, 402, "The shifted reference surface does not meet this slope. Switch the reference shift off?"};

// Staking an intersection
constexpr UTL::TextC M_KVX_HEIGHTS_DIFFER_TOK{
    ROAD_TEXTS, 886, "The two lines differ in height here.\n%s takes the second line's height, %s their mean."};
// There is one %s here, for the choice that takes the second line's height. The text for two
// differing heights has two, for the second height and then for the mean, so each text needs its
// own list of arguments.
constexpr UTL::TextC M_KVX_ONLY_SECOND_HEIGHT_TOK{ROAD_TEXTS, 893,
                                                  "Only the second line has a height here.\n%s takes that height."};
constexpr UTL::TextC K_KVX_SECOND_HEIGHT{UTL::TextC::PLATFORM, 5107, "Second line"};
constexpr UTL::TextC K_KVX_MEAN_HEIGHT{UTL::TextC::PLATFORM, 5738, "Average"};
constexpr UTL::TextC K_KVX_OWN_HEIGHT{UTL::TextC::PLATFORM, 5218, "This line"};

// Slope stakeout
constexpr UTL::TextC P_KVX_ADVANCED_SLOPE_TOK{ROAD_TEXTS, 646, "Mark with pegs or rails"};
constexpr UTL::TextC P_KVX_SLOPE_METHOD_TOK{ROAD_TEXTS, 148, "Type"};
constexpr UTL::TextC P_KVX_BATTER_TOK{ROAD_TEXTS, 233, "Heights for"};
constexpr UTL::TextC P_KVX_RAIL_OVER_BATTER_TOK{ROAD_TEXTS, 236, "Rail over slope"};
constexpr UTL::TextC P_KVX_RAIL_OVER_GROUND_TOK{ROAD_TEXTS, 237, "Rail over ground"};
constexpr UTL::TextC P_KVX_REFERENCE_OFFSET_TOK{ROAD_TEXTS, 238, "Peg offset"};
constexpr UTL::TextC P_KVX_TRAVELLER_HEIGHT_TOK{ROAD_TEXTS, 239, "Traveller height"};
constexpr UTL::TextC K_KVX_SLOPE_TYPES_TOK{ROAD_TEXTS, 978, "Types"};
constexpr UTL::TextC M_KVX_NO_SLOPE_TYPE_TOK{ROAD_TEXTS, 458, "Tick at least one."};

// The words in the pictures of the methods and of the ways to mark a slope
constexpr UTL::TextC V_KVX_PIC_ABOVE_HINGE{"above hinge"};
// The picture words carry no number and stay short and in lower case, as they label parts of a
// drawing and do not form sentences.
constexpr UTL::TextC V_KVX_PIC_CATCH_POINT{"catch point"};
constexpr UTL::TextC V_KVX_PIC_CENTRELINE{"centreline"};
constexpr UTL::TextC V_KVX_PIC_CHAINAGES{"chainages"};
constexpr UTL::TextC V_KVX_PIC_CROWN_LINE{"crown line"};
constexpr UTL::TextC V_KVX_PIC_CUT{"cut"};
constexpr UTL::TextC V_KVX_PIC_FILL{"fill"};
constexpr UTL::TextC V_KVX_PIC_HINGE{"hinge"};
constexpr UTL::TextC V_KVX_PIC_LEFT_LINE{"left line"};
constexpr UTL::TextC V_KVX_PIC_LINE{"line"};
constexpr UTL::TextC V_KVX_PIC_OVER_GROUND{"over ground"};
constexpr UTL::TextC V_KVX_PIC_OVER_SLOPE{"over slope"};
constexpr UTL::TextC V_KVX_PIC_OWN_CHAINAGES{"own chainages"};
constexpr UTL::TextC V_KVX_PIC_PEG_OFFSET{"peg offset"};
constexpr UTL::TextC V_KVX_PIC_RIGHT_LINE{"right line"};
constexpr UTL::TextC V_KVX_PIC_TRAVELLER{"traveller"};

/// By SlopeMethodT.
constexpr UTL::TextC V_KVX_SLOPE_METHODS[] = {
    {ROAD_TEXTS, 83, "Reference peg"},     {ROAD_TEXTS, 84, "Rails, plumb"},       {ROAD_TEXTS, 878, "Rails, square"},
    {ROAD_TEXTS, 263, "Traveller, plumb"}, {ROAD_TEXTS, 879, "Traveller, square"}, {ROAD_TEXTS, 541, "Surface peg"}};

} // namespace KVX
