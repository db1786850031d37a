#pragma once

#include "HOST_ViewState.hpp"

namespace HOST {

/// What a page leaves empty at its foot, for a status line.
struct FootRoomC {
    double dBeside = 0.0; ///< below the lines, where a drawing stands beside them
    double dAcross = 0.0; ///< below a drawing that stands below the lines
};

/// Lays the controls of a page out in the client area and draws them. Answers the column of the lines.
QRectF PaintPage(PainterC& oPainter, ViewStateC& oState, const QRectF& oClient,
                 const std::vector<GUI::ScreenControlC>& oControls, const FootRoomC& oFootRoom = {});

/// Where a line's field begins in its row; the label has the room from the inner box's left to 8 before it. A label
/// that its column holds neither on one line nor on two at its font widens the column, as far as leaves the field two
/// fifths of the row.
double GetLineFieldLeft(const QRectF& oRow, const QRectF& oInner, const QString& strLabel, const FontC& oFont);

} // namespace HOST
