/*
 * Keeps a plan or vertical alignment as an ordered chain of segments and answers questions about
 * its length, gaps and closure. Segments enter one by one, from another reference or from a
 * polyline, and end in AppendNew, which also updates the height flags and offset limits. In
 * point-based mode, which ReadJobPoint switches on when the first vertex refers to a point in the
 * job, segments are rebuilt from the current job points instead of copied. Methods that add
 * segments return 0 for success, which includes segments skipped and counted for having no length.
 * In a vertical alignment X is the distance along and Y the height.
 */
#include "QPX_Reference.hpp"

#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "ODM_Point.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

/// The point a metre from another in a bearing, in its spatial reference and without height.
GMP::Point3DC StepFrom(const GMP::Point3DC& oFrom, double dBearing)
{
    // Sine goes to X and cosine to Y because a bearing counts clockwise from the Y axis: 0 steps
    // along Y, a quarter turn along X.
    GMP::Point3DC oPoint(oFrom.GetX() + std::sin(dBearing), oFrom.GetY() + std::cos(dBearing));
    oPoint.SetSpatialReference(oFrom.GetSpatialReference());
    return oPoint;
}

// Tells whether the height differs from zero, whereas the point's own HasHeight is asked whether
// there is one at all.
bool HasHeight(const GMP::Point3DC& oPoint)
{
    return std::abs(oPoint.GetZ()) >= TOLERANCE;
}

} // namespace

QpxReference2DC::QpxReference2DC(int eKind, bool bVerticalAlignment, ODM::DbDatabaseC oJob)
    : QpxReferenceGeometryC(std::move(oJob)), m_eKind(eKind), m_bVerticalAlignment(bVerticalAlignment)
{
}

QpxReference2DC::QpxReference2DC(const QpxReference2DC& oOther)
    : QpxReferenceGeometryC(oOther), m_eKind(oOther.m_eKind), m_bVerticalAlignment(oOther.m_bVerticalAlignment),
      m_usSkippedSegments(oOther.m_usSkippedSegments)
{
    // Each segment is cloned, so the copy and its source never share one.
    for (const GMP::SegmentPtrC& spSegment : oOther.m_vecSegments)
        m_vecSegments.push_back(spSegment->Clone());
}

QpxReference2DC& QpxReference2DC::operator=(const QpxReference2DC& oOther)
{
    if (this != &oOther) {
        // Cloning is done on a local copy before this object changes; if a clone throws, the
        // target keeps its old chain.
        QpxReference2DC oCopy(oOther);
        QpxReferenceGeometryC::operator=(oCopy);
        m_vecSegments = std::move(oCopy.m_vecSegments);
        m_eKind = oCopy.m_eKind;
        m_bVerticalAlignment = oCopy.m_bVerticalAlignment;
        m_usSkippedSegments = oCopy.m_usSkippedSegments;
    }
    return *this;
}

// The pointer refers into the first segment, so it must not be used after the chain changes. An
// empty chain gives nullptr.
const GMP::Point3DC* QpxReference2DC::GetStartPoint() const
{
    return m_vecSegments.empty() ? nullptr : &m_vecSegments.front()->GetFromPoint();
}

const GMP::Point3DC* QpxReference2DC::GetEndPoint() const
{
    return m_vecSegments.empty() ? nullptr : &m_vecSegments.back()->GetToPoint();
}

double QpxReference2DC::GetLength() const
{
    double dLength = 0.0;
    for (const GMP::SegmentPtrC& spSegment : m_vecSegments) {
        if (!m_bVerticalAlignment) {
            dLength += spSegment->GetLength();
            continue;
        }
        // A profile is measured along its horizontal axis, not along the slope: from (0, 100) to
        // (50, 102) counts 50, not 50.04.
        const double dHrzDist = spSegment->GetToPoint().GetX() - spSegment->GetFromPoint().GetX();
        VERIFY(dHrzDist >= 0.0);
        dLength += dHrzDist;
    }
    return dLength;
}

const GMP::SegmentC* QpxReference2DC::GetSegment(std::uint16_t usIndex) const
{
    return usIndex < m_vecSegments.size() ? m_vecSegments[usIndex].get() : nullptr;
}

GMP::SpatialReferencePtrC QpxReference2DC::GetSpatialReference() const
{
    // The first segment answers for the whole chain.
    return m_vecSegments.empty() ? GMP::SpatialReferencePtrC() : m_vecSegments.front()->GetSpatialReference();
}

