#pragma once

#include "Map/QAF_MapLayer.hpp"
#include "Map/QAF_MapSettings.hpp"
#include "Map/QAF_MapView.hpp"
#include "ODM_Point.hpp"

namespace QAF {

/// Draws one frame of a map. However much the layers hold, what reaches the canvas is bounded by its size: curves are
/// clipped, and of things too small to tell apart only the first is drawn.
class MapPainterC {
public:
    MapPainterC(GUI::CanvasC& oCanvas, const MapViewC& oView, const MapSettingsC& oSettings);

    const MapSettingsC& GetSettings() const { return m_oSettings; }
    /// The view, with room for symbols that reach into it.
    const GMP::ExtentC& GetBox() const { return m_oBox; }
    int GetPointCount() const { return m_nPoints; }
    int GetLineCount() const { return m_nLines; }
    const std::vector<StringC>& GetSelectedNames() const { return m_astrSelected; }

    /// The cells of the canvas in which only the first point is drawn once many are.
    ODM::PlanGridC GetSymbolGrid() const;
    /// The layer gives a spread of its points: one of each cell, where the view holds so many. They are drawn as dots.
    void SetCrowded(std::size_t nInView);
    /// The height at the canvas's foot that a line of text lies over, which the scale bar keeps clear of.
    void SetFootRoom(double dPixels) { m_dFootRoom = dPixels; }

    /// Where an object's label may go: beside a point, or beside one of a few places along a line, on whichever side
    /// is free.
    struct LabelPlacesC {
        std::vector<GUI::PixelC> aoPlaces;
        int nLine = 0; ///< which line was drawn there; 0 for a point
    };

    void BeginLayer();
    /// Gives the places for the object's label; nothing if it does not show.
    std::optional<LabelPlacesC> Draw(const MapObjectC& oObject);
    void EndLayer();

    /// False once the map is too crowded for labels.
    bool HasRoomForLabels() const;
    /// Labels are placed at the end, the forced ones first, where they cover no other label, no symbol and no line.
    /// Over the edges of a terrain model a label gets a plate of its own, so that none strikes through it. A label that
    /// finds no such place is left out.
    void AddLabel(const LabelPlacesC& oPlaces, const StringC& strText, bool bSelected, bool bForced);
    /// Adds labels, scale bar and, on a plan, the north arrow.
    void Finish(bool bPlan);

private:
    double m_dFootRoom = 0.0;
    /// Which cells of the canvas have been drawn on.
    class CoverC {
    public:
        CoverC(const GUI::RectC& oCanvas, double dCellSize);
        void Reset() { m_abTaken.assign(m_abTaken.size(), false); }
        /// False if the cell was taken already.
        bool Take(GUI::PixelC oPixel);

    private:
        double m_dCellSize;
        int m_nColumns;
        int m_nRows;
        std::vector<bool> m_abTaken;
    };

    /// The cells of the canvas that lines have been drawn through, and by which line.
    class InkC {
    public:
        explicit InkC(const GUI::RectC& oCanvas);
        /// The line is a number above 0.
        void Mark(const std::vector<GUI::PixelC>& aoRun, double dWidth, int nLine);
        /// Whether a line other than the one given passes through the rectangle.
        bool Touches(const GUI::RectC& oRect, int nExcept = 0) const;

    private:
        static constexpr int SEVERAL = -1;

        void MarkBox(GUI::PixelC oPixel, double dReach, int nLine);

        int m_nColumns;
        int m_nRows;
        std::vector<int> m_anLines;
    };

    struct SymbolC {
        GUI::PixelC oPlace;
        GUI::BitmapDrawingInfoC oSymbol;
        bool bSelected;
    };

    struct LabelC {
        std::vector<GUI::PixelC> aoPlaces;
        int nLine;
        std::string strText;
        bool bSelected;
        bool bForced;
    };

    std::optional<LabelPlacesC> DrawPoint(const MapObjectC& oObject);
    std::optional<LabelPlacesC> DrawCurve(const MapObjectC& oObject);
    void DrawTerrain(const MapObjectC& oObject);
    void DrawSymbol(const SymbolC& oSymbol);
    void FillArea(const MapShapeC& oShape, GUI::ColourC oColour);
    void DrawCaps(const GMP::CurveC& oCurve, const GUI::CurveDrawingInfoC& oStyle, const GUI::PenC& oPen);
    bool IsLostInCrowd(const GMP::ExtentC& oExtent);
    std::vector<std::vector<GUI::PixelC>> ToRuns(const GMP::CurveC::StrokeT& oStroke) const;
    void PlaceLabel(const LabelC& oLabel);
    bool IsFree(const GUI::RectC& oRect, const LabelC& oLabel, GUI::PixelC oAnchor, bool bOverTerrain) const;
    void DrawScaleBar(bool bPlan);
    /// The first corner where a box of that size covers no symbol and no line, bottom left first; the north arrow's
    /// corner only in a section. Bottom left where none is free.
    GUI::RectC ChooseCorner(double dWidth, double dHeight, bool bPlan) const;
    void DrawNorthArrow();

    GUI::CanvasC& m_oCanvas;
    MapViewC m_oView;
    MapSettingsC m_oSettings;
    GUI::RectC m_oClip;
    GMP::ExtentC m_oBox;
    double m_dTolerance;
    CoverC m_oSymbolCover;
    CoverC m_oLineCover;
    InkC m_oLineInk;
    InkC m_oTerrainInk;
    std::vector<SymbolC> m_aoSymbols;
    std::vector<LabelC> m_aoLabels;
    std::vector<GUI::RectC> m_aoObstacles;
    std::vector<StringC> m_astrSelected;
    bool m_bCrowded = false;
    std::optional<std::size_t> m_oLayerCrowd;
    int m_nPoints = 0;
    int m_nPointsBefore = 0;
    int m_nLines = 0;
    int m_nLinesDrawn = 0;
};

/// In pixels; infinite if the object is nowhere near the box.
double GetPixelDistance(const MapViewC& oView, const MapObjectC& oObject, const GMP::CoordC& oPlace,
                        const GMP::ExtentC& oBox);

} // namespace QAF
