/*
 * Paints the whole screen from a ScreenC and records its taps. PaintScreen fills the body, then
 * adds the title bar, tabs, page, status line and function keys, and at the end at most one of
 * message, progress or overlay, since later painting covers earlier. Positions come from Layout,
 * which holds one set of rectangles for each orientation. Taps do not change the ScreenC: they
 * send an input through ViewStateC or set a flag in it. The delicate part is the status line, for
 * which GetClientArea, PaintPage and PaintStatusLine have to agree on who gives up room.
 */
#include "HOST_ScreenView.hpp"

#include "HOST_PageView.hpp"

namespace HOST {
namespace {

using GUI::InputC;
using GUI::ScreenC;

// The keys come in two halves, the plain ones first and then the shifted ones; one half is shown
// at a time.
constexpr int KEYS_IN_A_ROW = GUI::FUNCTION_KEYS / 2;
/// In portrait the six keys take two rows of three.
constexpr int KEYS_IN_A_PORTRAIT_ROW = KEYS_IN_A_ROW / 2;
// A key of 54 and the gap of 5 below it. Two rows with a gap of 5 above them make the 123 of the
// upright key bar.
constexpr double KEY_ROW_HEIGHT = 59.0;
/// The status line below the lines, where a drawing beside them keeps the rest of the page's foot.
constexpr double STATUS_BESIDE_HEIGHT = 50.0;

/// The parts of the screen, for the display as it stands.
struct LayoutC {
    // The initialisers run in the order of declaration and build on the fields above them, so the
    // order must stay. They read the orientation that GUI has at that moment.
    double dWidth = GUI::GetScreenWidth();
    QRectF oTitleBar{0, 0, dWidth, 46};
    QRectF oTabBar{0, oTitleBar.bottom(), dWidth, 40};
    QRectF oKeyBar{0, oTabBar.bottom() + GUI::GetClientHeight(), dWidth,
                   GUI::IsPortrait() ? 2 * KEY_ROW_HEIGHT + 5 : 64};
    QRectF oBody{0, oTitleBar.bottom(), dWidth, oKeyBar.top() - oTitleBar.bottom()};
    QRectF oStatusLine{0, oKeyBar.top() - 30, dWidth, 30};
};

const LayoutC& Layout()
{
    // Both layouts are built at the first call, whichever is wanted. As LayoutC reads the
    // orientation from GUI, it is switched for the moment and put back; without that, the return
    // below would pick by the wrong orientation.
    static const LayoutC s_oLandscape = [] {
        const bool bPortrait = GUI::IsPortrait();
        GUI::SetPortrait(false);
        LayoutC oLayout;
        GUI::SetPortrait(bPortrait);
        return oLayout;
    }();
    static const LayoutC s_oPortrait = [] {
        const bool bPortrait = GUI::IsPortrait();
        GUI::SetPortrait(true);
        LayoutC oLayout;
        GUI::SetPortrait(bPortrait);
        return oLayout;
    }();
    return GUI::IsPortrait() ? s_oPortrait : s_oLandscape;
}

constexpr FontC STATUS_FONT{18, INK, Qt::AlignLeft, true};

/// The status line across the page: one line, or two where its text is too long for one at its font.
QRectF GetStatusLine(const std::string& strText)
{
    const QRectF& oLine = Layout().oStatusLine;
    // The 32 stands for the margins of 16 that PaintStatusLine leaves on both sides; the two must
    // change together.
    if (PainterC::GetTextWidth(ToQt(strText), STATUS_FONT) <= oLine.width() - 32)
        return oLine;
    // The foot stays on the key bar, so the taller line grows upwards by 20, into the page.
    return {oLine.left(), oLine.bottom() - STATUS_BESIDE_HEIGHT, oLine.width(), STATUS_BESIDE_HEIGHT};
}

void PaintTitleBar(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen, const StatusC& oStatus)
{
    oPainter.Box(Layout().oTitleBar, FRAME);
    const QRectF oBack(5, 5, 50, 36);
    oPainter.Box(oBack, FRAME_RAISED, 7);
    oPainter.Chevron(oBack.center(), Qt::LeftArrow, PAPER, 8);
    // The tap area is larger than the drawn button and reaches into the corner of the screen.
    oPainter.OnTap({0, 0, 64, Layout().oTitleBar.height()}, oState.Sender(InputC::IK_Back));
    // Upright, the sensor gives its name short, and the job and the time make room for the title.
    const bool bPortrait = GUI::IsPortrait();
    const double dWidth = Layout().dWidth;
    const QRectF oSensor(dWidth - (bPortrait ? 125 : 166), 5, bPortrait ? 120 : 161, 36);
    const double dTitleEnd = bPortrait ? oSensor.left() - 6 : dWidth - 312;
    oPainter.Text({68, 0, dTitleEnd - 68, Layout().oTitleBar.height()}, ToQt(oScreen.strTitle),
                  {23, PAPER, Qt::AlignLeft, true});
    if (!bPortrait) {
        oPainter.Text({dWidth - 306, 6, 126, 18}, ToQt(oStatus.strJob), {15, PAPER, Qt::AlignRight, true});
        oPainter.Text({dWidth - 306, 24, 126, 16}, oScreen.bBusy ? "Working…" : ToQt(oStatus.strTime),
                      {13, oScreen.bBusy ? ACCENT : FRAME_TEXT, Qt::AlignRight});
    }

    oPainter.Box(oSensor, FRAME_RAISED, 7);
    oPainter.Box({oSensor.left() + 3, 8, 30, 30}, PAPER, 5);
    oPainter.Picture({oSensor.left() + 5, 10, 26, 26}, oStatus.bGnss ? RSC::PIC_Gnss : RSC::PIC_TotalStation);
    const char* szSensor =
        oStatus.bGnss ? (bPortrait ? "GNSS" : "GNSS receiver") : (bPortrait ? "TPS" : "Total station");
    oPainter.Text({oSensor.left() + 41, 6, oSensor.width() - 45, 18}, szSensor, {15, PAPER, Qt::AlignLeft, true});
    // Upright there is room for the receiver's fix alone.
    const QString strState = oStatus.bGnss            ? (bPortrait ? QString() : "SIMULATED, ") + ToQt(oStatus.strFix)
                             : oStatus.bInstrumentOff ? "SIMULATED, OFF"
                                                      : "SIMULATED";
    oPainter.Text({oSensor.left() + 41, 24, oSensor.width() - 45, 15}, strState, {12, ACCENT, Qt::AlignLeft, true});
    // The function runs after painting has ended, so the state that it refers to must outlive the
    // recorded hot spots.
    oPainter.OnTap(oSensor, [&oState] { oState.bSiteShown = !oState.bSiteShown; });
}

void PaintTabs(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen)
{
    constexpr FontC FONT{19, INK, Qt::AlignHCenter, true};
    const auto GetWidth = [&](const std::string& strTab) {
        return std::max(100.0, PainterC::GetTextWidth(ToQt(strTab), FONT) + 36);
    };
    double dTotal = 0.0;
    for (const std::string& strTab : oScreen.oTabs)
        dTotal += GetWidth(strTab);
    // Tabs that are too wide together shrink by one factor. On a width of 640, tabs that want 800
    // get 632 / 800 = 0.79, so one of 160 takes 126.4, of which 3 are the gap.
    const double dSqueeze = std::min(1.0, (Layout().dWidth - 8) / dTotal);

    oPainter.Box(Layout().oTabBar.adjusted(0, -1, 0, 0), FRAME);
    // The active tab is painted 12 beyond the bar. The clip ends 1 below the bar, which cuts off
    // the lower round corners and lets the tab run into the page.
    const ClipC oClip(oPainter, Layout().oTabBar.adjusted(0, 0, 0, 1));
    double dLeft = 5.0;
    for (int nTab = 0; nTab < std::ssize(oScreen.oTabs); ++nTab) {
        const QRectF oTab(dLeft, Layout().oTabBar.top() + 2, GetWidth(oScreen.oTabs[nTab]) * dSqueeze - 3,
                          Layout().oTabBar.height() - 2);
        const bool bActive = nTab == oScreen.nActiveTab;
        if (bActive)
            oPainter.Box(oTab.adjusted(0, 0, 0, 12), PAPER, 8);
        oPainter.Text(oTab.adjusted(5, 0, -5, 0), ToQt(oScreen.oTabs[nTab]),
                      {FONT.nSize, bActive ? INK : FRAME_TEXT, FONT.eAlign, true});
        if (!bActive)
            oPainter.OnTap(oTab, oState.Sender(InputC::IK_Page, -1, nTab));
        dLeft = oTab.right() + 3;
    }
}

void PaintKey(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen, const QRectF& oRect, int nColumn)
{
    // With six keys in a row, the third column is position 2, or 8 when shifted. The key still
    // reads F3, because its name follows the column.
    const int nPosition = nColumn + (oState.bShifted ? KEYS_IN_A_ROW : 0);
    const GUI::ScreenKeyC& oKey = oScreen.oKeys[nPosition];
    const bool bLive = oKey.bEnabled && !oKey.strLabel.empty();
    // The default key is given as a position in both halves, so it is highlighted only while its
    // own half is shown.
    const bool bDefault = bLive && oScreen.oMessage && oScreen.oMessage->nDefaultKey == nPosition;
    oPainter.Box(oRect, bDefault ? ACCENT : bLive ? FRAME_RAISED : FRAME_DARK, 7);

    const QRectF oTopLine(oRect.left() + 7, oRect.top() + 3, oRect.width() - 14, 14);
    oPainter.Text(oTopLine, QString("F%1").arg(nColumn + 1),
                  {11,
                   bDefault ? INK
                   : bLive  ? FRAME_TEXT
                            : INK_SOFT,
                   Qt::AlignLeft, true});
    // Shows what shift would bring. This reads the second half even when unshifted, so oKeys must
    // hold both halves.
    if (const GUI::ScreenKeyC& oShifted = oScreen.oKeys[nColumn + KEYS_IN_A_ROW]; !oState.bShifted && oShifted.bEnabled)
        oPainter.Text(oTopLine.adjusted(18, 0, 0, 0), ToQt(oShifted.strLabel), {12, ACCENT, Qt::AlignRight});
    const QColor oInk = bDefault ? INK : !bLive ? INK_FAINT : oState.bShifted ? ACCENT : PAPER;
    oPainter.Text(oRect.adjusted(4, 14, -4, -2), ToQt(oKey.strLabel), {21, oInk, Qt::AlignHCenter, true});
    // Widening by 2 at the sides leaves 1 between neighbours, which stand 5 apart. The position is
    // captured by value, so the tap sends the key that was painted, even if the shift state
    // changes before it runs.
    if (oKey.bEnabled)
        oPainter.OnTap(oRect.adjusted(-2, -4, 2, 4), [&oState, nPosition] { oState.SendKey(nPosition); });
}

void PaintKeys(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen)
{
    constexpr double SHIFT_WIDTH = 58.0;
    const QRectF& oBar = Layout().oKeyBar;
    const int nInARow = GUI::IsPortrait() ? KEYS_IN_A_PORTRAIT_ROW : KEYS_IN_A_ROW;
    // On a width of 640 with six in a row the pitch is 572 / 6 = 95.3: the last key ends at 572
    // and the shift key begins at 577.
    const double dPitch = (oBar.width() - SHIFT_WIDTH - 10) / nInARow;
    oPainter.Box(oBar, FRAME);
    for (int nColumn = 0; nColumn < KEYS_IN_A_ROW; ++nColumn) {
        // Upright, with three in a row, column 4 falls into row 4 / 3 = 1 at place 4 % 3 = 1.
        const double dTop = oBar.top() + 5 + (nColumn / nInARow) * KEY_ROW_HEIGHT;
        PaintKey(oPainter, oState, oScreen, {5 + (nColumn % nInARow) * dPitch, dTop, dPitch - 5, 54}, nColumn);
    }

    const QRectF oShift(oBar.width() - SHIFT_WIDTH - 5, oBar.top() + 5, SHIFT_WIDTH, oBar.height() - 10);
    oPainter.Box(oShift, oState.bShifted ? ACCENT : FRAME_RAISED, 7);
    // Drawn around the origin and then moved to the key's centre. The first point is repeated at
    // the end because a polyline does not close itself.
    const QPolygonF oArrow(QList<QPointF>{{0, -12}, {12, 1}, {5, 1}, {5, 11}, {-5, 11}, {-5, 1}, {-12, 1}, {0, -12}});
    oPainter.Stroke(oArrow.translated(oShift.center()), oState.bShifted ? INK : ACCENT, 2.5);
    oPainter.OnTap(oShift, [&oState] { oState.bShifted = !oState.bShifted; });
}

/// Across the page, or below the lines where a drawing stands beside them, in two lines if need be.
void PaintStatusLine(PainterC& oPainter, const std::string& strText, const QRectF& oLines)
{
    const QColor oPaper(0xff, 0xe9, 0xc4);
    // An empty rectangle is the caller's sign that no lines stand beside a drawing.
    if (oLines.isEmpty()) {
        const QRectF oLine = GetStatusLine(strText);
        oPainter.Box(oLine, oPaper);
        oPainter.Label(oLine.adjusted(16, 0, -16, 0), ToQt(strText), STATUS_FONT);
        return;
    }
    const QRectF oBox(oLines.left(), Layout().oKeyBar.top() - STATUS_BESIDE_HEIGHT, oLines.width(),
                      STATUS_BESIDE_HEIGHT);
    oPainter.Box(oBox, oPaper);
    oPainter.Paragraph(oBox.adjusted(16, 2, -12, -2), ToQt(strText), STATUS_FONT);
}

/// A message leaves the line that it may be about in view: it goes below or above the focused line if it would cover
/// it.
void PaintMessage(PainterC& oPainter, const GUI::ScreenMessageC& oMessage, const QRectF& oFocus)
{
    // Indexed by oMessage.eKind, so the rows must keep the order of that enumeration.
    constexpr std::pair<const char*, RSC::PictureT> KINDS[] = {{"Error", RSC::PIC_Error},
                                                               {"Warning", RSC::PIC_Warning},
                                                               {"Question", RSC::PIC_Question},
                                                               {"Information", RSC::PIC_Information}};
    constexpr FontC FONT{22, INK};
    const double CARD_WIDTH = std::min(660.0, Layout().dWidth - 20);
    const double TEXT_WIDTH = CARD_WIDTH - 124;
    const QString strText = ToQt(oMessage.strText);
    // The card adds 86 to the text: 58 above it for the heading and 28 below. The upper limit
    // leaves 10 free above and below the card, and Paragraph shrinks a longer text into it. The
    // body must be at least 136 high, as clamp needs its limits in order.
    const double dText =
        std::clamp(PainterC::GetParagraphHeight(TEXT_WIDTH, strText, FONT), 30.0, Layout().oBody.height() - 106);
    QRectF oCard = Around(Layout().oBody.center(), CARD_WIDTH, dText + 86);
    // Below the focused line is tried first, then above, with 6 to spare on both sides. If neither
    // has room, the card stays in the centre and covers the line.
    if (!oFocus.isEmpty() && oCard.intersects(oFocus)) {
        const QRectF& oBody = Layout().oBody;
        if (oFocus.bottom() + 6 + oCard.height() <= oBody.bottom() - 6)
            oCard.moveTop(oFocus.bottom() + 6);
        else if (oFocus.top() - 6 - oCard.height() >= oBody.top() + 6)
            oCard.moveBottom(oFocus.top() - 6);
    }
    const QRectF oHeading(oCard.left() + 96, oCard.top() + 22, TEXT_WIDTH, 28);

    // Covers the body alone; the function keys stay outside the barrier, and one of them may be
    // the message's default key.
    oPainter.Veil(Layout().oBody);
    oPainter.Box(oCard, PAPER, 14);
    oPainter.Picture({oCard.left() + 24, oCard.top() + 24, 52, 52}, KINDS[oMessage.eKind].second);
    oPainter.Text(oHeading, KINDS[oMessage.eKind].first, {23, INK, Qt::AlignLeft, true});
    if (oMessage.nNumber > 0)
        oPainter.Text(oHeading, QString::number(oMessage.nNumber), {15, INK_FAINT, Qt::AlignRight});
    oPainter.Paragraph({oHeading.left(), oHeading.bottom() + 8, TEXT_WIDTH, dText}, strText, FONT);
}

void PaintProgress(PainterC& oPainter, ViewStateC& oState, const GUI::ScreenProgressC& oProgress)
{
    // The bar ends 128 below the card's top. A gap of 20, the button of 52 and another 20 make
    // 220; without the button 28 remain below the bar.
    const QRectF oCard =
        Around(Layout().oBody.center(), std::min(600.0, Layout().dWidth - 20), oProgress.bCancellable ? 220 : 156);
    const QRectF oHeading(oCard.left() + 28, oCard.top() + 20, oCard.width() - 56, 30);
    const QRectF oBar(oHeading.left(), oCard.top() + 112, oHeading.width(), 16);
    // Unlike a message, progress also veils the title bar and the function keys.
    oPainter.Veil({0, 0, Layout().dWidth, static_cast<double>(GUI::GetScreenHeight())});
    oPainter.Box(oCard, PAPER, 14);
    oPainter.Text(oHeading.adjusted(0, 0, -70, 0), ToQt(oProgress.strTitle), {23, INK, Qt::AlignLeft, true});
    oPainter.Paragraph({oHeading.left(), oHeading.bottom() + 4, oHeading.width(), 50}, ToQt(oProgress.strText),
                       {20, INK_SOFT});
    oPainter.Box(oBar, RULE, 8);
    // A negative value means that the progress is unknown: the empty bar stays, without a number.
    if (oProgress.nPercent >= 0) {
        const int nPercent = std::min(oProgress.nPercent, 100);
        oPainter.Text(oHeading, QString("%1 %").arg(nPercent), {20, INK_SOFT, Qt::AlignRight});
        // At least as wide as the bar is high, so that the round ends keep their shape: 1 % of a
        // bar of 544 would be 5.4 and is drawn as 16.
        oPainter.Box({oBar.topLeft(), QSizeF(std::max(16.0, oBar.width() * nPercent / 100), oBar.height())}, FOCUS, 8);
    }
    // The tap just leaves a flag in the state; nothing is stopped here.
    if (oProgress.bCancellable)
        oPainter.Button({oBar.right() - 150, oBar.bottom() + 20, 150, 52}, "Cancel", FRAME_RAISED,
                        {21, PAPER, {}, true}, [&oState] { oState.bCancelPressed = true; });
}

QRectF GetClientArea(const ScreenC& oScreen)
{
    QRectF oClient = Layout().oBody.adjusted(0, oScreen.oTabs.empty() ? 0 : Layout().oTabBar.height(), 0, 0);
    // The status line lies over a drawing, which would otherwise change its size whenever a hint comes and goes.
    const bool bHasDrawing = std::ranges::any_of(oScreen.oControls, [](const GUI::ScreenControlC& oControl) {
        // A drawing in the flow of the lines does not count, so the status line takes its room
        // from the page as usual.
        return oControl.eKind == GUI::ScreenControlC::CK_Drawing && oControl.ePlace != GUI::ScreenControlC::CP_Flow;
    });
    // It must not hide the values below a map, though.
    const bool bValuesBelowMap = oScreen.oControls.size() > 1 && oScreen.oControls.front().oDrawing.bMap;
    // The status line may lie over the page only on a screen with tabs that has a placed drawing
    // and no values below a map. In the other cases the client area ends where the status line
    // begins.
    if (!oScreen.strStatus.empty() && (oScreen.oTabs.empty() || !bHasDrawing || bValuesBelowMap))
        oClient.setBottom(GetStatusLine(oScreen.strStatus).top());
    return oClient;
}

} // namespace

void PaintScreen(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen, const StatusC& oStatus)
{
    // Cuts the hot spots to the screen as well, since AddHotSpot goes by the clip.
    const ClipC oClip(oPainter, {0, 0, Layout().dWidth, static_cast<double>(GUI::GetScreenHeight())});
    oPainter.Box(Layout().oBody.adjusted(0, -1, 0, 1), PAPER);
    PaintTitleBar(oPainter, oState, oScreen, oStatus);
    if (!oScreen.oTabs.empty())
        PaintTabs(oPainter, oState, oScreen);
    // A status line over a drawing would cover what it shows at its foot. With a drawing beside the lines, the status
    // goes below the lines, which make room for it; a drawing below the lines moves up to clear it.
    const QRectF oClient = GetClientArea(oScreen);
    const QRectF oStatusLine = GetStatusLine(oScreen.strStatus);
    // True exactly when GetClientArea has not cut its area for the status line. The page then
    // learns how much foot room to keep: 50 under lines beside a drawing, or the line's own height
    // under a drawing below them.
    const bool bOverDrawing = !oScreen.strStatus.empty() && oClient.bottom() > oStatusLine.top();
    const QRectF oLines = PaintPage(oPainter, oState, oClient, oScreen.oControls,
                                    bOverDrawing ? FootRoomC{STATUS_BESIDE_HEIGHT, oStatusLine.height()} : FootRoomC{});
    // PaintPage returns where the lines went. Narrower than the client area means that a drawing
    // stands beside them; an empty width means that there are none to put the status under.
    const bool bBeside = bOverDrawing && oLines.width() < oClient.width() - 1 && oLines.width() > 0;
    if (!oScreen.strStatus.empty())
        PaintStatusLine(oPainter, oScreen.strStatus, bBeside ? oLines : QRectF());
    PaintKeys(oPainter, oState, oScreen);

    // A message comes before progress and progress before the overlay. An overlay that has to wait
    // stays in the state and is painted once the others are gone.
    if (oScreen.oMessage)
        PaintMessage(oPainter, *oScreen.oMessage, oState.oFocusRect);
    else if (oScreen.oProgress)
        PaintProgress(oPainter, oState, *oScreen.oProgress);
    else if (oState.poOverlay)
        oState.poOverlay->Paint(oPainter);
}

} // namespace HOST
