/*
 * Converts between plan positions and chainage with offset along a chain of elements, and reads
 * direction and radius from single elements. A chainage becomes a point by finding the element
 * that holds it, checking the offset against an arc's centre and evaluating the element; the
 * reverse way projects a position on the elements and falls back to the extension lines.
 * ComputePoint and ProjectPoint also record their result in m_oDesignPoint and m_oBasePoint, which
 * each call resets, so only the latest result is kept. The element pointers recorded there refer
 * to the reference's own elements and extensions and do not own them.
 */
#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

// The bound itself counts as within, and a NaN on either side gives false.
bool IsWithin(double dA, double dB)
{
    return std::abs(dA - dB) <= TOLERANCE;
}

bool IsLine(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == GeometryBaseC::GT_LineSegment;
}

bool IsArc(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment;
}

/// Which way an extension line may be followed past its own ends.
enum ReachE { RE_Behind, RE_Ahead };

/// The foot on an extension line that runs on without end in one direction only.
std::optional<GMP::FootC> ProjectOnExtension(const GMP::LineC& oLine, const GMP::Point3DC& oPosition, ReachE eReach)
{
    if (oLine.IsEmpty())
        return std::nullopt;
    auto oFoot = oLine.ProjectPoint(oPosition, GMP::SegmentC::eExtendEmbedded);
    if (!oFoot)
        return std::nullopt;
    // The begin extension ends where the reference starts, so a foot beyond its length lies on the
    // reference's side and is refused, while a negative distance is accepted. The end extension is
    // the mirror case and refuses a foot before its own start.
    if (eReach == RE_Behind ? oFoot->dDistance > oLine.GetLength() + TOLERANCE : oFoot->dDistance < -TOLERANCE)
        return std::nullopt;
    return oFoot;
}

/// Where a chainage lies on a reference: the kind of point, the element, its index and where it begins.
struct PlacementC {
    std::uint32_t eType = DPT_Undefined;
    const GMP::SegmentC* poSegment = nullptr;
    std::uint16_t usIndex = 0;
    double dSegmentStart = 0.0;
};

/// A chainage between the ends: the vertex it stands at, with the kind the elements either side give it, or the
/// element it lies on. Undefined beyond the last element.
PlacementC PlaceInside(const std::vector<GMP::SegmentPtrC>& vecSegments, double dStart, double dChainage)
{
    double dRunning = dStart;
    for (std::size_t ulIndex = 0; ulIndex < vecSegments.size(); ++ulIndex) {
        const GMP::SegmentC* poThis = vecSegments[ulIndex].get();
        const double dNext = dRunning + poThis->GetLength();
        // With start 1000 and lengths 100 and 50, chainage 1100 gives index 1 with segment start
        // 1100, not the end of index 0. The last element has no follower, so a chainage at its end
        // is left to the interior test.
        if (IsWithin(dChainage, dNext) && ulIndex + 1 < vecSegments.size()) {
            const GMP::SegmentC* poFollowing = vecSegments[ulIndex + 1].get();
            std::uint32_t eType = DPT_Invalid; // a transition curve has no kind of its own, but is computed
            if (IsArc(poFollowing))
                eType = DPT_PC;
            else if (IsLine(poFollowing) && IsLine(poThis))
                eType = DPT_AP;
            else if (IsLine(poFollowing) && IsArc(poThis))
                eType = DPT_PT;
            return {eType, poFollowing, static_cast<std::uint16_t>(ulIndex + 1), dNext};
        }
        if (dChainage <= dNext) {
            const std::uint32_t eType = IsLine(poThis) ? DPT_POT : IsArc(poThis) ? DPT_POC : DPT_Invalid;
            return {eType, poThis, static_cast<std::uint16_t>(ulIndex), dRunning};
        }
        dRunning = dNext;
    }
    return {};
}

} // namespace

