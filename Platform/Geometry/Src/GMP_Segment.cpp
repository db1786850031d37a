/*
 * Derives the common behaviour of curve segments from two things that each kind supplies: its
 * length and its local pose, meaning position relative to the start, direction and curvature at a
 * distance. Feet and crossings are both posed as roots of a function of the pose, and FindRoots
 * finds them piece by piece in order of distance. Points, projections, extents and strokes build
 * on that. Geographic segments keep their ends but are not computed, which Validate and
 * IsComputable decide before a pose is asked for.
 */
#include "GMP_Curves.hpp"
#include "GMP_Numerics.hpp"
#include "MAT_Angle.hpp"

namespace GMP {
namespace {

/// Within a piece that turns no more than this, a function of the pose has at most one turning point.
constexpr double TURN_PER_PIECE = 0.1;
// Halving sixty times shrinks even a bracket of 1000 km far below the widths at which the searches
// stop.
constexpr int MOST_STEPS = 60;

/// A value in metres, and its rate of change, at a distance along a segment.
struct SampleC {
    double dDistance;
    double dValue;
    double dSlope;

    // Values within the position tolerance count as zero, so a sample can itself be a root.
    bool IsRoot() const { return std::abs(dValue) <= POSITION_TOLERANCE; }
};

// Samples that are roots themselves are left out, as they are recorded elsewhere and would
// otherwise be found twice.
bool ChangesSign(const SampleC& oLow, const SampleC& oHigh)
{
    return !oLow.IsRoot() && !oHigh.IsRoot() && oLow.dValue * oHigh.dValue < 0.0;
}

/// Newton's method, kept within the bracket.
template <class FunctionT>
double Solve(const FunctionT& fnSample, SampleC oLow, SampleC oHigh)
{
    // The first guess is where a straight line between the samples crosses zero: values -2 at 0
    // and 6 at 8 give 2. The signs must differ, which also keeps the divisor from being 0.
    double dNext = std::lerp(oLow.dDistance, oHigh.dDistance, oLow.dValue / (oLow.dValue - oHigh.dValue));
    for (int nStep = 0; nStep < MOST_STEPS; ++nStep) {
        const SampleC oSample = fnSample(dNext);
        (oSample.dValue * oLow.dValue > 0.0 ? oLow : oHigh) = oSample;
        dNext = oSample.dDistance - oSample.dValue / oSample.dSlope;
        // A Newton step that leaves the bracket, or is undefined because the slope is 0, is
        // replaced by the middle of the bracket.
        if (!(dNext >= oLow.dDistance && dNext <= oHigh.dDistance))
            dNext = (oLow.dDistance + oHigh.dDistance) / 2.0;
        if (std::abs(dNext - oSample.dDistance) < 1e-9)
            break;
    }
    return dNext;
}

// Halves the bracket by the sign of the slope, so the slopes at its ends must have opposite signs.
// The result is the lower end of the last bracket.
template <class FunctionT>
SampleC FindTurningPoint(const FunctionT& fnSample, SampleC oLow, SampleC oHigh)
{
    for (int nStep = 0; nStep < MOST_STEPS && oHigh.dDistance - oLow.dDistance > 1e-8; ++nStep) {
        const SampleC oMiddle = fnSample((oLow.dDistance + oHigh.dDistance) / 2.0);
        (oMiddle.dSlope * oLow.dSlope > 0.0 ? oLow : oHigh) = oMiddle;
    }
    return oLow;
}

/// Whether the function turns between the samples, and near enough to zero to hide a pair of roots there.
bool MayTurnThroughZero(const SampleC& oLow, const SampleC& oHigh)
{
    // A generous bound on how far the value can move between the samples. Slopes 0.1 and -0.3 over
    // 5 m give 3, so if both values are more than 3 from zero, the costlier search for the turning
    // point is skipped.
    const double dReach =
        2.0 * std::max(std::abs(oLow.dSlope), std::abs(oHigh.dSlope)) * (oHigh.dDistance - oLow.dDistance);
    return oLow.dSlope * oHigh.dSlope < 0.0 && std::min(std::abs(oLow.dValue), std::abs(oHigh.dValue)) <= dReach;
}

template <class FunctionT>
void FindRootsBetween(const FunctionT& fnSample, const SampleC& oLow, const SampleC& oHigh,
                      std::vector<double>& adRoots)
{
    if (ChangesSign(oLow, oHigh)) {
        adRoots.push_back(Solve(fnSample, oLow, oHigh));
        return;
    }
    if (!MayTurnThroughZero(oLow, oHigh))
        return;
    // Each side of the turning point is searched on its own. If the turning point itself is at
    // zero, the curve merely touches and one root is recorded. Roots are added in order of
    // distance.
    const SampleC oTurn = FindTurningPoint(fnSample, oLow, oHigh);
    if (ChangesSign(oLow, oTurn))
        adRoots.push_back(Solve(fnSample, oLow, oTurn));
    if (oTurn.IsRoot() && !oLow.IsRoot() && !oHigh.IsRoot())
        adRoots.push_back(oTurn.dDistance);
    if (ChangesSign(oTurn, oHigh))
        adRoots.push_back(Solve(fnSample, oTurn, oHigh));
}

/// All roots over a smooth segment of a function that maps (distance, local pose) to a sample.
template <class FunctionT>
void FindRoots(const SegmentC& oSegment, const FunctionT& fnOfPose, std::vector<double>& adRoots)
{
    const auto fnSample = [&](double dDistance) { return fnOfPose(dDistance, oSegment.GetLocalPose(dDistance)); };
    const double dLength = oSegment.GetLength();
    const PoseC oStart = oSegment.GetLocalPose(0.0);
    const PoseC oEnd = oSegment.GetLocalPose(dLength);
    // The average turn per piece is half the limit, since a curve whose curvature grows evenly
    // from zero turns about twice the average in its last piece. A half circle gets 63 pieces.
    const int nPieces = CountPieces(2.0 * (oEnd.dDirection - oStart.dDirection), TURN_PER_PIECE);

    SampleC oLow = fnOfPose(0.0, oStart);
    if (oLow.IsRoot())
        adRoots.push_back(0.0);
    for (int nPiece = 1; nPiece <= nPieces && dLength > 0.0; ++nPiece) {
        // The last sample uses the length and end pose as they are, free of rounding from the
        // division.
        const SampleC oHigh = nPiece == nPieces ? fnOfPose(dLength, oEnd) : fnSample(dLength * nPiece / nPieces);
        FindRootsBetween(fnSample, oLow, oHigh, adRoots);
        // Of several neighbouring samples at zero only the first is recorded, so a segment lying
        // along the line searched for gives one root, not one per sample.
        if (oHigh.IsRoot() && !oLow.IsRoot())
            adRoots.push_back(oHigh.dDistance);
        oLow = oHigh;
    }
}

/// A point as (ahead, left) of the pose at a distance.
VectorC SeenFrom(const SegmentC& oSegment, double dDistance, double dX, double dY)
{
    const PoseC oPose = oSegment.GetLocalPose(dDistance);
    const VectorC oPoint = VectorC::Between(oSegment.GetFromPoint().GetCoord(), {dX, dY});
    return (oPoint - VectorC{oPose.dX, oPose.dY}).SeenAlong(VectorC::Along(oPose.dDirection));
}

/// Where a segment that turns one way has the direction.
double FindDirection(const SegmentC& oSegment, double dDirection)
{
    // Bisection, which works whether the direction rises or falls, provided it does not turn back.
    // The direction must lie between those at the two ends.
    double dLow = 0.0;
    double dHigh = oSegment.GetLength();
    const bool bStartsBelow = oSegment.GetLocalPose(0.0).dDirection < dDirection;
    for (int nStep = 0; nStep < MOST_STEPS && dHigh - dLow > 1e-6; ++nStep) {
        const double dMiddle = (dLow + dHigh) / 2.0;
        ((oSegment.GetLocalPose(dMiddle).dDirection < dDirection) == bStartsBelow ? dLow : dHigh) = dMiddle;
    }
    return dLow;
}

// Returns an empty segment of the type, or null if the type is not a segment. A new kind of
// segment has to be listed here, or FromData cannot restore it.
SegmentPtrC CreateOfType(GeometryBaseC::GeometryTypeE eType)
{
    switch (eType) {
    case GeometryBaseC::GT_LineSegment: return MakeCounted<LineC>();
    case GeometryBaseC::GT_CircularArcSegment: return MakeCounted<CircularArcC>();
    case GeometryBaseC::GT_ClothoidSegment: return MakeCounted<ClothoidC>();
    case GeometryBaseC::GT_Parabola2Segment: return MakeCounted<Parabola2C>();
    case GeometryBaseC::GT_Parabola3Segment: return MakeCounted<Parabola3C>();
    case GeometryBaseC::GT_MultipointCurveSegment: return MakeCounted<MultipointCurveC>();
    case GeometryBaseC::GT_BlossSegment: return MakeCounted<BlossC>();
    default: return {};
    }
}

} // namespace

SegmentPtrC SegmentC::FromData(const SegmentDataC& oData, const SpatialReferencePtrC& spReference)
{
    const SegmentPtrC spSegment = CreateOfType(oData.eType);
    if (!spSegment)
        return {};
    // The ends go in before Restore, which may check its own values against them, as the parabola
    // does with its horizontal length. Data that Restore rejects gives null.
    spSegment->m_oFrom = oData.oFrom;
    spSegment->m_oTo = oData.oTo;
    if (!spSegment->Restore(oData))
        return {};
    spSegment->SetSpatialReference(spReference);
    return spSegment;
}

SegmentDataC SegmentC::GetData() const
{
    SegmentDataC oData;
    oData.eType = GetGeometryType();
    oData.oFrom = m_oFrom;
    oData.oTo = m_oTo;
    return oData;
}

double SegmentC::GetStartDirection() const
{
    // Local directions may run past a full turn, so they are wrapped for the caller; internal
    // searches use them unwrapped.
    return IsComputable() ? MAT::WrapAngle(GetLocalDirection(0.0)) : UNDEFINED;
}

double SegmentC::GetEndDirection() const
{
    return IsComputable() ? MAT::WrapAngle(GetLocalDirection(GetLength())) : UNDEFINED;
}

double SegmentC::GetStartRadius() const
{
    return UNDEFINED;
}

double SegmentC::GetEndRadius() const
{
    return UNDEFINED;
}

Point3DC SegmentC::GetPIPoint() const
{
    if (!IsComputable())
        return {};
    const PoseC oEnd = GetLocalPose(GetLength());
    const VectorC oIn = VectorC::Along(GetLocalPose(0.0).dDirection);
    const VectorC oOut = VectorC::Along(oEnd.dDirection);
    // Parallel end tangents do not meet, so there is no point to return.
    if (!(std::abs(oIn.Cross(oOut)) > 1e-12))
        return {};
    // Goes along the start tangent to the end tangent. For a left quarter circle of radius 10
    // heading along X, the end is at (10, 10), the ratio is 10 / 1 and the point lies at (10, 0).
    const VectorC oTangent = oIn * (VectorC{oEnd.dX, oEnd.dY}.Cross(oOut) / oIn.Cross(oOut));
    return MakePoint(m_oFrom.GetX() + oTangent.dX, m_oFrom.GetY() + oTangent.dY);
}

StatusE SegmentC::ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint, ProjectionKindE eKind,
                                         ExtensionE eExtension) const
{
    if (const StatusE eStatus = Validate(); eStatus != GMP_OK)
        return eStatus;
    if (!IsFinite(dDistance) || !IsFinite(dOffset))
        return GMP_InvalidArgument;

    std::optional<double> oAlong = dDistance;
    // In this mode the distance is measured along X from the start and must first be turned into a
    // distance along the curve.
    if (eKind == eProjAlongX)
        oAlong = FindDistanceAtX(m_oFrom.GetX() + dDistance, eExtension);
    else if (eExtension == eExtendNone)
        oAlong = OnSegment(dDistance, GetLength());
    if (!oAlong)
        return GMP_OutOfRange;

    const PoseC oPose = GetLocalPose(*oAlong);
    VectorC oStep{oPose.dX, oPose.dY};
    // Positive offsets go to the right: heading along X, an offset of 2 moves the point by (0,
    // -2).
    if (dOffset != 0.0)
        oStep = oStep + VectorC{0.0, -dOffset}.TurnedTo(VectorC::Along(oPose.dDirection));
    const Point3DC oResult = MakePoint(m_oFrom.GetX() + oStep.dX, m_oFrom.GetY() + oStep.dY, GetHeight(*oAlong));
    if (!oResult.HasPlanPosition())
        return GMP_InvalidArgument;
    // Written only on success, so the caller's point survives a failure.
    oPoint = oResult;
    return GMP_OK;
}

