/*
 * Models a parabola whose grade changes evenly with the run along X. It is held as two end points
 * and two grades, and the mean of the grades must equal the grade of the chord, or the curve would
 * miss its end point. The creating methods establish this, by construction or through Refit, and
 * the rest is derived from it. Runs are measured along X but distances along the curve:
 * GetLengthTo turns a run into a distance, and GetLocalPose goes back by iteration.
 */
#include "GMP_Parabola2.hpp"

#include "GMP_Numerics.hpp"

namespace GMP {
namespace {

// Points with equal X give an infinite or undefined grade, so callers must test the result or the
// run.
double GetGrade(const Point3DC& oFrom, const Point3DC& oTo)
{
    return (oTo.GetY() - oFrom.GetY()) / (oTo.GetX() - oFrom.GetX());
}

} // namespace

StatusE Parabola2C::Create(const Point3DC& oBefore, const Point3DC& oPvi, const Point3DC& oAfter,
                           double dHorizontalLength)
{
    const double dIn = GetGrade(oBefore, oPvi);
    const double dOut = GetGrade(oPvi, oAfter);
    if (!IsFinite(dIn) || !IsFinite(dOut) || !IsFinite(dHorizontalLength) || dHorizontalLength < 0.0)
        return Fail(GMP_InvalidArgument);
    const double dHalf = dHorizontalLength / 2.0;
    // Both ends lie on the tangents through the PVI, half the length away. With the PVI at (100,
    // 10), grades 0.02 and -0.01 and length 80, they are (60, 9.2) and (140, 9.6). The chord grade
    // 0.005 is already the mean of the grades, so no Refit is needed.
    SetEnds({oPvi.GetX() - dHalf, oPvi.GetY() - dHalf * dIn}, {oPvi.GetX() + dHalf, oPvi.GetY() + dHalf * dOut});
    m_dStartGrade = dIn;
    m_dEndGrade = dOut;
    return GMP_OK;
}

StatusE Parabola2C::Create(const Point3DC& oFrom, const Point3DC& oTo, double dStartGrade, double dEndGrade)
{
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition() || !IsFinite(dStartGrade) || !IsFinite(dEndGrade))
        return Fail(GMP_InvalidArgument);
    SetEnds(oFrom, oTo);
    m_dStartGrade = dStartGrade;
    m_dEndGrade = dEndGrade;
    const StatusE eStatus = Refit();
    return eStatus == GMP_OK ? GMP_OK : Fail(eStatus);
}

StatusE Parabola2C::Create(const Point3DC& oFrom, const Point3DC& oTo, double dK)
{
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition() || dK == 0.0)
        return Fail(GMP_InvalidArgument);
    // Only the change of grade matters here: Refit tilts both grades onto the chord.
    const double dChange = IsFinite(dK) ? (oTo.GetX() - oFrom.GetX()) / dK : 0.0;
    // With a run of 80 and K = -2000 the change is -0.04. On a chord of grade 0.005, Refit then
    // makes the grades 0.025 and -0.015. A K that is not finite means no change, hence a straight
    // line.
    return Create(oFrom, oTo, 0.0, dChange);
}

double Parabola2C::GetK() const
{
    if (IsEmpty() || m_dEndGrade == m_dStartGrade)
        return UNDEFINED;
    return GetHorizontalLength() / (m_dEndGrade - m_dStartGrade);
}

StatusE Parabola2C::Refit()
{
    // Coinciding ends have no chord to fit, so the grades stay as given.
    if (GetHorizontalLength() >= 0.0 && GetFromPoint() == GetToPoint())
        return GMP_OK;
    if (GetHorizontalLength() <= POSITION_TOLERANCE)
        return GMP_InvalidArgument;
    // Shifting both grades by the same amount keeps their difference, and so K. Grades 0.03 and
    // -0.01 on a chord of 0.02 have the mean 0.01, so they become 0.04 and 0.
    const double dTilt = GetGrade(GetFromPoint(), GetToPoint()) - (m_dStartGrade + m_dEndGrade) / 2.0;
    m_dStartGrade += dTilt;
    m_dEndGrade += dTilt;
    return GMP_OK;
}

Point3DC Parabola2C::GetPIPoint() const
{
    if (IsEmpty())
        return {};
    const double dHalf = GetHorizontalLength() / 2.0;
    // The end tangents of a parabola meet at half the run, so the start grade alone gives the
    // height there.
    return MakePoint(GetFromPoint().GetX() + dHalf, GetFromPoint().GetY() + dHalf * m_dStartGrade);
}

SegmentDataC Parabola2C::GetData() const
{
    SegmentDataC oData = SegmentC::GetData();
    oData.dStartGrade = m_dStartGrade;
    oData.dEndGrade = m_dEndGrade;
    return oData;
}

// Expects the ends to be set already, since the horizontal length is read from them. Empty data is
// accepted; otherwise the grades must be finite and the run must not go backwards. The grades are
// taken as stored, without Refit.
bool Parabola2C::Restore(const SegmentDataC& oData)
{
    m_dStartGrade = oData.dStartGrade;
    m_dEndGrade = oData.dEndGrade;
    return IsEmpty() || (IsFinite(m_dStartGrade) && IsFinite(m_dEndGrade) && GetHorizontalLength() >= 0.0);
}

SegmentPtrC Parabola2C::Clone() const
{
    return MakeCounted<Parabola2C>(*this);
}

