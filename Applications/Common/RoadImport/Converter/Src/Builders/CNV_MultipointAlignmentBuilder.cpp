/*
 * Builds an alignment from plain runs of points: each run becomes one path of multipoint curves
 * and a stretch of profile. Chainage is the plan length summed over the points, and it carries on
 * from run to run through m_oLast and m_dLengthTotal, so the order of the calls matters.
 */
#include "Builders/CNV_MultipointAlignmentBuilder.hpp"

#include "GMP_Line.hpp"

namespace CNV {

// A null height is a marker, and scaling would turn it into an ordinary height.
double ScaleHeight(double dHeight, double dFactor)
{
    return AlignmentElmC::IsNullHeight(dHeight) ? AlignmentElmC::NULL_HEIGHT : dHeight * dFactor;
}

MultipointAlignmentBuilderC::MultipointAlignmentBuilderC(AlignmentElmC& oAlignment, UTL::FileLengthUnitT eUnit)
    : m_oAlignment(oAlignment), m_dFactor(LinearUnitFactor(eUnit))
{
}

void MultipointAlignmentBuilderC::AddRun(const std::vector<GMP::Point3DC>& aoGiven)
{
    // Finding a place on a curve takes as long as the curve has points.
    constexpr std::ptrdiff_t MAX_INNER_POINTS = 23;
    if (aoGiven.size() < 2)
        return;

    std::vector<GMP::Point3DC> aoPlan;
    std::vector<GMP::Point3DC> aoProfile;
    for (const GMP::Point3DC& oGiven : aoGiven) {
        const GMP::Point3DC& oPoint = aoPlan.emplace_back(oGiven.GetX() * m_dFactor, oGiven.GetY() * m_dFactor);
        // The last point outlives the run, so the gap between two runs counts towards the chainage
        // as well.
        if (m_oLast.HasPlanPosition())
            m_dLengthTotal += m_oLast.GetClosestDistance(oPoint);
        m_oLast = oPoint;
        aoProfile.emplace_back(m_dLengthTotal, ScaleHeight(oGiven.GetZ(), m_dFactor));
    }
    m_oAlignment.AddProfilePoints(aoProfile);

    m_oAlignment.AddStation({static_cast<int>(m_oAlignment.GetPathCount()), aoProfile.front().GetX()});
    GMP::PathC& oPath = m_oAlignment.AddPath();
    for (auto itFrom = aoPlan.begin(); itFrom + 1 != aoPlan.end();) {
        // The curves share their end points. A run of 50 points gives curves over the points 0 to
        // 24, 24 to 48 and 48 to 49, the last without inner points.
        const auto itTo = itFrom + std::min(MAX_INNER_POINTS + 1, aoPlan.end() - 1 - itFrom);
        GMP::MultipointCurveC oCurve;
        oCurve.Create(*itFrom, {itFrom + 1, itTo}, *itTo);
        oPath.AddSegment(oCurve);
        itFrom = itTo;
    }
}

} // namespace CNV
