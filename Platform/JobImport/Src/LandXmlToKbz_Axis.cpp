/*
 * Answers where a point at a given station and offset from an alignment lies, and how high the
 * profile is there. The constructor cuts plan and profile into pieces with their start stations.
 * Divide splits a range of stations into spans that refer to plan pieces by index, and GetPoint
 * and GetEndPoint turn a span into coordinates. Heights are looked up separately among the grades.
 */
#include "LandXmlToKbz_Axis.hpp"

#include "GMP_Line.hpp"

namespace LandXmlToKbz {
namespace {

/// No span is cut off shorter than this, and a profile holds this far beyond its ends.
constexpr double NEAR = 0.0001;

// A multipoint curve is broken into its straight lines, so its inner corners become joints like
// those between segments.
std::vector<GMP::SegmentPtrC> GetSmoothPieces(const GMP::SegmentPtrC& spSegment)
{
    const auto spMultipoint = GMP::DynamicCast<GMP::MultipointCurveC>(spSegment);
    if (!spMultipoint)
        return {spSegment};
    std::vector<GMP::SegmentPtrC> aspPieces;
    for (const GMP::LineC& oPiece : spMultipoint->GetPieces())
        aspPieces.push_back(oPiece.Clone());
    return aspPieces;
}

// For direction 0 at the origin, an offset of 2 gives (0, -2): positive offsets lie to the right
// of the direction.
GMP::CoordC Beside(double dX, double dY, double dDirection, double dOffset)
{
    return {dX + dOffset * std::sin(dDirection), dY - dOffset * std::cos(dDirection)};
}

} // namespace

// The geometry must be a polycurve with a part station for each path. Stations restart with each
// path, and its first piece is marked as not joining the former.
AxisC::AxisC(const DesignLineC& oAlignment)
{
    const auto spPlan = GMP::DynamicCast<GMP::PolycurveC>(oAlignment.oFeature.spGeometry);
    for (std::size_t ulPath = 0; ulPath < spPlan->GetPathCount(); ++ulPath) {
        double dStation = oAlignment.oStationing.adPartStations[ulPath];
        bool bJoins = false;
        for (const GMP::SegmentPtrC& spSegment : spPlan->GetPath(ulPath)->GetSegments()) {
            for (const GMP::SegmentPtrC& spPiece : GetSmoothPieces(spSegment)) {
                m_aoElements.push_back({spPiece, dStation, std::exchange(bJoins, true)});
                dStation += spPiece->GetLength();
            }
        }
    }

    if (const auto spLine = GMP::DynamicCast<GMP::Polyline3DC>(spPlan)) {
        for (const auto& spPath : spLine->GetVerticalAlignment().GetPaths()) {
            bool bJoins = false;
            for (const GMP::SegmentPtrC& spGrade : spPath->GetSegments())
                m_aoGrades.push_back(
                    {spGrade, GetStart() + spGrade->GetFromPoint().GetX(), std::exchange(bJoins, true)});
        }
        // Divide and FindGrade search the grades by bisection, which needs them in order of their
        // start.
        std::ranges::stable_sort(m_aoGrades, {}, &PieceC::dStart);
    }
}

// With plan pieces 0 to 50 and 50 to 120 and a grade starting at 80, the range 20 to 100 gives the
// spans 20 to 50, 50 to 80 and 80 to 100. A gap between paths gives none.
std::vector<AxisC::SpanC> AxisC::Divide(double dFrom, double dTo) const
{
    std::vector<SpanC> aoSpans;
    const auto itAfter = std::ranges::upper_bound(m_aoElements, dFrom, {}, &PieceC::dStart);
    // The piece before the first later start is the one that can hold dFrom; the maximum with 0
    // covers a dFrom ahead of the line.
    for (auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(itAfter - m_aoElements.begin() - 1, 0));
         i < m_aoElements.size() && m_aoElements[i].dStart < dTo; ++i) {
        SpanC oSpan{std::max(dFrom, m_aoElements[i].dStart), 0.0, i};
        const double dEnd = std::min(dTo, m_aoElements[i].GetEnd());
        auto itGrade = std::ranges::upper_bound(m_aoGrades, oSpan.dFrom + NEAR, {}, &PieceC::dStart);
        for (; itGrade != m_aoGrades.end() && itGrade->dStart < dEnd - NEAR; ++itGrade) {
            oSpan.dTo = itGrade->dStart;
            if (oSpan.dTo > oSpan.dFrom + NEAR) {
                aoSpans.push_back(oSpan);
                oSpan.dFrom = oSpan.dTo;
            }
        }
        oSpan.dTo = dEnd;
        if (oSpan.dTo > oSpan.dFrom + NEAR)
            aoSpans.push_back(oSpan);
    }
    return aoSpans;
}

