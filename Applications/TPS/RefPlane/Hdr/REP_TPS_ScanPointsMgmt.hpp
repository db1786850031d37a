#pragma once

#include "REP_Math.hpp"
#include "SDI_TpsData.hpp"

#include <vector>

namespace REP::TPS {

/// A direction of the scan grid, with its place in the grid.
struct ScanPointC {
    /// The column and row of a point on the area's border, which lies between the grid's points.
    static constexpr unsigned BORDER = 0xFFFFFFFFu;

    double dHz = 0.0;
    double dV = 0.0;
    unsigned nColumn = 0;
    unsigned nRow = 0;
    bool bInArea = false;

    bool IsBorderPoint() const { return nColumn == BORDER || nRow == BORDER; }
};

/// The direction in which the instrument sees a point given in plane coordinates. False where it cannot.
bool PlaneCoordsToHzV(const GMP::Point3DC& oPlanePoint, const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup,
                      ScanPointC& oResult);
/// Where a line of sight meets the plane, in plane coordinates. False where it does not.
bool HzVToPlaneCoords(double dHz, double dV, const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup,
                      GMP::Point3DC& oPlanePoint);

/// The grid of a plane scan: a rectangle on the plane between two corners, in columns along X and rows along Z of the
/// plane coordinates, spaced in metres. The grid has a column and a row beyond the far corner, which lie outside the
/// area. It is walked in serpentine order, from the corner that the instrument sees at the left and on top; only points
/// in the area are visited.
///
/// With the border switched on, the walk also visits where the grid crosses the area's border and the area's corners,
/// each after the grid point before it; the points of one such step are aimed at in increasing Hz, bar the last.
class ScanPlanePointsManagerC {
public:
    /// Beyond this many points a count stops.
    static constexpr unsigned POINT_LIMIT = 20001;
    /// A count that has looked at this many of the grid's points without reaching the end takes the area for one of
    /// too many points: a thin area across a grid of thousands of columns and rows would take minutes to count.
    static constexpr unsigned long long CELL_LIMIT = 1000000;

    /// A surface scan's grid lies in Hz and V rather than on a plane: its spacings are angles, its columns run in
    /// increasing Hz, also across Hz = 0, and its rows down in V, which is kept between 15 and 180 gon.
    void SetSurface(bool bSurface) { m_bSurface = bSurface; }
    bool IsSurface() const { return m_bSurface; }
    /// An area of three or more corners in their order; otherwise the rectangle of two.
    void SetPolygon(bool bPolygon) { m_bPolygon = bPolygon; }
    bool IsPolygon() const { return m_bPolygon; }
    /// Takes effect at the next `Init`.
    void SetBorder(bool bBorder) { m_bBorder = bBorder; }
    bool IsBorder() const { return m_bBorder; }
    /// A surface polygon whose corners go once round the instrument: the area runs all round, from its border down
    /// to the lowest zenith angle that the instrument scans. Known after `Init`.
    bool IsAllRound() const;

    /// Corners are taken as the instrument sees them: by Hz and V from its station; a plane's to 0.1 mm in its
    /// coordinates. A surface's depend on the kind of area, which is set first: a polygon's are walked in order, each
    /// on the turn nearest the corner before; a rectangle runs clockwise from its first corner to its second.
    bool AddCorner(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dHz, double dV);
    /// Keeps the first corners only.
    void KeepCorners(std::size_t nCount);
    std::size_t GetCornerCount() const { return m_aoCorners.size(); }
    const std::vector<GMP::Point3DC>& GetCorners() const { return m_aoCorners; }

    /// Lays the grid out over the corners' extent. False without two corners (three for a polygon) or with a spacing
    /// that is not above 0.
    bool Init(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dStepX, double dStepZ);
    /// Whether a spacing is no larger than the extent, with the layout's rounding: corners aimed at by angles a hair
    /// closer than whole spacings still give a spacing equal to their extent.
    static bool FitsExtent(double dStep, double dExtent);
    /// In square metres; undefined for a surface scan.
    double GetArea() const;
    double GetExtentX() const;
    double GetExtentZ() const;
    /// The two corners of a plane scan's rectangle, X and Z the least and the greatest of its corners', Y 0, in plane
    /// coordinates; false before `Init` has laid out a grid, and for a surface scan, whose grid lies in angles.
    bool GetLimitCorners(GMP::Point3DC& oLimit1, GMP::Point3DC& oLimit2) const;
    /// The points that the walk visits, at most `POINT_LIMIT`, which also stands for a grid too large to count.
    unsigned GetPointCount() const;

