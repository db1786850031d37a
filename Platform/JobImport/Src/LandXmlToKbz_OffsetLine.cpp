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
constexpr double JOINED = 0.001;

Point3DC Flat(const Point3DC& oPoint)
{
    return {oPoint.GetX(), oPoint.GetY()};
}

GMP::SegmentPtrC FitPlan(const Point3DC& oFrom, const Point3DC& oMiddle, const Point3DC& oTo)
{
    const auto spChord = GMP::MakeCounted<GMP::LineC>(Flat(oFrom), Flat(oTo));
    const std::optional<GMP::FootC> oFoot = spChord->ProjectPoint(oMiddle);
    const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    if (oFoot && std::abs(oFoot->dOffset) > STRAIGHT &&
        spArc->Create(Flat(oFrom), Flat(oMiddle), Flat(oTo)) == GMP::GMP_OK)
        return spArc;
    return spChord;
}

/// One piece of the line: its plan, and its height as h + grade * d + bend * d² at the distance d along it.
struct PieceC {
    PieceC(const Point3DC& oFrom, const Point3DC& oMiddle, const Point3DC& oTo)
        : spPlan(FitPlan(oFrom, oMiddle, oTo)), dLength(spPlan->GetLength()), dHeight(oFrom.GetZ()),
          dGrade((oTo.GetZ() - dHeight) / dLength)
    {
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

    GMP::SegmentPtrC MakeProfile(double dStartX) const
    {
        const Point3DC oFrom(dStartX, dHeight);
        const Point3DC oTo(dStartX + dLength, GetHeight(dLength));
        const auto spParabola = GMP::MakeCounted<GMP::Parabola2C>();
        if (dBend != 0.0 && spParabola->Create(oFrom, oTo, dGrade, dGrade + 2.0 * dBend * dLength) == GMP::GMP_OK)
            return spParabola;
        return GMP::MakeCounted<GMP::LineC>(oFrom, oTo);
    }

    GMP::SegmentPtrC spPlan;
    double dLength;
    double dHeight;
    double dGrade;
    double dBend = 0.0;
};

} // namespace

void OffsetLineC::Add(const StakeC& oFrom, const StakeC& oTo)
{
    for (const AxisC::SpanC& oSpan : m_oAxis.Divide(oFrom.dStation, oTo.dStation)) {
        const CourseT fnCourse = MakeCourse(oSpan, oFrom, oTo);
        const Point3DC oStart = fnCourse(0.0);
        if (!(oStart.GetClosestDistance(m_oEnd) < JOINED && std::abs(oStart.GetZ() - m_oEnd.GetZ()) < JOINED))
            m_poPlan = nullptr;
        m_dSpanStart = oSpan.dFrom;
        Fit(fnCourse, 0.0, 1.0, 0);
    }
}

OffsetLineC::CourseT OffsetLineC::MakeCourse(const AxisC::SpanC& oSpan, const StakeC& oFrom, const StakeC& oTo) const
{
    const auto GetShare = [=](double dStation) {
        return (dStation - oFrom.dStation) / (oTo.dStation - oFrom.dStation);
    };
    const auto GetOffset = [=](double dStation) { return std::lerp(oFrom.dOffset, oTo.dOffset, GetShare(dStation)); };

    // A section may lie just beyond an end of the axis.
    const double dFirst = std::max(oFrom.dStation, m_oAxis.GetStart());
    const double dLast = std::min(oTo.dStation, m_oAxis.GetEnd());
    const bool bFollowsProfile = m_oAxis.HasHeights(dFirst, dLast);
    const auto GetBase = [=, this](double dStation) { return bFollowsProfile ? m_oAxis.GetHeight(dStation) : 0.0; };
    const double dRiseFrom = oFrom.dHeight - GetBase(dFirst);
    const double dRiseTo = oTo.dHeight - GetBase(dLast);

    // What an angle or a misfit at a joint moves an end by is spread over the span.
    const auto GetShift = [&](double dStation) {
        const GMP::CoordC oMoved = m_oAxis.GetEndPoint(oSpan, dStation, GetOffset(dStation));
        const GMP::CoordC oPlain = m_oAxis.GetPoint(oSpan, dStation, GetOffset(dStation));
        return GMP::CoordC{oMoved.dX - oPlain.dX, oMoved.dY - oPlain.dY};
    };
    return [=, this, oFirst = GetShift(oSpan.dFrom), oLast = GetShift(oSpan.dTo)](double dShare) {
        const double dStation = std::lerp(oSpan.dFrom, oSpan.dTo, dShare);
        const GMP::CoordC oPoint = m_oAxis.GetPoint(oSpan, dStation, GetOffset(dStation));
        return Point3DC(oPoint.dX + std::lerp(oFirst.dX, oLast.dX, dShare),
                        oPoint.dY + std::lerp(oFirst.dY, oLast.dY, dShare),
                        GetBase(dStation) + std::lerp(dRiseFrom, dRiseTo, GetShare(dStation)));
    };
}

void OffsetLineC::Fit(const CourseT& fnCourse, double dFrom, double dTo, int nDepth)
{
    const auto At = [&](double dShare) { return fnCourse(std::lerp(dFrom, dTo, dShare)); };
    const Point3DC oFrom = At(0.0);
    const Point3DC oMiddle = At(0.5);
    const Point3DC oTo = At(1.0);
    const double dExtent = oFrom.GetClosestDistance(oMiddle) + oMiddle.GetClosestDistance(oTo);
    if (!(dExtent > STRAIGHT) || IsUndefined(oFrom.GetZ() + oMiddle.GetZ() + oTo.GetZ()))
        return;

    const PieceC oPiece(oFrom, oMiddle, oTo);
    const bool bFits = oPiece.Passes(At(0.2)) && oPiece.Passes(oMiddle) && oPiece.Passes(At(0.8));
    if (!bFits && nDepth < MAX_HALVINGS && dExtent > JOINED) {
        Fit(fnCourse, dFrom, std::midpoint(dFrom, dTo), nDepth + 1);
        Fit(fnCourse, std::midpoint(dFrom, dTo), dTo, nDepth + 1);
    } else if (oPiece.dLength > STRAIGHT) {
        if (!m_poPlan)
            BeginPath(m_dSpanStart);
        m_poPlan->AddSegment(*oPiece.spPlan);
        m_poProfile->AddSegment(*oPiece.MakeProfile(m_dDistance));
        m_dDistance += oPiece.dLength;
        m_oEnd = oTo;
    }
}

void OffsetLineC::BeginPath(double dStation)
{
    if (!m_adPartStations.empty())
        dStation = std::max(dStation, m_adPartStations.front() + m_dDistance + LEAST_GAP);
    m_adPartStations.push_back(dStation);
    m_dDistance = dStation - m_adPartStations.front();
    m_poPlan = &m_spLine->AddPath();
    m_poProfile = &m_spLine->GetVerticalAlignment().AddPath();
}

} // namespace LandXmlToKbz