// Searches the elements only, never the extensions. A chainage off the reference, or a NaN,
// returns null with index 0 and leaves the segment start output untouched, so callers must test
// the pointer before using that value.
const GMP::SegmentC* QpxReference2DC::GetSegmentAtChainage(double dChainage, std::uint16_t* pusIndex,
                                                           double* pdSegmentStartChainage) const
{
    std::uint16_t usIndex = 0;
    double dStart = m_dStartChainage;
    const GMP::SegmentC* poFound = nullptr;
    const double dEnd = m_dStartChainage + GetLength();
    // The empty case comes first because front() and back() need at least one element. The
    // branches without a body leave the result null.
    if (m_vecSegments.empty()) {
    } else if (IsWithin(dChainage, m_dStartChainage)) {
        poFound = m_vecSegments.front().get();
    } else if (dChainage <= m_dStartChainage) {
    } else if (IsWithin(dChainage, dEnd)) {
        usIndex = GetSegmentCount() - 1;
        // Measured back from the end: with end 1150 and a last length of 50, the element starts at
        // 1100.
        dStart = dEnd - m_vecSegments.back()->GetLength();
        poFound = m_vecSegments.back().get();
    } else if (dChainage < dEnd) {
        double dRunning = m_dStartChainage;
        for (std::size_t ulIndex = 0; ulIndex < m_vecSegments.size(); ++ulIndex) {
            dStart = dRunning;
            dRunning += m_vecSegments[ulIndex]->GetLength();
            // This is the same vertex rule as in PlaceInside, so both name the element after the
            // vertex.
            if (IsWithin(dChainage, dRunning) && ulIndex + 1 < m_vecSegments.size()) {
                usIndex = static_cast<std::uint16_t>(ulIndex + 1);
                dStart = dRunning;
                poFound = m_vecSegments[ulIndex + 1].get();
                break;
            }
            if (dChainage <= dRunning) {
                usIndex = static_cast<std::uint16_t>(ulIndex);
                poFound = m_vecSegments[ulIndex].get();
                break;
            }
        }
    }
    if (pusIndex != nullptr)
        *pusIndex = poFound != nullptr ? usIndex : 0;
    if (pdSegmentStartChainage != nullptr && poFound != nullptr)
        *pdSegmentStartChainage = dStart;
    return poFound;
}

// Works in three steps: classify the chainage, let CheckCurveOffset accept or replace the element,
// then evaluate it. The point is written only when all three succeed. An empty reference returns 1
// with the type undefined and no error code set.
int QpxReference2DC::ComputePoint(double dChainage, double dOffset, GMP::Point3DC& oPoint)
{
    m_oDesignPoint = {};
    m_oDesignPoint.m_dChainage = dChainage;
    m_oDesignPoint.m_eType = DPT_Undefined;
    if (m_vecSegments.empty())
        return 1;
    if (!IsFinite(dChainage) || !IsFinite(dOffset)) {
        m_oDesignPoint.m_eType = DPT_Invalid;
        m_oDesignPoint.m_eError = DPE_PointOnSegment;
        return 1;
    }
    const double dStart = m_dStartChainage;
    const double dEnd = dStart + GetLength();
    double dEvaluateAt = dChainage;
    PlacementC oPlace;
    // The begin extension starts its own length before the reference. With start 1000 and an
    // extension of 10, chainage 970 is evaluated at 970 - 990 = -20 along it, which is why
    // evaluation past an element's ends must be allowed.
    if (IsWithin(dChainage, dStart))
        oPlace.eType = DPT_BOP;
    else if (dChainage <= dStart)
        oPlace = {DPT_EXT, &m_oBeginExtension, 0, dStart - m_oBeginExtension.GetLength()};
    // Tested on its own, not as an alternative to the start: on a reference no longer than the
    // tolerance both can match, and the end wins.
    if (IsWithin(dChainage, dEnd))
        oPlace.eType = DPT_EOP;
    else if (dChainage >= dEnd)
        oPlace = {DPT_EXT, &m_oEndExtension, 0, dEnd};
    if (oPlace.eType == DPT_BOP) {
        // Evaluating at the exact start, not at the given chainage, removes the difference that
        // the tolerance let through.
        dEvaluateAt = dStart;
        oPlace.poSegment = m_vecSegments.front().get();
        oPlace.dSegmentStart = dStart;
    } else if (oPlace.eType == DPT_EOP) {
        dEvaluateAt = dEnd;
        oPlace.poSegment = m_vecSegments.back().get();
        oPlace.usIndex = GetSegmentCount() - 1;
        oPlace.dSegmentStart = dEnd - oPlace.poSegment->GetLength();
    } else if (oPlace.eType == DPT_Undefined) {
        oPlace = PlaceInside(m_vecSegments, dStart, dChainage);
    }
    m_oDesignPoint.m_nSegmentIndex = oPlace.usIndex;
    m_oDesignPoint.m_dSegmentStartChainage = oPlace.dSegmentStart;
    m_oDesignPoint.m_eType = oPlace.eType;
    m_oDesignPoint.m_poSegment = oPlace.poSegment;
    // This must follow the assignments above, because it reads the design point and may swap its
    // element and segment start. The evaluation below therefore takes both from the design point
    // and not from oPlace. A placement without an element is turned away here.
    if (const int nResult = CheckCurveOffset(dOffset); nResult != 0)
        return nResult;
    if (m_oDesignPoint.m_poSegment == nullptr || m_oDesignPoint.m_eError != DPE_None)
        return 0;
    GMP::Point3DC oComputed;
    const GMP::StatusE eStatus = m_oDesignPoint.m_poSegment->ComputePointAlongCurve(
        dEvaluateAt - m_oDesignPoint.m_dSegmentStartChainage, dOffset, oComputed, GMP::SegmentC::eProjAlongCurve,
        GMP::SegmentC::eExtendEmbedded);
    if (!VERIFY(eStatus == GMP::GMP_OK)) {
        m_oDesignPoint.m_eType = DPT_Invalid;
        m_oDesignPoint.m_eError = DPE_PointOnSegment;
        m_oDesignPoint.m_poSegment = nullptr;
        return eStatus;
    }
    m_oDesignPoint.m_oPoint = oComputed;
    oPoint = oComputed;
    return 0;
}