StatusE SegmentC::GetPointAtLength(double dDistance, Point3DC& oPoint) const
{
    return ComputePointAlongCurve(dDistance, 0.0, oPoint);
}

StatusE SegmentC::GetPointAtX(double dX, Point3DC& oPoint, ExtensionE eExtension) const
{
    const StatusE eStatus = ComputePointAlongCurve(dX - m_oFrom.GetX(), 0.0, oPoint, eProjAlongX, eExtension);
    // Puts back the exact X, which the search meets only within its tolerance.
    if (eStatus == GMP_OK)
        oPoint.SetX(dX);
    return eStatus;
}

// Picks the foot with the smallest offset, and the earlier one on a tie. At a foot the point lies
// straight to the side, so the offset is its whole distance, positive to the right. If there is no
// perpendicular foot the result is empty; the ends do not stand in for one.
std::optional<FootC> SegmentC::ProjectPoint(const Point3DC& oPoint, ExtensionE eExtension) const
{
    if (!IsComputable() || !oPoint.HasPlanPosition())
        return std::nullopt;
    std::vector<double> adDistances;
    if (eExtension == eExtendNone)
        FindFeet(oPoint.GetX(), oPoint.GetY(), adDistances);
    else
        FindExtendedFeet(oPoint.GetX(), oPoint.GetY(), adDistances);

    std::optional<FootC> oNearest;
    for (const double dDistance : adDistances) {
        const double dOffset = -SeenFrom(*this, dDistance, oPoint.GetX(), oPoint.GetY()).dY;
        if (oNearest && std::abs(oNearest->dOffset) <= std::abs(dOffset))
            continue;
        const PoseC oPose = GetPose(dDistance);
        oNearest = FootC{MakePoint(oPose.dX, oPose.dY, GetHeight(dDistance)), dDistance, dOffset};
    }
    return oNearest;
}

