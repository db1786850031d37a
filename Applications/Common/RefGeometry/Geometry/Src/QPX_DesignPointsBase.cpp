/*
 * Refers a measured position to the current design point and records the result as the base point.
 * CalculateBasePoint gathers the point's element, its neighbours and the kinks between them into
 * one query, then chooses a handler by type. A handler looks for a foot on the element, its
 * extension or a tangent, and publishes it through Take, which fills the caller's outputs and
 * m_oBasePoint; without a foot it falls back to the whole reference. The handlers share
 * m_oBasePointExtensionLine, which is emptied for each calculation and to which m_oBasePoint may
 * point afterwards. Some of them also change the current point's type and notify observers.
 */
#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "QPX_DesignPointsManager.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

/// How far a foot may lie past an element: 0 on it, 1 both ways, 2 before its start, 3 beyond its end.
enum ReachE { RC_On = 0, RC_Both = 1, RC_Before = 2, RC_Beyond = 3 };

// dAlong counts from the start of the element and is negative before it.
struct FootC {
    GMP::Point3DC oPoint;
    double dAlong = 0.0;
    double dOffset = 0.0;
};

// Finds the foot on an element, or nothing when the element is empty or the foot lies outside the
// reach. The one-sided reaches project with extension both ways and then refuse the wrong side: on
// an element 50 long, RC_Before takes -5 but not 60, and RC_Beyond takes 60 but not -5.
std::optional<FootC> Query(const GMP::SegmentC& oElement, const GMP::Point3DC& oPoint, ReachE eReach)
{
    if (oElement.IsEmpty())
        return std::nullopt;
    const auto oFoot =
        oElement.ProjectPoint(oPoint, eReach == RC_On ? GMP::SegmentC::eExtendNone : GMP::SegmentC::eExtendEmbedded);
    if (!oFoot)
        return std::nullopt;
    if ((eReach == RC_Before && oFoot->dDistance > oElement.GetLength() + TOLERANCE) ||
        (eReach == RC_Beyond && oFoot->dDistance < -TOLERANCE))
        return std::nullopt;
    return FootC{oFoot->oPoint, oFoot->dDistance, oFoot->dOffset};
}

bool IsLine(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == GeometryBaseC::GT_LineSegment;
}

bool IsArc(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment;
}

/// A metre of tangent, in the direction of rising chainage, from or to a point.
GMP::LineC MakePiece(const GMP::Point3DC& oAt, double dDirection, bool bEndsThere)
{
    const double dLength = 1.0;
    if (!bEndsThere)
        return GMP::LineC(oAt, dDirection, dLength);
    // The piece starts a metre back instead of being turned round, so distances on it still rise
    // with chainage. Ending at (10, 0) with direction 0, it runs from (9, 0) to (10, 0).
    const GMP::Point3DC oFrom(oAt.GetX() - dLength * std::cos(dDirection), oAt.GetY() - dLength * std::sin(dDirection));
    return GMP::LineC(oFrom, oAt);
}

/// The line from a point, a distance and a metre further in a direction.
bool MakeReaching(const GMP::Point3DC& oFrom, double dDirection, double dDistance, GMP::LineC& oLine)
{
    oLine.SetEmpty();
    return oLine.Create(oFrom, dDirection, dDistance + 1.0) == GMP::GMP_OK;
}

} // namespace

// Compares the back element's end direction with the forward element's start direction. The limit
// is 0.01 / 2000 = 0.000005 radians plus the general tolerance. A pair with anything but lines and
// arcs counts as not tangential, and a null element as tangential, so that it makes no kink.
bool QpxDesignPointsManagerC::AreTangential(const GMP::SegmentC* poBack, const GMP::SegmentC* poForward)
{
    if (!VERIFY(poBack != nullptr && poForward != nullptr))
        return true;
    if (!(IsLine(poBack) || IsArc(poBack)) || !(IsLine(poForward) || IsArc(poForward)))
        return false;
    return std::abs(MAT::AngleDifference(poBack->GetEndDirection(), poForward->GetStartDirection())) <=
           0.01 / 2000.0 + CTT::TOLERANCE;
}

