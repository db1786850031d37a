/*
 * Implements curves made of segments: a path is one run of them, and a polycurve is a list of
 * paths that presents its segments under one continuous index. Lengths, end points, directions and
 * conversion are written once for both, on top of the segment access that each provides. Segments
 * are cloned when added and when a path is copied, but handed out as shared pointers, so a change
 * made through such a pointer changes the curve. The spatial reference is passed down from curve
 * to path to segment.
 */
#include "GMP_Polycurve.hpp"

#include "GMP_Numerics.hpp"

namespace GMP {
namespace {

const Point3DC& GetEmptyPoint()
{
    static const Point3DC oEmpty;
    return oEmpty;
}

// Whether the segment starts where the path ends; an empty path accepts whatever comes. Geographic
// gaps are in radians and are scaled to metres first, so 1e-6 radians counts as about 6.4 m.
bool Joins(const PathC& oPath, const SegmentC& oSegment)
{
    constexpr double METRES_PER_RADIAN = 6378137.0;
    const double dGap = oPath.GetToPoint().GetClosestDistance(oSegment.GetFromPoint());
    return oPath.IsEmpty() || dGap * (oSegment.IsGeographic() ? METRES_PER_RADIAN : 1.0) <= JOIN_TOLERANCE;
}

/// A chain without a spatial reference of its own takes that of the first thing added to it.
void AdoptReference(ChainC& oChain, const GeometryC& oFirst)
{
    // The chain must still be empty, as otherwise its existing segments would be relabelled.
    // Callers therefore do this before they add anything.
    if (oChain.GetSpatialReference() == SpatialReferenceC::GetDefault() &&
        oFirst.GetSpatialReference() != SpatialReferenceC::GetDefault() && oChain.IsEmpty())
        oChain.SetSpatialReference(oFirst.GetSpatialReference());
}

/// Twice the area between a segment and its chord; positive if it bulges to the right.
double GetDoubleBulge(const SegmentC& oSegment)
{
    if (oSegment.GetGeometryType() == GeometryBaseC::GT_MultipointCurveSegment) {
        const CurveC::StrokeT aoPoints = oSegment.Flatten(0.0).front();
        double dSum = 0.0;
        // A fan of triangles from the first point. From (0, 0) through (1, -1) to (2, 0) the only
        // cross product is 2, twice the triangle's area and positive, as the bulge is on the
        // right.
        for (std::size_t i = 1; i + 1 < aoPoints.size(); ++i)
            dSum += VectorC::Between(aoPoints[0], aoPoints[i]).Cross(VectorC::Between(aoPoints[0], aoPoints[i + 1]));
        return dSum;
    }
    const double dLength = oSegment.GetLength();
    const double dTurn = oSegment.GetLocalPose(dLength).dDirection - oSegment.GetLocalPose(0.0).dDirection;
    // Written as a negation so that an undefined turn also ends here.
    if (!(std::abs(dTurn) > 0.0))
        return 0.0;
    // Position cross direction, summed over the length, is twice the area swept as seen from the
    // segment's start. The chord back runs through that start and adds nothing.
    const auto fnSweep = [&](double dDistance) {
        const PoseC oPose = oSegment.GetLocalPose(dDistance);
        return VectorC{oPose.dX, oPose.dY}.Cross(VectorC::Along(oPose.dDirection));
    };
    // Each panel covers at most half a radian of turn on average: a half circle gets seven.
    return Integrate(fnSweep, dLength, CountPieces(dTurn, 0.5));
}

} // namespace

ExtentC ChainC::GetExtent() const
{
    ExtentC oExtent;
    for (const SegmentPtrC& spSegment : GetSegments())
        oExtent.Add(spSegment->GetExtent());
    return oExtent;
}

StatusE ChainC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    // The segments are relabelled as well as the chain, to keep them in step.
    for (const SegmentPtrC& spSegment : GetSegments())
        spSegment->SetSpatialReference(spReference);
    return CurveC::SetSpatialReference(spReference);
}

double ChainC::GetLength() const
{
    double dLength = 0.0;
    for (const SegmentPtrC& spSegment : GetSegments())
        dLength += spSegment->GetLength();
    return dLength;
}

const Point3DC& ChainC::GetFromPoint() const
{
    return IsEmpty() ? GetEmptyPoint() : GetSegment(0)->GetFromPoint();
}

const Point3DC& ChainC::GetToPoint() const
{
    return IsEmpty() ? GetEmptyPoint() : GetSegment(GetSegmentCount() - 1)->GetToPoint();
}

// Segments without a direction are passed over, so the first one that has a direction decides.
double ChainC::GetStartDirection() const
{
    for (std::size_t i = 0; i < GetSegmentCount(); ++i)
        if (const double dDirection = GetSegment(i)->GetStartDirection(); !IsUndefined(dDirection))
            return dDirection;
    return UNDEFINED;
}