// Lines and arcs suit both alignments. Transition curves belong to the plan only, the Parabola2
// segment to the profile only.
bool QpxReference2DC::IsAllowed(const GMP::SegmentC& oSegment) const
{
    switch (oSegment.GetGeometryType()) {
    case GeometryBaseC::GT_LineSegment:
    case GeometryBaseC::GT_CircularArcSegment: return true;
    case GeometryBaseC::GT_ClothoidSegment:
    case GeometryBaseC::GT_Parabola3Segment:
    case GeometryBaseC::GT_BlossSegment: return !m_bVerticalAlignment;
    case GeometryBaseC::GT_Parabola2Segment: return m_bVerticalAlignment;
    default: return false;
    }
}

// Start chainage, job and alignment type are not touched here; SetFromPolyline sets these itself
// after the call.
void QpxReference2DC::Clear()
{
    m_usSkippedSegments = 0;
    m_dMinOffset = -2000.0;
    m_dMaxOffset = 2000.0;
    m_b3D = m_bNonZeroHeight = m_bPointBased = false;
    m_strName = StringC();
    m_vecSegments.clear();
}

// Returns 1 for a null or disallowed segment, a line or arc that cannot be rebuilt, or a full
// chain. The caller keeps its segment, since a clone or a rebuilt one is stored.
int QpxReference2DC::AddSegment(const GMP::SegmentC* poSegment)
{
    if (!VERIFY(poSegment != nullptr) || !VERIFY(IsAllowed(*poSegment)))
        return 1;
    GMP::SegmentPtrC spNew;
    if (!m_bPointBased) {
        // Without a usable length the segment is counted and left out, and the caller still sees
        // success.
        if (IsUndefined(poSegment->GetLength()) || poSegment->IsEmpty()) {
            ++m_usSkippedSegments;
            return 0;
        }
        spNew = poSegment->Clone();
    } else {
        // Its points may have been moved or deleted since: the line then cannot be built, which the caller says.
        spNew = CreateSegmentFromJobPoints(*poSegment);
        if (!spNew)
            return 1;
        if (IsUndefined(spNew->GetLength()) || spNew->GetLength() < TOLERANCE) {
            ++m_usSkippedSegments;
            return 0;
        }
    }
    return AppendNew(spNew);
}

// Stores the given segment itself without cloning, so the caller must not change it afterwards.
int QpxReference2DC::TakeSegment(GMP::SegmentPtrC spSegment)
{
    // Point-based chains need the segment rebuilt from job points, and a null pointer is refused
    // there by AddSegment's own check.
    if (m_bPointBased || spSegment == nullptr)
        return AddSegment(spSegment.get());
    if (!VERIFY(IsAllowed(*spSegment)))
        return 1;
    if (IsUndefined(spSegment->GetLength()) || spSegment->IsEmpty()) {
        ++m_usSkippedSegments;
        return 0;
    }
    return AppendNew(spSegment);
}

int QpxReference2DC::AppendNew(const GMP::SegmentPtrC& spNew)
{
    // The limit is tested before the insertion, so a refused segment leaves chain, flags and
    // offsets as they were.
    if (!VERIFY(m_vecSegments.size() < MAX_SEGMENTS))
        return 1;
    m_vecSegments.push_back(spNew);

    // m_b3D can only be lowered here: one end without height ends it for the whole chain, so the
    // caller must set it to true beforehand. For point-based chains ReadJobPoint does this work.
    if (!m_bPointBased && m_b3D) {
        if (!spNew->GetFromPoint().HasHeight() || !spNew->GetToPoint().HasHeight())
            m_b3D = false;
        else if (!m_bNonZeroHeight)
            m_bNonZeroHeight = HasHeight(spNew->GetFromPoint()) || HasHeight(spNew->GetToPoint());
    }
    switch (spNew->GetGeometryType()) {
    case GeometryBaseC::GT_CircularArcSegment: {
        const auto& oArc = static_cast<const GMP::CircularArcC&>(*spNew);
        // An offset towards the centre must stay below the radius, or the offset curve would
        // collapse. Clockwise arcs have their centre on the right and limit the positive side, the
        // others the negative side. From 2000, a clockwise radius of 300 lowers m_dMaxOffset to
        // 300 less TOLERANCE; a later one of 500 changes nothing.
        const double dReach = std::abs(oArc.GetRadius()) - TOLERANCE;
        // Offsets are sideways in plan, so profile arcs do not limit them.
        if (m_bVerticalAlignment)
            break;
        if (oArc.IsClockwise() && dReach <= m_dMaxOffset)
            m_dMaxOffset = dReach;
        if (!oArc.IsClockwise() && dReach <= std::abs(m_dMinOffset))
            m_dMinOffset = -dReach;
        break;
    }
    case GeometryBaseC::GT_ClothoidSegment: m_eTransitionCurveType = 1; break;
    case GeometryBaseC::GT_Parabola3Segment: m_eTransitionCurveType = 2; break;
    default: break;
    }
    return 0;
}

