/*
 * Declares compile-time constants that pair a place in a text table with its English wording:
 * titles, field labels, choices, questions and messages for tunnel work. A constant made from
 * ROAD_TEXTS carries a number that is used once in this header, while one made from a literal
 * alone has no number. Code that shows a message takes the wording from here and fills its
 * placeholders itself, so their kind and order bind every caller. The constants are constexpr at
 * namespace scope, so several source files can include the header without clashing definitions.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The tunnel's texts. They lie in the road's text table, as the road's screens show them too.
namespace KVT {

using KVX::ROAD_TEXTS;

constexpr UTL::TextC TT_KVT_TUNNEL_CONFIG_TOK{ROAD_TEXTS, 725, "Tunnel settings"};
// Same wording as 725 but an entry of its own, so a change to one leaves the other as it was.
constexpr UTL::TextC TT_KVT_TUNNEL_CONFIG_TABS_TOK{ROAD_TEXTS, 726, "Tunnel settings"};
constexpr UTL::TextC TT_KVT_STAKE_TUNNEL_TOK{ROAD_TEXTS, 723, "Stake tunnel"};
constexpr UTL::TextC TT_KVT_CHECK_TUNNEL_TOK{ROAD_TEXTS, 724, "Check tunnel"};
constexpr UTL::TextC P_KVT_TUNNEL_JOB_TOK{ROAD_TEXTS, 760, "Tunnel job"};
constexpr UTL::TextC L_KVT_TUNNEL_TASK_TOK{ROAD_TEXTS, 772, "Tunnel"};
constexpr UTL::TextC P_KVT_TUNNEL_LAYER_TOK{ROAD_TEXTS, 761, "Tunnel"};

// The methods
constexpr UTL::TextC L_KVT_STAKE_FACE_TOK{ROAD_TEXTS, 749, "Stake face"};
constexpr UTL::TextC L_KVT_STAKE_PROFILE_TOK{ROAD_TEXTS, 750, "Stake profile"};
constexpr UTL::TextC L_KVT_CHECK_PROFILE_TOK{ROAD_TEXTS, 751, "Check profile"};
constexpr UTL::TextC L_KVT_SCAN_PROFILE_TOK{ROAD_TEXTS, 752, "Scan profiles"};
// The descriptions are built from the literal alone, with no table and no number, unlike the
// method names above.
constexpr UTL::TextC L_KVT_STAKE_FACE_DESC{"Drill points of the face, one by one, from offsets"};
constexpr UTL::TextC L_KVT_STAKE_PROFILE_DESC{"Points of the profile at a chainage"};
constexpr UTL::TextC L_KVT_CHECK_PROFILE_DESC{"The built profile against the design"};

// The measured point against the profile
constexpr UTL::TextC P_KVT_ACT_PROFILE_OFFSET_TOK{ROAD_TEXTS, 815, "Offset to profile"};
constexpr UTL::TextC P_KVT_ACT_TUNNEL_ELEMENT_TOK{ROAD_TEXTS, 808, "Profile element"};
// The percent sign is plain text here. This label must not serve as a printf-style format, where
// "%)" is no valid conversion.
constexpr UTL::TextC P_KVT_ACT_PERCENT_ALONG_ELEMENT_TOK{ROAD_TEXTS, 807, "Along element (%)"};
constexpr UTL::TextC P_KVT_ACT_DIST_ALONG_PROFILE_TOK{ROAD_TEXTS, 806, "Along profile"};
constexpr UTL::TextC P_KVT_ACT_DIST_FROM_TOP_TOK{ROAD_TEXTS, 840, "From top of profile"};
constexpr UTL::TextC P_KVT_ACT_HOS_ROT_TOK{ROAD_TEXTS, 896, "Offset, rotated"};
constexpr UTL::TextC P_KVT_ACT_VOS_ROT_TOK{ROAD_TEXTS, 897, "Height, rotated"};
// α and β lie outside ASCII, so the file's encoding has to survive editing, or the label shows
// other characters.
constexpr UTL::TextC P_KVT_JUMBO_ALPHA_TOK{ROAD_TEXTS, 798, "Jumbo across (α)"};
constexpr UTL::TextC P_KVT_JUMBO_BETA_TOK{ROAD_TEXTS, 799, "Jumbo up (β)"};

// The point to stake
constexpr UTL::TextC P_KVT_POINT_MODE_TOK{ROAD_TEXTS, 776, "Point by"};
// Each of these four choices has its own input labels below: "Distance along profile" goes with
// 777, "Element and position" with 784 and 783, and "Distance from top" with 841.
constexpr UTL::TextC V_KVT_MODE_OFFSETS_TOK{ROAD_TEXTS, 785, "Offset and height"};
constexpr UTL::TextC V_KVT_MODE_ALONG_TOK{ROAD_TEXTS, 786, "Distance along profile"};
constexpr UTL::TextC V_KVT_MODE_ELEMENT_TOK{ROAD_TEXTS, 787, "Element and position"};
constexpr UTL::TextC V_KVT_MODE_FROM_TOP_TOK{ROAD_TEXTS, 788, "Distance from top"};
// Worded like 806, but that one labels a measured value and this one a value to stake, so the two
// are not interchangeable.
constexpr UTL::TextC P_KVT_DEF_DIST_ALONG_PROFILE_TOK{ROAD_TEXTS, 777, "Along profile"};
constexpr UTL::TextC P_KVT_DEF_PROFILE_OFFSET_TOK{ROAD_TEXTS, 778, "Off profile"};
constexpr UTL::TextC P_KVT_DEF_TUNNEL_ELEMENT_TOK{ROAD_TEXTS, 784, "Element"};
constexpr UTL::TextC P_KVT_DEF_PERCENT_ALONG_ELEMENT_TOK{ROAD_TEXTS, 783, "Position in element (%)"};
constexpr UTL::TextC P_KVT_DEF_DIST_FROM_TOP_TOK{ROAD_TEXTS, 841, "From top of profile"};

// Settings
constexpr UTL::TextC P_KVT_PROFILE_DIRECTION_TOK{ROAD_TEXTS, 843, "Profile runs"};
constexpr UTL::TextC V_KVT_CLOCKWISE_TOK{ROAD_TEXTS, 766, "Clockwise"};
constexpr UTL::TextC V_KVT_COUNTERCLOCKWISE_TOK{ROAD_TEXTS, 767, "Counter-clockwise"};
constexpr UTL::TextC P_KVT_PROFILE_TYPE_TOK{ROAD_TEXTS, 844, "Profiles"};
constexpr UTL::TextC V_KVT_VERTICAL_TOK{ROAD_TEXTS, 729, "Vertical"};
constexpr UTL::TextC V_KVT_PERPENDICULAR_TOK{ROAD_TEXTS, 730, "Square to the grade"};
constexpr UTL::TextC P_KVT_PROFILE_LIMIT_TOK{ROAD_TEXTS, 768, "Profile limit"};
// A choice that reads the same as the measured value's label 815, yet has its own number.
constexpr UTL::TextC V_KVT_QUALITY_PROFILE_TOK{ROAD_TEXTS, 771, "Offset to profile"};
constexpr UTL::TextC TT_KVT_TUNNEL_PAGE_TOK{ROAD_TEXTS, 842, "Tunnel"};

// Definition
constexpr UTL::TextC P_KVT_APPLY_REFL_RADIUS_TOK{ROAD_TEXTS, 790, "Reflector radius"};
constexpr UTL::TextC P_KVT_REFL_RADIUS_TOK{ROAD_TEXTS, 791, "Radius"};
constexpr UTL::TextC P_KVT_APPLY_SHIFT_TOK{ROAD_TEXTS, 792, "Widen the profile"};
// Reads on from the label before it, "Widen the profile" and then "By", so the two should be
// reworded together.
constexpr UTL::TextC P_KVT_SHIFT_TOK{ROAD_TEXTS, 793, "By"};

// Messages: their numbers, and their texts
enum : int {
    // The enum is unnamed and unscoped with int as its base, so these constants convert to int
    // without a cast.
    MSG_KVT_NO_CHAINAGE = 7001,
    // The one message here whose number differs from that of its text, which is 837; neither can
    // stand in for the other.
    MSG_KVT_JUMBO_VALUES = 7020,
    MSG_KVT_CANNOT_AIM = 838,
    MSG_KVT_ELEMENT_RANGE = 7009,
    MSG_KVT_NO_PROFILE = 7010,
    MSG_KVT_ELEMENT_COUNTS = 7011,
    MSG_KVT_DIST_ALONG_RANGE = 7012,
    MSG_KVT_NO_TOP = 7017,
    MSG_KVT_FROM_TOP_RANGE = 7018,
};
// Takes the number of elements as an int: with 5 elements it reads "1 to 5", so counting starts at
// 1, not 0.
constexpr UTL::TextC M_KVT_ELEMENT_RANGE_TOK{ROAD_TEXTS, 7009, "The profile has elements 1 to %d."};
constexpr UTL::TextC M_KVT_NO_PROFILE_TOK{ROAD_TEXTS, 7010, "There is no design profile at this chainage."};
// Differs from 7010 in that profiles do exist on both sides, for example one of 5 elements before
// the chainage and one of 6 after it.
constexpr UTL::TextC M_KVT_ELEMENT_COUNTS_TOK{
    ROAD_TEXTS, 7011,
    "The profiles on either side of this chainage have different numbers of elements, so there is no profile here."};
// The upper bound goes in as text, not as a number, so the caller formats the length first.
constexpr UTL::TextC M_KVT_DIST_ALONG_RANGE_TOK{ROAD_TEXTS, 7012,
                                                "The distance along the profile must lie between 0 and %s."};
constexpr UTL::TextC M_KVT_NO_TOP_TOK{ROAD_TEXTS, 7017, "The profile has no top above the axis."};
constexpr UTL::TextC M_KVT_FROM_TOP_RANGE_TOK{ROAD_TEXTS, 7018,
                                              "The distance from the top reaches no further than %s."};
// Two strings, first the offset and then the limit, for example "0.120" and "0.100". Swapped, they
// would still format without an error but state the opposite. It is worded as a question, so it
// needs an answer from the user.
constexpr UTL::TextC M_KVT_PROFILE_LIMIT_EXCEEDED_TOK{
    ROAD_TEXTS, 780, "The offset to the profile is %s, beyond the limit of %s. Store the point anyway?"};
// Five strings in this order: chainage, offset, height offset, α, β. As all are %s, a wrong order
// goes unnoticed by the compiler and shows a value under the wrong name.
constexpr UTL::TextC M_KVT_JUMBO_VALUES_TOK{
    ROAD_TEXTS, 837,
    "Set the jumbo parallel to the axis.\nChainage: %s\nOffset: %s\nHeight offset: %s\n\nα: %s\nβ: %s"};
constexpr UTL::TextC P_KVT_APPLY_JUMBO_TOK{ROAD_TEXTS, 794, "Jumbo guidance"};
constexpr UTL::TextC P_KVT_DRILLED_LENGTH_TOK{ROAD_TEXTS, 795, "Drilled length"};
constexpr UTL::TextC M_KVT_NO_CHAINAGE_TOK{ROAD_TEXTS, 7001, "Type the chainage to stake first."};
constexpr UTL::TextC M_KVT_CANNOT_AIM_TOK{ROAD_TEXTS, 838,
                                          "The telescope cannot be aimed at the point: it lies too steeply below."};
// This text and those for finding the point on the rock have no entry in the road's table; their
// wording is set here alone.
constexpr UTL::TextC M_KVT_ON_THE_ROCK_TOK{"The point lies on the surface."};
constexpr UTL::TextC K_KVT_STAKE_ON_ROCK_TOK{"Find"};
constexpr UTL::TextC K_KVT_STAKE_ON_ROCK_TITLE{"Finding the point on the rock"};
// Missing profiles still leave offsets from the axis to stake, whereas the next text reports that
// the axis itself is missing.
constexpr UTL::TextC M_KVT_NO_PROFILES_TOK{
    "The tunnel layer has no profiles: only offsets from the axis can be staked."};
constexpr UTL::TextC M_KVT_NO_CENTRELINE_TOK{"The tunnel layer has no axis."};

} // namespace KVT
