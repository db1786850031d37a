#include "QPX_BasePointCalculator.hpp"

#include "CTT_Compare.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

/// Whether a position projects onto an element at the distance and offset it was computed for.
bool Matches(const GMP::SegmentC& oElement, const GMP::Point3DC& oPoint, double dAlong, double dOffset)
{
    const auto oFoot = oElement.ProjectPoint(oPoint, GMP::SegmentC::eExtendEmbedded);
    return oFoot && CTT::IsLessEqual(std::abs(dAlong - oFoot->dDistance), TOLERANCE) &&
           CTT::IsLessEqual(std::abs(dOffset - oFoot->dOffset), TOLERANCE);
}

} // namespace

QpxReferenceGeometryC* QpxBasePointCalculatorC::GetReference() const
{
    return m_oManager.GetReferenceGeometry();
}

bool QpxBasePointCalculatorC::SetDesignPoint(const GMP::Point3DC& oPoint, std::uint32_t eType, double dChainage,
                                             double dOffset)
{
    auto* poReference = dynamic_cast<QpxReference2DC*>(GetReference());
    if (!VERIFY(poReference != nullptr))
        return false;
    QpxDesignPointC oDesign;
    oDesign.m_oPoint = oPoint;
    oDesign.m_dChainage = dChainage;
    oDesign.m_eType = eType;
    const double dStart = poReference->GetStartChainage();
    const double dEnd = dStart + poReference->GetLength();
    const int nCount = poReference->GetSegmentCount();
    const auto fnPlace = [&](const GMP::SegmentC* poSegment, double dSegmentStart, int nIndex) {
        oDesign.m_poSegment = poSegment;
        oDesign.m_dSegmentStartChainage = dSegmentStart;
        oDesign.m_nSegmentIndex = static_cast<std::uint16_t>(nIndex);
    };
    std::uint16_t usIndex = 0;
    double dSegmentStart = 0.0;
    switch (eType) {
    case DPT_Invalid: break;
    case DPT_EXT:
    case DPT_BOPX:
    case DPT_EOPX:
        if (eType == DPT_BOPX || CTT::IsLessEqual(dChainage, dStart))
            fnPlace(&poReference->GetBeginExtension(), dStart - poReference->GetBeginExtension().GetLength(), 0);
        else if (eType == DPT_EOPX || CTT::IsGreaterEqual(dChainage, dEnd))
            fnPlace(&poReference->GetEndExtension(), dEnd, 0);
        else
            VERIFY(false);
        break;
    case DPT_BOP:
    case DPT_BBOP: fnPlace(poReference->GetSegment(0), dStart, 0); break;
    case DPT_EOP:
    case DPT_BEOP:
        if (nCount > 0 && poReference->GetSegment(static_cast<std::uint16_t>(nCount - 1)) != nullptr)
            fnPlace(poReference->GetSegment(static_cast<std::uint16_t>(nCount - 1)),
                    dEnd - poReference->GetSegment(static_cast<std::uint16_t>(nCount - 1))->GetLength(), nCount - 1);
        break;
    case DPT_PC:
    case DPT_PT:
    case DPT_RP:
    case DPT_MP:
    case DPT_APF:
    case DPT_POT:
    case DPT_POC:
    case DPT_POTX:
    case DPT_POCX:
    case DPT_PTF:
    case DPT_MPX:
        if (const GMP::SegmentC* poSegment = poReference->GetSegmentAtChainage(dChainage, &usIndex, &dSegmentStart))
            fnPlace(poSegment, dSegmentStart, usIndex);
        break;
    case DPT_APB:
    case DPT_PCB: {
        const GMP::SegmentC* poSegment = poReference->GetSegmentAtChainage(dChainage, &usIndex, &dSegmentStart);
        if (poSegment == nullptr || !VERIFY(usIndex > 0 || std::abs(dChainage - dEnd) <= TOLERANCE))
            break;
        if (CTT::IsLessEqual(std::abs(dChainage - dEnd), TOLERANCE) && usIndex == nCount - 1) {
            fnPlace(poSegment, dSegmentStart, usIndex);
        } else if (const GMP::SegmentC* poBefore = poReference->GetSegment(usIndex - 1)) {
            fnPlace(poBefore, dSegmentStart - poBefore->GetLength(), usIndex - 1);
        }
        break;
    }
    case DPT_BPF:
    case DPT_BPB: {
        if (nCount < 2)
            break;
        // The element whose tangent, extended, carries the point at its chainage and offset.
        double dRunning = dStart;
        for (int nIndex = 0; nIndex < nCount; ++nIndex) {
            const GMP::SegmentC& oSegment = *poReference->GetSegment(static_cast<std::uint16_t>(nIndex));
            const double dLength = oSegment.GetLength();
            const bool bCandidate = eType == DPT_BPF ? nIndex >= 1 : nIndex <= nCount - 2;
            if (bCandidate) {
                bool bMatch = false;
                if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment) {
                    bMatch = Matches(oSegment, oPoint, dChainage - dRunning, dOffset);
                } else if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment) {
                    const bool bForward = eType == DPT_BPF;
                    const double dDirection = bForward ? oSegment.GetStartDirection() : oSegment.GetEndDirection();
                    const GMP::Point3DC& oVertex = bForward ? oSegment.GetFromPoint() : oSegment.GetToPoint();
                    const GMP::LineC oTangent(oVertex, dDirection, 1.0);
                    bMatch = Matches(oTangent, oPoint, dChainage - (bForward ? dRunning : dRunning + dLength), dOffset);
                }
                if (bMatch) {
                    fnPlace(&oSegment, dRunning, nIndex);
                    if (eType == DPT_BPF)
                        break;
                }
            }
            dRunning += dLength;
        }
        break;
    }
    default: VERIFY(false); break;
    }
    m_oManager.SetCurrentPoint(oDesign);
    return oDesign.m_poSegment != nullptr;
}

int QpxBasePointCalculatorC::CalculateBasePoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oProjectedPoint,
                                                double& dChainage, double* pdOffset, double dAcceptOffset)
{
    QpxReferenceGeometryC* poReference = GetReference();
    if (!VERIFY(poReference != nullptr))
        return 1;
    const int nResult = m_oManager.CalculateBasePoint(oPoint, oProjectedPoint, dChainage, pdOffset, dAcceptOffset);
    if (nResult == 0 && poReference->GetSpatialReference())
        oProjectedPoint.SetSpatialReference(poReference->GetSpatialReference());
    return nResult;
}

} // namespace QPX
