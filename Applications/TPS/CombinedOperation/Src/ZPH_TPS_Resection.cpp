/*
 * Works out the instrument's position from a full set of measured points and offers it to the
 * caller for use. Points are gathered by AddPoint, and Compute does nothing until the set is full
 * and an accuracy is present. When a solution fails or is not applied, the point with the largest
 * distance residual is marked, and the next AddPoint overwrites it. The set thus stays full and
 * can improve point by point until a station is accepted, which empties it.
 */
#include "ZPH_TPS_Resection.hpp"

#include "UTL_Trace.hpp"

#include <cmath>

namespace ZPH::TPS {

// The setup comes in by value, so the station height and whatever else is not set here carry over
// from the caller's copy.
SDI::SetupDataC ToResectedSetup(SDI::SetupDataC oSetup, const MAT::FreeStationResultC& oStation)
{
    oSetup.oStation.dEast = oStation.dEast;
    oSetup.oStation.dNorth = oStation.dNorth;
    oSetup.dOrientation = oStation.dOrientation;
    oSetup.eMethod = SDI::SetupDataC::SM_Resection;
    // The two variances are added before the root is taken: 0.0009 and 0.0016 give 0.05.
    oSetup.dPlanAccuracy = std::sqrt(oStation.dVarianceEast + oStation.dVarianceNorth);
    oSetup.dHeightAccuracy = 0.0;
    return oSetup;
}

// The old points stay in the array, but with a count of zero they are overwritten before Compute
// looks at them again.
void CalcResectionC::Reset()
{
    m_nCount = 0;
    m_nReplace = 0;
}

void CalcResectionC::AddPoint(const ResectionPointC& oPoint)
{
    // Once the set is full, the count no longer grows and the marked point is replaced. Until
    // residuals have marked another one, that is the first.
    if (m_nCount == static_cast<int>(m_aPoints.size())) {
        m_aPoints[m_nReplace] = oPoint;
        return;
    }
    m_aPoints[m_nCount++] = oPoint;
}

std::optional<ResectionResultT> CalcResectionC::Compute(bool bAlreadyApplied, const ApplyT& fnApply,
                                                        double dStationHeight)
{
    if (m_nCount < static_cast<int>(m_aPoints.size()) || !m_oAccuracy)
        return RR_NotApplied;
    // The solution is in plan only, so a single point with a height stops it. The points are kept,
    // and the mark for replacement does not move.
    for (const ResectionPointC& oPoint : m_aPoints) {
        if (oPoint.dHeight != NO_HEIGHT) {
            TRACE_DETAIL("NO RESECTION CALC: 3D resection on supported!!\n");
            return RR_HasHeight;
        }
    }
    std::array<MAT::FreeStationObservationC, 3> aObservations;
    for (std::size_t n = 0; n < m_aPoints.size(); ++n) {
        const ResectionPointC& o = m_aPoints[n];
        aObservations[n] = {o.dEast, o.dNorth, o.dHz, o.dV, o.dSlope};
    }
    const MAT::FreeStationResultC oResult = MAT::ComputeFreeStation(aObservations, *m_oAccuracy);
    if (oResult.eStatus == MAT::FS_TooFewPoints)
        return RR_Refused;
    if (oResult.eStatus != MAT::FS_Ok) {
        TRACE_DETAIL("free station call return code: %d\n", static_cast<int>(oResult.eStatus));
        ReportResiduals(oResult);
        return RR_NotApplied;
    }
    TraceStation(oResult, dStationHeight);
    // The station is still computed and traced, but neither offered again nor used to choose a
    // point for replacement.
    if (bAlreadyApplied)
        return std::nullopt;
    const bool bPrecise =
        std::sqrt(oResult.dVarianceEast) < LARGEST_STD_DEV_M && std::sqrt(oResult.dVarianceNorth) < LARGEST_STD_DEV_M;
    // fnApply is called only for a precise station. If it returns false, the points are kept and
    // the residuals decide which one goes next, just as for an imprecise station.
    if (bPrecise && fnApply(oResult)) {
        Reset();
        return RR_Applied;
    }
    if (!bPrecise)
        TRACE_DETAIL("std dev out of range: > 0.05 - new station NOT applied\n");
    ReportResiduals(oResult);
    return RR_NotApplied;
}

void CalcResectionC::TraceStation(const MAT::FreeStationResultC& oResult, double dStationHeight) const
{
    for (const ResectionPointC& o : m_aPoints)
        TRACE_DETAIL("data: E: %f, N: %f, H: %f, Hz: %f, V: %f, SD: %f\n", o.dEast, o.dNorth, o.dHeight, o.dHz, o.dV,
                     o.dSlope);
    TRACE_DETAIL("resection: new station: E: %f, N: %f, H: %f\n", oResult.dEast, oResult.dNorth, dStationHeight);
    TRACE_DETAIL("sigma easting %f:\n", std::sqrt(oResult.dVarianceEast));
    TRACE_DETAIL("sigma northing %f:\n", std::sqrt(oResult.dVarianceNorth));
}

void CalcResectionC::ReportResiduals(const MAT::FreeStationResultC& oResult)
{
    // The point whose distance fits worst makes room for the next.
    double dWorst = -1.0;
    for (std::size_t n = 0; n < oResult.aResiduals.size(); ++n) {
        const MAT::FreeStationResidualC& oResidual = oResult.aResiduals[n];
        TRACE_DETAIL("residuals info: point: %d - ResE: %f, ResN: %f, ResDist: %f (dist %s)\n", static_cast<int>(n + 1),
                     oResidual.dEast, oResidual.dNorth, oResidual.dDistance,
                     oResidual.bDistanceOutlier ? "OUTLIER" : "OK");
        // The sign does not matter, and of equal residuals the first wins. Distances of 0.01,
        // -0.04 and 0.02 mark index 1, which the trace calls point 2. The outlier flag is only
        // traced and has no say in the choice.
        if (std::abs(oResidual.dDistance) > dWorst) {
            dWorst = std::abs(oResidual.dDistance);
            m_nReplace = static_cast<int>(n);
        }
    }
    TRACE_DETAIL("resection: count: %d. Biggest dist residual point nr: %d - %f\n", m_nCount, m_nReplace + 1,
                 dWorst < 0.0 ? 0.0 : oResult.aResiduals[m_nReplace].dDistance);
}

} // namespace ZPH::TPS
