/*
 * Turns taps, drags and key presses on the drawn screen into scroll offsets, queued inputs and
 * pop-up overlays. Operating a line either sends its input at once or opens an editor or chooser
 * whose callback sends the value later.
 */
#include "HOST_ViewState.hpp"

namespace HOST {

using GUI::InputC;
using GUI::ScreenControlC;

double ScrollC::Settle(double dViewHeight, double dContentHeight, int nFocus, double dFocusTop, double dFocusBottom)
{
    // Only a change of focus scrolls, so a surveyor's own scrolling is kept. With a view of 100,
    // offset 0 and focus from 120 to 140, the offset becomes 40. The top wins when the line is
    // taller than the view.
    if (std::exchange(m_nFocus, nFocus) != nFocus && nFocus >= 0)
        m_dOffset = std::min(std::max(m_dOffset, dFocusBottom - dViewHeight), dFocusTop);
    // Drags and wheel turns change the offset unchecked; it is brought back into range here. The
    // inner maximum keeps the upper bound at zero for content shorter than the view, as
    // `std::clamp` needs ordered bounds.
    m_dOffset = std::clamp(m_dOffset, 0.0, std::max(0.0, dContentHeight - dViewHeight));
    return m_dOffset;
}

void ScrollC::Attach(PainterC& oPainter, const QRectF& oArea)
{
    oPainter.AddHotSpot({.oRect = oArea,
                         .fnDrag = [this](QPointF, QPointF oMove) { m_dOffset -= oMove.y(); },
                         .fnWheel = [this](QPointF, double dNotches) { m_dOffset -= dNotches * GUI::LINE_HEIGHT; }});
}

std::function<void()> ViewStateC::Sender(InputC::KindT eKind, int nHandle, int nIndex)
{
    return [=, this] { Send({eKind, nHandle, nIndex}); };
}

void ViewStateC::SendKey(int nPosition)
{
    bShifted = false;
    Send({.eKind = InputC::IK_FunctionKey, .nIndex = nPosition});
}

void ViewStateC::Operate(const ScreenControlC& oLine)
{
    const int nHandle = oLine.nHandle;
    if (oLine.eKind == ScreenControlC::CK_Lookup)
        return Send({InputC::IK_Open, nHandle});
    if (oLine.eKind == ScreenControlC::CK_CheckBox)
        return Send({InputC::IK_SetChoice, nHandle, oLine.bChecked ? 0 : 1});
    // The focus goes out before any value, so the two arrive in that order.
    if (!oLine.bFocused)
        Send({InputC::IK_Focus, nHandle});

    if (oLine.eKind == ScreenControlC::CK_Edit) {
        // The callback captures the handle by value and not the line, which may be gone by the
        // time the editor closes.
        poOverlay = std::make_unique<EditorC>(EditorC::FieldC{ToQt(oLine.strLabel), ToQt(oLine.strValue),
                                                              ToQt(oLine.strUnit), oLine.bNumeric, oLine.nMaxLength},
                                              [=, this](const QString& strValue) {
                                                  Send({InputC::IK_SetValue, nHandle, 0, strValue.toStdString()});
                                              });
    } else if (oLine.eKind == ScreenControlC::CK_Choice && !oLine.oChoices.empty()) {
        std::vector<ChooserC::EntryC> oEntries;
        for (const std::string& strChoice : oLine.oChoices)
            oEntries.push_back({strChoice.empty() ? " " : ToQt(strChoice)});
        poOverlay =
            std::make_unique<ChooserC>(ToQt(oLine.strLabel), std::move(oEntries), oLine.nChoice, [=, this](int nIndex) {
                // A negative index means no choice was made, and nothing is sent.
                if (nIndex >= 0)
                    Send({InputC::IK_SetChoice, nHandle, nIndex});
            });
    }
}

} // namespace HOST
