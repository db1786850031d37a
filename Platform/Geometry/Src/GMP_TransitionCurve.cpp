/*
 * Computes curves whose curvature passes from one value to another over a given length. SetShape
 * checks and stores radii and length, and the Create methods then fix the start direction, either
 * as given or by turning the curve onto the chord between two points. Each kind of curve supplies
 * GetShape, which starts at the origin along the x axis; GetLocalPose turns that shape to the
 * start direction and extends it beyond the ends. Curvature is positive for clockwise curves while
 * directions grow to the left, hence the minus signs in the direction formulas.
 */
#include "GMP_TransitionCurve.hpp"

#include "GMP_Numerics.hpp"
#include "MAT_Angle.hpp"

namespace GMP {
namespace {

/// The most that length / radius may reach at the sharper end.
constexpr double MOST_TURN = 8.0 * MAT::TWO_PI;
/// With no more turn than this in a panel, the quadrature is exact to the last digits of a double.
constexpr double TURN_PER_PANEL = 0.5;

// An undefined radius means a straight end, whose curvature is 0.
double ToCurvature(double dRadius)
{
    return IsUndefined(dRadius) ? 0.0 : 1.0 / dRadius;
}

double ToSignedRadius(double dRadius, bool bClockwise)
{
    // Zero and infinite radii also count as straight.
    if (!IsFinite(dRadius) || dRadius == 0.0)
        return UNDEFINED;
    return bClockwise ? std::abs(dRadius) : -std::abs(dRadius);
}

/// With no more turn than this in a piece of a clothoid, its series needs at most 30 terms.
constexpr double TURN_PER_PIECE = 1.0;

/// The integral over u from 0 to 1 of the unit vector at the angle a·u + b·u², that is of e^(i(a·u + b·u²)), by the
/// Taylor series of the integrand. Its coefficients follow (n + 1)·cₙ₊₁ = i·(a·cₙ + 2b·cₙ₋₁) from c₀ = 1, and the
/// integral is the sum of cₙ / (n + 1). With |a| + |b| of 1.5 at most they fall below 1e-17 within 30 terms.
VectorC IntegrateTurning(double dA, double dB)
{
    constexpr int MOST_TERMS = 40;
    constexpr double NEGLIGIBLE = 1e-17;
    static constexpr auto adInverse = [] {
        std::array<double, MOST_TERMS + 2> adValues{};
        for (int n = 1; n < MOST_TERMS + 2; ++n)
            adValues[n] = 1.0 / n;
        return adValues;
    }();
    const double dTwiceB = 2.0 * dB;
    VectorC oBefore{0.0, 0.0};
    // Sum and term both start at c₀ = 1, and oBefore stands for c₋₁ = 0. Multiplying by i swaps
    // the parts and negates the new x, which gives the two lines of oNext.
    VectorC oTerm{1.0, 0.0};
    VectorC oSum{1.0, 0.0};
    for (int n = 0; n < MOST_TERMS; ++n) {
        const VectorC oNext{-(dA * oTerm.dY + dTwiceB * oBefore.dY) * adInverse[n + 1],
                            (dA * oTerm.dX + dTwiceB * oBefore.dX) * adInverse[n + 1]};
        oBefore = oTerm;
        oTerm = oNext;
        oSum = oSum + oTerm * adInverse[n + 2];
        // Two terms in a row must be negligible: with a = 0 the odd coefficients are all zero, and
        // testing one term alone would end the series at c₁.
        if (std::abs(oTerm.dX) + std::abs(oTerm.dY) + std::abs(oBefore.dX) + std::abs(oBefore.dY) < NEGLIGIBLE)
            break;
    }
    return oSum;
}

/// The position on a curve that is given by its direction at each distance.
template <class FunctionT>
PoseC FollowDirections(const FunctionT& fnDirection, double dDistance, double dCurvature, double dStartCurvature)
{
    // Where the curvature runs steadily from one value to the other, the sharper of the two bounds
    // it throughout, so distance times this is at least the turn made.
    const double dSharpest = std::max(std::abs(dCurvature), std::abs(dStartCurvature));
    const VectorC oPlace = Integrate([&](double dAlong) { return VectorC::Along(fnDirection(dAlong)); }, dDistance,
                                     CountPieces(dDistance * dSharpest, TURN_PER_PANEL));
    return {oPlace.dX, oPlace.dY, fnDirection(dDistance), dCurvature};
}

/// A cubic parabola that turns left and grows sharper. The curvatures are magnitudes.
PoseC GetCubicEntry(double dFlat, double dSharp, double dLength, double dDistance)
{
    // The second derivative grows evenly from dFlat to dSharp over dLength, taken along x. From
    // straight to 0.01 over 100, the rate is 0.0001; at x = 60 the slope is 0.18 and y is 3.6. The
    // curvature is left 0 for the caller to fill in.
    const double dRate = (dSharp - dFlat) / dLength;
    const auto fnSlope = [&](double dX) { return dX * (dFlat + dRate * dX / 2.0); };
    const double dX = GetGraphRun(fnSlope, dDistance);
    return {dX, dX * dX * (dFlat / 2.0 + dRate * dX / 6.0), std::atan(fnSlope(dX)), 0.0};
}

/// The entry curve run backwards, and mirrored so that it turns left too.
PoseC GetCubicExit(double dFlat, double dSharp, double dLength, double dDistance)
{
    // The start of the exit is the sharp end of the entry: at distance 30 of 100, the entry is
    // taken at 70. The chord between the two, seen along the end's direction, is the place
    // reached; run backwards it bends right, so y is negated.
    const PoseC oEnd = GetCubicEntry(dFlat, dSharp, dLength, dLength);
    const PoseC oPose = GetCubicEntry(dFlat, dSharp, dLength, dLength - dDistance);
    const VectorC oChord = VectorC{oEnd.dX - oPose.dX, oEnd.dY - oPose.dY}.SeenAlong(VectorC::Along(oEnd.dDirection));
    return {oChord.dX, -oChord.dY, oEnd.dDirection - oPose.dDirection, 0.0};
}

} // namespace

bool TransitionCurveC::SetShape(double dStartRadius, double dEndRadius, double dLength, bool bClockwise)
{
    // The members are set before the test, so a false result leaves the refused shape in them.
    m_dStartRadius = ToSignedRadius(dStartRadius, bClockwise);
    m_dEndRadius = ToSignedRadius(dEndRadius, bClockwise);
    m_dLength = dLength;
    const double dSharpest = std::max(std::abs(GetStartCurvature()), std::abs(GetEndCurvature()));
    // Equal curvatures are refused, two straight ends among them: that would be an arc or a line.
    // A length that is not a number fails the first comparison.
    return dLength > 0.0 && dLength * dSharpest <= MOST_TURN && GetStartCurvature() != GetEndCurvature();
}

StatusE TransitionCurveC::Create(const Point3DC& oFrom, double dDirection, double dStartRadius, double dEndRadius,
                                 double dLength, bool bClockwise)
{
    if (!oFrom.HasPlanPosition() || !IsFinite(dDirection) || !SetShape(dStartRadius, dEndRadius, dLength, bClockwise))
        return Fail(GMP_InvalidArgument);
    // Must precede GetLocalPose, which reads the cosine and sine kept here. Its pose is relative
    // to the start point, so that point is added for the end.
    SetDirection(MAT::WrapAngle(dDirection));
    const PoseC oEnd = GetLocalPose(dLength);
    SetEnds(oFrom, {oFrom.GetX() + oEnd.dX, oFrom.GetY() + oEnd.dY, oFrom.GetZ()});
    return GMP_OK;
}

StatusE TransitionCurveC::Create(const Point3DC& oFrom, const Point3DC& oTo, double dStartRadius, double dEndRadius,
                                 double dLength, bool bClockwise, double dTolerance)
{
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition() || !SetShape(dStartRadius, dEndRadius, dLength, bClockwise))
        return Fail(GMP_InvalidArgument);
    SetEnds(oFrom, oTo);
    // Radii and length already fix the shape, so the points can only turn it; what remains is the
    // difference in chord length.
    return TurnOntoChord() <= dTolerance + POSITION_TOLERANCE ? GMP_OK : Fail(GMP_Misfit);
}

