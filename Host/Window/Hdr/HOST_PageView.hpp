#pragma once

#include "HOST_ViewState.hpp"

namespace HOST {

/// Lays the controls of a page out in the client area and draws them.
void PaintPage(PainterC& oPainter, ViewStateC& oState, const QRectF& oClient,
               const std::vector<GUI::ScreenControlC>& oControls);

} // namespace HOST
