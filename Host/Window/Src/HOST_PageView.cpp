/*
 * Lays out a page of controls in the client area, draws them and registers what can be touched.
 * PaintPage first cuts the side controls off the free area, then lets the others flow from top to
 * bottom as scrolling lines, and paints those with fixed places last, over the rest. The heights
 * in the flow are settled before it is drawn, because the scroll position depends on them. Taps
 * are passed on through the ViewStateC, which also holds the scroll position and the focus
 * rectangle and has to outlive the handlers.
 */
#include "HOST_PageView.hpp"

#include "HOST_ListView.hpp"

#include <cmath>
#include <numeric>

namespace HOST {
namespace {

using GUI::InputC;
using ControlC = GUI::ScreenControlC;

constexpr double MARGIN = 16.0;
constexpr double UNIT_WIDTH = 50.0;
constexpr double SMALLEST_STRETCHED_HEIGHT = 170.0;
constexpr double SMALLEST_LINE_HEIGHT = 34.0;
constexpr double VALUES_HEIGHT = 54.0;
constexpr double NARROW_PAGE = 560.0;
/// Lines need this much beside a drawing; below it, the drawing goes under them.
constexpr double NARROWEST_FLOW = 300.0;
constexpr FontC TEXT_FONT{20, INK};

bool IsEditable(const ControlC& oControl)
{
    return oControl.eAccess == ControlC::CA_Editable;
}

bool IsList(const ControlC& oControl)
{
    return oControl.eKind == ControlC::CK_List || oControl.eKind == ControlC::CK_Menu ||
           oControl.eKind == ControlC::CK_Tiles;
}

bool Stretches(const ControlC& oControl)
{
    return IsList(oControl) || oControl.ePlace == ControlC::CP_Fill;
}

// Disabled outweighs alert: a disabled control is drawn faint even if it has an alert.
QColor GetInk(const ControlC& oControl, QColor oNormal)
{
    return oControl.eAccess == ControlC::CA_Disabled ? INK_FAINT : oControl.bAlert ? ALERT : oNormal;
}

// The tool bar is added to the canvas here because PaintDrawing takes it off the width again
// before it scales the canvas.
double GetDrawingWidth(const GUI::ScreenDrawingC& oDrawing)
{
    return oDrawing.oCanvas.GetWidth() + (oDrawing.oTools.empty() ? 0 : GUI::TOOL_BAR_WIDTH);
}

// These heights have to agree with the painting below. The text is measured without the same
// margins and indent that Paint takes off, and a labelled radio group with three choices needs
// three line heights plus the 32 that PaintRadio gives its heading. Controls that stretch get
// their height from ShareHeight instead.
double GetHeight(const ControlC& oControl, double dWidth)
{
    switch (oControl.eKind) {
    case ControlC::CK_Text:
        return 12 +
               PainterC::GetParagraphHeight(dWidth - 2 * MARGIN - oControl.nIndent, ToQt(oControl.strLabel), TEXT_FONT);
    case ControlC::CK_Spacer: return oControl.nHeight;
    case ControlC::CK_Separator: return oControl.strLabel.empty() ? 9 : 32;
    case ControlC::CK_Radio:
        return GUI::LINE_HEIGHT * static_cast<double>(oControl.oChoices.size()) + (oControl.strLabel.empty() ? 0 : 32);
    case ControlC::CK_Drawing: return oControl.oDrawing.oCanvas.GetHeight();
    case ControlC::CK_Values: return VALUES_HEIGHT;
    default: return GUI::LINE_HEIGHT;
    }
}

/// Draws single controls into the boxes that the layout gives them.
class ControlViewC {
public:
    ControlViewC(PainterC& oPainter, ViewStateC& oState) : m_oPainter(oPainter), m_oState(oState) {}