double TransitionCurveC::TurnOntoChord()
{
    // Uses the unturned shape, as no direction is set yet. If its chord points at 0.02 and the
    // given one at 0.52, the curve starts at 0.50.
    const PoseC oEnd = GetShape(m_dLength);
    const VectorC oOwn{oEnd.dX, oEnd.dY};
    const VectorC oGiven = VectorC::Between(GetFromPoint().GetCoord(), GetToPoint().GetCoord());
    SetDirection(MAT::WrapAngle(oGiven.GetDirection() - oOwn.GetDirection()));
    return std::abs(oGiven.GetLength() - oOwn.GetLength());
}

void TransitionCurveC::SetDirection(double dDirection)
{
    // Change the direction only through here, or the cosine and sine used by GetLocalPose no
    // longer match it.
    m_dDirection = dDirection;
    m_dStartCos = std::cos(dDirection);
    m_dStartSin = std::sin(dDirection);
}

double TransitionCurveC::GetStartCurvature() const
{
    return ToCurvature(m_dStartRadius);
}

double TransitionCurveC::GetEndCurvature() const
{
    return ToCurvature(m_dEndRadius);
}

TransitionCurveC::SpiralSubTypeE TransitionCurveC::GetSpiralSubType() const
{
    if (IsEmpty())
        return ST_None;
    if (IsUndefined(m_dStartRadius))
        return ST_FullEntry;
    if (IsUndefined(m_dEndRadius))
        return ST_FullExit;
    // Both ends are curved here and, by SetShape, differ: from radius 500 to 300 the curve
    // sharpens and is an entry, from 300 to 500 an exit.
    return std::abs(m_dStartRadius) > std::abs(m_dEndRadius) ? ST_PartialEntry : ST_PartialExit;
}

