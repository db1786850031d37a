/*
 * Builds circular arcs from points, a radius, a centre or two legs, and finds places, feet and
 * crossings along them. Whatever the input, the shape ends up as start direction, length and
 * signed radius, positive for clockwise; the kind of definition and its third point are kept so
 * that ConvertTo can rebuild the arc in another grid. The searches work on the whole circle,
 * express candidates as distances from the start, bring them near the arc with AroundMiddle and
 * then drop those off it, unless an extension is wanted.
 */
#include "GMP_CircularArc.hpp"

#include "GMP_Numerics.hpp"
#include "MAT_Angle.hpp"

namespace GMP {
namespace {

/// By so much the radius of a half circle may fall short of half the chord, as both come rounded.
constexpr double HALF_CIRCLE_SLACK = 0.001;
/// A line that passes a circle this closely touches it.
constexpr double TOUCH_TOLERANCE = 1e-8;

template <class... PointsT>
StatusE CheckPoints(const PointsT&... oPoints)
{
    if (!(oPoints.HasPlanPosition() && ...))
        return GMP_InvalidArgument;
    return (oPoints.IsGeographic() || ...) ? GMP_BadSpatialReference : GMP_OK;
}

double Signed(double dRadius, bool bClockwise)
{
    return bClockwise ? std::abs(dRadius) : -std::abs(dRadius);
}

// The central angle of the shorter arc over a chord. The bound of 1 keeps asin defined when the
// chord slightly exceeds the diameter.
double GetShortAngle(double dChord, double dRadius)
{
    return 2.0 * std::asin(std::min(1.0, dChord / (2.0 * std::abs(dRadius))));
}

/// The point at a distance from the corner towards the end of a leg.
Point3DC AlongLeg(const Point3DC& oCorner, const Point3DC& oEnd, double dDistance)
{
    const double dShare = dDistance / oCorner.GetClosestDistance(oEnd);
    Point3DC oPoint(std::lerp(oCorner.GetX(), oEnd.GetX(), dShare), std::lerp(oCorner.GetY(), oEnd.GetY(), dShare),
                    oCorner.GetZ() + (oEnd.GetZ() - oCorner.GetZ()) * dShare);
    oPoint.SetSpatialReference(oCorner.GetSpatialReference());
    return oPoint;
}

/// How far along a circle that leaves the origin along +x the ray from its centre to a point meets it.
double GetDistanceTo(const VectorC& oPoint, double dRadius)
{
    // The centre lies at (0, -dRadius). Dividing by the signed radius lets one formula serve both
    // senses: radius 10 with point (10, -10) and radius -10 with point (10, 10) both give a
    // quarter circle, 15.708. The result lies within half a circle either side of the start.
    return dRadius * std::atan2(oPoint.dX / dRadius, 1.0 + oPoint.dY / dRadius);
}

void AppendThoseOnArc(std::vector<double> adCandidates, double dLength, std::vector<double>& adDistances)
{
    std::ranges::sort(adCandidates);
    for (const double dCandidate : adCandidates)
        if (const auto oDistance = OnSegment(dCandidate, dLength))
            adDistances.push_back(*oDistance);
}

} // namespace

StatusE CircularArcC::Create(const Point3DC& oFrom, const Point3DC& oOnArc, const Point3DC& oTo)
{
    if (const StatusE eStatus = CheckPoints(oFrom, oOnArc, oTo); eStatus != GMP_OK)
        return Fail(eStatus);
    const VectorC oFirst = VectorC::Between(oFrom.GetCoord(), oOnArc.GetCoord());
    const VectorC oSecond = VectorC::Between(oOnArc.GetCoord(), oTo.GetCoord());
    const double dChord = oFrom.GetClosestDistance(oTo);
    const double dLongestSide = std::max({dChord, oFirst.GetLength(), oSecond.GetLength()});
    // The cross product is twice the triangle's area, so divided by the longest side it is the
    // triangle's height. Points in a line or on top of each other fail here, which keeps the sine
    // below from being zero.
    if (std::abs(oFirst.Cross(oSecond)) <= POSITION_TOLERANCE * dLongestSide)
        return Fail(GMP_NoArc);

    // The turn at the middle point is half the central angle, and its sign gives the sense. For
    // (-1, 0), (0, 1), (1, 0) it is -90 degrees: radius -2 / (2 * -1) = 1, clockwise, over 180
    // degrees.
    const double dTurn = std::atan2(oFirst.Cross(oSecond), oFirst.Dot(oSecond));
    const Point3DC oThird = oOnArc;
    SetEnds(oFrom, oTo);
    SpanChord(-dChord / (2.0 * std::sin(dTurn)), 2.0 * std::abs(dTurn));
    Define(AD_ThreePoints, oThird);
    return GMP_OK;
}

StatusE CircularArcC::Create(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bClockwise)
{
    if (const StatusE eStatus = CheckPoints(oFrom, oTo); eStatus != GMP_OK)
        return Fail(eStatus);
    if (!IsFinite(dRadius))
        return Fail(GMP_InvalidArgument);
    const double dChord = oFrom.GetClosestDistance(oTo);
    if (dChord <= POSITION_TOLERANCE || dRadius == 0.0 || dChord / 2.0 > std::abs(dRadius) + HALF_CIRCLE_SLACK)
        return Fail(GMP_NoArc);

    SetEnds(oFrom, oTo);
    SpanChord(Signed(std::max(std::abs(dRadius), dChord / 2.0), bClockwise), GetShortAngle(dChord, dRadius));
    Define(AD_Radius, {});
    return GMP_OK;
}

StatusE CircularArcC::Create(const Point3DC& oFrom, const Point3DC& oTo, const Point3DC& oCentre, bool bClockwise,
                             double dTolerance)
{
    if (const StatusE eStatus = CheckPoints(oFrom, oTo, oCentre); eStatus != GMP_OK)
        return Fail(eStatus);
    const VectorC oStart = VectorC::Between(oCentre.GetCoord(), oFrom.GetCoord());
    const VectorC oEnd = VectorC::Between(oCentre.GetCoord(), oTo.GetCoord());
    const double dMismatch = std::abs(oStart.GetLength() - oEnd.GetLength());
    if (oStart.GetLength() <= POSITION_TOLERANCE || !(dMismatch <= dTolerance + POSITION_TOLERANCE))
        return Fail(GMP_NoArc);

    const double dChord = oFrom.GetClosestDistance(oTo);
    const double dTurn = std::atan2(oStart.Cross(oEnd), oStart.Dot(oEnd));
    // Ends that coincide mean once round, not an arc of no length.
    const bool bFullCircle = std::abs(dTurn) * oStart.GetLength() <= POSITION_TOLERANCE;
    // The turn in the travelled sense: an end 10 degrees clockwise of the start gives 10 degrees
    // when clockwise and 350 when counterclockwise.
    const double dAngle = bFullCircle ? MAT::TWO_PI : MAT::WrapAngle(bClockwise ? -dTurn : dTurn);
    const Point3DC oThird = oCentre;
    SetEnds(oFrom, oTo);
    if (dAngle > 1.5 * MAT::PI) {
        // The chord of a nearly full circle says little about its place, so the centre rules.
        m_dRadius = Signed(oStart.GetLength(), bClockwise);
        m_dLength = oStart.GetLength() * dAngle;
        m_dDirection = MAT::WrapAngle(oStart.GetDirection() + (bClockwise ? -MAT::HALF_PI : MAT::HALF_PI));
    } else if (dAngle > MAT::HALF_PI) {
        SpanChord(Signed(dChord / (2.0 * std::sin(dAngle / 2.0)), bClockwise), dAngle);
    } else {
        // For a small angle, dividing by its sine would magnify errors, so the radius is the mean
        // of both distances, 10.01 for 10.00 and 10.02, and the angle is refitted to the chord.
        const double dRadius = std::max((oStart.GetLength() + oEnd.GetLength()) / 2.0, dChord / 2.0);
        SpanChord(Signed(dRadius, bClockwise), GetShortAngle(dChord, dRadius));
    }
    Define(AD_Centre, oThird);
    return GMP_OK;
}

StatusE CircularArcC::CreateFromLegs(const Point3DC& oBefore, const Point3DC& oCorner, const Point3DC& oAfter,
                                     double dRadius)
{
    if (const StatusE eStatus = CheckPoints(oBefore, oCorner, oAfter); eStatus != GMP_OK)
        return Fail(eStatus);
    if (!IsFinite(dRadius) || dRadius == 0.0)
        return Fail(GMP_InvalidArgument);
    const double dIn = oBefore.GetDirectionTo(oCorner);
    const double dTurn = MAT::AngleDifference(oCorner.GetDirectionTo(oAfter), dIn);
    // Legs that double back have no finite tangent length; the negation turns away NaN as well.
    if (!(std::abs(dTurn) < MAT::PI - 1e-9))
        return Fail(GMP_NoArc);

    // A right-angled turn with radius 10 gives tangent lengths of 10 and an arc of 15.708.
    // Straight legs give 0, an arc of no length at the corner. If a leg is shorter than this, the
    // arc ends on its extension.
    const double dTangent = std::abs(dRadius * std::tan(dTurn / 2.0));
    const Point3DC oThird = oCorner;
    SetEnds(AlongLeg(oCorner, oBefore, dTangent), AlongLeg(oCorner, oAfter, dTangent));
    m_dDirection = dIn;
    m_dRadius = Signed(dRadius, dTurn < 0.0);
    m_dLength = std::abs(dRadius * dTurn);
    Define(AD_LegsAndRadius, oThird);
    return GMP_OK;
}

StatusE CircularArcC::CreateInProfile(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bSag)
{
    return Create(oFrom, oTo, dRadius, !bSag);
}

// Fits the shape to ends already set: the start direction is the chord's, turned by half the
// central angle away from the centre's side. A clockwise half circle over a chord along +x starts
// at 90 degrees.
void CircularArcC::SpanChord(double dRadius, double dCentralAngle)
{
    const double dChordDirection = VectorC::Between(GetFromPoint().GetCoord(), GetToPoint().GetCoord()).GetDirection();
    m_dRadius = dRadius;
    m_dLength = std::abs(dRadius) * dCentralAngle;
    m_dDirection = MAT::WrapAngle(dChordDirection + std::copysign(dCentralAngle / 2.0, dRadius));
}

void CircularArcC::Define(ArcDefinitionE eDefinition, const Point3DC& oThird)
{
    m_eDefinition = eDefinition;
    m_oThird = oThird;
    m_oThird.SetSpatialReference(GetSpatialReference());
}

StatusE CircularArcC::SetSpatialReference(const SpatialReferencePtrC& spReference)
{
    m_oThird.SetSpatialReference(spReference);
    return SegmentC::SetSpatialReference(spReference);
}

Point3DC CircularArcC::GetCentre() const
{
    if (m_eDefinition == AD_Centre)
        return m_oThird;
    if (!IsValid())
        return {};
    const VectorC oStep = VectorC{0.0, -m_dRadius}.TurnedTo(VectorC::Along(m_dDirection));
    return MakePoint(GetFromPoint().GetX() + oStep.dX, GetFromPoint().GetY() + oStep.dY);
}

double CircularArcC::GetCentralAngle() const
{
    return m_dLength / std::abs(m_dRadius);
}

// Where the tangents at both ends meet. At 180 degrees they are parallel and the result is empty;
// beyond that tan is negative and the point lies behind the start.
Point3DC CircularArcC::GetPIPoint() const
{
    if (!IsValid() || std::abs(GetCentralAngle() - MAT::PI) < 1e-9)
        return {};
    const VectorC oStep = VectorC::Along(m_dDirection) * (std::abs(m_dRadius) * std::tan(GetCentralAngle() / 2.0));
    return MakePoint(GetFromPoint().GetX() + oStep.dX, GetFromPoint().GetY() + oStep.dY);
}

SegmentDataC CircularArcC::GetData() const
{
    SegmentDataC oData = SegmentC::GetData();
    oData.dDirection = m_dDirection;
    oData.dLength = m_dLength;
    oData.dStartRadius = m_dRadius;
    oData.eArcDefinition = m_eDefinition;
    oData.oThird = m_oThird;
    return oData;
}

bool CircularArcC::Restore(const SegmentDataC& oData)
{
    m_dDirection = oData.dDirection;
    m_dLength = oData.dLength;
    m_dRadius = oData.dStartRadius;
    Define(oData.eArcDefinition, oData.oThird);
    return IsEmpty() || (IsFinite(m_dDirection) && IsFinite(m_dRadius) && m_dLength >= 0.0 &&
                         GetCentralAngle() <= MAT::TWO_PI + 1e-9);
}

SegmentPtrC CircularArcC::Clone() const
{
    return MakeCounted<CircularArcC>(*this);
}

bool CircularArcC::IsEmpty() const
{
    return SegmentC::IsEmpty() || IsUndefined(m_dRadius);
}

void CircularArcC::SetEmpty()
{
    SegmentC::SetEmpty();
    m_dDirection = m_dLength = m_dRadius = UNDEFINED;
    Define(AD_None, {});
}

double CircularArcC::GetLength() const
{
    if (IsEmpty())
        return 0.0;
    return IsGeographic() ? UNDEFINED : m_dLength;
}

PoseC CircularArcC::GetLocalPose(double dDistance) const
{
    // Steps along the chord, which leaves the start at half the turn and stays accurate for large
    // radii. Radius 10, start direction 90 degrees and distance 15.708 give a chord of 14.142 at
    // 45 degrees, thus (10, 10) from the start with direction 0.
    const double dHalfTurn = dDistance / (2.0 * m_dRadius);
    const VectorC oChord = VectorC::Along(m_dDirection - dHalfTurn) * (2.0 * m_dRadius * std::sin(dHalfTurn));
    return {oChord.dX, oChord.dY, m_dDirection - 2.0 * dHalfTurn, 1.0 / m_dRadius};
}

double CircularArcC::GetLocalDirection(double dDistance) const
{
    return m_dDirection - 2.0 * (dDistance / (2.0 * m_dRadius));
}

// Shifts a distance by whole circles to within half a circle of the arc's middle, so that a place
// just before the start comes out negative. With a circle of 100 and an arc of 20, 95 is 85 from
// the middle and becomes -5.
double CircularArcC::AroundMiddle(double dDistance) const
{
    const double dCircle = MAT::TWO_PI * std::abs(m_dRadius);
    const double dFromMiddle = dDistance - m_dLength / 2.0;
    // The start of a full circle stays its start.
    if (std::abs(dFromMiddle) <= dCircle / 2.0 + POSITION_TOLERANCE)
        return dDistance;
    return dDistance - dCircle * std::round(dFromMiddle / dCircle);
}

std::vector<double> CircularArcC::FindCircleFeet(double dX, double dY) const
{
    const VectorC oPoint =
        VectorC::Between(GetFromPoint().GetCoord(), {dX, dY}).SeenAlong(VectorC::Along(m_dDirection));
    if (!(std::hypot(oPoint.dX, oPoint.dY + m_dRadius) > POSITION_TOLERANCE))
        return {};
    const double dNear = GetDistanceTo(oPoint, m_dRadius);
    return {AroundMiddle(dNear), AroundMiddle(dNear + MAT::PI * std::abs(m_dRadius))};
}

std::vector<double> CircularArcC::FindCircleCrossings(double dX, double dY, double dDirection) const
{
    // Seen along the start tangent the circle is (x² + y²) / R + 2y = 0. The line is taken from its point nearest to
    // the start, so that only small numbers meet.
    const VectorC oAxis = VectorC::Along(dDirection - m_dDirection);
    const double dBeside = VectorC::Along(dDirection).Cross(VectorC::Between(GetFromPoint().GetCoord(), {dX, dY}));
    const VectorC oBase = VectorC{0.0, dBeside}.TurnedTo(oAxis);
    // A point dAlong from oBase is on the circle if dAlong² / R + 2 * oAxis.dY * dAlong +
    // dConstant = 0. With R = 10, start (0, 0), start direction 0 and the line x = 6 going up,
    // dBeside is -6, dConstant 3.6 and the discriminant 1 - 0.36 = 0.64.
    const double dCurvature = 1.0 / m_dRadius;
    const double dConstant = dCurvature * dBeside * dBeside + 2.0 * oBase.dY;
    const double dDiscriminant = oAxis.dY * oAxis.dY - dCurvature * dConstant;
    const auto fnOnCircle = [&](double dAlong) {
        return AroundMiddle(GetDistanceTo(oBase + oAxis * dAlong, m_dRadius));
    };

    // The discriminant is 1 - (h / R)² for a line h from the centre, so near a touch this is
    // almost |R| - h, a length to hold against TOUCH_TOLERANCE.
    const double dDepth = dDiscriminant * std::abs(m_dRadius) / 2.0;
    if (!(dDepth >= -TOUCH_TOLERANCE))
        return {};
    if (dDepth <= TOUCH_TOLERANCE)
        return {fnOnCircle(-oAxis.dY * m_dRadius)};
    // Both terms have the same sign, so nothing cancels; the other root follows from the product
    // of the roots, dConstant * R. In the example dSum is -1.8 and the roots are -2 and -18, thus
    // (6, -2) and (6, -18).
    const double dSum = -oAxis.dY - std::copysign(std::sqrt(dDiscriminant), oAxis.dY);
    return {fnOnCircle(dConstant / dSum), fnOnCircle(dSum * m_dRadius)};
}

std::optional<double> CircularArcC::FindDistanceAtX(double dX, ExtensionE eExtension) const
{
    std::vector<double> adCandidates = FindCircleCrossings(dX, GetFromPoint().GetY(), MAT::HALF_PI);
    std::vector<double> adOnArc;
    AppendThoseOnArc(adCandidates, m_dLength, adOnArc);
    if (!adOnArc.empty())
        return adOnArc.front();
    if (eExtension == eExtendNone || adCandidates.empty())
        return std::nullopt;
    return std::ranges::min(adCandidates, {}, [&](double dDistance) { return std::abs(dDistance - m_dLength / 2.0); });
}

void CircularArcC::FindFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    AppendThoseOnArc(FindCircleFeet(dX, dY), m_dLength, adDistances);
}