// Replaces the chain by the source's segments and keeps only this reference's name. If one is
// refused, this object returns to its former state, but the source stays empty either way.
int QpxReference2DC::TakeSegments(QpxReference2DC&& oSource)
{
    // A copy of what is kept besides the chain, and the chain itself, to go back to: no segment is copied.
    QpxReference2DC oKept(m_eKind, m_bVerticalAlignment);
    oKept.QpxReferenceGeometryC::operator=(*this);
    const std::uint16_t usSkipped = m_usSkippedSegments;
    std::vector<GMP::SegmentPtrC> vecKept = std::move(m_vecSegments);
    std::vector<GMP::SegmentPtrC> vecTaken = std::move(oSource.m_vecSegments);
    oSource.Clear();
    // Must come after the state has been put aside, and it also resets the name, which is why the
    // name is set again next.
    Clear();
    m_strName = oKept.GetReferenceName();
    // As AddSegment, which after Clear takes no job points, but without a copy.
    const auto fnTake = [this](const GMP::SegmentPtrC& spSegment) {
        if (!VERIFY(IsAllowed(*spSegment)))
            return 1;
        if (!IsUndefined(spSegment->GetLength()) && !spSegment->IsEmpty())
            return AppendNew(spSegment);
        ++m_usSkippedSegments;
        return 0;
    };
    for (const GMP::SegmentPtrC& spSegment : vecTaken) {
        if (const int nResult = fnTake(spSegment); nResult != 0) {
            QpxReferenceGeometryC::operator=(oKept);
            m_vecSegments = std::move(vecKept);
            m_usSkippedSegments = usSkipped;
            return nResult;
        }
    }
    return 0;
}

// With bFirst it decides the mode of the chain: a job point found makes it point-based, none
// leaves free geometry and still succeeds. Without bFirst a missing point is a failure. poPosition
// may be null when only the mode is wanted.
bool QpxReference2DC::ReadJobPoint(const GMP::Point3DC& oVertex, GMP::Point3DC* poPosition, bool bFirst)
{
    if (!VERIFY(m_oJob.IsOpen()))
        return false;
    if (bFirst)
        m_bPointBased = m_b3D = false;
    const ODM::PointRefC oPoint =
        oVertex.GetJobPointId() != 0 ? m_oJob.Find<ODM::PointRefC>(static_cast<ODM::UniqueIdT>(oVertex.GetJobPointId()))
                                     : ODM::PointRefC();
    if (!oPoint) {
        // Starts as true because AppendNew can only take it back when a segment lacks heights.
        if (bFirst)
            m_b3D = true;
        return bFirst;
    }
    const SDI::PositionC oGrid = oPoint.GetGridPosition();
    // A job point without plan coordinates cannot carry a segment, not even as the first one.
    if (!oGrid.HasPlan())
        return false;
    if (poPosition != nullptr) {
        *poPosition = GMP::Point3DC(oGrid.dEast, oGrid.dNorth, oGrid.GetHeight());
        poPosition->SetSpatialReference(oVertex.GetSpatialReference());
        poPosition->SetJobPointId(oVertex.GetJobPointId());
    }
    if (bFirst) {
        m_bPointBased = true;
        m_b3D = oGrid.HasHeight();
    } else if (m_b3D && !oGrid.HasHeight()) {
        // One point without height makes the whole chain 2D.
        m_b3D = false;
    }
    return true;
}