    void Paint(const QRectF& oRect, const ControlC& oControl)
    {
        // Texts and headings keep to the margins. The other painters get the whole row, so that
        // its ground and its tap area reach from edge to edge.
        const QRectF oInner = oRect.adjusted(MARGIN + oControl.nIndent, 0, -MARGIN, 0);
        switch (oControl.eKind) {
        case ControlC::CK_Text:
            return m_oPainter.Paragraph(oInner, ToQt(oControl.strLabel), {TEXT_FONT.nSize, GetInk(oControl, INK)});
        case ControlC::CK_Spacer: return;
        case ControlC::CK_Separator: return PaintHeading(oInner, oControl.strLabel);
        case ControlC::CK_Edit:
        case ControlC::CK_Choice:
        case ControlC::CK_Lookup: return PaintLine(oRect, oControl);
        case ControlC::CK_CheckBox: return PaintCheckBox(oRect, oControl);
        case ControlC::CK_Radio: return PaintRadio(oRect, oControl);
        case ControlC::CK_List:
        case ControlC::CK_Menu:
        case ControlC::CK_Tiles: return PaintList(m_oPainter, m_oState, oRect, oControl);
        case ControlC::CK_Drawing: return PaintDrawing(oRect, oControl);
        case ControlC::CK_Values: return PaintValues(oRect, oControl);
        }
    }

private:
    void PaintHeading(const QRectF& oRect, const std::string& strText)
    {
        const FontC oFont{17, FOCUS, Qt::AlignLeft, true};
        // The rule starts 12 behind the text, or at the left edge without one. A text wider than
        // the row would make its width negative, hence the limit of 0 below.
        const double dTaken = strText.empty() ? 0.0 : PainterC::GetTextWidth(ToQt(strText), oFont) + 12;
        m_oPainter.Text(oRect, ToQt(strText), oFont);
        m_oPainter.Box(
            {oRect.left() + dTaken, std::floor(oRect.center().y()), std::max(0.0, oRect.width() - dTaken), 1}, BORDER);
    }

    /// Gives the room for the content.
    QRectF PaintRowGround(const QRectF& oRect, const ControlC& oControl, bool bFocused)
    {
        m_oPainter.Box({oRect.left() + MARGIN, oRect.bottom() - 1, oRect.width() - 2 * MARGIN, 1}, PAPER_SHADED);
        // The focus ground is painted over the dividing line, so a focused row shows no line at
        // its bottom.
        if (bFocused) {
            m_oPainter.Box(oRect, FOCUS_PALE);
            m_oPainter.Box({oRect.topLeft(), QSizeF(5, oRect.height())}, FOCUS);
        }
        QRectF oInner = oRect.adjusted(MARGIN + oControl.nIndent, 0, -MARGIN + 2, 0);
        // A picture of 34 starts at the left edge of the content, which then moves right by 44 and
        // so leaves a gap of 10.
        if (oControl.ePicture != RSC::PIC_None) {
            m_oPainter.Picture(Around({oInner.left() + 17, oInner.center().y()}, 34, 34), oControl.ePicture);
            oInner.setLeft(oInner.left() + 44);
        }
        return oInner;
    }

