/*
 * Turns a design point's type, chainage and offset into the element of the reference it belongs
 * to, and hands the result to the manager as its current point. SetDesignPoint picks a way of
 * placing the point by its type; the outcome is an element with its start chainage and index, or
 * nothing. The point is passed on even when no element was found, so the return value tells the
 * two cases apart. CalculateBasePoint leaves the projection to the manager, which works from its
 * current point, so the design point has to be set first.
 */
#include "QPX_BasePointCalculator.hpp"

#include "CTT_Compare.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

/// Whether a position projects onto an element at the distance and offset it was computed for.
bool Matches(const GMP::SegmentC& oElement, const GMP::Point3DC& oPoint, double dAlong, double dOffset)
{
    // The projection may run past the element's ends, so a position abreast of its extension still
    // gets a foot to compare.
    const auto oFoot = oElement.ProjectPoint(oPoint, GMP::SegmentC::eExtendEmbedded);
    return oFoot && CTT::IsLessEqual(std::abs(dAlong - oFoot->dDistance), TOLERANCE) &&
           CTT::IsLessEqual(std::abs(dOffset - oFoot->dOffset), TOLERANCE);
}

/// The element a design point lies on, where it begins, and its index.
struct PlaceC {
    // Borrowed, not owned: it is valid for as long as the reference keeps the element.
    const GMP::SegmentC* poSegment = nullptr;
    double dSegmentStart = 0.0;
    int nIndex = 0;
};

using PlaceT = std::optional<PlaceC>;

// DPT_BOPX and DPT_EOPX name their side, while DPT_EXT is placed by its chainage. With a start
// chainage of 100 and a begin extension 1 long, that extension starts at 99 and ends where the
// reference begins. Index 0 is given on both sides and does not tell which one was chosen.
PlaceT PlaceOnExtension(const QpxReference2DC& oReference, std::uint32_t eType, double dChainage)
{
    const double dStart = oReference.GetStartChainage();
    const double dEnd = dStart + oReference.GetLength();
    if (eType == DPT_BOPX || CTT::IsLessEqual(dChainage, dStart))
        return PlaceC{&oReference.GetBeginExtension(), dStart - oReference.GetBeginExtension().GetLength(), 0};
    if (eType == DPT_EOPX || CTT::IsGreaterEqual(dChainage, dEnd))
        return PlaceC{&oReference.GetEndExtension(), dEnd, 0};
    // A DPT_EXT chainage between start and end lies on neither extension.
    VERIFY(false);
    return std::nullopt;
}

PlaceT PlaceOnLastElement(const QpxReference2DC& oReference)
{
    const int nCount = oReference.GetSegmentCount();
    if (nCount == 0)
        return std::nullopt;
    const GMP::SegmentC* poLast = oReference.GetSegment(static_cast<std::uint16_t>(nCount - 1));
    if (poLast == nullptr)
        return std::nullopt;
    // Worked back from the end: an end chainage of 250 and a last element 50 long give a start of
    // 200.
    return PlaceC{poLast, oReference.GetEndChainage() - poLast->GetLength(), nCount - 1};
}

PlaceT PlaceAtChainage(const QpxReference2DC& oReference, double dChainage)
{
    std::uint16_t usIndex = 0;
    double dSegmentStart = 0.0;
    if (const GMP::SegmentC* poSegment = oReference.GetSegmentAtChainage(dChainage, &usIndex, &dSegmentStart))
        return PlaceC{poSegment, dSegmentStart, usIndex};
    return std::nullopt;
}

/// An angle point, or a curve's start moved back: on the element that ends at the chainage.
PlaceT PlaceBeforeVertex(const QpxReference2DC& oReference, double dChainage)
{
    const double dEnd = oReference.GetEndChainage();
    std::uint16_t usIndex = 0;
    double dSegmentStart = 0.0;
    const GMP::SegmentC* poSegment = oReference.GetSegmentAtChainage(dChainage, &usIndex, &dSegmentStart);
    // Index 0 has no element before it, so it is accepted just at the end of the reference, where
    // a sole element is both first and last.
    if (poSegment == nullptr || !VERIFY(usIndex > 0 || std::abs(dChainage - dEnd) <= TOLERANCE))
        return std::nullopt;
    // The last element itself ends at the end chainage and is returned as found. Elsewhere the
    // place is one element back: with elements from 0 to 40 and 40 to 100, chainage 40 found on
    // index 1 gives index 0 and a start of 40 - 40 = 0.
    if (CTT::IsLessEqual(std::abs(dChainage - dEnd), TOLERANCE) && usIndex == oReference.GetSegmentCount() - 1)
        return PlaceC{poSegment, dSegmentStart, usIndex};
    if (const GMP::SegmentC* poBefore = oReference.GetSegment(usIndex - 1))
        return PlaceC{poBefore, dSegmentStart - poBefore->GetLength(), usIndex - 1};
    return std::nullopt;
}

