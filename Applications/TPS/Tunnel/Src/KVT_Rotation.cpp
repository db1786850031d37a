/*
 * Finds how far a tunnel's section is turned at a chainage and turns points of the section by that
 * angle. Compute must succeed first: it leaves the angle and the centre in the members, and Rotate
 * refuses while either is missing. The layer's records are compared by distance along the axis,
 * not by chainage.
 */
#include "KVT_Rotation.hpp"

#include "KVT_TunnelLayer.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {

bool RotationC::Compute(const ChainageC& oChainage, const TunnelLayerC& oLayer)
{
    m_oAngle.SetEmpty();
    m_oCentre = {};
    const KVX::RoadStringlinePtrC spAxis = oLayer.GetCentreline();
    const auto& aoRecords = oLayer.GetRotationRecords();
    const ValueC oAt = spAxis ? spAxis->GetDistance(oChainage) : ValueC();
    if (!VERIFY(!aoRecords.empty() && spAxis && oAt.IsValid()))
        return false;

    const ODM::DbRoadSuperElevationC* poPrevious = nullptr;
    const ODM::DbRoadSuperElevationC* poNext = nullptr;
    double dPrevious = 0.0;
    double dNext = 0.0;
    bool bFirst = true;
    // The walk relies on records in rising order along the axis. Before the first record there is
    // no rotation; past the last one, its values hold on.
    for (const ODM::DbRoadSuperElevationC& oRecord : aoRecords) {
        const ValueC oDistance = spAxis->GetDistance(ChainageC(oRecord.dStation));
        if (!oDistance.IsValid())
            continue;
        const double d = oDistance.GetDbl();
        if (bFirst && oAt.GetDbl() < d)
            break;
        bFirst = false;
        if (oAt.GetDbl() == d) {
            poPrevious = &oRecord;
            dPrevious = d;
            break;
        }
        if (oAt.GetDbl() > d) {
            poPrevious = &oRecord;
            dPrevious = d;
            continue;
        }
        poNext = &oRecord;
        dNext = d;
        break;
    }
    if (!poPrevious)
        return false;
    if (!poNext) {
        m_oAngle = poPrevious->dAngle;
        m_oCentre = {poPrevious->dCentreOffset, poPrevious->dCentreHeight};
        return true;
    }
    // At 25 between records at 20 and 40, f is 0.25; angles of 0 and 0.08 then give 0.02.
    const double f = (oAt.GetDbl() - dPrevious) / (dNext - dPrevious);
    m_oAngle = poPrevious->dAngle + f * (poNext->dAngle - poPrevious->dAngle);
    m_oCentre = {poPrevious->dCentreOffset + f * (poNext->dCentreOffset - poPrevious->dCentreOffset),
                 poPrevious->dCentreHeight + f * (poNext->dCentreHeight - poPrevious->dCentreHeight)};
    return true;
}

bool RotationC::Rotate(const GMP::Point3DC& oVertex, GMP::Point3DC& oRotated) const
{
    if (!m_oAngle.IsValid() || !m_oCentre.HasPlanPosition() || !oVertex.HasPlanPosition())
        return false;
    const double dAngle = m_oAngle.GetDbl();
    const double dX = oVertex.GetX() - m_oCentre.GetX();
    const double dY = oVertex.GetY() - m_oCentre.GetY();
    // A positive angle turns clockwise: with π/2 around the origin, (1, 0) goes to (0, -1).
    oRotated = {m_oCentre.GetX() + dX * std::cos(dAngle) + dY * std::sin(dAngle),
                m_oCentre.GetY() - dX * std::sin(dAngle) + dY * std::cos(dAngle)};
    return true;
}

} // namespace KVT