    void PaintLine(const QRectF& oRect, const ControlC& oLine)
    {
        const QRectF oInner = PaintRowGround(oRect, oLine, oLine.bFocused);
        const bool bNarrow = oRect.width() < NARROW_PAGE;
        QRectF oField = oInner.adjusted(0, 4, 0, -4);
        const FontC oLabelFont{bNarrow ? 19 : 21, GetInk(oLine, INK_SOFT)};
        // Without a label the field takes the whole width of the content.
        if (!oLine.strLabel.empty())
            oField.setLeft(GetLineFieldLeft(oRect, oInner, ToQt(oLine.strLabel), oLabelFont));
        m_oPainter.Label(QRectF(oInner.topLeft(), QPointF(oField.left() - 8, oInner.bottom())), ToQt(oLine.strLabel),
                         oLabelFont);
        if (IsEditable(oLine)) {
            m_oPainter.Box(oField, PAPER, 6, oLine.bFocused ? FOCUS : BORDER, oLine.bFocused ? 2.0 : 1.0);
            // The whole row reacts, not just the field. The handler copies the control and refers
            // to the state directly, because it runs later, when this short-lived view is gone;
            // capturing this would leave it dangling.
            m_oPainter.OnTap(oRect, [&oState = m_oState, oLine] { oState.Operate(oLine); });
        }

        const QRectF oUnit(oField.right() - UNIT_WIDTH + 6, oField.top() + 3, UNIT_WIDTH - 9, oField.height() - 3);
        // A unit next to an empty read-only value would stand there alone, so dashes take the
        // place of the value. An editable field stays empty.
        const bool bUnitAlone = oLine.strValue.empty() && !oLine.strUnit.empty() && !IsEditable(oLine);
        m_oPainter.Text(oField.adjusted(8, 0, -UNIT_WIDTH, 0), bUnitAlone ? "-----" : ToQt(oLine.strValue),
                        {bNarrow ? 22 : 23, GetInk(oLine, INK), Qt::AlignRight, true});
        // The chevron uses the room of the unit, so an editable choice or lookup shows no unit.
        // Once it is not editable, the unit appears there instead.
        if (oLine.eKind == ControlC::CK_Edit || !IsEditable(oLine))
            m_oPainter.Text(oUnit, ToQt(oLine.strUnit), {18, GetInk(oLine, INK_SOFT)});
        else
            m_oPainter.Chevron({oUnit.center().x(), oField.center().y()},
                               oLine.eKind == ControlC::CK_Choice ? Qt::DownArrow : Qt::RightArrow, FOCUS);
    }

    void PaintCheckBox(const QRectF& oRect, const ControlC& oBox)
    {
        const QRectF oInner = PaintRowGround(oRect, oBox, oBox.bFocused);
        const QPointF oCentre(oInner.left() + 14, oInner.center().y());
        const QColor oColour = IsEditable(oBox) ? FOCUS : BORDER;
        m_oPainter.Box(Around(oCentre, 28, 28), oBox.bChecked ? oColour : PAPER, 6, oColour, 2);
        if (oBox.bChecked)
            m_oPainter.Stroke(QPolygonF(QList<QPointF>{{-7, 0}, {-2, 5}, {7, -6}}).translated(oCentre), PAPER, 3);
        m_oPainter.Label(oInner.adjusted(42, 0, 0, 0), ToQt(oBox.strLabel), {21, GetInk(oBox, INK)});
        // The tap sends the state the box is to have, 0 if it is checked now and 1 if not. The
        // tick itself changes when the page is painted with a changed control.
        if (IsEditable(oBox))
            m_oPainter.OnTap(oRect, m_oState.Sender(InputC::IK_SetChoice, oBox.nHandle, oBox.bChecked ? 0 : 1));
    }

    void PaintRadio(const QRectF& oRect, const ControlC& oGroup)
    {
        QRectF oRow(oRect.topLeft(), QSizeF(oRect.width(), GUI::LINE_HEIGHT));
        if (!oGroup.strLabel.empty()) {
            PaintHeading({oRect.left() + MARGIN, oRect.top(), oRect.width() - 2 * MARGIN, 32}, oGroup.strLabel);
            oRow.translate(0, 32);
        }
        const QColor oColour = IsEditable(oGroup) ? FOCUS : BORDER;
        // The choices share the handle of the group and are told apart by their index. A choice
        // outside the range leaves all the circles empty and no row focused.
        for (int nIndex = 0; nIndex < std::ssize(oGroup.oChoices); ++nIndex, oRow.translate(0, GUI::LINE_HEIGHT)) {
            const QRectF oInner = PaintRowGround(oRow, oGroup, oGroup.bFocused && nIndex == oGroup.nChoice);
            const QPointF oCentre(oInner.left() + 14, oInner.center().y());
            m_oPainter.Box(Around(oCentre, 28, 28), PAPER, 14, oColour, 2);
            if (nIndex == oGroup.nChoice)
                m_oPainter.Box(Around(oCentre, 16, 16), oColour, 8);
            m_oPainter.Text(oInner.adjusted(42, 0, 0, 0), ToQt(oGroup.oChoices[nIndex]), {21, GetInk(oGroup, INK)});
            if (IsEditable(oGroup))
                m_oPainter.OnTap(oRow, m_oState.Sender(InputC::IK_SetChoice, oGroup.nHandle, nIndex));
        }
    }

