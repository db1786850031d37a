/*
 * Draws boxes, text and pictures through a QPainter and records in the same pass where the user
 * can tap. The text methods measure with the same MakeFont that they draw with, so a size found to
 * fit also fits when painted. Taps pass through OnTap to AddHotSpot, which cuts them to the
 * current clip and appends them, in painting order, to a list that belongs to the caller. Replay
 * turns the shapes of a canvas into Qt calls in their order and shares the SVG renderers with
 * Picture.
 */
#include "HOST_Painter.hpp"

#include <QPainterPath>
#include <QSvgRenderer>

#include <bit>
#include <map>

namespace HOST {
namespace {

// In pixels. Text and Paragraph do not shrink below this, but a font that is asked for smaller is
// drawn as asked.
constexpr int SMALLEST_FONT = 11;

QFont MakeFont(int nSize, bool bBold)
{
    QFont oFont(QStringList{"Roboto", "DejaVu Sans"});
    oFont.setPixelSize(std::max(nSize, 1));
    oFont.setWeight(bBold ? QFont::Medium : QFont::Normal);
    oFont.setHintingPreference(QFont::PreferNoHinting);
    oFont.setStyleStrategy(QFont::NoSubpixelAntialias);
    return oFont;
}

QColor ToColour(GUI::ColourC oColour)
{
    return {oColour.nRed, oColour.nGreen, oColour.nBlue, oColour.nAlpha};
}

/// The lengths of the dashes and gaps of a mask that has both.
QList<qreal> GetDashes(std::uint32_t ulPattern, double dWidth)
{
    // Turns the mask until a set bit leads, because Qt reads the list as dash, gap, dash and so
    // on. At width 2, 0x00FF00FF becomes 0xFF00FF00 and gives 4, 4, 4, 4.
    ulPattern = std::rotl(ulPattern, std::countl_zero(ulPattern));
    QList<qreal> oDashes;
    for (int nLeft = 32; nLeft > 0;) {
        const bool bDash = oDashes.size() % 2 == 0;
        // The limit nLeft matters where the last run meets the first again: 0xF000000F has runs of
        // 4, 24 and 4, and without it the last would count 8.
        const int nRun = std::min(nLeft, bDash ? std::countl_one(ulPattern) : std::countl_zero(ulPattern));
        // Qt takes dash lengths in multiples of the pen's width. The floor of 1 keeps a width of 0
        // from dividing by zero.
        oDashes << nRun / std::max(dWidth, 1.0);
        ulPattern = std::rotl(ulPattern, nRun);
        nLeft -= nRun;
    }
    // Qt wants an even number of entries; a gap of 0 lets the last dash run on into the first of
    // the next cycle.
    if (oDashes.size() % 2 != 0)
        oDashes << 0.0;
    return oDashes;
}

QPen MakePen(const GUI::PenC& oPen)
{
    if (oPen.oColour.nAlpha == 0 || oPen.ulPattern == 0)
        return Qt::NoPen;
    QPen oResult(ToColour(oPen.oColour), oPen.dWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (oPen.ulPattern != GUI::PATTERN_SOLID) {
        oResult.setDashPattern(GetDashes(oPen.ulPattern, oPen.dWidth));
        // Round caps would lengthen each dash by half the pen's width at both ends and eat into
        // the gaps.
        oResult.setCapStyle(Qt::FlatCap);
    }
    return oResult;
}

// Parses a picture at its first successful use and keeps the renderer until the program ends, so
// callers may hold the pointer but must not delete it. Null means that the picture has no SVG
// text, which callers have to check.
QSvgRenderer* FindRenderer(RSC::PictureT ePicture)
{
    static std::map<RSC::PictureT, std::unique_ptr<QSvgRenderer>> s_oRenderers;
    auto& poRenderer = s_oRenderers[ePicture];
    if (!poRenderer) {
        const std::string strSvg = RSC::GetPictureSvg(ePicture);
        if (!strSvg.empty())
            poRenderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(strSvg));
    }
    return poRenderer.get();
}

QRectF ToRect(const GUI::RectC& oRect)
{
    return {oRect.dLeft, oRect.dTop, oRect.dWidth, oRect.dHeight};
}

} // namespace

// Starts an empty list of hot spots, so a second PainterC on the same list drops what the first
// has recorded.
PainterC::PainterC(QPainter& oPainter, std::vector<HotSpotC>& oHotSpots) : m_oPainter(oPainter), m_oHotSpots(oHotSpots)
{
    m_oHotSpots.clear();
    m_oPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void PainterC::Box(const QRectF& oRect, QColor oFill, double dRadius, QColor oBorder, double dBorder)
{
    // Qt centres a border on the outline. Moving the outline in by half the width, 1 for a border
    // of 2, keeps the whole border inside oRect.
    const double dInset = oBorder == CLEAR ? 0.0 : dBorder / 2;
    m_oPainter.setPen(oBorder == CLEAR ? QPen(Qt::NoPen) : QPen(oBorder, dBorder));
    m_oPainter.setBrush(oFill);
    m_oPainter.drawRoundedRect(oRect.adjusted(dInset, dInset, -dInset, -dInset), dRadius, dRadius);
}

void PainterC::Stroke(const QPolygonF& oPoints, QColor oColour, double dWidth)
{
    m_oPainter.setPen(QPen(oColour, dWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_oPainter.drawPolyline(oPoints);
}

void PainterC::Chevron(QPointF oCentre, Qt::ArrowType eDirection, QColor oColour, double dSize)
{
    // oAhead leads from the centre to the tip, oAside to the arms. A left chevron of size 8 has
    // its tip 4 left of the centre and its arms ending 4 right of it, 8 above and below.
    const double dSign = eDirection == Qt::UpArrow || eDirection == Qt::LeftArrow ? -dSize : dSize;
    const bool bUpright = eDirection == Qt::UpArrow || eDirection == Qt::DownArrow;
    const QPointF oAhead = bUpright ? QPointF(0, dSign / 2) : QPointF(dSign / 2, 0);
    const QPointF oAside = bUpright ? QPointF(dSize, 0) : QPointF(0, dSize);
    Stroke(QList<QPointF>{oCentre - oAhead - oAside, oCentre + oAhead, oCentre - oAhead + oAside}, oColour, 2.5);
}

void PainterC::Picture(const QRectF& oRect, RSC::PictureT ePicture, bool bEnabled)
{
    QSvgRenderer* poRenderer = FindRenderer(ePicture);
    if (!poRenderer)
        return;
    const QSizeF oSize = poRenderer->viewBoxF().size().scaled(oRect.size(), Qt::KeepAspectRatio);
    m_oPainter.save();
    m_oPainter.setOpacity(bEnabled ? 1.0 : 0.3);
    poRenderer->render(&m_oPainter, Around(oRect.center(), oSize.width(), oSize.height()));
    m_oPainter.restore();
}

void PainterC::ScrollBar(const QRectF& oArea, double dOffset, double dContentHeight)
{
    if (dContentHeight <= oArea.height())
        return;
    const QRectF oTrack(oArea.right() - 7, oArea.top() + 4, 5, oArea.height() - 8);
    // The thumb takes the visible share of the track, but at least 28. For an area of 400 and a
    // content of 1000, the track is 392 and the thumb 156.8; at offset 300 dShare is 0.5 and the
    // thumb starts 117.6 down.
    const double dLength = std::max(28.0, oTrack.height() * oArea.height() / dContentHeight);
    const double dShare = std::min(1.0, dOffset / (dContentHeight - oArea.height()));
    Box(oTrack, RULE, 2.5);
    Box({oTrack.left(), oTrack.top() + dShare * (oTrack.height() - dLength), 5, dLength}, INK_SOFT, 2.5);
}

double PainterC::GetTextWidth(const QString& strText, const FontC& oFont)
{
    return QFontMetricsF(MakeFont(oFont.nSize, oFont.bBold)).horizontalAdvance(strText);
}

double PainterC::GetParagraphHeight(double dWidth, const QString& strText, const FontC& oFont)
{
    return QFontMetricsF(MakeFont(oFont.nSize, oFont.bBold))
        .boundingRect(QRectF(0, 0, dWidth, 0), Qt::TextWordWrap, strText)
        .height();
}

// Keeps to one line: the font shrinks pixel by pixel to two thirds of its size, or to
// SMALLEST_FONT if that is more, and what is still too long ends in an ellipsis. Size 23 may go
// down to 15, size 12 to 11.
void PainterC::Text(const QRectF& oRect, const QString& strText, const FontC& oFont)
{
    const QString strLine = QString(strText).replace('\n', ' ');
    FontC oFitted = oFont;
    const int nSmallest = std::max(SMALLEST_FONT, oFont.nSize * 2 / 3);
    while (oFitted.nSize > nSmallest && GetTextWidth(strLine, oFitted) > oRect.width())
        --oFitted.nSize;
    const QFont oQtFont = MakeFont(oFitted.nSize, oFont.bBold);
    m_oPainter.setFont(oQtFont);
    m_oPainter.setPen(oFont.oColour);
    m_oPainter.drawText(oRect, static_cast<int>(oFont.eAlign | Qt::AlignVCenter) | Qt::TextDontClip,
                        QFontMetricsF(oQtFont).elidedText(strLine, Qt::ElideRight, oRect.width() + 1));
}

namespace {

/// The lines that a label takes at its font in that width: 1, 2, or more where two do not hold it.
int CountLabelLines(double dWidth, const QString& strText, const FontC& oFont)
{
    if (PainterC::GetTextWidth(strText, oFont) <= dWidth)
        return 1;
    const QFontMetricsF oMetrics(MakeFont(oFont.nSize, oFont.bBold));
    const QRectF oNeeded = oMetrics.boundingRect(QRectF(0, 0, dWidth, 0), Qt::TextWordWrap, strText);
    // A word wider than the room cannot wrap and widens the needed rectangle beyond dWidth, so the
    // width is checked as well as the height.
    return oNeeded.width() <= dWidth + 1 && oNeeded.height() <= 2 * oMetrics.lineSpacing() + 1 ? 2 : 3;
}

} // namespace

bool PainterC::FitsLabel(const QSizeF& oRoom, const QString& strText, const FontC& oFont)
{
    const QString strLine = QString(strText).replace('\n', ' ');
    switch (CountLabelLines(oRoom.width(), strLine, oFont)) {
    case 1: return true;
    case 2: return 2 * QFontMetricsF(MakeFont(oFont.nSize, oFont.bBold)).height() <= oRoom.height() + 1;
    default: return false;
    }
}

void PainterC::Label(const QRectF& oRect, const QString& strText, const FontC& oFont)
{
    const QString strLine = QString(strText).replace('\n', ' ');
    // Wrapping is left for text that takes exactly two lines and fits; otherwise Text draws one
    // line, shrunk or cut if need be.
    if (!FitsLabel(oRect.size(), strLine, oFont) || CountLabelLines(oRect.width(), strLine, oFont) == 1)
        return Text(oRect, strLine, oFont);
    m_oPainter.setFont(MakeFont(oFont.nSize, oFont.bBold));
    m_oPainter.setPen(oFont.oColour);
    m_oPainter.drawText(oRect, static_cast<int>(oFont.eAlign | Qt::AlignVCenter) | Qt::TextWordWrap, strLine);
}

void PainterC::Paragraph(const QRectF& oRect, const QString& strText, const FontC& oFont)
{
    const auto Fits = [&](const FontC& oTried) {
        // This measure breaks between words only, so a long word shows as excess width and shrinks
        // the font. The drawing below may also break inside a word, for text that is too wide even
        // at the smallest size.
        const QRectF oNeeded =
            QFontMetricsF(MakeFont(oTried.nSize, oTried.bBold)).boundingRect(oRect, Qt::TextWordWrap, strText);
        return oNeeded.height() <= oRect.height() + 1 && oNeeded.width() <= oRect.width() + 1;
    };
    FontC oFitted = oFont;
    while (oFitted.nSize > SMALLEST_FONT && !Fits(oFitted))
        --oFitted.nSize;
    QTextOption oOption(oFont.eAlign | Qt::AlignVCenter);
    oOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_oPainter.setFont(MakeFont(oFitted.nSize, oFont.bBold));
    m_oPainter.setPen(oFont.oColour);
    m_oPainter.drawText(oRect, strText, oOption);
}

void PainterC::Replay(const GUI::CanvasC& oCanvas)
{
    for (const GUI::ShapeC& oShape : oCanvas.GetShapes())
        DrawShape(oShape);
}

void PainterC::DrawShape(const GUI::ShapeC& oShape)
{
    QPolygonF oPoints;
    for (const GUI::PixelC oPixel : oShape.oPoints)
        oPoints << QPointF(oPixel.dX, oPixel.dY);
    m_oPainter.setPen(MakePen(oShape.oPen));
    m_oPainter.setBrush(ToColour(oShape.oFill));
    switch (oShape.eKind) {
    case GUI::ShapeC::SK_Polyline: return m_oPainter.drawPolyline(oPoints);
    case GUI::ShapeC::SK_Polygon: return m_oPainter.drawPolygon(oPoints);
    // Circles, texts and pictures hang on their first point, so such a shape must have one. For a
    // circle dSize is the radius, for a picture the side of the square that it has to fit.
    case GUI::ShapeC::SK_Circle: return m_oPainter.drawEllipse(oPoints[0], oShape.dSize, oShape.dSize);
    case GUI::ShapeC::SK_Text: return DrawLabel(oShape);
    case GUI::ShapeC::SK_Picture:
        if (const QSvgRenderer* poRenderer = FindRenderer(oShape.ePicture)) {
            const QSizeF oSize = poRenderer->viewBoxF().size().scaled(oShape.dSize, oShape.dSize, Qt::KeepAspectRatio);
            Picture(ToRect(GUI::PlaceBox(oShape.oPoints[0], oSize.width(), oSize.height(), oShape.oStyle.eAnchor)),
                    oShape.ePicture);
        }
    }
}

void PainterC::DrawLabel(const GUI::ShapeC& oShape)
{
    const GUI::TextStyleC& oStyle = oShape.oStyle;
    const QFont oFont = MakeFont(qRound(oStyle.dSize), oStyle.bBold);
    const QFontMetricsF oMetrics(oFont);
    const QStringList oLines = ToQt(oShape.strText).split('\n');
    QPainterPath oPath;
    for (int nLine = 0; nLine < oLines.size(); ++nLine) {
        // A line is placed by its own width but with the height of the whole block, so the anchor
        // aligns the lines and they share one top. With three lines of height 20 and ascent 16,
        // the third baseline lies 56 below it.
        const GUI::RectC oBox = GUI::PlaceBox(oShape.oPoints[0], oMetrics.horizontalAdvance(oLines[nLine]),
                                              oMetrics.height() * static_cast<double>(oLines.size()), oStyle.eAnchor);
        oPath.addText(oBox.dLeft, oBox.dTop + nLine * oMetrics.height() + oMetrics.ascent(), oFont, oLines[nLine]);
    }
    // The halo has to come first: its stroke covers 1.75 on both sides of the outline, and the
    // fill then hides the inner half.
    if (oStyle.bHalo)
        m_oPainter.strokePath(oPath, QPen(PAPER, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_oPainter.fillPath(oPath, ToColour(oStyle.oColour));
}

void PainterC::AddHotSpot(HotSpotC oHotSpot)
{
    // A control that is partly clipped must not take taps where it cannot be seen.
    if (m_oPainter.hasClipping())
        oHotSpot.oRect &= m_oPainter.clipBoundingRect();
    m_oHotSpots.push_back(std::move(oHotSpot));
}

void PainterC::OnTap(const QRectF& oRect, std::function<void()> fnTap)
{
    if (fnTap)
        AddHotSpot({.oRect = oRect, .fnTap = [fnTap = std::move(fnTap)](QPointF) { fnTap(); }});
}

void PainterC::Button(const QRectF& oRect, const QString& strText, QColor oFill, FontC oFont,
                      std::function<void()> fnTap)
{
    oFont.eAlign = Qt::AlignHCenter;
    Box(oRect, oFill, 7);
    Text(oRect.adjusted(4, 0, -4, 0), strText, oFont);
    OnTap(oRect.adjusted(-2, -2, 2, 2), std::move(fnTap));
}

void PainterC::Veil(const QRectF& oRect, std::function<void()> fnTap)
{
    Box(oRect, QColor(8, 18, 30, 150));
    // The barrier enters the list before the veil's own tap and before the spots of whatever the
    // caller paints on top.
    AddHotSpot({.oRect = oRect, .bBarrier = true});
    OnTap(oRect, std::move(fnTap));
}

ClipC::ClipC(PainterC& oPainter, const QRectF& oRect) : m_oPainter(oPainter.Qt())
{
    m_oPainter.save();
    // Inside another clip the new one may only narrow the area; replacing it would let nested
    // parts paint and take taps outside the outer one.
    m_oPainter.setClipRect(oRect, m_oPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

} // namespace HOST