// Hands out a fresh line between the same end points, or an empty one and false when the last
// calculation left no extension line.
bool QpxDesignPointsManagerC::GetBasePointExtensionLine(GMP::LineC& oLine) const
{
    oLine.SetEmpty();
    if (m_oBasePointExtensionLine.IsEmpty())
        return false;
    return oLine.Create(m_oBasePointExtensionLine.GetFromPoint(), m_oBasePointExtensionLine.GetToPoint()) ==
           GMP::GMP_OK;
}

// Builds the line from the reference's end out to a DPT_EXT point and a metre further. The point's
// segment must not be oLine itself, because oLine is emptied before the segment is read.
bool QpxDesignPointsManagerC::GetReferenceExtensionLine(const QpxDesignPointC& oPoint, GMP::LineC& oLine) const
{
    oLine.SetEmpty();
    if (oPoint.m_eType != DPT_EXT || oPoint.m_poSegment == nullptr || m_poReferenceGeometry == nullptr)
        return false;
    if (!VERIFY(IsLine(oPoint.m_poSegment)))
        return false;
    const auto& oExtension = static_cast<const GMP::LineC&>(*oPoint.m_poSegment);
    const double dStart = m_poReferenceGeometry->GetStartChainage();
    // The start chainage decides the side. With start 100 and length 200, chainage 305 gives 305 -
    // 300 = 5, so a line of 6 forward from the end extension's start; chainage 96 gives 4, so a
    // line of 5 backward from the begin extension's end.
    if (CTT::IsGreaterEqual(oPoint.m_dChainage - dStart, TOLERANCE))
        return MakeReaching(oExtension.GetFromPoint(), oExtension.GetDirection(),
                            oPoint.m_dChainage - (dStart + m_poReferenceGeometry->GetLength()), oLine);
    return MakeReaching(oExtension.GetToPoint(), MAT::WrapAngle(oExtension.GetDirection() + MAT::PI),
                        std::abs(oPoint.m_dChainage - dStart), oLine);
}

bool QpxDesignPointsManagerC::GetSegmentStartExtensionLine(const QpxDesignPointC& oPoint, GMP::LineC& oLine)
{
    oLine.SetEmpty();
    if (!IsLine(oPoint.m_poSegment))
        return false;
    const auto& oSegment = static_cast<const GMP::LineC&>(*oPoint.m_poSegment);
    // A point level with the start or just inside it would give zero or less, so the distance is
    // held at the tolerance or more.
    const double dDistance = std::max(oPoint.m_dSegmentStartChainage - oPoint.m_dChainage, TOLERANCE);
    return MakeReaching(oSegment.GetFromPoint(), MAT::WrapAngle(oSegment.GetDirection() + MAT::PI), dDistance, oLine);
}

bool QpxDesignPointsManagerC::GetSegmentEndExtensionLine(const QpxDesignPointC& oPoint, GMP::LineC& oLine)
{
    oLine.SetEmpty();
    if (!IsLine(oPoint.m_poSegment))
        return false;
    const auto& oSegment = static_cast<const GMP::LineC&>(*oPoint.m_poSegment);
    const double dDistance =
        std::max(oPoint.m_dChainage - (oPoint.m_dSegmentStartChainage + oSegment.GetLength()), TOLERANCE);
    return MakeReaching(oSegment.GetToPoint(), oSegment.GetDirection(), dDistance, oLine);
}

