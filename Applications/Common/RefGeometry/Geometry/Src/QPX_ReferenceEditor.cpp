// What the alignment editor does to references beyond what the reference lines need.

#include "CTT_Compare.hpp"
#include "MAT_Angle.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

// CopyReference leaves out segments shorter than this.
constexpr double MIN_COPY_LENGTH = 0.0001;

// Names the kinds that AdjustSegmentStart can handle and must stay in step with its switch. For
// other kinds the callers ask for the rest of the chain to be moved instead.
bool CanStartAt(const GMP::SegmentC& oSegment)
{
    const auto eType = oSegment.GetGeometryType();
    return eType == GMP::GeometryBaseC::GT_LineSegment || eType == GMP::GeometryBaseC::GT_CircularArcSegment ||
           eType == GMP::GeometryBaseC::GT_Parabola2Segment;
}

} // namespace

// Adds a clone as it stands, without fitting it to the end of the chain; the caller keeps its own
// segment.
int QpxReference2DC::AppendSegment(const GMP::SegmentC* poSegment)
{
    if (!VERIFY(poSegment != nullptr) || poSegment->IsEmpty() || !IsAllowed(*poSegment) ||
        m_vecSegments.size() >= MAX_SEGMENTS)
        return 1;
    m_vecSegments.push_back(poSegment->Clone());
    return 0;
}

int QpxReference2DC::InsertSegment(const GMP::SegmentC* poSegment, std::uint16_t usIndex, FollowingE eFollowing)
{
    // The overload taking a bool refuses this index, so adding at the end is handled separately.
    if (usIndex == m_vecSegments.size())
        return AppendSegment(poSegment);
    if (eFollowing == FOL_Adjust) {
        const bool bRecreate = usIndex < m_vecSegments.size() && CanStartAt(*m_vecSegments[usIndex]);
        return InsertSegment(poSegment, usIndex, !bRecreate);
    }
    if (!VERIFY(poSegment != nullptr) || usIndex > m_vecSegments.size() || poSegment->IsEmpty() ||
        !IsAllowed(*poSegment) || m_vecSegments.size() >= MAX_SEGMENTS)
        return 1;
    // Without FOL_Adjust the neighbours stay where they are, and a gap or kink may remain on
    // either side.
    m_vecSegments.insert(m_vecSegments.begin() + usIndex, poSegment->Clone());
    return 0;
}

int QpxReference2DC::ReplaceSegment(std::uint16_t usIndex, const GMP::SegmentC* poSegment, FollowingE eFollowing)
{
    if (!VERIFY(poSegment != nullptr) || !VERIFY(usIndex < m_vecSegments.size()) || poSegment->IsEmpty() ||
        !IsAllowed(*poSegment))
        return 1;
    if (eFollowing == FOL_Adjust) {
        if (m_vecSegments[usIndex]->GetGeometryType() != poSegment->GetGeometryType()) {
            // Another kind in the same place: the new one goes in as if inserted where the old one was.
            QpxReference2DC oTrial(*this);
            // After the erase, usIndex names the follower. Replacing index 3 of 4 leaves 3
            // segments, so the insert becomes an append. The erase also frees a place, which lets
            // a chain of MAX_SEGMENTS take the new segment.
            oTrial.m_vecSegments.erase(oTrial.m_vecSegments.begin() + usIndex);
            if (const int nResult = oTrial.InsertSegment(poSegment, usIndex, FOL_Adjust); nResult != 0)
                return nResult;
            m_vecSegments = oTrial.m_vecSegments;
            return 0;
        }
        // The replaced segment is still in the chain, so the follower is at usIndex + 1. If there
        // is none, the flag does not matter, as UpdateSegment then has nothing to fit.
        const bool bRecreate = usIndex + 1u < m_vecSegments.size() && CanStartAt(*m_vecSegments[usIndex + 1]);
        return UpdateSegment(usIndex, poSegment, !bRecreate);
    }
    m_vecSegments[usIndex] = poSegment->Clone();
    return 0;
}

int QpxReference2DC::RemoveSegment(std::uint16_t usIndex, FollowingE eFollowing)
{
    if (!VERIFY(usIndex < m_vecSegments.size()))
        return 1;
    if (eFollowing == FOL_Adjust) {
        const bool bRecreate = usIndex + 1u < m_vecSegments.size() && CanStartAt(*m_vecSegments[usIndex + 1]);
        return RemoveSegment(usIndex, !bRecreate);
    }
    m_vecSegments.erase(m_vecSegments.begin() + usIndex);
    return 0;
}

