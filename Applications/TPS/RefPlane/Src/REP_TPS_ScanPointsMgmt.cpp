#include "REP_TPS_ScanPointsMgmt.hpp"

#include "REP_Util.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace REP::TPS {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double BORDER_TOLERANCE = 1e-4;
constexpr double MIN_V = 15.0 * std::numbers::pi / 200.0;
constexpr double MAX_V = 180.0 * std::numbers::pi / 200.0;

double Wrap(double dAngle)
{
    dAngle = std::fmod(dAngle, TWO_PI);
    return dAngle < 0.0 ? dAngle + TWO_PI : dAngle;
}

} // namespace

bool PlaneCoordsToHzV(const GMP::Point3DC& oPlanePoint, const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup,
                      ScanPointC& oResult)
{
    GMP::Point3DC oJob = oPlanePoint;
    if (!oPlane.TransformToJob(oJob) || !oSetup.oStation.HasPlan() || !oSetup.oStation.HasHeight())
        return false;
    const double dEast = oJob.GetX() - oSetup.oStation.dEast;
    const double dNorth = oJob.GetY() - oSetup.oStation.dNorth;
    const double dUp = oJob.GetZ() - oSetup.oStation.dHeight - oSetup.dInstrumentHeight;
    const double dHorizontal = std::hypot(dEast, dNorth);
    if (dHorizontal == 0.0 && dUp == 0.0)
        return false;
    oResult.dHz = oSetup.ToHz(Wrap(std::atan2(dEast, dNorth)));
    oResult.dV = std::atan2(dHorizontal, dUp);
    return std::isfinite(oResult.dHz) && std::isfinite(oResult.dV);
}

bool HzVToPlaneCoords(double dHz, double dV, const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup,
                      GMP::Point3DC& oPlanePoint)
{
    SDI::PositionC oOnPlane;
    if (!oPlane.IntersectLineOfSight(oSetup.ToBearing(dHz), dV, oSetup.oStation, oSetup.dInstrumentHeight, oOnPlane))
        return false;
    oPlanePoint = GMP::Point3DC(oOnPlane.dEast, oOnPlane.dNorth, oOnPlane.dHeight);
    return oPlane.TransformToPlane(oPlanePoint);
}

bool ScanPlanePointsManagerC::AddCorner(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dHz, double dV)
{
    if (m_bSurface) {
        if (!std::isfinite(dHz) || !std::isfinite(dV))
            return false;
        // Each corner after the first is taken on the turn nearest to it, so that an area may span Hz = 0.
        if (!m_aoCorners.empty()) {
            const double dFirst = m_aoCorners.front().GetX();
            dHz = dFirst + std::remainder(dHz - dFirst, TWO_PI);
        }
        m_aoCorners.emplace_back(dHz, 0.0, dV);
        return true;
    }
    GMP::Point3DC oCorner;
    if (!HzVToPlaneCoords(dHz, dV, oPlane, oSetup, oCorner))
        return false;
    m_aoCorners.push_back(oCorner);
    return true;
}

void ScanPlanePointsManagerC::KeepCorners(std::size_t nCount)
{
    if (m_aoCorners.size() > nCount)
        m_aoCorners.resize(nCount);
}

