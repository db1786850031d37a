#include "REP_TPS_ScanPointsMgmt.hpp"

#include "REP_Util.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace REP::TPS {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double BORDER_TOLERANCE = 1e-4;
constexpr double MIN_V = 15.0 * std::numbers::pi / 200.0;
constexpr double MAX_V = 180.0 * std::numbers::pi / 200.0;

/// Two directions closer than this are one point of the scan.
constexpr double SAME_DIRECTION = 1e-5;
/// Added to the first corner's Hz where an area runs all round.
constexpr double ROUND_START = 1e-6;
/// A column count that fills the circle to this much repeats its first column.
constexpr double FULL_CIRCLE_TOLERANCE = 1e-3;

/// Whole spacings in an extent. Corners aimed at by angles carry rounding: a range a hair short of whole spacings
/// still ends on its far corner.
double CountSpacings(double dExtent, double dStep)
{
    return std::trunc(std::fabs(dExtent / dStep) + 1e-9);
}

double Wrap(double dAngle)
{
    dAngle = std::fmod(dAngle, TWO_PI);
    return dAngle < 0.0 ? dAngle + TWO_PI : dAngle;
}

double RoundToBorder(double dValue)
{
    return std::round(dValue / BORDER_TOLERANCE) * BORDER_TOLERANCE;
}

bool ArePointsDifferent(const ScanPointC& oA, const ScanPointC& oB)
{
    return std::fabs(oA.dHz - oB.dHz) > SAME_DIRECTION || std::fabs(oA.dV - oB.dV) > SAME_DIRECTION;
}

bool IsScanPointLess(const ScanPointC& oA, const ScanPointC& oB)
{
    if (std::fabs(oA.dHz - oB.dHz) <= 1e-12)
        return oA.dV < oB.dV;
    return oA.dHz < oB.dHz;
}

/// Where two segments meet, ends included; nothing for parallel ones.
std::optional<GMP::Point3DC> Intersect(double dAx, double dAz, double dBx, double dBz, double dCx, double dCz,
                                       double dDx, double dDz)
{
    const double dRx = dBx - dAx, dRz = dBz - dAz;
    const double dSx = dDx - dCx, dSz = dDz - dCz;
    const double dDenominator = dRx * dSz - dRz * dSx;
    if (std::fabs(dDenominator) < 1e-15)
        return std::nullopt;
    const double dT = ((dCx - dAx) * dSz - (dCz - dAz) * dSx) / dDenominator;
    const double dU = ((dCx - dAx) * dRz - (dCz - dAz) * dRx) / dDenominator;
    constexpr double EPS = 1e-12;
    if (dT < -EPS || dT > 1.0 + EPS || dU < -EPS || dU > 1.0 + EPS)
        return std::nullopt;
    return GMP::Point3DC(dAx + dT * dRx, 0.0, dAz + dT * dRz);
}

/// The angle on the turn that begins at the given one: in [dFrom, dFrom + 2π).
double OnTurnFrom(double dAngle, double dFrom)
{
    return dAngle + TWO_PI * std::ceil((dFrom - dAngle) / TWO_PI);
}

/// The border of a surface polygon from corner to corner: the great circle through both, which is how the instrument
/// sees a straight edge between them on a face, as the plane through the instrument and the two corners. Held as the
/// normal of that plane, east, north and up.
class GreatCircleC {
public:
    GreatCircleC(double dHz1, double dV1, double dHz2, double dV2)
    {
        const double dE1 = std::sin(dV1) * std::sin(dHz1), dN1 = std::sin(dV1) * std::cos(dHz1), dU1 = std::cos(dV1);
        const double dE2 = std::sin(dV2) * std::sin(dHz2), dN2 = std::sin(dV2) * std::cos(dHz2), dU2 = std::cos(dV2);
        m_dE = dN1 * dU2 - dU1 * dN2;
        m_dN = dU1 * dE2 - dE1 * dU2;
        m_dU = dE1 * dN2 - dN1 * dE2;
    }