// Sets the whole base point in one place, so its chainage, type and element belong together.
// dStart is the chainage at which poElement starts, and dAlong may be negative: 99 and -2 give 97.
void QpxDesignPointsManagerC::Record(double dStart, std::uint32_t eType, const GMP::SegmentC* poElement,
                                     std::uint16_t usIndex, double dAlong, const GMP::Point3DC& oFoot,
                                     double& dChainage)
{
    dChainage = dStart + dAlong;
    m_oBasePoint.m_dChainage = dChainage;
    m_oBasePoint.m_eType = eType;
    m_oBasePoint.m_dSegmentStartChainage = dStart;
    m_oBasePoint.m_oPoint = oFoot;
    // May be m_oBasePointExtensionLine, in which case the pointer depends on this manager and its
    // target changes with the next calculation.
    m_oBasePoint.m_poSegment = poElement;
    m_oBasePoint.m_nSegmentIndex = usIndex;
}

// Carries the base point's type over to the current point, so it has to follow Take. Observers
// hear of real changes alone, and the new type is in place before they are told. The current
// point's element and chainage stay as they were.
void QpxDesignPointsManagerC::SwitchType()
{
    if (m_oBasePoint.m_eType == m_oCurrentPoint.m_eType)
        return;
    m_oCurrentPoint.m_eType = m_oBasePoint.m_eType;
    m_oSubject.Notify(EV_TypeSwitched, 0);
}

// Projects on the whole reference and takes over the base point that the reference worked out. The
// reference measures from its own start, so its start chainage is added. A foot on an extension
// also gets its extension line.
int QpxDesignPointsManagerC::ProjectOnReference(const GMP::Point3DC& oPoint, GMP::Point3DC& oProjectedPoint,
                                                double& dChainage, double* pdOffset, double dAcceptOffset)
{
    double dAlong = 0.0;
    const int nResult = m_poReferenceGeometry->ProjectPoint(oPoint, oProjectedPoint, &dAlong, pdOffset, dAcceptOffset);
    dChainage = m_poReferenceGeometry->GetStartChainage() + dAlong;
    m_oBasePoint = m_poReferenceGeometry->GetBasePoint();
    if (m_oBasePoint.m_eType == DPT_EXT)
        GetReferenceExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    return nResult;
}

/// What every kind of design point needs to refer a measured position to it.
struct QpxDesignPointsManagerC::BaseQueryC {
    // The references reach the caller's arguments and the manager's members, so a query must not
    // outlive the call that made it.
    QpxDesignPointsManagerC& oManager;
    const GMP::Point3DC& oPoint;
    GMP::Point3DC& oProjectedPoint;
    double& dChainage;
    double* pdOffset;
    double dAcceptOffset;
    const QpxReference2DC& oReference;
    const QpxDesignPointC& oCurrent;
    // The members from here on describe the current point's element; CalculateBasePoint fills them
    // once it knows that there is one.
    const GMP::SegmentC* poSegment = nullptr;
    std::uint16_t usIndex = 0;
    double dSegmentStart = 0.0;
    int nLast = 0;
    const GMP::SegmentC* poBefore = nullptr;
    const GMP::SegmentC* poAfter = nullptr;
    // An end of the reference counts as a kink too, since no element carries on smoothly there.
    bool bKinkBefore = false;
    bool bKinkAfter = false;
    double dLength = 0.0;

    /// The foot on the whole reference.
    int Fallback() const
    {
        return oManager.ProjectOnReference(oPoint, oProjectedPoint, dChainage, pdOffset, dAcceptOffset);
    }

    // Publishes a foot to the caller and the manager. dStart must be the start chainage of the
    // element on which oFoot was measured. The method is const but writes through the references,
    // so code that reads dChainage or m_oBasePoint has to come after it. The offset is optional.
    void Take(const FootC& oFoot, double dStart, std::uint32_t eType, const GMP::SegmentC* poElement,
              std::uint16_t usAt) const
    {
        oProjectedPoint = oFoot.oPoint;
        if (pdOffset != nullptr)
            *pdOffset = oFoot.dOffset;
        oManager.Record(dStart, eType, poElement, usAt, oFoot.dAlong, oFoot.oPoint, dChainage);
    }
};

