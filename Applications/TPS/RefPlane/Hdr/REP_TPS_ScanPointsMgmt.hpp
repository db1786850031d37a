#pragma once

#include "REP_Math.hpp"
#include "SDI_TpsData.hpp"

#include <vector>

namespace REP::TPS {

/// A direction of the scan grid, with its place in the grid.
struct ScanPointC {
    double dHz = 0.0;
    double dV = 0.0;
    unsigned nColumn = 0;
    unsigned nRow = 0;
    bool bInArea = false;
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
class ScanPlanePointsManagerC {
public:
    /// Beyond this many points a count stops.
    static constexpr unsigned POINT_LIMIT = 20001;

    /// A surface scan's grid lies in Hz and V rather than on a plane: its spacings are angles, its columns run in
    /// increasing Hz, also across Hz = 0, and its rows down in V, which is kept between 15 and 180 gon.
    void SetSurface(bool bSurface) { m_bSurface = bSurface; }
    bool IsSurface() const { return m_bSurface; }
    /// An area of three or more corners in their order; otherwise the rectangle of two.
    void SetPolygon(bool bPolygon) { m_bPolygon = bPolygon; }
    bool IsPolygon() const { return m_bPolygon; }

    /// Corners are taken as the instrument sees them: by Hz and V from its station.
    bool AddCorner(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dHz, double dV);
    /// Keeps the first corners only.
    void KeepCorners(std::size_t nCount);
    std::size_t GetCornerCount() const { return m_aoCorners.size(); }
    const std::vector<GMP::Point3DC>& GetCorners() const { return m_aoCorners; }

    /// Lays the grid out over the corners' extent. False without two corners (three for a polygon) or with a spacing
    /// that is not above 0.
    bool Init(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dStepX, double dStepZ);
    /// In square metres; undefined for a surface scan.
    double GetArea() const;
    double GetExtentX() const;
    double GetExtentZ() const;
    /// The points in the area, at most `POINT_LIMIT`.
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
    bool LayOut(double dExtentX, double dExtentZ);
    bool GetPlanePoint(unsigned nColumn, unsigned nRow, GMP::Point3DC& oPoint) const;
    bool IsInArea(unsigned nColumn, unsigned nRow) const;
    /// Even-odd, in the plane coordinates or the angles of the grid; a point on the border is inside.
    bool IsInPolygon(double dX, double dZ) const;
    /// One serpentine step over the whole grid.
    void Step();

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
};

} // namespace REP::TPS