// Only arcs limit the offset. When the offset reaches the centre at the reference's start or end
// or at a DPT_PC vertex, a neighbouring element can take over; anywhere else on the arc it is an
// error.
int QpxReference2DC::CheckCurveOffset(double dOffset)
{
    const GMP::SegmentC* poSegment = m_oDesignPoint.m_poSegment;
    if (!VERIFY(poSegment != nullptr))
        return 1;
    if (!IsArc(poSegment))
        return 0;
    const auto* poArc = static_cast<const GMP::CircularArcC*>(poSegment);
    // The centre lies on the positive side of a clockwise arc and on the negative side of the
    // other kind. For a clockwise radius of 50, offset 60 leaves -10 and reaches the centre, while
    // -60 points away from it and never does.
    const auto fnReaches = [dOffset](const GMP::CircularArcC& oArc) {
        const double dRadius = std::abs(oArc.GetRadius());
        return oArc.IsClockwise() ? dOffset >= TOLERANCE && dRadius - dOffset <= TOLERANCE
                                  : dOffset <= -TOLERANCE && dRadius - std::abs(dOffset) <= TOLERANCE;
    };
    if (!fnReaches(*poArc))
        return 0;
    switch (m_oDesignPoint.m_eType) {
    case DPT_BOP:
        m_oDesignPoint.m_eType = DPT_BOPX;
        m_oDesignPoint.m_poSegment = &m_oBeginExtension;
        m_oDesignPoint.m_nSegmentIndex = 0;
        // The joint is at the far end of the begin extension, so its start lies one extension
        // length back and the evaluation lands on the joint.
        m_oDesignPoint.m_dSegmentStartChainage = m_oDesignPoint.m_dChainage - m_oBeginExtension.GetLength();
        return 0;
    case DPT_EOP:
        m_oDesignPoint.m_eType = DPT_EOPX;
        m_oDesignPoint.m_poSegment = &m_oEndExtension;
        m_oDesignPoint.m_nSegmentIndex = 0;
        m_oDesignPoint.m_dSegmentStartChainage = m_oDesignPoint.m_dChainage;
        return 0;
    case DPT_PC: {
        const std::uint16_t usIndex = m_oDesignPoint.m_nSegmentIndex;
        const GMP::SegmentC* poBefore = usIndex > 0 ? GetSegment(usIndex - 1) : nullptr;
        if (!VERIFY(poBefore != nullptr))
            return 1;
        // The element before can take over if it is a line, or an arc whose own centre the offset
        // does not reach, such as one bending the other way. A transition curve is not accepted.
        const bool bCarries =
            IsLine(poBefore) || (IsArc(poBefore) && !fnReaches(static_cast<const GMP::CircularArcC&>(*poBefore)));
        if (bCarries) {
            m_oDesignPoint.m_eType = DPT_PCB;
            m_oDesignPoint.m_poSegment = poBefore;
            m_oDesignPoint.m_nSegmentIndex = usIndex - 1;
            // With chainage 1100 and a length of 100 the start becomes 1000, so the element before
            // is evaluated at its very end.
            m_oDesignPoint.m_dSegmentStartChainage = m_oDesignPoint.m_dChainage - poBefore->GetLength();
            return 0;
        }
        break;
    }
    default: break;
    }
    // The element and index found earlier stay recorded; only the type and the error code change.
    m_oDesignPoint.m_eType = DPT_Invalid;
    m_oDesignPoint.m_eError = DPE_CurveOffsetRadius;
    return 1;
}