SegmentDataC TransitionCurveC::GetData() const
{
    SegmentDataC oData = SegmentC::GetData();
    oData.dDirection = m_dDirection;
    oData.dLength = m_dLength;
    oData.dStartRadius = m_dStartRadius;
    oData.dEndRadius = m_dEndRadius;
    return oData;
}

bool TransitionCurveC::Restore(const SegmentDataC& oData)
{
    // Data without a direction belongs to an empty curve, which is valid and has no shape to
    // check.
    if (IsUndefined(oData.dDirection))
        return true;
    SetDirection(oData.dDirection);
    // Stored radii carry the side in their sign and a straight end carries none, so one positive
    // radius is enough to tell clockwise.
    return IsFinite(m_dDirection) && SetShape(oData.dStartRadius, oData.dEndRadius, oData.dLength,
                                              oData.dStartRadius > 0.0 || oData.dEndRadius > 0.0);
}

bool TransitionCurveC::IsEmpty() const
{
    return SegmentC::IsEmpty() || IsUndefined(m_dDirection);
}

void TransitionCurveC::SetEmpty()
{
    SegmentC::SetEmpty();
    SetDirection(UNDEFINED);
    m_dStartRadius = m_dEndRadius = UNDEFINED;
    m_dLength = 0.0;
}

PoseC TransitionCurveC::GetLocalPose(double dDistance) const
{
    // Beyond the ends the curve goes on straight along its tangent with curvature 0. With length
    // 100, distance 120 is the end pose moved on by 20, and distance -5 lies 5 behind the start.
    const double dWithin = std::clamp(dDistance, 0.0, m_dLength);
    const PoseC oShape = dWithin == 0.0 ? PoseC{0.0, 0.0, 0.0, GetStartCurvature()} : GetShape(dWithin);
    const double dDirection = m_dDirection + oShape.dDirection;
    VectorC oPlace = VectorC{oShape.dX, oShape.dY}.TurnedTo({m_dStartCos, m_dStartSin});
    if (dDistance == dWithin)
        return {oPlace.dX, oPlace.dY, dDirection, oShape.dCurvature};
    oPlace = oPlace + VectorC::Along(dDirection) * (dDistance - dWithin);
    return {oPlace.dX, oPlace.dY, dDirection, 0.0};
}