double ChainC::GetEndDirection() const
{
    for (std::size_t i = GetSegmentCount(); i > 0; --i)
        if (const double dDirection = GetSegment(i - 1)->GetEndDirection(); !IsUndefined(dDirection))
            return dDirection;
    return UNDEFINED;
}

// The first segment that is not valid decides the status. An empty chain skips the loop and
// reports GMP_Empty.
StatusE ChainC::Validate() const
{
    for (const SegmentPtrC& spSegment : GetSegments())
        if (const StatusE eStatus = spSegment->Validate(); eStatus != GMP_OK)
            return eStatus;
    return IsEmpty() ? GMP_Empty : GMP_OK;
}

StatusE ChainC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    // A trial on copies first, so that a failure changes nothing.
    for (const SegmentPtrC& spSegment : GetSegments())
        if (const StatusE eStatus = spSegment->Clone()->Project(spTarget); eStatus != GMP_OK)
            return eStatus;
    // The status can be dropped here, because the same conversion has just succeeded on a clone of
    // each segment.
    for (const SegmentPtrC& spSegment : GetSegments())
        spSegment->Project(spTarget);
    return GMP_OK;
}

// Clones the segments, so that changing one path leaves its copy alone.
PathC::PathC(const PathC& oOther) : ChainC(oOther)
{
    for (const SegmentPtrC& spSegment : oOther.m_aspSegments)
        m_aspSegments.push_back(spSegment->Clone());
}

PathC& PathC::operator=(const PathC& oOther)
{
    ChainC::operator=(oOther);
    // The temporary makes the clones and its pointers are then taken over, so this path shares no
    // segment with the other.
    m_aspSegments = PathC(oOther).m_aspSegments;
    return *this;
}

StatusE PathC::AddSegment(const SegmentC& oSegment)
{
    if (oSegment.IsEmpty())
        return GMP_Empty;
    AdoptReference(*this, oSegment);
    m_aspSegments.push_back(oSegment.Clone());
    // The stored clone takes the path's reference, whatever the segment came with.
    return m_aspSegments.back()->SetSpatialReference(GetSpatialReference());
}

SegmentPtrC PathC::GetSegment(std::size_t ulIndex) const
{
    return ulIndex < m_aspSegments.size() ? m_aspSegments[ulIndex] : nullptr;
}

GeometryPtrC PathC::CloneGeometry() const
{
    return MakeCounted<PathC>(*this);
}

std::vector<CurveC::StrokeT> PathC::Flatten(double dTolerance) const
{
    StrokeT aoStroke;
    for (const SegmentPtrC& spSegment : m_aspSegments)
        for (const StrokeT& aoPart : spSegment->Flatten(dTolerance)) {
            // A part that starts exactly where the stroke ends drops its first coordinate, so
            // joints are not doubled. Only X and Y are compared; where heights differ, the earlier
            // one stays. Each part must hold at least one coordinate.
            const bool bRepeats =
                !aoStroke.empty() && aoStroke.back().dX == aoPart[0].dX && aoStroke.back().dY == aoPart[0].dY;
            aoStroke.insert(aoStroke.end(), aoPart.begin() + (bRepeats ? 1 : 0), aoPart.end());
        }
    if (aoStroke.empty())
        return {};
    return {aoStroke};
}

// Returns an empty curve of the given type, or null for a type that is not a polycurve.
RefCountPtrC<PolycurveC> PolycurveC::CreateOfType(GeometryTypeE eType)
{
    switch (eType) {
    case GT_Polyline2D: return MakeCounted<Polyline2DC>();
    case GT_Polyline3D: return MakeCounted<Polyline3DC>();
    case GT_Area2D: return MakeCounted<Area2DC>();
    case GT_Area3D: return MakeCounted<Area3DC>();
    default: return {};
    }
}

PolycurveC::PolycurveC(const PolycurveC& oOther) : ChainC(oOther)
{
    *this = oOther;
}

PolycurveC& PolycurveC::operator=(const PolycurveC& oOther)
{
    // The copies are complete before this object changes, so assigning a polycurve to itself does
    // no harm.
    std::vector<RefCountPtrC<PathC>> aspCopies;
    for (const RefCountPtrC<PathC>& spPath : oOther.m_aspPaths)
        aspCopies.push_back(MakeCounted<PathC>(*spPath));
    ChainC::operator=(oOther);
    m_aspPaths = std::move(aspCopies);
    return *this;
}