int QpxDesignPointsManagerC::CalculateBasePoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oProjectedPoint,
                                                double& dChainage, double* pdOffset, double dAcceptOffset)
{
    auto* poReference = dynamic_cast<QpxReference2DC*>(m_poReferenceGeometry);
    if (!VERIFY(poReference != nullptr))
        return 1;
    // Clears the line of the previous position, since not every path below builds a new one.
    m_oBasePointExtensionLine.SetEmpty();
    BaseQueryC oQuery{*this,    oPoint,        oProjectedPoint, dChainage,
                      pdOffset, dAcceptOffset, *poReference,    m_oCurrentPoint};
    oQuery.poSegment = m_oCurrentPoint.m_poSegment;
    if (oQuery.poSegment == nullptr)
        return oQuery.Fallback();
    oQuery.usIndex = m_oCurrentPoint.m_nSegmentIndex;
    oQuery.dSegmentStart = m_oCurrentPoint.m_dSegmentStartChainage;
    oQuery.nLast = poReference->GetSegmentCount() - 1;
    const std::uint16_t usIndex = oQuery.usIndex;
    // Next to an end of the reference there is no neighbour, and the pointer stays null.
    oQuery.poBefore = usIndex > 0 ? poReference->GetSegment(usIndex - 1) : nullptr;
    oQuery.poAfter = usIndex < oQuery.nLast ? poReference->GetSegment(usIndex + 1) : nullptr;
    // At index 0 there is a kink without any comparison. Elsewhere a neighbour that is null makes
    // none. Of three elements, index 2 has its kink after it by position, and the one before it by
    // direction.
    oQuery.bKinkBefore =
        usIndex == 0 || (oQuery.poBefore != nullptr && !AreTangential(oQuery.poBefore, oQuery.poSegment));
    oQuery.bKinkAfter =
        usIndex >= oQuery.nLast || (oQuery.poAfter != nullptr && !AreTangential(oQuery.poSegment, oQuery.poAfter));
    oQuery.dLength = oQuery.poSegment->GetLength();

    // The types that end in one handler differ there in which end of the element, or which result
    // type, they use.
    switch (m_oCurrentPoint.m_eType) {
    case DPT_EXT: return BaseOnReferenceExtension(oQuery);
    case DPT_BOP:
    case DPT_EOP: return BaseAtReferenceEnd(oQuery);
    case DPT_PC:
    case DPT_PT: return BaseAtCurveEnd(oQuery);
    case DPT_RP: return BaseAtRadiusPoint(oQuery);
    case DPT_MP:
    case DPT_POC:
    case DPT_MPX:
    case DPT_POCX: return BaseOnArcPoint(oQuery);
    case DPT_POT:
    case DPT_POTX: return BaseOnTangentPoint(oQuery);
    case DPT_APB:
    case DPT_APF:
    case DPT_BPF:
    case DPT_BPB:
    case DPT_PCB:
    case DPT_BOPX:
    case DPT_EOPX:
    case DPT_PTF:
    case DPT_BBOP:
    case DPT_BEOP: return BaseAtAnglePoint(oQuery);
    default: VERIFY(false); return oQuery.Fallback();
    }
}

// The design point's own side is kept: past the end the foot may run on without limit, but not
// back over the reference, and the reverse holds before the start. A position abreast of the
// reference itself is therefore projected on the whole reference.
int QpxDesignPointsManagerC::BaseOnReferenceExtension(const BaseQueryC& oQuery)
{
    if (!VERIFY(IsLine(oQuery.poSegment)))
        return oQuery.Fallback();
    const bool bBeyond =
        CTT::IsGreaterEqual(oQuery.oCurrent.m_dChainage - oQuery.oReference.GetStartChainage(), TOLERANCE);
    const auto oFoot = Query(*oQuery.poSegment, oQuery.oPoint, bBeyond ? RC_Beyond : RC_Before);
    if (!oFoot)
        return oQuery.Fallback();
    oQuery.Take(*oFoot, oQuery.dSegmentStart, DPT_EXT, oQuery.poSegment, oQuery.usIndex);
    // Reads the base point that Take has just recorded.
    GetReferenceExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    return 0;
}