    void PaintValues(const QRectF& oRect, const ControlC& oStrip)
    {
        m_oPainter.Box(oRect, PAPER_SHADED);
        // The limit of 1 avoids a division by zero for an empty strip. Three values on a width of
        // 600 give cells 200 apart, each 180 wide.
        const double dWidth = oRect.width() / std::max(1.0, static_cast<double>(oStrip.oValues.size()));
        QRectF oCell(oRect.left() + 12, oRect.top(), dWidth - 20, oRect.height());
        for (const GUI::ScreenValueC& oValue : oStrip.oValues) {
            // Trimming removes the blank in between when the value or the unit is empty.
            const QString strValue = (ToQt(oValue.strValue) + ' ' + ToQt(oValue.strUnit)).trimmed();
            m_oPainter.Box({oCell.left() - 13, oCell.top() + 6, 1, oCell.height() - 12},
                           oCell.left() > oRect.left() + 12 ? RULE : CLEAR);
            // A low strip has no room for two lines: the label takes the left 45 percent and the
            // value the rest, set to the right. A higher one puts the label above the value.
            if (oCell.height() < GUI::LINE_HEIGHT) {
                m_oPainter.Text(oCell.adjusted(0, 0, -oCell.width() * 0.55, 0), ToQt(oValue.strLabel), {15, INK_SOFT});
                m_oPainter.Text(oCell.adjusted(oCell.width() * 0.45, 0, 0, 0), strValue,
                                {19, GetInk(oStrip, INK), Qt::AlignRight, true});
            } else {
                m_oPainter.Text(oCell.adjusted(0, 3, 0, -oCell.height() * 0.58), ToQt(oValue.strLabel), {15, INK_SOFT});
                m_oPainter.Text(oCell.adjusted(0, oCell.height() * 0.38, 0, -2), strValue,
                                {22, GetInk(oStrip, INK), Qt::AlignLeft, true});
            }
            oCell.translate(dWidth, 0);
        }
    }

    void PaintDrawing(QRectF oRect, const ControlC& oControl)
    {
        const GUI::CanvasC& oCanvas = oControl.oDrawing.oCanvas;
        // The tools come before the test for an empty canvas, so that the bar appears even when
        // there is nothing to draw.
        if (!oControl.oDrawing.oTools.empty()) {
            oRect.setWidth(oRect.width() - GUI::TOOL_BAR_WIDTH);
            PaintTools({oRect.topRight(), QSizeF(GUI::TOOL_BAR_WIDTH, oRect.height())}, oControl);
        }
        if (oCanvas.GetRect().IsEmpty())
            return;
        // The drawing shrinks to fit but is never enlarged: a canvas of 400 by 300 in a room of
        // 200 by 300 gets the scale 0.5 and is centred as 200 by 150. An empty canvas has to be
        // gone by now, as its size is the divisor.
        const double dScale = std::min({1.0, oRect.width() / oCanvas.GetWidth(), oRect.height() / oCanvas.GetHeight()});
        const QRectF oPlace = Around(oRect.center(), oCanvas.GetWidth() * dScale, oCanvas.GetHeight() * dScale);
        // oPlace is in page coordinates, so the clip has to be set before the painter is moved and
        // scaled to those of the canvas.
        const ClipC oClip(m_oPainter, oPlace);
        MakeTouchable(oPlace, dScale, oControl);
        m_oPainter.Qt().translate(oPlace.topLeft());
        m_oPainter.Qt().scale(dScale, dScale);
        m_oPainter.Replay(oCanvas);
    }