    /// Where it crosses the half of the meridian of this Hz that the instrument sees: a circle that is not upright
    /// crosses each once.
    double GetV(double dHz) const
    {
        const double dAcross = m_dE * std::sin(dHz) + m_dN * std::cos(dHz);
        return std::atan2(std::fabs(m_dU), m_dU < 0.0 ? dAcross : -dAcross);
    }

    /// The Hz, on any turn, where it crosses this zenith angle: none, or two, which may be one.
    std::vector<double> GetHz(double dV) const
    {
        const double dAcross = std::hypot(m_dE, m_dN);
        if (!(dAcross > 0.0) || !(std::sin(dV) > 0.0))
            return {};
        const double dSine = -m_dU * std::cos(dV) / (dAcross * std::sin(dV));
        if (!(std::fabs(dSine) <= 1.0))
            return {};
        const double dBase = std::atan2(m_dN, m_dE), dAngle = std::asin(dSine);
        return {dAngle - dBase, std::numbers::pi - dAngle - dBase};
    }

private:
    double m_dE = 0.0, m_dN = 0.0, m_dU = 0.0;
};

/// The turns that a closed ring of directions makes round the instrument, in radians: about 0 or ±2π.
double GetWinding(const std::vector<GMP::Point3DC>& aoCorners)
{
    double dSum = 0.0;
    for (std::size_t i = 0; i < aoCorners.size(); ++i)
        dSum += std::remainder(aoCorners[(i + 1) % aoCorners.size()].GetX() - aoCorners[i].GetX(), TWO_PI);
    return dSum;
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
        // A polygon's corners are walked in their order, each on the turn nearest to the one before, so that its
        // edges may cross Hz = 0 and the area may be wider than half the circle. A rectangle runs clockwise from its
        // first corner to its second.
        if (!m_aoCorners.empty()) {
            const double dBefore = m_aoCorners.back().GetX();
            dHz = m_bPolygon ? dBefore + std::remainder(dHz - dBefore, TWO_PI) : dBefore + Wrap(dHz - dBefore);
        }
        m_aoCorners.emplace_back(dHz, 0.0, dV);
        return true;
    }
    GMP::Point3DC oCorner;
    if (!HzVToPlaneCoords(dHz, dV, oPlane, oSetup, oCorner))
        return false;
    // Kept to the 0.1 mm to which the border is tested.
    m_aoCorners.emplace_back(RoundToBorder(oCorner.GetX()), RoundToBorder(oCorner.GetY()),
                             RoundToBorder(oCorner.GetZ()));
    return true;
}

void ScanPlanePointsManagerC::KeepCorners(std::size_t nCount)
{
    if (m_aoCorners.size() > nCount)
        m_aoCorners.resize(nCount);
}

bool ScanPlanePointsManagerC::IsAllRound() const
{
    return m_bSurface && m_bPolygon && m_aoCorners.size() >= 3 &&
           std::fabs(GetWinding(m_aoCorners)) > TWO_PI - FULL_CIRCLE_TOLERANCE;
}

bool ScanPlanePointsManagerC::Init(const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup, double dStepX,
                                   double dStepZ)
{
    m_bEnd = m_bGridEnd = true;
    m_bLaidOut = false;
    m_aoBatch.clear();
    m_nMaxColumn = m_nMaxRow = 0;
    m_bAllRound = false;
    if (m_aoCorners.size() < (m_bPolygon ? 3u : 2u) || !(dStepX > 0.0) || !(dStepZ > 0.0))
        return false;
    m_oPlane = oPlane;
    m_oSetup = oSetup;
    m_dStepX = dStepX;
    m_dStepZ = dStepZ;
    if (IsAllRound())
        return InitAllRound();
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
    const double dColumns = CountSpacings(dExtentX, m_dStepX);
    const double dRows = CountSpacings(dExtentZ, m_dStepZ);
    // A grid too large to walk has no points; the area check keeps it from being scanned.
    if (!(dColumns < POINT_LIMIT) || !(dRows < POINT_LIMIT))
        return false;
    m_nMaxColumn = static_cast<unsigned>(dColumns) + 1;
    m_nMaxRow = static_cast<unsigned>(dRows) + 1;
    m_bLaidOut = true;
    return true;
}