    /// To the first point in the area; false if there is none.
    bool Start();
    /// To the next point in the area; false at the end.
    bool Next();
    bool IsEnd() const { return m_bEnd; }
    /// The current point; false at the end.
    bool GetCurrentPoint(ScanPointC& oPoint) const;
    bool GetCurrentPlanePoint(GMP::Point3DC& oPoint) const;

private:
    /// A point of the walk, with where it lies in the plane coordinates or, for a surface, the angles of the grid
    /// (x Hz unwrapped from the first corner, z V).
    struct SequencePointC {
        ScanPointC oDirection;
        GMP::Point3DC oGrid;
    };
    /// An edge of the area's border, in the same coordinates.
    struct EdgeC {
        double dX1, dZ1, dX2, dZ2;
    };

    bool LayOut(double dExtentX, double dExtentZ);
    bool InitAllRound();
    bool GetPlanePoint(unsigned nColumn, unsigned nRow, GMP::Point3DC& oPoint) const;
    bool IsInArea(unsigned nColumn, unsigned nRow) const;
    /// Even-odd, in the plane coordinates; a point on the border is inside.
    bool IsInPolygon(double dX, double dZ) const;
    /// Even-odd along the meridian, for a surface polygon, whose edges are great circles: the way the instrument sees
    /// a straight edge between two corners on a face. A direction on the border is inside.
    bool IsBelowBorder(double dHz, double dV) const;
    std::vector<EdgeC> GetEdges() const;
    /// The grid points in a polygon, row by row: those near an edge are tried one by one, and one point stands for
    /// each stretch between them, where no edge comes within the tolerance and none crosses the row.
    unsigned CountInPolygon() const;
    unsigned CountRowInPolygon(unsigned nRow) const;
    /// The stretches of X over which an edge comes within the margin of the row at Z.
    std::vector<std::pair<double, double>> GetNearX(const EdgeC& oEdge, double dZ, double dMargin) const;
    bool ToDirection(const GMP::Point3DC& oGrid, ScanPointC& oPoint) const;
    bool GetGridPoint(unsigned nColumn, unsigned nRow, SequencePointC& oPoint) const;
    /// Where the way from one grid point to the next crosses an edge of the border.
    std::vector<GMP::Point3DC> CrossEdge(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo,
                                         const EdgeC& oEdge) const;
    /// Where the way from one grid point to the next crosses the border.
    void AddBorderPoints(const SequencePointC& oFrom, const SequencePointC& oTo);
    /// The corners that lie in the band of rows from this one to the next, which the walk has not passed yet.
    void CollectCorners(unsigned nRow);
    /// Along the walk's columns and rows, from the first grid point.
    double GetColumnPosition(const GMP::Point3DC& oGrid) const;
    double GetRowPosition(const GMP::Point3DC& oGrid) const;
    /// One serpentine step over the whole grid.
    void Step();
    /// The next step's points into the batch; empty at the end of the grid.
    void FillBatch();

    std::vector<GMP::Point3DC> m_aoCorners;
    REP_PlaneC m_oPlane;
    SDI::SetupDataC m_oSetup;
    GMP::Point3DC m_oLimit1;
    GMP::Point3DC m_oLimit2;
    double m_dStepX = 0.0;
    double m_dStepZ = 0.0;
    unsigned m_nMaxColumn = 0;
    unsigned m_nMaxRow = 0;
    unsigned m_nColumn = 0;
    unsigned m_nRow = 0;
    bool m_bReverseX = false;
    bool m_bReverseZ = false;
    bool m_bEnd = true;
    bool m_bSurface = false;
    bool m_bPolygon = false;
    bool m_bBorder = false;
    bool m_bAllRound = false;
    bool m_bLaidOut = false;
    bool m_bGridEnd = true;
    /// The corners' Hz made continuous round the circle, for an area all round.
    std::vector<double> m_adRoundHz;
    std::vector<SequencePointC> m_aoBatch;
    std::size_t m_nBatchIndex = 0;
    std::vector<SequencePointC> m_aoBandCorners;
    unsigned m_nCornerRow = ScanPointC::BORDER;
    /// The grid points that the walk may still look at; only a count limits them.
    unsigned long long m_nCellsLeft = ~0ull;
    bool m_bCutShort = false;
};

} // namespace REP::TPS
