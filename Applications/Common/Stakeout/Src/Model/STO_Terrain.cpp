#include "Model/STO_Terrain.hpp"

namespace STO {

bool TerrainC::ComputeDtmHeight(SDI::PositionC& oPoint)
{
    if (!m_spSurface || !oPoint.IsGrid() || !oPoint.HasPlan())
        m_oTriangle.reset();
    else if (!m_oTriangle || !m_oTriangle->Contains(oPoint.dEast, oPoint.dNorth))
        m_oTriangle = m_spSurface->FindTriangle(oPoint.dEast, oPoint.dNorth);
    oPoint.SetHeight(m_oTriangle ? m_oTriangle->GetHeight(oPoint.dEast, oPoint.dNorth) : UNDEFINED);
    return oPoint.HasHeight();
}

} // namespace STO