    void MakeTouchable(const QRectF& oPlace, double dScale, const ControlC& oControl)
    {
        // Turns screen distances back into those of the canvas: at a scale of 0.5, a tap 60 from
        // the left edge of the drawing is sent as 120. The state is captured by reference and the
        // rest by value, because the handlers below copy Send and run after this view is gone.
        const auto Send = [&oState = m_oState, dScale, nHandle = oControl.nHandle](InputC::KindT eKind, QPointF oAt,
                                                                                   double dFactor) {
            oState.Send({.eKind = eKind,
                         .nHandle = nHandle,
                         .oPixel = {oAt.x() / dScale, oAt.y() / dScale},
                         .dFactor = dFactor});
        };
        const QPointF oOrigin = oPlace.topLeft();
        HotSpotC oSpot{.oRect = oPlace, .fnTap = [=](QPointF oAt) { Send(InputC::IK_Tap, oAt - oOrigin, 1.0); }};
        if (oControl.oDrawing.bMap) {
            // A long press is about what lies under the finger: it taps there first, so that the menu offers that.
            oSpot.fnHold = [=](QPointF oAt) {
                Send(InputC::IK_Tap, oAt - oOrigin, 1.0);
                Send(InputC::IK_ContextMenu, oAt - oOrigin, 1.0);
            };
            // A pan sends a distance and not a position, so the origin is not taken off, while the
            // scale still applies.
            oSpot.fnDrag = [=](QPointF, QPointF oMove) { Send(InputC::IK_Pan, oMove, 1.0); };
            oSpot.fnWheel = [=](QPointF oAt, double dNotches) {
                // The zoom multiplies by 1.25 for a notch: two notches give 1.5625 and one back
                // gives 0.8, so that turning forth and back cancels out.
                Send(InputC::IK_Zoom, oAt - oOrigin, std::pow(1.25, dNotches));
            };
        }
        m_oPainter.AddHotSpot(std::move(oSpot));
    }

    void PaintTools(const QRectF& oBar, const ControlC& oControl)
    {
        const auto& oTools = oControl.oDrawing.oTools;
        // Buttons move closer together when the bar is too short for a pitch of 53. Twelve tools
        // on a height of 400 get 396 / 12 = 33, which leaves 29 for the button and 25 for its
        // icon. The list must not be empty; PaintDrawing checks that.
        const double dPitch = std::min(53.0, (oBar.height() - 4) / static_cast<double>(oTools.size()));
        m_oPainter.Box(oBar, RULE);
        QRectF oButton(oBar.left() + 4, oBar.top() + 4, oBar.width() - 8, dPitch - 4);
        for (const GUI::ScreenCommandC& oTool : oTools) {
            m_oPainter.Box(oButton, oTool.bSelected ? ACCENT : oTool.bEnabled ? PAPER : PAPER_SHADED, 7);
            const double dIcon = std::min(30.0, oButton.height() - 4);
            if (oTool.ePicture == RSC::PIC_None)
                m_oPainter.Paragraph(oButton, ToQt(oTool.strLabel),
                                     {14, oTool.bEnabled ? INK : INK_FAINT, Qt::AlignHCenter, true});
            m_oPainter.Picture(Around(oButton.center(), dIcon, dIcon), oTool.ePicture, oTool.bEnabled);
            if (oTool.bEnabled)
                m_oPainter.OnTap(oButton, m_oState.Sender(InputC::IK_Tool, oControl.nHandle, oTool.nId));
            oButton.translate(0, dPitch);
        }
    }

