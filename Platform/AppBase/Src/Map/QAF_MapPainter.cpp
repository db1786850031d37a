/*
 * Draws map objects on a canvas layer by layer, then fits the labels into the space left over.
 * Between BeginLayer and EndLayer, curves and terrain are painted at once, while point symbols are
 * collected and painted by EndLayer. Along the way the painter records what is occupied: ink grids
 * for lines and terrain, and boxes for symbols. Finish must come after the last layer, since the
 * scale bar and the labels choose their places by these records. The covers that thin out dense
 * objects start afresh with each layer, but ink, boxes and labels add up over all of them.
 */
#include "Map/QAF_MapPainter.hpp"

#include "GMP_TerrainModel.hpp"
#include "GUI_Config.hpp"
#include "QAF_MapTexts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

#include <algorithm>

namespace QAF {

namespace {

using GUI::PixelC;
using RunT = std::vector<PixelC>;

// All in pixels.
constexpr double CLIP_MARGIN = 24.0;
constexpr double CHORD_TOLERANCE = 0.2;
constexpr double SYMBOL_SIZE = 22.0;
constexpr double LARGE_SYMBOL_SIZE = 32.0;
constexpr double SYMBOL_CELL = 5.0;
constexpr double LINE_CELL = 3.0;
constexpr double LABEL_SIZE = 14.0;
constexpr double LABEL_GAP = 8.0;
/// Kept free around a label, so that names stay apart where they crowd.
constexpr double LABEL_MARGIN = 3.0;
constexpr double INK_CELL = 2.0;
constexpr double BORDER = 12.0;
/// Where along the longest stretch of a line in view its label is tried, the middle first.
constexpr double LABEL_SHARES[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92};

/// With more points than this in view a layer shows dots, and the map only the labels that must be seen.
constexpr std::size_t MAX_SYMBOLS = 400;
// Bounds the labels collected by the layers; those that must be named are added beyond it.
constexpr std::size_t MAX_LABELS = 1200;

double Distance(PixelC oA, PixelC oB)
{
    return std::hypot(oB.dX - oA.dX, oB.dY - oA.dY);
}

// std::lerp returns the exact end points for shares 0 and 1. ToRuns relies on this when it
// compares the ends of neighbouring chords.
PixelC Between(PixelC oFrom, PixelC oTo, double dShare)
{
    return {std::lerp(oFrom.dX, oTo.dX, dShare), std::lerp(oFrom.dY, oTo.dY, dShare)};
}

/// The part of a chord that lies in the rectangle.
std::optional<std::pair<PixelC, PixelC>> Clip(PixelC oFrom, PixelC oTo, const GUI::RectC& oRect)
{
    // Both are shares of the chord, narrowed first by the horizontal and then by the vertical
    // limits. A chord from x = -10 to x = 30 in a rectangle from 0 to 20 enters at 0.25 and leaves
    // at 0.75.
    double dEnter = 0.0;
    double dLeave = 1.0;
    const auto Narrow = [&](double dStart, double dEnd, double dLow, double dHigh) {
        // A chord that does not move along this axis would divide by zero. It lies between the
        // limits as a whole or not at all.
        if (dStart == dEnd)
            return dStart >= dLow && dStart <= dHigh;
        // A chord running backwards reaches the high limit first, hence the minimum and maximum
        // below.
        const double dAtLow = (dLow - dStart) / (dEnd - dStart);
        const double dAtHigh = (dHigh - dStart) / (dEnd - dStart);
        dEnter = std::max(dEnter, std::min(dAtLow, dAtHigh));
        dLeave = std::min(dLeave, std::max(dAtLow, dAtHigh));
        return dEnter <= dLeave;
    };
    if (!Narrow(oFrom.dX, oTo.dX, oRect.dLeft, oRect.GetRight()) ||
        !Narrow(oFrom.dY, oTo.dY, oRect.dTop, oRect.GetBottom()))
        return std::nullopt;
    return std::pair(Between(oFrom, oTo, dEnter), Between(oFrom, oTo, dLeave));
}

/// The part of a polygon on one side of a line: where `fnInside`, a signed distance, is not negative.
template <class InsideT>
RunT CutPolygon(const RunT& oPolygon, InsideT fnInside)
{
    // Each vertex on the inner side is kept, and a crossing point is added wherever an edge
    // changes sides. With distances 3 and -1 the crossing lies at 3 / 4 of the edge. Since the two
    // signs differ there, the divisor cannot be zero.
    RunT oCut;
    for (std::size_t nVertex = 0; nVertex < oPolygon.size(); ++nVertex) {
        const PixelC oFrom = oPolygon[nVertex];
        const PixelC oTo = oPolygon[(nVertex + 1) % oPolygon.size()];
        const double dFrom = fnInside(oFrom);
        const double dTo = fnInside(oTo);
        if (dFrom >= 0.0)
            oCut.push_back(oFrom);
        if ((dFrom >= 0.0) != (dTo >= 0.0))
            oCut.push_back(Between(oFrom, oTo, dFrom / (dFrom - dTo)));
    }
    return oCut;
}

double GetLength(const RunT& oRun)
{
    double dLength = 0.0;
    for (std::size_t nVertex = 1; nVertex < oRun.size(); ++nVertex)
        dLength += Distance(oRun[nVertex - 1], oRun[nVertex]);
    return dLength;
}

PixelC FindAlong(const RunT& oRun, double dShare)
{
    // Uses up the wanted length chord by chord. On chords of 10 and 30 pixels a share of 0.5 means
    // 20: the first chord leaves 10, which is a third of the second. Chords without length are
    // passed over, so nothing is divided by zero, and a run without any length gives its last
    // vertex. The run must not be empty.
    double dToGo = GetLength(oRun) * dShare;
    for (std::size_t nVertex = 1; nVertex < oRun.size(); ++nVertex) {
        const double dChord = Distance(oRun[nVertex - 1], oRun[nVertex]);
        if (dChord > dToGo)
            return Between(oRun[nVertex - 1], oRun[nVertex], dToGo / dChord);
        dToGo -= dChord;
    }
    return oRun.back();
}

GUI::RectC Widen(const GUI::RectC& oRect, double dBy)
{
    return {oRect.dLeft - dBy, oRect.dTop - dBy, oRect.dWidth + 2 * dBy, oRect.dHeight + 2 * dBy};
}

double DistanceToChord(PixelC oPixel, PixelC oFrom, PixelC oTo)
{
    const double dX = oTo.dX - oFrom.dX;
    const double dY = oTo.dY - oFrom.dY;
    const double dSquare = dX * dX + dY * dY;
    // The share of the chord at the foot of the perpendicular, clamped below so that beyond either
    // end the distance is to that end. A chord without length counts as its start point.
    const double dShare = dSquare > 0.0 ? ((oPixel.dX - oFrom.dX) * dX + (oPixel.dY - oFrom.dY) * dY) / dSquare : 0.0;
    return Distance(oPixel, Between(oFrom, oTo, std::clamp(dShare, 0.0, 1.0)));
}

double GetTolerance(const MapViewC& oView)
{
    // Turns the pixel tolerance into map units. The larger scale decides, so that a flattened
    // curve is fine enough on both axes: at 10 and 50 pixels per unit it is 0.2 / 50 = 0.004.
    return CHORD_TOLERANCE / std::max(std::fabs(oView.GetScaleX()), oView.GetScaleY());
}

GUI::PenC GetPen(const MapObjectC& oObject)
{
    const GUI::CurveDrawingInfoC& oStyle = oObject.oCurve;
    if (oObject.bSelected)
        return {GUI::COLOUR_SELECTED, oStyle.nWidth + 2.5, oStyle.ulPattern};
    return {oStyle.oColour, 1.25 * oStyle.nWidth, oStyle.ulPattern};
}

/// The largest of 1, 2 and 5 times a power of ten that does not exceed the value.
double RoundDownNicely(double dValue)
{
    // For 32.5 the power is 10; 5 * 10 is too much and 2 * 10 fits, so the result is 20. The value
    // must be greater than zero, as its logarithm is taken.
    const double dPower = std::pow(10.0, std::floor(std::log10(dValue)));
    return dPower * (dValue >= 5 * dPower ? 5 : dValue >= 2 * dPower ? 2 : 1);
}

} // namespace

// The extra column and row hold the remainder: 100 pixels in cells of 3 give 33 whole cells and a
// 34th for the last pixel.
MapPainterC::CoverC::CoverC(const GUI::RectC& oCanvas, double dCellSize)
    : m_dCellSize(dCellSize), m_nColumns(static_cast<int>(oCanvas.dWidth / dCellSize) + 1),
      m_nRows(static_cast<int>(oCanvas.dHeight / dCellSize) + 1), m_abTaken(m_nColumns * m_nRows)
{
}

// Asking also claims the cell, so only the first caller per cell and layer gets true. Pixels
// outside the canvas are clamped and share the cells along its border.
bool MapPainterC::CoverC::Take(PixelC oPixel)
{
    const int nColumn = static_cast<int>(std::clamp(oPixel.dX / m_dCellSize, 0.0, m_nColumns - 1.0));
    const int nRow = static_cast<int>(std::clamp(oPixel.dY / m_dCellSize, 0.0, m_nRows - 1.0));
    const bool bFree = !m_abTaken[nRow * m_nColumns + nColumn];
    m_abTaken[nRow * m_nColumns + nColumn] = true;
    return bFree;
}

MapPainterC::InkC::InkC(const GUI::RectC& oCanvas)
    : m_nColumns(static_cast<int>(oCanvas.dWidth / INK_CELL) + 1),
      m_nRows(static_cast<int>(oCanvas.dHeight / INK_CELL) + 1), m_anLines(m_nColumns * m_nRows)
{
}

// Each cell holds 0 for no ink, the number of the one line that crosses it, or SEVERAL. A line
// therefore needs a number other than 0.
void MapPainterC::InkC::MarkBox(PixelC oPixel, double dReach, int nLine)
{
    const auto ToCell = [](double dPixel, int nCells) {
        // Limits run from -1 to the cell count, one step outside the grid on either side, so that
        // a box wholly off the canvas leaves the loops below empty instead of marking the border.
        // Clamping before the cast also keeps far pixels within the range of int.
        return static_cast<int>(std::clamp(std::floor(dPixel / INK_CELL), -1.0, static_cast<double>(nCells)));
    };
    const int nRight = ToCell(oPixel.dX + dReach, m_nColumns);
    const int nBottom = ToCell(oPixel.dY + dReach, m_nRows);
    for (int nRow = std::max(0, ToCell(oPixel.dY - dReach, m_nRows)); nRow <= nBottom && nRow < m_nRows; ++nRow)
        for (int nColumn = std::max(0, ToCell(oPixel.dX - dReach, m_nColumns));
             nColumn <= nRight && nColumn < m_nColumns; ++nColumn) {
            int& nCell = m_anLines[nRow * m_nColumns + nColumn];
            // A line that crosses its own ink keeps its number; only a different one turns the
            // cell to SEVERAL.
            nCell = nCell == 0 || nCell == nLine ? nLine : SEVERAL;
        }
}

void MapPainterC::InkC::Mark(const RunT& aoRun, double dWidth, int nLine)
{
    const double dReach = dWidth / 2;
    if (aoRun.size() == 1)
        MarkBox(aoRun.front(), dReach, nLine);
    for (std::size_t nVertex = 1; nVertex < aoRun.size(); ++nVertex) {
        const PixelC oFrom = aoRun[nVertex - 1];
        const PixelC oTo = aoRun[nVertex];
        // Stamps lie less than half a cell apart, so that no cell along the chord is skipped: 5
        // pixels give 6 steps. The added step also keeps the divisor above zero for a chord
        // without length.
        const int nSteps = static_cast<int>(std::ceil(Distance(oFrom, oTo) / (INK_CELL / 2))) + 1;
        for (int nStep = 0; nStep <= nSteps; ++nStep)
            MarkBox(Between(oFrom, oTo, static_cast<double>(nStep) / nSteps), dReach, nLine);
    }
}

// True if a cell under the rectangle has ink of a line other than nExcept. A cell marked SEVERAL
// counts even where nExcept is one of its lines, since another one is there too. Parts of the
// rectangle outside the canvas are ignored.
bool MapPainterC::InkC::Touches(const GUI::RectC& oRect, int nExcept) const
{
    const int nLeft = std::max(0, static_cast<int>(std::floor(oRect.dLeft / INK_CELL)));
    const int nTop = std::max(0, static_cast<int>(std::floor(oRect.dTop / INK_CELL)));
    const int nRight = std::min(m_nColumns - 1, static_cast<int>(std::floor(oRect.GetRight() / INK_CELL)));
    const int nBottom = std::min(m_nRows - 1, static_cast<int>(std::floor(oRect.GetBottom() / INK_CELL)));
    for (int nRow = nTop; nRow <= nBottom; ++nRow)
        for (int nColumn = nLeft; nColumn <= nRight; ++nColumn)
            if (const int nCell = m_anLines[nRow * m_nColumns + nColumn]; nCell != 0 && nCell != nExcept)
                return true;
    return false;
}

// The clip rectangle reaches beyond the canvas on all sides, so that objects just outside still
// show the part of their symbol or pen that reaches in. m_oBox is computed from m_oClip, so the
// class must declare m_oClip first: members are initialised in the order of their declaration.
MapPainterC::MapPainterC(GUI::CanvasC& oCanvas, const MapViewC& oView, const MapSettingsC& oSettings)
    : m_oCanvas(oCanvas), m_oView(oView),
      m_oSettings(oSettings), m_oClip{-CLIP_MARGIN, -CLIP_MARGIN, oCanvas.GetWidth() + 2 * CLIP_MARGIN,
                                      oCanvas.GetHeight() + 2 * CLIP_MARGIN},
      m_oBox(oView.ToMap(m_oClip)), m_dTolerance(GetTolerance(oView)), m_oSymbolCover(oCanvas.GetRect(), SYMBOL_CELL),
      m_oLineCover(oCanvas.GetRect(), LINE_CELL), m_oLineInk(oCanvas.GetRect()), m_oTerrainInk(oCanvas.GetRect())
{
}

// Lays the cells of the symbol cover out in map coordinates, starting from the top left corner of
// the canvas. The height is negative because north decreases from row to row. A canvas 800 pixels
// wide has 800 / 5 + 1 = 161 columns.
ODM::PlanGridC MapPainterC::GetSymbolGrid() const
{
    const GMP::CoordC oCorner = m_oView.ToMap(PixelC{0.0, 0.0});
    return {.dEast = oCorner.dX,
            .dNorth = oCorner.dY,
            .dWidth = SYMBOL_CELL / m_oView.GetScaleX(),
            .dHeight = -SYMBOL_CELL / m_oView.GetScaleY(),
            .nColumns = static_cast<int>(m_oCanvas.GetWidth() / SYMBOL_CELL) + 1,
            .nRows = static_cast<int>(m_oCanvas.GetHeight() / SYMBOL_CELL) + 1};
}

void MapPainterC::SetCrowded(std::size_t nInView)
{
    // Applies to the current layer only, and must be set before its EndLayer, which uses and
    // clears it. Any value switches the layer to dots, even 0.
    m_oLayerCrowd = nInView;
}

void MapPainterC::BeginLayer()
{
    // Remembered so that EndLayer can replace this layer's own count by the one given to
    // SetCrowded.
    m_nPointsBefore = m_nPoints;
    m_oSymbolCover.Reset();
    m_oLineCover.Reset();
}

std::optional<MapPainterC::LabelPlacesC> MapPainterC::Draw(const MapObjectC& oObject)
{
    // Names are noted before any clipping or thinning, so a selected object is listed even if
    // nothing of it gets drawn.
    if (oObject.bSelected)
        m_astrSelected.push_back(*oObject.pstrName);
    if (oObject.IsPoint())
        return DrawPoint(oObject);
    if (!oObject.poShape->IsTerrain())
        return DrawCurve(oObject);
    DrawTerrain(oObject);
    return std::nullopt;
}

std::optional<MapPainterC::LabelPlacesC> MapPainterC::DrawPoint(const MapObjectC& oObject)
{
    const PixelC oPlace = m_oView.ToPixel(oObject.GetMiddle());
    const bool bInView = m_oCanvas.GetRect().Contains(oPlace);
    // Counted before the thinning below, so that points left out for lack of room are still
    // included.
    m_nPoints += bInView;
    // Take comes first because it must claim the cell for every point, including the first 400,
    // which are kept regardless. Beyond MAX_SYMBOLS the layer is bound to end up as dots, and a
    // further dot in a taken cell would add little. Selected points are exempt.
    if (!m_oSymbolCover.Take(oPlace) && m_aoSymbols.size() > MAX_SYMBOLS && !oObject.bSelected)
        return std::nullopt;
    m_aoSymbols.push_back({oPlace, oObject.oSymbol, oObject.bSelected});
    // A point in the margin is drawn, as its symbol may reach into view, but gets no label.
    return bInView ? std::optional(LabelPlacesC{{oPlace}}) : std::nullopt;
}

void MapPainterC::EndLayer()
{
    // Known only now that the layer is complete, which is why DrawPoint collects symbols instead
    // of painting them.
    const bool bDots = m_aoSymbols.size() > MAX_SYMBOLS || m_oLayerCrowd;
    // The points in view are counted by the layer, which has drawn only some of them.
    if (m_oLayerCrowd)
        m_nPoints = m_nPointsBefore + static_cast<int>(*m_oLayerCrowd);
    m_oLayerCrowd.reset();
    // Stays set for the rest of the map: one crowded layer makes Finish drop the unforced labels
    // of all layers.
    m_bCrowded |= bDots;
    // Selected symbols move to the end and so are painted on top; otherwise the order of drawing
    // is kept.
    std::ranges::stable_partition(m_aoSymbols, [](const SymbolC& oSymbol) { return !oSymbol.bSelected; });
    // Only DrawSymbol records obstacles. Dots do not, so labels may be placed over them.
    for (const SymbolC& oSymbol : m_aoSymbols) {
        if (!bDots)
            DrawSymbol(oSymbol);
        else if (oSymbol.bSelected)
            m_oCanvas.DrawCircle(oSymbol.oPlace, 4.5, {GUI::COLOUR_WHITE}, GUI::COLOUR_SELECTED);
        else
            m_oCanvas.DrawCircle(oSymbol.oPlace, 1.6, GUI::PEN_NONE, GUI::COLOUR_GREY);
    }
    m_aoSymbols.clear();
}

void MapPainterC::DrawSymbol(const SymbolC& oSymbol)
{
    // The symbols of the measured position are round: their middle marks the place, whatever the anchor.
    const RSC::PictureT ePicture = oSymbol.oSymbol.ePicture;
    const bool bPosition = ePicture == RSC::PIC_Reflector || ePicture == RSC::PIC_GnssTarget;
    const GUI::AnchorT eAnchor = bPosition ? GUI::AP_Centre : oSymbol.oSymbol.eAnchor;
    if (oSymbol.bSelected)
        m_oCanvas.DrawCircle(oSymbol.oPlace, 13.0, {GUI::COLOUR_SELECTED, 2.5}, GUI::COLOUR_LIGHT_BLUE.WithAlpha(110));
    // Symbols centred on their place are drawn at 22 pixels, those anchored elsewhere and the
    // round ones at 32.
    const double dSize = eAnchor == GUI::AP_Centre && !bPosition ? SYMBOL_SIZE : LARGE_SYMBOL_SIZE;
    m_oCanvas.DrawPicture(oSymbol.oPlace, ePicture, dSize, eAnchor);
    // A symbol fills only the middle of its square; the measured position's round one fills all of it.
    const double dWidth = bPosition ? dSize : 14.0;
    // The box that labels must avoid is 14 by 14 for a centred symbol, 14 wide and 32 high for one
    // anchored elsewhere, and 32 by 32 for a round one.
    m_aoObstacles.push_back(
        GUI::PlaceBox(oSymbol.oPlace, dWidth, eAnchor == GUI::AP_Centre && !bPosition ? 14.0 : dSize, eAnchor));
}

// True for an object smaller than 6 pixels both ways whose cell in the line cover is already
// taken. Larger objects neither ask for a cell nor claim one, so they cannot push out small ones.
bool MapPainterC::IsLostInCrowd(const GMP::ExtentC& oExtent)
{
    const PixelC oLow = m_oView.ToPixel(oExtent.oMin);
    const PixelC oHigh = m_oView.ToPixel(oExtent.oMax);
    const bool bTiny = std::max(std::fabs(oHigh.dX - oLow.dX), std::fabs(oHigh.dY - oLow.dY)) < 2 * LINE_CELL;
    return bTiny && !m_oLineCover.Take({(oLow.dX + oHigh.dX) / 2, (oLow.dY + oHigh.dY) / 2});
}

std::vector<RunT> MapPainterC::ToRuns(const GMP::CurveC::StrokeT& oStroke) const
{
    std::vector<RunT> aoRuns;
    for (std::size_t nVertex = 1; nVertex < oStroke.size(); ++nVertex) {
        const auto oChord = Clip(m_oView.ToPixel(oStroke[nVertex - 1]), m_oView.ToPixel(oStroke[nVertex]), m_oClip);
        if (!oChord)
            continue;
        // A new run starts where the stroke comes back into the clip rectangle: its chord then
        // begins at the border and not at the end of the chord before. A stroke that leaves and
        // returns once gives two runs. Each run has at least two vertices.
        if (aoRuns.empty() || aoRuns.back().back() != oChord->first)
            aoRuns.push_back({oChord->first});
        aoRuns.back().push_back(oChord->second);
    }
    return aoRuns;
}

std::optional<MapPainterC::LabelPlacesC> MapPainterC::DrawCurve(const MapObjectC& oObject)
{
    const MapShapeC& oShape = *oObject.poShape;
    // A small line that is left out still counts as a line of the map; a selected one is drawn
    // however small it is.
    if (!oObject.bSelected && IsLostInCrowd(oShape.GetExtent())) {
        ++m_nLines;
        return std::nullopt;
    }
    const GUI::PenC oPen = GetPen(oObject);
    if (oShape.IsArea())
        FillArea(oShape, oPen.oColour.WithAlpha(36));

    // The label goes along the longest stretch that lies on the canvas.
    RunT oLongest;
    double dLongest = -1.0;
    bool bShown = false;
    // Identifies this line in the ink grid and in its label, starting above 0 because 0 stands for
    // no line in both. It is separate from m_nLines, which also counts lines that were left out.
    const int nLine = ++m_nLinesDrawn;
    for (const GMP::CurveC::StrokeT& oStroke : oShape.Flatten(m_oBox, m_dTolerance)) {
        for (RunT& oRun : ToRuns(oStroke)) {
            bShown = true;
            // Must come before the drawing below, which moves the run away.
            m_oLineInk.Mark(oRun, oPen.dWidth, nLine);
            RunT oOnCanvas;
            for (std::size_t nVertex = 1; nVertex < oRun.size(); ++nVertex) {
                // Runs reach into the margin around the canvas, so they are clipped again: a label
                // place out there would be of no use.
                if (const auto oChord = Clip(oRun[nVertex - 1], oRun[nVertex], m_oCanvas.GetRect())) {
                    if (oOnCanvas.empty() || oOnCanvas.back() != oChord->first)
                        oOnCanvas.push_back(oChord->first);
                    oOnCanvas.push_back(oChord->second);
                }
            }
            // As dLongest starts below zero, even a stretch without length is accepted, and a line
            // shrunk to one place can still be named.
            if (!oOnCanvas.empty() && GetLength(oOnCanvas) > dLongest) {
                dLongest = GetLength(oOnCanvas);
                oLongest = std::move(oOnCanvas);
            }
            // A line whose two ends coincide has no direction to stroke, so it is shown as a dot.
            if (oRun.size() == 2 && oRun.front() == oRun.back())
                m_oCanvas.DrawCircle(oRun.front(), oPen.dWidth, GUI::PEN_NONE, oPen.oColour);
            else
                m_oCanvas.DrawPolyline(std::move(oRun), oPen);
        }
    }
    if (!bShown)
        return std::nullopt;
    ++m_nLines;
    DrawCaps(static_cast<const GMP::CurveC&>(*oShape.GetGeometry()), oObject.oCurve, oPen);
    if (oLongest.empty())
        return std::nullopt;
    LabelPlacesC oPlaces{.nLine = nLine};
    // All places lie on the same stretch; PlaceLabel tries them in this order.
    for (const double dShare : LABEL_SHARES)
        oPlaces.aoPlaces.push_back(FindAlong(oLongest, dShare));
    return oPlaces;
}

void MapPainterC::DrawCaps(const GMP::CurveC& oCurve, const GUI::CurveDrawingInfoC& oStyle, const GUI::PenC& oPen)
{
    const auto DrawCap = [&](const GMP::Point3DC& oEnd, double dOutwards) {
        const PixelC oTip = m_oView.ToPixel(oEnd.GetCoord());
        // A place one map unit back from the tip, against the outward direction. The signs differ
        // because pixel rows grow downwards while the map's second axis grows upwards. Using both
        // scales turns the arrow along the curve as drawn, even where heights are exaggerated.
        const PixelC oBehind{oTip.dX - std::cos(dOutwards) * m_oView.GetScaleX(),
                             oTip.dY + std::sin(dOutwards) * m_oView.GetScaleY()};
        if (m_oClip.Contains(oTip) && !IsUndefined(dOutwards))
            m_oCanvas.DrawArrowHead(oBehind, oTip, 10.0 + 2.0 * oPen.dWidth, oPen.oColour);
    };
    // The start direction points into the curve, so half a turn is added to make it point
    // outwards.
    if (oStyle.eCap & GUI::CAP_FromPoint)
        DrawCap(oCurve.GetFromPoint(), oCurve.GetStartDirection() + UTL::PI);
    if (oStyle.eCap & GUI::CAP_ToPoint)
        DrawCap(oCurve.GetToPoint(), oCurve.GetEndDirection());
}

void MapPainterC::FillArea(const MapShapeC& oShape, GUI::ColourC oColour)
{
    // All rings make one polygon, joined by lines that are walked both ways, so that holes stay empty.
    RunT oPolygon;
    // Flattened over the full extent and not just the box in view, because the fill needs closed
    // rings; the cuts below then limit it to the clip rectangle.
    for (const GMP::CurveC::StrokeT& oRing : oShape.Flatten(oShape.GetExtent(), m_dTolerance)) {
        for (const GMP::CoordC& oVertex : oRing)
            oPolygon.push_back(m_oView.ToPixel(oVertex));
        // Each ring ends by going back to the very first vertex. The way out to a further ring and
        // the way back thus run along the same line and enclose nothing.
        oPolygon.push_back(PixelC(oPolygon.front()));
    }
    // One side at a time, each cut working on the result of the one before. With the left side at
    // -24, a vertex at -30 has distance -6 and is cut off. An area out of view ends with no
    // vertices.
    oPolygon = CutPolygon(oPolygon, [this](PixelC oPixel) { return oPixel.dX - m_oClip.dLeft; });
    oPolygon = CutPolygon(oPolygon, [this](PixelC oPixel) { return oPixel.dY - m_oClip.dTop; });
    oPolygon = CutPolygon(oPolygon, [this](PixelC oPixel) { return m_oClip.GetRight() - oPixel.dX; });
    oPolygon = CutPolygon(oPolygon, [this](PixelC oPixel) { return m_oClip.GetBottom() - oPixel.dY; });
    if (oPolygon.size() > 2)
        m_oCanvas.DrawPolygon(std::move(oPolygon), GUI::PEN_NONE, oColour);
}

void MapPainterC::DrawTerrain(const MapObjectC& oObject)
{
    const GUI::PenC oPen{GetPen(oObject).oColour, 0.8};
    for (const GMP::TriangleC& oTriangle :
         static_cast<const GMP::TerrainModelC&>(*oObject.poShape->GetGeometry()).GetTriangles()) {
        const auto& [oA, oB, oC] = oTriangle.aoCorners;
        const GMP::ExtentC oExtent{{std::min({oA.dX, oB.dX, oC.dX}), std::min({oA.dY, oB.dY, oC.dY})},
                                   {std::max({oA.dX, oB.dX, oC.dX}), std::max({oA.dY, oB.dY, oC.dY})}};
        // The overlap is tested first, so that triangles out of view do not claim cells of the
        // line cover.
        if (!Overlap(oExtent, m_oBox) || IsLostInCrowd(oExtent))
            continue;
        for (RunT& oRun : ToRuns({oA, oB, oC, oA})) {
            // All triangles share the number 1, as nobody needs to tell them apart. They have an
            // ink grid of their own because a label may cross terrain as a last resort, but not a
            // line.
            m_oTerrainInk.Mark(oRun, oPen.dWidth, 1);
            m_oCanvas.DrawPolyline(std::move(oRun), oPen);
        }
    }
}

bool MapPainterC::HasRoomForLabels() const
{
    return m_aoLabels.size() < MAX_LABELS;
}

void MapPainterC::AddLabel(const LabelPlacesC& oPlaces, const StringC& strText, bool bSelected, bool bForced)
{
    if (!strText.IsEmpty() && !oPlaces.aoPlaces.empty())
        m_aoLabels.push_back({oPlaces.aoPlaces, oPlaces.nLine, strText.Utf8(), bSelected, bForced});
}

// Tests whether a label may stand at this rectangle: wholly on the canvas, off all obstacles and
// off the ink of every line, its own included. Terrain ink counts unless bOverTerrain is set. A
// label with line number 0 belongs to no line and skips the check against neighbouring lines.
bool MapPainterC::IsFree(const GUI::RectC& oRect, const LabelC& oLabel, PixelC oAnchor, bool bOverTerrain) const
{
    const GUI::RectC oCanvas = m_oCanvas.GetRect();
    if (!oCanvas.Contains({oRect.dLeft, oRect.dTop}) || !oCanvas.Contains({oRect.GetRight(), oRect.GetBottom()}))
        return false;
    if (std::ranges::any_of(m_aoObstacles, [&](const GUI::RectC& oOther) { return oRect.Intersects(oOther); }))
        return false;
    // The box of a text errs on the wide side; a line that only grazes it strikes through nothing.
    const GUI::RectC oInner = Widen(oRect, -1.0);
    if (m_oLineInk.Touches(oInner) || (!bOverTerrain && m_oTerrainInk.Touches(oInner)))
        return false;
    if (oLabel.nLine == 0)
        return true;
    // A line's name must be nearer to it than to any other line, or it would seem to be the other's: no other line
    // comes as near to the name as its own place on the line, except beyond that place, on the far side of the line.
    const double dX = std::clamp(oAnchor.dX, oRect.dLeft, oRect.GetRight());
    const double dY = std::clamp(oAnchor.dY, oRect.dTop, oRect.GetBottom());
    // Reaches one pixel further than the anchor. For a box from x = 100 to 140 with its anchor at
    // x = 92, level with the box, the distance is 8, so the search runs from 91 to 149.
    GUI::RectC oAround = Widen(oRect, Distance(oAnchor, {dX, dY}) + 1.0);
    // Where lines run closer than a pen, none of them can be told apart.
    constexpr double PEN_REACH = 0.5;
    // Cuts the search off just before the anchor, at 92.5 in that example, so that lines beyond
    // the label's own do not count. An anchor within the width of the box cuts nothing here; the
    // same is then done for the height.
    if (oAnchor.dX <= oRect.dLeft)
        oAround = {oAnchor.dX + PEN_REACH, oAround.dTop, oAround.GetRight() - oAnchor.dX - PEN_REACH, oAround.dHeight};
    else if (oAnchor.dX >= oRect.GetRight())
        oAround.dWidth = oAnchor.dX - PEN_REACH - oAround.dLeft;
    if (oAnchor.dY <= oRect.dTop)
        oAround = {oAround.dLeft, oAnchor.dY + PEN_REACH, oAround.dWidth, oAround.GetBottom() - oAnchor.dY - PEN_REACH};
    else if (oAnchor.dY >= oRect.GetBottom())
        oAround.dHeight = oAnchor.dY - PEN_REACH - oAround.dTop;
    return !m_oLineInk.Touches(oAround, oLabel.nLine);
}

void MapPainterC::PlaceLabel(const LabelC& oLabel)
{
    // Diagonally first, then beside, above and below: close to a line, and clear of a point's symbol.
    constexpr struct {
        // In multiples of the gap: with 8 pixels the first side puts the lower left corner of the
        // text 8 to the right of the anchor and 4 above it.
        double dRight, dDown;
        GUI::AnchorT eAnchor;
    } SIDES[] = {{1, -0.5, GUI::AP_BottomLeft},   {1, 0.5, GUI::AP_TopLeft},   {-1, -0.5, GUI::AP_BottomRight},
                 {-1, 0.5, GUI::AP_TopRight},     {1, 0, GUI::AP_Left},        {-1, 0, GUI::AP_Right},
                 {0, -0.6, GUI::AP_BottomCentre}, {0, 0.6, GUI::AP_TopCentre}, {0, -1, GUI::AP_BottomCentre},
                 {0, 1, GUI::AP_TopCentre}};
    const double dGap = oLabel.bSelected ? 1.6 * LABEL_GAP : LABEL_GAP;
    // Every anchor and side is tried clear of the terrain before any is tried across it. If both
    // passes fail the label is left out, even a forced one.
    for (const bool bOverTerrain : {false, true}) {
        for (const PixelC& oAnchor : oLabel.aoPlaces) {
            for (const auto& oSide : SIDES) {
                const PixelC oPlace{oAnchor.dX + oSide.dRight * dGap, oAnchor.dY + oSide.dDown * dGap};
                const GUI::TextStyleC oStyle{LABEL_SIZE, oLabel.bSelected ? GUI::COLOUR_SELECTED : GUI::COLOUR_BLACK,
                                             oSide.eAnchor, oLabel.bSelected, true};
                const GUI::RectC oRect = GUI::MeasureText(oPlace, oLabel.strText, oStyle);
                if (!IsFree(oRect, oLabel, oAnchor, bOverTerrain))
                    continue;
                // Text across terrain lines gets a nearly opaque white ground to stay legible.
                if (bOverTerrain && m_oTerrainInk.Touches(oRect))
                    m_oCanvas.DrawRect(Widen(oRect, 1.0), GUI::PEN_NONE, GUI::COLOUR_WHITE.WithAlpha(225));
                m_oCanvas.DrawText(oPlace, oLabel.strText, oStyle);
                // The text becomes an obstacle itself, so the order in which labels are placed
                // decides which of them win.
                m_aoObstacles.push_back(Widen(oRect, LABEL_MARGIN));
                return;
            }
        }
    }
}

// Scale bar and north arrow go first, as they add obstacles that the labels must respect. In a
// plan the bar does not use the top left corner, which the arrow takes afterwards.
void MapPainterC::Finish(bool bPlan)
{
    DrawScaleBar(bPlan);
    if (bPlan)
        DrawNorthArrow();

    // Forced labels first, and of those the selected; a point on several layers is labelled once.
    std::ranges::stable_sort(m_aoLabels, std::greater(),
                             [](const LabelC& oLabel) { return std::pair(oLabel.bForced, oLabel.bSelected); });
    // Points into m_aoLabels, which must therefore not change during the loop. PlaceLabel adds
    // only to the obstacles.
    std::vector<const LabelC*> apoDone;
    for (const LabelC& oLabel : m_aoLabels) {
        // Relies on the sorting: after the first unforced label no forced one follows.
        if (m_bCrowded && !oLabel.bForced)
            break;
        if (std::ranges::any_of(apoDone, [&](const LabelC* poDone) {
                return poDone->aoPlaces.front() == oLabel.aoPlaces.front() && poDone->strText == oLabel.strText;
            }))
            continue;
        PlaceLabel(oLabel);
        // Noted whether or not a place was found, so a duplicate is not tried again.
        apoDone.push_back(&oLabel);
    }
}

void MapPainterC::DrawScaleBar(bool bPlan)
{
    constexpr double MAX_LENGTH = 130.0;
    // Pixels per displayed unit. At 2 pixels per metre and a unit of one metre, 130 pixels are 65
    // units, which round down to 50 and make a bar of 100 pixels.
    const double dPixelsPerUnit = std::fabs(m_oView.GetScaleX()) * UTL::GetMetresPerUnit();
    const double dUnits = RoundDownNicely(MAX_LENGTH / dPixelsPerUnit);
    // Just enough decimals for the rounded length: 50 needs none, 0.2 one and 0.05 two. The small
    // deduction keeps a rounding error in the logarithm of 0.1 from adding a second decimal.
    const int nDecimals = std::max(0, static_cast<int>(std::ceil(-std::log10(dUnits) - 1e-9)));
    StringC strText =
        UTL::FormatFixed(dUnits, nDecimals) + " " + UTL::GetAbbreviation(GUI::ConfigC::Get().eDistanceUnit);
    const double dExaggeration = m_oView.GetScaleY() / std::fabs(m_oView.GetScaleX());
    if (std::fabs(dExaggeration - 1.0) > 0.01)
        strText += "   " + UTL::Format(MapTexts::V_EXAGGERATION, dExaggeration);

    // The bar and its text keep clear of what the map shows, so that they hide no point or node of it.
    const GUI::TextStyleC oStyle{LABEL_SIZE, GUI::COLOUR_BLACK, GUI::AP_BottomLeft, false, true};
    const double dLength = dUnits * dPixelsPerUnit;
    const GUI::RectC oText = GUI::MeasureText({0.0, 0.0}, strText.Utf8(), oStyle);
    // Room for the longer of bar and text. The text starts 6 pixels in from the left and 4 above
    // the bar, hence the additions.
    const GUI::RectC oBox = ChooseCorner(std::max(dLength, oText.dWidth + 6), oText.dHeight + 4, bPlan);
    const double dLeft = oBox.dLeft;
    const double dBottom = oBox.GetBottom();
    const RunT oBar{{dLeft, dBottom - 6}, {dLeft, dBottom}, {dLeft + dLength, dBottom}, {dLeft + dLength, dBottom - 6}};
    // The wide white stroke below the black one leaves a light edge that sets the bar off from
    // dark ground.
    m_oCanvas.DrawPolyline(oBar, {GUI::COLOUR_WHITE, 5.0});
    m_oCanvas.DrawPolyline(oBar, {GUI::COLOUR_BLACK, 2.0});
    const PixelC oPlace{dLeft + 6, dBottom - 4};
    m_oCanvas.DrawText(oPlace, strText.Utf8(), oStyle);
    m_aoObstacles.push_back(GUI::MeasureText(oPlace, strText.Utf8(), oStyle));
    m_aoObstacles.push_back({dLeft, dBottom - 6, dLength, 6});
}

// Tries bottom left, bottom right and top right in turn, and top left only outside a plan, where
// no north arrow is drawn. If none is free the first is used all the same. Terrain ink is not
// considered.
GUI::RectC MapPainterC::ChooseCorner(double dWidth, double dHeight, bool bPlan) const
{
    const double dRight = m_oCanvas.GetWidth() - BORDER - dWidth;
    const double dLow = m_oCanvas.GetHeight() - BORDER - m_dFootRoom - dHeight;
    std::vector<GUI::RectC> aoCorners{
        {BORDER, dLow, dWidth, dHeight}, {dRight, dLow, dWidth, dHeight}, {dRight, BORDER, dWidth, dHeight}};
    if (!bPlan)
        aoCorners.push_back({BORDER, BORDER, dWidth, dHeight});
    const auto IsFree = [this](const GUI::RectC& oCorner) {
        const GUI::RectC oAround = Widen(oCorner, LABEL_MARGIN);
        return !m_oLineInk.Touches(oAround) && std::ranges::none_of(m_aoObstacles, [&](const GUI::RectC& oOther) {
            return oAround.Intersects(oOther);
        });
    };
    const auto itFree = std::ranges::find_if(aoCorners, IsFree);
    return itFree == aoCorners.end() ? aoCorners.front() : *itFree;
}

void MapPainterC::DrawNorthArrow()
{
    const double dX = BORDER + 9;
    const PixelC oTip{dX, BORDER + 14};
    const PixelC oNotch{dX, oTip.dY + 19};
    // Two halves joined along the line from tip to notch, one white and one black.
    m_oCanvas.DrawPolygon({oTip, {dX + 8, oTip.dY + 26}, oNotch}, {}, GUI::COLOUR_WHITE);
    m_oCanvas.DrawPolygon({oTip, {dX - 8, oTip.dY + 26}, oNotch}, {}, GUI::COLOUR_BLACK);
    m_oCanvas.DrawText(oTip, MapTexts::V_NORTH.GetWording(),
                       {LABEL_SIZE, GUI::COLOUR_BLACK, GUI::AP_BottomCentre, true, true});
    // Covers the whole corner from the canvas edge, 31 by 54 pixels, so no label slips in beside
    // the arrow or its letter.
    m_aoObstacles.push_back({0.0, 0.0, dX + 10, oTip.dY + 28});
}

double GetPixelDistance(const MapViewC& oView, const MapObjectC& oObject, const GMP::CoordC& oPlace,
                        const GMP::ExtentC& oBox)
{
    const PixelC oPixel = oView.ToPixel(oPlace);
    if (oObject.IsPoint())
        return Distance(oPixel, oView.ToPixel(oObject.GetMiddle()));
    // Remains infinite if flattening within oBox gives no chord, so the object then loses any
    // comparison by distance. Areas are measured to their outline, even from a place inside.
    double dNearest = std::numeric_limits<double>::infinity();
    for (const GMP::CurveC::StrokeT& oStroke : oObject.poShape->Flatten(oBox, GetTolerance(oView))) {
        for (std::size_t nVertex = 1; nVertex < oStroke.size(); ++nVertex)
            dNearest = std::min(dNearest, DistanceToChord(oPixel, oView.ToPixel(oStroke[nVertex - 1]),
                                                          oView.ToPixel(oStroke[nVertex])));
    }
    return dNearest;
}

} // namespace QAF
