/*
 * Answers height, flow direction and flow ratio at a plan position from a terrain model.
 */
#include "KSN_Dtm.hpp"

#include "MAT_Angle.hpp"

namespace KSN {

// A null model is replaced by a new one, so that GetResult can use the pointer without a test.
DtmC::DtmC(const StringC& strName, std::uint32_t ulUniqueId, GMP::RefCountPtrC<GMP::TerrainModelC> spModel)
    : m_strName(strName), m_ulUniqueId(ulUniqueId),
      m_spModel(spModel ? std::move(spModel) : GMP::MakeCounted<GMP::TerrainModelC>())
{
}

std::optional<DtmResultC> DtmC::GetResult(const GMP::Point3DC& oPosition)
{
    // The triangle stays in the member after the call; a miss empties it.
    m_oCurrentTriangle = m_spModel->FindTriangle(oPosition.GetX(), oPosition.GetY());
    if (!m_oCurrentTriangle)
        return std::nullopt;
    return DtmResultC{m_oCurrentTriangle->GetHeight(oPosition.GetX(), oPosition.GetY()),
                      MAT::ConvertAngle(m_oCurrentTriangle->GetFlowDirection()), m_oCurrentTriangle->GetFlowRatio()};
}

} // namespace KSN
