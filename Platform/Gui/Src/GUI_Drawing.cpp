/*
 * Records drawings as a list of shapes instead of painting them. The Draw methods all end in
 * CanvasC::Add, some by way of a simpler one: a line becomes a polyline, a rectangle a polygon, an
 * arrow a line and a head. Shapes are kept in the order they were drawn. The box functions work
 * out where anchored things lie.
 */
#include "GUI_Drawing.hpp"

#include <algorithm>
#include <cmath>

namespace GUI {

bool RectC::Contains(PixelC oPixel) const
{
    // The edges belong to the box here, but not in Intersects: of two boxes that meet at 10, both
    // contain a pixel there, yet they do not intersect.
    return oPixel.dX >= dLeft && oPixel.dX <= GetRight() && oPixel.dY >= dTop && oPixel.dY <= GetBottom();
}

bool RectC::Intersects(const RectC& oOther) const
{
    return dLeft < oOther.GetRight() && oOther.dLeft < GetRight() && dTop < oOther.GetBottom() &&
           oOther.dTop < GetBottom();
}

RectC PlaceBox(PixelC oPlace, double dWidth, double dHeight, AnchorT eAnchor)
{
    // Anchors count through a grid of three by three, row by row, so the enumerators must keep
    // that order. Anchor 5 is column 2, row 1: a box of 40 by 20 placed at 100, 100 starts at 60,
    // 90.
    const int nColumn = eAnchor % 3;
    const int nRow = eAnchor / 3;
    return {oPlace.dX - dWidth * nColumn / 2, oPlace.dY - dHeight * nRow / 2, dWidth, dHeight};
}

RectC MeasureText(PixelC oPlace, std::string_view strText, const TextStyleC& oStyle)
{
    int nLines = 1;
    int nLength = 0;
    int nLongest = 0;
    for (const char cByte : strText) {
        if (cByte == '\n') {
            ++nLines;
            nLength = 0;
        } else if ((cByte & 0xC0) != 0x80) {
            // Counts characters, not bytes: the continuation bytes of UTF-8 fail the test above.
            nLongest = std::max(nLongest, ++nLength);
        }
    }
    // An estimate from the number of characters, without a font. At size 10, "ab\nabcd" comes to 4
    // * 6.4 = 25.6 wide and 2 * 12 = 24 high. Empty text is still one line high.
    const double dCharacter = oStyle.dSize * (oStyle.bBold ? 0.68 : 0.64);
    return PlaceBox(oPlace, nLongest * dCharacter, nLines * oStyle.dSize * 1.2, oStyle.eAnchor);
}

void CanvasC::Add(ShapeC oShape)
{
    const auto IsFinite = [](PixelC oPixel) { return std::isfinite(oPixel.dX) && std::isfinite(oPixel.dY); };
    // One infinite or NaN coordinate drops the whole shape, without a word to the caller.
    if (!oShape.oPoints.empty() && std::isfinite(oShape.dSize) && std::ranges::all_of(oShape.oPoints, IsFinite))
        m_oShapes.push_back(std::move(oShape));
}

void CanvasC::DrawLine(PixelC oFrom, PixelC oTo, const PenC& oPen)
{
    DrawPolyline({oFrom, oTo}, oPen);
}

void CanvasC::DrawPolyline(std::vector<PixelC> oPoints, const PenC& oPen)
{
    Add({.eKind = ShapeC::SK_Polyline, .oPoints = std::move(oPoints), .oPen = oPen});
}

void CanvasC::DrawPolygon(std::vector<PixelC> oPoints, const PenC& oPen, ColourC oFill)
{
    Add({.eKind = ShapeC::SK_Polygon, .oPoints = std::move(oPoints), .oPen = oPen, .oFill = oFill});
}

void CanvasC::DrawRect(const RectC& oRect, const PenC& oPen, ColourC oFill)
{
    DrawPolygon({{oRect.dLeft, oRect.dTop},
                 {oRect.GetRight(), oRect.dTop},
                 {oRect.GetRight(), oRect.GetBottom()},
                 {oRect.dLeft, oRect.GetBottom()}},
                oPen, oFill);
}

void CanvasC::DrawCircle(PixelC oCentre, double dRadius, const PenC& oPen, ColourC oFill)
{
    // The centre is the only point; the radius travels in dSize.
    Add({.eKind = ShapeC::SK_Circle, .oPoints = {oCentre}, .oPen = oPen, .oFill = oFill, .dSize = dRadius});
}

void CanvasC::DrawArrowHead(PixelC oFrom, PixelC oTip, double dLength, ColourC oColour)
{
    const double dShaft = std::hypot(oTip.dX - oFrom.dX, oTip.dY - oFrom.dY);
    // Without a length there is no direction, and the division below would fail.
    if (dShaft == 0.0)
        return;
    const double dAlongX = (oTip.dX - oFrom.dX) / dShaft * dLength;
    const double dAlongY = (oTip.dY - oFrom.dY) / dShaft * dLength;
    const PixelC oBase{oTip.dX - dAlongX, oTip.dY - dAlongY};
    constexpr double SPREAD = 0.45;
    // The corners lie square to the shaft on both sides of the base. From 0, 0 to a tip at 10, 0
    // with length 4, the base is 6, 0 and the corners are 6, 1.8 and 6, -1.8.
    DrawPolygon({oTip,
                 {oBase.dX - dAlongY * SPREAD, oBase.dY + dAlongX * SPREAD},
                 {oBase.dX + dAlongY * SPREAD, oBase.dY - dAlongX * SPREAD}},
                {oColour}, oColour);
}

void CanvasC::DrawArrow(PixelC oFrom, PixelC oTip, const PenC& oPen)
{
    const double dShaft = std::hypot(oTip.dX - oFrom.dX, oTip.dY - oFrom.dY);
    // The head grows with the pen but is never longer than the arrow. A shaft of 100 with a pen of
    // 2 gets a head of 12; the line ends at 90.4, just inside the head, which starts at 88.
    const double dHead = std::min(dShaft, 7.0 + 2.5 * oPen.dWidth);
    // A wide shaft must end inside the head, or it would blunt the tip.
    const double dShare = 1.0 - 0.8 * dHead / dShaft;
    DrawLine(oFrom, {std::lerp(oFrom.dX, oTip.dX, dShare), std::lerp(oFrom.dY, oTip.dY, dShare)}, oPen);
    DrawArrowHead(oFrom, oTip, dHead, oPen.oColour);
}

void CanvasC::DrawText(PixelC oPlace, std::string strText, const TextStyleC& oStyle)
{
    Add({.eKind = ShapeC::SK_Text, .oPoints = {oPlace}, .strText = std::move(strText), .oStyle = oStyle});
}

void CanvasC::DrawPicture(PixelC oPlace, RSC::PictureT ePicture, double dSize, AnchorT eAnchor)
{
    // The anchor travels in oStyle, as it does for text.
    Add({.eKind = ShapeC::SK_Picture,
         .oPoints = {oPlace},
         .dSize = dSize,
         .oStyle = {.eAnchor = eAnchor},
         .ePicture = ePicture});
}

} // namespace GUI
