/*
 * Builds a 3D line beside an axis from pairs of section vertices. Add divides a stretch into spans
 * of the axis, and for each a CourseC gives the true point at any share of the span. Fit tries one
 * piece per span and halves the span until the pieces lie close enough, appending each to a plan
 * path and to the profile path that belongs to it. The end point and the distance reached carry
 * over between calls, so stretches must be added in order; a null plan path makes the next piece
 * open a new pair of paths.
 */
#include "LandXmlToKbz_OffsetLine.hpp"

#include "GMP_Curves.hpp"

#include <numeric>

namespace LandXmlToKbz {
namespace {

using GMP::Point3DC;

constexpr double FIT_TOLERANCE = 0.00005;
/// A bulge below this is rounding.
constexpr double STRAIGHT = 2e-6;
/// Enough for kilometres between two sections; it is reached only where the line has a cusp.
constexpr int MAX_HALVINGS = 8;
/// The least jump of chainage over a gap, which keeps the heights of two paths apart.
constexpr double LEAST_GAP = 0.001;
// Applied to plan and height separately when two stretches are compared; Fit also stops halving at
// this extent.
constexpr double JOINED = 0.001;

Point3DC Flat(const Point3DC& oPoint)
{
    return {oPoint.GetX(), oPoint.GetY()};
}

// Gives the arc through the three points, or the chord if the middle is practically on it, has no
// foot on it, or no arc can be made.
GMP::SegmentPtrC FitPlan(const Point3DC& oFrom, const Point3DC& oMiddle, const Point3DC& oTo)
{
    const auto spChord = GMP::MakeCounted<GMP::LineC>(Flat(oFrom), Flat(oTo));
    const std::optional<GMP::FootC> oFoot = spChord->ProjectPoint(oMiddle);
    if (oFoot && std::abs(oFoot->dOffset) > STRAIGHT) {
        const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
        if (spArc->Create(Flat(oFrom), Flat(oMiddle), Flat(oTo)) == GMP::GMP_OK)
            return spArc;
    }
    return spChord;
}

/// One piece of the line: its plan, and its height as h + grade * d + bend * d² at the distance d along it.
struct PieceC {
    PieceC(const Point3DC& oFrom, const Point3DC& oMiddle, const Point3DC& oTo)
        : spPlan(FitPlan(oFrom, oMiddle, oTo)), dLength(spPlan->GetLength()), dHeight(oFrom.GetZ()),
          dGrade((oTo.GetZ() - dHeight) / dLength)
    {
        // Adding bend * d * (d - length) to the straight grade raises the middle and leaves both
        // ends alone. For a length of 10, ends at height 0 and a middle of 1 at d = 5, the bend is
        // 1 / (5 * -5) = -0.04 and the grade becomes 0.4, so the height at 5 is 2 - 1 = 1 and at
        // 10 it is 4 - 4 = 0. A foot outside the middle half would make the divisor too small to
        // rely on.
        const std::optional<GMP::FootC> oFoot = spPlan->ProjectPoint(oMiddle);
        const double dAt = oFoot ? oFoot->dDistance : 0.0;
        const double dBulge = oMiddle.GetZ() - GetHeight(dAt);
        if (std::abs(dBulge) > STRAIGHT && dAt > dLength / 4.0 && dAt < dLength * 3.0 / 4.0) {
            dBend = dBulge / (dAt * (dAt - dLength));
            dGrade -= dBend * dLength;
        }
    }

    double GetHeight(double dAt) const { return dHeight + (dGrade + dBend * dAt) * dAt; }

    bool Passes(const Point3DC& oPoint) const
    {
        const std::optional<GMP::FootC> oFoot = spPlan->ProjectPoint(oPoint);
        return oFoot && std::abs(oFoot->dOffset) < FIT_TOLERANCE &&
               std::abs(GetHeight(oFoot->dDistance) - oPoint.GetZ()) < FIT_TOLERANCE;
    }

