/*
 * Brings a feature's stored geometry up to date with the job points that its vertices refer to.
 * Each segment is taken apart into its defining points, these are moved to where the job points
 * are now, and the segment is built anew if any of them moved. The result is a new polycurve for
 * the caller; neither the stored geometry nor the database is changed. At each level null means
 * "keep what is stored", and the callers rely on that.
 */
#include "GMP_Curves.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"

#include <cmath>
#include <unordered_set>

namespace ODM {

namespace {

constexpr double CENTRE_TOLERANCE = 0.001;

/// The defining points in the order in which the segment passes them.
std::vector<GMP::Point3DC*> GetVertices(GMP::SegmentDataC& oData)
{
    // The pointers lead into the caller's data, so moving a vertex through them changes what
    // Rebuild reads. They hold only as long as that data does.
    std::vector apoVertices{&oData.oFrom};
    for (GMP::Point3DC& oInner : oData.aoInner)
        apoVertices.push_back(&oInner);
    apoVertices.insert(apoVertices.end(), {&oData.oThird, &oData.oTo});
    return apoVertices;
}

PointRefC FindJobPoint(const DbDatabaseC& oJob, const GMP::Point3DC& oVertex)
{
    return oJob.Find<PointRefC>(static_cast<UniqueIdT>(oVertex.GetJobPointId()));
}

bool IsSame(double dA, double dB)
{
    // Without the second test, a vertex without a height would count as moved each time.
    return dA == dB || (IsUndefined(dA) && IsUndefined(dB));
}

/// Whether the vertex moved. One that was left without a height stays so.
bool FollowJobPoint(const DbDatabaseC& oJob, GMP::Point3DC& oVertex)
{
    const PointRefC oPoint = FindJobPoint(oJob, oVertex);
    // A vertex without a job point gets a default summary and goes through the same test for an
    // undefined east as a point without coordinates.
    const PointSummaryC oNow = oPoint ? oPoint.GetSummary() : PointSummaryC();
    if (IsUndefined(oNow.dEast))
        return false;

    const double dHeight = oVertex.HasHeight() ? oNow.dHeight : UNDEFINED;
    // A vertex at 10, 20 without a height, whose point is now at 10, 20, 5, has not moved: the
    // point's height was replaced by UNDEFINED above.
    if (oNow.dEast == oVertex.GetX() && oNow.dNorth == oVertex.GetY() && IsSame(dHeight, oVertex.GetZ()))
        return false;
    oVertex.Set(oNow.dEast, oNow.dNorth, dHeight);
    // The vertex now holds the point's grid coordinates, so its former reference no longer
    // applies.
    oVertex.SetSpatialReference(nullptr);
    return true;
}

GMP::SegmentPtrC RebuildArc(const GMP::SegmentDataC& oData)
{
    const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    const double dRadius = std::abs(oData.dStartRadius);
    // The sign of the start radius gives the direction: -25 is a radius of 25, counterclockwise.
    // Arcs through three points or from legs do not use the direction.
    const bool bClockwise = oData.dStartRadius > 0;
    switch (oData.eArcDefinition) {
    case GMP::AD_Centre: spArc->Create(oData.oFrom, oData.oTo, oData.oThird, bClockwise, CENTRE_TOLERANCE); break;
    case GMP::AD_ThreePoints: spArc->Create(oData.oFrom, oData.oThird, oData.oTo); break;
    case GMP::AD_LegsAndRadius: spArc->CreateFromLegs(oData.oFrom, oData.oThird, oData.oTo, dRadius); break;
    default: spArc->Create(oData.oFrom, oData.oTo, dRadius, bClockwise);
    }
    return spArc;
}

/// Empty or null where the points give no such segment.
GMP::SegmentPtrC Rebuild(const GMP::SegmentDataC& oData)
{
    switch (oData.eType) {
    case GMP::GeometryC::GT_LineSegment: return GMP::MakeCounted<GMP::LineC>(oData.oFrom, oData.oTo);
    case GMP::GeometryC::GT_CircularArcSegment: return RebuildArc(oData);
    case GMP::GeometryC::GT_MultipointCurveSegment: return GMP::SegmentC::FromData(oData);
    default: return nullptr;
    }
}

/// Null if the segment stays as it is.
GMP::SegmentPtrC FollowJobPoints(const DbDatabaseC& oJob, const GMP::SegmentC& oSegment)
{
    GMP::SegmentDataC oData = oSegment.GetData();
    bool bMoved = false;
    // An empty vertex does not hold back a geographic segment, but any other that stays put does.
    for (GMP::Point3DC* poVertex : GetVertices(oData)) {
        const bool bVertexMoved = FollowJobPoint(oJob, *poVertex);
        // A geographic segment can come into the grid only whole.
        if (oSegment.IsGeographic() && !bVertexMoved && !poVertex->IsEmpty())
            return nullptr;
        bMoved = bMoved || bVertexMoved;
    }
    // Moved points may no longer give a valid segment, such as an arc that cannot be built. The
    // stored segment is then kept.
    const GMP::SegmentPtrC spNew = bMoved ? Rebuild(oData) : nullptr;
    return spNew && spNew->IsValid() ? spNew : nullptr;
}

/// Null if nothing has moved.
GMP::GeometryPtrC FollowJobPoints(const DbDatabaseC& oJob, const GMP::GeometryPtrC& spStored)
{
    const auto spOld = GMP::DynamicCast<GMP::PolycurveC>(spStored);
    if (!spOld)
        return nullptr;

    // The clone brings the type and the profile along.
    const auto spNew = GMP::DynamicCast<GMP::PolycurveC>(spOld->CloneGeometry());
    // The paths go, because the loop below adds them again segment by segment.
    spNew->SetEmpty();
    if (spOld->IsGeographic())
        spNew->SetSpatialReference(nullptr);
    std::size_t nMoved = 0;
    for (const auto& spPath : spOld->GetPaths()) {
        GMP::PathC& oPath = spNew->AddPath();
        for (const GMP::SegmentPtrC& spSegment : spPath->GetSegments()) {
            const GMP::SegmentPtrC spMoved = FollowJobPoints(oJob, *spSegment);
            nMoved += spMoved ? 1 : 0;
            // Segments that stay are added from the stored curve, so the order and number of
            // segments are kept.
            oPath.AddSegment(spMoved ? *spMoved : *spSegment);
        }
    }
    // A grid curve needs one moved segment, a geographic one needs them all: with 2 of 3 moved it
    // would mix grid and geographic coordinates, so it stays as stored.
    if (nMoved == 0 || (spOld->IsGeographic() && nMoved < spOld->GetSegmentCount()))
        return nullptr;
    spNew->SetSpatialReference(spNew->GetSpatialReference());
    return spNew;
}

} // namespace

GMP::GeometryPtrC FeatureManagerC::GetCurrentGeometry(const FeatureRefC& oFeature)
{
    // The read transaction spans the geometry and the points, so both come from the same state of
    // the job.
    DbTransactionC oGuard(DbTransactionC::TM_Read);
    const GMP::GeometryPtrC spStored = oFeature.GetGeometry();
    const GMP::GeometryPtrC spMoved = FollowJobPoints(oFeature.GetDatabase(), spStored);
    // Geometry that is not a polycurve, such as a terrain model, comes back as stored, and so does
    // null.
    return spMoved ? spMoved : spStored;
}

} // namespace ODM