PoseC SegmentC::GetPose(double dDistance) const
{
    PoseC oPose = GetLocalPose(dDistance);
    oPose.dX += m_oFrom.GetX();
    oPose.dY += m_oFrom.GetY();
    return oPose;
}

double SegmentC::GetHeight(double dDistance) const
{
    const double dLength = GetLength();
    // At the ends the stored heights are returned as they are, so the other end's height does not
    // matter; this also avoids dividing by a zero length. In between, heights 10 and 14 over 8 m
    // give 11 at 2 m, and beyond the ends the same slope continues.
    if (dDistance == 0.0 || dLength == 0.0)
        return m_oFrom.GetZ();
    if (dDistance == dLength)
        return m_oTo.GetZ();
    return m_oFrom.GetZ() + (m_oTo.GetZ() - m_oFrom.GetZ()) * dDistance / dLength;
}

std::optional<double> SegmentC::FindDistanceAtX(double dX, ExtensionE eExtension) const
{
    std::vector<double> adDistances;
    // Crosses the segment with an upright line through X. The crossings come in order of distance,
    // so the front one is the first along the curve.
    FindCrossings(dX, m_oFrom.GetY(), MAT::HALF_PI, adDistances);
    if (!adDistances.empty())
        return adDistances.front();
    if (eExtension == eExtendNone)
        return std::nullopt;

    // Off the segment the end tangents are followed. From an end at X = 100 heading at 60 degrees,
    // X = 110 lies 10 / 0.5 = 20 m beyond. A result counts only if it lies before the start or
    // past the end.
    const auto fnAlongTangent = [&](const PoseC& oPose) { return (dX - oPose.dX) / std::cos(oPose.dDirection); };
    if (const double dBefore = fnAlongTangent(GetPose(0.0)); dBefore < 0.0)
        return dBefore;
    if (const double dBeyond = fnAlongTangent(GetPose(GetLength())); dBeyond > 0.0)
        return GetLength() + dBeyond;
    return std::nullopt;
}

