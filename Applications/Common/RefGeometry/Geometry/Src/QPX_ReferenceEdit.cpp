/*
 * Edits the segment chain of a reference while keeping the segments behind the edit joined to it.
 * Insert, update and remove each describe their change to the followers as a function, which
 * EditOnTrial runs on a copy and then on the chain itself; the segment is put in or taken out only
 * after that. The followers are handled in one of two ways: AdjustSegmentStart gives the next
 * segment a new start, or TransformSegments moves and turns the whole rest. Results are 0 for
 * success and otherwise 1 or a geometry status.
 */
#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

// In a profile X is the chainage, which must not decrease along a segment; TOLERANCE lets a tiny
// step back pass.
bool RunsBackwards(const GMP::SegmentC& oSegment)
{
    return oSegment.GetFromPoint().GetX() > oSegment.GetToPoint().GetX() + TOLERANCE;
}

} // namespace

// Changes only the segment at usIndex. Straights, arcs and parabolas can take a new start; other
// kinds assert and return 1, so callers must choose the moving way for them.
int QpxReference2DC::AdjustSegmentStart(std::uint16_t usIndex, const GMP::Point3DC& oStart, double dBearing)
{
    if (usIndex >= m_vecSegments.size())
        return 1;
    GMP::SegmentC& oSegment = *m_vecSegments[usIndex];
    switch (oSegment.GetGeometryType()) {
    case GeometryBaseC::GT_LineSegment:
    case GeometryBaseC::GT_CircularArcSegment:
        // A profile's straight or arc that would start beyond its end would run back along the chainage.
        if (m_bVerticalAlignment && !CTT::IsGreaterEqual(oSegment.GetToPoint().GetX(), oStart.GetX(), TOLERANCE))
            return 1;
        break;
    case GeometryBaseC::GT_Parabola2Segment:
        VERIFY(m_bVerticalAlignment);
        // A parabola needs two different grades: if the new start grade is 0.02 and the end grade
        // is 0.02 as well, there is no curve between them and the edit is refused.
        if (std::abs(std::tan(MAT::ConvertAngle(dBearing)) - std::tan(oSegment.GetEndDirection())) <= TOLERANCE)
            return 1;
        break;
    default: VERIFY(false); return 1;
    }
    const GMP::StatusE eStatus = oSegment.StartAt(oStart, MAT::ConvertAngle(dBearing));
    return eStatus == GMP::GMP_OK ? 0 : eStatus;
}

// Tries the move on clones, so the chain keeps its place whatever the result. An index past the
// end gives 0, as nothing has to move.
int QpxReference2DC::CanMoveSegments(double dX, double dY, std::uint16_t usFromIndex) const
{
    for (std::size_t ulIndex = usFromIndex; ulIndex < m_vecSegments.size(); ++ulIndex) {
        const GMP::SegmentPtrC spClone = m_vecSegments[ulIndex]->Clone();
        if (!spClone)
            return 1;
        if (const GMP::StatusE eStatus = spClone->Move(dX, dY); eStatus != GMP::GMP_OK)
            return eStatus;
    }
    return 0;
}

// Tries the turn on clones about the start of the segment at usFromIndex. The check for running
// backwards in a profile is made here and not in RotateSegments, so a turn should be tried here
// first.
int QpxReference2DC::CanRotateSegments(double dAngle, std::uint16_t usFromIndex) const
{
    if (usFromIndex >= m_vecSegments.size())
        return 0;
    const GMP::Point3DC& oFrom = m_vecSegments[usFromIndex]->GetFromPoint();
    const GMP::Point3DC oPivot(oFrom.GetX(), oFrom.GetY(), 0.0);
    for (std::size_t ulIndex = usFromIndex; ulIndex < m_vecSegments.size(); ++ulIndex) {
        const GMP::SegmentPtrC spClone = m_vecSegments[ulIndex]->Clone();
        if (!VERIFY(spClone))
            return 1;
        if (const GMP::StatusE eStatus = spClone->Rotate(oPivot, dAngle); eStatus != GMP::GMP_OK)
            return eStatus;
        if (m_bVerticalAlignment && RunsBackwards(*spClone))
            return 1;
    }
    return 0;
}