bool ScanPlanePointsManagerC::InitAllRound()
{
    m_bAllRound = true;
    m_bReverseX = m_bReverseZ = false;
    m_adRoundHz.assign(1, m_aoCorners.front().GetX());
    double dLowestV = m_aoCorners.front().GetZ();
    for (std::size_t i = 1; i < m_aoCorners.size(); ++i) {
        m_adRoundHz.push_back(m_adRoundHz.back() +
                              std::remainder(m_aoCorners[i].GetX() - m_aoCorners[i - 1].GetX(), TWO_PI));
        dLowestV = std::min(dLowestV, m_aoCorners[i].GetZ());
    }
    // From just past the first corner once round, and from the border's highest point down to the lowest zenith
    // angle that the instrument scans.
    const double dStartHz = Wrap(m_aoCorners.front().GetX()) + ROUND_START;
    m_oLimit1 = GMP::Point3DC(dStartHz, 0.0, std::max(dLowestV, MIN_V));
    m_oLimit2 = GMP::Point3DC(dStartHz + TWO_PI, 0.0, MAX_V);
    if (m_oLimit1.GetZ() > m_oLimit2.GetZ())
        return false;
    const double dColumns = std::trunc(TWO_PI / m_dStepX);
    const double dRows = std::trunc((m_oLimit2.GetZ() - m_oLimit1.GetZ()) / m_dStepZ + 1e-9);
    if (!(dColumns < POINT_LIMIT) || !(dRows < POINT_LIMIT))
        return false;
    // The columns close the circle without coming back to the first; no column or row lies outside.
    m_nMaxColumn = static_cast<unsigned>(dColumns);
    if (m_nMaxColumn > 0 && std::fabs(m_nMaxColumn * m_dStepX - TWO_PI) <= FULL_CIRCLE_TOLERANCE)
        --m_nMaxColumn;
    m_nMaxRow = static_cast<unsigned>(dRows);
    m_bLaidOut = true;
    return true;
}

bool ScanPlanePointsManagerC::FitsExtent(double dStep, double dExtent)
{
    return dStep <= dExtent || CountSpacings(dExtent, dStep) >= 1.0;
}

bool ScanPlanePointsManagerC::GetLimitCorners(GMP::Point3DC& oLimit1, GMP::Point3DC& oLimit2) const
{
    if (!m_bLaidOut || m_bSurface)
        return false;
    oLimit1 = m_oLimit1;
    oLimit2 = m_oLimit2;
    return true;
}

double ScanPlanePointsManagerC::GetExtentX() const
{
    if (m_aoCorners.size() < 2)
        return 0.0;
    if (IsAllRound())
        return TWO_PI;
    const auto [poMin, poMax] = std::minmax_element(
        m_aoCorners.begin(), m_aoCorners.end(), [](const auto& oA, const auto& oB) { return oA.GetX() < oB.GetX(); });
    return poMax->GetX() - poMin->GetX();
}

