/*
 * Keeps the design points of a reference geometry at one offset and steps a current point through
 * them. Key, vertical and increment points each own their list, and FillDesignPoints merges the
 * three by chainage into a list of plain pointers, which must be emptied whenever an owning list
 * is rebuilt. Key and vertical points cover the whole reference, while increment points cover only
 * a window around a chainage and are walked anew when the current point leaves it. A changed
 * setting therefore first recomputes the key points, if they depend on it, and then calls
 * SetCurrentChainage with a reset.
 */
#include "QPX_DesignPointsManager.hpp"

#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

bool IsNear(double dA, double dB)
{
    return CTT::IsLessEqual(std::abs(dA - dB), TOLERANCE);
}

} // namespace

// The key points must exist before SetCurrentChainage merges the lists and looks for a point at
// the start chainage. Without a reference the lists stay empty.
QpxDesignPointsManagerC::QpxDesignPointsManagerC(QpxReferenceGeometryC* poReference, double dOffset, double dIncrement,
                                                 std::uint32_t uHorizontalTypes, std::uint32_t uVerticalTypes,
                                                 bool bUseCurveIncrement, double dRadiusLimit, double dCurveIncrement,
                                                 bool bUseForwardTangent)
    : m_poReferenceGeometry(poReference), m_dOffset(dOffset), m_dIncrement(dIncrement),
      m_bUseCurveIncrement(bUseCurveIncrement), m_dRadiusLimit(dRadiusLimit), m_dCurveIncrement(dCurveIncrement),
      m_bUseForwardTangent(bUseForwardTangent), m_uHorizontalTypes(uHorizontalTypes), m_uVerticalTypes(uVerticalTypes)
{
    if (!VERIFY(m_poReferenceGeometry != nullptr))
        return;
    ComputeKeyPoints();
    SetCurrentChainage(m_poReferenceGeometry->GetStartChainage(), true);
}

// Computes nothing: the lists stay empty until a setter or SetCurrentChainage fills them.
QpxDesignPointsManagerC::QpxDesignPointsManagerC(QpxReferenceGeometryC* poReference)
    : m_poReferenceGeometry(poReference)
{
    VERIFY(m_poReferenceGeometry != nullptr);
}

QpxDesignPointsManagerC::QpxDesignPointsManagerC(const QpxDesignPointsManagerC& oOther)
{
    *this = oOther;
}

// Both managers then use the same reference geometry, but each owns its points. The subject is not
// copied, so observers of the other manager do not follow this one, and no notification is sent.
QpxDesignPointsManagerC& QpxDesignPointsManagerC::operator=(const QpxDesignPointsManagerC& oOther)
{
    if (this == &oOther)
        return *this;
    m_poReferenceGeometry = oOther.m_poReferenceGeometry;
    m_oCurrentPoint = oOther.m_oCurrentPoint;
    m_bFreeChainage = oOther.m_bFreeChainage;
    m_dOffset = oOther.m_dOffset;
    m_dIncrement = oOther.m_dIncrement;
    m_bUseCurveIncrement = oOther.m_bUseCurveIncrement;
    m_dRadiusLimit = oOther.m_dRadiusLimit;
    m_dCurveIncrement = oOther.m_dCurveIncrement;
    m_bUseForwardTangent = oOther.m_bUseForwardTangent;
    m_uHorizontalTypes = oOther.m_uHorizontalTypes;
    m_uVerticalTypes = oOther.m_uVerticalTypes;
    m_dMinChainage = oOther.m_dMinChainage;
    m_dMaxChainage = oOther.m_dMaxChainage;
    m_dBasePointOffset = oOther.m_dBasePointOffset;
    CopyLists(oOther);
    // Must come after CopyLists, which sets the index to 0 through FillDesignPoints.
    m_nCurrentIndex = oOther.m_nCurrentIndex;
    return *this;
}

void QpxDesignPointsManagerC::CopyLists(const QpxDesignPointsManagerC& oOther)
{
    const auto fnCopy = [](const PointListT& aoFrom, PointListT& aoTo) {
        aoTo.clear();
        for (const auto& poPoint : aoFrom)
            aoTo.push_back(std::make_unique<QpxDesignPointC>(*poPoint));
    };
    fnCopy(oOther.m_vecKeyPoints, m_vecKeyPoints);
    fnCopy(oOther.m_vecVerticalPoints, m_vecVerticalPoints);
    fnCopy(oOther.m_vecIncrementPoints, m_vecIncrementPoints);
    // The other's pointer list would refer to the other's points, so it is rebuilt from the copies
    // instead.
    FillDesignPoints();
}

GMP::SpatialReferencePtrC QpxDesignPointsManagerC::GetSpatialReference() const
{
    if (!VERIFY(m_poReferenceGeometry != nullptr))
        return {};
    return m_poReferenceGeometry->GetSpatialReference();
}