// Keeps the foot with the smallest absolute offset. The distance along counts from the reference's
// beginning, whereas the chainage in m_oBasePoint has the start chainage added. A position without
// plan coordinates returns early and leaves the outputs untouched.
int QpxReference2DC::ProjectPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double* pdAlong,
                                  double* pdOffset, double dAcceptOffset)
{
    m_oBasePoint = {};
    m_oBasePoint.m_dChainage = m_dStartChainage;
    m_oBasePoint.m_eType = DPT_Undefined;
    if (!oPosition.HasPlanPosition())
        return GMP::GMP_InvalidArgument;
    double dRunning = 0.0;
    bool bTaken = false;
    double dTakenOffset = 0.0;
    for (std::size_t ulIndex = 0; ulIndex < m_vecSegments.size(); ++ulIndex) {
        const GMP::SegmentC& oSegment = *m_vecSegments[ulIndex];
        const auto oCandidate = oSegment.ProjectPoint(oPosition);
        // A later element replaces the one held only if it is nearer by at least the tolerance, so
        // at a shared vertex with equal offsets the earlier element stays.
        if (oCandidate && oCandidate->dDistance - oSegment.GetLength() < TOLERANCE &&
            (!bTaken || std::abs(dTakenOffset) - std::abs(oCandidate->dOffset) >= TOLERANCE)) {
            bTaken = true;
            dTakenOffset = oCandidate->dOffset;
            const double dAlong = dRunning + oCandidate->dDistance;
            if (pdOffset != nullptr)
                *pdOffset = oCandidate->dOffset;
            if (pdAlong != nullptr)
                *pdAlong = dAlong;
            oFoot = oCandidate->oPoint;
            m_oBasePoint.m_dChainage = dAlong + m_dStartChainage;
            m_oBasePoint.m_eType = IsLine(&oSegment) ? DPT_POT : IsArc(&oSegment) ? DPT_POC : DPT_Invalid;
            m_oBasePoint.m_poSegment = &oSegment;
            m_oBasePoint.m_nSegmentIndex = static_cast<std::uint16_t>(ulIndex);
            m_oBasePoint.m_oPoint = oCandidate->oPoint;
        }
        // The first foot close enough ends the search, even if a later element would be nearer. A
        // negative accepted offset turns this off and makes the search visit every element.
        if (oCandidate && bTaken && std::abs(oCandidate->dOffset) <= dAcceptOffset)
            break;
        dRunning += oSegment.GetLength();
    }
    if (bTaken)
        return 0;

    // The extensions are consulted only when no element has a usable foot, however near to them
    // the position may be.
    const auto oBegin = ProjectOnExtension(m_oBeginExtension, oPosition, RE_Behind);
    const auto oEnd = ProjectOnExtension(m_oEndExtension, oPosition, RE_Ahead);
    if (!oBegin && !oEnd)
        return GMP::GMP_OutOfRange;
    // With two feet, the begin must be nearer by at least the tolerance; otherwise the end is
    // taken. When this is false the end foot must exist, since having neither was ruled out above,
    // so it can be dereferenced.
    const bool bBegin = oBegin && (!oEnd || std::abs(oEnd->dOffset) - std::abs(oBegin->dOffset) >= TOLERANCE);
    const GMP::FootC& oChosen = bBegin ? *oBegin : *oEnd;
    // With a begin extension of 10, a foot at -20 on it gives -30, the place ComputePoint
    // evaluates for chainage 970 when the start is 1000. Past the end, a reference length of 150
    // and a foot at 5 give 155.
    const double dAlong = bBegin ? oChosen.dDistance - m_oBeginExtension.GetLength() : GetLength() + oChosen.dDistance;
    if (pdOffset != nullptr)
        *pdOffset = oChosen.dOffset;
    if (pdAlong != nullptr)
        *pdAlong = dAlong;
    oFoot = oChosen.oPoint;
    m_oBasePoint.m_eType = DPT_EXT;
    m_oBasePoint.m_nSegmentIndex = 0;
    m_oBasePoint.m_poSegment = bBegin ? &m_oBeginExtension : &m_oEndExtension;
    m_oBasePoint.m_dChainage = dAlong + m_dStartChainage;
    m_oBasePoint.m_oPoint = oChosen.oPoint;
    return 0;
}