void CircularArcC::FindExtendedFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    for (const double dDistance : FindCircleFeet(dX, dY))
        adDistances.push_back(dDistance);
}

void CircularArcC::FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const
{
    AppendThoseOnArc(FindCircleCrossings(dX, dY, dDirection), m_dLength, adDistances);
}

StatusE CircularArcC::ConvertTo(const SpatialReferencePtrC& spTarget)
{
    Point3DC oFrom;
    Point3DC oTo;
    Point3DC oThird = m_oThird;
    if (!ConvertEnds(spTarget, oFrom, oTo) || oThird.Project(spTarget) != GMP_OK)
        return GMP_BadSpatialReference;

    // Worked on as a copy, so that a failure leaves this arc as it was.
    CircularArcC oArc = *this;
    oArc.SetEnds(oFrom, oTo);
    oArc.Define(m_eDefinition, oThird);
    StatusE eStatus = GMP_OK;
    if (spTarget->IsGeographic()) {
        // The shape waits, in metres, for the way back into a grid.
    } else if (m_eDefinition == AD_ThreePoints) {
        eStatus = oArc.Create(oFrom, oThird, oTo);
    } else if (m_eDefinition == AD_Centre) {
        eStatus = oArc.Create(oFrom, oTo, oThird, IsClockwise(), std::abs(m_dRadius));
    } else if (m_dLength > 0.0) {
        // Projections keep angles, not lengths.
        const double dRadius = oFrom.GetClosestDistance(oTo) / (2.0 * std::sin(GetCentralAngle() / 2.0));
        // Same angle over the new chord: if that grows from 100 to 100.04, radius and length grow
        // by the factor 1.0004.
        oArc.SpanChord(Signed(dRadius, IsClockwise()), GetCentralAngle());
    }
    if (eStatus == GMP_OK)
        *this = oArc;
    return eStatus;
}

} // namespace GMP
