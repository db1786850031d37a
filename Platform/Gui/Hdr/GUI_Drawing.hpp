#pragma once

#include "RSC_Pictures.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GUI {

struct ColourC {
    std::uint8_t nRed = 0;
    std::uint8_t nGreen = 0;
    std::uint8_t nBlue = 0;
    std::uint8_t nAlpha = 255;

    constexpr ColourC WithAlpha(std::uint8_t nNewAlpha) const { return {nRed, nGreen, nBlue, nNewAlpha}; }
    bool operator==(const ColourC&) const = default;
};

inline constexpr ColourC COLOUR_NONE{0, 0, 0, 0};
inline constexpr ColourC COLOUR_BLACK{16, 24, 32};
inline constexpr ColourC COLOUR_WHITE{255, 255, 255};
inline constexpr ColourC COLOUR_GREY{112, 122, 133};
inline constexpr ColourC COLOUR_LIGHT_GREY{208, 215, 222};
inline constexpr ColourC COLOUR_RED{184, 24, 24};
inline constexpr ColourC COLOUR_LIGHT_RED{244, 60, 48};
inline constexpr ColourC COLOUR_GREEN{16, 136, 64};
inline constexpr ColourC COLOUR_BLUE{11, 92, 200};
inline constexpr ColourC COLOUR_LIGHT_BLUE{110, 175, 245};
inline constexpr ColourC COLOUR_ORANGE{240, 120, 0};
inline constexpr ColourC COLOUR_BROWN{140, 92, 48};

/// A line pattern is a mask of 32 pixels that repeats; a set bit is drawn.
inline constexpr std::uint32_t PATTERN_SOLID = 0xFFFFFFFF;
inline constexpr std::uint32_t PATTERN_DASHED = 0xFFC0FFC0;
inline constexpr std::uint32_t PATTERN_DOTTED = 0xC0C0C0C0;
inline constexpr std::uint32_t PATTERN_DASH_DOT = 0xFFFF8380;

struct PenC {
    ColourC oColour = COLOUR_BLACK;
    double dWidth = 1.0;
    std::uint32_t ulPattern = PATTERN_SOLID;

    bool operator==(const PenC&) const = default;
};

inline constexpr PenC PEN_NONE{COLOUR_NONE};

/// A place in nominal pixels, x to the right and y down. The window scales them, so fractions count.
struct PixelC {
    double dX = 0.0;
    double dY = 0.0;

    bool operator==(const PixelC&) const = default;
};

struct RectC {
    double dLeft = 0.0;
    double dTop = 0.0;
    double dWidth = 0.0;
    double dHeight = 0.0;

    constexpr double GetRight() const { return dLeft + dWidth; }
    constexpr double GetBottom() const { return dTop + dHeight; }
    constexpr PixelC GetCentre() const { return {dLeft + dWidth / 2, dTop + dHeight / 2}; }
    constexpr bool IsEmpty() const { return dWidth <= 0.0 || dHeight <= 0.0; }
    bool Contains(PixelC oPixel) const;
    bool Intersects(const RectC& oOther) const;
};

/// Which point of a text or picture lies on the given place.
enum AnchorT {
    AP_TopLeft,
    AP_TopCentre,
    AP_TopRight,
    AP_Left,
    AP_Centre,
    AP_Right,
    AP_BottomLeft,
    AP_BottomCentre,
    AP_BottomRight
};

/// The box of the given size whose anchor lies on the place.
RectC PlaceBox(PixelC oPlace, double dWidth, double dHeight, AnchorT eAnchor);

struct TextStyleC {
    double dSize = 16.0; ///< Font size in pixels.
    ColourC oColour = COLOUR_BLACK;
    AnchorT eAnchor = AP_TopLeft;
    bool bBold = false;
    bool bHalo = false; ///< A white rim, for labels on top of lines.
};

/// The room that a text needs, line breaks included. It is an estimate that errs on the wide side.
RectC MeasureText(PixelC oPlace, std::string_view strText, const TextStyleC& oStyle);

/// One entry of a display list.
struct ShapeC {
    enum KindT { SK_Polyline, SK_Polygon, SK_Circle, SK_Text, SK_Picture };

    KindT eKind = SK_Polyline;
    std::vector<PixelC> oPoints{}; ///< The vertices, or the one place of a circle, text or picture.
    PenC oPen{};
    ColourC oFill = COLOUR_NONE;
    double dSize = 0.0; ///< The radius of a circle, the longer side of a picture.
    std::string strText{};
    TextStyleC oStyle{}; ///< Its anchor also serves a picture.
    RSC::PictureT ePicture = RSC::PIC_None;
};

/// Collects what a control draws, in order, for a front end to replay. Whatever lies outside is clipped there; shapes
/// with a coordinate that is not finite are dropped.
class CanvasC {
public:
    CanvasC() = default;
    CanvasC(double dWidth, double dHeight) : m_dWidth(dWidth), m_dHeight(dHeight) {}

    double GetWidth() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }
    RectC GetRect() const { return {0.0, 0.0, m_dWidth, m_dHeight}; }
    const std::vector<ShapeC>& GetShapes() const { return m_oShapes; }

    void DrawLine(PixelC oFrom, PixelC oTo, const PenC& oPen = {});
    void DrawPolyline(std::vector<PixelC> oPoints, const PenC& oPen = {});
    void DrawPolygon(std::vector<PixelC> oPoints, const PenC& oPen = {}, ColourC oFill = COLOUR_NONE);
    void DrawRect(const RectC& oRect, const PenC& oPen = {}, ColourC oFill = COLOUR_NONE);
    void DrawCircle(PixelC oCentre, double dRadius, const PenC& oPen = {}, ColourC oFill = COLOUR_NONE);
    /// A filled head with its tip on oTip, pointing away from oFrom.
    void DrawArrowHead(PixelC oFrom, PixelC oTip, double dLength, ColourC oColour);
    void DrawArrow(PixelC oFrom, PixelC oTip, const PenC& oPen = {});
    void DrawText(PixelC oPlace, std::string strText, const TextStyleC& oStyle = {});
    void DrawPicture(PixelC oPlace, RSC::PictureT ePicture, double dSize = 24.0, AnchorT eAnchor = AP_Centre);

private:
    void Add(ShapeC oShape);

    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    std::vector<ShapeC> m_oShapes;
};

} // namespace GUI
