/*
 * Collects faces into a terrain model for the current layer and stores each model that is not
 * empty as a job feature. A change of layer saves the model at hand, so the last one needs a
 * further SaveDtm once the input ends.
 */
#include "DTM_DtmBuilder.hpp"

#include "ODM_Feature.hpp"
#include "UTL_Log.hpp"

namespace DTM {

bool DtmBuilderC::OpenLayer(const StringC& strLayer)
{
    if (strLayer != m_strLayer) {
        UTL::Log::Instance().Write("New DTM layer");
        SaveDtm();
        m_strLayer = strLayer;
        m_pTM = GMP::MakeCounted<GMP::TerrainModelC>();
    }
    return m_pTM != nullptr;
}

void DtmBuilderC::SaveDtm()
{
    if (!m_pTM || m_pTM->IsEmpty())
        return;
    ODM::DbFeatureC oFeature;
    oFeature.strName = TakeName(m_strLayer);
    oFeature.eRole = ODM::FR_TerrainModel;
    // The exchange leaves the member null, so a second call stores nothing.
    oFeature.spGeometry = std::exchange(m_pTM, nullptr);
    m_oJob.Add(oFeature);
}

/// Hill, then Hill01, Hill0102 and so on, until only the last two digits are left to count.
StringC DtmBuilderC::TakeName(const StringC& strLayer)
{
    constexpr int MAX_SIZE = ODM::DbFeatureC::MAX_FEATURE_ID_SIZE;
    auto& [strName, uCount] = m_oCandidates.try_emplace(strLayer, CandidateC{strLayer.Left(MAX_SIZE)}).first->second;
    // Names are compared in capitals, so two that differ only in case count as the same.
    while (!m_oTakenNames.insert(strName.ToUpper()).second)
        strName = UTL::Format("%s%02u", strName.Left(MAX_SIZE - 2), ++uCount);
    return strName;
}

} // namespace DTM