void QpxDesignPointsManagerC::SetCurrentPoint(const QpxDesignPointC& oPoint)
{
    // The current point is a copy, so it outlives any rebuilding of the lists.
    m_oCurrentPoint = oPoint;
    m_oSubject.Notify(EV_CurrentPoint, 0);
    // Without a segment there is nothing to measure from, and the base point offset keeps its last
    // value.
    if (oPoint.m_poSegment == nullptr)
        return;
    if (oPoint.m_eType == DPT_RP) {
        if (!VERIFY(oPoint.m_poSegment->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment))
            return;
        const auto& oArc = static_cast<const GMP::CircularArcC&>(*oPoint.m_poSegment);
        // Seen from the arc the centre is at the offset of its radius, to the right and so
        // positive when the arc is clockwise: 50 for a clockwise radius of 50, -50 for the
        // opposite turn.
        m_dBasePointOffset = oArc.IsClockwise() ? std::abs(oArc.GetRadius()) : -std::abs(oArc.GetRadius());
    } else if (oPoint.m_eType == DPT_BPB || oPoint.m_eType == DPT_BPF) {
        // The bisected point's distance from its tangent.
        const bool bBack = oPoint.m_eType == DPT_BPB;
        const double dBearing =
            MAT::ConvertAngle(bBack ? oPoint.m_poSegment->GetEndDirection() : oPoint.m_poSegment->GetStartDirection());
        const GMP::Point3DC& oVertex = bBack ? oPoint.m_poSegment->GetToPoint() : oPoint.m_poSegment->GetFromPoint();
        const double dDx = oPoint.m_oPoint.GetX() - oVertex.GetX();
        const double dDy = oPoint.m_oPoint.GetY() - oVertex.GetY();
        // The projection on the direction to the right of the bearing, (cos, -sin). With bearing
        // 0, a vertex at (0, 0) and the point at (5, -5) the offset is 5.
        m_dBasePointOffset = dDx * std::cos(dBearing) - dDy * std::sin(dBearing);
    }
}

// For a bisected point or an arc's centre the offset is that of the point itself, as
// SetCurrentPoint worked it out, and not the working offset.
double QpxDesignPointsManagerC::GetOffset() const
{
    const auto eType = m_oCurrentPoint.m_eType;
    return eType == DPT_BPB || eType == DPT_BPF || eType == DPT_RP ? m_dBasePointOffset : m_dOffset;
}

double QpxDesignPointsManagerC::GetBasePointOffset() const
{
    const auto eType = m_oCurrentPoint.m_eType;
    // A wrong type is only reported; the stored value is returned all the same.
    VERIFY(QPX::DPT_BPB == eType || QPX::DPT_BPF == eType || QPX::DPT_RP == eType);
    return m_dBasePointOffset;
}

// Prefers an existing key point, so that a vertical point at the same place inherits its type and
// position, and otherwise has the reference compute one. Empty when the reference cannot compute a
// point there at the working offset.
std::optional<QpxDesignPointC> QpxDesignPointsManagerC::GetHorizontalPointAt(double dChainage)
{
    for (const auto& poPoint : m_vecKeyPoints) {
        const double dKey = poPoint->GetComparisonChainage();
        if (IsNear(dChainage, dKey))
            return *poPoint;
        // The key points run by rising chainage, so nothing further on can match.
        if (CTT::IsGreaterEqual(dKey - dChainage, TOLERANCE))
            break;
    }
    GMP::Point3DC oPoint;
    if (m_poReferenceGeometry->ComputePoint(dChainage, m_dOffset, oPoint) != 0 ||
        m_poReferenceGeometry->GetDesignPoint().m_eError != DPE_None)
        return std::nullopt;
    return m_poReferenceGeometry->GetDesignPoint();
}

// Walks the vertices of the vertical alignment, whose X axis runs along the chainage, and gives
// each the horizontal point found there. Both older lists are emptied first, so an early return
// leaves no vertical points behind.
void QpxDesignPointsManagerC::ComputeVerticalPoints()
{
    m_vecDesignPoints.clear();
    m_vecVerticalPoints.clear();
    if (m_uVerticalTypes == 0 || !VERIFY(m_poReferenceGeometry != nullptr))
        return;
    const int eKind = m_poReferenceGeometry->GetKind();
    if (eKind != RK_Polyline3D && eKind != RK_Area3D)
        return;
    const auto* poReference = dynamic_cast<const QpxReference3DC*>(m_poReferenceGeometry);
    if (!VERIFY(poReference != nullptr) || poReference->GetVerticalAlignment() == nullptr)
        return;
    const QpxReference2DC& oProfile = *poReference->GetVerticalAlignment();
    double dChainage = poReference->GetVerticalStartChainage();
    for (std::uint16_t usVertex = 0; usVertex <= oProfile.GetSegmentCount(); ++usVertex) {
        // A vertex without a horizontal point is skipped, while the chainage below still advances
        // past it.
        if (const auto oHorizontal = GetHorizontalPointAt(dChainage); VERIFY(oHorizontal)) {
            const GMP::SegmentC* poElement = nullptr;
            const std::uint32_t eType = poReference->GetVerticalPointType(dChainage, &poElement);
            if (eType != DPT_Undefined && poElement != nullptr) {
                auto poPoint = std::make_unique<QpxDesignPointC>(*oHorizontal);
                poPoint->m_eVerticalType = eType;
                m_vecVerticalPoints.push_back(std::move(poPoint));
                // No element begins at the end of the profile, so there is no curve to search for
                // a high or low point.
                if (eType != DPT_EOP)
                    AddVerticalCurvePoint(poElement, dChainage);
            }
        }
        if (usVertex < oProfile.GetSegmentCount()) {
            const GMP::SegmentC* poElement = oProfile.GetSegment(usVertex);
            // The advance is the extent in X, not the element's length, which follows the slope: a
            // line rising 3 over 100 is about 100.045 long but covers 100 of chainage.
            dChainage += poElement->GetToPoint().GetX() - poElement->GetFromPoint().GetX();
        }
    }
    // The types are bit flags. Filtering comes last, so a high or low point survives even where
    // the vertex before it is not wanted.
    std::erase_if(m_vecVerticalPoints,
                  [&](const auto& poPoint) { return (poPoint->m_eVerticalType & m_uVerticalTypes) == 0; });
}