    // The profile has distance as x and height as y. The end grade is the derivative at the full
    // length; if the parabola fails, a straight with the same ends takes its place.
    GMP::SegmentPtrC MakeProfile(double dStartX) const
    {
        const Point3DC oFrom(dStartX, dHeight);
        const Point3DC oTo(dStartX + dLength, GetHeight(dLength));
        if (dBend != 0.0) {
            const auto spParabola = GMP::MakeCounted<GMP::Parabola2C>();
            if (spParabola->Create(oFrom, oTo, dGrade, dGrade + 2.0 * dBend * dLength) == GMP::GMP_OK)
                return spParabola;
        }
        return GMP::MakeCounted<GMP::LineC>(oFrom, oTo);
    }

    // The order of declaration matters: dLength is computed from spPlan, and dGrade from dLength
    // and dHeight.
    GMP::SegmentPtrC spPlan;
    double dLength;
    double dHeight;
    double dGrade;
    double dBend = 0.0;
};

} // namespace

/// What an angle or a misfit at a joint moves an end by is spread over the span.
class OffsetLineC::CourseC {
public:
    CourseC(const AxisC& oAxis, const AxisC::SpanC& oSpan, const StakeC& oFrom, const StakeC& oTo)
        : m_oAxis(oAxis), m_oSpan(oSpan), m_oFrom(oFrom), m_oTo(oTo)
    {
        // A section may lie just beyond an end of the axis.
        const double dFirst = std::max(oFrom.dStation, oAxis.GetStart());
        const double dLast = std::min(oTo.dStation, oAxis.GetEnd());
        // The profile serves as the base only if it has heights over the whole stretch; otherwise
        // the base is 0 and the rise is the height itself.
        m_bFollowsProfile = oAxis.HasHeights(dFirst, dLast);
        m_dRiseFrom = oFrom.dHeight - GetBase(dFirst);
        m_dRiseTo = oTo.dHeight - GetBase(dLast);
        m_oFirst = GetShift(oSpan.dFrom);
        m_oLast = GetShift(oSpan.dTo);
    }

    Point3DC operator()(double dShare) const
    {
        // dShare runs over the span, but offset and rise follow the share between the vertices.
        // With vertices at 100 and 200 and a span from 150 to 200, share 0.5 is station 175, which
        // is 0.75 of the way between the vertices.
        const double dStation = std::lerp(m_oSpan.dFrom, m_oSpan.dTo, dShare);
        const GMP::CoordC oPoint = m_oAxis.GetPoint(m_oSpan, dStation, GetOffset(dStation));
        return Point3DC(oPoint.dX + std::lerp(m_oFirst.dX, m_oLast.dX, dShare),
                        oPoint.dY + std::lerp(m_oFirst.dY, m_oLast.dY, dShare),
                        GetBase(dStation) + std::lerp(m_dRiseFrom, m_dRiseTo, GetShare(dStation)));
    }

private:
    // The two vertices must have different stations, as their difference is the divisor.
    double GetShare(double dStation) const
    {
        return (dStation - m_oFrom.dStation) / (m_oTo.dStation - m_oFrom.dStation);
    }
    double GetOffset(double dStation) const { return std::lerp(m_oFrom.dOffset, m_oTo.dOffset, GetShare(dStation)); }
    double GetBase(double dStation) const { return m_bFollowsProfile ? m_oAxis.GetHeight(dStation) : 0.0; }

    // How far the axis's end point at this station lies from the plain offset point. Blending the
    // shifts of both ends makes the course meet the end points exactly.
    GMP::CoordC GetShift(double dStation) const
    {
        const GMP::CoordC oMoved = m_oAxis.GetEndPoint(m_oSpan, dStation, GetOffset(dStation));
        const GMP::CoordC oPlain = m_oAxis.GetPoint(m_oSpan, dStation, GetOffset(dStation));
        return GMP::CoordC{oMoved.dX - oPlain.dX, oMoved.dY - oPlain.dY};
    }

