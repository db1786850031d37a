#pragma once

#include "GUI_FrontEnd.hpp"
#include "HOST_Overlay.hpp"

#include <deque>
#include <memory>

namespace HOST {

/// A scroll position that follows the focus when that moves, and the surveyor's finger otherwise.
class ScrollC {
public:
    /// Gives the offset to draw with. nFocus names whatever lies between dFocusTop and dFocusBottom.
    double Settle(double dViewHeight, double dContentHeight, int nFocus, double dFocusTop, double dFocusBottom);
    /// Lets dragging and the wheel move it.
    void Attach(PainterC& oPainter, const QRectF& oArea);

private:
    double m_dOffset = 0.0;
    int m_nFocus = -1;
};

/// What the window keeps for itself between screens, and the inputs that it has ready.
struct ViewStateC {
    ScrollC oLineScroll{};
    ScrollC oListScroll{};
    std::unique_ptr<OverlayC> poOverlay{};
    std::deque<GUI::InputC> oInputs{};
    bool bShifted = false;
    bool bSiteShown = false;
    bool bRowsAvailable = true; ///< Lists cannot be read in the middle of long work.
    bool bCancelPressed = false;
    /// Where the page drew its focused line last; empty if it has none in view.
    QRectF oFocusRect{};

    void Send(GUI::InputC oInput) { oInputs.push_back(std::move(oInput)); }
    /// For a hot spot: a function that sends the input.
    std::function<void()> Sender(GUI::InputC::KindT eKind, int nHandle = -1, int nIndex = 0);
    void SendKey(int nPosition);
    /// Does what a tap on the line asks: edit, drop down, open or switch.
    void Operate(const GUI::ScreenControlC& oLine);
};

} // namespace HOST