// Adds the highest or lowest point of a vertical curve, where its grade is zero, if that lies
// within the element and not at its ends. Staying clear of both ends keeps the list in order and
// avoids doubling a vertex.
void QpxDesignPointsManagerC::AddVerticalCurvePoint(const GMP::SegmentC* poElement, double dChainage)
{
    if (!VERIFY(poElement != nullptr && m_poReferenceGeometry != nullptr))
        return;
    double dAt = 0.0;
    std::uint32_t eType = DPT_Undefined;
    const double dStartX = poElement->GetFromPoint().GetX();
    const double dEndX = poElement->GetToPoint().GetX();
    if (poElement->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment) {
        const auto& oArc = static_cast<const GMP::CircularArcC&>(*poElement);
        const double dCentreX = oArc.GetCentre().GetX();
        // An arc is level directly above or below its centre. From X 0 to 100 with the centre at X
        // 40 the point lies 40 along; with the centre at X 120 there is none.
        if (!CTT::IsGreaterEqual(dCentreX - dStartX, TOLERANCE) || !CTT::IsGreaterEqual(dEndX - dCentreX, TOLERANCE))
            return;
        dAt = dCentreX - dStartX;
        // Run in the direction of rising X, a clockwise arc is a crest and an anticlockwise one a
        // sag.
        eType = oArc.IsClockwise() ? DPT_HIGH : DPT_LOW;
    } else if (poElement->GetGeometryType() == GeometryBaseC::GT_Parabola2Segment) {
        const auto& oCurve = static_cast<const GMP::Parabola2C&>(*poElement);
        const double dLength = dEndX - dStartX;
        // The arctangents of the grades, as the design's own rule has it: 140.004 rather than 140 on a 2 % to −3 %
        // crest of 100 m.
        const double dA1 = std::atan(oCurve.GetStartGrade());
        const double dA2 = std::atan(oCurve.GetEndGrade());
        // With equal grades the curve has no turning point, and the division below would be by
        // zero.
        if (dA2 == dA1)
            return;
        // Treats the angle as changing evenly along the curve and takes the place where it passes
        // zero. Grades of 2 % and 1 % over 100 give about 200, beyond the end, so the next test
        // rejects them.
        dAt = -dA1 * dLength / (dA2 - dA1);
        if (!CTT::IsGreaterEqual(dAt, TOLERANCE) || !CTT::IsGreaterEqual(dLength - dAt, TOLERANCE))
            return;
        eType = dA2 - dA1 < 0.0 ? DPT_HIGH : DPT_LOW;
    } else {
        return;
    }
    const auto oHorizontal = GetHorizontalPointAt(dChainage + dAt);
    if (!VERIFY(oHorizontal))
        return;
    auto poPoint = std::make_unique<QpxDesignPointC>(*oHorizontal);
    poPoint->m_eVerticalType = eType;
    m_vecVerticalPoints.push_back(std::move(poPoint));
}

// The curve increment applies only to arcs whose radius is at or below the limit. Wider arcs,
// other elements and a null segment use the ordinary increment.
double QpxDesignPointsManagerC::GetIncrementOf(const GMP::SegmentC* poSegment) const
{
    if (m_bUseCurveIncrement && poSegment != nullptr &&
        poSegment->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment &&
        CTT::IsLessEqual(std::abs(static_cast<const GMP::CircularArcC*>(poSegment)->GetRadius()), m_dRadiusLimit))
        return m_dCurveIncrement;
    return m_dIncrement;
}