    const AxisC& m_oAxis;
    AxisC::SpanC m_oSpan;
    StakeC m_oFrom;
    StakeC m_oTo;
    bool m_bFollowsProfile = false;
    double m_dRiseFrom = 0.0;
    double m_dRiseTo = 0.0;
    GMP::CoordC m_oFirst;
    GMP::CoordC m_oLast;
};

void OffsetLineC::Add(const StakeC& oFrom, const StakeC& oTo)
{
    for (const AxisC::SpanC& oSpan : m_oAxis.Divide(oFrom.dStation, oTo.dStation)) {
        const CourseC oCourse = MakeCourse(oSpan, oFrom, oTo);
        const Point3DC oStart = oCourse(0.0);
        // Written as a negation so that a NaN height also counts as a gap. The new path is opened
        // later, by the first piece long enough to be stored.
        if (!(oStart.GetClosestDistance(m_oEnd) < JOINED && std::abs(oStart.GetZ() - m_oEnd.GetZ()) < JOINED))
            m_poPlan = nullptr;
        m_dSpanStart = oSpan.dFrom;
        Fit(oCourse, 0.0, 1.0, oStart, oCourse(1.0), 0);
    }
}

OffsetLineC::CourseC OffsetLineC::MakeCourse(const AxisC::SpanC& oSpan, const StakeC& oFrom, const StakeC& oTo) const
{
    return CourseC(m_oAxis, oSpan, oFrom, oTo);
}

void OffsetLineC::Fit(const CourseC& oCourse, double dFrom, double dTo, const Point3DC& oFrom, const Point3DC& oTo,
                      int nDepth)
{
    const auto At = [&](double dShare) { return oCourse(std::lerp(dFrom, dTo, dShare)); };
    const Point3DC oMiddle = At(0.5);
    const double dExtent = oFrom.GetClosestDistance(oMiddle) + oMiddle.GetClosestDistance(oTo);
    if (!(dExtent > STRAIGHT) || IsUndefined(oFrom.GetZ() + oMiddle.GetZ() + oTo.GetZ()))
        return;

    const PieceC oPiece(oFrom, oMiddle, oTo);
    const bool bFits = oPiece.Passes(At(0.2)) && oPiece.Passes(oMiddle) && oPiece.Passes(At(0.8));
    // Depth 8 is the last, so a span ends up as at most 256 pieces.
    if (!bFits && nDepth < MAX_HALVINGS && dExtent > JOINED) {
        const double dHalf = std::midpoint(dFrom, dTo);
        const Point3DC oHalf = oCourse(dHalf);
        // The first half must be finished before the second, since pieces are appended as they are
        // found. Both use the same oHalf, so they meet exactly.
        Fit(oCourse, dFrom, dHalf, oFrom, oHalf, nDepth + 1);
        Fit(oCourse, dHalf, dTo, oHalf, oTo, nDepth + 1);
    } else if (oPiece.dLength > STRAIGHT) {
        if (!m_poPlan)
            BeginPath(m_dSpanStart);
        m_poPlan->AddSegment(*oPiece.spPlan);
        // The profile piece starts at the distance reached so far, so this comes before the
        // distance is advanced.
        m_poProfile->AddSegment(*oPiece.MakeProfile(m_dDistance));
        m_dDistance += oPiece.dLength;
        m_oEnd = oTo;
    }
}

void OffsetLineC::BeginPath(double dStation)
{
    // The line can be longer than the axis beside it. With a first part at 100, a distance of 50.2
    // reached and a new span at 150, the part begins at 150.201, so its profile does not overlap
    // the one before.
    if (!m_adPartStations.empty())
        dStation = std::max(dStation, m_adPartStations.front() + m_dDistance + LEAST_GAP);
    m_adPartStations.push_back(dStation);
    m_dDistance = dStation - m_adPartStations.front();
    m_poPlan = &m_spLine->AddPath();
    m_poProfile = &m_spLine->GetVerticalAlignment().AddPath();
}

} // namespace LandXmlToKbz
