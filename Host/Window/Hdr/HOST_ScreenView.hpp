#pragma once

#include "HOST_ViewState.hpp"
#include "HOST_WindowModule.hpp"

namespace HOST {

/// Draws the controller's whole screen, 800 by 480 nominal pixels, with what lies on top of it.
void PaintScreen(PainterC& oPainter, ViewStateC& oState, const GUI::ScreenC& oScreen, const StatusC& oStatus);

} // namespace HOST