/// Where the walks backwards and forwards from a chainage stand: the element each is on, its index, and the
/// chainage reached.
struct QpxDesignPointsManagerC::IncrementWalkC {
    QpxReference2DC& oReference;
    const GMP::SegmentC* poBack = nullptr;
    const GMP::SegmentC* poForward = nullptr;
    // The indices may stand one outside the segments, at -1 or at the count, while a walk is still
    // on an extension.
    int nBack = 0;
    int nForward = 0;
    // The chainages at which each walk leaves its present element.
    double dBackStart = 0.0;
    double dForwardEnd = 0.0;
    double dBack = 0.0;
    double dForward = 0.0;
    // On an extension a walk no longer stops at the element's end and takes no further element;
    // the point count or a failed computation ends it.
    bool bBackOnExtension = false;
    bool bForwardOnExtension = false;
};

void QpxDesignPointsManagerC::ComputeIncrementPoints(double dChainage)
{
    if (!VERIFY(m_poReferenceGeometry != nullptr))
        return;
    // Emptied together with the points it refers to. SetCurrentChainage fills it again right after
    // this call.
    m_vecDesignPoints.clear();
    m_vecIncrementPoints.clear();
    auto* poReference = dynamic_cast<QpxReference2DC*>(m_poReferenceGeometry);
    // The increments become divisors in the walks. Written as !(x > 0.0), the test turns away NaN
    // as well as zero and negative values.
    if (poReference == nullptr || poReference->GetSegmentCount() == 0 || !(m_dIncrement > 0.0) ||
        (m_bUseCurveIncrement && !(m_dCurveIncrement > 0.0)) || !IsFinite(dChainage))
        return;
    IncrementWalkC oWalk{*poReference};
    oWalk.dBack = oWalk.dForward = dChainage;
    if (!StartIncrementWalk(dChainage, oWalk))
        return;
    WalkIncrementsBack(oWalk);
    WalkIncrementsForward(oWalk);
    // The limits of the window were set during the walks, so they still hold after points of
    // unwanted types have gone.
    std::erase_if(m_vecIncrementPoints, [&](const auto& poPoint) { return !poPoint->HasType(m_uHorizontalTypes); });
}

// Places both walks on the element at the given chainage. Returns false, leaving no increment
// points, when the reference fails there for any reason other than an offset that reaches an arc's
// centre.
bool QpxDesignPointsManagerC::StartIncrementWalk(double dChainage, IncrementWalkC& oWalk)
{
    QpxReference2DC& oReference = oWalk.oReference;
    const double dStart = oReference.GetStartChainage();
    const std::uint16_t usLast = oReference.GetSegmentCount() - 1;
    GMP::Point3DC oPoint;
    const bool bComputed = oReference.ComputePoint(dChainage, m_dOffset, oPoint) == 0;
    const QpxDesignPointC oAt = oReference.GetDesignPoint();
    if (bComputed && oAt.HasType(DPT_EXT | DPT_BOPX | DPT_EOPX)) {
        if (CTT::IsLessEqual(dChainage - dStart, TOLERANCE)) {
            oWalk.poBack = oWalk.poForward = &oReference.GetBeginExtension();
            oWalk.bBackOnExtension = true;
            // Out of the begin extension the walk forwards enters the first segment.
            oWalk.nForward = -1;
        } else {
            oWalk.poBack = oWalk.poForward = &oReference.GetEndExtension();
            oWalk.nForward = usLast;
            oWalk.bForwardOnExtension = true;
            // Out of the end extension the walk backwards enters the last segment.
            oWalk.nBack = usLast + 1;
        }
        oWalk.dBackStart = oAt.m_dSegmentStartChainage;
        oWalk.dForwardEnd = oWalk.dBackStart + oWalk.poBack->GetLength();
        return true;
    }
    if (bComputed) {
        oWalk.poBack = oWalk.poForward = oAt.m_poSegment;
        oWalk.nBack = oWalk.nForward = oAt.m_nSegmentIndex;
        oWalk.dBackStart = oAt.m_dSegmentStartChainage;
        oWalk.dForwardEnd = oWalk.dBackStart + oAt.m_poSegment->GetLength();
        return true;
    }
    if (!VERIFY(QPX::DPE_CurveOffsetRadius == oAt.m_eError))
        return false;
    StartIncrementWalkAroundArc(oAt, oWalk);
    return true;
}

void QpxDesignPointsManagerC::StartIncrementWalkAroundArc(const QpxDesignPointC& oAt, IncrementWalkC& oWalk)
{
    // The offset reaches the arc's centre: the walks start on the elements either side of it.
    QpxReference2DC& oReference = oWalk.oReference;
    const double dStart = oReference.GetStartChainage();
    const std::uint16_t usLast = oReference.GetSegmentCount() - 1;
    // No point can be computed on the arc itself, so it is left out whole. With an arc from 50 to
    // 80 the walk backwards begins at 50 and the walk forwards at 80.
    const int nArc = oAt.m_nSegmentIndex;
    const double dArcLength = oReference.GetSegment(static_cast<std::uint16_t>(nArc))->GetLength();
    if (nArc > 0) {
        oWalk.nBack = nArc - 1;
        oWalk.poBack = oReference.GetSegment(static_cast<std::uint16_t>(oWalk.nBack));
        oWalk.dBack = oAt.m_dSegmentStartChainage;
        oWalk.dBackStart = oWalk.dBack - oWalk.poBack->GetLength();
    } else {
        oWalk.poBack = &oReference.GetBeginExtension();
        oWalk.dBack = dStart;
        oWalk.dBackStart = dStart - oWalk.poBack->GetLength();
    }
    if (nArc < usLast) {
        oWalk.nForward = nArc + 1;
        oWalk.poForward = oReference.GetSegment(static_cast<std::uint16_t>(oWalk.nForward));
        oWalk.dForward = oAt.m_dSegmentStartChainage + dArcLength;
    } else {
        oWalk.poForward = &oReference.GetEndExtension();
        oWalk.nForward = usLast;
        oWalk.dForward = dStart + oReference.GetLength();
        oWalk.bForwardOnExtension = true;
    }
    oWalk.dForwardEnd = oWalk.dForward + oWalk.poForward->GetLength();
}

