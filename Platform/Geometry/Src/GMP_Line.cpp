/*
 * Handles straight lines and curves made of several straight pieces. A line keeps its plan length,
 * its direction and the direction's cosine and sine, and its searches are dot and cross products
 * with them. The multipoint curve stores vertices only and makes temporary lines when asked: poses
 * and heights find their piece with FindPiece, while feet and crossings are sought piece by piece
 * and moved on by the length already passed.
 */
#include "GMP_Line.hpp"

#include "GMP_Numerics.hpp"
#include "MAT_Angle.hpp"

namespace GMP {
namespace {

/// Lines whose directions have a smaller sine between them are parallel.
constexpr double PARALLEL = 1e-12;

/// Appends a distance unless it repeats the last one, as happens at a vertex.
void AppendOnce(double dDistance, std::size_t ulFirst, std::vector<double>& adDistances)
{
    // ulFirst marks where this search began, so results already in the caller's list are not
    // compared. A crossing at a vertex 50 along comes as 50 from one piece and as 50 + 0 from the
    // next; the second is dropped.
    if (adDistances.size() == ulFirst || dDistance - adDistances.back() > 2.0 * POSITION_TOLERANCE)
        adDistances.push_back(dDistance);
}

template <class FunctionT>
void SearchPieces(const MultipointCurveC& oCurve, const FunctionT& fnSearch, std::vector<double>& adDistances)
{
    const std::size_t ulFirst = adDistances.size();
    double dStart = 0.0;
    std::vector<double> adFound;
    for (const LineC& oPiece : oCurve.GetPieces()) {
        adFound.clear();
        fnSearch(oPiece, adFound);
        for (const double dDistance : adFound)
            AppendOnce(dStart + dDistance, ulFirst, adDistances);
        dStart += oPiece.GetLength();
    }
}

} // namespace

StatusE LineC::Create(const Point3DC& oFrom, const Point3DC& oTo)
{
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition())
        return Fail(GMP_InvalidArgument);
    SetEnds(oFrom, oTo);
    return Refit();
}

StatusE LineC::Create(const Point3DC& oFrom, double dDirection, double dLength, double dElevation)
{
    const VectorC oStep = VectorC::Along(dDirection) * dLength;
    const Point3DC oTo(oFrom.GetX() + oStep.dX, oFrom.GetY() + oStep.dY, oFrom.GetZ() + dLength * std::tan(dElevation));
    // The end inherits whatever is undefined in start, direction or length, so this one test
    // covers them.
    if (!oTo.HasPlanPosition())
        return Fail(GMP_InvalidArgument);
    if (oFrom.IsGeographic())
        return Fail(GMP_BadSpatialReference);
    SetEnds(oFrom, oTo);
    m_dLength = std::abs(dLength);
    // Length -5 in direction 0 is stored as length 5 in direction pi. The direction comes from the
    // caller and is not refitted from the ends, so even a line of no length keeps one.
    Aim(MAT::WrapAngle(dLength < 0.0 ? dDirection + MAT::PI : dDirection));
    return GMP_OK;
}

// The three values must change together, as the pose and the searches read the stored cosine and
// sine.
void LineC::Aim(double dDirection)
{
    m_dDirection = dDirection;
    m_dCos = std::cos(dDirection);
    m_dSin = std::sin(dDirection);
}

StatusE LineC::Refit()
{
    m_dLength = GetFromPoint().GetClosestDistance(GetToPoint());
    // Ends closer than POSITION_TOLERANCE leave the direction undefined, yet the line counts as
    // created; GetPieces uses this to leave such pieces out.
    Aim(IsGeographic() ? UNDEFINED : GetFromPoint().GetDirectionTo(GetToPoint()));
    return GMP_OK;
}

std::optional<LineIntersectionC> LineC::Intersect(const LineC& oOther, ExtensionE eExtension) const
{
    const VectorC oAxis{m_dCos, m_dSin};
    const VectorC oOtherAxis{oOther.m_dCos, oOther.m_dSin};
    const double dSine = oAxis.Cross(oOtherAxis);
    if (!IsValid() || !oOther.IsValid() || !(std::abs(dSine) > PARALLEL))
        return std::nullopt;

    const VectorC oBetween = VectorC::Between(GetFromPoint().GetCoord(), oOther.GetFromPoint().GetCoord());
    // The cross product with one axis cancels the steps along it. For lines from (0, 0) along +x
    // and from (3, -2) along +y the sine is 1, dDistance 3 and dOtherDistance 2, so they meet at
    // (3, 0).
    const double dDistance = oBetween.Cross(oOtherAxis) / dSine;
    const double dOtherDistance = oBetween.Cross(oAxis) / dSine;
    if (eExtension == eExtendNone && !(OnSegment(dDistance, m_dLength) && OnSegment(dOtherDistance, oOther.m_dLength)))
        return std::nullopt;
    const PoseC oPose = GetPose(dDistance);
    // The height is this line's own; the other may pass above or below.
    return LineIntersectionC{MakePoint(oPose.dX, oPose.dY, GetHeight(dDistance)), dDistance, dOtherDistance};
}