bool ScanPlanePointsManagerC::Init(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dStepX,
                                   double dStepZ)
{
    m_bEnd = true;
    m_nMaxColumn = m_nMaxRow = 0;
    if (m_aoCorners.size() < (m_bPolygon ? 3u : 2u) || !(dStepX > 0.0) || !(dStepZ > 0.0))
        return false;
    m_oPlane = oPlane;
    m_oSetup = oSetup;
    m_dStepX = dStepX;
    m_dStepZ = dStepZ;
    const GMP::Point3DC& oP = m_aoCorners[0];
    const GMP::Point3DC& oQ = m_aoCorners[1];
    m_oLimit1 = GMP::Point3DC(std::min(oP.GetX(), oQ.GetX()), 0.0, std::min(oP.GetZ(), oQ.GetZ()));
    m_oLimit2 = GMP::Point3DC(std::max(oP.GetX(), oQ.GetX()), 0.0, std::max(oP.GetZ(), oQ.GetZ()));
    if (m_bPolygon)
        for (const GMP::Point3DC& oCorner : m_aoCorners) {
            m_oLimit1 = GMP::Point3DC(std::min(m_oLimit1.GetX(), oCorner.GetX()), 0.0,
                                      std::min(m_oLimit1.GetZ(), oCorner.GetZ()));
            m_oLimit2 = GMP::Point3DC(std::max(m_oLimit2.GetX(), oCorner.GetX()), 0.0,
                                      std::max(m_oLimit2.GetZ(), oCorner.GetZ()));
        }
    if (m_bSurface) {
        // The instrument scans only between these zenith angles; an area wholly outside them has no points.
        m_oLimit1.SetZ(std::max(m_oLimit1.GetZ(), MIN_V));
        m_oLimit2.SetZ(std::min(m_oLimit2.GetZ(), MAX_V));
        m_bReverseX = m_bReverseZ = false;
        if (m_oLimit1.GetZ() > m_oLimit2.GetZ())
            return false;
        return LayOut(m_oLimit2.GetX() - m_oLimit1.GetX(), m_oLimit2.GetZ() - m_oLimit1.GetZ());
    }

    // Rows run from the corner seen higher up, columns in increasing Hz, also across Hz = 0.
    ScanPointC oDir1, oDir2;
    VERIFY(PlaneCoordsToHzV(m_oLimit1, m_oPlane, m_oSetup, oDir1));
    VERIFY(PlaneCoordsToHzV(m_oLimit2, m_oPlane, m_oSetup, oDir2));
    m_bReverseZ = oDir1.dV > oDir2.dV;
    m_bReverseX = std::fabs(oDir2.dHz - oDir1.dHz) < std::numbers::pi ? oDir1.dHz > oDir2.dHz : oDir1.dHz < oDir2.dHz;
    return LayOut(GetExtentX(), GetExtentZ());
}

bool ScanPlanePointsManagerC::LayOut(double dExtentX, double dExtentZ)
{
    // Corners aimed at by angles carry rounding: a range a hair short of whole spacings still ends on its far corner.
    const auto Spacings = [](double dExtent, double dStep) { return std::trunc(std::fabs(dExtent / dStep) + 1e-9); };
    const double dColumns = Spacings(dExtentX, m_dStepX);
    const double dRows = Spacings(dExtentZ, m_dStepZ);
    // A grid too large to walk has no points; the area check keeps it from being scanned.
    if (!(dColumns < POINT_LIMIT) || !(dRows < POINT_LIMIT))
        return false;
    m_nMaxColumn = static_cast<unsigned>(dColumns) + 1;
    m_nMaxRow = static_cast<unsigned>(dRows) + 1;
    return true;
}

double ScanPlanePointsManagerC::GetExtentX() const
{
    if (m_aoCorners.size() < 2)
        return 0.0;
    const auto [poMin, poMax] = std::minmax_element(
        m_aoCorners.begin(), m_aoCorners.end(), [](const auto& oA, const auto& oB) { return oA.GetX() < oB.GetX(); });
    return poMax->GetX() - poMin->GetX();
}

double ScanPlanePointsManagerC::GetExtentZ() const
{
    if (m_aoCorners.size() < 2)
        return 0.0;
    const auto [poMin, poMax] = std::minmax_element(
        m_aoCorners.begin(), m_aoCorners.end(), [](const auto& oA, const auto& oB) { return oA.GetZ() < oB.GetZ(); });
    return poMax->GetZ() - poMin->GetZ();
}

double ScanPlanePointsManagerC::GetArea() const
{
    if (m_bSurface)
        return UNDEFINED;
    if (!m_bPolygon)
        return GetExtentX() * GetExtentZ();
    // The shoelace formula, in plane coordinates.
    double dTwice = 0.0;
    for (std::size_t i = 0; i < m_aoCorners.size(); ++i) {
        const GMP::Point3DC& oA = m_aoCorners[i];
        const GMP::Point3DC& oB = m_aoCorners[(i + 1) % m_aoCorners.size()];
        dTwice += oA.GetX() * oB.GetZ() - oB.GetX() * oA.GetZ();
    }
    return std::fabs(dTwice) / 2.0;
}