// Leaves its result in the reference's design point, which the walks must read before the next
// computation. False means that the offset reaches the arc's centre. As that holds along the whole
// arc, the walk gives up the element and not just this step.
bool QpxDesignPointsManagerC::ComputeIncrementPoint(QpxReference2DC& oReference, double dAt) const
{
    GMP::Point3DC oTaken;
    if (oReference.ComputePoint(dAt, m_dOffset, oTaken) != 0) {
        if (oReference.GetDesignPoint().m_eError == DPE_CurveOffsetRadius)
            return false;
        VERIFY(false);
    }
    return true;
}

void QpxDesignPointsManagerC::WalkIncrementsBack(IncrementWalkC& oWalk)
{
    // Rounding may leave a chainage just above its multiple, and the same multiple would then be
    // found again. Half a tolerance pushes it below.
    constexpr double HALF = TOLERANCE / 2.0;
    QpxReference2DC& oReference = oWalk.oReference;
    int nCount = 0;
    while (oWalk.poBack != nullptr && nCount < MAX_INCREMENT_POINTS) {
        const double dStep = GetIncrementOf(oWalk.poBack);
        for (;;) {
            const double dBack = oWalk.dBack;
            // Takes the next lower multiple of the step: 95 and 100 both give 80 for a step of 20.
            // Since trunc rounds towards zero, one more is subtracted at or below zero, so 0 gives
            // -20 and -30 gives -40.
            oWalk.dBack = !CTT::IsLessEqual(dBack, TOLERANCE) ? std::trunc((dBack - HALF) / dStep) * dStep
                                                              : std::trunc((dBack - HALF) / dStep - 1.0) * dStep;
            // A multiple on the element's start is still taken here. The next element begins
            // strictly below it, so it is not taken twice.
            if (!oWalk.bBackOnExtension && CTT::IsGreaterEqual(oWalk.dBackStart - oWalk.dBack, TOLERANCE))
                break;
            if (!ComputeIncrementPoint(oReference, oWalk.dBack))
                break;
            // Inserting at the front keeps the list in rising order, which the merge in
            // FillDesignPoints needs.
            m_vecIncrementPoints.insert(m_vecIncrementPoints.begin(),
                                        std::make_unique<QpxDesignPointC>(oReference.GetDesignPoint()));
            m_dMinChainage = oWalk.dBack;
            if (++nCount >= MAX_INCREMENT_POINTS)
                break;
        }
        if (oWalk.bBackOnExtension || nCount >= MAX_INCREMENT_POINTS)
            break;
        // The last step went past the element or failed, so the walk resumes from the joint, where
        // the step may differ. Leaving an arc at 50 for a line with step 20, the next point is 40.
        oWalk.dBack = oWalk.dBackStart;
        if (oWalk.nBack > 0) {
            --oWalk.nBack;
            oWalk.poBack = oReference.GetSegment(static_cast<std::uint16_t>(oWalk.nBack));
        } else {
            oWalk.bBackOnExtension = true;
            oWalk.poBack = &oReference.GetBeginExtension();
        }
        oWalk.dBackStart -= oWalk.poBack->GetLength();
    }
}

