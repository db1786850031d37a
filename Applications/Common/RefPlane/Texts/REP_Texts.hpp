#pragma once

#include "UTL_Text.hpp"

namespace REP {

constexpr int APPLICATION = 10035;

// Messages of the plane definition
constexpr UTL::TextC M_DEFINE_PLANE_ID{APPLICATION, 48, "the plane id"};
constexpr UTL::TextC M_CONFIRM_TWO_POINTS{APPLICATION, 50,
                                          "Only two points are in use: they define a vertical plane. Go on?"};
constexpr UTL::TextC M_DELTA_DIST_LIMIT{APPLICATION, 51,
                                        "A definition point lies farther than %s from the plane. Go on?"};
constexpr UTL::TextC M_PLANE_NOT_DEFINED{APPLICATION, 52,
                                         "The points define no plane: they lie on one line or one above the other."};
constexpr UTL::TextC M_TOO_FEW_POINTS{APPLICATION, 53, "A plane needs at least two points in use."};
constexpr UTL::TextC M_CANNOT_CONVERT_TO_GRID{APPLICATION, 54, "The point %s cannot be converted to grid coordinates."};
constexpr UTL::TextC M_POS_OR_HEIGHT_ONLY{APPLICATION, 55,
                                          "The point %s has no position or no height and cannot be used."};
constexpr UTL::TextC M_CANNOT_COMPUTE_ORTHO_HEIGHT{APPLICATION, 56,
                                                   "The point %s has no orthometric height and cannot be used."};
constexpr UTL::TextC M_POINT_ALREADY_IN_LIST{APPLICATION, 64, "The point %s is already in the plane's points."};
constexpr UTL::TextC M_POSITIVE_SIDE_IN_PLANE{APPLICATION, 67,
                                              "The point for the positive side lies in the plane. Choose another."};

/// Numbers of the messages.
enum MessageNumberT {
    MSG_TwoPointPlane = 6301,
    MSG_CannotConvertToGrid = 6302,
    MSG_TooFewPoints = 6303,
    MSG_DeltaDistLimit = 6304,
    MSG_CannotComputeOrthoHeight = 6307,
    MSG_PlaneNotDefined = 6308,
    MSG_PosOrHeightOnly = 6309,
    MSG_PointAlreadyInList = 6311,
    MSG_PositiveSideInPlane = 6313,
};

} // namespace REP
