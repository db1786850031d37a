/*
 * Picks a design point's chainage: its element's end for DPT_BPB or DPT_BEOP, start for DPT_BPF or
 * DPT_BBOP, otherwise its own.
 */
#include "QPX_DesignPoint.hpp"

namespace QPX {

double QpxDesignPointC::GetComparisonChainage() const
{
    if (m_poSegment == nullptr)
        return m_dChainage;
    if (m_eType == DPT_BPB || m_eType == DPT_BEOP)
        return m_dSegmentStartChainage + m_poSegment->GetLength();
    if (m_eType == DPT_BPF || m_eType == DPT_BBOP)
        return m_dSegmentStartChainage;
    return m_dChainage;
}

} // namespace QPX