void QpxDesignPointsManagerC::WalkIncrementsForward(IncrementWalkC& oWalk)
{
    constexpr double HALF = TOLERANCE / 2.0;
    QpxReference2DC& oReference = oWalk.oReference;
    const int nLast = oReference.GetSegmentCount() - 1;
    int nCount = 0;
    // Backing off by the tolerance lets this walk take the starting chainage itself when it is a
    // multiple. The walk backwards never does, so the point appears once.
    oWalk.dForward -= TOLERANCE;
    while (oWalk.poForward != nullptr && nCount < MAX_INCREMENT_POINTS) {
        const double dStep = GetIncrementOf(oWalk.poForward);
        for (;;) {
            const double dForward = oWalk.dForward;
            // Takes the next higher multiple: 95 gives 100 for a step of 20. For negative
            // chainages trunc already rounds upwards, so -30 gives -20 without adding one.
            oWalk.dForward = CTT::IsGreaterEqual(dForward, -TOLERANCE)
                                 ? std::trunc((dForward + HALF) / dStep + 1.0) * dStep
                                 : std::trunc((dForward + HALF) / dStep) * dStep;
            // A multiple on the element's end is left to the element that begins there, just as in
            // the walk backwards.
            if (!oWalk.bForwardOnExtension && CTT::IsLessEqual(oWalk.dForwardEnd - oWalk.dForward, TOLERANCE))
                break;
            if (!ComputeIncrementPoint(oReference, oWalk.dForward))
                break;
            m_vecIncrementPoints.push_back(std::make_unique<QpxDesignPointC>(oReference.GetDesignPoint()));
            m_dMaxChainage = oWalk.dForward;
            if (++nCount >= MAX_INCREMENT_POINTS)
                break;
        }
        if (oWalk.bForwardOnExtension || nCount >= MAX_INCREMENT_POINTS)
            break;
        // Starting just short of the joint lets the next element take a multiple that falls on it.
        oWalk.dForward = oWalk.dForwardEnd - TOLERANCE;
        if (oWalk.nForward < nLast) {
            ++oWalk.nForward;
            oWalk.poForward = oReference.GetSegment(static_cast<std::uint16_t>(oWalk.nForward));
        } else {
            oWalk.bForwardOnExtension = true;
            oWalk.poForward = &oReference.GetEndExtension();
        }
        oWalk.dForwardEnd += oWalk.poForward->GetLength();
    }
}

// Merges the three lists, each expected to run by rising chainage. The result owns nothing and
// stays valid only while those lists are untouched. Every round uses up at least one point, so the
// loop ends.
void QpxDesignPointsManagerC::FillDesignPoints()
{
    m_vecDesignPoints.clear();
    m_nCurrentIndex = 0;
    std::size_t ulA = 0;
    std::size_t ulB = 0;
    std::size_t ulC = 0;
    const auto fnAppend = [&](QpxDesignPointC& oPoint) { m_vecDesignPoints.push_back(&oPoint); };
    while (ulA < m_vecKeyPoints.size() || ulB < m_vecVerticalPoints.size() || ulC < m_vecIncrementPoints.size()) {
        const bool bA = ulA < m_vecKeyPoints.size();
        const bool bB = ulB < m_vecVerticalPoints.size();
        const bool bC = ulC < m_vecIncrementPoints.size();
        QpxDesignPointC* poA = bA ? m_vecKeyPoints[ulA].get() : nullptr;
        QpxDesignPointC* poB = bB ? m_vecVerticalPoints[ulB].get() : nullptr;
        // Key points are ordered by their comparison chainage, the one GetHorizontalPointAt
        // searches by, and the others by their own.
        const double dA = bA ? poA->GetComparisonChainage() : 0.0;
        const double dB = bB ? poB->m_dChainage : 0.0;
        const double dC = bC ? m_vecIncrementPoints[ulC]->m_dChainage : 0.0;
        // Of points that coincide the key point stands, then the vertical, then the increment point; a key point
        // takes a coinciding vertical point's kind.
        const bool bTakeA =
            bA && (!bB || CTT::IsLessEqual(dA - dB, TOLERANCE)) && (!bC || CTT::IsLessEqual(dA - dC, TOLERANCE));
        const bool bTakeB = !bTakeA && bB && (!bC || CTT::IsLessEqual(dB - dC, TOLERANCE));
        if (bTakeA) {
            // A key, a vertical and an increment point all at 100 thus become one entry: the key
            // point, with the vertical kind written into it.
            if (bB && IsNear(dA, dB)) {
                poA->m_eVerticalType = poB->m_eVerticalType;
                ++ulB;
            }
            if (bC && IsNear(dA, dC))
                ++ulC;
            fnAppend(*poA);
            ++ulA;
        } else if (bTakeB) {
            if (bC && IsNear(dB, dC))
                ++ulC;
            fnAppend(*poB);
            ++ulB;
        } else {
            fnAppend(*m_vecIncrementPoints[ulC]);
            ++ulC;
        }
    }
}

// Gives the chainage under which a point is found. A bisected point inside the reference answers
// to its vertex: one at 95 on a back element that starts at 60 and is 40 long is found at 100.
// Past the start or end it keeps its own chainage.
double QpxDesignPointsManagerC::GetMatchChainage(const QpxDesignPointC& oPoint) const
{
    if (oPoint.m_poSegment == nullptr)
        return oPoint.m_dChainage;
    const double dStart = m_poReferenceGeometry->GetStartChainage();
    const double dEnd = dStart + m_poReferenceGeometry->GetLength();
    if (oPoint.m_eType == DPT_BPB && CTT::IsGreaterEqual(dEnd - oPoint.m_dChainage, TOLERANCE))
        return oPoint.m_dSegmentStartChainage + oPoint.m_poSegment->GetLength();
    if (oPoint.m_eType == DPT_BPF && CTT::IsGreaterEqual(oPoint.m_dChainage - dStart, TOLERANCE))
        return oPoint.m_dSegmentStartChainage;
    return oPoint.m_dChainage;
}