// Tries the first or last element, then the extension outside the reference. The second try turns
// the base point into a DPT_EXT one, while the current point keeps its type.
int QpxDesignPointsManagerC::BaseAtReferenceEnd(const BaseQueryC& oQuery)
{
    const QpxDesignPointC& oCurrent = oQuery.oCurrent;
    const GMP::SegmentC* poSegment = oQuery.poSegment;
    const std::uint16_t usIndex = oQuery.usIndex;
    const int nLast = oQuery.nLast;
    const bool bStart = oCurrent.m_eType == DPT_BOP;
    const GMP::SegmentC* poNeighbour = bStart ? oQuery.poAfter : oQuery.poBefore;
    const bool bStraight = IsLine(poSegment) && (bStart ? usIndex >= nLast : usIndex == 0 || IsLine(poNeighbour));
    const bool bStraightOn = IsLine(poSegment) && (bStart ? (usIndex >= nLast || IsLine(poNeighbour)) : bStraight);
    if (const auto oFoot = Query(*poSegment, oQuery.oPoint, bStraightOn ? (bStart ? RC_Beyond : RC_Before) : RC_On)) {
        oQuery.Take(*oFoot, oQuery.dSegmentStart, oCurrent.m_eType, poSegment, usIndex);
        // A foot at or past the inner end gets a line that shows the way to it: 60 on a line of 50
        // is 10 past the end, so the line is 11 long.
        if (bStart && CTT::IsLessEqual(oQuery.dLength - oFoot->dAlong, TOLERANCE))
            GetSegmentEndExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
        if (!bStart && CTT::IsLessEqual(oFoot->dAlong, TOLERANCE))
            GetSegmentStartExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
        return 0;
    }
    const QpxReference2DC& oReference = oQuery.oReference;
    const GMP::LineC& oExtension = bStart ? oReference.GetBeginExtension() : oReference.GetEndExtension();
    const auto oFoot = Query(oExtension, oQuery.oPoint, bStart ? RC_Before : RC_Beyond);
    if (!oFoot)
        return oQuery.Fallback();
    // The begin extension starts its own length before the reference: start 100 and length 1 give
    // 99, so a foot at -4 has chainage 95. The end extension starts at the design point, which is
    // the end of the reference.
    oQuery.Take(*oFoot, bStart ? oReference.GetStartChainage() - oExtension.GetLength() : oCurrent.m_dChainage, DPT_EXT,
                &oExtension, 0);
    GetReferenceExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    return 0;
}

// Looks on the point's element first and then on the one before it, with no extension of either,
// so the first wins where both have a foot. The point keeps its type on both.
int QpxDesignPointsManagerC::BaseAtCurveEnd(const BaseQueryC& oQuery)
{
    const std::uint32_t eType = oQuery.oCurrent.m_eType;
    if (const auto oFoot = Query(*oQuery.poSegment, oQuery.oPoint, RC_On)) {
        oQuery.Take(*oFoot, oQuery.dSegmentStart, eType, oQuery.poSegment, oQuery.usIndex);
        return 0;
    }
    if (!VERIFY(oQuery.usIndex > 0) || oQuery.poBefore == nullptr)
        return oQuery.Fallback();
    const auto oFoot = Query(*oQuery.poBefore, oQuery.oPoint, RC_On);
    if (!oFoot)
        return oQuery.Fallback();
    // The earlier element starts its own length before the joint: a joint at 140 and a length of
    // 40 give 100.
    oQuery.Take(*oFoot, oQuery.dSegmentStart - oQuery.poBefore->GetLength(), eType, oQuery.poBefore,
                oQuery.usIndex - 1);
    return 0;
}