/// Whether a bisected point lies, at its chainage and offset, on the tangent at the vertex of an element that
/// begins at a chainage.
bool IsOnTangentOf(const GMP::SegmentC& oSegment, double dSegmentStart, bool bForward, const GMP::Point3DC& oPoint,
                   double dChainage, double dOffset)
{
    if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment)
        return Matches(oSegment, oPoint, dChainage - dSegmentStart, dOffset);
    if (oSegment.GetGeometryType() != GMP::GeometryBaseC::GT_CircularArcSegment)
        return false;
    const double dDirection = bForward ? oSegment.GetStartDirection() : oSegment.GetEndDirection();
    const GMP::Point3DC& oVertex = bForward ? oSegment.GetFromPoint() : oSegment.GetToPoint();
    // Distances count from the vertex, and the projection extends the tangent, so its length of 1
    // sets no limit. For the end tangent of an arc that starts at 100 and is 50 long, chainage 147
    // has to project at 147 - 150 = -3.
    const GMP::LineC oTangent(oVertex, dDirection, 1.0);
    return Matches(oTangent, oPoint, dChainage - (bForward ? dSegmentStart : dSegmentStart + oSegment.GetLength()),
                   dOffset);
}

/// A bisected point: on the element whose tangent, extended, carries it at its chainage and offset; the first such
/// forward element, or the last such back element.
PlaceT PlaceOnBisectingTangent(const QpxReference2DC& oReference, std::uint32_t eType, const GMP::Point3DC& oPoint,
                               double dChainage, double dOffset)
{
    const int nCount = oReference.GetSegmentCount();
    if (nCount < 2)
        return std::nullopt;
    const bool bForward = eType == DPT_BPF;
    PlaceT oPlace;
    double dRunning = oReference.GetStartChainage();
    for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        const GMP::SegmentC& oSegment = *oReference.GetSegment(static_cast<std::uint16_t>(nIndex));
        // The vertex must lie between two elements: of three, forward tries 1 and 2, back tries 0
        // and 1. The back search has no break, so a later match replaces an earlier one.
        const bool bCandidate = bForward ? nIndex >= 1 : nIndex <= nCount - 2;
        if (bCandidate && IsOnTangentOf(oSegment, dRunning, bForward, oPoint, dChainage, dOffset)) {
            oPlace = PlaceC{&oSegment, dRunning, nIndex};
            if (bForward)
                break;
        }
        // Added for skipped elements too, so that dRunning is the start chainage of the next one.
        dRunning += oSegment.GetLength();
    }
    return oPlace;
}

} // namespace

QpxReferenceGeometryC* QpxBasePointCalculatorC::GetReference() const
{
    return m_oManager.GetReferenceGeometry();
}

// Returns whether an element was found. The offset is used for the two bisected types alone.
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
    PlaceT oPlace;
    switch (eType) {
    case DPT_Invalid: break;
    case DPT_EXT:
    case DPT_BOPX:
    case DPT_EOPX: oPlace = PlaceOnExtension(*poReference, eType, dChainage); break;
    case DPT_BOP:
    case DPT_BBOP: oPlace = PlaceC{poReference->GetSegment(0), poReference->GetStartChainage(), 0}; break;
    case DPT_EOP:
    case DPT_BEOP: oPlace = PlaceOnLastElement(*poReference); break;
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
    case DPT_MPX: oPlace = PlaceAtChainage(*poReference, dChainage); break;
    case DPT_APB:
    case DPT_PCB: oPlace = PlaceBeforeVertex(*poReference, dChainage); break;
    case DPT_BPF:
    case DPT_BPB: oPlace = PlaceOnBisectingTangent(*poReference, eType, oPoint, dChainage, dOffset); break;
    default: VERIFY(false); break;
    }
    if (oPlace) {
        oDesign.m_poSegment = oPlace->poSegment;
        oDesign.m_dSegmentStartChainage = oPlace->dSegmentStart;
        oDesign.m_nSegmentIndex = static_cast<std::uint16_t>(oPlace->nIndex);
    }
    // Stored even without an element: the manager projects on the whole reference when its current
    // point has no segment.
    m_oManager.SetCurrentPoint(oDesign);
    return oDesign.m_poSegment != nullptr;
}

// Returns 0 on success; without a reference it returns 1 and leaves the outputs untouched.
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
