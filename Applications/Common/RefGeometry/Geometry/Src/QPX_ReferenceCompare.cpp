/*
 * Compares the segments of a reference with a polyline stored in a job and answers same, prefix or
 * different. CompareWithPolyline turns down another kind, then CompareSegments walks both chains
 * in step and gives up at the first mismatch in type, end points or shape. The helpers compare X
 * and Y within TOLERANCE, and vertices may first be replaced by the present position of their job
 * points. Neither chain is changed.
 */
#include "ODM_Point.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

// Each axis is judged by itself: a point off by TOLERANCE in both X and Y still matches, though it
// lies about 1.41 times TOLERANCE away. Z plays no part, so GetVertex may return a point without a
// height.
bool IsSamePlace(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    return std::abs(oA.GetX() - oB.GetX()) <= TOLERANCE && std::abs(oA.GetY() - oB.GetY()) <= TOLERANCE;
}

/// Where a stored vertex now lies: on its job point, if the reference stands on job points.
std::optional<GMP::Point3DC> GetVertex(const GMP::Point3DC& oStored, const ODM::DbDatabaseC& oJob, bool bOnJobPoints)
{
    if (!bOnJobPoints)
        return oStored;
    // A vertex without a job point id ends as nullopt here, which CompareSegments counts as
    // different: once the reference stands on job points, each compared vertex needs one.
    const auto oPoint = oStored.GetJobPointId() != 0
                            ? oJob.Find<ODM::PointRefC>(static_cast<ODM::UniqueIdT>(oStored.GetJobPointId()))
                            : ODM::PointRefC();
    if (!oPoint)
        return std::nullopt;
    const SDI::PositionC oGrid = oPoint.GetGridPosition();
    if (!oGrid.HasPlan())
        return std::nullopt;
    return GMP::Point3DC(oGrid.dEast, oGrid.dNorth);
}

// Expects two segments of the same geometry type with matching end points. CompareSegments checks
// both beforehand, and the static_casts rely on the first.
bool IsSameShape(const GMP::SegmentC& oStored, const GMP::SegmentC& oOwn)
{
    switch (oOwn.GetGeometryType()) {
    case GeometryBaseC::GT_LineSegment: return true;
    case GeometryBaseC::GT_CircularArcSegment: {
        const auto& oStoredArc = static_cast<const GMP::CircularArcC&>(oStored);
        const auto& oOwnArc = static_cast<const GMP::CircularArcC&>(oOwn);
        // Equal end points and centre still leave two arcs, one each way round, so the turning
        // direction must match too.
        return oStoredArc.IsClockwise() == oOwnArc.IsClockwise() &&
               IsSamePlace(oStoredArc.GetCentre(), oOwnArc.GetCentre());
    }
    case GeometryBaseC::GT_Parabola2Segment: {
        const auto& oStoredCurve = static_cast<const GMP::Parabola2C&>(oStored);
        const auto& oOwnCurve = static_cast<const GMP::Parabola2C&>(oOwn);
        const double dStoredK = oStoredCurve.GetK();
        const double dOwnK = oOwnCurve.GetK();
        const bool bSameK = (IsUndefined(dStoredK) && IsUndefined(dOwnK)) || std::abs(dStoredK - dOwnK) <= TOLERANCE;
        return bSameK && IsSamePlace(oStoredCurve.GetPIPoint(), oOwnCurve.GetPIPoint());
    }
    default: {
        // Transition curves: the same radii and length.
        const auto* poStoredCurve = dynamic_cast<const GMP::TransitionCurveC*>(&oStored);
        const auto* poOwnCurve = dynamic_cast<const GMP::TransitionCurveC*>(&oOwn);
        if (!VERIFY(poStoredCurve != nullptr && poOwnCurve != nullptr))
            return false;
        const auto fnSame = [](double dA, double dB) {
            return (IsUndefined(dA) && IsUndefined(dB)) || std::abs(dA - dB) <= TOLERANCE;
        };
        return fnSame(poStoredCurve->GetStartRadius(), poOwnCurve->GetStartRadius()) &&
               fnSame(poStoredCurve->GetEndRadius(), poOwnCurve->GetEndRadius()) &&
               fnSame(poStoredCurve->GetLength(), poOwnCurve->GetLength());
    }
    }
}

} // namespace

int QpxReference2DC::CompareWithPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob) const
{
    if (!VERIFY(poPolyline != nullptr))
        return CR_Different;
    const int eStoredKind = poPolyline->GetGeometryType();
    if (m_eKind == RK_Area3D ? eStoredKind != RK_Polyline3D : eStoredKind != m_eKind)
        return CR_Different;
    return CompareSegments(*poPolyline, oJob);
}

int QpxReference2DC::CompareSegments(const GMP::PolycurveC& oPolyline, const ODM::DbDatabaseC& oJob) const
{
    const std::size_t ulStored = oPolyline.GetSegmentCount();
    // Segments that CopyReference left out still count: 4 held and 1 skipped match a stored
    // polyline of 5.
    const std::size_t ulOwn = m_vecSegments.size() + m_usSkippedSegments;
    if (ulStored > ulOwn)
        return CR_Different;
    int nResult = ulStored == 0 && ulOwn == 0 ? CR_Same : CR_Different;
    std::size_t ulSkipped = 0;
    bool bOnJobPoints = false;
    for (std::size_t ulIndex = 0; ulIndex < ulStored; ++ulIndex) {
        const GMP::SegmentPtrC spStored = oPolyline.GetSegment(ulIndex);
        if (!spStored)
            return CR_Different;
        const double dLength = spStored->GetLength();
        if (IsUndefined(dLength) || dLength < TOLERANCE) {
            ++ulSkipped;
            continue;
        }
        // The own chain lacks the short segments, so the index is shifted: after one skipped,
        // stored segment 3 is compared with own segment 2.
        const GMP::SegmentC* poOwn = GetSegment(static_cast<std::uint16_t>(ulIndex - ulSkipped));
        if (poOwn == nullptr || poOwn->GetGeometryType() != spStored->GetGeometryType())
            return CR_Different;
        // Settled once, at the first stored segment, and then used for all later vertices.
        if (ulIndex == 0 && !m_bVerticalAlignment && oJob.IsOpen())
            bOnJobPoints =
                spStored->GetFromPoint().GetJobPointId() != 0 &&
                oJob.Find<ODM::PointRefC>(static_cast<ODM::UniqueIdT>(spStored->GetFromPoint().GetJobPointId()));
        const auto oFrom = GetVertex(spStored->GetFromPoint(), oJob, bOnJobPoints);
        const auto oTo = GetVertex(spStored->GetToPoint(), oJob, bOnJobPoints);
        if (!oFrom || !oTo || !IsSamePlace(*oFrom, poOwn->GetFromPoint()) || !IsSamePlace(*oTo, poOwn->GetToPoint()))
            return CR_Different;
        if (!IsSameShape(*spStored, *poOwn))
            return CR_Different;
        nResult = CR_Prefix;
    }
    // With all segments matching, 5 stored against 5 own is CR_Same, and 3 against 5 is CR_Prefix.
    return ulStored == ulOwn ? CR_Same : nResult;
}

} // namespace QPX