    PainterC& m_oPainter;
    ViewStateC& m_oState;
};

/// The heights of the flowing controls; those that stretch share what the others leave.
std::vector<double> ShareHeight(const std::vector<const ControlC*>& oFlow, const QRectF& oArea)
{
    double dLeft = oArea.height();
    double dStretching = 0.0;
    for (const ControlC* poControl : oFlow) {
        if (Stretches(*poControl))
            ++dStretching;
        else
            dLeft -= GetHeight(*poControl, oArea.width());
    }
    // If the area is 600 high and fixed heights take 200, two stretching controls get 200 each. If
    // they take 500, each gets the minimum of 170 instead of 50, and the flow grows beyond the
    // area and scrolls. The division is reached just for a stretching control, so dStretching is
    // at least 1 there.
    std::vector<double> oHeights;
    for (const ControlC* poControl : oFlow)
        oHeights.push_back(Stretches(*poControl) ? std::max(dLeft / dStretching, SMALLEST_STRETCHED_HEIGHT)
                                                 : GetHeight(*poControl, oArea.width()));
    return oHeights;
}

/// Lines move closer together where that spares the surveyor the scrolling.
void Tighten(std::vector<double>& oHeights, double dRoom)
{
    constexpr double LINE = GUI::LINE_HEIGHT;
    // Starting the sum at -dRoom gives directly what the heights need beyond the room; a negative
    // result means room to spare.
    const double dExcess = std::accumulate(oHeights.begin(), oHeights.end(), -dRoom);
    const auto dLines = static_cast<double>(std::ranges::count(oHeights, LINE));
    // The lines shrink only if that removes the scrolling altogether: an excess of 30 over ten
    // lines takes 3 from each, but if they had to go below 34, they keep their full height.
    // Without lines the bound is 0 and fails against a positive excess, so nothing is divided by
    // zero.
    if (dExcess > 0.0 && dExcess <= dLines * (LINE - SMALLEST_LINE_HEIGHT))
        std::ranges::replace(oHeights, LINE, LINE - dExcess / dLines);
}

void PaintFlow(PainterC& oPainter, ViewStateC& oState, QRectF oArea, const std::vector<const ControlC*>& oFlow)
{
    // A flow that stretches uses the area up to its edges; plain lines keep 4 clear at the top and
    // bottom. This has to come before the heights are shared, as they depend on the area.
    if (std::ranges::none_of(oFlow, [](const ControlC* poControl) { return Stretches(*poControl); }))
        oArea.adjust(0, 4, 0, -4);
    std::vector<double> oHeights = ShareHeight(oFlow, oArea);
    Tighten(oHeights, oArea.height());
    double dContent = 0.0;
    int nFocus = -1;
    double dFocusTop = 0.0;
    // Adds up the content and notes where the focused control starts. If several are focused, the
    // last one counts; if none is, nFocus stays -1 and must not be used as an index.
    for (int nIndex = 0; nIndex < std::ssize(oFlow); dContent += oHeights[nIndex++]) {
        if (oFlow[nIndex]->bFocused) {
            nFocus = nIndex;
            dFocusTop = dContent;
        }
    }
    const double dScroll = oState.oLineScroll.Settle(oArea.height(), dContent, nFocus, dFocusTop,
                                                     dFocusTop + (nFocus < 0 ? 0 : oHeights[nFocus]));

    const ClipC oClip(oPainter, oArea);
    oState.oLineScroll.Attach(oPainter, oArea);
    double dTop = oArea.top() - dScroll;
    for (std::size_t nIndex = 0; nIndex < oFlow.size(); dTop += oHeights[nIndex++]) {
        const QRectF oRect(oArea.left(), dTop, oArea.width(), oHeights[nIndex]);
        // The focus rectangle is cut to the visible area, as the control may be partly scrolled
        // out of it.
        if (static_cast<int>(nIndex) == nFocus)
            oState.oFocusRect = oRect.intersected(oArea);
        ControlViewC(oPainter, oState).Paint(oRect, *oFlow[nIndex]);
    }
    // Shared and tightened heights are fractions, and their sum can miss the area's height by a
    // rounding error. Half a pixel less keeps such a sum from exceeding the area.
    oPainter.ScrollBar(oArea, dScroll, dContent - 0.5);
}

} // namespace

QRectF PaintPage(PainterC& oPainter, ViewStateC& oState, const QRectF& oClient, const std::vector<ControlC>& oControls,
                 const FootRoomC& oFootRoom)
{
    const ClipC oClip(oPainter, oClient);
    ControlViewC oView(oPainter, oState);
    // Cleared for each painting, so that no rectangle from an earlier page remains when nothing in
    // the flow has the focus.
    oState.oFocusRect = {};
    QRectF oFree = oClient;
    // Remembers that the foot room across the page has been taken off, which must happen once
    // however many controls are stacked.
    bool bStacked = false;
    std::vector<const ControlC*> oFlow;
    for (const ControlC& oControl : oControls) {
        // A drawing asks for its own width and other side controls for half the page. On a page
        // 480 wide, a drawing of 200 would leave 280 for the lines, less than 300, and so goes
        // below them.
        const double dWidth =
            oControl.eKind == ControlC::CK_Drawing ? GetDrawingWidth(oControl.oDrawing) : oClient.width() / 2;
        const bool bBeside = oControl.ePlace == ControlC::CP_Left || oControl.ePlace == ControlC::CP_Right;
        if (bBeside && oFree.width() - dWidth < NARROWEST_FLOW) {
            // Too narrow to stand beside the lines: below them, as wide as the page, and clear of the status.
            if (!std::exchange(bStacked, true))
                oFree.setBottom(oFree.bottom() - oFootRoom.dAcross);
            // Takes at most half of the height still free. A second stacked control lands above
            // the first, because the bottom edge has moved up.
            const double dHeight = std::min(oFree.height() / 2, dWidth);
            oFree.setBottom(oFree.bottom() - dHeight);
            oView.Paint({oFree.bottomLeft(), QSizeF(oFree.width(), dHeight)}, oControl);
        } else if (oControl.ePlace == ControlC::CP_Left) {
            oView.Paint({oFree.topLeft(), QSizeF(dWidth, oFree.height())}, oControl);
            // setLeft moves this edge and keeps the right one, so the area gets narrower. The
            // order of the controls therefore decides which of two on the same side stands further
            // out.
            oFree.setLeft(oFree.left() + dWidth);
        } else if (oControl.ePlace == ControlC::CP_Right) {
            oFree.setRight(oFree.right() - dWidth);
            oView.Paint({oFree.topRight(), QSizeF(dWidth, oFree.height())}, oControl);
        } else if (oControl.ePlace != ControlC::CP_Fixed) {
            // The flow keeps pointers into oControls, which hold because the list is not changed
            // during the call.
            oFlow.push_back(&oControl);
        }
    }
    // The caller gets the area as it is before the foot room beside a side control is taken off.
    // That room is deducted for the flow alone, and just where the free area is narrower than the
    // page; the limit below keeps the height from turning negative.
    const QRectF oLines = oFree;
    if (oFree.width() < oClient.width())
        oFree.setBottom(std::max(oFree.top(), oFree.bottom() - oFootRoom.dBeside));
    PaintFlow(oPainter, oState, oFree, oFlow);
    // Fixed places count from the top left corner of the client area. These controls take no room
    // from the flow and are painted over it.
    for (const ControlC& oControl : oControls) {
        const GUI::RectC& oRect = oControl.oRect;
        if (oControl.ePlace == ControlC::CP_Fixed)
            oView.Paint(QRectF(oRect.dLeft, oRect.dTop, oRect.dWidth, oRect.dHeight).translated(oClient.topLeft()),
                        oControl);
    }
    return oLines;
}

// Finds where the field of a line begins, so that its label fits if possible. It starts at 48
// percent of the row, or 44 on a narrow page, and gives way to the right up to 60 percent. In a
// row 600 wide at 0 that is from 288 to 360.
double GetLineFieldLeft(const QRectF& oRow, const QRectF& oInner, const QString& strLabel, const FontC& oFont)
{
    constexpr double GAP = 8.0, STEP = 4.0;
    const double dWidest = oRow.left() + oRow.width() * 0.6;
    double dLeft = oRow.left() + oRow.width() * (oRow.width() < NARROW_PAGE ? 0.44 : 0.48);
    // The room for the label counts from the inner edge, so an indent or a picture pushes the
    // field further right. A label that never fits gets what the limit leaves it.
    while (dLeft < dWidest && !PainterC::FitsLabel({dLeft - GAP - oInner.left(), oInner.height()}, strLabel, oFont))
        dLeft += STEP;
    return std::min(dLeft, dWidest);
}

} // namespace HOST