bool Parabola2C::IsEmpty() const
{
    return SegmentC::IsEmpty() || IsUndefined(m_dStartGrade);
}

void Parabola2C::SetEmpty()
{
    SegmentC::SetEmpty();
    m_dStartGrade = m_dEndGrade = UNDEFINED;
}

// The change per unit of run, not the total; 0 for a curve without length, which avoids a division
// by zero.
double Parabola2C::GetGradeChange() const
{
    return GetHorizontalLength() > 0.0 ? (m_dEndGrade - m_dStartGrade) / GetHorizontalLength() : 0.0;
}

double Parabola2C::GetLengthTo(double dRun) const
{
    // The closed form cancels where the grade hardly changes, and just there one panel of quadrature is exact.
    constexpr double SLIGHT_CHANGE = 0.2;
    const double dChange = GetGradeChange();
    // A change of 0 always takes this branch, so the division below never sees it. From a level
    // start with a change of 0.001 per metre, a run of 100 is integrated and a run of 300 uses the
    // closed form.
    if (std::abs(dChange * dRun) <= SLIGHT_CHANGE * std::hypot(1.0, m_dStartGrade))
        return Integrate([&](double dX) { return std::sqrt(1.0 + std::pow(m_dStartGrade + dChange * dX, 2)); }, dRun,
                         1);
    // The antiderivative of sqrt(1 + g * g) over the grade g; dividing by the change per run turns
    // it into a length. A negative run gives a negative length, which the extended searches rely
    // on.
    const auto fnPrimitive = [](double dGrade) {
        return (dGrade * std::hypot(1.0, dGrade) + std::asinh(dGrade)) / 2.0;
    };
    return (fnPrimitive(m_dStartGrade + dChange * dRun) - fnPrimitive(m_dStartGrade)) / dChange;
}

double Parabola2C::GetLength() const
{
    return IsEmpty() ? 0.0 : GetLengthTo(GetHorizontalLength());
}

PoseC Parabola2C::GetPoseAtRun(double dRun) const
{
    const double dChange = GetGradeChange();
    const double dGrade = m_dStartGrade + dChange * dRun;
    const double dStretch = 1.0 + dGrade * dGrade;
    // The rise is the run times the mean grade up to there. Curvature counts positive to the
    // right, so a growing grade, which turns left, gets the minus sign.
    return {dRun, dRun * (m_dStartGrade + dGrade) / 2.0, std::atan(dGrade),
            -dChange / (dStretch * std::sqrt(dStretch))};
}

PoseC Parabola2C::GetLocalPose(double dDistance) const
{
    const double dChange = GetGradeChange();
    const auto fnGrade = [&](double dX) { return m_dStartGrade + dChange * dX; };
    return GetPoseAtRun(GetGraphRun(
        fnGrade, [this](double dX) { return GetLengthTo(dX); }, dDistance));
}

std::optional<double> Parabola2C::FindDistanceAtX(double dX, ExtensionE eExtension) const
{
    const double dRun = dX - GetFromPoint().GetX();
    // Without extension the run is clamped to the curve, within the tolerance. Otherwise the
    // parabola itself carries on past its ends, with negative distances before the start.
    const auto oRun = eExtension == eExtendNone ? OnSegment(dRun, GetHorizontalLength()) : dRun;
    return oRun ? std::optional(GetLengthTo(*oRun)) : std::nullopt;
}

std::optional<PoseC> Parabola2C::FindPoseAtX(double dX, ExtensionE eExtension) const
{
    const double dRun = dX - GetFromPoint().GetX();
    const auto oRun = eExtension == eExtendNone ? OnSegment(dRun, GetHorizontalLength()) : dRun;
    if (!oRun)
        return std::nullopt;
    // The pose follows from the run directly, so no distance needs to be solved for.
    PoseC oPose = GetPoseAtRun(*oRun);
    oPose.dX += GetFromPoint().GetX();
    oPose.dY += GetFromPoint().GetY();
    return oPose;
}

void Parabola2C::FindExtendedFeet(double dX, double dY, std::vector<double>& adDistances) const
{
    // The nearest foot is no farther from the point than the start is.
    const double dReach = GetFromPoint().GetClosestDistance({dX, dY}) + 1.0;
    const double dChange = GetGradeChange();
    const auto fnAt = [&](double dRun) {
        return Point3DC(GetFromPoint().GetX() + dRun,
                        GetFromPoint().GetY() + dRun * (m_dStartGrade + dChange * dRun / 2.0));
    };
    // The search spans the reach on both sides of the point's X. For a start at (0, 0) and a point
    // at (50, 0) the reach is 51 and the runs go from -1 to 101.
    const double dFirst = dX - GetFromPoint().GetX() - dReach;
    const double dLast = dFirst + 2.0 * dReach;
    Parabola2C oLonger;
    if (oLonger.Create(fnAt(dFirst), fnAt(dLast), m_dStartGrade + dChange * dFirst, m_dStartGrade + dChange * dLast) !=
        GMP_OK)
        return;
    std::vector<double> adFound;
    oLonger.FindFeet(dX, dY, adFound);
    // Feet are measured from the start of the longer curve, so the signed length from this curve's
    // start to that one is added.
    for (const double dDistance : adFound)
        adDistances.push_back(GetLengthTo(dFirst) + dDistance);
}

} // namespace GMP