int QpxReference2DC::MoveSegments(double dX, double dY, std::uint16_t usFromIndex)
{
    for (std::size_t ulIndex = usFromIndex; ulIndex < m_vecSegments.size(); ++ulIndex)
        if (const GMP::StatusE eStatus = m_vecSegments[ulIndex]->Move(dX, dY); eStatus != GMP::GMP_OK)
            return eStatus;
    return 0;
}

int QpxReference2DC::RotateSegments(double dAngle, std::uint16_t usFromIndex)
{
    if (usFromIndex >= m_vecSegments.size())
        return 0;
    const GMP::Point3DC& oFrom = m_vecSegments[usFromIndex]->GetFromPoint();
    // The pivot is a copy because the first pass of the loop turns the very segment it was read
    // from; the later segments must turn about the same point.
    const GMP::Point3DC oPivot(oFrom.GetX(), oFrom.GetY(), 0.0);
    for (std::size_t ulIndex = usFromIndex; ulIndex < m_vecSegments.size(); ++ulIndex)
        if (const GMP::StatusE eStatus = m_vecSegments[ulIndex]->Rotate(oPivot, dAngle); eStatus != GMP::GMP_OK)
            return eStatus;
    return 0;
}

// Moves the segments from usFromIndex on, then turns them about their new start. RotateSegments
// reads the pivot after the move: a start at 100, 50 moved by 10, 0 makes 110, 50 the pivot, so
// the turn leaves the joint in place. Both steps are tried beforehand, since a turn failing after
// a real move would leave the chain half edited.
int QpxReference2DC::TransformSegments(double dX, double dY, double dAngle, std::uint16_t usFromIndex)
{
    if (const int nResult = CanMoveSegments(dX, dY, usFromIndex); nResult != 0)
        return nResult;
    // The turn is tried where the move puts the segments.
    QpxReference2DC oTrial(*this);
    if (const int nResult = oTrial.MoveSegments(dX, dY, usFromIndex); nResult != 0)
        return nResult;
    if (const int nResult = oTrial.CanRotateSegments(dAngle, usFromIndex); nResult != 0)
        return nResult;
    int nResult = MoveSegments(dX, dY, usFromIndex);
    if (VERIFY(nResult == 0))
        nResult = RotateSegments(dAngle, usFromIndex);
    VERIFY(nResult == 0);
    return nResult;
}

int QpxReference2DC::InsertSegment(const GMP::SegmentC* poSegment, std::uint16_t usIndex, bool bMoveFollowing)
{
    // An index equal to the size is refused, because the edit below needs a segment at usIndex to
    // follow the new one.
    if (!VERIFY(poSegment != nullptr) || usIndex >= m_vecSegments.size() || !IsAllowed(*poSegment) ||
        m_vecSegments.size() >= MAX_SEGMENTS || poSegment->IsEmpty())
        return 1;
    const double dBearing = GetDirection(poSegment, false);
    const auto fnEdit = [&](QpxReference2DC& oOn) {
        if (!bMoveFollowing)
            return oOn.AdjustSegmentStart(usIndex, poSegment->GetToPoint(), dBearing);
        const GMP::SegmentC& oNext = *oOn.m_vecSegments[usIndex];
        // The follower's own start is brought to the new segment's end in position and direction,
        // which closes a gap or kink between them.
        return oOn.TransformSegments(poSegment->GetToPoint().GetX() - oNext.GetFromPoint().GetX(),
                                     poSegment->GetToPoint().GetY() - oNext.GetFromPoint().GetY(),
                                     MAT::AngleDifference(dBearing, oOn.GetDirection(&oNext, true)), usIndex);
    };
    if (EditOnTrial(fnEdit) != 0)
        return 1;
    // Inserted last, because the edit addresses the follower by its index in the old chain.
    m_vecSegments.insert(m_vecSegments.begin() + usIndex, poSegment->Clone());
    return 0;
}