SegmentDataC LineC::GetData() const
{
    SegmentDataC oData = SegmentC::GetData();
    oData.dDirection = m_dDirection;
    oData.dLength = m_dLength;
    return oData;
}

bool LineC::Restore(const SegmentDataC& oData)
{
    m_dLength = oData.dLength;
    Aim(oData.dDirection);
    return IsFinite(m_dLength) && m_dLength >= 0.0;
}

SegmentPtrC LineC::Clone() const
{
    return MakeCounted<LineC>(*this);
}

void LineC::SetEmpty()
{
    SegmentC::SetEmpty();
    m_dLength = 0.0;
    Aim(UNDEFINED);
}

double LineC::GetLength() const
{
    return IsGeographic() ? UNDEFINED : m_dLength;
}

PoseC LineC::GetLocalPose(double dDistance) const
{
    // A line too short for a direction still has a start, and this returns it.
    if (IsUndefined(m_dDirection) && std::abs(dDistance) <= POSITION_TOLERANCE)
        return {0.0, 0.0, UNDEFINED, 0.0};
    return {dDistance * m_dCos, dDistance * m_dSin, m_dDirection, 0.0};
}

std::optional<double> LineC::FindDistanceAtX(double dX, ExtensionE eExtension) const
{
    const double dRun = dX - GetFromPoint().GetX();
    // A vertical line has the same x throughout, so its start stands for all of it.
    if (!(std::abs(m_dCos) > PARALLEL))
        return std::abs(dRun) <= POSITION_TOLERANCE ? std::optional(0.0) : std::nullopt;
    return eExtension == eExtendNone ? OnSegment(dRun / m_dCos, m_dLength) : dRun / m_dCos;
}

void LineC::FindFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    const VectorC oPoint = VectorC::Between(GetFromPoint().GetCoord(), {dX, dY});
    if (const auto oDistance = OnSegment(oPoint.Dot({m_dCos, m_dSin}), m_dLength))
        adDistances.push_back(*oDistance);
}

void LineC::FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const
{
    const VectorC oAxis = VectorC::Along(dDirection);
    const double dSine = oAxis.Cross({m_dCos, m_dSin});
    // Signed distance of the start from the searched line, positive to its left. With the start at
    // 3, the end at -1 and a length of 5, the sine is -0.8 and the crossing lies at 3 / 0.8 =
    // 3.75.
    const double dStartBeside = oAxis.Cross(VectorC::Between({dX, dY}, GetFromPoint().GetCoord()));
    const double dEndBeside = dStartBeside + dSine * m_dLength;
    const bool bAtStart = std::abs(dStartBeside) <= POSITION_TOLERANCE;
    const bool bAtEnd = std::abs(dEndBeside) <= POSITION_TOLERANCE;
    // A piece lying along the searched line has no single crossing. Past this point at most one
    // end is on that line, so dSine is not zero where it divides.
    if (bAtStart && bAtEnd)
        return;
    if (bAtStart || bAtEnd || dStartBeside * dEndBeside < 0.0)
        adDistances.push_back(std::clamp(-dStartBeside / dSine, 0.0, m_dLength));
}

StatusE LineC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    Point3DC oFrom;
    Point3DC oTo;
    if (!ConvertEnds(spTarget, oFrom, oTo))
        return GMP_BadSpatialReference;
    return Create(oFrom, oTo);
}

StatusE MultipointCurveC::Create(const Point3DC& oFrom, const std::vector<Point3DC>& aoInner, const Point3DC& oTo)
{
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition() || !std::ranges::all_of(aoInner, &Point3DC::HasPlanPosition))
        return Fail(GMP_InvalidArgument);
    std::vector<Point3DC> aoCopy = aoInner; // the ends may be among the present inner points
    SetEnds(oFrom, oTo);
    m_aoInner = std::move(aoCopy);
    // Passes the curve's reference on to the inner points as well.
    return SetSpatialReference(GetSpatialReference());
}

// Index 0 is the start, then come the inner points, and anything beyond them is the end.
const Point3DC& MultipointCurveC::GetVertex(std::size_t ulIndex) const
{
    if (ulIndex == 0)
        return GetFromPoint();
    return ulIndex <= m_aoInner.size() ? m_aoInner[ulIndex - 1] : GetToPoint();
}

