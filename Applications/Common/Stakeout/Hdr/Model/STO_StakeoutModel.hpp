#pragma once

#include "Config/STO_ConfigModel.hpp"
#include "GMP_Line.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "Model/STO_DataExchangeKeys.hpp"
#include "Model/STO_Deltas.hpp"
#include "Model/STO_Terrain.hpp"
#include "SDI_Conversion.hpp"
#include "Settings/QAF_DataExchange.hpp"

namespace STO {

/// What a stakeout knows, whichever the sensor.
struct CommonStakeoutModelC {
    ODM::PointRefC oDesignPoint; ///< The job point that is staked; null for a keyed target and on a bare terrain.
    StringC strStakePtId;
    SDI::PositionC oStakePt; ///< In the grid, as soon as it can be brought there.
    bool bManualStake = false;
    bool bDesignHeightKeyed = false;
    bool bTargetPreset = false; ///< The calling application's target has been taken over.

    StringC strLastPtId;
    SDI::PositionC oLastPt;

    DeltasC oDeltas;
    TerrainC oDtm;
    GMP::LineC oOriLine;
    SDI::GridConverterC oGridConverter;

    QAF::DataExchangeC oExchange;
    OBS::SubjectC oSubject;
};

/// The stakeout's side of a sensor's model, which is that sensor's survey model too. It has the sensor's settings, and
/// holds all else in a common model that the two sensors can share.
class StakeoutModelC : public QAF::DataExchangeC {
public:
    virtual QAF::SurveyModelC& GetSurveyModel() = 0;
    ConfigModelC& GetConfigModel() const { return *m_poConfig; }
    const SettingsC& GetSettings() const { return m_poConfig->GetSettings(); }
    bool IsDtmOnly() const { return GetSettings().eDtmMode == DTM_Only; }

    /// The setters below announce what screens must follow.
    CommonStakeoutModelC& GetData() const { return *m_spData; }
    /// Announces `ItemT`, whichever common model is held.
    OBS::SubjectC& GetStakeSubject() const { return m_oSubject; }

    const SDI::PositionC& GetStakePt() const { return m_spData->oStakePt; }
    void SetStakePt(const SDI::PositionC& oPoint);
    const ODM::PointRefC& GetDesignPoint() const { return m_spData->oDesignPoint; }
    void SetDesignPoint(const ODM::PointRefC& oPoint, const StringC& strId);
    void SetLastPt(const SDI::PositionC& oPoint, const StringC& strId);
    const DeltasC& GetDeltas() const { return m_spData->oDeltas; }

    /// Empty where a position has no place in the grid.
    SDI::PositionC ToGrid(SDI::PositionC oPosition) const;

    /// From now on this model works on the other's target, differences, presets and codes. It may be done any number
    /// of times, in either direction.
    void ShareStakeoutModels(StakeoutModelC& oOther);

    void SetExchangeValue(const std::string& strKey, const ValueT& oValue) override;
    const ValueT* FindExchangeValue(const std::string& strKey) const override;

protected:
    explicit StakeoutModelC(ConfigModelC& oConfig);

private:
    UTL::RefPtrC<ConfigModelC> m_poConfig;
    std::shared_ptr<CommonStakeoutModelC> m_spData = std::make_shared<CommonStakeoutModelC>();
    mutable OBS::SubjectC m_oSubject;
    OBS::ObserverC m_oDataObserver{[this](int nItem, int) { m_oSubject.Notify(nItem); }};
};

/// Joins the stakeout model and a sensor's survey model into one counted model.
template <class SurveyModelT>
class SensorStakeoutModelC : public SurveyModelT, public StakeoutModelC {
public:
    explicit SensorStakeoutModelC(ConfigModelC& oConfig) : StakeoutModelC(oConfig) {}

    QAF::SurveyModelC& GetSurveyModel() override { return *this; }
};

} // namespace STO