// Reports the first joint whose change of direction exceeds dTolerance; dWidth then holds that
// angle. Without such a joint only bFound and nKind are written, so read the other fields only
// when bFound is set.
void QpxReference2DC::CheckTangency(double dTolerance, QpxGapInfo& oBreak, std::uint16_t usFromIndex) const
{
    oBreak.bFound = false;
    oBreak.nKind = GetKind();
    // Joint n lies between segments n - 1 and n, so the search begins at 1 at the earliest. A
    // usFromIndex of 3 starts with the joint between segments 2 and 3.
    for (std::size_t ulIndex = std::max<std::size_t>(usFromIndex, 1); ulIndex < m_vecSegments.size(); ++ulIndex) {
        const double dDifference = std::fabs(MAT::AngleDifference(m_vecSegments[ulIndex - 1]->GetEndDirection(),
                                                                  m_vecSegments[ulIndex]->GetStartDirection()));
        if (!CTT::IsLessEqual(dDifference, dTolerance)) {
            oBreak.bFound = true;
            oBreak.usSegmentIndex = static_cast<std::uint16_t>(ulIndex);
            oBreak.dWidth = dDifference;
            return;
        }
    }
}

// Empties the chain before reading the source, so the source must be another object, and a null
// source leaves the chain empty. The segments are cloned, so later edits here do not reach the
// source.
int QpxReference2DC::CopyReference(const QpxReference2DC* poSource, bool bTakeKind)
{
    m_vecSegments.clear();
    m_usSkippedSegments = 0;
    if (!VERIFY(poSource != nullptr))
        return 1;
    if (bTakeKind)
        m_eKind = poSource->m_eKind;
    m_bVerticalAlignment = poSource->m_bVerticalAlignment;
    m_dStartChainage = poSource->m_dStartChainage;
    m_strName = poSource->m_strName;
    for (const GMP::SegmentPtrC& spSegment : poSource->m_vecSegments) {
        if (!CTT::IsGreaterEqual(spSegment->GetLength(), MIN_COPY_LENGTH)) {
            // Counted so that CompareSegments can still match the full number: 10 segments with 2
            // too short give 8 here and a count of 2.
            ++m_usSkippedSegments;
            continue;
        }
        m_vecSegments.push_back(spSegment->Clone());
    }
    return 0;
}

// Straights, arcs and parabolas get the new start through AdjustSegmentStart, which alters the
// first segment alone. With another kind in front, the whole chain is shifted.
int QpxReference2DC::MoveStartKeepDirection(const GMP::Point3DC& oStart)
{
    if (!VERIFY(!m_vecSegments.empty()))
        return 1;
    const GMP::SegmentC& oFirst = *m_vecSegments.front();
    if (oFirst.GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment ||
        oFirst.GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment ||
        oFirst.GetGeometryType() == GMP::GeometryBaseC::GT_Parabola2Segment)
        return AdjustSegmentStart(0, oStart, GetDirection(&oFirst, true));
    return MoveSegments(oStart.GetX() - oFirst.GetFromPoint().GetX(), oStart.GetY() - oFirst.GetFromPoint().GetY(), 0);
}

bool QpxReference2DC::HasBlossElement() const
{
    return std::ranges::any_of(m_vecSegments, [](const GMP::SegmentPtrC& spSegment) {
        return spSegment->GetGeometryType() == GMP::GeometryBaseC::GT_BlossSegment;
    });
}

// Takes over plan and profile and always ends as a 3D kind: RK_Polyline2D and RK_Polyline3D become
// RK_Polyline3D, the other kinds RK_Area3D.
int QpxReference3DC::ImportIntoCenterLine(const QpxReference2DC* poSource)
{
    if (!VERIFY(poSource != nullptr))
        return 1;
    const int nKind = poSource->GetKind();
    if (!VERIFY(nKind >= RK_Polyline2D && nKind <= RK_Area3D))
        return 1;
    const auto* poSource3D = dynamic_cast<const QpxReference3DC*>(poSource);
    // The source's kind is not taken here, because the mapped one is set at the end.
    int nResult = CopyReference(poSource, false);
    if (nResult == 0 && m_poVerticalAlignment) {
        if (poSource3D != nullptr && poSource3D->GetVerticalAlignment() != nullptr)
            nResult = m_poVerticalAlignment->CopyReference(poSource3D->GetVerticalAlignment(), true);
        else
            m_poVerticalAlignment->Clear();
    }
    m_b3D = true;
    SetKind(nKind == RK_Polyline2D || nKind == RK_Polyline3D ? RK_Polyline3D : RK_Area3D);
    return nResult;
}

// A design with only a profile counts as empty when bHorizontalOnly is set and as not empty
// otherwise.
bool QpxReference3DC::IsDesignEmpty(bool bHorizontalOnly) const
{
    if (!IsEmpty())
        return false;
    if (m_poVerticalAlignment && !bHorizontalOnly)
        return m_poVerticalAlignment->IsEmpty();
    return true;
}

} // namespace QPX
