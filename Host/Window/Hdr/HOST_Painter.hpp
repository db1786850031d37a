#pragma once

#include "GUI_Drawing.hpp"

#include <QPainter>

#include <functional>

namespace HOST {

inline constexpr QColor INK{0x10, 0x1c, 0x2a};
inline constexpr QColor INK_SOFT{0x3c, 0x4c, 0x5e};
inline constexpr QColor INK_FAINT{0x86, 0x92, 0x9f};
inline constexpr QColor PAPER{0xff, 0xff, 0xff};
inline constexpr QColor PAPER_SHADED{0xf0, 0xf3, 0xf7};
inline constexpr QColor RULE{0xd8, 0xde, 0xe6};
inline constexpr QColor BORDER{0x9c, 0xa9, 0xb8};
inline constexpr QColor FRAME{0x10, 0x22, 0x36};
inline constexpr QColor FRAME_DARK{0x08, 0x12, 0x1e};
inline constexpr QColor FRAME_RAISED{0x29, 0x42, 0x5e};
inline constexpr QColor FRAME_TEXT{0xb4, 0xc5, 0xd8};
inline constexpr QColor ACCENT{0xff, 0x9a, 0x1f};
inline constexpr QColor FOCUS{0x0b, 0x5c, 0xc8};
inline constexpr QColor FOCUS_PALE{0xe2, 0xee, 0xfd};
inline constexpr QColor ALERT{0xc0, 0x1c, 0x1c};
inline constexpr QColor CLEAR{0, 0, 0, 0};

struct FontC {
    int nSize = 20;
    QColor oColour = INK;
    Qt::Alignment eAlign = Qt::AlignLeft;
    bool bBold = false;
};

/// A part of the picture that answers the pointer. Places are in nominal pixels.
struct HotSpotC {
    QRectF oRect{};
    std::function<void(QPointF oPlace)> fnTap{};
    std::function<void(QPointF oPlace)> fnHold{}; ///< A long press or the right button.
    std::function<void(QPointF oPlace, QPointF oMove)> fnDrag{};
    std::function<void(QPointF oPlace, double dNotches)> fnWheel{};
    bool bBarrier = false; ///< Nothing beneath it answers.
};

/// Draws in the window's style and notes the hot spots as it goes, so that what is seen is what can be touched.
class PainterC {
public:
    PainterC(QPainter& oPainter, std::vector<HotSpotC>& oHotSpots);

    QPainter& Qt() { return m_oPainter; }

    void Box(const QRectF& oRect, QColor oFill, double dRadius = 0.0, QColor oBorder = CLEAR, double dBorder = 1.0);
    void Stroke(const QPolygonF& oPoints, QColor oColour, double dWidth);
    void Chevron(QPointF oCentre, Qt::ArrowType eDirection, QColor oColour, double dSize = 6.0);
    void Picture(const QRectF& oRect, RSC::PictureT ePicture, bool bEnabled = true);
    void ScrollBar(const QRectF& oArea, double dOffset, double dContentHeight);

    /// One line, centred in height. A text that is too long is set smaller, and cut short only as a last resort.
    void Text(const QRectF& oRect, const QString& strText, const FontC& oFont);
    /// A label: one line at its font, or two where one is too long and the height holds them. Set smaller, as `Text`
    /// does, only where neither fits.
    void Label(const QRectF& oRect, const QString& strText, const FontC& oFont);
    /// Whether a label fits the box at its font, on one line or on two.
    static bool FitsLabel(const QSizeF& oRoom, const QString& strText, const FontC& oFont);
    /// Wrapped, and set smaller if it would not fit.
    void Paragraph(const QRectF& oRect, const QString& strText, const FontC& oFont);
    static double GetTextWidth(const QString& strText, const FontC& oFont);
    static double GetParagraphHeight(double dWidth, const QString& strText, const FontC& oFont);

    void Replay(const GUI::CanvasC& oCanvas);

    /// Later hot spots lie on top. They are cut to the clip in force.
    void AddHotSpot(HotSpotC oHotSpot);
    void OnTap(const QRectF& oRect, std::function<void()> fnTap);
    void Button(const QRectF& oRect, const QString& strText, QColor oFill, FontC oFont, std::function<void()> fnTap);
    /// Dims the area and takes it out of reach.
    void Veil(const QRectF& oRect, std::function<void()> fnTap = {});

private:
    void DrawShape(const GUI::ShapeC& oShape);
    void DrawLabel(const GUI::ShapeC& oShape);

    QPainter& m_oPainter;
    std::vector<HotSpotC>& m_oHotSpots;
};

/// Clips drawing and hot spots while it lives, and restores the transformation.
class ClipC {
public:
    ClipC(PainterC& oPainter, const QRectF& oRect);
    ClipC(const ClipC&) = delete;
    ClipC& operator=(const ClipC&) = delete;
    ~ClipC() { m_oPainter.restore(); }

private:
    QPainter& m_oPainter;
};

inline QString ToQt(const std::string& strText)
{
    return QString::fromStdString(strText);
}

/// A box of the given size around a place.
inline QRectF Around(QPointF oCentre, double dWidth, double dHeight)
{
    return {oCentre.x() - dWidth / 2, oCentre.y() - dHeight / 2, dWidth, dHeight};
}

} // namespace HOST