// Refers the position to the tangent at the arc's start, not to the arc, and takes a foot at any
// distance along it.
int QpxDesignPointsManagerC::BaseAtRadiusPoint(const BaseQueryC& oQuery)
{
    const GMP::SegmentC* poSegment = oQuery.poSegment;
    if (!VERIFY(IsArc(poSegment)))
        return oQuery.Fallback();
    // Two metres of the start tangent, centred a metre before the arc's start, lengthened to the foot.
    const double dDirection = poSegment->GetStartDirection();
    const GMP::Point3DC& oStart = poSegment->GetFromPoint();
    const GMP::Point3DC oEnd(oStart.GetX() + std::cos(dDirection), oStart.GetY() + std::sin(dDirection));
    const GMP::Point3DC oFrom(oEnd.GetX() - 2.0 * std::cos(dDirection), oEnd.GetY() - 2.0 * std::sin(dDirection));
    if (!VERIFY(m_oBasePointExtensionLine.Create(oFrom, oEnd) == GMP::GMP_OK))
        return oQuery.Fallback();
    const auto oFoot = Query(m_oBasePointExtensionLine, oQuery.oPoint, RC_Both);
    if (!VERIFY(oFoot))
        return oQuery.Fallback();
    // The line starts a metre before the arc: with the arc at 200 it starts at 199, and a foot at
    // 4 has chainage 203.
    oQuery.Take(*oFoot, oQuery.dSegmentStart - 1.0, DPT_RP, &m_oBasePointExtensionLine, 0);
    // Distances 0 to 2 are the line as built. A foot at 4 stretches it to 0 to 4, and a foot at -3
    // to -3 to 2. Both ends are worked out from oFrom, the point from which dAlong was measured.
    const double dFrom = std::min(0.0, oFoot->dAlong);
    const double dTo = std::max(2.0, oFoot->dAlong);
    const GMP::Point3DC oNewFrom(oFrom.GetX() + dFrom * std::cos(dDirection),
                                 oFrom.GetY() + dFrom * std::sin(dDirection));
    const GMP::Point3DC oNewTo(oFrom.GetX() + dTo * std::cos(dDirection), oFrom.GetY() + dTo * std::sin(dDirection));
    VERIFY(m_oBasePointExtensionLine.Create(oNewFrom, oNewTo) == GMP::GMP_OK);
    m_oBasePoint.m_poSegment = &m_oBasePointExtensionLine;
    return 0;
}