double ScanPlanePointsManagerC::GetExtentZ() const
{
    if (m_aoCorners.size() < 2)
        return 0.0;
    if (IsAllRound()) {
        const auto oLowest =
            std::ranges::min_element(m_aoCorners, [](const auto& oA, const auto& oB) { return oA.GetZ() < oB.GetZ(); });
        return std::max(0.0, MAX_V - std::max(oLowest->GetZ(), MIN_V));
    }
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

bool ScanPlanePointsManagerC::IsBelowBorder(double dHz, double dV) const
{
    // Even-odd along the meridian: the border edges that pass above the direction. Each edge takes its lower end and
    // not its upper one, so that a corner on the meridian counts once. An edge along a meridian is crossed by none,
    // but a direction on it is on the border.
    unsigned nCrossings = 0;
    for (const EdgeC& oEdge : GetEdges()) {
        const double dLow = std::min(oEdge.dX1, oEdge.dX2), dHigh = std::max(oEdge.dX1, oEdge.dX2);
        if (dHigh - dLow <= 0.0) {
            const double dOff = std::fabs(std::remainder(dHz - dLow, TWO_PI));
            if (dOff <= BORDER_TOLERANCE && dV >= std::min(oEdge.dZ1, oEdge.dZ2) - BORDER_TOLERANCE &&
                dV <= std::max(oEdge.dZ1, oEdge.dZ2) + BORDER_TOLERANCE)
                return true;
            continue;
        }
        // Both ends are on the border; only the lower counts as a crossing.
        const double dAt = OnTurnFrom(dHz, dLow - BORDER_TOLERANCE);
        if (dAt > dHigh + BORDER_TOLERANCE)
            continue;
        const double dBorderV = GreatCircleC(oEdge.dX1, oEdge.dZ1, oEdge.dX2, oEdge.dZ2).GetV(dAt);
        if (std::fabs(dBorderV - dV) <= BORDER_TOLERANCE)
            return true;
        nCrossings += dAt >= dLow && dAt < dHigh && dBorderV < dV ? 1 : 0;
    }
    return nCrossings % 2 == 1;
}

std::vector<ScanPlanePointsManagerC::EdgeC> ScanPlanePointsManagerC::GetEdges() const
{
    std::vector<EdgeC> aoEdges;
    if (m_bAllRound) {
        for (std::size_t i = 0; i < m_adRoundHz.size(); ++i) {
            const std::size_t j = (i + 1) % m_adRoundHz.size();
            const double dToHz = m_adRoundHz[i] + std::remainder(m_aoCorners[j].GetX() - m_aoCorners[i].GetX(), TWO_PI);
            aoEdges.push_back({m_adRoundHz[i], m_aoCorners[i].GetZ(), dToHz, m_aoCorners[j].GetZ()});
        }
        return aoEdges;
    }
    if (!m_bPolygon) {
        const double dX1 = m_oLimit1.GetX(), dZ1 = m_oLimit1.GetZ(), dX2 = m_oLimit2.GetX(), dZ2 = m_oLimit2.GetZ();
        return {{dX1, dZ1, dX2, dZ1}, {dX2, dZ1, dX2, dZ2}, {dX2, dZ2, dX1, dZ2}, {dX1, dZ2, dX1, dZ1}};
    }
    for (std::size_t i = 0; i < m_aoCorners.size(); ++i) {
        const GMP::Point3DC& oA = m_aoCorners[i];
        const GMP::Point3DC& oB = m_aoCorners[(i + 1) % m_aoCorners.size()];
        aoEdges.push_back({oA.GetX(), oA.GetZ(), oB.GetX(), oB.GetZ()});
    }
    return aoEdges;
}

bool ScanPlanePointsManagerC::IsInArea(unsigned nColumn, unsigned nRow) const
{
    GMP::Point3DC oPoint;
    if (m_bAllRound)
        return GetPlanePoint(nColumn, nRow, oPoint) && IsBelowBorder(oPoint.GetX(), oPoint.GetZ());
    if (nColumn >= m_nMaxColumn || nRow >= m_nMaxRow)
        return false;
    if (!m_bPolygon)
        return true;
    if (!GetPlanePoint(nColumn, nRow, oPoint))
        return false;
    // A surface polygon's edges are great circles; a plane's are straight in its coordinates.
    return m_bSurface ? IsBelowBorder(oPoint.GetX(), oPoint.GetZ()) : IsInPolygon(oPoint.GetX(), oPoint.GetZ());
}

unsigned ScanPlanePointsManagerC::GetPointCount() const
{
    if (!m_bLaidOut)
        return 0;
    if (!m_bPolygon && !m_bBorder) {
        const unsigned long long nCount = static_cast<unsigned long long>(m_nMaxColumn) * m_nMaxRow;
        return static_cast<unsigned>(std::min<unsigned long long>(nCount, POINT_LIMIT));
    }
    if (m_bPolygon && !m_bBorder && !m_bAllRound)
        return CountInPolygon();
    // The walk itself, on a copy: it stops at the limit of points, and at that of the grid points it looks at, which
    // a thin area across a huge grid reaches long before its points.
    ScanPlanePointsManagerC oWalk = *this;
    oWalk.m_nCellsLeft = CELL_LIMIT;
    unsigned nCount = 0;
    for (bool bMore = oWalk.Start(); bMore && nCount < POINT_LIMIT; bMore = oWalk.Next())
        ++nCount;
    return oWalk.m_bCutShort ? POINT_LIMIT : nCount;
}

unsigned ScanPlanePointsManagerC::CountInPolygon() const
{
    unsigned nCount = 0;
    for (unsigned nRow = 0; nRow < m_nMaxRow && nCount < POINT_LIMIT; ++nRow)
        nCount += CountRowInPolygon(nRow);
    return std::min(nCount, POINT_LIMIT);
}

unsigned ScanPlanePointsManagerC::CountRowInPolygon(unsigned nRow) const
{
    GMP::Point3DC oOnRow;
    if (m_nMaxColumn == 0 || !GetPlanePoint(0, nRow, oOnRow))
        return 0;
    const double dZ = oOnRow.GetZ();
    // Wider than the tolerance, so that rounding cannot leave a point near an edge in a stretch between them.
    constexpr double MARGIN = 2.0 * BORDER_TOLERANCE;
    const double dLast = m_nMaxColumn - 1.0;
    std::vector<std::pair<unsigned, unsigned>> aoNear;
    for (const EdgeC& oEdge : GetEdges())
        for (const auto& [dXa, dXb] : GetNearX(oEdge, dZ, MARGIN)) {
            const double dCa = GetColumnPosition(GMP::Point3DC(dXa - MARGIN, 0.0, dZ)) / m_dStepX;
            const double dCb = GetColumnPosition(GMP::Point3DC(dXb + MARGIN, 0.0, dZ)) / m_dStepX;
            const double dFrom = std::max(0.0, std::floor(std::min(dCa, dCb)) - 1.0);
            const double dTo = std::min(dLast, std::ceil(std::max(dCa, dCb)) + 1.0);
            if (dFrom <= dTo)
                aoNear.emplace_back(static_cast<unsigned>(dFrom), static_cast<unsigned>(dTo));
        }
    std::ranges::sort(aoNear);
    unsigned nCount = 0;
    unsigned nNext = 0; // the first column not yet counted
    const auto CountStretch = [&](unsigned nEnd) {
        if (nNext < nEnd && IsInArea(nNext, nRow))
            nCount += nEnd - nNext;
        nNext = std::max(nNext, nEnd);
    };
    for (const auto& [nFrom, nTo] : aoNear) {
        CountStretch(nFrom);
        for (; nNext <= nTo; ++nNext)
            nCount += IsInArea(nNext, nRow) ? 1 : 0;
    }
    CountStretch(m_nMaxColumn);
    return nCount;
}

std::vector<std::pair<double, double>> ScanPlanePointsManagerC::GetNearX(const EdgeC& oEdge, double dZ,
                                                                         double dMargin) const
{
    const double dLow = std::min(oEdge.dX1, oEdge.dX2), dHigh = std::max(oEdge.dX1, oEdge.dX2);
    if (!m_bSurface || dHigh - dLow <= 0.0) {
        // Straight: the part of the edge within the margin above and below the row.
        if (dZ < std::min(oEdge.dZ1, oEdge.dZ2) - dMargin || dZ > std::max(oEdge.dZ1, oEdge.dZ2) + dMargin)
            return {};
        const double dEdgeZ = oEdge.dZ2 - oEdge.dZ1;
        const double dT1 = dEdgeZ == 0.0 ? 0.0 : std::clamp((dZ - dMargin - oEdge.dZ1) / dEdgeZ, 0.0, 1.0);
        const double dT2 = dEdgeZ == 0.0 ? 1.0 : std::clamp((dZ + dMargin - oEdge.dZ1) / dEdgeZ, 0.0, 1.0);
        const double dXa = oEdge.dX1 + dT1 * (oEdge.dX2 - oEdge.dX1), dXb = oEdge.dX1 + dT2 * (oEdge.dX2 - oEdge.dX1);
        return {{std::min(dXa, dXb), std::max(dXa, dXb)}};
    }
    // A great circle comes within the margin of the row between the places where it crosses the margin's two zenith
    // angles and the ends of the edge: each stretch between them lies wholly within it or wholly outside it.
    const GreatCircleC oCircle(oEdge.dX1, oEdge.dZ1, oEdge.dX2, oEdge.dZ2);
    std::vector<double> adCuts{dLow, dHigh};
    for (const double dV : {dZ - dMargin, dZ + dMargin})
        for (const double dHz : oCircle.GetHz(dV))
            if (const double dAt = OnTurnFrom(dHz, dLow); dAt < dHigh)
                adCuts.push_back(dAt);
    std::ranges::sort(adCuts);
    std::vector<std::pair<double, double>> aoNear;
    for (std::size_t i = 0; i + 1 < adCuts.size(); ++i) {
        const double dMiddle = (adCuts[i] + adCuts[i + 1]) / 2.0;
        if (std::fabs(oCircle.GetV(dMiddle) - dZ) <= dMargin)
            aoNear.emplace_back(adCuts[i], adCuts[i + 1]);
    }
    return aoNear;
}

bool ScanPlanePointsManagerC::GetPlanePoint(unsigned nColumn, unsigned nRow, GMP::Point3DC& oPoint) const
{
    if (!m_bLaidOut || nColumn > m_nMaxColumn || nRow > m_nMaxRow)
        return false;
    const double dX = m_bReverseX ? m_oLimit2.GetX() - nColumn * m_dStepX : m_oLimit1.GetX() + nColumn * m_dStepX;
    const double dZ = m_bReverseZ ? m_oLimit2.GetZ() - nRow * m_dStepZ : m_oLimit1.GetZ() + nRow * m_dStepZ;
    oPoint = GMP::Point3DC(dX, 0.0, dZ);
    return true;
}

bool ScanPlanePointsManagerC::ToDirection(const GMP::Point3DC& oGrid, ScanPointC& oPoint) const
{
    if (!m_bSurface)
        return PlaneCoordsToHzV(oGrid, m_oPlane, m_oSetup, oPoint);
    oPoint.dHz = Wrap(oGrid.GetX());
    oPoint.dV = oGrid.GetZ();
    return true;
}

bool ScanPlanePointsManagerC::GetGridPoint(unsigned nColumn, unsigned nRow, SequencePointC& oPoint) const
{
    if (!GetPlanePoint(nColumn, nRow, oPoint.oGrid) || !ToDirection(oPoint.oGrid, oPoint.oDirection))
        return false;
    oPoint.oDirection.nColumn = nColumn;
    oPoint.oDirection.nRow = nRow;
    oPoint.oDirection.bInArea = IsInArea(nColumn, nRow);
    return true;
}

double ScanPlanePointsManagerC::GetColumnPosition(const GMP::Point3DC& oGrid) const
{
    return m_bReverseX ? m_oLimit2.GetX() - oGrid.GetX() : oGrid.GetX() - m_oLimit1.GetX();
}

double ScanPlanePointsManagerC::GetRowPosition(const GMP::Point3DC& oGrid) const
{
    return m_bReverseZ ? m_oLimit2.GetZ() - oGrid.GetZ() : oGrid.GetZ() - m_oLimit1.GetZ();
}

std::vector<GMP::Point3DC> ScanPlanePointsManagerC::CrossEdge(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo,
                                                              const EdgeC& oEdge) const
{
    const double dLow = std::min(oEdge.dX1, oEdge.dX2), dHigh = std::max(oEdge.dX1, oEdge.dX2);
    const bool bAlongRow = oFrom.GetZ() == oTo.GetZ(), bAlongColumn = oFrom.GetX() == oTo.GetX();
    if (!m_bSurface || !m_bPolygon || dHigh - dLow <= 0.0 || bAlongRow == bAlongColumn) {
        const auto oHit =
            Intersect(oFrom.GetX(), oFrom.GetZ(), oTo.GetX(), oTo.GetZ(), oEdge.dX1, oEdge.dZ1, oEdge.dX2, oEdge.dZ2);
        return oHit ? std::vector<GMP::Point3DC>{*oHit} : std::vector<GMP::Point3DC>{};
    }
    // The grid steps along a row, at one zenith angle, or down a column, at one Hz.
    constexpr double EPS = 1e-12;
    const GreatCircleC oCircle(oEdge.dX1, oEdge.dZ1, oEdge.dX2, oEdge.dZ2);
    std::vector<GMP::Point3DC> aoHits;
    if (bAlongColumn) {
        const double dV = oCircle.GetV(oFrom.GetX());
        if (oFrom.GetX() >= dLow - EPS && oFrom.GetX() <= dHigh + EPS &&
            dV >= std::min(oFrom.GetZ(), oTo.GetZ()) - EPS && dV <= std::max(oFrom.GetZ(), oTo.GetZ()) + EPS)
            aoHits.emplace_back(oFrom.GetX(), 0.0, dV);
        return aoHits;
    }
    const double dFrom = std::max(dLow, std::min(oFrom.GetX(), oTo.GetX()));
    const double dTo = std::min(dHigh, std::max(oFrom.GetX(), oTo.GetX()));
    for (const double dHz : oCircle.GetHz(oFrom.GetZ()))
        if (const double dAt = OnTurnFrom(dHz, dFrom - EPS); dAt <= dTo + EPS)
            aoHits.emplace_back(dAt, 0.0, oFrom.GetZ());
    return aoHits;
}

void ScanPlanePointsManagerC::AddBorderPoints(const SequencePointC& oFrom, const SequencePointC& oTo)
{
    const ScanPointC& oInside = oFrom.oDirection.bInArea ? oFrom.oDirection : oTo.oDirection;
    // An area all round meets the way on whichever turn the way lies.
    const int nTurns = m_bAllRound ? 1 : 0;
    for (const EdgeC& oEdge : GetEdges())
        for (int nTurn = -nTurns; nTurn <= nTurns; ++nTurn) {
            const double dTurn = nTurn * TWO_PI;
            const EdgeC oOnTurn{oEdge.dX1 + dTurn, oEdge.dZ1, oEdge.dX2 + dTurn, oEdge.dZ2};
            for (const GMP::Point3DC& oHit : CrossEdge(oFrom.oGrid, oTo.oGrid, oOnTurn)) {
                SequencePointC oPoint;
                if (!ToDirection(oHit, oPoint.oDirection) || !ArePointsDifferent(oPoint.oDirection, oInside))
                    continue;
                oPoint.oGrid = oHit;
                oPoint.oDirection.nColumn = oPoint.oDirection.nRow = ScanPointC::BORDER;
                oPoint.oDirection.bInArea = true;
                m_aoBatch.push_back(oPoint);
            }
        }
}

void ScanPlanePointsManagerC::CollectCorners(unsigned nRow)
{
    m_aoBandCorners.clear();
    std::vector<GMP::Point3DC> aoCorners;
    if (m_bPolygon) {
        for (const GMP::Point3DC& oCorner : m_aoCorners)
            aoCorners.emplace_back(m_bAllRound ? m_oLimit1.GetX() + Wrap(oCorner.GetX() - m_oLimit1.GetX())
                                               : oCorner.GetX(),
                                   0.0, oCorner.GetZ());
    } else {
        const double dX1 = m_oLimit1.GetX(), dZ1 = m_oLimit1.GetZ(), dX2 = m_oLimit2.GetX(), dZ2 = m_oLimit2.GetZ();
        aoCorners = {{dX1, 0.0, dZ1}, {dX2, 0.0, dZ1}, {dX2, 0.0, dZ2}, {dX1, 0.0, dZ2}};
    }
    // A corner on a row belongs to the band below it, whichever way the rows run.
    const double dTop = nRow * m_dStepZ, dBottom = (nRow + 1) * m_dStepZ;
    for (const GMP::Point3DC& oCorner : aoCorners) {
        const double dRow = GetRowPosition(oCorner);
        SequencePointC oPoint;
        if (dRow < dTop - BORDER_TOLERANCE || dRow >= dBottom - BORDER_TOLERANCE ||
            !ToDirection(oCorner, oPoint.oDirection))
            continue;
        oPoint.oGrid = oCorner;
        oPoint.oDirection.nColumn = oPoint.oDirection.nRow = ScanPointC::BORDER;
        oPoint.oDirection.bInArea = false;
        m_aoBandCorners.push_back(oPoint);
    }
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
        m_bGridEnd = true;
}

void ScanPlanePointsManagerC::FillBatch()
{
    m_aoBatch.clear();
    m_nBatchIndex = 0;
    while (m_aoBatch.empty() && !m_bGridEnd) {
        if (m_nCellsLeft == 0) {
            m_bCutShort = m_bGridEnd = true;
            break;
        }
        --m_nCellsLeft;
        SequencePointC oFirst;
        if (!GetGridPoint(m_nColumn, m_nRow, oFirst)) {
            m_bGridEnd = true;
            break;
        }
        if (oFirst.oDirection.bInArea)
            m_aoBatch.push_back(oFirst);
        Step();
        if (!m_bBorder)
            continue;
        SequencePointC oNext;
        if (m_bGridEnd || !GetGridPoint(m_nColumn, m_nRow, oNext))
            return;
        const unsigned nColumn = oFirst.oDirection.nColumn, nRow = oFirst.oDirection.nRow;
        const bool bSameRow = oNext.oDirection.nRow == nRow;
        if (bSameRow && oFirst.oDirection.bInArea != oNext.oDirection.bInArea)
            AddBorderPoints(oFirst, oNext);
        if (SequencePointC oBelow;
            GetGridPoint(nColumn, nRow + 1, oBelow) && oBelow.oDirection.bInArea != oFirst.oDirection.bInArea)
            AddBorderPoints(oFirst, oBelow);
        if (nRow != m_nCornerRow) {
            m_nCornerRow = nRow;
            CollectCorners(nRow);
        }
        // A corner joins the step that passes it, or the end of its row band that lies beyond the first column. One
        // on a grid point's column joins that point's step, where it is found to be the same point.
        const double dFrom = GetColumnPosition(oFirst.oGrid), dTo = GetColumnPosition(oNext.oGrid);
        constexpr double TOL = BORDER_TOLERANCE;
        std::erase_if(m_aoBandCorners, [&](const SequencePointC& oCorner) {
            const double dAt = GetColumnPosition(oCorner.oGrid);
            const bool bForward = dFrom - TOL <= dAt && dAt < dTo - TOL;
            const bool bBackward = dFrom + TOL >= dAt && dAt > dTo + TOL;
            const bool bPassed = (bSameRow && (bForward || bBackward)) || (nColumn == 0 && dAt <= dFrom + TOL);
            if (bPassed)
                m_aoBatch.push_back(oCorner);
            return bPassed;
        });
    }
    if (m_aoBatch.size() < 2)
        return;
    std::sort(m_aoBatch.begin(), m_aoBatch.end() - 1, [](const SequencePointC& oA, const SequencePointC& oB) {
        return IsScanPointLess(oA.oDirection, oB.oDirection);
    });
    const auto oLast = std::unique(m_aoBatch.begin(), m_aoBatch.end(), [](const auto& oA, const auto& oB) {
        return !ArePointsDifferent(oA.oDirection, oB.oDirection);
    });
    m_aoBatch.erase(oLast, m_aoBatch.end());
}

bool ScanPlanePointsManagerC::Start()
{
    m_nColumn = m_nRow = 0;
    m_nCornerRow = ScanPointC::BORDER;
    m_aoBandCorners.clear();
    m_bCutShort = false;
    // An area without points finishes at once, and no direction is ever aimed at.
    m_bGridEnd = !m_bLaidOut;
    FillBatch();
    m_bEnd = m_aoBatch.empty();
    return !m_bEnd;
}

bool ScanPlanePointsManagerC::Next()
{
    if (m_bEnd)
        return false;
    if (++m_nBatchIndex >= m_aoBatch.size()) {
        FillBatch();
        m_bEnd = m_aoBatch.empty();
    }
    return !m_bEnd;
}

bool ScanPlanePointsManagerC::GetCurrentPlanePoint(GMP::Point3DC& oPoint) const
{
    if (m_bEnd || m_nBatchIndex >= m_aoBatch.size())
        return false;
    oPoint = m_aoBatch[m_nBatchIndex].oGrid;
    return true;
}

bool ScanPlanePointsManagerC::GetCurrentPoint(ScanPointC& oPoint) const
{
    if (m_bEnd || m_nBatchIndex >= m_aoBatch.size())
        return false;
    oPoint = m_aoBatch[m_nBatchIndex].oDirection;
    return true;
}

} // namespace REP::TPS