StatusE PolycurveC::AddSegment(const SegmentC& oSegment)
{
    if (oSegment.IsEmpty())
        return GMP_Empty;
    // Must come before AddPath, which hands the polycurve's reference on to the new path.
    AdoptReference(*this, oSegment);
    // Only the last path is tried. A segment that starts away from its end opens a new path, even
    // if it would fit an earlier one.
    if (m_aspPaths.empty() || !Joins(*m_aspPaths.back(), oSegment))
        AddPath();
    return m_aspPaths.back()->AddSegment(oSegment);
}

// The returned reference is to the stored copy, not to the argument.
PathC& PolycurveC::AddPath(const PathC& oPath)
{
    AdoptReference(*this, oPath);
    m_aspPaths.push_back(MakeCounted<PathC>(oPath));
    m_aspPaths.back()->SetSpatialReference(GetSpatialReference());
    return *m_aspPaths.back();
}

// Stops at the first segment that is refused; those added before it remain.
StatusE PolycurveC::Append(const ChainC& oOther)
{
    for (const SegmentPtrC& spSegment : oOther.GetSegments())
        if (const StatusE eStatus = AddSegment(*spSegment); eStatus != GMP_OK)
            return eStatus;
    return GMP_OK;
}

RefCountPtrC<PathC> PolycurveC::GetPath(std::size_t ulIndex) const
{
    return ulIndex < m_aspPaths.size() ? m_aspPaths[ulIndex] : nullptr;
}

std::size_t PolycurveC::GetSegmentCount() const
{
    std::size_t ulCount = 0;
    for (const RefCountPtrC<PathC>& spPath : m_aspPaths)
        ulCount += spPath->GetSegmentCount();
    return ulCount;
}

SegmentPtrC PolycurveC::GetSegment(std::size_t ulIndex) const
{
    for (const RefCountPtrC<PathC>& spPath : m_aspPaths) {
        if (ulIndex < spPath->GetSegmentCount())
            return spPath->GetSegment(ulIndex);
        // Counts the index down path by path: with paths of 3 and 2 segments, index 4 becomes
        // index 1 of the second path.
        ulIndex -= spPath->GetSegmentCount();
    }
    return {};
}

std::vector<SegmentPtrC> PolycurveC::GetSegments() const
{
    std::vector<SegmentPtrC> aspSegments;
    for (const RefCountPtrC<PathC>& spPath : m_aspPaths)
        for (std::size_t i = 0; i < spPath->GetSegmentCount(); ++i)
            aspSegments.push_back(spPath->GetSegment(i));
    return aspSegments;
}

StatusE PolycurveC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    for (const RefCountPtrC<PathC>& spPath : m_aspPaths)
        spPath->SetSpatialReference(spReference);
    return CurveC::SetSpatialReference(spReference);
}

std::vector<CurveC::StrokeT> PolycurveC::Flatten(double dTolerance) const
{
    std::vector<StrokeT> aaoStrokes;
    for (const RefCountPtrC<PathC>& spPath : m_aspPaths)
        for (StrokeT& aoStroke : spPath->Flatten(dTolerance))
            aaoStrokes.push_back(std::move(aoStroke));
    return aaoStrokes;
}

GeometryPtrC Polyline2DC::CloneGeometry() const
{
    return MakeCounted<Polyline2DC>(*this);
}

GeometryPtrC Polyline3DC::CloneGeometry() const
{
    return MakeCounted<Polyline3DC>(*this);
}

double Area2DC::GetArea() const
{
    if (!IsValid())
        return UNDEFINED;
    double dSum = 0.0;
    for (const RefCountPtrC<PathC>& spPath : GetPaths()) {
        // Measuring from the path's own start keeps the products small when coordinates are large.
        const CoordC oOrigin = spPath->GetFromPoint().GetCoord();
        VectorC oLast;
        for (const SegmentPtrC& spSegment : spPath->GetSegments()) {
            const VectorC oFrom = VectorC::Between(oOrigin, spSegment->GetFromPoint().GetCoord());
            const VectorC oTo = VectorC::Between(oOrigin, spSegment->GetToPoint().GetCoord());
            // Sums twice the signed area: the gap from the previous segment, the chord, then the
            // bulge beyond the chord. The way back to the origin adds nothing, so an open path
            // counts as closed by a straight line. A unit square sums to 2 and gives an area of 1.
            dSum += oLast.Cross(oFrom) + oFrom.Cross(oTo) + GetDoubleBulge(*spSegment);
            oLast = oTo;
        }
    }
    // The sign is dropped only after all paths are summed, so a path running the opposite way
    // round is subtracted, as for a hole.
    return std::abs(dSum) / 2.0;
}

GeometryPtrC Area2DC::CloneGeometry() const
{
    return MakeCounted<Area2DC>(*this);
}

GeometryPtrC Area3DC::CloneGeometry() const
{
    return MakeCounted<Area3DC>(*this);
}

} // namespace GMP
