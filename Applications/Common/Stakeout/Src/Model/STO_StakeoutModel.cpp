/*
 * Keeps the stakeout points and exchange values in a data block that several models can share; the
 * setters notify the subject inside that block.
 */
#include "Model/STO_StakeoutModel.hpp"

namespace STO {

StakeoutModelC::StakeoutModelC(ConfigModelC& oConfig) : m_poConfig(&oConfig)
{
    m_oDataObserver.Attach(m_spData->oSubject);
}

void StakeoutModelC::SetStakePt(const SDI::PositionC& oPoint)
{
    m_spData->oStakePt = oPoint;
    m_spData->oSubject.Notify(ITEM_StakePt);
}

// The ID is stored even when the reference is unchanged, but only a new reference notifies.
void StakeoutModelC::SetDesignPoint(const ODM::PointRefC& oPoint, const StringC& strId)
{
    m_spData->strStakePtId = strId;
    if (std::exchange(m_spData->oDesignPoint, oPoint) != oPoint)
        m_spData->oSubject.Notify(ITEM_StakePtIdUnique);
}

void StakeoutModelC::SetLastPt(const SDI::PositionC& oPoint, const StringC& strId)
{
    m_spData->oLastPt = oPoint;
    m_spData->strLastPtId = strId;
    m_spData->oSubject.Notify(ITEM_LastPtId);
}

SDI::PositionC StakeoutModelC::ToGrid(SDI::PositionC oPosition) const
{
    const bool bNeedsConverting = oPosition.HasPlan() && !oPosition.IsGrid();
    // Convert runs on the local copy before the result is chosen. A position on the grid or
    // without plan coordinates returns unchanged, and a failed conversion gives an empty one.
    return !bNeedsConverting || m_spData->oGridConverter.Convert(oPosition) ? oPosition : SDI::PositionC();
}

void StakeoutModelC::ShareStakeoutModels(StakeoutModelC& oOther)
{
    m_spData = oOther.m_spData;
    // The observer moves after the pointer is replaced, so that it follows the subject of the
    // shared block.
    m_oDataObserver.MoveTo(m_spData->oSubject);
    GetSurveyModel().ShareWith(oOther.GetSurveyModel());
}

void StakeoutModelC::SetExchangeValue(const std::string& strKey, const ValueT& oValue)
{
    m_spData->oExchange.SetExchangeValue(strKey, oValue);
}

const StakeoutModelC::ValueT* StakeoutModelC::FindExchangeValue(const std::string& strKey) const
{
    return m_spData->oExchange.FindExchangeValue(strKey);
}

} // namespace STO