// Takes only the ends from the job; the kind of segment, and for an arc the centre and direction,
// come from the given one. An empty pointer means a point is gone or the geometry no longer fits.
GMP::SegmentPtrC QpxReference2DC::CreateSegmentFromJobPoints(const GMP::SegmentC& oSegment) const
{
    if (!m_bPointBased)
        return {};
    GMP::Point3DC oFrom;
    GMP::Point3DC oTo;
    // ReadJobPoint is not const because it may turn m_b3D off, so this const method can change
    // that flag.
    auto* poThis = const_cast<QpxReference2DC*>(this);
    if (!poThis->ReadJobPoint(oSegment.GetFromPoint(), &oFrom, false) ||
        !poThis->ReadJobPoint(oSegment.GetToPoint(), &oTo, false))
        return {};
    switch (oSegment.GetGeometryType()) {
    case GeometryBaseC::GT_LineSegment: {
        auto spLine = GMP::MakeCounted<GMP::LineC>();
        return spLine->Create(oFrom, oTo) == GMP::GMP_OK ? spLine : GMP::SegmentPtrC();
    }
    case GeometryBaseC::GT_CircularArcSegment: {
        const auto& oSource = static_cast<const GMP::CircularArcC&>(oSegment);
        const GMP::Point3DC oCentre = oSource.GetCentre();
        if (!VERIFY(!oCentre.IsEmpty()))
            return {};
        auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
        // The centre stays put while the ends may have moved, so Create can refuse the arc;
        // AddSegment then returns 1.
        return spArc->Create(oFrom, oTo, oCentre, oSource.IsClockwise(), 0.001) == GMP::GMP_OK ? spArc
                                                                                               : GMP::SegmentPtrC();
    }
    default: VERIFY(false); return {};
    }
}

int QpxReference2DC::TakeSegments(const GMP::PolycurveC& oSource)
{
    for (const GMP::SegmentPtrC& spSegment : oSource.GetSegments()) {
        const double dLength = spSegment->GetLength();
        // Segments of undefined length pass on to AddSegment, which can still rebuild them from
        // job points or else counts them as skipped.
        if (!IsUndefined(dLength) && dLength < TOLERANCE) {
            ++m_usSkippedSegments;
            continue;
        }
        if (const int nResult = AddSegment(spSegment.get()); nResult != 0)
            return nResult;
    }
    return 0;
}

// Job and alignment type must be set before any segment is taken, as ReadJobPoint and IsAllowed
// depend on them. A null polyline gives 1 and leaves the chain empty; an empty one is a valid
// result with 0.
int QpxReference2DC::SetFromPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob, bool bVertical)
{
    Clear();
    m_dStartChainage = 0.0;
    m_oJob = oJob;
    m_bVerticalAlignment = bVertical;
    if (poPolyline == nullptr)
        return 1;
    if (!VERIFY(poPolyline->GetSegmentCount() <= MAX_SEGMENTS))
        return 1;
    if (poPolyline->IsEmpty()) {
        CreateExtensions();
        return 0;
    }
    if (bVertical || !m_oJob.IsOpen())
        m_b3D = true; // judged by the heights of the segments
    else if (!ReadJobPoint(poPolyline->GetFromPoint(), nullptr, true))
        return 1;
    const int nResult = TakeSegments(*poPolyline);
    // Heights that are all zero count as none: the chain stays 3D only if every end has a height
    // and at least one of them reaches TOLERANCE.
    if (!m_bPointBased && m_b3D && !m_bNonZeroHeight)
        m_b3D = false;
    // Runs after a failure too, so the extensions fit whatever segments were added.
    CreateExtensions();
    return nResult;
}

int QpxReference2DC::SetFromArea(const GMP::Area2DC* poArea, const ODM::DbDatabaseC& oJob)
{
    // The area's outline is taken as a plan polyline.
    return SetFromPolyline(poArea, oJob, false);
}

