/*
 * Gives a point the height of the terrain below it and keeps the last triangle, so the job is read
 * only when the point leaves it.
 */
#include "Model/STO_Terrain.hpp"

#include "Jobs/QAF_WriteToJob.hpp"

namespace STO {

bool TerrainC::ComputeDtmHeight(SDI::PositionC& oPoint)
{
    if (!IsLoaded() || !oPoint.IsGrid() || !oPoint.HasPlan()) {
        m_oTriangle.reset();
    } else if (!m_oTriangle || !m_oTriangle->Contains(oPoint.dEast, oPoint.dNorth)) {
        // Dropped before the search, so a failed read cannot leave the old triangle in use.
        m_oTriangle.reset();
        QAF::ReadFromJob([&] { m_oTriangle = m_oSurface.FindTriangle(oPoint.dEast, oPoint.dNorth); }, MSG_LOAD);
    }
    oPoint.SetHeight(m_oTriangle ? m_oTriangle->GetHeight(oPoint.dEast, oPoint.dNorth) : UNDEFINED);
    return oPoint.HasHeight();
}

} // namespace STO
