#pragma once

#include "Data/KVX_TaskData.hpp"
#include "RSC_Pictures.hpp"

namespace KVX {

/// The icon of a road method.
RSC::PictureT GetMethodPicture(int nMethodId);

/// A cross section that shows what the values of a slope stakeout method measure. Only rails differ in cut and fill.
RSC::PictureT GetSlopeMethodPicture(SlopeMethodT eMethod, BatterT eBatter);

constexpr double SLOPE_PICTURE_WIDTH = 300.0;
constexpr double SLOPE_PICTURE_HEIGHT = 240.0;

} // namespace KVX