GMP::CoordC AxisC::GetPoint(const SpanC& oSpan, double dStation, double dOffset) const
{
    const PieceC& oElement = m_aoElements[oSpan.ulElement];
    const GMP::PoseC oPose = oElement.spSegment->GetPose(dStation - oElement.dStart);
    return Beside(oPose.dX, oPose.dY, oPose.dDirection, dOffset);
}

// At a joint the spans on both sides get the same point, so parallels meet there. Where just the
// grade changes, the plain point will do.
GMP::CoordC AxisC::GetEndPoint(const SpanC& oSpan, double dStation, double dOffset) const
{
    const std::size_t i = oSpan.ulElement;
    if (m_aoElements[i].bJoinsFormer && dStation <= m_aoElements[i].dStart + NEAR)
        return GetJoint(i, dOffset);
    if (i + 1 < m_aoElements.size() && m_aoElements[i + 1].bJoinsFormer && dStation >= m_aoElements[i].GetEnd() - NEAR)
        return GetJoint(i + 1, dOffset);
    return GetPoint(oSpan, dStation, dOffset);
}

GMP::CoordC AxisC::GetJoint(std::size_t ulSecond, double dOffset) const
{
    constexpr double SHARPEST = 0.25; // the cosine of half the turn: parallels of a hairpin would meet far away
    const GMP::SegmentC& oSecond = *m_aoElements[ulSecond].spSegment;
    const double dBefore = m_aoElements[ulSecond - 1].spSegment->GetEndDirection();
    // The remainder keeps the turn within half a circle: from 350 to 10 degrees is 20, not -340.
    const double dHalfTurn = std::remainder(oSecond.GetStartDirection() - dBefore, 2.0 * std::numbers::pi) / 2.0;
    // At a right-angled corner an offset of 2 lies 2 / cos(45°), about 2.83, from the corner.
    // SHARPEST limits this to four times the offset.
    return Beside(oSecond.GetFromPoint().GetX(), oSecond.GetFromPoint().GetY(), dBefore + dHalfTurn,
                  dOffset / std::max(std::cos(dHalfTurn), SHARPEST));
}

const AxisC::PieceC* AxisC::FindGrade(double dStation) const
{
    if (m_aoGrades.empty() || dStation < m_aoGrades.front().dStart - NEAR)
        return nullptr;
    const auto itAfter = std::ranges::upper_bound(m_aoGrades, dStation, {}, &PieceC::dStart);
    const PieceC& oGrade = itAfter == m_aoGrades.begin() ? *itAfter : *std::prev(itAfter);
    // The segment's X counts from the start of the line, not in stations. Past its end there is a
    // gap or the profile is over, hence null.
    return dStation - GetStart() <= oGrade.spSegment->GetToPoint().GetX() + NEAR ? &oGrade : nullptr;
}

double AxisC::GetHeight(double dStation) const
{
    GMP::Point3DC oPoint;
    // Without a grade the result is the Y of a default point, so HasHeights has to be asked first.
    if (const PieceC* poGrade = FindGrade(dStation))
        poGrade->spSegment->GetPointAtX(dStation - GetStart(), oPoint, GMP::SegmentC::eExtendEmbedded);
    return oPoint.GetY();
}

bool AxisC::HasHeights(double dFrom, double dTo) const
{
    const PieceC* poFirst = FindGrade(dFrom);
    const PieceC* poLast = FindGrade(dTo);
    // The pointers span a run of neighbouring grades, and one that does not join its former means
    // a gap. dFrom must not exceed dTo; within one grade the run is empty and the answer true.
    return poFirst && poLast && std::all_of(poFirst + 1, poLast + 1, std::mem_fn(&PieceC::bJoinsFormer));
}

} // namespace LandXmlToKbz