std::optional<PoseC> SegmentC::FindPoseAtX(double dX, ExtensionE eExtension) const
{
    const std::optional<double> oDistance = FindDistanceAtX(dX, eExtension);
    return oDistance ? std::optional(GetPose(*oDistance)) : std::nullopt;
}

void SegmentC::FindFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    const VectorC oPoint = VectorC::Between(m_oFrom.GetCoord(), {dX, dY});
    const auto fnAhead = [&](double dDistance, const PoseC& oPose) {
        const VectorC oSeen = (oPoint - VectorC{oPose.dX, oPose.dY}).SeenAlong(VectorC::Along(oPose.dDirection));
        // The value is how far ahead of the pose the point lies, 0 at a foot. Its slope follows
        // from moving by 1 while the axes turn. With curvature 0.1 and the point 10 to the right,
        // at the centre of the circle, the slope is 0.
        return SampleC{dDistance, oSeen.dX, -1.0 - oPose.dCurvature * oSeen.dY};
    };
    FindRoots(*this, fnAhead, adDistances);
}

void SegmentC::FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const
{
    const VectorC oBase = VectorC::Between(m_oFrom.GetCoord(), {dX, dY});
    const VectorC oAxis = VectorC::Along(dDirection);
    const auto fnBeside = [&](double dDistance, const PoseC& oPose) {
        // The value is the signed distance from the line, positive on its left, and it changes by
        // the sine of the angle between curve and line.
        return SampleC{dDistance, oAxis.Cross(VectorC{oPose.dX, oPose.dY} - oBase),
                       std::sin(oPose.dDirection - dDirection)};
    };
    FindRoots(*this, fnBeside, adDistances);
}