bool ScanPlanePointsManagerC::IsInPolygon(double dX, double dZ) const
{
    bool bInside = false;
    const std::size_t nCount = m_aoCorners.size();
    for (std::size_t i = 0, j = nCount - 1; i < nCount; j = i++) {
        const double dXi = m_aoCorners[i].GetX(), dZi = m_aoCorners[i].GetZ();
        const double dXj = m_aoCorners[j].GetX(), dZj = m_aoCorners[j].GetZ();
        // On the border, to the 0.1 mm (or about 0.1 mgon) to which corners are aimed at.
        const double dEdgeX = dXj - dXi, dEdgeZ = dZj - dZi;
        const double dLength2 = dEdgeX * dEdgeX + dEdgeZ * dEdgeZ;
        const double dT =
            dLength2 > 0.0 ? std::clamp(((dX - dXi) * dEdgeX + (dZ - dZi) * dEdgeZ) / dLength2, 0.0, 1.0) : 0.0;
        if (std::hypot(dX - dXi - dT * dEdgeX, dZ - dZi - dT * dEdgeZ) <= BORDER_TOLERANCE)
            return true;
        if ((dZi > dZ) != (dZj > dZ) && dX < (dXj - dXi) * (dZ - dZi) / (dZj - dZi) + dXi)
            bInside = !bInside;
    }
    return bInside;
}

bool ScanPlanePointsManagerC::IsInArea(unsigned nColumn, unsigned nRow) const
{
    if (nColumn >= m_nMaxColumn || nRow >= m_nMaxRow)
        return false;
    GMP::Point3DC oPoint;
    return !m_bPolygon || (GetPlanePoint(nColumn, nRow, oPoint) && IsInPolygon(oPoint.GetX(), oPoint.GetZ()));
}

unsigned ScanPlanePointsManagerC::GetPointCount() const
{
    if (m_bPolygon) {
        // Row by row, so that points outside the polygon cost little; the count stops at the limit.
        unsigned nCount = 0;
        for (unsigned nRow = 0; nRow < m_nMaxRow && nCount < POINT_LIMIT; ++nRow)
            for (unsigned nColumn = 0; nColumn < m_nMaxColumn && nCount < POINT_LIMIT; ++nColumn)
                nCount += IsInArea(nColumn, nRow) ? 1 : 0;
        return nCount;
    }
    const unsigned long long nCount = static_cast<unsigned long long>(m_nMaxColumn) * m_nMaxRow;
    return static_cast<unsigned>(std::min<unsigned long long>(nCount, POINT_LIMIT));
}

bool ScanPlanePointsManagerC::GetPlanePoint(unsigned nColumn, unsigned nRow, GMP::Point3DC& oPoint) const
{
    if (nColumn > m_nMaxColumn || nRow > m_nMaxRow)
        return false;
    const double dX = m_bReverseX ? m_oLimit2.GetX() - nColumn * m_dStepX : m_oLimit1.GetX() + nColumn * m_dStepX;
    const double dZ = m_bReverseZ ? m_oLimit2.GetZ() - nRow * m_dStepZ : m_oLimit1.GetZ() + nRow * m_dStepZ;
    oPoint = GMP::Point3DC(dX, 0.0, dZ);
    return true;
}

void ScanPlanePointsManagerC::Step()
{
    if (m_nRow % 2 == 0 && m_nColumn < m_nMaxColumn)
        ++m_nColumn;
    else if (m_nRow % 2 == 1 && m_nColumn > 0)
        --m_nColumn;
    else if (m_nRow < m_nMaxRow)
        ++m_nRow;
    else
        m_bEnd = true;
}

bool ScanPlanePointsManagerC::Start()
{
    m_nColumn = m_nRow = 0;
    // An area without points finishes at once, and no direction is ever aimed at.
    m_bEnd = m_nMaxColumn == 0 || m_nMaxRow == 0;
    while (!m_bEnd && !IsInArea(m_nColumn, m_nRow))
        Step();
    return !m_bEnd;
}

bool ScanPlanePointsManagerC::Next()
{
    if (m_bEnd)
        return false;
    do
        Step();
    while (!m_bEnd && !IsInArea(m_nColumn, m_nRow));
    return !m_bEnd;
}

bool ScanPlanePointsManagerC::GetCurrentPlanePoint(GMP::Point3DC& oPoint) const
{
    return !m_bEnd && GetPlanePoint(m_nColumn, m_nRow, oPoint);
}

bool ScanPlanePointsManagerC::GetCurrentPoint(ScanPointC& oPoint) const
{
    GMP::Point3DC oPlanePoint;
    if (!GetCurrentPlanePoint(oPlanePoint))
        return false;
    oPoint.nColumn = m_nColumn;
    oPoint.nRow = m_nRow;
    oPoint.bInArea = IsInArea(m_nColumn, m_nRow);
    if (m_bSurface) {
        oPoint.dHz = Wrap(oPlanePoint.GetX());
        oPoint.dV = oPlanePoint.GetZ();
        return true;
    }
    return PlaneCoordsToHzV(oPlanePoint, m_oPlane, m_oSetup, oPoint);
}

} // namespace REP::TPS
