#pragma once

#include "HOST_ViewState.hpp"

namespace HOST {

/// Draws a list, a menu or a field of tiles.
void PaintList(PainterC& oPainter, ViewStateC& oState, const QRectF& oArea, const GUI::ScreenControlC& oControl);

/// The tile that an arrow key leads to, in a menu of that width.
int FindNeighbourTile(const GUI::ScreenListC& oList, int nKey, double dWidth);

} // namespace HOST