// Builds a line of one metre beyond each end, continuing the direction there. It must run again
// whenever the first or last segment changes; an empty chain leaves both lines empty.
void QpxReference2DC::CreateExtensions()
{
    m_oBeginExtension.SetEmpty();
    m_oEndExtension.SetEmpty();
    if (m_vecSegments.empty())
        return;
    const GMP::SegmentC& oFirst = *m_vecSegments.front();
    // Half a turn is added to step backwards, yet the line is then drawn from that point to the
    // start, so it runs with the alignment. For a start heading along Y, the point lies one metre
    // lower in Y.
    const GMP::Point3DC oBehind =
        StepFrom(oFirst.GetFromPoint(), MAT::WrapAngle(GetDirection(&oFirst, true) + MAT::PI));
    VERIFY(GMP::GMP_OK == m_oBeginExtension.Create(oBehind, oFirst.GetFromPoint()));
    const GMP::SegmentC& oLast = *m_vecSegments.back();
    VERIFY(GMP::GMP_OK ==
           m_oEndExtension.Create(oLast.GetToPoint(), StepFrom(oLast.GetToPoint(), GetDirection(&oLast, false))));
    VERIFY(!m_oBeginExtension.IsEmpty() && !m_oEndExtension.IsEmpty());
}

// Reports the first gap only, with the index of the segment after it; to look for the next one,
// pass that index plus one. Index 0 has no predecessor, so the search begins at 1 at the earliest.
void QpxReference2DC::FindGap(double dTolerance, QpxGapInfo& oGap, std::uint16_t usFromIndex) const
{
    oGap = {};
    oGap.nKind = m_eKind;
    for (std::size_t ulIndex = std::max<std::size_t>(usFromIndex, 1); ulIndex < m_vecSegments.size(); ++ulIndex) {
        const GMP::Point3DC& oEnd = m_vecSegments[ulIndex - 1]->GetToPoint();
        const GMP::Point3DC& oStart = m_vecSegments[ulIndex]->GetFromPoint();
        const double dWidth = std::hypot(oStart.GetX() - oEnd.GetX(), oStart.GetY() - oEnd.GetY());
        // Written as a negation so that a NaN width, which fails every comparison, counts as a
        // gap.
        if (!(dWidth <= dTolerance)) {
            oGap = {true, static_cast<std::uint16_t>(ulIndex), dWidth, m_eKind};
            return;
        }
    }
}

void QpxReference2DC::CheckClosure(double dTolerance, QpxGapInfo& oGap) const
{
    oGap = {};
    oGap.nKind = m_eKind;
    // A plan needs two elements to close; a profile closes on its heights, so one level grade all round does.
    if (m_vecSegments.empty() || (!m_bVerticalAlignment && m_vecSegments.size() < 2)) {
        // Too few segments count as not closed, with index and width left at their defaults.
        oGap.bFound = true;
        return;
    }
    const GMP::Point3DC& oEnd = m_vecSegments.back()->GetToPoint();
    const GMP::Point3DC& oStart = m_vecSegments.front()->GetFromPoint();
    // The ends of a profile are far apart in X by nature, so only the heights are compared.
    const double dWidth = m_bVerticalAlignment ? std::abs(oEnd.GetY() - oStart.GetY())
                                               : std::hypot(oEnd.GetX() - oStart.GetX(), oEnd.GetY() - oStart.GetY());
    // The index is that of the last segment, after which the gap lies. NaN counts as a gap here
    // too.
    if (!(dWidth <= dTolerance))
        oGap = {true, static_cast<std::uint16_t>(m_vecSegments.size() - 1), dWidth, m_eKind};
}

// An empty chain gives true.
bool QpxReference2DC::HasOnlyLinesAndArcs() const
{
    for (const GMP::SegmentPtrC& spSegment : m_vecSegments) {
        const auto eType = spSegment->GetGeometryType();
        if (eType != GeometryBaseC::GT_LineSegment && eType != GeometryBaseC::GT_CircularArcSegment)
            return false;
    }
    return true;
}

// Returns 1 for a null target, otherwise the geometry library's status. A refused segment stops
// the copy, and those already added stay in the target.
int QpxReference2DC::CopyToPolyline(GMP::PolycurveC* poPolyline) const
{
    if (poPolyline == nullptr)
        return 1;
    poPolyline->SetEmpty();
    for (const GMP::SegmentPtrC& spSegment : m_vecSegments)
        if (const GMP::StatusE eStatus = poPolyline->AddSegment(*spSegment); !VERIFY(eStatus == GMP::GMP_OK))
            return eStatus;
    return 0;
}

void QpxReference2DC::CopyToPolyline2D(GMP::PolycurveC* poPolyline) const
{
    if (!VERIFY(poPolyline != nullptr))
        return;
    // The status is dropped, so a refused segment shows only in the VERIFY inside CopyToPolyline.
    CopyToPolyline(poPolyline);
}

} // namespace QPX