// Tries the arc, then the tangent before it, then the tangent after it, and a tangent just where
// the reference has a kink. The current point's type follows the outcome: DPT_MP or DPT_POC on the
// arc, DPT_MPX or DPT_POCX on a tangent.
int QpxDesignPointsManagerC::BaseOnArcPoint(const BaseQueryC& oQuery)
{
    const GMP::SegmentC* poSegment = oQuery.poSegment;
    if (!VERIFY(IsArc(poSegment)))
        return oQuery.Fallback();
    const std::uint32_t eType = oQuery.oCurrent.m_eType;
    const bool bMiddle = eType == DPT_MP || eType == DPT_MPX;
    const std::uint32_t eOnArc = bMiddle ? DPT_MP : DPT_POC;
    const std::uint32_t eOnPiece = bMiddle ? DPT_MPX : DPT_POCX;
    if (const auto oFoot = Query(*poSegment, oQuery.oPoint, RC_On)) {
        oQuery.Take(*oFoot, oQuery.dSegmentStart, eOnArc, poSegment, oQuery.usIndex);
        SwitchType();
        return 0;
    }
    if (oQuery.bKinkBefore) {
        m_oBasePointExtensionLine = MakePiece(poSegment->GetFromPoint(), poSegment->GetStartDirection(), true);
        if (const auto oFoot = Query(m_oBasePointExtensionLine, oQuery.oPoint, RC_Before)) {
            // The piece ends at the arc's start and so begins a metre earlier. With the arc at
            // 100, a foot 3 before it lies at -2 on the piece, and its chainage is 99 - 2 = 97.
            oQuery.Take(*oFoot, oQuery.dSegmentStart - 1.0, eOnPiece, &m_oBasePointExtensionLine, 0);
            // Within the metre the piece already covers the foot. At -2 the distance from the arc
            // is 2 + 1 = 3, and the new line is 4 long.
            if (oFoot->dAlong < 0.0)
                MakeReaching(poSegment->GetFromPoint(), MAT::WrapAngle(poSegment->GetStartDirection() + MAT::PI),
                             -oFoot->dAlong + 1.0, m_oBasePointExtensionLine);
            SwitchType();
            return 0;
        }
    }
    if (oQuery.bKinkAfter) {
        m_oBasePointExtensionLine = MakePiece(poSegment->GetToPoint(), poSegment->GetEndDirection(), false);
        if (const auto oFoot = Query(m_oBasePointExtensionLine, oQuery.oPoint, RC_Beyond)) {
            // This piece starts at the arc's end, so dAlong is the distance past it: for an arc
            // from 100 to 150 a foot at 4 has chainage 154, and the line becomes 5 long.
            oQuery.Take(*oFoot, oQuery.dSegmentStart + oQuery.dLength, eOnPiece, &m_oBasePointExtensionLine, 0);
            if (oFoot->dAlong > 1.0)
                MakeReaching(poSegment->GetToPoint(), poSegment->GetEndDirection(), oFoot->dAlong,
                             m_oBasePointExtensionLine);
            SwitchType();
            return 0;
        }
    }
    // A piece that was tried in vain must not remain as the extension line.
    m_oBasePointExtensionLine.SetEmpty();
    // SwitchType would not do here: it copies the base point's type, and no base point has been
    // recorded for this position yet.
    if (m_oCurrentPoint.m_eType != eOnArc) {
        m_oCurrentPoint.m_eType = eOnArc;
        m_oSubject.Notify(EV_TypeSwitched, 0);
    }
    return oQuery.Fallback();
}

int QpxDesignPointsManagerC::BaseOnTangentPoint(const BaseQueryC& oQuery)
{
    // The element may be extended just past an end with a kink. Where a neighbour carries on
    // tangentially, a foot past that end is refused and left to the projection on the whole
    // reference.
    const ReachE eReach = oQuery.bKinkBefore && oQuery.bKinkAfter ? RC_Both
                          : oQuery.bKinkBefore                    ? RC_Before
                          : oQuery.bKinkAfter                     ? RC_Beyond
                                                                  : RC_On;
    const auto oFoot = Query(*oQuery.poSegment, oQuery.oPoint, eReach);
    if (!oFoot) {
        if (m_oCurrentPoint.m_eType == DPT_POTX) {
            m_oCurrentPoint.m_eType = DPT_POT;
            m_oSubject.Notify(EV_TypeSwitched, 0);
        }
        return oQuery.Fallback();
    }
    const bool bAtStart = CTT::IsLessEqual(oFoot->dAlong, TOLERANCE);
    const bool bAtEnd = !bAtStart && CTT::IsLessEqual(oQuery.dLength - oFoot->dAlong, TOLERANCE);
    oQuery.Take(*oFoot, oQuery.dSegmentStart, bAtStart || bAtEnd ? DPT_POTX : DPT_POT, oQuery.poSegment,
                oQuery.usIndex);
    if (bAtStart)
        GetSegmentStartExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    else if (bAtEnd)
        GetSegmentEndExtensionLine(m_oBasePoint, m_oBasePointExtensionLine);
    SwitchType();
    return 0;
}