int QpxReference2DC::UpdateSegment(std::uint16_t usIndex, const GMP::SegmentC* poSegment, bool bMoveFollowing)
{
    if (!VERIFY(poSegment != nullptr) || !VERIFY(usIndex < m_vecSegments.size()) || poSegment->IsEmpty())
        return 1;
    if (!VERIFY(m_vecSegments[usIndex]->GetGeometryType() == poSegment->GetGeometryType()))
        return 1;
    const double dBearing = GetDirection(poSegment, false);
    const auto fnEdit = [&](QpxReference2DC& oOn) {
        if (usIndex + 1u >= oOn.m_vecSegments.size())
            return 0;
        const GMP::SegmentC& oOld = *oOn.m_vecSegments[usIndex];
        if (!bMoveFollowing)
            return oOn.AdjustSegmentStart(usIndex + 1, poSegment->GetToPoint(), dBearing);
        // Shift and turn are the change from the old end to the new one, not the distance to the
        // follower: an end going from X 200 to 205 shifts the rest by 5, and a gap already there
        // stays.
        return oOn.TransformSegments(poSegment->GetToPoint().GetX() - oOld.GetToPoint().GetX(),
                                     poSegment->GetToPoint().GetY() - oOld.GetToPoint().GetY(),
                                     MAT::AngleDifference(dBearing, oOn.GetDirection(&oOld, false)), usIndex + 1);
    };
    if (const int nResult = EditOnTrial(fnEdit); nResult != 0)
        return nResult;
    m_vecSegments[usIndex] = poSegment->Clone();
    return 0;
}

int QpxReference2DC::RemoveSegment(std::uint16_t usIndex, bool bMoveFollowing)
{
    if (!VERIFY(usIndex < m_vecSegments.size()))
        return 1;
    const auto fnEdit = [&](QpxReference2DC& oOn) {
        if (usIndex + 1u >= oOn.m_vecSegments.size())
            return 0;
        const GMP::SegmentC& oNext = *oOn.m_vecSegments[usIndex + 1];
        const GMP::SegmentC* poBefore = usIndex == 0 ? nullptr : oOn.m_vecSegments[usIndex - 1].get();
        // The follower joins the end of the segment before the removed one. When the first segment
        // goes, it takes over that segment's start and keeps its own direction, so the turn is
        // zero.
        const GMP::Point3DC oJoint =
            poBefore == nullptr ? oOn.m_vecSegments[usIndex]->GetFromPoint() : poBefore->GetToPoint();
        const double dBearing =
            poBefore == nullptr ? oOn.GetDirection(&oNext, true) : oOn.GetDirection(poBefore, false);
        if (!bMoveFollowing)
            return oOn.AdjustSegmentStart(usIndex + 1, oJoint, dBearing);
        return oOn.TransformSegments(oJoint.GetX() - oNext.GetFromPoint().GetX(),
                                     oJoint.GetY() - oNext.GetFromPoint().GetY(),
                                     MAT::AngleDifference(dBearing, oOn.GetDirection(&oNext, true)), usIndex + 1);
    };
    if (const int nResult = EditOnTrial(fnEdit); nResult != 0)
        return nResult;
    // Erased only now, as the edit still reads the removed segment's start and counts the follower
    // as usIndex + 1.
    m_vecSegments.erase(m_vecSegments.begin() + usIndex);
    return 0;
}

// Runs fnEdit twice, so it must work on the reference passed to it, not on a captured one, and
// must give the same result both times.
int QpxReference2DC::EditOnTrial(const std::function<int(QpxReference2DC&)>& fnEdit)
{
    // A copy takes the edit first, so that a refused one leaves the chain, and every segment in it, as it was.
    QpxReference2DC oTrial(*this);
    if (const int nResult = fnEdit(oTrial); nResult != 0)
        return nResult;
    return VERIFY(fnEdit(*this) == 0) ? 0 : 1;
}

} // namespace QPX
