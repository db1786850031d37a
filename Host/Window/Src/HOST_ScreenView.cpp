#include "HOST_ScreenView.hpp"

#include "HOST_PageView.hpp"

namespace HOST {
namespace {

using GUI::InputC;
using GUI::ScreenC;

constexpr double WIDTH = GUI::SCREEN_WIDTH;
constexpr QRectF TITLE_BAR(0, 0, WIDTH, 46);
constexpr QRectF TAB_BAR(0, TITLE_BAR.bottom(), WIDTH, 40);
constexpr QRectF KEY_BAR(0, TAB_BAR.bottom() + GUI::CLIENT_HEIGHT, WIDTH, 64);
constexpr QRectF BODY(0, TITLE_BAR.bottom(), WIDTH, KEY_BAR.top() - TITLE_BAR.bottom());
constexpr QRectF STATUS_LINE(0, KEY_BAR.top() - 30, WIDTH, 30);
constexpr int KEYS_IN_A_ROW = GUI::FUNCTION_KEYS / 2;
static_assert(KEY_BAR.bottom() == GUI::SCREEN_HEIGHT);

void PaintTitleBar(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen, const StatusC& oStatus)
{
    oPainter.Box(TITLE_BAR, FRAME);
    const QRectF oBack(5, 5, 50, 36);
    oPainter.Box(oBack, FRAME_RAISED, 7);
    oPainter.Chevron(oBack.center(), Qt::LeftArrow, PAPER, 8);
    oPainter.OnTap({0, 0, 64, TITLE_BAR.height()}, oState.Sender(InputC::IK_Back));
    oPainter.Text({68, 0, 420, TITLE_BAR.height()}, ToQt(oScreen.strTitle), {23, PAPER, Qt::AlignLeft, true});

    oPainter.Text({494, 6, 126, 18}, ToQt(oStatus.strJob), {15, PAPER, Qt::AlignRight, true});
    oPainter.Text({494, 24, 126, 16}, oScreen.bBusy ? "Working…" : ToQt(oStatus.strTime),
                  {13, oScreen.bBusy ? ACCENT : FRAME_TEXT, Qt::AlignRight});

    const QRectF oSensor(634, 5, 161, 36);
    oPainter.Box(oSensor, FRAME_RAISED, 7);
    oPainter.Box({oSensor.left() + 3, 8, 30, 30}, PAPER, 5);
    oPainter.Picture({oSensor.left() + 5, 10, 26, 26}, oStatus.bGnss ? RSC::PIC_Gnss : RSC::PIC_TotalStation);
    oPainter.Text({oSensor.left() + 41, 6, 116, 18}, oStatus.bGnss ? "GNSS receiver" : "Total station",
                  {15, PAPER, Qt::AlignLeft, true});
    oPainter.Text({oSensor.left() + 41, 24, 116, 15},
                  !oStatus.bGnss && oStatus.bInstrumentOff ? "SIMULATED, OFF" : "SIMULATED",
                  {12, ACCENT, Qt::AlignLeft, true});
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
    const double dSqueeze = std::min(1.0, (WIDTH - 8) / dTotal);

    oPainter.Box(TAB_BAR.adjusted(0, -1, 0, 0), FRAME);
    const ClipC oClip(oPainter, TAB_BAR.adjusted(0, 0, 0, 1));
    double dLeft = 5.0;
    for (int nTab = 0; nTab < std::ssize(oScreen.oTabs); ++nTab) {
        const QRectF oTab(dLeft, TAB_BAR.top() + 2, GetWidth(oScreen.oTabs[nTab]) * dSqueeze - 3, TAB_BAR.height() - 2);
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
    const int nPosition = nColumn + (oState.bShifted ? KEYS_IN_A_ROW : 0);
    const GUI::ScreenKeyC& oKey = oScreen.oKeys[nPosition];
    const bool bLive = oKey.bEnabled && !oKey.strLabel.empty();
    const bool bDefault = bLive && oScreen.oMessage && oScreen.oMessage->nDefaultKey == nPosition;
    oPainter.Box(oRect, bDefault ? ACCENT : bLive ? FRAME_RAISED : FRAME_DARK, 7);

    const QRectF oTopLine(oRect.left() + 7, oRect.top() + 3, oRect.width() - 14, 14);
    oPainter.Text(oTopLine, QString("F%1").arg(nColumn + 1),
                  {11,
                   bDefault ? INK
                   : bLive  ? FRAME_TEXT
                            : INK_SOFT,
                   Qt::AlignLeft, true});
    if (const GUI::ScreenKeyC& oShifted = oScreen.oKeys[nColumn + KEYS_IN_A_ROW]; !oState.bShifted && oShifted.bEnabled)
        oPainter.Text(oTopLine.adjusted(18, 0, 0, 0), ToQt(oShifted.strLabel), {12, ACCENT, Qt::AlignRight});
    const QColor oInk = bDefault ? INK : !bLive ? INK_FAINT : oState.bShifted ? ACCENT : PAPER;
    oPainter.Text(oRect.adjusted(4, 14, -4, -2), ToQt(oKey.strLabel), {21, oInk, Qt::AlignHCenter, true});
    if (oKey.bEnabled)
        oPainter.OnTap(oRect.adjusted(-2, -4, 2, 4), [&oState, nPosition] { oState.SendKey(nPosition); });
}

void PaintKeys(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen)
{
    constexpr double SHIFT_WIDTH = 58.0;
    constexpr double PITCH = (WIDTH - SHIFT_WIDTH - 10) / KEYS_IN_A_ROW;
    oPainter.Box(KEY_BAR, FRAME);
    for (int nColumn = 0; nColumn < KEYS_IN_A_ROW; ++nColumn)
        PaintKey(oPainter, oState, oScreen, {5 + nColumn * PITCH, KEY_BAR.top() + 5, PITCH - 5, 54}, nColumn);

    const QRectF oShift(WIDTH - SHIFT_WIDTH - 5, KEY_BAR.top() + 5, SHIFT_WIDTH, 54);
    oPainter.Box(oShift, oState.bShifted ? ACCENT : FRAME_RAISED, 7);
    const QPolygonF oArrow(QList<QPointF>{{0, -12}, {12, 1}, {5, 1}, {5, 11}, {-5, 11}, {-5, 1}, {-12, 1}, {0, -12}});
    oPainter.Stroke(oArrow.translated(oShift.center()), oState.bShifted ? INK : ACCENT, 2.5);
    oPainter.OnTap(oShift, [&oState] { oState.bShifted = !oState.bShifted; });
}

void PaintStatusLine(PainterC& oPainter, const std::string& strText)
{
    oPainter.Box(STATUS_LINE, QColor(0xff, 0xe9, 0xc4));
    oPainter.Text(STATUS_LINE.adjusted(16, 0, -16, 0), ToQt(strText), {18, INK, Qt::AlignLeft, true});
}

void PaintMessage(PainterC& oPainter, const GUI::ScreenMessageC& oMessage)
{
    constexpr std::pair<const char*, RSC::PictureT> KINDS[] = {{"Error", RSC::PIC_Error},
                                                               {"Warning", RSC::PIC_Warning},
                                                               {"Question", RSC::PIC_Question},
                                                               {"Information", RSC::PIC_Information}};
    constexpr FontC FONT{22, INK};
    constexpr double CARD_WIDTH = 660.0;
    constexpr double TEXT_WIDTH = CARD_WIDTH - 124;
    const QString strText = ToQt(oMessage.strText);
    const double dText = std::clamp(PainterC::GetParagraphHeight(TEXT_WIDTH, strText, FONT), 30.0, BODY.height() - 106);
    const QRectF oCard = Around(BODY.center(), CARD_WIDTH, dText + 86);
    const QRectF oHeading(oCard.left() + 96, oCard.top() + 22, TEXT_WIDTH, 28);

    oPainter.Veil(BODY);
    oPainter.Box(oCard, PAPER, 14);
    oPainter.Picture({oCard.left() + 24, oCard.top() + 24, 52, 52}, KINDS[oMessage.eKind].second);
    oPainter.Text(oHeading, KINDS[oMessage.eKind].first, {23, INK, Qt::AlignLeft, true});
    if (oMessage.nNumber > 0)
        oPainter.Text(oHeading, QString::number(oMessage.nNumber), {15, INK_FAINT, Qt::AlignRight});
    oPainter.Paragraph({oHeading.left(), oHeading.bottom() + 8, TEXT_WIDTH, dText}, strText, FONT);
}

void PaintProgress(PainterC& oPainter, ViewStateC& oState, const GUI::ScreenProgressC& oProgress)
{
    const QRectF oCard = Around(BODY.center(), 600, oProgress.bCancellable ? 220 : 156);
    const QRectF oHeading(oCard.left() + 28, oCard.top() + 20, oCard.width() - 56, 30);
    const QRectF oBar(oHeading.left(), oCard.top() + 112, oHeading.width(), 16);
    oPainter.Veil({0, 0, WIDTH, GUI::SCREEN_HEIGHT});
    oPainter.Box(oCard, PAPER, 14);
    oPainter.Text(oHeading.adjusted(0, 0, -70, 0), ToQt(oProgress.strTitle), {23, INK, Qt::AlignLeft, true});
    oPainter.Paragraph({oHeading.left(), oHeading.bottom() + 4, oHeading.width(), 50}, ToQt(oProgress.strText),
                       {20, INK_SOFT});
    oPainter.Box(oBar, RULE, 8);
    if (oProgress.nPercent >= 0) {
        const int nPercent = std::min(oProgress.nPercent, 100);
        oPainter.Text(oHeading, QString("%1 %").arg(nPercent), {20, INK_SOFT, Qt::AlignRight});
        oPainter.Box({oBar.topLeft(), QSizeF(std::max(16.0, oBar.width() * nPercent / 100), oBar.height())}, FOCUS, 8);
    }
    if (oProgress.bCancellable)
        oPainter.Button({oBar.right() - 150, oBar.bottom() + 20, 150, 52}, "Cancel", FRAME_RAISED,
                        {21, PAPER, {}, true}, [&oState] { oState.bCancelPressed = true; });
}

QRectF GetClientArea(const ScreenC& oScreen)
{
    QRectF oClient = BODY.adjusted(0, oScreen.oTabs.empty() ? 0 : TAB_BAR.height(), 0, 0);
    // The status line lies over a drawing, which would otherwise change its size whenever a hint comes and goes.
    const bool bHasDrawing = std::ranges::any_of(oScreen.oControls, [](const GUI::ScreenControlC& oControl) {
        return oControl.eKind == GUI::ScreenControlC::CK_Drawing && oControl.ePlace != GUI::ScreenControlC::CP_Flow;
    });
    // It must not hide the values below a map, though.
    const bool bValuesBelowMap = oScreen.oControls.size() > 1 && oScreen.oControls.front().oDrawing.bMap;
    if (!oScreen.strStatus.empty() && (oScreen.oTabs.empty() || !bHasDrawing || bValuesBelowMap))
        oClient.setBottom(STATUS_LINE.top());
    return oClient;
}

} // namespace

void PaintScreen(PainterC& oPainter, ViewStateC& oState, const ScreenC& oScreen, const StatusC& oStatus)
{
    const ClipC oClip(oPainter, {0, 0, WIDTH, GUI::SCREEN_HEIGHT});
    oPainter.Box(BODY.adjusted(0, -1, 0, 1), PAPER);
    PaintTitleBar(oPainter, oState, oScreen, oStatus);
    if (!oScreen.oTabs.empty())
        PaintTabs(oPainter, oState, oScreen);
    PaintPage(oPainter, oState, GetClientArea(oScreen), oScreen.oControls);
    if (!oScreen.strStatus.empty())
        PaintStatusLine(oPainter, oScreen.strStatus);
    PaintKeys(oPainter, oState, oScreen);

    if (oScreen.oMessage)
        PaintMessage(oPainter, *oScreen.oMessage);
    else if (oScreen.oProgress)
        PaintProgress(oPainter, oState, *oScreen.oProgress);
    else if (oState.poOverlay)
        oState.poOverlay->Paint(oPainter);
}

} // namespace HOST