// A result of 0.0 also stands for a missing or empty element and for an undefined direction, so
// callers cannot tell these from a true zero.
double QpxReference2DC::GetDirection(const GMP::SegmentC* poSegment, bool bAtStart) const
{
    if (poSegment == nullptr || poSegment->IsEmpty())
        return 0.0;
    const auto eType = poSegment->GetGeometryType();
    if (eType == GeometryBaseC::GT_Parabola2Segment)
        VERIFY(m_bVerticalAlignment);
    const double dDirection = bAtStart ? poSegment->GetStartDirection() : poSegment->GetEndDirection();
    if (IsUndefined(dDirection))
        return 0.0;
    const double dBearing = MAT::ConvertAngle(dDirection);
    // On a profile the bearing has to lie strictly between 0 and PI, otherwise 0.0 is returned. A
    // bearing of exactly zero skips the check, as it equals that fallback.
    if (m_bVerticalAlignment && dBearing != 0.0 &&
        !VERIFY(!CTT::IsGreaterEqual(dBearing, MAT::PI) && !CTT::IsLessEqual(dBearing, 0.0)))
        return 0.0;
    return dBearing;
}

// False means that the element has no radius at the end asked for. The radius output is then 0,
// but the clockwise output is not written.
bool QpxReference2DC::GetRadius(const GMP::SegmentC* poSegment, double* pdRadius, bool* pbClockwise, bool bAtEnd) const
{
    if (pdRadius != nullptr)
        *pdRadius = 0.0;
    if (poSegment == nullptr || poSegment->IsEmpty())
        return false;
    const auto fnGive = [&](double dRadius, bool bClockwise) {
        if (pdRadius != nullptr)
            *pdRadius = dRadius;
        if (pbClockwise != nullptr)
            *pbClockwise = bClockwise;
        return true;
    };
    switch (poSegment->GetGeometryType()) {
    case GeometryBaseC::GT_LineSegment:
    case GeometryBaseC::GT_Parabola2Segment: return false;
    case GeometryBaseC::GT_CircularArcSegment: {
        const auto& oArc = static_cast<const GMP::CircularArcC&>(*poSegment);
        return fnGive(oArc.GetRadius(), oArc.IsClockwise());
    }
    case GeometryBaseC::GT_ClothoidSegment:
    case GeometryBaseC::GT_Parabola3Segment:
    case GeometryBaseC::GT_BlossSegment: {
        const auto& oCurve = static_cast<const GMP::TransitionCurveC&>(*poSegment);
        switch (oCurve.GetSpiralSubType()) {
        // A full entry curve has a radius only at its end and a full exit curve only at its start.
        // The short-circuit keeps fnGive from writing the outputs at the other end; the partial
        // kinds have a radius at both.
        case GMP::TransitionCurveC::ST_FullEntry: return bAtEnd && fnGive(oCurve.GetEndRadius(), oCurve.IsClockwise());
        case GMP::TransitionCurveC::ST_FullExit:
            return !bAtEnd && fnGive(oCurve.GetStartRadius(), oCurve.IsClockwise());
        case GMP::TransitionCurveC::ST_PartialEntry:
        case GMP::TransitionCurveC::ST_PartialExit:
            return fnGive(bAtEnd ? oCurve.GetEndRadius() : oCurve.GetStartRadius(), oCurve.IsClockwise());
        default: VERIFY(false); return false;
        }
    }
    default: VERIFY(false); return false;
    }
}

} // namespace QPX