// The straight tangents at both ends take part too. A foot on them counts only behind the start,
// with a negative distance, or past the end, and the order by distance is kept.
void SegmentC::FindExtendedFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    if (const double dAhead = SeenFrom(*this, 0.0, dX, dY).dX; dAhead < 0.0)
        adDistances.push_back(dAhead);
    FindFeet(dX, dY, adDistances);
    if (const double dAhead = SeenFrom(*this, GetLength(), dX, dY).dX; dAhead > 0.0)
        adDistances.push_back(GetLength() + dAhead);
}

bool SegmentC::IsEmpty() const
{
    return !m_oFrom.HasPlanPosition() || !m_oTo.HasPlanPosition();
}

void SegmentC::SetEmpty()
{
    m_oFrom.SetEmpty();
    m_oTo.SetEmpty();
}

ExtentC SegmentC::GetExtent() const
{
    ExtentC oExtent = m_oFrom.GetExtent();
    oExtent.Add(m_oTo.GetCoord());
    if (!IsComputable())
        return oExtent;

    // The curve bulges farthest where its tangent runs along an axis.
    const double dStart = GetLocalPose(0.0).dDirection;
    const double dEnd = GetLocalPose(GetLength()).dDirection;
    if (!(std::abs(dEnd - dStart) > 0.0))
        return oExtent;
    // The first multiple of a quarter turn above the lower direction. For directions from 0.3 to
    // 2.0 it is 1, so the curve is probed at 1.571; the next, 3.142, is past the end and stops the
    // loop.
    const double dFirst = std::floor(std::min(dStart, dEnd) / MAT::HALF_PI) + 1.0;
    for (int nQuarter = 0; nQuarter < CountPieces(dEnd - dStart, MAT::HALF_PI); ++nQuarter) {
        const double dDirection = (dFirst + nQuarter) * MAT::HALF_PI;
        if (dDirection >= std::max(dStart, dEnd))
            break;
        const PoseC oPose = GetPose(FindDirection(*this, dDirection));
        oExtent.Add(CoordC{oPose.dX, oPose.dY});
    }
    return oExtent;
}