// Makes the point at a chainage current. The increment window is rebuilt on a reset, when the list
// is empty, or when the chainage is at or beyond the window's limits.
void QpxDesignPointsManagerC::SetCurrentChainage(double dChainage, bool bReset)
{
    if (!VERIFY(m_poReferenceGeometry != nullptr))
        return;
    if (bReset)
        m_vecDesignPoints.clear();
    if (m_vecDesignPoints.empty() || CTT::IsLessEqual(dChainage, m_dMinChainage) ||
        CTT::IsGreaterEqual(dChainage, m_dMaxChainage)) {
        ComputeIncrementPoints(dChainage);
        FillDesignPoints();
    }
    // The first match in list order wins where several points share a vertex.
    for (std::size_t ulIndex = 0; ulIndex < m_vecDesignPoints.size(); ++ulIndex)
        if (IsNear(dChainage, GetMatchChainage(*m_vecDesignPoints[ulIndex]))) {
            m_nCurrentIndex = ulIndex;
            m_bFreeChainage = false;
            SetCurrentPoint(*m_vecDesignPoints[ulIndex]);
            return;
        }
    // Between the design points the current point is a free one computed on the spot. Its index
    // means nothing, and stepping from it searches by chainage instead.
    GMP::Point3DC oPoint;
    m_poReferenceGeometry->ComputePoint(dChainage, m_dOffset, oPoint);
    const QpxDesignPointC oFree = m_poReferenceGeometry->GetDesignPoint();
    SetCurrentPoint(oFree);
    m_bFreeChainage = true;
    m_nCurrentIndex = 0;
}

const QpxDesignPointC* QpxDesignPointsManagerC::GetNextPoint(bool bMove)
{
    // At the edge of the window there may be further points not yet computed, so the window is
    // first laid anew around the current point.
    if (CTT::IsLessEqual(m_dMaxChainage - m_oCurrentPoint.m_dChainage, TOLERANCE))
        SetCurrentChainage(m_oCurrentPoint.m_dChainage, true);
    if (m_vecDesignPoints.empty())
        return &m_oCurrentPoint;
    // Read after the possible rebuild, which changes the index.
    const std::size_t ulBefore = m_nCurrentIndex;
    if (!m_bFreeChainage) {
        // On the last entry the index stays, and that entry is offered again.
        if (m_nCurrentIndex + 1 < m_vecDesignPoints.size())
            ++m_nCurrentIndex;
    } else {
        // From a free chainage the next point is the first one clearly beyond it.
        const auto itFound = std::ranges::find_if(m_vecDesignPoints, [&](const QpxDesignPointC* poPoint) {
            return CTT::IsGreaterEqual(poPoint->m_dChainage, m_oCurrentPoint.m_dChainage + TOLERANCE);
        });
        if (itFound == m_vecDesignPoints.end()) {
            m_nCurrentIndex = 0;
            return &m_oCurrentPoint;
        }
        m_nCurrentIndex = static_cast<std::size_t>(itFound - m_vecDesignPoints.begin());
    }
    return OfferIndexedPoint(ulBefore, bMove);
}

const QpxDesignPointC* QpxDesignPointsManagerC::GetPreviousPoint(bool bMove)
{
    if (CTT::IsLessEqual(m_oCurrentPoint.m_dChainage - m_dMinChainage, TOLERANCE))
        SetCurrentChainage(m_oCurrentPoint.m_dChainage, true);
    if (m_vecDesignPoints.empty())
        return &m_oCurrentPoint;
    const std::size_t ulBefore = m_nCurrentIndex;
    if (!m_bFreeChainage) {
        if (m_nCurrentIndex > 0)
            --m_nCurrentIndex;
    } else {
        // Searching from the back finds the nearest point below the free chainage.
        const auto itFound =
            std::find_if(m_vecDesignPoints.rbegin(), m_vecDesignPoints.rend(), [&](const QpxDesignPointC* poPoint) {
                return CTT::IsLessEqual(poPoint->m_dChainage, m_oCurrentPoint.m_dChainage - TOLERANCE);
            });
        if (itFound == m_vecDesignPoints.rend()) {
            m_nCurrentIndex = 0;
            return &m_oCurrentPoint;
        }
        // Turns the reverse iterator into an index: among five entries the second from the back
        // gives 4 - 1 = 3.
        m_nCurrentIndex = static_cast<std::size_t>(m_vecDesignPoints.rend() - itFound - 1);
    }
    return OfferIndexedPoint(ulBefore, bMove);
}

// Ends a step for which m_nCurrentIndex already holds the candidate; the list must not be empty.
// Without a move the index is put back and the pointer leads into the list, so it lasts only until
// the next rebuild. With a move observers are notified.
const QpxDesignPointC* QpxDesignPointsManagerC::OfferIndexedPoint(std::size_t ulBefore, bool bMove)
{
    const QpxDesignPointC* poCandidate = m_vecDesignPoints[m_nCurrentIndex];
    if (!bMove) {
        m_nCurrentIndex = ulBefore;
        return poCandidate;
    }
    m_bFreeChainage = false;
    SetCurrentPoint(*poCandidate);
    return &m_oCurrentPoint;
}

