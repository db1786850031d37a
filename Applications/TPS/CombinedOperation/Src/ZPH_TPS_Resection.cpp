#include "ZPH_TPS_Resection.hpp"

#include "UTL_Trace.hpp"

#include <cmath>

namespace ZPH::TPS {

void CalcResectionC::Reset()
{
    m_nCount = 0;
    m_nReplace = 0;
}

void CalcResectionC::AddPoint(const ResectionPointC& oPoint)
{
    if (m_nCount == static_cast<int>(m_aPoints.size())) {
        m_aPoints[m_nReplace] = oPoint;
        return;
    }
    m_aPoints[m_nCount++] = oPoint;
}

std::optional<ResectionResultT>
CalcResectionC::Compute(bool bAlreadyApplied, const std::function<bool(const MAT::FreeStationResultC&)>& fnApply)
{
    if (m_nCount < static_cast<int>(m_aPoints.size()) || !m_oAccuracy)
        return RR_NotApplied;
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
    if (oResult.eStatus == MAT::FS_Ok) {
        TRACE_DETAIL("resection: new station: E: %f, N: %f\n", oResult.dEast, oResult.dNorth);
        if (bAlreadyApplied)
            return std::nullopt;
        const bool bPrecise = std::sqrt(oResult.dVarianceEast) < LARGEST_STD_DEV_M &&
                              std::sqrt(oResult.dVarianceNorth) < LARGEST_STD_DEV_M;
        if (bPrecise && fnApply(oResult)) {
            Reset();
            return RR_Applied;
        }
        if (!bPrecise)
            TRACE_DETAIL("std dev out of range: > 0.05 - new station NOT applied\n");
    } else {
        TRACE_DETAIL("free station call return code: %d\n", static_cast<int>(oResult.eStatus));
    }
    // The point whose distance fits worst makes room for the next.
    double dWorst = -1.0;
    for (std::size_t n = 0; n < oResult.aResiduals.size(); ++n) {
        if (std::abs(oResult.aResiduals[n].dDistance) > dWorst) {
            dWorst = std::abs(oResult.aResiduals[n].dDistance);
            m_nReplace = static_cast<int>(n);
        }
    }
    return RR_NotApplied;
}

} // namespace ZPH::TPS