std::vector<LineC> MultipointCurveC::GetPieces() const
{
    std::vector<LineC> aoPieces;
    aoPieces.reserve(m_aoInner.size() + 1);
    for (std::size_t i = 0; i <= m_aoInner.size(); ++i)
        if (const LineC oPiece(GetVertex(i), GetVertex(i + 1)); !IsUndefined(oPiece.GetDirection()))
            aoPieces.push_back(oPiece);
    return aoPieces;
}

// Turns dDistance into a distance along the returned piece. With pieces of 10 and 20, 12 gives the
// second piece at 2 and 10 gives its start; -3 stays on the first and 35 on the second at 25, so
// both ends extend straight. Pieces too short for a direction are passed over, but their length
// counts.
LineC MultipointCurveC::FindPiece(double& dDistance) const
{
    std::size_t ulFound = 0;
    double dFoundStart = 0.0;
    double dStart = 0.0;
    for (std::size_t i = 0; i <= m_aoInner.size(); ++i) {
        const double dLength = GetVertex(i).GetClosestDistance(GetVertex(i + 1));
        if (dLength > POSITION_TOLERANCE) {
            ulFound = i;
            dFoundStart = dStart;
            if (dDistance < dStart + dLength)
                break;
        }
        dStart += dLength;
    }
    dDistance -= dFoundStart;
    return {GetVertex(ulFound), GetVertex(ulFound + 1)};
}

SegmentDataC MultipointCurveC::GetData() const
{
    SegmentDataC oData = SegmentC::GetData();
    oData.aoInner = m_aoInner;
    return oData;
}

bool MultipointCurveC::Restore(const SegmentDataC& oData)
{
    m_aoInner = oData.aoInner;
    return std::ranges::all_of(m_aoInner, &Point3DC::HasPlanPosition);
}

SegmentPtrC MultipointCurveC::Clone() const
{
    return MakeCounted<MultipointCurveC>(*this);
}

void MultipointCurveC::SetEmpty()
{
    SegmentC::SetEmpty();
    m_aoInner.clear();
}

ExtentC MultipointCurveC::GetExtent() const
{
    ExtentC oExtent;
    for (std::size_t i = 0; i < m_aoInner.size() + 2; ++i)
        oExtent.Add(GetVertex(i).GetCoord());
    return oExtent;
}

StatusE MultipointCurveC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    for (Point3DC& oPoint : m_aoInner)
        oPoint.SetSpatialReference(spReference);
    return SegmentC::SetSpatialReference(spReference);
}

double MultipointCurveC::GetLength() const
{
    if (IsGeographic())
        return UNDEFINED;
    double dLength = 0.0;
    for (std::size_t i = 0; i <= m_aoInner.size() && !IsEmpty(); ++i)
        dLength += GetVertex(i).GetClosestDistance(GetVertex(i + 1));
    return dLength;
}

// The tolerance goes unused, as the vertices already give the exact shape.
std::vector<CurveC::StrokeT> MultipointCurveC::Flatten(double) const
{
    if (IsEmpty())
        return {};
    StrokeT aoStroke;
    for (std::size_t i = 0; i < m_aoInner.size() + 2; ++i)
        aoStroke.push_back(GetVertex(i).GetCoord());
    return {aoStroke};
}

PoseC MultipointCurveC::GetLocalPose(double dDistance) const
{
    // Must come first, as FindPiece changes dDistance to the piece's own measure.
    const LineC oPiece = FindPiece(dDistance);
    const VectorC oStart = VectorC::Between(GetFromPoint().GetCoord(), oPiece.GetFromPoint().GetCoord());
    PoseC oPose = oPiece.GetLocalPose(dDistance);
    oPose.dX += oStart.dX;
    oPose.dY += oStart.dY;
    return oPose;
}

double MultipointCurveC::GetHeight(double dDistance) const
{
    const LineC oPiece = FindPiece(dDistance);
    return oPiece.GetHeight(dDistance);
}

void MultipointCurveC::FindFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    SearchPieces(
        *this, [&](const LineC& oPiece, auto& adFound) { oPiece.FindFeet(dX, dY, adFound); }, adDistances);
}

void MultipointCurveC::FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const
{
    SearchPieces(
        *this, [&](const LineC& oPiece, auto& adFound) { oPiece.FindCrossings(dX, dY, dDirection, adFound); },
        adDistances);
}

StatusE MultipointCurveC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    Point3DC oFrom;
    Point3DC oTo;
    std::vector<Point3DC> aoInner = m_aoInner;
    const auto fnConvert = [&](Point3DC& oPoint) { return oPoint.Project(spTarget) == GMP_OK; };
    if (!ConvertEnds(spTarget, oFrom, oTo) || !std::ranges::all_of(aoInner, fnConvert))
        return GMP_BadSpatialReference;
    // Reached only when every point has converted, so a failure above leaves the curve as it was.
    return Create(oFrom, aoInner, oTo);
}

} // namespace GMP