const QpxDesignPointC* QpxDesignPointsManagerC::OfferEndPoint(const QpxDesignPointC& oEnd, bool bMove)
{
    if (!bMove)
        return &oEnd;
    m_bFreeChainage = false;
    // Goes by chainage and not by index, because the increment window has to move to the end as
    // well. The chainage is passed by value, so it survives the rebuild that may destroy oEnd.
    SetCurrentChainage(oEnd.m_dChainage, true);
    return &m_oCurrentPoint;
}

const QpxDesignPointC* QpxDesignPointsManagerC::GetFirstPoint(bool bMove)
{
    const auto itFound = std::ranges::find_if(
        m_vecDesignPoints, [](const QpxDesignPointC* poPoint) { return poPoint->HasType(DPT_StartTypes); });
    // An empty list returns the current point quietly; only a filled list without a start point is
    // reported.
    if (m_vecDesignPoints.empty() || !VERIFY(itFound != m_vecDesignPoints.end()))
        return &m_oCurrentPoint;
    return OfferEndPoint(**itFound, bMove);
}

const QpxDesignPointC* QpxDesignPointsManagerC::GetLastPoint(bool bMove)
{
    // Searched from the back, so the last of several end points is the one offered.
    const auto itFound = std::find_if(m_vecDesignPoints.rbegin(), m_vecDesignPoints.rend(),
                                      [](const QpxDesignPointC* poPoint) { return poPoint->HasType(DPT_EndTypes); });
    if (m_vecDesignPoints.empty() || !VERIFY(itFound != m_vecDesignPoints.rend()))
        return &m_oCurrentPoint;
    return OfferEndPoint(**itFound, bMove);
}

void QpxDesignPointsManagerC::SetOffset(double dOffset)
{
    // Values that are not finite and changes below the tolerance are ignored, which spares the
    // recomputation and the notification.
    if (!IsFinite(dOffset) || !CTT::IsGreaterEqual(std::abs(m_dOffset - dOffset), TOLERANCE))
        return;
    m_dOffset = dOffset;
    ComputeKeyPoints();
    SetCurrentChainage(m_oCurrentPoint.m_dChainage, true);
}

void QpxDesignPointsManagerC::SetPointTypes(std::uint32_t uHorizontalTypes, std::uint32_t uVerticalTypes)
{
    if (uHorizontalTypes == m_uHorizontalTypes && uVerticalTypes == m_uVerticalTypes)
        return;
    m_uHorizontalTypes = uHorizontalTypes;
    m_uVerticalTypes = uVerticalTypes;
    // Filtering the present lists again would not do, because points of types not wanted before
    // have already been erased.
    ComputeKeyPoints();
    SetCurrentChainage(m_oCurrentPoint.m_dChainage, true);
}

void QpxDesignPointsManagerC::SetIncrements(double dIncrement, bool bUseCurveIncrement, double dRadiusLimit,
                                            double dCurveIncrement)
{
    if (!CTT::IsGreaterEqual(std::abs(m_dIncrement - dIncrement), TOLERANCE) &&
        bUseCurveIncrement == m_bUseCurveIncrement &&
        !CTT::IsGreaterEqual(std::abs(m_dRadiusLimit - dRadiusLimit), TOLERANCE) &&
        !CTT::IsGreaterEqual(std::abs(m_dCurveIncrement - dCurveIncrement), TOLERANCE))
        return;
    m_dIncrement = dIncrement;
    m_bUseCurveIncrement = bUseCurveIncrement;
    m_dRadiusLimit = dRadiusLimit;
    m_dCurveIncrement = dCurveIncrement;
    // Key and vertical points do not depend on the increments, so only the window is walked anew.
    SetCurrentChainage(m_oCurrentPoint.m_dChainage, true);
}

void QpxDesignPointsManagerC::SetUseForwardTangent(bool bUseForwardTangent)
{
    if (bUseForwardTangent == m_bUseForwardTangent)
        return;
    m_bUseForwardTangent = bUseForwardTangent;
    double dChainage = m_oCurrentPoint.m_dChainage;
    // A bisected point's chainage changes with the tangent, from 95 to 105 in the case of a vertex
    // at 100. The vertex's own chainage stays, and through GetMatchChainage it finds the new
    // bisected point.
    if (m_oCurrentPoint.m_poSegment != nullptr && m_oCurrentPoint.m_eType == DPT_BPB)
        dChainage = m_oCurrentPoint.m_dSegmentStartChainage + m_oCurrentPoint.m_poSegment->GetLength();
    else if (m_oCurrentPoint.m_poSegment != nullptr && m_oCurrentPoint.m_eType == DPT_BPF)
        dChainage = m_oCurrentPoint.m_dSegmentStartChainage;
    ComputeKeyPoints();
    SetCurrentChainage(dChainage, true);
}

} // namespace QPX