// Refers the position to the straight line through a vertex, endless both ways: the element itself
// when it is a line, or the tangent at the vertex when it is an arc. The type stays as it is,
// whatever the foot's position.
int QpxDesignPointsManagerC::BaseAtAnglePoint(const BaseQueryC& oQuery)
{
    const QpxDesignPointC& oCurrent = oQuery.oCurrent;
    const GMP::SegmentC* poSegment = oQuery.poSegment;
    const std::uint32_t eType = oCurrent.m_eType;
    const bool bAtEndOfElement =
        eType == DPT_APB || eType == DPT_BPB || eType == DPT_PCB || eType == DPT_BOPX || eType == DPT_BEOP;
    // The chainage of the vertex that the point belongs to.
    const double dVertexChainage = eType == DPT_BPB || eType == DPT_BEOP   ? oQuery.dSegmentStart + oQuery.dLength
                                   : eType == DPT_BPF || eType == DPT_BBOP ? oQuery.dSegmentStart
                                                                           : oCurrent.m_dChainage;
    const GMP::SegmentC* poElement = poSegment;
    double dStart = oQuery.dSegmentStart;
    double dDirection = 0.0;
    GMP::Point3DC oVertex;
    std::uint16_t usAt = oQuery.usIndex;
    if (IsLine(poSegment)) {
        dDirection = static_cast<const GMP::LineC&>(*poSegment).GetDirection();
        oVertex = bAtEndOfElement ? poSegment->GetToPoint() : poSegment->GetFromPoint();
    } else if (IsArc(poSegment) && eType != DPT_PCB && eType != DPT_BOPX && eType != DPT_EOPX &&
               VERIFY(QPX::DPT_PTF != m_oCurrentPoint.m_eType)) {
        const bool bEndPiece = eType == DPT_APB || eType == DPT_BPB || eType == DPT_BEOP;
        dDirection = bEndPiece ? poSegment->GetEndDirection() : poSegment->GetStartDirection();
        oVertex = bEndPiece ? poSegment->GetToPoint() : poSegment->GetFromPoint();
        m_oBasePointExtensionLine = MakePiece(oVertex, dDirection, bEndPiece);
        poElement = &m_oBasePointExtensionLine;
        // A piece that ends at the vertex starts a metre before it: vertex 150 gives 149. A foot
        // at 1 is then the vertex itself.
        dStart = bEndPiece ? dVertexChainage - 1.0 : dVertexChainage;
        usAt = 0;
    } else {
        VERIFY(false);
        return oQuery.Fallback();
    }
    const auto oFoot = Query(*poElement, oQuery.oPoint, RC_Both);
    if (!oFoot)
        return oQuery.Fallback();
    // Has to come before the limits below, because oQuery.dChainage refers to the output that Take
    // writes.
    oQuery.Take(*oFoot, dStart, eType, poElement, usAt);
    // The line covers the vertex, the design point and the foot, and a metre beyond the outer two.
    const double dMin = std::min({oQuery.dChainage, oCurrent.m_dChainage, dVertexChainage}) - 1.0;
    const double dMax = std::max({oQuery.dChainage, oCurrent.m_dChainage, dVertexChainage}) + 1.0;
    // Differences in chainage serve as distances from the vertex. With vertex and design point at
    // 150 and the foot at 156, the limits are 149 and 157, so the line runs from 1 before the
    // vertex to 7 past it.
    const GMP::Point3DC oFrom(oVertex.GetX() - (dVertexChainage - dMin) * std::cos(dDirection),
                              oVertex.GetY() - (dVertexChainage - dMin) * std::sin(dDirection));
    const GMP::Point3DC oTo(oVertex.GetX() + (dMax - dVertexChainage) * std::cos(dDirection),
                            oVertex.GetY() + (dMax - dVertexChainage) * std::sin(dDirection));
    VERIFY(m_oBasePointExtensionLine.Create(oFrom, oTo) == GMP::GMP_OK);
    if (poElement == &m_oBasePointExtensionLine)
        m_oBasePoint.m_poSegment = &m_oBasePointExtensionLine;
    return 0;
}

} // namespace QPX
