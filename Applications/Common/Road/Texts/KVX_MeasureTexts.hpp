/*
 * Names the wordings for measuring, from page titles and keys through the offset settings to the
 * values still to go and the turning of the telescope. The page for staking and the strip below
 * the map have their own entries for the same English words, so each place can be worded to its
 * room. Several messages hold placeholders, and their number, type and order bind the code that
 * fills them. Direction words come in opposite pairs, and the numbers within a pair do not always
 * follow the same order.
 */
#pragma once

#include "KVX_Texts.hpp"

/// The texts of the measuring screen.
namespace KVX {

// Pages and keys
constexpr UTL::TextC TT_KVX_GENERAL_TOK{ROAD_TEXTS, 113, "General"};
constexpr UTL::TextC TT_KVX_OFFSETS_TOK{ROAD_TEXTS, 642, "Offsets"};
constexpr UTL::TextC TT_KVX_STAKE_STRINGLINE_TOK{ROAD_TEXTS, 2, "Stake"};
constexpr UTL::TextC TT_KVX_INFO_TOK{ROAD_TEXTS, 129, "Info"};
constexpr UTL::TextC TT_KVX_MEAS_MAP{ROAD_TEXTS, 22, "Map"};
constexpr UTL::TextC T_KVX_MEAS_REFERENCE_PEG{ROAD_TEXTS, 196, "Place reference peg"};
constexpr UTL::TextC T_KVX_MEAS_SURFACE_PEG{ROAD_TEXTS, 544, "Place surface reference peg"};
constexpr UTL::TextC K_KVX_MEAS_PREVIOUS{ROAD_TEXTS, 383, "Previous"};
constexpr UTL::TextC K_KVX_MEAS_NEXT{ROAD_TEXTS, 3, "Next"};
constexpr UTL::TextC K_KVX_MEAS_EXTRAS{ROAD_TEXTS, 194, "Extras"};
// The number 5078 goes with PLATFORM and not with ROAD_TEXTS. The two arguments have to change
// together, as the same number under the other set would refer to something else.
constexpr UTL::TextC K_KVX_MEAS_TURN{UTL::TextC::PLATFORM, 5078, "Turn to"};

// The general and offsets pages
constexpr UTL::TextC P_KVX_USE_MANUAL_HEIGHT{ROAD_TEXTS, 622, "Use manual height"};
constexpr UTL::TextC P_KVX_APPLY_OFFSETS{ROAD_TEXTS, 623, "Apply offsets"};
constexpr UTL::TextC P_KVX_APPLY_2ND_LINE_OFFSETS{ROAD_TEXTS, 624, "Apply second line offsets"};
constexpr UTL::TextC P_KVX_APPLY_ON_POLE_SIDE{ROAD_TEXTS, 615, "Offset follows the pole's side"};
constexpr UTL::TextC P_KVX_APPLY_OFFSET_ANGLE{ROAD_TEXTS, 625, "Offset at an angle"};
constexpr UTL::TextC P_KVX_STAKE_AT_OFFSET{ROAD_TEXTS, 894, "Stake at a fixed offset"};
constexpr UTL::TextC P_KVX_CHECK_AT_OFFSET{ROAD_TEXTS, 895, "Check at a fixed offset"};
constexpr UTL::TextC P_KVX_CHECK_OFFSET{ROAD_TEXTS, 342, "Check offset"};
constexpr UTL::TextC P_KVX_CHECK_HEIGHT_OFFSET{ROAD_TEXTS, 343, "Check height offset"};
constexpr UTL::TextC P_KVX_STAKE_LAYER_OFFSET{ROAD_TEXTS, 876, "Stake offset from centreline"};
constexpr UTL::TextC P_KVX_CHECK_LAYER_OFFSET{ROAD_TEXTS, 877, "Check offset from centreline"};
// With the pole on the right of the line, an offset of 0.50 puts the point 0.50 to the right, and
// -0.50 puts it 0.50 to the left.
constexpr UTL::TextC M_KVX_OFFSET_NEGATIVE{
    ROAD_TEXTS, 347,
    "The offset follows the pole's side, so a negative one puts the point on the far side of the line."};
// Positive offsets count to the right. With the left line at -5.00 and the right line at 5.00, an
// offset of 1.00 from the left line gives -4.00, which is between the two.
constexpr UTL::TextC M_KVX_OFFSET_RIGHT_OF_LEFT_LINE{
    ROAD_TEXTS, 334, "A positive offset from the left reference line lies inside the cross slope."};
// The mirror case of the left line: from a right line at 5.00, an offset of -1.00 gives 4.00,
// which is again between the lines.
constexpr UTL::TextC M_KVX_OFFSET_LEFT_OF_RIGHT_LINE{
    ROAD_TEXTS, 335, "A negative offset from the right reference line lies inside the cross slope."};
constexpr UTL::TextC M_KVX_OFFSET_ANGLE_ZERO{ROAD_TEXTS, 547, "The offset angle cannot be zero."};
// The text ends in a colon because the chainage itself is to follow it; there is no placeholder to
// fill.
constexpr UTL::TextC M_KVX_CHAINAGE_NOW{ROAD_TEXTS, 195, "Chainage to stake:"};
constexpr UTL::TextC M_KVX_EQUATION_CROSSED{ROAD_TEXTS, 368, "A chainage equation has been crossed."};

// The stake page and the strip below the map, which have little room
constexpr UTL::TextC P_KVX_SHORT_CHAINAGE{ROAD_TEXTS, 23, "Chainage"};
constexpr UTL::TextC P_KVX_SHORT_OFFSET{ROAD_TEXTS, 24, "Centreline offset"};
constexpr UTL::TextC P_KVX_SHORT_TANGENT_POINT{ROAD_TEXTS, 28, "To tangent point"};
constexpr UTL::TextC P_KVX_SHORT_QUALITY{ROAD_TEXTS, 356, "3D quality"};
constexpr UTL::TextC P_KVX_SHORT_TERRAIN{ROAD_TEXTS, 556, "Terrain height"};
constexpr UTL::TextC P_KVX_GO_CHAINAGE{ROAD_TEXTS, 25, "Chainage to go"};
constexpr UTL::TextC P_KVX_GO_OFFSET{ROAD_TEXTS, 26, "Offset to go"};
constexpr UTL::TextC P_KVX_GO_HEIGHT{ROAD_TEXTS, 27, "Height to go"};
// The left entry has the higher number (304) and the right one the lower (303), the reverse of
// what their order suggests.
constexpr UTL::TextC P_KVX_GO_HEIGHT_LEFT{ROAD_TEXTS, 304, "Left slope to go"};
constexpr UTL::TextC P_KVX_GO_HEIGHT_RIGHT{ROAD_TEXTS, 303, "Right slope to go"};
// The four cut and fill texts name both the direction and the side. A value shown beside one of
// them needs no sign, since the word already says which way to go.
constexpr UTL::TextC P_KVX_GO_CUT_LEFT{"Cut, left slope"};
constexpr UTL::TextC P_KVX_GO_FILL_LEFT{"Fill, left slope"};
constexpr UTL::TextC P_KVX_GO_CUT_RIGHT{"Cut, right slope"};
constexpr UTL::TextC P_KVX_GO_FILL_RIGHT{"Fill, right slope"};
constexpr UTL::TextC P_KVX_GO_DIRECTION{ROAD_TEXTS, 187, "Direction"};
constexpr UTL::TextC P_KVX_GO_TURN{ROAD_TEXTS, 190, "Turn"};
constexpr UTL::TextC P_KVX_GO_DISTANCE{ROAD_TEXTS, 189, "Distance"};
constexpr UTL::TextC P_KVX_GO_FURTHER{ROAD_TEXTS, 192, "Further"};
constexpr UTL::TextC P_KVX_GO_FORWARD{ROAD_TEXTS, 178, "Forward"};
constexpr UTL::TextC P_KVX_GO_BACK{ROAD_TEXTS, 180, "Back"};
constexpr UTL::TextC P_KVX_GO_RIGHT{ROAD_TEXTS, 241, "Right"};
constexpr UTL::TextC P_KVX_GO_LEFT{ROAD_TEXTS, 242, "Left"};
constexpr UTL::TextC P_KVX_GO_CUT{ROAD_TEXTS, 197, "Cut"};
constexpr UTL::TextC P_KVX_GO_FILL{ROAD_TEXTS, 198, "Fill"};
// The strip has fill before cut (859, 860), while the pair above has cut before fill (197, 198).
// Code that picks by position instead of by name would swap them.
constexpr UTL::TextC P_KVX_STRIP_FILL{ROAD_TEXTS, 859, "Fill"};
constexpr UTL::TextC P_KVX_STRIP_CUT{ROAD_TEXTS, 860, "Cut"};
constexpr UTL::TextC P_KVX_STRIP_LEFT{ROAD_TEXTS, 861, "Left"};
constexpr UTL::TextC P_KVX_STRIP_RIGHT{ROAD_TEXTS, 862, "Right"};
// The 100 is fixed in the wording, so a test run has to compute exactly that many positions. The
// three arguments are floating-point: a total of 0.250 s gives 0.00250 s for one position and 400
// positions a second.
constexpr UTL::TextC M_KVX_SELF_TEST{"100 positions computed in %.3f s, one in %.5f s: %.0f positions a second."};

// Turning the telescope
constexpr UTL::TextC L_KVX_AUTOPOS_2D_TOK{ROAD_TEXTS, 322, "Turn horizontally"};
constexpr UTL::TextC L_KVX_AUTOPOS_3D_TOK{ROAD_TEXTS, 323, "Turn horizontally and vertically"};
constexpr UTL::TextC L_KVX_AUTOPOS_2D_MEAS_TOK{ROAD_TEXTS, 324, "Find the position on the ground"};
constexpr UTL::TextC L_KVX_AUTOPOS_HEIGHT_TOK{ROAD_TEXTS, 325, "Find the height on a surface"};
constexpr UTL::TextC P_KVX_AUTOPOS_RUNS{"Turns made"};
// The %d takes the number of turns as an int. Agreeing means that the search continues, and
// declining ends it short of the point.
constexpr UTL::TextC M_KVX_AUTOPOS_GO_ON{ROAD_TEXTS, 326, "The point has not been reached after %d turns. Go on?"};
constexpr UTL::TextC M_KVX_AUTOPOS_DONE{ROAD_TEXTS, 346, "The telescope is on the point."};
// One text covers two causes. A point at the station itself has no direction from there, so there
// is no angle to turn to even though the point is known.
constexpr UTL::TextC M_KVX_AUTOPOS_NO_TARGET{
    "The telescope cannot be turned: the point to stake is not known, or lies at the station."};
constexpr UTL::TextC M_KVX_AUTOPOS_SIDE{ROAD_TEXTS, 338, "On which side of the line is the point to be staked?"};
constexpr UTL::TextC K_KVX_AUTOPOS_LEFT{ROAD_TEXTS, 339, "Left"};
constexpr UTL::TextC K_KVX_AUTOPOS_RIGHT{ROAD_TEXTS, 340, "Right"};
// The text states that nothing has been stored, so it fits only where the conversion is tried
// before the point is written.
constexpr UTL::TextC M_KVX_CORRECTED_NOT_CONVERTED{
    ROAD_TEXTS, 1695, "The corrected position cannot be converted to WGS84, so the point has not been stored."};

} // namespace KVX