double TransitionCurveC::GetLocalDirection(double dDistance) const
{
    const double dWithin = std::clamp(dDistance, 0.0, m_dLength);
    // Clamped like GetLocalPose, so both give the same direction beyond the ends.
    return m_dDirection + (dWithin == 0.0 ? 0.0 : GetShapeDirection(dWithin));
}

SegmentPtrC ClothoidC::Clone() const
{
    return MakeCounted<ClothoidC>(*this);
}

double ClothoidC::GetShapeDirection(double dDistance) const
{
    const double dStart = GetStartCurvature();
    const double dRate = (GetEndCurvature() - dStart) / GetLength();
    // Minus the integral of a curvature that changes evenly. From straight to clockwise radius 200
    // over 100, the end direction is -0.25, half of length / radius.
    return -dDistance * (dStart + dRate * dDistance / 2.0);
}

PoseC ClothoidC::GetShape(double dDistance) const
{
    // The direction is a quadratic in the distance. Each piece is the series of IntegrateTurning, turned to the
    // direction at its start: exact to the last digits of a double where quadrature needed ten directions a piece.
    const double dStart = GetStartCurvature();
    const double dRate = (GetEndCurvature() - dStart) / GetLength();
    const auto fnDirection = [&](double dAlong) { return -dAlong * (dStart + dRate * dAlong / 2.0); };
    const double dCurvature = std::lerp(dStart, GetEndCurvature(), dDistance / GetLength());
    // With at most one radian in a piece, |a| stays within 1 and |b| within 0.5, as both
    // curvatures share a sign; this is the bound that IntegrateTurning relies on.
    const int nPieces = CountPieces(dDistance * std::max(std::abs(dCurvature), std::abs(dStart)), TURN_PER_PIECE);
    const double dWidth = dDistance / nPieces;
    VectorC oPlace;
    for (int nPiece = 0; nPiece < nPieces; ++nPiece) {
        const double dFrom = nPiece * dWidth;
        const VectorC oPiece =
            IntegrateTurning(-(dStart + dRate * dFrom) * dWidth, -dRate * dWidth * dWidth / 2.0) * dWidth;
        oPlace = oPlace + (nPiece == 0 ? oPiece : oPiece.TurnedTo(VectorC::Along(fnDirection(dFrom))));
    }
    return {oPlace.dX, oPlace.dY, fnDirection(dDistance), dCurvature};
}

SegmentPtrC BlossC::Clone() const
{
    return MakeCounted<BlossC>(*this);
}

PoseC BlossC::GetShape(double dDistance) const
{
    const double dStart = GetStartCurvature();
    const double dChange = GetEndCurvature() - dStart;
    const double dLength = GetLength();
    const auto fnDirection = [&](double dAlong) {
        const double dShare = dAlong / dLength;
        // The integral of the curvature passed on below; change one and the other must follow. The
        // curvature's change is level at both ends: a quarter of the way 0.156 of it is done,
        // halfway 0.5.
        return -dAlong * (dStart + dChange * dShare * dShare * (1.0 - dShare / 2.0));
    };
    const double dShare = dDistance / dLength;
    return FollowDirections(fnDirection, dDistance, dStart + dChange * dShare * dShare * (3.0 - 2.0 * dShare), dStart);
}

SegmentPtrC Parabola3C::Clone() const
{
    return MakeCounted<Parabola3C>(*this);
}

PoseC Parabola3C::GetShape(double dDistance) const
{
    const double dStart = std::abs(GetStartCurvature());
    const double dEnd = std::abs(GetEndCurvature());
    // The helpers take magnitudes, the flatter first, and bend left. From radius 300 to 500 the
    // curve flattens, so the exit is used with 1/500 and 1/300; dSide then mirrors a clockwise
    // curve.
    const PoseC oLeft = dStart < dEnd ? GetCubicEntry(dStart, dEnd, GetLength(), dDistance)
                                      : GetCubicExit(dEnd, dStart, GetLength(), dDistance);
    const double dSide = IsClockwise() ? -1.0 : 1.0;
    // The curvature reported changes evenly with distance and is not derived from the parabola.
    return {oLeft.dX, dSide * oLeft.dY, dSide * oLeft.dDirection,
            std::lerp(GetStartCurvature(), GetEndCurvature(), dDistance / GetLength())};
}

} // namespace GMP