StatusE SegmentC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    m_oFrom.SetSpatialReference(spReference);
    m_oTo.SetSpatialReference(spReference);
    return CurveC::SetSpatialReference(spReference);
}

// A geographic segment is not empty but cannot be computed, so it gets a status of its own.
StatusE SegmentC::Validate() const
{
    if (IsEmpty())
        return GMP_Empty;
    return IsGeographic() ? GMP_BadSpatialReference : GMP_OK;
}

bool SegmentC::IsComputable() const
{
    return Validate() == GMP_OK;
}

std::vector<CurveC::StrokeT> SegmentC::Flatten(double dTolerance) const
{
    if (IsEmpty())
        return {};
    StrokeT aoStroke{m_oFrom.GetCoord()};
    if (IsComputable()) {
        const double dLength = GetLength();
        double dCurvature = 0.0;
        // The curvature is sampled at the start, middle and end, and the largest value sets the
        // chord length.
        for (const double dDistance : {0.0, dLength / 2.0, dLength})
            dCurvature = std::fmax(dCurvature, std::abs(GetLocalPose(dDistance).dCurvature));
        // A chord c on curvature k departs from the arc by about c * c * k / 8, solved here for c.
        // With tolerance 0.01 and radius 50 the chords are at most 2 m. Zero curvature gives a
        // single chord, and zero tolerance on a curve runs into the limit of CountPieces.
        const int nChords = CountPieces(dLength, std::sqrt(8.0 * dTolerance / dCurvature));
        for (int nChord = 1; nChord < nChords; ++nChord) {
            const double dDistance = dLength * nChord / nChords;
            const PoseC oPose = GetPose(dDistance);
            aoStroke.push_back({oPose.dX, oPose.dY, GetHeight(dDistance)});
        }
    }
    // Both ends are the stored points rather than computed ones, so that adjoining segments with
    // equal ends match exactly when a path joins their strokes.
    aoStroke.push_back(m_oTo.GetCoord());
    return {aoStroke};
}

void SegmentC::SetEnds(const Point3DC& oFrom, const Point3DC& oTo)
{
    const SpatialReferencePtrC spGiven = oFrom.GetSpatialReference();
    const Point3DC oEnd = oTo; // it may be this segment's own start
    m_oFrom = oFrom;
    m_oTo = oEnd;
    // A start point with only the default reference leaves the segment's own in force. Either way
    // both ends finish with the same one.
    SetSpatialReference(spGiven == SpatialReferenceC::GetDefault() ? GetSpatialReference() : spGiven);
}

// Leaves the segment empty, so that a failed creation cannot be mistaken for the previous or a
// half-built shape.
StatusE SegmentC::Fail(StatusE eStatus)
{
    SetEmpty();
    return eStatus;
}

Point3DC SegmentC::MakePoint(double dX, double dY, double dZ) const
{
    Point3DC oPoint(dX, dY, dZ);
    oPoint.SetSpatialReference(GetSpatialReference());
    return oPoint;
}

// Works on the caller's points and leaves the segment as it is. If the result is false, the first
// point may already be converted, so neither should be used.
bool SegmentC::ConvertEnds(const SpatialReferencePtrC& spTarget, Point3DC& oFrom, Point3DC& oTo) const
{
    oFrom = m_oFrom;
    oTo = m_oTo;
    return oFrom.Project(spTarget) == GMP_OK && oTo.Project(spTarget) == GMP_OK;
}

} // namespace GMP
