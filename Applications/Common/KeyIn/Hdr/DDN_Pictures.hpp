#pragma once

#include "RSC_Pictures.hpp"

namespace DDN {

/// The sketch behind every method's picture: a sheet of squared paper.
RSC::PictureT GetMethodBackground();

/// What each method builds, drawn over the background: the points it takes in blue, the point it computes and
/// stores in orange, and what is keyed in as thin blue measures. Any other method has no picture.
RSC::PictureT GetLinePicture(int nLineMethod);
RSC::PictureT GetArcPicture(int nArcMethod);
RSC::PictureT GetPolylinePicture(int nPolylineMethod);

/// The icon of a row of the key-in's menu, by the controller that the row starts.
RSC::PictureT GetMenuPicture(int nControllerId);

} // namespace DDN
